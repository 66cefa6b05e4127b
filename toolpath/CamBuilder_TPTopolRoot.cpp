/*
 * Builds a tree of TPTopolNode objects from a tool-path topology and answers the container calls
 * for it. InitCreate makes the root node first, then an iterator walks the topology with a visitor
 * that is given that node. The count, first, last and name calls are passed on to the root node;
 * without one, the reads give 0, null or an empty name and the writes do nothing. Copying
 * duplicates the nodes, so that original and copy each delete their own.
 */
#include "toolpath/CamBuilder_TPTopolRoot.hpp"
#include "corvane/session.hpp"
#include "dostrel/om.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "kestrin/tp_topol.hpp"
#include "toolpath/CamBuilder_TPTopolNode.hpp"
#include "toolpath/CamBuilder_TPTopolNodeCreationVisitor.hpp"

#include <unordered_set>
#include <vector>

namespace VORN::CamBuilder {

void TPTopolRoot::InitCreate(Cam::ITPTopol* topol)
{
    // The current setup's part is used where there is a setup, else the work part.
    SETUP* setup = SETUP_ask_current_setup();
    SetAssignedPart(setup ? setup->ask_part() : CONTEXT_ask_work_part());
    SetRoot(nullptr);
    SetPath(nullptr);
    SetOperation(nullptr);
    SetCutter(nullptr);
    Cam::ITPNode* root = topol ? topol->GetRoot() : nullptr;
    // The root node is made even when the topology is null or has no root, so an empty topology
    // still gives a container to ask. It must be set before the visitor below reads it back.
    SetRootSubop(TPTopolNodeFactory::Create(root, 0));
    if (!root)
        return;

    // A tree walk starts at depth 1. A graph takes the depth of its first node instead, and keeps
    // 1 if it has none.
    int firstDepth = 1;
    Cam::ITPIterator* iterator = nullptr;
    if (root->IsGraph()) {
        iterator = Cam::TPIteratorFactory::MakeDepthFirstGraphIterator();
        if (Cam::ITPNode* first = root->GetFirstNode())
            firstDepth = first->GetDepth();
    } else {
        iterator = Cam::TPIteratorFactory::MakeDepthFirstTreeIterator();
    }
    iterator->SetVisitor(new TPTopolNodeCreationVisitor(static_cast<Cam::ISubop*>(GetRootSubop()), firstDepth));
    iterator->Iterate(root);
    iterator->Release();
}

void TPTopolRoot::SetRootSubop(TPTopolNode* node) { OM::SetReferencedObject(this, m_rootSubopAttId, node); }

int TPTopolRoot::GetSubopCount()
{
    TPTopolNode* node = GetRootSubop();
    return node ? node->GetSubopCount() : 0;
}

void TPTopolRoot::SetSubopCount(int count)
{
    if (TPTopolNode* node = GetRootSubop())
        node->SetSubopCount(count);
}

Cam::ISubop* TPTopolRoot::GetFirstSubop()
{
    TPTopolNode* node = GetRootSubop();
    return node ? node->GetFirstSubop() : nullptr;
}

void TPTopolRoot::SetFirstSubop(Cam::ISubop* subop)
{
    if (TPTopolNode* node = GetRootSubop())
        node->SetFirstSubop(subop);
}

Cam::ISubop* TPTopolRoot::GetLastSubop()
{
    TPTopolNode* node = GetRootSubop();
    return node ? node->GetLastSubop() : nullptr;
}

void TPTopolRoot::SetLastSubop(Cam::ISubop* subop)
{
    if (TPTopolNode* node = GetRootSubop())
        node->SetLastSubop(subop);
}

void TPTopolRoot::GetSubopName(char* name) const
{
    if (!name)
        return;
    name[0] = '\0';
    if (TPTopolNode* node = GetRootSubop())
        node->GetSubopName(name);
}

void TPTopolRoot::post_copy()
{
    SubopRootContainer::post_copy();
    TPTopolNode* root = GetRootSubop();
    if (!root)
        return;
    // The nodes the destroy reaches, as it reaches them: from each container's last child back, as many as its
    // count says. Their links name the copies once the copy is done.
    std::vector<TPTopolNode*> nodes{root};
    // Ends the walk along a container when a child turns up twice, so no node is copied twice and
    // looped links cannot run on.
    std::unordered_set<const Cam::ISubop*> seen{root};
    // Goes by index because the loop appends to the vector it walks. A root whose last child is C,
    // with B before it and a count of 2, gives root, C, B.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        TPTopolNode* node = nodes[i];
        if (!node->IsContainer())
            continue;
        int taken = 0;
        for (Cam::ISubop* child = node->GetLastSubop(); child && taken < node->GetSubopCount();
             child = child->GetPreviousSubop()) {
            auto* childNode = dynamic_cast<TPTopolNode*>(child);
            if (!childNode || !seen.insert(child).second)
                break;
            nodes.push_back(childNode);
            ++taken;
        }
    }
    TPTopolNode* ownRoot = nullptr;
    for (TPTopolNode* node : nodes) {
        auto* own = static_cast<TPTopolNode*>(OM_deep_copy_object(node, this));
        merrow::glue::NoteCopy(this, node, own);
        if (node == root)
            ownRoot = own;
    }
    // Until this call the reference still names the original's root node.
    SetRootSubop(ownRoot);
}

void TPTopolRoot::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        if (TPTopolNode* root = GetRootSubop()) {
            root->DeleteChildren();
            // Its children are logged already: the root node goes alone.
            UPDATE_log_object_to_delete(root);
        }
    });
}

} // namespace VORN::CamBuilder
