/*
 * Registers TeachmodeTurning with the object model, with a factory taking one PARAM and a schema
 * under TurningOperationBuilder.
 */
#include "corvane/param.hpp"
#include "motion/CamBuilder_TeachmodeRoot.hpp"
#include "motion/CamBuilder_TeachmodeTurning.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(TeachmodeTurning);
MERROW_FACTORY(TeachmodeTurning, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(TeachmodeTurning, "VORN::CamBuilder::TurningOperationBuilder");

} // namespace VORN::CamBuilder
