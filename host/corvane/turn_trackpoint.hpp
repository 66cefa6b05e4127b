#pragma once
// Tracking points of a turning tool as the core makes them: a TRACKPOINT (corvane/cutter.hpp) on one nose radius of
// the insert; its name is the object's user name (OM::UserObjectName, dostrel/user_name.hpp). Numbers and offsets
// are on the stored side of the tool's workspace (corvane/turn_tool.hpp).
#include "corvane/cutter.hpp"

struct TURN_TRACKPOINT_data_s {
    int radiusId;    // the nose radius; 0 the primary one
    int pointNumber; // 1 to 9 on that radius
    double angle;    // radians
    double value;
    double xOffset;
    double yOffset;
    int adjustRegister;
    int cutcomRegister;
};

class HOST_API TURN_TRACKPOINT : public TRACKPOINT {
public:
    using BaseKind = TRACKPOINT;
    static constexpr const char* ClassName = "VORN::TURN_TRACKPOINT";
    static int ClassId;
    static VORN::OM::AttributeId m_realsAttId, m_intsAttId;
    TURN_TRACKPOINT(int a, void* b) : TRACKPOINT(a, b) {}

    TURN_TRACKPOINT_data_s ask_data() const;
    // Undoable; journal "TURN_TRACKPOINT::set_data(<tag>, <radius id>, <point>, <angle>, <value>, <x>, <y>,
    // <adjust>, <cutcom>)".
    void set_data(const TURN_TRACKPOINT_data_s& data);

    // Attributes, public for the registration rows: angle, value, X, Y; radius id, point, adjust, cutcom.
    double m_reals[4] = {};
    int m_ints[4] = {};
};

class HOST_API TURN_TRACKPOINTFactory {
public:
    // A new point, unnamed and all values 0, in the part of the tool the tag names, which does not list it yet;
    // null for a tag that names no tool and while a test refuses points (HOST_refuse_turn_trackpoints).
    // Journal "TURN_TRACKPOINTFactory::object(T1, <new tag>)".
    static TURN_TRACKPOINT* object(tag_t tool);
};

// Test surface; every host reset lifts it.
HOST_API void HOST_refuse_turn_trackpoints(bool refuse);
