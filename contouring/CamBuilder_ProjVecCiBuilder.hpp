#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

#include <vector>

class DPM;
class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ProjVecCiBuilderClassId;
enum JA_SURFACE_CONTOUR_BUILDER_drive_method_types : int;

// The projection type as the caller sees it, 0 to 9; the core keeps other codes in item 1700.
enum JA_PROJ_VEC_CI_BUILDER_dpm_proj_types : int {};

// The projection vector of a surface-contouring operation: the type (item 1700) and the vector, point or
// direction that the operation's drive data keep. It also judges which types suit the drive method.
class MERROW_API ProjVecCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(ProjVecCiBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775744 for a type that does not suit the drive method.
    int validate_nothrow() override;
    // Writes the type, then what the type takes into the drive data.
    void CommitToImpl() override;
    // Creation again on the PARAM and owner: a PARAM deleted since raises 3775002.
    void UpdateData() override;

    virtual JA_PROJ_VEC_CI_BUILDER_dpm_proj_types GetDpmProjType();
    // Any value outside 1 to 9 stores type 0.
    virtual void SetDpmProjType(JA_PROJ_VEC_CI_BUILDER_dpm_proj_types type);
    virtual JA_SURFACE_CONTOUR_BUILDER_drive_method_types GetDriveMethodOption();
    virtual void SetDriveMethodOption(JA_SURFACE_CONTOUR_BUILDER_drive_method_types option);
    // True when the current type does not suit the drive method. A type 8 that a surface-area drive cannot
    // take is reset to 1 here.
    virtual bool CheckProjectVector();

    int GetScMethod() const { return m_scMethod; }
    void SetScMethod(int method) { merrow::glue::Store(this, m_scMethod, method); }
    int GetDriveMethod() const { return m_driveMethod; }
    void SetDriveMethod(int code) { merrow::glue::Store(this, m_driveMethod, code); }
    tag_t GetPoint() const { return m_point; }
    void SetPoint(tag_t point) { merrow::glue::Store(this, m_point, point); }
    tag_t GetVector() const { return m_vector; }
    void SetVector(tag_t vector) { merrow::glue::Store(this, m_vector, vector); }
    void* GetParentBuilder() const { return m_parentBuilder; }
    void SetParentBuilder(void* builder)
    {
        merrow::glue::Store(this, m_parentBuilder, static_cast<JAX_BASE_BUILDER*>(builder));
    }

protected:
    ProjVecCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002. Makes a point, and a direction while there is no vector.
    void InitCreate(PARAM* param, JAX_BASE_BUILDER* owner);

private:
    // A point or vector the commit reads that is no live point or direction (one handed over and deleted since):
    // 580106, raised by the host's read as the commit would.
    int AskCommitRefusal(bool raise) override;
    // The operation's drive data; null for a PARAM that is no surface-contouring operation.
    DPM* DriveData();

#define ProjVecCiBuilder_ATTRIBUTES(A)                                                                               \
    A(int, dpmProjType)                                                                                              \
    A(int, scMethod)                                                                                                 \
    A(int, driveMethod)                                                                                              \
    A(JAX_BASE_BUILDER*, parentBuilder)                                                                              \
    A(tag_t, point)                                                                                                  \
    A(tag_t, vector)
    MERROW_ATTRIBUTES(ProjVecCiBuilder_ATTRIBUTES);
#define ProjVecCiBuilder_KEPT(K) K(made, made)
    MERROW_KEPT(ProjVecCiBuilder_KEPT);

    // Not an attribute: the points and directions this builder made and did not hand to the drive data.
    std::vector<tag_t> m_made;
};

class MERROW_API ProjVecCiBuilderFactory {
public:
    static ProjVecCiBuilder* Create(PARAM* param, JAX_BASE_BUILDER* owner);
};

} // namespace VORN::CamBuilder
