// Editing the cut levels the way the dialog does: the top level by height or by a geometry object, ranges
// added, deleted and moved by depth (in each measure), depth per cut or geometry, the current range, and the
// level symbol's display data.
#include "corvane/cut_levels.hpp"
#include "corvane/operations.hpp"
#include "dostrel/error.hpp"
#include "jurrin/view.hpp"
#include "kelmora/part_services.hpp"
#include "kelmora/update.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "milling/CamBuilder_CutLevel.hpp"
#include "milling/CamBuilder_DepthPerCut.hpp"
#include "milling/CamBuilder_RangeDefinition.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/wcs.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

// A top level at height `top` and one level per height below it, along +Z.
HOST_CutLevels CutLevelEditingLevels(double top, std::vector<double> bottoms, int rangeType = 1, double depthPerCut = 1.0)
{
    HOST_CutLevels levels;
    // The top record gets depth per cut 0, because a range's depth per cut is held by the level at
    // its bottom. Heights {10, {8, 5}} thus make three levels but two ranges, and range k ends at
    // level k + 1.
    levels.levels.push_back({{0, 0, top}, 0, 0, CLV_TYPE_GEOMETRY});
    // The heights go in as given, without sorting, so callers list them from high to low, the
    // order the level list is read in.
    for (double z : bottoms)
        levels.levels.push_back({{0, 0, z}, depthPerCut, 0, CLV_TYPE_GEOMETRY});
    // The tests use three values here: 0 for automatic ranges, 1 for user-defined ones and 2 for a
    // single range. An edit that makes automatic ranges the user's shows as 0 turning into 1.
    levels.rangeType = rangeType;
    levels.globalCutDepth = depthPerCut;
    return levels;
}

// Joins the attributes into one text, so that a before/after comparison catches a change in any of
// them. It covers this object alone: the range objects and the private level set have to be
// compared separately.
std::string CutLevelEditingAttributes(const VORN::OM::Object* object)
{
    std::string text;
    for (const HOST_Attribute& a : HOST_attributes(object))
        text += a.name + "=" + a.value + "\n";
    return text;
}

// A name that is not found records a test failure and returns an empty text, so the caller's
// comparison still runs and a misspelt attribute cannot pass unnoticed.
std::string CutLevelEditingAttribute(const VORN::OM::Object* object, const std::string& name)
{
    for (const HOST_Attribute& a : HOST_attributes(object))
        if (a.name == name)
            return a.value;
    ADD_FAILURE() << "no attribute " << name;
    return "";
}

// The private set's levels, top first: heights, and the level records.
std::vector<double> Heights(CB::CutLevel* c)
{
    // Takes the Z coordinate as the height, which holds while the level normal is +Z. The display
    // data test turns the normal to +Y and therefore does not use this helper.
    std::vector<double> z;
    for (const HOST_CutLevel& l : HOST_cut_levels(c->GetClv()))
        z.push_back(l.point[2]);
    return z;
}

// Depths are counted from the top level, not from the range above: levels 10, 6 and 2 give 4 and
// 8.
std::vector<double> CutLevelEditingDepths(CB::CutLevel* c)
{
    std::vector<double> depths;
    for (int k = 0; k < c->GetListLength(); ++k)
        depths.push_back(c->GetRange(k)->GetRangeDepth());
    return depths;
}

// The list node carries an untyped pointer, so the cast is right just for nodes of a cut level
// list. The node is read without a null check; callers pass one that exists.
const CLV_cut_level_s* Level(const RING_node_s* node) { return static_cast<const CLV_cut_level_s*>(node->data); }

// The WCS turned about X by `degrees` (its Z axis is (0, -sin, cos)) at an origin.
void TurnWcs(double degrees, std::array<double, 3> origin = {0, 0, 0})
{
    const double a = degrees * std::numbers::pi / 180, s = std::sin(a), c = std::cos(a);
    // The rows are the WCS X, Y and Z axes in absolute coordinates. At 60 degrees the Z axis is
    // (0, -0.866, 0.5), so a step of 2 along it climbs 1 along absolute Z.
    const double matrix[9] = {1, 0, 0, 0, c, s, 0, -s, c};
    HOST_set_wcs(origin.data(), matrix);
}

