// Turning items of plain values and of the finish passes: which items each reads and writes, with which
// accessor and in what order, the mode mappings, the checks at their boundaries, and undo of every setter.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "kelmora/builder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_ChipControl.hpp"
#include "turning/CamBuilder_CutDwell.hpp"
#include "turning/CamBuilder_MinCutDepth.hpp"
#include "turning/CamBuilder_MinCutLength.hpp"
#include "turning/CamBuilder_MultiRamp.hpp"
#include "turning/CamBuilder_ReliefCut.hpp"
#include "turning/CamBuilder_ReliefPlunge.hpp"
#include "turning/CamBuilder_TurnOverlap.hpp"
#include "turning/CamBuilder_TurnRoughFinishDwellBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishMachiningSequenceBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishSpringPassesBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishStopAtBuilder.hpp"
#include "turning/CamBuilder_TurnRoughVariableIncrementBuilder.hpp"
#include "wendal/eq.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

// Shared setup for the tests below: operation R, made in group G with tool T. A typical test
// stores values in the numbered items of R, creates a builder on it, then checks what the builder
// read, what it holds and what its commit writes back. Members are initialised in the order they
// are declared, so f must come first and g and tool must precede op, whose initialiser uses both.
// googletest constructs a new object for each test, so items set in one test are not carried over
// through these members.
struct TurnPlainItems : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    CUTTER* tool = f.tool("T");
    TROPR* op = f.make_operation<TROPR>("R", g, {.tool = tool});

    TurnPlainItems()
    {
        // The boundary rows in StopPositionChecks depend on these two values: a distance of
        // -0.0009 passes within 0.001 and -0.002 does not, while a percentage of 100 + 5e-7 passes
        // within 1e-6. Changing a tolerance here means reworking those rows.
        HOST_set_length_tolerance(0.001);
        HOST_set_number_tolerance(1e-6);
    }

    // The accessors called on R while the read trace is on, status queries left out.
    Lines Traced(const std::function<void()>& call)
    {
        // The read trace is on only while the call runs, so accessor calls that a test makes
        // directly on R are kept out of the result.
        HOST_read_trace_enable(true);
        Lines lines = Fixture::journal_of(call, Fixture::ShowAccessors{});
        HOST_read_trace_enable(false);
        Lines mine;
        // A line is kept when it contains "(R", meaning the call has R as its first argument, and
        // does not begin with ask_status; rfind with position 0 is a starts-with test. Calls on
        // other objects drop out, and the order of the remaining lines is preserved, which lets
        // tests compare whole sequences.
        for (const std::string& line : lines)
            if (line.find("(R") != std::string::npos && line.rfind("ask_status", 0) != 0)
                mine.push_back(line);
        return mine;
    }
};

// ---- the five items that the operation fills

struct PlainCase {
    const char* name;
    // Returns the new item as its base class, so one loop can create, commit and destroy items of
    // different classes.
    std::function<CB::CamCiBaseBuilder*(PARAM*)> create;
};

const PlainCase kPlain[] = {
    {"ReliefPlunge", [](PARAM* p) -> CB::CamCiBaseBuilder* { return CB::ReliefPlungeFactory::Create(p); }},
    {"CutDwell", [](PARAM* p) -> CB::CamCiBaseBuilder* { return CB::CutDwellFactory::Create(p); }},
    {"MinCutDepth", [](PARAM* p) -> CB::CamCiBaseBuilder* { return CB::MinCutDepthFactory::Create(p); }},
    {"MinCutLength", [](PARAM* p) -> CB::CamCiBaseBuilder* { return CB::MinCutLengthFactory::Create(p); }},
    {"TurnOverlap", [](PARAM* p) -> CB::CamCiBaseBuilder* { return CB::TurnOverlapFactory::Create(p); }},
};

// These items hold their values without touching the operation themselves: creating one reads
// nothing from R and committing one records nothing. The only visible effect of a commit is its
// validation, so the test provokes a failure to show that validation runs.
TEST_F(TurnPlainItems, PlainItemsReadNothingAndCommitOnlyValidates)
{
    for (const PlainCase& c : kPlain) {
        CB::CamCiBaseBuilder* item = nullptr;
        EXPECT_EQ(Traced([&] { item = c.create(op); }), Lines{}) << c.name;
        EXPECT_EQ(Fixture::journal_of([&] { item->CommitTo(); }), Lines{}) << c.name;
        // Makes the base class check fail with a number the test can recognise. The commit must
        // raise exactly that number, and the same commit must pass once validation is skipped,
        // which shows that the flag alone decides.
        HOST_set_base_validation(item, 3778000);
        EXPECT_EQ(mtest::ErrorNumber([&] { item->CommitTo(); }), 3778000) << c.name;
        item->SetSkipValidationOnCommit(true);
        EXPECT_EQ(mtest::ErrorNumber([&] { item->CommitTo(); }), 0) << c.name;
        item->destroy();
    }
}

