/*
 * Loads a user-defined operation into the builder and writes it back. InitCreate accepts only a
 * UDOP, lets the base class load first, then reads the variable name, the tool flag and the feeds;
 * ResetData takes the same path again with the held PARAM. CommitImpl validates, then commits the
 * base class, the feeds and last the two values kept on the UDOP itself.
 */
#include "framework/CamBuilder_UserDefinedOprBuilder.hpp"
#include "corvane/udop.hpp"
#include "dostrel/memory.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"

namespace VORN::CamBuilder {

namespace UserDefinedOprBuilderLocal {
UDOP* AsUdop(PARAM* param)
{
    return param && OM::IsSubClass(param->GetClassId(), UDOP::ClassId) ? static_cast<UDOP*>(param) : nullptr;
}
} // namespace UserDefinedOprBuilderLocal
using UserDefinedOprBuilderLocal::AsUdop;

void UserDefinedOprBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "UserDefinedOprBuilder class received no PARAM object.");
    UDOP* udop = AsUdop(param);
    if (!udop)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "UserDefinedOprBuilder class received no PARAM object.");
    OperationBuilder::InitCreate(param);

    char name[UDOP_ENV_VAR_BUFSIZE];
    UDOP_ask_env_var_name(udop, name);
    SetEnvVarName(name);
    // Only a stored 1 counts as set, and the commit writes 1 or 0, so a stored 2 left alone would
    // be written back as 0.
    SetSelectToolFlag(UDOP_ask_tool_flag(udop) == 1);

    // A repeated InitCreate reads the existing feeds again instead of orphaning them.
    if (FeedsBuilder* feeds = GetFeedsBuilder())
        feeds->InitFrom();
    else
        SetFeedsBuilder(FeedsBuilderFactory::Create(param));
}

tag_t UserDefinedOprBuilder::CommitImpl()
{
    JAX_BASE_BUILDER::validate();
    OperationBuilder::CommitImpl();
    if (FeedsBuilder* feeds = GetFeedsBuilder())
        feeds->CommitTo();
    UDOP* udop = AsUdop(GetParamObject());
    ask_udop_data(udop).set_env_var_name(GetEnvVarName());
    UDOP_set_tool_flag(udop, GetSelectToolFlag() ? 1 : 0);
    return udop->ask_tag();
}

char* UserDefinedOprBuilder::ask_journal_class_name() { return SM_string_copy("CAM.UserDefinedOprBuilder"); }

void UserDefinedOprBuilder::ResetData() { InitCreate(GetParamObject()); }

} // namespace VORN::CamBuilder
