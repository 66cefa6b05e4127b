// Cut levels in ranges of depth: the private copy of the operation's cut-level set, its range list, the top
// height shown in the work coordinate system, commit and validation.
#include "corvane/cut_levels.hpp"
#include "corvane/operations.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/update.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "kelmora/part_services.hpp"
#include "milling/CamBuilder_CutLevel.hpp"
#include "milling/CamBuilder_DepthPerCut.hpp"
#include "milling/CamBuilder_RangeDefinition.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/eq.hpp"
#include "wendal/wcs.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;

// Passed to HOST_cmem_pools_alive so the last two tests count just the pools of cut-level items,
// one for each living item, and not the pool of the operation's own set.
constexpr const char* kPool = "UI_PMOP-act_cut_levels-CLV_interaction";

// A top level at height `top` and one level per depth below it, each with its depth per cut.
HOST_CutLevels CutLevelLevels(double top, std::vector<double> bottoms, double depthPerCut = 1.0, int rangeType = 0)
{
    HOST_CutLevels levels;
    // The top is entry 0 and has no depth per cut, so n depths give n + 1 levels and n ranges.
    // CutLevelLevels(10, {6, 2}) makes three levels and, once loaded, ranges of depth 4 and 8.
    levels.levels.push_back({{0, 0, top}, 0, 0, CLV_TYPE_GEOMETRY});
    for (double z : bottoms)
        levels.levels.push_back({{0, 0, z}, depthPerCut, 0, CLV_TYPE_GEOMETRY});
    // The codes used here are 0 for automatic, 1 for user-defined and 2 for a single range.
    levels.rangeType = rangeType;
    // Starts out equal to the depth of each level; a test that needs the two to differ changes the
    // returned set before handing it to an operation.
    levels.globalCutDepth = depthPerCut;
    return levels;
}

// Attribute values are compared as text, so a flag reads "true" or "false". A missing name marks
// the test as failed but lets it run on with an empty string.
std::string CutLevelAttribute(const VORN::OM::Object* object, const std::string& name)
{
    for (const HOST_Attribute& a : HOST_attributes(object))
        if (a.name == name)
            return a.value;
    ADD_FAILURE() << "no attribute " << name;
    return "";
}

// Compares whole journal lines, arguments included, so "CLV__copy(P, 2)" does not match a copy of
// three levels.
bool CutLevelHas(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Depths are measured downwards from the top level: a top at 10 with levels at 8 and 6 gives 2 and
// 4. A list slot whose range was destroyed still counts and appears as -1, which no real depth
// here equals.
std::vector<double> CutLevelDepths(CB::CutLevel* c)
{
    std::vector<double> depths;
    // The bound matters, because GetRange raises an error for an index past the end instead of
    // returning null.
    for (int k = 0; k < c->GetListLength(); ++k)
        depths.push_back(c->GetRange(k) ? c->GetRange(k)->GetRangeDepth() : -1);
    return depths;
}

// The members depend on each other in this order: the group comes from the fixture, and the
// operation needs both. The cavity operation starts without any cut levels, so each test gives it
// the set it needs before loading.
struct CutLevelTest : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    PMOP_cv* cavity = f.make_operation<PMOP_cv>("P", g);
};

// Separates the two stages of an item's life. Create binds the builders and reads the subdivision
// type, while the levels and ranges arrive with UpdateData, and most checks in validation depend
// on that second step.
TEST_F(CutLevelTest, CreationReadsTheSubdivisionTypeAndLoadsNoLevels)
{
    // The same set with subdivision 2, optimized, goes to two kinds of operation, so any
    // difference in the result comes from the operation type alone.
    HOST_CutLevels levels = CutLevelLevels(10, {6, 2});
    levels.subdivType = 2;
    HOST_set_cut_levels(cavity, levels);
    auto* zlevel = f.make_operation<PMOP_zl>("Z", g);
    HOST_set_cut_levels(zlevel, levels);

    // Optimized subdivision does not apply to cavity milling: it reads as 0 and counts as an edit.
    CB::CutLevel* c = CB::CutLevelFactory::Create(cavity);
    EXPECT_EQ(c->GetCutLevelType(), CB::JA_CUT_LEVEL_types_constant);
    EXPECT_EQ(CutLevelAttribute(c, "m_hasModified"), "true");
    EXPECT_EQ(c->GetClv(), nullptr);
    EXPECT_EQ(c->GetListLength(), 0);
    EXPECT_FALSE(c->IsDataValid());
    EXPECT_NE(c->GetDepthPerCutBuilder(), nullptr);
    ASSERT_NE(c->GetDistBelow(), nullptr);
    EXPECT_NE(c->GetViewSpec(), nullptr);
    c->SetCutLevelType(CB::JA_CUT_LEVEL_types_optimized);
    EXPECT_EQ(c->validate_nothrow(), 0); // nothing loaded, nothing checked

    // Loading fills the private set and drops the edit mark left by creation, so an item that was
    // just refreshed counts as unmodified.
    c->UpdateData();
    EXPECT_TRUE(c->IsDataValid());
    EXPECT_EQ(CutLevelAttribute(c, "m_hasModified"), "false");
    // Three levels make two ranges, since the top bounds the first range and has none of its own.
    EXPECT_EQ(c->GetListLength(), 2);
    // The setter accepts the type even though cavity milling cannot use it; validation is what
    // refuses it, and only now that a set is loaded. The same call passed validation before
    // UpdateData.
    c->SetCutLevelType(CB::JA_CUT_LEVEL_types_optimized);
    EXPECT_EQ(c->validate_nothrow(), 3775234);
    c->SetCutLevelType(CB::JA_CUT_LEVEL_types_flat_levels);
    EXPECT_EQ(c->validate_nothrow(), 0);
    // The chosen type is already in the private set here, before any commit, with flat levels
    // stored as 1.
    EXPECT_EQ(CLV__ask_range_subdiv_type(c->GetClv()), 1);

    // The Z-level operation keeps optimized through creation, refresh and validation, which shows
    // that the reset to constant above belongs to cavity milling.
    CB::CutLevel* z = CB::CutLevelFactory::Create(zlevel);
    EXPECT_EQ(z->GetCutLevelType(), CB::JA_CUT_LEVEL_types_optimized);
    z->UpdateData();
    EXPECT_EQ(z->validate_nothrow(), 0);
    EXPECT_EQ(z->GetCutLevelType(), CB::JA_CUT_LEVEL_types_optimized);
    char* name = c->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.CutLevel");
    // The class name is handed over as allocated memory that the caller must release.
    SM_free(name);
}

