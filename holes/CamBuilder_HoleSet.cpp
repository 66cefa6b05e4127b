/*
 * Fills a hole set either from given sizes or from what an interrogator reads off a hole entity.
 * Both ways run the HoleBossSet step first and then store the hole's own values.
 */
#include "holes/CamBuilder_HoleSet.hpp"
#include "dostrel/error.hpp"

namespace VORN::CamBuilder {

void HoleSet::InitCreate(HoleBossGeom* geometry, const std::vector<tag_t>& entities, double diameter, double depth,
                         tag_t toolAxis, int depthLimit)
{
    if (!HoleBossSet::InitCreate(geometry, entities))
        return;
    SetDiameter(diameter);
    SetDepth(depth);
    SetToolAxis(toolAxis);
    SetDepthLimit(depthLimit);
}

Cam::IEntityInterrogator* HoleSet::CreateEntityInterrogator(tag_t entity, CSYSTEM* csys)
{
    return Cam::IEntityInterrogatorFactory::Create(entity, csys, 1);
}

void HoleSet::InferLogic(tag_t entity)
{
    HoleBossSet::InferLogic(entity);
    try {
        Interrogation interrogator = Interrogate(entity, ToolAxisSystem());
        if (!interrogator)
            return;
        double value = 0;
        // Each size is stored only when the interrogator answers, so a hole that tells no depth
        // keeps the depth it had.
        if (interrogator->AskDepth(value))
            SetDepthData(true, value, value);
        if (interrogator->AskDiameter(value))
            SetDiameterData(true, value, value);
        SetSense(SenseOf(*interrogator));
    } catch (ERROR::Exception& e) {
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        throw;
    }
}

} // namespace VORN::CamBuilder
