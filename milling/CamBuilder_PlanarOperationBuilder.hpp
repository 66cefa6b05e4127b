/*
 * Presents a planar milling operation as an editable object: InitCreate reads a PARAM into
 * attributes and sub-builders, callers change them through the accessors, and validation and
 * commit check them and write them back. MERROW_OLDER_BUILD picks one of two declarations of the
 * same class, so a given build sees a single shape. In both, the values and owned sub-builders are
 * listed in an attribute macro, while a second, shorter list names state kept outside the
 * attributes. ResetData runs InitCreate again on a live builder; items it replaces are retired
 * rather than destroyed, because callers may still hold them. The factory at the end is the same
 * in both builds.
 */
#pragma once
#include "framework/CamBuilder_Bounds.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#include "milling/CamBuilder_MillOperationBuilder.hpp"

#include <initializer_list>

// PARAM appears in this header only behind pointers, so a forward declaration is enough. Code that
// looks inside one needs its full definition.
class PARAM;
// Taken by pointer in the newer branch, by SetMachiningData and SetCutLevelDepthPerCut. The older
// branch does not use it.
struct PARAM_set_machining_data_s;

// 0: the part boundary is found automatically; 1: it is not.
enum JA_PLANAR_OPERATION_BUILDER_automatic_part_boundary_method_types : int {};

namespace VORN::CamBuilder {

// Declared ahead of the branches, so both shapes of the class share one id variable. It is extern:
// the definition belongs in exactly one source file, and a second one would break the link.
extern MERROW_API int PlanarOperationBuilderClassId;

#if MERROW_OLDER_BUILD

// The sub-builder types are named here only as pointers and as OwnedRef arguments, which keeps
// their headers out of this one. A source file that calls into a sub-builder must include that
// type's own header.
class ArcOutputTypeCiBuilder;
class BndCutAngleCiBuilder;
class BndCutDirCiBuilder;
class BndStepoverCiBuilder;
class FinishPassesBuilder;
class InheritableDoubleBuilder;
class InheritableToolDepBuilder;
class PmopAmStepoverCiBuilder;
class PmopCutMethodCiBuilder;
class PmopToolAxisCiBuilder;
class RoundPointBuilder;
class SmallAreaBuilder;
class ToolAxisFixed;

// The base of the planar family of milling operations (the core's PMOP). The older release has no cut-parameter
// group: the operation holds the planar cut parameters itself, reads them from the operation's items, checks
// them and writes them back.
class MERROW_API PlanarOperationBuilder : public MillOperationBuilder {
    MERROW_OM_CLASS(PlanarOperationBuilder);

public:
    // Item 319 holds the number plus 1.
    virtual int GetExtraProfilePasses() { return merrow::bounds::Shown(m_cutExtraProfilePasses, 1); }
    // The member keeps the item's form, one above the number shown: 3 passes are held as 4, and no
    // passes as 1. The getter takes the 1 off again, so code that compares or copies the raw
    // member with a shown number is wrong by one pass.
    virtual void SetExtraProfilePasses(int passes);
    virtual int GetFilletingStatus();
    virtual bool GetFilletSupported() { return m_filletSupported; }
    // Nothing for a null pointer.
    virtual void GetCutVolumeActual(double* volume);
    // The volume is an attribute of two doubles, so a pointer passed here or to the getter must
    // address two of them. The parameter type does not carry that length, and the compiler will
    // not catch a pointer to a single double.
    virtual void SetCutVolumeActual(double* volume);
    // 1 when the fillet option as stored is 1, else 0; the setter stores 1 for 1 and 0 for anything else.
    int GetCornerFilletType() const { return m_cornerFilletType == 1 ? 1 : 0; }
    // The getter folds without writing back: a member holding 2 is shown as 0 yet stays 2 until
    // this setter runs. Calling the setter with the getter's own result can therefore change the
    // stored value, here from 2 to 0.
    void SetCornerFilletType(int type) { merrow::glue::StoreValue(this, m_cornerFilletType, type == 1 ? 1 : 0); }
    // The cut method of the cut-method item; 0 without one.
    int GetCutPattern() const;

