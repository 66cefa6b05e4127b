// The seven linear moves: defaults and reads, validation, the commit that makes the move, the items each writes
// or removes, the frames of the delta and machine-system moves, previews and customization items.
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "kelmora/update.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "motion/CamBuilder_AlongMachineAxisMoveBuilder.hpp"
#include "motion/CamBuilder_AlongMcsAxisMoveBuilder.hpp"
#include "motion/CamBuilder_AlongToolAxisMoveBuilder.hpp"
#include "motion/CamBuilder_DeltaMoveBuilder.hpp"
#include "motion/CamBuilder_MoveToPointBuilder.hpp"
#include "motion/CamBuilder_NormalToToolAxisMoveBuilder.hpp"
#include "motion/CamBuilder_OffsetDataBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#include "motion/CamBuilder_VectorDistanceMoveBuilder.hpp"
#include "ostrane/smart_object.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/move_proc.hpp"
#include "wendal/globat.hpp"
#include "wendal/wcs.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

// The current forms: the older release's moves take the move alone and are not customizable (tests/older/).
#if !MERROW_OLDER_BUILD
namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

// One linear move class: its kind, its factory, and whether the dialog may customize it.
struct LinearMoveKind {
    // Class name without its namespace. The registration test prefixes it with CAM. to get the
    // journal name, and the loops print it to tell which class failed.
    const char* name;
    // Number the move is made with. It appears in the journalled factory call, selects the custom
    // parameters set on the operation, and is stored in the move's data as item 6100.
    int kind;
    // Takes the move first, null for one still to be made, then the operation. The lambdas return
    // the base pointer so that one loop can drive all the classes.
    std::function<CB::MoveBuilder*(PARAM*, PARAM*)> create;
    // False only for kind 114. Where it is false, commit is expected to make a plain move even
    // when the operation has definitions for that kind.
    bool customizable;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// can be kept and looped over repeatedly.
const std::vector<LinearMoveKind>& LinearMoveKinds()
{
    static const std::vector<LinearMoveKind> kinds = {
        {"VectorDistanceMoveBuilder", 110, [](PARAM* m, PARAM* o) { return CB::VectorDistanceMoveBuilderFactory::Create(m, o); }, true},
        {"AlongToolAxisMoveBuilder", 111, [](PARAM* m, PARAM* o) { return CB::AlongToolAxisMoveBuilderFactory::Create(m, o); }, true},
        {"NormalToToolAxisMoveBuilder", 112, [](PARAM* m, PARAM* o) { return CB::NormalToToolAxisMoveBuilderFactory::Create(m, o); }, true},
        {"DeltaMoveBuilder", 113, [](PARAM* m, PARAM* o) { return CB::DeltaMoveBuilderFactory::Create(m, o); }, true},
        {"AlongMcsAxisMoveBuilder", 114, [](PARAM* m, PARAM* o) { return CB::AlongMcsAxisMoveBuilderFactory::Create(m, o); }, false},
        {"AlongMachineAxisMoveBuilder", 115, [](PARAM* m, PARAM* o) { return CB::AlongMachineAxisMoveBuilderFactory::Create(m, o); }, true},
        {"MoveToPointBuilder", 131, [](PARAM* m, PARAM* o) { return CB::MoveToPointBuilderFactory::Create(m, o); }, true},
    };
    return kinds;
}

// Flattens an object's attributes into name=value texts in the order the host lists them. Two
// snapshots compare equal only if the names, values and order all agree, which is how the undo
// test detects a leftover change.
std::vector<std::string> LinearMoveAttributes(const VORN::OM::Object* object)
{
    std::vector<std::string> texts;
    for (const HOST_Attribute& a : HOST_attributes(object))
        texts.push_back(a.name + "=" + a.value);
    return texts;
}

// Gives each test its own operation O in group G. GoogleTest builds a new fixture object per test,
// so builders and moves are not passed from one test to the next through its members.
struct LinearMoveFixture : ::testing::Test {
    void SetUp() override { op = f.operation("O", f.group("G")); }

