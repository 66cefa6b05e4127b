#pragma once
// Smart objects: model objects defined by parameters (points, directions, planes) that can be copied.
#include "dostrel/om.hpp"

#include <vector>

class HOST_API SO : public VORN::OM::TaggedObject {
public:
    static int ClassId;
    static VORN::OM::AttributeId m_parmsAttId;

    // A new object of the same kind and geometry; 0 when the kind cannot be copied.
    virtual tag_t make_copy() const { return NULL_TAG; }

    // Attributes, public for the registration rows.
    tag_t m_parms; // the defining parameters object, 0 for none

protected:
    SO(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
};

// The defining parameters of a smart object: the objects it is defined by, by position from 0.
class HOST_API SO_parms : public VORN::OM::TaggedObject {
public:
    SO_parms(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_objectsAttId;

    int ask_object_count() const { return m_objects.size(); }
    // The object at the position; a position outside 0 to ask_object_count() - 1 raises the object manager's
    // index error.
    tag_t ask_object(int position) const;

    // Attributes, public for the registration rows.
    VORN::OM::Vla<tag_t> m_objects;
};

// The parameters of a point on a face ("VORN::POINT_on_surface_parms").
class HOST_API POINT_on_surface_parms : public SO_parms {
public:
    POINT_on_surface_parms(int a, void* b) : SO_parms(a, b) {}
    static int ClassId;
};

// True when the tag names a live smart object.
HOST_API bool SO_is_so(tag_t object);
// The smart object's parameters object; null for none, for a gone one or for a tag that is no smart object.
HOST_API VORN::OM::Object* SO_ask_parms(tag_t object);

namespace ostrane {
// A copy of a smart object for the host's copy services; 0 for no smart object, a kind that cannot be copied,
// or while a test refuses copies.
HOST_API tag_t CopySmartObject(tag_t object);
} // namespace ostrane

// Test surface: new parameters of the class (SO_parms::ClassId, POINT_on_surface_parms::ClassId) that hold the
// objects in order; give them to a smart object with HOST_set_so_parms.
HOST_API tag_t HOST_create_so_parms(int classId, const std::vector<tag_t>& objects);
// Gives a smart object its parameters object (0 takes it away); undo-logged.
HOST_API void HOST_set_so_parms(tag_t object, tag_t parms);
// Every copy of a smart object (PARAM_copy_smart_object, the "Plane" interface) gives none while on.
HOST_API void HOST_fail_smart_copies(bool fail);

// Whether the tag names a live object of a smart-object class: SO and its kinds, and the model's classes that
// are smart objects without being kinds of SO here (a host library declares each with SO_define_subclass;
// lurrin declares the coordinate systems).
HOST_API bool SO_is_subclass(tag_t object);
HOST_API void SO_define_subclass(const char* className);
// Shows (1) or hides (0) the smart object (kelmora/entity_display.hpp); journal "SO_set_visibility_option(<tag>,
// <option>)".
HOST_API void SO_set_visibility_option(tag_t object, int option);
