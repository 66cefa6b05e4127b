/*
 * Edits the plane of a PARAM's clearance geometry with the plane handling of the base class.
 * InitCreate takes the given plane, or the one Read finds, as the old plane and lets Copy decide
 * on a working copy; Save wraps the edited plane in a new clearance object.
 */
#include "geometry/CamBuilder_SmartClearancePlane.hpp"
#include "corvane/clearance.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "ostrane/smart_object.hpp"

#include <memory>

namespace VORN::CamBuilder {

namespace {
// The PARAM's clearance objects, freed with the holder.
struct ClearanceList {
    explicit ClearanceList(PARAM* param) : count(param->ask_clearance_geometry(&list)) {}
    ~ClearanceList() { SM_free(list); }
    ClearanceList(const ClearanceList&) = delete;
    ClearanceList& operator=(const ClearanceList&) = delete;
    // The only object of a geometry of exactly one; null otherwise.
    Cam::Clrgeom* Single() const { return count == 1 ? list[0] : nullptr; }

    // Must stay declared before count: members are initialised in this order, so list is null
    // before count's initialiser fills it. Swapped, the null would overwrite the fetched array.
    Cam::Clrgeom** list = nullptr;
    int count;
};
} // namespace

char* SmartClearancePlane::ask_journal_class_name() { return SM_string_copy("CAM.SmartClearancePlane"); }

void SmartClearancePlane::InitCreate(PARAM* param, int index, tag_t oldPlane)
{
    Bind(param, index);
    SetOldPlane(oldPlane ? oldPlane : Read());
    Copy(index);
}

tag_t SmartClearancePlane::Read()
{
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG;
    ClearanceList clearances(param);
    Cam::Clrgeom* only = clearances.Single();
    if (!only || only->GetKind() != Cam::CLRGEOM_PLANE ||
        !OM::IsSubClass(only->GetClassId(), Cam::ClrgeomPlane::ClassId))
        return NULL_TAG;
    SO* plane = static_cast<Cam::ClrgeomPlane*>(only)->GetPlane();
    return plane ? plane->ask_tag() : NULL_TAG;
}

void SmartClearancePlane::Save(tag_t plane)
{
    PARAM* param = ItemParam();
    if (!param || !SO_is_so(plane))
        return;
    ClearanceList clearances(param);
    Cam::Clrgeom* current = clearances.Single();
    Cam::Clrgeom* made =
        Cam::ClrgeomPlaneFactory::Create(CONTEXT_ask_work_part(), static_cast<SO*>(TAG_ask_pointer_of_tag(plane)));
    // Equal planes are still written when the geometry is inherited but the index cannot inherit.
    // Several clearance objects give a null current, so the one plane replaces them all.
    bool replace = (param->is_clearance_geometry_inherited() && !param->can_inherit(GetObjectIndex())) || !current ||
                   !current->IsEqual(made);
    if (replace)
        param->set_clearance_geometry(1, &made);
    else
        OM_delete_object(made); // made for the comparison: the geometry keeps its own
}

} // namespace VORN::CamBuilder
