#pragma once
// The tree-list control of the host's dialogs: a list of nodes, each with a tag and state flags, some selected.
#include "dostrel/host_export.hpp"
#include "dostrel/om.hpp"

#include <memory>
#include <string>
#include <vector>

constexpr unsigned EASYTL_STATE_EXPANDED = 0x20;

class HOST_API EASYTL_node {
public:
    tag_t ask_tag() const { return m_tag; }
    unsigned ask_state() const { return m_state; }

private:
    friend class EASYTL_app;
    tag_t m_tag = NULL_TAG;
    unsigned m_state = 0;
};

// An entry of the control's node list.
class HOST_API TL_tree_list_item {
public:
    EASYTL_node* ask_node() { return &m_node; }

private:
    friend class EASYTL_app;
    EASYTL_node m_node;
    std::size_t m_position = 0;
};

class HOST_API EASYTL_app {
public:
    EASYTL_app();
    ~EASYTL_app();
    EASYTL_app(const EASYTL_app&) = delete;
    EASYTL_app& operator=(const EASYTL_app&) = delete;

    // The node list in tree order; null past the end.
    TL_tree_list_item* ask_first_item() const;
    TL_tree_list_item* ask_next_item(const TL_tree_list_item* item) const;
    // The tags of the selected nodes in a host-heap array the caller frees with SM_free (null when none);
    // returns their number.
    int ask_selected_nodes(tag_t** tags) const;
    // Each recorded; a tag that names no node changes nothing else.
    void expand_node(tag_t tag, bool expand);   // sets or clears EASYTL_STATE_EXPANDED
    void select_node(tag_t tag, bool notify);   // adds the node to the selection
    void set_focus_node(tag_t tag, bool focus); // the node that has the focus (none when false)

    // For the test surface.
    void add_node(tag_t tag, unsigned state);
    void set_selected(const std::vector<tag_t>& tags);
    const std::vector<std::string>& calls() const { return m_calls; }
    tag_t focus() const { return m_focus; }

private:
    TL_tree_list_item* find(tag_t tag) const;
    void record(const char* call, tag_t tag, bool flag);

    std::vector<std::unique_ptr<TL_tree_list_item>> m_items;
    std::vector<tag_t> m_selected;
    tag_t m_focus = NULL_TAG;
    std::vector<std::string> m_calls;
};

// Test surface. A control kept by the host until the host reset frees it.
HOST_API EASYTL_app* HOST_create_tree_list();
// A node at the end of the list, with its state flags.
HOST_API void HOST_tree_list_add_node(EASYTL_app* tree, tag_t tag, unsigned state);
// The selection becomes these tags, in this order.
HOST_API void HOST_tree_list_set_selected(EASYTL_app* tree, const std::vector<tag_t>& tags);
// expand_node, select_node and set_focus_node in the order made: "expand_node(12, true)".
HOST_API const std::vector<std::string>& HOST_tree_list_calls(const EASYTL_app* tree);
// The tags of the expanded nodes in tree order, the selected ones in selection order, the focused one.
HOST_API std::vector<tag_t> HOST_tree_list_expanded(const EASYTL_app* tree);
HOST_API std::vector<tag_t> HOST_tree_list_selected(const EASYTL_app* tree);
HOST_API tag_t HOST_tree_list_focus(const EASYTL_app* tree);
