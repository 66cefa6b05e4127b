#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "groups_tools/CamBuilder_ToolChangeCiBuilder.hpp"
#include "milling/CamBuilder_BndCutDirCiBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CamCiBaseBuilder);
MERROW_FACTORY(CamCiBaseBuilder, (PARAM * param), (param));
MERROW_CLASS_RECORD(BndCutDirCiBuilder);
MERROW_FACTORY(BndCutDirCiBuilder, (PARAM * param), (param));

// Registered with the attributes built so far; their own subsystems complete them.
MERROW_CLASS_RECORD(GeometryCiBuilder);
MERROW_FACTORY(GeometryCiBuilder, (PARAM * param), (param));

MERROW_CLASS_RECORD(LayoutCiBuilder);
MERROW_FACTORY(LayoutCiBuilder, (PARAM * param), (param));
MERROW_CLASS_RECORD(ToolChangeCiBuilder);
MERROW_FACTORY(ToolChangeCiBuilder, (PARAM * param), (param));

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
MERROW_CHECK_LAYOUT(ParamItemsBuilder, LayoutCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ToolChangeCiBuilder);
MERROW_GROUP_SCHEMA(ParamItemsBuilder, MERROW_ENTRY(CamCiBaseBuilder, "VORN::CamBuilder::CamBaseBuilder"),
                    MERROW_ENTRY(BndCutDirCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(GeometryCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(LayoutCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ToolChangeCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"));

} // namespace VORN::CamBuilder
