#pragma once
// Occurrences in an assembly: the part occurrence an object lies in, the root occurrence of a part, and the
// counterpart of an object under another part occurrence.
#include "dostrel/om.hpp"

// The root part occurrence of an occurrence part; 0 unless a test sets one.
HOST_API tag_t OCC_ask_root_of_occ_part(tag_t occPart);
// The part occurrence the object lies in; 0 unless a test sets one.
HOST_API tag_t OCC_ask_part_occurrence(tag_t object);
// The counterpart under root of the object that lies under partOcc: what a test scripted for the three, else the
// object's prototype (OCC_ask_prototype_of_occ), else the object itself. Journal
// OCC_remap_occurrence(<root>, <partOcc>, <object>).
HOST_API tag_t OCC_remap_occurrence(tag_t root, tag_t partOcc, tag_t object);

// Test surface; the host reset forgets it all.
HOST_API void HOST_set_root_of_occ_part(tag_t occPart, tag_t root);
HOST_API void HOST_set_part_occurrence(tag_t object, tag_t partOcc);
HOST_API void HOST_script_remap_occurrence(tag_t root, tag_t partOcc, tag_t object, tag_t result);
