#include "trevalt/dpmsa.hpp"
#include "corvane/geomlist.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"

#include <string>
#include <unordered_map>

namespace OM = VORN::OM;

namespace {

const char* const kFile = "dpmsa";
constexpr int kStepIntolItem = 1761;
constexpr int kStepOuttolItem = 1762;

std::unordered_map<tag_t, int> g_gridFailures;
const bool g_hook = (HOST_on_reset([] { g_gridFailures.clear(); }), true);

template <class Kind>
Kind* checked(Kind* dpm, const char* call)
{
    if (!dpm)
        ERROR_raise(kFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no drive data.", call);
    return dpm;
}

class RacetrackUndo : public OM::UndoEntry {
public:
    explicit RacetrackUndo(const DPMSA* dpm) : m_tag(dpm->GetObjectTag()), m_before(dpm->m_reverseRacetrack) {}
    void Restore() override
    {
        if (auto* dpm = static_cast<DPMSA*>(TAG_ask_pointer_of_tag(m_tag)))
            dpm->m_reverseRacetrack = m_before;
    }

private:
    tag_t m_tag;
    bool m_before;
};

} // namespace

bool DPMSA_ask_reverse_racetrack(DPMSA* dpm) { return checked(dpm, "DPMSA_ask_reverse_racetrack")->m_reverseRacetrack; }

void DPMSA_set_reverse_racetrack(DPMSA* dpm, bool reverse)
{
    checked(dpm, "DPMSA_set_reverse_racetrack");
    if (HOST_journal_on())
        HOST_journal_record({"DPMSA_set_reverse_racetrack", corvane::NameOf(dpm), 0, -1, reverse ? "1" : "0"});
    if (OM::UndoActive())
        OM::UndoRecord(new RacetrackUndo(dpm));
    dpm->m_reverseRacetrack = reverse;
}

double DPMSA_ask_step_intol(DPMSA* dpm) { return checked(dpm, "DPMSA_ask_step_intol")->ask_real(kStepIntolItem); }

double DPMSA_ask_step_outtol(DPMSA* dpm) { return checked(dpm, "DPMSA_ask_step_outtol")->ask_real(kStepOuttolItem); }

void DPMSA_build_grid(RING_header_s* list, RING_node_s* node)
{
    if (!list || !node || !node->data)
        ERROR_raise(kFile, __LINE__, 1990104, "DPMSA_build_grid received no grid item.");
    const tag_t surface = static_cast<const CAMGEOM_item_s*>(node->data)->entity;
    if (HOST_journal_on())
        HOST_journal_record({"DPMSA_build_grid", "", 0, -1, std::to_string(surface)});
    if (auto it = g_gridFailures.find(surface); it != g_gridFailures.end())
        ERROR_raise(kFile, __LINE__, it->second, "The grid cannot be built with surface %u.", surface);
}

CMEM_pool_t DPM_ask_pool(DPM* dpm)
{
    if (!checked(dpm, "DPM_ask_pool")->m_pool)
        dpm->m_pool = CMEM_private_create_pool(8, "drive data");
    return dpm->m_pool;
}

void HOST_fail_grid_build(tag_t surface, int error)
{
    if (error)
        g_gridFailures[surface] = error;
    else
        g_gridFailures.erase(surface);
}
