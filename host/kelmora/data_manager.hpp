#pragma once
// The managed environment: a data manager that names parts by managed names and knows which parts come
// before the work part in a process.
#include "dostrel/om.hpp"
#include "dostrel/ustring.hpp"

#include <string>
#include <vector>

// Whether the session runs under the data manager.
HOST_API bool RTENV_ask_pyxmanager_active();

// Fills parts with the managed names of the work part's predecessors; *found tells whether there are any.
// Journal "PYXMGR_cam_getPredecessors(<work part>)".
HOST_API void PYXMGR_cam_getPredecessors(tag_t workPart, bool* found, std::vector<VORN::UString>& parts);
// The tag of the part of that managed name (0: none); its process name goes to process
// (PYXMGR_PROCESS_BUFSIZE bytes). Journal "PYXMGR_cam_getValidPartTag(<name>)".
constexpr int PYXMGR_PROCESS_BUFSIZE = 133;
HOST_API tag_t PYXMGR_cam_getValidPartTag(const VORN::UString& name, char* process);
// The managed name of the part of that file name, as a host-heap text the caller frees with SM_free; null when
// the part has none.
HOST_API void PYXMGR_cam_convert_name_to_cli(const char* fileName, char** name);

// Test surface; the host reset brings the defaults back: not managed, no predecessors, no managed parts.
HOST_API void HOST_set_pyxmanager_active(bool on);
HOST_API void HOST_set_pyx_predecessors(const std::vector<std::string>& names);
// A managed part: its managed name, the file name it converts from (empty: none) and its process name. Given
// again for a name, it replaces what was given for it.
HOST_API void HOST_set_pyx_part(const char* name, tag_t part, const char* fileName, const char* process);
// The process name of the managed part of that name, given or changed after the part (a name not given yet
// becomes a managed name of no part).
HOST_API void HOST_set_pyx_process(const char* name, const char* process);
