#pragma once
// File paths: a part's folder and leaf name, and a file name without its extension.
#include "dostrel/host_export.hpp"

constexpr int PART_FILE_SPEC_BUFSIZE = 257; // folders and names of at most 256 bytes
// A folder or leaf longer than 256 bytes.
constexpr int PART_FILE_SPEC_TOO_LONG = 640041;

// Splits at the last '/' or '\': the folder without its separator ("" for none) and the leaf, each into a buffer
// of PART_FILE_SPEC_BUFSIZE bytes. 0, or the status a test gave (HOST_set_part_get_leaf_status), or
// PART_FILE_SPEC_TOO_LONG; the buffers are "" unless the answer is 0. Null reads as "".
HOST_API int PART_get_leaf(const char* path, char* directory, char* leaf);
// The name without its last extension (which -1; any other value removes every extension) into a buffer of
// PART_FILE_SPEC_BUFSIZE bytes. A leading dot starts no extension. 0, or the status a test gave
// (HOST_set_remove_extension_status), or PART_FILE_SPEC_TOO_LONG; "" unless the answer is 0.
HOST_API int CFI_remove_extension(const char* name, int which, char* out);

// Test surface: every call answers the status (0 again: the calls work), until the host reset.
HOST_API void HOST_set_part_get_leaf_status(int status);
HOST_API void HOST_set_remove_extension_status(int status);
