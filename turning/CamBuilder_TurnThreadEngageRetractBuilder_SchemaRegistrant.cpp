/*
 * Registers the thread engage and retract builder and defines two factory shortcuts that fix its
 * side. Engage and Retract each build an object and run the matching initializer, which ends in
 * the shared InitCreate with true or false.
 */
#include "turning/CamBuilder_TurnThreadEngageRetractBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnThreadEngageRetractBuilder);
// This form takes the side as an argument.
MERROW_FACTORY(TurnThreadEngageRetractBuilder, (PARAM * param, bool isEngage), (param, isEngage));

TurnThreadEngageRetractBuilder* TurnThreadEngageRetractBuilderFactory::Engage(PARAM* param)
{
    return merrow::glue::Build<TurnThreadEngageRetractBuilder>(
        [&](TurnThreadEngageRetractBuilder* object) { object->InitEngage(param); });
}

TurnThreadEngageRetractBuilder* TurnThreadEngageRetractBuilderFactory::Retract(PARAM* param)
{
    return merrow::glue::Build<TurnThreadEngageRetractBuilder>(
        [&](TurnThreadEngageRetractBuilder* object) { object->InitRetract(param); });
}

#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(TurnThreadEngageRetractBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
