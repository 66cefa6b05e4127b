// Avoidance points of an operation: the status each item value reads as and is written as, the point and tool
// axis each point has or has not, the check of a specified point; and the item builder of one avoidance point.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "milling/CamBuilder_AvoidCiBuilder.hpp"
#include "milling/CamBuilder_NcmAvoidancePointBuilder.hpp"
#include "milling/CamBuilder_NcmCommon.hpp"
#include "milling/CamBuilder_NcmPlanarBuilder.hpp"
#include "milling/CamBuilder_NcmScBuilder.hpp"
#include "yandor/brep.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using State = CB::JA_NCM_AVOIDANCE_POINT_BUILDER_point_states;
using mtest::Fixture;

// The tests pin the item numbers behind these two entries: the from point has 1205 for the point,
// 27 for the status, 1215 for the tool axis and 29 for its usage, the start point has 1203 and 47.
// Reordering the table would make the literal journal lines below fail.
constexpr CB::ncm::AvoidancePointItems kFrom = CB::ncm::kAvoidancePoints[0];
constexpr CB::ncm::AvoidancePointItems kStart = CB::ncm::kAvoidancePoints[1];

// Makes a new builder at each call, so a second call on the same object reads back what an earlier
// builder committed there.
CB::NcmAvoidancePointBuilder* AvoidanceMake(PARAM* o, CB::ncm::AvoidancePointItems items)
{
    return CB::NcmAvoidancePointBuilderFactory::Create(o, items.point, items.status, items.toolAxis,
                                                         items.toolAxisUsage);
}

TEST(NcmAvoidancePoint, TheStatusItemReadsAsAStateAndIsWrittenBack)
{
    // The item is the raw status stored before the builder exists, the point says whether a point
    // is stored as well, the state is what the builder then reads, and written is what an unedited
    // commit puts back.
    struct Case {
        int item;
        bool point;
        int state;
        int written;
    };
    // The stored number and the state are different scales: 3 reads as 1, 4 as 2 and 1 as 3, and
    // other values, such as 7 or -1, read as 0. On the way back, states 0 and 3 depend on the
    // point: with one they are written as 2 and 1, without one both become 0. So an item of 7
    // beside a point comes back as 2.
    const Case cases[] = {
        {0, false, 0, 0}, {0, true, 0, 2}, {2, true, 0, 2}, {2, false, 0, 0}, {7, true, 0, 2}, {-1, false, 0, 0},
        {3, false, 1, 3}, {4, false, 2, 4}, {1, true, 3, 1}, {1, false, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item) + (c.point ? " with a point" : ""));
        // The host is reset before the fixture of each row is made, so that no row depends on
        // objects of the row before.
        HOST_reset();
        Fixture f;
        OPR* o = f.operation("O", f.group("G"));
        // The items are set outside the journalled call, so these writes do not show up among the
        // lines of the commit.
        o->set_int(kStart.status, c.item);
        if (c.point)
            o->set_tag_value(kStart.point, HOST_create_point(1, 2, 3));
        CB::NcmAvoidancePointBuilder* b = AvoidanceMake(o, kStart);
        EXPECT_EQ(b->GetPointStatus(), c.state);
        Lines commit = Fixture::journal_of([&] { b->CommitTo(); });
        // Must stop the test here, because back() on an empty vector is undefined.
        ASSERT_FALSE(commit.empty());
        // The status is the last write of a start point, since it has no tool-axis items to follow
        // it. A line for the point may come earlier, and is left unchecked here.
        EXPECT_EQ(commit.back(), "set_int(O, 47, " + std::to_string(c.written) + ")");
    }
}

TEST(NcmAvoidancePoint, AStateOutsideTheFourIsWrittenAsNone)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    o->set_tag_value(kStart.point, HOST_create_point(1, 2, 3));
    CB::NcmAvoidancePointBuilder* b = AvoidanceMake(o, kStart);
    // The point is set on purpose: state 0 beside a point would be written as 2, whereas the
    // unknown state 9 gives 0 in spite of the point. Validation lets the state pass, so the
    // fallback happens in the commit.
    b->SetPointStatus(static_cast<State>(9));
    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }).back(), "set_int(O, 47, 0)");
}

