/*
 * Reads the rough cut strategy from its item at creation and writes it back at commit, keeping the
 * item's own numbering in the attribute. Only GetCutStrategy and SetCutStrategy translate, both
 * through one table.
 */
#include "turning/CamBuilder_TurnRoughCutMethodBuilder.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"

namespace VORN::CamBuilder {

using TurnItem::Kind;

namespace {
constexpr int kCutStrategyItem = 2800;
// The strategy of each stored value 1 to 9; index 0 stands for every other value.
constexpr int kStrategyOfStored[10] = {0, 1, 4, 5, 6, 8, 9, 7, 2, 3};
} // namespace

void TurnRoughCutMethodBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnRoughCutMethodBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // The raw number is kept, so a stored 12 shows as 0 through GetCutStrategy yet is committed as
    // 12 again unless edited.
    TurnItem::ReadIf<Kind::Int>(*this, *param, kCutStrategyItem, [&](int v) { SetTroprCutStrategy(v); });
}

char* TurnRoughCutMethodBuilder::ask_journal_class_name() { return SM_string_copy("CAM.CutStrategy"); }

void TurnRoughCutMethodBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    if (PARAM* param = GetParamObject())
        TurnItem::WriteIf<Kind::Int>(*this, *param, kCutStrategyItem, m_troprCutStrategy);
}

JA_CUT_STRATEGY_types TurnRoughCutMethodBuilder::GetCutStrategy()
{
    const int stored = m_troprCutStrategy;
    return static_cast<JA_CUT_STRATEGY_types>(stored >= 1 && stored <= 9 ? kStrategyOfStored[stored] : 0);
}

void TurnRoughCutMethodBuilder::SetCutStrategy(JA_CUT_STRATEGY_types strategy)
{
    int stored = 0;
    // Searches the table backwards: strategy 4 sits at index 2, so 2 is stored. The entries 1 to 9
    // are distinct, so at most one matches.
    for (int v = 1; v <= 9; ++v)
        if (kStrategyOfStored[v] == strategy)
            stored = v;
    SetTroprCutStrategy(stored);
}

} // namespace VORN::CamBuilder
