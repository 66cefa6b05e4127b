#pragma once
// Test surface of the object manager's undo log, apart from om.hpp so that few sources see it.
#include "host_export.hpp"

// Bytes of the blocks an undo emptied that the log keeps for later snapshots: never more than it used at
// a time. They go when no mark remains, and with the host reset.
HOST_API long HOST_undo_spare_bytes();

// Undo marks set since the host reset: the part's (UNDO_PYX_set_mark) and the object manager's own (OM::UndoSetMark,
// such as the one a builder's commit runs under).
HOST_API long HOST_undo_marks_set();
