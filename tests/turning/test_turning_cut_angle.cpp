// The turning cut angle: which items each operation subtype reads and writes, the angle carried between the
// spindle frame of the items and the work frame of the builder under a turned frame, and the direction checks.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/om.hpp"
#include "lurrin/direction.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_TurningCutAngle.hpp"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

// Checks how the turning cut angle builder carries an angle or a direction between an operation's
// items and its own values. A test fills items on operation R, picks the subtype and creates the
// builder through Make, then reads the builder or commits it and compares the journal lines that
// Writes returns. Subtype 540 keeps radians in item 3333, while 510 and 520 keep degrees in 2835
// beside a direction in 2836 that wins when it is present. Steps within a test share one
// operation, so a later step starts from the items, subtype and spindle frame an earlier one left.
constexpr double kTurningCutAngleRadian = 0.01745329251994328;
constexpr double kPi = 3.14159265358979323846;

// The members initialize in this order: g needs f, and op needs both.
struct TurningCutAngle : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    TROPR* op = f.make_operation<TROPR>("R", g);
    const MTX3_s turned = Turned();

    static MTX3_s Turned()
    {
        const double axis[3] = {0.3, -1, 2};
        return HOST_rotation(axis, 50);
    }
    // The subtype is set before the builder is created, because it decides which items the builder
    // uses.
    CB::TurningCutAngle* Make(int subtype)
    {
        HOST_set_subtype(op, subtype);
        return CB::TurningCutAngleFactory::Create(op);
    }
    static Lines Writes(const std::function<void()>& call)
    {
        Lines out;
        // Keeps the calls on R and cuts each after its item number, so a line such as
        // "set_double(R, 3333, 0.785)" becomes "set_double(R, 3333)". Values are left out here and
        // checked on the operation instead.
        for (const std::string& line : Fixture::journal_of(call, Fixture::ShowAccessors{}))
            if (line.find("(R, ") != std::string::npos)
                out.push_back(line.substr(0, line.find(',', line.find("(R, ") + 4)) + ")");
        return out;
    }
};

TEST_F(TurningCutAngle, RadiansOfTheThreadSubtypeAreShownInDegreesOfTheWorkFrame)
{
    // A quarter of pi is 45 degrees. No spindle frame is set yet, so the angle passes through with
    // only the unit changed.
    op->set_real(3333, kPi / 4);
    CB::TurningCutAngle* b = Make(540);
    EXPECT_NEAR(b->GetCutAngle(), 45, 1e-12);
    EXPECT_EQ(b->GetCutAngleType(), CB::JA_CUT_ANGLE_types_specify);
    b->SetCutAngle(45);
    EXPECT_EQ(Writes([&] { b->CommitTo(); }), Lines{"set_double(R, 3333)"});
    EXPECT_NEAR(op->ask_real(3333), 45 * kTurningCutAngleRadian, 1e-15);
    b->destroy();

    HOST_set_spindle_matrix(op, turned);
    b = Make(540);
    EXPECT_NEAR(b->GetCutAngle(), TURN_map_angle_s_w(&turned, 45), 1e-12);
    // Shows that the turned frame really moves the angle; if it left 45 as it was, the check above
    // would pass without any mapping.
    EXPECT_GT(std::fabs(b->GetCutAngle() - 45), 1);
    // Committing the untouched angle must undo the mapping and give back the radians it was read
    // from.
    b->CommitTo();
    EXPECT_NEAR(op->ask_real(3333), kPi / 4, 1e-12);
    // Not applicable, the item keeps its value.
    HOST_set_item_status(op, 3333, 2);
    b->SetCutAngle(90);
    EXPECT_EQ(Writes([&] { b->CommitTo(); }), Lines{});
    b->destroy();
}

TEST_F(TurningCutAngle, DegreeSubtypesTakeTheDirectionFirst)
{
    HOST_set_spindle_matrix(op, turned);
    const tag_t direction = HOST_create_direction({0, 0, 0}, {1, 1, 0});
    // Both items are filled, so the angle of 0 below shows that the direction hides the 30, and
    // the commit leaves that 30 in place.
    op->set_real(2835, 30);
    op->set_tag(2836, direction);
    CB::TurningCutAngle* b = Make(520);
    EXPECT_EQ(b->GetCutAngleType(), CB::JA_CUT_ANGLE_types_vector);
    EXPECT_EQ(b->GetDirection(), direction);
    EXPECT_EQ(b->GetCutAngle(), 0);
    EXPECT_EQ(Writes([&] { b->CommitTo(); }), Lines{"set_tag(R, 2836)"});
    EXPECT_EQ(op->ask_real(2835), 30);
    b->destroy();

    // Without a direction: the angle brought into one turn, then into the work frame.
    op->set_tag(2836, NULL_TAG);
    // One turn is taken off, 370 - 360 = 10, and the commit below stores 10, not 370.
    op->set_real(2835, 370);
    b = Make(510);
    EXPECT_EQ(b->GetCutAngleType(), CB::JA_CUT_ANGLE_types_specify);
    EXPECT_NEAR(b->GetCutAngle(), TURN_map_angle_s_w(&turned, 10), 1e-9);
    // Put back after the builder has read no direction, so the commit has something to clear: in
    // angle type it writes the null tag over it.
    op->set_tag(2836, direction);
    EXPECT_EQ(Writes([&] { b->CommitTo(); }), (Lines{"set_double(R, 2835)", "set_tag(R, 2836)"}));
    EXPECT_NEAR(op->ask_real(2835), 10, 1e-9);
    EXPECT_EQ(op->ask_tag(2836), NULL_TAG);

    // These two items are written whatever their status.
    Fixture::not_applicable(op, {2835, 2836});
    b->SetCutAngle(TURN_map_angle_s_w(&turned, 20));
    EXPECT_EQ(Writes([&] { b->CommitTo(); }), (Lines{"set_double(R, 2835)", "set_tag(R, 2836)"}));
    EXPECT_NEAR(op->ask_real(2835), 20, 1e-9);
    b->destroy();
}

