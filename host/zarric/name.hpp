#pragma once
// Names of CAM objects: the check a new name must pass.
#include "dostrel/host_export.hpp"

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

// Test surface: CAM_name_validate answers error for this name (0: the rules above again), until the host reset.
HOST_API void HOST_refuse_name(const char* name, int error = CAM_NAME_BAD_CHARACTER);
