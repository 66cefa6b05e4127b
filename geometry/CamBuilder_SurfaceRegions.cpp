/*
 * Creates and edits surface region features from selected faces, a seed face, whole bodies or the
 * steep side of a body. InitCreate fills the selection lists and settings from an existing record,
 * or sets defaults for a new one. validate_nothrow refuses bad input, then commit_feature picks an
 * Update method when a record is set and a Create method when none is. The Create methods share
 * CreateUnderMark, which runs one Make method under an undo mark and stores the surviving features
 * for GetCreatedFeature. The Update methods write into the record and log it for update.
 */
#include "geometry/CamBuilder_SurfaceRegions.hpp"
#include "framework/CamBuilder_OwningPart.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/surface_region.hpp"
#include "dostrel/error_report.hpp"
#include "dostrel/memory.hpp"
#include "fendrel/undo.hpp"
#include "ferlow/select.hpp"
#include "glimora/isocline.hpp"
#include "kelmora/expression.hpp"
#include "kelmora/part_load.hpp"
#include "kelmora/sleep.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "varsk/occurrence.hpp"
#include "wendal/vec3.hpp"
#include "yandor/brep.hpp"
#include "yandor/solid.hpp"
#include "zarric/name.hpp"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace VORN::CamBuilder {

// Helpers of this file, named apart from those of the files built with it.
namespace surface_regions {

// These four codes are return values of validate_nothrow and commit_feature; they are not raised.
constexpr int kBadName = 3779501;
constexpr int kNoTangentAngle = 3779502;
constexpr int kCutDirectionParallel = 3779503;
constexpr int kNoFeatureMade = 3779504;
constexpr double kZeroAngle = 1e-10;
constexpr double kParallelTolerance = 1e-10;
// Where the grouping of faces by body fails, as the error names it.
constexpr int kGroupingLine = 940;
// The starting values of a new region. The tolerance also stands in when a seed record is read
// that has no angle expression.
constexpr double kDefaultAngleTolerance = 45;
constexpr double kDefaultIsoclineAngle = 20;

// Host-heap memory of the host's calls, freed on every way out.
struct HostFree {
    void operator()(void* p) const { SM_free(p); }
};
// Declared on T and not on T[], so there is no index operator: arrays are read through get()
// together with their count. A null pointer is held without being passed to SM_free.
template <class T>
using HostArray = std::unique_ptr<T, HostFree>;

// The tags of a selection list, in order.
std::vector<tag_t> TagsOf(const SELECT_OBJECT_list* list)
{
    if (!list)
        return {};
    // The call returns an array that must be freed here, so the tags are copied into a vector
    // before the holder goes. A null array gives an empty vector.
    int count = 0;
    HostArray<tag_t> tags(list->ask_object_tags(&count));
    return tags ? std::vector<tag_t>(tags.get(), tags.get() + count) : std::vector<tag_t>{};
}

// The text is also what SameAngle compares, so angles on both sides of that comparison must be
// formatted here.
HostArray<char> FormatAngle(double angle)
{
    char* text = nullptr;
    EXP_format_value(angle, &text);
    return HostArray<char>(text);
}

// The angle of a seed region, passed only when it limits the region.
HostArray<char> SeedAngle(bool limits, double angle) { return limits ? FormatAngle(angle) : HostArray<char>(); }

// The vector of a live direction; zero for anything else, which is parallel to nothing.
std::array<double, 3> VectorOf(const OM::Object* direction)
{
    // The braces zero the three components, so a missing direction leaves {0, 0, 0}.
    std::array<double, 3> v{};
    if (direction && OM::IsSubClass(direction->GetClassId(), DIRR::ClassId))
        DIRR_ask_direction(direction->GetObjectTag(), v.data());
    return v;
}

// A feature is made on a part that holds all its data: load the part of the entity (of its prototype, for an
// occurrence) fully when it is open only partially.
void EnsureLoaded(tag_t entity)
{
    // An occurrence is replaced by its prototype first, because the part to load is the one that
    // holds the geometry, not the assembly showing it.
    if (OCC_is_occurrence(entity))
        entity = OCC_ask_prototype_of_occ(entity);
    tag_t part = PART_ask_part_of_object(entity);
    if (part == NULL_TAG || !PART_partially_loaded(part))
        return;
    PART_load_status_t status{};
    PART_ensure_parts_fully_loaded(1, &part, &status);
    // The code and the failure flag are copied out before the status is freed, since the raise
    // below comes after the free. A failure that lists no part is raised with code 0.
    const int code = status.failed && status.n_parts > 0 ? status.statuses[0] : 0;
    const bool failed = status.failed;
    PART_free_load_status(&status);
    if (failed)
        ERROR_raise(MERROW_FILE, __LINE__, code, "Failed to ensure part is fully loaded");
}

// An empty reference has no tag to ask for, so it is answered with NULL_TAG.
tag_t TagOf(const OM::Ref<OM::TaggedObject>& ref) { return ref ? ref.tag() : NULL_TAG; }

// A tag without a live object answers false, so callers can pass tags of objects deleted since
// they were selected.
bool IsOf(tag_t tag, int classId)
{
    const OM::Object* o = TAG_ask_pointer_of_tag(tag);
    return o && OM::IsSubClass(o->GetClassId(), classId);
}

// Whether an angle expression (or none) holds the angle text an update would give it (or none). The host makes the
// expression anew on every update; the value is compared as the text would give it, so that an expression of the
// same value is kept.
bool SameAngle(tag_t expression, const char* angle)
{
    const bool none = !angle || !*angle;
    // When either side has no angle, they match only if both have none: no expression against null
    // or "" is the same, no expression against "45" is a change.
    if (expression == NULL_TAG || none)
        return expression == NULL_TAG && none;
    // A tag that is no expression counts as different, so the caller goes on to write the angle
    // instead of reading a value from it.
    if (!IsOf(expression, EXP::ClassId))
        return false;
    return std::string(FormatAngle(EXP_ask_value_of_exp(expression)).get()) == angle;
}

// Whether the seed record already holds what its update would write.
bool SeedStoredAs(FEATURE_RECORD* record, tag_t seed, const std::vector<tag_t>& boundary, bool traverse,
                  const char* angle, int flag)
{
    // The read hands back a face array that the holder below frees; the raw pointer stays usable
    // for the comparison until this method returns.
    tag_t storedSeed = NULL_TAG, storedAngle = NULL_TAG;
    tag_t* storedBoundary = nullptr;
    int count = 0, storedFlag = 0;
    bool storedTraverse = false;
    SR_SEED_read_parms(record, &storedSeed, &storedBoundary, &count, &storedTraverse, &storedAngle, &storedFlag);
    HostArray<tag_t> owned(storedBoundary);
    // The boundary faces are compared in order: a stored {A, B} against a selected {B, A} counts
    // as a change and leads to an update.
    return storedSeed == seed && std::vector<tag_t>(storedBoundary, storedBoundary + count) == boundary &&
           storedTraverse == traverse && storedFlag == flag && SameAngle(storedAngle, angle);
}

// Whether the isocline parameters already hold what the update would set, the excluded faces asleep or not.
bool IsoclineStoredAs(const SUBDIV_ISOCLINE_parms* iso, const std::vector<tag_t>& excluded, const char* angle,
                      tag_t direction, tag_t cutDirection)
{
    // The face counts are compared before the loop, which keeps its index inside the excluded
    // list. Sleeping faces count too: three stored faces, one of them asleep, are read into the
    // builder as two, so the parameters count as changed.
    if (iso->ask_direction() != direction || iso->ask_cut_direction() != cutDirection ||
        iso->ask_face_count() != static_cast<int>(excluded.size()) || !SameAngle(iso->ask_angle(), angle))
        return false;
    for (int i = 0; i < iso->ask_face_count(); ++i)
        if (FREF_ask_pyx_eid_of_fref(iso->ask_face(i)) != excluded[static_cast<std::size_t>(i)])
            return false;
    return true;
}

} // namespace surface_regions

