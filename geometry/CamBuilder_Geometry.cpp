#include "geometry/CamBuilder_Geometry.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* Geometry::ask_journal_class_name() { return SM_string_copy("CAM.Geometry"); }

} // namespace VORN::CamBuilder
