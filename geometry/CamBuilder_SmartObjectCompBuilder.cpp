/*
 * Keeps the list of object tags edited for one PARAM item and fills it according to the item's
 * type. Both InitCreate forms set the PARAM and index before ReadItem, which works from them. The
 * setters then change the list and call Dropping before an element is lost, so that a subclass can
 * give up an object of its own. Ahead of a commit, WrongKind checks the list against the item, and
 * KindError and RaiseOnWrongKind report what it finds.
 */
#include "geometry/CamBuilder_SmartObjectCompBuilder.hpp"
#include "framework/CamBuilder_OwningPart.hpp"
#include "corvane/items.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"

#include <algorithm>
#include <memory>
#include <vector>

namespace VORN::CamBuilder {

char* SmartObjectCompBuilder::ask_journal_class_name() { return SM_string_copy("CAM.SmartObjectCompBuilder"); }

PART_part* SmartObjectCompBuilder::OwningPart(PARAM* param)
{
    return VORN::CamBuilder::OwningPart(param, MERROW_FILE, __LINE__);
}

void SmartObjectCompBuilder::Bind(PARAM* param, int index)
{
    init_object(OwningPart(param));
    SetParamObject(param);
    SetObjectIndex(index);
}

void SmartObjectCompBuilder::InitCreate(PARAM* param, int index)
{
    PART_part* part = OwningPart(param);
    SetParamObject(param);
    SetObjectIndex(index);
    // Without a PARAM, or with index 0, a new list ends up holding one null tag rather than being
    // empty, so its count is 1.
    if (param && index)
        ReadItem(param);
    else
        SetObjectTag(NULL_TAG);
    init_object(part);
}

void SmartObjectCompBuilder::InitCreate(PARAM* param, int index, bool read)
{
    PART_part* part = OwningPart(param);
    SetParamObject(param);
    SetObjectIndex(index);
    if (param && index) {
        // An inherited item stays unread unless asked for.
        if (read || param->has_local_value(index))
            ReadItem(param);
    } else {
        SetObjectTag(NULL_TAG);
    }
    init_object(part);
}

void SmartObjectCompBuilder::ReadItem(PARAM* param)
{
    switch (GetIndexType()) {
    case PARAM_TYPE_TAG:
        SetObjectTag(param->ask_tag_value(m_paramIndex));
        break;
    case PARAM_TYPE_TAG_ARRAY: {
        int count = param->ask_tag_array_count(m_paramIndex);
        SetObjectsCount(count);
        if (count > 0) {
            // The holder frees the buffer even when one of the calls below raises.
            std::unique_ptr<tag_t, decltype(&SM_free)> tags(
                static_cast<tag_t*>(SM_alloc(sizeof(tag_t) * static_cast<std::size_t>(count))), &SM_free);
            param->ask_tag_array(m_paramIndex, &count, tags.get());
            for (int i = 0; i < count; ++i)
                SetObjectsElement(i, tags.get()[i]);
        }
        break;
    }
    // An item of another type leaves the list as it was.
    default:
        break;
    }
}

int SmartObjectCompBuilder::GetIndexType()
{
    param_index_att_s att;
    PARAM_ask_att_by_index(m_paramIndex, &att);
    return att.type;
}

bool SmartObjectCompBuilder::ItemOfType(int type) const
{
    if (!ItemParam())
        return false;
    // An index set to an item of another type, or to no item, holds no object, and a destroy must not raise
    // over it.
    param_index_att_s att;
    try {
        PARAM_ask_att_by_index(m_paramIndex, &att);
    } catch (const ERROR::Exception& e) {
        // Only the unknown-item error means "not of this type"; other errors go on to the caller.
        if (e.Number() != PARAM_ERROR_UNKNOWN_ITEM)
            throw;
        return false;
    }
    return att.type == type;
}

tag_t SmartObjectCompBuilder::ItemTag() const
{
    return ItemOfType(PARAM_TYPE_TAG) ? ItemParam()->ask_tag_value(m_paramIndex) : NULL_TAG;
}

tag_t SmartObjectCompBuilder::GetObjectTag() const
{
    return m_smartObject.size() > 0 ? m_smartObject[0] : NULL_TAG;
}

void SmartObjectCompBuilder::SetObjectTag(tag_t tag)
{
    // Setting the tag that is already there drops nothing, so a subclass's own object survives
    // being set again.
    if (m_smartObject.size() == 0)
        SetObjectsCount(1);
    else if (m_smartObject[0] != tag)
        Dropping(0);
    OM::TagVla::SetTwoWayTagValue(this, m_smartObjectAttId, 0, tag);
}

tag_t SmartObjectCompBuilder::GetObjectsElement(int index) const
{
    if (index < 0 || index >= m_smartObject.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_smartObject, index);
    return m_smartObject[index];
}

void SmartObjectCompBuilder::SetObjectsElement(int index, tag_t tag)
{
    int length = m_smartObject.size();
    // An index equal to the length appends: with 3 elements, index 3 grows the list to 4, while
    // index 4 raises.
    if (index > length)
        OM::ThrowIndexOutOfRange(index, 0, -1);
    if (index == length)
        SetObjectsCount(length + 1);
    else if (index >= 0 && m_smartObject[index] != tag)
        Dropping(index);
    OM::TagVla::SetTwoWayTagValue(this, m_smartObjectAttId, index, tag);
}

void SmartObjectCompBuilder::SetObjectsCount(int count)
{
    // The elements are dropped before the array shrinks, while a subclass can still read them:
    // going from 5 to 3 calls Dropping for 3 and then 4. A negative count drops nothing here.
    for (int i = count < 0 ? m_smartObject.size() : count; i < m_smartObject.size(); ++i)
        Dropping(i);
    OM_vset_array_length(this, m_smartObjectAttId, count, 0);
}

tag_t SmartObjectCompBuilder::WrongKind() const
{
    const int classId = KindClassId();
    if (!classId || !ItemParam())
        return NULL_TAG;
    // An item that holds no tags is the commit's own error. A list's item is read only when an object of another
    // kind is found.
    const bool list = ItemOfType(PARAM_TYPE_TAG_ARRAY);
    if (!list && !ItemOfType(PARAM_TYPE_TAG))
        return NULL_TAG;
    const tag_t itemTag = list ? NULL_TAG : ItemTag();
    std::vector<tag_t> held;
    bool read = false;
    for (int i = 0; i < m_smartObject.size(); ++i) {
        const tag_t tag = m_smartObject[i];
        OM::Object* o = tag ? TAG_ask_pointer_of_tag(tag) : nullptr;
        // Null tags, objects of the right kind and the tag item's present object pass. A tag
        // without a live object fails the class test, so a deleted object counts as wrong unless
        // the item holds it.
        if (!tag || (o && OM::IsSubClass(o->GetClassId(), classId)) || tag == itemTag)
            continue;
        if (!list)
            return tag;
        if (!read) {
            read = true;
            int count = ItemParam()->ask_tag_array_count(m_paramIndex);
            if (count > 0) {
                held.resize(static_cast<std::size_t>(count));
                ItemParam()->ask_tag_array(m_paramIndex, &count, held.data());
                // The call can change count, so it is clamped to the room allocated: with room for
                // 4, a returned 6 keeps 4 and a returned -1 keeps none.
                held.resize(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(held.size()))));
            }
        }
        if (std::find(held.begin(), held.end(), tag) == held.end())
            return tag;
    }
    return NULL_TAG;
}

int SmartObjectCompBuilder::KindError() const { return WrongKind() ? OM::ErrorWrongClass : 0; }

void SmartObjectCompBuilder::RaiseOnWrongKind() const
{
    if (const tag_t wrong = WrongKind())
        ERROR_raise(MERROW_FILE, __LINE__, OM::ErrorWrongClass, "Tag %u is not a %s.", wrong, KindName());
}

bool SmartObjectCompBuilder::GiveUp(tag_t object, int expectedClass)
{
    // The order matters: the object has to be in m_givingUp while DeleteOwn runs, and the
    // hand-over follows whether or not it was deleted, which is why the result is kept aside.
    merrow::glue::KeepTaken(this, &SmartObjectCompBuilder::m_givingUp, object);
    const bool deleted = merrow::glue::DeleteOwn(this, object, expectedClass);
    merrow::glue::HandOverMade(this, &SmartObjectCompBuilder::m_givingUp, object);
    return deleted;
}

void SmartObjectCompBuilder::SetParamObject(PARAM* param)
{
    OM::SetReferencedObject(this, m_paramObjectAttId, param);
}

} // namespace VORN::CamBuilder
