#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurnRoughFinishLocalReturnBuilderClassId;
class PostEventsCiBuilder;

enum JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_mode_types : int {};
enum JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_adjustment_mode_types : int {};
enum JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_limit_types : int {};
enum JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_return_move_mode_types : int {};
enum JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_dwell_unit_types : int {};

// The local return of roughing (rough items) or profiling (finish items): when the tool leaves the cut, where
// it goes and what it does there.
class MERROW_API TurnRoughFinishLocalReturnBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnRoughFinishLocalReturnBuilder);

public:
    // Item 2721 is shared by both families and by several builders of one owner; the owner tells which of
    // them leave it, so that a caller's edit in one is not written over by the value another read.
    static constexpr int kSharedItem = 2721;

    char* ask_journal_class_name() override;
    // 3778203 to 3778207 for a return mode whose distance, time or passes are zero; then what its event sets
    // would refuse after its first write.
    int validate_nothrow() override;
    void CommitToImpl() override;

    // The lower or upper limit that applies: the percentage with a limit mode, else the time for return
    // mode 2, else the distance.
    virtual double GetLowerLimitValue() const;
    virtual void SetLowerLimitValue(double value);
    virtual double GetUpperLimitValue() const;
    virtual void SetUpperLimitValue(double value);
    virtual JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_dwell_unit_types GetDwellUnit();
    virtual void SetDwellUnit(JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_dwell_unit_types value);

#define MERROW_LR_ACCESS(type, Name, member)                                                                         \
    type Get##Name() const { return member; }                                                                        \
    void Set##Name(type v) { merrow::glue::Store(this, member, v); }
    MERROW_LR_ACCESS(bool, IsPlungeMode, m_isPlungeMode)
    MERROW_LR_ACCESS(bool, IsCurrentProfiling, m_isCurrentProfiling)
    MERROW_LR_ACCESS(JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_mode_types, LocalReturnMode, m_localReturnMode)
    MERROW_LR_ACCESS(double, LocalDistance, m_localDistance)
    MERROW_LR_ACCESS(double, LocalTime, m_localTime)
    MERROW_LR_ACCESS(int, LocalNoOfPasses, m_localNoOfPasses)
    MERROW_LR_ACCESS(JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_adjustment_mode_types, LocalAdjustmentMode,
                     m_localAdjustmentMode)
    MERROW_LR_ACCESS(double, LocalLowerLimitDistance, m_localLowerLimitDistance)
    MERROW_LR_ACCESS(double, LocalLowerLimitTime, m_localLowerLimitTime)
    MERROW_LR_ACCESS(double, LocalLowerLimitPercent, m_localLowerLimitPercent)
    MERROW_LR_ACCESS(JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_limit_types, LocalLowerLimitMode, m_localLowerLimitMode)
    MERROW_LR_ACCESS(double, LocalUpperLimitDistance, m_localUpperLimitDistance)
    MERROW_LR_ACCESS(double, LocalUpperLimitTime, m_localUpperLimitTime)
    MERROW_LR_ACCESS(double, LocalUpperLimitPercent, m_localUpperLimitPercent)
    MERROW_LR_ACCESS(JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_limit_types, LocalUpperLimitMode, m_localUpperLimitMode)
    MERROW_LR_ACCESS(int, LocalRetPtMode, m_localRetPtMode)
    MERROW_LR_ACCESS(JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_return_move_mode_types, LocRtnMv, m_locRtnMv)
    MERROW_LR_ACCESS(int, LocalFrequency, m_localFrequency)
    MERROW_LR_ACCESS(bool, IsResetFromRoughingButtonEvent, m_isResetFromRoughingButtonEvent)
    MERROW_LR_ACCESS(int, LocalStop, m_localStop)
    MERROW_LR_ACCESS(int, LocalOpstop, m_localOpstop)
    MERROW_LR_ACCESS(int, LocalOpskip, m_localOpskip)
    MERROW_LR_ACCESS(int, LocalOperatorMsgTog, m_localOperatorMsgTog)
    MERROW_LR_ACCESS(int, LocalDwellFlag, m_localDwellFlag)
    MERROW_LR_ACCESS(double, LocalDwell, m_localDwell)
    MERROW_LR_ACCESS(int, LocalDwellUnit, m_localDwellUnit)
