#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

void FeedsBaseBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "FeedsBaseBuilder class requires PARAM object.");
    SetParamObject(param);
    init_object(PART_ask_part_of_object_p(param));
}

void FeedsBaseBuilder::SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }

char* FeedsBaseBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FeedsBaseBuilder"); }

} // namespace VORN::CamBuilder
