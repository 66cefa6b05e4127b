/*
 * Builds and edits the parameter record of the isocline feature. Creation journals the call,
 * checks its tags, fills a new record and hands it to saltra::CreateFeature; the setters later
 * change one attribute of that record each. The body, face and angle references belong to the
 * record, so replacing faces or the angle destroys the old ones, while the two directions are
 * plain tags whose objects are left alone. Tags are checked before the record is touched, so a
 * refused call leaves it as it was.
 */
#include "isocline.hpp"
#include "corvane/dead_tags.hpp"
#include "corvane/surface_region.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/expression.hpp"
#include "kelmora/part.hpp"
#include "yandor/brep.hpp"

namespace OM = VORN::OM;

int SUBDIV_ISOCLINE_parms::ClassId = 0;
OM::AttributeId SUBDIV_ISOCLINE_parms::m_bodyAttId, SUBDIV_ISOCLINE_parms::m_facesAttId,
    SUBDIV_ISOCLINE_parms::m_angleAttId, SUBDIV_ISOCLINE_parms::m_directionAttId,
    SUBDIV_ISOCLINE_parms::m_cutDirectionAttId;

namespace {
const char* const kBref[] = {"VORN::BREF", nullptr};
const char* const kFref[] = {"VORN::FREF", nullptr};
const char* const kExp[] = {"VORN::EXP", nullptr};
using P = SUBDIV_ISOCLINE_parms;

OM::ClassAttributeStruct g_isoclineRows[] = {
    OM::HostRow(&P::ClassId, &P::m_bodyAttId, "m_body", HOST_OFFSET(P, m_body), OM::TypeReference,
                OM::FlagOwnedReference, kBref),
    OM::HostRow(&P::ClassId, &P::m_facesAttId, "m_faces", HOST_OFFSET(P, m_faces), OM::VarArrayType(OM::TypeReference),
                OM::FlagTextOrArray | OM::FlagOwned, kFref),
    OM::HostRow(&P::ClassId, &P::m_angleAttId, "m_angle", HOST_OFFSET(P, m_angle), OM::TypeReference,
                OM::FlagOwnedReference, kExp),
    OM::HostRow(&P::ClassId, &P::m_directionAttId, "m_direction", HOST_OFFSET(P, m_direction), OM::TypeTag,
                OM::FlagPlain),
    OM::HostRow(&P::ClassId, &P::m_cutDirectionAttId, "m_cutDirection", HOST_OFFSET(P, m_cutDirection), OM::TypeTag,
                OM::FlagPlain),
};
// The 5 is the number of rows in g_isoclineRows and has to change with them.
OM::ClassRegistrant* const g_isoclineClass =
    new OM::ClassRegistrant("VORN::SUBDIV_ISOCLINE_parms", 0, nullptr, &P::ClassId, 0, 4096, 5, g_isoclineRows,
                            "VORN::FEATURE_PARMS", "VORN::GLIMORA", 0, nullptr, 0, OM::HostCreate<P>,
                            OM::HostSizeOf<P>, nullptr, nullptr);

void IsoclineRecord(const P* p, const char* call, const std::string& value)
{
    HOST_journal_record({call, "", 0, -1, std::to_string(p->GetObjectTag()) + ", " + value});
}
// A feature record's direction is a store that holds it: a dead one is refused before the write.
void IsoclineCheckDirection(const char* call, const P* p, tag_t direction, tag_t held)
{
    // held is the tag the attribute has at the moment, or NULL_TAG during creation. With no record
    // yet, p is null and the owner is given as "new feature"; the lambda puts off building that
    // text until it is asked for.
    corvane::CheckTagStored(
        call, [&] { return p ? std::to_string(p->GetObjectTag()) : std::string("new feature"); }, 0, direction,
        &held, 1);
}
} // namespace

