/*
 * Makes interrogators that answer from a script stored per entity tag. The factory functions
 * record each creation and hand the new object its own copy of the script; every query then goes
 * through one template method that raises, declines or copies the answer. The caller ends the
 * object with Release, which keeps the live count right.
 */
#include "corvane/entity_interrogator.hpp"
#include "dostrel/error.hpp"

#include <map>

namespace {

struct EntityInterrogatorState {
    std::map<tag_t, HOST_EntityScript> scripts;
    std::vector<HOST_InterrogatorMade> made;
};
EntityInterrogatorState& entityInterrogatorState()
{
    static EntityInterrogatorState* s = new EntityInterrogatorState;
    return *s;
}
// Kept outside the state so that a reset leaves it alone: zeroing it with one interrogator still
// live would make it -1 at that one's Release.
int g_live = 0;
HOST_RESET_HOOK([] { entityInterrogatorState() = EntityInterrogatorState{}; });

class Interrogator final : public Cam::IEntityInterrogator {
public:
    explicit Interrogator(HOST_EntityScript script) : m_script(std::move(script)) { ++g_live; }
    bool AskOrigin(VORN::Math::Point3& origin) override { return Answer("AskOrigin", m_script.origin, origin); }
    bool AskDepth(double& depth) override { return Answer("AskDepth", m_script.depth, depth); }
    bool AskDiameter(double& diameter) override { return Answer("AskDiameter", m_script.diameter, diameter); }
    bool AskFirstDirection(VORN::Math::Vector3& direction) override
    {
        return Answer("AskFirstDirection", m_script.firstDirection, direction);
    }
    bool AskSecondDirection(VORN::Math::Vector3& direction) override
    {
        return Answer("AskSecondDirection", m_script.secondDirection, direction);
    }
    bool AskDirectionStatus(int& status) override
    {
        return Answer("AskDirectionStatus", m_script.directionStatus, status);
    }
    bool AskPair(tag_t& first, tag_t& second) override
    {
        // A local pair takes the answer first, so first and second stay untouched when the pair is
        // unknown.
        std::pair<tag_t, tag_t> pair;
        if (!Answer("AskPair", m_script.pair, pair))
            return false;
        first = pair.first;
        second = pair.second;
        return true;
    }
    bool AskSense(bool& sense) override { return Answer("AskSense", m_script.sense, sense); }
    bool AskThread(Cam::ThreadAnswer& thread) override { return Answer("AskThread", m_script.thread, thread); }
    void Release() override { delete this; }

private:
    // Private, so outside code cannot delete an interrogator or put one on the stack; Release is
    // the way to end it.
    ~Interrogator() override { --g_live; }

    template <class T>
    bool Answer(const char* query, const std::optional<T>& known, T& out)
    {
        // Tested before the known value, so a query can be made to fail whether or not it has an
        // answer. The match is on the exact method name, and a failNumber of 0 turns failing off.
        if (m_script.failNumber != 0 && m_script.failOn == query)
            ERROR_raise("entity_interrogator", __LINE__, m_script.failNumber, "%s failed.", query);
        if (!known)
            return false;
        out = *known;
        return true;
    }

    HOST_EntityScript m_script;
};

Cam::IEntityInterrogator* entityInterrogatorMake(tag_t entity, HOST_InterrogatorMade made)
{
    // A tag without an object returns before the record is made, so the list of creations holds
    // successful ones only.
    if (!TAG_ask_pointer_of_tag(entity))
        return nullptr;
    entityInterrogatorState().made.push_back(made);
    auto it = entityInterrogatorState().scripts.find(entity);
    // An entity without a script gets an empty one and its queries answer false. Scripting it
    // later affects only interrogators made after that.
    return new Interrogator(it == entityInterrogatorState().scripts.end() ? HOST_EntityScript{} : it->second);
}

} // namespace

Cam::IEntityInterrogator* Cam::IEntityInterrogatorFactory::Create(tag_t entity, CSYSTEM* csys, int kind)
{
    return entityInterrogatorMake(entity, {entity, csys ? csys->GetObjectTag() : NULL_TAG, kind, false, false});
}

Cam::IEntityInterrogator* Cam::IEntityInterrogatorFactory::CreateWithSense(tag_t entity, bool sense, int kind)
{
    return entityInterrogatorMake(entity, {entity, NULL_TAG, kind, true, sense});
}

void HOST_script_entity(tag_t entity, const HOST_EntityScript& script) { entityInterrogatorState().scripts[entity] = script; }

int HOST_live_interrogators() { return g_live; }

std::vector<HOST_InterrogatorMade> HOST_interrogators_made() { return entityInterrogatorState().made; }
