// Cylinder and thread milling operations: the cut patterns and the items they share, the checks of the advance per
// turn by part units, the order of the commits, the feature-operation data, and the edits an undo takes back.
#include "corvane/feature_operation.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_ArcOutputTypeCiBuilder.hpp"
#include "milling/CamBuilder_CutParameters.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "framework/CamBuilder_InheritableExtendFeed.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "holes/CamBuilder_AxialCMStepover.hpp"
#include "holes/CamBuilder_CylinderMillingBuilder.hpp"
#include "holes/CamBuilder_CylinderMillingCutParameters.hpp"
#include "holes/CamBuilder_NcmCylinderMachining.hpp"
#include "holes/CamBuilder_RadialCMStepover.hpp"
#include "holes/CamBuilder_ThreadMillingBuilder.hpp"
#include "holes/CamBuilder_ThreadMillingCutParameters.hpp"
#include "holes/CamBuilder_ThreadMillingStepoverBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/eq.hpp"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;
using HelicalOperationsCylinder = CB::CylinderMillingBuilder;

// Takes a plain integer so that the tests can also pass values such as 3 and -1, which the setter
// has to cope with.
CB::JA_CYLINDER_MILLING_BUILDER_cut_pattern_types Pattern(int p)
{
    return static_cast<CB::JA_CYLINDER_MILLING_BUILDER_cut_pattern_types>(p);
}
// Also used with 2, which the validation treats like 1, as the ramp angle.
CB::JA_CYLINDER_MILLING_BUILDER_depth_per_revolution_types Advance(int a)
{
    return static_cast<CB::JA_CYLINDER_MILLING_BUILDER_depth_per_revolution_types>(a);
}

using InheritableToolDepSetter = CB::InheritableToolDepBuilder* (HelicalOperationsCylinder::*)() const;

// One cylinder and one thread operation in the same group. They are made from f and g, so the
// members have to stay in this order.
struct HelicalOperation : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    Cam::CylinderMilling* c = f.make_operation<Cam::CylinderMilling>("C", g);
    Cam::ThreadMilling* t = f.make_operation<Cam::ThreadMilling>("T", g);
};

// The position of the first write of the item to the object among the lines; -1 for none.
int HelicalOperationsWriteOf(const Lines& lines, const std::string& object, int item)
{
    // The bracket ties the object to the first argument, and the comma or bracket looked for after
    // the number stops a shorter item from matching a longer one: 745 is not found in "(C, 7453,
    // 8)".
    const std::string key = "(" + object + ", " + std::to_string(item);
    auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(key + ",") != l.npos || l.find(key + ")") != l.npos;
    });
    return at == lines.end() ? -1 : static_cast<int>(at - lines.begin());
}

// The items of the object are written, each first written after the one before.
void ExpectWrittenInOrder(const Lines& lines, const std::string& object, const std::vector<int>& items)
{
    // A missing item also gives -1, and since -1 is not greater than -1 the check fails even when
    // the first item of the list is absent.
    int last = -1;
    for (int item : items) {
        const int at = HelicalOperationsWriteOf(lines, object, item);
        EXPECT_GT(at, last) << object << " " << item;
        // Keeps the furthest position reached. If the last write was at 4 and the next item is
        // missing, the bound stays 4 and does not drop to -1 for the items that follow.
        last = std::max(at, last);
    }
}

