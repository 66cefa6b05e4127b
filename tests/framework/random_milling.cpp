// Rows of the random program (tests/framework/test_random_program.cpp) for the milling builders.
#include "merrow_carries.hpp"
#include "corvane/machining_data.hpp"
#include "corvane/operations.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableExtendFeed.hpp"
#include "framework/CamBuilder_InheritableFeedModeBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "milling/CamBuilder_AcrossVoids.hpp"
#include "milling/CamBuilder_CleanupOutput.hpp"
#include "milling/CamBuilder_CleanupSettings.hpp"
#include "milling/CamBuilder_CutLevelPlanar.hpp"
#if MERROW_CARRIES(CutParameters)
#include "milling/CamBuilder_CutParameters.hpp"
#endif
#include "milling/CamBuilder_DepthPerCut.hpp"
#include "milling/CamBuilder_ExtendAtEdges.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "milling/CamBuilder_FeedsOptimizationData.hpp"
#include "milling/CamBuilder_FeedsOptimizeBuilder.hpp"
#include "milling/CamBuilder_FeedsTurnBuilder.hpp"
#include "milling/CamBuilder_FeedsWedmBuilder.hpp"
#include "milling/CamBuilder_FinishPassesBuilder.hpp"
#include "milling/CamBuilder_LevelToLevel.hpp"
#include "milling/CamBuilder_LowerLimit.hpp"
#include "milling/CamBuilder_MaxCutTraverse.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "milling/CamBuilder_MinCutVolume.hpp"
#include "milling/CamBuilder_MultiDepthCut.hpp"
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"
#include "milling/CamBuilder_ObjectsFeedsBuilder.hpp"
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
#if MERROW_CARRIES(ToolAxisChange)
#include "contouring/CamBuilder_ToolAxisChange.hpp"
#endif
#if MERROW_CARRIES(ToolAxisTiltBuilder)
#include "contouring/CamBuilder_ToolAxisTiltBuilder.hpp"
#endif
#include "corvane/milling.hpp"
#include "corvane/udop.hpp"
#include "dostrel/memory.hpp"
#include "milling/CamBuilder_BndCutDirCiBuilder.hpp"
#include "milling/CamBuilder_CornerControlBuilder.hpp"
#include "milling/CamBuilder_MillingCutAngle.hpp"
#if MERROW_CARRIES(MillCutParameters)
#include "milling/CamBuilder_MillCutParameters.hpp"
#endif
#if MERROW_CARRIES(MillMachineControlBuilder)
#include "milling/CamBuilder_MillMachineControlBuilder.hpp"
#endif
#if MERROW_CARRIES(MillOperationBuilder)
#include "milling/CamBuilder_MillOperationBuilder.hpp"
#endif
#include "milling/CamBuilder_MillUserDefinedBuilder.hpp"
#include "noveth/topology.hpp"
#include "support/random_program.hpp"

#include <type_traits>
#include <vector>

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
    // The hook is a template argument, so the lambda captures nothing and each instantiation calls
    // one member function. A call through a member pointer still dispatches virtually, so a
    // virtual hook reaches the override of the object's own class. The name is a separate label
    // that the compiler cannot check against the hook, so the two have to be kept in step by hand
    // in the table below.
    return On<CB::StepoverBuilder>(name, [](Program&, CB::StepoverBuilder* b) { (b->*Hook)(); });
}

// The items of the stepover lists most of the time, else items of their types or none.
int Passes(Program& p) { return p.Chance(70) ? 275 : ItemOf(p, PARAM_TYPE_INT_ARRAY); }
// Drawn apart from Passes, so the two lists need not match: with 70 in 100 for each, both get
// their own items about 49 times in 100, and the rest mix a right item with a wrong one or have
// two wrong ones.
int Distances(Program& p) { return p.Chance(70) ? 1690 : ItemOf(p, PARAM_TYPE_REAL_ARRAY); }

// Zig cuts through the topology engine, or not, for the number of stepovers.
Object* MakeMillingStepoverBuilder(Program& p)
{
    // The switch belongs to the host, not to the builder, and has to be set before the factory
    // runs so that creation already sees it. It is not put back here, so the drawn value also
    // stands for what runs later, until something sets it again.
    HOST_set_run_zig_topology(p.Bool());
    // The class id asks for an operation's PARAM, the same request that most factories in these
    // tables make.
    return CB::MillingStepoverBuilderFactory::Create(p.Param(OPR::ClassId));
}

Object* MakeMultipleStepoverBuilder(Program& p)
{
    // Each draw has a statement or declarator of its own, which fixes the order: the PARAM, then
    // the passes item, then the distances item. Draws written as arguments of one call have no
    // order set by the language, so the same sequence of random numbers could give other arguments
    // under another compiler.
    PARAM* param = p.Param(OPR::ClassId);
    int passes = Passes(p), distances = Distances(p);
    // The first draw picks the form of the call, so creation runs both with the fourth argument
    // left out and with it given explicitly.
    if (p.Bool())
        return CB::MultipleStepoverBuilderFactory::Create(param, passes, distances);
    // The fourth argument is the one draw left inside the call, so its place in the sequence is
    // fixed as well.
    return CB::MultipleStepoverBuilderFactory::Create(param, passes, distances, p.Bool());
}

// The turning feeds: every getter, and one of the public reference setters with a live value builder of its
// class (or null).
void TurnGetters(CB::FeedsTurnBuilder* b)
{
// The list macro hands over five columns per row and this one uses the fourth, pasted behind Get:
// a row with the accessor Foo becomes b->GetFoo();. A row added to the list is therefore called
// here without an edit, as long as the builder has a public getter of that name.
#define MERROW_RANDOM_TURN_GET(getter, kind, name, Accessor, item) b->Get##Accessor();
    MERROW_FEEDS_TURN_BUILDERS(MERROW_RANDOM_TURN_GET)
#undef MERROW_RANDOM_TURN_GET
    b->GetCutOperation(), b->GetCutStrategy();
}

// At most one setter runs per call. The list is expanded into a chain of ifs that count the
// settable rows and stop at nothing: the rows after the chosen one are still counted, but no
// longer match.
void TurnSetReference(Program& p, CB::FeedsTurnBuilder* b)
{
    // Pick(12) gives 0 to 11, and 12 has to equal the number of rows tagged P in the list. With a
    // larger number some calls would set nothing; with a smaller one the last P rows would never
    // be reached. A new P row therefore means a new number here.
    const int chosen = p.Pick(12);
    // Counts P rows alone, since rows tagged V and N expand to nothing. With chosen at 2, the
    // first P row compares 0, the second 1, and the third compares 2 and calls its setter, however
    // many V or N rows lie between them.
    int n = 0;
// The row's first column is pasted onto the macro name, so the tag V, N or P selects one of the
// three helpers below. They may be defined after this line because macro names are looked up when
// the list is expanded, not here.
#define MERROW_RANDOM_TURN_SET(getter, kind, name, Accessor, item) MERROW_RANDOM_TURN_SET_##getter(Accessor)
#define MERROW_RANDOM_TURN_SET_V(Accessor)
#define MERROW_RANDOM_TURN_SET_N(Accessor)
// The value type comes from the builder's own alias, Accessor##Type, and the class id from that
// same type, so the pointer type and the id asked of Live cannot drift apart. The braces are
// needed too: each P row declares its own T, and without a block of their own the aliases would
// clash in one function.
#define MERROW_RANDOM_TURN_SET_P(Accessor)                                                                           \
    if (n++ == chosen) {                                                                                             \
        using T = CB::FeedsTurnBuilder::Accessor##Type;                                                              \
        b->Set##Accessor(p.Live<T>(T::ThisClassId));                                                                 \
    }
    // The expansion point: from here the function body is one counted if for each P row. The
    // helpers are undefined right after it, which leaves their names free.
    MERROW_FEEDS_TURN_BUILDERS(MERROW_RANDOM_TURN_SET)
#undef MERROW_RANDOM_TURN_SET
#undef MERROW_RANDOM_TURN_SET_V
#undef MERROW_RANDOM_TURN_SET_N
#undef MERROW_RANDOM_TURN_SET_P
}

