#pragma once
// The CAM session and its files: the configuration file, template sets and file names.
#include "dostrel/om.hpp"

class PARAM;
class NCGRP;
class CAM_template_parts;

constexpr int CAM_FILE_SPEC_BUFSIZE = 257; // file names of at most 256 characters

class HOST_API CAM_session {
public:
    const char* ask_configuration_file() const;
    const char* ask_default_template_file() const;
    // Loads the configuration of the file; it becomes the session's configuration file.
    void load_configuration(const char* file);
    // Makes the file the session's configuration file without loading it.
    void set_configuration_file(const char* file);
    // The service that loads template parts and finds their objects (corvane/template_parts.hpp); null while a
    // test removed it.
    CAM_template_parts* ask_template_parts() const;
};

HOST_API CAM_session* CAM_session_ask_current();
HOST_API bool CAM_session_has_template_lib();
HOST_API bool CAM_session_has_setup_dbc();
// Whether the part being edited is an object of the setup library.
HOST_API bool SETUP_is_lib_object();
// The CAM setup of a part: its views of the part's groups and operations.
class HOST_API SETUP {
public:
    explicit SETUP(tag_t part) : m_part(part) {}
    tag_t ask_part() const { return m_part; }
    // The root group of the geometry view; null when the view has none.
    PARAM* ask_geometry_root() const;
    // The parent link of the geometry view: an operation's geometry group (its nearest ancestor group of the
    // geometry kind, else its parent), any other object's parent; null at the top.
    PARAM* ask_geometry_parent(const PARAM* object) const;

private:
    tag_t m_part;
};
// The setup of the work part; null when it has none.
HOST_API SETUP* SETUP_ask_current_setup();
// The setup of a part; null when the part has none.
HOST_API SETUP* SETUP__ask_setup_of_part_tag(tag_t part);
// The root group of the setup's geometry view, as ask_geometry_root(); null for a null setup.
HOST_API PARAM* SETUP_ask_geom_root(SETUP* setup);
// The first group below the root (at any depth, in the order the groups were made) whose name is exactly the
// name; null for none, a null root and a null or empty name. Not traced.
HOST_API PARAM* NCGRP_find_member_by_name(PARAM* root, const char* name);

// Whether geometry is edited in the old-style dialogs, which keep no geometry lists of their own.
HOST_API bool CAM_ask_run_old_style_geometry_dialogs();

// Expands ${NAME} from the environment and checks a file name of the given type.
// Returns 0 when it is not valid (an unset variable, more than 256 characters, or no such file), 1 when
// it names an existing file, 2 when it is empty. The expansion goes to expanded (CAM_FILE_SPEC_BUFSIZE
// bytes, may be null); it is empty when the file name is not valid.
HOST_API int CAM_validate_file_spec(char* spec, int type, int, char* expanded);

// Option files (template sets). *error is 0 when the file name names an existing file.
enum OPT_error_t : int { OPT_OK = 0, OPT_EMPTY = 1, OPT_BAD_SPEC = 2, OPT_NO_FILE = 3 };
HOST_API void OPT_validate_file_spec(const char* spec, int type, int* error);
// Splits into folder and file name (each CAM_FILE_SPEC_BUFSIZE bytes, may be null); an error when there is
// no file name.
HOST_API void OPT_split_file_spec(const char* spec, int type, char* directory, char* name, int* error);

// Test surface: the session's state; a host reset restores an empty configuration file and default
// template file, no template library, no setup database, no library object and new-style geometry dialogs.
HOST_API void HOST_set_session_configuration_file(const char* file);
HOST_API void HOST_set_default_template_file(const char* file);
HOST_API void HOST_set_template_lib(bool has);
HOST_API void HOST_set_setup_dbc(bool has);
HOST_API void HOST_set_setup_lib_object(bool is);
HOST_API void HOST_set_run_old_style_geometry_dialogs(bool on);
HOST_API int HOST_configuration_loads(); // load_configuration calls so far
// Setups: the work part has one, other parts none, until a test says otherwise; the root of a part's geometry
// view (none by default). The host reset forgets both.
HOST_API void HOST_set_part_setup(tag_t part, bool has);
HOST_API void HOST_set_geometry_view_root(tag_t part, PARAM* root);
// The file checks take the file name (as expanded) for an existing file or for a missing one, whatever the
// disk holds, until the host reset. Given for the empty name, it decides for empty and null names too.
HOST_API void HOST_set_file_exists(const char* path, bool exists);

// The members of a setup (corvane/setup_members.cpp).
struct RING_header_s;
struct CMEM_pool_s;
// The root of the setup's task tree; null until a test gives the setup's part one (HOST_set_task_root).
HOST_API PARAM* SETUP_ask_task_root(SETUP* setup);
// The member collection: every PARAM under the root (not the root itself), in the order they were made, as a ring
// list in the pool with each PARAM as its node's data. An empty list for a null root.
HOST_API RING_header_s* SETUP_ask_members(SETUP* setup, PARAM* root, CMEM_pool_s* pool);
// Mode 1 takes the suppressed objects out of the list; other modes leave it.
HOST_API void SETUP_remove_suppressed(SETUP* setup, RING_header_s* list, int mode);
// Test surface, forgotten at the host reset: the task root of a part's setup; objects marked suppressed.
HOST_API void HOST_set_task_root(tag_t part, PARAM* root);
HOST_API void HOST_set_suppressed(PARAM* object, bool suppressed);
