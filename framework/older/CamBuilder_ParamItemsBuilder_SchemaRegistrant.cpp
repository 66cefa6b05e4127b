/*
 * Registers the older release's parameter-item classes as one group, ParamItemsBuilder. Two row
 * lists drive it, the shared one and OLDER_PARAM_ITEMS, and both are expanded again with a
 * different row macro for the layout, for the checks and for the schema entries, so the three
 * steps agree on classes, counts and order. The records of the shared classes come from an
 * expansion too, while ten classes of the older list have theirs written out with a factory. The
 * remaining older classes only get rows here, so their records have to come from their own
 * registrants. The includes declare the classes that the rows name.
 */
#include "framework/CamBuilder_ParamItemsBuilder_Classes.hpp"
#include "contouring/CamBuilder_AmStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_Blade.hpp"
#include "contouring/CamBuilder_BladeCutLevels.hpp"
#include "contouring/CamBuilder_BladeEdge.hpp"
#include "contouring/CamBuilder_BladeFinish.hpp"
#include "contouring/CamBuilder_BladeFinishGeom.hpp"
#include "contouring/CamBuilder_BladeRough.hpp"
#include "contouring/CamBuilder_BladeRoughSelectCutDir.hpp"
#include "contouring/CamBuilder_BladeStartPoint.hpp"
#include "contouring/CamBuilder_BlendFinish.hpp"
#include "contouring/CamBuilder_CutBand.hpp"
#include "contouring/CamBuilder_CutSides.hpp"
#include "contouring/CamBuilder_DPMItpStepoverBuilder.hpp"
#include "contouring/CamBuilder_DmAmBuilder.hpp"
#include "contouring/CamBuilder_DmBndBuilder.hpp"
#include "contouring/CamBuilder_DmCmBuilder.hpp"
#include "contouring/CamBuilder_DmCmMultiplePassesCiBuilder.hpp"
#include "contouring/CamBuilder_DmCurveBuilder.hpp"
#include "contouring/CamBuilder_DmRadBuilder.hpp"
#include "contouring/CamBuilder_DmSpiralBuilder.hpp"
#include "contouring/CamBuilder_DmSurfBuilder.hpp"
#include "contouring/CamBuilder_DmSurfSelectCutDirCiBuilder.hpp"
#include "contouring/CamBuilder_DmSurfStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_DmTpBuilder.hpp"
#include "contouring/CamBuilder_DmUserExitCiBuilder.hpp"
#include "contouring/CamBuilder_DmUserParmsCiBuilder.hpp"
#include "contouring/CamBuilder_DriveMode.hpp"
#include "contouring/CamBuilder_EdgeFinish.hpp"
#include "contouring/CamBuilder_FlipMaterialCiBuilder.hpp"
#include "contouring/CamBuilder_FlowBuilder.hpp"
#include "contouring/CamBuilder_FlowCutSteepContainment.hpp"
#include "contouring/CamBuilder_HubFinish.hpp"
#include "contouring/CamBuilder_InterpolateAngle.hpp"
#include "contouring/CamBuilder_InterpolateVector.hpp"
#include "contouring/CamBuilder_MultiBladeBaseGeometry.hpp"
#include "contouring/CamBuilder_MultiBladeBladeBlendGeometry.hpp"
#include "contouring/CamBuilder_MultiBladeSplittersGeometry.hpp"
#include "contouring/CamBuilder_PmopToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_ProjVecCiBuilder.hpp"
#include "contouring/CamBuilder_SCDriveMethodBuilder.hpp"
#include "contouring/CamBuilder_ScopCutPatternBuilder.hpp"
#include "contouring/CamBuilder_ScopStepoverBuilder.hpp"
#include "contouring/CamBuilder_Splitter.hpp"
#include "contouring/CamBuilder_ToolAxisAdvanced.hpp"
#include "contouring/CamBuilder_ToolAxisBase.hpp"
#include "contouring/CamBuilder_ToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "contouring/CamBuilder_ToolAxisInterpolate.hpp"
#include "contouring/CamBuilder_ToolAxisVariable.hpp"
#include "framework/CamBuilder_ArcOutputTypeCiBuilder.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "geometry/CamBuilder_CamPlane.hpp"
#include "geometry/CamBuilder_CutVolumeGeom.hpp"
#include "geometry/CamBuilder_GeometryCollection.hpp"
#include "geometry/CamBuilder_LowerLimitPlane.hpp"
#include "groups_tools/CamBuilder_FormEdgesBuilder.hpp"
#include "groups_tools/CamBuilder_HolderSectionBuilder.hpp"
#include "groups_tools/CamBuilder_ManageToolPartBuilder.hpp"
#include "groups_tools/CamBuilder_MillingTrackpointBuilder.hpp"
#include "groups_tools/CamBuilder_StepParamsBuilder.hpp"
#include "groups_tools/CamBuilder_TrackingBuilder.hpp"
#include "groups_tools/CamBuilder_TurnOrientWcs.hpp"
#include "groups_tools/CamBuilder_UdtSectionBuilder.hpp"
#include "holes/CamBuilder_AxialCMStepover.hpp"
#include "holes/CamBuilder_CenterlineDrillVariableIncrementBuilder.hpp"
#include "holes/CamBuilder_CylinderMillingStepover.hpp"
#include "holes/CamBuilder_DrillSurfaceBuilder.hpp"
#include "holes/CamBuilder_DrillSurfacePlane.hpp"
#include "holes/CamBuilder_HoleBossGeom.hpp"
#include "holes/CamBuilder_RadialCMStepover.hpp"
#include "holes/CamBuilder_ThreadMillingStepoverBuilder.hpp"
#include "holes/CamBuilder_VerticalPosition.hpp"
#include "legacy/CamBuilder_CheckCollisionCiBuilder.hpp"
#include "legacy/CamBuilder_PmopAmStepoverCiBuilder.hpp"
#include "legacy/CamBuilder_PmopCutMethodCiBuilder.hpp"
#include "legacy/CamBuilder_ScopAmStepoverCiBuilder.hpp"
#include "legacy/CamBuilder_ScopBndCutAngleCiBuilder.hpp"
#include "legacy/CamBuilder_ScopBndStepoverCiBuilder.hpp"
#include "legacy/CamBuilder_StepoverCiBuilder.hpp"
#include "milling/CamBuilder_CornerControlBuilder.hpp"
#include "milling/CamBuilder_CutAngle.hpp"
#include "milling/CamBuilder_CutLevel.hpp"
#include "milling/CamBuilder_CutLevelPlanar.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "milling/CamBuilder_DepthPerCut.hpp"
#include "milling/CamBuilder_FinishPassesBuilder.hpp"
#include "milling/CamBuilder_MultiplePassesBaseBuilder.hpp"
#include "milling/CamBuilder_MultiplePassesBuilder.hpp"
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"
#include "milling/CamBuilder_NcmClearancePlane.hpp"
#include "milling/CamBuilder_NcmEngRetPlane.hpp"
#include "milling/CamBuilder_Sequence.hpp"
#include "milling/CamBuilder_SmallAreaBuilder.hpp"
#include "milling/CamBuilder_StepUpBuilder.hpp"
#include "milling/CamBuilder_StepoverBuilder.hpp"
#include "milling/CamBuilder_StockPerPassBuilder.hpp"
#include "milling/CamBuilder_ZAxisSmoothingBuilder.hpp"
#include "turning/CamBuilder_FinishTurningStepoverBuilder.hpp"
#include "turning/CamBuilder_InitialProfilePlunge.hpp"
#include "turning/CamBuilder_ReliefCut.hpp"
#include "turning/CamBuilder_RoughTurningStepoverBuilder.hpp"
#include "turning/CamBuilder_SpunOutline.hpp"
#include "turning/CamBuilder_SpunOutlineGeom.hpp"
#include "turning/CamBuilder_SpunOutlineSet.hpp"
#include "turning/CamBuilder_ThreadTurningStepoverBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceApproachBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceClearanceBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceDepartureBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceFromBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceGohomeBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidancePathPointsBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceReturnBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceStartBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceStartOfEngageBuilder.hpp"
#include "turning/CamBuilder_TurnConcaveCornerControl.hpp"
#include "turning/CamBuilder_TurnCornerControlBuilder.hpp"
#include "turning/CamBuilder_TurnEngageRetractBuilder.hpp"
#include "turning/CamBuilder_TurnRoughCutMethodBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishCutMethodBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishDirectionBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishDwellBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishLocalReturnBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishMachiningSequenceBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishSpringPassesBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishStopAtBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishTestCut.hpp"
#include "turning/CamBuilder_TurnRoughFirstPlungeBuilder.hpp"
#include "turning/CamBuilder_TurnRoughRampingModeBuilder.hpp"
#include "turning/CamBuilder_TurnRoughVariableIncrementBuilder.hpp"
#include "turning/CamBuilder_TurnThreadEngageRetractBuilder.hpp"
#include "turning/CamBuilder_TurnThreadFinishPassesBuilder.hpp"
#include "turning/CamBuilder_TurnTrimPlaneBuilder.hpp"
#include "turning/CamBuilder_TurnTrimPointBuilder.hpp"
#include "turning/CamBuilder_TurningCutAngle.hpp"

