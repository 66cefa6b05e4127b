/*
 * Computes spindle speed and cut feed by plain arithmetic, and keeps the machining-feature lists
 * together with the failures a test asks for. A list is created, handed to the time and path
 * calls, then deleted; the set of living lists decides whether a pointer is accepted. The calls
 * that take a list check it first, then let a requested failure strike, and only then do their
 * work and write the journal.
 */
#include "speeds.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"

#include <new>
#include <set>
#include <string>

struct MF_list_s {
    int operations = 0;
};

namespace {
const char* const kSpeedsFile = "speeds";
constexpr double kSpeedsPi = 3.141592653589793;

struct SpeedsState {
    bool failNext = false;
    std::set<MF_list_s*> alive;
    std::string failCall; // HOST_fail_next_mf_call
    int failError = 0;
};
SpeedsState& speedsState()
{
    static SpeedsState* s = new SpeedsState; // outlives the objects destroyed at exit
    return *s;
}
HOST_RESET_HOOK([] {
    // The lists are freed first: once the state is replaced, their addresses are gone from the
    // set.
    for (MF_list_s* list : speedsState().alive)
        SM_free(list);
    speedsState() = SpeedsState{};
});

MF_list_s* speedsLive(MF_list_s* list, const char* call)
{
    // The pointer is looked up by address and not dereferenced, so a deleted list can be refused
    // without touching freed memory.
    if (!list || !speedsState().alive.count(list))
        ERROR_raise(kSpeedsFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no list of machining features.", call);
    return list;
}

void failOnDemand(const char* call)
{
    SpeedsState& s = speedsState();
    if (s.failCall != call)
        return;
    // Cleared before either throw, so the failure strikes once.
    s.failCall.clear();
    if (s.failError == 0)
        throw std::bad_alloc();
    ERROR_raise(kSpeedsFile, __LINE__, s.failError, "%s failed.", call);
}

void speedsRecord(const char* call, const OPR* operation)
{
    if (HOST_journal_on())
        HOST_journal_record({call, operation ? corvane::NameOf(operation) : "", 0, -1, ""});
}
} // namespace

// A surface speed of 100 on a diameter of 10 gives 100 × 1000 ÷ (π × 10), about 3183; with the
// factor 12 it gives about 38.
double PARAM_compute_spindle_speed(double surfaceSpeed, double diameter)
{
    if (diameter == 0)
        return 0;
    const double k = PART_ask_units(CONTEXT_ask_work_part()) == 1 ? 12.0 : 1000.0;
    return surfaceSpeed * k / (kSpeedsPi * diameter);
}

// With 0.1 per tooth and 4 teeth, unit 2 gives 0.4; another unit at spindle speed 3000 gives 1200.
double PARAM_compute_cut_feed_rate(double feedPerTooth, int teeth, double spindleSpeed, int unit)
{
    const double perRevolution = feedPerTooth * teeth;
    return unit == 2 ? perRevolution : perRevolution * spindleSpeed;
}

MF_list_s* MF_create_mf_list()
{
    failOnDemand("MF_create_mf_list");
    speedsRecord("MF_create_mf_list", nullptr);
    // This failure comes after the journal entry, so a creation that answers null is still
    // journalled, unlike one stopped by failOnDemand.
    if (speedsState().failNext) {
        speedsState().failNext = false;
        return nullptr;
    }
    auto* list = new (SM_alloc(sizeof(MF_list_s))) MF_list_s;
    speedsState().alive.insert(list);
    return list;
}

void MF_add_toolpath_time_calculation(MF_list_s* list, OPR* operation)
{
    MF_list_s* liveList = speedsLive(list, "MF_add_toolpath_time_calculation");
    failOnDemand("MF_add_toolpath_time_calculation");
    ++liveList->operations;
    speedsRecord("MF_add_toolpath_time_calculation", operation);
}

void MF_output_path(OPR* operation, MF_list_s* list)
{
    speedsLive(list, "MF_output_path");
    failOnDemand("MF_output_path");
    speedsRecord("MF_output_path", operation);
}

void MF_delete_mf_list(MF_list_s* list)
{
    speedsLive(list, "MF_delete_mf_list");
    failOnDemand("MF_delete_mf_list");
    speedsState().alive.erase(list);
    SM_free(list);
    speedsRecord("MF_delete_mf_list", nullptr);
}

void HOST_fail_next_mf_list() { speedsState().failNext = true; }

void HOST_fail_next_mf_call(const char* call, int error)
{
    speedsState().failCall = call ? call : "";
    speedsState().failError = error;
}

int HOST_mf_lists_alive() { return static_cast<int>(speedsState().alive.size()); }
