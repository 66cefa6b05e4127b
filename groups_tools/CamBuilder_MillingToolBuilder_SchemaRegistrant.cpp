/*
 * Registers MillingToolBuilder as a class derived from ToolBuilder and supplies the base body of
 * GetCommonToolDate, which writes neither record and hands the object's actual class id to
 * MERROW_ABSTRACT.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "groups_tools/CamBuilder_HolderSectionBuilder.hpp"
#include "groups_tools/CamBuilder_MillingToolBuilder.hpp"
#include "groups_tools/CamBuilder_MillingTrackpointBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MillingToolBuilder);
MERROW_CLASS_SCHEMA(MillingToolBuilder, "VORN::CamBuilder::ToolBuilder");

void MillingToolBuilder::GetCommonToolDate(int* const, double* const)
{
    MERROW_ABSTRACT(MillingToolBuilder, GetCommonToolDate, GetClassId());
}

} // namespace VORN::CamBuilder
