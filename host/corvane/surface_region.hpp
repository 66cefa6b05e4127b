#pragma once
// Surface-region features of the CAM core: named sets of faces of a part, made from selected faces, from a seed
// face and its boundary, from every face of a body, or from the steep or flat side of an isocline subdivision.
// Each call that makes a feature may be made to answer null or raise (saltra's HOST_fail_feature_call, under its
// own name). Every call is journalled, e.g. SR_EXPLICIT_create_feature([12, 13], 1, "R1") (null for no name).
#include "saltra/feature_record.hpp"

// Parameters of a region of selected faces.
class HOST_API SR_EXPLICIT_PARMS : public FEATURE_PARMS {
public:
    SR_EXPLICIT_PARMS(int a, void* b) : FEATURE_PARMS(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_facesAttId, m_flagAttId;
    VORN::OM::Vla<tag_t> m_faces;
    int m_flag;
};

// Parameters of a region grown from a seed face up to boundary faces.
class HOST_API SR_SEED_PARMS : public FEATURE_PARMS {
public:
    SR_SEED_PARMS(int a, void* b) : FEATURE_PARMS(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_seedAttId, m_boundaryAttId, m_traverseAttId, m_angleAttId, m_flagAttId;
    tag_t m_seed;
    VORN::OM::Vla<tag_t> m_boundary;
    bool m_traverse;
    VORN::OM::Ref<VORN::OM::TaggedObject> m_angle; // the angle expression, owned; null without one
    int m_flag;
};

// Parameters of a region of every face of a body.
class HOST_API SR_FACES_PARMS : public FEATURE_PARMS {
public:
    SR_FACES_PARMS(int a, void* b) : FEATURE_PARMS(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_bodyAttId;
    tag_t m_body;
};

// Parameters of a region of the steep (true) or the flat side of an isocline subdivision.
class HOST_API SR_STEEP_PARMS : public FEATURE_PARMS {
public:
    SR_STEEP_PARMS(int a, void* b) : FEATURE_PARMS(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_bodyAttId, m_isoclineAttId, m_steepAttId;
    tag_t m_body;
    tag_t m_isocline;
    bool m_steep;
};

// Creation: the new feature's tag, on the part of the first face, the seed face or the body; 0 when it made
// none. Faces must be faces and bodies bodies (else 580106); no faces make no feature. The angle text of a seed
// region is an expression of the angle; empty or null: none.
HOST_API tag_t SR_EXPLICIT_create_feature(const tag_t* faces, int count, int flag, const char* name);
HOST_API tag_t SR_SEED_create_feature(tag_t seed, const tag_t* boundary, int count, bool traverse, const char* angle,
                                      int flag, const char* name);
HOST_API tag_t SR_FACES_create_feature(tag_t body, int flag, const char* name);
// The isocline feature must be one SUBDIV_ISOCLINE_create_feature made.
HOST_API tag_t SR_STEEP_create_feature(tag_t body, tag_t isocline, bool steep, const char* name);

// Edits: the feature's parameters take the values (undoable). A feature of another kind raises 580106.
HOST_API void SR_EXPLICIT_update_feature(FEATURE_RECORD* feature, const tag_t* faces, int count, int flag);
HOST_API void SR_SEED_update_feature(FEATURE_RECORD* feature, tag_t seed, const tag_t* boundary, int count,
                                     bool traverse, const char* angle, int flag);

// Reads: arrays on the host heap for the caller to SM_free (null when empty). A feature of another kind raises
// 580106.
HOST_API void SR_EXPLICIT_read_parms(FEATURE_RECORD* feature, tag_t** faces, int* count, int* flag);
HOST_API void SR_SEED_read_parms(FEATURE_RECORD* feature, tag_t* seed, tag_t** boundary, int* count, bool* traverse,
                                 tag_t* angle, int* flag);

namespace corvane {
// Journal text of tags: "[12, 13]"; of a name: quoted, or null.
HOST_API std::string TagsText(const tag_t* tags, int count);
HOST_API std::string NameText(const char* name);
// Raises 580106 unless the tag names an object of the class.
HOST_API void CheckClass(tag_t tag, int classId);
} // namespace corvane
