#pragma once
#include "holes/CamBuilder_NcmHoleMachining.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int NcmCylinderMachiningClassId;

// The non-cutting moves of cylinder milling: those of thread milling, with the circular types and none offered
// on engage and retract, and an overlap given only as a distance (1) or an angle (2).
class MERROW_API NcmCylinderMachining : public NcmHoleMachining {
    MERROW_OM_CLASS(NcmCylinderMachining);

public:
    // 2 as stored, anything else 1.
    JA_NCM_HOLE_MACHINING_overlap_types GetOverlapType() const override;
    // Stores 2 for 2, 1 for any other value.
    void SetOverlapType(JA_NCM_HOLE_MACHINING_overlap_types type) override;

protected:
    NcmCylinderMachining(int a, void* b) : NcmHoleMachining(a, b) {}
    void InitCreate(PARAM* operation);
};

class MERROW_API NcmCylinderMachiningFactory {
public:
    static NcmCylinderMachining* Create(PARAM* operation);
};

} // namespace VORN::CamBuilder
