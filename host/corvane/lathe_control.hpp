#pragma once
// The select-tool flag of lathe machine-control operations, kept as the mill's is (corvane/milling.hpp).
#include "corvane/operations.hpp"

// 1: the operation selects a tool; other values are kept as set. 0 on a new operation. A null operation
// raises PARAM_ERROR_BAD_ARGUMENT. The set is undoable and journalled as LMCOP_set_tool_flag(O, <flag>).
HOST_API int LMCOP_ask_tool_flag(LMCOP* operation);
HOST_API void LMCOP_set_tool_flag(LMCOP* operation, int flag);
