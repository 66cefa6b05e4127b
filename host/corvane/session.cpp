/*
 * Keeps the CAM session in one in-memory state, which the HOST_set_ functions fill and the
 * session, file-name and setup functions read. File checks expand environment references first,
 * then ask the answers given by tests, and only then the disk. Setup requests go through one check
 * of whether the part has a setup, and make the SETUP object at the first request. Geometry roots
 * are held as tags and resolved at each read. The host reset replaces the whole state, so strings
 * and SETUP pointers handed out before it must not be used afterwards.
 */
#include "session.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"
#include "corvane/param.hpp"
#include "kelmora/part.hpp"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {
struct SessionState {
    std::string configurationFile;
    std::string defaultTemplateFile;
    bool templateLib = false;
    bool setupDbc = false;
    bool setupLibObject = false;
    bool oldStyleGeometryDialogs = false;
    int loads = 0;
    std::map<std::string, bool> files; // set by tests: exists or not, whatever the disk holds
    std::map<tag_t, bool> setups;      // set by tests: whether the part has a setup
    std::map<tag_t, tag_t> geometryRoots;
    std::map<tag_t, std::unique_ptr<SETUP>> made;
};
SessionState& sessionState()
{
    // Allocated once and never deleted, so calls made while other static objects are being
    // destroyed still find it.
    static SessionState* s = new SessionState;
    return *s;
}
HOST_RESET_HOOK([] { sessionState() = SessionState{}; });
CAM_session g_session;

void sessionRecord(const char* call, const char* value)
{
    // A null value is journaled as an empty one, so the two cannot be told apart in the journal.
    if (HOST_journal_on())
        HOST_journal_record({call, "", 0, -1, value ? value : ""});
}

// ${NAME} from the environment; false for an unset variable or an unterminated reference.
bool expand(const char* spec, std::string& out)
{
    out.clear();
    for (const char* c = spec; *c;) {
        // A '$' without a following '{' is copied as an ordinary character. Testing c[0] first
        // keeps the read of c[1] inside the string, as it is at worst the terminator.
        if (c[0] == '$' && c[1] == '{') {
            const char* end = std::strchr(c + 2, '}');
            // On failure, out keeps what was expanded so far, so callers must use it only after a
            // true result.
            if (!end)
                return false;
            const char* value = std::getenv(std::string(c + 2, end).c_str());
            if (!value)
                return false;
            // With DIR set to /cam, "${DIR}/a.dat" becomes "/cam/a.dat". The inserted value is not
            // scanned again, so a reference inside it stays as plain text.
            out += value;
            c = end + 1;
        } else {
            out += *c++;
        }
    }
    return true;
}

bool isFile(const std::string& path)
{
    // The lookup uses the expanded name exactly as spelled; another spelling of the same path does
    // not match the test's entry.
    if (auto it = sessionState().files.find(path); it != sessionState().files.end())
        return it->second;
    // With the error code argument, a failing file system query gives false instead of throwing. A
    // folder is not a regular file and so counts as missing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// An empty file name is no file unless a test said what it is.
const bool* emptyNameAnswer()
{
    auto it = sessionState().files.find(std::string());
    // Null means that no test answered, which callers treat differently from an answer of false.
    // The pointer leads into the map and ends with the entry.
    return it != sessionState().files.end() ? &it->second : nullptr;
}

void sessionCopyOut(const std::string& text, char* buffer)
{
    if (!buffer)
        return;
    // strncpy writes no terminator when the text fills all 256 characters, hence the line after
    // it. It also pads short texts with zeros, so the buffer must have its full size even for a
    // short name.
    std::strncpy(buffer, text.c_str(), CAM_FILE_SPEC_BUFSIZE - 1);
    buffer[CAM_FILE_SPEC_BUFSIZE - 1] = '\0';
}
} // namespace

// The pointer belongs to the state's string: the next change of the configuration file or a host
// reset can invalidate it.
const char* CAM_session::ask_configuration_file() const { return sessionState().configurationFile.c_str(); }
const char* CAM_session::ask_default_template_file() const { return sessionState().defaultTemplateFile.c_str(); }

void CAM_session::load_configuration(const char* file)
{
    sessionRecord("load_configuration", file);
    // Only this call raises the count that HOST_configuration_loads returns;
    // set_configuration_file leaves it alone. A null file counts too.
    ++sessionState().loads;
    sessionState().configurationFile = file ? file : "";
}

void CAM_session::set_configuration_file(const char* file)
{
    sessionRecord("set_configuration_file", file);
    sessionState().configurationFile = file ? file : "";
}

CAM_session* CAM_session_ask_current() { return &g_session; }
bool CAM_session_has_template_lib() { return sessionState().templateLib; }
bool CAM_session_has_setup_dbc() { return sessionState().setupDbc; }
bool SETUP_is_lib_object() { return sessionState().setupLibObject; }
bool CAM_ask_run_old_style_geometry_dialogs() { return sessionState().oldStyleGeometryDialogs; }

int CAM_validate_file_spec(char* spec, int, int, char* expanded)
{
    // Cleared first so that the returns for an empty name or a failed expansion leave an empty
    // string. The spec must not share this buffer, or it would be emptied before it is read.
    sessionCopyOut("", expanded);
    if (!spec || !*spec) {
        const bool* exists = emptyNameAnswer();
        return exists ? (*exists ? 1 : 0) : 2;
    }
    std::string path;
    // The limit applies to the expanded name, not to the spec: 256 characters pass and fill the
    // buffer with their terminator, 257 fail.
    if (!expand(spec, path) || path.size() > CAM_FILE_SPEC_BUFSIZE - 1)
        return 0;
    sessionCopyOut(path, expanded);
    return isFile(path) ? 1 : 0;
}

