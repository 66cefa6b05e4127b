/*
 * Carries the state of a two-tree dialog from one opening to the next. Creation records the
 * objects the dialog was opened for; saving clears those references and copies node tags out of
 * the live trees, and restoring replays the tags onto the trees it is given. Only tags are kept,
 * not node or tree pointers, so the trees at restore time need not be the ones that were saved.
 * The target tree keeps both expansion and selection, the source tree selection alone.
 */
#include "feature/CamBuilder_CustomizeFromBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "jurrin/tree_list.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

namespace {

// Shared bounds check of the three tag getters: with a length of 3, indexes 0 to 2 are read, while
// -1 and 3 raise the index error.
tag_t ElementOf(const OM::Vla<tag_t>& list, int i)
{
    if (i < 0 || i >= list.size())
        OM::VariableObject::ThrowIndexOutOfRange(&list, i);
    return list[i];
}

// A missing tree is reported at a checking level above 0; the caller leaves it alone either way.
bool Present(const EASYTL_app* tree, int line, const char* check)
{
    // The report carries the caller's line and check text, so it points at the method that was
    // handed the null tree.
    if (!tree && MACH__checking_level > 0)
        ERROR_assertion_failed(MERROW_FILE, line, "%s", check);
    return tree != nullptr;
}

} // namespace

void CustomizeFromBuilder::InitCreate(PARAM** params, int count)
{
    if (!params || !params[0] || count < 1)
        ERROR_raise(MERROW_FILE, __LINE__, 3775001, "CustomizeFromBuilder got null param object");
    // The first object decides the part the builder is initialized with, which is why it must not
    // be null.
    init_object(PART_ask_part_of_object_p(params[0]));
    // Sizing the list first gives each index in the loop an existing slot.
    SetParamObjectListLength(count);
    for (int i = 0; i < count; ++i)
        SetParamObject(i, params[i]);
}

PARAM* CustomizeFromBuilder::GetParamObject(int i) const
{
    if (i < 0 || i >= m_paramList.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_paramList, i);
    return m_paramList[i];
}

unsigned int CustomizeFromBuilder::GetExpandedTargetNode(int i) const { return ElementOf(m_expandedTargetNodes, i); }
unsigned int CustomizeFromBuilder::GetSelectedTargetNode(int i) const { return ElementOf(m_selectedTargetNodes, i); }
unsigned int CustomizeFromBuilder::GetSelectedSourceNode(int i) const { return ElementOf(m_selectedSourceNodes, i); }

void CustomizeFromBuilder::SetParamObject(int i, PARAM* param)
{
    merrow::glue::SetElement(this, m_paramListAttId, i, param);
}
void CustomizeFromBuilder::SetExpandedTargetNode(int i, unsigned int tag)
{
    merrow::glue::SetTagElement(this, m_expandedTargetNodesAttId, i, tag);
}
void CustomizeFromBuilder::SetExpandedTargetNodeListLength(int length)
{
    merrow::glue::SetLength(this, m_expandedTargetNodesAttId, length);
}
void CustomizeFromBuilder::SetSelectedTargetNode(int i, unsigned int tag)
{
    merrow::glue::SetTagElement(this, m_selectedTargetNodesAttId, i, tag);
}
void CustomizeFromBuilder::SetSelectedTargetNodeListLength(int length)
{
    merrow::glue::SetLength(this, m_selectedTargetNodesAttId, length);
}
void CustomizeFromBuilder::SetSelectedSourceNode(int i, unsigned int tag)
{
    merrow::glue::SetTagElement(this, m_selectedSourceNodesAttId, i, tag);
}
void CustomizeFromBuilder::SetSelectedSourceNodeListLength(int length)
{
    merrow::glue::SetLength(this, m_selectedSourceNodesAttId, length);
}

void CustomizeFromBuilder::SaveTreeStatus(EASYTL_app* treeTarget, EASYTL_app* treeSource)
{
    // The kept builder outlives the dialog's objects.
    for (int i = 0, n = GetParamObjectListLength(); i < n; ++i)
        SetParamObject(i, nullptr);
    SaveExpandedTargetNodes(treeTarget);
    SaveSelectedTargetNodes(treeTarget);
    SaveSelectedSourceNodes(treeSource);
}

