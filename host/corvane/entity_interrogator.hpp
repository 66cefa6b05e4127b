#pragma once
// Entity interrogators of the CAM core: what a hole or boss face tells of itself, measured in a coordinate
// system. The stand-in answers what a test scripted for the entity, whatever the system.
#include "dostrel/om.hpp"
#include "dostrel/ustring.hpp"
#include "lurrin/csys.hpp"
#include "wendal/math.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Cam {

// The thread of a hole or boss.
struct ThreadAnswer {
    double majorDiameter = 0;
    double minorDiameter = 0;
    double pitch = 0;
    VORN::UString size;
    double diameter = 0; // tap drill size of a hole, diameter of a boss
    VORN::UString form;
    bool rotation = false;
    bool tapered = false;
    double length = 0;
};

// Each query answers whether the entity knows it; an unknown answer leaves its output alone.
class HOST_API IEntityInterrogator {
public:
    virtual bool AskOrigin(VORN::Math::Point3& origin) = 0;
    // Depth of a hole, height of a boss.
    virtual bool AskDepth(double& depth) = 0;
    virtual bool AskDiameter(double& diameter) = 0;
    virtual bool AskFirstDirection(VORN::Math::Vector3& direction) = 0;
    virtual bool AskSecondDirection(VORN::Math::Vector3& direction) = 0;
    virtual bool AskDirectionStatus(int& status) = 0;
    // The two entities of a pair the entity belongs to.
    virtual bool AskPair(tag_t& first, tag_t& second) = 0;
    virtual bool AskSense(bool& sense) = 0;
    virtual bool AskThread(ThreadAnswer& thread) = 0;
    // Ends the interrogator; the caller releases each one it was given.
    virtual void Release() = 0;

protected:
    virtual ~IEntityInterrogator() = default;
};

class HOST_API IEntityInterrogatorFactory {
public:
    // An interrogator of the entity in the system (null: absolute); null for a tag that names no object.
    static IEntityInterrogator* Create(tag_t entity, CSYSTEM* csys, int kind);
    // The same, told which sense the caller holds the entity in.
    static IEntityInterrogator* CreateWithSense(tag_t entity, bool sense, int kind);
};

} // namespace Cam

// Test surface; forgotten at the reset, but for the count of live interrogators.
// What an entity's interrogators answer: each known answer, nothing for the others. failNumber, when not 0,
// is raised by the query named failOn ("AskDepth", "AskThread", ...).
struct HOST_EntityScript {
    std::optional<VORN::Math::Point3> origin;
    std::optional<double> depth;
    std::optional<double> diameter;
    std::optional<VORN::Math::Vector3> firstDirection;
    std::optional<VORN::Math::Vector3> secondDirection;
    std::optional<int> directionStatus;
    std::optional<std::pair<tag_t, tag_t>> pair;
    std::optional<bool> sense;
    std::optional<Cam::ThreadAnswer> thread;
    int failNumber = 0;
    std::string failOn;
};
HOST_API void HOST_script_entity(tag_t entity, const HOST_EntityScript& script);
// Interrogators made and not yet released.
HOST_API int HOST_live_interrogators();
// The interrogators made since the reset, in order: entity, system (0 for none), kind and, for CreateWithSense,
// the sense it was given.
struct HOST_InterrogatorMade {
    tag_t entity;
    tag_t csys;
    int kind;
    bool withSense;
    bool sense;
};
HOST_API std::vector<HOST_InterrogatorMade> HOST_interrogators_made();