    // Runs this class's InitCreate again. The global depth per cut and the tool-axis item are made anew; the
    // ones they replace stay usable until this builder goes.
    void ResetData() override;
    // Overrides the base's check; the private ValidateValues covers the plain values this class
    // holds itself. Both return an int, so a result can be handed up as a code.
    int validate_nothrow() override;
    // The way back to the operation: edits made through the setters live in the attributes until a
    // commit writes them. CommitValues is the private step for the values this class holds itself.
    tag_t CommitImpl() override;
    // The fixed tool axis and the retired items lie outside the attribute list, so they need care
    // of their own when the builder goes. Each must be destroyed once, even if an undo has put a
    // retired item back in its slot.
    void cascade_destroy() override;
    // The fixed tool axis is held outside the attributes: a copy makes its own, which its tool-axis item edits.
    void post_copy() override;
    char* ask_journal_class_name() override;

    // Null a pointer and the pair is left alone.
    void GetTolInOut(double* intol, double* outtol) const;
    // The two tolerances are kept together in one double[2] attribute and are set as a pair. To
    // change one, read both with GetTolInOut first and pass the other back unchanged.
    void SetTolInOut(double intol, double outtol);

// A getter and an undo-logged setter per plain value.
#define MERROW_PLANAR_VALUE(type, name, member)                                                                     \
    type Get##name() const { return member; }                                                                        \
    void Set##name(type value) { merrow::glue::StoreValue(this, member, value); }
    // This line makes GetStockFloor and SetStockFloor over m_stockFloor. Name and member are
    // separate arguments because they do not always match: GougeChecking works on
    // m_gougeCheckingFlag. The setter passes its value on as given, with no range check of its
    // own, so bad values are a matter for validation. Going through StoreValue is what logs the
    // change for undo; a direct assignment to the member would skip that.
    MERROW_PLANAR_VALUE(double, StockFloor, m_stockFloor)
    MERROW_PLANAR_VALUE(double, StockCheck, m_stockCheck)
    MERROW_PLANAR_VALUE(double, CornerFeedAdjustPercent, m_cornerFeedAdjustPercent)
    MERROW_PLANAR_VALUE(double, CornerPrevTlDiam, m_cornerPrevTlDiam)
    MERROW_PLANAR_VALUE(double, CornerTlDiamPercent, m_cornerTlDiamPercent)
    MERROW_PLANAR_VALUE(double, MaxCutTraversPercent, m_maxCutTraversPercent)
    MERROW_PLANAR_VALUE(double, CutVolumeMin, m_cutVolumeMin)
    MERROW_PLANAR_VALUE(double, TlMinLength, m_tlMinLength)
    MERROW_PLANAR_VALUE(int, CutlevMethod, m_cutlevMethod)
    MERROW_PLANAR_VALUE(int, PatternSecondary, m_patternSecondary)
    MERROW_PLANAR_VALUE(int, CutBetweenMethod, m_cutBetweenMethod)
    MERROW_PLANAR_VALUE(int, CutReseqRegionMethod, m_cutReseqRegionMethod)
    MERROW_PLANAR_VALUE(int, AcrossVoidsMethod, m_acrossVoidsMethod)
    MERROW_PLANAR_VALUE(int, CuttingRegionConnection, m_cuttingRegionConnection)
    MERROW_PLANAR_VALUE(int, CutFollowProgression, m_cutFollowProgression)
    MERROW_PLANAR_VALUE(int, CornerLoops, m_cornerLoops)
    MERROW_PLANAR_VALUE(int, CornerSlowdownStatus, m_cornerSlowdownStatus)
    MERROW_PLANAR_VALUE(int, CornerNumSteps, m_cornerNumSteps)
    MERROW_PLANAR_VALUE(int, CornerSlowdownLengthMethod, m_cornerSlowdownLengthMethod)
    MERROW_PLANAR_VALUE(int, DeferCuttingStatus, m_deferCuttingStatus)
    MERROW_PLANAR_VALUE(int, MaxCutTraverseType, m_maxCutTraverseType)
    MERROW_PLANAR_VALUE(int, CornerCirFeedComp, m_cornerCirFeedComp)
    MERROW_PLANAR_VALUE(int, StockPartUse, m_stockPartUse)
    MERROW_PLANAR_VALUE(int, CutlevRangeSubdivType, m_cutlevRangeSubdivType)
    MERROW_PLANAR_VALUE(int, CutLevelOrder, m_cutLevelOrder)
    MERROW_PLANAR_VALUE(int, CutCtrlTrimMethod, m_cutCtrlTrimMethod)
    MERROW_PLANAR_VALUE(int, CutVolumeUsage, m_cutVolumeUsage)
    MERROW_PLANAR_VALUE(int, TlMinLengthUsage, m_tlMinLengthUsage)
    MERROW_PLANAR_VALUE(int, GeomSteepMethod, m_geomSteepMethod)
    MERROW_PLANAR_VALUE(int, SimplifyShapesMethod, m_simplifyShapesMethod)
    MERROW_PLANAR_VALUE(bool, GougeChecking, m_gougeCheckingFlag)
    MERROW_PLANAR_VALUE(bool, CutFollowCheckStatus, m_cutFollowCheckStatus)
    MERROW_PLANAR_VALUE(bool, CutWallsOnly, m_cutWallsOnly)
    MERROW_PLANAR_VALUE(bool, CutUndercutToggle, m_cutUndercutToggle)
    MERROW_PLANAR_VALUE(bool, CutMinimizeNumberOfEngages, m_cutMinimizeNumberOfEngages)
    MERROW_PLANAR_VALUE(bool, MaxCutTrasverseStatus, m_maxCutTrasverseStatus)
    MERROW_PLANAR_VALUE(bool, StockFloorStatus, m_stockFloorStatus)
#undef MERROW_PLANAR_VALUE
    bool IsCutIslandCleanup() const { return m_cutIslandCleanupStatus; }
    // Written out by hand because the getter's name begins with Is, while the macro above can only
    // make names that begin with Get.
    void SetCutIslandCleanup(bool on) { merrow::glue::StoreValue(this, m_cutIslandCleanupStatus, on); }
    // No subclass of the older release sets it: callers do.
    void SetFilletSupported(bool supported) { merrow::glue::StoreValue(this, m_filletSupported, supported); }