// Items 10, 11 and 15 read as patterns 0, 1 and 2, and the other values tried read as 0. The raw
// value is held beside the pattern, so a commit does not overwrite a value that the builder has no
// pattern for.
TEST_F(HelicalOperation, CutPatternReadsTheItemAndKeepsItsRawValue)
{
    for (auto [value, pattern] : {std::pair{10, 0}, {11, 1}, {15, 2}, {12, 0}, {0, 0}}) {
        c->set_int(300, value);
        HelicalOperationsCylinder* b = CB::CylinderMillingBuilderFactory::Create(c);
        EXPECT_EQ(b->GetCutPattern(), pattern) << value;
        EXPECT_EQ(b->GetCutPatternValue(), value);
    }
    // 12 reads as pattern 0 and goes back as it came.
    c->set_int(300, 12);
    HelicalOperationsCylinder* b = CB::CylinderMillingBuilderFactory::Create(c);
    // The commit passes without an axial distance being set, because 12 counts as pattern 0 and
    // that pattern puts no check on the advance per turn.
    Lines commit = Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(commit[static_cast<std::size_t>(HelicalOperationsWriteOf(commit, "C", 300))], "set_int(C, 300, 12)");

    // The setter, unlike the read, takes the values it does not know as the last pattern: 3 and -1
    // both store 15.
    for (auto [pattern, value] : {std::pair{0, 10}, {1, 11}, {2, 15}, {3, 15}, {-1, 15}}) {
        b->SetCutPattern(Pattern(pattern));
        EXPECT_EQ(b->GetCutPatternValue(), value) << pattern;
    }
}

// The flag is kept in item 306, where 2 reads as true and true is written as 2. After the undo the
// flag is still false, which shows that its setter leaves nothing for an undo to restore.
TEST_F(HelicalOperation, OppositeDirectionIsStoredWithoutAnUndoLog)
{
    c->set_int(306, 2);
    HelicalOperationsCylinder* b = CB::CylinderMillingBuilderFactory::Create(c);
    EXPECT_TRUE(b->GetOppositeDirection());
    UNDO_PYX_mark_t mark = f.mark();
    b->SetOppositeDirection(false);
    f.undo_to(mark);
    EXPECT_FALSE(b->GetOppositeDirection());
    b->SetOppositeDirection(true);
    EXPECT_EQ(HelicalOperationsWriteOf(Fixture::journal_of([&] { b->commit(); }), "C", 306) >= 0, true);
    EXPECT_EQ(c->ask_int(306), 2);
}

// Only the advance in force is checked, and only for patterns 1 and 2. A ramp of 89.9 passes with
// a distance of 0, and a distance at the minimum passes with a ramp of 90. A bad distance gives
// 3779801, a bad ramp 3779802.
TEST_F(HelicalOperation, AdvancePerTurnChecksByPatternAndPartUnits)
{
    HOST_set_length_tolerance(1e-6); // small beside the minimum of the units
    const double L = EQ_ask_length_tolerance();
    struct Case {
        const char* name;
        int pattern;
        int advance; // 0: axial distance, else the ramp angle
        double angle;
        double distance;
        int code;
    };
    // The millimetre minimum is the inch minimum converted: 0.00001 * 25.4 = 0.000254. So 0.0001
    // is refused here and accepted in the inch part below. The cases at the minimum add the length
    // tolerance L to stay clear of the limit.
    const Case cases[] = {
        {"pattern 0 checks neither", 0, 1, 90, 0, 0},
        {"pattern 0, axial", 0, 0, 90, -5, 0},
        {"ramp 90", 1, 1, 90, 0, 3779802},
        {"ramp 89.9", 1, 1, 89.9, 0, 0},
        {"ramp below the minimum", 2, 2, 0.0001, 5, 3779802},
        {"ramp of the minimum", 2, 1, 0.000254 + L, 5, 0},
        {"axial 0.0001 in millimetres", 1, 0, 90, 0.0001, 3779801},
        {"axial of the minimum", 2, 0, 90, 0.000254 + L, 0},
    };
    for (const Case& k : cases) {
        // Each case makes its own builder and is undone afterwards, so no setting reaches the next
        // case.
        UNDO_PYX_mark_t mark = f.mark();
        HelicalOperationsCylinder* b = CB::CylinderMillingBuilderFactory::Create(c);
        b->SetCutPattern(Pattern(k.pattern));
        b->SetDepthPerRevolution(Advance(k.advance));
        b->GetRampAngle()->SetValue(k.angle);
        b->GetAxialDistance()->SetValue(k.distance);
        EXPECT_EQ(b->validate_nothrow(), k.code) << k.name;
        f.undo_to(mark);
    }
    // An inch part's minimum is 0.00001.
    Fixture inch(Fixture::Inch);
    auto* i = inch.make_operation<Cam::CylinderMilling>("I", inch.group("GI"));
    HelicalOperationsCylinder* b = CB::CylinderMillingBuilderFactory::Create(i);
    b->SetCutPattern(Pattern(1));
    b->GetAxialDistance()->SetValue(0.0001);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->GetAxialDistance()->SetValue(0.000005);
    EXPECT_EQ(b->validate_nothrow(), 3779801);
    // The stepovers first.
    b->GetAxialStepover()->GetDistanceBuilder()->SetValue(-1);
    EXPECT_EQ(b->validate_nothrow(), 3776510);
}

