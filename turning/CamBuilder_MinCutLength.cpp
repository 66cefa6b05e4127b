/*
 * Binds the minimum cut length object to a required PARAM, raising before the base is initialised
 * if it is null.
 */
#include "turning/CamBuilder_MinCutLength.hpp"

namespace VORN::CamBuilder {

void MinCutLength::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "Min Cut Length class requires PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
}

char* MinCutLength::ask_journal_class_name() { return SM_string_copy("CAM.MinCutLength"); }

} // namespace VORN::CamBuilder
