/*
 * Holds each control as a flat list of nodes, with the selection and the focus kept apart as tags.
 * Each item stores its own index, so stepping to the next one needs no search. The expand, select
 * and focus calls log themselves first, even when the tag names no node. The controls are owned
 * here, so a pointer from HOST_create_tree_list is dead after the host reset.
 */
#include "jurrin/tree_list.hpp"
#include "dostrel/memory.hpp"

#include <algorithm>
#include <cstring>

namespace {

std::vector<std::unique_ptr<EASYTL_app>>& trees()
{
    static auto* all = new std::vector<std::unique_ptr<EASYTL_app>>; // outlives what is destroyed at exit
    return *all;
}

HOST_RESET_HOOK([] { trees().clear(); });

} // namespace

EASYTL_app::EASYTL_app() = default;
EASYTL_app::~EASYTL_app() = default;

TL_tree_list_item* EASYTL_app::ask_first_item() const { return m_items.empty() ? nullptr : m_items.front().get(); }

TL_tree_list_item* EASYTL_app::ask_next_item(const TL_tree_list_item* item) const
{
    // With 3 items, the one at position 2 gives 2 + 1 >= 3 and ends the walk. Only the position is
    // used, so the item must belong to this control.
    if (!item || item->m_position + 1 >= m_items.size())
        return nullptr;
    return m_items[item->m_position + 1].get();
}

int EASYTL_app::ask_selected_nodes(tag_t** tags) const
{
    *tags = nullptr;
    if (m_selected.empty())
        return 0;
    *tags = static_cast<tag_t*>(SM_alloc(m_selected.size() * sizeof(tag_t)));
    std::memcpy(*tags, m_selected.data(), m_selected.size() * sizeof(tag_t));
    return static_cast<int>(m_selected.size());
}

TL_tree_list_item* EASYTL_app::find(tag_t tag) const
{
    // add_node accepts repeated tags, and the first node with the tag is the one found.
    for (const auto& item : m_items)
        if (item->m_node.m_tag == tag)
            return item.get();
    return nullptr;
}

void EASYTL_app::record(const char* call, tag_t tag, bool flag)
{
    m_calls.push_back(std::string(call) + "(" + std::to_string(tag) + ", " + (flag ? "true" : "false") + ")");
}

void EASYTL_app::expand_node(tag_t tag, bool expand)
{
    record("expand_node", tag, expand);
    if (TL_tree_list_item* item = find(tag)) {
        if (expand)
            item->m_node.m_state |= EASYTL_STATE_EXPANDED;
        else
            item->m_node.m_state &= ~EASYTL_STATE_EXPANDED;
    }
}

void EASYTL_app::select_node(tag_t tag, bool notify)
{
    record("select_node", tag, notify);
    // notify is only logged. A tag already selected keeps its place and is not added twice.
    if (find(tag) && std::find(m_selected.begin(), m_selected.end(), tag) == m_selected.end())
        m_selected.push_back(tag);
}

void EASYTL_app::set_focus_node(tag_t tag, bool focus)
{
    record("set_focus_node", tag, focus);
    // False clears the focus whatever the tag, even if another node holds it; true with an unknown
    // tag leaves the focus as it was.
    if (!focus)
        m_focus = NULL_TAG;
    else if (find(tag))
        m_focus = tag;
}

void EASYTL_app::add_node(tag_t tag, unsigned state)
{
    auto item = std::make_unique<TL_tree_list_item>();
    item->m_node.m_tag = tag;
    item->m_node.m_state = state;
    // Read before the push, so it equals the index the item is about to get, which ask_next_item
    // relies on.
    item->m_position = m_items.size();
    m_items.push_back(std::move(item));
}

// Taken as given: unlike select_node, this drops neither unknown nor repeated tags.
void EASYTL_app::set_selected(const std::vector<tag_t>& tags) { m_selected = tags; }

EASYTL_app* HOST_create_tree_list()
{
    // Held through unique_ptr so that earlier controls keep their address when the vector grows.
    trees().push_back(std::make_unique<EASYTL_app>());
    return trees().back().get();
}

void HOST_tree_list_add_node(EASYTL_app* tree, tag_t tag, unsigned state) { tree->add_node(tag, state); }

void HOST_tree_list_set_selected(EASYTL_app* tree, const std::vector<tag_t>& tags) { tree->set_selected(tags); }

const std::vector<std::string>& HOST_tree_list_calls(const EASYTL_app* tree) { return tree->calls(); }

std::vector<tag_t> HOST_tree_list_expanded(const EASYTL_app* tree)
{
    std::vector<tag_t> tags;
    for (TL_tree_list_item* item = tree->ask_first_item(); item; item = tree->ask_next_item(item))
        if (item->ask_node()->ask_state() & EASYTL_STATE_EXPANDED)
            tags.push_back(item->ask_node()->ask_tag());
    return tags;
}

std::vector<tag_t> HOST_tree_list_selected(const EASYTL_app* tree)
{
    tag_t* tags = nullptr;
    const int n = tree->ask_selected_nodes(&tags);
    std::vector<tag_t> out(tags, tags + n);
    SM_free(tags);
    return out;
}

tag_t HOST_tree_list_focus(const EASYTL_app* tree) { return tree->focus(); }