// The dwell mode is not stored separately but derived from the flag and the unit, so both
// directions of the mapping are checked, including pairs that match no mode.
TEST_F(TurnPlainItems, DwellModesFollowFlagAndUnit)
{
    CB::CutDwell* dwell = CB::CutDwellFactory::Create(op);
    const struct {
        int flag, unit;
        // With flag 0 the mode is 0 whatever the unit. With flag 1, unit 0 gives mode 1 and unit 1
        // gives mode 2; a unit outside those two, such as 7 or -1, reads as mode 0 even though the
        // flag is on.
        int mode;
    } reads[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 1}, {1, 1, 2}, {1, 7, 0}, {1, -1, 0}};
    for (const auto& r : reads) {
        dwell->SetDwellFlag(r.flag), dwell->SetDwellUnit(r.unit);
        EXPECT_EQ(dwell->GetDwellModes(), r.mode) << r.flag << " " << r.unit;
    }

    // Unit 7 is a marker that no mode writes, so a field left alone can be told from one that was
    // set. Modes 3 and -1 change nothing, mode 0 clears the flag but keeps unit 7, and modes 1 and
    // 2 set the flag and store the mode less one as the unit.
    const struct {
        int mode;
        int flag, unit; // from flag 1, unit 7
    } writes[] = {{3, 1, 7}, {-1, 1, 7}, {0, 0, 7}, {1, 1, 0}, {2, 1, 1}};
    for (const auto& w : writes) {
        // Each row needs this reset, because the setter may leave either field as the previous row
        // left it.
        dwell->SetDwellFlag(1), dwell->SetDwellUnit(7);
        dwell->SetDwellModes(CB::JA_CUT_DWELL_types{w.mode});
        EXPECT_EQ(dwell->GetDwellFlag(), w.flag) << w.mode;
        EXPECT_EQ(dwell->GetDwellUnit(), w.unit) << w.mode;
    }
    dwell->destroy();
}

TEST_F(TurnPlainItems, MultiRampPatternTypes)
{
    // The value is stored before the ramp is created, so that its length sub-builder can be seen
    // to hold 4.5 from item 2867 straight after creation.
    op->set_real(2867, 4.5);
    CB::MultiRamp* ramp = CB::MultiRampFactory::Create(op);
    ASSERT_NE(ramp->GetMaxRampLengthBuilder(), nullptr);
    EXPECT_EQ(ramp->GetMaxRampLengthBuilder()->GetParamIndex(), 2867);
    EXPECT_DOUBLE_EQ(ramp->GetMaxRampLengthBuilder()->GetValue(), 4.5);

    // Type 1 stores ramp 1 with pattern 0, and type 2 stores ramp 1 with pattern 1. Other types,
    // here 3 and -1 as well as 0, switch the ramp off and store pattern -1, so they read back as
    // 0. ChipControl differs: it ignores a type it does not know.
    const struct {
        int type;
        int multiRamp, pattern, readBack;
    } cases[] = {{0, 0, -1, 0}, {1, 1, 0, 1}, {2, 1, 1, 2}, {3, 0, -1, 0}, {-1, 0, -1, 0}};
    for (const auto& c : cases) {
        ramp->SetMultiRampPatternType(CB::JA_MULTI_RAMP_types{c.type});
        EXPECT_EQ(ramp->GetMultiRamp(), c.multiRamp) << c.type;
        EXPECT_EQ(ramp->GetMultiRampPattern(), c.pattern) << c.type;
        EXPECT_EQ(ramp->GetMultiRampPatternType(), c.readBack) << c.type;
    }
    // Any pattern but 1 reads as the first kind.
    ramp->SetMultiRamp(1), ramp->SetMultiRampPattern(5);
    EXPECT_EQ(ramp->GetMultiRampPatternType(), 1);
    ramp->destroy();
}

TEST_F(TurnPlainItems, ChipControlTypes)
{
    CB::ChipControl* chip = CB::ChipControlFactory::Create(op);
    // With the toggle on, modes 0 to 3 read as types 1 to 4, one higher than the mode. Toggle 0
    // gives type 0 even with a valid mode of 2, and modes outside the range, such as 5 and -1,
    // give type 0 too.
    const struct {
        int toggle, mode;
        int type;
    } reads[] = {{0, 2, 0}, {1, 0, 1}, {1, 1, 2}, {1, 2, 3}, {1, 3, 4}, {1, 5, 0}, {1, -1, 0}};
    for (const auto& r : reads) {
        chip->SetChipcrtlTog(r.toggle), chip->SetChipctrlMode(r.mode);
        EXPECT_EQ(chip->GetChipControlType(), r.type) << r.toggle << " " << r.mode;
    }

    // Setting type 3 stores mode 2 and turns the toggle on. Setting type 0 afterwards clears only
    // the toggle and keeps mode 2, so turning the toggle on again brings type 3 back without
    // setting the mode.
    chip->SetChipControlType(CB::JA_CHIP_CONTROL_types{3});
    EXPECT_EQ(chip->GetChipctrlMode(), 2);
    EXPECT_EQ(chip->GetChipcrtlTog(), 1);
    chip->SetChipControlType(CB::JA_CHIP_CONTROL_types{0});
    EXPECT_EQ(chip->GetChipControlType(), 0);
    EXPECT_EQ(chip->GetChipctrlMode(), 2);
    chip->SetChipcrtlTog(1);
    EXPECT_EQ(chip->GetChipControlType(), 3);
    // Types outside 0 to 4 are ignored: the toggle stays 1 and the mode stays 2 from the steps
    // above. The loop relies on that starting state and does not restore it between values.
    for (int type : {7, 5, -1}) {
        chip->SetChipControlType(CB::JA_CHIP_CONTROL_types{type});
        EXPECT_EQ(chip->GetChipcrtlTog(), 1) << type;
        EXPECT_EQ(chip->GetChipctrlMode(), 2) << type;
    }
    chip->destroy();
}

// An item that does not apply still gets its sub-builder here, and the sub-builder still takes the
// stored value: 2632 is marked as not applicable yet reads 1.25. Callers can therefore count on
// non-null sub-builders after creation.
TEST_F(TurnPlainItems, ChipControlMakesItsSubBuildersWhateverTheirItemsStatus)
{
    f.not_applicable(op, {2855, 2632});
    op->set_real(2632, 1.25);
    CB::ChipControl* chip = CB::ChipControlFactory::Create(op);
    ASSERT_NE(chip->GetChipctrlConstIncrementBuilder(), nullptr);
    ASSERT_NE(chip->GetVariableIncrementBuilder(), nullptr);
    ASSERT_NE(chip->GetDistanceBuilder(), nullptr);
    EXPECT_EQ(chip->GetChipctrlConstIncrementBuilder()->GetParamIndex(), 2855);
    EXPECT_EQ(chip->GetDistanceBuilder()->GetParamIndex(), 2632);
    EXPECT_DOUBLE_EQ(chip->GetDistanceBuilder()->GetValue(), 1.25);
    // Destroying the item takes its sub-builders with it.
    const tag_t increment = chip->GetChipctrlConstIncrementBuilder()->ask_tag();
    // The tags have to be taken before the destroy, since the sub-builder pointers cannot be used
    // afterwards. A tag that then leads to no object shows that the sub-builder is gone.
    const tag_t list = chip->GetVariableIncrementBuilder()->ask_tag();
    chip->destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(increment), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(list), nullptr);
}

