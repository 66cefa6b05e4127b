/*
 * Edits the type, direction and move type of a thread turning engage or retract, reading them from
 * one of two sets of parameter items and writing them back on commit. The direction is held in
 * spindle coordinates, while the value and angle accessors work in the work frame. They all pass
 * through WorkVector and StoreWorkVector, which ask for both matrices on each call, so a later
 * change of the work frame changes the answers but not the stored entries.
 */
#include "turning/CamBuilder_TurnThreadEngageRetractBuilder.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/error.hpp"
#include "wendal/eq.hpp"
#include "wendal/mtx3.hpp"
#include "wendal/wcs.hpp"

#include <cmath>
#include <vector>

namespace VORN::CamBuilder {

namespace {
constexpr double kToDegrees = 57.29577951308235;
constexpr double kToRadians = 0.01745329251994328;

// The item indexes of one side. Engage and retract run the same code and differ only in which of
// the two sets below is used.
struct Items {
    int type;
    int vector;
    int moveType;
};
constexpr Items kEngage{3370, 3375, 3377};
constexpr Items kRetract{3371, 3380, 3382};

// Row by row, as both matrices are read.
void Apply(const double m[9], const double v[3], double out[3])
{
    // The output must be a different array from v, because v is read again after the first
    // component is written.
    for (int r = 0; r < 3; ++r)
        out[r] = m[3 * r] * v[0] + m[3 * r + 1] * v[1] + m[3 * r + 2] * v[2];
}

// Multiplies by the transpose, which for a rotation matrix is its inverse: it undoes Apply with
// the same matrix.
void ApplyTransposed(const double m[9], const double v[3], double out[3])
{
    for (int c = 0; c < 3; ++c)
        out[c] = m[c] * v[0] + m[3 + c] * v[1] + m[6 + c] * v[2];
}

// Flattens the named matrix fields into the row order that Apply indexes, so s.xy lands in m[1]
// and s.yx in m[3].
void ThreadEngRetSpindleOf(const PARAM* param, double m[9])
{
    MTX3_s s;
    TURN_ask_spindleCS_matrix(param, &s);
    const double rows[9] = {s.xx, s.xy, s.xz, s.yx, s.yy, s.yz, s.zx, s.zy, s.zz};
    for (int i = 0; i < 9; ++i)
        m[i] = rows[i];
}
} // namespace

void TurnThreadEngageRetractBuilder::InitCreate(PARAM* param, bool isEngage)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnEngageRetractBuilder class received no PARAM object.");
    SetIsEngage(isEngage);
    CamCiBaseBuilder::InitCreate(param);
    const Items& items = isEngage ? kEngage : kRetract;
    SetEngageRetractType(JA_TURN_THREAD_ENGAGE_RETRACT_BUILDER_engage_retract_types(param->ask_int(items.type)));
    // The item may hold no entries or just one. The length is taken over as it is, and readers
    // treat what is missing as zero.
    const int length = param->ask_array_length(items.vector);
    SetVectorCount(length);
    if (length > 0) {
        std::vector<double> values(static_cast<std::size_t>(length), 0.0);
        param->ask_length_array(items.vector, length, values.data());
        for (int i = 0; i < length; ++i)
            SetVectorElement(i, values[static_cast<std::size_t>(i)]);
    }
    SetMoveType(JA_TURN_THREAD_ENGAGE_RETRACT_BUILDER_move_types(param->ask_int(items.moveType)));
}

char* TurnThreadEngageRetractBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.TurnThreadEngageRetractBuilder");
}

double TurnThreadEngageRetractBuilder::GetVectorElement(int index) const
{
    if (index < 0 || index >= m_vector.size())
        OM::ThrowIndexOutOfRange(index, 0, m_vector.size());
    return m_vector[index];
}

// Goes from spindle to global with the transposed spindle matrix, then from global to work with
// the work matrix. The third work component is dropped.
void TurnThreadEngageRetractBuilder::WorkVector(double out[2])
{
    double stored[3] = {0, 0, 0};
    for (int i = 0; i < 2 && i < m_vector.size(); ++i)
        stored[i] = m_vector[i];
    double s[9];
    ThreadEngRetSpindleOf(GetParamObject(), s);
    double w[9];
    WCS_ask_matrix(w);
    double global[3];
    ApplyTransposed(s, stored, global);
    double work[3];
    Apply(w, global, work);
    out[0] = work[0];
    out[1] = work[1];
}

