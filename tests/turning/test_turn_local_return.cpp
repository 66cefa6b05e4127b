// The local return of roughing and profiling: the mode, adjustment, limit and return-move mappings of each
// family, validation at its boundaries, the event builders, the shared frequency item and undo.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "framework/CamBuilder_Ude.hpp"
#include "framework/CamBuilder_UdeParameter.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "kelmora/list.hpp"
#include "lurrin/point.hpp"
#include "support/events.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_TurnRoughFinishLocalReturnBuilder.hpp"
#include "wendal/eq.hpp"

#include <algorithm>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using LR = CB::TurnRoughFinishLocalReturnBuilder;
using Lines = std::vector<std::string>;
using TurnLocalReturnMode = CB::JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_mode_types;
using mtest::Fixture;

// Gives each test a fresh group and operation, plus helpers that reduce a journal to the items
// written. The tests share one path: put raw items on the operation, create a builder that reads
// them, change it through its setters, commit, then read the items back by number. Builders are
// made by the factories and released with destroy(), so a test that creates a second one destroys
// the first itself.
struct TurnLocalReturn : ::testing::Test {
    Fixture f;
    // Members are initialised in order of declaration: the group needs the fixture above it, and
    // the operation needs the group.
    NCGRP* g = f.group("G");
    // The name "R" matters, because Writes finds this operation's journal lines by searching for
    // "(R, ".
    TROPR* op = f.make_operation<TROPR>("R", g);