#undef MERROW_LR_ACCESS

    tag_t GetLocalRtnPt() const { return m_localRtnPt; }
    void SetLocalRtnPt(tag_t v) { merrow::glue::Store(this, m_localRtnPt, v); }
    const char* GetLocalOperatorMsg() const { return merrow::glue::Text(m_localOperatorMsg); }
    void SetLocalOperatorMsg(const char* text) { merrow::glue::StoreText(this, m_localOperatorMsg, text); }
    int GetLocalRtnOrderCount() const { return m_localRtnOrder.size(); }
    void SetLocalRtnOrderCount(int count) { merrow::glue::SetLength(this, m_localRtnOrderAttId, count); }
    // Past the length raises the object manager's index error.
    int GetLocalRtnOrderElement(int index) const;
    // The length appends; past it raises.
    void SetLocalRtnOrderElement(int index, int value)
    {
        merrow::glue::SetIntElement(this, m_localRtnOrderAttId, index, value);
    }
    PostEventsCiBuilder* GetStartOfPathBuilder() const;
    void SetStartOfPathBuilder(PostEventsCiBuilder* builder);
    PostEventsCiBuilder* GetEndOfPathBuilder() const;
    void SetEndOfPathBuilder(PostEventsCiBuilder* builder);

    // Whether the frequency differs from the one read (at creation, or at the last commit).
    bool SharedItemChanged() const { return m_localFrequency != m_localFrequencyRead; }
    // Set by the owner: the next commits leave the shared item unwritten.
    void SetLeaveSharedItem(bool leave);
    // Called by the owner once every builder sharing the item has committed: the value it now holds becomes
    // this builder's frequency and the value read, so that the next commit writes it again only when edited.
    void ReadSharedItem();

protected:
    TurnRoughFinishLocalReturnBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, bool isPlungeMode, bool isCurrentProfiling);
    void InitRoughCreate(PARAM* param, bool isPlungeMode) { InitCreate(param, isPlungeMode, false); }
    void InitFinishCreate(PARAM* param, bool isCurrentProfiling) { InitCreate(param, false, isCurrentProfiling); }
    // The two event sets it commits last, each under this builder's skip flag.
    int AskCommitRefusal(bool raise) override;

private:
    double& LowerLimit();
    double& UpperLimit();

#define TurnRoughFinishLocalReturnBuilder_ATTRIBUTES(A)                                                              \
    A(bool, isPlungeMode)                                                                                            \
    A(bool, isCurrentProfiling)                                                                                      \
    A(JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_mode_types, localReturnMode)                                         \
    A(double, localDistance)                                                                                         \
    A(double, localTime)                                                                                             \
    A(int, localNoOfPasses)                                                                                          \
    A(JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_adjustment_mode_types, localAdjustmentMode)                          \
    A(double, localLowerLimitDistance)                                                                               \
    A(double, localLowerLimitTime)                                                                                   \
    A(double, localLowerLimitPercent)                                                                                \
    A(JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_limit_types, localLowerLimitMode)                                    \
    A(double, localUpperLimitDistance)                                                                               \
    A(double, localUpperLimitTime)                                                                                   \
    A(double, localUpperLimitPercent)                                                                                \
    A(JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_limit_types, localUpperLimitMode)                                    \
    A(int, localRetPtMode)                                                                                           \
    A(tag_t, localRtnPt)                                                                                             \
    A(JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_return_move_mode_types, locRtnMv)                                    \
    A(int, localFrequency)                                                                                           \
    A(bool, isResetFromRoughingButtonEvent)                                                                          \
    A(int, localStop)                                                                                                \
    A(int, localOpstop)                                                                                              \
    A(int, localOpskip)                                                                                              \
    A(int, localOperatorMsgTog)                                                                                      \
    A(char*, localOperatorMsg)                                                                                       \
    A(int, localDwellFlag)                                                                                           \
    A(double, localDwell)                                                                                            \
    A(int, localDwellUnit)                                                                                           \
    A(OM::Vla<int>, localRtnOrder)                                                                                   \
    A(merrow::glue::OwnedRef<PostEventsCiBuilder>, udeStartOfPath,                                                   \
      MERROW_ALLOWED("VORN::CamBuilder::PostEventsCiBuilder"))                                                       \
    A(merrow::glue::OwnedRef<PostEventsCiBuilder>, udeEndOfPath,                                                     \
      MERROW_ALLOWED("VORN::CamBuilder::PostEventsCiBuilder"))
    MERROW_ATTRIBUTES(TurnRoughFinishLocalReturnBuilder_ATTRIBUTES);
#define TurnRoughFinishLocalReturnBuilder_KEPT(K)                                                                    \
    K(read, localFrequencyRead, ReadLocalFrequency) K(logged, leaveSharedItem)
    MERROW_KEPT(TurnRoughFinishLocalReturnBuilder_KEPT);

    // Not an attribute: the frequency as read at creation and after each commit, to tell the owner whether the
    // caller changed it.
    int m_localFrequencyRead = 0;
    // The shared item as stored now; without it, what was read last.
    int ReadLocalFrequency() const;
    // Not an attribute: the switch that keeps the shared item out of a commit, set by the owner before its own
    // commit or by a caller. A copy takes the original's; an undo gives back the value it replaced.
    bool m_leaveSharedItem = false;
};

class MERROW_API TurnRoughFinishLocalReturnBuilderFactory {
public:
    static TurnRoughFinishLocalReturnBuilder* Create(PARAM* param, bool isPlungeMode, bool isCurrentProfiling);
    static TurnRoughFinishLocalReturnBuilder* RoughCreate(PARAM* param, bool isPlungeMode);
    static TurnRoughFinishLocalReturnBuilder* FinishCreate(PARAM* param, bool isCurrentProfiling);
};

} // namespace VORN::CamBuilder
