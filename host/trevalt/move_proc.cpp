/*
 * Turns each request for a manual move into one line of text and hands back a preview object that
 * carries the same line. A factory method passes its arguments in declared order to moveProcCall,
 * which formats them through MoveProcArgument and gives the finished call to moveProcRecord;
 * MakeUdes builds its short text itself. The state holds the calls and owns the previews, so a
 * returned pointer is valid only until the host reset. HOST_move_proc_calls reads the lines back
 * in the order the moves were made.
 */
#include "move_proc.hpp"
#include "corvane/clearance.hpp"
#include "corvane/feed.hpp"
#include "corvane/param.hpp"
#include "ostrane/section.hpp"

#include <charconv>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

// Stands for a made move and knows only its text. The pointer from Describe belongs to m_call and
// ends with the preview.
class MoveProcPreview : public Cam::INCMove {
public:
    explicit MoveProcPreview(std::string call) : m_call(std::move(call)) {}
    const char* Describe() const override { return m_call.c_str(); }

private:
    std::string m_call;
};

// Both vectors grow together, one entry per recorded move, so equal positions belong to the same
// call.
struct MoveProcState {
    std::vector<std::string> calls;
    // Held by unique_ptr so that growth of the vector moves only the owning pointers; the
    // addresses already given to callers stay the same.
    std::vector<std::unique_ptr<MoveProcPreview>> previews;
};

MoveProcState& moveProcState()
{
    // Built at the first use, so it exists even when that use comes during the start-up of another
    // source file.
    static MoveProcState state;
    return state;
}

// Assigning a new state destroys the previews too. Pointers returned by the factory before the
// reset must not be used after it.
HOST_RESET_HOOK([] { moveProcState() = MoveProcState{}; });

Cam::INCMove* moveProcRecord(std::string call)
{
    // Copies the text here and moves it on the next line. The other order would put a moved-from
    // string into the list of calls.
    moveProcState().calls.push_back(call);
    moveProcState().previews.push_back(std::make_unique<MoveProcPreview>(std::move(call)));
    // The caller gets a borrowed pointer and must not delete it.
    return moveProcState().previews.back().get();
}

} // namespace

// Writes the tag straight into the text, as in "MakeUdes(57)", which is the form moveProcCall
// would give a single tag.
Cam::INCMove* Cam::ManualMoveProcFactory::MakeUdes(tag_t events)
{
    return moveProcRecord("MakeUdes(" + std::to_string(events) + ")");
}

namespace {

// One argument as the recorder writes it.
struct MoveProcArgument {
    // The constructors below are deliberately not explicit: a braced list of mixed values converts
    // item by item, and the static type of each value picks its format.
    std::string text;
    MoveProcArgument(int v) : text(std::to_string(v)) {}
    MoveProcArgument(tag_t v) : text(std::to_string(v)) {}
    // Gives the shortest text that reads back as the same double, with a decimal point whatever
    // the locale: 2.5 is "2.5", 10.0 is "10" and 100000.0 is "1e+05". A whole double therefore
    // looks like an int.
    MoveProcArgument(double v)
    {
        // The shortest form of a double takes at most 24 characters, so the conversion cannot run
        // out of room and its error code is ignored.
        char buffer[32];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
        (void)error;
        // The end pointer is needed because to_chars writes no terminating null.
        text.assign(buffer, end);
    }
    // True and the int 1 give the same text, so only the position in the call tells a flag from a
    // number.
    MoveProcArgument(bool v) : text(v ? "1" : "0") {}
    // Components use the double format above, so a unit z vector reads "(0, 0, 1)". These inner
    // commas count when a recorded line is split into arguments.
    MoveProcArgument(const VORN::Math::Vector3& v)
        : text("(" + MoveProcArgument(v.x).text + ", " + MoveProcArgument(v.y).text + ", " + MoveProcArgument(v.z).text +
               ")")
    {
    }
    // Goes through the vector form, so points and vectors look the same in a line.
    MoveProcArgument(const VORN::Math::Point3& p) : MoveProcArgument(VORN::Math::Vector3{p.x, p.y, p.z}) {}
    // Pointers need constructors of their own. Without this one a clearance pointer would convert
    // to bool and be written as 1 or 0.
    MoveProcArgument(const Cam::Clrgeom* clearance)
        : text(clearance ? std::to_string(clearance->GetObjectTag()) : "null")
    {
    }
    // Value and unit are copied into the text now, so later changes to the caller's feed do not
    // alter the record. A value of 250 with unit 1 reads "(250, 1)"; no feed reads "null".
    MoveProcArgument(const FEED_content_s* feed)
        : text(feed ? "(" + MoveProcArgument(feed->value).text + ", " + std::to_string(feed->unit) + ")" : "null")
    {
    }
};

// Joins the texts with a comma and a space. The int 1, the double 2.5 and a null feed under the
// name "X" give "X(1, 2.5, null)"; an empty list would give "X()".
Cam::INCMove* moveProcCall(const char* operation, std::initializer_list<MoveProcArgument> arguments)
{
    std::string call = std::string(operation) + "(";
    bool first = true;
    for (const MoveProcArgument& a : arguments) {
        // The separator goes before every argument but the first, so none trails before the
        // closing bracket.
        call += (first ? "" : ", ") + a.text;
        first = false;
    }
    return moveProcRecord(call + ")");
}

} // namespace

