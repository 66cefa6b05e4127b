#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int BndCutAngleCiBuilderClassId;
class MillingCutAngle;

// The cut-angle page item of the boundary drive: hands the dialog the drive's cut angle, which the drive owns
// and commits.
class MERROW_API BndCutAngleCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(BndCutAngleCiBuilder);

public:
    char* ask_journal_class_name() override;
    MillingCutAngle* GetCutAngleBuilder() const;

protected:
    BndCutAngleCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM or cut angle raises 3775002.
    void InitCreate(PARAM* param, MillingCutAngle* cutAngle);

private:
#define BndCutAngleCiBuilder_ATTRIBUTES(A)                                                                           \
    A(OM::Ref<MillingCutAngle>, cutAngleBuilder, MERROW_ALLOWED("VORN::CamBuilder::MillingCutAngle"))
    MERROW_ATTRIBUTES(BndCutAngleCiBuilder_ATTRIBUTES);
};

class MERROW_API BndCutAngleCiBuilderFactory {
public:
    static BndCutAngleCiBuilder* Create(PARAM* param, MillingCutAngle* cutAngle);
};

} // namespace VORN::CamBuilder
