/*
 * Edits the feeds and speeds of an operation or method as a set of items, one for each speed, feed
 * or spindle setting. The factory makes the object for a PARAM, callers change the items through
 * the getters, ReCalculateData brings dependent values into line, and validation and commit
 * follow. The optimisation settings are a separate owned object whose commit comes after that of
 * the items, so its limits have to be judged by the cut feed those items leave behind. The
 * attribute list near the end of the class supplies the data members that the inline accessors
 * use.
 */
#pragma once
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"

// Declared outside the namespace because UpdateMachiningDataValues takes the global struct; a
// declaration inside VORN::CamBuilder would introduce a different type.
struct PARAM_set_machining_data_s;

namespace VORN::CamBuilder {

// Forward declarations are enough here, since the header uses these classes just as pointers and
// as template arguments of references. Code that works with the items themselves must include
// their own headers.
class IMachineData;
class InheritableBaseBuilder;
class InheritableDoubleBuilder;
class InheritableExtendFeed;
class InheritableFeedModeBuilder;
class InheritableIntBuilder;
class InheritableTextBuilder;
class FeedsOptimizationData;
// A variable that is defined elsewhere, not a constant: its value is unknown at compile time, so
// it cannot serve as a case label or template argument.
extern MERROW_API int FeedsBuilderClassId;

// Which edited value wins when both values of a pair changed.
enum JA_FEEDS_BUILDER_recalcuate_based_on : int {
    // Values 0 and 1 settle the speed pair, in which surface speed and spindle speed depend on
    // each other through the tool diameter. With 0 the edited surface speed stands, with 1 the
    // edited spindle speed.
    JA_FEEDS_BUILDER_recalcuate_based_on_surface_speed = 0,
    JA_FEEDS_BUILDER_recalcuate_based_on_spindle_speed = 1,
    // Values 2 and 3 settle the feed pair, in which feed per tooth and cut feed depend on each
    // other through the spindle speed and the number of teeth. ReCalculateData takes a single
    // value, so one call can name the winner of one pair only.
    JA_FEEDS_BUILDER_recalcuate_based_on_feed_per_tooth = 2,
    JA_FEEDS_BUILDER_recalcuate_based_on_cut_feed = 3,
};

// Feeds and speeds of milling, drilling, hole-making and generic-motion operations and methods.
class MERROW_API FeedsBuilder : public FeedsBaseBuilder {
    MERROW_OM_CLASS(FeedsBuilder);

public:
    // The feeds but the cut feed, which the operation validates, then the refusal.
    int validate_nothrow() override;
    // Order matters: the items are written before the optimisation settings, because checking
    // constant limits needs the cut feed that the operation has after the items' commit.
    void CommitToImpl() override;
    void InitFrom() override;
    char* ask_journal_class_name() override;