// Takes 0 for a new region or the tag of a feature to edit. A deleted tag or an object of another
// class throws before any part of the builder is set up.
void SurfaceRegions::InitCreate(unsigned int feature)
{
    FEATURE_RECORD* record = nullptr;
    if (feature != NULL_TAG) {
        OM::Object* o = TAG_ask_pointer_of_tag(feature);
        if (!o)
            OM::ThrowDeletedTagError(feature);
        if (!OM::IsSubClass(o->GetClassId(), FEATURE_RECORD::ClassId))
            OM::ThrowBadObjectError(o, FEATURE_RECORD::ClassId);
        record = static_cast<FEATURE_RECORD*>(o);
    }
    // With no feature given the record is still null here, and OwningPart chooses the part from
    // that.
    PART_part* part = OwningPart(record);
    init_object(part, record);

    // Every list exists whatever the kind, so that a later change of kind finds its list.
    OM::SetReferencedObject(this, m_faceListAttId, SELECT_OBJECT_listFactory::Create(part, false));
    // The lists must be made before the record is read below, because ConvertFrecToBuilderData
    // adds its faces straight into them.
    OM::SetReferencedObject(this, m_boundaryFaceListAttId, SELECT_OBJECT_listFactory::Create(part, false));
    OM::SetReferencedObject(this, m_bodyListAttId, SELECT_OBJECT_listFactory::Create(part, false));
    OM::SetReferencedObject(this, m_excludedFaceListAttId, SELECT_OBJECT_listFactory::Create(part, false));

    if (record) {
        // A set record is what later marks the builder as editing: commit_feature and EditRefusal
        // both decide by get_frec().
        set_frec(record);
        ConvertFrecToBuilderData(record);
        return;
    }
    SetAngleTolerance(surface_regions::kDefaultAngleTolerance);
    SetIsoclineAngle(surface_regions::kDefaultIsoclineAngle);
}

