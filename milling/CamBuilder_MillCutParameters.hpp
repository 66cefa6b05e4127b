/*
 * Holds the milling cut parameter group as one table of attributes and generates the storage and
 * accessors of the class from it. Each row names a kind, and macros whose names are pasted
 * together with that kind choose the member type, the permitted class, the getter and the one
 * access section that declares the setter. The .cpp file expands the same table once more for the
 * accessor definitions, so a changed row reaches declaration, storage and definition together.
 * InitCreate supplies the sub-builders and a few of the plain values; the other plain values are
 * set through their inline accessors.
 */
#pragma once
#include "milling/CamBuilder_CutParameters.hpp"

class PARAM;

// Corner finding of item 436.
enum JA_CUT_PARAMETERS_corner_finding_types : int {};

namespace VORN::CamBuilder {

// Forward declarations are enough for the pointers in the accessor signatures. Code that calls
// into a sub-builder has to include that builder's own header, as the .cpp file does for the
// factories.
class AcrossVoids;
class BndCutDirCiBuilder;
class CleanupOutput;
class CleanupSettings;
class CornerControlBuilder;
class ExtendAtEdges;
class FinishPassesBuilder;
class InheritableDoubleBuilder;
class InheritableToolDepBuilder;
class LevelToLevel;
class LowerLimit;
class MaxCutTraverse;
class MillingCutAngle;
class MillingStepoverBuilder;
class MinCutVolume;
class MultiDepthCut;
class OutputUncutRegions;
class SmallAreaBuilder;
class SteepContainment;
class ToolAxisChange;
class ToolAxisTiltBuilder;
class TrochoidalSettings;
class UpDownCutting;
class ZAxisSmoothingBuilder;

extern MERROW_API int MillCutParametersClassId;

// The attributes in schema order: X(kind, type, attribute, getter, setter). Kind: SUB an owned sub-builder
// with a public setter, SUB_PROTECTED and SUB_PRIVATE one whose setter is protected or private, VALUE a
// plain value that the owning operation fills and writes.
#define MERROW_MILL_CUT_PARAMETERS(X)                                                                                \
    X(SUB, BndCutDirCiBuilder, cutDirection, GetCutDirection, SetCutDirection)                                       \
    X(SUB, MillingCutAngle, cutAngle, GetCutAngle, SetCutAngle)                                                      \
    X(VALUE, int, cutOrder, GetCutOrder, SetCutOrder)                                                                \
    X(VALUE, bool, minimizeNumberOfEngages, IsMinimizeNumberOfEngages, SetMinimizeNumberOfEngages)                   \
    X(SUB, InheritableDoubleBuilder, blankDistance, GetBlankDistance, SetBlankDistance)                              \
    X(SUB, FinishPassesBuilder, finishPasses, GetFinishPasses, SetFinishPasses)                                      \
    X(VALUE, int, floorSameAsPartStock, GetFloorSameAsPartStock, SetFloorSameAsPartStock)                            \
    X(SUB_PRIVATE, InheritableDoubleBuilder, floorStock, GetFloorStock, SetFloorStock)                               \
    X(VALUE, bool, stockFloorStatus, GetStockFloorStatus, SetStockFloorStatus)                                       \
    X(SUB, InheritableDoubleBuilder, blankStock, GetBlankStock, SetBlankStock)                                       \
    X(SUB_PRIVATE, InheritableDoubleBuilder, wallStock, GetWallStock, SetWallStock)                                  \
    X(SUB_PRIVATE, InheritableDoubleBuilder, checkStock, GetCheckStock, SetCheckStock)                               \
    X(SUB, InheritableDoubleBuilder, trimStock, GetTrimStock, SetTrimStock)                                          \
    X(SUB_PRIVATE, InheritableDoubleBuilder, shroudStock, GetShroudStock, SetShroudStock)                            \
    X(SUB_PRIVATE, InheritableDoubleBuilder, bladeStock, GetBladeStock, SetBladeStock)                               \
    X(SUB_PRIVATE, InheritableDoubleBuilder, blendStock, GetBlendStock, SetBlendStock)                               \
    X(SUB_PRIVATE, InheritableDoubleBuilder, hubStock, GetHubStock, SetHubStock)                                     \
    X(VALUE, int, plungeDirection, GetPlungeDirection, SetPlungeDirection)                                           \
    X(VALUE, int, regionSequencing, GetRegionSequencing, SetRegionSequencing)                                        \
    X(VALUE, int, regionConnection, GetRegionConnection, SetRegionConnection)                                        \
    X(VALUE, bool, followCheck, IsFollowCheck, SetFollowCheck)                                                       \
    X(VALUE, int, traverseOpenPasses, GetTraverseOpenPasses, SetTraverseOpenPasses)                                  \
    X(VALUE, int, trimControl, GetTrimControl, SetTrimControl)                                                       \
    X(VALUE, int, cutTraceMethod, GetCutTraceMethod, SetCutTraceMethod)                                              \
    X(SUB_PROTECTED, InheritableDoubleBuilder, minMaterialThickness, GetMinMaterialThickness,                        \
      SetMinMaterialThickness)                                                                                       \
    X(SUB, SmallAreaBuilder, smallAreaAvoidance, GetSmallAreaAvoidance, SetSmallAreaAvoidance)                       \
    X(VALUE, bool, boundaryApproximation, IsBoundaryApproximation, SetBoundaryApproximation)                         \
    X(VALUE, bool, allowUndercutting, IsAllowUndercutting, SetAllowUndercutting)                                     \
    X(VALUE, int, simplifyShapes, GetSimplifyShapes, SetSimplifyShapes)                                              \
    X(VALUE, int, usePrevious2DIpw, GetUsePrevious2DIpw, SetUsePrevious2DIpw)                                        \
    X(SUB, MillingStepoverBuilder, stepover, GetStepover, SetStepover)                                               \
    X(SUB, ToolAxisTiltBuilder, toolAxisTilt, GetToolAxisTilt, SetToolAxisTilt)                                      \
    X(VALUE, bool, cutWallsOnly, GetCutWallsOnly, SetCutWallsOnly)                                                   \
    X(VALUE, int, rollToolOverEdges, GetRollToolOverEdges, SetRollToolOverEdges)                                     \
    X(VALUE, double, toolpathSmoothing, GetToolpathSmoothing, SetToolpathSmoothing)                                  \
    X(VALUE, double, toolAxisSmoothing, GetToolAxisSmoothing, SetToolAxisSmoothing)                                  \
    X(SUB_PRIVATE, InheritableToolDepBuilder, fromLeadingEdge, GetFromLeadingEdge, SetFromLeadingEdge)               \
    X(SUB_PRIVATE, InheritableToolDepBuilder, fromTrailingEdge, GetFromTrailingEdge, SetFromTrailingEdge)            \
    X(VALUE, double, tlaxisBladeRollAngle, GetTlaxisBladeRollAngle, SetTlaxisBladeRollAngle)                         \
    X(VALUE, double, rotaryMinAngleLimit, GetRotaryMinAngleLimit, SetRotaryMinAngleLimit)                            \
    X(VALUE, double, rotaryMaxAngleLimit, GetRotaryMaxAngleLimit, SetRotaryMaxAngleLimit)                            \
    X(SUB, InheritableDoubleBuilder, partStockOffset, GetPartStockOffset, SetPartStockOffset)                        \
    X(VALUE, int, actionWhenGouging, GetActionWhenGouging, SetActionWhenGouging)                                     \
    X(SUB_PRIVATE, InheritableToolDepBuilder, maxCutStep, GetMaxCutStep, SetMaxCutStep)                              \
    X(SUB, AcrossVoids, acrossVoids, GetAcrossVoids, SetAcrossVoids)                                                 \
    X(SUB, OutputUncutRegions, outputUncutRegions, GetOutputUncutRegions, SetOutputUncutRegions)                     \
    X(SUB, LowerLimit, lowerLimit, GetLowerLimit, SetLowerLimit)                                                     \
    X(SUB, MaxCutTraverse, maxCutTraverse, GetMaxCutTraverse, SetMaxCutTraverse)                                     \
    X(SUB, MinCutVolume, minCutVolume, GetMinCutVolume, SetMinCutVolume)                                             \
    X(SUB, SteepContainment, steepContainment, GetSteepContainment, SetSteepContainment)                             \
    X(SUB, InheritableDoubleBuilder, textDepth, GetTextDepth, SetTextDepth)                                          \
    X(SUB, UpDownCutting, upDownCutting, GetUpDownCutting, SetUpDownCutting)                                         \
    X(SUB, ToolAxisChange, toolAxisChange, GetToolAxisChange, SetToolAxisChange)                                     \
    X(VALUE, int, patternDirection, GetPatternDirection, SetPatternDirection)                                        \
    X(VALUE, int, cutBetweenMethod, GetCutBetweenMethod, SetCutBetweenMethod)                                        \
    X(SUB, ExtendAtEdges, extendAtEdges, GetExtendAtEdges, SetExtendAtEdges)                                         \
    X(SUB, CornerControlBuilder, cornerControlBuilder, GetCornerControlBuilder, SetCornerControlBuilder)             \
    X(SUB, InheritableDoubleBuilder, valleyOverlapDistance, GetValleyOverlapDistance, SetValleyOverlapDistance)      \
    X(SUB_PRIVATE, InheritableToolDepBuilder, blankOverhang, GetBlankOverhang, SetBlankOverhang)                     \
    X(SUB, TrochoidalSettings, trochoidalSettings, GetTrochoidalSettings, SetTrochoidalSettings)                     \
    X(SUB, InheritableToolDepBuilder, cutAreaExtensionDistance, GetCutAreaExtensionDistance,                         \
      SetCutAreaExtensionDistance)                                                                                   \
    X(VALUE, bool, cutStdDriveSelfIntersect, IsStdSelfIntersect, SetStdSelfIntersect)                                \
    X(VALUE, bool, cutBelowToolContact, GetCutBelowToolContact, SetCutBelowToolContact)                              \
    X(VALUE, int, extendToPart, GetExtendToPart, SetExtendToPart)                                                    \
    X(SUB_PRIVATE, InheritableToolDepBuilder, mergeDistanceBuilder, GetMergeDistanceBuilder,                         \
      SetMergeDistanceBuilder)                                                                                       \
    X(SUB, LevelToLevel, levelToLevel, GetLevelToLevel, SetLevelToLevel)                                             \
    X(SUB, CleanupSettings, cleanupSettings, GetCleanupSettings, SetCleanupSettings)                                 \
    X(SUB, CleanupOutput, cleanupOutput, GetCleanupOutput, SetCleanupOutput)                                         \
    X(SUB, MultiDepthCut, multiDepthCut, GetMultiDepthCut, SetMultiDepthCut)                                         \
    X(SUB, InheritableDoubleBuilder, stepoverLimit, GetStepoverLimit, SetStepoverLimit)                              \
    X(VALUE, double, boundaryStock, GetBoundaryStock, SetBoundaryStock)                                              \
    X(VALUE, double, boundaryInTol, GetBoundaryInTol, SetBoundaryInTol)                                              \
    X(VALUE, double, boundaryOutTol, GetBoundaryOutTol, SetBoundaryOutTol)                                           \
    X(SUB, ZAxisSmoothingBuilder, zAxisSmoothing, GetZAxisSmoothing, SetZAxisSmoothing)                              \
    X(VALUE, JA_CUT_PARAMETERS_corner_finding_types, cornerFindingOptions, GetCornerFindingOptions,                  \
      SetCornerFindingOptions)                                                                                       \
    X(VALUE, bool, globalOpt, GetGlobalOpt, SetGlobalOpt)                                                            \
    X(VALUE, bool, applyLastPass, GetBsfLastPass, SetBsfLastPass)                                                    \
    X(VALUE, bool, includeBodySurfaceRegion, IsIncludeBodySurfaceRegion, SetIncludeBodySurfaceRegion)                \
    X(SUB_PROTECTED, InheritableToolDepBuilder, toolRunOn, GetToolRunOn, SetToolRunOn)                               \
    X(VALUE, int, toolRunOffType, GetToolRunOffType, SetToolRunOffType)                                              \
    X(SUB_PROTECTED, InheritableToolDepBuilder, toolRunOff, GetToolRunOff, SetToolRunOff)                            \
    X(SUB_PROTECTED, InheritableToolDepBuilder, singlePassOffset, GetSinglePassOffset, SetSinglePassOffset)

// Each row as an attribute, for each expansion of the attribute list.
#define MERROW_MILL_CUT_TYPE_SUB(Type) merrow::glue::OwnedRef<Type>
// The three sub-builder kinds are stored alike. They differ only in who may replace the builder,
// which the setter macros further down decide.
#define MERROW_MILL_CUT_TYPE_SUB_PROTECTED(Type) merrow::glue::OwnedRef<Type>
#define MERROW_MILL_CUT_TYPE_SUB_PRIVATE(Type) merrow::glue::OwnedRef<Type>
// A plain value is stored as the type itself. The type has to be a single macro argument: one with
// a bare comma in it, such as a template with two parameters, would split the row.
#define MERROW_MILL_CUT_TYPE_VALUE(Type) Type
// The leading comma belongs to the option, so a row without options leaves no empty argument
// behind. The permitted name is built from the row's type, which must therefore be written
// unqualified and belong to this namespace: AcrossVoids gives "VORN::CamBuilder::AcrossVoids".
#define MERROW_MILL_CUT_OPTIONS_SUB(Type) , MERROW_ALLOWED("VORN::CamBuilder::" #Type)
#define MERROW_MILL_CUT_OPTIONS_SUB_PROTECTED(Type) MERROW_MILL_CUT_OPTIONS_SUB(Type)
#define MERROW_MILL_CUT_OPTIONS_SUB_PRIVATE(Type) MERROW_MILL_CUT_OPTIONS_SUB(Type)
// Empty, with no comma either: the row cutOrder is passed on with just two arguments, int and
// cutOrder.
#define MERROW_MILL_CUT_OPTIONS_VALUE(Type)
// The doubled prefix comes from MillCutParameters_ATTRIBUTES, which pastes MERROW_MILL_CUT_ in
// front of the name of the macro it is given. This adapter and the two after it turn a five-part
// row into the arguments that macro takes. Applying another macro to the attribute list needs an
// adapter named in the same way.
#define MERROW_MILL_CUT_MERROW_ATTRIBUTE_INDEX(kind, Type, name, Getter, Setter)                                     \
    MERROW_ATTRIBUTE_INDEX(MERROW_MILL_CUT_TYPE_##kind(Type), name)
// Only the type and the name matter for the member; the accessor names are dropped.
#define MERROW_MILL_CUT_MERROW_MEMBER(kind, Type, name, Getter, Setter)                                              \
    MERROW_MEMBER(MERROW_MILL_CUT_TYPE_##kind(Type), name)
// There is no comma between the name and the option macro, because a sub-builder's option brings
// its own. The row cutAngle ends as MERROW_ROW(merrow::glue::OwnedRef<MillingCutAngle>, cutAngle,
// MERROW_ALLOWED("VORN::CamBuilder::MillingCutAngle")). Without the extra step through
// MERROW_MILL_CUT_ROW, the name and the option would reach MERROW_ROW as one argument.
#define MERROW_MILL_CUT_MERROW_ROW(kind, Type, name, Getter, Setter)                                                 \
    MERROW_MILL_CUT_ROW(MERROW_MILL_CUT_TYPE_##kind(Type), name MERROW_MILL_CUT_OPTIONS_##kind(Type))
// Expands the options into arguments of their own before the row takes them.
#define MERROW_MILL_CUT_ROW(...) MERROW_ROW(__VA_ARGS__)

// The accessors of the rows of one kind: getters of every row, setters by the setter's access.
#define MERROW_MILL_CUT_GETTER(kind, Type, name, Getter, Setter) MERROW_MILL_CUT_GETTER_##kind(Type, name, Getter)
// Only declared here; the .cpp file defines it from the same row. The group keeps ownership of the
// builder it returns. The pointer can be null, which is why InitCreate tests it before a refresh.
#define MERROW_MILL_CUT_GETTER_SUB(Type, name, Getter) Type* Getter() const;
#define MERROW_MILL_CUT_GETTER_SUB_PROTECTED(Type, name, Getter) Type* Getter() const;
#define MERROW_MILL_CUT_GETTER_SUB_PRIVATE(Type, name, Getter) Type* Getter() const;
// The getter's name comes from the row and need not resemble the attribute: applyLastPass is
// stored in m_applyLastPass but read through GetBsfLastPass. The attribute name has to match the
// member, the getter name only its callers.
#define MERROW_MILL_CUT_GETTER_VALUE(Type, name, Getter)                                                             \
    Type Getter() const { return m_##name; }
// Three setter families run over the same table, one for each access section, and each kind
// produces a declaration in exactly one of them. The empty variants are still needed: the kind is
// pasted into the macro name for every row, and a missing variant would leave an unknown name in
// the class body.
#define MERROW_MILL_CUT_PUBLIC_SETTER(kind, Type, name, Getter, Setter)                                              \
    MERROW_MILL_CUT_PUBLIC_SETTER_##kind(Type, name, Setter)
#define MERROW_MILL_CUT_PUBLIC_SETTER_SUB(Type, name, Setter) void Setter(Type* builder);
// The setter of such a row appears in the protected section instead. Declaring it here as well
// would be a duplicate member and would not compile.
#define MERROW_MILL_CUT_PUBLIC_SETTER_SUB_PROTECTED(Type, name, Setter)
#define MERROW_MILL_CUT_PUBLIC_SETTER_SUB_PRIVATE(Type, name, Setter)
// Takes the value by copy, which suits the types in the table: int, bool, double and one enum. The
// value is handed on as given, with no range test at this point.
#define MERROW_MILL_CUT_PUBLIC_SETTER_VALUE(Type, name, Setter)                                                      \
    void Setter(Type value) { merrow::glue::StoreValue(this, m_##name, value); }
// The attribute name is not passed on, because a declaration needs only the type and the setter's
// name.
#define MERROW_MILL_CUT_PROTECTED_SETTER(kind, Type, name, Getter, Setter)                                           \
    MERROW_MILL_CUT_PROTECTED_SETTER_##kind(Type, Setter)
#define MERROW_MILL_CUT_PROTECTED_SETTER_SUB(Type, Setter)
// Four rows land here: minMaterialThickness, toolRunOn, toolRunOff and singlePassOffset. A derived
// class may replace these builders, while outside callers can only work on the builder the getter
// returns.
#define MERROW_MILL_CUT_PROTECTED_SETTER_SUB_PROTECTED(Type, Setter) void Setter(Type* builder);
#define MERROW_MILL_CUT_PROTECTED_SETTER_SUB_PRIVATE(Type, Setter)
#define MERROW_MILL_CUT_PROTECTED_SETTER_VALUE(Type, Setter)
// A new kind needs a variant of seven macros: type, options, getter, the three setter families
// here, and the accessor definition in the .cpp file. Adding a row of an existing kind needs none
// of them.
#define MERROW_MILL_CUT_PRIVATE_SETTER(kind, Type, name, Getter, Setter)                                             \
    MERROW_MILL_CUT_PRIVATE_SETTER_##kind(Type, Setter)
#define MERROW_MILL_CUT_PRIVATE_SETTER_SUB(Type, Setter)
#define MERROW_MILL_CUT_PRIVATE_SETTER_SUB_PROTECTED(Type, Setter)
// Derived classes cannot call these setters either. They change the builder they get from the
// public getter, such as the one for the floor or wall stock, and leave the choice of the object
// to this class.
#define MERROW_MILL_CUT_PRIVATE_SETTER_SUB_PRIVATE(Type, Setter) void Setter(Type* builder);
#define MERROW_MILL_CUT_PRIVATE_SETTER_VALUE(Type, Setter)

// The cut parameters of every milling operation: 46 owned sub-builders, each on its own items, and plain
// values. The group neither validates nor writes by itself: the owning operation reads the plain values
// in its CutParamsInit, checks what it commits and writes it in its CutParamsCommit.
class MERROW_API MillCutParameters : public CutParameters {
    MERROW_OM_CLASS(MillCutParameters);

public:
    char* ask_journal_class_name() override;

    // Expanded in the public section, so the getters of builders with protected or private setters
    // are public too. Plain values have both accessors here.
    MERROW_MILL_CUT_PARAMETERS(MERROW_MILL_CUT_GETTER)
    MERROW_MILL_CUT_PARAMETERS(MERROW_MILL_CUT_PUBLIC_SETTER)
    // The region connection read as a switch.
    int IsRegionConnection() const { return m_regionConnection; }

protected:
    // Only forwards to the base class. The sub-builders are supplied later by InitCreate, so a
    // group that has merely been constructed is not ready for use.
    MillCutParameters(int a, void* b) : CutParameters(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
    // The rows of other kinds expand to nothing here, so this one line adds just the setters a
    // derived class may call.
    MERROW_MILL_CUT_PARAMETERS(MERROW_MILL_CUT_PROTECTED_SETTER)

private:
    // InitCreate is a member and so can call these along with the public and protected setters.
    // Moving a row to another kind changes who may call its setter, without touching its
    // definition.
    MERROW_MILL_CUT_PARAMETERS(MERROW_MILL_CUT_PRIVATE_SETTER)

#define MillCutParameters_ATTRIBUTES(A) MERROW_MILL_CUT_PARAMETERS(MERROW_MILL_CUT_##A)
    MERROW_ATTRIBUTES(MillCutParameters_ATTRIBUTES);
};

// The constructor of the group is protected, so code outside the class hierarchy obtains a group
// here instead of constructing one.
class MERROW_API MillCutParametersFactory {
public:
    static MillCutParameters* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
