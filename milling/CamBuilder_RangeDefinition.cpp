/*
 * Fills a range from plain values, from a node of its cut level or from another range. The node
 * and copy forms only gather the values and end in InitCreate, which links the level, joins its
 * part and stores them. A null level leaves the object as it was.
 */
#include "milling/CamBuilder_RangeDefinition.hpp"
#include "corvane/param.hpp"
#include "kelmora/part.hpp"
#include "milling/CamBuilder_CutLevel.hpp"

namespace VORN::CamBuilder {

void RangeDefinition::InitCreate(CutLevel* level, double rangeDepth, double depthPerCut, unsigned int selectedObject)
{
    if (!level)
        return;
    OM::SetReferencedObject(this, m_cutLevelAttId, level);
    // The range is placed in the part that holds the level's PARAM.
    init_object(PART_ask_part_of_object_p(level->GetParamObject()));
    SetDepthPerCut(depthPerCut);
    SetRangeDepth(rangeDepth);
    SetSelectedObject(selectedObject);
}

void RangeDefinition::InitCreateFromNode(CutLevel* level, RING_node_s* node)
{
    if (!level)
        return;
    if (!node) {
        InitDuplicate(level, nullptr);
        return;
    }
    // Zeros to start with, so a value the level does not fill in reads as 0.
    double depth = 0, depthPerCut = 0;
    unsigned int face = 0;
    level->GetRangeDataFromNode(node, &depth, &depthPerCut, &face);
    InitCreate(level, depth, depthPerCut, face);
}

void RangeDefinition::InitDuplicate(CutLevel* level, RangeDefinition* source)
{
    if (!level)
        return;
    if (source)
        InitCreate(level, source->GetRangeDepth(), source->GetDepthPerCut(), source->GetSelectedObject());
    else
        InitCreate(level, 0, 0, 0);
}

CutLevel* RangeDefinition::GetCutLevel() const { return m_cutLevel.get(); }

} // namespace VORN::CamBuilder
