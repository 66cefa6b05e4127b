/*
 * Moves the wire cut parameters between a PARAM and a set of sub-builders. InitCreate fills or
 * refreshes the sub-builders and reads wire position and cut direction through the WEOP calls;
 * CommitToImpl writes everything back in a fixed order. Validation is separate from the commit,
 * and it also works out in advance whether the stepover's commit would raise.
 */
#include "wedm/CamBuilder_WedmCutParameters.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"
#include "wedm/CamBuilder_WedmStepoverBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kWedmCutWireItem = 1000;
constexpr int kWedmCutUpperItem = 902;
constexpr int kWedmCutLowerItem = 901;
constexpr int kWedmCutOverlapItem = 914;
constexpr int kWedmCutFlagItem = 937;
// Slack at both ends of the stepover range, so that rounding does not reject a distance of zero or
// of exactly the wire diameter.
constexpr double kWedmCutTolerance = 1e-10;

// The item's builder read again, or one made on it.
InheritableDoubleBuilder* WedmCutValueOn(InheritableDoubleBuilder* existing, PARAM* param, int index)
{
    // The result is handed back to the setter in both cases; for an existing builder the setter
    // sees the same pointer and stores nothing.
    if (!existing)
        return InheritableDoubleBuilderFactory::Create(param, index);
    existing->UpdateData();
    return existing;
}

// The core's directions 1 and 2 are kept; anything else is none.
int WedmCutDirectionOf(int direction) { return direction == 1 || direction == 2 ? direction : 0; }

// Sub-builder references may be null, and a missing one is simply not written.
void WedmCutCommitIfAny(CamBaseBuilder* builder)
{
    if (builder)
        builder->CommitTo();
}
} // namespace

void WedmCutParameters::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "Cutting Parameters Builder class requires PARAM object.");
    // The base part comes first. The value builders below are made on the same PARAM.
    CutParameters::InitCreate(param);

    // A second run keeps the stepover builder and only reads its data again, so pointers that
    // others hold to it stay good.
    if (WedmStepoverBuilder* stepover = GetWedmStepoverBuilder())
        stepover->UpdateData();
    else
        SetWedmStepoverBuilder(WedmStepoverBuilderFactory::Create(param));

    SetWireDiameterBuilder(WedmCutValueOn(GetWireDiameterBuilder(), param, kWedmCutWireItem));
    SetUpperPlaneBuilder(WedmCutValueOn(GetUpperPlaneBuilder(), param, kWedmCutUpperItem));
    SetLowerPlaneBuilder(WedmCutValueOn(GetLowerPlaneBuilder(), param, kWedmCutLowerItem));
    SetOverlapDistanceBuilder(WedmCutValueOn(GetOverlapDistanceBuilder(), param, kWedmCutOverlapItem));

    // Any position but 1 is taken as 0, the same rule the commit applies when writing.
    SetWirePosition(static_cast<JA_WEDM_CUT_PARAMETERS_wire_position_types>(WEOP__ask_wire_pos(param) == 1 ? 1 : 0));
    SetCutDirection(
        static_cast<JA_WEDM_CUT_PARAMETERS_cut_direction_types>(WedmCutDirectionOf(WEOP__ask_cut_direction(param))));
}

void WedmCutParameters::CommitToImpl()
{
    // The PARAM is reached through a reference that can have become null since creation, so it is
    // tested again here.
    PARAM* param = GetParamObject();
    if (!param)
        return;
    WedmCutCommitIfAny(GetWireDiameterBuilder());
    WedmCutCommitIfAny(GetUpperPlaneBuilder());
    WedmCutCommitIfAny(GetLowerPlaneBuilder());
    WedmCutCommitIfAny(GetOverlapDistanceBuilder());
    // The stepover can raise here, after the four values above have been written.
    // StepoverCommitCode lets a caller learn of that before anything changes.
    WedmCutCommitIfAny(GetWedmStepoverBuilder());
    WedmCutCommitIfAny(GetTolerances());
    param->set_int(kWedmCutFlagItem, 1);
    // The overlap is written once more, after the flag.
    WedmCutCommitIfAny(GetOverlapDistanceBuilder());
    WEOP__set_wire_pos(param, m_wirePosition == 1 ? 1 : 0);
    // Filtered again because the setter stores whatever it is given: a direction of 3 is written
    // as 0.
    WEOP__set_cut_direction(param, WedmCutDirectionOf(m_cutDirection));
}

