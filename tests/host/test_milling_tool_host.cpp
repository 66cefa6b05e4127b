// What the CAM core offers the milling tool builders: the item groups of each kind of tool, the tapered-shank and
// holder-section checks, holder sections and milling tracking points made for a tool, and the record manager's index
// of who refers to an object, through which operations are queued for update.
#include "corvane/cutter_checks.hpp"
#include "corvane/holder.hpp"
#include "corvane/mill_trackpoint.hpp"
#include "corvane/ncm.hpp"
#include "corvane/record_manager.hpp"
#include "dostrel/user_name.hpp"
#include "kelmora/part.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

namespace {

using mtest::Fixture;
using Lines = std::vector<std::string>;

// Moves one tool through several types and subtypes and checks which setting answers for it.
TEST(ToolKinds, SupportsFollowTheKindWithTheTypeAsFallback)
{
    Fixture f;
    CUTTER* tool = f.tool("T1");
    EXPECT_FALSE(tool->supports_tapered_shank());
    EXPECT_FALSE(tool->supports_machining_parameters());

    // The -1 makes this the setting for type 1 as a whole. The next line adds one for type 1,
    // subtype 5 alone, with both answers the other way round.
    HOST_set_tool_kind_supports(1, -1, true, false);
    HOST_set_tool_kind_supports(1, 5, false, true);
    // Subtype 2 has no setting of its own, so the one for type 1 answers: tapered shank yes,
    // machining parameters no.
    HOST_set_tool_type(tool, 1, 2);
    EXPECT_TRUE(tool->supports_tapered_shank());
    EXPECT_FALSE(tool->supports_machining_parameters());
    HOST_set_tool_type(tool, 1, 5); // its own setting wins over the type's
    EXPECT_FALSE(tool->supports_tapered_shank());
    EXPECT_TRUE(tool->supports_machining_parameters());
    // The same subtype 5 under type 2 finds nothing, since a setting belongs to the pair of type
    // and subtype and not to the subtype alone.
    HOST_set_tool_type(tool, 2, 5);
    EXPECT_FALSE(tool->supports_machining_parameters());

    OPR* o = f.operation("O", f.group("G"));
    EXPECT_FALSE(o->supports_tapered_shank()); // no tool at all
}

// Both checks answer 0 until a result is scripted, and they record their input either way, so two
// records are expected after one plain and one scripted call.
TEST(ToolChecks, ScriptedResultsAndTheRecordsReceived)
{
    const double shank[3] = {6, 20, 4};
    EXPECT_EQ(CUTTER_validate_tapered_shank(shank), 0);
    HOST_script_tapered_shank_check(-2);
    EXPECT_EQ(CUTTER_validate_tapered_shank(shank), -2);
    ASSERT_EQ(HOST_tapered_shank_checks().size(), 2u);
    EXPECT_EQ(HOST_tapered_shank_checks()[1], (std::array<double, 3>{6, 20, 4}));

    const HOLDER_section_s section{10, 30, 15, 1};
    EXPECT_EQ(HOLDER_validate_section(&section), 0);
    HOST_script_holder_section_check(104);
    EXPECT_EQ(HOLDER_validate_section(&section), 104);
    EXPECT_EQ(HOST_holder_section_checks(), (std::vector<HOLDER_section_s>{section, section}));
}

// Covers what the factory refuses, what it makes, and what an undo does to a section made before
// the mark and to one made after it.
TEST(HolderSections, MadeForATool_UndoneWithTheStep)
{
    Fixture f;
    CUTTER* tool = f.tool("T1");
    // The tool is given a part first, so that the holder's part can be compared with it below.
    HOST_set_part_of_object(tool->GetObjectTag(), HOST_create_part(0));
    EXPECT_EQ(HOLDERFactory::object(f.group("G")->GetObjectTag()), nullptr); // no tool
    EXPECT_EQ(HOLDERFactory::object(NULL_TAG), nullptr);

    // Started after the two refused calls, so the journal holds just the line of the successful
    // one. That line ends with the new object's tag, which is why the expected text is built at
    // run time.
    Fixture::start_journal();
    HOLDER* h = HOLDERFactory::object(tool->GetObjectTag());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(Fixture::journal_lines(), Lines{"HOLDERFactory::object(T1, " + std::to_string(h->GetObjectTag()) + ")"});
    EXPECT_EQ(h->GetAssignedPart(), tool->GetAssignedPart());
    EXPECT_EQ(h->ask_diameter(), 0.0);

    // h exists before the mark, so it outlives the undo with its values back at 0. The section
    // called made comes after the mark and is taken away entirely.
    UNDO_PYX_mark_t m = f.mark();
    h->set_diameter(10);
    h->set_length(30);
    h->set_taper_angle(0.25);
    h->set_corner_radius(1);
    EXPECT_EQ(h->ask_length(), 30.0);
    HOLDER* made = HOLDERFactory::object(tool->GetObjectTag());
    // The tag is saved now because made must not be used once the undo has removed the object; a
    // lookup by tag is still possible and gives null.
    const tag_t madeTag = made->GetObjectTag();
    f.undo_to(m);
    EXPECT_EQ(h->ask_diameter(), 0.0);
    EXPECT_EQ(h->ask_taper_angle(), 0.0);
    EXPECT_EQ(TAG_ask_pointer_of_tag(madeTag), nullptr);

    // A refusal shows as a null return and not as an error, so callers have to test the pointer
    // even for a proper tool.
    HOST_refuse_holders(true);
    EXPECT_EQ(HOLDERFactory::object(tool->GetObjectTag()), nullptr);
}

// The arguments are the lower diameter, the upper diameter and the length. From 10 to 14 over a
// length of 2 the radius grows by 2, so the tangent is 2 / 2 = 1. The way back gives 10 + 2 * 2 *
// 1 = 14, and equal diameters give the angle 0.
TEST(HolderSections, AngleAndUpperDiameterAreInverse)
{
    const double angle = HOLDER::GetAngleFromUpperDia(10, 14, 2);
    EXPECT_DOUBLE_EQ(angle, std::atan(1.0));
    EXPECT_DOUBLE_EQ(HOLDER::GetUpperDiaFromAngle(10, angle, 2), 14);
    EXPECT_DOUBLE_EQ(HOLDER::GetAngleFromUpperDia(10, 10, 5), 0);
}

// Makes a tracking point for a tool, writes its three reals and five ints in one call, and undoes
// them. The point precedes the mark, so it stays and its values return to 0.
TEST(MillTrackpoints, MadeForAToolWithValuesAndAUserName)
{
    Fixture f;
    CUTTER* tool = f.tool("T1");
    EXPECT_EQ(MILL_TRACKPOINTFactory::object(f.group("G")->GetObjectTag()), nullptr);

    Fixture::start_journal();
    MILL_TRACKPOINT* p = MILL_TRACKPOINTFactory::object(tool->GetObjectTag());
    ASSERT_NE(p, nullptr);
    const std::string tag = std::to_string(p->GetObjectTag());
    EXPECT_TRUE(VORN::OM::IsSubClass(p->GetClassId(), TRACKPOINT::ClassId));
    EXPECT_STREQ(VORN::OM::UserObjectName::Get(p), "");
    EXPECT_EQ(tool->ask_tag_array_count(1060), 0); // the caller lists it

    UNDO_PYX_mark_t m = f.mark();
    const double reals[3] = {1.5, 2, -3};
    const int ints[5] = {4, 5, 6, 7, 8};
    p->set_values(reals, ints);
    double r[3];
    int i[5];
    p->ask_values(r, i);
    EXPECT_EQ(r[0], 1.5);
    EXPECT_EQ(i[4], 8);
    EXPECT_EQ(Fixture::journal_lines(), (Lines{"MILL_TRACKPOINTFactory::object(T1, " + tag + ")",
                                               "MILL_TRACKPOINT::set_values(" + tag + ", (1.5, 2, -3), (4, 5, 6, 7, 8))"}));
    f.undo_to(m);
    // The second output may be null when the ints are not wanted.
    p->ask_values(r, nullptr);
    EXPECT_EQ(r[0], 0.0);

    HOST_refuse_mill_trackpoints(true);
    EXPECT_EQ(MILL_TRACKPOINTFactory::object(tool->GetObjectTag()), nullptr);
}

// rm503 counts the records that refer to an object and rm407 gives the one at a zero-based index.
// Both look only at the record types passed in.
TEST(RecordManager, ItemHoldersAndTheOwningOperation_OwnersFirst)
{
    Fixture f;
    CUTTER* tool = f.tool("T1");
    MILL_TRACKPOINT* point = MILL_TRACKPOINTFactory::object(tool->GetObjectTag());
    const tag_t p = point->GetObjectTag();
    OPR* o = f.operation("O", f.group("G"));
    OPR_data* data = Cam::EngRetDataFactory::Create(o->GetObjectTag());
    const tag_t d = data->GetObjectTag();
    const int* all = RM__record_type_codes;

    // Being made for the tool is no reference by itself: the count stays 0 until an item holds the
    // point.
    EXPECT_EQ(rm503(p, RM__record_type_count, all), 0);
    // The data's item is written before the tool's, yet the tool is expected at index 0, so the
    // order does not follow the writes.
    data->set_tag_array(1061, 1, &p);
    tool->set_tag_array(1060, 1, &p);
    EXPECT_EQ(rm503(p, RM__record_type_count, all), 2);
    EXPECT_EQ(rm407(p, RM__record_type_count, all, 0), tool->GetObjectTag()); // made first
    EXPECT_EQ(rm407(p, RM__record_type_count, all, 1), d);
    // An index past the end or below zero gives NULL_TAG, which lets a caller walk the records
    // until the first null.
    EXPECT_EQ(rm407(p, RM__record_type_count, all, 2), NULL_TAG);
    EXPECT_EQ(rm407(p, RM__record_type_count, all, -1), NULL_TAG);

    // The data's operation owns it; a PARAM that holds the data in an item comes after it.
    PARAM* holder = f.make<PARAM>("H");
    holder->set_tag(121, d);
    ASSERT_EQ(rm503(d, RM__record_type_count, all), 2);
    EXPECT_EQ(rm407(d, RM__record_type_count, all, 0), o->GetObjectTag());
    EXPECT_EQ(rm407(d, RM__record_type_count, all, 1), holder->GetObjectTag());
    const int owners = RM_RECORD_OWNER;
    EXPECT_EQ(rm503(d, 1, &owners), 1);
    const int items = RM_RECORD_ITEM;
    // Index 0 is now the holder, which stood at index 1 when all types were asked for: the index
    // counts within the chosen types.
    EXPECT_EQ(rm407(d, 1, &items, 0), holder->GetObjectTag());
    EXPECT_EQ(rm503(d, 0, nullptr), 0);
    EXPECT_EQ(rm503(NULL_TAG, RM__record_type_count, all), 0);

    // An item no longer holding it is no record.
    data->set_tag_array(1061, 0, nullptr);
    // Two items held the point before; with the data's array emptied, the tool's is the one left.
    EXPECT_EQ(rm503(p, 1, &items), 1);
}

// The count of operation data is 1 from creation and can be set by the test. Each entry of the
// update list keeps the three arguments of its call in order, as does the journal line.
TEST(RecordManager, OperationDataCountAndTheUpdateList)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    OPR_data* data = Cam::TravDataFactory::Create(o->GetObjectTag());
    EXPECT_EQ(data->ask_count(), 1);
    HOST_set_opr_data_count(data, 0);
    EXPECT_EQ(data->ask_count(), 0);

    EXPECT_TRUE(HOST_opr_update_list(o).empty());
    Fixture::start_journal();
    o->OprInsertToUpdateList(2, 1061, 77);
    EXPECT_EQ(Fixture::journal_lines(), Lines{"OprInsertToUpdateList(O, 2, 1061, 77)"});
    EXPECT_EQ(HOST_opr_update_list(o), (std::vector<HOST_OprUpdate>{{2, 1061, 77}}));
}

} // namespace
