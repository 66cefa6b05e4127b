// Copies of the smart components: an object the original would delete with itself (a copy of the parent's point,
// plane or direction, a written copy the item gave up since) is not shared with a copy, so that either may go,
// uncommitted, and the other still commits what it held. The vector's own cases are in
// test_smart_vector_copies.cpp.
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "geometry/CamBuilder_MultipleSmartPointComps.hpp"
#include "geometry/CamBuilder_SmartPlaneCompBuilder.hpp"
#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "ostrane/smart_object.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "ulmark/interfaces.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using CompCopyTags = std::vector<tag_t>;
// Each object of an item as the numbers that place it: a point's coordinates, a plane's origin and normal, a
// direction's origin and vector.
using CompCopyShape = std::vector<std::vector<double>>;

constexpr int kCompCopyPoint = 1203;
constexpr int kCompCopyPoints = 6112;
constexpr int kCompCopyVector = 6104;
constexpr int kCompCopyPlane = 6117;

struct CompCopyTree {
    mtest::Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
};

bool CompCopyAlive(tag_t tag) { return TAG_ask_pointer_of_tag(tag) != nullptr; }

bool CompCopyIs(tag_t tag, int classId)
{
    VORN::OM::Object* o = TAG_ask_pointer_of_tag(tag);
    return o && VORN::OM::IsSubClass(o->GetClassId(), classId);
}

// Fails for an object that is gone or of no kind a component holds.
std::vector<double> CompCopyPlace(tag_t tag)
{
    std::vector<double> v(6);
    if (CompCopyIs(tag, ES_point::ClassId)) {
        v.resize(3);
        ES_ask_coordinates_of_point(tag, v.data());
    } else if (CompCopyIs(tag, PLANE::ClassId)) {
        auto* planes = static_cast<IPlane*>(ZELTA::ClassInitializer::GetUnjournalledInterface("IPlane"));
        planes->AskOrigin(tag, v.data());
        planes->AskNormal(tag, v.data() + 3);
    } else if (CompCopyIs(tag, DIRR::ClassId)) {
        auto* directions = static_cast<IDirection*>(ZELTA::ClassInitializer::GetUnjournalledInterface("Direction"));
        directions->AskOrigin(tag, v.data());
        directions->AskVector(tag, v.data() + 3);
    } else {
        ADD_FAILURE() << "tag " << tag << " is gone or of no component's kind";
        v.clear();
    }
    return v;
}

CompCopyTags CompCopyItem(PARAM* p, int index)
{
    param_index_att_s att;
    PARAM_ask_att_by_index(index, &att);
    if (att.type != PARAM_TYPE_TAG_ARRAY)
        return {p->ask_tag_value(index)};
    CompCopyTags tags(static_cast<std::size_t>(p->ask_tag_array_count(index)));
    int n = static_cast<int>(tags.size());
    if (n)
        p->ask_tag_array(index, &n, tags.data());
    return tags;
}

CompCopyShape CompCopyItemShape(PARAM* p, int index)
{
    CompCopyShape shape;
    for (tag_t tag : CompCopyItem(p, index))
        shape.push_back(tag ? CompCopyPlace(tag) : std::vector<double>{});
    return shape;
}

CompCopyTags CompCopyHeld(CB::SmartObjectCompBuilder* b)
{
    CompCopyTags tags;
    for (int i = 0; i < b->GetObjectsCount(); ++i)
        if (tag_t tag = b->GetObjectsElement(i))
            tags.push_back(tag);
    return tags;
}

struct CompCopyCase {
    const char* name;
    int item;
    // Sets up the tree and makes the component with its edits, uncommitted.
    std::function<CB::SmartObjectCompBuilder*(CompCopyTree&)> make;
};

const CompCopyCase kCompCopyCases[] = {
    {"point of the parent, moved", kCompCopyPoint,
     [](CompCopyTree& t) -> CB::SmartObjectCompBuilder* {
         t.g->set_tag_value(kCompCopyPoint, HOST_create_point(1, 2, 3));
         CB::SmartPointComp* b = CB::SmartPointCompFactory::Create(t.o, kCompCopyPoint);
         HOST_set_point(b->GetObjectTag(), 4, 5, 6);
         return b;
     }},
    {"point of the parent, not moved", kCompCopyPoint,
     [](CompCopyTree& t) -> CB::SmartObjectCompBuilder* {
         t.g->set_tag_value(kCompCopyPoint, HOST_create_point(1, 2, 3));
         return CB::SmartPointCompFactory::Create(t.o, kCompCopyPoint);
     }},
    {"a written copy the item gave up since", kCompCopyPoint,
     [](CompCopyTree& t) -> CB::SmartObjectCompBuilder* {
         t.g->set_tag_value(kCompCopyPoint, HOST_create_point(1, 2, 3));
         CB::SmartPointComp* b = CB::SmartPointCompFactory::Create(t.o, kCompCopyPoint);
         HOST_set_point(b->GetObjectTag(), 4, 5, 6);
         b->CommitTo();
         t.o->set_tag_value(kCompCopyPoint, HOST_create_point(7, 8, 9));
         return b;
     }},
    {"points of the parent, one moved, one given", kCompCopyPoints,
     [](CompCopyTree& t) -> CB::SmartObjectCompBuilder* {
         const tag_t parents[2] = {HOST_create_point(1, 0, 0), HOST_create_point(2, 0, 0)};
         t.g->set_tag_array(kCompCopyPoints, 2, parents);
         auto* b = CB::MultipleSmartPointCompsFactory::Create(t.o, kCompCopyPoints);
         HOST_set_point(b->GetObjectsElement(1), 2, 5, 0);
         b->SetObjectsElement(2, HOST_create_point(3, 0, 0));
         return b;
     }},
    {"plane of the parent, moved", kCompCopyPlane,
     [](CompCopyTree& t) -> CB::SmartObjectCompBuilder* {
         t.g->set_tag_value(kCompCopyPlane, HOST_create_plane({0, 0, 1}, {0, 0, 1}));
         CB::SmartPlaneCompBuilder* b = CB::SmartPlaneCompBuilderFactory::Create(t.o, kCompCopyPlane);
         HOST_set_plane(b->GetObjectTag(), {0, 0, 5}, {0, 1, 0});
         return b;
     }},
    {"direction of the parent, moved", kCompCopyVector,
     [](CompCopyTree& t) -> CB::SmartObjectCompBuilder* {
         t.g->set_tag_value(kCompCopyVector, HOST_create_direction({1, 1, 1}, {0, 0, 1}));
         CB::SmartVectorCompBuilder* b = CB::SmartVectorCompBuilderFactory::Create(t.o, kCompCopyVector);
         HOST_set_direction(b->GetObjectTag(), {1, 1, 2}, {0, 1, 0});
         return b;
     }},
};

