#pragma once
// The simulation library's manager and player, recording stand-ins: a manager made for an NC program file or for a
// list of operations, with its player (Sim::SimVcr), the IPW core, the details list and, for the controller
// emulation, Sim::CseManager and Sim::CseVcr with a virtual controller.
//
// What each manager is like comes from a script, one entry per CreateSimManager call (HOST_script_sim_managers),
// else from the default entry (HOST_set_sim_manager_default): ready, with a player and an IPW core, no controller
// emulation. Managers are numbered S1, S2, ... since the reset, and every call is journalled in order with that
// name, e.g. "Sim::SimManager::CreateSimManager(S1, 2, ops 2)", "Sim::SimManager::Play(S1, 1)",
// "Sim::IpwCore::SetResolution(S1, 0.5)", "~Sim::SimManager(S1)".
#include "dostrel/om.hpp"

#include <memory>
#include <string>
#include <vector>

// A direction of playback or of a step.
enum SV_step_dir_t : int { SV_STEP_BACKWARD = 0, SV_STEP_FORWARD = 1 };

namespace Sim {

struct SIM_sim_opt_data_t;
class SimManager;

// The machine component that does not move; the player finds it for placing the machine.
class HOST_API StationaryComponent {
public:
    explicit StationaryComponent(std::string name) : m_name(std::move(name)) {}
    const char* Name() const { return m_name.c_str(); }

private:
    std::string m_name;
};

class HOST_API IpwCore {
public:
    explicit IpwCore(const SimManager* manager) : m_manager(manager) {}
    void SetResolution(double resolution);
    void SetMinBoxSize(double size);
    void SetQuality(bool fine);
    void SetColor(int color);
    void SetTranslucency(int translucency);
    void SetSaveAsComponent(bool save);
    void SetCheckHolder(bool check);
    void SetDisplayOnOff(bool on);
    bool IsGenerated() const { return m_generated; }
    bool IsShown() const { return m_shown; }

    // Read back by tests.
    double Resolution() const { return m_resolution; }
    double MinBoxSize() const { return m_minBoxSize; }
    bool Quality() const { return m_quality; }
    int Color() const { return m_color; }
    int Translucency() const { return m_translucency; }
    bool SaveAsComponent() const { return m_saveAsComponent; }
    bool CheckHolder() const { return m_checkHolder; }
    // Test surface: whether the IPW counts as generated.
    void HOST_set_generated(bool generated) { m_generated = generated; }

private:
    friend class SimManager;
    const SimManager* m_manager;
    double m_resolution = 0, m_minBoxSize = 0;
    bool m_quality = false, m_saveAsComponent = false, m_checkHolder = false;
    int m_color = 0, m_translucency = 0;
    bool m_generated = false, m_shown = false;
};

// The list of NC program lines the simulation went through.
class HOST_API Details {
public:
    // The time of the line; -1 for a line it has no time for (every line, unless HOST_set_details_time).
    double GetTime(int line) const;
};

class HOST_API TickerFactory {
public:
    virtual ~TickerFactory() = default;
};

class HOST_API SimVcr {
public:
    SimVcr(SimManager* manager, bool ipw);
    virtual ~SimVcr();
    // The options record the manager was made with.
    SIM_sim_opt_data_t* GetOptions() const;
    void SetTickerFactory(TickerFactory* factory);
    TickerFactory* GetTickerFactory() const { return m_ticker; }
    bool TickerFactorySet() const { return m_tickerSet; }
    StationaryComponent* FindStationaryComponent() { return &m_stationary; }
    // Applies the options record to the running simulation.
    void ApplyOptions();
    void JumpToTime(double time);
    Details* GetDetails() { return &m_details; }
    // Null when the manager was scripted without one.
    IpwCore* GetIpwCore() { return m_ipw.get(); }
    // Resets the part of the simulation to its start.
    void ResetPart();

protected:
    SimManager* m_manager;

private:
    TickerFactory* m_ticker = nullptr;
    bool m_tickerSet = false;
    StationaryComponent m_stationary{"stationary"};
    Details m_details;
    std::unique_ptr<IpwCore> m_ipw;
};

class HOST_API SimManager {
public:
    // The driver of the simulation; the library's numbering (2 is the one every machine has).
    enum DriverType : int {};

