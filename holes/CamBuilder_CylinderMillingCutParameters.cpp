/*
 * Supplies the class name that the cut parameters give the journal.
 */
#include "holes/CamBuilder_CylinderMillingCutParameters.hpp"

namespace VORN::CamBuilder {

char* CylinderMillingCutParameters::ask_journal_class_name()
{
    return SM_string_copy("CAM.CylinderMillingCutParameters");
}

} // namespace VORN::CamBuilder
