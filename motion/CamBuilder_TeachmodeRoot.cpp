/*
 * Passes edits of the item tree on to the teach-mode turning operation, which keeps the order of
 * the items. The operation is looked up again in each call, and the sub-operations are cast from
 * their interface to the objects the operation functions take. Generation runs in the operation
 * too; the root then takes over the resulting path entity.
 */
#include "motion/CamBuilder_TeachmodeRoot.hpp"
#include "corvane/operations.hpp"
#include "corvane/path.hpp"

namespace VORN::CamBuilder {

namespace {

// The state query's flag, and the answer that lets the root generate.
constexpr int kTeachmodeRootStateFlag = 0;
constexpr int kTeachmodeRootStateReady = 1;

// Null without an operation or with one of another kind; the callers here test for that.
TTMOPR* TeachmodeRootOperation(const SubopRootContainer* root) { return dynamic_cast<TTMOPR*>(root->GetOperation()); }

Cam::Subop* TeachmodeRootSubop(Cam::ISubop* subop) { return dynamic_cast<Cam::Subop*>(Cam::ISubop::ObjectOf(subop)); }

} // namespace

const PARAM* TeachmodeRoot::ListedOperation() const { return TeachmodeRootOperation(this); }

int TeachmodeRoot::AppendSubop(Cam::ISubop* subop)
{
    TTMOPR* operation = TeachmodeRootOperation(this);
    return operation ? TTMOPR__append_item(operation, TeachmodeRootSubop(subop)) : 0;
}

int TeachmodeRoot::InsertSubop(Cam::ISubop* subop, Cam::ISubop* reference)
{
    TTMOPR* operation = TeachmodeRootOperation(this);
    return operation ? TTMOPR__insert_item(operation, TeachmodeRootSubop(subop), TeachmodeRootSubop(reference)) : 0;
}

bool TeachmodeRoot::RemoveSubop(Cam::ISubop* subop)
{
    TTMOPR* operation = TeachmodeRootOperation(this);
    return operation && TTMOPR__remove_item(operation, TeachmodeRootSubop(subop));
}

Cam::ISubop* TeachmodeRoot::CopySubop(Cam::ISubop* subop)
{
    auto* source = dynamic_cast<TTMOPR_item*>(Cam::ISubop::ObjectOf(subop));
    TTMOPR_item* copy = TTMOPR_item__copy(source);
    if (!copy)
        return nullptr;
    // The copy gets the source's data and operation, but no append or insert is called here:
    // placing it in the list is a separate step.
    TTMOPR_item__take_over_data(copy, source);
    TTMOPR_item__set_operation(copy, TTMOPR_item__ask_operation(source));
    return copy;
}

void TeachmodeRoot::Generate()
{
    TTMOPR* operation = TeachmodeRootOperation(this);
    if (!operation || TTMOPR__ask_state(operation, kTeachmodeRootStateFlag) != kTeachmodeRootStateReady)
        return;
    TTMOPR__generate_path(operation);
    // Asked after the generation, so the root takes the entity the operation has by then.
    SetPath(TTMOPR__ask_path_entity(operation));
}

bool TeachmodeRoot::GetPosition(Cam::ISubop* subop, Math::Point3* point, Math::Vector3* vector)
{
    return PositionAt(subop, true, point, vector);
}

} // namespace VORN::CamBuilder
