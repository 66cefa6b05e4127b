#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurnRoughFinishDwellBuilderClassId;

// The dwell at the end of a finish pass: mode (item 2845) and value (item 2846).
class MERROW_API TurnRoughFinishDwellBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnRoughFinishDwellBuilder);

public:
    char* ask_journal_class_name() override;
    // Writes the items that apply, without validating.
    void CommitToImpl() override;

    double GetFinishDwellValue() const { return m_finishDwellValue; }
    void SetFinishDwellValue(double value) { merrow::glue::Store(this, m_finishDwellValue, value); }
    int GetFinishDwellMode() const { return m_finishDwellMode; }
    void SetFinishDwellMode(int mode) { merrow::glue::Store(this, m_finishDwellMode, mode); }

protected:
    TurnRoughFinishDwellBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define TurnRoughFinishDwellBuilder_ATTRIBUTES(A)                                                                    \
    A(int, finishDwellMode)                                                                                          \
    A(double, finishDwellValue)
    MERROW_ATTRIBUTES(TurnRoughFinishDwellBuilder_ATTRIBUTES);
};

class MERROW_API TurnRoughFinishDwellBuilderFactory {
public:
    static TurnRoughFinishDwellBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
