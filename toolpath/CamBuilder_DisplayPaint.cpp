/*
 * Edits two display switches, feed and arrow, of a PARAM object's path display record. InitCreate
 * loads them from the record into the builder, callers change them there, and CommitToImpl writes
 * them back after the base class has committed.
 */
#include "toolpath/CamBuilder_DisplayPaint.hpp"
#include "corvane/display.hpp"
#include "dostrel/memory.hpp"
#include "toolpath/CamBuilder_DisplayRecordWriter.hpp"

namespace VORN::CamBuilder {

void DisplayPaint::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DisplayPaint Builder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    const CPARAM_disp_path* record = display_record::Shown<CPARAM_disp_path>(param, PARAM_DISP_PATH_ITEM);
    // Without a record both switches start as false.
    SetFeedDisplay(record && record->ask_feed_display());
    SetArrowDisplay(record && record->ask_arrow_display());
}

int DisplayPaint::validate_nothrow()
{
    // An error of the base class wins; only when it finds none is a missing PARAM reported, with
    // the same code that InitCreate raises.
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

void DisplayPaint::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    const bool feed = m_feedDisplay;
    const bool arrow = m_arrowDisplay;
    display_record::Write<CPARAM_disp_path>(
        param, PARAM_DISP_PATH_ITEM,
        [&](const CPARAM_disp_path& r) { return r.ask_feed_display() == feed && r.ask_arrow_display() == arrow; },
        [&](CPARAM_disp_path& r) {
            r.set_feed_display(feed);
            r.set_arrow_display(arrow);
        });
}

char* DisplayPaint::ask_journal_class_name() { return SM_string_copy("CAM.DisplayPaint"); }

} // namespace VORN::CamBuilder
