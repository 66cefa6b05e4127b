#pragma once
#include "geometry/CamBuilder_SmartPlaneCompBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int SmartClearancePlaneClassId;

// The plane of a non-cutting-move object's clearance geometry, edited as a copy while the clearance geometry
// is inherited.
class MERROW_API SmartClearancePlane : public SmartPlaneCompBuilder {
    MERROW_OM_CLASS(SmartClearancePlane);

public:
    char* ask_journal_class_name() override;

protected:
    SmartClearancePlane(int a, void* b) : SmartPlaneCompBuilder(a, b) {}
    // The old plane, when 0, is the clearance geometry's plane; the item is not read into the object list.
    void InitCreate(PARAM* param, int index, tag_t oldPlane);
    // Makes the plane the clearance geometry unless the geometry shows an equal plane already.
    void Save(tag_t plane) override;
    tag_t Held() override { return Read(); }
    // The clearance geometry is written, whatever item the index names.
    int WrittenType() const override { return 0; }

private:
    // The plane of a clearance geometry that is exactly one plane; else 0.
    virtual tag_t Read();
};

class MERROW_API SmartClearancePlaneFactory {
public:
    static SmartClearancePlane* Create(PARAM* param, int index, tag_t oldPlane);
};

} // namespace VORN::CamBuilder
