#pragma once
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int WedmMultipleStepoverBuilderClassId;

// The passes of a wire cut: at most 29 rows, each distance a length within the wire's diameter or a percent
// of the wire.
class MERROW_API WedmMultipleStepoverBuilder : public MultipleStepoverBuilder {
    MERROW_OM_CLASS(WedmMultipleStepoverBuilder);

public:
    int validate_nothrow() override;

protected:
    WedmMultipleStepoverBuilder(int a, void* b) : MultipleStepoverBuilder(a, b) {}
    // The rows, then the wire diameter, read once.
    void InitData() override;

private:
    // Drops the rows of no passes at the end, down to the minimum count.
    void PostInitData() override;

    double GetToolDiameter() const { return m_toolDiameter; }
    void SetToolDiameter(double diameter) { merrow::glue::Store(this, m_toolDiameter, diameter); }

#define WedmMultipleStepoverBuilder_ATTRIBUTES(A) A(double, toolDiameter)
    MERROW_ATTRIBUTES(WedmMultipleStepoverBuilder_ATTRIBUTES);
};

class MERROW_API WedmMultipleStepoverBuilderFactory {
public:
    static WedmMultipleStepoverBuilder* Create(PARAM* param, int passesIndex, int disIndex);
};

} // namespace VORN::CamBuilder