// The tags of vector and point are written as numbers and not looked up. Moving along vector 40
// from point 41 by 2.5 can read "MakeMoveAlongVector(1, 40, 41, 2.5, 0, 3, 1, null)". Changing the
// order of the list changes the recorded text.
Cam::INCMove* Cam::ManualMoveProcFactory::MakeMoveAlongVector(int moveEnd, tag_t vector, tag_t point,
                                                              double distance, int rounding, int decimals,
                                                              int motion, const FEED_content_s* feed)
{
    return moveProcCall("MakeMoveAlongVector", {moveEnd, vector, point, distance, rounding, decimals, motion, feed});
}

Cam::INCMove* Cam::ManualMoveProcFactory::MakeToolAxisMove(double distance, int rounding, int decimals, int motion,
                                                           const FEED_content_s* feed)
{
    return moveProcCall("MakeToolAxisMove", {distance, rounding, decimals, motion, feed});
}

// The angle comes before the distance here, and both are doubles, so a swap would compile and show
// only in the recorded text.
Cam::INCMove* Cam::ManualMoveProcFactory::MakeMovePerpToToolAxis(int moveType, tag_t vector, tag_t point,
                                                                 double angle, double distance, int rounding,
                                                                 int decimals, int motion, const FEED_content_s* feed)
{
    return moveProcCall("MakeMovePerpToToolAxis",
                        {moveType, vector, point, angle, distance, rounding, decimals, motion, feed});
}

// Rounding and decimals are recorded as settings only; the coordinates are written unrounded, so
// -2.5 stays "-2.5" even with decimals 0.
Cam::INCMove* Cam::ManualMoveProcFactory::MakeDeltaMove(double x, double y, double z, int rounding, int decimals,
                                                        int motion, const FEED_content_s* feed)
{
    return moveProcCall("MakeDeltaMove", {x, y, z, rounding, decimals, motion, feed});
}

// Takes no rounding or decimals, so its line has five arguments where MakeDeltaMove has seven.
Cam::INCMove* Cam::ManualMoveProcFactory::MakeMcsMove(double x, double y, double z, int motion,
                                                      const FEED_content_s* feed)
{
    return moveProcCall("MakeMcsMove", {x, y, z, motion, feed});
}

// Each axis contributes an output number followed by its value, in the order x, y, z, a, b, c. The
// value is recorded whatever its output number says, so a line always has fourteen arguments.
Cam::INCMove* Cam::ManualMoveProcFactory::MakeMoveAlongMachineAxis(int xOutput, double x, int yOutput, double y,
                                                                   int zOutput, double z, int aOutput, double a,
                                                                   int bOutput, double b, int cOutput, double c,
                                                                   int motion, const FEED_content_s* feed)
{
    return moveProcCall("MakeMoveAlongMachineAxis",
                        {xOutput, x, yOutput, y, zOutput, z, aOutput, a, bOutput, b, cOutput, c, motion, feed});
}

