/*
 * Converts between two forms of one list: the PARAM's item holds an increment per pass, while the
 * builder holds running totals. InitCreate stores the two item indices and loads the totals
 * through InitData, and UpdateData empties the list and loads it again. Callers then edit the
 * totals with ModifyItem and UpdateList, validate_nothrow checks them against each other and the
 * tool diameter, and CommitToImpl turns them back into increments padded to the maximum count.
 */
#include "milling/CamBuilder_StockPerPassBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "wendal/eq.hpp"

#include <algorithm>
#include <vector>

namespace VORN::CamBuilder {

namespace {
constexpr int kStockMostPasses = 30; // more passes are not read
constexpr int kStockMaximumCount = 29;
constexpr int kStockToolDiameterItem = 1000;
} // namespace

void StockPerPassBuilder::InitCreate(PARAM* param, int passesIndex, int disIndex)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "StockPerPassBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // Both indices must be stored before InitData, which reads the items through them.
    SetPassesIndex(passesIndex);
    SetDisIndex(disIndex);
    InitData();
}

char* StockPerPassBuilder::ask_journal_class_name() { return SM_string_copy("CAM.StockPerPassBuilder"); }

void StockPerPassBuilder::InitData()
{
    // The PARAM is used without a null test here, so callers must have one: InitCreate raises on
    // null and UpdateData returns early.
    PARAM* param = GetParamObject();
    const int count = param->ask_tag_array_count(m_passesIndex);
    // Unequal lengths load nothing: the list, the tool diameter and the maximum count stay as they
    // were.
    if (count != param->ask_tag_array_count(m_disIndex))
        return;
    // Summed wide: two stored counts near the ends of the int range must not overflow.
    const long long stored = static_cast<long long>(WEOP__ask_rough_passes(param)) - 1 + WEOP__ask_finish_passes(param);
    if (stored > kStockMostPasses)
        return;
    // With 3 rough and 2 finish passes, stored is 3 - 1 + 2 = 4 entries. A total of zero or less
    // still asks for one.
    int passes = static_cast<int>(std::max(stored, 1LL));
    std::vector<int> passValues(static_cast<std::size_t>(count));
    int read = count;
    param->ask_int_array(m_passesIndex, &read, passValues.data());
    int given = count;
    double* increments = nullptr;
    int* intents = nullptr;
    param->ask_tool_dep_real_array(m_disIndex, &given, &increments, &intents);
    // One entry per pass, but never past the increments the item holds.
    passes = std::min(passes, given);
    // The length is set before the loop, so each write lands on an existing entry instead of
    // appending.
    SetStockCount(passes);
    double stock = 0.0;
    for (int entry = 0; entry < passes; ++entry) {
        // Increments 0.1 and 0.15 become totals 0.1 and 0.25; CommitToImpl subtracts neighbours to
        // get them back.
        stock += increments[entry];
        SetStockElement(entry, stock);
    }
    SM_free(increments);
    SM_free(intents);
    SetToolDiameter(param->ask_length(kStockToolDiameterItem));
    SetMaximumCount(kStockMaximumCount);
}

void StockPerPassBuilder::UpdateData()
{
    if (!GetParamObject())
        return;
    // Items that cannot be read leave the list empty, as at creation.
    SetStockCount(0);
    InitData();
}

void StockPerPassBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    // The buffers are as long as the maximum: one no array item can hold is refused before anything is written.
    if (m_maximumCount < 0 || m_maximumCount > OM::MaxArrayLength)
        OM::ThrowIndexOutOfRange(m_maximumCount, 0, OM::MaxArrayLength);
    const int count = m_maximumCount;
    // When validation is skipped the list can be longer than the maximum; the smaller count keeps
    // the writes below inside the buffers.
    const int entries = std::min(GetStockCount(), count);
    std::vector<int> passes(static_cast<std::size_t>(count), 0);
    // With a diameter of 0.2 and totals 0.1 and 0.25, the increments are 0.1, 0.15, then 0.1 in
    // each unused slot, while passes holds 1, 1, then zeros.
    std::vector<double> increments(static_cast<std::size_t>(count), m_toolDiameter * 0.5);
    std::vector<int> intents(static_cast<std::size_t>(count), 0);
    for (int entry = 0; entry < entries; ++entry) {
        passes[static_cast<std::size_t>(entry)] = 1;
        increments[static_cast<std::size_t>(entry)] = m_stock[entry] - (entry > 0 ? m_stock[entry - 1] : 0.0);
    }
    PARAM* param = GetParamObject();
    if (!param)
        return; // gone under the builder, and validation skipped: nothing to write
    param->set_int_array(m_passesIndex, count, passes.data());
    param->set_tool_dep_real_array(m_disIndex, count, increments.data(), intents.data());
}

int StockPerPassBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    const int count = GetStockCount();
    if (count > m_maximumCount)
        return 3776501;
    if (m_maximumCount > OM::MaxArrayLength)
        return OM::ErrorIndexOutOfRange;
    if (count == 0)
        return 0;
    const double tol = EQ_ask_length_tolerance();
    const double d = m_toolDiameter;
    // The first total has no predecessor, so it is measured from zero and may be at most one tool
    // diameter.
    if (merrow::bounds::Outside(m_stock[0], -tol, d + tol))
        return 3777457;
    for (int entry = 1; entry < count; ++entry) {
        if (merrow::bounds::Below(m_stock[entry], m_stock[entry - 1] - tol))
            return 3776503;
        // A step may not exceed the diameter: with 0.2, going from 0.25 to 0.5 is a step of 0.25
        // and gives 3776508 at any tolerance below 0.05.
        if (merrow::bounds::Above(m_stock[entry], m_stock[entry - 1] + d + tol))
            return 3776508;
    }
    return 0;
}

bool StockPerPassBuilder::ModifyItem(int entry, double value)
{
    if (entry < 0 || entry >= GetStockCount())
        return false;
    SetStockElement(entry, value);
    return true;
}

void StockPerPassBuilder::UpdateList(int a, int b)
{
    // The sum is widened before adding, so large arguments cannot overflow. For a = 2 and b = 2
    // the target is 3 entries; a target of 0 empties the list, and a negative one changes nothing.
    const long long target = static_cast<long long>(a) + b - 1;
    const int count = GetStockCount();
    if (target < 0 || target == count)
        return;
    // Deleting from the end keeps the remaining indices valid.
    for (int entry = count - 1; entry >= target; --entry)
        DeleteItem(entry);
    // An empty list has no last entry to step from: the element read raises.
    for (long long entry = count; entry < target; ++entry) {
        const int last = GetStockCount() - 1;
        AddNewItem(last, GetStockElement(last) + m_toolDiameter * 0.5);
    }
}

bool StockPerPassBuilder::AddNewItem(int after, double value)
{
    const int count = GetStockCount();
    if (count == 0) {
        // The lengthening adds the first entry; the value becomes the second.
        SetStockCount(1);
        SetStockElement(1, value);
        return true;
    }
    // Writing at the index equal to the length appends. If after names an earlier entry, the new
    // one is then moved behind it: with 3 entries and after = 0, it goes from index 3 to index 1.
    // Otherwise it stays last.
    SetStockElement(count, value);
    if (count > 1 && after >= 0 && after < count - 1)
        OM_reorder_elems(this, m_stockAttId, count, after + 1);
    return true;
}

bool StockPerPassBuilder::DeleteItem(int entry)
{
    if (entry < 0 || entry >= GetStockCount())
        return false;
    OM_remove_elems(this, m_stockAttId, entry, 1);
    return true;
}

double StockPerPassBuilder::GetStockElement(int entry) const
{
    if (entry < 0 || entry >= m_stock.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_stock, entry);
    return m_stock[entry];
}

void StockPerPassBuilder::SetStockElement(int entry, double value)
{
    merrow::glue::SetRealElement(this, m_stockAttId, entry, value);
}

} // namespace VORN::CamBuilder