void SUBDIV_ISOCLINE_parms::set_faces(int count, const tag_t* faces)
{
    IsoclineRecord(this, "SUBDIV_ISOCLINE_parms::set_faces", corvane::TagsText(faces, count));
    // Goes through the whole input before the first old reference is destroyed; checking inside
    // the last loop could stop halfway, with the old faces gone and the new ones incomplete.
    for (int i = 0; i < count; ++i)
        corvane::CheckClass(faces[i], PX_face::ClassId);
    // The record owns these references, so they are destroyed before their slots are reused; a
    // null slot is skipped.
    for (int i = 0; i < m_faces.size(); ++i)
        if (FREF* old = m_faces[i])
            old->cascade_destroy();
    OM_set_array_length(this, m_facesAttId, count);
    for (int i = 0; i < count; ++i)
        OM::PointerVla::SetOneWayPointerValue(this, m_facesAttId, i, saltra::CreateFref(faces[i]));
}

void SUBDIV_ISOCLINE_parms::set_angle(const char* angle)
{
    IsoclineRecord(this, "SUBDIV_ISOCLINE_parms::set_angle", corvane::NameText(angle));
    // The old expression is the record's own and would be left without an owner once the attribute
    // refers to the new one. A record without an angle skips this.
    if (OM::Object* old = m_angle.get())
        old->AsMethodicObject()->cascade_destroy();
    OM::SetReferencedObject(this, m_angleAttId, EXP_create(angle));
}

void SUBDIV_ISOCLINE_parms::set_direction(tag_t direction)
{
    // Comes before the journal call, so a refused direction leaves no entry; set_faces journals
    // first and checks afterwards.
    IsoclineCheckDirection("SUBDIV_ISOCLINE_parms::set_direction", this, direction, m_direction);
    IsoclineRecord(this, "SUBDIV_ISOCLINE_parms::set_direction", std::to_string(direction));
    OM_set_tag(this, m_directionAttId, direction);
}

void SUBDIV_ISOCLINE_parms::set_cut_direction(tag_t direction)
{
    // Compares against the cut direction's own current tag, not the main direction's.
    IsoclineCheckDirection("SUBDIV_ISOCLINE_parms::set_cut_direction", this, direction, m_cutDirection);
    IsoclineRecord(this, "SUBDIV_ISOCLINE_parms::set_cut_direction", std::to_string(direction));
    OM_set_tag(this, m_cutDirectionAttId, direction);
}

tag_t SUBDIV_ISOCLINE_create_feature(tag_t body, const tag_t* excluded, int count, const char* angle, tag_t direction,
                                     tag_t cutDirection)
{
    // Journalled ahead of the checks, so a call they refuse is still on record.
    HOST_journal_record({"SUBDIV_ISOCLINE_create_feature", "", 0, -1,
                         std::to_string(body) + ", " + corvane::TagsText(excluded, count) + ", " +
                             corvane::NameText(angle) + ", " + std::to_string(direction) + ", " +
                             std::to_string(cutDirection)});
    corvane::CheckClass(body, PX_body::ClassId);
    for (int i = 0; i < count; ++i)
        corvane::CheckClass(excluded[i], PX_face::ClassId);
    IsoclineCheckDirection("SUBDIV_ISOCLINE_create_feature", nullptr, direction, NULL_TAG);
    IsoclineCheckDirection("SUBDIV_ISOCLINE_create_feature", nullptr, cutDirection, NULL_TAG);
    // Placed after the checks and before the first object is made: a failure asked for by a test
    // still needs valid arguments, and it leaves no record or references behind.
    if (saltra::FeatureCallFails("SUBDIV_ISOCLINE_create_feature"))
        return NULL_TAG;
    auto* p = static_cast<P*>(OM::ObjectFactory::CreateObject(P::ClassId, 1, nullptr));
    OM::SetReferencedObject(p, P::m_bodyAttId, saltra::CreateBref(body));
    // The array gets its length first, because the loop stores into slots by index; a count of 0
    // leaves it empty.
    OM_set_array_length(p, P::m_facesAttId, count);
    for (int i = 0; i < count; ++i)
        OM::PointerVla::SetOneWayPointerValue(p, P::m_facesAttId, i, saltra::CreateFref(excluded[i]));
    OM::SetReferencedObject(p, P::m_angleAttId, EXP_create(angle));
    OM_set_tag(p, P::m_directionAttId, direction);
    OM_set_tag(p, P::m_cutDirectionAttId, cutDirection);
    // The record is complete by now, and the feature goes on the part the body belongs to. The
    // caller gets the feature's tag, not that of the record p.
    return saltra::CreateFeature(PART_ask_part_of_object(body), p, nullptr)->GetObjectTag();
}
