#pragma once
// The gouge checks the host runs over a selection of operations and groups: which operations go through the
// core's check of their path, in which order, with which settings, and how a failure ends the run.
#include "framework/CamBuilder_Export.hpp"

class PARAM;
class OPR;
struct CMEM_pool_s;

// Each listed object not already taken by a group listed before it: a group with every operation below it, an
// operation through the core's limited check under the allow-hybrid value given (its own restored after). An
// error ends the run and reaches the caller, after the run's pool is freed.
MERROW_API void TP_GOUGE_tool_path_gouge_checking_limit(PARAM** objects, int count, bool first, bool second,
                                                        bool stopAtLimit, int limit, bool allowHybrid,
                                                        int (*callback)(void*));
// As above, without stopping at a limit and without allowing hybrid checks.
MERROW_API void TP_GOUGE_tool_path_gouge_checking(PARAM** objects, int count, bool first, bool second,
                                                  int (*callback)(void*));
// Every operation of the group and of the groups within it, in member order, in the caller's pool.
MERROW_API void TP_GOUGE_group_gouge_checking_limit(PARAM* group, CMEM_pool_s* pool, bool first, bool second,
                                                    bool stopAtLimit, int limit, bool allowHybrid,
                                                    int (*callback)(void*));
MERROW_API void TP_GOUGE_group_gouge_checking(PARAM* group, CMEM_pool_s* pool, bool first, bool second,
                                              int (*callback)(void*));
// False when a group listed before the object (among the first count entries) holds it, at any depth; an empty
// entry ends the walk with true.
MERROW_API bool TP_GOUGE_has_not_been_checked(PARAM** objects, PARAM* object, int count);
// Deletes the gouge markers (events of type 420) from the operation's path; nothing without a path.
MERROW_API void TP_GOUGE_remove_gouged_markers(OPR* operation);
