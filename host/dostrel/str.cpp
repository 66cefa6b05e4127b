/*
 * Small text helpers over the C library that read a null text or format as "". STR_snprintf passes
 * its arguments on to STR_vsnprintf, so both cut and count alike.
 */
#include "str.hpp"

#include <cstdio>
#include <strings.h>

int STR_compare_i(const char* a, const char* b) { return strcasecmp(a ? a : "", b ? b : ""); }

int STR_vsnprintf(char* buffer, std::size_t size, const char* format, va_list args)
{
    return std::vsnprintf(buffer, size, format ? format : "", args);
}

const char* nat110(const char* text) { return text ? text : ""; }

int STR_snprintf(char* buffer, std::size_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int n = STR_vsnprintf(buffer, size, format, args);
    va_end(args);
    return n;
}

bool PYX_STRING_contain_illegal_char(const char* text)
{
    for (const char* p = text ? text : ""; *p; ++p) {
        // Unsigned first: where char is signed, a UTF-8 byte such as 0xC3 would be negative and
        // fail the 0x80 test.
        const auto c = static_cast<unsigned char>(*p);
        const bool allowed = c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                             (c >= 'A' && c <= 'Z') || c == '_' || c == '-' || c == '.';
        if (!allowed)
            return true;
    }
    return false;
}
