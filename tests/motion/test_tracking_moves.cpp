// The tracking-point and rotate-tool moves: their reads, the rotate-tool move's search of the operation's list and
// of the tool's tracking points, validations, commit orders and previews.
#include "corvane/cutter.hpp"
#include "corvane/manual_move.hpp"
#include "corvane/subop_list.hpp"
#include "corvane/trackpoint_offsets.hpp"
#include "dostrel/memory.hpp"
#include "hambry/cmem.hpp"
#include "motion/CamBuilder_RotateToolMoveBuilder.hpp"
#include "motion/CamBuilder_ToolTrackingPointBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/move_proc.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

// The tracking-point move over a move; the older release's factory takes the move alone.
CB::ToolTrackingPointBuilder* TrackingPointOver(PARAM* move, PARAM* operation)
{
#if MERROW_OLDER_BUILD
    (void)operation;
    // This signature has no operation, so the argument is dropped and the tests can call one
    // helper for both releases.
    return CB::ToolTrackingPointBuilderFactory::Create(move);
#else
    return CB::ToolTrackingPointBuilderFactory::Create(move, operation);
#endif
}

// The trailing space is part of the name. Pools are looked up by this text, so a changed character
// would make the counts below read the wrong pool.
constexpr const char* kTrackingPoolName = "Private Pool for Tool Tracking Point ";

// The tracking-point data a builder shows, as one line.
template <class B>
std::string TrackingDataOf(const B* b)
{
    // Cuts the six decimals that to_string prints: 1.500000 becomes 1.5, and 3.000000 becomes "3."
    // and then 3. A zero keeps its leading digit and prints as 0.
    auto n = [](double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.')
            s.pop_back();
        return s;
    };
    // Each toggle is written directly before its value: "11.5" is on with 1.5, "02.5" is off with
    // 2.5, and "register 17" is on with 7.
    return "index " + std::to_string(b->GetTrackingPointIndex()) + " offsets " +
           std::to_string(b->GetXoffsetToggleStatus()) + n(b->GetXOffset()) + " " +
           std::to_string(b->GetYoffsetToggleStatus()) + n(b->GetYOffset()) + " " +
           std::to_string(b->GetZoffsetToggleStatus()) + n(b->GetZOffset()) + " register " +
           std::to_string(b->GetAdjustRegisterToggleStatus()) + n(b->GetAdjustRegister());
}

// Keeps the tool beside the operation, so a test can change the tool's type or add tracking points
// after the operation was made with it.
struct TrackingMoveFixture : ::testing::Test {
    void SetUp() override
    {
        tool = f.tool("T");
        mtest::Parents parents;
        // The operation has to be made with this very tool, since the rotate-tool move finds its
        // fallback data through the operation.
        parents.tool = tool;
        op = f.operation("O", f.group("G"), parents);
    }
    static Cam::ManualMove* Move(int kind) { return HOST_create_manual_move(NULL_TAG, kind); }
    // A tracking-point move with index, offsets on and at (x, y, z) and the adjust register on at `reg`.
    static Cam::ManualMove* TrackingMove(int index, double x, double y, double z, int reg)
    {
        Cam::ManualMove* m = Move(902);
        Cam::MoveData* d = m->GetManualMoveData();
        // A move of kind 902 without this value does not count as a tracking-point move in the
        // list search.
        d->set_int(7042, index);
        d->set_int(1104, 1), d->SetLength(1035, x);
        d->set_int(1105, 2), d->SetLength(1036, y); // any non-zero toggle is on
        d->set_int(1160, 1), d->SetLength(1034, z);
        d->set_int(7048, 1), d->set_int(7043, reg);
        return m;
    }
    // The writes of the move data after the base's (motion, feed, protected), accessors shown.
    template <class F>
    static std::vector<std::string> DataWrites(F&& call)
    {
        std::vector<std::string> out;
        // Showing accessors brings the SetLength and SetDouble calls into the journal, so the
        // expected lists can fix their order among the set_int lines. Reads are then dropped, both
        // the "ask" lines and the "::Get" ones.
        for (const std::string& line : Fixture::journal_of(call, Fixture::ShowAccessors{}))
            if (line.find("MOVE_DATA") != std::string::npos && line.rfind("ask", 0) != 0 &&
                line.find("::Get") == std::string::npos && line.find(", 7028,") == std::string::npos &&
                line.find(", 1320,") == std::string::npos && line.find(", 7080,") == std::string::npos)
                out.push_back(line);
        return out;
    }
    Fixture f;
    CUTTER* tool = nullptr;
    OPR* op = nullptr;
};