// The items get one set of values before creation and the builder another, so the commit has real
// changes to write. Pattern 0 uses the axial stepover and no advance, pattern 1 an advance and no
// axial stepover, pattern 2 both.
TEST_F(HelicalOperation, CylinderCommitsItsItemsInOrderAndOnlyWhatThePatternUses)
{
    c->set_real(7453, 8);
    c->set_real(224, 1);
    c->set_real(7451, 2);
    c->set_real(6125, 10);
    HelicalOperationsCylinder* b = CB::CylinderMillingBuilderFactory::Create(c);
    // Despite the alias name these are getters; the value is set on the builder they return. All
    // four diameters get 9 because they share item 7453, so the one in force differs from the
    // stored 8 whatever the pattern.
    for (InheritableToolDepSetter set : {&HelicalOperationsCylinder::GetHelixDiameter, &HelicalOperationsCylinder::GetSpiralThickness,
                                        &HelicalOperationsCylinder::GetStartDiameter, &HelicalOperationsCylinder::GetBlankDistance})
        (b->*set)()->SetValue(9);
    b->GetMinimumHelixDiameter()->SetValue(3);
    b->GetAxialDistance()->SetValue(4);
    b->GetRampAngle()->SetValue(20);

    struct Case {
        int pattern;
        int advance;
        int advanceItem;
        bool axialStepover;
    };
    for (Case k : {Case{0, 0, 0, true}, Case{1, 0, 7451, false}, Case{1, 1, 6125, false}, Case{2, 1, 6125, true},
                   Case{2, 0, 7451, true}}) {
        // Set after the edits above, so the undo at the end of a case takes back the commit and
        // the pattern but keeps those edits for the next case.
        UNDO_PYX_mark_t mark = f.mark();
        b->SetCutPattern(Pattern(k.pattern));
        b->SetDepthPerRevolution(Advance(k.advance));
        Lines commit = Fixture::journal_of([&] { b->commit(); });
        // Feeds (the cut feed), radial stepover, cut parameters, the pattern and its diameter.
        std::vector<int> order = {17, 270, 405, 300, 7453};
        if (k.pattern != 0)
            order.insert(order.end(), {7450, k.advanceItem});
        if (k.axialStepover)
            order.push_back(7236);
        // The diameter choice, the direction, the minimum helix diameter, cleanup, then the operation base.
        order.insert(order.end(), {7452, 306, 224, 7454, 5501});
        ExpectWrittenInOrder(commit, "C", order);
        EXPECT_EQ(HelicalOperationsWriteOf(commit, "C", 7450) >= 0, k.pattern != 0) << k.pattern;
        EXPECT_EQ(HelicalOperationsWriteOf(commit, "C", 7236) >= 0, k.axialStepover) << k.pattern;
        // The advance not in force is left alone.
        EXPECT_EQ(HelicalOperationsWriteOf(commit, "C", k.advanceItem == 6125 ? 7451 : 6125), -1) << k.pattern;
        f.undo_to(mark);
    }
}

