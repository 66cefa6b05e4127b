#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "corvane/smart_object.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "ulmark/interfaces.hpp"

#include <cmath>

namespace VORN::CamBuilder {

namespace {
IDirection* Directions()
{
    return static_cast<IDirection*>(ZELTA::ClassInitializer::GetUnjournalledInterface("Direction"));
}

// Only a direction is the builder's to give up: a caller may put any tag in its list.
bool SmartVectorIsDirection(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    return o && OM::IsSubClass(o->GetClassId(), DIRR::ClassId);
}

double DirectionDistance2(const double a[3], const double b[3])
{
    double d = 0;
    for (int k = 0; k < 3; ++k)
        d += (a[k] - b[k]) * (a[k] - b[k]);
    return d;
}
} // namespace

char* SmartVectorCompBuilder::ask_journal_class_name() { return SM_string_copy("CAM.SmartVectorCompBuilder"); }

void SmartVectorCompBuilder::InitCreate(PARAM* param, int index)
{
    SmartObjectCompBuilder::InitCreate(param, index);
    CopyInherited(param, index, true);
}

void SmartVectorCompBuilder::InitCreate(PARAM* param, int index, bool read)
{
    SmartObjectCompBuilder::InitCreate(param, index, read);
    CopyInherited(param, index, false);
}

void SmartVectorCompBuilder::CopyInherited(PARAM* param, int index, bool fallBack)
{
    merrow::glue::Store(this, m_isInParent, false);
    tag_t direction = GetObjectTag();
    if (!direction)
        return;
    // Only an inherited direction is copied: one with no value anywhere is edited in place.
    if (param && param->ask_status(index) == PARAM_STATUS_INHERITED) {
        tag_t copy = NULL_TAG;
        PARAM_copy_smart_object(direction, &copy);
        if (!copy) {
            if (!fallBack)
                return;
            const double origin[3] = {0, 0, 0};
            double vector[3];
            DIRR_ask_direction(direction, vector);
            copy = DIRR_create_doubles(direction, 0, origin, vector);
        }
        m_copy = copy;
        SetObjectTag(copy);
        merrow::glue::Store(this, m_isInParent, true);
    }
    double shown[3];
    Directions()->AskVector(direction, shown);
    SetVector({shown[0], shown[1], shown[2]});
}

void SmartVectorCompBuilder::SetVector(Math::Vector3 vector)
{
    OM::OM__log(this);
    m_vector[0] = vector.x;
    m_vector[1] = vector.y;
    m_vector[2] = vector.z;
}

int SmartVectorCompBuilder::KindClassId() const { return DIRR::ClassId; }

int SmartVectorCompBuilder::AskCommitRefusal(bool raise)
{
    if (const int code = SmartObjectCompBuilder::AskCommitRefusal(raise))
        return code;
    // An index set to an item of another type: the commit's read of it raises.
    if (const int code = ItemWriteRefusal(raise, ItemParam(), GetObjectIndex(), PARAM_TYPE_TAG))
        return code;
    // Only a copy is compared, and only with another object of a tag item.
    if (!m_isInParent || !ItemOfType(PARAM_TYPE_TAG))
        return 0;
    const tag_t current = GetObjectTag();
    const tag_t stored = ItemTag();
    if (!current || !stored || current == stored || SmartVectorIsDirection(stored))
        return 0;
    if (raise) {
        double origin[3];
        Directions()->AskOrigin(stored, origin);
    }
    return OM::ErrorWrongClass;
}

void SmartVectorCompBuilder::CommitToImpl()
{
    PARAM* param = ItemParam();
    if (!param)
        return;
    RefuseCommit();
    int index = GetObjectIndex();
    tag_t current = GetObjectTag();
    tag_t stored = param->ask_tag_value(index);
    if (!current) {
        param->set_tag_value(index, NULL_TAG);
        return;
    }
    IDirection* directions = Directions();
    if (!m_isInParent) {
        param->set_tag_value(index, current);
        // Turned in place: the core learns of it only through the note. What the item holds that is no direction
        // (deleted since, or of another kind) cannot have turned.
        if (current == stored && SmartVectorIsDirection(current)) {
            double v[3];
            directions->AskVector(current, v);
            if (std::fabs(v[0] * m_vector[0] + v[1] * m_vector[1] + v[2] * m_vector[2] - 1) > 1e-10)
                param->notify_item_changed(2, index);
        }
        return;
    }
    if (!stored) {
        param->set_tag_value(index, current);
        return;
    }
    // The item's own object cannot have moved from itself, whatever it is now.
    if (current == stored)
        return;
    double origin[3], vector[3], storedOrigin[3], storedVector[3];
    directions->AskOrigin(current, origin);
    directions->AskVector(current, vector);
    directions->AskOrigin(stored, storedOrigin);
    directions->AskVector(stored, storedVector);
    if (DirectionDistance2(origin, storedOrigin) > 1e-20 || DirectionDistance2(vector, storedVector) > 1e-20) {
        param->set_tag_value(index, current);
        // The item holds the copy as its own value now: the builder answers as one opened over it would.
        merrow::glue::Store(this, m_isInParent, false);
    }
}

namespace {
// Whether a holder other than the two builders names the object.
bool SmartVectorHeldElsewhere(tag_t tag, const OM::Object* copy, const OM::Object* original)
{
    OM::Object* object = TAG_ask_pointer_of_tag(tag);
    if (!object)
        return false;
    const int anyObject = merrow::glue::AnyObjectClass();
    int others = OM_count_referencing_top_objects(object, anyObject);
    for (const OM::Object* builder : {copy, original})
        if (others > 0 && builder &&
            OM_find_referencing_top_object(
                object, anyObject, [](OM::Object* referrer, void* b) { return referrer == b; },
                const_cast<OM::Object*>(builder)))
            --others;
    return others > 0;
}
} // namespace

bool SmartVectorCompBuilder::Owns(tag_t object) const { return object == m_copy || SmartVectorIsDirection(object); }

void SmartVectorCompBuilder::Dropping(int index)
{
    tag_t direction = GetObjectsElement(index);
    if (index == 0 && direction && direction != ItemTag() && Owns(direction))
        GiveUp(direction, direction == m_copy ? merrow::glue::AnyObjectClass() : DIRR::ClassId);
}

void SmartVectorCompBuilder::implement_destroy()
{
    tag_t direction = GetObjectTag();
    // A direction another operation's item holds is that operation's, whoever gave it here.
    if (direction && direction != ItemTag() && Owns(direction))
        GiveUp(direction, direction == m_copy ? merrow::glue::AnyObjectClass() : DIRR::ClassId);
}

void SmartVectorCompBuilder::post_copy()
{
    SmartObjectCompBuilder::post_copy();
    m_copy = NULL_TAG;
    tag_t direction = GetObjectTag();
    if (!direction || direction == ItemTag() || !Owns(direction))
        return;
    // What another store names stays shared: the original would not delete it either.
    if (SmartVectorHeldElsewhere(direction, this, merrow::glue::CopiedFrom(this)))
        return;
    tag_t copy = NULL_TAG;
    PARAM_copy_smart_object(direction, &copy);
    if (!copy) {
        double origin[3], vector[3];
        IDirection* directions = Directions();
        directions->AskOrigin(direction, origin);
        directions->AskVector(direction, vector);
        copy = DIRR_create_doubles(direction, 0, origin, vector);
    }
    m_copy = copy;
    // Not through SetObjectTag: the original's direction is the original's to give up.
    OM::TagVla::SetTwoWayTagValue(this, m_smartObjectAttId, 0, copy);
}

void SmartVectorCompBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

} // namespace VORN::CamBuilder