    // Machine system: origin (10, 20, 30), X along absolute Y, Y along -X, Z along Z (axes as columns).
    // Work system: X along absolute Z, Y along X, Z along Y (axes as rows).
    static void RotateFrames()
    {
        const double mcsOrigin[3] = {10, 20, 30};
        // Neither matrix equals its own transpose, so mixing up rows and columns shows. For d =
        // (1, 2, 3) this one gives (-2, 1, 3), while its transpose would give (2, -1, 3).
        const double mcs[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
        HOST_set_mcs(mcsOrigin, mcs);
        const double wcsOrigin[3] = {5, 5, 5};
        // The axes are rows here, so a delta becomes 1·X + 2·Y + 3·Z = (2, 3, 1). Reading them as
        // columns would give (3, 1, 2).
        const double wcs[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
        HOST_set_wcs(wcsOrigin, wcs);
    }
    // Makes a move without any builder. Tests write its items directly, so what a builder reads is
    // checked apart from what a builder commits.
    static Cam::ManualMove* Move(int kind) { return HOST_create_manual_move(NULL_TAG, kind); }
    static tag_t Direction() { return HOST_create_direction({0, 0, 0}, {1, 0, 0}); }
    // Builds the expected journal text for one item. An empty value drops the comma as well, so a
    // removal of 7009 reads MoveData::RemoveValue(MOVE_DATA, 7009).
    static std::string Line(const std::string& call, int item, const std::string& value)
    {
        return call + "(MOVE_DATA, " + std::to_string(item) + (value.empty() ? "" : ", " + value) + ")";
    }
    // The lines of the move data's own items, as the accessors wrote them.
    template <class F>
    static std::vector<std::string> DataLines(F&& call)
    {
        // With ShowAccessors the journal names the accessor, MoveData::SetLength, where a plain
        // journal shows set_length. The filter drops writes to other objects and keeps the order,
        // so callers can compare whole sequences.
        return mtest::Only(Fixture::journal_of(call, Fixture::ShowAccessors{}),
                           {"MoveData::", "set_int(MOVE_DATA", "set_tag_value(MOVE_DATA"});
    }

    Fixture f;
    OPR* op = nullptr;
};

// Checks the class table first, then a live builder of each linear move, because the parent, the
// schema and the journal name are looked up from an instance or its class id.
TEST_F(LinearMoveFixture, RegisteredWithTheirAttributesAndNames)
{
    struct Row {
        int* classId;
        const char* name;
        // Attributes the class is registered with. The 12 of the machine-axis move equal its six
        // outputs plus six axis values, and the 3 of the machine-system move its three axes.
        int attributes;
    } rows[] = {
        {&CB::RoundPointBuilderClassId, "RoundPointBuilder", 3},
        {&CB::OffsetDataBuilderClassId, "OffsetDataBuilder", 6},
        {&CB::VectorDistanceMoveBuilderClassId, "VectorDistanceMoveBuilder", 5},
        {&CB::AlongToolAxisMoveBuilderClassId, "AlongToolAxisMoveBuilder", 2},
        {&CB::NormalToToolAxisMoveBuilderClassId, "NormalToToolAxisMoveBuilder", 6},
        {&CB::DeltaMoveBuilderClassId, "DeltaMoveBuilder", 5},
        {&CB::AlongMcsAxisMoveBuilderClassId, "AlongMcsAxisMoveBuilder", 3},
        {&CB::AlongMachineAxisMoveBuilderClassId, "AlongMachineAxisMoveBuilder", 12},
        {&CB::MoveToPointBuilderClassId, "MoveToPointBuilder", 3},
    };
    for (const Row& r : rows) {
        HOST_ClassInfo info;
        // Stops the test when the class is unknown, since the checks below would otherwise read an
        // info that was not filled in.
        ASSERT_TRUE(HOST_class_info(*r.classId, &info)) << r.name;
        EXPECT_EQ(info.attributeCount, r.attributes) << r.name;
        EXPECT_EQ(info.name, std::string("VORN::CamBuilder::") + r.name);
    }
    for (const LinearMoveKind& k : LinearMoveKinds()) {
        // A null move is the state before the first commit. The builder then reports its defaults,
        // which is what the motion type check below relies on.
        CB::MoveBuilder* b = k.create(nullptr, op);
        HOST_ClassInfo info;
        HOST_class_info(b->GetClassId(), &info);
        EXPECT_EQ(info.parent, "VORN::CamBuilder::MoveBuilder") << k.name;
        EXPECT_EQ(info.schema, info.name) << k.name;
        EXPECT_EQ(mtest::JournalName(b), std::string("CAM.") + k.name);
        // A new move: motion 1 along machine axes, the base's 7 for the others.
        EXPECT_EQ(b->GetMotionType(), k.kind == 115 ? 1 : 7) << k.name;
        b->cascade_destroy();
    }
}

// The two-state setters ignore a value outside 0 and 1 and keep the previous one, without raising.
TEST_F(LinearMoveFixture, TwoStateModesKeepZeroAndOneOnly)
{
    auto* v = CB::VectorDistanceMoveBuilderFactory::Create(nullptr, op);
    auto* n = CB::NormalToToolAxisMoveBuilderFactory::Create(nullptr, op);
    auto* d = CB::DeltaMoveBuilderFactory::Create(nullptr, op);
    // Starting from 1 matters: if the setters fell back to 0 on a bad value, a start from 0 would
    // not show it.
    v->SetMoveEnd(static_cast<JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type>(1));
    n->SetMoveType(static_cast<JA_CAM_NORMAL_TO_TOOL_AXIS_MOVE_BUILDER_orientation>(1));
    d->SetIntent(static_cast<JA_CAM_DELTA_MOVE_BUILDER_intent_type>(1));
    // The values just past either end of the range, so both the upper and the lower limit are
    // exercised.
    for (int other : {2, -1}) {
        v->SetMoveEnd(static_cast<JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type>(other));
        n->SetMoveType(static_cast<JA_CAM_NORMAL_TO_TOOL_AXIS_MOVE_BUILDER_orientation>(other));
        d->SetIntent(static_cast<JA_CAM_DELTA_MOVE_BUILDER_intent_type>(other));
        EXPECT_EQ(v->GetMoveEnd(), 1);
        EXPECT_EQ(n->GetMoveType(), 1);
        EXPECT_EQ(d->GetIntent(), 1);
    }
    // Zero must still be accepted after the refusals, which shows that the setter tests the range
    // and does not simply hold on to 1.
    v->SetMoveEnd(static_cast<JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type>(0));
    EXPECT_EQ(v->GetMoveEnd(), 0);
    v->cascade_destroy();
    n->cascade_destroy();
    d->cascade_destroy();
}

// Validation looks for at least one output above zero and pays no attention to the axis values.
// Six outputs of 0 with values of 5 fail, while one output of 1 with values of 0 passes.
TEST_F(LinearMoveFixture, MachineAxesNeedOneAxisThatMoves)
{
    struct Case {
        // Outputs in the order X, Y, Z, A, B, C. The second case shows that negative outputs do
        // not count as moving, even with values of 1e6.
        int outputs[6];
        double value;
        int expected;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0}, 5, 3775913},
        {{-1, 0, -3, 0, 0, -1}, 1e6, 3775913},
        {{0, 0, 0, 0, 0, 1}, 0, 0},
        {{1, 0, 0, 0, 0, 0}, 0, 0},
    };
    auto* b = CB::AlongMachineAxisMoveBuilderFactory::Create(nullptr, op);
    for (const Case& c : cases) {
        // The builder is shared by all cases, so all six outputs and all six values are set on
        // each pass. Skipping one would let the previous case decide the result.
        b->SetXOutput(c.outputs[0]), b->SetYOutput(c.outputs[1]), b->SetZOutput(c.outputs[2]);
        b->SetAOutput(c.outputs[3]), b->SetBOutput(c.outputs[4]), b->SetCOutput(c.outputs[5]);
        b->SetXAxis(c.value), b->SetYAxis(c.value), b->SetZAxis(c.value);
        b->SetAAxis(c.value), b->SetBAxis(c.value), b->SetCAxis(c.value);
        EXPECT_EQ(b->validate_nothrow(), c.expected) << c.outputs[0] << c.outputs[5];
    }
    b->cascade_destroy();
}

// Follows one builder through failing validation, a first commit, two switches of the end type and
// a reopening. The stored data must hold either the distance or the end point, never both.
TEST_F(LinearMoveFixture, VectorDistanceChecksItsEndAndRemovesTheOtherEndsItem)
{
    auto* b = CB::VectorDistanceMoveBuilderFactory::Create(nullptr, op);
    // End type 1 asks for an end point. None is set yet, so 3775903 comes back although the
    // distance and the vector are missing as well.
    b->SetMoveEnd(static_cast<JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type>(1));
    EXPECT_EQ(b->validate_nothrow(), 3775903);
    b->SetMoveEnd(static_cast<JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type>(0));
    // A distance this small counts as zero and gives 3775904.
    b->SetDistance(1e-11);
    EXPECT_EQ(b->validate_nothrow(), 3775904);
    // A size of 2e-10 is already enough and the sign does not matter, so the check gets past the
    // distance and stops at the missing vector with 3775905. The limit lies between 1e-11 and
    // 2e-10.
    b->SetDistance(-2e-10);
    EXPECT_EQ(b->validate_nothrow(), 3775905);
    // A failing validation makes no move.
    Fixture::start_journal();
    // Commit raises the same number that validate_nothrow returned, and it does so before the
    // journal, the builder's object or the list of live moves changes.
    EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3775905);
    EXPECT_TRUE(Fixture::journal_lines().empty());
    EXPECT_EQ(b->GetParamObject(), nullptr);
    EXPECT_TRUE(HOST_live_objects(Cam::ManualMove::ClassId).empty());

