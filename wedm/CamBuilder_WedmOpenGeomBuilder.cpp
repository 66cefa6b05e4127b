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
    m_leadOutPointRead = ReadLeadOutPoint();
    SetLeadOutPoint(m_leadOutPointRead);
#endif
}

#if !MERROW_OLDER_BUILD
// What the core holds now; without a PARAM, what was read last.
tag_t WedmOpenGeomBuilder::ReadLeadOutPoint() const
{
    PARAM* param = GetParamObject();
    return param ? param->ask_tag(kOpenGeomLeadOutPoint) : m_leadOutPointRead;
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
    // Only an edit since the point was read: the common commit writes no point. The glue reads it again after.
    if (m_leadOutPoint != m_leadOutPointRead)
        GetParamObject()->set_tag(kOpenGeomLeadOutPoint, m_leadOutPoint);
#endif
    return tag;
}

} // namespace VORN::CamBuilder