// Up to four objects, of one kind now and then so that the copies run, with a null entry at times; a count
// that may fall short of them, or be 0 or below; no array at times.
Object* MakeObjectsFeedsBuilder(Program& p)
{
    // One kind is drawn for the whole array, so the objects asked for are alike within one builder
    // and differ between builders. The 5 given to Pick is the length of this array and has to grow
    // with it.
    const int kinds[] = {OPR::ClassId, PMOP::ClassId, TOPR::ClassId, WEOP::ClassId, NCGRP::ClassId};
    const int kind = kinds[p.Pick(5)];
    // Left uninitialised because the loop writes all four slots, with a PARAM or with null, before
    // anything reads them.
    PARAM* objects[4];
    for (PARAM*& object : objects)
        object = p.Chance(10) ? nullptr : p.Param(kind);
    // Repeats one pointer in the first three slots, so the builder meets duplicates. The fourth
    // slot keeps its own object. If the first slot was drawn as null, all three become null.
    if (p.Chance(30))
        objects[1] = objects[2] = objects[0];
    // Pick(6) - 1 gives -1 to 4, which covers a negative count, an empty list, a count short of
    // the array and the full array. It must not exceed 4, the length of the array, or the factory
    // could read past its end. The null array is drawn independently of the count, so null can
    // come with a positive count.
    return CB::ObjectsFeedsBuilderFactory::Create(p.Chance(95) ? objects : nullptr, p.Pick(6) - 1);
}

