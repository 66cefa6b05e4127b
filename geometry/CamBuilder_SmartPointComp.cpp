#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "corvane/items.hpp"
#include "corvane/smart_object.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "ostrane/smart_object.hpp"

#include <algorithm>
#include <cmath>

namespace VORN::CamBuilder {

void SmartPointComp::InitCreate(PARAM* param, int index)
{
    SmartObjectCompBuilder::InitCreate(param, index);
    Copy();
}

void SmartPointComp::InitCreate(PARAM* param, int index, bool read)
{
    SmartObjectCompBuilder::InitCreate(param, index, read);
    Copy();
}

// The flags go with the undo of the step that set them: an undone commit leaves its copy to be deleted again.
void SmartPointComp::SetFlags(bool inParent, bool deleteObject)
{
    merrow::glue::Store(this, m_isInParent, inParent);
    merrow::glue::Store(this, m_isDeleteObject, deleteObject);
}

bool SmartPointComp::ItemInParent() const
{
    PARAM* param = GetParamObject();
    if (!param)
        return false;
    int status = param->ask_status(GetObjectIndex());
    return status == PARAM_STATUS_INHERITED || status == PARAM_STATUS_NO_VALUE;
}

void SmartPointComp::Copy()
{
    SetFlags(false, false);
    tag_t point = GetObjectTag();
    if (point && ItemInParent()) {
        tag_t copy = SingleCopy(point);
        Made(copy);
        SetObjectTag(copy);
        SetFlags(true, true);
    }
}

void SmartPointComp::Made(tag_t copy)
{
    if (copy)
        m_copies.push_back(copy);
}

bool SmartPointComp::MadeHere(tag_t point) const
{
    return std::find(m_copies.begin(), m_copies.end(), point) != m_copies.end();
}

tag_t SmartPointComp::SingleCopy(tag_t point)
{
    if (!point)
        return NULL_TAG;
    tag_t copy = NULL_TAG;
    if (SO_is_so(point))
        PARAM_copy_smart_object(point, &copy);
    return copy ? copy : POINT_create_extract(CONTEXT_ask_work_part(), 2, point, 0);
}

bool SmartPointComp::SingleCompare(tag_t a, tag_t b)
{
    if (!a || !b)
        return !a && !b;
    if (a == b)
        return true;
    double pa[3], pb[3];
    ES_ask_coordinates_of_point(a, pa);
    ES_ask_coordinates_of_point(b, pb);
    for (int k = 0; k < 3; ++k)
        if (std::fabs(pa[k] - pb[k]) > 1e-10)
            return false;
    return true;
}

bool SmartPointComp::Compare()
{
    PARAM* param = ItemParam();
    return !param || SingleCompare(GetObjectTag(), param->ask_tag_value(GetObjectIndex()));
}

void SmartPointComp::Save()
{
    if (PARAM* param = ItemParam())
        param->set_tag_value(GetObjectIndex(), GetObjectTag());
}

int SmartPointComp::KindClassId() const { return ES_point::ClassId; }

int SmartPointComp::AskCommitRefusal(bool raise)
{
    if (const int code = SmartObjectCompBuilder::AskCommitRefusal(raise))
        return code;
    // An index set to an item of another type: the commit's read or write of it raises.
    if (const int code = ItemWriteRefusal(raise, ItemParam(), GetObjectIndex(), HeldType()))
        return code;
    // Only a copy is compared, and only with another object of a tag item (a list compares its own way).
    if (HeldType() != PARAM_TYPE_TAG || !m_isInParent || !ItemOfType(PARAM_TYPE_TAG))
        return 0;
    const tag_t point = GetObjectTag();
    const tag_t stored = ItemTag();
    if (!point || !stored || point == stored)
        return 0;
    const OM::Object* o = TAG_ask_pointer_of_tag(stored);
    if (o && OM::IsSubClass(o->GetClassId(), ES_point::ClassId))
        return 0;
    if (raise) {
        double coordinates[3];
        ES_ask_coordinates_of_point(stored, coordinates);
    }
    return OM::ErrorWrongClass;
}

void SmartPointComp::CommitToImpl()
{
    if (!ItemParam())
        return;
    RaiseOnWrongKind();
    if (m_isInParent) {
        // Compared first: a comparison that raises leaves the copy the builder's to delete.
        if (Compare())
            return;
        // Only a copy that no commit wrote yet is this builder's to delete; a written one is the item's.
        merrow::glue::Store(this, m_isDeleteObject, false);
    }
    std::vector<tag_t> replaced = Held();
    Save();
    // The item holds the copy as its own value now: the builder answers as one opened over it would.
    if (m_isInParent)
        merrow::glue::Store(this, m_isInParent, false);
    // A copy that an earlier commit wrote was the item's; the item gives it up now, and nobody else knows it.
    std::vector<tag_t> held = Held();
    std::sort(held.begin(), held.end());
    std::sort(replaced.begin(), replaced.end());
    replaced.erase(std::unique(replaced.begin(), replaced.end()), replaced.end());
    for (tag_t point : replaced)
        if (point && MadeHere(point) && !std::binary_search(held.begin(), held.end(), point))
            GiveUp(point, merrow::glue::AnyObjectClass()); // only its own copies, of whatever it copied
}

std::vector<tag_t> SmartPointComp::Held() { return {ItemTag()}; }

int SmartPointComp::HeldType() const { return PARAM_TYPE_TAG; }

// A copy made here that the item no longer holds (a parent wrote the item past this component) is nobody's but
// this component's again.
bool SmartPointComp::Unheld(tag_t point)
{
    // An item that cannot tell keeps what it may hold.
    if (!point || !MadeHere(point) || !ItemOfType(HeldType()))
        return false;
    std::vector<tag_t> held = Held();
    return std::find(held.begin(), held.end(), point) == held.end();
}

bool SmartPointComp::Gives(int index)
{
    tag_t point = GetObjectsElement(index);
    return index == 0 && point && (m_isDeleteObject || Unheld(point));
}

void SmartPointComp::Dropping(int index)
{
    if (Gives(index)) {
        GiveUp(GetObjectsElement(index), merrow::glue::AnyObjectClass()); // only its own copies, of whatever it copied
        merrow::glue::Store(this, m_isDeleteObject, false);
    }
}

void SmartPointComp::post_copy()
{
    SmartObjectCompBuilder::post_copy();
    auto* original = const_cast<SmartPointComp*>(merrow::glue::CopiedFrom(this));
    if (!original)
        return;
    struct Taken {
        int index;
        tag_t point, copy;
    };
    // What the original gives up leaves the copy first: a copy that fails half way never deletes the original's.
    std::vector<Taken> taken;
    for (int i = 0; i < GetObjectsCount(); ++i)
        if (original->Gives(i)) {
            taken.push_back({i, GetObjectsElement(i), NULL_TAG});
            OM::TagVla::SetTwoWayTagValue(this, m_smartObjectAttId, i, NULL_TAG);
        }
    try {
        for (Taken& t : taken) {
            // A point given twice in a list gets one copy.
            auto same =
                std::find_if(taken.begin(), taken.end(), [&](const Taken& o) { return o.point == t.point && o.copy; });
            t.copy = same != taken.end() ? same->copy : SingleCopy(t.point);
            Made(t.copy);
            OM::TagVla::SetTwoWayTagValue(this, m_smartObjectAttId, t.index, t.copy);
        }
    } catch (...) {
        // The refused copy goes without its destroy: what it made goes here.
        std::vector<tag_t> made;
        for (const Taken& t : taken)
            if (t.copy && std::find(made.begin(), made.end(), t.copy) == made.end())
                made.push_back(t.copy);
        for (tag_t copy : made)
            GiveUp(copy, merrow::glue::AnyObjectClass()); // only its own copies, of whatever it copied
        throw;
    }
}

// Dropping the point gives up an unsaved copy.
void SmartPointComp::UpdateData()
{
    if (m_isInParent && GetObjectTag())
        SetObjectTag(NULL_TAG);
    SmartPointComp::InitCreate(GetParamObject(), GetObjectIndex());
}

void SmartPointComp::implement_destroy()
{
    if (tag_t point = GetObjectTag(); point && (m_isDeleteObject || Unheld(point)))
        SetObjectTag(NULL_TAG);
}

void SmartPointComp::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

} // namespace VORN::CamBuilder