// Runs the steps of WorkVector backwards, with a work Z of 0: first out of the work frame, then
// into the spindle frame. Only the first two spindle components are stored.
void TurnThreadEngageRetractBuilder::StoreWorkVector(double x, double y)
{
    double s[9];
    ThreadEngRetSpindleOf(GetParamObject(), s);
    double w[9];
    WCS_ask_matrix(w);
    const double work[3] = {x, y, 0};
    double global[3];
    ApplyTransposed(w, work, global);
    double spindle[3];
    Apply(s, global, spindle);
    // Short arrays grow one entry at a time: only the length itself may be appended.
    for (int i = 0; i < TOPR_ENG_RET_VECTOR_DIMENSION; ++i)
        SetVectorElement(i, spindle[i]);
}

double TurnThreadEngageRetractBuilder::GetVectorValue(int index)
{
    // The assertion covers only an index that is too large, and only at checking levels above 0. A
    // negative index goes straight to the answer 0.
    if (index >= TOPR_ENG_RET_VECTOR_DIMENSION && MACH__checking_level > 0)
        ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "index < TOPR_ENG_RET_VECTOR_DIMENSION");
    if (index < 0 || index >= TOPR_ENG_RET_VECTOR_DIMENSION)
        return 0;
    double v[2];
    WorkVector(v);
    return v[index];
}

void TurnThreadEngageRetractBuilder::SetVectorValue(int index, double value)
{
    if (index >= TOPR_ENG_RET_VECTOR_DIMENSION && MACH__checking_level > 0)
        ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "index < TOPR_ENG_RET_VECTOR_DIMENSION");
    if (index < 0 || index >= TOPR_ENG_RET_VECTOR_DIMENSION)
        return;
    // Both components are read and stored again even though one changes, because the rotation
    // mixes them. With frames a quarter turn apart, a new work X lands in the second stored entry.
    double v[2];
    WorkVector(v);
    v[index] = value;
    StoreWorkVector(v[0], v[1]);
}

double TurnThreadEngageRetractBuilder::GetAngle()
{
    double v[2];
    WorkVector(v);
    const double tolerance = EQ_ask_length_tolerance();
    // Below the length tolerance the direction is mere rounding noise, and atan2 would turn it
    // into an arbitrary angle.
    if (std::fabs(v[0]) <= tolerance && std::fabs(v[1]) <= tolerance)
        return 0;
    double degrees = std::atan2(v[1], v[0]) * kToDegrees;
    // Moves the atan2 range of -180 to 180 up to 0 to 360: (0, -1) gives -90 and then 270. An
    // angle negative only by rounding stays near 0 instead of jumping to almost 360.
    if (degrees < -EQ_ask_number_tolerance())
        degrees += 360;
    return degrees;
}

// Stores a unit vector, so the former length of the direction is lost: 90 degrees gives (0, 1) up
// to rounding.
void TurnThreadEngageRetractBuilder::SetAngle(double degrees)
{
    const double radians = degrees * kToRadians;
    StoreWorkVector(std::cos(radians), std::sin(radians));
}

int TurnThreadEngageRetractBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    // Only type 1 needs a direction; for the other types a zero vector passes.
    if (m_engageRetractType != 1)
        return 0;
    const double tolerance = EQ_ask_length_tolerance();
    if (std::fabs(GetVectorValue(0)) <= tolerance && std::fabs(GetVectorValue(1)) <= tolerance)
        return m_isEngage ? 3778610 : 3778611;
    return 0;
}

void TurnThreadEngageRetractBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // A fresh operation holds fewer than two entries: the missing ones are zero components, not an error.
    double values[TOPR_ENG_RET_VECTOR_DIMENSION] = {0, 0};
    for (int i = 0; i < TOPR_ENG_RET_VECTOR_DIMENSION && i < m_vector.size(); ++i)
        values[i] = m_vector[i];
    const Items& items = m_isEngage ? kEngage : kRetract;
    param->set_int(items.type, m_engageRetractType);
    // Two entries are written whatever the length of the builder's own array, with zeros for those
    // it lacks.
    param->set_length_array(items.vector, TOPR_ENG_RET_VECTOR_DIMENSION, values);
    param->set_int(items.moveType, m_moveType);
    // The item now holds exactly its two entries: answer them, as a builder made over it would.
    if (m_vector.size() != TOPR_ENG_RET_VECTOR_DIMENSION) {
        // A longer array is cut to two entries here, just as a shorter one is filled up. The
        // elements come from the local copy, so resizing cannot lose them.
        SetVectorCount(TOPR_ENG_RET_VECTOR_DIMENSION);
        for (int i = 0; i < TOPR_ENG_RET_VECTOR_DIMENSION; ++i)
            SetVectorElement(i, values[i]);
    }
}

} // namespace VORN::CamBuilder
