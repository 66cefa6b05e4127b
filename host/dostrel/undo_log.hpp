#pragma once
// Test surface of the object manager's undo log, apart from om.hpp so that few sources see it.
#include "host_export.hpp"

// Bytes of the blocks an undo emptied that the log keeps for later snapshots: never more than it used at
// a time. They go when no mark remains, and with the host reset.
HOST_API long HOST_undo_spare_bytes();
