// Orientation groups: the MCS and RCS, the tool-axis mode of item 280, the milling clearance and avoidance points,
// and the turning orientation with its work plane type and WCS.
#include "corvane/items.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "geometry/CamBuilder_LowerLimitPlane.hpp"
#include "geometry/CamBuilder_SmartPlaneCompBuilder.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "groups_tools/CamBuilder_MillOrientGeomBuilder.hpp"
#include "groups_tools/CamBuilder_OrientGeomBuilder.hpp"
#include "groups_tools/CamBuilder_TurnOrientGeomBuilder.hpp"
#include "groups_tools/CamBuilder_TurnOrientWcs.hpp"
#include "groups_tools/CamBuilder_WedmOrientGeomBuilder.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "milling/CamBuilder_NcmAvoidancePointBuilder.hpp"
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"
#include "quorra/mcs.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "vetrix/kim.hpp"
#include "wendal/eq.hpp"
#include "wendal/wcs.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;

using mtest::JournalName;
using mtest::Only;

std::string Attribute(const VORN::OM::Object* o, const std::string& name)
{
    // Returns the first attribute of that name. An unknown name gives "?", which differs from the
    // item numbers compared here, so a misspelt name fails the test.
    for (const HOST_Attribute& a : HOST_attributes(o))
        if (a.name == name)
            return a.value;
    return "?";
}

std::string OrientGroupsAttributes(const VORN::OM::Object* o)
{
    // One name=value line per attribute in the order the host lists them, so two texts taken at
    // different times can be compared as a whole.
    std::string text;
    for (const HOST_Attribute& a : HOST_attributes(o))
        text += a.name + "=" + a.value + "\n";
    return text;
}

std::string OrientGroupsTag(tag_t tag) { return std::to_string(tag); }

class OrientTest : public ::testing::Test {
protected:
    mtest::Fixture f;
    // The group itself is called MCS. In journal lines such as "set_int(MCS, 280, 0)" the name
    // means this group, not the coordinate system below.
    NCGRP* orient = f.geometry("MCS");
    // Only created here; the group does not hold it until a test writes it to item 59 or a builder
    // commits it.
    tag_t mcs = HOST_create_csys({1, 2, 3});
};

TEST_F(OrientTest, NullParamRaisesEachClassesTextAndLeavesNothing)
{
    const struct {
        const char* text;
        std::function<void()> create;
    } cases[] = {
        {"OrientGeomBuilder class received no PARAM object.", [] { CB::OrientGeomBuilderFactory::Create(nullptr); }},
        {"MillOrientGeomBuilder class received no PARAM object.",
         [] { CB::MillOrientGeomBuilderFactory::Create(nullptr); }},
        {"WedmOrientGeomBuilder class received no PARAM object.",
         [] { CB::WedmOrientGeomBuilderFactory::Create(nullptr); }},
        {"TurnOrientGeomBuilder class received no PARAM object.",
         [] { CB::TurnOrientGeomBuilderFactory::Create(nullptr); }},
        {"TurnOrientWcs class received no PARAM object.", [] { CB::TurnOrientWcsFactory::Create(nullptr); }},
    };
    // The same count has to hold after each failing creation, so the cases cannot hide one
    // another's leftovers.
    const int live = HOST_live_object_count();
    for (const auto& c : cases) {
        VORN::ERROR::Exception e = mtest::Raised(c.create);
        EXPECT_EQ(e.Number(), 3775002) << c.text;
        EXPECT_EQ(e.Message(), c.text);
        EXPECT_EQ(HOST_live_object_count(), live) << c.text;
    }
}

TEST_F(OrientTest, CreationReadsTheOrientationItems)
{
    const tag_t rcs = HOST_create_csys({0, 0, 0});
    const tag_t vector = HOST_create_direction({0, 0, 0}, {0, 0, 1});
    // The integer items get different values (2, 3 and 7), so a getter that reads a neighbouring
    // item returns a visibly wrong number.
    orient->set_tag(59, mcs);
    orient->set_tag(60, rcs);
    orient->set_int(66, 2);
    orient->set_int(67, 3);
    orient->set_int(62, 7);
    orient->set_tag(1202, vector);
    CB::OrientGeomBuilder* b = CB::OrientGeomBuilderFactory::Create(orient);
    EXPECT_EQ(JournalName(b), "CAM.OrientGeomBuilder");
    EXPECT_EQ(b->GetMcs(), mcs);
    // Item 41 has not been set at this point, so the link reads as false and the RCS comes from
    // item 60.
    EXPECT_FALSE(b->GetLinkRcsToMcs());
    EXPECT_EQ(b->GetRcs(), rcs);
    EXPECT_EQ(b->GetCsysPurposeMode(), 2);
    EXPECT_EQ(b->GetSpecialOutputMode(), 3);
    ASSERT_NE(b->GetFixtureOffsetBuilder(), nullptr);
    EXPECT_EQ(b->GetFixtureOffsetBuilder()->GetValue(), 7);
    EXPECT_EQ(b->GetToolAxisVector(), vector);
    // The vector's own builder and the direct getter must agree on the direction held by item
    // 1202.
    EXPECT_EQ(b->GetToolAxisVectorBuilder()->GetObjectTag(), vector);
    ASSERT_NE(b->GetLayoutCiBuilder(), nullptr);
    EXPECT_EQ(b->validate_nothrow(), 0);

    // Linked, the RCS reads as the MCS.
    orient->set_logical(41, true);
    b = CB::WedmOrientGeomBuilderFactory::Create(orient);
    EXPECT_EQ(JournalName(b), "CAM.WedmOrientGeomBuilder");
    EXPECT_TRUE(b->GetLinkRcsToMcs());
    // Item 60 still holds the separate RCS; the link alone makes the getter answer with the MCS.
    EXPECT_EQ(b->GetRcs(), mcs);
}