TEST_F(TrackingMoveFixture, TrackingPointNewMoveNeedsAnIndex)
{
    CB::ToolTrackingPointBuilder* b = TrackingPointOver(nullptr, op);
    // The index of a new move starts at -1, which means none chosen. The zeros are toggles that
    // are off, with values of 0.
    EXPECT_EQ(TrackingDataOf(b), "index -1 offsets 00 00 00 register 00");
    EXPECT_FALSE(b->IsTurnTool());
    EXPECT_EQ(b->validate_nothrow(), 3775903);
    // The commit runs the same validation and raises its number instead of writing an incomplete
    // move.
    EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3775903);
    // Index 0 is valid, so code that tests for a missing index must compare with -1 and not with
    // zero.
    b->SetTrackingPointIndex(0);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // The older release names the class; the current one reports the base's name.
    EXPECT_EQ(mtest::JournalName(b), MERROW_OLDER_BUILD ? "CAM.ToolTrackingPointBuilder" : "CAM.MoveBuilder");
    b->cascade_destroy();
}

TEST_F(TrackingMoveFixture, TrackingPointReadsAndCommitsInOrder)
{
    Cam::ManualMove* move = TrackingMove(3, 1.5, 2.5, 3.5, 7);
    Cam::MoveData* data = move->GetManualMoveData();
    // Turns the Y toggle off again but leaves its length, so the line below shows "02.5": off,
    // with the value kept.
    data->set_int(1105, 0);
    data->set_logical(7044, true);
    data->SetLength(7011, 0.25), data->SetLength(7012, -1), data->SetLength(7013, 4);
    CB::ToolTrackingPointBuilder* b = TrackingPointOver(move, op);
    // Reading from the move: X is on at 1.5, Y off at 2.5, Z on at 3.5 and the register on at 7.
    EXPECT_EQ(TrackingDataOf(b), "index 3 offsets 11.5 02.5 13.5 register 17");
    EXPECT_TRUE(b->IsTurnTool());
    EXPECT_EQ(b->GetXDelta(), 0.25);
    EXPECT_EQ(b->GetYDelta(), -1);
    EXPECT_EQ(b->GetZDelta(), 4);

    // Committed unchanged, the deltas survive.
    EXPECT_EQ(DataWrites([&] { b->commit(); }),
              (std::vector<std::string>{
                  "set_int(MOVE_DATA, 7042, 3)", "MoveData::SetLength(MOVE_DATA, 7011, 0.25)",
                  "MoveData::SetLength(MOVE_DATA, 7012, -1)", "MoveData::SetLength(MOVE_DATA, 7013, 4)",
                  "set_int(MOVE_DATA, 1104, 1)", "MoveData::SetLength(MOVE_DATA, 1035, 1.5)",
                  "set_int(MOVE_DATA, 1105, 0)", "MoveData::SetLength(MOVE_DATA, 1036, 2.5)",
                  "set_int(MOVE_DATA, 1160, 1)", "MoveData::SetLength(MOVE_DATA, 1034, 3.5)",
                  "set_int(MOVE_DATA, 7048, 1)", "set_int(MOVE_DATA, 7043, 7)", "set_logical(MOVE_DATA, 7044, true)"}));
    // Reads the delta back from the data itself: the commit wrote the value it had read, not a
    // zero.
    EXPECT_EQ(data->GetLength(7011), 0.25);
    b->cascade_destroy();
    // The move was given to the builder, so it must still exist after the builder is destroyed.
    EXPECT_NE(TAG_ask_pointer_of_tag(move->GetObjectTag()), nullptr);
}

