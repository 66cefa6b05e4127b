/*
 * Edits a probe trackpoint on top of the solid tracking builder. Creation copies the axis and the
 * stem top from the point. The commit makes a point if the builder holds none, lets the base
 * commit, then writes both tags and a diameter measured from the location. The local helpers find
 * the radius for it from an arc, a circular edge or a face.
 */
#include "motion/CamBuilder_ProbeTrackingBuilder.hpp"
#include "corvane/param.hpp"
#include "corvane/solid_trackpoint.hpp"
#include "dostrel/memory.hpp"
#include "lurrin/arc.hpp"
#include "lurrin/entity.hpp"
#include "yandor/brep.hpp"
#include "yandor/face_geometry.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kArcEntity = 5;
constexpr int kSolidEntity = 70;
constexpr int kCircularEdgeForm = 3;
constexpr int kBoundedFaceForm = 21;
constexpr int kRadiusFaceForm = 24;
constexpr int kCircleEdge = 3002;

// Null for a null object and for one of another class, so callers need one test. The class check
// has to come first, since static_cast checks nothing at run time.
Cam::ProbeTrackpoint* ProbeTrackpointOf(OM::Object* object)
{
    return object && OM::IsSubClass(object->GetClassId(), Cam::ProbeTrackpoint::ClassId)
               ? static_cast<Cam::ProbeTrackpoint*>(object)
               : nullptr;
}

// The radius of a face bounded by one circle.
bool SingleCircleRadius(tag_t face, double* radius)
{
    tag_t* edges = nullptr;
    const int count = PX_face_ask_edges_sm(face, &edges);
    // The count is tested before edges[0] is read, so an empty list is not indexed. A ring-shaped
    // face with two circular edges has a count of 2 and gives no radius.
    const bool found = count == 1 && PX_edge_ask_type(edges[0]) == kCircleEdge &&
                       PX_edge_ask_circle_radius(edges[0], radius) == 0;
    // The edge list is the caller's to free, whichever test failed.
    SM_free(edges);
    return found;
}

// False when the location's geometry gives no radius.
bool LocationRadius(tag_t location, double* radius)
{
    switch (ES_ask_entity_type(location)) {
    case kArcEntity:
        return ES_ask_radius_of_arc(location, radius) == 0;
    case kSolidEntity:
        switch (es_solid_read_entity_form(location)) {
        case kCircularEdgeForm:
            return PX_edge_ask_circle_radius(location, radius) == 0;
        case kBoundedFaceForm:
            return SingleCircleRadius(location, radius);
        case kRadiusFaceForm:
            return PX_face_ask_radius(location, radius) == 0;
        default:
            return false;
        }
    default:
        return false;
    }
}
} // namespace

char* ProbeTrackingBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ProbeTrackingBuilder"); }

void ProbeTrackingBuilder::InitCreate(CSO* object, unsigned cutter)
{
    SolidTrackingBuilder::InitCreate(object, cutter);
    Cam::ProbeTrackpoint* point = ProbeTrackpointOf(object);
    if (point) {
        SetTPAxisTag(point->GetAxis());
        SetTPStemTopTag(point->GetStemTop());
    }
    // Stores null for a point of another class, and the commit takes that null as the sign to make
    // a new point.
    SetCsoObject(point);
}

tag_t ProbeTrackingBuilder::CommitImpl()
{
    bool made = false;
    if (!ProbeTrackpointOf(GetCsoObject())) {
        SetCsoObject(Cam::ProbeTrackpointFactory::Object(GetCutter()));
        // Remembered here because the getter no longer tells a new point from an old one after the
        // line above; without it, each later commit would list the point again.
        made = true;
    }
    const tag_t tag = SolidTrackingBuilder::CommitImpl();
    Cam::ProbeTrackpoint* point = ProbeTrackpointOf(GetCsoObject());
    if (!point)
        return tag;
    point->SetAxis(m_tpAxisTag);
    point->SetStemTop(m_tpStemTopTag);
    double radius = 0;
    // An arc of radius 1.5 gives a diameter of 3. Without a location or a radius, no diameter is
    // set here.
    if (GetTPLocationTag() != NULL_TAG && LocationRadius(GetTPLocationTag(), &radius))
        point->SetDiameter(2 * radius);
    // Made for this tool just now, so the tool is there.
    if (made)
        PARAM_append_tag_to_vla(dynamic_cast<CUTTER*>(TAG_ask_pointer_of_tag(GetCutter())), kTrackpointList, tag);
    return tag;
}

} // namespace VORN::CamBuilder
