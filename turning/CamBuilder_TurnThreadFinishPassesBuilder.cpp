/*
 * Edits the list of thread finish passes, where a row is a pass count and an increment held at the
 * same position of two parallel arrays. InitData loads the rows from two parameter items and drops
 * the padding at the end; the row methods then change both arrays together. A commit checks the
 * row limit, validates unless told to skip, and writes both items at full length. The limit is
 * itself a stored field that InitData sets first, and validation and commit both depend on it.
 */
#include "turning/CamBuilder_TurnThreadFinishPassesBuilder.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"
#include "wendal/eq.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace VORN::CamBuilder {

using TurnItem::Kind;

namespace {
constexpr int kTtfpPassesItem = 3360;
constexpr int kTtfpIncrementsItem = 3361;
// Serves both as the row limit and as the number of entries written to each item.
constexpr int kTtfpMaxRows = 100;
// An increment no larger than this counts as zero when the padding is recognized.
constexpr double kTtfpEmptyIncrement = 1e-10;
// More rows than the items hold: a commit would drop the rest.
constexpr int kTtfpTooManyRows = 3778613;
} // namespace

void TurnThreadFinishPassesBuilder::InitCreate(PARAM* param)
{
    // Tested before the builder is placed in a part: a null PARAM has none.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "TurnThreadFinishPassesBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // Must follow the base initialization, since it gets its PARAM from the builder and not as an
    // argument.
    InitData();
}

char* TurnThreadFinishPassesBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.TurnThreadFinishPassesBuilder");
}

// Stores the limit and also returns it.
int TurnThreadFinishPassesBuilder::SetArraysLength()
{
    merrow::glue::Store(this, m_maxTurnThreadFinishPassesNumber, kTtfpMaxRows);
    return m_maxTurnThreadFinishPassesNumber;
}

void TurnThreadFinishPassesBuilder::InitData()
{
    // Set before the early returns below, so that a builder without usable items still has a limit
    // to validate and commit against.
    const int max = SetArraysLength();
    PARAM* param = GetParamObject();
    // A row needs both halves, so if either item does not apply nothing is loaded.
    if (!param || !TurnItem::Applies(*this, kTtfpPassesItem) || !TurnItem::Applies(*this, kTtfpIncrementsItem))
        return;
    // Entries beyond the maximum lie outside what a commit writes: the list is cut to the maximum.
    int rows = std::min({param->ask_array_length(kTtfpPassesItem), param->ask_array_length(kTtfpIncrementsItem), max});
    if (rows <= 0)
        return;
    // Sized by the maximum and not by the rows found, because the maximum is the length passed to
    // the reads below.
    std::vector<int> passes(static_cast<std::size_t>(max), 0);
    std::vector<double> increments(static_cast<std::size_t>(max), 0.0);
    TurnItem::AskArray<Kind::Int>(*param, kTtfpPassesItem, max, passes.data());
    TurnItem::AskArray<Kind::Length>(*param, kTtfpIncrementsItem, max, increments.data());
    // Zero rows at the end are the padding of the stored arrays.
    while (rows > 0 && passes[rows - 1] == 0 && std::fabs(increments[rows - 1]) <= kTtfpEmptyIncrement)
        --rows;
    // Only the tail was trimmed: passes 2, 0, 1, 0 with increments 0.2, 0, 0.1, 0 leave three
    // rows, and the empty one in the middle stays.
    if (rows == 0)
        return;
    SetNumPassesCount(rows);
    SetIncrementCount(rows);
    for (int row = 0; row < rows; ++row) {
        SetNumPassesElement(row, passes[row]);
        SetIncrementElement(row, increments[row]);
    }
}

int TurnThreadFinishPassesBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // Uses RowCount and not GetItemsNumber, whose assertion fires when the arrays differ in
    // length.
    const int rows = RowCount();
    if (rows > m_maxTurnThreadFinishPassesNumber)
        return kTtfpTooManyRows;
    const double t = EQ_ask_length_tolerance();
    for (int row = 0; row < rows; ++row) {
        if (m_numPasses[row] < 0)
            return 3778608;
        // An increment may be zero, or negative within the length tolerance, so rounding does not
        // make a row invalid.
        if (m_increment[row] < -t)
            return 3778609;
    }
    return 0;
}

void TurnThreadFinishPassesBuilder::CommitToImpl()
{
    // Refused even with the checks skipped: the rows past the limit would be lost.
    if (RowCount() > m_maxTurnThreadFinishPassesNumber)
        ERROR_raise(MERROW_FILE, __LINE__, kTtfpTooManyRows, "The thread finish passes hold %d rows, more than %d.",
                    RowCount(), m_maxTurnThreadFinishPassesNumber);
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    SetDataFromDialog();
}