#if !MERROW_OLDER_BUILD
TEST_F(TrackingMoveFixture, TrackingPointCustomizedMoveAndItems)
{
    // The parameters are registered for kind 902, the kind this builder creates, and the tag of
    // the returned maps is expected in the factory call.
    Cam::CustomParameterMaps* maps =
        HOST_set_custom_parameters(op, 902, {Cam::CustomParameterData(0, "i", "1"), Cam::CustomParameterData(8, "g")});
    CB::ToolTrackingPointBuilder* b = TrackingPointOver(nullptr, op);
    std::vector<int> items;
    b->GetCustomItems(items);
    EXPECT_EQ(items, (std::vector<int>{4293, 4294, 4300, 1019}));
    // Needed only to pass validation; without an index the commit below would raise before making
    // the move.
    b->SetTrackingPointIndex(1);
    auto lines = Fixture::journal_of([&] { b->commit(); });
    // With parameters registered for its kind, the new move comes from the customizing factory and
    // not from the plain one.
    EXPECT_EQ(mtest::Only(lines, {"ManualMoveFactory"}),
              std::vector<std::string>{"ManualMoveFactory::CreateWithCustomization(902, " +
                                       std::to_string(maps->GetObjectTag()) + ")"});
    b->cascade_destroy();
}

#endif

TEST_F(TrackingMoveFixture, RotateToolTakesTheTrackingDataInForceAtItsPlace)
{
    // List: plain, tracking 2, plain, tracking 4, plain.
    Cam::ManualMove* first = Move(100);
    Cam::ManualMove* two = TrackingMove(2, 1, 2, 3, 5);
    Cam::ManualMove* middle = Move(100);
    Cam::ManualMove* four = TrackingMove(4, 10, 20, 30, 9);
    Cam::ManualMove* last = Move(100);
    Cam::ManualMove* outside = Move(100);
    // A tracking-point move without an index does not count.
    Cam::ManualMove* unnamed = Move(902);
    // The unnamed move stands last. A search that runs to the end of the list meets it after the
    // move with index 4 and must still answer 4.
    HOST_set_subops(op, {first, two, middle, four, last, unnamed});
    struct Row {
        const char* what;
        PARAM* operation;
        // The place in the list that the builder stands for; the search looks for the last
        // tracking-point move up to and including it.
        PARAM* index;
        std::string expected;
    };
    // For the middle move the search has met only the move with index 2, so it shows "11 12 13"
    // and register 5. Asked at the move with index 4 it already uses that move's own data. A place
    // that is not in the list gives the state at its end, while a null place, or one that is no
    // sub-operation, gives the defaults.
    const Row rows[] = {
        {"after both", op, last, "index 4 offsets 110 120 130 register 19"},
        {"on the later one", op, four, "index 4 offsets 110 120 130 register 19"},
        {"between them", op, middle, "index 2 offsets 11 12 13 register 15"},
        {"before both", op, first, "index -1 offsets 00 00 00 register 00"},
        {"not in the list", op, outside, "index 4 offsets 110 120 130 register 19"},
        {"no index", op, nullptr, "index -1 offsets 00 00 00 register 00"},
        {"an index that is no sub-operation", op, op, "index -1 offsets 00 00 00 register 00"},
        {"no operation", nullptr, last, "index -1 offsets 00 00 00 register 00"},
    };
    for (const Row& r : rows) {
        // No move is passed, so the data shown can come only from the list search.
        CB::RotateToolMoveBuilder* b = CB::RotateToolMoveBuilderFactory::Create(nullptr, r.operation, r.index);
        EXPECT_EQ(TrackingDataOf(b), r.expected) << r.what;
        EXPECT_EQ(b->GetOrientAngle(), 0) << r.what;
        // The list supplies the index, offsets and register. The angle, the deltas and the
        // turn-tool flag of the new move stay at their starting values.
        EXPECT_EQ(b->GetXDelta() + b->GetYDelta() + b->GetZDelta(), 0) << r.what;
        EXPECT_FALSE(b->IsTurnTool()) << r.what;
        b->cascade_destroy();
    }
}

