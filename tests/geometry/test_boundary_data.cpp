// Wire-EDM boundary data handed to the CAM core: one pool per boundary, each boundary's own records, the first
// boundary's tabs, every boundary committed; errors of the core pass through.
#include "geometry/CamBuilder_SetCustomBoundaryDataToCgapList.hpp"

#include "corvane/path.hpp"
#include "corvane/wire_boundary.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InPathEventDataBuilder.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/list.hpp"
#include "lurrin/point.hpp"
#include "ostrane/collector.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wedm/CamBuilder_WedmCustomBoundaryDataBuilder.hpp"
#include "wedm/CamBuilder_WedmCutOrderBuilder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

constexpr const char* kPool = "Set point data in WedmBasedGeomBuilder Commit";

struct Boundaries : testing::Test, mtest::Fixture {
    Boundaries()
    {
        op->set_int(933, 1);
        for (tag_t item : {101u, 102u, 103u})
            list->append(CB::WedmCustomBoundaryDataBuilderFactory::Create(op, item, nullptr));
    }
    CB::WedmCustomBoundaryDataBuilder* boundary(int i)
    {
        return static_cast<CB::WedmCustomBoundaryDataBuilder*>(list->element(i));
    }
    // A valid in-path event at a point, with its distance, in the boundary's list.
    CB::InPathEventDataBuilder* event(int boundaryIndex, double distance, bool valid = true)
    {
        CB::InPathEventDataBuilder* e = CB::InPathEventDataBuilderFactory::Create(op);
        e->SetPoint(HOST_create_point(distance, 0, 0));
        e->SetDistance(distance);
        if (valid)
            e->SetUdeSet(PATH_ud_entityFactory::object(part(), 3, false)->GetObjectTag());
        boundary(boundaryIndex)->GetInPathEventList()->append(e);
        return e;
    }
    static std::vector<double> distances(const HOST_BoundaryPoints& call)
    {
        std::vector<double> d;
        for (const WE_APP_BND_ude_point_data_s& e : call.events)
            d.push_back(e.distance);
        return d;
    }
    OPR* op = operation("W", geometry("G"));
    UICOMPJA_list* list = UICOMPJA_listFactory::object(nullptr);
};

TEST_F(Boundaries, EachBoundaryGoesWithItsOwnDataInItsOwnPoolAndIsCommitted)
{
    event(0, 1.5);
    event(1, 2.5);
    event(1, 9.0, false); // invalid: left out of the records, kept in the list
    event(1, 3.5);
    event(2, 4.5);
    long memory = HOST_memory_outstanding();
    start_journal();
    CB::SetCustomBoundaryDataToCgapList(op, list);

    std::vector<std::string> lines = journal_lines();
    std::vector<std::string> firstTabs = {"WEOP__set_num_tabs(W, 0)", "set_tag_array(W, 954, [])",
                                          "set_tag_array(W, 955, [])", "set_tag_array(W, 963, [])",
                                          "set_int_array(W, 967, [])", "set_real_array(W, 956, [])",
                                          "set_int_array(W, 968, [])"};
    std::vector<std::string> expected = {"WE_BND_set_points_data_extended(W, 101, 4, 0, 1)"};
    expected.insert(expected.end(), firstTabs.begin(), firstTabs.end());
    expected.insert(expected.end(), {"set_int(W, 933, 1)", "WE_BND_set_points_data_extended(W, 102, 4, 0, 2)",
                                     "set_int(W, 933, 1)", "WE_BND_set_points_data_extended(W, 103, 4, 0, 1)",
                                     "set_int(W, 933, 1)"});
    EXPECT_EQ(lines, expected);

    const std::vector<HOST_BoundaryPoints>& calls = HOST_boundary_points();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(distances(calls[0]), std::vector<double>{1.5});
    EXPECT_EQ(distances(calls[1]), (std::vector<double>{2.5, 3.5}));
    EXPECT_EQ(distances(calls[2]), std::vector<double>{4.5});
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].boundaryItem, 101u + i);
        EXPECT_EQ(calls[i].param, op->GetObjectTag());
        EXPECT_EQ(calls[i].pool, kPool);
        EXPECT_TRUE(calls[i].hasRecord);
        EXPECT_EQ(calls[i].avoidance.size(), 4u);
    }
    EXPECT_EQ(boundary(1)->GetInPathEventList()->count(), 3);
    EXPECT_EQ(HOST_cmem_pools_made(kPool), 3);
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

