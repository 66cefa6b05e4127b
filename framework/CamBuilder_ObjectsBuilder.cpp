/*
 * Gives indexed access to the edited PARAM objects, with the range tested here on reading and left
 * to the glue's element setter on writing.
 */
#include "framework/CamBuilder_ObjectsBuilder.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

PARAM* ObjectsBuilder::GetParamObject(int i) const
{
    if (i < 0 || i >= m_paramList.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_paramList, i);
    return m_paramList[i];
}

void ObjectsBuilder::SetParamObject(int i, PARAM* param) { merrow::glue::SetElement(this, m_paramListAttId, i, param); }

} // namespace VORN::CamBuilder