// The class of the record's parameters decides the feature type and which fields are filled. A
// record without parameters, or with parameters of none of the three classes tested, leaves the
// builder's fields as they are.
void SurfaceRegions::ConvertFrecToBuilderData(FEATURE_RECORD* frec)
{
    FEATURE_PARMS* parms = FREC_ask_parms_of_frec(frec);
    if (!parms)
        return;
    // Shared by the seed and the selected faces branches. The returned text is freed when the
    // lambda ends, after the setter has been given it.
    auto displayedName = [&] {
        char* name = nullptr;
        FREC_ask_displayed_name(CM_ask_eid_of_object(frec->GetObjectTag()), &name);
        surface_regions::HostArray<char> owned(name);
        SetSurfaceRegionName(owned.get());
    };
    const int parmsClass = parms->GetClassId();
    if (OM::IsSubClass(parmsClass, SR_SEED_PARMS::ClassId)) {
        SetFeatureType(JA_SURFACE_REGIONS_FEATURE_TYPE_SEED);
        tag_t seed = NULL_TAG, angle = NULL_TAG;
        tag_t* boundary = nullptr;
        int count = 0, flag = 0;
        bool traverse = false;
        SR_SEED_read_parms(frec, &seed, &boundary, &count, &traverse, &angle, &flag);
        surface_regions::HostArray<tag_t> owned(boundary);
        // The stored flag is the inverse of the builder's setting: 0 reads as true here, and the
        // update methods write !m_atTimestamp back.
        SetAtTimestamp(flag == 0);
        OM::SetReferencedObject(this, m_seedFaceAttId, TAG_ask_pointer_of_tag(seed));
        GetBoundaryFaceList()->add_object_tags(count, boundary);
        SetTraverseInteriorEdges(traverse);
        // The record has no separate switch for the angle limit: an angle expression means it is
        // on. Without one the tolerance is set to 45, so a user who turns the limit on starts from
        // a value that validation accepts.
        SetUseTangentEdgeAngles(angle != NULL_TAG);
        SetAngleTolerance(angle != NULL_TAG ? EXP_ask_value_of_exp(angle) : surface_regions::kDefaultAngleTolerance);
        displayedName();
    } else if (OM::IsSubClass(parmsClass, SR_EXPLICIT_PARMS::ClassId)) {
        SetFeatureType(JA_SURFACE_REGIONS_FEATURE_TYPE_SELECTED_FACES);
        tag_t* faces = nullptr;
        int count = 0, flag = 0;
        SR_EXPLICIT_read_parms(frec, &faces, &count, &flag);
        surface_regions::HostArray<tag_t> owned(faces);
        SetAtTimestamp(flag == 0);
        GetFaceList()->add_object_tags(count, faces);
        displayedName();
    } else if (OM::IsSubClass(parmsClass, SUBDIV_ISOCLINE_parms::ClassId)) {
        auto* iso = static_cast<SUBDIV_ISOCLINE_parms*>(parms);
        SetFeatureType(JA_SURFACE_REGIONS_FEATURE_TYPE_STEEP);
        const tag_t body = BREF_ask_pyxeid_of_bref(iso->ask_body());
        OM::SetReferencedObject(this, m_steepBodyAttId, TAG_ask_pointer_of_tag(body));
        // Faces that are asleep are left out of the list the user edits. IsoclineStoredAs still
        // counts them in the stored parameters.
        std::vector<tag_t> awake;
        for (int i = 0; i < iso->ask_face_count(); ++i) {
            tag_t face = FREF_ask_pyx_eid_of_fref(iso->ask_face(i));
            if (!RM_ask_sleep_state(face))
                awake.push_back(face);
        }
        GetExcludedFaceList()->add_object_tags(static_cast<int>(awake.size()), awake.data());
        OM::SetReferencedObject(this, m_directionAttId, TAG_ask_pointer_of_tag(iso->ask_direction()));
        OM::SetReferencedObject(this, m_cutDirectionAttId, TAG_ask_pointer_of_tag(iso->ask_cut_direction()));
        // Derived like the seed's angle switch: a stored cut direction means that the limit is on.
        SetLimitSteepByCutDirection(iso->ask_cut_direction() != NULL_TAG);
        SetIsoclineAngle(EXP_ask_value_of_exp(iso->ask_angle()));
    }
}

