// Stepovers, their lists and the depth per cut once their PARAM was deleted under them: reads raise
// 3775002, commits write nothing, nothing crashes; an undo brings the PARAM back.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "milling/CamBuilder_DepthPerCut.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"
#include "milling/CamBuilder_StockPerPassBuilder.hpp"
#include "noveth/topology.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

// RunCalls compares this text in full. The depth per cut is checked against it too, so it reports
// under the StepoverBuilder name; the two lists have messages of their own.
constexpr const char* kStepoverNoParam = "StepoverBuilder class received no PARAM object.";

// Two operations filled with rows while they are alive. The tests create their builders first and
// delete the operations afterwards. Members are initialised in declaration order, so f has to stay
// ahead of g, and g ahead of op and wire.
struct ParamDeleted : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* op = f.operation("O", g);
    WEOP* wire = f.make_operation<WEOP>("W", g);

    void SetUp() override
    {
        HOST_set_run_zig_topology(true);
        // The third entry of passes is zero; both lists made from these three entries are expected
        // to hold two rows.
        const int passes[3] = {1, 2, 0}, number[5] = {9, 8, 3, 2, 1};
        const double distances[3] = {0.5, 1.5, 0}, increments[3] = {0.5, 0.25, 0.25};
        const int intents[3] = {};
        // The casts give both list elements one type, without which the loop would not compile.
        // Inside it, op receives the distances under item 1690 and wire the increments.
        for (PARAM* o : {static_cast<PARAM*>(op), static_cast<PARAM*>(wire)}) {
            o->set_int_array(275, 3, passes);
            o->set_tool_dep_real_array(1690, 3, o == op ? distances : increments, intents);
        }
        op->set_int_array(1760, 5, number);
        op->set_length(342, 3.0);
        op->set_length(5405, 0.05);
        HOST_set_wire_passes(wire, 3, 0);
        wire->set_length(1000, 10.0);
    }
};

// Each call on a builder whose PARAM is gone: the error it raises (0: none) and, with the PARAM back,
// no error.
template <class B>
struct Call {
    const char* name;
    std::function<void(B*)> run;
    // A row that leaves this out expects its call to return normally.
    int raises = 0;
};

// Runs the calls in order on one builder, so what a row sets is still there for the rows after it.
// Another type of exception is not caught here and ends the whole run.
template <class B>
void RunCalls(B* b, const std::vector<Call<B>>& calls, const char* noParam)
{
    Fixture::start_journal();
    for (const Call<B>& c : calls) {
        SCOPED_TRACE(c.name);
        try {
            c.run(b);
            // Reached when the call returned, so a row that expects 3775002 fails here if nothing
            // was raised.
            EXPECT_EQ(c.raises, 0) << "nothing raised";
        } catch (const VORN::ERROR::Exception& e) {
            EXPECT_EQ(e.Number(), c.raises) << e.Message();
            EXPECT_EQ(e.Message(), noParam);
        }
    }
    // One journal spans the whole list: a write by any row fails this check, without telling which
    // row it was.
    EXPECT_TRUE(Fixture::journal_lines().empty()) << "nothing is written anywhere";
}

TEST_F(ParamDeleted, StepoversReadNothingAndWriteNothing)
{
    using Stepover = CB::StepoverBuilder;
    // One table serves both builders through their common base. UpdateData is the row that must
    // raise; the others have to return quietly.
    const std::vector<Call<Stepover>> calls = {
        {"UpdateData", [](Stepover* s) { s->UpdateData(); }, 3775002},
        {"CommitTo skipping validation",
         [](Stepover* s) {
             // With validation skipped, CommitTo goes on to its writing part, which has to cope
             // without a PARAM by itself. The flag is not reset, so the rows below run with it
             // set.
             s->SetSkipValidationOnCommit(true);
             s->CommitTo();
         }},
        {"CommitSubtype of every type",
         [](Stepover* s) {
             for (int type = 0; type <= 17; ++type)
                 s->CommitSubtype(static_cast<CB::JA_STEPOVER_BUILDER_stepover_types>(type));
         }},
        {"CommitStepoverType", [](Stepover* s) { s->CommitStepoverType(); }},
        {"own values",
         [](Stepover* s) {
             // These values live in the builder, so they can be set and read back without a PARAM.
             s->SetAngular(12.5);
             s->SetNumOfStepovers(6);
             EXPECT_EQ(s->GetAngular(), 12.5);
             EXPECT_EQ(s->GetNumOfStepovers(), 6);
         }},
    };
    auto* milling = CB::MillingStepoverBuilderFactory::Create(op);
    auto* depth = CB::DepthPerCutFactory::Create(op);
    // Both builders exist before the mark and the deletion, so the undo below restores the PARAM
    // under builders that are still held.
    UNDO_PYX_mark_t mark = f.mark("delete");
    op->destroy();
    for (Stepover* s : {static_cast<Stepover*>(milling), static_cast<Stepover*>(depth)})
        RunCalls(s, calls, kStepoverNoParam);
    // The template argument is spelled out because milling has a derived type, from which B would
    // be deduced differently.
    RunCalls<Stepover>(milling,
                       {{"CommitNumber, CommitVariableAverage",
                         [](Stepover* s) {
                             s->CommitNumber();
                             s->CommitVariableAverage();
                         }}},
                       kStepoverNoParam);
    RunCalls<CB::DepthPerCut>(
        depth,
        {
            {"IsChanged", [](CB::DepthPerCut* d) { d->IsChanged(); }, 3775002},
            {"GetComputedValue without a tool", [](CB::DepthPerCut* d) { EXPECT_TRUE(d->GetComputedValue(nullptr)); }},
            {"BackupGlobalCutDepth, RestoreGlobalCutDepth",
             [](CB::DepthPerCut* d) {
                 d->BackupGlobalCutDepth();
                 d->RestoreGlobalCutDepth();
             }},
        },
        kStepoverNoParam);

    f.undo_to(mark);
    // The object returns at its old address, so op can be used again. Without it the reads below
    // would prove nothing, hence the ASSERT.
    ASSERT_EQ(TAG_ask_pointer_of_tag(op->GetObjectTag()), op);
    // The same call raised 3775002 in the table; now it must pass on the same builder, without a
    // new one being created.
    milling->UpdateData();
    depth->UpdateData();
    // False although the table set an angle and a number of stepovers on this builder before the
    // undo.
    EXPECT_FALSE(depth->IsChanged());
}

