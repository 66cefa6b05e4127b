/*
 * Holds a form tool's edge table in three parallel arrays for editing and writes it back on
 * commit. InitCreate loads the arrays through InitData when the PARAM is a CUTTER; Create, Modify
 * and Delete then change them in memory only, until CommitToImpl hands over to SetDataFromDialog.
 * The count of rows in use is shared by all of these and is separate from the length of the
 * arrays. Angles are degrees in the builder and radians in the PARAM, converted on the way in and
 * out.
 */
#include "groups_tools/CamBuilder_FormEdgesBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "groups_tools/CamBuilder_ToolTables.hpp"
#include "kelmora/part.hpp"

#include <algorithm>
#include <vector>

namespace VORN::CamBuilder {

// Helpers of this file, named apart from those of the files built with it.
namespace form_edges {
constexpr int kRadii = 1170;
constexpr int kAngles = 1171;
constexpr int kLengths = 1172;
constexpr int kRowsInUse = 1174;
constexpr int kInsertAngle = 1029;
constexpr int kCutEdgeLength = 1114;
// A stored angle of 1.5708 radians is thus held as about 90 degrees, and kToRadians turns it back
// on commit.
constexpr double kToDegrees = 57.29577951308235;
constexpr double kToRadians = 0.017453292519943285;

// A row beyond the array (a stored count the arrays do not reach) reads as 0.
double At(const OM::Vla<double>& values, int index)
{
    return index >= 0 && index < values.size() ? values[index] : 0.0;
}

} // namespace form_edges

char* FormEdgesBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FormEdgesBuilder"); }

void FormEdgesBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "FormEdgesBuilder class received no PARAM object.");
    // Any PARAM's part takes the builder; only a tool is read.
    if (!dynamic_cast<CUTTER*>(param)) {
        // This path skips the base's InitCreate and InitData, so the arrays and counts are not
        // filled.
        init_object(PART_ask_part_of_object_p(param));
        return;
    }
    // Has to come before InitData, which works on the PARAM that GetParamObject answers.
    CamCiBaseBuilder::InitCreate(param);
    InitData();
}

void FormEdgesBuilder::InitData()
{
    using namespace form_edges;
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // With tables of 10 rows, a stored 12 is taken as 10 and a stored -1 as 0.
    const int stored = param->ask_int(kRowsInUse);
    const int n = SetArraysLength();
    // Rows in use beyond the tables have no values: a stored count past them would size the caller's arrays and
    // let GetFormEdges answer rows that do not exist.
    merrow::glue::Store(this, m_displayFormEdgesNum, std::clamp(stored, 0, n));
    // The maximum is the length of the tool's radius table, not a fixed number; Create tests
    // against it.
    merrow::glue::Store(this, m_maxFormEdgeNumer, n);
    // All n rows are read, not just those in use. The last argument is true for the two columns
    // written back with set_length_array and false for the angles, which go through
    // set_double_array.
    const std::vector<double> radii = ReadTableColumn(param, kRadii, n, true);
    const std::vector<double> angles = ReadTableColumn(param, kAngles, n, false);
    const std::vector<double> lengths = ReadTableColumn(param, kLengths, n, true);
    for (int i = 0; i < n; ++i) {
        SetRadiusElement(i, radii[static_cast<std::size_t>(i)]);
        SetAngleElement(i, angles[static_cast<std::size_t>(i)] * kToDegrees);
        SetLengthElement(i, lengths[static_cast<std::size_t>(i)]);
    }
    merrow::glue::Store(this, m_tlInsertAngle, param->ask_double(kInsertAngle) * kToDegrees);
    merrow::glue::Store(this, m_tlCutEdgeLength, param->ask_real_value(kCutEdgeLength));
}

int FormEdgesBuilder::SetArraysLength()
{
    using namespace form_edges;
    PARAM* param = GetParamObject();
    const int radii = param->ask_array_length(kRadii);
    const int angles = param->ask_array_length(kAngles);
    const int lengths = param->ask_array_length(kLengths);
    // The lengths are compared only when the checking level is above 0. Otherwise the arrays may
    // differ in length, which is why readers go through At.
    if (MACH__checking_level > 0) {
        if (radii != angles)
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "maxRadiusNum == maxAngleNum");
        if (angles != lengths)
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "maxAngleNum == maxLengthNum");
    }
    SetRadiusCount(radii);
    SetAngleCount(angles);
    SetLengthCount(lengths);
    // The radii decide the row count. If there are 5 radii but 3 angles, InitData's ascending loop
    // appends angles 3 and 4 one at a time.
    return radii;
}

int FormEdgesBuilder::validate_nothrow()
{
    // A code from the base comes before the one for a missing PARAM.
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

void FormEdgesBuilder::CommitToImpl()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    // Validation, when it is not skipped, has to come before this call, which does all the
    // writing.
    SetDataFromDialog();
}

