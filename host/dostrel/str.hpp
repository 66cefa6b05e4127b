#pragma once
// String utilities of the host.
#include "host_export.hpp"

// Compares two texts as strcmp does, ignoring the case of ASCII letters; null reads as "".
HOST_API int STR_compare_i(const char* a, const char* b);
