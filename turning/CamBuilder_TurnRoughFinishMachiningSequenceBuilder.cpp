/*
 * Carries one integer between a PARAM and the builder: InitCreate reads item 2923 into the
 * attribute and CommitToImpl writes it back. In both, the base class's step runs first.
 */
#include "turning/CamBuilder_TurnRoughFinishMachiningSequenceBuilder.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"

namespace VORN::CamBuilder {

using TurnItem::Kind;

namespace {
constexpr int kMsSequenceItem = 2923;
} // namespace

void TurnRoughFinishMachiningSequenceBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002,
                    "TurnRoughFinishMachiningSequenceBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    TurnItem::ReadIf<Kind::Int>(*this, *param, kMsSequenceItem, [&](int v) { SetMachiningSequence(v); });
}

char* TurnRoughFinishMachiningSequenceBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.FacesSequence");
}

void TurnRoughFinishMachiningSequenceBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    // A builder without a PARAM has nowhere to write, so its commit ends with the base class's
    // part.
    if (PARAM* param = GetParamObject())
        TurnItem::WriteIf<Kind::Int>(*this, *param, kMsSequenceItem, m_machiningSequence);
}

} // namespace VORN::CamBuilder
