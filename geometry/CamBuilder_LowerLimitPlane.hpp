#pragma once
#include "geometry/CamBuilder_CamPlane.hpp"

namespace VORN::CamBuilder {

class SmartPlaneCompBuilder;
extern int LowerLimitPlaneClassId;

// The lower-limit plane, item 1201. A plane that belongs to the parent is edited through a smart plane.
class LowerLimitPlane : public CamPlane {
    MERROW_OM_CLASS(LowerLimitPlane);

public:
    void CommitTo() override;
    void SetPlane(tag_t plane) override;
    tag_t GetPlane() override;

protected:
    LowerLimitPlane(int a, void* b) : CamPlane(a, b) {}
    void InitCreate(PARAM* param);
    tag_t GetInitialPlaneTag() override;
    void CommitPlaneTag(tag_t plane) override;

private:
    SmartPlaneCompBuilder* SmartPlane() const;

    MERROW_ATTR(merrow::glue::OwnedRef<SmartPlaneCompBuilder>, smartPlane);
};

class LowerLimitPlaneFactory {
public:
    static LowerLimitPlane* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
