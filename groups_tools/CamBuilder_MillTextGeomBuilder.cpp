/*
 * Runs FeatureGeomBuilder's creation and commit for a text group, with a null check on the PARAM
 * first and validation ahead of the commit.
 */
#include "groups_tools/CamBuilder_MillTextGeomBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* MillTextGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MillTextGeomBuilder"); }

void MillTextGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MillTextGeomBuilder class received no PARAM object.");
    FeatureGeomBuilder::InitCreate(param);
}

tag_t MillTextGeomBuilder::CommitImpl()
{
    // Raising here keeps the base commit from starting.
    JAX_BASE_BUILDER::validate();
    return FeatureGeomBuilder::CommitImpl();
}

} // namespace VORN::CamBuilder
