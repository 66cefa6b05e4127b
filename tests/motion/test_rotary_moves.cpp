// The rotary moves: their mode mappings, reads, validations, commits with the circular move's item removals,
// previews and customization items.
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "motion/CamBuilder_CircularAboutAxisMoveBuilder.hpp"
#include "motion/CamBuilder_OffsetDataBuilder.hpp"
#include "motion/CamBuilder_RotaryMachineMoveBuilder.hpp"
#include "motion/CamBuilder_RotaryPointMoveBuilder.hpp"
#include "motion/CamBuilder_RotaryPolarMoveBuilder.hpp"
#include "motion/CamBuilder_RotaryToolAxisMoveBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#include "motion/CamBuilder_ToolPositioningBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/move_proc.hpp"
#include "zarric/offset_engine.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

using RotaryAxisType = JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_axis_type;
using RotaryEndType = JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_end_type;
using RotaryExtension = JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_extension_type;
using RotaryLockAxis = JA_CAM_ROTARY_POLAR_MOVE_BUILDER_lock_axis_direction;
using RotaryLockPlane = JA_CAM_ROTARY_POLAR_MOVE_BUILDER_lock_plane_type;

// The tests take the five rotary move builders through create, set, validate, preview and commit,
// and compare the calls that result: writes to the move data, sub-builder hand-overs and the
// arguments of the preview call. A builder created on null makes its move at commit, while one
// created on an existing move reads that move's items first. All tests share the operation made in
// SetUp, and the static helpers supply moves and geometry and filter the journal. Builders are
// released with cascade_destroy, which takes their sub-builders along.
struct RotaryMoveFixture : ::testing::Test {
    // The operation is made here from the fixture and its group, so op is null until this has run.
    void SetUp() override { op = f.operation("O", f.group("G")); }
    // The kind must match the builder that will read the move: 810 for the point move, 811 polar,
    // 812 tool axis, 813 machine and 814 circular.
    static Cam::ManualMove* Move(int kind) { return HOST_create_manual_move(NULL_TAG, kind); }
    // Each call makes a new object, so two calls with the same coordinates still give different
    // tags.
    static tag_t Point(double x = 1, double y = 2, double z = 3) { return HOST_create_point(x, y, z); }
    static tag_t Direction() { return HOST_create_direction({0, 0, 0}, {0, 0, 1}); }
    // The writes and removals of the move data, accessors shown.
    template <class F>
    static std::vector<std::string> DataWrites(F&& call)
    {
        // A line stays if it names MOVE_DATA, does not start with "ask" and is no accessor read.
        // "set_int(MOVE_DATA, 7025, 2)" and "MoveData::RemoveValue(MOVE_DATA, 6104)" stay, while
        // "MoveData::GetDouble(MOVE_DATA, 7016)" and the factory call go.
        std::vector<std::string> out;
        for (const std::string& line : Fixture::journal_of(call, Fixture::ShowAccessors{}))
            if (line.find("MOVE_DATA") != std::string::npos && line.rfind("ask", 0) != 0 &&
                line.find("::Get") == std::string::npos)
                out.push_back(line);
        return out;
    }
    // An empty list gives an empty text, so a call that was never made fails the comparison
    // instead of reading back() of an empty vector, which is undefined.
    static std::string Last(const std::vector<std::string>& calls) { return calls.empty() ? "" : calls.back(); }
    template <class B>
    static std::string Preview(B* b)
    {
        // InitProcessor runs the preview, and only the last recorded call is returned, so earlier
        // calls in the list do not matter.
        b->InitProcessor();
        return Last(HOST_move_proc_calls());
    }
    static std::string T(tag_t tag) { return std::to_string(tag); }
    // An attribute written through the object manager, as a journal replay writes it.
    static void SetIntAttribute(VORN::OM::Object* object, int classId, const char* name, int value)
    {
        // This goes past the setters and their range checks, the only way here to put an
        // out-of-range value into a builder and see what the getter makes of it.
        OM_set_int(object, *HOST_attribute_row(classId, name)->attributeId, value);
    }
    Fixture f;
    OPR* op = nullptr;
};

