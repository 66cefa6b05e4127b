// The generic class of the core's objects, the registers of tracking points, the tracking points of solid tools
// and the name a tool proposes for a new one.
#include "corvane/solid_trackpoint.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"

#include <array>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <utility>

CORVANE_DEFINE_KIND(CSO);
int Cam::SolidTrackpoint::ClassId = 0;
static VORN::OM::ClassRegistrant* const g_solidTrackpointClass = CorvaneRegisterKind<Cam::SolidTrackpoint>();

namespace corvane {
// A point's registers as they were, put back by an undo.
class TrackpointUndo : public VORN::OM::UndoEntry {
public:
    // Holds the point's tag, not its address, so that Restore can look the object up again when
    // the undo runs.
    TrackpointUndo(tag_t point, std::array<int, 2> before) : m_point(point), m_before(before) {}
    void Restore() override
    {
        // If the tag no longer leads to a TRACKPOINT, the cast gives null and nothing is restored.
        // The registers are written directly, so an undo adds no journal line or undo entry of its
        // own.
        if (auto* point = dynamic_cast<TRACKPOINT*>(TAG_ask_pointer_of_tag(m_point)))
            std::copy(m_before.begin(), m_before.end(), point->m_registers);
    }

private:
    tag_t m_point;
    std::array<int, 2> m_before;
};

// Holds all of a solid point's own values, though a setter changes just one, so entries must be
// restored newest first. Set X from 0 to 5, then Z from 0 to 2: the second entry holds X 5 and Z
// 0, the first X 0 and Z 0. Restoring the first one alone would lose both changes.
class SolidTrackpointUndo : public VORN::OM::UndoEntry {
public:
    SolidTrackpointUndo(tag_t point, Cam::SolidTrackpoint::Own before) : m_point(point), m_before(before) {}
    void Restore() override
    {
        if (auto* point = dynamic_cast<Cam::SolidTrackpoint*>(TAG_ask_pointer_of_tag(m_point)))
            point->m_own = m_before;
    }

private:
    tag_t m_point;
    Cam::SolidTrackpoint::Own m_before;
};
} // namespace corvane

