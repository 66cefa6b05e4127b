// The tool-axis tilt and tool-axis change items of the milling cut parameters.
#include "contouring/CamBuilder_ToolAxisChange.hpp"
#include "contouring/CamBuilder_ToolAxisTiltBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

struct ToolAxisItems : ::testing::Test {
    // The fixture must stay the first member: the operation and the two tags below are made from
    // it during construction.
    Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    // Two live tools lend their tags wherever a test needs a point or curve tag whose kind does
    // not matter.
    tag_t a = f.tool("A")->GetObjectTag(), b = f.tool("B")->GetObjectTag();
};

// Stored types 0, 7, 9, 10, 13 and 14 are kept, while 11 and -1 read as 7. The commit writes the
// type as read, so a stored 11 is replaced by 7.
TEST_F(ToolAxisItems, TiltReadsItsTypeAndWritesItBack)
{
    struct Case {
        int stored;
        int type;
    } cases[] = {{0, 0}, {9, 9}, {10, 10}, {13, 13}, {14, 14}, {7, 7}, {11, 7}, {-1, 7}};
    for (const Case& c : cases) {
        op->set_int(280, c.stored);
        CB::ToolAxisTiltBuilder* tilt = CB::ToolAxisTiltBuilderFactory::Create(op);
        EXPECT_EQ(tilt->GetType(), c.type) << c.stored;
        tilt->CommitTo();
        EXPECT_EQ(op->ask_int(280), c.type) << c.stored;
        tilt->cascade_destroy();
    }
}

// The angle type follows from the size of the stored angle, whatever its sign: 0.5 and -0.5 give
// type 1, while 1e-11 and -1e-11 give type 0.
TEST_F(ToolAxisItems, TiltAngleCountsAboveTheSmallest)
{
    struct Case {
        double angle;
        int type;
        double written;
    } cases[] = {{1e-11, 0, 0.0}, {-1e-11, 0, 0.0}, {0.5, 1, 0.5}, {-0.5, 1, -0.5}};
    for (const Case& c : cases) {
        op->set_real(288, c.angle);
        op->set_length(5781, 12.5);
        CB::ToolAxisTiltBuilder* tilt = CB::ToolAxisTiltBuilderFactory::Create(op);
        EXPECT_EQ(tilt->GetTiltAngleType(), c.type) << c.angle;
        // The builder still shows the tiny angle as stored. It is the commit with angle type 0
        // that writes a plain 0.0 in its place.
        EXPECT_DOUBLE_EQ(tilt->GetAngle(), c.angle);
        EXPECT_DOUBLE_EQ(tilt->GetMaxWallHeight(), 12.5);
        tilt->CommitTo();
        EXPECT_DOUBLE_EQ(op->ask_real(288), c.written) << c.angle;
        tilt->cascade_destroy();
    }
}

