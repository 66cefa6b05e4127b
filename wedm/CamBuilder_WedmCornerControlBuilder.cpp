/*
 * Adds a PARAM requirement to ParamBuilder: creation raises 3775002 without one, and validation
 * reports the same code.
 */
#include "wedm/CamBuilder_WedmCornerControlBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* WedmCornerControlBuilder::ask_journal_class_name() { return SM_string_copy("CAM.WedmCornerControlBuilder"); }

void WedmCornerControlBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "WedmCornerControlBuilder class received no PARAM object.");
    ParamBuilder::InitCreate(param);
}

int WedmCornerControlBuilder::validate_nothrow()
{
    // A refusal from the base is returned first, so 3775002 appears only when the base finds
    // nothing.
    if (int code = ParamBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

tag_t WedmCornerControlBuilder::CommitImpl()
{
    JAX_BASE_BUILDER::validate();
    return ParamBuilder::CommitImpl();
}

} // namespace VORN::CamBuilder
