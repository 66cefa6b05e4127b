#pragma once
#include "host_export.hpp"
#include <exception>
#include <string>
#include <vector>

namespace VORN::ERROR {
// The host's error exception: number, formatted message and where it was raised.
class HOST_API Exception : public std::exception {
public:
    Exception(int number, std::string message, std::string file, int line);
    int Number() const { return m_number; }
    const std::string& Message() const { return m_message; }
    const std::string& File() const { return m_file; }
    int Line() const { return m_line; }
    // A catcher that converts the error adds its own position before handling or rethrowing.
    void AddSourcePosition(const char* file, int line);
    const std::vector<std::string>& Positions() const { return m_positions; }
    // The kind of the error; 1 marks an error that catchers pass on unchanged. 0 by default.
    int Kind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    int m_number;
    std::string m_message;
    std::string m_file;
    int m_line;
    std::vector<std::string> m_positions;
    int m_kind = 0;
};
} // namespace VORN::ERROR

[[noreturn]] HOST_API void ERROR_raise(const char* file, int line, int number, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// Raises an error of that number without a source position (File() empty, Line() 0): the code that catches it
// adds its own.
[[noreturn]] HOST_API void ERROR_exception(int number, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The host's internal error, numbered ERROR_INTERNAL_NUMBER; never returns.
constexpr int ERROR_INTERNAL_NUMBER = 1990000;
[[noreturn]] HOST_API void ERROR_internal(const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
HOST_API void ERROR_assertion_failed(const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
HOST_API void ERROR_note(const char* file, int line, const char* format, ...) __attribute__((format(printf, 3, 4)));
// A line of the host's error log, without a source position.
HOST_API void ERROR_lprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Internal checks report only above level 0; tests set it.
HOST_API extern int MACH__checking_level;

// Test surface.
struct HOST_Report {
    std::string file;
    int line;
    std::string text;
};
HOST_API const std::vector<HOST_Report>& HOST_assertions();
HOST_API const std::vector<HOST_Report>& HOST_notes();
// What ERROR_lprintf wrote, one text per call; cleared with the reports.
HOST_API const std::vector<std::string>& HOST_log_lines();
HOST_API void HOST_clear_reports();