    // A manager for the NC program in the file, or for the operations; never null. The options record is the
    // caller's and must outlive the manager.
    static SimManager* CreateSimManager(const char* filename, DriverType driver, SIM_sim_opt_data_t* options);
    static SimManager* CreateSimManager(const tag_t* operations, int count, DriverType driver,
                                        SIM_sim_opt_data_t* options);
    // Deleted by its caller; journalled "~Sim::SimManager(S1)".
    virtual ~SimManager();

    // Whether the manager could set the simulation up (scripted).
    bool IsReady() const { return m_ready; }
    // Null when the manager was scripted without a player.
    SimVcr* GetVcr() { return m_vcr.get(); }
    SIM_sim_opt_data_t* GetOptions() const { return m_options; }

    void DisplayToolpath(bool on);
    void SetToolpathOnOff(bool on);
    bool IsToolpathOn() const { return m_toolpathOn; }
    void SetIpwOnOff(bool on);
    bool IsIpwOn() const { return m_ipwOn; }
    int GetIpwStatus() const { return m_ipwStatus; }
    void SetIpwStatus(int status);
    // Generates the IPW: the status becomes the scripted one (HOST_set_ipw_generation_status, 0 by default); the
    // core counts as generated unless the status is -3.
    void GenerateIpw();

    // The three single-step operations.
    void StepMotion(SV_step_dir_t direction);
    void StepEvent(SV_step_dir_t direction);
    void StepBlock(SV_step_dir_t direction);
    void Play(SV_step_dir_t direction);
    void PlayToTime(double time);
    void StepNextOperation(SV_step_dir_t direction);
    void SetSingleStepMode(int mode);
    int GetSingleStepMode() const { return m_singleStepMode; }
    void SetAnimationSpeed(int speed);
    int GetAnimationSpeed() const { return m_animationSpeed; }

    // S1, S2, ...
    const char* Name() const { return m_name.c_str(); }
    void Record(const char* call, const std::string& value) const;

protected:
    SimManager() = default;

private:
    friend class SimVcr;
    std::unique_ptr<SimVcr> m_vcr;
    static SimManager* Make(DriverType driver, SIM_sim_opt_data_t* options, const std::string& made);
    std::string m_name;
    SIM_sim_opt_data_t* m_options = nullptr;
    bool m_ready = true;
    bool m_toolpathOn = false, m_ipwOn = false;
    int m_ipwStatus = 0;
    int m_singleStepMode = 0, m_animationSpeed = 0;
};

// The NC controller emulated by a controller-emulation manager's player.
class HOST_API VirtualController {
public:
    bool IsActive() const { return m_active; }

private:
    friend class CseVcr;
    bool m_active = false;
};

class HOST_API CseVcr : public SimVcr {
public:
    CseVcr(SimManager* manager, bool ipw, bool controller, bool active);
    // Null when the manager was scripted without a controller.
    VirtualController* GetVirtualController() { return m_controller.get(); }
    void NCReset();

private:
    std::unique_ptr<VirtualController> m_controller;
};

class HOST_API CseManager : public SimManager {
public:
    void FastReset();
    void ZorvActivateToolAfterPartReset();

private:
    friend class SimManager;
    CseManager() = default;
};

} // namespace Sim

// Places the machine at the component; journalled "SIM_KIM_transform_machine(<component>)".
HOST_API void SIM_KIM_transform_machine(Sim::StationaryComponent* component);

// Test surface, forgotten at the host reset.
struct HOST_SimManagerScript {
    bool ready = true;
    bool player = true;
    bool ipwCore = true;
    bool controllerEmulation = false; // a Sim::CseManager with a Sim::CseVcr
    bool controller = true;           // the player holds a virtual controller (controller emulation only)
    bool controllerActive = false;
};
// The entries the next CreateSimManager calls take, one each, in order.
HOST_API void HOST_script_sim_managers(std::vector<HOST_SimManagerScript> entries);
// The entry a call takes once the script is used up.
HOST_API void HOST_set_sim_manager_default(const HOST_SimManagerScript& entry);
// The status the next IPW generations give.
HOST_API void HOST_set_ipw_generation_status(int status);
// The time Details::GetTime gives for the line.
HOST_API void HOST_set_details_time(int line, double time);
// Each manager made since the reset: its name, the file ("" for operations), the operation tags, the driver, the
// options record, whether it was ready.
struct HOST_SimManagerMade {
    std::string name, filename;
    std::vector<tag_t> operations;
    int driver;
    const void* options;
    bool ready;
};
HOST_API std::vector<HOST_SimManagerMade> HOST_sim_managers_made();
// Managers not yet deleted.
HOST_API int HOST_live_sim_managers();
