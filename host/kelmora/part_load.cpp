/*
 * Simulates full loading of parts that are open partially. One table holds the partial parts,
 * another the error codes a load is to fail with; a part without codes leaves the partial set,
 * while one with codes stays as it was. Failures are gathered first and then copied to host-heap
 * arrays that PART_free_load_status releases.
 */
#include "part_load.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"

#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace {
std::set<tag_t> g_partial;
std::map<tag_t, std::vector<int>> g_failures;

HOST_RESET_HOOK([] {
    g_partial.clear();
    g_failures.clear();
});
} // namespace

bool PART_partially_loaded(tag_t part) { return g_partial.count(part) > 0; }

void PART_ensure_parts_fully_loaded(int count, const tag_t* parts, PART_load_status_t* status)
{
    std::string line;
    std::vector<std::pair<tag_t, int>> failed;
    for (int i = 0; i < count; ++i) {
        line += (i ? ", " : "") + std::to_string(parts[i]);
        auto it = g_failures.find(parts[i]);
        // An empty code list counts as no failure, so setting one lets the part load again.
        if (it == g_failures.end() || it->second.empty()) {
            g_partial.erase(parts[i]);
            continue;
        }
        // Each code makes its own entry: part 7 with codes 3 and 4 reports n_parts 2 and
        // "part7.prt" twice.
        for (int code : it->second)
            failed.emplace_back(parts[i], code);
    }
    // Recorded before the status check, so calls with a null status or failing parts are
    // journalled too.
    HOST_journal_record({"PART_ensure_parts_fully_loaded", "", 0, -1, line});
    if (!status)
        return;
    *status = PART_load_status_t{};
    // The status was just overwritten without freeing its arrays, so a caller reusing one must
    // free it first. On success both arrays stay null.
    status->failed = !failed.empty();
    status->n_parts = static_cast<int>(failed.size());
    if (failed.empty())
        return;
    status->statuses = static_cast<int*>(SM_alloc(sizeof(int) * failed.size()));
    status->file_names = static_cast<char**>(SM_alloc(sizeof(char*) * failed.size()));
    for (std::size_t i = 0; i < failed.size(); ++i) {
        status->statuses[i] = failed[i].second;
        char name[32];
        std::snprintf(name, sizeof name, "part%u.prt", failed[i].first);
        status->file_names[i] = SM_string_copy(name);
    }
}

void PART_free_load_status(PART_load_status_t* status)
{
    if (!status)
        return;
    // n_parts counts the texts, so they are freed before the array that holds them and before the
    // status is reset.
    for (int i = 0; status->file_names && i < status->n_parts; ++i)
        SM_free(status->file_names[i]);
    SM_free(status->file_names);
    SM_free(status->statuses);
    *status = PART_load_status_t{};
}

void HOST_set_part_partially_loaded(tag_t part, bool partial)
{
    if (partial)
        g_partial.insert(part);
    else
        g_partial.erase(part);
}

void HOST_fail_part_load(tag_t part, std::vector<int> codes) { g_failures[part] = std::move(codes); }
