/*
 * Binds a non-cutting-moves builder to one operation; the null check runs first because the part
 * passed to init_object is looked up from that same operation.
 */
#include "milling/CamBuilder_NcmSubopBuilder.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

void NcmSubopBuilder::InitCreate(PARAM* operation)
{
    if (!operation)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "Non-Cutting Moves Builder class requires PARAM object.");
    OM::SetReferencedObject(this, m_paramObjectAttId, operation);
    init_object(PART_ask_part_of_object_p(operation));
}

char* NcmSubopBuilder::ask_journal_class_name() { return SM_string_copy("CAM.NcmSubopBuilder"); }

} // namespace VORN::CamBuilder
