/*
 * Registers the silhouette builder, its factory and its parent class, CamCiBaseBuilder.
 */
#include "toolpath/CamBuilder_DisplaySilhouette.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DisplaySilhouette);
MERROW_FACTORY(DisplaySilhouette, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(DisplaySilhouette, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder
