/*
 * Copies the local return settings between a PARAM and the builder's attributes. Creation picks
 * one of two item tables by the profiling flag, reads the settings through it and makes the two
 * event set builders. Commit picks the table again, writes the settings back and then commits the
 * event sets. The return and adjustment modes each fold a switch item and a kind item into one
 * value. The frequency sits on one item outside both tables, and the value last read is kept
 * beside it so that an edit can be told.
 */
#include "turning/CamBuilder_TurnRoughFinishLocalReturnBuilder.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"
#include "wendal/eq.hpp"

#include <initializer_list>
#include <vector>

namespace VORN::CamBuilder {

namespace {

using TurnItem::Kind;

// The items of one family, in the order they are read and written.
struct Family {
    int onOff, kind, distance, time, passes, adjustment, adjustmentKind;
    int lowerDistance, lowerTime, lowerPercent, lowerMode;
    int upperDistance, upperTime, upperPercent, upperMode;
    int retPtMode, rtnPt, rtnMv, stop, opstop, opskip, msgTog, msg, dwellFlag, dwell, dwellUnit, order;
    int startEvents, endEvents;
};

// The entries are positional and all int, so a swapped pair still compiles and sends a setting to
// the wrong item. The first row runs from onOff to upperMode, the second from retPtMode to
// endEvents. The numbers do not climb steadily: here stop is 2733 while the next field, opstop, is
// 2725.
constexpr Family kFinish{2720, 2770, 2771, 2772, 2773, 2774, 2775, 2776, 2777, 2778, 2779, 2780, 2781, 2782, 2783,
                         2722, 2723, 2724, 2733, 2725, 2726, 2727, 2728, 2729, 2730, 2731, 2732, 3805, 3807};
constexpr Family kRough{526,  2784, 2785, 2786, 2787, 2788, 2789, 2790, 2791, 2792, 2793, 2794, 2795, 2796, 2797,
                        2701, 519,  525,  2706, 2702, 2703, 2704, 2705, 2710, 2711, 2712, 520,  3801, 3803};

const Family& FamilyOf(bool profiling) { return profiling ? kFinish : kRough; }

} // namespace

void TurnRoughFinishLocalReturnBuilder::InitCreate(PARAM* param, bool isPlungeMode, bool isCurrentProfiling)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002,
                    "TurnRoughFinishLocalReturnBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // Kept because the commit picks its item table from this flag.
    SetIsCurrentProfiling(isCurrentProfiling);
    SetIsPlungeMode(isPlungeMode);
    SetIsResetFromRoughingButtonEvent(false);
    const Family& f = FamilyOf(isCurrentProfiling);
    auto readInt = [&](int item, auto store) { TurnItem::ReadIf<Kind::Int>(*this, *param, item, store); };
    auto readLength = [&](int item, auto store) { TurnItem::ReadIf<Kind::Length>(*this, *param, item, store); };
    auto readReal = [&](int item, auto store) { TurnItem::ReadIf<Kind::Real>(*this, *param, item, store); };

