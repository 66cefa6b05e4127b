/*
 * Keeps a member's own material side as a status and a value; the value counts only while the
 * status is 1.
 */
#include "framework/CamBuilder_SingleMemberData.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

void SingleMemberData::InitCreate(tag_t entity)
{
    HOST_set_part_of_object(GetObjectTag(), CONTEXT_ask_work_part());
    merrow::glue::StoreValue(this, m_associatedEntity, entity);
}

int SingleMemberData::AskMaterialSide(int* side)
{
    // Without an own side, *side keeps whatever the caller had in it.
    if (m_materialSideStatus == 1 && side)
        *side = m_materialSide;
    return m_materialSideStatus;
}

void SingleMemberData::SetMaterialSide(int side)
{
    if (side == 1 || side == 2) {
        merrow::glue::StoreValue(this, m_materialSideStatus, 1);
        merrow::glue::StoreValue(this, m_materialSide, side);
    } else {
        // The old side stays stored but is no longer reported: after 2 and then 5, AskMaterialSide
        // returns 0.
        merrow::glue::StoreValue(this, m_materialSideStatus, 0);
    }
}

void SingleMemberData::ClearMaterialSide() { merrow::glue::StoreValue(this, m_materialSideStatus, 0); }

} // namespace VORN::CamBuilder
