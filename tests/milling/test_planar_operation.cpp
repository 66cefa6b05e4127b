// Planar-type operations: the planar items and cut parameters they read, check and write, in order; the
// geometry they make and keep in step with the core; the items a later initialisation replaces. What the older
// form does alike is tested for both libraries in test_operation_bases.cpp.
#include "corvane/machining_data.hpp"
#include "corvane/milling.hpp"
#include "corvane/param.hpp"
#include "corvane/planar.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "geometry/CamBuilder_CamGeometry.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "lurrin/direction.hpp"
#include "milling/CamBuilder_AcrossVoids.hpp"
#include "milling/CamBuilder_CornerControlBuilder.hpp"
#include "milling/CamBuilder_CutAngle.hpp"
#include "milling/CamBuilder_FinishPassesBuilder.hpp"
#include "milling/CamBuilder_MaxCutTraverse.hpp"
#include "milling/CamBuilder_MillCutParameters.hpp"
#include "milling/CamBuilder_MillingCutAngle.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "milling/CamBuilder_MinCutVolume.hpp"
#include "milling/CamBuilder_PlanarOperationBuilder.hpp"
#include "milling/CamBuilder_SmallAreaBuilder.hpp"
#include "milling/CamBuilder_SteepContainment.hpp"
#include "milling/CamBuilder_TrochoidalSettings.hpp"
#include "milling/support.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <climits>
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int ProbePlanarOperationBuilderClassId;

// A planar operation that makes its geometry and answers for zig topology, as the subclasses do.
class ProbePlanarOperationBuilder : public PlanarOperationBuilder {
    MERROW_OM_CLASS(ProbePlanarOperationBuilder);

public:
    // The flag is static, so it is shared by the probe builders and outlives a test; the fixture
    // puts it back to false before each one. A test may change it after a builder is made, as the
    // override reads it when asked.
    static inline bool zigTopology = false;
    // The pattern passed in is ignored: a test picks the zig or the plain error rows by the flag
    // alone, whatever cut pattern the builder has.
    bool IsUsingZigTopology(JA_CUT_PATTERN_BUILDER_types) override { return zigTopology; }
    // Makes a geometry of the given type and hands it to the builder, so that a test can look it
    // up again with GetGeometry and leave its release to the builder's destroy.
    Geometry* MakeGeometry(int type)
    {
        Geometry* geometry = CreateGeometryBuilder(type);
        // The present length is the index, so the new geometry goes behind those already held
        // instead of replacing one.
        SetGeomElement(GetGeomLength(), geometry);
        return geometry;
    }
    // Forwards to the base with the tolerant flag given by the caller, so the option table can be
    // tested without bringing the builder into tolerant machining first.
    int CustomOptions(int type, bool tolerant) { return GetGeometryCustomOptions(type, tolerant); }
    bool Tolerant() { return IsTolerantMachiningActive(); }

protected:
    // Protected, so a test gets a probe from the factory and not by constructing one directly.
    ProbePlanarOperationBuilder(int a, void* b) : PlanarOperationBuilder(a, b) {}
    void InitCreate(PARAM* param) { PlanarOperationBuilder::InitCreate(param); }
};

class ProbePlanarOperationBuilderFactory {
public:
    static ProbePlanarOperationBuilder* Create(PARAM* param);
};

MERROW_CLASS_RECORD(ProbePlanarOperationBuilder);
MERROW_FACTORY(ProbePlanarOperationBuilder, (PARAM * param), (param));
// The base class is named here as a string, which the compiler does not compare with the class
// declaration; the two have to be changed together.
MERROW_CLASS_SCHEMA(ProbePlanarOperationBuilder, "VORN::CamBuilder::PlanarOperationBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using B = CB::PlanarOperationBuilder;
using C = CB::MillCutParameters;

// The fixture's tool measures 10, so 100 in percent and 10 in absolute are the same length. The
// limit cases below rest on this: 100.001 percent and 10.001 absolute both fail as too large.
constexpr auto kPlanarOperationPercent = CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool;
constexpr auto kPlanarOperationAbsolute = CB::JA_CAM_TYPEDEFS_param_value_intent_absolute;

// Each needle shows in a line after the line of the needle before it.
void PlanarOperationExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& needles)
{
    // The position carries over from one needle to the next and moves forward only. A needle whose
    // sole line lies before the previous match therefore runs to the end and fails, while
    // unrelated lines in between are skipped.
    std::size_t at = 0;
    for (const std::string& needle : needles) {
        while (at < lines.size() && lines[at].find(needle) == std::string::npos)
            ++at;
        // A failed ASSERT leaves this helper, not the test that called it. It also stops the
        // search here, as later needles would have no lines left to match.
        ASSERT_LT(at, lines.size()) << needle << " missing or out of order";
    }
}

// The planar operation of support.hpp, whose stepover limit is its group's.
struct Planar : ::testing::Test {
    // Members are initialised in the order they are declared: the fixture has to exist before the
    // parts are made from it, and the parts before the pointers below are copied out of them.
    // Reordering these lines would read members not yet set.
    Fixture f;
    milltest::PlanarOperationParts parts = milltest::MakePlanarOperation(f);
    NCGRP* g = parts.group;
    CUTTER* tool = parts.tool;
    PMOP* op = parts.op;

    Planar()
    {
        // The operation has no stepover limit of its own, so this is the one it inherits. 100 is
        // the lowest value the checks accept (99.99 fails with 3775226), which lets an unedited
        // builder validate with 0.
        g->set_real(453, 100.0);
        CB::ProbePlanarOperationBuilder::zigTopology = false;
    }
    // Makes a builder on the given operation, or on the fixture's own when none is given. The
    // builder reads its items while it is made, so a test that wants a stored value read has to
    // set it before this call.
    CB::ProbePlanarOperationBuilder* Make(PARAM* param = nullptr)
    {
        return CB::ProbePlanarOperationBuilderFactory::Create(param ? param : op);
    }
    // The cast is unchecked and relies on a planar builder keeping its cut parameters as
    // MillCutParameters.
    static C* Cut(B* b) { return static_cast<C*>(b->GetCutParameters()); }
    // Returns just the journal lines written during the commit. Items that the test set on the
    // operation beforehand do not show up among them.
    std::vector<std::string> CommitLines(B* b)
    {
        return Fixture::journal_of([&] { b->commit(); });
    }
};

