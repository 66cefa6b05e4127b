#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "contouring/CamBuilder_MultiBladeBaseGeometry.hpp"
#include "contouring/CamBuilder_MultiBladeBladeBlendGeometry.hpp"
#include "contouring/CamBuilder_MultiBladeSplittersGeometry.hpp"
#include "corvane/feature_operation.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "geometry/CamBuilder_CutVolumeGeom.hpp"
#include "holes/CamBuilder_HoleBossGeom.hpp"
#include "kelmora/part_services.hpp"
#include "lurrin/plane.hpp"
#include "ostrane/smart_object.hpp"
#include "turning/CamBuilder_SpunOutlineGeom.hpp"
#include "ulmark/interfaces.hpp"
#include "zarric/geometry_type.hpp"

#include <initializer_list>

namespace VORN::CamBuilder {

namespace GeometryCiBuilderLocal {
constexpr int kAutoWallSelection = 1786;
constexpr int kFloor = 3007;
constexpr int kHub = 7097, kShroud = 7098, kBlade = 7099;
constexpr int kPartSpunOutline = 3450, kBlankSpunOutline = 3451;
constexpr int kXform = 219;

PLANE* PlaneOf(tag_t tag)
{
    OM::Object* o = tag == NULL_TAG ? nullptr : TAG_ask_pointer_of_tag(tag);
    return o && OM::IsSubClass(o->GetClassId(), PLANE::ClassId) ? static_cast<PLANE*>(o) : nullptr;
}

bool IsKind(const PARAM* param, int classId) { return OM::IsSubClass(param->GetClassId(), classId); }

// The plane records its modifications from now on.
void RestartWatch(PLANE* plane)
{
    plane->WatchModifications(false);
    plane->WatchModifications(true);
}
} // namespace GeometryCiBuilderLocal
namespace Gcb = GeometryCiBuilderLocal;

void GeometryCiBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "GeometryCiBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    bool on = param->ask_status(Gcb::kAutoWallSelection) != PARAM_STATUS_NOT_APPLICABLE &&
              param->ask_logical(Gcb::kAutoWallSelection);
    merrow::glue::StoreValue(this, m_autoWallSelection, on);

    if (!m_hubGeometry)
        OM::SetReferencedObject(this, m_hubGeometryAttId, MultiBladeBaseGeometryFactory::Create(param, Gcb::kHub));
    if (!m_shroudGeometry)
        OM::SetReferencedObject(this, m_shroudGeometryAttId, MultiBladeBaseGeometryFactory::Create(param, Gcb::kShroud));
    if (!m_bladeGeometry)
        OM::SetReferencedObject(this, m_bladeGeometryAttId, MultiBladeBaseGeometryFactory::Create(param, Gcb::kBlade));
    if (!m_bladeBlendGeometry)
        OM::SetReferencedObject(this, m_bladeBlendGeometryAttId,
                                MultiBladeBladeBlendGeometryFactory::Create(param, GetBladeGeometry(), GetHubGeometry()));
    if (!m_splittersGeometry) {
        MultiBladeSplittersGeometry* splitters = MultiBladeSplittersGeometryFactory::Create(param);
        OM::SetReferencedObject(this, m_splittersGeometryAttId, splitters);
        splitters->SetHubBuilder(GetHubGeometry());
    }

    InitFloor(param);

    if (!m_holeBossGeomBuilder && Gcb::IsKind(param, Cam::FeatureOperation::ClassId))
        OM::SetReferencedObject(this, m_holeBossGeomBuilderAttId, HoleBossGeomFactory::Create(param));
    if (Gcb::IsKind(param, TURN_bnd::ClassId)) {
        static_cast<TURN_bnd*>(param)->update_boundary(0, 0);
        if (!m_spunOutlinePart)
            OM::SetReferencedObject(this, m_spunOutlinePartAttId, SpunOutlineGeomFactory::Create(param, Gcb::kPartSpunOutline));
        if (!m_spunOutlineBlank) {
            SpunOutlineGeom* blank = SpunOutlineGeomFactory::Create(param, Gcb::kBlankSpunOutline);
            OM::SetReferencedObject(this, m_spunOutlineBlankAttId, blank);
            blank->SetPartSpunOutline(GetSpunOutlineGeomPart());
        }
    }
    if (!m_cutVolumeGeom && CutVolumeGeom::IsEnabled())
        OM::SetReferencedObject(this, m_cutVolumeGeomAttId, CutVolumeGeomFactory::Create(param));
}

