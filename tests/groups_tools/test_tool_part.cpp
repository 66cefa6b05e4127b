// The tool-part manager: usable junctions, replacing and showing them, the WCS following the tool tip, moving the
// tool tip between tracking points, cutting geometries and the commit. Also the user names of objects.
#include "corvane/cutter.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/stub.hpp"
#include "dostrel/user_name.hpp"
#include "ferlow/color.hpp"
#include "groups_tools/CamBuilder_ManageToolPartBuilder.hpp"
#include "kelmora/entity_display.hpp"
#include "kelmora/update.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "varsk/occurrence.hpp"
#include "vetrix/mtb.hpp"
#include "wendal/wcs.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int OverCountingToolPartClassId;

// Claims one cutting geometry more than it holds, so that filling the list fails.
class OverCountingToolPart : public ManageToolPartBuilder {
    MERROW_OM_CLASS(OverCountingToolPart);

public:
    // With two geometries stored it answers 3, so a loop up to this count asks for a third that
    // does not exist.
    int GetNumCuttingGeometries() const override { return ManageToolPartBuilder::GetNumCuttingGeometries() + 1; }

protected:
    OverCountingToolPart(int a, void* b) : ManageToolPartBuilder(a, b) {}
    void InitCreate(PARAM* param) { ManageToolPartBuilder::InitCreate(param); }
};

// Create is only declared here; the MERROW_FACTORY line below repeats its parameter list and the
// arguments it passes on, so the two must agree.
class OverCountingToolPartFactory {
public:
    static OverCountingToolPart* Create(PARAM* param);
};