// The members initialise in the order they are declared, and both the group and the operation are
// made through the fixture, so `f` has to stay first.
struct CutLevelEditing : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    PMOP_cv* cavity = f.make_operation<PMOP_cv>("P", g);

    // The cavity's item, loaded over these levels.
    CB::CutLevel* Loaded(const HOST_CutLevels& levels, PMOP* op = nullptr)
    {
        op = op ? op : cavity;
        // The levels have to be on the operation before the item is refreshed: UpdateData is what
        // loads them into the item's private set. An item that was created but not refreshed has
        // no set, and its edits do nothing.
        HOST_set_cut_levels(op, levels);
        CB::CutLevel* c = CB::CutLevelFactory::Create(op);
        c->UpdateData();
        return c;
    }
};

// Levels stand at 10, 8 and 5 with the WCS origin at 3. The second range is 10 - 5 = 5 below the
// top and 8 - 5 = 3 below its predecessor; from the WCS origin it is 3 - 5 = -2, negative because
// the level lies above the origin.
TEST_F(CutLevelEditing, DepthsInEachMeasure)
{
    CB::CutLevel* c = Loaded(CutLevelEditingLevels(10, {8, 5}));
    const double origin[3] = {0, 0, 3};
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    HOST_set_wcs(origin, identity);
    CB::RangeDefinition* second = c->GetRange(1);
    CB::RangeDefinition* stray = CB::RangeDefinitionFactory::Create(c, 4.0, 1.0, 0);
    struct Case {
        CB::RangeDefinition* range;
        int measure;
        bool ok;
        double depth;
    } cases[] = {
        {second, 0, true, 5},      // below the top
        {second, 1, true, 3},      // below the first range's bottom
        {c->GetRange(0), 1, true, 2}, // the first range: below the top
        {stray, 1, true, 0},       // not in the list
        {second, 2, true, 0},      // an increment starts at nothing
        {second, 3, true, -2},     // the top is 7 above the WCS origin
        {second, 4, false, 0},
        {second, -1, false, 0},
        {nullptr, 0, false, 0},
    };
    for (const Case& k : cases) {
        // No case expects -99, so a call that reports success without writing the depth fails the
        // comparison. For a refused call the outputs are left unchecked.
        double depth = -99, perCut = -99;
        EXPECT_EQ(c->GetRangeData(k.range, static_cast<CB::JA_CUT_LEVEL_measure_types>(k.measure), &depth, &perCut),
                  k.ok)
            << k.measure;
        if (k.ok) {
            EXPECT_EQ(depth, k.depth) << k.measure;
        }
    }
    // This range was made beside the item's list, so the test destroys it itself.
    stray->cascade_destroy();
}

TEST_F(CutLevelEditing, TopZcMovesTheTopByTheChangeSeenAlongTheNormal)
{
    CB::CutLevel* c = Loaded(CutLevelEditingLevels(10, {6, 2}));
    const tag_t point = HOST_create_point(0, 0, 11);
    // Binding to the point brings the top from 10 to 11. The commit that follows clears the
    // modified flag, so a later "true" can come from the height edit alone.
    ASSERT_TRUE(c->SetTopGeometry(point));
    c->CommitTo();
    ASSERT_EQ(CutLevelEditingAttribute(c, "m_hasModified"), "false");

    // Within the length tolerance: nothing at all.
    const std::string before = CutLevelEditingAttributes(c);
    c->SetTopZc(11.0009);
    EXPECT_EQ(CutLevelEditingAttributes(c), before);
    EXPECT_EQ(Heights(c)[0], 11.0);

    c->SetTopZc(12.0);
    EXPECT_EQ(Heights(c), (std::vector<double>{12, 6, 2}));
    EXPECT_EQ(c->GetTopZc(), 12.0);
    EXPECT_EQ(c->GetTopLevelObject(), 0u); // the top no longer stands on the point
    EXPECT_EQ(CutLevelEditingAttribute(c, "m_hasModified"), "true");
    EXPECT_EQ(c->GetCurrentNode(), CLV__ask_list(c->GetClv())->first);
    // Moving the top leaves the lower levels in place, so the depths are counted anew from 12: 12
    // - 6 = 6 and 12 - 2 = 10.
    EXPECT_EQ(CutLevelEditingDepths(c), (std::vector<double>{6, 10}));
    c->CommitTo();

    // The WCS turned by 60 degrees: a shown height 2 further is 1 further along the normal.
    TurnWcs(60);
    // The refresh reads the levels back from the operation, so the preceding commit is needed for
    // the top to come back at 12. The shown height is the distance along the WCS Z axis to the
    // level's plane: 12 / cos 60 = 24.
    c->UpdateData();
    const double shown = c->GetTopZc();
    EXPECT_NEAR(shown, 24.0, 1e-9);
    c->SetTopZc(shown + 2);
    EXPECT_NEAR(Heights(c)[0], 13.0, 1e-9);
    EXPECT_EQ(c->GetTopZc(), shown + 2);
    // The tolerance applies to the move along the normal, not to the shown difference. That is why
    // 0.0019 as typed is still ignored here.
    c->SetTopZc(shown + 2 + 0.0019); // 0.00095 along the normal
    EXPECT_NEAR(Heights(c)[0], 13.0, 1e-9);
}

