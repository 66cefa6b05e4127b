#pragma once
#include "contouring/CamBuilder_Blade.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int BladeRoughClassId;
class SurfaceContourBuilder;

// The blade roughing drive (code 130): the blade base alone; the operation commits the blade cut levels after it.
class MERROW_API BladeRough : public Blade {
    MERROW_OM_CLASS(BladeRough);

public:
    char* ask_journal_class_name() override;

protected:
    BladeRough(int a, void* b) : Blade(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, SurfaceContourBuilder* owner);
};

class MERROW_API BladeRoughFactory {
public:
    static BladeRough* Create(PARAM* param, SurfaceContourBuilder* owner);
};

} // namespace VORN::CamBuilder
