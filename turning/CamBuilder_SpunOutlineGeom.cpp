#include "turning/CamBuilder_SpunOutlineGeom.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

void SpunOutlineGeom::InitCreate(PARAM* param, int paramIndex)
{
    CamCiBaseBuilder::InitCreate(param);
    merrow::glue::StoreValue(this, m_paramIndex, paramIndex);
}

char* SpunOutlineGeom::ask_journal_class_name() { return SM_string_copy("CAM.SpunOutlineGeom"); }

} // namespace VORN::CamBuilder
