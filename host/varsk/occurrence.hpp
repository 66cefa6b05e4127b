#pragma once
// Occurrences: entities of an assembly that stand for a prototype entity placed by a transform.
#include "dostrel/om.hpp"

class HOST_API OCC_occurrence : public VORN::OM::TaggedObject {
public:
    OCC_occurrence(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_prototypeAttId, m_xformAttId;
    tag_t m_prototype;
    tag_t m_xform;
};

HOST_API bool OCC_is_occurrence(tag_t tag);
// The prototype of an occurrence; 0 for a tag that is no occurrence.
HOST_API tag_t OCC_ask_prototype_of_occ(tag_t occurrence);
// The same on objects: the prototype's object is null for no occurrence, a prototype 0 or one that is gone.
HOST_API bool OCC_is_occurrence_p(const VORN::OM::Object* object);
HOST_API VORN::OM::Object* OCC_ask_prototype_of_occ_p(const VORN::OM::Object* occurrence);

// The occurrences of the entity that belong to the part, in the order they were made, in a host-heap array the
// caller frees with SM_free (null when none); returns their number.
HOST_API int OCC_ask_occs_of_entity_in_part(tag_t entity, tag_t part, tag_t** occurrences);

// Test surface: an occurrence of the prototype under the transform.
// It belongs to the work part unless HOST_set_part_of_object says otherwise.
HOST_API tag_t HOST_create_occurrence(tag_t prototype, tag_t xform);

// ---- Lightweight occurrences: stand-ins that must be promoted before a feature links them.
// Whether the tag is an occurrence a test made lightweight and nobody promoted since.
HOST_API bool OCC_is_lw_occurrence(tag_t tag);
// Makes the occurrence a full one; journal "OCC_promote_lwo(<tag>)". Not undone.
HOST_API void OCC_promote_lwo(tag_t occurrence);
// Test surface: the occurrence is lightweight until promoted; the host reset forgets it.
HOST_API void HOST_set_lw_occurrence(tag_t occurrence);