// Item 7453 holds one number that four builders can stand for. Pattern 1 reads it as start
// diameter or blank distance, pattern 2 as helix diameter or spiral thickness, and the choice in
// item 7452 picks between the two: 0 for the first, 1 for the second.
TEST_F(HelicalOperation, TheSharedDiameterGoesBackThroughTheChoiceInForce)
{
    c->set_int(300, 11);
    c->set_real(7453, 5);
    c->set_int(7452, 0);
    HelicalOperationsCylinder* b = CB::CylinderMillingBuilderFactory::Create(c);
    EXPECT_DOUBLE_EQ(b->GetStartDiameter()->GetValue(), 5);
    // Pattern 2 keeps the value and reads it as the helix diameter.
    b->SetCutPattern(Pattern(2));
    EXPECT_DOUBLE_EQ(b->GetHelixDiameter()->GetValue(), 5);
    // Pattern 2 checks the advance per turn, so without a valid axial distance the commits below
    // would be refused.
    b->GetAxialDistance()->SetValue(1);
    b->GetBlankDistance()->SetValue(7); // not in force
    Lines commit = Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(c->ask_real(7453), 5);
    EXPECT_EQ(commit[static_cast<std::size_t>(HelicalOperationsWriteOf(commit, "C", 7452))], "set_int(C, 7452, 0)");

    // The diameter choices by pattern.
    b->SetDiameterForHelix(static_cast<CB::JA_CYLINDER_MILLING_BUILDER_diameter_for_helix_types>(1));
    b->GetSpiralThickness()->SetValue(6);
    b->commit();
    EXPECT_EQ(c->ask_real(7453), 6);
    EXPECT_EQ(c->ask_int(7452), 1);
    b->SetCutPattern(Pattern(1));
    b->SetBlankDiameter(static_cast<CB::JA_CYLINDER_MILLING_BUILDER_blank_diameter_types>(1));
    b->commit();
    // The 7 was given to the blank distance before the first commit. The builder held it through
    // two commits that did not write it, until pattern 1 with choice 1 brought it into force.
    EXPECT_EQ(c->ask_real(7453), 7);
}

// The stored 11 and 1 must not come through: the pattern value stays 0 and the cleanup flag false.
// The commit then leaves the five items alone, so those defaults do not overwrite what is stored.
TEST_F(HelicalOperation, NotApplicableItemsAreNeitherReadNorWritten)
{
    c->set_int(300, 11);
    c->set_int(7454, 1);
    Fixture::not_applicable(c, {300, 7452, 7450, 306, 7454});
    HelicalOperationsCylinder* b = CB::CylinderMillingBuilderFactory::Create(c);
    EXPECT_EQ(b->GetCutPatternValue(), 0);
    EXPECT_FALSE(b->HasCleanupPasses());
    b->GetAxialDistance()->SetValue(1);
    Lines commit = Fixture::journal_of([&] { b->commit(); });
    for (int item : {300, 7452, 7450, 306, 7454})
        EXPECT_EQ(HelicalOperationsWriteOf(commit, "C", item), -1) << item;
}

// The order differs from the cylinder's: both stepovers go in before the cut parameters, the axial
// one first, while the cylinder writes its axial stepover only after the pattern and the advance.
TEST_F(HelicalOperation, ThreadCommitsInOrder)
{
    t->set_int(7233, 3);
    CB::ThreadMillingBuilder* b = CB::ThreadMillingBuilderFactory::Create(t);
    EXPECT_EQ(b->GetSpringPasses(), 3);
    EXPECT_EQ(b->GetAxialStepover()->GetStepoverTypeParamIndex(), 7236);
    EXPECT_EQ(b->GetRadialStepover()->GetStepoverTypeParamIndex(), 270);
    b->SetSpringPasses(4);
    Lines commit = Fixture::journal_of([&] { b->commit(); });
    ExpectWrittenInOrder(commit, "T", {17, 7236, 270, 405, 7233, 5501});
    EXPECT_EQ(t->ask_int(7233), 4);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // A negative radial distance gives the same code as the negative axial stepover of the
    // cylinder, so the code does not tell which stepover failed.
    b->GetRadialStepover()->GetInheritableDistance()->SetValue(-1);
    EXPECT_EQ(b->validate_nothrow(), 3776510);
}

