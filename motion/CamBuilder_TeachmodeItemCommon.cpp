/*
 * Makes the items of teach-mode builders and commits their sub-builders; NewSettingsItem creates
 * an item and has WriteItemType mark it.
 */
#include "motion/CamBuilder_TeachmodeItemCommon.hpp"
#include "corvane/operations.hpp"
#include "framework/CamBuilder_CamBaseBuilder.hpp"

namespace VORN::CamBuilder::teachmodeitem {

void WriteItemType(TTMOPR_item* item, int type)
{
    if (item)
        item->set_int(kItemTypeItem, type);
}

TTMOPR_item* NewSettingsItem(PARAM* operation, int type)
{
    TTMOPR_item* item = TTMOPR_settingFactory::Create(dynamic_cast<TTMOPR*>(operation));
    WriteItemType(item, type);
    return item;
}

void CommitSub(CamBaseBuilder* sub, bool skipValidation)
{
    if (!sub)
        return;
    // Set before the commit, so the sub-builder follows the owner's present choice.
    sub->SetSkipValidationOnCommit(skipValidation);
    sub->CommitTo();
}

} // namespace VORN::CamBuilder::teachmodeitem