// Returns the first refusal in the order name, tangent angle, cut direction, edit. The base class
// is asked first but its answer is returned last, so a code from here wins over it. The call is
// not free of effects: an accepted name is written back.
int SurfaceRegions::validate_nothrow()
{
    const int base = JAX_BUILDER::validate_nothrow();

    const std::string name = GetSurfaceRegionName();
    char* corrected = nullptr;
    const bool valid = MANUFACT_is_name_valid(name.c_str(), &corrected);
    surface_regions::HostArray<char> owned(corrected);
    if (!valid)
        return surface_regions::kBadName;
    // The name check may hand back a corrected spelling, which then replaces the one entered;
    // otherwise the name is stored as it was.
    SetSurfaceRegionName(corrected ? corrected : name.c_str());

    // The tolerance matters only for a seed region that uses it, so a tolerance near zero is
    // accepted while the switch is off or another type is chosen.
    if (m_featureType == JA_SURFACE_REGIONS_FEATURE_TYPE_SEED && m_useTangentEdgeAngles &&
        merrow::bounds::NotOver(m_angleTolerance, surface_regions::kZeroAngle))
        return surface_regions::kNoTangentAngle;
    // A cut direction parallel to the main direction is refused, but only when the limit is on and
    // a cut direction is set; leaving it empty passes.
    if (m_featureType == JA_SURFACE_REGIONS_FEATURE_TYPE_STEEP && m_limitSteepByCutDirection && m_cutDirection) {
        const std::array<double, 3> direction = surface_regions::VectorOf(m_direction.get());
        const std::array<double, 3> cut = surface_regions::VectorOf(m_cutDirection.get());
        if (VEC3_is_parallel(direction.data(), cut.data(), surface_regions::kParallelTolerance))
            return surface_regions::kCutDirectionParallel;
    }
    if (int code = EditRefusal())
        return code;
    return base;
}

