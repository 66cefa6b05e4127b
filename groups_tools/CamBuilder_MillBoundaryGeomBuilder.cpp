/*
 * Runs the creation and commit of FeatureGeomBuilder for a boundary group, adding a null check
 * before the one and validation before the other.
 */
#include "groups_tools/CamBuilder_MillBoundaryGeomBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* MillBoundaryGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MillBoundaryGeomBuilder"); }

void MillBoundaryGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MillBoundaryGeomBuilder class received no PARAM object.");
    FeatureGeomBuilder::InitCreate(param);
}

tag_t MillBoundaryGeomBuilder::CommitImpl()
{
    // If this raises, the base commit is never started.
    JAX_BASE_BUILDER::validate();
    return FeatureGeomBuilder::CommitImpl();
}

} // namespace VORN::CamBuilder
