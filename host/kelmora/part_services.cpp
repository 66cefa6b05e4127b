/*
 * Answers questions about tagged objects and parts, namely type, subtype and directory, and
 * deletes objects on request. Types and subtypes are defined per class name, and a value set for a
 * single object takes precedence over them. Without one, the definition for the closest ancestor
 * class, or the class itself, applies. The host reset forgets directories and single-object values
 * but keeps the class definitions, which are made once at start-up.
 */
#include "part_services.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om_classes.hpp"

#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {
std::unordered_map<tag_t, std::string>& directories()
{
    static auto* d = new std::unordered_map<tag_t, std::string>;
    return *d;
}
HOST_RESET_HOOK([] { directories().clear(); });

// Entity types by class name, as the host libraries define them; few, so a list.
std::vector<std::pair<std::string, int>>& classTypes()
{
    // Made on the first call, because static initialisers elsewhere define types and may run
    // before those here.
    static auto* t = new std::vector<std::pair<std::string, int>>;
    return *t;
}
// Types a test gave single objects.
std::unordered_map<tag_t, int>& objectTypes()
{
    static auto* t = new std::unordered_map<tag_t, int>;
    return *t;
}
HOST_RESET_HOOK([] { objectTypes().clear(); });
} // namespace

void PART_get_part_directory(tag_t part, char directory[PART_DIRECTORY_BUFSIZE])
{
    if (!directory)
        return;
    directory[0] = '\0';
    auto it = directories().find(part);
    if (it != directories().end()) {
        // strncpy adds no terminator when the text fills the space, so the last byte is set by
        // hand. A longer directory is cut to PART_DIRECTORY_BUFSIZE - 1 bytes.
        std::strncpy(directory, it->second.c_str(), PART_DIRECTORY_BUFSIZE - 1);
        directory[PART_DIRECTORY_BUFSIZE - 1] = '\0';
    }
}

tag_t RM_ask_entity_of_tag(tag_t tag, int) { return TAG_ask_pointer_of_tag(tag) ? tag : NULL_TAG; }

int RM_ask_entity_type(tag_t tag)
{
    VORN::OM::Object* o = TAG_ask_pointer_of_tag(tag);
    if (!o)
        return 0;
    // Single objects are checked before the per-class cache, which can't tell two objects of one
    // class apart.
    if (!objectTypes().empty())
        if (auto it = objectTypes().find(tag); it != objectTypes().end())
            return it->second;
    // Asked often for the same few classes: an answer per class holds until the registry or the
    // definitions change.
    static std::vector<int> byClass; // type + 1; 0 not yet known
    static unsigned int byClassGeneration = 0;
    static std::size_t byClassDefinitions = 0;
    // Definitions are only ever added, so a changed count is enough to notice a new one. The
    // registry generation covers changes to the classes themselves.
    if (byClassGeneration != VORN::OM::ClassRegistryGeneration() || byClassDefinitions != classTypes().size()) {
        byClass.clear();
        byClassGeneration = VORN::OM::ClassRegistryGeneration();
        byClassDefinitions = classTypes().size();
    }
    const int classId = o->GetClassId();
    const auto slot = static_cast<std::size_t>(classId);
    // Stored values are one higher than the type: 15 is kept as 16, and a class without a type as
    // 1, so that even this answer is remembered.
    if (slot < byClass.size() && byClass[slot])
        return byClass[slot] - 1;
    // The most derived class with a type wins.
    int type = 0, typedClass = 0;
    for (const auto& [name, t] : classTypes()) {
        int id = OM_ask_class_id(name.c_str());
        // A candidate replaces the one found so far only if it derives from it, so the order of
        // definitions between ancestor and descendant doesn't matter. Names without a registered
        // class give id 0 and are passed over.
        if (id && VORN::OM::IsSubClass(classId, id) && (!typedClass || VORN::OM::IsSubClass(id, typedClass))) {
            type = t;
            typedClass = id;
        }
    }
    // Ids of 0 or less are not cached; a negative one would turn into a huge index.
    if (classId > 0) {
        if (slot >= byClass.size())
            byClass.resize(slot + 1, 0);
        byClass[slot] = type + 1;
    }
    return type;
}

void RM_define_entity_type(const char* className, int type)
{
    if (className)
        classTypes().emplace_back(className, type);
}

void HOST_set_entity_type(tag_t object, int type)
{
    // A negative type can't be stored: it removes the object's own value, and the class definition
    // applies again.
    if (type < 0)
        objectTypes().erase(object);
    else
        objectTypes()[object] = type;
}

void UPDATE_delete_objects_immediately(VORN::OM::Object* const* objects, int count)
{
    for (int i = 0; objects && i < count; ++i) {
        VORN::OM::Object* o = objects[i];
        if (!o)
            continue;
        // Journalled before the deletion, since the tag is read from the object. The switch is
        // asked first to spare building the text when the journal is off.
        if (HOST_journal_on())
            HOST_journal_record({"UPDATE_delete_objects_immediately", "", 0, -1, std::to_string(o->GetObjectTag())});
        // A MethodicObject runs its own cascade_destroy, so overrides such as the one that lets a
        // list keep its elements take effect; other objects are deleted directly.
        if (VORN::OM::MethodicObject* methodic = o->AsMethodicObject())
            methodic->cascade_destroy();
        else
            OM_delete_object(o);
    }
}

namespace {
// Subtypes by class name, and those a test gave single objects.
std::vector<std::pair<std::string, int>>& classSubtypes()
{
    static auto* t = new std::vector<std::pair<std::string, int>>;
    return *t;
}
std::unordered_map<tag_t, int>& objectSubtypes()
{
    static auto* t = new std::unordered_map<tag_t, int>;
    return *t;
}
HOST_RESET_HOOK([] { objectSubtypes().clear(); });
} // namespace

// Type and subtype are found independently, so they may come from different classes. A tag that
// names no object gives 0 for both, and either output may be null.
void RM_ask_entity_type_and_subtype(tag_t tag, int* type, int* subtype)
{
    int found = 0;
    if (VORN::OM::Object* o = TAG_ask_pointer_of_tag(tag)) {
        if (auto it = objectSubtypes().find(tag); it != objectSubtypes().end()) {
            found = it->second;
        } else {
            // The most derived class with a subtype wins.
            int typedClass = 0;
            // Same choice as for types, but worked out on each call without a cache.
            for (const auto& [name, s] : classSubtypes()) {
                int id = OM_ask_class_id(name.c_str());
                if (id && VORN::OM::IsSubClass(o->GetClassId(), id) &&
                    (!typedClass || VORN::OM::IsSubClass(id, typedClass))) {
                    found = s;
                    typedClass = id;
                }
            }
        }
    }
    if (type)
        *type = RM_ask_entity_type(tag);
    if (subtype)
        *subtype = found;
}

void RM_define_entity_subtype(const char* className, int subtype)
{
    if (className)
        classSubtypes().emplace_back(className, subtype);
}

void HOST_set_entity_subtype(tag_t object, int subtype)
{
    if (subtype < 0)
        objectSubtypes().erase(object);
    else
        objectSubtypes()[object] = subtype;
}

// A null directory is stored as "", which PART_get_part_directory answers just like a part without
// an entry.
void HOST_set_part_directory(tag_t part, const char* directory) { directories()[part] = directory ? directory : ""; }
