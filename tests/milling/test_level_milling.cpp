// Cavity, Z-level and VAZL milling: the cut levels and geometry they make, what each commits and checks beyond
// the planar base, the items of rolling over edges and traversing between levels, and the tool shape and tilt
// that VAZL milling needs.
#include "contouring/CamBuilder_ToolAxisTiltBuilder.hpp"
#include "corvane/cut_levels.hpp"
#include "corvane/cutter.hpp"
#include "corvane/machining_data.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "geometry/CamBuilder_CamGeometry.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "milling/CamBuilder_CavityMillingBuilder.hpp"
#include "milling/CamBuilder_CutLevel.hpp"
#include "milling/CamBuilder_DepthPerCut.hpp"
#include "milling/CamBuilder_LevelToLevel.hpp"
#include "milling/CamBuilder_MillCutParameters.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "milling/CamBuilder_VazlMillingBuilder.hpp"
#include "milling/CamBuilder_ZLevelMillingBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/eq.hpp"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;
using B = CB::PlanarOperationBuilder;
using C = CB::MillCutParameters;

// Matches parts of lines. Needles such as "(O, 400," carry the object and the closing comma, so
// item 400 is not confused with one whose number merely begins with 400.
Lines LevelMillingContaining(const Lines& lines, const std::string& needle)
{
    Lines found;
    for (const std::string& line : lines)
        if (line.find(needle) != std::string::npos)
            found.push_back(line);
    return found;
}

// Covers the object's own attributes only. To compare a builder together with its distance
// builder, the tests join the snapshots of both.
std::string LevelMillingSnapshot(const VORN::OM::Object* object)
{
    std::string text;
    for (const HOST_Attribute& a : HOST_attributes(object))
        text += a.name + "=" + a.value + "\n";
    return text;
}

// One of the three kinds: its core class and factory.
struct Kind {
    // create returns the common planar base, so one loop can run over all three kinds.
    const char* name;
    int classId;
    std::function<B*(PARAM*)> create;
};
const Kind kCavity{"cavity", PMOP_cv::ClassId, [](PARAM* p) { return CB::CavityMillingBuilderFactory::Create(p); }};
const Kind kZLevel{"Z-level", PMOP_zl::ClassId, [](PARAM* p) { return CB::ZLevelMillingBuilderFactory::Create(p); }};
const Kind kVazl{"VAZL", PMOP_vazl::ClassId, [](PARAM* p) { return CB::VazlMillingBuilderFactory::Create(p); }};

// Operations under a group whose tolerances and stepover limit pass validation, with a tool of diameter 10 that
// VAZL milling can tilt (lower radius 5 on a flat end, a wall height above it).
struct LevelMilling : ::testing::Test {
    // f must stay declared before the group and the tool, which are made from it.
    Fixture f;
    NCGRP* g = f.group("G");
    CUTTER* tool = f.tool("T1");

    // The values are put on the group and reach the operations by inheritance, so a test may
    // override a single one on its operation. The lower radius of 5 is half the diameter of 10,
    // and the wall height of 20 lies above it; the checks of VAZL milling need both.
    LevelMilling()
    {
        const double tolerances[2] = {0.03, 0.03};
        g->set_2d(109, tolerances);
        g->set_real(453, 100.0);
        g->set_int(319, 1);
        g->set_length(1000, 10.0);
        g->set_length(1005, 5.0);
        g->set_length(5781, 20.0);
        tool->set_length(1000, 10.0);
    }
    PMOP* Operation(const Kind& k, const char* name = "O")
    {
        return static_cast<PMOP*>(wire(HOST_create_param(k.classId, name, g)));
    }
    PARAM* wire(PARAM* p)
    {
        // The cast requires p to be an operation. Tests that need one without a tool call
        // HOST_create_param themselves and leave this out.
        HOST_set_cutter(static_cast<OPR*>(p), tool);
        return p;
    }
    static C* Cut(B* b) { return static_cast<C*>(b->GetCutParameters()); }
};

