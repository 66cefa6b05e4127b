#pragma once
// Defaults of the NURBS motion output of operations.
#include "dostrel/host_export.hpp"

// Angle tolerance used where an operation holds none: 0.1 unless a test sets it.
HOST_API double OPR_ask_nurbs_default_ang_tol();
// Fit tolerance that goes with an intol and outtol: (intol + outtol) / 3 unless a test sets it.
HOST_API double OPR_ask_nurbs_default_fit_tol(double intol, double outtol);

// Test surface: fixed answers (any double, NaN too) until the host reset.
HOST_API void HOST_set_nurbs_default_ang_tol(double angle);
HOST_API void HOST_set_nurbs_default_fit_tol(double fit); // whatever the intol and outtol
