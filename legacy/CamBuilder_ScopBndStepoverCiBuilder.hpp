#pragma once
#include "contouring/CamBuilder_BndStepoverCiBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ScopBndStepoverCiBuilderClassId;

// The stepover item of the boundary drive of surface contouring: read from the operation's drive data, written
// through the operation (items 270 to 276, 1706 and 1707, each where it applies). It keeps six variable sizes
// and six pass counts.
class MERROW_API ScopBndStepoverCiBuilder : public BndStepoverCiBuilder {
    MERROW_OM_CLASS(ScopBndStepoverCiBuilder);

public:
    // 3775002 without a PARAM; 3775738 for a distance, scallop, percent or degree (by the type) below 1e-10,
    // unless the drive cuts with pattern 5.
    int validate_nothrow() override;
    void CommitToImpl() override;
    // Reads the stepover from the drive data; without them the type becomes 1.
    void UpdateData() override;
    void GetStepoverMinMax(double* minimum, double* maximum) override;
    void SetStepoverMinMax(double minimum, double maximum) override;

    double GetDpmStepoverMin() const { return m_dpmStepoverMin; }
    void SetDpmStepoverMin(double minimum) { merrow::glue::Store(this, m_dpmStepoverMin, minimum); }
    double GetDpmStepoverMax() const { return m_dpmStepoverMax; }
    void SetDpmStepoverMax(double maximum) { merrow::glue::Store(this, m_dpmStepoverMax, maximum); }

protected:
    ScopBndStepoverCiBuilder(int a, void* b) : BndStepoverCiBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define ScopBndStepoverCiBuilder_ATTRIBUTES(A)                                                                       \
    A(double, dpmStepoverMin)                                                                                        \
    A(double, dpmStepoverMax)
    MERROW_ATTRIBUTES(ScopBndStepoverCiBuilder_ATTRIBUTES);
};

class MERROW_API ScopBndStepoverCiBuilderFactory {
public:
    static ScopBndStepoverCiBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
