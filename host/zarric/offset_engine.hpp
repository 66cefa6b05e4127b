#pragma once
// The CAM utilities' geometry offset engine: part geometry offset by a tool, asked where the tool meets it.
// The stand-in does no geometry: each query answers what the test scripted, and every engine made, query asked
// and engine deleted is recorded.
#include "dostrel/host_export.hpp"
#include "dostrel/om.hpp"
#include "wendal/math.hpp"

#include <string>
#include <vector>

struct RING_header_s;

namespace Cam {

class HOST_API IGeomOffsetEngine {
public:
    // Journal "IGeomOffsetEngine::delete(E<n>)".
    virtual ~IGeomOffsetEngine();
    // An engine over the part geometry at the tolerance, offset by the tool value; never null here. Journal
    // "GeomOffsetEngineFactory(E<n>, (<part tags>), <tolerance>, <tool value>)", engines numbered from 1 since
    // the host reset.
    static IGeomOffsetEngine* GeomOffsetEngineFactory(const std::vector<tag_t>& parts, double tolerance,
                                                      double toolValue);
    // The tool positions for the point along the direction: true with the positions found. The second list is
    // the engine's own (left empty here). Journal "IGeomOffsetEngine::GetToolPositions(E<n>, (x, y, z),
    // (dx, dy, dz), true)".
    virtual bool GetToolPositions(const VORN::Math::Point3& point, const VORN::Math::Vector3& direction, bool flag,
                                  std::vector<VORN::Math::Point3>& positions,
                                  std::vector<VORN::Math::Point3>& others) = 0;
    // The offset section (a CAM geometry list) through the point along the axis, in the move direction (0, 1 or
    // 2). The engine keeps the sections it answers and frees them when it is deleted. Journal
    // "IGeomOffsetEngine::GetOffsetSection(E<n>, (1, 2, 3), (0, 0, 1), 1)".
    virtual RING_header_s* GetOffsetSection(const VORN::Math::Point3& point, const VORN::Math::Vector3& axis,
                                            int direction) = 0;

protected:
    IGeomOffsetEngine() = default;
};

} // namespace Cam

// Test surface.
struct HOST_OffsetEngineMade {
    int engine = 0; // its number
    std::vector<tag_t> parts;
    double tolerance = 0;
    double toolValue = 0;
};
struct HOST_OffsetEngineQuery {
    int engine = 0;
    VORN::Math::Point3 point;
    VORN::Math::Vector3 direction;
    bool flag = false;
};
struct HOST_OffsetSectionQuery {
    int engine = 0;
    VORN::Math::Point3 point;
    VORN::Math::Vector3 axis;
    int direction = 0;
    RING_header_s* section = nullptr; // what it answered
};
// The offset-section queries since the host reset, in order.
HOST_API std::vector<HOST_OffsetSectionQuery> HOST_offset_section_queries();
// What every query answers from now on: the result and the positions (false and none by default).
HOST_API void HOST_set_offset_engine_answer(bool found, std::vector<VORN::Math::Point3> positions);
// The engines made and the queries asked since the host reset, in order.
HOST_API std::vector<HOST_OffsetEngineMade> HOST_offset_engines_made();
HOST_API std::vector<HOST_OffsetEngineQuery> HOST_offset_engine_queries();
// How many engines live now.
HOST_API int HOST_live_offset_engines();
