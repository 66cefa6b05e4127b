/*
 * Edits a tool profile made of a chain of segments, each a straight line of some length and angle
 * followed by an arc of some radius and sweep. The values are read from the PARAM into parallel
 * lists, with angles and sweeps turned from radians to degrees, and go back in radians at commit.
 * Beside them two lists keep the point where each segment ends, which is where the next one
 * starts, so a change to one segment moves those behind it. Validation checks the ranges of the
 * values and then, from those recorded points, that the chain does not cross the centre line at x
 * = 0.
 */
#include "groups_tools/CamBuilder_UdtSectionBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/cutter.hpp"
#include "corvane/form_mill.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "groups_tools/CamBuilder_ToolTables.hpp"
#include "hambry/cmem.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace VORN::CamBuilder {

// Helpers of this file, named apart from those of the files built with it.
namespace udt_section {
// Item numbers in the PARAM: one integer for the count, then four arrays with one entry per
// segment. Angles and sweeps are stored there in radians, while the builder's lists hold degrees.
constexpr int kCount = 6000;
constexpr int kLengths = 6001;
constexpr int kAngles = 6002;
constexpr int kRadii = 6003;
constexpr int kSweeps = 6004;
// Written at commit only, from the shape computed out of the new profile.
constexpr int kToolLength = 1001;
// The most segments validation accepts; Create lets the list reach one more, 51.
constexpr int kMaximum = 50;

// One slack for lengths, radians and degrees alike; a sweep this small counts as no arc.
constexpr double kTolerance = 1e-10;
constexpr double kToDegrees = 57.29577951308235;
constexpr double kToRadians = 0.017453292519943285;
constexpr double kHalfTurn = 3.141592653689793;     // pi + tolerance
constexpr double kQuarterTurn = 1.5707963266948965; // pi/2 - tolerance
constexpr double kHalfPi = 1.5707963267948966;
// In degrees, 180 plus the tolerance, so a half turn that picked up rounding in the conversion
// from radians still passes.
constexpr double kMaxSweep = 180.0000000001;
constexpr double kMaxAngle = 180.0000000001;

// Where the chain leaves the centre line, and each number of the cross-centre-line check.
constexpr int kLineCrosses = 3776469;
constexpr int kArcTurnsTooFar = 3776468;
constexpr int kArcCrosses = 3776470;
constexpr int kSubsequentCrosses = 3776471;

// A memory pool for the shape when the caller gave none; gone with the scope.
struct ShapePool {
    // Declared before pool, which is initialised from it. It stays null when the caller gave a
    // pool, so the destructor never deletes the caller's.
    CMEM_pool_t own = nullptr;
    CMEM_pool_t pool;
    explicit ShapePool(void* given)
        : own(given ? nullptr : CMEM_private_create_pool(8, "UdtSectionBuilder tool shape")),
          pool(given ? static_cast<CMEM_pool_t>(given) : own)
    {
    }
    ~ShapePool() { CMEM_private_delete_pool(own); }
    // A copy would delete the same pool a second time.
    ShapePool(const ShapePool&) = delete;
    ShapePool& operator=(const ShapePool&) = delete;
};
} // namespace udt_section

void UdtSectionBuilder::InitCreate(PARAM* param)
{
    // Tested before the builder is bound to the PARAM's part: a null PARAM has none.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "UdtSectionBuilder class received no PARAM object.");
    // Has to come before InitData, which reaches the items through GetParamObject.
    CamCiBaseBuilder::InitCreate(param);
    InitData();
}

char* UdtSectionBuilder::ask_journal_class_name() { return SM_string_copy("CAM.UdtSectionBuilder"); }

