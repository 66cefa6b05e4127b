#pragma once
// Machining features: each keeps, per operation that machines it, its own start and end events.
#include "hestor/feature_set.hpp"

class PARAM;
class PATH_entity;

// A feature of the model (Cam::Feature): a set holds it, an in-process feature wraps it.
class HOST_API NCFEAT : public Cam::Feature {
public:
    NCFEAT(int a, void* b) : Cam::Feature(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_startOpsAttId, m_startEventsAttId, m_endOpsAttId, m_endEventsAttId;

    // The event entity of the feature for that operation, or null.
    PATH_entity* GetStartEvents(PARAM* operation) const;
    PATH_entity* GetEndEvents(PARAM* operation) const;
    // Deletes the entity of that operation, when there is one.
    void DeleteStartEvents(PARAM* operation);
    void DeleteEndEvents(PARAM* operation);
    // The feature takes the entity over; one it held before for that operation is deleted.
    void SetStartEvents(PARAM* operation, PATH_entity* events);
    void SetEndEvents(PARAM* operation, PATH_entity* events);
    // Whether the feature lies on the entity (HOST_set_feature_entities); false for none.
    bool IsOnEntity(tag_t entity) const;

    // Parallel arrays: operation tag and entity tag.
    VORN::OM::Vla<tag_t> m_startOps;
    VORN::OM::Vla<tag_t> m_startEvents;
    VORN::OM::Vla<tag_t> m_endOps;
    VORN::OM::Vla<tag_t> m_endEvents;

private:
    int find(bool start, const PARAM* operation) const;
    void remove(bool start, int position);
    void set(bool start, PARAM* operation, PATH_entity* events);
};

// Test surface.
HOST_API NCFEAT* HOST_create_feature();
// The entities the feature lies on, in place of those given before; the host reset forgets them.
HOST_API void HOST_set_feature_entities(const NCFEAT* feature, const std::vector<tag_t>& entities);
