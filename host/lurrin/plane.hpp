#pragma once
// Planes of the model (entity type 46): smart objects with an origin and a unit normal that can watch for
// modifications; the "Plane", "IPlane" and "PlaneCollection" interfaces.
#include "ostrane/smart_object.hpp"
#include "ulmark/interfaces.hpp"

#include <array>
#include <utility>
#include <vector>

class HOST_API PLANE : public SO {
public:
    PLANE(int a, void* b) : SO(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_originAttId, m_normalAttId, m_watchingAttId, m_modifiedAttId;
    tag_t make_copy() const override;

    // Starts (true) or stops recording modifications; either way nothing counts as modified yet.
    void WatchModifications(bool watch);
    // Modified since the watch started, or marked.
    bool WasModified() const { return m_modified; }
    void MarkAsModified();
    bool IsWatching() const { return m_watching; }

    // Attributes, public for the registration rows.
    double m_origin[3];
    double m_normal[3];
    bool m_watching;
    bool m_modified;
};

// "Plane" (unjournalled): a copy of a plane, as a record whose first value is the new plane's tag (0: none).
struct PLANE_copy_s {
    tag_t plane;
};
class HOST_API IPlaneService : public ZELTA::Interface {
public:
    virtual PLANE_copy_s Copy(tag_t plane) = 0;
    // Readies an object without smart-object parameters for use as a plane; here it only records the call, in
    // the journal as "Plane.Prepare(<tag>)".
    virtual void Prepare(tag_t object) = 0;
};

// "IPlane" (unjournalled): origin and normal of a plane; a tag that names no plane raises 580106.
class HOST_API IPlane : public ZELTA::Interface {
public:
    virtual void AskOrigin(tag_t plane, double origin[3]) = 0;
    virtual void AskNormal(tag_t plane, double normal[3]) = 0;
    // Readies a plane made for the caller; options are the host's. Recorded, and journalled as
    // "IPlane.Configure(<tag>, <options>)".
    virtual void Configure(tag_t plane, int options) = 0;
};

// "PlaneCollection" (unjournalled): planes made in a part.
class HOST_API IPlaneCollection : public ZELTA::Interface {
public:
    // A new plane of the part through point with this normal; option is the host's. Recorded, and journalled as
    // "PlaneCollection.CreatePlane(<part>, (x, y, z), (i, j, k), <option>)".
    virtual tag_t CreatePlane(tag_t part, const double point[3], const double normal[3], int option) = 0;
};

// The origin and the unit normal of a plane; a tag that names no plane raises 580106.
HOST_API void PLANE_ask_point(tag_t plane, double point[3]);
HOST_API void PLANE_ask_direction(tag_t plane, double normal[3]);

// A new plane through origin with this normal (made a unit vector; a zero normal is kept as it is).
HOST_API tag_t PLANE_create(const double origin[3], const double normal[3]);

// Test surface.
HOST_API tag_t HOST_create_plane(std::array<double, 3> origin, std::array<double, 3> normal);
// The calls through "PlaneCollection" and IPlane::Configure since the host reset, in order.
struct HOST_PlaneCreation {
    tag_t part;
    std::array<double, 3> point;
    std::array<double, 3> normal;
    int option;
    tag_t plane; // the plane made
};
HOST_API const std::vector<HOST_PlaneCreation>& HOST_plane_creations();
HOST_API const std::vector<std::pair<tag_t, int>>& HOST_plane_configurations();
// Moves or turns a plane in place, a modification a watching plane records; undo-logged.
HOST_API void HOST_set_plane(tag_t plane, std::array<double, 3> origin, std::array<double, 3> normal);
