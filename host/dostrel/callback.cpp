#include "callback.hpp"
#include "dostrel/om.hpp"

namespace {
struct Listener {
    CALLBACK_fn fn;
    void* data;
};
struct State {
    std::vector<std::string> reasons; // number n is reasons[n - 1]
    std::vector<std::vector<Listener>> listeners;
    std::vector<std::string> calls;
};
State& state()
{
    static auto* s = new State;
    return *s;
}
const bool g_resetHook = (HOST_on_reset([] { state() = State{}; }), true);
} // namespace

int CALLBACK_ask_reason_number(const char* reason)
{
    const std::string name = reason ? reason : "";
    for (std::size_t i = 0; i < state().reasons.size(); ++i)
        if (state().reasons[i] == name)
            return static_cast<int>(i + 1);
    return 0;
}

void CALLBACK_call_list(int reason, void* record)
{
    if (reason < 1 || reason > static_cast<int>(state().reasons.size()))
        return;
    state().calls.push_back(state().reasons[static_cast<std::size_t>(reason - 1)]);
    const std::vector<Listener> listeners = state().listeners[static_cast<std::size_t>(reason - 1)];
    for (const Listener& l : listeners)
        l.fn(record, l.data);
}

int HOST_register_callback(const char* reason, CALLBACK_fn fn, void* data)
{
    int number = CALLBACK_ask_reason_number(reason);
    if (number == 0) {
        state().reasons.emplace_back(reason ? reason : "");
        state().listeners.emplace_back();
        number = static_cast<int>(state().reasons.size());
    }
    if (fn)
        state().listeners[static_cast<std::size_t>(number - 1)].push_back({fn, data});
    return number;
}

const std::vector<std::string>& HOST_callback_calls() { return state().calls; }