TEST_F(HelicalOperation, BothOwnTheirPartsAndHandThemselvesToTheFeatureOperation)
{
    HelicalOperationsCylinder* cb = CB::CylinderMillingBuilderFactory::Create(c);
    CB::ThreadMillingBuilder* tb = CB::ThreadMillingBuilderFactory::Create(t);
    // Creation alone registers the builder's tag with its operation; nothing has been committed at
    // this point.
    EXPECT_EQ(HOST_feature_operation_builder(c), cb->GetObjectTag());
    EXPECT_EQ(HOST_feature_operation_builder(t), tb->GetObjectTag());
    EXPECT_NE(dynamic_cast<CB::NcmCylinderMachining*>(cb->GetNonCuttingBuilder()), nullptr);
    // The thread builder has the hole machining kind of non-cutting moves and must not get the
    // cylinder one. The cast to NcmHoleMachining alone would not show this if the cylinder class
    // derives from it.
    EXPECT_EQ(dynamic_cast<CB::NcmCylinderMachining*>(tb->GetNonCuttingBuilder()), nullptr);
    EXPECT_NE(dynamic_cast<CB::NcmHoleMachining*>(tb->GetNonCuttingBuilder()), nullptr);
    EXPECT_NE(dynamic_cast<CB::CylinderMillingCutParameters*>(cb->GetCutParameters()), nullptr);
    EXPECT_NE(dynamic_cast<CB::ThreadMillingCutParameters*>(tb->GetCutParameters()), nullptr);
    EXPECT_NE(cb->GetFeedsBuilder(), nullptr);
    for (CB::OperationBuilder* b : {static_cast<CB::OperationBuilder*>(cb), static_cast<CB::OperationBuilder*>(tb)}) {
        std::vector<int> types;
        b->GetValidMotionOutputTypes(types);
        EXPECT_EQ(types, (std::vector<int>{-1, 1}));
    }
    // The pair type is spelled out so that both builders convert to the common base pointer;
    // deduced types would differ between the two entries.
    for (auto [b, name] : {std::pair<JAX_BASE_BUILDER*, const char*>{cb, "CAM.CylinderMillingBuilder"},
                           {tb, "CAM.ThreadMillingBuilder"}}) {
        char* text = b->ask_journal_class_name();
        EXPECT_STREQ(text, name);
        SM_free(text);
    }
    // A plain operation has no feature-operation data to tell.
    OPR* plain = f.operation("P", g);
    Lines made = Fixture::journal_of([&] { CB::CylinderMillingBuilderFactory::Create(plain); });
    // A search from the end limited to position 0 matches only at the start of the line, so this
    // asks whether the line begins with SetBuilder.
    auto told = [](const std::string& l) { return l.rfind("SetBuilder", 0) == 0; };
    EXPECT_TRUE(std::none_of(made.begin(), made.end(), told));
}

