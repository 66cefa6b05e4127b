/*
 * Registers InPathEventDataBuilder with its schema parent CamBaseBuilder and a factory that makes
 * one from a PARAM alone.
 */
#include "framework/CamBuilder_InPathEventDataBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(InPathEventDataBuilder);
MERROW_FACTORY(InPathEventDataBuilder, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(InPathEventDataBuilder, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