    int mode = 0;
    // Two items fold into one mode: a switch other than 1 gives 0, and with the switch at 1 the
    // kinds 1, 2 and 3 give 2, 3 and 5, any other kind 1. In plunge mode kind 2 gives 4 instead of
    // 3, so the same stored pair reads differently by the flag passed in.
    if (param->ask_int(f.onOff) == 1) {
        switch (param->ask_int(f.kind)) {
        case 1: mode = 2; break;
        case 2: mode = isPlungeMode ? 4 : 3; break;
        case 3: mode = 5; break;
        default: mode = 1; break;
        }
    }
    SetLocalReturnMode(JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_mode_types(mode));
    readLength(f.distance, [&](double v) { SetLocalDistance(v); });
    readReal(f.time, [&](double v) { SetLocalTime(v); });
    readInt(f.passes, [&](int v) { SetLocalNoOfPasses(v); });
    // A zero switch hides the kind item. Otherwise kind 1 gives 2 and any other kind gives 1.
    const int adjustment = param->ask_int(f.adjustment) == 0 ? 0 : param->ask_int(f.adjustmentKind) == 1 ? 2 : 1;
    SetLocalAdjustmentMode(JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_adjustment_mode_types(adjustment));
    readLength(f.lowerDistance, [&](double v) { SetLocalLowerLimitDistance(v); });
    readReal(f.lowerTime, [&](double v) { SetLocalLowerLimitTime(v); });
    readReal(f.lowerPercent, [&](double v) { SetLocalLowerLimitPercent(v); });
    // Only a stored 1 selects the percentage; any other value becomes 0.
    readInt(f.lowerMode, [&](int v) { SetLocalLowerLimitMode(JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_limit_types(v == 1)); });
    readLength(f.upperDistance, [&](double v) { SetLocalUpperLimitDistance(v); });
    readReal(f.upperTime, [&](double v) { SetLocalUpperLimitTime(v); });
    readReal(f.upperPercent, [&](double v) { SetLocalUpperLimitPercent(v); });
    readInt(f.upperMode, [&](int v) { SetLocalUpperLimitMode(JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_limit_types(v == 1)); });
    readInt(f.retPtMode, [&](int v) { SetLocalRetPtMode(v); });
    TurnItem::ReadIf<Kind::Tag>(*this, *param, f.rtnPt, [&](tag_t v) { SetLocalRtnPt(v); });
    SetLocRtnMv(
        JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_return_move_mode_types(merrow::bounds::Shown(param->ask_int(f.rtnMv), -1)));
    readInt(f.stop, [&](int v) { SetLocalStop(v); });
    readInt(f.opstop, [&](int v) { SetLocalOpstop(v); });
    readInt(f.opskip, [&](int v) { SetLocalOpskip(v); });
    readInt(f.msgTog, [&](int v) { SetLocalOperatorMsgTog(v); });
    if (TurnItem::Applies(*this, f.msg)) {
        // Zeroed first, so the text is empty even if the call puts nothing in the buffer.
        char buffer[PARAM_STRING_BUFSIZE] = {};
        param->ask_string(f.msg, buffer);
        SetLocalOperatorMsg(buffer);
    }
    readInt(f.dwellFlag, [&](int v) { SetLocalDwellFlag(v); });
    readReal(f.dwell, [&](double v) { SetLocalDwell(v); });
    readInt(f.dwellUnit, [&](int v) { SetLocalDwellUnit(v); });
    if (TurnItem::Applies(*this, f.order)) {
        const int n = param->ask_array_length(f.order);
        if (n > 0) {
            // The length is set before the elements so that each index written below already
            // exists. A stored length of 0 leaves the attribute as it was.
            SetLocalRtnOrderCount(n);
            std::vector<int> values(static_cast<std::size_t>(n), 0);
            param->ask_int_array(f.order, n, values.data());
            for (int i = 0; i < n; ++i)
                SetLocalRtnOrderElement(i, values[static_cast<std::size_t>(i)]);
        }
    }
    // An event set already held is kept, not replaced by a new one.
    if (!m_udeStartOfPath)
        SetStartOfPathBuilder(PostEventsCiBuilderFactory::Create(param, f.startEvents));
    if (!m_udeEndOfPath)
        SetEndOfPathBuilder(PostEventsCiBuilderFactory::Create(param, f.endEvents));
    readInt(kSharedItem, [&](int v) { SetLocalFrequency(v); });
    // The baseline comes from the attribute, not the item, so SharedItemChanged is false right
    // after creation even where the item does not apply and nothing was read.
    merrow::glue::StoreKept(this, &TurnRoughFinishLocalReturnBuilder::m_localFrequencyRead, m_localFrequency);
}

int TurnRoughFinishLocalReturnBuilder::ReadLocalFrequency() const
{
    PARAM* param = GetParamObject();
    // With no PARAM, or where the item does not apply, the old baseline stands, so an edit still
    // counts as a change.
    if (!param || !TurnItem::Applies(const_cast<TurnRoughFinishLocalReturnBuilder&>(*this), kSharedItem))
        return m_localFrequencyRead;
    return param->ask_int(kSharedItem);
}

char* TurnRoughFinishLocalReturnBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.TurnRoughFinishLocalReturnBuilder");
}

int TurnRoughFinishLocalReturnBuilder::GetLocalRtnOrderElement(int index) const
{
    // Valid indexes end at the length less one; the setter appends at the length, but reading
    // there raises.
    if (index < 0 || index >= m_localRtnOrder.size())
        OM::ThrowIndexOutOfRange(index, 0, m_localRtnOrder.size());
    return m_localRtnOrder[index];
}

void TurnRoughFinishLocalReturnBuilder::SetLeaveSharedItem(bool leave)
{
    merrow::glue::StoreKept(this, &TurnRoughFinishLocalReturnBuilder::m_leaveSharedItem, leave);
}

void TurnRoughFinishLocalReturnBuilder::ReadSharedItem()
{
    PARAM* param = GetParamObject();
    if (!param || !TurnItem::Applies(*this, kSharedItem))
        return;
    // An edit the commit left out gives way to what another return wrote; the glue reads the item again after it.
    const int stored = param->ask_int(kSharedItem);
    if (m_localFrequency != stored)
        merrow::glue::Store(this, m_localFrequency, stored);
}

