/*
 * Adds one owned wire-EDM feeds builder to the generic method group: InitCreate makes it from the
 * same PARAM, and CommitImpl writes it ahead of the group.
 */
#include "groups_tools/CamBuilder_WedmMethodBuilder.hpp"
#include "dostrel/memory.hpp"
#include "milling/CamBuilder_FeedsWedmBuilder.hpp"

namespace VORN::CamBuilder {

char* WedmMethodBuilder::ask_journal_class_name() { return SM_string_copy("CAM.WedmMethodBuilder"); }

void WedmMethodBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "WedmMethodBuilder class received no PARAM object.");
    MethodBuilder::InitCreate(param);
    OM::SetReferencedObject(this, m_feedsBuilderAttId, FeedsWedmBuilderFactory::Create(param));
}

FeedsWedmBuilder* WedmMethodBuilder::GetFeedsBuilder() const { return m_feedsBuilder.get(); }

CamBaseBuilder* WedmMethodBuilder::GetMethodFeeds() const { return GetFeedsBuilder(); }

tag_t WedmMethodBuilder::CommitImpl()
{
    // The feeds go first: what validation or a refusal answers is raised before them.
    const auto writing = CheckBeforeWriting();
    // The check's result is held in a local to the end of the function, so both the feeds and the
    // group are written within its lifetime.
    CommitIfAny(GetFeedsBuilder(), CanSkipValidationOnCommit());
    return MethodBuilder::CommitImpl();
}

} // namespace VORN::CamBuilder
