/*
 * Moves a minimum and a maximum angle between a builder and two PARAM items whose indexes the
 * caller chooses. InitCreate stores the indexes and reads the angles; the refusal check and the
 * commit find the items again through those stored indexes, slot 0 for the minimum and slot 1 for
 * the maximum.
 */
#include "turning/CamBuilder_ContourAngle.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"

namespace VORN::CamBuilder {

using TurnItem::Kind;

void ContourAngle::InitCreate(PARAM* param, int minIndex, int maxIndex)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "ContourAngle class received no PARAM object.");
    SetParamIndex(0, minIndex);
    SetParamIndex(1, maxIndex);
    CamCiBaseBuilder::InitCreate(param);
    TurnItem::ReadIf<Kind::Real>(*this, *param, minIndex, [this](double v) { SetMinAngle(v); });
    TurnItem::ReadIf<Kind::Real>(*this, *param, maxIndex, [this](double v) { SetMaxAngle(v); });
}

char* ContourAngle::ask_journal_class_name() { return SM_string_copy("CAM.ContourAngle"); }

int ContourAngle::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    return CommitRefusal();
}

int ContourAngle::AskCommitRefusal(bool raise)
{
    PARAM* param = GetParamObject();
    // Without a PARAM the commit writes nothing, so there is nothing to refuse.
    if (!param)
        return 0;
    // The minimum's item is asked first, and the first nonzero code is the result.
    for (int index : m_paramIndex)
        if (int code = TurnItem::WriteRefusal<Kind::Real>(raise, *this, *param, index))
            return code;
    return 0;
}

void ContourAngle::CommitToImpl()
{
    // Comes before both writes, so a refusal over the maximum is found before the minimum is
    // written. The named result lives until the function ends.
    const auto writing = CheckBeforeWriting();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    TurnItem::WriteIf<Kind::Real>(*this, *param, m_paramIndex[0], m_minAngle);
    TurnItem::WriteIf<Kind::Real>(*this, *param, m_paramIndex[1], m_maxAngle);
}

int ContourAngle::GetParamIndex(int i) const
{
    // The upper bound is exclusive: 0 and 1 pass, 2 raises.
    if (i < 0 || i >= 2)
        OM::ThrowIndexOutOfRange(i, 0, 2);
    return m_paramIndex[i];
}

void ContourAngle::SetParamIndex(int i, int value)
{
    if (i < 0 || i >= 2)
        OM::ThrowIndexOutOfRange(i, 0, 2);
    merrow::glue::Store(this, m_paramIndex[i], value);
}

} // namespace VORN::CamBuilder