// Takes the caller's line so that the assertion points at the method that found the lists out of
// step. It only reports: the caller carries on with the lists as they are.
void UdtSectionBuilder::ReportUnequalCounts(int line)
{
    if (MACH__checking_level <= 0)
        return;
    if (GetLengthCount() != GetAngleCount())
        ERROR_assertion_failed(MERROW_FILE, line, "%s", "GetLengthCount() == GetAngleCount()");
    if (GetAngleCount() != GetRadiusCount())
        ERROR_assertion_failed(MERROW_FILE, line, "%s", "GetAngleCount() == GetRadiusCount()");
    if (GetRadiusCount() != GetSweepCount())
        ERROR_assertion_failed(MERROW_FILE, line, "%s", "GetRadiusCount() == GetSweepCount()");
}

int UdtSectionBuilder::GetUdtSectionsNumber()
{
    ReportUnequalCounts(__LINE__);
    // The length list stands for all four.
    return GetLengthCount();
}

void UdtSectionBuilder::InitData()
{
    using namespace udt_section;
    PARAM* param = GetParamObject();
    if (!param) // deleted under the builder
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "UdtSectionBuilder class received no PARAM object.");
    // A count beyond every stored entry and beyond what the list can hold names segments that do not exist; taking
    // it as given would size the lists by whatever the item holds.
    int stored = kMaximum + 1;
    // The bound is the larger of 51 and the longest stored array. A count of 1000 over arrays of 3
    // entries becomes 51, and a negative count becomes 0.
    for (int item : {kLengths, kAngles, kRadii, kSweeps})
        stored = std::max(stored, param->ask_array_length(item));
    const int n = std::clamp(param->ask_int(kCount), 0, stored);
    // The lists need their full length before the loop below writes into them by index.
    SetArraysLength(n);
    merrow::glue::Store(this, m_maxUdtSectionNumer, kMaximum);
    // The last argument is true for lengths and radii and false for angular values, the same split
    // as between set_length_array and set_double_array at commit.
    const std::vector<double> lengths = ReadTableColumn(param, kLengths, n, true);
    const std::vector<double> angles = ReadTableColumn(param, kAngles, n, false);
    const std::vector<double> radii = ReadTableColumn(param, kRadii, n, true);
    const std::vector<double> sweeps = ReadTableColumn(param, kSweeps, n, false);
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        SetLengthElement(i, lengths[k]);
        SetAngleElement(i, angles[k] * kToDegrees);
        SetRadiusElement(i, radii[k]);
        SetSweepElement(i, sweeps[k] * kToDegrees);
        // Needs the end of segment i - 1, which the previous pass has just recorded.
        AddRecEnd(i);
    }
    // Without a pool set later by the caller, the commit makes one of its own for the shape.
    SetMemoryPool(nullptr);
}

// Keeps all six lists equally long; the two end lists grow too, so AddRecEnd has a place to write.
void UdtSectionBuilder::SetArraysLength(int length)
{
    SetLengthCount(length);
    SetAngleCount(length);
    SetRadiusCount(length);
    SetSweepCount(length);
    merrow::glue::SetLength(this, m_recXEndAttId, length);
    merrow::glue::SetLength(this, m_recYEndAttId, length);
}

// The first segment starts at the origin, any later one at the recorded end of its predecessor.
// The result is only right while the ends before index are up to date.
void UdtSectionBuilder::StartOf(int index, double start[3]) const
{
    start[0] = index > 0 ? GetRecXEndElement(index - 1) : 0.0;
    start[1] = index > 0 ? GetRecYEndElement(index - 1) : 0.0;
    start[2] = 0.0;
}

// Computes the line's end and, unless the sweep is practically zero, the arc that continues from
// it. Only this segment's end is recorded; after a change the later ones need RecomputeEndsFrom.
void UdtSectionBuilder::AddRecEnd(int index)
{
    using namespace udt_section;
    double start[3];
    StartOf(index, start);
    const double angle = GetAngleElement(index) * kToRadians;
    const double sweep = GetSweepElement(index) * kToRadians;
    double end[3];
    TOOL_ud_compute_line_end(angle, GetLengthElement(index), start, end);
    if (std::fabs(sweep) > kTolerance) {
        // A copy, because end is also the output of the arc computation.
        const double lineEnd[3] = {end[0], end[1], end[2]};
        double centre[3];
        TOOL_ud_compute_arc_end(sweep, GetRadiusElement(index), angle, lineEnd, centre, end);
    }
    SetRecXEndElement(index, end[0]);
    SetRecYEndElement(index, end[1]);
}