void OPT_validate_file_spec(const char* spec, int, int* error)
{
    int e = OPT_OK;
    std::string path;
    // The checks run in the same order as in CAM_validate_file_spec, but a failed expansion and a
    // missing file, both 0 there, get separate codes here.
    if (!spec || !*spec) {
        const bool* exists = emptyNameAnswer();
        e = !exists ? OPT_EMPTY : *exists ? OPT_OK : OPT_NO_FILE;
    }
    else if (!expand(spec, path) || path.size() > CAM_FILE_SPEC_BUFSIZE - 1)
        e = OPT_BAD_SPEC;
    else if (!isFile(path))
        e = OPT_NO_FILE;
    if (error)
        *error = e;
}

void OPT_split_file_spec(const char* spec, int, char* directory, char* name, int* error)
{
    std::string s = spec ? spec : "";
    std::size_t slash = s.find_last_of('/');
    std::string dir = slash == std::string::npos ? "" : s.substr(0, slash);
    // "/cam/sets/a.opt" splits into "/cam/sets" and "a.opt"; "a.opt" alone has an empty folder,
    // and "/cam/" has an empty name and so is an error. References such as ${DIR} are not
    // expanded.
    std::string file = slash == std::string::npos ? s : s.substr(slash + 1);
    sessionCopyOut(dir, directory);
    sessionCopyOut(file, name);
    // Both parts have been copied by now whatever the result, each cut to 256 characters.
    if (error)
        *error = file.empty() || s.size() > CAM_FILE_SPEC_BUFSIZE - 1 ? OPT_BAD_SPEC : OPT_OK;
}

void HOST_set_session_configuration_file(const char* file) { sessionState().configurationFile = file ? file : ""; }
void HOST_set_default_template_file(const char* file) { sessionState().defaultTemplateFile = file ? file : ""; }
void HOST_set_template_lib(bool has) { sessionState().templateLib = has; }
void HOST_set_setup_dbc(bool has) { sessionState().setupDbc = has; }
void HOST_set_setup_lib_object(bool is) { sessionState().setupLibObject = is; }
void HOST_set_run_old_style_geometry_dialogs(bool on) { sessionState().oldStyleGeometryDialogs = on; }
int HOST_configuration_loads() { return sessionState().loads; }
// A null path is stored under the empty name, the entry that emptyNameAnswer looks up.
void HOST_set_file_exists(const char* path, bool exists) { sessionState().files[path ? path : ""] = exists; }

namespace {
bool hasSetup(tag_t part)
{
    // A tag that leads to no object has no setup, even if a test said that it has one.
    if (part == NULL_TAG || !TAG_ask_pointer_of_tag(part))
        return false;
    auto it = sessionState().setups.find(part);
    return it != sessionState().setups.end() ? it->second : part == CONTEXT_ask_work_part();
}

SETUP* setupOf(tag_t part)
{
    if (!hasSetup(part))
        return nullptr;
    // Each part keeps one SETUP, so repeated requests give the same pointer. If a test takes the
    // setup away, callers get null, but the object stays here and is handed out again once the
    // setup is back.
    std::unique_ptr<SETUP>& s = sessionState().made[part];
    if (!s)
        s = std::make_unique<SETUP>(part);
    return s.get();
}

PARAM* sessionParamOf(tag_t tag)
{
    VORN::OM::Object* o = TAG_ask_pointer_of_tag(tag);
    // The class is checked before the cast, so a tag that now leads to another kind of object
    // gives null.
    return o && VORN::OM::IsSubClass(o->GetClassId(), PARAM::ClassId) ? static_cast<PARAM*>(o) : nullptr;
}
} // namespace

PARAM* SETUP::ask_geometry_root() const
{
    auto it = sessionState().geometryRoots.find(m_part);
    return it == sessionState().geometryRoots.end() ? nullptr : sessionParamOf(it->second);
}

PARAM* SETUP::ask_geometry_parent(const PARAM* object) const
{
    if (!object)
        return nullptr;
    if (VORN::OM::IsSubClass(object->GetClassId(), OPR::ClassId))
        if (PARAM* group = object->ask_parent_of_kind(NCGRP_KIND_GEOMETRY))
            return group;
    return object->ask_parent();
}

SETUP* SETUP_ask_current_setup() { return setupOf(CONTEXT_ask_work_part()); }
SETUP* SETUP__ask_setup_of_part_tag(tag_t part) { return setupOf(part); }

PARAM* SETUP_ask_geom_root(SETUP* setup) { return setup ? setup->ask_geometry_root() : nullptr; }

PARAM* NCGRP_find_member_by_name(PARAM* root, const char* name)
{
    if (!root || !name || !*name)
        return nullptr;
    // The host's own walk: not traced.
    const bool trace = dostrel::g_readTraceOn;
    // The flag is put back after the loop, so nothing in between may return early, or tracing
    // would stay off.
    dostrel::g_readTraceOn = false;
    PARAM* found = nullptr;
    for (VORN::OM::Object* o : HOST_live_objects(NCGRP::ClassId)) {
        auto* group = static_cast<PARAM*>(o);
        if (std::strcmp(group->ask_name(), name) != 0 ||
            (found && found->GetObjectTag() < group->GetObjectTag()))
            continue;
        bool below = false;
        // The climb starts at the parent, so the root itself is not found by its own name.
        for (const PARAM* p = group->ask_parent(); p && !below; p = p->ask_parent())
            below = p == root;
        if (below)
            found = group;
    }
    dostrel::g_readTraceOn = trace;
    return found;
}

void HOST_set_part_setup(tag_t part, bool has) { sessionState().setups[part] = has; }
void HOST_set_geometry_view_root(tag_t part, PARAM* root)
{
    sessionState().geometryRoots[part] = root ? root->GetObjectTag() : NULL_TAG;
}
