// Tracking points of solid tools: a new point made at the first commit and listed in the tool's item 1060, an
// existing point read and rewritten, deleting a point from the list, the list builder, and undo.
#include "corvane/solid_trackpoint.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/user_name.hpp"
#include "groups_tools/CamBuilder_GenericTrackingBuilder.hpp"
#include "groups_tools/CamBuilder_SolidTrackingBuilder.hpp"
#include "groups_tools/CamBuilder_SolidTrackpointListBuilder.hpp"
#include "groups_tools/CamBuilder_TrackpointBuilder.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using Tags = std::vector<tag_t>;
using mtest::Fixture;

// The tool item that holds the tags of its tracking points as an array.
constexpr int kTrackpoints = 1060;

// Tags as decimal text, the form in which they appear in the journal lines the tests compare
// against.
std::string T(tag_t tag) { return std::to_string(tag); }

using mtest::JournalName;

// One "name=value" line for each attribute of the object, so that comparing the snapshots from
// before an edit and after its undo covers the builder's whole registered state.
Lines SolidTrackpointsSnapshot(const VORN::OM::Object* object)
{
    Lines lines;
    for (const HOST_Attribute& a : HOST_attributes(object))
        lines.push_back(a.name + "=" + a.value);
    return lines;
}

// The tags in stored order, so comparisons with the result check the order of the list as well.
// The count is asked first to size the vector, and an empty list returns without asking for the
// array.
Tags List(const PARAM* tool)
{
    int count = tool->ask_tag_array_count(kTrackpoints);
    Tags tags(static_cast<std::size_t>(count));
    if (count)
        tool->ask_tag_array(kTrackpoints, &count, tags.data());
    return tags;
}

// Everything the point holds, as text.
std::string PointText(const Cam::SolidTrackpoint* p)
{
    // std::to_string prints a double with six decimals, so an offset of 1.5 reads "1.500000" in
    // the expected text, and differences below the sixth decimal do not show.
    return std::string(VORN::OM::UserObjectName::Get(p)) + " " + std::to_string(p->ask_adjust_register()) + " " +
           std::to_string(p->ask_cutcom_register()) + " " + T(p->GetLocation()) + " " + std::to_string(p->GetXoffset()) +
           " " + std::to_string(p->GetYoffset()) + " " + std::to_string(p->GetZoffset());
}

class SolidTrackpointTest : public ::testing::Test {
protected:
    Fixture f;
    CUTTER* tool = f.tool("T1");
    tag_t location = f.tool("LOCATION")->GetObjectTag(); // any object stands for a location

    // A point of the tool, listed in its item 1060.
    Cam::SolidTrackpoint* Point(const char* name)
    {
        // The factory makes the point for the tool but does not list it. Without the append below,
        // the tool's item 1060 would not name the point and DeleteTrackpoint would leave it alone.
        Cam::SolidTrackpoint* p = Cam::SolidTrackpointFactory::Object(tool->GetObjectTag());
        VORN::OM::UserObjectName::Set(p, name);
        PARAM_append_tag_to_vla(tool, kTrackpoints, p->GetObjectTag());
        return p;
    }
};

TEST_F(SolidTrackpointTest, RegistrationsAndJournalNames)
{
    struct Case {
        // A pointer to the id, so that its value is read when the row is checked and not when the
        // table is built.
        int* classId;
        const char* parent;
        int flags;
        int attributes;
    } cases[] = {
        {&CB::TrackpointBuilderClassId, "VORN::CamBuilder::CamBuilder", 4097, 5},
        {&CB::SolidTrackingBuilderClassId, "VORN::CamBuilder::TrackpointBuilder", 4096, 4},
        {&CB::GenericTrackingBuilderClassId, "VORN::CamBuilder::SolidTrackingBuilder", 4096, 0},
        {&CB::SolidTrackpointListBuilderClassId, "VORN::CamBuilder::CamListBuilder", 4096, 0},
    };
    for (const Case& c : cases) {
        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(*c.classId, &info));
        SCOPED_TRACE(info.name);
        EXPECT_EQ(info.parent, c.parent);
        EXPECT_EQ(info.flags, c.flags);
        // Only the attributes a class registers itself are counted: the generic tracking builder
        // has 0 although its parent has 4.
        EXPECT_EQ(info.attributeCount, c.attributes);
    }
    CB::SolidTrackingBuilder* solid = CB::SolidTrackingBuilderFactory::Create(nullptr, tool->GetObjectTag());
    CB::GenericTrackingBuilder* generic = CB::GenericTrackingBuilderFactory::Create(nullptr, tool->GetObjectTag());
    CB::SolidTrackpointListBuilder* list = CB::SolidTrackpointListBuilderFactory::Create(tool);
    EXPECT_EQ(JournalName(solid), "CAM.SolidTrackingBuilder");
    EXPECT_EQ(JournalName(generic), "CAM.GenericTrackingBuilder");
    EXPECT_EQ(JournalName(list), "CAM.SolidTrackpointListBuilder");
    solid->destroy();
    generic->destroy();
    list->destroy();
}

