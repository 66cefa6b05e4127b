#pragma once
// Names of CAM objects: the check a new name must pass.
#include "dostrel/ustring.hpp"
#include "dostrel/host_export.hpp"
#include "dostrel/om.hpp"

#include <cstddef>
#include <string>

// Why a name is rejected; 0 is a valid name.
enum CAM_name_error_t : int {
    CAM_NAME_OK = 0,
    CAM_NAME_EMPTY = 1,
    CAM_NAME_TOO_LONG = 2,
    CAM_NAME_BAD_CHARACTER = 3,
};
constexpr int CAM_NAME_MAX_LENGTH = 132;

// Checks a name (locale encoding) for objects of the class: letters, digits, '_', '-', '.' and non-ASCII
// characters, at most CAM_NAME_MAX_LENGTH bytes. With report set, a rejection is also noted in the error log.
HOST_API int CAM_name_validate(int classId, const char* name, int report);
// What CAM_name_validate_no_uc answers: a CAM_name_error_t.
using CAM_name_result_t = CAM_name_error_t;
// The same check for a name whose letter case is kept as given; the refusals a test gave hold for it too.
HOST_API CAM_name_result_t CAM_name_validate_no_uc(int classId, const char* name, int report);

// Test surface: CAM_name_validate answers error for this name (0: the rules above again), until the host reset.
HOST_API void HOST_refuse_name(const char* name, int error = CAM_NAME_BAD_CHARACTER);
// Test surface: CAM_name_validate answers error for every name, null and empty ones too (0: the rules again),
// until the host reset; an answer HOST_refuse_name gave one name still holds for it.
HOST_API void HOST_refuse_every_name(int error = CAM_NAME_BAD_CHARACTER);

// Default names. Lengths count characters (UTF-8), not bytes.
// Whether the name has at most maxLength characters (a null name has none).
HOST_API bool TemporaryNameLength(const char* name, int maxLength);
// Copies the first maxLength characters at most, with a NUL; buffer holds 4 * maxLength + 1 bytes.
HOST_API void TemporaryNameString(const char* name, char* buffer, int maxLength);
// The name as a text of the host (null: empty).
HOST_API VORN::UString TemporaryNameUString(const char* name);

// The objects of a part that carry a user name of one type: each such object once, in the order the
// names were given. Objects deleted since are passed over. For entity types 14 (boundaries) and 15 (groups) the
// objects of that entity type named so (OM::UserObjectName) follow, in tag order.
class HOST_API UserNameIterator {
public:
    UserNameIterator(tag_t part, int type, const char* name);
    // The next object with the name; NULL_TAG when there is none left.
    tag_t Next();
    // Starts again from the first object, for another name.
    void Reset(const char* name);

private:
    tag_t m_part;
    int m_type;
    std::string m_name;
    std::size_t m_at = 0;
    std::size_t m_namedAt = 0; // among the live tags, for types 14 and 15
};

// Test surface: gives a live object a user name of a type (61 for display layouts); its part is the part
// the object belongs to. Names are forgotten at the host reset.
HOST_API void HOST_set_user_name(tag_t object, int type, const char* name);

// ---- Names of manufacturing features.

// Whether a name (locale encoding) may name a manufacturing feature: an empty or null one, or one that
// CAM_name_validate accepts. *corrected is null, or a host-heap text (free it with SM_free) of the form the
// name is to take: a test gives it with HOST_set_name_correction, and then the name counts as valid.
HOST_API bool MANUFACT_is_name_valid(const char* name, char** corrected);
// Test surface: the corrected form MANUFACT_is_name_valid gives for exactly that name (null: none again); the
// host reset forgets them.
HOST_API void HOST_set_name_correction(const char* name, const char* corrected);

// ---- Default names of new objects.
constexpr int CAM_DEFAULT_NAME_BUFSIZE = 4 * CAM_NAME_MAX_LENGTH + 1;
// A name for a new object of the class: the base (cut to fit), "_" and the first number from 1 up that no live
// PARAM is named with; "OBJECT" stands in for an empty or null base.
HOST_API void CAM_ask_default_name(int classId, const char* base, char name[CAM_DEFAULT_NAME_BUFSIZE]);
