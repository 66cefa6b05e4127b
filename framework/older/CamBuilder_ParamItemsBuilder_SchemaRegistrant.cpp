#include "contouring/CamBuilder_BndCutAngleCiBuilder.hpp"
#include "contouring/CamBuilder_MultiBladeBaseGeometry.hpp"
#include "contouring/CamBuilder_MultiBladeBladeBlendGeometry.hpp"
#include "contouring/CamBuilder_MultiBladeSplittersGeometry.hpp"
#include "contouring/CamBuilder_PmopToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_Splitter.hpp"
#include "contouring/CamBuilder_ToolAxisBase.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "framework/CamBuilder_ArcOutputTypeCiBuilder.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "geometry/CamBuilder_CamPlane.hpp"
#include "geometry/CamBuilder_CutVolumeGeom.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "geometry/CamBuilder_GeometryCollection.hpp"
#include "geometry/CamBuilder_LowerLimitPlane.hpp"
#include "groups_tools/CamBuilder_ToolChangeCiBuilder.hpp"
#include "holes/CamBuilder_HoleBossGeom.hpp"
#include "milling/CamBuilder_AcrossVoids.hpp"
#include "milling/CamBuilder_AvoidCiBuilder.hpp"
#include "milling/CamBuilder_BndCutDirCiBuilder.hpp"
#include "milling/CamBuilder_CleanupOutput.hpp"
#include "milling/CamBuilder_CleanupSettings.hpp"
#include "milling/CamBuilder_CornerControlBuilder.hpp"
#include "milling/CamBuilder_CutAngle.hpp"
#include "milling/CamBuilder_CutLevel.hpp"
#include "milling/CamBuilder_CutLevelPlanar.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "milling/CamBuilder_Cutcom.hpp"
#include "milling/CamBuilder_DepthPerCut.hpp"
#include "milling/CamBuilder_ExtendAtEdges.hpp"
#include "milling/CamBuilder_FinishPassesBuilder.hpp"
#include "milling/CamBuilder_LevelToLevel.hpp"
#include "milling/CamBuilder_LowerLimit.hpp"
#include "milling/CamBuilder_MaxCutTraverse.hpp"
#include "milling/CamBuilder_MillingCutAngle.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "milling/CamBuilder_MinCutVolume.hpp"
#include "milling/CamBuilder_MultiDepthCut.hpp"
#include "milling/CamBuilder_MultiplePassesBaseBuilder.hpp"
#include "milling/CamBuilder_MultiplePassesBuilder.hpp"
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"
#include "milling/CamBuilder_NcmClearancePlane.hpp"
#include "milling/CamBuilder_NcmEngRetPlane.hpp"
#include "milling/CamBuilder_OutputUncutRegions.hpp"
#include "milling/CamBuilder_Sequence.hpp"
#include "milling/CamBuilder_SmallAreaBuilder.hpp"
#include "milling/CamBuilder_SteepContainment.hpp"
#include "milling/CamBuilder_StepUpBuilder.hpp"
#include "milling/CamBuilder_StepoverBuilder.hpp"
#include "milling/CamBuilder_StockPerPassBuilder.hpp"
#include "milling/CamBuilder_TrochoidalSettings.hpp"
#include "milling/CamBuilder_UpDownCutting.hpp"
#include "milling/CamBuilder_ZAxisSmoothingBuilder.hpp"
#include "turning/CamBuilder_SpunOutlineGeom.hpp"
#include "contouring/CamBuilder_AmStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_BndStepoverCiBuilder.hpp"
#include "legacy/CamBuilder_PmopAmStepoverCiBuilder.hpp"
#include "legacy/CamBuilder_ScopBndStepoverCiBuilder.hpp"
#include "legacy/CamBuilder_StepoverCiBuilder.hpp"
#include "legacy/CamBuilder_PmopCutMethodCiBuilder.hpp"
// contouring/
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
#include "contouring/CamBuilder_ProjVecCiBuilder.hpp"
#include "contouring/CamBuilder_SCDriveMethodBuilder.hpp"
#include "contouring/CamBuilder_ScopCutPatternBuilder.hpp"
#include "contouring/CamBuilder_ScopStepoverBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisAdvanced.hpp"
#include "contouring/CamBuilder_ToolAxisChange.hpp"
#include "contouring/CamBuilder_ToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisInterpolate.hpp"
#include "contouring/CamBuilder_ToolAxisVariable.hpp"
#include "legacy/CamBuilder_ScopAmStepoverCiBuilder.hpp"
#include "legacy/CamBuilder_ScopBndCutAngleCiBuilder.hpp"

