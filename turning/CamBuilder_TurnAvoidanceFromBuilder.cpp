/*
 * Loads, checks and commits the from point of a turning operation: a mode and a point held by an
 * owned component. InitCreate reads both from the PARAM, and the accessors for the point pass
 * through to the component. CommitToImpl writes the mode before the component commits, so
 * validate_nothrow asks about the component's item first.
 */
#include "turning/CamBuilder_TurnAvoidanceFromBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "turning/CamBuilder_TurnAvoidanceCrossChecks.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kTafFromModeItem = 27;
constexpr int kTafFromPointItem = 1205;
} // namespace

char* TurnAvoidanceFromBuilder::ask_journal_class_name() { return SM_string_copy("CAM.TurnAvoidanceFromBuilder"); }

void TurnAvoidanceFromBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnAvoidanceFromBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    SetFromPointBuilder(SmartPointCompFactory::Create(param, kTafFromPointItem));
    // The mode is kept as read even if the point is gone; validate_nothrow reports that pairing.
    merrow::glue::Store(this, m_fromPointMode, param->ask_int(kTafFromModeItem));
}

SmartPointComp* TurnAvoidanceFromBuilder::GetFromPointBuilder() const { return m_fromPoint.get(); }

void TurnAvoidanceFromBuilder::SetFromPointBuilder(SmartPointComp* builder)
{
    OM::SetReferencedObject(this, m_fromPointAttId, builder);
}

tag_t TurnAvoidanceFromBuilder::GetFromPoint()
{
    const SmartPointComp* point = GetFromPointBuilder();
    return point ? point->GetObjectTag() : NULL_TAG;
}

void TurnAvoidanceFromBuilder::SetFromPoint(tag_t point)
{
    // Without a component the call does nothing, and GetFromPoint goes on answering NULL_TAG.
    if (SmartPointComp* builder = GetFromPointBuilder())
        builder->SetObjectTag(point);
}

int TurnAvoidanceFromBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    // Its components' items first: their commits raise over a bad one after this builder's first writes.
    if (int code = TurnAvoidanceComponentsError({.from = this}))
        return code;
    // Any mode other than 0 needs a point: mode 1 without one gives 3775301, mode 0 without one
    // gives 0.
    return m_fromPointMode != 0 && !GetFromPoint() ? 3775301 : 0;
}

void TurnAvoidanceFromBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // The mode goes in first, and an error raised by the component's commit after it would leave
    // the new mode beside the old point.
    param->set_int(kTafFromModeItem, m_fromPointMode);
    CommitIfAny(GetFromPointBuilder());
}

} // namespace VORN::CamBuilder