TEST_F(Planar, ExtraProfilePassesAtTheEndsOfTheIntRangeNeitherOverflowNorGetLost)
{
    B* b = Make();
    // The item stores one more than the number of passes, so INT_MAX - 1 is the largest count that
    // can be stored: it becomes 2147483647, the value the commit line below shows.
    b->SetExtraProfilePasses(INT_MAX - 1);
    EXPECT_EQ(b->GetExtraProfilePasses(), INT_MAX - 1);
    // One more does not fit once stored: the passes stay as they were.
    b->SetExtraProfilePasses(INT_MAX);
    EXPECT_EQ(b->GetExtraProfilePasses(), INT_MAX - 1);
    EXPECT_EQ(milltest::Containing(CommitLines(b), "(O, 319,"), std::vector<std::string>{"set_int(O, 319, 2147483647)"});
    // At the low end the count itself fits, since adding one to INT_MIN does not overflow. Such a
    // count is accepted by the setter and left for validation to reject.
    b->SetExtraProfilePasses(INT_MIN);
    EXPECT_EQ(b->GetExtraProfilePasses(), INT_MIN);

    // A stored INT_MIN reads as the nearest count there is, and is written back as it was.
    op->set_int(319, INT_MIN);
    B* stored = Make();
    EXPECT_EQ(stored->GetExtraProfilePasses(), INT_MIN);
    EXPECT_EQ(stored->validate_nothrow(), 3775054);
    // A negative count fails validation with 3775054, and a failed commit writes nothing. Skipping
    // validation is what lets the write of the stored value be seen.
    stored->SetSkipValidationOnCommit(true);
    EXPECT_EQ(milltest::Containing(CommitLines(stored), "(O, 319,"), std::vector<std::string>{"set_int(O, 319, -2147483648)"});
}

TEST_F(Planar, ReadsTheCutParametersItOwns)
{
    // The items are stored before the builder is made, with values other than 0, so a getter that
    // missed its item and returned a zero default would show.
    op->set_int(347, 2);
    op->set_int(343, 1);
    op->set_int(332, 5);
    op->set_int(327, 3);
    op->set_int(21, 3);
    op->set_int(277, 2);
    op->set_int(5721, 4);
    PMOP_set_cutord(op, 2);
    PMOP_set_extedg(op, 1);
    PMOP_set_gbuff_region_crossing(op, 7);
    PMOP_set_defer_cutting_status(op, 1);
    op->set_int(260, 2);
    op->set_int(394, 1);
    const double volume[2] = {1.5, 2.5};
    op->set_2d(5707, volume);
    B* b = Make();
    C* c = Cut(b);
    EXPECT_EQ(c->GetAcrossVoids()->GetMotionType(), 2);
    EXPECT_EQ(c->GetSteepContainment()->GetType(), 1);
    // The stored value is 5, not 1: a flag read from an integer item takes other non-zero values
    // as true. The region crossing of 7 and item 260 at 2 are read in the same way below.
    EXPECT_TRUE(c->IsFollowCheck());
    EXPECT_EQ(c->GetCutTraceMethod(), 3);
    // Item 21 holds 3 here, yet the getter answers just on or off. The commit further down shows
    // what the reduced value turns into when written: 4 for on, 1 for off.
    EXPECT_EQ(c->GetRegionConnection(), 1);
    EXPECT_EQ(c->GetPatternDirection(), 2);
    EXPECT_EQ(c->GetCutBetweenMethod(), 4);
    EXPECT_EQ(c->GetCutOrder(), 2);
    EXPECT_EQ(c->GetTrimControl(), 1);
    EXPECT_TRUE(c->GetCutBelowToolContact());
    EXPECT_FALSE(c->GetStockFloorStatus());
    EXPECT_EQ(b->GetDeferCuttingStatus(), 1);
    EXPECT_TRUE(b->IsCutIslandCleanup());
    EXPECT_EQ(b->GetCornerLoops(), 1);
    // Corner loops ask for corner angles this test does not give.
    b->SetCornerLoops(0);
    // The operation builder and the corner control builder are each told to turn corner loops off,
    // because the commit below validates first and would otherwise stop there.
    c->GetCornerControlBuilder()->SetCornerLoopsStatus(0);
    double read[2] = {};
    b->GetCutVolumeActual(read);
    EXPECT_EQ(read[0], 1.5);
    EXPECT_EQ(read[1], 2.5);
    b->GetCutVolumeActual(nullptr); // nothing to fill

    // Region connection 2 reads off and is written back as 1; 3 as 4.
    Fixture::start_journal();
    b->commit();
    EXPECT_EQ(milltest::Containing(Fixture::journal_lines(), "(O, 21,"), std::vector<std::string>{"set_int(O, 21, 4)"});
    // The same builder is changed and committed a second time, which shows that a commit does not
    // use it up.
    c->SetRegionConnection(0);
    EXPECT_EQ(milltest::Containing(CommitLines(b), "(O, 21,"), std::vector<std::string>{"set_int(O, 21, 1)"});
}

TEST_F(Planar, ClampsTheVolumeThresholdAndReadsUndercuttingThatDoesNotApplyAsNotAllowed)
{
    // Thresholds are clamped to 0 to 100 when read, but a value within a tiny tolerance of a limit
    // is kept exactly: 150 becomes 100 and -5 becomes 0, while 100.0000000001 and -1e-10 come back
    // as stored. The comparison is exact, so rounding these to the limit would fail.
    struct Case {
        double stored;
        double read;
    } cases[] = {{150.0, 100.0}, {-5.0, 0.0}, {100.0000000001, 100.0000000001}, {-1e-10, -1e-10}, {42.0, 42.0}};
    for (const Case& c : cases) {
        op->set_real(5706, c.stored);
        B* b = Make();
        EXPECT_EQ(Cut(b)->GetMinCutVolume()->GetVolumeThreshold(), c.read) << c.stored;
        b->destroy();
    }

    // Item 329 has the opposite sense to the getter: 0 stored means undercutting is allowed, and
    // not allowed is written as 1.
    op->set_int(329, 0);
    B* b = Make();
    EXPECT_TRUE(Cut(b)->IsAllowUndercutting());
    b->destroy();
    // The stored 0 is still there, but an item that does not apply no longer counts, so the getter
    // turns to false. The commit then writes that reading as 1.
    f.not_applicable(op, {329});
    b = Make();
    EXPECT_FALSE(Cut(b)->IsAllowUndercutting());
    EXPECT_EQ(milltest::Containing(CommitLines(b), "(O, 329,"), std::vector<std::string>{"set_int(O, 329, 1)"});
}

