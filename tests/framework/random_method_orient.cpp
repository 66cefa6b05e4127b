// Rows of the random program (tests/framework/test_random_program.cpp) for the method and orientation groups, and
// the display items that method groups make.
#include "merrow_carries.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "geometry/CamBuilder_LowerLimitPlane.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#if MERROW_CARRIES(DrillMethodBuilder)
#include "groups_tools/CamBuilder_DrillMethodBuilder.hpp"
#endif
#if MERROW_CARRIES(MethodBuilder)
#include "groups_tools/CamBuilder_MethodBuilder.hpp"
#endif
#if MERROW_CARRIES(MillMethodBuilder)
#include "groups_tools/CamBuilder_MillMethodBuilder.hpp"
#endif
#include "groups_tools/CamBuilder_MillOrientGeomBuilder.hpp"
#include "groups_tools/CamBuilder_OrientGeomBuilder.hpp"
#if MERROW_CARRIES(TurnMethodBuilder)
#include "groups_tools/CamBuilder_TurnMethodBuilder.hpp"
#endif
#include "groups_tools/CamBuilder_TurnOrientGeomBuilder.hpp"
#include "groups_tools/CamBuilder_TurnOrientWcs.hpp"
#if MERROW_CARRIES(WedmMethodBuilder)
#include "groups_tools/CamBuilder_WedmMethodBuilder.hpp"
#endif
#include "groups_tools/CamBuilder_WedmOrientGeomBuilder.hpp"
#include "kelmora/part.hpp"
#include "lurrin/csys.hpp"
#include "quorra/mcs.hpp"
#include "support/random_program.hpp"
#if MERROW_CARRIES(DisplayPaint)
#include "toolpath/CamBuilder_DisplayPaint.hpp"
#endif
#if MERROW_CARRIES(DisplayPath)
#include "toolpath/CamBuilder_DisplayPath.hpp"
#endif
#if MERROW_CARRIES(DisplaySilhouette)
#include "toolpath/CamBuilder_DisplaySilhouette.hpp"
#endif
#if MERROW_CARRIES(DisplayTool)
#include "toolpath/CamBuilder_DisplayTool.hpp"
#endif
#if MERROW_CARRIES(PathDisplayColors)
#include "toolpath/CamBuilder_PathDisplayColors.hpp"
#endif
#include "vetrix/kim.hpp"

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// A group of a turning kind (a method or an orientation) the caller keeps, mostly a live one; else any PARAM.
template <class Kind>
PARAM* Turning(Program& p)
{
    // Reusing a live param lets several builders work on the same one. With one live, about 70 in
    // 100 calls reuse it, 3 take any param (10 in 100 of the remaining 30) and 27 make a new one.
    // With none live, the split is 10 to 90.
    if (PARAM* live = p.Live<PARAM>(Kind::ClassId); live && p.Chance(70))
        return live;
    // This param need not be of Kind and may be null, so callers cannot count on a turning group.
    if (p.Chance(10))
        return p.Param();
    // The new group gets a random parent, and its name is the same each time, so names do not tell
    // these groups apart. Nothing else here holds it, so it must go to TakeOver before it is
    // returned.
    PARAM* param = HOST_create_param(Kind::ClassId, "TURNING", p.Param(NCGRP::ClassId));
    p.TakeOver(param);
    return param;
}

// A group for an orientation builder, whose commit writes its coordinate-system items whatever they held: the
// program takes over what the tree put there, as the host would never keep events in them.
PARAM* Orientation(Program& p)
{
    // Null is passed on to the builder's factory. Otherwise items 59 and 60 are looked up by tag.
    // The dynamic_cast gives null when there is no object or it is not an Object, and such an item
    // is skipped. This has to happen before the builder exists, since its commit overwrites both
    // items.
    PARAM* param = p.Param(NCGRP::ClassId);
    if (param)
        for (int item : {59, 60})
            if (auto* held = dynamic_cast<Object*>(TAG_ask_pointer_of_tag(param->ask_tag(item))))
                p.TakeOver(held);
    return param;
}