namespace {
constexpr int kSolidTrackpointTrackingPoints = 1060;

std::unordered_map<tag_t, std::string>& proposedNames()
{
    static auto* names = new std::unordered_map<tag_t, std::string>; // outlives the objects destroyed at exit
    return *names;
}
HOST_RESET_HOOK([] { proposedNames().clear(); });

void solidTrackpointRecord(const char* call, std::string object, std::string value)
{
    if (HOST_journal_on())
        HOST_journal_record({call, std::move(object), 0, -1, std::move(value)});
}

std::string real(double value)
{
    char text[32];
    // Ten significant digits at most: 0.1 is written as "0.1" and 2.0 as "2". The longest result,
    // with sign and exponent, stays well under 32 characters.
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// The registers must be the given point's own pair, because the undo entry finds them again
// through the point's tag. The index must be 0 or 1; it is not checked.
void setRegister(TRACKPOINT* point, int (&registers)[2], int which, int value, const char* call)
{
    // Both old values are saved before the write; an entry made after it would restore the new
    // value.
    if (VORN::OM::UndoActive())
        VORN::OM::UndoRecord(new corvane::TrackpointUndo(point->GetObjectTag(), {registers[0], registers[1]}));
    registers[which] = value;
    solidTrackpointRecord(call, "", std::to_string(point->GetObjectTag()) + ", " + std::to_string(value));
}
} // namespace

int TRACKPOINT::ask_adjust_register() const
{
    trace_read("ask_adjust_register");
    // Index 0 is the adjust register and index 1 the cutcom register, here and in the setters.
    return m_registers[0];
}

int TRACKPOINT::ask_cutcom_register() const
{
    trace_read("ask_cutcom_register");
    return m_registers[1];
}

void TRACKPOINT::set_adjust_register(int value)
{
    // The old value is not compared, so setting the same number again still makes a journal line
    // and, while undo is active, an undo entry.
    setRegister(this, m_registers, 0, value, "TRACKPOINT::set_adjust_register");
}

void TRACKPOINT::set_cutcom_register(int value)
{
    setRegister(this, m_registers, 1, value, "TRACKPOINT::set_cutcom_register");
}

// The setters below all change the point through here, which keeps undo, write and journal
// together. They pass an altered copy, because m_own must still hold the old values when the undo
// entry is made.
void Cam::SolidTrackpoint::write_own(const Own& own, const char* call, std::string value)
{
    if (VORN::OM::UndoActive())
        VORN::OM::UndoRecord(new corvane::SolidTrackpointUndo(GetObjectTag(), m_own));
    m_own = own;
    // The tag leads the journal value and the object column stays empty: X offset 2.5 on point 57
    // gives "57, 2.5".
    solidTrackpointRecord(call, "", std::to_string(GetObjectTag()) + ", " + value);
}

tag_t Cam::SolidTrackpoint::GetLocation() const
{
    trace_read("GetLocation");
    return m_own.location;
}

double Cam::SolidTrackpoint::GetXoffset() const
{
    trace_read("GetXoffset");
    // The offsets lie in the order X, Y, Z at indexes 0 to 2; the setters use the same places.
    return m_own.offsets[0];
}

double Cam::SolidTrackpoint::GetYoffset() const
{
    trace_read("GetYoffset");
    return m_own.offsets[1];
}

double Cam::SolidTrackpoint::GetZoffset() const
{
    trace_read("GetZoffset");
    return m_own.offsets[2];
}

void Cam::SolidTrackpoint::SetLocation(tag_t location)
{
    // Starting from a copy of the current values carries the three offsets over unchanged.
    Own own = m_own;
    own.location = location;
    write_own(own, "Cam::SolidTrackpoint::SetLocation", std::to_string(location));
}

void Cam::SolidTrackpoint::SetXoffset(double offset)
{
    Own own = m_own;
    own.offsets[0] = offset;
    write_own(own, "Cam::SolidTrackpoint::SetXoffset", real(offset));
}

void Cam::SolidTrackpoint::SetYoffset(double offset)
{
    Own own = m_own;
    own.offsets[1] = offset;
    write_own(own, "Cam::SolidTrackpoint::SetYoffset", real(offset));
}

void Cam::SolidTrackpoint::SetZoffset(double offset)
{
    Own own = m_own;
    own.offsets[2] = offset;
    write_own(own, "Cam::SolidTrackpoint::SetZoffset", real(offset));
}

Cam::SolidTrackpoint* Cam::SolidTrackpointFactory::Object(tag_t cutter)
{
    // A tag that leads to no CUTTER ends the call here, before anything is created or journaled.
    auto* tool = dynamic_cast<CUTTER*>(TAG_ask_pointer_of_tag(cutter));
    if (!tool)
        return nullptr;
    auto* point = HOST_create<SolidTrackpoint>("");
    // The new point takes over the tool's part, but is not added to the tool's tracking points
    // here.
    point->SetAssignedPart(tool->GetAssignedPart());
    solidTrackpointRecord("Cam::SolidTrackpointFactory::Object", corvane::NameOf(tool), "");
    return point;
}

char* CUTTER::ask_new_trackpoint_name() const
{
    trace_read("ask_new_trackpoint_name");
    auto it = proposedNames().find(GetObjectTag());
    // A name set by a test wins over the counted one, even if it is empty.
    if (it != proposedNames().end())
        return SM_string_copy(it->second.c_str());
    // Numbering follows the count of tracking points the tool has now: none gives TRACKPOINT_1,
    // two give TRACKPOINT_3.
    const std::string name = "TRACKPOINT_" + std::to_string(ask_tag_array_count(kSolidTrackpointTrackingPoints) + 1);
    return SM_string_copy(name.c_str());
}

void HOST_set_proposed_trackpoint_name(const CUTTER* tool, const char* name)
{
    // A null name is stored as an empty one, so it does not bring the counted name back; the host
    // reset does that.
    if (tool)
        proposedNames()[tool->GetObjectTag()] = name ? name : "";
}

// Tracking points of probes.
int Cam::ProbeTrackpoint::ClassId = 0;
static VORN::OM::ClassRegistrant* const g_probeTrackpointClass = CorvaneRegisterKind<Cam::ProbeTrackpoint>();

namespace corvane {
// The probe's counterpart of SolidTrackpointUndo: it holds the whole Probe value, so the same
// newest-first order applies.
class ProbeTrackpointUndo : public VORN::OM::UndoEntry {
public:
    ProbeTrackpointUndo(tag_t point, Cam::ProbeTrackpoint::Probe before) : m_point(point), m_before(before) {}
    void Restore() override
    {
        if (auto* point = dynamic_cast<Cam::ProbeTrackpoint*>(TAG_ask_pointer_of_tag(m_point)))
            point->m_probe = m_before;
    }

private:
    tag_t m_point;
    Cam::ProbeTrackpoint::Probe m_before;
};
} // namespace corvane

// Does for the probe's values what write_own does for a solid point's, and likewise needs m_probe
// untouched until the undo entry is made.
void Cam::ProbeTrackpoint::write_probe(const Probe& probe, const char* call, std::string value)
{
    if (VORN::OM::UndoActive())
        VORN::OM::UndoRecord(new corvane::ProbeTrackpointUndo(GetObjectTag(), m_probe));
    m_probe = probe;
    solidTrackpointRecord(call, "", std::to_string(GetObjectTag()) + ", " + value);
}

tag_t Cam::ProbeTrackpoint::GetAxis() const
{
    trace_read("GetAxis");
    return m_probe.axis;
}

tag_t Cam::ProbeTrackpoint::GetStemTop() const
{
    trace_read("GetStemTop");
    return m_probe.stemTop;
}

double Cam::ProbeTrackpoint::GetDiameter() const
{
    trace_read("GetDiameter");
    return m_probe.diameter;
}

void Cam::ProbeTrackpoint::SetAxis(tag_t axis)
{
    // The copy carries the stem top and the diameter over, so only the axis changes.
    Probe probe = m_probe;
    probe.axis = axis;
    write_probe(probe, "Cam::ProbeTrackpoint::SetAxis", std::to_string(axis));
}

void Cam::ProbeTrackpoint::SetStemTop(tag_t stemTop)
{
    Probe probe = m_probe;
    probe.stemTop = stemTop;
    write_probe(probe, "Cam::ProbeTrackpoint::SetStemTop", std::to_string(stemTop));
}

void Cam::ProbeTrackpoint::SetDiameter(double diameter)
{
    Probe probe = m_probe;
    probe.diameter = diameter;
    write_probe(probe, "Cam::ProbeTrackpoint::SetDiameter", real(diameter));
}

Cam::ProbeTrackpoint* Cam::ProbeTrackpointFactory::Object(tag_t cutter)
{
    // As for solid points, a tag without a CUTTER gives null and leaves no object and no journal
    // line.
    auto* tool = dynamic_cast<CUTTER*>(TAG_ask_pointer_of_tag(cutter));
    if (!tool)
        return nullptr;
    auto* point = HOST_create<ProbeTrackpoint>("");
    point->SetAssignedPart(tool->GetAssignedPart());
    // Unlike the setters, this names the tool in the journal's object column and leaves the value
    // empty, so the new point's tag is not in the line.
    solidTrackpointRecord("Cam::ProbeTrackpointFactory::Object", corvane::NameOf(tool), "");
    return point;
}
