/*
 * Plays scripted tool paths back as the current cutter-location file. load() lays the records of
 * the paths end to end in one vector and gives each path its first and last index there. A caller
 * puts such a range into mtrdat, opens it with ed02, steps with ed18, asks ed220 and ed221 about
 * the record just read, and closes with ed03; um2012 walks the range by itself and needs no open
 * reading. Scripted answers and results live in clsfG, which the reset hook empties together with
 * mtrdat.
 */
#include "corvane/clsf.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>

mtrdat_s mtrdat{};

namespace {

struct ClsfState {
    std::vector<HOST_ClsfPath> script;
    std::vector<HOST_ClsfRecord> records; // every path's records, path after path
    std::vector<CMEM_pool_t> pools;       // of every CLSF read: a caller may still hold an older one
    CLSF_t* current = nullptr;
    bool failInit = false, failOpen = false;
    std::map<std::string, int> types;
    std::set<std::pair<std::string, int>> failedChecks;
    int um2012Status = 1;
    std::set<std::string> workFiles;
    std::map<int, std::string> units;
    std::map<int, std::vector<double>> written;
    int nextUnit = 0;
    int openReadings = 0;
};
ClsfState clsfG;

// The pools are deleted first, because the assignment below drops the only list of them; the
// current CLSF and its paths go with them. mtrdat lies outside ClsfState and needs a reset of its
// own.
void clsfClear()
{
    for (CMEM_pool_t pool : clsfG.pools)
        CMEM_private_delete_pool(pool);
    clsfG = ClsfState{};
    mtrdat = {};
}
HOST_RESET_HOOK(clsfClear);

void clsfJournal(const char* call, std::string value)
{
    if (HOST_journal_on())
        HOST_journal_record({call, "", 0, -1, std::move(value)});
}

std::string clsfQuoted(const char* text) { return std::string("\"") + (text ? text : "") + "\""; }
std::string name(const FSPEC* spec) { return spec ? std::string(spec->name, static_cast<std::size_t>(spec->length)) : ""; }

// The scripted paths become the current CLSF.
void load()
{
    // Each load takes a new pool and the earlier ones stay until the reset, so a path read before
    // a reload can still be dereferenced. The records are replaced, though, so its range then
    // indexes the new ones.
    CMEM_pool_t pool = CMEM_private_create_pool(8, "current CLSF");
    clsfG.pools.push_back(pool);
    clsfG.current = CLSF_create_object(pool);
    clsfG.records.clear();
    for (const HOST_ClsfPath& p : clsfG.script) {
        auto* path = static_cast<CLSF_TP_t*>(CMEM_private_alloc_in_pool(pool, sizeof(CLSF_TP_t)));
        // Both ends of the range are inclusive. Paths of 3, 0 and 2 records get the ranges 0 to 2,
        // 3 to 2 and 3 to 4, so an empty path ends one before it starts.
        path->records[0] = static_cast<int>(clsfG.records.size());
        clsfG.records.insert(clsfG.records.end(), p.records.begin(), p.records.end());
        path->records[1] = static_cast<int>(clsfG.records.size()) - 1;
        std::snprintf(path->name, sizeof path->name, "%s", p.name.c_str());
        hambry::Append(clsfG.current->paths, path);
    }
}

// Null while the reading is closed, before its first ed18 (current is -1 then), and when a reload
// has left fewer records than the index needs.
const HOST_ClsfRecord* currentRecord()
{
    if (!mtrdat.open || mtrdat.current < 0 || mtrdat.current >= static_cast<int>(clsfG.records.size()))
        return nullptr;
    return &clsfG.records[static_cast<std::size_t>(mtrdat.current)];
}

} // namespace

CLSF_t* CLSF_ask_current() { return clsfG.current; }

CLSF_t* CLSF_create_object(CMEM_pool_t pool)
{
    auto* clsf = static_cast<CLSF_t*>(CMEM_private_alloc_in_pool(pool, sizeof(CLSF_t)));
    clsf->paths = hambry::NewRing(pool);
    return clsf;
}

RING_header_s* CLSF_ask_path_list(CLSF_t* clsf) { return clsf ? clsf->paths : nullptr; }

CLSF_TP_t* CLSF_ask_path(CLSF_t* clsf, const char* pathName)
{
    if (!clsf || !pathName)
        return nullptr;
    for (RING_node_s* n = clsf->paths->first; n; n = n->next)
        if (std::strcmp(static_cast<CLSF_TP_t*>(n->data)->name, pathName) == 0)
            return static_cast<CLSF_TP_t*>(n->data);
    return nullptr;
}

int CLSF_initialization(const FSPEC* spec)
{
    clsfJournal("CLSF_initialization", clsfQuoted(name(spec).c_str()));
    if (!spec || clsfG.failInit)
        return 1;
    load();
    return 0;
}

// An unknown file leaves *type untouched, so the caller must look at the result first.
int fm1810(const FSPEC* spec, int* type)
{
    auto it = clsfG.types.find(name(spec));
    if (it == clsfG.types.end())
        return 1;
    *type = it->second;
    return 0;
}

// Failures are kept per name and mode: a file can fail in one mode and pass in another.
int fm1500(const FSPEC* spec, int mode) { return clsfG.failedChecks.count({name(spec), mode}) ? 1 : 0; }

void m158(const FSPEC* spec) { clsfJournal("m158", clsfQuoted(name(spec).c_str())); }

