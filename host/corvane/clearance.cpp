/*
 * Implements the clearance geometry objects and the PARAM item that holds them. Static tables
 * register each class with its stored attributes, and the factories then create objects by class
 * id and fill in kind, distance and any tags. Objects refer to points, planes and axes by tag, and
 * look them up again on each use. IsEqual compares class, kind and distance first, then what the
 * subclass adds. A PARAM stores the tags of its clearance objects and deletes the ones that a new
 * list drops.
 */
#include "clearance.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om_rows.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace OM = VORN::OM;

// Class ids start at 0; their addresses go into the registration tables below, and the factories
// read the ids when creating objects.
int Cam::Clrgeom::ClassId = 0;
OM::AttributeId Cam::Clrgeom::m_kindAttId, Cam::Clrgeom::m_distanceAttId;
int Cam::ClrgeomPlane::ClassId = 0;
OM::AttributeId Cam::ClrgeomPlane::m_planeAttId;
int Cam::ClrgeomPoint::ClassId = 0;
OM::AttributeId Cam::ClrgeomPoint::m_pointAttId;
int Cam::ClrgeomSphere::ClassId = 0;
int Cam::ClrgeomCylinder::ClassId = 0;
OM::AttributeId Cam::ClrgeomCylinder::m_axisAttId;
int Cam::ClrgeomAutoBox::ClassId = 0;
OM::AttributeId Cam::ClrgeomAutoBox::m_valuesAttId;

