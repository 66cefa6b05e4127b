#pragma once
#include "framework/CamBuilder_Export.hpp"

struct PARAM_set_machining_data_s;

namespace VORN::CamBuilder {

// Builders that take a machining-data record (stepovers, depth per cut).
class MERROW_API IMachineData {
public:
    // Abstract: reaching this body raises 580203.
    virtual void SetMachiningData(PARAM_set_machining_data_s* data);
    virtual ~IMachineData() = default;
};

} // namespace VORN::CamBuilder
