/*
 * Drives feature recognition for one builder: settings, search geometry and feature types are
 * gathered first, then Recognize hands them to the recognizer, and the tags that come back go into
 * a kept tag set. CreateFeature and DeleteFeature edit that same set, and CommitImpl reads it to
 * finish the features and notify listeners. Initialize has to run before recognition or geometry
 * collection can find anything, because both work through the recognizer it stores. The recognizer
 * comes from the module root and is only reset when the builder is destroyed, while the face
 * collectors made here are tracked for deletion.
 */
#include "feature/CamBuilder_FeatureRecognitionBuilder.hpp"
#include "corvane/mill_geom.hpp"
#include "corvane/ncgeom.hpp"
#include "corvane/session.hpp"
#include "dostrel/callback.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/tag_set.hpp"
#include "ferlow/select.hpp"
#include "hestor/feature_recognizer.hpp"
#include "hestor/ncfeat.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "lurrin/entity.hpp"
#include "lurrin/xform.hpp"
#include "ostrane/collector.hpp"
#include "ostrane/extract.hpp"
#include "ulmark/interfaces.hpp"
#include "yandor/solid.hpp"

#include <algorithm>
#include <memory>
#include <unordered_set>

namespace VORN::CamBuilder {

namespace {

// Initialize tolerates these two error numbers and rethrows the others.
constexpr int kNoModuleRoot = 3935001;
constexpr int kNoRecognizer = 3935002;
// Recognize turns these two into its return value instead of letting the exception out.
constexpr int kRecognitionStopped = 3935015;
constexpr int kRecognitionWarning = 3935016;
constexpr int kRecognitionPartGeometry = 3000;
constexpr int kRecognitionSearchMethod = 4;
// CommitImpl looks up the callback reason by this exact text, so listeners have to be registered
// under the same string.
constexpr const char* kRecognitionUpdateReason = "Feature Recognition Update";

// For tag arrays handed over by the toolkit, which go back through SM_free and not through delete.
struct RecognitionHeapDeleter {
    void operator()(void* block) const { SM_free(block); }
};

// Null when the tag resolves to no object or to one of another class, so callers can skip stale
// tags; the class test is what makes the static_cast valid.
NCFEAT* RecognizedFeatureOf(tag_t tag)
{
    OM::Object* object = TAG_ask_pointer_of_tag(tag);
    return object && OM::IsSubClass(object->GetClassId(), NCFEAT::ClassId) ? static_cast<NCFEAT*>(object) : nullptr;
}

// Depth first, each group before its members: the milling geometry groups of the view.
void CollectRecognitionMillGroups(PARAM* group, std::vector<PARAM*>& groups)
{
    for (PARAM* member : NCGRP_ask_members(group)) {
        // The two tests are independent: a member group with milling geometry is pushed and then
        // descended into, while one without it is only descended into. The starting group itself
        // is not tested, which is left to the caller.
        if (MILL_geom_of(member))
            groups.push_back(member);
        if (OM::IsSubClass(member->GetClassId(), NCGRP::ClassId))
            CollectRecognitionMillGroups(member, groups);
    }
}

} // namespace

void FeatureRecognitionBuilder::InitCreate(PART_part* part)
{
    init_object(part);
    PART_part* owner = ask_owning_part();
    OM::SetReferencedObject(this, m_selBodiesToSearchAttId, SELECT_OBJECT_listFactory::Create(owner, false));
    auto* collectors =
        dynamic_cast<IScCollectorCollection*>(ZELTA::ClassInitializer::GetUnjournalledInterface("ScCollectorCollection"));
    // A failed lookup or cast leaves a null pointer here, and the builder cannot get its two face
    // collectors without this interface, so creation stops with an error.
    if (!collectors)
        ERROR_raise(MERROW_FILE, __LINE__, ERROR_INTERNAL_NUMBER, "The collector collection is not available.");
    const tag_t ownerTag = owner ? owner->GetObjectTag() : NULL_TAG;
    for (const OM::AttributeId* att : {&m_limitFacesAttId, &m_floorFacesAttId}) {
        const tag_t collector = collectors->CreateCollector(ownerTag);
        // The tag is recorded before the attribute refers to the collector, so cascade_destroy can
        // still find it if the next step throws or a setter later puts another collector in its
        // place.
        merrow::glue::KeepMade(this, &FeatureRecognitionBuilder::m_madeCollectors, collector);
        OM::SetReferencedObject(this, *att, TAG_ask_pointer_of_tag(collector));
    }
    OM::SetReferencedObject(this, m_lstManualFeaturesAttId, UICOMPJA_listFactory::object(PART_ask_cm_part_of_part_p(owner)));
    // Length 1 is the empty state: the last entry is a spare that GetFeatureTypes never reads.
    UdeTextArray::SetLength(this, m_selFeatureTypesAttId, 1);
    OM::SetReferencedObject(this, m_recognizedFeaturesAttId, OM::TagSetFactory::object(owner));
    // Type 1 selects the RecognizeFeatures branch in Recognize.
    SetRecognitionType(1);
    SetAssignColor(false);
    SetMapFeatures(false);
    SetIgnoreExistingFeatures(false);
    SetIgnoreWarnings(false);
    SetAddCadAttributes(false);
}

char* FeatureRecognitionBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FeatureRecognitionBuilder"); }

SELECT_OBJECT_list* FeatureRecognitionBuilder::GetSelBodiesToSearch() const { return m_selBodiesToSearch.get(); }
SC_collector* FeatureRecognitionBuilder::GetLimitFaces() const { return m_limitFaces.get(); }
SC_collector* FeatureRecognitionBuilder::GetFloorFaces() const { return m_floorFaces.get(); }
UICOMPJA_list* FeatureRecognitionBuilder::GetLstManualFeatures() const { return m_lstManualFeatures.get(); }

// Changes the reference only. The collector from InitCreate stays listed in m_madeCollectors and
// is dealt with in cascade_destroy; the one passed in is not added to that list.
void FeatureRecognitionBuilder::SetLimitFaces(SC_collector* collector)
{
    OM::SetReferencedObject(this, m_limitFacesAttId, collector);
}

void FeatureRecognitionBuilder::SetFloorFaces(SC_collector* collector)
{
    OM::SetReferencedObject(this, m_floorFacesAttId, collector);
}

void FeatureRecognitionBuilder::Initialize()
{
    try {
        // A null module root raises no exception, so it leaves m_ftrRecognizer as it was and
        // writes no note.
        if (CAM_module_root* root = PART_ask_cam_module_root())
            merrow::glue::Store(this, m_ftrRecognizer, static_cast<void*>(root->AskFeatureRecognizer(true)));
    } catch (ERROR::Exception& e) {
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        if (e.Number() != kNoModuleRoot && e.Number() != kNoRecognizer)
            throw;
        // Without a recognizer the builder recognizes nothing.
        ERROR_note(MERROW_FILE, __LINE__, "No feature recognizer, error %d: %s", e.Number(), e.Message().c_str());
    }
}

// Replaces the whole list. Going through length 0 drops the old entries, then each type is written
// to the spare last entry and the array grows by one. With two types the length runs 1, 2, 3: the
// texts land at 0 and 1, and index 2 is the new spare.
void FeatureRecognitionBuilder::SetFeatureTypes(const std::vector<UString>& types)
{
    UdeTextArray::SetLength(this, m_selFeatureTypesAttId, 0);
    UdeTextArray::SetLength(this, m_selFeatureTypesAttId, 1);
    for (const UString& type : types) {
        const int last = m_selFeatureTypes.size() - 1;
        m_typeTexts.Set(this, m_selFeatureTypesAttId, m_selFeatureTypes, last, type.c_str());
        UdeTextArray::SetLength(this, m_selFeatureTypesAttId, last + 2);
    }
}

void FeatureRecognitionBuilder::GetFeatureTypes(std::vector<UString>& types) const
{
    // Stops one short of the end to leave out the spare entry: length 3 reads indices 0 and 1, and
    // lengths 1 and 0 read nothing.
    for (int i = 0; i + 1 < m_selFeatureTypes.size(); ++i)
        if (m_selFeatureTypes[i])
            types.emplace_back(m_selFeatureTypes[i]);
}

void FeatureRecognitionBuilder::SetSearchGeometry(const std::vector<tag_t>& entities)
{
    SELECT_OBJECT_list* list = m_selBodiesToSearch.get();
    list->clear();
    // An empty vector just leaves the cleared list, so no add call is made with a count of 0.
    if (!entities.empty())
        list->add_object_tags(static_cast<int>(entities.size()), entities.data());
}

std::vector<tag_t> FeatureRecognitionBuilder::GetSearchGeometry() const
{
    int count = 0;
    // The returned array belongs to this method; the unique_ptr frees it even if building the
    // vector throws. A null array gives an empty result.
    const std::unique_ptr<tag_t, RecognitionHeapDeleter> tags(m_selBodiesToSearch.get()->ask_object_tags(&count));
    return tags ? std::vector<tag_t>(tags.get(), tags.get() + count) : std::vector<tag_t>();
}

void FeatureRecognitionBuilder::SetGeometrySearchType(JA_FEATURE_RECOGNITION_BUILDER_geometry_search type)
{
    // Kept for the dialog without an undo step of its own.
    m_geometrySearchType = type;
    // Type 2 keeps the present selection, so the list must not be rebuilt.
    if (type == 2)
        return;
    std::vector<tag_t> entities;
    // Every value other than 1 and 2 takes the workpiece route, 0 included.
    if (type == 1)
        GetAllGeometryFromPart(entities);
    else
        GetGeometryFromWorkpiece(entities);
    // This replaces the list even when nothing was collected. Without a recognizer both collectors
    // return early, so types 0 and 1 then empty the search geometry.
    SetSearchGeometry(entities);
}

void FeatureRecognitionBuilder::GetAllGeometryFromPart(std::vector<tag_t>& entities) const
{
    Cam::FeatureRecognizer* recognizer = GetRecognizer();
    if (!recognizer)
        return;
    const tag_t part = CONTEXT_ask_work_part();
    // Each call takes the previous tag and returns the next one; NULL_TAG starts the cycle and a
    // zero tag ends it.
    for (tag_t t = ES_cycle_entities_by_subtype(part, 70, 0, NULL_TAG); t; t = ES_cycle_entities_by_subtype(part, 70, 0, t))
        if (recognizer->IsVisible(t))
            entities.push_back(t);
    // The order of the types sets the order of the result: entities of type 2 come first, then 6,
    // then 5, all after those of the loop above.
    for (int type : {2, 6, 5})
        for (tag_t t = ES_cycle_entities_by_type(part, type, NULL_TAG); t; t = ES_cycle_entities_by_type(part, type, t))
            if (recognizer->IsVisible(t))
                entities.push_back(t);
}

void FeatureRecognitionBuilder::GetGeometryFromWorkpiece(std::vector<tag_t>& entities) const
{
    if (!GetRecognizer())
        return;
    std::vector<PARAM*> groups;
    if (PARAM* root = SETUP_ask_geom_root(SETUP_ask_current_setup())) {
        // The root is tested here because CollectRecognitionMillGroups looks at members only. It
        // goes in front, so its geometry comes first in the result.
        if (MILL_geom_of(root))
            groups.push_back(root);
        CollectRecognitionMillGroups(root, groups);
    }
    for (PARAM* group : groups)
        GetGeometryFromWorkpiece(group, entities);
}

void FeatureRecognitionBuilder::GetGeometryFromWorkpiece(PARAM* group, std::vector<tag_t>& entities) const
{
    Cam::FeatureRecognizer* recognizer = GetRecognizer();
    const MILL_geom* mill = MILL_geom_of(group);
    if (!recognizer || !mill)
        return;
    std::vector<tag_t> found;
    // Asks for part geometry once per type and subtype pair, with the same vector handed to all
    // six calls.
    for (const auto& [type, subtype] : {std::pair{70, 0}, {70, 2}, {70, 3}, {5, 0}, {5, 1}, {6, 2}})
        MILL_geom_ask_geometry_entities(mill, kRecognitionPartGeometry, type, subtype, found);
    // Visibility is tested first, so EnsureIsFullyLoaded is not called for hidden entities. An
    // entity for which it returns false is dropped.
    for (tag_t t : found)
        if (recognizer->IsVisible(t) && recognizer->EnsureIsFullyLoaded(t, false))
            entities.push_back(t);
}

// Walks from the collector to its sections, from each section to its references, and from each
// reference to the displayed face. A null collector gives an empty list, which Recognize passes on
// as no faces.
std::vector<tag_t> FeatureRecognitionBuilder::GetFacesOfCollector(SC_collector* collector) const
{
    std::vector<tag_t> faces;
    if (!collector)
        return faces;
    std::vector<SC_rule_t> sections;
    SC_ask_sections(collector, sections);
    std::vector<tag_t> references;
    for (const SC_rule_t& section : sections) {
        SC_section_ask_references(section, references);
        for (tag_t reference : references) {
            OM::Object* object = TAG_ask_pointer_of_tag(reference);
            // Sections may hold references that are not faces, or whose object is gone; both are
            // skipped.
            if (!object || !OM::IsSubClass(object->GetClassId(), FACE_REFERENCEClassId))
                continue;
            tag_t face = MOD_UI_disp_entity_of_ref(reference);
            if (face == NULL_TAG)
                continue;
            // The face found so far is replaced by its occurrence under the section's transform.
            // Without a transform, or with one that XFORM_is_pilo_xform accepts, the face is used
            // as it stands.
            if (collector->works_on_occurrences())
                if (const tag_t xform = SC::GetXform(section); xform != NULL_TAG && !XFORM_is_pilo_xform(xform))
                    face = EXTRACT_UTILS_AskOccurrenceFromProtoAndXform(xform, face);
            faces.push_back(face);
        }
    }
    return faces;
}

// Can be const because the tag set is a separate object: the insert changes the set, not the
// reference held by the builder.
void FeatureRecognitionBuilder::AddFeature(tag_t feature) const { m_recognizedFeatures.get()->insert(feature); }

// Shared by Recognize and CreateFeature, so recognized and hand-made features enter the set in the
// same way.
void FeatureRecognitionBuilder::KeepFeatures(const std::vector<tag_t>& features) const
{
    for (tag_t tag : features) {
        if (NCFEAT* feature = RecognizedFeatureOf(tag))
            feature->FinishCreation();
        // Added even when the tag did not resolve to a feature, so readers of the set have to
        // check each tag again, as CommitImpl does.
        AddFeature(tag);
    }
    // Naming takes the whole batch in one call, after the loop has finished every feature in it.
    if (!features.empty())
        MFM_set_names(features);
}

int FeatureRecognitionBuilder::Recognize(std::vector<tag_t>& features) const
{
    Cam::FeatureRecognizer* recognizer = GetRecognizer();
    int result = 0;
    if (recognizer) {
        // The recognizer is not this builder's own, so the direction and the ignore flags are
        // written to it again before every run.
        recognizer->SetDirectionVector(m_vecDirection);
        recognizer->SetIgnoreExistingFeatures(m_bIgnoreExistingFeatures);
        recognizer->SetIgnoreWarnings(m_bIgnoreWarnings);
        const std::vector<tag_t> entities = GetSearchGeometry();
        std::vector<UString> types;
        GetFeatureTypes(types);
        const int count = static_cast<int>(entities.size());
        try {
            std::vector<tag_t> faces = GetFacesOfCollector(m_limitFaces.get());
            // Types 1 to 3 run a recognition, 4 runs none, and any other value identifies modeling
            // features. Types 2 and 3 make the same call and differ only in the faces they pass.
            switch (m_cmbRecognitionType) {
            case 1:
                recognizer->RecognizeFeatures(count, entities.data(), types, faces, m_chkMapFeatures,
                                              m_chkAssignColorAttr, m_chkAddCadAttr, features);
                break;
            case 2:
                recognizer->RecognizeNxFeatures(count, entities.data(), types, faces, m_chkMapFeatures,
                                                m_chkAssignColorAttr, features);
                break;
            case 3:
                // The floor faces take the place of the limit faces read above; the two sets are
                // not merged.
                faces = GetFacesOfCollector(m_floorFaces.get());
                recognizer->RecognizeNxFeatures(count, entities.data(), types, faces, m_chkMapFeatures,
                                                m_chkAssignColorAttr, features);
                break;
            case 4:
                break;
            default:
                recognizer->IdentifyNxFeatures(count, entities.data(), types, faces, m_chkMapFeatures,
                                               m_chkAssignColorAttr, m_chkUseFeatureNameAsType, features);
                break;
            }
        } catch (ERROR::Exception& e) {
            e.AddSourcePosition(MERROW_FILE, __LINE__);
            // Any other error leaves the method here, before KeepFeatures, so nothing from that
            // run enters the kept set.
            if (e.Number() != kRecognitionStopped && e.Number() != kRecognitionWarning)
                throw;
            // What was found before the recognizer stopped is kept below.
            ERROR_note(MERROW_FILE, __LINE__, "Feature recognition ended with error %d: %s", e.Number(),
                       e.Message().c_str());
            result = e.Number();
        }
    }
    // Works on the whole vector, so tags the caller already had in it are finished, kept and named
    // too. It also runs without a recognizer and for type 4.
    KeepFeatures(features);
    return result;
}

tag_t FeatureRecognitionBuilder::CreateFeature(const char* type, int count, const tag_t* entities, int secondCount,
                                               const tag_t* secondEntities, bool reset)
{
    // Comes before the argument checks, so a call that ends up returning NULL_TAG has still
    // emptied the set.
    if (reset)
        m_recognizedFeatures.get()->reset();
    std::vector<tag_t> joined;
    if (entities && count > 0)
        joined.assign(entities, entities + count);
    if (secondEntities && secondCount > 0)
        joined.insert(joined.end(), secondEntities, secondEntities + secondCount);
    // A null list or a count of 0 contributes nothing; only when both lists are empty is there
    // nothing to build on.
    if (!type || joined.empty())
        return NULL_TAG;
    // The body comes from the first joined entity: the first of entities, or the first of
    // secondEntities when the first list is empty.
    NCFEAT* feature = NCFEAT_mfgftrFactory::object(CONTEXT_ask_work_part(), UString::from_locale(type), joined,
                                                   ES_solid_ask_body(joined[0]), kRecognitionSearchMethod);
    if (!feature)
        return NULL_TAG;
    KeepFeatures({feature->GetObjectTag()});
    return feature->GetObjectTag();
}

bool FeatureRecognitionBuilder::DeleteFeature(tag_t feature)
{
    // Removal from the set doubles as the membership test, so features this builder does not keep
    // are left alone.
    if (!OM_delete_from_tag_set(m_recognizedFeatures.get(), feature))
        return false;
    // The recognizer is told before the object is deleted, while the tag still names a live
    // feature.
    if (Cam::FeatureRecognizer* recognizer = GetRecognizer())
        recognizer->RemoveRecognizedFeature(feature);
    OM::Object* object = TAG_ask_pointer_of_tag(feature);
    UPDATE_delete_objects_immediately(&object, 1);
    return true;
}

void FeatureRecognitionBuilder::GetRecognizedFeatures(std::vector<tag_t>& features) const
{
    const OM::TagSet* set = m_recognizedFeatures.get();
    // Appends, so tags already in the vector stay in front.
    for (int i = 0, n = set->count(); i < n; ++i)
        features.push_back(set->at(i));
}

bool FeatureRecognitionBuilder::CanMapFeatures() const
{
    const Cam::FeatureRecognizer* recognizer = GetRecognizer();
    // A recognizer alone is not enough; it must also have an engine.
    return recognizer && recognizer->GetEngine();
}

void FeatureRecognitionBuilder::GetRegisteredFeatureTypes(std::vector<UString>& types)
{
    if (Cam::FeatureRecognizer* recognizer = GetRecognizer())
        recognizer->GetFeatureTypes(types);
}

void FeatureRecognitionBuilder::GetModelingFeatureTypes(std::vector<UString>& types)
{
    // The call needs a bool for its last argument; its value is not read here.
    bool unused = false;
    if (Cam::FeatureRecognizer* recognizer = GetRecognizer())
        recognizer->GetIdentificationFeatureTypes(m_chkUseFeatureNameAsType, types, unused);
}

tag_t FeatureRecognitionBuilder::CommitImpl()
{
    const tag_t part = ask_owning_part() ? ask_owning_part()->GetObjectTag() : CONTEXT_ask_work_part();
    // Taken before post-create runs, so that features it adds show up as the difference. With 10
    // and 11 in the part, 11 kept and 12 added by post-create, fresh becomes 11, 12.
    const std::vector<tag_t> before = MFM_ask_nc_features(part, nullptr);
    std::vector<tag_t> collected;
    std::vector<tag_t> fresh;
    try {
        const OM::TagSet* set = m_recognizedFeatures.get();
        // Kept tags that no longer resolve to a feature are passed over here.
        for (int i = 0, n = set->count(); i < n; ++i)
            if (NCFEAT* feature = RecognizedFeatureOf(set->at(i))) {
                feature->SetStatus(0);
                collected.push_back(feature->GetObjectTag());
                fresh.push_back(feature->GetObjectTag());
            }
        // The count alone lets a set of stale tags through; post-create then runs with a count of
        // 0 and the part is still compared with the earlier list.
        if (!collected.empty() || set->count() > 0) {
            MFM_apply_post_create(static_cast<int>(collected.size()), collected.data());
            const std::unordered_set<tag_t> known(before.begin(), before.end());
            // A kept feature that was in the part beforehand is in known, so it is not added to
            // fresh twice.
            for (tag_t t : MFM_ask_nc_features(part, nullptr))
                if (!known.count(t))
                    fresh.push_back(t);
        }
        // A reason number below 1 means there is no list to call.
        if (!fresh.empty())
            if (const int reason = CALLBACK_ask_reason_number(kRecognitionUpdateReason); reason >= 1) {
                // The record points into fresh, so its tags are valid only while the callbacks
                // run; a listener that needs them later has to copy them.
                FeatureRecognitionUpdate record{static_cast<int>(fresh.size()), fresh.data()};
                CALLBACK_call_list(reason, &record);
            }
    } catch (ERROR::Exception& e) {
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        throw;
    }
    return NULL_TAG;
}

void FeatureRecognitionBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // The collectors it made go with it at once, through their collection, unless a store still names them;
        // one it was given is the giver's.
        for (const OM::AttributeId* att : {&m_limitFacesAttId, &m_floorFacesAttId})
            OM::SetReferencedObject(this, *att, static_cast<OM::Object*>(nullptr));
        // Runs after both attributes were cleared, so the builder's own references no longer count
        // when DeleteOwn looks at the collectors.
        for (tag_t made : m_madeCollectors)
            merrow::glue::DeleteOwn(this, TAG_ask_pointer_of_tag(made), SC_collector::ClassId, [](OM::Object* collector) {
                if (auto* collectors =
                        dynamic_cast<IScCollector*>(ZELTA::ClassInitializer::GetUnjournalledInterface("ScCollector")))
                    collectors->DeleteCollector(collector->GetObjectTag());
            });
        // The recognizer outlives the builder, so it is reset and not deleted.
        if (Cam::FeatureRecognizer* recognizer = GetRecognizer())
            recognizer->Reset();
        // The base class goes last, after the steps that still read this builder's attributes.
        JAX_BUILDER::cascade_destroy();
    });
}

} // namespace VORN::CamBuilder
