#include "groups_tools/CamBuilder_SolidToolBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "groups_tools/CamBuilder_ManageToolPartBuilder.hpp"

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
    m_tlMountingJunctionRead = ReadTLMountingJunction();
    SetTLMountingJunction(m_tlMountingJunctionRead);
}

// What the tool holds now; without a PARAM, what was read last.
tag_t SolidToolBuilder::ReadTLMountingJunction() const
{
    PARAM* param = GetParamObject();
    return param ? param->ask_tag(kSolidToolMountingJunction) : m_tlMountingJunctionRead;
}

tag_t SolidToolBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    // What was read before the base's writes tells an edit.
    const tag_t read = m_tlMountingJunctionRead;
    const tag_t tag = ToolBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return tag;
    // Edited, the junction is written over the manager's, which follows it. Unedited, it takes the manager's, as
    // a fresh builder reads it. The manager deletes the junction it replaces, which may be the one this builder
    // was given.
    if (m_tlMountingJunction != read) {
        if (!DeadTagToStore(param, kSolidToolMountingJunction, m_tlMountingJunction)) {
            param->set_tag(kSolidToolMountingJunction, m_tlMountingJunction);
            if (ManageToolPartBuilder* manager = GetManageToolPartBuilder())
                manager->FollowMountingJunctionTag(m_tlMountingJunction);
        }
    } else if (const tag_t stored = ReadTLMountingJunction(); stored != read) {
        SetTLMountingJunction(stored);
    }
    return tag;
}

int SolidToolBuilder::AskCommitRefusal(bool raise)
{
    if (int code = ToolBuilder::AskCommitRefusal(raise))
        return code;
    PARAM* param = GetParamObject();
    if (!param || m_tlMountingJunction == m_tlMountingJunctionRead)
        return 0;
    return DeadTagRefusal(raise, DeadTagToStore(param, kSolidToolMountingJunction, m_tlMountingJunction));
}

} // namespace VORN::CamBuilder
