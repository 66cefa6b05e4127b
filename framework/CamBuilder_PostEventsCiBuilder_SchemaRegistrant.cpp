/*
 * Registers PostEventsCiBuilder with two factories, one for each Create overload, with and without
 * an event type. Its own class schema is left out of the older build.
 */
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(PostEventsCiBuilder);
MERROW_FACTORY(PostEventsCiBuilder, (PARAM * param, int slot), (param, slot));
MERROW_FACTORY(PostEventsCiBuilder, (PARAM * param, int slot, PostEventsCiBuilder::PostEventType type),
               (param, slot, type));
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(PostEventsCiBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
