// Older planar operations: the planar cut parameters the operation holds itself, read from and written back to
// the operation's items, the checks in their order, the items it makes and what a second initialisation leaves.
// What the older form does as the current one does is tested for both in tests/milling/test_operation_bases.cpp.
#include "contouring/CamBuilder_BndStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_PmopToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "corvane/cut_levels.hpp"
#include "corvane/param.hpp"
#include "corvane/planar.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "kelmora/update.hpp"
#include "framework/CamBuilder_ArcOutputTypeCiBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "kelmora/builder.hpp"
#include "legacy/CamBuilder_PmopAmStepoverCiBuilder.hpp"
#include "legacy/CamBuilder_PmopCutMethodCiBuilder.hpp"
#include "milling/CamBuilder_FinishPassesBuilder.hpp"
#include "milling/CamBuilder_NcmPlanarBuilder.hpp"
#include "milling/CamBuilder_PlanarOperationBuilder.hpp"
#include "milling/CamBuilder_SmallAreaBuilder.hpp"
#include "milling/support.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/eq.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using B = CB::PlanarOperationBuilder;
using Lines = std::vector<std::string>;

// Marks a distance item's value as a percentage of the tool. With the tool of 10 used here, 51
// under this intent stands for 5.1.
constexpr auto kPlanarOlderPercent = CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool;

// The shared planar operation (milling/support.hpp); the boundary stepover is set by PlanarOlderTrochoidal.
struct PlanarOlder : milltest::PlanarOperationTest {
    // Makes a new builder on the fixture's operation unless another is passed. The builder takes
    // its values from the operation as it is made, so the tests store items before calling this.
    // Items stored later are seen only through ResetData.
    B* Make(PARAM* param = nullptr) { return CB::PlanarOperationBuilderFactory::Create(param ? param : op); }
};

// A trochoidal cut over a constant boundary stepover of 5.
void PlanarOlderTrochoidal(B* b)
{
    // Method 9 is the pattern that brings in the trochoidal rows of the check. With another
    // pattern a stepover limit of 500 passes unnoticed.
    b->GetPmopCutMethodCiBuilder()->SetCutMethod(9);
    // Type 1 makes the distance itself the stepover l that the trochoidal rows compare with. It
    // goes with the distance below: type 2 would give l as 0 and fail the path stepover.
    b->GetBndStepoverCiBuilder()->SetStepoverType(1);
    // 5.0 is the largest distance that still passes at the highest stepover limit: 200 × 5.0 ×
    // 0.01 is 10, exactly the tool's 10, while 5.1 gives 10.2 and fails.
    b->GetBndStepoverCiBuilder()->SetStepoverDist(5.0);
}

// Corner slowdown on, by the previous tool diameter, with values that pass.
void PlanarOlderSlowdown(B* b)
{
    // The corner rows are checked only while this is on: zero steps pass with it off and give
    // 3775032 with it on. The remaining values are therefore filled in as a passing set, from
    // which a case spoils one.
    b->SetCornerSlowdownStatus(1);
    // Method 0 has the previous diameter checked. The percentage below is filled in as well, so a
    // case can move to method 1 and spoil only that value.
    b->SetCornerSlowdownLengthMethod(0);
    b->SetCornerPrevTlDiam(6.0);
    b->SetCornerTlDiamPercent(50.0);
    b->SetCornerFeedAdjustPercent(40.0);
    b->SetCornerNumSteps(3);
}