// The rows are registered as a side effect of initialising this constant; the bool merely gives
// the call a place at namespace scope. A row holds a name, the address of a class id, a factory
// and the calls that can be made on the object. Passing the address instead of the value means the
// id need not be read while static objects are still being initialised.
const bool g_milling = mtest::random::Register({
    // The factory only raises (3775001, or 3775002 without a PARAM): every stepover comes from a
    // subclass's factory, and these calls reach the subclasses' overrides.
    {"StepoverBuilder", &CB::StepoverBuilderClassId,
     [](Program& p) -> Object* { return CB::StepoverBuilderFactory::Create(p.Param(OPR::ClassId)); },
     {
         StepoverHook<&CB::StepoverBuilder::InitAllData>("InitAllData"),
         On<CB::StepoverBuilder>("InitSubtype", [](Program& p, CB::StepoverBuilder* b) {
             // The subtype is drawn without asking the builder for its current type, so
             // initialisation also runs for a stepover type that the builder is not set to. The
             // bound 17 is repeated in CommitSubtype and SetStepoverType, and the three have to
             // change together.
             b->InitSubtype(p.Enum<StepoverType>(17));
         }),
         On<CB::StepoverBuilder>("CommitSubtype", [](Program& p, CB::StepoverBuilder* b) {
             // A draw of its own, not the subtype last given to InitSubtype, so a commit can meet
             // a subtype that was never initialised on this builder.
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
             // The comma operator runs the getters from left to right and drops their results. No
             // returned pointer is dereferenced, so a getter may return null for a builder that
             // the current type does not use. If one throws, those after it are not reached in
             // that call.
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
             // The plain values and parameter indices are read together. The Program argument is
             // unnamed because nothing is drawn here, so this call leaves the sequence of random
             // numbers where it was.
             b->GetAngular(), b->GetMaximumAverage(), b->GetMinimumAverage(), b->GetStepoverType(),
                 b->GetStepoverTypeParamIndex(), b->GetAdditionalPasses(), b->GetAddPassesParamIndex(),
                 b->GetNumOfStepovers(), b->GetNumberParamIndex(), b->GetFirstDirNum(), b->GetSecondDirNum(),
                 b->GetAngularParamIndex(), b->GetMaximumAverageParamIndex(), b->GetMinimumAverageParamIndex(),
                 b->GetAppliedOption(), b->GetAppliedParamIndex();
         }),
         On<CB::StepoverBuilder>("SetStepoverType", [](Program& p, CB::StepoverBuilder* b) {
             // The public way to change the type, next to the InitSubtype and CommitSubtype hooks,
             // which are handed a type directly.
             b->SetStepoverType(p.Enum<StepoverType>(17));
         }),
         On<CB::StepoverBuilder>("SetStepoverTypeParamIndex", [](Program& p, CB::StepoverBuilder* b) {
             // Asks for an item of the plain integer type, where Passes falls back on integer
             // arrays. The index has the type asked for but need not be the item that holds the
             // stepover type.
             b->SetStepoverTypeParamIndex(ItemOf(p, PARAM_TYPE_INT));
         }),
         On<CB::StepoverBuilder>("SetAngular", [](Program& p, CB::StepoverBuilder* b) { b->SetAngular(p.Double()); }),
         On<CB::StepoverBuilder>("SetMaximumAverage", [](Program& p, CB::StepoverBuilder* b) {
             // The maximum and the minimum average are set by separate calls from unrelated draws,
             // so nothing here keeps the minimum at or below the maximum.
             b->SetMaximumAverage(p.Double());
         }),
         On<CB::StepoverBuilder>("SetMinimumAverage", [](Program& p, CB::StepoverBuilder* b) {
             b->SetMinimumAverage(p.Double());
         }),
         On<CB::StepoverBuilder>("SetAdditionalPasses", [](Program& p, CB::StepoverBuilder* b) {
             // The number is passed on as drawn, without the small range that Count gives the row
             // counts further down.
             b->SetAdditionalPasses(p.Int());
         }),
         On<CB::StepoverBuilder>("SetNumOfStepovers", [](Program& p, CB::StepoverBuilder* b) {
             b->SetNumOfStepovers(p.Int());
         }),
         On<CB::StepoverBuilder>("SetFirstDirNum", [](Program& p, CB::StepoverBuilder* b) {
             // The two direction numbers are drawn and set apart from each other and from
             // SetNumOfStepovers, so the three need not agree.
             b->SetFirstDirNum(p.Int());
         }),
         On<CB::StepoverBuilder>("SetSecondDirNum", [](Program& p, CB::StepoverBuilder* b) {
             b->SetSecondDirNum(p.Int());
         }),
         On<CB::StepoverBuilder>("SetAppliedOption", [](Program& p, CB::StepoverBuilder* b) {
             // The cast lets through numbers that have no enumerator, so the setter also meets
             // options outside its own list. Enum is told a number of values; this draw has no
             // such bound.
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
             // Starts at 0 so that the variable has a defined value even if the builder returns
             // without writing to it. About one call in ten passes null in place of its address.
             double depth = 0;
             b->GetComputedValue(p.Chance(90) ? &depth : nullptr);
         }),
         On<CB::DepthPerCut>("IsChanged", [](Program&, CB::DepthPerCut* b) { b->IsChanged(); }),
         On<CB::DepthPerCut>("BackupGlobalCutDepth", [](Program&, CB::DepthPerCut* b) { b->BackupGlobalCutDepth(); }),
         On<CB::DepthPerCut>("RestoreGlobalCutDepth", [](Program&, CB::DepthPerCut* b) {
             // Backup and restore are separate entries, and nothing here pairs them. A restore can
             // come with no backup before it, or twice after a single one.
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
             // The number of items is read again for each call because AddNewItem and DeleteItem
             // change it between calls. The values after the index follow the order used by
             // GetItem: passes, distance, intent.
             b->ModifyItem(p.Index(b->GetItemsNumber()), p.Int(), p.Double(), p.Int());
         }),
         On<CB::MultipleStepoverBuilder>("AddNewItem", [](Program& p, CB::MultipleStepoverBuilder* b) {
             // One more than the number of items, because a list has one more place to insert than
             // it has rows. With three rows the places are 0, 1, 2 and 3, the last of them
             // appending; with an empty list the bound is 1, not 0.
             b->AddNewItem(p.Index(b->GetItemsNumber() + 1), p.Int(), p.Double(), p.Int());
         }),
         On<CB::MultipleStepoverBuilder>("DeleteItem", [](Program& p, CB::MultipleStepoverBuilder* b) {
             // Repeated deletes can empty the list, and Index is then asked for a row out of 0.
             b->DeleteItem(p.Index(b->GetItemsNumber()));
         }),
         On<CB::MultipleStepoverBuilder>("MoveUpItem", [](Program& p, CB::MultipleStepoverBuilder* b) {
             // The index is drawn without regard to the direction, so the first row can be asked
             // to move up, where it has no row above it.
             b->MoveUpItem(p.Index(b->GetItemsNumber()));
         }),
         On<CB::MultipleStepoverBuilder>("MoveDownItem", [](Program& p, CB::MultipleStepoverBuilder* b) {
             // The mirror case: the last row can be asked to move down.
             b->MoveDownItem(p.Index(b->GetItemsNumber()));
         }),
         On<CB::MultipleStepoverBuilder>("IsDistanceInheritable", [](Program&, CB::MultipleStepoverBuilder* b) {
             b->IsDistanceInheritable();
         }),
         On<CB::MultipleStepoverBuilder>("GetItem", [](Program& p, CB::MultipleStepoverBuilder* b) {
             // The three outputs start at 0 so that each has a value even when the call leaves it
             // alone. Each address is replaced by null on a draw of its own, so about 73 calls in
             // 100 pass all three (0.9 cubed) and the others leave out one or more in varying
             // combinations.
             int passes = 0, intent = 0;
             double distance = 0;
             b->GetItem(p.Index(b->GetItemsNumber()), p.Chance(90) ? &passes : nullptr,
                        p.Chance(90) ? &distance : nullptr, p.Chance(90) ? &intent : nullptr);
         }),
         On<CB::MultipleStepoverBuilder>("GetElements", [](Program& p, CB::MultipleStepoverBuilder* b) {
             // The row is drawn before the switch, so the three element getters get their index in
             // the same way and the branch taken does not change how many draws are made.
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
             // Drawn apart from the maximum, so the minimum may turn out greater than the maximum.
             b->SetMinimumCount(p.Count());
         }),
         On<CB::MultipleStepoverBuilder>("SetSelectedItem", [](Program& p, CB::MultipleStepoverBuilder* b) {
             // The selection is checked against the number of items at this moment; later adds and
             // deletes are drawn without regard to it.
             b->SetSelectedItem(p.Index(b->GetItemsNumber()));
         }),
         On<CB::MultipleStepoverBuilder>("Getters", [](Program&, CB::MultipleStepoverBuilder* b) {
             b->GetMaximumCount(), b->GetMinimumCount(), b->GetSelectedItem(), b->IsIntentAvailable();
         }),
     }},
    {"StockPerPassBuilder", &CB::StockPerPassBuilderClassId,
     [](Program& p) -> Object* {
         // This list is made over a WEOP, where the other stepover lists ask for an OPR. The PARAM
         // is drawn in its own statement to keep it ahead of the item draws.
         PARAM* param = p.Param(WEOP::ClassId);
         int passes = Passes(p);
         // Passes has been drawn already, so Distances is the single draw in the argument list and
         // the order stays fixed.
         return CB::StockPerPassBuilderFactory::Create(param, passes, Distances(p));
     },
     {
         On<CB::StockPerPassBuilder>("ModifyItem", [](Program& p, CB::StockPerPassBuilder* b) {
             // The bound is the current stock count, which UpdateList may have changed since the
             // builder was made.
             b->ModifyItem(p.Index(b->GetStockCount()), p.Double());
         }),
         On<CB::StockPerPassBuilder>("UpdateList", [](Program& p, CB::StockPerPassBuilder* b) {
             // Two unrelated small counts, so they can be equal or either can be the larger, and
             // the list can be asked to grow, shrink or stay as it is.
             b->UpdateList(p.Count(), p.Count());
         }),
         On<CB::StockPerPassBuilder>("GetStockElement", [](Program& p, CB::StockPerPassBuilder* b) {
             b->GetStockElement(p.Index(b->GetStockCount()));
         }),
         On<CB::StockPerPassBuilder>("SetToolDiameter", [](Program& p, CB::StockPerPassBuilder* b) {
             b->SetToolDiameter(p.Double());
         }),
         On<CB::StockPerPassBuilder>("SetMaximumCount", [](Program& p, CB::StockPerPassBuilder* b) {
             // As with the multiple stepover, the limits are set one at a time from unrelated
             // draws, in either order.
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
             // About 80 calls in 100 draw from 0 to 4 so that the branches for real types are
             // reached often; the rest cast an unbounded integer, which may match no enumerator.
             b->SetCutLevelType(static_cast<CB::JA_CUT_LEVEL_PLANAR_types>(p.Chance(80) ? p.Pick(5) : p.Int()));
         }),
         On<CB::CutLevelPlanar>("SetTopOff", [](Program& p, CB::CutLevelPlanar* b) { b->SetTopOff(p.Bool()); }),
         On<CB::CutLevelPlanar>("Getters", [](Program&, CB::CutLevelPlanar* b) {
             // These also run on the empty builder that a non-planar PARAM gives. The results are
             // dropped without being dereferenced, so missing depth builders do not matter to this
             // call.
             b->GetCutLevelType(), b->IsTopOff(), b->GetCommonDepth(), b->GetMinimumDepth(), b->GetDistFromTop(),
                 b->GetDistFromFloor(), b->GetIncSideStock();
         }),
     }},
#if MERROW_CARRIES(CutParameters)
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
             // Static because the list may keep the pointer after this lambda returns; an observer
             // on the stack would then be gone when it is notified. One object serves all
             // builders, so the same address can be added to a list more than once. Notify does
             // nothing, which leaves the builder's state untouched by the notification itself.
             static struct : IGenericObserver {
                 void Notify(void*) override {}
             } observer;
             b->AddToObserverList(&observer);
         }),
         On<CB::CutParameters>("SetSwitches", [](Program& p, CB::CutParameters* b) {
             // Both switches are set in one call with a draw for each, so the four combinations of
             // on and off can occur.
             b->SetUseToolHolder(p.Bool());
             b->SetCheckIpwCollisions(p.Bool());
         }),
         On<CB::CutParameters>("SetIpwType", [](Program& p, CB::CutParameters* b) { b->SetIpwType(p.Int()); }),
         On<CB::CutParameters>("SetClearance", [](Program& p, CB::CutParameters* b) {
             // Drawn once ahead of the switch, so the four branches share the same draw. Live may
             // return null, which clears the clearance, or a builder that already serves
             // elsewhere, so two clearances can end up referring to one object.
             auto* c = p.Live<CB::InheritableToolDepBuilder>(CB::InheritableToolDepBuilderClassId);
             switch (p.Pick(4)) {
             case 0: b->SetHolderClearance(c); break;
             case 1: b->SetCheckSafeClearance(c); break;
             case 2: b->SetShankClearance(c); break;
             default: b->SetNeckClearance(c); break;
             }
         }),
         On<CB::CutParameters>("Getters", [](Program&, CB::CutParameters* b) {
             // After SetClearance has been given null, the matching getter here may have nothing
             // to return; the pointers are not followed.
             b->GetParamObject(), b->GetUseToolHolder(), b->IsCheckIpwCollisions(), b->GetIpwType(),
                 b->GetPartStock(), b->GetTolerances(), b->GetHolderClearance(), b->GetCheckSafeClearance(),
                 b->GetShankClearance(), b->GetNeckClearance();
         }),
     }},
