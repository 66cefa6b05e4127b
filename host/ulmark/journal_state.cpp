#include "ulmark/journal_state.hpp"
#include "dostrel/om.hpp"

namespace {
struct JournalStateSettings {
    bool recording = false, replaying = false, paused = false;
    bool redoing = false, printing = false, autotest = false;
};
JournalStateSettings& journalStateSettings()
{
    static JournalStateSettings* s = new JournalStateSettings;
    return *s;
}
HOST_RESET_HOOK([] { journalStateSettings() = JournalStateSettings{}; });
} // namespace

bool ZELTA::RedoJournal::IsRedoing() { return journalStateSettings().redoing; }
bool ZELTA::Autotest::IsEnabled() { return journalStateSettings().autotest; }

ZELTA::JournalState ZELTA_get_journal_state()
{
    const JournalStateSettings& s = journalStateSettings();
    return ZELTA::JournalState(s.recording, s.replaying, s.paused);
}

bool ZELTA_test_is_printing() { return journalStateSettings().printing; }

void HOST_set_journal_state(bool recording, bool replaying, bool paused)
{
    JournalStateSettings& s = journalStateSettings();
    s.recording = recording, s.replaying = replaying, s.paused = paused;
}
void HOST_set_redoing_journal(bool redoing) { journalStateSettings().redoing = redoing; }
void HOST_set_journal_printing(bool printing) { journalStateSettings().printing = printing; }
void HOST_set_autotest(bool enabled) { journalStateSettings().autotest = enabled; }
