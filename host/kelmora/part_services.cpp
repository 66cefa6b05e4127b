#include "part_services.hpp"
#include "dostrel/journal.hpp"

#include <cstring>
#include <string>
#include <unordered_map>

namespace {
std::unordered_map<tag_t, std::string>& directories()
{
    static auto* d = new std::unordered_map<tag_t, std::string>;
    return *d;
}
const bool g_resetHook = (HOST_on_reset([] { directories().clear(); }), true);
} // namespace

void PART_get_part_directory(tag_t part, char directory[PART_DIRECTORY_BUFSIZE])
{
    if (!directory)
        return;
    directory[0] = '\0';
    auto it = directories().find(part);
    if (it != directories().end()) {
        std::strncpy(directory, it->second.c_str(), PART_DIRECTORY_BUFSIZE - 1);
        directory[PART_DIRECTORY_BUFSIZE - 1] = '\0';
    }
}

tag_t RM_ask_entity_of_tag(tag_t tag, int) { return TAG_ask_pointer_of_tag(tag) ? tag : NULL_TAG; }

void UPDATE_delete_objects_immediately(VORN::OM::Object* const* objects, int count)
{
    for (int i = 0; objects && i < count; ++i) {
        VORN::OM::Object* o = objects[i];
        if (!o)
            continue;
        if (HOST_journal_on())
            HOST_journal_record({"UPDATE_delete_objects_immediately", "", 0, -1, std::to_string(o->GetObjectTag())});
        if (auto* tagged = dynamic_cast<VORN::OM::TaggedObject*>(o))
            tagged->cascade_destroy();
        else
            OM_delete_object(o);
    }
}

void HOST_set_part_directory(tag_t part, const char* directory) { directories()[part] = directory ? directory : ""; }