// The host's update of a record refuses parameters of another kind and faces that are none (a deleted one),
// after it was called; the commit validates first and is refused here instead.
int SurfaceRegions::EditRefusal() const
{
    // Without a record the commit will create, so there is no stored kind to disagree with.
    FEATURE_RECORD* record = get_frec();
    if (!record)
        return 0;
    int kind = 0;
    std::vector<tag_t> faces;
    switch (m_featureType) {
    case JA_SURFACE_REGIONS_FEATURE_TYPE_SELECTED_FACES:
        kind = SR_EXPLICIT_PARMS::ClassId;
        faces = surface_regions::TagsOf(GetFaceList());
        break;
    case JA_SURFACE_REGIONS_FEATURE_TYPE_SEED:
        kind = SR_SEED_PARMS::ClassId;
        faces = surface_regions::TagsOf(GetBoundaryFaceList());
        // The seed is checked along with its boundary faces, so one deleted since it was picked
        // refuses the edit as well.
        faces.push_back(GetSeedFace());
        break;
    case JA_SURFACE_REGIONS_FEATURE_TYPE_STEEP:
        kind = SUBDIV_ISOCLINE_parms::ClassId;
        faces = surface_regions::TagsOf(GetExcludedFaceList());
        break;
    default:
        return 0; // an edit of another kind changes nothing
    }
    // The chosen type must match the stored parameters: a record made from selected faces whose
    // type was switched to seed returns the wrong class error here, before the host's update is
    // called.
    const FEATURE_PARMS* parms = FREC_ask_parms_of_frec(record);
    if (!parms || !OM::IsSubClass(parms->GetClassId(), kind))
        return OM::ErrorWrongClass;
    for (tag_t face : faces)
        if (!surface_regions::IsOf(face, PX_face::ClassId))
            return OM::ErrorWrongClass;
    return 0;
}

// The result is a code: 0, or kNoFeatureMade when a creation left no feature. Errors that
// CreateUnderMark passes on still leave as exceptions.
int SurfaceRegions::commit_feature(FEATURE_RECORD** /*frec*/)
{
    const bool edit = get_frec() != nullptr;
    // Stays true for edits and for a type that no case handles, so those return 0.
    bool made = true;
    switch (m_featureType) {
    case JA_SURFACE_REGIONS_FEATURE_TYPE_SELECTED_FACES:
        // The cast to void gives both arms of the conditional the same type, as the update method
        // returns nothing.
        edit ? UpdateFeatureForSelectedFaces() : void(made = CreateFeatureForSelectedFaces());
        break;
    case JA_SURFACE_REGIONS_FEATURE_TYPE_SEED:
        edit ? UpdateFeatureForSeed() : void(made = CreateFeatureForSeed());
        break;
    case JA_SURFACE_REGIONS_FEATURE_TYPE_BODY:
        // A region of a whole body has nothing to edit.
        if (!edit)
            made = CreateFeatureForBody();
        break;
    case JA_SURFACE_REGIONS_FEATURE_TYPE_STEEP:
        edit ? UpdateFeatureForSteep() : void(made = CreateFeatureForSteep());
        break;
    }
    return made ? 0 : surface_regions::kNoFeatureMade;
}

char* SurfaceRegions::ask_journal_class_name() { return SM_string_copy("CAM.SurfaceRegions"); }

// Runs one Make method between setting and deleting an undo mark, and returns whether any feature
// is left. An error undoes everything made since the mark. It is then either rethrown or reported
// to the user, in which case the method returns false and the commit answers kNoFeatureMade.
bool SurfaceRegions::CreateUnderMark(Make make)
{
    // Clears the results of an earlier commit before anything can fail, so GetCreatedFeature does
    // not answer with old features after an error.
    SetCreatedFeaturesNum(0);
    int status = 0;
    const UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(1, "Create Surface Region internal", &status);
    if (status != 0)
        ERROR_internal(MERROW_FILE, __LINE__, "UNDO_PYX_set_mark failed code %d", status);

    // The string has to outlive the Make call, which gets a pointer into it. An empty name is
    // passed as null.
    const std::string name = GetSurfaceRegionName();
    // Declared outside the try block so that the features made before an error can still be
    // examined after the roll-back.
    std::vector<tag_t> made;
    bool rollBack = false;
    try {
        (this->*make)(made, name.empty() ? nullptr : name.c_str());
    } catch (ERROR::Exception& error) {
        error.AddSourcePosition(MERROW_FILE, __LINE__);
        // Errors of kind 1 go on to the caller; others are decoded and reported here, and end in
        // the false return.
        const bool passOn = error.Kind() == 1;
        if (!passOn) {
            char text[ERROR_DECODE_BUFSIZE];
            ERROR_decode(error.Number(), text);
            TSERR_report_error(1, text, 1, error.Number());
        }
        // Errors passed on leave no mark behind either: the caller cannot know it.
        if (UNDO_PYX_ask_mark_exist(mark)) {
            // The undo comes before the delete, because the mark is what the undo goes back to.
            UNDO_PYX_undo_to_mark(mark, nullptr);
            UNDO_PYX_delete_to_mark(mark, nullptr);
        } else {
            ERROR_note(MERROW_FILE, __LINE__, "The apply rollback mark was not found, UNDO not done");
        }
        if (passOn)
            throw;
        rollBack = true;
    }
    // Skipped after a roll-back, where the mark has already been dealt with. On success the mark
    // is deleted and the features stay.
    if (!rollBack && UNDO_PYX_ask_mark_exist(mark)) {
        // A creation that made nothing leaves nothing behind (the isocline subdivision of a steep region).
        if (made.empty())
            UNDO_PYX_undo_to_mark(mark, nullptr);
        UNDO_PYX_delete_to_mark(mark, nullptr);
    }
    // The roll-back took back what was made before the error.
    std::erase_if(made, [](tag_t f) { return !TAG_ask_pointer_of_tag(f); });
    // Stored after the dead tags are gone, so the indices run from 0 without gaps.
    for (std::size_t i = 0; i < made.size(); ++i)
        SetCreatedFeature(static_cast<int>(i), made[i]);
    return !made.empty();
}