// ---- relief cut

TEST_F(TurnPlainItems, ReliefCutReadsAndWritesItsSixItemsInOrder)
{
    // The items are set in the order the builder is expected to read them, which is not numeric:
    // 2878, the number of cuts, comes after 2882. The integer items 2877, 2880, 2882 and 2878 get
    // the different values 2, 1, 0 and 3, so a getter tied to the wrong item would show.
    op->set_int(2877, 2);
    op->set_real(2879, 1.5);
    op->set_int(2880, 1);
    op->set_real(2881, 0.75);
    op->set_int(2882, 0);
    op->set_int(2878, 3);
    CB::ReliefCut* relief = nullptr;
    Lines reads = Traced([&] { relief = CB::ReliefCutFactory::Create(op); });
    EXPECT_EQ(reads, (Lines{"ask_int(R, 2877)", "ask_real_value(R, 2879)", "ask_int(R, 2880)",
                            "ask_real_value(R, 2881)", "ask_int(R, 2882)", "ask_int(R, 2878)"}));
    EXPECT_EQ(relief->GetReliefCutMode(), 2);
    EXPECT_DOUBLE_EQ(relief->GetReliefCutDistance(), 1.5);
    EXPECT_EQ(relief->GetReliefCutDistanceUnit(), 1);
    EXPECT_DOUBLE_EQ(relief->GetReliefCutDepth(), 0.75);
    EXPECT_EQ(relief->GetReliefCutDepthUnit(), 0);
    EXPECT_EQ(relief->GetReliefCutNumber(), 3);

    // Only the depth and the number are changed, yet the commit writes all six items. The four
    // untouched ones go back with the values read at creation, in the same order as the reads.
    relief->SetReliefCutDepth(0.5);
    relief->SetReliefCutNumber(4);
    Lines writes = Traced([&] { relief->CommitTo(); });
    EXPECT_EQ(writes, (Lines{"set_int(R, 2877, 2)", "set_real_value(R, 2879, 1.5)", "set_int(R, 2880, 1)",
                             "set_real_value(R, 2881, 0.5)", "set_int(R, 2882, 0)", "set_int(R, 2878, 4)"}));
    relief->destroy();
}

// An item that does not apply is skipped in both directions. The builder reports depth 0 although
// R holds 0.75, and a depth of 2.0 set by the caller is dropped at commit, leaving the 0.75 in
// place while the other five items are still written.
TEST_F(TurnPlainItems, ReliefCutDepthThatDoesNotApplyReadsZeroAndIsNeverWritten)
{
    op->set_real(2881, 0.75);
    f.not_applicable(op, {2881});
    CB::ReliefCut* relief = CB::ReliefCutFactory::Create(op);
    EXPECT_EQ(relief->GetReliefCutDepth(), 0.0);
    relief->SetReliefCutDepth(2.0);
    Lines writes = Traced([&] { relief->CommitTo(); });
    EXPECT_EQ(writes.size(), 5u);
    for (const std::string& line : writes)
        EXPECT_EQ(line.find("2881"), std::string::npos) << line;
    EXPECT_DOUBLE_EQ(op->ask_real(2881), 0.75);

    // Unlike the finish dwell and stop position builders, this one validates on commit, so a
    // failing base check reaches the caller.
    HOST_set_base_validation(relief, 3778000);
    EXPECT_EQ(mtest::ErrorNumber([&] { relief->CommitTo(); }), 3778000);
    relief->destroy();
}

// ---- finish passes

