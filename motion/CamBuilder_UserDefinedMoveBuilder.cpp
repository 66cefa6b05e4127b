/*
 * Builds moves whose type is defined by name on the operation. The name's position in the
 * operation's list gives the move type, which selects the customization and the kind of a new
 * move. CommitImpl makes a missing move from the parameter maps, gives it its parent and a name,
 * and leaves the rest to MoveBuilder.
 */
#include "motion/CamBuilder_UserDefinedMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "zarric/name.hpp"

#include <cstring>
#include <vector>

namespace VORN::CamBuilder {

namespace {

constexpr int kFirstUserDefinedMove = 1801;
constexpr int kUserDefinedMoveTypes = 7305;

// The position of the name among the operation's user-defined move types; 0 when it is not there.
int UserDefinedMoveType(PARAM* operation, const char* typeName)
{
    if (!operation)
        return 0;
    int count = operation->ask_array_length(kUserDefinedMoveTypes);
    if (count <= 0)
        return 0;
    std::vector<char*> names(static_cast<std::size_t>(count), nullptr);
    operation->ask_string_array(kUserDefinedMoveTypes, &count, names.data());
    int found = -1;
    // The first match counts, but the loop runs to the end because each name has to be freed.
    for (int i = 0; i < count; ++i) {
        if (found < 0 && typeName && names[i] && std::strcmp(names[i], typeName) == 0)
            found = i;
        SM_free(names[i]);
    }
    return found < 0 ? 0 : found;
}

} // namespace

void UserDefinedMoveBuilder::InitCreate(PARAM* move, PARAM* operation, char* typeName)
{
    // Set before the customization, which reads m_moveType. With the names A, B and C, C gives
    // 1801 + 2 = 1803; an unknown name gives 1801, the same as A.
    SetMoveType(kFirstUserDefinedMove + UserDefinedMoveType(operation, typeName));
    InitCreateWithCustomization(move, operation, m_moveType);
    SetParent(operation);
}

char* UserDefinedMoveBuilder::ask_journal_class_name() { return SM_string_copy("CAM.UserDefinedMoveBuilder"); }

tag_t UserDefinedMoveBuilder::CommitImpl()
{
    if (!GetParamObject()) {
        Cam::ManualMove* move = nullptr;
        // A move is made only from maps with at least one parameter.
        if (Cam::CustomParameterMaps* maps = GetParameterMaps(); maps && GetNumParameters() != 0)
            move = Cam::ManualMoveFactory::CreateWithCustomization(CONTEXT_ask_work_part(), m_moveType, maps);
        if (move) {
            move->SetParent(GetParent());
            // A name the move already has is kept; only an empty one is replaced.
            if (!*move->ask_name())
                move->set_name(TemporaryNameUString(move->AskDefaultName()).GetText());
        }
        SetParamObject(move);
    }
    return MoveBuilder::CommitImpl();
}

PARAM* UserDefinedMoveBuilder::GetParent() const { return m_parent.get(); }

void UserDefinedMoveBuilder::SetParent(PARAM* parent) { OM::SetReferencedObject(this, m_parentAttId, parent); }

} // namespace VORN::CamBuilder