void FormEdgesBuilder::SetDataFromDialog()
{
    using namespace form_edges;
    PARAM* param = GetParamObject();
    if (!param)
        return; // nothing was read, nothing to write
    if (MACH__checking_level > 0) {
        if (m_length.size() != m_angle.size())
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "GetLengthCount() == GetAngleCount()");
        if (m_angle.size() != m_radius.size())
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "GetAngleCount() == GetRadiusCount()");
    }
    // Each array is written with its own length; a shorter one gives 0 for the rows it lacks.
    const int rows = m_length.size();
    // The values are converted in scratch copies, so the builder's own angles stay in degrees
    // after the commit.
    std::vector<double> radii(static_cast<std::size_t>(rows));
    std::vector<double> angles(static_cast<std::size_t>(rows));
    std::vector<double> lengths(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        radii[static_cast<std::size_t>(i)] = At(m_radius, i);
        angles[static_cast<std::size_t>(i)] = At(m_angle, i) * kToRadians;
        lengths[static_cast<std::size_t>(i)] = At(m_length, i);
    }
    param->set_int(kRowsInUse, m_displayFormEdgesNum);
    // The buffers hold exactly as many values as there are lengths, so the count must be capped or
    // a longer array would be read past its buffer. With 12 radii and 10 lengths, 10 radii are
    // written and the array is then cut to 10.
    param->set_length_array(kRadii, std::min(m_radius.size(), rows), radii.data());
    param->set_double_array(kAngles, std::min(m_angle.size(), rows), angles.data());
    param->set_length_array(kLengths, rows, lengths.data());
    param->set_double(kInsertAngle, m_tlInsertAngle * kToRadians);
    param->set_real_value(kCutEdgeLength, m_tlCutEdgeLength);
    // Values past the rows were not written: the builder answers the tables as stored.
    if (m_radius.size() > rows)
        SetRadiusCount(rows);
    if (m_angle.size() > rows)
        SetAngleCount(rows);
}

bool FormEdgesBuilder::GetFormEdges(int index, double* radius, double* angle, double* length)
{
    if (index < 0 || index >= m_displayFormEdgesNum)
        return false;
    // Any output may be null, so a caller can ask for just one of the three values.
    if (radius)
        *radius = form_edges::At(m_radius, index);
    if (angle)
        *angle = form_edges::At(m_angle, index);
    if (length)
        *length = form_edges::At(m_length, index);
    return true;
}

int FormEdgesBuilder::GetAllFormEdges(double** radii, double** angles, double** lengths)
{
    const int n = m_displayFormEdgesNum;
    // With no rows the three pointers are left untouched, so the caller must look at the returned
    // count before reading or freeing them.
    if (n <= 0)
        return n;
    const auto make = [n](const OM::Vla<double>& values) {
        // Each column gets its own allocation, so the caller has three arrays to free.
        auto* out = static_cast<double*>(SM_alloc_persistent(sizeof(double) * static_cast<std::size_t>(n)));
        for (int i = 0; i < n; ++i)
            out[i] = form_edges::At(values, i);
        return out;
    };
    *radii = make(m_radius);
    *angles = make(m_angle);
    *lengths = make(m_length);
    return n;
}

int FormEdgesBuilder::Create(double radius, double angle, double length)
{
    if (m_displayFormEdgesNum > m_maxFormEdgeNumer)
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "beyond the maximum number of udt section");
    // The new row takes the old count as its index: with 3 rows in use it is row 3. If the arrays
    // are longer, it overwrites what was left there; if they end at that index, each grows by one
    // element.
    const int row = m_displayFormEdgesNum;
    // The row first: an index the arrays do not reach raises before the count changes.
    SetRadiusElement(row, radius);
    SetAngleElement(row, angle);
    SetLengthElement(row, length);
    // The count changes last, so the row is complete before GetFormEdges can answer it.
    merrow::glue::Store(this, m_displayFormEdgesNum, row + 1);
    return row;
}

bool FormEdgesBuilder::Modify(int index, double radius, double angle, double length)
{
    // An index outside the rows in use changes nothing, even if the arrays still hold a row there.
    if (index < 0 || index >= m_displayFormEdgesNum)
        return false;
    SetRadiusElement(index, radius);
    SetAngleElement(index, angle);
    SetLengthElement(index, length);
    return true;
}

bool FormEdgesBuilder::Delete(int index)
{
    if (index < 0 || index >= m_displayFormEdgesNum)
        return false;
    // Going upwards reads each row before it is overwritten. Deleting row 1 of 4 copies row 2 to 1
    // and row 3 to 2; deleting the last row copies nothing.
    for (int i = index; i + 1 < m_displayFormEdgesNum; ++i) {
        SetRadiusElement(i, form_edges::At(m_radius, i + 1));
        SetAngleElement(i, form_edges::At(m_angle, i + 1));
        SetLengthElement(i, form_edges::At(m_length, i + 1));
    }
    // Only the count shrinks. The arrays keep their length, so the tables are written back at the
    // same size.
    merrow::glue::Store(this, m_displayFormEdgesNum, m_displayFormEdgesNum - 1);
    return true;
}

// The element setters do not touch the count of rows in use; a caller that adds or removes a row
// must store it itself.
void FormEdgesBuilder::SetRadiusElement(int index, double value)
{
    merrow::glue::SetRealElement(this, m_radiusAttId, index, value);
}
void FormEdgesBuilder::SetAngleElement(int index, double value)
{
    merrow::glue::SetRealElement(this, m_angleAttId, index, value);
}
void FormEdgesBuilder::SetLengthElement(int index, double value)
{
    merrow::glue::SetRealElement(this, m_lengthAttId, index, value);
}
// Resizing likewise leaves both the count in use and the maximum as they were.
void FormEdgesBuilder::SetRadiusCount(int count) { merrow::glue::SetLength(this, m_radiusAttId, count); }
void FormEdgesBuilder::SetAngleCount(int count) { merrow::glue::SetLength(this, m_angleAttId, count); }
void FormEdgesBuilder::SetLengthCount(int count) { merrow::glue::SetLength(this, m_lengthAttId, count); }

} // namespace VORN::CamBuilder
