// The teach-mode profile move: the item it makes, its drive and check geometry in pools of their own, validation in
// order, what its commit writes and hands to the core, and that nothing it allocated outlives it.
#include "corvane/geomlist.hpp"
#include "corvane/gm_list.hpp"
#include "corvane/operations.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/update.hpp"
#include "milling/CamBuilder_FeedsTurnBuilder.hpp"
#include "motion/CamBuilder_TeachmodeProfileMove.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_TurnRoughFinishDirectionBuilder.hpp"
#include "turning/CamBuilder_TurnStock.hpp"
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// The three lists live in separately named pools, and the tests count live pools by these names.
// They have to match the names the builder uses, or the counts would stay at 0.
const char* const kProfileDrivePool = "CamBuilder_TeachmodeProfileMove_drive_gm_list-";
const char* const kProfileStartPool = "CamBuilder_TeachmodeProfileMove_start_check_gm_list-";
const char* const kProfileStopPool = "CamBuilder_TeachmodeProfileMove_stop_check_gm_list-";

struct TeachmodeProfileFixture : ::testing::Test {
    void SetUp() override
    {
        teach = f.make_operation<TTMOPR>("TEACH", f.group("H"));
        // A new profile move starts with drive type 1 and takes its drive geometry from here.
        // Without these two entries its drive list would be empty and validation would fail.
        HOST_set_prev_geom(teach, 1, {101, 102});
    }
    static size_t ProfileItems() { return HOST_live_objects(TTMOPR_profile::ClassId).size(); }
    // One live builder with a drive list accounts for three pools, so the copy test expects 6
    // while original and copy both exist.
    static int ProfilePools()
    {
        return HOST_cmem_pools_alive(kProfileDrivePool) + HOST_cmem_pools_alive(kProfileStartPool) +
               HOST_cmem_pools_alive(kProfileStopPool);
    }
    // Gives the index of the first line that contains the text anywhere, or -1 when none does.
    // Indices from the same journal can be compared to check the order of calls.
    static long Position(const std::vector<std::string>& lines, const std::string& prefix)
    {
        auto it = std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.find(prefix) != std::string::npos; });
        return it == lines.end() ? -1 : it - lines.begin();
    }
    mtest::Fixture f;
    TTMOPR* teach = nullptr;
};

TEST_F(TeachmodeProfileFixture, NewBuilderMakesAProfileItemAndStaysBoundToIt)
{
    // An item that is no profile item counts as none.
    TTMOPR_linear* linear = TTMOPR_linearFactory::Create(teach);
    // The linear item belongs to the right operation but is of the wrong kind, so the builder
    // makes a profile item and leaves the linear one as it is.
    CB::TeachmodeProfileMove* b = CB::TeachmodeProfileMoveFactory::Create(linear, teach);
    auto* item = dynamic_cast<TTMOPR_profile*>(b->GetParamObject());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ask_parent(), teach);
    // 3210 tells the kinds of item apart: 6 here, where the linear move writes 0.
    EXPECT_EQ(item->ask_int(3210), 6);
    EXPECT_EQ(b->GetDriveGeometryType(), 1);
    EXPECT_EQ(b->GetMotionType(), 3);
    // These three flags are on for an item the builder has just made. For an existing item without
    // the values they are off, as the commit test shows.
    EXPECT_TRUE(b->GetStartStopBeforeBoundaryOffset());
    EXPECT_TRUE(b->GetApplyEngageSettings());
    EXPECT_TRUE(b->GetApplyRetractSettings());
    EXPECT_EQ(HOST_gm_list_entities(b->GetDriveGeometryList()), (std::vector<tag_t>{101, 102}));
    EXPECT_EQ(HOST_gm_list_type(b->GetStartCheckGeometryList()), 3);
    EXPECT_EQ(HOST_gm_list_type(b->GetStopCheckGeometryList()), 4);
    EXPECT_EQ(HOST_cmem_pools_alive(kProfileDrivePool), 1);
    EXPECT_EQ(HOST_cmem_pools_alive(kProfileStartPool), 1);
    EXPECT_EQ(HOST_cmem_pools_alive(kProfileStopPool), 1);
    // Exactly two calls in this order. The drive geometry comes from the previous geometry for
    // type 1, so the boundary read gets null in its place and fills the start and stop lists.
    EXPECT_EQ(HOST_profile_geometry_calls(),
              (std::vector<std::string>{
                  "TTMOPR_profile__get_prev_geom_list(PROFILE, TEACH, " + std::string(kProfileDrivePool) + ", 0, 1)",
                  "TTMOPR_profile__read_bnd_geometry(PROFILE, TEACH, null, list, list)",
              }));
    EXPECT_NE(b->GetDirection(), nullptr);
    EXPECT_NE(b->GetCutterClearance(), nullptr);
    EXPECT_NE(b->GetFinishStock(), nullptr);
    EXPECT_NE(b->GetTolerances(), nullptr);
    EXPECT_NE(b->GetCornerControlNormal(), nullptr);
    EXPECT_NE(b->GetCornerControlShallow(), nullptr);
    EXPECT_NE(b->GetFeeds(), nullptr);
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.TeachmodeProfileMoveBuilder");
    SM_free(name);
    EXPECT_EQ(b->InitProcessor(), nullptr);

    // Destroyed uncommitted: no item, list or pool remains.
    b->cascade_destroy();
    EXPECT_EQ(ProfileItems(), 0u);
    EXPECT_EQ(HOST_gm_lists_alive(), 0);
    EXPECT_EQ(ProfilePools(), 0);
    // The linear item handed in at the start is still there, since the builder removes just the
    // item it made.
    EXPECT_EQ(HOST_live_objects(TTMOPR_linear::ClassId).size(), 1u);
}