    tag_t vector = Direction(), point = HOST_create_point(1, 2, 3);
    b->SetVector(vector);
    b->SetDistance(4);
    // The end point is set although end type 0 does not use it. The commit below must remove item
    // 7009 all the same instead of writing this point.
    b->SetEndPoint(point);
    // The sequence is fixed: the shared items 7028 and 1320, then the class's own from 7014 to
    // 7009, and the rounding pair 5761 and 5762 last.
    EXPECT_EQ(DataLines([&] { b->commit(); }),
              (std::vector<std::string>{"set_int(MOVE_DATA, 7028, 7)", "set_int(MOVE_DATA, 1320, 0)",
                                        Line("set_int", 7014, "0"), Line("set_tag_value", 6104, std::to_string(vector)),
                                        Line("MoveData::SetLength", 6101, "4"), Line("MoveData::RemoveValue", 7009, ""),
                                        Line("set_int", 5761, "0"), Line("set_int", 5762, "-2")}));
    // The pointer stays good for the rest of the block, because later commits write into this same
    // move and do not make a new one.
    PARAM* data = dynamic_cast<Cam::ManualMove*>(b->GetParamObject())->GetManualMoveData();
    EXPECT_EQ(data->ask_int(6100), 110);
    // The builder still holds both the distance and the end point. Only the end type changes, so
    // it alone decides which item is written and which is removed.
    b->SetMoveEnd(static_cast<JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type>(1));
    b->commit();
    EXPECT_FALSE(data->has_value(6101));
    EXPECT_EQ(data->ask_tag_value(7009), point);
    EXPECT_EQ(data->ask_int(7014), 1);
    b->SetMoveEnd(static_cast<JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type>(0));
    b->commit();
    EXPECT_FALSE(data->has_value(7009));
    EXPECT_EQ(data->ask_length(6101), 4);
    // Taken before the builder goes away. Destroying the builder leaves the committed move in
    // place, and the move is reopened just below.
    PARAM* move = b->GetParamObject();
    b->cascade_destroy();

    // Read back from the move, the vector bound to its data.
    b = CB::VectorDistanceMoveBuilderFactory::Create(move, op);
    EXPECT_EQ(b->GetMoveEnd(), 0);
    EXPECT_EQ(b->GetDistance(), 4);
    EXPECT_EQ(b->GetVector(), vector);
    EXPECT_EQ(b->GetVectorBuilder()->GetParamObject(), data);
    b->cascade_destroy();
}

