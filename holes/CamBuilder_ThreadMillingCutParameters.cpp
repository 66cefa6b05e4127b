/*
 * Supplies the journal class name of the thread milling cut parameters.
 */
#include "holes/CamBuilder_ThreadMillingCutParameters.hpp"

namespace VORN::CamBuilder {

char* ThreadMillingCutParameters::ask_journal_class_name()
{
    return SM_string_copy("CAM.ThreadMillingCutParameters");
}

} // namespace VORN::CamBuilder
