// The objects below a group.
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"

#include <algorithm>
#include <vector>

int PARAM::ask_objects_below(PARAM*** objects) const
{
    // Walking up from each live object, rather than down from this one, finds members at any
    // depth.
    trace_read("ask_objects_below");
    std::vector<PARAM*> below;
    for (VORN::OM::Object* o : HOST_live_objects(PARAM::ClassId)) {
        auto* p = static_cast<PARAM*>(o);
        int depth = 0; // a cycle of parents made by a test ends the walk
        for (const PARAM* up = p->parent(); up && depth < 1000; up = up->parent(), ++depth)
            if (up == this) {
                below.push_back(p);
                break;
            }
    }
    // Sorting by tag makes the result independent of the order in which live objects are listed.
    std::sort(below.begin(), below.end(),
              [](const PARAM* a, const PARAM* b) { return a->GetObjectTag() < b->GetObjectTag(); });
    *objects = nullptr;
    // With nothing below, the caller gets null and 0, and no block is allocated.
    if (!below.empty()) {
        *objects = static_cast<PARAM**>(SM_alloc(below.size() * sizeof(PARAM*)));
        std::copy(below.begin(), below.end(), *objects);
    }
    return static_cast<int>(below.size());
}