    // The sub-builder getters hand out pointers to objects this builder owns through its OwnedRef
    // attributes. Callers edit the object in place and must not delete it, nor use it after this
    // builder is gone.
    BndCutAngleCiBuilder* GetBndCutAngleCiBuilder() const;
    BndStepoverCiBuilder* GetBndStepoverCiBuilder() const;
    BndCutDirCiBuilder* GetBndCutDirCiBuilder() const;
    InheritableToolDepBuilder* GetMinTraversalDistBuilder() const;
    PmopCutMethodCiBuilder* GetPmopCutMethodCiBuilder() const;
    InheritableDoubleBuilder* GetStockWallBuilder() const;
    RoundPointBuilder* GetRoundPointBuilder() const;
    InheritableToolDepBuilder* GetTrochoidPathWidthDistBuilder() const;
    InheritableToolDepBuilder* GetTrochoidPathMinWidthDistBuilder() const;
    InheritableDoubleBuilder* GetTrochoidStepoverLimitBuilder() const;
    InheritableToolDepBuilder* GetTrochoidPathStepoverDistBuilder() const;
    InheritableToolDepBuilder* GetMaxCutTraverseDistanceBuilder() const;
    InheritableDoubleBuilder* GetStockBlankBuilder() const;
    InheritableDoubleBuilder* GetBlankDistBuilder() const;
    InheritableToolDepBuilder* GetBlankOverhangBuilder() const;
    // Fetch this again after ResetData. The earlier pointer can still be used, but it then refers
    // to a retired item that is no longer in this builder's slot, so edits to it are not edits to
    // the current depth per cut.
    InheritableDoubleBuilder* GetCutlevDepthPerCutBuilder() const;
    InheritableDoubleBuilder* GetCornerCirFeedCompMaxCutBuilder() const;
    InheritableDoubleBuilder* GetCornerCirFeedCompMinCutBuilder() const;
    InheritableDoubleBuilder* GetCornerFilletPathRadiusBuilder() const;
    InheritableDoubleBuilder* GetMinimunCornerFilletRadiusBuilder() const;
    InheritableDoubleBuilder* GetCornerMinAngleBuilder() const;
    InheritableDoubleBuilder* GetCornerMaxAngleBuilder() const;
    InheritableDoubleBuilder* GetStockPartBuilder() const;
    // Not the same as GetStockFloor: that one returns the plain double stockFloor, this one the
    // sub-builder held in stockFloorBuilder. They are two attributes, and SetStockFloor stores
    // into the double alone.
    InheritableDoubleBuilder* GetStockFloorBuilder() const;
    InheritableDoubleBuilder* GetStockTrimBuilder() const;
    InheritableDoubleBuilder* GetMinimumThicknessBuilder() const;
    InheritableDoubleBuilder* GetValleyOverlapDistBuilder() const;
    InheritableDoubleBuilder* GetValleySteepAngleBuilder() const;
    PmopAmStepoverCiBuilder* GetStepoverCiBuilder() const;
    // Replaced by each ResetData, like the depth per cut, so a pointer kept across a reset refers
    // to the retired item. The item edits the fixed axis that GetToolAxisFixed returns.
    PmopToolAxisCiBuilder* GetToolAxisCiBuilder() const;
    ArcOutputTypeCiBuilder* GetArcOutputTypeCiBuilder() const;
    FinishPassesBuilder* GetFinishPassesBuilder() const;
    SmallAreaBuilder* GetSmallAreaBuilder() const;
    // The fixed tool axis of the tool-axis item; the older release holds it outside the attributes.
    ToolAxisFixed* GetToolAxisFixed() const;

protected:
    // Only hands its arguments to the base. The operation's data arrives with InitCreate, so an
    // object that has been constructed but not initialised does not yet describe any operation.
    // Being protected, it keeps outside code from constructing a builder directly.
    PlanarOperationBuilder(int a, void* b) : MillOperationBuilder(a, b) {}
    // A null PARAM raises 3775002. The PARAM is a PMOP: the planar non-cutting moves raise for another.
    void InitCreate(PARAM* param);

private:
    // Gives this struct direct access to the private attributes and helpers. Renaming or retyping
    // an attribute can therefore break code outside the class's own methods.
    friend struct PlanarOperationBuilderValues;

