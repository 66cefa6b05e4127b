// The stepover of the contouring drives: what each drive type reads, the stored type it maps, the checks
// by type, and the number, minimum and applied-option writes.
#include "contouring/CamBuilder_ScopStepoverBuilder.hpp"
#include "contouring/support.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "noveth/topology.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using StepoverType = CB::JA_STEPOVER_BUILDER_stepover_types;

// The count goes in as the room in the buffer and comes back as the stored length, so the vector
// is as long as the item. A comparison with it therefore checks the length too: a three-entry item
// gives three elements, not five padded with zeros.
std::vector<int> Numbers(PARAM* s)
{
    int values[5] = {};
    int count = 5;
    s->ask_int_array(1760, &count, values);
    return std::vector<int>(values, values + count);
}

TEST(ScopStepover, EachDriveTypeReadsItsValues)
{
    Fixture f;
    HOST_set_run_zig_topology(true);
    // The number of stepovers is the third entry, 3. The entries differ from index 2 on, so a read
    // from index 3 or 4 would give 1 or 2 and fail.
    const int numbers[] = {0, 0, 3, 1, 2};
    struct Case {
        int drive;
        bool maximum;
        int applied;
    };
    // Items 1706 and 281 are filled for all six drives, but 2.5 comes back for drive 60 alone and
    // the applied option 7 for drive 100 alone. The others must answer no maximum builder and 0
    // although the values are stored.
    const Case cases[] = {{30, false, 0}, {130, false, 0}, {140, false, 0},
                          {60, true, 0},  {100, false, 7}, {40, false, 0}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drive);
        SCOPR* s = ctest::Contouring(f, c.drive, ("S" + std::to_string(n++)).c_str());
        s->set_int_array(1760, 5, numbers);
        s->set_real(1706, 2.5);
        s->set_int(281, 7);
        CB::ScopStepoverBuilder* b = CB::ScopStepoverBuilderFactory::Create(s);
        EXPECT_EQ(b->GetNumOfStepovers(), 3);
        // Fatal on a mismatch, because the maximum is read through this pointer just below.
        ASSERT_EQ(b->GetMaximumBuilder() != nullptr, c.maximum);
        if (c.maximum) {
            EXPECT_EQ(b->GetMaximumBuilder()->GetValue(), 2.5);
        }
        EXPECT_EQ(b->GetAppliedOption(), c.applied);
        // The average builders go with every drive; the scallop limits with the surface-area drive only.
        EXPECT_NE(b->GetMaximumAverageBuilder(), nullptr);
        EXPECT_NE(b->GetMinimumAverageBuilder(), nullptr);
        EXPECT_EQ(b->GetVerticalLimitBuilder() != nullptr, c.drive == 30);
        EXPECT_EQ(b->GetHorizontalLimitBuilder() != nullptr, c.drive == 30);
    }
}

TEST(ScopStepover, StoredTypeByDriveAndPattern)
{
    Fixture f;
    struct Case {
        int stored;
        int drive;
        int pattern;
        StepoverType type;
    };
    // Stored type 3 is the ambiguous one. On drive 40 pattern 7 makes it variable average and
    // pattern 4 multiple; on drive 100 pattern 18 and pattern 0 do the same. Drive 60 answers
    // maximum even with pattern 7, so there the drive decides. Stored 5 and 2 give number and
    // scallop in these rows.
    const Case cases[] = {
        {3, 40, 7, CB::JA_STEPOVER_BUILDER_stepover_types_variable_average},
        {3, 40, 4, CB::JA_STEPOVER_BUILDER_stepover_types_multiple},
        {3, 100, 18, CB::JA_STEPOVER_BUILDER_stepover_types_variable_average},
        {3, 100, 0, CB::JA_STEPOVER_BUILDER_stepover_types_multiple},
        {3, 60, 7, CB::JA_STEPOVER_BUILDER_stepover_types_maximum},
        {5, 40, 7, CB::JA_STEPOVER_BUILDER_stepover_types_number},
        {5, 70, 0, CB::JA_STEPOVER_BUILDER_stepover_types_number},
        {2, 40, 7, CB::JA_STEPOVER_BUILDER_stepover_types_scallop},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The trace is taken before n is raised in the operation's name, so trace 3 belongs to
        // operation S3.
        SCOPED_TRACE(n);
        SCOPR* s = ctest::Contouring(f, c.drive, ("S" + std::to_string(n++)).c_str());
        s->set_int(270, c.stored);
        s->set_int(1713, c.pattern);
        EXPECT_EQ(CB::ScopStepoverBuilderFactory::Create(s)->GetStepoverType(), c.type);
    }
}