TEST_F(CutLevelTest, PlungeMillingHasOneRangeAndNoGlobalDepthPerCut)
{
    auto* plunge = f.make_operation<PMOP_plunge>("PL", g);
    // The set deliberately breaks the plunge rule, with user-defined ranges and two levels below
    // the top. Loading has to bring it down to a single range.
    HOST_CutLevels levels = CutLevelLevels(10, {6, 2}, 1.0, 1);
    // Differs from the 1.0 stored on the levels, so the later check proves that the global depth
    // is read from the set's own field.
    levels.globalCutDepth = 0.75;
    HOST_set_cut_levels(plunge, levels);
    // Fixes the tolerance that the table of distances below is built around.
    HOST_set_length_tolerance(0.001);

    CB::CutLevel* c = CB::CutLevelFactory::Create(plunge);
    EXPECT_TRUE(c->IsOneRangeOnly());
    EXPECT_FALSE(c->IsOptimizedAllowed());
    EXPECT_EQ(c->GetDepthPerCutBuilder(), nullptr);
    EXPECT_EQ(c->GetGlobalDepthPerCut(), 0.0); // no set yet
    c->UpdateData();
    EXPECT_EQ(c->GetRangeType(), CB::JA_CUT_LEVEL_range_types_single);
    EXPECT_EQ(c->GetGlobalDepthPerCut(), 0.75);
    EXPECT_EQ(c->validate_nothrow(), 0);

    // Setting a forbidden range type raises nothing by itself. The error shows up in validation
    // and goes away once the type is single again.
    c->SetRangeType(CB::JA_CUT_LEVEL_range_types_user_defined);
    EXPECT_EQ(c->validate_nothrow(), 3776535);
    c->SetRangeType(CB::JA_CUT_LEVEL_range_types_single);
    EXPECT_EQ(c->validate_nothrow(), 0);
    EXPECT_EQ(c->GetListLength(), 1);

    // The distance below may fall short of zero by the length tolerance.
    struct Case {
        // With a tolerance of 0.001, -0.0011 is refused while -0.001 itself still passes, so the
        // limit is inclusive. Positive distances are accepted.
        double below;
        int code;
    } const cases[] = {{-0.01, 3776536}, {-0.0011, 3776536}, {-0.001, 0}, {0.0, 0}, {2.0, 0}};
    for (const Case& k : cases) {
        c->GetDistBelow()->SetValue(k.below);
        EXPECT_EQ(c->validate_nothrow(), k.code) << k.below;
    }
    c->GetDistBelow()->SetValue(-0.01);
    // Commit runs the same validation and raises its code, so a caller that never validates is
    // still stopped.
    EXPECT_EQ(mtest::ErrorNumber([&] { c->CommitTo(); }), 3776536);
    // With the skip flag set the refused value goes through unchanged: -0.01 ends up in parameter
    // 5406 of the operation.
    c->SetSkipValidationOnCommit(true);
    EXPECT_EQ(mtest::ErrorNumber([&] { c->CommitTo(); }), 0);
    EXPECT_EQ(plunge->ask_length(5406), -0.01);
}

