#pragma once
#include "contouring/CamBuilder_SCDriveMethodBuilder.hpp"

class DPMRC;
class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DmRadBuilderClassId;
class InheritableDoubleBuilder;
class SurfaceContourBuilder;

enum JA_DM_RAD_BUILDER_rad_traverse_dir_type : int {
    JA_DM_RAD_BUILDER_rad_traverse_dir_type_along = 0,
    JA_DM_RAD_BUILDER_rad_traverse_dir_type_reversed = 1,
};

// The radial-cut drive (code 60): cuts across a boundary within a band to its right (item 1753) and to its
// left (item 1754), traversing the boundary one way or the other.
class MERROW_API DmRadBuilder : public SCDriveMethodBuilder {
    MERROW_OM_CLASS(DmRadBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // The bands, cut pattern and direction only on radial-cut drive data; the stepover in any case.
    void CommitToImpl() override;
    void UpdateData() override;

    virtual JA_DM_RAD_BUILDER_rad_traverse_dir_type GetDpmrcBoundaryDir();
    // Values other than 0 and 1 are ignored.
    virtual void SetDpmrcBoundaryDir(JA_DM_RAD_BUILDER_rad_traverse_dir_type direction);

    InheritableDoubleBuilder* GetDpmrcBoundaryRightBuilder() const;
    InheritableDoubleBuilder* GetDpmrcBoundaryLeftBuilder() const;

protected:
    DmRadBuilder(int a, void* b) : SCDriveMethodBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, SurfaceContourBuilder* owner);

private:
    void Initialize() override;
    // The operation's radial-cut drive data; null without.
    DPMRC* RadialData();
    void SetDpmrcBoundaryRightBuilder(InheritableDoubleBuilder* builder);
    void SetDpmrcBoundaryLeftBuilder(InheritableDoubleBuilder* builder);

#define DmRadBuilder_ATTRIBUTES(A)                                                                                   \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, dpmrcBoundaryRightBuilder,                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, dpmrcBoundaryLeftBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_DM_RAD_BUILDER_rad_traverse_dir_type, dpmrcBoundaryDir)
    MERROW_ATTRIBUTES(DmRadBuilder_ATTRIBUTES);
};

class MERROW_API DmRadBuilderFactory {
public:
    static DmRadBuilder* Create(PARAM* param, SurfaceContourBuilder* owner);
};

} // namespace VORN::CamBuilder
