#pragma once
// The members of the core's cut-level records that the cut-levels item reads and writes in place, with no call
// of the core for them. Everything else of a set goes through the core's functions.
#include "corvane/cut_levels.hpp"

namespace VORN::CamBuilder::CutLevelRecords {

// The set's own validity, whatever levels it holds now.
inline bool Valid(const CLV_s* set) { return set->valid != 0; }
inline double Tolerance(const CLV_s* set) { return set->tolerance; }
inline double LengthTolerance(const CLV_s* set) { return set->lengthTolerance; }
inline FLAT_LEVELS_s* FlatLevels(const CLV_s* set) { return set->flatLevels; }
inline int RangeType(const CLV_s* set) { return set->rangeType; }
inline int SubdivType(const CLV_s* set) { return set->rangeSubdivType; }
inline int TopOffMode(const CLV_s* set) { return set->topOffMode; }
inline double GlobalCutDepth(const CLV_s* set) { return set->globalCutDepth; }
inline void SetGlobalCutDepth(CLV_s* set, double depth) { set->globalCutDepth = depth; }
inline void ClearFlag(CLV_s* set, int flag) { set->flags &= ~flag; }
// The level list of the depth-per-cut update of all ranges, and the one whose ends are a single range's.
inline RING_header_s* AllRangesList(const CLV_s* set) { return set->levels; }
inline RING_header_s* SingleRangeList(const CLV_s* set) { return set->singleRange; }

inline CLV_cut_level_s* LevelOf(const RING_node_s* node) { return static_cast<CLV_cut_level_s*>(node->data); }
inline int Type(const CLV_cut_level_s* level) { return level->type; }
inline void SetDepthPerCut(CLV_cut_level_s* level, double depth) { level->depthPerCut = depth; }
inline void SetType(CLV_cut_level_s* level, int type) { level->type = static_cast<CLV_type_t>(type); }
inline void SetFace(CLV_cut_level_s* level, tag_t face) { level->face = face; }
inline void SetPoint(CLV_cut_level_s* level, const double point[3])
{
    level->point[0] = point[0], level->point[1] = point[1], level->point[2] = point[2];
}

} // namespace VORN::CamBuilder::CutLevelRecords