// Item 5782 serves as a point for type 10 and as curves for type 13. With the tags a and b stored,
// type 10 takes a as its point and shows no curves, while type 13 shows both as curves and has no
// point.
TEST_F(ToolAxisItems, TiltKeepsAPointOrCurvesByType)
{
    const tag_t both[] = {a, b};
    op->set_tag_array(5782, 2, both);
    op->set_int(280, 10);
    CB::ToolAxisTiltBuilder* tilt = CB::ToolAxisTiltBuilderFactory::Create(op);
    EXPECT_EQ(tilt->GetPoint(), a);
    // Starts at -1 so that the 0 expected below must come from the call.
    int count = -1;
    unsigned* tags = nullptr;
    tilt->GetCurves(&count, &tags);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(tags, nullptr);
    tilt->CommitTo();
    // A point type writes its one point, so the second tag is gone after the commit. That is why
    // both tags are stored again before the curve case.
    EXPECT_EQ(op->ask_tag_array_count(5782), 1);
    tilt->cascade_destroy();

    op->set_tag_array(5782, 2, both);
    op->set_int(280, 13);
    tilt = CB::ToolAxisTiltBuilderFactory::Create(op);
    EXPECT_EQ(tilt->GetPoint(), NULL_TAG);
    tilt->GetCurves(&count, &tags);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(tags[0], a);
    EXPECT_EQ(tags[1], b);
    // GetCurves hands out an array the caller frees; with no curves it gives null instead.
    SM_free(tags);
    tilt->SetCurves(1, &b);
    tilt->CommitTo();
    tag_t written[2] = {};
    op->ask_tag_array(5782, 1, written);
    EXPECT_EQ(op->ask_tag_array_count(5782), 1);
    EXPECT_EQ(written[0], b);
    tilt->cascade_destroy();

    // Curves given without tags are empty tags, not a read through null; a negative count empties the list.
    tilt = CB::ToolAxisTiltBuilderFactory::Create(op);
    tilt->SetCurves(2, nullptr);
    tilt->GetCurves(&count, &tags);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(tags[0], NULL_TAG);
    SM_free(tags);
    tilt->SetCurves(-3, &a);
    tilt->GetCurves(&count, &tags);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(tags, nullptr);
    tilt->cascade_destroy();

    // A point type without a point writes one empty tag.
    for (int type : {9, 10}) {
        op->set_tag_array(5782, 0, nullptr);
        op->set_int(280, type);
        tilt = CB::ToolAxisTiltBuilderFactory::Create(op);
        EXPECT_EQ(tilt->GetPoint(), NULL_TAG);
        tilt->CommitTo();
        ASSERT_EQ(op->ask_tag_array_count(5782), 1) << type;
        // Filled with a live tag first, so that the empty tag checked below must have been read
        // from the item.
        written[0] = a;
        op->ask_tag_array(5782, 1, written);
        EXPECT_EQ(written[0], NULL_TAG) << type;
        tilt->cascade_destroy();
    }
}

// A point or curve deleted since it was set is refused before the type is written; dead tags the item holds
// already go back as they are.
TEST_F(ToolAxisItems, TiltRefusesAPointOrCurveDeletedSinceItWasSet)
{
    const tag_t held = HOST_create_point(0, 0, 0);
    // The item holds a live point for now. It is deleted further down, to set a dead tag read from
    // the item against one given through a setter.
    op->set_tag_array(5782, 1, &held);
    for (int type : {9, 10, 13, 14}) {
        op->set_int(280, 0);
        CB::ToolAxisTiltBuilder* tilt = CB::ToolAxisTiltBuilderFactory::Create(op);
        tilt->SetType(static_cast<JA_TOOL_AXIS_TILT_types>(type));
        const tag_t gone = HOST_create_point(1, 2, 3);
        // One live and one dead curve: a single dead tag in the list is enough for the refusal.
        const tag_t curves[] = {a, gone};
        if (type == 9 || type == 10)
            tilt->SetPoint(gone);
        else
            tilt->SetCurves(2, curves);
        OM_delete_object(TAG_ask_pointer_of_tag(gone));
        UPDATE_do_update();
        EXPECT_EQ(tilt->validate_nothrow(), 580105) << type;
        // The journal is started by hand because the commit is expected to raise. No line may be
        // in it afterwards, and item 280 must still read 0 rather than the new type, so the tags
        // are checked before the first write.
        Fixture::start_journal();
        EXPECT_EQ(mtest::ErrorNumber([&] { tilt->CommitTo(); }), 580105) << type;
        EXPECT_EQ(Fixture::journal_lines(), std::vector<std::string>{}) << type;
        EXPECT_EQ(op->ask_int(280), 0) << type;
        tilt->cascade_destroy();
    }

    // From here the tag in item 5782 names nothing. Builders that merely read it must pass the
    // check and write the same tag back, once as a point (type 10) and once as a curve (type 13).
    OM_delete_object(TAG_ask_pointer_of_tag(held));
    UPDATE_do_update();
    for (int type : {10, 13}) {
        op->set_int(280, type);
        CB::ToolAxisTiltBuilder* tilt = CB::ToolAxisTiltBuilderFactory::Create(op);
        EXPECT_EQ(tilt->validate_nothrow(), 0) << type;
        // An error number of 0 means the commit raised nothing.
        EXPECT_EQ(mtest::ErrorNumber([&] { tilt->CommitTo(); }), 0) << type;
        tag_t written = NULL_TAG;
        op->ask_tag_array(5782, 1, &written);
        EXPECT_EQ(written, held) << type;
        tilt->cascade_destroy();
    }
}