// The usage item reads as specified when above 0: a usage out of range is written as it would read, and the
// builder then answers what a fresh one does.
TEST(NcmAvoidancePoint, AUsageOutOfRangeIsWrittenAndKeptAsItReads)
{
    struct Case {
        int usage;
        int written;
    };
    // The rows take both ends of int and the values around the boundary between 0 and 1. Whatever
    // lies above 0 becomes 1, the rest becomes 0.
    for (const Case& c : {Case{INT_MIN, 0}, Case{-1, 0}, Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{INT_MAX, 1}}) {
        Fixture f;
        OPR* o = f.operation("O", f.group("G"));
        CB::NcmAvoidancePointBuilder* b = AvoidanceMake(o, kFrom);
        b->SetToolAxisStatus(c.usage);
        // The usage is the last of the four items to be written, so the last line is the one to
        // compare.
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }).back(),
                  "set_int(O, " + std::to_string(kFrom.toolAxisUsage) + ", " + std::to_string(c.written) + ")")
            << c.usage;
        // The builder that made the commit must give up the raw number too: after a usage of 2 it
        // answers 1, the same as the new builder on the next line, which reads the item.
        EXPECT_EQ(b->GetToolAxisStatus(), c.written) << c.usage;
        EXPECT_EQ(AvoidanceMake(o, kFrom)->GetToolAxisStatus(), c.written) << c.usage;
    }
}

TEST(NcmAvoidancePoint, ASpecifiedPointNeedsAPoint)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    CB::NcmAvoidancePointBuilder* b = AvoidanceMake(o, kFrom);
    b->SetPointStatus(CB::JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_specify);
    // The state alone asks for a point, and none has been set or stored yet.
    EXPECT_EQ(b->validate_nothrow(), 3875190);
    b->SetPoint(HOST_create_point(0, 0, 5));
    EXPECT_EQ(b->validate_nothrow(), 0);
    // With this state a missing point is accepted, so the same empty point that failed above now
    // validates as 0.
    b->SetPointStatus(CB::JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_status2);
    b->SetPoint(NULL_TAG);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // The first code of the table is 3875191, one above the 3875190 that the point answers by
    // itself, so the two failures can be told apart.
    EXPECT_EQ(CB::ncm::kAvoidancePointFailures[0], 3875191);
}

