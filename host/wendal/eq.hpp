#pragma once
// Tolerances of the modelling kernel.
#include "dostrel/host_export.hpp"

// Two lengths closer than this are equal; 0.001 unless a test sets it.
HOST_API double EQ_ask_length_tolerance();

// Test surface; back to 0.001 at every host reset.
HOST_API void HOST_set_length_tolerance(double tolerance);
