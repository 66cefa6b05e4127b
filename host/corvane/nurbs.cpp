#include "nurbs.hpp"

double OPR_ask_nurbs_default_ang_tol() { return 0.1; }

double OPR_ask_nurbs_default_fit_tol(double intol, double outtol) { return (intol + outtol) / 3.0; }