// Walks one item through a shrinking list, a growing list and a list with a hole. Range objects
// are reused by position, so pointers that callers hold stay good for every position that survives
// a refresh.
TEST_F(CutLevelTest, RefreshKeepsRangesInStepWithTheLevels)
{
    HOST_set_cut_levels(cavity, CutLevelLevels(10, {8, 6, 4, 2}));
    CB::CutLevel* c = CB::CutLevelFactory::Create(cavity);
    c->UpdateData();
    EXPECT_EQ(CutLevelDepths(c), (std::vector<double>{2, 4, 6, 8}));
    // The pointers are kept to tell a range refreshed in place from one that was deleted and made
    // again with equal values.
    std::vector<CB::RangeDefinition*> before;
    for (int k = 0; k < 4; ++k)
        before.push_back(c->GetRange(k));
    EXPECT_EQ(before[2]->GetCutLevel(), c);
    EXPECT_EQ(before[2]->GetDepthPerCut(), 1.0);

    // Four ranges, three levels: three refreshed in place, the fourth deleted with one update.
    HOST_set_cut_levels(cavity, CutLevelLevels(10, {9, 7, 5}, 0.5));
    const int updates = HOST_update_count();
    // Taken before the refresh, because the object is deleted there and its pointer can't be asked
    // afterwards. A tag can still be looked up and gives null once the object is gone.
    const tag_t fourth = before[3]->GetObjectTag();
    c->UpdateData();
    EXPECT_EQ(HOST_update_count(), updates + 1);
    EXPECT_EQ(TAG_ask_pointer_of_tag(fourth), nullptr);
    // The new heights 9, 7 and 5 under a top of 10 give depths 1, 3 and 5, written into the old
    // range objects.
    EXPECT_EQ(CutLevelDepths(c), (std::vector<double>{1, 3, 5}));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(c->GetRange(k), before[k]);
        EXPECT_EQ(c->GetRange(k)->GetDepthPerCut(), 0.5);
    }
    // The list now holds positions 0 to 2, so 3 is the first index past the end.
    EXPECT_EQ(mtest::Raised([&] { c->GetRange(3); }).Number(), 580100);

    // Three ranges, five levels: three refreshed, two appended at positions 3 and 4; no update.
    HOST_set_cut_levels(cavity, CutLevelLevels(10, {9, 8, 7, 6, 5}));
    c->UpdateData();
    // Still one above the starting count: appending ranges costs no update, whereas deleting one
    // did.
    EXPECT_EQ(HOST_update_count(), updates + 1);
    EXPECT_EQ(CutLevelDepths(c), (std::vector<double>{1, 2, 3, 4, 5}));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(c->GetRange(k), before[k]);
    EXPECT_EQ(c->FindRangeIndex(c->GetRange(4)), 4);
    EXPECT_EQ(c->FindRangeIndex(nullptr), -1);

    // A range gone from the list is noted and passed over; the others are refreshed.
    c->GetRange(1)->cascade_destroy();
    HOST_set_cut_levels(cavity, CutLevelLevels(10, {9.5, 8, 7, 6, 5}));
    // Clears earlier notes so that the count below belongs to this refresh alone.
    HOST_clear_reports();
    c->UpdateData();
    ASSERT_EQ(HOST_notes().size(), 1u);
    EXPECT_EQ(HOST_notes()[0].text, "Cut level dialog(BuildList): range object(1) is null.");
    EXPECT_EQ(HOST_notes()[0].file, "CamBuilder_CutLevel");
    // The hole stays at position 1 and its level at height 8 gets no new range. Position 0 moves
    // to 10 - 9.5 = 0.5, so the refresh did go on around the hole.
    EXPECT_EQ(CutLevelDepths(c), (std::vector<double>{0.5, -1, 3, 4, 5}));
}

// A range holds a depth and no link to its level, so the item looks the level up by height: top
// height minus range depth. The cases cover a listed range, the top, and ranges that are not in
// the list.
TEST_F(CutLevelTest, RangesFindTheirLevelsByHeight)
{
    HOST_set_cut_levels(cavity, CutLevelLevels(10, {6, 2}));
    CB::CutLevel* c = CB::CutLevelFactory::Create(cavity);
    c->UpdateData();
    CB::RangeDefinition* second = c->GetRange(1);
    // The first argument says whether the top is meant. Here it is not, and the second range, 8
    // deep, leads to the level at 10 - 8 = 2.
    c->SetCurrentRange(false, second);
    ASSERT_NE(c->GetCurrentNode(), nullptr);
    double point[3];
    CLV__ask_level_point(static_cast<CLV_cut_level_s*>(c->GetCurrentNode()->data), point);
    EXPECT_EQ(point[2], 2.0);
    double depth = 0, perCut = 0;
    // Measured from the previous range the depth is 6 - 2 = 4, although the range itself stores 8,
    // its distance from the top.
    EXPECT_TRUE(c->GetRangeData(second, CB::JA_CUT_LEVEL_measure_types_previous_range, &depth, &perCut));
    EXPECT_EQ(depth, 4.0);
    EXPECT_EQ(perCut, 1.0);
    int a = 0, b = 0;
    EXPECT_EQ(c->GetLevelInformation(second, &a, &b), 0);
    EXPECT_EQ(a, 2);
    // For the top no range is needed, and the current node becomes the first in the level list.
    c->SetCurrentRange(true, nullptr);
    EXPECT_EQ(c->GetCurrentNode(), CLV__ask_list(c->GetClv())->first);
    EXPECT_TRUE(c->GetAssociativeStatus(true, nullptr));

    // A datum plane must lie across the normal.
    const tag_t across = HOST_create_plane({0, 0, 5}, {0, 0, 1}), along = HOST_create_plane({0, 0, 5}, {1, 0, 0});
    EXPECT_FALSE(c->IsValidDatamPlane(across)); // a plane, but no datum plane
    HOST_set_entity_type(across, 197);
    HOST_set_entity_type(along, 197);
    EXPECT_TRUE(c->IsValidDatamPlane(across));
    EXPECT_FALSE(c->IsValidDatamPlane(along));
    EXPECT_FALSE(c->IsValidDatamPlane(0));

    // A range standing where no level is finds none; one not in the list must be new, or it is reported.
    MACH__checking_level = 1;
    // Depth 4 gives height 6, which is a real level, so the lookup succeeds even though the range
    // is not in the item's list. The assertion is a report and does not stop the call.
    CB::RangeDefinition* stray = CB::RangeDefinitionFactory::Create(c, 4.0, 1.0, 0);
    c->SetCurrentRange(false, stray);
    EXPECT_EQ(c->GetCurrentNode(), CLV__ask_list(c->GetClv())->first->next);
    ASSERT_EQ(HOST_assertions().size(), 1u);
    EXPECT_EQ(HOST_assertions()[0].text, "range->IsNewCreated()");
    // Marked as new, the range may be missing from the list without a report. At depth 5 it stands
    // at height 5, between the levels at 6 and 2, so no node is current.
    stray->SetNewCreated(true);
    stray->SetRangeDepth(5.0);
    c->SetCurrentRange(false, stray);
    EXPECT_EQ(c->GetCurrentNode(), nullptr);
    EXPECT_EQ(HOST_assertions().size(), 1u);

    CB::RangeDefinition* copy = CB::RangeDefinitionFactory::Duplicate(c, second);
    EXPECT_EQ(copy->GetRangeDepth(), 8.0);
    EXPECT_EQ(copy->GetCutLevel(), c);
    // Without a node there is no level to read, so the depth is 0, but the range still joins the
    // part of its item.
    CB::RangeDefinition* empty = CB::RangeDefinitionFactory::CreateFromNode(c, nullptr);
    EXPECT_EQ(empty->GetRangeDepth(), 0.0);
    EXPECT_EQ(empty->ask_owning_part(), c->ask_owning_part());
    // Without an item the duplicate has neither an owner nor a part.
    CB::RangeDefinition* loose = CB::RangeDefinitionFactory::Duplicate(nullptr, second);
    EXPECT_EQ(loose->GetCutLevel(), nullptr);
    EXPECT_EQ(loose->ask_owning_part(), nullptr);
    // These four came straight from the factory, so the test has to destroy them itself.
    for (CB::RangeDefinition* r : {stray, copy, empty, loose})
        r->cascade_destroy();
}

