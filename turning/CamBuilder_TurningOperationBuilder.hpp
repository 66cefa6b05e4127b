#pragma once
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"

#include <vector>

class PARAM;

// Values of item 2680, stored as they are.
enum JA_TURNING_OPERATION_BUILDER_motion_output_options : int {};

namespace VORN::CamBuilder {

extern MERROW_API int TurningOperationBuilderClassId;
class FeedsTurnBuilder;
class InheritableDoubleBuilder;
class LayoutCiBuilder;

// The base of the lathe operations: turning feeds, the layout, the machine-control items, the IPW update mode,
// the B axis with its holder angle and the rotate-tracking-point switch.
class MERROW_API TurningOperationBuilder : public OperationBuilder {
    MERROW_OM_CLASS(TurningOperationBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // Writes only the items that apply.
    tag_t CommitImpl() override;
    FeedsBaseBuilder* GetActualFeedsBuilder() override;
    // Leaves the list as it is given.
    void GetValidMotionOutputTypes(std::vector<int>& types) override;
    void ResetData() override;
    // Also destroys the sub-builders that a later InitCreate replaced.
    void cascade_destroy() override;

    int GetUpdateIpwMode() const { return m_updateIpwMode; }
    void SetUpdateIpwMode(int mode) { merrow::glue::Store(this, m_updateIpwMode, mode); }
    bool GetMachAAxis() const { return m_machAAxis; }
    void SetMachAAxis(bool output) { merrow::glue::Store(this, m_machAAxis, output); }
    bool GetMachUseMachine() const { return m_machUseMachine; }
    void SetMachUseMachine(bool use) { merrow::glue::Store(this, m_machUseMachine, use); }
    // "" when none is held.
    const char* GetMachAdditional() const { return merrow::glue::Text(m_machAdditional); }
    void SetMachAdditional(const char* text) { merrow::glue::StoreText(this, m_machAdditional, text); }
    JA_TURNING_OPERATION_BUILDER_motion_output_options GetMachMotion() const { return m_machMotion; }
    void SetMachMotion(JA_TURNING_OPERATION_BUILDER_motion_output_options motion)
    {
        merrow::glue::Store(this, m_machMotion, motion);
    }
    const char* GetMachCycleSubroutineName() const { return merrow::glue::Text(m_machCycleSubroutineName); }
    void SetMachCycleSubroutineName(const char* name)
    {
        merrow::glue::StoreText(this, m_machCycleSubroutineName, name);
    }
    int GetTurnMachUseBAxis() const { return m_turnMachUseBAxis; }
    void SetTurnMachUseBAxis(int use) { merrow::glue::Store(this, m_turnMachUseBAxis, use); }
    int GetRotateTrackingPoint() const { return m_turnRotateTrackingPoint; }
    void SetRotateTrackingPoint(int rotate) { merrow::glue::Store(this, m_turnRotateTrackingPoint, rotate); }
    // Null when item 2763 does not apply.
    InheritableDoubleBuilder* GetTurnMachTlHolderAngleBuilder() const;
    FeedsTurnBuilder* GetFeedsTurnBuilder() const;
    LayoutCiBuilder* GetLayoutCiBuilder() const;

protected:
    TurningOperationBuilder(int a, void* b) : OperationBuilder(a, b) {}
    // A null PARAM raises 3775002. Reads only the items that apply; makes the feeds, layout and holder-angle
    // builders anew each time.
    void InitCreate(PARAM* param);

    // How every lathe operation's commit begins: validates unless skipping, raises what the commit would refuse
    // halfway whatever the flag says, then runs the commit of the class below (baseCommit calls it). Answers the
    // PARAM to write into; null when it has gone under the builder (validation skipped), and then the commit writes
    // nothing more.
    template <class BaseCommit>
    PARAM* StartCommit(BaseCommit&& baseCommit)
    {
        const auto writing = CheckBeforeWriting();
        baseCommit();
        return GetParamObject();
    }
    // The item applies to this operation (its status is not 2).
    bool Applies(int item) { return TurnItem::Applies(*this, item); }

private:
    // The holder angle between the item (radians, spindle frame) and the builder (degrees, work frame); the
    // client is this builder. A PARAM that is no turning operation raises 3775002.
    static double HolderAngleFromItem(double radians, void* valueBuilder, void* operationBuilder);
    static double HolderAngleToItem(double degrees, void* valueBuilder, void* operationBuilder);

#define TurningOperationBuilder_ATTRIBUTES(A)                                                                        \
    A(int, updateIpwMode)                                                                                            \
    A(merrow::glue::OwnedRef<FeedsTurnBuilder>, feedsTurnBuilder,                                                    \
      MERROW_ALLOWED("VORN::CamBuilder::FeedsTurnBuilder"))                                                          \
    A(merrow::glue::OwnedRef<LayoutCiBuilder>, layoutCiBuilder,                                                      \
      MERROW_ALLOWED("VORN::CamBuilder::LayoutCiBuilder"))                                                           \
    A(bool, machAAxis)                                                                                               \
    A(bool, machUseMachine)                                                                                          \
    A(char*, machAdditional)                                                                                         \
    A(JA_TURNING_OPERATION_BUILDER_motion_output_options, machMotion)                                                \
    A(int, turnMachUseBAxis)                                                                                         \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, turnMachTlHolderAngleBuilder,                                \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, turnRotateTrackingPoint)                                                                                  \
    A(char*, machCycleSubroutineName)
    MERROW_ATTRIBUTES(TurningOperationBuilder_ATTRIBUTES);
#define TurningOperationBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(TurningOperationBuilder_KEPT);

    // Not an attribute: the feeds, layout and holder-angle builders a later InitCreate replaced. A caller may
    // still hold one; each goes with this builder, once.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API TurningOperationBuilderFactory {
public:
    static TurningOperationBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
