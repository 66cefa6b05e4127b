// Rows of the random program (tests/framework/test_random_program.cpp) for the milling builders.
#include "corvane/operations.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_CutLevelPlanar.hpp"
#include "milling/CamBuilder_CutParameters.hpp"
#include "milling/CamBuilder_DepthPerCut.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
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
    {"FeedsBuilder", &CB::FeedsBuilderClassId,
     [](Program& p) -> Object* { return CB::FeedsBuilderFactory::Create(p.Param(OPR::ClassId)); },
     {
         On<CB::FeedsBuilder>("InitFrom", [](Program&, CB::FeedsBuilder* b) { b->InitFrom(); }),
         On<CB::FeedsBuilder>("GetFeedCutBuilder", [](Program&, CB::FeedsBuilder* b) { b->GetFeedCutBuilder(); }),
         On<CB::FeedsBuilder>("IsZeroCutFeedrateAllowed", [](Program&, CB::FeedsBuilder* b) {
             b->IsZeroCutFeedrateAllowed();
         }),
     }},
});

} // namespace
