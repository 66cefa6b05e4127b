/*
 * Moves the grid list of a surface-area drive between the geometry object linked to the drive data
 * and the caller, and tests whether an item's grid builds. InitCreate binds the drive first;
 * GetDpmsa then leads from that drive to its surface-area data. List creation, reading, writing
 * and the tolerance fallback all go through GetDpmsa and cope with its null.
 */
#include "contouring/CamBuilder_DriveGeometry.hpp"
#include "contouring/CamBuilder_ISurfBuilder.hpp"
#include "contouring/CamBuilder_SCDriveMethodBuilder.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/record_manager.hpp"
#include "corvane/session.hpp"
#include "corvane/sgrid.hpp"
#include "dostrel/error.hpp"
#include "kelmora/entity_display.hpp"
#include "trevalt/dpmitp.hpp"
#include "trevalt/dpmsa.hpp"

namespace VORN::CamBuilder {

namespace {
// The grid does not build with the surface: the item is refused, not an error.
constexpr int kGridRefused = 985400;

// A stored item without tolerances of its own takes the drive's step tolerances.
void ReadTolerances(tag_t itemTag, double tolerances[2], void* adapter)
{
    if (MGAP_read_tolerances(itemTag, tolerances))
        return;
    // The pointer is the one ReadGeomListFromDatabase hands to CAMGEOM_read, so the cast holds
    // only for a DriveGeometry. Without surface-area data both tolerances become 0.
    DPMSA* dpm = static_cast<DriveGeometry*>(adapter)->GetDpmsa();
    tolerances[0] = dpm ? DPMSA_ask_step_intol(dpm) : 0;
    tolerances[1] = dpm ? DPMSA_ask_step_outtol(dpm) : 0;
}
} // namespace

void DriveGeometry::InitCreate(SCDriveMethodBuilder* drive, int paramIndex, int customOptions)
{
    if (!drive) {
        ERROR_note(MERROW_FILE, __LINE__, "DriveGeometry class received invalid parameters.");
        return;
    }
    OM::SetReferencedObject(this, m_driveBuilderAttId, drive);
    CamGeometry::InitCreate(drive->GetParentBuilder(), paramIndex, customOptions);
}

SCDriveMethodBuilder* DriveGeometry::GetDriveBuilder() const { return m_driveBuilder.get(); }

DPMSA* DriveGeometry::GetDpmsa() const
{
    // dynamic_cast gives null both for no drive and for a drive that is no ISurfBuilder, so one
    // test covers the two.
    auto* drive = dynamic_cast<ISurfBuilder*>(GetDriveBuilder());
    DPM* dpm = drive ? drive->GetDpm() : nullptr;
    return dpm && OM::IsSubClass(dpm->GetClassId(), DPMSA::ClassId) ? static_cast<DPMSA*>(dpm) : nullptr;
}

RING_header_s* DriveGeometry::CreateList()
{
    RING_header_s* list = SGRID_create_init_list(m_gridTolerance, 0, GetMemoryPool());
    if (auto* grid = static_cast<SGRID_data_s*>(APP_DATA__ask_app_data(list->app, SGRID_DATA_KEY)))
        if (DPMSA* dpm = GetDpmsa())
            grid->reverseRacetrack = DPMSA_ask_reverse_racetrack(dpm);
    return list;
}

RING_header_s* DriveGeometry::ReadGeomListFromDatabase()
{
    RING_header_s* list = CreateList();
    DPMSA* dpm = GetDpmsa();
    // With no drive data, no linked object, no matching record on it, or the old-style dialogs in
    // use, the list is returned as CreateList made it.
    if (const tag_t geometry = dpm ? DPM_ask_cam_geom_tag(dpm) : NULL_TAG) {
        const int records = rm503(geometry, RM__record_type_count, RM__record_type_codes);
        const tag_t record = records > 0 ? rm407(geometry, RM__record_type_count, RM__record_type_codes, 0) : NULL_TAG;
        if (record != NULL_TAG && !CAM_ask_run_old_style_geometry_dialogs())
            CAMGEOM_read(geometry, list, &CamGeometry::ReadAppDataFunc, &ReadTolerances, this);
    }
    CAMGEOM_update_time_stamp(list, nullptr, nullptr);
    return list;
}

void DriveGeometry::WriteGeomListToDatabase(RING_header_s* list)
{
    // Without drive data there is nowhere to link the list to.
    DPMSA* dpm = GetDpmsa();
    if (!dpm)
        return;
    // Both are asked before the link is broken, since the old object is found through that link.
    const tag_t old = DPM_ask_cam_geom_tag(dpm);
    const bool condemned = old != NULL_TAG && RM_ask_condemned_state(old);
    DPM_break_cam_geom_link(dpm);
    if (const tag_t written = CAMGEOM_write(list, true, nullptr, &CamGeometry::WriteAppDataFunc, this))
        DPM_write_geom_link_record(dpm, written);
    // The old object goes only after the new one is linked; one already condemned is not deleted a
    // second time.
    if (old != NULL_TAG && !condemned)
        DPM_delete_cam_geom_tag(old);
}

bool DriveGeometry::VerifyItem(RING_header_s* list, RING_node_s* item)
{
    try {
        DPMSA_build_grid(list, item);
    } catch (ERROR::Exception& e) {
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        if (e.Number() != kGridRefused)
            throw;
        return false;
    }
    return true;
}

} // namespace VORN::CamBuilder