#endif
    {"FeedsBaseBuilder", &CB::FeedsBaseBuilderClassId, nullptr,
     {
         On<CB::FeedsBaseBuilder>("InitFrom", [](Program&, CB::FeedsBaseBuilder* b) { b->InitFrom(); }),
         On<CB::FeedsBaseBuilder>("SetParamObject", [](Program& p, CB::FeedsBaseBuilder* b) {
             // This row has a null factory and makes no objects of its own, so the builder comes
             // from another row. The PARAM is swapped under a finished builder, so what the
             // builder took from the earlier PARAM need not fit the new one.
             b->SetParamObject(p.Param(OPR::ClassId));
         }),
         On<CB::FeedsBaseBuilder>("SetFlags", [](Program& p, CB::FeedsBaseBuilder* b) {
             // One flag per call, so the flags drift apart from each other over a run. Pick(5)
             // gives 0 to 4 and the default takes 4; a further case needs a larger bound as well.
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
         // The PARAM is drawn before the form of the call, so both branches get it in the same
         // way.
         PARAM* param = p.Param(OPR::ClassId);
         if (p.Bool())
             return CB::FeedsBuilderFactory::Create(param);
         // Live may return null here. That differs from the branch above: the two-argument form
         // then runs without an operation builder, instead of the one-argument form being used.
         return CB::FeedsBuilderFactory::Create(param, p.Live<CB::OperationBuilder>(CB::OperationBuilderClassId));
     },
     {
         On<CB::FeedsBuilder>("Getters", [](Program&, CB::FeedsBuilder* b) {
             // The optimisation data and the machine data object read here are the ones that
             // SetReferences replaces, possibly with null, so this call also covers a builder
             // whose references have been cleared.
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
             // No class id is given, so the argument is not tied to an operation as it is in the
             // factories above.
             b->GetToolDiameter(p.Param());
         }),
         On<CB::FeedsBuilder>("ReCalculateData", [](Program& p, CB::FeedsBuilder* b) {
             // The basis for the recalculation is drawn without looking at which value was last
             // changed.
             b->ReCalculateData(p.Enum<CB::JA_FEEDS_BUILDER_recalcuate_based_on>(4));
         }),
         On<CB::FeedsBuilder>("UpdateMachiningDataValues", [](Program& p, CB::FeedsBuilder* b) {
             // Brace initialisation evaluates its elements from left to right, so these ten draws
             // go to the members in declaration order: two doubles, seven integers, one double.
             // The record is always filled, even when the next line does not point to it, so the
             // number of draws here stays the same. It has to be a local of the same scope as
             // data, which may hold its address during the call.
             PARAM_machining_data_s record{p.Double(), p.Double(), p.Int(), p.Int(), p.Int(),
                                           p.Int(),    p.Int(),    p.Int(), p.Int(), p.Double()};
             // Gives the update three cases: no data at all, data without a record, and data with
             // one. With an even Bool and 90 in 100 for the pointer below, these come up about 10,
             // 45 and 45 times in 100.
             PARAM_set_machining_data_s data{p.Double(), p.Double(), p.Bool() ? &record : nullptr};
             b->UpdateMachiningDataValues(p.Chance(90) ? &data : nullptr);
         }),
         On<CB::FeedsBuilder>("Compute", [](Program& p, CB::FeedsBuilder* b) {
             // The two computations run on one builder in this order, so the second meets whatever
             // the first left behind. Their inputs are drawn, not read from the builder, and need
             // not fit its tool or speeds.
             b->ComputeSurfaceSpeed(p.Int(), p.Double());
             b->ComputeFeedPerTooth(p.Double(), p.Int(), p.Int(), p.Int());
         }),
         On<CB::FeedsBuilder>("OptimizeFeedRateWhenGenerating", [](Program& p, CB::FeedsBuilder* b) {
             // If the option is off, the left side is true and it is switched on without a draw.
             // If it is on, Bool decides whether it stays on or goes off. So an off setting is
             // never just set to off again, and the number of draws depends on the builder's
             // state.
             b->SetOptimizeFeedRateWhenGenerating(!b->GetOptimizeFeedRateWhenGenerating() || p.Bool());
         }),
         On<CB::FeedsBuilder>("SetReferences", [](Program& p, CB::FeedsBuilder* b) {
             // One reference per call, each to a live object of the class that the setter takes,
             // or to null. Because live objects are reused, two feeds builders can come to share
             // one optimisation data object.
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
             // These values are planted without regard to the speeds and feeds that the builder
             // holds, so later calls can run with remembered values that match nothing. Pick(6)
             // leaves 5 for the default, which sets a flag and not a number.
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
             // Cases 0 to 10 plus the default for 11 make up the 12 given to Pick. The lower and
             // upper limits are set by separate calls from unrelated draws, so a lower limit can
             // lie above its upper one when Validate or CommitTo runs.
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
             // Live is asked for a PARAM, and static_cast does no check at run time. The downcast
             // holds because the class id requested is that of OPR; with another id it would be
             // undefined behaviour. A null pointer stays null through the cast.
             d->SetOprObject(static_cast<OPR*>(p.Live<PARAM>(OPR::ClassId)));
         }),
         On<CB::FeedsOptimizationData>("Validate", [](Program&, CB::FeedsOptimizationData* d) { d->Validate(); }),
         On<CB::FeedsOptimizationData>("CommitTo", [](Program&, CB::FeedsOptimizationData* d) { d->CommitTo(); }),
         On<CB::FeedsOptimizationData>("CopyAttributeValues", [](Program& p, CB::FeedsOptimizationData* d) {
             // The source may be null, and nothing here keeps it from being d itself, so copying
             // an object onto itself is among the cases.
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
             // Replaces the data object after creation, possibly with null, so the getter below
             // does not always return the one the factory left.
             b->SetFeedsOptimizationData(p.Live<CB::FeedsOptimizationData>(CB::FeedsOptimizationDataClassId));
         }),
         On<CB::FeedsOptimizeBuilder>("GetFeedsOptimizationData", [](Program&, CB::FeedsOptimizeBuilder* b) {
             b->GetFeedsOptimizationData();
         }),
     }},
    {"FeedsTurnBuilder", &CB::FeedsTurnBuilderClassId,
     [](Program& p) -> Object* { return CB::FeedsTurnBuilderFactory::Create(p.Param(TOPR::ClassId)); },
     {
         On<CB::FeedsTurnBuilder>("Getters", [](Program&, CB::FeedsTurnBuilder* b) { TurnGetters(b); }),
         On<CB::FeedsTurnBuilder>("GetFeedBuilder", [](Program& p, CB::FeedsTurnBuilder* b) {
             // Item is given no type here, so the index may belong to something that has no feed
             // builder.
             b->GetFeedBuilder(p.Item());
         }),
         On<CB::FeedsTurnBuilder>("SetCutStrategy", [](Program& p, CB::FeedsTurnBuilder* b) {
             // The strategy is an unbounded integer, so values without a meaning reach the setter
             // too.
             b->SetCutStrategy(p.Int());
         }),
         On<CB::FeedsTurnBuilder>("SetReference", [](Program& p, CB::FeedsTurnBuilder* b) { TurnSetReference(p, b); }),
     }},
    {"FeedsWedmBuilder", &CB::FeedsWedmBuilderClassId,
     [](Program& p) -> Object* { return CB::FeedsWedmBuilderFactory::Create(p.Param(WEOP::ClassId)); },
     {
         On<CB::FeedsWedmBuilder>("Getters", [](Program&, CB::FeedsWedmBuilder* b) {
             // These getters return builders, apart from the last one, which reads the flag that
             // SetUnitsToggle writes.
             b->GetFeedRatesOptionBuilder(), b->GetFeedRapidBuilder(), b->GetFeedApproachBuilder(),
                 b->GetFeedEngageBuilder(), b->GetFeedFirstCutBuilder(), b->GetFeedStepoverBuilder(),
                 b->GetFeedCutBuilder(), b->GetFeedTraversalBuilder(), b->GetFeedRetractBuilder(),
                 b->GetFeedDepartureBuilder(), b->GetFeedReturnBuilder(), b->GetFeedSideCutBuilder(),
                 b->GetUnitsToggle();
         }),
         On<CB::FeedsWedmBuilder>("GetFeedBuilder", [](Program& p, CB::FeedsWedmBuilder* b) {
             b->GetFeedBuilder(p.Item());
         }),
         On<CB::FeedsWedmBuilder>("SetUnitsToggle", [](Program& p, CB::FeedsWedmBuilder* b) {
             b->SetUnitsToggle(p.Bool());
         }),
     }},
    {"ObjectsFeedsBuilder", &CB::ObjectsFeedsBuilderClassId, MakeObjectsFeedsBuilder,
     {
         On<CB::ObjectsFeedsBuilder>("GetSelectedOprsType", [](Program&, CB::ObjectsFeedsBuilder* b) {
             b->GetSelectedOprsType();
         }),
         On<CB::ObjectsFeedsBuilder>("Getters", [](Program& p, CB::ObjectsFeedsBuilder* b) {
             // The length is read in its own statement and again below, where it bounds the index.
             // MakeObjectsFeedsBuilder draws counts from -1 to 4, so the list may hold no objects
             // when GetParamObject is called.
             b->GetFeedsBuilder(), b->GetFeedsTurnBuilder(), b->GetParamObjectListLength();
             b->GetParamObject(p.Index(b->GetParamObjectListLength()));
         }),
     }},
});


