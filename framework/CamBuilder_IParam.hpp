#pragma once
#include "framework/CamBuilder_Export.hpp"

namespace VORN::CamBuilder {

// Status queries of the PARAM a builder is bound to.
class MERROW_API IParam {
public:
    virtual ~IParam() = default;
    virtual int AskParamStatus(int index) = 0;
    virtual int AskUpdateStatus() = 0;
};

} // namespace VORN::CamBuilder
