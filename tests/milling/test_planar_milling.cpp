// Planar milling, engraving and plunge milling: the tracking points and the drive point, the profile items, the
// geometry they make, the plunge items and their checks, the road of one edit from creation to commit and undo.
#include "corvane/cutter.hpp"
#include "corvane/dead_tags.hpp"
#include "corvane/machining_data.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/planar.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_ArcOutputTypeCiBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "geometry/CamBuilder_CamGeometry.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "milling/CamBuilder_CutLevelPlanar.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "milling/CamBuilder_EngravingBuilder.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "milling/CamBuilder_MillCutParameters.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "milling/CamBuilder_MultiplePassesBuilder.hpp"
#include "milling/CamBuilder_OutputUncutRegions.hpp"
#include "milling/CamBuilder_PlanarMillingBuilder.hpp"
#include "milling/CamBuilder_PlungeMillingBuilder.hpp"
#include "milling/CamBuilder_StepUpBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int ProbePlungeMillingBuilderClassId;

// Plunge milling whose InitCreate a test runs again.
class ProbePlungeMillingBuilder : public PlungeMillingBuilder {
    MERROW_OM_CLASS(ProbePlungeMillingBuilder);

public:
    // Repeats the initialisation on a builder that Create has already initialised, with the PARAM
    // it holds, so its members are replaced while the old ones are still referenced.
    void InitCreateAgain() { InitCreate(GetParamObject()); }

protected:
    ProbePlungeMillingBuilder(int a, void* b) : PlungeMillingBuilder(a, b) {}
    void InitCreate(PARAM* param) { PlungeMillingBuilder::InitCreate(param); }
};

class ProbePlungeMillingBuilderFactory {
public:
    static ProbePlungeMillingBuilder* Create(PARAM* param);
};

MERROW_CLASS_RECORD(ProbePlungeMillingBuilder);
MERROW_FACTORY(ProbePlungeMillingBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ProbePlungeMillingBuilder, "VORN::CamBuilder::PlungeMillingBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

// Keeps the matching lines in their order, so a test can count them, compare them or expect none.
// The match is a plain substring: "(O, 345," ends in a comma so that item 3450 would not match.
std::vector<std::string> PlanarMillingContaining(const std::vector<std::string>& lines, const std::string& needle)
{
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.find(needle) != std::string::npos)
            found.push_back(line);
    return found;
}

// Each needle shows in a line after the line of the needle before it.
void PlanarMillingExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& needles)
{
    // One cursor serves all needles and moves forward only, so other lines may lie between two
    // matches. With lines a, x, b and needles a, b it stops at 0 and then at 2.
    std::size_t at = 0;
    for (const std::string& needle : needles) {
        while (at < lines.size() && lines[at].find(needle) == std::string::npos)
            ++at;
        // A needle that is not found leaves the cursor at the end. The ASSERT leaves this helper
        // only; the calling test carries on.
        ASSERT_LT(at, lines.size()) << needle << " missing or out of order";
    }
}

// Asks the count first to size the buffer. An item without tags gives an empty vector, which the
// tests use to say that nothing is stored.
std::vector<tag_t> PlanarMillingTags(PARAM* param, int index)
{
    int count = param->ask_tag_array_count(index);
    std::vector<tag_t> tags(static_cast<std::size_t>(count));
    if (count)
        param->ask_tag_array(index, &count, tags.data());
    return tags;
}

// Expects the PARAM to answer a feed value for item 17; the unit is read because the call delivers
// both, and then dropped.
double PlanarMillingCutFeed(PARAM* param)
{
    double value = 0;
    int unit = 0;
    param->ask_feed_value(17)->ask_value_and_unit(&value, &unit);
    return value;
}

// Lists the parameter index of each geometry in the builder's own order, so a comparison also
// shows repeats and a changed order.
std::vector<int> PlanarMillingGeometryTypes(CB::OperationBuilder* b)
{
    std::vector<int> types;
    for (int k = 0; k < b->GetGeomLength(); ++k)
        types.push_back(b->GetGeomElement(k)->GetParamIndex());
    return types;
}

// A planar milling operation under a group whose tolerances and stepover limit pass validation, with a tool of
// diameter 10 and two tracking points.
struct PlanarMilling : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    CUTTER* tool = f.tool("T1");
    TRACKPOINT* t1 = HOST_add_tracking_point(tool, "TP1");
    TRACKPOINT* t2 = HOST_add_tracking_point(tool, "TP2");
    // Made at the end of the constructor body, once the group and the tool have their values.
    // Members of a derived fixture are initialised after that, so they can use both as well.
    PMOP_pm* op = nullptr;

    PlanarMilling()
    {
        const double tolerances[2] = {0.03, 0.03};
        g->set_2d(109, tolerances);
        g->set_real(453, 100.0);
        g->set_int(319, 1);
        tool->set_length(1000, 10.0);
        op = f.make_operation<PMOP_pm>("O", g, {.tool = tool});
    }
    // The items a tracking point may bring, each with a value of the operation's own.
    void ToolItems()
    {
        for (int item : {1040, 1041, 1107, 1108, 1160})
            op->set_int(item, 1);
        op->set_length(1034, 2.0);
    }
};