#include "legacy/CamBuilder_CheckCollisionCiBuilder.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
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
#include "holes/CamBuilder_RadialCMStepover.hpp"
#include "holes/CamBuilder_ThreadMillingStepoverBuilder.hpp"
#include "holes/CamBuilder_VerticalPosition.hpp"
#include "turning/CamBuilder_ChipControl.hpp"
#include "turning/CamBuilder_ContourAngle.hpp"
#include "turning/CamBuilder_CutDwell.hpp"
#include "turning/CamBuilder_FinishTurningStepoverBuilder.hpp"
#include "turning/CamBuilder_InitialProfilePlunge.hpp"
#include "turning/CamBuilder_MinCutDepth.hpp"
#include "turning/CamBuilder_MinCutLength.hpp"
#include "turning/CamBuilder_MultiRamp.hpp"
#include "turning/CamBuilder_PitchSetting.hpp"
#include "turning/CamBuilder_ReliefCut.hpp"
#include "turning/CamBuilder_ReliefPlunge.hpp"
#include "turning/CamBuilder_RoughTurningStepoverBuilder.hpp"
#include "turning/CamBuilder_SpunOutline.hpp"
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
#include "turning/CamBuilder_TurnCutterClearance.hpp"
#include "turning/CamBuilder_TurnEngageRetractBuilder.hpp"
#include "turning/CamBuilder_TurnOverlap.hpp"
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
#include "turning/CamBuilder_TurnStock.hpp"
#include "turning/CamBuilder_TurnThreadEngageRetractBuilder.hpp"
#include "turning/CamBuilder_TurnThreadFinishPassesBuilder.hpp"
#include "turning/CamBuilder_TurnTrimPlaneBuilder.hpp"
#include "turning/CamBuilder_TurnTrimPointBuilder.hpp"
#include "turning/CamBuilder_TurningCutAngle.hpp"