TEST_F(ToolAxisItems, TiltWithoutParamWritesNothing)
{
    CB::ToolAxisTiltBuilder* tilt = CB::ToolAxisTiltBuilderFactory::Create(op);
    // The builder outlives its operation. It then answers a null object, and its commit returns
    // without an error.
    op->cascade_destroy();
    tilt->CommitTo();
    EXPECT_EQ(tilt->GetParamObject(), nullptr);

    auto e = mtest::Raised([] { CB::ToolAxisTiltBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "Tool Axis Tilt parameters Builder class requires PARAM object.");
    char* name = tilt->ask_journal_class_name();
    EXPECT_STREQ(name, "ToolAxisTilt");
    SM_free(name);
}

// The items hold radians and the builders show degrees: pi / 4 in item 284 reads as 45. The four
// values differ, so a builder wired to the wrong item would show.
TEST_F(ToolAxisItems, ChangeShowsItsAnglesInDegrees)
{
    op->set_real(284, std::numbers::pi / 4);
    op->set_real(298, std::numbers::pi / 2);
    op->set_real(299, std::numbers::pi / 180);
    op->set_real(1799, std::numbers::pi);
    CB::ToolAxisChange* change = CB::ToolAxisChangeFactory::Create(op);
    EXPECT_NEAR(change->GetMaxToolAxisChange()->GetValue(), 45.0, 1e-9);
    EXPECT_NEAR(change->GetMaxCornerAngle()->GetValue(), 90.0, 1e-9);
    EXPECT_NEAR(change->GetMinToolAxisChange()->GetValue(), 1.0, 1e-9);
    EXPECT_NEAR(change->GetTiltAngle()->GetValue(), 180.0, 1e-9);

    // Its own commit only validates: the owner writes the angles.
    change->GetMaxToolAxisChange()->SetValue(30.0);
    change->CommitTo();
    EXPECT_NEAR(op->ask_real(284), std::numbers::pi / 4, 1e-12);
    // Committing the single angle is what reaches the item, converted back: 30 degrees become pi /
    // 6. The change object's own commit left the old pi / 4 in place.
    change->GetMaxToolAxisChange()->CommitTo();
    EXPECT_NEAR(op->ask_real(284), std::numbers::pi / 6, 1e-12);

    auto e = mtest::Raised([] { CB::ToolAxisChangeFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "Tool Axis Change class requires PARAM object.");
}

TEST_F(ToolAxisItems, UndoGivesBackEverySetter)
{
    op->set_int(280, 13);
    CB::ToolAxisTiltBuilder* tilt = CB::ToolAxisTiltBuilderFactory::Create(op);
    CB::ToolAxisChange* change = CB::ToolAxisChangeFactory::Create(op);
    const std::vector<VORN::OM::Object*> objects = {tilt, change};
    // Turns all the attributes the host lists for an object into one string, so the comparison
    // also covers fields that have no getter in this test.
    auto attributes = [](const VORN::OM::Object* o) {
        std::string out;
        for (const HOST_Attribute& at : HOST_attributes(o))
            out += at.name + "=" + at.value + ";";
        return out;
    };
    std::vector<std::string> before;
    for (auto* o : objects)
        before.push_back(attributes(o));

    UNDO_PYX_mark_t mark = f.mark();
    tilt->SetType(static_cast<JA_TOOL_AXIS_TILT_types>(9));
    tilt->SetTiltAngleType(static_cast<JA_TOOL_AXIS_TILT_tilt_angle_types>(1));
    const unsigned curves[] = {a, b};
    tilt->SetCurves(2, curves);
    tilt->SetPoint(b);
    tilt->SetAngle(0.25);
    tilt->SetMaxWallHeight(7);
    change->SetMethod(3);
    change->SetExtendAtConvexCorner(true);
    change->SetLiftAtConvexCorner(true);
    // The four angle builders are replaced by null, so the undo has to bring back the earlier
    // pointers as well as plain values.
    change->SetMaxToolAxisChange(nullptr);
    change->SetMaxCornerAngle(nullptr);
    change->SetMinToolAxisChange(nullptr);
    change->SetTiltAngle(nullptr);
    f.undo_to(mark);

    for (std::size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(attributes(objects[i]), before[i]) << i;
}

} // namespace
