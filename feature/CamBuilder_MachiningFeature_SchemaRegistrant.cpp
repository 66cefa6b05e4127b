/*
 * Registers MachiningFeature with the object model under GeometrySeed, with one factory for an
 * empty seed and one taking a feature.
 */
#include "feature/CamBuilder_MachiningFeature.hpp"
#include "ostrane/collector.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MachiningFeature);
MERROW_FACTORY(MachiningFeature, (), ());
MERROW_FACTORY(MachiningFeature, (Cam::IFeature * feature), (feature));
MERROW_CLASS_SCHEMA(MachiningFeature, "VORN::CamBuilder::GeometrySeed");

} // namespace VORN::CamBuilder
