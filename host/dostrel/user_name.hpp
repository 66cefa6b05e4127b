#pragma once
// User names of objects: the name a user gives an object of the object manager (a tracking point, a group).
#include "dostrel/om.hpp"

namespace VORN::OM {
class HOST_API UserObjectName {
public:
    // Names the object (null or "" takes its name away). Undoable; journal
    // "OM::UserObjectName::Set(<tag>, "<name>")". A null object raises 580105.
    static void Set(Object* object, const char* name);
    // The object's name, "" for none; valid until its name changes.
    static const char* Get(const Object* object);
};
} // namespace VORN::OM
