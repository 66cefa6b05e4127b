/*
 * Places one new sub-operation per commit into a root container's tree. The caller sets it with
 * SetNewSubop; CommitImpl records it, hands it to the root through ApiInsert or ApiAppend, and
 * makes it the current one. That moving position is what keeps a run of commits in order.
 */
#include "motion/CamBuilder_SubopMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_SubopRootContainer.hpp"

namespace VORN::CamBuilder {

void SubopMoveBuilder::InitCreate(SubopRootContainer* root, Cam::Subop* current, OM::MethodicObject* processor)
{
    ParamBuilder::InitCreate(nullptr);
    SetSubopRoot(root);
    SetCurrentSubop(current);
    SetEdit(false);
    SetProcessor(processor);
}

void SubopMoveBuilder::InitForEdit(Cam::Subop* subop, SubopRootContainer* root, OM::MethodicObject* processor)
{
    InitCreate(root, subop, processor);
    // Must follow InitCreate, which turns the edit flag off.
    SetEdit(true);
}

void SubopMoveBuilder::SetMoveSubop(unsigned int tag)
{
    // An object that is not a PARAM binds null.
    SetParamObject(dynamic_cast<PARAM*>(TAG_ask_pointer_of_tag(tag)));
}

char* SubopMoveBuilder::ask_journal_class_name() { return SM_string_copy("CAM.SubopMoveBuilder"); }

int SubopMoveBuilder::validate_nothrow() { return GetSubopRoot() ? 0 : 3775901; }

tag_t SubopMoveBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    Cam::Subop* placed = GetNewSubop();
    if (!placed)
        return NULL_TAG;
    // Writing at the index equal to the length appends, so the array grows by one with each placed
    // sub-operation.
    SetNthCreatedSubops(GetCreatedSubopsCount(), placed);
    if (SubopRootContainer* root = GetSubopRoot()) {
        if (Cam::Subop* current = GetCurrentSubop())
            root->ApiInsert(placed, current);
        else
            root->ApiAppend(placed);
    }
    // The next commit inserts relative to this one: starting at A, committing B and then C asks
    // for B at A and C at B.
    SetCurrentSubop(placed);
    // Cleared so that another commit without a new sub-operation returns NULL_TAG instead of
    // placing this one twice. The tag below is therefore read from the local pointer.
    SetNewSubop(nullptr);
    return placed->GetObjectTag();
}

SubopRootContainer* SubopMoveBuilder::GetSubopRoot() const { return m_subopRoot.get(); }

void SubopMoveBuilder::SetSubopRoot(SubopRootContainer* root) { OM::SetReferencedObject(this, m_subopRootAttId, root); }

Cam::Subop* SubopMoveBuilder::GetCurrentSubop() const { return m_currentSubop.get(); }

void SubopMoveBuilder::SetCurrentSubop(Cam::Subop* subop)
{
    OM::SetReferencedObject(this, m_currentSubopAttId, subop);
}

Cam::Subop* SubopMoveBuilder::GetNewSubop() const { return m_newSubop.get(); }

void SubopMoveBuilder::SetNewSubop(Cam::Subop* subop) { OM::SetReferencedObject(this, m_newSubopAttId, subop); }

Cam::Subop* SubopMoveBuilder::GetNthCreatedSubops(int index) const
{
    if (index < 0 || index >= m_createdSubops.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_createdSubops, index);
    return m_createdSubops[index];
}

void SubopMoveBuilder::SetNthCreatedSubops(int index, Cam::Subop* subop)
{
    merrow::glue::SetElement(this, m_createdSubopsAttId, index, subop);
}

OM::MethodicObject* SubopMoveBuilder::GetProcessor() const { return m_processor.get(); }

void SubopMoveBuilder::SetProcessor(OM::MethodicObject* processor)
{
    OM::SetReferencedObject(this, m_processorAttId, processor);
}

} // namespace VORN::CamBuilder