// The small items of milling cut parameters. Their value builders come from the reference setters too.
CB::InheritableDoubleBuilder* Double(Program& p)
{
    // Returns a builder, unlike p.Double(), which returns a number; the setters below need one or
    // the other, so the two are easily confused. The result may be null. The template argument and
    // the class id have to name the same class, since the id decides what is looked up and the
    // type how it is used.
    return p.Live<CB::InheritableDoubleBuilder>(CB::InheritableDoubleBuilderClassId);
}
CB::InheritableToolDepBuilder* ToolDep(Program& p)
{
    // The same contract for the builders whose value depends on the tool: a live one or null,
    // which the caller passes on without testing.
    return p.Live<CB::InheritableToolDepBuilder>(CB::InheritableToolDepBuilderClassId);
}
// The numbers an item's value means most of the time, else any.
int RandomMillingChoice(Program& p, int count) { return p.Chance(75) ? p.Pick(count) : p.Int(); }

// Every small item is made over an operation most of the time.
template <class Factory>
std::function<Object*(Program&)> RandomMillingItem()
{
    // The explicit return type converts the factory's own pointer type to Object*, so factories
    // with different results fit one std::function type. A class can use this helper if its
    // factory has a static Create that takes a single PARAM; others need a lambda of their own.
    return [](Program& p) -> Object* { return Factory::Create(p.Param(OPR::ClassId)); };
}

