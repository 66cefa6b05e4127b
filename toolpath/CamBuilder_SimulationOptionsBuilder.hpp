#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"
#include "framework/CamBuilder_CommitEntry.hpp"

class SIM_KIM_model;
namespace Sim {
struct SIM_sim_opt_data_t;
}

// Which kind of simulation dialog the options are for: 1 edits collision pairs, 3 has no IPW, no animation by time
// and no cached NC program.
enum JA_SIMULATION_OPTIONS_BUILDER_DialogType : int {};
// Values of the simulation library: on or off of the process display and of collision checking.
enum JA_SIMULATION_OPTIONS_BUILDER_Enable : int {};
enum JA_SIMULATION_OPTIONS_BUILDER_Stationary : int {};
enum JA_SIMULATION_OPTIONS_BUILDER_IpwEnable : int {};
// 1 normal, 2 fine, 3 none, other values fast.
enum JA_SIMULATION_OPTIONS_BUILDER_Resolution : int {};
enum JA_SIMULATION_OPTIONS_BUILDER_Accuracy : int {};

namespace VORN::CamBuilder {

extern MERROW_API int SimulationOptionsBuilderClassId;
class CollisionConfigurationBuilder;

// The options of one simulation run. It fills the option record the simulation is made with and keeps each option
// as an attribute; the commit writes the attributes back into the record and the animation settings into the
// machine model's display settings. It owns the collision configuration over the record's collision options.
// A builder over a kinematic model without machine model has no record and no collision configuration.
// Seventeen options last for the process: a builder takes them from the last one destroyed (from the customer
// defaults before any). An option the record holds as an int and the builder as a bool is on for any value but 0,
// and the record and the saved set keep the value stored (43 stays 43) until a caller switches the option.
class MERROW_API SimulationOptionsBuilder : public merrow::glue::CommitEntry<JAX_BUILDER> {
    MERROW_OM_CLASS(SimulationOptionsBuilder);

public:
    // Validates (raising) and writes the record and the display settings; returns 0.
    tag_t CommitImpl() override;
    // Deletes the collision configuration at once and keeps the seventeen options for the next builder.
    void cascade_destroy() override;
    char* ask_journal_class_name() override;

    virtual JA_SIMULATION_OPTIONS_BUILDER_Enable GetEnableDisplay();
    virtual void SetEnableDisplay(JA_SIMULATION_OPTIONS_BUILDER_Enable enable);
    virtual JA_SIMULATION_OPTIONS_BUILDER_Stationary GetDisplayStationary();
    virtual void SetDisplayStationary(JA_SIMULATION_OPTIONS_BUILDER_Stationary stationary);
    virtual JA_SIMULATION_OPTIONS_BUILDER_Enable GetEnableCollision();
    virtual void SetEnableCollision(JA_SIMULATION_OPTIONS_BUILDER_Enable enable);
    virtual JA_SIMULATION_OPTIONS_BUILDER_IpwEnable GetEnableIpw();
    virtual void SetEnableIpw(JA_SIMULATION_OPTIONS_BUILDER_IpwEnable enable);
    virtual JA_SIMULATION_OPTIONS_BUILDER_Resolution GetIpwResolution();
    virtual void SetIpwResolution(JA_SIMULATION_OPTIONS_BUILDER_Resolution resolution);
    virtual JA_SIMULATION_OPTIONS_BUILDER_Accuracy GetAnimationAccuracy();
    virtual void SetAnimationAccuracy(JA_SIMULATION_OPTIONS_BUILDER_Accuracy accuracy);

