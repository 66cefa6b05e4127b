#pragma once
// Holder sections of a milling tool: objects of the core that the tool lists, bottom up, in its tag-array item 1062.
#include "dostrel/om.hpp"

#include <vector>

// One section of a holder: lower diameter, length, taper angle (radians) and corner radius. Every write is undoable.
class HOST_API HOLDER : public VORN::OM::TaggedObject {
public:
    HOLDER(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_valuesAttId;

    double ask_diameter() const { return m_values[0]; }
    double ask_length() const { return m_values[1]; }
    double ask_taper_angle() const { return m_values[2]; }
    double ask_corner_radius() const { return m_values[3]; }
    void set_diameter(double value) { set(0, value); }
    void set_length(double value) { set(1, value); }
    void set_taper_angle(double value) { set(2, value); }
    void set_corner_radius(double value) { set(3, value); }

    // The taper angle (radians) of a section of that lower and upper diameter and length, and the upper diameter
    // of a section of that lower diameter, taper angle and length.
    static double GetAngleFromUpperDia(double lowerDiameter, double upperDiameter, double length);
    static double GetUpperDiaFromAngle(double lowerDiameter, double angle, double length);

    // Attribute, public for the registration row.
    double m_values[4] = {};

private:
    void set(int k, double value);
};

class HOST_API HOLDERFactory {
public:
    // A new section, all values 0, in the part of the tool the tag names; null for a tag that names no tool and
    // while a test refuses sections (HOST_refuse_holders). Journal "HOLDERFactory::object(T1, <new tag>)".
    static HOLDER* object(tag_t tool);
};

// What the core's section check takes, in the order of the accessors; the angle as the caller shows it.
struct HOLDER_section_s {
    double diameter;
    double length;
    double taperAngle;
    double cornerRadius;
    bool operator==(const HOLDER_section_s&) const = default;
};
// 0 for a good section, else the core's code of the fault: what HOST_script_holder_section_check set (0 by default).
// Keeps every record it received.
HOST_API int HOLDER_validate_section(const HOLDER_section_s* section);

// Test surface; every host reset forgets it.
HOST_API void HOST_refuse_holders(bool refuse);
HOST_API void HOST_script_holder_section_check(int result);
HOST_API const std::vector<HOLDER_section_s>& HOST_holder_section_checks();
