/*
 * Binds the minimum cut depth object to a required PARAM, raising before the base is initialised
 * if it is null.
 */
#include "turning/CamBuilder_MinCutDepth.hpp"

namespace VORN::CamBuilder {

void MinCutDepth::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "Min Cut Depth class requires PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
}

char* MinCutDepth::ask_journal_class_name() { return SM_string_copy("CAM.MinCutDepth"); }

} // namespace VORN::CamBuilder
