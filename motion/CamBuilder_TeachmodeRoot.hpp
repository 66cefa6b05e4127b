#pragma once
#include "motion/CamBuilder_SubopRootContainer.hpp"

class CUTTER;
class OPR;
class PATH_entity;

namespace VORN::CamBuilder {

extern MERROW_API int TeachmodeRootClassId;

// The item tree of a teach-mode turning operation: its items in the operation's order. As the generic-motion
// root, but its remove answers what the operation did, its copy takes teach-mode items, its generation waits for
// the operation's state and its position is at the first motion event.
class MERROW_API TeachmodeRoot : public SubopRootContainer {
    MERROW_OM_CLASS(TeachmodeRoot);

public:
    // Each answers what it says without an operation (0, null, false).
    int GetSubopCount() override;
    // Links the items again in the operation's order; *subops an SM array the caller frees, null for none.
    int GetSubops(Cam::ISubop*** subops) override;
    // Null below 0 and from the count on.
    Cam::ISubop* GetNthSubop(int n) override;
    Cam::ISubop* GetFirstSubop() override;
    Cam::ISubop* GetLastSubop() override;
    int AppendSubop(Cam::ISubop* subop) override;
    int InsertSubop(Cam::ISubop* subop, Cam::ISubop* reference) override;
    // What the operation answered; false without one.
    bool RemoveSubop(Cam::ISubop* subop) override;
    void SetSubops(int, Cam::ISubop**) override {}
    void SetSubopCount(int) override {}
    void SetFirstSubop(Cam::ISubop*) override {}
    void SetLastSubop(Cam::ISubop*) override {}
    // The index of each given sub-operation in the list; an entry not found keeps its index.
    void GetSubopIndices(int count, Cam::ISubop** subops, int* indices) override;
    // A new item of the source's kind with the source's data and operation; null for no teach-mode item.
    Cam::ISubop* CopySubop(Cam::ISubop* subop) override;
    bool SupportRounding() override { return true; }
    // Only once the operation's state query answers 1: the operation generates its path, which the root holds.
    void Generate() override;
    // Position and tool axis at the first motion event of the sub-operation; false without one.
    bool GetPosition(Cam::ISubop* subop, Math::Point3* point, Math::Vector3* vector) override;

protected:
    TeachmodeRoot(int a, void* b) : SubopRootContainer(a, b) {}
    // The operation is also the tree's root object.
    void InitCreate(PATH_entity* path, OPR* operation, CUTTER* cutter);
};

class MERROW_API TeachmodeRootFactory {
public:
    static TeachmodeRoot* Create(PATH_entity* path, OPR* operation, CUTTER* cutter);
};

} // namespace VORN::CamBuilder
