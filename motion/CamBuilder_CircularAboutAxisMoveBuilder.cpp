#include "motion/CamBuilder_CircularAboutAxisMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "trevalt/move_proc.hpp"
#if !MERROW_OLDER_BUILD
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#endif

#include <cmath>

namespace VORN::CamBuilder {

namespace {
constexpr int kCircularMoveKind = 814;
enum CircularItem : int {
    kCircularToolAxisAsArcAxis = 3013,
    kCircularArcAxis = 6104,
    kCircularSweepAngle = 6107,
    kCircularCenter = 7009,
    kCircularEndType = 7014,
    kCircularEndPoint = 7015,
    kCircularExtendAngle = 7016,
    kCircularExtendDistance = 7017,
};

using CircularAxisType = JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_axis_type;
using CircularEndType = JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_end_type;
using CircularExtension = JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_extension_type;
} // namespace

#if MERROW_OLDER_BUILD
// The older release's moves are not customizable.
void CircularAboutAxisMoveBuilder::InitCreate(PARAM* move)
{
    MoveBuilder::InitCreate(move);
    Cam::MoveData* data = manualmove::DataOf(move);
#else
void CircularAboutAxisMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
    InitCreateWithCustomization(move, operation, kCircularMoveKind);
    Cam::MoveData* data = manualmove::DataOf(move);
    // Without move data the arc axis builder is the one a new move has.
    SetArcAxisVectorBuilder(SmartVectorCompBuilderFactory::Create(data, kCircularArcAxis));
#endif
    // A PARAM that is no manual move, or a move without data, gives no values.
    if (move && !data)
        return;
    if (!move) {
        SetCenterPoint(NULL_TAG);
#if MERROW_OLDER_BUILD
        SetArcAxis(NULL_TAG);
#endif
        SetEndPoint(NULL_TAG);
        SetSweepAngle(0);
        SetExtendAngle(0);
        SetExtendDistance(0);
        SetArcAxisType(static_cast<CircularAxisType>(0));
        SetMotionEndType(static_cast<CircularEndType>(0));
        SetArcExtendMethod(static_cast<CircularExtension>(1));
        return;
    }
    SetCenterPoint(data->ask_tag_value(kCircularCenter));
    SetEndPoint(data->ask_tag_value(kCircularEndPoint));
    SetSweepAngle(data->GetDouble(kCircularSweepAngle));
    SetExtendAngle(data->GetDouble(kCircularExtendAngle));
    SetExtendDistance(data->GetLength(kCircularExtendDistance));
#if MERROW_OLDER_BUILD
    // The older release holds the arc axis's tag.
    SetArcAxis(data->ask_tag_value(kCircularArcAxis));
#endif
    // Item 3013 holds the type inverted; without it the type follows the vector, else it stays.
    if (data->ask_int(kCircularToolAxisAsArcAxis) != 0)
        SetArcAxisType(static_cast<CircularAxisType>(0));
    else if (GetArcAxis() != NULL_TAG)
        SetArcAxisType(static_cast<CircularAxisType>(1));
    SetMotionEndType(static_cast<CircularEndType>(data->ask_int(kCircularEndType)));
    if (GetEndPoint() == NULL_TAG)
        SetMotionEndType(static_cast<CircularEndType>(0));
    SetArcExtendMethod(static_cast<CircularExtension>(manualmove::IsZero(GetExtendAngle()) ? 1 : 0));
}

CircularAxisType CircularAboutAxisMoveBuilder::GetArcAxisType() { return static_cast<CircularAxisType>(m_arcAxisType == 1); }

void CircularAboutAxisMoveBuilder::SetArcAxisType(CircularAxisType type)
{
    if (type == 0 || type == 1)
        merrow::glue::StoreValue(this, m_arcAxisType, type);
}

CircularEndType CircularAboutAxisMoveBuilder::GetMotionEndType()
{
    return static_cast<CircularEndType>(m_motionEndType == 1);
}

void CircularAboutAxisMoveBuilder::SetMotionEndType(CircularEndType type)
{
    if (type == 0 || type == 1)
        merrow::glue::StoreValue(this, m_motionEndType, type);
}

CircularExtension CircularAboutAxisMoveBuilder::GetArcExtendMethod()
{
    return static_cast<CircularExtension>(m_extendMethod != 0);
}

void CircularAboutAxisMoveBuilder::SetArcExtendMethod(CircularExtension method)
{
    if (method == 0 || method == 1)
        merrow::glue::StoreValue(this, m_extendMethod, method);
}

#if !MERROW_OLDER_BUILD
tag_t CircularAboutAxisMoveBuilder::GetArcAxis() const { return manualmove::VectorOf(GetArcAxisVectorBuilder()); }

void CircularAboutAxisMoveBuilder::SetArcAxis(tag_t axis) { manualmove::SetVectorOf(GetArcAxisVectorBuilder(), axis); }

SmartVectorCompBuilder* CircularAboutAxisMoveBuilder::GetArcAxisVectorBuilder() const
{
    return m_arcAxisVectorBuilder.get();
}

void CircularAboutAxisMoveBuilder::SetArcAxisVectorBuilder(SmartVectorCompBuilder* builder)
{
    m_retired.Replace(this, m_arcAxisVectorBuilderAttId, builder);
}
#endif

char* CircularAboutAxisMoveBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.CircularAboutAxisMoveBuilder");
}