// Walks the items from first to next and packs the tags of expanded nodes at the front of the
// list, in walk order.
void CustomizeFromBuilder::SaveExpandedTargetNodes(EASYTL_app* treeTarget)
{
    if (!Present(treeTarget, __LINE__, "treeTarget != NULL"))
        return;
    int count = 0;
    for (TL_tree_list_item* item = treeTarget->ask_first_item(); item; item = treeTarget->ask_next_item(item)) {
        EASYTL_node* node = item->ask_node();
        // The state is a set of bits, so the expanded bit is tested alone; count advances only for
        // nodes that are kept.
        if (node->ask_state() & EASYTL_STATE_EXPANDED)
            SetExpandedTargetNode(count++, node->ask_tag());
    }
    // Cuts off what an earlier, longer save left behind: with 5 old tags and 3 nodes expanded now,
    // slots 0 to 2 are overwritten and the length drops from 5 to 3. With 1 old tag, slots 1 and 2
    // were appended and the length is already 3.
    SetExpandedTargetNodeListLength(count);
}

namespace {

// The selection of a tree into one of the builder's tag lists; the host's array is freed.
template <class SetLength, class SetNode>
void SaveSelection(EASYTL_app* tree, SetLength setLength, SetNode setNode)
{
    tag_t* tags = nullptr;
    const int count = tree->ask_selected_nodes(&tags);
    // The length is set before the tags are written, so a shorter selection leaves no old tags
    // behind and a count of 0 empties the list.
    setLength(count);
    for (int i = 0; i < count; ++i)
        setNode(i, tags[i]);
    SM_free(tags);
}

} // namespace

void CustomizeFromBuilder::SaveSelectedTargetNodes(EASYTL_app* treeTarget)
{
    if (!Present(treeTarget, __LINE__, "treeTarget != NULL"))
        return;
    SaveSelection(
        treeTarget, [this](int n) { SetSelectedTargetNodeListLength(n); },
        [this](int i, tag_t tag) { SetSelectedTargetNode(i, tag); });
}

void CustomizeFromBuilder::SaveSelectedSourceNodes(EASYTL_app* treeSource)
{
    if (!Present(treeSource, __LINE__, "treeSource != NULL"))
        return;
    SaveSelection(
        treeSource, [this](int n) { SetSelectedSourceNodeListLength(n); },
        [this](int i, tag_t tag) { SetSelectedSourceNode(i, tag); });
}

void CustomizeFromBuilder::RestoreTreeStatus(EASYTL_app* treeTarget, EASYTL_app* treeSource) const
{
    // Both trees are checked up front, so a missing target is reported without keeping the source
    // from being restored.
    const bool target = Present(treeTarget, __LINE__, "treeTarget != NULL");
    const bool source = Present(treeSource, __LINE__, "treeSource != NULL");
    if (target) {
        // Expansion is replayed before selection, so nodes are selected in a tree that already has
        // its saved shape.
        for (int i = 0, n = m_expandedTargetNodes.size(); i < n; ++i)
            if (tag_t tag = m_expandedTargetNodes[i])
                treeTarget->expand_node(tag, true);
        for (int i = 0, n = m_selectedTargetNodes.size(); i < n; ++i)
            if (tag_t tag = m_selectedTargetNodes[i]) {
                treeTarget->select_node(tag, false);
                // Focus is set once per selected node, so the last nonzero tag in the list is the
                // last to receive it.
                treeTarget->set_focus_node(tag, true);
            }
    }
    if (source)
        RestoreSourceTreeStatus(treeSource);
}

// Can be called on its own for the source tree, hence its own null check; unlike the target's
// selection, it sets no focus.
void CustomizeFromBuilder::RestoreSourceTreeStatus(EASYTL_app* treeSource) const
{
    if (!Present(treeSource, __LINE__, "treeSource != NULL"))
        return;
    for (int i = 0, n = m_selectedSourceNodes.size(); i < n; ++i)
        if (tag_t tag = m_selectedSourceNodes[i])
            treeSource->select_node(tag, false);
}

} // namespace VORN::CamBuilder
