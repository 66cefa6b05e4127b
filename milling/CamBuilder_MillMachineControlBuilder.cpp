#include "milling/CamBuilder_MillMachineControlBuilder.hpp"
#include "corvane/milling.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"

namespace VORN::CamBuilder {

namespace MillMachineControlLocal {

constexpr int kMmcPostCommands = 1600;

MMCOP* MmcAsMachineControl(PARAM* param)
{
    return param && OM::IsSubClass(param->GetClassId(), MMCOP::ClassId) ? static_cast<MMCOP*>(param) : nullptr;
}

} // namespace MillMachineControlLocal

using MillMachineControlLocal::kMmcPostCommands;
using MillMachineControlLocal::MmcAsMachineControl;

void MillMachineControlBuilder::InitCreate(PARAM* param)
{
    // The tool flag is the machine-control operation's own: any other PARAM is no PARAM for this class.
    MMCOP* operation = MmcAsMachineControl(param);
    if (!operation)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MillMachineControlBuilder class received no PARAM object.");
    OperationBuilder::InitCreate(param);
    SetSelectToolFlag(MMCOP_ask_tool_flag(operation) == 1);
    if (!GetFeedsBuilder())
        SetFeedsBuilder(FeedsBuilderFactory::Create(param));
    if (!GetUdeSet())
        SetUdeSet(UdeSetFactory::Create(param, kMmcPostCommands, 0));
}

int MillMachineControlBuilder::validate_nothrow()
{
    if (int code = OperationBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

int MillMachineControlBuilder::AskCommitRefusal(bool raise)
{
    // Without its PARAM the commit does not reach the feeds nor the set. The feeds commit after the operation's
    // items and validate unless their own flag says not to.
    if (int code = OperationBuilder::AskCommitRefusal(raise); code || !GetParamObject())
        return code;
    if (int code = SelfCheckedRefusalOf(raise, GetFeedsBuilder()))
        return code;
    return CommitRefusalOf(raise, GetUdeSet());
}

tag_t MillMachineControlBuilder::CommitImpl()
{
    RefuseCommit();
    JAX_BASE_BUILDER::validate();
    OperationBuilder::CommitImpl();
    MMCOP* operation = MmcAsMachineControl(GetParamObject());
    if (!operation)
        return NULL_TAG;
    if (FeedsBuilder* feeds = GetFeedsBuilder())
        feeds->CommitTo();
    MMCOP_set_tool_flag(operation, GetSelectToolFlag() ? 1 : 0);
    if (UdeSet* set = GetUdeSet())
        set->CommitTo();
    return operation->ask_tag();
}

UdeSet* MillMachineControlBuilder::GetUdeSet() const { return m_udeSet.get(); }
void MillMachineControlBuilder::SetUdeSet(UdeSet* set) { OM::SetReferencedObject(this, m_udeSetAttId, set); }

char* MillMachineControlBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.MillMachineControlBuilder");
}

void MillMachineControlBuilder::ResetData() { InitCreate(GetParamObject()); }

} // namespace VORN::CamBuilder
