// Tracking points of solid tools in the stand-in: the class chain, the registers, location and offsets (undone
// with the step, journalled), the factory and the name a tool proposes.
#include "corvane/solid_trackpoint.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using mtest::Fixture;
using Lines = std::vector<std::string>;

// Checks the tracking points of a tool: their class chain, their values, their making and the
// names proposed for them. The factory makes a point from the tool's tag, but the point joins the
// tool's list only when its tag is appended to item 1060, and the proposed name follows that list.
// Setters and factory calls are journalled and undone to a mark. The helper here copies the
// proposed name and frees the original, so that tests compare plain strings.
std::string Proposal(const CUTTER* tool)
{
    char* name = tool->ask_new_trackpoint_name();
    std::string text = name;
    SM_free(name);
    return text;
}

TEST(SolidTrackpointHost, ClassChain)
{
    using VORN::OM::IsSubClass;
    EXPECT_TRUE(IsSubClass(Cam::SolidTrackpoint::ClassId, TRACKPOINT::ClassId));
    EXPECT_TRUE(IsSubClass(TRACKPOINT::ClassId, CSO::ClassId));
    EXPECT_TRUE(IsSubClass(CSO::ClassId, PARAM::ClassId));
    EXPECT_FALSE(IsSubClass(CUTTER::ClassId, CSO::ClassId));
}

TEST(SolidTrackpointHost, ValuesAreUndoneWithTheStepAndJournalled)
{
    Fixture f;
    CUTTER* tool = f.tool("T1");
    Cam::SolidTrackpoint* p = Cam::SolidTrackpointFactory::Object(tool->GetObjectTag());
    ASSERT_NE(p, nullptr);
    // The journal writes a point by its tag number, where a tool appears by its name.
    const std::string t = std::to_string(p->GetObjectTag());
    EXPECT_EQ(p->ask_adjust_register(), 0);
    EXPECT_EQ(p->ask_cutcom_register(), 0);
    EXPECT_EQ(p->GetLocation(), NULL_TAG);
    EXPECT_EQ(p->GetXoffset(), 0.0);

    // Set after the defaults were read, so the undo has to bring back exactly those values.
    const auto mark = f.mark();
    const Lines lines = Fixture::journal_of([&] {
        p->set_adjust_register(2);
        p->set_cutcom_register(3);
        p->SetLocation(41);
        p->SetXoffset(0.5);
        p->SetYoffset(-1);
        // Whole numbers are journalled without decimals, so 7 and -1 appear as such although the
        // offsets are doubles.
        p->SetZoffset(7);
    });
    EXPECT_EQ(lines, (Lines{"TRACKPOINT::set_adjust_register(" + t + ", 2)", "TRACKPOINT::set_cutcom_register(" + t + ", 3)",
                            "Cam::SolidTrackpoint::SetLocation(" + t + ", 41)",
                            "Cam::SolidTrackpoint::SetXoffset(" + t + ", 0.5)",
                            "Cam::SolidTrackpoint::SetYoffset(" + t + ", -1)",
                            "Cam::SolidTrackpoint::SetZoffset(" + t + ", 7)"}));
    EXPECT_EQ(p->ask_adjust_register(), 2);
    EXPECT_EQ(p->ask_cutcom_register(), 3);
    EXPECT_EQ(p->GetLocation(), 41u);
    EXPECT_EQ(p->GetYoffset(), -1.0);
    f.undo_to(mark);
    EXPECT_EQ(p->ask_adjust_register(), 0);
    EXPECT_EQ(p->ask_cutcom_register(), 0);
    EXPECT_EQ(p->GetLocation(), NULL_TAG);
    EXPECT_EQ(p->GetXoffset(), 0.0);
    EXPECT_EQ(p->GetYoffset(), 0.0);
    EXPECT_EQ(p->GetZoffset(), 0.0);
}

TEST(SolidTrackpointHost, FactoryMakesAnUnlistedPointInTheToolsPartOnlyForATool)
{
    Fixture f;
    CUTTER* tool = f.tool("T1");
    const tag_t part = HOST_create_part(0);
    // Puts the tool into a known part, so that the part of the new point can be compared with it.
    HOST_set_part_of_object(tool->GetObjectTag(), part);
    EXPECT_EQ(Cam::SolidTrackpointFactory::Object(NULL_TAG), nullptr);
    // A group's tag is valid but names no tool; like the null tag it gives null and raises
    // nothing.
    EXPECT_EQ(Cam::SolidTrackpointFactory::Object(f.group("G")->GetObjectTag()), nullptr);

    const auto mark = f.mark();
    Cam::SolidTrackpoint* p = nullptr;
    const Lines lines = Fixture::journal_of([&] { p = Cam::SolidTrackpointFactory::Object(tool->GetObjectTag()); });
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(lines, Lines{"Cam::SolidTrackpointFactory::Object(T1)"});
    EXPECT_EQ(PART_ask_part_of_object_p(p)->GetObjectTag(), part);
    // Making the point does not list it; that takes a separate append to item 1060.
    EXPECT_EQ(tool->ask_tag_array_count(1060), 0);
    // Kept because p must not be used once the undo has removed the object; looking the tag up
    // then gives null.
    const tag_t tag = p->GetObjectTag();
    f.undo_to(mark);
    EXPECT_EQ(TAG_ask_pointer_of_tag(tag), nullptr);
}

TEST(SolidTrackpointHost, ToolProposesTheNextNumberUnlessATestSetsAName)
{
    Fixture f;
    CUTTER* tool = f.tool("T1");
    EXPECT_EQ(Proposal(tool), "TRACKPOINT_1");
    // With one entry in the list the number moves from 1 to 2. The append is what counts here,
    // since the factory alone leaves the list empty.
    PARAM_append_tag_to_vla(tool, 1060, Cam::SolidTrackpointFactory::Object(tool->GetObjectTag())->GetObjectTag());
    EXPECT_EQ(Proposal(tool), "TRACKPOINT_2");
    // A name set by a test takes the place of the numbered one for this tool only; T2, with an
    // empty list, still starts at 1.
    HOST_set_proposed_trackpoint_name(tool, "TIP");
    EXPECT_EQ(Proposal(tool), "TIP");
    EXPECT_EQ(Proposal(f.tool("T2")), "TRACKPOINT_1");
}

} // namespace
