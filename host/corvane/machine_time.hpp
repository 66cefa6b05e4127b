#pragma once
// The machining time of a machine group's operations: the calls the CAM core offers around a recalculation.
#include "dostrel/om.hpp"

class PARAM;
class OPR;

// Where the core reports a severe error of a query instead of raising it; number 0 when there was none.
struct ERROR_severe_s {
    int number = 0;
};

// Brings the machine data of a machine group up to date before its operations' times are worked out.
// Journalled as PARAM_update_machine_data(<group>).
HOST_API void PARAM_update_machine_data(PARAM* group);
// The operation's machining-time status (HOST_set_time_status; 0 by default); severe gets 0. Traced as a read.
HOST_API void OPR_ask_time_status(OPR* operation, int* status, ERROR_severe_s* severe);
// Marks the operation's machining time; journalled as OPR_set_time_flag(<operation>, <flag>).
HOST_API void OPR_set_time_flag(OPR* operation, int flag);
// A null group or operation raises PARAM_ERROR_BAD_ARGUMENT in these three.

// Test surface, forgotten at the host reset: the status an operation answers; the last flag set on it (-1: none).
HOST_API void HOST_set_time_status(OPR* operation, int status);
HOST_API int HOST_time_flag(const OPR* operation);
