/*
 * Runs the reading, checking and writing of a stepover, leaving the choice of items to virtual
 * hooks. Creation and refresh both end in InitAllData, which asks the type hook; InitSubtype then
 * maps a type to the hook that reads its values. Commit works the other way: check, write the
 * type, write that type's values, then store user input. The current type decides which
 * sub-builders are checked and written, so values left over from another type stay in memory
 * without reaching the PARAM.
 */
#include "milling/CamBuilder_StepoverBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"
#include "milling/CamBuilder_StockPerPassBuilder.hpp"

#include <iterator>

namespace VORN::CamBuilder {

namespace {
// Used as it is, this bound turns down a stepover of 0; negated, it lets 0 through but still turns
// down -0.001.
constexpr double kStepoverMinimum = 1e-10;

// A value that is not set passes.
bool StepoverBelow(InheritableDoubleBuilder* builder, double bound)
{
    // A missing builder passes too, because a subclass need not make every builder a type can
    // have. Tool-dependent builders are also handed in here, which relies on their deriving from
    // InheritableDoubleBuilder.
    return builder && merrow::bounds::Below(builder->GetValue(), bound);
}

// Restores the core's need-update switch however the body ends.
class StepoverNeedUpdateOff {
public:
    // The old state is saved before the switch goes off, so a nested guard puts back false and
    // only the outermost one turns updates on again.
    StepoverNeedUpdateOff() : m_saved(PARAM_ask_need_update()) { PARAM_set_need_update(false); }
    ~StepoverNeedUpdateOff() { PARAM_set_need_update(m_saved); }
    // A copy would restore the switch a second time, possibly too early.
    StepoverNeedUpdateOff(const StepoverNeedUpdateOff&) = delete;
    StepoverNeedUpdateOff& operator=(const StepoverNeedUpdateOff&) = delete;

private:
    bool m_saved;
};
} // namespace

namespace {
// Takes the line from the caller, so the error points to the method that found no PARAM and not to
// this helper.
[[noreturn]] void StepoverRaiseNoParam(int line)
{
    ERROR_raise(MERROW_FILE, line, 3775002, "StepoverBuilder class received no PARAM object.");
}
} // namespace

void StepoverBuilder::InitCreate(PARAM* param)
{
    if (!param)
        StepoverRaiseNoParam(__LINE__);
    // The base must be bound to the PARAM before the hooks run, as they may ask for it through
    // BoundParam.
    CamCiBaseBuilder::InitCreate(param);
    InitAllData();
}

PARAM* StepoverBuilder::BoundParam() const
{
    PARAM* param = GetParamObject();
    if (!param) [[unlikely]]
        StepoverRaiseNoParam(__LINE__);
    return param;
}

void StepoverBuilder::UpdateData()
{
    // Called only for its raise: a deleted PARAM stops the refresh before a hook has changed
    // anything.
    BoundParam();
    InitAllData();
}

char* StepoverBuilder::ask_journal_class_name() { return SM_string_copy("CAM.StepoverBuilder"); }

// Reads nothing but the type. This class does not go on to InitSubtype by itself, so the type hook
// or a later caller has to do that to load the values.
void StepoverBuilder::InitAllData() { InitStepoverType(); }

// Looks the hook up by position: type 3 takes entry 2, InitToolFlatPercent. Type 15 shares
// InitConstant with type 1. The entries point to virtual methods, so the call still reaches a
// subclass's override.
void StepoverBuilder::InitSubtype(JA_STEPOVER_BUILDER_stepover_types type)
{
    // By type, from 1; type 10 has no values.
    static constexpr void (StepoverBuilder::*kInit[])() = {
        &StepoverBuilder::InitConstant,           &StepoverBuilder::InitScallopHeight,
        &StepoverBuilder::InitToolFlatPercent,    &StepoverBuilder::InitMultiple,
        &StepoverBuilder::InitNumber,             &StepoverBuilder::InitMaximum,
        &StepoverBuilder::InitAngular,            &StepoverBuilder::InitVariableAverage,
        &StepoverBuilder::InitVariableMaximum,    nullptr,
        &StepoverBuilder::InitPercentOfRemaining, &StepoverBuilder::InitPercentWire,
        &StepoverBuilder::InitStockPerPass,       &StepoverBuilder::InitPercentThreadLength,
        &StepoverBuilder::InitConstant,           &StepoverBuilder::InitPercentFluteLength,
    };
    // A type of 0 or 17 falls outside the sixteen entries and is ignored without an error, and the
    // null entry for type 10 is skipped the same way.
    if (type >= 1 && type <= static_cast<int>(std::size(kInit)))
        if (auto init = kInit[type - 1])
            (this->*init)();
}

// Writes the values of the type passed in, which need not be the stored one. Types backed by value
// builders commit those directly; number, variable average and stock per pass go through hooks,
// because the subclass decides how they are stored.
void StepoverBuilder::CommitSubtype(JA_STEPOVER_BUILDER_stepover_types type)
{
    switch (type) {
    // A constant distance can sit in either of two builders, depending on which one the subclass
    // made, so both are offered for writing.
    case JA_STEPOVER_BUILDER_stepover_types_constant:
        CommitIfAny(GetDistanceBuilder());
        CommitIfAny(GetInheritableDistance());
        break;
    case JA_STEPOVER_BUILDER_stepover_types_scallop:
        CommitIfAny(GetScallopBuilder());
        break;
    case JA_STEPOVER_BUILDER_stepover_types_tool_flat_percent:
        CommitIfAny(GetPercentToolFlatBuilder());
        break;
    case JA_STEPOVER_BUILDER_stepover_types_multiple:
        if (MultipleStepoverBuilder* list = GetMultipleBuilder()) {
            // The list does its own validation on commit, so it has to be given this builder's
            // choice first; otherwise a commit told to skip checks could still be stopped by the
            // list.
            list->SetSkipValidationOnCommit(CanSkipValidationOnCommit());
            list->CommitTo();
        }
        break;
    case JA_STEPOVER_BUILDER_stepover_types_number:
        // There is no builder to test here: a subclass that offers this type without overriding
        // the hook gets 3775001.
        CommitNumber();
        break;
    case JA_STEPOVER_BUILDER_stepover_types_maximum:
        CommitIfAny(GetMaximumBuilder());
        break;
    case JA_STEPOVER_BUILDER_stepover_types_angular:
        // The angle is a plain double with no value builder to write it. An index of 0 or below
        // means that no item was chosen, and the angle is then left unwritten.
        if (PARAM* param = GetParamObject(); param && m_angularParamIndex > 0)
            param->set_real(m_angularParamIndex, m_angular);
        break;
    case JA_STEPOVER_BUILDER_stepover_types_variable_average:
        CommitVariableAverage();
        break;
    case JA_STEPOVER_BUILDER_stepover_types_variable_maximum:
        CommitIfAny(GetMaximumVariableBuilder());
        CommitIfAny(GetMinimumVariableBuilder());
        break;
    case JA_STEPOVER_BUILDER_stepover_types_percent_of_remaining:
        CommitIfAny(GetPercentOfRemainingBuilder());
        CommitIfAny(GetMaxPercentOfRemainingBuilder());
        CommitIfAny(GetMinPercentOfRemainingBuilder());
        break;
    case JA_STEPOVER_BUILDER_stepover_types_percent_wire:
        CommitIfAny(GetWireBuilder());
        break;
    case JA_STEPOVER_BUILDER_stepover_types_stock_per_pass:
        // The test keeps the raising default hook out of reach for a subclass that never made this
        // builder.
        if (GetStockPerPassBuilder())
            CommitStockPerPass();
        break;
    case JA_STEPOVER_BUILDER_stepover_types_percent_thread_length:
        CommitIfAny(GetPercentThreadLength());
        break;
    case JA_STEPOVER_BUILDER_stepover_types_constant_distance_only:
        // Differs from type 1 only on writing: the inheritable distance is left out, even though
        // both types are read by InitConstant.
        CommitIfAny(GetDistanceBuilder());
        break;
    case JA_STEPOVER_BUILDER_stepover_types_percent_flute_length:
        CommitIfAny(GetPercentFluteLength());
        break;
    // Type 10 and numbers outside the enum have nothing to write.
    default:
        break;
    }
}

// Checks the base first and then the current type alone, so a bad value under another type does
// not block a commit. The result is 0 or the first error code found; nothing is raised here.
int StepoverBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    constexpr int kBelowBound = 3775244;
    switch (m_stepoverType) {
    case JA_STEPOVER_BUILDER_stepover_types_constant:
        // One bad distance is enough to fail; a builder that is missing or not set does not count
        // against the other.
        return StepoverBelow(GetDistanceBuilder(), kStepoverMinimum) ||
                       StepoverBelow(GetInheritableDistance(), kStepoverMinimum)
                   ? kBelowBound
                   : 0;
    case JA_STEPOVER_BUILDER_stepover_types_scallop:
        // The negated bound accepts a scallop of 0 and turns down negative ones.
        return StepoverBelow(GetScallopBuilder(), -kStepoverMinimum) ||
                       StepoverBelow(GetToolDependentScallop(), -kStepoverMinimum)
                   ? kBelowBound
                   : 0;
    case JA_STEPOVER_BUILDER_stepover_types_tool_flat_percent:
        return StepoverBelow(GetPercentToolFlatBuilder(), kStepoverMinimum) ? kBelowBound : 0;
    case JA_STEPOVER_BUILDER_stepover_types_multiple: {
        MultipleStepoverBuilder* list = GetMultipleBuilder();
        // A list told to skip its checks passes here as well, in line with the flag that
        // CommitSubtype hands to it.
        return list && !list->CanSkipValidationOnCommit() ? list->validate_nothrow() : 0;
    }
    case JA_STEPOVER_BUILDER_stepover_types_maximum:
        return StepoverBelow(GetMaximumBuilder(), kStepoverMinimum) ? kBelowBound : 0;
    case JA_STEPOVER_BUILDER_stepover_types_angular:
        // Unlike the builder-backed values, the angle is always present, so an angle still at 0
        // fails with 3775244 while this type is current.
        return merrow::bounds::Below(m_angular, kStepoverMinimum) ? kBelowBound : 0;
    case JA_STEPOVER_BUILDER_stepover_types_stock_per_pass:
        // This builder and the two length percentages below know their own limits, so their codes
        // are passed on unchanged; a missing one counts as valid.
        return GetStockPerPassBuilder() ? GetStockPerPassBuilder()->validate_nothrow() : 0;
    case JA_STEPOVER_BUILDER_stepover_types_percent_thread_length:
        return GetPercentThreadLength() ? GetPercentThreadLength()->validate_nothrow() : 0;
    case JA_STEPOVER_BUILDER_stepover_types_percent_flute_length:
        return GetPercentFluteLength() ? GetPercentFluteLength()->validate_nothrow() : 0;
    // The remaining types, such as number or percent wire, have no bound at this level.
    default:
        return 0;
    }
}

