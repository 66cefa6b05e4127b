/*
 * Presents the inherited stepover type as a zero-based kind and keeps the option labels, index
 * maps and variable stepover tables beside it. InitCreate lets the base initialise from the PARAM,
 * then puts fixed defaults over the stepover values and fills the label and map arrays. The kind
 * has no field of its own: its getter and setter translate through kAmKindTypes each time, so the
 * stepover type stays the single source.
 */
#include "contouring/CamBuilder_AmStepoverCiBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
// Kind -> stepover type, and back.
constexpr int kAmKindTypes[] = {1, 2, 4, 3, 6, 7};
// Must match the length of kAmKindTypes, whose loops and range checks rely on it, and of
// kAmIdentity, which SetOptions copies up to this count.
constexpr int kAmKindCount = 6;

constexpr const char* kAmOptionLabels[] = {"Constant", "Scallop", "Tool Diameter", "Variable", "Angular"};
constexpr int kAmIdentity[] = {0, 1, 2, 3, 4, 5};

// The length is the array's current one, so before SetOptions has filled a map even index 0 is
// reported as out of range.
int CheckedAmIndex(const OM::Vla<int>& array, int index)
{
    if (index < 0 || index >= array.size())
        OM::VariableObject::ThrowIndexOutOfRange(&array, index);
    return array[index];
}
} // namespace

void AmStepoverCiBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "AmStepoverCiBuilder class received no PARAM object.");
    // Has to come before the setters, so that the defaults below replace whatever the base
    // initialisation stored.
    StepoverCiBuilder::InitCreate(param);
    SetStepoverType(1);
    SetStepoverApplyMethod(0);
    SetStepoverDist(0.1);
    SetStepoverScallop(0.001);
    SetStepoverPercent(50);
    SetStepoverDegree(5);
    SetOptions(kAmOptionLabels, 5, kAmIdentity, kAmKindCount, kAmIdentity, kAmKindCount);
    SetAmStepoverOptionNum(5);
}

// Sets each map's length before writing its elements, so a second call replaces the earlier maps
// even when they were longer. The source arrays must hold at least rawCount and stepCount entries,
// as nothing here checks them.
void AmStepoverCiBuilder::SetOptions(const char* const* labels, int count, const int* rawToStep, int rawCount,
                                     const int* stepToRaw, int stepCount)
{
    m_labelTexts.Assign(this, m_amStepoverTypeLabelAttId, m_amStepoverTypeLabel, labels, count);
    merrow::glue::SetLength(this, m_rawStepToStepAttId, rawCount);
    for (int i = 0; i < rawCount; ++i)
        merrow::glue::SetIntElement(this, m_rawStepToStepAttId, i, rawToStep[i]);
    merrow::glue::SetLength(this, m_stepToRawStepAttId, stepCount);
    for (int i = 0; i < stepCount; ++i)
        merrow::glue::SetIntElement(this, m_stepToRawStepAttId, i, stepToRaw[i]);
}

// Searches the table backwards from type to kind: type 4 is found at index 2, so the kind is 2. A
// type missing from the table, such as 5, gives 0, the same answer as type 1.
int AmStepoverCiBuilder::GetAmStepoverType() const
{
    for (int kind = 0; kind < kAmKindCount; ++kind)
        if (kAmKindTypes[kind] == GetStepoverType())
            return kind;
    return 0;
}

// Kind 3 stores type 3, but kind 4 stores type 6. A kind outside 0 to 5 stores type 1, which reads
// back as kind 0.
void AmStepoverCiBuilder::SetAmStepoverType(int kind)
{
    SetStepoverType(kind >= 0 && kind < kAmKindCount ? kAmKindTypes[kind] : 1);
}

// Any value but 0 or 1 is ignored without an error, and the earlier method stays.
void AmStepoverCiBuilder::SetStepoverApplyMethod(int method)
{
    if (method == 0 || method == 1)
        merrow::glue::Store(this, m_stepoverApplyMethod, method);
}

const char* AmStepoverCiBuilder::GetAmStepoverTypeLabel(int option) const
{
    return UdeTextArray::Get(m_amStepoverTypeLabel, option);
}

int AmStepoverCiBuilder::GetRawStepToStep(int option) const { return CheckedAmIndex(m_rawStepToStep, option); }

int AmStepoverCiBuilder::GetStepToRawStep(int kind) const { return CheckedAmIndex(m_stepToRawStep, kind); }

void AmStepoverCiBuilder::GetStepoverVariable(double sizes[6]) const
{
    for (int i = 0; i < 6; ++i)
        sizes[i] = m_stepoverVariable[i];
}

void AmStepoverCiBuilder::GetStepoverMultiplicity(int passes[6]) const
{
    for (int i = 0; i < 6; ++i)
        passes[i] = m_stepoverMultiplicity[i];
}

// Either pointer may be null when the caller wants just one of the limits.
void AmStepoverCiBuilder::GetAmStepoverMinMax(double* minimum, double* maximum) const
{
    if (minimum)
        *minimum = m_amStepoverMinMax[0];
    if (maximum)
        *maximum = m_amStepoverMinMax[1];
}

// Valid indices are 0 to 5; the same index in SetStepoverMultiplicity addresses the matching
// number of passes.
void AmStepoverCiBuilder::SetStepoverVariable(int index, double size)
{
    if (index < 0 || index >= 6)
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "AmStepoverCiBuilder has no variable stepover %d.", index);
    merrow::glue::Store(this, m_stepoverVariable[index], size);
}

void AmStepoverCiBuilder::SetStepoverMultiplicity(int index, int passes)
{
    if (index < 0 || index >= 6)
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "AmStepoverCiBuilder has no variable stepover %d.", index);
    merrow::glue::Store(this, m_stepoverMultiplicity[index], passes);
}

void AmStepoverCiBuilder::SetAmStepoverMinMax(double minimum, double maximum)
{
    merrow::glue::Store(this, m_amStepoverMinMax[0], minimum);
    merrow::glue::Store(this, m_amStepoverMinMax[1], maximum);
}

char* AmStepoverCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.AmStepoverCiBuilder"); }

} // namespace VORN::CamBuilder