// Compares the registered class with a full table of names and types, row by row in order, so a
// renamed, retyped, added or moved attribute fails here.
TEST_F(PlanarOlder, RegistersItsSeventySixValuesUnderTheMillingOperation)
{
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::PlanarOperationBuilderClassId, &info));
    EXPECT_EQ(info.name, "VORN::CamBuilder::PlanarOperationBuilder");
    EXPECT_EQ(info.parent, "VORN::CamBuilder::MillOperationBuilder");
    EXPECT_EQ(info.schema, "VORN::CamBuilder::PlanarOperationBuilder");

    // d double, D two doubles, r owned item, i int, b bool.
    const std::vector<std::pair<std::string, char>> expected = {
        {"m_tolInOut", 'D'}, {"m_stockFloor", 'd'}, {"m_stockCheck", 'd'}, {"m_cornerFeedAdjustPercent", 'd'},
        {"m_cornerPrevTlDiam", 'd'}, {"m_cornerTlDiamPercent", 'd'}, {"m_maxCutTraversPercent", 'd'},
        {"m_cutVolumeMin", 'd'}, {"m_tlMinLength", 'd'}, {"m_cutVolumeActual", 'D'},
        {"m_bndCutAngleCiBuilder", 'r'}, {"m_bndStepoverCiBuilder", 'r'}, {"m_bndCutDirCiBuilder", 'r'},
        {"m_minTraversalDistBuilder", 'r'}, {"m_pmopCutMethodCiBuilder", 'r'}, {"m_stockWallBuilder", 'r'},
        {"m_roundPointBuilder", 'r'}, {"m_trochoidPathWidthDistBuilder", 'r'},
        {"m_trochoidPathMinWidthDistBuilder", 'r'}, {"m_trochoidStepoverLimitBuilder", 'r'},
        {"m_trochoidPathStepoverDistBuilder", 'r'}, {"m_maxCutTraverseDistanceBuilder", 'r'},
        {"m_stockBlankBuilder", 'r'}, {"m_blankDistBuilder", 'r'}, {"m_blankOverhangBuilder", 'r'},
        {"m_cutlevDepthPerCutBuilder", 'r'}, {"m_cornerCirFeedCompMaxCutBuilder", 'r'},
        {"m_cornerCirFeedCompMinCutBuilder", 'r'}, {"m_cornerFilletPathRadiusBuilder", 'r'},
        {"m_minimunCornerFilletRadiusBuilder", 'r'}, {"m_cornerMinAngleBuilder", 'r'}, {"m_cornerMaxAngleBuilder", 'r'},
        {"m_stockPartBuilder", 'r'}, {"m_stockFloorBuilder", 'r'}, {"m_stockTrimBuilder", 'r'},
        {"m_minimumThicknessBuilder", 'r'}, {"m_valleyOverlapDistBuilder", 'r'}, {"m_valleySteepAngleBuilder", 'r'},
        {"m_stepoverCiBuilder", 'r'}, {"m_tlAxisCiBuilder", 'r'}, {"m_arcOutputTypeCiBuilder", 'r'},
        {"m_finishPassesBuilder", 'r'}, {"m_smallAreaBuilder", 'r'},
        {"m_cutlevMethod", 'i'}, {"m_patternSecondary", 'i'}, {"m_cutBetweenMethod", 'i'},
        {"m_cutReseqRegionMethod", 'i'}, {"m_acrossVoidsMethod", 'i'}, {"m_cuttingRegionConnection", 'i'},
        {"m_cutExtraProfilePasses", 'i'}, {"m_cutFollowProgression", 'i'}, {"m_cornerLoops", 'i'},
        {"m_cornerSlowdownStatus", 'i'}, {"m_cornerNumSteps", 'i'}, {"m_cornerSlowdownLengthMethod", 'i'},
        {"m_deferCuttingStatus", 'i'}, {"m_maxCutTraverseType", 'i'}, {"m_cornerCirFeedComp", 'i'},
        {"m_cornerFilletType", 'i'}, {"m_stockPartUse", 'i'}, {"m_cutlevRangeSubdivType", 'i'},
        {"m_cutLevelOrder", 'i'}, {"m_cutCtrlTrimMethod", 'i'}, {"m_cutVolumeUsage", 'i'},
        {"m_tlMinLengthUsage", 'i'}, {"m_geomSteepMethod", 'i'}, {"m_simplifyShapesMethod", 'i'},
        {"m_gougeCheckingFlag", 'b'}, {"m_cutFollowCheckStatus", 'b'}, {"m_cutWallsOnly", 'b'},
        {"m_cutUndercutToggle", 'b'}, {"m_cutIslandCleanupStatus", 'b'}, {"m_cutMinimizeNumberOfEngages", 'b'},
        {"m_maxCutTrasverseStatus", 'b'}, {"m_filletSupported", 'b'}, {"m_stockFloorStatus", 'b'},
    };
    // Checks the table itself first, so a row lost from it is not mistaken for a fault in the
    // registration.
    ASSERT_EQ(expected.size(), 76u);
    EXPECT_EQ(info.attributeCount, 76);
    const std::vector<const VORN::OM::ClassAttributeStruct*> rows = HOST_class_rows(CB::PlanarOperationBuilderClassId);
    // Has to stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(expected[k].first);
        // Each row by its own index as well as its name.
        EXPECT_EQ(HOST_attribute_row(*rows[k]->attributeId), rows[k]);
        EXPECT_EQ(rows[k]->name, expected[k].first);
        switch (expected[k].second) {
        case 'd': EXPECT_EQ(rows[k]->dataType, 0x6); break;
        case 'D': EXPECT_EQ(rows[k]->dataType, 0x20006); break;
        case 'r':
            EXPECT_EQ(rows[k]->dataType, 0x4);
            EXPECT_EQ(rows[k]->flags, 0x804001); // owned: destroyed with the operation
            break;
        case 'i': EXPECT_EQ(rows[k]->dataType, 0x3); break;
        default: EXPECT_EQ(rows[k]->dataType, 0x0); break;
        }
    }
    // None of the current planar items.
    for (const char* name : {"m_cutPatternBuilder", "m_bndStepoverBuilder", "m_toolAxisFixed", "m_cutLevel"})
        EXPECT_EQ(HOST_attribute_row(CB::PlanarOperationBuilderClassId, name), nullptr) << name;
    // The journal name is asked of a live builder, unlike the rest of this test, which needs only
    // the class.
    EXPECT_EQ(mtest::JournalName(Make()), "CAM.PlanarOperationBuilder");
}

TEST_F(PlanarOlder, OperationsBuiltOnThePlanarBaseAreNotInTheOlderLibrary)
{
    for (const char* name : {"CavityMillingBuilder", "EngravingBuilder", "FaceMillingBuilder", "FeatureMillingBuilder",
                             "FloorMillingBuilder", "FloorWallMillingBuilder", "PlanarMillingBuilder",
                             "PlungeMillingBuilder", "VazlMillingBuilder", "ZLevelMillingBuilder"})
        EXPECT_EQ(OM_ask_class_id((std::string("VORN::CamBuilder::") + name).c_str()), 0) << name;
    // Shows that the lookup does find a registered class. Without it the zeros above would also
    // come from a lookup that never finds anything.
    EXPECT_NE(OM_ask_class_id("VORN::CamBuilder::PlanarOperationBuilder"), 0);
}

TEST_F(PlanarOlder, MakesTheLegacyItemsAndItsOwnMotionOutputAndCommitsEachOnce)
{
    // Stored before the builder is made, so that the getters below show what it read: the cut
    // method 4 from item 300 and the stepover type 2 from item 270.
    op->set_int(300, 4);
    op->set_int(270, 2);
    op->set_real(271, 0.02);
    op->set_length(272, 1.25);
    op->set_real(273, 40);
    B* b = Make();
    ASSERT_NE(b->GetPmopCutMethodCiBuilder(), nullptr);
    ASSERT_NE(b->GetStepoverCiBuilder(), nullptr);
    ASSERT_NE(b->GetArcOutputTypeCiBuilder(), nullptr);
    // The class is compared as well as the pointer, since an item of another class could also be
    // non-null and answer some of the same calls.
    EXPECT_EQ(b->GetPmopCutMethodCiBuilder()->GetClassId(), CB::PmopCutMethodCiBuilderClassId);
    EXPECT_EQ(b->GetStepoverCiBuilder()->GetClassId(), CB::PmopAmStepoverCiBuilderClassId);
    EXPECT_EQ(b->GetCutPattern(), 4);
    EXPECT_EQ(b->GetStepoverCiBuilder()->GetStepoverType(), 2);

    // The cut method unchanged: item 300 is left alone; the stepover is written whole; the motion output once.
    Lines lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_TRUE(milltest::Containing(lines, "(O, 300,").empty());
    for (int item : {270, 271, 272, 273})
        EXPECT_EQ(milltest::Containing(lines, "(O, " + std::to_string(item) + ",").size(), 1u) << item;
    EXPECT_EQ(milltest::Containing(lines, "(O, 55,").size(), 1u);

    // Now the cut method differs from the stored 4, so the second commit has to write item 300,
    // once and with the new value. The stepover percentage goes to item 273, replacing the 40
    // stored at the start.
    b->GetPmopCutMethodCiBuilder()->SetCutMethod(7);
    b->GetStepoverCiBuilder()->SetStepoverPercent(30);
    lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(milltest::Containing(lines, "(O, 300,"), Lines{"set_int(O, 300, 7)"});
    EXPECT_EQ(op->ask_real(273), 30);

    // The motion output is checked with the operation: a failing one raises its number.
    HOST_set_base_validation(b->GetArcOutputTypeCiBuilder(), 3775999);
    // The number arrives as a raised error and not as the return value, although the call is the
    // non-throwing check. ErrorNumber catches it.
    EXPECT_EQ(mtest::ErrorNumber([&] { b->validate_nothrow(); }), 3775999);
}