// The distance is checked before anything else. After it type 1 asks for a point and type 0 for a
// vector, and commit removes the item that the chosen type does not use.
TEST_F(LinearMoveFixture, NormalToToolAxisChecksDistanceFirstAndWritesByOrientation)
{
    auto* b = CB::NormalToToolAxisMoveBuilderFactory::Create(nullptr, op);
    b->SetMoveType(static_cast<JA_CAM_NORMAL_TO_TOOL_AXIS_MOVE_BUILDER_orientation>(1));
    // Both the distance and the point are missing here, so getting 3775904 and not 3775903 is what
    // proves the order of the checks.
    EXPECT_EQ(b->validate_nothrow(), 3775904);
    b->SetDistance(3);
    EXPECT_EQ(b->validate_nothrow(), 3775903);
    tag_t point = HOST_create_point(1, 2, 3);
    b->SetPoint(point);
    b->SetAngle(45);
    EXPECT_EQ(b->validate_nothrow(), 0); // type 1 needs no vector
    EXPECT_EQ(DataLines([&] { b->commit(); }),
              (std::vector<std::string>{"set_int(MOVE_DATA, 7028, 7)", "set_int(MOVE_DATA, 1320, 0)",
                                        Line("set_int", 7014, "1"), Line("MoveData::RemoveValue", 6104, ""),
                                        Line("set_tag_value", 7009, std::to_string(point)),
                                        Line("MoveData::SetDouble", 6107, "45"), Line("MoveData::SetLength", 6101, "3"),
                                        Line("set_int", 5761, "0"), Line("set_int", 5762, "-2")}));

    // The distance and the point are still set from the first half, so 3775905 can only come from
    // the missing vector.
    b->SetMoveType(static_cast<JA_CAM_NORMAL_TO_TOOL_AXIS_MOVE_BUILDER_orientation>(0));
    EXPECT_EQ(b->validate_nothrow(), 3775905);
    tag_t vector = Direction();
    b->SetVector(vector);
    // Going back to type 0 swaps the pair: 6104 is written and 7009 removed, though the builder
    // still holds the point. The angle and the distance are written for both types.
    EXPECT_EQ(mtest::Only(DataLines([&] { b->commit(); }), {"set_int(MOVE_DATA, 7014", "set_tag", "MoveData::"}),
              (std::vector<std::string>{Line("set_int", 7014, "0"), Line("set_tag_value", 6104, std::to_string(vector)),
                                        Line("MoveData::RemoveValue", 7009, ""), Line("MoveData::SetDouble", 6107, "45"),
                                        Line("MoveData::SetLength", 6101, "3")}));
    // Over the committed move a new builder reads it all back.
    PARAM* move = b->GetParamObject();
    b->cascade_destroy();
    b = CB::NormalToToolAxisMoveBuilderFactory::Create(move, op);
    EXPECT_EQ(b->GetMoveType(), 0);
    EXPECT_EQ(b->GetAngle(), 45);
    EXPECT_EQ(b->GetDistance(), 3);
    EXPECT_EQ(b->GetVector(), vector);
    EXPECT_EQ(b->GetVectorBuilder()->GetParamObject(), dynamic_cast<Cam::ManualMove*>(move)->GetManualMoveData());
    b->cascade_destroy();
}

// The builder works in the coordinates of the chosen system, while the move stores the delta in
// absolute axes. Reading back applies the inverse rotation. A delta has no position, so the
// origins set by RotateFrames play no part.
TEST_F(LinearMoveFixture, DeltaIsWrittenAbsoluteByItsSystemAndReadBack)
{
    RotateFrames();
    auto* b = CB::DeltaMoveBuilderFactory::Create(nullptr, op);
    // Only Z is given. At 1e-11 the whole delta counts as zero and fails with 3775907, while at
    // -2e-10 this single component is enough to pass.
    b->SetDeltaZ(1e-11);
    EXPECT_EQ(b->validate_nothrow(), 3775907);
    b->SetDeltaZ(-2e-10);
    EXPECT_EQ(b->validate_nothrow(), 0);

    struct Case {
        int intent;
        std::vector<std::string> absolute; // M·d for the machine system, Wᵀ·d for the work system
    } cases[] = {{1, {"-2", "1", "3"}}, {0, {"2", "3", "1"}}};
    // The first pass makes the move and the second commits into it again, so the second also
    // checks that the intent and the three lengths are replaced.
    for (const Case& c : cases) {
        b->SetIntent(static_cast<JA_CAM_DELTA_MOVE_BUILDER_intent_type>(c.intent));
        b->SetDeltaX(1), b->SetDeltaY(2), b->SetDeltaZ(3);
        EXPECT_EQ(mtest::Only(DataLines([&] { b->commit(); }), {"MoveData::", "set_int(MOVE_DATA, 7014"}),
                  (std::vector<std::string>{Line("MoveData::SetLength", 7011, c.absolute[0]),
                                            Line("MoveData::SetLength", 7012, c.absolute[1]),
                                            Line("MoveData::SetLength", 7013, c.absolute[2]),
                                            Line("set_int", 7014, std::to_string(c.intent))}))
            << c.intent;
        // A second builder has to compute its values from the stored items. For intent 1 it turns
        // (-2, 1, 3) back into (1, 2, 3), and for intent 0 it does so from (2, 3, 1).
        auto* back = CB::DeltaMoveBuilderFactory::Create(b->GetParamObject(), op);
        EXPECT_EQ(back->GetIntent(), c.intent);
        EXPECT_EQ(back->GetDeltaX(), 1);
        EXPECT_EQ(back->GetDeltaY(), 2);
        EXPECT_EQ(back->GetDeltaZ(), 3);
        back->cascade_destroy();
    }
    b->cascade_destroy();
}

