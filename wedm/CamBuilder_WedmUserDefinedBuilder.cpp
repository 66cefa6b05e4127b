/*
 * Creates, checks and commits a user-defined wire operation, adding a PARAM check to what its
 * bases do.
 */
#include "wedm/CamBuilder_WedmUserDefinedBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

void WedmUserDefinedBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "WedmUserDefinedBuilder class received no PARAM object.");
    UserDefinedOprBuilder::InitCreate(param);
}

int WedmUserDefinedBuilder::validate_nothrow()
{
    // The general operation check runs first, so its code is returned ahead of 3775002.
    if (int code = OperationBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

tag_t WedmUserDefinedBuilder::CommitImpl()
{
    JAX_BASE_BUILDER::validate();
    // The base commits only after validation, and the PARAM is asked for afterwards; without one,
    // NULL_TAG is returned.
    UserDefinedOprBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    return param ? param->ask_tag() : NULL_TAG;
}

char* WedmUserDefinedBuilder::ask_journal_class_name() { return SM_string_copy("CAM.WedmUserDefinedBuilder"); }

// Runs this class's own creation again, not only the base's.
void WedmUserDefinedBuilder::ResetData() { InitCreate(GetParamObject()); }

} // namespace VORN::CamBuilder
