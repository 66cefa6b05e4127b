// Corner control: item 24 coded by the operation's subtype, the slowdown coded by two items, the
// checks of fillets, slowdowns, corner angles and feed compensation, and the commit's writes in order.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_CornerControlBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;
using Method = CB::JA_CORNER_CONTROL_BUILDER_corner_control_methods;
using Slowdown = CB::JA_CORNER_CONTROL_BUILDER_slowdown_distance_options;

// The members initialise in declaration order, so the group needs the fixture and the operation
// needs the group. GoogleTest builds a new Corners for each test, so items set on op in one test
// do not reach another.
struct Corners : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    PMOP* op = f.make_operation<PMOP>("P", g);

    // A surface-contouring operation of subtype 210.
    SCOPR* Contouring(int dpmType = 0, int stepoverMethod = 0)
    {
        // Without arguments the DPM type and stepover method are 0. The fillet test passes other
        // values, because that pair decides whether the operation supports fillets.
        auto* s = f.make_operation<SCOPR>("S", g);
        HOST_set_subtype(s, 210);
        HOST_set_dpm_type(s, dpmType);
        HOST_set_stepover_method(s, stepoverMethod);
        return s;
    }

    // Slowdown by tool percentage with valid values, and the corner angles given.
    CB::CornerControlBuilder* Slowing(double minAngle, double maxAngle)
    {
        // Items 207 and 208 both at 1 select slowdown method 1. The tool percentage, previous
        // diameter, feed percentage and step count below are all non-zero, so a failing check
        // comes from the angles passed in or from a later edit of the builder.
        op->set_int(207, 1);
        op->set_int(208, 1);
        op->set_real(209, 50);
        op->set_length(211, 10);
        op->set_real(212, 40);
        op->set_int(210, 20);
        op->set_real(206, minAngle);
        op->set_real(205, maxAngle);
        return CB::CornerControlBuilderFactory::Create(op, nullptr);
    }
};

TEST_F(Corners, Item24IsCodedByTheSubtype)
{
    struct Case {
        bool contouring;
        int stored;
        int method; // GetCornerCtrlMthd
    };
    // For subtype 210 item 24 holds the method itself, while a PMOP stores 1, 2 and 5 for methods
    // 0, 1 and 2. A stored 1 therefore means method 1 on the first kind and method 0 on the
    // second.
    const Case cases[] = {{true, 0, 0}, {true, 1, 1}, {true, 2, 2}, {false, 1, 0}, {false, 2, 1}, {false, 5, 2}};
    for (const Case& c : cases) {
        // The two arms have unrelated pointer types as far as the conditional operator is
        // concerned, so one is cast to PARAM* to give both a common type.
        PARAM* p = c.contouring ? static_cast<PARAM*>(Contouring()) : f.make_operation<PMOP>("P", g);
        p->set_int(24, c.stored);
        CB::CornerControlBuilder* b = CB::CornerControlBuilderFactory::Create(p, nullptr);
        EXPECT_EQ(b->GetCornerCtrlMthd(), c.method) << c.contouring << " " << c.stored;
        EXPECT_EQ(b->GetSmoothCornersAtType(), c.method);
        // The builder has already read its method. Overwriting the item with 99 makes the check
        // below prove that the commit encoded and wrote the method, not merely that the old value
        // was still there.
        p->set_int(24, 99);
        b->CommitTo();
        EXPECT_EQ(p->ask_int(24), c.stored) << c.contouring << " " << c.stored;
    }

    // A value outside the coding leaves no method, and nothing to write.
    op->set_int(24, 3);
    CB::CornerControlBuilder* b = CB::CornerControlBuilderFactory::Create(op, nullptr);
    EXPECT_EQ(b->GetCornerCtrlMthd(), 0);
    // The first write is item 202, so item 24 keeps its 3. The getter's 0 alone cannot tell this
    // state from a real method 0, which would be written as 1.
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }).front(), "set_int(P, 202, 0)");
    // Setting 7 also reads back as 0, but now the method counts as set, so the commit writes the
    // code for method 0. An out-of-range setter argument thus behaves differently from an
    // out-of-range stored value.
    b->SetCornerCtrlMthd(static_cast<Method>(7));
    EXPECT_EQ(b->GetCornerCtrlMthd(), 0);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }).front(), "set_int(P, 24, 1)");
    // Both setters and both getters work on one method value. The third option is method 2, which
    // a PMOP stores as 5.
    b->SetSmoothCornersAtType(CB::JA_CORNER_CONTROL_BUILDER_smooth_corners_at_options_third);
    EXPECT_EQ(b->GetCornerCtrlMthd(), 2);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }).front(), "set_int(P, 24, 5)");
}

