#pragma once
#include "motion/CamBuilder_SubopListCommon.hpp"

class CUTTER;
class OPR;
class PATH_entity;

namespace VORN::CamBuilder {

extern MERROW_API int GmcRootClassId;

// The sub-operation tree of a generic-motion operation: its manual moves, in the operation's order.
class MERROW_API GmcRoot : public OperationListRoot {
    MERROW_OM_CLASS(GmcRoot);

public:
    // Each answers what it says without an operation (0, false).
    int AppendSubop(Cam::ISubop* subop) override;
    int InsertSubop(Cam::ISubop* subop, Cam::ISubop* reference) override;
    // True, whatever the operation did.
    bool RemoveSubop(Cam::ISubop* subop) override;
    // A new move of the source's kind and parent that takes over the source's data; null for no manual move.
    Cam::ISubop* CopySubop(Cam::ISubop* subop) override;
    // The operation generates its path, which the root then holds.
    void Generate() override;
    // Position and tool axis at the last motion event of the sub-operation; false without one.
    bool GetPosition(Cam::ISubop* subop, Math::Point3* point, Math::Vector3* vector) override;

protected:
    GmcRoot(int a, void* b) : OperationListRoot(a, b) {}
    using OperationListRoot::InitCreate;

private:
    // The operation when it is a generic-motion operation.
    const PARAM* ListedOperation() const override;
};

class MERROW_API GmcRootFactory {
public:
    static GmcRoot* Create(PATH_entity* path, OPR* operation, CUTTER* cutter);
};

} // namespace VORN::CamBuilder
