// The non-cutting moves of the lathe operations: which sub-builders each kind makes and when, the checks of the
// avoidance settings against each other and the order of all checks, the write orders, the items several
// builders share, the thread local return as one value, registration, a missing PARAM and undo.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "geometry/CamBuilder_SmartObjectCompBuilder.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "merrow_carries.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "milling/CamBuilder_Cutcom.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "framework/CamBuilder_Ude.hpp"
#include "framework/CamBuilder_UdeParameter.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "kelmora/list.hpp"
#include "support/events.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_NcmTurnRoughBuilder.hpp"
#include "turning/CamBuilder_NcmTurnRoughFinishBuilder.hpp"
#include "turning/CamBuilder_NcmTurnThreadBuilder.hpp"
#include "turning/CamBuilder_NcmTurningBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceApproachBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceClearanceBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceDepartureBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceFromBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceGeomBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceGohomeBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidancePathPointsBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceReturnBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceStartBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceStartOfEngageBuilder.hpp"
#include "turning/CamBuilder_TurnEngageRetractBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishLocalReturnBuilder.hpp"
#include "turning/CamBuilder_TurnThreadEngageRetractBuilder.hpp"
#include "turning/avoidance.hpp"
#if MERROW_CARRIES(RoughTurningBuilder)
#include "turning/CamBuilder_RoughTurningBuilder.hpp"
#endif
#include "wendal/eq.hpp"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Tests the builders of non-cutting moves on turning operations: how they make their sub-builders,
// read items, validate and commit. Nearly every test makes a builder on the fixture's operation R,
// edits it or its sub-builders, and compares validation codes, the writes found in the journal, or
// the items left in R. The journal is turned into lines of accessor, item and value, and the order
// of those lines is taken as the commit order. Builders read R when they are made or on InitFrom,
// so a test sets the items first. The kind declared here derives from TROPR and serves to show
// which rules hold for the exact class only.
CORVANE_DECLARE_KIND(TROPR_ncm, TROPR, "VORN::Test::TROPR_ncm");
CORVANE_DEFINE_KIND(TROPR_ncm);

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

// Lets the tests pass plain numbers, such as 5 for a move type that needs a point, to setters that
// take an enumeration. Nothing checks the number, so values outside the enumeration get through as
// well, which the tests of odd values use.
template <class E>
E NcmEnum(int v)
{
    return static_cast<E>(v);
}

// Holds one rough operation named R. The helpers that read the journal look for that name, so they
// see nothing of a builder made on another operation.
struct NcmTurningMoves : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    TROPR* rough = f.make_operation<TROPR>("R", g);

    NcmTurningMoves()
    {
        HOST_set_length_tolerance(0.001);
        HOST_set_number_tolerance(1e-6);
        // Thread engage and retract write two vector entries; the items hold them from the start.
        const double along[2] = {1, 0};
        // The vector (1, 0) is not zero, so a thread move of type 1 passes its check by default.
        // ValidationOrder overwrites both items with zeros to get the refusal.
        rough->set_length_array(3375, 2, along);
        rough->set_length_array(3380, 2, along);
    }

    // The setting (avoidance.hpp) with a from point, the start point mode 1 unless it says otherwise.
    using Avoidance = ttest::AvoidanceSetting;
    // Sets every mode of the avoidance builders, so one builder can go through many settings
    // without carrying a mode over from the last. The setting is taken by value because the start
    // mode may be changed here.
    static void Apply(CB::NcmTurningBuilder* b, Avoidance s, tag_t point)
    {
        // The shared helper skips a start mode below 0, which would leave the mode of an earlier
        // call in place. An explicit 0 is kept, as ValidationOrder needs it.
        if (s.startMode < 0)
            s.startMode = 1;
        ttest::ApplyAvoidance(b, s);
        b->GetAvoidanceFromBuilder()->SetFromPoint(point);
    }
    // A point for the avoidance moves that need one: a point, as their components refuse any other object.
    static tag_t Point() { return HOST_create_point(1, 2, 0); }

    // The writes of R, each as "accessor(R, item)" with its value after " = ".
    static Lines Writes(const std::function<void()>& call)
    {
        Lines out;
        // Accessor calls have to be asked for; with them shown, each write of an item is one
        // journal line.
        for (const std::string& line : Fixture::journal_of(call, Fixture::ShowAccessors{})) {
            const std::size_t at = line.find("(R, ");
            // Drops the reads, the calls on other objects and the lines of other operations; what
            // is left begins with set_ or commit_ and names R.
            if (at == std::string::npos || (line.rfind("set_", 0) != 0 && line.rfind("commit_", 0) != 0))
                continue;
            // For "set_int(R, 27, 1)" the search starts behind "(R, " and finds the comma after
            // 27. The line becomes "set_int(R, 27) = 1": the text up to that comma, a bracket, and
            // the value without the closing bracket.
            const std::size_t comma = line.find(',', at + 4);
            out.push_back(line.substr(0, comma) + ") = " + line.substr(comma + 2, line.size() - comma - 3));
        }
        return out;
    }
    // The lines that write the item, with their values.
    static Lines WritesOf(const Lines& writes, int item)
    {
        Lines out;
        // The closing bracket belongs to the key; without it item 27 would also match 2701.
        const std::string key = "(R, " + std::to_string(item) + ")";
        for (const std::string& line : writes)
            if (line.find(key) != std::string::npos)
                out.push_back(line.substr(line.find(" = ") + 3));
        return out;
    }
    // Where the first write of the item lies at or after `from`; -1 for none.
    static int FirstWrite(const Lines& writes, const std::string& accessor, int item, int from = 0)
    {
        // The accessor is part of the key and must open the line, so a set_real_value of the same
        // item does not count as its set_int.
        const std::string key = accessor + "(R, " + std::to_string(item) + ")";
        for (int k = from; k < static_cast<int>(writes.size()); ++k)
            if (writes[static_cast<std::size_t>(k)].rfind(key, 0) == 0)
                return k;
        return -1;
    }
    // Each (accessor, item) is first written after the one before it.
    static void ExpectInOrder(const Lines& writes, const std::vector<std::pair<std::string, int>>& order)
    {
        // Starting at -1 makes the first search begin at index 0. Each later search begins behind
        // the last match, so an item that was also written earlier still passes if it is written
        // again in its place.
        int at = -1;
        for (const auto& [accessor, item] : order) {
            const int k = FirstWrite(writes, accessor, item, at + 1);
            // A write that is not found gives -1, which is never greater than the last position,
            // so it fails here. The position then stays put, and the remaining pairs are still
            // checked from there.
            EXPECT_GT(k, at) << accessor << " " << item;
            if (k >= 0)
                at = k;
        }
    }
};

// ---- checks

// The rows are those of the avoidance geometry group as well (test_turn_avoidance.cpp): one check serves both.
TEST_F(NcmTurningMoves, CrossChecksOnAnOtherwiseValidOperation)
{
    const tag_t point = Point();
    CB::NcmTurningBuilder* b = CB::NcmTurningBuilderFactory::Create(rough);
    // One builder serves all rows, so each row also shows that the code of the row before it is
    // gone once the setting changes.
    for (const ttest::AvoidanceCrossCheckRow& r : ttest::AvoidanceCrossChecks()) {
        Apply(b, r.s, point);
        EXPECT_EQ(b->validate_nothrow(), r.code) << r.what;
    }
    b->destroy();

    // The departure as the operation stores it: on (2525) and kind 1 (2511) is mode 2.
    rough->set_int(2525, 1);
    rough->set_int(2511, 1);
    // Item 2524 belongs to the approach. With 0 there, departure mode 2 has no approach, the same
    // case as the row "departure 2 without approach", so the same code 3775330 is due.
    rough->set_int(2524, 0);
    b = CB::NcmTurningBuilderFactory::Create(rough);
    EXPECT_EQ(b->GetAvoidanceDepartureBuilder()->GetDeparturePathMode(), 2);
    EXPECT_EQ(b->validate_nothrow(), 3775330);
    b->destroy();
}

TEST_F(NcmTurningMoves, ReturnAfterDepartureOnlyOnTheExactOperationClasses)
{
    const tag_t point = Point();
    for (const ttest::AvoidanceClassRow& r : ttest::AvoidanceClassRows<TROPR_ncm>(f, g, rough)) {
        CB::NcmTurningBuilder* b = CB::NcmTurningBuilderFactory::Create(r.param);
        // The one setting that gives 3775341: a departure together with return motion 1. The
        // drilling operation and the derived kind get the very same setting and must answer 0.
        Apply(b, {.departureMode = 1, .returnMotion = 1, .returnMode = 1}, point);
        EXPECT_EQ(b->validate_nothrow(), r.code) << r.what;
        b->destroy();
    }
}

