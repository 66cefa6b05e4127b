#include "contouring/CamBuilder_MultiBladeBaseGeometry.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

void MultiBladeBaseGeometry::InitCreate(PARAM* param, int type)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MultiBladeBaseGeometry class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    merrow::glue::StoreValue(this, m_paramIndex, type);
}

char* MultiBladeBaseGeometry::ask_journal_class_name() { return SM_string_copy("CAM.MultiBladeBaseGeometry"); }

} // namespace VORN::CamBuilder
