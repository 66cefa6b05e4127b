#pragma once
// The CAM session's preferences: CP_ask_<preference> and CP_set_<preference>, one pair per row of
// corvane/preferences.def, plus the template set in use.
#include "dostrel/host_export.hpp"

#include "corvane/preferences.def"

// The core's geometry selection types (values 1 to 12).
enum CCD_GEOMETRY_type_t : int {};

constexpr int CP_TEXT_BUFSIZE = 257; // texts of at most 256 characters

// How the core holds each kind of row:
//   BOOL       bool CP_ask_x(), CP_set_x(bool)
//   FLAG       int CP_ask_x() (non-zero is on), CP_set_x(int)
//   MAPPED     int CP_ask_x(), CP_set_x() switches on; CP_set_Rcs_is_notMapped() switches off
//   INT, CSYS, ACCURACY   int CP_ask_x(), CP_set_x(int)
//   DOUBLE     double CP_ask_x(), CP_set_x(double)
//   SELECTION  CCD_GEOMETRY_type_t CP_ask_x(), CP_set_x(CCD_GEOMETRY_type_t)
//   DIRECTORY  CP_ask_x(char[CP_TEXT_BUFSIZE]), CP_set_x(const char*) (longer texts are cut at 256)
#define CP_DECLARE_BOOL(p) HOST_API bool CP_ask_##p(); HOST_API void CP_set_##p(bool value);
#define CP_DECLARE_FLAG(p) HOST_API int CP_ask_##p(); HOST_API void CP_set_##p(int value);
#define CP_DECLARE_MAPPED(p) HOST_API int CP_ask_##p(); HOST_API void CP_set_##p();
#define CP_DECLARE_INT(p) CP_DECLARE_FLAG(p)
#define CP_DECLARE_CSYS(p) CP_DECLARE_FLAG(p)
#define CP_DECLARE_ACCURACY(p) CP_DECLARE_FLAG(p)
#define CP_DECLARE_DOUBLE(p) HOST_API double CP_ask_##p(); HOST_API void CP_set_##p(double value);
#define CP_DECLARE_SELECTION(p)                                                                                     \
    HOST_API CCD_GEOMETRY_type_t CP_ask_##p();                                                                      \
    HOST_API void CP_set_##p(CCD_GEOMETRY_type_t value);
#define CP_DECLARE_DIRECTORY(p)                                                                                     \
    HOST_API void CP_ask_##p(char buffer[CP_TEXT_BUFSIZE]);                                                         \
    HOST_API void CP_set_##p(const char* value);
#define CP_DECLARE(kind, attribute, Accessor, preference, initial) CP_DECLARE_##kind(preference)
CP_PREFERENCES_FIRST(CP_DECLARE)
CP_PREFERENCES_SECOND(CP_DECLARE)
#undef CP_DECLARE
#define CP_DECLARE_OTHER(kind, preference, initial) CP_DECLARE_##kind(preference)
CP_PREFERENCES_OTHER(CP_DECLARE_OTHER)
#undef CP_DECLARE_OTHER

HOST_API void CP_set_Rcs_is_notMapped();

// The template set in use: a template-set file name, or "no_opt_name" for none.
HOST_API void CP_ask_template_set_used(char buffer[CP_TEXT_BUFSIZE]);
HOST_API void CP_set_template_set_used(const char* name);

// Test surface: every preference back to its default (also done by the host reset).
HOST_API void HOST_reset_preferences();