// The avoidance builders' own codes come first, in attribute order; cutter compensation after the cross checks;
// then each kind's own builders.
TEST_F(NcmTurningMoves, ValidationOrder)
{
    const tag_t point = Point();
    CB::NcmTurnRoughBuilder* b = CB::NcmTurnRoughBuilderFactory::Create(rough);
    // Lays two refusals on top of each other: a start point mode with no point, and departure mode
    // 2 without an approach. The second is a cross check and may only show once the first is
    // cleared.
    Apply(b, {.startMode = 0, .approachMode = 0, .departureMode = 2}, NULL_TAG);
    // Apply set the from mode to 1 while giving no point. With mode 0 the first code to come up is
    // the start point's.
    b->GetAvoidanceFromBuilder()->SetFromPointMode(NcmEnum<CB::TurnAvoidanceFromBuilder::from_point_modes>(0));
    EXPECT_EQ(b->validate_nothrow(), 3775310); // the start point is missing
    b->GetAvoidanceStartBuilder()->SetStartPoint(point);
    EXPECT_EQ(b->validate_nothrow(), 3775330);

    CB::Cutcom* cutcom = b->GetCutcomBuilder();
    // Type 7 is refused with 3875290, but the cross check still stands in front of it, so the
    // answer does not change yet.
    cutcom->SetType(NcmEnum<CB::JA_CUTCOM_types>(7));
    EXPECT_EQ(b->validate_nothrow(), 3775330);
    // The default setting clears the cross check and leaves the compensation type alone, which
    // brings its code to the front.
    Apply(b, {}, point);
    EXPECT_EQ(b->validate_nothrow(), 3875290);

    // The profile engage, the profile retract, the local return: each code shows once those before it pass.
    const auto pointType = NcmEnum<CB::JA_TURN_ENGAGE_RETRACT_BUILDER_types>(5);
    // Three more refusals are prepared behind the compensation's: engage and retract of a type
    // that needs a point, and a local return switched on with distance 0. Each correction below
    // uncovers exactly the next one.
    b->GetEngageProfileBuilder()->SetEngageRetractType(pointType);
    b->GetRetractProfileBuilder()->SetEngageRetractType(pointType);
    b->GetLocalReturnBuilder()->SetLocalReturnMode(NcmEnum<CB::JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_mode_types>(1));
    b->GetLocalReturnBuilder()->SetLocalDistance(0);
    EXPECT_EQ(b->validate_nothrow(), 3875290);
    // From here the codes come up one by one: 3778105 for the engage, 3778111 for the retract,
    // 3778203 for the local return. The last is cleared by switching the return off, the distance
    // staying 0.
    cutcom->SetType(NcmEnum<CB::JA_CUTCOM_types>(0));
    EXPECT_EQ(b->validate_nothrow(), 3778105);
    b->GetEngageProfileBuilder()->SetPoint(point);
    EXPECT_EQ(b->validate_nothrow(), 3778111);
    b->GetRetractProfileBuilder()->SetPoint(point);
    EXPECT_EQ(b->validate_nothrow(), 3778203);
    b->GetLocalReturnBuilder()->SetLocalReturnMode(NcmEnum<CB::JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_mode_types>(0));
    EXPECT_EQ(b->validate_nothrow(), 0);

    // The nine engage and retract builders in table order, then the rough local return.
    CB::TurnEngageRetractBuilder* const moves[] = {
        b->GetEngageLevelBlankBuilder(),  b->GetEngageLevelPartBuilder(),   b->GetEngageLevelSafeBuilder(),
        b->GetEngagePlungeBuilder(),      b->GetEngageFirstPlungeBuilder(), b->GetRetractLevelBlankBuilder(),
        b->GetRetractLevelPartBuilder(),  b->GetRetractPlungeBuilder(),     b->GetRetractFirstPlungeBuilder()};
    // All nine moves lack their point at once, so the order of the codes shows the order in which
    // the owner asks them.
    for (CB::TurnEngageRetractBuilder* move : moves)
        move->SetEngageRetractType(pointType);
    b->GetRoughLocalReturnBuilder()->SetLocalReturnMode(
        NcmEnum<CB::JA_TURN_ROUGH_FINISH_LOCAL_RETURN_BUILDER_mode_types>(1));
    b->GetRoughLocalReturnBuilder()->SetLocalDistance(0);
    // Engages of contexts 1 to 5, then retracts of 1 and 2; the plunge retracts have no point to miss.
    for (int code : {3778106, 3778107, 3778108, 3778109, 3778110, 3778112, 3778113}) {
        // The code follows from the context: engages give 3778105 plus it, retracts 3778111 plus
        // it. So 3778109 is the engage of context 4, and 3778113 the retract of context 2.
        EXPECT_EQ(b->validate_nothrow(), code);
        // Finds the move to correct by asking each for its own code, not by its index. This also
        // shows that the owner passes on the sub-builder's code unchanged.
        for (CB::TurnEngageRetractBuilder* move : moves)
            if (move->validate_nothrow() == code)
                move->SetPoint(point);
    }
    // The rough local return is asked last: its distance of 0 was there all along but shows only
    // after the last move has its point.
    EXPECT_EQ(b->validate_nothrow(), 3778203);
    b->GetRoughLocalReturnBuilder()->SetLocalDistance(1);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->destroy();

    // Thread turning: its engage, then its retract; a type-1 move needs a vector.
    const double zero[2] = {0, 0};
    // Replaces the fixture's (1, 0) by zero vectors, and with type 1 in items 3370 and 3371 both
    // thread moves now lack a direction. The items must be in place before Create reads them.
    rough->set_length_array(3375, 2, zero);
    rough->set_length_array(3380, 2, zero);
    rough->set_int(3370, 1);
    rough->set_int(3371, 1);
    CB::NcmTurnThreadBuilder* t = CB::NcmTurnThreadBuilderFactory::Create(rough);
    EXPECT_EQ(t->validate_nothrow(), 3778610);
    // An angle gives the engage a direction, so its 3778610 goes and the retract's 3778611 comes
    // up.
    t->GetTurnThreadEngageBuilder()->SetAngle(90);
    EXPECT_EQ(t->validate_nothrow(), 3778611);
    // The retract is still refused at this point, yet the cross check's code is returned, so the
    // base is asked before the thread moves.
    Apply(t, {.approachMode = 0, .departureMode = 2}, point);
    EXPECT_EQ(t->validate_nothrow(), 3775330); // the base's codes first
    t->destroy();
}

// A path's number of points that no array can hold makes the path points' commit raise before their first
// write, but after the moves committed before them have written (the from, start, return points...): validation
// refuses it first, at the path's place in the check order, and a commit that validates writes nothing.
TEST_F(NcmTurningMoves, PathPointCountNoArrayCanHoldIsRefusedBeforeAnythingIsWritten)
{
    // The limit itself is allowed: MaxArrayLength passes and one more is refused. Zero points pass
    // too, so only negative counts and those above the limit give a code.
    const struct {
        const char* what;
        bool departure;
        int count;
        int code;
    } cases[] = {
        {"approach, negative", false, -1, 3775390},
        {"departure, negative", true, -3, 3775390},
        {"approach, past the array limit", false, VORN::OM::MaxArrayLength + 1, 3775390},
        {"approach, at the array limit", false, VORN::OM::MaxArrayLength, 0},
        {"departure, none", true, 0, 0},
    };
    for (const auto& c : cases) {
        CB::NcmTurningBuilder* b = CB::NcmTurningBuilderFactory::Create(rough);
        // Makes sure that the count set below is the sole reason for a refusal.
        ASSERT_EQ(b->validate_nothrow(), 0) << c.what;
        CB::TurnAvoidancePathPointsBuilder* path =
            c.departure ? b->GetAvoidanceDepartureBuilder()->GetDeparturePathPointsBuilder()
                        : b->GetAvoidanceApproachBuilder()->GetApproachPathPointsBuilder();
        path->SetAvoidancePathNoOfPoints(c.count);
        // The path builder and its owner must agree; the owner's answer is what stops the commit
        // before the earlier moves write.
        EXPECT_EQ(path->validate_nothrow(), c.code) << c.what;
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.what;
        // Accepted counts are validated only; committing one would ask for an array of the largest
        // length.
        if (c.code != 0) {
            int raised = 0;
            // The error number is stored from inside the call, because the journal is what the
            // outer call returns. Catching the exception there keeps the lines written up to that
            // point.
            const Lines lines = Fixture::journal_of([&] { raised = mtest::ErrorNumber([&] { b->CommitTo(); }); });
            EXPECT_EQ(raised, c.code) << c.what;
            for (const std::string& line : lines)
                EXPECT_NE(line.rfind("set_", 0), 0u) << c.what << ": " << line;
        }
        b->destroy();
    }
}