// The records carry the event's own values; an event placed by its method loses its point, on the builder too.
TEST_F(Boundaries, EventRecordsCarryTheEventsValues)
{
    CB::InPathEventDataBuilder* atPoint = event(0, 2.0);
    atPoint->SetPass(3);
    CB::InPathEventDataBuilder* byMethod = event(0, 5.0);
    byMethod->SetMethod(2);
    CB::SetCustomBoundaryDataToCgapList(op, list);
    ASSERT_FALSE(HOST_boundary_points().empty());
    const std::vector<WE_APP_BND_ude_point_data_s>& events = HOST_boundary_points()[0].events;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].point, atPoint->GetPoint());
    EXPECT_NE(events[0].point, NULL_TAG);
    EXPECT_EQ(events[0].pass, 3);
    EXPECT_EQ(events[0].method, 0);
    EXPECT_EQ(events[0].udeSet, atPoint->GetUdeSet());
    EXPECT_EQ(events[1].method, 2);
    EXPECT_EQ(events[1].point, NULL_TAG);
    EXPECT_EQ(byMethod->GetPoint(), NULL_TAG);
}

// What the commits write goes back with an undo to a mark set before.
TEST_F(Boundaries, UndoneToAMarkTheOperationIsAsBefore)
{
    op->set_int(933, 0); // the boundaries read 1 when they were made
    WEOP__set_num_tabs(op, 2);
    UNDO_PYX_mark_t m = mark();
    CB::SetCustomBoundaryDataToCgapList(op, list);
    EXPECT_EQ(op->ask_int(933), 1);
    EXPECT_EQ(WEOP__ask_num_tabs(op), 0);
    undo_to(m);
    EXPECT_EQ(op->ask_int(933), 0);
    EXPECT_EQ(WEOP__ask_num_tabs(op), 2);
    EXPECT_EQ(op->has_local_value(954), false);
}

TEST_F(Boundaries, NoListOrAnEmptyListMakesNoCall)
{
    start_journal();
    CB::SetCustomBoundaryDataToCgapList(op, nullptr);
    CB::SetCustomBoundaryDataToCgapList(op, UICOMPJA_listFactory::object(nullptr));
    EXPECT_TRUE(journal_lines().empty());
    EXPECT_TRUE(HOST_boundary_points().empty());
    EXPECT_EQ(HOST_cmem_pools_made(kPool), 0);
}

// The core's error passes through as it was raised; what was done before it stays, and the pool of the boundary
// being processed is the host's from then on.
TEST_F(Boundaries, AnErrorOfTheCorePassesThroughUnchanged)
{
    HOST_fail_next_boundary_points(1234567);
    start_journal();
    auto e = mtest::Raised([&] { CB::SetCustomBoundaryDataToCgapList(op, list); });
    EXPECT_EQ(e.Number(), 1234567);
    EXPECT_EQ(e.File(), "wire_boundary");
    EXPECT_TRUE(e.Positions().empty());
    EXPECT_TRUE(journal_lines().empty()); // neither the tabs nor a commit
    EXPECT_EQ(HOST_cmem_pools_alive(kPool), 1);
}

// The same for errors of the core's item writes in a commit, and for a call without PARAM.
TEST_F(Boundaries, ErrorsOfLaterCoreCallsPassThroughToo)
{
    boundary(1)->GetWedmCutOrderBuilder()->SetParamIndex(1234567);
    auto e = mtest::Raised([&] { CB::SetCustomBoundaryDataToCgapList(op, list); });
    EXPECT_EQ(e.Number(), 1630001);
    EXPECT_TRUE(e.Positions().empty());
    EXPECT_EQ(HOST_boundary_points().size(), 2u); // the third boundary is not reached
    EXPECT_EQ(HOST_cmem_pools_alive(kPool), 1);
    EXPECT_EQ(mtest::ErrorNumber([&] { CB::SetCustomBoundaryDataToCgapList(nullptr, list); }), 1630004);
    EXPECT_EQ(HOST_cmem_pools_alive(kPool), 2);
}

TEST_F(Boundaries, AListOfOtherObjectsIsRefusedBeforeAnyPool)
{
    UICOMPJA_list* others = UICOMPJA_listFactory::object(nullptr);
    others->append(HOST_create_collector({}));
    EXPECT_EQ(mtest::ErrorNumber([&] { CB::SetCustomBoundaryDataToCgapList(op, others); }), 580106);
    EXPECT_EQ(HOST_cmem_pools_made(kPool), 0);
}

} // namespace