TEST_F(RotaryMoveFixture, PolarModesDefaultsAndValidation)
{
    CB::RotaryPolarMoveBuilder* b = CB::RotaryPolarMoveBuilderFactory::Create(nullptr, op);
    // The defaults of a new polar move differ: the lock axis starts at 1, the plane and the
    // position at 0.
    EXPECT_EQ(b->GetLockAxis(), 1);
    EXPECT_EQ(b->GetLockPlane(), 0);
    EXPECT_EQ(b->GetLockPos(), 0);
    // The point is checked first.
    b->SetLockPos(-0.001);
    // Two things are wrong now, the missing point and the negative position, and only the number
    // for the point is reported.
    EXPECT_EQ(b->validate_nothrow(), 3775903);
    b->SetPoint(Point());
    // The lower limit has no tolerance: even -0.001 is refused once the point is there, whereas 0
    // itself passes further down.
    EXPECT_EQ(b->validate_nothrow(), 3775911);
    // NaN must be refused like a negative value. A check written as "position < 0" is false for
    // NaN and would let it through, so keep that in mind when rewriting the condition.
    b->SetLockPos(NAN);
    EXPECT_EQ(b->validate_nothrow(), 3775911);
    b->SetLockPos(0);
    EXPECT_EQ(b->validate_nothrow(), 0);

    // Setters keep 0 to 2 and ignore the rest.
    b->SetLockAxis(static_cast<RotaryLockAxis>(2));
    // The accepted 2 is set first so that it differs from the default 1; an ignored 3 leaves 2,
    // while a reset to the default would show.
    b->SetLockAxis(static_cast<RotaryLockAxis>(3));
    EXPECT_EQ(b->GetLockAxis(), 2);
    b->SetLockPlane(static_cast<RotaryLockPlane>(1));
    b->SetLockPlane(static_cast<RotaryLockPlane>(-1));
    EXPECT_EQ(b->GetLockPlane(), 1);
    // A stored 5 reads as the fallback: 1 for the axis, 0 for the plane.
    SetIntAttribute(b, CB::RotaryPolarMoveBuilderClassId, "m_lockAxis", 5);
    SetIntAttribute(b, CB::RotaryPolarMoveBuilderClassId, "m_lockPlane", 5);
    EXPECT_EQ(b->GetLockAxis(), 1);
    EXPECT_EQ(b->GetLockPlane(), 0);
    b->cascade_destroy();

    // Read from a move whose items hold 5: the same.
    Cam::ManualMove* move = Move(811);
    // 7025 holds the lock axis and 7027 the lock plane. The fallbacks must hold for values that
    // come from the move just as for values written into the builder's attributes.
    move->GetManualMoveData()->set_int(7025, 5);
    move->GetManualMoveData()->set_int(7027, 5);
    b = CB::RotaryPolarMoveBuilderFactory::Create(move, op);
    EXPECT_EQ(b->GetLockAxis(), 1);
    EXPECT_EQ(b->GetLockPlane(), 0);
    b->cascade_destroy();
}

TEST_F(RotaryMoveFixture, PolarReadsCommitsAndPreviews)
{
    Cam::ManualMove* move = Move(811);
    Cam::MoveData* data = move->GetManualMoveData();
    const tag_t point = Point();
    // The items are the point (7009), lock axis (7025), lock position (7026) and lock plane
    // (7027). Each value differs from the builder's default, so an item that is not read shows up.
    data->set_tag_value(7009, point);
    data->set_int(7025, 2);
    data->set_real(7026, 4.5);
    data->set_int(7027, 1);
    CB::RotaryPolarMoveBuilder* b = CB::RotaryPolarMoveBuilderFactory::Create(move, op);
    EXPECT_EQ(b->GetPoint(), point);
    // The point read from the move is also handed to the offset sub-builder, which needs it
    // without reading 7009 through this builder again.
    EXPECT_EQ(b->GetOffsetDataBuilder()->GetPoint(), point);
    EXPECT_EQ(b->GetLockAxis(), 2);
    EXPECT_EQ(b->GetLockPos(), 4.5);
    EXPECT_EQ(b->GetLockPlane(), 1);
    // Only the position changes, so the commit has to write the new 0.25 next to the three values
    // it merely read.
    b->SetLockPos(0.25);
    auto writes = DataWrites([&] { b->commit(); });
    const std::vector<std::string> own = {"set_tag_value(MOVE_DATA, 7009, " + T(point) + ")",
                                          "set_int(MOVE_DATA, 7025, 2)", "MoveData::SetDouble(MOVE_DATA, 7026, 0.25)",
                                          "set_int(MOVE_DATA, 7027, 1)"};
    // The four own items must be written directly after one another, but may have other writes
    // before them. The search returns the start of that block, so at + 4 is the first write behind
    // it.
    auto at = std::search(writes.begin(), writes.end(), own.begin(), own.end());
    ASSERT_NE(at, writes.end());
    // Then the offset, then the rounding.
    EXPECT_EQ(*(at + 4), "set_int(MOVE_DATA, 7045, 0)");
    // A move without 5762 reads 4 decimals (exponent 0), and a motion type of 0 reads 1.
    EXPECT_EQ(writes.back(), "set_int(MOVE_DATA, 5762, 0)");
    // The first four arguments are the point, lock axis, lock position and lock plane, with the
    // edited 0.25 in place. Near the end stand the 4 decimals and the motion type 1, not the zeros
    // behind them.
    EXPECT_EQ(Preview(b), "MakeMoveRotaryPolar(" + T(point) + ", 2, 0.25, 1, 0, 0, 0, 4, 1, null)");
    b->cascade_destroy();
}

