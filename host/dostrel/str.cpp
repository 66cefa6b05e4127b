#include "str.hpp"

#include <cstdio>
#include <strings.h>

int STR_compare_i(const char* a, const char* b) { return strcasecmp(a ? a : "", b ? b : ""); }

int STR_vsnprintf(char* buffer, std::size_t size, const char* format, va_list args)
{
    return std::vsnprintf(buffer, size, format ? format : "", args);
}

const char* nat110(const char* text) { return text ? text : ""; }