TEST_F(LevelMilling, EachKindMakesItsCutLevelsAndGeometryTypes)
{
    struct Case {
        Kind kind;
        const char* journal;
        std::vector<int> types;
        bool curves;
    } cases[] = {
        {kCavity, "CAM.CavityMillingBuilder", {3000, 3001, 3002, 3008}, true},
        {kZLevel, "CAM.ZLevelMillingBuilder", {3000, 3002, 3008}, true},
        {kVazl, "CAM.VazlMillingBuilder", {3000, 3002, 3008}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind.name);
        PMOP* op = Operation(k.kind);
        B* b = k.kind.create(op);
        ASSERT_NE(b->GetCutLevel(), nullptr);
        std::vector<int> types;
        for (int i = 0; i < b->GetGeomLength(); ++i)
            types.push_back(b->GetGeomElement(i)->GetParamIndex());
        EXPECT_EQ(types, k.types);
        // The returned name belongs to the caller, who frees it with SM_free.
        char* name = b->ask_journal_class_name();
        EXPECT_STREQ(name, k.journal);
        SM_free(name);
        EXPECT_EQ(b->AllowOutputNurbs(), k.curves);
        EXPECT_EQ(b->AllowOutputSplines(), k.curves);
        EXPECT_EQ(b->validate_nothrow(), 0);
        // commit returns the tag of the operation, not that of the builder.
        EXPECT_EQ(b->commit(), op->GetObjectTag());
        b->destroy();
    }
}

TEST_F(LevelMilling, ANullParamRaisesWithTheClassName)
{
    struct Case {
        std::function<void()> create;
        const char* message;
        const char* file;
    } cases[] = {
        {[] { CB::CavityMillingBuilderFactory::Create(nullptr); },
         "CavityMillingBuilder class received no PARAM object.", "CamBuilder_CavityMillingBuilder"},
        {[] { CB::ZLevelMillingBuilderFactory::Create(nullptr); },
         "ZLevelMillingBuilder class received no PARAM object.", "CamBuilder_ZLevelMillingBuilder"},
        {[] { CB::VazlMillingBuilderFactory::Create(nullptr); }, "VazlMillingBuilder class received no PARAM object.",
         "CamBuilder_VazlMillingBuilder"},
    };
    // The same count after all three failures shows that a refused creation leaves no object
    // behind.
    const int live = HOST_live_object_count();
    for (const Case& k : cases) {
        const VORN::ERROR::Exception e = mtest::Raised(k.create);
        EXPECT_EQ(e.Number(), 3775002);
        EXPECT_EQ(e.Message(), k.message);
        EXPECT_EQ(e.File(), k.file);
    }
    EXPECT_EQ(HOST_live_object_count(), live);
}

TEST_F(LevelMilling, CavityCommitsTheBoundaryStepoverAndZLevelTheGroupsOne)
{
    struct Case {
        Kind kind;
        double written;
    } cases[] = {{kCavity, 1.5}, {kZLevel, 2.5}, {kVazl, 2.5}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind.name);
        PMOP* op = Operation(k.kind);
        B* b = k.kind.create(op);
        // Both stepovers get a value of their own, so the one stored in item 272 tells its source:
        // 1.5 is the boundary stepover, 2.5 that of the cut parameters. The type is set to
        // constant because the value given is a distance.
        for (auto [stepover, value] : {std::pair{b->GetBndStepoverBuilder(), 1.5}, {Cut(b)->GetStepover(), 2.5}}) {
            stepover->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_constant);
            stepover->GetDistanceBuilder()->SetValue(value);
        }
        b->commit();
        EXPECT_EQ(op->ask_length(272), k.written);
        b->destroy();
    }
}