MERROW_CLASS_RECORD(OverCountingToolPart);
MERROW_FACTORY(OverCountingToolPart, (PARAM * param), (param));
// The base class is named as text, so renaming the base means changing this string by hand.
MERROW_CLASS_SCHEMA(OverCountingToolPart, "VORN::CamBuilder::ManageToolPartBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;
using Row = std::array<double, 3>;

// The expected journal lines below contain these item numbers as plain text, for example
// "set_tag_value(T1, 1197, ", so a changed number has to be changed there too.
constexpr int kToolPartMounting = 1197;
constexpr int kToolTip = 1198;
constexpr int kCluster = 1199;

// Compares whole lines, so the expected text must match the journal exactly, including brackets
// and spaces.
bool ToolPartHas(const Lines& lines, const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
int Count(const Lines& lines, const std::string& line) { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
std::string Deleted(tag_t tag) { return "UPDATE_log_entity_to_delete(" + std::to_string(tag) + ")"; }
// A tag counts as alive if it leads to an object, so a number that was never given out, such as
// 987654, reads as dead.
bool Alive(tag_t tag) { return TAG_ask_pointer_of_tag(tag) != nullptr; }

// Returns the matrix by value, row after row, so that two readings can be compared with ==.
std::array<double, 9> Wcs()
{
    std::array<double, 9> m;
    WCS_ask_matrix(m.data());
    return m;
}

Row ToolPartOrigin(tag_t csys)
{
    Row o;
    ES_ask_csys_origin(csys, o.data());
    return o;
}

class ToolPartTest : public ::testing::Test {
protected:
    // Comes first because the tool and the coordinate systems below are created in the environment
    // it sets up.
    Fixture f;
    CUTTER* tool = f.tool("T1");
    tag_t mounting = HOST_create_csys({0, 0, 0});
    // Its origin differs from that of the mounting junction, so taking one for the other shows in
    // the coordinates.
    tag_t tip = HOST_create_csys({1, 2, 3});

    // Null stands for the fixture's own tool. Another param, such as a program group, can be
    // passed to see what happens without a tool.
    CB::ManageToolPartBuilder* Create(PARAM* param = nullptr)
    {
        return CB::ManageToolPartBuilderFactory::Create(param ? param : tool);
    }
};

// A junction is usable if it is a coordinate system or an occurrence whose prototype is one. The
// builder keeps the occurrence's own tag and not that of the prototype; everything else reads as
// none.
TEST_F(ToolPartTest, UnusableJunctionsAreIgnoredAtCreation)
{
    struct Case {
        const char* name;
        tag_t junction;
        bool usable;
    };
    const tag_t stub = HOST_create_stub();
    const Case cases[] = {
        {"none", NULL_TAG, false},
        {"stub", stub, false},
        {"occurrence without prototype", HOST_create_occurrence(NULL_TAG, NULL_TAG), false},
        {"occurrence of a stub", HOST_create_occurrence(stub, NULL_TAG), false},
        {"occurrence of a junction", HOST_create_occurrence(mounting, NULL_TAG), true},
        {"junction", mounting, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the builder is made, because the junctions are read from the items at
        // creation.
        tool->set_tag(kToolPartMounting, c.junction);
        CB::ManageToolPartBuilder* b = Create();
        EXPECT_EQ(b->GetMountingJunctionTag(), c.usable ? c.junction : NULL_TAG);
        b->cascade_destroy();
    }
}

TEST_F(ToolPartTest, CreationReadsTheToolPartAndShowsTheJunctions)
{
    // Makes 5 the closest colour to 77, the colour a mounting junction gets. The mounting junction
    // must therefore show 5, while the tool tip keeps 146.
    HOST_set_closest_color(77, 5);
    // Only the mounting junction is condemned beforehand, yet the two displays expected below
    // differ in nothing but the colour.
    HOST_set_condemned(mounting, true);
    tool->set_tag(kToolPartMounting, mounting);
    tool->set_tag(kToolTip, tip);
    tool->set_int(kCluster, 4);
    tool->SetExportToolPartToggleState(true);
    const tag_t geometries[] = {21, 22};
    tool->set_cutting_geometries(2, geometries);
    CB::ManageToolPartBuilder* b = nullptr;
    const Lines lines = Fixture::journal_of([&] { b = Create(); });
    // Creation opens with this call and false; a commit ends with the same call and true.
    EXPECT_EQ(lines.front(), "NCMCT_ManageToolJunctions(T1, false)");
    EXPECT_EQ(b->GetMountingJunctionTag(), mounting);
    EXPECT_EQ(b->GetR1ToolTipJunctionTag(), tip);
    EXPECT_EQ(b->GetR1ToolTipClusterValue(), 4);
    EXPECT_TRUE(b->GetExportToolPartToggleState());
    ASSERT_EQ(b->GetNumCuttingGeometries(), 2);
    EXPECT_EQ(HOST_entity_display(mounting), (HOST_EntityDisplay{5, 0, 1, false}));
    EXPECT_EQ(HOST_entity_display(tip), (HOST_EntityDisplay{146, 0, 1, false}));
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.ManageToolPartBuilder");
    // The returned name belongs to the caller and has to be freed.
    SM_free(name);
    b->cascade_destroy();
}

// Replacing hides the old junction; it lives on while the items name it, so a builder given up leaves nothing
// dangling.
TEST_F(ToolPartTest, ReplacedJunctionIsBlankedAndKeptUntilTheCommit)
{
    tool->set_tag(kToolPartMounting, mounting);
    tool->set_tag(kToolTip, tip);
    CB::ManageToolPartBuilder* b = Create();
    struct Case {
        const char* name;
        tag_t old;
        // Wrapping the calls lets both junctions share one table although the tool tip's update
        // takes a cluster as well.
        std::function<void(tag_t)> replace;
        int color;
    };
    const Case cases[] = {
        {"mounting", mounting, [&](tag_t t) { b->UpdateMountingJunctionTag(t); }, 77},
        {"tool tip", tip, [&](tag_t t) { b->UpdateR1ToolTipJunctionTag(t, 2); }, 146},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const tag_t replacement = HOST_create_csys({4, 5, 6});
        // Replacing must neither log a deletion nor run an update, so the count has to stay as it
        // is here.
        const int updates = HOST_update_count();
        const Lines lines = Fixture::journal_of([&] { c.replace(replacement); });
        EXPECT_TRUE(ToolPartHas(lines, "ES_write_blank_status(" + std::to_string(c.old) + ", 1)"));
        EXPECT_FALSE(ToolPartHas(lines, Deleted(c.old)));
        EXPECT_EQ(HOST_update_count(), updates);
        EXPECT_TRUE(Alive(c.old));
        EXPECT_EQ(HOST_entity_display(replacement).color, c.color);
        EXPECT_EQ(HOST_entity_display(replacement).visibility, 1);
    }
    // The cluster came in with the tool tip's update; the mounting junction has none.
    EXPECT_EQ(b->GetR1ToolTipClusterValue(), 2);
    // The same junction again replaces nothing.
    const tag_t held = b->GetMountingJunctionTag();
    EXPECT_FALSE(ToolPartHas(Fixture::journal_of([&] { b->UpdateMountingJunctionTag(held); }), Deleted(held)));
    EXPECT_TRUE(Alive(held));
    // The builder is destroyed without a commit, so both items must still name the original
    // junctions, and these must still exist.
    b->cascade_destroy();
    EXPECT_EQ(tool->ask_tag(kToolPartMounting), mounting);
    EXPECT_EQ(tool->ask_tag(kToolTip), tip);
    EXPECT_TRUE(Alive(mounting));
    EXPECT_TRUE(Alive(tip));
}

// The commit deletes, undoably, only the coordinate system the item named; what a caller gave on the way, and an
// object of another class in either place, stays.
TEST_F(ToolPartTest, CommitDeletesOnlyTheReplacedJunctionTheToolOwned)
{
    // The tag of a second tool: a living object that is no coordinate system. As a mounting
    // junction it is accepted, unlike in the tool tip's place.
    const tag_t other = f.tool("T2")->GetObjectTag();
    struct Case {
        const char* name;
        tag_t stored;      // what item 1197 names at creation
        tag_t passedOver;  // given, then replaced before the commit
        tag_t committed;   // what the commit writes
        bool storedDeleted;
    };
    const tag_t a = HOST_create_csys({1, 0, 0});
    const tag_t b1 = HOST_create_csys({2, 0, 0});
    const tag_t c1 = HOST_create_csys({3, 0, 0});
    const tag_t d = HOST_create_csys({4, 0, 0});
    const Case cases[] = {
        {"junction by junction", a, b1, c1, true},
        {"junction by another object", d, NULL_TAG, other, true},
        {"another object by a junction", other, NULL_TAG, HOST_create_csys({5, 0, 0}), false},
        {"back to the stored junction", mounting, b1, mounting, false},
        {"stored junction taken by the other item", tip, NULL_TAG, HOST_create_csys({6, 0, 0}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tool->set_tag(kToolPartMounting, c.stored);
        // When the mounting item names the tool tip's junction, the tool tip item starts empty, so
        // the junction is stored in one place only.
        tool->set_tag(kToolTip, c.stored == tip ? NULL_TAG : tip);
        CB::ManageToolPartBuilder* b = Create();
        // The builder takes the junction as its tool tip before the mounting place gives it up. It
        // is then still in use at the commit and must not be deleted.
        if (c.stored == tip)
            b->UpdateR1ToolTipJunctionTag(tip, 0);
        if (c.passedOver != NULL_TAG)
            b->UpdateMountingJunctionTag(c.passedOver);
        b->UpdateMountingJunctionTag(c.committed);
        // Set after the updates and before the commit, so the undo brings back the stored tag and
        // a deleted junction but leaves the builder's updates out of it.
        const UNDO_PYX_mark_t mark = f.mark();
        const Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
        EXPECT_EQ(tool->ask_tag(kToolPartMounting), c.committed);
        EXPECT_EQ(ToolPartHas(lines, Deleted(c.stored)), c.storedDeleted);
        EXPECT_EQ(Alive(c.stored), !c.storedDeleted);
        EXPECT_TRUE(Alive(c.committed));
        if (c.passedOver != NULL_TAG) {
            // A junction that was given and replaced again before the commit was never named by
            // the item, so it stays the caller's.
            EXPECT_TRUE(Alive(c.passedOver));
        }
        EXPECT_TRUE(Alive(other));
        f.undo_to(mark);
        EXPECT_TRUE(Alive(c.stored));
        EXPECT_EQ(tool->ask_tag(kToolPartMounting), c.stored);
        b->cascade_destroy();
    }
}

TEST_F(ToolPartTest, WcsFollowsTheToolTipJunction)
{
    // Junction axes: X along +Y, Y along -X.
    const tag_t junction = HOST_create_csys({1, 2, 3}, {0, 1, 0}, {-1, 0, 0});
    // The axes are turned so that the rows of the expected matrices differ from each other and a
    // swapped or transposed row is noticed.
    tool->set_tag(kToolTip, junction);
    for (bool turning : {false, true}) {
        SCOPED_TRACE(turning ? "turning tool" : "milling tool");
        // The kind of tool is set before creation, since creating the builder already places the
        // WCS.
        HOST_set_turning_tool(tool, turning);
        CB::ManageToolPartBuilder* b = nullptr;
        const Lines lines = Fixture::journal_of([&] { b = Create(); });
        EXPECT_TRUE(ToolPartHas(lines, "base_WCS_Origin()"));
        double origin[3];
        WCS_ask_origin(origin);
        EXPECT_EQ(Row({origin[0], origin[1], origin[2]}), (Row{1, 2, 3}));
        // A milling tool's WCS is F·M, F of rows (0, 0, -1), (0, 1, 0), (1, 0, 0): its rows -Z, Y, X of the junction.
        const std::array<double, 9> expected = turning ? std::array<double, 9>{0, 1, 0, -1, 0, 0, 0, 0, 1}
                                                       : std::array<double, 9>{0, 0, -1, -1, 0, 0, 0, 1, 0};
        // A turning tool takes the junction's rows as they are: X (0, 1, 0), Y (-1, 0, 0) and Z,
        // their cross product, (0, 0, 1). For a milling tool the same axes give -Z (0, 0, -1),
        // then Y, then X.
        EXPECT_EQ(Wcs(), expected);
        b->cascade_destroy();
    }
}

TEST_F(ToolPartTest, WcsChangeIsUndone)
{
    tool->set_tag(kToolTip, tip);
    const std::array<double, 9> before = Wcs();
    const UNDO_PYX_mark_t mark = f.mark();
    // Only the tag is kept, because the undo also removes the builder and a pointer to it would
    // dangle. Creation alone is enough to move the WCS.
    const tag_t made = Create()->GetObjectTag();
    EXPECT_NE(Wcs(), before);
    f.undo_to(mark);
    EXPECT_EQ(Wcs(), before);
    EXPECT_FALSE(Alive(made));
}

// The tool tip must be a coordinate system for the WCS to follow it: any other tag raises the host's 580106
// before the builder, the old junction, its cluster or the WCS change.
TEST_F(ToolPartTest, AToolTipThatIsNoCoordinateSystemIsRefusedBeforeAnythingChanges)
{
    tool->set_tag(kToolTip, tip);
    tool->set_int(kCluster, 4);
    // One tag names a living point and the other names nothing; both must be refused in the same
    // way.
    const tag_t notCsys[] = {HOST_create_point(7, 7, 7), 987654};
    for (tag_t junction : notCsys) {
        SCOPED_TRACE(junction);
        CB::ManageToolPartBuilder* b = Create();
        const std::array<double, 9> wcs = Wcs();
        const HOST_EntityDisplay shown = HOST_entity_display(tip);
        // The error is caught inside the recorded call, so the journal covers the whole refused
        // update and must be empty.
        const Lines lines = Fixture::journal_of(
            [&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->UpdateR1ToolTipJunctionTag(junction, 2); }), 580106); });
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(b->GetR1ToolTipJunctionTag(), tip);
        EXPECT_EQ(b->GetR1ToolTipClusterValue(), 4);
        EXPECT_EQ(HOST_entity_display(tip), shown);
        EXPECT_EQ(Wcs(), wcs);
        b->cascade_destroy();
    }
}

// A replaced junction that something else still names stays: another dialog over the same tool (or a copy of
// the builder), another tool's item. Each would otherwise name a deleted system after the update.
TEST_F(ToolPartTest, CommitKeepsAReplacedJunctionAnotherStoreNames)
{
    enum class Holder { OtherDialog, Copy, OtherTool };
    const struct {
        const char* name;
        Holder holder;
    } cases[] = {{"another dialog over the tool", Holder::OtherDialog},
                 {"a copy of the builder", Holder::Copy},
                 {"another tool's item", Holder::OtherTool}};
    // One second tool serves all cases, so its mounting item is set or cleared in every turn.
    CUTTER* other = f.tool("T2");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const tag_t stored = HOST_create_csys({1, 0, 0}), storedTip = HOST_create_csys({2, 0, 0});
        tool->set_tag(kToolPartMounting, stored);
        tool->set_tag(kToolTip, storedTip);
        other->set_tag(kToolPartMounting, c.holder == Holder::OtherTool ? stored : NULL_TAG);
        CB::ManageToolPartBuilder* b = Create();
        // Made before the updates below, so the second builder still holds the stored junctions
        // when the first one commits.
        CB::ManageToolPartBuilder* holder = c.holder == Holder::OtherDialog ? Create() : nullptr;
        // Copied at this point for the same reason: the copy takes over the stored junctions and
        // not the new ones.
        if (c.holder == Holder::Copy)
            holder = static_cast<CB::ManageToolPartBuilder*>(OM_deep_copy_object(b, nullptr));
        // These two hide the fixture's members of the same names for the rest of the turn.
        const tag_t mounting = HOST_create_csys({3, 0, 0}), tip = HOST_create_csys({4, 0, 0});
        b->UpdateMountingJunctionTag(mounting);
        b->UpdateR1ToolTipJunctionTag(tip, 0);
        const Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
        // Runs an update after the commit, so that whatever was logged for deletion is gone before
        // the tags are asked about.
        UPDATE_do_update();
        EXPECT_EQ(tool->ask_tag(kToolPartMounting), mounting);
        EXPECT_EQ(tool->ask_tag(kToolTip), tip);
        EXPECT_FALSE(ToolPartHas(lines, Deleted(stored)));
        EXPECT_TRUE(Alive(stored));
        if (holder) {
            EXPECT_EQ(holder->GetMountingJunctionTag(), stored);
            // A second builder names the old tool tip as well, so that one must survive too and
            // not just the mounting junction.
            EXPECT_TRUE(Alive(holder->GetR1ToolTipJunctionTag()));
            holder->cascade_destroy();
        } else {
            // Nothing else names the old tool tip: it goes as a replaced junction does.
            EXPECT_TRUE(ToolPartHas(lines, Deleted(storedTip)));
            // In this case the second tool names only the old mounting junction, so the tool tip
            // is deleted while the mounting junction stays.
            EXPECT_FALSE(Alive(storedTip));
        }
        b->cascade_destroy();
    }
}

// Without a machine tool builder the commit deletes the replaced junction and runs one update.
// With one it still writes the new tag, but neither deletes nor updates.
TEST_F(ToolPartTest, CommitWritesChangedJunctionsAndDeletesTheOldOnesWithoutMachine)
{
    for (bool machine : {false, true}) {
        SCOPED_TRACE(machine ? "machine tool builder" : "no machine");
        HOST_set_machine_tool_builder(f.part(), machine ? tip : NULL_TAG);
        // Made anew in each turn, because the first turn's commit deletes it.
        const tag_t oldMounting = HOST_create_csys({0, 0, 0});
        tool->set_tag(kToolPartMounting, oldMounting);
        tool->set_tag(kToolTip, tip);
        CB::ManageToolPartBuilder* b = Create();
        // The item still names the old junction; the builder already holds the new one.
        const tag_t newMounting = HOST_create_csys({7, 0, 0});
        b->UpdateMountingJunctionTag(newMounting);
        b->SetExportToolPartToggleState(true);
        const tag_t geometries[] = {31, 32, 33};
        b->SetCuttingGeometries(3, geometries);
        const int updates = HOST_update_count();
        const Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
        EXPECT_TRUE(ToolPartHas(lines, "set_tag_value(T1, 1197, " + std::to_string(newMounting) + ")"));
        // The tool tip was not changed, so its item is not written at all.
        EXPECT_FALSE(ToolPartHas(lines, "set_tag_value(T1, 1198, " + std::to_string(tip) + ")"));
        EXPECT_EQ(ToolPartHas(lines, Deleted(oldMounting)), !machine);
        EXPECT_EQ(Count(lines, "UPDATE_do_update()"), machine ? 0 : 1);
        EXPECT_EQ(HOST_update_count(), updates + (machine ? 0 : 1));
        // The cluster is written although it is unchanged, unlike the junction items.
        EXPECT_TRUE(ToolPartHas(lines, "set_int(T1, 1199, 0)"));
        EXPECT_TRUE(ToolPartHas(lines, "CUTTER::SetExportToolPartToggleState(T1, true)"));
        EXPECT_TRUE(ToolPartHas(lines, "set_cutting_geometries(T1, [31, 32, 33])"));
        EXPECT_EQ(lines.back(), "NCMCT_ManageToolJunctions(T1, true)");
        EXPECT_TRUE(tool->AskExportToolPartToggleState());
        b->cascade_destroy();
        // Put back so that the second turn also starts with the toggle off and has to turn it on
        // itself.
        tool->SetExportToolPartToggleState(false);
    }
}

// A junction whose object is gone by the commit, or a tag that never named one, reads as none there: the item
// is emptied, never left naming nothing, and the junction it held goes as a replaced one does.
TEST_F(ToolPartTest, CommitWritesNoneForAJunctionThatIsGone)
{
    // There is no case of a tool tip naming nothing, because such a tag is already refused at the
    // update with 580106. A tool tip can only be lost after it was accepted.
    struct Case {
        const char* name;
        int item;
        bool madeThenDeleted; // else a number that names nothing
    } cases[] = {{"mounting deleted", kToolPartMounting, true},
                 {"tool tip deleted", kToolTip, true},
                 {"mounting naming nothing", kToolPartMounting, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The item under test gets a junction of its own that the commit may delete; the other
        // item gets the fixture's, which must still be there at the end of each turn.
        const tag_t held = HOST_create_csys({0, 0, 0});
        tool->set_tag(kToolPartMounting, c.item == kToolPartMounting ? held : mounting);
        tool->set_tag(kToolTip, c.item == kToolTip ? held : tip);
        CB::ManageToolPartBuilder* b = Create();
        tag_t gone = 987654;
        if (c.madeThenDeleted)
            gone = HOST_create_csys({8, 0, 0});
        if (c.item == kToolPartMounting)
            b->UpdateMountingJunctionTag(gone);
        else
            b->UpdateR1ToolTipJunctionTag(gone, 0);
        // Destroyed only after the builder accepted it, so the builder holds a tag that has gone
        // dead by the commit.
        if (c.madeThenDeleted)
            TAG_ask_pointer_of_tag(gone)->AsTaggedObject()->cascade_destroy();
        ASSERT_FALSE(Alive(gone));
        const Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
        EXPECT_EQ(tool->ask_tag(c.item), NULL_TAG);
        EXPECT_TRUE(ToolPartHas(lines, Deleted(held)));
        // The other item must keep its junction, so losing one does not empty both.
        EXPECT_EQ(tool->ask_tag(c.item == kToolTip ? kToolPartMounting : kToolTip),
                  c.item == kToolTip ? mounting : tip);
        b->cascade_destroy();
    }
}

TEST_F(ToolPartTest, CommitWithoutChangesWritesNoJunction)
{
    tool->set_tag(kToolPartMounting, mounting);
    tool->set_tag(kToolTip, tip);
    CB::ManageToolPartBuilder* b = Create();
    const Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("1197"), std::string::npos) << line;
        EXPECT_EQ(line.find("1198"), std::string::npos) << line;
        // Rules out both a logged deletion and an update run, since the names of both calls begin
        // with this word.
        EXPECT_EQ(line.find("UPDATE"), std::string::npos) << line;
    }
    // The cutting geometries are written on every commit to a tool, even as an empty list.
    EXPECT_TRUE(ToolPartHas(lines, "set_cutting_geometries(T1, [])"));
    b->cascade_destroy();
}

TEST_F(ToolPartTest, NewCsysOriginIsTheCoreDeltaInTheJunctionAxes)
{
    const tag_t junction = HOST_create_csys({1, 2, 3}, {0, 1, 0}, {-1, 0, 0});
    CB::ManageToolPartBuilder* b = Create();
    // Start values no result could be confused with, so the check below shows that a refused call
    // leaves the origin alone.
    double origin[3] = {-1, -1, -1};
    // A 0 on either side of the move gives false, and the delta is not even asked for.
    EXPECT_FALSE(b->ComputeNewCsysOrigin(junction, 0.8, 0, 3, origin));
    EXPECT_FALSE(b->ComputeNewCsysOrigin(junction, 0.8, 9, 0, origin));
    EXPECT_EQ(Row({origin[0], origin[1], origin[2]}), (Row{-1, -1, -1}));
    EXPECT_TRUE(HOST_tp_delta_calls().empty());

    // Prepares the answer for the move from 9 to 3: 0.5 along the junction's X axis and 0.25 along
    // its Y axis.
    HOST_script_tp_delta(9, 3, 0.5, 0.25);
    ASSERT_TRUE(b->ComputeNewCsysOrigin(junction, 0.8, 9, 3, origin));
    // O + 0.5 · (0, 1, 0) + 0.25 · (-1, 0, 0)
    EXPECT_EQ(Row({origin[0], origin[1], origin[2]}), (Row{0.75, 2.5, 3}));
    ASSERT_EQ(HOST_tp_delta_calls().size(), 1u);
    // The one radius passed in goes to the calculation twice, for the start and for the end.
    const HOST_TpDeltaCall& call = HOST_tp_delta_calls()[0];
    EXPECT_EQ(call.radius1, 0.8);
    EXPECT_EQ(call.radius2, 0.8);
    EXPECT_EQ(call.from, 9);
    EXPECT_EQ(call.to, 3);
    b->cascade_destroy();
}

TEST_F(ToolPartTest, WithoutAReferringTurningToolTheToolTipDoesNotMove)
{
    tool->set_tag(kToolTip, tip);
    CB::ManageToolPartBuilder* b = Create();
    // Starts at -1 to show that the radius is set to 0 even when the call returns false.
    double radius = -1;
    EXPECT_FALSE(b->GetCutterRadius(&radius));
    EXPECT_EQ(radius, 0);
    // A delta that is not zero is ready, so the tool tip stays in place because no turning tool
    // refers to it and not because there was nothing to move.
    HOST_script_tp_delta(9, 3, 0.5, 0.25);
    b->AdjustR1ToolTipJunctionTag(3);
    EXPECT_EQ(ToolPartOrigin(tip), (Row{1, 2, 3}));
    // The cluster is not taken over either; it would be 3 if the move had happened.
    EXPECT_EQ(b->GetR1ToolTipClusterValue(), 0);
    b->cascade_destroy();
}

TEST_F(ToolPartTest, TrackPointOffsetsAreTheToolTipSeenFromTheMountingJunction)
{
    tool->set_tag(kToolTip, HOST_create_csys({4, 6, 1}, {0, 1, 0}, {-1, 0, 0}));
    CB::ManageToolPartBuilder* b = Create();
    double x = 0, y = 0;
    // Both junctions are needed, and only the tool tip is known so far.
    EXPECT_FALSE(b->ComputeTrackPointOffsetsFromJunctions(&x, &y));
    // The mounting junction lies at (1, 2, 1) and the tool tip at (4, 6, 1), which gives the
    // difference (3, 4, 0) used below.
    b->UpdateMountingJunctionTag(HOST_create_csys({1, 2, 1}));
    ASSERT_TRUE(b->ComputeTrackPointOffsetsFromJunctions(&x, &y));
    // d = (3, 4, 0) in the tool tip's axes: X·d = 4, Y·d = -3.
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, -3);
    b->cascade_destroy();
}

