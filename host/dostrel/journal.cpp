#include "journal.hpp"

namespace {
bool g_on = false;
std::vector<HOST_JournalEntry> g_entries;
} // namespace

bool dostrel::g_readTraceOn = false;

std::string HOST_JournalEntry::Line() const
{
    std::string line = call + "(";
    std::string sep;
    auto add = [&](const std::string& part) {
        line += sep + part;
        sep = ", ";
    };
    if (!object.empty())
        add(object);
    if (index)
        add(std::to_string(index));
    if (flag >= 0)
        add(flag ? "unchanged" : "changed");
    if (!value.empty())
        add(value);
    return line + ")";
}

bool HOST_journal_on() { return g_on; }
void HOST_journal_enable(bool on) { g_on = on; }
void HOST_journal_record(HOST_JournalEntry entry)
{
    if (g_on)
        g_entries.push_back(std::move(entry));
}
const std::vector<HOST_JournalEntry>& HOST_journal() { return g_entries; }
std::vector<std::string> HOST_journal_lines()
{
    std::vector<std::string> lines;
    lines.reserve(g_entries.size());
    for (const auto& e : g_entries)
        lines.push_back(e.Line());
    return lines;
}
void HOST_journal_clear() { g_entries.clear(); }

void HOST_read_trace_enable(bool on) { dostrel::g_readTraceOn = on; }
void HOST_trace_read(const char* call, const char* object, int index)
{
    if (g_on)
        g_entries.push_back({call, object ? object : "", index, -1, {}});
}
