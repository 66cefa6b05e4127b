#pragma once
// The error code a caller leaves for the system's error reporting, and errors closed after they were handled.
#include "dostrel/host_export.hpp"

#include <string>
#include <utility>
#include <vector>

namespace VORN::ERROR {
class Exception;
}

// Sets the pending error code and its text (null: none); code 0 clears it.
HOST_API void CERR__set_error_code(int code, const char* text);
// Closes an error the caller caught and handled: it goes no further.
HOST_API void CERR_close_error(const VORN::ERROR::Exception& error);

// Raises the error with the text, as the system's abort of an operation.
[[noreturn]] HOST_API void CERR_error_abort(int number, const char* text);
// The error dialog, with its title and text; recorded.
HOST_API void mtErrorDialog(const char* title, const char* text);

// Test surface; the reset clears it all.
HOST_API int HOST_cerr_error_code();
HOST_API std::string HOST_cerr_error_text();
// Calls of CERR__set_error_code with code 0.
HOST_API int HOST_cerr_clears();
// The numbers of the errors closed, in order.
HOST_API std::vector<int> HOST_closed_errors();
// Each error dialog: title and text.
HOST_API std::vector<std::pair<std::string, std::string>> HOST_error_dialogs();
