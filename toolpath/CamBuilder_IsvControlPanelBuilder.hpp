#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"
#include "vetrix/sim_manager.hpp"
#include "framework/CamBuilder_CommitEntry.hpp"

class SIM_KIM_model;

// The visualisation (driver) type the simulation manager is made with; the simulation library's numbering, 2 the
// one every machine has.
enum JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType : int {};

namespace VORN::CamBuilder {

extern MERROW_API int IsvControlPanelBuilderClassId;
class SimulationOptionsBuilder;
class SimDebugBuilder;

// The model behind the integrated simulation panel: it makes the simulation library's manager for a list of
// operations or an NC program file, plays, steps and jumps through the simulation, switches the tool-path and IPW
// displays and resets the virtual NC controller. It owns the simulation options, the debug switches and the manager.
//
// When no manager can be made (after one retry with driver 2 when there are operations) the panel destroys itself:
// the factory then returns null, and after a later CreateSimManager that makes none the panel is gone. The caller
// must not use the panel after such a call; the panel's tag then reads as none (TAG_ask_pointer_of_tag is null).
class MERROW_API IsvControlPanelBuilder : public merrow::glue::CommitEntry<JAX_BUILDER> {
    MERROW_OM_CLASS(IsvControlPanelBuilder);
    friend class IsvControlPanelManagerUndo;

public:
    int validate_nothrow() override { return 0; }
    tag_t CommitImpl() override { return NULL_TAG; }
    char* ask_journal_class_name() override;
    void cascade_destroy() override;
    // The manager is the original's: a copy holds none until it makes its own (CreateSimManager).
    void post_copy() override;

    // Playback: nothing without a manager. An IPW that is on and not yet generated is generated first.
    void Play(SV_step_dir_t direction);
    void SingleStep(SV_step_dir_t direction);
    void StepNextOperation(SV_step_dir_t direction);
    void PlayToTime(double time);
    void JumpToTime(double time);
    // Jumps to the time of the details line, when it has one (≥ 0).
    void JumpToDetailsLine(int line);

    // Each stores the value and, with a manager, passes it on.
    void ShowToolPath(bool on);
    // The IPW status when switched on (-3: the IPW could not be made and is off everywhere), else 0.
    int ShowIpw(bool on);
    int GenerateIpw();
    void UpdateSingleStep(int mode);
    void UpdateAnimationSpeed(int speed);

    // Makes the manager; a manager that is not ready is tried once more with driver 2 when there are operations,
    // else the panel destroys itself (see above).
    void CreateSimManager(Sim::SimManager::DriverType driverType);
    void DeleteSimManager();
    void SetDriverType(JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType type);
    void ApplySimulationOptions();

    // The virtual NC controller of a controller-emulation manager.
    bool IsZORVMode();
    void NcReset();
    void NcPartReset();
    void NcFastReset();

