// Feed-rate optimisation: settings read from an operation or defaulted by units, their checks, the
// write order, and the optimisation command.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "milling/CamBuilder_FeedsOptimizationData.hpp"
#include "milling/CamBuilder_FeedsOptimizeBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/fro.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::ErrorNumber;
using mtest::Fixture;
using Lines = std::vector<std::string>;

// The journal text a commit is expected to produce after the on/off line, in call order. The
// arguments mirror the values in ValidSettings, so the two must change together. Tests compare
// whole lists, so a reordered, missing or extra write fails them.
const Lines kWrites = {"FRO_setNominalStepover(O, 1)",    "FRO_setNominalDepthPerCut(O, 2)",
                       "FRO_setRangeType(O, 0)",          "FRO_setLowerLimitPercent(O, 50)",
                       "FRO_setUpperLimitPercent(O, 150)", "FRO_setLowerLimitConstant(O, 10)",
                       "FRO_setUpperLimitConstant(O, 900)", "FRO_setIntervalLength(O, 5)"};

// An operation whose settings pass every check.
void ValidSettings(OPR* o, int optimize)
{
    // Percent range 50 to 150 passes because it encloses 100, and both nominal values and the
    // interval are positive. Tests for the switched-off or constant-range cases start from here
    // and change one setting.
    FRO_setOptimizeOnGenerate(o, optimize);
    FRO_setNominalStepover(o, 1);
    FRO_setNominalDepthPerCut(o, 2);
    FRO_setRangeType(o, 0);
    FRO_setLowerLimitPercent(o, 50);
    FRO_setUpperLimitPercent(o, 150);
    FRO_setLowerLimitConstant(o, 10);
    FRO_setUpperLimitConstant(o, 900);
    FRO_setIntervalLength(o, 5);
}

// Puts the on/off line ahead of kWrites, giving nine lines in all. The argument is the text of the
// written value: "1" for on and "2" for off. Off is written as 2, although a stored 0 also reads
// as off.
Lines Writes(const char* optimize)
{
    Lines lines{std::string("FRO_setOptimizeOnGenerate(O, ") + optimize + ")"};
    lines.insert(lines.end(), kWrites.begin(), kWrites.end());
    return lines;
}

TEST(FeedsOptimizationData, DefaultsWithoutAnOperationFollowTheWorkPartsUnits)
{
    struct Case {
        Fixture::Units units;
        double lower, upper, interval;
    };
    // The inch defaults are rounded rather than exact conversions: 1 mm is about 0.039 in and
    // becomes 0.04, 1000 mm is about 39.4 in and becomes 40, and 10 mm becomes 0.4.
    for (const Case& c : {Case{Fixture::Millimetre, 1, 1000, 10}, Case{Fixture::Inch, 0.04, 40, 0.4}}) {
        Fixture f(c.units);
        // No PARAM, and a group, which keeps no settings.
        for (PARAM* p : {static_cast<PARAM*>(nullptr), static_cast<PARAM*>(f.group("G"))}) {
            CB::FeedsOptimizationData* d = CB::FeedsOptimizationDataFactory::Create(p);
            EXPECT_EQ(d->GetOprObject(), nullptr);
            EXPECT_FALSE(d->GetOptimizeFeedRateWhenGenerating());
            EXPECT_EQ(d->GetNominalStepover(), 0);
            EXPECT_EQ(d->GetNominalDepthPerCut(), 0);
            EXPECT_EQ(d->GetFeedRateRange(), CB::JA_FEEDS_OPTIMIZATION_DATA_feed_rate_range_type_percent);
            EXPECT_EQ(d->GetPercentLowerLimit(), 50);
            EXPECT_EQ(d->GetPercentUpperLimit(), 200);
            EXPECT_EQ(d->GetConstantLowerLimit(), c.lower);
            EXPECT_EQ(d->GetConstantUpperLimit(), c.upper);
            EXPECT_EQ(d->GetLengthInterval(), c.interval);
            EXPECT_TRUE(d->GetCheckValidate());
            // The default stepover of 0 fails the first check, so default settings can't be
            // committed until the nominal values are filled in. That is also why validation is
            // switched off before the commit below, which would otherwise raise instead of
            // reaching the write step.
            EXPECT_EQ(d->Validate(), 3777601);
            // Nothing to write to: a commit without validation writes nothing.
            d->SetCheckValidate(false);
            EXPECT_TRUE(Fixture::journal_of([&] { d->CommitTo(); }).empty());
        }
    }
}