// Covers both directions of the tie between the top level and an object: binding moves the level
// to the object's height, detaching clears the object and keeps the height. Either edit makes
// automatic ranges user-defined, while a detach with nothing bound returns false and leaves the
// item unmodified.
TEST_F(CutLevelEditing, TopGeometryBindsAndDetaches)
{
    CB::CutLevel* c = Loaded(CutLevelEditingLevels(10, {6, 2}, 0));
    EXPECT_FALSE(c->SetTopGeometry(0)); // no geometry to detach
    EXPECT_EQ(CutLevelEditingAttribute(c, "m_hasModified"), "false");

    const tag_t point = HOST_create_point(3, 4, 8);
    ASSERT_TRUE(c->SetTopGeometry(point));
    const CLV_cut_level_s* top = CLV__ask_top_level(c->GetClv());
    EXPECT_EQ(top->point[2], 8.0);
    EXPECT_EQ(top->face, point);
    EXPECT_EQ(top->type, CLV_TYPE_USER);
    EXPECT_EQ(c->GetTopLevelObject(), point);
    EXPECT_EQ(c->GetTopZc(), 8.0);
    // The top went from 10 to 8, so the ranges ending at 6 and 2 now have depths 2 and 6.
    EXPECT_EQ(CutLevelEditingDepths(c), (std::vector<double>{2, 6}));
    EXPECT_EQ(c->GetRangeType(), CB::JA_CUT_LEVEL_range_types_user_defined); // the edit made them the user's

    // Detached, the level stays where it is.
    HOST_set_cut_levels(cavity, [] {
        // Starts over with automatic ranges and a top that already stands on a point. Without the
        // reset to type 0, the switch to user-defined made by the detach could not be told from
        // the one made earlier.
        HOST_CutLevels l = CutLevelEditingLevels(10, {6, 2}, 0);
        l.levels[0].face = HOST_create_point(0, 0, 10);
        return l;
    }());
    c->UpdateData();
    ASSERT_NE(CLV__ask_top_level(c->GetClv())->face, 0u);
    ASSERT_EQ(c->GetRangeType(), CB::JA_CUT_LEVEL_range_types_automatic);
    EXPECT_TRUE(c->SetTopGeometry(0));
    top = CLV__ask_top_level(c->GetClv());
    EXPECT_EQ(top->face, 0u);
    EXPECT_EQ(top->type, CLV_TYPE_USER);
    EXPECT_EQ(top->point[2], 10.0);
    EXPECT_EQ(c->GetTopLevelObject(), 0u);
    EXPECT_EQ(c->GetRangeType(), CB::JA_CUT_LEVEL_range_types_user_defined);
    // The type is held in the item and in its private set; both have to agree after the edit.
    EXPECT_EQ(CLV__ask_range_type(c->GetClv()), 1);
    EXPECT_EQ(CutLevelEditingAttribute(c, "m_hasModified"), "true");
}

