/*
 * Passes creation, validation and commit of the lead in and lead out page on to ParamBuilder,
 * adding two rules: a PARAM must be present, and each commit validates first.
 */
#include "wedm/CamBuilder_WedmLeadInOutBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* WedmLeadInOutBuilder::ask_journal_class_name() { return SM_string_copy("CAM.WedmLeadInOutBuilder"); }

void WedmLeadInOutBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "WedmLeadInOutBuilder class received no PARAM object.");
    ParamBuilder::InitCreate(param);
}

int WedmLeadInOutBuilder::validate_nothrow()
{
    if (int code = ParamBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

tag_t WedmLeadInOutBuilder::CommitImpl()
{
    JAX_BASE_BUILDER::validate();
    return ParamBuilder::CommitImpl();
}

} // namespace VORN::CamBuilder
