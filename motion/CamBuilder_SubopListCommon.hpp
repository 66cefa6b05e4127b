#pragma once
// What the roots over an operation's list of sub-operations share (the generic-motion and the teach-mode roots):
// the list linked in the operation's order, its elements by index, and a position on the root's path.
#include "motion/CamBuilder_SubopRootContainer.hpp"

class CUTTER;
class OPR;
class PARAM;
class PATH_entity;

namespace VORN::CamBuilder {

// A root whose sub-operations are its operation's list. Each root says which operation it lists, and adds how the
// list is edited, copied from, generated and placed on the path.
class MERROW_API OperationListRoot : public SubopRootContainer {
public:
    // Each answers what it says without an operation (0, null).
    int GetSubopCount() override;
    // Links the sub-operations again in the operation's order (the first without a previous one, the last without a
    // next one, so that one that has left or moved keeps no stale link); *subops an SM array the caller frees, null
    // for none.
    int GetSubops(Cam::ISubop*** subops) override;
    // Null below 0 and from the count on.
    Cam::ISubop* GetNthSubop(int n) override;
    Cam::ISubop* GetFirstSubop() override;
    Cam::ISubop* GetLastSubop() override;
    void SetSubops(int, Cam::ISubop**) override {}
    void SetSubopCount(int) override {}
    void SetFirstSubop(Cam::ISubop*) override {}
    void SetLastSubop(Cam::ISubop*) override {}
    // The index of each given sub-operation in the list; an entry not found keeps its index.
    void GetSubopIndices(int count, Cam::ISubop** subops, int* indices) override;
    bool SupportRounding() override { return true; }

protected:
    OperationListRoot(int a, void* b) : SubopRootContainer(a, b) {}
    // The operation is also the tree's root object.
    void InitCreate(PATH_entity* path, OPR* operation, CUTTER* cutter);
    // Position and tool axis on the root's path at the first or the last motion event of the sub-operation; false
    // without the event or the path.
    bool PositionAt(Cam::ISubop* subop, bool firstEvent, Math::Point3* point, Math::Vector3* vector) const;

private:
    // The root's operation when it is of the kind the root lists; null otherwise.
    virtual const PARAM* ListedOperation() const = 0;
};

} // namespace VORN::CamBuilder