PostEventsCiBuilder* TurnRoughFinishLocalReturnBuilder::GetStartOfPathBuilder() const { return m_udeStartOfPath.get(); }
void TurnRoughFinishLocalReturnBuilder::SetStartOfPathBuilder(PostEventsCiBuilder* builder)
{
    OM::SetReferencedObject(this, m_udeStartOfPathAttId, builder);
}
PostEventsCiBuilder* TurnRoughFinishLocalReturnBuilder::GetEndOfPathBuilder() const { return m_udeEndOfPath.get(); }
void TurnRoughFinishLocalReturnBuilder::SetEndOfPathBuilder(PostEventsCiBuilder* builder)
{
    OM::SetReferencedObject(this, m_udeEndOfPathAttId, builder);
}

// Returns the attribute itself so that getter and setter share one choice. The limit mode wins
// over the return mode: limit mode 1 with return mode 2 picks the percentage, 0 with 2 the time,
// and 0 with 3 the distance.
double& TurnRoughFinishLocalReturnBuilder::LowerLimit()
{
    if (m_localLowerLimitMode != 0)
        return m_localLowerLimitPercent;
    return m_localReturnMode == 2 ? m_localLowerLimitTime : m_localLowerLimitDistance;
}

double& TurnRoughFinishLocalReturnBuilder::UpperLimit()
{
    if (m_localUpperLimitMode != 0)
        return m_localUpperLimitPercent;
    return m_localReturnMode == 2 ? m_localUpperLimitTime : m_localUpperLimitDistance;
}

double TurnRoughFinishLocalReturnBuilder::GetLowerLimitValue() const
{
    return const_cast<TurnRoughFinishLocalReturnBuilder*>(this)->LowerLimit();
}
// The target depends on the modes at the time of the call, so set the return mode and limit mode
// first. With return mode 2 and limit mode 0, a 5 goes to the time; after a switch to limit mode 1
// the getter returns the percentage, not that 5.
void TurnRoughFinishLocalReturnBuilder::SetLowerLimitValue(double value) { merrow::glue::Store(this, LowerLimit(), value); }
double TurnRoughFinishLocalReturnBuilder::GetUpperLimitValue() const
{
    return const_cast<TurnRoughFinishLocalReturnBuilder*>(this)->UpperLimit();
}
void TurnRoughFinishLocalReturnBuilder::SetUpperLimitValue(double value) { merrow::glue::Store(this, UpperLimit(), value); }

JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_dwell_unit_types TurnRoughFinishLocalReturnBuilder::GetDwellUnit()
{
    // The flag rules over the unit: with the flag at 0 the result is 0 whatever unit is stored.
    // Otherwise unit 0 reads as 1 and any other unit as 2.
    if (m_localDwellFlag == 0)
        return JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_dwell_unit_types(0);
    return JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_dwell_unit_types(m_localDwellUnit != 0 ? 2 : 1);
}

void TurnRoughFinishLocalReturnBuilder::SetDwellUnit(JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_dwell_unit_types value)
{
    if (value == 0) {
        // Only the flag is cleared; the stored unit stays and shows again if SetLocalDwellFlag
        // turns the flag back on.
        SetLocalDwellFlag(0);
        return;
    }
    SetLocalDwellFlag(1);
    if (value == 1)
        SetLocalDwellUnit(0);
    else if (value == 2)
        SetLocalDwellUnit(1);
}

int TurnRoughFinishLocalReturnBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    switch (m_localReturnMode) {
    case 0:
        break;
    case 1:
        if (m_localDistance < EQ_ask_length_tolerance())
            return 3778203;
        break;
    case 2:
        if (m_localTime < EQ_ask_number_tolerance())
            return 3778204;
        break;
    default:
        // Modes 3, 4 and 5 all count passes. Outside plunge mode a failure gives 3778205 even for
        // mode 5; in plunge mode, mode 5 gives 3778206 and the others 3778207.
        if (m_localNoOfPasses >= EQ_ask_number_tolerance())
            break;
        if (!m_isPlungeMode)
            return 3778205;
        return m_localReturnMode == 5 ? 3778206 : 3778207;
    }
    // Asked last, so a bad value in this builder's own settings is reported ahead of a refusal by
    // its event sets.
    return CommitRefusal();
}

int TurnRoughFinishLocalReturnBuilder::AskCommitRefusal(bool raise)
{
    if (!GetParamObject())
        return 0; // the commit writes nothing
    const bool skip = CanSkipValidationOnCommit();
    // Asked in the order in which the commit reaches them; the first nonzero code ends the search.
    for (PostEventsCiBuilder* events : {m_udeStartOfPath.get(), m_udeEndOfPath.get()})
        if (int code = OwnerCheckedRefusalOf(raise, skip, events))
            return code;
    return 0;
}