// A second table, registered in the same way. Constants like this are initialised in the order
// they are defined within a source file, so these rows come after those of g_milling and before
// those of g_millingOperations.
const bool g_millingItems = mtest::random::Register({
    {"AcrossVoids", &CB::AcrossVoidsClassId, RandomMillingItem<CB::AcrossVoidsFactory>(),
     {
         On<CB::AcrossVoids>("Set", [](Program& p, CB::AcrossVoids* b) {
             // One of the two members is set per call, so each changes while the other keeps its
             // earlier value. The motion type is 0 to 2 in about 75 calls of 100 and an unbounded
             // integer otherwise.
             if (p.Bool())
                 b->SetMotionType(RandomMillingChoice(p, 3));
             else
                 b->SetMinTraverseDistance(ToolDep(p));
         }),
     }},
    {"CleanupOutput", &CB::CleanupOutputClassId, RandomMillingItem<CB::CleanupOutputFactory>(),
     {
         On<CB::CleanupOutput>("SetCleanupGeomType",
                               [](Program& p, CB::CleanupOutput* b) { b->SetCleanupGeomType(RandomMillingChoice(p, 3)); }),
     }},
    {"CleanupSettings", &CB::CleanupSettingsClassId, RandomMillingItem<CB::CleanupSettingsFactory>(),
     {
         On<CB::CleanupSettings>("Set", [](Program& p, CB::CleanupSettings* b) {
             // Case 0 sets a number with three usual values, the other four set flags, so the
             // flags take most of the calls.
             switch (p.Pick(5)) {
             case 0: b->SetCleanupDiredSteep(RandomMillingChoice(p, 3)); break;
             case 1: b->SetCleanupAutoSave(p.Bool()); break;
             case 2: b->SetCleanupDoubleContacts(p.Bool()); break;
             case 3: b->SetCleanupSteepAreas(p.Bool()); break;
             default: b->SetExtraCrossMethod(p.Bool()); break;
             }
         }),
     }},
    {"ExtendAtEdges", &CB::ExtendAtEdgesClassId, RandomMillingItem<CB::ExtendAtEdgesFactory>(),
     {
         On<CB::ExtendAtEdges>("Set", [](Program& p, CB::ExtendAtEdges* b) {
             // Type and status are set apart, so a type can be set while the status is off, and
             // the status can change without a new type.
             if (p.Bool())
                 b->SetType(RandomMillingChoice(p, 3));
             else
                 b->SetStatus(p.Bool());
         }),
     }},
    {"LevelToLevel", &CB::LevelToLevelClassId, RandomMillingItem<CB::LevelToLevelFactory>(),
     {
         On<CB::LevelToLevel>("SetTraverseLevelToLevel",
                              [](Program& p, CB::LevelToLevel* b) { b->SetTraverseLevelToLevel(RandomMillingChoice(p, 3)); }),
     }},
    {"LowerLimit", &CB::LowerLimitClassId, RandomMillingItem<CB::LowerLimitFactory>(),
     {
         On<CB::LowerLimit>("SetMode", [](Program& p, CB::LowerLimit* b) { b->SetMode(RandomMillingChoice(p, 3)); }),
         On<CB::LowerLimit>("SetAction", [](Program& p, CB::LowerLimit* b) { b->SetAction(RandomMillingChoice(p, 3)); }),
         On<CB::LowerLimit>("SetPlane", [](Program& p, CB::LowerLimit* b) { b->SetPlane(p.Tag()); }),
         On<CB::LowerLimit>("GetPlane", [](Program&, CB::LowerLimit* b) { b->GetPlane(); }),
     }},
    {"MaxCutTraverse", &CB::MaxCutTraverseClassId, RandomMillingItem<CB::MaxCutTraverseFactory>(),
     {
         On<CB::MaxCutTraverse>("Set", [](Program& p, CB::MaxCutTraverse* b) {
             // The distance is a builder that may be null, while the type is a number. They are
             // not drawn together, so a type can be in force without a fitting distance.
             switch (p.Pick(3)) {
             case 0: b->SetType(RandomMillingChoice(p, 3)); break;
             case 1: b->SetFeedOnShortMoves(p.Bool()); break;
             default: b->SetDistance(ToolDep(p)); break;
             }
         }),
     }},
    {"MinCutVolume", &CB::MinCutVolumeClassId, RandomMillingItem<CB::MinCutVolumeFactory>(),
     {
         On<CB::MinCutVolume>("Set", [](Program& p, CB::MinCutVolume* b) {
             // The threshold is a free double, set whether or not suppression is on. The
             // suppression is an integer with the usual values 0 and 1, so numbers beyond a plain
             // yes or no are tried as well.
             if (p.Bool())
                 b->SetVolumeThreshold(p.Double());
             else
                 b->SetSuppressBasedOnVolume(RandomMillingChoice(p, 2));
         }),
     }},
    {"MultiDepthCut", &CB::MultiDepthCutClassId, RandomMillingItem<CB::MultiDepthCutFactory>(),
     {
         On<CB::MultiDepthCut>("Set", [](Program& p, CB::MultiDepthCut* b) {
             // Two separate members, each with the usual values 0 to 2; setting one does not draw
             // a matching value for the other.
             if (p.Bool())
                 b->SetCutMultiDepthMethod(RandomMillingChoice(p, 3));
             else
                 b->SetMcutty(RandomMillingChoice(p, 3));
         }),
     }},
    {"OutputUncutRegions", &CB::OutputUncutRegionsClassId, RandomMillingItem<CB::OutputUncutRegionsFactory>(),
     {
         On<CB::OutputUncutRegions>("Set", [](Program& p, CB::OutputUncutRegions* b) {
             // The overlap is passed on as drawn, with no lower bound applied here.
             if (p.Bool())
                 b->SetOverlapDistance(p.Double());
             else
                 b->SetAutoSaveBoundary(p.Bool());
         }),
     }},
    {"SteepContainment", &CB::SteepContainmentClassId, RandomMillingItem<CB::SteepContainmentFactory>(),
     {
         On<CB::SteepContainment>("Set", [](Program& p, CB::SteepContainment* b) {
             // The angle comes as a builder through the Double helper, so this setter can receive
             // null where one taking a number could not.
             if (p.Bool())
                 b->SetType(RandomMillingChoice(p, 3));
             else
                 b->SetAngle(Double(p));
         }),
     }},
    {"TrochoidalSettings", &CB::TrochoidalSettingsClassId, RandomMillingItem<CB::TrochoidalSettingsFactory>(),
     {
         On<CB::TrochoidalSettings>("Set", [](Program& p, CB::TrochoidalSettings* b) {
             // Each width is a builder that may be null. The path width and its minimum are set by
             // different cases, so nothing here relates one to the other.
             switch (p.Pick(3)) {
             case 0: b->SetPathWidthDistance(ToolDep(p)); break;
             case 1: b->SetPathMinWidthDistance(ToolDep(p)); break;
             default: b->SetPathStepoverDistance(ToolDep(p)); break;
             }
         }),
     }},
    {"UpDownCutting", &CB::UpDownCuttingClassId, RandomMillingItem<CB::UpDownCuttingFactory>(),
     {
         On<CB::UpDownCutting>("Set", [](Program& p, CB::UpDownCutting* b) {
             // The first three cases set integers with the usual values 0 and 1, the last two set
             // angle builders. Ramp up and ramp down each draw their own builder, which may turn
             // out to be the same live object.
             switch (p.Pick(5)) {
             case 0: b->SetApplyAtStepover(RandomMillingChoice(p, 2)); break;
             case 1: b->SetOptimizePath(RandomMillingChoice(p, 2)); break;
             case 2: b->SetExtendToBoundary(RandomMillingChoice(p, 2)); break;
             case 3: b->SetRampUpAngle(Double(p)); break;
             default: b->SetRampDownAngle(Double(p)); break;
             }
         }),
     }},
    {"SmallAreaBuilder", &CB::SmallAreaBuilderClassId, RandomMillingItem<CB::SmallAreaBuilderFactory>(),
     {
         On<CB::SmallAreaBuilder>("SetSmallAreaStatus", [](Program& p, CB::SmallAreaBuilder* b) {
             // The number is drawn first and then cast, so 0 and 1 come up in most calls and
             // numbers without an enumerator in some of the rest.
             b->SetSmallAreaStatus(static_cast<CB::JA_SMALL_AREA_AVOIDANCE_status_types>(RandomMillingChoice(p, 2)));
         }),
         On<CB::SmallAreaBuilder>("SetAreaSize",
                                  [](Program& p, CB::SmallAreaBuilder* b) { b->SetAreaSize(ToolDep(p)); }),
     }},
    {"ZAxisSmoothingBuilder", &CB::ZAxisSmoothingBuilderClassId, RandomMillingItem<CB::ZAxisSmoothingBuilderFactory>(),
     {
         On<CB::ZAxisSmoothingBuilder>("Set", [](Program& p, CB::ZAxisSmoothingBuilder* b) {
             // The option can be switched without a radius or ramp angle having been set, and
             // these can be set or cleared while the option is off.
             switch (p.Pick(3)) {
             case 0:
                 b->SetZAxisSmoothingOption(static_cast<CB::JA_ZAXIS_SMOOTHING_options>(RandomMillingChoice(p, 2)));
                 break;
             case 1: b->SetRadius(ToolDep(p)); break;
             default: b->SetRampAngle(Double(p)); break;
             }
         }),
     }},
    // The type set, or read again, is not logged for undo.
    {"Sequence", &CB::SequenceClassId, RandomMillingItem<CB::SequenceFactory>(),
     {
         On<CB::Sequence>("SetType", [](Program& p, CB::Sequence* b) {
             // The usual values are 0 to 5. The list that closes this row names m_type, the member
             // behind this setter, because its changes do not go through the undo log; the rows
             // without such a list name no exception.
             b->SetType(static_cast<CB::JA_SEQUENCE_types>(RandomMillingChoice(p, 6)));
         }),
     },
     {"m_type"}},
    {"FinishPassesBuilder", &CB::FinishPassesBuilderClassId, RandomMillingItem<CB::FinishPassesBuilderFactory>(),
     {
         On<CB::FinishPassesBuilder>("Set", [](Program& p, CB::FinishPassesBuilder* b) {
             // Pick(4) - 1 gives -1 to 2, so the usual draws take in a negative number and zero as
             // well as one and two passes. The remaining quarter or so use an unbounded integer.
             if (p.Bool())
                 b->SetNumberOfFinishPasses(p.Chance(75) ? p.Pick(4) - 1 : p.Int());
             else
                 b->SetFinishStepoverBuilder(ToolDep(p));
         }),
     }},
    {"StepUpBuilder", &CB::StepUpBuilderClassId, RandomMillingItem<CB::StepUpBuilderFactory>(),
     {
         On<CB::StepUpBuilder>("SetStepUpDistanceBuilder",
                               [](Program& p, CB::StepUpBuilder* b) { b->SetStepUpDistanceBuilder(ToolDep(p)); }),
     }},
});