// Type and subtype decide together: 1/5 drives while 1/4 and 2/5 do not. When the tool drives,
// creation itself stores the first point in item 1066 and drops the local values which that point
// replaces, before any commit.
TEST_F(PlanarMilling, ATrackingToolDrivesByItsFirstPointWhenTheOperationNamesNone)
{
    HOST_set_tracking_point_answers(t1, 1, 0, 1);
    struct Case {
        int type, subtype;
        bool drives;
    } const cases[] = {{15, 0, true}, {1, 5, true}, {1, 4, false}, {2, 5, false}};
    for (const Case& c : cases) {
        // The creation of the case before may have stored a point and removed local values.
        // Without this reset, 1/5 would find the point stored by 15/0 and would no longer test an
        // operation that names none.
        ToolItems();
        op->remove_local_value(1066);
        HOST_set_tool_type(tool, c.type, c.subtype);
        CB::PlanarMillingBuilder* b = CB::PlanarMillingBuilderFactory::Create(op);
        EXPECT_EQ(b->GetTpNum(), 2);
        EXPECT_EQ(static_cast<tag_t*>(b->GetTrackingPointTags())[1], t2->GetObjectTag());
        EXPECT_STREQ(static_cast<char**>(b->GetTrackingPointNames())[0], "TP1");
        // Position 0 is the answer whether or not a drive point was found, so it takes
        // IsDrivePointFound to tell the two apart.
        EXPECT_EQ(b->GetDrivePoint(), 0);
        EXPECT_EQ(b->IsDrivePointFound(), c.drives) << c.type << "/" << c.subtype;
        EXPECT_EQ(PlanarMillingTags(op, 1066), c.drives ? std::vector<tag_t>{t1->GetObjectTag()} : std::vector<tag_t>{});
        // The point brings its own Z offset and cutcom register, not its adjust register.
        for (int item : {1034, 1160, 1041, 1108})
            EXPECT_EQ(op->has_local_value(item), !c.drives) << item;
        // These two keep the operation's own value in every case, also when the point drives.
        for (int item : {1040, 1107})
            EXPECT_TRUE(op->has_local_value(item)) << item;
        b->destroy();
    }
}

// A first point deleted from the core, which the tool still lists, is no drive point to store.
TEST_F(PlanarMilling, ADeletedFirstPointIsNotStored)
{
    // Type 15 is one that takes the first point at creation, so the path that would store the
    // deleted point is really entered.
    HOST_set_tool_type(tool, 15, 0);
    op->remove_local_value(1066);
    OM_delete_object(t1);
    HOST_fail_dead_tag_writes(true);
    // Starts as null because a throw in Create would skip the assignment; EXPECT_NO_THROW lets the
    // test go on, and the null check then guards the destroy.
    CB::PlanarMillingBuilder* b = nullptr;
    EXPECT_NO_THROW(b = CB::PlanarMillingBuilderFactory::Create(op));
    EXPECT_FALSE(op->has_local_value(1066));
    if (b)
        b->destroy();
}

// A stored point outranks the tool's first one: t2 gives position 1. A stored point foreign to the
// tool gives position 0 and not found, yet creation leaves it in item 1066 in both cases.
TEST_F(PlanarMilling, TheStoredDrivePointIsFoundAmongTheToolsPoints)
{
    HOST_set_tool_type(tool, 15, 0);
    // A tracking point that exists but was not added to the tool.
    const tag_t elsewhere = HOST_create<TRACKPOINT>("ELSEWHERE")->GetObjectTag();
    struct Case {
        tag_t stored;
        int drivePoint;
        bool found;
    } const cases[] = {{t2->GetObjectTag(), 1, true}, {elsewhere, 0, false}};
    for (const Case& c : cases) {
        op->set_tag_array(1066, 1, &c.stored);
        CB::PlanarMillingBuilder* b = CB::PlanarMillingBuilderFactory::Create(op);
        EXPECT_EQ(b->GetDrivePoint(), c.drivePoint);
        EXPECT_EQ(b->IsDrivePointFound(), c.found);
        EXPECT_EQ(PlanarMillingTags(op, 1066), std::vector<tag_t>{c.stored});
        b->destroy();
    }
}

