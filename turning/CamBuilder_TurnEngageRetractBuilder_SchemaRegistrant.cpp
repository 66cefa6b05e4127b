/*
 * Gives the engage and retract builder its class record, its schema and the factory functions that
 * make it. MERROW_FACTORY covers the form that takes isEngage as an argument, while Engage and
 * Retract are written out here and fix that flag through InitEngage and InitRetract.
 */
#include "turning/CamBuilder_TurnEngageRetractBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnEngageRetractBuilder);
MERROW_FACTORY(TurnEngageRetractBuilder, (PARAM * param, int cutStrategy, int context, bool isEngage),
               (param, cutStrategy, context, isEngage));

TurnEngageRetractBuilder* TurnEngageRetractBuilderFactory::Engage(PARAM* param, int cutStrategy, int context)
{
    // Gives the same set-up as Create with isEngage true, as InitEngage only forwards to
    // InitCreate.
    return merrow::glue::Build<TurnEngageRetractBuilder>(
        [&](TurnEngageRetractBuilder* object) { object->InitEngage(param, cutStrategy, context); });
}

TurnEngageRetractBuilder* TurnEngageRetractBuilderFactory::Retract(PARAM* param, int cutStrategy, int context)
{
    return merrow::glue::Build<TurnEngageRetractBuilder>(
        [&](TurnEngageRetractBuilder* object) { object->InitRetract(param, cutStrategy, context); });
}

#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(TurnEngageRetractBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
