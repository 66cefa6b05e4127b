// Who deletes a host object: a builder deletes only what it made or took as its own, of the kind it expects, and
// only while no other store names it. Objects another operation's item or another builder holds outlive a
// builder given them, destroyed or committed; a copy owns its own of what its original deletes; an applied dialog
// can be applied again.
#include "merrow_carries.hpp"
#include "corvane/mill_geom.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/line.hpp"
#include "lurrin/point.hpp"
#include "ostrane/collector.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/vector3.hpp"
#if MERROW_CARRIES(SmartVectorCompBuilder)
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#endif
#if MERROW_CARRIES(SmartPointComp)
#include "geometry/CamBuilder_SmartPointComp.hpp"
#endif
#if MERROW_CARRIES(ToolAxisFixed)
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#endif
#if MERROW_CARRIES(TrimToolPathBuilder)
#include "toolpath/CamBuilder_TrimToolPathBuilder.hpp"
#endif
#if MERROW_CARRIES(HoleBossSet)
#include "holes/CamBuilder_HoleBossSet.hpp"
#endif
#if MERROW_CARRIES(BoundingBlockGeometry)
#include "geometry/CamBuilder_BoundingBlockGeometry.hpp"
#endif
#if MERROW_CARRIES(FeatureRecognitionBuilder)
#include "feature/CamBuilder_FeatureRecognitionBuilder.hpp"
#endif
#if MERROW_CARRIES(ManualFeatureBuilder)
#include "feature/CamBuilder_ManualFeatureBuilder.hpp"
#endif
#if MERROW_CARRIES(DriveChainItemBuilder)
#include "contouring/CamBuilder_DriveChainItemBuilder.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#endif
#if MERROW_CARRIES(PreprocessGeometryBuilder)
#include "geometry/CamBuilder_PreprocessGeometryBuilder.hpp"
#endif

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

// Goes by the tag table, so it can be asked about an object that may already be gone. A null tag
// counts as dead without a lookup. The tests keep tags for this, because a pointer to a deleted
// object could not be followed.
bool DeletionsAlive(tag_t tag) { return tag != NULL_TAG && TAG_ask_pointer_of_tag(tag) != nullptr; }

// The result is cast back to the type of the pointer passed in, with no check at run time. The
// copy is an object of its own: destroying the original does not destroy it, so each test that
// makes one calls cascade_destroy on it too.
template <class T>
T* DeletionsCopy(T* original)
{
    return static_cast<T*>(OM_deep_copy_object(original, nullptr));
}

// An operation O under G, and another operation O2 whose items hold what the builder over O is given.
struct DeletionsTree {
    // Must stay the first member: the group and the operations below are made through it, and
    // members are initialised in the order they are declared.
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    OPR* o2 = f.operation("O2", g);
};

#if MERROW_CARRIES(SmartVectorCompBuilder)
TEST(Deletions, ADirectionAnotherOperationHoldsOutlivesTheVectorGivenIt)
{
    // Two ways for the builder to let go of the direction: false destroys it while it still holds
    // the tag, true gives it another direction first and destroys it afterwards. Each pass builds
    // a new tree, so nothing carries over.
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "destroyed");
        DeletionsTree t;
        const tag_t held = HOST_create_direction({0, 0, 0}, {0, 1, 0});
        // This item is the second store that names the direction. The builder works over O, so
        // nothing in its own operation shows that the direction is in use.
        t.o2->set_tag_value(6104, held);
        CB::SmartVectorCompBuilder* b = CB::SmartVectorCompBuilderFactory::Create(t.o, 6104);
        b->SetObjectTag(held);
        if (replaced)
            b->SetObjectTag(HOST_create_direction({0, 0, 0}, {1, 0, 0}));
        b->cascade_destroy();
        // Deletions can be logged and carried out by the next update, so the update has to run
        // before the check. Without it, a direction wrongly logged for deletion could still look
        // alive.
        UPDATE_do_update();
        EXPECT_TRUE(DeletionsAlive(held));
        EXPECT_EQ(t.o2->ask_tag_value(6104), held);
    }
}
#endif