namespace VORN::CamBuilder {

// The classes of the schema that register here in either release; the others keep their own registrants.
MERROW_CLASS_RECORD(CamCiBaseBuilder);
MERROW_FACTORY(CamCiBaseBuilder, (PARAM * param), (param));
MERROW_CLASS_RECORD(BndCutDirCiBuilder);
MERROW_FACTORY(BndCutDirCiBuilder, (PARAM * param), (param));
MERROW_CLASS_RECORD(GeometryCiBuilder);
MERROW_FACTORY(GeometryCiBuilder, (PARAM * param), (param));
MERROW_CLASS_RECORD(ToolChangeCiBuilder);
MERROW_FACTORY(ToolChangeCiBuilder, (PARAM * param), (param));
MERROW_CLASS_RECORD(AvoidCiBuilder);
MERROW_FACTORY(AvoidCiBuilder, (PARAM * param, int tagItem), (param, tagItem));
MERROW_CLASS_RECORD(AcrossVoids);
MERROW_FACTORY(AcrossVoids, (PARAM * param), (param));
MERROW_CLASS_RECORD(OutputUncutRegions);
MERROW_FACTORY(OutputUncutRegions, (PARAM * param), (param));
MERROW_CLASS_RECORD(LowerLimit);
MERROW_FACTORY(LowerLimit, (PARAM * param), (param));
MERROW_CLASS_RECORD(MaxCutTraverse);
MERROW_FACTORY(MaxCutTraverse, (PARAM * param), (param));
MERROW_CLASS_RECORD(MinCutVolume);
MERROW_FACTORY(MinCutVolume, (PARAM * param), (param));
MERROW_CLASS_RECORD(SteepContainment);
MERROW_FACTORY(SteepContainment, (PARAM * param), (param));
MERROW_CLASS_RECORD(UpDownCutting);
MERROW_FACTORY(UpDownCutting, (PARAM * param), (param));
MERROW_CLASS_RECORD(ExtendAtEdges);
MERROW_FACTORY(ExtendAtEdges, (PARAM * param), (param));
MERROW_CLASS_RECORD(TrochoidalSettings);
MERROW_FACTORY(TrochoidalSettings, (PARAM * param), (param));
MERROW_CLASS_RECORD(LevelToLevel);
MERROW_FACTORY(LevelToLevel, (PARAM * param), (param));
MERROW_CLASS_RECORD(CleanupSettings);
MERROW_FACTORY(CleanupSettings, (PARAM * param), (param));
MERROW_CLASS_RECORD(CleanupOutput);
MERROW_FACTORY(CleanupOutput, (PARAM * param), (param));
MERROW_CLASS_RECORD(MultiDepthCut);
MERROW_FACTORY(MultiDepthCut, (PARAM * param), (param));
MERROW_CLASS_RECORD(Cutcom);
MERROW_FACTORY(Cutcom, (PARAM * operation), (operation));
// The boundary drive's cut-angle item in its older form, and the cut-pattern chooser of planar-type operations.
MERROW_CLASS_RECORD(BndCutAngleCiBuilder);
MERROW_FACTORY(BndCutAngleCiBuilder, (PARAM * param), (param));
MERROW_CLASS_RECORD(PmopCutMethodCiBuilder);
MERROW_FACTORY(PmopCutMethodCiBuilder, (PARAM * param), (param));

// The stepover items.
MERROW_CLASS_RECORD(StepoverCiBuilder);
MERROW_FACTORY(StepoverCiBuilder, (PARAM * param), (param));
MERROW_CLASS_RECORD(AmStepoverCiBuilder);
MERROW_FACTORY(AmStepoverCiBuilder, (PARAM * param), (param));
MERROW_CLASS_RECORD(BndStepoverCiBuilder);
MERROW_FACTORY(BndStepoverCiBuilder, (PARAM * param), (param));
MERROW_CLASS_RECORD(PmopAmStepoverCiBuilder);
MERROW_FACTORY(PmopAmStepoverCiBuilder, (PARAM * param), (param));
MERROW_CLASS_RECORD(ScopBndStepoverCiBuilder);
MERROW_FACTORY(ScopBndStepoverCiBuilder, (PARAM * param), (param));

// contouring/: the surface-contouring items and drives, with the legacy items the older drives make.
MERROW_CLASS_RECORD(ToolAxisChange);
MERROW_FACTORY(ToolAxisChange, (PARAM * param), (param));
MERROW_CLASS_RECORD(ScopAmStepoverCiBuilder);
MERROW_FACTORY(ScopAmStepoverCiBuilder, (PARAM * param, DmAmBuilder* driveMethod), (param, driveMethod));
MERROW_CLASS_RECORD(ScopBndCutAngleCiBuilder);
MERROW_FACTORY(ScopBndCutAngleCiBuilder, (PARAM * param, void* parent), (param, parent));

// groups_tools/: the layout item; the others keep their record and factory in their own registrants.
MERROW_CLASS_RECORD(LayoutCiBuilder);
MERROW_FACTORY(LayoutCiBuilder, (PARAM * param), (param));

// The collision-check switch, which the optimisation group refers to.
MERROW_CLASS_RECORD(CheckCollisionCiBuilder);
MERROW_FACTORY(CheckCollisionCiBuilder, (PARAM * param), (param));
// holes/ and turning/: the turning items that the current release also registers in this group.
MERROW_CLASS_RECORD(ReliefPlunge);
MERROW_FACTORY(ReliefPlunge, (PARAM * param), (param));
MERROW_CLASS_RECORD(CutDwell);
MERROW_FACTORY(CutDwell, (PARAM * param), (param));
MERROW_CLASS_RECORD(MinCutDepth);
MERROW_FACTORY(MinCutDepth, (PARAM * param), (param));
MERROW_CLASS_RECORD(MinCutLength);
MERROW_FACTORY(MinCutLength, (PARAM * param), (param));
MERROW_CLASS_RECORD(ChipControl);
MERROW_FACTORY(ChipControl, (PARAM * param), (param));
MERROW_CLASS_RECORD(TurnStock);
MERROW_FACTORY(TurnStock, (PARAM * param, int constantIndex, int faceIndex, int radialIndex),
               (param, constantIndex, faceIndex, radialIndex));
MERROW_CLASS_RECORD(ContourAngle);
MERROW_FACTORY(ContourAngle, (PARAM * param, int minIndex, int maxIndex), (param, minIndex, maxIndex));
MERROW_CLASS_RECORD(MultiRamp);
MERROW_FACTORY(MultiRamp, (PARAM * param), (param));
MERROW_CLASS_RECORD(TurnOverlap);
MERROW_FACTORY(TurnOverlap, (PARAM * param), (param));
MERROW_CLASS_RECORD(PitchSetting);
MERROW_FACTORY(PitchSetting, (PARAM * param), (param));
MERROW_CLASS_RECORD(TurnCutterClearance);
MERROW_FACTORY(TurnCutterClearance, (PARAM * param), (param));

// The older release registers every parameter item under this schema: first the classes of the current layout
// it carries, in their order, then the others in the order of the class list, each after its parent.
MERROW_LAYOUT(ParamItemsBuilder, {"CamCiBaseBuilder", 1}, {"BndCutDirCiBuilder", 3}, {"GeometryCiBuilder", 11},
              {"LayoutCiBuilder", 2}, {"ToolChangeCiBuilder", 22}, {"AvoidCiBuilder", 2}, {"AcrossVoids", 2},
              {"OutputUncutRegions", 2}, {"LowerLimit", 3}, {"MaxCutTraverse", 3}, {"MinCutVolume", 2},
              {"SteepContainment", 2}, {"UpDownCutting", 5}, {"ToolAxisChange", 7}, {"ExtendAtEdges", 3},
              {"TrochoidalSettings", 3}, {"LevelToLevel", 2}, {"CleanupSettings", 6}, {"CleanupOutput", 5},
              {"MultiDepthCut", 4}, {"ReliefPlunge", 3}, {"CutDwell", 4}, {"MinCutDepth", 2}, {"MinCutLength", 2},
              {"ChipControl", 6}, {"TurnStock", 3}, {"ContourAngle", 3}, {"MultiRamp", 3}, {"TurnOverlap", 3},
              {"PitchSetting", 6}, {"TurnCutterClearance", 2}, {"Cutcom", 9}, {"ArcOutputTypeCiBuilder", 15},
              {"PostEventsCiBuilder", 5}, {"UdeSet", 6}, {"CamPlane", 6}, {"GeometryCollection", 2},
              {"CutVolumeGeom", 0}, {"LowerLimitPlane", 1}, {"CornerControlBuilder", 16}, {"CutAngle", 3},
              {"CutLevel", 19}, {"CutLevelPlanar", 7}, {"CutPatternBuilder", 3}, {"StepoverBuilder", 40},
              {"DepthPerCut", 4}, {"FinishPassesBuilder", 2}, {"MillingCutAngle", 2}, {"MillingStepoverBuilder", 0},
              {"MultiplePassesBaseBuilder", 12}, {"MultiplePassesBuilder", 4}, {"MultipleStepoverBuilder", 9},
              {"NcmClearancePlane", 1}, {"NcmEngRetPlane", 2}, {"Sequence", 1}, {"SmallAreaBuilder", 2},
              {"StepUpBuilder", 1}, {"StockPerPassBuilder", 6}, {"ZAxisSmoothingBuilder", 3},
              {"MultiBladeBaseGeometry", 3}, {"MultiBladeBladeBlendGeometry", 2}, {"MultiBladeSplittersGeometry", 4},
              {"PmopToolAxisCiBuilder", 1}, {"Splitter", 4}, {"ToolAxisBase", 4}, {"ToolAxisFixed", 2},
              {"HoleBossGeom", 23}, {"SpunOutlineGeom", 13}, {"StepoverCiBuilder", 5}, {"AmStepoverCiBuilder", 9},
              {"BndStepoverCiBuilder", 9}, {"PmopAmStepoverCiBuilder", 0}, {"ScopBndStepoverCiBuilder", 2},
              {"BndCutAngleCiBuilder", 3}, {"PmopCutMethodCiBuilder", 5}, {"SCDriveMethodBuilder", 3}, {"Blade", 5},
              {"BladeCutLevels", 10}, {"BladeEdge", 8}, {"BladeFinish", 3}, {"BladeFinishGeom", 1}, {"BladeRough", 0},
              {"BladeRoughSelectCutDir", 1}, {"BladeStartPoint", 1}, {"BlendFinish", 6}, {"CutBand", 5},
              {"CutSides", 1}, {"DPMItpStepoverBuilder", 0}, {"DmAmBuilder", 14}, {"DmBndBuilder", 22},
              {"DmCmBuilder", 20}, {"DmCmMultiplePassesCiBuilder", 3}, {"DmCurveBuilder", 7}, {"DmRadBuilder", 3},
              {"DmSpiralBuilder", 2}, {"DmSurfBuilder", 14}, {"DmSurfSelectCutDirCiBuilder", 2},
              {"DmSurfStepoverCiBuilder", 1}, {"DmTpBuilder", 13}, {"DmUserExitCiBuilder", 1},
              {"DmUserParmsCiBuilder", 0}, {"DriveMode", 4}, {"EdgeFinish", 0}, {"FlipMaterialCiBuilder", 1},
              {"FlowBuilder", 15}, {"FlowCutSteepContainment", 9}, {"HubFinish", 0}, {"ToolAxisInterpolate", 7},
              {"InterpolateAngle", 0}, {"InterpolateVector", 0}, {"ProjVecCiBuilder", 6},
              {"ScopCutPatternBuilder", 0}, {"ScopStepoverBuilder", 0}, {"ToolAxisAdvanced", 8},
              {"ToolAxisCiBuilder", 2}, {"ToolAxisVariable", 25}, {"ScopAmStepoverCiBuilder", 1},
              {"ScopBndCutAngleCiBuilder", 1}, {"FormEdgesBuilder", 8}, {"HolderSectionBuilder", 3},
              {"ManageToolPartBuilder", 5}, {"MillingTrackpointBuilder", 2}, {"StepParamsBuilder", 8},
              {"TrackingBuilder", 3}, {"TurnOrientWcs", 3}, {"UdtSectionBuilder", 9}, {"CheckCollisionCiBuilder", 1},
              {"CenterlineDrillVariableIncrementBuilder", 3}, {"CylinderMillingStepover", 0}, {"AxialCMStepover", 0},
              {"DrillSurfaceBuilder", 6}, {"DrillSurfacePlane", 1}, {"RadialCMStepover", 0},
              {"ThreadMillingStepoverBuilder", 1}, {"VerticalPosition", 5}, {"FinishTurningStepoverBuilder", 0},
              {"InitialProfilePlunge", 6}, {"ReliefCut", 6}, {"RoughTurningStepoverBuilder", 1}, {"SpunOutline", 3},
              {"SpunOutlineSet", 6}, {"ThreadTurningStepoverBuilder", 0}, {"TurnAvoidanceApproachBuilder", 2},
              {"TurnAvoidanceClearanceBuilder", 6}, {"TurnAvoidanceDepartureBuilder", 3},
              {"TurnAvoidanceFromBuilder", 2}, {"TurnAvoidanceGohomeBuilder", 4},
              {"TurnAvoidancePathPointsBuilder", 19}, {"TurnAvoidanceReturnBuilder", 10},
              {"TurnAvoidanceStartBuilder", 10}, {"TurnAvoidanceStartOfEngageBuilder", 1},
              {"TurnConcaveCornerControl", 4}, {"TurnCornerControlBuilder", 4}, {"TurnEngageRetractBuilder", 20},
              {"TurnRoughCutMethodBuilder", 1}, {"TurnRoughFinishCutMethodBuilder", 1},
              {"TurnRoughFinishDirectionBuilder", 2}, {"TurnRoughFinishDwellBuilder", 2},
              {"TurnRoughFinishLocalReturnBuilder", 31}, {"TurnRoughFinishMachiningSequenceBuilder", 1},
              {"TurnRoughFinishSpringPassesBuilder", 2}, {"TurnRoughFinishStopAtBuilder", 4},
              {"TurnRoughFinishTestCut", 29}, {"TurnRoughFirstPlungeBuilder", 4}, {"TurnRoughRampingModeBuilder", 1},
              {"TurnRoughVariableIncrementBuilder", 5}, {"TurnThreadEngageRetractBuilder", 4},
              {"TurnThreadFinishPassesBuilder", 4}, {"TurnTrimPlaneBuilder", 5}, {"TurnTrimPointBuilder", 13},
              {"TurningCutAngle", 0});
MERROW_CHECK_LAYOUT(ParamItemsBuilder, CamCiBaseBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, BndCutDirCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, GeometryCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ToolChangeCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, AvoidCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, AcrossVoids);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, OutputUncutRegions);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, LowerLimit);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, MaxCutTraverse);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, MinCutVolume);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, SteepContainment);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, UpDownCutting);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ExtendAtEdges);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TrochoidalSettings);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, LevelToLevel);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, CleanupSettings);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, CleanupOutput);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, MultiDepthCut);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, Cutcom);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ArcOutputTypeCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, PostEventsCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, UdeSet);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, CamPlane);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, GeometryCollection);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, CutVolumeGeom);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, LowerLimitPlane);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, CornerControlBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, CutAngle);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, CutLevel);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, CutLevelPlanar);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, CutPatternBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, StepoverBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, DepthPerCut);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, FinishPassesBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, MillingCutAngle);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, MillingStepoverBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, MultiplePassesBaseBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, MultiplePassesBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, MultipleStepoverBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, NcmClearancePlane);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, NcmEngRetPlane);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, Sequence);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, SmallAreaBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, StepUpBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, StockPerPassBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ZAxisSmoothingBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, MultiBladeBaseGeometry);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, MultiBladeBladeBlendGeometry);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, MultiBladeSplittersGeometry);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, PmopToolAxisCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, Splitter);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ToolAxisBase);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ToolAxisFixed);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, HoleBossGeom);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, SpunOutlineGeom);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, StepoverCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, AmStepoverCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, BndStepoverCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, PmopAmStepoverCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ScopBndStepoverCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, BndCutAngleCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, PmopCutMethodCiBuilder);
// contouring/
MERROW_CHECK_LAYOUT(ParamItemsBuilder, SCDriveMethodBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, Blade);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, BladeCutLevels);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, BladeEdge);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, BladeFinish);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, BladeFinishGeom);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, BladeRough);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, BladeRoughSelectCutDir);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, BladeStartPoint);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, BlendFinish);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, CutBand);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, CutSides);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, DPMItpStepoverBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, DmAmBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, DmBndBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, DmCmBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, DmCmMultiplePassesCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, DmCurveBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, DmRadBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, DmSpiralBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, DmSurfBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, DmSurfSelectCutDirCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, DmSurfStepoverCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, DmTpBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, DmUserExitCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, DmUserParmsCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, DriveMode);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, EdgeFinish);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, FlipMaterialCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, FlowBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, FlowCutSteepContainment);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, HubFinish);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ToolAxisInterpolate);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, InterpolateAngle);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, InterpolateVector);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ProjVecCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ScopCutPatternBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ScopStepoverBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ToolAxisAdvanced);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ToolAxisChange);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ToolAxisCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ToolAxisVariable);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ScopAmStepoverCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ScopBndCutAngleCiBuilder);

