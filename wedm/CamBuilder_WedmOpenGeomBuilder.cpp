#include "wedm/CamBuilder_WedmOpenGeomBuilder.hpp"
#include "dostrel/memory.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

char* WedmOpenGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.WedmOpenGeomBuilder"); }

namespace {
constexpr int kOpenGeomLeadOutPoint = 953;
} // namespace

void WedmOpenGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "WedmOpenGeomBuilder class received no PARAM object.");
    WedmBasedGeomBuilder::InitCreate(param);
    m_createdLeadOutPoint = param->ask_tag(kOpenGeomLeadOutPoint);
    SetLeadOutPoint(m_createdLeadOutPoint);
}

int WedmOpenGeomBuilder::validate_nothrow()
{
    if (int code = WedmBasedGeomBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

tag_t WedmOpenGeomBuilder::commit()
{
    JAX_BASE_BUILDER::validate();
    const tag_t tag = WedmBasedGeomBuilder::commit();
    // Only an edit since creation: the common commit writes no point.
    if (m_leadOutPoint != m_createdLeadOutPoint)
        GetParamObject()->set_tag(kOpenGeomLeadOutPoint, m_leadOutPoint);
    return tag;
}

} // namespace VORN::CamBuilder