TEST_F(TrackingMoveFixture, RotateToolFallsBackToTheToolsFirstTrackingPoint)
{
    TRACKPOINT* p1 = HOST_add_tracking_point(tool, "P1");
    TRACKPOINT* p2 = HOST_add_tracking_point(tool, "P2");
    HOST_add_tracking_point(tool, "P3");
    HOST_set_tracking_point_answers(p1, 1, 1, 0); // Z offset flag, adjust register flag
    p1->set_adjust_register(6);
    // X is on and Y off, with 0.5, 1.5 and 2.5 as the values. Together with the Z flag set above
    // this reads as "10.5 01.5 12.5".
    HOST_set_tracking_point_offsets(p1, 1, 0, 0.5, 1.5, 2.5);
    // The nines differ from everything in the first point, so taking the second point by mistake
    // would show at once.
    HOST_set_tracking_point_offsets(p2, 1, 1, 9, 9, 9);
    // The list holds only a plain move, so the search finds no tracking data and the tool is asked
    // instead.
    HOST_set_subops(op, {Move(100)});
    struct Row {
        int toolType;
        std::string expected;
    };
    // Types 3, 4, 5, 9 and 11 take the tool's first tracking point, shown as index 0. Types 1 and
    // 2 ignore the points, although the tool still has them, and keep the defaults.
    const Row rows[] = {
        {4, "index 0 offsets 10.5 01.5 12.5 register 16"},  {3, "index 0 offsets 10.5 01.5 12.5 register 16"},
        {5, "index 0 offsets 10.5 01.5 12.5 register 16"},  {9, "index 0 offsets 10.5 01.5 12.5 register 16"},
        {11, "index 0 offsets 10.5 01.5 12.5 register 16"}, {1, "index -1 offsets 00 00 00 register 00"},
        {2, "index -1 offsets 00 00 00 register 00"},
    };
    for (const Row& r : rows) {
        HOST_set_tool_type(tool, r.toolType, 0);
        const long before = HOST_memory_outstanding();
        CB::RotateToolMoveBuilder* b = CB::RotateToolMoveBuilderFactory::Create(nullptr, op, nullptr);
        EXPECT_EQ(TrackingDataOf(b), r.expected) << r.toolType;
        b->cascade_destroy();
        // The pool serves only the reading of the tracking points and must be gone once the
        // builder is, for the types that never made one too.
        EXPECT_EQ(HOST_cmem_pools_alive(kTrackingPoolName), 0) << r.toolType;
        EXPECT_EQ(HOST_memory_outstanding(), before) << r.toolType;
    }
    // One pool for each of the five accepted tool types. Types 1 and 2 must return before making
    // any.
    EXPECT_EQ(HOST_cmem_pools_made(kTrackingPoolName), 5);

    // Only the flag 1 turns the adjust register on.
    HOST_set_tool_type(tool, 4, 0);
    // The Z flag is now off and the register flag is 2. The register reads "06": its value is
    // still taken, but its toggle stays off. A move's own register toggle follows another rule,
    // where any non-zero value counts as on.
    HOST_set_tracking_point_answers(p1, 0, 2, 0);
    CB::RotateToolMoveBuilder* b = CB::RotateToolMoveBuilderFactory::Create(nullptr, op, nullptr);
    EXPECT_EQ(TrackingDataOf(b), "index 0 offsets 10.5 01.5 02.5 register 06");
    b->cascade_destroy();
}

