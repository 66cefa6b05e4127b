// Hostile numbers: a NaN never passes a range check, nor an infinity one with finite ends; an array
// length the object manager refuses leaves the array as it was; a stored count sizes nothing beyond what the
// data hold.
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_ArcOutputTypeCiBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "groups_tools/CamBuilder_FormEdgesBuilder.hpp"
#include "groups_tools/CamBuilder_StepParamsBuilder.hpp"
#include "groups_tools/CamBuilder_UdtSectionBuilder.hpp"
#include "dostrel/memory.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
namespace bounds = merrow::bounds;
using mtest::Fixture;
using FitType = JA_ARC_OUTPUT_TYPE_CI_BUILDER_spline_fit_tolerance_types;

// A NaN compares false with every number, itself included, so a check written as "refuse if value
// < low" lets it through. The checks below have to be phrased so that it fails.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each check is asserted together with its negation. For a NaN, AtLeast has to be false and Below
// true at once, so Below cannot simply be value < 0, which would be false as well.
TEST(Bounds, NaNFailsEverySideAndInfinityOnlyTheClosedOnes)
{
    // The flags give the answers of the positive checks, and the negated ones are expected as
    // their opposites. The row 0.0 tells a closed end from an open one: AtLeast(0, 0) holds,
    // Over(0, 0) does not.
    struct Case {
        double value;
        bool atLeast0, atMost1, within01, over0;
    } cases[] = {
        {0.5, true, true, true, true},      {0.0, true, true, true, false},   {-0.5, false, true, false, false},
        {kNaN, false, false, false, false}, {-kNaN, false, false, false, false}, {kInf, true, false, false, true},
        {-kInf, false, true, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bounds::AtLeast(c.value, 0), c.atLeast0) << c.value;
        EXPECT_EQ(bounds::Below(c.value, 0), !c.atLeast0) << c.value;
        EXPECT_EQ(bounds::AtMost(c.value, 1), c.atMost1) << c.value;
        EXPECT_EQ(bounds::Above(c.value, 1), !c.atMost1) << c.value;
        EXPECT_EQ(bounds::Within(c.value, 0, 1), c.within01) << c.value;
        EXPECT_EQ(bounds::Outside(c.value, 0, 1), !c.within01) << c.value;
        EXPECT_EQ(bounds::Over(c.value, 0), c.over0) << c.value;
        EXPECT_EQ(bounds::NotOver(c.value, 0), !c.over0) << c.value;
    }
}

TEST(Bounds, StoredOffsetsThatDoNotFitAreNoneAndShownOnesSaturate)
{
    // Stored adds the offset to the shown number, 2 + 1 = 3, and answers nullopt once the result
    // leaves the range of int. INT_MAX - 1 and INT_MIN + 1 are the last inputs that still fit.
    EXPECT_EQ(bounds::Stored(2, 1), 3);
    EXPECT_EQ(bounds::Stored(INT_MAX - 1, 1), INT_MAX);
    EXPECT_EQ(bounds::Stored(INT_MAX, 1), std::nullopt);
    EXPECT_EQ(bounds::Stored(INT_MIN, -1), std::nullopt);
    EXPECT_EQ(bounds::Stored(INT_MIN + 1, -1), INT_MIN);
    // The third argument is a factor applied before the offset: INT_MAX / 2 + 1 doubled is
    // 2147483648, one past INT_MAX, while -3 * 2 + 1 gives -5.
    EXPECT_EQ(bounds::Stored(INT_MAX / 2 + 1, 0, 2), std::nullopt);
    EXPECT_EQ(bounds::Stored(-3, 1, 2), -5);

    // Shown goes the other way and subtracts the offset. It has no empty answer, so INT_MIN - 1
    // stays at INT_MIN and INT_MAX + 1 at INT_MAX.
    EXPECT_EQ(bounds::Shown(3, 1), 2);
    EXPECT_EQ(bounds::Shown(INT_MIN, 1), INT_MIN);
    EXPECT_EQ(bounds::Shown(INT_MIN + 1, 1), INT_MIN);
    EXPECT_EQ(bounds::Shown(INT_MAX, -1), INT_MAX);
}

