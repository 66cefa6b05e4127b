/*
 * Copies wire parameters from a PARAM into members at creation, checks them, and writes them back
 * at commit. The core is reached both through WEOP__ calls and through numbered items of the
 * PARAM, so the item tables at the top and the reads in InitCreate must agree. In the newer form
 * InitCreate also records the points, axes and cutoff pair as read, and later comparisons with
 * that record find the caller's edits. Commit validates first, lets the base class write, then
 * stores its own values; the stepover and the boundaries are written through their own objects.
 */
#include "wedm/CamBuilder_WedmBasedGeomBuilder.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/wire_boundary.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "wendal/eq.hpp"
#if !MERROW_OLDER_BUILD
#include "corvane/bnd_custom_data.hpp"
#include "geometry/CamBuilder_SetCustomBoundaryDataToCgapList.hpp"
#include "kelmora/list.hpp"
#include "milling/CamBuilder_FeedsWedmBuilder.hpp"
#include "wedm/CamBuilder_WedmCornerControlBuilder.hpp"
#include "wedm/CamBuilder_WedmCustomBoundaryDataBuilder.hpp"
#include "wedm/CamBuilder_WedmCuttingBuilder.hpp"
#include "wedm/CamBuilder_WedmLeadInOutBuilder.hpp"
#include "wedm/CamBuilder_WedmMoveControlBuilder.hpp"
#include "wedm/CamBuilder_WedmStepoverBuilder.hpp"
#include "wedm/CamBuilder_WedmWireParameterSet.hpp"
#endif

