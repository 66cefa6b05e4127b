/*
 * Maps the finish stepover onto PARAM items: 2930 switches it on or off, 2931 holds the kind, and
 * each kind has its own value items. One table ties the offered types to the kind numbers, and
 * initialising, reading and writing all walk it, so a new type needs a row there as well as its
 * own value handling. Validation goes from the base checks to the commit refusal and then, for a
 * list of passes, to the rows.
 */
#include "turning/CamBuilder_FinishTurningStepoverBuilder.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"
#include "wendal/eq.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kFinishOnItem = 2930;
constexpr int kFinishKindItem = 2931;
constexpr int kFinishConstantItem = 2932;
constexpr int kFinishNumberItem = 2933;
constexpr int kFinishPassesItem = 2935;
constexpr int kFinishDistancesItem = 1692;
constexpr int kFinishRowLimit = 10;

// The kind item's value of each offered type, in the order the types reach the PARAM.
struct FinishKind {
    JA_STEPOVER_BUILDER_stepover_types type;
    int kind;
};
constexpr FinishKind kFinishKinds[] = {
    {JA_STEPOVER_BUILDER_stepover_types_constant, 0},
    {JA_STEPOVER_BUILDER_stepover_types_number, 1},
    {JA_STEPOVER_BUILDER_stepover_types_multiple, 2},
};
} // namespace

void FinishTurningStepoverBuilder::InitAllData()
{
    StepoverBuilder::InitAllData();
    // Every type in the table is initialised, not just the one in use.
    for (const FinishKind& offered : kFinishKinds)
        InitSubtype(offered.type);
}

void FinishTurningStepoverBuilder::InitStepoverType()
{
    SetStepoverTypeParamIndex(kFinishKindItem);
    PARAM* param = BoundParam();
    auto type = static_cast<JA_STEPOVER_BUILDER_stepover_types>(0);
    // The type stays 0 (off) unless 2930 applies and is non-zero and 2931 applies. With 2930 = 1,
    // a kind of 2 gives multiple, while a kind outside the table, such as 7, gives constant.
    if (Applies(kFinishOnItem) && param->ask_int(kFinishOnItem) != 0 && Applies(kFinishKindItem)) {
        type = JA_STEPOVER_BUILDER_stepover_types_constant;
        const int kind = param->ask_int(kFinishKindItem);
        for (const FinishKind& offered : kFinishKinds)
            if (offered.kind == kind)
                type = offered.type;
    }
    SetStepoverType(type);
}

void FinishTurningStepoverBuilder::CommitStepoverType()
{
    PARAM* param = GetParamObject();
    for (const FinishKind& offered : kFinishKinds) {
        if (offered.type != GetStepoverType())
            continue;
        if (Applies(kFinishOnItem))
            param->set_int(kFinishOnItem, 1);
        if (Applies(kFinishKindItem))
            param->set_int(kFinishKindItem, offered.kind);
        // Returning here keeps a matched type away from the switch-off below. Type multiple, for
        // example, leaves 2930 = 1 and 2931 = 2.
        return;
    }
    // Reached by type 0 and by any type outside the table; the kind item keeps its old value.
    if (Applies(kFinishOnItem))
        param->set_int(kFinishOnItem, 0);
}

void FinishTurningStepoverBuilder::InitConstant()
{
    SetDistanceBuilder(ToolDepOn(GetDistanceBuilder(), kFinishConstantItem));
}

void FinishTurningStepoverBuilder::InitNumber() { InitNumberOn(kFinishNumberItem); }

void FinishTurningStepoverBuilder::InitMultiple()
{
    InitMultipleOn(kFinishPassesItem, kFinishDistancesItem, kFinishRowLimit);
}

void FinishTurningStepoverBuilder::CommitMultiple()
{
    CommitIfAny(GetMultipleBuilder(), CanSkipValidationOnCommit());
}

void FinishTurningStepoverBuilder::StoreUserInput()
{
    CommitOthers({JA_STEPOVER_BUILDER_stepover_types_constant, JA_STEPOVER_BUILDER_stepover_types_number,
                  JA_STEPOVER_BUILDER_stepover_types_multiple});
}

int FinishTurningStepoverBuilder::validate_nothrow()
{
    // The base code 3775244 is turned into 3776511; other base codes pass through unchanged.
    if (int code = StepoverBuilder::validate_nothrow())
        return code == 3775244 ? 3776511 : code;
    if (int code = UnwritableType())
        return code;
    if (int code = CommitRefusal())
        return code;
    if (GetStepoverType() != JA_STEPOVER_BUILDER_stepover_types_multiple)
        return 0;
    // Row errors win over 3776500, which is for a list whose sum falls below the length tolerance.
    if (int code = ValidateRows(3776502, 3776504, 1e-10, true))
        return code;
    return merrow::bounds::Below(RowsSum(), EQ_ask_length_tolerance()) ? 3776500 : 0;
}

} // namespace VORN::CamBuilder
