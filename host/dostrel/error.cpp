/*
 * Turns printf-style error calls into either a thrown exception or a stored report. The raising
 * functions format their message and throw, so control leaves through the exception; the
 * assertion, note and log functions append to their own list and return to the caller. Tests read
 * those lists through the accessors, and the host reset empties them.
 */
#include "error.hpp"
#include "om.hpp"
#include <cstdarg>
#include <cstdio>

int MACH__checking_level = 0;

namespace {
std::vector<HOST_Report> g_assertions;
std::vector<HOST_Report> g_notes;
std::vector<std::string> g_logLines;

// Formats in two passes: the first only measures, the second writes into a string of that size. An
// empty result or a formatting error gives an empty string. The caller keeps ownership of args and
// must still call va_end.
std::string vformat(const char* format, va_list args)
{
    va_list copy;
    // The measuring pass consumes its argument list, so it gets a copy and args stays fresh for
    // the writing pass.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    // The extra byte is for the terminator, which lands on the string's own: "abc" has size 3 and
    // is written with a limit of 4.
    if (n > 0)
        std::vsnprintf(out.data(), out.size() + 1, format, args);
    return out;
}
} // namespace

VORN::ERROR::Exception::Exception(int number, std::string message, std::string file, int line)
    : m_number(number), m_message(std::move(message)), m_file(std::move(file)), m_line(line)
{
}

void VORN::ERROR::Exception::AddSourcePosition(const char* file, int line)
{
    m_positions.push_back(std::string(file) + ":" + std::to_string(line));
}

void ERROR_raise(const char* file, int line, int number, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string message = vformat(format, args);
    va_end(args);
    throw VORN::ERROR::Exception(number, std::move(message), file ? file : "", line);
}

void ERROR_exception(int number, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string message = vformat(format, args);
    va_end(args);
    throw VORN::ERROR::Exception(number, std::move(message), "", 0);
}

void ERROR_internal(const char* file, int line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string message = vformat(format, args);
    va_end(args);
    throw VORN::ERROR::Exception(ERROR_INTERNAL_NUMBER, std::move(message), file ? file : "", line);
}

void ERROR_assertion_failed(const char* file, int line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    g_assertions.push_back({file ? file : "", line, vformat(format, args)});
    va_end(args);
}

void ERROR_note(const char* file, int line, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    g_notes.push_back({file ? file : "", line, vformat(format, args)});
    va_end(args);
}

void ERROR_lprintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    g_logLines.push_back(vformat(format, args));
    va_end(args);
}

// These return the live lists, so a reference held across a clear or reset shows them emptied.
const std::vector<HOST_Report>& HOST_assertions() { return g_assertions; }
const std::vector<HOST_Report>& HOST_notes() { return g_notes; }
const std::vector<std::string>& HOST_log_lines() { return g_logLines; }
void HOST_clear_reports()
{
    g_assertions.clear();
    g_notes.clear();
    g_logLines.clear();
}

// Reports of one test are no concern of the next.
HOST_RESET_HOOK([] { HOST_clear_reports(); });
