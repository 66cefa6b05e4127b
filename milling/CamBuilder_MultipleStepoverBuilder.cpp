/*
 * Edits a table of stepover rows held as three parallel arrays, where one index means the same row
 * in each. Creation and refresh read the rows from two array items of the PARAM and trim empty
 * ones from the end; the edit methods then change only the builder's arrays, and commit pads the
 * rows with zeros up to the maximum count and writes both items. Adding, deleting and moving
 * therefore touch all three arrays together, or passes would be paired with another row's
 * distance.
 */
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/om.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace VORN::CamBuilder {

namespace {
constexpr int kMultipleIntentRelativeToTool = 4; // the core's intent of a tool-dependent distance
// A distance of this size or less, of either sign, counts as zero when empty rows are trimmed.
constexpr double kMultipleEmptyDistance = 1e-10;
} // namespace

void MultipleStepoverBuilder::InitCreate(PARAM* param, int passesIndex, int disIndex)
{
    InitCreate(param, passesIndex, disIndex, true);
}

namespace {
// Takes the line from the caller, so the error names the place of the check and not this helper.
[[noreturn]] void MultipleRaiseNoParam(int line)
{
    ERROR_raise(MERROW_FILE, line, 3775002, "MultipleStepoverBuilder class received no PARAM object.");
}
} // namespace

void MultipleStepoverBuilder::InitCreate(PARAM* param, int passesIndex, int disIndex, bool intentAvailable)
{
    if (!param)
        MultipleRaiseNoParam(__LINE__);
    // The order matters: InitData gets the PARAM through the base and reads both indices and the
    // intent flag, so all of them are stored before it runs.
    CamCiBaseBuilder::InitCreate(param);
    SetPassesIndex(passesIndex);
    SetDisIndex(disIndex);
    merrow::glue::Store(this, m_isIntentAvailable, intentAvailable);
    InitData();
    PostInitData();
}

char* MultipleStepoverBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MultipleStepoverBuilder"); }

void MultipleStepoverBuilder::InitData()
{
    PARAM* param = GetParamObject();
    // Two items of different length cannot be paired into rows. The return leaves the arrays as
    // they were and sets no maximum count, which is why UpdateData empties the arrays before it
    // calls this.
    const int count = param->ask_tag_array_count(m_passesIndex);
    if (count != param->ask_tag_array_count(m_disIndex))
        return;
    SetNumberOfPassesCount(count);
    SetDistanceCount(count);
    SetIntentCount(count);
    std::vector<int> passes(static_cast<std::size_t>(count));
    int read = count;
    param->ask_int_array(m_passesIndex, &read, passes.data());
    int given = count;
    double* distances = nullptr;
    int* intents = nullptr;
    param->ask_tool_dep_real_array(m_disIndex, &given, &distances, &intents);
    for (int row = 0; row < count; ++row) {
        // The second read reports its own length. With count 3 and given 2, the last row gets
        // distance 0.0 and intent 0 instead of a read past the returned arrays.
        const bool listed = row < given;
        // The core's 4 becomes 1 in the builder and anything else becomes 0; CommitToImpl turns 1
        // back into 4.
        const int intent = m_isIntentAvailable && listed && intents[row] == kMultipleIntentRelativeToTool ? 1 : 0;
        SetRow(row, passes[static_cast<std::size_t>(row)], listed ? distances[row] : 0.0, intent);
    }
    // Both arrays were handed over by the read above and are released here, once the rows hold
    // their values.
    SM_free(distances);
    SM_free(intents);
    // The length of the items becomes the maximum, so a commit writes back as many rows as were
    // read, even after trimming. Empty items give 100.
    SetMaximumCount(count > 0 ? count : 100);
}

void MultipleStepoverBuilder::UpdateData()
{
    if (!GetParamObject())
        return;
    // Saved first because InitData replaces the maximum with the length it reads.
    const int maximum = m_maximumCount;
    // Items that cannot be read leave the list empty, as at creation.
    SetNumberOfPassesCount(0);
    SetDistanceCount(0);
    SetIntentCount(0);
    InitData();
    PostInitData();
    if (maximum > 0)
        SetMaximumCount(maximum);
}

// Walks back from the last row and stops at the first one with passes or a distance, so empty rows
// between filled ones stay. With a minimum of 1, rows (2, 5.0), (0, 0), (0, 0) shrink to the first
// alone, and a list of empty rows keeps row 0. Intents do not count. Going backwards keeps the
// remaining indices valid while rows are deleted.
void MultipleStepoverBuilder::PostInitData()
{
    for (int row = GetItemsNumber() - 1; row >= 0 && row >= m_minimumCount; --row) {
        if (m_numberOfPasses[row] != 0 || std::fabs(m_distance[row]) > kMultipleEmptyDistance)
            break;
        DeleteItem(row);
    }
}

void MultipleStepoverBuilder::CommitToImpl()
{
    // The buffers are as long as the maximum: one no array item can hold is refused before anything is written.
    const auto writing = CheckBeforeWriting();
    const int count = m_maximumCount;
    // Rows past the maximum are not written; validate_nothrow reports such a list as 3776501. With
    // a maximum of 5 and 2 rows, indices 2 to 4 stay zero.
    const int rows = std::min(GetItemsNumber(), count);
    // Padding rows are zero.
    std::vector<int> passes(static_cast<std::size_t>(count));
    std::vector<double> distances(static_cast<std::size_t>(count));
    std::vector<int> intents(static_cast<std::size_t>(count));
    for (int row = 0; row < rows; ++row) {
        passes[static_cast<std::size_t>(row)] = m_numberOfPasses[row];
        distances[static_cast<std::size_t>(row)] = m_distance[row];
        intents[static_cast<std::size_t>(row)] =
            m_isIntentAvailable && m_intent[row] == 1 ? kMultipleIntentRelativeToTool : 0;
    }
    PARAM* param = GetParamObject();
    if (!param)
        return; // gone under the builder, and validation skipped: nothing to write
    param->set_int_array(m_passesIndex, count, passes.data());
    param->set_tool_dep_real_array(m_disIndex, count, distances.data(), intents.data());
}

int MultipleStepoverBuilder::validate_nothrow()
{
    // The first failing check decides the code, and 0 means valid. The PARAM is checked before the
    // row counts; what the commit itself would refuse comes last.
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    if (m_minimumCount != 0 && GetItemsNumber() == 0)
        return 3776500;
    if (GetItemsNumber() > m_maximumCount)
        return 3776501;
    return CommitRefusal();
}

int MultipleStepoverBuilder::AskCommitRefusal(bool raise)
{
    // Zero and MaxArrayLength itself are both accepted. Outside that range the caller chooses
    // between an exception and a returned code.
    if (m_maximumCount >= 0 && m_maximumCount <= OM::MaxArrayLength)
        return 0;
    if (raise)
        OM::ThrowIndexOutOfRange(m_maximumCount, 0, OM::MaxArrayLength);
    return OM::ErrorIndexOutOfRange;
}

int MultipleStepoverBuilder::GetItemsNumber()
{
    // Only a raised checking level compares the lengths; otherwise the passes array alone gives
    // the count.
    if (MACH__checking_level > 0 && GetNumberOfPassesCount() != GetDistanceCount())
        ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "GetNumberOfPassesCount() == GetDistanceCount()");
    return GetNumberOfPassesCount();
}