    int GetHistoryBuffer() const { return m_historyBuffer; }
    void SetHistoryBuffer(int size) { merrow::glue::Store(this, m_historyBuffer, size); }
    bool GetStopOnHistoryBuffer() const { return m_stopOnHistoryBuffer; }
    void SetStopOnHistoryBuffer(bool stop) { merrow::glue::Store(this, m_stopOnHistoryBuffer, stop); }
    int GetIpwColor() const { return m_ipwColor; }
    void SetIpwColor(int color) { merrow::glue::Store(this, m_ipwColor, color); }
    int GetTranslucencyValue() const { return m_translucencyValue; }
    void SetTranslucencyValue(int translucency) { merrow::glue::Store(this, m_translucencyValue, translucency); }
    bool GetSaveAsPartfile() const { return m_saveAsPartfile; }
    void SetSaveAsPartfile(bool save) { merrow::glue::Store(this, m_saveAsPartfile, save); }
    bool GetCheckToolHolder() const { return m_checkToolHolder; }
    void SetCheckToolHolder(bool check) { merrow::glue::Store(this, m_checkToolHolder, check); }
    bool GetStopOnRapidCut() const { return m_stopOnRapidCut; }
    void SetStopOnRapidCut(bool stop) { merrow::glue::Store(this, m_stopOnRapidCut, stop); }
    double GetMaxLengthIncr() const { return m_maxLengthIncr; }
    void SetMaxLengthIncr(double increment) { merrow::glue::Store(this, m_maxLengthIncr, increment); }
    double GetMaxAngularIncr() const { return m_maxAngularIncr; }
    void SetMaxAngularIncr(double increment) { merrow::glue::Store(this, m_maxAngularIncr, increment); }
    bool GetDisplayByTime() const { return m_displayByTime; }
    void SetDisplayByTime(bool byTime) { merrow::glue::Store(this, m_displayByTime, byTime); }
    // The maximum time increment.
    double GetMinSimulationTime() const { return m_minSimulationTime; }
    void SetMinSimulationTime(double increment) { merrow::glue::Store(this, m_minSimulationTime, increment); }
    double GetChordalTolerance() const { return m_chordalTolerance; }
    void SetChordalTolerance(double tolerance) { merrow::glue::Store(this, m_chordalTolerance, tolerance); }
    double GetGougeTolerance() const { return m_gougeTolerance; }
    void SetGougeTolerance(double tolerance) { merrow::glue::Store(this, m_gougeTolerance, tolerance); }
    bool GetStopOnCollision() const { return m_stopOnCollision; }
    void SetStopOnCollision(bool stop) { merrow::glue::Store(this, m_stopOnCollision, stop); }
    bool GetStopOnLimitViolation() const { return m_stopOnLimitViolation; }
    void SetStopOnLimitViolation(bool stop) { merrow::glue::Store(this, m_stopOnLimitViolation, stop); }
    bool GetCacheNcProgram() const { return m_cacheNcProgram; }
    void SetCacheNcProgram(bool cache) { merrow::glue::Store(this, m_cacheNcProgram, cache); }
    bool GetInterpretContactContour() const { return m_interpretContactContour; }
    void SetInterpretContactContour(bool interpret) { merrow::glue::Store(this, m_interpretContactContour, interpret); }
    CollisionConfigurationBuilder* GetCollisionConfigurationBuilder() const;
    void SetCollisionConfigurationBuilder(CollisionConfigurationBuilder* configuration);
    // Null once the model is gone.
    SIM_KIM_model* GetSimKimMain() const;
    // The option record; null without machine model and after destruction.
    Sim::SIM_sim_opt_data_t* GetSimOptData() const { return m_simOptData; }

protected:
    SimulationOptionsBuilder(int a, void* b) : CommitEntry(a, b) {}
    ~SimulationOptionsBuilder() override;
    // The option record is freed with the builder: a copy takes its own, and a collision builder that edits it.
    void post_copy() override;
    void InitCreate(unsigned int kimMain, JA_SIMULATION_OPTIONS_BUILDER_DialogType dialogType, int visualization);

private:
    void SetSimOptData(Sim::SIM_sim_opt_data_t* record) { merrow::glue::Store(this, m_simOptData, record); }
    void implement_destroy();

#define SimulationOptionsBuilder_ATTRIBUTES(A)                                                                       \
    A(JA_SIMULATION_OPTIONS_BUILDER_Enable, enableDisplay)                                                           \
    A(JA_SIMULATION_OPTIONS_BUILDER_Stationary, displayStationary)                                                   \
    A(int, historyBuffer)                                                                                            \
    A(bool, stopOnHistoryBuffer)                                                                                     \
    A(JA_SIMULATION_OPTIONS_BUILDER_Enable, enableCollision)                                                         \
    A(JA_SIMULATION_OPTIONS_BUILDER_IpwEnable, enableIpw)                                                            \
    A(JA_SIMULATION_OPTIONS_BUILDER_Resolution, ipwResolution)                                                       \
    A(JA_SIMULATION_OPTIONS_BUILDER_Accuracy, animationAccuracy)                                                     \
    A(int, ipwColor)                                                                                                 \
    A(int, translucencyValue)                                                                                        \
    A(bool, saveAsPartfile)                                                                                          \
    A(bool, checkToolHolder)                                                                                         \
    A(bool, stopOnRapidCut)                                                                                          \
    A(double, maxLengthIncr)                                                                                         \
    A(double, maxAngularIncr)                                                                                        \
    A(bool, displayByTime)                                                                                           \
    A(double, minSimulationTime)                                                                                     \
    A(double, chordalTolerance)                                                                                      \
    A(double, gougeTolerance)                                                                                        \
    A(bool, stopOnCollision)                                                                                         \
    A(bool, stopOnLimitViolation)                                                                                    \
    A(bool, cacheNcProgram)                                                                                          \
    A(bool, interpretContactContour)                                                                                 \
    A(merrow::glue::OwnedRef<CollisionConfigurationBuilder>, collisionConfigurationBuilder,                          \
      MERROW_ALLOWED("VORN::CamBuilder::CollisionConfigurationBuilder"))                                             \
    A(OM::Ref<SIM_KIM_model>, simKimMain, MERROW_ALLOWED("VORN::SIM_KIM_model"))                                     \
    A(Sim::SIM_sim_opt_data_t*, simOptData)
    MERROW_ATTRIBUTES(SimulationOptionsBuilder_ATTRIBUTES);
#define SimulationOptionsBuilder_KEPT(K) K(owned, ownRecord)
    MERROW_KEPT(SimulationOptionsBuilder_KEPT);

    // Not an attribute: the record this builder made. An undo may give m_simOptData back after the destruction
    // emptied it, so the record goes with the object itself.
    Sim::SIM_sim_opt_data_t* m_ownRecord = nullptr;
};

class MERROW_API SimulationOptionsBuilderFactory {
public:
    static SimulationOptionsBuilder* Create(unsigned int kimMain, JA_SIMULATION_OPTIONS_BUILDER_DialogType dialogType,
                                            int visualization);
};

} // namespace VORN::CamBuilder
