// Rows of the random program (tests/framework/test_random_program.cpp) for the milling builders.
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "corvane/machining_data.hpp"
#include "corvane/operations.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_CamBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableFeedModeBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "milling/CamBuilder_BndCutDirCiBuilder.hpp"
#include "milling/CamBuilder_CornerControlBuilder.hpp"
#include "milling/CamBuilder_CutAngle.hpp"
#include "milling/CamBuilder_CutLevelPlanar.hpp"
#include "milling/CamBuilder_CutParameters.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "milling/CamBuilder_DepthPerCut.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "milling/CamBuilder_FeedsOptimizationData.hpp"
#include "milling/CamBuilder_FeedsOptimizeBuilder.hpp"
#include "milling/CamBuilder_MillingCutAngle.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"
#include "milling/CamBuilder_StepoverBuilder.hpp"
#include "milling/CamBuilder_StockPerPassBuilder.hpp"
#include "noveth/topology.hpp"
#include "support/random_program.hpp"

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Call;
using mtest::random::ItemOf;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

using StepoverType = CB::JA_STEPOVER_BUILDER_stepover_types;

// A stepover hook, called on its own as a subclass or a caller may.
template <void (CB::StepoverBuilder::*Hook)()>
Call StepoverHook(const char* name)
{
    return On<CB::StepoverBuilder>(name, [](Program&, CB::StepoverBuilder* b) { (b->*Hook)(); });
}

// The items of the stepover lists most of the time, else items of their types or none.
int Passes(Program& p) { return p.Chance(70) ? 275 : ItemOf(p, PARAM_TYPE_INT_ARRAY); }
int Distances(Program& p) { return p.Chance(70) ? 1690 : ItemOf(p, PARAM_TYPE_REAL_ARRAY); }

// Zig cuts through the topology engine, or not, for the number of stepovers.
Object* MakeMillingStepoverBuilder(Program& p)
{
    HOST_set_run_zig_topology(p.Bool());
    return CB::MillingStepoverBuilderFactory::Create(p.Param(OPR::ClassId));
}

Object* MakeMultipleStepoverBuilder(Program& p)
{
    PARAM* param = p.Param(OPR::ClassId);
    int passes = Passes(p), distances = Distances(p);
    if (p.Bool())
        return CB::MultipleStepoverBuilderFactory::Create(param, passes, distances);
    return CB::MultipleStepoverBuilderFactory::Create(param, passes, distances, p.Bool());
}

// The angle setters leave undo logging to their caller, as a careful caller does it.
void LogForUndo(CB::CutAngle* b) { VORN::OM::OM__log(b); }

