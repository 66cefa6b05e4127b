#pragma once
// The customer defaults of the site: CCD_ask_<name>, one per row of ambrel/customer_defaults.def.
#include "dostrel/host_export.hpp"

#include "ambrel/customer_defaults.def"

// How the host holds each kind of row (a new kind adds its pair of macros here and in the source):
//   INT     int CCD_ask_x(); test surface HOST_set_CCD_x(int)
//   DOUBLE  double CCD_ask_x(); test surface HOST_set_CCD_x(double)
#define CCD_DECLARE_INT(name)                                                                                       \
    HOST_API int CCD_ask_##name();                                                                                  \
    HOST_API void HOST_set_CCD_##name(int value);
#define CCD_DECLARE_DOUBLE(name)                                                                                    \
    HOST_API double CCD_ask_##name();                                                                               \
    HOST_API void HOST_set_CCD_##name(double value);
#define CCD_DECLARE(kind, name, initial) CCD_DECLARE_##kind(name)
CCD_DEFAULTS(CCD_DECLARE)
#undef CCD_DECLARE

// Test surface: every default back to its row's value (also done by the host reset).
HOST_API void HOST_reset_customer_defaults();
