/*
 * Adds a PARAM requirement to ParamBuilder and otherwise leaves the work to it. Creation and
 * validation both answer a missing PARAM with 3775002, and the commit validates before the base
 * writes.
 */
#include "wedm/CamBuilder_WedmCuttingBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* WedmCuttingBuilder::ask_journal_class_name() { return SM_string_copy("CAM.WedmCuttingBuilder"); }

void WedmCuttingBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "WedmCuttingBuilder class received no PARAM object.");
    ParamBuilder::InitCreate(param);
}

int WedmCuttingBuilder::validate_nothrow()
{
    if (int code = ParamBuilder::validate_nothrow())
        return code;
    // Tested again because the PARAM can be gone after creation.
    return GetParamObject() ? 0 : 3775002;
}

tag_t WedmCuttingBuilder::CommitImpl()
{
    JAX_BASE_BUILDER::validate();
    return ParamBuilder::CommitImpl();
}

} // namespace VORN::CamBuilder