    // Applies a machining-data record: speeds, feed per tooth, feed percentages and the cut feed.
    virtual void UpdateMachiningDataValues(PARAM_set_machining_data_s* data);
    // This getter and the item getters after it hand out objects held through OwnedRef attributes.
    // They belong to the feeds, so a caller may edit them but must not delete them.
    virtual InheritableDoubleBuilder* GetSurfaceSpeedBuilder() const;
    virtual InheritableDoubleBuilder* GetFeedPerToothBuilder() const;
    // The item holds a double, while ComputeSurfaceSpeed and ComputeFeedPerTooth take the speed as
    // an int: a value of 1250.7 passed straight in arrives as 1250.
    virtual InheritableDoubleBuilder* GetSpindleRpmBuilder() const;
    virtual InheritableIntBuilder* GetSpindleModeBuilder() const;
    virtual InheritableIntBuilder* GetToolDirectionBuilder() const;
    virtual InheritableTextBuilder* GetSpindleRangeBuilder() const;
    virtual InheritableTextBuilder* GetSpindleTextBuilder() const;
    // Every feed except the cut feed is declared as an InheritableExtendFeed; the cut feed is an
    // InheritableFeedBuilder. Code that walks over all the feeds should use the common
    // InheritableBaseBuilder that GetFeedBuilder returns.
    virtual InheritableExtendFeed* GetFeedRapidBuilder() const;
    virtual InheritableExtendFeed* GetFeedApproachBuilder() const;
    virtual InheritableExtendFeed* GetFeedEngageBuilder() const;
    virtual InheritableExtendFeed* GetFeedFirstCutBuilder() const;
    virtual InheritableExtendFeed* GetFeedStepoverBuilder() const;
    // Item 17.
    virtual InheritableFeedBuilder* GetFeedCutBuilder() const;
    virtual InheritableExtendFeed* GetFeedTraversalBuilder() const;
    virtual InheritableExtendFeed* GetFeedRetractBuilder() const;
    virtual InheritableExtendFeed* GetFeedDepartureBuilder() const;
    virtual InheritableExtendFeed* GetFeedReturnBuilder() const;
    virtual InheritableExtendFeed* GetFeedSideCutBuilder() const;
    // The feed or double value builder of this item, found through the class's attributes; null when none.
    virtual InheritableBaseBuilder* GetFeedBuilder(int index);
    virtual InheritableIntBuilder* GetSpindleRpmToggleBuilder() const;
    // A cut feed of 0 is accepted only by some kinds of operation.
    virtual bool IsZeroCutFeedrateAllowed();
    // The PARAM is an argument because the tool to measure may not belong to the PARAM being
    // edited: for a MEOP, RecalculationParam picks the first operation.
    virtual double GetToolDiameter(PARAM* param);
    // Makes the other values agree with the ones the user edited since the last look.
    virtual void ReCalculateData(JA_FEEDS_BUILDER_recalcuate_based_on basedOn);
    // Whole units per minute: surface feet on an inch work part, else metres.
    virtual double ComputeSurfaceSpeed(int rpm, double diameter);
    // In milling arithmetic a feed of 1000 per minute at 2500 rpm with 4 teeth is 1000 / (2500 *
    // 4) = 0.1 per tooth. A feed per revolution is divided by the teeth alone, so the number means
    // nothing without its unit.
    virtual double ComputeFeedPerTooth(double feed, int unit, int teeth, int rpm);
    virtual bool GetOptimizeFeedRateWhenGenerating();
    // FeedsOptimizationData has a flag of the same name, and its commit writes that flag as off
    // for a turning operation, whatever was set.
    virtual void SetOptimizeFeedRateWhenGenerating(bool optimize);

    InheritableFeedModeBuilder* GetFeedRapidOutputBuilder() const;
    // The attribute behind this is an OwnedRef, so a builder passed in should not be shared with
    // another owner.
    void SetFeedRapidOutputBuilder(InheritableFeedModeBuilder* builder);
    // The settings object reads its operation once, when it is created. Changes made later through
    // another settings object of the same operation do not show up in this one.
    FeedsOptimizationData* GetFeedsOptimizationData() const;
    void SetFeedsOptimizationData(FeedsOptimizationData* data);
    // The owner's machine data; null when none was given or the object is not one.
    IMachineData* GetMachineDataObject() const;
    // The reference is kept without ownership, because the machine data is the owner of these
    // feeds; owning it in return would make a cycle.
    void SetMachineDataObject(IMachineData* machineData);
    bool IsMachiningDataExec() const { return m_machiningDataExec; }
    // The inline setters pass the object as well as the member to Store. Keep to this when adding
    // one, since a plain assignment would bypass the framework's handling of attributes.
    void SetMachiningDataExec(bool exec) { merrow::glue::Store(this, m_machiningDataExec, exec); }

    // Remembers a number beside the surface speed item and leaves the item itself unchanged. The
    // setters of these remembered values are public but their getters are private, so other code
    // can refresh them but cannot read them back.
    void SetTempSurfaceSpeed(double v) { merrow::glue::Store(this, m_tempSurfaceSpeed, v); }
    void SetTempSpindleSpeed(double v) { merrow::glue::Store(this, m_tempSpindleSpeed, v); }
    void SetTempCutFeedRate(double v) { merrow::glue::Store(this, m_tempCutFeedRate, v); }
    void SetTempFeedPerTooth(double v) { merrow::glue::Store(this, m_tempFeedPerTooth, v); }
    // Belongs with the remembered cut feed rate: the same number in another unit is another feed,
    // so set both together.
    void SetTempCutFeedUnit(JA_CAM_TYPEDEFS_feed_rate_unit v) { merrow::glue::Store(this, m_tempCutFeedUnit, v); }

protected:
    // Forwards to the base and does no set-up of its own, which is left to InitCreate. It is
    // protected so that objects come from the factory, whose two Create overloads take the same
    // arguments as the two InitCreate overloads.
    FeedsBuilder(int a, void* b) : FeedsBaseBuilder(a, b) {}
    void InitCreate(PARAM* param);
    void InitCreate(PARAM* param, IMachineData* machineData);
    // The optimisation settings' check where the feeds optimise on generation: their commit follows the items'.
    int AskCommitRefusal(bool raise) override;

private:
    double GetTempSurfaceSpeed() const { return m_tempSurfaceSpeed; }
    double GetTempSpindleSpeed() const { return m_tempSpindleSpeed; }
    double GetTempCutFeedRate() const { return m_tempCutFeedRate; }
    double GetTempFeedPerTooth() const { return m_tempFeedPerTooth; }
    JA_CAM_TYPEDEFS_feed_rate_unit GetTempCutFeedUnit() const { return m_tempCutFeedUnit; }

