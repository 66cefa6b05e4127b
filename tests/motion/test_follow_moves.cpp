// The follow moves: the move made at creation and what destroy and commit do with it, the extensions in percent
// of the tool, validation orders, the closest-point search over curves, the follow-part move's offset engine,
// commits and previews.
#include "corvane/geomstore.hpp"
#include "corvane/manual_move.hpp"
#include "corvane/path.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "motion/CamBuilder_FollowCurveMoveBuilder.hpp"
#include "motion/CamBuilder_FollowGeometryMoveBuilder.hpp"
#include "motion/CamBuilder_FollowPartMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeMoveBuilder.hpp"
#include "ostrane/section.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/move_proc.hpp"
#include "trevalt/processor_data.hpp"
#include "wystral/evaluator.hpp"
#include "yandor/brep.hpp"
#include "zarric/offset_engine.hpp"

#include <gtest/gtest.h>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using FollowDirection = JA_CAM_FOLLOW_PART_MOVE_BUILDER_move_direction_types;

// Gives each test an operation O under group G in op, made by SetUp before the test body runs. The
// static helpers make the host objects a builder is fed with. Builders are raw pointers that each
// test destroys itself, because several tests count live moves, engines or memory afterwards.
struct FollowMoveFixture : ::testing::Test {
    void SetUp() override { op = f.operation("O", f.group("G")); }
    // Asks the host for live objects by class id, so the result covers every manual move there is,
    // not just those of one builder. Tests that compare it with an exact list rely on having made
    // no other moves.
    static std::vector<tag_t> LiveMoves()
    {
        std::vector<tag_t> tags;
        for (VORN::OM::Object* o : HOST_live_objects(Cam::ManualMove::ClassId))
            tags.push_back(o->GetObjectTag());
        return tags;
    }
    static tag_t Point(double x = 1, double y = 2, double z = 3) { return HOST_create_point(x, y, z); }
    static tag_t Direction(double x = 0, double y = 0, double z = 1) { return HOST_create_direction({0, 0, 0}, {x, y, z}); }
    // A curve whose closest point to any point is `at`, with the derivative there.
    static tag_t Curve(std::array<double, 3> at, std::array<double, 3> derivative, int status = 1)
    {
        tag_t curve = Point(at[0], at[1], at[2]); // any live tag names a curve for the evaluator
        // The script is tied to the curve's tag: status, closest point and derivative are what a
        // query on that tag answers. ClosestPointOverCurves passes status 0 for a curve that gives
        // no answer.
        HOST_script_curve(curve, status, at.data(), derivative.data());
        return curve;
    }
    // A follow-curve builder that passes every check.
    CB::FollowCurveMoveBuilder* CompleteCurveMove()
    {
        // With null for the move the factory makes a new one, so the caller has to commit or
        // destroy the builder. The five setters supply what FollowCurveValidationOrder finds
        // missing one at a time; the extensions keep their initial values, which pass the check.
        CB::FollowCurveMoveBuilder* b = CB::FollowCurveMoveBuilderFactory::Create(nullptr, op);
        b->SetGeometry(HOST_create_section({Point()}));
        b->SetStartPoint(Point(0, 0, 0));
        b->SetStartToolAxis(Direction());
        b->SetEndPoint(Point(5, 0, 0));
        b->SetEndToolAxis(Direction(1, 0, 0));
        return b;
    }
    // The move data's writes of these items, in order.
    template <class F>
    static std::vector<std::string> ItemWrites(F&& call, std::vector<int> items)
    {
        // Filters the journal of one call. A line counts when it holds "MOVE_DATA, " followed by
        // the item number and a comma; the comma keeps a shorter number from matching the start of
        // a longer one. Lines beginning with "ask" are reads and are dropped. What remains is cut
        // at the first parenthesis and joined with the item, giving for example "set_int 7355".
        std::vector<std::string> out;
        // The journal is the outer loop, so the result follows the order of the writes; the order
        // in which the caller lists the items has no influence.
        for (const std::string& line : Fixture::journal_of(call))
            for (int item : items)
                if (line.find("MOVE_DATA, " + std::to_string(item) + ",") != std::string::npos &&
                    line.rfind("ask", 0) != 0)
                    out.push_back(line.substr(0, line.find('(')) + " " + std::to_string(item));
        return out;
    }
    Fixture f;
    OPR* op = nullptr;
};