// An item that never saw UpdateData can still be committed. Its subdivision type and distance
// below go straight to the operation, and no set is loaded for that.
TEST_F(CutLevelTest, ANeverLoadedItemCommitsTheSubdivisionTypeAndTheDistanceBelow)
{
    HOST_set_cut_levels(cavity, CutLevelLevels(10, {6, 2}, 1.0, 1));
    // The depth per cut is stored but left unedited, since a changed one would make the commit
    // load the levels.
    cavity->set_length(342, 1.0);
    CB::CutLevel* c = CB::CutLevelFactory::Create(cavity);
    c->SetCutLevelType(CB::JA_CUT_LEVEL_types_flat_levels);
    c->GetDistBelow()->SetValue(0.5);
    const Lines lines = Fixture::journal_of([&] { c->CommitTo(); });
    // The whole journal is compared, so the order counts: the subdivision type first, then the
    // distance with its unit line. Nothing about parameter 342 or the levels may appear.
    EXPECT_EQ(lines, (Lines{"PMOP_set_clv_range_subdiv_type(P, 1)", "commit_real(P, 5406, changed, 0.5)",
                     "commit_unit(P, 5406, unchanged, 0)"}));
    EXPECT_EQ(cavity->ask_length(5406), 0.5);
    EXPECT_EQ(c->GetClv(), nullptr);
    EXPECT_EQ(HOST_cut_level_record_writes(cavity), 0);
}

// A depth whose value builder a refused Initialize left without the operation (an item of another type) writes
// nothing: the commit does not read that item as the depth's.
TEST_F(CutLevelTest, ADepthLeftUnboundByARefusedInitializeIsNoEdit)
{
    HOST_set_cut_levels(cavity, CutLevelLevels(10, {6, 2}, 1.0, 1));
    CB::CutLevel* c = CB::CutLevelFactory::Create(cavity);
    CB::InheritableToolDepBuilder* depth = c->GetDepthPerCutBuilder()->GetDistanceBuilder();
    ASSERT_NE(depth, nullptr);
    // The refused call raises its error and also leaves the builder without an operation, and that
    // state is what the commit below has to cope with.
    EXPECT_EQ(mtest::ErrorNumber([&] { depth->Initialize(cavity, 1700); }), 3775002); // an integer item
    EXPECT_EQ(depth->GetParamObject(), nullptr);
    EXPECT_EQ(c->validate_nothrow(), 0);
    EXPECT_EQ(mtest::ErrorNumber([&] { c->CommitTo(); }), 0);
    // The unbound depth did not count as a change, so the commit had no reason to load the set.
    EXPECT_EQ(c->GetClv(), nullptr);
}

