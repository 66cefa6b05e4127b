// The older release's linear, rotary and tracking-point moves: factories that take the move alone, no
// customization, new moves made plain, validation that ends with the base's motion-type check, and the vectors
// held as tags.
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "motion/CamBuilder_AlongMachineAxisMoveBuilder.hpp"
#include "motion/CamBuilder_AlongMcsAxisMoveBuilder.hpp"
#include "motion/CamBuilder_AlongToolAxisMoveBuilder.hpp"
#include "motion/CamBuilder_CircularAboutAxisMoveBuilder.hpp"
#include "motion/CamBuilder_DeltaMoveBuilder.hpp"
#include "motion/CamBuilder_MoveBuilder.hpp"
#include "motion/CamBuilder_MoveToPointBuilder.hpp"
#include "motion/CamBuilder_NormalToToolAxisMoveBuilder.hpp"
#include "motion/CamBuilder_OffsetDataBuilder.hpp"
#include "motion/CamBuilder_RotaryMachineMoveBuilder.hpp"
#include "motion/CamBuilder_RotaryPointMoveBuilder.hpp"
#include "motion/CamBuilder_RotaryPolarMoveBuilder.hpp"
#include "motion/CamBuilder_RotaryToolAxisMoveBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#include "motion/CamBuilder_ToolTrackingPointBuilder.hpp"
#include "motion/CamBuilder_VectorDistanceMoveBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/move_proc.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

// The older release's factories take the move alone, and no move offers customization items.
template <class B, class F>
constexpr bool OlderMovesTakeTheMoveAlone = std::is_same_v<F, B* (*)(PARAM*)>;
// The requires expression turns a missing member into false instead of a compile error. That works
// only because b has the template parameter's type, so the expression is examined per
// instantiation.
template <class B>
constexpr bool OlderMovesCustomizable = requires(B& b, std::vector<int>& items) { b.GetCustomItems(items); };

