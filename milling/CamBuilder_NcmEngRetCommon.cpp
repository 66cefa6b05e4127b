/*
 * Reads, writes and checks the move type and points of engage/retract data for the components that
 * share them. An inherited move type, or an inherited list that holds points, reads as no value,
 * so the caller can tell it from the data's own. Points take three forms: the data's tag array,
 * the component's attribute array, and heap buffers handed to callers.
 */
#include "milling/CamBuilder_NcmEngRetCommon.hpp"
#include "corvane/ncm.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "milling/CamBuilder_NcmEngRetPlane.hpp"

#include <algorithm>
#include <cstring>

namespace VORN::CamBuilder::ncm::engret {

PARAM* AsEngRetData(PARAM* object)
{
    return object && OM::IsSubClass(object->GetClassId(), Cam::EngRetData::ClassId) ? object : nullptr;
}

std::optional<int> ReadMoveCode(const PARAM* data)
{
    if (data->is_inherited(kMoveTypeItem))
        return std::nullopt;
    return data->ask_int(kMoveTypeItem);
}

std::optional<std::vector<tag_t>> ReadPoints(const PARAM* data)
{
    // The count is tested before inheritance, so an empty list gives an empty vector even when it
    // is inherited.
    int count = data->ask_tag_array_count(kPointsItem);
    if (count <= 0)
        return std::vector<tag_t>{};
    if (data->is_inherited(kPointsItem))
        return std::nullopt;
    std::vector<tag_t> points(static_cast<std::size_t>(count));
    data->ask_tag_array(kPointsItem, &count, points.data());
    // The count is passed by address, so the vector takes the size the call leaves in it.
    points.resize(static_cast<std::size_t>(count));
    return points;
}

void WritePoints(PARAM* data, const OM::Vla<tag_t>& points)
{
    data->set_tag_array(kPointsItem, points.size(), points.size() ? &points[0] : nullptr);
}

void ClearLocalPoints(PARAM* data)
{
    if (data->ask_tag_array_count(kPointsItem) >= 1 && !data->is_inherited(kPointsItem))
        data->set_tag_array(kPointsItem, 0, nullptr);
}

void CopyPoints(const OM::Vla<tag_t>& points, int* count, tag_t** tags)
{
    const int n = points.size();
    // The count is given even when no buffer is asked for, so a caller can ask for the number
    // alone.
    if (count)
        *count = n;
    if (!tags)
        return;
    *tags = nullptr;
    if (n <= 0)
        return;
    *tags = static_cast<tag_t*>(SM_calloc(static_cast<std::size_t>(n), sizeof(tag_t)));
    std::memcpy(*tags, &points[0], static_cast<std::size_t>(n) * sizeof(tag_t));
}

void StorePoints(OM::Object* owner, const OM::AttributeId& att, int count, const tag_t* tags)
{
    // Without tags, or with a negative count, the stored list becomes empty.
    count = tags ? std::max(count, 0) : 0;
    merrow::glue::SetLength(owner, att, count);
    for (int i = 0; i < count; ++i)
        merrow::glue::SetTagElement(owner, att, i, tags[i]);
}

int CheckPositive(InheritableDoubleBuilder* builder, int code)
{
    // A height that fails gives 3875107, which ValidateRetract turns into 3875157.
    return builder && builder->ValidatePositive() != 0 ? code : 0;
}

int CheckAngle(InheritableDoubleBuilder* builder, int code)
{
    return builder && CAMNCM_validate_positive_angle(builder->GetValue()) != 0 ? code : 0;
}

tag_t VectorOf(const SmartVectorCompBuilder* vector) { return vector ? vector->GetObjectTag() : NULL_TAG; }

void SetVectorOf(SmartVectorCompBuilder* vector, tag_t tag)
{
    if (vector)
        vector->SetObjectTag(tag);
}

tag_t PlaneOf(NcmEngRetPlane* plane) { return plane ? plane->GetPlane() : NULL_TAG; }

void SetPlaneOf(NcmEngRetPlane* plane, tag_t tag)
{
    if (plane)
        plane->SetPlane(tag);
}

} // namespace VORN::CamBuilder::ncm::engret
