/*
 * Edits one trim plane through three parameter items given in a fixed order: mode, point, value.
 * InitCreate keeps the indexes and loads only the parts whose items apply, so the point and value
 * sub-builders may be null. Validation and commit go back to the stored indexes to choose error
 * codes and to ask again which items apply. The commit settles what it will write before it
 * changes anything.
 */
#include "turning/CamBuilder_TurnTrimPlaneBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"

namespace VORN::CamBuilder {

using TurnItem::Kind;

void TurnTrimPlaneBuilder::InitCreate(PARAM* param, int* indices, int count)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnTrimPlaneBuilder class received no PARAM object.");
    // The indexes are used by position from here on, so exactly three are required.
    if (count != 3 || !indices)
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "TurnTrimPlaneBuilder class did not receive 3 param indices.");
    // The values are copied into the builder because validation and commit need them long after
    // this call.
    SetParamIndex(indices);
    // The radial planes are the first two.
    SetContent(indices[0] == 2555 || indices[0] == 2558 ? 0 : 1);
    CamCiBaseBuilder::InitCreate(param);
    TurnItem::ReadIf<Kind::Int>(*this, *param, indices[0], [this](int v) { SetTrimPlaneMode(v); });
    // If the item does not apply, the point reference stays null, and validation then asks for no
    // point.
    if (TurnItem::Applies(*this, indices[1]))
        SetTrimPlanePointBuilder(SmartPointCompFactory::Create(param, indices[1]));
    if (TurnItem::Applies(*this, indices[2]))
        OM::SetReferencedObject(this, m_trimPlaneValueBuilderAttId, InheritableDoubleBuilderFactory::Create(param, indices[2]));
}

char* TurnTrimPlaneBuilder::ask_journal_class_name() { return SM_string_copy("CAM.TrimPlane"); }

int TurnTrimPlaneBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    // A refusal of the commit is reported ahead of a missing point.
    if (int code = CommitRefusal())
        return code;
    // Without a point component there is no point to choose, and so none to ask for.
    if (m_trimPlaneMode != 1 || !GetTrimPlanePointBuilder() || GetTrimPlanePoint())
        return 0;
    // The mode item tells which plane this is, and so which error to answer: in mode 1 with no
    // point chosen, 2558 gives 3775372, and an index not listed gives 3775387.
    switch (m_paramIndex[0]) {
    case 2555: return 3775371;
    case 2558: return 3775372;
    case 2561: return 3775375;
    case 2564: return 3775376;
    default: return 3775387;
    }
}

// Without a PARAM the commit writes nothing, so there is nothing to refuse.
int TurnTrimPlaneBuilder::AskCommitRefusal(bool raise)
{
    return GetParamObject() ? CommitRefusalOf(raise, CommittedPoint()) : 0;
}

void TurnTrimPlaneBuilder::CommitToImpl()
{
    // A point the commit cannot write is refused before the mode is written.
    const auto writing = CheckBeforeWriting();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // Every item is asked before the first write: one that names no item raises there.
    SmartPointComp* point = CommittedPoint();
    InheritableDoubleBuilder* value = GetTrimPlaneValueBuilder();
    // A value whose item no longer applies is left out of this commit only; the builder keeps its
    // sub-builder.
    if (value && !TurnItem::Applies(*this, m_paramIndex[2]))
        value = nullptr;
    TurnItem::WriteIf<Kind::Int>(*this, *param, m_paramIndex[0], m_trimPlaneMode);
    CommitIfAny(point);
    CommitIfAny(value);
}

void TurnTrimPlaneBuilder::GetParamIndex(int* indices) const
{
    if (!indices)
        return;
    for (int i = 0; i < 3; ++i)
        indices[i] = m_paramIndex[i];
}

void TurnTrimPlaneBuilder::SetParamIndex(int* indices)
{
    // A null array leaves the stored indexes as they were.
    if (!indices)
        return;
    for (int i = 0; i < 3; ++i)
        merrow::glue::Store(this, m_paramIndex[i], indices[i]);
}

tag_t TurnTrimPlaneBuilder::GetTrimPlanePoint() const
{
    const SmartPointComp* point = GetTrimPlanePointBuilder();
    return point ? point->GetObjectTag() : NULL_TAG;
}

void TurnTrimPlaneBuilder::SetTrimPlanePoint(tag_t point)
{
    if (SmartPointComp* builder = GetTrimPlanePointBuilder())
        builder->SetObjectTag(point);
}

// Asks anew whether the point item applies. The refusal test and the commit both use this answer,
// so the point that is checked is the one that is written.
SmartPointComp* TurnTrimPlaneBuilder::CommittedPoint()
{
    return TurnItem::Applies(*this, m_paramIndex[1]) ? GetTrimPlanePointBuilder() : nullptr;
}

SmartPointComp* TurnTrimPlaneBuilder::GetTrimPlanePointBuilder() const { return m_trimPlanePoint.get(); }
InheritableDoubleBuilder* TurnTrimPlaneBuilder::GetTrimPlaneValueBuilder() const
{
    return m_trimPlaneValueBuilder.get();
}

void TurnTrimPlaneBuilder::SetTrimPlanePointBuilder(SmartPointComp* builder)
{
    OM::SetReferencedObject(this, m_trimPlanePointAttId, builder);
}

} // namespace VORN::CamBuilder
