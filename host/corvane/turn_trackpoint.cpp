/*
 * Registers TURN_TRACKPOINT with the object model and moves its values between the flat data
 * structure and two attribute arrays, one of doubles and one of ints. ask_data and set_data must
 * agree on which slot holds which value, since the arrays carry no names. New points come from the
 * factory, which a test can switch to refusing.
 */
#include "turn_trackpoint.hpp"
#include "dostrel/om_rows.hpp"

#include <cstdio>
#include <string>

namespace OM = VORN::OM;

int TURN_TRACKPOINT::ClassId = 0;
OM::AttributeId TURN_TRACKPOINT::m_realsAttId, TURN_TRACKPOINT::m_intsAttId;

namespace {
// The lengths given here must stay equal to those of m_reals and m_ints in the class.
OM::ClassAttributeStruct g_turnTrackpointRows[] = {
    OM::HostRow(&TURN_TRACKPOINT::ClassId, &TURN_TRACKPOINT::m_realsAttId, "m_reals",
                HOST_OFFSET(TURN_TRACKPOINT, m_reals), OM::FixedArrayType(4, OM::TypeDouble), OM::FlagPlain),
    OM::HostRow(&TURN_TRACKPOINT::ClassId, &TURN_TRACKPOINT::m_intsAttId, "m_ints",
                HOST_OFFSET(TURN_TRACKPOINT, m_ints), OM::FixedArrayType(4, OM::TypeInt), OM::FlagPlain),
};
OM::ClassRegistrant* const g_turnTrackpointClass = new OM::ClassRegistrant(
    TURN_TRACKPOINT::ClassName, 0, nullptr, &TURN_TRACKPOINT::ClassId, 0, 4096, 2, g_turnTrackpointRows, TRACKPOINT::ClassName,
    "VORN::CORVANE", 0, nullptr, 0, OM::HostCreate<TURN_TRACKPOINT>, OM::HostSizeOf<TURN_TRACKPOINT>, nullptr, nullptr);

bool g_turnTrackpointRefuse = false;
HOST_RESET_HOOK([] { g_turnTrackpointRefuse = false; });

// Ten significant digits: a third is journalled as 0.3333333333.
std::string TurnTrackpointNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}
} // namespace

TURN_TRACKPOINT_data_s TURN_TRACKPOINT::ask_data() const
{
    trace_read("ask_data");
    // The structure does not follow the arrays: ints 0 and 1 come first, then the four reals, then
    // ints 2 and 3.
    return {m_ints[0], m_ints[1], m_reals[0], m_reals[1], m_reals[2], m_reals[3], m_ints[2], m_ints[3]};
}

void TURN_TRACKPOINT::set_data(const TURN_TRACKPOINT_data_s& d)
{
    // Comes before the first write so that undo can bring back the old values.
    OM::OM__log(this);
    const double reals[4] = {d.angle, d.value, d.xOffset, d.yOffset};
    const int ints[4] = {d.radiusId, d.pointNumber, d.adjustRegister, d.cutcomRegister};
    for (int k = 0; k < 4; ++k) {
        m_reals[k] = reals[k];
        m_ints[k] = ints[k];
    }
    if (HOST_journal_on()) {
        std::string value = std::to_string(GetObjectTag()) + ", " + std::to_string(d.radiusId) + ", " +
                            std::to_string(d.pointNumber);
        for (double r : reals)
            value += ", " + TurnTrackpointNumber(r);
        value += ", " + std::to_string(d.adjustRegister) + ", " + std::to_string(d.cutcomRegister);
        HOST_journal_record({"TURN_TRACKPOINT::set_data", "", 0, -1, value});
    }
}

TURN_TRACKPOINT* TURN_TRACKPOINTFactory::object(tag_t tool)
{
    // A refusal is decided before NewTrackpointOf is called, so no object is made. The cast relies
    // on passing this class's own ClassId.
    return g_turnTrackpointRefuse ? nullptr
                    : static_cast<TURN_TRACKPOINT*>(
                          corvane::NewTrackpointOf(TURN_TRACKPOINT::ClassId, tool, "TURN_TRACKPOINTFactory::object"));
}

void HOST_refuse_turn_trackpoints(bool refuse) { g_turnTrackpointRefuse = refuse; }