// Two compile-time checks for one class. The factory's name is pasted from the class name, so
// DeltaMoveBuilder leads to DeltaMoveBuilderFactory. Taking the address of Create also needs it to
// have no overloads. The last assertion has no semicolon, because each use supplies it.
#define OLDER_MOVES_CHECK_FORM(Class)                                                                               \
    static_assert(OlderMovesTakeTheMoveAlone<CB::Class, decltype(&CB::Class##Factory::Create)>, #Class);             \
    static_assert(!OlderMovesCustomizable<CB::Class>, #Class)
OLDER_MOVES_CHECK_FORM(VectorDistanceMoveBuilder);
OLDER_MOVES_CHECK_FORM(AlongToolAxisMoveBuilder);
OLDER_MOVES_CHECK_FORM(NormalToToolAxisMoveBuilder);
OLDER_MOVES_CHECK_FORM(DeltaMoveBuilder);
OLDER_MOVES_CHECK_FORM(AlongMcsAxisMoveBuilder);
OLDER_MOVES_CHECK_FORM(AlongMachineAxisMoveBuilder);
OLDER_MOVES_CHECK_FORM(MoveToPointBuilder);
OLDER_MOVES_CHECK_FORM(RotaryPointMoveBuilder);
OLDER_MOVES_CHECK_FORM(RotaryPolarMoveBuilder);
OLDER_MOVES_CHECK_FORM(RotaryToolAxisMoveBuilder);
OLDER_MOVES_CHECK_FORM(RotaryMachineMoveBuilder);
OLDER_MOVES_CHECK_FORM(CircularAboutAxisMoveBuilder);
// The tracking point is checked for its form here but has no row in the table of kinds below; a
// test of its own covers its behaviour.
OLDER_MOVES_CHECK_FORM(ToolTrackingPointBuilder);
#undef OLDER_MOVES_CHECK_FORM

// The tags held in place of vector builders have plain accessors, and the builders' own are gone.
template <class B>
constexpr bool OlderMovesHaveAVectorBuilder = requires(B& b) { b.GetVectorBuilder(); };
// These are settled while compiling: if a builder accessor came back, this file would stop
// building rather than report a failed test.
static_assert(!OlderMovesHaveAVectorBuilder<CB::VectorDistanceMoveBuilder>);
static_assert(!OlderMovesHaveAVectorBuilder<CB::NormalToToolAxisMoveBuilder>);
static_assert(!OlderMovesHaveAVectorBuilder<CB::RotaryPointMoveBuilder>);
template <class B>
constexpr bool OlderMovesHaveToolPositioning = requires(B& b) { b.GetToolPositioningBuilder(); };
static_assert(!OlderMovesHaveToolPositioning<CB::RotaryPointMoveBuilder>);
template <class B>
constexpr bool OlderMovesHaveAnArcAxisBuilder = requires(B& b) { b.GetArcAxisVectorBuilder(); };
static_assert(!OlderMovesHaveAnArcAxisBuilder<CB::CircularAboutAxisMoveBuilder>);

// Values every move needs to validate: a point and a direction.
struct OlderMovesValues {
    // Both tags are made anew by the fixture for each test; they belong to the session of that
    // test and must not be kept in the static table.
    tag_t point;
    tag_t direction;
};

// One move class: its kind, journal name, factory, and an edit through every setter of its own that leaves it
// valid.
struct OlderMovesKind {
    // The class name without its namespace. It labels failures, and with the namespace in front it
    // must equal the registered class name.
    const char* name;
    // The number a commit passes to the move factory and which the new move's data then holds in
    // item 6100.
    int kind;
    // Written out for each row instead of being built from the name, because the prefix is not
    // uniform: the rotary tool-axis move uses \"Cam.\" where the others use \"CAM.\".
    const char* journal;
    std::function<CB::MoveBuilder*(PARAM*)> create;
    // Must leave the builder valid, since the tests commit right after it. It gets the base
    // pointer and the values of the running test.
    std::function<void(CB::MoveBuilder*, const OlderMovesValues&)> edit;
};

// Lets a row give its edit for the concrete class while the table stores one common signature. B
// has to be named by the caller: it cannot be deduced from a lambda, but once it is known the
// captureless lambda converts to the function pointer.
template <class B>
std::function<void(CB::MoveBuilder*, const OlderMovesValues&)> OlderMovesEdit(void (*edit)(B*, const OlderMovesValues&))
{
    // The pointer is captured by value, so the result stays usable after this call returns. The
    // cast is unchecked: the edit of a row must name the same class its create function makes.
    return [edit](CB::MoveBuilder* b, const OlderMovesValues& v) { edit(static_cast<B*>(b), v); };
}

const std::vector<OlderMovesKind>& OlderMovesKinds()
{
    // The static table lives across tests, so it holds functions only; anything tied to a session
    // is passed in when a row is used.
    static const std::vector<OlderMovesKind> kinds = {
        {"VectorDistanceMoveBuilder", 110, "CAM.VectorDistanceMoveBuilder",
         [](PARAM* m) { return CB::VectorDistanceMoveBuilderFactory::Create(m); },
         OlderMovesEdit<CB::VectorDistanceMoveBuilder>([](CB::VectorDistanceMoveBuilder* b, const OlderMovesValues& v) {
             // With end type 1 a commit removes the length item 6101, yet the distance is set as
             // well, so that undo is tried on every setter and not just on the values in use.
             b->SetMoveEnd(static_cast<JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type>(1));
             b->SetEndPoint(v.point), b->SetDistance(5), b->SetVector(v.direction);
         })},
        {"AlongToolAxisMoveBuilder", 111, "CAM.AlongToolAxisMoveBuilder",
         [](PARAM* m) { return CB::AlongToolAxisMoveBuilderFactory::Create(m); },
         OlderMovesEdit<CB::AlongToolAxisMoveBuilder>(
             [](CB::AlongToolAxisMoveBuilder* b, const OlderMovesValues&) { b->SetDistance(5); })},
        {"NormalToToolAxisMoveBuilder", 112, "CAM.NormalToToolAxisMoveBuilder",
         [](PARAM* m) { return CB::NormalToToolAxisMoveBuilderFactory::Create(m); },
         OlderMovesEdit<CB::NormalToToolAxisMoveBuilder>([](CB::NormalToToolAxisMoveBuilder* b, const OlderMovesValues& v) {
             // Move type 1 validates without a vector. It is set all the same, to give the undo
             // test another attribute to restore.
             b->SetMoveType(static_cast<JA_CAM_NORMAL_TO_TOOL_AXIS_MOVE_BUILDER_orientation>(1));
             b->SetPoint(v.point), b->SetVector(v.direction), b->SetAngle(30), b->SetDistance(5);
         })},
        {"DeltaMoveBuilder", 113, "CAM.DeltaMoveBuilder", [](PARAM* m) { return CB::DeltaMoveBuilderFactory::Create(m); },
         OlderMovesEdit<CB::DeltaMoveBuilder>([](CB::DeltaMoveBuilder* b, const OlderMovesValues&) {
             b->SetIntent(static_cast<JA_CAM_DELTA_MOVE_BUILDER_intent_type>(1));
             b->SetDeltaX(1), b->SetDeltaY(2), b->SetDeltaZ(3);
         })},
        {"AlongMcsAxisMoveBuilder", 114, "CAM.AlongMcsAxisMoveBuilder",
         [](PARAM* m) { return CB::AlongMcsAxisMoveBuilderFactory::Create(m); },
         OlderMovesEdit<CB::AlongMcsAxisMoveBuilder>([](CB::AlongMcsAxisMoveBuilder* b, const OlderMovesValues&) {
             b->SetXAxis(1), b->SetYAxis(2), b->SetZAxis(3);
         })},
        {"AlongMachineAxisMoveBuilder", 115, "CAM.AlongMachineAxisMoveBuilder",
         [](PARAM* m) { return CB::AlongMachineAxisMoveBuilderFactory::Create(m); },
         OlderMovesEdit<CB::AlongMachineAxisMoveBuilder>([](CB::AlongMachineAxisMoveBuilder* b, const OlderMovesValues&) {
             // X, Y and Z each get a different output value, and the six axes the values 1 to 6.
             b->SetXOutput(1), b->SetXAxis(1), b->SetYOutput(2), b->SetYAxis(2), b->SetZOutput(3), b->SetZAxis(3);
             b->SetAOutput(1), b->SetAAxis(4), b->SetBOutput(1), b->SetBAxis(5), b->SetCOutput(1), b->SetCAxis(6);
         })},
        {"MoveToPointBuilder", 131, "CAM.MoveToPointBuilder",
         [](PARAM* m) { return CB::MoveToPointBuilderFactory::Create(m); },
         OlderMovesEdit<CB::MoveToPointBuilder>(
             [](CB::MoveToPointBuilder* b, const OlderMovesValues& v) { b->SetPoint(v.point); })},
        {"RotaryPointMoveBuilder", 810, "CAM.RotaryPointMoveBuilder",
         [](PARAM* m) { return CB::RotaryPointMoveBuilderFactory::Create(m); },
         OlderMovesEdit<CB::RotaryPointMoveBuilder>([](CB::RotaryPointMoveBuilder* b, const OlderMovesValues& v) {
             b->SetPoint(v.point), b->SetVector(v.direction);
         })},
        {"RotaryPolarMoveBuilder", 811, "CAM.RotaryPolarMoveBuilder",
         [](PARAM* m) { return CB::RotaryPolarMoveBuilderFactory::Create(m); },
         OlderMovesEdit<CB::RotaryPolarMoveBuilder>([](CB::RotaryPolarMoveBuilder* b, const OlderMovesValues& v) {
             b->SetPoint(v.point), b->SetLockPos(2);
             b->SetLockAxis(static_cast<JA_CAM_ROTARY_POLAR_MOVE_BUILDER_lock_axis_direction>(2));
             b->SetLockPlane(static_cast<JA_CAM_ROTARY_POLAR_MOVE_BUILDER_lock_plane_type>(1));
         })},
        {"RotaryToolAxisMoveBuilder", 812, "Cam.RotaryToolAxisMoveBuilder",
         [](PARAM* m) { return CB::RotaryToolAxisMoveBuilderFactory::Create(m); },
         OlderMovesEdit<CB::RotaryToolAxisMoveBuilder>(
             [](CB::RotaryToolAxisMoveBuilder* b, const OlderMovesValues&) { b->SetAngle(45); })},
        {"RotaryMachineMoveBuilder", 813, "CAM.RotaryMachineMoveBuilder",
         [](PARAM* m) { return CB::RotaryMachineMoveBuilderFactory::Create(m); },
         OlderMovesEdit<CB::RotaryMachineMoveBuilder>([](CB::RotaryMachineMoveBuilder* b, const OlderMovesValues&) {
             b->SetIntent(1), b->SetAAxis(10), b->SetBAxis(20), b->SetCAxis(30);
         })},
        {"CircularAboutAxisMoveBuilder", 814, "CAM.CircularAboutAxisMoveBuilder",
         [](PARAM* m) { return CB::CircularAboutAxisMoveBuilderFactory::Create(m); },
         OlderMovesEdit<CB::CircularAboutAxisMoveBuilder>([](CB::CircularAboutAxisMoveBuilder* b, const OlderMovesValues& v) {
             // One point serves as both centre and end; validation accepts this with the settings
             // below.
             b->SetCenterPoint(v.point), b->SetEndPoint(v.point), b->SetArcAxis(v.direction);
             b->SetArcAxisType(static_cast<JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_axis_type>(1));
             b->SetMotionEndType(static_cast<JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_end_type>(0));
             b->SetSweepAngle(90), b->SetExtendAngle(5), b->SetExtendDistance(2);
             // A new builder starts with extension method 1, so 0 is a real change that an undo
             // has to take back.
             b->SetArcExtendMethod(static_cast<JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_extension_type>(0));
         })},
    };
    return kinds;
}

// The rows a class registered, by name, in order.
std::vector<std::string> OlderMovesRowNames(int classId)
{
    std::vector<std::string> names;
    for (const VORN::OM::ClassAttributeStruct* row : HOST_class_rows(classId))
        names.emplace_back(row->name);
    return names;
}

// Every attribute of every live object, to compare before and after an undo.
std::vector<std::string> OlderMovesWorld()
{
    // Each entry joins tag, attribute name and value. Comparing two such lists finds an object
    // that appeared or vanished as well as a changed value; the order of the live tags has to
    // match too.
    std::vector<std::string> all;
    for (tag_t t : HOST_live_tags())
        for (const HOST_Attribute& a : HOST_attributes(TAG_ask_pointer_of_tag(t)))
            all.push_back(std::to_string(t) + a.name + "=" + a.value);
    return all;
}

// The lines that name one of the items.
std::vector<std::string> OlderMovesOfItems(const std::vector<std::string>& lines, const std::vector<int>& items)
{
    // The item is searched with the comma and space before it and a comma or bracket after it.
    // Looking for 610 thus does not catch 6104, and an item is found whether or not a value
    // follows.
    std::vector<std::string> out;
    for (const std::string& line : lines)
        for (int item : items)
            if (line.find(", " + std::to_string(item) + ",") != std::string::npos ||
                line.find(", " + std::to_string(item) + ")") != std::string::npos) {
                out.push_back(line);
                // Leaves the inner loop, so a line that names two of the items is still listed
                // once. The journal's order is kept.
                break;
            }
    return out;
}

// Builds the expected journal text. The call set_int with 7014 and \"0\" gives
// \"set_int(MOVE_DATA, 7014, 0)\"; an empty value leaves out the last part, as in
// \"MoveData::RemoveValue(MOVE_DATA, 7009)\".
std::string OlderMovesLine(const std::string& call, int item, const std::string& value)
{
    return call + "(MOVE_DATA, " + std::to_string(item) + (value.empty() ? "" : ", " + value) + ")";
}

// Gives each test its own session with one operation in a group, a point and a direction, plus
// helpers to store a motion type past its setter and to read back what a commit wrote.
struct OlderMovesFixture : ::testing::Test {
    void SetUp() override
    {
        op = f.operation("O", f.group("G"));
        values = {HOST_create_point(1, 2, 3), HOST_create_direction({0, 0, 0}, {1, 0, 0})};
    }
    // Writes the attribute straight into the builder instead of calling SetMotionType, so a test
    // can plant a value out of range. The row is found by name and used unchecked, so the name
    // must match the registered one.
    static void StoreMotion(CB::MoveBuilder* b, int stored)
    {
        OM_set_int(b, *HOST_attribute_row(CB::MoveBuilderClassId, "m_motionType")->attributeId, stored);
    }
    // The lines of the move data's own items (tags, ints and the accessors' doubles).
    template <class F>
    static std::vector<std::string> DataLines(F&& call)
    {
        // Accessor calls are journalled too, so values written through SetLength show up beside
        // plain items. The filter drops the rest, which lets a test compare the complete list of
        // writes.
        return mtest::Only(Fixture::journal_of(call, Fixture::ShowAccessors{}),
                           {"MoveData::", "set_int(MOVE_DATA", "set_tag_value(MOVE_DATA"});
    }
    Fixture f;
    OPR* op = nullptr;
    OlderMovesValues values{};
};

TEST_F(OlderMovesFixture, NewMovesAreMadePlainAndValidationEndsWithTheStoredMotionType)
{
    // The operation offers custom parameters for every kind: the older moves never ask for them.
    for (const OlderMovesKind& k : OlderMovesKinds())
        HOST_set_custom_parameters(op, k.kind, {Cam::CustomParameterData(0, "i", "1")});
    for (const OlderMovesKind& k : OlderMovesKinds()) {
        SCOPED_TRACE(k.name);
        // Made without a move: until a commit creates one, the builder's PARAM stays null.
        CB::MoveBuilder* b = k.create(nullptr);
        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(b->GetClassId(), &info));
        EXPECT_EQ(info.name, std::string("VORN::CamBuilder::") + k.name);
        EXPECT_EQ(info.parent, "VORN::CamBuilder::MoveBuilder");
        EXPECT_EQ(info.schema, info.name);
        EXPECT_EQ(mtest::JournalName(b), k.journal);
        // The default motion type is 7 except for kind 115, the machine-axis move, which starts at
        // 1.
        EXPECT_EQ(b->GetMotionType(), k.kind == 115 ? 1 : 7);
        // The edit comes first so that the class's own checks pass; the failure provoked next can
        // then come only from the motion type.
        k.edit(b, values);
        EXPECT_EQ(b->validate_nothrow(), 0);

        // A stored motion type outside 1 to 9 fails where the class's own checks pass, and makes no move.
        StoreMotion(b, 0);
        EXPECT_EQ(b->validate_nothrow(), 3775902);
        // The journal covers just the refused commit. Finding no factory line in it shows that
        // validation runs before the move is created, so a failure leaves no stray move.
        Fixture::start_journal();
        EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3775902);
        EXPECT_TRUE(mtest::Only(Fixture::journal_lines(), {"ManualMoveFactory"}).empty());
        EXPECT_EQ(b->GetParamObject(), nullptr);

        // A value within 1 to 9 makes the builder valid again. It is 3, unlike either default, so
        // finding 3 in item 7028 shows that the setter's value was written.
        b->SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(3));
        tag_t tag = NULL_TAG;
        auto lines = Fixture::journal_of([&] { tag = b->commit(); });
        // Exactly one creation is expected, with the kind as its only argument:
        // \"ManualMoveFactory::Create(110)\" for the first row. A request for custom parameters
        // would have no place in it.
        EXPECT_EQ(mtest::Only(lines, {"ManualMoveFactory"}),
                  std::vector<std::string>{"ManualMoveFactory::Create(" + std::to_string(k.kind) + ")"});
        // The builder only knows its PARAM by the general type, and the move data read below
        // exists on a manual move. A failed cast stops the test before it is used.
        auto* move = dynamic_cast<Cam::ManualMove*>(b->GetParamObject());
        ASSERT_NE(move, nullptr);
        EXPECT_EQ(tag, move->GetObjectTag());
        EXPECT_EQ(move->GetManualMoveData()->ask_int(6100), k.kind);
        EXPECT_EQ(move->GetManualMoveData()->ask_int(7028), 3);
        // Destroying the builder must not take the move along: the tag kept from the commit still
        // has to lead to an object.
        b->cascade_destroy();
        EXPECT_NE(TAG_ask_pointer_of_tag(tag), nullptr);
    }
}