void StepoverBuilder::CommitToImpl()
{
    // Held in a named variable so that it lives until the commit is over, not just for this
    // statement.
    const auto writing = CheckBeforeWriting();
    if (!GetParamObject())
        return; // gone under the builder, and validation skipped: nothing to write
    // The type goes first, so the values that follow are written under the type they belong to.
    CommitStepoverType();
    CommitSubtype(m_stepoverType);
    // Declared only now, so the type and value writes above still run with the switch as the
    // caller left it. The destructor turns it back even if StoreUserInput raises.
    StepoverNeedUpdateOff off;
    StoreUserInput();
}

// Keeps the same object across refreshes, so pointers handed out by the getters stay good and the
// setter sees no change. An existing builder stays on the item it was made for; param and index
// count only for a new one.
InheritableDoubleBuilder* StepoverBuilder::Refreshed(InheritableDoubleBuilder* existing, PARAM* param, int index)
{
    if (!existing)
        return InheritableDoubleBuilderFactory::Create(param, index);
    existing->UpdateData();
    return existing;
}

InheritableToolDepBuilder* StepoverBuilder::Refreshed(InheritableToolDepBuilder* existing, PARAM* param, int index)
{
    if (!existing)
        return InheritableToolDepBuilderFactory::Create(param, index);
    existing->UpdateData();
    return existing;
}

