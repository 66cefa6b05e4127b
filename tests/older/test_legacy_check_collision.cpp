// The collision-check item of item 5550, and the optimisation group that refers to it without making or
// committing it.
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "groups_tools/CamBuilder_OptimizeTraverseGroupBuilder.hpp"
#include "legacy/CamBuilder_CheckCollisionCiBuilder.hpp"
#include "milling/CamBuilder_NcmAvoidancePointBuilder.hpp"
#include "older/support.hpp"
#include "support/events.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;

// Flattens the object's attributes into one string of name=value lines, so two states of an item
// can be compared with a single ==. The comparison covers the whole object, not just the switch,
// and it depends on both calls listing the attributes in the same order.
std::string CheckCollisionAttributes(const VORN::OM::Object* o)
{
    std::string text;
    for (const HOST_Attribute& a : HOST_attributes(o))
        text += a.name + "=" + a.value + "\n";
    return text;
}

// Keeps the lines that contain the text anywhere, not only at their start, in their original
// order. The search text therefore has to be distinctive: a caller passing ", 375," uses the
// commas to match a whole argument and not digits inside a longer number.
Lines CheckCollisionWritesOf(const Lines& lines, const std::string& prefix)
{
    Lines kept;
    for (const std::string& line : lines)
        if (line.find(prefix) != std::string::npos)
            kept.push_back(line);
    return kept;
}

class CheckCollisionTest : public ::testing::Test {
protected:
    mtest::Fixture f;
    // Must stay below f: members are initialised in declaration order and this initialiser calls
    // the fixture. GoogleTest builds a new object per test, so a value set on the group in one
    // test doesn't reach the next.
    NCGRP* group = f.program("TRAVERSE");
};

TEST_F(CheckCollisionTest, RegistersAsAParameterItem)
{
    HOST_ClassInfo info;
    // An ASSERT, because the checks that follow read the info this call fills in.
    ASSERT_TRUE(HOST_class_info(CB::CheckCollisionCiBuilderClassId, &info));
    EXPECT_EQ(info.parent, "VORN::CamBuilder::CamCiBaseBuilder");
    EXPECT_EQ(info.schema, "VORN::CamBuilder::ParamItemsBuilder");
    EXPECT_EQ(info.attributeCount, 1);
    CB::CheckCollisionCiBuilder* item = CB::CheckCollisionCiBuilderFactory::Create(group);
    EXPECT_EQ(mtest::JournalName(item), "CAM.CheckCollisionCiBuilder");
    item->destroy();
}

TEST_F(CheckCollisionTest, ReadsTheSwitchAndCommitsAChange)
{
    group->set_logical(5550, true);
    CB::CheckCollisionCiBuilder* item = CB::CheckCollisionCiBuilderFactory::Create(group);
    EXPECT_TRUE(item->IsCheckCollision());
    EXPECT_EQ(item->validate_nothrow(), 0);
    item->SetCheckCollision(false);
    // The setter changes the item alone. The group still holds true here and turns false only
    // through the CommitTo below.
    EXPECT_TRUE(group->ask_logical(5550)) << "nothing is written before the commit";
    const Lines lines = mtest::Fixture::journal_of([&] { item->CommitTo(); });
    // Comparing the whole list, not just its content, also proves that the commit writes the
    // parameter once.
    EXPECT_EQ(CheckCollisionWritesOf(lines, "5550"), (Lines{"set_logical(TRAVERSE, 5550, false)"}));
    EXPECT_FALSE(group->ask_logical(5550));
    item->destroy();
}

TEST_F(CheckCollisionTest, UpdateDataDropsAnUncommittedChangeAndUndoTakesBackTheSetter)
{
    group->set_logical(5550, true);
    CB::CheckCollisionCiBuilder* item = CB::CheckCollisionCiBuilderFactory::Create(group);
    item->SetCheckCollision(false);
    // UpdateData reloads from the group, which still holds true because nothing was committed, so
    // the pending false is lost.
    item->UpdateData();
    EXPECT_TRUE(item->IsCheckCollision());

    // Taken after the reload, while the switch is true, so the next SetCheckCollision(false) is a
    // real change. The EXPECT_NE confirms that; without it the comparison after the undo could
    // pass with nothing undone.
    const std::string before = CheckCollisionAttributes(item);
    const UNDO_PYX_mark_t mark = f.mark();
    item->SetCheckCollision(false);
    EXPECT_NE(CheckCollisionAttributes(item), before);
    f.undo_to(mark);
    EXPECT_EQ(CheckCollisionAttributes(item), before);
    item->destroy();
}

