/*
 * Registers the wire point definition with the object framework and gives it two ways in: the
 * macro-made factory takes a PARAM with three item numbers, while CreateFromPoint fills a new
 * object from an avoidance-point record, which may be null.
 */
#include "wedm/CamBuilder_WedmPointDefinitionBuilder.hpp"
#include "geometry/CamBuilder_SmartPointComp.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(WedmPointDefinitionBuilder);
MERROW_FACTORY(WedmPointDefinitionBuilder, (PARAM * param, int optionItem, int pointItem, int axisItem),
               (param, optionItem, pointItem, axisItem));

WedmPointDefinitionBuilder* WedmPointDefinitionBuilderFactory::CreateFromPoint(PARAM* param,
                                                                               WE_APP_BND_avd_point_data_s* record)
{
    return merrow::glue::Build<WedmPointDefinitionBuilder>(
        [&](WedmPointDefinitionBuilder* object) { object->InitCreateFromPoint(param, record); });
}

MERROW_CLASS_SCHEMA(WedmPointDefinitionBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
