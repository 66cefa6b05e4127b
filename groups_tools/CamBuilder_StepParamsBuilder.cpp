/*
 * Edits a step drill's list of steps in memory and writes it to the PARAM on commit. InitCreate
 * stores the parent and has InitData size four parallel arrays and fill them, with the angles
 * turned from radians to degrees. Create, Delete and the moves change all four alike, so an index
 * below the count in use names one step across them. Validation takes the steps in order and
 * compares each with where the one before ends, the first with the drill's tip. SetDataFromDialog
 * turns the angles back and writes the whole arrays.
 */
#include "groups_tools/CamBuilder_StepParamsBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_DrillToolBuilder.hpp"
#include "groups_tools/CamBuilder_ToolTables.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace VORN::CamBuilder {

// Helpers of this file, named apart from those of the files built with it.
namespace step_params {
constexpr int kInUse = 1190;
constexpr int kDiameters = 1191;
constexpr int kLengths = 1192;
constexpr int kAngles = 1193;
constexpr int kCornerRadii = 1194;

constexpr double kTolerance = 1e-10;
constexpr double kToDegrees = 57.29577951308235;
constexpr double kToRadians = 0.017453292519943285;
constexpr double kMaxAngle = 3.141592653489793; // pi - tolerance

} // namespace step_params

void StepParamsBuilder::InitCreate(PARAM* param, void* parent)
{
    // Tested before the builder is bound to the PARAM's part: a null PARAM has none.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "StepParamsBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    SetParentBuilder(parent);
    InitData();
}

char* StepParamsBuilder::ask_journal_class_name() { return SM_string_copy("CAM.StepParamsBuilder"); }

// The length of the diameter item sizes all four arrays. The other three lengths are read only to
// be compared with it, and that only while the checking level is above 0.
int StepParamsBuilder::SetArraysLength()
{
    using namespace step_params;
    PARAM* param = GetParamObject();
    if (!param) // deleted under the builder
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "StepParamsBuilder class received no PARAM object.");
    const int diaCount = param->ask_array_length(kDiameters);
    const int lenCount = param->ask_array_length(kLengths);
    const int angCount = param->ask_array_length(kAngles);
    const int radCount = param->ask_array_length(kCornerRadii);
    if (MACH__checking_level > 0) {
        if (diaCount != lenCount)
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "diaCount == lenCount");
        if (lenCount != angCount)
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "lenCount == angCount");
        if (angCount != radCount)
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "angCount == radCount");
    }
    SetDiameterCount(diaCount);
    SetLengthCount(diaCount);
    SetAngleCount(diaCount);
    SetCornerRadiusCount(diaCount);
    return diaCount;
}

void StepParamsBuilder::InitData()
{
    using namespace step_params;
    const int n = SetArraysLength();
    PARAM* param = GetParamObject();
    // Steps in use beyond the arrays would have no entries to edit.
    merrow::glue::Store(this, m_displayStepParamsNum, std::clamp(param->ask_int(kInUse), 0, n));
    // Stays at the length read here: Create tests its limit against it and does not raise it when
    // the arrays grow.
    merrow::glue::Store(this, m_maxStepParamsNumer, n);
    const std::vector<double> diameters = ReadTableColumn(param, kDiameters, n, true);
    const std::vector<double> lengths = ReadTableColumn(param, kLengths, n, true);
    const std::vector<double> angles = ReadTableColumn(param, kAngles, n, false);
    const std::vector<double> radii = ReadTableColumn(param, kCornerRadii, n, true);
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        SetStep(i, diameters[k], lengths[k], angles[k] * kToDegrees, radii[k]);
    }
}

void StepParamsBuilder::SetStep(int index, double diameter, double length, double angle, double cornerRadius)
{
    SetDiameterElement(index, diameter);
    SetLengthElement(index, length);
    SetAngleElement(index, angle);
    SetCornerRadiusElement(index, cornerRadius);
}

bool StepParamsBuilder::Modify(int index, double diameter, double length, double angle, double cornerRadius)
{
    if (index < 0 || index >= m_displayStepParamsNum)
        return false;
    SetStep(index, diameter, length, angle, cornerRadius);
    return true;
}

