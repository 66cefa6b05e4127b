#pragma once
// Milling geometry groups of the CAM core, and milling areas among them.
#include "corvane/param.hpp"

#include <vector>

class FEATURE_RECORD;

CORVANE_DECLARE_KIND(MILL_geom, NCGRP, "VORN::MILL_geom");
CORVANE_DECLARE_KIND(MILL_area, MILL_geom, "VORN::MILL_area");

// The group as a milling geometry group: null for null and for any other kind of PARAM.
HOST_API MILL_geom* MILL_geom_of(PARAM* param);
// The group's in-process-workpiece feature; null while it has none (or it was deleted).
HOST_API FEATURE_RECORD* MILL_geom_ask_ipw_feature(const MILL_geom* group);
// Makes the feature the group's in-process-workpiece feature (null: none).
HOST_API void MILL_geom_set_ipw_feature(MILL_geom* group, FEATURE_RECORD* feature);
// The entities of the group's stored geometry of that index whose entity type and subtype are those given, in
// item order, a collector's members in member order; returns how many were appended to entities. Bodies of
// the part geometry: index 3000, type 70, subtype 0.
HOST_API int MILL_geom_ask_geometry_entities(const MILL_geom* group, int index, int type, int subtype,
                                             std::vector<tag_t>& entities);
// The objects of an operation's stored geometry of that index whose entity type is the type given, whatever their
// subtype, found as above; returns how many were appended to objects (0 for a null operation). The operation's
// part geometry: index 3000, type 70.
HOST_API int OPR_ask_geometry_objects(const PARAM* operation, int index, int type, std::vector<tag_t>& objects);
