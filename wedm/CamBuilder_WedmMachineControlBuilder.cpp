/*
 * Builds a wire machine-control operation around a single event set. Creation runs the operation
 * base and then makes the set if there is none; ResetData repeats creation on the same PARAM and
 * so finds the set already there. The commit writes the base first and the set second. In the
 * older release the set is compiled out and the operation base does the work.
 */
#include "wedm/CamBuilder_WedmMachineControlBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_UdeSet.hpp"

namespace VORN::CamBuilder {

#if !MERROW_OLDER_BUILD
namespace {
constexpr int kWedmMachineControlEvents = 1600;
} // namespace
#endif

void WedmMachineControlBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "WedmMachineControlBuilder class received no PARAM object.");
    OperationBuilder::InitCreate(param);
#if !MERROW_OLDER_BUILD
    if (!GetUdeSet())
        SetUdeSet(UdeSetFactory::Create(param, kWedmMachineControlEvents, 0));
#endif
}

int WedmMachineControlBuilder::validate_nothrow()
{
    if (int code = OperationBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

int WedmMachineControlBuilder::AskCommitRefusal(bool raise)
{
    if (int code = OperationBuilder::AskCommitRefusal(raise))
        return code;
#if !MERROW_OLDER_BUILD
    // Asked in advance because the set commits after the base: a refusal met only then would leave
    // the operation partly written.
    return CommitRefusalOf(raise, GetUdeSet());
#else
    return 0; // the older release does not commit the set
#endif
}

tag_t WedmMachineControlBuilder::CommitImpl()
{
    // Refusal and validation both come before the base commit, so that either can stop it while
    // nothing has been written.
    RefuseCommit();
    JAX_BASE_BUILDER::validate();
    OperationBuilder::CommitImpl();
#if !MERROW_OLDER_BUILD
    if (UdeSet* set = GetUdeSet())
        set->CommitTo();
#endif
    // A missing PARAM gives NULL_TAG here instead of being dereferenced.
    PARAM* param = GetParamObject();
    return param ? param->ask_tag() : NULL_TAG;
}

#if !MERROW_OLDER_BUILD
UdeSet* WedmMachineControlBuilder::GetUdeSet() const { return m_udeSet.get(); }
void WedmMachineControlBuilder::SetUdeSet(UdeSet* set) { OM::SetReferencedObject(this, m_udeSetAttId, set); }
#endif

char* WedmMachineControlBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.WedmMachineControlBuilder");
}

// Runs this class's own creation again, not only the operation base's.
void WedmMachineControlBuilder::ResetData() { InitCreate(GetParamObject()); }

} // namespace VORN::CamBuilder
