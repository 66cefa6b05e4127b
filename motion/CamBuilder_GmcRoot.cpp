#include "motion/CamBuilder_GmcRoot.hpp"
#include "corvane/gmc_op.hpp"
#include "corvane/path.hpp"

namespace VORN::CamBuilder {

namespace {

Cam::GmcOp* GmcRootOperation(const SubopRootContainer* root) { return dynamic_cast<Cam::GmcOp*>(root->GetOperation()); }

} // namespace

void GmcRoot::InitCreate(PATH_entity* path, OPR* operation, CUTTER* cutter)
{
    SubopRootContainer::InitCreate(operation, operation, path, cutter);
}

Cam::ISubop* GmcRoot::CopySubop(Cam::ISubop* subop)
{
    auto* source = dynamic_cast<Cam::ManualMove*>(Cam::ISubop::ObjectOf(subop));
    Cam::ManualMove* copy = MANUAL_MOVE_copy(source);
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
    PATH_event* first = nullptr;
    PATH_event* last = nullptr;
    if (subop)
        SUBOP_ask_motion_events(subop, &first, &last);
    PATH_entity* path = GetPath();
    return last && path && path->ask_event_position(last, point, vector);
}

} // namespace VORN::CamBuilder
