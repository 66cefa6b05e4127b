/*
 * Carries the stepover of an area-milling drive between the operation and the item, and checks it
 * in between. Creation and UpdateData both end in Initialize, which reads type and values from the
 * operation's items and the limits and variable passes from its drive data; CommitToImpl writes
 * them back through the SCOPR calls. Two numberings meet here: the type of item 270 and the base's
 * kind (0 distance, 1 scallop, 2 percent, 3 variable, 4 degree). The cut pattern comes from the
 * referenced drive builder, not from the operation.
 */
#include "legacy/CamBuilder_ScopAmStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_DmAmBuilder.hpp"
#include "corvane/operations.hpp"
#include "pellarn/scopr.hpp"
#include "trevalt/dpm.hpp"
#include "wendal/eq.hpp"

#include <cmath>

namespace VORN::CamBuilder {

namespace {
enum ScopAmItem : int {
    kScopAmType = 270,
    kScopAmScallop = 271,
    kScopAmSize = 272,
    kScopAmPercent = 273,
    kScopAmDegree = 276,
};
constexpr int kScopAmCount = 6;
constexpr double kScopAmZero = 1e-10;

bool ScopAmIsScopr(PARAM* param) { return param && OM::IsSubClass(param->GetClassId(), SCOPR::ClassId); }

// A non-null result also proves that the PARAM is a surface-contouring operation, so callers go on
// to the SCOPR calls without a second class test.
DPM* ScopAmDriveData(PARAM* param) { return ScopAmIsScopr(param) ? SCOPR_ask_dpm(param) : nullptr; }

// Item 270 holds the stepover type; the kinds are those of the base's options.
int ScopAmKindOfType(int type)
{
    // Type 4, for example, becomes kind 2, while type 3 stays 3; type 1 and any type not listed
    // become kind 0, the distance.
    switch (type) {
    case 2: return 1;
    case 3: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 0;
    }
}
} // namespace

void ScopAmStepoverCiBuilder::InitCreate(PARAM* param, DmAmBuilder* driveMethod)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "AmStepoverCiBuilder class received no PARAM object.");
    if (!driveMethod)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002,
                    "AmStepoverCiBuilder class received no drive method builder object.");
    // Must come before Initialize, which asks this drive for its cut pattern: without a drive the
    // pattern counts as 0 and the min-max flag would be stored as false.
    SetAmDriveMethodBuilder(driveMethod);
    AmStepoverCiBuilder::InitCreate(param);
    Initialize();
}

void ScopAmStepoverCiBuilder::UpdateData()
{
    if (!GetParamObject())
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "AmStepoverCiBuilder class received no PARAM object.");
    Initialize();
}

void ScopAmStepoverCiBuilder::Initialize()
{
    PARAM* param = GetParamObject();
    if (DPM* dpm = ScopAmDriveData(param)) {
        SetStepoverDist(param->ask_real(kScopAmSize));
        SetStepoverScallop(param->ask_real(kScopAmScallop));
        SetStepoverPercent(param->ask_real(kScopAmPercent));
        SetStepoverDegree(param->ask_real(kScopAmDegree));
        SetAmStepoverType(ScopAmKindOfType(param->ask_int(kScopAmType)));
        SetAmStepoverMinMax(DPM_ask_stepover_min(dpm), DPM_ask_stepover_max(dpm));
        double sizes[kScopAmCount];
        int passes[kScopAmCount];
        DPM_ask_stepover_var_sizes(dpm, sizes);
        DPM_ask_stepover_var_numbers(dpm, passes);
        for (int i = 0; i < kScopAmCount; ++i) {
            SetStepoverVariable(i, sizes[i]);
            SetStepoverMultiplicity(i, passes[i]);
        }
        // Called for the flag it stores; the result is not needed here.
        IsVariableTypeMinMax();
    } else {
        // Without drive data only the type is set: no value, limit or min-max flag is read.
        SetStepoverType(0);
    }
    // A PARAM that is no surface-contouring operation has no stepover method to ask.
    SetStepoverApplyMethod(ScopAmIsScopr(param) && SCOPR_ask_stepover_method(param) == 1 ? 1 : 0);
}

