/*
 * Presents the plane of an object's clearance geometry for reading, setting and commit, by one of
 * two routes. If the geometry is inherited at creation, a smart plane is made and GetPlane,
 * SetPlane and the commit go through it. Otherwise the CamPlane base holds the plane,
 * GetInitialPlaneTag supplies it from the object, and CommitPlaneTag writes it back as a single
 * entry.
 */
#include "milling/CamBuilder_NcmClearancePlane.hpp"
#include "corvane/clearance.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_SmartClearancePlane.hpp"
#include "kelmora/part.hpp"
#include "ostrane/smart_object.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kClearancePlaneItem = 6113;

// The object's clearance list, released with the holder.
class ClearancePlaneList {
public:
    // The object must not be null; both users test it first.
    explicit ClearancePlaneList(const PARAM* object) : m_count(object->ask_clearance_geometry(&m_list)) {}
    ~ClearancePlaneList() { SM_free(m_list); }
    ClearancePlaneList(const ClearancePlaneList&) = delete;
    ClearancePlaneList& operator=(const ClearancePlaneList&) = delete;
    // The entry of a list of exactly one; null otherwise or when it is empty.
    Cam::Clrgeom* Single() const { return m_count == 1 ? m_list[0] : nullptr; }

private:
    // Declared before m_count because the initialiser of m_count fills it; the reverse order would
    // reset the list to null.
    Cam::Clrgeom** m_list = nullptr;
    int m_count;
};
} // namespace

SmartClearancePlane* NcmClearancePlane::SmartPlane() const { return m_smartPlane.get(); }

void NcmClearancePlane::InitCreate(PARAM* object)
{
    CamPlane::InitCreate(object);
    // Follows the base's InitCreate, since the smart plane is given the base's private plane. A
    // null object gets no smart plane.
    if (object && object->is_clearance_geometry_inherited())
        OM::SetReferencedObject(this, m_smartPlaneAttId,
                                SmartClearancePlaneFactory::Create(object, kClearancePlaneItem, GetPlanePrivate()));
}

void NcmClearancePlane::SetParamObjectPublic(PARAM* object) { SetParamObject(object); }

tag_t NcmClearancePlane::GetInitialPlaneTag()
{
    PARAM* object = GetParamObject();
    if (!object)
        return NULL_TAG;
    ClearancePlaneList clearances(object);
    Cam::Clrgeom* only = clearances.Single();
    if (!only || only->GetKind() != Cam::CLRGEOM_PLANE ||
        !OM::IsSubClass(only->GetClassId(), Cam::ClrgeomPlane::ClassId))
        return NULL_TAG;
    SO* plane = static_cast<Cam::ClrgeomPlane*>(only)->GetPlane();
    return plane ? plane->ask_tag() : NULL_TAG;
}

void NcmClearancePlane::CommitPlaneTag(tag_t plane)
{
    PARAM* object = GetParamObject();
    // With a smart plane nothing is written here, as its own commit carries the change. The
    // SO_is_so test also guards the unchecked cast below.
    if (!object || SmartPlane() || !SO_is_so(plane))
        return;
    ClearancePlaneList clearances(object);
    Cam::Clrgeom* current = clearances.Single();
    Cam::Clrgeom* made =
        Cam::ClrgeomPlaneFactory::Create(CONTEXT_ask_work_part(), static_cast<SO*>(TAG_ask_pointer_of_tag(plane)));
    if (current && current->IsEqual(made))
        OM_delete_object(made); // made for the comparison: nothing holds it
    else
        object->set_clearance_geometry(1, &made);
}

tag_t NcmClearancePlane::GetPlane()
{
    SmartClearancePlane* smart = SmartPlane();
    return smart ? smart->GetObjectTag() : CamPlane::GetPlane();
}

void NcmClearancePlane::SetPlane(tag_t plane)
{
    if (SmartClearancePlane* smart = SmartPlane())
        smart->SetObjectTag(plane);
    else
        CamPlane::SetPlane(plane);
}

void NcmClearancePlane::CommitToImpl()
{
    // The smart plane is committed before the base part; CommitPlaneTag does nothing in this case.
    if (SmartClearancePlane* smart = SmartPlane())
        smart->CommitTo();
    CamPlane::CommitToImpl();
}

} // namespace VORN::CamBuilder