TEST_F(Planar, FloorStockStatusFollowsTheOperationClass)
{
    // Deriving from PMOP is not enough to get the floor status: PMOP_fb reads false just like the
    // plain class, while the other four subclasses here read true.
    struct Case {
        int classId;
        bool status;
    } cases[] = {{PMOP::ClassId, false},   {PMOP_pl::ClassId, true}, {PMOP_pm::ClassId, true},
                 {PMOP_cv::ClassId, true}, {PMOP_zl::ClassId, true}, {PMOP_fb::ClassId, false}};
    for (const Case& c : cases) {
        PARAM* param = f.make_operation<PMOP>("P", g);
        // Whichever way it is made, the operation is named P, the name the journal lines are
        // searched for below.
        if (c.classId != PMOP::ClassId)
            param = HOST_create_param(c.classId, "P", g);
        B* b = Make(param);
        EXPECT_EQ(Cut(b)->GetStockFloorStatus(), c.status) << OM_ask_class_name(c.classId);
        // Set for the classes without the status as well. There the commit has to leave item 346
        // alone, and with the status it has to write it exactly once.
        Cut(b)->SetFloorSameAsPartStock(1);
        EXPECT_EQ(milltest::Containing(CommitLines(b), "(P, 346,").size(), c.status ? 1u : 0u) << OM_ask_class_name(c.classId);
        b->destroy();
    }
}

TEST_F(Planar, MaximumCutTraverseTypeIsReadOnlyFromALocalValueAndWrittenBySwitch)
{
    // The 3 sits on the group, so the operation merely inherits it. The type reads 0 below, which
    // shows that the builder asks for a local value here and not for the effective one.
    g->set_int(397, 3);
    B* b = Make();
    CB::MaxCutTraverse* traverse = Cut(b)->GetMaxCutTraverse();
    EXPECT_EQ(traverse->GetType(), 0); // inherited: not read
    EXPECT_FALSE(traverse->GetFeedOnShortMoves());
    b->destroy();

    // This permission on the operation decides whether item 6132 takes part in the commit. The end
    // of the test takes it away again and finds no line for that item.
    HOST_set_allow_max_trav_dist_btw_rough_regions(op, true);
    struct Case {
        bool feed;
        int type;
        // The switch wins over the type: off writes 0 even though the type is 3, on with type 3
        // writes 1, and on with type 2 writes no line for item 397. Item 6132 follows the switch
        // alone, with 0 or 1.
        std::vector<std::string> item397;
        std::string item6132;
    } cases[] = {
        {false, 3, {"set_int(O, 397, 0)"}, "commit_int(O, 6132, unchanged, 0)"},
        {true, 3, {"commit_int(O, 397, changed, 1)"}, "commit_int(O, 6132, unchanged, 1)"},
        {true, 2, {}, "commit_int(O, 6132, unchanged, 1)"},
    };
    for (const Case& c : cases) {
        // The rows share one operation, so a builder here starts from what the commit of the row
        // before left. The changed and unchanged words expected above depend on that order.
        b = Make();
        traverse = Cut(b)->GetMaxCutTraverse();
        traverse->SetFeedOnShortMoves(c.feed);
        traverse->SetType(c.type);
        std::vector<std::string> lines = CommitLines(b);
        EXPECT_EQ(milltest::Containing(lines, "(O, 397,"), c.item397) << c.feed << c.type;
        EXPECT_EQ(milltest::Containing(lines, "(O, 6132,"), std::vector<std::string>{c.item6132}) << c.feed << c.type;
        b->destroy();
    }
    HOST_set_allow_max_trav_dist_btw_rough_regions(op, false);
    b = Make();
    EXPECT_TRUE(milltest::Containing(CommitLines(b), "(O, 6132,").empty());
}

TEST_F(Planar, BlankOverhangForcedByTracingIsNotWrittenUntilChanged)
{
    HOST_set_apply_blank_overhang_to_tracing(true);
    // Without a stored value, the 100 percent read below can come only from the tracing setting.
    // That is why the following commit must not write it: the user would get a local value nobody
    // entered.
    ASSERT_EQ(op->ask_status(267), PARAM_STATUS_NO_VALUE);
    B* b = Make();
    CB::InheritableToolDepBuilder* overhang = Cut(b)->GetBlankOverhang();
    ASSERT_EQ(overhang->GetValue(), 100.0);
    ASSERT_EQ(overhang->GetIntent(), kPlanarOperationPercent);
    EXPECT_TRUE(milltest::Containing(CommitLines(b), "(O, 267,").empty());
    // An explicit change makes the value the operation's own, so the same builder now writes item
    // 267 and 90 can be read back from the operation.
    overhang->SetValue(90.0);
    EXPECT_FALSE(milltest::Containing(CommitLines(b), "(O, 267,").empty());
    EXPECT_EQ(op->ask_real(267), 90.0);
}

TEST_F(Planar, CommitsTheCutParametersThenItsOwnItemsInOrder)
{
    B* b = Make();
    C* c = Cut(b);
    // These edits give the stocks, distances and tolerances values of their own so that the commit
    // has lines for them. The order of the edits has no bearing on the order of writing: the
    // volume check is switched on near the end here, yet its item 5705 is the fourth line looked
    // for.
    c->GetWallStock()->SetValue(0.1);
    c->GetTrimStock()->SetValue(0.2);
    c->GetBlankDistance()->SetValue(0.3);
    c->GetBlankStock()->SetValue(0.4);
    c->GetPartStock()->SetValue(0.5);
    c->GetFloorStock()->SetValue(0.6);
    c->SetPartInTol(0.01);
    c->GetBlankOverhang()->SetValue(1.0);
    c->GetTrochoidalSettings()->GetPathWidthDistance()->SetValue(2.0);
    c->GetTrochoidalSettings()->GetPathStepoverDistance()->SetValue(1.0);
    c->GetMinCutVolume()->SetSuppressBasedOnVolume(1);
    c->GetMinCutVolume()->SetVolumeThreshold(5.0);
    b->GetCutlevDepthPerCutBuilder()->SetValue(1.5);
    std::vector<std::string> lines = CommitLines(b);
    PlanarOperationExpectInOrder(lines, {"set_int(O, 278,",  "set_logical(O, 375,", "set_int(O, 343,",   "set_int(O, 5705, 1)",
                          "set_real(O, 5706, 5)", "set_int(O, 347,", "set_int(O, 397, 0)", "(O, 931,",
                          "(O, 5768,",         "(O, 279,",           "(O, 3018,",         "(O, 331,",
                          "(O, 266,",          "(O, 318,",           "(O, 265,",          "(O, 264,",
                          "set_int(O, 383,",   "set_int(O, 21,",     "set_int(O, 329,",   "set_int(O, 332,",
                          "set_int(O, 352,",   "set_int(O, 327,",    "set_int(O, 5766,",  "set_int(O, 302,",
                          "set_int(O, 335,",   "PMOP_set_extedg(O,", "PMOP_set_cutord(O,", "(O, 109,",
                          "set_int(O, 277,",   "set_int(O, 5721,",   "(O, 267,",          "(O, 391,",
                          "(O, 451,",          "PMOP_set_gbuff_region_crossing(O,", "set_int(O, 5791,",
                          "set_int(O, 1825,",  "set_int(O, 260,",    "set_int(O, 319,",   "set_int(O, 394,",
                          "PMOP_set_defer_cutting_status(O,", "set_int(O, 300,", "(O, 336,", "set_int(O, 280,",
                          "set_logical(O, 3021,"});
    // Not tolerant, not trochoidal outwards and no fillet: no item 5708 and no stepover limit.
    EXPECT_TRUE(milltest::Containing(lines, "(O, 5708,").empty());
    // The limit stays inherited from the group in this case; a line for item 453 would turn it
    // into a local value of the operation.
    EXPECT_TRUE(milltest::Containing(lines, "(O, 453,").empty());
    // A commit returns the tag of the operation it wrote to, here on the second commit of the same
    // builder.
    EXPECT_EQ(b->commit(), op->GetObjectTag());
}

