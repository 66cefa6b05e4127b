#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurnOverlapClassId;

// The overlap of turning passes: mode (0 none, 1 distance, 2 percentage), distance and percentage. The owning
// operation maps them onto items 2919 to 2921; the item itself only binds the PARAM.
class MERROW_API TurnOverlap : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnOverlap);

public:
    char* ask_journal_class_name() override;

    double GetOverlapDistance() const { return m_overlapDistance; }
    void SetOverlapDistance(double distance) { merrow::glue::Store(this, m_overlapDistance, distance); }
    double GetOverlapPercentage() const { return m_overlapPercentage; }
    void SetOverlapPercentage(double percentage) { merrow::glue::Store(this, m_overlapPercentage, percentage); }
    int GetOverlapMode() const { return m_overlapMode; }
    void SetOverlapMode(int mode) { merrow::glue::Store(this, m_overlapMode, mode); }

protected:
    TurnOverlap(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1; nothing is read.
    void InitCreate(PARAM* param);

private:
#define TurnOverlap_ATTRIBUTES(A)                                                                                    \
    A(int, overlapMode)                                                                                              \
    A(double, overlapDistance)                                                                                       \
    A(double, overlapPercentage)
    MERROW_ATTRIBUTES(TurnOverlap_ATTRIBUTES);
};

class MERROW_API TurnOverlapFactory {
public:
    static TurnOverlap* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