// The object the item names may be gone; the angle then counts, and a commit clears the item.
TEST_F(TurningCutAngle, ADeletedDirectionReadsAsNone)
{
    const tag_t direction = HOST_create_direction({0, 0, 0}, {1, 1, 0});
    op->set_real(2835, 30);
    op->set_tag(2836, direction);
    // Only the object goes; item 2836 still holds its tag.
    static_cast<VORN::OM::TaggedObject*>(TAG_ask_pointer_of_tag(direction))->destroy();
    CB::TurningCutAngle* b = Make(520);
    EXPECT_EQ(b->GetCutAngleType(), CB::JA_CUT_ANGLE_types_specify);
    EXPECT_EQ(b->GetDirection(), NULL_TAG);
    EXPECT_NEAR(b->GetCutAngle(), 30, 1e-12);
    b->CommitTo();
    EXPECT_EQ(op->ask_tag(2836), NULL_TAG);
    EXPECT_NEAR(op->ask_real(2835), 30, 1e-12);
    b->destroy();
}

TEST_F(TurningCutAngle, OtherSubtypesReadNothingAndWriteNothing)
{
    // All three items hold values, so the zero angle and null direction below can't come from
    // empty items.
    op->set_real(2835, 30);
    op->set_real(3333, 1);
    op->set_tag(2836, HOST_create_direction({0, 0, 0}, {1, 0, 0}));
    CB::TurningCutAngle* b = Make(530);
    EXPECT_EQ(b->GetCutAngle(), 0);
    EXPECT_EQ(b->GetDirection(), NULL_TAG);
    b->SetCutAngle(15);
    EXPECT_EQ(Writes([&] { b->CommitTo(); }), Lines{});
    b->destroy();
}

TEST_F(TurningCutAngle, DirectionsAlongTheSpindleNormalAreRefused)
{
    HOST_set_spindle_matrix(op, turned);
    // The normal is the frame's z row, taken here in the opposite sense and from another origin;
    // neither keeps it from being refused.
    const tag_t normal = HOST_create_direction({1, 2, 3}, {-turned.zx, -turned.zy, -turned.zz});
    const tag_t inPlane = HOST_create_direction({0, 0, 0}, {turned.xx, turned.xy, turned.xz});
    const tag_t absoluteZ = HOST_create_direction({0, 0, 0}, {0, 0, 1});
    CB::TurningCutAngle* b = Make(510);
    const struct {
        const char* name;
        CB::JA_CUT_ANGLE_types type;
        tag_t direction;
        int code;
    } cases[] = {
        {"vector without direction", CB::JA_CUT_ANGLE_types_vector, NULL_TAG, 3776520},
        {"vector along the spindle normal", CB::JA_CUT_ANGLE_types_vector, normal, 3776522},
        {"vector in the lathe plane", CB::JA_CUT_ANGLE_types_vector, inPlane, 0},
        {"absolute Z is not the turned normal", CB::JA_CUT_ANGLE_types_vector, absoluteZ, 0},
        {"angle type ignores the direction", CB::JA_CUT_ANGLE_types_specify, normal, 0},
    };
    for (const auto& c : cases) {
        b->SetCutAngleType(c.type);
        b->SetDirection(c.direction);
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.name;
        // The answer follows the type as well as the direction: the same normal counts under the
        // vector type but not under the angle type.
        EXPECT_EQ(b->IsPerpendicularToWorkPlane(c.direction), c.code == 3776522) << c.name;
    }
    // An object that is no direction is no direction along the normal either.
    b->SetCutAngleType(CB::JA_CUT_ANGLE_types_vector);
    b->SetDirection(g->GetObjectTag());
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->destroy();
}

TEST_F(TurningCutAngle, NullParamRegistrationAndJournalName)
{
    auto raised = mtest::Raised([] { CB::TurningCutAngleFactory::Create(nullptr); });
    EXPECT_EQ(raised.Number(), 3775002);
    EXPECT_EQ(raised.Message(), "TurningCutAngle class received no PARAM object.");

    HOST_ClassInfo info{};
    ASSERT_TRUE(HOST_class_info(CB::TurningCutAngleClassId, &info));
    EXPECT_EQ(info.name, "VORN::CamBuilder::TurningCutAngle");
    EXPECT_EQ(info.parent, "VORN::CamBuilder::CutAngle");
    // The older library registers its parameter items in its parameter-item group.
    EXPECT_EQ(info.schema, MERROW_OLDER_BUILD ? std::string("VORN::CamBuilder::ParamItemsBuilder")
                                              : std::string("VORN::CamBuilder::TurningCutAngle"));
    EXPECT_EQ(info.attributeCount, 0);

    CB::TurningCutAngle* b = Make(540);
    EXPECT_EQ(mtest::JournalName(b), "CAM.CutAngle");
    // Its PARAM gone, it reports so and writes nothing.
    op->destroy();
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    // With validation out of the way, the empty journal shows what the commit itself does without
    // its PARAM.
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(Writes([&] { b->CommitTo(); }), Lines{});
    b->destroy();
}

} // namespace
