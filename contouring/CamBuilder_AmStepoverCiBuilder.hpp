#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int AmStepoverCiBuilderClassId;
class MillingStepoverBuilder;

// The stepover page item of the area-milling drive: hands the dialog the drive's stepover, which the drive owns
// and commits.
class MERROW_API AmStepoverCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(AmStepoverCiBuilder);

public:
    char* ask_journal_class_name() override;
    MillingStepoverBuilder* GetStepoverBuilder() const;

protected:
    AmStepoverCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM or stepover raises 3775002.
    void InitCreate(PARAM* param, MillingStepoverBuilder* stepover);

private:
#define AmStepoverCiBuilder_ATTRIBUTES(A)                                                                            \
    A(OM::Ref<MillingStepoverBuilder>, stepoverBuilder, MERROW_ALLOWED("VORN::CamBuilder::MillingStepoverBuilder"))
    MERROW_ATTRIBUTES(AmStepoverCiBuilder_ATTRIBUTES);
};

class MERROW_API AmStepoverCiBuilderFactory {
public:
    static AmStepoverCiBuilder* Create(PARAM* param, MillingStepoverBuilder* stepover);
};

} // namespace VORN::CamBuilder
