#include "contouring/CamBuilder_BndCutAngleCiBuilder.hpp"
#include "contouring/CamBuilder_BndStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisChange.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "groups_tools/CamBuilder_ToolChangeCiBuilder.hpp"
#include "milling/CamBuilder_AcrossVoids.hpp"
#include "milling/CamBuilder_AvoidCiBuilder.hpp"
#include "milling/CamBuilder_BndCutDirCiBuilder.hpp"
#include "milling/CamBuilder_CleanupOutput.hpp"
#include "milling/CamBuilder_CleanupSettings.hpp"
#include "milling/CamBuilder_Cutcom.hpp"
#include "milling/CamBuilder_ExtendAtEdges.hpp"
#include "milling/CamBuilder_LevelToLevel.hpp"
#include "milling/CamBuilder_LowerLimit.hpp"
#include "milling/CamBuilder_MillingCutAngle.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "milling/CamBuilder_MaxCutTraverse.hpp"
#include "milling/CamBuilder_MinCutVolume.hpp"
#include "milling/CamBuilder_MultiDepthCut.hpp"
#include "milling/CamBuilder_OutputUncutRegions.hpp"
#include "milling/CamBuilder_SteepContainment.hpp"
#include "milling/CamBuilder_TrochoidalSettings.hpp"
#include "milling/CamBuilder_UpDownCutting.hpp"
#include "turning/CamBuilder_ContourAngle.hpp"
#include "turning/CamBuilder_TurnCutterClearance.hpp"
#include "turning/CamBuilder_TurnStock.hpp"
#include "turning/CamBuilder_ChipControl.hpp"
#include "turning/CamBuilder_CutDwell.hpp"
#include "turning/CamBuilder_MinCutDepth.hpp"
#include "turning/CamBuilder_MinCutLength.hpp"
#include "turning/CamBuilder_MultiRamp.hpp"
#include "turning/CamBuilder_ReliefPlunge.hpp"
#include "turning/CamBuilder_TurnOverlap.hpp"
#include "turning/CamBuilder_PitchSetting.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CamCiBaseBuilder);
MERROW_FACTORY(CamCiBaseBuilder, (PARAM * param), (param));
MERROW_CLASS_RECORD(BndCutDirCiBuilder);
MERROW_FACTORY(BndCutDirCiBuilder, (PARAM * param), (param));

MERROW_CLASS_RECORD(GeometryCiBuilder);
MERROW_FACTORY(GeometryCiBuilder, (PARAM * param), (param));

MERROW_CLASS_RECORD(LayoutCiBuilder);
MERROW_FACTORY(LayoutCiBuilder, (PARAM * param), (param));
MERROW_CLASS_RECORD(ToolChangeCiBuilder);
MERROW_FACTORY(ToolChangeCiBuilder, (PARAM * param), (param));
MERROW_CLASS_RECORD(AvoidCiBuilder);
MERROW_FACTORY(AvoidCiBuilder, (PARAM * param, int tagItem), (param, tagItem));

// Small items of milling cut parameters.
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

// Limits of tool-axis change.
MERROW_CLASS_RECORD(ToolAxisChange);
MERROW_FACTORY(ToolAxisChange, (PARAM * param), (param));

MERROW_CLASS_RECORD(Cutcom);
MERROW_FACTORY(Cutcom, (PARAM * operation), (operation));

// Page items of the boundary drive.
MERROW_CLASS_RECORD(BndStepoverCiBuilder);
MERROW_FACTORY(BndStepoverCiBuilder, (PARAM * param, MillingStepoverBuilder* stepover), (param, stepover));
MERROW_CLASS_RECORD(BndCutAngleCiBuilder);
MERROW_FACTORY(BndCutAngleCiBuilder, (PARAM * param, MillingCutAngle* cutAngle), (param, cutAngle));

// Items of turning cut parameters.
MERROW_CLASS_RECORD(TurnStock);
MERROW_FACTORY(TurnStock, (PARAM * param, int constantIndex, int faceIndex, int radialIndex),
               (param, constantIndex, faceIndex, radialIndex));
