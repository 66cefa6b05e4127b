/*
 * Keeps a minimum and maximum stepover together with two resizable lists, distances and passes.
 * InitCreate refuses a null PARAM, initialises the base and then calls UpdateData. The lists are
 * set by separate calls that each replace length and contents, so a caller wanting them paired
 * must pass equal counts.
 */
#include "contouring/CamBuilder_BndStepoverCiBuilder.hpp"

namespace VORN::CamBuilder {

void BndStepoverCiBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "BndStepoverCiBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    UpdateData();
}

void BndStepoverCiBuilder::GetStepoverMinMax(double* minimum, double* maximum)
{
    if (minimum)
        *minimum = m_stepoverMin;
    if (maximum)
        *maximum = m_stepoverMax;
}

void BndStepoverCiBuilder::SetStepoverMinMax(double minimum, double maximum)
{
    merrow::glue::Store(this, m_stepoverMin, minimum);
    merrow::glue::Store(this, m_stepoverMax, maximum);
}

// A null values pointer asks for the count alone, so a caller can size its buffer first. The count
// is output only: the whole list is copied, whatever value it held on entry.
void BndStepoverCiBuilder::GetStepoverVarDists(double* values, int* count) const
{
    const int n = m_stepoverVarDists.size();
    if (values)
        for (int i = 0; i < n; ++i)
            values[i] = m_stepoverVarDists[i];
    if (count)
        *count = n;
}

// A negative count empties the list. Null values with count 3 store three zeros.
void BndStepoverCiBuilder::SetStepoverVarDists(const double* values, int count)
{
    if (count < 0)
        count = 0;
    merrow::glue::SetLength(this, m_stepoverVarDistsAttId, count);
    for (int i = 0; i < count; ++i)
        merrow::glue::SetRealElement(this, m_stepoverVarDistsAttId, i, values ? values[i] : 0.0);
}

void BndStepoverCiBuilder::GetStepoverVarPasses(int* values, int* count) const
{
    const int n = m_stepoverVarPasses.size();
    if (values)
        for (int i = 0; i < n; ++i)
            values[i] = m_stepoverVarPasses[i];
    if (count)
        *count = n;
}

// Treats negative counts and null values as SetStepoverVarDists does, and leaves the distances
// untouched.
void BndStepoverCiBuilder::SetStepoverVarPasses(const int* values, int count)
{
    if (count < 0)
        count = 0;
    merrow::glue::SetLength(this, m_stepoverVarPassesAttId, count);
    for (int i = 0; i < count; ++i)
        merrow::glue::SetIntElement(this, m_stepoverVarPassesAttId, i, values ? values[i] : 0);
}

char* BndStepoverCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.BndStepoverCiBuilder"); }

} // namespace VORN::CamBuilder
