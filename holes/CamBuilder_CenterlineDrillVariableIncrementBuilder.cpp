/*
 * Keeps variable drilling increments as rows of a pass count and an increment, held in two
 * parallel arrays, and moves them between a PARAM and a caller. InitCreate loads the rows through
 * InitData, the list methods read and edit them, validate_nothrow checks them and CommitToImpl
 * writes them back. The increment array decides how many rows there are; the pass array may be
 * shorter, so the row methods read it through PassesAt. Commit writes a fixed six rows padded with
 * zeros, and loading strips that padding again.
 */
#include "holes/CamBuilder_CenterlineDrillVariableIncrementBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "hambry/cmem.hpp"
#include "wendal/eq.hpp"

#include <algorithm>
#include <cmath>

namespace VORN::CamBuilder {

namespace CenterlineDrillVariableIncrementLocal {
constexpr int kCdviPassesItem = 534;
constexpr int kCdviIncrementsItem = 533;
constexpr int kCdviStoredRows = 6;
constexpr double kCdviEmptyIncrement = 1e-10;

// Takes the line from the caller so the error points at the failed check, not at this helper.
// Being noreturn, it lets the code after a check rely on the PARAM.
[[noreturn]] void CdviRaiseNoParam(int line)
{
    ERROR_raise(MERROW_FILE, line, 3775002, "CenterlineDrillVariableIncrementBuilder class received no PARAM object.");
}

// A zeroed block of the host's persistent memory, released on every way out.
template <class T>
class CdviBuffer {
public:
    explicit CdviBuffer(int count)
        : m_data(static_cast<T*>(CMEM_private_alloc_persistent(static_cast<std::size_t>(count), sizeof(T), __LINE__,
                                                               MERROW_FILE)))
    {
    }
    ~CdviBuffer() { CMEM_private_delete_object(m_data, __LINE__, MERROW_FILE); }
    // Copying is barred because two buffers would release the same block.
    CdviBuffer(const CdviBuffer&) = delete;
    CdviBuffer& operator=(const CdviBuffer&) = delete;
    T* data() const { return m_data; }
    // No bounds check: the caller keeps the index below the count it asked for.
    T& operator[](int i) const { return m_data[i]; }

private:
    T* m_data;
};
} // namespace CenterlineDrillVariableIncrementLocal

void CenterlineDrillVariableIncrementBuilder::InitCreate(PARAM* param)
{
    using namespace CenterlineDrillVariableIncrementLocal;
    if (!param)
        CdviRaiseNoParam(__LINE__);
    CamCiBaseBuilder::InitCreate(param);
    InitData();
}

char* CenterlineDrillVariableIncrementBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.CenterlineDrillVariableIncrementBuilder");
}

void CenterlineDrillVariableIncrementBuilder::InitData()
{
    using namespace CenterlineDrillVariableIncrementLocal;
    PARAM* param = GetParamObject();
    if (!param)
        CdviRaiseNoParam(__LINE__);
    // Rows need both halves, so one item that does not apply leaves the list unfilled.
    if (AskParamStatus(kCdviPassesItem) == PARAM_STATUS_NOT_APPLICABLE ||
        AskParamStatus(kCdviIncrementsItem) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    const int passesLength = param->ask_array_length(kCdviPassesItem);
    const int incrementsLength = param->ask_array_length(kCdviIncrementsItem);
    // The items may differ in length; only rows present in both are taken. Stopping below 1 also
    // keeps both allocations from getting a zero or negative count.
    int rows = std::min(passesLength, incrementsLength);
    if (rows < 1)
        return;
    CdviBuffer<int> passes(passesLength);
    CdviBuffer<double> increments(incrementsLength);
    param->ask_int_array(kCdviPassesItem, -1, passes.data());
    param->ask_length_array(kCdviIncrementsItem, -1, increments.data());
    // Zero rows at the end are the padding of the fixed-size items.
    while (rows > 0 && passes[rows - 1] == 0 && std::fabs(increments[rows - 1]) <= kCdviEmptyIncrement)
        --rows;
    // With passes 3, 2, 0, 0, 0, 0 and increments 5, 2.5, 0, 0, 0, 0 two rows remain. A zero row
    // between filled ones is kept, since trimming stops at the first filled row from the end.
    if (rows < 1)
        return;
    // Both arrays get their size first, because the element setters address existing positions.
    SetArraysLength(rows);
    for (int row = 0; row < rows; ++row) {
        SetNumberPassesElement(row, passes[row]);
        SetVariableIncrementElement(row, increments[row]);
    }
}

void CenterlineDrillVariableIncrementBuilder::CommitToImpl()
{
    using namespace CenterlineDrillVariableIncrementLocal;
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return; // gone under the builder, and validation skipped: nothing to write
    // Each item is checked by itself here, so one can be written while the other does not apply.
    if (AskParamStatus(kCdviPassesItem) != PARAM_STATUS_NOT_APPLICABLE) {
        CdviBuffer<int> passes(kCdviStoredRows);
        for (int row = 0; row < kCdviStoredRows; ++row)
            passes[row] = PassesAt(row);
        param->set_int_array(kCdviPassesItem, kCdviStoredRows, passes.data());
    }
    if (AskParamStatus(kCdviIncrementsItem) != PARAM_STATUS_NOT_APPLICABLE) {
        CdviBuffer<double> increments(kCdviStoredRows);
        // Rows beyond the list keep the zero of the fresh buffer, which is the padding InitData
        // strips.
        for (int row = 0; row < kCdviStoredRows && row < m_variableIncrement.size(); ++row)
            increments[row] = m_variableIncrement[row];
        param->set_length_array(kCdviIncrementsItem, kCdviStoredRows, increments.data());
    }
}

int CenterlineDrillVariableIncrementBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    const double t = EQ_ask_length_tolerance();
    double sum = 0.0;
    for (int row = 0, rows = GetListLength(); row < rows; ++row) {
        const int passes = PassesAt(row);
        const double increment = m_variableIncrement[row];
        if (passes < 0)
            return 3778510;
        // Comparing with minus the tolerance lets a tiny negative rounding error pass as zero.
        if (merrow::bounds::Below(increment, -t))
            return 3778511;
        sum += passes * increment;
    }
    // Three passes of 5 and two of 2.5 give 20 and pass. An empty list sums to 0 and returns
    // 3778512, as do rows that all have zero passes.
    return sum >= t ? 0 : 3778512;
}