TEST_F(ToolPartTest, CuttingGeometriesAreCopiedAndAFailingFillGivesNone)
{
    CB::ManageToolPartBuilder* b = Create();
    const tag_t geometries[] = {41, 42};
    b->SetCuttingGeometries(2, geometries);
    tag_t* tags = nullptr;
    ASSERT_EQ(b->GetCuttingGeometries(&tags), 2);
    EXPECT_EQ(std::vector<tag_t>(tags, tags + 2), (std::vector<tag_t>{41, 42}));
    // The list is a copy made for the caller, who has to free it.
    SM_free(tags);
    // A count of 0 with a null pointer empties the list. Reading it then gives 0 and a null
    // pointer, so there is nothing to free.
    b->SetCuttingGeometries(0, nullptr);
    EXPECT_EQ(b->GetCuttingGeometries(&tags), 0);
    EXPECT_EQ(tags, nullptr);
    b->cascade_destroy();

    CB::OverCountingToolPart* over = CB::OverCountingToolPartFactory::Create(tool);
    over->SetCuttingGeometries(2, geometries);
    // The failing call has to release the list it had begun to fill, so the count of outstanding
    // blocks must be the same afterwards.
    const int outstanding = HOST_memory_outstanding();
    // The pointer starts out pointing at something, so the null below must have been written by
    // the failing call.
    tag_t stale = 0;
    tags = &stale;
    EXPECT_EQ(over->GetCuttingGeometries(&tags), 0);
    EXPECT_EQ(tags, nullptr);
    EXPECT_EQ(HOST_memory_outstanding(), outstanding);
    // A commit writes none then.
    EXPECT_TRUE(ToolPartHas(Fixture::journal_of([&] { over->CommitTo(); }), "set_cutting_geometries(T1, [])"));
    over->cascade_destroy();
}

