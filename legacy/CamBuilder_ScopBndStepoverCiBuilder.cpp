/*
 * Moves the stepover of a boundary drive from the operation's drive data into the item and back,
 * handling each parameter only where its item applies. UpdateData reads through the DPM calls;
 * CommitToImpl writes through the SCOPR calls and, for the variable sizes and passes, straight
 * into items 274 and 275. Both work with type numbers as they are stored, without the kind mapping
 * of the area-milling item. The minimum and maximum are this class's own attributes; the other
 * values go through the base's accessors.
 */
#include "legacy/CamBuilder_ScopBndStepoverCiBuilder.hpp"
#include "corvane/operations.hpp"
#include "pellarn/scopr.hpp"
#include "trevalt/dpm.hpp"

#include <algorithm>
#include <vector>

namespace VORN::CamBuilder {

namespace {
constexpr int kScopBndCount = 6;
constexpr double kScopBndZero = 1e-10;

bool ScopBndIsScopr(PARAM* param) { return param && OM::IsSubClass(param->GetClassId(), SCOPR::ClassId); }

// The drive data of the operation; none for a PARAM that is no surface-contouring operation.
DPM* ScopBndDriveData(PARAM* param) { return ScopBndIsScopr(param) ? SCOPR_ask_dpm(param) : nullptr; }

// The PARAM must not be null: callers test it first, directly or through the drive data or class
// check.
bool ScopBndApplies(PARAM* param, int item) { return param->ask_status(item) != PARAM_STATUS_NOT_APPLICABLE; }
} // namespace

void ScopBndStepoverCiBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "ScopBndStepoverCiBuilder class received no PARAM object.");
    BndStepoverCiBuilder::InitCreate(param);
}

void ScopBndStepoverCiBuilder::UpdateData()
{
    PARAM* param = GetParamObject();
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "ScopBndStepoverCiBuilder class received no PARAM object.");
    DPM* dpm = ScopBndDriveData(param);
    // Only the type is given a default here; the values are left as they were.
    if (!dpm) {
        if (ScopBndApplies(param, 270))
            SetStepoverType(1);
        return;
    }
    // Either item applying is enough to read both limits, whereas the commit tests 1707 for the
    // minimum and 1706 for the maximum separately.
    if (ScopBndApplies(param, 1707) || ScopBndApplies(param, 1706))
        SetStepoverMinMax(DPM_ask_stepover_min(dpm), DPM_ask_stepover_max(dpm));
    if (ScopBndApplies(param, 274)) {
        double sizes[kScopBndCount];
        DPM_ask_stepover_var_sizes(dpm, sizes);
        SetStepoverVarDists(sizes, kScopBndCount);
    }
    if (ScopBndApplies(param, 275)) {
        int passes[kScopBndCount];
        DPM_ask_stepover_var_numbers(dpm, passes);
        SetStepoverVarPasses(passes, kScopBndCount);
    }
    if (ScopBndApplies(param, 270))
        SetStepoverType(DPM_ask_stepover_type(dpm));
    if (ScopBndApplies(param, 272))
        SetStepoverDist(DPM_ask_stepover_size(dpm));
    if (ScopBndApplies(param, 271))
        SetStepoverScallop(DPM_ask_stepover_scallop(dpm));
    if (ScopBndApplies(param, 273))
        SetStepoverPercent(DPM_ask_stepover_percent(dpm));
    if (ScopBndApplies(param, 276))
        SetStepoverDegree(DPM_ask_stepover_degree(dpm));
}

// Either pointer may be null when the caller wants just one limit.
void ScopBndStepoverCiBuilder::GetStepoverMinMax(double* minimum, double* maximum)
{
    if (minimum)
        *minimum = m_dpmStepoverMin;
    if (maximum)
        *maximum = m_dpmStepoverMax;
}

void ScopBndStepoverCiBuilder::SetStepoverMinMax(double minimum, double maximum)
{
    SetDpmStepoverMin(minimum);
    SetDpmStepoverMax(maximum);
}

int ScopBndStepoverCiBuilder::validate_nothrow()
{
    PARAM* param = GetParamObject();
    if (!param)
        return 3775002;
    double value = 0;
    switch (GetStepoverType()) {
    case 1:
        value = GetStepoverDist();
        break;
    case 2:
        value = GetStepoverScallop();
        break;
    case 4:
        value = GetStepoverPercent();
        break;
    case 6:
        value = GetStepoverDegree();
        break;
    // Types without a single value, the variable type 3 among them, pass unchecked; their limits
    // and arrays are not tested here.
    default:
        return 0;
    }
    // The pattern is read from the operation's drive data. Without drive data there is no
    // exemption and the value must reach 1e-10.
    if (DPM* dpm = ScopBndDriveData(param); dpm && DPM_ask_cut_pattern(dpm) == 5)
        return 0;
    return value < kScopBndZero ? 3775738 : 0;
}

void ScopBndStepoverCiBuilder::CommitToImpl()
{
    BndStepoverCiBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    // The writes go through the operation's drive calls, which only a surface-contouring operation has.
    if (!ScopBndIsScopr(param))
        return;
    if (ScopBndApplies(param, 1707))
        SCOPR_set_stepover_min(param, m_dpmStepoverMin);
    if (ScopBndApplies(param, 1706))
        SCOPR_set_stepover_max(param, m_dpmStepoverMax);
    if (ScopBndApplies(param, 270)) {
        const int type = GetStepoverType();
        // Types 0 and 2 to 6 are written as they stand; any other becomes 1, so type 7 is stored
        // as a distance. The array tests below still use the item's own type.
        const bool kept = type == 0 || (type >= 2 && type <= 6);
        SCOPR_set_stepover_type(param, kept ? type : 1);
        // Always six of each, whatever the arrays were resized to.
        if (type == 3 && ScopBndApplies(param, 274)) {
            // The first call, with no array, asks for the count. The buffer then holds at least
            // six zeros, so six entries can be read from it: a count of 4 leaves the last two at
            // 0, while a count of 8 needs eight places, of which the first six are written.
            int count = 0;
            GetStepoverVarDists(nullptr, &count);
            std::vector<double> all(static_cast<std::size_t>(std::max(count, kScopBndCount)), 0.0);
            GetStepoverVarDists(all.data(), &count);
            param->set_real_array(274, kScopBndCount, all.data());
        }
        if (type == 3 && ScopBndApplies(param, 275)) {
            int count = 0;
            GetStepoverVarPasses(nullptr, &count);
            std::vector<int> all(static_cast<std::size_t>(std::max(count, kScopBndCount)), 0);
            GetStepoverVarPasses(all.data(), &count);
            param->set_int_array(275, kScopBndCount, all.data());
        }
    }
    if (ScopBndApplies(param, 272))
        SCOPR_set_stepover_size(param, GetStepoverDist());
    if (ScopBndApplies(param, 271))
        SCOPR_set_stepover_scallop(param, GetStepoverScallop());
    if (ScopBndApplies(param, 273))
        SCOPR_set_stepover_percent(param, GetStepoverPercent());
    if (ScopBndApplies(param, 276))
        SCOPR_set_stepover_degree(param, GetStepoverDegree());
}

} // namespace VORN::CamBuilder
