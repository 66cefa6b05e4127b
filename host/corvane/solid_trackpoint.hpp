#pragma once
// Tracking points of solid tools: a TRACKPOINT with a location and X, Y and Z offsets, made for a tool by the
// core's factory. The tool lists it in its item 1060 once someone appends it there.
#include "corvane/cutter.hpp"

#include <string>

namespace Cam {
class SolidTrackpoint;
}
namespace corvane {
class SolidTrackpointUndo;
class ProbeTrackpointUndo;
}

namespace Cam {
class HOST_API SolidTrackpoint : public TRACKPOINT {
public:
    using BaseKind = TRACKPOINT;
    static constexpr const char* ClassName = "VORN::Cam::SolidTrackpoint";
    static int ClassId;
    SolidTrackpoint(int a, void* b) : TRACKPOINT(a, b) {}

    // 0 and (0, 0, 0) on a new point. Each set is undoable; journal "Cam::SolidTrackpoint::SetLocation(<tag>, 41)",
    // "Cam::SolidTrackpoint::SetXoffset(<tag>, 1.5)" and the Y and Z forms.
    tag_t GetLocation() const;
    void SetLocation(tag_t location);
    double GetXoffset() const;
    double GetYoffset() const;
    double GetZoffset() const;
    void SetXoffset(double offset);
    void SetYoffset(double offset);
    void SetZoffset(double offset);

private:
    friend class corvane::SolidTrackpointUndo;
    struct Own {
        tag_t location = NULL_TAG;
        double offsets[3] = {0, 0, 0};
    };
    void write_own(const Own& own, const char* call, std::string value);
    Own m_own;
};

class HOST_API SolidTrackpointFactory {
public:
    // A new point in the tool's part, not yet in its list; null when the tag names no tool. Undone with the step;
    // journal "Cam::SolidTrackpointFactory::Object(T1)".
    static SolidTrackpoint* Object(tag_t cutter);
};

// A solid tracking point of a probe: also the stylus axis, the stem top (object tags) and the tip diameter.
class HOST_API ProbeTrackpoint : public SolidTrackpoint {
public:
    using BaseKind = SolidTrackpoint;
    static constexpr const char* ClassName = "VORN::Cam::ProbeTrackpoint";
    static int ClassId;
    ProbeTrackpoint(int a, void* b) : SolidTrackpoint(a, b) {}

    // 0 on a new point. Each set is undoable; journal "Cam::ProbeTrackpoint::SetAxis(<tag>, 41)",
    // "Cam::ProbeTrackpoint::SetStemTop(<tag>, 42)", "Cam::ProbeTrackpoint::SetDiameter(<tag>, 5)".
    tag_t GetAxis() const;
    void SetAxis(tag_t axis);
    tag_t GetStemTop() const;
    void SetStemTop(tag_t stemTop);
    double GetDiameter() const;
    void SetDiameter(double diameter);

private:
    friend class corvane::ProbeTrackpointUndo;
    struct Probe {
        tag_t axis = NULL_TAG;
        tag_t stemTop = NULL_TAG;
        double diameter = 0;
    };
    void write_probe(const Probe& probe, const char* call, std::string value);
    Probe m_probe;
};

class HOST_API ProbeTrackpointFactory {
public:
    // As SolidTrackpointFactory::Object; journal "Cam::ProbeTrackpointFactory::Object(T1)".
    static ProbeTrackpoint* Object(tag_t cutter);
};
} // namespace Cam

// Test surface, forgotten at the host reset: the name the tool proposes for its next tracking point
// (CUTTER::ask_new_trackpoint_name). Without one it proposes "TRACKPOINT_<n + 1>", n the count of its item 1060.
HOST_API void HOST_set_proposed_trackpoint_name(const CUTTER* tool, const char* name);
