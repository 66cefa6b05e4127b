/*
 * Raises chains, builds boundaries from them in a caller's pool and saves those as objects. The
 * steps are linked by a table from chain to height: CHAIN_raise_to_point fills it,
 * BND_create_from_chain copies the height into the boundary, and BND_save_as_permanent records it
 * for the tests. A chain must therefore be raised before its boundary is created; raising it later
 * does not alter that boundary.
 */
#include "shape_boundary.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om_rows.hpp"
#include "dostrel/user_name.hpp"
#include "kelmora/groups.hpp"
#include "kelmora/part_services.hpp"

#include <unordered_map>

namespace OM = VORN::OM;

int BND_boundary::ClassId = 0;

namespace {
OM::ClassRegistrant* const g_shapeBoundaryClass = new OM::ClassRegistrant(
    "VORN::BND_boundary", 0, nullptr, &BND_boundary::ClassId, 0, 4096, 0, nullptr, "VORN::OM::TaggedObject",
    "VORN::CORVANE", 0, nullptr, 0, OM::HostCreate<BND_boundary>, OM::HostSizeOf<BND_boundary>, nullptr, nullptr);
const bool g_shapeBoundaryType = (RM_define_entity_type("VORN::BND_boundary", 14), true);

struct ShapeBoundaryState {
    std::vector<HOST_SavedBoundary> saved;
    std::unordered_map<const RING_header_s*, double> raisedTo; // the height each chain was raised to last
    bool refuse = false;
    int failNumber = 0;
    int failAfter = 0;
};
ShapeBoundaryState& shapeBoundaryState()
{
    static auto* state = new ShapeBoundaryState; // outlives the objects destroyed at exit
    return *state;
}
HOST_RESET_HOOK([] { shapeBoundaryState() = ShapeBoundaryState{}; });
} // namespace

void CHAIN_raise_to_point(RING_header_s* chain, const double point[3])
{
    if (!chain || !point)
        ERROR_exception(1990104, "No chain to raise.");
    // The header gets a record of its own, so anyone else holding the old record sees no change.
    // It comes from the chain's pool and lives as long as that pool.
    auto* raised = static_cast<CHAIN_record_s*>(CMEM_private_alloc_in_pool(chain->pool, sizeof(CHAIN_record_s)));
    if (const auto* record = static_cast<const CHAIN_record_s*>(chain->data))
        *raised = *record;
    chain->data = raised;
    // Only the third coordinate counts, and a later raise replaces an earlier one: after a raise
    // to (5, 5, 12) a new boundary has height 12.
    shapeBoundaryState().raisedTo[chain] = point[2];
}

BND_s* BND_create_from_chain(RING_header_s* chain, CMEM_pool_t pool, tag_t group, void*, void*)
{
    if (shapeBoundaryState().refuse || !chain || !pool)
        return nullptr;
    auto* b = static_cast<BND_s*>(CMEM_private_alloc_in_pool(pool, sizeof(BND_s)));
    b->chain = chain;
    b->group = group;
    auto it = shapeBoundaryState().raisedTo.find(chain);
    // A chain that was never raised gives height 0.
    b->height = it == shapeBoundaryState().raisedTo.end() ? 0 : it->second;
    return b;
}

tag_t BND_save_as_permanent(BND_s* boundary, const char* name, tag_t group, void*)
{
    ShapeBoundaryState& s = shapeBoundaryState();
    if (s.failNumber) {
        // With failAfter 2, two calls pass while it drops to 0, and the third raises the error. It
        // then goes below zero, so later saves fail too until the setting changes or the host is
        // reset.
        if (s.failAfter-- <= 0)
            ERROR_exception(s.failNumber, "The boundary cannot be saved.");
    }
    if (!boundary)
        ERROR_exception(1990104, "No boundary to save.");
    // Created only after the checks, so a refused save leaves no object behind.
    OM::Object* made = OM::ObjectFactory::CreateObject(BND_boundary::ClassId, 1, nullptr);
    OM::UserObjectName::Set(made, name);
    if (group && RM_ask_entity_state(group) == 3 && RM_ask_entity_type(group) == 15)
        ES_add_group_member(group, made->GetObjectTag());
    // The group is recorded as given, even when the test above kept the boundary from becoming its
    // member.
    s.saved.push_back({made->GetObjectTag(), name ? name : "", group, boundary->height});
    return made->GetObjectTag();
}

std::vector<HOST_SavedBoundary> HOST_saved_boundaries() { return shapeBoundaryState().saved; }
void HOST_refuse_boundaries(bool refuse) { shapeBoundaryState().refuse = refuse; }

void HOST_fail_boundary_save(int number, int after)
{
    shapeBoundaryState().failNumber = number;
    shapeBoundaryState().failAfter = after;
}
