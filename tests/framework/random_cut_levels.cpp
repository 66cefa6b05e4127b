// Rows of the random program (tests/framework/test_random_program.cpp) for the cut levels in ranges of depth.
#include "corvane/cut_levels.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "kelmora/part_services.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "milling/CamBuilder_CutLevel.hpp"
#include "milling/CamBuilder_DepthPerCut.hpp"
#include "milling/CamBuilder_RangeDefinition.hpp"
#include "support/random_program.hpp"
#include "wendal/mtx3.hpp"

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// Gives a planar-type operation cut levels (or new ones): a top and up to five levels below it, falling or
// not, some on live objects, some of the user's, along +Z or another normal.
void SeedLevels(Program& p, PARAM* param)
{
    // The class check is what makes the two static casts to PMOP below valid, and callers may pass
    // null or a PARAM of another class. Returning here also leaves the program's draws untouched.
    if (!param || !VORN::OM::IsSubClass(param->GetClassId(), PMOP::ClassId))
        return;
    HOST_CutLevels levels;
    // Gives 0 to 6: 0 stores an empty list, 1 a top without levels below, 6 a top and five levels.
    const int count = p.Pick(7);
    double z = p.Chance(80) ? 10.0 : p.Double();
    // Each pass stores a level at z and then lowers z for the next one. Starting at 10 with steps
    // of 1 and 3, the levels stand at 10, 9 and 6.
    for (int k = 0; k < count; ++k) {
        HOST_CutLevel level;
        // Just the third coordinate is set; the others keep the defaults of HOST_CutLevel.
        level.point[2] = z;
        level.depthPerCut = p.Chance(80) ? 1.0 : p.Double();
        // Face and type are drawn apart, so a user level may carry a face and a geometry level may
        // have none.
        level.face = p.Chance(70) ? 0 : p.Tag();
        level.type = p.Chance(70) ? CLV_TYPE_GEOMETRY : CLV_TYPE_USER;
        levels.levels.push_back(level);
        // The usual step is 1, 2 or 3 down. An arbitrary double may be negative or tiny, which
        // gives levels that rise or nearly coincide.
        z -= p.Chance(80) ? 1.0 + p.Pick(3) : p.Double();
    }
    // The comma keeps both assignments under the if. The normal then points along X, or halfway
    // between X and Z with a length above 1, as long as its second component stays zero.
    if (p.Chance(20))
        levels.normal[0] = 1, levels.normal[2] = p.Chance(50) ? 0 : 1;
    levels.rangeType = p.Pick(3);
    levels.subdivType = p.Pick(3);
    levels.topOffMode = p.Pick(2);
    // Usually the same 1.0 as the depth of the single levels, so the local depths often agree with
    // the global one, and now and then they do not.
    levels.globalCutDepth = p.Chance(80) ? 1.0 : p.Double();
    // One set in ten is marked not valid although its levels are filled in as usual.
    levels.valid = p.Chance(90);
    HOST_set_cut_levels(static_cast<PMOP*>(param), levels);
    if (p.Chance(20)) {
        // The axis is (0, 0, 1) or (0, 1, 1). It is drawn without regard to the normal of the
        // levels, so the two may disagree.
        const double axis[3] = {0, p.Chance(50) ? 1.0 : 0.0, 1};
        HOST_set_tool_axis_data(static_cast<PMOP*>(param), axis);
    }
}

