#include "geometry/CamBuilder_DerivedBlankDefinition.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

DerivedBlankDefinition::~DerivedBlankDefinition() { delete m_ownData; }

void DerivedBlankDefinition::InitCreate(PART_part* part, PARAM* param, RING_header_s* list)
{
    if (part)
        HOST_set_part_of_object(GetObjectTag(), part->GetObjectTag());
    SetParametricGeomData(Cam::ParametricGeometryDataFactory::MakeParametricGeometryDataFromGeomList(param, list));
}

void DerivedBlankDefinition::SetParametricGeomData(Cam::IParametricGeometryData* data)
{
    if (data != m_ownData) {
        delete m_ownData;
        m_ownData = data;
    }
    merrow::glue::Store(this, m_parametricGeometryData, data);
}

bool DerivedBlankDefinition::CreateDerivedBody(double plusZ, double minusZ, double partOffset,
                                               Cam::IParametricGeometryData::BlankType type, int* count, int** bodies)
{
    Cam::IParametricGeometryData* data = GetParametricGeomData();
    if (!data)
        return false;
    data->SetOffsets(minusZ, plusZ, partOffset);
    std::vector<tag_t> tags = data->CreateBodies(type);
    if (tags.empty())
        return false;
    *count = static_cast<int>(tags.size());
    *bodies = static_cast<int*>(SM_alloc(sizeof(int) * tags.size()));
    for (std::size_t i = 0; i < tags.size(); ++i)
        (*bodies)[i] = static_cast<int>(tags[i]);
    return true;
}

void DerivedBlankDefinition::SetBlankAxis(Math::Vector3 axis)
{
    if (Cam::IParametricGeometryData* data = GetParametricGeomData())
        data->SetBlankAxis(axis);
}

void DerivedBlankDefinition::GetTopBottomPoints(Math::Point3& top, Math::Point3& bottom)
{
    if (Cam::IParametricGeometryData* data = GetParametricGeomData())
        data->GetTopBottomPoints(top, bottom);
}

double DerivedBlankDefinition::GetSideDistance()
{
    Cam::IParametricGeometryData* data = GetParametricGeomData();
    return data ? data->GetSideDistance() : 0.0;
}

void DerivedBlankDefinition::implement_destroy()
{
    // The data object itself goes with the definition's memory, so that an undo that revives the definition
    // finds it again.
    if (m_parametricGeometryData)
        merrow::glue::Store(this, m_parametricGeometryData, nullptr);
}

void DerivedBlankDefinition::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

} // namespace VORN::CamBuilder