// An operation with intol and outtol 0.03: NURBS fit in [0.01, 0.04], spline fit in [0.006, 0.12].
struct HostileArcOutput : ::testing::Test {
    // Members are initialised in the order they are declared, so f has to stay above op, which is
    // made from it.
    Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    std::vector<int> valid{-1, 0, 1, 2, 3};

    void SetUp() override
    {
        double tol[2] = {0.03, 0.03};
        op->set_2d(109, tol);
        // Both lengths lie inside both fit ranges named above. The untouched values therefore
        // pass, and a code from validate_nothrow belongs to the value a case sets.
        op->set_length(57, 0.02);
        op->set_length(75, 0.03);
        op->set_real(58, 0.5);
        op->set_real(74, 50.0);
    }
    CB::ArcOutputTypeCiBuilder* make() { return CB::ArcOutputTypeCiBuilderFactory::Create(op, valid, 1); }
};

TEST_F(HostileArcOutput, NaNAndInfinitiesFailTheirOwnCheck)
{
    using B = CB::ArcOutputTypeCiBuilder;
    struct Case {
        const char* what;
        double value;
        std::function<void(B*, double)> set;
        // Expected from validate_nothrow, where 0 means no error. An angle tolerance of +inf gives
        // 0, its check having no finite upper end, while a NaN through the same setter gives
        // 3776580.
        int code;
    } cases[] = {
        {"angle tolerance NaN", kNaN, [](B* b, double v) { b->SetNurbsJoinSegments(true), b->SetNurbsAngleTolerance(v); },
         3776580},
        {"angle tolerance +inf", kInf,
         [](B* b, double v) { b->SetNurbsJoinSegments(true), b->SetNurbsAngleTolerance(v); }, 0},
        {"nurbs fit NaN", kNaN, [](B* b, double v) { b->SetNurbsFitTolerance(v); }, 3776581},
        {"nurbs fit +inf", kInf, [](B* b, double v) { b->SetNurbsFitTolerance(v); }, 3776581},
        {"nurbs fit -inf", -kInf, [](B* b, double v) { b->SetNurbsFitTolerance(v); }, 3776581},
        {"percent NaN", kNaN, [](B* b, double v) { b->SetSplineFitTolerancePercent(v); }, 3776582},
        {"percent +inf", kInf, [](B* b, double v) { b->SetSplineFitTolerancePercent(v); }, 3776582},
        {"spline value NaN", kNaN,
         [](B* b, double v) {
             b->SetSplineFitToleranceType(static_cast<FitType>(1));
             b->SetSplineFitToleranceValue(v);
         },
         3776583},
    };
    for (const Case& c : cases) {
        // A new builder for each case keeps a bad value from reaching the next one. Nothing is
        // committed, so the operation keeps the values from SetUp.
        B* b = make();
        c.set(b, c.value);
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.what;
    }
}

TEST_F(HostileArcOutput, TheObjectManagerRefusesNegativeAndOverlongLengths)
{
    CB::ArcOutputTypeCiBuilder* b = make();
    // A known length other than zero is set first, so that a refused call which cleared or resized
    // the array would show in the count.
    b->SetNumValidMotionOutputTypes(2);
    // Two lengths lie below zero and two above the limit. MaxArrayLength itself is accepted
    // further down, so MaxArrayLength + 1 is the first one refused.
    for (int length : {-1, INT_MIN, VORN::OM::MaxArrayLength + 1, INT_MAX}) {
        auto e = mtest::Raised([&] { b->SetNumValidMotionOutputTypes(length); });
        EXPECT_EQ(e.Number(), 580100) << length;
        EXPECT_EQ(b->GetNumValidMotionOutputTypes(), 2) << length;
    }
    // The upper end printed differs with the input, 1048576 for an overlong length and -1 for the
    // length -1, so each text is checked separately.
    EXPECT_EQ(mtest::Raised([&] { b->SetNumValidMotionOutputTypes(INT_MAX); }).Message(),
              "Index 2147483647 is out of range (0, 1048576).");
    EXPECT_EQ(mtest::Raised([&] { b->SetNumValidMotionOutputTypes(-1); }).Message(), "Index -1 is out of range (0, -1).");
    // Both ends of the permitted range are accepted, and 0 empties the array.
    b->SetNumValidMotionOutputTypes(VORN::OM::MaxArrayLength);
    EXPECT_EQ(b->GetNumValidMotionOutputTypes(), VORN::OM::MaxArrayLength);
    b->SetNumValidMotionOutputTypes(0);
    EXPECT_EQ(b->GetNumValidMotionOutputTypes(), 0);
}

