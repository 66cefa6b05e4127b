#include "toolpath/CamBuilder_ToolPath.hpp"
#include "corvane/path.hpp"

namespace VORN::CamBuilder {

// The tree over the path's events is built on first browse, not here.
void ToolPath::InitCreate(PATH_entity* path, OPR* operation, CUTTER* cutter)
{
    SubopRootContainer::InitCreate(path, operation, path, cutter);
}

} // namespace VORN::CamBuilder
