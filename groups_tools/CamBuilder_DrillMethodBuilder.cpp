/*
 * Adds feeds to a method group. The FeedsBuilder is created from the same PARAM once the base is
 * set up, and the base class can reach it through the GetMethodFeeds override.
 */
#include "groups_tools/CamBuilder_DrillMethodBuilder.hpp"
#include "dostrel/memory.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"

namespace VORN::CamBuilder {

char* DrillMethodBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DrillMethodBuilder"); }

void DrillMethodBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DrillMethodBuilder class received no PARAM object.");
    MethodBuilder::InitCreate(param);
    OM::SetReferencedObject(this, m_feedsBuilderAttId, FeedsBuilderFactory::Create(param));
}

FeedsBuilder* DrillMethodBuilder::GetFeedsBuilder() const { return m_feedsBuilder.get(); }

CamBaseBuilder* DrillMethodBuilder::GetMethodFeeds() const { return GetFeedsBuilder(); }

tag_t DrillMethodBuilder::CommitImpl()
{
    // The feeds go first: what validation or a refusal answers is raised before them.
    const auto writing = CheckBeforeWriting();
    // The result of CheckBeforeWriting stays in scope until the base commit below has returned, so
    // it spans both writes; dropping the variable would end it before the first.
    CommitIfAny(GetFeedsBuilder(), CanSkipValidationOnCommit());
    return MethodBuilder::CommitImpl();
}

} // namespace VORN::CamBuilder