TEST_F(Planar, TolerantMachiningWritesTheToolMinimumLengthUsageFirst)
{
    // A trace method of 1 turns tolerant machining on. With it the usage is written as item 5708,
    // for which the test above finds no line.
    op->set_int(327, 1);
    B* b = Make();
    b->SetTlMinLengthUsage(2);
    Cut(b)->GetSteepContainment()->GetAngle()->SetValue(30.0);
    // The usage has to come after item 366 and before item 375, so it is written in among the cut
    // parameters and not with the operation's own items at the end.
    PlanarOperationExpectInOrder(CommitLines(b), {"(O, 366,", "set_int(O, 5708, 2)", "set_logical(O, 375,"});
}

struct PlanarOperationValidationCase {
    const char* name;
    // Run on a fresh builder and its cut parameters, after they are read and before validation.
    std::function<void(B*, C*)> edit;
    // The number that validation returns and that a commit raises; 0 stands for a builder that
    // passes.
    int code;
};

// Type 1 is what puts the angle under its check for 0 to 90. With type 0 an angle of 91 passes, as
// one of the cases shows.
void Steep(C* c, double angle)
{
    c->GetSteepContainment()->SetType(1);
    c->GetSteepContainment()->GetAngle()->SetValue(angle);
}

// The value is set last, so the number named by the case is the one that stands in the new intent,
// whatever the change of intent did to the value before.
void Overhang(C* c, double value, CB::JA_CAM_TYPEDEFS_param_value_intent intent)
{
    c->GetBlankOverhang()->SetIntent(intent);
    c->GetBlankOverhang()->SetValue(value);
}

void PlanarOperationPattern(B* b, CB::JA_CUT_PATTERN_BUILDER_types pattern) { b->GetCutPatternBuilder()->SetJaCutPattern(pattern); }

