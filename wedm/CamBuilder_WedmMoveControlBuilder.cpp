/*
 * Passes creation, validation and commit of the move control parameters on to ParamBuilder, adding
 * two rules: a PARAM must be present, and the commit validates before the base writes.
 */
#include "wedm/CamBuilder_WedmMoveControlBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* WedmMoveControlBuilder::ask_journal_class_name() { return SM_string_copy("CAM.WedmMoveControlBuilder"); }

void WedmMoveControlBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "WedmMoveControlBuilder class received no PARAM object.");
    ParamBuilder::InitCreate(param);
}

int WedmMoveControlBuilder::validate_nothrow()
{
    if (int code = ParamBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

tag_t WedmMoveControlBuilder::CommitImpl()
{
    JAX_BASE_BUILDER::validate();
    return ParamBuilder::CommitImpl();
}

} // namespace VORN::CamBuilder