bool SurfaceRegions::CreateFeatureForSelectedFaces()
{
    return CreateUnderMark(&SurfaceRegions::MakeForSelectedFaces);
}

// Makes one feature for each body that has selected faces. Faces a1, b1, a2 of bodies A and B give
// the groups {a1, a2} and {b1}, so two features in that order, both with the same name.
void SurfaceRegions::MakeForSelectedFaces(std::vector<tag_t>& made, const char* name)
{
    const std::vector<tag_t> faces = surface_regions::TagsOf(GetFaceList());
    // Faces by body, bodies in the order their first face comes.
    std::vector<std::vector<tag_t>> groups;
    try {
        // Maps a body to its index in groups. The map has no order of its own, so the order of the
        // features comes from the vector.
        std::unordered_map<tag_t, std::size_t> groupOfBody;
        for (tag_t face : faces) {
            // The size before the append is the index the new group will get. For a body already
            // known, try_emplace keeps the old index and the face joins that group.
            auto [it, added] = groupOfBody.try_emplace(ES_solid_ask_body(face), groups.size());
            if (added)
                groups.emplace_back();
            groups[it->second].push_back(face);
        }
    } catch (ERROR::Exception& error) {
        error.AddSourcePosition(MERROW_FILE, surface_regions::kGroupingLine);
        throw;
    }
    for (const std::vector<tag_t>& group : groups) {
        if (group.empty())
            continue;
        // One face is enough to find the part, because all faces of a group lie on the same body.
        surface_regions::EnsureLoaded(group.front());
        // A creation that returns 0 is skipped without an error; the commit fails only if no group
        // gives a feature.
        if (tag_t f = SR_EXPLICIT_create_feature(group.data(), static_cast<int>(group.size()), 1, name))
            made.push_back(f);
    }
}

bool SurfaceRegions::CreateFeatureForSeed() { return CreateUnderMark(&SurfaceRegions::MakeForSeed); }

void SurfaceRegions::MakeForSeed(std::vector<tag_t>& made, const char* name)
{
    // Null when the tangent angle does not limit the region; the call below then gets an empty
    // text. The holder must stay alive until that call returns.
    surface_regions::HostArray<char> angle = surface_regions::SeedAngle(m_useTangentEdgeAngles, m_angleTolerance);
    const std::vector<tag_t> boundary = surface_regions::TagsOf(GetBoundaryFaceList());
    const tag_t seed = GetSeedFace();
    surface_regions::EnsureLoaded(seed);
    if (tag_t f = SR_SEED_create_feature(seed, boundary.data(), static_cast<int>(boundary.size()),
                                         m_traverseInteriorEdges, angle ? angle.get() : "", 1, name))
        made.push_back(f);
}

bool SurfaceRegions::CreateFeatureForBody() { return CreateUnderMark(&SurfaceRegions::MakeForBodies); }

