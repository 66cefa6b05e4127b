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

// A feature; its body references are its own and go with it.
class HOST_API FEATURE_RECORD : public VORN::OM::TaggedObject {
public:
    FEATURE_RECORD(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_brefsAttId;
    VORN::OM::RefVla<BREF> m_brefs;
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
