/*
 * Edits an arc move in the older release: a center, an arc axis or the tool axis, an end given by
 * sweep angle or point, and an extension by angle or distance. InitCreate loads the move's data
 * into attributes; commit makes a move of kind 814 when none is bound and writes them back. Each
 * either-or choice removes the item it does not use, so no stale value survives a commit.
 * InitProcessor works from the attributes, so it needs no commit first.
 */
#include "motion/CamBuilder_CircularAboutAxisMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "trevalt/move_proc.hpp"

#include <cmath>

namespace VORN::CamBuilder {

namespace {
constexpr int kOlderCircularMoveKind = 814;
enum OlderCircularItem : int {
    kOcToolAxisAsArcAxis = 3013,
    kOcArcAxis = 6104,
    kOcSweepAngle = 6107,
    kOcCenter = 7009,
    kOcEndType = 7014,
    kOcEndPoint = 7015,
    kOcExtendAngle = 7016,
    kOcExtendDistance = 7017,
};

using OlderCircularAxisType = JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_axis_type;
using OlderCircularEndType = JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_end_type;
using OlderCircularExtension = JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_extension_type;
} // namespace

void CircularAboutAxisMoveBuilder::InitCreate(PARAM* move)
{
    MoveBuilder::InitCreate(move);
    if (!move) {
        SetCenterPoint(NULL_TAG);
        SetArcAxis(NULL_TAG);
        SetEndPoint(NULL_TAG);
        SetSweepAngle(0);
        SetExtendAngle(0);
        SetExtendDistance(0);
        SetArcAxisType(static_cast<OlderCircularAxisType>(0));
        SetMotionEndType(static_cast<OlderCircularEndType>(0));
        // A new arc extends by distance (1), the same choice a reopened move gets for a zero
        // extend angle.
        SetArcExtendMethod(static_cast<OlderCircularExtension>(1));
        return;
    }
    // A PARAM that is no manual move, or a move without data, gives no values.
    Cam::MoveData* data = manualmove::DataOf(move);
    if (!data)
        return;
    SetCenterPoint(data->ask_tag_value(kOcCenter));
    SetEndPoint(data->ask_tag_value(kOcEndPoint));
    SetSweepAngle(data->GetDouble(kOcSweepAngle));
    SetExtendAngle(data->GetDouble(kOcExtendAngle));
    SetExtendDistance(data->GetLength(kOcExtendDistance));
    // Loaded before the type is worked out, because the fallback below asks whether an axis is
    // held.
    SetArcAxis(data->ask_tag_value(kOcArcAxis));
    // Item 3013 holds the type inverted; without it the type follows the axis, else it stays.
    if (data->ask_int(kOcToolAxisAsArcAxis) != 0)
        SetArcAxisType(static_cast<OlderCircularAxisType>(0));
    else if (GetArcAxis() != NULL_TAG)
        SetArcAxisType(static_cast<OlderCircularAxisType>(1));
    SetMotionEndType(static_cast<OlderCircularEndType>(data->ask_int(kOcEndType)));
    // A stored end type of 1 without an end point becomes 0, so validation then asks for a sweep
    // angle instead of reporting a missing point.
    if (GetEndPoint() == NULL_TAG)
        SetMotionEndType(static_cast<OlderCircularEndType>(0));
    // The method has no item of its own and is read off the angle: 15 gives 0, 0 gives 1. A method
    // 0 committed with a zero angle therefore reopens as 1.
    SetArcExtendMethod(static_cast<OlderCircularExtension>(manualmove::IsZero(GetExtendAngle()) ? 1 : 0));
}

OlderCircularAxisType CircularAboutAxisMoveBuilder::GetArcAxisType()
{
    return static_cast<OlderCircularAxisType>(m_arcAxisType == 1);
}

void CircularAboutAxisMoveBuilder::SetArcAxisType(OlderCircularAxisType type)
{
    // Any other value is dropped silently and the type held before stays.
    if (type == 0 || type == 1)
        merrow::glue::StoreValue(this, m_arcAxisType, type);
}

OlderCircularEndType CircularAboutAxisMoveBuilder::GetMotionEndType()
{
    return static_cast<OlderCircularEndType>(m_motionEndType == 1);
}

void CircularAboutAxisMoveBuilder::SetMotionEndType(OlderCircularEndType type)
{
    if (type == 0 || type == 1)
        merrow::glue::StoreValue(this, m_motionEndType, type);
}

OlderCircularExtension CircularAboutAxisMoveBuilder::GetArcExtendMethod()
{
    // Anything but 0 reads as 1 here, while the two getters above take only a stored 1 as 1.
    return static_cast<OlderCircularExtension>(m_extendMethod != 0);
}

void CircularAboutAxisMoveBuilder::SetArcExtendMethod(OlderCircularExtension method)
{
    if (method == 0 || method == 1)
        merrow::glue::StoreValue(this, m_extendMethod, method);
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
    // Only the chosen end is checked. A sweep counts by its size, so -90 passes and 0 is refused.
    if (GetMotionEndType() == 1) {
        if (GetEndPoint() == NULL_TAG)
            return 3775903;
    } else if (!merrow::bounds::Over(std::fabs(GetSweepAngle()), manualmove::kZero)) {
        return 3775908;
    }
    return MoveBuilder::validate_nothrow();
}

tag_t CircularAboutAxisMoveBuilder::commit()
{
    if (!CanSkipValidationOnCommit())
        validate();
    // The move must exist before the base commit, which raises 3775002 when no PARAM is bound; a
    // failed MakeMove ends there too.
    if (!GetParamObject())
        if (Cam::ManualMove* made = manualmove::MakeMove(kOlderCircularMoveKind, nullptr, 0))
            SetParamObject(made);
    MoveBuilder::commit();
    PARAM* param = GetParamObject();
    if (Cam::MoveData* data = manualmove::DataOf(param)) {
        data->set_tag_value(kOcCenter, GetCenterPoint());
        // Type 1 writes the axis and 0 in item 3013; type 0 removes the axis and writes 1.
        // InitCreate relies on the pair to find the type again.
        if (GetArcAxisType() == 1) {
            data->set_tag_value(kOcArcAxis, GetArcAxis());
            data->set_int(kOcToolAxisAsArcAxis, 0);
        } else {
            data->RemoveValue(kOcArcAxis);
            data->set_int(kOcToolAxisAsArcAxis, 1);
        }
        data->set_int(kOcEndType, GetMotionEndType());
        // With end type 0 and a sweep of 90, item 6107 becomes 90 and 7015 goes, so an end point
        // from an earlier commit is not read back.
        if (GetMotionEndType() == 1) {
            data->set_tag_value(kOcEndPoint, GetEndPoint());
            data->RemoveValue(kOcSweepAngle);
        } else {
            data->SetDouble(kOcSweepAngle, GetSweepAngle());
            data->RemoveValue(kOcEndPoint);
        }
        if (GetArcExtendMethod() == 1) {
            data->SetLength(kOcExtendDistance, GetExtendDistance());
            data->RemoveValue(kOcExtendAngle);
        } else {
            data->SetDouble(kOcExtendAngle, GetExtendAngle());
            data->RemoveValue(kOcExtendDistance);
        }
    }
    return param->ask_tag();
}

Cam::INCMove* CircularAboutAxisMoveBuilder::InitProcessor() const
{
    auto* self = const_cast<CircularAboutAxisMoveBuilder*>(this);
    // An axis still held under type 0 is replaced by NULL_TAG. The angles are converted to radians
    // only here; the attributes and the move's items keep degrees.
    return Cam::ManualMoveProcFactory::MakeMoveCircularAboutAxis(
        GetCenterPoint(), self->GetArcAxisType() == 1 ? GetArcAxis() : NULL_TAG, GetEndPoint(),
        GetSweepAngle() * manualmove::kDegreesToRadians, GetExtendAngle() * manualmove::kDegreesToRadians,
        GetExtendDistance(), self->GetMotionType(), nullptr);
}

} // namespace VORN::CamBuilder
