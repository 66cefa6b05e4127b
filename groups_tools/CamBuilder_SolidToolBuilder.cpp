#include "groups_tools/CamBuilder_SolidToolBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_Utility.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kSolidToolMountingJunction = 1197;
} // namespace

char* SolidToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.SolidToolBuilder"); }

void SolidToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "SolidToolBuilder class received no PARAM object.");
    // Before the base reads: a solid tool has no holder description or holder library reference.
    SetHolderSupported(false);
    ToolBuilder::InitCreate(param);
    SetTLMountingJunction(param->ask_tag(kSolidToolMountingJunction));
}

tag_t SolidToolBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    const tag_t tag = ToolBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    // The manager deletes the junction it replaces, which may be the one this builder read.
    if (param && !DeadTagToStore(param, kSolidToolMountingJunction, m_tlMountingJunction))
        param->set_tag(kSolidToolMountingJunction, m_tlMountingJunction);
    return tag;
}

int SolidToolBuilder::AskCommitRefusal(bool raise)
{
    if (int code = ToolBuilder::AskCommitRefusal(raise))
        return code;
    PARAM* param = GetParamObject();
    return param ? DeadTagRefusal(raise, DeadTagToStore(param, kSolidToolMountingJunction, m_tlMountingJunction)) : 0;
}

} // namespace VORN::CamBuilder
