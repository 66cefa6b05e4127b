/*
 * Records host calls in order while the journal is on, and renders them as text lines. Each new
 * entry is appended together with a mark telling traced reads from other calls, then given an
 * accessor name from the innermost open scope. Scopes form a chain through their outer pointers,
 * so they must end in the reverse order of their creation.
 */
#include "journal.hpp"
#include "journal_reads.hpp"

namespace {
bool g_on = false;
std::vector<HOST_JournalEntry> g_entries;
// Must grow and be cleared together with g_entries, since HOST_journal_is_read uses one position
// for both.
std::vector<bool> g_reads; // beside each entry: a traced read
const HOST_AccessorScope* g_accessorScope = nullptr;
} // namespace

// Keeps the pointers without copying the text, so both strings must outlive the scope.
HOST_AccessorScope::HOST_AccessorScope(const char* call, int index, const char* accessor)
    : m_call(call), m_index(index), m_accessor(accessor), m_outer(g_accessorScope)
{
    g_accessorScope = this;
}

HOST_AccessorScope::~HOST_AccessorScope() { g_accessorScope = m_outer; }

namespace {
void nameAccessor(HOST_JournalEntry& e, const char* scopeCall, int scopeIndex, const char* scopeAccessor)
{
    // A name the caller already set is kept. Otherwise the scope's name applies only if both call
    // and index match; an entry for item 3 inside a scope for item 2 is named after its own call.
    if (e.accessor.empty())
        e.accessor = scopeCall && e.index == scopeIndex && e.call == scopeCall ? scopeAccessor : e.call;
}
} // namespace

bool dostrel::g_readTraceOn = false;

std::string HOST_JournalEntry::Line() const
{
    // Parts holding their default are left out: call "set_int", object "a", index 2, flag -1 and
    // value "5" give "set_int(a, 2, 5)".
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
    if (!g_on)
        return;
    g_entries.push_back(std::move(entry));
    g_reads.push_back(false);
    HOST_AccessorScope::Name(g_entries.back());
}
bool HOST_journal_is_read(std::size_t entry) { return entry < g_reads.size() && g_reads[entry]; }
const std::vector<HOST_JournalEntry>& HOST_journal() { return g_entries; }
void HOST_AccessorScope::Name(HOST_JournalEntry& e)
{
    const HOST_AccessorScope* scope = g_accessorScope;
    nameAccessor(e, scope ? scope->m_call : nullptr, scope ? scope->m_index : 0, scope ? scope->m_accessor : nullptr);
}

std::string HOST_JournalEntry::AccessorLine() const
{
    // Works on a copy, so the stored entry keeps its call while Line does the formatting.
    HOST_JournalEntry named = *this;
    named.call = accessor.empty() ? call : accessor;
    return named.Line();
}

std::vector<std::string> HOST_journal_accessor_lines()
{
    std::vector<std::string> lines;
    lines.reserve(g_entries.size());
    for (const auto& e : g_entries)
        lines.push_back(e.AccessorLine());
    return lines;
}

std::vector<std::string> HOST_journal_lines()
{
    std::vector<std::string> lines;
    lines.reserve(g_entries.size());
    for (const auto& e : g_entries)
        lines.push_back(e.Line());
    return lines;
}
void HOST_journal_clear()
{
    g_entries.clear();
    g_reads.clear();
}

void HOST_read_trace_enable(bool on) { dostrel::g_readTraceOn = on; }
void HOST_trace_read(const char* call, const char* object, int index)
{
    if (!g_on)
        return;
    // The flag of -1 and the empty value keep both out of the line; the empty accessor lets Name
    // fill it in below.
    g_entries.push_back({call, object ? object : "", index, -1, {}, {}});
    g_reads.push_back(true);
    HOST_AccessorScope::Name(g_entries.back());
}
