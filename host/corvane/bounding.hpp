#pragma once
// Blank shapes the CAM core derives from a group's part geometry: the bounding block in a coordinate system,
// the blank direction, and the parametric geometry data that grows the part into a derived blank.
#include "dostrel/om.hpp"
#include "lurrin/csys.hpp"
#include "wendal/math.hpp"

#include <string>
#include <vector>

class PARAM;
struct RING_header_s;

namespace Cam {

class HOST_API BoundingGeometry {
public:
    // The box of the list's geometry in the coordinate system (minimum x, y, z, maximum x, y, z); false when
    // it cannot be worked out.
    static bool CalculateBoundingBlock(RING_header_s* list, CSYS_s* csys, double box[6]);
    // The body of the box grown by the offsets, in the coordinate system: its tags, none on failure.
    static std::vector<tag_t> CreateParametricBoundingBlock(CSYS_s* csys, double offsets[6], double box[6]);
    // The blank direction of the group: worked out from its geometry when automatic, else the direction of
    // the vector object ((0, 0, 1) without one).
    static VORN::Math::Vector3 CalculateDirection(PARAM* group, bool automatic, tag_t vector);
};

// The part geometry of a group as the core grows it into derived blanks.
class HOST_API IParametricGeometryData {
public:
    enum BlankType : int { BlankType0 = 0, BlankType1 = 1, BlankType2 = 2 };
    virtual ~IParametricGeometryData() = default;
    virtual void SetOffsets(double minusZ, double plusZ, double partOffset) = 0;
    // The bodies of the blank of that type with the offsets set; none on failure.
    virtual std::vector<tag_t> CreateBodies(BlankType type) = 0;
    virtual void SetBlankAxis(VORN::Math::Vector3 axis) = 0;
    virtual void GetTopBottomPoints(VORN::Math::Point3& top, VORN::Math::Point3& bottom) = 0;
    virtual double GetSideDistance() = 0;
};

class HOST_API ParametricGeometryDataFactory {
public:
    // A new data object the caller deletes.
    static IParametricGeometryData* MakeParametricGeometryDataFromGeomList(PARAM* group, RING_header_s* list);
};

} // namespace Cam

// Test surface; the host reset clears it. Calls of both, in order, as text with numbers as %g, e.g.
// "CalculateBoundingBlock((0, 0, 0), (1, 0, 0, 0, 1, 0, 0, 0, 1))", "CreateParametricBoundingBlock((0, 0, 0),
// (1, 0, 0, 0, 1, 0, 0, 0, 1), (2, 1, 4, 3, 6, 5), (0, 0, 0, 1, 1, 1))", "CalculateDirection(G, true, 0)",
// "MakeParametricGeometryData(G)", "SetOffsets(1, 2, 3)", "CreateBodies(1)", "SetBlankAxis(0, 0, 1)".
HOST_API std::vector<std::string> HOST_blank_calls();
// The box CalculateBoundingBlock answers (zeros by default), or failure.
HOST_API void HOST_script_bounding_box(const double box[6]);
HOST_API void HOST_fail_bounding_box(bool fail);
// CreateParametricBoundingBlock and CreateBodies make one new body each, or none while failing; the bodies a test
// scripted instead with HOST_script_new_bodies (yandor/brep.hpp).
HOST_API void HOST_fail_blank_bodies(bool fail);
// The automatic direction ((0, 0, 1) by default).
HOST_API void HOST_set_automatic_direction(VORN::Math::Vector3 direction);
// What the data objects answer: top and bottom points and side distance (zeros by default).
HOST_API void HOST_script_parametric_data(VORN::Math::Point3 top, VORN::Math::Point3 bottom, double sideDistance);
// Data objects made and not yet deleted.
HOST_API int HOST_parametric_data_alive();
// What each of those was made from and last given, oldest first.
struct HOST_ParametricData {
    std::string group; // the group's name, "null" for none
    int items;         // the items of the geometry list it was made from; -1 for no list
    bool hasAxis;      // SetBlankAxis was called
    VORN::Math::Vector3 axis;
};
HOST_API std::vector<HOST_ParametricData> HOST_parametric_data();