TEST_F(RotaryMoveFixture, RotaryPointValidatesPreviewsAndHandsTheNewMoveOn)
{
    CB::RotaryPointMoveBuilder* b = CB::RotaryPointMoveBuilderFactory::Create(nullptr, op);
    // The point is asked for before the vector: 3775903 now, then 3775905 once the point is set.
    EXPECT_EQ(b->validate_nothrow(), 3775903);
    // A failing validation makes no move.
    auto failed = Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775903); });
    EXPECT_TRUE(mtest::Only(failed, {"ManualMoveFactory"}).empty());
    // The builder still has no move after the refused commit, so a later commit with valid data
    // starts from the same state.
    EXPECT_EQ(b->GetParamObject(), nullptr);
    const tag_t point = Point(), vector = Direction();
    b->SetPoint(point);
    EXPECT_EQ(b->validate_nothrow(), 3775905);
    b->SetVector(vector);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // The owner's point is its own: the sub-builders keep what they were given.
    EXPECT_EQ(b->GetOffsetDataBuilder()->GetPoint(), NULL_TAG);
    EXPECT_EQ(b->GetToolPositioningBuilder()->GetPoint(), NULL_TAG);

    auto lines = Fixture::journal_of([&] { b->commit(); }, Fixture::ShowAccessors{});
    // The move made by the commit becomes the builder's PARAM object; the checks that follow
    // compare the sub-builders against it.
    auto* move = dynamic_cast<Cam::ManualMove*>(b->GetParamObject());
    ASSERT_NE(move, nullptr);
    // The new move reaches every sub-builder before the base commit writes the motion type.
    EXPECT_EQ(b->GetOffsetDataBuilder()->GetParamObject(), move);
    EXPECT_EQ(b->GetToolPositioningBuilder()->GetParamObject(), move);
    EXPECT_EQ(b->GetRoundPointBuilder()->GetParamObject(), move);
    // The vector builder gets the move's data and not the move, unlike the other three
    // sub-builders, because it works on an item of that data.
    EXPECT_EQ(b->GetVectorBuilder()->GetParamObject(), move->GetManualMoveData());
    // One line is picked for each stage, which makes the order readable: creation, a base item
    // (7028), the own point (7009), the offset (7045), the tool positioning (7356), and 5761 at
    // the end.
    auto made = mtest::Only(lines, {"ManualMoveFactory", "set_int(MOVE_DATA, 7028", "set_tag_value(MOVE_DATA, 7009",
                                    "set_int(MOVE_DATA, 7045", "set_int(MOVE_DATA, 7356", "set_int(MOVE_DATA, 5761"});
    EXPECT_EQ(made, (std::vector<std::string>{"ManualMoveFactory::Create(810)", "set_int(MOVE_DATA, 7028, 7)",
                                              "set_tag_value(MOVE_DATA, 7009, " + T(point) + ")",
                                              "set_int(MOVE_DATA, 7045, 0)", "set_int(MOVE_DATA, 7356, 0)",
                                              "set_int(MOVE_DATA, 5761, 0)"}));
    // The vector is checked in the move data itself: item 6104 must hold the tag that was set on
    // the builder before the move existed.
    EXPECT_EQ(move->GetManualMoveData()->ask_tag_value(6104), vector);
    b->cascade_destroy();

    // Over a move: the point goes to both sub-builders; the preview passes the positioning as stored.
    move->GetManualMoveData()->set_int(7356, 5);
    b = CB::RotaryPointMoveBuilderFactory::Create(move, op);
    EXPECT_EQ(b->GetPoint(), point);
    EXPECT_EQ(b->GetOffsetDataBuilder()->GetPoint(), point);
    EXPECT_EQ(b->GetToolPositioningBuilder()->GetPoint(), point);
    EXPECT_EQ(b->GetVector(), vector);
    // The motion type is changed in the builder only, without a commit, and still arrives in the
    // preview as the 3 before the final null. The 5 is the positioning stored in item 7356.
    b->SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(3));
    EXPECT_EQ(Preview(b), "MakeMoveRotaryPoint(" + T(op->GetObjectTag()) + ", " + T(point) + ", " + T(vector) +
                              ", 0, 0, 5, 0, 6, 3, null)");
    b->cascade_destroy();
}

