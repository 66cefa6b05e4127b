/*
 * Extends an orientation group with transfer clearance, four avoidance points and a lower-limit
 * plane, each an owned builder over the same PARAM. InitCreate makes them after the orientation
 * part and reads the lower-limit mode into a member. Validation asks the points and the clearance,
 * while the plane is asked through AskCommitRefusal. CommitImpl writes the orientation first, then
 * the builders and the items derived from them, and ends with an update of the group.
 */
#include "groups_tools/CamBuilder_MillOrientGeomBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_LowerLimitPlane.hpp"
#include "kelmora/update.hpp"
#include "milling/CamBuilder_NcmAvoidancePointBuilder.hpp"
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kMillOrientClearancePlaneMode = 220;
constexpr int kMillOrientClearancePlane = 1200;
constexpr int kMillOrientLowerLimitMode = 226;

// The items of an avoidance point: point, status, tool axis, tool-axis usage (0: none).
struct MillOrientPointItems {
    int point, status, toolAxis, usage;
};
// Values follow the struct's field order: the from point is item 1205, its status 27, its tool
// axis 1215 and the usage 29.
constexpr MillOrientPointItems kMillOrientFrom{1205, 27, 1215, 29};
// The start point has neither a tool axis nor a usage item, so both are 0.
constexpr MillOrientPointItems kMillOrientStart{1203, 47, 0, 0};
constexpr MillOrientPointItems kMillOrientReturn{1204, 32, 0, 33};
constexpr MillOrientPointItems kMillOrientGohome{1206, 34, 1216, 36};

NcmAvoidancePointBuilder* MakePoint(PARAM* param, const MillOrientPointItems& items)
{
    return NcmAvoidancePointBuilderFactory::Create(param, items.point, items.status, items.toolAxis, items.usage);
}
} // namespace

char* MillOrientGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MillOrientGeomBuilder"); }

void MillOrientGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MillOrientGeomBuilder class received no PARAM object.");
    OrientGeomBuilder::InitCreate(param);
    NcmClearanceBuilder* clearance = NcmClearanceBuilderFactory::Create(param);
    OM::SetReferencedObject(this, m_transferClearanceBuilderAttId, clearance);
    // Set on the builder once the group already holds it.
    clearance->SetPlanar(false);
    OM::SetReferencedObject(this, m_transferAvoidanceFromBuilderAttId, MakePoint(param, kMillOrientFrom));
    OM::SetReferencedObject(this, m_transferAvoidanceStartBuilderAttId, MakePoint(param, kMillOrientStart));
    OM::SetReferencedObject(this, m_transferAvoidanceReturnBuilderAttId, MakePoint(param, kMillOrientReturn));
    OM::SetReferencedObject(this, m_transferAvoidanceGohomeBuilderAttId, MakePoint(param, kMillOrientGohome));
    // The mode lives in a member from here on; changes reach item 226 only in CommitImpl.
    SetLowerLimitMode(param->ask_int(kMillOrientLowerLimitMode));
    OM::SetReferencedObject(this, m_lowerLimitPlaneAttId, LowerLimitPlaneFactory::Create(param));
}

NcmClearanceBuilder* MillOrientGeomBuilder::GetTransferClearanceBuilder() const
{
    return m_transferClearanceBuilder.get();
}
NcmAvoidancePointBuilder* MillOrientGeomBuilder::GetTransferAvoidanceFromBuilder() const
{
    return m_transferAvoidanceFromBuilder.get();
}
NcmAvoidancePointBuilder* MillOrientGeomBuilder::GetTransferAvoidanceStartBuilder() const
{
    return m_transferAvoidanceStartBuilder.get();
}
NcmAvoidancePointBuilder* MillOrientGeomBuilder::GetTransferAvoidanceReturnBuilder() const
{
    return m_transferAvoidanceReturnBuilder.get();
}
NcmAvoidancePointBuilder* MillOrientGeomBuilder::GetTransferAvoidanceGohomeBuilder() const
{
    return m_transferAvoidanceGohomeBuilder.get();
}
LowerLimitPlane* MillOrientGeomBuilder::GetPlaneBuilder() const { return m_lowerLimitPlane.get(); }
void MillOrientGeomBuilder::SetPlaneBuilder(LowerLimitPlane* builder) { ReplaceOwned(m_lowerLimitPlaneAttId, builder); }

