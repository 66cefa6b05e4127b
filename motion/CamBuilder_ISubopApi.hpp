#pragma once
#include "framework/CamBuilder_Export.hpp"

namespace Cam {
class ISubop;
}

namespace VORN::CamBuilder {

class SubopRootContainer;

// Where a root's ApiAppend and ApiInsert go instead of its own append and insert, when set.
class MERROW_API ISubopApi {
public:
    virtual ~ISubopApi() = default;
    virtual int Append(SubopRootContainer* root, Cam::ISubop* subop) = 0;
    virtual int Insert(SubopRootContainer* root, Cam::ISubop* subop, Cam::ISubop* reference) = 0;
};

} // namespace VORN::CamBuilder