void SurfaceRegions::MakeForBodies(std::vector<tag_t>& made, const char* name)
{
    for (tag_t body : surface_regions::TagsOf(GetBodyList())) {
        // Called with the tag as selected, since EnsureLoaded finds the prototype by itself; the
        // feature is then made on the prototype body.
        surface_regions::EnsureLoaded(body);
        if (OCC_is_occurrence(body))
            body = OCC_ask_prototype_of_occ(body);
        if (tag_t f = SR_FACES_create_feature(body, 1, name))
            made.push_back(f);
    }
}

bool SurfaceRegions::CreateFeatureForSteep() { return CreateUnderMark(&SurfaceRegions::MakeForSteep); }

// First makes the isocline subdivision, then one or two regions that refer to it. If no region
// comes out, made stays empty and CreateUnderMark undoes the subdivision too.
void SurfaceRegions::MakeForSteep(std::vector<tag_t>& made, const char* name)
{
    surface_regions::HostArray<char> angle = surface_regions::FormatAngle(m_isoclineAngle);
    const tag_t body = GetSteepBody();
    surface_regions::EnsureLoaded(body);
    const std::vector<tag_t> excluded = surface_regions::TagsOf(GetExcludedFaceList());
    const tag_t iso = SUBDIV_ISOCLINE_create_feature(body, excluded.data(), static_cast<int>(excluded.size()),
                                                     angle.get(), GetDirection(), GetCutDirection());
    if (iso == NULL_TAG)
        ERROR_internal(MERROW_FILE, __LINE__, "Failed to create the subdiv isocline feature");
    // The flag selects the side: true for the steep region, false for the rest. Both sides use the
    // same body and subdivision.
    auto steep = [&](bool side) {
        if (tag_t f = SR_STEEP_create_feature(body, iso, side, name))
            made.push_back(f);
    };
    switch (m_createRegions) {
    case JA_SURFACE_REGIONS_CREATE_REGIONS_STEEP:
        steep(true);
        break;
    case JA_SURFACE_REGIONS_CREATE_REGIONS_NON_STEEP:
        steep(false);
        break;
    case JA_SURFACE_REGIONS_CREATE_REGIONS_BOTH:
        // When both are made, the non-steep region comes first and so gets index 0 in
        // GetCreatedFeature, the steep one index 1.
        steep(false);
        steep(true);
        break;
    default:
        // An unknown choice asserts only at a raised checking level. Otherwise nothing is made,
        // and the commit ends with kNoFeatureMade.
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "FALSE");
        break;
    }
}

// Unlike the two other updates, this one does not compare with the stored values: each commit
// writes the faces and logs the record.
void SurfaceRegions::UpdateFeatureForSelectedFaces()
{
    FEATURE_RECORD* record = get_frec();
    const std::vector<tag_t> faces = surface_regions::TagsOf(GetFaceList());
    SR_EXPLICIT_update_feature(record, faces.data(), static_cast<int>(faces.size()), !m_atTimestamp);
    // The log call comes after the parameters are written, so that the update works from the new
    // faces.
    UPDATE_log_object_to_update(record);
}

void SurfaceRegions::UpdateFeatureForSeed()
{
    FEATURE_RECORD* record = get_frec();
    // The same null or text value serves both the comparison, which takes null as no angle, and
    // the update, which needs an empty text instead.
    surface_regions::HostArray<char> angle = surface_regions::SeedAngle(m_useTangentEdgeAngles, m_angleTolerance);
    const std::vector<tag_t> boundary = surface_regions::TagsOf(GetBoundaryFaceList());
    // The host's update makes the angle expression anew: an update that would change nothing else is left out, and
    // the feature is not logged for update.
    if (surface_regions::SeedStoredAs(record, GetSeedFace(), boundary, m_traverseInteriorEdges, angle.get(),
                                      !m_atTimestamp))
        return;
    SR_SEED_update_feature(record, GetSeedFace(), boundary.data(), static_cast<int>(boundary.size()),
                           m_traverseInteriorEdges, angle ? angle.get() : "", !m_atTimestamp);
    UPDATE_log_object_to_update(record);
}

