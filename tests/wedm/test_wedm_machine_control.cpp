// Wire machine control, and the arc output and status control items of a wire operation. What machine control
// does alike in both forms is tested for both in test_wedm_machine_control_forms.cpp.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "kelmora/builder.hpp"
#include "kelmora/part.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wedm/CamBuilder_WedmArcOutputTypeCiBuilder.hpp"
#include "wedm/CamBuilder_WedmMachineControlBuilder.hpp"
#include "wedm/CamBuilder_WedmStatusControlCiBuilder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

using mtest::Fixture;
using mtest::JournalName;
using WireLines = std::vector<std::string>;

// Checks what the wire items and wire machine control read from an operation's numbered parameters
// and what they write back. A test stores parameters on an operation, has a factory make a builder
// on it, and compares the builder's getters, its errors or the journal lines of its commit. Order
// matters within a test: parameters go in before the builder is made, and the journal is started
// before the commit it records. The last test makes no builder at all, passing null to the
// factories and checking the error raised.
struct WedmItemsTest : ::testing::Test {
    Fixture f;
    NCGRP* g = f.geometry("G");
    WEOP* w = f.make_operation<WEOP>("W", g);
};

TEST_F(WedmItemsTest, ArcOutputTypeIsOneOnlyForZero)
{
    // The mapping loses detail: 0 reads as type 1, and the other items tried read as type 0. Type
    // 0 is written back as -1, so a stored 5 becomes -1 on a commit with no setter called.
    const struct {
        int item;
        int type;
        const char* written;
    } cases[] = {{5, 0, "set_int(W, 55, -1)"}, {0, 1, "set_int(W, 55, 0)"}, {-1, 0, "set_int(W, 55, -1)"}};
    for (const auto& c : cases) {
        w->set_int(55, c.item);
        CB::WedmArcOutputTypeCiBuilder* b = CB::WedmArcOutputTypeCiBuilderFactory::Create(w);
        EXPECT_EQ(b->GetMotionOutputType(), c.type) << c.item;
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), WireLines{c.written}) << c.item;
        b->destroy();
    }
    CB::WedmArcOutputTypeCiBuilder* b = CB::WedmArcOutputTypeCiBuilderFactory::Create(w);
    EXPECT_EQ(JournalName(b), "CAM.WedmArcOutputTypeCiBuilder");
    // 7 is outside the types the getter gave above. It commits as -1, just as type 0 does, so only
    // type 1 yields a 0.
    b->SetMotionOutputType(static_cast<CB::JA_WEDM_ARC_OUTPUT_TYPE_CI_BUILDER_output_types>(7));
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), WireLines{"set_int(W, 55, -1)"});
}

TEST_F(WedmItemsTest, ItemsOfADeletedOperationCommitNothing)
{
    CB::WedmArcOutputTypeCiBuilder* arc = CB::WedmArcOutputTypeCiBuilderFactory::Create(w);
    CB::WedmStatusControlCiBuilder* status = CB::WedmStatusControlCiBuilderFactory::Create(w);
    // Both builders outlive their operation here. Their commits must neither raise, which would
    // fail the test, nor write a journal line.
    w->cascade_destroy();
    EXPECT_TRUE(Fixture::journal_of([&] {
                    arc->CommitTo();
                    status->CommitTo();
                }).empty());
}

TEST_F(WedmItemsTest, StatusControlReadsTwoBits)
{
    // Parameter 940 supplies the 1 and parameter 941 the 2, so both set give 3. A stored 5 in 940
    // counts as a single 1 and is not added in as 5.
    const struct {
        int first, second, status;
    } cases[] = {{1, 0, 1}, {0, 1, 2}, {1, 1, 3}, {0, 0, 0}, {5, 0, 1}};
    for (const auto& c : cases) {
        w->set_int(940, c.first);
        w->set_int(941, c.second);
        CB::WedmStatusControlCiBuilder* b = CB::WedmStatusControlCiBuilderFactory::Create(w);
        EXPECT_EQ(b->GetWedmStatusControl(), c.status) << c.first << ", " << c.second;
        b->destroy();
    }
}

TEST_F(WedmItemsTest, StatusControlWritesBothBits)
{
    // Status 2 splits into 0 for 940 and 1 for 941. Status 4 has neither of the two low bits, so
    // it clears both parameters.
    const struct {
        int status;
        WireLines written;
    } cases[] = {
        {0, {"set_int(W, 940, 0)", "set_int(W, 941, 0)"}}, {1, {"set_int(W, 940, 1)", "set_int(W, 941, 0)"}},
        {2, {"set_int(W, 940, 0)", "set_int(W, 941, 1)"}}, {3, {"set_int(W, 940, 1)", "set_int(W, 941, 1)"}},
        {4, {"set_int(W, 940, 0)", "set_int(W, 941, 0)"}},
    };
    // One builder serves all the cases, so both lines are expected even where a value stays the
    // same: going from status 0 to 1 writes 941 as 0 again.
    CB::WedmStatusControlCiBuilder* b = CB::WedmStatusControlCiBuilderFactory::Create(w);
    EXPECT_EQ(JournalName(b), "CAM.WedmStatusControlCiBuilder");
    for (const auto& c : cases) {
        b->SetWedmStatusControl(static_cast<CB::JA_WEDM_STATUS_CONTROL_CI_BUILDER_status_types>(c.status));
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), c.written) << c.status;
    }
}

