#pragma once
// Defaults of the NURBS motion output of operations.
#include "dostrel/host_export.hpp"

// Angle tolerance used where an operation holds none.
HOST_API double OPR_ask_nurbs_default_ang_tol();
// Fit tolerance that goes with an intol and outtol.
HOST_API double OPR_ask_nurbs_default_fit_tol(double intol, double outtol);
