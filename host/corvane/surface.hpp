#pragma once
// Surface evaluation of the CAM core: set up the surface data of an entity, then evaluate a point and the normal at
// parameters. The stand-in answers what a test scripted for the entity.
#include "dostrel/om.hpp"

#include <array>
#include <vector>

// The surface data that cav902 fills.
struct srfdat {
    tag_t entity;
    double draftAngle;
    int materialSide;
    double toolAxis[3];
    double range[2][2]; // first and second value of each parameter range
};

// 0 when the surface data are set up; 1 for an entity without a scripted surface (data zeroed).
HOST_API int cav902(tag_t entity, double draftAngle, int materialSide, const double toolAxis[3], srfdat* data);
// 0 with the point and normal at the parameters (u, v); 1 for data without a surface (outputs untouched).
HOST_API int cav903(const srfdat* data, double u, double v, double point[3], double normal[3]);

// Test surface; the reset clears it.
struct HOST_Surface {
    std::array<double, 2> firstRange; // first and second value of the first parameter range
    std::array<double, 3> point;      // what cav903 answers, at any parameters
    std::array<double, 3> normal;
};
HOST_API void HOST_script_surface(tag_t entity, HOST_Surface surface);
// One evaluation: what cav902 was given and the parameters cav903 was given (NaN without a cav903 call).
struct HOST_SurfaceCall {
    tag_t entity;
    double draftAngle;
    int materialSide;
    std::array<double, 3> toolAxis;
    double u, v;
};
HOST_API const std::vector<HOST_SurfaceCall>& HOST_surface_calls();
