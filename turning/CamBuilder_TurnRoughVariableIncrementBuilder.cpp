/*
 * Edits a list of rows held in two parallel arrays and exchanges it with two PARAM array items.
 * ReadRows fills the list at creation and on a refresh, dropping the padding at the end; the
 * commit adds padding again. Row edits change both arrays together and check their common length
 * through GetItemsNumber. If the stored arrays cannot be paired, the unread flag blocks both
 * adding rows and writing back.
 */
#include "turning/CamBuilder_TurnRoughVariableIncrementBuilder.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"
#include "dostrel/om.hpp"
#include "wendal/eq.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace VORN::CamBuilder {

using TurnItem::Kind;

namespace {
constexpr int kTrviPassesItem = 2857;
constexpr int kTrviIncrementsItem = 2858;
constexpr int kTrviDefaultMaxRows = 6;
// Increments up to this size count as zero when the padding is stripped.
constexpr double kTrviEmptyIncrement = 1e-10;

// Takes the line from the caller, so that the error names the place of the check and not this
// helper.
[[noreturn]] void TrviRaiseNoParam(int line)
{
    ERROR_raise(MERROW_FILE, line, 3775002, "TurnRoughVariableIncrementBuilder class received no PARAM object.");
}
} // namespace

bool TurnRoughVariableIncrementBuilder::ItemsApply()
{
    // A row needs both of its halves, so one applicable item alone counts as none.
    return TurnItem::Applies(*this, kTrviPassesItem) && TurnItem::Applies(*this, kTrviIncrementsItem);
}

void TurnRoughVariableIncrementBuilder::InitCreate(PARAM* param)
{
    if (!param)
        TrviRaiseNoParam(__LINE__);
    CamCiBaseBuilder::InitCreate(param);
    ReadRows(*param);
    // Set after reading and not used to cut the list: eight stored rows stay eight although the
    // maximum is six.
    SetMaxItemsNum(kTrviDefaultMaxRows);
    SetHasOneDefaultItem(true);
}

void TurnRoughVariableIncrementBuilder::ReadRows(PARAM& param)
{
    bool unread = false;
    if (ItemsApply()) {
        const int passesLength = param.ask_array_length(kTrviPassesItem);
        const int incrementsLength = param.ask_array_length(kTrviIncrementsItem);
        int rows = std::min(passesLength, incrementsLength);
        // A negative length would turn into a huge size when cast, hence the lower bound of zero.
        std::vector<int> passes(static_cast<std::size_t>(std::max(passesLength, 0)));
        std::vector<double> increments(static_cast<std::size_t>(std::max(incrementsLength, 0)));
        if (rows > 0) {
            TurnItem::AskArray<Kind::Int>(param, kTrviPassesItem, -1, passes.data());
            TurnItem::AskArray<Kind::Length>(param, kTrviIncrementsItem, -1, increments.data());
        }
        // Zero rows at the end are the padding of the stored arrays.
        while (rows > 0 && passes[rows - 1] == 0 && std::fabs(increments[rows - 1]) <= kTrviEmptyIncrement)
            --rows;
        // With lengths 6 and 6 and passes 2, 1, 0, 0, 0, 0 over zero increments, rows is 2 and
        // both are loaded. With lengths 6 and 4 and a used row among the first four, nothing is
        // loaded and the list is marked unread. If those four are all padding, rows is 0 and the
        // list is simply empty.
        if (rows > 0 && passesLength != incrementsLength) {
            unread = true;
        } else if (rows > 0) {
            // Both lengths are set first, because the elements are then stored by index.
            SetNumberOfPassesCount(rows);
            SetIncrementCount(rows);
            for (int row = 0; row < rows; ++row) {
                SetNumberOfPassesElement(row, passes[row]);
                SetIncrementElement(row, increments[row]);
            }
        }
    }
    // Stored on every path, so a refresh that finds matching arrays also lifts an earlier block.
    SetUnread(unread);
}

void TurnRoughVariableIncrementBuilder::post_copy()
{
    CamCiBaseBuilder::post_copy();
    // The flag is a plain member. Without this line a copy would start with false and its commit
    // could overwrite rows that were never read.
    if (const TurnRoughVariableIncrementBuilder* original = merrow::glue::CopiedFrom(this))
        m_unread = original->m_unread;
}

void TurnRoughVariableIncrementBuilder::UpdateData()
{
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // ReadRows adds nothing when the items do not apply or the lengths differ, so old rows would
    // survive without this clearing. The maximum is left as the caller set it.
    SetNumberOfPassesCount(0);
    SetIncrementCount(0);
    ReadRows(*param);
}

char* TurnRoughVariableIncrementBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.TurnRoughVariableIncrementBuilder");
}

int TurnRoughVariableIncrementBuilder::validate_nothrow()
{
    if (!GetParamObject())
        return 3775002;
    // The commit's buffers are as long as the maximum.
    if (m_maxItemsNum > OM::MaxArrayLength && !m_unread && ItemsApply())
        return OM::ErrorIndexOutOfRange;
    const double t = EQ_ask_length_tolerance();
    const int rows = std::min(m_numberOfPasses.size(), m_increment.size());
    // Adds up the total depth of the rows: 2 passes of 0.5 and 1 of 0.25 give 1.25. The first bad
    // row decides the code. An empty list has the sum 0 and is refused with 3778426 when the
    // tolerance is positive.
    double sum = 0.0;
    for (int row = 0; row < rows; ++row) {
        if (m_numberOfPasses[row] < 0)
            return 3778424;
        if (m_increment[row] < -t)
            return 3778425;
        sum += m_numberOfPasses[row] * m_increment[row];
    }
    return sum < t ? 3778426 : 0;
}

void TurnRoughVariableIncrementBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param || m_unread || !ItemsApply())
        return;
    // Rows read beyond the maximum are written back too: a commit must not drop stored rows.
    const int rows = std::min(m_numberOfPasses.size(), m_increment.size());
    // A maximum no array item can hold is refused before anything is written.
    if (m_maxItemsNum > OM::MaxArrayLength)
        OM::ThrowIndexOutOfRange(m_maxItemsNum, 0, OM::MaxArrayLength);
    // Three rows with a maximum of 6 are written as 6 elements; eight rows with the same maximum
    // are written as 8.
    const int count = std::max(rows, m_maxItemsNum);
    std::vector<int> passes(static_cast<std::size_t>(std::max(count, 0)), 0);
    std::vector<double> increments(passes.size(), 0.0);
    for (int row = 0; row < rows; ++row) {
        passes[row] = m_numberOfPasses[row];
        increments[row] = m_increment[row];
    }
    // Both items get the same count, which is what lets the next ReadRows pair them.
    TurnItem::PutArray<Kind::Int>(*param, kTrviPassesItem, count, passes.data());
    TurnItem::PutArray<Kind::Length>(*param, kTrviIncrementsItem, count, increments.data());
}

int TurnRoughVariableIncrementBuilder::GetItemsNumber()
{
    if (m_numberOfPasses.size() != m_increment.size())
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "The number of passes and increment are different.");
    return m_increment.size();
}

bool TurnRoughVariableIncrementBuilder::ModifySelectedItem(int row, int passes, double increment)
{
    // The negative test comes first, so a negative row returns false without the length comparison
    // that may raise.
    if (row < 0 || row >= GetItemsNumber())
        return false;
    SetNumberOfPassesElement(row, passes);
    SetIncrementElement(row, increment);
    return true;
}

bool TurnRoughVariableIncrementBuilder::AddNewItem(int row, int passes, double increment)
{
    const int rows = GetItemsNumber();
    // Checked before the position, so a full list raises even for a row that would otherwise
    // return false.
    if (m_maxItemsNum < rows + 1)
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "The item number is more than maximum.");
    if (row < 0 || row > rows || m_unread)
        return false;
    SetNumberOfPassesCount(rows + 1);
    SetIncrementCount(rows + 1);
    // Runs from the end so that no row is overwritten before it has been moved. Inserting at 1
    // into three rows moves row 2 to 3, then row 1 to 2, and leaves row 1 free.
    for (int k = rows; k > row; --k) {
        SetNumberOfPassesElement(k, m_numberOfPasses[k - 1]);
        SetIncrementElement(k, m_increment[k - 1]);
    }
    SetNumberOfPassesElement(row, passes);
    SetIncrementElement(row, increment);
    return true;
}

bool TurnRoughVariableIncrementBuilder::DeleteSelectedItem(int row)
{
    const int rows = GetItemsNumber();
    if (rows == 0 || row < 0)
        return false;
    if (row < rows) {
        // The same index is removed from both arrays, or the later passes would pair with the
        // wrong increments.
        OM_remove_elems(this, m_numberOfPassesAttId, row, 1);
        OM_remove_elems(this, m_incrementAttId, row, 1);
    }
    return true;
}

bool TurnRoughVariableIncrementBuilder::MoveUpSelectedItem(int row)
{
    if (row < 1 || row >= GetItemsNumber())
        return false;
    SwapRows(row - 1, row);
    return true;
}

bool TurnRoughVariableIncrementBuilder::MoveDownSelectedItem(int row)
{
    if (row < 0 || row >= GetItemsNumber() - 1)
        return false;
    SwapRows(row, row + 1);
    return true;
}

void TurnRoughVariableIncrementBuilder::SwapRows(int a, int b)
{
    // Row a is saved first because the next two calls overwrite it.
    const int passes = m_numberOfPasses[a];
    const double increment = m_increment[a];
    SetNumberOfPassesElement(a, m_numberOfPasses[b]);
    SetIncrementElement(a, m_increment[b]);
    SetNumberOfPassesElement(b, passes);
    SetIncrementElement(b, increment);
}

void TurnRoughVariableIncrementBuilder::GetAllData(int* passes, double* increments)
{
    const int rows = GetItemsNumber();
    for (int row = 0; row < rows; ++row) {
        // Either pointer may be null, which skips that column.
        if (passes)
            passes[row] = m_numberOfPasses[row];
        if (increments)
            increments[row] = m_increment[row];
    }
}

int TurnRoughVariableIncrementBuilder::GetNumberOfPassesElement(int index) const
{
    // Tested against this array's own length, so the getter also works while the two arrays
    // differ.
    if (index < 0 || index >= m_numberOfPasses.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_numberOfPasses, index);
    return m_numberOfPasses[index];
}

double TurnRoughVariableIncrementBuilder::GetIncrementElement(int index) const
{
    if (index < 0 || index >= m_increment.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_increment, index);
    return m_increment[index];
}

void TurnRoughVariableIncrementBuilder::SetNumberOfPassesElement(int index, int value)
{
    merrow::glue::SetIntElement(this, m_numberOfPassesAttId, index, value);
}

void TurnRoughVariableIncrementBuilder::SetIncrementElement(int index, double value)
{
    merrow::glue::SetRealElement(this, m_incrementAttId, index, value);
}

} // namespace VORN::CamBuilder
