/*
 * Reads an object's clearance geometry into editable settings, checks them and writes them back as
 * one clearance entry. InitCreate sets the distances and the plane item before ReadEntry turns a
 * single local entry into a type with its point, axis or distance. CommitToImpl goes the other
 * way: it makes a new entry from the type and compares it with the present one before storing it,
 * but leaves a plane to the plane item. Boxes held in m_extentsBox are also listed in m_boxes,
 * which owns them until the destructor runs.
 */
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"
#include "corvane/clearance.hpp"
#include "corvane/extents.hpp"
#include "corvane/ncm.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "milling/CamBuilder_NcmClearancePlane.hpp"
#include "ostrane/smart_object.hpp"
#include "wendal/eq.hpp"

#include <algorithm>

namespace VORN::CamBuilder {

namespace {
constexpr int kClearanceGeometryItem = 6113;
// Read at creation as the start value of both the safe distance and the bounding box clearance.
constexpr int kClearanceDistanceItem = 42;
// Strict lower bound for sphere and cylinder radii, on reading and on commit: a radius of exactly
// 1e-10 does not pass.
constexpr double kClearanceMinimumDistance = 1e-10;
constexpr int kOwnerWalkLimit = 1000; // a parent chain made into a loop ends here

// The object's clearance entries, released with the holder.
class ClearanceEntries {
public:
    explicit ClearanceEntries(const PARAM* object) : m_count(object ? object->ask_clearance_geometry(&m_list) : 0) {}
    ~ClearanceEntries() { SM_free(m_list); }
    ClearanceEntries(const ClearanceEntries&) = delete;
    ClearanceEntries& operator=(const ClearanceEntries&) = delete;
    int Count() const { return m_count; }
    // The entry of a list of exactly one; null otherwise or when it is empty.
    Cam::Clrgeom* Single() const { return m_count == 1 ? m_list[0] : nullptr; }

private:
    // Must stay declared before m_count: members are initialised in this order, and the
    // initialiser of m_count fills the list. The other way round, the null here would overwrite
    // the pointer just received.
    Cam::Clrgeom** m_list = nullptr;
    int m_count;
};

// A tag that yields no object, or an object that is not a smart object, gives null, so callers can
// test the result alone.
SO* SmartObjectOf(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    return o && OM::IsSubClass(o->GetClassId(), SO::ClassId) ? static_cast<SO*>(o) : nullptr;
}

template <class T>
const T* EntryAs(const Cam::Clrgeom* entry)
{
    return OM::IsSubClass(entry->GetClassId(), T::ClassId) ? static_cast<const T*>(entry) : nullptr;
}

// The operation of an operation, of operation data, or of the nearest parent that has one.
OPR* OwningOperation(PARAM* object)
{
    for (int depth = 0; object && depth < kOwnerWalkLimit; ++depth) {
        if (OM::IsSubClass(object->GetClassId(), OPR::ClassId))
            return static_cast<OPR*>(object);
        // Operation data ends the walk either way: if no operation is found for it, the result is
        // null and its parents are not tried.
        if (OM::IsSubClass(object->GetClassId(), OPR_data::ClassId)) {
            tag_t data = object->GetObjectTag();
            tag_t operation = NULL_TAG;
            et0148(1, &data, &operation);
            OM::Object* o = TAG_ask_pointer_of_tag(operation);
            return o && OM::IsSubClass(o->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(o) : nullptr;
        }
        object = object->ask_parent();
    }
    return nullptr;
}
} // namespace

NcmClearanceBuilder::~NcmClearanceBuilder()
{
    // Deletes former boxes as well as the current one. m_extentsBox points into this list, so
    // deleting it separately would free it twice.
    for (Cam::ExtentsBox* box : m_boxes)
        delete box;
}

void NcmClearanceBuilder::post_copy()
{
    NcmCompBuilder::post_copy();
    if (!m_extentsBox)
        return;
    // A box names no operation: the copy's is over the operation of its object, as at creation. Written in
    // place: the copy is new, and an undo to before it takes it whole.
    m_extentsBox = nullptr;
    if (OPR* operation = OwningOperation(GetParamObject())) {
        // Room is made before the box exists, so the push_back cannot fail and leave the new box
        // without an owner.
        m_boxes.reserve(1);
        m_extentsBox = new Cam::ExtentsBox(operation, false);
        m_boxes.push_back(m_extentsBox);
    }
}

char* NcmClearanceBuilder::ask_journal_class_name() { return SM_string_copy("CAM.NcmClearanceBuilder"); }

void NcmClearanceBuilder::InitCreate(PARAM* object) { InitCreate(object, nullptr); }

void NcmClearanceBuilder::InitCreate(PARAM* object, NcmClearanceBuilder* commonClear)
{
    NcmCompBuilder::InitCreate(object);
    SetClearanceType(JA_NCM_CLEARANCE_BUILDER_clearance_types_none);
    SetPoint(NULL_TAG);
    SetAxis(NULL_TAG);
    SetRadius(0.0);
    if (commonClear)
        OM::SetReferencedObject(this, m_commonClearAttId, commonClear);

    ClearanceEntries entries(object);
    const double distance = object ? object->ask_length(kClearanceDistanceItem) : 0.0;
    const bool inherited = object && object->is_clearance_geometry_inherited();
    SetSafeDistance(distance);
    SetBoundingBoxClearance(distance);
    // Has to precede ReadEntry, which asks the plane item for its plane before it accepts the
    // plane type.
    SetPlaneBuilder(NcmClearancePlaneFactory::Create(object));
    if (inherited) {
        SetClearanceType(JA_NCM_CLEARANCE_BUILDER_clearance_types_inherited);
    } else {
        // None or several entries read as none, without extents.
        if (entries.Count() != 1)
            return;
        // A list of one null entry also comes here. It reads as none but, unlike an empty list,
        // still gets an extents box below.
        ReadEntry(entries.Single());
    }
    if (OPR* operation = OwningOperation(object))
        SetExtentsBox(new Cam::ExtentsBox(operation, false));
}

// Starts from none and changes the type only when the entry has all that its kind needs, so an
// incomplete entry stays none. A sphere with a point and distance 5.0 gives radius 5.0; the same
// sphere with distance 0 stays none.
void NcmClearanceBuilder::ReadEntry(const Cam::Clrgeom* entry)
{
    SetClearanceType(JA_NCM_CLEARANCE_BUILDER_clearance_types_none);
    if (!entry)
        return;
    const double distance = entry->GetDistance();
    const auto* onPoint = EntryAs<Cam::ClrgeomPoint>(entry);
    SO* point = onPoint ? onPoint->GetPoint() : nullptr;
    switch (entry->GetKind()) {
    case Cam::CLRGEOM_POINT:
        if (point) {
            SetClearanceType(JA_NCM_CLEARANCE_BUILDER_clearance_types_point);
            SetPoint(point->ask_tag());
        }
        break;
    case Cam::CLRGEOM_PLANE:
        // The plane itself is not stored here: the plane item reads it from the same clearance
        // geometry.
        if (GetPlane())
            SetClearanceType(JA_NCM_CLEARANCE_BUILDER_clearance_types_plane);
        break;
    case Cam::CLRGEOM_SPHERE:
        if (point && distance > kClearanceMinimumDistance) {
            SetClearanceType(JA_NCM_CLEARANCE_BUILDER_clearance_types_sphere);
            SetPoint(point->ask_tag());
            SetRadius(distance);
        }
        break;
    case Cam::CLRGEOM_CYLINDER: {
        const auto* cylinder = EntryAs<Cam::ClrgeomCylinder>(entry);
        SO* axis = cylinder ? cylinder->GetAxisVector() : nullptr;
        if (point && axis && distance > kClearanceMinimumDistance) {
            SetClearanceType(JA_NCM_CLEARANCE_BUILDER_clearance_types_cylinder);
            SetPoint(point->ask_tag());
            SetAxis(axis->ask_tag());
            SetRadius(distance);
        }
        break;
    }
    case Cam::CLRGEOM_AUTO_PLANE:
        SetClearanceType(JA_NCM_CLEARANCE_BUILDER_clearance_types_automatic_plane);
        SetSafeDistance(distance);
        break;
    case Cam::CLRGEOM_AUTO_CYLINDER:
        SetClearanceType(JA_NCM_CLEARANCE_BUILDER_clearance_types_automatic_cylinder);
        SetSafeDistance(distance);
        break;
    default:
        // Any kind not named above reads as an automatic block, and its distance goes to the
        // bounding box clearance, not to the safe distance.
        SetClearanceType(JA_NCM_CLEARANCE_BUILDER_clearance_types_automatic_block);
        SetBoundingBoxClearance(distance);
        break;
    }
}

NcmClearancePlane* NcmClearanceBuilder::GetPlaneBuilder() const { return m_plane.get(); }

void NcmClearanceBuilder::SetPoint(tag_t point) { OM::SetReferencedObject(this, m_pointAttId, point); }

void NcmClearanceBuilder::SetAxis(tag_t axis) { OM::SetReferencedObject(this, m_axisAttId, axis); }

void NcmClearanceBuilder::SetPlaneBuilder(NcmClearancePlane* plane)
{
    OM::SetReferencedObject(this, m_planeAttId, plane);
}

void NcmClearanceBuilder::SetExtentsBox(Cam::ExtentsBox* box)
{
    // The box is listed before it becomes current, so it has an owner from then on. The search
    // keeps a box that is set again from being listed, and later deleted, twice. A null box only
    // clears the current pointer.
    if (box && std::find(m_boxes.begin(), m_boxes.end(), box) == m_boxes.end())
        m_boxes.push_back(box);
    merrow::glue::Store(this, m_extentsBox, box);
}

void NcmClearanceBuilder::SetParamObject(PARAM* object)
{
    // The plane item keeps an object of its own and reads and commits through it, so both must
    // change together.
    StoreParamObject(object);
    if (NcmClearancePlane* plane = GetPlaneBuilder())
        plane->SetParamObjectPublic(object);
}

tag_t NcmClearanceBuilder::GetPlane()
{
    NcmClearancePlane* plane = GetPlaneBuilder();
    return plane ? plane->GetPlane() : NULL_TAG;
}

void NcmClearanceBuilder::SetPlane(tag_t plane)
{
    if (NcmClearancePlane* item = GetPlaneBuilder())
        item->SetPlane(plane);
}

bool NcmClearanceBuilder::GetMcsBox(double* box, CSYS_s* csys)
{
    if (!m_extentsBox)
        return false;
    // Takes the coordinate system when the caller passes null for it, and is then dropped.
    CSYS_s local;
    return m_extentsBox->AskMcsBox(box, csys ? csys : &local);
}

bool NcmClearanceBuilder::GetAutoCylinder(Math::Point3& point, Math::Vector3& axis, double& radius, double* box)
{
    return m_extentsBox && OprGetAutoCylinder(m_extentsBox, point, axis, radius, box);
}

bool NcmClearanceBuilder::GetAutoPlane(Math::Point3& point, Math::Vector3& normal)
{
    OPR* operation = OwningOperation(GetParamObject());
    if (!operation)
        return false;
    // A temporary box, independent of m_extentsBox: the answer does not need a stored box, and
    // SetRecalculateBox has no bearing on it.
    Cam::ExtentsBox extents(operation, false);
    double distance = 0.0;
    if (!extents.AskToolAxisMax(distance, normal))
        return false;
    // Scales the normal by the distance from the origin: distance 50 with normal (0.6, 0, 0.8)
    // gives the point (30, 0, 40).
    point = {distance * normal.x, distance * normal.y, distance * normal.z};
    return true;
}

void NcmClearanceBuilder::SetRecalculateBox()
{
    if (m_extentsBox)
        m_extentsBox->ResetBox();
}

int NcmClearanceBuilder::validate_nothrow()
{
    // A refusal by the base class comes before any clearance code. Further down the first missing
    // part decides: point, then axis, then radius.
    if (int code = NcmCompBuilder::validate_nothrow())
        return code;
    const bool point = SmartObjectOf(m_point.tag()) != nullptr;
    // Compared with the length tolerance, whereas ReadEntry and CommitToImpl compare with
    // kClearanceMinimumDistance.
    const bool radius = m_radius > EQ_ask_length_tolerance();
    switch (m_clearanceType) {
    case JA_NCM_CLEARANCE_BUILDER_clearance_types_plane:
        return GetPlane() ? 0 : 3875202;
    case JA_NCM_CLEARANCE_BUILDER_clearance_types_point:
        return point ? 0 : 3875201;
    case JA_NCM_CLEARANCE_BUILDER_clearance_types_cylinder:
        if (!point)
            return 3875201;
        if (!SmartObjectOf(m_axis.tag()))
            return 3875203;
        return radius ? 0 : 3875204;
    case JA_NCM_CLEARANCE_BUILDER_clearance_types_sphere:
        if (!point)
            return 3875201;
        return radius ? 0 : 3875204;
    default:
        // Inherited, none and the three automatic types need nothing more; values such as -1 or 9
        // are refused.
        return m_clearanceType < 0 || m_clearanceType > 8 ? 3875200 : 0;
    }
}

void NcmClearanceBuilder::CommitToImpl()
{
    PARAM* object = GetParamObject();
    if (!object)
        return;
    const tag_t work = CONTEXT_ask_work_part();
    ClearanceEntries entries(object);
    // Null when the object has several entries; there is then nothing to compare with, and a new
    // entry replaces them all.
    Cam::Clrgeom* present = entries.Single();
    SO* point = SmartObjectOf(m_point.tag());
    SO* axis = SmartObjectOf(m_axis.tag());
    Cam::Clrgeom* made = nullptr;
    switch (m_clearanceType) {
    case JA_NCM_CLEARANCE_BUILDER_clearance_types_inherited:
        // Drops the object's own value, so that the inherited one applies again.
        object->remove_local_value(kClearanceGeometryItem);
        return;
    case JA_NCM_CLEARANCE_BUILDER_clearance_types_none: {
        // None is a value of its own: a list with one null entry, which InitCreate reads back as
        // none. Removing the value instead would mean inherited.
        Cam::Clrgeom* empty = nullptr;
        object->set_clearance_geometry(1, &empty);
        return;
    }
    case JA_NCM_CLEARANCE_BUILDER_clearance_types_automatic_plane:
        made = Cam::ClrgeomAutoPlaneFactory::Create(work, m_safeDistance);
        // An equal plane that is inherited is written all the same: it becomes the object's own.
        if (object->is_clearance_geometry_inherited())
            present = nullptr;
        break;
    case JA_NCM_CLEARANCE_BUILDER_clearance_types_plane:
        // The plane item makes, compares and stores its own entry, so the common end of this
        // method is skipped.
        if (NcmClearancePlane* plane = GetPlaneBuilder())
            plane->CommitTo();
        return;
    case JA_NCM_CLEARANCE_BUILDER_clearance_types_point:
        if (point)
            made = Cam::ClrgeomPointFactory::Create(work, point);
        break;
    case JA_NCM_CLEARANCE_BUILDER_clearance_types_cylinder:
        if (point && axis && m_radius > kClearanceMinimumDistance)
            made = Cam::ClrgeomCylinderFactory::Create(work, point, axis, m_radius);
        break;
    case JA_NCM_CLEARANCE_BUILDER_clearance_types_sphere:
        if (point && m_radius > kClearanceMinimumDistance)
            made = Cam::ClrgeomSphereFactory::Create(work, point, m_radius);
        break;
    case JA_NCM_CLEARANCE_BUILDER_clearance_types_automatic_cylinder:
        made = Cam::ClrgeomAutoCylinderFactory::Create(work, m_safeDistance);
        break;
    default: {
        double clearances[6];
        // One clearance serves all six values: 3.0 is passed on as six times 3.0. Types outside
        // the enumeration also end in this branch, since nothing is validated here.
        std::fill(clearances, clearances + 6, m_boundingBoxClearance);
        made = Cam::ClrgeomAutoBoxFactory::Create(work, clearances);
        break;
    }
    }
    // A type whose point, axis or radius is missing made nothing, and the object's geometry stays
    // as it was.
    if (!made)
        return;
    if (present && present->IsEqual(made))
        OM_delete_object(made); // made for the comparison: nothing holds it
    else
        object->set_clearance_geometry(1, &made);
}

void NcmClearanceBuilder::implement_destroy()
{
    // The box itself goes with the builder's memory: an undo of this destroy puts it back.
    if (m_extentsBox)
        merrow::glue::Store(this, m_extentsBox, nullptr);
}

// The header's destroy() comes here too, so both ways of destroying the builder clear the current
// box through implement_destroy.
void NcmClearanceBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

} // namespace VORN::CamBuilder