// A changed depth per cut makes the commit load the set by itself and then spread the new value
// according to the range type. Ranges that the user gave different depths keep them, and the
// global depth changes in every case.
TEST_F(CutLevelTest, AChangedDepthPerCutLoadsAndReachesTheLevelsByRangeType)
{
    struct Case {
        int rangeType;
        std::vector<double> perCut; // of the ranges before the commit
        std::vector<double> after;  // of the operation's levels below the top
    } const cases[] = {
        {0, {1, 1}, {2, 2}},      // automatic: every level
        {1, {1, 1}, {2, 2}},      // user-defined with one depth: every level
        {1, {1, 3}, {1, 3}},      // user-defined with their own depths: kept
        {2, {1}, {2}},            // single range: the bottom
    };
    for (const Case& k : cases) {
        // A single depth in the table means one level below the top, at 2; two depths mean levels
        // at 6 and 2.
        HOST_CutLevels levels = CutLevelLevels(10, k.perCut.size() == 1 ? std::vector<double>{2} : std::vector<double>{6, 2},
                                       1.0, k.rangeType);
        // Shifted by one because entry 0 is the top, which has no depth per cut.
        for (std::size_t i = 0; i < k.perCut.size(); ++i)
            levels.levels[i + 1].depthPerCut = k.perCut[i];
        HOST_set_cut_levels(cavity, levels);
        // Put back to 1.0 for each case, since the previous commit left 2.0 and setting 2.0 again
        // would not be a change.
        cavity->set_length(342, 1.0);
        CB::CutLevel* c = CB::CutLevelFactory::Create(cavity);
        c->GetDepthPerCutBuilder()->SetConstant(2.0);
        // The counter keeps running over all cases on the same operation, so each case compares
        // against its own start.
        const int writes = HOST_cut_level_record_writes(cavity);
        const Lines lines = Fixture::journal_of([&] { c->CommitTo(); });
        EXPECT_TRUE(CutLevelHas(lines, "PMOP_update_cut_levels(P)")) << k.rangeType;
        EXPECT_EQ(cavity->ask_length(342), 2.0);
        // UpdateData was never called in this test, so it was the commit that loaded the set.
        EXPECT_TRUE(c->IsDataValid());
        EXPECT_EQ(HOST_cut_level_record_writes(cavity), writes + 1) << k.rangeType;
        std::vector<double> after;
        const std::vector<HOST_CutLevel> stored = HOST_cut_levels(PMOP_ask_cut_levels(cavity));
        for (std::size_t i = 1; i < stored.size(); ++i)
            after.push_back(stored[i].depthPerCut);
        // For user-defined depths {1, 3} the levels stay {1, 3}, while with {1, 1} both become 2.
        EXPECT_EQ(after, k.after) << k.rangeType;
        EXPECT_EQ(CLV__ask_global_cut_depth(PMOP_ask_cut_levels(cavity)), 2.0);
        EXPECT_EQ(PMOP_ask_cut_levels(cavity)->flags & CLV_FLAG_CORE_DEPTHS, 0);
        c->cascade_destroy();
    }
}

// A changed depth per cut mirrors the levels in the ranges again at commit. A mirrored level naming an object
// that is gone is refused by validation and, whatever the skip flag, before the commit's first write; a gone
// object the commit does not mirror (the top, a level of the user's that automatic ranges drop) refuses nothing.
TEST_F(CutLevelTest, AChangedDepthMirroringAGoneObjectIsRefusedBeforeAnyWrite)
{
    // The point is made and deleted at once, which leaves a tag that no longer leads to an object.
    const tag_t gone = HOST_create_point(0, 0, 6);
    OM_delete_object(TAG_ask_pointer_of_tag(gone));
    struct Case {
        const char* what;
        int rangeType;
        int level;       // whose face is gone: 0 the top, else a level below it
        CLV_type_t type; // of that level
        bool loaded;     // loaded while the object lived, deleted before the commit
        int code;
    } const cases[] = {
        {"never loaded, user-defined", 1, 1, CLV_TYPE_GEOMETRY, false, 580105},
        {"never loaded, automatic", 0, 2, CLV_TYPE_GEOMETRY, false, 580105},
        {"loaded, then deleted", 1, 1, CLV_TYPE_GEOMETRY, true, 580105},
        {"the top", 1, 0, CLV_TYPE_GEOMETRY, false, 0},
        {"a user's level automatic ranges drop", 0, 1, CLV_TYPE_USER, false, 0},
    };
    // Each case runs with and without the skip flag, and both runs expect the same code, because
    // this refusal does not depend on the flag.
    for (const Case& k : cases)
        for (bool skip : {false, true}) {
            SCOPED_TRACE(std::string(k.what) + (skip ? ", skipped" : ""));
            HOST_CutLevels levels = CutLevelLevels(10, {6, 2}, 1.0, k.rangeType);
            levels.levels[k.level].type = k.type;
            // The loaded case needs an object that is alive during UpdateData, so it gets a fresh
            // point in each run in place of the dead tag.
            const tag_t live = k.loaded ? HOST_create_point(0, 0, 6) : NULL_TAG;
            levels.levels[k.level].face = k.loaded ? live : gone;
            HOST_set_cut_levels(cavity, levels);
            cavity->set_length(342, 1.0);
            CB::CutLevel* c = CB::CutLevelFactory::Create(cavity);
            // The order matters: the set is loaded while the face exists, and the face is deleted
            // afterwards, so the dead tag sits in the item's private copy.
            if (k.loaded) {
                c->UpdateData();
                OM_delete_object(TAG_ask_pointer_of_tag(live));
            }
            // The change from 1.0 to 2.0 is what makes the commit mirror the levels again; the two
            // cases with code 0 go on to write it.
            c->GetDepthPerCutBuilder()->SetConstant(2.0);
            c->SetSkipValidationOnCommit(skip);
            EXPECT_EQ(c->validate_nothrow(), k.code);
            // Started after the setup and the validation, so that the lines come from the commit
            // alone.
            Fixture::start_journal();
            EXPECT_EQ(mtest::ErrorNumber([&] { c->CommitTo(); }), k.code);
            if (k.code) {
                // An empty journal together with the old depth of 1.0 shows that the refusal
                // leaves the operation untouched, not half written.
                EXPECT_TRUE(Fixture::journal_lines().empty());
                EXPECT_EQ(cavity->ask_length(342), 1.0);
            } else {
                EXPECT_EQ(cavity->ask_length(342), 2.0);
            }
            c->cascade_destroy();
        }
}

