/*
 * Makes one machining feature from the entities of a geometry seed and a type name. The work is
 * split in two: ReadCommitInputs gathers and checks the entities and their body without writing,
 * and MakeFeature creates the feature from them, so that a collection can check its seeds before
 * the first feature exists. CommitImpl runs the two back to back for a single seed. The order of
 * the entities matters: the first one supplies the body and, for a floor type, the face that
 * carries the coordinate system.
 */
#include "feature/CamBuilder_MachiningFeature.hpp"
#include "dostrel/memory.hpp"
#include "hestor/feature_recognizer.hpp"
#include "hestor/ncfeat.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/xform.hpp"
#include "ostrane/collector.hpp"
#include "wendal/vec3.hpp"
#include "yandor/brep.hpp"
#include "yandor/solid.hpp"

#include <vector>

namespace VORN::CamBuilder {

namespace {
constexpr int kManualFeatureSearchMethod = 4;

// A floor feature's system at the face: origin at its midpoint, Z along its outward normal.
void GiveManualFloorSystem(NCFEAT* feature, tag_t face)
{
    double normal[3] = {0.0, 0.0, 1.0};
    double point[3] = {0.0, 0.0, 0.0};
    bool reversed = false;
    PX_ask_face_normal_at_midpoint(face, normal, point, &reversed);
    // Turned before the other axes are derived, so that X and Y belong to the final Z.
    if (reversed)
        for (double& c : normal)
            c = -c;
    double x[3];
    VEC3_ask_perpendicular(normal, x);
    // Y is normal cross X, which keeps the system right-handed: the normal (0,0,1) with X (1,0,0)
    // gives Y (0,1,0).
    const double y[3] = {normal[1] * x[2] - normal[2] * x[1], normal[2] * x[0] - normal[0] * x[2],
                         normal[0] * x[1] - normal[1] * x[0]};
    const tag_t tag = feature->GetObjectTag();
    const tag_t xform = XFORM_create_doubles(tag, 0, point, x, y, 1.0);
    feature->SetCoordinateSystem(CSYSTEM_xform_create(tag, 2, xform));
}

// The first of the entities whose object is gone; 0 for none.
tag_t FirstDeadManualFeatureEntity(const std::vector<unsigned int>& entities)
{
    for (unsigned int entity : entities)
        if (!TAG_ask_pointer_of_tag(entity))
            return entity;
    return NULL_TAG;
}
} // namespace

void MachiningFeature::InitCreate()
{
    GeometrySeed::InitCreate();
    SetFeatureType("Facing");
}

// No type is set here, so until SetFeatureType is called the seed validates to 1 and its commit
// answers 0.
void MachiningFeature::InitCreate(Cam::IFeature*) { GeometrySeed::InitCreate(); }

char* MachiningFeature::ask_journal_class_name() { return SM_string_copy("CAM.MachiningFeature"); }

SC_collector* MachiningFeature::GetFaces() const { return m_faces.get(); }

void MachiningFeature::SetFaces(SC_collector* faces)
{
    // Recorded apart from the reference, so a collector that is replaced or cleared later is still
    // known to the seed.
    if (faces)
        merrow::glue::KeepTaken(this, &MachiningFeature::m_takenFaces, faces->GetObjectTag());
    OM::SetReferencedObject(this, m_facesAttId, faces);
}

// Makes the same checks in the same order as ReadCommitInputs, but answers with a number where
// that one raises; a change to one belongs in the other.
int MachiningFeature::validate_nothrow()
{
    std::vector<unsigned int> entities;
    GetAllEntities(entities);
    if (entities.empty() || GetFeatureType().IsEmpty())
        return 1;
    return FirstDeadManualFeatureEntity(entities) != NULL_TAG ? OM::ErrorBadReference : 0;
}

bool MachiningFeature::ReadCommitInputs(std::vector<unsigned int>& entities, tag_t& body) const
{
    GetAllEntities(entities);
    // Without an entity there is no body and no face to make the feature on.
    if (entities.empty() || GetFeatureType().IsEmpty())
        return false;
    // Comes before the body is asked for, so that the query gets an entity that still exists.
    if (const tag_t dead = FirstDeadManualFeatureEntity(entities))
        OM::ThrowDeletedTagError(dead);
    // Only the first entity is asked; the bodies of the others are not compared with it.
    body = ES_solid_ask_body(entities.front());
    return true;
}

tag_t MachiningFeature::MakeFeature(const std::vector<unsigned int>& entities, tag_t body)
{
    const UString type = GetFeatureType();
    NCFEAT* feature =
        NCFEAT_mfgftrFactory::object(CONTEXT_ask_work_part(), type, entities, body, kManualFeatureSearchMethod);
    if (!feature)
        return NULL_TAG;
    // The system is placed on the first entity, so a seed of either type has to list its floor
    // face first.
    if (type == UString("FLOOR") || type == UString("FLOOR_WALL"))
        GiveManualFloorSystem(feature, entities.front());
    const tag_t tag = feature->GetObjectTag();
    MFM_set_names({tag});
    return tag;
}

tag_t MachiningFeature::CommitImpl()
{
    std::vector<unsigned int> entities;
    tag_t body = NULL_TAG;
    return ReadCommitInputs(entities, body) ? MakeFeature(entities, body) : NULL_TAG;
}

} // namespace VORN::CamBuilder
