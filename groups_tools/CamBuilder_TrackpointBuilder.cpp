/*
 * Edits a single tracking point of a tool. InitCreate copies the point's name and its two
 * registers into the builder, CommitImpl writes them back, and DeleteTrackpoint takes the point
 * off the tool's list. InitCreate does not keep the object, so SetCsoObject has to run before a
 * commit or a delete has a point to act on.
 */
#include "groups_tools/CamBuilder_TrackpointBuilder.hpp"
#include "corvane/cutter.hpp"
#include "dostrel/user_name.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"

#include <algorithm>
#include <vector>

namespace VORN::CamBuilder {

namespace {
TRACKPOINT* TrackpointOf(OM::Object* object)
{
    // The class check is what makes the static_cast valid; null and objects of another class both
    // come out as nullptr.
    return object && OM::IsSubClass(object->GetClassId(), TRACKPOINT::ClassId) ? static_cast<TRACKPOINT*>(object)
                                                                               : nullptr;
}
} // namespace

void TrackpointBuilder::InitCreate(CSO* object, unsigned cutter)
{
    TRACKPOINT* point = TrackpointOf(object);
    init_object(PART_ask_part_of_object_p(point));
    if (point) {
        SetTrackingName(OM::UserObjectName::Get(point));
        SetTlAdjReg(point->ask_adjust_register());
        SetTlCutcomReg(point->ask_cutcom_register());
    }
    SetCutter(cutter);
}

CSO* TrackpointBuilder::GetCsoObject() const { return m_csoObject.get(); }
void TrackpointBuilder::SetCsoObject(CSO* object) { OM::SetReferencedObject(this, m_csoObjectAttId, object); }

tag_t TrackpointBuilder::CommitImpl()
{
    TRACKPOINT* point = TrackpointOf(GetCsoObject());
    if (!point)
        return NULL_TAG;
    point->set_adjust_register(m_tlAdjReg);
    point->set_cutcom_register(m_tlCutcomReg);
    OM::UserObjectName::Set(point, GetTrackingName());
    return point->GetObjectTag();
}

void TrackpointBuilder::DeleteTrackpoint()
{
    // Without the object, or a PARAM behind the cutter tag, the function leaves before it changes
    // anything.
    CSO* point = GetCsoObject();
    auto* tool = dynamic_cast<PARAM*>(TAG_ask_pointer_of_tag(m_cutter));
    if (!point || !tool)
        return;
    int count = tool->ask_array_length(kTrackpointList);
    std::vector<tag_t> points(static_cast<std::size_t>(count));
    if (count > 0)
        tool->ask_tag_array(kTrackpointList, &count, points.data());
    // A point the list does not hold is not the tool's to delete: the list and the point stay.
    const auto kept = std::remove(points.begin(), points.end(), point->GetObjectTag());
    if (kept == points.end())
        return;
    points.erase(kept, points.end());
    UPDATE_log_object_to_delete(point);
    // With the reference cleared, a later commit finds no point and returns NULL_TAG.
    SetCsoObject(nullptr);
    tool->set_tag_array(kTrackpointList, static_cast<int>(points.size()), points.data());
}

} // namespace VORN::CamBuilder
