#pragma once
#include "framework/CamBuilder_Bounds.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#include "milling/CamBuilder_MillOperationBuilder.hpp"

#include <initializer_list>

class PARAM;
struct PARAM_set_machining_data_s;

// 0: the part boundary is found automatically; 1: it is not.
enum JA_PLANAR_OPERATION_BUILDER_automatic_part_boundary_method_types : int {};

namespace VORN::CamBuilder {

class CutLevel;
class Geometry;
class ICamGeometry;
class InheritableDoubleBuilder;
class MillingStepoverBuilder;
class PmopToolAxisCiBuilder;
class ToolAxisFixed;

extern MERROW_API int PlanarOperationBuilderClassId;

// The base of the planar family of milling operations (the core's PMOP): the cut pattern, boundary stepover,
// global depth per cut, fixed tool axis and the planar items; it reads, checks and writes most of the milling
// cut parameters, and makes its geometry types with the callbacks that keep the core in step.
class MERROW_API PlanarOperationBuilder : public MillOperationBuilder {
    MERROW_OM_CLASS(PlanarOperationBuilder);

public:
    // Item 319 holds the number plus 1.
    virtual int GetExtraProfilePasses() { return merrow::bounds::Shown(m_cutExtraProfilePasses, 1); }
    virtual void SetExtraProfilePasses(int passes);
    virtual int GetFilletingStatus();
    virtual bool GetCornerLoopsStatus();
    virtual bool GetFilletSupported() { return m_filletSupported; }
    // Trochoidal cut pattern cutting outwards (pattern direction 2).
    virtual bool PmopIsTrochoidalOut();
    // Nothing for a null pointer.
    virtual void GetCutVolumeActual(double* volume);
    virtual void SetCutVolumeActual(double* volume);
    virtual bool IsUsingRefOper();
    virtual bool IsPlungeFinishing();
    virtual bool IsUsingRefTool();
    virtual bool IsUsing3dIpw();
    virtual JA_PLANAR_OPERATION_BUILDER_automatic_part_boundary_method_types GetAutomaticPartBoundaryMethod();
    virtual void SetAutomaticPartBoundaryMethod(JA_PLANAR_OPERATION_BUILDER_automatic_part_boundary_method_types m);
    virtual bool IsUsingZigTopology(JA_CUT_PATTERN_BUILDER_types) { return false; }

    // Runs this class's InitCreate again. The global depth per cut and the tool-axis item are made anew; the
    // ones they replace stay usable until this builder goes.
    void ResetData() override;
    int validate_nothrow() override;
    tag_t commit() override;
    void CutParamsInit() override;
    void CutParamsCommit() override;
    int CutParamsValidateNoThrow() override;
    // Item 351 only under tolerant machining or for planar milling itself.
    void CommitIpwType() override;
    // Both stepovers become constant at the record's stepover; nothing for null.
    void SetMachiningData(PARAM_set_machining_data_s* data) override;
    void cascade_destroy() override;
    char* ask_journal_class_name() override;

    bool GetGougeChecking() const { return m_gougeCheckingFlag; }
    void SetGougeChecking(bool on) { merrow::glue::StoreValue(this, m_gougeCheckingFlag, on); }
    bool GetCutUndercutToggle() const { return m_cutUndercutToggle; }
    void SetCutUndercutToggle(bool on) { merrow::glue::StoreValue(this, m_cutUndercutToggle, on); }
    bool IsCutIslandCleanup() const { return m_cutIslandCleanupStatus; }
    void SetCutIslandCleanup(bool on) { merrow::glue::StoreValue(this, m_cutIslandCleanupStatus, on); }
    int GetCornerLoops() const { return m_cornerLoops; }
    void SetCornerLoops(int loops) { merrow::glue::StoreValue(this, m_cornerLoops, loops); }
    int GetDeferCuttingStatus() const { return m_deferCuttingStatus; }
    void SetDeferCuttingStatus(int status) { merrow::glue::StoreValue(this, m_deferCuttingStatus, status); }
    int GetStockPartUse() const { return m_stockPartUse; }
    void SetStockPartUse(int use) { merrow::glue::StoreValue(this, m_stockPartUse, use); }
    int GetTlMinLengthUsage() const { return m_tlMinLengthUsage; }
    void SetTlMinLengthUsage(int usage) { merrow::glue::StoreValue(this, m_tlMinLengthUsage, usage); }
    double GetTlMinLength() const { return m_tlMinLength; }
    void SetTlMinLength(double length) { merrow::glue::StoreValue(this, m_tlMinLength, length); }