// Levels start at 10, 6 and 2 with the WCS origin at 1, and a depth of 2 is added in each measure.
// The result is the new range's position counted from the top: a level at 8 comes before both
// ranges and gives 0, one at 4 gives 1, one at 0 or -1 gives 2.
TEST_F(CutLevelEditing, CreateRangeAddsALevelBelowThePointTheMeasureNames)
{
    const double origin[3] = {0, 0, 1};
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    HOST_set_wcs(origin, identity);
    struct Case {
        int measure;
        int index;
        double height;
        int result;
    } cases[] = {
        {0, 0, 8, 0},   // 2 below the top
        {1, 1, 4, 1},   // 2 below the first range's bottom (6)
        {1, 0, 8, 0},   // no range before the first: from the top
        {2, 1, 0, 2},   // 2 below the second range's bottom (2)
        {2, 5, 8, 0},   // no such range: from the top
        {3, 0, -1, 2},  // 2 below the WCS origin
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.measure * 10 + k.index);
        // An edit changes the level set, so each case loads a fresh item and destroys it at the
        // end.
        CB::CutLevel* c = Loaded(CutLevelEditingLevels(10, {6, 2}));
        CB::RangeDefinition* first = c->GetRange(0);
        CB::RangeDefinition* second = c->GetRange(1);
        EXPECT_EQ(c->CreateRange(2.0, 0.5, static_cast<CB::JA_CUT_LEVEL_measure_types>(k.measure), k.index),
                  k.result);
        std::vector<double> heights = {10, 6, 2, k.height};
        // Sorting the expected heights downwards checks that the level was inserted in its place:
        // a new 4 has to give 10, 6, 4, 2.
        std::sort(heights.rbegin(), heights.rend());
        EXPECT_EQ(Heights(c), heights);
        // Ranges stay matched to levels by position: the two there are refreshed, one is appended.
        ASSERT_EQ(c->GetListLength(), 3);
        // The range objects keep their positions, not their levels. With a level inserted at 8,
        // `first` goes from depth 4 to 2 and `second` from 8 to 4, and the appended object takes
        // depth 8. A caller holding a range pointer must reread it after an insertion.
        EXPECT_EQ(c->GetRange(0), first);
        EXPECT_EQ(c->GetRange(1), second);
        EXPECT_EQ(c->GetRange(k.result)->GetRangeDepth(), 10 - k.height);
        EXPECT_EQ(c->GetRange(k.result)->GetDepthPerCut(), 0.5);
        const CLV_cut_level_s* level = Level(c->GetCurrentNode());
        EXPECT_EQ(level->point[2], k.height);
        EXPECT_EQ(level->type, CLV_TYPE_USER);
        EXPECT_EQ(CutLevelEditingAttribute(c, "m_hasModified"), "true");
        c->cascade_destroy();
    }
}

// A single range needs exactly its two levels, so both ways of adding return -1 and the delete
// does nothing. Attributes and heights are compared because the level set is not covered by the
// attribute text.
TEST_F(CutLevelEditing, ASingleRangeTakesNoNewRangeAndKeepsItsOnlyOne)
{
    auto* plunge = f.make_operation<PMOP_plunge>("PL", g);
    CB::CutLevel* c = Loaded(CutLevelEditingLevels(10, {2}, 2), plunge);
    ASSERT_EQ(c->GetListLength(), 1);
    const std::string before = CutLevelEditingAttributes(c);
    EXPECT_EQ(c->CreateRange(2.0, 1.0, CB::JA_CUT_LEVEL_measure_types_top_level, 0), -1);
    EXPECT_EQ(c->CreateRangeWithGeometry(HOST_create_point(0, 0, 5), 1.0), -1);
    c->DeleteRange(0);
    EXPECT_EQ(CutLevelEditingAttributes(c), before);
    EXPECT_EQ(Heights(c), (std::vector<double>{10, 2}));
}

TEST_F(CutLevelEditing, MovingOneLevelOfASingleRangePastTheOtherTakesItAlong)
{
    HOST_CutLevels levels = CutLevelEditingLevels(10, {4}, 2, 1.5);
    // The bottom starts on a point, so that the later check for face 0 shows the crossing freed
    // it.
    levels.levels[1].face = HOST_create_point(0, 0, 4);
    CB::CutLevel* c = Loaded(levels);
    // 0.75 differs from the 1.5 stored at the level, which tells apart the two places the top
    // could take its depth per cut from.
    c->GetDepthPerCutBuilder()->SetConstant(0.75);

    c->SetTopZc(6.0); // above the bottom: the top alone moves
    std::vector<HOST_CutLevel> l = HOST_cut_levels(c->GetClv());
    EXPECT_EQ(l[0].point[2], 6.0);
    EXPECT_EQ(l[0].depthPerCut, 0.0);
    EXPECT_EQ(l[1].point[2], 4.0);

    // A top at 1 would lie under the bottom at 4, which would turn the range upside down. Both
    // levels go to 1 instead, leaving one range of depth 0.
    c->SetTopZc(1.0); // below the bottom: both stand at the new point
    l = HOST_cut_levels(c->GetClv());
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].point[2], 1.0);
    EXPECT_EQ(l[1].point[2], 1.0);
    EXPECT_EQ(l[1].type, CLV_TYPE_USER);
    EXPECT_EQ(l[1].face, 0u);
    EXPECT_EQ(l[0].depthPerCut, 0.75); // the top took the global depth per cut
    EXPECT_EQ(CutLevelEditingDepths(c), (std::vector<double>{0}));

    // The bottom moved above the top takes the top up with it.
    c->SetRangeDepth(0, -3.0, CB::JA_CUT_LEVEL_measure_types_top_level);
    // A depth of -3 from the top at 1 is height 1 + 3 = 4, above the top, so the top rises to 4 as
    // well. Two levels remain, again at one height.
    l = HOST_cut_levels(c->GetClv());
    EXPECT_EQ(l[0].point[2], 4.0);
    EXPECT_EQ(l[1].point[2], 4.0);
    EXPECT_EQ(l[1].depthPerCut, 0.0);
}