// A program group is a param but no tool. Creation then journals nothing, and the commit writes
// the cluster alone: no junction call, export toggle or cutting geometries.
TEST_F(ToolPartTest, OverAParamThatIsNoToolTheToolStepsAreLeftOut)
{
    NCGRP* group = f.program("P");
    CB::ManageToolPartBuilder* b = nullptr;
    EXPECT_EQ(Fixture::journal_of([&] { b = Create(group); }), Lines{});
    const Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_EQ(lines, (Lines{"set_int(P, 1199, 0)"}));
    b->cascade_destroy();
}

TEST(UserObjectName, SetAndReadBackAndUndone)
{
    Fixture f;
    CUTTER* tool = f.tool("T1");
    TRACKPOINT* point = HOST_add_tracking_point(tool, "TP");
    // An object without a name reads as an empty string and not as null.
    EXPECT_STREQ(VORN::OM::UserObjectName::Get(point), "");
    VORN::OM::UserObjectName::Set(point, "FIRST");
    // Set between the two names, so the undo has to return to "FIRST" and not to the empty name.
    const UNDO_PYX_mark_t mark = f.mark();
    const Lines lines = Fixture::journal_of([&] { VORN::OM::UserObjectName::Set(point, "SECOND"); });
    EXPECT_EQ(lines, (Lines{"OM::UserObjectName::Set(" + std::to_string(point->GetObjectTag()) + ", \"SECOND\")"}));
    EXPECT_STREQ(VORN::OM::UserObjectName::Get(point), "SECOND");
    f.undo_to(mark);
    EXPECT_STREQ(VORN::OM::UserObjectName::Get(point), "FIRST");
    VORN::OM::UserObjectName::Set(point, "");
    EXPECT_STREQ(VORN::OM::UserObjectName::Get(point), "");
    // Without an object there is nothing to name, and the call raises 580105.
    EXPECT_EQ(mtest::ErrorNumber([] { VORN::OM::UserObjectName::Set(nullptr, "X"); }), 580105);
}

