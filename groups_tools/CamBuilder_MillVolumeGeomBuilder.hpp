#pragma once
#include "groups_tools/CamBuilder_MillGeomBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int MillVolumeGeomBuilderClassId;

// A milling volume group: blank, part and check geometry, as the milling group makes them.
class MERROW_API MillVolumeGeomBuilder : public MillGeomBuilder {
    MERROW_OM_CLASS(MillVolumeGeomBuilder);

public:
    char* ask_journal_class_name() override;

protected:
    MillVolumeGeomBuilder(int a, void* b) : MillGeomBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API MillVolumeGeomBuilderFactory {
public:
    static MillVolumeGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
