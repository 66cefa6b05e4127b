#include "framework/CamBuilder_SingleMemberData.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

void SingleMemberData::InitCreate(tag_t entity)
{
    HOST_set_part_of_object(GetObjectTag(), CONTEXT_ask_work_part());
    OM_set_tag(this, m_associatedEntityAttId, entity);
}

int SingleMemberData::AskMaterialSide(int* side)
{
    if (m_materialSideStatus == 1 && side)
        *side = m_materialSide;
    return m_materialSideStatus;
}

void SingleMemberData::SetMaterialSide(int side)
{
    if (side == 1 || side == 2) {
        OM_set_int(this, m_materialSideStatusAttId, 1);
        OM_set_int(this, m_materialSideAttId, side);
    } else {
        OM_set_int(this, m_materialSideStatusAttId, 0);
    }
}

void SingleMemberData::ClearMaterialSide() { OM_set_int(this, m_materialSideStatusAttId, 0); }

} // namespace VORN::CamBuilder