// With arrays read at length 10 and 10 steps in use, an eleventh step is taken and appended; a
// twelfth raises 3775001, as 11 is over the maximum. That test comes before the one on the index,
// so such a list raises even for an index that would otherwise give -1.
int StepParamsBuilder::Create(int index, double diameter, double length, double angle, double cornerRadius)
{
    const int count = m_displayStepParamsNum;
    if (count <= 0) {
        merrow::glue::Store(this, m_displayStepParamsNum, 1);
        SetStep(0, diameter, length, angle, cornerRadius);
        return 0;
    }
    // A list at the maximum still takes one more: the arrays grow by that step.
    if (count > m_maxStepParamsNumer)
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "beyond the maximum number of step params");
    if (index < 0 || index > count)
        return -1;
    merrow::glue::Store(this, m_displayStepParamsNum, count + 1);
    // Runs from the end down, so that no entry is overwritten before it is copied. With 3 steps
    // and index 1, entry 2 goes to 3 and entry 1 to 2, which leaves 1 for the new step. When every
    // entry is in use, the first copy is the one that appends.
    for (int k = count; k > index; --k)
        SetStep(k, m_diameter[k - 1], m_length[k - 1], m_angle[k - 1], m_cornerRadius[k - 1]);
    SetStep(index, diameter, length, angle, cornerRadius);
    return index;
}

bool StepParamsBuilder::Delete(int index)
{
    // With 4 steps and index 1, entries 2 and 3 are copied to 1 and 2, and the count drops to 3.
    const int count = m_displayStepParamsNum;
    if (index < 0 || index >= count)
        return false;
    // The last entry keeps its values: it is no step any more, but it is written back.
    for (int k = index; k < count - 1; ++k)
        SetStep(k, m_diameter[k + 1], m_length[k + 1], m_angle[k + 1], m_cornerRadius[k + 1]);
    merrow::glue::Store(this, m_displayStepParamsNum, count - 1);
    return true;
}

bool StepParamsBuilder::MoveUp(int index)
{
    if (index <= 0 || index >= m_displayStepParamsNum)
        return false;
    // The same move in each array, since a step is nothing but the entries that share an index.
    for (const OM::AttributeId* att : {&m_diameterAttId, &m_lengthAttId, &m_angleAttId, &m_cornerRadiusAttId})
        OM_reorder_elems(this, *att, index, index - 1);
    return true;
}

bool StepParamsBuilder::MoveDown(int index)
{
    // The last step in use cannot go down: an entry after it is no step and must not be drawn into
    // the list.
    if (index < 0 || index >= m_displayStepParamsNum - 1)
        return false;
    for (const OM::AttributeId* att : {&m_diameterAttId, &m_lengthAttId, &m_angleAttId, &m_cornerRadiusAttId})
        OM_reorder_elems(this, *att, index, index + 1);
    return true;
}

bool StepParamsBuilder::GetStepParams(int index, double* diameter, double* length, double* angle,
                                      double* cornerRadius)
{
    if (index < 0 || index >= m_displayStepParamsNum)
        return false;
    if (diameter)
        *diameter = m_diameter[index];
    if (length)
        *length = m_length[index];
    if (angle)
        *angle = m_angle[index];
    if (cornerRadius)
        *cornerRadius = m_cornerRadius[index];
    return true;
}

int StepParamsBuilder::GetAllStepParams(double** diameters, double** lengths, double** angles, double** cornerRadii)
{
    const int count = m_displayStepParamsNum;
    CopyTableColumn(diameters, m_diameter, count);
    CopyTableColumn(lengths, m_length, count);
    CopyTableColumn(angles, m_angle, count);
    CopyTableColumn(cornerRadii, m_cornerRadius, count);
    return count;
}

bool StepParamsBuilder::ParentTipDiameter(double* diameter) const
{
    // The parent is whatever the caller gave: only a live drill has a tip to compare with.
    if (!OM_valid_pointer(m_parentBuilder))
        return false;
    // The stored void* is read back as an OM::Object*, so that is the address SetParentBuilder
    // must be given. An object that is no drill then ends as a null tip.
    auto* drill = dynamic_cast<DrillToolBuilder*>(static_cast<OM::Object*>(m_parentBuilder));
    InheritableDoubleBuilder* tip = drill ? drill->GetTLTipDiameterBuilder() : nullptr;
    if (!tip)
        return false;
    *diameter = tip->GetValue();
    return true;
}

