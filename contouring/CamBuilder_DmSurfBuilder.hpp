#pragma once
#include "contouring/CamBuilder_ISurfBuilder.hpp"
#include "contouring/CamBuilder_SCDriveMethodBuilder.hpp"

class DPM;
class DPMSA;
class PARAM;
struct RING_header_s;

namespace VORN::CamBuilder {

extern MERROW_API int DmSurfBuilderClassId;
class DmSurfSelectCutDirCiBuilder;
class DmSurfStepoverCiBuilder;
class FlipMaterialCiBuilder;
class ICamGeometry;
class InheritableDoubleBuilder;
class SurfaceContourBuilder;
class SurfaceDriveGeometry;

enum JA_DM_SURF_BUILDER_tool_position_type : int {
    JA_DM_SURF_BUILDER_tool_position_type_0 = 0,
    JA_DM_SURF_BUILDER_tool_position_type_1 = 1,
};

enum JA_DM_SURF_BUILDER_mat_side_type : int {
    JA_DM_SURF_BUILDER_mat_side_type_0 = 0,
    JA_DM_SURF_BUILDER_mat_side_type_1 = 1,
};

// What the tool does where it would gouge the drive surfaces.
enum JA_DM_SURF_BUILDER_gouge_action_type : int {
    JA_DM_SURF_BUILDER_gouge_action_type_0 = 0,
    JA_DM_SURF_BUILDER_gouge_action_type_1 = 1,
    JA_DM_SURF_BUILDER_gouge_action_type_2 = 2,
    JA_DM_SURF_BUILDER_gouge_action_type_3 = 3,
};

// 0 steps by tolerance, 1 by numbers of points.
enum JA_DM_SURF_BUILDER_dm_surf_cut_step_type : int {
    JA_DM_SURF_BUILDER_dm_surf_cut_step_type_0 = 0,
    JA_DM_SURF_BUILDER_dm_surf_cut_step_type_1 = 1,
};

// 0 the whole surfaces, 1 the part the percentages give.
enum JA_DM_SURF_BUILDER_dm_surf_cut_area_type : int {
    JA_DM_SURF_BUILDER_dm_surf_cut_area_type_0 = 0,
    JA_DM_SURF_BUILDER_dm_surf_cut_area_type_1 = 1,
};

// The surface-area drive (code 30): the tool follows a grid of drive surfaces, stepping by tolerance or by
// numbers of points over a region of them given as percentages. Most values live in the operation's surface-area
// data, read and written only while the code is 30 (the cut area also under 35).
class MERROW_API DmSurfBuilder : public SCDriveMethodBuilder, public ISurfBuilder {
    MERROW_OM_CLASS(DmSurfBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775002 without a PARAM, 3775718 for a negative tolerance or count, 3775743 for a scallop stepover with
    // pattern option 2; the items' and the stepover's and cut pattern's numbers on the way.
    int validate_nothrow() override;
    void CommitToImpl() override;
    // Reads everything again; a PARAM gone raises 3775002.
    void UpdateData() override;

    virtual JA_DM_SURF_BUILDER_tool_position_type GetToolPosition();
    virtual void SetToolPosition(JA_DM_SURF_BUILDER_tool_position_type position);
    virtual JA_DM_SURF_BUILDER_mat_side_type GetMatSide();
    virtual void SetMatSide(JA_DM_SURF_BUILDER_mat_side_type side);
    // Six percentages, three (start, end) pairs; nothing for a null pointer.
    virtual void GetCutPerc(double* percentages);
    virtual void SetCutPerc(double* percentages);
    virtual JA_DM_SURF_BUILDER_gouge_action_type GetDriveAvoidance();
    // Values outside 0 to 3 are ignored.
    virtual void SetDriveAvoidance(JA_DM_SURF_BUILDER_gouge_action_type action);
    virtual JA_DM_SURF_BUILDER_dm_surf_cut_step_type GetStepMethod();
    virtual void SetStepMethod(JA_DM_SURF_BUILDER_dm_surf_cut_step_type method);
    virtual JA_DM_SURF_BUILDER_dm_surf_cut_area_type GetBndMethod();
    virtual void SetBndMethod(JA_DM_SURF_BUILDER_dm_surf_cut_area_type method);
    // The choice 1 to 8 that items 1758 and 1765 pair; 0 for any other pair or without a PARAM.
    virtual int GetCutDirection();
    virtual SurfaceDriveGeometry* GetDriveGeometry();

    // ISurfBuilder.
    void GetStepPoints(int* points) override;
    void SetStepPoints(int* points) override;
    // The surface list of the data while the code is 30; null otherwise (and then the set does nothing).
    void* GetGeomList() override;
    void SetGeomList(void* list) override;
    int GetDmDriveMethod() override;
    PARAM* GetParamObj() override;
    int GetToolPositionValue() override { return m_toolPosition; }
    void SetToolPositionValue(int value) override;
    int GetDmCutPattern() override;
    DPM* GetDpm() override;
    int GetMaterialSide() override;
    // 0 and 1 only.
    void SetMaterialSide(int side) override;
    void GetCutPercentage(double* percentages) override { GetCutPerc(percentages); }
    void SetCutPercentage(double* percentages) override { SetCutPerc(percentages); }
    // Re-orients the surface grid for the choice (1 to 8; others are ignored): the list re-ordered, the start
    // corner, material side, percentages and both directions to match. Nothing for an empty list.
    void SetCutDirection(int choice) override;
    void SetStepoverDirection(int direction) override;
    void UpdateIntp() override;

    InheritableDoubleBuilder* GetStockDriveBuilder() const;
    InheritableDoubleBuilder* GetStepIntolBuilder() const;
    InheritableDoubleBuilder* GetStepOuttolBuilder() const;
    DmSurfStepoverCiBuilder* GetStepoverCiBuilder() const;
    FlipMaterialCiBuilder* GetFlipMaterialCiBuilder() const;
    DmSurfSelectCutDirCiBuilder* GetSurfCutDirCiBuilder() const;
    bool GetDmSurfCutAreaSingleFace() const { return m_dmSurfCutAreaSingleFace; }
    void SetDmSurfCutAreaSingleFace(bool single) { merrow::glue::Store(this, m_dmSurfCutAreaSingleFace, single); }

    // Callbacks of the drive geometry's adapter. After its initialisation: its defaults from this drive (tolerances,
    // grid tolerance, stocks, feed, tool axis). After its commit: the data's surface list emptied (or made), then,
    // once the data are ready, re-ordered and oriented as they say. Nothing for another adapter or drive.
    static void InitializeDriveGeometryDefaults(ICamGeometry* adapter);
    static void ResetDriveSurfaceList(ICamGeometry* adapter);
    // Every item of the list, up to its count, gets the tool-position flag in its CAM data (made when missing).
    static void ApplyToolPositionToSurfaceItems(RING_header_s* list, bool toolPosition);

protected:
    DmSurfBuilder(int a, void* b) : SCDriveMethodBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, SurfaceContourBuilder* owner);
    // The drive geometry over the data's surfaces, with this drive's callbacks.
    virtual void CreateSurfaceDriveGeometry();

private:
    void Initialize() override;
    // The surface-area data of a surface-contouring PARAM; null otherwise.
    DPMSA* AreaData();
    // Those data while the code is 30: the drive is the operation's.
    DPMSA* ActiveData();
    bool Applies(int index) { return AskParamStatus(index) != PARAM_STATUS_NOT_APPLICABLE; }

#define DmSurfBuilder_ATTRIBUTES(A)                                                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, stockDriveBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, toolPosition)                                                                                             \
    A(int, driveAvoidance)                                                                                           \
    A(int, stepMethod)                                                                                               \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, stepIntolBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, stepOuttolBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int[5], stepPoints)                                                                                            \
    A(int, bndMethod)                                                                                                \
    A(double[6], cutPerc)                                                                                            \
    A(bool, dmSurfCutAreaSingleFace) /* the dialog's; not read or written here */                                    \
    A(merrow::glue::OwnedRef<DmSurfStepoverCiBuilder>, stepoverCiBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::DmSurfStepoverCiBuilder"))                                                   \
    A(merrow::glue::OwnedRef<FlipMaterialCiBuilder>, flipMaterialCiBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::FlipMaterialCiBuilder"))                                                     \
    A(merrow::glue::OwnedRef<DmSurfSelectCutDirCiBuilder>, cutDirCiBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::DmSurfSelectCutDirCiBuilder"))                                               \
    A(merrow::glue::OwnedRef<SurfaceDriveGeometry>, driveGeometry,                                                   \
      MERROW_ALLOWED("VORN::CamBuilder::SurfaceDriveGeometry"))
    MERROW_ATTRIBUTES(DmSurfBuilder_ATTRIBUTES);
};

class MERROW_API DmSurfBuilderFactory {
public:
    static DmSurfBuilder* Create(PARAM* param, SurfaceContourBuilder* owner);
};

} // namespace VORN::CamBuilder
