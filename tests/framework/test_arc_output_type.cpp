// Motion output type: output codes, fit tolerances and their bounds, validation, commit.
#include "corvane/nurbs.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "framework/CamBuilder_ArcOutputTypeCiBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;
using OutputType = JA_ARC_OUTPUT_TYPE_CI_BUILDER_output_types;
using FitType = JA_ARC_OUTPUT_TYPE_CI_BUILDER_spline_fit_tolerance_types;

// An operation with intol and outtol 0.03: default NURBS fit 0.02 in [0.01, 0.04], spline fit in [0.006, 0.12].
struct ArcOutput : ::testing::Test {
    // Declared first because op's initializer below calls into it; members are initialized in
    // declaration order.
    Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    std::vector<int> valid{-1, 0, 1, 2, 3};

    // Items 57 and 58 feed the NURBS fit and angle, 74 and 75 the spline percent and value, and
    // 109 holds the two tolerances the bounds come from. All start in range, so a test that wants
    // a bad value overwrites just that item.
    void SetUp() override
    {
        double tol[2] = {0.03, 0.03};
        op->set_2d(109, tol);
        op->set_length(57, 0.02);
        op->set_length(75, 0.03);
        op->set_real(58, 0.5);
        op->set_real(74, 50.0);
    }
    // The builder reads the operation's items when it is created, so a test has to edit op and
    // valid before calling this. A later edit to op does not reach the values already read.
    CB::ArcOutputTypeCiBuilder* make(int defaultType = 1)
    {
        return CB::ArcOutputTypeCiBuilderFactory::Create(op, valid, defaultType);
    }
};

using mtest::ErrorNumber;

// The automation value is the stored code plus one: code 2 (NURBS) reads as 3, code 3 (splines) as
// 4. NURBS and splines stand in for each other before the default is used, so stored 2 with only 3
// allowed becomes 3 and shows 4. With neither allowed, default 0 shows 1.
TEST_F(ArcOutput, StoredCodeFollowsWhatTheOperationAllows)
{
    struct Case {
        int stored;
        std::vector<int> valid;
        int defaultType;
        int shown; // automation value
    } cases[] = {
        {2, {-1, 0, 1, 3}, 1, 4},    // NURBS not allowed, splines are
        {2, {-1, 0, 1}, 0, 1},       // neither: the default
        {3, {-1, 0, 1, 2}, 1, 3},    // splines not allowed, NURBS are
        {3, {-1, 0, 1}, 1, 2},
        {2, {-1, 0, 1, 2}, 0, 3},    // allowed: as stored
        {7, {-1, 0, 1}, 1, 0},       // other codes stay unchecked and read as 0
        {-1, {-1, 0, 1}, 1, 0},
    };
    for (const Case& c : cases) {
        op->set_int(55, c.stored);
        valid = c.valid;
        EXPECT_EQ(make(c.defaultType)->GetMotionOutputType(), c.shown) << "stored " << c.stored;
    }
}

// The setter maps the automation value back to a code and looks that code up in the list. Value 4
// means code 3, which is not listed, so default code 1 is stored and reads as 2. The unknown value
// 7 ends as code -1, which is listed here and reads as 0.
TEST_F(ArcOutput, SetMotionOutputTypeStoresValidCodesElseTheDefault)
{
    valid = {-1, 0, 1};
    CB::ArcOutputTypeCiBuilder* b = make(1);
    struct Case {
        int set, shown;
    } cases[] = {{7, 0}, {4, 2}, {1, 1}, {2, 2}, {0, 0}};
    // One builder takes all the cases in turn. As 4 comes right after a value that reads 0,
    // getting 2 proves that the default was stored and the previous value not merely kept.
    for (const Case& c : cases) {
        b->SetMotionOutputType(static_cast<OutputType>(c.set));
        EXPECT_EQ(b->GetMotionOutputType(), c.shown) << "set " << c.set;
    }

    // Without -1 in the list an unknown value falls back to the default as well.
    valid = {0, 1};
    b = make(0);
    b->SetMotionOutputType(static_cast<OutputType>(7));
    EXPECT_EQ(b->GetMotionOutputType(), 1);
}

