/*
 * Loads the return motion of a turning operation from its PARAM, holds it for editing and writes
 * it back. InitCreate makes the point and vector components and reads the motion type, mode and
 * delta values; the getters and setters for point and vector then work through those components.
 * validate_nothrow checks what the chosen mode needs, and CommitToImpl stores the values, then
 * reads motion and mode back so that the members match what the PARAM holds. Two original values,
 * set on load and after each commit, tell a commit whether motion or mode was edited.
 */
#include "turning/CamBuilder_TurnAvoidanceReturnBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceCrossChecks.hpp"
#include "turning/CamBuilder_TurnAvoidanceItems.hpp"
#include "wendal/eq.hpp"

#include <algorithm>

namespace VORN::CamBuilder {

namespace {
namespace TA = TurnAvoidance;
// Motion type and mode are each held as a pair of items, an on value and a kind, so neither item
// alone gives the shown value.
constexpr int kTarOnItem = 32;
constexpr int kTarKindItem = 30;
constexpr int kTarModeOnItem = 2509;
constexpr int kTarModeKindItem = 2518;
constexpr int kTarPointItem = 1204;
constexpr int kTarVectorItem = 2519;
constexpr int kTarAngleItem = 2520;
constexpr int kTarDistanceItem = 2521;
constexpr int kTarXItem = 2522;
constexpr int kTarYItem = 2523;
} // namespace

char* TurnAvoidanceReturnBuilder::ask_journal_class_name() { return SM_string_copy("CAM.TurnAvoidanceReturnBuilder"); }

void TurnAvoidanceReturnBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnAvoidanceReturnBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    SetReturnPointBuilder(SmartPointCompFactory::Create(param, kTarPointItem));
    OM::SetReferencedObject(this, m_returnDeltaVectorBuilderAttId,
                            SmartVectorCompBuilderFactory::Create(param, kTarVectorItem));
    // Each value is stored twice: the working copy takes edits, and the original is the baseline
    // CommitToImpl compares with.
    const int motion = TA::Shown(TA::kReturnMotion, TA::ReadPair(*param, kTarOnItem, kTarKindItem));
    const int mode = TA::ShownMode(TA::ReadPair(*param, kTarModeOnItem, kTarModeKindItem), true);
    merrow::glue::Store(this, m_returnPointMotionType, motion);
    merrow::glue::Store(this, m_returnPointMode, mode);
    merrow::glue::Store(this, m_originalMotionType, motion);
    merrow::glue::Store(this, m_originalMode, mode);
    merrow::glue::Store(this, m_returnDeltaAngle, TA::ReadAngle(*param, kTarAngleItem));
    merrow::glue::Store(this, m_returnDeltaDistance, param->ask_double(kTarDistanceItem));
    double x = 0, y = 0;
    TA::ReadOffset(*param, kTarXItem, kTarYItem, x, y);
    merrow::glue::Store(this, m_returnDeltaX, x);
    merrow::glue::Store(this, m_returnDeltaY, y);
}

SmartPointComp* TurnAvoidanceReturnBuilder::GetReturnPointBuilder() const { return m_returnPoint.get(); }

SmartVectorCompBuilder* TurnAvoidanceReturnBuilder::GetReturnDeltaVectorBuilder() const
{
    return m_returnDeltaVectorBuilder.get();
}

void TurnAvoidanceReturnBuilder::SetReturnPointBuilder(SmartPointComp* builder)
{
    OM::SetReferencedObject(this, m_returnPointAttId, builder);
}

void TurnAvoidanceReturnBuilder::SetReturnDeltaVectorBuilder(SmartVectorCompBuilder* builder)
{
    // The old tag must be taken before the slot is overwritten, which would lose it.
    const tag_t replaced = m_returnDeltaVectorBuilder.tag();
    OM::SetReferencedObject(this, m_returnDeltaVectorBuilderAttId, builder);
    // Setting the same builder again retires nothing, and no tag is listed twice. After A is
    // replaced by B and B by A, both are listed; implement_destroy then skips A, which is back in
    // the slot, and destroys B.
    if (replaced != NULL_TAG && replaced != m_returnDeltaVectorBuilder.tag() &&
        std::find(m_retired.begin(), m_retired.end(), replaced) == m_retired.end())
        m_retired.push_back(replaced);
}

