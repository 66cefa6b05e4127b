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
const char* const kFile = "speeds";
constexpr double kPi = 3.141592653589793;

struct State {
    bool failNext = false;
    std::set<MF_list_s*> alive;
    std::string failCall; // HOST_fail_next_mf_call
    int failError = 0;
};
State& state()
{
    static State* s = new State; // outlives the objects destroyed at exit
    return *s;
}
const bool g_resetHook = (HOST_on_reset([] {
                              for (MF_list_s* list : state().alive)
                                  SM_free(list);
                              state() = State{};
                          }),
                          true);

MF_list_s* live(MF_list_s* list, const char* call)
{
    if (!list || !state().alive.count(list))
        ERROR_raise(kFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no list of machining features.", call);
    return list;
}

void failOnDemand(const char* call)
{
    State& s = state();
    if (s.failCall != call)
        return;
    s.failCall.clear();
    if (s.failError == 0)
        throw std::bad_alloc();
    ERROR_raise(kFile, __LINE__, s.failError, "%s failed.", call);
}

void record(const char* call, const OPR* operation)
{
    if (HOST_journal_on())
        HOST_journal_record({call, operation ? corvane::NameOf(operation) : "", 0, -1, ""});
}
} // namespace

double PARAM_compute_spindle_speed(double surfaceSpeed, double diameter)
{
    if (diameter == 0)
        return 0;
    const double k = PART_ask_units(CONTEXT_ask_work_part()) == 1 ? 12.0 : 1000.0;
    return surfaceSpeed * k / (kPi * diameter);
}

double PARAM_compute_cut_feed_rate(double feedPerTooth, int teeth, double spindleSpeed, int unit)
{
    const double perRevolution = feedPerTooth * teeth;
    return unit == 2 ? perRevolution : perRevolution * spindleSpeed;
}

MF_list_s* MF_create_mf_list()
{
    failOnDemand("MF_create_mf_list");
    record("MF_create_mf_list", nullptr);
    if (state().failNext) {
        state().failNext = false;
        return nullptr;
    }
    auto* list = new (SM_alloc(sizeof(MF_list_s))) MF_list_s;
    state().alive.insert(list);
    return list;
}

void MF_add_toolpath_time_calculation(MF_list_s* list, OPR* operation)
{
    MF_list_s* liveList = live(list, "MF_add_toolpath_time_calculation");
    failOnDemand("MF_add_toolpath_time_calculation");
    ++liveList->operations;
    record("MF_add_toolpath_time_calculation", operation);
}

void MF_output_path(OPR* operation, MF_list_s* list)
{
    live(list, "MF_output_path");
    failOnDemand("MF_output_path");
    record("MF_output_path", operation);
}

void MF_delete_mf_list(MF_list_s* list)
{
    live(list, "MF_delete_mf_list");
    failOnDemand("MF_delete_mf_list");
    state().alive.erase(list);
    SM_free(list);
    record("MF_delete_mf_list", nullptr);
}

void HOST_fail_next_mf_list() { state().failNext = true; }

void HOST_fail_next_mf_call(const char* call, int error)
{
    state().failCall = call ? call : "";
    state().failError = error;
}

int HOST_mf_lists_alive() { return static_cast<int>(state().alive.size()); }
