/*
 * Edits one offset kept in two items of a PARAM, whose indices are given at creation. UpdateData
 * copies the items into the members, the setters change only the members, and CommitToImpl writes
 * them back. The raw option decides which of the two values, teeth or distance, is read and
 * written.
 */
#include "holes/CamBuilder_VerticalPosition.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kTopOptionItem = 7221;
constexpr int kTeethOption = 2; // the option item's value for a number of teeth

[[noreturn]] void VerticalPositionRaiseNoParam(int line)
{
    ERROR_raise(MERROW_FILE, line, 3775002, "VerticalPosition class received no PARAM object.");
}
} // namespace

// The indices must be stored before UpdateData runs, because it reads the PARAM through them.
void VerticalPosition::InitCreate(PARAM* param, int optionIndex, int valueIndex)
{
    if (!param)
        VerticalPositionRaiseNoParam(__LINE__);
    CamCiBaseBuilder::InitCreate(param);
    merrow::glue::Store(this, m_offsetOptionIndex, optionIndex);
    merrow::glue::Store(this, m_valueIndex, valueIndex);
    UpdateData();
}

void VerticalPosition::UpdateData()
{
    PARAM* param = GetParamObject();
    if (!param) [[unlikely]]
        VerticalPositionRaiseNoParam(__LINE__);
    merrow::glue::Store(this, m_offsetOption, param->ask_int(m_offsetOptionIndex));
    // Both values are cleared first, so the one not in force cannot keep a number from an earlier
    // read.
    SetTeethNumber(0.0);
    SetDistance(0.0);
    const double value = param->ask_double(m_valueIndex);
    if (GetOffsetOption() == JA_VERTICAL_POSITION_offset_types_number_of_teeth)
        SetTeethNumber(value);
    else
        SetDistance(value);
}

void VerticalPosition::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return; // gone under the builder, and validation skipped: nothing to write
    // The raw option goes back, not the enum, so an option read as 5 counts as a distance yet is
    // still written as 5.
    param->set_int(m_offsetOptionIndex, m_offsetOption);
    const bool teeth = GetOffsetOption() == JA_VERTICAL_POSITION_offset_types_number_of_teeth;
    param->set_double(m_valueIndex, teeth ? m_teethNumber : m_distance);
}

int VerticalPosition::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

JA_VERTICAL_POSITION_offset_types VerticalPosition::GetOffsetOption() const
{
    return m_offsetOption == kTeethOption ? JA_VERTICAL_POSITION_offset_types_number_of_teeth
                                          : JA_VERTICAL_POSITION_offset_types_distance;
}

// The enum is one below the raw value: distance 0 becomes 1, teeth 1 becomes 2. Anything else
// stores 0, which reads back as distance. The numbers are not converted, so set the matching value
// as well before a commit.
void VerticalPosition::SetOffsetOption(JA_VERTICAL_POSITION_offset_types option)
{
    switch (option) {
    case JA_VERTICAL_POSITION_offset_types_distance: m_offsetOption = 1; break;
    case JA_VERTICAL_POSITION_offset_types_number_of_teeth: m_offsetOption = kTeethOption; break;
    default: m_offsetOption = 0; break;
    }
}

bool VerticalPosition::IsTopOffset() const { return m_offsetOptionIndex == kTopOptionItem; }

char* VerticalPosition::ask_journal_class_name() { return SM_string_copy("CAM.VerticalPosition"); }

} // namespace VORN::CamBuilder