void TurnAvoidanceReturnBuilder::implement_destroy()
{
    // A builder an undo put back in its slot goes with the slot; one gone already reads as null.
    for (tag_t retired : m_retired)
        if (retired != m_returnDeltaVectorBuilder.tag())
            if (auto* builder = dynamic_cast<SmartVectorCompBuilder*>(TAG_ask_pointer_of_tag(retired)))
                builder->cascade_destroy();
}

void TurnAvoidanceReturnBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

tag_t TurnAvoidanceReturnBuilder::GetReturnPoint()
{
    const SmartPointComp* point = GetReturnPointBuilder();
    // A missing component reads the same as an empty point, so validation in mode 0 treats both
    // alike.
    return point ? point->GetObjectTag() : NULL_TAG;
}

void TurnAvoidanceReturnBuilder::SetReturnPoint(tag_t point)
{
    if (SmartPointComp* builder = GetReturnPointBuilder())
        builder->SetObjectTag(point);
}

tag_t TurnAvoidanceReturnBuilder::GetReturnDeltaVector()
{
    const SmartVectorCompBuilder* vector = GetReturnDeltaVectorBuilder();
    return vector ? vector->GetObjectTag() : NULL_TAG;
}

void TurnAvoidanceReturnBuilder::SetReturnDeltaVector(tag_t vector)
{
    if (SmartVectorCompBuilder* builder = GetReturnDeltaVectorBuilder())
        builder->SetObjectTag(vector);
}

int TurnAvoidanceReturnBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    // Its components' items first: their commits raise over a bad one after this builder's first writes.
    if (int code = TurnAvoidanceComponentsError({.ret = this}))
        return code;
    // Motion type 0 needs no point, distance or vector, so the mode is not checked; errors in the
    // components' items were already reported above.
    if (m_returnPointMotionType == 0)
        return 0;
    // Motion types 7 and 8 pass without a point even in mode 0.
    if (m_returnPointMode == 0 && m_returnPointMotionType != 7 && m_returnPointMotionType != 8 && !GetReturnPoint())
        return 3775342;
    // Tiny negative distances count as zero: with a tolerance of 0.001, -0.0005 passes and -0.002
    // is refused.
    if (m_returnPointMode == 1 && m_returnDeltaDistance < -EQ_ask_length_tolerance())
        return 3775345;
    if (m_returnPointMode == 2 && !GetReturnDeltaVector())
        return 3775346;
    return 0;
}

void TurnAvoidanceReturnBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    const TA::Pair motion = TA::Stored(TA::kReturnMotion, m_returnPointMotionType);
    param->set_int(kTarOnItem, motion.on);
    // The edited flag needs the original as it was before this commit, so the originals are
    // updated only after both pairs are written.
    TA::WriteKind(*param, kTarKindItem, motion.kind, m_returnPointMotionType != m_originalMotionType);
    const TA::Pair mode = TA::StoredMode(m_returnPointMode, true);
    param->set_int(kTarModeOnItem, mode.on);
    TA::WriteKind(*param, kTarModeKindItem, mode.kind, m_returnPointMode != m_originalMode);
    // A value the pair cannot hold went in as another: answer what is stored, and tell the next edit from it.
    const int storedMotion = TA::Shown(TA::kReturnMotion, TA::ReadPair(*param, kTarOnItem, kTarKindItem));
    const int storedMode = TA::ShownMode(TA::ReadPair(*param, kTarModeOnItem, kTarModeKindItem), true);
    // The second test catches an ordinary edit: from 2 to 5, stored as 5, the working copy already
    // matches but the original is still 2 and must become 5, or the next commit would count it as
    // edited again.
    if (storedMotion != m_returnPointMotionType || storedMotion != m_originalMotionType) {
        merrow::glue::Store(this, m_returnPointMotionType, storedMotion);
        merrow::glue::Store(this, m_originalMotionType, storedMotion);
    }
    if (storedMode != m_returnPointMode || storedMode != m_originalMode) {
        merrow::glue::Store(this, m_returnPointMode, storedMode);
        merrow::glue::Store(this, m_originalMode, storedMode);
    }
    CommitIfAny(GetReturnPointBuilder());
    // Angle, distance and offset are written whatever the mode, so values the current mode does
    // not use are kept too.
    TA::WriteAngle(*param, kTarAngleItem, m_returnDeltaAngle);
    param->set_double(kTarDistanceItem, m_returnDeltaDistance);
    TA::WriteOffset(*param, kTarXItem, kTarYItem, m_returnDeltaX, m_returnDeltaY);
    CommitIfAny(GetReturnDeltaVectorBuilder());
}

} // namespace VORN::CamBuilder