TEST_F(Corners, TheSlowdownIsCodedByTwoItems)
{
    // The columns are item 207, item 208 and the expected method. Item 207 at 0 means off whatever
    // 208 holds; otherwise a non-zero 208 gives method 1 and a zero gives 2. The row with -4 and 3
    // shows that the test is for non-zero, not for 1.
    const int cases[][3] = {{0, 1, 0}, {1, 1, 1}, {1, 0, 2}, {-4, 3, 1}};
    for (const auto& c : cases) {
        op->set_int(207, c[0]);
        op->set_int(208, c[1]);
        CB::CornerControlBuilder* b = CB::CornerControlBuilderFactory::Create(op, nullptr);
        EXPECT_EQ(b->GetCornerSlowdownLengthMethod(), c[2]) << c[0] << " " << c[1];
        EXPECT_EQ(b->GetSlowdownStatus(), c[2]);
    }
    CB::CornerControlBuilder* b = CB::CornerControlBuilderFactory::Create(op, nullptr);
    // This test sets none of the percentages, angles or steps that a slowdown is checked for, so
    // validation is skipped to let the commit reach its writes.
    b->SetSkipValidationOnCommit(true);
    const std::pair<int, Lines> writes[] = {
        {0, {"set_int(P, 207, 0)"}},
        {1, {"set_int(P, 207, 1)", "set_int(P, 208, 1)"}},
        {2, {"set_int(P, 207, 1)", "set_int(P, 208, 0)"}},
        {7, {"set_int(P, 207, 0)"}},
    };
    // Turning the slowdown off writes item 207 alone and leaves 208 as it was. The unknown method
    // 7 is written as off.
    for (const auto& [method, lines] : writes) {
        b->SetCornerSlowdownLengthMethod(static_cast<Slowdown>(method));
        Lines slowdown;
        // The commit writes other items too, so only the lines for 207 and 208 are kept, in their
        // order. Item 207 has to come first.
        for (const std::string& line : Fixture::journal_of([&] { b->CommitTo(); }))
            if (line.find(", 207, ") != std::string::npos || line.find(", 208, ") != std::string::npos)
                slowdown.push_back(line);
        EXPECT_EQ(slowdown, lines) << method;
    }
}

TEST_F(Corners, SlowdownChecks)
{
    struct Case {
        const char* what;
        double minAngle, maxAngle;
        std::function<void(CB::CornerControlBuilder*)> edit;
        int code;
    };
    auto none = [](CB::CornerControlBuilder*) {};
    // Several rows break two rules, which fixes the order of the checks. Angles 0 and 0 report the
    // maximum, not their equality. In the 179.99999999995 row the minimum also exceeds the
    // maximum, yet its closeness to 180 is reported first; the maximum, 1e-10 below 180, still
    // passes.
    const Case cases[] = {
        {"valid", 10, 170, none, 0},
        {"maximum 180", 10, 180, none, 3775229},
        {"minimum at maximum", 175, 175, none, 3775232},
        {"maximum 0", 0, 0, none, 3775228},
        {"minimum below 0", -1, 170, none, 3775230},
        {"minimum 179.99999999995", 179.99999999995, 179.9999999999, none, 3775231},
        {"no tool percentage", 10, 170, [](auto* b) { b->GetCornerTlDiamPercentBuilder()->SetValue(0); }, 3775030},
        {"no previous tool", 10, 170,
         [](auto* b) {
             // Slowing starts with the tool percentage, so the edit selects the previous tool
             // before it clears that tool's diameter.
             b->SetCornerSlowdownLengthMethod(CB::JA_CORNER_CONTROL_BUILDER_slowdown_distance_options_previous_tool);
             b->GetCornerPrevTlDiamBuilder()->SetValue(0);
         },
         3775029},
        {"no feed percentage", 10, 170, [](auto* b) { b->GetCornerFeedAdjustPercentBuilder()->SetValue(0); }, 3775031},
        {"no steps", 10, 170, [](auto* b) { b->SetCornerNumSteps(0); }, 3775032},
        {"slowdown off", 175, 180,
         [](auto* b) { b->SetCornerSlowdownLengthMethod(static_cast<Slowdown>(7)); }, 0},
    };
    for (const Case& c : cases) {
        // Slowing sets the items again and creates a new builder for each row. The edits are never
        // committed, so they end with that builder.
        CB::CornerControlBuilder* b = Slowing(c.minAngle, c.maxAngle);
        c.edit(b);
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.what;
    }
}