TEST_F(SolidTrackpointTest, NewPointIsMadeAtTheFirstCommitAndListedOnce)
{
    // Set before any builder exists, because a builder for a new point takes the proposed name
    // when it is created.
    HOST_set_proposed_trackpoint_name(tool, "R1_TIP");
    // The baseline comes after the proposal is set, so the comparison covers just the creation and
    // destruction of the probe builder.
    const long outstanding = HOST_memory_outstanding();
    CB::GenericTrackingBuilder* probe = CB::GenericTrackingBuilderFactory::Create(nullptr, tool->GetObjectTag());
    probe->destroy();
    EXPECT_EQ(HOST_memory_outstanding(), outstanding); // the proposed name was freed

    CB::GenericTrackingBuilder* b = CB::GenericTrackingBuilderFactory::Create(nullptr, tool->GetObjectTag());
    EXPECT_STREQ(b->GetTrackingName(), "R1_TIP");
    // No point exists until the commit; up to then the values live in the builder alone.
    EXPECT_EQ(b->GetCsoObject(), nullptr);
    EXPECT_EQ(b->GetCutter(), tool->GetObjectTag());
    EXPECT_EQ(b->GetTPLocationTag(), NULL_TAG);
    // Each field gets a different value, so two fields swapped on their way to the point would
    // show in the journal and in the point's text.
    b->SetTlAdjReg(3);
    b->SetTlCutcomReg(4);
    b->SetTPLocationTag(location);
    b->SetTrackingXOff(1.5);
    b->SetTrackingYOff(-2);
    b->SetTrackingZOff(0.25);

    tag_t point = NULL_TAG;
    Lines lines = Fixture::journal_of([&] { point = b->commit(); });
    ASSERT_NE(point, NULL_TAG);
    ASSERT_NE(b->GetCsoObject(), nullptr);
    EXPECT_EQ(b->GetCsoObject()->GetObjectTag(), point);
    // The seven lines that write the point's values, kept apart because both commits must produce
    // them in this order. They can be built only now, since they contain the tag that the first
    // commit handed out.
    const Lines values = {
        "TRACKPOINT::set_adjust_register(" + T(point) + ", 3)",
        "TRACKPOINT::set_cutcom_register(" + T(point) + ", 4)",
        "OM::UserObjectName::Set(" + T(point) + ", \"R1_TIP\")",
        "Cam::SolidTrackpoint::SetLocation(" + T(point) + ", " + T(location) + ")",
        "Cam::SolidTrackpoint::SetXoffset(" + T(point) + ", 1.5)",
        "Cam::SolidTrackpoint::SetYoffset(" + T(point) + ", -2)",
        "Cam::SolidTrackpoint::SetZoffset(" + T(point) + ", 0.25)",
    };
    // The first commit gives nine lines: the point is made, its seven values are written, and last
    // it is appended to the tool's list. The list thus never names a point whose values are still
    // to be written.
    Lines expected = {"Cam::SolidTrackpointFactory::Object(T1)"};
    expected.insert(expected.end(), values.begin(), values.end());
    expected.push_back("PARAM_append_tag_to_vla(T1, 1060, " + T(point) + ")");
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(List(tool), Tags{point});
    auto* made = dynamic_cast<Cam::SolidTrackpoint*>(TAG_ask_pointer_of_tag(point));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(PointText(made), "R1_TIP 3 4 " + T(location) + " 1.500000 -2.000000 0.250000");

    // The builder now holds its point, so the second commit writes the seven values again but
    // neither makes a point nor appends one. A second append would list the same tag twice.
    lines = Fixture::journal_of([&] { EXPECT_EQ(b->commit(), point); });
    EXPECT_EQ(lines, values);
    EXPECT_EQ(List(tool), Tags{point});
    b->destroy();
    EXPECT_NE(TAG_ask_pointer_of_tag(point), nullptr); // the point is the tool's
}

