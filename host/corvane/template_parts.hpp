#pragma once
// The CAM session's template parts: parts of ready-made objects (feature processes and their operations) that
// the session loads by file name and whose objects it finds by name and class.
#include "corvane/session.hpp"

#include <string>
#include <vector>

// Answers of ask_part and load_part.
constexpr int CAM_TEMPLATE_PART_LOADED = 1981000;
constexpr int CAM_TEMPLATE_PART_ALREADY_LOADED = 1981001;
constexpr int CAM_TEMPLATE_PART_NOT_FOUND = 1981005;

// Part names compare without regard to letter case; object names exactly.
class HOST_API CAM_template_parts {
public:
    // CAM_TEMPLATE_PART_ALREADY_LOADED when the part of that name is loaded, else 0.
    int ask_part(const char* directory, const char* name);
    // The scripted answer (CAM_TEMPLATE_PART_LOADED by default); with an answer of 1981000 to 1981002 a template
    // part of that name becomes loaded.
    int load_part(const char* directory, const char* name);
    // The names of the loaded template parts, in the order they were given; false when the service has no list.
    bool ask_loaded_parts(int classId, std::vector<std::string>& names);
    // The names of the part's objects of the class (or a subclass), in the order they were given; false when
    // the part is not loaded or its list cannot be read.
    bool ask_object_names(const char* part, int classId, std::vector<std::string>& names);
    // The object of that name of the loaded part, of the class or a subclass; null for none.
    PARAM* find_object(const char* part, const char* name, int classId);
};

// Test surface; the host reset gives the session its service back and forgets every part, script and call.
HOST_API void HOST_remove_template_parts_service();
// A template part of that name, loaded or not yet; a part given again keeps its objects and takes the state.
HOST_API void HOST_add_template_part(const char* name, bool loaded);
// The object belongs to the template part (added unloaded when unknown), after those given before.
HOST_API void HOST_add_template_object(const char* part, PARAM* object);
// What load_part does from now on: answer with answer, or, with a non-zero raise, raise that error number.
HOST_API void HOST_script_template_part_load(int answer, int raise = 0);
// ask_loaded_parts gives no list.
HOST_API void HOST_set_no_template_part_list(bool none);
// ask_object_names cannot read the part's list.
HOST_API void HOST_set_template_objects_unreadable(const char* part, bool unreadable);
// Every call since the reset, in order: "ask_part(<directory>, <name>)", "load_part(<directory>, <name>)",
// "ask_loaded_parts", "ask_object_names(<part>)", "find_object(<part>, <name>)".
HOST_API const std::vector<std::string>& HOST_template_part_calls();
