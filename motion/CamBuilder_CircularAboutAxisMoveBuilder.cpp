#include "motion/CamBuilder_CircularAboutAxisMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "trevalt/move_proc.hpp"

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

void CircularAboutAxisMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
    InitCreateWithCustomization(move, operation, kCircularMoveKind);
    auto* manual = dynamic_cast<Cam::ManualMove*>(move);
    if (!manual) {
        // A PARAM that is no manual move gets the arc axis builder a new move has, and no values.
        SetArcAxisVectorBuilder(SmartVectorCompBuilderFactory::Create(nullptr, kCircularArcAxis));
        if (move)
            return;
        SetCenterPoint(NULL_TAG);
        SetEndPoint(NULL_TAG);
        SetSweepAngle(0);
        SetExtendAngle(0);
        SetExtendDistance(0);
        SetArcAxisType(static_cast<CircularAxisType>(0));
        SetMotionEndType(static_cast<CircularEndType>(0));
        SetArcExtendMethod(static_cast<CircularExtension>(1));
        return;
    }
    Cam::MoveData* data = manual->GetManualMoveData();
    SetArcAxisVectorBuilder(SmartVectorCompBuilderFactory::Create(data, kCircularArcAxis));
    if (!data)
        return;
    SetCenterPoint(data->ask_tag_value(kCircularCenter));
    SetEndPoint(data->ask_tag_value(kCircularEndPoint));
    SetSweepAngle(data->GetDouble(kCircularSweepAngle));
    SetExtendAngle(data->GetDouble(kCircularExtendAngle));
    SetExtendDistance(data->GetLength(kCircularExtendDistance));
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
    return 0;
}

tag_t CircularAboutAxisMoveBuilder::commit()
{
    if (!CanSkipValidationOnCommit())
        validate();
    // Customizable at creation only: the new move never takes the operation's parameter maps.
    if (!GetParamObject())
        if (Cam::ManualMove* made = manualmove::MakeMove(kCircularMoveKind, nullptr, 0)) {
            SetParamObject(made);
            if (SmartVectorCompBuilder* axis = GetArcAxisVectorBuilder())
                axis->SetParamObject(made->GetManualMoveData());
        }
    MoveBuilder::commit();
    PARAM* param = GetParamObject();
    if (Cam::MoveData* data = manualmove::DataOf(param)) {
        data->set_tag_value(kCircularCenter, GetCenterPoint());
        if (GetArcAxisType() == 1) {
            CommitIfAny(GetArcAxisVectorBuilder());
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

} // namespace VORN::CamBuilder
