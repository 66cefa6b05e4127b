#pragma once
// Program data of user-defined operations: the environment variable that locates the user
// program and whether the operation selects a tool.
#include "corvane/param.hpp"

constexpr int UDOP_ENV_VAR_BUFSIZE = 80; // callers' buffers of UDOP_ask_env_var_name

// The program data of one user-defined operation.
class HOST_API UDOP_data {
public:
    explicit UDOP_data(UDOP* operation) : m_operation(operation) {}
    // Stores the name (a null name clears it); longer names are cut to the buffer size.
    void set_env_var_name(const char* name);

private:
    UDOP* m_operation;
};

// Copies the name into a buffer of UDOP_ENV_VAR_BUFSIZE.
HOST_API void UDOP_ask_env_var_name(UDOP* operation, char* buffer);
// 1: the operation selects a tool; other values are kept as set.
HOST_API int UDOP_ask_tool_flag(UDOP* operation);
HOST_API void UDOP_set_tool_flag(UDOP* operation, int flag);
HOST_API UDOP_data ask_udop_data(UDOP* operation);
