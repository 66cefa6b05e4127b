// Deep copies of every class the random program can make, found through the glue's tables of owned
// references (the ones the copies use): a copy owns copies of its own, so the original may go, and the update
// with it, and the copy still works; then the copy goes and leaves nothing behind. A copy undone leaves nothing.
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "ferlow/select.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "geometry/CamBuilder_GeometryCollection.hpp"
#include "geometry/CamBuilder_GeometrySeed.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "support/random_program.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

// A seed list's owner, and seeds whose copies succeed or raise.
namespace VORN::CamBuilder {
class DeepCopiesCollectionProbe : public GeometryCollection {
    MERROW_OM_CLASS(DeepCopiesCollectionProbe);

protected:
    DeepCopiesCollectionProbe(int a, void* b) : GeometryCollection(a, b) {}
    void InitCreate(PART_part* part) { GeometryCollection::InitCreate(part); }
};
class DeepCopiesCollectionProbeFactory {
public:
    static DeepCopiesCollectionProbe* Create(PART_part* part);
};
class DeepCopiesSeedProbe : public GeometrySeed {
    MERROW_OM_CLASS(DeepCopiesSeedProbe);

protected:
    DeepCopiesSeedProbe(int a, void* b) : GeometrySeed(a, b) {}
    void InitCreate() { GeometrySeed::InitCreate(); }
};
class DeepCopiesSeedProbeFactory {
public:
    static DeepCopiesSeedProbe* Create();
};
class DeepCopiesFailingSeedProbe : public GeometrySeed {
    MERROW_OM_CLASS(DeepCopiesFailingSeedProbe);

public:
    void post_copy() override { ERROR_raise(__FILE__, __LINE__, 1630001, "no copy"); }

protected:
    DeepCopiesFailingSeedProbe(int a, void* b) : GeometrySeed(a, b) {}
    void InitCreate() { GeometrySeed::InitCreate(); }
};
class DeepCopiesFailingSeedProbeFactory {
public:
    static DeepCopiesFailingSeedProbe* Create();
};
MERROW_CLASS_RECORD(DeepCopiesCollectionProbe);
MERROW_FACTORY(DeepCopiesCollectionProbe, (PART_part * part), (part));
MERROW_CLASS_SCHEMA(DeepCopiesCollectionProbe, "VORN::CamBuilder::GeometryCollection");
MERROW_CLASS_RECORD(DeepCopiesSeedProbe);
MERROW_FACTORY(DeepCopiesSeedProbe, (), ());
MERROW_CLASS_SCHEMA(DeepCopiesSeedProbe, "VORN::CamBuilder::GeometrySeed");
MERROW_CLASS_RECORD(DeepCopiesFailingSeedProbe);
MERROW_FACTORY(DeepCopiesFailingSeedProbe, (), ());
MERROW_CLASS_SCHEMA(DeepCopiesFailingSeedProbe, "VORN::CamBuilder::GeometrySeed");
} // namespace VORN::CamBuilder