// Loading gives the item a private copy, and a commit writes it back only if something was edited.
// Without that rule, opening and closing the item would rewrite the operation's levels.
TEST_F(CutLevelTest, ALoadedItemReplacesTheOperationsLevelsOnlyWhenModified)
{
    HOST_set_cut_levels(cavity, CutLevelLevels(10, {6, 2}));
    CB::CutLevel* c = CB::CutLevelFactory::Create(cavity);
    c->UpdateData();
    Lines lines = Fixture::journal_of([&] { c->CommitTo(); });
    EXPECT_EQ(HOST_cut_level_record_writes(cavity), 0);
    // Looks for the prefix at the start of the line: a commit without edits may write other things
    // but must not touch the level set.
    for (const std::string& line : lines)
        EXPECT_EQ(line.rfind("CLV__", 0), std::string::npos) << line;

    c->SetTopOffFlag(true);
    c->SetCutLevelType(CB::JA_CUT_LEVEL_types_flat_levels);
    c->SetRangeType(CB::JA_CUT_LEVEL_range_types_single);
    lines = Fixture::journal_of([&] { c->CommitTo(); });
    // The operation's old levels are removed and the private ones copied in. The copy has two
    // levels because a single range needs just the top and the bottom.
    EXPECT_TRUE(CutLevelHas(lines, "CLV__remove_all_levels(P)"));
    EXPECT_TRUE(CutLevelHas(lines, "CLV__copy(P, 2)"));
    // The records are written last, after the new levels are in place.
    EXPECT_EQ(lines.back(), "PMOP_write_cut_level_records(P)");
    EXPECT_EQ(HOST_cut_level_record_writes(cavity), 1);
    CLV_s* stored = PMOP_ask_cut_levels(cavity);
    EXPECT_EQ(CLV__ask_range_type(stored), 2);
    EXPECT_EQ(CLV__ask_range_subdiv_type(stored), 1);
    EXPECT_EQ(PMOP_ask_clv_top_off_mode(cavity), 1);
    EXPECT_EQ(HOST_cut_levels(stored).size(), 2u);
    // The commit clears the edit mark, and this is what makes the next one leave the levels alone.
    EXPECT_EQ(CutLevelAttribute(c, "m_hasModified"), "false");

    // Committed, the next commit leaves the operation's levels alone.
    c->CommitTo();
    EXPECT_EQ(HOST_cut_level_record_writes(cavity), 1);
}

TEST_F(CutLevelTest, TheTopHeightIsShownInTheWorkCoordinateSystem)
{
    HOST_set_cut_levels(cavity, CutLevelLevels(10, {6, 2}));
    CB::CutLevel* c = CB::CutLevelFactory::Create(cavity);
    EXPECT_FALSE(c->IsTopZcAvailable()); // no set
    // Without a set there is no normal to convert along, so the offset comes back unchanged.
    EXPECT_EQ(c->CalculateZcOffset(7.0), 7.0);
    c->UpdateData();
    EXPECT_TRUE(c->IsTopZcAvailable());
    EXPECT_EQ(c->GetTopZc(), 10.0);

    // The WCS turned about X by `degrees`: its Z axis is (0, -sin, cos).
    auto turn = [](double degrees, double originZ) {
        const double a = degrees * std::numbers::pi / 180, s = std::sin(a), co = std::cos(a);
        const double origin[3] = {0, 0, originZ};
        const double matrix[9] = {1, 0, 0, 0, co, s, 0, -s, co};
        HOST_set_wcs(origin, matrix);
    };
    turn(60, 4);
    c->UpdateData();
    // The top is 6 above the WCS origin, and the Z axis leans 60 degrees from the level normal, so
    // the height is 6 / cos 60 = 12. An offset is a length and skips the origin: 3 / 0.5 = 6.
    EXPECT_NEAR(c->GetTopZc(), (10.0 - 4.0) / 0.5, 1e-9);
    EXPECT_NEAR(c->CalculateZcOffset(3.0), 6.0, 1e-9);

    // Close to the level planes the division would blow up: the height stays as it is.
    turn(89.98, 0); // cos = 3.5e-4: not above the length tolerance, not within 0.01 degree of a right angle
    // Availability and conversion have separate limits. Here the top height still counts as
    // available, yet the cosine is already too small to divide by. Neither call needs a refresh to
    // notice the turned WCS.
    EXPECT_TRUE(c->IsTopZcAvailable());
    EXPECT_EQ(c->CalculateZcOffset(3.0), 3.0);
    turn(89.995, 0); // within 0.01 degree of a right angle
    EXPECT_FALSE(c->IsTopZcAvailable());
    c->UpdateData();
    EXPECT_EQ(c->GetTopZc(), 10.0); // the level's own height along the normal
}

