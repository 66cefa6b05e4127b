// The linear and profile items of a teach-mode operation: their kinds, where the factories make them, and the
// item that holds their type.
#include "corvane/gm_list.hpp"
#include "corvane/operations.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/part.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>

namespace {

// Creates linear and profile items under a teach-mode operation and follows the geometry lists
// they are read into and written from. The lists are made in a pool the caller owns, so the tests
// delete the lists first and the pool last. Profile geometry is set beforehand through HOST_
// functions, and the profile calls are then checked both by the entities they deliver and by the
// host's record of them.
TEST(TeachmodeItemsHost, FactoriesMakeItemsOfTheOperation)
{
    mtest::Fixture f;
    auto* teach = f.make_operation<TTMOPR>("TEACH", f.group("G"));
    TTMOPR_linear* linear = nullptr;
    TTMOPR_profile* profile = nullptr;
    auto lines = mtest::Fixture::journal_of([&] {
        linear = TTMOPR_linearFactory::Create(teach);
        profile = TTMOPR_profileFactory::Create(teach);
    });
    EXPECT_EQ(lines, (std::vector<std::string>{"TTMOPR_linearFactory::Create(TEACH)",
                                               "TTMOPR_profileFactory::Create(TEACH)"}));
    ASSERT_NE(linear, nullptr);
    ASSERT_NE(profile, nullptr);
    // Going through PARAM pointers lets one loop cover both kinds, and the dynamic_casts then test
    // what the objects really are: items, but not settings.
    for (PARAM* item : {static_cast<PARAM*>(linear), static_cast<PARAM*>(profile)}) {
        EXPECT_NE(dynamic_cast<TTMOPR_item*>(item), nullptr);
        EXPECT_EQ(dynamic_cast<TTMOPR_setting*>(item), nullptr);
        EXPECT_EQ(item->ask_parent(), teach);
        EXPECT_EQ(PART_ask_part_of_object_p(item), PART_ask_part_of_object_p(teach));
        // The builders write the type; a new item holds none.
        EXPECT_FALSE(item->has_value(3210));
        item->set_int(3210, 6);
        EXPECT_EQ(item->ask_int(3210), 6);
    }
    EXPECT_STREQ(linear->ask_name(), "LINEAR");
    EXPECT_STREQ(profile->ask_name(), "PROFILE");
    EXPECT_EQ(dynamic_cast<TTMOPR_profile*>(static_cast<PARAM*>(linear)), nullptr);

    // A null operation is accepted and gives an item without a parent.
    TTMOPR_linear* loose = TTMOPR_linearFactory::Create(nullptr);
    EXPECT_EQ(loose->ask_parent(), nullptr);
}

TEST(TeachmodeItemsHost, GeometryListsLiveInTheCallersPool)
{
    mtest::Fixture f;
    // Pools are compared with this starting number, so any that are already alive do not matter.
    const int poolsBefore = HOST_cmem_pools_alive();
    CMEM_pool_t pool = CMEM_private_create_pool(8, "teachmode gm list");
    RING_header_s* list = GM_create_list(pool, 3);
    EXPECT_EQ(HOST_gm_list_type(list), 3);
    EXPECT_EQ(GM_ask_count_of_items_in_list(list), 0);
    EXPECT_EQ(GM_ask_count_of_items_in_list(nullptr), 0);
    EXPECT_EQ(HOST_gm_lists_alive(), 1);

    // Deleting the list does not delete its pool, and the host can still be asked about the
    // pointer: its type is then -1.
    GM_delete_list(list);
    EXPECT_EQ(HOST_gm_list_type(list), -1);
    EXPECT_EQ(HOST_gm_lists_alive(), 0);
    // The pool stays its owner's.
    EXPECT_EQ(HOST_cmem_pools_alive(), poolsBefore + 1);
    // A second deletion of the same list raises, whereas deleting null does nothing. Both are
    // tried while the pool still exists.
    EXPECT_EQ(mtest::Raised([&] { GM_delete_list(list); }).Number(), PARAM_ERROR_BAD_ARGUMENT);
    GM_delete_list(nullptr);
    CMEM_private_delete_pool(pool);
    EXPECT_EQ(HOST_cmem_pools_alive(), poolsBefore);
}

TEST(TeachmodeItemsHost, ProfileGeometryIsReadAsSetAndCallsAreRecorded)
{
    mtest::Fixture f;
    auto* teach = f.make_operation<TTMOPR>("TEACH", f.group("G"));
    TTMOPR_profile* item = TTMOPR_profileFactory::Create(teach);
    // The entities are set under 1, so the ask ending in 1 finds 11 and 12 and the ask ending in 0
    // finds none.
    HOST_set_prev_geom(teach, 1, {11, 12});
    // The three groups line up with the three list arguments of the read below. The first argument
    // there is null, so 21 is delivered nowhere, start receives 31 and 32, and stop stays empty.
    HOST_set_bnd_geometry(item, {{21}, {31, 32}, {}});
    CMEM_pool_t pool = CMEM_private_create_pool(8, "teachmode drive");

    RING_header_s* none = TTMOPR_profile__get_prev_geom_list(teach, pool, item, 0, 0);
    RING_header_s* prev = TTMOPR_profile__get_prev_geom_list(teach, pool, item, 0, 1);
    EXPECT_EQ(HOST_gm_list_entities(none), std::vector<tag_t>{});
    EXPECT_EQ(HOST_gm_list_entities(prev), (std::vector<tag_t>{11, 12}));
    EXPECT_EQ(HOST_gm_list_type(prev), 1);

    RING_header_s* start = GM_create_list(pool, 3);
    RING_header_s* stop = GM_create_list(pool, 4);
    TTMOPR_profile__read_bnd_geometry(teach, item, nullptr, start, stop);
    EXPECT_EQ(HOST_gm_list_entities(start), (std::vector<tag_t>{31, 32}));
    EXPECT_EQ(GM_ask_count_of_items_in_list(stop), 0);

    auto lines = mtest::Fixture::journal_of([&] { TTMOPR_profile__write_bnd_geometry(item, nullptr, start, stop); });
    EXPECT_EQ(lines, std::vector<std::string>{"TTMOPR_profile__write_bnd_geometry(PROFILE, null, [31, 32], [])"});
    // The record keeps reads and writes in call order, with the item named before the operation
    // and the pool shown by the name it was created with. Reads show their target lists only as
    // "list", while the write spells out the entities.
    EXPECT_EQ(HOST_profile_geometry_calls(),
              (std::vector<std::string>{
                  "TTMOPR_profile__get_prev_geom_list(PROFILE, TEACH, teachmode drive, 0, 0)",
                  "TTMOPR_profile__get_prev_geom_list(PROFILE, TEACH, teachmode drive, 0, 1)",
                  "TTMOPR_profile__read_bnd_geometry(PROFILE, TEACH, null, list, list)",
                  "TTMOPR_profile__write_bnd_geometry(PROFILE, null, [31, 32], [])",
              }));
    // These lists were all made with the pool, so they are deleted before it.
    for (RING_header_s* list : {none, prev, start, stop})
        GM_delete_list(list);
    CMEM_private_delete_pool(pool);
}

} // namespace
