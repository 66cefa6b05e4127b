/*
 * Keeps one table of parameter-item classes as a macro that takes other macros as arguments.
 * Handing it a different piece turns the same rows into records and factories, a layout list,
 * layout checks or schema entries, so class order, attribute count and parent cannot drift apart
 * between these. Including the header registers nothing by itself: a registrant has to expand the
 * table, once for each product it needs, with the layout ahead of the checks. The class headers
 * come along because the records and factories name the classes and their parameter types.
 */
#pragma once
// The parameter items that both releases register under the ParamItemsBuilder group schema, one row each in the
// order of the current layout:
//   MERROW_RECORDED(Class, attribute count, parent, (factory parameters), (factory arguments))
// A MERROW_RECORDED_CURRENT row is the current release's alone at its place: the older release registers that
// class further on in its layout, in its older form. Each release's registrant expands this list into its
// records and factories, its layout, its checks and its entries (the MERROW_PARAM_ITEM_ pieces below), so that
// what the two releases register alike is written once; the older registrant adds only the classes it alone
// registers here. The configure step reads both kinds of row as it reads MERROW_CLASS_RECORD lines.
#include "contouring/CamBuilder_BndCutAngleCiBuilder.hpp"
#include "contouring/CamBuilder_BndStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisChange.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "groups_tools/CamBuilder_ToolChangeCiBuilder.hpp"
#include "milling/CamBuilder_AcrossVoids.hpp"
#include "milling/CamBuilder_AvoidCiBuilder.hpp"
#include "milling/CamBuilder_BndCutDirCiBuilder.hpp"
#include "milling/CamBuilder_CleanupOutput.hpp"
#include "milling/CamBuilder_CleanupSettings.hpp"
#include "milling/CamBuilder_Cutcom.hpp"
#include "milling/CamBuilder_ExtendAtEdges.hpp"
#include "milling/CamBuilder_LevelToLevel.hpp"
#include "milling/CamBuilder_LowerLimit.hpp"
#include "milling/CamBuilder_MaxCutTraverse.hpp"
#include "milling/CamBuilder_MillingCutAngle.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "milling/CamBuilder_MinCutVolume.hpp"
#include "milling/CamBuilder_MultiDepthCut.hpp"
#include "milling/CamBuilder_OutputUncutRegions.hpp"
#include "milling/CamBuilder_SteepContainment.hpp"
#include "milling/CamBuilder_TrochoidalSettings.hpp"
#include "milling/CamBuilder_UpDownCutting.hpp"
#include "turning/CamBuilder_ChipControl.hpp"
#include "turning/CamBuilder_ContourAngle.hpp"
#include "turning/CamBuilder_CutDwell.hpp"
#include "turning/CamBuilder_MinCutDepth.hpp"
#include "turning/CamBuilder_MinCutLength.hpp"
#include "turning/CamBuilder_MultiRamp.hpp"
#include "turning/CamBuilder_PitchSetting.hpp"
#include "turning/CamBuilder_ReliefPlunge.hpp"
#include "turning/CamBuilder_TurnCutterClearance.hpp"
#include "turning/CamBuilder_TurnOverlap.hpp"
#include "turning/CamBuilder_TurnStock.hpp"