// A turning orientation: its MCS is a coordinate system, mostly, so that a work plane type of 2 is worked out.
PARAM* TurnOrient(Program& p)
{
    // Can be a live param that another builder already uses, so the changes below may alter a
    // group under that builder. It can also be null or of another kind.
    PARAM* param = Turning<TURN_orient>(p);
    if (param && p.Chance(50)) {
        // Only the first number of the first triple varies. The two directions are unit vectors at
        // right angles in both cases: (1,0,0) goes with (0,1,0) or with (0,0,1), so they span
        // either the XY or the XZ plane.
        const tag_t csys = HOST_create_csys({p.Double(), 0, 0}, {1, 0, 0}, p.Bool() ? std::array<double, 3>{0, 1, 0}
                                                                                     : std::array<double, 3>{0, 0, 1});
        // The param will hold only a tag, so the object itself is handed to the program here. The
        // lookup relies on the tag having been created just above.
        p.TakeOver(TAG_ask_pointer_of_tag(csys)->AsTaggedObject());
        // Item 59 is also one of the two that Orientation empties for the other orientation
        // builders, so the number has to match there.
        param->set_tag(59, csys);
        // Pick(4) gives 0 to 3, so about one in four of these params gets the 2 that makes use of
        // the coordinate system.
        param->set_int(64, p.Pick(4));
    }
    // Unloading the model deletes it under whatever names it: the user's doing.
    p.AsTheUser([&] { HOST_set_kim_model(CONTEXT_ask_work_part(), p.Chance(50)); });
    // Asked for only after the switch above, which may have deleted the model: a pointer fetched
    // earlier could be stale. When the model is off this is null and there is nothing to take
    // over.
    if (SIM_KIM_model* model = HOST_kim_model(CONTEXT_ask_work_part()))
        p.TakeOver(model); // the model is an object of the part
    // Scripted on each call, even for a null param, because the answer belongs to the host and not
    // to the group. It is a random yes or no with the identity matrix and an origin that moves
    // along X only. The latest call also decides what builders made earlier are told.
    HOST_script_wcs_orientation(p.Bool(), MTX3_s{1, 0, 0, 0, 1, 0, 0, 0, 1}, {p.Double(), 0, 0});
    return param;
}