#if MERROW_CARRIES(SmartPointComp)
// O's moved copy of an inherited point, written by O's commit, then chosen for O2 and written by O2's commit: O's
// next commit of another point gives its copy up, but O2's item still names it.
TEST(Deletions, APointCopyAnotherOperationWroteStaysWhenTheMakerReplacesIt)
{
    DeletionsTree t;
    // The point sits on the group, so O inherits 1203 and the builder works on a copy, not on the
    // group's own point.
    t.g->set_tag_value(1203, HOST_create_point(1, 2, 3));
    CB::SmartPointComp* b = CB::SmartPointCompFactory::Create(t.o, 1203);
    const tag_t copy = b->GetObjectTag();
    ASSERT_TRUE(DeletionsAlive(copy));
    // Moves the copy from (1, 2, 3) to (7, 7, 7), so it differs from the inherited point and the
    // commit has a value to write. The assertion after the commit confirms that O's item now names
    // the copy itself.
    HOST_set_point(copy, 7, 7, 7);
    b->CommitTo();
    ASSERT_EQ(t.o->ask_tag_value(1203), copy);
    CB::SmartPointComp* other = CB::SmartPointCompFactory::Create(t.o2, 1203);
    other->SetObjectTag(copy);
    other->CommitTo();
    ASSERT_EQ(t.o2->ask_tag_value(1203), copy);
    // The second builder goes before O's commit, so from here it is O2's item, not a live builder,
    // that has to keep the copy alive.
    other->cascade_destroy();

    b->SetObjectTag(HOST_create_point(5, 5, 5));
    // The journal covers just this commit. A count of zero for the exact deletion line shows that
    // the copy was not even logged, which is stricter than finding it alive afterwards. The
    // destroy and update that follow check that it isn't deleted later either.
    const std::vector<std::string> lines = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "UPDATE_log_entity_to_delete(" + std::to_string(copy) + ")"), 0);
    b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_TRUE(DeletionsAlive(copy));
    EXPECT_EQ(t.o2->ask_tag_value(1203), copy);
}
#endif

#if MERROW_CARRIES(ToolAxisFixed)
struct DeletionsPlanar {
    Fixture f;
    NCGRP* g = f.group("G");
    PMOP* o = f.make_operation<PMOP>("O", g);
    const tag_t inherited = HOST_create_direction({0, 0, 0}, {0, 1, 0});
    DeletionsPlanar()
    {
        // The direction is put on the group and no 1202 is set on the operation, so the operation
        // starts out inheriting it. The is_inherited checks in the tests rest on this.
        g->set_tag_value(1202, inherited);
        o->set_int(280, 1);
    }
};

// The given direction equals the inherited one, (0, 1, 0), so the commit writes nothing and 1202
// stays inherited on O. The builder is then left with a direction its own operation doesn't name,
// and must still not delete it, because O2's item does.
TEST(Deletions, AFixedAxisGivenAnotherOperationsDirectionLeavesItThere)
{
    DeletionsPlanar t;
    PMOP* o2 = t.f.make_operation<PMOP>("O2", t.g);
    const tag_t held = HOST_create_direction({0, 0, 0}, {0, 1, 0}); // as the inherited one: left unwritten
    o2->set_tag_value(1202, held);
    CB::ToolAxisFixed* axis = CB::ToolAxisFixedFactory::Create(t.o);
    axis->SetVector(held);
    axis->CommitTo();
    EXPECT_TRUE(t.o->is_inherited(1202));
    axis->cascade_destroy();
    UPDATE_do_update();
    EXPECT_TRUE(DeletionsAlive(held));
    EXPECT_EQ(o2->ask_tag_value(1202), held);
}

// Apply, update, apply again, OK: the untouched dialog answers after each commit what a fresh one would.
TEST(Deletions, AFixedAxisAppliedWithoutAnEditCanBeAppliedAgainAndClosed)
{
    DeletionsPlanar t;
    // Returns the axis as a vector of doubles so that two builders can be compared by value. Their
    // direction tags may differ while the axes agree.
    const auto axisOf = [](CB::ToolAxisFixed* axis) {
        VORN::Math::Vector3 v{};
        axis->GetToolAxis(&v);
        return std::vector<double>{v.x, v.y, v.z};
    };
    CB::ToolAxisFixed* axis = CB::ToolAxisFixedFactory::Create(t.o);
    // Counted after Create, so the builder's own copy is included. If the inherited direction and
    // that copy were the only two, the count would be 2 here and 1 at the end, which is the
    // directions - 1 expected below.
    const std::size_t directions = HOST_live_objects(DIRR::ClassId).size();
    for (int apply = 0; apply < 3; ++apply) {
        SCOPED_TRACE(apply);
        EXPECT_EQ(axis->validate_nothrow(), 0);
        EXPECT_EQ(mtest::ErrorNumber([&] { axis->CommitTo(); }), 0);
        UPDATE_do_update();
        EXPECT_TRUE(t.o->is_inherited(1202));
        // The commit writes nothing, yet the builder must still hold a live direction after the
        // update. If the commit gave its copy up, the next round would work with a dead tag.
        EXPECT_TRUE(DeletionsAlive(axis->GetVector()));
        EXPECT_EQ(axisOf(axis), (std::vector<double>{0, 1, 0}));
        CB::ToolAxisFixed* fresh = CB::ToolAxisFixedFactory::Create(t.o);
        EXPECT_EQ(axisOf(fresh), axisOf(axis));
        EXPECT_EQ(fresh->validate_nothrow(), axis->validate_nothrow());
        // The comparison builder is destroyed within the round, along with any direction it made.
        // One left behind would upset the final count.
        fresh->cascade_destroy();
        UPDATE_do_update();
    }
    axis->cascade_destroy();
    UPDATE_do_update();
    // Its copy of the inherited direction went with it; the parent's stays.
    EXPECT_EQ(HOST_live_objects(DIRR::ClassId).size(), directions - 1);
    EXPECT_TRUE(DeletionsAlive(t.inherited));
    EXPECT_TRUE(t.o->is_inherited(1202));
}
#endif

