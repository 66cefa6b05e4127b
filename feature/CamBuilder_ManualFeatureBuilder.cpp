#include "feature/CamBuilder_ManualFeatureBuilder.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/update.hpp"
#include "ostrane/collector.hpp"

namespace VORN::CamBuilder {

char* ManualFeatureBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ManualFeatureBuilder"); }

SC_collector* ManualFeatureBuilder::GetFloorFaces() const { return m_selFloorFaces.get(); }
SC_collector* ManualFeatureBuilder::GetWallFaces() const { return m_selWallFaces.get(); }

void ManualFeatureBuilder::SetFloorFaces(SC_collector* faces)
{
    OM::SetReferencedObject(this, m_selFloorFacesAttId, faces);
}

void ManualFeatureBuilder::SetWallFaces(SC_collector* faces) { OM::SetReferencedObject(this, m_selWallFacesAttId, faces); }

void ManualFeatureBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        for (const OM::AttributeId* att : {&m_selFloorFacesAttId, &m_selWallFacesAttId})
            if (OM::Object* faces = OM_ask_referenced_object(this, *att)) {
                OM::SetReferencedObject(this, *att, static_cast<OM::Object*>(nullptr));
                UPDATE_log_object_to_delete(faces);
            }
        UPDATE_do_update();
    });
}

} // namespace VORN::CamBuilder
