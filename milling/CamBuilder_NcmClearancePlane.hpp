#pragma once
#include "geometry/CamBuilder_CamPlane.hpp"

namespace VORN::CamBuilder {

class SmartClearancePlane;
extern MERROW_API int NcmClearancePlaneClassId;

// The plane of a clearance of type plane: the plane of a clearance geometry that is one plane. While the
// clearance geometry is inherited, a smart clearance plane carries it.
class MERROW_API NcmClearancePlane : public CamPlane {
    MERROW_OM_CLASS(NcmClearancePlane);

public:
    void CommitToImpl() override;
    void SetPlane(tag_t plane) override;
    tag_t GetPlane() override;
    virtual void SetParamObjectPublic(PARAM* object);

protected:
    NcmClearancePlane(int a, void* b) : CamPlane(a, b) {}
    // The object may be null.
    void InitCreate(PARAM* object);
    tag_t GetInitialPlaneTag() override;
    // Makes the plane the clearance geometry unless it shows an equal plane already.
    void CommitPlaneTag(tag_t plane) override;
    // A plane the smart plane carries is the parent's.
    bool OwnsInitialPlane() const override { return !SmartPlane(); }

private:
    SmartClearancePlane* SmartPlane() const;

#define NcmClearancePlane_ATTRIBUTES(A)                                                                               \
    A(merrow::glue::OwnedRef<SmartClearancePlane>, smartPlane, MERROW_ALLOWED("VORN::CamBuilder::SmartClearancePlane"))
    MERROW_ATTRIBUTES(NcmClearancePlane_ATTRIBUTES);
};

class MERROW_API NcmClearancePlaneFactory {
public:
    static NcmClearancePlane* Create(PARAM* object);
};

} // namespace VORN::CamBuilder