    bool GetShowStatusTime() const { return m_showStatusTime; }
    void SetShowStatusTime(bool on) { merrow::glue::Store(this, m_showStatusTime, on); }
    bool GetShowStatusTool() const { return m_showStatusTool; }
    void SetShowStatusTool(bool on) { merrow::glue::Store(this, m_showStatusTool, on); }
    bool GetShowStatusSpeed() const { return m_showStatusSpeed; }
    void SetShowStatusSpeed(bool on) { merrow::glue::Store(this, m_showStatusSpeed, on); }
    bool GetShowStatusFeedRate() const { return m_showStatusFeedRate; }
    void SetShowStatusFeedRate(bool on) { merrow::glue::Store(this, m_showStatusFeedRate, on); }
    bool GetShowStatusSurfaceSpeed() const { return m_showStatusSurfaceSpeed; }
    void SetShowStatusSurfaceSpeed(bool on) { merrow::glue::Store(this, m_showStatusSurfaceSpeed, on); }
    bool GetShowStatusMaxSpindleSpeed() const { return m_showStatusMaxSpindleSpeed; }
    void SetShowStatusMaxSpindleSpeed(bool on) { merrow::glue::Store(this, m_showStatusMaxSpindleSpeed, on); }
    bool GetShowStatusCoolant() const { return m_showStatusCoolant; }
    void SetShowStatusCoolant(bool on) { merrow::glue::Store(this, m_showStatusCoolant, on); }
    bool GetShowStatusCutcom() const { return m_showStatusCutcom; }
    void SetShowStatusCutcom(bool on) { merrow::glue::Store(this, m_showStatusCutcom, on); }
    bool GetShowMachineCoordinatesGroup() const { return m_showMachineCoordinatesGroup; }
    void SetShowMachineCoordinatesGroup(bool on) { merrow::glue::Store(this, m_showMachineCoordinatesGroup, on); }
    bool GetShowNcProgramGroup() const { return m_showNcProgramGroup; }
    void SetShowNcProgramGroup(bool on) { merrow::glue::Store(this, m_showNcProgramGroup, on); }
    bool GetShowDetailsGroup() const { return m_showDetailsGroup; }
    void SetShowDetailsGroup(bool on) { merrow::glue::Store(this, m_showDetailsGroup, on); }
    bool GetShowIpw() const { return m_showIpw; }
    void SetShowIpw(bool on) { merrow::glue::Store(this, m_showIpw, on); }
    bool GetShowToolPath() const { return m_showToolPath; }
    void SetShowToolPath(bool on) { merrow::glue::Store(this, m_showToolPath, on); }
    int GetSingleStep() const { return m_singleStep; }
    void SetSingleStep(int mode) { merrow::glue::Store(this, m_singleStep, mode); }
    int GetAnimationSpeed() const { return m_animationSpeed; }
    void SetAnimationSpeed(int speed) { merrow::glue::Store(this, m_animationSpeed, speed); }
    JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType GetDriverType() const { return m_driverType; }
    const char* GetFilename() const { return merrow::glue::Text(m_filename); }
    void SetFilename(const char* filename) { merrow::glue::StoreText(this, m_filename, filename); }
    // The manager the panel holds; null without one.
    Sim::SimManager* GetSimManager() const { return m_manager; }
    SIM_KIM_model* GetSimKimMain() const { return m_simKimMain; }
    SimulationOptionsBuilder* GetSimOptionsBuilder() const;
    void SetSimOptionsBuilder(SimulationOptionsBuilder* options);
    SimDebugBuilder* GetSimDebugBuilder() const;
    void SetSimDebugBuilder(SimDebugBuilder* debug);

protected:
    IsvControlPanelBuilder(int a, void* b) : CommitEntry(a, b) {}
    // Deletes the manager the panel still holds: one destroyed while an undo could bring it back keeps its manager
    // until it is freed, as does one freed without its clean-up (taken out by an undo).
    ~IsvControlPanelBuilder() override;
    // No machine tool in the setup raises the internal error.
    void InitCreate(unsigned int kimMain, JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType type, int count,
                    const unsigned int* operations, int dialogType, const char* filename);

private:
    tag_t GetOperList(int index) const;
    void SetOperList(int index, unsigned int operation);
    int GetOperListCount() const { return m_operList.size(); }
    void SetOperListCount(int count);
    void implement_destroy();
    // The simulation options' record; null without one.
    Sim::SIM_sim_opt_data_t* OptionsRecord() const;
    Sim::IpwCore* IpwCoreOfPlayer() const;
    // Generates a not yet generated IPW when the IPW option is on.
    void RegenerateIpw();
    void BeforePlaying();
    void QualityAfterPlaying();
    // Keeps the manager (null: none) in the attribute too, without undo logging: an undo must not give back a
    // manager that was deleted.
    void HoldManager(Sim::SimManager* manager);
    // Gives up a manager no longer held: deleted, or kept by the undo log while an undo can bring it back.
    void GiveUpManager(Sim::SimManager* manager);

#define IsvControlPanelBuilder_ATTRIBUTES(A)                                                                         \
    A(bool, showStatusTime)                                                                                          \
    A(bool, showStatusTool)                                                                                          \
    A(bool, showStatusSpeed)                                                                                         \
    A(bool, showStatusFeedRate)                                                                                      \
    A(bool, showStatusSurfaceSpeed)                                                                                  \
    A(bool, showStatusMaxSpindleSpeed)                                                                               \
    A(bool, showStatusCoolant)                                                                                       \
    A(bool, showStatusCutcom)                                                                                        \
    A(bool, showMachineCoordinatesGroup)                                                                             \
    A(bool, showNcProgramGroup)                                                                                      \
    A(bool, showDetailsGroup)                                                                                        \
    A(bool, showIpw)                                                                                                 \
    A(bool, showToolPath)                                                                                            \
    A(int, singleStep)                                                                                               \
    A(int, animationSpeed)                                                                                           \
    A(Sim::SimManager*, simManager)                                                                                  \
    A(JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType, driverType)                                                \
    A(SIM_KIM_model*, simKimMain)                                                                                    \
    A(OM::Vla<tag_t>, operList)                                                                                      \
    A(merrow::glue::OwnedRef<SimulationOptionsBuilder>, simOptionsBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::SimulationOptionsBuilder"))                                                  \
    A(merrow::glue::OwnedRef<SimDebugBuilder>, simDebugBuilder, MERROW_ALLOWED("VORN::CamBuilder::SimDebugBuilder")) \
    A(char*, filename)
    MERROW_ATTRIBUTES(IsvControlPanelBuilder_ATTRIBUTES);
#define IsvControlPanelBuilder_KEPT(K) K(owned, manager)
    MERROW_KEPT(IsvControlPanelBuilder_KEPT);

    // Not an attribute: the manager the panel owns. A manager given up while an undo can bring it back goes to the
    // undo log, which hands it back with the undo or deletes it with the log; one made since a mark goes with an
    // undo to it.
    Sim::SimManager* m_manager = nullptr;
};

class MERROW_API IsvControlPanelBuilderFactory {
public:
    // Null when no manager could be made: the panel destroyed itself.
    static IsvControlPanelBuilder* Create(unsigned int kimMain, JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType type,
                                          int count, const unsigned int* operations, int dialogType,
                                          const char* filename);
};

} // namespace VORN::CamBuilder