int MultipleStepoverBuilder::GetNumberOfStepovers() { return GetNumberOfPassesCount(); }

bool MultipleStepoverBuilder::AddNewItem(int position, int passes, double distance, int intent)
{
    const int count = GetItemsNumber();
    // The intent array grows with the others even where it keeps nothing, so every row can be moved and removed.
    SetNumberOfPassesCount(count + 1);
    SetDistanceCount(count + 1);
    SetIntentCount(count + 1);
    // The arrays have already grown by one, so the blank row sits at index count. With 3 rows and
    // position 1, row 3 moves to 1 and is then filled; position 3 or -1 fills it where it is. The
    // maximum is not checked here but in validate_nothrow.
    const int row = position < 0 || position >= count ? count : position;
    if (row != count)
        Reorder(count, row);
    SetRow(row, passes, distance, intent);
    return true;
}

bool MultipleStepoverBuilder::ModifyItem(int row, int passes, double distance, int intent)
{
    if (row < 0 || row >= GetItemsNumber())
        return false;
    SetRow(row, passes, distance, intent);
    return true;
}

bool MultipleStepoverBuilder::DeleteItem(int row)
{
    const int count = GetItemsNumber();
    // A negative row removes nothing.
    if (count == 0 || row < 0)
        return false;
    // A row past the end changes nothing and still answers true; false is kept for an empty list
    // or a negative row.
    if (row >= count)
        return true;
    OM_remove_elems(this, m_numberOfPassesAttId, row, 1);
    OM_remove_elems(this, m_distanceAttId, row, 1);
    OM_remove_elems(this, m_intentAttId, row, 1);
    return true;
}