TEST_F(TurnPlainItems, SpringPasses)
{
    // Item 2912 stores the alternate passes one lower than the builder shows them. With 3 passes,
    // a stored 2 reads as 3 and is written as 2 again. With 0 passes the alternate count reads 0
    // whatever is stored, and 0 is written rather than -1, so a stored 2 is replaced by 0.
    const struct {
        int passes, stored;
        int alternate, written;
    } cases[] = {{3, 0, 1, 0}, {3, 2, 3, 2}, {0, 2, 0, 0}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        op->set_int(2911, c.passes);
        op->set_int(2912, c.stored);
        CB::TurnRoughFinishSpringPassesBuilder* spring = CB::TurnRoughFinishSpringPassesBuilderFactory::Create(op);
        EXPECT_EQ(spring->GetSpringPasses(), c.passes);
        EXPECT_EQ(spring->GetAlternateSpringPasses(), c.alternate) << c.passes << " " << c.stored;
        // Overwrites the stored value after the builder has read it. The commit must still write
        // the count it took at creation, so 99 must not show up in the trace.
        op->set_int(2912, 99);
        EXPECT_EQ(Traced([&] { spring->CommitTo(); }), (Lines{"set_int(R, 2911, " + std::to_string(c.passes) + ")",
                                                              "set_int(R, 2912, " + std::to_string(c.written) + ")"}));
        spring->destroy();
    }

    // The stored value one lower comes back whole, the extremes too.
    op->set_int(2911, 1);
    // The largest int has no successor, so the offset of one has to wrap around on the read and
    // wrap back on the write for the item to survive an unchanged commit.
    op->set_int(2912, 2147483647);
    CB::TurnRoughFinishSpringPassesBuilder* spring = CB::TurnRoughFinishSpringPassesBuilderFactory::Create(op);
    spring->CommitTo();
    EXPECT_EQ(op->ask_int(2912), 2147483647);
    // This is the smallest int, written as a subtraction because 2147483648 does not fit in an int
    // literal. One less than it wraps to the largest int, which is what the item must hold after
    // the commit.
    spring->SetAlternateSpringPasses(-2147483647 - 1);
    spring->CommitTo();
    EXPECT_EQ(op->ask_int(2912), 2147483647);

    EXPECT_EQ(spring->validate_nothrow(), 0);
    // A negative pass count fails the builder's own check. The commit raises the same number
    // before writing item 2911, which keeps its 1; with validation skipped, the same commit stores
    // -1.
    spring->SetSpringPasses(-1);
    EXPECT_EQ(spring->validate_nothrow(), 3778410);
    EXPECT_EQ(mtest::ErrorNumber([&] { spring->CommitTo(); }), 3778410);
    EXPECT_EQ(op->ask_int(2911), 1);
    spring->SetSkipValidationOnCommit(true);
    spring->CommitTo();
    EXPECT_EQ(op->ask_int(2911), -1);
    spring->destroy();

    // When the pass count does not apply, it is neither read nor written, and the alternate count
    // is treated as if there were no passes. Item 2912 still applies, so a commit replaces the
    // stored 4 with 0.
    f.not_applicable(op, {2911});
    op->set_int(2912, 4);
    spring = CB::TurnRoughFinishSpringPassesBuilderFactory::Create(op);
    EXPECT_EQ(spring->GetAlternateSpringPasses(), 0);
    EXPECT_EQ(Traced([&] { spring->CommitTo(); }), Lines{"set_int(R, 2912, 0)"});
    spring->destroy();
}

// The stop mode is not an item of its own. It comes from 2914, which says whether a stop is on,
// and 2918, which says which kind. Only the value belonging to that mode is read, while the point
// in 2917 is read in every mode.
TEST_F(TurnPlainItems, StopPositionReadsItsModeFromThePair)
{
    op->set_real(2915, 2.5);
    op->set_real(2916, 40.0);
    op->set_tag(2917, tool->ask_tag());
    // With 2914 on, kind 1 gives mode 2 and kind 2 gives mode 3, while kind 0 and the unknown kind
    // 7 both give mode 1. With 2914 off the mode is 0 whatever the kind. The distance goes through
    // ask_real_value and the percentage through ask_double, and the trace tells them apart.
    const struct {
        int on, kind;
        int mode;
        Lines reads;
    } cases[] = {
        {1, 7, 1, {"ask_int(R, 2914)", "ask_int(R, 2918)", "ask_real_value(R, 2915)", "ask_tag(R, 2917)"}},
        {1, 0, 1, {"ask_int(R, 2914)", "ask_int(R, 2918)", "ask_real_value(R, 2915)", "ask_tag(R, 2917)"}},
        {1, 1, 2, {"ask_int(R, 2914)", "ask_int(R, 2918)", "ask_double(R, 2916)", "ask_tag(R, 2917)"}},
        {1, 2, 3, {"ask_int(R, 2914)", "ask_int(R, 2918)", "ask_tag(R, 2917)"}},
        {0, 1, 0, {"ask_int(R, 2914)", "ask_int(R, 2918)", "ask_tag(R, 2917)"}},
    };
    for (const auto& c : cases) {
        op->set_int(2914, c.on);
        op->set_int(2918, c.kind);
        CB::TurnRoughFinishStopAtBuilder* stop = nullptr;
        EXPECT_EQ(Traced([&] { stop = CB::TurnRoughFinishStopAtBuilderFactory::Create(op); }), c.reads)
            << c.on << " " << c.kind;
        EXPECT_EQ(stop->GetStopAtMode(), c.mode) << c.on << " " << c.kind;
        // R holds 2.5 and 40.0 throughout, so a 0.0 here means that the value was left unread
        // because it belongs to another mode.
        EXPECT_EQ(stop->GetStopAtDistance(), c.mode == 1 ? 2.5 : 0.0);
        EXPECT_EQ(stop->GetStopAtPercentage(), c.mode == 2 ? 40.0 : 0.0);
        EXPECT_EQ(stop->GetStopAtPoint(), tool->ask_tag());
        stop->destroy();
    }

    // The pair does not apply: mode 0, and the pair is neither read nor written.
    op->set_int(2914, 1);
    op->set_int(2918, 0);
    // Marking only 2918 is enough to disable the whole pair: 2914 is skipped as well, although it
    // applies and holds 1.
    f.not_applicable(op, {2918});
    CB::TurnRoughFinishStopAtBuilder* stop = nullptr;
    EXPECT_EQ(Traced([&] { stop = CB::TurnRoughFinishStopAtBuilderFactory::Create(op); }),
              Lines{"ask_tag(R, 2917)"});
    EXPECT_EQ(stop->GetStopAtMode(), 0);
    // Choosing a mode now does not bring the pair back. The commit writes only the point, and the
    // distance that mode 1 would normally write is left out too.
    stop->SetStopAtMode(1);
    EXPECT_EQ(Traced([&] { stop->CommitTo(); }), Lines{"set_tag(R, 2917, " + std::to_string(tool->ask_tag()) + ")"});
    stop->destroy();
}

