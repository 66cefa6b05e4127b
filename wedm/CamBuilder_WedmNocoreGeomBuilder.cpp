/*
 * Adds the no-core stock to the common wire geometry: creation reads it after the base, validation
 * checks it, and the commit writes it after the base commit. The older release compiles only the
 * base's steps and the PARAM check.
 */
#include "wedm/CamBuilder_WedmNocoreGeomBuilder.hpp"
#include "dostrel/memory.hpp"
#include "corvane/operations.hpp"

namespace VORN::CamBuilder {

char* WedmNocoreGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.WedmNocoreGeomBuilder"); }

void WedmNocoreGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "WedmNocoreGeomBuilder class received no PARAM object.");
    WedmNocoreGeomBase::InitCreate(param);
#if !MERROW_OLDER_BUILD
    SetNocoreStock(WEOP__ask_nocore_stock(param));
#endif
}

int WedmNocoreGeomBuilder::validate_nothrow()
{
    if (int code = WedmNocoreGeomBase::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
#if MERROW_OLDER_BUILD
    return 0;
#else
    // No tolerance is applied: 0 passes, while even -1e-12 gives 3777456.
    return m_nocoreStock < 0.0 ? 3777456 : 0;
#endif
}

tag_t WedmNocoreGeomBuilder::CommitImpl()
{
    // Stops a missing PARAM here, so the stock write below can rely on one.
    JAX_BASE_BUILDER::validate();
    const tag_t tag = WedmNocoreGeomBase::CommitImpl();
#if !MERROW_OLDER_BUILD
    WEOP__set_nocore_stock(GetParamObject(), m_nocoreStock);
#endif
    return tag;
}

} // namespace VORN::CamBuilder
