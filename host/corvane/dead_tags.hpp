#pragma once
// Test surface: dead tags written into parameter sets.
#include "dostrel/host_export.hpp"

#include <stdexcept>

// A tag written into an item (set_tag_value, set_tag_array, PARAM_append_tag_to_vla, an operation's event slots)
// that is not NULL_TAG, names no live object and is not one the item already holds: with the switch on, the write
// raises HOST_DeadTagWrite, which is no host error, so that no caller takes it for an outcome, and nothing is
// written. Off after the host reset; the tests' reset listener turns it on, and a test that stores such a tag on
// purpose turns it off around it.
struct HOST_API HOST_DeadTagWrite : std::logic_error {
    using std::logic_error::logic_error;
};
HOST_API void HOST_fail_dead_tag_writes(bool on);
HOST_API bool HOST_dead_tag_writes_fail();
