/*
 * Holds a machine frame, a floor normal and two geometry list pointers per operation, in a map
 * keyed by tag. Readers go through of(), which answers a copy or the defaults and adds nothing to
 * the map. Setters go through planarAxisSet, which creates a missing entry with the defaults, so
 * setting one field leaves the others at theirs.
 */
#include "corvane/planar_axis.hpp"
#include "dostrel/error.hpp"
#include "lurrin/frame.hpp"

#include <algorithm>
#include <map>

CORVANE_DEFINE_KIND(PMOP_placeholder);

namespace {

const char* const kPlanarAxisFile = "planar_axis";

// The list pointers are borrowed; nothing here copies or frees the lists.
struct Axes {
    double machcs[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double floor[3] = {0, 0, 1};
    RING_header_s* cutArea = nullptr;
    RING_header_s* boundary = nullptr;
};

// Kept beside the operations by tag; an operation without an entry has the defaults.
std::map<tag_t, Axes>& axes()
{
    static auto* a = new std::map<tag_t, Axes>; // outlives the objects destroyed at exit
    return *a;
}

HOST_RESET_HOOK([] { axes().clear(); });

// Checks for null only; unlike planarChecked, it does not test the class.
const PMOP* planarAxisChecked(const PMOP* pmop, const char* call)
{
    if (!pmop)
        ERROR_raise(kPlanarAxisFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no PARAM object.", call);
    return pmop;
}

Axes of(const PMOP* pmop, const char* call)
{
    const auto it = axes().find(planarAxisChecked(pmop, call)->GetObjectTag());
    return it == axes().end() ? Axes{} : it->second;
}

// The reference points into the map, so a write through it is the store itself.
Axes& planarAxisSet(const PMOP* pmop, const char* call) { return axes()[planarAxisChecked(pmop, call)->GetObjectTag()]; }

} // namespace

RING_header_s* PMOP::ask_cut_area_list() const
{
    trace_read("ask_cut_area_list");
    return of(this, "PMOP::ask_cut_area_list").cutArea;
}

RING_header_s* PMOP::ask_boundary_list() const
{
    trace_read("ask_boundary_list");
    return of(this, "PMOP::ask_boundary_list").boundary;
}

void PMOP_ask_machcs(PMOP* pmop, double matrix[9])
{
    // The caller's array must have room for nine doubles, filled row by row.
    const Axes a = of(pmop, "PMOP_ask_machcs");
    std::copy(a.machcs, a.machcs + 9, matrix);
}

void PMOP_ask_floor(PMOP* pmop, double normal[3])
{
    const Axes a = of(pmop, "PMOP_ask_floor");
    std::copy(a.floor, a.floor + 3, normal);
}

void HOST_set_machcs(PMOP* pmop, std::array<double, 3> xAxis, std::array<double, 3> yAxis)
{
    // FrameMatrix writes straight into the stored entry. X (1, 0, 0) with Y (0, 1, 0) gives Z (0,
    // 0, 1), the same frame as the default.
    lurrin::FrameMatrix(xAxis, yAxis, planarAxisSet(pmop, "HOST_set_machcs").machcs);
}

void HOST_set_floor(PMOP* pmop, std::array<double, 3> normal)
{
    std::copy(normal.begin(), normal.end(), planarAxisSet(pmop, "HOST_set_floor").floor);
}

void HOST_set_cut_area_list(PMOP* pmop, RING_header_s* list) { planarAxisSet(pmop, "HOST_set_cut_area_list").cutArea = list; }
void HOST_set_boundary_list(PMOP* pmop, RING_header_s* list) { planarAxisSet(pmop, "HOST_set_boundary_list").boundary = list; }
