// The multi-blade tool axis: its type in the operation's tool-axis record, its angles in items 288 and 7129 to 7131
// (radians in the core), the rotation in 7136, and the interpolation builder whose tilt clearance it owns.
#include "contouring/CamBuilder_InterpolateVector.hpp"
#include "contouring/CamBuilder_ToolAxisAdvanced.hpp"
#include "contouring/support.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "pellarn/taxps.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/taxis_interpolate.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;
using ToolAxisAdvancedType = CB::JA_TOOL_AXIS_ADVANCED_type;

// Doubles are compared exactly here, so expected values must go through the same multiplications,
// in the same order, as the converted ones. Dividing by the other constant instead could differ in
// the last bit.
constexpr double kToolAxisAdvancedDeg = 57.29577951308235;
constexpr double kToolAxisAdvancedRad = 0.017453292519943285;

// Each test gets its own host fixture and contouring operation. The order of the members matters:
// s is built from f, so f has to be declared first.
struct AdvancedAxis : ::testing::Test {
    Fixture f;
    SCOPR* s = ctest::Contouring(f, 130);

    // Puts the type into the operation's record before creating the builder, because the builder
    // takes its type from there at creation. Items a test wants read must therefore also be set
    // before this call.
    CB::ToolAxisAdvanced* Make(int recordType)
    {
        HOST_set_taxps_type(s, recordType);
        return CB::ToolAxisAdvancedFactory::Create(s, nullptr);
    }
};

} // namespace

TEST_F(AdvancedAxis, ReadsTheRecordTypeAndTheAnglesInDegrees)
{
    // Four different values, one of them negative, so that a swapped item or a lost sign shows in
    // the getters below.
    s->set_double(288, 0.1);
    s->set_double(7129, 0.2);
    s->set_double(7130, -0.3);
    s->set_double(7131, 0.4);
    s->set_int(7136, 3);
    CB::ToolAxisAdvanced* b = Make(81);
    EXPECT_EQ(b->GetTlaxisType(), 81);
    // Record code 81 stands for tool-axis type 2. The two getters number the same choice
    // differently.
    EXPECT_EQ(b->GetToolAxisType(), 2);
    EXPECT_EQ(b->GetTiltAngle(), 0.1 * kToolAxisAdvancedDeg);
    EXPECT_EQ(b->GetLeadingAngle(), 0.2 * kToolAxisAdvancedDeg);
    EXPECT_EQ(b->GetSplitterAngle(), -0.3 * kToolAxisAdvancedDeg);
    EXPECT_EQ(b->GetTrailingAngle(), 0.4 * kToolAxisAdvancedDeg);
    EXPECT_EQ(b->GetRotateAbout(), 3);
    // Type 81 needs no interpolation builder, so none is made.
    EXPECT_EQ(b->GetInterpolateVectorBuilder(), nullptr);
    EXPECT_EQ(b->GetParentBuilder(), nullptr);

    // Written back in radians, the record's type as read.
    b->SetLeadingAngle(45);
    const Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
    // The commit order: type first, then tilt, leading, splitter and trailing angle, then the
    // rotation. For the angles just the start of each line is given, which leaves the printed
    // number out of the comparison.
    const Lines prefixes = {"TAXPS_s::set_type(S, 81)", "set_real(S, 288,", "set_real(S, 7129,", "set_real(S, 7130,",
                            "set_real(S, 7131,", "set_int(S, 7136, 3)"};
    // Must stop the test on a mismatch, since the loop below indexes prefixes by the length of
    // lines.
    ASSERT_EQ(lines.size(), prefixes.size());
    // rfind with position 0 can match at the start of the line alone, so this is a starts-with
    // test.
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].rfind(prefixes[i], 0), 0u) << lines[i];
    // Going to degrees and back need not return 0.1 to the last bit, so the expected value makes
    // the same round trip.
    EXPECT_EQ(s->ask_double(288), 0.1 * kToolAxisAdvancedDeg * kToolAxisAdvancedRad);
    EXPECT_EQ(s->ask_double(7130), -0.3 * kToolAxisAdvancedDeg * kToolAxisAdvancedRad);
    EXPECT_EQ(s->ask_double(7129), 45 * kToolAxisAdvancedRad);
    EXPECT_EQ(SCOPR_ask_taxps(s)->type, 81);
}

TEST_F(AdvancedAxis, ItemsThatDoNotApplyAreNeitherReadNorWritten)
{
    s->set_double(7130, 0.3);
    // Item 280 governs the record's type. With it inapplicable, the 82 in the record is not read
    // and the builder's code stays 0; likewise the 0.3 in item 7130 leaves the splitter angle at
    // 0.
    Fixture::not_applicable(s, {280, 7130, 7136});
    CB::ToolAxisAdvanced* b = Make(82);
    EXPECT_EQ(b->GetTlaxisType(), 0);
    EXPECT_EQ(b->GetSplitterAngle(), 0.0);
    b->SetToolAxisType(ToolAxisAdvancedType(3));
    const Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
    // Six writes less the type, 7130 and 7136 leave three: the tilt, leading and trailing angles.
    EXPECT_EQ(lines.size(), 3u);
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("7130"), std::string::npos) << line;
    EXPECT_EQ(SCOPR_ask_taxps(s)->type, 82) << "not written";
}