// Each item gets a value its check refuses: zero for the angle and the NURBS fit, 250 for the
// percent, and 0.5 for a spline fit that may be at most 0.12. Reading repairs them all, so the new
// builder validates without any setter call.
TEST_F(ArcOutput, ReadingReplacesMissingOrOutOfRangeValues)
{
    op->set_real(58, 0.0);
    op->set_real(74, 250.0);
    op->set_length(57, 0.0);
    op->set_length(75, 0.5);
    CB::ArcOutputTypeCiBuilder* b = make();
    EXPECT_DOUBLE_EQ(b->GetNurbsAngleTolerance(), OPR_ask_nurbs_default_ang_tol());
    EXPECT_DOUBLE_EQ(b->GetSplineFitTolerancePercent(), 50.0);
    EXPECT_DOUBLE_EQ(b->GetNurbsFitTolerance(), OPR_ask_nurbs_default_fit_tol(0.03, 0.03));
    EXPECT_DOUBLE_EQ(b->GetSplineFitToleranceValue(), 0.03);
    // With both tolerances at 0.03 the spline bounds are a fifth and four times that: 0.006 and
    // 0.12. The stored 0.5 did not widen them, unlike a stored NURBS fit.
    EXPECT_DOUBLE_EQ(b->GetSplineMinTolerance(), 0.006);
    EXPECT_DOUBLE_EQ(b->GetSplineMaxTolerance(), 0.12);
    EXPECT_EQ(b->validate_nothrow(), 0);
}

// Only the bound that the stored fit crosses moves: 0.1 gives an upper bound of 0.2 and leaves
// 0.01 below. The fit is therefore kept as stored and still passes validation.
TEST_F(ArcOutput, NurbsBoundsWidenToTakeTheStoredFit)
{
    struct Case {
        double fit, low, high;
    } cases[] = {
        {0.02, 0.01, 0.04},   // inside the default bounds
        {0.1, 0.01, 0.2},     // above: the upper bound doubles the fit
        {0.005, 0.0025, 0.04} // below: the lower bound halves it
    };
    for (const Case& c : cases) {
        op->set_length(57, c.fit);
        CB::ArcOutputTypeCiBuilder* b = make();
        EXPECT_DOUBLE_EQ(b->GetNurbsFitTolerance(), c.fit);
        EXPECT_NEAR(b->GetNurbsMinTolerance(), c.low, 1e-12) << c.fit;
        EXPECT_NEAR(b->GetNurbsMaxTolerance(), c.high, 1e-12) << c.fit;
        EXPECT_EQ(b->validate_nothrow(), 0);
    }
}

// The checks run in the order angle, NURBS fit, spline percent, spline value. A value that the
// current settings do not use is not checked. Setting a fit, unlike reading one, does not widen
// the bounds, so 0.05 fails against 0.04.
TEST_F(ArcOutput, ValidationReportsTheFirstFailedCheck)
{
    struct Case {
        const char* what;
        void (*edit)(CB::ArcOutputTypeCiBuilder*);
        int code;
    } cases[] = {
        {"valid", [](CB::ArcOutputTypeCiBuilder*) {}, 0},
        {"join without angle",
         [](CB::ArcOutputTypeCiBuilder* b) {
             b->SetNurbsJoinSegments(true);
             b->SetNurbsAngleTolerance(0.0);
             // A second error on purpose: the percent alone would give 3776582, so getting 3776580
             // shows that the angle is checked first.
             b->SetSplineFitTolerancePercent(250.0);
         },
         3776580},
        {"angle unused without join", [](CB::ArcOutputTypeCiBuilder* b) { b->SetNurbsAngleTolerance(0.0); }, 0},
        {"nurbs fit above", [](CB::ArcOutputTypeCiBuilder* b) { b->SetNurbsFitTolerance(0.05); }, 3776581},
        {"nurbs fit below", [](CB::ArcOutputTypeCiBuilder* b) { b->SetNurbsFitTolerance(0.004); }, 3776581},
        {"percent", [](CB::ArcOutputTypeCiBuilder* b) { b->SetSplineFitTolerancePercent(250.0); }, 3776582},
        {"percent unused by value",
         [](CB::ArcOutputTypeCiBuilder* b) {
             b->SetSplineFitToleranceType(static_cast<FitType>(1));
             b->SetSplineFitTolerancePercent(250.0);
         },
         0},
        {"spline value",
         [](CB::ArcOutputTypeCiBuilder* b) {
             b->SetSplineFitToleranceType(static_cast<FitType>(1));
             b->SetSplineFitToleranceValue(0.2);
         },
         3776583},
        {"spline value unused by percent", [](CB::ArcOutputTypeCiBuilder* b) { b->SetSplineFitToleranceValue(0.2); },
         0},
    };
    for (const Case& c : cases) {
        // A new builder for each case keeps one case's edits out of the next.
        CB::ArcOutputTypeCiBuilder* b = make();
        c.edit(b);
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.what;
    }
}