// Covers the cases with nothing to load: an operation type without cut levels, a cavity operation
// that has no set, a set marked invalid, and no object at all. The first three are quiet; the null
// object raises an error.
TEST_F(CutLevelTest, AnotherKindOfParamHoldsAndWritesNothing)
{
    OPR* o = f.operation("O", g);
    CB::CutLevel* c = CB::CutLevelFactory::Create(o);
    c->UpdateData();
    EXPECT_FALSE(c->IsDataValid());
    EXPECT_EQ(c->GetDepthPerCutBuilder(), nullptr);
    EXPECT_EQ(c->GetDistBelow(), nullptr);
    EXPECT_FALSE(c->IsOneRangeOnly());
    EXPECT_EQ(c->validate_nothrow(), 0);
    // With no builders and no set the commit has nothing to write, so the journal stays empty and
    // no error is raised.
    EXPECT_EQ(Fixture::journal_of([&] { c->CommitTo(); }), Lines{});

    // An operation without cut levels, or with invalid ones, loads nothing either; a commit still writes the
    // depth per cut and the distance below.
    c = CB::CutLevelFactory::Create(cavity);
    c->GetDepthPerCutBuilder()->SetConstant(2.0);
    c->GetDistBelow()->SetValue(0.25);
    // The changed depth per cut would normally load the levels, but the operation has none. The
    // commit carries on and writes both values without them.
    c->CommitTo();
    EXPECT_FALSE(c->IsDataValid());
    EXPECT_EQ(cavity->ask_length(342), 2.0);
    EXPECT_EQ(cavity->ask_length(5406), 0.25);
    c->UpdateData();
    EXPECT_FALSE(c->IsDataValid());
    HOST_CutLevels invalid = CutLevelLevels(10, {6});
    invalid.valid = false;
    HOST_set_cut_levels(cavity, invalid);
    c->UpdateData();
    EXPECT_FALSE(c->IsDataValid());
    EXPECT_EQ(c->GetClv(), nullptr);

    // Create checks its argument first, as an item can't exist without the object it edits.
    const VORN::ERROR::Exception e = mtest::Raised([] { CB::CutLevelFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "CutLevel class received no PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_CutLevel");
}

// The levels must lie across the tool axis, so loading turns them when the axis has changed.
TEST_F(CutLevelTest, ATurnedToolAxisTurnsTheLevels)
{
    HOST_set_cut_levels(cavity, CutLevelLevels(10, {6, 2}));
    const double axis[3] = {1, 0, 0};
    HOST_set_tool_axis_data(cavity, axis);
    CB::CutLevel* c = CB::CutLevelFactory::Create(cavity);
    const Lines lines = Fixture::journal_of([&] { c->UpdateData(); });
    // The turn is made on the operation itself during the refresh, not at commit, and it is the
    // one line the refresh journals.
    EXPECT_EQ(lines, (Lines{"PMOP_change_cut_level_normal(P, (1, 0, 0))"}));
    VORN::Math::Vector3 normal;
    // The private set carries the turned normal too, here the X axis.
    c->GetNormal(normal);
    EXPECT_EQ(normal.x, 1.0);
}

// Changes the settings of the item and of one of its ranges after a mark, then compares all
// attributes with those from before. A setter that fails to save its object before changing it
// would show up here by attribute name.
TEST_F(CutLevelTest, UndoGivesEverySettingBack)
{
    HOST_set_cut_levels(cavity, CutLevelLevels(10, {8, 6, 4}));
    cavity->set_length(342, 1.0);
    CB::CutLevel* c = CB::CutLevelFactory::Create(cavity);
    c->UpdateData();
    const std::vector<HOST_Attribute> before = HOST_attributes(c);
    const std::vector<HOST_Attribute> rangeBefore = HOST_attributes(c->GetRange(0));
    // Set after loading, so the undo goes back to the loaded state with three ranges and not to
    // the empty item.
    const UNDO_PYX_mark_t mark = f.mark();
    c->SetRangeType(CB::JA_CUT_LEVEL_range_types_single);
    c->SetCutLevelType(CB::JA_CUT_LEVEL_types_flat_levels);
    c->SetTopOffFlag(true);
    c->SetDisplayOrigin({1, 2, 3});
    c->SetViewSpec(nullptr);
    c->SetCurrentRange(true, nullptr);
    c->GetDepthPerCutBuilder()->SetConstant(3.0);
    c->UpdateForGlobalDepth(true);
    // Fetched after the range type was changed to single, since that edit can alter the list.
    CB::RangeDefinition* range = c->GetRange(0);
    range->SetDepthPerCut(9);
    range->SetRangeDepth(9);
    range->SetNewCreated(true);
    range->SetSelectedObject(cavity->GetObjectTag());
    c->UpdateData();
    f.undo_to(mark);
    // Has to hold before GetRange(0) is used. The range is also fetched again here, because the
    // edits and the refresh may have replaced the object.
    ASSERT_EQ(c->GetListLength(), 3);
    EXPECT_EQ(HOST_attributes(c->GetRange(0)).size(), rangeBefore.size());
    const std::vector<HOST_Attribute> after = HOST_attributes(c);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t k = 0; k < after.size(); ++k)
        EXPECT_EQ(after[k].value, before[k].value) << after[k].name;
    const std::vector<HOST_Attribute> rangeAfter = HOST_attributes(c->GetRange(0));
    for (std::size_t k = 0; k < rangeAfter.size(); ++k)
        EXPECT_EQ(rangeAfter[k].value, rangeBefore[k].value) << rangeAfter[k].name;
}