TEST_F(WedmItemsTest, ItemsValidateAtCommitUnlessSkipped)
{
    CB::WedmStatusControlCiBuilder* b = CB::WedmStatusControlCiBuilderFactory::Create(w);
    HOST_set_base_validation(b, 3775123);
    // The journal is started by hand because this commit raises. An empty journal afterwards shows
    // that validation comes before the first write.
    Fixture::start_journal();
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3775123);
    EXPECT_TRUE(Fixture::journal_lines().empty());
    // The validation error is still set, so the commit can only succeed by skipping the check. The
    // two lines are those for 940 and 941.
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }).size(), 2u);
}

TEST_F(WedmItemsTest, SettersAreUndone)
{
    w->set_int(55, 0);
    w->set_int(940, 1);
    CB::WedmArcOutputTypeCiBuilder* arc = CB::WedmArcOutputTypeCiBuilderFactory::Create(w);
    CB::WedmStatusControlCiBuilder* status = CB::WedmStatusControlCiBuilderFactory::Create(w);
    // The mark follows the creation of both builders, so the undo takes back only the setter calls
    // and the builders can still be read.
    UNDO_PYX_mark_t mark = f.mark();
    // Types 0 and 2 both differ from the starting values of 1 and 1, so a setter that was not
    // undone would show.
    arc->SetMotionOutputType(static_cast<CB::JA_WEDM_ARC_OUTPUT_TYPE_CI_BUILDER_output_types>(0));
    status->SetWedmStatusControl(static_cast<CB::JA_WEDM_STATUS_CONTROL_CI_BUILDER_status_types>(2));
    f.undo_to(mark);
    EXPECT_EQ(arc->GetMotionOutputType(), 1);
    EXPECT_EQ(status->GetWedmStatusControl(), 1);
}

struct WedmMachineControlTest : ::testing::Test {
    Fixture f;
    NCGRP* g = f.geometry("G");
    OPR* op = f.operation("O", g);
};

TEST_F(WedmMachineControlTest, KeepsItsEventSetOnItemSixteenHundred)
{
    CB::WedmMachineControlBuilder* b = CB::WedmMachineControlBuilderFactory::Create(op);
    EXPECT_EQ(JournalName(b), "CAM.WedmMachineControlBuilder");
    EXPECT_EQ(b->GetStartUdeSet(), nullptr);
    EXPECT_EQ(b->GetEndUdeSet(), nullptr);
    CB::UdeSet* set = b->GetUdeSet();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetUdeIndex(), 1600);

    // A reset must keep the same event set object, not merely an equal one, so a pointer obtained
    // earlier still matches.
    b->ResetData();
    EXPECT_EQ(b->GetUdeSet(), set);
    EXPECT_EQ(b->GetStartUdeSet(), nullptr);
    EXPECT_EQ(b->GetEndUdeSet(), nullptr);
}

TEST_F(WedmMachineControlTest, CommitsTheOperationThenTheEvents)
{
    PATH_ud_entity* events = PATH_ud_entityFactory::object(CONTEXT_ask_work_part(), 1, false);
    // The event object has to be on 1600 before the builder is made, since the set is expected to
    // pick it up from there.
    op->set_tag_value(1600, events->GetObjectTag());
    CB::WedmMachineControlBuilder* b = CB::WedmMachineControlBuilderFactory::Create(op);
    ASSERT_EQ(b->GetUdeSet()->GetUdePath(), events);
    tag_t committed = NULL_TAG;
    WireLines lines = Fixture::journal_of([&] { committed = b->commit(); });
    EXPECT_EQ(committed, op->GetObjectTag());
    // Gives the index of the first line with this prefix, or the line count when none matches.
    auto at = [&](const std::string& start) {
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }) -
               lines.begin();
    };
    const long framework = at("set_int(O, 5500"), set = at("set_tag_value(O, 1600, ");
    // Rules out a missing event line, whose index would equal the line count. A missing framework
    // line then fails the next check, as its index could not be below this one.
    ASSERT_LT(set, static_cast<long>(lines.size()));
    EXPECT_LT(framework, set);
    EXPECT_EQ(set, static_cast<long>(lines.size()) - 1) << "the events come last";
}

TEST(WedmNullParam, EachClassNamesItself)
{
    Fixture f;
    const struct {
        const char* message;
        std::function<void()> create;
    } cases[] = {
        {"WedmArcOutputTypeCiBuilder class received no PARAM object.",
         [] { CB::WedmArcOutputTypeCiBuilderFactory::Create(nullptr); }},
        {"WedmStatusControlCiBuilder class received no PARAM object.",
         [] { CB::WedmStatusControlCiBuilderFactory::Create(nullptr); }},
    };
    for (const auto& c : cases) {
        // Counted before the call, so a builder left half made by the failed creation would show
        // as a higher count.
        const int live = HOST_live_object_count();
        auto e = mtest::Raised(c.create);
        EXPECT_EQ(e.Number(), 3775002);
        EXPECT_EQ(e.Message(), c.message);
        EXPECT_EQ(HOST_live_object_count(), live);
    }
}

} // namespace