TEST_F(Corners, CornerLoopsCheckTheMaximumAngleWithoutASlowdown)
{
    // With the slowdown off, a maximum of 180 and a minimum of -5 both pass, although either would
    // fail in SlowdownChecks. Turning corner loops on below brings back the check of the maximum
    // alone.
    op->set_int(207, 0);
    op->set_real(205, 180);
    op->set_real(206, -5);
    CB::CornerControlBuilder* b = CB::CornerControlBuilderFactory::Create(op, nullptr);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->SetCornerLoopsStatus(1);
    EXPECT_EQ(b->validate_nothrow(), 3775229);
    b->GetCornerMaxAngleBuilder()->SetValue(0);
    EXPECT_EQ(b->validate_nothrow(), 3775228);
    b->GetCornerMaxAngleBuilder()->SetValue(90);
    EXPECT_EQ(b->validate_nothrow(), 0); // the minimum angle counts only for a slowdown

    // Read from item 394, never written.
    op->set_int(394, 2);
    // The edits of the first builder were not committed, so item 205 still holds 180 and the new
    // builder fails on it. Status 2 switches the check on just as 1 did.
    CB::CornerControlBuilder* looping = CB::CornerControlBuilderFactory::Create(op, nullptr);
    EXPECT_EQ(looping->GetCornerLoopsStatus(), 2);
    EXPECT_EQ(looping->validate_nothrow(), 3775229);
    // Validation would fail with 3775229 here, so it is skipped to reach the writes that the loop
    // inspects.
    looping->SetSkipValidationOnCommit(true);
    for (const std::string& line : Fixture::journal_of([&] { looping->CommitTo(); }))
        EXPECT_EQ(line.find(", 394"), std::string::npos) << line;
}

TEST_F(Corners, FeedCompensationChecks)
{
    const struct {
        double minimum, maximum;
        int code;
    } cases[] = {{0.5, 0.5, 3775221}, {0.5, 1.5, 0}, {1.0, 1.0, 3775224}, {0.0005, 1.5, 3775222},
                 {1.5, 2.0, 3775223}, {0.999, 1.0, 0}};
    // Item 201 turns compensation on, which makes the two factors subject to checks. Equal factors
    // give 3775224 at 1.0 but 3775221 at 0.5, so the earlier rule wins when both are broken. A
    // minimum of 0.0005 is refused, while 0.999 against 1.0 is far enough apart to pass.
    op->set_int(201, 1);
    for (const auto& c : cases) {
        op->set_real(5651, c.minimum);
        op->set_real(5650, c.maximum);
        CB::CornerControlBuilder* b = CB::CornerControlBuilderFactory::Create(op, nullptr);
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.minimum << " " << c.maximum;
        // Without compensation the same factors are accepted, including those that failed just
        // above.
        b->SetCornerCirFeedCompType(CB::JA_CORNER_CONTROL_BUILDER_adjust_feed_rate_options_none);
        EXPECT_EQ(b->validate_nothrow(), 0);
    }
}

