/*
 * Carries out edits of the sub-operation tree on the generic-motion operation behind it. Each edit
 * looks the operation up again, so an operation of another class counts as none, and turns the
 * interfaces it is given into Cam::Subop objects first. Generate and GetPosition use the same
 * root: one stores the new path in it, the other hands the query to PositionAt.
 */
#include "motion/CamBuilder_GmcRoot.hpp"
#include "corvane/gmc_op.hpp"
#include "corvane/path.hpp"

namespace VORN::CamBuilder {

namespace {

Cam::GmcOp* GmcRootOperation(const SubopRootContainer* root) { return dynamic_cast<Cam::GmcOp*>(root->GetOperation()); }

} // namespace

const PARAM* GmcRoot::ListedOperation() const { return GmcRootOperation(this); }

int GmcRoot::AppendSubop(Cam::ISubop* subop)
{
    Cam::GmcOp* operation = GmcRootOperation(this);
    return operation ? operation->AppendMove(dynamic_cast<Cam::Subop*>(Cam::ISubop::ObjectOf(subop))) : 0;
}

int GmcRoot::InsertSubop(Cam::ISubop* subop, Cam::ISubop* reference)
{
    Cam::GmcOp* operation = GmcRootOperation(this);
    return operation ? operation->InsertMove(dynamic_cast<Cam::Subop*>(Cam::ISubop::ObjectOf(subop)),
                                             dynamic_cast<Cam::Subop*>(Cam::ISubop::ObjectOf(reference)))
                     : 0;
}

bool GmcRoot::RemoveSubop(Cam::ISubop* subop)
{
    if (Cam::GmcOp* operation = GmcRootOperation(this))
        operation->RemoveMove(dynamic_cast<Cam::Subop*>(Cam::ISubop::ObjectOf(subop)));
    return true;
}

Cam::ISubop* GmcRoot::CopySubop(Cam::ISubop* subop)
{
    auto* source = dynamic_cast<Cam::ManualMove*>(Cam::ISubop::ObjectOf(subop));
    Cam::ManualMove* copy = MANUAL_MOVE_copy(source);
    // The lines below read the source, so a sub-operation that is no manual move, whose source is
    // null, has to leave here.
    if (!copy)
        return nullptr;
    copy->SetParent(source->GetParent());
    MANUAL_MOVE_take_over_data(copy, source);
    return copy;
}

void GmcRoot::Generate()
{
    Cam::GmcOp* operation = GmcRootOperation(this);
    if (!operation)
        return;
    operation->GeneratePath();
    SetPath(operation->GetPathEntity());
}

bool GmcRoot::GetPosition(Cam::ISubop* subop, Math::Point3* point, Math::Vector3* vector)
{
    return PositionAt(subop, false, point, vector);
}

} // namespace VORN::CamBuilder
