#pragma once
// The CAM-object face of a PARAM: a name that the automation layer may change, and whether it is fixed.
#include "corvane/param.hpp"

// The current name: the last one given, else the name it was made with.
HOST_API const char* CAM_object_ask_name(const PARAM* object);
// Renames the object; undone with the other changes of the step.
HOST_API void CAM_object_set_name(PARAM* object, const char* name);
// Objects whose name the system keeps (a fixed-name object is never renamed).
HOST_API bool CAM_object_is_name_fixed(const PARAM* object);
