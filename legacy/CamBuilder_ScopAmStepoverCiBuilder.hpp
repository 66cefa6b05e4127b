#pragma once
#include "contouring/CamBuilder_AmStepoverCiBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ScopAmStepoverCiBuilderClassId;
class DmAmBuilder;

// The stepover item of the area-milling drive of surface contouring: read from the operation and its drive data,
// written through the operation's drive calls. It refers to the drive that owns it for the drive's cut pattern.
class MERROW_API ScopAmStepoverCiBuilder : public AmStepoverCiBuilder {
    MERROW_OM_CLASS(ScopAmStepoverCiBuilder);

public:
    // 3775002 without a surface-contouring PARAM; by the kind, 3775738 for a value below 1e-10 (none with the
    // drive's cut pattern 5), or for a variable stepover 3775739, 3775740 and 3775741 on minimum and maximum.
    int validate_nothrow() override;
    void CommitToImpl() override;
    // Reads the item again from the operation.
    void UpdateData() override;
    void Initialize() override;
    // Stored as well; false without drive data.
    bool IsVariableTypeMinMax() override;

    DmAmBuilder* GetAmDriveMethodBuilder() const;
    void SetAmDriveMethodBuilder(DmAmBuilder* builder);

protected:
    ScopAmStepoverCiBuilder(int a, void* b) : AmStepoverCiBuilder(a, b) {}
    // A null PARAM or drive raises 3775002.
    void InitCreate(PARAM* param, DmAmBuilder* driveMethod);

private:
#define ScopAmStepoverCiBuilder_ATTRIBUTES(A)                                                                        \
    A(OM::Ref<DmAmBuilder>, dmDriveMethodBuilder, MERROW_ALLOWED("VORN::CamBuilder::DmAmBuilder"))
    MERROW_ATTRIBUTES(ScopAmStepoverCiBuilder_ATTRIBUTES);
};

class MERROW_API ScopAmStepoverCiBuilderFactory {
public:
    static ScopAmStepoverCiBuilder* Create(PARAM* param, DmAmBuilder* driveMethod);
};

} // namespace VORN::CamBuilder
