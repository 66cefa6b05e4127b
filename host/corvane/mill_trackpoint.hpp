#pragma once
// Tracking points of a milling tool as the core makes them: a TRACKPOINT (corvane/cutter.hpp) with three reals and
// five integers; its name is the object's user name (OM::UserObjectName, dostrel/user_name.hpp).
#include "corvane/cutter.hpp"

class HOST_API MILL_TRACKPOINT : public TRACKPOINT {
public:
    using BaseKind = TRACKPOINT;
    static constexpr const char* ClassName = "VORN::MILL_TRACKPOINT";
    static int ClassId;
    static VORN::OM::AttributeId m_realsAttId, m_intsAttId;
    MILL_TRACKPOINT(int a, void* b) : TRACKPOINT(a, b) {}

    // Null arrays are passed over.
    void ask_values(double reals[3], int ints[5]) const;
    // Undoable; journal "MILL_TRACKPOINT::set_values(<tag>, (1, 2, 3), (4, 5, 6, 7, 8))".
    void set_values(const double reals[3], const int ints[5]);

    // Attributes, public for the registration rows.
    double m_reals[3] = {};
    int m_ints[5] = {};
};

class HOST_API MILL_TRACKPOINTFactory {
public:
    // A new point, without name and all values 0, in the part of the tool the tag names, which does not list it
    // yet; null for a tag that names no tool and while a test refuses points (HOST_refuse_mill_trackpoints).
    // Journal "MILL_TRACKPOINTFactory::object(T1, <new tag>)".
    static MILL_TRACKPOINT* object(tag_t tool);
};

// Test surface; every host reset lifts it.
HOST_API void HOST_refuse_mill_trackpoints(bool refuse);
