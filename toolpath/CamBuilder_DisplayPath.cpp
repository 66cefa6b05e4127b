/*
 * Carries a path's display type and speed between a PARAM's display record and an editable
 * builder. InitCreate copies the values in, validate_nothrow checks them, and CommitToImpl hands
 * them to display_record::Write. CommitToImpl makes no range check of its own.
 */
#include "toolpath/CamBuilder_DisplayPath.hpp"
#include "corvane/display.hpp"
#include "dostrel/memory.hpp"
#include "toolpath/CamBuilder_DisplayRecordWriter.hpp"

namespace VORN::CamBuilder {

void DisplayPath::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DisplayPath Builder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    const CPARAM_disp_path* record = display_record::Shown<CPARAM_disp_path>(param, PARAM_DISP_PATH_ITEM);
    SetDisplayType(static_cast<JA_DISPLAY_PATH_path_display_types>(record ? record->ask_type() : 0));
    const int speed = record ? record->ask_speed() : 0;
    // Speeds 1 to 9 are kept and everything else becomes 10: a stored 9 stays 9, while 0, 12 or a
    // missing record gives 10.
    SetDisplaySpeed(speed >= 1 && speed <= 9 ? speed : 10);
}

int DisplayPath::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    return m_displaySpeed < 1 || m_displaySpeed > 10 ? 3779103 : 0;
}

void DisplayPath::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // Narrowed once, so that the comparison and the write use the same values.
    const short type = static_cast<short>(m_displayType);
    const short speed = static_cast<short>(m_displaySpeed);
    display_record::Write<CPARAM_disp_path>(
        param, PARAM_DISP_PATH_ITEM,
        [&](const CPARAM_disp_path& r) { return r.ask_type() == type && r.ask_speed() == speed; },
        [&](CPARAM_disp_path& r) {
            r.set_type(type);
            r.set_speed(speed);
        });
}

char* DisplayPath::ask_journal_class_name() { return SM_string_copy("CAM.DisplayPath"); }

} // namespace VORN::CamBuilder