TEST(FeedsOptimizationData, ReadsTheOperationsSettings)
{
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    ValidSettings(o, 1);
    // The constant range differs from the percent default, so the getter below can only match if
    // the value came from the operation.
    FRO_setRangeType(o, 1);
    CB::FeedsOptimizationData* d = CB::FeedsOptimizationDataFactory::Create(o);
    EXPECT_EQ(d->GetOprObject(), o);
    EXPECT_TRUE(d->GetOptimizeFeedRateWhenGenerating());
    EXPECT_EQ(d->GetNominalStepover(), 1);
    EXPECT_EQ(d->GetNominalDepthPerCut(), 2);
    EXPECT_EQ(d->GetFeedRateRange(), CB::JA_FEEDS_OPTIMIZATION_DATA_feed_rate_range_type_constant);
    EXPECT_EQ(d->GetPercentLowerLimit(), 50);
    EXPECT_EQ(d->GetPercentUpperLimit(), 150);
    EXPECT_EQ(d->GetConstantLowerLimit(), 10);
    EXPECT_EQ(d->GetConstantUpperLimit(), 900);
    EXPECT_EQ(d->GetLengthInterval(), 5);
    EXPECT_TRUE(d->GetCheckValidate());
    EXPECT_EQ(d->GetAssignedPart(), f.part());

    // Only 1 means on.
    FRO_setOptimizeOnGenerate(o, 0);
    EXPECT_FALSE(CB::FeedsOptimizationDataFactory::Create(o)->GetOptimizeFeedRateWhenGenerating());
}