MERROW_CLASS_RECORD(ContourAngle);
MERROW_FACTORY(ContourAngle, (PARAM * param, int minIndex, int maxIndex), (param, minIndex, maxIndex));
MERROW_CLASS_RECORD(TurnCutterClearance);
MERROW_FACTORY(TurnCutterClearance, (PARAM * param), (param));

// Plain value items of turning cut parameters.
MERROW_CLASS_RECORD(ReliefPlunge);
MERROW_FACTORY(ReliefPlunge, (PARAM * param), (param));
MERROW_CLASS_RECORD(CutDwell);
MERROW_FACTORY(CutDwell, (PARAM * param), (param));
MERROW_CLASS_RECORD(MinCutDepth);
MERROW_FACTORY(MinCutDepth, (PARAM * param), (param));
MERROW_CLASS_RECORD(MinCutLength);
MERROW_FACTORY(MinCutLength, (PARAM * param), (param));
MERROW_CLASS_RECORD(TurnOverlap);
MERROW_FACTORY(TurnOverlap, (PARAM * param), (param));
MERROW_CLASS_RECORD(MultiRamp);
MERROW_FACTORY(MultiRamp, (PARAM * param), (param));
MERROW_CLASS_RECORD(ChipControl);
MERROW_FACTORY(ChipControl, (PARAM * param), (param));

// The pitch of thread turning.
MERROW_CLASS_RECORD(PitchSetting);
MERROW_FACTORY(PitchSetting, (PARAM * param), (param));

// Every class of the schema in registration order; a class built later takes the number its place gives.
MERROW_LAYOUT(ParamItemsBuilder, {"CamCiBaseBuilder", 1}, {"BndStepoverCiBuilder", 1}, {"BndCutDirCiBuilder", 3},
              {"GeometryCiBuilder", 11}, {"BndCutAngleCiBuilder", 1}, {"LayoutCiBuilder", 2},
              {"ToolChangeCiBuilder", 22}, {"AvoidCiBuilder", 2}, {"AcrossVoids", 2}, {"OutputUncutRegions", 2},
              {"LowerLimit", 3}, {"MaxCutTraverse", 3}, {"MinCutVolume", 2}, {"SteepContainment", 2},
              {"UpDownCutting", 5}, {"ToolAxisChange", 7}, {"ExtendAtEdges", 3}, {"TrochoidalSettings", 3},
              {"LevelToLevel", 2}, {"CleanupSettings", 6}, {"CleanupOutput", 5}, {"MultiDepthCut", 4},
              {"ReliefPlunge", 3}, {"CutDwell", 4}, {"MinCutDepth", 2}, {"MinCutLength", 2}, {"ChipControl", 6},
              {"TurnStock", 3}, {"ContourAngle", 3}, {"MultiRamp", 3}, {"TurnOverlap", 3}, {"PitchSetting", 6},
              {"TurnCutterClearance", 2}, {"Cutcom", 9});
MERROW_CHECK_LAYOUT(ParamItemsBuilder, CamCiBaseBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, BndCutDirCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, GeometryCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, LayoutCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ToolChangeCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, AvoidCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, AcrossVoids);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, OutputUncutRegions);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, LowerLimit);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, MaxCutTraverse);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, MinCutVolume);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, SteepContainment);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, UpDownCutting);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ToolAxisChange);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ExtendAtEdges);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TrochoidalSettings);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, LevelToLevel);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, CleanupSettings);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, CleanupOutput);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, MultiDepthCut);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, Cutcom);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, BndStepoverCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, BndCutAngleCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnStock);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ContourAngle);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnCutterClearance);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ReliefPlunge);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, CutDwell);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, MinCutDepth);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, MinCutLength);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnOverlap);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, MultiRamp);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ChipControl);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, PitchSetting);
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
                    MERROW_ENTRY(Cutcom, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(BndStepoverCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(BndCutAngleCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnStock, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ContourAngle, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnCutterClearance, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ReliefPlunge, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(CutDwell, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(MinCutDepth, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(MinCutLength, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnOverlap, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(MultiRamp, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ChipControl, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(PitchSetting, "VORN::CamBuilder::CamCiBaseBuilder"));

} // namespace VORN::CamBuilder
