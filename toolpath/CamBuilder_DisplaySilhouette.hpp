#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DisplaySilhouetteClassId;

// The tool silhouettes along a method's or an operation's path.
class MERROW_API DisplaySilhouette : public CamCiBaseBuilder {
    MERROW_OM_CLASS(DisplaySilhouette);

public:
    // The base's code, then 3775002 without a PARAM.
    int validate_nothrow() override;

protected:
    DisplaySilhouette(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API DisplaySilhouetteFactory {
public:
    static DisplaySilhouette* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