// The cut parameters' tolerances go in before the arc output takes its fit bounds from them: a fit they leave out
// of bounds is refused before the first write, whatever the flag.
TEST_F(HelicalOperation, ArcOutputFitUnderTheTolerancesWrittenFirstIsRefusedFirst)
{
    const struct {
        const char* name;
        // Returns the common base, so that one loop body serves both operations.
        std::function<CB::OperationBuilder*()> create;
    } cases[] = {
        {"cylinder", [&] { return CB::CylinderMillingBuilderFactory::Create(c); }},
        {"thread", [&] { return CB::ThreadMillingBuilderFactory::Create(t); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        CB::OperationBuilder* b = k.create();
        ASSERT_NE(b->GetArcOutputTypeCiBuilder(), nullptr);
        // No tolerances yet: a NURBS fit of 0, within bounds of 0.
        EXPECT_EQ(b->GetArcOutputTypeCiBuilder()->GetNurbsFitTolerance(), 0.0);
        b->GetCutParameters()->SetPartInTol(-0.03);
        b->GetCutParameters()->SetPartOutTol(-0.03);
        // The arc output still passes on its own, since it has not yet taken the bounds from the
        // changed tolerances. The operation's validation, which brings the two together, fails.
        EXPECT_EQ(b->GetArcOutputTypeCiBuilder()->validate_nothrow(), 0);
        EXPECT_NE(b->validate_nothrow(), 0);
        b->SetSkipValidationOnCommit(true);
        // Started after the edits, so the empty list below speaks of the commit alone: it raises
        // 3776581 although validation is skipped, and leaves no half-written operation.
        Fixture::start_journal();
        EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3776581);
        EXPECT_EQ(Fixture::journal_lines(), Lines{});
        b->destroy();
    }
}

// The commit hands the feeds the operation's skip flag: feeds told to skip their own validation still validate in
// the commit of an operation that does not skip, so its validation answers theirs and nothing is written.
TEST_F(HelicalOperation, FeedsValidateByTheOperationsSkipFlag)
{
    const struct {
        const char* name;
        std::function<CB::OperationBuilder*()> create;
    } cases[] = {
        {"cylinder", [&] { return CB::CylinderMillingBuilderFactory::Create(c); }},
        {"thread", [&] { return CB::ThreadMillingBuilderFactory::Create(t); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        CB::OperationBuilder* b = k.create();
        CB::FeedsBuilder* feeds = b->GetFeedsBuilder();
        ASSERT_NE(feeds, nullptr);
        // An engage feed of 0 per minute is a value the feeds refuse with 3775254. The test needs
        // such an error to see whether the feeds were validated at all.
        feeds->GetFeedEngageBuilder()->SetUnit(CB::JA_CAM_TYPEDEFS_feed_rate_unit_per_minute);
        feeds->GetFeedEngageBuilder()->SetValue(0);
        feeds->SetSkipValidationOnCommit(true);
        // The flag set on the feeds has no effect here: the operation's own flag is untouched, so
        // the same code comes from the validation and from the commit.
        EXPECT_EQ(b->validate_nothrow(), 3775254);
        Fixture::start_journal();
        EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775254);
        EXPECT_EQ(Fixture::journal_lines(), Lines{});
        b->destroy();
    }
}

// Both operations share one error number, and only the class name in the message tells them apart.
TEST_F(HelicalOperation, ANullParamRaisesWithTheClassName)
{
    auto cylinder = mtest::Raised([] { CB::CylinderMillingBuilderFactory::Create(nullptr); });
    EXPECT_EQ(cylinder.Number(), 3775002);
    EXPECT_EQ(cylinder.Message(), "CylinderMillingBuilder class received no PARAM object.");
    auto thread = mtest::Raised([] { CB::ThreadMillingBuilderFactory::Create(nullptr); });
    EXPECT_EQ(thread.Number(), 3775002);
    EXPECT_EQ(thread.Message(), "ThreadMillingBuilder class received no PARAM object.");
}

// No items are set beforehand, so the values return to 0, and the pattern's raw value goes back to
// 0 and not to the 10 that choosing pattern 0 would store. The opposite direction is left out
// because its setter is not logged. A new logged setter belongs between the mark and the undo.
TEST_F(HelicalOperation, UndoTakesBackEveryLoggedSetter)
{
    HelicalOperationsCylinder* b = CB::CylinderMillingBuilderFactory::Create(c);
    CB::ThreadMillingBuilder* tb = CB::ThreadMillingBuilderFactory::Create(t);
    UNDO_PYX_mark_t mark = f.mark();
    b->SetCutPattern(Pattern(2));
    b->SetBlankDiameter(static_cast<CB::JA_CYLINDER_MILLING_BUILDER_blank_diameter_types>(1));
    b->SetDiameterForHelix(static_cast<CB::JA_CYLINDER_MILLING_BUILDER_diameter_for_helix_types>(1));
    b->SetDepthPerRevolution(Advance(1));
    b->SetCleanupPasses(true);
    tb->SetSpringPasses(9);
    f.undo_to(mark);
    EXPECT_EQ(b->GetCutPatternValue(), 0);
    EXPECT_EQ(int{b->GetBlankDiameter()}, 0);
    EXPECT_EQ(int{b->GetDiameterForHelix()}, 0);
    EXPECT_EQ(int{b->GetDepthPerRevolution()}, 0);
    EXPECT_FALSE(b->HasCleanupPasses());
    EXPECT_EQ(tb->GetSpringPasses(), 0);
}

} // namespace
