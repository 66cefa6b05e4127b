/*
 * Adds the demand for a PARAM to the user-defined operation builder: InitCreate raises 3775002
 * without one, and validation returns that code once the base checks pass. A commit validates
 * before the base class writes, and a reset loads the same PARAM again.
 */
#include "milling/CamBuilder_MillUserDefinedBuilder.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

void MillUserDefinedBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MillUserDefinedBuilder class received no PARAM object.");
    UserDefinedOprBuilder::InitCreate(param);
}

int MillUserDefinedBuilder::validate_nothrow()
{
    if (int code = UserDefinedOprBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

tag_t MillUserDefinedBuilder::CommitImpl()
{
    JAX_BASE_BUILDER::validate();
    return UserDefinedOprBuilder::CommitImpl();
}

char* MillUserDefinedBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MillUserDefinedBuilder"); }

void MillUserDefinedBuilder::ResetData() { InitCreate(GetParamObject()); }

} // namespace VORN::CamBuilder
