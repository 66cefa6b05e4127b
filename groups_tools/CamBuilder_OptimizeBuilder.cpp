/*
 * Loads a builder from the caller's array: the part comes from one object, the list is sized and
 * filled by index, and the three options start switched on.
 */
#include "groups_tools/CamBuilder_OptimizeBuilder.hpp"
#include "framework/CamBuilder_OwningPart.hpp"
#include "corvane/param.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

void OptimizeBuilder::InitCreate(PARAM** list, int count)
{
    if (!list || count < 1)
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "OptimizeBuilder got null param object");
    // Only the first entry is asked for its part; the others are stored without a comparison.
    PART_part* part = OwningPart(list[0]);
    init_object(part);
    SetParamObjectListLength(count);
    for (int i = 0; i < count; ++i)
        SetParamObject(i, list[i]);
    SetConsolidateTools(true);
    SetMinimizeToolChanges(true);
    SetCreateOptimizationGroup(true);
}

PARAM* OptimizeBuilder::GetParamObject(int i) const
{
    if (i < 0 || i >= m_paramList.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_paramList, i);
    return m_paramList[i];
}

void OptimizeBuilder::SetParamObject(int i, PARAM* param) { merrow::glue::SetElement(this, m_paramListAttId, i, param); }

} // namespace VORN::CamBuilder
