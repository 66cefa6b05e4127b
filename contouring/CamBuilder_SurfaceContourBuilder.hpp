#pragma once
#include "milling/CamBuilder_MillOperationBuilder.hpp"

#include <array>

class CUTTER;
class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int SurfaceContourBuilderClassId;
class BladeCutLevels;
class BladeFinish;
class BladeRough;
class CamBaseBuilder;
class BlendFinish;
class DmAmBuilder;
class DmBndBuilder;
class DmCmBuilder;
class DmCurveBuilder;
class DmRadBuilder;
class DmSpiralBuilder;
class DmSurfBuilder;
class DmTpBuilder;
class DmUserExitCiBuilder;
class DmUserParmsCiBuilder;
class EdgeFinish;
class FlowBuilder;
class Geometry;
class HubFinish;
class ICamGeometry;
class InheritableDoubleBuilder;
class InheritableIntBuilder;
class ProjVecCiBuilder;
class SCDriveMethodBuilder;
class SurfaceDriveGeometry;
class ToolAxisAdvanced;
class ToolAxisCiBuilder;
class ToolAxisFixed;
class ToolAxisVariable;

// The drive method as the caller chooses it; the core keeps it as a contouring method and a drive code.
enum JA_SURFACE_CONTOUR_BUILDER_drive_method_types : int {
    JA_SURFACE_CONTOUR_BUILDER_drive_method_types_curve_point = 1,
    JA_SURFACE_CONTOUR_BUILDER_drive_method_types_spiral = 2,
    JA_SURFACE_CONTOUR_BUILDER_drive_method_types_boundary = 3,
    JA_SURFACE_CONTOUR_BUILDER_drive_method_types_area_milling = 4,
    JA_SURFACE_CONTOUR_BUILDER_drive_method_types_surface_area = 5,
    JA_SURFACE_CONTOUR_BUILDER_drive_method_types_drive_35 = 6,
    JA_SURFACE_CONTOUR_BUILDER_drive_method_types_tool_path = 7,
    JA_SURFACE_CONTOUR_BUILDER_drive_method_types_radial_cut = 8,
    JA_SURFACE_CONTOUR_BUILDER_drive_method_types_contour_profile = 9,
    JA_SURFACE_CONTOUR_BUILDER_drive_method_types_flow_cut = 10,
    JA_SURFACE_CONTOUR_BUILDER_drive_method_types_drive_110 = 11,
    JA_SURFACE_CONTOUR_BUILDER_drive_method_types_user_function = 12,
    JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blade_rough = 13,
    JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blade_finish = 14,
    JA_SURFACE_CONTOUR_BUILDER_drive_method_types_hub_finish = 15,
    JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blend_finish = 16,
    JA_SURFACE_CONTOUR_BUILDER_drive_method_types_edge_finish = 17,
};

enum JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type : int {
    JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type_0 = 0,
    JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type_1 = 1,
    JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type_2 = 2,
};

