// Hole making: the host globals it shares with later builders, the mappings of its enumerations and item
// values and the order of its commit.
#include "corvane/millgp.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "hambry/globap.hpp"
#include "holes/CamBuilder_HoleMakingBuilder.hpp"
#include "holes/support.hpp"
#include "milling/CamBuilder_CutParameters.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/eq.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

// ---- hole making

struct HoleMaking : ::testing::Test {
    Fixture f;
    // The group has to stand before the operation, because members are built in this order and the
    // operation is made under the group.
    NCGRP* g = f.group("G");
    OPR* h = f.operation("H", g);
    // Gives a new builder at each call, which reads the items as they are at that moment; a test
    // therefore sets its items first and calls this afterwards.
    CB::HoleMakingBuilder* Make() { return CB::HoleMakingBuilderFactory::Create(h); }
};

TEST_F(HoleMaking, NullParamRaises)
{
    // The null is refused by the factory with an error of its own, so a caller never gets a
    // builder without a PARAM.
    auto e = mtest::Raised([] { CB::HoleMakingBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "HoleMakingBuilder class received no PARAM object.");
}

TEST_F(HoleMaking, FeedRatesDownToMinusTheToleranceAreValidEngageCheckedFirst)
{
    HOST_set_length_tolerance(0.01);
    // The tolerance is read back from the host, and the limits are worked out from what it
    // answers. With 0.01 the refused value is -0.010000001.
    const double t = EQ_ask_length_tolerance();
    const double below = -t - 1e-9;
    struct Case {
        double engage, rapid;
        int code;
    } cases[] = {{0, 0, 0}, {-t, -t, 0}, {below, 0, 3775110}, {0, below, 3775111}, {below, below, 3775110}};
    CB::HoleMakingBuilder* b = Make();
    for (const Case& k : cases) {
        b->SetEngageFeed(k.engage);
        b->SetRapidFeed(k.rapid);
        EXPECT_EQ(b->validate_nothrow(), k.code) << k.engage << " " << k.rapid;
    }
}

TEST_F(HoleMaking, ControlPointAndModelDepthAreZeroOrOne)
{
    // Just the exact value 1 reads as 1. Both 5 and -1 give 0, so this is not a test for nonzero.
    for (auto [item, read] : {std::pair{0, 0}, {1, 1}, {5, 0}, {-1, 0}}) {
        h->set_int(5216, item);
        h->set_int(5219, item);
        CB::HoleMakingBuilder* b = Make();
        EXPECT_EQ(b->GetControlPointType(), read) << item;
        EXPECT_EQ(b->GetModelDepthType(), read) << item;
    }
    CB::HoleMakingBuilder* b = Make();
    // The setters follow the same rule as the reading: the unknown 5 ends up as 0 in the item.
    b->SetControlPointType(static_cast<CB::JA_HOLE_MAKING_BUILDER_control_point_types>(5));
    b->SetModelDepthType(static_cast<CB::JA_HOLE_MAKING_BUILDER_model_depth_types>(1));
    b->commit();
    EXPECT_EQ(h->ask_int(5216), 0);
    EXPECT_EQ(h->ask_int(5219), 1);
}

TEST_F(HoleMaking, ToolAxisItemMapsToTypesAndIsWrittenOnlyWhenItChanges)
{
    struct Case {
        int item, type;
        // Items 0, 1 and 29 stand for types 0, 1 and 2. Item 2 is no known value despite looking
        // like type 2; it reads as type 0, whose item is 0, and since 2 differs from 0 the commit
        // writes it anew. A known item is left alone.
        bool rewritten;
    } cases[] = {{0, 0, false}, {1, 1, false}, {29, 2, false}, {2, 0, true}, {7, 0, true}};
    for (const Case& k : cases) {
        h->set_int(280, k.item);
        CB::HoleMakingBuilder* b = Make();
        EXPECT_EQ(b->GetToolAxisType(), k.type) << k.item;
        Lines commit = Fixture::journal_of([&] { b->commit(); });
        EXPECT_EQ(htest::WriteOf(commit, "H", 280) >= 0, k.rewritten) << k.item;
    }
    h->set_int(280, 0);
    CB::HoleMakingBuilder* b = Make();
    b->SetToolAxisType(2);
    EXPECT_GE(htest::LineOf(Fixture::journal_of([&] { b->commit(); }), "set_int(H, 280, 29)"), 0);
}

TEST_F(HoleMaking, PlainCutParametersAreMadeOnlyWhenNoneIsSet)
{
    CB::HoleMakingBuilder* b = Make();
    CB::CutParameters* cut = b->GetCutParameters();
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->GetClassId(), CB::CutParametersClassId);
    ASSERT_NE(b->GetFeedsBuilder(), nullptr);
    ASSERT_NE(b->GetToolAxisVectorBuilder(), nullptr);
    CB::FeedsBuilder* feeds = b->GetFeedsBuilder();
    // Resetting again must keep the sub-builders that are already set, or pointers handed out
    // earlier would go stale.
    b->ResetData();
    EXPECT_EQ(b->GetCutParameters(), cut);
    EXPECT_EQ(b->GetFeedsBuilder(), feeds);
}

