/*
 * Keeps a parametric geometry data object together with the recipe it was made from, and grows
 * blank bodies from it. InitCreate records the recipe (group tag, list flags, item values) and
 * makes the first data object; MakeData can make another from the recipe alone. The body, point
 * and distance queries go through Data(), which first brings the object's axis in line with
 * m_axis. m_made owns the objects, while m_parametricGeometryData only points at the current one,
 * so changing that pointer frees nothing.
 */
#include "geometry/CamBuilder_DerivedBlankDefinition.hpp"
#include "corvane/param.hpp"
#include "hambry/cmem.hpp"
#include "hambry/ring.hpp"
#include "kelmora/part.hpp"

#include <algorithm>
#include <memory>
#include <utility>

namespace VORN::CamBuilder {

DerivedBlankDefinition::~DerivedBlankDefinition() = default;

void DerivedBlankDefinition::post_copy()
{
    OM::TaggedObject::post_copy();
    // Set without a log: an undo to before the copy deletes it.
    m_parametricGeometryData = nullptr;
    const DerivedBlankDefinition* original = merrow::glue::CopiedFrom(this);
    if (!original)
        return;
    // The recipe and the axis must be in place before MakeData runs below, since it reads nothing
    // else.
    m_group = original->m_group;
    m_hasList = original->m_hasList;
    m_customList = original->m_customList;
    m_listFlag = original->m_listFlag;
    m_items = original->m_items;
    m_axis = original->m_axis;
    if (!original->GetParametricGeomData())
        return;
    // MakeData may give null; the entry then holds null and the current pointer stays null, which
    // Data() passes on as no data.
    m_made.push_back({std::unique_ptr<Cam::IParametricGeometryData>(MakeData()), m_axis});
    m_parametricGeometryData = m_made.back().data.get();
}

Cam::IParametricGeometryData* DerivedBlankDefinition::MakeData() const
{
    // The group is kept as a tag and looked up at each call; an object that is not a PARAM counts
    // as no group.
    OM::Object* object = m_group ? TAG_ask_pointer_of_tag(m_group) : nullptr;
    PARAM* group = object && OM::IsSubClass(object->GetClassId(), PARAM::ClassId) ? static_cast<PARAM*>(object)
                                                                                  : nullptr;
    RING_header_s* list = nullptr;
    std::unique_ptr<void, void (*)(void*)> pool(nullptr, [](void* p) {
        CMEM_private_delete_pool(static_cast<CMEM_pool_t>(p));
    });
    // No list and an empty list differ: the factory gets null for the first and a list without
    // items for the second. The pool is deleted on return, so this list serves the factory call
    // only.
    if (m_hasList) {
        pool.reset(CMEM_private_create_pool(8, "Derived Blank Pool"));
        auto* inPool = static_cast<CMEM_pool_t>(pool.get());
        list = CAMGEOM_create_list_in_pool(inPool, inPool);
        CAMGEOM_init_list_custom(list, m_customList, m_listFlag);
        for (const CAMGEOM_item_s& item : m_items)
            if (RING_node_s* node = CAMGEOM_create_item(list))
                *static_cast<CAMGEOM_item_s*>(node->data) = item;
    }
    std::unique_ptr<Cam::IParametricGeometryData> data(
        Cam::ParametricGeometryDataFactory::MakeParametricGeometryDataFromGeomList(group, list));
    if (data && m_axis)
        data->SetBlankAxis({(*m_axis)[0], (*m_axis)[1], (*m_axis)[2]});
    return data.release();
}

void DerivedBlankDefinition::InitCreate(PART_part* part, PARAM* param, RING_header_s* list)
{
    if (part)
        HOST_set_part_of_object(GetObjectTag(), part->GetObjectTag());
    m_group = param ? param->GetObjectTag() : NULL_TAG;
    m_hasList = list != nullptr;
    if (const auto* data = list ? static_cast<const CAMGEOM_list_data_s*>(list->data) : nullptr) {
        m_customList = data->custom;
        m_listFlag = data->flag;
    }
    for (const RING_node_s* n = list ? list->first : nullptr; n; n = n->next) {
        if (!n->data)
            continue;
        CAMGEOM_item_s item = *static_cast<const CAMGEOM_item_s*>(n->data);
        // What the item holds lives in the caller's pool; the core reads it again from the entity.
        item.cutapp = nullptr;
        item.itemData = nullptr;
        item.holes = nullptr;
        m_items.push_back(item);
    }
    // The first data object is made from the caller's list itself, while MakeData later works from
    // the stripped values in m_items.
    SetParametricGeomData(Cam::ParametricGeometryDataFactory::MakeParametricGeometryDataFromGeomList(param, list));
}

// Takes ownership of data and notes m_axis as the axis it holds, so the caller must pass an object
// already given m_axis, or a new one while m_axis is empty, as InitCreate does.
void DerivedBlankDefinition::SetParametricGeomData(Cam::IParametricGeometryData* data)
{
    if (data)
        m_made.push_back({std::unique_ptr<Cam::IParametricGeometryData>(data), m_axis});
    merrow::glue::Store(this, m_parametricGeometryData, data);
}

Cam::IParametricGeometryData* DerivedBlankDefinition::Data()
{
    Cam::IParametricGeometryData* data = GetParametricGeomData();
    if (!data)
        return nullptr;
    auto made = std::find_if(m_made.begin(), m_made.end(), [&](const MadeData& m) { return m.data.get() == data; });
    // With (0,0,1) given and then undone to none, made->axis is (0,0,1) and m_axis is empty, so
    // the code goes on to replace the object.
    if (made == m_made.end() || made->axis == m_axis)
        return data;
    if (m_axis) {
        data->SetBlankAxis({(*m_axis)[0], (*m_axis)[1], (*m_axis)[2]});
        made->axis = m_axis;
        return data;
    }
    // No axis can be taken back from a data object: a new one, given none, takes its place.
    if (Cam::IParametricGeometryData* fresh = MakeData())
        SetParametricGeomData(fresh);
    return GetParametricGeomData();
}

bool DerivedBlankDefinition::CreateDerivedBody(double plusZ, double minusZ, double partOffset,
                                               Cam::IParametricGeometryData::BlankType type, int* count, int** bodies)
{
    Cam::IParametricGeometryData* data = Data();
    if (!data)
        return false;
    // The order changes here: SetOffsets takes minusZ before plusZ.
    data->SetOffsets(minusZ, plusZ, partOffset);
    std::vector<tag_t> tags = data->CreateBodies(type);
    // On false *count and *bodies are left untouched, so the caller must not read or free them.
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
    // Without a data object the axis is dropped, not kept for later.
    if (GetParametricGeomData()) {
        const Axis given = std::array<double, 3>{axis.x, axis.y, axis.z};
        merrow::glue::StoreKept(this, &DerivedBlankDefinition::m_axis, given);
        // Called for its effect: it hands the new axis to the current data object at once.
        Data();
    }
}

void DerivedBlankDefinition::GetTopBottomPoints(Math::Point3& top, Math::Point3& bottom)
{
    // Without data both points keep the values the caller gave them.
    if (Cam::IParametricGeometryData* data = Data())
        data->GetTopBottomPoints(top, bottom);
}

double DerivedBlankDefinition::GetSideDistance()
{
    Cam::IParametricGeometryData* data = Data();
    // 0.0 also stands for no data, so the caller cannot tell it from a real distance of zero.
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