// Unlike the delta move this one holds a point, so the origin counts too. Reading subtracts it and
// rotates back, and commit does the reverse.
TEST_F(LinearMoveFixture, McsMoveShowsMachineCoordinatesAndCommitsTheAbsolutePoint)
{
    RotateFrames();
    // o + M·(1, 2, 3) = (10, 20, 30) + (-2, 1, 3).
    Cam::ManualMove* move = Move(114);
    Cam::MoveData* data = move->GetManualMoveData();
    // Stored as absolute coordinates. Less the origin (10, 20, 30) they give (-2, 1, 3), which the
    // machine axes turn into (1, 2, 3).
    data->SetLength(7011, 8), data->SetLength(7012, 21), data->SetLength(7013, 33);
    auto* b = CB::AlongMcsAxisMoveBuilderFactory::Create(move, op);
    EXPECT_EQ(b->GetXAxis(), 1);
    EXPECT_EQ(b->GetYAxis(), 2);
    EXPECT_EQ(b->GetZAxis(), 3);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // Nothing was changed since reading, so the conversion there and back must reproduce the three
    // stored lengths exactly.
    EXPECT_EQ(mtest::Only(DataLines([&] { b->commit(); }), {"MoveData::"}),
              (std::vector<std::string>{Line("MoveData::SetLength", 7011, "8"), Line("MoveData::SetLength", 7012, "21"),
                                        Line("MoveData::SetLength", 7013, "33")}));
    b->SetZAxis(0);
    EXPECT_EQ(b->validate_nothrow(), 0); // never fails
    b->cascade_destroy();
}

