#pragma once
// The CAM processors' manual-move processor factory: the preview processors of manual moves. The stand-in
// records each call with its arguments and answers a preview object the host keeps until the reset.
#include "dostrel/om.hpp"
#include "wendal/math.hpp"

struct FEED_content_s;
namespace Cam {
class Clrgeom;
}
class OPR;
class SC_section;

#include <string>
#include <vector>

namespace Cam {

// A move's preview processor.
class HOST_API INCMove {
public:
    virtual ~INCMove() = default;
    // The call that made it, as HOST_move_proc_calls() records it.
    virtual const char* Describe() const = 0;
};

struct HOST_API ManualMoveProcFactory {
    // The preview of a move that only outputs the events of the entity.
    static INCMove* MakeUdes(tag_t events);
    // The previews of the linear moves. rounding and decimals are the move's point rounding, motion its motion
    // type; feed null for the operation's feed.
    static INCMove* MakeMoveAlongVector(int moveEnd, tag_t vector, tag_t point, double distance, int rounding,
                                        int decimals, int motion, const FEED_content_s* feed);
    static INCMove* MakeToolAxisMove(double distance, int rounding, int decimals, int motion,
                                     const FEED_content_s* feed);
    // angle in radians.
    static INCMove* MakeMovePerpToToolAxis(int moveType, tag_t vector, tag_t point, double angle, double distance,
                                           int rounding, int decimals, int motion, const FEED_content_s* feed);
    // The absolute delta vector.
    static INCMove* MakeDeltaMove(double x, double y, double z, int rounding, int decimals, int motion,
                                  const FEED_content_s* feed);
    // The absolute target point.
    static INCMove* MakeMcsMove(double x, double y, double z, int motion, const FEED_content_s* feed);
    static INCMove* MakeMoveAlongMachineAxis(int xOutput, double x, int yOutput, double y, int zOutput, double z,
                                             int aOutput, double a, int bOutput, double b, int cOutput, double c,
                                             int motion, const FEED_content_s* feed);
    static INCMove* MakeMoveToPoint(tag_t point, tag_t offsetVector, double offsetDistance, int rounding,
                                    int decimals, int motion, const FEED_content_s* feed);
    // The previews of the rotary moves; the operation is recorded by its tag (0 for none), angles as given.
    static INCMove* MakeMoveRotaryPoint(const OPR* operation, tag_t point, tag_t vector, tag_t offsetVector,
                                        double offsetDistance, int toolPositioning, int rounding, int decimals,
                                        int motion, const FEED_content_s* feed);
    // The older release's rotary point preview: no operation and no tool positioning.
    static INCMove* MakeMoveRotaryPoint(tag_t point, tag_t vector, tag_t offsetVector, double offsetDistance,
                                        int rounding, int decimals, int motion, const FEED_content_s* feed);
    static INCMove* MakeMoveRotaryPolar(tag_t point, int lockAxis, double lockPosition, int lockPlane,
                                        tag_t offsetVector, double offsetDistance, int rounding, int decimals,
                                        int motion, const FEED_content_s* feed);
    static INCMove* MakeMoveRotaryToolAxis(double angle);
    static INCMove* MakeMoveRotaryMachine(double a, double b, double c, int motion, const FEED_content_s* feed);
    static INCMove* MakeMoveCircularAboutAxis(tag_t center, tag_t axis, tag_t endPoint, double sweepAngle,
                                              double extendAngle, double extendDistance, int motion,
                                              const FEED_content_s* feed);
    // The previews of the tracking-point and rotate-tool moves; vectors are recorded as "(x, y, z)", the flags as
    // 1 and 0, the angle as given.
    static INCMove* MakeTrackPointChange(int index, const VORN::Math::Vector3& deltas,
                                         const VORN::Math::Vector3& offsets, int adjustRegister, bool turnTool,
                                         bool xOffsetOn, bool yOffsetOn, bool zOffsetOn, bool adjustRegisterOn);
    static INCMove* MakeMoveRotateTool(int index, double angle, const VORN::Math::Vector3& deltas,
                                       const VORN::Math::Vector3& offsets, bool xOffsetOn, bool yOffsetOn,
                                       bool zOffsetOn, int adjustRegister, bool adjustRegisterOn, int reserved,
                                       bool turnTool);
    // The previews of the follow moves; the section and the operation by their tags (0 for none), points and
    // directions by their coordinates.
    static INCMove* MakeFollowCurveMove(const SC_section* section, const VORN::Math::Point3& start,
                                        const VORN::Math::Vector3& startAxis, const VORN::Math::Point3& end,
                                        const VORN::Math::Vector3& endAxis, double startExtension,
                                        double endExtension, int motion, const FEED_content_s* feed);
    static INCMove* MakeFollowPartMove(const OPR* operation, const VORN::Math::Point3& start,
                                       const VORN::Math::Vector3& startAxis, const VORN::Math::Point3& end,
                                       int direction, double startExtension, double endExtension, int motion,
                                       const FEED_content_s* feed);
    // The preview of the point inspection: the clearance geometry by its tag ("null" for none), the vector by its
    // coordinates, the flags as 1 and 0.
    static INCMove* MakeProbeInspectPointMove(tag_t point, int reserved, tag_t events, double standoff,
                                              double moveValue, const VORN::Math::Vector3& vector, double stock,
                                              int direction, const Cam::Clrgeom* clearance, bool approach,
                                              bool retract);
    // The older release's form: without the move's double and the vector.
    static INCMove* MakeProbeInspectPointMove(tag_t point, int reserved, tag_t events, double standoff, double stock,
                                              int direction, const Cam::Clrgeom* clearance, bool approach,
                                              bool retract);
};

} // namespace Cam

// Test surface: each call as "<operation>(<arguments>)", in order ("MakeUdes(12)"); doubles in the shortest text
// that reads back as the same double ("1.5707963267948954"), a feed as "null" or "(<value>, <unit>)"
// ("MakeToolAxisMove(5, 1, 6, 7, null)"). The reset clears them and frees the previews.
HOST_API std::vector<std::string> HOST_move_proc_calls();
