/*
 * Binds the overlap object to its PARAM, raising on null before the base class is reached, and
 * names its journal class.
 */
#include "turning/CamBuilder_TurnOverlap.hpp"

namespace VORN::CamBuilder {

void TurnOverlap::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "Overlap class requires PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
}

char* TurnOverlap::ask_journal_class_name() { return SM_string_copy("CAM.TurnOverlap"); }

} // namespace VORN::CamBuilder
