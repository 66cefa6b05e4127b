#pragma once
// The blade edges of a surface-contouring operation (SCOPR, corvane/operations.hpp): one object for the leading
// and one for the trailing edge of the blade, which the operation owns and asks for with SCOPR::ask_blade_edges.
#include "corvane/operations.hpp"

#include <string>
#include <vector>

namespace Cam {
// One edge of a blade: a PARAM with the edge point (7091), the edge definition (7107), the back-off distance
// (7093) and angle (7094, radians) and the tangential and radial extensions (7095, 7096).
class HOST_API BladeEdge : public PARAM {
public:
    using BaseKind = PARAM;
    static constexpr const char* ClassName = "VORN::Cam::BladeEdge";
    static int ClassId;
    BladeEdge(int a, void* b) : PARAM(a, b) {}
};
} // namespace Cam

// Test surface. A new operation has no edges; this gives it a fresh leading and/or trailing edge, named
// "<S>.leading_edge" and "<S>.trailing_edge", in its part (false: none). The edges held before are deleted.
// Not undoable. The edges go with the operation.
HOST_API void HOST_make_blade_edges(SCOPR* operation, bool leading, bool trailing);

// For HOST_param_text: the operation's edges, which are among its tags.
HOST_API std::string HOST_blade_edges_text(const PARAM* operation, std::vector<tag_t>* tags);
// Deletes the operation's edges (SCOPR::cascade_destroy); an undo of the deletion brings them back.
HOST_API void HOST_destroy_blade_edges(const SCOPR* operation);