// A point or vector component pointed at an item it cannot be written into (none, or one of another type) makes
// its commit raise after the moves committed before it have written. The non-cutting moves and the avoidance
// geometry group own the same moves: validation refuses it in both, and a commit that validates writes nothing.
// The group, which leaves the moves' own checks to them, refuses a path count no array can hold as well.
TEST_F(NcmTurningMoves, ComponentItemTheCommitCannotWriteIsRefusedBeforeAnythingIsWritten)
{
    // Both owners are handled as the common base class. The commit goes through a function of its
    // own, since it is called CommitTo on one and commit on the other, and the pointer has to be
    // cast back first.
    const struct {
        const char* what;
        std::function<JAX_BASE_BUILDER*(PARAM*)> make;
        std::function<void(JAX_BASE_BUILDER*)> commit;
    } owners[] = {
        {"non-cutting moves", [](PARAM* p) -> JAX_BASE_BUILDER* { return CB::NcmTurningBuilderFactory::Create(p); },
         [](JAX_BASE_BUILDER* b) { static_cast<CB::NcmTurningBuilder*>(b)->CommitTo(); }},
        {"avoidance group", [](PARAM* p) -> JAX_BASE_BUILDER* { return CB::TurnAvoidanceGeomBuilderFactory::Create(p); },
         [](JAX_BASE_BUILDER* b) { static_cast<CB::TurnAvoidanceGeomBuilder*>(b)->commit(); }},
    };
    // Unknown (1 << 20, 0 stays unwritten), and an int item for a tag or a tag list.
    const struct {
        // Item 1 << 20 gives 1630001, and item 27, which holds an integer, gives 1630002. Item 0
        // is the accepted case: it validates and its commit must raise nothing.
        int item;
        int code;
    } items[] = {{1 << 20, 1630001}, {27, 1630002}, {0, 0}};
    // Collects the point and vector components of whichever owner is alive. It relies on there
    // being just one, so every builder made in this test is destroyed before the next is made.
    auto components = [] {
        std::vector<CB::SmartObjectCompBuilder*> out;
        for (VORN::OM::Object* o : HOST_live_objects(CB::SmartObjectCompBuilderClassId))
            out.push_back(static_cast<CB::SmartObjectCompBuilder*>(o));
        // Sorted by tag, index k means the same component in each new builder, as later objects
        // get higher tags. The order of the live list itself is not relied on.
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->GetObjectTag() < b->GetObjectTag(); });
        return out;
    };
    for (const auto& owner : owners) {
        // Made only to count its components, and destroyed before the loops so that its components
        // do not mix with those of the builder under test.
        JAX_BASE_BUILDER* probe = owner.make(rough);
        const std::size_t count = components().size();
        probe->destroy();
        // The from, start, return and go-home points, the start and return vectors, both path lists and both
        // clearance points.
        ASSERT_EQ(count, 10u) << owner.what;
        for (std::size_t k = 0; k < count; ++k) {
            for (const auto& item : items) {
                // A new builder for each pair of component and item, so that a component pointed
                // elsewhere in one round does not carry over to the next.
                JAX_BASE_BUILDER* b = owner.make(rough);
                CB::SmartObjectCompBuilder* c = components()[k];
                const std::string what = std::string(owner.what) + ", component of item " +
                                         std::to_string(c->GetObjectIndex()) + " at " + std::to_string(item.item);
                ASSERT_EQ(b->validate_nothrow(), 0) << what;
                c->SetObjectIndex(item.item);
                EXPECT_EQ(b->validate_nothrow(), item.code) << what;
                int raised = 0;
                const Lines lines =
                    Fixture::journal_of([&] { raised = mtest::ErrorNumber([&] { owner.commit(b); }); });
                EXPECT_EQ(raised, item.code) << what;
                // With item 0 the commit goes through and writes its other items, so the journal
                // is searched for writes only after a refusal.
                if (item.code != 0) {
                    for (const std::string& line : lines)
                        EXPECT_NE(line.rfind("set_", 0), 0u) << what << ": " << line;
                }
                b->destroy();
            }
        }
    }
    // The path count is set through the approach builder here, to show that the group reaches into
    // the path points although it owns them at one remove.
    CB::TurnAvoidanceGeomBuilder* group = CB::TurnAvoidanceGeomBuilderFactory::Create(rough);
    group->GetAvoidanceApproachBuilder()->GetApproachPathPointsBuilder()->SetAvoidancePathNoOfPoints(-1);
    EXPECT_EQ(group->validate_nothrow(), 3775390);
    int raised = 0;
    const Lines lines = Fixture::journal_of([&] { raised = mtest::ErrorNumber([&] { group->commit(); }); });
    EXPECT_EQ(raised, 3775390);
    for (const std::string& line : lines)
        EXPECT_NE(line.rfind("set_", 0), 0u) << line;
    group->destroy();
}

// The local returns are committed last: an event set of one that would refuse (a parameter of another class than
// its type) is answered by the owner's validation and raised by its commit before anything is written, with the
// skip flag set too.
TEST_F(NcmTurningMoves, ALocalReturnEventSetThatWouldRefuseStopsTheOwnersCommitBeforeItsFirstWrite)
{
    // Gives the postprocessor an event named "any", the name under which each case creates its
    // event below.
    HOST_set_postprocessor({mtest::EventDef("any", {})});
    using Make = std::function<CB::NcmTurnRoughFinishBuilder*()>;
    using Pick = std::function<CB::TurnRoughFinishLocalReturnBuilder*(CB::NcmTurnRoughFinishBuilder*)>;
    const Make finish = [&] { return CB::NcmTurnRoughFinishBuilderFactory::Create(rough); };
    const Make roughing = [&] { return CB::NcmTurnRoughBuilderFactory::Create(rough); };
    const Pick profile = [](CB::NcmTurnRoughFinishBuilder* b) { return b->GetLocalReturnBuilder(); };
    // The cast holds only for a builder made by the roughing maker. The table pairs the two, and a
    // new row must do the same.
    const Pick roughReturn = [](CB::NcmTurnRoughFinishBuilder* b) {
        return static_cast<CB::NcmTurnRoughBuilder*>(b)->GetRoughLocalReturnBuilder();
    };
    const struct {
        const char* what;
        Make make;
        Pick pick;
    } cases[] = {
        {"rough-finish, its local return", finish, profile},
        {"rough, the profile local return", roughing, profile},
        {"rough, the rough local return", roughing, roughReturn},
    };
    for (const auto& c : cases)
        for (bool skip : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (skip ? ", skipping validation" : ""));
            CB::NcmTurnRoughFinishBuilder* b = c.make();
            // The skip flag is set before anything else, so that both passes differ in nothing but
            // the flag and must still end in the same refusal.
            b->SetSkipValidationOnCommit(skip);
            ASSERT_EQ(b->validate_nothrow(), 0);
            CB::TurnRoughFinishLocalReturnBuilder* r = c.pick(b);
            ASSERT_NE(r, nullptr);
            CB::UdeSet* set = r->GetEndOfPathBuilder()->GetUdeSet();
            ASSERT_NE(set, nullptr);
            CB::Ude* event = set->CreateUde("any");
            ASSERT_NE(event, nullptr);
            // The event must be in the set's list, not just created, for the owner's validation to
            // come across it.
            set->GetUdeJaList()->append(event);
            // The type letter no longer fits the class of the parameter's builder; validation
            // answers this with 3775001.
            event->GetParameter(0)->SetParType('d'); // an integer parameter's builder
            EXPECT_EQ(b->validate_nothrow(), 3775001);
            int raised = 0;
            // Writes also takes in the commit_ accessors, so an empty result means that no item of
            // R was written in either way.
            const Lines writes = Writes([&] { raised = mtest::ErrorNumber([&] { b->CommitTo(); }); });
            EXPECT_EQ(raised, 3775001);
            EXPECT_TRUE(writes.empty()) << ::testing::PrintToString(writes);
            b->destroy();
        }
}