TEST_F(OrientTest, ToolAxisModeMapsItem280BothWays)
{
    // Item 29 is mode 2 and item 1 is mode 1, while items 0 and 5 read as mode 0. On commit the
    // mode is mapped back and written when the result differs from the item: 5 reads as 0, so 0 is
    // written although no setter ran, while 29 reads as 2, maps back to 29 and writes nothing. An
    // unknown mode such as 7 is written as 0.
    const struct {
        int item;
        int mode;
        int setMode;   // -1: left as read
        const char* write; // the line the commit writes to 280; null: none
    } cases[] = {
        {29, 2, -1, nullptr}, {5, 0, -1, "set_int(MCS, 280, 0)"}, {1, 1, -1, nullptr}, {0, 0, -1, nullptr},
        {0, 0, 1, "set_int(MCS, 280, 1)"}, {0, 0, 2, "set_int(MCS, 280, 29)"}, {29, 2, 7, "set_int(MCS, 280, 0)"},
    };
    for (const auto& c : cases) {
        // Set afresh in each round, so the value committed by the case before has no influence.
        orient->set_int(280, c.item);
        CB::OrientGeomBuilder* b = CB::OrientGeomBuilderFactory::Create(orient);
        EXPECT_EQ(b->GetToolAxisMode(), c.mode) << c.item;
        if (c.setMode >= 0)
            b->SetToolAxisMode(c.setMode);
        const Lines lines = Only(mtest::Fixture::journal_of([&] { b->commit(); }), {"set_int(MCS, 280"});
        EXPECT_EQ(lines, c.write ? Lines{c.write} : Lines{}) << c.item << " " << c.setMode;
        b->destroy();
    }
}

TEST_F(OrientTest, CommitUpdatesTheMcsObjectsFirstAndWritesTheItemsAlways)
{
    orient->set_tag(59, mcs);
    orient->set_int(67, 4);
    CB::OrientGeomBuilder* b = CB::OrientGeomBuilderFactory::Create(orient);
    // The name is set to show that the group's commit leaves it alone: the filter below lets
    // set_string lines through, yet none is expected.
    b->GetLayoutCiBuilder()->SetLayoutName("LAYOUT");

    Lines lines = mtest::Fixture::journal_of([&] { EXPECT_EQ(b->commit(), orient->ask_object_tag()); });
    // Items are written even when they hold nothing new: 60 and 66 were not set and still get 0.
    // The list also fixes their order, from 59 to 67.
    EXPECT_EQ(Only(lines, {"MCS_update_objects", "set_tag_value(MCS, 59", "set_logical(MCS, 41", "set_tag_value(MCS, 60",
                           "set_int(MCS, 66", "set_int(MCS, 67", "set_string"}),
              (Lines{"MCS_update_objects(MCS, " + OrientGroupsTag(mcs) + ")", "set_tag_value(MCS, 59, " + OrientGroupsTag(mcs) + ")",
                     "set_logical(MCS, 41, false)", "set_tag_value(MCS, 60, 0)", "set_int(MCS, 66, 0)",
                     "set_int(MCS, 67, 4)"}));
    // Checks the unfiltered journal, because the filtered list alone would not notice some other
    // line ahead of the MCS update.
    EXPECT_EQ(lines.front().rfind("MCS_update_objects", 0), 0u);

    // Linked: the MCS goes into 60 whatever the RCS holds.
    const tag_t other = HOST_create_csys({0, 0, 0});
    // The RCS gets a different system on purpose; were it written to 60 in spite of the link, the
    // tag in the line below would give it away.
    b->SetRcs(other);
    b->SetLinkRcsToMcs(true);
    // The MCS goes to the other system and back, so the commit must use the value held last rather
    // than one remembered from an earlier setter.
    b->SetMcs(other);
    b->SetMcs(mcs);
    lines = mtest::Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(Only(lines, {"set_tag_value(MCS, 60"}), (Lines{"set_tag_value(MCS, 60, " + OrientGroupsTag(mcs) + ")"}));
    EXPECT_EQ(orient->ask_tag(60), mcs);
    EXPECT_FALSE(orient->has_value(3105));

    // The commit validates whatever the skip flag says; a group whose PARAM went fails before it writes.
    b->SetSkipValidationOnCommit(true);
    // Clears just the builder's reference; the group itself stays alive. That separates a builder
    // without a PARAM from a destroyed group.
    VORN::OM::SetReferencedObject(b, *HOST_attribute_row(CB::ParamBuilderClassId, "m_paramObject")->attributeId,
                                  static_cast<VORN::OM::Object*>(nullptr));
    lines = mtest::Fixture::journal_of([&] { EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3775002); });
    EXPECT_TRUE(lines.empty());
}

