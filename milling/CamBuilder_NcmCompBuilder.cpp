/*
 * Binds a component to its non-cutting-move object: InitCreate finds the owning part, stores the
 * reference to the object and only then initialises the component in that part.
 */
#include "milling/CamBuilder_NcmCompBuilder.hpp"
#include "framework/CamBuilder_OwningPart.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

char* NcmCompBuilder::ask_journal_class_name() { return SM_string_copy("CAM.NcmCompBuilder"); }

void NcmCompBuilder::InitCreate(PARAM* object)
{
    PART_part* part = OwningPart(object, MERROW_FILE, __LINE__);
    StoreParamObject(object);
    init_object(part);
}

void NcmCompBuilder::StoreParamObject(PARAM* object) { OM::SetReferencedObject(this, m_paramObjectAttId, object); }

} // namespace VORN::CamBuilder
