/*
 * Fills a boss set with diameter, height and tool axis, from given values or by interrogating an
 * entity after the base class has inferred its part.
 */
#include "holes/CamBuilder_BossSet.hpp"
#include "dostrel/error.hpp"

namespace VORN::CamBuilder {

void BossSet::InitCreate(HoleBossGeom* geometry, const std::vector<tag_t>& entities, double diameter, double height,
                         tag_t toolAxis)
{
    if (!HoleBossSet::InitCreate(geometry, entities))
        return;
    SetDiameter(diameter);
    SetDepth(height);
    SetToolAxis(toolAxis);
}

void BossSet::InferLogic(tag_t entity)
{
    HoleBossSet::InferLogic(entity);
    try {
        Interrogation interrogator = Interrogate(entity, ToolAxisSystem());
        if (!interrogator)
            return;
        double value = 0;
        // Height and diameter are asked independently, so failing to find one does not keep the
        // other from being set.
        if (interrogator->AskDepth(value))
            SetHeightData(true, value, value);
        if (interrogator->AskDiameter(value))
            SetDiameterData(true, value, value);
    } catch (ERROR::Exception& e) {
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        throw;
    }
}

} // namespace VORN::CamBuilder