TEST_F(OrientTest, SpecialOutputWithoutAValueOfItsOwnIsNotReadButWritten)
{
    // The parent's 5 would be inherited by the child. The builder reads 0 instead, since the child
    // has no value of its own, and the commit then stores that 0 in the child.
    orient->set_int(67, 5);
    NCGRP* child = f.geometry("CHILD", orient);
    CB::OrientGeomBuilder* b = CB::OrientGeomBuilderFactory::Create(child);
    EXPECT_EQ(b->GetSpecialOutputMode(), 0);
    const Lines lines = mtest::Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(Only(lines, {"set_int(CHILD, 67"}), (Lines{"set_int(CHILD, 67, 0)"}));
}

// The tool axis is written after the group's items: an inherited axis whose parent direction went since (its copy
// is compared with it) is refused by validation and by the commit before its first write, in every orientation.
TEST_F(OrientTest, AToolAxisCopyOfADirectionDeletedSinceIsRefusedBeforeAnyWrite)
{
    // The creators return different builder classes; std::function converts each result to the
    // common base pointer, so one loop body serves all three.
    const std::pair<const char*, std::function<CB::OrientGeomBuilder*(NCGRP*)>> kinds[] = {
        {"orient", [](NCGRP* p) { return CB::OrientGeomBuilderFactory::Create(p); }},
        {"mill", [](NCGRP* p) { return CB::MillOrientGeomBuilderFactory::Create(p); }},
        {"wedm", [](NCGRP* p) { return CB::WedmOrientGeomBuilderFactory::Create(p); }},
    };
    NCGRP* child = f.geometry("CHILD", orient);
    for (const auto& [name, create] : kinds) {
        SCOPED_TRACE(name);
        // Each round needs a new direction because the one before was deleted, and it must be in
        // the parent's item before the child's builder is created.
        const tag_t axis = HOST_create_direction({0, 0, 0}, {0, 0, 1});
        orient->set_tag(1202, axis);
        CB::OrientGeomBuilder* b = create(child);
        // The test depends on the child's builder holding a copy. If it held the parent's
        // direction itself, deleting that direction would test something else.
        ASSERT_NE(b->GetToolAxisVector(), axis);
        EXPECT_EQ(b->validate_nothrow(), 0);
        // The parent's item 1202 keeps the tag of the deleted direction, so the comparison with
        // the child's copy no longer has an object to work on.
        OM_delete_object(TAG_ask_pointer_of_tag(axis));
        EXPECT_EQ(b->validate_nothrow(), 580106);
        // Both passes must fail with the same number and an empty journal: the skip flag does not
        // turn this check off, and the first failure leaves nothing written.
        for (bool skip : {false, true}) {
            b->SetSkipValidationOnCommit(skip);
            int raised = 0;
            const Lines lines =
                mtest::Fixture::journal_of([&] { raised = mtest::ErrorNumber([&] { b->commit(); }); });
            EXPECT_EQ(raised, 580106) << skip;
            EXPECT_EQ(lines, Lines{}) << skip;
        }
        b->destroy();
    }
}