// The checks in their order; each case that fails two checks shows which comes first.
TEST_F(Planar, ValidatesInOrder)
{
    using P = CB::JA_CUT_PATTERN_BUILDER_types;
    // Most rows with two faults pass their second fault on as the first fault of the next row:
    // trim stock beats blank distance, blank distance beats simplify shapes, and so on. Linked
    // like this the rows fix the whole sequence, so a moved check breaks the row where the chain
    // is cut.
    const PlanarOperationValidationCase cases[] = {
        {"valid", [](B*, C*) {}, 0},
        {"mill base first", [](B* b, C*) {
             // The minimum cut length is checked by the base, which runs ahead of the planar
             // checks. The -2 passes alone would give 3775054.
             b->GetMinCutLengthBuilder()->SetValue(-1.0);
             b->SetExtraProfilePasses(-2);
         }, 3775704},
        {"volume threshold before steep containment", [](B*, C* c) {
             // The threshold is checked only while suppression by volume is on. The row after this
             // one has -5 with the switch left alone and passes.
             c->GetMinCutVolume()->SetSuppressBasedOnVolume(1);
             c->GetMinCutVolume()->SetVolumeThreshold(100.001);
             Steep(c, -1.0);
         }, 3775239},
        {"volume threshold with the volume check off", [](B*, C* c) { c->GetMinCutVolume()->SetVolumeThreshold(-5.0); }, 0},
        {"steep angle below before material thickness", [](B*, C* c) {
             Steep(c, -1.0);
             c->GetMinMaterialThickness()->SetValue(-1.0);
         }, 3775240},
        {"steep angle above", [](B*, C* c) { Steep(c, 90.01); }, 3775241},
        {"steep angle of type 0", [](B*, C* c) {
             // The helper sets type 1, so the type has to be turned back afterwards.
             Steep(c, 91.0);
             c->GetSteepContainment()->SetType(0);
         }, 0},
        {"finish passes of a follow pattern before the small area", [](B* b, C* c) {
             // The number of finish passes matters for this pattern but not for the profile
             // pattern: the same -1 gives 3775057 here and 0 in the next row.
             PlanarOperationPattern(b, P::JA_CUT_PATTERN_BUILDER_types_follow_part);
             c->GetFinishPasses()->SetNumberOfFinishPasses(-1);
             c->GetSmallAreaAvoidance()->SetSmallAreaStatus(CB::JA_SMALL_AREA_AVOIDANCE_status_types_on);
             c->GetSmallAreaAvoidance()->GetAreaSize()->SetValue(0.0);
         }, 3775057},
        {"finish passes of the profile pattern", [](B* b, C* c) {
             PlanarOperationPattern(b, P::JA_CUT_PATTERN_BUILDER_types_profile);
             c->GetFinishPasses()->SetNumberOfFinishPasses(-1);
         }, 0},
        {"small area before material thickness", [](B*, C* c) {
             c->GetSmallAreaAvoidance()->SetSmallAreaStatus(CB::JA_SMALL_AREA_AVOIDANCE_status_types_on);
             // An area size of 0 is already refused once small area avoidance is on, so the lower
             // bound does not include zero.
             c->GetSmallAreaAvoidance()->GetAreaSize()->SetValue(0.0);
             c->GetMinMaterialThickness()->SetValue(-1.0);
         }, 3775059},
        {"material thickness before trim stock", [](B*, C* c) {
             c->GetMinMaterialThickness()->SetValue(-1.0);
             c->GetTrimStock()->SetValue(-1.0);
         }, 3775237},
        {"trim stock before blank distance", [](B*, C* c) {
             c->GetTrimStock()->SetValue(-1.0);
             c->GetBlankDistance()->SetValue(-1.0);
         }, 3775104},
        {"blank distance before simplify shapes", [](B*, C* c) {
             c->GetBlankDistance()->SetValue(-1.0);
             c->SetSimplifyShapes(3);
         }, 3775209},
        {"simplify shapes before open passes", [](B*, C* c) {
             c->SetSimplifyShapes(3);
             c->SetTraverseOpenPasses(-1);
         }, 3775055},
        {"open passes before region sequencing", [](B*, C* c) {
             // The upper bounds differ between neighbouring settings: 3 is too large for the open
             // passes, while region sequencing accepts 3 and refuses 4.
             c->SetTraverseOpenPasses(3);
             c->SetRegionSequencing(4);
         }, 3775036},
        {"region sequencing before intol", [](B*, C* c) {
             c->SetRegionSequencing(4);
             c->SetPartInTol(-0.01);
         }, 3775052},
        {"region sequencing 3", [](B*, C* c) { c->SetRegionSequencing(3); }, 0},
        {"intol before outtol", [](B*, C* c) {
             c->SetPartInTol(-0.01);
             c->SetPartOutTol(-0.01);
         }, 3775003},
        {"outtol", [](B*, C* c) { c->SetPartOutTol(-0.01); }, 3775004},
        {"both tolerances 0", [](B*, C* c) {
             // Neither value is negative, so the two single checks pass and the joint one fails
             // with 3775005. The next row shows that an intol of 0 is accepted as long as the
             // outtol is 0.01.
             c->SetPartInTol(0.0);
             c->SetPartOutTol(0.0);
         }, 3775005},
        {"intol 0 and outtol 0.01", [](B*, C* c) {
             c->SetPartInTol(0.0);
             c->SetPartOutTol(0.01);
         }, 0},
        {"traverse across voids before valley overlap", [](B*, C* c) {
             c->GetAcrossVoids()->GetMinTraverseDistance()->SetValue(-1.0);
             c->GetValleyOverlapDistance()->SetValue(-1.0);
         }, 3775053},
        {"valley overlap before blank overhang", [](B*, C* c) {
             c->GetValleyOverlapDistance()->SetValue(-1.0);
             Overhang(c, -1.0, kPlanarOperationPercent);
         }, 3775238},
        {"overhang below before the stepover limit", [](B*, C* c) {
             Overhang(c, -1.0, kPlanarOperationPercent);
             c->GetStepoverLimit()->SetValue(350.0);
         }, 3779755},
        {"absolute overhang below with a tool", [](B*, C* c) { Overhang(c, -1.0, kPlanarOperationAbsolute); }, 3779755},
        {"overhang above 100 % of the tool", [](B*, C* c) { Overhang(c, 100.001, kPlanarOperationPercent); }, 3779756},
        {"overhang at 100 % of the tool", [](B*, C* c) { Overhang(c, 100.0, kPlanarOperationPercent); }, 0},
        {"absolute overhang above the tool", [](B*, C* c) { Overhang(c, 10.001, kPlanarOperationAbsolute); }, 3779756},
        {"stepover limit before the cut angle", [](B* b, C* c) {
             // The limit of 350 lies above the 300 allowed and is reported before the cut angle,
             // which asks for a vector that the case does not supply.
             c->GetStepoverLimit()->SetValue(350.0);
             PlanarOperationPattern(b, P::JA_CUT_PATTERN_BUILDER_types_zig);
             c->GetCutAngle()->SetCutAngleType(CB::JA_CUT_ANGLE_types_vector);
         }, 3775226},
        {"stepover limit below", [](B*, C* c) { c->GetStepoverLimit()->SetValue(99.99); }, 3775226},
        {"stepover limit at 300", [](B*, C* c) { c->GetStepoverLimit()->SetValue(300.0); }, 0},
        {"cut angle of a zig pattern before the mill checks", [](B* b, C* c) {
             PlanarOperationPattern(b, P::JA_CUT_PATTERN_BUILDER_types_zig_zag);
             c->GetCutAngle()->SetCutAngleType(CB::JA_CUT_ANGLE_types_vector);
             c->GetTextDepth()->SetValue(-1.0);
         }, 3776520},
        {"cut angle of a follow pattern", [](B* b, C* c) {
             // The same missing vector is no error with a follow pattern, so the cut angle check
             // depends on the cut pattern chosen.
             PlanarOperationPattern(b, P::JA_CUT_PATTERN_BUILDER_types_follow_part);
             c->GetCutAngle()->SetCutAngleType(CB::JA_CUT_ANGLE_types_vector);
         }, 0},
        {"mill cut checks last", [](B*, C* c) { c->GetTextDepth()->SetValue(-1.0); }, 3775715},
        {"extra profile passes before corner loops", [](B* b, C*) {
             // From here on the faults are in the operation's own items, which are checked after
             // the cut parameters.
             b->SetExtraProfilePasses(-1);
             b->SetCornerLoops(2);
         }, 3775054},
        {"corner loops before the depth per cut", [](B* b, C*) {
             b->SetCornerLoops(2);
             b->GetCutlevDepthPerCutBuilder()->SetValue(-1.0);
         }, 3775028},
        {"depth per cut", [](B* b, C*) { b->GetCutlevDepthPerCutBuilder()->SetValue(-1.0); }, 3775212},
    };
    for (const PlanarOperationValidationCase& c : cases) {
        // A new builder for each row keeps the edits of one case out of the next. The operation
        // stays as it was too, because the valid rows are not committed and the failing ones write
        // nothing.
        B* b = Make();
        c.edit(b, Cut(b));
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.name;
        if (c.code != 0) {
            // Nothing is written before the check fails.
            Fixture::start_journal();
            // The commit runs the same checks itself and raises the number that the non-throwing
            // call returned.
            EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), c.code) << c.name;
            EXPECT_TRUE(Fixture::journal_lines().empty()) << c.name;
        }
        b->destroy();
    }
}

TEST_F(Planar, BlankOverhangRowsNameZigTopologyAndNeedAToolForAbsoluteValues)
{
    // Percent limits are 0 and 100 and need no tool. An absolute value is compared with the tool,
    // so without one even -1 passes, while 11 on the tool of 10 is too large. With zig topology
    // the same two faults are reported as 3775210 and 3775211.
    struct Case {
        bool zig;
        double value;
        CB::JA_CAM_TYPEDEFS_param_value_intent intent;
        bool withTool;
        int code;
    } cases[] = {
        {true, -1.0, kPlanarOperationPercent, true, 3775210},   {true, 101.0, kPlanarOperationPercent, true, 3775211},
        {false, -1.0, kPlanarOperationPercent, false, 3779755}, {false, 101.0, kPlanarOperationPercent, false, 3779756},
        {false, -1.0, kPlanarOperationAbsolute, false, 0},      {false, 50.0, kPlanarOperationAbsolute, false, 0},
        {true, 11.0, kPlanarOperationAbsolute, true, 3775211},
    };
    // An operation that is given no tool, for the rows that must do without one.
    PMOP* bare = f.make_operation<PMOP>("B", g);
    for (const Case& c : cases) {
        CB::ProbePlanarOperationBuilder::zigTopology = c.zig;
        B* b = Make(c.withTool ? op : bare);
        Overhang(Cut(b), c.value, c.intent);
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.zig << " " << c.value << " " << c.withTool;
        b->destroy();
    }
}

