/*
 * Narrows the base's moves to cylinder milling: the base builds the components, then this class
 * opens further engage and retract types and limits the overlap type to 1 or 2.
 */
#include "holes/CamBuilder_NcmCylinderMachining.hpp"
#include "holes/CamBuilder_NcmHoleMachiningEngRet.hpp"

namespace VORN::CamBuilder {

void NcmCylinderMachining::InitCreate(PARAM* operation)
{
    NcmHoleMachining::InitCreate(operation);
    for (NcmHoleMachiningEngRet* move : {GetEngage(), GetRetract()})
        if (move) {
            move->SetCircularAvailable(true);
            move->SetNoneAvailable(true);
        }
    // A stored 0, the base's thread count, becomes 1 here, so a commit then writes the distance.
    SetOverlapType(static_cast<JA_NCM_HOLE_MACHINING_overlap_types>(GetOverlapTypeValue()));
}

JA_NCM_HOLE_MACHINING_overlap_types NcmCylinderMachining::GetOverlapType() const
{
    return static_cast<JA_NCM_HOLE_MACHINING_overlap_types>(GetOverlapTypeValue() == 2 ? 2 : 1);
}

void NcmCylinderMachining::SetOverlapType(JA_NCM_HOLE_MACHINING_overlap_types type)
{
    SetOverlapTypeValue(type == 2 ? 2 : 1);
}

} // namespace VORN::CamBuilder
