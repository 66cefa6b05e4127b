/*
 * Presents a stretch of a linked chain of events as one numbered tree node. The page stores
 * references to the first and last event and to its own neighbours, and finds its children by
 * walking the chain between the two ends. The stored count is a cache that GetSubopCount corrects
 * from such a walk.
 */
#include "toolpath/CamBuilder_Page.hpp"
#include "corvane/path.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_ISubopRootContainer.hpp"

#include <cstdio>
#include <vector>

namespace VORN::CamBuilder {

namespace {

// The buffer the navigator gives for a node's name.
constexpr int kPageNameBytes = 134;

// Casts across from the interface to the object that a reference can hold. A node of another kind
// gives null, so storing it clears the link.
OM::MethodicObject* PageNodeObject(Cam::ISubop* subop)
{
    return subop ? dynamic_cast<OM::MethodicObject*>(subop) : nullptr;
}

Cam::ISubop* PageNodeOf(OM::MethodicObject* object) { return object ? dynamic_cast<Cam::ISubop*>(object) : nullptr; }

bool IsPageNode(const Cam::ISubop* subop) { return subop && dynamic_cast<const Page*>(subop); }

} // namespace

void Page::InitCreate(ISubopRootContainer* container, int number)
{
    auto* object = container ? dynamic_cast<OM::TaggedObject*>(container) : nullptr;
    if (!object)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "No Container");
    SetAssignedPart(object->GetAssignedPart());
    OM::SetReferencedObject(this, m_containerAttId, object);
    SetNumber(number);
}

ISubopRootContainer* Page::GetContainer() const
{
    OM::TaggedObject* object = m_container.get();
    return object ? dynamic_cast<ISubopRootContainer*>(object) : nullptr;
}

void Page::GetSubopName(char* name) const
{
    if (name)
        std::snprintf(name, kPageNameBytes, "%s %d", "Page", m_number);
}

void Page::GetSmallIconName(char* name) const
{
    if (name)
        std::snprintf(name, kPageNameBytes, "%s", "page");
}

Cam::ISubop* Page::GetNextSubop() const { return PageNodeOf(m_nextSubop.get()); }

void Page::SetNextSubop(Cam::ISubop* next)
{
    OM::SetReferencedObject(this, m_nextSubopAttId, PageNodeObject(next));
    // A following node that is no page is taken as this page's own event, so it also becomes the
    // first child.
    if (next && !IsPageNode(next))
        SetFirstSubop(next);
}

Cam::ISubop* Page::GetPreviousSubop() const { return PageNodeOf(m_previousSubop.get()); }

void Page::SetPreviousSubop(Cam::ISubop* previous)
{
    OM::SetReferencedObject(this, m_previousSubopAttId, PageNodeObject(previous));
}

Cam::ISubop* Page::GetFirstSubop() { return PageNodeOf(m_first.get()); }

void Page::SetFirstSubop(Cam::ISubop* subop) { OM::SetReferencedObject(this, m_firstAttId, PageNodeObject(subop)); }

Cam::ISubop* Page::GetLastSubop() { return PageNodeOf(m_last.get()); }

void Page::SetLastSubop(Cam::ISubop* subop) { OM::SetReferencedObject(this, m_lastAttId, PageNodeObject(subop)); }

int Page::CountEvents() const
{
    Cam::ISubop* first = PageNodeOf(m_first.get());
    Cam::ISubop* last = PageNodeOf(m_last.get());
    // A chain of one path's events holds no more nodes than the path; links set by hand may close a loop.
    auto* event = first ? dynamic_cast<PATH_event*>(first) : nullptr;
    PATH_entity* path = event ? event->ask_entity() : nullptr;
    // Without a path to ask, at most one node is counted.
    int bound = path ? path->ask_event_count() : 1;
    int count = 0;
    // The last event ends the page: the chain goes on past it to what the tree hides or has yet to append.
    for (Cam::ISubop* node = first; node && !IsPageNode(node) && count < bound; node = node->GetNextSubop()) {
        ++count;
        // Tested after counting, so the last event is included: a page from the 3rd to the 5th
        // event of a 10-event path gives 3.
        if (node == last)
            break;
    }
    return count;
}

int Page::GetSubopCount()
{
    int count = CountEvents();
    // Writing only on a difference spares the object a change on a mere query.
    if (count != m_subopCount)
        SetSubopCount(count);
    return count;
}

int Page::GetSubops(Cam::ISubop*** subops)
{
    if (!subops)
        return 0;
    *subops = nullptr;
    int count = CountEvents();
    if (count == 0)
        return 0;
    auto** array = static_cast<Cam::ISubop**>(SM_alloc(sizeof(Cam::ISubop*) * static_cast<std::size_t>(count)));
    Cam::ISubop* node = PageNodeOf(m_first.get());
    // Repeats the walk that CountEvents has just made, so each of the count steps has a node.
    for (int i = 0; i < count; ++i, node = node->GetNextSubop())
        array[i] = node;
    *subops = array;
    return count;
}

int Page::AppendSubop(Cam::ISubop* subop)
{
    int count = GetSubopCount();
    if (count == 0)
        SetFirstSubop(subop);
    SetLastSubop(subop);
    // The link to the new node is not made here. Appending to 3 events returns 4, but the next
    // GetSubopCount recounts along the chain.
    SetSubopCount(count + 1);
    return count + 1;
}

void Page::PrepareToRemove(int, Cam::ISubop**)
{
    Cam::ISubop* last = GetLastSubop();
    // Points the page past its last event. SetNextSubop would not do, since it would make a
    // following event the page's first child.
    OM::SetReferencedObject(this, m_nextSubopAttId, PageNodeObject(last ? last->GetNextSubop() : nullptr));
}

} // namespace VORN::CamBuilder
