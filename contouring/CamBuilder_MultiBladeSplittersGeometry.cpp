#include "contouring/CamBuilder_MultiBladeSplittersGeometry.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

void MultiBladeSplittersGeometry::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MultiBladeSplittersGeometry class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
}

char* MultiBladeSplittersGeometry::ask_journal_class_name()
{
    return SM_string_copy("CAM.MultiBladeSplittersGeometry");
}

} // namespace VORN::CamBuilder