// Tests the angle's upper limit, the diameter, the length and then the fit to the step before, and
// returns the first code met; the corner radius takes no part. The step before is read from the
// arrays, so it must already be stored there.
int StepParamsBuilder::ValidateInputData(double diameter, double length, double angle, double, int index)
{
    using namespace step_params;
    // The diameter the step starts from: where the step before ends, or the drill's tip for the first.
    double reference = 0.0;
    bool hasReference = true;
    if (index > 0) {
        const int k = index - 1;
        const double before = GetAngleElement(k) * kToRadians;
        // A cone widens the diameter by 2 * length * tan(angle / 2): diameter 10, length 5 and 90
        // degrees end at 10 + 2 * 5 * 1 = 20. A negative angle narrows it, and an angle of 0
        // leaves the diameter itself as the reference.
        reference = GetDiameterElement(k);
        if (std::fabs(before) > kTolerance)
            reference += 2 * GetLengthElement(k) * std::tan(before / 2);
    } else {
        // Without a tip the first step skips the comparison at the end; its own values are still
        // tested.
        hasReference = ParentTipDiameter(&reference);
    }
    const double a = angle * kToRadians;
    if (merrow::bounds::Above(a, kMaxAngle))
        return 3776125;
    if (merrow::bounds::Below(diameter, kTolerance))
        return 3776126;
    if (merrow::bounds::Below(length, kTolerance))
        return 3776127;
    // From a reference of 20, a step of 25 with a negative angle gives 3776124, and a step of 15
    // with a positive one gives 3776128. A diameter within the tolerance of 20 goes with either
    // sign.
    if (hasReference) {
        if (diameter >= reference - kTolerance) {
            if (diameter > reference + kTolerance && a < -kTolerance)
                return 3776124;
        } else if (a > kTolerance) {
            return 3776128;
        }
    }
    return 0;
}

int StepParamsBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    int result = 0;
    // Going in order means that the step before has passed its own tests by the time its end
    // serves as a reference.
    for (int i = 0; i < m_displayStepParamsNum; ++i) {
        result = ValidateInputData(m_diameter[i], m_length[i], m_angle[i], m_cornerRadius[i], i);
        if (result > 0)
            return result;
    }
    return result;
}

void StepParamsBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    if (!GetParamObject())
        return; // gone under the builder, and validation skipped: nothing to write
    SetDataFromDialog();
}

void StepParamsBuilder::SetDataFromDialog()
{
    using namespace step_params;
    if (MACH__checking_level > 0) {
        if (GetDiameterCount() != GetLengthCount())
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "GetDiameterCount() == GetLengthCount()");
        if (GetLengthCount() != GetAngleCount())
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "GetLengthCount() == GetAngleCount()");
        if (GetAngleCount() != GetCornerRadiusCount())
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "GetAngleCount() == GetCornerRadiusCount()");
    }
    // Takes the whole array, not just the steps in use, because the PARAM is given the full
    // lengths below. The factor matters for the angles: 90 degrees goes back as about 1.5708
    // radians.
    auto copy = [](const OM::Vla<double>& array, double factor) {
        std::vector<double> values(static_cast<std::size_t>(array.size()));
        for (int i = 0; i < array.size(); ++i)
            values[static_cast<std::size_t>(i)] = array[i] * factor;
        return values;
    };
    const std::vector<double> diameters = copy(m_diameter, 1.0);
    const std::vector<double> lengths = copy(m_length, 1.0);
    const std::vector<double> angles = copy(m_angle, kToRadians);
    const std::vector<double> radii = copy(m_cornerRadius, 1.0);
    PARAM* param = GetParamObject();
    param->set_int(kInUse, m_displayStepParamsNum);
    param->set_length_array(kDiameters, GetDiameterCount(), diameters.data());
    param->set_length_array(kLengths, GetLengthCount(), lengths.data());
    param->set_double_array(kAngles, GetAngleCount(), angles.data());
    param->set_length_array(kCornerRadii, GetCornerRadiusCount(), radii.data());
}

double StepParamsBuilder::GetDiameterElement(int index) const { return TableElement(m_diameter, index); }
double StepParamsBuilder::GetLengthElement(int index) const { return TableElement(m_length, index); }
double StepParamsBuilder::GetAngleElement(int index) const { return TableElement(m_angle, index); }
double StepParamsBuilder::GetCornerRadiusElement(int index) const
{
    return TableElement(m_cornerRadius, index);
}

} // namespace VORN::CamBuilder