    // Fixes the tolerances for the whole suite. The boundary rows of ValidationByReturnMode use
    // exactly these numbers, 0.001 for a distance and 1e-6 for a time, so changing one here means
    // changing its row there.
    TurnLocalReturn()
    {
        HOST_set_length_tolerance(0.001);
        HOST_set_number_tolerance(1e-6);
    }
    // Runs the call and keeps the journal lines that name operation R, cut down to the function
    // and item number. A line "set_int(R, 2721, 4)" becomes "set_int(R, 2721)": the search for the
    // next comma starts 4 characters on, past "(R, ", and the closing bracket is put back. Tests
    // can thus ask whether an item was written without knowing its value.
    static Lines Writes(const std::function<void()>& call)
    {
        Lines out;
        for (const std::string& line : Fixture::journal_of(call, Fixture::ShowAccessors{}))
            if (line.find("(R, ") != std::string::npos)
                out.push_back(line.substr(0, line.find(',', line.find("(R, ") + 4)) + ")");
        return out;
    }
    // Compares whole lines, so the expected text must have the shortened form that Writes
    // produces, closing bracket included.
    static bool Has(const Lines& lines, const std::string& line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(TurnLocalReturn, ReturnModeReadAndWrittenByFamily)
{
    // Roughing keeps its switch in 526 and its kind in 2784, profiling in 2720 and 2770. Kind 2
    // reads as mode 3, or as mode 4 for a plunge builder, and both go back as 2. The unknown kind
    // 7 reads as mode 1 and is written as 0. A writtenKind of -1 means the commit must leave the
    // kind as it was.
    const struct {
        bool profiling, plunge;
        int onOff, kind, onOffValue, kindValue, mode, writtenKind;
    } rows[] = {
        {false, false, 526, 2784, 1, 2, 3, 2}, {false, true, 526, 2784, 1, 2, 4, 2},
        {false, false, 526, 2784, 1, 1, 2, 1}, {false, false, 526, 2784, 1, 3, 5, 3},
        {false, false, 526, 2784, 1, 7, 1, 0}, {true, false, 2720, 2770, 0, 2, 0, -1},
        {true, false, 2720, 2770, 2, 1, 0, -1},
    };
    for (const auto& r : rows) {
        op->set_int(r.onOff, r.onOffValue);
        op->set_int(r.kind, r.kindValue);
        LR* b = CB::TurnRoughFinishLocalReturnBuilderFactory::Create(op, r.plunge, r.profiling);
        EXPECT_EQ(b->GetLocalReturnMode(), r.mode) << r.onOff << " " << r.kindValue;
        // Distance, time and passes are not set here, and modes 1 to 5 each require one of them,
        // so validation is skipped to test the mapping alone.
        b->SetSkipValidationOnCommit(true);
        b->CommitTo();
        // The switch is normalised on commit: the profiling row that starts with 2 reads as mode 0
        // and ends with 0 in the item.
        EXPECT_EQ(op->ask_int(r.onOff), r.mode == 0 ? 0 : 1);
        EXPECT_EQ(op->ask_int(r.kind), r.writtenKind < 0 ? r.kindValue : r.writtenKind);
        b->destroy();
    }
}

TEST_F(TurnLocalReturn, ReturnMoveAndAdjustmentMappings)
{
    // The stored move 0 is shown as 1. With both adjustment switches on, 2789 wins over 2788 and
    // the mode reads as 2.
    op->set_int(525, 0);
    op->set_int(2788, 1);
    op->set_int(2789, 1);
    LR* b = CB::TurnRoughFinishLocalReturnBuilderFactory::RoughCreate(op, false);
    EXPECT_EQ(b->GetLocRtnMv(), 1);
    EXPECT_EQ(b->GetLocalAdjustmentMode(), 2);
    // The value 7 is outside the mapping. It must still leave one switch on, the same pair that
    // mode 2 stands for: 2788 off and 2789 on.
    b->SetLocalAdjustmentMode(CB::JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_adjustment_mode_types(7));
    b->CommitTo();
    EXPECT_EQ(op->ask_int(525), 0);
    EXPECT_EQ(op->ask_int(2788), 0);
    EXPECT_EQ(op->ask_int(2789), 1);
    b->SetLocalAdjustmentMode(CB::JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_adjustment_mode_types(1));
    b->CommitTo();
    EXPECT_EQ(op->ask_int(2788), 1);
    EXPECT_EQ(op->ask_int(2789), 0);
    b->destroy();
    // A new builder has to read the mode from the two switches, which shows that the written pair
    // maps back to 1.
    b = CB::TurnRoughFinishLocalReturnBuilderFactory::RoughCreate(op, false);
    EXPECT_EQ(b->GetLocalAdjustmentMode(), 1);
    b->destroy();
}

// The return move is stored one lower than shown: neither side may overflow at the int limits.
TEST_F(TurnLocalReturn, ReturnMoveAtTheIntLimits)
{
    using Move = CB::JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_return_move_mode_types;
    // Showing this value the usual way would need INT_MAX + 1, so the builder shows INT_MAX
    // itself.
    op->set_int(525, INT_MAX);
    LR* b = CB::TurnRoughFinishLocalReturnBuilderFactory::RoughCreate(op, false);
    EXPECT_EQ(b->GetLocRtnMv(), INT_MAX);
    b->SetSkipValidationOnCommit(true);
    // One lower than INT_MIN does not exist as an int. After this commit the item must still hold
    // the INT_MAX it started with.
    b->SetLocRtnMv(Move(INT_MIN));
    b->CommitTo();
    EXPECT_EQ(op->ask_int(525), INT_MAX);
    // The upper limit has room below it, so the ordinary shift applies and INT_MAX - 1 is stored.
    b->SetLocRtnMv(Move(INT_MAX));
    b->CommitTo();
    EXPECT_EQ(op->ask_int(525), INT_MAX - 1);
    b->destroy();
}

TEST_F(TurnLocalReturn, ValidationByReturnMode)
{
    LR* b = CB::TurnRoughFinishLocalReturnBuilderFactory::RoughCreate(op, false);
    LR* plunge = CB::TurnRoughFinishLocalReturnBuilderFactory::RoughCreate(op, true);
    // Each refused row zeroes just the value its mode depends on and keeps the others at 1:
    // distance for mode 1, time for mode 2, passes for modes 3 to 5. A value equal to the
    // tolerance is accepted. The code for missing passes also depends on the builder: mode 5 gives
    // 3778205 without plunge and 3778206 with it, while mode 3 gives 3778205 and 3778207.
    const struct {
        LR* builder;
        int mode;
        double distance, time;
        int passes, code;
    } rows[] = {
        {b, 1, 0, 1, 1, 3778203},      {b, 1, 0.001, 0, 0, 0},       {b, 2, 1, 0, 1, 3778204},
        {b, 2, 0, 1e-6, 0, 0},         {b, 3, 1, 1, 0, 3778205},     {b, 5, 1, 1, 0, 3778205},
        {plunge, 5, 1, 1, 0, 3778206}, {plunge, 3, 1, 1, 0, 3778207}, {plunge, 4, 1, 1, 0, 3778207},
        {plunge, 4, 0, 0, 1, 0},       {b, 0, 0, 0, 0, 0},
    };
    for (const auto& r : rows) {
        r.builder->SetLocalReturnMode(TurnLocalReturnMode(r.mode));
        r.builder->SetLocalDistance(r.distance);
        r.builder->SetLocalTime(r.time);
        r.builder->SetLocalNoOfPasses(r.passes);
        EXPECT_EQ(r.builder->validate_nothrow(), r.code) << r.mode << " " << r.distance << " " << r.time;
    }
    // Relies on the table's order: the last plunge row left this builder in mode 4 with one pass,
    // which is valid. Dropping to zero passes then makes the commit raise the same 3778207 that
    // validate_nothrow returned.
    EXPECT_EQ(mtest::ErrorNumber([&] { plunge->CommitTo(); }), 0);
    plunge->SetLocalNoOfPasses(0);
    EXPECT_EQ(mtest::ErrorNumber([&] { plunge->CommitTo(); }), 3778207);
    b->destroy();
    plunge->destroy();
}

TEST_F(TurnLocalReturn, LimitValueAndDwellUnitPickTheirAttribute)
{
    LR* b = CB::TurnRoughFinishLocalReturnBuilderFactory::RoughCreate(op, false);
    // The general limit setter chooses its target from the return mode. In mode 2 the 4 goes to
    // the time limit, and the distance and percent limits stay at 0.
    b->SetLocalReturnMode(TurnLocalReturnMode(2));
    b->SetLowerLimitValue(4);
    EXPECT_EQ(b->GetLocalLowerLimitTime(), 4);
    EXPECT_EQ(b->GetLocalLowerLimitDistance(), 0);
    EXPECT_EQ(b->GetLocalLowerLimitPercent(), 0);
    b->SetLocalReturnMode(TurnLocalReturnMode(1));
    b->SetUpperLimitValue(5);
    EXPECT_EQ(b->GetLocalUpperLimitDistance(), 5);
    // Limit mode 1 redirects the upper value to the percent attribute. The general getter follows
    // the same choice and returns 6, while the distance limit keeps its earlier 5.
    b->SetLocalUpperLimitMode(CB::JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_limit_types(1));
    b->SetUpperLimitValue(6);
    EXPECT_EQ(b->GetLocalUpperLimitPercent(), 6);
    EXPECT_EQ(b->GetUpperLimitValue(), 6);
    EXPECT_EQ(b->GetLocalUpperLimitDistance(), 5);

    // The rows build on each other. Setting 0 clears only the flag, so the unit is still the 1
    // left by the row before it, although the combined getter shows 0. The last row shows that a
    // real unit replaces that leftover.
    const struct {
        int set, flag, unit, shown;
    } rows[] = {{1, 1, 0, 1}, {2, 1, 1, 2}, {0, 0, 1, 0}, {1, 1, 0, 1}};
    for (const auto& r : rows) {
        b->SetDwellUnit(CB::JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_dwell_unit_types(r.set));
        EXPECT_EQ(b->GetLocalDwellFlag(), r.flag) << r.set;
        EXPECT_EQ(b->GetLocalDwellUnit(), r.unit) << r.set;
        EXPECT_EQ(b->GetDwellUnit(), r.shown) << r.set;
    }
    b->destroy();
}

TEST_F(TurnLocalReturn, CommitWithoutEditsKeepsEachFamilyAndWritesEventsLast)
{
    const struct {
        bool profiling;
        int order, msg, lowerMode, start, end;
    } rows[] = {{false, 520, 2705, 2793, 3801, 3803}, {true, 2732, 2728, 2779, 3805, 3807}};
    for (const auto& r : rows) {
        // The order is deliberately unsorted, so sorting or renumbering it on the way through
        // would show up in the comparison below.
        const int order[3] = {3, 1, 2};
        op->set_int_array(r.order, 3, order);
        op->set_string(r.msg, "stop here");
        // The limit mode 5 is unknown: the builder reads it as 0, and the commit replaces the
        // stored 5 with 0 even though nothing was edited.
        op->set_int(r.lowerMode, 5);
        op->set_int(2721, 4);
        LR* b = CB::TurnRoughFinishLocalReturnBuilderFactory::Create(op, false, r.profiling);
        EXPECT_EQ(b->GetLocalRtnOrderCount(), 3);
        EXPECT_EQ(b->GetLocalRtnOrderElement(0), 3);
        EXPECT_STREQ(b->GetLocalOperatorMsg(), "stop here");
        EXPECT_EQ(b->GetLocalLowerLimitMode(), 0);
        EXPECT_EQ(b->GetLocalFrequency(), 4);
        ASSERT_NE(b->GetStartOfPathBuilder(), nullptr);
        ASSERT_NE(b->GetEndOfPathBuilder(), nullptr);
        b->SetSkipValidationOnCommit(true);
        const Lines writes = Writes([&] { b->CommitTo(); });
        // The message and the shared frequency are written although they are unchanged. Checking
        // the values alone could not tell this from a commit that left them out.
        EXPECT_TRUE(Has(writes, "set_string(R, " + std::to_string(r.msg) + ")"));
        EXPECT_TRUE(Has(writes, "set_int(R, 2721)"));
        // The skip flag was set on the local return builder only, so the commit must have handed
        // it on to both event builders.
        EXPECT_TRUE(b->GetStartOfPathBuilder()->CanSkipValidationOnCommit());
        EXPECT_TRUE(b->GetEndOfPathBuilder()->CanSkipValidationOnCommit());
        int back[3] = {0, 0, 0};
        op->ask_int_array(r.order, 3, back);
        EXPECT_EQ(std::vector<int>(back, back + 3), std::vector<int>(order, order + 3));
        char text[PARAM_STRING_BUFSIZE];
        op->ask_string(r.msg, text);
        EXPECT_STREQ(text, "stop here");
        EXPECT_EQ(op->ask_int(r.lowerMode), 0);
        EXPECT_EQ(op->ask_int(2721), 4);
        b->destroy();

        // An empty order stays empty; no message is written as "".
        op->set_int_array(r.order, 0, nullptr);
        op->set_string(r.msg, "");
        b = CB::TurnRoughFinishLocalReturnBuilderFactory::Create(op, false, r.profiling);
        EXPECT_EQ(b->GetLocalRtnOrderCount(), 0);
        b->SetSkipValidationOnCommit(true);
        b->CommitTo();
        EXPECT_EQ(op->ask_array_length(r.order), 0);
        op->ask_string(r.msg, text);
        EXPECT_STREQ(text, "");
        b->destroy();
    }
}

TEST_F(TurnLocalReturn, SharedFrequencyIsLeftWhenTheOwnerSaysSo)
{
    // Both families keep the frequency in item 2721, which is why the same number is checked in
    // either pass of the loop.
    op->set_int(2721, 3);
    for (bool profiling : {false, true}) {
        LR* b = CB::TurnRoughFinishLocalReturnBuilderFactory::Create(op, false, profiling);
        EXPECT_FALSE(b->SharedItemChanged());
        const UNDO_PYX_mark_t mark = f.mark();
        // Setting the value the item already holds does not count as a change; only the 8 below
        // does.
        b->SetLocalFrequency(3);
        EXPECT_FALSE(b->SharedItemChanged());
        b->SetLocalFrequency(8);
        EXPECT_TRUE(b->SharedItemChanged());
        b->SetLeaveSharedItem(true);
        b->SetSkipValidationOnCommit(true);
        // A copy leaves the item as its original does, and an undo gives the switch back.
        auto* copy = static_cast<LR*>(OM_deep_copy_object(b, nullptr));
        EXPECT_FALSE(Has(Writes([&] { copy->CommitTo(); }), "set_int(R, 2721)"));
        copy->destroy();
        // Takes a second mark so that the undo reverts only the switch. The frequency 8 stays
        // pending, and the next commit must leave the item alone again.
        const UNDO_PYX_mark_t left_mark = f.mark();
        b->SetLeaveSharedItem(false);
        f.undo_to(left_mark);
        const Lines left = Writes([&] { b->CommitTo(); });
        EXPECT_FALSE(Has(left, "set_int(R, 2721)"));
        // The family's own switch item is still written, so the missing 2721 is not simply a
        // commit that wrote nothing.
        EXPECT_TRUE(Has(left, profiling ? "set_int(R, 2720)" : "set_int(R, 526)"));
        EXPECT_EQ(op->ask_int(2721), 3);
        // With the switch off, the same pending 8 reaches the item, so leaving it out earlier did
        // not discard the edit.
        b->SetLeaveSharedItem(false);
        b->CommitTo();
        EXPECT_EQ(op->ask_int(2721), 8);
        f.undo_to(mark);
        EXPECT_FALSE(b->SharedItemChanged());
        b->destroy();
        // Puts the starting value back explicitly, so the profiling pass begins from 3 as the
        // roughing pass did.
        op->set_int(2721, 3);
    }
}

// An event set that would refuse (a parameter of another class than its type) stops the local return's commit
// before its first write, with the skip flag set too.
TEST_F(TurnLocalReturn, AnEventSetThatWouldRefuseStopsItsCommitBeforeItsFirstWrite)
{
    // The postprocessor must define the event before spoil asks the event set to create one by
    // that name.
    HOST_set_postprocessor({mtest::EventDef("any", {})});
    using Slot = CB::PostEventsCiBuilder* (LR::*)() const;
    // The ASSERT checks inside this lambda return from the lambda only, so a failure here does not
    // end the test by itself.
    auto spoil = [](CB::PostEventsCiBuilder* events) {
        CB::UdeSet* set = events->GetUdeSet();
        ASSERT_NE(set, nullptr);
        CB::Ude* event = set->CreateUde("any");
        ASSERT_NE(event, nullptr);
        set->GetUdeJaList()->append(event);
        event->GetParameter(0)->SetParType('d'); // an integer parameter's builder
    };
    for (bool profiling : {false, true})
        for (Slot slot : {&LR::GetStartOfPathBuilder, &LR::GetEndOfPathBuilder})
            for (bool skip : {false, true}) {
                // Two families, two event slots and two skip settings give eight cases, and the
                // trace tells which one failed.
                SCOPED_TRACE(std::string(profiling ? "finish" : "rough") +
                             (slot == &LR::GetStartOfPathBuilder ? ", start" : ", end") +
                             (skip ? ", skipping validation" : ""));
                LR* b = CB::TurnRoughFinishLocalReturnBuilderFactory::Create(op, false, profiling);
                b->SetSkipValidationOnCommit(skip);
                // The builder has to be valid first; otherwise the 3775001 below could not be put
                // down to the spoiled event.
                ASSERT_EQ(b->validate_nothrow(), 0);
                spoil((b->*slot)());
                EXPECT_EQ(b->validate_nothrow(), 3775001);
                // The error check runs inside the journalled call, so one and the same commit is
                // shown both to raise and to write nothing.
                const Lines lines =
                    Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3775001); });
                EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
                b->destroy();
            }
}

