/*
 * Moves two edge angles between fixed PARAM items and builder attributes. Creation reads both
 * items without asking whether they apply, while commit writes conditionally, so the builder can
 * show an angle that it does not write back.
 */
#include "turning/CamBuilder_TurnCutterClearance.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"

namespace VORN::CamBuilder {

using TurnItem::Kind;

namespace {
constexpr int kTccFirstEdgeItem = 2620;
constexpr int kTccLastEdgeItem = 2621;
} // namespace

void TurnCutterClearance::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnCutterClearance class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    SetFirstEdgeAngle(TurnItem::Ask<Kind::Real>(*param, kTccFirstEdgeItem));
    SetLastEdgeAngle(TurnItem::Ask<Kind::Real>(*param, kTccLastEdgeItem));
}

char* TurnCutterClearance::ask_journal_class_name() { return SM_string_copy("CAM.TurnCutterClearance"); }

void TurnCutterClearance::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // Each angle is decided on its own, so one can be written while the other is left out.
    TurnItem::WriteIf<Kind::Real>(*this, *param, kTccFirstEdgeItem, m_firstEdgeAngle);
    TurnItem::WriteIf<Kind::Real>(*this, *param, kTccLastEdgeItem, m_lastEdgeAngle);
}

} // namespace VORN::CamBuilder
