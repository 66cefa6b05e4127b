/*
 * Builds a move that carries user-defined events in slot 1600. InitCreate takes the events from a
 * manual move's data or from a machine-control item, or starts a new set when there is no move.
 * CommitImpl checks first, makes a missing move, commits the set and then stores the tag of its
 * entity in the slot. InitProcessor works from the stored tag m_udes, not from the set.
 */
#include "motion/CamBuilder_UdeMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "corvane/operations.hpp"
#include "corvane/path.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "kelmora/part.hpp"
#include "trevalt/move_proc.hpp"

namespace VORN::CamBuilder {

namespace {

constexpr int kUdeMoveKind = 901;
constexpr int kUdeMoveSlot = 1600;
constexpr int kUdeMoveEventKind = 3;

// Where the move's events live: the data of a manual move, or the machine-control item itself.
PARAM* UdeMoveTarget(PARAM* param)
{
    if (auto* move = dynamic_cast<Cam::ManualMove*>(param))
        return move->GetManualMoveData();
    // Null when param is of neither class; the commit then skips the event write.
    return dynamic_cast<TTMOPR_mce*>(param);
}

} // namespace

void UdeMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
    MoveBuilder::InitCreate(move);
    SetOperation(dynamic_cast<OPR*>(operation));
    int mode = operation ? operation->ask_machining_mode() : 0;
    if (!move) {
        OM::SetReferencedObject(this, m_udeSetAttId, UdeSetFactory::Create(nullptr, kUdeMoveSlot, kUdeMoveEventKind, mode));
        SetUdes(NULL_TAG);
    } else if (auto* manual = dynamic_cast<Cam::ManualMove*>(move)) {
        // A manual move without data gets no set here, which is why the commit tests the set for
        // null.
        if (PARAM* data = manual->GetManualMoveData()) {
            SetUdes(data->ask_tag_value(kUdeMoveSlot));
            OM::SetReferencedObject(this, m_udeSetAttId,
                                    UdeSetFactory::Create(data, kUdeMoveSlot, kUdeMoveEventKind, mode));
        }
    } else if (auto* item = dynamic_cast<TTMOPR_mce*>(move)) {
        SetUdes(item->ask_tag_value(kUdeMoveSlot));
        // The set takes the machining mode from the item's own operation.
        OM::SetReferencedObject(this, m_udeSetAttId, UdeSetFactory::Create(item, kUdeMoveSlot, kUdeMoveEventKind));
    }
}

UdeSet* UdeMoveBuilder::GetUdeSet() const { return m_udeSet.get(); }

char* UdeMoveBuilder::ask_journal_class_name() { return SM_string_copy("CAM.UdeMoveBuilder"); }

// The missing tag is reported first; the set's own refusal shows only once a tag is stored.
int UdeMoveBuilder::validate_nothrow() { return m_udes == NULL_TAG ? 3775909 : CommitRefusal(); }

int UdeMoveBuilder::AskCommitRefusal(bool raise)
{
    // The base's code wins: the set is asked only when the base returns 0.
    if (int code = ParamBuilder::AskCommitRefusal(raise))
        return code;
    return CommitRefusalOf(raise, GetUdeSet());
}

tag_t UdeMoveBuilder::CommitImpl()
{
    // Before the move is made: a commit refused makes nothing.
    const auto writing = CheckBeforeWriting();
    if (!GetParamObject()) {
        OPR* operation = GetOperation();
        // The class ids must be equal for a machine-control item; any other operation, or none,
        // gets a manual move of kind 901 in the work part.
        if (operation && operation->GetClassId() == TTMOPR::ClassId)
            SetParamObject(TTMOPR_mceFactory::Create(operation));
        else
            SetParamObject(Cam::ManualMoveFactory::Create(CONTEXT_ask_work_part(), kUdeMoveKind));
    }
    MoveBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (PARAM* target = UdeMoveTarget(param)) {
        UdeSet* set = GetUdeSet();
        PATH_ud_entity* entity = nullptr;
        if (set) {
            // Committed before its entity is asked for, so the tag stored below is the one the set
            // holds after its commit.
            set->CommitTo();
            entity = set->GetUdePath();
        }
        // Without a set or an entity the slot is overwritten with NULL_TAG, so it keeps no earlier
        // tag.
        target->set_tag_value(kUdeMoveSlot, entity ? entity->GetObjectTag() : NULL_TAG);
    }
    return param->ask_tag();
}

Cam::INCMove* UdeMoveBuilder::InitProcessor() const { return Cam::ManualMoveProcFactory::MakeUdes(m_udes); }

} // namespace VORN::CamBuilder
