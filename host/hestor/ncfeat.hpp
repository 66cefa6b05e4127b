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
    // The feature's name (HOST_set_feature_name); "" by default.
    const char* AskName() const;
    // The operations that machine the feature, in the order they were given (HOST_set_feature_operations, and
    // those of the feature processes made for it, hestor/fbm_geom.hpp); those gone are passed over.
    std::vector<tag_t> AskOperations() const;
    // The feature services' last step of making a feature; recorded as "FinishCreation(<tag>)"
    // (hestor/feature_recognizer.cpp).
    void FinishCreation();
    // The feature's status (0 on a new one); recorded as "SetStatus(<tag>, <status>)".
    void SetStatus(int status);
    int AskStatus() const;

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
// The feature's name and its operations, in place of those given before; the host reset forgets them.
HOST_API void HOST_set_feature_name(const NCFEAT* feature, const char* name);
HOST_API void HOST_set_feature_operations(const NCFEAT* feature, const std::vector<tag_t>& operations);
// Appends operations to those the feature has (hestor/fbm_geom.cpp when a feature process is made).
HOST_API void HOST_add_feature_operations(const NCFEAT* feature, const std::vector<tag_t>& operations);