void ed02(int* status)
{
    clsfJournal("ed02", std::to_string(mtrdat.range[0]) + ", " + std::to_string(mtrdat.range[1]));
    // The + 1 lets an empty path open: the range 3 to 2 passes as 3 <= 3, and the first ed18 then
    // answers 0. A refused range leaves next, current and open as they were.
    const bool valid = !clsfG.failOpen && mtrdat.range[0] >= 0 && mtrdat.range[1] < static_cast<int>(clsfG.records.size()) &&
                       mtrdat.range[0] <= mtrdat.range[1] + 1;
    *status = valid ? 3 : 0;
    if (!valid)
        return;
    mtrdat.open = true;
    mtrdat.next = mtrdat.range[0];
    mtrdat.current = -1;
    ++clsfG.openReadings;
}

void ed03()
{
    clsfJournal("ed03", {});
    // Closing what is not open leaves the count alone, so a repeated ed03 does not lower it twice.
    if (mtrdat.open)
        --clsfG.openReadings;
    mtrdat.open = false;
}

void ed15(int position[2])
{
    position[0] = mtrdat.range[0];
    position[1] = mtrdat.next;
}

// Only the place is taken over, not the range. The current record stays the one read last until
// the next ed18.
void ed09(const int position[2]) { mtrdat.next = position[1]; }

void ed18(int* status)
{
    if (!mtrdat.open || mtrdat.next > mtrdat.range[1]) {
        *status = 0;
        return;
    }
    mtrdat.current = mtrdat.next++;
    *status = 3;
}

int ed220()
{
    const HOST_ClsfRecord* r = currentRecord();
    return r ? r->recordClass : 0;
}

// On failure neither *feed nor *recordClass is written. A plain feed record leaves *recordClass
// alone too, so the caller should fill it beforehand, for instance from ed220.
void ed221(double* feed, int* recordClass, int* status)
{
    const HOST_ClsfRecord* r = currentRecord();
    if (!r || r->failRead) {
        *status = 0;
        return;
    }
    *feed = r->feed;
    if (r->rapid)
        *recordClass = 7;
    *status = 1;
}

// The status a test set does not hold back the writing: matching feeds are stored either way. They
// are added to those of earlier calls for the same unit.
void um2012(mtrdat_s* motion, int unit, const double* selected, int* status)
{
    const int n = selected ? static_cast<int>(selected[0]) : 0;
    std::string text = std::to_string(unit) + ", [";
    for (int i = 1; i <= n; ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "%.10g", selected[i]);
        text += (i > 1 ? ", " : "") + std::string(number);
    }
    clsfJournal("um2012", text + "]");
    std::vector<double>& out = clsfG.written[unit];
    double feed = 0;
    for (int i = motion->range[0]; i <= motion->range[1] && i < static_cast<int>(clsfG.records.size()); ++i) {
        const HOST_ClsfRecord& r = clsfG.records[static_cast<std::size_t>(i)];
        // A rapid counts as feed 0, so selecting 0 picks the rapids. With selected {2, 0, 250} and
        // the records feed 250, end of path, rapid, feed 100, the unit receives 250 and then 0.
        if (r.recordClass == 7 || (r.recordClass == 6 && r.rapid))
            feed = 0;
        else if (r.recordClass == 6)
            feed = r.feed;
        else
            continue;
        for (int k = 1; k <= n; ++k)
            if (std::fabs(selected[k] - feed) < 1e-10) {
                // One match is enough; a feed selected twice is still written once per record.
                out.push_back(feed);
                break;
            }
    }
    *status = clsfG.um2012Status;
}

// Units count up from 1, and each call takes a new one even for a name opened before.
void wf101(const char* fileName, int mode, int flags, int* unit)
{
    clsfJournal("wf101", clsfQuoted(fileName) + ", " + std::to_string(mode) + ", " + std::to_string(flags));
    *unit = ++clsfG.nextUnit;
    clsfG.units[*unit] = fileName ? fileName : "";
    clsfG.workFiles.insert(clsfG.units[*unit]);
}

void wf232(int unit, int mode) { clsfJournal("wf232", std::to_string(unit) + ", " + std::to_string(mode)); }
void wf243(int unit) { clsfJournal("wf243", std::to_string(unit)); }
void wf222(int unit, int mode, int flags)
{
    clsfJournal("wf222", std::to_string(unit) + ", " + std::to_string(mode) + ", " + std::to_string(flags));
}
void wf130(int unit) { clsfJournal("wf130", std::to_string(unit)); }
void wf131(int unit) { clsfJournal("wf131", std::to_string(unit)); }
bool wf142(const char* fileName) { return fileName && clsfG.workFiles.count(fileName); }

void HOST_script_clsf(const std::vector<HOST_ClsfPath>& paths)
{
    clsfG.script = paths;
    load();
}
void HOST_fail_clsf_initialization(bool fail) { clsfG.failInit = fail; }
void HOST_fail_clsf_open(bool fail) { clsfG.failOpen = fail; }
void HOST_set_file_type(const char* fileName, int type) { clsfG.types[fileName] = type; }
void HOST_fail_file_check(const char* fileName, int mode) { clsfG.failedChecks.insert({fileName, mode}); }
void HOST_set_um2012_status(int status) { clsfG.um2012Status = status; }
void HOST_set_work_file_exists(const char* fileName, bool exists)
{
    if (exists)
        clsfG.workFiles.insert(fileName);
    else
        clsfG.workFiles.erase(fileName);
}
std::vector<double> HOST_work_file_feeds(int unit)
{
    auto it = clsfG.written.find(unit);
    return it == clsfG.written.end() ? std::vector<double>{} : it->second;
}
int HOST_clsf_readings_open() { return clsfG.openReadings; }