// ---- making and reading

TEST_F(NcmTurningMoves, InitFromMakesTheSubBuildersInOrder)
{
    CB::NcmTurnRoughBuilder* b = CB::NcmTurnRoughBuilderFactory::Create(rough);
    // Listed in the order in which they have to be made, the approach after the go-home and the
    // rough local return last. A sub-builder added to the class needs its place here.
    const std::vector<VORN::OM::TaggedObject*> made = {
        b->GetAvoidanceFromBuilder(),    b->GetAvoidanceStartBuilder(),    b->GetAvoidanceStartOfEngageBuilder(),
        b->GetAvoidanceDepartureBuilder(), b->GetAvoidanceReturnBuilder(), b->GetAvoidanceGohomeBuilder(),
        b->GetAvoidanceApproachBuilder(), b->GetAvoidanceClearanceBuilder(), b->GetCutcomBuilder(),
        b->GetEngageProfileBuilder(),    b->GetRetractProfileBuilder(),    b->GetLocalReturnBuilder(),
        b->GetEngageLevelBlankBuilder(), b->GetEngageLevelPartBuilder(),   b->GetEngageLevelSafeBuilder(),
        b->GetEngagePlungeBuilder(),     b->GetEngageFirstPlungeBuilder(), b->GetRetractLevelBlankBuilder(),
        b->GetRetractLevelPartBuilder(), b->GetRetractPlungeBuilder(),     b->GetRetractFirstPlungeBuilder(),
        b->GetRoughLocalReturnBuilder()};
    for (std::size_t k = 0; k < made.size(); ++k) {
        ASSERT_NE(made[k], nullptr) << k;
        if (k > 0) {
            // Tags rise as objects are made, so a strictly rising row of tags proves the order of
            // creation.
            EXPECT_LT(made[k - 1]->GetObjectTag(), made[k]->GetObjectTag()) << k;
        }
    }
    // Engages run through contexts 0 to 5, while retracts have no context 3: there is a level-safe
    // engage but no level-safe retract. The validation codes are derived from these numbers.
    const struct {
        CB::TurnEngageRetractBuilder* move;
        bool engage;
        int context;
    } moves[] = {
        {b->GetEngageProfileBuilder(), true, 0},     {b->GetRetractProfileBuilder(), false, 0},
        {b->GetEngageLevelBlankBuilder(), true, 1},  {b->GetEngageLevelPartBuilder(), true, 2},
        {b->GetEngageLevelSafeBuilder(), true, 3},   {b->GetEngagePlungeBuilder(), true, 4},
        {b->GetEngageFirstPlungeBuilder(), true, 5}, {b->GetRetractLevelBlankBuilder(), false, 1},
        {b->GetRetractLevelPartBuilder(), false, 2}, {b->GetRetractPlungeBuilder(), false, 4},
        {b->GetRetractFirstPlungeBuilder(), false, 5},
    };
    for (const auto& m : moves) {
        EXPECT_EQ(m.move->GetIsEngage(), m.engage) << m.context;
        EXPECT_EQ(m.move->GetContext(), m.context) << m.engage;
    }
    const int live = HOST_live_object_count();
    b->destroy();
    // The 22 sub-builders and their owner make at least 23 objects fewer. It is an upper bound
    // because the sub-builders own objects too, such as point components, which go with them.
    EXPECT_LE(HOST_live_object_count(), live - static_cast<int>(made.size()) - 1);

    // The thread kind: the base's builders, the minimum clearance, the thread engage and retract.
    CB::NcmTurnThreadBuilder* t = CB::NcmTurnThreadBuilderFactory::Create(rough);
    ASSERT_NE(t->GetCutcomBuilder(), nullptr);
    ASSERT_NE(t->GetMinimumClearanceBuilder(), nullptr);
    EXPECT_TRUE(t->GetTurnThreadEngageBuilder()->GetIsEngage());
    EXPECT_FALSE(t->GetTurnThreadRetractBuilder()->GetIsEngage());
    // The clearance is made before the engage and the engage before the retract, again read from
    // the tags.
    EXPECT_LT(t->GetMinimumClearanceBuilder()->GetObjectTag(), t->GetTurnThreadEngageBuilder()->GetObjectTag());
    EXPECT_LT(t->GetTurnThreadEngageBuilder()->GetObjectTag(), t->GetTurnThreadRetractBuilder()->GetObjectTag());
    t->destroy();
}

TEST_F(NcmTurningMoves, OperationClassAndCutStrategyShapeTheBuilders)
{
    // The profile local return has its flag exactly on the rough-turning class.
    const struct {
        // The flag depends on the exact class: the kind derived from TROPR does not get it,
        // although it is a rough operation to C++.
        const char* what;
        PARAM* param;
        bool flag;
    } kinds[] = {
        {"TROPR", rough, true},
        {"TFOPR", f.make_operation<TFOPR>("F", g), false},
        {"a kind of TROPR", f.make_operation<TROPR_ncm>("S", g), false},
    };
    for (const auto& k : kinds) {
        CB::NcmTurnRoughFinishBuilder* b = CB::NcmTurnRoughFinishBuilderFactory::Create(k.param);
        EXPECT_EQ(b->GetLocalReturnBuilder()->GetIsCurrentProfiling(), k.flag) << k.what;
        b->destroy();
    }

    const struct {
        int strategy;
        bool level, plunge;
    } strategies[] = {{1, true, false}, {5, false, true}, {8, true, false}, {4, false, true}, {2, false, false}};
    for (const auto& s : strategies) {
        // The strategy is read when the builder is made, so it has to be in item 2800 before
        // Create. Strategies 1 and 8 count as level cuts, 4 and 5 as plunge cuts, and 2 as
        // neither.
        rough->set_int(2800, s.strategy);
        CB::NcmTurnRoughBuilder* b = CB::NcmTurnRoughBuilderFactory::Create(rough);
        // One move each from the profile, the level and the plunge group; all get the same pair of
        // flags, whatever their own context.
        for (CB::TurnEngageRetractBuilder* move : {b->GetEngageProfileBuilder(), b->GetEngageLevelBlankBuilder(),
                                                   b->GetRetractPlungeBuilder()}) {
            EXPECT_EQ(move->GetIsLevelCutting(), s.level) << s.strategy;
            EXPECT_EQ(move->GetIsPlungeCutting(), s.plunge) << s.strategy;
        }
        // Only the rough local return follows the strategy. The profile one stays out of plunge
        // mode even for strategies 4 and 5.
        EXPECT_EQ(b->GetRoughLocalReturnBuilder()->GetIsPlungeMode(), s.plunge) << s.strategy;
        EXPECT_FALSE(b->GetLocalReturnBuilder()->GetIsPlungeMode()) << s.strategy;
        b->destroy();
    }
}

