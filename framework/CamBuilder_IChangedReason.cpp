/*
 * Stores a change reason in two integer attributes of an object, one for a parameter index and one
 * for any other cause. Both functions write the pair together, so setting one kind resets the
 * other to 0.
 */
#include "framework/CamBuilder_IChangedReason.hpp"
#include "dostrel/error.hpp"

namespace VORN::CamBuilder::ChangedReason {

void SetParamIndex(OM::Object* self, const OM::AttributeId& paramIndex, const OM::AttributeId& nonParamIndex,
                   int index, const char* file)
{
    // Zero means "no index", and it is rejected only when the checking level is above 0.
    if (MACH__checking_level > 0 && index == 0)
        ERROR_assertion_failed(file, __LINE__, "%s", "paramIndex != 0");
    OM_set_int(self, paramIndex, index);
    OM_set_int(self, nonParamIndex, IChangedReason::CHANGED_REASON_not_assigned);
}

void SetNonParamIndex(OM::Object* self, const OM::AttributeId& paramIndex, const OM::AttributeId& nonParamIndex,
                      IChangedReason::CHANGED_REASON_non_param_index_t reason, const char* file)
{
    if (MACH__checking_level > 0 && reason == IChangedReason::CHANGED_REASON_not_assigned)
        ERROR_assertion_failed(file, __LINE__, "%s",
                               "nonParamReason != IChangedReason::CHANGED_REASON_not_assigned");
    OM_set_int(self, paramIndex, 0);
    OM_set_int(self, nonParamIndex, reason);
}

} // namespace VORN::CamBuilder::ChangedReason
