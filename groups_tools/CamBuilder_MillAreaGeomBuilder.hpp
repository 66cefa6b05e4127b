#pragma once
#include "groups_tools/CamBuilder_MillGeomBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int MillAreaGeomBuilderClassId;

// A milling area group: part, check, cut area and wall geometry, without blank.
class MERROW_API MillAreaGeomBuilder : public MillGeomBuilder {
    MERROW_OM_CLASS(MillAreaGeomBuilder);

public:
    char* ask_journal_class_name() override;

protected:
    MillAreaGeomBuilder(int a, void* b) : MillGeomBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    // Part and check as the milling group makes them; the others without topology tolerances.
    Geometry* CreateSingleGeometryBuilder(int type) override;
    // Appends part, check, cut area and wall.
    void CreateGeometryBuilder() override;
};

class MERROW_API MillAreaGeomBuilderFactory {
public:
    static MillAreaGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
