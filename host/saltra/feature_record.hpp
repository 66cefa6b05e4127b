#pragma once
// Feature records of the component model and the body references they hold.
#include "dostrel/om.hpp"

#include <vector>

// A body reference: stands for one body of the model.
class HOST_API BREF : public VORN::OM::TaggedObject {
public:
    BREF(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_bodyAttId;
    tag_t m_body;
};

// A face reference: stands for one face of the model.
class HOST_API FREF : public VORN::OM::TaggedObject {
public:
    FREF(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_faceAttId;
    tag_t m_face;
};

// The parameters of a feature; each kind of feature derives its own.
class HOST_API FEATURE_PARMS : public VORN::OM::TaggedObject {
public:
    FEATURE_PARMS(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
};

// A feature; its body references and its parameters are its own and go with it.
class HOST_API FEATURE_RECORD : public VORN::OM::TaggedObject {
public:
    FEATURE_RECORD(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_brefsAttId, m_parmsAttId, m_nameAttId;
    VORN::OM::RefVla<BREF> m_brefs;
    VORN::OM::Ref<FEATURE_PARMS> m_parms;
    char* m_name; // the name given at creation, null for none
};

// The feature's body references in a host-heap array the caller frees with SM_free (null when none); returns
// their number. A null feature has none.
HOST_API int FREC_ask_brefs(FEATURE_RECORD* feature, BREF*** brefs);
// The body a reference stands for; 0 for a null reference.
HOST_API tag_t BREF_ask_body(const BREF* bref);
// The reference of that tag, null for a tag that is no body reference.
HOST_API BREF* BREF_of_tag(tag_t tag);

// Test surface: a body reference, and a feature holding one new reference per body.
HOST_API tag_t HOST_create_bref(tag_t body);
HOST_API FEATURE_RECORD* HOST_create_feature(const std::vector<tag_t>& bodies);

// ---- Parameters, names and face references of features.

// The feature's parameters; null for a null feature or one without.
HOST_API FEATURE_PARMS* FREC_ask_parms_of_frec(FEATURE_RECORD* feature);
// The entity id of an object of the component model: its own tag while it lives, else 0.
HOST_API tag_t CM_ask_eid_of_object(tag_t object);
// The name shown for a feature as a host-heap text the caller frees with SM_free: the name it was given, else
// "". A tag that is no feature raises 580106.
HOST_API void FREC_ask_displayed_name(tag_t feature, char** name);
// The entity a reference stands for; 0 for a null reference.
HOST_API tag_t BREF_ask_pyxeid_of_bref(const BREF* bref);
HOST_API tag_t FREF_ask_pyx_eid_of_fref(const FREF* fref);

namespace saltra {
// A new feature record on the part (0: the work part) with the parameters (taken over) and the name (null or
// "" for none).
HOST_API FEATURE_RECORD* CreateFeature(tag_t part, FEATURE_PARMS* parms, const char* name);
HOST_API BREF* CreateBref(tag_t body);
HOST_API FREF* CreateFref(tag_t face);
// Whether the named feature call fails now as a test asked (HOST_fail_feature_call): true when it is to answer
// null; raises when it is to raise.
HOST_API bool FeatureCallFails(const char* call);
} // namespace saltra

// Test surface: the named call ("SR_EXPLICIT_create_feature", "SUBDIV_ISOCLINE_create_feature", ...) succeeds
// `after` more times, then answers null (raise false) or raises `error`, with the error's kind `kind`; once.
// The host reset lifts every such failure.
struct HOST_FeatureFault {
    int after = 0;
    bool raise = false;
    int error = 0;
    int kind = 0;
};
HOST_API void HOST_fail_feature_call(const char* call, HOST_FeatureFault fault);

// ---- Feature sets.

// A feature set: the group the features one modelling operation made belong to; it owns them, so that deleting
// the set deletes them.
class HOST_API FSET_group : public VORN::OM::TaggedObject {
public:
    FSET_group(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_membersAttId;
    VORN::OM::RefVla<FEATURE_RECORD> m_members;
};

// The feature set the feature belongs to; null for a null feature or one of no set.
HOST_API FSET_group* FSET_frec_ask_group_of_member(FEATURE_RECORD* feature);

namespace saltra {
// A new feature set holding the feature (null: an empty set).
HOST_API FSET_group* CreateFeatureSet(FEATURE_RECORD* member);
} // namespace saltra
