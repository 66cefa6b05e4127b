#pragma once
// Face topology of a CAM geometry list: CTP_build groups the list's items into shells of connected faces, each
// reached through an anchor node, and classifies the faces and edges of each shell.
//
// Which faces connect is the test's to say (HOST_script_shells): each scripted shell takes the items of its faces,
// in list order; an item of no scripted shell is a shell of its own (one face of class 0). Anchors follow the first
// item of each shell in the list. Everything lives in the list's pool, as the list's items do; a new build
// replaces the old topology.
#include "corvane/geomlist.hpp"

#include <array>
#include <vector>

// The data of an anchor node. Members are nodes whose data is the member's CAMGEOM_item_s.
struct CTP_shell_s {
    RING_header_s* members;
    int faceClasses[3];
    int edgeClasses[9];
};

// The topology of a list (CAMGEOM_list_data_s::topology): a ring of anchors.
struct CTP_topology_s {
    RING_header_s* anchors;
};

// Builds the shells of the list; the distance tolerance is kept (HOST_ctp_build_tolerances). Journal
// CTP_build(<shells>).
HOST_API void CTP_build(RING_header_s* list, double distanceTol);
// Null when the list has no topology or no shells left.
HOST_API RING_node_s* CTP_ask_first_anchor(RING_header_s* list);
HOST_API RING_node_s* CTP_ask_next_anchor(RING_node_s* anchor);
// The member after member (null: the first); null after the last.
HOST_API RING_node_s* CTP_ask_next_member(RING_node_s* anchor, RING_node_s* member);
// The shell's face counts by face class 0 to 2, and edge counts by edge class 0 to 8. The angle (radians) is kept
// (HOST_ctp_eclass_angles).
HOST_API void CTP_count_fclass(RING_node_s* anchor, int faceClasses[3]);
HOST_API void CTP_count_eclass(RING_node_s* anchor, double angleTol, int edgeClasses[9]);
// Unify: every face of the shell takes material side 1 (face class 2 joins class 1). Reverse: sides 1 and 2
// change places, and so do face classes 1 and 2. Journal CTP_unify_shell_mside(<members>, (x, y, z)),
// CTP_reverse_shell_mside(<members>).
HOST_API void CTP_unify_shell_mside(RING_node_s* anchor, const double toolAxis[3]);
HOST_API void CTP_reverse_shell_mside(RING_node_s* anchor);
// Takes the shell's items out of the list and the shell out of its topology. Journal CTP_remove_shell(<members>).
HOST_API void CTP_remove_shell(RING_header_s* list, RING_node_s* anchor);
// Journal CTP_UnsetMsideUnifyFailure(<shells>).
HOST_API void CTP_UnsetMsideUnifyFailure(RING_header_s* list);

// Test surface; cleared at the reset.
struct HOST_Shell {
    std::vector<tag_t> faces;
    std::array<int, 3> faceClasses{};
    std::array<int, 9> edgeClasses{};
};
// The shells the next builds find, whatever the list.
HOST_API void HOST_script_shells(std::vector<HOST_Shell> shells);
HOST_API double HOST_ctp_build_tolerance();               // of the last build; 0 before
HOST_API const std::vector<double>& HOST_ctp_build_tolerances(); // of every build since the reset, in order
// While on, the builds find the scripted shells only: an item of no scripted shell belongs to none (off by default).
HOST_API void HOST_ctp_only_scripted_shells(bool on);
HOST_API const std::vector<double>& HOST_ctp_eclass_angles(); // every CTP_count_eclass since the reset