void UdtSectionBuilder::RecomputeEndsFrom(int index)
{
    // Must run upwards, since each end is built on the one before.
    for (int i = index, n = GetUdtSectionsNumber(); i < n; ++i)
        AddRecEnd(i);
}

// Takes degrees and returns 0 or the code of the first fault. It records nothing: end receives the
// line's end, then the arc's end if there is an arc, so a caller can walk on from it with values
// that are not in the lists.
int UdtSectionBuilder::CheckSegment(const double start[3], double length, double angle, double radius, double sweep,
                                    bool subsequent, double end[3]) const
{
    using namespace udt_section;
    const double a = angle * kToRadians;
    const double s = sweep * kToRadians;
    // In a walk over later segments both crossings give the same code, telling the user that the
    // fault lies further along the chain; an arc that turns too far keeps its own code.
    const int lineCrosses = subsequent ? kSubsequentCrosses : kLineCrosses;
    const int arcCrosses = subsequent ? kSubsequentCrosses : kArcCrosses;
    double lineEnd[3];
    TOOL_ud_compute_line_end(a, length, start, lineEnd);
    std::copy(lineEnd, lineEnd + 3, end);
    if (lineEnd[0] < -kTolerance)
        return lineCrosses;
    // Without an arc the radius plays no part and the line's end is the segment's end.
    if (std::fabs(s) <= kTolerance)
        return 0;
    double centre[3];
    TOOL_ud_compute_arc_end(s, radius, a, lineEnd, centre, end);
    const int direction = TOOL_ud_ask_arc_direction(s);
    // The direction after the arc must stay between 0 and 180 degrees. With direction -1, angle 30
    // and sweep -40 end at -10 and are refused; with direction 1, angle 150 and sweep 40 end at
    // 190 and are refused.
    if ((direction == -1 && a + s < -kTolerance) || (direction == 1 && a + s > kHalfTurn))
        return kArcTurnsTooFar;
    // Unlike the line, the arc's end is also tested for y below zero.
    if (end[0] < -kTolerance || end[1] < -kTolerance)
        return arcCrosses;
    // Turning right from a line that leans inwards, the arc reaches furthest in where it points straight up.
    if (direction == -1 && a > kQuarterTurn && lineEnd[0] < (1 - std::cos(std::fabs(a) - kHalfPi)) * radius - kTolerance)
        return arcCrosses;
    return 0;
}

// Tests one segment with the given values against the recorded end of its predecessor; later
// segments are left to ValidateSubsequestSegments.
int UdtSectionBuilder::ValidateSectionCrossCtrline(double length, double angle, double radius, double sweep, int index)
{
    double start[3];
    StartOf(index, start);
    double end[3];
    return CheckSegment(start, length, angle, radius, sweep, false, end);
}

// Ranges come first, so the geometry is only computed for values within them. The values are in
// degrees and need not be in the list yet.
int UdtSectionBuilder::ValidateUdtSectionData(double length, double angle, double radius, double sweep, int index)
{
    using namespace udt_section;
    if (merrow::bounds::Below(length, -kTolerance))
        return 3776464;
    if (merrow::bounds::Below(radius, -kTolerance))
        return 3776465;
    if (merrow::bounds::Above(std::fabs(sweep), kMaxSweep))
        return 3776466;
    if (merrow::bounds::Outside(angle, -kTolerance, kMaxAngle))
        return 3776467;
    const int count = GetUdtSectionsNumber();
    // In an empty list the segment can only be the first, so it starts at the origin whatever
    // index says.
    if (int code = ValidateSectionCrossCtrline(length, angle, radius, sweep, count == 0 ? 0 : index))
        return code;
    if (count > m_maxUdtSectionNumer)
        return 3776472;
    return 0;
}