TEST_F(SolidTrackpointTest, ExistingPointIsReadAndRewrittenInPlace)
{
    Cam::SolidTrackpoint* p = Point("TP");
    p->set_adjust_register(7);
    p->set_cutcom_register(8);
    p->SetLocation(location);
    p->SetXoffset(1);
    p->SetYoffset(2);
    p->SetZoffset(3);
    // Both passes use the same point. The first commit writes back the values it read, so the
    // second builder must still find 7, 8 and the offsets 1, 2, 3.
    for (bool generic : {false, true}) {
        SCOPED_TRACE(generic ? "generic" : "solid");
        // The generic builder derives from the solid one, so both branches share the base pointer
        // and the same checks serve for both.
        CB::SolidTrackingBuilder* b = generic ? CB::GenericTrackingBuilderFactory::Create(p, tool->GetObjectTag())
                                              : CB::SolidTrackingBuilderFactory::Create(p, tool->GetObjectTag());
        EXPECT_EQ(b->GetCsoObject(), p);
        EXPECT_STREQ(b->GetTrackingName(), "TP");
        EXPECT_EQ(b->GetTlAdjReg(), 7);
        EXPECT_EQ(b->GetTlCutcomReg(), 8);
        EXPECT_EQ(b->GetTPLocationTag(), location);
        EXPECT_EQ(b->GetTrackingXOff(), 1);
        EXPECT_EQ(b->GetTrackingYOff(), 2);
        EXPECT_EQ(b->GetTrackingZOff(), 3);
        // The builder belongs to the part of the point it edits.
        EXPECT_EQ(b->ask_owning_part(), PART_ask_part_of_object_p(p));
        const Lines lines = Fixture::journal_of([&] { EXPECT_EQ(b->commit(), p->GetObjectTag()); });
        EXPECT_EQ(lines.size(), 7u); // the values, nothing made, nothing appended
        EXPECT_EQ(List(tool), Tags{p->GetObjectTag()});
        b->destroy();
    }
}

// Any object that is no solid tracking point stands for a point still to make: a plain tracking point, another
// object of the core, or none. A tag that names no tool makes nothing at all.
TEST_F(SolidTrackpointTest, OtherObjectsMakeANewPointAndNoToolMakesNothing)
{
    TRACKPOINT* plain = HOST_create<TRACKPOINT>("PLAIN");
    CSO* other = HOST_create<CSO>("OTHER");
    // The cast gives both elements the type CSO*, without which the braced list would have no
    // single type to deduce.
    for (CSO* object : {static_cast<CSO*>(plain), other}) {
        CB::GenericTrackingBuilder* b = CB::GenericTrackingBuilderFactory::Create(object, tool->GetObjectTag());
        // The object passed in is not kept: a commit would make a new point and not write to this
        // one.
        EXPECT_EQ(b->GetCsoObject(), nullptr);
        EXPECT_STREQ(b->GetTrackingName(), "TRACKPOINT_1"); // the tool's own proposal
        // Destroyed without a commit, so the tool is unchanged and the second pass gets the same
        // proposed name as the first.
        b->destroy();
    }

    NCGRP* group = f.group("G");
    // The tag is valid but belongs to a group, so there is no tool to propose a name and the name
    // stays empty.
    CB::SolidTrackingBuilder* b = CB::SolidTrackingBuilderFactory::Create(nullptr, group->GetObjectTag());
    EXPECT_STREQ(b->GetTrackingName(), "");
    // Sets the value that validation asks for, so a missing location cannot be the reason why the
    // commit makes nothing.
    b->SetTPLocationTag(location);
    // Counted once the builder exists, so any difference afterwards would come from an object made
    // by the commit.
    const int live = HOST_live_object_count();
    const Lines lines = Fixture::journal_of([&] { EXPECT_EQ(b->commit(), NULL_TAG); });
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(HOST_live_object_count(), live);
    b->destroy();
}

