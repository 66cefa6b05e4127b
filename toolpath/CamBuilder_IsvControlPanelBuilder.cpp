/*
 * Runs the machine simulation control panel: it owns a simulation manager and sends play, step,
 * jump, reset and display requests to it or its player. InitCreate sets up the operations, the
 * options builder and the display settings, then CreateSimManager builds the manager. The panel
 * shares one options record with its options builder and the manager, so switches are changed in
 * that record as well as in the attributes. Managers replaced during an undoable change pass to
 * undo entries. Three settings outlive the panel in process-wide values, written when it is
 * destroyed.
 */
#include "toolpath/CamBuilder_IsvControlPanelBuilder.hpp"
#include "ambrel/customer_defaults.hpp"
#include "corvane/ncmct.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "dostrel/process_value.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "kelmora/update.hpp"
#include "toolpath/CamBuilder_SimDebugBuilder.hpp"
#include "toolpath/CamBuilder_SimulationOptionsBuilder.hpp"
#include "ulmark/journal_state.hpp"
#include "vetrix/kim.hpp"
#include "vetrix/sim_options.hpp"

#include <vector>

namespace VORN::CamBuilder {

namespace {

// The fallback driver: every machine can be simulated with it.
constexpr int kPanelFallbackDriver = 2;
// The dialog type that shows no IPW while playing.
constexpr int kPanelDialogWithoutIpw = 3;
// The manager's IPW status that makes GenerateIpw switch the IPW off.
constexpr int kPanelIpwFailed = -3;

// What one panel leaves to the next: -1 until known.
System::ProcessInt& RememberedToolPath()
{
    static System::ProcessInt value(-1);
    return value;
}
System::ProcessInt& RememberedSingleStep()
{
    static System::ProcessInt value(-1);
    return value;
}
System::ProcessInt& RememberedAnimationSpeed()
{
    static System::ProcessInt value(-1);
    return value;
}

// A journal being replayed, redone, or printed outside the automatic tests: the simulation must not stop to ask.
bool PanelReplaying()
{
    return ZELTA_get_journal_state() == ZELTA::JournalState(false, true, false) || ZELTA::RedoJournal::IsRedoing() ||
           (ZELTA_test_is_printing() && !ZELTA::Autotest::IsEnabled());
}

// Clears the four stop flags without keeping their old values, so a caller cannot bring them back.
void PanelStopOptionsOff(Sim::SIM_sim_opt_data_t* record)
{
    record->stopOnHistoryBuffer = 0;
    record->stopOnRapidCut = 0;
    record->collision.stopOnCollision = 0;
    record->stopOnLimitViolation = 0;
}

} // namespace

// A manager the panel gave up or made while an undo could reach the change. Given up, the entry holds it: an undo
// hands it back to the panel, else it is deleted with the log. Made, an undo deletes it.
class IsvControlPanelManagerUndo : public OM::UndoEntry {
public:
    IsvControlPanelManagerUndo(tag_t panel, Sim::SimManager* manager, bool givenUp)
        : m_panel(panel), m_manager(manager), m_held(givenUp)
    {
    }
    ~IsvControlPanelManagerUndo() override
    {
        // After Restore has handed the manager to the panel, m_held is false and the panel is the
        // owner.
        if (m_held)
            delete m_manager;
    }
    void Restore() override
    {
        // The panel is looked up by tag, since it may be gone when the undo runs. Then nothing is
        // restored, and a held manager is left to the destructor.
        auto* panel = dynamic_cast<IsvControlPanelBuilder*>(TAG_ask_pointer_of_tag(m_panel));
        if (!panel)
            return;
        if (m_held) {
            delete panel->m_manager; // none: what was made since is gone already
            panel->HoldManager(m_manager);
            // Ownership has moved to the panel; a flag left true would make the destructor delete
            // a manager in use.
            m_held = false;
        } else if (panel->m_manager == m_manager) {
            // Cleared before the delete, so the panel does not keep a dangling pointer.
            panel->HoldManager(nullptr);
            delete m_manager;
        }
    }

private:
    tag_t m_panel;
    Sim::SimManager* m_manager;
    bool m_held;
};

// Covers the manager that implement_destroy leaves in place while undo is active.
IsvControlPanelBuilder::~IsvControlPanelBuilder() { delete m_manager; }

void IsvControlPanelBuilder::InitCreate(unsigned int kimMain, JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType type,
                                        int count, const unsigned int* operations, int dialogType,
                                        const char* filename)
{
    SetFilename(filename ? filename : "");
    // A null list or a negative count gives an empty list: null with a count of 4 stores 0
    // operations.
    const int operationCount = operations && count > 0 ? count : 0;
    SetOperListCount(operationCount);
    for (int i = 0; i < operationCount; ++i)
        SetOperList(i, operations[i]);

    if (!NCMCT_find_in_current_setup())
        ERROR_internal(MERROW_FILE, __LINE__, "Unexpected NULL pointer, no CAM session or MCT root.");

    init_object(static_cast<PART_part*>(TAG_ask_pointer_of_tag(CONTEXT_ask_work_part())));
    OM::Object* model = kimMain ? TAG_ask_pointer_of_tag(kimMain) : nullptr;
    // The class is checked before the cast: a tag of 0 or of an object of another class leaves the
    // model null.
    merrow::glue::Store(this, m_simKimMain,
                        model && OM::IsSubClass(model->GetClassId(), SIM_KIM_model::ClassId)
                            ? static_cast<SIM_KIM_model*>(model)
                            : nullptr);

    // Must come before OptionsRecord and CreateSimManager, because the options record belongs to
    // this builder.
    SetSimOptionsBuilder(SimulationOptionsBuilderFactory::Create(
        kimMain, static_cast<JA_SIMULATION_OPTIONS_BUILDER_DialogType>(dialogType), type));
    Sim::SIM_sim_opt_data_t* record = OptionsRecord();
    if (record)
        record->hasOperations = count != 0;
    if (record && PanelReplaying())
        PanelStopOptionsOff(record);

    SetShowStatusTime(CCD_ask_isv_status_display_time() != 0);
    SetShowStatusTool(CCD_ask_isv_status_display_tool() != 0);
    SetShowStatusSpeed(CCD_ask_isv_status_display_speed() != 0);
    SetShowStatusFeedRate(CCD_ask_isv_status_display_feedrate() != 0);
    SetShowStatusSurfaceSpeed(CCD_ask_isv_status_display_surface_speed() != 0);
    SetShowStatusMaxSpindleSpeed(CCD_ask_isv_status_display_max_spindle_speed() != 0);
    SetShowStatusCoolant(CCD_ask_isv_status_display_coolant() != 0);
    SetShowStatusCutcom(CCD_ask_isv_status_display_cutcom() != 0);
    SetShowMachineCoordinatesGroup(CCD_ask_isv_status_display_machine_coordinate() != 0);
    SetShowNcProgramGroup(CCD_ask_isv_status_display_nc_program() != 0);
    SetShowDetailsGroup(CCD_ask_isv_status_display_show_details() != 0);
    SetShowIpw(CCD_ask_isv_show_3d() != 0);

    if (RememberedToolPath().Get() < 0)
        RememberedToolPath().Set(CCD_ask_isv_show_toolpath());
    SetShowToolPath(RememberedToolPath().Get() != 0);
    // Unlike the speed, a remembered 0 is kept here, since 0 is a real step mode, the one by
    // motion.
    if (RememberedSingleStep().Get() < 0)
        RememberedSingleStep().Set(CCD_ask_isv_single_step());
    SetSingleStep(RememberedSingleStep().Get());
    // A speed of 0 is no speed to play at: the default is read again.
    if (RememberedAnimationSpeed().Get() <= 0)
        RememberedAnimationSpeed().Set(CCD_ask_isv_anim_speed());
    SetAnimationSpeed(RememberedAnimationSpeed().Get());

    SetSimDebugBuilder(SimDebugBuilderFactory::Create());
    // Stays last: it uses the operations, file name, options and step mode set above, and it may
    // destroy the panel when no manager gets ready.
    CreateSimManager(static_cast<Sim::SimManager::DriverType>(type));
}

Sim::SIM_sim_opt_data_t* IsvControlPanelBuilder::OptionsRecord() const
{
    SimulationOptionsBuilder* options = GetSimOptionsBuilder();
    return options ? options->GetSimOptData() : nullptr;
}

Sim::IpwCore* IsvControlPanelBuilder::IpwCoreOfPlayer() const
{
    Sim::SimVcr* player = m_manager ? m_manager->GetVcr() : nullptr;
    return player ? player->GetIpwCore() : nullptr;
}

// Sets both manager fields together so that they cannot differ. The former manager is not deleted
// here, so a caller must take its pointer first if it is still owned.
void IsvControlPanelBuilder::HoldManager(Sim::SimManager* manager)
{
    m_manager = manager;
    m_simManager = manager;
}

// While undo is active the entry becomes the owner; otherwise the manager is deleted at once. A
// null manager makes no entry. Callers detach the manager from the panel before the call.
void IsvControlPanelBuilder::GiveUpManager(Sim::SimManager* manager)
{
    if (manager && OM::UndoActive())
        OM::UndoRecord(new IsvControlPanelManagerUndo(GetObjectTag(), manager, true));
    else
        delete manager;
}

// Builds a manager from the file name, or from the operations when the name is empty, and swaps it
// in once it is ready. A failure is retried once with the fallback driver if there are operations:
// type 0 fails, 2 is tried, and if 2 fails the retry condition is false and the panel is
// destroyed. Callers must therefore not touch the panel after a call that may have failed.
void IsvControlPanelBuilder::CreateSimManager(Sim::SimManager::DriverType driverType)
{
    std::vector<tag_t> operations(m_operList.size());
    for (int i = 0; i < m_operList.size(); ++i)
        operations[i] = m_operList[i];
    Sim::SIM_sim_opt_data_t* record = OptionsRecord();
    if (driverType == 0 && record)
        record->stopOnHistoryBuffer = 0;
    // Puts the type into the record before the manager is created from it; a retry overwrites it
    // with the fallback.
    SetDriverType(static_cast<JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType>(driverType));

    const char* filename = GetFilename();
    Sim::SimManager* manager =
        *filename ? Sim::SimManager::CreateSimManager(filename, driverType, record)
                  : Sim::SimManager::CreateSimManager(operations.data(), static_cast<int>(operations.size()),
                                                      driverType, record);
    if (Sim::SimVcr* player = manager->GetVcr())
        player->SetTickerFactory(nullptr);

    if (manager->IsReady()) {
        // The manager made before goes: nothing else holds it.
        Sim::SimManager* previous = m_manager;
        HoldManager(manager);
        // Recorded before the entry for the new manager. Undone in reverse, the new manager is
        // deleted first and the old one then returns to an empty panel.
        GiveUpManager(previous);
        if (OM::UndoActive())
            OM::UndoRecord(new IsvControlPanelManagerUndo(GetObjectTag(), manager, false));
        // Passes the panel's step mode to the new manager, which works only after HoldManager has
        // put it in place.
        UpdateSingleStep(m_singleStep);
        return;
    }
    // The panel never held this one, so it needs no undo entry. The previous manager stays in
    // place until a retry succeeds.
    delete manager;
    if (driverType != kPanelFallbackDriver && !operations.empty()) {
        CreateSimManager(static_cast<Sim::SimManager::DriverType>(kPanelFallbackDriver));
        return;
    }
    // Nothing of the panel may be touched after this.
    cascade_destroy();
}

void IsvControlPanelBuilder::DeleteSimManager()
{
    Sim::SimManager* manager = m_manager;
    // Detached first, so the panel has no pointer to a manager that may be deleted in the next
    // call.
    HoldManager(nullptr);
    GiveUpManager(manager);
}

void IsvControlPanelBuilder::SetDriverType(JA_SIM_ISV_CONTROL_PANEL_BUILDER_VisualizationType type)
{
    if (Sim::SIM_sim_opt_data_t* record = OptionsRecord())
        record->driverType = type;
    merrow::glue::Store(this, m_driverType, type);
}

// Switches the IPW on, generates it if the player's core has none yet, and returns the manager's
// status. It returns 0 when there is no manager or core, so 0 does not prove that an IPW exists.
int IsvControlPanelBuilder::GenerateIpw()
{
    if (!m_manager)
        return 0;
    Sim::SIM_sim_opt_data_t* record = OptionsRecord();
    SimulationOptionsBuilder* options = GetSimOptionsBuilder();
    // Cleared so that a failure of an earlier run is not read again below, above all when the core
    // is already generated and no new run takes place.
    m_manager->SetIpwStatus(0);
    if (record && !record->enableIpw) {
        record->enableIpw = 1;
        options->SetEnableIpw(static_cast<JA_SIMULATION_OPTIONS_BUILDER_IpwEnable>(1));
    }
    Sim::IpwCore* core = IpwCoreOfPlayer();
    if (!core)
        return 0;
    if (!core->IsGenerated()) {
        double resolution = CCD_ask_vis_ipw_fast_res(), boxSize = CCD_ask_isv_min_box_size_fast();
        // Picks resolution and box size as a pair: 2 takes both fine defaults, 3 passes -1 for
        // both, and 0, an unlisted value or a missing record keeps the fast pair.
        switch (record ? record->ipwResolution : 0) {
        case 1: resolution = CCD_ask_vis_ipw_normal_res(), boxSize = CCD_ask_isv_min_box_size_normal(); break;
        case 2: resolution = CCD_ask_vis_ipw_fine_res(), boxSize = CCD_ask_isv_min_box_size_fine(); break;
        case 3: resolution = -1.0, boxSize = -1.0; break;
        default: break;
        }
        // The core must have its settings before the manager generates. A core that is already
        // generated skips this block, so a changed resolution does not reach it here.
        core->SetResolution(resolution);
        core->SetMinBoxSize(boxSize);
        core->SetQuality(record && record->animationAccuracy != 0);
        core->SetColor(record ? record->ipwColor : 0);
        core->SetTranslucency(record ? record->translucency : 0);
        core->SetSaveAsComponent(record && record->saveAsComponent != 0);
        core->SetCheckHolder(record && record->checkHolder != 0);
        m_manager->GenerateIpw();
    }
    const int status = m_manager->GetIpwStatus();
    if (status == kPanelIpwFailed) {
        m_manager->SetIpwOnOff(false);
        // The record and the options builder are both switched off. RegenerateIpw tests the
        // record's flag, so the failed generation is not repeated before each play.
        if (record) {
            record->enableIpw = 0;
            options->SetEnableIpw(static_cast<JA_SIMULATION_OPTIONS_BUILDER_IpwEnable>(0));
        }
    } else {
        core->SetDisplayOnOff(m_manager->IsIpwOn());
        // The player needs no null check: the core was reached through it.
        SIM_KIM_transform_machine(m_manager->GetVcr()->FindStationaryComponent());
    }
    return status;
}

// Tests the enable flag before the call because GenerateIpw would switch it on by itself. The
// status is dropped, but a failure shows in the cleared flag.
void IsvControlPanelBuilder::RegenerateIpw()
{
    Sim::SIM_sim_opt_data_t* record = OptionsRecord();
    Sim::IpwCore* core = IpwCoreOfPlayer();
    if (record && record->enableIpw && core && !core->IsGenerated())
        GenerateIpw();
}

void IsvControlPanelBuilder::BeforePlaying()
{
    Sim::SIM_sim_opt_data_t* record = OptionsRecord();
    if (record && record->dialogType != kPanelDialogWithoutIpw)
        RegenerateIpw();
}

// Puts the core's quality back to what the record's animation accuracy asks for once the manager's
// call has returned.
void IsvControlPanelBuilder::QualityAfterPlaying()
{
    Sim::SIM_sim_opt_data_t* record = OptionsRecord();
    if (Sim::IpwCore* core = IpwCoreOfPlayer())
        core->SetQuality(record && record->animationAccuracy != 0);
}

void IsvControlPanelBuilder::Play(SV_step_dir_t direction)
{
    if (!m_manager)
        return;
    BeforePlaying();
    m_manager->Play(direction);
    QualityAfterPlaying();
}

// The manager's own mode picks the step: 0 a motion, 1 an event, any other value a block.
// UpdateSingleStep is what passes the panel's mode to it.
void IsvControlPanelBuilder::SingleStep(SV_step_dir_t direction)
{
    if (!m_manager)
        return;
    BeforePlaying();
    switch (m_manager->GetSingleStepMode()) {
    case 0: m_manager->StepMotion(direction); break;
    case 1: m_manager->StepEvent(direction); break;
    default: m_manager->StepBlock(direction); break;
    }
}

void IsvControlPanelBuilder::StepNextOperation(SV_step_dir_t direction)
{
    if (!m_manager)
        return;
    BeforePlaying();
    m_manager->StepNextOperation(direction);
    QualityAfterPlaying();
}

void IsvControlPanelBuilder::PlayToTime(double time)
{
    if (!m_manager)
        return;
    BeforePlaying();
    m_manager->PlayToTime(time);
    QualityAfterPlaying();
}

// Goes straight to the player, without the IPW preparation that PlayToTime makes.
void IsvControlPanelBuilder::JumpToTime(double time)
{
    if (Sim::SimVcr* player = m_manager ? m_manager->GetVcr() : nullptr)
        player->JumpToTime(time);
}

void IsvControlPanelBuilder::JumpToDetailsLine(int line)
{
    Sim::SimVcr* player = m_manager ? m_manager->GetVcr() : nullptr;
    if (!player)
        return;
    const double time = player->GetDetails()->GetTime(line);
    // A line with a negative time causes no jump; time 0 is a valid target.
    if (time >= 0)
        player->JumpToTime(time);
}

void IsvControlPanelBuilder::ShowToolPath(bool on)
{
    // Stored even without a manager, because implement_destroy passes the value on to the next
    // panel.
    SetShowToolPath(on);
    if (!m_manager)
        return;
    m_manager->SetToolpathOnOff(on);
    m_manager->DisplayToolpath(on);
}

int IsvControlPanelBuilder::ShowIpw(bool on)
{
    SetShowIpw(on);
    if (!m_manager)
        return 0;
    // Must precede GenerateIpw, which reads this switch back to decide whether the core is
    // displayed.
    m_manager->SetIpwOnOff(on);
    if (on)
        return GenerateIpw();
    // Only hides the IPW. The core stays generated, so switching on again shows it without a new
    // generation.
    if (Sim::IpwCore* core = IpwCoreOfPlayer(); core && core->IsGenerated())
        core->SetDisplayOnOff(false);
    UPDATE_do_update();
    return 0;
}

void IsvControlPanelBuilder::UpdateSingleStep(int mode)
{
    SetSingleStep(mode);
    if (m_manager)
        m_manager->SetSingleStepMode(mode);
}

void IsvControlPanelBuilder::UpdateAnimationSpeed(int speed)
{
    SetAnimationSpeed(speed);
    // Without a manager the speed is still kept in the attribute, and it is remembered when the
    // panel is destroyed.
    if (m_manager)
        m_manager->SetAnimationSpeed(speed);
}

void IsvControlPanelBuilder::ApplySimulationOptions()
{
    Sim::SimVcr* player = m_manager ? m_manager->GetVcr() : nullptr;
    if (!player)
        return;
    // The player's record is the options builder's: touched only while that builder keeps it.
    if (Sim::SIM_sim_opt_data_t* record = player->GetOptions(); record && record == OptionsRecord() && PanelReplaying())
        PanelStopOptionsOff(record);
    player->ApplyOptions();
}

// True only for a CseManager whose player is a CseVcr with an active controller. A null manager
// fails the first cast and gives false.
bool IsvControlPanelBuilder::IsZORVMode()
{
    if (!dynamic_cast<Sim::CseManager*>(m_manager))
        return false;
    auto* player = dynamic_cast<Sim::CseVcr*>(m_manager->GetVcr());
    Sim::VirtualController* controller = player ? player->GetVirtualController() : nullptr;
    return controller && controller->IsActive();
}

void IsvControlPanelBuilder::NcReset()
{
    if (auto* player = m_manager ? dynamic_cast<Sim::CseVcr*>(m_manager->GetVcr()) : nullptr)
        player->NCReset();
}

void IsvControlPanelBuilder::NcPartReset()
{
    Sim::SimVcr* player = m_manager ? m_manager->GetVcr() : nullptr;
    if (!player)
        return;
    player->ResetPart();
    // Follows the part reset because it acts only when the core is not generated; an IPW that
    // survives the reset is left alone. The tool is activated last.
    RegenerateIpw();
    if (auto* cse = dynamic_cast<Sim::CseManager*>(m_manager))
        cse->ZorvActivateToolAfterPartReset();
}

void IsvControlPanelBuilder::NcFastReset()
{
    auto* cse = dynamic_cast<Sim::CseManager*>(m_manager);
    if (!cse)
        return;
    cse->FastReset();
    // Here the panel's own IPW switch must be on as well, a condition NcPartReset does not have.
    if (m_showIpw)
        RegenerateIpw();
}

tag_t IsvControlPanelBuilder::GetOperList(int index) const
{
    if (index < 0 || index >= m_operList.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_operList, index);
    return m_operList[index];
}

void IsvControlPanelBuilder::SetOperList(int index, unsigned int operation)
{
    merrow::glue::SetTwoWayTagElement(this, m_operListAttId, index, operation);
}

void IsvControlPanelBuilder::SetOperListCount(int count) { merrow::glue::SetLength(this, m_operListAttId, count); }

SimulationOptionsBuilder* IsvControlPanelBuilder::GetSimOptionsBuilder() const { return m_simOptionsBuilder.get(); }

void IsvControlPanelBuilder::SetSimOptionsBuilder(SimulationOptionsBuilder* options)
{
    OM::SetReferencedObject(this, m_simOptionsBuilderAttId, options);
}

SimDebugBuilder* IsvControlPanelBuilder::GetSimDebugBuilder() const { return m_simDebugBuilder.get(); }

void IsvControlPanelBuilder::SetSimDebugBuilder(SimDebugBuilder* debug)
{
    OM::SetReferencedObject(this, m_simDebugBuilderAttId, debug);
}

// Ends the panel's work: the manager goes unless undo is active, the options builder is deleted at
// once, and three settings are kept for the next panel.
void IsvControlPanelBuilder::implement_destroy()
{
    // An undo may bring the panel back: then it must come with its manager, which goes when the panel does.
    if (!OM::UndoActive())
        DeleteSimManager();
    if (SimulationOptionsBuilder* options = GetSimOptionsBuilder()) {
        merrow::glue::DeleteOwn(this, options, merrow::glue::AnyObjectClass(), merrow::glue::Deletion::Now);
        UPDATE_do_delete_no_update();
    }
    // Remembered here and not at each change, so a panel created while this one is open does not
    // see its settings. A speed of 0 or less is replaced by the default in the next InitCreate.
    RememberedToolPath().Set(m_showToolPath ? 1 : 0);
    RememberedSingleStep().Set(m_singleStep);
    RememberedAnimationSpeed().Set(m_animationSpeed);
}

void IsvControlPanelBuilder::post_copy()
{
    JAX_BUILDER::post_copy();
    // Drops the pointer without deleting: the manager belongs to the panel copied from, and two
    // owners would delete it twice.
    HoldManager(nullptr);
}

void IsvControlPanelBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

char* IsvControlPanelBuilder::ask_journal_class_name() { return SM_string_copy("SIM.IsvControlPanelBuilder"); }

} // namespace VORN::CamBuilder