// A value of a plain attribute of the milling cut parameters, by its type.
template <class T>
T PlainValue(Program& p)
{
    // The branches are chosen at compile time by the exact type. bool has to come before the last
    // branch, where any nonzero integer would turn into true. The last branch serves integers and
    // enums; the cast is needed because an integer does not convert to an enum by itself. A float
    // would also land there and get whole numbers.
    if constexpr (std::is_same_v<T, bool>)
        return p.Bool();
    else if constexpr (std::is_same_v<T, double>)
        return p.Double();
    else
        return static_cast<T>(p.Int());
}

#if MERROW_CARRIES(MillCutParameters)
// Mill cut parameters: one plain value, or one sub-builder through a public setter (a live one of its class,
// or none).
void MillCutSetValue(Program& p, CB::MillCutParameters* b)
{
    // Has to equal the number of VALUE rows in the list, for the same reason as the 12 in
    // TurnSetReference: Pick gives 0 to 35, and each VALUE row takes the next number.
    const int chosen = p.Pick(36);
    int n = 0;
// Pastes the row's kind onto the macro name. The SUB_PROTECTED and SUB_PRIVATE helpers are empty
// in both functions that use this macro, since setters that are not public cannot be called from
// here; their rows are not counted either.
#define MERROW_RANDOM_MILL_CUT_SET(kind, Type, name, Getter, Setter) MERROW_RANDOM_MILL_CUT_SET_##kind(Type, Setter)
#define MERROW_RANDOM_MILL_CUT_SET_SUB(Type, Setter)
#define MERROW_RANDOM_MILL_CUT_SET_SUB_PROTECTED(Type, Setter)
#define MERROW_RANDOM_MILL_CUT_SET_SUB_PRIVATE(Type, Setter)
// Passes the row's type to PlainValue, which picks the matching draw at compile time, so one macro
// serves flags, doubles, integers and enums.
#define MERROW_RANDOM_MILL_CUT_SET_VALUE(Type, Setter)                                                               \
    if (n++ == chosen)                                                                                               \
        b->Setter(PlainValue<Type>(p));
    // Expanded with VALUE active and SUB empty. The lines after it swap the two while still inside
    // the function, which works because macros ignore scope. The swap has to come after this
    // expansion and before MillCutSetSubBuilder, or one of the functions would call the wrong kind
    // of setter.
    MERROW_MILL_CUT_PARAMETERS(MERROW_RANDOM_MILL_CUT_SET)
#undef MERROW_RANDOM_MILL_CUT_SET_VALUE
#undef MERROW_RANDOM_MILL_CUT_SET_SUB
#define MERROW_RANDOM_MILL_CUT_SET_VALUE(Type, Setter)
#define MERROW_RANDOM_MILL_CUT_SET_SUB(Type, Setter)                                                                 \
    if (n++ == chosen)                                                                                               \
        b->Setter(p.Live<CB::Type>(CB::Type##ClassId));
}

// Expands the same list through the same macro as MillCutSetValue, but by now the SUB helper holds
// the body and VALUE is empty. It depends on its place in the file: moved above the swap, it would
// set plain values.
void MillCutSetSubBuilder(Program& p, CB::MillCutParameters* b)
{
    // Counts SUB rows alone and has to equal their number. A row that changes from VALUE to SUB
    // therefore changes both this number and the 36 above.
    const int chosen = p.Pick(30);
    int n = 0;
    MERROW_MILL_CUT_PARAMETERS(MERROW_RANDOM_MILL_CUT_SET)
}
#undef MERROW_RANDOM_MILL_CUT_SET
#undef MERROW_RANDOM_MILL_CUT_SET_SUB
#undef MERROW_RANDOM_MILL_CUT_SET_SUB_PROTECTED
#undef MERROW_RANDOM_MILL_CUT_SET_SUB_PRIVATE
#undef MERROW_RANDOM_MILL_CUT_SET_VALUE

void MillCutGetters(CB::MillCutParameters* b)
{
// Ignores the kind column, so the getters of rows with protected or private setters are called as
// well. A getter has to be public for each row in the list, even where its setter is not.
#define MERROW_RANDOM_MILL_CUT_GET(kind, Type, name, Getter, Setter) b->Getter();
    MERROW_MILL_CUT_PARAMETERS(MERROW_RANDOM_MILL_CUT_GET)
#undef MERROW_RANDOM_MILL_CUT_GET
    b->IsRegionConnection();
}

#endif
#if MERROW_CARRIES(ToolAxisTiltBuilder)
// Curves of a tool-axis tilt: a count, and tags for it (or none).
void TiltSetCurves(Program& p, CB::ToolAxisTiltBuilder* b)
{
    // Kept in a variable because it is used twice: to fill the tags and to tell the builder how
    // many there are.
    const int count = p.Count();
    std::vector<unsigned> tags;
    // Fills one tag per count, so a non-null array is long enough for what the builder is told.
    // With a count of 0 the loop does not run and the vector stays empty.
    for (int i = 0; i < count; ++i)
        tags.push_back(p.Tag());
    // The count is passed unchanged even when the array is null, so the builder also meets a
    // positive count with no tags. The tags are a local vector and last until this function
    // returns.
    b->SetCurves(count, p.Chance(90) ? tags.data() : nullptr);
}

#endif

// The conditions inside the list repeat those around the includes and helpers above, and have to
// change together with them, or a row would name a class that is not declared. Each row ends in a
// comma, which a braced list allows after its last element, so rows can drop out in any
// combination.
const bool g_millingOperations = mtest::random::Register({
#if MERROW_CARRIES(MillCutParameters)
    {"MillCutParameters", &CB::MillCutParametersClassId,
     [](Program& p) -> Object* {
         // A host switch, set ahead of the factory so that creation sees the drawn value. The row
         // for MillOperationBuilder sets the same switch, so it holds the value of whichever
         // factory ran last, also for builders made earlier.
         HOST_set_apply_blank_overhang_to_tracing(p.Bool());
         return CB::MillCutParametersFactory::Create(p.Param(OPR::ClassId));
     },
     {
         On<CB::MillCutParameters>("SetValue", MillCutSetValue),
         On<CB::MillCutParameters>("SetSubBuilder", MillCutSetSubBuilder),
         On<CB::MillCutParameters>("Getters", [](Program&, CB::MillCutParameters* b) { MillCutGetters(b); }),
     }},
#endif
#if MERROW_CARRIES(MillOperationBuilder)
    {"MillOperationBuilder", &CB::MillOperationBuilderClassId,
     [](Program& p) -> Object* {
         // Drawn again instead of relying on the value left by MillCutParameters, so this factory
         // runs under both settings whatever was created before it.
         HOST_set_apply_blank_overhang_to_tracing(p.Bool());
         return CB::MillOperationBuilderFactory::Create(p.Param(OPR::ClassId));
     },
     {
         On<CB::MillOperationBuilder>("SetCutWallCleanupStatus", [](Program& p, CB::MillOperationBuilder* b) {
             // The usual values are 0 to 3; about a quarter of the calls pass an unbounded integer
             // instead.
             b->SetCutWallCleanupStatus(RandomMillingChoice(p, 4));
         }),
         On<CB::MillOperationBuilder>("ReferenceTool", [](Program& p, CB::MillOperationBuilder* b) {
             // Read before the new tool is set, so the getter meets the state left by earlier
             // calls: the tool from creation, one set before, or none.
             b->GetReferenceTool();
             b->SetReferenceTool(p.Live<CUTTER>(CUTTER::ClassId));
         }),
         On<CB::MillOperationBuilder>("Getters", [](Program&, CB::MillOperationBuilder* b) {
             b->GetCutWallCleanupStatus(), b->GetMinCutLengthBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(MillMachineControlBuilder)
    {"MillMachineControlBuilder", &CB::MillMachineControlBuilderClassId,
     [](Program& p) -> Object* { return CB::MillMachineControlBuilderFactory::Create(p.Param(MMCOP::ClassId)); },
     {
         On<CB::MillMachineControlBuilder>("GetUdeSet", [](Program&, CB::MillMachineControlBuilder* b) {
             // The factory of this row asks for an MMCOP, not an operation, so this builder works
             // over another kind of PARAM than its neighbours.
             b->GetUdeSet();
         }),
     }},
#endif
    {"MillUserDefinedBuilder", &CB::MillUserDefinedBuilderClassId,
     [](Program& p) -> Object* { return CB::MillUserDefinedBuilderFactory::Create(p.Param(UDOP::ClassId)); },
     {}},
#if MERROW_CARRIES(ToolAxisTiltBuilder)
    {"ToolAxisTiltBuilder", &CB::ToolAxisTiltBuilderClassId, RandomMillingItem<CB::ToolAxisTiltBuilderFactory>(),
     {
         On<CB::ToolAxisTiltBuilder>("SetType", [](Program& p, CB::ToolAxisTiltBuilder* b) {
             // The values tried most have gaps, so Pick chooses a position in this array and not
             // the value itself: a pick of 3 gives 10. RandomMillingChoice could not do this,
             // because its usual draws run from 0 upwards without gaps. The 6 given to Pick is the
             // length of the array.
             const int types[] = {0, 7, 9, 10, 13, 14};
             b->SetType(static_cast<JA_TOOL_AXIS_TILT_types>(p.Chance(75) ? types[p.Pick(6)] : p.Int()));
         }),
         On<CB::ToolAxisTiltBuilder>("SetTiltAngleType", [](Program& p, CB::ToolAxisTiltBuilder* b) {
             // Set apart from the type, so an angle type can be combined with a tilt type that has
             // no use for it.
             b->SetTiltAngleType(static_cast<JA_TOOL_AXIS_TILT_tilt_angle_types>(RandomMillingChoice(p, 2)));
         }),
         On<CB::ToolAxisTiltBuilder>("SetCurves", TiltSetCurves),
         On<CB::ToolAxisTiltBuilder>("GetCurves", [](Program&, CB::ToolAxisTiltBuilder* b) {
             // The count and the array come back through the two addresses. Both start at zero or
             // null so that the release below never works on an indeterminate pointer if the
             // builder writes nothing.
             int count = 0;
             unsigned* tags = nullptr;
             b->GetCurves(&count, &tags);
             // The array is handed over to the caller and goes back through SM_free, not delete.
             // Without this line each call would leak the array it received.
             SM_free(tags);
         }),
         On<CB::ToolAxisTiltBuilder>("SetValues", [](Program& p, CB::ToolAxisTiltBuilder* b) {
             // Point, angle and wall height are set whatever the current type is, so members that
             // the type does not use are changed as well.
             switch (p.Pick(3)) {
             case 0: b->SetPoint(p.Tag()); break;
             case 1: b->SetAngle(p.Double()); break;
             default: b->SetMaxWallHeight(p.Double()); break;
             }
         }),
         On<CB::ToolAxisTiltBuilder>("Getters", [](Program&, CB::ToolAxisTiltBuilder* b) {
             // GetCurves is kept out of this group because it returns an array that has to be
             // released, while these results can just be dropped.
             b->GetParamObject(), b->GetType(), b->GetTiltAngleType(), b->GetPoint(), b->GetAngle(),
                 b->GetMaxWallHeight();
         }),
     }},
#endif
#if MERROW_CARRIES(ToolAxisChange)
    {"ToolAxisChange", &CB::ToolAxisChangeClassId, RandomMillingItem<CB::ToolAxisChangeFactory>(),
     {
         On<CB::ToolAxisChange>("SetChoices", [](Program& p, CB::ToolAxisChange* b) {
             // Sets the three in one call, each from its own draw, so the method can change
             // together with both corner flags. The usual methods are 0 to 2.
             b->SetMethod(RandomMillingChoice(p, 3));
             b->SetExtendAtConvexCorner(p.Bool());
             b->SetLiftAtConvexCorner(p.Bool());
         }),
         On<CB::ToolAxisChange>("SetAngle", [](Program& p, CB::ToolAxisChange* b) {
             // Each angle is a builder that may be null. The minimum and maximum tool axis change
             // are separate cases with separate draws, so they may contradict each other or refer
             // to the same live builder.
             switch (p.Pick(4)) {
             case 0: b->SetMaxToolAxisChange(Double(p)); break;
             case 1: b->SetMaxCornerAngle(Double(p)); break;
             case 2: b->SetMinToolAxisChange(Double(p)); break;
             default: b->SetTiltAngle(Double(p)); break;
             }
         }),
         On<CB::ToolAxisChange>("Getters", [](Program&, CB::ToolAxisChange* b) {
             // The four angle getters may return null once SetAngle has cleared their builder; the
             // results are dropped without being followed.
             b->GetMethod(), b->GetExtendAtConvexCorner(), b->GetLiftAtConvexCorner(), b->GetMaxToolAxisChange(),
                 b->GetMaxCornerAngle(), b->GetMinToolAxisChange(), b->GetTiltAngle();
         }),
     }},
#endif
});

} // namespace