// A stored XForm is edited as a plane made from it, which stays the page's until a commit writes it.
void GeometryCiBuilder::InitFloor(PARAM* param)
{
    tag_t floor = NCGEOM_read_floor(param, nullptr, nullptr);
    if (floor) {
        if (!SO_ask_parms(floor))
            if (auto* planes = dynamic_cast<IPlaneService*>(ZELTA::ClassInitializer::GetUnjournalledInterface("Plane")))
                planes->Prepare(floor);
        if (RM_ask_entity_type(floor) == Gcb::kXform) {
            floor = CAM_GEOMETRY_TYPE_create_plane_from_xform(floor);
            merrow::glue::KeepMade(this, &GeometryCiBuilder::m_madeFloorPlane, floor);
        }
        if (PLANE* plane = Gcb::PlaneOf(floor))
            plane->WatchModifications(true);
    }
    SetFloorPlane(floor);
}

int GeometryCiBuilder::validate_nothrow()
{
    if (int code = ValidateParam())
        return code;
    return CommitRefusal();
}

int GeometryCiBuilder::AskCommitRefusal(bool raise)
{
    if (!GetParamObject())
        return 0; // the commit writes nothing
    // In the order the commit reaches them, so that the first it would raise is the one refused.
    for (CamCiBaseBuilder* geometry : std::initializer_list<CamCiBaseBuilder*>{
             GetHubGeometry(), GetShroudGeometry(), GetBladeGeometry(), GetBladeBlendGeometry(), GetSplittersGeometry()})
        if (int code = SelfCheckedRefusalOf(raise, geometry))
            return code;
    // The hole and boss geometry commits under the page's skip flag.
    if (int code = OwnerCheckedRefusalOf(raise, CanSkipValidationOnCommit(), GetHoleBossGeomBuilder()))
        return code;
    if (int code = SelfCheckedRefusalOf(raise, GetCutVolumeGeometry()))
        return code;
    // A floor given and gone since (deleted in the model): the floor the commit would write names nothing. The
    // floor the operation holds already goes back as it is.
    if (const tag_t gone = GoneTag(m_floorPlane); gone && gone != NCGEOM_read_floor(GetParamObject(), nullptr, nullptr))
        return DeadTagRefusal(raise, gone);
    for (CamCiBaseBuilder* geometry :
         std::initializer_list<CamCiBaseBuilder*>{GetSpunOutlineGeomPart(), GetSpunOutlineGeomBlank()})
        if (int code = SelfCheckedRefusalOf(raise, geometry))
            return code;
    return 0;
}

void GeometryCiBuilder::CommitToImpl()
{
    const auto writing = CheckBeforeWriting();
    CommitChecked();
}

void GeometryCiBuilder::CommitChecked()
{
    PARAM* param = GetParamObject();
    if (!param)
        return;
    if (param->ask_status(Gcb::kAutoWallSelection) != PARAM_STATUS_NOT_APPLICABLE)
        param->set_logical(Gcb::kAutoWallSelection, m_autoWallSelection);
    // The geometries were checked with the page before its first write (AskCommitRefusal): their validation, or
    // under their own skip flag their refusal. Their commits ask neither again.
    auto commitChecked = [](CamCiBaseBuilder* geometry) {
        if (geometry) {
            const auto checked = geometry->CheckedByOwner();
            geometry->CommitTo();
        }
    };
    commitChecked(GetHubGeometry());
    commitChecked(GetShroudGeometry());
    commitChecked(GetBladeGeometry());
    commitChecked(GetBladeBlendGeometry());
    commitChecked(GetSplittersGeometry());
    if (HoleBossGeom* holes = GetHoleBossGeomBuilder()) {
        holes->SetSkipValidationOnCommit(CanSkipValidationOnCommit());
        holes->CommitTo();
    }
    commitChecked(GetCutVolumeGeometry());
    CommitFloor(param);
    commitChecked(GetSpunOutlineGeomPart());
    commitChecked(GetSpunOutlineGeomBlank());
}

// Brings back the given-up note of a page that an undo restores.
class GeometryCiBuilderGivenUpUndo : public OM::UndoEntry {
public:
    explicit GeometryCiBuilderGivenUpUndo(const GeometryCiBuilder* page)
        : m_page(page->GetObjectTag()), m_givenUp(page->m_madeFloorPlaneGivenUp)
    {
    }
    void Restore() override
    {
        if (auto* page = dynamic_cast<GeometryCiBuilder*>(TAG_ask_pointer_of_tag(m_page)))
            page->m_madeFloorPlaneGivenUp = m_givenUp;
    }

private:
    tag_t m_page;
    bool m_givenUp;
};