// One data object is reused for all the rows, so each row must set every value its checks depend
// on. A row that breaks several rules pins down which check runs first.
TEST(FeedsOptimizationData, ValidateChecksInOrder)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    CB::FeedsOptimizationData* d = CB::FeedsOptimizationDataFactory::Create(o);
    struct Case {
        double stepover, depth, interval;
        int range;
        double lower, upper, cutFeed;
        int code;
    };
    // A nominal value of 1e-11 is rejected like zero, so the comparison uses a tolerance. In the
    // percent rows, -5 to 0 breaks both sign rules and reports the upper limit (3777606) before
    // the lower (3777607). The range 0 to 50 also misses 100, yet the sign error wins. A limit
    // equal to 100 is accepted, as 50 to 100 shows, but 100 to 100 fails because the lower limit
    // must be below the upper. In the constant rows, a cut feed equal to either limit fails. Range
    // type 2 is checked like the constant type.
    const Case cases[] = {
        // Nominal values and the interval.
        {0, 1, 1, 0, 50, 100, 0, 3777601},
        {1, 1e-11, 1, 0, 50, 100, 0, 3777602},
        {1, 1, -1e-11, 0, 50, 100, 0, 3777603},
        // Percentages of the cut feed.
        {1, 1, 1, 0, 50, 100, 0, 0},
        {1, 1, 1, 0, 50, 99.9, 0, 3777612},
        {1, 1, 1, 0, 101, 200, 0, 3777613},
        {1, 1, 1, 0, 100, 100, 0, 3777609},
        {1, 1, 1, 0, -5, 0, 0, 3777606},
        {1, 1, 1, 0, 0, 50, 0, 3777607},
        // Feed rates, against the operation's cut feed.
        {1, 1, 1, 1, 10, 1000, 10, 3777611},
        {1, 1, 1, 1, 10, 1000, 500, 0},
        {1, 1, 1, 1, 10, 1000, 1000, 3777610},
        {1, 1, 1, 1, 10, 5, 500, 3777608},
        {1, 1, 1, 1, -5, 0, 500, 3777604},
        {1, 1, 1, 1, 0, 100, 50, 3777605},
        {1, 1, 1, 2, 10, 1000, 10, 3777611},
    };
    for (const Case& c : cases) {
        d->SetNominalStepover(c.stepover);
        d->SetNominalDepthPerCut(c.depth);
        d->SetLengthInterval(c.interval);
        d->SetFeedRateRange(static_cast<CB::JA_FEEDS_OPTIMIZATION_DATA_feed_rate_range_type>(c.range));
        // Only the pair for the chosen range is set; the other keeps its earlier values. The last
        // percent row leaves 0 to 50 behind, which would fail as percentages, yet the constant row
        // with cut feed 500 returns 0. So only the selected pair is checked.
        if (c.range == 0) {
            d->SetPercentLowerLimit(c.lower);
            d->SetPercentUpperLimit(c.upper);
        } else {
            d->SetConstantLowerLimit(c.lower);
            d->SetConstantUpperLimit(c.upper);
        }
        // The feed changes after the data object was created, so Validate has to read it from the
        // operation on each call. With limits 10 to 1000, a feed of 10 gives 3777611 and 500 gives
        // 0. The percent rows pass with a cut feed of 0, because that range doesn't consult it.
        o->set_feed_value(17, CPARAM_feed_valueFactory::create(c.cutFeed, 1, 1, c.cutFeed));
        EXPECT_EQ(d->Validate(), c.code) << c.range << ": " << c.lower << " " << c.upper << " " << c.cutFeed;
    }

    // Without an operation there is no cut feed to hold against the limits.
    CB::FeedsOptimizationData* free = CB::FeedsOptimizationDataFactory::Create(nullptr);
    // The defaults already supply a positive interval and ordered limits, so only the two nominal
    // values, which start at 0, need setting.
    free->SetNominalStepover(1);
    free->SetNominalDepthPerCut(1);
    free->SetFeedRateRange(CB::JA_FEEDS_OPTIMIZATION_DATA_feed_rate_range_type_constant);
    EXPECT_EQ(free->Validate(), 0);
}

TEST(FeedsOptimizationData, CommitWritesInOrderOrRaisesBeforeWriting)
{
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    ValidSettings(o, 1);
    CB::FeedsOptimizationData* d = CB::FeedsOptimizationDataFactory::Create(o);
    EXPECT_EQ(Fixture::journal_of([&] { d->CommitTo(); }), Writes("1"));
    d->SetOptimizeFeedRateWhenGenerating(false);
    EXPECT_EQ(Fixture::journal_of([&] { d->CommitTo(); }), Writes("2"));

    d->SetNominalDepthPerCut(0);
    // The journal is started by hand because the commit runs inside Raised, which captures the
    // exception.
    Fixture::start_journal();
    VORN::ERROR::Exception e = mtest::Raised([&] { d->CommitTo(); });
    EXPECT_EQ(e.Number(), 3777602);
    EXPECT_EQ(e.Message(), "Validate failed");
    EXPECT_EQ(e.File(), "CamBuilder_FeedsOptimizationData");
    // Validation finishes before the first write, so a failed commit can't leave the operation
    // with half its settings changed.
    EXPECT_TRUE(Fixture::journal_lines().empty());
    d->SetCheckValidate(false);
    // The depth is still 0 here. Without the check, the invalid value is written along with the
    // rest: the on/off line plus the eight in kWrites.
    EXPECT_EQ(Fixture::journal_of([&] { d->CommitTo(); }).size(), 9u);

    // A turning operation never optimises on generation.
    for (OPR* turning : {static_cast<OPR*>(f.make_operation<TOPR>("O", g)),
                         static_cast<OPR*>(f.make_operation<TTDOPR>("O", g))}) {
        ValidSettings(turning, 1);
        CB::FeedsOptimizationData* t = CB::FeedsOptimizationDataFactory::Create(turning);
        // The flag does read back as on, so the 2 in the journal comes from CommitTo overriding it
        // for turning, not from the read.
        ASSERT_TRUE(t->GetOptimizeFeedRateWhenGenerating());
        EXPECT_EQ(Fixture::journal_of([&] { t->CommitTo(); }), Writes("2"));
    }

    // An operation deleted since: nothing to write to.
    OM_delete_object(o);
    // Validation is still off from above, so the zero depth doesn't raise. The empty journal
    // therefore shows that CommitTo notices the operation is gone, though the data object was
    // created with it.
    EXPECT_TRUE(Fixture::journal_of([&] { d->CommitTo(); }).empty());
}

