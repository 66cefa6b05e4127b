#pragma once
#include "corvane/param.hpp"
#include "motion/CamBuilder_SubopRootContainer.hpp"

class PATH_entity;
class OPR;
class CUTTER;

namespace VORN::CamBuilder {

extern MERROW_API int ToolPathClassId;

// The generated path of one operation as an editable tree of its path events.
class MERROW_API ToolPath : public SubopRootContainer {
    MERROW_OM_CLASS(ToolPath);

protected:
    ToolPath(int a, void* b) : SubopRootContainer(a, b) {}
    // The tree hangs from the path.
    void InitCreate(PATH_entity* path, OPR* operation, CUTTER* cutter);
};

class MERROW_API ToolPathFactory {
public:
    static ToolPath* Create(PATH_entity* path, OPR* operation, CUTTER* cutter);
};

} // namespace VORN::CamBuilder
