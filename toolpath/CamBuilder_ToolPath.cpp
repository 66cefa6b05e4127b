#include "toolpath/CamBuilder_ToolPath.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

// The tree over the path's events is built on first browse, not here.
void ToolPath::InitCreate(PATH_entity*, OPR*, CUTTER*) {}

char* ToolPath::ask_journal_class_name() { return SM_string_copy("CAM.SubopCollector"); }

} // namespace VORN::CamBuilder
