/*
 * Carries the non-cutting moves of a wire operation between the PARAM and the builder's members.
 * InitCreate reads the core's values, folds them into the builder's own numbering and makes a
 * sub-builder for the distances, angles, points and register. CommitToImpl turns the numbering
 * back and commits those sub-builders through their accessors. The two mappings must stay inverse
 * to each other, so a change to one needs the matching change in the other. Validation and the
 * commit both depend on a live PARAM.
 */
#include "wedm/CamBuilder_NcmWedmBuilder.hpp"
#include "corvane/operations.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "wedm/CamBuilder_WedmPointDefinitionBuilder.hpp"

namespace VORN::CamBuilder {

// Helpers of this file only.
namespace ncm::wedm {
constexpr int kLeadInDistanceItem = 904;
constexpr int kLeadInAngleItem = 905;
constexpr int kLeadInCutcomDistanceItem = 906;
constexpr int kLeadInCutcomAngleItem = 974;
constexpr int kLeadOutDistanceItem = 909;
constexpr int kLeadOutAngleItem = 910;
constexpr int kLeadOutCutcomDistanceItem = 911;
constexpr int kLeadOutCutcomAngleItem = 975;
constexpr int kCutcomItem = 230;
constexpr int kCutcomRegItem = 1041;
constexpr int kCutcomRegFlagItem = 1108;
constexpr int kStopDistanceItem = 917;
// For this axis type MakePoint passes 0 in place of the axis item.
constexpr int kNoAxisType = 2;

// The item numbers that one point builder works on, in the order MakePoint hands them to the
// factory.
struct PointItems {
    int status, point, axis;
};
constexpr PointItems kFromPoint{27, 1205, 1215};
constexpr PointItems kGoHomePoint{34, 1206, 1216};

template <class E>
E As(int value)
{
    return static_cast<E>(value);
}

// 0 gives 1, 1 gives 2, any other position 0: the builder's on and off values for the core's positions.
int OfPosition(int position) { return position == 0 ? 1 : position == 1 ? 2 : 0; }

WedmPointDefinitionBuilder* MakePoint(PARAM* param, const PointItems& items)
{
    // The from point is normally made on items 27, 1205 and 1215; with axis type 2 it gets 27,
    // 1205 and 0.
    const int axis = WEOP__ask_axis_type(param) == kNoAxisType ? 0 : items.axis;
    return WedmPointDefinitionBuilderFactory::Create(param, items.status, items.point, axis);
}

template <class B>
void Commit(B* builder)
{
    // A sub-builder that is not held is skipped, so the commit can pass the accessors' results
    // straight in.
    if (builder)
        builder->CommitTo();
}
} // namespace ncm::wedm

char* NcmWedmBuilder::ask_journal_class_name() { return SM_string_copy("CAM.NcmWedmBuilder"); }

void NcmWedmBuilder::InitCreate(PARAM* param)
{
    using namespace ncm::wedm;
    // The base goes first; the code below uses param with no null test of its own.
    NcmSubopBuilder::InitCreate(param);
    InitFrom();
    // Both lambdas store the new builder under its attribute id; real first makes a double builder
    // on the given item.
    auto own = [&](const OM::AttributeId& att, OM::Object* builder) { OM::SetReferencedObject(this, att, builder); };
    auto real = [&](const OM::AttributeId& att, int item) {
        own(att, InheritableDoubleBuilderFactory::Create(param, item));
    };

    Set(m_nonTiltLeadInBuilder,
        As<JA_NCM_WEDM_BUILDER_non_tilt_lead_in_types>(WEOP__ask_non_tilt_leadin(param) ? 1 : 0));
    // Types other than 1 and 2 read as 0, so a core type of 3 is written back as 0 by the commit.
    const int leadIn = WEOP__ask_leadin_type(param);
    Set(m_leadInMethodBuilder, As<JA_NCM_WEDM_BUILDER_lead_in_method_types>(leadIn == 1 || leadIn == 2 ? leadIn : 0));
    real(m_leadInDistanceBuilderAttId, kLeadInDistanceItem);
    real(m_leadInAngleBuilderAttId, kLeadInAngleItem);
    real(m_leadInCutcomDistanceBuilderAttId, kLeadInCutcomDistanceItem);
    real(m_leadInCutcomAngleBuilderAttId, kLeadInCutcomAngleItem);

    Set(m_leadOutSameAsLeadIn,
        As<JA_NCM_WEDM_BUILDER_lead_out_same_as_lead_in_types>(WEOP__ask_leadout_sameas_leadin(param) == 1 ? 1 : 0));
    // Stays 0 when the lead-out follows the lead-in; the core's own type is not asked then.
    // Otherwise the method is the type plus one: type 2 gives 3, which the commit writes back as
    // 2. Types other than 1 and 2 give 1, written back as 0.
    int leadOut = 0;
    if (WEOP__ask_leadout_sameas_leadin(param) != 1) {
        const int type = WEOP__ask_leadout_type(param);
        leadOut = type == 1 ? 2 : type == 2 ? 3 : 1;
    }
    Set(m_leadOutMethodBuilder, As<JA_NCM_WEDM_BUILDER_lead_out_method_types>(leadOut));
    real(m_leadOutDistanceBuilderAttId, kLeadOutDistanceItem);
    real(m_leadOutAngleBuilderAttId, kLeadOutAngleItem);
    real(m_leadOutCutcomDistanceBuilderAttId, kLeadOutCutcomDistanceItem);
    real(m_leadOutCutcomAngleBuilderAttId, kLeadOutCutcomAngleItem);

    own(m_fromPointBuilderAttId, MakePoint(param, kFromPoint));
    own(m_goHomePointBuilderAttId, MakePoint(param, kGoHomePoint));

    // Item 230 is the switch and the position counts only when it is not 0. Position 1 gives 2; a
    // position other than 0 and 1 gives 0, the same as off.
    const int cutcomOn = param->ask_int(kCutcomItem) == 0 ? 0 : OfPosition(WEOP__ask_cutcom_on_pos(param));
    Set(m_cutcomOnBuilder, As<JA_NCM_WEDM_BUILDER_cutcom_on_types>(cutcomOn));
    own(m_cutcomRegBuilderAttId, InheritableIntBuilderFactory::Create(param, kCutcomRegItem));
    Set(m_cutcomRegFlag, param->ask_int(kCutcomRegFlagItem));
    // Same scheme as cutcom on, but the switch is asked from the core instead of read from an
    // item.
    const int cutcomOff = WEOP__ask_cutcom_off(param) == 0 ? 0 : OfPosition(WEOP__ask_cutcom_off_pos(param));
    Set(m_cutcomOffBuilder, As<JA_NCM_WEDM_BUILDER_cutcom_off_types>(cutcomOff));

    Set(m_globalStopPointMethodBuilder,
        As<JA_NCM_WEDM_BUILDER_global_stop_point_method_types>(WEOP__ask_stop_flag(param) == 1 ? 1 : 0));
    Set(m_globalStopPointTypeBuilder,
        As<JA_NCM_WEDM_BUILDER_global_stop_point_types>(WEOP__ask_stop_type(param) == 1 ? 1 : 0));
    real(m_globalStopPointDistanceBuilderAttId, kStopDistanceItem);
}

int NcmWedmBuilder::validate_nothrow()
{
    // Calls the host base directly, so checks that classes between it and this one may add are not
    // run here.
    if (int code = JAX_BASE_BUILDER::validate_nothrow())
        return code;
    // Tested before the refusals because AskCommitRefusal answers 0 without a PARAM, which would
    // pass as no error.
    if (!GetParamObject())
        return 3775002;
    return CommitRefusal();
}

int NcmWedmBuilder::AskCommitRefusal(bool raise)
{
    if (!GetParamObject())
        return 0; // the commit writes nothing
    return CommitRefusalOf(raise, GetFromPointBuilder(), GetGoHomePointBuilder());
}

void NcmWedmBuilder::CommitToImpl()
{
    using namespace ncm::wedm;
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // Comes before the base's commit, the first write here, and its result is held until the
    // function returns.
    const auto writing = CheckBeforeWriting();
    NcmSubopBuilder::CommitToImpl();

    WEOP__set_non_tilt_leadin(param, m_nonTiltLeadInBuilder == 1);
    // Kept unmapped because the lead-out type below may copy it; only the value written as lead-in
    // type is folded to 0, 1 or 2.
    const int leadIn = m_leadInMethodBuilder;
    WEOP__set_leadin_type(param, leadIn == 1 || leadIn == 2 ? leadIn : 0);
    Commit(GetLeadInDistanceBuilder());
    Commit(GetLeadInAngleBuilder());
    Commit(GetLeadInCutcomAngleBuilder());
    Commit(GetLeadInCutcomDistanceBuilder());

    // Same as the lead-in, and any method it does not know, copy the stored lead-in method unmapped.
    const int leadOut = m_leadOutMethodBuilder;
    // Method 3 writes flag 0 and type 2. Method 0 with lead-in method 2 writes flag 1 and type 2.
    // The flag comes from the method alone, not from m_leadOutSameAsLeadIn.
    WEOP__set_leadout_sameas_leadin(param, leadOut == 0 ? 1 : 0);
    WEOP__set_leadout_type(param, leadOut >= 1 && leadOut <= 3 ? leadOut - 1 : leadIn);
    Commit(GetLeadOutDistanceBuilder());
    Commit(GetLeadOutAngleBuilder());
    Commit(GetFromPointBuilder());
    Commit(GetGoHomePointBuilder());
    Commit(GetLeadOutCutcomAngleBuilder());
    Commit(GetLeadOutCutcomDistanceBuilder());

    const int cutcomOn = m_cutcomOnBuilder;
    // Turning compensation off also clears the register flag and cutcom off in the PARAM, while
    // the members keep their values.
    if (cutcomOn == 0) {
        param->set_int(kCutcomItem, 0);
        param->set_int(kCutcomRegFlagItem, 0);
        WEOP__set_cutcom_off(param, 0);
    } else if (cutcomOn == 1 || cutcomOn == 2) {
        // The builder's 1 and 2 become positions 0 and 1, the reverse of OfPosition.
        param->set_int(kCutcomItem, 1);
        param->set_int(kCutcomRegFlagItem, m_cutcomRegFlag);
        WEOP__set_cutcom_on_pos(param, cutcomOn - 1);
    } else {
        // An unknown value resets the position only; item 230 and the register flag stay as they
        // were.
        WEOP__set_cutcom_on_pos(param, 0);
    }
    // The register is committed even when compensation is off.
    Commit(GetCutcomRegBuilder());

    const int cutcomOff = m_cutcomOffBuilder;
    if (cutcomOff == 1 || cutcomOff == 2) {
        // Cutcom off is switched on only together with cutcom on. With cutcomOff 2 and cutcomOn 0
        // the switch is written as 0 and the position still as 1, so the next InitCreate reads
        // cutcom off as 0.
        WEOP__set_cutcom_off(param, cutcomOn != 0 ? 1 : 0);
        WEOP__set_cutcom_off_pos(param, cutcomOff - 1);
    } else {
        WEOP__set_cutcom_off(param, 0);
        // A plain 0 leaves the stored position alone; an unknown value resets it to 0.
        if (cutcomOff != 0)
            WEOP__set_cutcom_off_pos(param, 0);
    }

    // Values other than 1 are written as 0, matching how InitCreate reads them.
    WEOP__set_stop_flag(param, m_globalStopPointMethodBuilder == 1 ? 1 : 0);
    WEOP__set_stop_type(param, m_globalStopPointTypeBuilder == 1 ? 1 : 0);
    Commit(GetGlobalStopPointDistanceBuilder());
}

// The accessors from here on hand out plain pointers; ownership stays with this builder's OwnedRef
// members.
InheritableDoubleBuilder* NcmWedmBuilder::GetLeadInDistanceBuilder() const { return m_leadInDistanceBuilder.get(); }
InheritableDoubleBuilder* NcmWedmBuilder::GetLeadInAngleBuilder() const { return m_leadInAngleBuilder.get(); }
InheritableDoubleBuilder* NcmWedmBuilder::GetLeadInCutcomAngleBuilder() const
{
    return m_leadInCutcomAngleBuilder.get();
}
InheritableDoubleBuilder* NcmWedmBuilder::GetLeadInCutcomDistanceBuilder() const
{
    return m_leadInCutcomDistanceBuilder.get();
}
InheritableDoubleBuilder* NcmWedmBuilder::GetLeadOutDistanceBuilder() const { return m_leadOutDistanceBuilder.get(); }
InheritableDoubleBuilder* NcmWedmBuilder::GetLeadOutAngleBuilder() const { return m_leadOutAngleBuilder.get(); }
InheritableDoubleBuilder* NcmWedmBuilder::GetLeadOutCutcomAngleBuilder() const
{
    return m_leadOutCutcomAngleBuilder.get();
}
InheritableDoubleBuilder* NcmWedmBuilder::GetLeadOutCutcomDistanceBuilder() const
{
    return m_leadOutCutcomDistanceBuilder.get();
}
InheritableDoubleBuilder* NcmWedmBuilder::GetGlobalStopPointDistanceBuilder() const
{
    return m_globalStopPointDistanceBuilder.get();
}
InheritableIntBuilder* NcmWedmBuilder::GetCutcomRegBuilder() const { return m_cutcomRegBuilder.get(); }
WedmPointDefinitionBuilder* NcmWedmBuilder::GetFromPointBuilder() const { return m_fromPointBuilder.get(); }
WedmPointDefinitionBuilder* NcmWedmBuilder::GetGoHomePointBuilder() const { return m_goHomePointBuilder.get(); }

} // namespace VORN::CamBuilder
