/*
 * Starts the list builder on its PARAM: a null one raises before the base is initialised, and a
 * valid one is then kept as the builder's object.
 */
#include "groups_tools/CamBuilder_SolidTrackpointListBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* SolidTrackpointListBuilder::ask_journal_class_name() { return SM_string_copy("CAM.SolidTrackpointListBuilder"); }

void SolidTrackpointListBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "CamListBuilder class received no PARAM object.");
    CamListBuilder::InitCreate(param);
    SetParamObject(param);
}

} // namespace VORN::CamBuilder