TEST_F(AdvancedAxis, TypesMapToRecordCodes)
{
    CB::ToolAxisAdvanced* b = Make(81);
    b->SetToolAxisType(ToolAxisAdvancedType(0));
    EXPECT_EQ(b->GetTlaxisType(), 10);
    EXPECT_EQ(b->GetToolAxisType(), 0);
    b->SetToolAxisType(ToolAxisAdvancedType(3));
    EXPECT_EQ(b->GetTlaxisType(), 82);
    // 5 and -1 have no record code. Such values are ignored, and the 82 set before them stays.
    b->SetToolAxisType(ToolAxisAdvancedType(5));
    b->SetToolAxisType(ToolAxisAdvancedType(-1));
    EXPECT_EQ(b->GetTlaxisType(), 82);
    EXPECT_EQ(b->GetInterpolateVectorBuilder(), nullptr);

    // The interpolated type makes its builder once, and the record says so at once.
    EXPECT_EQ(Fixture::journal_of([&] { b->SetToolAxisType(ToolAxisAdvancedType(1)); }), (Lines{"TAXPS_s::set_type(S, 80)"}));
    CB::InterpolateVector* vector = b->GetInterpolateVectorBuilder();
    ASSERT_NE(vector, nullptr);
    EXPECT_EQ(vector->GetParentBuilder(), b);
    // Setting the type it already has writes nothing to the record and keeps the builder made the
    // first time, so pointers to it stay good.
    EXPECT_EQ(Fixture::journal_of([&] { b->SetToolAxisType(ToolAxisAdvancedType(1)); }), Lines{});
    EXPECT_EQ(b->GetInterpolateVectorBuilder(), vector);
    EXPECT_EQ(HOST_live_objects(CB::InterpolateVectorClassId).size(), 1u);
    EXPECT_EQ(b->GetToolAxisType(), 1);
}

TEST_F(AdvancedAxis, AnglesAreCheckedAtTheirBounds)
{
    struct Row {
        double tilt, leading, splitter, trailing;
        int error;
    };
    // The bounds themselves pass. Tilt runs from 0 to 90, the other three from -90 to 90, and each
    // angle has its own error number. For example, a leading angle of -90 gives 0 while -90.1
    // gives 3779225.
    const Row rows[] = {
        {-0.5, 0, 0, 0, 3779224}, {0, 0, 0, 0, 0},         {90, 0, 0, 0, 0},         {90.1, 0, 0, 0, 3779224},
        {0, -90, 0, 0, 0},        {0, -90.1, 0, 0, 3779225}, {0, 90.1, 0, 0, 3779225}, {0, 0, 90.1, 0, 3779226},
        {0, 0, -90, 0, 0},        {0, 0, 0, -91, 3779227},   {0, 0, 0, 90, 0},
    };
    CB::ToolAxisAdvanced* b = Make(81);
    for (const Row& r : rows) {
        // All four angles are set for each row, so that nothing out of range is left over from the
        // row before.
        b->SetTiltAngle(r.tilt);
        b->SetLeadingAngle(r.leading);
        b->SetSplitterAngle(r.splitter);
        b->SetTrailingAngle(r.trailing);
        EXPECT_EQ(b->validate_nothrow(), r.error) << r.tilt << " " << r.leading << " " << r.splitter << " " << r.trailing;
    }
    b->SetTiltAngle(-1);
    // The commit validates first and raises the number that validate_nothrow returns.
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3779224);
    // Without validation the value goes through unclamped: -1 degree is written as about -0.01745
    // radians.
    b->SetSkipValidationOnCommit(true);
    b->CommitTo();
    EXPECT_EQ(s->ask_double(288), -1 * kToolAxisAdvancedRad);
}

TEST_F(AdvancedAxis, TheInterpolatedTypeReadsAndCommitsItsBuilder)
{
    // Reading code 80 at creation makes the interpolation builder, with no call to the type
    // setter.
    CB::ToolAxisAdvanced* b = Make(80);
    CB::InterpolateVector* vector = b->GetInterpolateVectorBuilder();
    ASSERT_NE(vector, nullptr);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->SetSkipValidationOnCommit(true);
    const Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_NE(std::find(lines.begin(), lines.end(), "IToolAxisInterpolate::WriteToOperation(S)"), lines.end());
    // The nested builder has received the skip flag from the axis by the time the commit is done.
    EXPECT_TRUE(vector->CanSkipValidationOnCommit());
    // Of another type it is kept but not committed.
    b->SetToolAxisType(ToolAxisAdvancedType(2));
    const Lines other = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_EQ(std::find(other.begin(), other.end(), "IToolAxisInterpolate::WriteToOperation(S)"), other.end());
}

