#pragma once
// Template settings of PARAM objects (PARAM::is_template, PARAM::ask_propagate_template).
#include "corvane/param.hpp"

// Test surface: what the two queries answer for the object from now on (false by default); cleared by the
// host reset.
HOST_API void HOST_set_template_status(const PARAM* object, bool isTemplate);
HOST_API void HOST_set_propagate_template(const PARAM* object, bool propagate);
// The argument of the object's last ask_propagate_template, -1 when it was never asked.
HOST_API int HOST_propagate_template_asked_with(const PARAM* object);