TEST_F(FollowMoveFixture, NewMoveIsMadeAtOnceAndGoesUnlessCommitted)
{
    // Custom parameters exist for kind 821 only. The follow-curve move is therefore made with
    // customization, naming the tag of these maps, while the follow-part move of kind 822 further
    // down is made plainly.
    Cam::CustomParameterMaps* maps = HOST_set_custom_parameters(op, 821, {Cam::CustomParameterData(0, "i", "1")});
    CB::FollowCurveMoveBuilder* b = nullptr;
    // Only the creation runs inside the journal, so the single expected line shows that the
    // factory itself makes the move, before any setter or commit.
    auto lines = Fixture::journal_of([&] { b = CB::FollowCurveMoveBuilderFactory::Create(nullptr, op); });
    EXPECT_EQ(mtest::Only(lines, {"ManualMoveFactory"}),
              std::vector<std::string>{"ManualMoveFactory::CreateWithCustomization(821, " +
                                       std::to_string(maps->GetObjectTag()) + ")"});
    ASSERT_EQ(LiveMoves().size(), 1u);
    EXPECT_EQ(b->GetParamObject()->ask_tag(), LiveMoves()[0]);
    // True marks a move that has not been committed yet. Destroying the builder in this state also
    // deletes the move, which leaves the list empty.
    EXPECT_TRUE(b->needs_defaults());
    b->cascade_destroy();
    EXPECT_TRUE(LiveMoves().empty());

    // Without maps a plain move; committed, it stays.
    CB::FollowPartMoveBuilder* part = nullptr;
    lines = Fixture::journal_of([&] { part = CB::FollowPartMoveBuilderFactory::Create(nullptr, op); });
    EXPECT_EQ(mtest::Only(lines, {"ManualMoveFactory"}), std::vector<std::string>{"ManualMoveFactory::Create(822)"});
    // Two uncommitted moves are now live, this one and that of part. Committing just this one
    // shows that each builder decides about its own move.
    b = CompleteCurveMove();
    // Commit returns the tag of the move made at creation, clears needs_defaults and thereby lets
    // the move outlive its builder.
    const tag_t move = b->commit();
    EXPECT_FALSE(b->needs_defaults());
    b->cascade_destroy();
    EXPECT_NE(TAG_ask_pointer_of_tag(move), nullptr);
    // This builder was not committed, so its move goes and the committed one is the only move
    // left.
    part->cascade_destroy();
    EXPECT_EQ(LiveMoves(), std::vector<tag_t>{move});

    // An existing move is the caller's.
    b = CB::FollowCurveMoveBuilderFactory::Create(static_cast<PARAM*>(TAG_ask_pointer_of_tag(move)), op);
    EXPECT_FALSE(b->needs_defaults());
    b->cascade_destroy();
    EXPECT_EQ(LiveMoves(), std::vector<tag_t>{move});
}

// The event set another builder's commit attached to the move goes with the move, and an undo brings both back.
TEST_F(FollowMoveFixture, AnUncommittedMoveTakesItsPostCommandsWithIt)
{
    for (bool undo : {false, true}) {
        SCOPED_TRACE(undo ? "undone" : "deleted");
        CB::FollowCurveMoveBuilder* b = CB::FollowCurveMoveBuilderFactory::Create(nullptr, op);
        auto* move = static_cast<Cam::ManualMove*>(b->GetParamObject());
        CB::ProbeMoveBuilder* probe = CB::ProbeMoveBuilderFactory::Create(move);
        probe->commit();
        // After the probe builder's commit, item 1600 of the move data holds the tag of the
        // attached event set. The tags of set, event and move are all read before the destroy,
        // since the data they are read from goes with the move.
        const tag_t set = move->GetManualMoveData()->ask_tag_value(1600);
        auto* entity = dynamic_cast<PATH_ud_entity*>(TAG_ask_pointer_of_tag(set));
        ASSERT_NE(entity, nullptr);
        const tag_t event = entity->ask_first_event()->GetObjectTag();
        const tag_t moveTag = move->GetObjectTag();
        // The mark lies after the probe's commit and before the destroy, so the undo restores the
        // move together with its attached set and not an earlier state without one.
        const UNDO_PYX_mark_t mark = f.mark();
        b->cascade_destroy();
        EXPECT_TRUE(LiveMoves().empty());
        EXPECT_EQ(TAG_ask_pointer_of_tag(set), nullptr);
        EXPECT_EQ(TAG_ask_pointer_of_tag(event), nullptr);
        if (undo) {
            f.undo_to(mark);
            // An assertion that ends the test on failure, because the lines below follow the move
            // pointer taken before the deletion.
            ASSERT_EQ(LiveMoves(), std::vector<tag_t>{moveTag});
            EXPECT_EQ(move->GetManualMoveData()->ask_tag_value(1600), set);
            ASSERT_NE(TAG_ask_pointer_of_tag(set), nullptr);
            // The entity pointer was also taken before the deletion. Using it again, after
            // checking that its tag resolves, shows that the undo restores the link from the set
            // to its first event and not just the two tags.
            EXPECT_EQ(entity->ask_first_event()->GetObjectTag(), event);
            PARAM_delete(move);
        }
        // The probe builder was made on the move but is a builder of its own, so it is destroyed
        // separately in both passes, after the move has gone.
        probe->cascade_destroy();
    }
}

