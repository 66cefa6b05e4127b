/*
 * Carries a solid tool's tracking point between the object and the builder's fields. InitCreate
 * copies the location and offsets of an existing point, or takes a name from the tool when there
 * is none. CommitImpl makes the missing point, lets the base commit, then writes the fields to it
 * and adds a new one to the tool's list.
 */
#include "groups_tools/CamBuilder_SolidTrackingBuilder.hpp"
#include "corvane/solid_trackpoint.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

namespace {
Cam::SolidTrackpoint* SolidTrackpointOf(OM::Object* object)
{
    return object && OM::IsSubClass(object->GetClassId(), Cam::SolidTrackpoint::ClassId)
               ? static_cast<Cam::SolidTrackpoint*>(object)
               : nullptr;
}
} // namespace

char* SolidTrackingBuilder::ask_journal_class_name() { return SM_string_copy("CAM.SolidTrackingBuilder"); }

void SolidTrackingBuilder::InitCreate(CSO* object, unsigned cutter)
{
    Cam::SolidTrackpoint* point = SolidTrackpointOf(object);
    if (!point)
        if (auto* tool = dynamic_cast<CUTTER*>(TAG_ask_pointer_of_tag(cutter))) {
            char* name = tool->ask_new_trackpoint_name();
            SetTrackingName(name);
            SM_free(name);
        }
    TrackpointBuilder::InitCreate(point, cutter);
    if (point) {
        SetTPLocationTag(point->GetLocation());
        SetTrackingXOff(point->GetXoffset());
        SetTrackingYOff(point->GetYoffset());
        SetTrackingZOff(point->GetZoffset());
    }
    // Null here for any object of another class, which is what makes the commit create a point.
    SetCsoObject(point);
}

tag_t SolidTrackingBuilder::CommitImpl()
{
    // Keeps the list free of doubles: a second commit finds the stored point, so its tag is not
    // appended again.
    bool made = false;
    if (!SolidTrackpointOf(GetCsoObject())) {
        SetCsoObject(Cam::SolidTrackpointFactory::Object(GetCutter()));
        made = true;
    }
    const tag_t tag = TrackpointBuilder::CommitImpl();
    if (Cam::SolidTrackpoint* point = SolidTrackpointOf(GetCsoObject())) {
        point->SetLocation(m_tpLocationTag);
        point->SetXoffset(m_trackingXOff);
        point->SetYoffset(m_trackingYOff);
        point->SetZoffset(m_trackingZOff);
        // Made for this tool just now, so the tool is there.
        if (made)
            PARAM_append_tag_to_vla(dynamic_cast<CUTTER*>(TAG_ask_pointer_of_tag(GetCutter())), kTrackpointList, tag);
    }
    return tag;
}

} // namespace VORN::CamBuilder
