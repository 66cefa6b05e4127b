#include "milling/CamBuilder_StockPerPassBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(StockPerPassBuilder);
MERROW_FACTORY(StockPerPassBuilder, (PARAM * param, int passesIndex, int disIndex), (param, passesIndex, disIndex));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(StockPerPassBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
