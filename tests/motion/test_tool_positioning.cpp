// Tool positioning: the positioning modes and their choice among the engine's positions, what the offset engine
// is made with and asked, the item written back, and the engine's life.
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "motion/CamBuilder_ToolPositioningBuilder.hpp"
#include "support/fixtures.hpp"
#include "trevalt/processor_data.hpp"
#include "zarric/offset_engine.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using TpPoint3 = VORN::Math::Point3;

// Casts without a range check, so the tests can also pass values such as 7 and -1 and see how the
// setter treats them.
JA_CAM_TOOL_POSITIONING_BUILDER_tool_positioning TpPositioning(int v)
{
    return static_cast<JA_CAM_TOOL_POSITIONING_BUILDER_tool_positioning>(v);
}

// A rotary move to the point (1, 2, 3) along +Z, and an operation with part geometry, tolerances and a tool.
struct ToolPositioningScene {
    // Must stay the first member: members are initialized in declaration order, and the operation
    // below is made from it.
    mtest::Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 810);
    tag_t point = HOST_create_point(1, 2, 3);
    tag_t axis = HOST_create_direction({0, 0, 0}, {0, 0, 1});
    tag_t parts[2] = {HOST_create_point(0, 0, 0), HOST_create_point(5, 5, 5)};

    // Fills the move and the operation before any builder exists, since a builder takes the stored
    // positioning and makes its engine when it is created.
    explicit ToolPositioningScene(int positioning = 1)
    {
        PARAM* data = move->GetManualMoveData();
        data->set_tag_value(7009, point);
        data->set_tag_value(6104, axis);
        data->set_int(7356, positioning);
        HOST_set_processor_part_list(op, {parts[0], parts[1]});
        // From the pair 0.01 and 0.03 the engine is expected to be made with the single tolerance
        // 0.02.
        HOST_set_processor_tolerances(op, 0.01, 0.03);
        // The 0.5 is the value that reaches the engine as its tool value; the 10 does not appear
        // in that call.
        HOST_set_processor_tool(op, 10, 0.5);
    }
    // Makes a new builder on each call, bound to the scene's move. The caller has to destroy it,
    // and its engine goes with it.
    CB::ToolPositioningBuilder* builder() { return CB::ToolPositioningBuilderFactory::Create(move, op); }
};