int UdtSectionBuilder::ValidateSubsequestSegments(int index, int kind, double length, double angle, double radius,
                                                  double sweep)
{
    const int count = GetUdtSectionsNumber();
    if (index < 0 || index >= count)
        return 0;
    double start[3];
    double end[3];
    // Each segment starts where the one before ended; the first fault ends the walk, later ones cannot hide it.
    switch (kind) {
    // Tries an edit before it is made: the given values stand in for segment index, the stored
    // ones follow. With 4 segments and index 1, segment 1 is checked as given, then 2 and 3 from
    // the ends this produces.
    case 2:
        StartOf(index, start);
        for (int i = index; i < count; ++i) {
            const bool edited = i == index;
            if (int code = CheckSegment(start, edited ? length : GetLengthElement(i), edited ? angle : GetAngleElement(i),
                                        edited ? radius : GetRadiusElement(i), edited ? sweep : GetSweepElement(i),
                                        true, end))
                return code;
            std::copy(end, end + 3, start);
        }
        return 0;
    // Tries a deletion: segment index is left out and its successor starts where it started. With
    // 4 segments and index 1, segment 2 is checked from the end of segment 0, then 3.
    case 3:
        StartOf(index, start);
        for (int i = index + 1; i < count; ++i) {
            if (int code = CheckSegment(start, GetLengthElement(i), GetAngleElement(i), GetRadiusElement(i),
                                        GetSweepElement(i), true, end))
                return code;
            std::copy(end, end + 3, start);
        }
        return 0;
    default: {
        const double origin[3] = {};
        for (int i = index; i < count; ++i)
            if (int code = CheckSegment(origin, length, angle, radius, sweep, true, end))
                return code;
        return 0;
    }
    }
}

// Any output may be null and is then skipped; for an index outside the list none is touched. Angle
// and sweep come in degrees.
bool UdtSectionBuilder::GetUdtSection(int index, double* length, double* angle, double* radius, double* sweep)
{
    if (index < 0 || index >= GetUdtSectionsNumber())
        return false;
    if (length)
        *length = m_length[index];
    if (angle)
        *angle = m_angle[index];
    if (radius)
        *radius = m_radius[index];
    if (sweep)
        *sweep = m_sweep[index];
    return true;
}

int UdtSectionBuilder::GetAllUdtSections(double** lengths, double** angles, double** radii, double** sweeps)
{
    const int count = GetUdtSectionsNumber();
    CopyTableColumn(lengths, m_length, count);
    CopyTableColumn(angles, m_angle, count);
    CopyTableColumn(radii, m_radius, count);
    CopyTableColumn(sweeps, m_sweep, count);
    return count;
}

int UdtSectionBuilder::Create(double length, double angle, double radius, double sweep)
{
    const int count = GetUdtSectionsNumber();
    // A list at the maximum still takes one more, which validation then refuses.
    if (count > m_maxUdtSectionNumer)
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "beyond the maximum number of udt section");
    // Lengthened first so the new index exists. The values are not checked here, and no earlier
    // end changes, so only the new one is computed.
    SetArraysLength(count + 1);
    SetLengthElement(count, length);
    SetAngleElement(count, angle);
    SetRadiusElement(count, radius);
    SetSweepElement(count, sweep);
    AddRecEnd(count);
    return count;
}

bool UdtSectionBuilder::Modify(int index, double length, double angle, double radius, double sweep)
{
    if (index < 0 || index >= GetUdtSectionsNumber())
        return false;
    SetLengthElement(index, length);
    SetAngleElement(index, angle);
    SetRadiusElement(index, radius);
    SetSweepElement(index, sweep);
    // Ends before index do not depend on it and stay valid.
    RecomputeEndsFrom(index);
    return true;
}