// The made plane goes with the update: the commit wrote another floor.
void GeometryCiBuilder::GiveUpMadeFloorPlane()
{
    if (m_madeFloorPlaneGivenUp)
        return;
    if (OM::UndoActive())
        OM::UndoRecord(new GeometryCiBuilderGivenUpUndo(this));
    m_madeFloorPlaneGivenUp = true;
    merrow::glue::KeepMade(this, &GeometryCiBuilder::m_madeFloorPlane, NULL_TAG);
}

void GeometryCiBuilder::CommitFloor(PARAM* param)
{
    const tag_t stored = NCGEOM_read_floor(param, nullptr, nullptr);
    const tag_t floor = m_floorPlane;
    PLANE* plane = Gcb::PlaneOf(floor);
    const bool modified = plane && plane->WasModified();
    if (stored && RM_ask_entity_type(stored) == Gcb::kXform) {
        // The made plane left alone stands for the stored XForm, and stays the page's after the commit, as a fresh
        // page's would; so does a 0 where no plane could be made of it. Any other 0 is no floor.
        const bool unchanged = floor == m_madeFloorPlane && (floor || !m_madeFloorPlaneGivenUp);
        if (unchanged && !modified)
            return;
        NCGEOM_write_floor(param, floor);
        if (plane)
            Gcb::RestartWatch(plane);
        // Written, the made plane is the operation's floor: the page forgets it, so that a copy commits the same
        // plane; the floor holds it (the host counts it among the plane's holders).
        if (m_madeFloorPlane && floor == m_madeFloorPlane)
            merrow::glue::HandOverMade(this, &GeometryCiBuilder::m_madeFloorPlane, floor);
        else if (m_madeFloorPlane)
            GiveUpMadeFloorPlane();
        return;
    }
    NCGEOM_write_floor(param, floor);
    if (floor && floor == stored && modified) {
        param->notify_item_changed(3, Gcb::kFloor);
        Gcb::RestartWatch(plane);
    }
}

void GeometryCiBuilder::AddToObserverList(IGenericObserver* observer)
{
    const int n = m_observerList.size();
    OM_set_array_length(this, m_observerListAttId, n + 1);
    static_cast<IGenericObserver**>(m_observerList.data)[n] = observer;
}

MultiBladeBaseGeometry* GeometryCiBuilder::GetHubGeometry() const { return m_hubGeometry.get(); }
MultiBladeBaseGeometry* GeometryCiBuilder::GetShroudGeometry() const { return m_shroudGeometry.get(); }
MultiBladeBaseGeometry* GeometryCiBuilder::GetBladeGeometry() const { return m_bladeGeometry.get(); }
MultiBladeBaseGeometry* GeometryCiBuilder::GetBladeBlendGeometry() const { return m_bladeBlendGeometry.get(); }
MultiBladeSplittersGeometry* GeometryCiBuilder::GetSplittersGeometry() const { return m_splittersGeometry.get(); }
HoleBossGeom* GeometryCiBuilder::GetHoleBossGeomBuilder() const { return m_holeBossGeomBuilder.get(); }
SpunOutlineGeom* GeometryCiBuilder::GetSpunOutlineGeomPart() const { return m_spunOutlinePart.get(); }
SpunOutlineGeom* GeometryCiBuilder::GetSpunOutlineGeomBlank() const { return m_spunOutlineBlank.get(); }
CutVolumeGeom* GeometryCiBuilder::GetCutVolumeGeometry() const { return m_cutVolumeGeom.get(); }

void GeometryCiBuilder::SetHubGeometry(MultiBladeBaseGeometry* geometry)
{
    OM::SetReferencedObject(this, m_hubGeometryAttId, geometry);
}
void GeometryCiBuilder::SetShroudGeometry(MultiBladeBaseGeometry* geometry)
{
    OM::SetReferencedObject(this, m_shroudGeometryAttId, geometry);
}
void GeometryCiBuilder::SetBladeGeometry(MultiBladeBaseGeometry* geometry)
{
    OM::SetReferencedObject(this, m_bladeGeometryAttId, geometry);
}
void GeometryCiBuilder::SetBladeBlendGeometry(MultiBladeBaseGeometry* geometry)
{
    OM::SetReferencedObject(this, m_bladeBlendGeometryAttId, geometry);
}
void GeometryCiBuilder::SetSplittersGeometry(MultiBladeSplittersGeometry* geometry)
{
    OM::SetReferencedObject(this, m_splittersGeometryAttId, geometry);
}
void GeometryCiBuilder::SetHoleBossGeomBuilder(HoleBossGeom* geometry)
{
    OM::SetReferencedObject(this, m_holeBossGeomBuilderAttId, geometry);
}

char* GeometryCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.GeometryCiBuilder"); }

} // namespace VORN::CamBuilder
