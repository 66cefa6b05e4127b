#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurnRoughFinishStopAtBuilderClassId;

// Where a finish pass stops: mode 0 none, 1 at a distance (item 2915, length), 2 at a percentage (item 2916),
// 3 at a point (item 2917). The mode is kept as the pair on/off (2914) and kind (2918).
class MERROW_API TurnRoughFinishStopAtBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnRoughFinishStopAtBuilder);

public:
    char* ask_journal_class_name() override;
    // 3778420 for a negative distance, 3778421 for a percentage outside 0 to 100, 3778422 for a point mode
    // without a point; each within the tolerances, and only for the mode in force.
    int validate_nothrow() override;
    // Writes the items that apply, without validating.
    void CommitToImpl() override;

    double GetStopAtDistance() const { return m_stopAtDistance; }
    void SetStopAtDistance(double distance) { merrow::glue::Store(this, m_stopAtDistance, distance); }
    double GetStopAtPercentage() const { return m_stopAtPercentage; }
    void SetStopAtPercentage(double percentage) { merrow::glue::Store(this, m_stopAtPercentage, percentage); }
    int GetStopAtMode() const { return m_stopAtMode; }
    void SetStopAtMode(int mode) { merrow::glue::Store(this, m_stopAtMode, mode); }
    tag_t GetStopAtPoint() const { return m_stopAtPoint; }
    void SetStopAtPoint(tag_t point) { merrow::glue::Store(this, m_stopAtPoint, point); }

protected:
    TurnRoughFinishStopAtBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    // 580105 for a stop point naming no object that item 2917 does not hold.
    int AskCommitRefusal(bool raise) override;

private:
#define TurnRoughFinishStopAtBuilder_ATTRIBUTES(A)                                                                   \
    A(int, stopAtMode)                                                                                               \
    A(double, stopAtDistance)                                                                                        \
    A(double, stopAtPercentage)                                                                                      \
    A(tag_t, stopAtPoint)
    MERROW_ATTRIBUTES(TurnRoughFinishStopAtBuilder_ATTRIBUTES);
};

class MERROW_API TurnRoughFinishStopAtBuilderFactory {
public:
    static TurnRoughFinishStopAtBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
