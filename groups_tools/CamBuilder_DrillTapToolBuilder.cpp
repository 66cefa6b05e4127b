/*
 * Loads a tap's two own settings from the PARAM on top of the drill's, hands them out as 0 or 1
 * and writes them back on commit. InitCreate fills the fields, the getters and setters work on
 * them, and CommitImpl stores them after the drill's items. The tap's check looks at the drill's
 * values through KindValuesOf and takes neither setting into account.
 */
#include "groups_tools/CamBuilder_DrillTapToolBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

// Helpers of this file, named apart from those of the files built with it.
namespace drill_tap {
constexpr int kThreadFormMethod = 1186;
constexpr int kTapHolderType = 1051;

// Folds every value other than 1 to 0, so 2 and -1 both give 0.
int OneOrZero(int value) { return value == 1 ? 1 : 0; }
} // namespace drill_tap

char* DrillTapToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DrillTapToolBuilder"); }

void DrillTapToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "DrillTapToolBuilder class received no PARAM object.");
    DrillToolBuilder::InitCreate(param);
    // Kept as read, not folded: a stored 2 shows as 0 in the getter, yet the commit writes 2 back
    // unless the setter has run in between.
    merrow::glue::Store(this, m_tlThreadFormMethod, param->ask_int(drill_tap::kThreadFormMethod));
    ReadDesignation(param);
    merrow::glue::Store(this, m_tlTapHolderType, param->ask_int(drill_tap::kTapHolderType));
}

tag_t DrillTapToolBuilder::CommitImpl()
{
    const tag_t tag = DrillToolBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return tag;
    param->set_int(drill_tap::kThreadFormMethod, m_tlThreadFormMethod);
    WriteDesignation(param);
    param->set_int(drill_tap::kTapHolderType, m_tlTapHolderType);
    return param->ask_object_tag();
}

int DrillTapToolBuilder::ToolValidation() { return CheckKind(CheckedKind::Tap, KindValuesOf()); }

JA_DRILL_TAP_TOOL_BUILDER_tool_thread_form_method_types DrillTapToolBuilder::GetTLThreadFormMethod()
{
    return static_cast<JA_DRILL_TAP_TOOL_BUILDER_tool_thread_form_method_types>(
        drill_tap::OneOrZero(m_tlThreadFormMethod));
}

void DrillTapToolBuilder::SetTLThreadFormMethod(JA_DRILL_TAP_TOOL_BUILDER_tool_thread_form_method_types method)
{
    m_tlThreadFormMethod = drill_tap::OneOrZero(method);
}

JA_DRILL_TAP_TOOL_BUILDER_tool_tap_holder_type_types DrillTapToolBuilder::GetTLTapHolderType()
{
    return static_cast<JA_DRILL_TAP_TOOL_BUILDER_tool_tap_holder_type_types>(drill_tap::OneOrZero(m_tlTapHolderType));
}

void DrillTapToolBuilder::SetTLTapHolderType(JA_DRILL_TAP_TOOL_BUILDER_tool_tap_holder_type_types type)
{
    m_tlTapHolderType = drill_tap::OneOrZero(type);
}

} // namespace VORN::CamBuilder