    MillingStepoverBuilder* GetBndStepoverBuilder() const;
    CutPatternBuilder* GetCutPatternBuilder() const;
    InheritableDoubleBuilder* GetCutlevDepthPerCutBuilder() const;
    PmopToolAxisCiBuilder* GetToolAxisCiBuilder() const;
    ToolAxisFixed* GetToolAxisFixed() const;
    CutLevel* GetCutLevel() const;

protected:
    PlanarOperationBuilder(int a, void* b) : MillOperationBuilder(a, b) {}
    // A null PARAM raises 3775002. The PARAM is a PMOP: the planar non-cutting moves raise for another.
    void InitCreate(PARAM* param);

    // A geometry type of this operation over an adapter that tells the core of its changes; subclasses keep
    // it in the operation's geometry list.
    virtual Geometry* CreateGeometryBuilder(int type);
    virtual int GetGeometryCustomOptions(int type, bool tolerant);
    // Tolerant machining: item 327 does not apply, or the cut follows the part within tolerances (trace 1).
    virtual bool IsTolerantMachiningActive();
    virtual void NotifyGeometryChange(ICamGeometry* adapter);

    // The adapter callbacks: after a commit, after the topology tolerances are stored, after initialisation.
    static void NotifyGeometryChangeCB(ICamGeometry* adapter);
    static void StoreTopologyData(ParamBuilder* owner, double* tolerances);
    static void InitializeCamGeometry(ICamGeometry* adapter);

    void SetFilletSupported(bool supported) { merrow::glue::StoreValue(this, m_filletSupported, supported); }
    void SetCutLevel(CutLevel* cutLevel);

    // Steps the subclasses share. The cut levels refreshed, or made.
    void InitCutLevel(PARAM* param);
    // Geometry types appended to the operation's geometry list, in this order.
    void AppendGeometryTypes(std::initializer_list<int> types);
    // Every geometry of the list written back, in order.
    void CommitGeometry();
    // A sub-builder written back under this operation's skip-validation flag; nothing for null.
    void CommitUnderOwnFlag(CamBaseBuilder* builder);
    // The cut levels' global depth per cut takes the record's depth, when both exist.
    void SetCutLevelDepthPerCut(PARAM_set_machining_data_s* data);

private:
    void SetCutPatternBuilder(CutPatternBuilder* builder);
    void SetCutlevDepthPerCutBuilder(InheritableDoubleBuilder* builder);

#define PlanarOperationBuilder_ATTRIBUTES(A)                                                                         \
    A(bool, gougeCheckingFlag)                                                                                       \
    A(bool, cutUndercutToggle)                                                                                       \
    A(merrow::glue::OwnedRef<MillingStepoverBuilder>, bndStepoverBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::MillingStepoverBuilder"))                                                    \
    A(bool, cutIslandCleanupStatus)                                                                                  \
    A(int, cutExtraProfilePasses)                                                                                    \
    A(merrow::glue::OwnedRef<CutPatternBuilder>, cutPatternBuilder,                                                  \
      MERROW_ALLOWED("VORN::CamBuilder::CutPatternBuilder"))                                                         \
    A(int, cornerLoops)                                                                                              \
    A(int, deferCuttingStatus)                                                                                       \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cutlevDepthPerCutBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(bool, filletSupported)                                                                                         \
    A(int, stockPartUse)                                                                                             \
    A(int, tlMinLengthUsage)                                                                                         \
    A(double, tlMinLength)                                                                                           \
    A(double[2], cutVolumeActual)                                                                                    \
    A(merrow::glue::OwnedRef<PmopToolAxisCiBuilder>, tlAxisCiBuilder,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::PmopToolAxisCiBuilder"))                                                     \
    A(merrow::glue::OwnedRef<ToolAxisFixed>, toolAxisFixed, MERROW_ALLOWED("VORN::CamBuilder::ToolAxisFixed"))       \
    A(bool, automaticPartBoundaryMethod)                                                                             \
    A(merrow::glue::OwnedRef<CutLevel>, cutLevel, MERROW_ALLOWED("VORN::CamBuilder::CutLevel"))
    MERROW_ATTRIBUTES(PlanarOperationBuilder_ATTRIBUTES);

    // Not an attribute: the depth-per-cut and tool-axis items a later InitCreate replaced. A caller may still
    // hold one; each goes with this builder, once, also when an undo has put it back in its slot.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API PlanarOperationBuilderFactory {
public:
    static PlanarOperationBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
