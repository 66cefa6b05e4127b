// Deep copies of the builders that own a selection list: each copy owns a list of its own with the same
// selection, so that either one may go and leave the other whole.
#include "dostrel/memory.hpp"
#include "ferlow/select.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "toolpath/CamBuilder_NCAssistantBuilder.hpp"
#include "toolpath/CamBuilder_NcmctPartMountingBuilder.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

// Pairs a factory with the getter of its selection list, both typed on JAX_BUILDER*, so that one
// test body serves unrelated builders. The getter casts statically to the type its own factory
// makes, so the two lambdas of a case must name the same builder.
struct BuilderCopiesCase {
    const char* name;
    std::function<JAX_BUILDER*(PART_part*)> make;
    std::function<SELECT_OBJECT_list*(JAX_BUILDER*)> list;
};

// Copies the tags into a vector before freeing the array, because the caller has to give back what
// ask_object_tags returns. The vector keeps the list's order, so comparing two results compares
// order as well as content.
std::vector<tag_t> BuilderCopiesSelected(const SELECT_OBJECT_list* list)
{
    int count = 0;
    tag_t* tags = list->ask_object_tags(&count);
    std::vector<tag_t> out(tags, tags + count);
    SM_free(tags);
    return out;
}

const BuilderCopiesCase kBuilderCopiesCases[] = {
    {"NCAssistantBuilder", [](PART_part* part) -> JAX_BUILDER* { return CB::NCAssistantBuilderFactory::Create(part); },
     [](JAX_BUILDER* b) { return static_cast<CB::NCAssistantBuilder*>(b)->GetFacesToAnalyze(); }},
    {"NcmctPartMountingBuilder",
     [](PART_part*) -> JAX_BUILDER* { return CB::NcmctPartMountingBuilderFactory::Create("MACHINES"); },
     [](JAX_BUILDER* b) { return static_cast<CB::NcmctPartMountingBuilder*>(b)->GetSelectionParts(); }},
};

TEST(BuilderCopies, EachCopyOwnsItsSelectionList)
{
    for (bool originalFirst : {true, false})
        for (const BuilderCopiesCase& c : kBuilderCopiesCases) {
            // The reset comes before the fixture is built, so that the count of live lists at the
            // end of the round sees this round's objects alone.
            HOST_reset();
            mtest::Fixture f;
            auto* part = static_cast<PART_part*>(TAG_ask_pointer_of_tag(f.part()));
            const std::vector<tag_t> selected = {HOST_create_point(1, 0, 0), HOST_create_point(2, 0, 0)};
            JAX_BUILDER* original = c.make(part);
            c.list(original)->add_object_tags(static_cast<int>(selected.size()), selected.data());

            auto* copy = static_cast<JAX_BUILDER*>(OM_deep_copy_object(original, nullptr));
            // Read through the copy itself: a copy that merely shared the original's list would
            // pass the comparison of tags but fail the comparison of pointers.
            SELECT_OBJECT_list* copied = c.list(copy);
            ASSERT_NE(copied, nullptr) << c.name;
            EXPECT_NE(copied, c.list(original)) << c.name;
            EXPECT_EQ(BuilderCopiesSelected(copied), selected) << c.name;

            // Destroying one leaves the other's list whole.
            JAX_BUILDER* gone = originalFirst ? original : copy;
            JAX_BUILDER* kept = originalFirst ? copy : original;
            gone->cascade_destroy();
            // The list is asked for again after the other builder has gone, so that both the kept
            // builder's pointer and the list behind it are tested.
            ASSERT_NE(c.list(kept), nullptr) << c.name << (originalFirst ? ", original gone" : ", copy gone");
            EXPECT_EQ(BuilderCopiesSelected(c.list(kept)), selected) << c.name;
            kept->cascade_destroy();
            UPDATE_do_update();
            // And the copy's list goes with the copy.
            EXPECT_EQ(HOST_live_objects(SELECT_OBJECT_list::ClassId).size(), 0u) << c.name;
        }
}

} // namespace