// A variable-axis surface-contouring operation (the core's SCOPR): one drive builder per drive method, so
// that switching drives loses no settings; the contouring method (item 373) and drive code (item 291).
class MERROW_API SurfaceContourBuilder : public MillOperationBuilder {
    MERROW_OM_CLASS(SurfaceContourBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    tag_t CommitImpl() override;
    void ResetData() override;

    // Flow cut only, and only while TESKA_CAM_USE_TRUE_REF_TOOL is exactly "1": the operation's reference tool.
    void SetReferenceTool(CUTTER* cutter) override;
    // Hands the option in force to the core at once: the contouring method, new drive data and their links.
    virtual void CommitDriveMethod();
    // Flow cut for contouring method 10, boundary for any other method but 0; else by the drive code
    // (boundary for a code without an option).
    virtual JA_SURFACE_CONTOUR_BUILDER_drive_method_types GetDriveMethodOption();
    // Method and code of the option, then CommitDriveMethod and a refresh of the option's drive builder. The
    // multi-blade options leave the method as it is.
    virtual void SetDriveMethodOption(JA_SURFACE_CONTOUR_BUILDER_drive_method_types option);
    // 1 or 2 as stored, else 0.
    virtual JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type GetAccessVectorMethod();
    // Stores 0, 1 or 2; ignores other values.
    virtual void SetAccessVectorMethod(JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type method);
    // Nothing for a null pointer.
    virtual void GetAccessVector(double* const vector) const;
    virtual void SetAccessVector(double* const vector);
    // The drive builder's; without one, item 1713 as stored for drive 35, else 0.
    virtual int GetDpmCutPattern();
    // Keeps the variable or multi-blade axis's interpolation consistent with the drive geometry.
    virtual void UpdateDriveGeometry();
    // The drive builder of the option in force; null for drives 35, 110, the user function and none.
    virtual SCDriveMethodBuilder* GetDpmBuilder();
    // The surface-area drive's geometry while that drive is chosen.
    virtual SurfaceDriveGeometry* GetDriveGeometry();

    int GetScMethod() const { return m_scMethod; }
    void SetScMethod(int method) { merrow::glue::Store(this, m_scMethod, method); }
    int GetDriveMethod() const { return m_driveMethod; }
    void SetDriveMethod(int code) { merrow::glue::Store(this, m_driveMethod, code); }
    int GetCutDirType() const { return m_cutDirType; }
    void SetCutDirType(int type) { merrow::glue::Store(this, m_cutDirType, type); }
    bool GetApplyAutoAuxFloor() const { return m_applyAutoAuxFloor; }
    void SetApplyAutoAuxFloor(bool apply) { merrow::glue::Store(this, m_applyAutoAuxFloor, apply); }
    double GetAutoAuxFloorDis() const { return m_autoAuxFloorDis; }
    void SetAutoAuxFloorDis(double distance) { merrow::glue::Store(this, m_autoAuxFloorDis, distance); }
    int GetOutputMode() const { return m_outputMode; }
    void SetOutputMode(int mode) { merrow::glue::Store(this, m_outputMode, mode); }
    int GetCleanupType() const { return m_cleanupType; }
    void SetCleanupType(int type) { merrow::glue::Store(this, m_cleanupType, type); }

    DmCurveBuilder* GetDmCurveBuilder() const;
    DmSpiralBuilder* GetDmSpiralBuilder() const;
    DmBndBuilder* GetDmBndBuilder() const;
    BladeRough* GetBladeRough() const;
    BladeFinish* GetBladeFinish() const;
    HubFinish* GetHubFinish() const;
    BlendFinish* GetBlendFinish() const;
    EdgeFinish* GetEdgeFinish() const;
    DmAmBuilder* GetDmAmBuilder() const;
    DmSurfBuilder* GetDmSurfBuilder() const;
    DmCmBuilder* GetDmCmBuilder() const;
    DmRadBuilder* GetDmRadBuilder() const;
    FlowBuilder* GetFlowBuilder() const;
    DmTpBuilder* GetDmTpBuilder() const;
    InheritableDoubleBuilder* GetStockPartBuilder() const;
    ProjVecCiBuilder* GetProjVecBuilder() const;
    ToolAxisCiBuilder* GetToolAxisCiBuilder() const;
    ToolAxisAdvanced* GetToolAxisAdvanced() const;
    ToolAxisFixed* GetToolAxisFixed() const;
    ToolAxisVariable* GetToolAxisVariable() const;
    DmUserParmsCiBuilder* GetDmUserParmsCiBuilder() const;
    DmUserExitCiBuilder* GetDmUserExitCiBuilder() const;
    void SetDmUserExitCiBuilder(DmUserExitCiBuilder* builder);
    InheritableIntBuilder* GetNumberOfBlades() const;
    BladeCutLevels* GetCutLevels() const;

    // The contouring items of the cut parameters (none in the older release): read after the milling ones, checked in a fixed order (the
    // first failing check wins) and written back; nothing of it for a PARAM that is no SCOPR.
#if !MERROW_OLDER_BUILD
    void CutParamsInit() override;
    void CutParamsCommit() override;
    int CutParamsValidateNoThrow() override;
#endif
    // A depth per cut and a stepover for the drive method in use; nothing for a null pointer.
    void SetMachiningData(PARAM_set_machining_data_s* data) override;

protected:
    // The operation's, then those of the drives the commit writes under its skip flag.
    int AskCommitRefusal(bool raise) override;
#if !MERROW_OLDER_BUILD
    // For blade roughing, a changed in-process-workpiece type marks item 351 edited first.
    void CommitIpwType() override;
#endif

    SurfaceContourBuilder(int a, void* b) : MillOperationBuilder(a, b) {}
    // A null PARAM raises 3775002. A PARAM that is no SCOPR gets the milling operation's builders only.
    void InitCreate(PARAM* param);

    // Callbacks of the operation's geometry adapters: the topology tolerances of part and check go to the
    // operation; defaults before each reading; after each commit the core's lists start again.
    static void StoreTopologyData(ParamBuilder* builder, double* const values);
    static void InitializeCamGeometry(ICamGeometry* geometry);
    static void NotifyGeometryChange(ICamGeometry* geometry);

private:
    // Part, check, cut area, auxiliary floor and wall, each with its custom options and callbacks.
    virtual Geometry* CreateGeometryBuilder(int type);

    enum class Axis { Fixed, Advanced, Variable };
    // The tool axis the subtype, the contouring method and the drive code call for.
    Axis AxisInForce() const;
    // The builders of the drive in force, in order: the flow builder for contouring method 10; by the drive code
    // for method 0 (user function: parameters, then exit; blade roughing and finishing: the drive, then, when
    // committing, the cut levels); none for any other method, code or a drive whose builder was never made.
    std::array<CamBaseBuilder*, 2> ActiveDrive(bool committing) const;
    SCDriveMethodBuilder* DriveBuilderOf(JA_SURFACE_CONTOUR_BUILDER_drive_method_types option) const;
    void InitToolAxes(PARAM* param);
    // A multi-blade drive is made only when the drive data are of its code.
    void InitDrives(PARAM* param, int driveType);
    void InitGeometry();
    void SetStockPartBuilder(InheritableDoubleBuilder* builder);
    void SetNumberOfBlades(InheritableIntBuilder* builder);

#define SurfaceContourBuilder_ATTRIBUTES(A)                                                                          \
    A(merrow::glue::OwnedRef<DmCurveBuilder>, curveBuilder, MERROW_ALLOWED("VORN::CamBuilder::DmCurveBuilder"))      \
    A(merrow::glue::OwnedRef<DmSpiralBuilder>, spiralBuilder, MERROW_ALLOWED("VORN::CamBuilder::DmSpiralBuilder"))   \
    A(merrow::glue::OwnedRef<DmBndBuilder>, boundaryBuilder, MERROW_ALLOWED("VORN::CamBuilder::DmBndBuilder"))       \
    A(merrow::glue::OwnedRef<BladeRough>, bladeRough, MERROW_ALLOWED("VORN::CamBuilder::BladeRough"))                \
    A(merrow::glue::OwnedRef<BladeFinish>, bladeFinish, MERROW_ALLOWED("VORN::CamBuilder::BladeFinish"))             \
    A(merrow::glue::OwnedRef<HubFinish>, hubFinish, MERROW_ALLOWED("VORN::CamBuilder::HubFinish"))                   \
    A(merrow::glue::OwnedRef<BlendFinish>, blendFinish, MERROW_ALLOWED("VORN::CamBuilder::BlendFinish"))             \
    A(merrow::glue::OwnedRef<EdgeFinish>, edgeFinish, MERROW_ALLOWED("VORN::CamBuilder::EdgeFinish"))                \
    A(merrow::glue::OwnedRef<DmAmBuilder>, areaMillingBuilder, MERROW_ALLOWED("VORN::CamBuilder::DmAmBuilder"))      \
    A(merrow::glue::OwnedRef<DmSurfBuilder>, dmSurfaceAreaBuilder, MERROW_ALLOWED("VORN::CamBuilder::DmSurfBuilder")) \
    A(merrow::glue::OwnedRef<DmCmBuilder>, dmContourProfileBuilder, MERROW_ALLOWED("VORN::CamBuilder::DmCmBuilder")) \
    A(merrow::glue::OwnedRef<DmRadBuilder>, dmRadBuilder, MERROW_ALLOWED("VORN::CamBuilder::DmRadBuilder"))          \
    A(merrow::glue::OwnedRef<FlowBuilder>, dmFlowBuilder, MERROW_ALLOWED("VORN::CamBuilder::FlowBuilder"))           \
    A(merrow::glue::OwnedRef<DmTpBuilder>, dmTpBuilder, MERROW_ALLOWED("VORN::CamBuilder::DmTpBuilder"))             \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, stockPartBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, scMethod)                                                                                                 \
    A(int, driveMethod)                                                                                              \
    A(merrow::glue::OwnedRef<ProjVecCiBuilder>, projVecBuilder, MERROW_ALLOWED("VORN::CamBuilder::ProjVecCiBuilder")) \
    A(int, cutDirType)                                                                                               \
    A(bool, applyAutoAuxFloor)                                                                                       \
    A(double, autoAuxFloorDis)                                                                                       \
    A(JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type, accessVectorMethod)                                      \
    A(double[3], accessVector)                                                                                       \
    A(int, outputMode)                                                                                               \
    A(int, cleanupType)                                                                                              \
    A(merrow::glue::OwnedRef<ToolAxisCiBuilder>, toolAxisCiBuilder,                                                  \
      MERROW_ALLOWED("VORN::CamBuilder::ToolAxisCiBuilder"))                                                         \
    A(merrow::glue::OwnedRef<ToolAxisAdvanced>, toolAxisAdvanced, MERROW_ALLOWED("VORN::CamBuilder::ToolAxisAdvanced")) \
    A(merrow::glue::OwnedRef<ToolAxisFixed>, toolAxisFixed, MERROW_ALLOWED("VORN::CamBuilder::ToolAxisFixed"))       \
    A(merrow::glue::OwnedRef<ToolAxisVariable>, toolAxisVariable, MERROW_ALLOWED("VORN::CamBuilder::ToolAxisVariable")) \
    A(merrow::glue::OwnedRef<DmUserParmsCiBuilder>, dmUserParmsCiBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::DmUserParmsCiBuilder"))                                                      \
    A(merrow::glue::OwnedRef<DmUserExitCiBuilder>, dmUserExitCiBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::DmUserExitCiBuilder"))                                                       \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, numberOfBlades,                                                 \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(merrow::glue::OwnedRef<BladeCutLevels>, cutLevels, MERROW_ALLOWED("VORN::CamBuilder::BladeCutLevels"))
    MERROW_ATTRIBUTES(SurfaceContourBuilder_ATTRIBUTES);
};

class MERROW_API SurfaceContourBuilderFactory {
public:
    static SurfaceContourBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