TEST_F(FollowMoveFixture, ExtensionsInPercentOfTheTool)
{
    CB::FollowCurveMoveBuilder* b = CB::FollowCurveMoveBuilderFactory::Create(nullptr, op);
    CB::InheritableToolDepBuilder* start = b->GetStartExtensionBuilder();
    ASSERT_NE(start, nullptr);
    // The value alone says nothing about its unit; the intent set next decides whether 50 is a
    // percentage or a length.
    start->SetValue(50);
    start->SetIntent(CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    EXPECT_EQ(b->GetStartExtensionDistance(), 0.0); // no tool record
    // The tool is recorded after the builder was made and still counts, so the distance is worked
    // out on each call: 50 percent of 10 is 5.
    HOST_set_processor_tool(op, 10, 0.5);
    EXPECT_EQ(b->GetStartExtensionDistance(), 5.0);
    start->SetIntent(CB::JA_CAM_TYPEDEFS_param_value_intent_absolute);
    // With the absolute intent the same stored 50 is the distance itself, whatever the tool.
    EXPECT_EQ(b->GetStartExtensionDistance(), 50.0);
    EXPECT_EQ(b->GetEndExtensionDistance(), 0.0);
    // Working out a percentage needs the operation's processor data. A count of zero shows that
    // each distance call released what it obtained.
    EXPECT_EQ(HOST_live_processor_data(), 0);
    b->cascade_destroy();

    // Without an operation a relative value is 0.
    b = CB::FollowCurveMoveBuilderFactory::Create(nullptr, nullptr);
    b->GetEndExtensionBuilder()->SetValue(50);
    b->GetEndExtensionBuilder()->SetIntent(CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    EXPECT_EQ(b->GetEndExtensionDistance(), 0.0);
    b->cascade_destroy();
}

TEST_F(FollowMoveFixture, FollowCurveValidationOrder)
{
    CB::FollowCurveMoveBuilder* b = CB::FollowCurveMoveBuilderFactory::Create(nullptr, op);
    SC_section* section = HOST_create_section({Point()});
    // One change to the builder and the number validate_nothrow must return after it, where 0
    // means that the builder passes.
    struct Step {
        std::function<void()> fix;
        int expected;
    };
    // The rows build on each other, so each number names the first check that still fails: 3775924
    // for a missing or invalid section, then 3775931 end point, 3775933 end axis, 3775930 start
    // point, 3775932 start axis and 3775934 for a negative extension. The start extension is put
    // back to 0 before the end extension becomes -0.5, so the last row can only come from the end.
    // Reordering the rows changes the expected numbers.
    const Step steps[] = {
        {[] {}, 3775924},
        {[&] { b->SetGeometry(section), HOST_set_section_valid(section, false); }, 3775924},
        {[&] { HOST_set_section_valid(section, true); }, 3775931},
        {[&] { b->SetEndPoint(Point()); }, 3775933},
        {[&] { b->SetEndToolAxis(Direction()); }, 3775930},
        {[&] { b->SetStartPoint(Point()); }, 3775932},
        {[&] { b->SetStartToolAxis(Direction()); }, 0},
        {[&] { b->GetStartExtensionBuilder()->SetValue(-0.5); }, 3775934},
        {[&] { b->GetStartExtensionBuilder()->SetValue(0); }, 0},
        {[&] { b->GetEndExtensionBuilder()->SetValue(-0.5); }, 3775934},
    };
    int i = 0;
    for (const Step& s : steps) {
        s.fix();
        EXPECT_EQ(b->validate_nothrow(), s.expected) << "step " << i++;
    }
    // The last row left the end extension negative. Commit raises the number that validation
    // returns, and the failed commit leaves needs_defaults as it was.
    EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3775934);
    EXPECT_TRUE(b->needs_defaults());
    b->cascade_destroy();
}

TEST_F(FollowMoveFixture, FollowPartValidationOrderAndTheMissingOperation)
{
    CB::FollowPartMoveBuilder* b = CB::FollowPartMoveBuilderFactory::Create(nullptr, op);
    // The first check is for part geometry on the operation, before anything set on the builder
    // itself is looked at.
    EXPECT_EQ(b->validate_nothrow(), 3776601);
    // A body stored on the operation under 3000 satisfies the geometry check, and the end point is
    // asked for next, then the start point. The builder need not be made again, because validation
    // reads the operation afresh.
    HOST_store_geometry(op, 3000, {{.entity = HOST_create_body()}});
    EXPECT_EQ(b->validate_nothrow(), 3775931);
    b->SetEndPoint(Point());
    EXPECT_EQ(b->validate_nothrow(), 3775930);
    b->cascade_destroy();

    // Assertions are recorded at this level. It is a global, so it is set back to 0 below before
    // the last call.
    MACH__checking_level = 1;
    b = CB::FollowPartMoveBuilderFactory::Create(nullptr, nullptr);
    // Without an operation the geometry check does not produce 3776601. The lack is reported as an
    // assertion and validation goes on to the missing end point.
    EXPECT_EQ(b->validate_nothrow(), 3775931);
    ASSERT_EQ(HOST_assertions().size(), 1u);
    EXPECT_NE(HOST_assertions()[0].text.find("this->GetOperation() != NULL"), std::string::npos);
    EXPECT_NE(HOST_assertions()[0].text.find("FollowPartMoveBuilder::GetOperation not defined."), std::string::npos);
    // InitProcessor reports the missing operation as well, which brings the count to two; at level
    // 0 the same validation adds no third.
    b->InitProcessor();
    EXPECT_EQ(HOST_assertions().size(), 2u);
    MACH__checking_level = 0;
    b->validate_nothrow();
    EXPECT_EQ(HOST_assertions().size(), 2u);
    b->cascade_destroy();
}

TEST_F(FollowMoveFixture, MoveDirectionMapsToZeroOneOrTwo)
{
    CB::FollowPartMoveBuilder* b = CB::FollowPartMoveBuilderFactory::Create(nullptr, op);
    // Only 0 and 2 are kept; everything else reads as 1. So 7 and -1, which are no valid
    // directions, give 1 just as 1 itself does.
    for (int value : {0, 1, 2, 7, -1}) {
        b->SetMoveDirection(static_cast<FollowDirection>(value));
        EXPECT_EQ(b->GetMoveDirection(), value == 0 || value == 2 ? value : 1) << value;
        // The conversion function applies the same rule to the value it is given, without going
        // through what the builder holds.
        EXPECT_EQ(b->GetParamMoveDirection(static_cast<FollowDirection>(value)), value == 0 || value == 2 ? value : 1);
    }
    b->cascade_destroy();
    Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 822);
    // Puts 7 straight into the move's data, bypassing the setter. A builder made on this move must
    // still answer 1, so values read from existing moves are mapped too.
    move->GetManualMoveData()->set_int(7355, 7);
    b = CB::FollowPartMoveBuilderFactory::Create(move, op);
    EXPECT_EQ(b->GetMoveDirection(), 1);
    b->cascade_destroy();
}

