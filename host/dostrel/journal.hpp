#pragma once
// The ordered journal of host calls that change state or whose order matters.
#include "host_export.hpp"
#include <string>
#include <vector>

struct HOST_JournalEntry {
    std::string call;   // "set_int", "commit_real", "remove_local_value", "UPDATE_do_update", ...
    std::string object; // name of the object called, empty for free functions
    int index = 0;      // item index, 0 where none
    int flag = -1;      // unchanged flag of a commit form, -1 elsewhere
    std::string value;  // the value written, as text
    std::string Line() const; // "call(object, index[, flag][, value])"
};

HOST_API bool HOST_journal_on();
HOST_API void HOST_journal_enable(bool on);
HOST_API void HOST_journal_record(HOST_JournalEntry entry);
HOST_API const std::vector<HOST_JournalEntry>& HOST_journal();
HOST_API std::vector<std::string> HOST_journal_lines();
HOST_API void HOST_journal_clear();
