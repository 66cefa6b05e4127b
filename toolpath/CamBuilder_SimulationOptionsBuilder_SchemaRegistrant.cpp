/*
 * Puts the simulation options builder into the object model's registry: its class record, its
 * factory's Create with the three creation arguments, and its schema under JAX_BUILDER.
 */
#include "toolpath/CamBuilder_CollisionConfigurationBuilder.hpp"
#include "toolpath/CamBuilder_SimulationOptionsBuilder.hpp"
#include "vetrix/kim.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(SimulationOptionsBuilder);
MERROW_FACTORY(SimulationOptionsBuilder,
               (unsigned int kimMain, JA_SIMULATION_OPTIONS_BUILDER_DialogType dialogType, int visualization),
               (kimMain, dialogType, visualization));
MERROW_CLASS_SCHEMA(SimulationOptionsBuilder, "VORN::JAX_BUILDER");

} // namespace VORN::CamBuilder
