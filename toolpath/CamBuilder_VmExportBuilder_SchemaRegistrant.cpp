/*
 * Registers VmExportBuilder with the object manager: class record, factory from the settings
 * object, and schema.
 */
#include "toolpath/CamBuilder_VmExportBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(VmExportBuilder);
MERROW_FACTORY(VmExportBuilder, (Cam::VmExportData * data), (data));
MERROW_CLASS_SCHEMA(VmExportBuilder, "VORN::CamBuilder::CamBuilder");

} // namespace VORN::CamBuilder