bool ScopAmStepoverCiBuilder::IsVariableTypeMinMax()
{
    bool minMax = false;
    if (ScopAmDriveData(GetParamObject())) {
        const DmAmBuilder* drive = GetAmDriveMethodBuilder();
        switch (drive ? drive->GetDpmCutPattern() : 0) {
        case 1:
        case 2:
        case 3:
        case 8:
        case 15:
        case 16:
        case 17:
        case 18: minMax = true; break;
        default: break;
        }
    }
    // Stored on false too, so a flag left by an earlier cut pattern is cleared.
    SetVariableTypeMinMax(minMax);
    return minMax;
}

int ScopAmStepoverCiBuilder::validate_nothrow()
{
    PARAM* param = GetParamObject();
    if (!ScopAmIsScopr(param))
        return 3775002;
    double value = 0;
    switch (GetAmStepoverType()) {
    case 0: value = GetStepoverDist(); break;
    case 1: value = GetStepoverScallop(); break;
    case 2: value = GetStepoverPercent(); break;
    case 4: value = GetStepoverDegree(); break;
    // The variable kind is judged by its limits alone and returns from here, so the exemption for
    // pattern 5 below does not reach it. With minimum and maximum both 0 the first two tests pass
    // and the third gives 3775741; a minimum of 5 with a maximum of 2 gives 3775740.
    case 3: {
        const double tolerance = EQ_ask_length_tolerance();
        double minimum = 0, maximum = 0;
        GetAmStepoverMinMax(&minimum, &maximum);
        if (minimum < -tolerance)
            return 3775739;
        if (maximum < minimum - tolerance)
            return 3775740;
        return std::fabs(maximum) <= tolerance ? 3775741 : 0;
    }
    default: return 0;
    }
    const DmAmBuilder* drive = GetAmDriveMethodBuilder();
    if (drive && ScopAmDriveData(param) && drive->GetDpmCutPattern() == 5)
        return 0;
    return value < kScopAmZero ? 3775738 : 0;
}

void ScopAmStepoverCiBuilder::CommitToImpl()
{
    // Calls CamCiBaseBuilder directly, so a commit of AmStepoverCiBuilder itself does not run; the
    // type and values are written below instead.
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    if (AskParamStatus(kScopAmType) != PARAM_STATUS_NOT_APPLICABLE)
        param->set_int(kScopAmType, GetStepoverType());
    // The switch works on the kind, not on the type just written to item 270: percent is kind 2
    // here but type 4 there.
    const int kind = GetAmStepoverType();
    if (ScopAmDriveData(param)) {
        switch (kind) {
        case 0:
        case 3: SCOPR_set_stepover_size(param, GetStepoverDist()); break;
        case 1:
            SCOPR_set_stepover_scallop(param, GetStepoverScallop());
            SCOPR_set_stepover_size(param, GetStepoverScallop());
            break;
        case 2: SCOPR_set_stepover_percent(param, GetStepoverPercent()); break;
        case 4: SCOPR_set_stepover_degree(param, GetStepoverDegree()); break;
        default: break;
        }
        // Limits, sizes and passes are written for the variable kind only; under another kind
        // edits to them stay in the item.
        if (kind == 3) {
            double minimum = 0, maximum = 0;
            GetAmStepoverMinMax(&minimum, &maximum);
            double sizes[kScopAmCount];
            int passes[kScopAmCount];
            GetStepoverVariable(sizes);
            GetStepoverMultiplicity(passes);
            SCOPR_set_stepover_min(param, minimum);
            SCOPR_set_stepover_max(param, maximum);
            SCOPR_set_stepover_var_sizes(param, sizes);
            SCOPR_set_stepover_var_numbers(param, passes);
        }
    }
    if (ScopAmIsScopr(param))
        SCOPR_set_stepover_method(param, GetStepoverApplyMethod() == 1 ? 1 : 0);
}

DmAmBuilder* ScopAmStepoverCiBuilder::GetAmDriveMethodBuilder() const { return m_dmDriveMethodBuilder.get(); }

void ScopAmStepoverCiBuilder::SetAmDriveMethodBuilder(DmAmBuilder* builder)
{
    OM::SetReferencedObject(this, m_dmDriveMethodBuilderAttId, builder);
}

} // namespace VORN::CamBuilder