// Levels are 10, 8, 6 and 4, the WCS origin is at 1, and the third range gets 5. The measures
// start from the top (10 - 5 = 5), the range before (6 - 5 = 1), the present level (4 - 5 = -1)
// and the WCS origin (1 - 5 = -4).
TEST_F(CutLevelEditing, RangeDepthInEachMeasure)
{
    const double origin[3] = {0, 0, 1};
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    HOST_set_wcs(origin, identity);
    struct Case {
        int measure;
        double height;
    } cases[] = {{0, 5}, {1, 1}, {2, -1}, {3, -4}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.measure);
        HOST_CutLevels levels = CutLevelEditingLevels(10, {8, 6, 4});
        // Level 3 is the bottom of range 2, since level 0 is the top and belongs to no range.
        levels.levels[3].face = HOST_create_point(0, 0, 4);
        CB::CutLevel* c = Loaded(levels);
        c->SetRangeDepth(2, 5.0, static_cast<CB::JA_CUT_LEVEL_measure_types>(k.measure));
        EXPECT_EQ(Heights(c), (std::vector<double>{10, 8, 6, k.height}));
        EXPECT_EQ(c->GetRange(2)->GetRangeDepth(), 10 - k.height);
        EXPECT_EQ(c->GetRange(2)->GetSelectedObject(), 0u); // a depth frees it from its geometry
        EXPECT_EQ(CutLevelEditingAttribute(c, "m_hasModified"), "true");
        c->cascade_destroy();
    }
}

TEST_F(CutLevelEditing, RangeDepthPerCutOfASingleRangeIsTheGlobalOne)
{
    CB::CutLevel* c = Loaded(CutLevelEditingLevels(10, {2}, 2, 1.0));
    // With a single range there is no difference between its depth per cut and the global one. The
    // value therefore has to reach the level, the range, the private set and the dialog's builder,
    // which also becomes a constant stepover.
    c->SetRangeDepthPerCut(0, 0.5);
    EXPECT_EQ(HOST_cut_levels(c->GetClv())[1].depthPerCut, 0.5);
    EXPECT_EQ(c->GetRange(0)->GetDepthPerCut(), 0.5);
    EXPECT_EQ(CLV__ask_global_cut_depth(c->GetClv()), 0.5);
    CB::DepthPerCut* global = c->GetDepthPerCutBuilder();
    EXPECT_EQ(global->GetStepoverType(), CB::JA_STEPOVER_BUILDER_stepover_types_constant);
    EXPECT_EQ(global->GetDistanceBuilder()->GetValue(), 0.5);

    // Automatic ranges become the user's; user-defined ones leave the global depth alone.
    for (int type : {0, 1}) {
        CB::CutLevel* d = Loaded(CutLevelEditingLevels(10, {6, 2}, type, 1.0));
        // With several ranges the edit stays with the chosen range: level 2 changes, level 1 keeps
        // 1.0, and the global builder reads 0.0, not 0.25.
        d->SetRangeDepthPerCut(1, 0.25);
        EXPECT_EQ(HOST_cut_levels(d->GetClv())[2].depthPerCut, 0.25) << type;
        EXPECT_EQ(HOST_cut_levels(d->GetClv())[1].depthPerCut, 1.0) << type;
        EXPECT_EQ(d->GetRangeType(), CB::JA_CUT_LEVEL_range_types_user_defined) << type;
        EXPECT_EQ(d->GetDepthPerCutBuilder()->GetDistanceBuilder()->GetValue(), 0.0) << type;
    }
}