    // InitItems and InitValues split the reading done from a PARAM in two. They can run more than
    // once on the same builder, since ResetData repeats InitCreate, so neither may assume that the
    // slots and values are still in their initial state.
    void InitItems(PARAM* param);
    void InitValues(PARAM* param);
    // The counterpart of InitValues. A value added to the attribute list has to be handled in
    // both: read but not written, an edit would be lost at commit; written but not read, the
    // commit would overwrite the operation's value with whatever the member started with.
    void CommitValues(PARAM* param);
    // Worth extending along with InitValues and CommitValues when a value is added, since the
    // setters made by the macro above let any value of the right type through.
    int ValidateValues();

// One list drives everything done per attribute: each entry gives a type, a name without the m_
// prefix and, for an owned sub-builder, the class name allowed in the slot. The accessors above
// use the same names with m_, so an entry and its accessors must be renamed together. Each line
// but the last must end in a backslash. Do not put a // comment inside the list: lines are joined
// before comments are removed, so it would swallow the entries after it.
#define PlanarOperationBuilder_ATTRIBUTES(A)                                                                         \
    A(double[2], tolInOut)                                                                                           \
    A(double, stockFloor)                                                                                            \
    A(double, stockCheck)                                                                                            \
    A(double, cornerFeedAdjustPercent)                                                                               \
    A(double, cornerPrevTlDiam)                                                                                      \
    A(double, cornerTlDiamPercent)                                                                                   \
    A(double, maxCutTraversPercent)                                                                                  \
    A(double, cutVolumeMin)                                                                                          \
    A(double, tlMinLength)                                                                                           \
    A(double[2], cutVolumeActual)                                                                                    \
    A(merrow::glue::OwnedRef<BndCutAngleCiBuilder>, bndCutAngleCiBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::BndCutAngleCiBuilder"))                                                      \
    A(merrow::glue::OwnedRef<BndStepoverCiBuilder>, bndStepoverCiBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::BndStepoverCiBuilder"))                                                      \
    A(merrow::glue::OwnedRef<BndCutDirCiBuilder>, bndCutDirCiBuilder,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::BndCutDirCiBuilder"))                                                        \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, minTraversalDistBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<PmopCutMethodCiBuilder>, pmopCutMethodCiBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::PmopCutMethodCiBuilder"))                                                    \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, stockWallBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<RoundPointBuilder>, roundPointBuilder,                                                  \
      MERROW_ALLOWED("VORN::CamBuilder::RoundPointBuilder"))                                                         \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, trochoidPathWidthDistBuilder,                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, trochoidPathMinWidthDistBuilder,                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, trochoidStepoverLimitBuilder,                                \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, trochoidPathStepoverDistBuilder,                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, maxCutTraverseDistanceBuilder,                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, stockBlankBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, blankDistBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, blankOverhangBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cutlevDepthPerCutBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cornerCirFeedCompMaxCutBuilder,                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cornerCirFeedCompMinCutBuilder,                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cornerFilletPathRadiusBuilder,                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, minimunCornerFilletRadiusBuilder,                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cornerMinAngleBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cornerMaxAngleBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, stockPartBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, stockFloorBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, stockTrimBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, minimumThicknessBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, valleyOverlapDistBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, valleySteepAngleBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<PmopAmStepoverCiBuilder>, stepoverCiBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::PmopAmStepoverCiBuilder"))                                                   \
    A(merrow::glue::OwnedRef<PmopToolAxisCiBuilder>, tlAxisCiBuilder,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::PmopToolAxisCiBuilder"))                                                     \
    A(merrow::glue::OwnedRef<ArcOutputTypeCiBuilder>, arcOutputTypeCiBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::ArcOutputTypeCiBuilder"))                                                    \
    A(merrow::glue::OwnedRef<FinishPassesBuilder>, finishPassesBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::FinishPassesBuilder"))                                                       \
    A(merrow::glue::OwnedRef<SmallAreaBuilder>, smallAreaBuilder, MERROW_ALLOWED("VORN::CamBuilder::SmallAreaBuilder")) \
    A(int, cutlevMethod)                                                                                             \
    A(int, patternSecondary)                                                                                         \
    A(int, cutBetweenMethod)                                                                                         \
    A(int, cutReseqRegionMethod)                                                                                     \
    A(int, acrossVoidsMethod)                                                                                        \
    A(int, cuttingRegionConnection)                                                                                  \
    A(int, cutExtraProfilePasses)                                                                                    \
    A(int, cutFollowProgression)                                                                                     \
    A(int, cornerLoops)                                                                                              \
    A(int, cornerSlowdownStatus)                                                                                     \
    A(int, cornerNumSteps)                                                                                           \
    A(int, cornerSlowdownLengthMethod)                                                                               \
    A(int, deferCuttingStatus)                                                                                       \
    A(int, maxCutTraverseType)                                                                                       \
    A(int, cornerCirFeedComp)                                                                                        \
    A(int, cornerFilletType)                                                                                         \
    A(int, stockPartUse)                                                                                             \
    A(int, cutlevRangeSubdivType)                                                                                    \
    A(int, cutLevelOrder)                                                                                            \
    A(int, cutCtrlTrimMethod)                                                                                        \
    A(int, cutVolumeUsage)                                                                                           \
    A(int, tlMinLengthUsage)                                                                                         \
    A(int, geomSteepMethod)                                                                                          \
    A(int, simplifyShapesMethod)                                                                                     \
    A(bool, gougeCheckingFlag)                                                                                       \
    A(bool, cutFollowCheckStatus)                                                                                    \
    A(bool, cutWallsOnly)                                                                                            \
    A(bool, cutUndercutToggle)                                                                                       \
    A(bool, cutIslandCleanupStatus)                                                                                  \
    A(bool, cutMinimizeNumberOfEngages)                                                                              \
    A(bool, maxCutTrasverseStatus)                                                                                   \
    A(bool, filletSupported)                                                                                         \
    A(bool, stockFloorStatus)
    // Applies the list to the class. The inline accessors further up may already use the m_
    // members because the bodies of member functions are compiled as if they stood after the
    // complete class.
    MERROW_ATTRIBUTES(PlanarOperationBuilder_ATTRIBUTES);
