#pragma once
// Machine coordinate systems of the CAM processors (second part).
#include "dostrel/om.hpp"
#include "wendal/math.hpp"
#include "wendal/mtx3.hpp"

#include <vector>

class PARAM;

// Brings the objects that depend on the group's MCS up to date before the group takes the MCS. Journalled as
// MCS_update_objects(<group>, <mcs>).
HOST_API void MCS_update_objects(tag_t mcs, PARAM* group);

// The orientation and origin of a lathe's work coordinate system in the MCS for a work-plane type, the XC and YC
// mappings and the offset. Answers what a test scripted: false and the outputs left alone unless it scripted true.
HOST_API bool MCS_compute_wcs_orientation_and_origin(tag_t mcs, int workPlaneType, int xcMapping, int ycMapping,
                                                     double offset, MTX3_s* matrix, VORN::Math::Point3* origin);

// Test surface, forgotten at the host reset.
HOST_API void HOST_script_wcs_orientation(bool result, const MTX3_s& matrix, const VORN::Math::Point3& origin);
struct HOST_WcsOrientationCall {
    tag_t mcs;
    int workPlaneType, xcMapping, ycMapping;
    double offset;
};
// Every call of MCS_compute_wcs_orientation_and_origin, in order.
HOST_API std::vector<HOST_WcsOrientationCall> HOST_wcs_orientation_calls();
