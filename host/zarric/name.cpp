/*
 * Checks, shortens and invents names for CAM objects, and finds objects by user name. Validation
 * asks the answers scripted by tests first and applies the real rules only when none holds; the
 * feature-name check builds on it and adds corrections of its own. The user names given by tests
 * sit in one list that the iterator walks by index. Scripted answers, corrections and user names
 * are shared by all callers until the host reset clears them.
 */
#include "name.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "dostrel/user_name.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "corvane/param.hpp"
#include <cstdio>
#include <set>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {
// Bytes from 0x80 up pass unexamined, so the characters of a multibyte encoding are accepted
// without being decoded.
bool allowed(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || c >= 0x80;
}

// Indexed by CAM_name_error_t, so the order must follow that enum.
const char* const kReasons[] = {"", "The name is empty.", "The name is too long.",
                                "The name holds a character that names may not hold."};

// Scripted refusals, name to error. The transparent comparison lets a lookup use a string_view
// without building a string; the map is never deleted, so it stays usable during exit.
std::map<std::string, int, std::less<>>& refused()
{
    static auto* names = new std::map<std::string, int, std::less<>>;
    return *names;
}
struct UserName {
    tag_t object;
    int type;
    std::string name;
};
std::vector<UserName>& userNames()
{
    static auto* names = new std::vector<UserName>;
    return *names;
}

int g_refuseEvery = CAM_NAME_OK; // the answer for every name a test gave, 0 for none
HOST_RESET_HOOK([] {
    refused().clear();
    g_refuseEvery = CAM_NAME_OK;
});
HOST_RESET_HOOK([] { userNames().clear(); });

// True for the bytes 10xxxxxx, which in UTF-8 continue a character and never start one.
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes of the first maxLength characters of name.
std::size_t prefixBytes(const char* name, int maxLength)
{
    // Each round takes one lead byte and the continuation bytes after it, so a character is never
    // split. For "aéb" and maxLength 2, 'a' brings at to 1 and the two bytes of 'é' bring it to 3.
    // The NUL ends the loop for shorter names.
    std::size_t at = 0;
    for (int n = 0; name[at] && n < maxLength; ++n) {
        ++at;
        while (name[at] && continuation(static_cast<unsigned char>(name[at])))
            ++at;
    }
    return at;
}
} // namespace

int CAM_name_validate(int, const char* name, int report)
{
    int error = CAM_NAME_OK;
    auto it = name ? refused().find(std::string_view(name)) : refused().end();
    // The order decides: an answer for this one name beats the answer for every name, and both
    // beat the rules, so a test can refuse even a well-formed name.
    if (it != refused().end())
        error = it->second;
    else if (g_refuseEvery)
        error = g_refuseEvery;
    else if (!name || !*name)
        error = CAM_NAME_EMPTY;
    else if (std::strlen(name) > static_cast<std::size_t>(CAM_NAME_MAX_LENGTH))
        error = CAM_NAME_TOO_LONG;
    else
        for (const char* c = name; *c; ++c)
            if (!allowed(static_cast<unsigned char>(*c))) {
                error = CAM_NAME_BAD_CHARACTER;
                break;
            }
    // A test may script an error outside the enum; the range check keeps it from indexing past
    // kReasons and a general text is noted instead.
    if (error && report)
        ERROR_note("name", __LINE__, "%s",
                   error > 0 && error <= CAM_NAME_BAD_CHARACTER ? kReasons[error] : "The name is refused.");
    return error;
}

CAM_name_result_t CAM_name_validate_no_uc(int classId, const char* name, int report)
{
    return static_cast<CAM_name_result_t>(CAM_name_validate(classId, name, report));
}

void HOST_refuse_name(const char* name, int error)
{
    if (error)
        refused()[name ? name : ""] = error;
    else
        refused().erase(name ? name : "");
}

void HOST_refuse_every_name(int error) { g_refuseEvery = error; }

bool TemporaryNameLength(const char* name, int maxLength)
{
    // A negative limit fails every name, the null one too, which would otherwise pass as having no
    // characters.
    if (maxLength < 0)
        return false;
    // The name fits exactly when its prefix of maxLength characters ends at the NUL.
    return !name || name[prefixBytes(name, maxLength)] == '\0';
}

void TemporaryNameString(const char* name, char* buffer, int maxLength)
{
    if (!buffer)
        ERROR_raise("name", __LINE__, 1630004, "TemporaryNameString received no buffer.");
    // A null name or a limit of zero or less gives n = 0, so nothing is copied and the buffer
    // becomes an empty string.
    const std::size_t n = name && maxLength > 0 ? prefixBytes(name, maxLength) : 0;
    if (n)
        std::memcpy(buffer, name, n);
    buffer[n] = '\0';
}

