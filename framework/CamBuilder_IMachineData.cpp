/*
 * Supplies the base body of SetMachiningData, which reports the call as abstract, with class id 0
 * for non-OM objects.
 */
#include "framework/CamBuilder_IMachineData.hpp"
#include "framework/CamBuilder_Glue.hpp"

namespace VORN::CamBuilder {

void IMachineData::SetMachiningData(PARAM_set_machining_data_s*)
{
    auto* object = dynamic_cast<const OM::Object*>(this);
    MERROW_ABSTRACT(IMachineData, SetMachiningData, object ? object->GetClassId() : 0);
}

} // namespace VORN::CamBuilder
