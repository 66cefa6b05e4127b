/*
 * Keeps a root's linked chain in step with the list its operation holds. The list is read afresh
 * from ListedOperation on each call, and GetSubops is the one place that rewrites the links. The
 * index and end lookups go through it, so they relink as well.
 */
#include "motion/CamBuilder_SubopListCommon.hpp"
#include "corvane/gmc_op.hpp"
#include "corvane/path.hpp"
#include "corvane/subop_list.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

void OperationListRoot::InitCreate(PATH_entity* path, OPR* operation, CUTTER* cutter)
{
    SubopRootContainer::InitCreate(operation, operation, path, cutter);
}

int OperationListRoot::GetSubopCount()
{
    // A null second argument asks for the number alone, so counting neither allocates nor touches
    // the links.
    const PARAM* operation = ListedOperation();
    return operation ? OPR_ask_subops(operation, nullptr) : 0;
}

int OperationListRoot::GetSubops(Cam::ISubop*** subops)
{
    if (subops)
        *subops = nullptr;
    const PARAM* operation = ListedOperation();
    Cam::Subop** listed = nullptr;
    const int count = operation ? OPR_ask_subops(operation, &listed) : 0;
    if (count > 0) {
        auto** nodes = static_cast<Cam::ISubop**>(SM_alloc(sizeof(Cam::ISubop*) * count));
        // Converted one by one, since going from Cam::Subop* to Cam::ISubop* may change the
        // address; the listed array cannot simply be cast.
        for (int i = 0; i < count; ++i)
            nodes[i] = listed[i];
        SetFirstSubop(nodes[0]);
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
    SM_free(listed);
    return count;
}

Cam::ISubop* OperationListRoot::GetNthSubop(int n)
{
    Cam::ISubop** nodes = nullptr;
    const int count = GetSubops(&nodes);
    Cam::ISubop* nth = count >= 1 && n >= 0 && n < count ? nodes[n] : nullptr;
    // Frees the array only; the sub-operation picked from it belongs to the list and stays valid.
    SM_free(nodes);
    return nth;
}

Cam::ISubop* OperationListRoot::GetFirstSubop() { return GetSubopCount() == 0 ? nullptr : GetNthSubop(0); }

Cam::ISubop* OperationListRoot::GetLastSubop()
{
    const int count = GetSubopCount();
    return count == 0 ? nullptr : GetNthSubop(count - 1);
}

void OperationListRoot::GetSubopIndices(int count, Cam::ISubop** subops, int* indices)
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

bool OperationListRoot::PositionAt(Cam::ISubop* subop, bool firstEvent, Math::Point3* point,
                                   Math::Vector3* vector) const
{
    PATH_event* first = nullptr;
    PATH_event* last = nullptr;
    if (subop)
        SUBOP_ask_motion_events(subop, &first, &last);
    PATH_event* at = firstEvent ? first : last;
    PATH_entity* path = GetPath();
    // A null sub-operation leaves both events null, so it ends here as false with point and vector
    // untouched.
    return at && path && path->ask_event_position(at, point, vector);
}

} // namespace VORN::CamBuilder
