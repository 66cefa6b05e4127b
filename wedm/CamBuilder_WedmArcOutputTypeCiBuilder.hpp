#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int WedmArcOutputTypeCiBuilderClassId;

// 1: arcs are output (item 55 holds 0); any other value: they are not.
enum JA_WEDM_ARC_OUTPUT_TYPE_CI_BUILDER_output_types : int {};

// The arc output type of a wire operation or group, one int item.
class MERROW_API WedmArcOutputTypeCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(WedmArcOutputTypeCiBuilder);

public:
    // Writes 0 for type 1, else -1; nothing once the PARAM is gone.
    void CommitToImpl() override;
    char* ask_journal_class_name() override;

    JA_WEDM_ARC_OUTPUT_TYPE_CI_BUILDER_output_types GetMotionOutputType() const { return m_motionOutputType; }
    void SetMotionOutputType(JA_WEDM_ARC_OUTPUT_TYPE_CI_BUILDER_output_types type)
    {
        merrow::glue::Store(this, m_motionOutputType, type);
    }

protected:
    WedmArcOutputTypeCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define WedmArcOutputTypeCiBuilder_ATTRIBUTES(A) A(JA_WEDM_ARC_OUTPUT_TYPE_CI_BUILDER_output_types, motionOutputType)
    MERROW_ATTRIBUTES(WedmArcOutputTypeCiBuilder_ATTRIBUTES);
};

class MERROW_API WedmArcOutputTypeCiBuilderFactory {
public:
    static WedmArcOutputTypeCiBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
