#pragma once
// The CAM processors' manual-move processor factory: the preview processors of manual moves. The stand-in
// records each call with its arguments and answers a preview object the host keeps until the reset.
#include "dostrel/om.hpp"

struct FEED_content_s;
class OPR;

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
    static INCMove* MakeMoveRotaryPolar(tag_t point, int lockAxis, double lockPosition, int lockPlane,
                                        tag_t offsetVector, double offsetDistance, int rounding, int decimals,
                                        int motion, const FEED_content_s* feed);
    static INCMove* MakeMoveRotaryToolAxis(double angle);
    static INCMove* MakeMoveRotaryMachine(double a, double b, double c, int motion, const FEED_content_s* feed);
    static INCMove* MakeMoveCircularAboutAxis(tag_t center, tag_t axis, tag_t endPoint, double sweepAngle,
                                              double extendAngle, double extendDistance, int motion,
                                              const FEED_content_s* feed);
};

} // namespace Cam

// Test surface: each call as "<operation>(<arguments>)", in order ("MakeUdes(12)"); doubles in the shortest text
// that reads back as the same double ("1.5707963267948954"), a feed as "null" or "(<value>, <unit>)"
// ("MakeToolAxisMove(5, 1, 6, 7, null)"). The reset clears them and frees the previews.
HOST_API std::vector<std::string> HOST_move_proc_calls();