// The first argument is applied to the shared rows and the second to the current-release ones;
// passing the same piece for both treats all rows alike. Rows have no separator between them, so
// each piece brings its own comma or semicolon. Factory parameters and arguments are wrapped in
// parentheses to pass as one macro argument each: (PARAM * param, int tagItem) of AvoidCiBuilder
// would otherwise split at its comma. The names in the second list must be those declared in the
// first, as in the last row, which uses operation in both.
#define MERROW_PARAM_ITEMS_SHARED(MERROW_RECORDED, MERROW_RECORDED_CURRENT)                                          \
    MERROW_RECORDED(CamCiBaseBuilder, 1, CamBaseBuilder, (PARAM * param), (param))                                   \
    MERROW_RECORDED_CURRENT(BndStepoverCiBuilder, 1, CamCiBaseBuilder,                                               \
        (PARAM * param, MillingStepoverBuilder* stepover), (param, stepover))                                        \
    MERROW_RECORDED(BndCutDirCiBuilder, 3, CamCiBaseBuilder, (PARAM * param), (param))                               \
    MERROW_RECORDED(GeometryCiBuilder, 11, CamCiBaseBuilder, (PARAM * param), (param))                               \
    MERROW_RECORDED_CURRENT(BndCutAngleCiBuilder, 1, CamCiBaseBuilder,                                               \
        (PARAM * param, MillingCutAngle* cutAngle), (param, cutAngle))                                               \
    MERROW_RECORDED(LayoutCiBuilder, 2, CamCiBaseBuilder, (PARAM * param), (param))                                  \
    MERROW_RECORDED(ToolChangeCiBuilder, 22, CamCiBaseBuilder, (PARAM * param), (param))                             \
    MERROW_RECORDED(AvoidCiBuilder, 2, CamCiBaseBuilder, (PARAM * param, int tagItem), (param, tagItem))             \
    MERROW_RECORDED(AcrossVoids, 2, CamCiBaseBuilder, (PARAM * param), (param))                                      \
    MERROW_RECORDED(OutputUncutRegions, 2, CamCiBaseBuilder, (PARAM * param), (param))                               \
    MERROW_RECORDED(LowerLimit, 3, CamCiBaseBuilder, (PARAM * param), (param))                                       \
    MERROW_RECORDED(MaxCutTraverse, 3, CamCiBaseBuilder, (PARAM * param), (param))                                   \
    MERROW_RECORDED(MinCutVolume, 2, CamCiBaseBuilder, (PARAM * param), (param))                                     \
    MERROW_RECORDED(SteepContainment, 2, CamCiBaseBuilder, (PARAM * param), (param))                                 \
    MERROW_RECORDED(UpDownCutting, 5, CamCiBaseBuilder, (PARAM * param), (param))                                    \
    MERROW_RECORDED(ToolAxisChange, 7, CamCiBaseBuilder, (PARAM * param), (param))                                   \
    MERROW_RECORDED(ExtendAtEdges, 3, CamCiBaseBuilder, (PARAM * param), (param))                                    \
    MERROW_RECORDED(TrochoidalSettings, 3, CamCiBaseBuilder, (PARAM * param), (param))                               \
    MERROW_RECORDED(LevelToLevel, 2, CamCiBaseBuilder, (PARAM * param), (param))                                     \
    MERROW_RECORDED(CleanupSettings, 6, CamCiBaseBuilder, (PARAM * param), (param))                                  \
    MERROW_RECORDED(CleanupOutput, 5, CamCiBaseBuilder, (PARAM * param), (param))                                    \
    MERROW_RECORDED(MultiDepthCut, 4, CamCiBaseBuilder, (PARAM * param), (param))                                    \
    MERROW_RECORDED(ReliefPlunge, 3, CamCiBaseBuilder, (PARAM * param), (param))                                     \
    MERROW_RECORDED(CutDwell, 4, CamCiBaseBuilder, (PARAM * param), (param))                                         \
    MERROW_RECORDED(MinCutDepth, 2, CamCiBaseBuilder, (PARAM * param), (param))                                      \
    MERROW_RECORDED(MinCutLength, 2, CamCiBaseBuilder, (PARAM * param), (param))                                     \
    MERROW_RECORDED(ChipControl, 6, CamCiBaseBuilder, (PARAM * param), (param))                                      \
    MERROW_RECORDED(TurnStock, 3, CamCiBaseBuilder,                                                                  \
        (PARAM * param, int constantIndex, int faceIndex, int radialIndex),                                          \
        (param, constantIndex, faceIndex, radialIndex))                                                              \
    MERROW_RECORDED(ContourAngle, 3, CamCiBaseBuilder,                                                               \
        (PARAM * param, int minIndex, int maxIndex), (param, minIndex, maxIndex))                                    \
    MERROW_RECORDED(MultiRamp, 3, CamCiBaseBuilder, (PARAM * param), (param))                                        \
    MERROW_RECORDED(TurnOverlap, 3, CamCiBaseBuilder, (PARAM * param), (param))                                      \
    MERROW_RECORDED(PitchSetting, 6, CamCiBaseBuilder, (PARAM * param), (param))                                     \
    MERROW_RECORDED(TurnCutterClearance, 2, CamCiBaseBuilder, (PARAM * param), (param))                              \
    MERROW_RECORDED(Cutcom, 9, CamCiBaseBuilder, (PARAM * operation), (operation))

// What a row becomes in a registrant, inside namespace VORN::CamBuilder. The layout, check and entry pieces take
// rows without factories as well.
#define MERROW_PARAM_ITEM_RECORD(C, count, parent, params, args)                                                     \
    MERROW_CLASS_RECORD(C);                                                                                          \
    MERROW_FACTORY(C, params, args);
// Makes one braced element of a row, with the class name as text: BndCutDirCiBuilder with 3
// becomes {"BndCutDirCiBuilder", 3}, and its trailing comma joins it to the next. Parent and
// factory columns fall into the variadic part and are dropped. The count is copied from the row as
// it stands, so a class that gains or loses an attribute needs its row changed as well.
#define MERROW_PARAM_ITEM_LAYOUT(C, count, ...) {#C, count},
// Uses only the class name and ends in its own semicolon, so the rows expand to a run of separate
// checks and not to a list. The group name is fixed here and has to be the one given to
// MERROW_LAYOUT, so a registrant that lays out its classes under another group cannot use this
// piece.
#define MERROW_PARAM_ITEM_CHECK(C, ...) MERROW_CHECK_LAYOUT(ParamItemsBuilder, C);
// The prefix and the stringised parent are adjacent literals that the compiler joins, so the
// parent CamCiBaseBuilder becomes "VORN::CamBuilder::CamCiBaseBuilder". For this reason the table
// gives parents without a namespace, and a parent from elsewhere would not fit. The trailing comma
// makes the rows an argument list for MERROW_GROUP_SCHEMA.
#define MERROW_PARAM_ITEM_ENTRY(C, count, parent, ...) MERROW_ENTRY(C, "VORN::CamBuilder::" #parent),
// Swallows a whole row. Given as the second argument of the table, it leaves out
// BndStepoverCiBuilder and BndCutAngleCiBuilder, and the remaining rows close up in unchanged
// order.
#define MERROW_PARAM_ITEM_NONE(...)
