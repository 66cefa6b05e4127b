#pragma once
// The point-to-point data the core keeps for an operation of the older model (OLDOPR): the operation data
// ("ptpop"), its parameter record ("ptpps") and that record's cycle record, and the member operations.
#include "corvane/operations.hpp"

#include <vector>

constexpr int PTP_MAX_CYCLE_ENTRIES = 24;

struct PTP_cycle_s {
    int oversizeFlag; // 1: an oversize tool is allowed
    double oversizeValue;
    int entryCount; // 0 to PTP_MAX_CYCLE_ENTRIES
    int entries[PTP_MAX_CYCLE_ENTRIES];
};

struct PTP_params_s {
    int cycleType;
    double minClearance;
    double depthOffsetThruHole;
    double depthOffsetBlindHole;
    int projectionType;
    int materialSide;
    PTP_cycle_s cycle;
};

struct PTP_data_s {
    PTP_params_s* params; // null when the operation has no parameter record
    tag_t toolTag;
};

// The operation's point-to-point data; null until a test gives it some. Under an undo mark each call saves the
// records, which callers write in place, for the undo.
HOST_API PTP_data_s* OLDOPR_ask_ptp_data(OLDOPR* operation);
// The member operations: their number, and member n of 1 to that number (null for a number without one).
HOST_API int OLDOPR_ask_member_count(OLDOPR* operation);
HOST_API PARAM* OLDOPR_ask_member(OLDOPR* operation, int n);
// Gives a member a status code; journal "OLDOPR_set_member_status(M, <code>)" under the member's name.
HOST_API void OLDOPR_set_member_status(PARAM* member, int code);

// Test surface; every host reset clears what was set. The records are zeroed, the parameter record only
// with params; tests change their fields in place.
HOST_API PTP_data_s* HOST_set_ptp_data(OLDOPR* operation, bool params);
// Members may be null: a number without an operation.
HOST_API void HOST_set_oldopr_members(OLDOPR* operation, const std::vector<PARAM*>& members);
// The last status code a member received; -1 for none.
HOST_API int HOST_member_status(const PARAM* member);