TEST_F(FollowMoveFixture, FollowCurveReadsItsSectionByTag)
{
    Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 821);
    Cam::MoveData* data = move->GetManualMoveData();
    SC_section* section = HOST_create_section({Point()});
    // Both points have the same coordinates but different tags, so the comparisons below would
    // notice if start and end were swapped.
    const tag_t end = Point(), start = Point();
    // Item 6117 holds the section, 7350 the end point and 7009 the start point. The builder picks
    // them up when it is created, so they have to be in the data first.
    data->set_tag_value(6117, section->GetObjectTag());
    data->set_tag_value(7350, end);
    data->set_tag_value(7009, start);
    CB::FollowCurveMoveBuilder* b = CB::FollowCurveMoveBuilderFactory::Create(move, op);
    EXPECT_EQ(b->GetGeometry(), section);
    EXPECT_EQ(b->GetEndPoint(), end);
    EXPECT_EQ(b->GetStartPoint(), start);
    b->cascade_destroy();

    // No section is a normal state: creation succeeds and the geometry is null.
    data->set_tag_value(6117, NULL_TAG);
    b = CB::FollowCurveMoveBuilderFactory::Create(move, op);
    EXPECT_EQ(b->GetGeometry(), nullptr);
    b->cascade_destroy();

    // A tag that is set must lead to a live section. A live object of another class raises 580106,
    // and the tag of a deleted section raises 580105 below.
    data->set_tag_value(6117, end); // a point, no section
    EXPECT_EQ(mtest::ErrorNumber([&] { CB::FollowCurveMoveBuilderFactory::Create(move, op); }), 580106);
    SC_section* gone = HOST_create_section({Point()});
    data->set_tag_value(6117, gone->GetObjectTag());
    OM_delete_object(gone);
    EXPECT_EQ(mtest::ErrorNumber([&] { CB::FollowCurveMoveBuilderFactory::Create(move, op); }), 580105);
    // The failed creations leave no builder behind, and the caller's move stays.
    EXPECT_EQ(HOST_live_objects(CB::FollowCurveMoveBuilderClassId).size(), 0u);
    EXPECT_NE(TAG_ask_pointer_of_tag(move->GetObjectTag()), nullptr);
}