bool MultipleStepoverBuilder::MoveUpItem(int row)
{
    // Row 0 has no row above it to change places with, so the range starts at 1.
    if (row < 1 || row >= GetItemsNumber())
        return false;
    Reorder(row, row - 1);
    return true;
}

bool MultipleStepoverBuilder::MoveDownItem(int row)
{
    if (row < 0 || row >= GetItemsNumber() - 1)
        return false;
    Reorder(row, row + 1);
    return true;
}

bool MultipleStepoverBuilder::GetItem(int row, int* passes, double* distance, int* intent)
{
    if (row < 0 || row >= GetItemsNumber())
        return false;
    // Each output is optional: a null pointer skips that value.
    if (passes)
        *passes = m_numberOfPasses[row];
    if (distance)
        *distance = m_distance[row];
    if (intent)
        *intent = m_isIntentAvailable ? m_intent[row] : 0;
    return true;
}

bool MultipleStepoverBuilder::IsDistanceInheritable()
{
    PARAM* param = GetParamObject();
    if (!param) [[unlikely]]
        MultipleRaiseNoParam(__LINE__);
    PARAM* parent = nullptr;
    // True takes three things: the query succeeds, it yields a parent, and that parent is of the
    // NCGRP class or one derived from it.
    return param->ask_inherit_parent(m_disIndex, &parent) && parent &&
           OM::IsSubClass(parent->GetClassId(), NCGRP::ClassId);
}

int MultipleStepoverBuilder::GetNumberOfPassesElement(int row) const
{
    if (row < 0 || row >= m_numberOfPasses.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_numberOfPasses, row);
    return m_numberOfPasses[row];
}

double MultipleStepoverBuilder::GetDistanceElement(int row) const
{
    if (row < 0 || row >= m_distance.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_distance, row);
    return m_distance[row];
}

int MultipleStepoverBuilder::GetIntentElement(int row) const
{
    if (row < 0 || row >= m_intent.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_intent, row);
    // Gives the stored element whatever the intent flag says, unlike GetItem, which answers 0 when
    // intents are not kept.
    return m_intent[row];
}

void MultipleStepoverBuilder::SetNumberOfPassesElement(int row, int passes)
{
    merrow::glue::SetIntElement(this, m_numberOfPassesAttId, row, passes);
}

void MultipleStepoverBuilder::SetDistanceElement(int row, double distance)
{
    merrow::glue::SetRealElement(this, m_distanceAttId, row, distance);
}

void MultipleStepoverBuilder::SetIntentElement(int row, int intent)
{
    merrow::glue::SetIntElement(this, m_intentAttId, row, intent);
}

void MultipleStepoverBuilder::SetRow(int row, int passes, double distance, int intent)
{
    SetNumberOfPassesElement(row, passes);
    SetDistanceElement(row, distance);
    // Without intents the element keeps what it had; GetItem and CommitToImpl both test the flag
    // and use 0 in its place.
    if (m_isIntentAvailable)
        SetIntentElement(row, intent);
}

void MultipleStepoverBuilder::Reorder(int from, int to)
{
    OM_reorder_elems(this, m_numberOfPassesAttId, from, to);
    OM_reorder_elems(this, m_distanceAttId, from, to);
    OM_reorder_elems(this, m_intentAttId, from, to);
}

} // namespace VORN::CamBuilder