TEST_F(TurnPlainItems, StopPositionWritesThePairThenItsValueWithoutValidating)
{
    op->set_int(2914, 0);
    op->set_int(2918, 0);
    CB::TurnRoughFinishStopAtBuilder* stop = CB::TurnRoughFinishStopAtBuilderFactory::Create(op);
    // Both values are out of range and the base check is made to fail as well, so any validation
    // during the commits below would raise instead of writing.
    stop->SetStopAtDistance(-1.0);
    stop->SetStopAtPercentage(150.0);
    HOST_set_base_validation(stop, 3778000);
    // Modes 1 to 3 write 1 to 2914 and the mode less one to 2918, then the value of that mode,
    // then the point. Mode 0 and the unknown mode 9 write 0 to both and no value. The tag is 0
    // because no point was set. One builder runs through the rows, so a row also shows that
    // nothing remains from the one before.
    const struct {
        int mode;
        Lines writes;
    } cases[] = {
        {1, {"set_int(R, 2914, 1)", "set_int(R, 2918, 0)", "set_real_value(R, 2915, -1)", "set_tag(R, 2917, 0)"}},
        {2, {"set_int(R, 2914, 1)", "set_int(R, 2918, 1)", "set_double(R, 2916, 150)", "set_tag(R, 2917, 0)"}},
        {3, {"set_int(R, 2914, 1)", "set_int(R, 2918, 2)", "set_tag(R, 2917, 0)"}},
        {0, {"set_int(R, 2914, 0)", "set_int(R, 2918, 0)", "set_tag(R, 2917, 0)"}},
        {9, {"set_int(R, 2914, 0)", "set_int(R, 2918, 0)", "set_tag(R, 2917, 0)"}},
    };
    for (const auto& c : cases) {
        stop->SetStopAtMode(c.mode);
        EXPECT_EQ(Traced([&] { stop->CommitTo(); }), c.writes) << c.mode;
    }
    stop->destroy();
}

TEST_F(TurnPlainItems, StopPositionChecks)
{
    CB::TurnRoughFinishStopAtBuilder* stop = CB::TurnRoughFinishStopAtBuilderFactory::Create(op);
    const tag_t point = HOST_create_point(1, 2, 0);
    // A tag naming no object is refused in every mode: the commit writes the point item whatever the mode.
    const tag_t none = 99999;
    // Each mode checks only its own value. Mode 1 accepts a distance down to zero less the length
    // tolerance, mode 2 a percentage from 0 to 100 widened by the number tolerance, and mode 3
    // needs a point. A bad value of another mode is ignored, as in the row with mode 1 and
    // percentage -5.
    const struct {
        int mode;
        double distance, percentage;
        tag_t point;
        int expected;
    } cases[] = {
        {1, -0.002, 0, 0, 3778420},  {1, -0.0009, 0, 0, 0},       {1, 0, -5, 0, 0},
        {2, 0, 100.0, 0, 0},         {2, 0, 100 + 5e-7, 0, 0},    {2, 0, 100.5, 0, 3778421},
        {2, 0, -0.5, 0, 3778421},    {2, 0, -5e-7, 0, 0},         {2, -1, 0, 0, 0},
        {3, 0, 0, 0, 3778422},       {3, 0, 0, point, 0},         {0, -1, -1, 0, 0},
        {3, 0, 0, none, 580105},     {1, 0, 0, none, 580105},     {0, 0, 0, none, 580105},
    };
    for (const auto& c : cases) {
        stop->SetStopAtMode(c.mode);
        stop->SetStopAtDistance(c.distance);
        stop->SetStopAtPercentage(c.percentage);
        stop->SetStopAtPoint(c.point);
        EXPECT_EQ(stop->validate_nothrow(), c.expected)
            << c.mode << " " << c.distance << " " << c.percentage << " " << c.point;
    }

    // A point mode without a point fails its check and is still written.
    stop->SetStopAtMode(3), stop->SetStopAtPoint(0);
    EXPECT_EQ(stop->validate_nothrow(), 3778422);
    // Passes although the check has just failed, because this commit does not run the checks. It
    // also leaves kind 2 in item 2918, which the next step uses.
    stop->CommitTo();
    EXPECT_EQ(op->ask_int(2914), 1);
    EXPECT_EQ(op->ask_int(2918), 2);
    // Its commit, which validates nothing, still refuses a point naming no object before its first write.
    stop->SetStopAtMode(1), stop->SetStopAtPoint(none);
    EXPECT_EQ(mtest::ErrorNumber([&] { stop->CommitTo(); }), 580105);
    // Mode 1 would have written kind 0, so the 2 left by the previous commit shows that the
    // refusal came before the pair was touched.
    EXPECT_EQ(op->ask_int(2918), 2);
    // The builder still holds the tag that names no object, which alone gives 580105. Getting
    // 3778000 instead shows that the base check runs first and its result is the one reported.
    HOST_set_base_validation(stop, 3778000);
    EXPECT_EQ(stop->validate_nothrow(), 3778000);
    stop->destroy();
}

