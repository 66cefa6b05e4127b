#pragma once
// Which transforms are "pilo" transforms: the occurrences under them are not looked up for the entities of a
// collector rule.
#include "dostrel/om.hpp"

// False unless a test marked the transform.
HOST_API bool XFORM_is_pilo_xform(tag_t xform);

// Test surface; the host reset forgets every mark.
HOST_API void HOST_set_pilo_xform(tag_t xform, bool pilo);
