#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int PathDisplayColorsClassId;

// The colours of each kind of motion of a method's or an operation's path.
class MERROW_API PathDisplayColors : public CamCiBaseBuilder {
    MERROW_OM_CLASS(PathDisplayColors);

public:
    // The base's code, then 3775002 without a PARAM.
    int validate_nothrow() override;

protected:
    PathDisplayColors(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API PathDisplayColorsFactory {
public:
    static PathDisplayColors* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