Cam::INCMove* Cam::ManualMoveProcFactory::MakeMoveToPoint(tag_t point, tag_t offsetVector, double offsetDistance,
                                                          int rounding, int decimals, int motion,
                                                          const FEED_content_s* feed)
{
    return moveProcCall("MakeMoveToPoint", {point, offsetVector, offsetDistance, rounding, decimals, motion, feed});
}

// Answers a copy, which a test can keep across a reset or further moves.
std::vector<std::string> HOST_move_proc_calls() { return moveProcState().calls; }

// Shares its recorded name with the overload below. The lines differ in length: ten arguments
// here, with the operation first and the tool positioning sixth, against eight there.
Cam::INCMove* Cam::ManualMoveProcFactory::MakeMoveRotaryPoint(const OPR* operation, tag_t point, tag_t vector,
                                                             tag_t offsetVector, double offsetDistance,
                                                             int toolPositioning, int rounding, int decimals,
                                                             int motion, const FEED_content_s* feed)
{
    // The tag is taken first because MoveProcArgument has no form for an operation pointer, which
    // would turn into a bool. A null operation is accepted and recorded as NULL_TAG.
    const tag_t operationTag = operation ? operation->GetObjectTag() : NULL_TAG;
    return moveProcCall("MakeMoveRotaryPoint", {operationTag, point, vector, offsetVector, offsetDistance,
                                                toolPositioning, rounding, decimals, motion, feed});
}

Cam::INCMove* Cam::ManualMoveProcFactory::MakeMoveRotaryPoint(tag_t point, tag_t vector, tag_t offsetVector,
                                                             double offsetDistance, int rounding, int decimals,
                                                             int motion, const FEED_content_s* feed)
{
    return moveProcCall("MakeMoveRotaryPoint",
                        {point, vector, offsetVector, offsetDistance, rounding, decimals, motion, feed});
}

// The lock axis and lock plane are recorded as plain ints on either side of the lock position;
// neither is checked against a range.
Cam::INCMove* Cam::ManualMoveProcFactory::MakeMoveRotaryPolar(tag_t point, int lockAxis, double lockPosition,
                                                             int lockPlane, tag_t offsetVector,
                                                             double offsetDistance, int rounding, int decimals,
                                                             int motion, const FEED_content_s* feed)
{
    return moveProcCall("MakeMoveRotaryPolar", {point, lockAxis, lockPosition, lockPlane, offsetVector,
                                                offsetDistance, rounding, decimals, motion, feed});
}

// The only move here with a single double and no motion or feed: an angle of 90 reads
// "MakeMoveRotaryToolAxis(90)".
Cam::INCMove* Cam::ManualMoveProcFactory::MakeMoveRotaryToolAxis(double angle)
{
    return moveProcCall("MakeMoveRotaryToolAxis", {angle});
}

Cam::INCMove* Cam::ManualMoveProcFactory::MakeMoveRotaryMachine(double a, double b, double c, int motion,
                                                               const FEED_content_s* feed)
{
    return moveProcCall("MakeMoveRotaryMachine", {a, b, c, motion, feed});
}

// Sweep angle, extension angle and extension distance are all recorded, with nothing worked out
// from the end point, so a line shows what the caller passed even if the values do not agree.
Cam::INCMove* Cam::ManualMoveProcFactory::MakeMoveCircularAboutAxis(tag_t center, tag_t axis, tag_t endPoint,
                                                                   double sweepAngle, double extendAngle,
                                                                   double extendDistance, int motion,
                                                                   const FEED_content_s* feed)
{
    return moveProcCall("MakeMoveCircularAboutAxis",
                        {center, axis, endPoint, sweepAngle, extendAngle, extendDistance, motion, feed});
}

