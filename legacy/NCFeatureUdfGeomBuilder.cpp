/*
 * Repeats the NC-feature group's PARAM checks under this class's own name, so the error text tells
 * which builder was refused. Commit validates, runs the NC-feature commit, and returns the PARAM's
 * tag, or NULL_TAG when no PARAM is left.
 */
#include "legacy/NCFeatureUdfGeomBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* NCFeatureUdfGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.NCFeatureUdfGeomBuilder"); }

void NCFeatureUdfGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "NCFeatureUdfGeomBuilder class received no PARAM object.");
    NCFeatureGeomBuilder::InitCreate(param);
}

int NCFeatureUdfGeomBuilder::validate_nothrow()
{
    if (int code = NCFeatureGeomBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

tag_t NCFeatureUdfGeomBuilder::CommitImpl()
{
    JAX_BASE_BUILDER::validate();
    NCFeatureGeomBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    return param ? param->ask_object_tag() : NULL_TAG;
}

} // namespace VORN::CamBuilder
