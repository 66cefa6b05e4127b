#include "milling/CamBuilder_StepoverBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"
#include "milling/CamBuilder_StockPerPassBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(StepoverBuilder);
MERROW_FACTORY(StepoverBuilder, (PARAM * param), (param));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(StepoverBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
