/*
 * Numbers reasons by name and runs the listeners registered for a number. Registering under a new
 * name gives it the next number; calling a number logs its name and then passes the record to its
 * listeners. The host reset swaps in an empty state, so a number kept from before it no longer
 * holds.
 */
#include "callback.hpp"
#include "dostrel/om.hpp"

namespace {
struct Listener {
    CALLBACK_fn fn;
    void* data;
};
struct CallbackState {
    std::vector<std::string> reasons; // number n is reasons[n - 1]
    // Parallel to reasons: both grow together, so one valid number indexes either.
    std::vector<std::vector<Listener>> listeners;
    std::vector<std::string> calls;
};
CallbackState& callbackState()
{
    static auto* s = new CallbackState;
    return *s;
}
HOST_RESET_HOOK([] { callbackState() = CallbackState{}; });
} // namespace

int CALLBACK_ask_reason_number(const char* reason)
{
    const std::string name = reason ? reason : "";
    for (std::size_t i = 0; i < callbackState().reasons.size(); ++i)
        if (callbackState().reasons[i] == name)
            return static_cast<int>(i + 1);
    return 0;
}

void CALLBACK_call_list(int reason, void* record)
{
    if (reason < 1 || reason > static_cast<int>(callbackState().reasons.size()))
        return;
    callbackState().calls.push_back(callbackState().reasons[static_cast<std::size_t>(reason - 1)]);
    // Iterates over a copy because a listener may itself register another, which could reallocate
    // the stored vectors mid-loop.
    const std::vector<Listener> listeners = callbackState().listeners[static_cast<std::size_t>(reason - 1)];
    for (const Listener& l : listeners)
        l.fn(record, l.data);
}

int HOST_register_callback(const char* reason, CALLBACK_fn fn, void* data)
{
    int number = CALLBACK_ask_reason_number(reason);
    if (number == 0) {
        callbackState().reasons.emplace_back(reason ? reason : "");
        callbackState().listeners.emplace_back();
        number = static_cast<int>(callbackState().reasons.size());
    }
    // A null function still gets the reason its number but adds nothing to call.
    if (fn)
        callbackState().listeners[static_cast<std::size_t>(number - 1)].push_back({fn, data});
    return number;
}

const std::vector<std::string>& HOST_callback_calls() { return callbackState().calls; }