#if MERROW_CARRIES(TrimToolPathBuilder)
// A cancelled trim deletes its trim line, but only a line, and only one nothing else names.
TEST(Deletions, ACancelledTrimDeletesOnlyALineNothingElseNames)
{
    DeletionsTree t;
    const double start[3] = {0, 0, 0}, end[3] = {1, 0, 0};
    const tag_t held = HOST_create_line(start, end);
    t.o2->set_tag_value(1203, held);
    const tag_t free = HOST_create_line(start, end);
    // The first two cases fail the rule for different reasons: the held line is of the right kind
    // but named by O2's item, while the operation is not a line at all. The free line passes on
    // both counts and is the one expected to go.
    const struct {
        const char* what;
        tag_t line;
        bool goes;
    } cases[] = {{"a line another item holds", held, false},
                 {"an operation", t.o2->GetObjectTag(), false},
                 {"a line of its own", free, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CB::TrimToolPathBuilder* b = CB::TrimToolPathBuilderFactory::Create(nullptr);
        b->SetTrimLine(c.line);
        b->cascade_destroy();
        UPDATE_do_update();
        // The goes flag is inverted here: goes = false expects the object alive, goes = true
        // expects it dead.
        EXPECT_EQ(DeletionsAlive(c.line), !c.goes);
    }
    EXPECT_EQ(t.o2->ask_tag_value(1203), held);
    // A line given and then replaced was the trim's too; a copy owns a line of its own.
    const tag_t first = HOST_create_line(start, end), second = HOST_create_line(start, end);
    CB::TrimToolPathBuilder* b = CB::TrimToolPathBuilderFactory::Create(nullptr);
    b->SetTrimLine(first);
    // After this call GetTrimLine no longer leads to the first line, yet destroying the builder
    // must still delete it. A replaced line therefore has to be dealt with as well as the current
    // one.
    b->SetTrimLine(second);
    auto* copy = DeletionsCopy(b);
    ASSERT_NE(copy->GetTrimLine(), NULL_TAG);
    EXPECT_NE(copy->GetTrimLine(), second);
    b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(DeletionsAlive(first));
    EXPECT_FALSE(DeletionsAlive(second));
    EXPECT_TRUE(DeletionsAlive(copy->GetTrimLine()));
    // The tag is read before the destroy, since the copy can't be asked for it afterwards.
    const tag_t own = copy->GetTrimLine();
    copy->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(DeletionsAlive(own));
}
#endif

#if MERROW_CARRIES(HoleBossSet)
TEST(Deletions, AHoleSetReplacesButKeepsTheSystemAnOperationHolds)
{
    DeletionsTree t;
    const tag_t entity = HOST_create_point(0, 0, 0);
    const tag_t held = HOST_create_csys({7, 8, 9});
    // O's own item names the system, so being given it does not make the hole set its owner, even
    // though the set is built over the same operation.
    t.o->set_tag_value(59, held);
    CB::HoleBossSet* s = CB::HoleBossSetFactory::Create(t.o);
    s->SetToolAxis(held);
    s->InferLogic(entity);
    EXPECT_NE(s->GetToolAxis(), held);
    // The replacement alone could log the old system for deletion, so it is checked here, while
    // the set is still alive, and again after the set is destroyed.
    UPDATE_do_update();
    EXPECT_TRUE(DeletionsAlive(held));
    EXPECT_EQ(t.o->ask_tag_value(59), held);
    s->cascade_destroy();
    UPDATE_do_update();
    EXPECT_TRUE(DeletionsAlive(held));
}

// A copy owns a system of its own: its reversal replaces that one, the original's stays the original's.
TEST(Deletions, AHoleSetsCopyTurnsItsOwnSystemOver)
{
    DeletionsTree t;
    const tag_t entity = HOST_create_point(0, 0, 0);
    CB::HoleBossSet* s = CB::HoleBossSetFactory::Create(t.o, {entity}, 1.0);
    s->InferLogic(entity);
    const tag_t original = s->GetToolAxis();
    ASSERT_TRUE(DeletionsAlive(original));
    CB::HoleBossSet* copy = DeletionsCopy(s);
    EXPECT_NE(copy->GetToolAxis(), original);
    EXPECT_TRUE(DeletionsAlive(copy->GetToolAxis()));
    // Reversing swaps the copy's system for a new one and gives up the old. If the copy shared the
    // original's tag, this would take the system away from the original.
    copy->ReverseDirection();
    UPDATE_do_update();
    EXPECT_TRUE(DeletionsAlive(original));
    EXPECT_EQ(s->GetToolAxis(), original);
    // Taken after the reversal's update, when the original and the copy hold one system each.
    // Destroying both should therefore lower the count by 2.
    const std::size_t systems = HOST_live_objects(CSYS::ClassId).size();
    copy->cascade_destroy();
    s->cascade_destroy();
    UPDATE_do_update();
    // Each system the sets made went with them.
    EXPECT_EQ(HOST_live_objects(CSYS::ClassId).size(), systems - 2);
}
#endif

#if MERROW_CARRIES(BoundingBlockGeometry)
TEST(Deletions, ABoundingBlockKeepsAnotherGroupsSystemAndACopyOwnsItsOwn)
{
    Fixture f;
    MILL_geom* g = f.make<MILL_geom>("G");
    MILL_geom* g2 = f.make<MILL_geom>("G2");
    PART_part* part = PART_ask_part_of_object_p(nullptr);
    const tag_t held = HOST_create_csys({1, 0, 0});
    // The item on the second group names the system, while the builder edits the first group, so
    // the use lies outside what the builder edits.
    g2->set_tag_value(7387, held);
    CB::BoundingBlockGeometry* b = CB::BoundingBlockGeometryFactory::CreateFromParam(part, g, nullptr);
    b->SetCsysTag(held);
    b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_TRUE(DeletionsAlive(held));
    EXPECT_EQ(g2->ask_tag_value(7387), held);

    b = CB::BoundingBlockGeometryFactory::CreateFromParam(part, g, nullptr);
    // No item names this system, so once given it belongs to the builder and goes with it, unlike
    // the held one above.
    const tag_t given = HOST_create_csys({2, 0, 0});
    b->SetCsysTag(given);
    CB::BoundingBlockGeometry* copy = DeletionsCopy(b);
    EXPECT_NE(copy->GetCsysTag(), given);
    b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(DeletionsAlive(given));
    const tag_t own = copy->GetCsysTag();
    EXPECT_TRUE(DeletionsAlive(own));
    copy->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(DeletionsAlive(own));
}
#endif

#if MERROW_CARRIES(FeatureRecognitionBuilder)
TEST(Deletions, RecognitionKeepsAGivenCollectorAndACopyOwnsItsOwn)
{
    Fixture f;
    auto* part = static_cast<PART_part*>(TAG_ask_pointer_of_tag(f.part()));
    CB::FeatureRecognitionBuilder* b = CB::FeatureRecognitionBuilderFactory::Create(part);
    b->Initialize();
    const tag_t made = b->GetLimitFaces()->GetObjectTag();
    // Copied before SetLimitFaces, so the copy duplicates the collectors the original had from
    // Initialize, not the one given later.
    CB::FeatureRecognitionBuilder* copy = DeletionsCopy(b);
    const tag_t copyLimit = copy->GetLimitFaces()->GetObjectTag();
    const tag_t copyFloor = copy->GetFloorFaces()->GetObjectTag();
    EXPECT_NE(copyLimit, made);
    // No item names this collector, yet it must outlive the builder. That differs from a trim line
    // or a block's system, which a builder takes over when given.
    SC_collector* given = HOST_create_collector({});
    b->SetLimitFaces(given);
    b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_TRUE(DeletionsAlive(given->GetObjectTag()));
    // The collector the builder started with must be gone by now, although SetLimitFaces had
    // already replaced it.
    EXPECT_FALSE(DeletionsAlive(made));
    EXPECT_TRUE(DeletionsAlive(copyLimit));
    EXPECT_TRUE(DeletionsAlive(copyFloor));
    copy->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(DeletionsAlive(copyLimit));
    EXPECT_FALSE(DeletionsAlive(copyFloor));
}
#endif

#if MERROW_CARRIES(ManualFeatureBuilder)
TEST(Deletions, AManualFeaturesCopyOwnsCopiesOfItsCollectors)
{
    Fixture f;
    auto* part = static_cast<PART_part*>(TAG_ask_pointer_of_tag(f.part()));
    CB::ManualFeatureBuilder* b = CB::ManualFeatureBuilderFactory::Create(part);
    SC_collector* floor = HOST_create_collector({});
    // Here the given collector does become the builder's and dies with it, the opposite of the
    // limit faces in the recognition test.
    b->SetFloorFaces(floor);
    CB::ManualFeatureBuilder* copy = DeletionsCopy(b);
    ASSERT_NE(copy->GetFloorFaces(), nullptr);
    const tag_t own = copy->GetFloorFaces()->GetObjectTag();
    EXPECT_NE(own, floor->GetObjectTag());
    // Saved before the destroy, because the floor pointer is no longer usable once the collector
    // is deleted.
    const tag_t given = floor->GetObjectTag();
    b->cascade_destroy();
    // Checked with no update in between, so the collector must go during cascade_destroy itself,
    // not at a later update.
    EXPECT_FALSE(DeletionsAlive(given));
    EXPECT_TRUE(DeletionsAlive(own));
    copy->cascade_destroy();
    EXPECT_FALSE(DeletionsAlive(own));
}
#endif

#if MERROW_CARRIES(DriveChainItemBuilder)
// B given A's cut feed and destroyed: A's feed stays A's, and A commits it.
TEST(Deletions, AChainItemGivenAnothersFeedLeavesItToTheOther)
{
    DeletionsTree t;
    CB::DriveChainItemBuilder* a = CB::DriveChainItemBuilderFactory::Create(t.o, nullptr);
    CB::DriveChainItemBuilder* b = CB::DriveChainItemBuilderFactory::Create(t.o, nullptr);
    CB::InheritableFeedBuilder* feed = a->GetFeedCutBuilder();
    const tag_t feedTag = feed->GetObjectTag();
    // The feed builder B made goes with B, replaced or not.
    const tag_t ownTag = b->GetFeedCutBuilder()->GetObjectTag();
    // Both builders now point at one feed builder, which A made. The one B made is displaced and
    // can no longer be reached through B, but it still has to go with B.
    b->SetFeedCutBuilder(feed);
    b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(DeletionsAlive(ownTag));
    ASSERT_TRUE(DeletionsAlive(feedTag));
    EXPECT_EQ(a->GetFeedCutBuilder(), feed);
    // Using the feed after B is gone shows that it still works, not just that its tag is live. The
    // value 40 is what the journal search below looks for.
    feed->SetValue(40);
    EXPECT_EQ(a->validate_nothrow(), 0);
    const std::vector<std::string> lines = Fixture::journal_of([&] { a->CommitTo(); });
    // Matches just the end of the call, the 69 and the value 40, so the check does not depend on
    // the function name or the tag in front of them.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find(", 69, 40)") != std::string::npos; }));
    a->cascade_destroy();
    UPDATE_do_update();
    // The feed ends with A, its maker, so having been lent to B neither shortened nor prolonged
    // its life.
    EXPECT_FALSE(DeletionsAlive(feedTag));
}
#endif

#if MERROW_CARRIES(PreprocessGeometryBuilder)
// The default direction made at creation goes with the builder; a copy has its own.
TEST(Deletions, PreprocessingLeavesNoDirectionBehind)
{
    Fixture f;
    auto* part = static_cast<PART_part*>(TAG_ask_pointer_of_tag(f.part()));
    CB::PreprocessGeometryBuilder* b = CB::PreprocessGeometryBuilderFactory::Create(part);
    // No vector has been set yet, so this is the direction Create made by itself. No item names
    // it, and if the builder left it behind nothing else would delete it.
    const tag_t made = b->GetVectorTag();
    ASSERT_TRUE(DeletionsAlive(made));
    CB::PreprocessGeometryBuilder* copy = DeletionsCopy(b);
    const tag_t own = copy->GetVectorTag();
    EXPECT_NE(own, made);
    b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(DeletionsAlive(made));
    // Checked once the original is destroyed and updated, which shows that the copy's direction
    // doesn't depend on the original's.
    EXPECT_TRUE(DeletionsAlive(own));
    copy->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(DeletionsAlive(own));
}
#endif

} // namespace
