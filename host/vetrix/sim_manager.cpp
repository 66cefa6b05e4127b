/*
 * Stands in for a simulation manager and its player: calls store simple values and write journal
 * entries, and no simulation runs. Both CreateSimManager overloads go through Make, which takes
 * the next script entry, builds the manager and player from it and journals the creation; the
 * overload then adds the manager to the made list. Players and IPW cores hold a pointer back to
 * their manager and journal through its Record, so their entries carry its name. Scripts, results
 * and counts sit in one shared state that the host reset replaces.
 */
#include "vetrix/sim_manager.hpp"
#include "dostrel/journal.hpp"

#include <cstdio>
#include <deque>
#include <map>

namespace {
// The made list keeps its entries when managers are deleted, since its size gives the next name;
// live alone goes down again.
struct SimManagerState {
    std::deque<HOST_SimManagerScript> script;
    HOST_SimManagerScript fallback;
    int ipwStatus = 0;
    std::map<int, double> detailTimes;
    std::vector<HOST_SimManagerMade> made;
    int live = 0;
};
SimManagerState& simManagerState()
{
    // Allocated once and never freed, so a manager destroyed during exit can still reach the
    // state.
    static SimManagerState* s = new SimManagerState;
    return *s;
}
// Replacing the whole state also empties the made list, so the next manager is S1 again.
HOST_RESET_HOOK([] {
    // Managers still alive keep counting themselves out; the count starts again from 0.
    simManagerState() = SimManagerState{};
});

// Takes the front entry off the queue, or returns the fallback, which stays in place for later
// calls. With two entries queued, the third call gets the fallback.
HOST_SimManagerScript simManagerNextScript()
{
    SimManagerState& s = simManagerState();
    if (s.script.empty())
        return s.fallback;
    // Copied before pop_front, which destroys the element.
    HOST_SimManagerScript next = s.script.front();
    s.script.pop_front();
    return next;
}

// Six significant digits without trailing zeros: 0.5 gives "0.5", 1234567 gives "1.23457e+06". The
// longest such text fits well within the 32 bytes.
std::string simManagerNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}
} // namespace

