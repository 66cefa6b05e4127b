#pragma once
// Boundaries made from chains and saved as permanent objects of the work part (entity type 14).
#include "corvane/pm_processor.hpp"
#include "dostrel/om.hpp"

#include <string>
#include <vector>

class HOST_API BND_boundary : public VORN::OM::TaggedObject {
public:
    static int ClassId;
    BND_boundary(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
};

// A boundary being built, in the caller's pool.
struct BND_s {
    RING_header_s* chain;
    tag_t group;
    double height;
};

// Raises the chain to the point's height: its header's data becomes a raised copy of its record.
HOST_API void CHAIN_raise_to_point(RING_header_s* chain, const double point[3]);
// A boundary of the chain in the pool; null when a test refuses it.
HOST_API BND_s* BND_create_from_chain(RING_header_s* chain, CMEM_pool_t pool, tag_t group, void* filter,
                                      void* filterData);
// Saves it as a boundary object named so, a member of the group when the group is alive; its tag.
HOST_API tag_t BND_save_as_permanent(BND_s* boundary, const char* name, tag_t group, void* toolPosition);

// Test surface; the reset forgets it all.
struct HOST_SavedBoundary {
    tag_t boundary;
    std::string name;
    tag_t group;
    double height;
};
HOST_API std::vector<HOST_SavedBoundary> HOST_saved_boundaries();
// BND_create_from_chain gives none.
HOST_API void HOST_refuse_boundaries(bool refuse);
// The save after `after` more successful ones raises the number (0: none fails).
HOST_API void HOST_fail_boundary_save(int number, int after = 0);