// Creation removes item 1066 here, although its tag is that of a living point, because the
// operation has no tool to look it up in. The count is then 0 and the tag array null.
TEST_F(PlanarMilling, WithoutAToolTheOperationsDrivePointGoes)
{
    OPR* bare = f.make_operation<PMOP_pm>("B", g);
    const tag_t point = t1->GetObjectTag();
    bare->set_tag_array(1066, 1, &point);
    CB::PlanarMillingBuilder* b = CB::PlanarMillingBuilderFactory::Create(bare);
    EXPECT_FALSE(bare->has_local_value(1066));
    EXPECT_EQ(b->GetTpNum(), 0);
    EXPECT_EQ(b->GetTrackingPointTags(), nullptr);
}

// The drive point is written only from a position inside the tracking points: any other leaves item 1066 as
// it is, with or without tracking points.
TEST_F(PlanarMilling, ADrivePointOutsideTheTrackingPointsLeavesTheStoredOne)
{
    // Needed for the whole test: with the subtype an operation starts with, a commit removes item
    // 1066, so nothing about positions could be seen.
    HOST_set_subtype(op, PMOP_SUBTYPE_PROFILE_DRIVE_POINT);
    const tag_t stored = t2->GetObjectTag();
    op->set_tag_array(1066, 1, &stored);
    CB::PlanarMillingBuilder* b = CB::PlanarMillingBuilderFactory::Create(op);
    EXPECT_EQ(b->GetDrivePoint(), 1);
    // Two tracking points make 0 and 1 the valid positions. 2 is the first one past the end, 5
    // lies well beyond it and -1 lies below.
    for (int position : {5, 2, -1}) {
        b->SetDrivePoint(position);
        b->commit();
        EXPECT_EQ(PlanarMillingTags(op, 1066), std::vector<tag_t>{stored}) << position;
    }
    // A valid position after the refused ones shows that the same builder still writes: t1
    // replaces t2.
    b->SetDrivePoint(0);
    b->commit();
    EXPECT_EQ(PlanarMillingTags(op, 1066), std::vector<tag_t>{t1->GetObjectTag()});

    OPR* bare = f.make_operation<PMOP_pm>("B", g, {.tool = f.tool("T2")});
    HOST_set_subtype(bare, PMOP_SUBTYPE_PROFILE_DRIVE_POINT);
    bare->set_tag_array(1066, 1, &stored);
    CB::PlanarMillingBuilder* without = CB::PlanarMillingBuilderFactory::Create(bare);
    EXPECT_EQ(without->GetTpNum(), 0);
    // With the drive point marked as found but no position to take it from, the commit leaves the
    // stored tag alone. Marked as not found, a few lines below, the commit removes the item.
    without->SetDrivePointFound(true);
    without->commit();
    EXPECT_EQ(PlanarMillingTags(bare, 1066), std::vector<tag_t>{stored});
    without->SetDrivePointFound(false);
    without->commit();
    EXPECT_FALSE(bare->has_local_value(1066));
}

// Creation stores the first point, as type 15 asks, whatever the subtype. It is the commit that
// removes item 1066 again when the operation is not a profile drive point.
TEST_F(PlanarMilling, OnlyAProfileDrivePointKeepsItsDrivePoint)
{
    HOST_set_tool_type(tool, 15, 0);
    CB::PlanarMillingBuilder* b = CB::PlanarMillingBuilderFactory::Create(op);
    ASSERT_TRUE(b->IsDrivePointFound());
    b->commit();
    EXPECT_FALSE(op->has_local_value(1066));
}

TEST_F(PlanarMilling, ReadsAndWritesTheProfileItems)
{
    // The core's value is not a plain 0 or 1: 2 reads as a profile pass, and switching the pass
    // off is written as 1.
    PMOP_set_fnpas(op, 2);
    PMOP_set_finish_stock(op, 0.25);
    PMOP_set_output_uncut_bnd(op, 1);
    op->set_length(345, 1.5);
    op->set_length(326, 0.75);
    op->set_int(333, 1);
    CB::PlanarMillingBuilder* b = CB::PlanarMillingBuilderFactory::Create(op);
    // GetCutParameters is declared with a more general type. The static cast is unchecked and
    // relies on a planar milling builder holding mill cut parameters.
    auto* cut = static_cast<CB::MillCutParameters*>(b->GetCutParameters());
    EXPECT_TRUE(b->IsBndProfilePass());
    EXPECT_EQ(b->GetProfilePassStock(), 0.25);
    EXPECT_EQ(b->GetZdepthOffset(), 1.5);
    EXPECT_EQ(cut->GetOutputUncutRegions()->GetOverlapDistance(), 0.75);
    EXPECT_TRUE(cut->GetOutputUncutRegions()->IsAutoSaveBoundary());
    EXPECT_TRUE(cut->IsStdSelfIntersect());
    ASSERT_NE(b->GetCutLevelPlanar(), nullptr);
    EXPECT_EQ(b->GetMultiplePassesBuilder(), nullptr);

    b->SetBndProfilePass(false);
    b->SetProfilePassStock(0.5);
    b->SetZdepthOffset(2.5);
    cut->GetOutputUncutRegions()->SetAutoSaveBoundary(false);
    cut->SetStdSelfIntersect(false);
    b->commit();
    EXPECT_EQ(PMOP_ask_fnpas(op), 1);
    EXPECT_EQ(PMOP_ask_finish_stock(op), 0.5);
    EXPECT_EQ(PMOP_ask_output_uncut_bnd(op), 0);
    EXPECT_EQ(op->ask_length(345), 2.5);
    EXPECT_EQ(op->ask_int(333), 0);

    // Item 345 that does not apply is neither read nor written.
    Fixture::not_applicable(op, {345});
    // A new builder, since the item is read at creation. It shows 0.0 although 2.5 was committed
    // just before, and its commit has no journal line for item 345.
    CB::PlanarMillingBuilder* other = CB::PlanarMillingBuilderFactory::Create(op);
    EXPECT_EQ(other->GetZdepthOffset(), 0.0);
    EXPECT_TRUE(PlanarMillingContaining(Fixture::journal_of([&] { other->commit(); }), "(O, 345,").empty());
}