namespace {
// The PARAM item that holds the tags of the clearance objects; the three PARAM methods at the end
// all work on it.
constexpr int kItem = 6113;

// One row per stored attribute, giving its name, offset and type. A member added to one of these
// classes needs a row here and a higher count in its registration.
OM::ClassAttributeStruct g_clearanceRows[] = {
    OM::HostRow(&Cam::Clrgeom::ClassId, &Cam::Clrgeom::m_kindAttId, "m_kind", HOST_OFFSET(Cam::Clrgeom, m_kind),
                OM::TypeInt, OM::FlagPlain),
    OM::HostRow(&Cam::Clrgeom::ClassId, &Cam::Clrgeom::m_distanceAttId, "m_distance",
                HOST_OFFSET(Cam::Clrgeom, m_distance), OM::TypeDouble, OM::FlagPlain),
};
OM::ClassAttributeStruct g_planeRows[] = {
    OM::HostRow(&Cam::ClrgeomPlane::ClassId, &Cam::ClrgeomPlane::m_planeAttId, "m_plane",
                HOST_OFFSET(Cam::ClrgeomPlane, m_plane), OM::TypeTag, OM::FlagHostTag),
};
OM::ClassAttributeStruct g_pointRows[] = {
    OM::HostRow(&Cam::ClrgeomPoint::ClassId, &Cam::ClrgeomPoint::m_pointAttId, "m_point",
                HOST_OFFSET(Cam::ClrgeomPoint, m_point), OM::TypeTag, OM::FlagHostTag),
};
OM::ClassAttributeStruct g_cylinderRows[] = {
    OM::HostRow(&Cam::ClrgeomCylinder::ClassId, &Cam::ClrgeomCylinder::m_axisAttId, "m_axis",
                HOST_OFFSET(Cam::ClrgeomCylinder, m_axis), OM::TypeTag, OM::FlagHostTag),
};
// The six box values form one fixed array attribute, so the 6 must match the size of m_values and
// the loops that fill and compare it.
OM::ClassAttributeStruct g_boxRows[] = {
    OM::HostRow(&Cam::ClrgeomAutoBox::ClassId, &Cam::ClrgeomAutoBox::m_valuesAttId, "m_values",
                HOST_OFFSET(Cam::ClrgeomAutoBox, m_values), OM::FixedArrayType(6, OM::TypeDouble), OM::FlagPlain),
};

// The template argument supplies the create and size functions, so it must be the same class as
// the name and id passed beside it.
template <class C>
OM::ClassRegistrant* clearanceRegisterClass(const char* name, int* classId, int rowCount, OM::ClassAttributeStruct* rows,
                                   const char* parent)
{
    return new OM::ClassRegistrant(name, 0, nullptr, classId, 0, 4096, rowCount, rows, parent, "VORN::Cam::Clrgeom",
                                   0, nullptr, 0, OM::HostCreate<C>, OM::HostSizeOf<C>, nullptr, nullptr);
}
// Parents stand before their children. Each number is the length of the rows array next to it: 2
// for the base, 0 for the sphere, which adds no attribute to those of the point. The rows are
// defined above in the same file, so they are initialised first.
OM::ClassRegistrant* const g_clearanceClasses[] = {
    clearanceRegisterClass<Cam::Clrgeom>("VORN::Cam::Clrgeom", &Cam::Clrgeom::ClassId, 2, g_clearanceRows, "VORN::OM::TaggedObject"),
    clearanceRegisterClass<Cam::ClrgeomPlane>("VORN::Cam::ClrgeomPlane", &Cam::ClrgeomPlane::ClassId, 1, g_planeRows,
                                     "VORN::Cam::Clrgeom"),
    clearanceRegisterClass<Cam::ClrgeomPoint>("VORN::Cam::ClrgeomPoint", &Cam::ClrgeomPoint::ClassId, 1, g_pointRows,
                                     "VORN::Cam::Clrgeom"),
    clearanceRegisterClass<Cam::ClrgeomSphere>("VORN::Cam::ClrgeomSphere", &Cam::ClrgeomSphere::ClassId, 0, nullptr,
                                      "VORN::Cam::ClrgeomPoint"),
    clearanceRegisterClass<Cam::ClrgeomCylinder>("VORN::Cam::ClrgeomCylinder", &Cam::ClrgeomCylinder::ClassId, 1,
                                        g_cylinderRows, "VORN::Cam::ClrgeomPoint"),
    clearanceRegisterClass<Cam::ClrgeomAutoBox>("VORN::Cam::ClrgeomAutoBox", &Cam::ClrgeomAutoBox::ClassId, 1, g_boxRows,
                                       "VORN::Cam::Clrgeom"),
};

const PLANE* asPlane(const SO* so)
{
    return so && OM::IsSubClass(so->GetClassId(), PLANE::ClassId) ? static_cast<const PLANE*>(so) : nullptr;
}

// Compares value by value with an absolute tolerance, not by distance: a difference of 5e-11 in
// each coordinate passes, while 2e-10 in a single one fails.
bool near(const double* a, const double* b, int n = 3)
{
    for (int k = 0; k < n; ++k)
        if (std::fabs(a[k] - b[k]) > 1e-10)
            return false;
    return true;
}

// Turns a tag into a T, or null when there is no object or it is of another class. The class check
// is what makes the static cast valid.
template <class T>
const T* clearanceLive(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    return o && OM::IsSubClass(o->GetClassId(), T::ClassId) ? static_cast<const T*>(o) : nullptr;
}

SO* clearanceSmartObject(tag_t tag) { return const_cast<SO*>(clearanceLive<SO>(tag)); }

// Objects of one kind: the same tag, or both of the kind and agreeing within 1e-10.
template <class T>
bool sameOrNear(tag_t a, tag_t b, const double* (*values)(const T*))
{
    // Equal tags need no lookup, so two null tags also agree.
    if (a == b)
        return true;
    const T* x = clearanceLive<T>(a);
    const T* y = clearanceLive<T>(b);
    return x && y && near(values(x), values(y));
}
const double* coordinates(const ES_point* p) { return p->m_coordinates; }
const double* clearanceDirectionOf(const DIRR* d) { return d->m_vector; }

// Shared start of the factories. The class id must belong to C or a class derived from it, because
// the cast is unchecked. Tags are left for the caller to set.
template <class C>
C* clearanceMake(int classId, int kind, double distance)
{
    auto* c = static_cast<C*>(OM::ObjectFactory::CreateObject(classId, 1, nullptr));
    c->m_kind = kind;
    c->m_distance = distance;
    return c;
}

// Also used as the mapping function in ask_clearance_geometry, where a tag without a live
// clearance object becomes a null entry.
Cam::Clrgeom* clearance(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    return o && OM::IsSubClass(o->GetClassId(), Cam::Clrgeom::ClassId) ? static_cast<Cam::Clrgeom*>(o) : nullptr;
}

std::vector<tag_t> tagsOf(const PARAM* param)
{
    std::vector<tag_t> tags(static_cast<std::size_t>(param->ask_tag_array_count(kItem)));
    int count = static_cast<int>(tags.size());
    if (count)
        param->ask_tag_array(kItem, &count, tags.data());
    // The call may change the count, so the vector is cut to what was reported.
    tags.resize(static_cast<std::size_t>(count));
    return tags;
}
} // namespace