// Two small builders that differ at commit: the dwell writes its items even when the base check
// would fail, while the sequence validates first and raises.
TEST_F(TurnPlainItems, FinishDwellAndFacesSequence)
{
    op->set_int(2845, 1);
    op->set_real(2846, 0.5);
    CB::TurnRoughFinishDwellBuilder* dwell = nullptr;
    EXPECT_EQ(Traced([&] { dwell = CB::TurnRoughFinishDwellBuilderFactory::Create(op); }),
              (Lines{"ask_int(R, 2845)", "ask_double(R, 2846)"}));
    EXPECT_EQ(dwell->GetFinishDwellMode(), 1);
    EXPECT_DOUBLE_EQ(dwell->GetFinishDwellValue(), 0.5);
    dwell->SetFinishDwellMode(2), dwell->SetFinishDwellValue(1.5);
    // Set before the dwell commit on purpose: the writes expected next can appear only if that
    // commit does not validate.
    HOST_set_base_validation(dwell, 3778000);
    EXPECT_EQ(Traced([&] { dwell->CommitTo(); }), (Lines{"set_int(R, 2845, 2)", "set_double(R, 2846, 1.5)"}));
    dwell->destroy();

    op->set_int(2923, 2);
    CB::TurnRoughFinishMachiningSequenceBuilder* sequence = nullptr;
    EXPECT_EQ(Traced([&] { sequence = CB::TurnRoughFinishMachiningSequenceBuilderFactory::Create(op); }),
              Lines{"ask_int(R, 2923)"});
    EXPECT_EQ(sequence->GetMachiningSequence(), 2);
    sequence->SetMachiningSequence(1);
    EXPECT_EQ(Traced([&] { sequence->CommitTo(); }), Lines{"set_int(R, 2923, 1)"});
    HOST_set_base_validation(sequence, 3778000);
    EXPECT_EQ(mtest::ErrorNumber([&] { sequence->CommitTo(); }), 3778000);
    sequence->destroy();

    // The dwell loses only its value item, so its mode item 2845 is still handled. In the joint
    // commit below the sequence writes nothing and the dwell writes just the mode, 2, which the
    // earlier commit had stored in R.
    f.not_applicable(op, {2923, 2846});
    sequence = CB::TurnRoughFinishMachiningSequenceBuilderFactory::Create(op);
    dwell = CB::TurnRoughFinishDwellBuilderFactory::Create(op);
    EXPECT_EQ(sequence->GetMachiningSequence(), 0);
    EXPECT_EQ(dwell->GetFinishDwellValue(), 0.0);
    sequence->SetMachiningSequence(3), dwell->SetFinishDwellValue(9.0);
    EXPECT_EQ(Traced([&] { sequence->CommitTo(), dwell->CommitTo(); }), Lines{"set_int(R, 2845, 2)"});
    sequence->destroy();
    dwell->destroy();
}

// ---- every class

TEST_F(TurnPlainItems, NullParamRaises)
{
    // Two conventions are pinned here. The seven plain items raise -1 with a "requires" text,
    // while the relief cut and the finish builders raise 3775002 with a "received no" text. The
    // wording is compared exactly, and it does not always match the class name, as with "Overlap"
    // for TurnOverlap.
    const struct {
        int number;
        const char* message;
        std::function<void()> create;
    } cases[] = {
        {-1, "Relief Plunge class requires PARAM object.", [] { CB::ReliefPlungeFactory::Create(nullptr); }},
        {-1, "Cut Dwell class requires PARAM object.", [] { CB::CutDwellFactory::Create(nullptr); }},
        {-1, "Min Cut Depth class requires PARAM object.", [] { CB::MinCutDepthFactory::Create(nullptr); }},
        {-1, "Min Cut Length class requires PARAM object.", [] { CB::MinCutLengthFactory::Create(nullptr); }},
        {-1, "Overlap class requires PARAM object.", [] { CB::TurnOverlapFactory::Create(nullptr); }},
        {-1, "Multi ramp class requires PARAM object.", [] { CB::MultiRampFactory::Create(nullptr); }},
        {-1, "Chip Control class requires PARAM object.", [] { CB::ChipControlFactory::Create(nullptr); }},
        {3775002, "ReliefCut class received no PARAM object.", [] { CB::ReliefCutFactory::Create(nullptr); }},
        {3775002, "TurnRoughFinishDwellBuilder class received no PARAM object.",
         [] { CB::TurnRoughFinishDwellBuilderFactory::Create(nullptr); }},
        {3775002, "TurnRoughFinishMachiningSequenceBuilder class received no PARAM object.",
         [] { CB::TurnRoughFinishMachiningSequenceBuilderFactory::Create(nullptr); }},
        {3775002, "TurnRoughFinishSpringPassesBuilder class received no PARAM object.",
         [] { CB::TurnRoughFinishSpringPassesBuilderFactory::Create(nullptr); }},
        {3775002, "TurnRoughFinishStopAtBuilder class received no PARAM object.",
         [] { CB::TurnRoughFinishStopAtBuilderFactory::Create(nullptr); }},
    };
    for (const auto& c : cases) {
        auto raised = mtest::Raised(c.create);
        EXPECT_EQ(raised.Number(), c.number) << c.message;
        EXPECT_EQ(raised.Message(), c.message);
    }
}