TEST_F(ArcOutput, CommitWritesEveryItemInOrder)
{
    op->set_int(55, 2);
    op->set_int(71, 1);
    op->set_int(72, 4);
    op->set_int(73, 5);
    CB::ArcOutputTypeCiBuilder* b = make();
    b->SetNurbsJoinSegments(true);
    b->SetNurbsFitTolerance(0.03);
    // Commit writes all nine items, not just the two changed here; 71 to 73 come back exactly as
    // read. The comparison also fixes the order, in which item 58 precedes 57.
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), (Lines{
                                            "set_int(O, 55, 2)",
                                            "set_int(O, 56, 1)",
                                            "set_real(O, 58, 0.5)",
                                            "set_length(O, 57, 0.03)",
                                            "set_int(O, 71, 1)",
                                            "set_int(O, 72, 4)",
                                            "set_int(O, 73, 5)",
                                            "set_real(O, 74, 50)",
                                            "set_length(O, 75, 0.03)",
                                        }));
}

// The new tolerances of 0.01 give an upper spline bound of 4 * 0.01 = 0.04. The value 0.1 was fine
// under the old 0.12 but now lies outside, so commit stores 0.01 instead.
TEST_F(ArcOutput, CommitRecomputesBoundsFromTheCurrentTolerances)
{
    CB::ArcOutputTypeCiBuilder* b = make();
    b->SetSplineFitToleranceValue(0.1);
    // The tolerances shrink after reading: 0.1 is no longer a spline fit, and is replaced rather than rejected.
    double tol[2] = {0.01, 0.01};
    op->set_2d(109, tol);
    b->CommitTo();
    EXPECT_DOUBLE_EQ(op->ask_length(75), 0.01);
    EXPECT_DOUBLE_EQ(b->GetSplineMaxTolerance(), 0.04);
}

TEST_F(ArcOutput, InvalidCommitRaisesAndWritesNothingUnlessSkipped)
{
    CB::ArcOutputTypeCiBuilder* b = make();
    b->SetSplineFitTolerancePercent(250.0);
    // Started after the setter, so the journal covers the commit alone.
    Fixture::start_journal();
    EXPECT_EQ(ErrorNumber([&] { b->CommitTo(); }), 3776582);
    EXPECT_TRUE(Fixture::journal_lines().empty());

    // Skipping validation lets 250 through to item 74 unchanged: commit replaces an out-of-range
    // spline fit value, but not a percent.
    b->SetSkipValidationOnCommit(true);
    b->CommitTo();
    EXPECT_DOUBLE_EQ(op->ask_real(74), 250.0);
}