// The class ids must match exactly, not just by descent. The overrides call this first and rely on
// it when they cast the other object to their own type. The kind is compared as well because the
// automatic plane and cylinder share this class and differ only in kind.
bool Cam::Clrgeom::IsEqual(const Clrgeom* other) const
{
    return other && other->GetClassId() == GetClassId() && other->m_kind == m_kind &&
           std::fabs(other->m_distance - m_distance) <= 1e-10;
}

SO* Cam::ClrgeomPlane::GetPlane() const { return clearanceSmartObject(m_plane); }

SO* Cam::ClrgeomPoint::GetPoint() const { return clearanceSmartObject(m_point); }

// Two separate point objects count as equal when their coordinates agree.
bool Cam::ClrgeomPoint::IsEqual(const Clrgeom* other) const
{
    return Clrgeom::IsEqual(other) &&
           sameOrNear<ES_point>(m_point, static_cast<const ClrgeomPoint*>(other)->m_point, coordinates);
}

SO* Cam::ClrgeomCylinder::GetAxisVector() const { return clearanceSmartObject(m_axis); }

// Axes are compared as vectors, sign included: (0, 0, 1) and (0, 0, -1) differ although they lie
// on the same line.
bool Cam::ClrgeomCylinder::IsEqual(const Clrgeom* other) const
{
    return ClrgeomPoint::IsEqual(other) &&
           sameOrNear<DIRR>(m_axis, static_cast<const ClrgeomCylinder*>(other)->m_axis, clearanceDirectionOf);
}

bool Cam::ClrgeomAutoBox::IsEqual(const Clrgeom* other) const
{
    return Clrgeom::IsEqual(other) && near(m_values, static_cast<const ClrgeomAutoBox*>(other)->m_values, 6);
}

bool Cam::ClrgeomPlane::IsEqual(const Clrgeom* other) const
{
    if (!Clrgeom::IsEqual(other))
        return false;
    const auto* that = static_cast<const ClrgeomPlane*>(other);
    if (that->m_plane == m_plane)
        return true;
    // Only PLANE objects can be compared by value. With any other smart object on either side, the
    // two are equal only through the same tag above. Origins must agree too, so one plane
    // described from two different origins counts as different.
    const PLANE* a = asPlane(GetPlane());
    const PLANE* b = asPlane(that->GetPlane());
    return a && b && near(a->m_origin, b->m_origin) && near(a->m_normal, b->m_normal);
}

// The leading tag is not used. A null plane is accepted and stored as a null tag, so GetPlane then
// finds no object.
Cam::ClrgeomPlane* Cam::ClrgeomPlaneFactory::Create(tag_t, SO* plane)
{
    auto* c = clearanceMake<ClrgeomPlane>(ClrgeomPlane::ClassId, CLRGEOM_PLANE, 0);
    c->m_plane = plane ? plane->GetObjectTag() : NULL_TAG;
    // Runs after the tag is stored; the factories for the automatic kinds hold no tags and leave
    // this call out.
    OM::NoteHeldAttributes(c);
    return c;
}

Cam::ClrgeomPoint* Cam::ClrgeomPointFactory::Create(tag_t, SO* point)
{
    auto* c = clearanceMake<ClrgeomPoint>(ClrgeomPoint::ClassId, CLRGEOM_POINT, 0);
    c->m_point = point ? point->GetObjectTag() : NULL_TAG;
    OM::NoteHeldAttributes(c);
    return c;
}

