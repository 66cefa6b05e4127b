#pragma once
#include "contouring/CamBuilder_Blade.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int HubFinishClassId;
class SurfaceContourBuilder;

// The hub finishing drive (code 140): the blade base alone.
class MERROW_API HubFinish : public Blade {
    MERROW_OM_CLASS(HubFinish);

public:
    char* ask_journal_class_name() override;

protected:
    HubFinish(int a, void* b) : Blade(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, SurfaceContourBuilder* owner);
};

class MERROW_API HubFinishFactory {
public:
    static HubFinish* Create(PARAM* param, SurfaceContourBuilder* owner);
};

} // namespace VORN::CamBuilder
