/*
 * Decides whether a tag names a smart object and passes visibility changes on to the entity
 * display. SO_is_subclass tests the object's class against SO first, then against the names
 * SO_define_subclass collected.
 */
#include "kelmora/entity_display.hpp"
#include "ostrane/smart_object.hpp"

#include <string>
#include <vector>

namespace OM = VORN::OM;

namespace {
// Names, as the classes may register after the declaring library's initializers ran.
std::vector<std::string>& smartClasses()
{
    static auto* names = new std::vector<std::string>;
    return *names;
}
} // namespace

void SO_define_subclass(const char* className) { smartClasses().push_back(className); }

bool SO_is_subclass(tag_t object)
{
    OM::Object* o = TAG_ask_pointer_of_tag(object);
    if (!o)
        return false;
    if (OM::IsSubClass(o->GetClassId(), SO::ClassId))
        return true;
    // Names are resolved at each query; one that gives id 0 is skipped now and can still match
    // later.
    for (const std::string& name : smartClasses())
        if (int id = OM_ask_class_id(name.c_str()); id && OM::IsSubClass(o->GetClassId(), id))
            return true;
    return false;
}

void SO_set_visibility_option(tag_t object, int option)
{
    kelmora::WriteEntityDisplay(object, kelmora::DisplayField::Visibility, option, "SO_set_visibility_option");
}
