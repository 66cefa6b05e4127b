#pragma once
// What both forms of the milling operation base (its current and its older source) read alike: the cut-wall
// clean-up and boundary-approximation items, the limits of their checks, the clean-up's numbering, and whether an
// item applies. The rest of the two forms stands apart: the older one holds the cut parameters itself.
#include "corvane/param.hpp"

namespace VORN::CamBuilder::MillOperationBuilderLocal {

inline constexpr int kMobCutWallCleanup = 278;
inline constexpr int kMobBoundaryApproximation = 337;

inline constexpr double kMobSmallest = 1e-10;
inline constexpr double kMobMostPercentOfTool = 1000.0000000001;

// Item 278 and the builder's number: 1 and 2 the other way round; the mapping is its own inverse.
inline int MobCleanupStatus(int value)
{
    switch (value) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 3;
    default: return 0;
    }
}

inline bool MobApplies(const PARAM* param, int index)
{
    return param->ask_status(index) != PARAM_STATUS_NOT_APPLICABLE;
}

} // namespace VORN::CamBuilder::MillOperationBuilderLocal
