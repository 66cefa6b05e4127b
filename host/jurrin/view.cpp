/*
 * Answers length queries from one stored view height and logs each of them. The view number is
 * logged but does not affect the result.
 */
#include "view.hpp"
#include "dostrel/om.hpp"

namespace {
struct ViewState {
    double height = 100.0;
    std::vector<HOST_LengthInViewQuery> queries;
};
ViewState& viewState()
{
    static auto* s = new ViewState; // outlives the objects destroyed at exit
    return *s;
}
HOST_RESET_HOOK([] { viewState() = ViewState{}; });
} // namespace

int DSS_VIEW_ask_work_vseq() { return DSS_WORK_VIEW_SEQ; }

double DSS_ask_length_in_view(int vseq, double fraction)
{
    viewState().queries.push_back({vseq, fraction});
    // At the starting height of 100, a fraction of 0.25 gives 25.
    return fraction * viewState().height;
}

void HOST_set_work_view_height(double height) { viewState().height = height; }

const std::vector<HOST_LengthInViewQuery>& HOST_length_in_view_queries() { return viewState().queries; }