TEST_F(PlanarMilling, OnlyA3dCurveProfileMakesGeometryAndMultiplePasses)
{
    CB::PlanarMillingBuilder* plain = CB::PlanarMillingBuilderFactory::Create(op);
    EXPECT_EQ(plain->GetGeomLength(), 0);

    // Set before the next creation because the builder chooses its geometry and its multiple
    // passes by the subtype it finds then.
    HOST_set_subtype(op, PMOP_SUBTYPE_3D_CURVE_PROFILE);
    CB::PlanarMillingBuilder* b = CB::PlanarMillingBuilderFactory::Create(op);
    EXPECT_EQ(PlanarMillingGeometryTypes(b), (std::vector<int>{3000, 3002, 3017}));
    CB::MultiplePassesBuilder* passes = b->GetMultiplePassesBuilder();
    ASSERT_NE(passes, nullptr);

    // Again: after the geometry it has, reported as it goes; the multiple passes stay.
    CB::Geometry* part = b->GetGeomElement(0);
    // At this level the core records assertions. ResetData appends the three types a second time,
    // which makes six entries and one assertion for each repeated type, while the first geometry
    // object stays where it was.
    MACH__checking_level = 1;
    b->ResetData();
    EXPECT_EQ(PlanarMillingGeometryTypes(b), (std::vector<int>{3000, 3002, 3017, 3000, 3002, 3017}));
    EXPECT_EQ(b->GetGeomElement(0), part);
    EXPECT_EQ(b->GetMultiplePassesBuilder(), passes);
    EXPECT_EQ(HOST_assertions().size(), 3u);
}

TEST_F(PlanarMilling, AChangeOfTheWallIsToldAsTheProfileWall)
{
    HOST_set_subtype(op, PMOP_SUBTYPE_3D_CURVE_PROFILE);
    CB::PlanarMillingBuilder* b = CB::PlanarMillingBuilderFactory::Create(op);
    // A dynamic cast yields null if the builder behind the geometry is no CamGeometry. Position k
    // follows the creation order 3000, 3002, 3017.
    auto adapter = [&](int k) { return dynamic_cast<CB::CamGeometry*>(b->GetGeomElement(k)->GetCamGeomBuilder()); };
    // Geometry 2 has parameter index 3017, yet the operation is told about 3003. Geometry 0 sets
    // the changed mark without such a message.
    EXPECT_EQ(Fixture::journal_of([&] { adapter(2)->PostCommit(); }),
              (std::vector<std::string>{"PMOP_notify_geom_change_of_type(O, 3003)", "PMOP_set_feature_changed(O)"}));
    EXPECT_EQ(Fixture::journal_of([&] { adapter(0)->PostCommit(); }),
              std::vector<std::string>{"PMOP_set_feature_changed(O)"});
}

// SetReferenceTool reaches the operation at once, without a commit. The subtype is changed under a
// living builder, so the setter has to look at it on each call.
TEST_F(PlanarMilling, TheReferenceToolIsKeptOffAProfileDrivePoint)
{
    CUTTER* reference = f.tool("R");
    CB::PlanarMillingBuilder* b = CB::PlanarMillingBuilderFactory::Create(op);
    b->SetReferenceTool(reference);
    EXPECT_EQ(op->ask_reference_tool(), reference);
    // Cleared first, so that the null expected at the end cannot be confused with a tool left from
    // the first half.
    b->SetReferenceTool(nullptr);
    HOST_set_subtype(op, PMOP_SUBTYPE_PROFILE_DRIVE_POINT);
    b->SetReferenceTool(reference);
    EXPECT_EQ(op->ask_reference_tool(), nullptr);
}