// An object a level may stand on: a point, a datum plane (whose coordinate system may not be had), or any tag
// (a face of a flat level among them). The program deletes what it made when nothing reaches it at the end.
tag_t LevelObject(Program& p)
{
    tag_t made = NULL_TAG;
    // Cases 0 and 1 make an object; 2 and 3 fall to the default, so half the calls answer an
    // existing tag.
    switch (p.Pick(4)) {
    case 0:
        made = HOST_create_point(p.Chance(70) ? 0.0 : p.Double(), 0, p.Chance(70) ? p.Pick(12) : p.Double());
        break;
    case 1:
        // The height is 0 to 11, close to the seeded levels around 10 and below. The cast is
        // needed because a braced list does not accept an int where a double is expected.
        made = HOST_create_plane({0, 0, static_cast<double>(p.Pick(12))}, {0, p.Chance(20) ? 1.0 : 0.0, 1});
        HOST_set_entity_type(made, 197);
        // Makes the query for this plane's coordinate system fail, with code 580106 or an
        // arbitrary one, so that callers run through their error branches.
        if (p.Chance(30))
            HOST_fail_csys_of_object(made, p.Chance(50) ? 580106 : p.Int());
        break;
    // Leaves before TakeOver: this tag was not made here, so it must not be handed over for
    // deletion.
    default: return p.Tag();
    }
    p.TakeOver(TAG_ask_pointer_of_tag(made)->AsTaggedObject());
    return made;
}

CB::RangeDefinition* AnyRange(Program& p, CB::CutLevel* b)
{
    // The length is tested first, so Pick is not asked for an index into an empty list. With three
    // ranges the index is 0, 1 or 2.
    if (b->GetListLength() > 0 && p.Chance(80))
        return b->GetRange(p.Pick(b->GetListLength()));
    // This range may belong to another cut level, or be null when there is none; callers pass it
    // on as it is.
    return p.Live<CB::RangeDefinition>(CB::RangeDefinitionClassId);
}

