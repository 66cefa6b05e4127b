#include "turning/CamBuilder_TurningCutAngle.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "lurrin/direction.hpp"
#include "wendal/mtx3.hpp"
#include "wendal/vec3.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kTcaDegreesItem = 2835;
constexpr int kTcaDirectionItem = 2836;
constexpr int kTcaRadiansItem = 3333;
constexpr double kTcaToDegrees = 57.29577951308235;
constexpr double kTcaToRadians = 0.01745329251994328;

// Which items hold the angle.
enum class AngleItems { Degrees, Radians, None };

AngleItems ItemsOf(const PARAM* param)
{
    const int subtype = param && OM::IsSubClass(param->GetClassId(), OPR::ClassId)
                            ? static_cast<const OPR*>(param)->ask_subtype()
                            : 0;
    switch (subtype) {
    case 510:
    case 520:
        return AngleItems::Degrees;
    case 540:
        return AngleItems::Radians;
    default:
        return AngleItems::None;
    }
}

MTX3_s TurningCutAngleSpindleOf(const PARAM* param)
{
    MTX3_s m;
    TURN_ask_spindleCS_matrix(param, &m);
    return m;
}
} // namespace

void TurningCutAngle::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurningCutAngle class received no PARAM object.");
    CutAngle::InitCreate(param);
}

void TurningCutAngle::SetDataFromParam()
{
    PARAM* param = GetParamObject();
    double stored = 0;
    switch (ItemsOf(param)) {
    case AngleItems::Degrees: {
        // A direction deleted since it was stored is no direction: the builder is made all the same.
        const tag_t held = param->ask_tag(kTcaDirectionItem);
        SetDirection(TAG_ask_pointer_of_tag(held) ? held : NULL_TAG);
        if (GetDirection()) {
            SetCutAngleType(JA_CUT_ANGLE_types_vector);
            return;
        }
        stored = TURN_g2d_normalize_angle(param->ask_double(kTcaDegreesItem), 360, 0.001);
        break;
    }
    case AngleItems::Radians:
        stored = param->ask_double(kTcaRadiansItem) * kTcaToDegrees;
        break;
    case AngleItems::None:
        SetCutAngle(0);
        SetDirection(NULL_TAG);
        return;
    }
    const MTX3_s spindle = TurningCutAngleSpindleOf(param);
    SetCutAngle(TURN_map_angle_s_w(&spindle, stored));
    SetCutAngleType(JA_CUT_ANGLE_types_specify);
}

bool TurningCutAngle::IsPerpendicularToWorkPlane(tag_t tag)
{
    PARAM* param = GetParamObject();
    if (GetCutAngleType() != JA_CUT_ANGLE_types_vector || !tag || !param)
        return false;
    // An object that is no direction has no vector to compare; the check must not raise.
    OM::Object* object = TAG_ask_pointer_of_tag(tag);
    if (!object || !OM::IsSubClass(object->GetClassId(), DIRR::ClassId))
        return false;
    double direction[3];
    DIRR_ask_direction(tag, direction);
    const MTX3_s spindle = TurningCutAngleSpindleOf(param);
    const double normal[3] = {spindle.zx, spindle.zy, spindle.zz};
    return VEC3_is_parallel(direction, normal, 1e-10);
}

int TurningCutAngle::validate_nothrow()
{
    if (!GetParamObject())
        return 3775002;
    if (int code = CutAngle::validate_nothrow())
        return code;
    return IsPerpendicularToWorkPlane(GetDirection()) ? 3776522 : 0;
}

void TurningCutAngle::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    const AngleItems items = ItemsOf(param);
    if (items == AngleItems::None)
        return;
    const MTX3_s spindle = TurningCutAngleSpindleOf(param);
    const double stored = TURN_map_angle_w_s(&spindle, GetCutAngle());
    if (items == AngleItems::Degrees) {
        if (GetCutAngleType() == JA_CUT_ANGLE_types_vector) {
            param->set_tag(kTcaDirectionItem, GetDirection());
        } else {
            param->set_double(kTcaDegreesItem, stored);
            param->set_tag(kTcaDirectionItem, NULL_TAG);
        }
    } else if (AskParamStatus(kTcaRadiansItem) != PARAM_STATUS_NOT_APPLICABLE) {
        param->set_double(kTcaRadiansItem, stored * kTcaToRadians);
    }
}

} // namespace VORN::CamBuilder
