/*
 * Edits the type and frequency in a PARAM's tool display record, which is a separate item from the
 * path record. InitCreate loads both, validate_nothrow checks the frequency, and CommitToImpl
 * stores them through display_record::Write.
 */
#include "toolpath/CamBuilder_DisplayTool.hpp"
#include "corvane/display.hpp"
#include "dostrel/memory.hpp"
#include "toolpath/CamBuilder_DisplayRecordWriter.hpp"

namespace VORN::CamBuilder {

void DisplayTool::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DisplayTool Builder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    const CPARAM_disp_tool* record = display_record::Shown<CPARAM_disp_tool>(param, PARAM_DISP_TOOL_ITEM);
    SetToolDisplayType(static_cast<JA_DISPLAY_TOOL_tool_display_types>(record ? record->ask_type() : 0));
    SetToolDisplayFrequency(record ? record->ask_frequency() : 0);
}

int DisplayTool::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // A frequency of 0 passes, so the value read without a record is valid as it stands.
    return m_toolDisplayFrequency < 0 ? 3779101 : 0;
}

void DisplayTool::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // Only the type is narrowed to short; the frequency stays an int. Both lambdas share these
    // copies, so what is compared is what gets written.
    const short type = static_cast<short>(m_toolDisplayType);
    const int frequency = m_toolDisplayFrequency;
    display_record::Write<CPARAM_disp_tool>(
        param, PARAM_DISP_TOOL_ITEM,
        [&](const CPARAM_disp_tool& r) { return r.ask_type() == type && r.ask_frequency() == frequency; },
        [&](CPARAM_disp_tool& r) {
            r.set_type(type);
            r.set_frequency(frequency);
        });
}

char* DisplayTool::ask_journal_class_name() { return SM_string_copy("CAM.DisplayTool"); }

} // namespace VORN::CamBuilder