namespace {

namespace DeepCopiesOM = VORN::OM;
using DeepCopiesObject = VORN::OM::Object;

std::vector<tag_t> DeepCopiesSelected(const SELECT_OBJECT_list* list)
{
    int count = 0;
    tag_t* tags = list->ask_object_tags(&count);
    std::vector<tag_t> out(tags, tags + count);
    SM_free(tags);
    return out;
}

// The tags an object holds through one owned attribute.
std::vector<tag_t> DeepCopiesTargets(const DeepCopiesObject* o, const merrow::glue::OwnedAttribute& a)
{
    const char* at = reinterpret_cast<const char*>(o) + a.offset;
    if (!a.array)
        return {*reinterpret_cast<const tag_t*>(at)};
    const auto* v = reinterpret_cast<const DeepCopiesOM::VlaStorage*>(at);
    const auto* data = static_cast<const tag_t*>(v->data);
    return std::vector<tag_t>(data, data + v->length);
}

bool DeepCopiesIsA(const DeepCopiesObject* o, int classId) { return o && DeepCopiesOM::IsSubClass(o->GetClassId(), classId); }

// What the object owns, at any depth: through owned references, and the items of host lists that own theirs.
void DeepCopiesOwned(const DeepCopiesObject* o, std::set<tag_t>& owned)
{
    std::vector<tag_t> next;
    for (const merrow::glue::OwnedAttribute& a : merrow::glue::OwnedAttributes(o->GetClassId()))
        for (tag_t t : DeepCopiesTargets(o, a))
            next.push_back(t);
    if (DeepCopiesIsA(o, UICOMPJA_list::ClassId) && !static_cast<const UICOMPJA_list*>(o)->m_keepItems)
        for (int i = 0, n = static_cast<const UICOMPJA_list*>(o)->count(); i < n; ++i)
            if (const DeepCopiesObject* item = static_cast<const UICOMPJA_list*>(o)->element(i))
                next.push_back(item->GetObjectTag());
    for (tag_t t : next)
        if (const DeepCopiesObject* target = TAG_ask_pointer_of_tag(t); target && owned.insert(t).second)
            DeepCopiesOwned(target, owned);
}

bool DeepCopiesAllowsList(int classId, const DeepCopiesOM::AttributeId& att)
{
    int count = 0;
    int* ids = nullptr;
    OM_ask_pointer_classes(classId, att, &count, &ids);
    const bool allows = std::find(ids, ids + count, SELECT_OBJECT_list::ClassId) != ids + count;
    SM_free(ids);
    return allows;
}

// Every selection list the object owns (one made where an owned one may be a list and is null) gets two points.
void DeepCopiesFill(DeepCopiesObject* o, PART_part* part, int& filled, int depth)
{
    if (depth > 3)
        return;
    for (const merrow::glue::OwnedAttribute& a : merrow::glue::OwnedAttributes(o->GetClassId())) {
        if (!a.array && !OM_ask_referenced_object(o, a.id) && DeepCopiesAllowsList(o->GetClassId(), a.id))
            DeepCopiesOM::SetReferencedObject(o, a.id, SELECT_OBJECT_listFactory::Create(part, false));
        for (tag_t t : DeepCopiesTargets(o, a)) {
            DeepCopiesObject* target = TAG_ask_pointer_of_tag(t);
            if (DeepCopiesIsA(target, SELECT_OBJECT_list::ClassId)) {
                auto* list = static_cast<SELECT_OBJECT_list*>(target);
                const tag_t points[] = {HOST_create_point(depth, 1, 0), HOST_create_point(depth, 2, 0)};
                list->add_object_tags(2, points);
                ++filled;
            } else if (target) {
                DeepCopiesFill(target, part, filled, depth + 1);
            }
        }
    }
}

// The selections of the selection lists among the objects.
std::map<tag_t, std::vector<tag_t>> DeepCopiesSelections(const std::set<tag_t>& objects)
{
    std::map<tag_t, std::vector<tag_t>> out;
    for (tag_t t : objects)
        if (const DeepCopiesObject* o = TAG_ask_pointer_of_tag(t); DeepCopiesIsA(o, SELECT_OBJECT_list::ClassId))
            out[t] = DeepCopiesSelected(static_cast<const SELECT_OBJECT_list*>(o));
    return out;
}

// Uses what the copy owns: its lists' selections (as they were when copied; then one more object, which tells
// their observers) and its lists' items.
void DeepCopiesUse(const std::set<tag_t>& owned, const std::map<tag_t, std::vector<tag_t>>& copied,
                   const std::string& name)
{
    for (tag_t t : owned) {
        DeepCopiesObject* o = TAG_ask_pointer_of_tag(t);
        ASSERT_NE(o, nullptr) << name;
        if (DeepCopiesIsA(o, SELECT_OBJECT_list::ClassId)) {
            auto* list = static_cast<SELECT_OBJECT_list*>(o);
            EXPECT_EQ(DeepCopiesSelected(list), copied.at(t)) << name << ": a selection went with the original";
            const tag_t more = HOST_create_point(9, 9, 9);
            list->add_object_tags(1, &more);
        } else if (DeepCopiesIsA(o, UICOMPJA_list::ClassId)) {
            auto* list = static_cast<UICOMPJA_list*>(o);
            for (int i = 0; i < list->count(); ++i)
                EXPECT_NE(list->element(i), nullptr) << name << ": item " << i << " of a copied list is gone";
        }
    }
}

// The texts of the object's text arrays, ancestors' included, in row order.
std::vector<std::vector<std::string>> DeepCopiesTexts(const DeepCopiesObject* o)
{
    std::vector<std::vector<std::string>> out;
    HOST_ClassInfo info;
    for (int c = o->GetClassId(); c && HOST_class_info(c, &info); c = OM_ask_class_id(info.parent.c_str()))
        for (const DeepCopiesOM::ClassAttributeStruct* row : HOST_class_rows(c)) {
            if ((row->dataType & 0xffff) != DeepCopiesOM::TypeText || ((row->dataType >> 16) & 0xffff) != 0xffff)
                continue;
            const char* at = reinterpret_cast<const char*>(o) + row->offset;
            const auto* v = reinterpret_cast<const DeepCopiesOM::VlaStorage*>(at);
            const auto* texts = static_cast<char* const*>(v->data);
            out.emplace_back();
            for (int i = 0; i < v->length; ++i)
                out.back().push_back(texts[i] ? texts[i] : "(null)");
        }
    return out;
}

std::set<tag_t> DeepCopiesLive()
{
    std::vector<tag_t> live = HOST_live_tags();
    return {live.begin(), live.end()};
}

struct DeepCopiesMade {
    DeepCopiesObject* object = nullptr;
    const mtest::random::Kind* kind = nullptr;
};

// A builder of the kind over a fresh random tree; a few seeds, as a factory may refuse what one tree offers.
DeepCopiesObject* DeepCopiesMake(const mtest::random::Kind& kind)
{
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        HOST_reset();
        mtest::random::Program p(seed);
        p.BuildTree();
        try {
            if (DeepCopiesObject* o = kind.create(p); o && o->GetClassId() == *kind.classId)
                return o;
        } catch (...) {
        }
    }
    return nullptr;
}