TEST(NcmAvoidancePoint, WritesThePointStatusToolAxisAndUsageItHas)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    // A stored usage of 2 is out of range and has to read as specified, both through the enum
    // getter and as the plain number 1.
    o->set_int(kFrom.toolAxisUsage, 2);
    CB::NcmAvoidancePointBuilder* from = AvoidanceMake(o, kFrom);
    EXPECT_TRUE(from->GetAllowToolAxis());
    EXPECT_EQ(from->GetToolAxisUsage(), CB::JA_NCM_AVOIDANCE_POINT_BUILDER_tool_axis_usages_specify);
    EXPECT_EQ(from->GetToolAxisStatus(), 1);
    tag_t point = HOST_create_point(0, 0, 50);
    tag_t axis = HOST_create_direction({0, 0, 0}, {0, 0, 1});
    from->SetPoint(point);
    from->SetToolAxis(axis);
    EXPECT_EQ(from->GetPoint(), point);
    EXPECT_EQ(from->GetToolAxis(), axis);
    from->SetPointStatus(CB::JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_specify);
    // Switching the usage off does not drop the axis: the commit below still writes item 1215 and
    // then sets item 29 to 0.
    from->SetToolAxisStatus(0);
    // The whole list is compared, which fixes the order as well: point, status, tool axis, usage.
    // The specified state is written as 1 because a point is present.
    EXPECT_EQ(Fixture::journal_of([&] { from->CommitTo(); }),
              (Lines{"set_tag_value(O, 1205, " + std::to_string(point) + ")", "set_int(O, 27, 1)",
                     "set_tag_value(O, 1215, " + std::to_string(axis) + ")", "set_int(O, 29, 0)"}));

    // The start point has a tool-axis builder but no tool-axis items.
    CB::NcmAvoidancePointBuilder* start = AvoidanceMake(o, kStart);
    EXPECT_FALSE(start->GetAllowToolAxis());
    ASSERT_NE(start->GetToolAxisBuilder(), nullptr);
    // These two calls are accepted although the start point has nowhere to store an axis or a
    // usage, and they leave no line in the journal below.
    start->SetToolAxis(HOST_create_direction({0, 0, 0}, {1, 0, 0}));
    start->SetToolAxisUsage(CB::JA_NCM_AVOIDANCE_POINT_BUILDER_tool_axis_usages_specify);
    start->SetPoint(point);
    // The state was never set and reads as 0, which beside a point is written as 2.
    EXPECT_EQ(Fixture::journal_of([&] { start->CommitTo(); }),
              (Lines{"set_tag_value(O, 1203, " + std::to_string(point) + ")", "set_int(O, 47, 2)"}));
    // The name is handed over to the caller, who has to release it with SM_free.
    char* name = start->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.NcmAvoidancePointBuilder");
    SM_free(name);
}

// A point or tool axis of another kind is refused before the first write, by the point committed alone and by
// each owner that commits it after its own items; validation answers the host's number, which the owners pass on
// in place of their own code of a missing point.
TEST(NcmAvoidancePoint, AnObjectOfAnotherKindIsRefusedBeforeTheFirstWrite)
{
    // The builder that commits the point (itself or its owner) and the point.
    using Made = std::pair<CB::CamBaseBuilder*, CB::NcmAvoidancePointBuilder*>;
    // The lambdas capture nothing, which lets them convert to a plain function pointer. Each makes
    // its own operation in the fixture it is given.
    struct Case {
        const char* name;
        Made (*make)(Fixture&, NCGRP*);
    };
    const Case cases[] = {
        {"alone",
         [](Fixture& f, NCGRP* g) {
             // Without an owner the same builder stands on both sides of the pair, so the loop can
             // validate and commit through the first in all three cases.
             CB::NcmAvoidancePointBuilder* b = AvoidanceMake(f.operation("O", g), kFrom);
             return Made{b, b};
         }},
        {"planar moves",
         [](Fixture& f, NCGRP* g) {
             // Here the point belongs to the moves builder and is only borrowed from it. Edits go
             // to the point, while validation and commit go through the owner.
             CB::NcmPlanarBuilder* b = CB::NcmPlanarBuilderFactory::Create(f.make_operation<PMOP_cv>("O", g));
             return Made{b, b->GetTransferAvoidanceFromBuilder()};
         }},
        {"surface-contouring moves",
         [](Fixture& f, NCGRP* g) {
             CB::NcmScBuilder* b = CB::NcmScBuilderFactory::Create(f.make_operation<SCOPR>("O", g));
             return Made{b, b->GetTransferAvoidanceFromBuilder()};
         }},
    };
    for (const Case& c : cases) {
        for (bool axis : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (axis ? ", the tool axis" : ", the point"));
            HOST_reset();
            Fixture f;
            auto [owner, from] = c.make(f, f.group("G"));
            ASSERT_NE(from, nullptr);
            from->SetPoint(HOST_create_point(0, 0, 50));
            from->SetToolAxis(HOST_create_direction({0, 0, 0}, {0, 0, 1}));
            from->SetPointStatus(CB::JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_specify);
            // Proves that the setup is valid, so the failure that follows can come only from the
            // body put in below.
            EXPECT_EQ(owner->validate_nothrow(), 0);
            // A body in the place of the point or of the direction.
            if (axis)
                from->SetToolAxis(HOST_create_body());
            else
                from->SetPoint(HOST_create_body());
            EXPECT_EQ(owner->validate_nothrow(), 580106);
            int raised = 0;
            // The error is caught inside the journalled call, so a line written before the raise
            // would still be collected and would fail the comparison with an empty list.
            Lines lines = Fixture::journal_of([&] { raised = mtest::ErrorNumber([&] { owner->CommitTo(); }); });
            EXPECT_EQ(raised, 580106);
            EXPECT_EQ(lines, Lines{});
        }
    }
}

