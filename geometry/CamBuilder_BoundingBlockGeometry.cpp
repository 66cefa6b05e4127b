/*
 * Holds the offsets and the coordinate system of a block-shaped blank and leaves the computing of
 * box and body to a DerivedBlankBlock. Both creation paths bind the part and PARAM, set the
 * offsets and make the block last, because MakeBlock reads the system settled by the earlier
 * steps. Later changes of system reach the block through OrientationChanged, while the offsets are
 * passed with each CreateDerivedBody. Systems given from outside are tracked so that a replaced
 * one can be deleted.
 */
#include "geometry/CamBuilder_BoundingBlockGeometry.hpp"
#include "corvane/param.hpp"
#include "corvane/preferences.hpp"
#include "geometry/CamBuilder_DerivedBlankBlock.hpp"
#include "kelmora/update.hpp"

#include <algorithm>

namespace VORN::CamBuilder {

namespace {
constexpr int kNoBlockBody = 3776608;
// Items of the group.
constexpr int kBlockMcsItem = 59;
constexpr int kBlockOffsetsItem = 382;
constexpr int kBlockOrientationItem = 7386;
constexpr int kBlockCsysItem = 7387;
} // namespace

DerivedBlankBlock* BoundingBlockGeometry::GetBoundingBlock() const { return m_boundingBlock.get(); }

void BoundingBlockGeometry::Bind(PART_part* part, PARAM* param)
{
    init_object(part);
    SetParamObject(param);
}

void BoundingBlockGeometry::MakeBlock(PART_part* part, RING_header_s* list)
{
    // A block made earlier is kept, with the part geometry it was made from.
    if (m_boundingBlock)
        return;
    CSYS_s csys = GetCsys();
    OM::SetReferencedObject(this, m_boundingBlockAttId, DerivedBlankBlockFactory::Create(part, list, &csys));
}

void BoundingBlockGeometry::InitCreateFromParam(PART_part* part, PARAM* param, RING_header_s* list)
{
    Bind(part, param);
    if (param && param->has_value(kBlockOffsetsItem)) {
        // Starts at zero, so a place the item does not fill counts as no offset.
        double offsets[6] = {0, 0, 0, 0, 0, 0};
        int count = 6;
        param->ask_real_array(kBlockOffsetsItem, &count, offsets);
        SetOffsets(offsets);
    }
    // Item 7386 decides for both values: without it, the system in item 7387 is not read either.
    if (param && param->has_value(kBlockOrientationItem)) {
        SetOrientationType(static_cast<JA_CAM_GEOMETRY_GROUP_orientation_types>(param->ask_int(kBlockOrientationItem)));
        // The tag comes from the group's own item, so SetCsysTag does not take ownership of it.
        SetCsysTag(param->ask_tag_value(kBlockCsysItem));
    }
    MakeBlock(part, list);
}

void BoundingBlockGeometry::InitCreateFromDefault(PART_part* part, PARAM* param, RING_header_s* list)
{
    Bind(part, param);
    // Plus before minus for X, Y and Z, the order SetOffsets reads. The orientation type is not
    // set on this path.
    double offsets[6] = {CP_ask_visualize_auto_block_xc_plus_offset(), CP_ask_visualize_auto_block_xc_minus_offset(),
                         CP_ask_visualize_auto_block_yc_plus_offset(), CP_ask_visualize_auto_block_yc_minus_offset(),
                         CP_ask_visualize_auto_block_zc_plus_offset(), CP_ask_visualize_auto_block_zc_minus_offset()};
    SetOffsets(offsets);
    MakeBlock(part, list);
}

void BoundingBlockGeometry::SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }

void BoundingBlockGeometry::SetCsysTagPrivate(tag_t tag) { OM_set_tag(this, m_csysAttId, tag); }

