#pragma once
#include "contouring/CamBuilder_Blade.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int EdgeFinishClassId;
class SurfaceContourBuilder;

// The edge finishing drive (code 170): the blade base alone.
class MERROW_API EdgeFinish : public Blade {
    MERROW_OM_CLASS(EdgeFinish);

public:
    char* ask_journal_class_name() override;

protected:
    EdgeFinish(int a, void* b) : Blade(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, SurfaceContourBuilder* owner);
};

class MERROW_API EdgeFinishFactory {
public:
    static EdgeFinish* Create(PARAM* param, SurfaceContourBuilder* owner);
};

} // namespace VORN::CamBuilder