int CenterlineDrillVariableIncrementBuilder::GetListLength()
{
    // Unequal counts are reported only while checking is switched on; the increment count is
    // returned either way.
    if (MACH__checking_level > 0 && GetNumberPassesCount() != GetVariableIncrementCount())
        ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "GetNumberPassesCount() == GetVariableIncrementCount()");
    return GetVariableIncrementCount();
}

bool CenterlineDrillVariableIncrementBuilder::GetListData(int row, int* passes, double* increment)
{
    if (row < 0 || row >= GetListLength())
        return false;
    if (passes)
        *passes = PassesAt(row);
    if (increment)
        *increment = m_variableIncrement[row];
    // A null pointer skips that value, and the result is then false even though the other one was
    // filled in.
    return passes && increment;
}

bool CenterlineDrillVariableIncrementBuilder::SetListData(int passes, double increment)
{
    // The old length is the index of the new last row, so it has to be read before the arrays
    // grow.
    const int row = GetListLength();
    SetArraysLength(row + 1);
    SetNumberPassesElement(row, passes);
    SetVariableIncrementElement(row, increment);
    return true;
}

bool CenterlineDrillVariableIncrementBuilder::UpdateListData(int row, int passes, double increment)
{
    const int rows = GetListLength();
    if (row < 0 || row >= rows)
        return false;
    // Passes shorter than the increments (a caller set its count) grow to them first.
    if (row >= GetNumberPassesCount())
        SetArraysLength(rows);
    SetNumberPassesElement(row, passes);
    SetVariableIncrementElement(row, increment);
    return true;
}

bool CenterlineDrillVariableIncrementBuilder::DeleteListData(int row)
{
    if (row < 0 || row >= GetListLength())
        return false;
    // The pass array may end before this row, and then there is nothing to remove from it. Rows
    // after the removed one move down by one index.
    if (row < GetNumberPassesCount())
        OM_remove_elems(this, m_numberPassesAttId, row, 1);
    OM_remove_elems(this, m_variableIncrementAttId, row, 1);
    return true;
}

// Passing null for both arrays just returns the row count, which a caller can use to size them;
// the arrays need room for that many entries.
int CenterlineDrillVariableIncrementBuilder::GetAllVariableIncrementData(int* passes, double* increments)
{
    const int rows = GetListLength();
    for (int row = 0; row < rows; ++row) {
        if (passes)
            passes[row] = PassesAt(row);
        if (increments)
            increments[row] = m_variableIncrement[row];
    }
    return rows;
}

void CenterlineDrillVariableIncrementBuilder::SetArraysLength(int length)
{
    SetNumberPassesCount(length);
    SetVariableIncrementCount(length);
}

int CenterlineDrillVariableIncrementBuilder::GetNumberPassesElement(int index) const
{
    // Checks against the pass array's own size, which can be smaller than GetListLength.
    if (index < 0 || index >= m_numberPasses.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_numberPasses, index);
    return m_numberPasses[index];
}

void CenterlineDrillVariableIncrementBuilder::SetNumberPassesElement(int index, int value)
{
    merrow::glue::SetIntElement(this, m_numberPassesAttId, index, value);
}

double CenterlineDrillVariableIncrementBuilder::GetVariableIncrementElement(int index) const
{
    if (index < 0 || index >= m_variableIncrement.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_variableIncrement, index);
    return m_variableIncrement[index];
}

void CenterlineDrillVariableIncrementBuilder::SetVariableIncrementElement(int index, double value)
{
    merrow::glue::SetRealElement(this, m_variableIncrementAttId, index, value);
}

} // namespace VORN::CamBuilder