TEST_F(CutLevelEditing, RangesFollowGeometryAndLetGo)
{
    const tag_t datum = HOST_create_plane({0, 0, 5}, {0, 0, 1});
    // The entity type decides how the plane is read: a datum plane gives its own position if it
    // lies across the normal, while any other object is looked up among the geometry levels.
    HOST_set_entity_type(datum, 197);
    const tag_t tilted = HOST_create_plane({0, 0, 7}, {1, 0, 0});
    HOST_set_entity_type(tilted, 197);
    const tag_t face = HOST_create_plane({0, 0, 0}, {0, 0, 1}); // a plane, no datum plane
    HOST_CutLevels levels = CutLevelEditingLevels(10, {6, 2});
    // The face supplies two flat levels, at 3 and 7. The lower one is listed first, so taking the
    // first match instead of the highest would show up as 3.
    levels.geometry = {{{0, 0, 10}, 0, 0, CLV_TYPE_GEOMETRY}, {{0, 0, 3}, 0, face, CLV_TYPE_GEOMETRY},
                       {{0, 0, 7}, 0, face, CLV_TYPE_GEOMETRY}};
    CB::CutLevel* c = Loaded(levels);

    struct Case {
        const char* name;
        tag_t tag;
        bool ok;
        double height; // of the second range's level afterwards
    } cases[] = {
        {"a point", HOST_create_point(1, 1, 4), true, 4},
        {"a datum plane across the normal", datum, true, 5},
        {"a datum plane along the normal", tilted, false, 5},
        {"a face: its highest flat level", face, true, 7},
        {"an object of no flat level", HOST_create_csys({0, 0, 3}), false, 7},
    };
    // The cases build on each other with one item. A refused object must leave the height of the
    // case before it, hence 5 after the tilted plane and 7 after the coordinate system.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(c->SetRangeGeometry(0, k.tag), k.ok);
        // The list's first node is the top, so its successor is the bottom of range 0, the range
        // being bound.
        EXPECT_EQ(Level(CLV__ask_list(c->GetClv())->first->next)->point[2], k.height);
        if (k.ok) {
            EXPECT_EQ(c->GetRange(0)->GetSelectedObject(), k.tag);
        }
    }
    EXPECT_FALSE(c->SetRangeGeometry(2, face));
    EXPECT_FALSE(c->SetRangeGeometry(-1, face));

    // A datum plane whose coordinate system cannot be asked gives no level, and no error escapes.
    HOST_fail_csys_of_object(datum, 580106);
    // An error number of 0 means nothing was thrown out of the call. The failure comes back
    // through the ordinary result instead, false for a bind and -1 for a new range.
    EXPECT_EQ(mtest::ErrorNumber([&] { EXPECT_FALSE(c->SetRangeGeometry(0, datum)); }), 0);
    EXPECT_EQ(mtest::ErrorNumber([&] { EXPECT_EQ(c->CreateRangeWithGeometry(datum, 1.0), -1); }), 0);
    EXPECT_EQ(Heights(c), (std::vector<double>{10, 7, 2}));

    // Detached, the level stays and is the user's.
    ASSERT_NE(Level(CLV__ask_list(c->GetClv())->first->next)->face, 0u);
    EXPECT_TRUE(c->SetRangeGeometry(0, 0));
    EXPECT_EQ(Level(CLV__ask_list(c->GetClv())->first->next)->face, 0u);
    EXPECT_EQ(c->GetRange(0)->GetSelectedObject(), 0u);
    EXPECT_FALSE(c->SetRangeGeometry(0, 0)); // nothing left to detach

    // A range on a point.
    EXPECT_EQ(c->CreateRangeWithGeometry(HOST_create_point(0, 0, 1), 0.5), 2);
    EXPECT_EQ(Heights(c), (std::vector<double>{10, 7, 2, 1}));
}

