#pragma once
#include "contouring/CamBuilder_MultiBladeBaseGeometry.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int MultiBladeSplittersGeometryClassId;

// The splitter blades of a PARAM; it refers to the hub geometry.
class MERROW_API MultiBladeSplittersGeometry : public CamCiBaseBuilder {
    MERROW_OM_CLASS(MultiBladeSplittersGeometry);

public:
    char* ask_journal_class_name() override;

    MultiBladeBaseGeometry* GetHubBuilder() const { return m_hubBuilder.get(); }
    void SetHubBuilder(MultiBladeBaseGeometry* hub) { OM::SetReferencedObject(this, m_hubBuilderAttId, hub); }

protected:
    MultiBladeSplittersGeometry(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define MultiBladeSplittersGeometry_ATTRIBUTES(A)                                                                     \
    A(OM::Ref<MultiBladeBaseGeometry>, hubBuilder, MERROW_ALLOWED("VORN::CamBuilder::MultiBladeBaseGeometry"))
    MERROW_ATTRIBUTES(MultiBladeSplittersGeometry_ATTRIBUTES);
};

class MERROW_API MultiBladeSplittersGeometryFactory {
public:
    static MultiBladeSplittersGeometry* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
