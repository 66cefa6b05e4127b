/*
 * Registers CollisionConfigurationBuilder under JAX_BUILDER, with one factory that takes the
 * model's tag and the collision options, as InitCreate does.
 */
#include "kelmora/list.hpp"
#include "toolpath/CamBuilder_CollisionConfigurationBuilder.hpp"
#include "vetrix/kim.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(CollisionConfigurationBuilder);
MERROW_FACTORY(CollisionConfigurationBuilder, (unsigned int kimMain, Sim::SIM_coll_opt_data_t* options),
               (kimMain, options));
MERROW_CLASS_SCHEMA(CollisionConfigurationBuilder, "VORN::JAX_BUILDER");

} // namespace VORN::CamBuilder
