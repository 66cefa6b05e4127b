#pragma once
#include "motion/CamBuilder_SubopListCommon.hpp"

class CUTTER;
class OPR;
class PATH_entity;

namespace VORN::CamBuilder {

extern MERROW_API int TeachmodeRootClassId;

// The item tree of a teach-mode turning operation: its items in the operation's order. As the generic-motion
// root, but its remove answers what the operation did, its copy takes teach-mode items, its generation waits for
// the operation's state and its position is at the first motion event.
class MERROW_API TeachmodeRoot : public OperationListRoot {
    MERROW_OM_CLASS(TeachmodeRoot);

public:
    // Each answers what it says without an operation (0, false).
    int AppendSubop(Cam::ISubop* subop) override;
    int InsertSubop(Cam::ISubop* subop, Cam::ISubop* reference) override;
    // What the operation answered; false without one.
    bool RemoveSubop(Cam::ISubop* subop) override;
    // A new item of the source's kind with the source's data and operation; null for no teach-mode item.
    Cam::ISubop* CopySubop(Cam::ISubop* subop) override;
    // Only once the operation's state query answers 1: the operation generates its path, which the root holds.
    void Generate() override;
    // Position and tool axis at the first motion event of the sub-operation; false without one.
    bool GetPosition(Cam::ISubop* subop, Math::Point3* point, Math::Vector3* vector) override;

protected:
    TeachmodeRoot(int a, void* b) : OperationListRoot(a, b) {}
    using OperationListRoot::InitCreate;

private:
    // The operation when it is a teach-mode turning operation.
    const PARAM* ListedOperation() const override;
};

class MERROW_API TeachmodeRootFactory {
public:
    static TeachmodeRoot* Create(PATH_entity* path, OPR* operation, CUTTER* cutter);
};

} // namespace VORN::CamBuilder
