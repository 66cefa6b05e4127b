#include "str.hpp"

#include <strings.h>

int STR_compare_i(const char* a, const char* b) { return strcasecmp(a ? a : "", b ? b : ""); }
