/*
 * Moves two linked integers between a PARAM and the builder, where the alternate setting has a
 * meaning only while the number of passes is not 0. InitCreate and CommitToImpl apply opposite
 * shifts of one to it, so a change to either needs the matching change in the other.
 */
#include "turning/CamBuilder_TurnRoughFinishSpringPassesBuilder.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"

namespace VORN::CamBuilder {

using TurnItem::Kind;

namespace {
constexpr int kSpPassesItem = 2911;
constexpr int kSpAlternateItem = 2912;

// The item keeps the alternate setting one lower. Modular, so that every stored value, the extremes too,
// comes back as it was read.
int SpShifted(int value, int by) { return static_cast<int>(static_cast<unsigned>(value) + static_cast<unsigned>(by)); }
} // namespace

void TurnRoughFinishSpringPassesBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002,
                    "TurnRoughFinishSpringPassesBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    TurnItem::ReadIf<Kind::Int>(*this, *param, kSpPassesItem, [&](int v) { SetSpringPasses(v); });
    // Needs item 2911 read first, because m_springPasses decides whether the stored value counts.
    // With 2 passes a stored 2 reads as 3; with 0 passes it reads as 0.
    TurnItem::ReadIf<Kind::Int>(*this, *param, kSpAlternateItem,
                                [&](int v) { SetAlternateSpringPasses(m_springPasses != 0 ? SpShifted(v, 1) : 0); });
}

char* TurnRoughFinishSpringPassesBuilder::ask_journal_class_name() { return SM_string_copy("CAM.SpringPasses"); }

int TurnRoughFinishSpringPassesBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    return m_springPasses < 0 ? 3778410 : 0;
}

void TurnRoughFinishSpringPassesBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    TurnItem::WriteIf<Kind::Int>(*this, *param, kSpPassesItem, m_springPasses);
    // An alternate setting of 3 with 2 passes is stored as 2. A setting of 0 stays 0 and is not
    // shifted to -1.
    const int stored = m_alternateSpringPasses != 0 && m_springPasses != 0 ? SpShifted(m_alternateSpringPasses, -1) : 0;
    TurnItem::WriteIf<Kind::Int>(*this, *param, kSpAlternateItem, stored);
}

} // namespace VORN::CamBuilder