// What the point's or the tool axis's commit would raise past the owner's first writes is refused before them: a
// caller's axis builder over an item that holds no tag, and a copy of the parent's point compared with that point
// once it is deleted.
TEST(NcmAvoidancePoint, WhatAComponentCommitWouldRaiseIsRefusedBeforeTheFirstWrite)
{
    // The builder that commits the point (itself or its owner) and the point.
    using Made = std::pair<CB::CamBaseBuilder*, CB::NcmAvoidancePointBuilder*>;
    struct Owner {
        const char* name;
        Made (*make)(Fixture&, NCGRP*);
    };
    const Owner owners[] = {
        {"alone",
         [](Fixture& f, NCGRP* g) {
             CB::NcmAvoidancePointBuilder* b = AvoidanceMake(f.operation("O", g), kFrom);
             return Made{b, b};
         }},
        {"planar moves",
         [](Fixture& f, NCGRP* g) {
             CB::NcmPlanarBuilder* b = CB::NcmPlanarBuilderFactory::Create(f.make_operation<PMOP_cv>("O", g));
             return Made{b, b->GetTransferAvoidanceFromBuilder()};
         }},
        {"surface-contouring moves",
         [](Fixture& f, NCGRP* g) {
             CB::NcmScBuilder* b = CB::NcmScBuilderFactory::Create(f.make_operation<SCOPR>("O", g));
             return Made{b, b->GetTransferAvoidanceFromBuilder()};
         }},
    };
    for (const Owner& c : owners) {
        for (bool axis : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (axis ? ", an axis item of another type" : ", a deleted parent point"));
            HOST_reset();
            Fixture f;
            NCGRP* g = f.group("G");
            const tag_t parentPoint = HOST_create_point(0, 0, 50);
            // The parent's item is set before the operation's builder is made, because the builder
            // takes its copy of the point from there.
            g->set_tag_value(kFrom.point, parentPoint);
            auto [owner, from] = c.make(f, g);
            ASSERT_NE(from, nullptr);
            // If the builder held the parent's own tag, deleting the parent's point would remove
            // the builder's point too, and the comparison of a copy with a deleted point would not
            // be tested.
            ASSERT_NE(from->GetPoint(), parentPoint); // a copy of the parent's
            from->SetPointStatus(CB::JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_specify);
            EXPECT_EQ(owner->validate_nothrow(), 0);
            int expected = 0;
            // The status item holds an int, so an axis builder over it cannot read a tag. The
            // deletion in the other branch comes after the first validation, which still needs the
            // parent's point.
            if (axis) {
                // An int item in the place of the tool axis's.
                from->SetToolAxisBuilder(
                    CB::SmartVectorCompBuilderFactory::Create(from->GetParamObject(), kFrom.status));
                expected = 1630002;
            } else {
                OM_delete_object(TAG_ask_pointer_of_tag(parentPoint));
                expected = 580106;
            }
            EXPECT_EQ(owner->validate_nothrow(), expected);
            int raised = 0;
            Lines lines = Fixture::journal_of([&] { raised = mtest::ErrorNumber([&] { owner->CommitTo(); }); });
            EXPECT_EQ(raised, expected);
            EXPECT_EQ(lines, Lines{});
        }
    }
}

