#pragma once
// Errors shown to the user: the text of an error number and the report that shows it.
#include "host_export.hpp"

#include <string>
#include <vector>

constexpr int ERROR_DECODE_BUFSIZE = 133;

// The text of an error number into a buffer of ERROR_DECODE_BUFSIZE bytes: the text a test gave it, else
// "Error <code>".
HOST_API void ERROR_decode(int code, char* text);
// Shows an error to the user; recorded.
HOST_API void TSERR_report_error(int severity, const char* text, int show, int code);

// Test surface: the text of an error number (null: the default again); the errors reported, in order.
// The host reset forgets both.
struct HOST_ReportedError {
    int severity;
    std::string text;
    int show;
    int code;
};
HOST_API void HOST_set_error_text(int code, const char* text);
HOST_API const std::vector<HOST_ReportedError>& HOST_reported_errors();
