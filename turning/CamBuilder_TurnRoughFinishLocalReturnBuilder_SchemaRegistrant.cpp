/*
 * Registers the local return builder's class and defines the functions that make such a builder.
 * The factory macro covers the form that takes both flags, while RoughCreate and FinishCreate each
 * take only the flag their case needs. These two differ in the init method that their lambda runs
 * on the new object.
 */
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishLocalReturnBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TurnRoughFinishLocalReturnBuilder);
MERROW_FACTORY(TurnRoughFinishLocalReturnBuilder, (PARAM * param, bool isPlungeMode, bool isCurrentProfiling),
               (param, isPlungeMode, isCurrentProfiling));

TurnRoughFinishLocalReturnBuilder* TurnRoughFinishLocalReturnBuilderFactory::RoughCreate(PARAM* param, bool isPlungeMode)
{
    return merrow::glue::Build<TurnRoughFinishLocalReturnBuilder>(
        [&](TurnRoughFinishLocalReturnBuilder* object) { object->InitRoughCreate(param, isPlungeMode); });
}

TurnRoughFinishLocalReturnBuilder* TurnRoughFinishLocalReturnBuilderFactory::FinishCreate(PARAM* param,
                                                                                          bool isCurrentProfiling)
{
    return merrow::glue::Build<TurnRoughFinishLocalReturnBuilder>(
        [&](TurnRoughFinishLocalReturnBuilder* object) { object->InitFinishCreate(param, isCurrentProfiling); });
}

#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
// The base class is named by a string, so a rename of CamCiBaseBuilder has to be repeated here by
// hand.
MERROW_CLASS_SCHEMA(TurnRoughFinishLocalReturnBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

} // namespace VORN::CamBuilder