TEST(ScopStepover, ChecksByType)
{
    Fixture f;
    struct Case {
        int drive;
        int number, first, second;
        int error;
    };
    // The least number accepted depends on the drive: 130 refuses 0 and takes 1, 140 refuses 1 and
    // takes 2, each with its own error number. Drive 30 takes 0 but refuses a negative, both in
    // the number and in the second direction.
    const Case numbers[] = {{130, 0, 0, 0, 3779217}, {130, 1, 0, 0, 0},      {140, 1, 0, 0, 3779218},
                            {140, 2, 0, 0, 0},       {30, -1, 0, 0, 3775244}, {30, 0, 0, -1, 3775244},
                            {30, 0, 0, 0, 0}};
    int n = 0;
    for (const Case& c : numbers) {
        SCOPED_TRACE(n);
        CB::ScopStepoverBuilder* b =
            CB::ScopStepoverBuilderFactory::Create(ctest::Contouring(f, c.drive, ("S" + std::to_string(n++)).c_str()));
        b->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_number);
        b->SetNumOfStepovers(c.number);
        b->SetFirstDirNum(c.first);
        b->SetSecondDirNum(c.second);
        EXPECT_EQ(b->validate_nothrow(), c.error);
    }

    // Variable average between the two builders.
    CB::ScopStepoverBuilder* average = CB::ScopStepoverBuilderFactory::Create(ctest::Contouring(f, 40, "A"));
    average->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_variable_average);
    // Minimum, maximum and the expected number, kept as a double and cast back. Equal averages
    // pass, a minimum of 0.5 over a maximum of 0.4 gives 3776506, and a negative minimum 3776505.
    // The pair 0 and 0.0005 is in order and not negative, yet it is refused as 3776507.
    const double averages[][3] = {{0.5, 0.5, 0}, {0.5, 0.4, 3776506}, {-0.1, 0.5, 3776505}, {0, 0.0005, 3776507}};
    for (const auto& a : averages) {
        // Both values are set in each pass, since one builder serves all the rows and would
        // otherwise keep a value of the row before.
        average->GetMinimumAverageBuilder()->SetValue(a[0]);
        average->GetMaximumAverageBuilder()->SetValue(a[1]);
        EXPECT_EQ(average->validate_nothrow(), static_cast<int>(a[2])) << a[0] << " " << a[1];
    }

    // Scallop limits of the surface-area drive.
    CB::ScopStepoverBuilder* scallop = CB::ScopStepoverBuilderFactory::Create(ctest::Contouring(f, 30, "L"));
    scallop->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_scallop);
    // Untouched limits must pass first, so that the refusal below can be put down to the negative
    // vertical limit.
    EXPECT_EQ(scallop->validate_nothrow(), 0);
    scallop->GetVerticalLimitBuilder()->SetValue(-0.01);
    EXPECT_EQ(scallop->validate_nothrow(), 3775244);
}