namespace Sim {

// Only the journal entry depends on journalling being on; callers store their values either way.
void SimManager::Record(const char* call, const std::string& value) const
{
    if (HOST_journal_on())
        HOST_journal_record({call, m_name, 0, -1, value});
}

// Like the other setters here, stores the value unchecked and then journals it under the manager's
// name.
void IpwCore::SetResolution(double resolution)
{
    m_resolution = resolution;
    m_manager->Record("Sim::IpwCore::SetResolution", simManagerNumber(resolution));
}
void IpwCore::SetMinBoxSize(double size)
{
    m_minBoxSize = size;
    m_manager->Record("Sim::IpwCore::SetMinBoxSize", simManagerNumber(size));
}
void IpwCore::SetQuality(bool fine)
{
    m_quality = fine;
    m_manager->Record("Sim::IpwCore::SetQuality", fine ? "1" : "0");
}
void IpwCore::SetColor(int color)
{
    m_color = color;
    m_manager->Record("Sim::IpwCore::SetColor", std::to_string(color));
}
void IpwCore::SetTranslucency(int translucency)
{
    m_translucency = translucency;
    m_manager->Record("Sim::IpwCore::SetTranslucency", std::to_string(translucency));
}
void IpwCore::SetSaveAsComponent(bool save)
{
    m_saveAsComponent = save;
    m_manager->Record("Sim::IpwCore::SetSaveAsComponent", save ? "1" : "0");
}
void IpwCore::SetCheckHolder(bool check)
{
    m_checkHolder = check;
    m_manager->Record("Sim::IpwCore::SetCheckHolder", check ? "1" : "0");
}
void IpwCore::SetDisplayOnOff(bool on)
{
    m_shown = on;
    m_manager->Record("Sim::IpwCore::SetDisplayOnOff", on ? "1" : "0");
}

double Details::GetTime(int line) const
{
    // The times belong to the shared state, so the Details of all managers give the same time for
    // a line.
    auto it = simManagerState().detailTimes.find(line);
    return it == simManagerState().detailTimes.end() ? -1.0 : it->second;
}

SimVcr::SimVcr(SimManager* manager, bool ipw) : m_manager(manager)
{
    if (ipw)
        m_ipw = std::make_unique<IpwCore>(manager);
}
SimVcr::~SimVcr() = default;

// Read through the manager at each call, because Make sets m_options only after the player is
// constructed.
SIM_sim_opt_data_t* SimVcr::GetOptions() const { return m_manager->m_options; }

void SimVcr::SetTickerFactory(TickerFactory* factory)
{
    m_ticker = factory;
    // Tells a factory explicitly set to null from one that was never set; GetTickerFactory returns
    // null for both.
    m_tickerSet = true;
    m_manager->Record("Sim::SimVcr::SetTickerFactory", factory ? "factory" : "null");
}
void SimVcr::ApplyOptions() { m_manager->Record("Sim::SimVcr::ApplyOptions", ""); }
void SimVcr::JumpToTime(double time) { m_manager->Record("Sim::SimVcr::JumpToTime", simManagerNumber(time)); }
void SimVcr::ResetPart() { m_manager->Record("Sim::SimVcr::ResetPart", ""); }


SimManager::~SimManager()
{
    // Journalled in the destructor body, while m_name still exists; members are destroyed after
    // it.
    Record("~Sim::SimManager", "");
    // A manager from before a reset may be deleted when the count is already 0; the check keeps it
    // from going negative.
    if (simManagerState().live > 0)
        --simManagerState().live;
}

// Does not add to the made list itself: each caller must do so once afterwards, or the next
// manager would get the same name.
SimManager* SimManager::Make(DriverType driver, SIM_sim_opt_data_t* options, const std::string& made)
{
    SimManagerState& s = simManagerState();
    const HOST_SimManagerScript script = simManagerNextScript();
    // The manager and player types must match: controller emulation pairs CseManager with CseVcr.
    // Without a player in the script, m_vcr stays null.
    SimManager* manager = script.controllerEmulation ? new CseManager : new SimManager;
    if (script.player && script.controllerEmulation)
        manager->m_vcr = std::make_unique<CseVcr>(manager, script.ipwCore, script.controller, script.controllerActive);
    else if (script.player)
        manager->m_vcr = std::make_unique<SimVcr>(manager, script.ipwCore);
    // With two managers already made, this one is S3. The name has to be set before the Record
    // call below, which journals it.
    manager->m_name = "S" + std::to_string(s.made.size() + 1);
    manager->m_options = options;
    manager->m_ready = script.ready;
    ++s.live;
    manager->Record("Sim::SimManager::CreateSimManager", std::to_string(static_cast<int>(driver)) + ", " + made);
    return manager;
}

SimManager* SimManager::CreateSimManager(const char* filename, DriverType driver, SIM_sim_opt_data_t* options)
{
    // A null filename becomes an empty string, since std::string cannot be built from null.
    const std::string file = filename ? filename : "";
    SimManager* manager = Make(driver, options, "file " + file);
    simManagerState().made.push_back({manager->m_name, file, {}, driver, options, manager->m_ready});
    return manager;
}

SimManager* SimManager::CreateSimManager(const tag_t* operations, int count, DriverType driver,
                                         SIM_sim_opt_data_t* options)
{
    // The tags are copied, so the made list does not depend on the caller's array. A null array or
    // a count of zero or less gives an empty list, journalled as "ops 0".
    std::vector<tag_t> tags;
    for (int i = 0; operations && i < count; ++i)
        tags.push_back(operations[i]);
    SimManager* manager = Make(driver, options, "ops " + std::to_string(tags.size()));
    simManagerState().made.push_back({manager->m_name, "", tags, driver, options, manager->m_ready});
    return manager;
}

// Journals only; IsToolpathOn follows SetToolpathOnOff instead.
void SimManager::DisplayToolpath(bool on) { Record("Sim::SimManager::DisplayToolpath", on ? "1" : "0"); }
void SimManager::SetToolpathOnOff(bool on)
{
    m_toolpathOn = on;
    Record("Sim::SimManager::SetToolpathOnOff", on ? "1" : "0");
}
void SimManager::SetIpwOnOff(bool on)
{
    m_ipwOn = on;
    Record("Sim::SimManager::SetIpwOnOff", on ? "1" : "0");
}
void SimManager::SetIpwStatus(int status)
{
    m_ipwStatus = status;
    Record("Sim::SimManager::SetIpwStatus", std::to_string(status));
}
void SimManager::GenerateIpw()
{
    // Overwrites whatever SetIpwStatus stored before.
    m_ipwStatus = simManagerState().ipwStatus;
    // Skipped without a player or core. Status -3 leaves the generated flag as it was: after a run
    // with 0 and then one with -3, IsGenerated still returns true.
    if (IpwCore* core = m_vcr ? m_vcr->GetIpwCore() : nullptr; core && m_ipwStatus != -3)
        core->m_generated = true;
    Record("Sim::SimManager::GenerateIpw", std::to_string(m_ipwStatus));
}
// This and the other step and play calls change no state; the direction is journalled as its
// number, so forward gives "1".
void SimManager::StepMotion(SV_step_dir_t direction)
{
    Record("Sim::SimManager::StepMotion", std::to_string(static_cast<int>(direction)));
}
void SimManager::StepEvent(SV_step_dir_t direction)
{
    Record("Sim::SimManager::StepEvent", std::to_string(static_cast<int>(direction)));
}
void SimManager::StepBlock(SV_step_dir_t direction)
{
    Record("Sim::SimManager::StepBlock", std::to_string(static_cast<int>(direction)));
}
void SimManager::Play(SV_step_dir_t direction)
{
    Record("Sim::SimManager::Play", std::to_string(static_cast<int>(direction)));
}
void SimManager::PlayToTime(double time) { Record("Sim::SimManager::PlayToTime", simManagerNumber(time)); }
void SimManager::StepNextOperation(SV_step_dir_t direction)
{
    Record("Sim::SimManager::StepNextOperation", std::to_string(static_cast<int>(direction)));
}
void SimManager::SetSingleStepMode(int mode)
{
    m_singleStepMode = mode;
    Record("Sim::SimManager::SetSingleStepMode", std::to_string(mode));
}
void SimManager::SetAnimationSpeed(int speed)
{
    m_animationSpeed = speed;
    Record("Sim::SimManager::SetAnimationSpeed", std::to_string(speed));
}

CseVcr::CseVcr(SimManager* manager, bool ipw, bool controller, bool active) : SimVcr(manager, ipw)
{
    // Without a controller the active argument has no effect and GetVirtualController returns
    // null.
    if (controller) {
        m_controller = std::make_unique<VirtualController>();
        m_controller->m_active = active;
    }
}

void CseVcr::NCReset() { m_manager->Record("Sim::CseVcr::NCReset", ""); }

void CseManager::FastReset() { Record("Sim::CseManager::FastReset", ""); }
void CseManager::ZorvActivateToolAfterPartReset() { Record("Sim::CseManager::ZorvActivateToolAfterPartReset", ""); }

} // namespace Sim

void SIM_KIM_transform_machine(Sim::StationaryComponent* component)
{
    // No manager is involved, so the name field is empty; a null component is journalled as
    // "null".
    if (HOST_journal_on())
        HOST_journal_record({"SIM_KIM_transform_machine", "", 0, -1, component ? component->Name() : "null"});
}

void HOST_script_sim_managers(std::vector<HOST_SimManagerScript> entries)
{
    // Replaces entries still waiting from an earlier script instead of adding to them.
    simManagerState().script.assign(entries.begin(), entries.end());
}
void HOST_set_sim_manager_default(const HOST_SimManagerScript& entry) { simManagerState().fallback = entry; }
// Read at each GenerateIpw, so it also affects managers that already exist, unlike a script entry,
// which is used only at creation.
void HOST_set_ipw_generation_status(int status) { simManagerState().ipwStatus = status; }
void HOST_set_details_time(int line, double time) { simManagerState().detailTimes[line] = time; }
// Returns a copy, so managers made later do not appear in a list already fetched.
std::vector<HOST_SimManagerMade> HOST_sim_managers_made() { return simManagerState().made; }
int HOST_live_sim_managers() { return simManagerState().live; }
