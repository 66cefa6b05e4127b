#pragma once
// Flow-cut containments (Cam::Containment, pellarn/scopr.hpp): their making and initialisation, the operation's
// list of them (PARAM::ask_containment, PARAM::set_containments, item 435), and the core's type code of an object
// (PARAM::ask_type_code).
#include "pellarn/scopr.hpp"

// Test surface: the type code PARAM::ask_type_code answers for the object from now on (0 by default).
HOST_API void HOST_set_type_code(const PARAM* object, int code);
