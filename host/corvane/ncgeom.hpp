#pragma once
// Geometry-view classes of the CAM core beside the plain group: CAM geometry groups (NCGEOM), the null group
// (NCGRP_null), and the member queries of a group that the feature services' parent search uses.
#include "corvane/param.hpp"

#include <vector>

// CAM geometry groups: entity type 105, subtype 160 (ES_cycle_entities_by_subtype finds them in their part).
CORVANE_DECLARE_KIND(NCGEOM, NCGRP, "VORN::NCGEOM");
// The group that stands for "no group" in a view; it takes no members of its own.
CORVANE_DECLARE_KIND(NCGRP_null, NCGRP, "VORN::NCGRP_null");

// The direct members of a group (objects whose parent it is), in the order they were made; none for null.
HOST_API std::vector<PARAM*> NCGRP_ask_members(const PARAM* group);
// Whether the group takes the object as a member: true unless a test made the group refuse
// (HOST_set_group_refuses_members); false for a null group or object.
HOST_API bool NCGRP_can_accept_member(const PARAM* group, const PARAM* object);
// Whether the object lies below the group (the group is on its parent chain); false for null and for itself.
HOST_API bool NCGRP_is_member(const PARAM* group, const PARAM* object);

// Test surface: the group refuses every member (false: takes them again); the host reset forgets it.
HOST_API void HOST_set_group_refuses_members(const PARAM* group, bool refuses);