TEST_F(OlderMovesFixture, UndoToAMarkTakesBackEverySetterAndTheCommit)
{
    for (const OlderMovesKind& k : OlderMovesKinds()) {
        SCOPED_TRACE(k.name);
        CB::MoveBuilder* b = k.create(nullptr);
        // Taken once the builder exists and before the mark, so the figure includes the builder
        // but nothing the edit and the commit allocate.
        const long memory = HOST_memory_outstanding();
        auto was = OlderMovesWorld();
        // The snapshot is made just before the mark, with no change between them, so undoing to
        // the mark has to restore exactly what it recorded.
        UNDO_PYX_mark_t mark = f.mark();
        k.edit(b, values);
        // The builder has no move yet, so this commit creates one. The undo must remove that
        // object and also reset the builder's PARAM to null.
        b->commit();
        f.undo_to(mark);
        EXPECT_EQ(OlderMovesWorld(), was);
        EXPECT_EQ(b->GetParamObject(), nullptr);
        // The mark is deleted before memory is compared, so whatever is held for the mark itself
        // does not count as outstanding.
        UNDO_PYX_delete_to_mark(mark, nullptr);
        EXPECT_EQ(HOST_memory_outstanding(), memory);
        b->cascade_destroy();
    }
}

TEST_F(OlderMovesFixture, VectorsAreTagsOfItem6104)
{
    // The second direction points along Y where the first points along X; what matters is that the
    // two tags differ, so a commit that wrote the old one would be noticed.
    const tag_t vector = values.direction, other = HOST_create_direction({0, 0, 0}, {0, 1, 0});
    EXPECT_EQ(OlderMovesRowNames(CB::VectorDistanceMoveBuilderClassId),
              (std::vector<std::string>{"m_moveEnd", "m_vector", "m_point", "m_distance", "m_roundPointBuilder"}));
    EXPECT_EQ(OlderMovesRowNames(CB::NormalToToolAxisMoveBuilderClassId),
              (std::vector<std::string>{"m_moveType", "m_vector", "m_point", "m_angle", "m_distance",
                                        "m_roundPointBuilder"}));

    // The vector-distance move reads the tag and writes it back as it is, whatever the end.
    Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 110);
    Cam::MoveData* data = move->GetManualMoveData();
    // The items are set before the builder is made, because it reads them at creation.
    data->set_tag_value(6104, vector);
    data->SetLength(6101, 4);
    auto* v = CB::VectorDistanceMoveBuilderFactory::Create(move);
    EXPECT_EQ(v->GetVector(), vector);
    EXPECT_EQ(v->GetDistance(), 4);
    // Nothing was edited, so this shows the full set of writes for end type 0: the vector's tag
    // goes back unchanged, the length 4 is kept, and the point item 7009 is removed because this
    // end does not use it.
    EXPECT_EQ(DataLines([&] { v->commit(); }),
              (std::vector<std::string>{"set_int(MOVE_DATA, 7028, 1)", "set_int(MOVE_DATA, 1320, 0)",
                                        OlderMovesLine("set_int", 7014, "0"),
                                        OlderMovesLine("set_tag_value", 6104, std::to_string(vector)),
                                        OlderMovesLine("MoveData::SetLength", 6101, "4"),
                                        OlderMovesLine("MoveData::RemoveValue", 7009, ""),
                                        OlderMovesLine("set_int", 5761, "0"), OlderMovesLine("set_int", 5762, "0")}));
    EXPECT_EQ(data->ask_tag_value(6104), vector);
    v->SetVector(other);
    // With end type 1 the roles change: the end point is used, and the commit removes the length
    // item 6101 that the previous commit had written.
    v->SetMoveEnd(static_cast<JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type>(1));
    v->SetEndPoint(values.point);
    v->commit();
    EXPECT_EQ(data->ask_tag_value(6104), other);
    EXPECT_FALSE(data->has_value(6101));
    // The end type is still 1 and the end point still set, so this shows that the vector is
    // required for that end as well.
    v->SetVector(NULL_TAG);
    EXPECT_EQ(v->validate_nothrow(), 3775905);
    v->cascade_destroy();

    // The normal-to-tool-axis move writes the tag for move type 0 and removes the item for type 1.
    move = HOST_create_manual_move(NULL_TAG, 112);
    data = move->GetManualMoveData();
    data->set_tag_value(6104, vector);
    // Item 7014 holds the move type, so the builder starts as type 0, the one that uses the
    // vector.
    data->set_int(7014, 0);
    data->SetLength(6101, 3);
    auto* n = CB::NormalToToolAxisMoveBuilderFactory::Create(move);
    EXPECT_EQ(n->GetVector(), vector);
    // Narrowed to item 6104, since only the handling of the vector is compared here and the commit
    // writes other items as well.
    EXPECT_EQ(OlderMovesOfItems(DataLines([&] { n->commit(); }), {6104}),
              std::vector<std::string>{OlderMovesLine("set_tag_value", 6104, std::to_string(vector))});
    n->SetMoveType(static_cast<JA_CAM_NORMAL_TO_TOOL_AXIS_MOVE_BUILDER_orientation>(1));
    n->SetPoint(values.point);
    // For type 1 the item is taken away rather than set to a null tag, so has_value is false
    // afterwards.
    EXPECT_EQ(OlderMovesOfItems(DataLines([&] { n->commit(); }), {6104}),
              std::vector<std::string>{OlderMovesLine("MoveData::RemoveValue", 6104, "")});
    EXPECT_FALSE(data->has_value(6104));
    // Without a vector only type 0 fails.
    n->SetVector(NULL_TAG);
    EXPECT_EQ(n->validate_nothrow(), 0);
    // Only the type changes between the two validations. The same missing vector is accepted for
    // type 1 and gives 3775905 for type 0.
    n->SetMoveType(static_cast<JA_CAM_NORMAL_TO_TOOL_AXIS_MOVE_BUILDER_orientation>(0));
    EXPECT_EQ(n->validate_nothrow(), 3775905);
    n->cascade_destroy();

    // A new move starts without a vector; a PARAM that is no manual move gives none.
    for (PARAM* over : {static_cast<PARAM*>(nullptr), static_cast<PARAM*>(op)}) {
        // The operation really carries a vector in 6104, so a builder that read the item from
        // whatever PARAM it was given would return that tag. Getting the null tag shows that the
        // kind of object is checked first.
        op->set_tag_value(6104, vector);
        auto* fresh = CB::VectorDistanceMoveBuilderFactory::Create(over);
        EXPECT_EQ(fresh->GetVector(), NULL_TAG);
        fresh->cascade_destroy();
        auto* normal = CB::NormalToToolAxisMoveBuilderFactory::Create(over);
        EXPECT_EQ(normal->GetVector(), NULL_TAG);
        normal->cascade_destroy();
    }
}

