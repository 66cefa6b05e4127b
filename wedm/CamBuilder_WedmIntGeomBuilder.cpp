/*
 * Adds the backburn flag and distance to the common wire geometry builder. Creation copies both
 * from the PARAM after the base, validation checks the distance, and the commit writes them after
 * the base commit. In the older release only the base's steps and the PARAM check remain.
 */
#include "wedm/CamBuilder_WedmIntGeomBuilder.hpp"
#include "dostrel/memory.hpp"
#include "corvane/operations.hpp"
#include "wendal/eq.hpp"

namespace VORN::CamBuilder {

char* WedmIntGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.WedmIntGeomBuilder"); }

void WedmIntGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "WedmIntGeomBuilder class received no PARAM object.");
    WedmBasedGeomBuilder::InitCreate(param);
#if !MERROW_OLDER_BUILD
    SetBackburnFlag(WEOP__ask_backburn_flag(param));
    SetBackburnDistance(WEOP__ask_backburn_distance(param));
#endif
}

int WedmIntGeomBuilder::validate_nothrow()
{
    if (int code = WedmBasedGeomBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
#if MERROW_OLDER_BUILD
    return 0;
#else
    // The tolerance lets rounding noise just below 0 pass; a distance further below gives 3777454.
    return m_backburnDistance < -EQ_ask_length_tolerance() ? 3777454 : 0;
#endif
}

tag_t WedmIntGeomBuilder::CommitImpl()
{
    JAX_BASE_BUILDER::validate();
    const tag_t tag = WedmBasedGeomBuilder::CommitImpl();
#if !MERROW_OLDER_BUILD
    PARAM* param = GetParamObject();
    // The roughpass flag follows the backburn flag only when that flag changes, so a commit
    // without such an edit leaves roughpass as the PARAM has it.
    if (WEOP__ask_backburn_flag(param) != m_backburnFlag) {
        WEOP__set_backburn_flag(param, m_backburnFlag);
        WEOP__set_roughpass_flag(param, m_backburnFlag);
    }
    WEOP__set_backburn_distance(param, m_backburnDistance);
#endif
    return tag;
}

} // namespace VORN::CamBuilder