TEST(ScopStepover, NumberWritesOneOrBothDirections)
{
    Fixture f;
    HOST_set_run_zig_topology(true);
    // Five different values show which entries a commit leaves alone.
    const int stored[] = {1, 2, 3, 4, 5};
    // Pattern 4 writes the two direction numbers into entries four and five and keeps the third,
    // giving 1, 2, 3, 7, 8. Pattern 0 writes the single number into the third entry and keeps the
    // rest, giving 1, 2, 9, 4, 5.
    for (int pattern : {4, 0}) {
        SCOPED_TRACE(pattern);
        SCOPR* s = ctest::Contouring(f, 30, pattern ? "S4" : "S0");
        s->set_int_array(1760, 5, stored);
        s->set_int(1713, pattern);
        CB::ScopStepoverBuilder* b = CB::ScopStepoverBuilderFactory::Create(s);
        b->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_number);
        b->SetNumOfStepovers(9);
        b->SetFirstDirNum(7);
        b->SetSecondDirNum(8);
        b->CommitTo();
        EXPECT_EQ(Numbers(s), pattern == 4 ? (std::vector<int>{1, 2, 3, 7, 8}) : (std::vector<int>{1, 2, 9, 4, 5}));
        // Type number is stored as 5, the same code that the reading test maps back to number.
        EXPECT_EQ(s->ask_int(270), 5);
    }
}

// An item shorter than the entries written grows to hold them.
TEST(ScopStepover, NumberGrowsAShortItem)
{
    Fixture f;
    HOST_set_run_zig_topology(true);
    struct Case {
        int pattern;
        std::vector<int> stored, written;
    };
    // The item grows just as far as the last entry written, and new entries before it are 0: an
    // empty item becomes 0, 0, 9 with pattern 0 and 0, 0, 0, 7, 8 with pattern 4. It is not cut
    // either: four entries stay four with pattern 0. With pattern 4 the stored fourth entry 4 is
    // overwritten by 7 and the fifth is added.
    const Case cases[] = {
        {0, {}, {0, 0, 9}},       {0, {1, 2}, {1, 2, 9}},          {0, {1, 2, 3, 4}, {1, 2, 9, 4}},
        {4, {}, {0, 0, 0, 7, 8}}, {4, {1, 2, 3}, {1, 2, 3, 7, 8}}, {4, {1, 2, 3, 4}, {1, 2, 3, 7, 8}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        SCOPR* s = ctest::Contouring(f, 30, ("G" + std::to_string(n++)).c_str());
        s->set_int_array(1760, static_cast<int>(c.stored.size()), c.stored.data());
        s->set_int(1713, c.pattern);
        CB::ScopStepoverBuilder* b = CB::ScopStepoverBuilderFactory::Create(s);
        b->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_number);
        b->SetNumOfStepovers(9);
        b->SetFirstDirNum(7);
        b->SetSecondDirNum(8);
        b->CommitTo();
        EXPECT_EQ(Numbers(s), c.written);
    }
}

// On drive 60 the constant distance goes to item 1707. The value is stored as entered, 40, and the
// percent-of-tool intent travels beside it as unit 4, so no length is worked out at commit.
TEST(ScopStepover, RadialConstantIsWrittenAsTheMinimum)
{
    Fixture f;
    SCOPR* s = ctest::Contouring(f, 60);
    CB::ScopStepoverBuilder* b = CB::ScopStepoverBuilderFactory::Create(s);
    b->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_constant);
    b->GetDistanceBuilder()->SetValue(40);
    b->GetDistanceBuilder()->SetIntent(CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    b->CommitTo();
    EXPECT_EQ(s->ask_real(1707), 40);
    EXPECT_EQ(s->ask_unit(1707), 4);
}

TEST(ScopStepover, AreaScallopBecomesTheDistanceAndAppliedOptionIsWritten)
{
    Fixture f;
    SCOPR* s = ctest::Contouring(f, 100);
    // Starts at another value than the 3 set below, so the final check proves a write and not a
    // leftover.
    s->set_int(281, 2);
    CB::ScopStepoverBuilder* b = CB::ScopStepoverBuilderFactory::Create(s);
    b->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_scallop);
    b->GetScallopBuilder()->SetValue(0.25);
    b->SetAppliedOption(static_cast<CB::JA_STEPOVER_BUILDER_apply_types>(3));
    b->CommitTo();
    // The scallop height entered in its own builder ends up in item 272, with unit 0.
    EXPECT_EQ(s->ask_real(272), 0.25);
    EXPECT_EQ(s->ask_unit(272), 0);
    EXPECT_EQ(s->ask_int(281), 3);
}

} // namespace