void TurnRoughFinishLocalReturnBuilder::CommitToImpl()
{
    // Comes ahead of the first write, so that a refusal can leave the PARAM untouched. The result
    // is held until the method ends.
    const auto writing = CheckBeforeWriting();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // The flag is taken as it stands now, so changing it after creation sends the writes below to
    // the other table's items.
    const Family& f = FamilyOf(m_isCurrentProfiling);
    auto writeInt = [&](int item, int v) { TurnItem::WriteIf<Kind::Int>(*this, *param, item, v); };
    auto writeLength = [&](int item, double v) { TurnItem::WriteIf<Kind::Length>(*this, *param, item, v); };
    auto writeReal = [&](int item, double v) { TurnItem::WriteIf<Kind::Real>(*this, *param, item, v); };

    // Reverses the folding done at creation. Mode 0 clears only the switch and leaves the kind
    // item as stored. Modes 3 and 4 both write kind 2, since the plunge flag tells them apart on
    // reading. A stored kind of 7 reads as mode 1 and goes back as 0.
    switch (m_localReturnMode) {
    case 0: param->set_int(f.onOff, 0); break;
    case 2: param->set_int(f.onOff, 1), param->set_int(f.kind, 1); break;
    case 3:
    case 4: param->set_int(f.onOff, 1), param->set_int(f.kind, 2); break;
    case 5: param->set_int(f.onOff, 1), param->set_int(f.kind, 3); break;
    default: param->set_int(f.onOff, 1), param->set_int(f.kind, 0); break;
    }
    writeLength(f.distance, m_localDistance);
    writeReal(f.time, m_localTime);
    writeInt(f.passes, m_localNoOfPasses);
    // With no adjustment the kind item keeps its old value, which creation ignores while the
    // switch is 0.
    switch (m_localAdjustmentMode) {
    case 1: param->set_int(f.adjustment, 1), param->set_int(f.adjustmentKind, 0); break;
    case 2: param->set_int(f.adjustment, 1), param->set_int(f.adjustmentKind, 1); break;
    default: param->set_int(f.adjustment, 0); break;
    }
    writeLength(f.lowerDistance, m_localLowerLimitDistance);
    writeReal(f.lowerTime, m_localLowerLimitTime);
    writeReal(f.lowerPercent, m_localLowerLimitPercent);
    param->set_int(f.lowerMode, m_localLowerLimitMode == 1);
    writeLength(f.upperDistance, m_localUpperLimitDistance);
    writeReal(f.upperTime, m_localUpperLimitTime);
    writeReal(f.upperPercent, m_localUpperLimitPercent);
    param->set_int(f.upperMode, m_localUpperLimitMode == 1);
    writeInt(f.retPtMode, m_localRetPtMode);
    // A point deleted since it was set is written as none.
    TurnItem::WriteIf<Kind::Tag>(*this, *param, f.rtnPt, TurnItem::LiveOrNone(m_localRtnPt));
    // Stored may yield no value, and then the item keeps what it holds.
    if (const auto stored = merrow::bounds::Stored(m_locRtnMv, -1))
        param->set_int(f.rtnMv, *stored);
    writeInt(f.stop, m_localStop);
    writeInt(f.opstop, m_localOpstop);
    writeInt(f.opskip, m_localOpskip);
    writeInt(f.msgTog, m_localOperatorMsgTog);
    if (TurnItem::Applies(*this, f.msg))
        param->set_string(f.msg, GetLocalOperatorMsg());
    writeInt(f.dwellFlag, m_localDwellFlag);
    writeReal(f.dwell, m_localDwell);
    writeInt(f.dwellUnit, m_localDwellUnit);
    if (TurnItem::Applies(*this, f.order)) {
        // The elements are copied into one plain block for the array call. An empty order is
        // passed on with length 0.
        std::vector<int> order(static_cast<std::size_t>(m_localRtnOrder.size()));
        for (int i = 0; i < m_localRtnOrder.size(); ++i)
            order[static_cast<std::size_t>(i)] = m_localRtnOrder[i];
        param->set_int_array(f.order, static_cast<int>(order.size()), order.data());
    }
    // A builder told to leave the item must not write, or it could undo another's edit: if two
    // builders read 3 and one commits 5, the other, committing later, would put 3 back.
    if (!m_leaveSharedItem && TurnItem::Applies(*this, kSharedItem))
        param->set_int(kSharedItem, m_localFrequency);
    CommitIfAny(m_udeStartOfPath.get(), CanSkipValidationOnCommit());
    CommitIfAny(m_udeEndOfPath.get(), CanSkipValidationOnCommit());
}

} // namespace VORN::CamBuilder
