/*
 * Keeps a probing sequence's clearance on its own manual move. InitCreate sets up the base builder
 * and attaches a planar clearance builder. CommitImpl validates unless told to skip, makes the
 * move if there is none, then commits the base and the clearance in that order.
 */
#include "motion/CamBuilder_ProbeClearanceMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kProbeClearanceMoveKind = 956;
#if !MERROW_OLDER_BUILD
constexpr int kProbeClearanceCustomItem = 4293;
#endif
} // namespace

void ProbeClearanceMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
#if MERROW_OLDER_BUILD
    // The older release's moves are not customized: the operation gives nothing.
    (void)operation;
    MoveBuilder::InitCreate(move);
#else
    InitCreateWithCustomization(move, operation, kProbeClearanceMoveKind);
#endif
    // For a new move the pointer is null here, and CommitImpl hands the clearance its move later.
    NcmClearanceBuilder* clearance = NcmClearanceBuilderFactory::Create(move);
    SetClearanceBuilder(clearance);
    clearance->SetPlanar(true);
}

NcmClearanceBuilder* ProbeClearanceMoveBuilder::GetClearanceBuilder() const { return m_clearanceBuilder.get(); }

void ProbeClearanceMoveBuilder::SetClearanceBuilder(NcmClearanceBuilder* builder)
{
    OM::SetReferencedObject(this, m_clearanceBuilderAttId, builder);
}

char* ProbeClearanceMoveBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ProbeClearanceMoveBuilder"); }

#if !MERROW_OLDER_BUILD
void ProbeClearanceMoveBuilder::GetCustomItems(std::vector<int>& items)
{
    items.push_back(kProbeClearanceCustomItem);
    GetCustomParameterItems(items);
}
#endif

tag_t ProbeClearanceMoveBuilder::CommitImpl()
{
    NcmClearanceBuilder* clearance = GetClearanceBuilder();
    if (!CanSkipValidationOnCommit())
        validate();
    // Only a move made just now needs binding, since InitCreate already created the clearance on
    // an existing one.
    if (Cam::ManualMove* made = MakeMoveIfNone(kProbeClearanceMoveKind, true); made && clearance)
        clearance->SetParamObject(made);
    // The tag is held so it can still be returned after the clearance is committed.
    const tag_t tag = MoveBuilder::CommitImpl();
    if (clearance)
        clearance->CommitTo();
    return tag;
}

} // namespace VORN::CamBuilder