TEST_F(SolidTrackpointTest, ValidationWantsALocationAndCommitDoesNotAsk)
{
    CB::SolidTrackingBuilder* b = CB::SolidTrackingBuilderFactory::Create(nullptr, tool->GetObjectTag());
    EXPECT_EQ(b->validate_nothrow(), 1);
    // Validation has just answered 1 for the missing location, yet the commit makes the point. A
    // caller that needs a location has to validate first.
    EXPECT_NE(b->commit(), NULL_TAG);
    b->SetTPLocationTag(location);
    // Validation looks at the builder's own value: it passes as soon as the location is set,
    // before another commit has written it to the point.
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->destroy();
}

TEST_F(SolidTrackpointTest, BaseCommitWritesNothingWithoutATrackingPoint)
{
    CB::SolidTrackingBuilder* b = CB::SolidTrackingBuilderFactory::Create(nullptr, tool->GetObjectTag());
    // The qualified call runs the base's step alone, past the derived one that makes the point.
    // With no point to write to, it must return NULL_TAG and leave the journal and the list empty.
    const Lines lines = Fixture::journal_of([&] { EXPECT_EQ(b->TrackpointBuilder::CommitImpl(), NULL_TAG); });
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(List(tool).empty());
    b->destroy();
}

TEST_F(SolidTrackpointTest, DeletingAPointTakesItOutOfTheListAndDeletesIt)
{
    // The point to delete sits between two others, so the check covers both closing the gap and
    // keeping the order of the rest: [A, B, C] becomes [A, C].
    const tag_t a = Point("A")->GetObjectTag();
    Cam::SolidTrackpoint* bPoint = Point("B");
    const tag_t b = bPoint->GetObjectTag();
    const tag_t c = Point("C")->GetObjectTag();
    CB::GenericTrackingBuilder* builder = CB::GenericTrackingBuilderFactory::Create(bPoint, tool->GetObjectTag());
    const Lines lines = Fixture::journal_of([&] { builder->DeleteTrackpoint(); });
    // The deletion is logged first, and then the shortened list is written back as a whole.
    EXPECT_EQ(lines, (Lines{"UPDATE_log_entity_to_delete(" + T(b) + ")",
                            "set_tag_array(T1, 1060, [" + T(a) + ", " + T(c) + "])"}));
    // The builder lets go of the point at once, although the object itself goes only with the
    // update that follows.
    EXPECT_EQ(builder->GetCsoObject(), nullptr);
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(b), nullptr);
    builder->destroy();
}

// A point the tool does not list (or a tool with no points at all) stays, and so does the list.
TEST_F(SolidTrackpointTest, DeletingAPointTheToolDoesNotListChangesNothing)
{
    CUTTER* other = f.tool("T2");
    // Made by hand because Point() lists what it makes in T1, while this point must be listed in
    // T2 alone.
    Cam::SolidTrackpoint* foreign = Cam::SolidTrackpointFactory::Object(other->GetObjectTag());
    PARAM_append_tag_to_vla(other, kTrackpoints, foreign->GetObjectTag());
    // The pass without points has to come first, since the point added in the second pass stays in
    // the tool's list.
    for (bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "tool with points" : "tool without points");
        if (listed)
            Point("A");
        const Tags before = List(tool);
        CB::GenericTrackingBuilder* b = CB::GenericTrackingBuilderFactory::Create(foreign, tool->GetObjectTag());
        // The update runs inside the recorded block, so a deletion logged by mistake would be
        // carried out and would show. The only line expected is the update's own.
        const Lines lines = Fixture::journal_of([&] {
            b->DeleteTrackpoint();
            UPDATE_do_update();
        });
        EXPECT_EQ(lines, Lines{"UPDATE_do_update()"});
        EXPECT_EQ(b->GetCsoObject(), foreign);
        EXPECT_EQ(List(tool), before);
        EXPECT_EQ(List(other), Tags{foreign->GetObjectTag()});
        b->destroy();
    }
    // Nor does a builder whose point is not made yet.
    CB::GenericTrackingBuilder* b = CB::GenericTrackingBuilderFactory::Create(nullptr, tool->GetObjectTag());
    EXPECT_TRUE(Fixture::journal_of([&] { b->DeleteTrackpoint(); }).empty());
    b->destroy();
}

