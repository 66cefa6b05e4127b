/*
 * Builds a turning boundary group by leaving the data to FeatureGeomBuilder and adding a PARAM
 * check and a validation ahead of each commit.
 */
#include "turning/CamBuilder_TurnBoundaryGeomBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* TurnBoundaryGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.TurnBoundaryGeomBuilder"); }

void TurnBoundaryGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnBoundaryGeomBuilder class received no PARAM object.");
    FeatureGeomBuilder::InitCreate(param);
}

int TurnBoundaryGeomBuilder::validate_nothrow()
{
    if (int code = FeatureGeomBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

tag_t TurnBoundaryGeomBuilder::CommitImpl()
{
    JAX_BASE_BUILDER::validate();
    const tag_t base = FeatureGeomBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    // The PARAM's own object tag wins; the base's tag is returned only when there is no PARAM.
    return param ? param->ask_object_tag() : base;
}

} // namespace VORN::CamBuilder