TEST_F(HostileArcOutput, ALengthRefusedLeavesTheListAndItsUndoAsTheyWere)
{
    CB::ArcOutputTypeCiBuilder* b = make();
    const int before = b->GetNumValidMotionOutputTypes();
    const UNDO_PYX_mark_t mark = f.mark();
    EXPECT_EQ(mtest::ErrorNumber([&] { b->SetNumValidMotionOutputTypes(INT_MAX); }), 580100);
    EXPECT_EQ(b->GetNumValidMotionOutputTypes(), before);
    // The index equals the present length, one past the last element, so this set appends and the
    // length grows by one. It also shows that the list can still be edited after the refusal.
    b->SetNthValidMotionOutputTypes(before, 2);
    EXPECT_EQ(b->GetNumValidMotionOutputTypes(), before + 1);
    // Only the append lies between the mark and here as a real change. The refused call must not
    // have left an undo record that would bring back some other length.
    f.undo_to(mark);
    EXPECT_EQ(b->GetNumValidMotionOutputTypes(), before);
}

// What a builder answers after reading a stored count of rows in use over tables of three rows: the rows it
// hands out (GetAll...), and whether it answers the row past the tables. Each frees what it was given.
struct HostileCountAnswer {
    int rows;
    bool answersBeyond;
};

// The tables in items 1170 to 1172 and the count in 1174 are stored separately, which is why they
// can disagree. The display count has to agree with the rows handed out, or a caller looping over
// it would run past the arrays.
HostileCountAnswer HostileNumbersFormEdges(Fixture& f, int stored)
{
    CUTTER* tool = f.tool("T1");
    const double three[] = {1, 2, 3};
    for (int item : {1170, 1171, 1172})
        tool->set_real_array(item, 3, three);
    tool->set_int(1174, stored);
    CB::FormEdgesBuilder* b = CB::FormEdgesBuilderFactory::Create(tool);
    // The pointers start as null because SM_free is called on them whatever the count was, also
    // when no row is handed out.
    double *radii = nullptr, *angles = nullptr, *lengths = nullptr;
    const int rows = b->GetAllFormEdges(&radii, &angles, &lengths);
    EXPECT_EQ(rows, b->GetDisplayFormEdgesNum());
    SM_free(radii), SM_free(angles), SM_free(lengths);
    double radius = -1;
    // The three rows have the indexes 0 to 2, so 3 is the first one past the tables.
    return {rows, b->GetFormEdges(3, &radius, nullptr, nullptr)};
}

HostileCountAnswer HostileNumbersStepParams(Fixture& f, int stored)
{
    CUTTER* tool = f.tool("T1");
    const double three[] = {1, 2, 3};
    for (int item : {1191, 1192, 1193, 1194})
        tool->set_real_array(item, 3, three);
    tool->set_int(1190, stored);
    CB::StepParamsBuilder* b = CB::StepParamsBuilderFactory::Create(tool, nullptr);
    double *diameters = nullptr, *lengths = nullptr, *angles = nullptr, *radii = nullptr;
    const int rows = b->GetAllStepParams(&diameters, &lengths, &angles, &radii);
    SM_free(diameters), SM_free(lengths), SM_free(angles), SM_free(radii);
    // All outputs are null here, as only the answer whether row 3 exists is wanted.
    return {rows, b->GetStepParams(3, nullptr, nullptr, nullptr, nullptr)};
}

// The segment list holds up to 50 segments (and one more being added): a count beyond it and beyond the
// stored entries reads that many, no more.
HostileCountAnswer HostileNumbersUdtSections(Fixture& f, int stored)
{
    CUTTER* tool = f.tool("T1");
    const double three[] = {1, 2, 3};
    for (int item : {6001, 6002, 6003, 6004})
        tool->set_real_array(item, 3, three);
    tool->set_int(6000, stored);
    CB::UdtSectionBuilder* b = CB::UdtSectionBuilderFactory::Create(tool);
    double *lengths = nullptr, *angles = nullptr, *radii = nullptr, *sweeps = nullptr;
    const int rows = b->GetAllUdtSections(&lengths, &angles, &radii, &sweeps);
    SM_free(lengths), SM_free(angles), SM_free(radii), SM_free(sweeps);
    // With 51 rows handed out the last index is 50, so 51 is the first one beyond, as 3 is for the
    // other two builders.
    return {rows, b->GetUdtSection(51, nullptr, nullptr, nullptr, nullptr)};
}