TEST_F(PlanarMilling, MachiningDataSetTheCommonDepthAndForEngravingTheGlobalDepthToo)
{
    // The two numbers differ so that their targets can be told apart: 2.5 has to arrive as a depth
    // and 1.0 as the stepover distance.
    PARAM_set_machining_data_s data{2.5, 1.0, nullptr};
    CB::PlanarMillingBuilder* planar = CB::PlanarMillingBuilderFactory::Create(op);
    // Planar milling must leave the global depth at this value; the engraving builder below sets
    // it to 2.5.
    const double globalBefore = planar->GetCutlevDepthPerCutBuilder()->GetValue();
    planar->SetMachiningData(&data);
    EXPECT_EQ(planar->GetCutLevelPlanar()->GetCommonDepth()->GetValue(), 2.5);
    EXPECT_EQ(planar->GetCutlevDepthPerCutBuilder()->GetValue(), globalBefore);
    EXPECT_EQ(planar->GetBndStepoverBuilder()->GetDistanceBuilder()->GetValue(), 1.0);

    CB::EngravingBuilder* engraving = CB::EngravingBuilderFactory::Create(op);
    engraving->SetMachiningData(&data);
    EXPECT_EQ(engraving->GetCutLevelPlanar()->GetCommonDepth()->GetValue(), 2.5);
    EXPECT_EQ(engraving->GetCutlevDepthPerCutBuilder()->GetValue(), 2.5);
    engraving->SetMachiningData(nullptr); // nothing to apply
}

// Engraving commits its feeds before everything, and once more with the operation's items.
TEST_F(PlanarMilling, EngravingCommitsItsFeedsFirst)
{
    CB::PlanarMillingBuilder* planar = CB::PlanarMillingBuilderFactory::Create(op);
    CB::EngravingBuilder* engraving = CB::EngravingBuilderFactory::Create(op);
    // Naming the type of the first pair lets the second be written in braces, with the engraving
    // builder converted to its base. The number is how often the feed of item 17 is written: once
    // for planar milling, twice for engraving.
    for (auto [b, times] : {std::pair<CB::PlanarMillingBuilder*, std::size_t>{planar, 1}, {engraving, 2}}) {
        b->GetFeedsBuilder()->GetFeedCutBuilder()->SetValue(250.0);
        std::vector<std::string> lines = Fixture::journal_of([&] { b->commit(); });
        EXPECT_EQ(PlanarMillingContaining(lines, "set_value(O, 17, 250)").size(), times);
        PlanarMillingExpectInOrder(lines, {"set_value(O, 17, 250)", "UPDATE_do_update()"});
    }
    EXPECT_EQ(PlanarMillingCutFeed(op), 250.0);
    char* name = engraving->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.EngravingBuilder");
    // The name is handed over to the caller, who frees it.
    SM_free(name);
}

TEST_F(PlanarMilling, NoParamRaisesWithTheClassesMessage)
{
    // Each builder must raise under its own class name, also an engraving builder, which is a
    // planar milling builder too. Lambdas without captures convert to the plain function pointers
    // the pairs hold.
    for (auto [create, message] :
         {std::pair<void (*)(), const char*>{[] { CB::PlanarMillingBuilderFactory::Create(nullptr); },
                                             "PlanarMillingBuilder class received no PARAM object."},
          {[] { CB::EngravingBuilderFactory::Create(nullptr); }, "EngravingBuilder class received no PARAM object."},
          {[] { CB::PlungeMillingBuilderFactory::Create(nullptr); },
           "PlungeMillingBuilder class received no PARAM object."}}) {
        auto e = mtest::Raised(create);
        EXPECT_EQ(e.Number(), 3775002);
        EXPECT_EQ(e.Message(), message);
    }
}

// While machining data are applied, a drive point's tracking point gives the diameter; a position outside the
// tracking points falls back to the tool's.
TEST_F(PlanarMilling, TheFeedsTakeTheDrivePointsDiameterFromAPlanarMillingOperation)
{
    HOST_set_subtype(op, PMOP_SUBTYPE_PROFILE_DRIVE_POINT);
    HOST_set_tracking_point_diameter(t1, 3.0);
    HOST_set_tracking_point_diameter(t2, 4.0);
    CB::PlanarMillingBuilder* b = CB::PlanarMillingBuilderFactory::Create(op);
    CB::FeedsBuilder* feeds = b->GetFeedsBuilder();
    // Read before the machining data flag is set, so this is the tool's own diameter, the value
    // expected for positions 2, 5 and -1.
    const double toolDiameter = feeds->GetToolDiameter(op);
    struct Case {
        int drivePoint;
        double diameter;
    } const cases[] = {{1, 4.0}, {0, 3.0}, {2, toolDiameter}, {5, toolDiameter}, {-1, toolDiameter}};
    for (const Case& c : cases) {
        b->SetDrivePoint(c.drivePoint);
        // Set again for each case because GetToolDiameter clears the flag as it answers; the
        // second and later cases would otherwise get the tool's diameter.
        feeds->SetMachiningDataExec(true);
        EXPECT_EQ(feeds->GetToolDiameter(op), c.diameter) << c.drivePoint;
        EXPECT_FALSE(feeds->IsMachiningDataExec());
    }
    // Position 1 would give 4.0 with the flag set. The flag was used up by the last case, so the
    // tool's diameter comes back.
    b->SetDrivePoint(1);
    EXPECT_EQ(feeds->GetToolDiameter(op), toolDiameter); // not while no machining data are applied
}