// The hooks a subclass must override before its types reach them.
#define STEPOVER_DEFAULT_HOOK(Hook, text)                                                                            \
    void StepoverBuilder::Hook() { ERROR_raise(MERROW_FILE, __LINE__, 3775001, text); }

// The line number is taken where the macro is used, so each hook raises with its own line as well
// as its own text.
STEPOVER_DEFAULT_HOOK(InitStepoverType, "Try to init stepover type with default implementation")
STEPOVER_DEFAULT_HOOK(CommitStepoverType, "Try to commit stepover type with default implementation")
STEPOVER_DEFAULT_HOOK(InitConstant, "Try to init constant stepover with default implementation")
STEPOVER_DEFAULT_HOOK(InitScallopHeight, "Try to init scallop with default implementation")
STEPOVER_DEFAULT_HOOK(InitHorizontalLimit, "Try to init scallop horizontal limit with default implementation")
STEPOVER_DEFAULT_HOOK(InitVerticalLimit, "Try to init scallop vertical limit with default implementation")
STEPOVER_DEFAULT_HOOK(InitToolFlatPercent, "Try to init tool flat percent with default implementation")
STEPOVER_DEFAULT_HOOK(InitMultiple, "Try to init multiple stepovers with default implementation")
STEPOVER_DEFAULT_HOOK(CommitMultiple, "Try to commit multiple stepovers with default implementation")
STEPOVER_DEFAULT_HOOK(InitAppliedOption, "Try to init applied option with default implementation")
STEPOVER_DEFAULT_HOOK(InitAdditionalPasses, "Try to init number of additional passes with default implementation")
STEPOVER_DEFAULT_HOOK(CommitAdditionalPasses,
                      "Try to commit number of additional passes with default implementation")