// Follows each value all the way round: stored on the operation, read by the getter, then found in
// the journal of a commit that changed nothing.
TEST_F(PlanarOlder, ReadsEachMappedValueFromItsItemAndWritesItBackUnchanged)
{
    // The read function turns the getter's answer back into the item's own number, so one
    // comparison serves every row. Extra profile passes are held one lower than stored: 3 in item
    // 319 reads as 2, and the added 1 restores it. Likewise a true region connection stands for 4
    // in item 21, and a true island cleanup for 2 in item 260.
    struct Int {
        int item;
        int stored;
        std::function<int(B*)> read;
    } ints[] = {
        {236, 2, [](B* b) { return b->GetCutlevMethod(); }},
        {302, 1, [](B* b) { return b->GetPatternSecondary(); }},
        {5721, 3, [](B* b) { return b->GetCutBetweenMethod(); }},
        {335, 2, [](B* b) { return b->GetCutReseqRegionMethod(); }},
        {347, 1, [](B* b) { return b->GetAcrossVoidsMethod(); }},
        {319, 3, [](B* b) { return b->GetExtraProfilePasses() + 1; }},
        {277, 2, [](B* b) { return b->GetCutFollowProgression(); }},
        {394, 1, [](B* b) { return b->GetCornerLoops(); }},
        {207, 1, [](B* b) { return b->GetCornerSlowdownStatus(); }},
        {210, 4, [](B* b) { return b->GetCornerNumSteps(); }},
        {208, 1, [](B* b) { return b->GetCornerSlowdownLengthMethod(); }},
        {201, 1, [](B* b) { return b->GetCornerCirFeedComp(); }},
        {202, 1, [](B* b) { return b->GetCornerFilletType(); }},
        {5705, 1, [](B* b) { return b->GetCutVolumeUsage(); }},
        {343, 1, [](B* b) { return b->GetGeomSteepMethod(); }},
        {5766, 2, [](B* b) { return b->GetSimplifyShapesMethod(); }},
        {21, 4, [](B* b) { return b->GetCuttingRegionConnection() ? 4 : 1; }},
        {1825, 1, [](B* b) { return b->GetGougeChecking() ? 1 : 0; }},
        {332, 1, [](B* b) { return b->GetCutFollowCheckStatus() ? 1 : 0; }},
        {383, 1, [](B* b) { return b->GetCutWallsOnly() ? 1 : 0; }},
        {352, 1, [](B* b) { return b->GetCutMinimizeNumberOfEngages() ? 1 : 0; }},
        {260, 2, [](B* b) { return b->IsCutIslandCleanup() ? 2 : 1; }},
    };
    struct Real {
        int item;
        double stored;
        std::function<double(B*)> read;
        // Spelled out for each row because lengths and plain reals are written by different calls,
        // and the test also pins which one is used.
        const char* line; // the write at commit
    } reals[] = {
        {330, 0.5, [](B* b) { return b->GetStockCheck(); }, "set_length(O, 330, 0.5)"},
        {212, 40, [](B* b) { return b->GetCornerFeedAdjustPercent(); }, "set_real(O, 212, 40)"},
        {211, 6, [](B* b) { return b->GetCornerPrevTlDiam(); }, "set_length(O, 211, 6)"},
        {209, 30, [](B* b) { return b->GetCornerTlDiamPercent(); }, "set_real(O, 209, 30)"},
        {5706, 20, [](B* b) { return b->GetCutVolumeMin(); }, "set_real(O, 5706, 20)"},
    };
    for (const Int& c : ints)
        op->set_int(c.item, c.stored);
    // Item 397 feeds two values of the builder: a stored 1 reads as traverse type 1 and also as
    // the switch being on.
    op->set_int(397, 1);
    op->set_int(5708, 2);
    // Items 330 and 211 hold lengths and the others plain reals, matching the set_length and
    // set_real lines expected at commit.
    for (const Real& c : reals)
        if (c.item == 330 || c.item == 211)
            op->set_length(c.item, c.stored);
        else
            op->set_real(c.item, c.stored);
    // The two tolerances differ, as do the two volumes below, so a pair read or written in swapped
    // order would show.
    const double tolerances[2] = {0.02, 0.04};
    op->set_2d(109, tolerances);
    op->set_length(5709, 7.5);
    const double volume[2] = {3, 4};
    op->set_2d(5707, volume);
    // These four are set through functions of the operation and not by item number. The commit has
    // to use the same functions, which the journal is searched for further down.
    PMOP_set_defer_cutting_status(op, 1);
    PMOP_set_cutord(op, 2);
    PMOP_set_extedg(op, 1);
    PMOP_set_clv_range_subdiv_type(op, 1);

    // Made only now, after every store above, since the values are read as the builder is created.
    B* b = Make();
    for (const Int& c : ints)
        EXPECT_EQ(c.read(b), c.stored) << c.item;
    for (const Real& c : reals)
        EXPECT_EQ(c.read(b), c.stored) << c.item;
    EXPECT_EQ(b->GetMaxCutTraverseType(), 1);
    EXPECT_TRUE(b->GetMaxCutTrasverseStatus());
    EXPECT_EQ(b->GetTlMinLengthUsage(), 2);
    double intol = 0, outtol = 0;
    b->GetTolInOut(&intol, &outtol);
    EXPECT_EQ(intol, 0.02);
    EXPECT_EQ(outtol, 0.04);
    EXPECT_EQ(b->GetTlMinLength(), 7.5);
    double actual[2] = {};
    b->GetCutVolumeActual(actual);
    EXPECT_EQ(actual[0], 3);
    EXPECT_EQ(actual[1], 4);
    EXPECT_EQ(b->GetDeferCuttingStatus(), 1);
    EXPECT_EQ(b->GetCutLevelOrder(), 2);
    EXPECT_EQ(b->GetCutCtrlTrimMethod(), 1);
    EXPECT_EQ(b->GetCutlevRangeSubdivType(), 1);
    EXPECT_FALSE(b->GetStockFloorStatus()); // a plain PMOP

    // Leaves the check out of this commit, so the test depends only on reading and writing and not
    // on whether this mix of values would be valid together.
    b->SetSkipValidationOnCommit(true);
    const Lines lines = Fixture::journal_of([&] { b->commit(); });
    // Values with a stored item are written back even when unchanged, each by exactly one line.
    // The comma closing the search text matters: without it item 21 would also match the lines of
    // items 210, 211 and 212.
    for (const Int& c : ints)
        EXPECT_EQ(milltest::Containing(lines, "(O, " + std::to_string(c.item) + ","),
                  Lines{"set_int(O, " + std::to_string(c.item) + ", " + std::to_string(c.stored) + ")"})
            << c.item;
    for (const Real& c : reals)
        EXPECT_EQ(milltest::Containing(lines, "(O, " + std::to_string(c.item) + ","), Lines{c.line})
            << c.item;
    // The traverse type goes through commit_int, unlike the plain set_int of the rows above, and
    // is reported as changed although 1 was stored and read.
    EXPECT_EQ(milltest::Containing(lines, "(O, 397,"), Lines{"commit_int(O, 397, changed, 1)"});
    // Written only under tolerant machining: item 327 applies and traces otherwise.
    EXPECT_TRUE(milltest::Containing(lines, "(O, 5708,").empty());
    EXPECT_EQ(milltest::Containing(lines, "(O, 109,").size(), 1u);
    // The minimum tool length and the actual cut volume were read from their items above, but this
    // commit writes neither back.
    EXPECT_TRUE(milltest::Containing(lines, "(O, 5709,").empty());
    EXPECT_TRUE(milltest::Containing(lines, "(O, 5707,").empty());
    for (const char* call : {"PMOP_set_defer_cutting_status(O, 1)", "PMOP_set_cutord(O, 2)", "PMOP_set_extedg(O, 1)",
                             "PMOP_set_clv_range_subdiv_type(O, 1)"})
        EXPECT_EQ(milltest::Containing(lines, call).size(), 1u) << call;
    // Looks at the operation itself after the commit, not only at the journal, so a write that was
    // logged but left another value would fail.
    EXPECT_EQ(op->ask_int(236), 2);
    double committed[2];
    op->ask_2d(109, committed);
    EXPECT_EQ(committed[0], 0.02);
    EXPECT_EQ(committed[1], 0.04);
}

