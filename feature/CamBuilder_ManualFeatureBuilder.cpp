/*
 * Holds the floor and wall face collectors of a hand-made feature and disposes of them together
 * with the builder. Both setters record the collector in one shared list before they refer to it,
 * so cascade_destroy also finds collectors that were replaced in the meantime.
 */
#include "feature/CamBuilder_ManualFeatureBuilder.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/update.hpp"
#include "ostrane/collector.hpp"

#include <vector>

namespace VORN::CamBuilder {

char* ManualFeatureBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ManualFeatureBuilder"); }

SC_collector* ManualFeatureBuilder::GetFloorFaces() const { return m_selFloorFaces.get(); }
SC_collector* ManualFeatureBuilder::GetWallFaces() const { return m_selWallFaces.get(); }

void ManualFeatureBuilder::SetFloorFaces(SC_collector* faces)
{
    if (faces)
        merrow::glue::KeepTaken(this, &ManualFeatureBuilder::m_takenCollectors, faces->GetObjectTag());
    OM::SetReferencedObject(this, m_selFloorFacesAttId, faces);
}

void ManualFeatureBuilder::SetWallFaces(SC_collector* faces)
{
    if (faces)
        merrow::glue::KeepTaken(this, &ManualFeatureBuilder::m_takenCollectors, faces->GetObjectTag());
    OM::SetReferencedObject(this, m_selWallFacesAttId, faces);
}

// Both references are cleared first, so that no attribute is left pointing at a deleted collector.
// The deletion walks a copy of the list, which a change to the member meanwhile cannot disturb.
void ManualFeatureBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        for (const OM::AttributeId* att : {&m_selFloorFacesAttId, &m_selWallFacesAttId})
            OM::SetReferencedObject(this, *att, static_cast<OM::Object*>(nullptr));
        // What it was given is its own, but one a store still names stays there.
        for (tag_t faces : std::vector<tag_t>(m_takenCollectors))
            merrow::glue::DeleteOwn(this, faces, SC_collector::ClassId);
        UPDATE_do_update();
    });
}

} // namespace VORN::CamBuilder