// A coordinate system naming no object that its item does not hold, or a tool axis set to an item that holds no
// tag, is refused before the first write, whatever the skip flag.
TEST_F(OrientTest, ACoordinateSystemNamingNoObjectIsRefusedBeforeAnyWrite)
{
    const struct {
        const char* what;
        int code;
        // Each function damages one thing in a valid builder. The RCS case drops the link first,
        // because a linked RCS reads as the MCS and the bad tag would go unnoticed.
        std::function<void(CB::OrientGeomBuilder*)> spoil;
    } cases[] = {
        {"mcs", 580105, [](CB::OrientGeomBuilder* b) { b->SetMcs(99999); }},
        {"rcs", 580105, [](CB::OrientGeomBuilder* b) { b->SetLinkRcsToMcs(false), b->SetRcs(99999); }},
        // 62, the fixture offset, holds an integer.
        {"tool axis item", 1630002, [](CB::OrientGeomBuilder* b) { b->GetToolAxisVectorBuilder()->SetObjectIndex(62); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CB::OrientGeomBuilder* b = CB::OrientGeomBuilderFactory::Create(orient);
        // The builder is valid before the damage, so the code reported afterwards can be put down
        // to that one change.
        EXPECT_EQ(b->validate_nothrow(), 0);
        c.spoil(b);
        EXPECT_EQ(b->validate_nothrow(), c.code);
        for (bool skip : {false, true}) {
            b->SetSkipValidationOnCommit(skip);
            int raised = 0;
            const Lines lines = mtest::Fixture::journal_of([&] { raised = mtest::ErrorNumber([&] { b->commit(); }); });
            EXPECT_EQ(raised, c.code) << skip;
            // Nothing reaches the group in a refused commit, which also lets the next case start
            // from the same group.
            EXPECT_EQ(lines, Lines{}) << skip;
        }
        b->destroy();
    }
}

class MillOrientTest : public OrientTest {
protected:
    // A child of orient, for tests that need to tell a value of the group's own from an inherited
    // one.
    NCGRP* child = f.geometry("CHILD", orient);
};

TEST_F(MillOrientTest, CreationMakesTheClearanceAndTheFourPoints)
{
    CB::MillOrientGeomBuilder* b = CB::MillOrientGeomBuilderFactory::Create(orient);
    EXPECT_EQ(JournalName(b), "CAM.MillOrientGeomBuilder");
    ASSERT_NE(b->GetTransferClearanceBuilder(), nullptr);
    EXPECT_FALSE(b->GetTransferClearanceBuilder()->IsPlanar());
    // The item numbers each point must carry, as text because attributes are compared as text.
    // From and Gohome name four items each, Start has 0 for both tool axis entries, and Return has
    // 0 for the axis but 33 for its usage.
    const struct {
        CB::NcmAvoidancePointBuilder* point;
        const char* items[4];
    } points[] = {
        {b->GetTransferAvoidanceFromBuilder(), {"1205", "27", "1215", "29"}},
        {b->GetTransferAvoidanceStartBuilder(), {"1203", "47", "0", "0"}},
        {b->GetTransferAvoidanceReturnBuilder(), {"1204", "32", "0", "33"}},
        {b->GetTransferAvoidanceGohomeBuilder(), {"1206", "34", "1216", "36"}},
    };
    for (const auto& p : points) {
        ASSERT_NE(p.point, nullptr);
        EXPECT_EQ(Attribute(p.point, "m_pointIndex"), p.items[0]);
        EXPECT_EQ(Attribute(p.point, "m_pointStatusIndex"), p.items[1]);
        EXPECT_EQ(Attribute(p.point, "m_toolAxisIndex"), p.items[2]);
        EXPECT_EQ(Attribute(p.point, "m_toolAxisUsageIndex"), p.items[3]);
    }
    ASSERT_NE(b->GetPlaneBuilder(), nullptr);
    const tag_t plane = HOST_create_plane({0, 0, -5}, {0, 0, 1});
    b->SetLowerLimitPlane(plane);
    EXPECT_EQ(b->GetLowerLimitPlane(), plane);
    EXPECT_EQ(b->validate_nothrow(), 0);
}

// The lower-limit plane is written last. Its copy of the parent's plane, moved and pointed at an item that holds no
// tag, is refused by validation and before the first write, whatever the skip flag; with its own item it commits.
TEST_F(MillOrientTest, ALowerLimitPlaneItemOfAnotherTypeIsRefusedBeforeAnyWrite)
{
    // The plane sits in the parent's item, so the child's builder starts from an inherited plane
    // and has to make its own copy.
    orient->set_tag_value(1201, HOST_create_plane({0, 0, -5}, {0, 0, 1}));
    for (const int index : {62, 1201}) { // 62, the fixture offset, holds an integer
        SCOPED_TRACE(index);
        CB::MillOrientGeomBuilder* b = CB::MillOrientGeomBuilderFactory::Create(child);
        CB::SmartPlaneCompBuilder* smart = nullptr;
        // The plane builder is searched for among all live ones and recognised by item 1201. That
        // works because each round destroys its builder at the end; one left over could be picked
        // instead.
        for (VORN::OM::Object* o : HOST_live_objects(CB::SmartPlaneCompBuilderClassId))
            if (auto* s = static_cast<CB::SmartPlaneCompBuilder*>(o); s->GetObjectIndex() == 1201)
                smart = s;
        ASSERT_NE(smart, nullptr);
        smart->SetObjectIndex(index);
        // At z = -7 instead of the parent's -5, so the plane differs from the inherited one and
        // must be written.
        const tag_t plane = HOST_create_plane({0, 0, -7}, {0, 0, 1});
        b->SetLowerLimitPlane(plane);
        // Item 62 holds an integer and so cannot take a plane's tag; with index 1201 the same
        // steps must succeed.
        const int code = index == 62 ? PARAM_ERROR_WRONG_TYPE : 0;
        EXPECT_EQ(b->validate_nothrow(), code);
        for (bool skip : {false, true}) {
            b->SetSkipValidationOnCommit(skip);
            int raised = 0;
            const Lines lines = mtest::Fixture::journal_of([&] { raised = mtest::ErrorNumber([&] { b->commit(); }); });
            EXPECT_EQ(raised, code) << skip;
            // Ties the journal to the result: empty when an error is expected, and not empty in
            // the good round, for both settings of the flag.
            EXPECT_EQ(lines.empty(), code != 0) << skip;
        }
        if (!code) {
            EXPECT_EQ(child->ask_tag_value(1201), plane);
        }
        b->destroy();
    }
}

TEST_F(MillOrientTest, ClearanceTypeDecidesThePlaneItems)
{
    const tag_t plane = HOST_create_plane({0, 0, 50}, {0, 0, 1});
    const struct {
        CB::JA_NCM_CLEARANCE_BUILDER_clearance_types type;
        // A function rather than a ready list, so that each case builds its expected lines when it
        // is checked; the first one needs the plane's tag.
        std::function<Lines()> expected;
    } cases[] = {
        {CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_plane,
         [&] { return Lines{"set_int(CHILD, 220, 1)", "set_tag_value(CHILD, 1200, " + OrientGroupsTag(plane) + ")"}; }},
        {CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_automatic_plane,
         [] { return Lines{"set_int(CHILD, 220, 0)", "remove_local_value(CHILD, 1200)"}; }},
        {CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_inherited,
         [] { return Lines{"remove_local_value(CHILD, 220)", "remove_local_value(CHILD, 1200)"}; }},
    };
    for (const auto& c : cases) {
        CB::MillOrientGeomBuilder* b = CB::MillOrientGeomBuilderFactory::Create(child);
        CB::NcmClearanceBuilder* clearance = b->GetTransferClearanceBuilder();
        clearance->SetClearanceType(c.type);
        // The plane is set for every type, but only the plane type may write it. The other two
        // must remove the group's own item 1200, or a stale plane would remain there.
        clearance->SetPlane(plane);
        b->SetLowerLimitMode(2);
        const Lines lines = mtest::Fixture::journal_of([&] { b->commit(); });
        // Item 220 is expected before 1200 each time: 1 with the plane's tag, 0 with the plane
        // removed, or both removed when the clearance is inherited.
        EXPECT_EQ(Only(lines, {"set_int(CHILD, 220", "set_tag_value(CHILD, 1200", "remove_local_value(CHILD, 220)",
                               "remove_local_value(CHILD, 1200)"}),
                  c.expected())
            << c.type;
        // Then the lower limit, its plane and the core's update of the group.
        const Lines tail = Only(lines, {"set_int(CHILD, 220", "remove_local_value(CHILD, 1200)", "set_int(CHILD, 226",
                                        "set_tag_value(CHILD, 1201", "UPDATE_"});
        // Guards the tail.end() - 4 below, which would step before the start of a shorter list.
        ASSERT_GE(tail.size(), 4u);
        // The lower limit mode and its plane follow the clearance, and the update comes last so
        // that it sees the finished group. Item 1201 gets 0 because no lower-limit plane was set.
        EXPECT_EQ(Lines(tail.end() - 4, tail.end()),
                  (Lines{"set_int(CHILD, 226, 2)", "set_tag_value(CHILD, 1201, 0)",
                         "UPDATE_log_object_to_update(" + OrientGroupsTag(child->ask_object_tag()) + ")", "UPDATE_do_update()"}))
            << c.type;
        b->destroy();
    }
    // Holds because the inherited type is the last case in the table; another case at the end
    // would leave a value of the group's own in item 220.
    EXPECT_TRUE(child->is_inherited(220));
    EXPECT_TRUE(child->is_inherited(1200));
}

TEST_F(MillOrientTest, FirstInvalidPointIsReportedAndSkipDoesNotHelp)
{
    CB::MillOrientGeomBuilder* b = CB::MillOrientGeomBuilderFactory::Create(orient);
    // The order matters: it is the order in which validation reports the points, and the loop
    // below finds a point by its error code.
    CB::NcmAvoidancePointBuilder* points[] = {b->GetTransferAvoidanceFromBuilder(), b->GetTransferAvoidanceStartBuilder(),
                                              b->GetTransferAvoidanceReturnBuilder(),
                                              b->GetTransferAvoidanceGohomeBuilder()};
    // A point whose status asks for a specified point but which has none is invalid, so all four
    // are wrong at the start.
    for (CB::NcmAvoidancePointBuilder* p : points)
        p->SetPointStatus(CB::JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_specify);
    b->SetSkipValidationOnCommit(true);
    // Each round expects the first code still due and then supplies that point, which uncovers the
    // next one. Code 3875193, for example, belongs to points[2], the Return point, and once it has
    // its point validation moves on to 3875194.
    for (int code : {3875191, 3875192, 3875193, 3875194}) {
        EXPECT_EQ(b->validate_nothrow(), code);
        const Lines lines =
            mtest::Fixture::journal_of([&] { EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), code); });
        EXPECT_TRUE(lines.empty());
        points[code - 3875191]->SetPoint(HOST_create_point(0, 0, code - 3875191.0));
    }
    // Then the clearance's own code: a plane without a plane.
    b->GetTransferClearanceBuilder()->SetClearanceType(CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_plane);
    // The clearance is reported after the points: with all four supplied, its own code is the
    // first to appear.
    EXPECT_EQ(b->validate_nothrow(), 3875202);
    b->GetTransferClearanceBuilder()->SetPlane(HOST_create_plane({0, 0, 50}, {0, 0, 1}));
    EXPECT_EQ(b->validate_nothrow(), 0);
}