bool UdtSectionBuilder::Delete(int index)
{
    const bool inList = index >= 0 && index < GetUdtSectionsNumber();
    // All six lists lose the same index, which keeps the entries of each remaining segment
    // together.
    if (inList)
        for (const OM::AttributeId* att :
             {&m_lengthAttId, &m_angleAttId, &m_radiusAttId, &m_sweepAttId, &m_recXEndAttId, &m_recYEndAttId})
            OM_remove_elems(this, *att, index, 1);
    // The successor of the deleted segment now starts elsewhere, so the recorded ends behind it
    // are stale until this has run.
    RecomputeEndsFrom(0);
    return inList;
}

// Adds up the heights of the single segments from the current lists, not from what the PARAM
// holds.
double UdtSectionBuilder::GetTotalHeight()
{
    using namespace udt_section;
    double height = 0.0;
    for (int i = 0, n = GetUdtSectionsNumber(); i < n; ++i)
        height += TOOL_ask_udt_section_height(m_length[i], m_angle[i] * kToRadians, m_radius[i],
                                              m_sweep[i] * kToRadians);
    return height;
}

int UdtSectionBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // Stops at the first segment at fault. The maximum count is tested within each call, so a list
    // that is too long is refused here as well.
    for (int i = 0, n = GetUdtSectionsNumber(); i < n; ++i)
        if (int code = ValidateUdtSectionData(m_length[i], m_angle[i], m_radius[i], m_sweep[i], i); code > 0)
            return code;
    return 0;
}

void UdtSectionBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    if (!GetParamObject())
        return; // gone under the builder, and validation skipped: nothing to write
    SetDataFromDialog();
}

void UdtSectionBuilder::SetDataFromDialog()
{
    using namespace udt_section;
    // Each array below is written with its own count, so lists out of step would be stored that
    // way.
    ReportUnequalCounts(__LINE__);
    // Converts into temporaries, leaving the builder's lists in degrees and usable after the
    // commit.
    auto copy = [](const OM::Vla<double>& array, double factor) {
        std::vector<double> values(static_cast<std::size_t>(array.size()));
        for (int i = 0; i < array.size(); ++i)
            values[static_cast<std::size_t>(i)] = array[i] * factor;
        return values;
    };
    const std::vector<double> lengths = copy(m_length, 1.0);
    const std::vector<double> angles = copy(m_angle, kToRadians);
    const std::vector<double> radii = copy(m_radius, 1.0);
    const std::vector<double> sweeps = copy(m_sweep, kToRadians);
    PARAM* param = GetParamObject();
    param->set_int(kCount, GetUdtSectionsNumber());
    param->set_length_array(kLengths, GetLengthCount(), lengths.data());
    param->set_double_array(kAngles, GetAngleCount(), angles.data());
    param->set_length_array(kRadii, GetRadiusCount(), radii.data());
    param->set_double_array(kSweeps, GetSweepCount(), sweeps.data());
    // The tool's length follows its profile.
    if (auto* cutter = dynamic_cast<CUTTER*>(param)) {
        // Comes after the items are written, because the shape is made from the cutter itself. The
        // pool must outlive the reading of the shape's length; with no shape the stored tool
        // length stays as it was.
        const ShapePool pool(m_memoryPool);
        if (TOOL_shape_t shape = CUTTER_create_mill_tool_shape(cutter, pool.pool))
            param->set_real_value(kToolLength, shape->length);
    }
}

double UdtSectionBuilder::GetLengthElement(int index) const { return TableElement(m_length, index); }
double UdtSectionBuilder::GetAngleElement(int index) const { return TableElement(m_angle, index); }
double UdtSectionBuilder::GetRadiusElement(int index) const { return TableElement(m_radius, index); }
double UdtSectionBuilder::GetSweepElement(int index) const { return TableElement(m_sweep, index); }
double UdtSectionBuilder::GetRecXEndElement(int index) const { return TableElement(m_recXEnd, index); }
double UdtSectionBuilder::GetRecYEndElement(int index) const { return TableElement(m_recYEnd, index); }

} // namespace VORN::CamBuilder
