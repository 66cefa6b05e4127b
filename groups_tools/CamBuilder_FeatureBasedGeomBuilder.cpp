/*
 * Adds two items to the geometry group it derives from: InitCreate reads the parent's name and the
 * length of the feature type array, and CommitImpl writes back the name alone.
 */
#include "groups_tools/CamBuilder_FeatureBasedGeomBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kFbGeomParent = 5225;
constexpr int kFbFeatureTypes = 5226;
} // namespace

char* FeatureBasedGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FeatureBasedGeomBuilder"); }

void FeatureBasedGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "FeatureBasedGeomBuilder class received no PARAM object.");
    FeatureGeomBuilder::InitCreate(param);
    char parent[PARAM_STRING_BUFSIZE] = "";
    param->ask_string(kFbGeomParent, parent);
    SetGeomParentStringValue(parent);
    // Only the length is read; the feature types themselves are not loaded.
    SetFeatureTypesStringArrayCount(param->ask_array_length(kFbFeatureTypes));
}

tag_t FeatureBasedGeomBuilder::CommitImpl()
{
    JAX_BASE_BUILDER::validate();
    // The base group writes its items first, then the parent's name follows.
    const tag_t tag = FeatureGeomBuilder::CommitImpl();
    if (PARAM* param = GetParamObject())
        param->set_string(kFbGeomParent, GetGeomParentStringValue());
    return tag;
}

} // namespace VORN::CamBuilder
