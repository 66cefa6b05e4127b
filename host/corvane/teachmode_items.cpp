#include "corvane/operations.hpp"
#include "dostrel/journal.hpp"
#include "kelmora/part.hpp"

#include <string>

CORVANE_DEFINE_KIND(TTMOPR_linear);
CORVANE_DEFINE_KIND(TTMOPR_profile);

namespace {

template <class Item>
Item* teachmodeItemsCreate(const char* call, const char* name, TTMOPR* operation)
{
    if (HOST_journal_on())
        HOST_journal_record({call, operation ? corvane::NameOf(operation) : "", 0, -1, ""});
    auto* item = static_cast<Item*>(HOST_create_param(Item::ClassId, name, operation));
    if (operation)
        HOST_set_part_of_object(item->GetObjectTag(), PART_ask_part_of_object_p(operation)->GetObjectTag());
    return item;
}

} // namespace

TTMOPR_linear* TTMOPR_linearFactory::Create(TTMOPR* operation)
{
    return teachmodeItemsCreate<TTMOPR_linear>("TTMOPR_linearFactory::Create", "LINEAR", operation);
}

TTMOPR_profile* TTMOPR_profileFactory::Create(TTMOPR* operation)
{
    return teachmodeItemsCreate<TTMOPR_profile>("TTMOPR_profileFactory::Create", "PROFILE", operation);
}