TEST_F(FollowMoveFixture, ClosestPointOverCurves)
{
    CB::FollowCurveMoveBuilder* b = CB::FollowCurveMoveBuilderFactory::Create(nullptr, op);
    // Returns the direction as plain numbers, so that the comparisons are exact and a failure
    // prints all three components.
    auto direction = [&](const std::vector<tag_t>& curves, VORN::Math::Point3 point = {0, 0, 0}) {
        VORN::Math::Vector3 v = b->GetReferenceDirection(curves, point);
        return std::vector<double>{v.x, v.y, v.z};
    };
    // Seen from the origin, first is 3 away, tie 5e-11 more and nearer just 1. The derivatives
    // have lengths other than 1 to show that the result is scaled to unit length: (2, 0, 0)
    // becomes (1, 0, 0).
    const tag_t first = Curve({3, 0, 0}, {2, 0, 0});
    const tag_t tie = Curve({0, 3 + 5e-11, 0}, {0, 4, 0});
    const tag_t nearer = Curve({0, 0, 1}, {0, 0, -5});
    EXPECT_EQ(direction({first, tie}), (std::vector<double>{1, 0, 0}));
    // The nearest curve wins although it is listed last, and its derivative (0, 0, -5) keeps its
    // sign as (0, 0, -1).
    EXPECT_EQ(direction({first, tie, nearer}), (std::vector<double>{0, 0, -1}));
    // The options of every query.
    const HOST_CurveQuery q = HOST_curve_queries().back();
    EXPECT_EQ(q.option1, 0);
    EXPECT_EQ(q.option2, 0.0);
    EXPECT_EQ(q.option3, 1);
    EXPECT_EQ(q.option4, 0.0);

    // A point on a curve ends the search there.
    const tag_t through = Curve({0, 0, 0}, {0, 7, 0});
    // Counted before the search to show that it stops early: through is at distance 0, so one
    // query is made and nearer is not asked.
    const std::size_t asked = HOST_curve_queries().size();
    EXPECT_EQ(direction({through, nearer}), (std::vector<double>{0, 1, 0}));
    EXPECT_EQ(HOST_curve_queries().size(), asked + 1);

    // Curves without evaluator or answer do not count; none left, or all too far: the zero vector.
    const tag_t noEvaluator = Point();
    // Its scripted point is at distance 0 and would win if the status were ignored; status 0 has
    // to rule it out.
    const tag_t noAnswer = Curve({0, 0, 0}, {1, 0, 0}, 0);
    // At 2e7 from the origin this curve does answer, but it lies beyond what the search accepts,
    // so even as the only curve it yields the zero vector.
    const tag_t far = Curve({2e7, 0, 0}, {1, 0, 0});
    EXPECT_EQ(direction({noEvaluator, noAnswer, first}), (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(direction({noEvaluator, noAnswer}), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(direction({far}), (std::vector<double>{0, 0, 0}));

    // Every evaluator is freed, also when a query raises.
    HOST_script_curve_error(nearer, 123456);
    EXPECT_EQ(mtest::ErrorNumber([&] { direction({first, nearer}); }), 123456);
    EXPECT_EQ(HOST_evaluators_made(), HOST_evaluators_freed());
    // Without this the equality above would also hold if no evaluator had been made at all.
    EXPECT_GT(HOST_evaluators_made(), 0);
    b->cascade_destroy();
}

TEST_F(FollowMoveFixture, FollowPartOffsetEngine)
{
    const tag_t body = HOST_create_body();
    // Part list, tolerances and tool must be in place before the builder is created, because the
    // engine is made from them during creation and not on first use.
    HOST_set_processor_part_list(op, {body});
    HOST_set_processor_tolerances(op, 0.01, 0.03);
    HOST_set_processor_tool(op, 10, 0.5);
    CB::FollowPartMoveBuilder* b = CB::FollowPartMoveBuilderFactory::Create(nullptr, op);
    ASSERT_EQ(HOST_offset_engines_made().size(), 1u);
    const HOST_OffsetEngineMade made = HOST_offset_engines_made()[0];
    EXPECT_EQ(made.parts, std::vector<tag_t>{body});
    // The engine gets a single tolerance from the two of the operation: (0.01 + 0.03) / 2 = 0.02.
    // Its tool value is the second number of the tool, 0.5, not the 10.
    EXPECT_DOUBLE_EQ(made.tolerance, 0.02);
    EXPECT_EQ(made.toolValue, 0.5);
    EXPECT_EQ(HOST_live_processor_data(), 0);
    ASSERT_NE(b->GetGeomOffsetEngine(), nullptr);

    b->SetStartPoint(Point(1, 2, 3));
    b->SetStartToolAxis(Direction(0, 1, 0));
    b->SetMoveDirection(static_cast<FollowDirection>(2));
    // Hands the start point, the start axis and the move direction to the engine and returns the
    // section the engine fills. The three values differ from one another, so a mix-up would show
    // in the recorded query.
    RING_header_s* section = b->GetOffsetSection();
    ASSERT_EQ(HOST_offset_section_queries().size(), 1u);
    const HOST_OffsetSectionQuery q = HOST_offset_section_queries()[0];
    EXPECT_EQ(q.section, section);
    EXPECT_EQ(std::vector<double>({q.point.x, q.point.y, q.point.z}), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(std::vector<double>({q.axis.x, q.axis.y, q.axis.z}), (std::vector<double>{0, 1, 0}));
    EXPECT_EQ(q.direction, 2);
    b->cascade_destroy();
    // The engine belongs to the builder and goes with it, as does the move that was not committed.
    EXPECT_EQ(HOST_live_offset_engines(), 0);
    EXPECT_TRUE(LiveMoves().empty());

    // Without part geometry no engine: the section is null and reported.
    MACH__checking_level = 1;
    b = CB::FollowPartMoveBuilderFactory::Create(nullptr, f.operation("Bare", f.group("H")));
    // Creation succeeds without an engine, and asking for it gives null without a report. The one
    // assertion counted below therefore comes from GetOffsetSection.
    EXPECT_EQ(b->GetGeomOffsetEngine(), nullptr);
    EXPECT_EQ(b->GetOffsetSection(), nullptr);
    ASSERT_EQ(HOST_assertions().size(), 1u);
    EXPECT_NE(HOST_assertions()[0].text.find("this->GetGeomOffsetEngine() != NULL"), std::string::npos);
    EXPECT_NE(HOST_assertions()[0].text.find("FollowPartMoveBuilder::GetGeomOffsetEngine is not created."),
              std::string::npos);
    MACH__checking_level = 0;
    b->cascade_destroy();
}

// A copy makes its own engine of what the original's was made of: its sections come from it once the original and
// its engine are gone, and it commits what the original would.
TEST_F(FollowMoveFixture, ACopyOutlivesTheOriginalsEngine)
{
    // Needed by the commit at the end, since validation asks for a body under 3000. The part list
    // set next is a separate input, used for the engine.
    HOST_store_geometry(op, 3000, {{.entity = HOST_create_body()}});
    HOST_set_processor_part_list(op, {HOST_create_body()});
    HOST_set_processor_tolerances(op, 0.01, 0.03);
    HOST_set_processor_tool(op, 10, 0.5);
    // Made outside the builders, so destroying the original leaves it alive and the copy still has
    // a move to commit into.
    Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 822);
    // The move's own axis: a builder deletes only an axis it made.
    move->GetManualMoveData()->set_tag_value(6104, Direction(0, 1, 0));
    CB::FollowPartMoveBuilder* original = CB::FollowPartMoveBuilderFactory::Create(move, op);
    const tag_t end = Point(4, 5, 6);
    original->SetStartPoint(Point(1, 2, 3));
    original->SetEndPoint(end);
    original->SetMoveDirection(static_cast<FollowDirection>(2));

    auto* copy = static_cast<CB::FollowPartMoveBuilder*>(OM_deep_copy_object(original, nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetGeomOffsetEngine(), nullptr);
    EXPECT_NE(copy->GetGeomOffsetEngine(), original->GetGeomOffsetEngine());
    // The first entry is the original's engine and the second the copy's. Equal parts, tolerance
    // and tool value show that the copy repeated the making and does not share the engine.
    const std::vector<HOST_OffsetEngineMade> made = HOST_offset_engines_made();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1].parts, made[0].parts);
    EXPECT_EQ(made[1].tolerance, made[0].tolerance);
    EXPECT_EQ(made[1].toolValue, made[0].toolValue);

    original->cascade_destroy();
    UPDATE_do_update();
    // After the original is destroyed and the update has run, just the copy's engine is left.
    EXPECT_EQ(HOST_live_offset_engines(), 1);
    RING_header_s* section = copy->GetOffsetSection();
    ASSERT_EQ(HOST_offset_section_queries().size(), 1u);
    const HOST_OffsetSectionQuery q = HOST_offset_section_queries()[0];
    // Engines are numbered in the order they were made, so 2 means that the query went to the
    // copy's own engine.
    EXPECT_EQ(q.engine, 2);
    EXPECT_EQ(q.section, section);
    // Point and direction were set on the original before it was copied, and the axis came from
    // the move's data; all three reached the copy.
    EXPECT_EQ(std::vector<double>({q.point.x, q.point.y, q.point.z}), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(std::vector<double>({q.axis.x, q.axis.y, q.axis.z}), (std::vector<double>{0, 1, 0}));
    EXPECT_EQ(q.direction, 2);
    // Both builders refer to the same move, so the copy's commit returns its tag and writes the
    // end point and direction that were set on the original.
    EXPECT_EQ(copy->commit(), move->GetObjectTag());
    EXPECT_EQ(move->GetManualMoveData()->ask_tag_value(7350), end);
    EXPECT_EQ(move->GetManualMoveData()->ask_int(7355), 2);
    copy->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(HOST_live_offset_engines(), 0);
}

TEST_F(FollowMoveFixture, CommitOrders)
{
    CB::FollowCurveMoveBuilder* curve = CompleteCurveMove();
    curve->GetStartExtensionBuilder()->SetValue(1);
    curve->GetEndExtensionBuilder()->SetValue(2);
    // Holds every item either builder may write. The curve move is expected to leave out 7355 and
    // the part move 6117 and 7352, so a stray write would fail the comparison.
    const std::vector<int> items = {7009, 6104, 7353, 7354, 6117, 7350, 7352, 7355};
    auto writes = ItemWrites([&] { curve->commit(); }, items);
    // The values common to both moves come first: start point, start axis, then each extension as
    // a value followed by its unit. The curve's section, end point and end axis follow.
    EXPECT_EQ(writes, (std::vector<std::string>{"set_tag_value 7009", "set_tag_value 6104", "commit_real 7353",
                                                "commit_unit 7353", "commit_real 7354", "commit_unit 7354",
                                                "set_tag_value 6117", "set_tag_value 7350", "set_tag_value 7352"}));
    curve->cascade_destroy();

    HOST_store_geometry(op, 3000, {{.entity = HOST_create_body()}});
    CB::FollowPartMoveBuilder* part = CB::FollowPartMoveBuilderFactory::Create(nullptr, op);
    part->SetStartPoint(Point());
    part->SetStartToolAxis(Direction());
    part->SetEndPoint(Point());
    part->SetMoveDirection(static_cast<FollowDirection>(2));
    part->GetStartExtensionBuilder()->SetValue(1);
    part->GetEndExtensionBuilder()->SetValue(2);
    writes = ItemWrites([&] { part->commit(); }, items);
    // The same common part as above, followed by the end point and, as the last write, the move
    // direction.
    EXPECT_EQ(writes, (std::vector<std::string>{"set_tag_value 7009", "set_tag_value 6104", "commit_real 7353",
                                                "commit_unit 7353", "commit_real 7354", "commit_unit 7354",
                                                "set_tag_value 7350", "set_int 7355"}));
    EXPECT_FALSE(part->needs_defaults());
    EXPECT_EQ(part->GetParamObject()->ask_int(7355), 0); // the move, not its data
    part->cascade_destroy();
    // Both moves were committed, so they outlive their builders.
    EXPECT_EQ(LiveMoves().size(), 2u);
}

TEST_F(FollowMoveFixture, Previews)
{
    HOST_set_processor_tool(op, 10, 0);
    CB::FollowCurveMoveBuilder* curve = CompleteCurveMove();
    curve->GetStartExtensionBuilder()->SetValue(50);
    curve->GetStartExtensionBuilder()->SetIntent(CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    curve->GetEndExtensionBuilder()->SetValue(2);
    curve->SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(5));
    // Passes the builder's present values to the move processor without a commit. The start
    // extension is worked out first, so 50 percent of the tool's 10 appears as 5.
    curve->InitProcessor();
    const std::string section = std::to_string(curve->GetGeometry()->GetObjectTag());
    CB::FollowPartMoveBuilder* part = CB::FollowPartMoveBuilderFactory::Create(nullptr, op);
    part->SetStartPoint(Point(1, 1, 1));
    part->SetEndPoint(Point(2, 2, 2));
    part->SetStartToolAxis(Direction(1, 0, 0));
    part->SetMoveDirection(static_cast<FollowDirection>(2));
    // Its move, made at creation, is read like any: a motion type of 0 becomes 1.
    part->InitProcessor();
    // The calls are listed in the order of the two InitProcessor calls. In the first, 5, 2, 5 are
    // start extension, end extension and motion type. In the second, 2, 0, 0, 1 are direction, the
    // two untouched extensions and the motion type that was raised from 0.
    EXPECT_EQ(HOST_move_proc_calls(),
              (std::vector<std::string>{
                  "MakeFollowCurveMove(" + section + ", (0, 0, 0), (0, 0, 1), (5, 0, 0), (1, 0, 0), 5, 2, 5, null)",
                  "MakeFollowPartMove(" + std::to_string(op->GetObjectTag()) +
                      ", (1, 1, 1), (1, 0, 0), (2, 2, 2), 2, 0, 0, 1, null)"}));
    curve->cascade_destroy();
    part->cascade_destroy();
}

TEST_F(FollowMoveFixture, RegistrationCustomItemsUndoAndLeaks)
{
    // What the class registry must hold for one builder class. A new attribute on a class changes
    // its count here, and the schema name must equal the class name.
    struct Row {
        int* id;
        const char* name;
        const char* parent;
        int attributes;
    };
    const Row rows[] = {
        {&CB::FollowGeometryMoveBuilderClassId, "VORN::CamBuilder::FollowGeometryMoveBuilder",
         "VORN::CamBuilder::MoveBuilder", 4},
        {&CB::FollowCurveMoveBuilderClassId, "VORN::CamBuilder::FollowCurveMoveBuilder",
         "VORN::CamBuilder::FollowGeometryMoveBuilder", 3},
        {&CB::FollowPartMoveBuilderClassId, "VORN::CamBuilder::FollowPartMoveBuilder",
         "VORN::CamBuilder::FollowGeometryMoveBuilder", 3},
    };
    for (const Row& r : rows) {
        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(*r.id, &info)) << r.name;
        EXPECT_EQ(info.name, r.name);
        EXPECT_EQ(info.parent, r.parent);
        EXPECT_EQ(info.schema, r.name);
        EXPECT_EQ(info.attributeCount, r.attributes) << r.name;
    }

    // Makes the follow-part move take the customized way of creation, so the leak count covers
    // that way too. It is set before the count is taken and so is not part of it.
    HOST_set_custom_parameters(op, 822, {Cam::CustomParameterData(0, "i", "1")});
    const tag_t point = Point(), axis = Direction();
    SC_section* section = HOST_create_section({point});
    const long before = HOST_memory_outstanding();
    // The general builder has no move kind of its own, so the caller passes one, here 821.
    CB::FollowGeometryMoveBuilder* geometry = CB::FollowGeometryMoveBuilderFactory::Create(nullptr, op, 821);
    CB::FollowCurveMoveBuilder* curve = CB::FollowCurveMoveBuilderFactory::Create(nullptr, op);
    CB::FollowPartMoveBuilder* part = CB::FollowPartMoveBuilderFactory::Create(nullptr, op);
    std::vector<int> items;
    curve->GetCustomItems(items);
    EXPECT_EQ(items, (std::vector<int>{4293, 4295, 4294}));
    // The general builder answers with the journal name of its parent class, while the two
    // specific ones have their own.
    EXPECT_EQ(mtest::JournalName(geometry), "CAM.MoveBuilder");
    EXPECT_EQ(mtest::JournalName(curve), "CAM.FollowCurveMoveBuilder");
    EXPECT_EQ(mtest::JournalName(part), "CAM.FollowPartMoveBuilder");
    EXPECT_EQ(geometry->InitProcessor(), nullptr);

    // Lists every attribute of every live object with its tag. Comparing two such lists finds
    // changed values as well as objects that were added or lost in between.
    auto snapshot = [&] {
        std::vector<std::string> all;
        for (tag_t tag : HOST_live_tags())
            for (const HOST_Attribute& a : HOST_attributes(TAG_ask_pointer_of_tag(tag)))
                all.push_back(std::to_string(tag) + a.name + "=" + a.value);
        return all;
    };
    auto was = snapshot();
    UNDO_PYX_mark_t mark = f.mark();
    // These setters belong to the common base class, so one loop covers all three builders; what
    // only one of them has is set after it.
    for (CB::FollowGeometryMoveBuilder* b : std::vector<CB::FollowGeometryMoveBuilder*>{geometry, curve, part}) {
        b->SetStartPoint(point);
        b->SetStartToolAxis(axis);
        b->GetStartExtensionBuilder()->SetValue(3);
        b->GetEndExtensionBuilder()->SetIntent(CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    }
    curve->SetGeometry(section);
    curve->SetEndPoint(point);
    curve->SetEndToolAxis(axis);
    part->SetEndPoint(point);
    part->SetMoveDirection(static_cast<FollowDirection>(2));
    // Replaces a whole sub-builder after the mark. The undo has to bring back the former one and
    // remove the new one, or the snapshots differ.
    geometry->SetStartExtensionBuilder(CB::InheritableToolDepBuilderFactory::Create(op, 374));
    f.undo_to(mark);
    EXPECT_EQ(snapshot(), was);
    UNDO_PYX_delete_to_mark(mark, nullptr);

    for (CB::FollowGeometryMoveBuilder* b : std::vector<CB::FollowGeometryMoveBuilder*>{geometry, curve, part})
        b->cascade_destroy();
    EXPECT_TRUE(LiveMoves().empty());
    // The extension builders must go with their owners, and the memory must return to the level
    // before the three builders were made.
    EXPECT_EQ(HOST_live_objects(CB::InheritableToolDepBuilderClassId).size(), 0u);
    EXPECT_EQ(HOST_memory_outstanding(), before);
}

} // namespace