TEST_F(Corners, FilletsNeedARadiusWhereTheOperationCanFillet)
{
    op->set_int(202, 1);
    CB::CornerControlBuilder* b = CB::CornerControlBuilderFactory::Create(op, nullptr);
    EXPECT_TRUE(b->GetFilletSupported());
    EXPECT_EQ(b->GetFilletingStatus(), 1);
    // The operation has no radius of its own or from its group, so a fillet that is switched on
    // fails until the next line supplies one.
    EXPECT_EQ(b->validate_nothrow(), 3775225);
    b->GetCornerFilletPathRadiusBuilder()->SetValue(0.5);
    EXPECT_EQ(b->validate_nothrow(), 0);

    struct Case {
        int dpm, stepover;
        bool supported;
    };
    // Only DPM type 100 together with stepover method 1 rules fillets out. The other two rows
    // change one of the pair each, and either change is enough to support them.
    for (const Case& c : {Case{100, 1, false}, Case{100, 2, true}, Case{90, 1, true}}) {
        SCOPR* s = Contouring(c.dpm, c.stepover);
        s->set_int(202, 1);
        CB::CornerControlBuilder* sc = CB::CornerControlBuilderFactory::Create(s, nullptr);
        EXPECT_EQ(sc->GetFilletSupported(), c.supported) << c.dpm << " " << c.stepover;
        // Where fillets are unsupported the status reads 0 even though item 202 holds 1, and so
        // the missing radius is not reported either.
        EXPECT_EQ(sc->GetFilletingStatus(), c.supported ? 1 : 0);
        EXPECT_EQ(sc->validate_nothrow(), c.supported ? 3775225 : 0);
    }
}

TEST_F(Corners, CommitWritesItemsAndValuesInOrder)
{
    op->set_int(24, 2);
    op->set_int(202, 1);
    op->set_int(201, 1);
    op->set_int(207, 1);
    op->set_int(208, 0);
    op->set_int(210, 4);
    // The values go on the group, and the operation inherits them, which lets validation pass
    // without the operation owning any of them.
    for (int index : {205, 206, 209, 211, 212, 203, 5650, 5651})
        g->set_real(index, 1.0);
    // A shared value of 1.0 would make the angles equal and the compensation factors equal, and
    // both pairs are refused when equal. The maxima are therefore raised to 90 and 2.
    g->set_real(205, 90);
    g->set_real(5650, 2);
    int parent = 0;
    CB::CornerControlBuilder* b = CB::CornerControlBuilderFactory::Create(op, &parent);
    EXPECT_EQ(b->GetParentBuilder(), &parent);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // Inherited values stay inherited: only the items of the builder itself are written.
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }),
              (Lines{"set_int(P, 24, 2)", "set_int(P, 202, 1)", "set_int(P, 201, 1)", "set_int(P, 207, 1)",
                     "set_int(P, 208, 0)", "set_int(P, 210, 4)"}));

    // Setting a value gives the operation its own in place of the inherited one, so each of these
    // now appears in the commit as changed.
    b->GetCornerFilletPathRadiusBuilder()->SetValue(2);
    b->GetMinCompFactorBuilder()->SetValue(0.5);
    b->GetMaxCompFactorBuilder()->SetValue(1.5);
    b->GetCornerPrevTlDiamBuilder()->SetValue(12);
    b->GetCornerFeedAdjustPercentBuilder()->SetValue(30);
    b->GetCornerTlDiamPercentBuilder()->SetValue(25);
    b->GetCornerMinAngleBuilder()->SetValue(5);
    b->GetCornerMaxAngleBuilder()->SetValue(95);
    b->SetCornerNumSteps(6);
    // Type 3 is not a known one and is stored as 0. The fillet is then chosen again, since the
    // radius is written only with it.
    b->SetCornerFilletType(static_cast<CB::JA_CORNER_CONTROL_BUILDER_smoothing_options>(3));
    EXPECT_EQ(b->GetCornerFilletType(), 0);
    b->SetCornerFilletType(CB::JA_CORNER_CONTROL_BUILDER_smoothing_options_fillet);
    // Each switch comes before the values that depend on it, and minimum comes before maximum. The
    // tool percentage in item 209 is written even though 208 selects the previous tool. The radius
    // is the one value here followed by its unit.
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }),
              (Lines{"set_int(P, 24, 2)", "set_int(P, 202, 1)", "commit_real(P, 203, changed, 2)",
                     "commit_unit(P, 203, unchanged, 0)", "set_int(P, 201, 1)", "commit_real(P, 5651, changed, 0.5)",
                     "commit_real(P, 5650, changed, 1.5)", "set_int(P, 207, 1)", "set_int(P, 208, 0)",
                     "commit_real(P, 209, changed, 25)", "commit_real(P, 211, changed, 12)",
                     "commit_real(P, 212, changed, 30)", "set_int(P, 210, 6)", "commit_real(P, 206, changed, 5)",
                     "commit_real(P, 205, changed, 95)"}));

    // Without a fillet its radius is not written.
    b->SetCornerFilletType(CB::JA_CORNER_CONTROL_BUILDER_smoothing_options_none);
    for (const std::string& line : Fixture::journal_of([&] { b->CommitTo(); }))
        EXPECT_EQ(line.find(", 203, "), std::string::npos) << line;
}

