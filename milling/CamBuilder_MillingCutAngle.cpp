/*
 * Holds a cut angle together with its zig direction and direction object, and exchanges them with
 * items 200, 261, 316 and 317 of a PARAM. The member zig direction is in WCS axes while item 261
 * is in absolute ones, so reading and writing each rotate it. SetDataFromParam reads type, angle,
 * direction and zig in that order, and an applicable zig has the last word on the angle. The
 * commit writes angle and zig for the specify type, and the direction object for the two vector
 * types. The tool axis serves only the check for a parallel direction.
 */
#include "milling/CamBuilder_MillingCutAngle.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "lurrin/direction.hpp"
#include "wendal/eq.hpp"
#include "wendal/vec3.hpp"
#include "wendal/wcs.hpp"

#include <cmath>

namespace VORN::CamBuilder {

namespace {
enum MillingCutAngleItem : int { kAngleDirection = 200, kAngleZig = 261, kAngleType = 316, kAngleValue = 317 };
constexpr double kAngleZero = 1e-10;

// The type of a stored value of item 316, and the other way.
JA_CUT_ANGLE_types TypeOfStored(int stored)
{
    // Stored 1 and unknown numbers all read as automatic.
    switch (stored) {
    case 0: return JA_CUT_ANGLE_types_specify;
    case 2: case 3: case 4: return static_cast<JA_CUT_ANGLE_types>(stored);
    default: return JA_CUT_ANGLE_types_automatic;
    }
}

// Three types are stored under their own enum numbers, so renumbering the enum would change what
// stored data means. An unknown stored 9 reads as automatic and goes back as 1.
int StoredOfType(JA_CUT_ANGLE_types type)
{
    switch (type) {
    case JA_CUT_ANGLE_types_specify: return 0;
    case JA_CUT_ANGLE_types_longest_edge: case JA_CUT_ANGLE_types_vector: case JA_CUT_ANGLE_types_vector_other:
        return type;
    default: return 1;
    }
}

bool MillingCutAngleIsDirection(tag_t tag)
{
    OM::Object* object = TAG_ask_pointer_of_tag(tag);
    return object && OM::IsSubClass(object->GetClassId(), DIRR::ClassId);
}
} // namespace

void MillingCutAngle::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MillingCutAngle class received no PARAM object.");
    CutAngle::InitCreate(param);
    InitData();
}

// Creation and UpdateData both drop the tool axis, so the parallel check passes everything until
// SetToolAxis is called again.
void MillingCutAngle::InitData() { SetToolAxis(nullptr); }

void MillingCutAngle::UpdateData()
{
    SetDataFromParam();
    InitData();
}

void MillingCutAngle::SetToolAxis(ToolAxisFixed* toolAxis)
{
    OM::SetReferencedObject(this, m_toolAxisAttId, toolAxis);
}

// Keeps the zig direction in step with the angle: 30 degrees gives about (0.866, 0.5, 0). Any Z
// part the zig had is lost.
void MillingCutAngle::SetCutAngle(double angle)
{
    CutAngle::SetCutAngle(angle);
    const double r = Utility::ToRadians(angle, nullptr, nullptr);
    Math::Vector3 zig{std::cos(r), std::sin(r), 0.0};
    SetCutZigDirection(&zig);
}

void MillingCutAngle::SetCutAngleType(JA_CUT_ANGLE_types type)
{
    CutAngle::SetCutAngleType(type);
    // Setting the same angle again rebuilds the zig direction, so that both agree when the commit
    // writes them.
    if (type == JA_CUT_ANGLE_types_specify)
        SetCutAngle(GetCutAngle());
}

void MillingCutAngle::GetCutZigDirection(Math::Vector3* direction) const
{
    if (direction)
        *direction = {m_cutZigDirection[0], m_cutZigDirection[1], m_cutZigDirection[2]};
}

void MillingCutAngle::SetCutZigDirection(Math::Vector3* direction)
{
    if (!direction)
        return;
    m_cutZigDirection[0] = direction->x;
    m_cutZigDirection[1] = direction->y;
    m_cutZigDirection[2] = direction->z;
}

