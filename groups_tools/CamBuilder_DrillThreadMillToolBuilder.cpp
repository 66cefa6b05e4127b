#include "groups_tools/CamBuilder_DrillThreadMillToolBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"

#include <algorithm>
#include <iterator>

namespace VORN::CamBuilder {

// Helpers of this file, named apart from those of the files built with it.
namespace thread_mill {
constexpr int kFormType = 1187;
constexpr int kFormName = 1126;

// The number item 1187 stores for each form, by form.
constexpr int kFormNumbers[] = {0, 5, 8, 1, 2, 9, 4, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
// Stored for a value that is no form; and the form a number no form has reads as.
constexpr int kNoForm = 20;
constexpr int kUnknownNumber = 17;
} // namespace thread_mill

char* DrillThreadMillToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DrillThreadMillToolBuilder"); }

void DrillThreadMillToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "DrillThreadMillToolBuilder class received no PARAM object.");
    DrillToolBuilder::InitCreate(param);
    merrow::glue::Store(this, m_tlFormType, param->ask_int(thread_mill::kFormType));
    ReadDesignation(param);
    char name[PARAM_STRING_BUFSIZE];
    param->ask_string(thread_mill::kFormName, name);
    SetFormName(name);
}

tag_t DrillThreadMillToolBuilder::CommitImpl()
{
    const tag_t tag = DrillToolBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return tag;
    param->set_int(thread_mill::kFormType, m_tlFormType);
    WriteDesignation(param);
    param->set_string(thread_mill::kFormName, GetFormName());
    return param->ask_object_tag();
}

int DrillThreadMillToolBuilder::ToolValidation() { return CheckKind(CheckedKind::ThreadMill, KindValuesOf()); }

JA_DRILL_THREAD_MILL_TOOL_BUILDER_tool_form_type_types DrillThreadMillToolBuilder::GetTLFormType()
{
    using namespace thread_mill;
    const int* found = std::find(std::begin(kFormNumbers), std::end(kFormNumbers), m_tlFormType);
    const int form = found == std::end(kFormNumbers) ? kUnknownNumber : static_cast<int>(found - kFormNumbers);
    return static_cast<JA_DRILL_THREAD_MILL_TOOL_BUILDER_tool_form_type_types>(form);
}

void DrillThreadMillToolBuilder::SetTLFormType(JA_DRILL_THREAD_MILL_TOOL_BUILDER_tool_form_type_types form)
{
    using namespace thread_mill;
    m_tlFormType = form >= 0 && form < static_cast<int>(std::size(kFormNumbers)) ? kFormNumbers[form] : kNoForm;
}

} // namespace VORN::CamBuilder