// A second list, for state that is not an attribute. The first argument states how the member is
// kept, owned for the fixed axis tag and retired for the replaced items; the second is the
// member's name without m_. Both members are declared just below, and a further member of this
// kind needs an entry here as well as its declaration.
#define PlanarOperationBuilder_KEPT(K) K(owned, toolAxisFixedTag) K(retired, retired)
    MERROW_KEPT(PlanarOperationBuilder_KEPT);

    // Not an attribute: the fixed tool axis the tool-axis item edits, by tag (null once it is gone).
    tag_t m_toolAxisFixedTag = NULL_TAG;
    // Not an attribute: the fixed axis, and the depth-per-cut and tool-axis items a later InitCreate replaced. A
    // caller may still hold one; each goes with this builder, once, also when an undo has put it back in its slot.
    FeedsRetiredBuilders m_retired;
};

#else

// CutPatternBuilder is absent from these declarations because its header is included at the top.
// That header also supplies JA_CUT_PATTERN_BUILDER_types, which IsUsingZigTopology takes by value.
class CutLevel;
class Geometry;
class ICamGeometry;
class InheritableDoubleBuilder;
class MillingStepoverBuilder;
class PmopToolAxisCiBuilder;
class ToolAxisFixed;

// The base of the planar family of milling operations (the core's PMOP): the cut pattern, boundary stepover,
// global depth per cut, fixed tool axis and the planar items; it reads, checks and writes most of the milling
// cut parameters, and makes its geometry types with the callbacks that keep the core in step.
class MERROW_API PlanarOperationBuilder : public MillOperationBuilder {
    MERROW_OM_CLASS(PlanarOperationBuilder);

public:
    // Item 319 holds the number plus 1.
    virtual int GetExtraProfilePasses() { return merrow::bounds::Shown(m_cutExtraProfilePasses, 1); }
    // Getter and setter are both virtual and share the offset of 1. A subclass that overrides one
    // should keep the other in step, or a number set would not be the number read back.
    virtual void SetExtraProfilePasses(int passes);
    virtual int GetFilletingStatus();
    virtual bool GetCornerLoopsStatus();
    virtual bool GetFilletSupported() { return m_filletSupported; }
    // Trochoidal cut pattern cutting outwards (pattern direction 2).
    virtual bool PmopIsTrochoidalOut();
    // Nothing for a null pointer.
    virtual void GetCutVolumeActual(double* volume);
    // As in the other branch, the pointer must address two doubles, the size of the
    // cutVolumeActual attribute.
    virtual void SetCutVolumeActual(double* volume);
    virtual bool IsUsingRefOper();
    virtual bool IsPlungeFinishing();
    virtual bool IsUsingRefTool();
    virtual bool IsUsing3dIpw();
    // The enum declares no enumerators, so callers cast: 0 for automatic, 1 for not. The choice is
    // kept in a bool attribute, which can tell just two methods apart; a third value would need a
    // wider attribute.
    virtual JA_PLANAR_OPERATION_BUILDER_automatic_part_boundary_method_types GetAutomaticPartBoundaryMethod();
    virtual void SetAutomaticPartBoundaryMethod(JA_PLANAR_OPERATION_BUILDER_automatic_part_boundary_method_types m);
    // The base answers no for any pattern, which is why the parameter has no name. An operation
    // with zig patterns must override this and look at the type passed in.
    virtual bool IsUsingZigTopology(JA_CUT_PATTERN_BUILDER_types) { return false; }