TEST_F(LevelMilling, CommitOrderOfEachKind)
{
    struct Case {
        Kind kind;
        std::vector<std::string> after; // in order, after the planar base's last item
    } cases[] = {
        {kCavity, {"set_logical(O, 3021,", "set_int(O, 270,", "PMOP_set_clv_range_subdiv_type(O,"}},
        {kZLevel, {"set_logical(O, 3021,", "PMOP_set_clv_range_subdiv_type(O,"}},
        {kVazl, {"set_logical(O, 3021,", "set_int(O, 280,", "PMOP_set_clv_range_subdiv_type(O,"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind.name);
        B* b = k.kind.create(Operation(k.kind));
        const Lines lines = Fixture::journal_of([&] { b->commit(); });
        // The position only moves forward, so each needle is looked for from the line of the
        // previous match on. Other lines may lie between them, but a needle that occurs only
        // earlier counts as missing.
        std::size_t at = 0;
        for (const std::string& needle : k.after) {
            while (at < lines.size() && lines[at].find(needle) == std::string::npos)
                ++at;
            ASSERT_LT(at, lines.size()) << needle << " missing or out of order";
        }
        b->destroy();
    }
}

// The cut levels commit after the operation's own items: a changed depth per cut that would mirror a level naming
// a deleted object is refused before the operation's first write, with its checks skipped too. (Plunge milling's
// one range has no depth per cut to change.)
TEST_F(LevelMilling, CutLevelsThatWouldRefuseStopTheOperationBeforeItsFirstWrite)
{
    // A point created and then deleted leaves a tag that names no live object.
    const tag_t gone = HOST_create_point(0, 0, 6);
    OM_delete_object(TAG_ask_pointer_of_tag(gone));
    for (const Kind& kind : {kCavity, kZLevel, kVazl})
        for (bool skip : {false, true}) {
            SCOPED_TRACE(std::string(kind.name) + (skip ? ", skipped" : ""));
            PMOP* op = Operation(kind);
            HOST_CutLevels levels;
            // Two levels, at heights 10 and 6, with a cut depth of 1. The lower one refers to the
            // deleted point as its face.
            levels.levels = {{{0, 0, 10}, 0, 0, CLV_TYPE_GEOMETRY}, {{0, 0, 6}, 1.0, 0, CLV_TYPE_GEOMETRY}};
            levels.levels[1].face = gone;
            levels.rangeType = 1;
            levels.globalCutDepth = 1.0;
            HOST_set_cut_levels(op, levels);
            B* b = kind.create(op);
            // Changing the depth from 1 to 2 is what makes the commit mirror the levels; the bad
            // face is met only then.
            b->GetCutLevel()->GetDepthPerCutBuilder()->SetConstant(2.0);
            b->SetSkipValidationOnCommit(skip);
            // Skipping concerns the validation that commit would run, so a direct call still
            // reports the error.
            EXPECT_EQ(b->validate_nothrow(), 580105);
            int code = 0;
            const Lines lines = Fixture::journal_of([&] { code = mtest::ErrorNumber([&] { b->commit(); }); });
            EXPECT_EQ(code, 580105);
            // The message is evaluated only when the check fails, so front() is not called on an
            // empty journal.
            EXPECT_TRUE(lines.empty()) << lines.front();
            b->destroy();
        }
}

TEST_F(LevelMilling, ItemFourHundredHoldsRollingOverEdgesOff)
{
    struct Case {
        int stored;
        int roll;
        int written;
    } cases[] = {{0, 1, 0}, {3, 0, 1}, {1, 0, 1}};
    // The stored value works in reverse: 0 means rolling over edges is on, anything else shown
    // here means off. The commit writes plain 0 or 1, so a stored 3 reads as off and comes back as
    // 1.
    for (const Kind& kind : {kZLevel, kVazl})
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(k.stored));
            PMOP* op = Operation(kind);
            op->set_int(400, k.stored);
            B* b = kind.create(op);
            EXPECT_EQ(Cut(b)->GetRollToolOverEdges(), k.roll);
            // Comparing the whole filtered list also demands that the item is written exactly
            // once.
            EXPECT_EQ(LevelMillingContaining(Fixture::journal_of([&] { b->commit(); }), "(O, 400,"),
                      Lines{"set_int(O, 400, " + std::to_string(k.written) + ")"});
            b->destroy();
        }
    // Cavity milling leaves the item alone.
    PMOP* op = Operation(kCavity);
    // A value that Z-level milling would rewrite as 1, so any write by cavity milling would show
    // in the journal.
    op->set_int(400, 3);
    B* b = kCavity.create(op);
    EXPECT_TRUE(LevelMillingContaining(Fixture::journal_of([&] { b->commit(); }), "(O, 400,").empty());
}

TEST_F(LevelMilling, ZLevelTraversesBetweenLevelsAsItem350Says)
{
    PMOP* op = Operation(kZLevel);
    // Set before the builder is created, which reads it; the new value 3 differs, so the journal
    // shows that the commit writes the edited one.
    op->set_int(350, 2);
    B* b = kZLevel.create(op);
    CB::LevelToLevel* levelToLevel = Cut(b)->GetLevelToLevel();
    EXPECT_EQ(levelToLevel->GetTraverseLevelToLevel(), 2);
    levelToLevel->SetTraverseLevelToLevel(3);
    levelToLevel->GetRampAngle()->SetValue(12.0);
    const Lines lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(LevelMillingContaining(lines, "(O, 350,"), Lines{"set_int(O, 350, 3)"});
    // The ramp angle goes to an item of its own, 384.
    EXPECT_EQ(op->ask_real(384), 12.0);

    // VAZL milling reads and writes neither.
    PMOP* vazl = Operation(kVazl, "V");
    // The same 2 as above is stored, so the 0 read below shows that VAZL milling ignores the item.
    vazl->set_int(350, 2);
    B* v = kVazl.create(vazl);
    EXPECT_EQ(Cut(v)->GetLevelToLevel()->GetTraverseLevelToLevel(), 0);
    EXPECT_TRUE(LevelMillingContaining(Fixture::journal_of([&] { v->commit(); }), "(V, 350,").empty());
}