TEST_F(HoleMaking, CommitWritesInOrderAndTheFeedRatesGoToTheGlobals)
{
    // The feed rates have no item on the operation; they live in this global, engage first and
    // rapid second, and a new builder takes its start values from there.
    globap = {7.0, 9.0};
    h->set_int(280, 0);
    CB::HoleMakingBuilder* b = Make();
    EXPECT_EQ(b->GetEngageFeed(), 7.0);
    EXPECT_EQ(b->GetRapidFeed(), 9.0);
    for (auto* value : {b->GetClrVertBuilder(), b->GetClrDistBuilder(), b->GetOversizeToolPercBuilder(),
                        b->GetRaptoOffsetBuilder(), b->GetBlindHoleStockBuilder(), b->GetThruClearBuilder()})
        value->SetValue(3.5);
    // The type has to change from 0 to 1, because an unchanged tool axis writes no line for item
    // 280 and the order below expects one.
    b->SetToolAxisType(1);
    b->SetEngageFeed(11.0);
    b->SetRapidFeed(13.0);

    Lines commit = Fixture::journal_of([&] { b->commit(); });
    auto write = [&](int item) { return htest::WriteOf(commit, "H", item); };
    // The list is the order the commit has to keep: the value at 10 and the update come first,
    // then the items, which do not follow their numbers. The tool axis stands between 851 and
    // 1202.
    htest::ExpectAscending({htest::LineOf(commit, "set_value(H, 10, 0)"), htest::LineOf(commit, "UPDATE_do_update()"),
                            write(259), write(5202), write(1822), write(1823), write(5216), write(5223), write(5224),
                            write(5228), write(5220), write(5221), write(5230), write(5219), write(852), write(851),
                            htest::LineOf(commit, "set_int(H, 280, 1)"), write(1202), write(5550), write(375)});
    EXPECT_EQ(globap.engageFeed, 11.0);
    EXPECT_EQ(globap.rapidFeed, 13.0);
    // The next builder, of any operation, reads what this one committed.
    CB::HoleMakingBuilder* next = CB::HoleMakingBuilderFactory::Create(f.operation("H2", g));
    EXPECT_EQ(next->GetEngageFeed(), 11.0);
    EXPECT_EQ(next->GetRapidFeed(), 13.0);
}

TEST_F(HoleMaking, CommitWithoutEditsKeepsTheItems)
{
    // The stored values all differ from zero or false, so a commit that fell back to defaults
    // would show. The 29 makes the round trip through type 2.
    h->set_int(5216, 1);
    h->set_int(280, 29);
    h->set_logical(5221, true);
    CB::HoleMakingBuilder* b = Make();
    b->commit();
    EXPECT_EQ(h->ask_int(5216), 1);
    EXPECT_EQ(h->ask_int(280), 29);
    EXPECT_TRUE(h->ask_logical(5221));
}

TEST_F(HoleMaking, UndoTakesBackEveryLoggedSetter)
{
    CB::HoleMakingBuilder* b = Make();
    // Flags, types and rates are turned into doubles so that one comparison covers them together.
    auto values = [b] {
        return std::vector<double>{b->GetEngageFeed(),
                                   b->GetRapidFeed(),
                                   double(b->IsAllowOversizeTool()),
                                   double(b->IsUseUserDefinedToolPath()),
                                   double(b->IsCheckFluteLength()),
                                   double(b->IsCheckToolLength()),
                                   double(b->IsUseQuery()),
                                   double(b->GetRaptoOffsetToggle()),
                                   double(b->GetToolAxisType()),
                                   double(b->GetControlPointType()),
                                   double(b->GetModelDepthType())};
    };
    // The feed rates start from the shared global and need not be 0, so the undo is measured
    // against what was read here.
    const std::vector<double> before = values();
    UNDO_PYX_mark_t mark = f.mark();
    b->SetEngageFeed(1.5);
    b->SetRapidFeed(2.5);
    b->SetAllowOversizeTool(true);
    b->SetUseUserDefinedToolPath(true);
    b->SetCheckFluteLength(true);
    b->SetCheckToolLength(true);
    b->SetUseQuery(true);
    b->SetRaptoOffsetToggle(1);
    b->SetToolAxisType(2);
    b->SetControlPointType(static_cast<CB::JA_HOLE_MAKING_BUILDER_control_point_types>(1));
    b->SetModelDepthType(static_cast<CB::JA_HOLE_MAKING_BUILDER_model_depth_types>(1));
    // Makes sure the setters had an effect; without this the comparison after the undo could pass
    // with nothing to take back.
    EXPECT_NE(values(), before);
    f.undo_to(mark);
    EXPECT_EQ(values(), before);
}

TEST_F(HoleMaking, JournalName)
{
    // The caller owns the returned text and has to release it with SM_free after the comparison.
    char* text = Make()->ask_journal_class_name();
    EXPECT_STREQ(text, "CAM.HoleMakingBuilder");
    SM_free(text);
}

} // namespace
