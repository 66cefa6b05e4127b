#pragma once
// The automation layer's journal state: whether a journal is being replayed, redone or printed, and whether the
// automatic test mode is on. Every answer is a test's to set; the host reset puts back: state (false, false,
// false), no redo, no printing, autotest off.
#include "dostrel/host_export.hpp"

namespace ZELTA {

class HOST_API JournalState {
public:
    JournalState(bool recording, bool replaying, bool paused)
        : m_recording(recording), m_replaying(replaying), m_paused(paused)
    {
    }
    bool operator==(const JournalState& other) const
    {
        return m_recording == other.m_recording && m_replaying == other.m_replaying && m_paused == other.m_paused;
    }

private:
    bool m_recording, m_replaying, m_paused;
};

class HOST_API RedoJournal {
public:
    static bool IsRedoing();
};

class HOST_API Autotest {
public:
    static bool IsEnabled();
};

} // namespace ZELTA

HOST_API ZELTA::JournalState ZELTA_get_journal_state();
HOST_API bool ZELTA_test_is_printing();

// Test surface.
HOST_API void HOST_set_journal_state(bool recording, bool replaying, bool paused);
HOST_API void HOST_set_redoing_journal(bool redoing);
HOST_API void HOST_set_journal_printing(bool printing);
HOST_API void HOST_set_autotest(bool enabled);