// Registered while the constant is initialised. Each conditional row uses the same condition as
// the include of its header, so a builder is named only where its type is declared; a new optional
// row needs both. The display rows come first, then the methods, then the orientations.
const bool g_methodOrient = mtest::random::Register({
#if MERROW_CARRIES(DisplayTool)
    {"DisplayTool", &CB::DisplayToolClassId,
     [](Program& p) -> Object* { return CB::DisplayToolFactory::Create(p.Param()); },
     {
         On<CB::DisplayTool>("Set", [](Program& p, CB::DisplayTool* b) {
             b->SetToolDisplayType(p.Enum<CB::JA_DISPLAY_TOOL_tool_display_types>(4));
             // Mostly 0 to 4, otherwise any integer, so ordinary frequencies are common while odd
             // ones still turn up.
             b->SetToolDisplayFrequency(p.Chance(70) ? p.Pick(5) : p.Int());
         }),
         On<CB::DisplayTool>("Get", [](Program&, CB::DisplayTool* b) { b->GetToolDisplayType(), b->GetToolDisplayFrequency(); }),
     }},
#endif
#if MERROW_CARRIES(DisplayPath)
    {"DisplayPath", &CB::DisplayPathClassId,
     [](Program& p) -> Object* { return CB::DisplayPathFactory::Create(p.Param()); },
     {
         On<CB::DisplayPath>("Set", [](Program& p, CB::DisplayPath* b) {
             // The same mix as for the frequency above, with 0 to 11 as the common range.
             b->SetDisplaySpeed(p.Chance(70) ? p.Pick(12) : p.Int());
             b->SetDisplayType(p.Enum<CB::JA_DISPLAY_PATH_path_display_types>(4));
         }),
         On<CB::DisplayPath>("Get", [](Program&, CB::DisplayPath* b) { b->GetDisplaySpeed(), b->GetDisplayType(); }),
     }},
#endif
#if MERROW_CARRIES(DisplayPaint)
    {"DisplayPaint", &CB::DisplayPaintClassId,
     [](Program& p) -> Object* { return CB::DisplayPaintFactory::Create(p.Param()); },
     {
         On<CB::DisplayPaint>("Set", [](Program& p, CB::DisplayPaint* b) {
             // The two flags are drawn separately, so one call can reach any of the four
             // combinations.
             b->SetFeedDisplay(p.Bool());
             b->SetArrowDisplay(p.Bool());
         }),
         On<CB::DisplayPaint>("Get", [](Program&, CB::DisplayPaint* b) { b->GetFeedDisplay(), b->GetArrowDisplay(); }),
     }},
#endif
#if MERROW_CARRIES(DisplaySilhouette)
    {"DisplaySilhouette", &CB::DisplaySilhouetteClassId,
     [](Program& p) -> Object* { return CB::DisplaySilhouetteFactory::Create(p.Param()); },
     {
         On<CB::DisplaySilhouette>("Set", [](Program& p, CB::DisplaySilhouette* b) {
             // Mostly a whole number from 1 to 100: Pick(100) gives 0 to 99, and the added 1
             // shifts that, keeping 0 out of this branch. The other branch passes any double,
             // which can be a fraction or lie outside that range.
             b->SetPercentTool(p.Chance(70) ? 1 + p.Pick(100) : p.Double());
         }),
         On<CB::DisplaySilhouette>("Get", [](Program&, CB::DisplaySilhouette* b) { b->GetPercentTool(); }),
     }},
#endif
#if MERROW_CARRIES(PathDisplayColors)
    {"PathDisplayColors", &CB::PathDisplayColorsClassId,
     [](Program& p) -> Object* { return CB::PathDisplayColorsFactory::Create(p.Param()); },
     {
         On<CB::PathDisplayColors>("SetColors", [](Program& p, CB::PathDisplayColors* b) {
             // Eleven of the colors take any integer, and the common one below is kept to 0 to 15.
             // All twelve are set in one call and in a fixed order, so a seed repeats the same
             // colors.
             b->SetColorRapid(p.Int()), b->SetColorApproach(p.Int()), b->SetColorEngage(p.Int());
             b->SetColorFirstCut(p.Int()), b->SetColorStepover(p.Int()), b->SetColorCut(p.Int());
             b->SetColorTraversal(p.Int()), b->SetColorRetract(p.Int()), b->SetColorDeparture(p.Int());
             b->SetColorReturn(p.Int()), b->SetColorSideCut(p.Int()), b->SetColorCommon(p.Pick(16));
         }),
         On<CB::PathDisplayColors>("SetAllToCommonColor",
                                   [](Program&, CB::PathDisplayColors* b) { b->SetAllToCommonColor(); }),
         On<CB::PathDisplayColors>("GetColors", [](Program&, CB::PathDisplayColors* b) {
             // Reads all twelve colors back, whether they were last set one by one or through
             // SetAllToCommonColor.
             b->GetColorRapid(), b->GetColorApproach(), b->GetColorEngage(), b->GetColorFirstCut(),
                 b->GetColorStepover(), b->GetColorCut(), b->GetColorTraversal(), b->GetColorRetract(),
                 b->GetColorDeparture(), b->GetColorReturn(), b->GetColorSideCut(), b->GetColorCommon();
         }),
     }},
#endif
#if MERROW_CARRIES(MethodBuilder)
    {"MethodBuilder", &CB::MethodBuilderClassId,
     [](Program& p) -> Object* { return CB::MethodBuilderFactory::Create(p.Param(NCGRP::ClassId)); },
     {
         On<CB::MethodBuilder>("SetCutMethod", [](Program& p, CB::MethodBuilder* b) { b->SetCutMethod(p.Tag()); }),
         On<CB::MethodBuilder>("CutParams", [](Program&, CB::MethodBuilder* b) {
             // Init and validation are kept in one call, so validation here directly follows an
             // init. The commit has a call of its own and can therefore run without an init before
             // it, or several times in a row.
             b->CutParamsInit();
             b->CutParamsValidateNoThrow();
         }),
         On<CB::MethodBuilder>("CutParamsCommit", [](Program&, CB::MethodBuilder* b) { b->CutParamsCommit(); }),
         On<CB::MethodBuilder>("Getters", [](Program&, CB::MethodBuilder* b) {
             // Apart from the cut method, these getters reach display items of the five classes
             // that the rows above also make directly from a param. Here they are reached through
             // the method that holds them.
             b->GetCutMethod(), b->GetDisplayToolBuilder(), b->GetDisplayPathBuilder(), b->GetDisplayPaintBuilder(),
                 b->GetDisplaySilhouetteBuilder(), b->GetPathDisplayColorsBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(MillMethodBuilder)
    {"MillMethodBuilder", &CB::MillMethodBuilderClassId,
     [](Program& p) -> Object* { return CB::MillMethodBuilderFactory::Create(p.Param(NCGRP::ClassId)); },
     {
         On<CB::MillMethodBuilder>("Getters", [](Program&, CB::MillMethodBuilder* b) {
             // This row has no setter, so its builders are merely fetched. The drill and wire rows
             // below do the same with the feeds builder alone.
             b->GetStockPartBuilder(), b->GetFeedsBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(DrillMethodBuilder)
    {"DrillMethodBuilder", &CB::DrillMethodBuilderClassId,
     [](Program& p) -> Object* { return CB::DrillMethodBuilderFactory::Create(p.Param(NCGRP::ClassId)); },
     {
         On<CB::DrillMethodBuilder>("Getters", [](Program&, CB::DrillMethodBuilder* b) { b->GetFeedsBuilder(); }),
     }},
#endif
#if MERROW_CARRIES(WedmMethodBuilder)
    {"WedmMethodBuilder", &CB::WedmMethodBuilderClassId,
     [](Program& p) -> Object* { return CB::WedmMethodBuilderFactory::Create(p.Param(NCGRP::ClassId)); },
     {
         On<CB::WedmMethodBuilder>("Getters", [](Program&, CB::WedmMethodBuilder* b) { b->GetFeedsBuilder(); }),
     }},
#endif
#if MERROW_CARRIES(TurnMethodBuilder)
    {"TurnMethodBuilder", &CB::TurnMethodBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnMethodBuilderFactory::Create(Turning<TURN_mthd>(p)); },
     {
         On<CB::TurnMethodBuilder>("SetTurnDisplCollTog", [](Program& p, CB::TurnMethodBuilder* b) {
             // Half the time 0 to 3, otherwise any integer, so the setter also meets values far
             // from the usual ones.
             b->SetTurnDisplCollTog(p.Chance(50) ? p.Pick(4) : p.Int());
         }),
         On<CB::TurnMethodBuilder>("Getters", [](Program&, CB::TurnMethodBuilder* b) {
             b->GetStockPartBuilder(), b->GetFaceStockBuilder(), b->GetRadStockBuilder(),
                 b->GetTurnEngRetMinDistBuilder(), b->GetFeedsBuilder(), b->GetTurnDisplCollTog();
         }),
     }},
#endif
    {"OrientGeomBuilder", &CB::OrientGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::OrientGeomBuilderFactory::Create(Orientation(p)); },
     {
         On<CB::OrientGeomBuilder>("SetMcs", [](Program& p, CB::OrientGeomBuilder* b) { b->SetMcs(p.Tag()); }),
         On<CB::OrientGeomBuilder>("SetRcs", [](Program& p, CB::OrientGeomBuilder* b) { b->SetRcs(p.Tag()); }),
         On<CB::OrientGeomBuilder>("SetLinkRcsToMcs",
                                   [](Program& p, CB::OrientGeomBuilder* b) { b->SetLinkRcsToMcs(p.Bool()); }),
         On<CB::OrientGeomBuilder>("SetCsysPurposeMode",
                                   [](Program& p, CB::OrientGeomBuilder* b) { b->SetCsysPurposeMode(p.Int()); }),
         On<CB::OrientGeomBuilder>("SetSpecialOutputMode",
                                   [](Program& p, CB::OrientGeomBuilder* b) { b->SetSpecialOutputMode(p.Int()); }),
         On<CB::OrientGeomBuilder>("SetToolAxisMode", [](Program& p, CB::OrientGeomBuilder* b) {
             // The mode is 0, 1 or 2 half the time and any integer otherwise. It is set apart from
             // the tool axis vector, so a mode can stand beside a vector that was chosen under
             // another mode.
             b->SetToolAxisMode(p.Chance(50) ? p.Pick(3) : p.Int());
         }),
         On<CB::OrientGeomBuilder>("SetToolAxisVector",
                                   [](Program& p, CB::OrientGeomBuilder* b) { b->SetToolAxisVector(p.Tag()); }),
         On<CB::OrientGeomBuilder>("SetFixtureOffsetBuilder", [](Program& p, CB::OrientGeomBuilder* b) {
             // Takes a live builder instead of making one, so it may come from another object. It
             // is null while none is live, and the setter has to cope with both.
             b->SetFixtureOffsetBuilder(p.Live<CB::InheritableIntBuilder>(CB::InheritableIntBuilderClassId));
         }),
         On<CB::OrientGeomBuilder>("SetToolAxisVectorBuilder", [](Program& p, CB::OrientGeomBuilder* b) {
             // Like the fixture offset, this is a live object or null. It is also separate from
             // SetToolAxisVector, which takes a tag, so the two can be set in either order.
             b->SetToolAxisVectorBuilder(p.Live<CB::SmartVectorCompBuilder>(CB::SmartVectorCompBuilderClassId));
         }),
         On<CB::OrientGeomBuilder>("Getters", [](Program&, CB::OrientGeomBuilder* b) {
             // The layout builder has no setter in this row, so here it is only read.
             b->GetMcs(), b->GetRcs(), b->GetLinkRcsToMcs(), b->GetCsysPurposeMode(), b->GetSpecialOutputMode(),
                 b->GetToolAxisMode(), b->GetToolAxisVector(), b->GetFixtureOffsetBuilder(),
                 b->GetToolAxisVectorBuilder(), b->GetLayoutCiBuilder();
         }),
     }},
    {"MillOrientGeomBuilder", &CB::MillOrientGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::MillOrientGeomBuilderFactory::Create(Orientation(p)); },
     {
         On<CB::MillOrientGeomBuilder>("SetLowerLimitMode",
                                       [](Program& p, CB::MillOrientGeomBuilder* b) { b->SetLowerLimitMode(p.Int()); }),
         On<CB::MillOrientGeomBuilder>("SetLowerLimitPlane",
                                       [](Program& p, CB::MillOrientGeomBuilder* b) { b->SetLowerLimitPlane(p.Tag()); }),
         On<CB::MillOrientGeomBuilder>("SetPlaneBuilder", [](Program& p, CB::MillOrientGeomBuilder* b) {
             // The plane builder, the plane tag and the limit mode each have their own call, so
             // they can be set in any order and need not agree. The builder is a live one or null.
             b->SetPlaneBuilder(p.Live<CB::LowerLimitPlane>(CB::LowerLimitPlaneClassId));
         }),
         On<CB::MillOrientGeomBuilder>("Getters", [](Program&, CB::MillOrientGeomBuilder* b) {
             b->GetLowerLimitPlane(), b->GetTransferClearanceBuilder(), b->GetTransferAvoidanceFromBuilder(),
                 b->GetTransferAvoidanceStartBuilder(), b->GetTransferAvoidanceReturnBuilder(),
                 b->GetTransferAvoidanceGohomeBuilder(), b->GetPlaneBuilder(), b->GetLowerLimitMode();
         }),
     }},
    {"WedmOrientGeomBuilder", &CB::WedmOrientGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::WedmOrientGeomBuilderFactory::Create(Orientation(p)); },
     {}},
    {"TurnOrientGeomBuilder", &CB::TurnOrientGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnOrientGeomBuilderFactory::Create(TurnOrient(p)); },
     {
         On<CB::TurnOrientGeomBuilder>("SetLatheWorkPlaneType", [](Program& p, CB::TurnOrientGeomBuilder* b) {
             // This may replace a type that TurnOrient put in the param before the builder was
             // made.
             b->SetLatheWorkPlaneType(p.Enum<JA_TURN_ORIENT_GEOM_BUILDER_lathe_work_plane_types>(3));
         }),
         On<CB::TurnOrientGeomBuilder>("SetTurnOrientWcs", [](Program& p, CB::TurnOrientGeomBuilder* b) {
             // The object comes from the TurnOrientWcs row further down or from another builder,
             // so it may have been made for a different param than this one. It is null while none
             // is live.
             b->SetTurnOrientWcs(p.Live<CB::TurnOrientWcs>(CB::TurnOrientWcsClassId));
         }),
         On<CB::TurnOrientGeomBuilder>("ComputeWcsToMcsMapping", [](Program&, CB::TurnOrientGeomBuilder* b) {
             // Both results go into locals that end with the call and are not looked at; what
             // counts is that the mapping runs on whatever param, model and scripted orientation
             // are in place. The matrix starts as all zeros, so it holds defined values even if
             // nothing is written to it.
             MTX3_s matrix{};
             VORN::Math::Point3 origin;
             b->ComputeWcsToMcsMapping(&matrix, &origin);
         }),
         On<CB::TurnOrientGeomBuilder>("Getters", [](Program&, CB::TurnOrientGeomBuilder* b) {
             b->GetLatheWorkPlaneType(), b->GetTurnOrientWcs();
         }),
     }},
    {"TurnOrientWcs", &CB::TurnOrientWcsClassId,
     [](Program& p) -> Object* { return CB::TurnOrientWcsFactory::Create(p.Chance(50) ? TurnOrient(p) : p.Param()); },
     {
         On<CB::TurnOrientWcs>("SetWcsOffset", [](Program& p, CB::TurnOrientWcs* b) { b->SetWcsOffset(p.Double()); }),
         On<CB::TurnOrientWcs>("SetXcMapping", [](Program& p, CB::TurnOrientWcs* b) {
             // XC and YC are drawn in separate calls from separate enum types, and nothing here
             // keeps them from naming the same axis.
             b->SetXcMapping(p.Enum<JA_TURN_ORIENT_WCS_xc_mapping_types>(4));
         }),
         On<CB::TurnOrientWcs>("SetYcMapping", [](Program& p, CB::TurnOrientWcs* b) {
             b->SetYcMapping(p.Enum<JA_TURN_ORIENT_WCS_yc_mapping_types>(4));
         }),
         On<CB::TurnOrientWcs>("Getters", [](Program&, CB::TurnOrientWcs* b) {
             // Reads the offset and both mappings back, also when no setter has run and they still
             // hold what the param gave.
             b->GetWcsOffset(), b->GetXcMapping(), b->GetYcMapping();
         }),
     }},
});

} // namespace
