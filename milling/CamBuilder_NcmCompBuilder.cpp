#include "milling/CamBuilder_NcmCompBuilder.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

char* NcmCompBuilder::ask_journal_class_name() { return SM_string_copy("CAM.NcmCompBuilder"); }

void NcmCompBuilder::InitCreate(PARAM* object)
{
    PART_part* part = nullptr;
    if (object) {
        part = PART_ask_part_of_object_p(object);
    } else {
        tag_t work = CONTEXT_ask_work_part();
        if (MACH__checking_level > 0)
            work = OM_check_tag_class(MERROW_FILE, __LINE__, work, PART_part::ClassId);
        part = static_cast<PART_part*>(TAG_ask_pointer_of_tag(work));
    }
    StoreParamObject(object);
    init_object(part);
}

void NcmCompBuilder::StoreParamObject(PARAM* object) { OM::SetReferencedObject(this, m_paramObjectAttId, object); }

} // namespace VORN::CamBuilder
