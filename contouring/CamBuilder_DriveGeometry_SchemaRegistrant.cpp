/*
 * Registers DriveGeometry with the object model: class record, a factory taking drive, parameter
 * index and custom options, and schema under CamGeometry.
 */
#include "contouring/CamBuilder_DriveGeometry.hpp"
#include "contouring/CamBuilder_SCDriveMethodBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(DriveGeometry);
MERROW_FACTORY(DriveGeometry, (SCDriveMethodBuilder * drive, int paramIndex, int customOptions),
               (drive, paramIndex, customOptions));
MERROW_CLASS_SCHEMA(DriveGeometry, "VORN::CamBuilder::CamGeometry");

} // namespace VORN::CamBuilder
