/*
 * Holds the settings of one centreline drilling operation in editable form, between the items of a
 * PARAM and a caller. A builder comes from the factory for a PARAM, InitCreate fills it, the
 * accessors read and change it, and validation and commit follow. Types, flags and points sit in
 * plain fields, while lengths, angles and the increment list sit in child builders that the
 * getters hand out. One macro list declares those fields and children as attributes of the object
 * model, and the inline setters write them through its store call.
 */
#pragma once
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#include "turning/CamBuilder_TurningOperationBuilder.hpp"

// Declared at global scope on purpose: first named inside VORN::CamBuilder it would be a different
// type, and the signatures below would no longer take the PARAM that callers have.
class PARAM;

// Item 2960: 0 runs on, 1 stops the spindle.
enum JA_CENTERLINE_DRILL_TURNING_BUILDER_spindle_stop_types : int {};
// Item 2965: 0 takes the start point (item value 1), 1 starts automatically (any other value).
enum JA_CENTERLINE_DRILL_TURNING_BUILDER_start_position_types : int {};
// Item 603: how the depth is given, 0 to 5; other values read and write as 0.
enum JA_CENTERLINE_DRILL_TURNING_BUILDER_depth_types : int {};
// Item 2976: 0 on the centre line, 1 off it.
enum JA_CENTERLINE_DRILL_TURNING_BUILDER_drilling_location_types : int {};
// Item 2962: 0 constant, 1 variable increments.
enum JA_CENTERLINE_DRILL_TURNING_BUILDER_removal_increment_types : int {};
// Item 2980: 1 retracts by the final retract distance; any other value reads and writes as 0.
enum JA_CENTERLINE_DRILL_TURNING_BUILDER_final_retract_types : int {};
// Drilling cycle 0 to 5, coded with the output option in item 2952.
enum JA_CENTERLINE_DRILL_TURNING_BUILDER_cycle_types : int {};
// Output option 0 or 1, coded with the cycle in item 2952.
enum JA_CENTERLINE_DRILL_TURNING_BUILDER_output_option_types : int {};

namespace VORN::CamBuilder {

// Only declared here, so the header can be included in many places without a second definition.
extern MERROW_API int CenterlineDrillTurningBuilderClassId;
// Incomplete types are enough for the pointer signatures below. Code that works on the child
// builders themselves has to include their full headers, as the schema source does.
class CenterlineDrillVariableIncrementBuilder;
class InheritableDoubleBuilder;

// Centerline drilling on a lathe: entrance diameter, dwell, spindle stop, start position, the depth in one of six
// ways, breakthrough, off-centre drilling, the cycle with its output option, constant or variable removal
// increments, retract and reposition distances, steps, minimum clearance and engage distance. Items that do not
// apply are neither read nor written, and their value builders are not made.
class MERROW_API CenterlineDrillTurningBuilder : public TurningOperationBuilder {
    MERROW_OM_CLASS(CenterlineDrillTurningBuilder);

public:
    char* ask_journal_class_name() override;
    // Gives its verdict as a return code, so a caller has to look at the result before committing.
    int validate_nothrow() override;
    tag_t CommitImpl() override;
    void ResetData() override;
    void cascade_destroy() override;

    // 0 without dwell; 2 with dwell in unit 1, else 1.
    virtual int GetDwellModes();
    // 1: dwell in unit 0; 2: dwell in unit 1; anything else: no dwell, the unit kept.
    virtual void SetDwellModes(int mode);

