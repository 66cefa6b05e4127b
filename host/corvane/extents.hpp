#pragma once
// Extents of an operation for automatic clearances: the box of what it machines in its machine coordinate system,
// which the stand-in takes from HOST_set_operation_extents.
#include "dostrel/om.hpp"
#include "lurrin/csys.hpp"
#include "wendal/math.hpp"

class OPR;

namespace Cam {

class HOST_API ExtentsBox {
public:
    // The flag is not used here.
    ExtentsBox(OPR* operation, bool flag);
    virtual ~ExtentsBox();
    ExtentsBox(const ExtentsBox&) = delete;
    ExtentsBox& operator=(const ExtentsBox&) = delete;

    // Minimum x, y, z and maximum x, y, z, and the machine coordinate system (absolute here) when csys is given;
    // false when the operation has no extents. The box is worked out once, until ResetBox.
    bool AskMcsBox(double* box, CSYS_s* csys);
    // The next question works the box out again.
    void ResetBox();
    // The tool axis (+Z here) and the largest distance of the box along it from the origin; false without extents.
    bool AskToolAxisMax(double& distance, VORN::Math::Vector3& normal);

private:
    bool Compute();
    tag_t m_operation;
    bool m_known = false;
    bool m_has = false;
    double m_box[6] = {};
};

} // namespace Cam

// The cylinder around the box along the tool axis (+Z): the point at the centre of its bottom, the axis, the radius
// that holds the box, and the box; false without a box or without extents.
HOST_API bool OprGetAutoCylinder(Cam::ExtentsBox* extentsBox, VORN::Math::Point3& point, VORN::Math::Vector3& axis,
                                 double& radius, double* box);

// Test surface; every host reset clears it.
// The extents of an operation, as AskMcsBox gives them; none by default.
HOST_API void HOST_set_operation_extents(const OPR* operation, const double box[6]);
// Extents boxes made and not yet deleted.
HOST_API int HOST_extents_boxes_alive();
// ResetBox calls since the reset.
HOST_API int HOST_extents_box_resets();
