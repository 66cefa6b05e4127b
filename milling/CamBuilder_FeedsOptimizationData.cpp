/*
 * Holds the feed-rate optimisation settings of one operation between reading and writing them.
 * InitCreate fills them from the operation, or with defaults in the units of the work part, and
 * the setters then change them without any check. Consistency is tested in ValidateAgainst, which
 * Validate calls with the operation's current cut feed and which CommitToImpl reaches through
 * Validate before it writes. Since that cut feed comes from the operation, a new one must be
 * stored there before these settings are committed.
 */
#include "milling/CamBuilder_FeedsOptimizationData.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "trevalt/fro.hpp"

#include <cmath>

namespace VORN::CamBuilder {

namespace {
constexpr double kFeedsOptTolerance = 1e-10;

// The test takes the absolute value, so rounding residue on either side of zero, such as -1e-12,
// counts as zero too.
bool FeedsOptIsZero(double v) { return merrow::bounds::NotOver(std::fabs(v), kFeedsOptTolerance); }
} // namespace

void FeedsOptimizationData::InitCreate(PARAM* param)
{
    // The data belongs to the part of its PARAM, else to the work part.
    if (param)
        SetAssignedPart(PART_ask_part_of_object_p(param)->GetObjectTag());
    // The settings live in operations only: a group's feeds take the defaults.
    OPR* operation = param && OM::IsSubClass(param->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(param) : nullptr;
    if (operation) {
        SetOprObject(operation);
        // The operation stores 1 for on and CommitToImpl writes 2 for off; any value other than 1
        // reads as off.
        SetOptimizeFeedRateWhenGenerating(FRO_getOptimizeOnGenerate(operation) == 1);
        SetNominalStepover(FRO_getNominalStepover(operation));
        SetNominalDepthPerCut(FRO_getNominalDepthPerCut(operation));
        SetFeedRateRange(static_cast<JA_FEEDS_OPTIMIZATION_DATA_feed_rate_range_type>(FRO_getRangeType(operation)));
        SetPercentLowerLimit(FRO_getLowerLimitPercent(operation));
        SetPercentUpperLimit(FRO_getUpperLimitPercent(operation));
        SetConstantLowerLimit(FRO_getLowerLimitConstant(operation));
        SetConstantUpperLimit(FRO_getUpperLimitConstant(operation));
        SetLengthInterval(FRO_getIntervalLength(operation));
    } else {
        SetOprObject(nullptr);
        SetOptimizeFeedRateWhenGenerating(false);
        // Stepover and depth start at 0, which Validate refuses, so both must be set before a
        // commit with validation on.
        SetNominalStepover(0);
        SetNominalDepthPerCut(0);
        SetFeedRateRange(JA_FEEDS_OPTIMIZATION_DATA_feed_rate_range_type_percent);
        SetPercentLowerLimit(50);
        SetPercentUpperLimit(200);
        const tag_t part = CONTEXT_ask_work_part();
        // Without a work part the metric defaults apply.
        const bool inch = part != NULL_TAG && PART_ask_units(part) != 0;
        // The inch defaults are the metric ones converted and rounded: 1 / 25.4 is about 0.04,
        // 1000 / 25.4 about 40, and 10 / 25.4 about 0.4.
        SetConstantLowerLimit(inch ? 0.04 : 1);
        SetConstantUpperLimit(inch ? 40 : 1000);
        SetLengthInterval(inch ? 0.4 : 10);
    }
    SetCheckValidate(true);
}

OPR* FeedsOptimizationData::GetOprObject() const { return m_oprObject.get(); }

void FeedsOptimizationData::SetOprObject(OPR* operation)
{
    OM::SetReferencedObject(this, m_oprObjectAttId, operation);
}

int FeedsOptimizationData::Validate()
{
    OPR* operation = GetOprObject();
    // The 0.0 is a mere placeholder: ValidateAgainst skips the cut feed comparison when there is
    // no operation.
    return ValidateAgainst(operation ? FRO_getCutFeedrateFromOpr(operation) : 0.0);
}

int FeedsOptimizationData::ValidateAgainst(double cutFeed)
{
    if (FeedsOptIsZero(m_nominalStepover))
        return 3777601;
    if (FeedsOptIsZero(m_nominalDepthPerCut))
        return 3777602;
    if (FeedsOptIsZero(m_lengthInterval))
        return 3777603;
    // Any range type other than percent is treated as constant limits.
    if (m_feedRateRange != JA_FEEDS_OPTIMIZATION_DATA_feed_rate_range_type_percent) {
        const double lower = m_constantLowerLimit, upper = m_constantUpperLimit;
        // Equal limits fail as well, because the upper one must exceed the lower by the tolerance:
        // 50 and 50 return this code.
        if (merrow::bounds::Below(upper, lower + kFeedsOptTolerance))
            return 3777608;
        // With a lower limit of 0 or more, an upper limit of 0 has already failed the check above,
        // so this code appears only when the lower limit is negative.
        if (FeedsOptIsZero(upper))
            return 3777604;
        if (FeedsOptIsZero(lower))
            return 3777605;
        // Without an operation there is no cut feed to hold against the limits.
        if (GetOprObject()) {
            // The cut feed must lie strictly between the limits. With limits 1 and 1000, a feed of
            // 500 passes, 1 returns 3777611 and 1000 returns 3777610.
            if (merrow::bounds::Below(cutFeed, lower + kFeedsOptTolerance))
                return 3777611;
            if (merrow::bounds::Above(cutFeed, upper - kFeedsOptTolerance))
                return 3777610;
        }
        return 0;
    }
    // Percentages are relative to the cut feed, so cutFeed plays no part from here on.
    const double lower = m_percentLowerLimit, upper = m_percentUpperLimit;
    if (merrow::bounds::Below(upper, lower + kFeedsOptTolerance))
        return 3777609;
    if (FeedsOptIsZero(upper))
        return 3777606;
    if (FeedsOptIsZero(lower))
        return 3777607;
    // 100 percent is the cut feed itself and must lie within the range, ends included: 50 to 200
    // and 100 to 120 pass, 110 to 200 returns 3777613 and 50 to 90 returns 3777612.
    if (merrow::bounds::Above(lower, 100))
        return 3777613;
    if (merrow::bounds::Below(upper, 100))
        return 3777612;
    return 0;
}

void FeedsOptimizationData::CommitToImpl()
{
    // The check runs even when optimisation is switched off or there is no operation.
    if (m_checkValidate)
        if (int code = Validate())
            ERROR_raise(MERROW_FILE, __LINE__, code, "Validate failed");
    OPR* operation = GetOprObject();
    if (!operation)
        return;
    const bool turning = OM::IsSubClass(operation->GetClassId(), TOPR::ClassId);
    // A turning operation gets 2, off, whatever the flag says; its other settings are still
    // written.
    FRO_setOptimizeOnGenerate(operation, !turning && m_optimizeFeedRateWhenGenerating ? 1 : 2);
    FRO_setNominalStepover(operation, m_nominalStepover);
    FRO_setNominalDepthPerCut(operation, m_nominalDepthPerCut);
    FRO_setRangeType(operation, m_feedRateRange);
    FRO_setLowerLimitPercent(operation, m_percentLowerLimit);
    FRO_setUpperLimitPercent(operation, m_percentUpperLimit);
    FRO_setLowerLimitConstant(operation, m_constantLowerLimit);
    FRO_setUpperLimitConstant(operation, m_constantUpperLimit);
    FRO_setIntervalLength(operation, m_lengthInterval);
}

void FeedsOptimizationData::CopyAttributeValues(FeedsOptimizationData* other)
{
    // A null source leaves the present settings as they are.
    if (!other)
        return;
    SetOptimizeFeedRateWhenGenerating(other->m_optimizeFeedRateWhenGenerating);
    SetNominalStepover(other->m_nominalStepover);
    SetNominalDepthPerCut(other->m_nominalDepthPerCut);
    SetFeedRateRange(other->m_feedRateRange);
    SetPercentUpperLimit(other->m_percentUpperLimit);
    SetPercentLowerLimit(other->m_percentLowerLimit);
    SetConstantUpperLimit(other->m_constantUpperLimit);
    SetConstantLowerLimit(other->m_constantLowerLimit);
    SetLengthInterval(other->m_lengthInterval);
}

// Returns a copy because the result type is a writable char*, which a string literal must not be
// handed out as.
char* FeedsOptimizationData::ask_journal_class_name() { return SM_string_copy("CAM.FeedsOptimizationData"); }

} // namespace VORN::CamBuilder
