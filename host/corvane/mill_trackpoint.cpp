/*
 * Registers a tracking point class whose values are two fixed-length attribute arrays, and reads,
 * writes and journals them. A write logs the object before changing it, then records one journal
 * entry if journalling is on. The factory leaves creation to the shared trackpoint code unless the
 * refusal flag is set, which the host reset clears.
 */
#include "mill_trackpoint.hpp"
#include "dostrel/om_rows.hpp"

#include <cstdio>
#include <string>

namespace OM = VORN::OM;

int MILL_TRACKPOINT::ClassId = 0;
OM::AttributeId MILL_TRACKPOINT::m_realsAttId, MILL_TRACKPOINT::m_intsAttId;

namespace {
// The object model reaches the arrays by offset and length, so 3 and 5 here must match the member
// declarations.
OM::ClassAttributeStruct g_millTrackpointRows[] = {
    OM::HostRow(&MILL_TRACKPOINT::ClassId, &MILL_TRACKPOINT::m_realsAttId, "m_reals",
                HOST_OFFSET(MILL_TRACKPOINT, m_reals), OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
    OM::HostRow(&MILL_TRACKPOINT::ClassId, &MILL_TRACKPOINT::m_intsAttId, "m_ints", HOST_OFFSET(MILL_TRACKPOINT, m_ints),
                OM::FixedArrayType(5, OM::TypeInt), OM::FlagPlain),
};
OM::ClassRegistrant* const g_millTrackpointClass = new OM::ClassRegistrant(
    MILL_TRACKPOINT::ClassName, 0, nullptr, &MILL_TRACKPOINT::ClassId, 0, 4096, 2, g_millTrackpointRows, TRACKPOINT::ClassName,
    "VORN::CORVANE", 0, nullptr, 0, OM::HostCreate<MILL_TRACKPOINT>, OM::HostSizeOf<MILL_TRACKPOINT>, nullptr, nullptr);

bool g_millTrackpointRefuse = false;
HOST_RESET_HOOK([] { g_millTrackpointRefuse = false; });

// Gives up to ten significant digits without trailing zeros: 1.0 becomes "1" and 0.25 stays
// "0.25".
std::string MillTrackpointNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}
} // namespace

void MILL_TRACKPOINT::ask_values(double reals[3], int ints[5]) const
{
    trace_read("ask_values");
    for (int k = 0; reals && k < 3; ++k)
        reals[k] = m_reals[k];
    for (int k = 0; ints && k < 5; ++k)
        ints[k] = m_ints[k];
}

void MILL_TRACKPOINT::set_values(const double reals[3], const int ints[5])
{
    // Has to precede the assignments, so that an undo finds the old values. Unlike in ask_values,
    // both arrays must be non-null.
    OM::OM__log(this);
    for (int k = 0; k < 3; ++k)
        m_reals[k] = reals[k];
    for (int k = 0; k < 5; ++k)
        m_ints[k] = ints[k];
    if (HOST_journal_on()) {
        std::string value = std::to_string(GetObjectTag()) + ", (";
        for (int k = 0; k < 3; ++k)
            value += (k ? ", " : "") + MillTrackpointNumber(reals[k]);
        value += "), (";
        for (int k = 0; k < 5; ++k)
            value += (k ? ", " : "") + std::to_string(ints[k]);
        HOST_journal_record({"MILL_TRACKPOINT::set_values", "", 0, -1, value + ")"});
    }
}

MILL_TRACKPOINT* MILL_TRACKPOINTFactory::object(tag_t tool)
{
    // While refusing, the shared creation code is not called at all, so no point comes into being.
    return g_millTrackpointRefuse ? nullptr
                    : static_cast<MILL_TRACKPOINT*>(
                          corvane::NewTrackpointOf(MILL_TRACKPOINT::ClassId, tool, "MILL_TRACKPOINTFactory::object"));
}

void HOST_refuse_mill_trackpoints(bool refuse) { g_millTrackpointRefuse = refuse; }