TEST_F(Planar, TrochoidalChecksByPatternDirection)
{
    // Tool 10; boundary stepover constant 5 unless a case says otherwise.
    struct Case {
        const char* name;
        // Direction 2 compares the width with its minimum, then checks the limit and the path
        // stepover. Direction 1 requires a width above 0 and stops there, so its path stepover of
        // 0 passes. Direction 0 requires the same of the width and then goes on, but without using
        // the minimum: 4 passes against 9.
        int direction;
        // The limit is a percentage of the boundary stepover, and the product must not exceed the
        // tool: 250 % of 5 is 12.5 and fails on a tool of 10, while 150 % gives 7.5 and passes.
        // The path stepover may be at most the boundary stepover, so 5.001 fails.
        double width, minWidth, limit, stepover;
        int code;
    } cases[] = {
        {"outwards valid", 2, 4.0, 2.0, 150.0, 3.0, 0},
        {"outwards width below its minimum", 2, 1.9, 2.0, 150.0, 3.0, 3775205},
        {"outwards zero width at a zero minimum", 2, 0.0, 0.0, 150.0, 3.0, 0},
        {"outwards limit above 300", 2, 4.0, 2.0, 350.0, 3.0, 3775201},
        {"outwards limit wider than the tool", 2, 4.0, 2.0, 250.0, 3.0, 3775202},
        {"outwards path stepover 0", 2, 4.0, 2.0, 150.0, 0.0, 3775203},
        {"outwards path stepover above the boundary stepover", 2, 4.0, 2.0, 150.0, 5.001, 3775204},
        {"inwards width 0", 1, 0.0, 0.0, 150.0, 3.0, 3775206},
        {"inwards ends after the width", 1, 4.0, 9.0, 150.0, 0.0, 0},
        {"inwards limit 350 is the general row", 1, 4.0, 2.0, 350.0, 3.0, 3775226},
        {"other direction width 0", 0, 0.0, 0.0, 150.0, 3.0, 3775206},
        {"other direction goes on to the limit", 0, 4.0, 9.0, 350.0, 3.0, 3775201},
        {"other direction goes on to the path stepover", 0, 4.0, 9.0, 150.0, 6.0, 3775204},
    };
    for (const Case& c : cases) {
        B* b = Make();
        C* cut = Cut(b);
        // These checks belong to the trochoidal pattern, and the direction picks which of them
        // run.
        PlanarOperationPattern(b, CB::JA_CUT_PATTERN_BUILDER_types_trochoidal);
        cut->SetPatternDirection(c.direction);
        CB::MillingStepoverBuilder* boundary = b->GetBndStepoverBuilder();
        boundary->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_constant);
        // Intent first, then value, so that 5 is a length and not 5 % of the tool.
        boundary->GetDistanceBuilder()->SetIntent(kPlanarOperationAbsolute);
        boundary->GetDistanceBuilder()->SetValue(5.0);
        CB::TrochoidalSettings* t = cut->GetTrochoidalSettings();
        t->GetPathWidthDistance()->SetValue(c.width);
        t->GetPathMinWidthDistance()->SetValue(c.minWidth);
        t->GetPathStepoverDistance()->SetValue(c.stepover);
        cut->GetStepoverLimit()->SetValue(c.limit);
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.name;
        b->destroy();
    }
}

TEST_F(Planar, TrochoidalWidthsAndBoundaryStepoverInPercentOfTheTool)
{
    B* b = Make();
    C* cut = Cut(b);
    PlanarOperationPattern(b, CB::JA_CUT_PATTERN_BUILDER_types_trochoidal);
    cut->SetPatternDirection(2);
    // Boundary stepover 50 % of the tool's flat: 5; path stepover 40 % of the tool: 4; widths 20 % and 30 %.
    CB::MillingStepoverBuilder* boundary = b->GetBndStepoverBuilder();
    boundary->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_tool_flat_percent);
    boundary->GetPercentToolFlatBuilder()->SetValue(50.0);
    CB::TrochoidalSettings* t = cut->GetTrochoidalSettings();
    for (CB::InheritableToolDepBuilder* v : {t->GetPathWidthDistance(), t->GetPathMinWidthDistance(), t->GetPathStepoverDistance()})
        v->SetIntent(kPlanarOperationPercent);
    // On the tool of 10 these come to a width of 3, a minimum of 2 and a path stepover of 4, so
    // the checks have to convert each percentage before comparing.
    t->GetPathWidthDistance()->SetValue(30.0);
    t->GetPathMinWidthDistance()->SetValue(20.0);
    t->GetPathStepoverDistance()->SetValue(40.0);
    // 200 % of the boundary stepover of 5 is exactly the tool's 10, which is still accepted.
    cut->GetStepoverLimit()->SetValue(200.0);
    EXPECT_EQ(b->validate_nothrow(), 0);
    t->GetPathStepoverDistance()->SetValue(51.0); // 5.1 beyond the boundary stepover of 5
    EXPECT_EQ(b->validate_nothrow(), 3775204);
    // Back to a passing value, so that the limit set next is the one fault left.
    t->GetPathStepoverDistance()->SetValue(40.0);
    cut->GetStepoverLimit()->SetValue(201.0); // 2.01 × 5 beyond the tool
    EXPECT_EQ(b->validate_nothrow(), 3775202);
    // 19 % is a width of 1.9, below the minimum of 2. The limit of 201 is still in place, so the
    // new code also shows that the width is checked first.
    t->GetPathWidthDistance()->SetValue(19.0);
    EXPECT_EQ(b->validate_nothrow(), 3775205);
}