TEST_F(TeachmodeProfileFixture, ExistingItemIsReadAndKept)
{
    TTMOPR_profile* item = TTMOPR_profileFactory::Create(teach);
    item->set_int(3250, 2);
    item->set_tag_value(3003, HOST_create_point(0, 0, 0)); // any object: the item is present
    item->set_int(3265, 0);
    // 4 is read as a set flag, so the value does not have to be 1. The neighbouring flags are
    // stored as 0 and read as false.
    item->set_int(3261, 4);
    item->set_int(3262, 0);
    item->set_int(3253, 2);
    const tag_t startPoint = HOST_create_point(5, 5, 5);
    item->set_tag_value(3254, startPoint);
    const double start[3] = {0.1, 0.2, 0.3};
    // One vector holds three stocks in the order constant, face, radial.
    item->set_vector(3256, start);
    // 7 comes back unchanged from the getter. The position method is not mapped to a fallback as
    // the linear move does with its enumerated items.
    item->set_int(3257, 7);
    item->set_real(2622, 1.5);
    item->set_real(2623, 2.5);
    // The three groups are drive, start check and stop check. With drive type 2 and item 3003
    // present, the drive list is read from the item's own boundary and not from the previous
    // geometry.
    HOST_set_bnd_geometry(item, {{201}, {301}, {401, 402}});
    CB::TeachmodeProfileMove* b = CB::TeachmodeProfileMoveFactory::Create(item, teach);
    EXPECT_EQ(b->GetParamObject(), item);
    EXPECT_EQ(b->GetDriveGeometryType(), 2);
    EXPECT_EQ(HOST_gm_list_entities(b->GetDriveGeometryList()), std::vector<tag_t>{201});
    EXPECT_EQ(HOST_gm_list_type(b->GetDriveGeometryList()), 1);
    EXPECT_EQ(HOST_gm_list_entities(b->GetStartCheckGeometryList()), std::vector<tag_t>{301});
    EXPECT_EQ(HOST_gm_list_entities(b->GetStopCheckGeometryList()), (std::vector<tag_t>{401, 402}));
    EXPECT_FALSE(b->GetStartStopBeforeBoundaryOffset());
    EXPECT_TRUE(b->GetApplyEngageSettings());
    EXPECT_FALSE(b->GetApplyRetractSettings());
    EXPECT_EQ(b->GetStartPositionMethod(), 2);
    EXPECT_EQ(b->GetStartPoint(), startPoint);
    EXPECT_DOUBLE_EQ(b->GetStartCheckConstantStock(), 0.1);
    EXPECT_DOUBLE_EQ(b->GetStartCheckFaceStock(), 0.2);
    EXPECT_DOUBLE_EQ(b->GetStartCheckRadialStock(), 0.3);
    EXPECT_EQ(b->GetStopPositionMethod(), 7);
    EXPECT_DOUBLE_EQ(b->GetRadialSafeClearance(), 1.5);
    EXPECT_DOUBLE_EQ(b->GetAxialSafeClearance(), 2.5);
    b->cascade_destroy();
    EXPECT_EQ(ProfileItems(), 1u);
    EXPECT_EQ(ProfilePools(), 0);

    // A direction item that does not apply fails the creation; what was made goes.
    HOST_set_item_status(item, 3252, 2);
    // The creation fails part of the way through. The item count stays at 1 because the item was
    // handed in, while pools and lists the builder had made have to be released.
    EXPECT_EQ(mtest::Raised([&] { CB::TeachmodeProfileMoveFactory::Create(item, teach); }).Number(), 3775001);
    EXPECT_EQ(ProfileItems(), 1u);
    EXPECT_EQ(ProfilePools(), 0);
    EXPECT_EQ(HOST_gm_lists_alive(), 0);
}

