#include "milling/CamBuilder_StockPerPassBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(StockPerPassBuilder);
MERROW_FACTORY(StockPerPassBuilder, (PARAM * param, int passesIndex, int disIndex), (param, passesIndex, disIndex));
MERROW_CLASS_SCHEMA(StockPerPassBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
