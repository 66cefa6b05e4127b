/*
 * Keeps the geometry lists of interpolated drive data and the link between drive data and CAM
 * geometry. The drive-path, display and prepare methods leave a journal entry and change nothing
 * in the data. Breaking or writing a link goes through one helper, which saves the former link
 * while undo is active. Cleanup counts are held by tag outside the data, so they can still be read
 * once the data are gone, until the reset hook clears them.
 */
#include "trevalt/dpmitp.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "ostrane/section.hpp"

#include <algorithm>
#include <map>
#include <string>

CORVANE_DEFINE_KIND(DPMITP);

namespace {

const char* const kDpmitpFile = "dpmitp";

std::map<tag_t, int> g_cleanups;
HOST_RESET_HOOK([] { g_cleanups.clear(); });

template <class Kind>
Kind* dpmitpChecked(Kind* dpm, const char* call)
{
    if (!dpm)
        ERROR_raise(kDpmitpFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no drive data.", call);
    return dpm;
}

void dpmitpJournal(const char* call, const PARAM* object, std::string value = {})
{
    if (HOST_journal_on())
        HOST_journal_record({call, object ? corvane::NameOf(object) : "", 0, -1, std::move(value)});
}

// No entities give null, not an empty list, so whoever asks for the drive or second geometry must
// be ready for null.
RING_header_s* geometryList(DPMITP* dpm, const std::vector<tag_t>& entities)
{
    if (entities.empty())
        return nullptr;
    CMEM_pool_t pool = dpm->Pool();
    RING_header_s* list = CAMGEOM_create_list_in_pool(pool, pool);
    for (tag_t entity : entities)
        CAMGEOM_init_item(list, CAMGEOM_create_item(list), entity, 0.0, CAMGEOM_HOLES_all, MATERIAL_SIDE_none);
    return list;
}

} // namespace

DPMITP::~DPMITP() { CMEM_private_delete_pool(m_pool); }

CMEM_pool_t DPMITP::Pool()
{
    if (!m_pool)
        m_pool = CMEM_private_create_pool(8, "interpolated drive data");
    return m_pool;
}

// Makes one new section per chain and answers their tags in the same order. The array comes from
// SM_alloc and no pointer to it is kept here, so it passes to the caller, who takes its length
// from the chains. No chains give null.
tag_t* DPMITP::ChainsToTags(const DPMITP_chains& chains)
{
    dpmitpJournal("DPMITP::ChainsToTags", this, std::to_string(chains.size()));
    if (chains.empty())
        return nullptr;
    auto* tags = static_cast<tag_t*>(SM_alloc(sizeof(tag_t) * chains.size()));
    for (std::size_t i = 0; i < chains.size(); ++i)
        tags[i] = HOST_create_section(chains[i])->GetObjectTag();
    return tags;
}

void DPMITP::GenerateDrivePath()
{
    // The error is raised before the journal entry, so a failed path leaves none. A code set by
    // HOST_fail_drive_path stays in force for later calls until it is set to 0.
    if (m_pathError)
        ERROR_raise(kDpmitpFile, __LINE__, m_pathError, "The drive path of %s cannot be generated.", corvane::NameOf(this));
    dpmitpJournal("DPMITP::GenerateDrivePath", this);
}

void DPMITP::DisplayDrivePath() { dpmitpJournal("DPMITP::DisplayDrivePath", this); }
void DPMITP::DisplayGridParameterLines(int color) { dpmitpJournal("DPMITP::DisplayGridParameterLines", this, std::to_string(color)); }
void DPMITP::PrepareSurface() { dpmitpJournal("DPMITP::PrepareSurface", this); }
void DPMITP::PrepareGrid() { dpmitpJournal("DPMITP::PrepareGrid", this); }

RING_header_s* DPMITP_ask_drive_geometry(DPMITP* dpm) { return dpmitpChecked(dpm, "DPMITP_ask_drive_geometry")->m_driveGeometry; }
RING_header_s* DPMITP_ask_second_geometry(DPMITP* dpm)
{
    return dpmitpChecked(dpm, "DPMITP_ask_second_geometry")->m_secondGeometry;
}

void DPMITP_undo_cleanup(void* data)
{
    // Null and pointers that OM does not accept are not counted; the check must come before the
    // cast, which reads the object.
    if (data && OM_valid_pointer(data))
        ++g_cleanups[static_cast<PARAM*>(data)->GetObjectTag()];
}

// The link of drive data to CAM geometry: a change goes back with an undo.
namespace {
// Holds the tag and not the pointer, since the data may be gone by the time of the undo; Restore
// looks the tag up and does nothing if no object answers.
class GeomLinkUndo : public VORN::OM::UndoEntry {
public:
    explicit GeomLinkUndo(const DPM* dpm) : m_tag(dpm->GetObjectTag()), m_camGeom(dpm->m_camGeom), m_record(dpm->m_geomLinkRecord) {}
    void Restore() override
    {
        if (auto* dpm = static_cast<DPM*>(TAG_ask_pointer_of_tag(m_tag))) {
            dpm->m_camGeom = m_camGeom;
            dpm->m_geomLinkRecord = m_record;
        }
    }

private:
    tag_t m_tag;
    tag_t m_camGeom;
    bool m_record;
};

void link(DPM* dpm, tag_t camGeom, bool record)
{
    // The entry copies the present link when it is made, so it must come before the two writes;
    // afterwards it would save the new values.
    if (VORN::OM::UndoActive())
        VORN::OM::UndoRecord(new GeomLinkUndo(dpm));
    dpm->m_camGeom = camGeom;
    dpm->m_geomLinkRecord = record;
}
} // namespace

tag_t DPM_ask_cam_geom_tag(DPM* dpm) { return dpmitpChecked(dpm, "DPM_ask_cam_geom_tag")->m_camGeom; }

void DPM_break_cam_geom_link(DPM* dpm)
{
    // The null check sits inside the argument, so null raises before anything is journalled or
    // linked.
    dpmitpJournal("DPM_break_cam_geom_link", dpmitpChecked(dpm, "DPM_break_cam_geom_link"));
    link(dpm, NULL_TAG, false);
}

void DPM_write_geom_link_record(DPM* dpm, tag_t camGeom)
{
    dpmitpJournal("DPM_write_geom_link_record", dpmitpChecked(dpm, "DPM_write_geom_link_record"), std::to_string(camGeom));
    // Tag 42 stores 42 with the record flag set; NULL_TAG clears both, the same state
    // DPM_break_cam_geom_link leaves.
    link(dpm, camGeom, camGeom != NULL_TAG);
}

void DPM_delete_cam_geom_tag(tag_t tag)
{
    dpmitpJournal("DPM_delete_cam_geom_tag", nullptr, std::to_string(tag));
    // A tag with no object behind it is journalled and otherwise ignored.
    if (VORN::OM::Object* object = TAG_ask_pointer_of_tag(tag))
        object->AsMethodicObject()->cascade_destroy();
}

// Replaces the chosen list and does not add to it; an empty vector sets it to null.
void HOST_dpmitp_set_drive_geometry(DPMITP* dpm, const std::vector<tag_t>& entities, bool second)
{
    (second ? dpm->m_secondGeometry : dpm->m_driveGeometry) = geometryList(dpm, entities);
}

void HOST_dpmitp_set_fixed_tool_axis(DPMITP* dpm, bool fixed) { dpm->m_fixedToolAxis = fixed; }
void HOST_fail_drive_path(DPMITP* dpm, int error) { dpm->m_pathError = error; }

int HOST_dpmitp_undo_cleanups(tag_t dpm)
{
    // A lookup with find adds no entry for a tag that was never counted; such a tag answers 0.
    auto it = g_cleanups.find(dpm);
    return it == g_cleanups.end() ? 0 : it->second;
}

// Writes the tag alone: the record flag keeps its value, and no undo entry or journal line is
// made.
void HOST_set_dpm_cam_geom_tag(DPM* dpm, tag_t tag) { dpm->m_camGeom = tag; }
