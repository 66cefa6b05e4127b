/*
 * Adds a PARAM requirement to the geometry-group builder, checked at creation and again at
 * validation. Commit validates without asking the skip flag, hands the work to the base, and
 * returns the tag held by the PARAM, or NULL_TAG when there is none.
 */
#include "legacy/NCFeatureGeomBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* NCFeatureGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.NCFeatureGeomBuilder"); }

void NCFeatureGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "NCFeatureGeomBuilder class received no PARAM object.");
    FeatureGeomBuilder::InitCreate(param);
}

int NCFeatureGeomBuilder::validate_nothrow()
{
    if (int code = FeatureGeomBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

tag_t NCFeatureGeomBuilder::CommitImpl()
{
    JAX_BASE_BUILDER::validate();
    FeatureGeomBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    return param ? param->ask_object_tag() : NULL_TAG;
}

} // namespace VORN::CamBuilder