class TurnOrientTest : public OrientTest {
protected:
    // Created as a TURN_orient, not as a plain NCGRP, since the remounting at commit depends on
    // the group's class.
    TURN_orient* turn = f.make<TURN_orient>("TURN", orient);
};

TEST_F(TurnOrientTest, WorkPlaneTypeTwoReadsAsTheTypeTheAxesGive)
{
    // The cases take the tilt as a multiple of the library's own tolerance, so they stay on either
    // side of the limit whatever its value.
    const double tolerance = EQ_ask_length_tolerance();
    const struct {
        // X is fixed at (1, 0, 0), and Z is the cross product of X and this axis. A Y of (0, 0, 1)
        // gives Z = (0, -1, 0), and (0, 1, t) gives (0, -t, 1), a tilt of about t.
        std::array<double, 3> yAxis;
        int type;
    } cases[] = {
        {{0, 1, 0}, 0},                        // Z along the WCS's Z
        {{0, -1, 0}, 0},                       // Z against it: still parallel
        {{0, 0, 1}, 1},                        // Z along the WCS's -Y
        {{0, 1, tolerance * 0.5}, 0},          // tilted by less than the tolerance
        {{0, 1, tolerance * 2}, 1},            // tilted by more
    };
    for (const auto& c : cases) {
        const tag_t csys = HOST_create_csys({0, 0, 0}, {1, 0, 0}, c.yAxis);
        turn->set_tag(59, csys);
        // With 2 in item 64 the builder does not return 2 but works the type out from the axes: 0
        // when the Z axes are parallel, otherwise 1.
        turn->set_int(64, 2);
        CB::TurnOrientGeomBuilder* b = CB::TurnOrientGeomBuilderFactory::Create(turn);
        EXPECT_EQ(b->GetLatheWorkPlaneType(), c.type) << c.yAxis[1] << " " << c.yAxis[2];
        b->destroy();
    }
    // The WCS counts, not the absolute system.
    const double matrix[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};
    const double origin[3] = {0, 0, 0};
    HOST_set_wcs(origin, matrix);
    // These axes gave type 1 in the table, before the WCS was turned; now both Z axes agree and
    // the result is 0.
    turn->set_tag(59, HOST_create_csys({0, 0, 0}, {1, 0, 0}, {0, 0, 1}));
    EXPECT_EQ(CB::TurnOrientGeomBuilderFactory::Create(turn)->GetLatheWorkPlaneType(), 0);

    // Another type reads as it is; an item that does not apply is not read.
    turn->set_int(64, 1);
    EXPECT_EQ(CB::TurnOrientGeomBuilderFactory::Create(turn)->GetLatheWorkPlaneType(), 1);
    // Item 64 still holds 1, so the 0 expected next shows that its value is passed over once the
    // item no longer applies.
    f.not_applicable(turn, {64});
    EXPECT_EQ(CB::TurnOrientGeomBuilderFactory::Create(turn)->GetLatheWorkPlaneType(), 0);
}