TEST_F(PlanarOlder, UnmappedValuesAreNeitherReadNorWritten)
{
    // Item 264 belongs to the stock floor item, not to the plain number of nearly the same name.
    // After creation the item therefore holds 1.25 while the number stays 0.
    op->set_length(264, 1.25);
    B* plain = Make();
    EXPECT_EQ(plain->GetStockFloor(), 0.0);
    EXPECT_EQ(plain->GetStockFloorBuilder()->GetValue(), 1.25);
    plain->SetSkipValidationOnCommit(true);
    // Commits settle the feed values the operation keeps; then one more with the unmapped values changed.
    plain->commit();
    plain->commit();
    // The journal of a settled commit serves as the yardstick for the next one.
    const Lines before = Fixture::journal_of([&] { plain->commit(); });
    // These five setters change values that have no item of their own, so the following commit
    // must give the very same journal, line for line.
    plain->SetStockFloor(9.5);
    plain->SetMaxCutTraversPercent(55.0);
    plain->SetStockPartUse(7);
    plain->SetCutUndercutToggle(true);
    plain->SetFilletSupported(true);
    EXPECT_EQ(Fixture::journal_of([&] { plain->commit(); }), before);
    // The plain stock floor of 9.5 has not reached item 264, which still holds what was stored at
    // the start.
    EXPECT_EQ(op->ask_length(264), 1.25);

    // An inherited value that is not changed stays inherited.
    EXPECT_FALSE(op->has_local_value(330));
    EXPECT_FALSE(op->has_local_value(109));
}

// With the switch off, 0 goes to item 397 whatever was stored, even a 2, and 0 goes to item 6132.
// With it on, item 6132 gets 1. Item 397 is then written for type 1 but left alone for type 2, so
// the stored 2 survives.
TEST_F(PlanarOlder, MaximumCutTraverseIsWrittenByItsSwitch)
{
    HOST_set_allow_max_trav_dist_btw_rough_regions(op, true);
    struct Case {
        const char* name;
        int stored; // -1: no value of its own
        std::function<void(B*)> edit;
        Lines writes;
    } cases[] = {
        {"off", 0, [](B*) {}, {"set_int(O, 397, 0)", "commit_int(O, 6132, unchanged, 0)"}},
        {"inherited reads off", -1, [](B*) {}, {"set_int(O, 397, 0)", "commit_int(O, 6132, unchanged, 0)"}},
        {"type 1", 1, [](B*) {}, {"commit_int(O, 397, changed, 1)", "commit_int(O, 6132, unchanged, 1)"}},
        {"type 2 stays", 2, [](B*) {}, {"commit_int(O, 6132, unchanged, 1)"}},
        {"switched off", 2, [](B* b) { b->SetMaxCutTrasverseStatus(false); },
         {"set_int(O, 397, 0)", "commit_int(O, 6132, unchanged, 0)"}},
    };
    for (const Case& c : cases) {
        // The cases share one operation, and an earlier case leaves its value in item 397.
        // Removing it first is what lets the case with -1 start from an inherited value.
        op->remove_local_value(397);
        if (c.stored >= 0)
            op->set_int(397, c.stored);
        B* b = Make();
        c.edit(b);
        b->SetSkipValidationOnCommit(true);
        const Lines lines = Fixture::journal_of([&] { b->commit(); });
        // The lines are gathered by item, 397 before 6132, so the expected lists do not depend on
        // the order in which the commit writes the two.
        Lines found = milltest::Containing(lines, "(O, 397,");
        for (const std::string& line : milltest::Containing(lines, "(O, 6132,"))
            found.push_back(line);
        EXPECT_EQ(found, c.writes) << c.name;
        // Ends this case's builder before the next one is made on the same operation.
        b->destroy();
    }
}

// One row of the validation test: items changes the operation before the builder reads it, edit
// changes the builder afterwards, and code is the number the check must return, with 0 for a pass.
struct PlanarOlderCase {
    const char* name;
    std::function<void(PMOP*)> items; // before the builder is made
    std::function<void(B*)> edit;
    int code;
};

