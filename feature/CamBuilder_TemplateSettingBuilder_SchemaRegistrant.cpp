/*
 * Registers TemplateSettingBuilder under the base JAX_BASE_BUILDER and supplies the factory that
 * takes the object array and its count.
 */
#include "feature/CamBuilder_TemplateSettingBuilder.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TemplateSettingBuilder);
MERROW_FACTORY(TemplateSettingBuilder, (PARAM * *objects, int count), (objects, count));
MERROW_CLASS_SCHEMA(TemplateSettingBuilder, "VORN::JAX_BASE_BUILDER");

} // namespace VORN::CamBuilder