// Deleting needs a level that matches the range's own depth. The test first breaks that match,
// then restores it and deletes.
TEST_F(CutLevelEditing, DeleteRangeRemovesItsLevelAndHandsTheRangeOver)
{
    CB::CutLevel* c = Loaded(CutLevelEditingLevels(10, {8, 6, 4}, 0));
    CB::RangeDefinition* second = c->GetRange(1);
    // The tag is kept because the pointer is dead after the delete; looking the tag up gives null
    // once the object is gone.
    const tag_t secondTag = second->GetObjectTag();

    // A range whose level is gone, or an index outside the list: nothing.
    second->SetRangeDepth(3.0);
    const std::string before = CutLevelEditingAttributes(c);
    c->DeleteRange(1);
    c->DeleteRange(3);
    c->DeleteRange(-1);
    EXPECT_EQ(CutLevelEditingAttributes(c), before);
    EXPECT_EQ(Heights(c), (std::vector<double>{10, 8, 6, 4}));
    // Depth 4 names the level at 6 again, which lets the next delete find it.
    second->SetRangeDepth(4.0);

    const int updates = HOST_update_count();
    c->DeleteRange(1);
    EXPECT_EQ(Heights(c), (std::vector<double>{10, 8, 4}));
    EXPECT_EQ(TAG_ask_pointer_of_tag(secondTag), nullptr);
    // The delete runs an update itself, so the range object is gone on return and the caller need
    // not start one.
    EXPECT_GT(HOST_update_count(), updates);
    EXPECT_EQ(CutLevelEditingDepths(c), (std::vector<double>{2, 6}));
    EXPECT_EQ(Level(c->GetCurrentNode())->point[2], 4.0); // the level below became current
    EXPECT_EQ(c->GetRangeType(), CB::JA_CUT_LEVEL_range_types_user_defined);
    EXPECT_EQ(CutLevelEditingAttribute(c, "m_hasModified"), "true");
}

TEST_F(CutLevelEditing, CurrentRangeIsTheTopOrTheRangeOfTheCurrentLevel)
{
    CB::CutLevel* c = Loaded(CutLevelEditingLevels(10, {6, 2}));
    // Both outputs start with values a failed call has to overwrite: false for the flag and null
    // for the range.
    bool isTop = true;
    CB::RangeDefinition* range = c->GetRange(0);
    EXPECT_FALSE(c->GetCurrentRange(&isTop, &range)); // nothing current
    EXPECT_FALSE(isTop);
    EXPECT_EQ(range, nullptr);

    c->SetCurrentRange(true, nullptr);
    range = c->GetRange(0);
    EXPECT_TRUE(c->GetCurrentRange(&isTop, &range));
    EXPECT_TRUE(isTop);
    EXPECT_EQ(range, c->GetRange(0)); // not written for the top

    c->SetCurrentRange(false, c->GetRange(1));
    EXPECT_TRUE(c->GetCurrentRange(&isTop, &range));
    EXPECT_FALSE(isTop);
    EXPECT_EQ(range, c->GetRange(1));
    // The range output is optional, so a caller interested in the flag alone may pass null.
    EXPECT_TRUE(c->GetCurrentRange(&isTop, nullptr));
}

TEST_F(CutLevelEditing, DisplayDataIsASquareInTheLevelPlaneSizedToTheView)
{
    HOST_CutLevels levels = CutLevelEditingLevels(10, {6, 2});
    levels.normal[0] = 0, levels.normal[1] = 1, levels.normal[2] = 0;
    // Turns the level heights from Z to Y to match the new normal, so that a result relying on
    // absolute Z would fail.
    for (HOST_CutLevel& l : levels.levels)
        l.point[1] = l.point[2], l.point[2] = 0;
    const double axis[3] = {0, 1, 0};
    HOST_set_tool_axis_data(cavity, axis);
    CB::CutLevel* c = Loaded(levels);
    HOST_set_work_view_height(8); // a quarter of it is 2; three of those, 6
    // The corner keeps x and z of the display origin and takes its height along the normal from
    // the point: (1, 2, 3) with (5, 6, 7) gives (1, 6, 3).
    c->SetDisplayOrigin({1, 2, 3});
    VORN::Math::Point3 point{5, 6, 7}, origin{}, corners[4];
    ASSERT_TRUE(c->CalculateDisplayData(&point, &origin, corners));
    MTX3_s m;
    CLV__ask_matrix(c->GetClv(), &m);
    const VORN::Math::Point3 p{1, 6, 3}; // on the origin's line along the normal, level with the point
    // The corners run around the square: the start, one side along the level matrix's first row,
    // both rows together, then the second row. The drawing relies on that order.
    const double s = 6;
    const VORN::Math::Point3 expected[4] = {
        p,
        {p.x + s * m.xx, p.y + s * m.xy, p.z + s * m.xz},
        {p.x + s * (m.xx + m.yx), p.y + s * (m.xy + m.yy), p.z + s * (m.xz + m.yz)},
        {p.x + s * m.yx, p.y + s * m.yy, p.z + s * m.yz},
    };
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(corners[k].x, expected[k].x, 1e-12) << k;
        EXPECT_NEAR(corners[k].y, expected[k].y, 1e-12) << k;
        EXPECT_NEAR(corners[k].z, expected[k].z, 1e-12) << k;
    }
    EXPECT_EQ(origin.x, p.x);
    EXPECT_EQ(origin.y, p.y);
    EXPECT_EQ(origin.z, p.z);
    // One query for the whole square, made for the work view with a quarter of its height, 8 / 4 =
    // 2; the side is three times that.
    ASSERT_EQ(HOST_length_in_view_queries().size(), 1u);
    EXPECT_EQ(HOST_length_in_view_queries()[0].vseq, DSS_VIEW_ask_work_vseq());
    EXPECT_EQ(HOST_length_in_view_queries()[0].fraction, 0.25);

    CB::CutLevel* unloaded = CB::CutLevelFactory::Create(cavity);
    EXPECT_FALSE(unloaded->CalculateDisplayData(&point, &origin, corners));
}

