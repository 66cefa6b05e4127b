#include "clearance.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om_rows.hpp"
#include "lurrin/plane.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace OM = VORN::OM;

int Cam::Clrgeom::ClassId = 0;
OM::AttributeId Cam::Clrgeom::m_kindAttId;
int Cam::ClrgeomPlane::ClassId = 0;
OM::AttributeId Cam::ClrgeomPlane::m_planeAttId;

namespace {
constexpr int kItem = 6113;

OM::ClassAttributeStruct g_rows[] = {
    OM::HostRow(&Cam::Clrgeom::ClassId, &Cam::Clrgeom::m_kindAttId, "m_kind", HOST_OFFSET(Cam::Clrgeom, m_kind),
                OM::TypeInt, OM::FlagPlain),
};
OM::ClassAttributeStruct g_planeRows[] = {
    OM::HostRow(&Cam::ClrgeomPlane::ClassId, &Cam::ClrgeomPlane::m_planeAttId, "m_plane",
                HOST_OFFSET(Cam::ClrgeomPlane, m_plane), OM::TypeTag, OM::FlagHostTag),
};
OM::ClassRegistrant* const g_class = new OM::ClassRegistrant(
    "VORN::Cam::Clrgeom", 0, nullptr, &Cam::Clrgeom::ClassId, 0, 4096, 1, g_rows, "VORN::OM::TaggedObject",
    "VORN::Cam::Clrgeom", 0, nullptr, 0, OM::HostCreate<Cam::Clrgeom>, OM::HostSizeOf<Cam::Clrgeom>, nullptr, nullptr);
OM::ClassRegistrant* const g_planeClass = new OM::ClassRegistrant(
    "VORN::Cam::ClrgeomPlane", 0, nullptr, &Cam::ClrgeomPlane::ClassId, 0, 4096, 1, g_planeRows,
    "VORN::Cam::Clrgeom", "VORN::Cam::Clrgeom", 0, nullptr, 0, OM::HostCreate<Cam::ClrgeomPlane>,
    OM::HostSizeOf<Cam::ClrgeomPlane>, nullptr, nullptr);

const PLANE* asPlane(const SO* so)
{
    return so && OM::IsSubClass(so->GetClassId(), PLANE::ClassId) ? static_cast<const PLANE*>(so) : nullptr;
}

bool near(const double* a, const double* b)
{
    for (int k = 0; k < 3; ++k)
        if (std::fabs(a[k] - b[k]) > 1e-10)
            return false;
    return true;
}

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
    tags.resize(static_cast<std::size_t>(count));
    return tags;
}
} // namespace

bool Cam::Clrgeom::IsEqual(const Clrgeom* other) const
{
    return other && other->GetClassId() == GetClassId() && other->m_kind == m_kind;
}

SO* Cam::ClrgeomPlane::GetPlane() const
{
    OM::Object* o = TAG_ask_pointer_of_tag(m_plane);
    return o && OM::IsSubClass(o->GetClassId(), SO::ClassId) ? static_cast<SO*>(o) : nullptr;
}

bool Cam::ClrgeomPlane::IsEqual(const Clrgeom* other) const
{
    if (!Clrgeom::IsEqual(other))
        return false;
    const auto* that = static_cast<const ClrgeomPlane*>(other);
    if (that->m_plane == m_plane)
        return true;
    const PLANE* a = asPlane(GetPlane());
    const PLANE* b = asPlane(that->GetPlane());
    return a && b && near(a->m_origin, b->m_origin) && near(a->m_normal, b->m_normal);
}

Cam::ClrgeomPlane* Cam::ClrgeomPlaneFactory::Create(tag_t, SO* plane)
{
    auto* c = static_cast<ClrgeomPlane*>(OM::ObjectFactory::CreateObject(ClrgeomPlane::ClassId, 1, nullptr));
    c->m_kind = CLRGEOM_PLANE;
    c->m_plane = plane ? plane->GetObjectTag() : NULL_TAG;
    return c;
}

Cam::Clrgeom* HOST_create_clearance(int kind)
{
    auto* c = static_cast<Cam::Clrgeom*>(OM::ObjectFactory::CreateObject(Cam::Clrgeom::ClassId, 1, nullptr));
    c->m_kind = kind;
    return c;
}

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
    std::vector<tag_t> old = has_local_value(kItem) ? tagsOf(this) : std::vector<tag_t>{};
    std::vector<tag_t> tags;
    for (int i = 0; i < count && list; ++i)
        tags.push_back(list[i] ? list[i]->GetObjectTag() : NULL_TAG);
    set_tag_array(kItem, static_cast<int>(tags.size()), tags.data());
    // The objects held before go, unless given again.
    for (tag_t t : old)
        if (t != NULL_TAG && std::find(tags.begin(), tags.end(), t) == tags.end())
            OM_delete_object(clearance(t));
}

bool PARAM::is_clearance_geometry_inherited() const { return is_inherited(kItem); }