TEST(FeedsOptimizationData, CopyTakesTheSettingsOnly)
{
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    ValidSettings(o, 1);
    CB::FeedsOptimizationData* from = CB::FeedsOptimizationDataFactory::Create(o);
    // These values and the cleared check flag differ from the target's defaults, so the assertions
    // at the end can tell whether they were wrongly carried over.
    from->SetPrevLowerLimitValue(3);
    from->SetPrevUpperLimitValue(4);
    from->SetCheckValidate(false);
    from->SetFeedRateRange(CB::JA_FEEDS_OPTIMIZATION_DATA_feed_rate_range_type_constant);
    CB::FeedsOptimizationData* to = CB::FeedsOptimizationDataFactory::Create(nullptr);

    to->CopyAttributeValues(nullptr);
    // A null source is ignored: the target keeps its default upper limit of 200, which the real
    // copy then replaces with 150.
    EXPECT_EQ(to->GetPercentUpperLimit(), 200);
    to->CopyAttributeValues(from);
    EXPECT_TRUE(to->GetOptimizeFeedRateWhenGenerating());
    EXPECT_EQ(to->GetNominalStepover(), 1);
    EXPECT_EQ(to->GetNominalDepthPerCut(), 2);
    EXPECT_EQ(to->GetFeedRateRange(), CB::JA_FEEDS_OPTIMIZATION_DATA_feed_rate_range_type_constant);
    EXPECT_EQ(to->GetPercentUpperLimit(), 150);
    EXPECT_EQ(to->GetPercentLowerLimit(), 50);
    EXPECT_EQ(to->GetConstantUpperLimit(), 900);
    EXPECT_EQ(to->GetConstantLowerLimit(), 10);
    EXPECT_EQ(to->GetLengthInterval(), 5);
    // The target keeps its own identity and state: no operation, previous limits of 0, and
    // validation still on although the source had it off. Copying the operation would redirect the
    // target's later commits.
    EXPECT_EQ(to->GetOprObject(), nullptr);
    EXPECT_EQ(to->GetPrevLowerLimitValue(), 0);
    EXPECT_EQ(to->GetPrevUpperLimitValue(), 0);
    EXPECT_TRUE(to->GetCheckValidate());
}

