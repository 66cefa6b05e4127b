/*
 * Adds to the base geometry group a PARAM that must be present and a validation on each commit,
 * and keeps no items of its own.
 */
#include "turning/CamBuilder_TurnGeomBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* TurnGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.TurnGeomBuilder"); }

void TurnGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnGeomBuilder class received no PARAM object.");
    FeatureGeomBuilder::InitCreate(param);
}

int TurnGeomBuilder::validate_nothrow()
{
    if (int code = FeatureGeomBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

tag_t TurnGeomBuilder::CommitImpl()
{
    // Runs before the base commit, so that a refusal comes before the first write.
    JAX_BASE_BUILDER::validate();
    const tag_t base = FeatureGeomBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    return param ? param->ask_object_tag() : base;
}

} // namespace VORN::CamBuilder
