/*
 * Edits the stepover of a planar operation: InitCreate loads type, scallop, percent and distance
 * from the PMOP, and CommitToImpl writes them back. Both touch only items that apply to the
 * operation, and both skip this for a PARAM that is no PMOP. Two tables translate between the
 * options shown and the stored kinds.
 */
#include "legacy/CamBuilder_PmopAmStepoverCiBuilder.hpp"
#include "corvane/operations.hpp"
#include "corvane/planar.hpp"
#include "wendal/eq.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr const char* kPmopStepoverLabels[] = {"Use Depth of Cut", "Constant", "Scallop", "Tool Diameter"};
// Option -> kind, and kind -> option: the kinds without an option of their own show as the depth of cut.
constexpr int kPmopRawToStep[] = {5, 0, 1, 2};
// Kind 1 shows as option 2, "Scallop", which maps back to 1. Kinds 3 and 4 show as option 0, which
// maps back to 5.
constexpr int kPmopStepToRaw[] = {1, 2, 3, 0, 0, 0};

// Null for a null PARAM or one of another class; callers take that as nothing to load or write.
PMOP* PlanarStepoverOperation(PARAM* param)
{
    return param && OM::IsSubClass(param->GetClassId(), PMOP::ClassId) ? static_cast<PMOP*>(param) : nullptr;
}

bool PmopItemApplies(PARAM* param, int item) { return param->ask_status(item) != PARAM_STATUS_NOT_APPLICABLE; }
} // namespace

void PmopAmStepoverCiBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MopAmStepoverCiBuilder class received no PARAM object.");
    AmStepoverCiBuilder::InitCreate(param);
    SetOptions(kPmopStepoverLabels, 4, kPmopRawToStep, 4, kPmopStepToRaw, 6);
    // An item that doesn't apply is not read, so its attribute keeps the value it had from the
    // base class.
    if (PMOP* pmop = PlanarStepoverOperation(param)) {
        if (PmopItemApplies(pmop, 270))
            SetStepoverType(PMOP_ask_stpfl(pmop));
        if (PmopItemApplies(pmop, 271))
            SetStepoverScallop(PMOP_ask_scalp(pmop));
        if (PmopItemApplies(pmop, 273))
            SetStepoverPercent(PMOP_ask_stpper(pmop));
        if (PmopItemApplies(pmop, 272))
            SetStepoverDist(PMOP_ask_step(pmop));
    }
    SetAmStepoverOptionNum(4);
}

int PmopAmStepoverCiBuilder::validate_nothrow()
{
    if (!GetParamObject())
        return 3775002;
    // Type 7 passes before the numbers are looked at, so negative values don't matter for it.
    if (GetStepoverType() == 7)
        return 0;
    // Allows for rounding just below zero: with a tolerance of 0.001, -0.0005 passes and -0.002
    // gives 3775244. The same floor serves the percent.
    const double floor = -EQ_ask_length_tolerance();
    if (GetStepoverDist() < floor || GetStepoverScallop() < floor || GetStepoverPercent() < floor)
        return 3775244;
    return 0;
}

void PmopAmStepoverCiBuilder::CommitToImpl()
{
    AmStepoverCiBuilder::CommitToImpl();
    PMOP* pmop = PlanarStepoverOperation(GetParamObject());
    if (!pmop)
        return;
    // Each write has the same test as its read in InitCreate, so a value that was never loaded is
    // not stored while the item stays inapplicable.
    if (PmopItemApplies(pmop, 270))
        PMOP_set_stpfl(pmop, GetStepoverType());
    if (PmopItemApplies(pmop, 272))
        PMOP_set_step(pmop, GetStepoverDist());
    if (PmopItemApplies(pmop, 271))
        PMOP_set_scalp(pmop, GetStepoverScallop());
    if (PmopItemApplies(pmop, 273))
        PMOP_set_stpper(pmop, GetStepoverPercent());
}

} // namespace VORN::CamBuilder