// A stored count of rows in use past the tables once had the form tool's edges hand out 1.2 GB of zeros (50
// million rows) or take the process down (INT_MAX); each count is bounded by the rows the tables hold.
TEST(HostileStoredCounts, RowsInUseAreBoundedByTheRowsTheTablesHold)
{
    using Read = HostileCountAnswer (*)(Fixture&, int);
    struct Case {
        const char* builder;
        // Used for the trace text only; each reader writes its own count item.
        int item;
        int stored;
        Read read;
        int rows;
        bool answersBeyond;
    } cases[] = {
        {"FormEdgesBuilder", 1174, 2, &HostileNumbersFormEdges, 2, false},
        {"FormEdgesBuilder", 1174, 3, &HostileNumbersFormEdges, 3, false},
        {"FormEdgesBuilder", 1174, 4, &HostileNumbersFormEdges, 3, false},
        {"FormEdgesBuilder", 1174, 1000000, &HostileNumbersFormEdges, 3, false},
        {"FormEdgesBuilder", 1174, 50000000, &HostileNumbersFormEdges, 3, false},
        {"FormEdgesBuilder", 1174, INT_MAX, &HostileNumbersFormEdges, 3, false},
        {"FormEdgesBuilder", 1174, -1, &HostileNumbersFormEdges, 0, false},
        {"FormEdgesBuilder", 1174, INT_MIN, &HostileNumbersFormEdges, 0, false},
        {"StepParamsBuilder", 1190, 50000000, &HostileNumbersStepParams, 3, false},
        {"StepParamsBuilder", 1190, INT_MAX, &HostileNumbersStepParams, 3, false},
        {"StepParamsBuilder", 1190, INT_MIN, &HostileNumbersStepParams, 0, false},
        {"UdtSectionBuilder", 6000, INT_MAX, &HostileNumbersUdtSections, 51, false},
        {"UdtSectionBuilder", 6000, INT_MIN, &HostileNumbersUdtSections, 0, false},
    };
    // The expected rows follow the smaller of count and capacity, with negative counts taken as
    // none: over three rows a count of 2 gives 2, 4 gives 3 and -1 gives 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.builder << ", item " << c.item << " = " << c.stored);
        Fixture f;
        const HostileCountAnswer answer = c.read(f, c.stored);
        EXPECT_EQ(answer.rows, c.rows);
        EXPECT_EQ(answer.answersBeyond, c.answersBeyond);
        HOST_reset();
    }
}

// Edits stay within the tables too, and the commit writes the rows in use that the tables hold.
TEST(HostileStoredCounts, FormEdgesEditAndCommitWithinTheTables)
{
    Fixture f;
    CUTTER* tool = f.tool("T1");
    const double three[] = {1, 2, 3};
    for (int item : {1170, 1171, 1172})
        tool->set_real_array(item, 3, three);
    // The count claims INT_MAX rows while the tables hold three, so the edits below start from
    // three rows.
    tool->set_int(1174, INT_MAX);
    CB::FormEdgesBuilder* b = CB::FormEdgesBuilderFactory::Create(tool);
    EXPECT_FALSE(b->Modify(3, 9, 9, 9));
    // Deleting one of three rows leaves two, so the row created next gets index 2, which is what
    // Create returns.
    EXPECT_TRUE(b->Delete(0));
    EXPECT_EQ(b->GetDisplayFormEdgesNum(), 2);
    EXPECT_EQ(b->Create(7, 8, 9), 2);
    b->CommitTo();
    // The commit replaces the stored INT_MAX by the real count, 3 - 1 + 1 = 3, and the table
    // length agrees with it again.
    EXPECT_EQ(tool->ask_int(1174), 3);
    EXPECT_EQ(tool->ask_array_length(1170), 3);
}

} // namespace
