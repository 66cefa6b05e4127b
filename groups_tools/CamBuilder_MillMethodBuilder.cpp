/*
 * Adds owned feeds to a method group and commits them, together with the part stock, before the
 * group. The feeds are made in InitCreate; the part stock belongs to the cut parameters and is
 * only fetched at commit.
 */
#include "groups_tools/CamBuilder_MillMethodBuilder.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "milling/CamBuilder_CutParameters.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"

namespace VORN::CamBuilder {

char* MillMethodBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MillMethodBuilder"); }

void MillMethodBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MillMethodBuilder class received no PARAM object.");
    MethodBuilder::InitCreate(param);
    OM::SetReferencedObject(this, m_feedsBuilderAttId, FeedsBuilderFactory::Create(param));
}

InheritableDoubleBuilder* MillMethodBuilder::GetStockPartBuilder() const { return m_stockPartBuilder.get(); }
FeedsBuilder* MillMethodBuilder::GetFeedsBuilder() const { return m_feedsBuilder.get(); }

// Gives MethodBuilder's code the feeds through their base type.
CamBaseBuilder* MillMethodBuilder::GetMethodFeeds() const { return GetFeedsBuilder(); }

tag_t MillMethodBuilder::CommitImpl()
{
    const bool skip = CanSkipValidationOnCommit();
    // The feeds go first: what validation or a refusal answers is raised before them.
    const auto writing = CheckBeforeWriting();
    // The object from CheckBeforeWriting stays alive until the function returns, so it spans all
    // three commits.
    CommitIfAny(GetFeedsBuilder(), skip);
    // Without cut parameters there is no part stock to commit.
    if (const CutParameters* cut = GetCutParameters())
        CommitIfAny(cut->GetPartStock(), skip);
    return MethodBuilder::CommitImpl();
}

} // namespace VORN::CamBuilder