    // Runs this class's InitCreate again. The global depth per cut and the tool-axis item are made anew; the
    // ones they replace stay usable until this builder goes.
    void ResetData() override;
    int validate_nothrow() override;
    // Writes the edited state back to the operation. AskCommitRefusal exists because a derived
    // operation commits its cut levels after these writes: a refusal found only then would leave
    // the operation partly written.
    tag_t CommitImpl() override;
    // Also what the cut levels a derived operation commits after these writes would refuse.
    int AskCommitRefusal(bool raise) override;
    // Reading, writing and checking the cut parameters are three overrides of base methods here,
    // where the other branch has private helpers. They belong together: a parameter read in
    // CutParamsInit must also be written in CutParamsCommit, and checked if it has limits.
    void CutParamsInit() override;
    void CutParamsCommit() override;
    int CutParamsValidateNoThrow() override;
    // Item 351 only under tolerant machining or for planar milling itself.
    void CommitIpwType() override;
    // Both stepovers become constant at the record's stepover; nothing for null.
    void SetMachiningData(PARAM_set_machining_data_s* data) override;
    // The retired items are not in the attribute list, so they have to be dealt with here or below
    // this call. An item that an undo has returned to its slot is reachable both from the slot and
    // from the retired list, and must still be destroyed once.
    void cascade_destroy() override;
    char* ask_journal_class_name() override;