TEST_F(TurnPlainItems, RegistrationsAndJournalNames)
{
    // One row per class, tying its class id to the registered name, schema, attribute count and
    // journal name. The finish builders have journal names that differ from their class names,
    // such as CAM.StopPosition. A class that gains or loses a registered attribute needs its count
    // changed here.
    const struct {
        int* id;
        const char* name;
        const char* schema;
        int attributes;
        std::function<CB::CamCiBaseBuilder*(PARAM*)> create;
        const char* journal;
    } cases[] = {
        {&CB::ReliefPlungeClassId, "ReliefPlunge", "ParamItemsBuilder", 3,
         [](PARAM* p) -> CB::CamCiBaseBuilder* { return CB::ReliefPlungeFactory::Create(p); }, "CAM.ReliefPlunge"},
        {&CB::CutDwellClassId, "CutDwell", "ParamItemsBuilder", 4,
         [](PARAM* p) -> CB::CamCiBaseBuilder* { return CB::CutDwellFactory::Create(p); }, "CAM.CutDwell"},
        {&CB::MinCutDepthClassId, "MinCutDepth", "ParamItemsBuilder", 2,
         [](PARAM* p) -> CB::CamCiBaseBuilder* { return CB::MinCutDepthFactory::Create(p); }, "CAM.MinCutDepth"},
        {&CB::MinCutLengthClassId, "MinCutLength", "ParamItemsBuilder", 2,
         [](PARAM* p) -> CB::CamCiBaseBuilder* { return CB::MinCutLengthFactory::Create(p); }, "CAM.MinCutLength"},
        {&CB::TurnOverlapClassId, "TurnOverlap", "ParamItemsBuilder", 3,
         [](PARAM* p) -> CB::CamCiBaseBuilder* { return CB::TurnOverlapFactory::Create(p); }, "CAM.TurnOverlap"},
        {&CB::MultiRampClassId, "MultiRamp", "ParamItemsBuilder", 3,
         [](PARAM* p) -> CB::CamCiBaseBuilder* { return CB::MultiRampFactory::Create(p); }, "CAM.MultiRamp"},
        {&CB::ChipControlClassId, "ChipControl", "ParamItemsBuilder", 6,
         [](PARAM* p) -> CB::CamCiBaseBuilder* { return CB::ChipControlFactory::Create(p); }, "CAM.ChipControl"},
        {&CB::ReliefCutClassId, "ReliefCut", "ReliefCut", 6,
         [](PARAM* p) -> CB::CamCiBaseBuilder* { return CB::ReliefCutFactory::Create(p); }, "CAM.ReliefCut"},
        {&CB::TurnRoughFinishDwellBuilderClassId, "TurnRoughFinishDwellBuilder", "TurnRoughFinishDwellBuilder", 2,
         [](PARAM* p) -> CB::CamCiBaseBuilder* { return CB::TurnRoughFinishDwellBuilderFactory::Create(p); },
         "CAM.FinishDwell"},
        {&CB::TurnRoughFinishMachiningSequenceBuilderClassId, "TurnRoughFinishMachiningSequenceBuilder",
         "TurnRoughFinishMachiningSequenceBuilder", 1,
         [](PARAM* p) -> CB::CamCiBaseBuilder* {
             return CB::TurnRoughFinishMachiningSequenceBuilderFactory::Create(p);
         },
         "CAM.FacesSequence"},
        {&CB::TurnRoughFinishSpringPassesBuilderClassId, "TurnRoughFinishSpringPassesBuilder",
         "TurnRoughFinishSpringPassesBuilder", 2,
         [](PARAM* p) -> CB::CamCiBaseBuilder* { return CB::TurnRoughFinishSpringPassesBuilderFactory::Create(p); },
         "CAM.SpringPasses"},
        {&CB::TurnRoughFinishStopAtBuilderClassId, "TurnRoughFinishStopAtBuilder", "TurnRoughFinishStopAtBuilder", 4,
         [](PARAM* p) -> CB::CamCiBaseBuilder* { return CB::TurnRoughFinishStopAtBuilderFactory::Create(p); },
         "CAM.StopPosition"},
    };
    for (const auto& c : cases) {
        HOST_ClassInfo info{};
        // An assertion rather than an expectation, because the checks that follow read fields
        // which only a successful lookup fills.
        ASSERT_TRUE(HOST_class_info(*c.id, &info)) << c.name;
        EXPECT_EQ(info.name, std::string("VORN::CamBuilder::") + c.name);
        EXPECT_EQ(info.parent, "VORN::CamBuilder::CamCiBaseBuilder") << c.name;
        // The older library registers its parameter items in its parameter-item group.
        EXPECT_EQ(info.schema, MERROW_OLDER_BUILD ? std::string("VORN::CamBuilder::ParamItemsBuilder")
                                                  : std::string("VORN::CamBuilder::") + c.schema) << c.name;
        EXPECT_EQ(info.attributeCount, c.attributes) << c.name;
        CB::CamCiBaseBuilder* builder = c.create(op);
        EXPECT_EQ(mtest::JournalName(builder), c.journal);
        builder->destroy();
    }
}

