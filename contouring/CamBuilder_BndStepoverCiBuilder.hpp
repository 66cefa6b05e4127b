#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int BndStepoverCiBuilderClassId;
class MillingStepoverBuilder;

// The stepover page item of the boundary drive: hands the dialog the drive's stepover, which the drive owns and
// commits.
class MERROW_API BndStepoverCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(BndStepoverCiBuilder);

public:
    char* ask_journal_class_name() override;
    MillingStepoverBuilder* GetStepoverBuilder() const;

protected:
    BndStepoverCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM or stepover raises 3775002.
    void InitCreate(PARAM* param, MillingStepoverBuilder* stepover);

private:
#define BndStepoverCiBuilder_ATTRIBUTES(A)                                                                           \
    A(OM::Ref<MillingStepoverBuilder>, stepoverBuilder, MERROW_ALLOWED("VORN::CamBuilder::MillingStepoverBuilder"))
    MERROW_ATTRIBUTES(BndStepoverCiBuilder_ATTRIBUTES);
};

class MERROW_API BndStepoverCiBuilderFactory {
public:
    static BndStepoverCiBuilder* Create(PARAM* param, MillingStepoverBuilder* stepover);
};

} // namespace VORN::CamBuilder
