#pragma once
// Milling answers of the CAM core: the select-tool flag of mill machine-control operations, and whether
// the blank overhang applies to tracing.
#include "corvane/operations.hpp"

// 1: the operation selects a tool; other values are kept as set. 0 on a new operation. A null operation
// raises PARAM_ERROR_BAD_ARGUMENT.
HOST_API int MMCOP_ask_tool_flag(MMCOP* operation);
HOST_API void MMCOP_set_tool_flag(MMCOP* operation, int flag);

// False unless a test sets it.
HOST_API bool CAM_apply_blank_overhang_to_tracing();

// Test surface; every host reset switches it off.
HOST_API void HOST_set_apply_blank_overhang_to_tracing(bool on);
