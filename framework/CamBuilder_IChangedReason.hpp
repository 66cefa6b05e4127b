#pragma once
#include "dostrel/om.hpp"
#include "framework/CamBuilder_Export.hpp"

namespace VORN::CamBuilder {

// Which item, or which other cause, a caller reports as changed; one reason at a time.
class MERROW_API IChangedReason {
public:
    enum CHANGED_REASON_non_param_index_t : int { CHANGED_REASON_not_assigned = 0 };

    virtual void SetParamIndexReason(int index) = 0;
    virtual int GetParamIndexReason() = 0;
    virtual void SetNonParamIndexReason(CHANGED_REASON_non_param_index_t reason) = 0;
    virtual CHANGED_REASON_non_param_index_t GetNonParamIndexReason() = 0;
    virtual ~IChangedReason() = default;
};

// The store shared by the two roots: a new reason of either kind clears the other.
namespace ChangedReason {
MERROW_API void SetParamIndex(OM::Object* self, const OM::AttributeId& paramIndex,
                              const OM::AttributeId& nonParamIndex, int index, const char* file);
MERROW_API void SetNonParamIndex(OM::Object* self, const OM::AttributeId& paramIndex,
                                 const OM::AttributeId& nonParamIndex,
                                 IChangedReason::CHANGED_REASON_non_param_index_t reason, const char* file);
} // namespace ChangedReason

} // namespace VORN::CamBuilder
