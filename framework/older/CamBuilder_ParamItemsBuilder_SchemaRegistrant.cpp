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
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "groups_tools/CamBuilder_FormEdgesBuilder.hpp"
#include "groups_tools/CamBuilder_HolderSectionBuilder.hpp"
#include "groups_tools/CamBuilder_ManageToolPartBuilder.hpp"
#include "groups_tools/CamBuilder_MillingTrackpointBuilder.hpp"
#include "groups_tools/CamBuilder_StepParamsBuilder.hpp"
#include "groups_tools/CamBuilder_TrackingBuilder.hpp"
#include "groups_tools/CamBuilder_TurnOrientWcs.hpp"
#include "groups_tools/CamBuilder_UdtSectionBuilder.hpp"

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

// groups_tools/: the layout item; the others keep their record and factory in their own registrants.
MERROW_CLASS_RECORD(LayoutCiBuilder);
MERROW_FACTORY(LayoutCiBuilder, (PARAM * param), (param));

// The older release registers every parameter item under this schema: first the classes of the current layout
// it carries, in their order, then the others in the order of the class list, each after its parent.
MERROW_LAYOUT(ParamItemsBuilder, {"CamCiBaseBuilder", 1}, {"BndCutDirCiBuilder", 3}, {"GeometryCiBuilder", 11},
              {"ToolChangeCiBuilder", 22}, {"AvoidCiBuilder", 2}, {"AcrossVoids", 2}, {"OutputUncutRegions", 2},
              {"LowerLimit", 3}, {"MaxCutTraverse", 3}, {"MinCutVolume", 2}, {"SteepContainment", 2},
              {"UpDownCutting", 5}, {"ExtendAtEdges", 3}, {"TrochoidalSettings", 3}, {"LevelToLevel", 2},
              {"CleanupSettings", 6}, {"CleanupOutput", 5}, {"MultiDepthCut", 4}, {"Cutcom", 9},
              {"ArcOutputTypeCiBuilder", 15}, {"PostEventsCiBuilder", 5}, {"UdeSet", 6}, {"CamPlane", 6},
              {"GeometryCollection", 2}, {"CutVolumeGeom", 0}, {"LowerLimitPlane", 1}, {"CornerControlBuilder", 16},
              {"CutAngle", 3}, {"CutLevel", 19}, {"CutLevelPlanar", 7}, {"CutPatternBuilder", 3},
              {"StepoverBuilder", 40}, {"DepthPerCut", 4}, {"FinishPassesBuilder", 2}, {"MillingCutAngle", 2},
              {"MillingStepoverBuilder", 0}, {"MultiplePassesBaseBuilder", 12}, {"MultiplePassesBuilder", 4},
              {"MultipleStepoverBuilder", 9}, {"NcmClearancePlane", 1}, {"NcmEngRetPlane", 2}, {"Sequence", 1},
              {"SmallAreaBuilder", 2}, {"StepUpBuilder", 1}, {"StockPerPassBuilder", 6},
              {"ZAxisSmoothingBuilder", 3}, {"MultiBladeBaseGeometry", 3}, {"MultiBladeBladeBlendGeometry", 2},
              {"MultiBladeSplittersGeometry", 4}, {"PmopToolAxisCiBuilder", 1}, {"Splitter", 4}, {"ToolAxisBase", 4},
              {"ToolAxisFixed", 2}, {"HoleBossGeom", 23}, {"SpunOutlineGeom", 13},
              {"StepoverCiBuilder", 5}, {"AmStepoverCiBuilder", 9}, {"BndStepoverCiBuilder", 9},
              {"PmopAmStepoverCiBuilder", 0}, {"ScopBndStepoverCiBuilder", 2},
              {"BndCutAngleCiBuilder", 3},
              {"PmopCutMethodCiBuilder", 5},
              {"LayoutCiBuilder", 2}, {"FormEdgesBuilder", 8}, {"HolderSectionBuilder", 3},
              {"ManageToolPartBuilder", 5}, {"MillingTrackpointBuilder", 2}, {"StepParamsBuilder", 8},
              {"TrackingBuilder", 3}, {"TurnOrientWcs", 3}, {"UdtSectionBuilder", 9});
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
MERROW_CHECK_LAYOUT(ParamItemsBuilder, LayoutCiBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, FormEdgesBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, HolderSectionBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, ManageToolPartBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, MillingTrackpointBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, StepParamsBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TrackingBuilder);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, TurnOrientWcs);
MERROW_CHECK_LAYOUT(ParamItemsBuilder, UdtSectionBuilder);
MERROW_GROUP_SCHEMA(ParamItemsBuilder, MERROW_ENTRY(CamCiBaseBuilder, "VORN::CamBuilder::CamBaseBuilder"),
                    MERROW_ENTRY(BndCutDirCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(GeometryCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ToolChangeCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(AvoidCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(AcrossVoids, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(OutputUncutRegions, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(LowerLimit, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(MaxCutTraverse, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(MinCutVolume, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(SteepContainment, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(UpDownCutting, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ExtendAtEdges, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TrochoidalSettings, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(LevelToLevel, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(CleanupSettings, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(CleanupOutput, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(MultiDepthCut, "VORN::CamBuilder::CamCiBaseBuilder"),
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
                    MERROW_ENTRY(LayoutCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(FormEdgesBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(HolderSectionBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(ManageToolPartBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(MillingTrackpointBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(StepParamsBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TrackingBuilder, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(TurnOrientWcs, "VORN::CamBuilder::CamCiBaseBuilder"),
                    MERROW_ENTRY(UdtSectionBuilder, "VORN::CamBuilder::CamCiBaseBuilder"));

} // namespace VORN::CamBuilder
