/*
 * Sets up a generic tracking point over a solid trackpoint object.
 */
#include "groups_tools/CamBuilder_GenericTrackingBuilder.hpp"
#include "corvane/solid_trackpoint.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* GenericTrackingBuilder::ask_journal_class_name() { return SM_string_copy("CAM.GenericTrackingBuilder"); }

void GenericTrackingBuilder::InitCreate(CSO* object, unsigned cutter)
{
    // An object of another class counts as null, for the base and for SetCsoObject alike.
    CSO* point = object && OM::IsSubClass(object->GetClassId(), Cam::SolidTrackpoint::ClassId) ? object : nullptr;
    SolidTrackingBuilder::InitCreate(point, cutter);
    SetCsoObject(point);
}

} // namespace VORN::CamBuilder