TEST_F(Planar, GeometryCustomOptionsByType)
{
    auto* b = Make();
    // Types 3000 and 3001 share their options and change them with the tolerant flag. Type 3017 is
    // given none.
    struct Case {
        int type;
        bool tolerant;
        int options;
    } cases[] = {{3000, true, 2442}, {3000, false, 2986}, {3001, true, 2442}, {3001, false, 2986},
                 {3002, true, 2304}, {3008, false, 138},  {3017, true, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(b->CustomOptions(c.type, c.tolerant), c.options) << c.type << " " << c.tolerant;
}

TEST_F(Planar, TolerantMachiningByTraceMethodOrItem327)
{
    auto* b = Make();
    EXPECT_FALSE(b->Tolerant());
    Cut(b)->SetCutTraceMethod(1);
    EXPECT_TRUE(b->Tolerant());
    // Destroyed without a commit, so the trace method of 1 never reached the operation. What the
    // next builder answers can come only from item 327 not applying.
    b->destroy();
    f.not_applicable(op, {327});
    b = Make();
    EXPECT_TRUE(b->Tolerant());
}

// For geometries whose builder is a CamGeometry; with another kind the cast gives null, and the
// callers use the result directly.
CB::CamGeometry* Adapter(CB::Geometry* geometry) { return dynamic_cast<CB::CamGeometry*>(geometry->GetCamGeomBuilder()); }

TEST_F(Planar, GeometryIsInitialisedFromTheOperation)
{
    // The topology values and the tool axis are stored on the operation before the builder is
    // made, and the geometry has to pick them up from there.
    PMOP_set_ctpdtl(op, 0.05);
    PMOP_set_ctpatl(op, 2.0);
    op->set_int(280, 1);
    op->set_tag_value(1202, HOST_create_direction({0, 0, 0}, {0, 1, 0}));
    auto* b = Make();
    C* c = Cut(b);
    // Stocks and intol are changed on the builder and not committed. The geometry made afterwards
    // has to show these values, which proves it takes them from the live cut parameters and not
    // from the stored items.
    c->GetPartStock()->SetValue(0.25);
    c->GetBlankStock()->SetValue(0.75);
    c->SetPartInTol(0.02);
    // Types 3000 and 3008 take the part stock, 3001 takes the blank stock and 3002 takes none.
    struct Case {
        int type;
        double finalStock;
        int options;
    } cases[] = {{3000, 0.25, 2986}, {3008, 0.25, 138}, {3001, 0.75, 2986}, {3002, 0.0, 2304}};
    for (const Case& k : cases) {
        CB::CamGeometry* adapter = Adapter(b->MakeGeometry(k.type));
        EXPECT_EQ(adapter->GetCustomOptions(), k.options) << k.type;
        EXPECT_EQ(adapter->GetCustomStock(CB::ICamGeometry::FinalStock), k.finalStock) << k.type;
        // The stock option is 2 where there is a stock and 0 where the final stock is zero.
        EXPECT_EQ(adapter->GetCustomStockOptions(), k.finalStock != 0.0 ? 2 : 0) << k.type;
        double intol = 0, outtol = 0, distance = 0, angle = 0;
        adapter->GetTolerances(&intol, &outtol);
        EXPECT_EQ(intol, 0.02) << k.type;
        // The outtol is not set in this test, so 0.03 is what the builder already had, next to the
        // intol changed above.
        EXPECT_EQ(outtol, 0.03) << k.type;
        adapter->GetTopologyData(&distance, &angle);
        EXPECT_EQ(distance, 0.05) << k.type;
        EXPECT_EQ(angle, 2.0) << k.type;
        VORN::Math::Vector3 axis{};
        adapter->GetToolAxis(&axis);
        EXPECT_EQ(axis.y, 1.0) << k.type;
    }
    // The blank geometry was made third but is found by its type number, so the lookup does not go
    // by position, and the parameter index equals the type.
    EXPECT_EQ(b->GetGeometry(3001)->GetParamIndex(), 3001);
}

TEST_F(Planar, GeometryTellsTheCoreOfChangesAndStoresTopologyOnlyForPartBlankAndCheck)
{
    auto* b = Make();
    for (int type : {3000, 3001, 3002, 3008, 3017}) {
        CB::CamGeometry* adapter = Adapter(b->MakeGeometry(type));
        // Storing topology writes straight to the operation, without waiting for a commit of the
        // builder.
        std::vector<std::string> lines = Fixture::journal_of([&] { adapter->StoreTopologyData(0.125, 3.0); });
        if (type <= 3002)
            EXPECT_EQ(lines, (std::vector<std::string>{"PMOP_set_ctpdtl(O, 0.125)", "PMOP_set_ctpatl(O, 3)"})) << type;
        else
            EXPECT_TRUE(lines.empty()) << type;
        // After a commit the geometry marks the operation as changed and then reports its own
        // type. This holds for the two types that store no topology as well.
        EXPECT_EQ(Fixture::journal_of([&] { adapter->PostCommit(); }),
                  (std::vector<std::string>{"PMOP_set_feature_changed(O)",
                                            "PMOP_notify_geom_change_of_type(O, " + std::to_string(type) + ")"}))
            << type;
    }
    // The topology went to the operation.
    EXPECT_EQ(PMOP_ask_ctpdtl(op), 0.125);
}

TEST_F(Planar, CommitIpwTypeOnlyUnderTolerantMachiningOrForPlanarMilling)
{
    CUTTER* reference = f.tool("R");
    struct Case {
        const char* name;
        int classId;
        int trace;
        bool item327Applies;
        // 1 stands for a 3-D IPW and 2 for a reference operation.
        int ipwType;
        bool written;
        // The reference tool is dropped in a single row, cavity milling with type 2. A plain
        // operation with the same trace method and type writes item 351 but keeps its tool.
        bool referenceCleared;
    } cases[] = {
        {"plain, tracing off", PMOP::ClassId, 0, true, 2, false, false},
        {"trace method 1", PMOP::ClassId, 1, true, 2, true, false},
        {"item 327 does not apply", PMOP::ClassId, 0, false, 1, true, false},
        {"planar milling itself", PMOP_pm::ClassId, 0, true, 1, true, false},
        {"cavity milling on a reference operation", PMOP_cv::ClassId, 1, true, 2, true, true},
        {"cavity milling on a 3-D IPW", PMOP_cv::ClassId, 1, true, 1, true, false},
    };
    for (const Case& c : cases) {
        auto* param = static_cast<OPR*>(HOST_create_param(c.classId, "P", g));
        // Each operation starts with a reference tool, otherwise a cleared one could not be told
        // from one that was never there.
        param->set_reference_tool(reference);
        if (!c.item327Applies)
            f.not_applicable(param, {327});
        B* b = Make(param);
        Cut(b)->SetCutTraceMethod(c.trace);
        Cut(b)->SetIpwType(c.ipwType);
        // Called by itself, so the lines are those of this step and not of a whole commit.
        std::vector<std::string> lines = Fixture::journal_of([&] { b->CommitIpwType(); });
        EXPECT_EQ(milltest::Containing(lines, "(P, 351,").size(), c.written ? 1u : 0u) << c.name;
        EXPECT_EQ(param->ask_reference_tool() == nullptr, c.referenceCleared) << c.name;
        b->destroy();
    }
}

TEST_F(Planar, MachiningDataMakesBothStepoversConstantAndUndoes)
{
    B* b = Make();
    CB::MillingStepoverBuilder* stepovers[] = {b->GetBndStepoverBuilder(), Cut(b)->GetStepover()};
    for (CB::MillingStepoverBuilder* s : stepovers) {
        // Scallop and percent are the opposite of what the machining data sets, so the changes of
        // type and intent are both visible.
        s->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_scallop);
        s->GetDistanceBuilder()->SetIntent(kPlanarOperationPercent);
    }
    const std::string before[] = {milltest::Snapshot(stepovers[0]) + milltest::Snapshot(stepovers[0]->GetDistanceBuilder()),
                                  milltest::Snapshot(stepovers[1]) + milltest::Snapshot(stepovers[1]->GetDistanceBuilder())};
    // A null pointer has to change nothing. The call stands before the mark, so undo would not
    // take back a change it made, and the last comparison with the earlier snapshots would fail.
    b->SetMachiningData(nullptr);
    UNDO_PYX_mark_t mark = f.mark();
    // The second number, 3.5, is the one that ends up as the distance of both stepovers.
    PARAM_set_machining_data_s data{2.0, 3.5, nullptr};
    b->SetMachiningData(&data);
    for (CB::MillingStepoverBuilder* s : stepovers) {
        EXPECT_EQ(s->GetStepoverType(), CB::JA_STEPOVER_BUILDER_stepover_types_constant);
        EXPECT_EQ(s->GetDistanceBuilder()->GetValue(), 3.5);
        EXPECT_EQ(s->GetDistanceBuilder()->GetIntent(), kPlanarOperationAbsolute);
    }
    f.undo_to(mark);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(milltest::Snapshot(stepovers[k]) + milltest::Snapshot(stepovers[k]->GetDistanceBuilder()), before[k]) << k;
}

TEST_F(Planar, UndoTakesBackEverySetter)
{
    B* b = Make();
    // The snapshot turns the builder's state into a string, so one comparison covers the setters
    // called below.
    const std::string before = milltest::Snapshot(b);
    UNDO_PYX_mark_t mark = f.mark();
    b->SetGougeChecking(true);
    b->SetCutUndercutToggle(true);
    b->SetCutIslandCleanup(true);
    b->SetCornerLoops(1);
    b->SetDeferCuttingStatus(2);
    b->SetStockPartUse(3);
    b->SetTlMinLengthUsage(1);
    b->SetTlMinLength(4.5);
    b->SetExtraProfilePasses(4);
    double volume[2] = {7.0, 8.0};
    b->SetCutVolumeActual(volume);
    b->SetAutomaticPartBoundaryMethod(static_cast<JA_PLANAR_OPERATION_BUILDER_automatic_part_boundary_method_types>(0));
    EXPECT_EQ(b->GetAutomaticPartBoundaryMethod(), 0);
    // Makes sure that the setters changed the snapshot; if they had not, equality after the undo
    // would prove nothing.
    ASSERT_NE(milltest::Snapshot(b), before);
    f.undo_to(mark);
    EXPECT_EQ(milltest::Snapshot(b), before);
    // This method is also read through its own getter, before and after the undo: the 0 set above
    // goes back to the initial 1.
    EXPECT_EQ(b->GetAutomaticPartBoundaryMethod(), 1);
}

// What else a second initialisation replaces and keeps is in test_operation_bases.cpp, for both forms.
TEST_F(Planar, ResetDataKeepsTheCutPattern)
{
    B* b = Make();
    CB::CutPatternBuilder* pattern = b->GetCutPatternBuilder();
    b->ResetData();
    // The pointers are compared, not the contents: a caller that holds the cut pattern can go on
    // using it after the reset.
    EXPECT_EQ(b->GetCutPatternBuilder(), pattern);
}

TEST_F(Planar, LeavesNothingBehind)
{
    // A first commit gives the operation the feed values it keeps.
    B* b = Make();
    b->commit();
    b->destroy();
    // Counted after the first builder is gone, so the feed values kept by the operation are
    // already included and do not look like a leak.
    const long memory = HOST_memory_outstanding();
    const int live = HOST_live_object_count();
    auto* probe = Make();
    // The test does not release this geometry itself; destroying the probe has to free it, or the
    // counts below would differ.
    probe->MakeGeometry(3000);
    probe->commit();
    probe->destroy();
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

TEST_F(Planar, QueriesOfPatternTraceAndReferences)
{
    B* b = Make();
    C* c = Cut(b);
    PlanarOperationPattern(b, CB::JA_CUT_PATTERN_BUILDER_types_trochoidal);
    // The setting stays at 1 to the end of the test, but the status also depends on the pattern:
    // it is true for trochoidal and false once the pattern is zig.
    b->SetCornerLoops(1);
    EXPECT_TRUE(b->GetCornerLoopsStatus());
    EXPECT_FALSE(b->PmopIsTrochoidalOut());
    c->SetPatternDirection(2);
    EXPECT_TRUE(b->PmopIsTrochoidalOut());
    PlanarOperationPattern(b, CB::JA_CUT_PATTERN_BUILDER_types_zig);
    // The direction is still 2 here, so moving outwards takes both the trochoidal pattern and that
    // direction.
    EXPECT_FALSE(b->GetCornerLoopsStatus());
    EXPECT_FALSE(b->PmopIsTrochoidalOut());

    c->SetIpwType(2);
    EXPECT_FALSE(b->IsUsingRefOper()); // no trace
    // With a trace method set, the IPW type already chosen takes effect: 2 means the reference
    // operation and 1 the 3-D IPW, and the two answers exclude each other.
    c->SetCutTraceMethod(2);
    EXPECT_TRUE(b->IsUsingRefOper());
    EXPECT_FALSE(b->IsUsing3dIpw());
    c->SetIpwType(1);
    EXPECT_TRUE(b->IsUsing3dIpw());
    EXPECT_FALSE(b->IsUsingRefTool());
    // Set on the operation after the builder was made, and the answer changes at once, so this
    // query asks the operation and not a copy read at the start.
    op->set_reference_tool(f.tool("R"));
    EXPECT_TRUE(b->IsUsingRefTool());
    EXPECT_FALSE(b->IsPlungeFinishing());
    // The type is still 1 and the trace method 2, but an item 351 that does not apply overrules
    // both, again without a new builder.
    f.not_applicable(op, {351});
    EXPECT_FALSE(b->IsUsing3dIpw());
    EXPECT_FALSE(b->GetFilletSupported());
    EXPECT_EQ(b->GetFilletingStatus(), 0);
}

} // namespace
