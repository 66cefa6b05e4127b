/*
 * Small helpers for the manual moves: reaching a move's data, turning vectors and points between
 * the machine, work and absolute frames, making a move and reading points and directions by tag.
 * The frame functions rest on two matrix products, plain and transposed, and read the current
 * coordinate systems at each call.
 */
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "corvane/manual_move.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "kelmora/part.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "wendal/globat.hpp"
#include "wendal/wcs.hpp"

#include <cmath>

namespace VORN::CamBuilder::manualmove {

Cam::MoveData* DataOf(PARAM* param)
{
    auto* move = dynamic_cast<Cam::ManualMove*>(param);
    return move ? move->GetManualMoveData() : nullptr;
}

// The limit itself counts as zero, on both sides: 1e-10 and -1e-10 do, 2e-10 does not.
bool IsZero(double value) { return std::fabs(value) <= kZero; }

namespace {

// m row by row: out = m·v.
void MmTimes(const double m[9], const double v[3], double out[3])
{
    // The result is gathered here before out is written, so out may be the same array as v.
    double r[3];
    for (int i = 0; i < 3; ++i)
        r[i] = m[3 * i] * v[0] + m[3 * i + 1] * v[1] + m[3 * i + 2] * v[2];
    for (int i = 0; i < 3; ++i)
        out[i] = r[i];
}

// m row by row: out = mᵀ·v.
void MmTransposedTimes(const double m[9], const double v[3], double out[3])
{
    double r[3];
    for (int j = 0; j < 3; ++j)
        r[j] = m[j] * v[0] + m[3 + j] * v[1] + m[6 + j] * v[2];
    for (int j = 0; j < 3; ++j)
        out[j] = r[j];
}

} // namespace

void McsVectorToAbsolute(const double machine[3], double absolute[3]) { MmTimes(globat.mcsMatrix, machine, absolute); }

void AbsoluteVectorToMcs(const double absolute[3], double machine[3])
{
    MmTransposedTimes(globat.mcsMatrix, absolute, machine);
}

void McsPointToAbsolute(const double machine[3], double absolute[3])
{
    McsVectorToAbsolute(machine, absolute);
    for (int k = 0; k < 3; ++k)
        absolute[k] += globat.mcsOrigin[k];
}

void AbsolutePointToMcs(const double absolute[3], double machine[3])
{
    // The origin goes off before the rotation, the reverse of McsPointToAbsolute; with the origin
    // at (10, 0, 0) and unrotated axes, absolute (11, 2, 3) becomes (1, 2, 3).
    double relative[3];
    for (int k = 0; k < 3; ++k)
        relative[k] = absolute[k] - globat.mcsOrigin[k];
    AbsoluteVectorToMcs(relative, machine);
}

void WcsVectorToAbsolute(const double work[3], double absolute[3])
{
    // The axes are rows here, not columns as in the machine matrix, so the transposed product
    // leads to absolute. With a first row of (0, 1, 0), work (1, 0, 0) becomes (0, 1, 0).
    double w[9];
    WCS_ask_matrix(w);
    MmTransposedTimes(w, work, absolute);
}

void AbsoluteVectorToWcs(const double absolute[3], double work[3])
{
    double w[9];
    WCS_ask_matrix(w);
    MmTimes(w, absolute, work);
}

Cam::ManualMove* MakeMove(int kind, Cam::CustomParameterMaps* maps, int parameterCount)
{
    if (maps && parameterCount != 0)
        return Cam::ManualMoveFactory::CreateWithCustomization(CONTEXT_ask_work_part(), kind, maps);
    return Cam::ManualMoveFactory::Create(CONTEXT_ask_work_part(), kind);
}

tag_t VectorOf(const SmartVectorCompBuilder* builder) { return builder ? builder->GetObjectTag() : NULL_TAG; }

void SetVectorOf(SmartVectorCompBuilder* builder, tag_t vector)
{
    if (builder)
        builder->SetObjectTag(vector);
}

Math::Point3 PointOf(tag_t point)
{
    if (point == NULL_TAG)
        return {};
    double c[3];
    ES_ask_coordinates_of_point(point, c);
    return {c[0], c[1], c[2]};
}

Math::Vector3 DirectionOf(tag_t direction)
{
    if (direction == NULL_TAG)
        return {};
    double v[3];
    DIRR_ask_direction(direction, v);
    return {v[0], v[1], v[2]};
}

void AppendCustomItems(std::vector<int>& items, int count)
{
    // The count must not exceed the three items of the table.
    for (int i = 0; i < count; ++i)
        items.push_back(kCustomItems[i]);
}

} // namespace VORN::CamBuilder::manualmove