// Writes items straight into the moves' data and checks that each builder picks them up, so an
// error shared by commit and read cannot hide.
TEST_F(LinearMoveFixture, MovesReadTheirItems)
{
    tag_t point = HOST_create_point(1, 1, 1);
    Cam::ManualMove* vector = Move(110);
    vector->GetManualMoveData()->SetLength(6101, 2.5);
    vector->GetManualMoveData()->set_int(7014, 1);
    vector->GetManualMoveData()->set_tag_value(7009, point);
    auto* v = CB::VectorDistanceMoveBuilderFactory::Create(vector, op);
    EXPECT_EQ(v->GetDistance(), 2.5);
    EXPECT_EQ(v->GetMoveEnd(), 1);
    EXPECT_EQ(v->GetEndPoint(), point);
    v->cascade_destroy();

    Cam::ManualMove* axes = Move(115);
    // Outputs sit in items 7030 to 7035 and values in 7036 to 7041. Each axis gets its own
    // numbers, such as 2 and 12.5 for Z, so that a swapped pair shows.
    for (int k = 0; k < 6; ++k) {
        axes->GetManualMoveData()->set_int(7030 + k, k);
        axes->GetManualMoveData()->SetDouble(7036 + k, 10.5 + k);
    }
    auto* m = CB::AlongMachineAxisMoveBuilderFactory::Create(axes, op);
    EXPECT_EQ((std::vector<int>{m->GetXOutput(), m->GetYOutput(), m->GetZOutput(), m->GetAOutput(), m->GetBOutput(),
                                m->GetCOutput()}),
              (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ((std::vector<double>{m->GetXAxis(), m->GetYAxis(), m->GetZAxis(), m->GetAAxis(), m->GetBAxis(),
                                   m->GetCAxis()}),
              (std::vector<double>{10.5, 11.5, 12.5, 13.5, 14.5, 15.5}));
    // Written back in pairs, X to C.
    auto lines = mtest::Only(DataLines([&] { m->commit(); }), {"set_int(MOVE_DATA, 703", "MoveData::"});
    // Six axes with an output and a value each. This has to stop the test on failure, since the
    // lines below index up to 11.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], Line("set_int", 7030, "0"));
    EXPECT_EQ(lines[1], Line("MoveData::SetDouble", 7036, "10.5"));
    EXPECT_EQ(lines[11], Line("MoveData::SetDouble", 7041, "15.5"));
    m->cascade_destroy();

    Cam::ManualMove* to = Move(131);
    to->GetManualMoveData()->set_tag_value(7009, point);
    auto* p = CB::MoveToPointBuilderFactory::Create(to, op);
    EXPECT_EQ(p->GetPoint(), point);
    // The point is also reachable through the offset data builder, which must report the same tag
    // as the move's own getter.
    EXPECT_EQ(p->GetOffsetDataBuilder()->GetPoint(), point);
    EXPECT_EQ(p->validate_nothrow(), 0);
    p->SetPoint(NULL_TAG);
    EXPECT_EQ(p->validate_nothrow(), 3775903);
    p->cascade_destroy();
}

TEST_F(LinearMoveFixture, APARAMThatIsNoMoveGivesAndTakesNoValues)
{
    for (const LinearMoveKind& k : LinearMoveKinds()) {
        // The operation itself is passed where a move belongs. Create accepts it, and commit
        // returns the operation's tag without making a move.
        CB::MoveBuilder* b = k.create(op, op);
        // The builders are empty, so validation would stop several of them before commit reached
        // the writes this test looks at.
        b->SetSkipValidationOnCommit(true);
        tag_t tag = NULL_TAG;
        auto lines = Fixture::journal_of([&] { tag = b->commit(); });
        EXPECT_EQ(tag, op->GetObjectTag()) << k.name;
        // Only the base's items and the rounding of the operation itself.
        for (const std::string& line : mtest::Only(lines, {"set_", "remove"}))
            EXPECT_TRUE(line == "set_int(O, 5500, 0)" || line.rfind("set_int(O, 576", 0) == 0) << k.name << " " << line;
        b->cascade_destroy();
    }
    // A move without data the same.
    Cam::ManualMove* bare = HOST_create_manual_move(NULL_TAG, 111, false);
    auto* t = CB::AlongToolAxisMoveBuilderFactory::Create(bare, op);
    // A distance is set so that there is something to write. Without move data it has nowhere to
    // go, and commit must pass over it without raising.
    t->SetDistance(5);
    auto lines = Fixture::journal_of([&] { t->commit(); });
    EXPECT_TRUE(mtest::Only(lines, {"set_length", "set_int(MOVE"}).empty());
    t->cascade_destroy();
}

// Each class is committed twice over: once with no definitions on the operation and once with one
// parameter defined for its kind.
TEST_F(LinearMoveFixture, NewMoveIsMadeCustomizedOnlyWithMapsAndParameters)
{
    for (const LinearMoveKind& k : LinearMoveKinds()) {
        // Without definitions: a plain move of the kind.
        CB::MoveBuilder* b = k.create(nullptr, op);
        // Skips validation because no distance, vector or point is set. The test is only about
        // which factory call commit makes.
        b->SetSkipValidationOnCommit(true);
        auto lines = Fixture::journal_of([&] { b->commit(); });
        EXPECT_EQ(mtest::Only(lines, {"ManualMoveFactory"}),
                  (std::vector<std::string>{"ManualMoveFactory::Create(" + std::to_string(k.kind) + ")"}))
            << k.name;
        b->cascade_destroy();
        // With definitions of the kind: customized, unless the class is not customizable.
        Cam::CustomParameterMaps* maps =
            HOST_set_custom_parameters(op, k.kind, {Cam::CustomParameterData(0, "count", "2")});
        // A new builder is needed because the first is already bound to its plain move, and commit
        // makes a move only when the builder has none.
        b = k.create(nullptr, op);
        b->SetSkipValidationOnCommit(true);
        lines = Fixture::journal_of([&] { b->commit(); });
        // The expected call carries the tag of the maps set above, so using the definitions of
        // another kind would fail as well. Kind 114 falls back to the plain call.
        const std::string made = k.customizable ? "ManualMoveFactory::CreateWithCustomization(" + std::to_string(k.kind) +
                                                      ", " + std::to_string(maps->GetObjectTag()) + ")"
                                                : "ManualMoveFactory::Create(" + std::to_string(k.kind) + ")";
        EXPECT_EQ(mtest::Only(lines, {"ManualMoveFactory"}), (std::vector<std::string>{made})) << k.name;
        // The one definition, count, arrives as one parameter on the new move. The class that
        // cannot be customized reports none.
        EXPECT_EQ(b->GetNumParameters(), k.customizable ? 1 : 0) << k.name;
        // A second commit writes into the same move.
        PARAM* move = b->GetParamObject();
        // The builder is now bound to its move, so a repeated commit must call no factory and keep
        // the same object.
        lines = Fixture::journal_of([&] { b->commit(); });
        EXPECT_TRUE(mtest::Only(lines, {"ManualMoveFactory"}).empty()) << k.name;
        EXPECT_EQ(b->GetParamObject(), move);
        b->cascade_destroy();
    }
}

// A point that names no object is refused before anything is made or written, with validation skipped too; one
// the move already holds is kept as it is.
TEST_F(LinearMoveFixture, AToPointNamingNoObjectIsRefusedBeforeTheMoveIsMade)
{
    for (bool skip : {false, true}) {
        auto* b = CB::MoveToPointBuilderFactory::Create(nullptr, op);
        // A tag that belongs to no object, which differs from the null tag: null gives 3775903,
        // this gives 580105.
        b->SetPoint(12345);
        EXPECT_EQ(b->validate_nothrow(), 580105) << skip;
        b->SetSkipValidationOnCommit(skip);
        // Started after the setters, so the journal covers the commit alone and can be expected to
        // be completely empty.
        Fixture::start_journal();
        EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 580105) << skip;
        EXPECT_EQ(Fixture::journal_lines(), std::vector<std::string>{}) << skip;
        EXPECT_EQ(b->GetParamObject(), nullptr) << skip;
        b->cascade_destroy();
    }
    Cam::ManualMove* to = Move(131);
    const tag_t gone = HOST_create_point(1, 2, 3);
    to->GetManualMoveData()->set_tag_value(7009, gone);
    // The move keeps the tag in item 7009 while the point itself is deleted, followed by an
    // update, before any builder reads the move.
    OM_delete_object(TAG_ask_pointer_of_tag(gone));
    UPDATE_do_update();
    auto* held = CB::MoveToPointBuilderFactory::Create(to, op);
    ASSERT_EQ(held->GetPoint(), gone);
    // The dead tag passes because it is the one the move already holds. Existing moves that lost
    // their point can therefore still be opened and validated.
    EXPECT_EQ(held->validate_nothrow(), 0);
    held->cascade_destroy();
}

// Sub-builders exist before the move does, so commit has to bind them to the new object. Otherwise
// their next write would miss it.
TEST_F(LinearMoveFixture, CommitRebindsTheSubBuildersAndTheOffsetGoesFirst)
{
    auto* b = CB::MoveToPointBuilderFactory::Create(nullptr, op);
    b->SetPoint(HOST_create_point(1, 2, 3));
    auto lines = Fixture::journal_of([&] { b->commit(); });
    auto* move = dynamic_cast<Cam::ManualMove*>(b->GetParamObject());
    ASSERT_NE(move, nullptr);
    // The rounding and offset builders are bound to the move itself, but the offset's vector
    // builder is bound to the move's data.
    EXPECT_EQ(b->GetRoundPointBuilder()->GetParamObject(), move);
    EXPECT_EQ(b->GetOffsetDataBuilder()->GetParamObject(), move);
    EXPECT_EQ(b->GetOffsetDataBuilder()->GetOffsetVectorBuilder()->GetParamObject(), move->GetManualMoveData());
    // Item 7045 stands for the offset part and 5761 for the rounding, so this pair fixes that the
    // offset is written first.
    EXPECT_EQ(mtest::Only(lines, {"set_int(MOVE_DATA, 7045", "set_int(MOVE_DATA, 5761"}),
              (std::vector<std::string>{"set_int(MOVE_DATA, 7045, 0)", "set_int(MOVE_DATA, 5761, 0)"}));
    b->cascade_destroy();

    // A new move along the tool axis rounds as the defaults say: off, 6 decimals.
    auto* t = CB::AlongToolAxisMoveBuilderFactory::Create(nullptr, op);
    t->SetDistance(5);
    lines = Fixture::journal_of([&] { t->commit(); });
    // This journal is taken without ShowAccessors, so the length appears as a plain set_length
    // line. Item 5762 holds -2 for the default, where a preview passes 6.
    EXPECT_EQ(mtest::Only(lines, {"set_int(MOVE_DATA, 576", "set_length"}),
              (std::vector<std::string>{"set_length(MOVE_DATA, 6101, 5)", "set_int(MOVE_DATA, 5761, 0)",
                                        "set_int(MOVE_DATA, 5762, -2)"}));
    EXPECT_EQ(t->GetRoundPointBuilder()->GetParamObject(), t->GetParamObject());
    t->cascade_destroy();

    // The vector moves hand the new move's data to their vector builder.
    auto* v = CB::VectorDistanceMoveBuilderFactory::Create(nullptr, op);
    v->SetDistance(1);
    v->SetVector(Direction());
    v->commit();
    EXPECT_EQ(v->GetVectorBuilder()->GetParamObject(),
              dynamic_cast<Cam::ManualMove*>(v->GetParamObject())->GetManualMoveData());
    v->cascade_destroy();
}

// Each builder describes its move as one call text, so the order of the arguments is checked along
// with their values. None of the builders is committed first: the previews come from the values
// set on them.
TEST_F(LinearMoveFixture, PreviewsPassTheirValuesInOrder)
{
    // With rotated frames the delta and machine-system rows show whether the preview converts to
    // absolute values, as commit does.
    RotateFrames();
    tag_t vector = Direction(), point = HOST_create_point(1, 2, 3), offset = Direction();
    const std::string V = std::to_string(vector), P = std::to_string(point), O = std::to_string(offset);

    auto* v = CB::VectorDistanceMoveBuilderFactory::Create(nullptr, op);
    v->SetVector(vector), v->SetEndPoint(point), v->SetDistance(2.5), v->SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(3));
    v->GetRoundPointBuilder()->SetRounding(1);
    auto* t = CB::AlongToolAxisMoveBuilderFactory::Create(nullptr, op);
    t->SetDistance(5);
    auto* n = CB::NormalToToolAxisMoveBuilderFactory::Create(nullptr, op);
    n->SetMoveType(static_cast<JA_CAM_NORMAL_TO_TOOL_AXIS_MOVE_BUILDER_orientation>(1));
    // The angle is set in degrees and passed on in radians. The text is compared to the last
    // digit, so even a slightly different conversion factor would fail the row.
    n->SetVector(vector), n->SetPoint(point), n->SetAngle(90), n->SetDistance(4);
    auto* d = CB::DeltaMoveBuilderFactory::Create(nullptr, op);
    d->SetIntent(static_cast<JA_CAM_DELTA_MOVE_BUILDER_intent_type>(1));
    // With intent 1 the preview passes the rotated delta (-2, 1, 3). The machine-system move given
    // the same numbers passes (8, 21, 33), because the origin is added.
    d->SetDeltaX(1), d->SetDeltaY(2), d->SetDeltaZ(3);
    d->GetRoundPointBuilder()->SetDecimals(static_cast<JA_CAM_ROUND_POINT_BUILDER_output>(3));
    auto* c = CB::AlongMcsAxisMoveBuilderFactory::Create(nullptr, op);
    c->SetXAxis(1), c->SetYAxis(2), c->SetZAxis(3);
    auto* m = CB::AlongMachineAxisMoveBuilderFactory::Create(nullptr, op);
    // Only X and B are set. The other four axes must still appear as 0, 0 pairs, since the
    // arguments go by position.
    m->SetXOutput(1), m->SetXAxis(0.5), m->SetBOutput(2), m->SetBAxis(-30);
    auto* p = CB::MoveToPointBuilderFactory::Create(nullptr, op);
    p->SetPoint(point);
    p->GetOffsetDataBuilder()->SetOffsetVector(offset);
    p->GetOffsetDataBuilder()->SetOffsetDistance(0.25);

    struct Row {
        CB::MoveBuilder* builder;
        std::string call;
    } rows[] = {
        {v, "MakeMoveAlongVector(0, " + V + ", " + P + ", 2.5, 1, 6, 3, null)"},
        {t, "MakeToolAxisMove(5, 0, 6, 7, null)"},
        {n, "MakeMovePerpToToolAxis(1, " + V + ", " + P + ", 1.5707963267948954, 4, 0, 6, 7, null)"},
        {d, "MakeDeltaMove(-2, 1, 3, 0, 3, 7, null)"},
        {c, "MakeMcsMove(8, 21, 33, 7, null)"},
        {m, "MakeMoveAlongMachineAxis(1, 0.5, 0, 0, 0, 0, 0, 0, 2, -30, 0, 0, 1, null)"},
        {p, "MakeMoveToPoint(" + P + ", " + O + ", 0.25, 0, 6, 7, null)"},
    };
    for (const Row& r : rows) {
        Cam::INCMove* preview = r.builder->InitProcessor();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->Describe(), r.call);
        r.builder->cascade_destroy();
    }
}

