/*
 * Registers ThreadToolBuilder with TurningToolBuilder as its parent class, and defines the factory
 * that creates one from a PARAM.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_ThreadToolBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(ThreadToolBuilder);
MERROW_FACTORY(ThreadToolBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ThreadToolBuilder, "VORN::CamBuilder::TurningToolBuilder");

} // namespace VORN::CamBuilder
