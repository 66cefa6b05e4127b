#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int OutputUncutRegionsClassId;

// Regions left uncut: the overlap distance and whether their boundaries are saved, both read and
// written by the operation.
class MERROW_API OutputUncutRegions : public CamCiBaseBuilder {
    MERROW_OM_CLASS(OutputUncutRegions);

public:
    char* ask_journal_class_name() override;

    double GetOverlapDistance() const { return m_overlapDistance; }
    void SetOverlapDistance(double value) { merrow::glue::Store(this, m_overlapDistance, value); }
    bool IsAutoSaveBoundary() const { return m_autoSaveBoundary; }
    void SetAutoSaveBoundary(bool value) { merrow::glue::Store(this, m_autoSaveBoundary, value); }

protected:
    OutputUncutRegions(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
#define OutputUncutRegions_ATTRIBUTES(A)                                                                             \
    A(double, overlapDistance)                                                                                       \
    A(bool, autoSaveBoundary)
    MERROW_ATTRIBUTES(OutputUncutRegions_ATTRIBUTES);
};

class MERROW_API OutputUncutRegionsFactory {
public:
    static OutputUncutRegions* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