TEST_F(TurnOrientTest, CommitWritesTheTypeThroughMinusOneOnlyWhenItChangedAndRemountsAlways)
{
    // Z lies along -Y of the WCS, so the stored type 2 is read as 1. The builder then differs from
    // its item without any setter being called.
    turn->set_tag(59, HOST_create_csys({0, 0, 0}, {1, 0, 0}, {0, 0, 1}));
    turn->set_int(64, 2);
    // Gives item 63 a value, so that its removal can be seen both in the journal and on the group.
    turn->set_tag(63, HOST_create_plane({0, 0, 0}, {0, 0, 1}));
    HOST_set_kim_model(f.part(), true);
    CB::TurnOrientGeomBuilder* b = CB::TurnOrientGeomBuilderFactory::Create(turn);
    EXPECT_EQ(JournalName(b), "CAM.TurnOrientGeomBuilder");
    ASSERT_EQ(b->GetLatheWorkPlaneType(), 1);
    // One filter for both commits; the initializer_list keeps its strings alive as long as this
    // variable lives.
    const std::initializer_list<std::string_view> watched = {"set_int(TURN, 64", "remove_local_value(TURN, 63)",
                                                        "set_real(TURN, 80", "SIM_KIM_"};
    Lines lines = mtest::Fixture::journal_of([&] { b->commit(); });
    // Item 64 still holds 2 while the builder has 1, so -1 goes in before 1, and the plane in 63
    // is dropped. The remount comes last, after every item it might depend on.
    EXPECT_EQ(Only(lines, watched),
              (Lines{"set_real(TURN, 80, 0)", "set_int(TURN, 64, -1)", "set_int(TURN, 64, 1)",
                     "remove_local_value(TURN, 63)", "SIM_KIM_remount_parametric_turning_tools(TURN, model)"}));
    EXPECT_FALSE(turn->has_value(63));

    lines = mtest::Fixture::journal_of([&] { b->commit(); });
    // Item 64 now holds 1, the builder's own type, so both the detour through -1 and the removal
    // of 63 disappear. The offset and the remount remain, because they do not depend on a change.
    EXPECT_EQ(Only(lines, watched),
              (Lines{"set_real(TURN, 80, 0)", "SIM_KIM_remount_parametric_turning_tools(TURN, model)"}));

    // A group of another class is not remounted.
    NCGRP* plain = f.geometry("PLAIN");
    // The same builder class accepts a plain group and commits it; the remount alone is left out.
    lines = mtest::Fixture::journal_of([&] { CB::TurnOrientGeomBuilderFactory::Create(plain)->commit(); });
    EXPECT_TRUE(Only(lines, {"SIM_KIM_"}).empty());
}

