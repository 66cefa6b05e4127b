#include "view.hpp"
#include "dostrel/om.hpp"

namespace {
struct State {
    double height = 100.0;
    std::vector<HOST_LengthInViewQuery> queries;
};
State& state()
{
    static auto* s = new State; // outlives the objects destroyed at exit
    return *s;
}
const bool g_resetHook = (HOST_on_reset([] { state() = State{}; }), true);
} // namespace

int DSS_VIEW_ask_work_vseq() { return DSS_WORK_VIEW_SEQ; }

double DSS_ask_length_in_view(int vseq, double fraction)
{
    state().queries.push_back({vseq, fraction});
    return fraction * state().height;
}

void HOST_set_work_view_height(double height) { state().height = height; }

const std::vector<HOST_LengthInViewQuery>& HOST_length_in_view_queries() { return state().queries; }