TEST_F(Corners, EditsUndoAndAGonePARAMIsNeitherCheckedNorWritten)
{
    CB::CornerControlBuilder* b = CB::CornerControlBuilderFactory::Create(op, nullptr);
    CB::InheritableDoubleBuilder* previous = b->GetCornerPrevTlDiamBuilder();
    // This replacement is built on the same item, 211, and before the mark, so the undo puts back
    // the old pointer without removing the replacement itself.
    CB::InheritableDoubleBuilder* other = CB::InheritableDoubleBuilderFactory::Create(op, 211);
    // The mark is taken after the builder is created. The undo then returns its fields to the
    // values read at creation instead of undoing the creation.
    UNDO_PYX_mark_t m = f.mark();
    b->SetCornerCtrlMthd(CB::JA_CORNER_CONTROL_BUILDER_corner_control_methods_second);
    b->SetCornerFilletType(CB::JA_CORNER_CONTROL_BUILDER_smoothing_options_fillet);
    b->SetCornerCirFeedCompType(CB::JA_CORNER_CONTROL_BUILDER_adjust_feed_rate_options_compensate);
    b->SetCornerSlowdownLengthMethod(CB::JA_CORNER_CONTROL_BUILDER_slowdown_distance_options_percent_of_tool);
    b->SetCornerNumSteps(9);
    b->SetCornerLoopsStatus(1);
    b->SetCornerPrevTlDiamBuilder(other);
    b->SetParentBuilder(&m);
    f.undo_to(m);
    EXPECT_EQ(b->GetCornerCtrlMthd(), 0);
    EXPECT_EQ(b->GetCornerFilletType(), 0);
    EXPECT_EQ(b->GetCornerCirFeedCompType(), 0);
    EXPECT_EQ(b->GetCornerSlowdownLengthMethod(), 0);
    EXPECT_EQ(b->GetCornerNumSteps(), 0);
    EXPECT_EQ(b->GetCornerLoopsStatus(), 0);
    EXPECT_EQ(b->GetCornerPrevTlDiamBuilder(), previous);
    EXPECT_EQ(b->GetParentBuilder(), nullptr);

    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.CornerControlBuilder");
    // The class name is handed over as memory that the caller has to free with SM_free.
    SM_free(name);

    op->cascade_destroy();
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    // The builder outlives its operation. Skipping validation takes the commit past error 3775002,
    // so the empty journal shows that the writing step looks for the PARAM itself.
    b->SetSkipValidationOnCommit(true);
    EXPECT_TRUE(Fixture::journal_of([&] { b->CommitTo(); }).empty());

    auto e = mtest::Raised([] { CB::CornerControlBuilderFactory::Create(nullptr, nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "CornerControlBuilder class received no PARAM object.");
    EXPECT_EQ(e.File(), std::string("CamBuilder_CornerControlBuilder"));
}

TEST_F(Corners, ItemsThatDoNotApplyAreNotRead)
{
    op->set_int(24, 5);
    op->set_int(202, 1);
    // The items keep their values, which would otherwise read as method 2 and a fillet. Being not
    // applicable is enough for the builder to stay at its defaults.
    Fixture::not_applicable(op, {24, 202});
    CB::CornerControlBuilder* b = CB::CornerControlBuilderFactory::Create(op, nullptr);
    EXPECT_EQ(b->GetCornerCtrlMthd(), 0);
    EXPECT_EQ(b->GetCornerFilletType(), 0);
}

} // namespace
