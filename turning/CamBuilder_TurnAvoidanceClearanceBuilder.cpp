/*
 * Loads, checks and commits the radial and axial clearance planes, which are handled alike but
 * independently. InitCreate builds the point components first, since the mode shown for a plane
 * depends on whether its point still exists. Edits then stay in the builder's attributes and
 * components until CommitToImpl writes the radial items and then the axial ones. validate_nothrow
 * is meant to run before that, as it finds component errors that would otherwise surface midway
 * through the writes.
 */
#include "turning/CamBuilder_TurnAvoidanceClearanceBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "turning/CamBuilder_TurnAvoidanceCrossChecks.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kTacRadialModeItem = 2610;
constexpr int kTacRadialPointItem = 2611;
constexpr int kTacRadialValueItem = 2612;
constexpr int kTacAxialModeItem = 2613;
constexpr int kTacAxialPointItem = 2614;
constexpr int kTacAxialValueItem = 2615;

// A missing component and a component without an object both answer NULL_TAG, so callers need no
// separate null check.
tag_t TacPointOf(const SmartPointComp* builder) { return builder ? builder->GetObjectTag() : NULL_TAG; }

// A plane given by a point it no longer has is shown by its value.
int TacModeRead(int stored, const SmartPointComp* point) { return stored != 0 && !TacPointOf(point) ? 2 : stored; }
} // namespace

char* TurnAvoidanceClearanceBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.TurnAvoidanceClearanceBuilder");
}

void TurnAvoidanceClearanceBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnAvoidanceClearanceBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // Both components have to be in place before the modes are read, because TacModeRead asks them
    // for their points. A stored 1 stays 1 with a point and becomes 2 without one; a stored 0
    // stays 0 either way.
    SetRadialPlanePointBuilder(SmartPointCompFactory::Create(param, kTacRadialPointItem));
    SetAxialPlanePointBuilder(SmartPointCompFactory::Create(param, kTacAxialPointItem));
    merrow::glue::Store(this, m_radialPlaneMode,
                        TacModeRead(param->ask_int(kTacRadialModeItem), GetRadialPlanePointBuilder()));
    merrow::glue::Store(this, m_axialPlaneMode,
                        TacModeRead(param->ask_int(kTacAxialModeItem), GetAxialPlanePointBuilder()));
    // The values are loaded whatever the mode, so a plane whose mode fell back to 2 has its stored
    // value at hand.
    merrow::glue::Store(this, m_radialPlaneValue, param->ask_double(kTacRadialValueItem));
    merrow::glue::Store(this, m_axialPlaneValue, param->ask_double(kTacAxialValueItem));
}

SmartPointComp* TurnAvoidanceClearanceBuilder::GetRadialPlanePointBuilder() const { return m_radialPlanePoint.get(); }
SmartPointComp* TurnAvoidanceClearanceBuilder::GetAxialPlanePointBuilder() const { return m_axialPlanePoint.get(); }

void TurnAvoidanceClearanceBuilder::SetRadialPlanePointBuilder(SmartPointComp* builder)
{
    OM::SetReferencedObject(this, m_radialPlanePointAttId, builder);
}

void TurnAvoidanceClearanceBuilder::SetAxialPlanePointBuilder(SmartPointComp* builder)
{
    OM::SetReferencedObject(this, m_axialPlanePointAttId, builder);
}

tag_t TurnAvoidanceClearanceBuilder::GetRadialPlanePoint() { return TacPointOf(GetRadialPlanePointBuilder()); }
tag_t TurnAvoidanceClearanceBuilder::GetAxialPlanePoint() { return TacPointOf(GetAxialPlanePointBuilder()); }

void TurnAvoidanceClearanceBuilder::SetRadialPlanePoint(tag_t point)
{
    // With no component the point is dropped silently; the setter does not create one.
    if (SmartPointComp* builder = GetRadialPlanePointBuilder())
        builder->SetObjectTag(point);
}

void TurnAvoidanceClearanceBuilder::SetAxialPlanePoint(tag_t point)
{
    if (SmartPointComp* builder = GetAxialPlanePointBuilder())
        builder->SetObjectTag(point);
}

int TurnAvoidanceClearanceBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    // Its components' items first: their commits raise over a bad one after this builder's first writes.
    if (int code = TurnAvoidanceComponentsError({.clearance = this}))
        return code;
    // Only mode 1 needs a point here; mode 2 without one passes. When both planes lack theirs, the
    // radial code is the one returned.
    if (m_radialPlaneMode == 1 && !GetRadialPlanePoint())
        return 3775360;
    if (m_axialPlaneMode == 1 && !GetAxialPlanePoint())
        return 3775365;
    return 0;
}

void TurnAvoidanceClearanceBuilder::CommitToImpl()
{
    // Runs before the PARAM test, so the base's commit takes place even when this builder has
    // nothing to write to.
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // Writes the mode as held, not as first read: a stored 1 that was shown as 2 for want of a
    // point is replaced by 2, unless the mode was set again in between.
    param->set_int(kTacRadialModeItem, m_radialPlaneMode);
    CommitIfAny(GetRadialPlanePointBuilder());
    // Written whatever the mode, so a value that the chosen mode does not use is still kept in the
    // item.
    param->set_double(kTacRadialValueItem, m_radialPlaneValue);
    param->set_int(kTacAxialModeItem, m_axialPlaneMode);
    CommitIfAny(GetAxialPlanePointBuilder());
    param->set_double(kTacAxialValueItem, m_axialPlaneValue);
}

} // namespace VORN::CamBuilder
