#include "framework/CamBuilder_ParamBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ParamBuilder);
MERROW_ROWS(ParamBuilder, MERROW_ROW(paramObject, MERROW_ALLOWED("VORN::PARAM")), MERROW_ROW(optimMethod),
            MERROW_ROW(cutParameters, MERROW_ALLOWED("VORN::CamBuilder::CutParameters")),
            MERROW_ROW(cycleEvent, MERROW_ALLOWED("VORN::CamBuilder::Ude")), MERROW_ROW(isSyncing),
            MERROW_ROW(readyToUpdate));
MERROW_FACTORY(ParamBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ParamBuilder, "VORN::CamBuilder::CamBuilder");

} // namespace VORN::CamBuilder