TEST_F(ParamDeleted, ListsReadNothingAndWriteNothing)
{
    auto* multiple = CB::MultipleStepoverBuilderFactory::Create(op, 275, 1690);
    auto* stock = CB::StockPerPassBuilderFactory::Create(wire, 275, 1690);
    ASSERT_EQ(multiple->GetItemsNumber(), 2);
    ASSERT_EQ(stock->GetStockCount(), 2);
    // Kept while the PARAM is alive, to be compared with the answer after the undo.
    const bool inheritable = multiple->IsDistanceInheritable();
    UNDO_PYX_mark_t mark = f.mark("delete");
    op->destroy();
    wire->destroy();

    using Multiple = CB::MultipleStepoverBuilder;
    // validate_nothrow returns the code where CommitTo raises it. ErrorNumber catches that error
    // inside the row, so RunCalls sees a normal return and the row leaves its code at 0.
    RunCalls<Multiple>(multiple,
                       {
                           {"IsDistanceInheritable", [](Multiple* m) { m->IsDistanceInheritable(); }, 3775002},
                           {"validate_nothrow", [](Multiple* m) { EXPECT_EQ(m->validate_nothrow(), 3775002); }},
                           {"CommitTo",
                            [](Multiple* m) { EXPECT_EQ(mtest::ErrorNumber([&] { m->CommitTo(); }), 3775002); }},
                           {"CommitTo skipping validation",
                            [](Multiple* m) {
                                m->SetSkipValidationOnCommit(true);
                                m->CommitTo();
                            }},
                           {"row edits",
                            [](Multiple* m) {
                                // Rows are edited in the builder: two rows and an added one make
                                // three, and moving one down keeps the count.
                                EXPECT_TRUE(m->AddNewItem(0, 4, 2.5, 1));
                                EXPECT_TRUE(m->MoveDownItem(0));
                                EXPECT_EQ(m->GetItemsNumber(), 3);
                            }},
                       },
                       "MultipleStepoverBuilder class received no PARAM object.");
    using Stock = CB::StockPerPassBuilder;
    RunCalls<Stock>(stock,
                    {
                        {"validate_nothrow", [](Stock* s) { EXPECT_EQ(s->validate_nothrow(), 3775002); }},
                        {"CommitTo", [](Stock* s) { EXPECT_EQ(mtest::ErrorNumber([&] { s->CommitTo(); }), 3775002); }},
                        {"CommitTo skipping validation",
                         [](Stock* s) {
                             s->SetSkipValidationOnCommit(true);
                             s->CommitTo();
                         }},
                        {"entry edits",
                         [](Stock* s) {
                             EXPECT_TRUE(s->ModifyItem(0, 0.75));
                             s->UpdateList(1, 1);
                             EXPECT_EQ(s->GetStockCount(), 1);
                         }},
                    },
                    "StockPerPassBuilder class received no PARAM object.");

    f.undo_to(mark);
    ASSERT_EQ(TAG_ask_pointer_of_tag(op->GetObjectTag()), op);
    EXPECT_EQ(multiple->IsDistanceInheritable(), inheritable);
    // The CommitTo that wrote nothing without its PARAM now writes exactly two journal lines.
    EXPECT_EQ(Fixture::journal_of([&] { stock->CommitTo(); }).size(), 2u);
}

} // namespace