// The older form keeps the stepover, backburn, no-core and lead-out values as plain values and has neither the
// boundaries, the tolerances nor the sub-builders; its checks are others, and its commit writes the points'
// statuses but no point, axis or created-since edit.
namespace VORN::CamBuilder {

namespace {
// These values are read and written by item number on the PARAM, not through a WEOP__ call.
constexpr int kBackburnOn = 964, kBackburnBoth = 966, kWireDiameter = 1000;
// Status items of the from, thread-hole, retract, go-home, lead-in and lead-out points.
constexpr int kPointStatus[6] = {27, 47, 32, 34, 935, 936};
#if MERROW_OLDER_BUILD
// Percent is item 273 and distance item 272, so the numbers do not run in the order of the names.
constexpr int kStepoverType = 270, kStepoverPercent = 273, kStepoverDistance = 272;
constexpr int kLeadOutPoint = 953;

// The passes both items count together, 966 read first; a sum past the int range reads as the nearest int.
int BackburnPasses(PARAM* param)
{
    const int both = param->ask_int(kBackburnBoth);
    return merrow::bounds::Sum(both, param->ask_int(kBackburnOn));
}
#else
using WireSet = WedmWireParameterSet;
// Point and axis items of the from, thread-hole, retract and go-home points; the lead-in's point.
constexpr int kPointTags[9] = {1205, 1215, 1203, 958, 1204, 959, 1206, 1216, 952};

// The passes both items count together; a sum past the int range reads as the nearest int.
int BackburnPasses(PARAM* param)
{
    // With 2147483647 in one item and 1 in the other the result stays 2147483647, where a plain
    // int addition would overflow.
    return merrow::bounds::Sum(param->ask_int(kBackburnBoth), param->ask_int(kBackburnOn));
}
#endif
} // namespace

// Hands out a copy because the return type is a writable char*, and a string literal must not be
// written to.
char* WedmBasedGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.WedmBasedGeomBuilder"); }

// Loads through the same setters a caller uses, so a loaded value and an edited one look alike in
// the members. In the newer form the values recorded near the end are what tells them apart.
void WedmBasedGeomBuilder::InitCreate(PARAM* param)
{
    // The lines that follow use param without another test, so they count on ERROR_raise not
    // returning.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "WedmBasedGeomBuilder class received no PARAM object.");
    ParamBuilder::InitCreate(param);

#if MERROW_OLDER_BUILD
    SetBackburnFlag(WEOP__ask_backburn_flag(param));
#else
    // The list is attached to this builder before it is filled, and it is told to delete its items
    // with itself, so the boundary builders appended below need no separate clean-up.
    UICOMPJA_list* list = WireSet::NewList(this);
    list->SetDeleteListItemsInDestructor(true);
    OM::SetReferencedObject(this, m_customBoundaryDataAttId, list);
    // The cast gives null for a PARAM that does not implement the interface; the list then stays
    // with this builder alone. The list is still empty when it is handed over, and the loop below
    // fills it.
    if (auto* data = dynamic_cast<Cam::IBndCustomData*>(param))
        data->SetBndCustomDataList(list);
    // The boundary list is taken from the PARAM that WEOP__ask_parent_w_geom returns, which need
    // not be param itself. With no such parent, or a null list tag, the count is 0 and the custom
    // data list stays empty.
    tag_t boundaries = NULL_TAG;
    if (PARAM* geometry = WEOP__ask_parent_w_geom(param))
        boundaries = geometry->ask_tag(WireSet::kBoundaryList);
    // Records are numbered from 1, so three records are read as 1, 2 and 3. The order of the
    // records becomes the order of the list.
    for (int i = 1, n = boundaries ? OPER_ask_count_geom_list_recs(boundaries) : 0; i <= n; ++i) {
        tag_t item = NULL_TAG;
        int type = 0;
        OPER_read_geom_list_record(boundaries, i, &item, &type);
        // The new item gets the builder's own param, although the record came from the parent that
        // holds the geometry.
        WireSet::Append(list, WedmCustomBoundaryDataBuilderFactory::Create(param, item, nullptr));
    }

#endif
    SetBackburnPasses(BackburnPasses(param));
    SetRoughPasses(WEOP__ask_rough_passes(param));
    SetFinishPasses(WEOP__ask_finish_passes(param));
#if MERROW_OLDER_BUILD
    SetBackburnDistance(WEOP__ask_backburn_distance(param));
#endif
    SetWireDiameter(param->ask_double(kWireDiameter));
    SetUpperPlane(WEOP__ask_upper_plane(param));
    SetLowerPlane(WEOP__ask_lower_plane(param));
    SetCutDirection(WEOP__ask_cut_direction(param));
    SetStopPointFlag(WEOP__ask_stop_flag(param));
    SetStopPointType(WEOP__ask_stop_type(param));
    SetStopPointDistance(WEOP__ask_stop_distance(param));
#if MERROW_OLDER_BUILD
    SetNocoreStock(WEOP__ask_nocore_stock(param));
    SetStepoverType(param->ask_int(kStepoverType));
    SetStepoverPercent(param->ask_double(kStepoverPercent));
    SetStepoverDistance(param->ask_double(kStepoverDistance));
#else
    // A stepover builder that is already there is refreshed in place, so pointers to it stay good;
    // a new one is created only when there is none.
    if (WedmStepoverBuilder* stepover = GetWedmStepoverBuilder())
        stepover->UpdateData();
    else
        OM::SetReferencedObject(this, m_stepoverBuilderAttId, WedmStepoverBuilderFactory::Create(param));
#endif
    // The core's answer is narrowed to 0 or 1 here, the two values that the commit's test against
    // 1 expects.
    SetSmoothLeadInFlag(WEOP__ask_smooth_lead_in_flag(param) ? 1 : 0);
    SetSmoothLeadInDistance(WEOP__ask_smooth_lead_in_distance(param));
    SetSmoothLeadOutFlag(WEOP__ask_smooth_lead_out_flag(param) ? 1 : 0);
    SetSmoothLeadOutDistance(WEOP__ask_smooth_lead_out_distance(param));
    // The axis tags whatever the core's axis type.
    SetFromPointStatus(param->ask_int(27));
    // The literal numbers must match the tables at the top: commit writes the statuses through
    // kPointStatus and, in the newer form, the tags through kPointTags. A number changed in one
    // place alone would read one item and write another.
    SetFromPoint(param->ask_tag(1205));
    SetFromPointToolAxis(param->ask_tag(1215));
    SetThreadHolePointStatus(param->ask_int(47));
    SetThreadHolePoint(param->ask_tag(1203));
    SetThreadHolePointToolAxis(param->ask_tag(958));
    SetRetractPointStatus(param->ask_int(32));
    SetRetractPoint(param->ask_tag(1204));
    SetRetractPointToolAxis(param->ask_tag(959));
    SetGoHomePointStatus(param->ask_int(34));
    SetGoHomePoint(param->ask_tag(1206));
    SetGoHomePointToolAxis(param->ask_tag(1216));
    SetLeadInPointStatus(param->ask_int(935));
    SetLeadInPoint(param->ask_tag(952));
    SetLeadOutPointStatus(param->ask_int(936));
#if MERROW_OLDER_BUILD
    SetLeadOutPoint(param->ask_tag(kLeadOutPoint));
#endif
    // Kept in a local because the region method below depends on the count as the core holds it.
    const int tabs = WEOP__ask_num_tabs(param);
    SetNumTabs(tabs);
#if !MERROW_OLDER_BUILD
    SetIntol(WEOP__ask_intol(param));
    SetOuttol(WEOP__ask_outtol(param));
#endif
    // Without tabs the core's region method is not asked and 1 is used. Commit then writes that 1
    // to the core unless the caller sets another value.
    SetRegionMethod(tabs != 0 ? WEOP__ask_region_method(param) : 1);
    SetCutoffFlag(WEOP__ask_cutoff_flag(param));
    SetCutoffDistance(WEOP__ask_cutoff_distance(param));
    SetCutoffStock(WEOP__ask_cutoff_stock(param));
#if MERROW_OLDER_BUILD
    OM::SetReferencedObject(this, m_layoutCiBuilderAttId, LayoutCiBuilderFactory::Create(param));
#else
    // These three record the starting state for later comparisons. The record starts out as null
    // tags and zeros, so without this step a point that was merely loaded would count as an edit
    // and be checked and written back.
    m_pointsRead = ReadPoints();
    m_cutoffFlagRead = ReadCutoffFlag();
    m_cutoffDistanceRead = ReadCutoffDistance();

    // The sub-builders are made from the same PARAM as this one, so they read the same object.
    SetLayoutCiBuilder(LayoutCiBuilderFactory::Create(param));
    SetWedmCornerControlBuilder(WedmCornerControlBuilderFactory::Create(param));
    SetWedmCuttingBuilder(WedmCuttingBuilderFactory::Create(param));
    SetWedmLeadInOutBuilder(WedmLeadInOutBuilderFactory::Create(param));
    SetWedmMoveControlBuilder(WedmMoveControlBuilderFactory::Create(param));
#endif
}

// Plain comparisons, so that a NaN passes each check.
int WedmBasedGeomBuilder::validate_nothrow()
{
    // A refusal by the base class comes first, and none of the wire checks run after it.
    if (int code = ParamBuilder::validate_nothrow())
        return code;
    PARAM* param = GetParamObject();
    if (!param)
        return 3775002;
    // The cut type is asked from the core on each call and is not a member, so the limits below
    // follow what the PARAM holds at that moment.
    const int cutType = WEOP__ask_cut_type(param);
#if MERROW_OLDER_BUILD
    // Backburn and lead distances may fall below zero by up to the length tolerance, which lets
    // rounding noise around zero through. Half the tolerance below zero passes, twice the
    // tolerance is refused.
    const double tol = EQ_ask_length_tolerance();
    // Cut type 1 may do without rough passes; the other cut types need at least one.
    if (cutType == 1 && m_roughPasses < 0)
        return 3777452;
    if (cutType != 1 && m_roughPasses < 1)
        return 3777451;
    if (m_finishPasses < 0)
        return 3777453;
    if (m_backburnDistance < -tol)
        return 3777454;
    if (m_wireDiameter < 0.0)
        return 3777455;
    if (m_nocoreStock < 0.0)
        return 3777456;
    // Zero is refused and 100 is allowed, so 0.5 and 100.0 pass while 0.0 and 100.1 give 3777458.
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
#else
    // Negative counts are refused one by one before the sum is tested; otherwise -1 rough and 2
    // finish passes would add up to 1 and get through.
    if (cutType != 2 && m_roughPasses < 0)
        return 3777474;
    if (m_finishPasses < 0)
        return 3777475;
    if (cutType == 2) {
        const double tol = EQ_ask_length_tolerance();
        if (m_wireDiameter < 0.0)
            return 3777455;
        if (m_smoothLeadInDistance < -tol)
            return 3777459;
        if (m_smoothLeadOutDistance < -tol)
            return 3777460;
        if (m_cutoffDistance < 0.0)
            return 3777462;
        if (m_cutoffStock < 0.0)
            return 3777463;
    } else {
        // One pass of either kind is enough: 0 rough and 1 finish pass, 0 and 0 give 3777473. The
        // sum is made in long long because two large int counts could overflow an int.
        if (static_cast<long long>(m_roughPasses) + m_finishPasses < 1)
            return 3777473;
        // Tabs that the core holds with no region and no cut direction to place them.
        if ((cutType == 0 || cutType == 1) && WEOP__ask_num_tabs(param) >= 1 && m_regionMethod == 0 &&
            m_cutDirection == 0)
            return 3777461;
    }
    // The commit writes each point or axis edited since creation: one naming no object its item does not hold.
    const tag_t points[9] = {m_fromPoint,        m_fromPointToolAxis, m_threadHolePoint,
                             m_threadHolePointToolAxis, m_retractPoint, m_retractPointToolAxis,
                             m_goHomePoint,      m_goHomePointToolAxis, m_leadInPoint};
    // The slots of points, m_pointsRead and kPointTags must run in the same order, since one index
    // serves all three. The lowest slot with a non-zero code decides the result.
    for (int i = 0; i < 9; ++i)
        if (points[i] != m_pointsRead[i])
            if (int code = DeadTagRefusal(false, DeadTagToStore(param, kPointTags[i], points[i])))
                return code;
    // The stepover is asked last, so its code shows only when the checks above have passed; its 0
    // is the success of the whole call.
    if (WedmStepoverBuilder* stepover = GetWedmStepoverBuilder())
        return stepover->validate_nothrow();
    return 0;
#endif
}

tag_t WedmBasedGeomBuilder::CommitImpl()
{
    // Comes before the first write, so that bad values are looked for while the PARAM is still as
    // it was. The check for a missing PARAM is also in validate_nothrow, and the code below uses
    // param without testing it again.
    JAX_BASE_BUILDER::validate();
    ParamBuilder::CommitImpl();
    PARAM* param = GetParamObject();

#if MERROW_OLDER_BUILD
    // The rough-pass flag follows the backburn flag, but only when the backburn flag differs from
    // the core's; with no difference both are left alone.
    if (WEOP__ask_backburn_flag(param) != m_backburnFlag) {
        WEOP__set_backburn_flag(param, m_backburnFlag);
        WEOP__set_roughpass_flag(param, m_backburnFlag);
    }
#endif
    const int passes = m_backburnPasses;
    if (passes != BackburnPasses(param)) {
        param->set_int(kBackburnOn, passes >= 1 ? 1 : 0);
        param->set_int(kBackburnBoth, passes / 2);
    }
    // Counts are compared with the core as it stands now, not with the value read at creation, so
    // the setter is called whenever the two differ for whatever reason.
    if (WEOP__ask_rough_passes(param) != m_roughPasses)
        WEOP__set_rough_passes(param, m_roughPasses);
    if (WEOP__ask_finish_passes(param) != m_finishPasses)
        WEOP__set_finish_passes(param, m_finishPasses);
#if MERROW_OLDER_BUILD
    WEOP__set_backburn_distance(param, m_backburnDistance);
#endif
    param->set_double(kWireDiameter, m_wireDiameter);
    WEOP__set_upper_plane(param, m_upperPlane);
    WEOP__set_lower_plane(param, m_lowerPlane);
    if (WEOP__ask_cut_direction(param) != m_cutDirection)
        WEOP__set_cut_direction(param, m_cutDirection);
    if (WEOP__ask_stop_flag(param) != m_stopPointFlag)
        WEOP__set_stop_flag(param, m_stopPointFlag);
    // The type is written only while stop points are on. With the flag at 0, a type changed from 1
    // to 2 stays 1 in the core, while the distance below is written either way.
    if (m_stopPointFlag != 0 && WEOP__ask_stop_type(param) != m_stopPointType)
        WEOP__set_stop_type(param, m_stopPointType);
    WEOP__set_stop_distance(param, m_stopPointDistance);
#if MERROW_OLDER_BUILD
    WEOP__set_nocore_stock(param, m_nocoreStock);
    param->set_int(kStepoverType, m_stepoverType);
    param->set_double(kStepoverPercent, m_stepoverPercent);
    param->set_double(kStepoverDistance, m_stepoverDistance);
#else
    // The stepover values have no members here in this form, so they reach the core through the
    // sub-builder.
    if (WedmStepoverBuilder* stepover = GetWedmStepoverBuilder())
        stepover->CommitTo();
#endif
    // Only the value 1 counts as on: a flag set to 2 is written as false.
    WEOP__set_smooth_lead_in_flag(param, m_smoothLeadInFlag == 1);
    WEOP__set_smooth_lead_in_distance(param, m_smoothLeadInDistance);
    WEOP__set_smooth_lead_out_flag(param, m_smoothLeadOutFlag == 1);
    WEOP__set_smooth_lead_out_distance(param, m_smoothLeadOutDistance);
    // The order is that of kPointStatus, with the from point first for item 27 and the lead-out
    // last for item 936. Swapping two entries would store a status under another point.
    const int statuses[6] = {m_fromPointStatus,   m_threadHolePointStatus, m_retractPointStatus,
                             m_goHomePointStatus, m_leadInPointStatus,     m_leadOutPointStatus};
    for (int i = 0; i < 6; ++i)
        param->set_int(kPointStatus[i], statuses[i]);
#if MERROW_OLDER_BUILD
    WEOP__set_num_tabs(param, m_numTabs);
    WEOP__set_region_method(param, m_regionMethod);
    if (WEOP__ask_cutoff_flag(param) != m_cutoffFlag)
        WEOP__set_cutoff_flag(param, m_cutoffFlag);
    WEOP__set_cutoff_distance(param, m_cutoffDistance);
    WEOP__set_cutoff_stock(param, m_cutoffStock);
#else

    // Edits of the points, axes and the cutoff pair since they were read, which the steps above leave out.
    const tag_t points[9] = {m_fromPoint,        m_fromPointToolAxis, m_threadHolePoint,
                             m_threadHolePointToolAxis, m_retractPoint, m_retractPointToolAxis,
                             m_goHomePoint,      m_goHomePointToolAxis, m_leadInPoint};
    // The comparison is with the tag as it was read, not with the core. If a step above has put
    // another tag in the item and the caller left this one alone, the new tag survives.
    for (int i = 0; i < 9; ++i)
        if (points[i] != m_pointsRead[i])
            param->set_tag(kPointTags[i], points[i]);
    if (m_cutoffFlag != m_cutoffFlagRead)
        WEOP__set_cutoff_flag(param, m_cutoffFlag);
    // Bitwise, so that a NaN set by the caller is still an edit.
    if (std::memcmp(&m_cutoffDistance, &m_cutoffDistanceRead, sizeof(double)) != 0)
        WEOP__set_cutoff_distance(param, m_cutoffDistance);

    // Unlike the points and the cutoff pair, these values are written at each commit, so a change
    // made to them in the core by other means is overwritten.
    WEOP__set_num_tabs(param, m_numTabs);
    WEOP__set_region_method(param, m_regionMethod);
    WEOP__set_intol(param, m_intol);
    WEOP__set_outtol(param, m_outtol);
    WEOP__set_cutoff_stock(param, m_cutoffStock);
    SetCustomBoundaryDataToCgapList(param, GetCustomBoundaryData());
#endif
    // The tag returned is that of the PARAM, the object that now holds the values.
    return param->ask_object_tag();
}

LayoutCiBuilder* WedmBasedGeomBuilder::GetLayoutCiBuilder() const { return m_layoutCiBuilder.get(); }
#if !MERROW_OLDER_BUILD
// What the core holds now; without a PARAM, what was read last.
std::array<tag_t, 9> WedmBasedGeomBuilder::ReadPoints() const
{
    PARAM* param = GetParamObject();
    if (!param)
        return m_pointsRead;
    // Slot i belongs to item kPointTags[i], the order that the arrays in validation and commit
    // follow.
    std::array<tag_t, 9> points{};
    for (int i = 0; i < 9; ++i)
        points[i] = param->ask_tag(kPointTags[i]);
    return points;
}
// Asks the core and not m_cutoffFlag; returning the member would turn a caller's pending edit into
// the recorded state and hide it from commit.
int WedmBasedGeomBuilder::ReadCutoffFlag() const
{
    PARAM* param = GetParamObject();
    return param ? WEOP__ask_cutoff_flag(param) : m_cutoffFlagRead;
}
// Like the flag, this is the core's value or the last record, not the edited member.
double WedmBasedGeomBuilder::ReadCutoffDistance() const
{
    PARAM* param = GetParamObject();
    return param ? WEOP__ask_cutoff_distance(param) : m_cutoffDistanceRead;
}
UICOMPJA_list* WedmBasedGeomBuilder::GetCustomBoundaryData() const { return m_customBoundaryData.get(); }
WedmStepoverBuilder* WedmBasedGeomBuilder::GetWedmStepoverBuilder() const { return m_stepoverBuilder.get(); }
// The reference is set through the object model by attribute id and not by assigning the member.
void WedmBasedGeomBuilder::SetLayoutCiBuilder(LayoutCiBuilder* builder)
{
    OM::SetReferencedObject(this, m_layoutCiBuilderAttId, builder);
}

// The member's name also builds the attribute id: m_feedsBuilder gives m_feedsBuilderAttId. The
// third argument must therefore be the exact member of an entry in the attribute list.
#define WEDM_BASED_GEOM_REF(Type, Name, member)                                                                      \
    Type* WedmBasedGeomBuilder::Get##Name() const { return member.get(); }                                           \
    void WedmBasedGeomBuilder::Set##Name(Type* builder) { OM::SetReferencedObject(this, member##AttId, builder); }
// InitCreate makes no feeds builder, unlike the four below, so this one arrives through
// SetFeedsBuilder.
WEDM_BASED_GEOM_REF(FeedsWedmBuilder, FeedsBuilder, m_feedsBuilder)
WEDM_BASED_GEOM_REF(WedmCuttingBuilder, WedmCuttingBuilder, m_wedmCuttingBuilder)
WEDM_BASED_GEOM_REF(WedmLeadInOutBuilder, WedmLeadInOutBuilder, m_wedmLeadInOutBuilder)
WEDM_BASED_GEOM_REF(WedmCornerControlBuilder, WedmCornerControlBuilder, m_wedmCornerControlBuilder)
WEDM_BASED_GEOM_REF(WedmMoveControlBuilder, WedmMoveControlBuilder, m_wedmMoveControlBuilder)
#undef WEDM_BASED_GEOM_REF
#endif

} // namespace VORN::CamBuilder
