#pragma once
// Callback lists by reason: listeners register for a reason name, and whoever raises the reason calls them all
// with a record of the reason's own layout.
#include "dostrel/host_export.hpp"

#include <string>
#include <vector>

using CALLBACK_fn = void (*)(void* record, void* data);

// The number of the reason: 1 or more once a listener registered for it, else 0.
HOST_API int CALLBACK_ask_reason_number(const char* reason);
// Calls every listener of the reason, in the order they registered, with the record; nothing for an unknown number.
HOST_API void CALLBACK_call_list(int reason, void* record);

// Test surface: registers a listener (a test's function) for the reason and answers the reason's number; the host
// reset forgets every listener and number.
HOST_API int HOST_register_callback(const char* reason, CALLBACK_fn fn, void* data);
// The reasons called so far, by name, in order.
HOST_API const std::vector<std::string>& HOST_callback_calls();
