#pragma once
#include "turning/CamBuilder_TurningOperationBuilder.hpp"

class PARAM;

// Values of the rough and finish turning items, stored as they are (the regions one higher than item 2619).
enum JA_ROUGH_FINISH_TURNING_BUILDER_custom_member_data_types : int {};
enum JA_ROUGH_FINISH_TURNING_BUILDER_tolerance_offset_types : int {};
enum JA_ROUGH_FINISH_TURNING_BUILDER_region_selection_types : int {};
enum JA_ROUGH_FINISH_TURNING_BUILDER_region_machining_types : int {};
enum JA_ROUGH_FINISH_TURNING_BUILDER_cut_regions_types : int {};
enum JA_ROUGH_FINISH_TURNING_BUILDER_minmax_area_units : int {};
enum JA_ROUGH_FINISH_TURNING_BUILDER_maximum_area_modes : int {};
enum JA_ROUGH_FINISH_TURNING_BUILDER_minmax_size_modes : int {};

namespace VORN::CamBuilder {

extern MERROW_API int RoughFinishTurningBuilderClassId;
class InheritableToolDepBuilder;
class TurnCutParameters;
class TurnTrimPlaneBuilder;
class TurnTrimPointBuilder;
class TurningCutAngle;

// The attributes in schema order: X(kind, type, attribute, accessor). Kind: VALUE a value with Get<accessor> and
// an undo-logged Set<accessor>, SUB an owned sub-builder with Get<accessor>.
#define MERROW_ROUGH_FINISH_TURNING(X)                                                                               \
    X(VALUE, bool, omitReversals, OmitReversals)                                                                     \
    X(VALUE, bool, ignoreMinBoringDia, IgnoreMinBoringDia)                                                           \
    X(SUB, TurnTrimPlaneBuilder, radialTrimPlane1Builder, RadialTrimPlane1Builder)                                   \
    X(SUB, TurnTrimPlaneBuilder, radialTrimPlane2Builder, RadialTrimPlane2Builder)                                   \
    X(SUB, TurnTrimPlaneBuilder, axialTrimPlane1Builder, AxialTrimPlane1Builder)                                     \
    X(SUB, TurnTrimPlaneBuilder, axialTrimPlane2Builder, AxialTrimPlane2Builder)                                     \
    X(SUB, TurnTrimPointBuilder, trimPoint1Builder, TrimPoint1Builder)                                               \
    X(SUB, TurnTrimPointBuilder, trimPoint2Builder, TrimPoint2Builder)                                               \
    X(VALUE, JA_ROUGH_FINISH_TURNING_BUILDER_custom_member_data_types, surfaceSensitivityMode,                       \
      SurfaceSensitivityMode)                                                                                        \
    X(VALUE, double, surfaceSensitivityTolerance, SurfaceSensitivityTolerance)                                       \
    X(VALUE, JA_ROUGH_FINISH_TURNING_BUILDER_tolerance_offset_types, toleranceOffsetMode, ToleranceOffsetMode)       \
    X(VALUE, JA_ROUGH_FINISH_TURNING_BUILDER_region_selection_types, cutRegionSelectionMode, CutRegionSelectionMode) \
    X(VALUE, tag_t, cutRegionSelectionPoint, CutRegionSelectionPoint)                                                \
    X(VALUE, JA_ROUGH_FINISH_TURNING_BUILDER_region_machining_types, turnMultipleCutRegionsTog,                      \
      TurnMultipleCutRegionsTog)                                                                                     \
    X(VALUE, JA_ROUGH_FINISH_TURNING_BUILDER_cut_regions_types, turnMultipleCutRegions, TurnMultipleCutRegions)      \
    X(VALUE, int, minimumAreaActive, MinimumAreaActive)                                                              \
    X(VALUE, double, minimumArea, MinimumArea)                                                                       \
    X(VALUE, JA_ROUGH_FINISH_TURNING_BUILDER_minmax_area_units, minimumAreaUnit, MinimumAreaUnit)                    \
    X(VALUE, JA_ROUGH_FINISH_TURNING_BUILDER_maximum_area_modes, maximumAreaMode, MaximumAreaMode)                   \
    X(VALUE, double, maximumArea, MaximumArea)                                                                       \
    X(VALUE, JA_ROUGH_FINISH_TURNING_BUILDER_minmax_area_units, maximumAreaUnit, MaximumAreaUnit)                    \
    X(VALUE, JA_ROUGH_FINISH_TURNING_BUILDER_minmax_size_modes, minimumSizeMode, MinimumSizeMode)                    \
    X(SUB, InheritableToolDepBuilder, minimumSizeAxial, MinimumSizeAxial)                                            \
    X(SUB, InheritableToolDepBuilder, minimumSizeRadial, MinimumSizeRadial)                                          \
    X(VALUE, JA_ROUGH_FINISH_TURNING_BUILDER_minmax_size_modes, maximumSizeMode, MaximumSizeMode)                    \
    X(SUB, InheritableToolDepBuilder, maximumSizeAxial, MaximumSizeAxial)                                            \
    X(SUB, InheritableToolDepBuilder, maximumSizeRadial, MaximumSizeRadial)                                          \
    X(VALUE, double, startOffset, StartOffset)                                                                       \
    X(VALUE, double, endOffset, EndOffset)                                                                           \
    X(VALUE, double, startAngle, StartAngle)                                                                         \
    X(VALUE, double, endAngle, EndAngle)                                                                             \
    X(VALUE, int, tangentialStartEndExtension, TangentialStartEndExtension)                                          \
    X(SUB, TurningCutAngle, levelOrStepAngleBuilder, LevelOrStepAngleBuilder)

// Each row as an attribute, for each expansion of the attribute list.
#define MERROW_ROUGH_FINISH_TYPE_SUB(Type) merrow::glue::OwnedRef<Type>
#define MERROW_ROUGH_FINISH_TYPE_VALUE(Type) Type
#define MERROW_ROUGH_FINISH_OPTIONS_SUB(Type) , MERROW_ALLOWED("VORN::CamBuilder::" #Type)
#define MERROW_ROUGH_FINISH_OPTIONS_VALUE(Type)
#define MERROW_ROUGH_FINISH_MERROW_ATTRIBUTE_INDEX(kind, Type, name, Accessor)                                       \
    MERROW_ATTRIBUTE_INDEX(MERROW_ROUGH_FINISH_TYPE_##kind(Type), name)
#define MERROW_ROUGH_FINISH_MERROW_MEMBER(kind, Type, name, Accessor)                                                \
    MERROW_MEMBER(MERROW_ROUGH_FINISH_TYPE_##kind(Type), name)
#define MERROW_ROUGH_FINISH_MERROW_ROW(kind, Type, name, Accessor)                                                   \
    MERROW_ROUGH_FINISH_ROW(MERROW_ROUGH_FINISH_TYPE_##kind(Type), name MERROW_ROUGH_FINISH_OPTIONS_##kind(Type))
// Expands the options into arguments of their own before the row takes them.
#define MERROW_ROUGH_FINISH_ROW(...) MERROW_ROW(__VA_ARGS__)

#define MERROW_ROUGH_FINISH_ACCESSORS(kind, Type, name, Accessor)                                                    \
    MERROW_ROUGH_FINISH_ACCESSORS_##kind(Type, name, Accessor)
#define MERROW_ROUGH_FINISH_ACCESSORS_SUB(Type, name, Accessor) Type* Get##Accessor() const;
#define MERROW_ROUGH_FINISH_ACCESSORS_VALUE(Type, name, Accessor)                                                    \
    Type Get##Accessor() const { return m_##name; }                                                                  \
    void Set##Accessor(Type value) { merrow::glue::Store(this, m_##name, value); }

// The base of rough and finish turning: the turning cut-parameter page as the operation's cut parameters, the
// trim planes and points, the cut regions, the minimum and maximum area and size, start and end offsets and
// angles, and the level or step angle. The page's plain values are read and written here.
class MERROW_API RoughFinishTurningBuilder : public TurningOperationBuilder {
    MERROW_OM_CLASS(RoughFinishTurningBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // The trim planes and points check themselves only here, after the turning base has written its items.
    tag_t CommitImpl() override;
    void CutParamsInit() override;
    void CutParamsCommit() override;
    int CutParamsValidateNoThrow() override;

    MERROW_ROUGH_FINISH_TURNING(MERROW_ROUGH_FINISH_ACCESSORS)

protected:
    RoughFinishTurningBuilder(int a, void* b) : TurningOperationBuilder(a, b) {}
    // A null PARAM raises 3775002. Makes the page, trims and level or step angle only where there are none.
    void InitCreate(PARAM* param);
    // What the trims (under the operation's flag) and the test cuts would refuse after the operation's writes.
    int AskCommitRefusal(bool raise) override;

private:
    // The operation's cut parameters as the turning page; null when they are another kind or gone.
    TurnCutParameters* TurnPage() const;

#define RoughFinishTurningBuilder_ATTRIBUTES(A) MERROW_ROUGH_FINISH_TURNING(MERROW_ROUGH_FINISH_##A)
    MERROW_ATTRIBUTES(RoughFinishTurningBuilder_ATTRIBUTES);
};

class MERROW_API RoughFinishTurningBuilderFactory {
public:
    static RoughFinishTurningBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
