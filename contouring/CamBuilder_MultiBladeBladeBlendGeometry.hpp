#pragma once
#include "contouring/CamBuilder_MultiBladeBaseGeometry.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int MultiBladeBladeBlendGeometryClassId;

// The blend faces between blade and hub (type 7100); it refers to the blade and hub geometries.
class MERROW_API MultiBladeBladeBlendGeometry : public MultiBladeBaseGeometry {
    MERROW_OM_CLASS(MultiBladeBladeBlendGeometry);

public:
    // The blend faces the core proposes between the hub and blade faces: false, outputs untouched, without hub or
    // blade faces, part geometry or proposed faces; else faces receives an array the caller frees with SM_free.
    virtual bool PreselectAction(int* count, tag_t** faces);

    MultiBladeBaseGeometry* GetBladeBuilder() const { return m_bladeBuilder.get(); }
    void SetBladeBuilder(MultiBladeBaseGeometry* blade) { OM::SetReferencedObject(this, m_bladeBuilderAttId, blade); }
    MultiBladeBaseGeometry* GetHubBuilder() const { return m_hubBuilder.get(); }
    void SetHubBuilder(MultiBladeBaseGeometry* hub) { OM::SetReferencedObject(this, m_hubBuilderAttId, hub); }

protected:
    MultiBladeBladeBlendGeometry(int a, void* b) : MultiBladeBaseGeometry(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, MultiBladeBaseGeometry* blade, MultiBladeBaseGeometry* hub);

private:
#define MultiBladeBladeBlendGeometry_ATTRIBUTES(A)                                                                    \
    A(OM::Ref<MultiBladeBaseGeometry>, bladeBuilder, MERROW_ALLOWED("VORN::CamBuilder::MultiBladeBaseGeometry"))       \
    A(OM::Ref<MultiBladeBaseGeometry>, hubBuilder, MERROW_ALLOWED("VORN::CamBuilder::MultiBladeBaseGeometry"))
    MERROW_ATTRIBUTES(MultiBladeBladeBlendGeometry_ATTRIBUTES);
};

class MERROW_API MultiBladeBladeBlendGeometryFactory {
public:
    static MultiBladeBladeBlendGeometry* Create(PARAM* param, MultiBladeBaseGeometry* blade,
                                                MultiBladeBaseGeometry* hub);
};

} // namespace VORN::CamBuilder