void MillOrientGeomBuilder::SetLowerLimitPlane(tag_t plane)
{
    // Without a plane builder the given plane is dropped silently.
    if (LowerLimitPlane* builder = GetPlaneBuilder())
        builder->SetPlane(plane);
}

tag_t MillOrientGeomBuilder::GetLowerLimitPlane()
{
    LowerLimitPlane* builder = GetPlaneBuilder();
    return builder ? builder->GetPlane() : NULL_TAG;
}

int MillOrientGeomBuilder::validate_nothrow()
{
    if (int code = OrientGeomBuilder::validate_nothrow())
        return code;
    // Pairs each point with the code that names it. The table order decides which one is reported:
    // with start and go home both invalid, the answer is 3875192.
    const struct {
        NcmAvoidancePointBuilder* point;
        int code;
    } points[] = {{GetTransferAvoidanceFromBuilder(), 3875191},
                  {GetTransferAvoidanceStartBuilder(), 3875192},
                  {GetTransferAvoidanceReturnBuilder(), 3875193},
                  {GetTransferAvoidanceGohomeBuilder(), 3875194}};
    for (const auto& p : points)
        if (p.point && p.point->validate_nothrow())
            return p.code;
    NcmClearanceBuilder* clearance = GetTransferClearanceBuilder();
    return clearance ? clearance->validate_nothrow() : 0;
}

int MillOrientGeomBuilder::AskCommitRefusal(bool raise)
{
    if (const int code = OrientGeomBuilder::AskCommitRefusal(raise))
        return code;
    // Without a PARAM, CommitImpl returns before it reaches the plane, so there is nothing the
    // plane could refuse.
    return GetParamObject() ? CommitRefusalOf(raise, GetPlaneBuilder()) : 0;
}

tag_t MillOrientGeomBuilder::CommitImpl()
{
    JAX_BASE_BUILDER::validate();
    // The base commit runs even without a PARAM, and its tag is returned in either case.
    const tag_t tag = OrientGeomBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return tag;
    const bool skip = CanSkipValidationOnCommit();
    NcmClearanceBuilder* clearance = GetTransferClearanceBuilder();
    // Committed before its plane items are written below, so those have the last word on items 220
    // and 1200.
    CommitIfAny(clearance, skip);
    CommitIfAny(GetTransferAvoidanceFromBuilder(), skip);
    CommitIfAny(GetTransferAvoidanceStartBuilder(), skip);
    CommitIfAny(GetTransferAvoidanceReturnBuilder(), skip);
    CommitIfAny(GetTransferAvoidanceGohomeBuilder(), skip);
    // A caller that destroyed the clearance leaves its plane items as they are.
    if (clearance) {
        // A plane clearance stores mode 1 together with its plane tag.
        if (const int type = clearance->GetClearanceType(); type == JA_NCM_CLEARANCE_BUILDER_clearance_types_plane) {
            param->set_int(kMillOrientClearancePlaneMode, 1);
            param->set_tag(kMillOrientClearancePlane, clearance->GetPlane());
        } else if (type != JA_NCM_CLEARANCE_BUILDER_clearance_types_inherited) {
            // Any other type of the group's own stores mode 0 and drops the local plane, so no
            // stale plane stays beside it.
            param->set_int(kMillOrientClearancePlaneMode, 0);
            param->remove_local_value(kMillOrientClearancePlane);
        } else {
            // An inherited clearance must leave no local value in either item, since a local one
            // would stand in front of the parent's.
            param->remove_local_value(kMillOrientClearancePlaneMode);
            param->remove_local_value(kMillOrientClearancePlane);
        }
    }
    // Written on each commit that gets here, even when the mode was not changed since InitCreate.
    param->set_int(kMillOrientLowerLimitMode, m_lowerLimitMode);
    CommitIfAny(GetPlaneBuilder(), skip);
    // The group has to be logged before the update runs, and both follow the last write so that
    // the update sees all items.
    UPDATE_log_object_to_update(param);
    UPDATE_do_update();
    return tag;
}

} // namespace VORN::CamBuilder