// The road of one edit: creation reads the framework items, the milling items and feeds, the planar items and
// then its own; the commit writes them back in that order; an undo to the mark gives everything back.
TEST_F(PlanarMilling, TheRoadOfOneEdit)
{
    // A tool of this type makes creation store a drive point in item 1066, which the first journal
    // shows being set and the commit's journal shows being removed.
    HOST_set_tool_type(tool, 15, 0);
    // Shared by the trial run and the measured one, so both touch the same items and the trial run
    // leaves nothing new for the core to make.
    auto edit = [](CB::PlanarMillingBuilder* b) {
        b->GetCutPatternBuilder()->SetCutPattern(1);
        b->GetBndStepoverBuilder()->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_constant);
        b->GetBndStepoverBuilder()->GetDistanceBuilder()->SetValue(2.0);
        b->GetFeedsBuilder()->GetFeedCutBuilder()->SetValue(300.0);
    };
    { // what the core keeps from a first commit on
        auto first = f.mark();
        CB::PlanarMillingBuilder* b = CB::PlanarMillingBuilderFactory::Create(op);
        edit(b);
        b->commit();
        f.undo_to(first);
        UNDO_PYX_delete_to_mark(first, nullptr);
    }
    // Taken after the trial run has been undone and its mark deleted; otherwise what the core
    // keeps for good would look like a leak at the end.
    const std::string before = HOST_param_text(op);
    const long memory = HOST_memory_outstanding();
    const int objects = HOST_live_object_count();
    auto mark = f.mark();

    // The order of creation is checked mostly by its reads, which have to be traced for that.
    // Tracing is switched off and the journal restarted before the commit, so its check sees no
    // line of the creation.
    HOST_read_trace_enable(true);
    Fixture::start_journal();
    CB::PlanarMillingBuilder* b = CB::PlanarMillingBuilderFactory::Create(op);
    PlanarMillingExpectInOrder(Fixture::journal_lines(),
                  {"ask_int(O, 55)", "ask_int(O, 278)", "ask_feed_value(O, 17)", "ask_length(O, 344)",
                   "ask_int(O, 351)", "ask_int(O, 1825)", "ask_int(O, 300)", "ask_length(O, 336)",
                   "ask_logical(O, 3021)", "ask_tag_array(T1, 1060)", "set_tag_array(O, 1066",
                   "ask_z_offset_status(TP1)", "PMOP_ask_fnpas(O)", "ask_length(O, 345)"});

    edit(b);
    HOST_read_trace_enable(false);
    Fixture::start_journal();
    EXPECT_EQ(b->commit(), op->GetObjectTag());
    PlanarMillingExpectInOrder(Fixture::journal_lines(),
                  {"set_value(O, 17, 300)", "UPDATE_do_update()", "set_int(O, 55,", "set_int(O, 278,",
                   "set_int(O, 327,", "set_int(O, 1825,", "set_int(O, 300, 1)", "set_logical(O, 3021,",
                   "remove_local_value(O, 1066)", "PMOP_set_fnpas(O, 1)", "(O, 272,", "set_length(O, 345,"});
    EXPECT_EQ(op->ask_int(300), 1);
    EXPECT_EQ(PlanarMillingCutFeed(op), 300.0);

    // The builder was created after the mark, so the undo takes it away as well, as the object
    // count confirms. It is not destroyed by hand and must not be used from here on.
    f.undo_to(mark);
    EXPECT_EQ(HOST_param_text(op), before);
    EXPECT_EQ(HOST_live_object_count(), objects);
    // The mark is deleted before memory is compared, since what it holds for the undo would still
    // be counted.
    UNDO_PYX_delete_to_mark(mark, nullptr);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