void SurfaceRegions::UpdateFeatureForSteep()
{
    FEATURE_RECORD* record = get_frec();
    // The class must be checked before the cast below, which does no check of its own. A mismatch
    // names the parameters in the error, or the record when it has none.
    FEATURE_PARMS* parms = FREC_ask_parms_of_frec(record);
    // The kind may have been changed to steep on a record of another kind.
    if (!parms || !OM::IsSubClass(parms->GetClassId(), SUBDIV_ISOCLINE_parms::ClassId))
        OM::ThrowBadObjectError(parms ? static_cast<OM::Object*>(parms) : record, SUBDIV_ISOCLINE_parms::ClassId);
    auto* iso = static_cast<SUBDIV_ISOCLINE_parms*>(parms);
    const std::vector<tag_t> excluded = surface_regions::TagsOf(GetExcludedFaceList());
    surface_regions::HostArray<char> angle = surface_regions::FormatAngle(m_isoclineAngle);
    // The edits make the face references and the angle expression anew: parameters they would not change are left
    // as they are, and the feature is not updated.
    if (surface_regions::IsoclineStoredAs(iso, excluded, angle.get(), GetDirection(), GetCutDirection()))
        return;
    // From here all four values are written even if one differs; the log call follows the last of
    // them, so the update sees them together.
    iso->set_faces(static_cast<int>(excluded.size()), excluded.data());
    iso->set_angle(angle.get());
    iso->set_direction(GetDirection());
    iso->set_cut_direction(GetCutDirection());
    UPDATE_log_object_to_update(record);
}

// The object getters answer 0 for an empty reference, and the setters go through the attribute id
// and not the member, as InitCreate and ConvertFrecToBuilderData do.
unsigned int SurfaceRegions::GetSeedFace() const { return surface_regions::TagOf(m_seedFace); }
void SurfaceRegions::SetSeedFace(unsigned int face) { OM::SetReferencedObject(this, m_seedFaceAttId, face); }
unsigned int SurfaceRegions::GetSteepBody() const { return surface_regions::TagOf(m_steepBody); }
void SurfaceRegions::SetSteepBody(unsigned int body) { OM::SetReferencedObject(this, m_steepBodyAttId, body); }
unsigned int SurfaceRegions::GetDirection() const { return surface_regions::TagOf(m_direction); }
void SurfaceRegions::SetDirection(unsigned int direction)
{
    OM::SetReferencedObject(this, m_directionAttId, direction);
}
unsigned int SurfaceRegions::GetCutDirection() const { return surface_regions::TagOf(m_cutDirection); }
void SurfaceRegions::SetCutDirection(unsigned int direction)
{
    OM::SetReferencedObject(this, m_cutDirectionAttId, direction);
}

// The lists stay the builder's; callers fill or read them in place, and the commit takes the tags
// from them.
SELECT_OBJECT_list* SurfaceRegions::GetFaceList() const { return m_faceList.get(); }
SELECT_OBJECT_list* SurfaceRegions::GetBoundaryFaceList() const { return m_boundaryFaceList.get(); }
SELECT_OBJECT_list* SurfaceRegions::GetBodyList() const { return m_bodyList.get(); }
SELECT_OBJECT_list* SurfaceRegions::GetExcludedFaceList() const { return m_excludedFaceList.get(); }

unsigned int SurfaceRegions::GetCreatedFeature(int index) const
{
    // Valid indices run from 0 to size - 1, so after a commit that made two features 0 and 1 are
    // accepted and 2 throws. An entry whose reference is empty gives NULL_TAG instead of an error.
    if (index < 0 || index >= m_createdFeatures.size())
        OM::ThrowIndexOutOfRange(index, 0, m_createdFeatures.size());
    return m_createdFeatures[index] ? m_createdFeatures.tag(index) : NULL_TAG;
}

void SurfaceRegions::SetCreatedFeaturesNum(int count) { merrow::glue::SetLength(this, m_createdFeaturesAttId, count); }

void SurfaceRegions::SetCreatedFeature(int index, unsigned int feature)
{
    // The list holds references to objects, so the tag is resolved first. CreateUnderMark has
    // already dropped the tags that no longer resolve.
    merrow::glue::SetElement(this, m_createdFeaturesAttId, index, TAG_ask_pointer_of_tag(feature));
}

} // namespace VORN::CamBuilder
