/*
 * Ties one direction value to an item chosen by the caller: creation checks the item, remembers
 * its index and reads it, and commit writes the direction back to that same index.
 */
#include "turning/CamBuilder_TurnRoughFinishDirectionBuilder.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"

namespace VORN::CamBuilder {

using TurnItem::Kind;

void TurnRoughFinishDirectionBuilder::InitCreate(PARAM* param, int index)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002,
                    "TurnRoughFinishDirectionBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // Checked before the index is stored or the item asked, since the read below and the write at
    // commit have no check of their own.
    if (!TurnItem::Applies(*this, index))
        ERROR_raise(MERROW_FILE, __LINE__, 3775001,
                    "TurnRoughFinishDirectionBuilder class received invalid parameter index.");
    merrow::glue::Store(this, m_paramIndex, index);
    SetDirection(TurnItem::Ask<Kind::Int>(*param, index));
}

char* TurnRoughFinishDirectionBuilder::ask_journal_class_name() { return SM_string_copy("CAM.TurnDirection"); }

void TurnRoughFinishDirectionBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    if (PARAM* param = GetParamObject())
        TurnItem::Put<Kind::Int>(*param, m_paramIndex, m_direction);
}

} // namespace VORN::CamBuilder