TEST_F(NcmTurningMoves, ASecondInitFromKeepsTheSubBuildersAndReadsTheValuesAgain)
{
    CB::NcmTurnRoughBuilder* b = CB::NcmTurnRoughBuilderFactory::Create(rough);
    CB::NcmTurnThreadBuilder* t = CB::NcmTurnThreadBuilderFactory::Create(rough);
    // The pointers are kept to compare objects, not values: a second InitFrom must not put new
    // sub-builders in place of those a caller may hold.
    const std::vector<VORN::OM::TaggedObject*> before = {
        b->GetAvoidanceFromBuilder(),  b->GetAvoidanceClearanceBuilder(), b->GetCutcomBuilder(),
        b->GetEngageProfileBuilder(),  b->GetLocalReturnBuilder(),        b->GetEngageLevelBlankBuilder(),
        b->GetRetractFirstPlungeBuilder(), b->GetRoughLocalReturnBuilder(), t->GetMinimumClearanceBuilder(),
        t->GetTurnThreadEngageBuilder(), t->GetTurnThreadRetractBuilder()};
    // Edits in the sub-builders that are never committed. They have to survive InitFrom, while the
    // owner's own values are replaced by what the operation holds.
    b->GetEngageLevelBlankBuilder()->SetSafeDistance(4.5);
    b->GetRoughLocalReturnBuilder()->SetLocalFrequency(6);
    t->GetTurnThreadEngageBuilder()->SetAngle(90);

    const tag_t point = Point();
    // Item k of the list gets the value k + 1: 2990 gets 1, 2701 gets 7 and 523 gets 9. No two
    // getters can be mixed up without a check below failing.
    const int values[] = {2990, 2991, 2992, 2995, 2996, 2997, 2701, 525, 523};
    for (int k = 0; k < 9; ++k)
        rough->set_int(values[k], k + 1);
    rough->set_real_value(2622, 12.5);
    rough->set_real_value(2623, -3.25);
    rough->set_tag(519, point);
    // The minimum clearance differs from the moves: its builder stays the same object, but its
    // value is read again and must be 7 afterwards.
    rough->set_real_value(2950, 7.0);
    b->InitFrom();
    t->InitFrom();

    const std::vector<VORN::OM::TaggedObject*> after = {
        b->GetAvoidanceFromBuilder(),  b->GetAvoidanceClearanceBuilder(), b->GetCutcomBuilder(),
        b->GetEngageProfileBuilder(),  b->GetLocalReturnBuilder(),        b->GetEngageLevelBlankBuilder(),
        b->GetRetractFirstPlungeBuilder(), b->GetRoughLocalReturnBuilder(), t->GetMinimumClearanceBuilder(),
        t->GetTurnThreadEngageBuilder(), t->GetTurnThreadRetractBuilder()};
    EXPECT_EQ(after, before);
    // Still 4.5, 6 and 90: InitFrom did not read the values of these existing sub-builders over
    // the edits.
    EXPECT_EQ(b->GetEngageLevelBlankBuilder()->GetSafeDistance(), 4.5);
    EXPECT_EQ(b->GetRoughLocalReturnBuilder()->GetLocalFrequency(), 6);
    EXPECT_NEAR(t->GetTurnThreadEngageBuilder()->GetAngle(), 90, 1e-9);

    // The three preference values belong to the base, so both kinds have to read them again.
    for (CB::NcmTurningBuilder* n : {static_cast<CB::NcmTurningBuilder*>(b), static_cast<CB::NcmTurningBuilder*>(t)}) {
        EXPECT_EQ(n->GetAvoidancePreferDirectMotionToFirstEngageTog(), 1);
        EXPECT_EQ(n->GetAvoidancePreferDirectMotionBetweenRegionsTog(), 2);
        EXPECT_EQ(n->GetAvoidancePreferDirectMotionAfterLastRetractTog(), 3);
    }
    EXPECT_EQ(b->GetAvoidanceAdditionalCheckingForAutomaticEngage(), 4);
    EXPECT_EQ(b->GetAvoidanceAdditionalCheckingForAutomaticRetract(), 5);
    EXPECT_EQ(b->GetAvoidanceAdditionalCheckingForMinimumClearance(), 6);
    EXPECT_EQ(b->GetFromDia(), 12.5);
    EXPECT_EQ(b->GetFromFace(), -3.25);
    EXPECT_EQ(t->GetLocalLocalRetPt(), 7);
    EXPECT_EQ(t->GetLocalReturnMove(), 8);
    EXPECT_EQ(t->GetNopstops(), 9);
    EXPECT_EQ(t->GetLocalReturnPoint(), point);
    EXPECT_EQ(t->GetMinimumClearanceBuilder()->GetValue(), 7.0);
    b->destroy();
    t->destroy();
}

// ---- commit

TEST_F(NcmTurningMoves, RoughCommitWritesInOrder)
{
    CB::NcmTurnRoughBuilder* b = CB::NcmTurnRoughBuilderFactory::Create(rough);
    const Lines writes = Writes([&] { b->CommitTo(); });
    // Each sub-builder is represented by an item it writes, with the owner's own items between
    // them. Approach and clearance come only after 2990 to 2992, so the base's values are not
    // written in one block.
    ExpectInOrder(writes, {{"set_int", 27},           // from
                           {"set_int", 45},           // start
                           {"set_int", 48},           // start of engage
                           {"set_int", 2525},         // departure
                           {"set_int", 32},           // return
                           {"set_int", 34},           // go-home
                           {"set_int", 2990},         {"set_int", 2991}, {"set_int", 2992},
                           {"set_int", 2524},         // approach
                           {"set_int", 2610},         // clearance
                           {"set_int", 230},          // cutter compensation
                           {"set_int", 2590},         // profile engage
                           {"set_int", 2596},         // profile retract
                           {"set_int", 2995},         {"set_int", 2996}, {"set_int", 2997},
                           {"set_real_value", 2622},  {"set_real_value", 2623},
                           {"set_int", 2720},         // local return
                           {"set_int", 2591},         {"set_int", 2592}, {"set_int", 2593}, {"set_int", 2594},
                           {"set_int", 2595},         {"set_int", 2597}, {"set_int", 2598}, {"set_int", 2599},
                           {"set_int", 2600},         // the nine engage and retract builders
                           {"set_int", 526}});        // rough local return
    // Nothing of the return items of thread turning before the rough local return writes them.
    EXPECT_GT(FirstWrite(writes, "set_int", 2701), FirstWrite(writes, "set_int", 526));

    // Committed again without edits, the operation stays as it is.
    const std::string once = HOST_param_text(rough);
    // Compares the operation's whole text before and after, so a value that changes a little on
    // each commit would be noticed in any item.
    b->CommitTo();
    EXPECT_EQ(HOST_param_text(rough), once);
    b->destroy();

    // Finish turning: the same up to the local return, and no engage or retract of the level and plunge cuts.
    TFOPR* finish = f.make_operation<TFOPR>("F", g);
    CB::NcmTurnRoughFinishBuilder* rf = CB::NcmTurnRoughFinishBuilderFactory::Create(finish);
    // The raw journal is used because the Writes helper sees only operation R, and this one is
    // named F.
    const Lines lines = Fixture::journal_of([&] { rf->CommitTo(); }, Fixture::ShowAccessors{});
    // Without this check the loops below would also pass on an empty journal.
    ASSERT_FALSE(lines.empty());
    for (int item : {2591, 2592, 2593, 2594, 2595, 2597, 2598, 2599, 2600})
        for (const std::string& line : lines)
            EXPECT_EQ(line.find("(F, " + std::to_string(item) + ","), std::string::npos) << line;
    rf->destroy();
}

TEST_F(NcmTurningMoves, ThreadCommitWritesInOrder)
{
    rough->set_real_value(2950, 2.0); // a value of its own, so that the clearance writes it
    const tag_t point = Point();
    CB::NcmTurnThreadBuilder* t = CB::NcmTurnThreadBuilderFactory::Create(rough);
    t->SetLocalReturnPoint(point);
    // Return move 4 is stored in two parts: 1 in item 2701 for on, and 4 - 1 = 3 in item 525. The
    // checks after the commit expect just these.
    t->SetReturnMove(NcmEnum<CB::JA_NCM_TURN_THREAD_BUILDER_local_return_types>(4));
    t->SetNopstops(3);
    const Lines writes = Writes([&] { t->CommitTo(); });
    // The thread kind's own items follow the cutter compensation, the last of the base's. The
    // clearance is written with commit_real, so looking for a set_ accessor would miss it.
    ExpectInOrder(writes, {{"set_int", 27},   {"set_int", 2990}, {"set_int", 2992}, {"set_int", 230},
                           {"set_int", 2701}, {"set_int", 525},  {"set_tag", 519},  {"set_int", 523},
                           {"commit_real", 2950}, {"set_int", 3370}, {"set_int", 3371}});
    EXPECT_EQ(rough->ask_int(2701), 1);
    EXPECT_EQ(rough->ask_int(525), 3);
    EXPECT_EQ(rough->ask_tag(519), point);
    EXPECT_EQ(rough->ask_int(523), 3);
    t->destroy();
}

// A return point deleted since it was given is refused by validation and, whatever the skip flag says, by the
// commit before its first write.
TEST_F(NcmTurningMoves, AThreadReturnPointNamingNoObjectIsRefusedBeforeAnythingIsWritten)
{
    // A tag that names no object in this test, as the tag of a deleted point would.
    const tag_t none = 99999;
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipping validation" : "validating");
        CB::NcmTurnThreadBuilder* t = CB::NcmTurnThreadBuilderFactory::Create(rough);
        t->SetSkipValidationOnCommit(skip);
        t->SetLocalReturnPoint(none);
        EXPECT_EQ(t->validate_nothrow(), 580105);
        int raised = 0;
        const Lines lines = Fixture::journal_of([&] { raised = mtest::ErrorNumber([&] { t->CommitTo(); }); });
        EXPECT_EQ(raised, 580105);
        // Lines other than writes may appear; what must be missing is a call that begins with
        // set_.
        for (const std::string& line : lines)
            EXPECT_NE(line.rfind("set_", 0), 0u) << line;
        // A point that exists clears the refusal on the same builder, so nothing else was in the
        // way.
        t->SetLocalReturnPoint(Point());
        EXPECT_EQ(t->validate_nothrow(), 0);
        t->destroy();
    }
}