// Every builder is changed through its setters after a mark and must be back in its earlier state
// once the undo has run. That covers plain values, values derived from several fields, and the
// pointers to sub-builders.
TEST_F(TurnPlainItems, SettersAreUndoneToAMark)
{
    // Some items get nonzero values so that the undo has to restore what each builder read, not
    // merely reset fields to zero. The pair 1 and 1 gives stop mode 2, which makes the builder
    // read the 40 percent.
    op->set_int(2914, 1);
    op->set_int(2918, 1);
    op->set_real(2916, 40.0);
    op->set_int(2911, 2);
    op->set_int(2912, 1);
    op->set_int(2877, 1);
    op->set_int(2845, 1);
    op->set_int(2923, 2);
    CB::ReliefPlunge* plunge = CB::ReliefPlungeFactory::Create(op);
    CB::CutDwell* dwell = CB::CutDwellFactory::Create(op);
    CB::MinCutDepth* depth = CB::MinCutDepthFactory::Create(op);
    CB::MinCutLength* length = CB::MinCutLengthFactory::Create(op);
    CB::TurnOverlap* overlap = CB::TurnOverlapFactory::Create(op);
    CB::MultiRamp* ramp = CB::MultiRampFactory::Create(op);
    CB::ChipControl* chip = CB::ChipControlFactory::Create(op);
    CB::ReliefCut* relief = CB::ReliefCutFactory::Create(op);
    CB::TurnRoughFinishDwellBuilder* finishDwell = CB::TurnRoughFinishDwellBuilderFactory::Create(op);
    CB::TurnRoughFinishMachiningSequenceBuilder* sequence =
        CB::TurnRoughFinishMachiningSequenceBuilderFactory::Create(op);
    CB::TurnRoughFinishSpringPassesBuilder* spring = CB::TurnRoughFinishSpringPassesBuilderFactory::Create(op);
    CB::TurnRoughFinishStopAtBuilder* stop = CB::TurnRoughFinishStopAtBuilderFactory::Create(op);
    // The sub-builder pointers are kept so that the same objects can be looked for after the undo,
    // since the setters below replace them.
    CB::InheritableDoubleBuilder* rampLength = ramp->GetMaxRampLengthBuilder();
    CB::InheritableDoubleBuilder* increment = chip->GetChipctrlConstIncrementBuilder();
    CB::TurnRoughVariableIncrementBuilder* list = chip->GetVariableIncrementBuilder();
    CB::InheritableDoubleBuilder* distance = chip->GetDistanceBuilder();

    // The mark comes after the builders are created. An earlier mark would put their creation
    // inside the range that is undone, and the checks below need the builders to exist.
    const UNDO_PYX_mark_t mark = f.mark();
    plunge->SetReliefPlungeTog(1), plunge->SetReliefPlungeUnit(1), plunge->SetWallDistance(2.0);
    dwell->SetDwellFlag(1), dwell->SetDwellUnit(1), dwell->SetDwell(3.0);
    dwell->SetDwellModes(CB::JA_CUT_DWELL_types{0});
    depth->SetMinDepthTog(1), depth->SetMinDepth(0.5);
    length->SetMinLengthTog(1), length->SetMinLength(0.6);
    overlap->SetOverlapMode(2), overlap->SetOverlapDistance(0.1), overlap->SetOverlapPercentage(10.0);
    ramp->SetMultiRampPatternType(CB::JA_MULTI_RAMP_types{2});
    // Sub-builder setters are covered with null and, for the chip control, by exchanging the
    // increment and the distance. A setter whose pointer change was not recorded would leave the
    // wrong object in place after the undo.
    ramp->SetMaxRampLengthBuilder(nullptr);
    chip->SetChipControlType(CB::JA_CHIP_CONTROL_types{4}), chip->SetChipctrlFpoTog(true);
    chip->SetChipctrlConstIncrementBuilder(distance), chip->SetVariableIncrementBuilder(nullptr);
    chip->SetDistanceBuilder(increment);
    relief->SetReliefCutMode(3), relief->SetReliefCutNumber(5), relief->SetReliefCutDepth(1.0);
    relief->SetReliefCutDepthUnit(1), relief->SetReliefCutDistance(2.0), relief->SetReliefCutDistanceUnit(1);
    finishDwell->SetFinishDwellMode(2), finishDwell->SetFinishDwellValue(4.0);
    sequence->SetMachiningSequence(5);
    spring->SetSpringPasses(7), spring->SetAlternateSpringPasses(3);
    stop->SetStopAtMode(3), stop->SetStopAtDistance(1.0), stop->SetStopAtPercentage(50.0), stop->SetStopAtPoint(9);
    f.undo_to(mark);

    // The plain items return to zero because they read nothing from R when they were created, so
    // zero was their state at the mark.
    EXPECT_EQ(plunge->GetReliefPlungeTog(), 0);
    EXPECT_EQ(plunge->GetReliefPlungeUnit(), 0);
    EXPECT_EQ(plunge->GetWallDistance(), 0.0);
    EXPECT_EQ(dwell->GetDwellFlag(), 0);
    EXPECT_EQ(dwell->GetDwellUnit(), 0);
    EXPECT_EQ(dwell->GetDwell(), 0.0);
    EXPECT_EQ(depth->GetMinDepthTog(), 0);
    EXPECT_EQ(depth->GetMinDepth(), 0.0);
    EXPECT_EQ(length->GetMinLengthTog(), 0);
    EXPECT_EQ(length->GetMinLength(), 0.0);
    EXPECT_EQ(overlap->GetOverlapMode(), 0);
    EXPECT_EQ(overlap->GetOverlapDistance(), 0.0);
    EXPECT_EQ(overlap->GetOverlapPercentage(), 0.0);
    EXPECT_EQ(ramp->GetMultiRamp(), 0);
    // The pattern goes back to 0, its value at creation, and not to the -1 that
    // SetMultiRampPatternType stores when it switches the ramp off.
    EXPECT_EQ(ramp->GetMultiRampPattern(), 0);
    EXPECT_EQ(ramp->GetMaxRampLengthBuilder(), rampLength);
    EXPECT_EQ(chip->GetChipcrtlTog(), 0);
    EXPECT_EQ(chip->GetChipctrlMode(), 0);
    EXPECT_FALSE(chip->GetChipctrlFpoTog());
    EXPECT_EQ(chip->GetChipctrlConstIncrementBuilder(), increment);
    EXPECT_EQ(chip->GetVariableIncrementBuilder(), list);
    EXPECT_EQ(chip->GetDistanceBuilder(), distance);
    EXPECT_EQ(relief->GetReliefCutMode(), 1);
    EXPECT_EQ(relief->GetReliefCutNumber(), 0);
    EXPECT_EQ(relief->GetReliefCutDepth(), 0.0);
    EXPECT_EQ(relief->GetReliefCutDepthUnit(), 0);
    EXPECT_EQ(relief->GetReliefCutDistance(), 0.0);
    EXPECT_EQ(relief->GetReliefCutDistanceUnit(), 0);
    EXPECT_EQ(finishDwell->GetFinishDwellMode(), 1);
    EXPECT_EQ(finishDwell->GetFinishDwellValue(), 0.0);
    EXPECT_EQ(sequence->GetMachiningSequence(), 2);
    EXPECT_EQ(spring->GetSpringPasses(), 2);
    // Item 2912 held 1, which reads as 2 alternate passes because of the offset of one. The undo
    // restores this converted count.
    EXPECT_EQ(spring->GetAlternateSpringPasses(), 2);
    EXPECT_EQ(stop->GetStopAtMode(), 2);
    EXPECT_EQ(stop->GetStopAtDistance(), 0.0);
    EXPECT_EQ(stop->GetStopAtPercentage(), 40.0);
    EXPECT_EQ(stop->GetStopAtPoint(), 0u);
    // The list type is spelled out because the pointers have different classes, and a bare braced
    // list in the loop could not deduce one element type. Sub-builders are left out, since they go
    // with the items that own them.
    for (CB::CamCiBaseBuilder* b : std::initializer_list<CB::CamCiBaseBuilder*>{
             plunge, dwell, depth, length, overlap, ramp, chip, relief, finishDwell, sequence, spring, stop})
        b->destroy();
}

} // namespace