TEST_F(LevelMilling, VazlNeedsAToolShapeTheTiltedCutsFollow)
{
    HOST_set_length_tolerance(0.001);
    const double a = 0.3; // tip angle
    // The diameter that follows from a lower radius r and a tip angle a is 2 * r * (1 - sin a) /
    // cos a. This solves it for r: with a = 0.3 the radius is about 6.78, larger than half the
    // diameter.
    const double r1 = 5.0 * std::cos(a) / (1 - std::sin(a)); // the lower radius that makes up a diameter of 10
    struct Case {
        const char* name;
        int subtype;
        double taper, tipAngle, lowerRadius, upperRadius, diameter;
        // The tolerance applies to the radius, so the cases change the diameter by twice the
        // amount: 0.0009 is within 0.001, 0.0011 is not. At a right angle the cosine is zero, so
        // no radius can be derived and the shape is refused.
        int code;
    } cases[] = {
        {"any shape, even tapered", 4, 0.1, 0, 0, 0, 10, 0},
        {"a tip radius tool, tapered", 1, 0.1, a, r1, 0, 10, 3775250},
        {"a tip radius tool within the tolerance", 1, 0, a, r1, 0, 10 + 2 * 0.0009, 0},
        {"a tip radius tool beyond the tolerance", 1, 0, a, r1, 0, 10 + 2 * 0.0011, 3775250},
        {"a tip angle of a right angle", 1, 0, std::numbers::pi / 2, 1, 0, 10, 3775250},
        {"a flat end", 0, 0, 0, 5, 0, 10, 0},
        {"a flat end, lower radius short", 0, 0, 0, 4.9, 0, 10, 3775250},
        {"a flat end with an upper radius", 0, 0, 0, 5, 0.5, 10, 3775250},
        {"another subtype, tapered", 2, 0.1, 0, 5, 0, 10, 3775250},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PMOP* op = Operation(kVazl);
        // Only the subtype changes; the type is read back and kept. The tool is shared by all
        // cases, so each must set its subtype again.
        HOST_set_tool_type(tool, CUTTER_ask_type(tool), k.subtype);
        // The shape is set on the operation itself and overrides what the group passes down, so
        // each case is complete.
        op->set_real(1004, k.taper);
        op->set_real(1003, k.tipAngle);
        op->set_length(1005, k.lowerRadius);
        op->set_length(1006, k.upperRadius);
        op->set_length(1000, k.diameter);
        op->set_length(5781, 20.0);
        B* b = kVazl.create(op);
        EXPECT_EQ(b->validate_nothrow(), k.code);
        b->destroy();
    }

    // Without a tool there is no shape to check.
    PMOP* op = static_cast<PMOP*>(HOST_create_param(PMOP_vazl::ClassId, "N", g));
    // A taper that fails for most tool subtypes above.
    op->set_real(1004, 0.1);
    B* b = kVazl.create(op);
    EXPECT_EQ(b->validate_nothrow(), 0);
}