// The owner's skip flag reaches every sub-builder before it commits: a sub-builder that would fail its own
// check does not stop a commit that skips validation.
TEST_F(NcmTurningMoves, EverySubBuilderCommitsWithTheOwnersSkipFlag)
{
    const tag_t point = Point();
    CB::NcmTurnRoughBuilder* b = CB::NcmTurnRoughBuilderFactory::Create(rough);
    // The same 22 sub-builders as in the creation test. One that is added to the class but not
    // here would not be checked for the flag.
    std::vector<CB::CamBaseBuilder*> subs = {
        b->GetAvoidanceFromBuilder(),    b->GetAvoidanceStartBuilder(),    b->GetAvoidanceStartOfEngageBuilder(),
        b->GetAvoidanceDepartureBuilder(), b->GetAvoidanceReturnBuilder(), b->GetAvoidanceGohomeBuilder(),
        b->GetAvoidanceApproachBuilder(), b->GetAvoidanceClearanceBuilder(), b->GetCutcomBuilder(),
        b->GetEngageProfileBuilder(),    b->GetRetractProfileBuilder(),    b->GetLocalReturnBuilder(),
        b->GetEngageLevelBlankBuilder(), b->GetEngageLevelPartBuilder(),   b->GetEngageLevelSafeBuilder(),
        b->GetEngagePlungeBuilder(),     b->GetEngageFirstPlungeBuilder(), b->GetRetractLevelBlankBuilder(),
        b->GetRetractLevelPartBuilder(), b->GetRetractPlungeBuilder(),     b->GetRetractFirstPlungeBuilder(),
        b->GetRoughLocalReturnBuilder()};
    // This move has no point either, but a plunge retract raises no code for it, so the refusal
    // below is the level-safe engage's alone.
    b->GetRetractFirstPlungeBuilder()->SetEngageRetractType(NcmEnum<CB::JA_TURN_ENGAGE_RETRACT_BUILDER_types>(5));
    b->GetEngageLevelSafeBuilder()->SetEngageRetractType(NcmEnum<CB::JA_TURN_ENGAGE_RETRACT_BUILDER_types>(5));
    EXPECT_EQ(b->validate_nothrow(), 3778108);
    EXPECT_EQ(mtest::Raised([&] { b->CommitTo(); }).Number(), 3778108);

    // The engage still lacks its point. The commit succeeds only if the flag gets down to it
    // first, since its own commit would otherwise validate and raise 3778108.
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 0);
    for (CB::CamBaseBuilder* sub : subs)
        EXPECT_TRUE(sub->CanSkipValidationOnCommit()) << sub->GetObjectTag();

    // Once validation is on again the missing point would stop the commit, so it is supplied
    // first.
    b->GetEngageLevelSafeBuilder()->SetPoint(point);
    b->SetSkipValidationOnCommit(false);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 0);
    // The cleared flag has to be handed down as well; a sub-builder that kept the old one would go
    // on skipping its checks.
    for (CB::CamBaseBuilder* sub : subs)
        EXPECT_FALSE(sub->CanSkipValidationOnCommit()) << sub->GetObjectTag();
    b->destroy();

    CB::NcmTurnThreadBuilder* t = CB::NcmTurnThreadBuilderFactory::Create(rough);
    t->SetSkipValidationOnCommit(true);
    t->CommitTo();
    // Checks the three sub-builders that the thread kind adds to the base.
    for (CB::CamBaseBuilder* sub : std::vector<CB::CamBaseBuilder*>{
             t->GetMinimumClearanceBuilder(), t->GetTurnThreadEngageBuilder(), t->GetTurnThreadRetractBuilder()})
        EXPECT_TRUE(sub->CanSkipValidationOnCommit());
    t->destroy();
}

// Three engages write the safe distance (2636) and both local returns the frequency (2721): where one or more of
// a group were edited, only those write the item; without edits every one writes it.
TEST_F(NcmTurningMoves, SharedItemsKeepTheEditsOfTheirGroup)
{
    // Known values to start from, 3 for the distance and 2 for the frequency, so that a written
    // "3" or "2" means the value as read.
    rough->set_real_value(2636, 3.0);
    rough->set_int(2721, 2);
    using Edit = std::function<void(CB::NcmTurnRoughBuilder*)>;
    // The lists hold the values written to 2636 and 2721 in commit order, one entry for each
    // builder that writes. With two edits both are written and the later builder wins: 8 from
    // level blank, then 9 from first plunge, leaves 9.
    const struct {
        const char* what;
        Edit edit;
        Lines safeDistance, frequency;
        double finalDistance;
        int finalFrequency;
    } rows[] = {
        {"no edit", [](CB::NcmTurnRoughBuilder*) {}, {"3", "3", "3"}, {"2", "2"}, 3.0, 2},
        {"the plunge engage", [](CB::NcmTurnRoughBuilder* b) { b->GetEngagePlungeBuilder()->SetSafeDistance(7); },
         {"7"}, {"2", "2"}, 7.0, 2},
        {"the level-blank engage",
         [](CB::NcmTurnRoughBuilder* b) { b->GetEngageLevelBlankBuilder()->SetSafeDistance(5); }, {"5"}, {"2", "2"},
         5.0, 2},
        {"level blank and first plunge",
         [](CB::NcmTurnRoughBuilder* b) {
             b->GetEngageLevelBlankBuilder()->SetSafeDistance(8);
             b->GetEngageFirstPlungeBuilder()->SetSafeDistance(9);
         },
         {"8", "9"}, {"2", "2"}, 9.0, 2},
        {"the profile local return",
         [](CB::NcmTurnRoughBuilder* b) { b->GetLocalReturnBuilder()->SetLocalFrequency(5); }, {"3", "3", "3"},
         {"5"}, 3.0, 5},
        {"the rough local return",
         [](CB::NcmTurnRoughBuilder* b) { b->GetRoughLocalReturnBuilder()->SetLocalFrequency(4); },
         {"3", "3", "3"}, {"4"}, 3.0, 4},
        {"set back to the value read", [](CB::NcmTurnRoughBuilder* b) {
             // An edit is judged by comparing with the value read, not by the setter having been
             // called. Going to 7 and back to 3 counts as no edit, so all three engages write
             // again.
             b->GetEngagePlungeBuilder()->SetSafeDistance(7);
             b->GetEngagePlungeBuilder()->SetSafeDistance(3);
         },
         {"3", "3", "3"}, {"2", "2"}, 3.0, 2},
    };
    for (const auto& r : rows) {
        // Each row is undone to its own mark, so the next one starts again from 3 and 2.
        const UNDO_PYX_mark_t mark = f.mark();
        CB::NcmTurnRoughBuilder* b = CB::NcmTurnRoughBuilderFactory::Create(rough);
        r.edit(b);
        const Lines writes = Writes([&] { b->CommitTo(); });
        EXPECT_EQ(WritesOf(writes, 2636), r.safeDistance) << r.what;
        EXPECT_EQ(WritesOf(writes, 2721), r.frequency) << r.what;
        EXPECT_EQ(rough->ask_real_value(2636), r.finalDistance) << r.what;
        EXPECT_EQ(rough->ask_int(2721), r.finalFrequency) << r.what;
        // The choice holds for the owner's commit only.
        EXPECT_EQ(WritesOf(Writes([&] { b->GetEngageLevelSafeBuilder()->CommitTo(); }), 2636), Lines{});
        // Committed on its own, an engage writes the distance even if another one held the edit in
        // the owner's commit. The level-safe engage is not in the group and does not write the
        // item at all.
        EXPECT_EQ(WritesOf(Writes([&] { b->GetEngageLevelBlankBuilder()->CommitTo(); }), 2636).size(), 1u);
        EXPECT_EQ(WritesOf(Writes([&] { b->GetLocalReturnBuilder()->CommitTo(); }), 2721).size(), 1u);
        b->destroy();
        f.undo_to(mark);
    }
}

