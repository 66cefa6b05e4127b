#pragma once
#include "framework/CamBuilder_Export.hpp"

namespace Cam {
class ISubop;
}

namespace VORN::CamBuilder {

// Decides which sub-operations a selection may take. Its own bodies raise 580203.
class MERROW_API ISubopSelectionFilter {
public:
    virtual bool ValidateSubop(Cam::ISubop* subop) const;
    virtual void SetSubopFilterType(int type);
    virtual ~ISubopSelectionFilter() = default;
};

} // namespace VORN::CamBuilder