CSYS_s BoundingBlockGeometry::GetCsys()
{
    // The identity at the origin, which stays when no tag is found below.
    CSYS_s csys{{0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};
    tag_t tag = NULL_TAG;
    // Type 1 with no system set gives the identity; it does not fall back to the group's item.
    if (m_orientationType == JA_CAM_GEOMETRY_GROUP_ORIENTATION_CSYS)
        tag = m_csys;
    else if (PARAM* param = GetParamObject())
        tag = param->ask_tag_value(kBlockMcsItem);
    if (tag != NULL_TAG)
        CSYS_ask_csys_info(&tag, csys.matrix, csys.origin);
    return csys;
}

void BoundingBlockGeometry::SetCsysTag(unsigned int tag)
{
    tag_t previous = m_csys;
    if (tag == previous)
        return;
    // Stored before the previous system is dealt with, so that this attribute no longer names it
    // when its deletion is considered.
    SetCsysTagPrivate(tag);
    // A system given to the builder becomes its own, unless its group's item holds it already; the one it gave up
    // goes unless something else names it.
    PARAM* param = GetParamObject();
    // Suppose the group's item holds 40. Setting 40 takes nothing; setting 52 takes 52 and leaves
    // 40 alone, as it was never taken; setting 61 then takes 61 and lets go of 52.
    if (tag != NULL_TAG && (!param || param->ask_tag_value(kBlockCsysItem) != tag))
        merrow::glue::KeepTaken(this, &BoundingBlockGeometry::m_takenSystems, tag);
    if (previous != NULL_TAG &&
        std::find(m_takenSystems.begin(), m_takenSystems.end(), previous) != m_takenSystems.end()) {
        merrow::glue::DeleteOwn(this, previous, CSYS::ClassId);
        merrow::glue::HandOverMade(this, &BoundingBlockGeometry::m_takenSystems, previous);
    }
}

void BoundingBlockGeometry::GetOffsets(double* offsets)
{
    offsets[0] = m_autoBlockOffsetPositiveX;
    offsets[1] = m_autoBlockOffsetNegativeX;
    offsets[2] = m_autoBlockOffsetPositiveY;
    offsets[3] = m_autoBlockOffsetNegativeY;
    offsets[4] = m_autoBlockOffsetPositiveZ;
    offsets[5] = m_autoBlockOffsetNegativeZ;
}

void BoundingBlockGeometry::SetOffsets(double* offsets)
{
    SetAutoBlockOffsetPositiveX(offsets[0]);
    SetAutoBlockOffsetNegativeX(offsets[1]);
    SetAutoBlockOffsetPositiveY(offsets[2]);
    SetAutoBlockOffsetNegativeY(offsets[3]);
    SetAutoBlockOffsetPositiveZ(offsets[4]);
    SetAutoBlockOffsetNegativeZ(offsets[5]);
}

int BoundingBlockGeometry::GetBox(CSYS_s* csys, double* box)
{
    // Filled in even when there is no block and the call returns 3776608; box is then left
    // untouched.
    if (csys)
        *csys = GetCsys();
    DerivedBlankBlock* block = GetBoundingBlock();
    return block ? block->GetBoundingBox(box) : kNoBlockBody;
}

void BoundingBlockGeometry::OrientationChanged()
{
    if (DerivedBlankBlock* block = GetBoundingBlock()) {
        CSYS_s csys = GetCsys();
        // The address is that of a local, valid for this call only.
        block->SetCsys(&csys);
    }
}

int BoundingBlockGeometry::CreateDerivedBody(int* count, int** bodies)
{
    double offsets[6];
    GetOffsets(offsets);
    DerivedBlankBlock* block = GetBoundingBlock();
    // The block's true becomes 0. Without a block, count and bodies are not written.
    return block && block->CreateDerivedBody(offsets, count, bodies) ? 0 : kNoBlockBody;
}

// The system it took goes with it (the glue's walk), unless an item, its own group's or another's, holds it.
void BoundingBlockGeometry::implement_destroy() {}

void BoundingBlockGeometry::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

} // namespace VORN::CamBuilder
