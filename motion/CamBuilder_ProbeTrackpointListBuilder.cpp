/*
 * Sets up a list builder for a probe's tracking points: the base initializes from the PARAM first,
 * then the same PARAM is stored on the builder.
 */
#include "motion/CamBuilder_ProbeTrackpointListBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* ProbeTrackpointListBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ProbeTrackpointListBuilder"); }

void ProbeTrackpointListBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "CamListBuilder class received no PARAM object.");
    CamListBuilder::InitCreate(param);
    SetParamObject(param);
}

} // namespace VORN::CamBuilder
