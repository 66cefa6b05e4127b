/*
 * Carries wire EDM settings between a PARAM object and the members of a builder, so they can be
 * edited and checked before they are written back. InitCreate loads the members from the PARAM
 * through WEOP__ask functions and numbered items, then attaches a layout builder made from the
 * same PARAM. validate_nothrow tests the edited members and returns an error code or 0. commit
 * validates, runs the base commit and then writes this class's settings, so InitCreate has to come
 * first. Item numbers and value conversions in InitCreate and commit have to stay matched.
 */
#include "wedm/CamBuilder_WedmBasedGeomBuilder.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/wire_boundary.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "wendal/eq.hpp"

namespace VORN::CamBuilder {

namespace {
// Item numbers for the settings that are read and written directly on the PARAM instead of through
// a WEOP__ function.
constexpr int kWedmBasedBackburnOn = 964, kWedmBasedBackburnBoth = 966, kWedmBasedWireDiameter = 1000;
// The numbers do not follow the order of the names: percent is 273 and distance is 272.
constexpr int kWedmBasedStepoverType = 270, kWedmBasedStepoverPercent = 273, kWedmBasedStepoverDistance = 272;
constexpr int kWedmBasedLeadOutPoint = 953;
// Status items of the from, thread-hole, retract, go-home, lead-in and lead-out points.
constexpr int kWedmBasedPointStatus[6] = {27, 47, 32, 34, 935, 936};

// The passes both items count together, 966 read first; a sum past the int range reads as the nearest int.
int WedmBasedBackburnPasses(PARAM* param)
{
    // Held in a local because C++ leaves the evaluation order of function arguments open; reading
    // both items inside the Sum call would not guarantee that 966 comes first. Values of 2 in 966
    // and 1 in 964 give 3.
    const int both = param->ask_int(kWedmBasedBackburnBoth);
    return merrow::bounds::Sum(both, param->ask_int(kWedmBasedBackburnOn));
}
} // namespace

// Passes out a copy because the return type is a writable char*, which must not point at a string
// literal.
char* WedmBasedGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.WedmBasedGeomBuilder"); }

void WedmBasedGeomBuilder::InitCreate(PARAM* param)
{
    // Has to stay ahead of the base call and the reads below, which all work on this pointer.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "WedmBasedGeomBuilder class received no PARAM object.");
    ParamBuilder::InitCreate(param);

    SetBackburnFlag(WEOP__ask_backburn_flag(param));
    SetBackburnPasses(WedmBasedBackburnPasses(param));
    SetRoughPasses(WEOP__ask_rough_passes(param));
    SetFinishPasses(WEOP__ask_finish_passes(param));
    SetBackburnDistance(WEOP__ask_backburn_distance(param));
    SetWireDiameter(param->ask_double(kWedmBasedWireDiameter));
    SetUpperPlane(WEOP__ask_upper_plane(param));
    SetLowerPlane(WEOP__ask_lower_plane(param));
    SetCutDirection(WEOP__ask_cut_direction(param));
    SetStopPointFlag(WEOP__ask_stop_flag(param));
    SetStopPointType(WEOP__ask_stop_type(param));
    SetStopPointDistance(WEOP__ask_stop_distance(param));
    SetNocoreStock(WEOP__ask_nocore_stock(param));
    SetStepoverType(param->ask_int(kWedmBasedStepoverType));
    SetStepoverPercent(param->ask_double(kWedmBasedStepoverPercent));
    SetStepoverDistance(param->ask_double(kWedmBasedStepoverDistance));
    // Stored as an int 1 or 0, the form commit expects when it turns the member back into a bool
    // with == 1.
    SetSmoothLeadInFlag(WEOP__ask_smooth_lead_in_flag(param) ? 1 : 0);
    SetSmoothLeadInDistance(WEOP__ask_smooth_lead_in_distance(param));
    SetSmoothLeadOutFlag(WEOP__ask_smooth_lead_out_flag(param) ? 1 : 0);
    SetSmoothLeadOutDistance(WEOP__ask_smooth_lead_out_distance(param));
    // The axis tags whatever the core's axis type.
    SetFromPointStatus(param->ask_int(27));
    SetFromPoint(param->ask_tag(1205));
    SetFromPointToolAxis(param->ask_tag(1215));
    // The status numbers written out in this block also stand in kWedmBasedPointStatus, which
    // commit uses, so a change to one needs the same change in the other.
    SetThreadHolePointStatus(param->ask_int(47));
    SetThreadHolePoint(param->ask_tag(1203));
    SetThreadHolePointToolAxis(param->ask_tag(958));
    SetRetractPointStatus(param->ask_int(32));
    SetRetractPoint(param->ask_tag(1204));
    SetRetractPointToolAxis(param->ask_tag(959));
    SetGoHomePointStatus(param->ask_int(34));
    SetGoHomePoint(param->ask_tag(1206));
    SetGoHomePointToolAxis(param->ask_tag(1216));
    // The lead-in and lead-out points have a status and a point but, unlike the four above, no
    // tool axis.
    SetLeadInPointStatus(param->ask_int(935));
    SetLeadInPoint(param->ask_tag(952));
    SetLeadOutPointStatus(param->ask_int(936));
    SetLeadOutPoint(param->ask_tag(kWedmBasedLeadOutPoint));
    const int tabs = WEOP__ask_num_tabs(param);
    SetNumTabs(tabs);
    // With zero tabs the stored region method is not asked for and 1 is used. commit writes the
    // member unconditionally, so unless it is changed in between, the PARAM then receives 1.
    SetRegionMethod(tabs != 0 ? WEOP__ask_region_method(param) : 1);
    SetCutoffFlag(WEOP__ask_cutoff_flag(param));
    SetCutoffDistance(WEOP__ask_cutoff_distance(param));
    SetCutoffStock(WEOP__ask_cutoff_stock(param));

    OM::SetReferencedObject(this, m_layoutCiBuilderAttId, LayoutCiBuilderFactory::Create(param));
}

// Plain comparisons, so that a NaN passes each check.
int WedmBasedGeomBuilder::validate_nothrow()
{
    // A base class failure is returned unchanged and ends the check; below, too, the first failing
    // test decides the code.
    if (int code = ParamBuilder::validate_nothrow())
        return code;
    PARAM* param = GetParamObject();
    if (!param)
        return 3775002;
    // The cut type is read from the PARAM, as this builder loads no member for it.
    const int cutType = WEOP__ask_cut_type(param);
    const double tol = EQ_ask_length_tolerance();
    // Cut type 1 may have zero rough passes, while other cut types need at least one: 0 passes
    // gives 3777451 for type 0 but is accepted for type 1.
    if (cutType == 1 && m_roughPasses < 0)
        return 3777452;
    if (cutType != 1 && m_roughPasses < 1)
        return 3777451;
    if (m_finishPasses < 0)
        return 3777453;
    // Allows for rounding noise just below zero. If the tolerance were 0.001, -0.0005 would pass
    // and -0.002 would return 3777454. The smooth lead distances get the same allowance; the
    // diameter, stock and cutoff checks do not.
    if (m_backburnDistance < -tol)
        return 3777454;
    if (m_wireDiameter < 0.0)
        return 3777455;
    if (m_nocoreStock < 0.0)
        return 3777456;
    // Zero is refused and 100 is accepted. The test runs whatever the stepover type is.
    if (m_stepoverPercent <= 0.0 || m_stepoverPercent > 100.0)
        return 3777458;
    if (m_smoothLeadInDistance < -tol)
        return 3777459;
    if (m_smoothLeadOutDistance < -tol)
        return 3777460;
    // Tabs that the core holds with no region and no cut direction to place them.
    if ((cutType == 0 || cutType == 1) && WEOP__ask_num_tabs(param) >= 1 && m_regionMethod == 0 &&
        m_cutDirection == 0)
        return 3777461;
    if (m_cutoffDistance < 0.0)
        return 3777462;
    if (m_cutoffStock < 0.0)
        return 3777463;
    return 0;
}

tag_t WedmBasedGeomBuilder::commit()
{
    // Comes before the first write, so if it throws, none of the settings below has reached the
    // PARAM.
    JAX_BASE_BUILDER::validate();
    ParamBuilder::commit();
    PARAM* param = GetParamObject();

    // Here and in the similar tests below, the setter is called only when the value differs from
    // what the PARAM holds.
    if (WEOP__ask_backburn_flag(param) != m_backburnFlag) {
        WEOP__set_backburn_flag(param, m_backburnFlag);
        WEOP__set_roughpass_flag(param, m_backburnFlag);
    }
    const int passes = m_backburnPasses;
    if (passes != WedmBasedBackburnPasses(param)) {
        param->set_int(kWedmBasedBackburnOn, passes >= 1 ? 1 : 0);
        param->set_int(kWedmBasedBackburnBoth, passes / 2);
    }
    if (WEOP__ask_rough_passes(param) != m_roughPasses)
        WEOP__set_rough_passes(param, m_roughPasses);
    if (WEOP__ask_finish_passes(param) != m_finishPasses)
        WEOP__set_finish_passes(param, m_finishPasses);
    // Written without a comparison, and as it stands: a slightly negative distance that passed the
    // tolerance check is not rounded up to zero.
    WEOP__set_backburn_distance(param, m_backburnDistance);
    param->set_double(kWedmBasedWireDiameter, m_wireDiameter);
    WEOP__set_upper_plane(param, m_upperPlane);
    WEOP__set_lower_plane(param, m_lowerPlane);
    if (WEOP__ask_cut_direction(param) != m_cutDirection)
        WEOP__set_cut_direction(param, m_cutDirection);
    if (WEOP__ask_stop_flag(param) != m_stopPointFlag)
        WEOP__set_stop_flag(param, m_stopPointFlag);
    // A new stop type is written only while the stop point flag is on. With the flag at 0 the
    // PARAM keeps its old type, though the distance below is still written.
    if (m_stopPointFlag != 0 && WEOP__ask_stop_type(param) != m_stopPointType)
        WEOP__set_stop_type(param, m_stopPointType);
    WEOP__set_stop_distance(param, m_stopPointDistance);
    WEOP__set_nocore_stock(param, m_nocoreStock);
    param->set_int(kWedmBasedStepoverType, m_stepoverType);
    param->set_double(kWedmBasedStepoverPercent, m_stepoverPercent);
    param->set_double(kWedmBasedStepoverDistance, m_stepoverDistance);
    // Only exactly 1 counts as on; a member value of 2 would be written as false.
    WEOP__set_smooth_lead_in_flag(param, m_smoothLeadInFlag == 1);
    WEOP__set_smooth_lead_in_distance(param, m_smoothLeadInDistance);
    WEOP__set_smooth_lead_out_flag(param, m_smoothLeadOutFlag == 1);
    WEOP__set_smooth_lead_out_distance(param, m_smoothLeadOutDistance);
    // The order must match kWedmBasedPointStatus entry by entry, since the loop pairs them by
    // index: the third value, for the retract point, goes to item 32.
    const int statuses[6] = {m_fromPointStatus,   m_threadHolePointStatus, m_retractPointStatus,
                             m_goHomePointStatus, m_leadInPointStatus,     m_leadOutPointStatus};
    for (int i = 0; i < 6; ++i)
        param->set_int(kWedmBasedPointStatus[i], statuses[i]);
    WEOP__set_num_tabs(param, m_numTabs);
    WEOP__set_region_method(param, m_regionMethod);
    if (WEOP__ask_cutoff_flag(param) != m_cutoffFlag)
        WEOP__set_cutoff_flag(param, m_cutoffFlag);
    WEOP__set_cutoff_distance(param, m_cutoffDistance);
    WEOP__set_cutoff_stock(param, m_cutoffStock);
    // The tag belongs to the PARAM that was just updated; no new object is created here.
    return param->ask_object_tag();
}

// The raw pointer is only lent: get() leaves ownership with the member, so the caller must not
// delete it.
LayoutCiBuilder* WedmBasedGeomBuilder::GetLayoutCiBuilder() const { return m_layoutCiBuilder.get(); }

} // namespace VORN::CamBuilder
