#pragma once
#include "dostrel/ustring.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"
#include "vetrix/kim.hpp"
#include "framework/CamBuilder_CommitEntry.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int SimKimAxisBuilderClassId;

// One axis of a component of the machine's kinematic model: name, direction, kind of motion, initial value,
// limits and maximum velocity, and the junction it moves. The commit makes the axis when it is new, writes it
// and adds it to the component.
class MERROW_API SimKimAxisBuilder : public merrow::glue::CommitEntry<JAX_BUILDER> {
    MERROW_OM_CLASS(SimKimAxisBuilder);

public:
    // Values of the simulation model, kept as given.
    enum JunctionSelectionType : int {};
    // 0 to 5: the model's directions 1 to 6.
    enum AxisDirection : int {};
    // 0 to 3: the model's axis type 1 or 2, each with its flag 1 set or cleared.
    enum AxisMotion : int {};

    // The edited axis, or a new one (then the edited one for later commits), written and added to the parent;
    // returns its tag.
    tag_t CommitImpl() override;
    int validate_nothrow() override;
    char* ask_journal_class_name() override;

    virtual const char* GetAxisName();
    virtual void SetAxisName(const char* name);
    virtual JunctionSelectionType GetJunctionSelection();
    // Stored without undo logging.
    virtual void SetJunctionSelection(JunctionSelectionType type);
    virtual const char* GetJunctionName();
    virtual void SetJunctionName(const char* name);
    virtual AxisDirection GetAxisDirection();
    // Stored without undo logging.
    virtual void SetAxisDirection(AxisDirection direction);
    virtual AxisMotion GetAxisMotion();
    // Stored without undo logging.
    virtual void SetAxisMotion(AxisMotion motion);

    double GetInitValue() const { return m_initValue; }
    void SetInitValue(double value) { merrow::glue::Store(this, m_initValue, value); }
    bool GetAxisLimits() const { return m_axisLimits; }
    void SetAxisLimits(bool on) { merrow::glue::Store(this, m_axisLimits, on); }
    double GetUpperLimit() const { return m_upperLimit; }
    void SetUpperLimit(double value) { merrow::glue::Store(this, m_upperLimit, value); }
    double GetLowerLimit() const { return m_lowerLimit; }
    void SetLowerLimit(double value) { merrow::glue::Store(this, m_lowerLimit, value); }
    double GetStepSize() const { return m_stepSize; }
    void SetStepSize(double value) { merrow::glue::Store(this, m_stepSize, value); }
    double GetCurrentValue() const { return m_currentValue; }
    void SetCurrentValue(double value) { merrow::glue::Store(this, m_currentValue, value); }
    double GetMaxVelocity() const { return m_maxVelocity; }
    void SetMaxVelocity(double value) { merrow::glue::Store(this, m_maxVelocity, value); }
    SV_KIM* GetSimKim() const { return m_simKim.get(); }
    void SetSimKim(SV_KIM* model);
    SV_KIM_component* GetParent() const { return m_parent.get(); }
    void SetParent(SV_KIM_component* parent);
    SV_KIM_junction* GetJunction() const { return m_junction.get(); }
    void SetJunction(SV_KIM_junction* junction);
    SV_KIM_degof* GetAxis() const { return m_axis.get(); }
    void SetAxis(SV_KIM_degof* axis);

    // 0, or the number of what is wrong with the name (upper-cased and trimmed first).
    int ValidateAxisName(UString name);

protected:
    SimKimAxisBuilder(int a, void* b) : CommitEntry(a, b) {}
    void InitCreate(SV_KIM* model, SV_KIM_component* parent, SV_KIM_junction* junction, SV_KIM_degof* axis);

private:
#define SimKimAxisBuilder_ATTRIBUTES(A)                                                                              \
    A(char*, axisName)                                                                                               \
    A(JunctionSelectionType, junctionSelectionType)                                                                  \
    A(char*, junctionName)                                                                                           \
    A(AxisDirection, axisDirection)                                                                                  \
    A(AxisMotion, axisMotion)                                                                                        \
    A(double, initValue)                                                                                             \
    A(bool, axisLimits)                                                                                              \
    A(double, upperLimit)                                                                                            \
    A(double, lowerLimit)                                                                                            \
    A(double, stepSize)                                                                                              \
    A(double, currentValue)                                                                                          \
    A(double, maxVelocity)                                                                                           \
    A(OM::Ref<SIM_KIM_model>, simKim, MERROW_ALLOWED("VORN::SIM_KIM_model"))                                         \
    A(OM::Ref<SV_KIM_component>, parent, MERROW_ALLOWED("VORN::SV_KIM_component"))                                   \
    A(OM::Ref<SV_KIM_junction>, junction, MERROW_ALLOWED("VORN::SV_KIM_junction"))                                   \
    A(OM::Ref<SV_KIM_degof>, axis, MERROW_ALLOWED("VORN::SV_KIM_degof"))
    MERROW_ATTRIBUTES(SimKimAxisBuilder_ATTRIBUTES);
};

class MERROW_API SimKimAxisBuilderFactory {
public:
    static SimKimAxisBuilder* Create(SV_KIM* model, SV_KIM_component* parent, SV_KIM_junction* junction,
                                     SV_KIM_degof* axis);
};

} // namespace VORN::CamBuilder