TEST(NcmAvoidancePoint, WithoutAnObjectReadsAndWritesNothing)
{
    Fixture f;
    CB::NcmAvoidancePointBuilder* b =
        CB::NcmAvoidancePointBuilderFactory::Create(nullptr, kFrom.point, kFrom.status, kFrom.toolAxis,
                                                    kFrom.toolAxisUsage);
    // A null object is accepted here, unlike in the builder of one tag item, whose factory raises.
    // The getters answer empty values, and a point set by the caller is not written anywhere.
    EXPECT_EQ(b->GetPointStatus(), 0);
    EXPECT_EQ(b->GetPoint(), NULL_TAG);
    b->SetPoint(HOST_create_point(1, 1, 1));
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{});
}

TEST(NcmAvoidancePoint, AToolAxisBuilderItReplacesGoesWithIt)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    CB::NcmAvoidancePointBuilder* b = AvoidanceMake(o, kFrom);
    CB::SmartVectorCompBuilder* first = b->GetToolAxisBuilder();
    // The tag is kept because it can still be looked up once the builder is destroyed, when the
    // pointer must no longer be used.
    tag_t firstTag = first->ask_tag(); // GetObjectTag is the direction's
    CB::SmartVectorCompBuilder* second = CB::SmartVectorCompBuilderFactory::Create(o, kFrom.toolAxis);
    b->SetToolAxisBuilder(second);
    EXPECT_EQ(b->GetToolAxisBuilder(), second);
    EXPECT_NE(TAG_ask_pointer_of_tag(firstTag), nullptr); // a caller may hold it still
    // Destroying the owner takes both axis builders, the replaced one and the current one. That is
    // why the count of live ones ends at 0.
    b->cascade_destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(firstTag), nullptr);
    EXPECT_EQ(HOST_live_objects(CB::SmartVectorCompBuilderClassId).size(), 0u);
}

TEST(AvoidCiBuilder, EditsOneTagItem)
{
    Fixture f;
    auto e = mtest::Raised([] { CB::AvoidCiBuilderFactory::Create(nullptr, 1205); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "AvoidCiBuilder class received no PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_AvoidCiBuilder");
    // The raise must not leave a half-made builder behind in the host.
    EXPECT_EQ(HOST_live_objects(CB::AvoidCiBuilderClassId).size(), 0u);

    OPR* o = f.operation("O", f.group("G"));
    tag_t point = HOST_create_point(1, 2, 3);
    o->set_tag_value(1206, point);
    CB::AvoidCiBuilder* b = CB::AvoidCiBuilderFactory::Create(o, 1206);
    EXPECT_EQ(b->GetParamIndex(), 1206);
    EXPECT_EQ(b->GetPointTag(), point);
    EXPECT_EQ(b->validate_nothrow(), 0);
    tag_t other = HOST_create_point(4, 5, 6);
    b->SetPointTag(other);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }),
              Lines{"set_tag_value(O, 1206, " + std::to_string(other) + ")"});
    // Sets the item back behind the builder's back. The builder still holds the other point until
    // UpdateData reads the item again.
    o->set_tag_value(1206, point);
    b->UpdateData();
    EXPECT_EQ(b->GetPointTag(), point);
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.AvoidCiBuilder");
    SM_free(name);

    // A point deleted since it was written reads as none.
    VORN::OM::Object* gone = TAG_ask_pointer_of_tag(other);
    // The item gets the tag while the point still exists, and the point is destroyed afterwards,
    // which leaves a tag in the item that leads nowhere.
    o->set_tag_value(1206, other);
    gone->AsTaggedObject()->cascade_destroy();
    b->UpdateData();
    EXPECT_EQ(b->GetPointTag(), NULL_TAG);

    // The builder outlives its object from here on. Validation reports the same number as a null
    // object at creation, and commit and update raise it.
    o->destroy();
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3775002);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->UpdateData(); }), 3775002);
    // With validation skipped the commit no longer raises, but it still finds no object and writes
    // nothing.
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{});
}

} // namespace
