#pragma once
// Feed-rate optimisation of the CAM processors: the settings each operation keeps, and the optimisation
// of the feed rates of its tool path.
#include "dostrel/host_export.hpp"

class OPR;

// Settings of an operation; a new one has optimise-on-generate 2 (off) and every other value 0.
// A null operation raises PARAM_ERROR_BAD_ARGUMENT. Every set is undoable and journalled with its
// value, as "FRO_setNominalStepover(O, 0.5)".
HOST_API int FRO_getOptimizeOnGenerate(OPR* operation); // 1 on, 2 off
HOST_API int FRO_getRangeType(OPR* operation);          // 0 percentages of the cut feed, else feed rates
HOST_API double FRO_getNominalStepover(OPR* operation);
HOST_API double FRO_getNominalDepthPerCut(OPR* operation);
HOST_API double FRO_getLowerLimitPercent(OPR* operation);
HOST_API double FRO_getUpperLimitPercent(OPR* operation);
HOST_API double FRO_getLowerLimitConstant(OPR* operation);
HOST_API double FRO_getUpperLimitConstant(OPR* operation);
HOST_API double FRO_getIntervalLength(OPR* operation);
HOST_API void FRO_setOptimizeOnGenerate(OPR* operation, int value);
HOST_API void FRO_setRangeType(OPR* operation, int value);
HOST_API void FRO_setNominalStepover(OPR* operation, double value);
HOST_API void FRO_setNominalDepthPerCut(OPR* operation, double value);
HOST_API void FRO_setLowerLimitPercent(OPR* operation, double value);
HOST_API void FRO_setUpperLimitPercent(OPR* operation, double value);
HOST_API void FRO_setLowerLimitConstant(OPR* operation, double value);
HOST_API void FRO_setUpperLimitConstant(OPR* operation, double value);
HOST_API void FRO_setIntervalLength(OPR* operation, double value);

// The actual value of the operation's cut feed (item 17), 0 without one; what HOST_set_cut_feedrate gave the
// operation, if it did.
HOST_API double FRO_getCutFeedrateFromOpr(OPR* operation);
// Test surface: the cut feed of this operation as feed-rate optimisation reads it, whatever its item 17 holds.
// A null operation raises PARAM_ERROR_BAD_ARGUMENT; the host reset forgets it.
HOST_API void HOST_set_cut_feedrate(OPR* operation, double feedrate);
// Optimises the feed rates of the operation's tool path; journalled as "FRO_OptimizeFeedrate(O)".
HOST_API void FRO_OptimizeFeedrate(OPR* operation);
