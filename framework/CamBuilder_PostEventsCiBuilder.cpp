/*
 * Moves the event entity and status of one slot between a PARAM and the builder. InitCreate stores
 * the slot number before it reads, because the read takes the slot from the attribute, and the
 * values then wait in the builder until the commit. CommitToImpl lets the event set commit first
 * and then writes tag and status back. Reading and writing both choose their way through
 * PostEventsRouteOf, where the slot decides whether the data sit at the ends of the path, in a tag
 * item alone or in a tag item with a status item.
 */
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kPostEventsStart = 114;
constexpr int kPostEventsEnd = 115;

// Slots whose status lives in the int item one below the slot.
bool PostEventsHasStatusItem(int slot)
{
    // The even run from 3582 has a gap: 3590 is not listed, so it gets no route and is neither
    // read nor written.
    switch (slot) {
    case 3582:
    case 3584:
    case 3586:
    case 3588:
    case 3592:
    case 3594:
    case 3596:
    case 3801:
    case 3803:
    case 3805:
    case 3807:
        return true;
    default:
        return false;
    }
}

OPR* PostEventsOperation(PARAM* param)
{
    // The class is tested before the cast, so a null PARAM or one that is no operation gives null.
    return param && OM::IsSubClass(param->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(param) : nullptr;
}

tag_t PostEventsPathEnd(OPR* op, int slot)
{
    // Any slot other than 114 counts as the end, so call this only on the PathEnds route.
    return slot == kPostEventsStart ? OPR_ask_start_of_path(op) : OPR_ask_end_of_path(op);
}

// Where a slot keeps its entity and status; reading and writing must take the same route.
enum class PostEventsRoute { None, PathEnds, TagOnly, TagAndStatusItem };

PostEventsRoute PostEventsRouteOf(PostEventsCiBuilder& builder, const PARAM* param, int slot)
{
    if (!param)
        return PostEventsRoute::None;
    if (slot == kPostEventsStart || slot == kPostEventsEnd)
        return PostEventsRoute::PathEnds;
    if (slot == 132 || slot == 133)
        return PostEventsRoute::TagOnly;
    // A listed slot whose status is 2 falls through to None: it reads as tag 0 with status 0, and
    // a write leaves the PARAM alone.
    if (PostEventsHasStatusItem(slot) && builder.AskParamStatus(slot) != 2)
        return PostEventsRoute::TagAndStatusItem;
    return PostEventsRoute::None;
}
} // namespace

char* PostEventsCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.PostEventsCiBuilder"); }

UdeSet* PostEventsCiBuilder::GetUdeSet() const { return m_udeSet.get(); }

void PostEventsCiBuilder::InitCreate(PARAM* param, int slot, PostEventType type)
{
    SetEventType(type);
    InitCreate(param, slot);
}

void PostEventsCiBuilder::InitCreate(PARAM* param, int slot)
{
    CamCiBaseBuilder::InitCreate(param);
    SetParamIndex(slot);
    tag_t tag = NULL_TAG;
    int status = 0;
    GetEventTagAndStatusFromParam(&tag, &status);
    merrow::glue::StoreValue(this, m_postEvents, tag);
    SetUdeEventsStatus(status);
    // The two path-end slots get no event set, so their commit writes just the tag and status held
    // here.
    if (slot != kPostEventsStart && slot != kPostEventsEnd)
        OM::SetReferencedObject(this, m_udeSetAttId, UdeSetFactory::Create(param, slot, 0));
}

int PostEventsCiBuilder::GetEventCount(tag_t entity)
{
    if (entity == NULL_TAG)
        return 0;
    OM_check_tag_class(MERROW_FILE, __LINE__, entity, PATH_entity::ClassId);
    return static_cast<PATH_entity*>(TAG_ask_pointer_of_tag(entity))->ask_event_count();
}

void PostEventsCiBuilder::GetEventTagAndStatusFromParam(tag_t* tag, int* status)
{
    *tag = NULL_TAG;
    *status = 0;
    PARAM* param = GetParamObject();
    const int slot = m_paramIndex;
    switch (PostEventsRouteOf(*this, param, slot)) {
    case PostEventsRoute::PathEnds:
        // Only an operation has a start and end of path.
        if (OPR* op = PostEventsOperation(param)) {
            *tag = PostEventsPathEnd(op, slot);
            *status = slot == kPostEventsStart ? OPR_ask_status_of_start(op) : OPR_ask_status_of_end(op);
        }
        break;
    case PostEventsRoute::TagOnly:
        // This route has no status item, so the status is derived: 1 with a local value, and
        // without one both tag and status stay 0.
        if (param->has_local_value(slot)) {
            *tag = param->ask_tag_value(slot);
            *status = 1;
        }
        break;
    case PostEventsRoute::TagAndStatusItem:
        *tag = param->ask_tag_value(slot);
        *status = param->ask_int(slot - 1);
        break;
    case PostEventsRoute::None:
        break;
    }
}

void PostEventsCiBuilder::SetUdeEvents(tag_t entity)
{
    // Tag 0 is accepted and clears the entity.
    if (entity != NULL_TAG && !TAG_ask_pointer_of_tag(entity))
        OM::ThrowDeletedTagError(entity);
    merrow::glue::StoreValue(this, m_postEvents, entity);
}

void PostEventsCiBuilder::SetEventTagAndStatusToParam(tag_t tag, int status)
{
    if (tag != NULL_TAG && !TAG_ask_pointer_of_tag(tag))
        OM::ThrowDeletedTagError(tag);
    PARAM* param = GetParamObject();
    const int slot = m_paramIndex;
    switch (PostEventsRouteOf(*this, param, slot)) {
    case PostEventsRoute::PathEnds:
        if (OPR* op = PostEventsOperation(param)) {
            if (slot == kPostEventsStart)
                OPR_set_start_of_path(op, tag, status);
            else
                OPR_set_end_of_path(op, tag, status);
            // Read back from the operation, so the attribute holds what the path end now reports,
            // which need not be the tag passed in.
            merrow::glue::StoreValue(this, m_postEvents, PostEventsPathEnd(op, slot));
        }
        break;
    case PostEventsRoute::TagOnly:
        // The status is not written here; the next read derives it from the local value.
        param->set_tag_value(slot, tag);
        break;
    case PostEventsRoute::TagAndStatusItem:
        param->set_tag_value(slot, tag);
        param->set_int(slot - 1, status);
        break;
    case PostEventsRoute::None:
        break;
    }
}

int PostEventsCiBuilder::validate_nothrow()
{
    // The base class's code wins; the event set is asked only when that is 0.
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    return CommitRefusal();
}

int PostEventsCiBuilder::AskCommitRefusal(bool raise) { return CommitRefusalOf(raise, GetUdeSet()); }

void PostEventsCiBuilder::CommitToImpl()
{
    const auto writing = CheckBeforeWriting();
    if (UdeSet* set = GetUdeSet()) {
        // Runs before the slot is written because the set may have an entity only after its own
        // commit.
        set->CommitTo();
        // A slot that had no entity when read would otherwise get 0 over the set's new entity.
        if (m_postEvents == NULL_TAG)
            if (PATH_ud_entity* entity = set->GetUdePath())
                SetUdeEvents(entity->GetObjectTag());
    }
    // An entity deleted since it was set or read is none by now.
    SetEventTagAndStatusToParam(TAG_ask_pointer_of_tag(m_postEvents) ? m_postEvents : NULL_TAG, m_postEventsStatus);
}

} // namespace VORN::CamBuilder