TEST(FeedsOptimizationData, EverySetterUndoes)
{
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    OPR* other = f.operation("P", g);
    CB::FeedsOptimizationData* d = CB::FeedsOptimizationDataFactory::Create(o);
    CB::FeedsOptimizationData* from = CB::FeedsOptimizationDataFactory::Create(nullptr);
    // Both data objects exist before the mark, so the undo reverts their values and not their
    // creation.
    UNDO_PYX_mark_t mark = f.mark();
    d->SetNominalStepover(1);
    d->SetNominalDepthPerCut(2);
    d->SetPercentLowerLimit(3);
    d->SetPercentUpperLimit(4);
    d->SetConstantLowerLimit(5);
    d->SetConstantUpperLimit(6);
    d->SetPrevLowerLimitValue(7);
    d->SetPrevUpperLimitValue(8);
    d->SetLengthInterval(9);
    d->SetFeedRateRange(CB::JA_FEEDS_OPTIMIZATION_DATA_feed_rate_range_type_constant);
    d->SetOptimizeFeedRateWhenGenerating(true);
    d->SetCheckValidate(false);
    d->SetOprObject(other);
    f.undo_to(mark);
    // All nine numbers return to 0, including the percent limits. An operation with no settings
    // made yet reads as zeros; the 50 and 200 defaults apply only when there is no operation.
    for (double v : {d->GetNominalStepover(), d->GetNominalDepthPerCut(), d->GetPercentLowerLimit(),
                     d->GetPercentUpperLimit(), d->GetConstantLowerLimit(), d->GetConstantUpperLimit(),
                     d->GetPrevLowerLimitValue(), d->GetPrevUpperLimitValue(), d->GetLengthInterval()})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(d->GetFeedRateRange(), CB::JA_FEEDS_OPTIMIZATION_DATA_feed_rate_range_type_percent);
    EXPECT_FALSE(d->GetOptimizeFeedRateWhenGenerating());
    EXPECT_TRUE(d->GetCheckValidate());
    EXPECT_EQ(d->GetOprObject(), o);

    // The copy needs its own mark because it changes many fields in one call. The source holds
    // nonzero defaults, such as an upper limit of 200, so reading 0 afterwards proves the copied
    // values were rolled back.
    mark = f.mark();
    d->CopyAttributeValues(from);
    f.undo_to(mark);
    EXPECT_EQ(d->GetPercentUpperLimit(), 0);
    EXPECT_EQ(d->GetLengthInterval(), 0);
}

TEST(FeedsOptimizeBuilder, CommitWritesThenOptimises)
{
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    ValidSettings(o, 1);
    // Counted after the operation is made and before the builder, so the comparison at the end
    // covers just what the builder brings in.
    int objects = HOST_live_object_count();
    CB::FeedsOptimizeBuilder* b = CB::FeedsOptimizeBuilderFactory::Create(o);
    CB::FeedsOptimizationData* d = b->GetFeedsOptimizationData();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetOprObject(), o);
    tag_t tag = NULL_TAG;
    Lines lines = Fixture::journal_of([&] { tag = b->commit(); });
    EXPECT_EQ(tag, o->GetObjectTag());
    Lines expected = Writes("1");
    // Optimisation comes after all nine writes, so it runs on the settings just committed.
    expected.push_back("FRO_OptimizeFeedrate(O)");
    EXPECT_EQ(lines, expected);

    // The data validates; a failure stops before anything is written or optimised.
    d->SetLengthInterval(0);
    Fixture::start_journal();
    // The interval of 0 is rejected by the data object, and its error passes through the builder's
    // commit unchanged.
    EXPECT_EQ(ErrorNumber([&] { b->commit(); }), 3777603);
    EXPECT_TRUE(Fixture::journal_lines().empty());

    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.FeedsOptimizeBuilder");
    // The caller owns the returned name and must release it with SM_free.
    SM_free(name);
    name = d->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.FeedsOptimizationData");
    SM_free(name);
    b->destroy();
    // Destroying the builder must also release the data object it holds; otherwise the live count
    // would stay above the starting value.
    EXPECT_EQ(HOST_live_object_count(), objects);
}

TEST(FeedsOptimizeBuilder, WithoutAnOperationCommitsNothing)
{
    Fixture f;
    for (PARAM* p : {static_cast<PARAM*>(nullptr), static_cast<PARAM*>(f.group("G"))}) {
        CB::FeedsOptimizeBuilder* b = CB::FeedsOptimizeBuilderFactory::Create(p);
        // Starts at a value other than NULL_TAG, so the check below proves that commit returned
        // it.
        tag_t tag = 1;
        // The default data has a stepover of 0 and would fail validation with 3777601. Commit
        // doesn't raise, so it must return before validating when there is no operation.
        EXPECT_TRUE(Fixture::journal_of([&] { tag = b->commit(); }).empty());
        EXPECT_EQ(tag, NULL_TAG);
        b->SetFeedsOptimizationData(nullptr);
        // Commit must also tolerate having no data object at all.
        EXPECT_EQ(b->commit(), NULL_TAG);
    }
}

} // namespace