TEST_F(TurnOrientTest, WcsMappingOfZeroGoesThrough4711EveryCommit)
{
    turn->set_length(80, 12.5);
    // One mapping is zero and the other is not, so a single commit shows both ways of writing.
    turn->set_int(81, 0);
    turn->set_int(82, 3);
    CB::TurnOrientWcs* wcs = CB::TurnOrientWcsFactory::Create(turn);
    EXPECT_EQ(JournalName(wcs), "CAM.TurnOrientWcs");
    EXPECT_DOUBLE_EQ(wcs->GetWcsOffset(), 12.5);
    EXPECT_EQ(wcs->GetXcMapping(), 0);
    EXPECT_EQ(wcs->GetYcMapping(), 3);
    EXPECT_EQ(wcs->validate_nothrow(), 0);
    // The second round starts with 0 already in item 81, and the detour through 4711 must still
    // appear: it depends on the value being zero, not on a change.
    for (int round = 0; round < 2; ++round) {
        const Lines lines = mtest::Fixture::journal_of([&] { wcs->CommitTo(); });
        EXPECT_EQ(lines, (Lines{"set_real(TURN, 80, 12.5)", "set_int(TURN, 81, 4711)", "set_int(TURN, 81, 0)",
                                "set_int(TURN, 82, 3)"}));
    }
    wcs->SetWcsOffset(-2);
    // Now the roles are swapped: XC is written directly as 2, and YC goes through 4711 on its way
    // to 0.
    wcs->SetXcMapping(static_cast<JA_TURN_ORIENT_WCS_xc_mapping_types>(2));
    wcs->SetYcMapping(static_cast<JA_TURN_ORIENT_WCS_yc_mapping_types>(0));
    const Lines lines = mtest::Fixture::journal_of([&] { wcs->CommitTo(); });
    EXPECT_EQ(lines, (Lines{"set_real(TURN, 80, -2)", "set_int(TURN, 81, 2)", "set_int(TURN, 82, 4711)",
                            "set_int(TURN, 82, 0)"}));
    // The offset is a length.
    EXPECT_DOUBLE_EQ(turn->ask_length(80), -2);
}

