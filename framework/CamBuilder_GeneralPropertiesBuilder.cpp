/*
 * Keeps a selection list and a wanted name, and gives that name to the first selected object when
 * the builder commits. InitCreate makes and fills the list; GetCamObject then reduces it to its
 * first tag, which both Information and CommitImpl act on. SetName stores the text on the builder
 * alone, so the object keeps its old name until commit() runs CommitImpl.
 */
#include "framework/CamBuilder_GeneralPropertiesBuilder.hpp"
#include "corvane/cam_object.hpp"
#include "corvane/param.hpp"
#include "ferlow/select.hpp"
#include "kelmora/part_services.hpp"
#include "ulmark/interfaces.hpp"
#include "zarric/name.hpp"

namespace VORN::CamBuilder {

static_assert(sizeof(TEXT_s) == sizeof(merrow::glue::WideText), "a text attribute holds a TEXT_s in place");

void GeneralPropertiesBuilder::InitCreate(PART_part* part, int count, const unsigned int* tags)
{
    init_object(part);
    // Stored before the tags are added, because the next line reads the list back through
    // GetSelectedObjects.
    SetSelectedObjects(SELECT_OBJECT_listFactory::Create(part, false));
    GetSelectedObjects()->add_object_tags(count, tags);
}

SELECT_OBJECT_list* GeneralPropertiesBuilder::GetSelectedObjects() const { return m_selectedObjects.get(); }

void GeneralPropertiesBuilder::SetSelectedObjects(SELECT_OBJECT_list* list)
{
    OM::SetReferencedObject(this, m_selectedObjectsAttId, list);
}

const TEXT_s* GeneralPropertiesBuilder::GetName() { return OM_ask_text(this, m_nameAttId); }

void GeneralPropertiesBuilder::SetName(const TEXT_s* name) { OM_set_text(this, m_nameAttId, name); }

tag_t GeneralPropertiesBuilder::GetCamObject() const
{
    SELECT_OBJECT_list* list = GetSelectedObjects();
    if (!list)
        return NULL_TAG;
    int count = 0;
    tag_t* tags = list->ask_object_tags(&count);
    // Nothing selected: there is no first object to read.
    tag_t first = count > 0 && tags ? tags[0] : NULL_TAG;
    // The array is freed here, so the first tag is copied out of it beforehand.
    SM_free(tags);
    return first;
}

int GeneralPropertiesBuilder::Information()
{
    tag_t entity = RM_ask_entity_of_tag(GetCamObject(), 1);
    if (entity == NULL_TAG)
        return 0;
    if (auto* info = dynamic_cast<IInformation*>(ZELTA::ClassInitializer::GetJournalledInterface("Information")))
        info->ListObjects(1, &entity);
    return 0;
}

tag_t GeneralPropertiesBuilder::CommitImpl()
{
    tag_t tag = GetCamObject();
    OM::Object* object = TAG_ask_pointer_of_tag(tag);
    // Only CAM objects have names to change; nothing selected (or a stale tag) changes nothing.
    if (!object || !OM::IsSubClass(object->GetClassId(), PARAM::ClassId))
        return NULL_TAG;
    auto* cam = static_cast<PARAM*>(object);
    if (CAM_object_is_name_fixed(cam))
        return NULL_TAG;

    // The object's name is turned into a TEXT_s so that it can be compared with the stored one; an
    // equal name skips validation and renaming.
    TEXT_s current{};
    TEXT_init_string(&current, CAM_object_ask_name(cam));
    const TEXT_s* wanted = GetName();
    if (!TEXT_is_equal(&current, wanted)) {
        char* locale = TEXT_to_locale(wanted);
        // Validation takes the locale string, while the rename passes the original text. A nonzero
        // answer skips the rename without raising.
        if (CAM_name_validate(object->GetClassId(), locale, 1) == 0)
            if (auto* kvaro = dynamic_cast<IKVAROObject*>(ZELTA::ClassInitializer::GetJournalledInterface("IKVAROObject")))
                kvaro->SetName(tag, wanted);
        SM_free(locale);
    }
    TEXT_free(&current);
    return NULL_TAG;
}

} // namespace VORN::CamBuilder