namespace VORN::CamBuilder {

// The older release registers every parameter item under this schema: first those of the list both releases
// share (framework/CamBuilder_ParamItemsBuilder_Classes.hpp), in their order, then the others in the order of the
// class list, each after its parent. The two classes the current layout has among the shared ones come later here,
// in their older forms.
MERROW_PARAM_ITEMS_SHARED(MERROW_PARAM_ITEM_RECORD, MERROW_PARAM_ITEM_NONE)

// The records and factories of the classes only this layout holds that have no registrant of their own: the
// boundary drive's items in their older forms, the cut-pattern chooser of planar-type operations, the stepover
// items, the legacy items the older surface-contouring drives make, and the collision-check switch, which the
// optimisation group refers to.
MERROW_CLASS_RECORD(BndCutAngleCiBuilder);
// The second argument is the parameter list of the factory and the third is the argument list it
// passes on, so the names in the third have to be those declared in the second. Both stand in
// parentheses of their own, so that a list with several entries still reaches the macro as one
// argument. That makes no difference for the single PARAM here, but the form is the same for each
// factory below.
MERROW_FACTORY(BndCutAngleCiBuilder, (PARAM * param), (param));
// The row of this class further down gives it 5 attributes directly under CamCiBaseBuilder, and no
// row of the older list names it as a parent. A change to its attributes therefore touches only
// its own count and no derived class of this list.
MERROW_CLASS_RECORD(PmopCutMethodCiBuilder);
// The PARAM is all this builder is made from. The parent class given in its row plays no part in
// the call: the row describes the class to the schema, while this list describes how one object is
// made, and the two are changed independently.
MERROW_FACTORY(PmopCutMethodCiBuilder, (PARAM * param), (param));
// This class is the root of a small family: AmStepoverCiBuilder derives from it, and
// PmopAmStepoverCiBuilder and ScopAmStepoverCiBuilder derive from that one. Its row has to stay
// ahead of all three. An attribute added here is counted once, in the 5 of this row, and reaches
// the derived classes through the parent link.
MERROW_CLASS_RECORD(StepoverCiBuilder);
// The class has a factory of its own although others derive from it, so it has to stay a class
// that can be made by itself from a PARAM. Giving it a pure virtual method would break this line,
// even if each derived class implemented the method.
MERROW_FACTORY(StepoverCiBuilder, (PARAM * param), (param));
// The middle class of the family. Its row counts 9 attributes, which are the ones it adds itself;
// with the 5 of StepoverCiBuilder an object has 5 + 9 = 14 on top of those of CamCiBaseBuilder.
// Writing 14 into the row would count the inherited ones twice.
MERROW_CLASS_RECORD(AmStepoverCiBuilder);
// Only the PARAM is needed at this level. The derived ScopAmStepoverCiBuilder also asks for a
// drive method, so the parameter list of a factory is not inherited along with the attributes and
// has to be written out for each class.
MERROW_FACTORY(AmStepoverCiBuilder, (PARAM * param), (param));
// Despite the similar name, this class does not belong to the StepoverCiBuilder family: its row
// names CamCiBaseBuilder as the parent. Its 9 attributes are thus all it has beyond that base,
// against 14 for AmStepoverCiBuilder, whose row shows the same 9. A change to StepoverCiBuilder
// does not reach it.
MERROW_CLASS_RECORD(BndStepoverCiBuilder);
// The signature matches that of the derived ScopBndStepoverCiBuilder, yet the two factories are
// not interchangeable: each is tied to the class in its first argument, and that choice decides
// which attributes the new object has, 9 here and 11 there beyond the common base.
MERROW_FACTORY(BndStepoverCiBuilder, (PARAM * param), (param));
// A class that adds no attributes still needs its record and its row, because the schema knows it
// as a class of its own with its own parent. The 0 in its row also shows how the counts work: it
// adds nothing to the 5 + 9 = 14 it inherits through AmStepoverCiBuilder, and the row does not
// repeat that sum.
MERROW_CLASS_RECORD(PmopAmStepoverCiBuilder);
// With no attributes to tell them apart, the class named here is what separates this builder from
// a plain AmStepoverCiBuilder. Making the object through the parent's factory would lose the
// derived type and whatever the class overrides.
MERROW_FACTORY(PmopAmStepoverCiBuilder, (PARAM * param), (param));
// Its row adds 2 attributes to the 9 of BndStepoverCiBuilder, so an object has 11 beyond the
// common base. The parent has its record in this same block, so both ends of the link are
// registered by this group.
MERROW_CLASS_RECORD(ScopBndStepoverCiBuilder);
// Of the three Scop classes in this block this is the one made from the PARAM alone; the other two
// take a second pointer. Code that makes them side by side cannot use one call form for all three.
MERROW_FACTORY(ScopBndStepoverCiBuilder, (PARAM * param), (param));
// The longest chain in this block ends here: 5 attributes from StepoverCiBuilder, 9 from
// AmStepoverCiBuilder and 1 of its own make 15 beyond the common base. Its row stands well after
// that of its parent, with many unrelated classes between them. That is fine, since a row only has
// to follow its parent and need not be next to it.
MERROW_CLASS_RECORD(ScopAmStepoverCiBuilder);
// The inner parentheses matter here. The preprocessor splits macro arguments at each comma outside
// parentheses, so without them this call would have five arguments instead of three: the class,
// two parameters and two names. The drive method is typed as DmAmBuilder, so the compiler rejects
// a builder of an unrelated drive, and the caller needs that object before it can ask for this
// one.
MERROW_FACTORY(ScopAmStepoverCiBuilder, (PARAM * param, DmAmBuilder* driveMethod), (param, driveMethod));
// Derives from BndCutAngleCiBuilder, the first class of this block, and adds 1 attribute to its 3,
// which makes 4 beyond the common base. If the parent's count changes, this row keeps its 1.
MERROW_CLASS_RECORD(ScopBndCutAngleCiBuilder);
// The second parameter is an object handed over at run time and has nothing to do with the parent
// class in the schema row, which is BndCutAngleCiBuilder. As it is a void pointer, any object
// pointer converts to it without a cast and the compiler cannot tell a wrong one. A void pointer
// has to be cast back to the type it was made from, so caller and constructor must agree on that
// type; changing it on one side still compiles.
MERROW_FACTORY(ScopBndCutAngleCiBuilder, (PARAM * param, void* parent), (param, parent));
// This class stands apart from the cut-angle, cut-method and stepover items above: it has 1
// attribute, sits directly under CamCiBaseBuilder and is nobody's parent in the older list. That
// makes it look easy to drop, but another group refers to it, so its record and row have to stay.
MERROW_CLASS_RECORD(CheckCollisionCiBuilder);
// The order of these pairs sets nothing in the schema; the rows below do that.
// BndCutAngleCiBuilder, for example, opens this block, while its row comes after those of the
// stepover items. A new class without a registrant of its own needs a pair here as well as a row,
// and one that has its own registrant must not get a second record here.
MERROW_FACTORY(CheckCollisionCiBuilder, (PARAM * param), (param));

// The classes only this layout holds, after the shared ones: R(Class, attribute count, parent).
#define OLDER_PARAM_ITEMS(R)                                                                                         \
    R(ArcOutputTypeCiBuilder, 15, CamCiBaseBuilder)                                                                  \
    R(PostEventsCiBuilder, 5, CamCiBaseBuilder)                                                                      \
    R(UdeSet, 6, CamCiBaseBuilder)                                                                                   \
    R(CamPlane, 6, CamCiBaseBuilder)                                                                                 \
    R(GeometryCollection, 2, CamCiBaseBuilder)                                                                       \
    R(CutVolumeGeom, 0, GeometryCollection)                                                                          \
    R(LowerLimitPlane, 1, CamPlane)                                                                                  \
    R(CornerControlBuilder, 16, CamCiBaseBuilder)                                                                    \
    R(CutAngle, 3, CamCiBaseBuilder)                                                                                 \
    R(CutLevel, 19, CamCiBaseBuilder)                                                                                \
    R(CutLevelPlanar, 7, CamCiBaseBuilder)                                                                           \
    R(CutPatternBuilder, 3, CamCiBaseBuilder)                                                                        \
    R(StepoverBuilder, 40, CamCiBaseBuilder)                                                                         \
    R(DepthPerCut, 4, StepoverBuilder)                                                                               \
    R(FinishPassesBuilder, 2, CamCiBaseBuilder)                                                                      \
    R(MillingCutAngle, 2, CutAngle)                                                                                  \
    R(MillingStepoverBuilder, 0, StepoverBuilder)                                                                    \
    R(MultiplePassesBaseBuilder, 12, CamCiBaseBuilder)                                                               \
    R(MultiplePassesBuilder, 4, MultiplePassesBaseBuilder)                                                           \
    R(MultipleStepoverBuilder, 9, CamCiBaseBuilder)                                                                  \
    R(NcmClearancePlane, 1, CamPlane)                                                                                \
    R(NcmEngRetPlane, 2, CamPlane)                                                                                   \
    R(Sequence, 1, CamCiBaseBuilder)                                                                                 \
    R(SmallAreaBuilder, 2, CamCiBaseBuilder)                                                                         \
    R(StepUpBuilder, 1, CamCiBaseBuilder)                                                                            \
    R(StockPerPassBuilder, 6, CamCiBaseBuilder)                                                                      \
    R(ZAxisSmoothingBuilder, 3, CamCiBaseBuilder)                                                                    \
    R(MultiBladeBaseGeometry, 3, CamCiBaseBuilder)                                                                   \
    R(MultiBladeBladeBlendGeometry, 2, MultiBladeBaseGeometry)                                                       \
    R(MultiBladeSplittersGeometry, 4, CamCiBaseBuilder)                                                              \
    R(PmopToolAxisCiBuilder, 1, CamCiBaseBuilder)                                                                    \
    R(Splitter, 4, CamCiBaseBuilder)                                                                                 \
    R(ToolAxisBase, 4, CamCiBaseBuilder)                                                                             \
    R(ToolAxisFixed, 2, ToolAxisBase)                                                                                \
    R(HoleBossGeom, 23, CamCiBaseBuilder)                                                                            \
    R(SpunOutlineGeom, 13, CamCiBaseBuilder)                                                                         \
    R(StepoverCiBuilder, 5, CamCiBaseBuilder)                                                                        \
    R(AmStepoverCiBuilder, 9, StepoverCiBuilder)                                                                     \
    R(BndStepoverCiBuilder, 9, CamCiBaseBuilder)                                                                     \
    R(PmopAmStepoverCiBuilder, 0, AmStepoverCiBuilder)                                                               \
    R(ScopBndStepoverCiBuilder, 2, BndStepoverCiBuilder)                                                             \
    R(BndCutAngleCiBuilder, 3, CamCiBaseBuilder)                                                                     \
    R(PmopCutMethodCiBuilder, 5, CamCiBaseBuilder)                                                                   \
    R(SCDriveMethodBuilder, 3, CamCiBaseBuilder)                                                                     \
    R(Blade, 5, SCDriveMethodBuilder)                                                                                \
    R(BladeCutLevels, 10, CamCiBaseBuilder)                                                                          \
    R(BladeEdge, 8, CamCiBaseBuilder)                                                                                \
    R(BladeFinish, 3, Blade)                                                                                         \
    R(BladeFinishGeom, 1, CamCiBaseBuilder)                                                                          \
    R(BladeRough, 0, Blade)                                                                                          \
    R(BladeRoughSelectCutDir, 1, CamCiBaseBuilder)                                                                   \
    R(BladeStartPoint, 1, CamCiBaseBuilder)                                                                          \
    R(BlendFinish, 6, Blade)                                                                                         \
    R(CutBand, 5, CamCiBaseBuilder)                                                                                  \
    R(CutSides, 1, CamCiBaseBuilder)                                                                                 \
    R(DPMItpStepoverBuilder, 0, MillingStepoverBuilder)                                                              \
    R(DmAmBuilder, 14, SCDriveMethodBuilder)                                                                         \
    R(DmBndBuilder, 22, SCDriveMethodBuilder)                                                                        \
    R(DmCmBuilder, 20, SCDriveMethodBuilder)                                                                         \
    R(DmCmMultiplePassesCiBuilder, 3, MultiplePassesBaseBuilder)                                                     \
    R(DmCurveBuilder, 7, SCDriveMethodBuilder)                                                                       \
    R(DmRadBuilder, 3, SCDriveMethodBuilder)                                                                         \
    R(DmSpiralBuilder, 2, SCDriveMethodBuilder)                                                                      \
    R(DmSurfBuilder, 14, SCDriveMethodBuilder)                                                                       \
    R(DmSurfSelectCutDirCiBuilder, 2, CamCiBaseBuilder)                                                              \
    R(DmSurfStepoverCiBuilder, 1, CamCiBaseBuilder)                                                                  \
    R(DmTpBuilder, 13, SCDriveMethodBuilder)                                                                         \
    R(DmUserExitCiBuilder, 1, CamCiBaseBuilder)                                                                      \
    R(DmUserParmsCiBuilder, 0, SCDriveMethodBuilder)                                                                 \
    R(DriveMode, 4, CamCiBaseBuilder)                                                                                \
    R(EdgeFinish, 0, Blade)                                                                                          \
    R(FlipMaterialCiBuilder, 1, CamCiBaseBuilder)                                                                    \
    R(FlowBuilder, 15, SCDriveMethodBuilder)                                                                         \
    R(FlowCutSteepContainment, 9, CamCiBaseBuilder)                                                                  \
    R(HubFinish, 0, Blade)                                                                                           \
    R(ToolAxisInterpolate, 7, CamCiBaseBuilder)                                                                      \
    R(InterpolateAngle, 0, ToolAxisInterpolate)                                                                      \
    R(InterpolateVector, 0, ToolAxisInterpolate)                                                                     \
    R(ProjVecCiBuilder, 6, CamCiBaseBuilder)                                                                         \
    R(ScopCutPatternBuilder, 0, CutPatternBuilder)                                                                   \
    R(ScopStepoverBuilder, 0, MillingStepoverBuilder)                                                                \
    R(ToolAxisAdvanced, 8, CamCiBaseBuilder)                                                                         \
    R(ToolAxisCiBuilder, 2, CamCiBaseBuilder)                                                                        \
    R(ToolAxisVariable, 25, ToolAxisBase)                                                                            \
    R(ScopAmStepoverCiBuilder, 1, AmStepoverCiBuilder)                                                               \
    R(ScopBndCutAngleCiBuilder, 1, BndCutAngleCiBuilder)                                                             \
    R(FormEdgesBuilder, 8, CamCiBaseBuilder)                                                                         \
    R(HolderSectionBuilder, 3, CamCiBaseBuilder)                                                                     \
    R(ManageToolPartBuilder, 5, CamCiBaseBuilder)                                                                    \
    R(MillingTrackpointBuilder, 2, CamCiBaseBuilder)                                                                 \
    R(StepParamsBuilder, 8, CamCiBaseBuilder)                                                                        \
    R(TrackingBuilder, 3, CamCiBaseBuilder)                                                                          \
    R(TurnOrientWcs, 3, CamCiBaseBuilder)                                                                            \
    R(UdtSectionBuilder, 9, CamCiBaseBuilder)                                                                        \
    R(CheckCollisionCiBuilder, 1, CamCiBaseBuilder)                                                                  \
    R(CenterlineDrillVariableIncrementBuilder, 3, CamCiBaseBuilder)                                                  \
    R(CylinderMillingStepover, 0, StepoverBuilder)                                                                   \
    R(AxialCMStepover, 0, CylinderMillingStepover)                                                                   \
    R(DrillSurfaceBuilder, 6, CamCiBaseBuilder)                                                                      \
    R(DrillSurfacePlane, 1, CamPlane)                                                                                \
    R(RadialCMStepover, 0, CylinderMillingStepover)                                                                  \
    R(ThreadMillingStepoverBuilder, 1, StepoverBuilder)                                                              \
    R(VerticalPosition, 5, CamCiBaseBuilder)                                                                         \
    R(FinishTurningStepoverBuilder, 0, StepoverBuilder)                                                              \
    R(InitialProfilePlunge, 6, CamCiBaseBuilder)                                                                     \
    R(ReliefCut, 6, CamCiBaseBuilder)                                                                                \
    R(RoughTurningStepoverBuilder, 1, StepoverBuilder)                                                               \
    R(SpunOutline, 3, CamCiBaseBuilder)                                                                              \
    R(SpunOutlineSet, 6, CamCiBaseBuilder)                                                                           \
    R(ThreadTurningStepoverBuilder, 0, StepoverBuilder)                                                              \
    R(TurnAvoidanceApproachBuilder, 2, CamCiBaseBuilder)                                                             \
    R(TurnAvoidanceClearanceBuilder, 6, CamCiBaseBuilder)                                                            \
    R(TurnAvoidanceDepartureBuilder, 3, CamCiBaseBuilder)                                                            \
    R(TurnAvoidanceFromBuilder, 2, CamCiBaseBuilder)                                                                 \
    R(TurnAvoidanceGohomeBuilder, 4, CamCiBaseBuilder)                                                               \
    R(TurnAvoidancePathPointsBuilder, 19, CamCiBaseBuilder)                                                          \
    R(TurnAvoidanceReturnBuilder, 10, CamCiBaseBuilder)                                                              \
    R(TurnAvoidanceStartBuilder, 10, CamCiBaseBuilder)                                                               \
    R(TurnAvoidanceStartOfEngageBuilder, 1, CamCiBaseBuilder)                                                        \
    R(TurnConcaveCornerControl, 4, CamCiBaseBuilder)                                                                 \
    R(TurnCornerControlBuilder, 4, CamCiBaseBuilder)                                                                 \
    R(TurnEngageRetractBuilder, 20, CamCiBaseBuilder)                                                                \
    R(TurnRoughCutMethodBuilder, 1, CamCiBaseBuilder)                                                                \
    R(TurnRoughFinishCutMethodBuilder, 1, CamCiBaseBuilder)                                                          \
    R(TurnRoughFinishDirectionBuilder, 2, CamCiBaseBuilder)                                                          \
    R(TurnRoughFinishDwellBuilder, 2, CamCiBaseBuilder)                                                              \
    R(TurnRoughFinishLocalReturnBuilder, 31, CamCiBaseBuilder)                                                       \
    R(TurnRoughFinishMachiningSequenceBuilder, 1, CamCiBaseBuilder)                                                  \
    R(TurnRoughFinishSpringPassesBuilder, 2, CamCiBaseBuilder)                                                       \
    R(TurnRoughFinishStopAtBuilder, 4, CamCiBaseBuilder)                                                             \
    R(TurnRoughFinishTestCut, 29, CamCiBaseBuilder)                                                                  \
    R(TurnRoughFirstPlungeBuilder, 4, CamCiBaseBuilder)                                                              \
    R(TurnRoughRampingModeBuilder, 1, CamCiBaseBuilder)                                                              \
    R(TurnRoughVariableIncrementBuilder, 5, CamCiBaseBuilder)                                                        \
    R(TurnThreadEngageRetractBuilder, 4, CamCiBaseBuilder)                                                           \
    R(TurnThreadFinishPassesBuilder, 4, CamCiBaseBuilder)                                                            \
    R(TurnTrimPlaneBuilder, 5, CamCiBaseBuilder)                                                                     \
    R(TurnTrimPointBuilder, 13, CamCiBaseBuilder)                                                                    \
    R(TurningCutAngle, 0, CutAngle)

// Each list calls the row macro it is given once per class, so R(DepthPerCut, 4, StepoverBuilder)
// becomes the layout row for DepthPerCut with 4 attributes. The 4 are its own; the 40 of
// StepoverBuilder are in that class's row, 44 together. When a class gains an attribute, raise the
// count in its row and leave the derived rows alone. No comma stands between the rows or between
// the two lists, so the row macro has to bring the separator. The shared list takes a second row
// macro, which is MERROW_PARAM_ITEM_NONE at each use here; changing it in one place only would
// make the steps disagree.
MERROW_LAYOUT(ParamItemsBuilder, MERROW_PARAM_ITEMS_SHARED(MERROW_PARAM_ITEM_LAYOUT, MERROW_PARAM_ITEM_NONE)
                                     OLDER_PARAM_ITEMS(MERROW_PARAM_ITEM_LAYOUT));
// The checks name the group's layout, so they come after it. They expand as declarations with no
// semicolon between them, which the row macro must supply. The schema then takes the same two
// lists in the same order, this time for the parent links. CamCiBaseBuilder, the parent most older
// rows name, has no row in the older list, so the shared list must come first. Within the older
// list the same holds for chains such as StepoverBuilder, MillingStepoverBuilder,
// DPMItpStepoverBuilder: moving a row above its parent breaks the order the schema is built on.
MERROW_PARAM_ITEMS_SHARED(MERROW_PARAM_ITEM_CHECK, MERROW_PARAM_ITEM_NONE)
OLDER_PARAM_ITEMS(MERROW_PARAM_ITEM_CHECK)
MERROW_GROUP_SCHEMA(ParamItemsBuilder, MERROW_PARAM_ITEMS_SHARED(MERROW_PARAM_ITEM_ENTRY, MERROW_PARAM_ITEM_NONE)
                                           OLDER_PARAM_ITEMS(MERROW_PARAM_ITEM_ENTRY));

} // namespace VORN::CamBuilder
