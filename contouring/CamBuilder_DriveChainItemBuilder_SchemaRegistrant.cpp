/*
 * Gives DriveChainItemBuilder its class record, its factory's Create from a PARAM and a section,
 * and its schema under CamBaseBuilder.
 */
#include "contouring/CamBuilder_DriveChainItemBuilder.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "ostrane/section.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DriveChainItemBuilder);
MERROW_FACTORY(DriveChainItemBuilder, (PARAM * param, SC_section* section), (param, section));
MERROW_CLASS_SCHEMA(DriveChainItemBuilder, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
