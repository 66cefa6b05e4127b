#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DmSurfStepoverCiBuilderClassId;
class MillingStepoverBuilder;

// The stepover page item of the surface-area drive: hands the dialog the drive's stepover, which the drive owns
// and commits.
class MERROW_API DmSurfStepoverCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(DmSurfStepoverCiBuilder);

public:
    char* ask_journal_class_name() override;
    MillingStepoverBuilder* GetStepoverBuilder() const;

protected:
    DmSurfStepoverCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM or stepover raises 3775002.
    void InitCreate(PARAM* param, MillingStepoverBuilder* stepover);

private:
#define DmSurfStepoverCiBuilder_ATTRIBUTES(A)                                                                            \
    A(OM::Ref<MillingStepoverBuilder>, stepoverBuilder, MERROW_ALLOWED("VORN::CamBuilder::MillingStepoverBuilder"))
    MERROW_ATTRIBUTES(DmSurfStepoverCiBuilder_ATTRIBUTES);
};

class MERROW_API DmSurfStepoverCiBuilderFactory {
public:
    static DmSurfStepoverCiBuilder* Create(PARAM* param, MillingStepoverBuilder* stepover);
};

} // namespace VORN::CamBuilder
