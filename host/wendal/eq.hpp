#pragma once
// Tolerances of the modelling kernel.
#include "dostrel/host_export.hpp"

// Two lengths closer than this are equal; 0.001 unless a test sets it.
HOST_API double EQ_ask_length_tolerance();

// Two plain numbers (factors, cosines, unit-vector components) closer than this are equal; 1e-10 unless a
// test sets it.
HOST_API double EQ_ask_number_tolerance();

// Test surface; back to 0.001 and 1e-10 at every host reset.
HOST_API void HOST_set_length_tolerance(double tolerance);
HOST_API void HOST_set_number_tolerance(double tolerance);
