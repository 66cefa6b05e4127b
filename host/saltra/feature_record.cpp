/*
 * Registers body references, face references, feature parameters and feature records with the
 * object manager, and creates and reads them. New objects come from the object factory and get
 * their values through the attribute ids, while the readers go straight to the members. A separate
 * table of requested failures, filled by HOST_fail_feature_call and used up by FeatureCallFails,
 * lets a named feature call fail on demand.
 */
#include "feature_record.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part.hpp"

#include <map>
#include <string>

namespace OM = VORN::OM;

// The attribute rows and registrants below receive the addresses of these ids, which hold nothing
// useful before registration.
int BREF::ClassId = 0;
OM::AttributeId BREF::m_bodyAttId;
int FEATURE_RECORD::ClassId = 0;
OM::AttributeId FEATURE_RECORD::m_brefsAttId, FEATURE_RECORD::m_parmsAttId, FEATURE_RECORD::m_nameAttId;
int FREF::ClassId = 0;
OM::AttributeId FREF::m_faceAttId;
int FEATURE_PARMS::ClassId = 0;

namespace {
OM::ClassAttributeStruct g_brefRows[] = {
    OM::HostRow(&BREF::ClassId, &BREF::m_bodyAttId, "m_body", HOST_OFFSET(BREF, m_body), OM::TypeTag,
                OM::FlagPlain),
};
// The lists of allowed classes end with a null pointer, as no length goes with them.
const char* const g_brefClasses[] = {"VORN::BREF", nullptr};
const char* const g_parmsClasses[] = {"VORN::FEATURE_PARMS", nullptr};
// The body references and the parameters are flagged as owned, which ties their life to the
// feature's. The row count is written as a literal 3 in this class's registrant, so adding a row
// means changing it there as well.
OM::ClassAttributeStruct g_featureRows[] = {
    OM::HostRow(&FEATURE_RECORD::ClassId, &FEATURE_RECORD::m_brefsAttId, "m_brefs",
                HOST_OFFSET(FEATURE_RECORD, m_brefs), OM::VarArrayType(OM::TypeReference), OM::FlagTextOrArray | OM::FlagOwned,
                g_brefClasses),
    // Parameters and name of the feature.
    OM::HostRow(&FEATURE_RECORD::ClassId, &FEATURE_RECORD::m_parmsAttId, "m_parms",
                HOST_OFFSET(FEATURE_RECORD, m_parms), OM::TypeReference, OM::FlagOwnedReference, g_parmsClasses),
    OM::HostRow(&FEATURE_RECORD::ClassId, &FEATURE_RECORD::m_nameAttId, "m_name", HOST_OFFSET(FEATURE_RECORD, m_name),
                OM::TypeText, OM::FlagTextOrArray),
};
OM::ClassAttributeStruct g_frefRows[] = {
    OM::HostRow(&FREF::ClassId, &FREF::m_faceAttId, "m_face", HOST_OFFSET(FREF, m_face), OM::TypeTag, OM::FlagPlain),
};
OM::ClassRegistrant* const g_frefClass = new OM::ClassRegistrant(
    "VORN::FREF", 0, nullptr, &FREF::ClassId, 0, 4096, 1, g_frefRows, "VORN::OM::TaggedObject", "VORN::SALTRA", 0,
    nullptr, 0, OM::HostCreate<FREF>, OM::HostSizeOf<FREF>, nullptr, nullptr);
// Abstract: only the parameters of a kind of feature are made.
OM::ClassRegistrant* const g_parmsClass = new OM::ClassRegistrant(
    "VORN::FEATURE_PARMS", 0, nullptr, &FEATURE_PARMS::ClassId, 0, 4097, 0, nullptr, "VORN::OM::TaggedObject",
    "VORN::SALTRA", 0, nullptr, 0, nullptr, nullptr, nullptr, nullptr);
OM::ClassRegistrant* const g_brefClass = new OM::ClassRegistrant(
    "VORN::BREF", 0, nullptr, &BREF::ClassId, 0, 4096, 1, g_brefRows, "VORN::OM::TaggedObject", "VORN::SALTRA", 0,
    nullptr, 0, OM::HostCreate<BREF>, OM::HostSizeOf<BREF>, nullptr, nullptr);
OM::ClassRegistrant* const g_featureClass = new OM::ClassRegistrant(
    "VORN::FEATURE_RECORD", 0, nullptr, &FEATURE_RECORD::ClassId, 0, 4096, 3, g_featureRows,
    "VORN::OM::TaggedObject", "VORN::SALTRA", 0, nullptr, 0, OM::HostCreate<FEATURE_RECORD>,
    OM::HostSizeOf<FEATURE_RECORD>, nullptr, nullptr);
} // namespace

// Null slots are skipped, so the count can be below the array's length: slots A, null, B give the
// array A, B and the result 2.
int FREC_ask_brefs(FEATURE_RECORD* feature, BREF*** brefs)
{
    std::vector<BREF*> live;
    for (int i = 0; feature && i < feature->m_brefs.size(); ++i)
        if (BREF* b = feature->m_brefs[i])
            live.push_back(b);
    // Callers that only want the number may pass null. The output is cleared first, so it is null
    // rather than unset when there is nothing to allocate.
    if (brefs) {
        *brefs = nullptr;
        if (!live.empty()) {
            *brefs = static_cast<BREF**>(SM_alloc(sizeof(BREF*) * live.size()));
            for (std::size_t i = 0; i < live.size(); ++i)
                (*brefs)[i] = live[i];
        }
    }
    return static_cast<int>(live.size());
}