int WedmCutParameters::validate_nothrow()
{
    // The first nonzero code ends the check, so the order of the tests decides which error the
    // user sees.
    if (int code = JAX_BASE_BUILDER::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    InheritableDoubleBuilder* wire = GetWireDiameterBuilder();
    // A wire builder is optional here; without one, neither this test nor the distance test below
    // is made.
    if (wire && merrow::bounds::Below(wire->GetValue(), 0.0))
        return 3777476;
    WedmStepoverBuilder* stepover = GetWedmStepoverBuilder();
    if (!stepover)
        return 0;
    if (int code = stepover->validate_nothrow())
        return code;
    // Adds what the call above does not cover: the multiple list's own check, unless the stepover
    // skips validation on commit.
    if (int code = StepoverCommitCode())
        return code;
    InheritableToolDepBuilder* distance = stepover->GetDistanceBuilder();
    // Only a constant stepover whose distance has intent 0 is compared with the wire. With a wire
    // of 0.25, a distance of 0.25 passes and 0.3 returns 3777457.
    if (wire && distance && stepover->GetStepoverType() == JA_STEPOVER_BUILDER_stepover_types_constant &&
        distance->GetIntent() == 0 &&
        merrow::bounds::Outside(distance->GetValue(), -kWedmCutTolerance,
                                wire->GetValue() + kWedmCutTolerance))
        return 3777457;
    return 0;
}

// Follows the checks the stepover's commit would make, without writing. It repeats the stepover's
// validation so that the answer holds for callers that have not validated first.
int WedmCutParameters::StepoverCommitCode() const
{
    WedmStepoverBuilder* stepover = GetWedmStepoverBuilder();
    // A stepover that skips validation on commit raises nothing from its checks, so the answer is
    // 0 even for bad values.
    if (!stepover || stepover->CanSkipValidationOnCommit())
        return 0;
    if (int code = stepover->validate_nothrow())
        return code;
    // The stepover's own check passes a list that skips its checks, but its commit hands the list its own
    // flag, and the list then checks itself.
    if (stepover->GetStepoverType() == JA_STEPOVER_BUILDER_stepover_types_multiple)
        if (MultipleStepoverBuilder* list = stepover->GetMultipleBuilder())
            return list->validate_nothrow();
    return 0;
}

char* WedmCutParameters::ask_journal_class_name() { return SM_string_copy("CAM.WedmCutParameters"); }

// Sub-builder references, stored through the object manager so that undo restores them; a refreshed builder set
// again is no change.
#define WEDM_CUT_REFERENCE(Name, Type, member)                                                                       \
    Type* WedmCutParameters::Get##Name() const { return m_##member.get(); }                                          \
    void WedmCutParameters::Set##Name(Type* builder)                                                                 \
    {                                                                                                                \
        if (m_##member.get() != builder)                                                                             \
            OM::SetReferencedObject(this, m_##member##AttId, builder);                                               \
    }

// Each line defines a getter and setter pair. The member name must match the attribute list in the
// header, since both the reference and its AttId are formed from it.
WEDM_CUT_REFERENCE(UpperPlaneBuilder, InheritableDoubleBuilder, upperPlaneBuilder)
WEDM_CUT_REFERENCE(LowerPlaneBuilder, InheritableDoubleBuilder, lowerPlaneBuilder)
WEDM_CUT_REFERENCE(OverlapDistanceBuilder, InheritableDoubleBuilder, overlapDistanceBuilder)
WEDM_CUT_REFERENCE(WireDiameterBuilder, InheritableDoubleBuilder, wireDiameterBuilder)
WEDM_CUT_REFERENCE(WedmStepoverBuilder, WedmStepoverBuilder, wedmStepoverBuilder)

#undef WEDM_CUT_REFERENCE

} // namespace VORN::CamBuilder