// What tells an edit of a shared item from none goes with a copy and moves with each commit: a copy commits the
// edit its original holds, a second commit the edit made since the first, and an undo of a commit gives back
// what was read before it.
TEST_F(NcmTurningMoves, SharedItemsAfterACopyOrACommit)
{
    using Moves = CB::NcmTurnRoughBuilder;
    // The copy, the original gone.
    auto copyOf = [](auto* original) {
        // Works for either builder class, as the copy is cast back to the type of the original.
        auto* copy = static_cast<decltype(original)>(OM_deep_copy_object(original, nullptr));
        // The original is gone before the copy commits, so the copy has to carry the edit and the
        // value it was read against by itself.
        original->destroy();
        UPDATE_do_update();
        return copy;
    };
    auto commit = [](CB::CamBaseBuilder* b) { EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 0); };
    // Each row edits, copies and commits the moves of the rough operation, and hands back what is left to destroy.
    const struct {
        const char* what;
        // Hands back the builder that is still alive, so that the loop can destroy it before the
        // undo.
        std::function<VORN::OM::TaggedObject*(Fixture&, TROPR*)> run;
        double distance;
        int frequency;
    } rows[] = {
        {"a copy without edits",
         [&](Fixture&, TROPR* op) {
             // Nothing differs from what was read, so all the builders of each group write and the
             // operation keeps 3 and 2.
             Moves* copy = copyOf(CB::NcmTurnRoughBuilderFactory::Create(op));
             commit(copy);
             return copy;
         },
         3, 2},
        {"a copy of a plunge engage edit",
         [&](Fixture&, TROPR* op) {
             Moves* b = CB::NcmTurnRoughBuilderFactory::Create(op);
             // If the copy forgot which engage was edited, all three would write, and the first
             // plunge, coming last, would put 3 over the 7.
             b->GetEngagePlungeBuilder()->SetSafeDistance(7);
             Moves* copy = copyOf(b);
             commit(copy);
             return copy;
         },
         7, 2},
        {"a copy of a level-blank engage edit",
         [&](Fixture&, TROPR* op) {
             Moves* b = CB::NcmTurnRoughBuilderFactory::Create(op);
             b->GetEngageLevelBlankBuilder()->SetSafeDistance(5);
             Moves* copy = copyOf(b);
             commit(copy);
             return copy;
         },
         5, 2},
        {"a copy of a profile local return edit",
         [&](Fixture&, TROPR* op) {
             Moves* b = CB::NcmTurnRoughBuilderFactory::Create(op);
             // The profile return is written before the rough one, so a copy that lost the mark of
             // this edit would end with the rough return's 2 in place of 5.
             b->GetLocalReturnBuilder()->SetLocalFrequency(5);
             Moves* copy = copyOf(b);
             commit(copy);
             return copy;
         },
         3, 5},
        {"a second commit: level blank and profile return after plunge and rough return",
         [&](Fixture&, TROPR* op) {
             Moves* b = CB::NcmTurnRoughBuilderFactory::Create(op);
             b->GetEngagePlungeBuilder()->SetSafeDistance(7);
             b->GetRoughLocalReturnBuilder()->SetLocalFrequency(6);
             commit(b);
             EXPECT_EQ(op->ask_real_value(2636), 7);
             // After the commit the unedited builders of the group also show the committed values.
             // The comparison for the next commit therefore starts from 7 and 6, not from 3 and 2.
             EXPECT_EQ(b->GetEngageLevelBlankBuilder()->GetSafeDistance(), 7);
             EXPECT_EQ(b->GetLocalReturnBuilder()->GetLocalFrequency(), 6);
             // Now only the level-blank engage differs from the 7. Were the plunge engage still
             // counted as edited, it would write its 7 after the 4 and undo this edit.
             b->GetEngageLevelBlankBuilder()->SetSafeDistance(4);
             b->GetLocalReturnBuilder()->SetLocalFrequency(5);
             commit(b);
             return b;
         },
         4, 5},
        {"a copy after a commit",
         [&](Fixture&, TROPR* op) {
             Moves* b = CB::NcmTurnRoughBuilderFactory::Create(op);
             b->GetEngagePlungeBuilder()->SetSafeDistance(7);
             commit(b);
             Moves* copy = copyOf(b);
             // The copy is made after a commit, so it compares against 7. Only this edit to 4
             // differs, and 4 is what the operation must end with.
             copy->GetEngageFirstPlungeBuilder()->SetSafeDistance(4);
             commit(copy);
             return copy;
         },
         4, 2},
        {"a commit undone, then made again",
         [&](Fixture& fixture, TROPR* op) {
             Moves* b = CB::NcmTurnRoughBuilderFactory::Create(op);
             b->GetEngagePlungeBuilder()->SetSafeDistance(7);
             b->GetLocalReturnBuilder()->SetLocalFrequency(5);
             // Set after the edits and before the commit, so the undo takes back the commit alone.
             // The builders keep 7 and 5 and must compare them with 3 and 2 again, or the second
             // commit would see no edit.
             const UNDO_PYX_mark_t mark = fixture.mark();
             commit(b);
             fixture.undo_to(mark);
             EXPECT_EQ(op->ask_real_value(2636), 3);
             commit(b);
             return b;
         },
         7, 5},
#if MERROW_CARRIES(RoughTurningBuilder)
        {"a copy of the rough operation's safe distance",
         [&](Fixture&, TROPR* op) {
             CB::RoughTurningBuilder* b = CB::RoughTurningBuilderFactory::Create(op);
             b->SetSafeDistance(5);
             CB::RoughTurningBuilder* copy = copyOf(b);
             // The copy must hold the edited distance itself before its commit puts it into the
             // operation.
             EXPECT_EQ(copy->GetSafeDistance(), 5);
             copy->SetSkipValidationOnCommit(true);
             EXPECT_EQ(mtest::ErrorNumber([&] { copy->commit(); }), 0);
             return copy;
         },
         5, 2},
#endif
    };
    // The rows are only functions up to here. They run in the loop below, so the values are in the
    // operation before any row makes its builder.
    rough->set_real_value(2636, 3.0);
    rough->set_int(2721, 2);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const UNDO_PYX_mark_t mark = f.mark();
        VORN::OM::TaggedObject* left = r.run(f, rough);
        EXPECT_EQ(rough->ask_real_value(2636), r.distance);
        EXPECT_EQ(rough->ask_int(2721), r.frequency);
        // The builder is destroyed and the update run before the undo, after which the operation
        // is back at 3 and 2 for the next row.
        left->destroy();
        UPDATE_do_update();
        f.undo_to(mark);
    }
}

// ---- the thread local return as one value

TEST_F(NcmTurningMoves, ThreadReturnMove)
{
    CB::NcmTurnThreadBuilder* t = CB::NcmTurnThreadBuilderFactory::Create(rough);
    // The value shown is the move plus 1 when the return is on and the move lies in 0 to 9,
    // otherwise 0. So on with 9 shows 10, on with 10 shows 0, and any on value other than 0
    // counts, as 2 with move 3 shows 4.
    const struct {
        int on, move, shown;
    } reads[] = {{1, 4, 5}, {0, 4, 0}, {1, 0, 1}, {1, 9, 10}, {1, 10, 0}, {1, 12, 0}, {1, -1, 0}, {2, 3, 4}};
    for (const auto& r : reads) {
        // The two parts are set one at a time, which allows pairs that SetReturnMove would not
        // produce, such as on with move 12.
        t->SetLocalLocalRetPt(r.on);
        t->SetLocalReturnMove(r.move);
        EXPECT_EQ(t->GetReturnMove(), r.shown) << r.on << " " << r.move;
    }

    // Values 1 to 10 switch the return on and store the value less 1, so 3 becomes move 2. Value 0
    // switches it off and keeps the move. Any other value, here 11 and -1, switches it on and
    // keeps the move too.
    const struct {
        int onBefore, moveBefore, value, on, move;
    } writes[] = {
        {0, 4, 11, 1, 4}, {1, 4, 0, 0, 4}, {0, 7, 3, 1, 2}, {0, 7, 1, 1, 0},
        {0, 7, 10, 1, 9}, {0, 7, -1, 1, 7}, {0, 12, 0, 0, 12},
    };
    for (const auto& w : writes) {
        t->SetLocalLocalRetPt(w.onBefore);
        t->SetLocalReturnMove(w.moveBefore);
        t->SetReturnMove(NcmEnum<CB::JA_NCM_TURN_THREAD_BUILDER_local_return_types>(w.value));
        EXPECT_EQ(t->GetLocalLocalRetPt(), w.on) << w.value;
        EXPECT_EQ(t->GetLocalReturnMove(), w.move) << w.value;
    }
    t->SetLocalLocalRetPt(0);
    t->SetLocalReturnMove(4);
    // A value outside the range does not come back as it was given: 11 only switches the return
    // on, and the kept move 4 then reads as 5.
    t->SetReturnMove(NcmEnum<CB::JA_NCM_TURN_THREAD_BUILDER_local_return_types>(11));
    EXPECT_EQ(t->GetReturnMove(), 5);
    t->destroy();
}