TEST_F(CutLevelTest, ThePoolGoesWithTheItem)
{
    // User-defined ranges: a refresh leaves the operation's own levels (and their pool) as they are.
    HOST_set_cut_levels(cavity, CutLevelLevels(10, {6, 2}, 1.0, 1));
    // Both baselines are taken after the operation got its levels, so what the operation holds is
    // part of them and just the item's own use is measured.
    const int pools = HOST_cmem_pools_alive();
    const auto memory = HOST_memory_outstanding();
    CB::CutLevel* c = CB::CutLevelFactory::Create(cavity);
    // The pool exists from creation on, before any level is loaded into it.
    EXPECT_EQ(HOST_cmem_pools_alive(kPool), 1);
    // Refreshing twice checks that the second load releases or reuses what the first one took.
    c->UpdateData();
    c->UpdateData();
    c->SetRangeType(CB::JA_CUT_LEVEL_range_types_user_defined);
    c->cascade_destroy();
    // The destruction is completed by the update, so the counts are read after it.
    UPDATE_do_update();
    EXPECT_EQ(HOST_cmem_pools_alive(kPool), 0);
    EXPECT_EQ(HOST_cmem_pools_alive(), pools);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

// The copy's set, view slot and current level are its own: the original's pool goes with the original.
TEST_F(CutLevelTest, ACopyOutlivesTheOriginalsPool)
{
    HOST_set_cut_levels(cavity, CutLevelLevels(10, {6, 2}, 1.0, 1));
    CB::CutLevel* original = CB::CutLevelFactory::Create(cavity);
    original->UpdateData();
    // Adds a third range 5 below the top with its own depth per cut, which makes four levels.
    // Together with the next edits, the original now differs from the operation's set, so a copy
    // that reloaded from the operation would be caught.
    ASSERT_GE(original->CreateRange(5, 0.5, CB::JA_CUT_LEVEL_measure_types_top_level, 0), 0);
    original->SetRangeDepthPerCut(0, 0.75);
    original->SetTopOffFlag(true);
    original->SetCurrentRange(false, original->GetRange(1));
    // The expected values are taken out as plain data, because the original is gone by the time
    // they are compared.
    const std::vector<HOST_CutLevel> levels = HOST_cut_levels(original->GetClv());
    const std::vector<double> depths = CutLevelDepths(original);
    const double topZc = original->GetTopZc();
    ASSERT_EQ(levels.size(), 4u);

    auto* copy = static_cast<CB::CutLevel*>(OM_deep_copy_object(original, nullptr));
    ASSERT_NE(copy, nullptr);
    // Pool, set and view slot must all be different objects. Anything shared would dangle once the
    // original's pool is released.
    EXPECT_NE(copy->GetMemoryPool(), original->GetMemoryPool());
    EXPECT_NE(copy->GetClv(), original->GetClv());
    EXPECT_NE(copy->GetViewSpec(), original->GetViewSpec());
    EXPECT_EQ(HOST_cmem_pools_alive(kPool), 2);
    // The copy is read after this point, so a pointer still leading into the original's pool would
    // fail in the checks below.
    original->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(HOST_cmem_pools_alive(kPool), 1);

    const std::vector<HOST_CutLevel> copied = HOST_cut_levels(copy->GetClv());
    ASSERT_EQ(copied.size(), levels.size());
    for (std::size_t k = 0; k < levels.size(); ++k) {
        EXPECT_EQ(copied[k].point[2], levels[k].point[2]) << k;
        EXPECT_EQ(copied[k].depthPerCut, levels[k].depthPerCut) << k;
    }
    EXPECT_EQ(CutLevelDepths(copy), depths);
    EXPECT_EQ(copy->GetTopZc(), topZc);
    bool isTop = true;
    CB::RangeDefinition* current = nullptr;
    ASSERT_TRUE(copy->GetCurrentRange(&isTop, &current));
    EXPECT_FALSE(isTop);
    // The current level was carried over by position: it is range 1 of the copy's own list, not
    // the original's range object.
    EXPECT_EQ(copy->FindRangeIndex(current), 1);

    // Edited and committed, the copy gives the operation its levels.
    copy->SetRangeDepthPerCut(2, 0.25);
    EXPECT_EQ(copy->validate_nothrow(), 0);
    copy->CommitTo();
    const std::vector<HOST_CutLevel> stored = HOST_cut_levels(PMOP_ask_cut_levels(cavity));
    ASSERT_EQ(stored.size(), levels.size());
    for (std::size_t k = 0; k < levels.size(); ++k) {
        EXPECT_EQ(stored[k].point[2], levels[k].point[2]) << k;
        EXPECT_EQ(stored[k].depthPerCut, k == 3 ? 0.25 : levels[k].depthPerCut) << k;
    }
    // The top-off flag was set on the original and never on the copy, so its value here came
    // through the copying.
    EXPECT_EQ(PMOP_ask_clv_top_off_mode(cavity), 1);
    copy->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(HOST_cmem_pools_alive(kPool), 0);
}

} // namespace