    // The PARAM whose tool and items the recalculation reads: a MEOP's first operation.
    PARAM* RecalculationParam() const;
    // The cut feed the operation answers once the items are written.
    double CutFeedAfterCommit(OPR* operation);
    // Sets path state k on the operation, or on the objects it names for k.
    static void SetPathState(OPR* operation, int state);

// Each entry gives a type, a name and, for references, the class allowed as target; the entry
// machiningDataExec becomes the member m_machiningDataExec. Comments within the list must use the
// block form, because a line comment would run on through the backslash and swallow the entries
// after it.
#define FeedsBuilder_ATTRIBUTES(A)                                                                                   \
    A(double, tempSurfaceSpeed)                                                                                      \
    A(double, tempSpindleSpeed)                                                                                      \
    A(double, tempCutFeedRate)                                                                                       \
    A(double, tempFeedPerTooth)                                                                                      \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, surfaceSpeedBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, feedPerToothBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, spindleRpmBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, spindleModeBuilder,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, toolDirectionBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(merrow::glue::OwnedRef<InheritableTextBuilder>, spindleRangeBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableTextBuilder"))                                                    \
    A(merrow::glue::OwnedRef<InheritableTextBuilder>, spindleTextBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableTextBuilder"))                                                    \
    A(merrow::glue::OwnedRef<InheritableExtendFeed>, feedRapidBuilder,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableExtendFeed"))                                                     \
    A(merrow::glue::OwnedRef<InheritableExtendFeed>, feedApproachBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableExtendFeed"))                                                     \
    A(merrow::glue::OwnedRef<InheritableExtendFeed>, feedEngageBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableExtendFeed"))                                                     \
    A(merrow::glue::OwnedRef<InheritableExtendFeed>, feedFirstCutBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableExtendFeed"))                                                     \
    A(merrow::glue::OwnedRef<InheritableExtendFeed>, feedStepoverBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableExtendFeed"))                                                     \
    A(merrow::glue::OwnedRef<InheritableFeedBuilder>, feedCutBuilder,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableFeedBuilder"))                                                    \
    A(merrow::glue::OwnedRef<InheritableExtendFeed>, feedTraversalBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableExtendFeed"))                                                     \
    A(merrow::glue::OwnedRef<InheritableExtendFeed>, feedRetractBuilder,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableExtendFeed"))                                                     \
    A(merrow::glue::OwnedRef<InheritableExtendFeed>, feedDepartureBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableExtendFeed"))                                                     \
    A(merrow::glue::OwnedRef<InheritableExtendFeed>, feedReturnBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableExtendFeed"))                                                     \
    A(merrow::glue::OwnedRef<InheritableExtendFeed>, feedSideCutBuilder,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableExtendFeed"))                                                     \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, spindleRpmToggleBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    /* The owner: not owned here. */                                                                                 \
    A(OM::Ref<OM::Object>, machineDataObject, MERROW_ALLOWED("VORN::OM::Object"))                                    \
    A(merrow::glue::OwnedRef<FeedsOptimizationData>, feedsOptimizationData,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::FeedsOptimizationData"))                                                     \
    A(merrow::glue::OwnedRef<InheritableFeedModeBuilder>, feedRapidOutputBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableFeedModeBuilder"))                                                \
    A(JA_CAM_TYPEDEFS_feed_rate_unit, tempCutFeedUnit)                                                               \
    A(bool, machiningDataExec)
    // The list macro stays defined after this header, so its name carries the class name to keep
    // it apart from the lists of other builders.
    MERROW_ATTRIBUTES(FeedsBuilder_ATTRIBUTES);
};

class MERROW_API FeedsBuilderFactory {
public:
    // Feeds made this way have no owner's machine data, so GetMachineDataObject answers null until
    // some is set.
    static FeedsBuilder* Create(PARAM* param);
    // The owner's machine data, when not null, is kept with the feeds.
    static FeedsBuilder* Create(PARAM* param, IMachineData* machineData);
};

// The one class a reference attribute of the class may refer to; -1 when it names none or several.
MERROW_API int FEEDS_ask_pointer_attribute_class(short classId, const OM::AttributeId& attribute);

} // namespace VORN::CamBuilder