// Each case starts from values that pass and spoils one, or spoils several to show which row comes
// first. Cases just inside a limit expect 0, so the limit is pinned from both sides where such a
// pair exists.
TEST_F(PlanarOlder, ValidatesInOrder)
{
    // Taken from the host and not written as a number, because the limits of the distance rows are
    // measured against it: -tol still passes as a minimum traversal and -2 × tol fails.
    const double tol = EQ_ask_length_tolerance();
    auto none = [](PMOP*) {};
    auto keep = [](B*) {};
    // Turns slowdown on with passing values and then applies the case's own change, so the number
    // returned comes from that change. The function is captured by copy because the returned one
    // runs later, in the loop at the end.
    auto slowdown = [](std::function<void(B*)> then) {
        return [then](B* b) {
            PlanarOlderSlowdown(b);
            then(b);
        };
    };
    // The same wrapping for the trochoidal values. The case's change runs last and so can replace
    // what the helper set, such as the stepover type or distance.
    auto trochoidal = [](std::function<void(B*)> then) {
        return [then](B* b) {
            PlanarOlderTrochoidal(b);
            then(b);
        };
    };
    // The two factors have to lie on either side of 1 and must not be equal: 1.5 and 0.5 pass, 0.5
    // as the maximum or 1.5 as the minimum fails, and 1 with 1 fails as equal.
    auto feedComp = [](double most, double least) {
        return [=](B* b) {
            b->SetCornerCirFeedComp(1);
            b->GetCornerCirFeedCompMaxCutBuilder()->SetValue(most);
            b->GetCornerCirFeedCompMinCutBuilder()->SetValue(least);
        };
    };
    // Both the support flag and fillet type 1 are needed before the radii are checked. The least
    // radius may not exceed the path radius: 1 against 2 passes, 3 against 2 fails.
    auto fillet = [](double path, double least) {
        return [=](B* b) {
            b->SetFilletSupported(true);
            b->SetCornerFilletType(1);
            b->GetCornerFilletPathRadiusBuilder()->SetValue(path);
            b->GetMinimunCornerFilletRadiusBuilder()->SetValue(least);
        };
    };
    // Takes the minimum first, although the check looks at the maximum first: with -1 and 0, both
    // wrong, the result is the maximum's 3775228.
    auto angles = [](double least, double most) {
        return [=](B* b) {
            b->GetCornerMinAngleBuilder()->SetValue(least);
            b->GetCornerMaxAngleBuilder()->SetValue(most);
        };
    };
    const PlanarOlderCase cases[] = {
        {"valid", none, keep, 0},
        {"secondary pattern 3", none, [](B* b) { b->SetPatternSecondary(3); }, 3775036},
        {"secondary pattern before resequencing", none,
         [](B* b) {
             // Both values are out of range here, so the result shows that the secondary pattern
             // is looked at before the resequencing, whose own number would be 3775052.
             b->SetPatternSecondary(-1);
             b->SetCutReseqRegionMethod(4);
         },
         3775036},
        {"resequencing 4", none, [](B* b) { b->SetCutReseqRegionMethod(4); }, 3775052},
        {"minimum traversal below -tol", none, [=](B* b) { b->GetMinTraversalDistBuilder()->SetValue(-2 * tol); },
         3775053},
        {"minimum traversal at -tol", none, [=](B* b) { b->GetMinTraversalDistBuilder()->SetValue(-tol); }, 0},
        {"extra profile passes below 0", [](PMOP* o) { o->set_int(319, 0); }, keep, 3775054},
        {"intol below 0", none, [](B* b) { b->SetTolInOut(-0.01, 0.03); }, 3775003},
        {"outtol below 0", none, [](B* b) { b->SetTolInOut(0.03, -0.01); }, 3775004},
        {"intol and outtol 0", none, [](B* b) { b->SetTolInOut(0, 0); }, 3775005},
        {"intol 0 and outtol 0.01", none, [](B* b) { b->SetTolInOut(0, 0.01); }, 0},
        {"check stock below 0", none, [](B* b) { b->SetStockCheck(-0.01); }, 3775027},
        {"check stock before every later row", none,
         [](B* b) {
             // Four rows fail at once, and the number returned is that of the check stock, the
             // earliest of them.
             b->SetStockCheck(-0.01);
             b->SetCornerLoops(2);
             b->SetSimplifyShapesMethod(5);
             b->GetStockTrimBuilder()->SetValue(-1);
         },
         3775027},
        {"corner loops 2", none, [](B* b) { b->SetCornerLoops(2); }, 3775028},
        {"slowdown valid", none, slowdown(keep), 0},
        {"slowdown by previous diameter 0", none, slowdown([](B* b) { b->SetCornerPrevTlDiam(0); }), 3775029},
        {"slowdown by percent 0", none,
         slowdown([](B* b) {
             // Method 1 has the percentage checked in place of the previous diameter, so the 0
             // below is reported as 3775030.
             b->SetCornerSlowdownLengthMethod(1);
             b->SetCornerTlDiamPercent(0);
         }),
         3775030},
        {"slowdown feed 0", none, slowdown([](B* b) { b->SetCornerFeedAdjustPercent(0); }), 3775031},
        {"slowdown steps 0", none, slowdown([](B* b) { b->SetCornerNumSteps(0); }), 3775032},
        {"slowdown method 2", none, slowdown([](B* b) { b->SetCornerSlowdownLengthMethod(2); }), 3775033},
        {"slowdown off skips its rows", none, [](B* b) { b->SetCornerNumSteps(0); }, 0},
        {"progression 2: width below its minimum", none,
         [](B* b) {
             // Under progression 2 the width is held against its own minimum instead of the fixed
             // 1e-10. A width only 2e-10 short of 2.0 is already refused.
             b->SetCutFollowProgression(2);
             b->GetTrochoidPathWidthDistBuilder()->SetValue(2.0 - 2e-10);
         },
         3775205},
        {"progression 2: width 0 at a minimum of 0", [](PMOP* o) { o->set_length(455, 0); },
         [](B* b) {
             // With the minimum stored as 0 a width of 0 passes, although it would fail with
             // 3775206 under the other progressions.
             b->SetCutFollowProgression(2);
             b->GetTrochoidPathWidthDistBuilder()->SetValue(0);
         },
         0},
        {"other progressions: width below 1e-10", none,
         [](B* b) { b->GetTrochoidPathWidthDistBuilder()->SetValue(0.5e-10); }, 3775206},
        {"width in percent of the tool", none,
         [](B* b) {
             // Shows that the width is converted before it is compared: taken as a plain length,
             // 5e-10 would be above the 1e-10 limit and pass.
             b->GetTrochoidPathWidthDistBuilder()->SetIntent(kPlanarOlderPercent);
             b->GetTrochoidPathWidthDistBuilder()->SetValue(5e-10); // 0.5e-10 of the tool of 10
         },
         3775206},
        {"trochoidal valid", none, trochoidal(keep), 0},
        {"progression 1 skips the trochoidal rows", none,
         trochoidal([](B* b) {
             // The limit of 500 is far above the 200 allowed, so a pass shows that progression 1
             // leaves the trochoidal rows out even for cut method 9.
             b->SetCutFollowProgression(1);
             b->GetTrochoidStepoverLimitBuilder()->SetValue(500);
         }),
         0},
        {"stepover limit 99.9", none, trochoidal([](B* b) { b->GetTrochoidStepoverLimitBuilder()->SetValue(99.9); }),
         3775201},
        {"stepover limit 200.1", none, trochoidal([](B* b) { b->GetTrochoidStepoverLimitBuilder()->SetValue(200.1); }),
         3775201},
        {"stepover limit 200", none,
         trochoidal([](B* b) { b->GetTrochoidStepoverLimitBuilder()->SetValue(200); }), 0},
        {"s × l × 0.01 above D", none,
         trochoidal([](B* b) {
             // The limit of 200 is allowed in itself, but 200 × 5.1 × 0.01 is 10.2, more than the
             // tool's 10.
             b->GetTrochoidStepoverLimitBuilder()->SetValue(200);
             b->GetBndStepoverCiBuilder()->SetStepoverDist(5.1);
         }),
         3775202},
        {"l by percent of the tool", none,
         trochoidal([](B* b) {
             // The same product reached by another route: stepover type 4 takes l from the tool,
             // 51 percent of 10, which gives 10.2 again.
             b->GetTrochoidStepoverLimitBuilder()->SetValue(200);
             b->GetBndStepoverCiBuilder()->SetStepoverType(4);
             b->GetBndStepoverCiBuilder()->SetStepoverPercent(51); // 5.1 of the tool of 10
         }),
         3775202},
        {"path stepover below 1e-10", none,
         trochoidal([](B* b) { b->GetTrochoidPathStepoverDistBuilder()->SetValue(0); }), 3775203},
        {"path stepover above l", none,
         trochoidal([](B* b) { b->GetTrochoidPathStepoverDistBuilder()->SetValue(5.1); }), 3775204},
        {"other stepover types give l 0", none,
         trochoidal([](B* b) { b->GetBndStepoverCiBuilder()->SetStepoverType(2); }), 3775204},
        {"no trochoidal rows for another pattern", none,
         [](B* b) { b->GetTrochoidStepoverLimitBuilder()->SetValue(500); }, 0},
        {"blank distance below -tol", none, [](B* b) { b->GetBlankDistBuilder()->SetValue(-1); }, 3775209},
        {"blank overhang below -tol", none, [](B* b) { b->GetBlankOverhangBuilder()->SetValue(-1); }, 3775210},
        {"blank overhang above 100 % of the tool", none,
         [](B* b) {
             // The upper limit applies only to a percentage. The same item at an absolute 150
             // passes in the next case.
             b->GetBlankOverhangBuilder()->SetIntent(kPlanarOlderPercent);
             b->GetBlankOverhangBuilder()->SetValue(100.1);
         },
         3775211},
        {"absolute blank overhang of 150", none, [](B* b) { b->GetBlankOverhangBuilder()->SetValue(150); }, 0},
        {"depth per cut below -tol", none, [](B* b) { b->GetCutlevDepthPerCutBuilder()->SetValue(-1); }, 3775212},
        {"feed compensation valid", none, feedComp(1.5, 0.5), 0},
        {"maximum factor below 1", none, feedComp(0.5, 0.5), 3775221},
        {"minimum factor below tol", none, feedComp(1.5, 0), 3775222},
        {"minimum factor above 1", none, feedComp(2, 1.5), 3775223},
        {"factors equal", none, feedComp(1, 1), 3775224},
        {"fillet valid", none, fillet(2, 1), 0},
        {"fillet path radius below tol", none, fillet(0, 0), 3775225},
        {"minimum fillet radius below -tol", none, fillet(2, -1), 3775226},
        {"minimum fillet radius above the path radius", none, fillet(2, 3), 3775227},
        {"fillet not supported skips its rows", none,
         [](B* b) {
             // A path radius of 0 would give 3775225 if fillets were supported. The flag is left
             // off, so type 1 alone does not bring the rows in.
             b->SetCornerFilletType(1);
             b->GetCornerFilletPathRadiusBuilder()->SetValue(0);
         },
         0},
        {"corner loops: maximum angle 0", none,
         [](B* b) {
             // Corner loops bring in the maximum angle without slowdown. Both ends are excluded: 0
             // fails here and 180 in the next case.
             b->SetCornerLoops(1);
             b->GetCornerMaxAngleBuilder()->SetValue(0);
         },
         3775228},
        {"corner loops: maximum angle 180", none,
         [](B* b) {
             b->SetCornerLoops(1);
             b->GetCornerMaxAngleBuilder()->SetValue(180);
         },
         3775229},
        {"corner loops leave the minimum angle alone", none,
         [](B* b) {
             // A negative minimum angle fails only under slowdown, where -1 gives 3775230. With
             // loops alone it is not looked at.
             b->SetCornerLoops(1);
             b->GetCornerMinAngleBuilder()->SetValue(-5);
         },
         0},
        {"slowdown: minimum angle below 0", none, slowdown(angles(-1, 170)), 3775230},
        {"slowdown: minimum angle 180", none, slowdown(angles(180, 170)), 3775231},
        {"slowdown: minimum angle at the maximum", none, slowdown(angles(170, 170)), 3775232},
        {"slowdown: maximum angle before the minimum", none, slowdown(angles(-1, 0)), 3775228},
        {"trim stock below -tol", none, [](B* b) { b->GetStockTrimBuilder()->SetValue(-1); }, 3775104},
        {"range subdivision 2 outside Z-level", none, [](B* b) { b->SetCutlevRangeSubdivType(2); }, 3775234},
        {"minimum thickness below -tol", none, [](B* b) { b->GetMinimumThicknessBuilder()->SetValue(-1); }, 3775237},
        {"valley overlap below -tol", none, [](B* b) { b->GetValleyOverlapDistBuilder()->SetValue(-1); }, 3775238},
        {"cut volume 101", none,
         [](B* b) {
             // The minimum volume is checked only while its usage is on. 101 and -1 then fail with
             // the same number, while -1 with the usage off passes.
             b->SetCutVolumeUsage(1);
             b->SetCutVolumeMin(101);
         },
         3775239},
        {"cut volume -1", none,
         [](B* b) {
             b->SetCutVolumeUsage(1);
             b->SetCutVolumeMin(-1);
         },
         3775239},
        {"cut volume unused", none, [](B* b) { b->SetCutVolumeMin(-1); }, 0},
        {"steep angle below -tol", none,
         [](B* b) {
             // The valley steep angle is checked here under steep method 1, with separate numbers
             // for an angle below -tol and one above 90.
             b->SetGeomSteepMethod(1);
             b->GetValleySteepAngleBuilder()->SetValue(-1);
         },
         3775240},
        {"steep angle above 90", none,
         [](B* b) {
             b->SetGeomSteepMethod(1);
             b->GetValleySteepAngleBuilder()->SetValue(91);
         },
         3775241},
        {"simplify shapes 3", none, [](B* b) { b->SetSimplifyShapesMethod(3); }, 3775055},
        {"the round point's number", none,
         [](B* b) { HOST_set_base_validation(b->GetRoundPointBuilder(), 3775906); }, 3775906},
        {"the non-cutting moves' number", none,
         [](B* b) { HOST_set_base_validation(b->GetNonCuttingBuilder(), 3775777); }, 3775777},
        {"the small-area item's number", none,
         [](B* b) {
             // The small-area item has to be switched on for its size of 0 to be reported by the
             // operation's check.
             b->GetSmallAreaBuilder()->SetSmallAreaStatus(CB::JA_SMALL_AREA_AVOIDANCE_status_types_on);
             b->GetSmallAreaBuilder()->GetAreaSize()->SetValue(0);
         },
         3775059},
        {"the milling base's result first", none,
         [](B* b) {
             // The secondary pattern alone would give 3775036. The text depth belongs to the
             // milling base, whose result is returned before any planar row is reached.
             b->SetPatternSecondary(3);
             b->GetTextDepthBuilder()->SetValue(-1);
         },
         3775715},
    };
    for (const PlanarOlderCase& c : cases) {
        // A separate fixture for every case, so no value or planted result from one case reaches
        // the next.
        Fixture each;
        PMOP* o = milltest::MakePlanarOperation(each).op;
        // The order of these steps matters: passing values first, then the case's items on top of
        // them, and only then the builder, which reads the result.
        milltest::GivePassingPlanarValues(o);
        c.items(o);
        B* b = CB::PlanarOperationBuilderFactory::Create(o);
        c.edit(b);
        // These failures are returned and not raised, so the code can be compared directly.
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.name;
        HOST_reset();
    }
}