// The register number stands before the flags and its own switch comes last. MakeMoveRotateTool
// orders the same values differently, so lists cannot be copied from one to the other.
Cam::INCMove* Cam::ManualMoveProcFactory::MakeTrackPointChange(int index, const VORN::Math::Vector3& deltas,
                                                              const VORN::Math::Vector3& offsets, int adjustRegister,
                                                              bool turnTool, bool xOffsetOn, bool yOffsetOn,
                                                              bool zOffsetOn, bool adjustRegisterOn)
{
    return moveProcCall("MakeTrackPointChange", {index, deltas, offsets, adjustRegister, turnTool, xOffsetOn,
                                                 yOffsetOn, zOffsetOn, adjustRegisterOn});
}

// The register and its switch follow the three offset flags, then the reserved number, and
// turnTool ends the line. Since flags print as 1 or 0 beside ints, a wrong order is hard to spot
// in the text.
Cam::INCMove* Cam::ManualMoveProcFactory::MakeMoveRotateTool(int index, double angle, const VORN::Math::Vector3& deltas,
                                                            const VORN::Math::Vector3& offsets, bool xOffsetOn,
                                                            bool yOffsetOn, bool zOffsetOn, int adjustRegister,
                                                            bool adjustRegisterOn, int reserved, bool turnTool)
{
    return moveProcCall("MakeMoveRotateTool", {index, angle, deltas, offsets, xOffsetOn, yOffsetOn, zOffsetOn,
                                               adjustRegister, adjustRegisterOn, reserved, turnTool});
}

Cam::INCMove* Cam::ManualMoveProcFactory::MakeFollowCurveMove(const SC_section* section,
                                                             const VORN::Math::Point3& start,
                                                             const VORN::Math::Vector3& startAxis,
                                                             const VORN::Math::Point3& end,
                                                             const VORN::Math::Vector3& endAxis, double startExtension,
                                                             double endExtension, int motion,
                                                             const FEED_content_s* feed)
{
    // The section is recorded by its tag, so its curves do not appear in the line; a null section
    // gives NULL_TAG instead of raising.
    const tag_t sectionTag = section ? section->GetObjectTag() : NULL_TAG;
    return moveProcCall("MakeFollowCurveMove",
                        {sectionTag, start, startAxis, end, endAxis, startExtension, endExtension, motion, feed});
}

// Unlike the curve move it takes no end axis and has an int direction in that place, so the fifth
// argument is a number here and a bracketed vector there.
Cam::INCMove* Cam::ManualMoveProcFactory::MakeFollowPartMove(const OPR* operation, const VORN::Math::Point3& start,
                                                            const VORN::Math::Vector3& startAxis,
                                                            const VORN::Math::Point3& end, int direction,
                                                            double startExtension, double endExtension, int motion,
                                                            const FEED_content_s* feed)
{
    const tag_t operationTag = operation ? operation->GetObjectTag() : NULL_TAG;
    return moveProcCall("MakeFollowPartMove",
                        {operationTag, start, startAxis, end, direction, startExtension, endExtension, motion, feed});
}

// This form adds the move value and a vector to the one below, under the same recorded name:
// eleven arguments against nine. The clearance is written as its tag or "null", and the events tag
// is recorded without a MakeUdes line.
Cam::INCMove* Cam::ManualMoveProcFactory::MakeProbeInspectPointMove(tag_t point, int reserved, tag_t events,
                                                                   double standoff, double moveValue,
                                                                   const VORN::Math::Vector3& vector, double stock,
                                                                   int direction, const Cam::Clrgeom* clearance,
                                                                   bool approach, bool retract)
{
    return moveProcCall("MakeProbeInspectPointMove", {point, reserved, events, standoff, moveValue, vector, stock,
                                                      direction, clearance, approach, retract});
}

// Stock follows the standoff directly here, so the fifth argument is the stock, while in the
// longer form it is the move value.
Cam::INCMove* Cam::ManualMoveProcFactory::MakeProbeInspectPointMove(tag_t point, int reserved, tag_t events,
                                                                   double standoff, double stock, int direction,
                                                                   const Cam::Clrgeom* clearance, bool approach,
                                                                   bool retract)
{
    return moveProcCall("MakeProbeInspectPointMove",
                        {point, reserved, events, standoff, stock, direction, clearance, approach, retract});
}