// ---- registration, a missing PARAM, undo

TEST_F(NcmTurningMoves, RegistrationsAndJournalNames)
{
    // The id is held by address and read when the class is looked up. The counts are those of each
    // class alone: the thread kind has 7 although its parent has 12, so a new attribute changes
    // one row only.
    const struct {
        int* id;
        const char* name;
        const char* parent;
        int attributes;
    } classes[] = {
        {&CB::NcmTurningBuilderClassId, "NcmTurningBuilder", "NcmSubopBuilder", 12},
        {&CB::NcmTurnRoughFinishBuilderClassId, "NcmTurnRoughFinishBuilder", "NcmTurningBuilder", 8},
        {&CB::NcmTurnRoughBuilderClassId, "NcmTurnRoughBuilder", "NcmTurnRoughFinishBuilder", 10},
        {&CB::NcmTurnThreadBuilderClassId, "NcmTurnThreadBuilder", "NcmTurningBuilder", 7},
    };
    for (const auto& c : classes) {
        HOST_ClassInfo info{};
        ASSERT_TRUE(HOST_class_info(*c.id, &info)) << c.name;
        // Name and schema must both be the full name with its namespaces, whereas the journal
        // names below use the prefix "CAM." instead.
        EXPECT_EQ(info.name, std::string("VORN::CamBuilder::") + c.name);
        EXPECT_EQ(info.parent, std::string("VORN::CamBuilder::") + c.parent);
        EXPECT_EQ(info.schema, std::string("VORN::CamBuilder::") + c.name);
        EXPECT_EQ(info.attributeCount, c.attributes) << c.name;
    }
    const std::vector<std::pair<CB::NcmTurningBuilder*, std::string>> builders = {
        {CB::NcmTurningBuilderFactory::Create(rough), "CAM.NcmTurningBuilder"},
        {CB::NcmTurnRoughFinishBuilderFactory::Create(rough), "CAM.NcmTurnRoughFinishBuilder"},
        {CB::NcmTurnRoughBuilderFactory::Create(rough), "CAM.NcmTurnRoughBuilder"},
        {CB::NcmTurnThreadBuilderFactory::Create(rough), "CAM.NcmTurnThreadBuilder"},
    };
    for (const auto& [b, name] : builders) {
        EXPECT_EQ(mtest::JournalName(b), name);
        b->destroy();
    }
}

TEST_F(NcmTurningMoves, WithoutAPARAM)
{
    // All four factories answer null in the same words and with the number -1, unlike a builder
    // whose operation is deleted later, which reports 3775002.
    const std::function<void()> nulls[] = {
        [] { CB::NcmTurningBuilderFactory::Create(nullptr); },
        [] { CB::NcmTurnRoughFinishBuilderFactory::Create(nullptr); },
        [] { CB::NcmTurnRoughBuilderFactory::Create(nullptr); },
        [] { CB::NcmTurnThreadBuilderFactory::Create(nullptr); },
    };
    const int live = HOST_live_object_count();
    for (const auto& call : nulls) {
        auto e = mtest::Raised(call);
        EXPECT_EQ(e.Number(), -1);
        EXPECT_STREQ(e.what(), "Non-Cutting Moves Builder class requires PARAM object.");
    }
    EXPECT_EQ(HOST_live_object_count(), live);

    // Its operation deleted, a builder reports so and writes nothing; InitFrom reads nothing.
    const std::function<CB::NcmTurningBuilder*(PARAM*)> makers[] = {
        [](PARAM* p) { return CB::NcmTurningBuilderFactory::Create(p); },
        [](PARAM* p) { return CB::NcmTurnRoughFinishBuilderFactory::Create(p); },
        [](PARAM* p) { return CB::NcmTurnRoughBuilderFactory::Create(p); },
        [](PARAM* p) { return CB::NcmTurnThreadBuilderFactory::Create(p); },
    };
    for (const auto& make : makers) {
        // Each maker needs an operation of its own, as it is deleted in the middle of the round.
        TROPR* gone = f.make_operation<TROPR>("D", g);
        const double along[2] = {1, 0};
        // The same vectors as the fixture gives R. Without them this operation would not have what
        // the thread kind's moves expect, and the builder should validate with 0 while its
        // operation lives.
        gone->set_length_array(3375, 2, along);
        gone->set_length_array(3380, 2, along);
        CB::NcmTurningBuilder* b = make(gone);
        EXPECT_EQ(b->validate_nothrow(), 0);
        gone->destroy();
        EXPECT_EQ(b->validate_nothrow(), 3775002);
        // Neither call may raise here: an exception is not caught and would fail the test. Both
        // must return without touching anything that is journalled.
        EXPECT_TRUE(Fixture::journal_of([&] {
                        b->InitFrom();
                        b->CommitTo();
                    }).empty());
        b->destroy();
    }
}

TEST_F(NcmTurningMoves, EverySetterAndCommitIsUndoneToAMark)
{
    const tag_t point = Point();
    CB::NcmTurnRoughBuilder* b = CB::NcmTurnRoughBuilderFactory::Create(rough);
    CB::NcmTurnThreadBuilder* t = CB::NcmTurnThreadBuilderFactory::Create(rough);
    // A first commit may itself change the operation's text. Doing it before the text is taken
    // leaves only the edits below as a difference.
    b->CommitTo(); // the operation settles to what the builders hold
    t->CommitTo();
    const std::string before = HOST_param_text(rough);

    const UNDO_PYX_mark_t mark = f.mark();
    b->SetAvoidancePreferDirectMotionToFirstEngageTog(1);
    b->SetAvoidancePreferDirectMotionBetweenRegionsTog(1);
    b->SetAvoidancePreferDirectMotionAfterLastRetractTog(1);
    b->SetFromDia(4), b->SetFromFace(5);
    b->SetAvoidanceAdditionalCheckingForAutomaticEngage(1);
    b->SetAvoidanceAdditionalCheckingForAutomaticRetract(1);
    b->SetAvoidanceAdditionalCheckingForMinimumClearance(1);
    b->GetEngagePlungeBuilder()->SetSafeDistance(6);
    b->GetLocalReturnBuilder()->SetLocalFrequency(3);
    // Return move 6 sets two values, on to 1 and the move to 5; both are expected back at 0 after
    // the undo.
    t->SetReturnMove(NcmEnum<CB::JA_NCM_TURN_THREAD_BUILDER_local_return_types>(6));
    t->SetLocalReturnPoint(point), t->SetNopstops(2);
    b->CommitTo();
    t->CommitTo();
    // Shows that the commits did change the operation; otherwise the comparison after the undo
    // would prove nothing.
    EXPECT_NE(HOST_param_text(rough), before);
    f.undo_to(mark);

    EXPECT_EQ(HOST_param_text(rough), before);
    // The setters are undone along with the commits: the builders' own values return to what they
    // held at the mark, without an InitFrom.
    EXPECT_EQ(b->GetAvoidancePreferDirectMotionToFirstEngageTog(), 0);
    EXPECT_EQ(b->GetAvoidancePreferDirectMotionBetweenRegionsTog(), 0);
    EXPECT_EQ(b->GetAvoidancePreferDirectMotionAfterLastRetractTog(), 0);
    EXPECT_EQ(b->GetFromDia(), 0);
    EXPECT_EQ(b->GetFromFace(), 0);
    EXPECT_EQ(b->GetAvoidanceAdditionalCheckingForAutomaticEngage(), 0);
    EXPECT_EQ(b->GetAvoidanceAdditionalCheckingForAutomaticRetract(), 0);
    EXPECT_EQ(b->GetAvoidanceAdditionalCheckingForMinimumClearance(), 0);
    // Values in sub-builders go back too, although they were set through the sub-builder and not
    // through its owner.
    EXPECT_EQ(b->GetEngagePlungeBuilder()->GetSafeDistance(), 0);
    EXPECT_EQ(b->GetLocalReturnBuilder()->GetLocalFrequency(), 0);
    EXPECT_EQ(t->GetLocalLocalRetPt(), 0);
    EXPECT_EQ(t->GetLocalReturnMove(), 0);
    EXPECT_EQ(t->GetLocalReturnPoint(), NULL_TAG);
    EXPECT_EQ(t->GetNopstops(), 0);
    b->destroy();
    t->destroy();
}

} // namespace
