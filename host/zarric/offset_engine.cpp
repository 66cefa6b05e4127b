/*
 * Stands in for the geometry offset engine by answering what a test scripted and recording what it
 * was asked. The factory numbers an engine, records its arguments and hands it out; the engine's
 * queries then log themselves under that number in one shared state. Scripted answers are read at
 * query time, so a change reaches engines already made. The host reset replaces the whole state
 * except the count of live engines, and each step is also journaled while the journal is on.
 */
#include "offset_engine.hpp"
#include "dostrel/journal.hpp"
#include "hambry/cmem.hpp"
#include "hambry/ring.hpp"

#include <cstdio>
#include <utility>

namespace {

// Scripted answer (found, positions) and the records of engines and queries, kept together so that
// one assignment resets them all.
struct OffsetEngineState {
    bool found = false;
    std::vector<VORN::Math::Point3> positions;
    std::vector<HOST_OffsetEngineMade> made;
    std::vector<HOST_OffsetEngineQuery> queries;
    std::vector<HOST_OffsetSectionQuery> sectionQueries;
};

OffsetEngineState& offsetEngineState()
{
    static auto* state = new OffsetEngineState; // outlives the objects destroyed at exit
    return *state;
}

// Engines count themselves in and out, across the reset too: an owner freed by the reset deletes its engine then.
int g_offsetEnginesLive = 0;

// Numbering follows the size of made, so it starts from 1 again here; an engine that survives the
// reset keeps its old number, which a new one may then share.
HOST_RESET_HOOK([] { offsetEngineState() = OffsetEngineState{}; });

// Ten significant digits without trailing zeros keep journal texts short and stable: 25.0 gives
// "25" and 0.1 gives "0.1". The longest result, such as "-1.234567891e-300", fits the buffer
// easily.
std::string offsetEngineNumber(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

std::string offsetEngineTriple(double x, double y, double z)
{
    return "(" + offsetEngineNumber(x) + ", " + offsetEngineNumber(y) + ", " + offsetEngineNumber(z) + ")";
}

// One engine made by the factory. It holds only its number and the pool of its sections; answers
// and records live in the shared state.
class OffsetEngineStandIn : public Cam::IGeomOffsetEngine {
public:
    explicit OffsetEngineStandIn(int number) : m_number(number) {}
    ~OffsetEngineStandIn() override
    {
        // Matches the increment in the factory, not one in the constructor, so an engine must be
        // made there for the count to balance.
        --g_offsetEnginesLive;
        // Frees every section this engine answered; the pool is still null if none was asked for.
        CMEM_private_delete_pool(m_sections);
        if (HOST_journal_on())
            HOST_journal_record({"IGeomOffsetEngine::delete", "E" + std::to_string(m_number), 0, -1, ""});
    }

    bool GetToolPositions(const VORN::Math::Point3& point, const VORN::Math::Vector3& direction, bool flag,
                          std::vector<VORN::Math::Point3>& positions,
                          std::vector<VORN::Math::Point3>& others) override
    {
        OffsetEngineState& state = offsetEngineState();
        // Recorded whether or not the journal is on, so tests can read the queries either way.
        state.queries.push_back({m_number, point, direction, flag});
        if (HOST_journal_on())
            HOST_journal_record({"IGeomOffsetEngine::GetToolPositions", "E" + std::to_string(m_number), 0, -1,
                                 offsetEngineTriple(point.x, point.y, point.z) + ", " +
                                     offsetEngineTriple(direction.x, direction.y, direction.z) +
                                     (flag ? ", true" : ", false")});
        others.clear();
        // The caller's list is replaced, not appended to, and it receives the scripted positions
        // even when the answer is false.
        positions = state.positions;
        return state.found;
    }

    RING_header_s* GetOffsetSection(const VORN::Math::Point3& point, const VORN::Math::Vector3& axis,
                                    int direction) override
    {
        if (HOST_journal_on())
            HOST_journal_record({"IGeomOffsetEngine::GetOffsetSection", "E" + std::to_string(m_number), 0, -1,
                                 offsetEngineTriple(point.x, point.y, point.z) + ", " +
                                     offsetEngineTriple(axis.x, axis.y, axis.z) + ", " + std::to_string(direction)});
        // The pool is made at the first section query and reused for later ones, so all sections
        // of an engine share its lifetime.
        if (!m_sections)
            m_sections = CMEM_private_create_pool(8, "offset sections");
        RING_header_s* section = hambry::NewRing(m_sections);
        // The record keeps the bare pointer, which can be followed only while this engine lives;
        // afterwards it serves for comparison at most.
        offsetEngineState().sectionQueries.push_back({m_number, point, axis, direction, section});
        return section;
    }

private:
    int m_number;
    CMEM_pool_t m_sections = nullptr; // the sections answered, freed with the engine
};

} // namespace

Cam::IGeomOffsetEngine::~IGeomOffsetEngine() = default;

Cam::IGeomOffsetEngine* Cam::IGeomOffsetEngine::GeomOffsetEngineFactory(const std::vector<tag_t>& parts,
                                                                       double tolerance, double toolValue)
{
    OffsetEngineState& state = offsetEngineState();
    // Taken before the push_back, so the first engine after a reset is number 1.
    int number = static_cast<int>(state.made.size()) + 1;
    state.made.push_back({number, parts, tolerance, toolValue});
    if (HOST_journal_on()) {
        std::string list;
        for (tag_t part : parts)
            list += (list.empty() ? "" : ", ") + std::to_string(part);
        HOST_journal_record({"GeomOffsetEngineFactory", "E" + std::to_string(number), 0, -1,
                             "(" + list + "), " + offsetEngineNumber(tolerance) + ", " + offsetEngineNumber(toolValue)});
    }
    ++g_offsetEnginesLive;
    // The caller owns the engine and ends it with delete through the virtual destructor.
    return new OffsetEngineStandIn(number);
}

// Holds for every later GetToolPositions query of every engine until it is set again or the host
// resets; section queries don't use it.
void HOST_set_offset_engine_answer(bool found, std::vector<VORN::Math::Point3> positions)
{
    offsetEngineState().found = found;
    offsetEngineState().positions = std::move(positions);
}

// These return copies, so a list taken by a test doesn't change with later queries or a reset.
std::vector<HOST_OffsetEngineMade> HOST_offset_engines_made() { return offsetEngineState().made; }
std::vector<HOST_OffsetEngineQuery> HOST_offset_engine_queries() { return offsetEngineState().queries; }
std::vector<HOST_OffsetSectionQuery> HOST_offset_section_queries() { return offsetEngineState().sectionQueries; }
int HOST_live_offset_engines() { return g_offsetEnginesLive; }
