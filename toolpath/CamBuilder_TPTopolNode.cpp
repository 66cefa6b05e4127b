/*
 * Keeps the navigator's tree over a topology: each node links to its neighbours and, when it is a
 * container, to its first and last child with a count. Links are stored as MethodicObject
 * references but handed out as ISubop, so they are cast on the way in and out. Names and the
 * container test are read from the topology node at each call. Deletion goes down the tree by the
 * last child, the previous links and the count, so these have to agree.
 */
#include "toolpath/CamBuilder_TPTopolNode.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "kestrin/tp_topol.hpp"

#include <cstdio>
#include <unordered_set>
#include <vector>

namespace VORN::CamBuilder {

namespace {

// The buffer the navigator gives for a node's name.
constexpr int kTopolNodeNameBytes = 134;

// A cross cast between two bases of the same object; a sub-operation that is no MethodicObject
// comes out as null, just like no sub-operation.
OM::MethodicObject* TopolNodeObject(Cam::ISubop* subop)
{
    return subop ? dynamic_cast<OM::MethodicObject*>(subop) : nullptr;
}

Cam::ISubop* TopolNodeSubop(OM::MethodicObject* object)
{
    return object ? dynamic_cast<Cam::ISubop*>(object) : nullptr;
}

} // namespace

void TPTopolNode::InitCreate(Cam::ITPNode* node, int number)
{
    SetAssignedPart(CONTEXT_ask_work_part());
    // Held as a bare pointer, not as a reference: the topology node has to outlive each call that
    // reads its name, kind or depth.
    m_tpNode = node;
    m_number = number;
}

void TPTopolNode::Display()
{
    if (Cam::ITPNode* node = GetTPNode())
        node->Display();
}

Cam::ISubop* TPTopolNode::GetNextSubop() const { return TopolNodeSubop(m_nextSubop.get()); }

void TPTopolNode::SetNextSubop(Cam::ISubop* next)
{
    OM::SetReferencedObject(this, m_nextSubopAttId, TopolNodeObject(next));
}

Cam::ISubop* TPTopolNode::GetPreviousSubop() const { return TopolNodeSubop(m_previousSubop.get()); }

void TPTopolNode::SetPreviousSubop(Cam::ISubop* previous)
{
    OM::SetReferencedObject(this, m_previousSubopAttId, TopolNodeObject(previous));
}

bool TPTopolNode::IsContainer() const
{
    Cam::ITPNode* node = GetTPNode();
    // A node without topology node counts as a container, so its child setters still store and its
    // deletion still walks the children.
    return !node || node->GetKind() != Cam::ITPNode::Kind::Move;
}

void TPTopolNode::GetSmallIconName(char* name) const
{
    if (name)
        std::snprintf(name, kTopolNodeNameBytes, "%s", "page");
}

void TPTopolNode::GetSubopName(char* name) const
{
    if (!name)
        return;
    Cam::ITPNode* node = GetTPNode();
    if (!node) {
        name[0] = '\0';
        return;
    }
    // For example, name "A" at depth 2 with number 3 gives "A_2_3". A result over 133 characters
    // is cut at its end, so the number is lost first.
    int depth = node->GetDepth();
    if (depth == 0)
        std::snprintf(name, kTopolNodeNameBytes, "%s", node->GetName());
    else
        std::snprintf(name, kTopolNodeNameBytes, "%s_%d_%d", node->GetName(), depth, m_number);
}

void TPTopolNode::DeleteChildren()
{
    // Collected first, from the last along the previous links, as many as the count says; links set by hand may
    // close a loop, which ends the walk.
    std::vector<Cam::ISubop*> children;
    // The walk is over before the first deletion, so no link is read from a child already deleted.
    // With a count of 2 and three linked children, the last two are taken.
    std::unordered_set<const Cam::ISubop*> seen;
    for (Cam::ISubop* child = GetLastSubop(); child && static_cast<int>(children.size()) < m_subopCount &&
                                              seen.insert(child).second;
         child = child->GetPreviousSubop())
        children.push_back(child);
    for (Cam::ISubop* child : children)
        child->DeleteSubop();
}

void TPTopolNode::DeleteSubop()
{
    // A loop of links leads back here: the deletion under way covers it.
    if (m_deleting)
        return;
    m_deleting = true;
    if (IsContainer())
        DeleteChildren();
    m_deleting = false;
    UPDATE_log_object_to_delete(this);
}

void TPTopolNode::SetSubopCount(int count)
{
    if (IsContainer())
        merrow::glue::StoreValue(this, m_subopCount, count);
}

Cam::ISubop* TPTopolNode::GetFirstSubop() { return TopolNodeSubop(m_firstSubop.get()); }

void TPTopolNode::SetFirstSubop(Cam::ISubop* subop)
{
    if (IsContainer())
        OM::SetReferencedObject(this, m_firstSubopAttId, TopolNodeObject(subop));
}

Cam::ISubop* TPTopolNode::GetLastSubop() { return TopolNodeSubop(m_lastSubop.get()); }

void TPTopolNode::SetLastSubop(Cam::ISubop* subop)
{
    if (IsContainer())
        OM::SetReferencedObject(this, m_lastSubopAttId, TopolNodeObject(subop));
}

int TPTopolNode::GetSubops(Cam::ISubop*** subops)
{
    // The core's listing: the count's worth of children from the first (fewer where links set by hand end the
    // chain), none below 1.
    return Cam::ISubopContainer::GetSubops(subops);
}

int TPTopolNode::AppendSubop(Cam::ISubop* subop)
{
    // Sets the container's ends and count only; the links between the siblings stay as they are.
    int count = GetSubopCount();
    if (!GetFirstSubop())
        SetFirstSubop(subop);
    SetLastSubop(subop);
    SetSubopCount(count + 1);
    // Read again rather than returned as count + 1, because a move ignores the setters and keeps
    // its old count.
    return GetSubopCount();
}

void TPTopolNode::PrepareToRemove(int, Cam::ISubop**)
{
    // The last child alone decides, whatever the arguments are; without one the node's next link
    // becomes null.
    Cam::ISubop* last = GetLastSubop();
    SetNextSubop(last ? last->GetNextSubop() : nullptr);
}

} // namespace VORN::CamBuilder