STEPOVER_DEFAULT_HOOK(InitNumber, "Try to init number of stepovers with default implementation")
STEPOVER_DEFAULT_HOOK(CommitNumber, "Try to commit number of stepovers with default implementation")
STEPOVER_DEFAULT_HOOK(InitMaximum, "Try to init maximum stepover with default implementation")
STEPOVER_DEFAULT_HOOK(InitAngular, "Try to init angular stepover with default implementation")
STEPOVER_DEFAULT_HOOK(InitVariableAverage, "Try to init variable average stepover with default implementation")
STEPOVER_DEFAULT_HOOK(CommitVariableAverage, "Try to commit variable average stepover with default implementation")
STEPOVER_DEFAULT_HOOK(InitVariableAverageOnlyMax,
                      "Try to init maximum variable average stepover with default implementation")
STEPOVER_DEFAULT_HOOK(InitVariableMaximum, "Try to init variable maximum stepover with default implementation")
STEPOVER_DEFAULT_HOOK(InitVariableMaximumOnlyMax,
                      "Try to init variable maximum only maximum stepover with default implementation")
STEPOVER_DEFAULT_HOOK(InitPercentOfRemaining, "Try to init remaining percent stepover with default implementation")
STEPOVER_DEFAULT_HOOK(InitPercentWire, "Try to init wire percent stepover with default implementation")
STEPOVER_DEFAULT_HOOK(InitStockPerPass, "Try to init stock per passes with default implementation")
STEPOVER_DEFAULT_HOOK(CommitStockPerPass, "Try to commit stock per passes with default implementation")
STEPOVER_DEFAULT_HOOK(InitPercentThreadLength, "Try to init percent thread length with default implementation")
STEPOVER_DEFAULT_HOOK(InitExact, "Try to init exact stepover with default implementation")
STEPOVER_DEFAULT_HOOK(InitPercentFluteLength, "Try to init percent flute length with default implementation")

