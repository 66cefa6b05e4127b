#include "motion/CamBuilder_GmcRoot.hpp"
#include "corvane/gmc_op.hpp"
#include "corvane/path.hpp"
#include "corvane/subop_list.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

namespace {

Cam::GmcOp* GmcRootOperation(const SubopRootContainer* root) { return dynamic_cast<Cam::GmcOp*>(root->GetOperation()); }

} // namespace

void GmcRoot::InitCreate(PATH_entity* path, OPR* operation, CUTTER* cutter)
{
    SubopRootContainer::InitCreate(operation, operation, path, cutter);
}

int GmcRoot::GetSubopCount()
{
    Cam::GmcOp* operation = GmcRootOperation(this);
    return operation ? OPR_ask_subops(operation, nullptr) : 0;
}

int GmcRoot::GetSubops(Cam::ISubop*** subops)
{
    if (subops)
        *subops = nullptr;
    Cam::GmcOp* operation = GmcRootOperation(this);
    Cam::Subop** moves = nullptr;
    const int count = operation ? OPR_ask_subops(operation, &moves) : 0;
    if (count > 0) {
        auto** nodes = static_cast<Cam::ISubop**>(SM_alloc(sizeof(Cam::ISubop*) * count));
        for (int i = 0; i < count; ++i)
            nodes[i] = moves[i];
        SetFirstSubop(nodes[0]);
        // The ends too: a move that was last or first before keeps no link to one that has left or moved.
        nodes[0]->SetPreviousSubop(nullptr);
        for (int i = 1; i < count; ++i) {
            nodes[i]->SetPreviousSubop(nodes[i - 1]);
            nodes[i - 1]->SetNextSubop(nodes[i]);
        }
        nodes[count - 1]->SetNextSubop(nullptr);
        if (subops)
            *subops = nodes;
        else
            SM_free(nodes);
    }
    SM_free(moves);
    return count;
}

Cam::ISubop* GmcRoot::GetNthSubop(int n)
{
    Cam::ISubop** nodes = nullptr;
    const int count = GetSubops(&nodes);
    Cam::ISubop* nth = count >= 1 && n >= 0 && n < count ? nodes[n] : nullptr;
    SM_free(nodes);
    return nth;
}

Cam::ISubop* GmcRoot::GetFirstSubop() { return GetSubopCount() == 0 ? nullptr : GetNthSubop(0); }

Cam::ISubop* GmcRoot::GetLastSubop()
{
    const int count = GetSubopCount();
    return count == 0 ? nullptr : GetNthSubop(count - 1);
}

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

void GmcRoot::GetSubopIndices(int count, Cam::ISubop** subops, int* indices)
{
    Cam::ISubop** nodes = nullptr;
    const int listed = GetSubops(&nodes);
    for (int k = 0; listed > 0 && subops && indices && k < count; ++k)
        for (int j = 0; j < listed; ++j)
            if (nodes[j] == subops[k]) {
                indices[k] = j;
                break;
            }
    SM_free(nodes);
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
