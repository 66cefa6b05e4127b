#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "framework/CamBuilder_CommitEntry.hpp"

class PARAM;
class OPR;

namespace VORN::CamBuilder {

extern MERROW_API int FeedsOptimizationDataClassId;

// How the limits of the optimised feed rate are given.
enum JA_FEEDS_OPTIMIZATION_DATA_feed_rate_range_type : int {
    JA_FEEDS_OPTIMIZATION_DATA_feed_rate_range_type_percent = 0,  // percentages of the cut feed
    JA_FEEDS_OPTIMIZATION_DATA_feed_rate_range_type_constant = 1, // feed rates
};

// The feed-rate optimisation settings of one operation, read from it and written back in CommitTo.
class MERROW_API FeedsOptimizationData : public merrow::glue::Forgets<OM::TaggedObject> {
    MERROW_OM_CLASS(FeedsOptimizationData);

public:
    char* ask_journal_class_name() override;
    // Validates first while m_checkValidate is set; without an operation writes nothing.
    void CommitTo() { merrow::glue::CommittingTo(this); }
    // Its own steps; callers commit through CommitTo(), which runs them under the glue's commit mark.
    virtual void CommitToImpl();
    // Copies the settings of other, not its operation, previous limits or validation flag.
    virtual void CopyAttributeValues(FeedsOptimizationData* other);
    // 0, or the number of the first failed check.
    int Validate();
    // The same with the limits held against this cut feed in place of the operation's.
    int ValidateAgainst(double cutFeed);

    double GetNominalStepover() const { return m_nominalStepover; }
    void SetNominalStepover(double v) { merrow::glue::Store(this, m_nominalStepover, v); }
    double GetNominalDepthPerCut() const { return m_nominalDepthPerCut; }
    void SetNominalDepthPerCut(double v) { merrow::glue::Store(this, m_nominalDepthPerCut, v); }
    double GetPercentLowerLimit() const { return m_percentLowerLimit; }
    void SetPercentLowerLimit(double v) { merrow::glue::Store(this, m_percentLowerLimit, v); }
    double GetPercentUpperLimit() const { return m_percentUpperLimit; }
    void SetPercentUpperLimit(double v) { merrow::glue::Store(this, m_percentUpperLimit, v); }
    double GetConstantLowerLimit() const { return m_constantLowerLimit; }
    void SetConstantLowerLimit(double v) { merrow::glue::Store(this, m_constantLowerLimit, v); }
    double GetConstantUpperLimit() const { return m_constantUpperLimit; }
    void SetConstantUpperLimit(double v) { merrow::glue::Store(this, m_constantUpperLimit, v); }
    // Kept for the dialog only.
    double GetPrevLowerLimitValue() const { return m_prevLowerLimitValue; }
    void SetPrevLowerLimitValue(double v) { merrow::glue::Store(this, m_prevLowerLimitValue, v); }
    double GetPrevUpperLimitValue() const { return m_prevUpperLimitValue; }
    void SetPrevUpperLimitValue(double v) { merrow::glue::Store(this, m_prevUpperLimitValue, v); }
    double GetLengthInterval() const { return m_lengthInterval; }
    void SetLengthInterval(double v) { merrow::glue::Store(this, m_lengthInterval, v); }
    JA_FEEDS_OPTIMIZATION_DATA_feed_rate_range_type GetFeedRateRange() const { return m_feedRateRange; }
    void SetFeedRateRange(JA_FEEDS_OPTIMIZATION_DATA_feed_rate_range_type v)
    {
        merrow::glue::Store(this, m_feedRateRange, v);
    }
    bool GetOptimizeFeedRateWhenGenerating() const { return m_optimizeFeedRateWhenGenerating; }
    void SetOptimizeFeedRateWhenGenerating(bool v) { merrow::glue::Store(this, m_optimizeFeedRateWhenGenerating, v); }
    bool GetCheckValidate() const { return m_checkValidate; }
    void SetCheckValidate(bool v) { merrow::glue::Store(this, m_checkValidate, v); }
    OPR* GetOprObject() const;
    void SetOprObject(OPR* operation);

protected:
    FeedsOptimizationData(int a, void* b) : merrow::glue::Forgets<OM::TaggedObject>(a, b) {}
    // Reads the settings of an operation; any other PARAM, or none, gives the defaults of the work part.
    void InitCreate(PARAM* param);

private:
#define FeedsOptimizationData_ATTRIBUTES(A)                                                                          \
    A(double, nominalStepover)                                                                                       \
    A(double, nominalDepthPerCut)                                                                                    \
    A(double, percentLowerLimit)                                                                                     \
    A(double, percentUpperLimit)                                                                                     \
    A(double, constantLowerLimit)                                                                                    \
    A(double, constantUpperLimit)                                                                                    \
    A(double, prevLowerLimitValue)                                                                                   \
    A(double, prevUpperLimitValue)                                                                                   \
    A(double, lengthInterval)                                                                                        \
    A(OM::Ref<OPR>, oprObject, MERROW_ALLOWED("VORN::OPR"))                                                          \
    A(JA_FEEDS_OPTIMIZATION_DATA_feed_rate_range_type, feedRateRange)                                                \
    A(bool, optimizeFeedRateWhenGenerating)                                                                          \
    A(bool, checkValidate)
    MERROW_ATTRIBUTES(FeedsOptimizationData_ATTRIBUTES);
};

class MERROW_API FeedsOptimizationDataFactory {
public:
    static FeedsOptimizationData* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
