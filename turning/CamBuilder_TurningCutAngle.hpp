#pragma once
#include "milling/CamBuilder_CutAngle.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurningCutAngleClassId;

// The cut angle of turning: the items hold it in the operation's spindle frame (degrees or radians by the
// operation's subtype), the builder in the work frame.
class MERROW_API TurningCutAngle : public CutAngle {
    MERROW_OM_CLASS(TurningCutAngle);

public:
    // 3776522 for a direction normal to the lathe work plane.
    int validate_nothrow() override;
    void CommitToImpl() override;
    // Whether a direction of the vector type lies along the spindle frame's Z axis.
    bool IsPerpendicularToWorkPlane(tag_t tag) override;

protected:
    TurningCutAngle(int a, void* b) : CutAngle(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
    void SetDataFromParam() override;
};

class MERROW_API TurningCutAngleFactory {
public:
    static TurningCutAngle* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