// Edit, copy, let one go uncommitted, update, commit the other: the item holds what the same component commits
// with no copy made, in live objects that stay after it goes too.
TEST(SmartComponentCopies, EitherMayGoUncommittedAndTheOtherCommitsWhatItHeld)
{
    for (const CompCopyCase& c : kCompCopyCases)
        for (bool originalGoes : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (originalGoes ? ", the original goes" : ", the copy goes"));
            CompCopyShape expected;
            {
                HOST_reset();
                CompCopyTree t;
                CB::SmartObjectCompBuilder* b = c.make(t);
                b->CommitTo();
                expected = CompCopyItemShape(t.o, c.item);
                b->cascade_destroy();
            }
            HOST_reset();
            CompCopyTree t;
            CB::SmartObjectCompBuilder* original = c.make(t);
            auto* copy = static_cast<CB::SmartObjectCompBuilder*>(OM_deep_copy_object(original, nullptr));
            ASSERT_NE(copy, nullptr);
            CB::SmartObjectCompBuilder* kept = originalGoes ? copy : original;
            (originalGoes ? original : copy)->cascade_destroy();
            UPDATE_do_update();
            for (tag_t tag : CompCopyHeld(kept))
                EXPECT_TRUE(CompCopyAlive(tag)) << tag;
            EXPECT_EQ(mtest::ErrorNumber([&] { kept->CommitTo(); }), 0);
            EXPECT_EQ(CompCopyItemShape(t.o, c.item), expected);
            kept->cascade_destroy();
            UPDATE_do_update();
            for (tag_t tag : CompCopyItem(t.o, c.item))
                EXPECT_TRUE(!tag || CompCopyAlive(tag)) << tag;
        }
}

// Neither commits: each copy a component made goes with it, and nothing of the parent's or the caller's goes.
TEST(SmartComponentCopies, UncommittedCopiesLeaveNothingBehindAndTakeNothingAway)
{
    for (const CompCopyCase& c : kCompCopyCases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        CompCopyTree t;
        std::vector<tag_t> before = HOST_live_tags();
        CB::SmartObjectCompBuilder* original = c.make(t);
        // What the tree holds after the edits (a written copy, the caller's point) stays.
        std::vector<tag_t> tree = HOST_live_tags();
        auto* copy = static_cast<CB::SmartObjectCompBuilder*>(OM_deep_copy_object(original, nullptr));
        ASSERT_NE(copy, nullptr);
        original->cascade_destroy();
        copy->cascade_destroy();
        UPDATE_do_update();
        for (tag_t tag : HOST_live_tags())
            EXPECT_TRUE(std::find(tree.begin(), tree.end(), tag) != tree.end()) << "left behind: " << tag;
        for (tag_t tag : before)
            EXPECT_TRUE(CompCopyAlive(tag)) << "taken away: " << tag;
        for (PARAM* p : {static_cast<PARAM*>(t.g), static_cast<PARAM*>(t.o)})
            for (tag_t tag : CompCopyItem(p, c.item))
                EXPECT_TRUE(!tag || CompCopyAlive(tag)) << tag;
    }
}

// A plane that cannot be copied refuses the copy; the original keeps its plane and commits it.
TEST(SmartComponentCopies, APlaneThatCannotBeCopiedRefusesTheCopy)
{
    CompCopyTree t;
    CB::SmartObjectCompBuilder* original = kCompCopyCases[4].make(t);
    const tag_t plane = original->GetObjectTag();
    HOST_fail_smart_copies(true);
    EXPECT_EQ(mtest::ErrorNumber([&] { OM_deep_copy_object(original, nullptr); }), 580105);
    UPDATE_do_update();
    ASSERT_TRUE(CompCopyAlive(plane));
    original->CommitTo();
    EXPECT_EQ(t.o->ask_tag_value(kCompCopyPlane), plane);
    original->cascade_destroy();
    UPDATE_do_update();
    EXPECT_TRUE(CompCopyAlive(plane));
}

} // namespace
