#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int FlipMaterialCiBuilderClassId;

// The material-flip button of the surface-area drive: the dialog flips the side through the drive it holds (as
// ISurfBuilder); the drive writes it.
class MERROW_API FlipMaterialCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(FlipMaterialCiBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775002 without a PARAM.
    int validate_nothrow() override;
    // Binds again to its PARAM, keeping the drive; a PARAM gone raises 3775002.
    void UpdateData() override;

    // The drive as ISurfBuilder; null for none.
    void* GetISurfBuilder() const { return m_isurfBuilder; }
    void SetISurfBuilder(void* drive) { merrow::glue::Store(this, m_isurfBuilder, drive); }

protected:
    FlipMaterialCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002; a drive given replaces the one held (null when it is no ISurfBuilder).
    void InitCreate(PARAM* param, JAX_BASE_BUILDER* drive);

private:
#define FlipMaterialCiBuilder_ATTRIBUTES(A) A(void*, isurfBuilder)
    MERROW_ATTRIBUTES(FlipMaterialCiBuilder_ATTRIBUTES);
};

class MERROW_API FlipMaterialCiBuilderFactory {
public:
    static FlipMaterialCiBuilder* Create(PARAM* param, JAX_BASE_BUILDER* drive);
};

} // namespace VORN::CamBuilder
