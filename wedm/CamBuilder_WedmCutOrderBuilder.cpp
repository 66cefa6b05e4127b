/*
 * Carries one int item of a PARAM as a cut order: InitCreate reads it, CommitToImpl writes it
 * back. The PARAM reference and the item index kept at creation are what the commit later relies
 * on.
 */
#include "wedm/CamBuilder_WedmCutOrderBuilder.hpp"
#include "corvane/param.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

char* WedmCutOrderBuilder::ask_journal_class_name() { return SM_string_copy("CAM.WedmCutOrderBuilder"); }

PARAM* WedmCutOrderBuilder::GetParamObject() const { return m_paramObject.get(); }
void WedmCutOrderBuilder::SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }

void WedmCutOrderBuilder::InitCreate(PARAM* param, int item)
{
    if (!param || item == 0)
        return;
    init_object(PART_ask_part_of_object_p(param));
    SetParamObject(param);
    SetParamIndex(item);
    // An item holding 2 reads as 0, and an unchanged commit then writes 0.
    SetWedmCutOrder(static_cast<JA_WEDM_CUT_ORDER_type>(param->ask_int(item) == 1 ? 1 : 0));
}

void WedmCutOrderBuilder::CommitToImpl()
{
    PARAM* param = GetParamObject();
    if (!param || m_paramIndex == 0)
        return;
    param->set_int(m_paramIndex, m_wedmCutOrder == 1 ? 1 : 0);
}

} // namespace VORN::CamBuilder