TEST_F(OlderMovesFixture, RotaryPointHasFourAttributesNoOperationAndTheOlderPreview)
{
    EXPECT_EQ(OlderMovesRowNames(CB::RotaryPointMoveBuilderClassId),
              (std::vector<std::string>{"m_point", "m_offsetDataBuilder", "m_vector", "m_roundPointBuilder"}));
    Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 810);
    Cam::MoveData* data = move->GetManualMoveData();
    // Both tags are in the data before creation; the builder must pick them up, and the offset
    // builder it owns must get the same point.
    data->set_tag_value(7009, values.point);
    data->set_tag_value(6104, values.direction);
    auto* b = CB::RotaryPointMoveBuilderFactory::Create(move);
    EXPECT_EQ(b->GetPoint(), values.point);
    EXPECT_EQ(b->GetVector(), values.direction);
    EXPECT_EQ(b->GetOffsetDataBuilder()->GetPoint(), values.point);
    for (const HOST_Attribute& a : HOST_attributes(b)) {
        // Passes when the object has no such attribute, and otherwise only while it holds no tag
        // or the null tag.
        if (a.name == "m_operation") {
            EXPECT_TRUE(a.tags.empty() || a.tags == std::vector<tag_t>{NULL_TAG}) << a.value;
        }
    }

    // Rounding 1, decimals 3 and motion type 5 differ from one another, so each can be recognised
    // in the preview call, whose arguments include \"1, 3, 5\" in this order.
    b->GetRoundPointBuilder()->SetRounding(1);
    b->GetRoundPointBuilder()->SetDecimals(static_cast<JA_CAM_ROUND_POINT_BUILDER_output>(3));
    b->SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(5));
    // Read beforehand because the expected text below contains this tag.
    const tag_t offset = b->GetOffsetDataBuilder()->GetOffsetVector();
    // Making the processor is what records the preview call. No commit has run yet, so the preview
    // works from the builder's current values.
    ASSERT_NE(b->InitProcessor(), nullptr);
    EXPECT_EQ(HOST_move_proc_calls(),
              std::vector<std::string>{"MakeMoveRotaryPoint(" + std::to_string(values.point) + ", " +
                                       std::to_string(values.direction) + ", " + std::to_string(offset) + ", " +
                                       "0, 1, 3, 5, null)"});

    // The commit writes the point and the vector's tag, then the offset and the rounding.
    auto lines = DataLines([&] { b->commit(); });
    auto own = OlderMovesOfItems(lines, {7009, 6104});
    EXPECT_EQ(own, (std::vector<std::string>{OlderMovesLine("set_tag_value", 7009, std::to_string(values.point)),
                                             OlderMovesLine("set_tag_value", 6104, std::to_string(values.direction))}));
    // Cleared one after the other to show the order of the checks: with the point present the
    // missing vector gives 3775905, and once both are missing the point's 3775903 comes first.
    b->SetVector(NULL_TAG);
    EXPECT_EQ(b->validate_nothrow(), 3775905);
    b->SetPoint(NULL_TAG);
    EXPECT_EQ(b->validate_nothrow(), 3775903);
    b->cascade_destroy();
}

