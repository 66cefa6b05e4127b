#include "geometry/CamBuilder_MultipleSmartPointComps.hpp"
#include "dostrel/memory.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"

#include <algorithm>
#include <memory>

namespace VORN::CamBuilder {

void MultipleSmartPointComps::InitCreate(PARAM* param, int index) { SmartPointComp::InitCreate(param, index); }

void MultipleSmartPointComps::InitCreate(PARAM* param, int index, bool read)
{
    SmartPointComp::InitCreate(param, index, read);
}

void MultipleSmartPointComps::Copy()
{
    SetFlags(false, false);
    int count = GetObjectsCount();
    if (count == 0 || !ItemInParent())
        return;
    // Set first: a copy that raises leaves the copies made so far to the destroy.
    SetFlags(true, true);
    for (int i = 0; i < count; ++i) {
        tag_t copy = SingleCopy(GetObjectsElement(i));
        Made(copy);
        SetObjectsElement(i, copy);
    }
}

bool MultipleSmartPointComps::Compare()
{
    PARAM* param = ItemParam();
    if (!param)
        return true;
    int count = param->ask_tag_array_count(GetObjectIndex());
    if (count != GetObjectsCount())
        return false;
    if (count == 0)
        return true;
    std::unique_ptr<tag_t, decltype(&SM_free)> tags(
        static_cast<tag_t*>(SM_alloc(sizeof(tag_t) * static_cast<std::size_t>(count))), &SM_free);
    param->ask_tag_array(GetObjectIndex(), &count, tags.get());
    for (int i = 0; i < count; ++i)
        if (!SingleCompare(tags.get()[i], GetObjectsElement(i)))
            return false;
    return true;
}

void MultipleSmartPointComps::Save()
{
    PARAM* param = ItemParam();
    if (!param)
        return;
    int count = GetObjectsCount();
    auto* tags = static_cast<tag_t*>(
        CMEM_private_alloc_persistent(static_cast<std::size_t>(count), sizeof(tag_t), __LINE__, MERROW_FILE));
    for (int i = 0; i < count; ++i)
        tags[i] = GetObjectsElement(i);
    try {
        param->set_tag_array(GetObjectIndex(), count, tags);
    } catch (...) {
        CMEM_private_delete_object(tags, __LINE__, MERROW_FILE);
        throw;
    }
    CMEM_private_delete_object(tags, __LINE__, MERROW_FILE);
}

int MultipleSmartPointComps::HeldType() const { return PARAM_TYPE_TAG_ARRAY; }

std::vector<tag_t> MultipleSmartPointComps::Held()
{
    PARAM* param = ItemParam();
    if (!param)
        return {};
    param_index_att_s att;
    PARAM_ask_att_by_index(GetObjectIndex(), &att);
    if (att.type != PARAM_TYPE_TAG_ARRAY)
        return {};
    int count = param->ask_tag_array_count(GetObjectIndex());
    std::vector<tag_t> tags(static_cast<std::size_t>(std::max(count, 0)));
    if (count > 0)
        param->ask_tag_array(GetObjectIndex(), &count, tags.data());
    tags.resize(static_cast<std::size_t>(std::max(count, 0)));
    return tags;
}

bool MultipleSmartPointComps::Gives(int index)
{
    tag_t point = GetObjectsElement(index);
    return point && ((IsDeleteObject() && MadeHere(point)) || Unheld(point));
}

void MultipleSmartPointComps::Dropping(int index)
{
    if (Gives(index))
        GiveUp(GetObjectsElement(index), merrow::glue::AnyObjectClass()); // only its own copies, of whatever it copied
}

// Emptying the list gives up the unsaved copies; copies that a commit wrote are the item's now.
void MultipleSmartPointComps::UpdateData()
{
    if (IsInParent() && GetObjectsCount() > 0)
        SetObjectsCount(0);
    MultipleSmartPointComps::InitCreate(GetParamObject(), GetObjectIndex());
}

void MultipleSmartPointComps::Delete(int index)
{
    tag_t point = GetObjectsElement(index);
    OM_remove_elems(this, m_smartObjectAttId, index, 1);
    // A copy that a commit wrote stays with the item; a point the caller gave stays with the caller.
    if (point && ((IsDeleteObject() && MadeHere(point)) || Unheld(point)))
        GiveUp(point, merrow::glue::AnyObjectClass()); // only its own copies, of whatever it copied
}

void MultipleSmartPointComps::Move(int from, int to) { OM_reorder_elems(this, m_smartObjectAttId, from, to); }

void MultipleSmartPointComps::ChangeObjectsCount(int count)
{
    int length = GetObjectsCount();
    if (count < 0)
        OM::ThrowIndexOutOfRange(count, 0, -1);
    if (count >= length) {
        SetObjectsCount(count);
        return;
    }
    for (int i = length - 1; i >= count; --i)
        Delete(i);
}

void MultipleSmartPointComps::implement_destroy()
{
    if (IsDeleteObject()) {
        SetObjectsCount(0);
        return;
    }
    if (!ItemOfType(HeldType()))
        return;
    // Written copies that the item has given up since are this builder's to delete.
    std::vector<tag_t> held = Held();
    std::sort(held.begin(), held.end());
    std::vector<tag_t> gone;
    for (int i = 0; i < GetObjectsCount(); ++i)
        if (tag_t point = GetObjectsElement(i); point && MadeHere(point) && !std::binary_search(held.begin(), held.end(), point))
            gone.push_back(point);
    std::sort(gone.begin(), gone.end());
    gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
    for (tag_t point : gone)
        GiveUp(point, merrow::glue::AnyObjectClass()); // only its own copies, of whatever it copied
    // Emptied without dropping one by one: each is deleted once, above.
    if (!gone.empty())
        OM_vset_array_length(this, m_smartObjectAttId, 0, 0);
}

void MultipleSmartPointComps::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        implement_destroy();
        SmartPointComp::cascade_destroy();
    });
}

} // namespace VORN::CamBuilder
