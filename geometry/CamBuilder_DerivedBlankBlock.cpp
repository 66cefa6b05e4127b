/*
 * Keeps a bounding box of a geometry list in a coordinate system and makes a block body from it.
 * SetCsys only marks the box out of date; the calculation waits until GetBoundingBox is called,
 * which CreateDerivedBody does first. The stored box and the flag change together, and only after
 * a successful calculation.
 */
#include "geometry/CamBuilder_DerivedBlankBlock.hpp"
#include "corvane/bounding.hpp"
#include "kelmora/part.hpp"

#include <algorithm>

namespace VORN::CamBuilder {

namespace {
constexpr int kNoBox = 3776608;
constexpr CSYS_s kIdentityCsys{{0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};
} // namespace

void DerivedBlankBlock::InitCreate(PART_part* part, RING_header_s* list, CSYS_s* csys)
{
    if (part)
        HOST_set_part_of_object(GetObjectTag(), part->GetObjectTag());
    OM::OM__log(this);
    SetPartGeomList(list);
    const CSYS_s& system = csys ? *csys : kIdentityCsys;
    for (int i = 0; i < 3; ++i)
        merrow::glue::Store(this, m_csysOrigin[i], system.origin[i]);
    for (int i = 0; i < 9; ++i)
        SetMatrixElement(i, system.matrix[i]);
    for (int i = 0; i < 6; ++i)
        SetBox(i, 0.0);
}

double DerivedBlankBlock::GetMatrixElement(int index) const
{
    if (index < 0 || index >= 9)
        OM::ThrowIndexOutOfRange(index, 0, 9);
    return m_csysMatrix[index];
}

void DerivedBlankBlock::SetMatrixElement(int index, double value)
{
    if (index < 0 || index >= 9)
        OM::ThrowIndexOutOfRange(index, 0, 9);
    merrow::glue::Store(this, m_csysMatrix[index], value);
}

double DerivedBlankBlock::GetBox(int index) const
{
    if (index < 0 || index >= 6)
        OM::ThrowIndexOutOfRange(index, 0, 6);
    return m_boundingBox[index];
}

void DerivedBlankBlock::SetBox(int index, double value)
{
    if (index < 0 || index >= 6)
        OM::ThrowIndexOutOfRange(index, 0, 6);
    merrow::glue::Store(this, m_boundingBox[index], value);
}

// Leaves the out-of-date flag alone, as SetMatrixElement does; SetCsys raises it after using both.
void DerivedBlankBlock::SetOrigin(Math::Point3 origin)
{
    merrow::glue::Store(this, m_csysOrigin[0], origin.x);
    merrow::glue::Store(this, m_csysOrigin[1], origin.y);
    merrow::glue::Store(this, m_csysOrigin[2], origin.z);
}

CSYS_s DerivedBlankBlock::GetCsys() const
{
    CSYS_s csys;
    std::copy(m_csysOrigin, m_csysOrigin + 3, csys.origin);
    std::copy(m_csysMatrix, m_csysMatrix + 9, csys.matrix);
    return csys;
}

void DerivedBlankBlock::SetCsys(CSYS_s* csys)
{
    // A null system changes nothing, and a current box stays current.
    if (!csys)
        return;
    SetOrigin({csys->origin[0], csys->origin[1], csys->origin[2]});
    for (int i = 0; i < 9; ++i)
        SetMatrixElement(i, csys->matrix[i]);
    SetOutOfDate(true);
}

int DerivedBlankBlock::GetBoundingBox(double* box)
{
    int result = 0;
    if (m_outOfDate) {
        CSYS_s csys = GetCsys();
        // Calculated into a local array, so a failure leaves the stored box intact and the flag
        // raised, and the next call tries again.
        double computed[6];
        if (Cam::BoundingGeometry::CalculateBoundingBlock(m_partList, &csys, computed)) {
            for (int i = 0; i < 6; ++i)
                SetBox(i, computed[i]);
            SetOutOfDate(false);
        } else {
            result = kNoBox;
        }
    }
    // With a null box the call just refreshes the stored one and reports the result.
    if (box)
        std::copy(m_boundingBox, m_boundingBox + 6, box);
    return result;
}

// On false neither *count nor *bodies is written, so there is nothing to free.
bool DerivedBlankBlock::CreateDerivedBody(double* offsets, int* count, int** bodies)
{
    double box[6];
    if (GetBoundingBox(box) != 0)
        return false;
    // The block takes each pair the other way round: minus side first.
    double swapped[6];
    // Offsets of 5 for +X and 2 for -X, given as (5, 2), become (2, 5).
    for (int i = 0; i < 6; i += 2) {
        swapped[i] = offsets[i + 1];
        swapped[i + 1] = offsets[i];
    }
    // GetCsys returns a copy, so clearing the origin for the block leaves the stored system
    // untouched; the axis directions are kept.
    CSYS_s system = GetCsys();
    std::fill(system.origin, system.origin + 3, 0.0);
    std::vector<tag_t> tags = Cam::BoundingGeometry::CreateParametricBoundingBlock(&system, swapped, box);
    if (tags.empty())
        return false;
    *count = static_cast<int>(tags.size());
    *bodies = static_cast<int*>(SM_alloc(sizeof(int) * tags.size()));
    for (std::size_t i = 0; i < tags.size(); ++i)
        (*bodies)[i] = static_cast<int>(tags[i]);
    return true;
}

} // namespace VORN::CamBuilder