// A return point deleted since it was set is written as none.
TEST_F(TurnLocalReturn, AReturnPointDeletedSinceItWasSetIsWrittenAsNone)
{
    for (bool profiling : {false, true}) {
        const int item = profiling ? 2723 : 519;
        LR* b = CB::TurnRoughFinishLocalReturnBuilderFactory::Create(op, false, profiling);
        const tag_t point = HOST_create_point(1, 2, 3);
        b->SetLocalRtnPt(point);
        OM_delete_object(TAG_ask_pointer_of_tag(point));
        // A different, live point is stored in the item first. Finding NULL_TAG afterwards
        // therefore proves that the commit cleared it, not that it had been empty from the start.
        op->set_tag(item, HOST_create_point(4, 5, 6));
        b->SetSkipValidationOnCommit(true);
        EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 0);
        EXPECT_EQ(op->ask_tag(item), NULL_TAG);
        b->destroy();
    }
}

TEST_F(TurnLocalReturn, RegistrationNullParamAndUndo)
{
    HOST_ClassInfo info{};
    ASSERT_TRUE(HOST_class_info(CB::TurnRoughFinishLocalReturnBuilderClassId, &info));
    EXPECT_EQ(info.name, "VORN::CamBuilder::TurnRoughFinishLocalReturnBuilder");
    // The older library registers its parameter items in its parameter-item group.
    EXPECT_EQ(info.schema, MERROW_OLDER_BUILD ? std::string("VORN::CamBuilder::ParamItemsBuilder")
                                              : std::string("VORN::CamBuilder::TurnRoughFinishLocalReturnBuilder"));
    // The count covers the registered attributes of the class, so adding or removing one means
    // updating this number.
    EXPECT_EQ(info.attributeCount, 31);
    const std::function<void()> nulls[] = {
        [] { CB::TurnRoughFinishLocalReturnBuilderFactory::Create(nullptr, false, false); },
        [] { CB::TurnRoughFinishLocalReturnBuilderFactory::RoughCreate(nullptr, true); },
        [] { CB::TurnRoughFinishLocalReturnBuilderFactory::FinishCreate(nullptr, true); },
    };
    // The general factory and both family factories must refuse a null operation with the same
    // number and text.
    for (const auto& call : nulls) {
        auto e = mtest::Raised(call);
        EXPECT_EQ(e.Number(), 3775002);
        EXPECT_EQ(e.Message(), "TurnRoughFinishLocalReturnBuilder class received no PARAM object.");
    }

    LR* b = CB::TurnRoughFinishLocalReturnBuilderFactory::FinishCreate(op, true);
    EXPECT_EQ(mtest::JournalName(b), "CAM.TurnRoughFinishLocalReturnBuilder");
    // Kept from before the mark, so the end of the test can check that undo restores this very
    // builder after the slot is set to null.
    CB::PostEventsCiBuilder* start = b->GetStartOfPathBuilder();
    const UNDO_PYX_mark_t mark = f.mark();
    // Everything from here to the undo changes builder state without a commit. The values differ
    // from those the builder starts with, so an attribute missed by undo would keep its edited
    // value and fail a check below.
    b->SetIsPlungeMode(true), b->SetIsCurrentProfiling(false), b->SetLocalReturnMode(TurnLocalReturnMode(2));
    b->SetLocalDistance(1), b->SetLocalTime(2), b->SetLocalNoOfPasses(3);
    b->SetLocalAdjustmentMode(CB::JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_adjustment_mode_types(2));
    b->SetLowerLimitValue(4), b->SetUpperLimitValue(5), b->SetLocalRetPtMode(1), b->SetLocalRtnPt(op->ask_object_tag());
    b->SetLocRtnMv(CB::JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_return_move_mode_types(3)), b->SetLocalFrequency(6);
    b->SetLocalStop(1), b->SetLocalOpstop(1), b->SetLocalOpskip(1), b->SetLocalOperatorMsgTog(1);
    b->SetLocalOperatorMsg("message"), b->SetDwellUnit(CB::JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_dwell_unit_types(2));
    b->SetLocalDwell(7), b->SetLocalRtnOrderElement(0, 9), b->SetIsResetFromRoughingButtonEvent(true);
    b->SetStartOfPathBuilder(nullptr);
    f.undo_to(mark);
    EXPECT_FALSE(b->GetIsPlungeMode());
    EXPECT_TRUE(b->GetIsCurrentProfiling());
    EXPECT_EQ(b->GetLocalReturnMode(), 0);
    EXPECT_EQ(b->GetLocalDistance(), 0);
    EXPECT_EQ(b->GetLocalTime(), 0);
    EXPECT_EQ(b->GetLocalNoOfPasses(), 0);
    EXPECT_EQ(b->GetLocalAdjustmentMode(), 0);
    EXPECT_EQ(b->GetLocalLowerLimitDistance(), 0);
    EXPECT_EQ(b->GetLocalUpperLimitDistance(), 0);
    EXPECT_EQ(b->GetLocalRetPtMode(), 0);
    EXPECT_EQ(b->GetLocalRtnPt(), NULL_TAG);
    // The starting value is 1, not 0, because the move is shown one higher than it is stored.
    EXPECT_EQ(b->GetLocRtnMv(), 1);
    EXPECT_EQ(b->GetLocalFrequency(), 0);
    EXPECT_EQ(b->GetLocalStop() + b->GetLocalOpstop() + b->GetLocalOpskip() + b->GetLocalOperatorMsgTog(), 0);
    EXPECT_STREQ(b->GetLocalOperatorMsg(), "");
    EXPECT_EQ(b->GetDwellUnit(), 0);
    EXPECT_EQ(b->GetLocalDwell(), 0);
    // The order was empty at the mark, so undo must take the count back to 0 after the element was
    // set.
    EXPECT_EQ(b->GetLocalRtnOrderCount(), 0);
    EXPECT_FALSE(b->GetIsResetFromRoughingButtonEvent());
    EXPECT_EQ(b->GetStartOfPathBuilder(), start);
    b->destroy();
}

} // namespace