TEST_F(PlanarOlder, ZLevelOperationsTakeRangeSubdivision2)
{
    // Another class of operation is passed in, so range subdivision 2, which gives 3775234 on the
    // plain one, is accepted.
    B* b = Make(f.make_operation<PMOP_zl>("Z", g, {.tool = tool}));
    // This operation is not given the passing planar values the validation cases start from. The
    // tolerances and the path width would fail if both tolerances, or the width, were 0, so they
    // are set here.
    b->SetTolInOut(0.03, 0.03);
    b->GetTrochoidPathWidthDistBuilder()->SetValue(5);
    b->SetCutlevRangeSubdivType(2);
    EXPECT_EQ(b->validate_nothrow(), 0);
}

TEST_F(PlanarOlder, FinishPassesAreCheckedForSixCutPatternsOnly)
{
    for (int pattern = 1; pattern <= 11; ++pattern) {
        B* b = Make();
        // Gives the boundary stepover its passing distance, so that pattern 9 is not stopped by
        // the trochoidal rows. The cut method it sets is replaced straight away by the pattern
        // under test.
        PlanarOlderTrochoidal(b);
        b->GetPmopCutMethodCiBuilder()->SetCutMethod(pattern);
        b->GetFinishPassesBuilder()->SetNumberOfFinishPasses(-1);
        // The other five patterns, 5, 6, 8, 10 and 11, must return 0 with the same negative number
        // of passes, which shows that the count is ignored there and not merely reported
        // differently.
        const bool checked = pattern == 1 || pattern == 2 || pattern == 3 || pattern == 4 || pattern == 7 ||
                             pattern == 9;
        EXPECT_EQ(b->validate_nothrow(), checked ? 3775057 : 0) << pattern;
        b->destroy();
    }
}

