#include "geometry/CamBuilder_SmartPlaneCompBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "corvane/items.hpp"
#include "corvane/smart_object.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/update.hpp"
#include "lurrin/plane.hpp"
#include "ulmark/interfaces.hpp"

#include <algorithm>

namespace VORN::CamBuilder {

namespace {
double PlaneDistance2(const double a[3], const double b[3])
{
    double d = 0;
    for (int k = 0; k < 3; ++k)
        d += (a[k] - b[k]) * (a[k] - b[k]);
    return d;
}
} // namespace

char* SmartPlaneCompBuilder::ask_journal_class_name() { return SM_string_copy("CAM.SmartPlaneCompBuilder"); }

void SmartPlaneCompBuilder::InitCreate(PARAM* param, int index)
{
    SmartObjectCompBuilder::InitCreate(param, index);
    SetOldPlane(GetObjectTag());
    Copy(index);
}

void SmartPlaneCompBuilder::InitCreate(PARAM* param, int index, bool read)
{
    SmartObjectCompBuilder::InitCreate(param, index, read);
    SetOldPlane(GetObjectTag());
    Copy(index);
}

void SmartPlaneCompBuilder::InitCreate(PARAM* param, int index, tag_t oldPlane)
{
    if (!oldPlane) {
        InitCreate(param, index);
        return;
    }
    SmartObjectCompBuilder::InitCreate(param, index);
    SetOldPlane(oldPlane);
    Copy(index);
}

tag_t SmartPlaneCompBuilder::GetOldPlane() const
{
    return TAG_ask_pointer_of_tag(m_oldPlane.tag()) ? m_oldPlane.tag() : NULL_TAG;
}

void SmartPlaneCompBuilder::SetOldPlane(tag_t plane) { OM::SetReferencedObject(this, m_oldPlaneAttId, plane); }

// The flags go with the undo of the step that set them: an undone commit leaves its copy to be deleted again.
void SmartPlaneCompBuilder::SetFlags(bool inParent, bool deleteObject)
{
    merrow::glue::Store(this, m_isInParent, inParent);
    merrow::glue::Store(this, m_isDeleteObject, deleteObject);
}

void SmartPlaneCompBuilder::Copy(int index)
{
    SetFlags(false, false);
    PARAM* param = GetParamObject();
    tag_t old = GetOldPlane();
    if (!old || !param)
        return;
    int status = param->ask_status(index);
    if (status != PARAM_STATUS_INHERITED && status != PARAM_STATUS_NO_VALUE)
        return;
    auto* planes = static_cast<IPlaneService*>(ZELTA::ClassInitializer::GetUnjournalledInterface("Plane"));
    tag_t copy = planes ? planes->Copy(old).plane : NULL_TAG;
    if (copy) {
        m_copies.push_back(copy);
        SetObjectTag(copy);
        SetFlags(true, true);
    }
}

void SmartPlaneCompBuilder::CommitToImpl()
{
    PARAM* param = ItemParam();
    if (!param)
        return;
    RefuseCommit();
    tag_t plane = GetObjectTag();
    // Only a copy that no commit wrote yet is this builder's to delete. The flag changes only once the commit
    // is through: a commit that raises leaves the copy to the destroy.
    const bool unsaved = m_isInParent && m_isDeleteObject;
    if (KeepsParentPlane()) {
        merrow::glue::Store(this, m_isDeleteObject, plane != GetOldPlane() && unsaved);
        return;
    }
    tag_t replaced = Held();
    // A plane deleted since it was given or read is none: its tag would dangle in the item.
    if (plane && plane != replaced && !TAG_ask_pointer_of_tag(plane))
        plane = NULL_TAG;
    Save(plane);
    // A copy the item did not take stays this builder's to delete.
    if (m_isInParent)
        merrow::glue::Store(this, m_isDeleteObject, unsaved && plane && !Holds(plane));
    // A copy that an earlier commit wrote was the item's; the item gives it up now, and nobody else knows it.
    if (replaced && replaced != plane && MadeHere(replaced) && !Holds(replaced))
        GiveUp(replaced, merrow::glue::AnyObjectClass());
}

bool SmartPlaneCompBuilder::KeepsParentPlane()
{
    PARAM* param = ItemParam();
    const tag_t plane = GetObjectTag();
    const tag_t old = GetOldPlane();
    auto* planes = static_cast<IPlane*>(ZELTA::ClassInitializer::GetUnjournalledInterface("IPlane"));
    if (!m_isInParent || !param || !param->can_inherit(GetObjectIndex()) || !plane || !old || !planes)
        return false;
    double origin[3], normal[3], oldOrigin[3], oldNormal[3];
    planes->AskOrigin(plane, origin);
    planes->AskNormal(plane, normal);
    planes->AskOrigin(old, oldOrigin);
    planes->AskNormal(old, oldNormal);
    return PlaneDistance2(origin, oldOrigin) <= 1e-20 && PlaneDistance2(normal, oldNormal) <= 1e-20;
}

void SmartPlaneCompBuilder::Save(tag_t plane)
{
    if (PARAM* param = ItemParam())
        param->set_tag_value(GetObjectIndex(), plane);
}

tag_t SmartPlaneCompBuilder::Held() { return ItemTag(); }

int SmartPlaneCompBuilder::WrittenType() const { return PARAM_TYPE_TAG; }

int SmartPlaneCompBuilder::AskCommitRefusal(bool raise)
{
    if (const int code = SmartObjectCompBuilder::AskCommitRefusal(raise))
        return code;
    const int type = WrittenType();
    const int code = type ? ItemWriteRefusal(false, ItemParam(), GetObjectIndex(), type) : 0;
    // A copy the item goes on inheriting is not written. An unknown item raises before that is known.
    if (!code || (code == PARAM_ERROR_WRONG_TYPE && KeepsParentPlane()))
        return 0;
    return raise ? ItemWriteRefusal(true, ItemParam(), GetObjectIndex(), type) : code;
}

bool SmartPlaneCompBuilder::MadeHere(tag_t plane) const
{
    return std::find(m_copies.begin(), m_copies.end(), plane) != m_copies.end();
}

void SmartPlaneCompBuilder::Dropping(int index)
{
    tag_t plane = GetObjectsElement(index);
    if (index == 0 && m_isDeleteObject && plane) {
        GiveUp(plane, merrow::glue::AnyObjectClass());
        merrow::glue::Store(this, m_isDeleteObject, false);
    }
}

// Dropping the plane gives up an unsaved copy; a copy that a commit wrote is the item's now.
void SmartPlaneCompBuilder::UpdateData()
{
    if (m_isInParent && GetObjectTag())
        SetObjectTag(NULL_TAG);
    SmartPlaneCompBuilder::InitCreate(GetParamObject(), GetObjectIndex());
}

bool SmartPlaneCompBuilder::Gives()
{
    tag_t plane = GetObjectTag();
    return plane && (m_isDeleteObject || (MadeHere(plane) && !Holds(plane)));
}

void SmartPlaneCompBuilder::post_copy()
{
    SmartObjectCompBuilder::post_copy();
    auto* original = const_cast<SmartPlaneCompBuilder*>(merrow::glue::CopiedFrom(this));
    if (!original || !original->Gives())
        return;
    const tag_t plane = GetObjectTag();
    // Out first: a copy refused here never deletes the original's plane.
    OM::TagVla::SetTwoWayTagValue(this, m_smartObjectAttId, 0, NULL_TAG);
    auto* planes = static_cast<IPlaneService*>(ZELTA::ClassInitializer::GetUnjournalledInterface("Plane"));
    tag_t copy = planes ? planes->Copy(plane).plane : NULL_TAG;
    if (!copy)
        PARAM_copy_smart_object(plane, &copy);
    if (!copy)
        ERROR_raise(MERROW_FILE, __LINE__, OM::ErrorBadReference, "Plane %u could not be copied.", plane);
    m_copies.push_back(copy);
    OM::TagVla::SetTwoWayTagValue(this, m_smartObjectAttId, 0, copy);
}

void SmartPlaneCompBuilder::implement_destroy()
{
    // A copy a commit wrote that the item has given up since (a lower limit that dropped its plane) is nobody's.
    if (!m_isDeleteObject && Gives())
        merrow::glue::Store(this, m_isDeleteObject, true);
    if (m_isDeleteObject && GetObjectTag())
        SetObjectTag(NULL_TAG);
}

void SmartPlaneCompBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

} // namespace VORN::CamBuilder