    // Flag and unit are two separate fields; GetDwellModes folds them into one number. Flag 1 with
    // unit 1 gives mode 2, flag 1 with unit 0 gives mode 1, and flag 0 gives mode 0 whatever the
    // unit.
    int GetDwellFlag() const { return m_dwellTog; }
    // The store call gets the owning object as well as the field, so the object model takes part
    // in the change. The inline setters below follow the same pattern; a plain assignment to the
    // member would go round it.
    void SetDwellFlag(int flag) { merrow::glue::Store(this, m_dwellTog, flag); }
    int GetDwellUnit() const { return m_dwellUnit; }
    // Changes the unit alone and does not switch dwell on: with the flag at 0 the mode stays 0.
    // The unit is remembered, so raising the flag later brings it into effect.
    void SetDwellUnit(int unit) { merrow::glue::Store(this, m_dwellUnit, unit); }
    JA_CENTERLINE_DRILL_TURNING_BUILDER_spindle_stop_types GetSpindleStop() const { return m_spindleStop; }
    // The enum has no named values, so a caller passes a cast number, such as 1 to stop the
    // spindle. Its underlying type is fixed as int, which lets it hold numbers outside the listed
    // ones too, and there is no range check here.
    void SetSpindleStop(JA_CENTERLINE_DRILL_TURNING_BUILDER_spindle_stop_types stop)
    {
        merrow::glue::Store(this, m_spindleStop, stop);
    }
    JA_CENTERLINE_DRILL_TURNING_BUILDER_start_position_types GetAutoStartPosition() const
    {
        return m_autoStartPosition;
    }
    // The numbers here are the builder's own, not those of item 2965: the value 0 stands for item
    // value 1. Copying this field straight into the item would therefore store the wrong choice.
    void SetAutoStartPosition(JA_CENTERLINE_DRILL_TURNING_BUILDER_start_position_types position)
    {
        merrow::glue::Store(this, m_autoStartPosition, position);
    }
    // Matters only while the start position is 0, since 1 starts automatically.
    tag_t GetAutoStartPoint() const { return m_autoStartPoint; }
    // Leaves the start position type as it is. To start from a given point, a caller sets the
    // point here and also sets the type to 0.
    void SetAutoStartPoint(tag_t point) { merrow::glue::Store(this, m_autoStartPoint, point); }
    JA_CENTERLINE_DRILL_TURNING_BUILDER_depth_types GetDepthType() const { return m_depthType; }
    // Switches only the way the depth is given. The depth value, the end point and the cross hole
    // data keep what they held, so the data the new type needs has to be set separately.
    void SetDepthType(JA_CENTERLINE_DRILL_TURNING_BUILDER_depth_types type)
    {
        merrow::glue::Store(this, m_depthType, type);
    }
    tag_t GetEndPoint() const { return m_endPoint; }
    // Stores the tag without touching the depth type, so setting a point does not by itself make
    // the depth follow it.
    void SetEndPoint(tag_t point) { merrow::glue::Store(this, m_endPoint, point); }
    tag_t GetCrossHoleCircle() const { return m_crossHoleCircle; }
    void SetCrossHoleCircle(tag_t circle) { merrow::glue::Store(this, m_crossHoleCircle, circle); }
    bool GetBreakthroughMethod() const { return m_breakthroughMethod; }
    // This is just the switch; the length that belongs to it lives in the breakthrough distance
    // builder.
    void SetBreakthroughMethod(bool on) { merrow::glue::Store(this, m_breakthroughMethod, on); }
    JA_CENTERLINE_DRILL_TURNING_BUILDER_drilling_location_types GetOffCenterTog() const { return m_offCenterTog; }
    // Moves between centre line and off-centre drilling without changing the off-centre distance.
    // That distance has its own builder, which may be null when its item does not apply, so check
    // it before writing a value.
    void SetOffCenterTog(JA_CENTERLINE_DRILL_TURNING_BUILDER_drilling_location_types location)
    {
        merrow::glue::Store(this, m_offCenterTog, location);
    }
    bool GetReverseDirection() const { return m_reverseDirection; }
    // Independent of the other settings: no sign of a distance or angle is changed along with it.
    void SetReverseDirection(bool reverse) { merrow::glue::Store(this, m_reverseDirection, reverse); }
    JA_CENTERLINE_DRILL_TURNING_BUILDER_removal_increment_types GetRemovalIncrementType() const
    {
        return m_removalIncrementType;
    }
    // Selects which of two sources counts, the constant increment builder or the variable list.
    // Neither is cleared by the switch, so going from 1 to 0 and back to 1 finds the list rows as
    // they were.
    void SetRemovalIncrementType(JA_CENTERLINE_DRILL_TURNING_BUILDER_removal_increment_types type)
    {
        merrow::glue::Store(this, m_removalIncrementType, type);
    }
    JA_CENTERLINE_DRILL_TURNING_BUILDER_final_retract_types GetFinalRetractType() const { return m_finalRetractType; }
    // Only the value 1 makes the final retract distance count. A number such as 2 is not refused
    // here, but it reaches the item as 0.
    void SetFinalRetractType(JA_CENTERLINE_DRILL_TURNING_BUILDER_final_retract_types type)
    {
        merrow::glue::Store(this, m_finalRetractType, type);
    }
    // Cycle and output option share item 2952, so neither can be written to it alone. Code that
    // changes the coding must take both fields together, on reading as well as on writing.
    JA_CENTERLINE_DRILL_TURNING_BUILDER_cycle_types GetCycle() const { return m_cycle; }
    void SetCycle(JA_CENTERLINE_DRILL_TURNING_BUILDER_cycle_types cycle) { merrow::glue::Store(this, m_cycle, cycle); }
    JA_CENTERLINE_DRILL_TURNING_BUILDER_output_option_types GetOutputOption() const { return m_outputOption; }
    // Changes one half of the pair coded in item 2952; the cycle field stays untouched.
    void SetOutputOption(JA_CENTERLINE_DRILL_TURNING_BUILDER_output_option_types option)
    {
        merrow::glue::Store(this, m_outputOption, option);
    }