TEST_F(TrackingMoveFixture, RotateToolToolWithoutTrackingPointsOrOperationWithoutTool)
{
    // The type is one that would use tracking points, so the defaults below follow from the tool
    // having none.
    HOST_set_tool_type(tool, 4, 0);
    CB::RotateToolMoveBuilder* b = CB::RotateToolMoveBuilderFactory::Create(nullptr, op, nullptr);
    EXPECT_EQ(TrackingDataOf(b), "index -1 offsets 00 00 00 register 00");
    b->cascade_destroy();
    // With no points to read, no pool may be made at all.
    EXPECT_EQ(HOST_cmem_pools_made(kTrackingPoolName), 0);
    // Made without a tool among its parents, so the fallback has to stop before it asks for a tool
    // type.
    OPR* bare = f.operation("Bare", f.group("H"));
    b = CB::RotateToolMoveBuilderFactory::Create(nullptr, bare, nullptr);
    EXPECT_EQ(TrackingDataOf(b), "index -1 offsets 00 00 00 register 00");
    b->cascade_destroy();
}

TEST_F(TrackingMoveFixture, RotateToolExistingMoveShowsTheIndexInForceWithItsOwnData)
{
    Cam::ManualMove* tracking = TrackingMove(4, 10, 20, 30, 9);
    Cam::ManualMove* move = Move(903);
    Cam::MoveData* data = move->GetManualMoveData();
    // The move's own index 1 differs from the 4 of the move before it, so the result shows which
    // of the two was used.
    data->set_int(7042, 1);
    data->SetDouble(7049, 45);
    data->set_int(1104, 1), data->SetLength(1035, 0.5);
    // A toggle of 3 has to read as on, and the register shows as "12": on, with the value 2.
    data->set_int(7048, 3), data->set_int(7043, 2);
    data->set_logical(7044, true);
    data->SetLength(7013, 1.25);
    HOST_set_subops(op, {tracking, move});
    CB::RotateToolMoveBuilder* b = CB::RotateToolMoveBuilderFactory::Create(move, op, move);
    // Only the index comes from the earlier tracking-point move. The offset 0.5 and the register 2
    // are the move's own, not the 10 and 9 stored in the other one.
    EXPECT_EQ(TrackingDataOf(b), "index 4 offsets 10.5 00 00 register 12");
    EXPECT_EQ(b->GetOrientAngle(), 45);
    EXPECT_EQ(b->GetZDelta(), 1.25);
    EXPECT_TRUE(b->IsTurnTool());
    EXPECT_EQ(b->GetIndex(), move);
    b->cascade_destroy();
    // Without a tracking-point move before it, its own index.
    b = CB::RotateToolMoveBuilderFactory::Create(move, op, tracking);
    EXPECT_EQ(b->GetTrackingPointIndex(), 4);
    b->cascade_destroy();
    // With the order reversed, the tracking-point move comes after the place and no longer
    // applies, so the index falls back to the 1 stored in the move.
    HOST_set_subops(op, {move, tracking});
    b = CB::RotateToolMoveBuilderFactory::Create(move, op, move);
    EXPECT_EQ(TrackingDataOf(b), "index 1 offsets 10.5 00 00 register 12");
    b->cascade_destroy();
}

TEST_F(TrackingMoveFixture, RotateToolReadsTheListOnceAtCreation)
{
    Cam::ManualMove* last = Move(100);
    HOST_set_subops(op, {TrackingMove(2, 1, 2, 3, 5), last});
    CB::RotateToolMoveBuilder* b = CB::RotateToolMoveBuilderFactory::Create(nullptr, op, last);
    EXPECT_EQ(HOST_subop_list_asks(op), 1);
    // The new list would give index 6. The builder must go on showing the 2 it found when it was
    // created.
    HOST_set_subops(op, {TrackingMove(6, 1, 2, 3, 5), last});
    b->SetOrientAngle(10);
    b->InitProcessor();
    b->commit();
    EXPECT_EQ(b->GetTrackingPointIndex(), 2);
    // Still one request after an edit, a preview and a commit, so none of these may search the
    // list again.
    EXPECT_EQ(HOST_subop_list_asks(op), 1);
    b->cascade_destroy();
}