TEST(DeepCopies, EveryCopyOwnsItsOwnAndOutlivesTheOriginal)
{
    const std::vector<int> classes = merrow::glue::RegisteredClasses();
    const std::set<int> library(classes.begin(), classes.end());
    std::set<std::string> made, filled, copiedSelection, withTexts;
    for (const mtest::random::Kind& kind : mtest::random::Registered()) {
        if (!kind.create || !library.count(*kind.classId))
            continue;
        DeepCopiesObject* original = DeepCopiesMake(kind);
        if (!original)
            continue;
        const std::string name = kind.name;
        made.insert(name);
        auto* part = PART_ask_part_of_object_p(nullptr);
        int lists = 0;
        DeepCopiesFill(original, part, lists, 0);
        if (lists)
            filled.insert(name);
        UPDATE_do_update();
        std::set<tag_t> originalOwned;
        DeepCopiesOwned(original, originalOwned);

        // Undone, a copy leaves nothing; the original keeps what it owns.
        const std::set<tag_t> before = DeepCopiesLive();
        const int mark = DeepCopiesOM::UndoSetMark();
        OM_deep_copy_object(original, nullptr);
        DeepCopiesOM::UndoToMark(mark);
        DeepCopiesOM::UndoDeleteToMark(mark);
        EXPECT_EQ(DeepCopiesLive(), before) << name << ": an undone copy left objects";

        auto* copy = static_cast<DeepCopiesOM::MethodicObject*>(OM_deep_copy_object(original, nullptr));
        ASSERT_NE(copy, nullptr) << name;
        std::set<tag_t> copyOwned;
        DeepCopiesOwned(copy, copyOwned);
        const std::map<tag_t, std::vector<tag_t>> copied = DeepCopiesSelections(copyOwned);
        if (std::any_of(copied.begin(), copied.end(), [](const auto& c) { return !c.second.empty(); }))
            copiedSelection.insert(name);
        for (tag_t t : copyOwned)
            EXPECT_FALSE(originalOwned.count(t))
                << name << " shares " << OM_ask_class_name(TAG_ask_pointer_of_tag(t)->GetClassId());

        const std::vector<std::vector<std::string>> texts = DeepCopiesTexts(original);
        if (std::any_of(texts.begin(), texts.end(), [](const auto& t) { return !t.empty(); }))
            withTexts.insert(name);
        static_cast<DeepCopiesOM::MethodicObject*>(original)->cascade_destroy();
        UPDATE_do_update();
        EXPECT_EQ(DeepCopiesTexts(copy), texts) << name << ": the copy's texts went with the original";
        DeepCopiesUse(copyOwned, copied, name);
        UPDATE_do_update();

        copy->cascade_destroy();
        UPDATE_do_update();
        for (tag_t t : copyOwned)
            EXPECT_EQ(TAG_ask_pointer_of_tag(t), nullptr) << name << ": the copy's objects outlive it";
        for (tag_t t : HOST_live_tags())
            EXPECT_FALSE(library.count(TAG_ask_pointer_of_tag(t)->GetClassId()))
                << name << " left a " << OM_ask_class_name(TAG_ask_pointer_of_tag(t)->GetClassId());
    }
    HOST_reset();
    // The classes found sharing their selection own a non-empty one in the walk, where the library carries them.
    for (const char* named : {"SurfaceRegions", "FeatureRecognitionBuilder", "GeneralPropertiesBuilder", "CutVolume",
                              "MachiningFeature"}) {
        const std::string full = std::string("VORN::CamBuilder::") + named;
        if (OM_ask_class_id(full.c_str()) == 0)
            continue;
        EXPECT_TRUE(made.count(named)) << named << " was not made";
        EXPECT_TRUE(filled.count(named)) << named << " owns no selection to copy";
        EXPECT_TRUE(copiedSelection.count(named)) << named << "'s copy selects nothing";
    }
    EXPECT_GT(made.size(), 15u);
    EXPECT_FALSE(withTexts.empty()) << "no copy had texts to keep";
}

// A copy that raises partway through a list it copies takes back each copy it made, once, and leaves the
// original's list whole.
TEST(DeepCopies, ACopyThatFailsInAListLeavesTheOriginalWhole)
{
    namespace CB = VORN::CamBuilder;
    HOST_reset();
    auto* owner = CB::DeepCopiesCollectionProbeFactory::Create(PART_ask_part_of_object_p(nullptr));
    UICOMPJA_list* list = owner->GetGeometry();
    ASSERT_NE(list, nullptr);
    DeepCopiesObject* items[] = {CB::DeepCopiesSeedProbeFactory::Create(), CB::DeepCopiesSeedProbeFactory::Create(),
                                 CB::DeepCopiesFailingSeedProbeFactory::Create()};
    for (DeepCopiesObject* item : items)
        list->append(item);
    const std::set<tag_t> before = DeepCopiesLive();

    EXPECT_THROW(OM_deep_copy_object(owner, nullptr), VORN::ERROR::Exception);
    UPDATE_do_update();
    EXPECT_EQ(DeepCopiesLive(), before) << "a copy was left, or an original item went";
    ASSERT_EQ(list->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->element(i), items[i]);

    owner->cascade_destroy();
    UPDATE_do_update();
    HOST_reset();
}

} // namespace
