// The tag-object map behind member data lists: lookup through growth and removal, copies, undo.
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/tag_object_map.hpp"
#include "fendrel/undo.hpp"
#include "kelmora/part.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace {

// Checks the map from tags to objects that member data lists use. One test inserts and removes
// enough entries over several rounds to disturb lookups; the other checks that a deep copy is
// separate from its source and that an undo mark restores contents. Objects are parts made for the
// purpose, with their own tags as keys, and keys() turns the map into a sorted vector for
// comparison.
PART_part* workPart() { return static_cast<PART_part*>(TAG_ask_pointer_of_tag(CONTEXT_ask_work_part())); }

// Sorted, so the order inside the map does not matter; the expected vectors rely on tags made
// later being larger.
std::vector<tag_t> keys(const OM_tag_object_map* map)
{
    int count = -1;
    tag_t* k = map->ask_keys(&count);
    std::vector<tag_t> out(k, k + count);
    SM_free(k);
    std::sort(out.begin(), out.end());
    return out;
}

TEST(TagObjectMap, FindsEveryEntryThroughGrowthRemovalAndReinsertion)
{
    OM_tag_object_map* map = OM_tag_object_mapFactory::create(workPart());
    std::vector<VORN::OM::Object*> values;
    for (int i = 0; i < 300; ++i)
        values.push_back(TAG_ask_pointer_of_tag(HOST_create_part(0)));
    // From the second round on, 150 keys are still present when 300 are inserted. The count of
    // 300, not 450, shows that a known key is replaced.
    for (int round = 0; round < 3; ++round) {
        for (auto* v : values)
            map->insert(v->GetObjectTag(), v);
        ASSERT_EQ(map->count(), 300);
        for (std::size_t i = 0; i < values.size(); i += 2)
            ASSERT_TRUE(map->remove(values[i]->GetObjectTag()));
        ASSERT_EQ(map->count(), 150);
        for (std::size_t i = 0; i < values.size(); ++i)
            ASSERT_EQ(map->find(values[i]->GetObjectTag()), i % 2 ? values[i] : nullptr) << i;
    }
    // Even positions were removed in the last round, so this key is already absent.
    EXPECT_FALSE(map->remove(values[0]->GetObjectTag()));
    map->insert(0, values[0]);
    EXPECT_EQ(map->find(0), nullptr);
    EXPECT_EQ(map->count(), 150);
}

TEST(TagObjectMap, ACopyIsIndependentAndUndoRestoresTheMap)
{
    OM_tag_object_map* map = OM_tag_object_mapFactory::create(workPart());
    std::vector<tag_t> t = {HOST_create_part(0), HOST_create_part(0), HOST_create_part(0)};
    for (tag_t k : t)
        map->insert(k, TAG_ask_pointer_of_tag(k));

    auto* copy = static_cast<OM_tag_object_map*>(OM_deep_copy_object(map, nullptr));
    copy->remove(t[0]);
    EXPECT_EQ(keys(copy), (std::vector<tag_t>{t[1], t[2]}));
    EXPECT_EQ(keys(map), t);
    copy->cascade_destroy();
    EXPECT_EQ(OM_deep_copy_object(nullptr, nullptr), nullptr);

    int status = 0;
    UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "edit", &status);
    // Two edits after one mark, both taken back by a single undo.
    map->remove(t[1]);
    map->clear();
    EXPECT_EQ(map->count(), 0);
    UNDO_PYX_undo_to_mark(mark, nullptr);
    EXPECT_EQ(keys(map), t);
    EXPECT_EQ(map->find(t[1]), TAG_ask_pointer_of_tag(t[1]));

    int count = -1;
    // An empty map gives a null array and writes 0 over the -1.
    EXPECT_EQ(OM_tag_object_mapFactory::create(workPart())->ask_keys(&count), nullptr);
    EXPECT_EQ(count, 0);
}

} // namespace
