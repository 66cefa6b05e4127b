#pragma once
// What the builders of teach-mode items share: the item made at once when none is given, and the item type it
// carries in item 3210.
class PARAM;
class TTMOPR_item;

namespace VORN::CamBuilder {
class CamBaseBuilder;
}

namespace VORN::CamBuilder::teachmodeitem {

// Item 3210 of every teach-mode item holds its type.
inline constexpr int kItemTypeItem = 3210;
inline constexpr int kLinearItemType = 0;
inline constexpr int kEngageItemType = 4;
inline constexpr int kRetractItemType = 5;
inline constexpr int kProfileItemType = 6;

// The item's type written into a new item.
void WriteItemType(TTMOPR_item* item, int type);
// A new settings item of the type in the operation (no operation when it is no teach-mode one).
TTMOPR_item* NewSettingsItem(PARAM* operation, int type);
// The owner's commit of a sub-builder, null or not: its validation skipped when the owner's is.
void CommitSub(CamBaseBuilder* sub, bool skipValidation);

} // namespace VORN::CamBuilder::teachmodeitem
