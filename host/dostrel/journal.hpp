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
    // The PARAM operation the caller used (set_double, set_real_value, ask_length_array, ...); the call
    // itself where it has no other name.
    std::string accessor{};
    std::string Line() const; // "call(object, index[, flag][, value])"
    std::string AccessorLine() const; // as Line, the accessor in place of the call
};

// While alive, the entries of `call` on item `index` name `accessor` as theirs: an accessor under another
// name opens one around the call it forwards to.
class HOST_API HOST_AccessorScope {
public:
    HOST_AccessorScope(const char* call, int index, const char* accessor);
    ~HOST_AccessorScope();
    HOST_AccessorScope(const HOST_AccessorScope&) = delete;
    HOST_AccessorScope& operator=(const HOST_AccessorScope&) = delete;
    // Fills an entry's accessor from the innermost scope, or with its call.
    static void Name(HOST_JournalEntry& entry);

private:
    const char* m_call;
    int m_index;
    const char* m_accessor;
    const HOST_AccessorScope* m_outer;
};

HOST_API bool HOST_journal_on();
HOST_API void HOST_journal_enable(bool on);
HOST_API void HOST_journal_record(HOST_JournalEntry entry);
HOST_API const std::vector<HOST_JournalEntry>& HOST_journal();
HOST_API std::vector<std::string> HOST_journal_lines();
HOST_API std::vector<std::string> HOST_journal_accessor_lines(); // AccessorLine of each entry
HOST_API void HOST_journal_clear();

// Reads of parameter items go to the journal too while this is on (and the journal is), so a test
// can compare whole call sequences. Off, a read pays one test of this flag.
namespace dostrel {
HOST_API extern bool g_readTraceOn;
}
inline bool HOST_read_trace_on() { return dostrel::g_readTraceOn; }
HOST_API void HOST_read_trace_enable(bool on);
// Records "call(object, index)" when both switches are on.
HOST_API void HOST_trace_read(const char* call, const char* object, int index);
