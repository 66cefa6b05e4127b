/*
 * Fills a new row of section planes from its owner outline, taking over the owner's PARAM and
 * creation method.
 */
#include "turning/CamBuilder_SpunOutlineSet.hpp"
#include "turning/CamBuilder_SpunOutline.hpp"

namespace VORN::CamBuilder {

void SpunOutlineSet::InitCreate(SpunOutline* owner, double startAngle, double increment, int number, unsigned point)
{
    if (!owner)
        return;
    CamCiBaseBuilder::InitCreate(owner->GetParamObject());
    merrow::glue::Store(this, m_startAngle, startAngle);
    merrow::glue::Store(this, m_incrementAngle, increment);
    merrow::glue::Store(this, m_number, number == 0 ? 1 : number);
    merrow::glue::Store(this, m_point, static_cast<tag_t>(point));
    // Copied once at creation; a later change on the owner is not followed here.
    SetCreationMethod(owner->GetCreationMethod());
}

} // namespace VORN::CamBuilder
