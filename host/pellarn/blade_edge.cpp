/*
 * Keeps the leading and trailing blade edges of operations in a table beside them, keyed by the
 * operation's tag. HOST_make_blade_edges creates the edge objects and stores their tags;
 * ask_blade_edges and the text function read them back. The table holds tags, not pointers, and
 * each use resolves them again, so an edge deleted in the meantime reads as none.
 */
#include "pellarn/blade_edge.hpp"
#include "corvane/items.hpp"
#include "dostrel/error.hpp"

#include <map>
#include <string>

namespace Cam {
CORVANE_DEFINE_KIND(BladeEdge);
} // namespace Cam

namespace {

struct Edges {
    tag_t leading = NULL_TAG;
    tag_t trailing = NULL_TAG;
};

// By the operation's tag. An entry outlives a deleted operation, so that an undo that brings back the operation
// and its edges finds them again.
std::map<tag_t, Edges>& edges()
{
    static auto* held = new std::map<tag_t, Edges>; // outlives the objects destroyed at exit
    return *held;
}

HOST_RESET_HOOK([] { edges().clear(); });

Edges edgesOf(const PARAM* operation)
{
    // An operation without an entry, or a null one, gives two empty tags; the lookup adds nothing
    // to the table.
    const auto it = edges().find(operation ? operation->GetObjectTag() : NULL_TAG);
    return it == edges().end() ? Edges{} : it->second;
}

PARAM* bladeEdgeLive(tag_t tag) { return dynamic_cast<PARAM*>(TAG_ask_pointer_of_tag(tag)); }

tag_t makeEdge(SCOPR* operation, const char* which)
{
    // An operation named MILL gets MILL.leading_edge and MILL.trailing_edge.
    const std::string name = std::string(corvane::NameOf(operation)) + which;
    PARAM* edge = HOST_create_param(Cam::BladeEdge::ClassId, name.c_str(), nullptr);
    edge->SetAssignedPart(operation->GetAssignedPart());
    return edge->GetObjectTag();
}

} // namespace

void SCOPR::ask_blade_edges(PARAM** leading, PARAM** trailing) const
{
    trace_read("ask_blade_edges");
    const Edges e = edgesOf(this);
    if (leading)
        *leading = bladeEdgeLive(e.leading);
    if (trailing)
        *trailing = bladeEdgeLive(e.trailing);
}

void HOST_make_blade_edges(SCOPR* operation, bool leading, bool trailing)
{
    if (!operation)
        ERROR_raise("blade_edge", __LINE__, PARAM_ERROR_BAD_ARGUMENT, "HOST_make_blade_edges received no operation.");
    // The old edges must go first, because the assignment below overwrites the only tags that lead
    // to them.
    HOST_destroy_blade_edges(operation);
    edges()[operation->GetObjectTag()] = {leading ? makeEdge(operation, ".leading_edge") : NULL_TAG,
                                          trailing ? makeEdge(operation, ".trailing_edge") : NULL_TAG};
}

void HOST_destroy_blade_edges(const SCOPR* operation)
{
    const Edges e = edgesOf(operation);
    // Tags that are empty or already dead are skipped. The table entry stays as it is, so the tags
    // are still there if an undo revives the edges.
    for (tag_t tag : {e.leading, e.trailing})
        if (PARAM* edge = bladeEdgeLive(tag))
            edge->AsMethodicObject()->cascade_destroy();
}

std::string HOST_blade_edges_text(const PARAM* operation, std::vector<tag_t>* tags)
{
    const Edges e = edgesOf(operation);
    std::string out = " blade edges=";
    for (tag_t tag : {e.leading, e.trailing}) {
        // An edge that is absent or dead is written as 0 and not added to tags: a live leading
        // edge 41 alone gives " blade edges=41,0,".
        const bool alive = bladeEdgeLive(tag) != nullptr;
        out += std::to_string(alive ? tag : NULL_TAG) + ",";
        if (tags && alive)
            tags->push_back(tag);
    }
    return out;
}
