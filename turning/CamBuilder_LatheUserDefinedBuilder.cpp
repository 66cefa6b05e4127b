/*
 * Adds PARAM checks to the user-defined operation base and leaves the real reading and writing to
 * it. Creation raises on a null PARAM, validation reports one, and commit returns NULL_TAG when
 * none is left after the base commit.
 */
#include "turning/CamBuilder_LatheUserDefinedBuilder.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

void LatheUserDefinedBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "LatheUserDefinedBuilder class received no PARAM object.");
    UserDefinedOprBuilder::InitCreate(param);
}

char* LatheUserDefinedBuilder::ask_journal_class_name() { return SM_string_copy("CAM.LatheUserDefinedBuilder"); }

int LatheUserDefinedBuilder::validate_nothrow()
{
    if (int code = UserDefinedOprBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

tag_t LatheUserDefinedBuilder::CommitImpl()
{
    // Must precede the base commit, so that validation comes before its writes.
    JAX_BASE_BUILDER::validate();
    UserDefinedOprBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    return param ? param->ask_object_tag() : NULL_TAG;
}

} // namespace VORN::CamBuilder