// Several faults are present at once in places, so that the number returned shows the order:
// sub-builders, drive geometry, start check, stop check.
TEST_F(TeachmodeProfileFixture, ValidationGivesTheFirstFailureInOrder)
{
    CB::TeachmodeProfileMove* b = CB::TeachmodeProfileMoveFactory::Create(nullptr, teach);
    EXPECT_EQ(b->validate_nothrow(), 0);

    // The sub-builders come first.
    auto* feed = static_cast<CB::InheritableFeedBuilder*>(b->GetFeeds()->GetFeedBuilder(13));
    ASSERT_NE(feed, nullptr);
    feed->SetUnit(CB::JA_CAM_TYPEDEFS_feed_rate_unit_per_minute);
    // A per-minute feed of 0 is refused with 3775254. The drive list below is made empty as well,
    // so getting this number proves that the feeds are checked before the geometry.
    feed->SetValue(0);
    b->SetDriveGeometryType(static_cast<JA_TEACHMODE_PROFILE_MOVE_BUILDER_drive_geometry_types>(2));
    // The list is made again for the new type. It belongs to the type it was built for, so the two
    // calls go together.
    b->InitDriveGeometryList(teach, dynamic_cast<TTMOPR_profile*>(b->GetParamObject()));
    EXPECT_EQ(b->validate_nothrow(), 3775254);
    feed->SetValue(5);

    // Type 2 without item 3003: an empty drive list.
    EXPECT_NE(b->GetDriveGeometryList(), nullptr);
    EXPECT_EQ(b->validate_nothrow(), 3775804);
    EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3775804);
    // Another type has no list at all.
    b->SetDriveGeometryType(static_cast<JA_TEACHMODE_PROFILE_MOVE_BUILDER_drive_geometry_types>(3));
    b->InitDriveGeometryList(teach, dynamic_cast<TTMOPR_profile*>(b->GetParamObject()));
    // A missing list and an empty one give the same number 3775804, so the validation has to cope
    // with null. The old list's pool is gone too.
    EXPECT_EQ(b->GetDriveGeometryList(), nullptr);
    EXPECT_EQ(HOST_cmem_pools_alive(kProfileDrivePool), 0);
    EXPECT_EQ(b->validate_nothrow(), 3775804);

    b->SetDriveGeometryType(static_cast<JA_TEACHMODE_PROFILE_MOVE_BUILDER_drive_geometry_types>(1));
    b->InitDriveGeometryList(teach, dynamic_cast<TTMOPR_profile*>(b->GetParamObject()));
    // Type 1 has its entries 101 and 102 again, so the drive check passes. Method 2 asks for start
    // check geometry, and there is none.
    b->SetStartPositionMethod(static_cast<JA_TEACHMODE_PROFILE_MOVE_BUILDER_start_stop_position_methods>(2));
    EXPECT_EQ(b->validate_nothrow(), 3778700);
    // Start and stop now both lack their geometry, and the start is reported.
    b->SetStopPositionMethod(static_cast<JA_TEACHMODE_PROFILE_MOVE_BUILDER_start_stop_position_methods>(2));
    EXPECT_EQ(b->validate_nothrow(), 3778700);
    b->cascade_destroy();

    // Start at check geometry that is there, stop at none without any: valid.
    TTMOPR_profile* item = TTMOPR_profileFactory::Create(teach);
    item->set_int(3250, 1);
    item->set_int(3253, 2);
    // Just the middle group, the start check, is filled. The stop list may stay empty as long as
    // its method does not ask for it.
    HOST_set_bnd_geometry(item, {{}, {301}, {}});
    b = CB::TeachmodeProfileMoveFactory::Create(item, teach);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->SetStopPositionMethod(static_cast<JA_TEACHMODE_PROFILE_MOVE_BUILDER_start_stop_position_methods>(2));
    // The start is satisfied by 301, so the stop's own number 3778701 comes through at last.
    EXPECT_EQ(b->validate_nothrow(), 3778701);
    b->cascade_destroy();
}

