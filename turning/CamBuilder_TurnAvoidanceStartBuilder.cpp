/*
 * Carries the start point settings of a turning operation between the items of a PARAM and an
 * editable builder. InitCreate creates the point and vector components and reads the items into
 * attributes; CommitToImpl writes the attributes back and commits the components. Motion and mode
 * each take two items, an on value and a kind, which the TurnAvoidance helpers turn into one shown
 * value and split again on commit. The original motion and mode are kept beside the current ones
 * so that a commit can tell an edited value from an untouched one.
 */
#include "turning/CamBuilder_TurnAvoidanceStartBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceCrossChecks.hpp"
#include "turning/CamBuilder_TurnAvoidanceItems.hpp"
#include "wendal/eq.hpp"

namespace VORN::CamBuilder {

namespace {
namespace TA = TurnAvoidance;
constexpr int kTasOnItem = 47;
constexpr int kTasKindItem = 45;
constexpr int kTasModeOnItem = 2508;
constexpr int kTasModeKindItem = 2512;
constexpr int kTasPointItem = 1203;
constexpr int kTasVectorItem = 2513;
constexpr int kTasAngleItem = 2514;
constexpr int kTasDistanceItem = 2515;
constexpr int kTasXItem = 2516;
constexpr int kTasYItem = 2517;
} // namespace

char* TurnAvoidanceStartBuilder::ask_journal_class_name() { return SM_string_copy("CAM.TurnAvoidanceStartBuilder"); }

void TurnAvoidanceStartBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnAvoidanceStartBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    SetStartPointBuilder(SmartPointCompFactory::Create(param, kTasPointItem));
    SetStartDeltaVectorBuilder(SmartVectorCompBuilderFactory::Create(param, kTasVectorItem));
    const int motion = TA::Shown(TA::kStartMotion, TA::ReadPair(*param, kTasOnItem, kTasKindItem));
    const int mode = TA::ShownMode(TA::ReadPair(*param, kTasModeOnItem, kTasModeKindItem), false);
    merrow::glue::Store(this, m_startPointMotionType, motion);
    merrow::glue::Store(this, m_startPointMode, mode);
    // The originals start equal to the shown values, so a commit without an edit passes false to
    // WriteKind for both kinds.
    merrow::glue::Store(this, m_originalMotionType, motion);
    merrow::glue::Store(this, m_originalMode, mode);
    merrow::glue::Store(this, m_startDeltaAngle, TA::ReadAngle(*param, kTasAngleItem));
    merrow::glue::Store(this, m_startDeltaDistance, param->ask_double(kTasDistanceItem));
    // Both offsets go through one call, since the items hold them in the spindle frame and the
    // builder in the work frame.
    double x = 0, y = 0;
    TA::ReadOffset(*param, kTasXItem, kTasYItem, x, y);
    merrow::glue::Store(this, m_startDeltaX, x);
    merrow::glue::Store(this, m_startDeltaY, y);
}

SmartPointComp* TurnAvoidanceStartBuilder::GetStartPointBuilder() const { return m_startPoint.get(); }

SmartVectorCompBuilder* TurnAvoidanceStartBuilder::GetStartDeltaVectorBuilder() const
{
    return m_startDeltaVectorBuilder.get();
}

void TurnAvoidanceStartBuilder::SetStartPointBuilder(SmartPointComp* builder)
{
    OM::SetReferencedObject(this, m_startPointAttId, builder);
}

void TurnAvoidanceStartBuilder::SetStartDeltaVectorBuilder(SmartVectorCompBuilder* builder)
{
    OM::SetReferencedObject(this, m_startDeltaVectorBuilderAttId, builder);
}

tag_t TurnAvoidanceStartBuilder::GetStartPoint()
{
    // A missing component and a component without an object both give NULL_TAG, so
    // validate_nothrow treats them alike.
    const SmartPointComp* point = GetStartPointBuilder();
    return point ? point->GetObjectTag() : NULL_TAG;
}

void TurnAvoidanceStartBuilder::SetStartPoint(tag_t point)
{
    if (SmartPointComp* builder = GetStartPointBuilder())
        builder->SetObjectTag(point);
}

tag_t TurnAvoidanceStartBuilder::GetStartDeltaVector()
{
    const SmartVectorCompBuilder* vector = GetStartDeltaVectorBuilder();
    return vector ? vector->GetObjectTag() : NULL_TAG;
}

void TurnAvoidanceStartBuilder::SetStartDeltaVector(tag_t vector)
{
    if (SmartVectorCompBuilder* builder = GetStartDeltaVectorBuilder())
        builder->SetObjectTag(vector);
}

int TurnAvoidanceStartBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    // Its components' items first: their commits raise over a bad one after this builder's first writes.
    if (int code = TurnAvoidanceComponentsError({.start = this}))
        return code;
    // Motion 0 skips the mode checks: mode 1 with a distance of -5 passes here, but returns
    // 3775313 under motion 2.
    if (m_startPointMotionType == 0)
        return 0;
    if (m_startPointMode == 0 && !GetStartPoint())
        return 3775310;
    // The tolerance lets a distance just under zero through: with a tolerance of 0.001, -0.0005
    // passes and -0.002 does not.
    if (m_startPointMode == 1 && m_startDeltaDistance < -EQ_ask_length_tolerance())
        return 3775313;
    if (m_startPointMode == 2 && !GetStartDeltaVector())
        return 3775314;
    return 0;
}

void TurnAvoidanceStartBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    const TA::Pair motion = TA::Stored(TA::kStartMotion, m_startPointMotionType);
    param->set_int(kTasOnItem, motion.on);
    // The last argument is true only after an edit: a motion read as 2 and set to 3 gives true,
    // one left at 2 gives false.
    TA::WriteKind(*param, kTasKindItem, motion.kind, m_startPointMotionType != m_originalMotionType);
    const TA::Pair mode = TA::StoredMode(m_startPointMode, false);
    param->set_int(kTasModeOnItem, mode.on);
    TA::WriteKind(*param, kTasModeKindItem, mode.kind, m_startPointMode != m_originalMode);
    // A value the pair cannot hold went in as another: answer what is stored, and tell the next edit from it.
    const int storedMotion = TA::Shown(TA::kStartMotion, TA::ReadPair(*param, kTasOnItem, kTasKindItem));
    const int storedMode = TA::ShownMode(TA::ReadPair(*param, kTasModeOnItem, kTasModeKindItem), false);
    // The second comparison catches an edit that was stored as given: original 2, set to 3, stored
    // 3. The original must then become 3, or the next commit would count the same edit again.
    if (storedMotion != m_startPointMotionType || storedMotion != m_originalMotionType) {
        merrow::glue::Store(this, m_startPointMotionType, storedMotion);
        merrow::glue::Store(this, m_originalMotionType, storedMotion);
    }
    if (storedMode != m_startPointMode || storedMode != m_originalMode) {
        merrow::glue::Store(this, m_startPointMode, storedMode);
        merrow::glue::Store(this, m_originalMode, storedMode);
    }
    CommitIfAny(GetStartPointBuilder());
    // The angle, distance and offsets are written whatever the mode, so values the current mode
    // does not use are kept too.
    TA::WriteAngle(*param, kTasAngleItem, m_startDeltaAngle);
    param->set_double(kTasDistanceItem, m_startDeltaDistance);
    TA::WriteOffset(*param, kTasXItem, kTasYItem, m_startDeltaX, m_startDeltaY);
    CommitIfAny(GetStartDeltaVectorBuilder());
}

} // namespace VORN::CamBuilder