void TurnThreadFinishPassesBuilder::SetDataFromDialog()
{
    if (MACH__checking_level > 0 && GetIncrementCount() != GetNumPassesCount())
        ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "GetIncrementCount() == GetNumPassesCount()");
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // A negative limit is raised to 0, as it would otherwise turn into a huge unsigned vector
    // size.
    const int count = std::max(m_maxTurnThreadFinishPassesNumber, 0);
    // Keeps the copy loop inside the buffers whatever the caller has checked before.
    const int rows = std::min(RowCount(), count);
    std::vector<int> passes(static_cast<std::size_t>(count), 0);
    std::vector<double> increments(passes.size(), 0.0);
    for (int row = 0; row < rows; ++row) {
        passes[row] = m_numPasses[row];
        increments[row] = m_increment[row];
    }
    // The full length goes out each time, so rows deleted in the builder are overwritten by zeros.
    // With three rows and a limit of 100, entries 3 to 99 are zero.
    TurnItem::PutArray<Kind::Int>(*param, kTtfpPassesItem, count, passes.data());
    TurnItem::PutArray<Kind::Length>(*param, kTtfpIncrementsItem, count, increments.data());
}

// The shorter length counts, so a row index below it is valid in both arrays.
int TurnThreadFinishPassesBuilder::RowCount() const { return std::min(m_numPasses.size(), m_increment.size()); }

int TurnThreadFinishPassesBuilder::GetItemsNumber()
{
    if (MACH__checking_level > 0 && GetNumPassesCount() != GetIncrementCount())
        ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "GetNumPassesCount() == GetIncrementCount()");
    return RowCount();
}

// The new row goes to the index equal to the old row count. Setting both lengths also evens out
// unequal arrays: with 4 and 3 entries the count is 3, both become 4 long, and the surplus entry
// at index 3 is overwritten.
bool TurnThreadFinishPassesBuilder::Add(int passes, double increment)
{
    const int rows = GetItemsNumber();
    SetNumPassesCount(rows + 1);
    SetIncrementCount(rows + 1);
    SetNumPassesElement(rows, passes);
    SetIncrementElement(rows, increment);
    return true;
}

bool TurnThreadFinishPassesBuilder::Modify(int row, int passes, double increment)
{
    // The row must already exist; unlike Add, this never lengthens the arrays.
    if (row < 0 || row >= GetItemsNumber())
        return false;
    SetNumPassesElement(row, passes);
    SetIncrementElement(row, increment);
    return true;
}

bool TurnThreadFinishPassesBuilder::Delete(int row)
{
    if (row < 0 || row >= GetItemsNumber())
        return false;
    // The same position leaves both arrays, so the pairs stay matched. Later rows move up by one,
    // and a caller deleting several should go from the last to the first.
    OM_remove_elems(this, m_numPassesAttId, row, 1);
    OM_remove_elems(this, m_incrementAttId, row, 1);
    return true;
}

bool TurnThreadFinishPassesBuilder::GetTurnThreadFinishPasses(int row, int* passes, double* increment)
{
    if (row < 0 || row >= GetItemsNumber())
        return false;
    if (passes)
        *passes = m_numPasses[row];
    if (increment)
        *increment = m_increment[row];
    return true;
}

int TurnThreadFinishPassesBuilder::GetAllTurnThreadFinishPasses(int** passes, double** increments)
{
    const int rows = GetItemsNumber();
    if (rows <= 0)
        return rows;
    // Both arrays are allocated before the output pointers are looked at, which lets a single loop
    // fill them.
    auto* passesOut = static_cast<int*>(SM_alloc_persistent(sizeof(int) * static_cast<std::size_t>(rows)));
    auto* incrementsOut = static_cast<double*>(SM_alloc_persistent(sizeof(double) * static_cast<std::size_t>(rows)));
    for (int row = 0; row < rows; ++row) {
        passesOut[row] = m_numPasses[row];
        incrementsOut[row] = m_increment[row];
    }
    // A caller without room for one array still gets the other; what it cannot take is not kept.
    if (passes)
        *passes = passesOut;
    else
        SM_free(passesOut);
    if (increments)
        *increments = incrementsOut;
    else
        SM_free(incrementsOut);
    return rows;
}

int TurnThreadFinishPassesBuilder::GetNumPassesElement(int index) const
{
    if (index < 0 || index >= m_numPasses.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_numPasses, index);
    return m_numPasses[index];
}

double TurnThreadFinishPassesBuilder::GetIncrementElement(int index) const
{
    if (index < 0 || index >= m_increment.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_increment, index);
    return m_increment[index];
}

void TurnThreadFinishPassesBuilder::SetNumPassesElement(int index, int value)
{
    merrow::glue::SetIntElement(this, m_numPassesAttId, index, value);
}

void TurnThreadFinishPassesBuilder::SetIncrementElement(int index, double value)
{
    merrow::glue::SetRealElement(this, m_incrementAttId, index, value);
}

} // namespace VORN::CamBuilder
