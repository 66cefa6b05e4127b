/*
 * Carries the relief cut between its fields and six PARAM items. InitCreate reads them after the
 * base class has bound the PARAM, and CommitToImpl writes the same six in the same order. Each
 * item must keep the same kind on both sides, so a new item needs a line in both methods.
 */
#include "turning/CamBuilder_ReliefCut.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"

namespace VORN::CamBuilder {

using TurnItem::Kind;

namespace {
constexpr int kRcModeItem = 2877;
constexpr int kRcNumberItem = 2878;
constexpr int kRcDistanceItem = 2879;
constexpr int kRcDistanceUnitItem = 2880;
constexpr int kRcDepthItem = 2881;
constexpr int kRcDepthUnitItem = 2882;
} // namespace

void ReliefCut::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "ReliefCut class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    TurnItem::ReadIf<Kind::Int>(*this, *param, kRcModeItem, [&](int v) { SetReliefCutMode(v); });
    // Distance and depth go through as lengths, while their units are plain integers on items of
    // their own.
    TurnItem::ReadIf<Kind::Length>(*this, *param, kRcDistanceItem, [&](double v) { SetReliefCutDistance(v); });
    TurnItem::ReadIf<Kind::Int>(*this, *param, kRcDistanceUnitItem, [&](int v) { SetReliefCutDistanceUnit(v); });
    TurnItem::ReadIf<Kind::Length>(*this, *param, kRcDepthItem, [&](double v) { SetReliefCutDepth(v); });
    TurnItem::ReadIf<Kind::Int>(*this, *param, kRcDepthUnitItem, [&](int v) { SetReliefCutDepthUnit(v); });
    TurnItem::ReadIf<Kind::Int>(*this, *param, kRcNumberItem, [&](int v) { SetReliefCutNumber(v); });
}

char* ReliefCut::ask_journal_class_name() { return SM_string_copy("CAM.ReliefCut"); }

void ReliefCut::CommitToImpl()
{
    // The base commit comes first, so its work is done before the first item is written.
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    // Without a PARAM there is nothing to write to, and the commit ends quietly instead of raising
    // as InitCreate does.
    if (!param)
        return;
    TurnItem::WriteIf<Kind::Int>(*this, *param, kRcModeItem, m_reliefCutMode);
    TurnItem::WriteIf<Kind::Length>(*this, *param, kRcDistanceItem, m_reliefCutDistance);
    TurnItem::WriteIf<Kind::Int>(*this, *param, kRcDistanceUnitItem, m_reliefCutDistanceUnit);
    TurnItem::WriteIf<Kind::Length>(*this, *param, kRcDepthItem, m_reliefCutDepth);
    TurnItem::WriteIf<Kind::Int>(*this, *param, kRcDepthUnitItem, m_reliefCutDepthUnit);
    TurnItem::WriteIf<Kind::Int>(*this, *param, kRcNumberItem, m_reliefCutNumber);
}

} // namespace VORN::CamBuilder
