#pragma once
#include "motion/CamBuilder_SubopRootContainer.hpp"

class CUTTER;
class OPR;
class PATH_entity;

namespace VORN::CamBuilder {

extern MERROW_API int GmcRootClassId;

// The sub-operation tree of a generic-motion operation: its manual moves, in the operation's order.
class MERROW_API GmcRoot : public SubopRootContainer {
    MERROW_OM_CLASS(GmcRoot);

public:
    // Each answers what it says without an operation (0, null, false).
    int GetSubopCount() override;
    // Links the moves again in the operation's order (the first without a previous one, the last without a next
    // one); *subops an SM array the caller frees, null for none.
    int GetSubops(Cam::ISubop*** subops) override;
    // Null below 0 and from the count on.
    Cam::ISubop* GetNthSubop(int n) override;
    Cam::ISubop* GetFirstSubop() override;
    Cam::ISubop* GetLastSubop() override;
    int AppendSubop(Cam::ISubop* subop) override;
    int InsertSubop(Cam::ISubop* subop, Cam::ISubop* reference) override;
    // True, whatever the operation did.
    bool RemoveSubop(Cam::ISubop* subop) override;
    void SetSubops(int, Cam::ISubop**) override {}
    void SetSubopCount(int) override {}
    void SetFirstSubop(Cam::ISubop*) override {}
    void SetLastSubop(Cam::ISubop*) override {}
    // The index of each given sub-operation in the list; an entry not found keeps its index.
    void GetSubopIndices(int count, Cam::ISubop** subops, int* indices) override;
    // A new move of the source's kind and parent that takes over the source's data; null for no manual move.
    Cam::ISubop* CopySubop(Cam::ISubop* subop) override;
    bool SupportRounding() override { return true; }
    // The operation generates its path, which the root then holds.
    void Generate() override;
    // Position and tool axis at the last motion event of the sub-operation; false without one.
    bool GetPosition(Cam::ISubop* subop, Math::Point3* point, Math::Vector3* vector) override;

protected:
    GmcRoot(int a, void* b) : SubopRootContainer(a, b) {}
    // The operation is also the tree's root object.
    void InitCreate(PATH_entity* path, OPR* operation, CUTTER* cutter);
};

class MERROW_API GmcRootFactory {
public:
    static GmcRoot* Create(PATH_entity* path, OPR* operation, CUTTER* cutter);
};

} // namespace VORN::CamBuilder