TEST_F(AdvancedAxis, AReplacedInterpolationBuilderLivesUntilTheAxisGoesAndOnceOnly)
{
    // Counted before the axis exists, so the last check covers the axis and the builders it made.
    const int live = HOST_live_object_count();
    CB::ToolAxisAdvanced* b = Make(80);
    CB::InterpolateVector* first = b->GetInterpolateVectorBuilder();
    // The tag is kept because the pointer dangles once the builder is gone; looking up the tag can
    // still be asked then.
    const tag_t firstTag = first->ask_tag();
    UNDO_PYX_mark_t mark = f.mark();
    // These two calls add two builders. Replaced ones stay alive, so the count is three and
    // callers still holding the first can use it.
    b->CreateInterpolateBuilder();
    b->UpdateData();
    EXPECT_EQ(HOST_live_objects(CB::InterpolateVectorClassId).size(), 3u);
    EXPECT_EQ(first->GetItemNumber(), 0) << "still usable";
    f.undo_to(mark);
    EXPECT_EQ(b->GetInterpolateVectorBuilder(), first);
    // Replaces the first builder again after the undo, so that destroying the axis has both a
    // current and a replaced one to free, each of them once.
    b->CreateInterpolateBuilder();
    b->cascade_destroy();
    UNDO_PYX_delete_to_mark(mark, nullptr); // what the undo took away goes with the log
    EXPECT_EQ(TAG_ask_pointer_of_tag(firstTag), nullptr);
    EXPECT_TRUE(HOST_live_objects(CB::InterpolateVectorClassId).empty());
    EXPECT_EQ(HOST_interpolate_data_alive(), 0);
    EXPECT_EQ(HOST_live_object_count(), live);
}

TEST_F(AdvancedAxis, TheTiltClearanceIsTheAxisTilt)
{
    CB::ToolAxisAdvanced* b = Make(80);
    CB::InterpolateVector* vector = b->GetInterpolateVectorBuilder();
    Cam::IToolAxisInterpolate* data = vector->GetIInterpolateData();
    // Switches the assertions on, so that the empty list below shows the owner was really found.
    MACH__checking_level = 1;
    b->SetTiltAngle(7);
    EXPECT_EQ(vector->GetTiltClearanceAngle(), 7.0);
    UNDO_PYX_mark_t mark = f.mark();
    // The setter works through to both places: the axis, which the getters read, and the
    // interpolation data.
    vector->SetTiltClearanceAngle(12.5);
    EXPECT_EQ(b->GetTiltAngle(), 12.5);
    EXPECT_EQ(HOST_interpolate_tilt_clearance(data), 12.5);
    EXPECT_TRUE(HOST_assertions().empty());
    f.undo_to(mark);
    EXPECT_EQ(b->GetTiltAngle(), 7.0);

    // A builder of another owner answers 0 and reports the missing owner.
    vector->SetParentBuilder(nullptr);
    EXPECT_EQ(vector->GetTiltClearanceAngle(), 0.0);
    ASSERT_EQ(HOST_assertions().size(), 1u);
    EXPECT_EQ(HOST_assertions()[0].text, "parentBuilder!= NULL");
    // With no owner the setter still reaches the data, but the axis keeps its 7.
    vector->SetTiltClearanceAngle(3);
    EXPECT_EQ(b->GetTiltAngle(), 7.0);
    EXPECT_EQ(HOST_interpolate_tilt_clearance(data), 3.0);
}

TEST_F(AdvancedAxis, EverySetterIsUndoneToTheMark)
{
    CB::ToolAxisAdvanced* b = Make(81);
    const std::string before = ctest::Attributes(b);
    UNDO_PYX_mark_t mark = f.mark();
    b->SetTiltAngle(1), b->SetLeadingAngle(2), b->SetSplitterAngle(3), b->SetTrailingAngle(4);
    b->SetRotateAbout(CB::JA_TOOL_AXIS_ADVANCED_rotate_about_type(5)), b->SetTlaxisType(6);
    // Choosing type 1 also makes a builder and writes 80 into the operation's record at once, so
    // the undo has to restore more than this builder's own attributes.
    b->SetParentBuilder(nullptr), b->SetToolAxisType(ToolAxisAdvancedType(1));
    // Shows that the setters changed something; without it the comparison after the undo would
    // prove nothing.
    EXPECT_NE(ctest::Attributes(b), before);
    f.undo_to(mark);
    EXPECT_EQ(ctest::Attributes(b), before);
    EXPECT_EQ(SCOPR_ask_taxps(s)->type, 81);
}

TEST_F(AdvancedAxis, NamesAndErrorTexts)
{
    auto e = mtest::Raised([] { CB::ToolAxisAdvancedFactory::Create(nullptr, nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "ToolAxisAdvanced class received no PARAM object.");
    // The refused creation leaves no half-made builder behind.
    EXPECT_TRUE(HOST_live_objects(CB::ToolAxisAdvancedClassId).empty());
    CB::ToolAxisAdvanced* b = Make(0);
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.ToolAxisAdvanced");
    // The name is allocated for the caller, who frees it.
    SM_free(name);
    // Takes the operation away from under the living builder. Validation then gives the same
    // number as creation without one, and a commit that skips validation writes nothing.
    s->cascade_destroy();
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{});
}
