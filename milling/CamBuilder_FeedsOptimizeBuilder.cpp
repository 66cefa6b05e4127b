/*
 * Runs feed-rate optimisation as a command on one operation. InitCreate builds the settings object
 * from the PARAM, the caller edits it, and CommitImpl writes it back and starts the optimisation,
 * returning the operation's tag.
 */
#include "milling/CamBuilder_FeedsOptimizeBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "milling/CamBuilder_FeedsOptimizationData.hpp"
#include "trevalt/fro.hpp"

namespace VORN::CamBuilder {

void FeedsOptimizeBuilder::InitCreate(PARAM* param)
{
    init_object(ask_owning_part());
    SetFeedsOptimizationData(FeedsOptimizationDataFactory::Create(param));
}

FeedsOptimizationData* FeedsOptimizeBuilder::GetFeedsOptimizationData() const
{
    return m_feedsOptimizationData.get();
}

void FeedsOptimizeBuilder::SetFeedsOptimizationData(FeedsOptimizationData* data)
{
    OM::SetReferencedObject(this, m_feedsOptimizationDataAttId, data);
}

tag_t FeedsOptimizeBuilder::CommitImpl()
{
    FeedsOptimizationData* data = GetFeedsOptimizationData();
    OPR* operation = data ? data->GetOprObject() : nullptr;
    if (!operation)
        return NULL_TAG;
    const tag_t tag = operation->ask_tag();
    // The settings must reach the operation first, since FRO_OptimizeFeedrate is given nothing but
    // the operation.
    data->CommitTo();
    FRO_OptimizeFeedrate(operation);
    return tag;
}

char* FeedsOptimizeBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FeedsOptimizeBuilder"); }

} // namespace VORN::CamBuilder