TEST(ToolState, ExportToggleSubtypeAndCuttingGeometriesAreUndone)
{
    Fixture f;
    CUTTER* tool = f.tool("T1");
    HOST_set_tool_type(tool, 2, 1);
    // Taken after the type was set, so the undo must bring back subtype 1 and not some default.
    const UNDO_PYX_mark_t mark = f.mark();
    tool->SetExportToolPartToggleState(true);
    const tag_t geometries[] = {5};
    tool->set_cutting_geometries(1, geometries);
    CUTTER_set_subtype(tool, 4);
    HOST_set_library_tool(tool, true);
    CUTTER_remove_libref(tool);
    EXPECT_EQ(CUTTER_ask_subtype(tool), 4);
    // Changing the subtype leaves the type at 2.
    EXPECT_EQ(CUTTER_ask_type(tool), 2);
    f.undo_to(mark);
    EXPECT_FALSE(tool->AskExportToolPartToggleState());
    tag_t* tags = nullptr;
    // No cutting geometries were set at the mark, so the undo leaves an empty list.
    EXPECT_EQ(tool->ask_cutting_geometries(&tags), 0);
    EXPECT_EQ(CUTTER_ask_subtype(tool), 1);
    EXPECT_FALSE(CUTTER_is_library_tool(tool));
}

} // namespace