// Runs two commits on one item. Drive type 0 drops the item's own boundary, and drive type 2 keeps
// it and passes it on.
TEST_F(TeachmodeProfileFixture, CommitHandsTheGeometryOnAndWritesEveryItem)
{
    TTMOPR_profile* item = TTMOPR_profileFactory::Create(teach);
    item->set_tag_value(3003, 1); // any tag: the item is present
    HOST_set_bnd_geometry(item, {{201}, {301}, {401}});
    // The item has no 3250, so the type is read as 0 and the drive list is 111 from here. The 201
    // in the item's own boundary is not used for this type.
    HOST_set_prev_geom(teach, 0, {111});
    CB::TeachmodeProfileMove* b = CB::TeachmodeProfileMoveFactory::Create(item, teach);
    EXPECT_EQ(b->GetDriveGeometryType(), 0);
    EXPECT_EQ(HOST_gm_list_entities(b->GetDriveGeometryList()), std::vector<tag_t>{111});
    // The six stocks are all different, so two that were swapped on the way into the vectors would
    // be noticed.
    b->SetStartCheckConstantStock(1);
    b->SetStartCheckFaceStock(2);
    b->SetStartCheckRadialStock(3);
    b->SetStopCheckConstantStock(4);
    b->SetStopCheckFaceStock(5);
    b->SetStopCheckRadialStock(6);
    b->SetStartPoint(55);
    b->SetStopPoint(66);
    b->SetApplyRetractSettings(false);
    b->SetRadialSafeClearance(0.75);
    b->GetFinishStock()->GetConstantStock()->SetValue(0.125);
    b->GetTolerances()->SetValue(0, 0.01);

    // Drive type 0: the item's own boundary is removed and no drive list passed.
    auto lines = mtest::Fixture::journal_of([&] { EXPECT_EQ(b->commit(), item->GetObjectTag()); });
    const long removed = Position(lines, "remove_local_value(PROFILE, 3003");
    const long written = Position(lines, "TTMOPR_profile__write_bnd_geometry(PROFILE, null, [301], [401])");
    EXPECT_GE(removed, 0);
    // The local value has to be gone before the geometry is written. The index comparison checks
    // this order, not just that both calls happen.
    EXPECT_GT(written, removed);
    EXPECT_FALSE(item->has_value(3003));
    // The sub-builders in order (direction, cutter clearance, stock, tolerances, the two corner controls, feeds),
    // then the plain items.
    const long order[] = {written,
                          Position(lines, "(PROFILE, 3250,"),
                          Position(lines, "(PROFILE, 3252,"),
                          Position(lines, "(PROFILE, 2620,"),
                          Position(lines, "(PROFILE, 265,"),
                          Position(lines, "(PROFILE, 109,"),
                          Position(lines, "(PROFILE, 2640,"),
                          Position(lines, "(PROFILE, 2642,"),
                          Position(lines, "(PROFILE, 13)"),
                          Position(lines, "(PROFILE, 2622,"),
                          Position(lines, "(PROFILE, 3262,")};
    // A missing line has index -1 and fails here as well, because it cannot be greater than the
    // one before it. The chain starts at the geometry write, which is already known to come after
    // the removal.
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_GT(order[i], order[i - 1]) << i;
    EXPECT_EQ(item->ask_int(3250), 0);
    EXPECT_DOUBLE_EQ(item->ask_real(2622), 0.75);
    EXPECT_DOUBLE_EQ(item->ask_real(265), 0.125);
    // An existing item's flags come from its items (none here).
    EXPECT_EQ(item->ask_int(3265), 0);
    EXPECT_EQ(item->ask_int(3261), 0);
    EXPECT_EQ(item->ask_int(3262), 0);
    EXPECT_EQ(item->ask_tag_value(3254), 55u);
    EXPECT_EQ(item->ask_tag_value(3258), 66u);
    double start[3] = {}, stop[3] = {};
    item->ask_vector(3256, start);
    item->ask_vector(3260, stop);
    EXPECT_EQ(std::vector<double>(start, start + 3), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(std::vector<double>(stop, stop + 3), (std::vector<double>{4, 5, 6}));

    // Drive type 2 with its own boundary passes the drive list and keeps 3003.
    item->set_tag_value(3003, 1); // any tag: the item is present
    b->SetDriveGeometryType(static_cast<JA_TEACHMODE_PROFILE_MOVE_BUILDER_drive_geometry_types>(2));
    b->InitDriveGeometryList(teach, item);
    lines = mtest::Fixture::journal_of([&] { b->commit(); });
    EXPECT_GE(Position(lines, "TTMOPR_profile__write_bnd_geometry(PROFILE, [201], [301], [401])"), 0);
    // -1 means that no such line was found, so this commit has left the boundary value in place.
    EXPECT_EQ(Position(lines, "remove_local_value(PROFILE, 3003"), -1);
    EXPECT_EQ(item->ask_int(3250), 2);
    b->cascade_destroy();
    EXPECT_EQ(ProfileItems(), 1u);
    EXPECT_EQ(ProfilePools(), 0);
}

// A copy makes its own lists, items and their loops included, in pools of its own: it validates and commits what the
// original would once the original and its pools are gone.
TEST_F(TeachmodeProfileFixture, ACopyOutlivesTheOriginalsLists)
{
    TTMOPR_profile* item = TTMOPR_profileFactory::Create(teach);
    item->set_tag_value(3003, 1); // any tag: the item is present
    HOST_set_bnd_geometry(item, {{201, 202}, {301}, {401}});
    CB::TeachmodeProfileMove* original = CB::TeachmodeProfileMoveFactory::Create(item, teach);
    // Type 2 takes the drive list from the item's boundary, so all three lists of the original
    // have contents that the copy must reproduce.
    original->SetDriveGeometryType(static_cast<JA_TEACHMODE_PROFILE_MOVE_BUILDER_drive_geometry_types>(2));
    original->InitDriveGeometryList(teach, item);
    const auto atCheck = static_cast<JA_TEACHMODE_PROFILE_MOVE_BUILDER_start_stop_position_methods>(2);
    original->SetStartPositionMethod(atCheck);
    // Both methods ask for check geometry. A copy that had lost its start or stop list would
    // therefore fail its validation further down.
    original->SetStopPositionMethod(atCheck);
    original->SetStartCheckFaceStock(2);
    // A face with loops in the start list: its item has a hole list.
    const tag_t face = HOST_create_point(7, 7, 7);
    // Two loops of two tags each. The hole list is expected to name a loop by its first tag,
    // giving 71 and 73.
    HOST_set_face_loops(face, {{71, 72}, {73, 74}});
    RING_header_s* start = original->GetStartCheckGeometryList();
    CAMGEOM_init_item(start, CAMGEOM_create_item(start), face, 0.25, CAMGEOM_HOLES_listed, MATERIAL_SIDE_1);

    auto* copy = static_cast<CB::TeachmodeProfileMove*>(OM_deep_copy_object(original, nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetStartCheckGeometryList(), start);
    // Three pools for each of the two builders. After the original is destroyed the remaining
    // three belong to the copy.
    EXPECT_EQ(ProfilePools(), 6);
    original->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(ProfilePools(), 3);

    // These reads take place after the original's pools have been freed. Lists still pointing into
    // them would be reading released memory.
    EXPECT_EQ(HOST_gm_list_entities(copy->GetDriveGeometryList()), (std::vector<tag_t>{201, 202}));
    EXPECT_EQ(HOST_gm_list_entities(copy->GetStartCheckGeometryList()), (std::vector<tag_t>{301, face}));
    EXPECT_EQ(HOST_gm_list_entities(copy->GetStopCheckGeometryList()), std::vector<tag_t>{401});
    // The face was added after 301, so it is the last node of the copied list.
    RING_node_s* node = copy->GetStartCheckGeometryList()->last;
    const auto* copied = static_cast<const CAMGEOM_item_s*>(node->data);
    EXPECT_EQ(copied->tolerance, 0.25);
    EXPECT_EQ(copied->holeStatus, CAMGEOM_HOLES_listed);
    EXPECT_EQ(copied->materialSide, MATERIAL_SIDE_1);
    std::vector<tag_t> loops;
    for (RING_node_s* h = CAMGEOM_ask_item_holelist(node)->first; h; h = h->next) {
        loops.push_back(static_cast<CAMGEOM_hole_s*>(h->data)->loop);
        // Each hole points back to the list node of its item. In the copy that must be the copied
        // node, since the original node no longer exists.
        EXPECT_EQ(static_cast<CAMGEOM_hole_s*>(h->data)->item, node);
    }
    EXPECT_EQ(loops, (std::vector<tag_t>{71, 73}));

    EXPECT_EQ(copy->validate_nothrow(), 0);
    // Original and copy are bound to the same item. It was handed in, so it outlived the original,
    // and the copy's commit writes into it.
    const auto lines = mtest::Fixture::journal_of([&] { EXPECT_EQ(copy->commit(), item->GetObjectTag()); });
    EXPECT_GE(Position(lines, "TTMOPR_profile__write_bnd_geometry(PROFILE, [201, 202], [301, " + std::to_string(face) +
                                  "], [401])"),
              0);
    double stock[3] = {};
    item->ask_vector(3256, stock);
    // Index 1 is the face stock, set to 2 on the original before copying, so plain values are
    // carried over along with the lists.
    EXPECT_EQ(stock[1], 2);
    EXPECT_EQ(item->ask_int(3250), 2);
    copy->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(ProfilePools(), 0);
    EXPECT_EQ(HOST_gm_lists_alive(), 0);
}

TEST_F(TeachmodeProfileFixture, EachDriveListGoesWithItsPool)
{
    CB::TeachmodeProfileMove* b = CB::TeachmodeProfileMoveFactory::Create(nullptr, teach);
    auto* item = dynamic_cast<TTMOPR_profile*>(b->GetParamObject());
    for (int i = 0; i < 3; ++i)
        b->InitDriveGeometryList(teach, item);
    EXPECT_EQ(HOST_cmem_pools_alive(kProfileDrivePool), 1);
    // Drive, start and stop make three. Remaking the drive list three times does not raise the
    // count, so with no mark set after the builder was made the old list and its pool go at once.
    EXPECT_EQ(HOST_gm_lists_alive(), 3);

    // An undo to a mark set before the list was made again gives the list back, and frees the one made since.
    const UNDO_PYX_mark_t mark = f.mark();
    RING_header_s* before = b->GetDriveGeometryList();
    b->InitDriveGeometryList(teach, item);
    EXPECT_NE(b->GetDriveGeometryList(), before);
    // After a mark a replaced list has to survive for a possible undo. One pool holds the current
    // list and the other the one that can be brought back.
    EXPECT_EQ(HOST_cmem_pools_alive(kProfileDrivePool), 2);
    f.undo_to(mark);
    EXPECT_EQ(b->GetDriveGeometryList(), before);
    // The same pointer is valid again and its entries are intact, so the list was kept and not
    // rebuilt.
    EXPECT_EQ(HOST_gm_list_entities(before), (std::vector<tag_t>{101, 102}));
    EXPECT_EQ(HOST_cmem_pools_alive(kProfileDrivePool), 1);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // A replaced list was held while the mark stood. The mark is given up before the builder is
    // destroyed, and the counts of lists and pools below are then expected to be 0.
    UNDO_PYX_delete_to_mark(mark, nullptr);

    b->cascade_destroy();
    EXPECT_EQ(ProfileItems(), 0u);
    EXPECT_EQ(HOST_gm_lists_alive(), 0);
    EXPECT_EQ(ProfilePools(), 0);
}

} // namespace