TEST_F(TurnOrientTest, MappingComesFromTheCoreOnlyWithMcsAndWcs)
{
    CB::TurnOrientGeomBuilder* b = CB::TurnOrientGeomBuilderFactory::Create(turn);
    const MTX3_s scripted{0, 1, 0, -1, 0, 0, 0, 0, 1};
    // Fixes what the core will answer, so the test checks when it is asked and with which
    // arguments, not the mathematics.
    HOST_script_wcs_orientation(true, scripted, {4, 5, 6});
    // The nines here and the sevens in the origin are markers: if they survive a call that returns
    // false, the outputs were left untouched.
    MTX3_s matrix{9, 9, 9, 9, 9, 9, 9, 9, 9};
    VORN::Math::Point3 origin{7, 7, 7};
    EXPECT_FALSE(b->ComputeWcsToMcsMapping(&matrix, &origin));
    EXPECT_EQ(matrix.xx, 9);
    EXPECT_EQ(origin.x, 7);
    // The builder must give up before asking the core, since the scripted answer would have been a
    // success.
    EXPECT_TRUE(HOST_wcs_orientation_calls().empty());

    // From here on the builder has both an MCS and its WCS item. Nothing is committed, so the
    // values that reach the core must come from the builder and not from the group.
    b->SetMcs(mcs);
    b->SetLatheWorkPlaneType(static_cast<JA_TURN_ORIENT_GEOM_BUILDER_lathe_work_plane_types>(1));
    b->GetTurnOrientWcs()->SetXcMapping(static_cast<JA_TURN_ORIENT_WCS_xc_mapping_types>(2));
    b->GetTurnOrientWcs()->SetYcMapping(static_cast<JA_TURN_ORIENT_WCS_yc_mapping_types>(3));
    b->GetTurnOrientWcs()->SetWcsOffset(1.5);
    EXPECT_TRUE(b->ComputeWcsToMcsMapping(&matrix, &origin));
    // The scripted matrix has 1 as its second element and the origin has 6 as z; seeing both shows
    // that the core's results were handed on.
    EXPECT_EQ(matrix.xy, 1);
    EXPECT_EQ(origin.z, 6);
    ASSERT_EQ(HOST_wcs_orientation_calls().size(), 1u);
    const HOST_WcsOrientationCall call = HOST_wcs_orientation_calls()[0];
    EXPECT_EQ(call.mcs, mcs);
    EXPECT_EQ(call.workPlaneType, 1);
    EXPECT_EQ(call.xcMapping, 2);
    EXPECT_EQ(call.ycMapping, 3);
    EXPECT_EQ(call.offset, 1.5);

    // Without the WCS item: false again.
    b->SetTurnOrientWcs(nullptr);
    // The MCS is still set, so the absent WCS item alone is enough to refuse.
    EXPECT_FALSE(b->ComputeWcsToMcsMapping(&matrix, &origin));
}

TEST_F(OrientTest, UndoTakesBackEverySetter)
{
    TURN_orient* turn = f.make<TURN_orient>("TURN", orient);
    CB::MillOrientGeomBuilder* mill = CB::MillOrientGeomBuilderFactory::Create(orient);
    CB::TurnOrientGeomBuilder* b = CB::TurnOrientGeomBuilderFactory::Create(turn);
    // Fetched before the loop of setters, because the builder's WCS item is replaced further down
    // and the snapshot has to keep following the first one.
    CB::TurnOrientWcs* wcs = b->GetTurnOrientWcs();
    // Covers the attributes of both builders and of the WCS item as well as the contents of both
    // groups, so a setter that touched a group directly would be noticed too.
    const auto snapshot = [&] {
        return OrientGroupsAttributes(mill) + OrientGroupsAttributes(b) + OrientGroupsAttributes(wcs) + HOST_param_text(orient) + HOST_param_text(turn);
    };
    const std::string before = snapshot();
    UNDO_PYX_mark_t mark = f.mark();
    // The list type is spelled out because mill and b are pointers to different classes, from
    // which no common element type could be deduced.
    for (CB::OrientGeomBuilder* o : std::initializer_list<CB::OrientGeomBuilder*>{mill, b}) {
        o->SetMcs(mcs);
        o->SetRcs(mcs);
        o->SetLinkRcsToMcs(true);
        o->SetCsysPurposeMode(3);
        o->SetSpecialOutputMode(4);
        o->SetToolAxisMode(2);
        o->SetToolAxisVector(HOST_create_direction({0, 0, 0}, {1, 0, 0}));
        // This builder and the vector builder below are created after the mark, so the undo has to
        // remove them as well as restore the references they replaced.
        o->SetFixtureOffsetBuilder(CB::InheritableIntBuilderFactory::Create(orient, 62));
        o->SetToolAxisVectorBuilder(CB::SmartVectorCompBuilderFactory::Create(orient, 1202));
    }
    mill->SetLowerLimitMode(5);
    mill->SetLowerLimitPlane(HOST_create_plane({0, 0, 0}, {0, 0, 1}));
    // Clearing a reference is covered as well as replacing one; the undo must put the earlier
    // plane builder back.
    mill->SetPlaneBuilder(nullptr);
    b->SetLatheWorkPlaneType(static_cast<JA_TURN_ORIENT_GEOM_BUILDER_lathe_work_plane_types>(1));
    b->SetTurnOrientWcs(CB::TurnOrientWcsFactory::Create(turn));
    // Changes the first WCS item after the builder has let go of it, so its own attributes must be
    // restored independently of the builder's reference.
    wcs->SetWcsOffset(3);
    wcs->SetXcMapping(static_cast<JA_TURN_ORIENT_WCS_xc_mapping_types>(1));
    wcs->SetYcMapping(static_cast<JA_TURN_ORIENT_WCS_yc_mapping_types>(1));
    f.undo_to(mark);
    EXPECT_EQ(snapshot(), before);
}

} // namespace