// Undo of a later creation gives back the tracking points held before and frees what replaced them.
TEST_F(PlanarMilling, TrackingPointsComeBackWithAnUndoAndGoWithTheBuilder)
{
    const long memory = HOST_memory_outstanding();
    CB::PlanarMillingBuilder* b = CB::PlanarMillingBuilderFactory::Create(op);
    // The address matters, not just the contents: the undo must bring back this very array, so
    // ResetData may not free it while the mark can still ask for it.
    void* tags = b->GetTrackingPointTags();
    auto mark = f.mark();
    // Added behind the mark and picked up by ResetData, which makes the count 3. The undo has to
    // bring it back to 2.
    HOST_add_tracking_point(tool, "TP3");
    b->ResetData();
    EXPECT_EQ(b->GetTpNum(), 3);
    f.undo_to(mark);
    EXPECT_EQ(b->GetTpNum(), 2);
    EXPECT_EQ(b->GetTrackingPointTags(), tags);
    EXPECT_EQ(static_cast<tag_t*>(tags)[1], t2->GetObjectTag());
    // Mark first, then builder: with both gone, the old array and the one that replaced it must
    // have been freed for the memory to match.
    UNDO_PYX_delete_to_mark(mark, nullptr);
    b->destroy();
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

// Adds a plunge operation with the same group and tool; the planar operation of the base fixture
// exists beside it.
struct Plunge : PlanarMilling {
    PMOP_plunge* plunge = f.make_operation<PMOP_plunge>("P", g, {.tool = tool});
};

TEST_F(Plunge, MakesItsItemsAndFourGeometryTypes)
{
    CB::PlungeMillingBuilder* b = CB::PlungeMillingBuilderFactory::Create(plunge);
    EXPECT_EQ(PlanarMillingGeometryTypes(b), (std::vector<int>{3000, 3001, 3002, 3008}));
    EXPECT_NE(b->GetMaxCutWidthDistBuilder(), nullptr);
    EXPECT_NE(b->GetStepAheadDistBuilder(), nullptr);
    EXPECT_NE(b->GetRetAutoAngleBuilder(), nullptr);
    EXPECT_NE(b->GetStepUpBuilder(), nullptr);
    EXPECT_NE(b->GetCutLevel(), nullptr);
    EXPECT_FALSE(b->AllowOutputNurbs());
    EXPECT_FALSE(b->AllowOutputSplines());
    EXPECT_EQ(b->GetArcOutputTypeCiBuilder()->GetNumValidMotionOutputTypes(), 3); // neither NURBS nor splines
}

TEST_F(Plunge, TransferMethodMapsToItsItem)
{
    CB::PlungeMillingBuilder* b = CB::PlungeMillingBuilderFactory::Create(plunge);
    // Method and item differ by one: 1 is stored as 2 and 0 as 1. A method outside these, such as
    // 5, is taken as 0 and so also stored as 1.
    const std::pair<int, int> cases[] = {{1, 2}, {0, 1}, {5, 1}};
    for (auto [method, item] : cases) {
        b->SetTransferMethod(static_cast<JA_PLUNGE_MILLING_BUILDER_transfer_method_types>(method));
        EXPECT_EQ(b->GetTransferMethod(), method == 1 ? 1 : 0);
        // Comparing the whole list also demands that a commit writes item 304 exactly once.
        EXPECT_EQ(PlanarMillingContaining(Fixture::journal_of([&] { b->commit(); }), "(P, 304,"),
                  std::vector<std::string>{"set_int(P, 304, " + std::to_string(item) + ")"});
    }
}

TEST_F(Plunge, ChecksItsValuesInOrder)
{
    // The rows mark the edges of the ranges. A width or step ahead of 0 is refused but a clearance
    // of 0 is accepted, and an angle may be 90 but not 90.5 or -1.
    struct Case {
        const char* what;
        void (*edit)(CB::PlungeMillingBuilder*);
        int code;
    } const cases[] = {
        {"valid", [](CB::PlungeMillingBuilder*) {}, 0},
        {"width 0", [](CB::PlungeMillingBuilder* b) { b->GetMaxCutWidthDistBuilder()->SetValue(0.0); }, 3775105},
        {"step ahead 0", [](CB::PlungeMillingBuilder* b) { b->GetStepAheadDistBuilder()->SetValue(0.0); }, 3775106},
        {"angle 90", [](CB::PlungeMillingBuilder* b) { b->GetRetAutoAngleBuilder()->SetValue(90.0); }, 0},
        {"angle 90.5", [](CB::PlungeMillingBuilder* b) { b->GetRetAutoAngleBuilder()->SetValue(90.5); }, 3775107},
        {"angle -1", [](CB::PlungeMillingBuilder* b) { b->GetRetAutoAngleBuilder()->SetValue(-1.0); }, 3775107},
        {"clearance 0", [](CB::PlungeMillingBuilder* b) { b->GetClrVertBuilder()->SetValue(0.0); }, 0},
        {"clearance -1", [](CB::PlungeMillingBuilder* b) { b->GetClrVertBuilder()->SetValue(-1.0); }, 3775102},
        {"cut-area extension -1",
         [](CB::PlungeMillingBuilder* b) {
             static_cast<CB::MillCutParameters*>(b->GetCutParameters())->GetCutAreaExtensionDistance()->SetValue(-1.0);
         },
         3775236},
    };
    for (const Case& c : cases) {
        // Each case starts from items that pass, which the row "valid" confirms with code 0, so a
        // code can be put down to the one edit made.
        plunge->set_length(430, 5.0);
        plunge->set_length(433, 5.0);
        plunge->set_int(304, 1);
        CB::PlungeMillingBuilder* b = CB::PlungeMillingBuilderFactory::Create(plunge);
        c.edit(b);
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.what;
        b->destroy();
    }

    // Item 304 holds 1 or 2 when written by the builder. A stored 3 is carried into it and refused
    // until a transfer method is set.
    plunge->set_int(304, 3);
    CB::PlungeMillingBuilder* b = CB::PlungeMillingBuilderFactory::Create(plunge);
    EXPECT_EQ(b->validate_nothrow(), 3775041);
    b->SetTransferMethod(static_cast<JA_PLUNGE_MILLING_BUILDER_transfer_method_types>(0));
    EXPECT_EQ(b->validate_nothrow(), 0);
    // NURBS output (type 3), were a caller to offer it.
    CB::ArcOutputTypeCiBuilder* output = b->GetArcOutputTypeCiBuilder();
    // Creation offers three output types, so the count is raised to 4 before the entry at index 3
    // is filled and type 3 is chosen.
    output->SetNumValidMotionOutputTypes(4);
    output->SetNthValidMotionOutputTypes(3, 2);
    output->SetMotionOutputType(static_cast<JA_ARC_OUTPUT_TYPE_CI_BUILDER_output_types>(3));
    // Makes sure type 3 was really taken, without which the code below would not be about the
    // output type.
    ASSERT_EQ(output->GetMotionOutputType(), 3);
    EXPECT_EQ(b->validate_nothrow(), 3775056);
}

TEST_F(Plunge, CommitsItsItemsAndThePlungeDirection)
{
    // Stored before creation, since the plunge direction is read then; it is reached through the
    // cut parameters, not through the plunge builder itself.
    plunge->set_int(427, 2);
    CB::PlungeMillingBuilder* b = CB::PlungeMillingBuilderFactory::Create(plunge);
    auto* cut = static_cast<CB::MillCutParameters*>(b->GetCutParameters());
    EXPECT_EQ(cut->GetPlungeDirection(), 2);
    cut->SetPlungeDirection(1);
    b->GetMaxCutWidthDistBuilder()->SetValue(4.0);
    b->GetClrVertBuilder()->SetValue(1.5);
    b->SetTransferMethod(static_cast<JA_PLUNGE_MILLING_BUILDER_transfer_method_types>(1));
    std::vector<std::string> lines = Fixture::journal_of([&] { b->commit(); });
    // The plunge direction of the cut parameters goes out first, then the cut width, the transfer
    // method and last the vertical clearance in item 259.
    PlanarMillingExpectInOrder(lines, {"(P, 427,", "(P, 430,", "(P, 304,", "(P, 259,"});
    EXPECT_EQ(plunge->ask_int(427), 1);
    EXPECT_EQ(plunge->ask_length(259), 1.5);
}

// A second InitCreate makes a new vertical clearance; the one it replaces stays usable while the builder lives
// and goes with it, once, also after an undo has put it back.
TEST_F(Plunge, AReplacedVerticalClearanceLivesUntilTheBuilderGoes)
{
    CB::PlungeMillingBuilderFactory::Create(plunge)->destroy(); // what the core makes on first use
    const int objects = HOST_live_object_count();
    CB::ProbePlungeMillingBuilder* b = CB::ProbePlungeMillingBuilderFactory::Create(plunge);
    CB::InheritableDoubleBuilder* old = b->GetClrVertBuilder();
    b->InitCreateAgain();
    EXPECT_NE(b->GetClrVertBuilder(), old);
    // Writing and reading through the old pointer would touch freed memory if the second
    // InitCreate had deleted the clearance it replaced.
    old->SetValue(2.0);
    EXPECT_EQ(old->GetValue(), 2.0);
    b->destroy();
    // Back at the count from before the builder: the current clearance and the replaced one are
    // both gone.
    EXPECT_EQ(HOST_live_object_count(), objects);

    b = CB::ProbePlungeMillingBuilderFactory::Create(plunge);
    old = b->GetClrVertBuilder();
    auto mark = f.mark();
    b->InitCreateAgain();
    // The old clearance is current again after this. The next InitCreate replaces it once more,
    // and the destroy must still delete it a single time.
    f.undo_to(mark);
    EXPECT_EQ(b->GetClrVertBuilder(), old);
    b->InitCreateAgain(); // retired a second time
    b->destroy();
    EXPECT_EQ(HOST_live_object_count(), objects);
}

} // namespace
