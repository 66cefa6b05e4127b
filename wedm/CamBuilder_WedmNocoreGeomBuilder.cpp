#include "wedm/CamBuilder_WedmNocoreGeomBuilder.hpp"
#include "dostrel/memory.hpp"
#include "corvane/operations.hpp"

namespace VORN::CamBuilder {

char* WedmNocoreGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.WedmNocoreGeomBuilder"); }

void WedmNocoreGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "WedmNocoreGeomBuilder class received no PARAM object.");
    WedmBasedGeomBuilder::InitCreate(param);
    SetNocoreStock(WEOP__ask_nocore_stock(param));
}

int WedmNocoreGeomBuilder::validate_nothrow()
{
    if (int code = WedmBasedGeomBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    return m_nocoreStock < 0.0 ? 3777456 : 0;
}

tag_t WedmNocoreGeomBuilder::commit()
{
    JAX_BASE_BUILDER::validate();
    const tag_t tag = WedmBasedGeomBuilder::commit();
    WEOP__set_nocore_stock(GetParamObject(), m_nocoreStock);
    return tag;
}

} // namespace VORN::CamBuilder
