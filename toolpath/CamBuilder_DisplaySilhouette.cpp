/*
 * Edits the silhouette percentage held in a PARAM's path display record. InitCreate loads it,
 * validate_nothrow checks its range, and CommitToImpl stores it through display_record::Write.
 */
#include "toolpath/CamBuilder_DisplaySilhouette.hpp"
#include "corvane/display.hpp"
#include "dostrel/memory.hpp"
#include "toolpath/CamBuilder_DisplayRecordWriter.hpp"

namespace VORN::CamBuilder {

void DisplaySilhouette::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DisplaySilhouette Builder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    const CPARAM_disp_path* record = display_record::Shown<CPARAM_disp_path>(param, PARAM_DISP_PATH_ITEM);
    // Without a record the percent starts at 0, which validate_nothrow refuses until a value is
    // set.
    SetPercentTool(record ? record->ask_silhouette() : 0.0);
}

int DisplaySilhouette::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // Written as a test for being inside the range, so a NaN gives 3779104 too.
    return m_percentTool >= 1.0 && m_percentTool <= 100.0 ? 0 : 3779104;
}

void DisplaySilhouette::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    const double percent = m_percentTool;
    // A change within the length tolerance counts as equal: nothing is written and an inherited
    // record stays shared.
    display_record::Write<CPARAM_disp_path>(
        param, PARAM_DISP_PATH_ITEM,
        [&](const CPARAM_disp_path& r) { return display_record::SameLength(r.ask_silhouette(), percent); },
        [&](CPARAM_disp_path& r) { r.set_silhouette(percent); });
}

char* DisplaySilhouette::ask_journal_class_name() { return SM_string_copy("CAM.DisplaySilhouette"); }

} // namespace VORN::CamBuilder
