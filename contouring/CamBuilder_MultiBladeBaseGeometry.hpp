#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int MultiBladeBaseGeometryClassId;

// The faces of one multi-blade geometry type of a PARAM: hub 7097, shroud 7098, blade 7099.
class MERROW_API MultiBladeBaseGeometry : public CamCiBaseBuilder {
    MERROW_OM_CLASS(MultiBladeBaseGeometry);

public:
    char* ask_journal_class_name() override;

    int GetParamIndex() const { return m_paramIndex; }

protected:
    MultiBladeBaseGeometry(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, int type);

private:
#define MultiBladeBaseGeometry_ATTRIBUTES(A) A(int, paramIndex)
    MERROW_ATTRIBUTES(MultiBladeBaseGeometry_ATTRIBUTES);
};

class MERROW_API MultiBladeBaseGeometryFactory {
public:
    static MultiBladeBaseGeometry* Create(PARAM* param, int type);
};

} // namespace VORN::CamBuilder
