#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"

namespace VORN::CamBuilder {

namespace FeedsBuilderLocal {
constexpr int kFeedsCutFeed = 17;

// Kinds of operation that may cut at feed 0; absent kinds count as none.
bool FeedsIsKindOf(int classId, const char* kind)
{
    int kindId = OM_ask_class_id(kind);
    return kindId != 0 && OM::IsSubClass(classId, kindId);
}
} // namespace FeedsBuilderLocal
using namespace FeedsBuilderLocal;

void FeedsBuilder::InitCreate(PARAM* param)
{
    FeedsBaseBuilder::InitCreate(param);
    InitFrom();
}

void FeedsBuilder::InitFrom()
{
    FeedsBaseBuilder::InitFrom();
    if (InheritableFeedBuilder* cut = GetFeedCutBuilder())
        cut->UpdateData();
    else
        OM::SetReferencedObject(this, m_feedCutBuilderAttId, InheritableFeedBuilderFactory::Create(GetParamObject(), kFeedsCutFeed));
}

InheritableFeedBuilder* FeedsBuilder::GetFeedCutBuilder() const { return m_feedCutBuilder.get(); }

bool FeedsBuilder::IsZeroCutFeedrateAllowed()
{
    PARAM* param = GetParamObject();
    if (!param || !OM::IsSubClass(param->GetClassId(), OPR::ClassId))
        return false;
    return FeedsIsKindOf(param->GetClassId(), "VORN::TTDOPR") || FeedsIsKindOf(param->GetClassId(), "VORN::MMCOP");
}

int FeedsBuilder::validate_nothrow() { return FeedsBaseBuilder::validate_nothrow(); }

void FeedsBuilder::CommitTo()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    if (InheritableFeedBuilder* cut = GetFeedCutBuilder())
        cut->CommitTo();
}

char* FeedsBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FeedsBuilder"); }

} // namespace VORN::CamBuilder