TEST_F(CutLevelEditing, WithoutALoadedSetNothingChanges)
{
    HOST_set_cut_levels(cavity, CutLevelEditingLevels(10, {6, 2}));
    // The operation does have levels, but the item was not refreshed. The edits must look at the
    // item's private set and give up without one, rather than fall back on the operation.
    CB::CutLevel* c = CB::CutLevelFactory::Create(cavity);
    const tag_t point = HOST_create_point(0, 0, 4);
    const std::string before = CutLevelEditingAttributes(c);
    EXPECT_FALSE(c->SetTopGeometry(point));
    c->SetTopZc(3.0);
    EXPECT_EQ(c->CreateRange(1.0, 1.0, CB::JA_CUT_LEVEL_measure_types_top_level, 0), -1);
    EXPECT_EQ(c->CreateRangeWithGeometry(point, 1.0), -1);
    c->DeleteRange(0);
    EXPECT_FALSE(c->SetRangeGeometry(0, point));
    c->SetRangeDepth(0, 1.0, CB::JA_CUT_LEVEL_measure_types_top_level);
    c->SetRangeDepthPerCut(0, 1.0);
    bool isTop = true;
    EXPECT_FALSE(c->GetCurrentRange(&isTop, nullptr));
    EXPECT_FALSE(isTop);
    EXPECT_EQ(CutLevelEditingAttributes(c), before);
}

TEST_F(CutLevelEditing, AnUndoTakesTheEditsBack)
{
    CB::CutLevel* c = Loaded(CutLevelEditingLevels(10, {8, 6, 4}, 0));
    const std::string before = CutLevelEditingAttributes(c);
    // The ranges are objects of their own, so their attributes are recorded beside the item's.
    const std::vector<std::string> ranges = {CutLevelEditingAttributes(c->GetRange(0)), CutLevelEditingAttributes(c->GetRange(1)),
                                             CutLevelEditingAttributes(c->GetRange(2))};
    const UNDO_PYX_mark_t mark = f.mark();
    c->SetTopGeometry(HOST_create_point(0, 0, 12));
    // The edits depend on their order: the top at 12 and a depth of 1 add a level at 11, so the
    // ranges end at 11, 8, 6 and 4, and deleting index 2 removes the one at 6.
    c->CreateRange(1.0, 0.5, CB::JA_CUT_LEVEL_measure_types_top_level, 0);
    c->DeleteRange(2);
    c->SetRangeDepthPerCut(0, 0.25);
    c->SetTopZc(11);
    f.undo_to(mark);
    EXPECT_EQ(CutLevelEditingAttributes(c), before);
    // One range was added and one deleted, so a count of 3 proves little by itself; comparing the
    // recorded texts shows that the former ranges are back.
    ASSERT_EQ(c->GetListLength(), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(CutLevelEditingAttributes(c->GetRange(k)), ranges[static_cast<std::size_t>(k)]) << k;
}

} // namespace
