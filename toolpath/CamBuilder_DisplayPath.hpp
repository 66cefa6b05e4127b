#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DisplayPathClassId;

// How a method's or an operation's path is displayed.
class MERROW_API DisplayPath : public CamCiBaseBuilder {
    MERROW_OM_CLASS(DisplayPath);

public:
    // The base's code, then 3775002 without a PARAM.
    int validate_nothrow() override;

protected:
    DisplayPath(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API DisplayPathFactory {
public:
    static DisplayPath* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
