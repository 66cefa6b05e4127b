/*
 * Puts a PARAM requirement around WedmFeatureGeomBase, which does the reading and writing. A
 * missing PARAM gives 3775002 at creation and again at validation.
 */
#include "wedm/CamBuilder_WedmFeatureGeomBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* WedmFeatureGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.WedmFeatureGeomBuilder"); }

void WedmFeatureGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "WedmFeatureGeomBuilder class received no PARAM object.");
    WedmFeatureGeomBase::InitCreate(param);
}

int WedmFeatureGeomBuilder::validate_nothrow()
{
    if (int code = WedmFeatureGeomBase::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

tag_t WedmFeatureGeomBuilder::CommitImpl()
{
    // Called explicitly so that invalid data raises before the base commit begins to write.
    JAX_BASE_BUILDER::validate();
    return WedmFeatureGeomBase::CommitImpl();
}

} // namespace VORN::CamBuilder
