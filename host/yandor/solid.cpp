/*
 * Maps an entity tag to the tag of its body: a body answers itself, a face asks for the body it
 * lies on, and a null object or one of another class raises.
 */
#include "solid.hpp"
#include "brep.hpp"

namespace OM = VORN::OM;

tag_t ES_solid_ask_body(tag_t entity)
{
    OM::Object* o = TAG_ask_pointer_of_tag(entity);
    if (o && OM::IsSubClass(o->GetClassId(), PX_body::ClassId))
        return entity;
    if (o && OM::IsSubClass(o->GetClassId(), PX_face::ClassId))
        return PX_face_ask_body_sm(entity);
    OM::ThrowBadObjectError(o, PX_face::ClassId);
}