VORN::UString TemporaryNameUString(const char* name) { return VORN::UString(name); }

UserNameIterator::UserNameIterator(tag_t part, int type, const char* name)
    : m_part(part), m_type(type), m_name(name ? name : "")
{
}

tag_t UserNameIterator::Next()
{
    const std::vector<UserName>& names = userNames();
    while (m_at < names.size()) {
        // The index moves on before the tests, so the next call resumes behind the object returned
        // here.
        const UserName& u = names[m_at++];
        if (u.type != m_type || u.name != m_name)
            continue;
        const VORN::OM::Object* object = TAG_ask_pointer_of_tag(u.object);
        const PART_part* part = object ? PART_ask_part_of_object_p(object) : nullptr;
        if (part && part->GetObjectTag() == m_part)
            return u.object;
    }
    // Only these two types have a second source of names; for others the search ends with the
    // given names.
    if (m_type != 14 && m_type != 15)
        return NULL_TAG;
    const std::vector<tag_t> live = HOST_live_tags();
    while (m_namedAt < live.size()) {
        const tag_t tag = live[m_namedAt++];
        const VORN::OM::Object* object = TAG_ask_pointer_of_tag(tag);
        // The cheap tests come before the part lookup; the object must exist, be of the wanted
        // entity type and carry the name.
        if (!object || RM_ask_entity_type(tag) != m_type || m_name != VORN::OM::UserObjectName::Get(object))
            continue;
        const PART_part* part = PART_ask_part_of_object_p(object);
        if (part && part->GetObjectTag() == m_part)
            return tag;
    }
    return NULL_TAG;
}

void UserNameIterator::Reset(const char* name)
{
    m_name = name ? name : "";
    m_at = 0;
    m_namedAt = 0;
}

void HOST_set_user_name(tag_t object, int type, const char* name)
{
    if (!TAG_ask_pointer_of_tag(object))
        ERROR_raise("name", __LINE__, 580105, "Tag %u names no object.", object);
    // One entry per object and type: renaming changes it in place, so the object keeps its
    // position in the iterator's order.
    for (UserName& u : userNames())
        if (u.object == object && u.type == type) {
            u.name = name ? name : "";
            return;
        }
    userNames().push_back({object, type, name ? name : ""});
}

// ---- Names of manufacturing features.

namespace {
std::map<std::string, std::string> g_corrections;
HOST_RESET_HOOK([] { g_corrections.clear(); });
} // namespace

bool MANUFACT_is_name_valid(const char* name, char** corrected)
{
    if (corrected)
        *corrected = nullptr;
    const std::string text = name ? name : "";
    // Corrections come before the rules, so a name the rules would refuse counts as valid once it
    // has one. Null was turned into "" above and shares its entry.
    auto it = g_corrections.find(text);
    if (it != g_corrections.end()) {
        if (corrected)
            *corrected = SM_string_copy(it->second.c_str());
        return true;
    }
    // The empty name must be accepted here, as CAM_name_validate would answer CAM_NAME_EMPTY.
    // Report 0 keeps a refusal out of the error log.
    return text.empty() || CAM_name_validate(0, text.c_str(), 0) == CAM_NAME_OK;
}

void HOST_set_name_correction(const char* name, const char* corrected)
{
    if (corrected)
        g_corrections[name ? name : ""] = corrected;
    else
        g_corrections.erase(name ? name : "");
}

void CAM_ask_default_name(int, const char* base, char name[CAM_DEFAULT_NAME_BUFSIZE])
{
    std::string stem = base && *base ? base : "OBJECT";
    // The 12 bytes kept free hold "_", up to 10 digits of a 32-bit number and the NUL, so the
    // number is never cut off: 529 - 12 leaves 517 for the stem.
    stem.resize(std::min<std::size_t>(stem.size(), CAM_DEFAULT_NAME_BUFSIZE - 12));
    std::set<std::string> taken;
    for (VORN::OM::Object* o : HOST_live_objects(PARAM::ClassId))
        taken.insert(corvane::NameOf(static_cast<PARAM*>(o)));
    // Gaps are filled: with MILL_1 and MILL_3 taken, the base MILL gives MILL_2.
    for (unsigned n = 1;; ++n) {
        std::snprintf(name, CAM_DEFAULT_NAME_BUFSIZE, "%s_%u", stem.c_str(), n);
        if (!taken.count(name))
            return;
    }
}