TEST_F(OlderMovesFixture, CircularMoveHoldsItsArcAxisAsATag)
{
    EXPECT_EQ(OlderMovesRowNames(CB::CircularAboutAxisMoveBuilderClassId),
              (std::vector<std::string>{"m_centerPoint", "m_arcAxis", "m_motionEndType", "m_endPoint", "m_sweepAngle",
                                        "m_extendMethod", "m_extendAngle", "m_extendDistance", "m_arcAxisType"}));
    auto* fresh = CB::CircularAboutAxisMoveBuilderFactory::Create(nullptr);
    EXPECT_EQ(fresh->GetArcAxis(), NULL_TAG);
    EXPECT_EQ(fresh->GetArcAxisType(), 0);
    // The defaults of a new builder are axis type 0, no axis and extension method 1; the last of
    // these appears as the 1 near the end of the preview calls below.
    EXPECT_EQ(fresh->GetArcExtendMethod(), 1);
    fresh->cascade_destroy();

    // Read with the other items; item 3013 at 0 and an axis give type 1.
    Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 814);
    Cam::MoveData* data = move->GetManualMoveData();
    data->set_tag_value(7009, values.point);
    data->set_tag_value(6104, values.direction);
    // Item 3013 runs opposite to the axis type: 0 in the data goes with type 1, and 1 with type 0.
    data->set_int(3013, 0);
    // The angle is stored in degrees, while the preview receives radians: 90 becomes
    // 1.5707963267948954. The calls are compared as text, so a conversion with a slightly
    // different factor would fail in the last digits.
    data->SetDouble(6107, 90);
    auto* b = CB::CircularAboutAxisMoveBuilderFactory::Create(move);
    EXPECT_EQ(b->GetArcAxis(), values.direction);
    EXPECT_EQ(b->GetArcAxisType(), 1);
    EXPECT_EQ(OlderMovesOfItems(DataLines([&] { b->commit(); }), {6104, 3013}),
              (std::vector<std::string>{OlderMovesLine("set_tag_value", 6104, std::to_string(values.direction)),
                                        OlderMovesLine("set_int", 3013, "0")}));
    // Called once for each axis type. The recorded calls add up, and both are compared together
    // further down.
    b->InitProcessor();
    // The tool axis as arc axis: the item goes, the tag stays with the builder and the preview passes none.
    b->SetArcAxisType(static_cast<JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_axis_type>(0));
    EXPECT_EQ(OlderMovesOfItems(DataLines([&] { b->commit(); }), {6104, 3013}),
              (std::vector<std::string>{OlderMovesLine("MoveData::RemoveValue", 6104, ""),
                                        OlderMovesLine("set_int", 3013, "1")}));
    EXPECT_FALSE(data->has_value(6104));
    EXPECT_EQ(b->GetArcAxis(), values.direction);
    b->InitProcessor();
    const std::string center = std::to_string(values.point), axis = std::to_string(values.direction);
    // The two calls differ only in the second argument: the axis tag for type 1, and 0 for type 0
    // although the builder still holds the tag.
    EXPECT_EQ(HOST_move_proc_calls(),
              (std::vector<std::string>{"MakeMoveCircularAboutAxis(" + center + ", " + axis +
                                            ", 0, 1.5707963267948954, 0, 0, 1, null)",
                                        "MakeMoveCircularAboutAxis(" + center + ", 0, 0, 1.5707963267948954, 0, 0, 1, null)"}));
    // Type 1 is restored first, because it is the type that takes its axis from the builder; the
    // missing tag is then refused with 3775905.
    b->SetArcAxisType(static_cast<JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_axis_type>(1));
    b->SetArcAxis(NULL_TAG);
    EXPECT_EQ(b->validate_nothrow(), 3775905);
    b->cascade_destroy();

    // Item 3013 set wins over an axis present.
    data->set_tag_value(6104, values.direction);
    data->set_int(3013, 1);
    b = CB::CircularAboutAxisMoveBuilderFactory::Create(move);
    EXPECT_EQ(b->GetArcAxisType(), 0);
    EXPECT_EQ(b->GetArcAxis(), values.direction);
    b->cascade_destroy();
}

