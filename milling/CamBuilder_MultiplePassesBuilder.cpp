/*
 * Loads the depth settings of a multi-pass cut from a PARAM into three owned child builders and
 * one plain integer, and writes them back on commit. Creation runs the base first, fills or
 * refreshes the children, then shares them with the base. Commit also runs the base first,
 * validates unless told to skip, and then writes the integer and the children.
 */
#include "milling/CamBuilder_MultiplePassesBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"

namespace VORN::CamBuilder {

namespace MultiplePassesBuilderLocal {
enum Item : int { kMpTotalDepth = 376, kMpDepthStepMethod = 407, kMpNumDepthPasses = 408, kMpDepthIncrement = 414 };
} // namespace MultiplePassesBuilderLocal

void MultiplePassesBuilder::InitCreate(PARAM* param)
{
    using namespace MultiplePassesBuilderLocal;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MultiplePassesBuilder class received no PARAM object.");
    MultiplePassesBaseBuilder::InitCreate(param, nullptr, nullptr, nullptr, nullptr, nullptr);
    // A slot that already holds a builder is refreshed in place; only an empty one gets a new
    // builder, so an existing child is not replaced.
    if (InheritableDoubleBuilder* total = m_ownedTotalDepthBuilder.get())
        total->UpdateData();
    else
        OM::SetReferencedObject(this, m_ownedTotalDepthBuilderAttId,
                                InheritableDoubleBuilderFactory::Create(param, kMpTotalDepth));
    if (param->ask_status(kMpDepthStepMethod) != PARAM_STATUS_NOT_APPLICABLE)
        merrow::glue::StoreValue(this, m_depthStepMethod, param->ask_int(kMpDepthStepMethod));
    if (InheritableDoubleBuilder* increment = m_ownedDepthIncrementBuilder.get())
        increment->UpdateData();
    else
        OM::SetReferencedObject(this, m_ownedDepthIncrementBuilderAttId,
                                InheritableDoubleBuilderFactory::Create(param, kMpDepthIncrement));
    if (InheritableIntBuilder* passes = m_ownedNumDepthPassesBuilder.get())
        passes->UpdateData();
    else
        OM::SetReferencedObject(this, m_ownedNumDepthPassesBuilderAttId,
                                InheritableIntBuilderFactory::Create(param, kMpNumDepthPasses));
    // Has to follow the three blocks above: the slots are read here, and an earlier call would
    // hand over null for a child not yet made.
    SetSharedBuilders(m_ownedTotalDepthBuilder.get(), m_ownedDepthIncrementBuilder.get(),
                      m_ownedNumDepthPassesBuilder.get(), this, "depth_step_method");
}

void MultiplePassesBuilder::CommitToImpl()
{
    using namespace MultiplePassesBuilderLocal;
    MultiplePassesBaseBuilder::CommitToImpl();
    if (!CanSkipValidationOnCommit())
        validate();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // Same test as at creation: a method that does not apply was not read into the member, so the
    // member is not written to it either.
    if (param->ask_status(kMpDepthStepMethod) != PARAM_STATUS_NOT_APPLICABLE)
        param->set_int(kMpDepthStepMethod, m_depthStepMethod);
    CommitIfAny(m_ownedTotalDepthBuilder.get());
    CommitIfAny(m_ownedDepthIncrementBuilder.get());
    CommitIfAny(m_ownedNumDepthPassesBuilder.get());
}

char* MultiplePassesBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MultiplePassesBuilder"); }

} // namespace VORN::CamBuilder
