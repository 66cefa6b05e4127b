#include "wedm/CamBuilder_WedmOpenGeomBuilder.hpp"
#include "dostrel/memory.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

char* WedmOpenGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.WedmOpenGeomBuilder"); }

#if !MERROW_OLDER_BUILD
namespace {
constexpr int kOpenGeomLeadOutPoint = 953;
} // namespace
#endif

void WedmOpenGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "WedmOpenGeomBuilder class received no PARAM object.");
    WedmOpenGeomBase::InitCreate(param);
#if !MERROW_OLDER_BUILD
    const tag_t point = param->ask_tag(kOpenGeomLeadOutPoint);
    merrow::glue::StoreKept(this, &WedmOpenGeomBuilder::m_leadOutPointRead, point);
    SetLeadOutPoint(point);
#endif
}

#if !MERROW_OLDER_BUILD
void WedmOpenGeomBuilder::post_copy()
{
    WedmOpenGeomBase::post_copy();
    if (const WedmOpenGeomBuilder* original = merrow::glue::CopiedFrom(this))
        m_leadOutPointRead = original->m_leadOutPointRead;
}
#endif

int WedmOpenGeomBuilder::validate_nothrow()
{
    if (int code = WedmOpenGeomBase::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

tag_t WedmOpenGeomBuilder::CommitImpl()
{
    JAX_BASE_BUILDER::validate();
    const tag_t tag = WedmOpenGeomBase::CommitImpl();
#if !MERROW_OLDER_BUILD
    // Only an edit since the point was read: the common commit writes no point.
    if (m_leadOutPoint != m_leadOutPointRead) {
        GetParamObject()->set_tag(kOpenGeomLeadOutPoint, m_leadOutPoint);
        merrow::glue::StoreKept(this, &WedmOpenGeomBuilder::m_leadOutPointRead, m_leadOutPoint);
    }
#endif
    return tag;
}

} // namespace VORN::CamBuilder
