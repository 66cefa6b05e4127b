/*
 * Edits a form mill as a milling tool plus an owned profile of sections. InitCreate attaches the
 * profile, ToolValidation compares it with the flute length, and CommitImpl writes it behind the
 * inherited items.
 */
#include "groups_tools/CamBuilder_MillFormToolBuilder.hpp"
#include "corvane/form_mill.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_UdtSectionBuilder.hpp"

namespace VORN::CamBuilder {

void MillFormToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "MillFormToolBuilder class received no PARAM object.");
    MillingToolBuilder::InitCreate(param);
    if (!GetUdtSectionBuilder())
        SetUdtSectionBuilder(UdtSectionBuilderFactory::Create(param));
}

char* MillFormToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MillFormToolBuilder"); }

int MillFormToolBuilder::ToolValidation()
{
    InheritableDoubleBuilder* flute = GetTLFluteLNBuilder();
    UdtSectionBuilder* sections = GetUdtSectionBuilder();
    // The order is fixed: flute length first, profile height second. A missing builder counts as
    // 0.0.
    const double record[2] = {flute ? flute->GetValue() : 0.0, sections ? sections->GetTotalHeight() : 0.0};
    return CUTTER_validate_mill_form(record);
}

int MillFormToolBuilder::validate_nothrow()
{
    if (int code = MillingToolBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // The offset keeps the check's results apart from other codes: a result of 2 comes back as
    // 3776002.
    if (int result = ToolValidation())
        return 3776000 + result;
    UdtSectionBuilder* sections = GetUdtSectionBuilder();
    return sections ? sections->validate_nothrow() : 0;
}

tag_t MillFormToolBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    const tag_t tag = MillingToolBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    // Without a PARAM the profile is not committed and the base's tag is the answer.
    if (!param)
        return tag;
    // Has to stay behind the base commit, or the tool length written there would replace the
    // profile's.
    CommitIfAny(GetUdtSectionBuilder(), CanSkipValidationOnCommit());
    return param->ask_object_tag();
}

UdtSectionBuilder* MillFormToolBuilder::GetUdtSectionBuilder() const { return m_udtSectionBuilder.get(); }

void MillFormToolBuilder::SetUdtSectionBuilder(UdtSectionBuilder* builder)
{
    OM::SetReferencedObject(this, m_udtSectionBuilderAttId, builder);
}

} // namespace VORN::CamBuilder
