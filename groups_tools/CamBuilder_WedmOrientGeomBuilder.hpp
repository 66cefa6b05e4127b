#pragma once
#include "groups_tools/CamBuilder_OrientGeomBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int WedmOrientGeomBuilderClassId;

// The orientation group of wire EDM; it adds nothing to the orientation group.
class MERROW_API WedmOrientGeomBuilder : public OrientGeomBuilder {
    MERROW_OM_CLASS(WedmOrientGeomBuilder);

public:
    char* ask_journal_class_name() override;

protected:
    WedmOrientGeomBuilder(int a, void* b) : OrientGeomBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API WedmOrientGeomBuilderFactory {
public:
    static WedmOrientGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
