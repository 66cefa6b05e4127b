/*
 * Edits the options of a machine simulation for one kinematic model. InitCreate fills an option
 * record from the customer defaults or the values kept for the process, adds what the model's
 * display data holds, and copies the result into the builder's attributes. Edits stay in the
 * attributes until CommitImpl writes them to the record and the display data. A nested collision
 * builder works on the collision part of the same record, so a copied builder needs both anew.
 * Destruction keeps the current values for the next builder; the record itself is freed by the
 * destructor.
 */
#include "toolpath/CamBuilder_SimulationOptionsBuilder.hpp"
#include "framework/CamBuilder_OwningPart.hpp"
#include "ambrel/customer_defaults.hpp"
#include "corvane/preferences.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/process_value.hpp"
#include "hambry/cmem.hpp"
#include "hambry/ring.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "mirrun/sv_kim.hpp"
#include "toolpath/CamBuilder_CollisionConfigurationBuilder.hpp"
#include "vetrix/kim.hpp"
#include "vetrix/sim_options.hpp"

#include <new>

namespace VORN::CamBuilder {

namespace {

// The options that last for the process: those of the last builder destroyed. The first builder to read the
// customer defaults fills them from the defaults as well, so that a builder made while it lives starts there too.
struct SimulationSavedOptions {
    // 0 until the first InitCreate that finds a machine has filled the fields below, then 1 for
    // the rest of the process. It decides between reading the defaults and taking these values.
    System::ProcessInt present{0};
    System::ProcessInt enableDisplay{0};
    System::ProcessInt displayStationary{0};
    System::ProcessInt stopOnHistoryBuffer{0};
    System::ProcessInt enableCollision{0};
    // Kept flat here, although the option record holds it in its collision part.
    System::ProcessInt stopOnCollision{0};
    System::ProcessInt enableIpw{0};
    System::ProcessInt ipwResolution{0};
    System::ProcessInt animationAccuracy{0};
    System::ProcessInt ipwColor{0};
    System::ProcessInt translucency{0};
    System::ProcessInt saveAsComponent{0};
    System::ProcessInt checkHolder{0};
    System::ProcessInt stopOnRapidCut{0};
    System::ProcessInt stopOnLimitViolation{0};
    System::ProcessInt cacheNcProgram{0};
    System::ProcessInt interpretContactContour{0};
    System::ProcessDouble gougeTolerance{0.0};
};

// The local static is built at the first call and every caller gets the same object, so what one
// builder saves is what the next one reads.
SimulationSavedOptions& simulationSavedOptions()
{
    static SimulationSavedOptions saved;
    return saved;
}

// Leaves present alone; InitCreate sets it. The history buffer, the increments and the chordal
// tolerance are not kept, as they belong to the model's display data.
void SaveSimulationOptions(const Sim::SIM_sim_opt_data_t& r)
{
    SimulationSavedOptions& s = simulationSavedOptions();
    s.enableDisplay.Set(r.enableDisplay), s.displayStationary.Set(r.displayStationary);
    s.stopOnHistoryBuffer.Set(r.stopOnHistoryBuffer), s.enableCollision.Set(r.enableCollision);
    s.stopOnCollision.Set(r.collision.stopOnCollision), s.enableIpw.Set(r.enableIpw);
    s.ipwResolution.Set(r.ipwResolution), s.animationAccuracy.Set(r.animationAccuracy), s.ipwColor.Set(r.ipwColor);
    s.translucency.Set(r.translucency), s.saveAsComponent.Set(r.saveAsComponent), s.checkHolder.Set(r.checkHolder);
    s.stopOnRapidCut.Set(r.stopOnRapidCut), s.stopOnLimitViolation.Set(r.stopOnLimitViolation);
    s.cacheNcProgram.Set(r.cacheNcProgram), s.interpretContactContour.Set(r.interpretContactContour);
    s.gougeTolerance.Set(r.gougeTolerance);
}

// The mirror of SaveSimulationOptions. A new kept option must be added to both, and to
// implement_destroy, or it will not carry over. Fields outside the kept set are left as r has
// them.
void TakeSavedSimulationOptions(Sim::SIM_sim_opt_data_t& r)
{
    const SimulationSavedOptions& s = simulationSavedOptions();
    r.enableDisplay = s.enableDisplay.Get(), r.displayStationary = s.displayStationary.Get();
    r.stopOnHistoryBuffer = s.stopOnHistoryBuffer.Get(), r.enableCollision = s.enableCollision.Get();
    r.collision.stopOnCollision = s.stopOnCollision.Get(), r.enableIpw = s.enableIpw.Get();
    r.ipwResolution = s.ipwResolution.Get(), r.animationAccuracy = s.animationAccuracy.Get();
    r.ipwColor = s.ipwColor.Get(), r.translucency = s.translucency.Get(), r.saveAsComponent = s.saveAsComponent.Get();
    r.checkHolder = s.checkHolder.Get(), r.stopOnRapidCut = s.stopOnRapidCut.Get();
    r.stopOnLimitViolation = s.stopOnLimitViolation.Get(), r.cacheNcProgram = s.cacheNcProgram.Get();
    r.interpretContactContour = s.interpretContactContour.Get(), r.gougeTolerance = s.gougeTolerance.Get();
}

// Fills more than the process keeps: the history buffer, the increments and the chordal tolerance
// come from here too, and the model's display data may then replace them.
void ReadSimulationDefaults(Sim::SIM_sim_opt_data_t& r)
{
    r.enableDisplay = CCD_ask_isv_activate_proc_display();
    r.displayStationary = CCD_ask_isv_stationary();
    r.historyBuffer = CCD_ask_isv_his_buffer();
    r.stopOnHistoryBuffer = CCD_ask_isv_stop_on_his_buffer();
    r.enableCollision = CCD_ask_isv_activate_proc_collision();
    r.enableIpw = CCD_ask_isv_activate_proc_ipw();
    r.ipwResolution = CCD_ask_vis_ipw_resolution();
    r.animationAccuracy = CP_ask_vsz_animation_accuracy();
    r.ipwColor = CP_ask_vsz_ipw_color();
    r.translucency = CP_ask_vsz_ipw_translucency();
    r.saveAsComponent = CCD_ask_vis_ipw_save_as_comp();
    r.checkHolder = CCD_ask_vis_use_holder();
    r.stopOnRapidCut = CCD_ask_vis_ipw_stop_on_rapid();
    r.maxLengthIncr = CCD_ask_isv_max_length_incr();
    r.maxAngularIncr = CCD_ask_isv_max_angular_incr();
    r.animateByTime = CCD_ask_isv_display_by_time();
    r.maxTimeIncr = CCD_ask_isv_max_time_incr();
    r.chordalTolerance = CCD_ask_isv_chordal_tolerance();
    r.gougeTolerance = CCD_ask_isv_gouge_tolerance();
    r.collision.stopOnCollision = CCD_ask_isv_stop_on_collision();
    r.stopOnLimitViolation = CCD_ask_isv_stop_on_limit_violation();
    r.cacheNcProgram = CCD_ask_isv_cache_nc_program();
    // No customer default is asked for this option; it starts switched off.
    r.interpretContactContour = 0;
}

// A copy of each pair the model's collision object holds, in order, in a new list of the options.
RING_header_s* CopySimulationCollisionPairs(SIM_KIM_model* model)
{
    // Made before the model is asked, so a model without a collision object yields an empty list,
    // not null.
    RING_header_s* pairs = RING_create_private();
    if (const SV_KIM_collision_s* collision = SIM_KIM_ask_collision(model))
        for (const Sim::SIM_coll_pair_t& pair : collision->ask_pairs()) {
            // Each pair is copied by value into a block of its own, so a change to the options'
            // pair does not reach the model's.
            auto* copy = static_cast<Sim::SIM_coll_pair_t*>(
                CMEM_private_alloc_persistent(1, sizeof(Sim::SIM_coll_pair_t), __LINE__, MERROW_FILE));
            *copy = pair;
            RING_insert_after(pairs, pairs->last, copy);
        }
    return pairs;
}

// An option the record holds as an int and the builder as a bool: on for any value but 0. The value stored stays
// while the builder's switch still reads it the same way; a switch changed writes 1 or 0.
int SimulationKeptFlag(int stored, bool on) { return (stored != 0) == on ? stored : (on ? 1 : 0); }

SIM_KIM_model* SimulationModelOfTag(unsigned int tag)
{
    OM::Object* object = TAG_ask_pointer_of_tag(tag);
    // The class is compared before the cast, so a tag without an object, or of another kind of
    // object, gives null.
    return object && object->GetClassId() == SIM_KIM_model::ClassId ? static_cast<SIM_KIM_model*>(object) : nullptr;
}

// A list of its own over the same entries; the pair records, which the options free, are copied too.
RING_header_s* CopySimulationList(const RING_header_s* from, bool pairs)
{
    // A source list that is missing or no longer alive gives null rather than an empty list.
    if (!from || !hambry::OwnRingAlive(from))
        return nullptr;
    RING_header_s* to = RING_create_private();
    // Appending while walking from the first node keeps the order. Without pairs, the new nodes
    // point to the same data as the old ones.
    for (const RING_node_s* node = from->first; node; node = node->next) {
        void* data = node->data;
        if (pairs) {
            auto* pair = static_cast<Sim::SIM_coll_pair_t*>(
                CMEM_private_alloc_persistent(1, sizeof(Sim::SIM_coll_pair_t), __LINE__, MERROW_FILE));
            *pair = *static_cast<const Sim::SIM_coll_pair_t*>(data);
            data = pair;
        }
        RING_append(to, data);
    }
    return to;
}

} // namespace

// After the base copy the record pointer still leads to the original's record. The copy therefore
// gets a record and lists of its own; otherwise both builders would write to one record, and its
// lists would go with whichever is destroyed first.
void SimulationOptionsBuilder::post_copy()
{
    JAX_BUILDER::post_copy();
    if (!m_simOptData)
        return;
    void* block = CMEM_private_alloc_persistent(1, sizeof(Sim::SIM_sim_opt_data_t), __LINE__, MERROW_FILE);
    m_ownRecord = new (block) Sim::SIM_sim_opt_data_t(*m_simOptData);
    Sim::SIM_coll_opt_data_t& collision = m_ownRecord->collision;
    // The record copy brought the original's list pointers along; each is replaced by a new list.
    // Only the pairs need new entries as well.
    collision.pairs = CopySimulationList(collision.pairs, true);
    collision.components = CopySimulationList(collision.components, false);
    collision.classes = CopySimulationList(collision.classes, false);
    m_simOptData = m_ownRecord;
    // The nested builder is copied too, then pointed at the new record's collision part before the
    // reference is switched. Left out, an edit in the copy would change the original's collision
    // options.
    if (CollisionConfigurationBuilder* configuration = GetCollisionConfigurationBuilder()) {
        auto* own = static_cast<CollisionConfigurationBuilder*>(OM_deep_copy_object(configuration, this));
        own->SetCollisionOptData(&collision);
        OM::SetReferencedObject(this, m_collisionConfigurationBuilderAttId, own);
    }
}

SimulationOptionsBuilder::~SimulationOptionsBuilder()
{
    // Tests m_ownRecord and not m_simOptData, which implement_destroy has already set to null. The
    // collision lists are cleared first, while the record that leads to them still exists.
    if (m_ownRecord) {
        m_ownRecord->collision.ClearCollData();
        CMEM_private_delete_object(m_ownRecord, __LINE__, MERROW_FILE);
    }
}

// Builds the record in layers, later ones overriding earlier ones: defaults or kept options, the
// model's display data, then the rules of the dialog type. Only then are the attributes set from
// it. A model without a machine gets no record, and CommitImpl then has nothing to write.
void SimulationOptionsBuilder::InitCreate(unsigned int kimMain, JA_SIMULATION_OPTIONS_BUILDER_DialogType dialogType,
                                          int visualization)
{
    SIM_KIM_model* model = SimulationModelOfTag(kimMain);
    init_object(OwningPart(model));
    if (!SIM_KIM_ask_machine(model))
        return;

    OM::SetReferencedObject(this, m_simKimMainAttId, model);
    SIM_KIM_component* root = SIM_KIM_ask_machine_root_component(model);
    void* block = CMEM_private_alloc_persistent(1, sizeof(Sim::SIM_sim_opt_data_t), __LINE__, MERROW_FILE);
    m_ownRecord = new (block) Sim::SIM_sim_opt_data_t();
    Sim::SIM_sim_opt_data_t& r = *m_ownRecord;

    SimulationSavedOptions& saved = simulationSavedOptions();
    // The first builder reads the defaults and shares them at once; later ones skip the defaults
    // and start from the kept values.
    if (saved.present.Get() == 0) {
        ReadSimulationDefaults(r);
        SaveSimulationOptions(r);
        saved.present.Set(1);
    } else {
        TakeSavedSimulationOptions(r);
    }
    // Not among the kept options, so it is read from the defaults for each new builder.
    r.collision.defaultClearance = CCD_ask_isv_collision_clearance();
    r.alwaysOn = 1;

    const SV_KIM_display_s* display = SIM_KIM_ask_display(model);
    // The model's own settings win where they are usable: a history buffer of 0 counts as set, but
    // an increment or tolerance must be above 0. For example, a maxTimeIncr of 0 in the display
    // data leaves the record's value alone.
    if (display) {
        if (display->historyBuffer >= 0)
            r.historyBuffer = display->historyBuffer;
        if (display->maxLengthIncr > 0.0)
            r.maxLengthIncr = display->maxLengthIncr;
        if (display->maxAngularIncr > 0.0)
            r.maxAngularIncr = display->maxAngularIncr;
        if (display->maxTimeIncr > 0.0)
            r.maxTimeIncr = display->maxTimeIncr;
        if (display->chordalTolerance > 0.0)
            r.chordalTolerance = display->chordalTolerance;
    } else {
        r.historyBuffer = CCD_ask_isv_his_buffer();
        r.maxLengthIncr = CCD_ask_isv_max_length_incr();
        r.maxAngularIncr = CCD_ask_isv_max_angular_incr();
        r.maxTimeIncr = CCD_ask_isv_max_time_incr();
        r.chordalTolerance = CCD_ask_isv_chordal_tolerance();
    }

    r.collision.pairs = CopySimulationCollisionPairs(model);
    // Dialog type 1 differs from the others twice: in the flag passed for the component list and
    // in dialogFlag below.
    r.collision.components = SIM_KIM_build_list_of_components(root, dialogType != 1);
    r.collision.classes = SIM_KIM_build_list_of_classes(root, 3);
    r.collision.rootComponent = root;
    r.collision.dialogFlag = dialogType == 1 ? 1 : 0;
    r.kimValue = SIM_KIM_ask_value(model);
    r.dialogType = dialogType;
    r.driverType = visualization;

    if (visualization != 0 && display)
        r.animateByTime = display->ask_option(4) ? 1 : 0;
    // Has to follow the reading of display option 4, which may have switched animateByTime on, and
    // come before the attributes are set from the record.
    if (dialogType == 3)
        r.enableIpw = 0, r.animateByTime = 0, r.cacheNcProgram = 0;

    // The record must be complete by now: the attributes are copied from it once, and a later
    // change to the record alone would be overwritten by the commit.
    SetSimOptData(m_ownRecord);
    SetEnableDisplay(static_cast<JA_SIMULATION_OPTIONS_BUILDER_Enable>(r.enableDisplay));
    SetDisplayStationary(static_cast<JA_SIMULATION_OPTIONS_BUILDER_Stationary>(r.displayStationary));
    SetHistoryBuffer(r.historyBuffer);
    SetStopOnHistoryBuffer(r.stopOnHistoryBuffer != 0);
    SetEnableCollision(static_cast<JA_SIMULATION_OPTIONS_BUILDER_Enable>(r.enableCollision));
    SetEnableIpw(static_cast<JA_SIMULATION_OPTIONS_BUILDER_IpwEnable>(r.enableIpw));
    SetIpwResolution(static_cast<JA_SIMULATION_OPTIONS_BUILDER_Resolution>(r.ipwResolution));
    SetAnimationAccuracy(static_cast<JA_SIMULATION_OPTIONS_BUILDER_Accuracy>(r.animationAccuracy));
    SetIpwColor(r.ipwColor);
    SetTranslucencyValue(r.translucency);
    SetSaveAsPartfile(r.saveAsComponent != 0);
    SetCheckToolHolder(r.checkHolder != 0);
    SetStopOnRapidCut(r.stopOnRapidCut != 0);
    SetMaxLengthIncr(r.maxLengthIncr);
    SetMaxAngularIncr(r.maxAngularIncr);
    // With visualization 0 the display goes by time whatever the record says; CommitImpl writes 1
    // for that case to match.
    SetDisplayByTime(visualization != 0 ? r.animateByTime != 0 : true);
    SetMinSimulationTime(r.maxTimeIncr);
    SetChordalTolerance(r.chordalTolerance);
    SetGougeTolerance(r.gougeTolerance);
    SetStopOnCollision(r.collision.stopOnCollision != 0);
    SetStopOnLimitViolation(r.stopOnLimitViolation != 0);
    SetCacheNcProgram(r.cacheNcProgram != 0);
    SetInterpretContactContour(r.interpretContactContour != 0);

    // Comes last, when the collision lists are filled. It is given the address inside this record,
    // not a copy, so the record has to outlive it.
    SetCollisionConfigurationBuilder(CollisionConfigurationBuilderFactory::Create(kimMain, &r.collision));
}

char* SimulationOptionsBuilder::ask_journal_class_name() { return SM_string_copy("CAM.SimulationOptionsBuilder"); }

// Writes the attributes to two places: the model's display data, which later builders for the
// model read, and the option record. The result is NULL_TAG on success as well, so a caller cannot
// tell from it whether anything was written.
tag_t SimulationOptionsBuilder::CommitImpl()
{
    validate();
    Sim::SIM_sim_opt_data_t* r = m_simOptData;
    if (!r)
        return NULL_TAG;
    SIM_KIM_model* model = GetSimKimMain();
    SV_KIM_display_s* display = SIM_KIM_ask_display(model);
    // A model without display data gets it here, and it is asked for again so that the code below
    // works on what the model holds. Without a model, display stays null and only the record is
    // written.
    if (!display && model) {
        SIM_KIM_set_display(model, SV_KIM_display_create());
        display = SIM_KIM_ask_display(model);
    }
    if (display) {
        display->historyBuffer = m_historyBuffer;
        display->maxLengthIncr = m_maxLengthIncr;
        display->maxAngularIncr = m_maxAngularIncr;
    }
    // driverType is the visualization given to InitCreate. For 0 the two switches are fixed, and
    // the user's choice for them is neither used nor stored in the display data.
    if (r->driverType == 0) {
        r->stopOnHistoryBuffer = 0;
        r->animateByTime = 1;
    } else {
        // Option 4 is the same one InitCreate reads back into animateByTime.
        if (display)
            display->set_option(4, m_displayByTime);
        // A stored 2 with the switch on stays 2, and with it off becomes 0; a stored 0 with the
        // switch on becomes 1.
        r->stopOnHistoryBuffer = SimulationKeptFlag(r->stopOnHistoryBuffer, m_stopOnHistoryBuffer);
        r->animateByTime = SimulationKeptFlag(r->animateByTime, m_displayByTime);
    }
    if (display) {
        display->maxTimeIncr = m_minSimulationTime;
        display->chordalTolerance = m_chordalTolerance;
    }
    // Numbers and enumerations are written as they are; the on/off options go through
    // SimulationKeptFlag, so that a stored value other than 1 survives an unchanged switch.
    r->enableDisplay = m_enableDisplay;
    r->displayStationary = m_displayStationary;
    r->historyBuffer = m_historyBuffer;
    r->enableCollision = m_enableCollision;
    r->enableIpw = m_enableIpw;
    r->ipwResolution = m_ipwResolution;
    r->animationAccuracy = m_animationAccuracy;
    r->ipwColor = m_ipwColor;
    r->translucency = m_translucencyValue;
    r->saveAsComponent = SimulationKeptFlag(r->saveAsComponent, m_saveAsPartfile);
    r->checkHolder = SimulationKeptFlag(r->checkHolder, m_checkToolHolder);
    r->stopOnRapidCut = SimulationKeptFlag(r->stopOnRapidCut, m_stopOnRapidCut);
    r->maxLengthIncr = m_maxLengthIncr;
    r->maxAngularIncr = m_maxAngularIncr;
    r->maxTimeIncr = m_minSimulationTime;
    r->chordalTolerance = m_chordalTolerance;
    r->gougeTolerance = m_gougeTolerance;
    r->collision.stopOnCollision = SimulationKeptFlag(r->collision.stopOnCollision, m_stopOnCollision);
    r->stopOnLimitViolation = SimulationKeptFlag(r->stopOnLimitViolation, m_stopOnLimitViolation);
    r->cacheNcProgram = SimulationKeptFlag(r->cacheNcProgram, m_cacheNcProgram);
    r->interpretContactContour = SimulationKeptFlag(r->interpretContactContour, m_interpretContactContour);
    return NULL_TAG;
}

void SimulationOptionsBuilder::cascade_destroy()
{
    // Hands implement_destroy over as a callback, so the clean-up and the saving of options run as
    // part of the object's destruction step, ahead of the destructor.
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

void SimulationOptionsBuilder::implement_destroy()
{
    if (CollisionConfigurationBuilder* configuration = GetCollisionConfigurationBuilder())
        merrow::glue::DeleteOwn(this, configuration, merrow::glue::AnyObjectClass(), merrow::glue::Deletion::Now);
    // Without a record nothing is saved, and the options kept for the process stay as they were.
    if (!m_simOptData)
        return;
    const Sim::SIM_sim_opt_data_t& r = *m_simOptData;
    // A separate record collects the values, as the builder's own must stay unchanged for an undo.
    // They are taken from the attributes, so edits that were never committed also carry over to
    // the next builder.
    Sim::SIM_sim_opt_data_t saved;
    saved.enableDisplay = m_enableDisplay;
    saved.displayStationary = m_displayStationary;
    saved.stopOnHistoryBuffer = SimulationKeptFlag(r.stopOnHistoryBuffer, m_stopOnHistoryBuffer);
    saved.enableCollision = m_enableCollision;
    saved.collision.stopOnCollision = SimulationKeptFlag(r.collision.stopOnCollision, m_stopOnCollision);
    saved.enableIpw = m_enableIpw;
    saved.ipwResolution = m_ipwResolution;
    saved.animationAccuracy = m_animationAccuracy;
    saved.ipwColor = m_ipwColor;
    saved.translucency = m_translucencyValue;
    saved.saveAsComponent = SimulationKeptFlag(r.saveAsComponent, m_saveAsPartfile);
    saved.checkHolder = SimulationKeptFlag(r.checkHolder, m_checkToolHolder);
    saved.stopOnRapidCut = SimulationKeptFlag(r.stopOnRapidCut, m_stopOnRapidCut);
    saved.stopOnLimitViolation = SimulationKeptFlag(r.stopOnLimitViolation, m_stopOnLimitViolation);
    saved.cacheNcProgram = SimulationKeptFlag(r.cacheNcProgram, m_cacheNcProgram);
    saved.interpretContactContour = SimulationKeptFlag(r.interpretContactContour, m_interpretContactContour);
    saved.gougeTolerance = m_gougeTolerance;
    SaveSimulationOptions(saved);
    // The record itself goes with the object (see m_ownRecord): until then an undo may bring the builder back whole.
    SetSimOptData(nullptr);
}

// This and the enumeration accessors below reach the value by its attribute id and convert between
// the enumeration and its int.
JA_SIMULATION_OPTIONS_BUILDER_Enable SimulationOptionsBuilder::GetEnableDisplay()
{
    return static_cast<JA_SIMULATION_OPTIONS_BUILDER_Enable>(OM_ask_int(this, m_enableDisplayAttId));
}
void SimulationOptionsBuilder::SetEnableDisplay(JA_SIMULATION_OPTIONS_BUILDER_Enable enable)
{
    // Only the attribute changes; the record keeps its old value until CommitImpl.
    OM_set_int(this, m_enableDisplayAttId, enable);
}
JA_SIMULATION_OPTIONS_BUILDER_Stationary SimulationOptionsBuilder::GetDisplayStationary()
{
    return static_cast<JA_SIMULATION_OPTIONS_BUILDER_Stationary>(OM_ask_int(this, m_displayStationaryAttId));
}
void SimulationOptionsBuilder::SetDisplayStationary(JA_SIMULATION_OPTIONS_BUILDER_Stationary stationary)
{
    OM_set_int(this, m_displayStationaryAttId, stationary);
}
JA_SIMULATION_OPTIONS_BUILDER_Enable SimulationOptionsBuilder::GetEnableCollision()
{
    return static_cast<JA_SIMULATION_OPTIONS_BUILDER_Enable>(OM_ask_int(this, m_enableCollisionAttId));
}
void SimulationOptionsBuilder::SetEnableCollision(JA_SIMULATION_OPTIONS_BUILDER_Enable enable)
{
    OM_set_int(this, m_enableCollisionAttId, enable);
}
JA_SIMULATION_OPTIONS_BUILDER_IpwEnable SimulationOptionsBuilder::GetEnableIpw()
{
    return static_cast<JA_SIMULATION_OPTIONS_BUILDER_IpwEnable>(OM_ask_int(this, m_enableIpwAttId));
}
void SimulationOptionsBuilder::SetEnableIpw(JA_SIMULATION_OPTIONS_BUILDER_IpwEnable enable)
{
    // No range check here: the int behind the enumeration goes to the record and to the kept
    // options as it is.
    OM_set_int(this, m_enableIpwAttId, enable);
}
JA_SIMULATION_OPTIONS_BUILDER_Resolution SimulationOptionsBuilder::GetIpwResolution()
{
    return static_cast<JA_SIMULATION_OPTIONS_BUILDER_Resolution>(OM_ask_int(this, m_ipwResolutionAttId));
}
void SimulationOptionsBuilder::SetIpwResolution(JA_SIMULATION_OPTIONS_BUILDER_Resolution resolution)
{
    OM_set_int(this, m_ipwResolutionAttId, resolution);
}
JA_SIMULATION_OPTIONS_BUILDER_Accuracy SimulationOptionsBuilder::GetAnimationAccuracy()
{
    return static_cast<JA_SIMULATION_OPTIONS_BUILDER_Accuracy>(OM_ask_int(this, m_animationAccuracyAttId));
}
void SimulationOptionsBuilder::SetAnimationAccuracy(JA_SIMULATION_OPTIONS_BUILDER_Accuracy accuracy)
{
    OM_set_int(this, m_animationAccuracyAttId, accuracy);
}

// Null when InitCreate stopped for want of a machine, hence the tests in post_copy and
// implement_destroy.
CollisionConfigurationBuilder* SimulationOptionsBuilder::GetCollisionConfigurationBuilder() const
{
    return m_collisionConfigurationBuilder.get();
}

// Only switches the reference; a builder held before is not deleted. post_copy depends on that, as
// the one it replaces still belongs to the original.
void SimulationOptionsBuilder::SetCollisionConfigurationBuilder(CollisionConfigurationBuilder* configuration)
{
    OM::SetReferencedObject(this, m_collisionConfigurationBuilderAttId, configuration);
}

// Null until InitCreate has found a model with a machine; CommitImpl tests for it before it makes
// display data.
SIM_KIM_model* SimulationOptionsBuilder::GetSimKimMain() const { return m_simKimMain.get(); }

} // namespace VORN::CamBuilder
