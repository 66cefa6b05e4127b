#include "wire_boundary.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"

#include <cstring>
#include <unordered_map>

namespace OM = VORN::OM;

namespace {
constexpr const char* kWireBoundaryFile = "wire_boundary";

std::vector<HOST_BoundaryPoints> g_wireBoundaryCalls;
int g_wireBoundaryFailNext = 0;
std::unordered_map<tag_t, int> g_numTabs;
HOST_RESET_HOOK([] {
    g_wireBoundaryCalls.clear();
    g_wireBoundaryFailNext = 0;
    g_numTabs.clear();
});

class NumTabsUndo : public OM::UndoEntry {
public:
    NumTabsUndo(tag_t param, bool had, int count) : m_param(param), m_had(had), m_count(count) {}
    void Restore() override
    {
        if (m_had)
            g_numTabs[m_param] = m_count;
        else
            g_numTabs.erase(m_param);
    }

private:
    tag_t m_param;
    bool m_had;
    int m_count;
};

void wireBoundaryCheckParam(const PARAM* param, const char* call)
{
    if (!param)
        ERROR_raise(kWireBoundaryFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no PARAM object.", call);
}

// The boundary points record as the core reads it: three counts with their arrays, 48 bytes.
template <class T>
std::vector<T> wireBoundaryRecords(const unsigned char* record, std::size_t countAt)
{
    int count;
    const T* array;
    std::memcpy(&count, record + countAt, sizeof count);
    std::memcpy(&array, record + countAt + 8, sizeof array);
    return count > 0 && array ? std::vector<T>(array, array + count) : std::vector<T>{};
}
} // namespace

void GM_APP_init_machine_data(GM_APP_machine_data_s* block, void*, bool)
{
    if (block)
        std::memset(block, 0, sizeof *block);
}

void WE_BND_set_points_data_extended(tag_t boundaryItem, PARAM* param, GM_APP_machine_data_s* block, CMEM_pool_t pool)
{
    // The core holds on to the pool: should the caller not get to delete it, the reset does.
    hambry::KeepPoolUntilReset(pool);
    wireBoundaryCheckParam(param, "WE_BND_set_points_data_extended");
    if (g_wireBoundaryFailNext) {
        int error = g_wireBoundaryFailNext;
        g_wireBoundaryFailNext = 0;
        ERROR_raise(kWireBoundaryFile, __LINE__, error, "Boundary %u: the points data could not be set.", boundaryItem);
    }
    const char* poolName = HOST_cmem_pool_name(pool);
    HOST_BoundaryPoints call{boundaryItem, param->GetObjectTag(), poolName ? poolName : "", false, {}, {}, {}};
    if (block && block->boundaryPoints) {
        const auto* record = static_cast<const unsigned char*>(block->boundaryPoints);
        call.hasRecord = true;
        call.avoidance = wireBoundaryRecords<WE_APP_BND_avd_point_data_s>(record, 0);
        call.tabs = wireBoundaryRecords<WE_APP_BND_tab_point_data_s>(record, 16);
        call.events = wireBoundaryRecords<WE_APP_BND_ude_point_data_s>(record, 32);
    }
    if (HOST_journal_on())
        HOST_journal_record({"WE_BND_set_points_data_extended", corvane::NameOf(param), static_cast<int>(boundaryItem),
                             -1,
                             std::to_string(call.avoidance.size()) + ", " + std::to_string(call.tabs.size()) + ", " +
                                 std::to_string(call.events.size())});
    g_wireBoundaryCalls.push_back(std::move(call));
}

int WEOP__ask_num_tabs(PARAM* param)
{
    wireBoundaryCheckParam(param, "WEOP__ask_num_tabs");
    auto it = g_numTabs.find(param->GetObjectTag());
    return it == g_numTabs.end() ? 0 : it->second;
}

void WEOP__set_num_tabs(PARAM* param, int count)
{
    wireBoundaryCheckParam(param, "WEOP__set_num_tabs");
    tag_t tag = param->GetObjectTag();
    if (OM::UndoActive()) {
        auto it = g_numTabs.find(tag);
        OM::UndoRecord(new NumTabsUndo(tag, it != g_numTabs.end(), it == g_numTabs.end() ? 0 : it->second));
    }
    g_numTabs[tag] = count;
    if (HOST_journal_on())
        HOST_journal_record({"WEOP__set_num_tabs", corvane::NameOf(param), 0, -1, std::to_string(count)});
}

const std::vector<HOST_BoundaryPoints>& HOST_boundary_points() { return g_wireBoundaryCalls; }

void HOST_fail_next_boundary_points(int error) { g_wireBoundaryFailNext = error; }