TEST_F(RotaryMoveFixture, MachineAndToolAxisMoves)
{
    // The machine and tool axis builders are created without an operation.
    CB::RotaryMachineMoveBuilder* m = CB::RotaryMachineMoveBuilderFactory::Create(nullptr);
    // With intent 1 at least one axis value must differ from zero; all three are still 0, hence
    // 3775907.
    m->SetIntent(1);
    EXPECT_EQ(m->validate_nothrow(), 3775907);
    // One axis is enough, and it counts by magnitude: -2e-10 is negative and tiny, yet it already
    // passes as non-zero.
    m->SetCAxis(-2e-10);
    EXPECT_EQ(m->validate_nothrow(), 0);
    m->SetCAxis(0);
    // With intent 0 the axes are not looked at, so three zeros are valid.
    m->SetIntent(0);
    EXPECT_EQ(m->validate_nothrow(), 0);
    m->SetIntent(7); // any value is kept
    EXPECT_EQ(m->GetIntent(), 7);
    m->SetAAxis(10);
    m->SetBAxis(20.5);
    m->SetCAxis(-30);
    // The preview needs no committed move. The axis values go through unchanged, in contrast to
    // the angles of the circular move, which are converted to radians.
    EXPECT_EQ(Preview(m), "MakeMoveRotaryMachine(10, 20.5, -30, 7, null)");
    // The three base items come first, then the axes in 7018 to 7020, and the intent last. The
    // intent uses item 7014, which holds the end type in a circular move, so the meaning of that
    // number depends on the kind of move.
    EXPECT_EQ(DataWrites([&] { m->commit(); }),
              (std::vector<std::string>{"set_int(MOVE_DATA, 7028, 7)", "set_int(MOVE_DATA, 1320, 0)",
                                        "set_logical(MOVE_DATA, 7080, true)",
                                        "MoveData::SetLength(MOVE_DATA, 7018, 10)",
                                        "MoveData::SetLength(MOVE_DATA, 7019, 20.5)",
                                        "MoveData::SetLength(MOVE_DATA, 7020, -30)", "set_int(MOVE_DATA, 7014, 7)"}));
    // A second builder on the committed move shows that the items written are the ones read back,
    // intent 7 included.
    CB::RotaryMachineMoveBuilder* read = CB::RotaryMachineMoveBuilderFactory::Create(m->GetParamObject());
    EXPECT_EQ(read->GetBAxis(), 20.5);
    EXPECT_EQ(read->GetIntent(), 7);
    read->cascade_destroy();
    m->cascade_destroy();

    CB::RotaryToolAxisMoveBuilder* t = CB::RotaryToolAxisMoveBuilderFactory::Create(nullptr);
    EXPECT_EQ(mtest::JournalName(t), "Cam.RotaryToolAxisMoveBuilder");
    // Nothing is required of a tool axis move: it is valid with its angle untouched.
    EXPECT_EQ(t->validate_nothrow(), 0);
    t->SetAngle(90);
    EXPECT_EQ(Preview(t), "MakeMoveRotaryToolAxis(90)");
    auto lines = Fixture::journal_of([&] { t->commit(); }, Fixture::ShowAccessors{});
    // The filter leaves the creation and the single own item, so the angle goes to 7021 as the
    // same 90 that the preview passed.
    EXPECT_EQ(mtest::Only(lines, {"ManualMoveFactory", "MoveData::SetLength"}),
              (std::vector<std::string>{"ManualMoveFactory::Create(812)", "MoveData::SetLength(MOVE_DATA, 7021, 90)"}));
    CB::RotaryToolAxisMoveBuilder* again = CB::RotaryToolAxisMoveBuilderFactory::Create(t->GetParamObject());
    EXPECT_EQ(again->GetAngle(), 90);
    again->cascade_destroy();
    t->cascade_destroy();
}

