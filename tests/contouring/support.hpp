#pragma once
// What the contouring tests share: a surface-contouring operation with its contouring method and drive code,
// and a snapshot of a builder's attributes for undo checks.
#include "corvane/operations.hpp"
#include "dostrel/om.hpp"
#include "support/fixtures.hpp"

#include <string>

namespace ctest {

// An operation of a geometry group with method 0 and the drive code in item 291 and as its drive type (no
// drive data: SCOPR_change_dpm gives them).
inline SCOPR* Contouring(mtest::Fixture& f, int drive, const char* name = "S")
{
    SCOPR* s = f.make_operation<SCOPR>(name, f.group("G"));
    s->set_int(373, 0);
    s->set_int(291, drive);
    HOST_set_dpm_type(s, drive);
    return s;
}

// Values of the operation's own that pass the contouring cut-parameter checks where the stand-in's items hold 0:
// ramp angles of 45 degrees, a stepover limit of 100 and rotary limits of 0 to 180 degrees.
inline void CheckedCutValues(SCOPR* s)
{
    constexpr double radian = 0.017453292519943285;
    s->set_real(401, 45 * radian);
    s->set_real(402, 45 * radian);
    s->set_real(453, 100);
    s->set_real(7363, 180 * radian);
}

// Every attribute of the object as one text.
inline std::string Attributes(const VORN::OM::Object* object)
{
    std::string out;
    for (const HOST_Attribute& a : HOST_attributes(object))
        out += a.name + "=" + a.value + ";";
    return out;
}

} // namespace ctest