TEST_F(TrackingMoveFixture, RotateToolCommitsInOrderAndMakesAPlainMove)
{
    // Parameters are registered for kind 903 on purpose: this builder must not use them and still
    // makes its move with the plain factory.
    HOST_set_custom_parameters(op, 903, {Cam::CustomParameterData(0, "i", "1")});
    CB::RotateToolMoveBuilder* b = CB::RotateToolMoveBuilderFactory::Create(nullptr, op, nullptr);
    EXPECT_EQ(mtest::JournalName(b), "CAM.RotateToolMoveBuilder");
    // Valid with the index still at -1, unlike the tracking-point move, which refuses to commit
    // without one.
    EXPECT_EQ(b->validate_nothrow(), 0);
#if !MERROW_OLDER_BUILD
    // The older base has no customization items to offer.
    std::vector<int> items;
    b->GetCustomItems(items);
    EXPECT_TRUE(items.empty());
#endif
    b->SetOrientAngle(90);
    b->SetXDelta(1), b->SetYDelta(2), b->SetZDelta(3);
    b->SetAdjustRegisterToggleStatus(true), b->SetAdjustRegister(4);
    // Sets a Z value without its toggle. The commit must write both, the toggle as 0 and the
    // length as 6, so a value that is off is not lost.
    b->SetYoffsetToggleStatus(true), b->SetYOffset(5), b->SetZOffset(6);
    b->SetTurnTool(true);
    std::vector<std::string> lines;
    auto writes = DataWrites([&] {
        b->commit();
        // Copied inside the call because DataWrites returns only the lines about move data, and
        // the factory line is not one of them.
        lines = HOST_journal_lines();
    });
    EXPECT_EQ(mtest::Only(lines, {"ManualMoveFactory"}),
              std::vector<std::string>{"ManualMoveFactory::Create(903)"});
    // The angle follows the index, and the register pair comes before the three offset pairs. The
    // tracking-point move writes its register after them, so the two orders must not be merged
    // into one. The unset index is written as -1.
    EXPECT_EQ(writes, (std::vector<std::string>{
                          "set_int(MOVE_DATA, 7042, -1)", "MoveData::SetDouble(MOVE_DATA, 7049, 90)",
                          "MoveData::SetLength(MOVE_DATA, 7011, 1)", "MoveData::SetLength(MOVE_DATA, 7012, 2)",
                          "MoveData::SetLength(MOVE_DATA, 7013, 3)", "set_int(MOVE_DATA, 7048, 1)",
                          "set_int(MOVE_DATA, 7043, 4)", "set_int(MOVE_DATA, 1104, 0)",
                          "MoveData::SetLength(MOVE_DATA, 1035, 0)", "set_int(MOVE_DATA, 1105, 1)",
                          "MoveData::SetLength(MOVE_DATA, 1036, 5)", "set_int(MOVE_DATA, 1160, 0)",
                          "MoveData::SetLength(MOVE_DATA, 1034, 6)", "set_logical(MOVE_DATA, 7044, true)"}));
    b->cascade_destroy();
}

TEST_F(TrackingMoveFixture, Previews)
{
    CB::ToolTrackingPointBuilder* t = TrackingPointOver(nullptr, op);
    t->SetTrackingPointIndex(2);
    t->SetXDelta(0.5), t->SetYDelta(1), t->SetZDelta(1.5);
    t->SetXOffset(1), t->SetYOffset(2), t->SetZOffset(3);
    t->SetAdjustRegister(7), t->SetTurnTool(true);
    // Y keeps its toggle off, yet its offset 2 is still passed in the preview call; the flags
    // travel separately from the values.
    t->SetXoffsetToggleStatus(true), t->SetZoffsetToggleStatus(true);
    t->InitProcessor();
    CB::RotateToolMoveBuilder* r = CB::RotateToolMoveBuilderFactory::Create(nullptr, op, nullptr);
    r->SetTrackingPointIndex(3);
    r->SetOrientAngle(90);
    r->SetXDelta(0.5), r->SetYOffset(2), r->SetAdjustRegister(8), r->SetAdjustRegisterToggleStatus(true);
    r->SetYoffsetToggleStatus(true);
    // InitProcessor makes the preview call. Neither builder is committed, so a preview needs no
    // move to exist, and the two calls are recorded in the order made here.
    r->InitProcessor();
    // In the second call the offsets (0, 2, 0) are followed by their toggles 0, 1, 0 and then by
    // the register 8 with its toggle 1. The angle 90 comes right after the index 3.
    EXPECT_EQ(HOST_move_proc_calls(),
              (std::vector<std::string>{"MakeTrackPointChange(2, (0.5, 1, 1.5), (1, 2, 3), 7, 1, 1, 0, 1, 0)",
                                        "MakeMoveRotateTool(3, 90, (0.5, 0, 0), (0, 2, 0), 0, 1, 0, 8, 1, 0, 0)"}));
    t->cascade_destroy();
    r->cascade_destroy();
}

