#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int HoleBossGeomClassId;

// The hole and boss geometry of a feature operation.
class MERROW_API HoleBossGeom : public CamCiBaseBuilder {
    MERROW_OM_CLASS(HoleBossGeom);

public:
    char* ask_journal_class_name() override;

protected:
    HoleBossGeom(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API HoleBossGeomFactory {
public:
    static HoleBossGeom* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