TEST_F(LevelMilling, VazlTiltNeedsAnAngleBelowARightAngleOrAWallAboveTheLowerRadius)
{
    struct Case {
        const char* name;
        int tiltType;
        double angle, wallHeight;
        bool withTool;
        int code;
    } cases[] = {
        {"angle 90", 1, 90, 0, true, 3775251},
        {"angle 89.9", 1, 89.9, 0, true, 0},
        {"angle 0", 1, 0, 0, true, 3775251},
        {"angle -1", 1, -1, 0, true, 3775251},
        {"angle 90 without a tool", 1, 90, 0, false, 3775251},
        {"wall as high as the lower radius", 0, 0, 5, true, 3775252},
        {"wall above the lower radius", 0, 0, 5.5, true, 0},
        {"wall below, no tool", 0, 0, 1, false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Created directly, since Operation would always give it the tool.
        PMOP* op = static_cast<PMOP*>(HOST_create_param(PMOP_vazl::ClassId, "O", g));
        if (k.withTool)
            wire(op);
        B* b = kVazl.create(op);
        CB::ToolAxisTiltBuilder* tilt = Cut(b)->GetToolAxisTilt();
        tilt->SetTiltAngleType(static_cast<JA_TOOL_AXIS_TILT_tilt_angle_types>(k.tiltType));
        tilt->SetAngle(k.angle);
        tilt->SetMaxWallHeight(k.wallHeight);
        EXPECT_EQ(b->validate_nothrow(), k.code);
        b->destroy();
    }
}

TEST_F(LevelMilling, VazlCommitsTheTiltWithTheCutParametersAndAgainAfterThePlanarItems)
{
    PMOP* op = Operation(kVazl);
    B* b = kVazl.create(op);
    CB::ToolAxisTiltBuilder* tilt = Cut(b)->GetToolAxisTilt();
    tilt->SetTiltAngleType(static_cast<JA_TOOL_AXIS_TILT_tilt_angle_types>(1));
    tilt->SetAngle(30);
    tilt->SetMaxWallHeight(12);
    const Lines lines = Fixture::journal_of([&] { b->commit(); });
    const Lines tilts = LevelMillingContaining(lines, "(O, 288,");
    // Item 288 is written by the cut parameters and once more after the planar items. One write
    // would mean that either of the two commits is gone.
    EXPECT_EQ(tilts.size(), 2u);
    EXPECT_EQ(op->ask_real(288), 30.0);
    EXPECT_EQ(op->ask_length(5781), 12.0);
}

TEST_F(LevelMilling, VazlWithoutItsParamIsNoPlanarOperation)
{
    PMOP* op = Operation(kVazl);
    B* b = kVazl.create(op);
    // Set before the operation goes, so the undo can bring it back while the builder lives on.
    const UNDO_PYX_mark_t mark = f.mark();
    op->destroy();
    // The same number as for creation from a null param: the builder notices the loss and returns
    // an error instead of using the operation.
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    EXPECT_EQ(b->CutParamsValidateNoThrow(), 3775002);
    f.undo_to(mark);
    EXPECT_EQ(b->validate_nothrow(), 0);
}

TEST_F(LevelMilling, CavityCutAreaExtensionMayFallShortOfZeroByTheTolerance)
{
    struct Case {
        double value;
        bool inherited;
        int code;
    } cases[] = {{-0.001, false, 0}, {-0.0011, false, 3775236}, {-5, true, 0}, {2, false, 0}};
    // An extension of the operation's own may be as low as -0.001; -0.0011 fails. An inherited -5
    // passes, since only the operation's own value is checked.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value);
        PMOP* op = Operation(kCavity);
        g->set_length(395, k.inherited ? k.value : 0.0);
        B* b = kCavity.create(op);
        CB::InheritableToolDepBuilder* extension = Cut(b)->GetCutAreaExtensionDistance();
        // Both sorts of case start out inherited; SetValue is what makes the value the operation's
        // own.
        ASSERT_TRUE(extension->IsInherited());
        if (!k.inherited)
            extension->SetValue(k.value);
        EXPECT_EQ(b->validate_nothrow(), k.code);
        if (k.code == 0 && !k.inherited) {
            b->commit();
            // The small negative value is stored as given and not raised to 0.
            EXPECT_EQ(op->ask_length(395), k.value);
        }
        b->destroy();
    }
}

TEST_F(LevelMilling, CavityTellsTheCoreOnlyTheGeometryType)
{
    for (const Kind& kind : {kCavity, kZLevel}) {
        SCOPED_TRACE(kind.name);
        B* b = kind.create(Operation(kind));
        auto* adapter = dynamic_cast<CB::CamGeometry*>(b->GetGeomElement(0)->GetCamGeomBuilder());
        ASSERT_NE(adapter, nullptr);
        // PostCommit is called directly, so the journal holds nothing but what the adapter tells
        // the core. Z-level milling also marks the feature as changed, before it names the
        // geometry type.
        const Lines lines = Fixture::journal_of([&] { adapter->PostCommit(); });
        if (kind.classId == PMOP_cv::ClassId)
            EXPECT_EQ(lines, Lines{"PMOP_notify_geom_change_of_type(O, 3000)"});
        else
            EXPECT_EQ(lines, (Lines{"PMOP_set_feature_changed(O)", "PMOP_notify_geom_change_of_type(O, 3000)"}));
        b->destroy();
    }
}