TEST_F(TrackingMoveFixture, RegistrationUndoAndLeaks)
{
    struct Row {
        int* id;
        const char* name;
        int attributes;
    };
    // The count 13 agrees with the 13 values that the lambda below sets: the index, three deltas,
    // three offsets with three toggles, the register with its toggle, and the turn-tool flag. The
    // rotate-tool move adds its angle and its place, which makes 15.
    const Row rows[] = {
        {&CB::ToolTrackingPointBuilderClassId, "VORN::CamBuilder::ToolTrackingPointBuilder", 13},
        {&CB::RotateToolMoveBuilderClassId, "VORN::CamBuilder::RotateToolMoveBuilder", 15},
    };
    for (const Row& r : rows) {
        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(*r.id, &info)) << r.name;
        EXPECT_EQ(info.name, r.name);
        EXPECT_EQ(info.parent, "VORN::CamBuilder::MoveBuilder");
        EXPECT_EQ(info.schema, r.name);
        EXPECT_EQ(info.attributeCount, r.attributes) << r.name;
    }

    Cam::ManualMove* place = Move(100);
    Cam::ManualMove* move = TrackingMove(1, 1, 2, 3, 4);
    // Both moves are made before this reading, so they are part of the baseline and need not be
    // destroyed for the last check to hold.
    const long before = HOST_memory_outstanding();
    CB::ToolTrackingPointBuilder* t = TrackingPointOver(move, op);
    CB::RotateToolMoveBuilder* r = CB::RotateToolMoveBuilderFactory::Create(nullptr, op, nullptr);
    auto snapshot = [&] {
        std::vector<std::string> all;
        for (tag_t tag : HOST_live_tags())
            for (const HOST_Attribute& a : HOST_attributes(TAG_ask_pointer_of_tag(tag)))
                all.push_back(std::to_string(tag) + a.name + "=" + a.value);
        return all;
    };
    auto was = snapshot();
    UNDO_PYX_mark_t mark = f.mark();
    // A generic lambda, since the two builders offer the same setters but are passed as their own
    // types.
    auto every = [](auto* b) {
        b->SetTrackingPointIndex(9);
        b->SetXDelta(1), b->SetYDelta(2), b->SetZDelta(3);
        b->SetXOffset(4), b->SetYOffset(5), b->SetZOffset(6);
        b->SetXoffsetToggleStatus(true), b->SetYoffsetToggleStatus(true), b->SetZoffsetToggleStatus(true);
        b->SetAdjustRegisterToggleStatus(true), b->SetAdjustRegister(7), b->SetTurnTool(true);
    };
    every(t);
    every(r);
    r->SetOrientAngle(30);
    // The place is an object reference and not a number, so the undo must restore the null it held
    // before.
    r->SetIndex(place);
    f.undo_to(mark);
    EXPECT_EQ(snapshot(), was);
    UNDO_PYX_delete_to_mark(mark, nullptr);
    // Commits after the undo with the restored index 1, so validation passes. The builder is bound
    // to an existing move, and the commit adds nothing to the memory compared below.
    t->commit();
    t->cascade_destroy();
    r->cascade_destroy();
    EXPECT_EQ(HOST_memory_outstanding(), before);
}

} // namespace