TEST_F(PlanarOlder, AFailingToolAxisItemRaisesFromTheCheck)
{
    B* b = Make();
    HOST_set_base_validation(b->GetToolAxisCiBuilder(), 3775998);
    // Unlike the round point's number, which the check returns, this one leaves the check as an
    // error.
    EXPECT_EQ(mtest::ErrorNumber([&] { b->validate_nothrow(); }), 3775998);
    // The round point comes before it.
    HOST_set_base_validation(b->GetRoundPointBuilder(), 3775906);
    // Both items now fail. The inner comparison sees the round point's number returned, and the
    // outer 0 shows that nothing was raised, so the tool axis was not reached.
    EXPECT_EQ(mtest::ErrorNumber([&] { EXPECT_EQ(b->validate_nothrow(), 3775906); }), 0);
}

TEST_F(PlanarOlder, ACommitThatFailsItsCheckWritesNothing)
{
    B* b = Make();
    // 2 is outside what corner loops accept, so the check inside the commit fails with 3775028.
    b->SetCornerLoops(2);
    // The journal is started by hand because the commit below ends in an error, and its lines are
    // read after that error has been caught.
    Fixture::start_journal();
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775028);
    EXPECT_TRUE(Fixture::journal_lines().empty());

    // Skipped, the values go in as they are, and the items skip their own checks too.
    b->SetSkipValidationOnCommit(true);
    // With the check on, a negative count could stop a commit with an error of its own. That this
    // one ends with 0 shows that skipping reaches the items as well.
    b->GetFinishPassesBuilder()->SetNumberOfFinishPasses(-1);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 0);
    // The refused 2 is now in the operation: skipping the check also skips the protection against
    // such values.
    EXPECT_EQ(op->ask_int(394), 2);
}

