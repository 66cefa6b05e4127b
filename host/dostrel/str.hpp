#pragma once
// String utilities of the host.
#include "host_export.hpp"

#include <cstdarg>
#include <cstddef>

// Compares two texts as strcmp does, ignoring the case of ASCII letters; null reads as "".
HOST_API int STR_compare_i(const char* a, const char* b);
// vsnprintf: at most size - 1 bytes and a NUL (longer text is cut); the length the whole text would have.
HOST_API int STR_vsnprintf(char* buffer, std::size_t size, const char* format, va_list args)
    __attribute__((format(printf, 3, 0)));
// The message translation of a fixed text; the text itself here (null reads as "").
HOST_API const char* nat110(const char* text);

// ---- Formatting and names.
// snprintf: at most size - 1 bytes and a NUL (longer text is cut); the length the whole text would have.
HOST_API int STR_snprintf(char* buffer, std::size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
// Whether the text holds a character not allowed in names: the allowed ones are letters, digits, '_', '-', '.' and
// every non-ASCII byte (as zarric's name check). False for null and "".
HOST_API bool PYX_STRING_contain_illegal_char(const char* text);
