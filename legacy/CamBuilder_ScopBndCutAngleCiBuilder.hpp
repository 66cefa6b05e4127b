#pragma once
#include "contouring/CamBuilder_BndCutAngleCiBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ScopBndCutAngleCiBuilderClassId;

// The cut-angle item of the boundary drive of surface contouring: while the boundary drive is in force, the angle
// follows the zig direction in work coordinates; a specified angle is brought into -180 to 180 on commit. The
// parent, when given, is the surface-contouring operation builder that decides the drive in force.
class MERROW_API ScopBndCutAngleCiBuilder : public BndCutAngleCiBuilder {
    MERROW_OM_CLASS(ScopBndCutAngleCiBuilder);

public:
    void CommitToImpl() override;

    void* GetParentBuilder() const { return m_parentBuilder; }
    void SetParentBuilder(void* builder) { merrow::glue::Store(this, m_parentBuilder, builder); }

protected:
    ScopBndCutAngleCiBuilder(int a, void* b) : BndCutAngleCiBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, void* parentBuilder);
    void InitData() override;

private:
    // The operation has drive data and the boundary drive is in force: by the parent's drive method, else by
    // the operation's drive type.
    bool BoundaryDriveActive();

#define ScopBndCutAngleCiBuilder_ATTRIBUTES(A) A(void*, parentBuilder)
    MERROW_ATTRIBUTES(ScopBndCutAngleCiBuilder_ATTRIBUTES);
};

class MERROW_API ScopBndCutAngleCiBuilderFactory {
public:
    static ScopBndCutAngleCiBuilder* Create(PARAM* param, void* parentBuilder);
};

} // namespace VORN::CamBuilder