TEST_F(PlanarOlder, UndoTakesBackEverySetter)
{
    B* b = Make();
    // Taken before the mark and compared again after the undo, so it must not include any of the
    // changes below.
    const std::string before = milltest::Snapshot(b);
    // The mark comes after the builder is made. Undoing to an earlier one would take back the
    // builder too, leaving nothing to compare.
    UNDO_PYX_mark_t mark = f.mark();
    b->SetTolInOut(0.5, 0.6);
    b->SetStockFloor(1);
    b->SetStockCheck(2);
    b->SetCornerFeedAdjustPercent(3);
    b->SetCornerPrevTlDiam(4);
    b->SetCornerTlDiamPercent(5);
    b->SetMaxCutTraversPercent(6);
    b->SetCutVolumeMin(7);
    b->SetTlMinLength(8);
    double volume[2] = {9, 10};
    b->SetCutVolumeActual(volume);
    b->SetCutlevMethod(1);
    b->SetPatternSecondary(2);
    b->SetCutBetweenMethod(3);
    b->SetCutReseqRegionMethod(3);
    b->SetAcrossVoidsMethod(1);
    b->SetCuttingRegionConnection(1);
    b->SetExtraProfilePasses(4);
    b->SetCutFollowProgression(2);
    b->SetCornerLoops(1);
    b->SetCornerSlowdownStatus(1);
    b->SetCornerNumSteps(5);
    b->SetCornerSlowdownLengthMethod(1);
    b->SetDeferCuttingStatus(2);
    b->SetMaxCutTraverseType(2);
    b->SetCornerCirFeedComp(1);
    b->SetCornerFilletType(1);
    b->SetStockPartUse(3);
    b->SetCutlevRangeSubdivType(1);
    b->SetCutLevelOrder(2);
    b->SetCutCtrlTrimMethod(1);
    b->SetCutVolumeUsage(1);
    b->SetTlMinLengthUsage(1);
    b->SetGeomSteepMethod(1);
    b->SetSimplifyShapesMethod(2);
    b->SetGougeChecking(true);
    b->SetCutFollowCheckStatus(true);
    b->SetCutWallsOnly(true);
    b->SetCutUndercutToggle(true);
    b->SetCutIslandCleanup(true);
    b->SetCutMinimizeNumberOfEngages(true);
    b->SetMaxCutTrasverseStatus(true);
    b->SetFilletSupported(true);
    b->SetStockFloorStatus(true);
    // Makes sure that the setters changed the snapshot. Otherwise the comparison after the undo
    // would hold without the undo doing anything.
    ASSERT_NE(milltest::Snapshot(b), before);
    f.undo_to(mark);
    EXPECT_EQ(milltest::Snapshot(b), before);
}

// What else a second initialisation keeps and reads is in tests/milling/test_operation_bases.cpp.
TEST_F(PlanarOlder, ResetDataKeepsTheLegacyItemsAndTheMotionOutputAndReadsTheCutLevelMethod)
{
    B* b = Make();
    // The pointers are kept to tell whether the same objects remain after the reset, which
    // comparing their values could not show.
    CB::PmopCutMethodCiBuilder* method = b->GetPmopCutMethodCiBuilder();
    CB::ArcOutputTypeCiBuilder* arc = b->GetArcOutputTypeCiBuilder();
    // Changed on the operation after the builder has read it, so only a fresh read in ResetData
    // can make the getter answer 3.
    op->set_int(236, 3);
    b->ResetData();
    EXPECT_EQ(b->GetPmopCutMethodCiBuilder(), method);
    EXPECT_EQ(b->GetArcOutputTypeCiBuilder(), arc);
    EXPECT_EQ(b->GetCutlevMethod(), 3);
}

// The fixed tool axis is held outside the attributes. A copy holds one of its own, which its tool-axis item edits
// and which names the copy as its operation; either side commits after the other's destroy what a builder with no
// copy commits, and takes only its own axis with it.
TEST_F(PlanarOlder, ACopyEditsAToolAxisOfItsOwn)
{
    // Changes one value on the tool axis, held outside the attributes, and one among the
    // attributes, so the journals compared below cover both kinds of state.
    auto edit = [](B* b) {
        b->GetToolAxisFixed()->SetToolAxisType(CB::JA_TOOL_AXIS_FIXED_types_normal_to_floor);
        b->SetCornerLoops(1);
    };
    // Set before any builder exists. Each round goes back to it, because a commit changes the
    // operation and later journals would no longer start from the same values.
    const UNDO_PYX_mark_t mark = f.mark();
    Lines plain;
    {
        B* b = Make();
        ASSERT_NE(b->GetToolAxisFixed(), nullptr);
        edit(b);
        // What a builder that was never copied commits after this edit. Both rounds below are held
        // against these lines.
        plain = Fixture::journal_of([&] { b->commit(); });
        b->cascade_destroy();
        // The destroyed objects are dealt with by the update, so it follows each destroy before
        // anything is counted or undone.
        UPDATE_do_update();
    }
    f.undo_to(mark);
    // An empty journal would let the later comparisons succeed without showing that anything was
    // committed.
    ASSERT_FALSE(plain.empty());
    // Both orders are tried because a shared axis could go unnoticed in one of them, depending on
    // which side is destroyed first.
    for (bool originalFirst : {true, false}) {
        SCOPED_TRACE(originalFirst ? "original destroyed" : "copy destroyed");
        B* original = Make();
        auto* copy = static_cast<B*>(OM_deep_copy_object(original, nullptr));
        ASSERT_NE(copy, nullptr);
        CB::ToolAxisFixed* axis = copy->GetToolAxisFixed();
        ASSERT_NE(axis, nullptr);
        // The copy must hold a different axis from the original's, not a second pointer to the
        // same one.
        EXPECT_NE(axis, original->GetToolAxisFixed());
        EXPECT_EQ(axis->GetParentBuilder(), copy);
        // The copied tool-axis item has to point at the copy's axis. Still pointing at the
        // original's, it would edit the wrong builder and be left dangling once the original is
        // gone.
        EXPECT_EQ(copy->GetToolAxisCiBuilder()->GetToolAxisFixed(), axis);
        // Counted while both sides are alive, so the drop of exactly one after the destroy shows
        // that the axis went with its owner and that the other was not taken along.
        const std::size_t axes = HOST_live_objects(CB::ToolAxisFixedClassId).size();
        (originalFirst ? original : copy)->cascade_destroy();
        UPDATE_do_update();
        EXPECT_EQ(HOST_live_objects(CB::ToolAxisFixedClassId).size(), axes - 1);
        B* kept = originalFirst ? copy : original;
        CB::ToolAxisFixed* keptAxis = kept->GetToolAxisFixed();
        ASSERT_NE(keptAxis, nullptr);
        // The survivor's links are checked again after the destroy: the item still leads to the
        // builder's axis, and the axis still names that builder.
        EXPECT_EQ(kept->GetToolAxisCiBuilder()->GetToolAxisFixed(), keptAxis);
        EXPECT_EQ(keptAxis->GetParentBuilder(), kept);
        edit(kept);
        // The survivor gets the edit only now, after the other side has gone, and must write the
        // same lines as the builder without a copy.
        EXPECT_EQ(Fixture::journal_of([&] { kept->commit(); }), plain);
        kept->cascade_destroy();
        UPDATE_do_update();
        // With both sides destroyed no axis may remain, so neither the copying nor the commit has
        // left one behind.
        EXPECT_TRUE(HOST_live_objects(CB::ToolAxisFixedClassId).empty());
        f.undo_to(mark);
    }
}

} // namespace