Cam::ClrgeomSphere* Cam::ClrgeomSphereFactory::Create(tag_t, SO* point, double radius)
{
    // The radius is kept in m_distance, so the base IsEqual already compares it.
    auto* c = clearanceMake<ClrgeomSphere>(ClrgeomSphere::ClassId, CLRGEOM_SPHERE, radius);
    c->m_point = point ? point->GetObjectTag() : NULL_TAG;
    OM::NoteHeldAttributes(c);
    return c;
}

Cam::ClrgeomCylinder* Cam::ClrgeomCylinderFactory::Create(tag_t, SO* point, SO* axis, double radius)
{
    auto* c = clearanceMake<ClrgeomCylinder>(ClrgeomCylinder::ClassId, CLRGEOM_CYLINDER, radius);
    c->m_point = point ? point->GetObjectTag() : NULL_TAG;
    c->m_axis = axis ? axis->GetObjectTag() : NULL_TAG;
    OM::NoteHeldAttributes(c);
    return c;
}

// Has no class of its own: a plain Clrgeom whose kind marks it as an automatic plane and whose
// distance is the safe distance.
Cam::Clrgeom* Cam::ClrgeomAutoPlaneFactory::Create(tag_t, double safeDistance)
{
    return clearanceMake<Clrgeom>(Clrgeom::ClassId, CLRGEOM_AUTO_PLANE, safeDistance);
}

Cam::Clrgeom* Cam::ClrgeomAutoCylinderFactory::Create(tag_t, double safeDistance)
{
    return clearanceMake<Clrgeom>(Clrgeom::ClassId, CLRGEOM_AUTO_CYLINDER, safeDistance);
}

Cam::ClrgeomAutoBox* Cam::ClrgeomAutoBoxFactory::Create(tag_t, const double* values)
{
    // The first value doubles as the distance: values 5, 1, 1, 2, 2, 3 give distance 5 and keep
    // all six in m_values. A null array gives zeros throughout.
    auto* c = clearanceMake<ClrgeomAutoBox>(ClrgeomAutoBox::ClassId, CLRGEOM_AUTO_BOX, values ? values[0] : 0);
    for (int k = 0; k < 6; ++k)
        c->m_values[k] = values ? values[k] : 0;
    return c;
}

Cam::Clrgeom* HOST_create_clearance(int kind, double distance)
{
    return clearanceMake<Cam::Clrgeom>(Cam::Clrgeom::ClassId, kind, distance);
}

// Returns the number of tags, and with a null list does nothing more. Otherwise the caller
// receives a newly allocated array, or null when there are no tags. Entries can be null, so check
// each one before use.
int PARAM::ask_clearance_geometry(Cam::Clrgeom*** list) const
{
    std::vector<tag_t> tags = tagsOf(this);
    if (list) {
        *list = nullptr;
        if (!tags.empty()) {
            *list = static_cast<Cam::Clrgeom**>(SM_alloc(tags.size() * sizeof(Cam::Clrgeom*)));
            std::transform(tags.begin(), tags.end(), *list, clearance);
        }
    }
    return static_cast<int>(tags.size());
}

void PARAM::set_clearance_geometry(int count, Cam::Clrgeom* const* list)
{
    // Only objects from a local value are candidates for deletion. Inherited ones come from
    // another PARAM, which still refers to them.
    std::vector<tag_t> old = has_local_value(kItem) ? tagsOf(this) : std::vector<tag_t>{};
    std::vector<tag_t> tags;
    // A null list counts as empty whatever the count, so it stores no tags and drops the objects
    // held before.
    for (int i = 0; i < count && list; ++i)
        tags.push_back(list[i] ? list[i]->GetObjectTag() : NULL_TAG);
    // The new tags are stored before old objects are deleted, so the item does not refer to a
    // deleted one in between. With A and B held and B and C given, only A is deleted.
    set_tag_array(kItem, static_cast<int>(tags.size()), tags.data());
    // The objects held before go, unless given again.
    for (tag_t t : old)
        if (t != NULL_TAG && std::find(tags.begin(), tags.end(), t) == tags.end())
            OM_delete_object(clearance(t));
}

bool PARAM::is_clearance_geometry_inherited() const { return is_inherited(kItem); }
