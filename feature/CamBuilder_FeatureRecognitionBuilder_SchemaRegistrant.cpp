/*
 * Registers FeatureRecognitionBuilder under VORN::JAX_BUILDER; the extra headers define the
 * attribute types that its own header only forward declares.
 */
#include "feature/CamBuilder_FeatureRecognitionBuilder.hpp"
#include "dostrel/tag_set.hpp"
#include "ferlow/select.hpp"
#include "kelmora/list.hpp"
#include "ostrane/collector.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(FeatureRecognitionBuilder);
MERROW_FACTORY(FeatureRecognitionBuilder, (PART_part * part), (part));
MERROW_CLASS_SCHEMA(FeatureRecognitionBuilder, "VORN::JAX_BUILDER");

} // namespace VORN::CamBuilder