// Compares exactly, because the points are passed through and chosen from, not computed.
bool TpSamePoint(const TpPoint3& a, const TpPoint3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

TEST(ToolPositioning, ChoosesAmongThePositionsFound)
{
    // Seen from the origin, the three positions below lie at distances 1, 3 and 9.
    const TpPoint3 reference{0, 0, 0};
    const TpPoint3 near{1, 0, 0}, middle{0, 3, 0}, far{0, 0, 9};
    struct Case {
        const char* what;
        int positioning;
        // The order matters here, since equal distances are decided by which position comes later.
        std::vector<TpPoint3> found;
        TpPoint3 expected;
        // The stored positioning after the query. A query can change it: with one position found,
        // a stored 1 becomes 2.
        int storedAfter;
    };
    // In the second row the distances come in the order 3, 1, 9 and mode 1 picks the 1. In the
    // fifth, (3, 0, 0) and (0, -3, 0) are both 3 away and the second wins, so the search for the
    // nearest has to accept an equal distance as better. The last row shows the same for the
    // farthest, with two positions at 9.
    const Case cases[] = {
        {"0 is the point itself", 0, {near, far}, {1, 2, 3}, 0},
        {"1 takes the nearest", 1, {middle, near, far}, near, 1},
        {"2 takes the farthest", 2, {middle, far, near}, far, 2},
        {"one position, whatever the mode", 1, {middle}, middle, 2},
        {"equal distances: the later, for the nearest", 1, {{3, 0, 0}, {0, -3, 0}, far}, {0, -3, 0}, 1},
        {"equal distances: the later, for the farthest", 2, {near, {0, 0, 9}, {9, 0, 0}}, {9, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps a positioning changed by one query out of the next.
        ToolPositioningScene s(c.positioning);
        HOST_set_offset_engine_answer(true, c.found);
        CB::ToolPositioningBuilder* b = s.builder();
        // Matches no expected point, so a query that returns true without writing its result is
        // caught.
        TpPoint3 position{-1, -1, -1};
        EXPECT_TRUE(b->GetToolPosition(reference, position)) << c.what;
        EXPECT_TRUE(TpSamePoint(position, c.expected)) << c.what;
        EXPECT_EQ(b->GetParamToolPositioning(), c.storedAfter) << c.what;
        b->cascade_destroy();
    }
}

TEST(ToolPositioning, FailsWithoutPointAxisOrPositions)
{
    ToolPositioningScene s;
    HOST_set_offset_engine_answer(true, {{1, 1, 1}, {2, 2, 2}});
    CB::ToolPositioningBuilder* b = s.builder();
    EXPECT_TRUE(b->HasMultiplePositions());
    std::vector<TpPoint3> positions;
    EXPECT_TRUE(b->GetMultiplePositions(positions));
    EXPECT_EQ(positions.size(), 2u);

    // No point, then no axis: every query is false and the position stays as it was.
    for (int variant = 0; variant < 2; ++variant) {
        // Saved so that the end of the pass can put it back; the second variant clears it.
        const tag_t axis = b->GetToolAxis();
        // The second variant restores the point before it clears the axis, so exactly one of the
        // two is missing in each pass.
        variant == 0 ? b->SetPoint(NULL_TAG) : (b->SetPoint(s.point), b->SetToolAxis(NULL_TAG));
        // Mode 0 returns the point itself and needs no engine position, yet it still fails here
        // when the axis is missing.
        b->SetToolPositioning(TpPositioning(0));
        TpPoint3 position{7, 7, 7};
        EXPECT_FALSE(b->GetToolPosition({}, position)) << variant;
        EXPECT_TRUE(TpSamePoint(position, {7, 7, 7})) << variant;
        EXPECT_FALSE(b->GetMultiplePositions(positions)) << variant;
        EXPECT_FALSE(b->HasMultiplePositions()) << variant;
        b->SetToolAxis(axis);
    }

    // The engine answers false, or true with no position: only positioning 0 succeeds.
    b->SetPoint(s.point);
    // The answer true with an empty list has to be treated like false, so the return value of the
    // engine alone does not decide.
    for (bool answer : {false, true}) {
        HOST_set_offset_engine_answer(answer, {});
        EXPECT_FALSE(b->HasMultiplePositions()) << answer;
        TpPoint3 position{7, 7, 7};
        // Mode 2 has to choose from the engine's positions. With none to choose from it returns
        // false and leaves the output at (7, 7, 7).
        b->SetToolPositioning(TpPositioning(2));
        EXPECT_FALSE(b->GetToolPosition({}, position)) << answer;
        EXPECT_TRUE(TpSamePoint(position, {7, 7, 7})) << answer;
        b->SetToolPositioning(TpPositioning(0));
        EXPECT_TRUE(b->GetToolPosition({}, position)) << answer;
        EXPECT_TRUE(TpSamePoint(position, {1, 2, 3})) << answer;
    }
    b->cascade_destroy();
}

TEST(ToolPositioning, PositioningIsMappedButKeptAsStored)
{
    ToolPositioningScene s(5);
    CB::ToolPositioningBuilder* b = s.builder();
    // The stored 5 is outside 0 to 2, so the mapped getter shows 0 while the raw getter still
    // gives 5. A commit then writes back 5, and a value that this builder does not know survives
    // an unchanged edit.
    EXPECT_EQ(b->GetToolPositioning(), 0);
    EXPECT_EQ(b->GetParamToolPositioning(), 5);
    // Only item 7356 is written, as stored.
    EXPECT_EQ(mtest::Fixture::journal_of([&] { b->CommitTo(); }),
              (std::vector<std::string>{"set_int(MOVE_DATA, 7356, 5)"}));
    for (int v : {0, 1, 2, 7, -1}) {
        // The setter differs from the read: it stores 0 to 2 as given and turns anything else into
        // 0, so 7 and -1 both end as 0.
        b->SetToolPositioning(TpPositioning(v));
        EXPECT_EQ(b->GetParamToolPositioning(), v >= 0 && v <= 2 ? v : 0) << v;
    }
    b->cascade_destroy();

    // A new move: no point, positioning 0, nothing written by CommitTo.
    b = CB::ToolPositioningBuilderFactory::Create(nullptr, s.op);
    EXPECT_EQ(b->GetPoint(), NULL_TAG);
    EXPECT_EQ(b->GetToolAxis(), NULL_TAG);
    EXPECT_EQ(b->GetParamToolPositioning(), 0);
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { b->CommitTo(); }).empty());
    // Bound to a move later, it writes that move's data.
    Cam::ManualMove* made = HOST_create_manual_move(NULL_TAG, 810);
    // Binding a move is enough for later commits. The positioning set afterwards goes to this
    // move's data.
    b->SetParamObject(made);
    b->SetToolPositioning(TpPositioning(1));
    EXPECT_EQ(mtest::Fixture::journal_of([&] { b->CommitTo(); }),
              (std::vector<std::string>{"set_int(MOVE_DATA, 7356, 1)"}));
    b->cascade_destroy();
}

TEST(ToolPositioning, MakesAndAsksTheOffsetEngine)
{
    ToolPositioningScene s(2);
    HOST_set_offset_engine_answer(true, {{0, 0, 4}});
    std::vector<std::string> made;
    CB::ToolPositioningBuilder* b = nullptr;
    made = mtest::Fixture::journal_of([&] { b = s.builder(); });
    // Built from the part tags in list order, which is the order the engine must receive them in.
    const std::string parts = "(" + std::to_string(s.parts[0]) + ", " + std::to_string(s.parts[1]) + ")";
    // The processor data is opened, the engine is made from it, and then it is released. The
    // engine has to be created between the two, while the parts, tolerances and tool can still be
    // read.
    EXPECT_EQ(mtest::Only(made, {"ProcessorData", "~ProcessorData", "GeomOffsetEngineFactory"}),
              (std::vector<std::string>{"ProcessorData(O, 0, true)", "GeomOffsetEngineFactory(E1, " + parts + ", 0.02, 0.5)",
                                        "~ProcessorData(O)"}));
    ASSERT_NE(b->GetGeomOffsetEngine(), nullptr);
    EXPECT_EQ(HOST_live_processor_data(), 0);

    // The direction changes after the engine was made, and the query below must pass (0, 1, 0).
    // The axis is therefore evaluated on each query and not remembered from creation.
    HOST_set_direction(s.axis, {0, 0, 0}, {0, 1, 0});
    TpPoint3 position;
    EXPECT_EQ(mtest::Only(mtest::Fixture::journal_of([&] { EXPECT_TRUE(b->GetToolPosition({}, position)); }),
                          {"IGeomOffsetEngine"}),
              (std::vector<std::string>{"IGeomOffsetEngine::GetToolPositions(E1, (1, 2, 3), (0, 1, 0), true)"}));
    EXPECT_EQ(HOST_live_offset_engines(), 1);
    // The builder owns its engine: destroying the builder deletes the engine exactly once.
    EXPECT_EQ(mtest::Only(mtest::Fixture::journal_of([&] { b->cascade_destroy(); }), {"IGeomOffsetEngine"}),
              (std::vector<std::string>{"IGeomOffsetEngine::delete(E1)"}));
    EXPECT_EQ(HOST_live_offset_engines(), 0);
}

TEST(ToolPositioning, WithoutPartGeometryOrOperationThereIsNoEngine)
{
    ToolPositioningScene s(1);
    HOST_set_offset_engine_answer(true, {{0, 0, 4}});
    HOST_set_processor_part_list(s.op, {});
    PARAM* notAnOperation = s.f.group("H");
    // Three ways to have no engine: an operation whose part list is empty, a group in place of an
    // operation, and null. The casts give the list one element type.
    for (PARAM* operation : {static_cast<PARAM*>(s.op), notAnOperation, static_cast<PARAM*>(nullptr)}) {
        CB::ToolPositioningBuilder* b = CB::ToolPositioningBuilderFactory::Create(s.move, operation);
        EXPECT_EQ(b->GetGeomOffsetEngine(), nullptr);
        TpPoint3 position;
        // The move still holds positioning 1 in each pass, because the 0 set further down is never
        // committed to it.
        EXPECT_FALSE(b->GetToolPosition({}, position));
        EXPECT_FALSE(b->HasMultiplePositions());
        b->SetToolPositioning(TpPositioning(0));
        // Mode 0 answers with the point alone, so it works without an engine.
        EXPECT_TRUE(b->GetToolPosition({}, position));
        b->cascade_destroy();
    }
    // Only the operation made processor data; no engine was made.
    EXPECT_TRUE(HOST_offset_engines_made().empty());

    // Without a tool the engine gets 0.
    OPR* bare = s.f.operation("B", s.f.group("K"));
    HOST_set_processor_part_list(bare, {s.parts[0]});
    // The move is null here and an engine is made all the same, since it depends on the
    // operation's part geometry. No tolerances or tool were set, so both values arrive as 0.
    CB::ToolPositioningBuilder* b = CB::ToolPositioningBuilderFactory::Create(nullptr, bare);
    ASSERT_EQ(HOST_offset_engines_made().size(), 1u);
    EXPECT_EQ(HOST_offset_engines_made()[0].tolerance, 0);
    EXPECT_EQ(HOST_offset_engines_made()[0].toolValue, 0);
    b->cascade_destroy();
}

// A copy makes its own engine of what the original's was made of: it finds the positions after the original and
// its engine are gone. An undone copy takes its engine with it.
TEST(ToolPositioning, ACopyOutlivesTheOriginalsEngine)
{
    ToolPositioningScene s(2);
    HOST_set_offset_engine_answer(true, {{0, 0, 4}, {0, 0, 9}, {1, 0, 0}});
    CB::ToolPositioningBuilder* original = s.builder();
    const TpPoint3 reference{0, 0, 0};
    TpPoint3 expected;
    // Mode 2 from the origin selects (0, 0, 9). The copy has to find the same point later.
    ASSERT_TRUE(original->GetToolPosition(reference, expected));

    const UNDO_PYX_mark_t mark = s.f.mark();
    // This copy exists only to be undone. The count after the undo must be 1, the original's
    // engine, so the copy's engine must have gone with it.
    OM_deep_copy_object(original, nullptr);
    s.f.undo_to(mark);
    UNDO_PYX_delete_to_mark(mark, nullptr);
    EXPECT_EQ(HOST_live_offset_engines(), 1);

    auto* copy = static_cast<CB::ToolPositioningBuilder*>(OM_deep_copy_object(original, nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetGeomOffsetEngine(), nullptr);
    // A shared pointer would leave the copy with a deleted engine once the original is destroyed.
    EXPECT_NE(copy->GetGeomOffsetEngine(), original->GetGeomOffsetEngine());
    const std::vector<HOST_OffsetEngineMade> made = HOST_offset_engines_made();
    // The record lists engines made, not engines alive: the original's, the undone copy's and the
    // lasting copy's. Index 2 is therefore the lasting one and index 0 the original.
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[2].parts, made[0].parts);
    EXPECT_EQ(made[2].tolerance, made[0].tolerance);
    EXPECT_EQ(made[2].toolValue, made[0].toolValue);

    original->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(HOST_live_offset_engines(), 1);
    TpPoint3 position{-1, -1, -1};
    EXPECT_TRUE(copy->GetToolPosition(reference, position));
    EXPECT_TRUE(TpSamePoint(position, expected));
    std::vector<TpPoint3> positions;
    EXPECT_TRUE(copy->GetMultiplePositions(positions));
    EXPECT_EQ(positions.size(), 3u);
    // Overwrites the stored 2 with 0, so the 2 read after the commit can only have come from the
    // copy. It also shows that the copy is bound to the same move.
    s.move->GetManualMoveData()->set_int(7356, 0);
    copy->CommitTo();
    EXPECT_EQ(s.move->GetManualMoveData()->ask_int(7356), 2);
    copy->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(HOST_live_offset_engines(), 0);
}

TEST(ToolPositioning, RegistrationUndoAndLeaks)
{
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::ToolPositioningBuilderClassId, &info));
    EXPECT_EQ(info.name, "VORN::CamBuilder::ToolPositioningBuilder");
    EXPECT_EQ(info.parent, "VORN::CamBuilder::CamBaseBuilder");
    EXPECT_EQ(info.attributeCount, 5);

    ToolPositioningScene s;
    char* name = nullptr;
    // Read after the scene is built and before the builder, so the last check covers what the
    // builder allocated and nothing of the scene.
    long before = HOST_memory_outstanding();
    CB::ToolPositioningBuilder* b = s.builder();
    name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.ToolPositioningBuilder");
    // The returned name belongs to the caller and has to be freed, or the memory check at the end
    // fails.
    SM_free(name);
    // Lists each attribute of each live tag as text. Objects made after the mark add lines, so the
    // comparison catches a leftover object as well as a changed value.
    auto snapshot = [&] {
        std::vector<std::string> all;
        for (tag_t t : HOST_live_tags())
            for (const HOST_Attribute& a : HOST_attributes(TAG_ask_pointer_of_tag(t)))
                all.push_back(std::to_string(t) + a.name + "=" + a.value);
        return all;
    };
    auto was = snapshot();
    UNDO_PYX_mark_t mark = s.f.mark();
    b->SetToolPositioning(TpPositioning(2));
    b->SetPoint(s.parts[0]);
    b->SetToolAxis(HOST_create_direction({0, 0, 0}, {1, 0, 0}));
    b->SetParamObject(nullptr);
    // Replaces the axis builder with a new one, so the undo has to bring back the former object
    // and remove this one, not just restore plain values.
    b->SetToolAxisBuilder(CB::SmartVectorCompBuilderFactory::Create(nullptr, 6104));
    s.f.undo_to(mark);
    EXPECT_EQ(snapshot(), was);
    UNDO_PYX_delete_to_mark(mark, nullptr);

    // Destroyed after a mark and brought back by the undo: the engine is still there to ask.
    mark = s.f.mark();
    b->cascade_destroy();
    // The undo revives the builder at the same address, which is why b can be used again below.
    s.f.undo_to(mark);
    UNDO_PYX_delete_to_mark(mark, nullptr);
    ASSERT_NE(b->GetGeomOffsetEngine(), nullptr);
    HOST_set_offset_engine_answer(true, {{0, 0, 1}});
    // One position is enough for true, despite the name; the query is false when there are none.
    EXPECT_TRUE(b->HasMultiplePositions());
    b->cascade_destroy();
    EXPECT_EQ(HOST_live_offset_engines(), 0);
    EXPECT_EQ(HOST_memory_outstanding(), before);
}

} // namespace