TEST_F(RotaryMoveFixture, CircularReadsTheTypesFromTheMove)
{
    // The first fields describe what the move holds, the last three what the builder must read
    // from it. A vector or end point that is false is left out of the move, not stored as null.
    struct Case {
        const char* what;
        int item3013;
        bool vector;
        int endType;
        bool endPoint;
        double extendAngle;
        int axisType, readEnd, method;
    };
    // The axis type is 1 only if 3013 is 0 and a vector is present. The end type is 1 only if 7014
    // is 1 and an end point exists. The extension method follows from the angle in 7016: 5 and -3
    // give 0, whereas 0 and 1e-11, which counts as zero, give 1.
    const Case cases[] = {
        {"3013 = 1 is the tool axis even with a vector", 1, true, 1, true, 5, 0, 1, 0},
        {"3013 = 0 with a vector is the vector", 0, true, 0, false, 0, 1, 0, 1},
        {"3013 = 0 without a vector keeps the type", 0, false, 1, true, 1e-11, 0, 1, 1},
        {"end type 1 without end point reads 0", 1, false, 1, false, -3, 0, 0, 0},
        {"an end type of 7 reads 0", 1, false, 7, true, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // Each row needs a fresh move, because an item left over from the row before would hide
        // the cases that depend on its absence.
        Cam::ManualMove* move = Move(814);
        Cam::MoveData* data = move->GetManualMoveData();
        data->set_int(3013, c.item3013);
        if (c.vector)
            data->set_tag_value(6104, Direction());
        data->set_int(7014, c.endType);
        if (c.endPoint)
            data->set_tag_value(7015, Point());
        data->set_real(7016, c.extendAngle);
        CB::CircularAboutAxisMoveBuilder* b = CB::CircularAboutAxisMoveBuilderFactory::Create(move, op);
        EXPECT_EQ(b->GetArcAxisType(), c.axisType) << c.what;
        EXPECT_EQ(b->GetMotionEndType(), c.readEnd) << c.what;
        EXPECT_EQ(b->GetArcExtendMethod(), c.method) << c.what;
        b->cascade_destroy();
    }

    // A new move.
    CB::CircularAboutAxisMoveBuilder* b = CB::CircularAboutAxisMoveBuilderFactory::Create(nullptr, op);
    EXPECT_EQ(b->GetArcAxisType(), 0);
    EXPECT_EQ(b->GetMotionEndType(), 0);
    // The extension angle of a new move is zero, so the method is 1, in line with the rule for
    // moves that are read.
    EXPECT_EQ(b->GetArcExtendMethod(), 1);
    ASSERT_NE(b->GetArcAxisVectorBuilder(), nullptr);
    // The axis vector builder exists from the start, but has no PARAM until a commit creates the
    // move.
    EXPECT_EQ(b->GetArcAxisVectorBuilder()->GetParamObject(), nullptr);
    // The setters keep 0 and 1 only; any non-zero method reads 1.
    b->SetArcAxisType(static_cast<RotaryAxisType>(2));
    b->SetMotionEndType(static_cast<RotaryEndType>(-1));
    // The method is first taken off its default 1. The following 3 is ignored and leaves 0; had
    // the setter mapped it as the getter does, the result would be 1.
    b->SetArcExtendMethod(static_cast<RotaryExtension>(0));
    b->SetArcExtendMethod(static_cast<RotaryExtension>(3));
    EXPECT_EQ(b->GetArcAxisType(), 0);
    EXPECT_EQ(b->GetMotionEndType(), 0);
    EXPECT_EQ(b->GetArcExtendMethod(), 0);
    // Writing the attribute directly skips the setter, and here the 4 does read as 1. Setter and
    // getter treat an out-of-range method differently.
    SetIntAttribute(b, CB::CircularAboutAxisMoveBuilderClassId, "m_extendMethod", 4);
    EXPECT_EQ(b->GetArcExtendMethod(), 1);
    b->cascade_destroy();
}

TEST_F(RotaryMoveFixture, CircularCommitWritesTheChosenItemsAndRemovesTheOthers)
{
    const tag_t center = Point(), end = Point(5, 5, 5);
    // The expected writes are a function of the axis, because that tag exists only once the loop
    // has made a direction for the row.
    struct Case {
        int axisType, endType, method;
        std::function<std::vector<std::string>(tag_t axis)> writes;
    };
    // The center point is written first whatever the types are, so both rows begin with this line.
    const std::string c = "set_tag_value(MOVE_DATA, 7009, " + T(center) + ")";
    const Case cases[] = {
        {0, 0, 0,
         [&](tag_t) {
             // Axis type 0 removes the vector and writes 3013 as 1, the reverse of the type's own
             // number. End type 0 keeps the sweep of 45 and removes the end point; method 0 keeps
             // the angle of 10 and removes the distance.
             return std::vector<std::string>{c, "MoveData::RemoveValue(MOVE_DATA, 6104)", "set_int(MOVE_DATA, 3013, 1)",
                                             "set_int(MOVE_DATA, 7014, 0)", "MoveData::SetDouble(MOVE_DATA, 6107, 45)",
                                             "MoveData::RemoveValue(MOVE_DATA, 7015)",
                                             "MoveData::SetDouble(MOVE_DATA, 7016, 10)",
                                             "MoveData::RemoveValue(MOVE_DATA, 7017)"};
         }},
        {1, 1, 1,
         [&](tag_t axis) {
             // The opposite choices: the vector stays with 3013 at 0, the end point replaces the
             // sweep in 6107, and the distance of 2.5 replaces the angle in 7016. For each pair
             // the chosen item is written before the other is removed.
             return std::vector<std::string>{c, "set_tag_value(MOVE_DATA, 6104, " + T(axis) + ")",
                                             "set_int(MOVE_DATA, 3013, 0)", "set_int(MOVE_DATA, 7014, 1)",
                                             "set_tag_value(MOVE_DATA, 7015, " + T(end) + ")",
                                             "MoveData::RemoveValue(MOVE_DATA, 6107)",
                                             "MoveData::SetLength(MOVE_DATA, 7017, 2.5)",
                                             "MoveData::RemoveValue(MOVE_DATA, 7016)"};
         }},
    };
    for (const Case& k : cases) {
        // A direction the move does not keep goes with the builder: each case gives its own.
        const tag_t axis = Direction();
        Cam::ManualMove* move = Move(814);
        CB::CircularAboutAxisMoveBuilder* b = CB::CircularAboutAxisMoveBuilderFactory::Create(move, op);
        // Both rows set every value, including those their types do not use. The removals are
        // therefore caused by the types and not by values that happen to be empty.
        b->SetCenterPoint(center);
        b->SetArcAxis(axis);
        b->SetEndPoint(end);
        b->SetSweepAngle(45);
        b->SetExtendAngle(10);
        b->SetExtendDistance(2.5);
        b->SetArcAxisType(static_cast<RotaryAxisType>(k.axisType));
        b->SetMotionEndType(static_cast<RotaryEndType>(k.endType));
        b->SetArcExtendMethod(static_cast<RotaryExtension>(k.method));
        auto writes = DataWrites([&] { b->commit(); });
        // After the base items (7028, 1320, 7080).
        ASSERT_GE(writes.size(), 3u);
        // The rest of the writes is compared as a whole, so an extra write, a missing removal or a
        // changed order fails, not only a wrong value.
        EXPECT_EQ(std::vector<std::string>(writes.begin() + 3, writes.end()), k.writes(axis)) << k.axisType;
        b->cascade_destroy();
    }
}

TEST_F(RotaryMoveFixture, CircularValidationAndPreview)
{
    CB::CircularAboutAxisMoveBuilder* b = CB::CircularAboutAxisMoveBuilderFactory::Create(nullptr, op);
    EXPECT_EQ(b->validate_nothrow(), 3775903);
    b->SetCenterPoint(Point());
    // Type 1 makes the axis vector mandatory; with type 0, the default, the check would have gone
    // straight on to the sweep.
    b->SetArcAxisType(static_cast<RotaryAxisType>(1));
    EXPECT_EQ(b->validate_nothrow(), 3775905);
    const tag_t axis = Direction();
    b->SetArcAxis(axis);
    EXPECT_EQ(b->validate_nothrow(), 3775908); // end type 0, sweep 0
    // A sweep of 1e-10 still counts as zero, whereas -90 passes below: the magnitude matters and
    // the direction is free.
    b->SetSweepAngle(1e-10);
    EXPECT_EQ(b->validate_nothrow(), 3775908);
    b->SetSweepAngle(-90);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->SetMotionEndType(static_cast<RotaryEndType>(1));
    // A missing end point gives the same number as a missing center point, so 3775903 alone does
    // not tell which of the two is absent.
    EXPECT_EQ(b->validate_nothrow(), 3775903);
    const tag_t end = Point(4, 4, 4);
    b->SetEndPoint(end);
    b->SetSweepAngle(0); // any sweep passes with an end point
    EXPECT_EQ(b->validate_nothrow(), 0);

    // Every value goes whatever the types; the angles in radians; the axis only for type 1.
    b->SetSweepAngle(90);
    // The sweep and the extension angle are given in degrees and the distance in length units, all
    // three at once, although the current types would use only some of them.
    b->SetExtendAngle(-45);
    b->SetExtendDistance(3);
    const std::string head = "MakeMoveCircularAboutAxis(" + T(b->GetCenterPoint()) + ", ";
    // 90 degrees become about 1.5708 and -45 about -0.7854, while the distance 3 is not converted.
    // The text is compared digit by digit, so a slightly different conversion factor would already
    // fail here.
    EXPECT_EQ(Preview(b), head + T(axis) + ", " + T(end) + ", 1.5707963267948954, -0.7853981633974477, 3, 7, null)");
    // The builder still holds the axis vector; it is the type 0 that makes the preview pass 0 in
    // its place.
    b->SetArcAxisType(static_cast<RotaryAxisType>(0));
    EXPECT_EQ(Preview(b), head + "0, " + T(end) + ", 1.5707963267948954, -0.7853981633974477, 3, 7, null)");

    // A new circular move is made without the operation's maps, even with custom parameters.
    HOST_set_custom_parameters(op, 814, {Cam::CustomParameterData(0, "n", "4")});
    CB::CircularAboutAxisMoveBuilder* custom = CB::CircularAboutAxisMoveBuilderFactory::Create(nullptr, op);
    // The builder does see the operation's custom parameter, which makes the plain creation call
    // below a property of the circular move and not the result of an empty set.
    EXPECT_EQ(custom->GetNumParameters(), 1);
    custom->SetCenterPoint(end);
    custom->SetSweepAngle(30);
    EXPECT_EQ(mtest::Only(Fixture::journal_of([&] { custom->commit(); }), {"ManualMoveFactory"}),
              (std::vector<std::string>{"ManualMoveFactory::Create(814)"}));
    // The axis vector builder, without a PARAM before the commit, must now point at the data of
    // the move that was just made.
    EXPECT_EQ(custom->GetArcAxisVectorBuilder()->GetParamObject(),
              static_cast<Cam::ManualMove*>(custom->GetParamObject())->GetManualMoveData());
    custom->cascade_destroy();
    b->cascade_destroy();
}

TEST_F(RotaryMoveFixture, CircularOverAPlainOperationHasAnAxisBuilderWithoutPARAM)
{
    // The PARAM is the operation itself and not a manual move, so there is no move data to read
    // from or write to.
    CB::CircularAboutAxisMoveBuilder* b = CB::CircularAboutAxisMoveBuilderFactory::Create(op, op);
    ASSERT_NE(b->GetArcAxisVectorBuilder(), nullptr);
    EXPECT_EQ(b->GetArcAxis(), NULL_TAG);
    b->SetCenterPoint(Point());
    b->SetSweepAngle(10);
    b->SetArcAxisType(static_cast<RotaryAxisType>(1));
    b->SetArcAxis(Direction());
    EXPECT_EQ(b->validate_nothrow(), 0);
    tag_t committed = NULL_TAG;
    std::vector<std::string> lines;
    // The journal call sits inside ErrorNumber, so an error raised by the commit comes out as a
    // number, and 0 means that none was raised.
    EXPECT_EQ(mtest::ErrorNumber([&] { lines = Fixture::journal_of([&] { committed = b->commit(); }); }), 0);
    // The commit succeeds and returns the operation's tag; no move is made in its place.
    EXPECT_EQ(committed, op->GetObjectTag());
    // None of the move's items reaches the operation.
    for (int item : {3013, 6104, 6107, 7009, 7014, 7015, 7016, 7017})
        EXPECT_FALSE(op->has_local_value(item)) << item;
    b->cascade_destroy();
}

TEST_F(RotaryMoveFixture, CustomItemsByClass)
{
    const std::vector<Cam::CustomParameterData> entries = {Cam::CustomParameterData(0, "i", "1"),
                                                           Cam::CustomParameterData(8, "g", "")};
    // Only the three kinds whose builders take an operation get custom parameters.
    for (int kind : {810, 811, 814})
        HOST_set_custom_parameters(op, kind, entries);
    // The helper also destroys the builder it is given, so each call has to pass a newly created
    // one and must not use it afterwards.
    auto items = [](CB::MoveBuilder* b) {
        std::vector<int> out;
        b->GetCustomItems(out);
        b->cascade_destroy();
        return out;
    };
    EXPECT_EQ(items(CB::RotaryPointMoveBuilderFactory::Create(nullptr, op)),
              (std::vector<int>{4293, 4295, 4294, 4300, 1019}));
    EXPECT_EQ(items(CB::RotaryPolarMoveBuilderFactory::Create(nullptr, op)),
              (std::vector<int>{4293, 4295, 4294, 4300, 1019}));
    // The circular move lacks 4294, which the point and polar moves both have; the remaining items
    // come in the same order.
    EXPECT_EQ(items(CB::CircularAboutAxisMoveBuilderFactory::Create(nullptr, op)),
              (std::vector<int>{4293, 4295, 4300, 1019}));
    // These two builders know no operation and so have no custom parameters to offer.
    EXPECT_TRUE(items(CB::RotaryToolAxisMoveBuilderFactory::Create(nullptr)).empty());
    EXPECT_TRUE(items(CB::RotaryMachineMoveBuilderFactory::Create(nullptr)).empty());
}

TEST_F(RotaryMoveFixture, DoubleItemsGoThroughTheirAccessors)
{
    // Reads: 7016 and 7026 through the first accessor, 7017 to 7021 through the second.
    Cam::ManualMove* circular = Move(814);
    Cam::ManualMove* polar = Move(811);
    Cam::ManualMove* machine = Move(813);
    Cam::ManualMove* toolAxis = Move(812);
    // Reads are traced only around the creations, after the moves have been made, and the trace is
    // switched off again so that later journals are not filled with reads.
    HOST_read_trace_enable(true);
    auto reads = Fixture::journal_of(
        [&] {
            // Creating and destroying at once is enough, because the builders read their items
            // during creation.
            CB::CircularAboutAxisMoveBuilderFactory::Create(circular, op)->cascade_destroy();
            CB::RotaryPolarMoveBuilderFactory::Create(polar, op)->cascade_destroy();
            CB::RotaryMachineMoveBuilderFactory::Create(machine)->cascade_destroy();
            CB::RotaryToolAxisMoveBuilderFactory::Create(toolAxis)->cascade_destroy();
        },
        Fixture::ShowAccessors{});
    HOST_read_trace_enable(false);
    // The lines follow the order of the four creations, and each item appears once, so a builder
    // that reads an item twice or through the other accessor fails. Here 6107 also belongs to the
    // first accessor.
    EXPECT_EQ(mtest::Only(reads, {"MoveData::Get"}),
              (std::vector<std::string>{
                  "MoveData::GetDouble(MOVE_DATA, 6107)", "MoveData::GetDouble(MOVE_DATA, 7016)",
                  "MoveData::GetLength(MOVE_DATA, 7017)", "MoveData::GetDouble(MOVE_DATA, 7026)",
                  "MoveData::GetLength(MOVE_DATA, 7018)", "MoveData::GetLength(MOVE_DATA, 7019)",
                  "MoveData::GetLength(MOVE_DATA, 7020)", "MoveData::GetLength(MOVE_DATA, 7021)"}));
}

TEST_F(RotaryMoveFixture, RegistrationUndoAndLeaks)
{
    // The name serves for two checks, the registered class name and the schema, which must be
    // equal for all five classes.
    struct Row {
        int* id;
        const char* name;
        int attributes;
    };
    const Row rows[] = {
        {&CB::RotaryPointMoveBuilderClassId, "VORN::CamBuilder::RotaryPointMoveBuilder", 5},
        {&CB::RotaryPolarMoveBuilderClassId, "VORN::CamBuilder::RotaryPolarMoveBuilder", 6},
        {&CB::RotaryToolAxisMoveBuilderClassId, "VORN::CamBuilder::RotaryToolAxisMoveBuilder", 1},
        {&CB::RotaryMachineMoveBuilderClassId, "VORN::CamBuilder::RotaryMachineMoveBuilder", 4},
        {&CB::CircularAboutAxisMoveBuilderClassId, "VORN::CamBuilder::CircularAboutAxisMoveBuilder", 9},
    };
    for (const Row& r : rows) {
        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(*r.id, &info)) << r.name;
        EXPECT_EQ(info.name, r.name);
        EXPECT_EQ(info.parent, "VORN::CamBuilder::MoveBuilder");
        EXPECT_EQ(info.schema, r.name);
        EXPECT_EQ(info.attributeCount, r.attributes) << r.name;
    }

    // The move, point and direction are made before the memory baseline, since they outlive the
    // builders and would otherwise count as leaks.
    Cam::ManualMove* move = Move(810);
    const tag_t somewhere = Point(), direction = Direction();
    const long before = HOST_memory_outstanding();
    CB::RotaryPointMoveBuilder* point = CB::RotaryPointMoveBuilderFactory::Create(move, op);
    CB::RotaryPolarMoveBuilder* polar = CB::RotaryPolarMoveBuilderFactory::Create(nullptr, op);
    CB::RotaryToolAxisMoveBuilder* toolAxis = CB::RotaryToolAxisMoveBuilderFactory::Create(nullptr);
    CB::RotaryMachineMoveBuilder* machine = CB::RotaryMachineMoveBuilderFactory::Create(nullptr);
    CB::CircularAboutAxisMoveBuilder* circular = CB::CircularAboutAxisMoveBuilderFactory::Create(nullptr, op);
    // Covers all live objects and not just the five builders. The tag in front of each attribute
    // ties it to its object, so a sub-builder that is changed, lost or left over also makes a
    // difference.
    auto snapshot = [&] {
        std::vector<std::string> all;
        for (tag_t t : HOST_live_tags())
            for (const HOST_Attribute& a : HOST_attributes(TAG_ask_pointer_of_tag(t)))
                all.push_back(std::to_string(t) + a.name + "=" + a.value);
        return all;
    };
    // The snapshot is taken before the mark and before any setter, so it describes exactly the
    // state the undo must reproduce.
    auto was = snapshot();
    UNDO_PYX_mark_t mark = f.mark();
    point->SetPoint(somewhere);
    point->SetVector(direction);
    // The new vector builder is itself created after the mark. The undo must put the old reference
    // back and also remove this object, or the snapshot would list it.
    point->SetVectorBuilder(CB::SmartVectorCompBuilderFactory::Create(nullptr, 6104));
    polar->SetPoint(somewhere);
    polar->SetLockAxis(static_cast<RotaryLockAxis>(2));
    polar->SetLockPos(3);
    polar->SetLockPlane(static_cast<RotaryLockPlane>(2));
    toolAxis->SetAngle(30);
    machine->SetAAxis(1), machine->SetBAxis(2), machine->SetCAxis(3), machine->SetIntent(1);
    circular->SetCenterPoint(somewhere), circular->SetEndPoint(somewhere), circular->SetSweepAngle(4);
    circular->SetExtendAngle(5), circular->SetExtendDistance(6), circular->SetArcAxis(direction);
    circular->SetArcAxisType(static_cast<RotaryAxisType>(1)), circular->SetMotionEndType(static_cast<RotaryEndType>(1));
    // Here 0 is the change, because the method of a new circular move is 1.
    circular->SetArcExtendMethod(static_cast<RotaryExtension>(0));
    circular->SetArcAxisVectorBuilder(CB::SmartVectorCompBuilderFactory::Create(nullptr, 6104));
    f.undo_to(mark);
    EXPECT_EQ(snapshot(), was);
    // The mark is deleted once the undo has been checked; the replacement that follows and the
    // memory comparison at the end run without it.
    UNDO_PYX_delete_to_mark(mark, nullptr);

    // A replaced sub-builder lives until its owner goes.
    const tag_t replaced = circular->GetArcAxisVectorBuilder()->ask_tag();
    circular->SetArcAxisVectorBuilder(CB::SmartVectorCompBuilderFactory::Create(nullptr, 6104));
    EXPECT_NE(TAG_ask_pointer_of_tag(replaced), nullptr);
    // All five are destroyed through their common base, and the cascade has to reach each
    // sub-builder, including the replaced one that its owner no longer refers to as current.
    for (CB::MoveBuilder* b : std::vector<CB::MoveBuilder*>{point, polar, toolAxis, machine, circular})
        b->cascade_destroy();
    // Three separate leaks are ruled out: vector sub-builders, offset engines and host memory, the
    // last compared with the value from before the first builder was created.
    EXPECT_EQ(HOST_live_objects(CB::SmartVectorCompBuilderClassId).size(), 0u);
    EXPECT_EQ(HOST_live_offset_engines(), 0);
    EXPECT_EQ(HOST_memory_outstanding(), before);
}

} // namespace
