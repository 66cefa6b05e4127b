#pragma once
// Test surface of the core's gouge check of an operation's path (OPR::gouge_check, OPR::gouge_check_limit) and
// of its allow-hybrid setting (OPR::SetAllowHybrid, OPR::AskAllowHybrid).
#include "corvane/param.hpp"

#include <string>
#include <vector>

// One check as the core was asked for it, with the allow-hybrid setting in force during it.
struct HOST_GougeCheck {
    tag_t operation = NULL_TAG;
    bool limited = false; // gouge_check_limit; stopAtLimit and limit are false and 0 for the plain check
    CMEM_pool_s* pool = nullptr;
    std::string poolName; // the pool's name as it was made, "" for none
    bool first = false;
    bool second = false;
    bool stopAtLimit = false;
    int limit = 0;
    int (*callback)(void*) = nullptr;
    bool allowHybrid = false;
};

// Every check since the host reset, in order; a check that raised is listed too.
HOST_API const std::vector<HOST_GougeCheck>& HOST_gouge_checks();
// The check of that operation raises this number (0: passes again), after it is listed.
HOST_API void HOST_fail_gouge_check(const OPR* operation, int number);
