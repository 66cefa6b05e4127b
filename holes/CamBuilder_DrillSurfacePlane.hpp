#pragma once
#include "geometry/CamBuilder_CamPlane.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DrillSurfacePlaneClassId;

// The plane of a drilling top or bottom surface, held in the surface's tag item (856 or 857).
class MERROW_API DrillSurfacePlane : public CamPlane {
    MERROW_OM_CLASS(DrillSurfacePlane);

protected:
    DrillSurfacePlane(int a, void* b) : CamPlane(a, b) {}
    // Binds to the PARAM (the work part without one) and reads the plane of the item.
    void InitCreate(PARAM* param, int index);
    // 0 without a PARAM or a tag, and for an entity that is neither a plane nor an XForm.
    tag_t GetInitialPlaneTag() override;
    void CommitPlaneTag(tag_t plane) override;
    // Only an XForm the item holds itself, and that nothing but the item and this builder names, goes with a commit.
    bool OwnsInitialPlane() const override;

private:
#define DrillSurfacePlane_ATTRIBUTES(A) A(int, planeIndex)
    MERROW_ATTRIBUTES(DrillSurfacePlane_ATTRIBUTES);
};

class MERROW_API DrillSurfacePlaneFactory {
public:
    static DrillSurfacePlane* Create(PARAM* param, int index);
};

} // namespace VORN::CamBuilder