TEST_F(OlderMovesFixture, TrackingPointNamesItselfAndMakesItsMovePlain)
{
    // The operation offers a parameter for kind 902, the kind the commit below passes to the
    // factory, so there is something a customizing builder could have asked for.
    HOST_set_custom_parameters(op, 902, {Cam::CustomParameterData(0, "i", "1")});
    auto* b = CB::ToolTrackingPointBuilderFactory::Create(nullptr);
    EXPECT_EQ(mtest::JournalName(b), "CAM.ToolTrackingPointBuilder");
    // Unlike the index, nothing else has to be supplied: a new builder fails with 3775903, and
    // setting the tracking-point index is enough for the commit to go through.
    EXPECT_EQ(b->validate_nothrow(), 3775903);
    b->SetTrackingPointIndex(2);
    auto lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(mtest::Only(lines, {"ManualMoveFactory"}), std::vector<std::string>{"ManualMoveFactory::Create(902)"});
    b->cascade_destroy();
}

TEST_F(OlderMovesFixture, OlderLibraryHasNoFollowMoves)
{
    // The classes are looked up by their registered names, where 0 means that no class has that
    // name. The name is added to the message because the loop checks three of them.
    for (const char* name : {"VORN::CamBuilder::FollowCurveMoveBuilder", "VORN::CamBuilder::FollowGeometryMoveBuilder",
                             "VORN::CamBuilder::FollowPartMoveBuilder"})
        EXPECT_EQ(OM_ask_class_id(name), 0) << name;
}

} // namespace