tag_t BREF_ask_body(const BREF* bref) { return bref ? bref->m_body : NULL_TAG; }

BREF* BREF_of_tag(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    // The class is checked before the cast, because a tag can name an object of any kind.
    return o && OM::IsSubClass(o->GetClassId(), BREF::ClassId) ? static_cast<BREF*>(o) : nullptr;
}

tag_t HOST_create_bref(tag_t body)
{
    auto* b = static_cast<BREF*>(OM::ObjectFactory::CreateObject(BREF::ClassId, 1, nullptr));
    OM_set_tag(b, BREF::m_bodyAttId, body);
    return b->GetObjectTag();
}

FEATURE_RECORD* HOST_create_feature(const std::vector<tag_t>& bodies)
{
    auto* f = static_cast<FEATURE_RECORD*>(OM::ObjectFactory::CreateObject(FEATURE_RECORD::ClassId, 1, nullptr));
    for (tag_t body : bodies) {
        // The old length is the index of the new slot: for two bodies n is 0 and then 1, and the
        // array grows to 1 and then 2. The slot has to exist before the pointer is set.
        int n = f->m_brefs.size();
        OM_set_array_length(f, FEATURE_RECORD::m_brefsAttId, n + 1);
        OM::PointerVla::SetOneWayPointerValue(f, FEATURE_RECORD::m_brefsAttId, n,
                                              TAG_ask_pointer_of_tag(HOST_create_bref(body)));
    }
    return f;
}

// ---- Parameters, names and face references of features.

namespace {
std::map<std::string, HOST_FeatureFault> g_faults;
HOST_RESET_HOOK([] { g_faults.clear(); });
} // namespace

FEATURE_PARMS* FREC_ask_parms_of_frec(FEATURE_RECORD* feature) { return feature ? feature->m_parms.get() : nullptr; }

tag_t CM_ask_eid_of_object(tag_t object) { return TAG_ask_pointer_of_tag(object) ? object : NULL_TAG; }

void FREC_ask_displayed_name(tag_t feature, char** name)
{
    OM::Object* o = TAG_ask_pointer_of_tag(feature);
    // The cast below relies on this call throwing, since the object may be null or of another
    // class here.
    if (!o || !OM::IsSubClass(o->GetClassId(), FEATURE_RECORD::ClassId))
        OM::ThrowBadObjectError(o, FEATURE_RECORD::ClassId);
    // A feature without a name yields an allocated empty text, so the caller frees the result in
    // either case.
    const char* given = static_cast<FEATURE_RECORD*>(o)->m_name;
    *name = SM_string_copy(given ? given : "");
}

tag_t BREF_ask_pyxeid_of_bref(const BREF* bref) { return BREF_ask_body(bref); }
tag_t FREF_ask_pyx_eid_of_fref(const FREF* fref) { return fref ? fref->m_face : NULL_TAG; }

FEATURE_RECORD* saltra::CreateFeature(tag_t part, FEATURE_PARMS* parms, const char* name)
{
    auto* f = static_cast<FEATURE_RECORD*>(OM::ObjectFactory::CreateObject(FEATURE_RECORD::ClassId, 1, nullptr));
    // With part 0 the feature stays where the factory put it.
    if (part)
        HOST_set_part_of_object(f->GetObjectTag(), part);
    OM::SetReferencedObject(f, FEATURE_RECORD::m_parmsAttId, parms);
    // An empty name is treated like a null one and leaves the attribute unset.
    if (name && *name)
        OM_set_string(f, FEATURE_RECORD::m_nameAttId, name);
    return f;
}

BREF* saltra::CreateBref(tag_t body) { return BREF_of_tag(HOST_create_bref(body)); }

FREF* saltra::CreateFref(tag_t face)
{
    auto* r = static_cast<FREF*>(OM::ObjectFactory::CreateObject(FREF::ClassId, 1, nullptr));
    OM_set_tag(r, FREF::m_faceAttId, face);
    return r;
}

// Counts down and fires once. With after at 2, the first two calls lower it to 1 and 0 and return
// false, the third removes the entry and fails, and the fourth finds no entry and succeeds.
bool saltra::FeatureCallFails(const char* call)
{
    auto it = g_faults.find(call);
    if (it == g_faults.end())
        return false;
    if (it->second.after > 0) {
        --it->second.after;
        return false;
    }
    // Copied because erasing the entry invalidates the iterator. The erase comes before the throw,
    // so a raised failure is also spent after one call.
    const HOST_FeatureFault fault = it->second;
    g_faults.erase(it);
    if (!fault.raise)
        return true;
    VORN::ERROR::Exception error(fault.error, std::string(call) + " failed", "saltra", __LINE__);
    error.SetKind(fault.kind);
    throw error;
}

// A second request for the same call replaces the pending one, its remaining count included; other
// calls keep theirs.
void HOST_fail_feature_call(const char* call, HOST_FeatureFault fault) { g_faults[call] = fault; }
