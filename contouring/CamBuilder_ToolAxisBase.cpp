/*
 * Links a tool-axis item to its operation builder through the object manager.
 */
#include "contouring/CamBuilder_ToolAxisBase.hpp"

namespace VORN::CamBuilder {

void ToolAxisBase::SetParentBuilder(CamBuilder* builder)
{
    OM::SetReferencedObject(this, m_parentBuilderAttId, builder);
}

} // namespace VORN::CamBuilder
