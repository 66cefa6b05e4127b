/*
 * Carries the profile strategy between its item and one attribute, read at creation and written at
 * commit. The item and the callers share one numbering, so the typed getter and setter only reduce
 * values out of range to 0.
 */
#include "turning/CamBuilder_TurnRoughFinishCutMethodBuilder.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"

namespace VORN::CamBuilder {

using TurnItem::Kind;

namespace {
constexpr int kProfileStrategyItem = 2900;

int ProfileStrategyOrNone(int strategy) { return strategy >= 1 && strategy <= 7 ? strategy : 0; }
} // namespace

void TurnRoughFinishCutMethodBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002,
                    "TurnRoughFinishCutMethodBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // This setter takes the number as it is, without the range check. A stored 9 therefore reads
    // as 0 through GetCutStrategy, but the commit writes 9 back unless SetCutStrategy has replaced
    // it.
    TurnItem::ReadIf<Kind::Int>(*this, *param, kProfileStrategyItem, [&](int v) { SetTrfoprCutStrategy(v); });
}

char* TurnRoughFinishCutMethodBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ProfileStrategy"); }

void TurnRoughFinishCutMethodBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    if (PARAM* param = GetParamObject())
        TurnItem::WriteIf<Kind::Int>(*this, *param, kProfileStrategyItem, m_trfoprCutStrategy);
}

JA_PROFILE_STRATEGY_types TurnRoughFinishCutMethodBuilder::GetCutStrategy()
{
    return static_cast<JA_PROFILE_STRATEGY_types>(ProfileStrategyOrNone(m_trfoprCutStrategy));
}

void TurnRoughFinishCutMethodBuilder::SetCutStrategy(JA_PROFILE_STRATEGY_types strategy)
{
    SetTrfoprCutStrategy(ProfileStrategyOrNone(strategy));
}

} // namespace VORN::CamBuilder
