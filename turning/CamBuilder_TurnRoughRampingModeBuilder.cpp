/*
 * Carries a single integer item between the PARAM and a mode attribute, reading it at creation and
 * writing it at commit.
 */
#include "turning/CamBuilder_TurnRoughRampingModeBuilder.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"

namespace VORN::CamBuilder {

using TurnItem::Kind;

namespace {
constexpr int kRampingModeItem = 2860;
} // namespace

void TurnRoughRampingModeBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnRoughRampingModeBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // If the item does not apply, the callback does not run and the attribute keeps its initial
    // value.
    TurnItem::ReadIf<Kind::Int>(*this, *param, kRampingModeItem,
                                [&](int v) { SetRampingMode(static_cast<JA_RAMPING_MODE_types>(v)); });
}

char* TurnRoughRampingModeBuilder::ask_journal_class_name() { return SM_string_copy("CAM.RampingMode"); }

void TurnRoughRampingModeBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    if (PARAM* param = GetParamObject())
        TurnItem::WriteIf<Kind::Int>(*this, *param, kRampingModeItem, m_rampingMode);
}

JA_RAMPING_MODE_types TurnRoughRampingModeBuilder::GetRampingMode()
{
    // The attribute is a plain int. The enum has int as its underlying type, so the casts in both
    // directions keep every value, including numbers without an enumerator.
    return static_cast<JA_RAMPING_MODE_types>(m_rampingMode);
}

void TurnRoughRampingModeBuilder::SetRampingMode(JA_RAMPING_MODE_types mode)
{
    merrow::glue::Store(this, m_rampingMode, static_cast<int>(mode));
}

} // namespace VORN::CamBuilder
