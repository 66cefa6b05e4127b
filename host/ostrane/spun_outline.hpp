#pragma once
// Spun outlines of the part modelling library: the outline a solid sweeps about the spindle axis, built from rows
// of section planes given by angle (start angle, increment, number of planes) or by points.
#include "dostrel/om.hpp"

#include <cstddef>
#include <vector>

// The record a caller fills and passes by address; the four arrays are the caller's.
struct SPUNOUTLINE_parms_data_s {
    bool blank;       // true for the blank's outline
    tag_t csys;       // coordinate system
    int csysType;     // PARAM_scs_type_t
    int method;       // creation method
    int count;        // rows
    double* startAngles;
    tag_t* points;
    double* increments;
    int* numbers;
};
static_assert(sizeof(tag_t) == 4);
static_assert(offsetof(SPUNOUTLINE_parms_data_s, csys) == 4);
static_assert(offsetof(SPUNOUTLINE_parms_data_s, csysType) == 8);
static_assert(offsetof(SPUNOUTLINE_parms_data_s, method) == 12);
static_assert(offsetof(SPUNOUTLINE_parms_data_s, count) == 16);
static_assert(offsetof(SPUNOUTLINE_parms_data_s, startAngles) == 24);
static_assert(offsetof(SPUNOUTLINE_parms_data_s, points) == 32);
static_assert(offsetof(SPUNOUTLINE_parms_data_s, increments) == 40);
static_assert(offsetof(SPUNOUTLINE_parms_data_s, numbers) == 48);
static_assert(sizeof(SPUNOUTLINE_parms_data_s) == 56);

// The spun-outline parameters kept with a turning boundary: the creation method and the four row arrays.
class HOST_API SPUNOUTLINE_parms {
public:
    int ask_method() const { return method; }
    const std::vector<double>& ask_start_angles() const { return startAngles; }
    const std::vector<tag_t>& ask_points() const { return points; }
    const std::vector<double>& ask_increments() const { return increments; }
    const std::vector<int>& ask_numbers() const { return numbers; }

    int method = 0;
    std::vector<double> startAngles;
    std::vector<tag_t> points;
    std::vector<double> increments;
    std::vector<int> numbers;
};