    bool GetGougeChecking() const { return m_gougeCheckingFlag; }
    // Like the other inline setters of this class, it goes through StoreValue so that the change
    // can be undone. Assigning the member directly would leave the undo log without it.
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
    // The usage and the length are independent attributes. SetTlMinLength does not touch the
    // usage, so a caller who wants a new length to count must see to both.
    void SetTlMinLengthUsage(int usage) { merrow::glue::StoreValue(this, m_tlMinLengthUsage, usage); }
    double GetTlMinLength() const { return m_tlMinLength; }
    void SetTlMinLength(double length) { merrow::glue::StoreValue(this, m_tlMinLength, length); }

    // The pointers returned from here on belong to this builder, which owns the objects through
    // its attributes. The depth-per-cut and tool-axis items change identity at ResetData, so fetch
    // those two again afterwards.
    MillingStepoverBuilder* GetBndStepoverBuilder() const;
    CutPatternBuilder* GetCutPatternBuilder() const;
    InheritableDoubleBuilder* GetCutlevDepthPerCutBuilder() const;
    PmopToolAxisCiBuilder* GetToolAxisCiBuilder() const;
    // In this branch the fixed axis is an owned attribute like the other sub-builders. That is why
    // this shape of the class has no tag member for it and no post_copy override.
    ToolAxisFixed* GetToolAxisFixed() const;
    // May be null: the cut levels are made or refreshed by InitCutLevel, a step the subclasses
    // share. Check the pointer before use, as SetCutLevelDepthPerCut allows for when it acts only
    // if both the levels and the record exist.
    CutLevel* GetCutLevel() const;

protected:
    // Passes its arguments to the base and nothing more; InitCreate must follow before the builder
    // describes an operation.
    PlanarOperationBuilder(int a, void* b) : MillOperationBuilder(a, b) {}
    // A null PARAM raises 3775002. The PARAM is a PMOP: the planar non-cutting moves raise for another.
    void InitCreate(PARAM* param);