TEST_F(ArcOutput, NullParamRaisesAndLeavesNothing)
{
    // Counted before the call, so that an object created and then left behind by the failed Create
    // would show up as a difference.
    int before = HOST_live_object_count();
    try {
        CB::ArcOutputTypeCiBuilderFactory::Create(nullptr, valid, 1);
        ADD_FAILURE() << "no error";
    } catch (const VORN::ERROR::Exception& e) {
        EXPECT_EQ(e.Number(), 3775002);
        EXPECT_EQ(e.Message(), "ArcOutputTypeCiBuilder class received no PARAM object.");
        EXPECT_EQ(e.File(), "CamBuilder_ArcOutputTypeCiBuilder");
    }
    EXPECT_EQ(HOST_live_object_count(), before);
}

// A parameter set that is no operation has no tolerances to bound the fits by.
TEST(ArcOutputOnGroup, FitValuesStandAsStoredAndCommitWritesThemBack)
{
    Fixture f;
    NCGRP* g = f.group("G");
    g->set_length(57, 0.05);
    g->set_length(75, 0.07);
    std::vector<int> valid{-1, 0, 1};
    CB::ArcOutputTypeCiBuilder* b = CB::ArcOutputTypeCiBuilderFactory::Create(g, valid, 1);
    EXPECT_DOUBLE_EQ(b->GetNurbsFitTolerance(), 0.05);
    EXPECT_DOUBLE_EQ(b->GetSplineFitToleranceValue(), 0.07);
    // Zero in both bounds means that none were computed, not that only a zero fit is allowed.
    EXPECT_EQ(b->GetNurbsMinTolerance(), 0.0);
    EXPECT_EQ(b->GetNurbsMaxTolerance(), 0.0);

    // With no usable bounds, validation is left out so that the commit tests only the write-back.
    b->SetSkipValidationOnCommit(true);
    b->CommitTo();
    EXPECT_DOUBLE_EQ(g->ask_length(57), 0.05);
    EXPECT_DOUBLE_EQ(g->ask_length(75), 0.07);
}

TEST_F(ArcOutput, ValidTypeListIsAnIndexedArray)
{
    valid = {-1, 0};
    CB::ArcOutputTypeCiBuilder* b = make();
    ASSERT_EQ(b->GetNumValidMotionOutputTypes(), 2);
    EXPECT_EQ(b->GetNthValidMotionOutputTypes(0), -1);
    EXPECT_EQ(ErrorNumber([&] { b->GetNthValidMotionOutputTypes(2); }), VORN::OM::ErrorIndexOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { b->GetNthValidMotionOutputTypes(-1); }), VORN::OM::ErrorIndexOutOfRange);

    b->SetNthValidMotionOutputTypes(2, 3); // the length appends
    EXPECT_EQ(b->GetNthValidMotionOutputTypes(2), 3);
    EXPECT_TRUE(b->IsTypeValid(3));
    // The list now has three entries, so index 3 would append and 4 is the first index refused.
    EXPECT_EQ(ErrorNumber([&] { b->SetNthValidMotionOutputTypes(4, 2); }), VORN::OM::ErrorIndexOutOfRange);
    // Shortening cuts from the end: {-1, 0, 3} becomes {-1}, and code 0 is no longer valid.
    b->SetNumValidMotionOutputTypes(1);
    EXPECT_FALSE(b->IsTypeValid(0));
}

TEST_F(ArcOutput, SettersUndoToTheMark)
{
    CB::ArcOutputTypeCiBuilder* b = make();
    // Set after the builder is made, so the undo takes back the setters' changes and leaves the
    // builder to be read.
    UNDO_PYX_mark_t mark = f.mark();
    b->SetMotionOutputType(static_cast<OutputType>(4));
    b->SetNurbsFitTolerance(0.03);
    // Covers an element of the list as well as plain values, since a list entry has to come back
    // on undo too.
    b->SetNthValidMotionOutputTypes(0, 7);
    f.undo_to(mark);
    EXPECT_EQ(b->GetMotionOutputType(), 1);
    EXPECT_DOUBLE_EQ(b->GetNurbsFitTolerance(), 0.02);
    EXPECT_EQ(b->GetNthValidMotionOutputTypes(0), -1);
}

} // namespace
