#pragma once
// The isocline subdivision feature: divides a body's faces where their slope against a direction crosses an
// angle, optionally limited by a cut direction.
#include "saltra/feature_record.hpp"

class HOST_API SUBDIV_ISOCLINE_parms : public FEATURE_PARMS {
public:
    SUBDIV_ISOCLINE_parms(int a, void* b) : FEATURE_PARMS(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_bodyAttId, m_facesAttId, m_angleAttId, m_directionAttId, m_cutDirectionAttId;

    BREF* ask_body() const { return m_body.get(); }
    // The references of the excluded faces, in order.
    int ask_face_count() const { return m_faces.size(); }
    FREF* ask_face(int index) const { return m_faces[index]; }
    tag_t ask_angle() const { return m_angle.tag(); } // an expression
    tag_t ask_direction() const { return m_direction; }
    tag_t ask_cut_direction() const { return m_cutDirection; }

    // Edits, undoable and journalled as "SUBDIV_ISOCLINE_parms::set_faces(<feature parms>, [tags])" and so on.
    void set_faces(int count, const tag_t* faces);
    void set_angle(const char* angle);
    void set_direction(tag_t direction);
    void set_cut_direction(tag_t direction);

    // Attributes, public for the registration rows; the references are the parameters' own.
    VORN::OM::Ref<BREF> m_body;
    VORN::OM::RefVla<FREF> m_faces;
    VORN::OM::Ref<VORN::OM::TaggedObject> m_angle;
    tag_t m_direction;
    tag_t m_cutDirection;
};

// A new isocline feature on the body's part; 0 when it made none (HOST_fail_feature_call under this name).
// The body must be a body and the excluded faces faces (else 580106). Journalled.
HOST_API tag_t SUBDIV_ISOCLINE_create_feature(tag_t body, const tag_t* excluded, int count, const char* angle,
                                              tag_t direction, tag_t cutDirection);
