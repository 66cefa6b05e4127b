/*
 * Builds and serves the event record: InitCreate binds a new object to the part of its PARAM,
 * copies in the scalar values, then creates the event list and UdeSet builder that the record
 * owns.
 */
#include "framework/CamBuilder_InPathEventSetData.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "corvane/param.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

char* InPathEventSetData::ask_journal_class_name() { return SM_string_copy("CAM.InPathEventSetData"); }

PARAM* InPathEventSetData::GetParamObject() const { return m_paramObject.get(); }
void InPathEventSetData::SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }
UICOMPJA_list* InPathEventSetData::GetInPathEventList() const { return m_inPathEventList.get(); }
UdeSet* InPathEventSetData::GetUdeSetBuilder() const { return m_udeSetBuilder.get(); }

void InPathEventSetData::InitCreate(PARAM* param, int pass, int method, tag_t entity, int status)
{
    PART_part* part = PART_ask_part_of_object_p(param);
    init_object(part);
    // A null PARAM raises nothing: the object is initialised, but no attribute is set and neither
    // child object is made.
    if (!param)
        return;
    SetParamObject(param);
    SetPass(pass);
    SetMethod(method);
    SetUdeSet(entity);
    SetStatus(status);
    OM::SetReferencedObject(this, m_inPathEventListAttId, UICOMPJA_listFactory::object(part));
    // Made from the PARAM with 0, 0; the entity tag stored above is not passed on.
    OM::SetReferencedObject(this, m_udeSetBuilderAttId, UdeSetFactory::Create(param, 0, 0));
}

} // namespace VORN::CamBuilder