const bool g_milling = mtest::random::Register({
    // The factory only raises (3775001, or 3775002 without a PARAM): every stepover comes from a
    // subclass's factory, and these calls reach the subclasses' overrides.
    {"StepoverBuilder", &CB::StepoverBuilderClassId,
     [](Program& p) -> Object* { return CB::StepoverBuilderFactory::Create(p.Param(OPR::ClassId)); },
     {
         StepoverHook<&CB::StepoverBuilder::InitAllData>("InitAllData"),
         On<CB::StepoverBuilder>("InitSubtype", [](Program& p, CB::StepoverBuilder* b) {
             b->InitSubtype(p.Enum<StepoverType>(17));
         }),
         On<CB::StepoverBuilder>("CommitSubtype", [](Program& p, CB::StepoverBuilder* b) {
             b->CommitSubtype(p.Enum<StepoverType>(17));
         }),
         StepoverHook<&CB::StepoverBuilder::InitStepoverType>("InitStepoverType"),
         StepoverHook<&CB::StepoverBuilder::CommitStepoverType>("CommitStepoverType"),
         StepoverHook<&CB::StepoverBuilder::InitConstant>("InitConstant"),
         StepoverHook<&CB::StepoverBuilder::InitScallopHeight>("InitScallopHeight"),
         StepoverHook<&CB::StepoverBuilder::InitHorizontalLimit>("InitHorizontalLimit"),
         StepoverHook<&CB::StepoverBuilder::InitVerticalLimit>("InitVerticalLimit"),
         StepoverHook<&CB::StepoverBuilder::InitToolFlatPercent>("InitToolFlatPercent"),
         StepoverHook<&CB::StepoverBuilder::InitMultiple>("InitMultiple"),
         StepoverHook<&CB::StepoverBuilder::CommitMultiple>("CommitMultiple"),
         StepoverHook<&CB::StepoverBuilder::InitAppliedOption>("InitAppliedOption"),
         StepoverHook<&CB::StepoverBuilder::InitAdditionalPasses>("InitAdditionalPasses"),
         StepoverHook<&CB::StepoverBuilder::CommitAdditionalPasses>("CommitAdditionalPasses"),
         StepoverHook<&CB::StepoverBuilder::InitNumber>("InitNumber"),
         StepoverHook<&CB::StepoverBuilder::CommitNumber>("CommitNumber"),
         StepoverHook<&CB::StepoverBuilder::InitMaximum>("InitMaximum"),
         StepoverHook<&CB::StepoverBuilder::InitAngular>("InitAngular"),
         StepoverHook<&CB::StepoverBuilder::InitVariableAverage>("InitVariableAverage"),
         StepoverHook<&CB::StepoverBuilder::InitVariableAverageOnlyMax>("InitVariableAverageOnlyMax"),
         StepoverHook<&CB::StepoverBuilder::CommitVariableAverage>("CommitVariableAverage"),
         StepoverHook<&CB::StepoverBuilder::InitVariableMaximum>("InitVariableMaximum"),
         StepoverHook<&CB::StepoverBuilder::InitVariableMaximumOnlyMax>("InitVariableMaximumOnlyMax"),
         StepoverHook<&CB::StepoverBuilder::InitPercentOfRemaining>("InitPercentOfRemaining"),
         StepoverHook<&CB::StepoverBuilder::InitPercentWire>("InitPercentWire"),
         StepoverHook<&CB::StepoverBuilder::InitStockPerPass>("InitStockPerPass"),
         StepoverHook<&CB::StepoverBuilder::CommitStockPerPass>("CommitStockPerPass"),
         StepoverHook<&CB::StepoverBuilder::InitPercentThreadLength>("InitPercentThreadLength"),
         StepoverHook<&CB::StepoverBuilder::InitExact>("InitExact"),
         StepoverHook<&CB::StepoverBuilder::InitPercentFluteLength>("InitPercentFluteLength"),
         On<CB::StepoverBuilder>("GetBuilders", [](Program&, CB::StepoverBuilder* b) {
             b->GetDistanceBuilder(), b->GetInheritableDistance(), b->GetDistanceMaximumBuilder(),
                 b->GetDistanceMinimumBuilder(), b->GetScallopBuilder(), b->GetToolDependentScallop(),
                 b->GetVerticalLimitBuilder(), b->GetHorizontalLimitBuilder(), b->GetPercentToolFlatBuilder(),
                 b->GetMultipleBuilder(), b->GetMaximumBuilder(), b->GetMaximumAverageBuilder(),
                 b->GetMinimumAverageBuilder(), b->GetMaxAverageOnlyBuilder(), b->GetMaximumVariableBuilder(),
                 b->GetMinimumVariableBuilder(), b->GetMaxVariableOnlyBuilder(), b->GetPercentOfRemainingBuilder(),
                 b->GetMaxPercentOfRemainingBuilder(), b->GetMinPercentOfRemainingBuilder(), b->GetWireBuilder(),
                 b->GetStockPerPassBuilder(), b->GetPercentThreadLength(), b->GetPercentFluteLength();
         }),
         On<CB::StepoverBuilder>("Getters", [](Program&, CB::StepoverBuilder* b) {
             b->GetAngular(), b->GetMaximumAverage(), b->GetMinimumAverage(), b->GetStepoverType(),
                 b->GetStepoverTypeParamIndex(), b->GetAdditionalPasses(), b->GetAddPassesParamIndex(),
                 b->GetNumOfStepovers(), b->GetNumberParamIndex(), b->GetFirstDirNum(), b->GetSecondDirNum(),
                 b->GetAngularParamIndex(), b->GetMaximumAverageParamIndex(), b->GetMinimumAverageParamIndex(),
                 b->GetAppliedOption(), b->GetAppliedParamIndex();
         }),
         On<CB::StepoverBuilder>("SetStepoverType", [](Program& p, CB::StepoverBuilder* b) {
             b->SetStepoverType(p.Enum<StepoverType>(17));
         }),
         On<CB::StepoverBuilder>("SetStepoverTypeParamIndex", [](Program& p, CB::StepoverBuilder* b) {
             b->SetStepoverTypeParamIndex(ItemOf(p, PARAM_TYPE_INT));
         }),
         On<CB::StepoverBuilder>("SetAngular", [](Program& p, CB::StepoverBuilder* b) { b->SetAngular(p.Double()); }),
         On<CB::StepoverBuilder>("SetMaximumAverage", [](Program& p, CB::StepoverBuilder* b) {
             b->SetMaximumAverage(p.Double());
         }),
         On<CB::StepoverBuilder>("SetMinimumAverage", [](Program& p, CB::StepoverBuilder* b) {
             b->SetMinimumAverage(p.Double());
         }),
         On<CB::StepoverBuilder>("SetAdditionalPasses", [](Program& p, CB::StepoverBuilder* b) {
             b->SetAdditionalPasses(p.Int());
         }),
         On<CB::StepoverBuilder>("SetNumOfStepovers", [](Program& p, CB::StepoverBuilder* b) {
             b->SetNumOfStepovers(p.Int());
         }),
         On<CB::StepoverBuilder>("SetFirstDirNum", [](Program& p, CB::StepoverBuilder* b) {
             b->SetFirstDirNum(p.Int());
         }),
         On<CB::StepoverBuilder>("SetSecondDirNum", [](Program& p, CB::StepoverBuilder* b) {
             b->SetSecondDirNum(p.Int());
         }),
         On<CB::StepoverBuilder>("SetAppliedOption", [](Program& p, CB::StepoverBuilder* b) {
             b->SetAppliedOption(static_cast<CB::JA_STEPOVER_BUILDER_apply_types>(p.Int()));
         }),
     }},
    // Only overrides of the stepover's hooks.
    {"MillingStepoverBuilder", &CB::MillingStepoverBuilderClassId, MakeMillingStepoverBuilder, {}},
    {"DepthPerCut", &CB::DepthPerCutClassId,
     [](Program& p) -> Object* { return CB::DepthPerCutFactory::Create(p.Param(OPR::ClassId)); },
     {
         On<CB::DepthPerCut>("SetConstant", [](Program& p, CB::DepthPerCut* b) { b->SetConstant(p.Double()); }),
         On<CB::DepthPerCut>("GetComputedValue", [](Program& p, CB::DepthPerCut* b) {
             double depth = 0;
             b->GetComputedValue(p.Chance(90) ? &depth : nullptr);
         }),
         On<CB::DepthPerCut>("IsChanged", [](Program&, CB::DepthPerCut* b) { b->IsChanged(); }),
         On<CB::DepthPerCut>("BackupGlobalCutDepth", [](Program&, CB::DepthPerCut* b) { b->BackupGlobalCutDepth(); }),
         On<CB::DepthPerCut>("RestoreGlobalCutDepth", [](Program&, CB::DepthPerCut* b) {
             b->RestoreGlobalCutDepth();
         }),
         On<CB::DepthPerCut>("GetCutlevGlobalCutDepthBuilder", [](Program&, CB::DepthPerCut* b) {
             b->GetCutlevGlobalCutDepthBuilder();
         }),
     }},
    {"MultipleStepoverBuilder", &CB::MultipleStepoverBuilderClassId, MakeMultipleStepoverBuilder,
     {
         On<CB::MultipleStepoverBuilder>("GetItemsNumber", [](Program&, CB::MultipleStepoverBuilder* b) {
             b->GetItemsNumber(), b->GetNumberOfStepovers();
         }),
         On<CB::MultipleStepoverBuilder>("ModifyItem", [](Program& p, CB::MultipleStepoverBuilder* b) {
             b->ModifyItem(p.Index(b->GetItemsNumber()), p.Int(), p.Double(), p.Int());
         }),
         On<CB::MultipleStepoverBuilder>("AddNewItem", [](Program& p, CB::MultipleStepoverBuilder* b) {
             b->AddNewItem(p.Index(b->GetItemsNumber() + 1), p.Int(), p.Double(), p.Int());
         }),
         On<CB::MultipleStepoverBuilder>("DeleteItem", [](Program& p, CB::MultipleStepoverBuilder* b) {
             b->DeleteItem(p.Index(b->GetItemsNumber()));
         }),
         On<CB::MultipleStepoverBuilder>("MoveUpItem", [](Program& p, CB::MultipleStepoverBuilder* b) {
             b->MoveUpItem(p.Index(b->GetItemsNumber()));
         }),
         On<CB::MultipleStepoverBuilder>("MoveDownItem", [](Program& p, CB::MultipleStepoverBuilder* b) {
             b->MoveDownItem(p.Index(b->GetItemsNumber()));
         }),
         On<CB::MultipleStepoverBuilder>("IsDistanceInheritable", [](Program&, CB::MultipleStepoverBuilder* b) {
             b->IsDistanceInheritable();
         }),
         On<CB::MultipleStepoverBuilder>("GetItem", [](Program& p, CB::MultipleStepoverBuilder* b) {
             int passes = 0, intent = 0;
             double distance = 0;
             b->GetItem(p.Index(b->GetItemsNumber()), p.Chance(90) ? &passes : nullptr,
                        p.Chance(90) ? &distance : nullptr, p.Chance(90) ? &intent : nullptr);
         }),
         On<CB::MultipleStepoverBuilder>("GetElements", [](Program& p, CB::MultipleStepoverBuilder* b) {
             int row = p.Index(b->GetItemsNumber());
             switch (p.Pick(3)) {
             case 0: b->GetNumberOfPassesElement(row); break;
             case 1: b->GetDistanceElement(row); break;
             default: b->GetIntentElement(row); break;
             }
         }),
         // Counts stay small: a commit writes that many rows.
         On<CB::MultipleStepoverBuilder>("SetMaximumCount", [](Program& p, CB::MultipleStepoverBuilder* b) {
             b->SetMaximumCount(p.Count());
         }),
         On<CB::MultipleStepoverBuilder>("SetMinimumCount", [](Program& p, CB::MultipleStepoverBuilder* b) {
             b->SetMinimumCount(p.Count());
         }),
         On<CB::MultipleStepoverBuilder>("SetSelectedItem", [](Program& p, CB::MultipleStepoverBuilder* b) {
             b->SetSelectedItem(p.Index(b->GetItemsNumber()));
         }),
         On<CB::MultipleStepoverBuilder>("Getters", [](Program&, CB::MultipleStepoverBuilder* b) {
             b->GetMaximumCount(), b->GetMinimumCount(), b->GetSelectedItem(), b->IsIntentAvailable();
         }),
     }},
    {"StockPerPassBuilder", &CB::StockPerPassBuilderClassId,
     [](Program& p) -> Object* {
         PARAM* param = p.Param(WEOP::ClassId);
         int passes = Passes(p);
         return CB::StockPerPassBuilderFactory::Create(param, passes, Distances(p));
     },
     {
         On<CB::StockPerPassBuilder>("ModifyItem", [](Program& p, CB::StockPerPassBuilder* b) {
             b->ModifyItem(p.Index(b->GetStockCount()), p.Double());
         }),
         On<CB::StockPerPassBuilder>("UpdateList", [](Program& p, CB::StockPerPassBuilder* b) {
             b->UpdateList(p.Count(), p.Count());
         }),
         On<CB::StockPerPassBuilder>("GetStockElement", [](Program& p, CB::StockPerPassBuilder* b) {
             b->GetStockElement(p.Index(b->GetStockCount()));
         }),
         On<CB::StockPerPassBuilder>("SetToolDiameter", [](Program& p, CB::StockPerPassBuilder* b) {
             b->SetToolDiameter(p.Double());
         }),
         On<CB::StockPerPassBuilder>("SetMaximumCount", [](Program& p, CB::StockPerPassBuilder* b) {
             b->SetMaximumCount(p.Count());
         }),
         On<CB::StockPerPassBuilder>("SetMinimumCount", [](Program& p, CB::StockPerPassBuilder* b) {
             b->SetMinimumCount(p.Count());
         }),
         On<CB::StockPerPassBuilder>("Getters", [](Program&, CB::StockPerPassBuilder* b) {
             b->GetStockCount(), b->GetToolDiameter(), b->GetMaximumCount(), b->GetMinimumCount();
         }),
     }},
    // Depths only over planar operations; over any other PARAM the builder is empty.
    {"CutLevelPlanar", &CB::CutLevelPlanarClassId,
     [](Program& p) -> Object* { return CB::CutLevelPlanarFactory::Create(p.Param(PMOP::ClassId)); },
     {
         On<CB::CutLevelPlanar>("SetCutLevelType", [](Program& p, CB::CutLevelPlanar* b) {
             b->SetCutLevelType(static_cast<CB::JA_CUT_LEVEL_PLANAR_types>(p.Chance(80) ? p.Pick(5) : p.Int()));
         }),
         On<CB::CutLevelPlanar>("SetTopOff", [](Program& p, CB::CutLevelPlanar* b) { b->SetTopOff(p.Bool()); }),
         On<CB::CutLevelPlanar>("Getters", [](Program&, CB::CutLevelPlanar* b) {
             b->GetCutLevelType(), b->IsTopOff(), b->GetCommonDepth(), b->GetMinimumDepth(), b->GetDistFromTop(),
                 b->GetDistFromFloor(), b->GetIncSideStock();
         }),
     }},
    {"CutParameters", &CB::CutParametersClassId,
     [](Program& p) -> Object* { return CB::CutParametersFactory::Create(p.Param(OPR::ClassId)); },
     {
         On<CB::CutParameters>("GetPartTols", [](Program&, CB::CutParameters* b) {
             b->GetPartInTol(), b->GetPartOutTol();
         }),
         On<CB::CutParameters>("SetPartInTol", [](Program& p, CB::CutParameters* b) { b->SetPartInTol(p.Double()); }),
         On<CB::CutParameters>("SetPartOutTol", [](Program& p, CB::CutParameters* b) {
             b->SetPartOutTol(p.Double());
         }),
         On<CB::CutParameters>("AddToObserverList", [](Program&, CB::CutParameters* b) {
             static struct : IGenericObserver {
                 void Notify(void*) override {}
             } observer;
             b->AddToObserverList(&observer);
         }),
         On<CB::CutParameters>("SetSwitches", [](Program& p, CB::CutParameters* b) {
             b->SetUseToolHolder(p.Bool());
             b->SetCheckIpwCollisions(p.Bool());
         }),
         On<CB::CutParameters>("SetIpwType", [](Program& p, CB::CutParameters* b) { b->SetIpwType(p.Int()); }),
         On<CB::CutParameters>("SetClearance", [](Program& p, CB::CutParameters* b) {
             auto* c = p.Live<CB::InheritableToolDepBuilder>(CB::InheritableToolDepBuilderClassId);
             switch (p.Pick(4)) {
             case 0: b->SetHolderClearance(c); break;
             case 1: b->SetCheckSafeClearance(c); break;
             case 2: b->SetShankClearance(c); break;
             default: b->SetNeckClearance(c); break;
             }
         }),
         On<CB::CutParameters>("Getters", [](Program&, CB::CutParameters* b) {
             b->GetParamObject(), b->GetUseToolHolder(), b->IsCheckIpwCollisions(), b->GetIpwType(),
                 b->GetPartStock(), b->GetTolerances(), b->GetHolderClearance(), b->GetCheckSafeClearance(),
                 b->GetShankClearance(), b->GetNeckClearance();
         }),
     }},
    {"FeedsBaseBuilder", &CB::FeedsBaseBuilderClassId, nullptr,
     {
         On<CB::FeedsBaseBuilder>("InitFrom", [](Program&, CB::FeedsBaseBuilder* b) { b->InitFrom(); }),
         On<CB::FeedsBaseBuilder>("SetParamObject", [](Program& p, CB::FeedsBaseBuilder* b) {
             b->SetParamObject(p.Param(OPR::ClassId));
         }),
         On<CB::FeedsBaseBuilder>("SetFlags", [](Program& p, CB::FeedsBaseBuilder* b) {
             switch (p.Pick(5)) {
             case 0: b->SetAvailableMotion(p.Int()); break;
             case 1: b->SetUnloadOnDestroy(p.Bool()); break;
             case 2: b->SetRebuildDialog(p.Bool()); break;
             case 3: b->SetFromUI(p.Bool()); break;
             default: b->SetModified(p.Bool()); break;
             }
         }),
         On<CB::FeedsBaseBuilder>("Getters", [](Program&, CB::FeedsBaseBuilder* b) {
             b->GetParamObject(), b->GetAvailableMotion(), b->GetUnloadOnDestroy(), b->GetRebuildDialog(),
                 b->GetFromUI(), b->GetModified();
         }),
     }},
    {"FeedsBuilder", &CB::FeedsBuilderClassId,
     [](Program& p) -> Object* {
         PARAM* param = p.Param(OPR::ClassId);
         if (p.Bool())
             return CB::FeedsBuilderFactory::Create(param);
         return CB::FeedsBuilderFactory::Create(param, p.Live<CB::OperationBuilder>(CB::OperationBuilderClassId));
     },
     {
         On<CB::FeedsBuilder>("Getters", [](Program&, CB::FeedsBuilder* b) {
             b->GetSurfaceSpeedBuilder(), b->GetFeedPerToothBuilder(), b->GetSpindleRpmBuilder(),
                 b->GetSpindleModeBuilder(), b->GetToolDirectionBuilder(), b->GetSpindleRangeBuilder(),
                 b->GetSpindleTextBuilder(), b->GetFeedRapidBuilder(), b->GetFeedApproachBuilder(),
                 b->GetFeedEngageBuilder(), b->GetFeedFirstCutBuilder(), b->GetFeedStepoverBuilder(),
                 b->GetFeedCutBuilder(), b->GetFeedTraversalBuilder(), b->GetFeedRetractBuilder(),
                 b->GetFeedDepartureBuilder(), b->GetFeedReturnBuilder(), b->GetFeedSideCutBuilder(),
                 b->GetSpindleRpmToggleBuilder(), b->GetFeedRapidOutputBuilder(), b->GetFeedsOptimizationData(),
                 b->GetMachineDataObject(), b->IsMachiningDataExec();
         }),
         On<CB::FeedsBuilder>("GetFeedBuilder", [](Program& p, CB::FeedsBuilder* b) { b->GetFeedBuilder(p.Item()); }),
         On<CB::FeedsBuilder>("IsZeroCutFeedrateAllowed", [](Program&, CB::FeedsBuilder* b) {
             b->IsZeroCutFeedrateAllowed();
         }),
         On<CB::FeedsBuilder>("GetToolDiameter", [](Program& p, CB::FeedsBuilder* b) {
             b->GetToolDiameter(p.Param());
         }),
         On<CB::FeedsBuilder>("ReCalculateData", [](Program& p, CB::FeedsBuilder* b) {
             b->ReCalculateData(p.Enum<CB::JA_FEEDS_BUILDER_recalcuate_based_on>(4));
         }),
         On<CB::FeedsBuilder>("UpdateMachiningDataValues", [](Program& p, CB::FeedsBuilder* b) {
             PARAM_machining_data_s record{p.Double(), p.Double(), p.Int(), p.Int(), p.Int(),
                                           p.Int(),    p.Int(),    p.Int(), p.Int(), p.Double()};
             PARAM_set_machining_data_s data{p.Double(), p.Double(), p.Bool() ? &record : nullptr};
             b->UpdateMachiningDataValues(p.Chance(90) ? &data : nullptr);
         }),
         On<CB::FeedsBuilder>("Compute", [](Program& p, CB::FeedsBuilder* b) {
             b->ComputeSurfaceSpeed(p.Int(), p.Double());
             b->ComputeFeedPerTooth(p.Double(), p.Int(), p.Int(), p.Int());
         }),
         On<CB::FeedsBuilder>("OptimizeFeedRateWhenGenerating", [](Program& p, CB::FeedsBuilder* b) {
             b->SetOptimizeFeedRateWhenGenerating(!b->GetOptimizeFeedRateWhenGenerating() || p.Bool());
         }),
         On<CB::FeedsBuilder>("SetReferences", [](Program& p, CB::FeedsBuilder* b) {
             switch (p.Pick(3)) {
             case 0:
                 b->SetFeedRapidOutputBuilder(
                     p.Live<CB::InheritableFeedModeBuilder>(CB::InheritableFeedModeBuilderClassId));
                 break;
             case 1:
                 b->SetFeedsOptimizationData(p.Live<CB::FeedsOptimizationData>(CB::FeedsOptimizationDataClassId));
                 break;
             default:
                 b->SetMachineDataObject(p.Live<CB::OperationBuilder>(CB::OperationBuilderClassId));
                 break;
             }
         }),
         On<CB::FeedsBuilder>("SetLastSeen", [](Program& p, CB::FeedsBuilder* b) {
             switch (p.Pick(6)) {
             case 0: b->SetTempSurfaceSpeed(p.Double()); break;
             case 1: b->SetTempSpindleSpeed(p.Double()); break;
             case 2: b->SetTempCutFeedRate(p.Double()); break;
             case 3: b->SetTempFeedPerTooth(p.Double()); break;
             case 4: b->SetTempCutFeedUnit(p.Enum<CB::JA_CAM_TYPEDEFS_feed_rate_unit>(5)); break;
             default: b->SetMachiningDataExec(p.Bool()); break;
             }
         }),
     }},
    {"FeedsOptimizationData", &CB::FeedsOptimizationDataClassId,
     [](Program& p) -> Object* { return CB::FeedsOptimizationDataFactory::Create(p.Param(OPR::ClassId)); },
     {
         On<CB::FeedsOptimizationData>("Set", [](Program& p, CB::FeedsOptimizationData* d) {
             switch (p.Pick(12)) {
             case 0: d->SetNominalStepover(p.Double()); break;
             case 1: d->SetNominalDepthPerCut(p.Double()); break;
             case 2: d->SetPercentLowerLimit(p.Double()); break;
             case 3: d->SetPercentUpperLimit(p.Double()); break;
             case 4: d->SetConstantLowerLimit(p.Double()); break;
             case 5: d->SetConstantUpperLimit(p.Double()); break;
             case 6: d->SetPrevLowerLimitValue(p.Double()); break;
             case 7: d->SetPrevUpperLimitValue(p.Double()); break;
             case 8: d->SetLengthInterval(p.Double()); break;
             case 9: d->SetFeedRateRange(p.Enum<CB::JA_FEEDS_OPTIMIZATION_DATA_feed_rate_range_type>(2)); break;
             case 10: d->SetOptimizeFeedRateWhenGenerating(p.Bool()); break;
             default: d->SetCheckValidate(p.Bool()); break;
             }
         }),
         On<CB::FeedsOptimizationData>("SetOprObject", [](Program& p, CB::FeedsOptimizationData* d) {
             d->SetOprObject(static_cast<OPR*>(p.Live<PARAM>(OPR::ClassId)));
         }),
         On<CB::FeedsOptimizationData>("Validate", [](Program&, CB::FeedsOptimizationData* d) { d->Validate(); }),
         On<CB::FeedsOptimizationData>("CommitTo", [](Program&, CB::FeedsOptimizationData* d) { d->CommitTo(); }),
         On<CB::FeedsOptimizationData>("CopyAttributeValues", [](Program& p, CB::FeedsOptimizationData* d) {
             d->CopyAttributeValues(p.Live<CB::FeedsOptimizationData>(CB::FeedsOptimizationDataClassId));
         }),
         On<CB::FeedsOptimizationData>("Getters", [](Program&, CB::FeedsOptimizationData* d) {
             d->GetNominalStepover(), d->GetNominalDepthPerCut(), d->GetPercentLowerLimit(),
                 d->GetPercentUpperLimit(), d->GetConstantLowerLimit(), d->GetConstantUpperLimit(),
                 d->GetPrevLowerLimitValue(), d->GetPrevUpperLimitValue(), d->GetLengthInterval(),
                 d->GetFeedRateRange(), d->GetOptimizeFeedRateWhenGenerating(), d->GetCheckValidate(),
                 d->GetOprObject();
         }),
     }},
    {"FeedsOptimizeBuilder", &CB::FeedsOptimizeBuilderClassId,
     [](Program& p) -> Object* { return CB::FeedsOptimizeBuilderFactory::Create(p.Param(OPR::ClassId)); },
     {
         On<CB::FeedsOptimizeBuilder>("SetFeedsOptimizationData", [](Program& p, CB::FeedsOptimizeBuilder* b) {
             b->SetFeedsOptimizationData(p.Live<CB::FeedsOptimizationData>(CB::FeedsOptimizationDataClassId));
         }),
         On<CB::FeedsOptimizeBuilder>("GetFeedsOptimizationData", [](Program&, CB::FeedsOptimizeBuilder* b) {
             b->GetFeedsOptimizationData();
         }),
     }},
    // Strategy items: cut pattern, cut direction, cut angle, corner control and the fixed tool axis.
    {"CutPatternBuilder", &CB::CutPatternBuilderClassId,
     [](Program& p) -> Object* {
         return CB::CutPatternBuilderFactory::Create(p.Param(), p.Chance(80) ? 300 : p.Item());
     },
     {
         On<CB::CutPatternBuilder>("GetDataFromParam", [](Program&, CB::CutPatternBuilder* b) {
             b->GetDataFromParam();
         }),
         On<CB::CutPatternBuilder>("IsValidOption", [](Program& p, CB::CutPatternBuilder* b) {
             b->IsValidOption(p.Enum<CB::JA_CUT_PATTERN_BUILDER_types>(16));
         }),
         On<CB::CutPatternBuilder>("CutPattern", [](Program& p, CB::CutPatternBuilder* b) {
             b->GetCutPattern();
             b->SetCutPattern(p.Chance(50) ? p.Pick(13) : p.Int());
         }),
         On<CB::CutPatternBuilder>("SetJaCutPattern", [](Program& p, CB::CutPatternBuilder* b) {
             b->SetJaCutPattern(p.Enum<CB::JA_CUT_PATTERN_BUILDER_types>(16));
         }),
         On<CB::CutPatternBuilder>("SetPreviousCutPattern", [](Program& p, CB::CutPatternBuilder* b) {
             b->SetPreviousCutPattern(p.Enum<CB::JA_CUT_PATTERN_BUILDER_types>(16));
         }),
         On<CB::CutPatternBuilder>("SetParamIndex", [](Program& p, CB::CutPatternBuilder* b) {
             b->SetParamIndex(p.Chance(50) ? 300 : p.Item());
         }),
         On<CB::CutPatternBuilder>("Getters", [](Program&, CB::CutPatternBuilder* b) {
             b->GetJaCutPattern(), b->GetPreviousCutPattern(), b->GetParamIndex();
         }),
     }},
    {"BndCutDirCiBuilder", &CB::BndCutDirCiBuilderClassId,
     [](Program& p) -> Object* { return CB::BndCutDirCiBuilderFactory::Create(p.Param()); },
     {
         On<CB::BndCutDirCiBuilder>("GetCutDirType", [](Program&, CB::BndCutDirCiBuilder* b) { b->GetCutDirType(); }),
         On<CB::BndCutDirCiBuilder>("SetCutDirType", [](Program& p, CB::BndCutDirCiBuilder* b) {
             b->SetCutDirType(p.Chance(70) ? p.Enum<CB::JA_CUT_DIRECTION_types>(5)
                                           : static_cast<CB::JA_CUT_DIRECTION_types>(p.Int()));
         }),
         On<CB::BndCutDirCiBuilder>("SetItems", [](Program& p, CB::BndCutDirCiBuilder* b) {
             switch (p.Pick(3)) {
             case 0: b->SetSidefg(p.Int()); break;
             case 1: b->SetClimbConvertional(p.Int()); break;
             default: b->SetForwardReverse(p.Int()); break;
             }
         }),
         On<CB::BndCutDirCiBuilder>("Getters", [](Program&, CB::BndCutDirCiBuilder* b) {
             b->GetSidefg(), b->GetClimbConvertional(), b->GetForwardReverse();
         }),
     }},
    // Its own loading always raises: only subclasses are made.
    {"CutAngle", &CB::CutAngleClassId,
     [](Program& p) -> Object* { return CB::CutAngleFactory::Create(p.Param()); },
     {
         On<CB::CutAngle>("SetCutAngle", [](Program& p, CB::CutAngle* b) {
             LogForUndo(b);
             b->SetCutAngle(p.Chance(70) ? p.Pick(1440) - 720.0 : p.Double());
         }),
         On<CB::CutAngle>("SetCutAngleType", [](Program& p, CB::CutAngle* b) {
             LogForUndo(b);
             b->SetCutAngleType(p.Enum<CB::JA_CUT_ANGLE_types>(5));
         }),
         On<CB::CutAngle>("IsParallelToToolAxis", [](Program& p, CB::CutAngle* b) {
             b->IsParallelToToolAxis(p.Chance(50) ? b->GetDirection() : p.Tag());
         }),
         On<CB::CutAngle>("IsPerpendicularToWorkPlane", [](Program& p, CB::CutAngle* b) {
             b->IsPerpendicularToWorkPlane(p.Tag());
         }),
         On<CB::CutAngle>("SetDirection", [](Program& p, CB::CutAngle* b) { b->SetDirection(p.Tag()); }),
         On<CB::CutAngle>("Getters", [](Program&, CB::CutAngle* b) {
             b->GetCutAngle(), b->GetCutAngleType(), b->GetDirection();
         }),
     }},
    {"MillingCutAngle", &CB::MillingCutAngleClassId,
     [](Program& p) -> Object* { return CB::MillingCutAngleFactory::Create(p.Param()); },
     {
         On<CB::MillingCutAngle>("GetCutZigDirection", [](Program& p, CB::MillingCutAngle* b) {
             VORN::Math::Vector3 v;
             b->GetCutZigDirection(p.Chance(90) ? &v : nullptr);
         }),
         On<CB::MillingCutAngle>("SetCutZigDirection", [](Program& p, CB::MillingCutAngle* b) {
             LogForUndo(b);
             VORN::Math::Vector3 v{p.Double(), p.Double(), p.Double()};
             b->SetCutZigDirection(p.Chance(90) ? &v : nullptr);
         }),
         On<CB::MillingCutAngle>("SetToolAxis", [](Program& p, CB::MillingCutAngle* b) {
             b->SetToolAxis(p.Live<CB::ToolAxisFixed>(CB::ToolAxisFixedClassId));
         }),
     }},
    {"CornerControlBuilder", &CB::CornerControlBuilderClassId,
     [](Program& p) -> Object* {
         static int parent;
         return CB::CornerControlBuilderFactory::Create(p.Param(), p.Bool() ? &parent : nullptr);
     },
     {
         On<CB::CornerControlBuilder>("Choices", [](Program& p, CB::CornerControlBuilder* b) {
             b->GetCornerCtrlMthd(), b->GetCornerFilletType(), b->GetCornerCirFeedCompType();
             b->GetCornerSlowdownLengthMethod(), b->GetSmoothCornersAtType();
             b->GetFilletingStatus(), b->GetSlowdownStatus();
             switch (p.Pick(5)) {
             case 0: b->SetCornerCtrlMthd(p.Enum<CB::JA_CORNER_CONTROL_BUILDER_corner_control_methods>(3)); break;
             case 1: b->SetCornerFilletType(p.Enum<CB::JA_CORNER_CONTROL_BUILDER_smoothing_options>(2)); break;
             case 2:
                 b->SetCornerCirFeedCompType(p.Enum<CB::JA_CORNER_CONTROL_BUILDER_adjust_feed_rate_options>(2));
                 break;
             case 3:
                 b->SetCornerSlowdownLengthMethod(
                     p.Enum<CB::JA_CORNER_CONTROL_BUILDER_slowdown_distance_options>(3));
                 break;
             default:
                 b->SetSmoothCornersAtType(p.Enum<CB::JA_CORNER_CONTROL_BUILDER_smooth_corners_at_options>(3));
                 break;
             }
         }),
         On<CB::CornerControlBuilder>("SetValues", [](Program& p, CB::CornerControlBuilder* b) {
             static int parent;
             switch (p.Pick(3)) {
             case 0: b->SetCornerLoopsStatus(p.Int()); break;
             case 1: b->SetCornerNumSteps(p.Int()); break;
             default: b->SetParentBuilder(p.Bool() ? &parent : nullptr); break;
             }
         }),
         On<CB::CornerControlBuilder>("SetBuilders", [](Program& p, CB::CornerControlBuilder* b) {
             auto* value = p.Live<CB::InheritableDoubleBuilder>(CB::InheritableDoubleBuilderClassId);
             if (p.Bool())
                 b->SetCornerPrevTlDiamBuilder(value);
             else
                 b->SetCornerFeedAdjustPercentBuilder(value);
         }),
         On<CB::CornerControlBuilder>("Getters", [](Program&, CB::CornerControlBuilder* b) {
             b->GetParentBuilder(), b->GetCornerLoopsStatus(), b->GetCornerNumSteps(), b->GetFilletSupported();
             b->GetCornerFilletPathRadiusBuilder(), b->GetMinCompFactorBuilder(), b->GetMaxCompFactorBuilder();
             b->GetCornerTlDiamPercentBuilder(), b->GetCornerPrevTlDiamBuilder();
             b->GetCornerFeedAdjustPercentBuilder(), b->GetCornerMinAngleBuilder(), b->GetCornerMaxAngleBuilder();
         }),
     }},
    {"ToolAxisBase", &CB::ToolAxisBaseClassId, nullptr,
     {
         On<CB::ToolAxisBase>("SetParentBuilder", [](Program& p, CB::ToolAxisBase* b) {
             b->SetParentBuilder(p.Live<CB::CamBuilder>(CB::CamBuilderClassId));
         }),
         On<CB::ToolAxisBase>("Getters", [](Program&, CB::ToolAxisBase* b) { b->GetParentBuilder(), b->GetVector(); }),
     }},
    {"ToolAxisFixed", &CB::ToolAxisFixedClassId,
     [](Program& p) -> Object* { return CB::ToolAxisFixedFactory::Create(p.Param()); },
     {
         On<CB::ToolAxisFixed>("GetToolAxis", [](Program& p, CB::ToolAxisFixed* b) {
             VORN::Math::Vector3 v;
             b->GetToolAxis(p.Chance(90) ? &v : nullptr);
             b->GetNormalToFloorOpt(), b->GetNormalToFirstFaceOpt();
         }),
     }},
});

} // namespace
