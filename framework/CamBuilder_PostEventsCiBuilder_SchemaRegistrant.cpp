#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(PostEventsCiBuilder);
MERROW_FACTORY(PostEventsCiBuilder, (PARAM * param, int slot), (param, slot));
MERROW_FACTORY(PostEventsCiBuilder, (PARAM * param, int slot, PostEventsCiBuilder::PostEventType type),
               (param, slot, type));
MERROW_CLASS_SCHEMA(PostEventsCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