    // A geometry type of this operation over an adapter that tells the core of its changes; subclasses keep
    // it in the operation's geometry list.
    virtual Geometry* CreateGeometryBuilder(int type);
    // The tolerant state is an argument, so the answer is for the state the caller names, which
    // need not be what IsTolerantMachiningActive returns at that moment.
    virtual int GetGeometryCustomOptions(int type, bool tolerant);
    // Tolerant machining: item 327 does not apply, or the cut follows the part within tolerances (trace 1).
    virtual bool IsTolerantMachiningActive();
    // The virtual side of the notification, which a subclass can override. The static callback of
    // nearly the same name cannot be overridden and has no builder of its own to work on.
    virtual void NotifyGeometryChange(ICamGeometry* adapter);

    // The adapter callbacks: after a commit, after the topology tolerances are stored, after initialisation.
    static void NotifyGeometryChangeCB(ICamGeometry* adapter);
    // Static, like the other two callbacks, so that its address fits a plain function pointer. The
    // builder comes in as a ParamBuilder, so members of this class are out of reach without a
    // cast. The tolerances arrive as a bare pointer: both sides must agree on how many there are.
    static void StoreTopologyData(ParamBuilder* owner, double* tolerances);
    // Receives just the adapter, with no owner argument, so whatever it needs of the operation has
    // to be reached through that adapter.
    static void InitializeCamGeometry(ICamGeometry* adapter);

    // Protected in this branch, where it is public in the other: whether filleting is supported is
    // for the subclasses to say, not for callers.
    void SetFilletSupported(bool supported) { merrow::glue::StoreValue(this, m_filletSupported, supported); }
    // The slot is an OwnedRef, so the cut levels passed in become this builder's property. Do not
    // hand over an object that something else will destroy.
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
    // The reference tool set on the operation; nothing for a PARAM that is no operation.
    void SetOperationReferenceTool(CUTTER* tool);

private:
    // Private, unlike SetCutLevel: a subclass can edit the cut pattern through its getter but
    // cannot swap the object itself.
    void SetCutPatternBuilder(CutPatternBuilder* builder);
    // A depth item that is replaced must not be destroyed on the spot, since a caller may have its
    // pointer from GetCutlevDepthPerCutBuilder. It has to stay alive in m_retired until the
    // builder goes.
    void SetCutlevDepthPerCutBuilder(InheritableDoubleBuilder* builder);

// Has the same macro name as the list in the other branch, which is no clash because just one
// branch is compiled. The two lists are separate: an attribute wanted in both builds must be added
// to each, with its accessors. The backslash rule holds here too, as does the ban on // comments
// between entries.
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
    // Takes effect on the list of this branch, so the m_ members that the inline accessors above
    // rely on are those named there.
    MERROW_ATTRIBUTES(PlanarOperationBuilder_ATTRIBUTES);
// One entry is enough here: the fixed tool axis is in the attribute list, and the replaced items
// are the only state kept outside it.
#define PlanarOperationBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(PlanarOperationBuilder_KEPT);

    // Not an attribute: the depth-per-cut and tool-axis items a later InitCreate replaced. A caller may still
    // hold one; each goes with this builder, once, also when an undo has put it back in its slot.
    FeedsRetiredBuilders m_retired;
};

#endif

// Stands after the branches, so callers create the builder in the same way in either build. They
// need it because the builder's constructor and InitCreate are both protected.
class MERROW_API PlanarOperationBuilderFactory {
public:
    // The PARAM has to meet InitCreate's conditions, not null and a PMOP. The result is typed as
    // the planar base, so a caller who needs members of a more specific operation must cast.
    static PlanarOperationBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
