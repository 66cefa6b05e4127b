/*
 * Copies the corner-control items of a PARAM into builder attributes on creation and writes them
 * back on commit. The item numbers arrive as an index array that the object keeps, so the same
 * code serves the two-item and the three-item case. The stored length alone decides whether the
 * angle takes part, so creation has to store the indices before it reads any item.
 */
#include "turning/CamBuilder_TurnCornerControlBuilder.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"

namespace VORN::CamBuilder {

using TurnItem::Kind;

void TurnCornerControlBuilder::InitCreate(PARAM* param, const int* indices, int count)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnCornerControlBuilder class received no PARAM object.");
    if ((count != 2 && count != 3) || !indices)
        ERROR_raise(MERROW_FILE, __LINE__, 3775001,
                    "TurnCornerControlBuilder class did not receive right param indices.");
    // Sized first, so the loop replaces existing elements; storing at i equal to the length would
    // append instead.
    SetParamIndexNum(count);
    for (int i = 0; i < count; ++i)
        SetParamIndex(i, indices[i]);
    CamCiBaseBuilder::InitCreate(param);
    TurnItem::ReadIf<Kind::Int>(*this, *param, indices[0], [this](int v) { SetCornerControlType(v); });
    TurnItem::ReadIf<Kind::Length>(*this, *param, indices[1], [this](double v) { SetCornerControlDouble(v); });
    if (IsShallowCorner())
        TurnItem::ReadIf<Kind::Real>(*this, *param, indices[2], [this](double v) { SetShallowAngle(v); });
}

char* TurnCornerControlBuilder::ask_journal_class_name() { return SM_string_copy("CAM.TurnCornerControl"); }

bool TurnCornerControlBuilder::IsShallowCorner() const { return m_paramIndex.size() == 3; }

void TurnCornerControlBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    // The size test guards the two fixed element reads below; a shorter array writes nothing.
    if (!param || m_paramIndex.size() < 2)
        return;
    TurnItem::WriteIf<Kind::Int>(*this, *param, m_paramIndex[0], m_cornerControlType);
    TurnItem::WriteIf<Kind::Length>(*this, *param, m_paramIndex[1], m_cornerControlDouble);
    if (IsShallowCorner())
        TurnItem::WriteIf<Kind::Real>(*this, *param, m_paramIndex[2], m_shallowAngle);
}

int TurnCornerControlBuilder::GetParamIndex(int i) const
{
    // With two stored indices, 0 and 1 are valid and 2 raises.
    if (i < 0 || i >= m_paramIndex.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_paramIndex, i);
    return m_paramIndex[i];
}

void TurnCornerControlBuilder::SetParamIndex(int i, int value)
{
    merrow::glue::SetIntElement(this, m_paramIndexAttId, i, value);
}

} // namespace VORN::CamBuilder
