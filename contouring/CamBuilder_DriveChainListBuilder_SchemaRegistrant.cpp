/*
 * Registers DriveChainListBuilder with the object model: its class record, a factory taking PARAM,
 * chain list and parent builder, and its schema under CamBaseBuilder.
 */
#include "contouring/CamBuilder_DmCurveBuilder.hpp"
#include "contouring/CamBuilder_DriveChainListBuilder.hpp"
#include "kelmora/list.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DriveChainListBuilder);
MERROW_FACTORY(DriveChainListBuilder, (PARAM * param, UICOMPJA_list* list, DmCurveBuilder* parent),
               (param, list, parent));
MERROW_CLASS_SCHEMA(DriveChainListBuilder, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
