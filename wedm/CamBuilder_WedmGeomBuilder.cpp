/*
 * Loads a wire geometry group from its PARAM and writes it back on commit. Creation sets up the
 * group base first, then reads the boundaries and wire values through WedmWireParameterSet and
 * attaches a builder each for arc output, status control, cut parameters and non-cutting moves.
 * Validation and the refusal check both stop at the first nonzero code. The commit writes values
 * and sub-builders to the same PARAM and ends by detaching the boundary list that PARAM holds.
 */
#include "wedm/CamBuilder_WedmGeomBuilder.hpp"
#include "corvane/bnd_custom_data.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_SetCustomBoundaryDataToCgapList.hpp"
#include "wedm/CamBuilder_NcmWedmBuilder.hpp"
#include "wedm/CamBuilder_WedmArcOutputTypeCiBuilder.hpp"
#include "wedm/CamBuilder_WedmCutParameters.hpp"
#include "wedm/CamBuilder_WedmStatusControlCiBuilder.hpp"
#include "wedm/CamBuilder_WedmWireParameterSet.hpp"

namespace VORN::CamBuilder {

namespace {
// The end-of-path slot: a group's events builder holds no event set there.
constexpr int kGroupEventSlot = 115;
using WireSet = WedmWireParameterSet;
} // namespace

char* WedmGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.WedmGeomBuilder"); }

void WedmGeomBuilder::InitCreate(PARAM* param)
{
    // Checked before the base runs, as each step below hands the PARAM on.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "WedmGeomBuilder class received no PARAM object.");
    NCGroupBuilder::InitCreate(param);
    WireSet::ReadBoundaries(this, param, false);
    WireSet::Read(this, param, kGroupEventSlot, true);
    OM::SetReferencedObject(this, m_wedmArcOutputTypeCiBuilderAttId, WedmArcOutputTypeCiBuilderFactory::Create(param));
    OM::SetReferencedObject(this, m_wedmStatusControlCiBuilderAttId, WedmStatusControlCiBuilderFactory::Create(param));
    SetCutParameters(WedmCutParametersFactory::Create(param));
    OM::SetReferencedObject(this, m_ncmWedmBuilderAttId, NcmWedmBuilderFactory::Create(param));
}

int WedmGeomBuilder::validate_nothrow()
{
    if (int code = NCGroupBuilder::validate_nothrow())
        return code;
    PARAM* param = GetParamObject();
    if (!param)
        return 3775002;
    return WireSet::Validate(this, param, nullptr);
}

int WedmGeomBuilder::AskCommitRefusal(bool raise)
{
    if (int code = NCGroupBuilder::AskCommitRefusal(raise))
        return code;
    // Without a PARAM the commit stops after the base and writes none of the wire values, so there
    // is nothing more to refuse; validation is what reports it, as 3775002.
    if (!GetParamObject())
        return 0;
    if (int code = WireSet::PointsRefusal(this, raise))
        return code;
    // The moves commit under their own flag: their validation, or with it set their refusal.
    return SelfCheckedRefusalOf(raise, GetNcmWedmBuilder());
}

tag_t WedmGeomBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    NCGroupBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG; // validation skipped: nothing to write to

    WireSet::CommitPassesStopAndTabs(this, param);
    WireSet::CommitCutoffAndBackburn(this, param);

    // Modes and flags go straight into the PARAM, while the inheritable values are committed by
    // their own builders.
    WEOP__set_corner_control_mode(param, WireSet::CornerControlMode(m_covexCornerBuilder));
    CommitIfAny(GetCornerRadiusBuilder());
    CommitIfAny(GetCornerMinimumAngleBuilder());
    CommitIfAny(GetCornerMaximumAngleBuilder());
    // Exactly 1 turns filleting on; 0, 2 or another value writes false. The smooth lead-in and
    // lead-out flags below follow the same rule.
    WEOP__set_do_filleting(param, m_cornerSmoothing == 1);
    CommitIfAny(GetLoopRadius());
    CommitIfAny(GetMinimumLoopAngle());
    CommitIfAny(GetMaximumLoopAngle());
    CommitIfAny(GetFeedsWedmBuilder());

    CommitIfAny(GetThreadHolePointBuilder());
    CommitIfAny(GetRetractPointBuilder());
    CommitIfAny(GetLeadInPointBuilder());
    CommitIfAny(GetLeadOutPointBuilder());

    WEOP__set_smooth_lead_in_flag(param, m_smoothLeadInOption == 1);
    CommitIfAny(GetSmoothLeadInDistanceBuilder());
    WEOP__set_smooth_lead_out_flag(param, m_smoothLeadOutOption == 1);
    for (InheritableDoubleBuilder* value : {GetSmoothLeadOutDistanceBuilder(), GetLeadInRadiusBuilder(),
                                            GetLeadInCircleAngleBuilder(), GetLeadOutRadiusBuilder(),
                                            GetLeadOutCircleAngleBuilder()})
        CommitIfAny(value);

    SetCustomBoundaryDataToCgapList(param, GetCustomBoundaryData());

    CommitIfAny(GetWedmArcOutputTypeCiBuilder());
    CommitIfAny(GetWedmStatusControlCiBuilder());
    CommitIfAny(GetCutParameters());
    CommitIfAny(GetNcmWedmBuilder());

    // A PARAM without this interface gives null here, and the step is passed over.
    if (auto* data = dynamic_cast<Cam::IBndCustomData*>(param)) {
        // The held list is emptied while the PARAM can still name it, because the reference is
        // cleared right after.
        if (UICOMPJA_list* held = data->GetBndCustomDataList())
            if (IObjectList* lists = WireSet::ObjectLists())
                lists->Empty(held->GetObjectTag());
        // Runs even when no list was held or no list service was found, so the PARAM ends up
        // without a boundary list either way.
        data->SetBndCustomDataList(nullptr);
    }
    return param->ask_object_tag();
}

MERROW_WEDM_WIRE_GETTERS(WedmGeomBuilder)
NcmWedmBuilder* WedmGeomBuilder::GetNcmWedmBuilder() const { return m_ncmWedmBuilder.get(); }

} // namespace VORN::CamBuilder
