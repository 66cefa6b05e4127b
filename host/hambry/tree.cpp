/*
 * Keeps a tree of two layers, levels and their children, in nodes taken zeroed from the tree's
 * pool. Both add functions append at the end through the last pointer, so a walk along next meets
 * nodes in the order they were added.
 */
#include "tree.hpp"
#include "dostrel/error.hpp"

TREE_node_s* TREE_ask_next_level_node(const TREE_s* tree, const TREE_node_s* level)
{
    if (!tree)
        return nullptr;
    return level ? level->next : tree->first;
}

TREE_node_s* TREE_scan_layer(TREE_node_s* level, TREE_scan_fn fn, void* user)
{
    if (!level || !fn)
        return nullptr;
    for (TREE_node_s* node = level->first; node; node = node->next)
        if (fn(node, user))
            return node;
    return nullptr;
}

int TREE_ask_level_count(const TREE_s* tree) { return tree ? tree->levels : 0; }

TREE_s* hambry::NewTree(CMEM_pool_t pool)
{
    auto* tree = static_cast<TREE_s*>(CMEM_private_alloc_in_pool(pool, sizeof(TREE_s)));
    tree->pool = pool;
    return tree;
}

TREE_node_s* hambry::AddTreeLevel(TREE_s* tree, void* data)
{
    auto* node = static_cast<TREE_node_s*>(CMEM_private_alloc_in_pool(tree->pool, sizeof(TREE_node_s)));
    // The parent stays null from the zeroed memory, which is what marks this node as a level for
    // AddTreeChild.
    node->data = data;
    (tree->last ? tree->last->next : tree->first) = node;
    tree->last = node;
    ++tree->levels;
    return node;
}

TREE_node_s* hambry::AddTreeChild(TREE_s* tree, TREE_node_s* level, void* data)
{
    // A node with a parent is itself a child, so the tree gets no third layer.
    if (!level || level->parent)
        ERROR_raise("tree", __LINE__, 1990106, "Children go under a level node.");
    auto* node = static_cast<TREE_node_s*>(CMEM_private_alloc_in_pool(tree->pool, sizeof(TREE_node_s)));
    node->parent = level;
    node->data = data;
    (level->last ? level->last->next : level->first) = node;
    level->last = node;
    return node;
}
