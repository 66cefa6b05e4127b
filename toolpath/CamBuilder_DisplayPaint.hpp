#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DisplayPaintClassId;

// The feed and arrow display of a method's or an operation's path.
class MERROW_API DisplayPaint : public CamCiBaseBuilder {
    MERROW_OM_CLASS(DisplayPaint);

public:
    // The base's code, then 3775002 without a PARAM.
    int validate_nothrow() override;

protected:
    DisplayPaint(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API DisplayPaintFactory {
public:
    static DisplayPaint* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