    // The value builders; null for an item that does not apply.
    InheritableDoubleBuilder* GetEntranceDiamBuilder() const;
    // The getters are const but return a pointer to a changeable child, so a value can be altered
    // through a const operation builder, and such a change does not pass through the setters of
    // this class.
    InheritableDoubleBuilder* GetDwellBuilder() const;
    InheritableDoubleBuilder* GetDepthBuilder() const;
    InheritableDoubleBuilder* GetCrossHoleDistanceBuilder() const;
    InheritableDoubleBuilder* GetCrossHoleDiameterBuilder() const;
    // Degrees in the work frame; the item keeps radians in the spindle frame.
    InheritableDoubleBuilder* GetCrossHoleAngleBuilder() const;
    InheritableDoubleBuilder* GetBreakthroughDistanceBuilder() const;
    InheritableDoubleBuilder* GetOffCenterDistBuilder() const;
    InheritableDoubleBuilder* GetConstantIncrementBuilder() const;
    InheritableDoubleBuilder* GetDistanceBuilder() const;
    InheritableDoubleBuilder* GetFinalRetractDistanceBuilder() const;
    InheritableDoubleBuilder* GetRepositionDistanceBuilder() const;
    // Unlike its neighbours this child is a list, with a pass count and an increment in each row.
    // It reads and writes items 533 and 534 itself, and its own validation rejects a list whose
    // total length is below tolerance.
    CenterlineDrillVariableIncrementBuilder* GetVariableIncrementBuilder() const;
    InheritableDoubleBuilder* GetStepBuilder() const;
    InheritableDoubleBuilder* GetStepModifier1Builder() const;
    InheritableDoubleBuilder* GetStepModifier2Builder() const;
    InheritableDoubleBuilder* GetMinClearanceBuilder() const;
    InheritableDoubleBuilder* GetEngageDistanceBuilder() const;

