/*
 * Keeps a tag of events in a manual move. InitCreate reads it from the move's data, validation
 * refuses NULL_TAG, and the commit makes the move in the work part if needed, lets the base write
 * first and then stores the tag.
 */
#include "motion/CamBuilder_UdeMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "trevalt/move_proc.hpp"

namespace VORN::CamBuilder {

namespace {

constexpr int kOuMoveKind = 901;
constexpr int kOuEventsItem = 1600;

// Gives null for a null PARAM, for one that is no manual move and for a move without data, so
// callers need a single test.
PARAM* OuMoveData(PARAM* param)
{
    auto* move = dynamic_cast<Cam::ManualMove*>(param);
    return move ? move->GetManualMoveData() : nullptr;
}

} // namespace

void UdeMoveBuilder::InitCreate(PARAM* move)
{
    MoveBuilder::InitCreate(move);
    // Another PARAM, or a move without data, leaves the tag as it is.
    if (!move)
        SetUdes(NULL_TAG);
    else if (PARAM* data = OuMoveData(move))
        SetUdes(data->ask_tag_value(kOuEventsItem));
}

char* UdeMoveBuilder::ask_journal_class_name() { return SM_string_copy("CAM.UdeMoveBuilder"); }

int UdeMoveBuilder::validate_nothrow() { return m_udes == NULL_TAG ? 3775909 : MoveBuilder::validate_nothrow(); }

tag_t UdeMoveBuilder::CommitImpl()
{
    // Before the move is made: a commit refused makes nothing.
    const auto writing = CheckBeforeWriting();
    // A builder that already holds a move writes into it, so a second commit makes no second move.
    if (!GetParamObject())
        SetParamObject(Cam::ManualMoveFactory::Create(CONTEXT_ask_work_part(), kOuMoveKind));
    MoveBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (PARAM* data = OuMoveData(param))
        data->set_tag_value(kOuEventsItem, GetUdes());
    return param->ask_tag();
}

Cam::INCMove* UdeMoveBuilder::InitProcessor() const { return Cam::ManualMoveProcFactory::MakeUdes(m_udes); }

} // namespace VORN::CamBuilder
