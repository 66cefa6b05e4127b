#pragma once
// The assembly context of the work part: its work occurrence, occurrence part, the root part and the
// modeller's scale factors.
#include "dostrel/om.hpp"

// The occurrence the work part is edited in within the displayed assembly; 0 (none) unless a test sets one.
HOST_API tag_t CONTEXT_ask_work_occ();
// The part that part occurrences of the part have as prototype: the part itself unless a test says otherwise.
HOST_API tag_t PART_ask_occ_part_of_part(tag_t part);
// The root (displayed) part: the work part unless a test says otherwise.
HOST_API tag_t PART_ask_root_part();
// The user's root part: the root part (PART_ask_root_part).
HOST_API tag_t CONTEXT_ask_user_root_part();
// The two scale factors between the solid modeller and the part's units; 1 and 1 unless a test says otherwise.
HOST_API void PART_ask_modeller_scale_factors(tag_t part, double factors[2]);

// Test surface; the host reset forgets it all.
HOST_API void HOST_set_work_occ(tag_t occurrence);
HOST_API void HOST_set_occ_part_of_part(tag_t part, tag_t occPart);
HOST_API void HOST_set_root_part(tag_t part);
HOST_API void HOST_set_modeller_scale_factors(tag_t part, double first, double second);