int CircularAboutAxisMoveBuilder::validate_nothrow()
{
    if (GetCenterPoint() == NULL_TAG)
        return 3775903;
    if (GetArcAxisType() == 1 && GetArcAxis() == NULL_TAG)
        return 3775905;
    if (GetMotionEndType() == 1) {
        if (GetEndPoint() == NULL_TAG)
            return 3775903;
    } else if (!merrow::bounds::Over(std::fabs(GetSweepAngle()), manualmove::kZero)) {
        return 3775908;
    }
    return MoveBuilder::validate_nothrow();
}

tag_t CircularAboutAxisMoveBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    // Customizable at creation only: the new move never takes the operation's parameter maps.
#if MERROW_OLDER_BUILD
    MakeMoveIfNone(kCircularMoveKind, false);
#else
    if (Cam::ManualMove* made = MakeMoveIfNone(kCircularMoveKind, false))
        if (SmartVectorCompBuilder* axis = GetArcAxisVectorBuilder())
            axis->SetParamObject(made->GetManualMoveData());
#endif
    MoveBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (Cam::MoveData* data = manualmove::DataOf(param)) {
        data->set_tag_value(kCircularCenter, GetCenterPoint());
        if (GetArcAxisType() == 1) {
#if MERROW_OLDER_BUILD
            data->set_tag_value(kCircularArcAxis, GetArcAxis());
#else
            CommitIfAny(GetArcAxisVectorBuilder());
#endif
            data->set_int(kCircularToolAxisAsArcAxis, 0);
        } else {
            data->RemoveValue(kCircularArcAxis);
            data->set_int(kCircularToolAxisAsArcAxis, 1);
        }
        data->set_int(kCircularEndType, GetMotionEndType());
        if (GetMotionEndType() == 1) {
            data->set_tag_value(kCircularEndPoint, GetEndPoint());
            data->RemoveValue(kCircularSweepAngle);
        } else {
            data->SetDouble(kCircularSweepAngle, GetSweepAngle());
            data->RemoveValue(kCircularEndPoint);
        }
        if (GetArcExtendMethod() == 1) {
            data->SetLength(kCircularExtendDistance, GetExtendDistance());
            data->RemoveValue(kCircularExtendAngle);
        } else {
            data->SetDouble(kCircularExtendAngle, GetExtendAngle());
            data->RemoveValue(kCircularExtendDistance);
        }
    }
    return param->ask_tag();
}

Cam::INCMove* CircularAboutAxisMoveBuilder::InitProcessor() const
{
    auto* self = const_cast<CircularAboutAxisMoveBuilder*>(this);
    return Cam::ManualMoveProcFactory::MakeMoveCircularAboutAxis(
        GetCenterPoint(), self->GetArcAxisType() == 1 ? GetArcAxis() : NULL_TAG, GetEndPoint(),
        GetSweepAngle() * manualmove::kDegreesToRadians, GetExtendAngle() * manualmove::kDegreesToRadians,
        GetExtendDistance(), self->GetMotionType(), nullptr);
}

#if !MERROW_OLDER_BUILD
void CircularAboutAxisMoveBuilder::GetCustomItems(std::vector<int>& items)
{
    manualmove::AppendCustomItems(items, 2);
    GetCustomParameterItems(items);
}

void CircularAboutAxisMoveBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        m_retired.DestroyAll();
        MoveBuilder::cascade_destroy();
    });
}
#endif

} // namespace VORN::CamBuilder
