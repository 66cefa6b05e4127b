/*
 * Edits the go-home point of a turning operation, showing an on item and a kind item as one motion
 * number. InitCreate reads the items into attributes, the setters change attributes and the point
 * component, and CommitToImpl splits the motion into its two items again and writes them. The
 * motion as last read is kept in a second attribute, so that the commit can tell whether the user
 * changed it.
 */
#include "turning/CamBuilder_TurnAvoidanceGohomeBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "turning/CamBuilder_TurnAvoidanceCrossChecks.hpp"
#include "turning/CamBuilder_TurnAvoidanceItems.hpp"

namespace VORN::CamBuilder {

namespace {
namespace TA = TurnAvoidance;
constexpr int kTahOnItem = 34;
constexpr int kTahKindItem = 49;
constexpr int kTahModeItem = 2510;
constexpr int kTahPointItem = 1206;
} // namespace

char* TurnAvoidanceGohomeBuilder::ask_journal_class_name() { return SM_string_copy("CAM.TurnAvoidanceGohomeBuilder"); }

void TurnAvoidanceGohomeBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnAvoidanceGohomeBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    SetGohomePointBuilder(SmartPointCompFactory::Create(param, kTahPointItem));
    // On 1 with kind 2 is shown as 3. A kind outside 1 to 4 is shown as 1, and any on value other
    // than 0 counts as on, so the 3 that the commit may write reads back as the same motion.
    const int motion = TA::Shown(TA::kGohomeMotion, TA::ReadPair(*param, kTahOnItem, kTahKindItem));
    merrow::glue::Store(this, m_gohomePointMotionType, motion);
    merrow::glue::Store(this, m_gohomePointMode, param->ask_int(kTahModeItem));
    merrow::glue::Store(this, m_originalMotionType, motion);
}

SmartPointComp* TurnAvoidanceGohomeBuilder::GetGohomePointBuilder() const { return m_gohomePoint.get(); }

void TurnAvoidanceGohomeBuilder::SetGohomePointBuilder(SmartPointComp* builder)
{
    OM::SetReferencedObject(this, m_gohomePointAttId, builder);
}

tag_t TurnAvoidanceGohomeBuilder::GetGohomePoint()
{
    const SmartPointComp* point = GetGohomePointBuilder();
    return point ? point->GetObjectTag() : NULL_TAG;
}

void TurnAvoidanceGohomeBuilder::SetGohomePoint(tag_t point)
{
    if (SmartPointComp* builder = GetGohomePointBuilder())
        builder->SetObjectTag(point);
}

int TurnAvoidanceGohomeBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    // Its components' items first: their commits raise over a bad one after this builder's first writes.
    if (int code = TurnAvoidanceComponentsError({.gohome = this}))
        return code;
    // A point is required only when the motion is on and the mode is 0. Motion 0 or any other mode
    // passes without one.
    return m_gohomePointMotionType != 0 && m_gohomePointMode == 0 && !GetGohomePoint() ? 3775351 : 0;
}

void TurnAvoidanceGohomeBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // Shown motion 3 becomes on 1, kind 2; a shown value outside 1 to 5 becomes on 0, kind 0.
    TA::Pair motion = TA::Stored(TA::kGohomeMotion, m_gohomePointMotionType);
    // Mode 1 is told to the core through the on item.
    if (motion.on == 1 && m_gohomePointMode == 1)
        motion.on = 3;
    param->set_int(kTahOnItem, motion.on);
    // The comparison matters for an inherited kind: only a motion that differs from the one last
    // read makes the kind the object's own value.
    TA::WriteKind(*param, kTahKindItem, motion.kind, m_gohomePointMotionType != m_originalMotionType);
    param->set_int(kTahModeItem, m_gohomePointMode);
    // A value the pair cannot hold went in as another: answer what is stored, and tell the next edit from it.
    const int storedMotion = TA::Shown(TA::kGohomeMotion, TA::ReadPair(*param, kTahOnItem, kTahKindItem));
    // For example, motion 9 is written as the pair 0, 0 and reads back as 0, so both attributes
    // become 0. When nothing differs the attributes are left untouched.
    if (storedMotion != m_gohomePointMotionType || storedMotion != m_originalMotionType) {
        merrow::glue::Store(this, m_gohomePointMotionType, storedMotion);
        merrow::glue::Store(this, m_originalMotionType, storedMotion);
    }
    CommitIfAny(GetGohomePointBuilder());
}

} // namespace VORN::CamBuilder
