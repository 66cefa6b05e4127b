/*
 * Keeps a status, point and normal for each operation tag, written as one entry by
 * HOST_set_pmop_clearance and read back by the three queries. An operation without an entry gets
 * the defaults of the answer struct, as it does after the host reset.
 */
#include "corvane/operation_clearance.hpp"
#include "corvane/operations.hpp"

#include <unordered_map>

namespace {
struct OperationClearanceAnswer {
    int status = 0;
    std::array<double, 3> point{0, 0, 0};
    std::array<double, 3> normal{0, 0, 1};
};
std::unordered_map<tag_t, OperationClearanceAnswer> g_operationClearances;
HOST_RESET_HOOK([] { g_operationClearances.clear(); });

OperationClearanceAnswer operationClearanceOf(PMOP* pmop)
{
    // A null operation takes the end iterator, and so the defaults, without its tag being asked;
    // find adds no entry for an unknown tag.
    auto it = pmop ? g_operationClearances.find(pmop->GetObjectTag()) : g_operationClearances.end();
    return it != g_operationClearances.end() ? it->second : OperationClearanceAnswer{};
}
} // namespace

int PMOP_ask_clrst(PMOP* pmop) { return operationClearanceOf(pmop).status; }

void PMOP_ask_clrpt(PMOP* pmop, double point[3])
{
    const OperationClearanceAnswer answer = operationClearanceOf(pmop);
    for (int k = 0; k < 3; ++k)
        point[k] = answer.point[k];
}

void PMOP_ask_clrnr(PMOP* pmop, double normal[3])
{
    const OperationClearanceAnswer answer = operationClearanceOf(pmop);
    for (int k = 0; k < 3; ++k)
        normal[k] = answer.normal[k];
}

void HOST_set_pmop_clearance(PMOP* pmop, int status, std::array<double, 3> point, std::array<double, 3> normal)
{
    g_operationClearances[pmop->GetObjectTag()] = {status, point, normal};
}
