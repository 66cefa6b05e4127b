// The core's gouge check of one operation's path: it only records how it was asked, and raises on demand.
#include "corvane/gouge_check.hpp"
#include "dostrel/error.hpp"
#include "hambry/cmem.hpp"

#include <map>

namespace {

struct GougeCheckState {
    std::vector<HOST_GougeCheck> checks;
    std::map<tag_t, int> failures;     // by operation: the number its check raises
    std::map<tag_t, bool> allowHybrid; // by operation; false until set
};

GougeCheckState& gougeCheckState()
{
    static auto* state = new GougeCheckState;
    return *state;
}
HOST_RESET_HOOK([] { gougeCheckState() = GougeCheckState{}; });

// Completes the caller's partly filled record, stores it, and then raises if a failure is set for
// the operation.
void gougeCheckRun(OPR* operation, HOST_GougeCheck check)
{
    GougeCheckState& state = gougeCheckState();
    check.operation = operation->GetObjectTag();
    const char* name = check.pool ? HOST_cmem_pool_name(check.pool) : nullptr;
    // The name is copied at the time of the check, so reading it later does not go through the
    // pool pointer.
    check.poolName = name ? name : "";
    // A snapshot: a later SetAllowHybrid does not alter checks already recorded.
    check.allowHybrid = operation->AskAllowHybrid();
    // Stored ahead of the possible raise, so a failing check is on record too.
    state.checks.push_back(check);
    auto failure = state.failures.find(check.operation);
    // The number 0 counts as no failure, so HOST_fail_gouge_check(operation, 0) switches an
    // earlier one off.
    if (failure != state.failures.end() && failure->second != 0)
        ERROR_exception(failure->second, "Gouge check of operation %u failed.", check.operation);
}

} // namespace

void OPR::gouge_check(CMEM_pool_s* pool, bool first, bool second, int (*callback)(void*))
{
    // The limit fields keep the defaults of HOST_GougeCheck. The callback is stored and not
    // called.
    HOST_GougeCheck check;
    check.pool = pool;
    check.first = first;
    check.second = second;
    check.callback = callback;
    gougeCheckRun(this, check);
}

void OPR::gouge_check_limit(CMEM_pool_s* pool, bool first, bool second, bool stopAtLimit, int limit,
                            int (*callback)(void*))
{
    HOST_GougeCheck check;
    check.limited = true;
    check.pool = pool;
    check.first = first;
    check.second = second;
    check.stopAtLimit = stopAtLimit;
    check.limit = limit;
    check.callback = callback;
    gougeCheckRun(this, check);
}

void OPR::SetAllowHybrid(bool allow) { gougeCheckState().allowHybrid[GetObjectTag()] = allow; }

bool OPR::AskAllowHybrid() const
{
    // Looks up with find, so asking does not add an entry for the operation.
    const auto& settings = gougeCheckState().allowHybrid;
    auto it = settings.find(GetObjectTag());
    return it != settings.end() && it->second;
}

// Refers to the live record: a further check can relocate its elements and the host reset empties
// it, so copy whatever must outlast either.
const std::vector<HOST_GougeCheck>& HOST_gouge_checks() { return gougeCheckState().checks; }

void HOST_fail_gouge_check(const OPR* operation, int number)
{
    if (operation)
        gougeCheckState().failures[operation->GetObjectTag()] = number;
}
