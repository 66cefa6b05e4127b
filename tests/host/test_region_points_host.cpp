// What the planar and contouring moves ask of the core besides their objects: region start and predrill points
// and the list of region start points, ring lists deleted, fixed tool axes, and moves missing for a kind.
#include "corvane/ncm.hpp"
#include "corvane/operations.hpp"
#include "corvane/region_points.hpp"
#include "dostrel/memory.hpp"
#include "hambry/ring.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using mtest::Fixture;
using Tags = std::vector<tag_t>;

// Drives planar and contouring operations through the functions the core calls and checks the
// results against HOST_ probes. Points are written to the operation as whole arrays; a list made
// for the operation stays empty until a read call fills it from them. An undo to a mark set before
// the writes brings the empty state back. Each test works on its own Fixture, which supplies the
// operations, groups and marks.
TEST(RegionPoints, WrittenReadBackUndoneAndJournalled)
{
    Fixture f;
    PMOP* p = f.make_operation<PMOP>("P", f.group("G"));
    // A non-null junk value, so the next checks prove that a read without points sets the array to
    // null instead of leaving it as it was.
    tag_t* tags = reinterpret_cast<tag_t*>(1);
    EXPECT_EQ(PMOP_read_reg_start_points(p, &tags), 0);
    EXPECT_EQ(tags, nullptr);

    const tag_t points[] = {7, 9};
    auto mark = f.mark();
    Fixture::start_journal();
    PMOP_write_reg_start_points(p, 2, points);
    PMOP_write_predrill_points(p, 1, points + 1);
    EXPECT_EQ(Fixture::journal_lines(), (std::vector<std::string>{"PMOP_write_reg_start_points(P, 2, [7, 9])",
                                                                   "PMOP_write_predrill_points(P, 1, [9])"}));
    ASSERT_EQ(PMOP_read_reg_start_points(p, &tags), 2);
    EXPECT_EQ(Tags(tags, tags + 2), (Tags{7, 9}));
    // The read hands over an array of its own, which the caller has to free.
    SM_free(tags);
    EXPECT_EQ(HOST_predrill_points(p), Tags{9});
    f.undo_to(mark);
    EXPECT_TRUE(HOST_reg_start_points(p).empty());
    EXPECT_TRUE(HOST_predrill_points(p).empty());
}

TEST(RegionPoints, TheCoresListIsMadeRefilledAndDeletedWithItsPool)
{
    Fixture f;
    PMOP* p = f.make_operation<PMOP>("P", f.group("G"));
    EXPECT_EQ(PMOP_ask_region_start_pt_list(p), nullptr);
    // Counted before the list exists, so the equal count after RING_delete shows that the list,
    // its elements and its pool are all released.
    const long memory = HOST_memory_outstanding();
    RING_header_s* list = PMOP_create_region_start_pt_list(p);
    EXPECT_EQ(PMOP_ask_region_start_pt_list(p), list);
    const tag_t points[] = {4, 5, 6};
    PMOP_write_reg_start_points(p, 3, points);
    EXPECT_EQ(list->count, 0) << "filled only when asked";
    PMOP_read_custom_points(p, 1);
    EXPECT_EQ(HOST_region_start_list(p), (Tags{4, 5, 6}));
    // A second read replaces the contents: the count stays 3 and does not grow to 6.
    PMOP_read_custom_points(p, 2);
    EXPECT_EQ(list->count, 3);
    RING_delete(list);
    EXPECT_EQ(PMOP_ask_region_start_pt_list(p), nullptr);
    EXPECT_EQ(HOST_memory_outstanding(), memory);

    // A list in a pool it shares is only emptied.
    CMEM_pool_t pool = CMEM_private_create_pool(8, "shared");
    RING_header_s* shared = hambry::NewRing(pool);
    hambry::Append(shared, nullptr);
    RING_delete(shared);
    EXPECT_EQ(shared->count, 0);
    EXPECT_EQ(shared->first, nullptr);
    RING_delete(nullptr);
    CMEM_private_delete_pool(pool);
}

TEST(NcmObjects, FixedToolAxesAndMovesMissingForAKind)
{
    Fixture f;
    NCGRP* g = f.group("G");
    SCOPR* s = f.make_operation<SCOPR>("S", g);
    EXPECT_FALSE(SCOPR_is_fixed_taxis(s));
    HOST_set_fixed_taxis(s, true);
    EXPECT_TRUE(SCOPR_is_fixed_taxis(s));
    // A plain operation and null both answer false; neither raises.
    EXPECT_FALSE(SCOPR_is_fixed_taxis(f.operation("O", g)));
    EXPECT_FALSE(SCOPR_is_fixed_taxis(nullptr));

    // Fetched before the move is marked missing, because ask_ncm gives null afterwards while the
    // object itself lives on.
    Cam::Ncm* within = s->ask_ncm(4);
    HOST_set_ncm_missing(s, 4);
    EXPECT_EQ(s->ask_ncm(4), nullptr);
    EXPECT_NE(s->ask_ncm(3), nullptr);
    EXPECT_TRUE(HOST_live_objects(Cam::Ncm::ClassId).size() >= 2) << within->ask_name() << " stays";
    HOST_reset();
    Fixture again;
    SCOPR* t = again.make_operation<SCOPR>("S", again.group("G"));
    EXPECT_NE(t->ask_ncm(4), nullptr);
}

} // namespace