TEST_F(CheckCollisionTest, WithoutAParamItRaisesAndWritesNothing)
{
    // Counted before the failing call, to show that a creation that raises leaves no half-made
    // object behind.
    const int live = HOST_live_object_count();
    const VORN::ERROR::Exception e = mtest::Raised([] { CB::CheckCollisionCiBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "CheckCollisionCiBuilder class received no PARAM object.");
    EXPECT_EQ(HOST_live_object_count(), live);

    CB::CheckCollisionCiBuilder* item = CB::CheckCollisionCiBuilderFactory::Create(group);
    // The item has to be made with a valid group first, since the factory refuses null. Its PARAM
    // is then taken away to reach the state that validation guards against.
    oldertest::DropParamObject(item, CB::CamCiBaseBuilderClassId);
    EXPECT_EQ(item->validate_nothrow(), 3775002);
    EXPECT_EQ(mtest::ErrorNumber([&] { item->CommitTo(); }), 3775002);
    // With validation skipped, CommitTo gets as far as the missing PARAM and must do nothing.
    // UpdateData has no source to reload from either, so the true set here is still there at the
    // end.
    item->SetSkipValidationOnCommit(true);
    item->SetCheckCollision(true);
    const Lines lines = mtest::Fixture::journal_of([&] {
        item->CommitTo();
        item->UpdateData();
    });
    EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
    EXPECT_TRUE(item->IsCheckCollision());
    item->destroy();
}

// ---- the optimisation group's reference

TEST_F(CheckCollisionTest, TheTraverseGroupRefersToAnItemAfterItsPointsAndOwnsNone)
{
    std::vector<std::string> rows;
    for (const VORN::OM::ClassAttributeStruct* row : HOST_class_rows(CB::OptimizeTraverseGroupBuilderClassId))
        rows.push_back(row->name);
    // The order of the rows is part of the check: the four points come first and the collision
    // item last.
    EXPECT_EQ(rows, (std::vector<std::string>{"m_avoidFromCiBuilder", "m_avoidStartCiBuilder",
                                              "m_avoidReturnCiBuilder", "m_avoidGoHomeCiBuilder",
                                              "m_checkCollisionCiBuilder"}));
    EXPECT_EQ(HOST_attribute_row(CB::ParamBuilderClassId, "m_cutParameters"), nullptr);

    CB::OptimizeTraverseGroupBuilder* b = CB::OptimizeTraverseGroupBuilderFactory::Create(group);
    EXPECT_EQ(b->GetCheckCollisionCiBuilder(), nullptr);
    EXPECT_TRUE(HOST_live_objects(CB::CheckCollisionCiBuilderClassId).empty());

    CB::CheckCollisionCiBuilder* item = CB::CheckCollisionCiBuilderFactory::Create(group);
    // Marked after the item is made, so the undo takes back the reference only and the item itself
    // survives to be set again.
    const UNDO_PYX_mark_t mark = f.mark();
    b->SetCheckCollisionCiBuilder(item);
    EXPECT_EQ(b->GetCheckCollisionCiBuilder(), item);
    f.undo_to(mark);
    EXPECT_EQ(b->GetCheckCollisionCiBuilder(), nullptr);
    // Set again because the undo cleared it. The group must hold the reference when it is
    // destroyed, or the item's survival would show nothing about ownership.
    b->SetCheckCollisionCiBuilder(item);

    // The item is the caller's: it outlives the group.
    b->destroy();
    ASSERT_EQ(TAG_ask_pointer_of_tag(item->GetObjectTag()), item);
    item->destroy();
}

// Creation makes the four points and the event sets, and nothing for cut parameters.
TEST_F(CheckCollisionTest, TheTraverseGroupMakesOnlyItsPointsAndEventSets)
{
    // The cost of one point and of one event set is measured rather than written as a number,
    // since either may create further objects of its own. Each probe is destroyed before the next
    // count, so both are measured from the same start.
    const int start = HOST_live_object_count();
    CB::NcmAvoidancePointBuilder* point = CB::NcmAvoidancePointBuilderFactory::Create(group, 1205, 27, 0, 0);
    const int perPoint = HOST_live_object_count() - start;
    point->destroy();
    CB::UdeSet* set = CB::UdeSetFactory::Create(group, 121, -1);
    const int perSet = HOST_live_object_count() - start;
    set->destroy();
    ASSERT_EQ(HOST_live_object_count(), start);

    CB::OptimizeTraverseGroupBuilder* b = CB::OptimizeTraverseGroupBuilderFactory::Create(group);
    // One for the group itself, then four points and two event sets. If each of those were a
    // single object, the total would be 1 + 4 + 2 = 7; an extra cut-parameter object would break
    // the equality.
    EXPECT_EQ(HOST_live_object_count() - start, 1 + 4 * perPoint + 2 * perSet);
    b->destroy();
    EXPECT_EQ(HOST_live_object_count(), start);
}

TEST_F(CheckCollisionTest, TheTraverseGroupCommitsPointsAndEventsButNotTheItem)
{
    PATH_ud_entity* events = PATH_ud_entityFactory::object(f.part(), 3, false);
    HOST_create_event(events, mtest::EventDef("A", {}));
    // The events are stored before the group builder is made, so that its commit has an event set
    // to write back to 121.
    group->set_tag_value(121, events->GetObjectTag());
    group->set_logical(5550, true);
    CB::OptimizeTraverseGroupBuilder* b = CB::OptimizeTraverseGroupBuilderFactory::Create(group);
    CB::CheckCollisionCiBuilder* item = CB::CheckCollisionCiBuilderFactory::Create(group);
    // Chosen to differ from the group's true, so that a commit which wrongly included the item
    // would show up as a write to 5550.
    item->SetCheckCollision(false);
    b->SetCheckCollisionCiBuilder(item);
    EXPECT_EQ(b->validate_nothrow(), 0);

    tag_t tag = NULL_TAG;
    const Lines lines = mtest::Fixture::journal_of([&] { tag = b->commit(); });
    EXPECT_EQ(tag, group->ask_object_tag());
    // The patterns stop before the value, so they select by parameter number whatever is written.
    // With five lines kept, index 4 being parameter 121 means that the events are written after
    // the points.
    const Lines order = mtest::Only(lines, {"set_int(TRAVERSE, 27", "set_int(TRAVERSE, 47", "set_int(TRAVERSE, 32",
                                            "set_int(TRAVERSE, 34", "set_tag_value(TRAVERSE, 121"});
    ASSERT_EQ(order.size(), 5u) << ::testing::PrintToString(lines);
    EXPECT_EQ(order[0], "set_int(TRAVERSE, 27, 0)");
    EXPECT_EQ(order[3], "set_int(TRAVERSE, 34, 0)");
    // rfind with position 0 tests for a prefix. The tag at the end of the line is left out because
    // its value isn't known beforehand.
    EXPECT_EQ(order[4].rfind("set_tag_value(TRAVERSE, 121, ", 0), 0u);
    EXPECT_TRUE(CheckCollisionWritesOf(lines, "5550").empty()) << ::testing::PrintToString(lines);
    EXPECT_TRUE(CheckCollisionWritesOf(lines, ", 375,").empty()) << ::testing::PrintToString(lines);
    // The two still disagree after the commit: the group keeps true, and the item keeps its
    // pending false.
    EXPECT_TRUE(group->ask_logical(5550));
    EXPECT_FALSE(item->IsCheckCollision());
    EXPECT_EQ(HOST_live_objects(CB::CheckCollisionCiBuilderClassId).size(), 1u);

    // It validates its PARAM only, whatever the skip flag says.
    b->SetSkipValidationOnCommit(true);
    oldertest::DropParamObject(b, CB::ParamBuilderClassId);
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3775002);
    b->destroy();
    item->destroy();
}

} // namespace