TEST_F(LinearMoveFixture, CustomItemsByClass)
{
    // Definitions are set for all seven kinds, 114 included, so an empty list for that kind comes
    // from the class and not from missing parameters.
    for (const LinearMoveKind& k : LinearMoveKinds())
        HOST_set_custom_parameters(op, k.kind,
                                   {Cam::CustomParameterData(0, "count", "2"), Cam::CustomParameterData(8, "group", "")});
    for (const LinearMoveKind& k : LinearMoveKinds()) {
        CB::MoveBuilder* b = k.create(nullptr, op);
        std::vector<int> items;
        b->GetCustomItems(items);
        std::vector<int> expected = {4293, 4295, 4294, 4300, 1019};
        // The machine-axis move offers a shorter list, without 4295 and 4294, and the class that
        // is not customizable offers nothing.
        if (k.kind == 115)
            expected = {4293, 4300, 1019};
        if (k.kind == 114)
            expected = {};
        EXPECT_EQ(items, expected) << k.name;
        b->cascade_destroy();
    }
}

// Changes attributes through the setters, undoes to a mark and compares whole attribute snapshots.
// A setter whose change the undo does not take back would leave a difference.
TEST_F(LinearMoveFixture, UndoToAMarkTakesBackEverySetter)
{
    tag_t point = HOST_create_point(0, 0, 1);
    for (const LinearMoveKind& k : LinearMoveKinds()) {
        CB::MoveBuilder* b = k.create(Move(k.kind), op);
        const std::vector<std::string> before = LinearMoveAttributes(b);
        // Set after the builder is made and its snapshot taken. An earlier mark would take in the
        // creation of the builder too, and the comparison needs the builder alive.
        const UNDO_PYX_mark_t mark = f.mark();
        // The casts pick the setters that belong to the class under test. Replacing the vector
        // builder is included because a reference to another object must be undone just like a
        // number.
        if (auto* v = dynamic_cast<CB::VectorDistanceMoveBuilder*>(b))
            v->SetMoveEnd(static_cast<JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type>(1)), v->SetDistance(3),
                v->SetEndPoint(point), v->SetVectorBuilder(CB::SmartVectorCompBuilderFactory::Create(nullptr, 6104));
        if (auto* t = dynamic_cast<CB::AlongToolAxisMoveBuilder*>(b))
            t->SetDistance(3);
        // Here the vector builder is set to null, which covers undoing a cleared reference, where
        // the branch for the vector distance move covers a replaced one.
        if (auto* n = dynamic_cast<CB::NormalToToolAxisMoveBuilder*>(b))
            n->SetMoveType(static_cast<JA_CAM_NORMAL_TO_TOOL_AXIS_MOVE_BUILDER_orientation>(1)), n->SetAngle(30),
                n->SetDistance(2), n->SetPoint(point), n->SetVectorBuilder(nullptr);
        if (auto* d = dynamic_cast<CB::DeltaMoveBuilder*>(b))
            d->SetIntent(static_cast<JA_CAM_DELTA_MOVE_BUILDER_intent_type>(1)), d->SetDeltaX(1), d->SetDeltaY(2),
                d->SetDeltaZ(3);
        if (auto* c = dynamic_cast<CB::AlongMcsAxisMoveBuilder*>(b))
            c->SetXAxis(1), c->SetYAxis(2), c->SetZAxis(3);
        if (auto* m = dynamic_cast<CB::AlongMachineAxisMoveBuilder*>(b))
            m->SetXOutput(1), m->SetXAxis(1), m->SetYOutput(1), m->SetYAxis(1), m->SetZOutput(1), m->SetZAxis(1),
                m->SetAOutput(1), m->SetAAxis(1), m->SetBOutput(1), m->SetBAxis(1), m->SetCOutput(1), m->SetCAxis(1);
        if (auto* p = dynamic_cast<CB::MoveToPointBuilder*>(b))
            p->SetPoint(point);
        // Guards the check after the undo: if no setter had changed anything, the snapshots would
        // match without proving that undo works.
        EXPECT_NE(LinearMoveAttributes(b), before) << k.name;
        f.undo_to(mark);
        EXPECT_EQ(LinearMoveAttributes(b), before) << k.name;
        b->cascade_destroy();
    }
    // The helpers' setters too.
    auto* o = CB::OffsetDataBuilderFactory::Create(Move(131));
    auto* r = CB::RoundPointBuilderFactory::Create(Move(131));
    const std::vector<std::string> offsetBefore = LinearMoveAttributes(o), roundBefore = LinearMoveAttributes(r);
    // One mark covers both helpers, so a single undo has to restore the two objects together.
    const UNDO_PYX_mark_t mark = f.mark();
    o->SetPoint(point), o->SetOffsetType(static_cast<JA_CAM_OFFSET_DATA_BUILDER_offset_direction_method>(1));
    o->SetOffsetDistance(2), o->SetOffsetDirection(true), o->SetParamObject(op), o->SetOffsetVectorBuilder(nullptr);
    // Rebinding the helper to another object counts as a change too, and undo must bring back the
    // move it was made over.
    r->SetRounding(1), r->SetDecimals(static_cast<JA_CAM_ROUND_POINT_BUILDER_output>(2)), r->SetParamObject(op);
    f.undo_to(mark);
    EXPECT_EQ(LinearMoveAttributes(o), offsetBefore);
    EXPECT_EQ(LinearMoveAttributes(r), roundBefore);
    o->destroy();
    r->destroy();
}

} // namespace
#endif
