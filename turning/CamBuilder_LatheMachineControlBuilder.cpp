/*
 * Connects a lathe machine-control operation to its turning feeds, select-tool flag and
 * post-command events. Creation and ResetData share one path, which replaces the feeds but keeps
 * an event set already held. Commit writes the feeds, then the operation base, then the flag and
 * the events, so the last two depend on the PARAM still being there after the base has run.
 */
#include "turning/CamBuilder_LatheMachineControlBuilder.hpp"
#include "corvane/lathe_control.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "milling/CamBuilder_FeedsTurnBuilder.hpp"

namespace VORN::CamBuilder {

namespace LatheMachineControlLocal {

constexpr int kLmcPostCommands = 1600;

// The select-tool flag is the machine-control operation's own: another PARAM has none.
LMCOP* LmcAsMachineControl(PARAM* param)
{
    // The class test is what makes the static_cast valid, and the null test must come first
    // because GetClassId is called on the pointer.
    return param && OM::IsSubClass(param->GetClassId(), LMCOP::ClassId) ? static_cast<LMCOP*>(param) : nullptr;
}

} // namespace LatheMachineControlLocal

using LatheMachineControlLocal::kLmcPostCommands;
using LatheMachineControlLocal::LmcAsMachineControl;

void LatheMachineControlBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "LatheMachineControlBuilder class received no PARAM object.");
    OperationBuilder::InitCreate(param);
    LMCOP* operation = LmcAsMachineControl(param);
    // Only a stored value of exactly 1 sets the flag; a PARAM of another class clears it.
    SetSelectToolFlag(operation && LMCOP_ask_tool_flag(operation) == 1);
    // Replace is given the owner and attribute id, so retiring the old feeds and filling the slot
    // happen in one call.
    m_retired.Replace(this, m_feedsTurnBuilderAttId, FeedsTurnBuilderFactory::Create(param));
    if (!GetUdeSet())
        SetUdeSet(UdeSetFactory::Create(param, kLmcPostCommands, 0));
}

int LatheMachineControlBuilder::validate_nothrow()
{
    if (int code = OperationBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

int LatheMachineControlBuilder::AskCommitRefusal(bool raise)
{
    // Without its PARAM the commit does not reach the set.
    if (int code = OperationBuilder::AskCommitRefusal(raise); code || !GetParamObject())
        return code;
    // Asked only when the operation base has no refusal, so the base code wins.
    return CommitRefusalOf(raise, GetUdeSet());
}

tag_t LatheMachineControlBuilder::CommitImpl()
{
    const auto writing = CheckBeforeWriting();
    // The feeds go before the operation base and before the PARAM test below, so they are
    // committed even when that test ends the commit early.
    CommitIfAny(GetFeedsTurnBuilder());
    OperationBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG; // gone under the builder, and validation skipped: nothing to write
    if (LMCOP* operation = LmcAsMachineControl(param))
        LMCOP_set_tool_flag(operation, GetSelectToolFlag() ? 1 : 0);
    CommitIfAny(GetUdeSet());
    return param->ask_object_tag();
}

void LatheMachineControlBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // The replaced feeds go first, while the base part of this builder is still intact.
        m_retired.DestroyAll();
        OperationBuilder::cascade_destroy();
    });
}

char* LatheMachineControlBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.LatheMachineControlBuilder");
}

FeedsTurnBuilder* LatheMachineControlBuilder::GetFeedsTurnBuilder() const { return m_feedsTurnBuilder.get(); }
void LatheMachineControlBuilder::SetFeedsTurnBuilder(FeedsTurnBuilder* builder)
{
    OM::SetReferencedObject(this, m_feedsTurnBuilderAttId, builder);
}
UdeSet* LatheMachineControlBuilder::GetUdeSet() const { return m_udeSet.get(); }
void LatheMachineControlBuilder::SetUdeSet(UdeSet* set) { OM::SetReferencedObject(this, m_udeSetAttId, set); }

// With the PARAM gone this raises 3775002, as InitCreate does for null.
void LatheMachineControlBuilder::ResetData() { InitCreate(GetParamObject()); }

} // namespace VORN::CamBuilder