MERROW_CHECK_LAYOUT(ParamItemsBuilder, LayoutCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, FormEdgesBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, HolderSectionBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ManageToolPartBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, MillingTrackpointBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, StepParamsBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TrackingBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnOrientWcs);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, UdtSectionBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, CheckCollisionCiBuilder);
// holes/ and turning/
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ReliefPlunge);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, CutDwell);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, MinCutDepth);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, MinCutLength);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ChipControl);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnStock);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ContourAngle);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, MultiRamp);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnOverlap);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, PitchSetting);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnCutterClearance);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, CenterlineDrillVariableIncrementBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, CylinderMillingStepover);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, AxialCMStepover);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, DrillSurfaceBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, DrillSurfacePlane);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, RadialCMStepover);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ThreadMillingStepoverBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, VerticalPosition);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, FinishTurningStepoverBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, InitialProfilePlunge);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ReliefCut);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, RoughTurningStepoverBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, SpunOutline);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, SpunOutlineSet);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ThreadTurningStepoverBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnAvoidanceApproachBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnAvoidanceClearanceBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnAvoidanceDepartureBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnAvoidanceFromBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnAvoidanceGohomeBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnAvoidancePathPointsBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnAvoidanceReturnBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnAvoidanceStartBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnAvoidanceStartOfEngageBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnConcaveCornerControl);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnCornerControlBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnEngageRetractBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnRoughCutMethodBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnRoughFinishCutMethodBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnRoughFinishDirectionBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnRoughFinishDwellBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnRoughFinishLocalReturnBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnRoughFinishMachiningSequenceBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnRoughFinishSpringPassesBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnRoughFinishStopAtBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnRoughFinishTestCut);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnRoughFirstPlungeBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnRoughRampingModeBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnRoughVariableIncrementBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnThreadEngageRetractBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnThreadFinishPassesBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnTrimPlaneBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnTrimPointBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurningCutAngle);
MERROW_GROUP_SCHEMA(ParamItemsBuilder, MERROW_ENTRY(CamCiBaseBuilder, "VORN::CamBuilder::CamBaseBuilder"),
                    MERROW_ENTRY(BndCutDirCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(GeometryCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(LayoutCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ToolChangeCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(AvoidCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(AcrossVoids, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(OutputUncutRegions, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(LowerLimit, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(MaxCutTraverse, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(MinCutVolume, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(SteepContainment, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(UpDownCutting, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ToolAxisChange, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ExtendAtEdges, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TrochoidalSettings, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(LevelToLevel, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(CleanupSettings, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(CleanupOutput, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(MultiDepthCut, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ReliefPlunge, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(CutDwell, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(MinCutDepth, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(MinCutLength, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ChipControl, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnStock, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ContourAngle, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(MultiRamp, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnOverlap, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(PitchSetting, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnCutterClearance, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(Cutcom, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ArcOutputTypeCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(PostEventsCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(UdeSet, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(CamPlane, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(GeometryCollection, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(CutVolumeGeom, "VORN::CamBuilder::GeometryCollection"),
                    MERROW_ENTRY(LowerLimitPlane, "VORN::CamBuilder::CamPlane"),
                    MERROW_ENTRY(CornerControlBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(CutAngle, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(CutLevel, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(CutLevelPlanar, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(CutPatternBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(StepoverBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(DepthPerCut, "VORN::CamBuilder::StepoverBuilder"),
                    MERROW_ENTRY(FinishPassesBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(MillingCutAngle, "VORN::CamBuilder::CutAngle"),
                    MERROW_ENTRY(MillingStepoverBuilder, "VORN::CamBuilder::StepoverBuilder"),
                    MERROW_ENTRY(MultiplePassesBaseBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(MultiplePassesBuilder, "VORN::CamBuilder::MultiplePassesBaseBuilder"),
                    MERROW_ENTRY(MultipleStepoverBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(NcmClearancePlane, "VORN::CamBuilder::CamPlane"),
                    MERROW_ENTRY(NcmEngRetPlane, "VORN::CamBuilder::CamPlane"),
                    MERROW_ENTRY(Sequence, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(SmallAreaBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(StepUpBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(StockPerPassBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ZAxisSmoothingBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(MultiBladeBaseGeometry, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(MultiBladeBladeBlendGeometry, "VORN::CamBuilder::MultiBladeBaseGeometry"),
                    MERROW_ENTRY(MultiBladeSplittersGeometry, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(PmopToolAxisCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(Splitter, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ToolAxisBase, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ToolAxisFixed, "VORN::CamBuilder::ToolAxisBase"),
                    MERROW_ENTRY(HoleBossGeom, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(SpunOutlineGeom, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(StepoverCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(AmStepoverCiBuilder, "VORN::CamBuilder::StepoverCiBuilder"),
                    MERROW_ENTRY(BndStepoverCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(PmopAmStepoverCiBuilder, "VORN::CamBuilder::AmStepoverCiBuilder"),
                    MERROW_ENTRY(ScopBndStepoverCiBuilder, "VORN::CamBuilder::BndStepoverCiBuilder"),
                    MERROW_ENTRY(BndCutAngleCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(PmopCutMethodCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(SCDriveMethodBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(Blade, "VORN::CamBuilder::SCDriveMethodBuilder"),
                    MERROW_ENTRY(BladeCutLevels, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(BladeEdge, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(BladeFinish, "VORN::CamBuilder::Blade"),
                    MERROW_ENTRY(BladeFinishGeom, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(BladeRough, "VORN::CamBuilder::Blade"),
                    MERROW_ENTRY(BladeRoughSelectCutDir, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(BladeStartPoint, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(BlendFinish, "VORN::CamBuilder::Blade"),
                    MERROW_ENTRY(CutBand, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(CutSides, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(DPMItpStepoverBuilder, "VORN::CamBuilder::MillingStepoverBuilder"),
                    MERROW_ENTRY(DmAmBuilder, "VORN::CamBuilder::SCDriveMethodBuilder"),
                    MERROW_ENTRY(DmBndBuilder, "VORN::CamBuilder::SCDriveMethodBuilder"),
                    MERROW_ENTRY(DmCmBuilder, "VORN::CamBuilder::SCDriveMethodBuilder"),
                    MERROW_ENTRY(DmCmMultiplePassesCiBuilder, "VORN::CamBuilder::MultiplePassesBaseBuilder"),
                    MERROW_ENTRY(DmCurveBuilder, "VORN::CamBuilder::SCDriveMethodBuilder"),
                    MERROW_ENTRY(DmRadBuilder, "VORN::CamBuilder::SCDriveMethodBuilder"),
                    MERROW_ENTRY(DmSpiralBuilder, "VORN::CamBuilder::SCDriveMethodBuilder"),
                    MERROW_ENTRY(DmSurfBuilder, "VORN::CamBuilder::SCDriveMethodBuilder"),
                    MERROW_ENTRY(DmSurfSelectCutDirCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(DmSurfStepoverCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(DmTpBuilder, "VORN::CamBuilder::SCDriveMethodBuilder"),
                    MERROW_ENTRY(DmUserExitCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(DmUserParmsCiBuilder, "VORN::CamBuilder::SCDriveMethodBuilder"),
                    MERROW_ENTRY(DriveMode, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(EdgeFinish, "VORN::CamBuilder::Blade"),
                    MERROW_ENTRY(FlipMaterialCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(FlowBuilder, "VORN::CamBuilder::SCDriveMethodBuilder"),
                    MERROW_ENTRY(FlowCutSteepContainment, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(HubFinish, "VORN::CamBuilder::Blade"),
                    MERROW_ENTRY(ToolAxisInterpolate, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(InterpolateAngle, "VORN::CamBuilder::ToolAxisInterpolate"),
                    MERROW_ENTRY(InterpolateVector, "VORN::CamBuilder::ToolAxisInterpolate"),
                    MERROW_ENTRY(ProjVecCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ScopCutPatternBuilder, "VORN::CamBuilder::CutPatternBuilder"),
                    MERROW_ENTRY(ScopStepoverBuilder, "VORN::CamBuilder::MillingStepoverBuilder"),
                    MERROW_ENTRY(ToolAxisAdvanced, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ToolAxisCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ToolAxisVariable, "VORN::CamBuilder::ToolAxisBase"),
                    MERROW_ENTRY(ScopAmStepoverCiBuilder, "VORN::CamBuilder::AmStepoverCiBuilder"),
                    MERROW_ENTRY(ScopBndCutAngleCiBuilder, "VORN::CamBuilder::BndCutAngleCiBuilder"),
                    MERROW_ENTRY(FormEdgesBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(HolderSectionBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ManageToolPartBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(MillingTrackpointBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(StepParamsBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TrackingBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnOrientWcs, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(UdtSectionBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(CheckCollisionCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(CenterlineDrillVariableIncrementBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(CylinderMillingStepover, "VORN::CamBuilder::StepoverBuilder"),
                    MERROW_ENTRY(AxialCMStepover, "VORN::CamBuilder::CylinderMillingStepover"),
                    MERROW_ENTRY(DrillSurfaceBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(DrillSurfacePlane, "VORN::CamBuilder::CamPlane"),
                    MERROW_ENTRY(RadialCMStepover, "VORN::CamBuilder::CylinderMillingStepover"),
                    MERROW_ENTRY(ThreadMillingStepoverBuilder, "VORN::CamBuilder::StepoverBuilder"),
                    MERROW_ENTRY(VerticalPosition, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(FinishTurningStepoverBuilder, "VORN::CamBuilder::StepoverBuilder"),
                    MERROW_ENTRY(InitialProfilePlunge, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ReliefCut, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(RoughTurningStepoverBuilder, "VORN::CamBuilder::StepoverBuilder"),
                    MERROW_ENTRY(SpunOutline, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(SpunOutlineSet, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ThreadTurningStepoverBuilder, "VORN::CamBuilder::StepoverBuilder"),
                    MERROW_ENTRY(TurnAvoidanceApproachBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnAvoidanceClearanceBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnAvoidanceDepartureBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnAvoidanceFromBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnAvoidanceGohomeBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnAvoidancePathPointsBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnAvoidanceReturnBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnAvoidanceStartBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnAvoidanceStartOfEngageBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnConcaveCornerControl, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnCornerControlBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnEngageRetractBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnRoughCutMethodBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnRoughFinishCutMethodBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnRoughFinishDirectionBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnRoughFinishDwellBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnRoughFinishLocalReturnBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnRoughFinishMachiningSequenceBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnRoughFinishSpringPassesBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnRoughFinishStopAtBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnRoughFinishTestCut, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnRoughFirstPlungeBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnRoughRampingModeBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnRoughVariableIncrementBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnThreadEngageRetractBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnThreadFinishPassesBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnTrimPlaneBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnTrimPointBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurningCutAngle, "VORN::CamBuilder::CutAngle"));

} // namespace VORN::CamBuilder