#undef STEPOVER_DEFAULT_HOOK

// Sub-builder references: stored through the object manager, so undo restores them; a refreshed
// builder set again is no change.
#define STEPOVER_REFERENCE(Name, Type, member)                                                                       \
    Type* StepoverBuilder::Get##Name() const { return m_##member.get(); }                                            \
    void StepoverBuilder::Set##Name(Type* builder)                                                                   \
    {                                                                                                                \
        if (m_##member.get() != builder)                                                                             \
            OM::SetReferencedObject(this, m_##member##AttId, builder);                                               \
    }

STEPOVER_REFERENCE(DistanceBuilder, InheritableToolDepBuilder, distanceBuilder)
STEPOVER_REFERENCE(InheritableDistance, InheritableDoubleBuilder, inheritableDistance)
STEPOVER_REFERENCE(DistanceMaximumBuilder, InheritableToolDepBuilder, distanceMaximumBuilder)
STEPOVER_REFERENCE(DistanceMinimumBuilder, InheritableToolDepBuilder, distanceMinimumBuilder)
STEPOVER_REFERENCE(ScallopBuilder, InheritableDoubleBuilder, scallopBuilder)
STEPOVER_REFERENCE(ToolDependentScallop, InheritableToolDepBuilder, toolDependentScallop)
STEPOVER_REFERENCE(VerticalLimitBuilder, InheritableToolDepBuilder, verticalLimitBuilder)
STEPOVER_REFERENCE(HorizontalLimitBuilder, InheritableToolDepBuilder, horizontalLimitBuilder)
STEPOVER_REFERENCE(PercentToolFlatBuilder, InheritableDoubleBuilder, toolFlatPercentBuilder)
STEPOVER_REFERENCE(MultipleBuilder, MultipleStepoverBuilder, multipleBuilder)
STEPOVER_REFERENCE(MaximumBuilder, InheritableToolDepBuilder, maximumBuilder)
STEPOVER_REFERENCE(MaximumAverageBuilder, InheritableToolDepBuilder, maximumAverageBuilder)
STEPOVER_REFERENCE(MinimumAverageBuilder, InheritableToolDepBuilder, minimumAverageBuilder)
STEPOVER_REFERENCE(MaxAverageOnlyBuilder, InheritableToolDepBuilder, maximumAverageOnlyBuilder)
STEPOVER_REFERENCE(MaximumVariableBuilder, InheritableToolDepBuilder, maximumVariableBuilder)
STEPOVER_REFERENCE(MinimumVariableBuilder, InheritableToolDepBuilder, minimumVariableBuilder)
STEPOVER_REFERENCE(MaxVariableOnlyBuilder, InheritableToolDepBuilder, maximumVariableOnlyBuilder)
STEPOVER_REFERENCE(PercentOfRemainingBuilder, InheritableDoubleBuilder, percentOfRemaining)
STEPOVER_REFERENCE(MaxPercentOfRemainingBuilder, InheritableDoubleBuilder, maximumDistance)
STEPOVER_REFERENCE(MinPercentOfRemainingBuilder, InheritableDoubleBuilder, minimumDistance)
STEPOVER_REFERENCE(WireBuilder, InheritableDoubleBuilder, percentWireBuilder)
STEPOVER_REFERENCE(StockPerPassBuilder, StockPerPassBuilder, stockPerPassBuilder)
STEPOVER_REFERENCE(PercentThreadLength, InheritableDoubleBuilder, percentThreadLength)
STEPOVER_REFERENCE(PercentFluteLength, InheritableDoubleBuilder, percentFluteLength)

#undef STEPOVER_REFERENCE

} // namespace VORN::CamBuilder
