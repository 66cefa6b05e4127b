#include "groups_tools/CamBuilder_HoldingSystemBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* HoldingSystemBuilder::ask_journal_class_name() { return SM_string_copy("CAM.HoldingSystemBuilder"); }

void HoldingSystemBuilder::SetName(const char* name) { merrow::glue::StoreText(this, m_holdingSystemName, name); }

void HoldingSystemBuilder::InitCreate(OM::MethodicObject* owner, int position, const char* name)
{
    // The owner is a pocket group; any builder will do for its part, and anything else counts as no owner.
    if (!owner || !OM::IsSubClass(owner->GetClassId(), JAX_BASE_BUILDER::ClassId))
        return;
    init_object(static_cast<JAX_BASE_BUILDER*>(owner)->ask_owning_part());
    SetPosition(position);
    SetName(name);
}

} // namespace VORN::CamBuilder
