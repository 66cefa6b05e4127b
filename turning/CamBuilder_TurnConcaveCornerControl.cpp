/*
 * Edits concave corner control through three PARAM items whose numbers the caller supplies.
 * InitCreate keeps the numbers in the order type, radius option, radius and reads each item
 * through the matching setter; CommitToImpl writes the fields back by the same positions, so that
 * order must not change.
 */
#include "turning/CamBuilder_TurnConcaveCornerControl.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"

namespace VORN::CamBuilder {

using TurnItem::Kind;

void TurnConcaveCornerControl::InitCreate(PARAM* param, const int* indices, int count)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnConcaveCornerControl class received no PARAM object.");
    if (count != 3 || !indices)
        ERROR_raise(MERROW_FILE, __LINE__, 3775001,
                    "TurnConcaveCornerControl class did not receive right param indices.");
    // With the length already 3, the loop's positions 0 to 2 replace elements instead of appending
    // them.
    SetParamIndexNum(count);
    for (int i = 0; i < count; ++i)
        SetParamIndex(i, indices[i]);
    CamCiBaseBuilder::InitCreate(param);
    TurnItem::ReadIf<Kind::Int>(*this, *param, indices[0], [this](int v) { SetConcaveCornerControlType(v); });
    TurnItem::ReadIf<Kind::Int>(*this, *param, indices[1],
                                [this](int v) { SetConcaveCornerControlRadiusOption(v); });
    TurnItem::ReadIf<Kind::Length>(*this, *param, indices[2],
                                   [this](double v) { SetConcaveCornerControlRadius(v); });
}

char* TurnConcaveCornerControl::ask_journal_class_name() { return SM_string_copy("CAM.TurnConcaveCornerControl"); }

void TurnConcaveCornerControl::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    // The index array can be shortened through SetParamIndexNum; below 3 entries nothing is
    // written, which avoids indexing past its end.
    if (!param || m_paramIndex.size() < 3)
        return;
    TurnItem::WriteIf<Kind::Int>(*this, *param, m_paramIndex[0], m_concaveCornerControlType);
    TurnItem::WriteIf<Kind::Int>(*this, *param, m_paramIndex[1], m_concaveCornerControlRadiusOption);
    TurnItem::WriteIf<Kind::Length>(*this, *param, m_paramIndex[2], m_concaveCornerControlRadius);
}

int TurnConcaveCornerControl::GetParamIndex(int i) const
{
    // With three entries, position 3 raises here, although SetParamIndex takes it as an append.
    if (i < 0 || i >= m_paramIndex.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_paramIndex, i);
    return m_paramIndex[i];
}

void TurnConcaveCornerControl::SetParamIndex(int i, int value)
{
    merrow::glue::SetIntElement(this, m_paramIndexAttId, i, value);
}

} // namespace VORN::CamBuilder
