// The builder of one wire-EDM boundary's custom data and its cut order.
#include "wedm/CamBuilder_WedmCustomBoundaryDataBuilder.hpp"
#include "wedm/CamBuilder_WedmCutOrderBuilder.hpp"

#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InPathEventDataBuilder.hpp"
#include "kelmora/list.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace CB = VORN::CamBuilder;

namespace {

using mtest::JournalName;

// The cut order reads 1 from an item holding 1, else 0, and writes 1 or 0 back; without PARAM or item it is inert.
TEST(WedmCutOrder, ReadsAndWritesItsItemAsZeroOrOne)
{
    // Each check reads or writes item 933 of one operation, so the second loop starts from the 0
    // that the first loop stored last.
    mtest::Fixture f;
    OPR* o = f.operation("W", f.geometry("G"));
    // Equality with 1 decides the read: a stored 2 comes back as 0, just like a stored 0, and is
    // not treated as "non-zero means on".
    for (auto [stored, read] : {std::pair{1, 1}, std::pair{2, 0}, std::pair{0, 0}}) {
        SCOPED_TRACE(stored);
        o->set_int(933, stored);
        CB::WedmCutOrderBuilder* b = CB::WedmCutOrderBuilderFactory::Create(o, 933);
        EXPECT_EQ(b->GetWedmCutOrder(), read);
        EXPECT_EQ(b->GetParamObject(), o);
        EXPECT_EQ(b->GetParamIndex(), 933);
        EXPECT_NE(b->ask_owning_part(), nullptr);
        EXPECT_EQ(JournalName(b), "CAM.WedmCutOrderBuilder");
    }
    CB::WedmCutOrderBuilder* b = CB::WedmCutOrderBuilderFactory::Create(o, 933);
    // Writing follows the same rule as reading. The enum is made by a cast, so 5 can reach the
    // setter, and the commit then writes 0.
    for (auto [order, written] : {std::pair{1, "1"}, std::pair{0, "0"}, std::pair{5, "0"}}) {
        b->SetWedmCutOrder(static_cast<CB::JA_WEDM_CUT_ORDER_type>(order));
        EXPECT_EQ(mtest::Fixture::journal_of([&] { b->CommitTo(); }),
                  std::vector<std::string>{std::string("set_int(W, 933, ") + written + ")"});
    }
    // Either missing half is enough to make the builder inert. With item 0 the operation passed in
    // is dropped too, so the getters return null and 0.
    for (CB::WedmCutOrderBuilder* inert :
         {CB::WedmCutOrderBuilderFactory::Create(nullptr, 933), CB::WedmCutOrderBuilderFactory::Create(o, 0)}) {
        EXPECT_EQ(inert->GetParamObject(), nullptr);
        EXPECT_EQ(inert->GetParamIndex(), 0);
        EXPECT_EQ(inert->ask_owning_part(), nullptr);
        inert->SetWedmCutOrder(static_cast<CB::JA_WEDM_CUT_ORDER_type>(1));
        EXPECT_TRUE(mtest::Fixture::journal_of([&] { inert->CommitTo(); }).empty());
    }
}

// Follows one builder from creation through commit to destruction, with real lists and a cut order
// builder under it.
TEST(WedmCustomBoundaryData, KeepsItsBoundaryListsAndCutOrderAndGoesWithThem)
{
    mtest::Fixture f;
    OPR* o = f.operation("W", f.geometry("G"));
    // Counted before the builder exists, so the comparison at the end covers the builder, its two
    // lists, its cut order builder and the appended event.
    int before = HOST_live_object_count();
    int ring = 0;
    // The test compares just the pointer and does not read through it, so the address of a local
    // int will do.
    auto* boundary = reinterpret_cast<RING_header_s*>(&ring);
    CB::WedmCustomBoundaryDataBuilder* b = CB::WedmCustomBoundaryDataBuilderFactory::Create(o, 77, boundary);
    EXPECT_EQ(b->GetParamObject(), o);
    EXPECT_EQ(b->GetBndItem(), 77u);
    EXPECT_EQ(b->GetBoundary(), boundary);
    ASSERT_NE(b->GetTabPointList(), nullptr);
    ASSERT_NE(b->GetInPathEventList(), nullptr);
    EXPECT_NE(b->GetTabPointList(), b->GetInPathEventList());
    ASSERT_NE(b->GetWedmCutOrderBuilder(), nullptr);
    EXPECT_EQ(b->GetWedmCutOrderBuilder()->GetParamIndex(), 933);
    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_EQ(JournalName(b), "CAM.WedmCustomBoundaryDataBuilder");
    // No cut order was set and item 933 was not filled, so the commit writes 0. It returns
    // NULL_TAG even though it succeeded.
    EXPECT_EQ(mtest::Fixture::journal_of([&] { EXPECT_EQ(b->commit(), NULL_TAG); }),
              std::vector<std::string>{"set_int(W, 933, 0)"});

    // The test does not delete this event itself. The object count can return to its old value
    // only if the list takes the event with it.
    b->GetInPathEventList()->append(CB::InPathEventDataBuilderFactory::Create(o));
    b->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), before);
}

TEST(WedmCustomBoundaryData, WithoutParamItStaysEmpty)
{
    mtest::Fixture f;
    CB::WedmCustomBoundaryDataBuilder* b = CB::WedmCustomBoundaryDataBuilderFactory::Create(nullptr, 5, nullptr);
    EXPECT_NE(b->ask_owning_part(), nullptr);
    EXPECT_EQ(b->GetParamObject(), nullptr);
    // The 5 passed in is not kept when there is no PARAM, so the item reads as 0.
    EXPECT_EQ(b->GetBndItem(), 0u);
    EXPECT_EQ(b->GetTabPointList(), nullptr);
    EXPECT_EQ(b->GetInPathEventList(), nullptr);
    EXPECT_EQ(b->GetWedmCutOrderBuilder(), nullptr);
    // One recording spans both the commit and the save, so a write by either of them would fail
    // the final check.
    mtest::Fixture::start_journal();
    EXPECT_EQ(b->commit(), NULL_TAG);
    b->SaveFirstBndTabPointsData();
    EXPECT_TRUE(mtest::Fixture::journal_lines().empty());
}

} // namespace
