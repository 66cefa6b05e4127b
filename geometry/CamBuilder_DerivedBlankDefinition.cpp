#include "geometry/CamBuilder_DerivedBlankDefinition.hpp"
#include "kelmora/part.hpp"

#include <memory>
#include <utility>

namespace VORN::CamBuilder {

// The core's data object behind the attribute: a definition and its copies answer through it alike.
class DerivedBlankDefinition::SharedData final : public Cam::IParametricGeometryData {
public:
    explicit SharedData(std::unique_ptr<Cam::IParametricGeometryData> data) : m_data(std::move(data)) {}
    void SetOffsets(double minusZ, double plusZ, double partOffset) override
    {
        m_data->SetOffsets(minusZ, plusZ, partOffset);
    }
    std::vector<tag_t> CreateBodies(BlankType type) override { return m_data->CreateBodies(type); }
    void SetBlankAxis(Math::Vector3 axis) override { m_data->SetBlankAxis(axis); }
    void GetTopBottomPoints(Math::Point3& top, Math::Point3& bottom) override
    {
        m_data->GetTopBottomPoints(top, bottom);
    }
    double GetSideDistance() override { return m_data->GetSideDistance(); }

    int holders = 1;

private:
    std::unique_ptr<Cam::IParametricGeometryData> m_data;
};

DerivedBlankDefinition::~DerivedBlankDefinition() { Release(m_ownData); }

void DerivedBlankDefinition::Release(SharedData* held)
{
    if (held && --held->holders == 0)
        delete held;
}

void DerivedBlankDefinition::post_copy()
{
    OM::TaggedObject::post_copy();
    // The attribute names only what SetParametricGeomData made: the original's shared data.
    if (m_parametricGeometryData) {
        m_ownData = static_cast<SharedData*>(m_parametricGeometryData);
        ++m_ownData->holders;
    }
}

void DerivedBlankDefinition::InitCreate(PART_part* part, PARAM* param, RING_header_s* list)
{
    if (part)
        HOST_set_part_of_object(GetObjectTag(), part->GetObjectTag());
    SetParametricGeomData(Cam::ParametricGeometryDataFactory::MakeParametricGeometryDataFromGeomList(param, list));
}

void DerivedBlankDefinition::SetParametricGeomData(Cam::IParametricGeometryData* data)
{
    std::unique_ptr<Cam::IParametricGeometryData> owned(data);
    SharedData* held = owned ? new SharedData(std::move(owned)) : nullptr;
    Release(m_ownData);
    m_ownData = held;
    merrow::glue::Store(this, m_parametricGeometryData, static_cast<Cam::IParametricGeometryData*>(held));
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
