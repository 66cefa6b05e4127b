/*
 * Stores a list of PARAM objects in the builder and takes the two template flags from the first of
 * them; the flags of the other objects are not read. Single elements are read with a range check
 * and written through the glue by attribute id.
 */
#include "feature/CamBuilder_TemplateSettingBuilder.hpp"
#include "framework/CamBuilder_OwningPart.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

PARAM* TemplateSettingBuilder::GetParamObject(int i) const
{
    if (i < 0 || i >= m_paramList.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_paramList, i);
    return m_paramList[i];
}

void TemplateSettingBuilder::SetParamObject(int i, PARAM* param)
{
    merrow::glue::SetElement(this, m_paramListAttId, i, param);
}

void TemplateSettingBuilder::InitCreate(PARAM** objects, int count)
{
    if (!objects || count <= 0)
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "TemplateSettingBuilder got null param object");

    PARAM* first = objects[0];
    PART_part* part = OwningPart(first, MERROW_FILE, __LINE__);
    init_object(part);
    // The length is set first, so every index stored by the loop already lies inside the list and
    // none has to append.
    SetParamObjectListLength(count);
    for (int i = 0; i < count; ++i)
        SetParamObject(i, objects[i]);

    // The factory destroys the half-made builder before this reaches the caller.
    if (!first)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "TemplateSettingBuilder class received no PARAM object.");

    SetTemplateStatus(first->is_template());
    SetPropagateTemplate(first->ask_propagate_template(0));
}

} // namespace VORN::CamBuilder