TEST_F(SolidTrackpointTest, ListBuilderNullParamAndTheListOperations)
{
    const int live = HOST_live_object_count();
    const auto e = mtest::Raised([] { CB::SolidTrackpointListBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    // The text names the base list class while the file, checked next, is the derived class's.
    // Both are compared exactly.
    EXPECT_EQ(e.Message(), "CamListBuilder class received no PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_SolidTrackpointListBuilder");
    EXPECT_EQ(HOST_live_object_count(), live);

    const tag_t a = Point("A")->GetObjectTag();
    const tag_t c = Point("C")->GetObjectTag();
    CB::SolidTrackpointListBuilder* list = CB::SolidTrackpointListBuilderFactory::Create(tool);
    EXPECT_EQ(list->GetParamObject(), tool);
    EXPECT_EQ(list->GetDataObjectCount(kTrackpoints), 2);
    EXPECT_EQ(list->GetFirstDataObject(kTrackpoints), a);
    tag_t reversed[] = {c, a};
    list->SetDataObjects(kTrackpoints, 2, reversed);
    // Checked before the commit: SetDataObjects writes the tool's item right away, in the order
    // given.
    EXPECT_EQ(List(tool), (Tags{c, a}));
    EXPECT_EQ(list->commit(), tool->GetObjectTag());
    list->destroy();
}

TEST_F(SolidTrackpointTest, UndoRestoresBuilderPointAndTool)
{
    Cam::SolidTrackpoint* p = Point("TP");
    p->SetLocation(location);
    CB::GenericTrackingBuilder* b = CB::GenericTrackingBuilderFactory::Create(p, tool->GetObjectTag());
    // The builder, the point and the tool are all recorded before the mark, because the edits
    // below reach each of them and one undo has to restore all three.
    const Lines builder = SolidTrackpointsSnapshot(b);
    const std::string point = PointText(p);
    const std::string toolText = HOST_param_text(tool);
    UNDO_PYX_mark_t mark = f.mark();
    b->SetTrackingName("NEW");
    b->SetTlAdjReg(11);
    b->SetTlCutcomReg(12);
    // Any tag other than the stored location will do here; the tool's own is at hand.
    b->SetTPLocationTag(tool->GetObjectTag());
    b->SetTrackingXOff(4);
    b->SetTrackingYOff(5);
    b->SetTrackingZOff(6);
    b->commit();
    // Makes sure the commit did change the point. Otherwise the comparison after the undo would
    // hold even if the undo did nothing.
    EXPECT_NE(PointText(p), point);
    // Also clears the builder's reference and takes the point out of the list. No update runs
    // before the undo, so the deletion is still only logged when it is taken back.
    b->DeleteTrackpoint();
    f.undo_to(mark);
    EXPECT_EQ(SolidTrackpointsSnapshot(b), builder);
    EXPECT_EQ(PointText(p), point);
    EXPECT_EQ(HOST_param_text(tool), toolText);
    b->destroy();

    // A point made by a commit goes with the undo, and so does its place in the list.
    CB::SolidTrackingBuilder* fresh = CB::SolidTrackingBuilderFactory::Create(nullptr, tool->GetObjectTag());
    const Lines freshBefore = SolidTrackpointsSnapshot(fresh);
    // A new mark, set after the builder was created, so the undo takes back the commit but leaves
    // the builder itself alive for the checks.
    mark = f.mark();
    const tag_t made = fresh->commit();
    f.undo_to(mark);
    EXPECT_EQ(TAG_ask_pointer_of_tag(made), nullptr);
    // The builder must be without a point again. If it still referred to the one taken back, a
    // later commit would write to an object that is gone.
    EXPECT_EQ(SolidTrackpointsSnapshot(fresh), freshBefore);
    EXPECT_EQ(HOST_param_text(tool), toolText);
    fresh->destroy();
}

} // namespace