    // These setters replace the whole child builder in its slot. To change just the value, ask the
    // matching getter for the child and edit that, after checking it for null.
    void SetEntranceDiamBuilder(InheritableDoubleBuilder* builder);
    void SetDwellBuilder(InheritableDoubleBuilder* builder);
    void SetDepthBuilder(InheritableDoubleBuilder* builder);
    void SetCrossHoleDistanceBuilder(InheritableDoubleBuilder* builder);
    void SetCrossHoleDiameterBuilder(InheritableDoubleBuilder* builder);
    void SetCrossHoleAngleBuilder(InheritableDoubleBuilder* builder);
    void SetBreakthroughDistanceBuilder(InheritableDoubleBuilder* builder);
    void SetOffCenterDistBuilder(InheritableDoubleBuilder* builder);
    void SetConstantIncrementBuilder(InheritableDoubleBuilder* builder);
    void SetDistanceBuilder(InheritableDoubleBuilder* builder);
    void SetFinalRetractDistanceBuilder(InheritableDoubleBuilder* builder);
    void SetRepositionDistanceBuilder(InheritableDoubleBuilder* builder);
    void SetVariableIncrementBuilder(CenterlineDrillVariableIncrementBuilder* builder);
    void SetStepBuilder(InheritableDoubleBuilder* builder);
    void SetStepModifier1Builder(InheritableDoubleBuilder* builder);
    void SetStepModifier2Builder(InheritableDoubleBuilder* builder);
    void SetMinClearanceBuilder(InheritableDoubleBuilder* builder);
    void SetEngageDistanceBuilder(InheritableDoubleBuilder* builder);

protected:
    // Only hands its arguments to the base class. There is no PARAM at this point, so nothing can
    // be read from the items before InitCreate. It is protected, which leaves the factory as the
    // way in for callers.
    CenterlineDrillTurningBuilder(int a, void* b) : TurningOperationBuilder(a, b) {}
    // A null PARAM raises 3775002. The non-cutting moves and the increment list are made anew each time; the ones
    // they replace stay usable until this builder goes.
    void InitCreate(PARAM* param);

private:
    // Static, so its address is an ordinary function pointer; the builder and the object arrive as
    // untyped pointers instead of through this. The unit step alone turns 1.5708 radians into 90
    // degrees, and the change from spindle to work frame comes on top.
    static double CrossHoleAngleFromItem(double radians, void* builder, void* self);
    // Has to be the exact inverse of CrossHoleAngleFromItem. Otherwise loading an operation and
    // committing it unchanged would move the angle, and would do so again each time.
    static double CrossHoleAngleToItem(double degrees, void* builder, void* self);
    // Takes the target as an attribute id and the source as an item number, so one routine can
    // serve many of the value builder slots.
    void ReadDouble(const OM::AttributeId& att, PARAM* param, int item);

// Each entry gives a type, a name and, for child builders, the allowed class. The name becomes the
// member with m_ in front, as dwellTog becomes m_dwellTog. The allowed class is a string, so the
// compiler cannot notice when it stops matching the type beside it. Lines are joined by the
// trailing backslash, so a line comment inside the list would swallow the entries after it. Two
// children, finalRetractDistance and repositionDistance, lack the Builder ending that their
// accessors carry.
#define CenterlineDrillTurningBuilder_ATTRIBUTES(A)                                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, entranceDiamBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, dwellTog)                                                                                                 \
    A(int, dwellUnit)                                                                                                \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, dwellBuilder,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_CENTERLINE_DRILL_TURNING_BUILDER_spindle_stop_types, spindleStop)                                           \
    A(JA_CENTERLINE_DRILL_TURNING_BUILDER_start_position_types, autoStartPosition)                                   \
    A(tag_t, autoStartPoint)                                                                                         \
    A(JA_CENTERLINE_DRILL_TURNING_BUILDER_depth_types, depthType)                                                    \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, depthBuilder,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(tag_t, endPoint)                                                                                               \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, crossHoleDistanceBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, crossHoleDiameterBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, crossHoleAngleBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(tag_t, crossHoleCircle)                                                                                        \
    A(bool, breakthroughMethod)                                                                                      \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, breakthroughDistanceBuilder,                                 \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_CENTERLINE_DRILL_TURNING_BUILDER_drilling_location_types, offCenterTog)                                     \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, offCenterDistBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(bool, reverseDirection)                                                                                        \
    A(JA_CENTERLINE_DRILL_TURNING_BUILDER_removal_increment_types, removalIncrementType)                             \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, constantIncrementBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, distanceBuilder,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_CENTERLINE_DRILL_TURNING_BUILDER_final_retract_types, finalRetractType)                                     \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, finalRetractDistance,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, repositionDistance,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<CenterlineDrillVariableIncrementBuilder>, variableIncrementBuilder,                     \
      MERROW_ALLOWED("VORN::CamBuilder::CenterlineDrillVariableIncrementBuilder"))                                   \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, stepBuilder,                                                 \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, stepModifier1Builder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, stepModifier2Builder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_CENTERLINE_DRILL_TURNING_BUILDER_cycle_types, cycle)                                                        \
    A(JA_CENTERLINE_DRILL_TURNING_BUILDER_output_option_types, outputOption)                                         \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, minClearanceBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, engageDistanceBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))
    // Expands the list inside the class, so a new setting needs its entry above as well as its
    // accessors.
    MERROW_ATTRIBUTES(CenterlineDrillTurningBuilder_ATTRIBUTES);
// Names the one member held outside the attribute list, so it is declared to the framework
// separately.
#define CenterlineDrillTurningBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(CenterlineDrillTurningBuilder_KEPT);

    // Not an attribute: the non-cutting moves and increment lists a later InitCreate replaced. A caller may still
    // hold one; each goes with this builder, once, also when an undo has put it back in its slot.
    FeedsRetiredBuilders m_retired;
};

// A static entry point that lets callers obtain a builder while the constructor and InitCreate
// stay protected.
class MERROW_API CenterlineDrillTurningBuilderFactory {
public:
    // The parameter list must stay the same as the one given to MERROW_FACTORY in the schema
    // source.
    static CenterlineDrillTurningBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
