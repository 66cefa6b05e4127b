#pragma once
// Curve evaluators of the modeller: made for a curve, asked for the point of the curve closest to a point, freed.
// The stand-in does no geometry: each curve answers what a test scripted for its tag, and evaluators are counted.
#include "dostrel/host_export.hpp"
#include "dostrel/om.hpp"

#include <vector>

struct EVC_s;
typedef EVC_s* EVC_p_t;

// A new evaluator for the curve; null for a curve that has none (every tag without a script). Free it with
// EVC_free.
HOST_API EVC_p_t EVC_initialize(tag_t curve);
// Frees the evaluator; null does nothing.
HOST_API void EVC_free(EVC_p_t evaluator);
// The closest point of the evaluator's curve to the point: status 1 with the point and the curve's first
// derivative there in result (six doubles); any other status leaves result alone. The four in-out values are the
// query's options (the stand-in records them and changes none). Raises what the curve's script says.
HOST_API void em015c(const double point[3], EVC_p_t evaluator, int* option1, double* option2, int* option3,
                     double* option4, double result[6], int* status);

// ---- Test surface; the host reset forgets it.

// The curve has an evaluator, whose query answers the status with the point and derivative.
HOST_API void HOST_script_curve(tag_t curve, int status, const double point[3], const double derivative[3]);
// The curve's query raises the error (0: it answers again).
HOST_API void HOST_script_curve_error(tag_t curve, int error);
struct HOST_CurveQuery {
    tag_t curve = NULL_TAG;
    double point[3] = {0, 0, 0};
    int option1 = 0;
    double option2 = 0;
    int option3 = 0;
    double option4 = 0;
};
// The queries asked since the reset, in order.
HOST_API std::vector<HOST_CurveQuery> HOST_curve_queries();
// Evaluators made and freed since the reset.
HOST_API int HOST_evaluators_made();
HOST_API int HOST_evaluators_freed();
