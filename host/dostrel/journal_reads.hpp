#pragma once
// Test surface: the journal's traced reads told from what changes state.
#include "host_export.hpp"

#include <cstddef>

// Whether the entry at that position of HOST_journal() is a traced read (HOST_trace_read), not a call that changes
// anything.
HOST_API bool HOST_journal_is_read(std::size_t entry);
