/*
 * Moves the finish dwell mode and value between two items and two attributes, reading at creation
 * and writing at commit. Each item is tested by itself, so one may be carried while the other is
 * passed over.
 */
#include "turning/CamBuilder_TurnRoughFinishDwellBuilder.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"

namespace VORN::CamBuilder {

using TurnItem::Kind;

namespace {
constexpr int kFdModeItem = 2845;
constexpr int kFdValueItem = 2846;
} // namespace

void TurnRoughFinishDwellBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnRoughFinishDwellBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    TurnItem::ReadIf<Kind::Int>(*this, *param, kFdModeItem, [&](int v) { SetFinishDwellMode(v); });
    TurnItem::ReadIf<Kind::Real>(*this, *param, kFdValueItem, [&](double v) { SetFinishDwellValue(v); });
}

char* TurnRoughFinishDwellBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FinishDwell"); }

void TurnRoughFinishDwellBuilder::CommitToImpl()
{
    // Without a PARAM there is nowhere to write, so the commit ends quietly and the attributes
    // keep their values.
    PARAM* param = GetParamObject();
    if (!param)
        return;
    TurnItem::WriteIf<Kind::Int>(*this, *param, kFdModeItem, m_finishDwellMode);
    TurnItem::WriteIf<Kind::Real>(*this, *param, kFdValueItem, m_finishDwellValue);
}

} // namespace VORN::CamBuilder
