/*
 * Presents the events of one path entity as a list of sub-operations. The path reference is the
 * only state: count, first and last are asked from it on each call, and all read as empty without
 * a path.
 */
#include "motion/CamBuilder_SubopContainer.hpp"
#include "corvane/path.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

PATH_entity* SubopContainer::GetPathObject() const { return m_pathObject.get(); }

void SubopContainer::SetPathObject(PATH_entity* path) { OM::SetReferencedObject(this, m_pathObjectAttId, path); }

int SubopContainer::GetSubopCount()
{
    PATH_entity* path = GetPathObject();
    return path ? path->ask_event_count() : 0;
}

Cam::ISubop* SubopContainer::GetFirstSubop()
{
    PATH_entity* path = GetPathObject();
    return path ? path->ask_first_event() : nullptr;
}

Cam::ISubop* SubopContainer::GetLastSubop()
{
    PATH_entity* path = GetPathObject();
    return path ? path->ask_last_event() : nullptr;
}

int SubopContainer::GetSubops(Cam::ISubop*** subops)
{
    if (!subops)
        return GetSubopCount();
    *subops = nullptr;
    int count = GetSubopCount();
    if (count <= 0)
        return count;
    auto* array = static_cast<Cam::ISubop**>(SM_alloc(sizeof(Cam::ISubop*) * count));
    Cam::ISubop* subop = GetFirstSubop();
    int filled = 0;
    // The array is sized by the path's count but filled from the chain, so the walk stops at
    // whichever ends first; a longer chain cannot write past the end.
    for (; subop && filled < count; subop = subop->GetNextSubop())
        array[filled++] = subop;
    // A chain shorter than the count leaves no element unset.
    for (int i = filled; i < count; ++i)
        array[i] = nullptr;
    *subops = array;
    return count;
}

} // namespace VORN::CamBuilder