TEST_F(LevelMilling, MachiningDataSetsTheGlobalDepthPerCutAndUndoes)
{
    for (const Kind& kind : {kCavity, kZLevel, kVazl}) {
        SCOPED_TRACE(kind.name);
        B* b = kind.create(Operation(kind));
        CB::DepthPerCut* depth = b->GetCutLevel()->GetDepthPerCutBuilder();
        // A type other than constant to start from, so the switch made by the machining data can
        // be seen and undone.
        depth->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_scallop);
        const std::string before = LevelMillingSnapshot(depth) + LevelMillingSnapshot(depth->GetDistanceBuilder());
        // Null data must leave the depth and its distance as they were.
        b->SetMachiningData(nullptr);
        EXPECT_EQ(LevelMillingSnapshot(depth) + LevelMillingSnapshot(depth->GetDistanceBuilder()), before);
        const UNDO_PYX_mark_t mark = f.mark();
        // The first number goes to the depth per cut, the second to the boundary stepover.
        PARAM_set_machining_data_s data{2.0, 3.5, nullptr};
        b->SetMachiningData(&data);
        EXPECT_EQ(depth->GetStepoverType(), CB::JA_STEPOVER_BUILDER_stepover_types_constant);
        EXPECT_EQ(depth->GetDistanceBuilder()->GetValue(), 2.0);
        EXPECT_EQ(b->GetBndStepoverBuilder()->GetDistanceBuilder()->GetValue(), 3.5);
        f.undo_to(mark);
        EXPECT_EQ(LevelMillingSnapshot(depth) + LevelMillingSnapshot(depth->GetDistanceBuilder()), before);
        b->destroy();
    }
}

TEST_F(LevelMilling, TheReferenceToolGoesToTheOperation)
{
    CUTTER* reference = f.tool("R");
    for (const Kind& kind : {kCavity, kZLevel, kVazl}) {
        SCOPED_TRACE(kind.name);
        PMOP* op = Operation(kind);
        B* b = kind.create(op);
        b->SetReferenceTool(reference);
        // The tool reaches the operation at once, without a commit, and null takes it away again.
        EXPECT_EQ(op->ask_reference_tool(), reference);
        b->SetReferenceTool(nullptr);
        EXPECT_EQ(op->ask_reference_tool(), nullptr);
        b->destroy();
    }
}

TEST_F(LevelMilling, LeavesNothingBehind)
{
    for (const Kind& kind : {kCavity, kZLevel, kVazl}) {
        SCOPED_TRACE(kind.name);
        PMOP* op = Operation(kind);
        HOST_CutLevels levels;
        levels.levels = {{{0, 0, 10}, 0, 0, CLV_TYPE_GEOMETRY}, {{0, 0, 4}, 1, 0, CLV_TYPE_GEOMETRY}};
        HOST_set_cut_levels(op, levels);
        // A first commit gives the operation what it keeps.
        B* first = kind.create(op);
        first->commit();
        first->destroy();
        // Both counts are taken after the first builder is gone, so they include what the
        // operation keeps for good, and the second round must return to them exactly.
        const long memory = HOST_memory_outstanding();
        const int live = HOST_live_object_count();
        B* b = kind.create(op);
        b->commit();
        b->destroy();
        EXPECT_EQ(HOST_live_object_count(), live);
        EXPECT_EQ(HOST_memory_outstanding(), memory);

        // Levels edited and written to the operation: the ranges and the item's pool go too (the operation's
        // levels take room in its own pool).
        b = kind.create(op);
        // The levels are loaded into the item before a range is added to them.
        b->GetCutLevel()->UpdateData();
        b->GetCutLevel()->CreateRange(2.0, 1.0, CB::JA_CUT_LEVEL_measure_types_top_level, 0);
        b->commit();
        // The two levels set above and the one made by CreateRange.
        EXPECT_EQ(HOST_cut_levels(PMOP_ask_cut_levels(op)).size(), 3u);
        b->destroy();
        // The live objects are counted only after this update has run. The pool check then shows
        // that the item's own level pool was released.
        UPDATE_do_update();
        EXPECT_EQ(HOST_live_object_count(), live);
        EXPECT_EQ(HOST_cmem_pools_alive("UI_PMOP-act_cut_levels-CLV_interaction"), 0);
    }
}

} // namespace