const bool g_cutLevels = mtest::random::Register({
    {"CutLevel", &CB::CutLevelClassId,
     [](Program& p) -> Object* {
         PARAM* param = p.Param(PMOP::ClassId);
         // Seeding comes before Create, so the builder is made over a PARAM that already has its
         // levels. The remaining three in ten start from what the PARAM holds.
         if (p.Chance(70))
             SeedLevels(p, param);
         return CB::CutLevelFactory::Create(param);
     },
     {
         On<CB::CutLevel>("UpdateData", [](Program&, CB::CutLevel* b) { b->UpdateData(); }),
         On<CB::CutLevel>("SeedLevels", [](Program& p, CB::CutLevel*) { SeedLevels(p, p.Param(PMOP::ClassId)); }),
         On<CB::CutLevel>("SetRangeType", [](Program& p, CB::CutLevel* b) {
             b->SetRangeType(p.Enum<CB::JA_CUT_LEVEL_range_types>(3));
         }),
         On<CB::CutLevel>("SetCutLevelType", [](Program& p, CB::CutLevel* b) {
             b->SetCutLevelType(p.Enum<CB::JA_CUT_LEVEL_types>(3));
             b->GetCutLevelType();
         }),
         On<CB::CutLevel>("SetTopOffFlag", [](Program& p, CB::CutLevel* b) { b->SetTopOffFlag(p.Bool()); }),
         On<CB::CutLevel>("UpdateForGlobalDepth", [](Program& p, CB::CutLevel* b) {
             // The new constant must be set before UpdateForGlobalDepth, so that the update has a
             // changed depth to work on. In the other cases it runs with the depth as it stands.
             if (CB::DepthPerCut* depth = b->GetDepthPerCutBuilder(); depth && p.Bool())
                 depth->SetConstant(p.Double());
             b->UpdateForGlobalDepth(p.Bool());
             b->GetGlobalDepthPerCut();
             b->IsLocalCutDepthsSame();
         }),
         On<CB::CutLevel>("SetCurrentRange", [](Program& p, CB::CutLevel* b) {
             // The flag and the range are drawn apart, so a range is passed along even when the
             // flag is true.
             b->SetCurrentRange(p.Chance(20), AnyRange(p, b));
         }),
         On<CB::CutLevel>("RangeQueries", [](Program& p, CB::CutLevel* b) {
             // One range serves all the queries of this step, so their answers concern the same
             // object. It may be null or belong to another cut level.
             CB::RangeDefinition* range = AnyRange(p, b);
             double depth = 0, perCut = 0;
             // The depth pointer is null half the time, while the depth per cut has a place to go
             // in each call.
             b->GetRangeData(range, p.Enum<CB::JA_CUT_LEVEL_measure_types>(4), p.Bool() ? &depth : nullptr, &perCut);
             VORN::Math::Point3 point;
             b->GetRangePoint(range, p.Bool() ? &point : nullptr);
             b->GetTopPoint(p.Bool() ? &point : nullptr);
             b->GetAssociativeStatus(p.Bool(), range);
             int first = 0, second = 0;
             b->GetLevelInformation(range, &first, &second);
             b->FindRangeIndex(range);
         }),
         On<CB::CutLevel>("LevelQueries", [](Program& p, CB::CutLevel* b) {
             MTX3_s matrix;
             b->GetMatrix(p.Bool() ? &matrix : nullptr);
             b->IsTopZcAvailable();
             b->CalculateZcOffset(p.Double());
             b->HasUserLevels();
             b->IsValidDatamPlane(p.Tag());
             b->IsOneRangeOnly();
             b->IsOptimizedAllowed();
         }),
         On<CB::CutLevel>("GetRange",
                          [](Program& p, CB::CutLevel* b) { b->GetRange(p.Index(b->GetListLength())); }),
         On<CB::CutLevel>("SetDisplayOrigin", [](Program& p, CB::CutLevel* b) {
             b->SetDisplayOrigin({p.Double(), p.Double(), p.Double()});
             VORN::Math::Point3 origin;
             b->GetDisplayOrigin(origin);
         }),
         On<CB::CutLevel>("SetViewSpec", [](Program& p, CB::CutLevel* b) {
             // Null is the one value passed here; the other half of the steps leaves the view as
             // it is.
             if (p.Bool())
                 b->SetViewSpec(nullptr);
         }),
         On<CB::CutLevel>("SetDistanceBelow", [](Program& p, CB::CutLevel* b) {
             if (CB::InheritableToolDepBuilder* below = b->GetDistBelow())
                 below->SetValue(p.Double());
         }),
         On<CB::CutLevel>("SetTopGeometry", [](Program& p, CB::CutLevel* b) { b->SetTopGeometry(LevelObject(p)); }),
         On<CB::CutLevel>("SetTopZc", [](Program& p, CB::CutLevel* b) {
             // Moves the top by -2 to 2 from where it stands. With levels at 10 and 9, a shift of
             // -2 puts the top at 8, below the level that follows it.
             b->SetTopZc(p.Chance(70) ? b->GetTopZc() + p.Pick(5) - 2 : p.Double());
         }),
         On<CB::CutLevel>("CreateRange", [](Program& p, CB::CutLevel* b) {
             b->CreateRange(p.Chance(70) ? p.Pick(8) : p.Double(), p.Chance(70) ? 1.0 : p.Double(),
                            p.Enum<CB::JA_CUT_LEVEL_measure_types>(4), p.Index(b->GetListLength()));
         }),
         On<CB::CutLevel>("CreateRangeWithGeometry", [](Program& p, CB::CutLevel* b) {
             b->CreateRangeWithGeometry(LevelObject(p), p.Chance(70) ? 1.0 : p.Double());
         }),
         On<CB::CutLevel>("DeleteRange", [](Program& p, CB::CutLevel* b) { b->DeleteRange(p.Index(b->GetListLength())); }),
         On<CB::CutLevel>("SetRangeGeometry", [](Program& p, CB::CutLevel* b) {
             b->SetRangeGeometry(p.Index(b->GetListLength()), LevelObject(p));
         }),
         On<CB::CutLevel>("SetRangeDepth", [](Program& p, CB::CutLevel* b) {
             b->SetRangeDepth(p.Index(b->GetListLength()), p.Chance(70) ? p.Pick(8) : p.Double(),
                              p.Enum<CB::JA_CUT_LEVEL_measure_types>(4));
         }),
         On<CB::CutLevel>("SetRangeDepthPerCut", [](Program& p, CB::CutLevel* b) {
             // The usual 0.5 differs from the seeded 1.0, so this tends to make the local depths
             // unequal for the later question whether they are the same.
             b->SetRangeDepthPerCut(p.Index(b->GetListLength()), p.Chance(70) ? 0.5 : p.Double());
         }),
         On<CB::CutLevel>("GetCurrentRange", [](Program& p, CB::CutLevel* b) {
             bool isTop = false;
             CB::RangeDefinition* range = nullptr;
             // The two pointers are drawn apart, so all four mixes of null and real results can
             // occur.
             b->GetCurrentRange(p.Bool() ? &isTop : nullptr, p.Bool() ? &range : nullptr);
         }),
         On<CB::CutLevel>("CalculateDisplayData", [](Program& p, CB::CutLevel* b) {
             VORN::Math::Point3 point{p.Double(), p.Double(), p.Double()}, origin, corners[4];
             // The point is an input and seldom null; the two results are each left out half the
             // time. The array passes as a pointer to its first element, with room for four
             // corners.
             b->CalculateDisplayData(p.Chance(90) ? &point : nullptr, p.Bool() ? &origin : nullptr,
                                     p.Bool() ? corners : nullptr);
         }),
         // Apart from the commit: the commit check compares what the commit alone changed.
         On<CB::CutLevel>("SetSkipValidationOnCommit",
                   [](Program& p, CB::CutLevel* b) { b->SetSkipValidationOnCommit(p.Bool()); }),
         On<CB::CutLevel>("CommitTo", [](Program&, CB::CutLevel* b) { b->CommitTo(); }),
     }},
    {"RangeDefinition", &CB::RangeDefinitionClassId,
     [](Program& p) -> Object* {
         // May be null when no cut level is alive; the three ways of creating below then get a
         // null owner.
         auto* level = p.Live<CB::CutLevel>(CB::CutLevelClassId);
         switch (p.Pick(3)) {
         case 0:
             return CB::RangeDefinitionFactory::Create(level, p.Double(), p.Double(), p.Chance(70) ? 0 : p.Tag());
         case 1:
             // The source range is drawn on its own, so it may belong to a different cut level
             // than the copy, or be null.
             return CB::RangeDefinitionFactory::Duplicate(level,
                                                          p.Live<CB::RangeDefinition>(CB::RangeDefinitionClassId));
         default:
             // The level is tested first because GetCurrentNode is called through it. Without a
             // level, or in half the other cases, the node is null.
             return CB::RangeDefinitionFactory::CreateFromNode(level,
                                                               level && p.Bool() ? level->GetCurrentNode() : nullptr);
         }
     },
     {
         On<CB::RangeDefinition>("SetRangeDepth",
                                 [](Program& p, CB::RangeDefinition* b) { b->SetRangeDepth(p.Double()); }),
         On<CB::RangeDefinition>("SetDepthPerCut",
                                 [](Program& p, CB::RangeDefinition* b) { b->SetDepthPerCut(p.Double()); }),
         On<CB::RangeDefinition>("SetSelectedObject", [](Program& p, CB::RangeDefinition* b) {
             b->SetSelectedObject(p.Tag());
         }),
         On<CB::RangeDefinition>("SetNewCreated",
                                 [](Program& p, CB::RangeDefinition* b) { b->SetNewCreated(p.Bool()); }),
         On<CB::RangeDefinition>("Getters", [](Program&, CB::RangeDefinition* b) {
             b->GetCutLevel(), b->GetRangeDepth(), b->GetDepthPerCut(), b->GetSelectedObject(), b->IsNewCreated();
         }),
     }},
});

} // namespace
