/*
 * Places a ready-made move in an operation's list, at the index when one is set and at the end
 * otherwise. The move is handed over through SetMoveSubop before each commit, because a commit
 * lets go of it afterwards.
 */
#include "motion/CamBuilder_SubopMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "corvane/subop_list.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

void SubopMoveBuilder::InitCreate(PARAM* move, PARAM* owner, Cam::Subop* index, OM::MethodicObject* processor)
{
    ParamBuilder::InitCreate(move);
    SetSubopOwner(owner);
    SetIndex(index);
    SetProcessor(processor);
}

void SubopMoveBuilder::SetMoveSubop(unsigned int tag)
{
    // A tag of an object that is no PARAM gives null through the cast, which clears the move held
    // so far.
    SetParamObject(dynamic_cast<PARAM*>(TAG_ask_pointer_of_tag(tag)));
}

char* SubopMoveBuilder::ask_journal_class_name() { return SM_string_copy("CAM.SubopMoveBuilder"); }

int SubopMoveBuilder::validate_nothrow()
{
    // The cast also fails on null, so a missing move and a PARAM of another class both return
    // 3775002, ahead of the owner check.
    if (!dynamic_cast<Cam::Subop*>(GetParamObject()))
        return 3775002;
    return GetSubopOwner() ? 0 : 3775901;
}

tag_t SubopMoveBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    PARAM* move = GetParamObject();
    if (!move)
        return NULL_TAG;
    Cam::Subop* index = GetIndex();
    // Past a skipped validation the host refuses a PARAM that is no sub-operation and places nothing.
    if (auto* owner = dynamic_cast<OPR*>(GetSubopOwner())) {
        if (index)
            JA_CAM_OPERATION_insert_move(owner, index, move);
        else
            JA_CAM_OPERATION_append_move(owner, move);
    }
    // The move just placed becomes the index, so the next commit is placed relative to it. Without
    // an index the builder goes on appending.
    if (index)
        SetIndex(dynamic_cast<Cam::Subop*>(move));
    const tag_t tag = move->ask_tag();
    SetParamObject(nullptr);
    return tag;
}

PARAM* SubopMoveBuilder::GetSubopOwner() const { return m_subopOwner.get(); }

void SubopMoveBuilder::SetSubopOwner(PARAM* owner) { OM::SetReferencedObject(this, m_subopOwnerAttId, owner); }

Cam::Subop* SubopMoveBuilder::GetIndex() const { return m_index.get(); }

void SubopMoveBuilder::SetIndex(Cam::Subop* index) { OM::SetReferencedObject(this, m_indexAttId, index); }

OM::MethodicObject* SubopMoveBuilder::GetProcessor() const { return m_processor.get(); }

void SubopMoveBuilder::SetProcessor(OM::MethodicObject* processor)
{
    OM::SetReferencedObject(this, m_processorAttId, processor);
}

} // namespace VORN::CamBuilder