// Without a PARAM no item applies, and nothing is read. The setters used here do not log: a refresh
// logs the builder once, so that an undo takes it back.
void MillingCutAngle::SetDataFromParam()
{
    OM::OM__log(this);
    PARAM* param = GetParamObject();
    if (AskParamStatus(kAngleType) != PARAM_STATUS_NOT_APPLICABLE)
        CutAngle::SetCutAngleType(TypeOfStored(param->ask_int(kAngleType)));
    // This also derives a zig direction from the angle, which stands only if item 261 does not
    // apply.
    if (AskParamStatus(kAngleValue) != PARAM_STATUS_NOT_APPLICABLE)
        SetCutAngle(param->ask_real(kAngleValue));
    if (AskParamStatus(kAngleDirection) != PARAM_STATUS_NOT_APPLICABLE)
        SetDirection(param->ask_tag_value(kAngleDirection));
    if (AskParamStatus(kAngleZig) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    double absolute[3], wcs[9];
    param->ask_vector(kAngleZig, absolute);
    WCS_ask_matrix(wcs);
    double local[3];
    // The matrix rows are the WCS axes. With the WCS turned 90 degrees about Z, row 0 is (0, 1,
    // 0), and an absolute (0, 1, 0) becomes the local (1, 0, 0).
    for (int row = 0; row < 3; ++row)
        local[row] = wcs[3 * row] * absolute[0] + wcs[3 * row + 1] * absolute[1] + wcs[3 * row + 2] * absolute[2];
    Math::Vector3 zig{local[0], local[1], local[2]};
    SetCutZigDirection(&zig);
    // A zig direction along the WCS Z axis gives no angle: the angle follows a direction object instead.
    // A zero vector is no direction at all and keeps the angle.
    const double tol = EQ_ask_length_tolerance();
    if (std::fabs(local[0]) <= tol && std::fabs(local[1]) <= tol && std::fabs(local[2]) > tol &&
        GetCutAngleType() == JA_CUT_ANGLE_types_specify) {
        CutAngle::SetCutAngleType(JA_CUT_ANGLE_types_vector);
        double origin[3];
        WCS_ask_origin(origin);
        // Made from the vector as item 261 stores it, not from its WCS form. The return below
        // leaves the angle as it was read.
        const tag_t made = DIRR_create_doubles(param->GetObjectTag(), 0, origin, absolute);
        merrow::glue::KeepMade(this, &MillingCutAngle::m_madeDirections, made);
        SetDirection(made);
        return;
    }
    Math::Vector3 out;
    // The base setter is called on purpose: the one of this class would replace the zig just read
    // by a unit vector without Z.
    CutAngle::SetCutAngle(CalculateAngle(&zig, &out));
}

// Returns the angle of the XY part in degrees, above -180 and up to 180, and puts the vector used
// into out: (0, -2, 0) gives -90. A vector too short to unitize is replaced by the present angle,
// so 270 comes back as -90.
double MillingCutAngle::CalculateAngle(Math::Vector3* direction, Math::Vector3* out)
{
    const double v[3] = {direction->x, direction->y, direction->z};
    double unit[3];
    if (!VEC3_unitize(v, EQ_ask_length_tolerance(), nullptr, unit)) {
        const double r = Utility::ToRadians(GetCutAngle(), nullptr, nullptr);
        unit[0] = std::cos(r);
        unit[1] = std::sin(r);
        unit[2] = 0.0;
    }
    *out = {unit[0], unit[1], unit[2]};
    // Along Z there is no angle in the XY plane, so the X axis and 0 stand in.
    if (std::fabs(unit[0]) <= kAngleZero && std::fabs(unit[1]) <= kAngleZero) {
        *out = {1.0, 0.0, 0.0};
        return 0.0;
    }
    double angle = Utility::ToDegrees(std::atan2(unit[1], unit[0]), nullptr, nullptr);
    // Both ends mean the same direction, and atan2 gives -180 when Y is a negative zero; folding
    // them keeps one value.
    if (std::fabs(angle - 180.0) <= kAngleZero || std::fabs(angle + 180.0) <= kAngleZero)
        return 180.0;
    while (angle > 180.0)
        angle -= 360.0;
    while (angle <= -180.0)
        angle += 360.0;
    return angle;
}

bool MillingCutAngle::IsParallelToToolAxis(tag_t tag)
{
    ToolAxisFixed* toolAxis = m_toolAxis.get();
    const JA_CUT_ANGLE_types type = GetCutAngleType();
    // False means no objection: without a tool axis or a tag, or for a type that uses no vector,
    // there is nothing to compare.
    if (!toolAxis || !tag || (type != JA_CUT_ANGLE_types_vector && type != JA_CUT_ANGLE_types_vector_other))
        return false;
    // A tag of anything but a direction has no vector to compare.
    if (!MillingCutAngleIsDirection(tag))
        return false;
    Math::Vector3 axis;
    toolAxis->GetToolAxis(&axis);
    const double a[3] = {axis.x, axis.y, axis.z};
    double d[3];
    DIRR_ask_direction(tag, d);
    return VEC3_is_parallel(a, d, kAngleZero);
}

int MillingCutAngle::validate_nothrow()
{
    if (!GetParamObject())
        return 3775002;
    if (int code = CutAngle::validate_nothrow())
        return code;
    return IsParallelToToolAxis(GetDirection()) ? 3776521 : 0;
}

void MillingCutAngle::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    // If the type item does not apply, the angle, zig and direction are not written either.
    if (AskParamStatus(kAngleType) != PARAM_STATUS_NOT_APPLICABLE) {
        PARAM* param = GetParamObject();
        const JA_CUT_ANGLE_types type = GetCutAngleType();
        if (type == JA_CUT_ANGLE_types_specify) {
            if (AskParamStatus(kAngleValue) != PARAM_STATUS_NOT_APPLICABLE) {
                // Brings the angle into -180 to 180: 270 is stored as -90, 540 as 180.
                double angle = std::fmod(GetCutAngle(), 360.0);
                if (angle > 180.0)
                    angle -= 360.0;
                else if (angle < -180.0)
                    angle += 360.0;
                param->set_real(kAngleValue, angle);
            }
            if (AskParamStatus(kAngleZig) != PARAM_STATUS_NOT_APPLICABLE) {
                double wcs[9], absolute[3];
                WCS_ask_matrix(wcs);
                // The transposed product undoes the rotation made on reading: in the WCS turned by
                // 90 degrees, local (1, 0, 0) becomes absolute (0, 1, 0) again.
                for (int k = 0; k < 3; ++k)
                    absolute[k] = m_cutZigDirection[0] * wcs[k] + m_cutZigDirection[1] * wcs[3 + k] +
                                  m_cutZigDirection[2] * wcs[6 + k];
                param->set_vector(kAngleZig, absolute);
            }
        } else if ((type == JA_CUT_ANGLE_types_vector || type == JA_CUT_ANGLE_types_vector_other) &&
                   AskParamStatus(kAngleDirection) != PARAM_STATUS_NOT_APPLICABLE) {
            param->set_tag_value(kAngleDirection, GetDirection());
        }
        // Written for every type; automatic and longest edge write nothing else here, so the other
        // items keep their values.
        param->set_int(kAngleType, StoredOfType(type));
    }
    CamCiBaseBuilder::CommitToImpl();
}

} // namespace VORN::CamBuilder
