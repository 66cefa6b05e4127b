// The older surface-contouring drives with their legacy items: the area-milling drive's stepover item, the
// boundary drive's stepover and cut-angle items, the drive base's cut pattern, and the one writer of each item.
#include "contouring/CamBuilder_DmAmBuilder.hpp"
#include "contouring/CamBuilder_DmBndBuilder.hpp"
#include "contouring/CamBuilder_DmSpiralBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "corvane/machining_data.hpp"
#include "corvane/operations.hpp"
#include "dostrel/om_text.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "legacy/CamBuilder_ScopAmStepoverCiBuilder.hpp"
#include "legacy/CamBuilder_ScopBndCutAngleCiBuilder.hpp"
#include "legacy/CamBuilder_ScopBndStepoverCiBuilder.hpp"
#include "pellarn/scopr.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/dpm.hpp"
#include "wendal/eq.hpp"
#include "wendal/wcs.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using ScopDriveLines = std::vector<std::string>;

// A surface-contouring operation of that drive code, with fresh drive data of it and its operation builder.
struct ScopDriveOperation {
    // The operation under test; the tests store item values on it and read back what a commit
    // wrote.
    SCOPR* scopr;
    // The operation's drive data as asked right after they were made. A later SCOPR_change_dpm on
    // the operation replaces or drops them, so do not use this pointer past such a call.
    DPM* dpm;
    // Made last, when the drive code and drive data are already in place. Values stored on the
    // operation afterwards reach it through UpdateData or ResetData.
    CB::SurfaceContourBuilder* operation;
};

// The group is named after the operation, "G" plus the name, so a test that needs two operations
// in one fixture passes two names, as with "A" and "B".
ScopDriveOperation ScopDriveWithData(Fixture& f, int code, const char* name = "S")
{
    const std::string group = std::string("G") + name;
    SCOPR* s = f.make_operation<SCOPR>(name, f.group(group.c_str()));
    s->set_int(373, 0);
    s->set_int(291, code);
    // The drive data must exist before the return line asks for them and builds on them.
    SCOPR_change_dpm(s, code);
    return {s, SCOPR_ask_dpm(s), CB::SurfaceContourBuilderFactory::Create(s)};
}

// The drive hands out its item by a base type; the cast gives null when the item is of another
// class.
CB::ScopAmStepoverCiBuilder* ScopDriveAreaItem(const ScopDriveOperation& op)
{
    return dynamic_cast<CB::ScopAmStepoverCiBuilder*>(op.operation->GetDmAmBuilder()->GetStepoverCiBuilder());
}

// Renders the object's attributes as text, so that comparing the text before and after a call
// shows whether the call changed them.
std::string ScopDriveAttributes(VORN::OM::Object* object)
{
    std::string text;
    HOST_append_attributes(text, object, {});
    return text;
}

// Counts journal lines that start with the prefix; a match further inside a line does not count. A
// prefix closed with its value, "set_int(S, 270, 4)", matches that value alone, while one ending
// in a comma, "set_int(A, 270,", matches whatever value was written.
int ScopDriveCount(const ScopDriveLines& lines, const std::string& prefix)
{
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// Takes a plain function pointer, so a lambda passed here cannot capture; a caller that needs an
// object has to reach it through a static variable. Both the number and the message are compared,
// because different missing inputs share one number.
void ScopDriveExpectRaise(int number, const char* text, void (*create)())
{
    VORN::ERROR::Exception e = mtest::Raised(create);
    EXPECT_EQ(e.Number(), number);
    EXPECT_EQ(e.Message(), text);
}

// Stored values and kinds are numbered differently: 4 in item 270 reads as kind 2, the percent
// stepover, and the commit has to turn kind 2 back into 4.
TEST(ScopAreaStepover, ReadsTheOperationAndCommitsThroughIt)
{
    Fixture f;
    SCOPR* s = f.make_operation<SCOPR>("S", f.group("G"));
    s->set_int(373, 0);
    s->set_int(291, 100);
    SCOPR_change_dpm(s, 100);
    // This test never calls UpdateData, so the stored values are set before the operation builder
    // is created.
    s->set_int(270, 4);
    s->set_real(273, 30);
    HOST_set_stepover_method(s, 1);
    CB::SurfaceContourBuilder* operation = CB::SurfaceContourBuilderFactory::Create(s);
    CB::DmAmBuilder* drive = operation->GetDmAmBuilder();
    auto* item = dynamic_cast<CB::ScopAmStepoverCiBuilder*>(drive->GetStepoverCiBuilder());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetAmDriveMethodBuilder(), drive);
    EXPECT_EQ(item->GetAmStepoverType(), 2);
    EXPECT_EQ(item->GetStepoverPercent(), 30);
    EXPECT_EQ(item->GetStepoverApplyMethod(), 1);
    // The journal name has no "Scop" in it, unlike the class name.
    EXPECT_EQ(mtest::JournalName(item), "CAM.AmStepoverCiBuilder");
    // The position of a label is the kind number: 1 is the scallop and 2 the tool diameter, whose
    // value is the percent.
    std::vector<std::string> labels;
    for (int i = 0; i < item->GetAmStepoverOptionNum(); ++i)
        labels.emplace_back(item->GetAmStepoverTypeLabel(i));
    EXPECT_EQ(labels, (std::vector<std::string>{"Constant", "Scallop", "Tool Diameter", "Variable", "Angular"}));

    // The commit goes through the drive and not the item, which shows that the drive passes it on.
    // A count of 1 also rules out a second write of the same value.
    const ScopDriveLines lines = Fixture::journal_of([&] { drive->CommitTo(); });
    EXPECT_EQ(ScopDriveCount(lines, "set_int(S, 270, 4)"), 1);
    EXPECT_EQ(ScopDriveCount(lines, "SCOPR_set_stepover_percent(S, 30)"), 1);
    EXPECT_EQ(ScopDriveCount(lines, "SCOPR_set_stepover_method(S, 1)"), 1);
    EXPECT_EQ(SCOPR_ask_stepover_method(s), 1);

    // Kind 1 writes the scallop as the size too.
    item->SetAmStepoverType(1);
    item->SetStepoverScallop(0.02);
    const ScopDriveLines scallop = Fixture::journal_of([&] { item->CommitTo(); });
    EXPECT_EQ(ScopDriveCount(scallop, "SCOPR_set_stepover_scallop(S, 0.02)"), 1);
    EXPECT_EQ(ScopDriveCount(scallop, "SCOPR_set_stepover_size(S, 0.02)"), 1);
    // The scallop has to arrive in the drive data as well, not just appear in the journal.
    EXPECT_EQ(SCOPR_ask_dpm(s)->ask_real(272), 0.02);
}

// Kinds 0, 1, 2 and 4 check one value each and share an error number; kind 3 checks its minimum
// and maximum and has three numbers of its own.
TEST(ScopAreaStepover, ValidationByKind)
{
    Fixture f;
    // The order check of minimum and maximum below depends on this tolerance; the cases with
    // 0.0005 and 0.9995 are chosen to fall within it.
    HOST_set_length_tolerance(0.001);
    ScopDriveOperation op = ScopDriveWithData(f, 100);
    CB::DmAmBuilder* drive = op.operation->GetDmAmBuilder();
    CB::ScopAmStepoverCiBuilder* item = ScopDriveAreaItem(op);
    ASSERT_NE(item, nullptr);
    // Pairs a kind with the setter of the value it checks. Kind 3 is left out because it has a
    // pair of values and its own table.
    const struct {
        int kind;
        void (CB::StepoverCiBuilder::*set)(double);
    } values[] = {{0, &CB::StepoverCiBuilder::SetStepoverDist},
                  {1, &CB::StepoverCiBuilder::SetStepoverScallop},
                  {2, &CB::StepoverCiBuilder::SetStepoverPercent},
                  {4, &CB::StepoverCiBuilder::SetStepoverDegree}};
    for (const auto& c : values) {
        SCOPED_TRACE(c.kind);
        // Undoing to this mark at the end of the round removes the tiny value and cut pattern 5,
        // which would otherwise switch off the check for the next kind.
        UNDO_PYX_mark_t mark = f.mark();
        item->SetAmStepoverType(c.kind);
        (item->*c.set)(0.5);
        EXPECT_EQ(item->validate_nothrow(), 0);
        (item->*c.set)(0.5e-10);
        // The value just set, 0.5e-10, is above zero but still counts as zero, so the kind is
        // refused.
        EXPECT_EQ(item->validate_nothrow(), 3775738);
        // Cut pattern 5 lifts the check: the same tiny value now passes, with nothing changed on
        // the item itself.
        drive->SetDpmCutPattern(5);
        EXPECT_EQ(item->validate_nothrow(), 0);
        f.undo_to(mark);
    }

    item->SetAmStepoverType(3);
    // With tolerance 0.001: minimum -0.01 is negative; 5 exceeds 3; 1 exceeds 0.9995 by just
    // 0.0005 and passes; maximum 0.0005 is too small. For 0 and -0.0005 the order is within
    // tolerance, so the maximum is what gets refused.
    const struct {
        double minimum, maximum;
        int code;
    } variable[] = {{-0.01, 2, 3775739}, {5, 3, 3775740}, {1, 0.9995, 0}, {0, 0.0005, 3775741},
                    {0, -0.0005, 3775741}, {0.5, 2, 0}};
    for (const auto& c : variable) {
        SCOPED_TRACE(c.minimum);
        op.dpm->set_real(1707, c.minimum);
        op.dpm->set_real(1706, c.maximum);
        // The limits were stored in the drive data behind the item's back, so it has to read them
        // again. The refresh also reloads the kind, which is why kind 3 is set once more after it.
        item->UpdateData();
        item->SetAmStepoverType(3);
        EXPECT_EQ(item->validate_nothrow(), c.code) << c.maximum;
    }
    // Kind 5 lies one past the last label, and validation lets it pass.
    item->SetAmStepoverType(5);
    EXPECT_EQ(item->validate_nothrow(), 0);
}

// Kind 3 has two forms, a minimum and maximum or a list of six sizes with their pass numbers, and
// the drive's cut pattern decides which one holds.
TEST(ScopAreaStepover, VariableStepoverAndItsMinMaxFollowTheCutPattern)
{
    Fixture f;
    ScopDriveOperation op = ScopDriveWithData(f, 100);
    const double sizes[6] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
    const int passes[6] = {1, 2, 3, 4, 5, 6};
    op.dpm->set_real_array(274, 6, sizes);
    op.dpm->set_int_array(275, 6, passes);
    op.dpm->set_real(1707, 0.05);
    op.dpm->set_real(1706, 0.8);
    op.scopr->set_int(270, 3);
    op.scopr->set_int(1713, 2);
    CB::DmAmBuilder* drive = op.operation->GetDmAmBuilder();
    // The builders were created before these values were stored. Refreshing the drive is enough;
    // the item is not refreshed separately.
    drive->UpdateData();
    CB::ScopAmStepoverCiBuilder* item = ScopDriveAreaItem(op);
    EXPECT_EQ(drive->GetDpmCutPattern(), 2);
    EXPECT_TRUE(item->IsVariableTypeMinMax());
    double read[6];
    item->GetStepoverVariable(read);
    EXPECT_EQ(std::vector<double>(read, read + 6), std::vector<double>(sizes, sizes + 6));

    // Patterns 1, 2, 3, 8 and 15 to 18 use the minimum and maximum. The sweep from 0 to 20 also
    // covers the neighbours, such as 4, 14 and 19. The item answers from the drive's current
    // pattern, with no refresh or commit between.
    for (int pattern = 0; pattern <= 20; ++pattern) {
        drive->SetDpmCutPattern(pattern);
        const bool expected = pattern == 1 || pattern == 2 || pattern == 3 || pattern == 8 ||
                              (pattern >= 15 && pattern <= 18);
        EXPECT_EQ(item->IsVariableTypeMinMax(), expected) << pattern;
    }

    // The sweep leaves pattern 20, which is not min-max, yet the commit writes both forms: the
    // minimum and maximum as well as the two lists.
    item->SetAmStepoverType(3);
    const ScopDriveLines lines = Fixture::journal_of([&] { item->CommitTo(); });
    EXPECT_EQ(ScopDriveCount(lines, "SCOPR_set_stepover_min(S, 0.05)"), 1);
    EXPECT_EQ(ScopDriveCount(lines, "SCOPR_set_stepover_max(S, 0.8)"), 1);
    EXPECT_EQ(ScopDriveCount(lines, "SCOPR_set_stepover_var_sizes(S, (0.1, 0.2, 0.3, 0.4, 0.5, 0.6))"), 1);
    EXPECT_EQ(ScopDriveCount(lines, "SCOPR_set_stepover_var_numbers(S, (1, 2, 3, 4, 5, 6))"), 1);

    // Without drive data the type is 0 and nothing is min-max.
    SCOPR_change_dpm(op.scopr, 0);
    item->UpdateData();
    EXPECT_EQ(item->GetStepoverType(), 0);
    EXPECT_FALSE(item->IsVariableTypeMinMax());
}

TEST(ScopAreaStepover, OtherParamsAndMissingInputs)
{
    Fixture f;
    ScopDriveOperation op = ScopDriveWithData(f, 100);
    CB::DmAmBuilder* drive = op.operation->GetDmAmBuilder();
    // A plain operation, not a surface-contouring one. The item can be created on it, but reads as
    // 0 and fails validation.
    OPR* o = f.operation("O", f.group("G2"));
    CB::ScopAmStepoverCiBuilder* item = CB::ScopAmStepoverCiBuilderFactory::Create(o, drive);
    EXPECT_EQ(item->validate_nothrow(), 3775002);
    EXPECT_EQ(item->GetStepoverApplyMethod(), 0);
    EXPECT_EQ(item->GetStepoverType(), 0);

    // Both inputs are null here and the message names the PARAM object, so that one is checked
    // before the drive builder.
    ScopDriveExpectRaise(3775002, "AmStepoverCiBuilder class received no PARAM object.",
                         [] { CB::ScopAmStepoverCiBuilderFactory::Create(nullptr, nullptr); });
    // The lambda below may not capture, so it reaches the operation through this static. The
    // assignment stands apart from the initialiser because a static is initialised once, while the
    // operation is new on each run.
    static SCOPR* scopr = nullptr;
    scopr = op.scopr;
    ScopDriveExpectRaise(3775002, "AmStepoverCiBuilder class received no drive method builder object.",
                         [] { CB::ScopAmStepoverCiBuilderFactory::Create(scopr, nullptr); });
}

TEST(ScopBoundaryCutAngle, BoundaryDriveOwnsBothItemsAndTheAngleFollowsTheZig)
{
    Fixture f;
    ScopDriveOperation op = ScopDriveWithData(f, 40);
    op.operation->SetDriveMethod(40);
    CB::DmBndBuilder* drive = op.operation->GetDmBndBuilder();
    EXPECT_NE(dynamic_cast<CB::ScopBndStepoverCiBuilder*>(drive->GetBndStepoverCiBuilder()), nullptr);
    auto* angle = dynamic_cast<CB::ScopBndCutAngleCiBuilder*>(drive->GetBndCutAngCiBuilder());
    ASSERT_NE(angle, nullptr);
    // The angle's parent is the operation builder, not the boundary drive that hands it out. It is
    // held as an untyped pointer, hence the cast.
    EXPECT_EQ(angle->GetParentBuilder(), static_cast<void*>(op.operation));
    EXPECT_EQ(mtest::JournalName(angle), "CAM.BndCutAngleCiBuilder");

    const double y[3] = {0, 1, 0};
    op.scopr->set_vector(261, y);
    drive->UpdateData();
    // The angle is measured from the work X axis, so a zig along Y gives 90. The drive's refresh
    // has reached the item.
    EXPECT_NEAR(angle->GetCutAngle(), 90, 1e-12);

    // The WCS turned a quarter about Z: absolute Y is work -X.
    const double origin[3] = {5, 6, 7};
    // The rows are the work axes in absolute terms: X is (0, 1, 0) and Y is (-1, 0, 0). The
    // absolute Y zig thus lies along the work X axis, angle 0, and absolute X points against work
    // Y, angle -90.
    const double turned[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    HOST_set_wcs(origin, turned);
    angle->UpdateData();
    EXPECT_NEAR(angle->GetCutAngle(), 0, 1e-12);
    const double absoluteX[3] = {1, 0, 0};
    op.scopr->set_vector(261, absoluteX);
    angle->UpdateData();
    EXPECT_NEAR(angle->GetCutAngle(), -90, 1e-12);
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // Turns the work axes back to the absolute ones for the steps below. The origin stays at 5, 6,
    // 7, which has no effect on a direction.
    HOST_set_wcs(origin, identity);

    // Along work Z: angle 0; the zig becomes the work X axis unless the angle is specified.
    const double z[3] = {0, 0, 1};
    // A zig along work Z has no direction in the work XY plane to measure.
    for (int type : {0, 2, 1}) {
        SCOPED_TRACE(type);
        op.scopr->set_vector(261, z);
        // Item 316 numbers the types differently from the builder: stored 0 is type 1, the
        // specified angle, stored 1 is type 0, and stored 2 is type 2.
        op.scopr->set_int(316, type == 1 ? 0 : type == 2 ? 2 : 1);
        op.scopr->set_real(317, 33);
        angle->UpdateData();
        // The 33 stored in item 317 does not show up, not even for the specified type: the angle
        // comes from the zig.
        EXPECT_EQ(angle->GetCutAngle(), 0);
        double zig[3];
        angle->GetCutZigDir(zig);
        const std::vector<double> expected = type == 1 ? std::vector<double>{0, 0, 1} : std::vector<double>{1, 0, 0};
        EXPECT_EQ(std::vector<double>(zig, zig + 3), expected);
    }

    // Another drive method: type 0 and angle 0.
    op.operation->SetDriveMethod(100);
    // Under the boundary drive a stored 0 would read as the specified type, so the automatic type
    // expected below shows that the drive method was looked at first.
    op.scopr->set_int(316, 0);
    op.scopr->set_real(317, 33);
    angle->UpdateData();
    EXPECT_EQ(angle->GetCutAngleType(), CB::JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_automatic);
    EXPECT_EQ(angle->GetCutAngle(), 0);
}

// With no parent to ask, the item takes the drive type from the operation: 40 reads the zig, 100
// gives angle 0.
TEST(ScopBoundaryCutAngle, WithoutParentTheOperationDecides)
{
    Fixture f;
    ScopDriveOperation op = ScopDriveWithData(f, 40);
    const double y[3] = {0, 1, 0};
    op.scopr->set_vector(261, y);
    CB::ScopBndCutAngleCiBuilder* angle = CB::ScopBndCutAngleCiBuilderFactory::Create(op.scopr, nullptr);
    EXPECT_EQ(angle->GetParentBuilder(), nullptr);
    angle->UpdateData();
    EXPECT_NEAR(angle->GetCutAngle(), 90, 1e-12);
    HOST_set_dpm_type(op.scopr, 100);
    angle->UpdateData();
    EXPECT_EQ(angle->GetCutAngle(), 0);
    // Without drive data the test fails too.
    HOST_set_dpm_type(op.scopr, 40);
    SCOPR_change_dpm(op.scopr, 0);
    // Set again after the drive data are dropped, so that the type still says boundary and the
    // missing data alone account for the result.
    HOST_set_dpm_type(op.scopr, 40);
    op.scopr->set_int(316, 0);
    angle->UpdateData();
    EXPECT_EQ(angle->GetCutAngleType(), CB::JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_automatic);
    EXPECT_EQ(angle->GetCutAngle(), 0);

    ScopDriveExpectRaise(3775002, "ScopBndCutAngleCiBuilder class received no PARAM object.",
                         [] { CB::ScopBndCutAngleCiBuilderFactory::Create(nullptr, nullptr); });
}

// The parent arrives as an untyped pointer, so the item has to find out whether it is a live
// operation builder before asking it anything. If it is not, the operation's own drive type
// decides.
TEST(ScopBoundaryCutAngle, AParentThatIsNoLiveOperationBuilderCountsAsNone)
{
    Fixture f;
    ScopDriveOperation op = ScopDriveWithData(f, 40);
    const double y[3] = {0, 1, 0};
    op.scopr->set_vector(261, y);
    HOST_set_dpm_type(op.scopr, 40);
    // A builder of another class, and an operation builder destroyed since.
    CB::ScopBndCutAngleCiBuilder* other =
        CB::ScopBndCutAngleCiBuilderFactory::Create(op.scopr, static_cast<void*>(op.operation->GetDmBndBuilder()));
    CB::SurfaceContourBuilder* gone = CB::SurfaceContourBuilderFactory::Create(op.scopr);
    // The builder says 100 while the operation says 40, so the angle tells which one was asked: 0
    // means the parent, 90 the operation.
    gone->SetDriveMethod(100);
    CB::ScopBndCutAngleCiBuilder* orphan =
        CB::ScopBndCutAngleCiBuilderFactory::Create(op.scopr, static_cast<void*>(gone));
    orphan->UpdateData();
    EXPECT_EQ(orphan->GetCutAngle(), 0);
    // From here on the parent given to the orphan is gone, and its next refresh must fall back to
    // the operation.
    gone->cascade_destroy();
    for (CB::ScopBndCutAngleCiBuilder* angle : {other, orphan}) {
        angle->UpdateData();
        EXPECT_NEAR(angle->GetCutAngle(), 90, 1e-12);
    }
}

// A specified angle is brought into -180 to 180 by whole turns: 540 - 360 = 180, -190 + 360 = 170,
// 370 - 360 = 10. Both ends belong to the range, so 180 and -180 stay as they are, and -540 ends
// at -180.
TEST(ScopBoundaryCutAngle, CommitNormalisesASpecifiedAngle)
{
    Fixture f;
    ScopDriveOperation op = ScopDriveWithData(f, 40);
    op.operation->SetDriveMethod(40);
    CB::ScopBndCutAngleCiBuilder* angle =
        CB::ScopBndCutAngleCiBuilderFactory::Create(op.scopr, static_cast<void*>(op.operation));
    const struct {
        double given, committed;
    } cases[] = {{540, 180}, {-190, 170}, {-180, -180}, {180, 180}, {370, 10}, {-540, -180}};
    for (const auto& c : cases) {
        angle->SetCutAngleType(CB::JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_specify);
        angle->SetCutAngle(c.given);
        angle->CommitTo();
        EXPECT_EQ(op.scopr->ask_real(317), c.committed) << c.given;
        // The specified type is stored as 0.
        EXPECT_EQ(op.scopr->ask_int(316), 0);
    }
    // Other types commit the angle as it stands.
    angle->SetCutAngleType(CB::JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_automatic);
    angle->SetCutAngle(540);
    angle->CommitTo();
    EXPECT_EQ(op.scopr->ask_real(317), 540);
    // Items that do not apply are left.
    Fixture::not_applicable(op.scopr, {316, 317, 261});
    // 12 differs from the 540 committed before, so the empty journal cannot be put down to an
    // unchanged value.
    angle->SetCutAngle(12);
    EXPECT_TRUE(Fixture::journal_of([&] { angle->CommitTo(); }).empty());
}

// Commits the whole operation rather than one drive, since a second builder writing the same item
// would show up here as a count of 2.
TEST(ScopDriveOlder, EachItemOfTheActiveDriveIsWrittenOnce)
{
    Fixture f;
    for (int code : {100, 40}) {
        SCOPED_TRACE(code);
        // Both operations live in the same fixture, so they get different names, and with them
        // different groups.
        ScopDriveOperation op = ScopDriveWithData(f, code, code == 100 ? "A" : "B");
        op.scopr->set_int(1713, 2);
        op.scopr->set_int(270, 1);
        op.scopr->set_real(272, 0.25);
        op.dpm->set_real(272, 0.25);
        op.dpm->set_int(270, 1);
        // The builder dates from before the values above were stored; this makes it take them up
        // before the pattern is checked.
        op.operation->ResetData();
        CB::SCDriveMethodBuilder* drive = op.operation->GetDpmBuilder();
        ASSERT_NE(drive, nullptr);
        EXPECT_EQ(drive->GetDpmCutPattern(), 2);
        // A pattern other than the stored 2, so the line in the journal carries the new value.
        drive->SetDpmCutPattern(3);
        const ScopDriveLines lines = Fixture::journal_of([&] { op.operation->commit(); });
        const std::string name = code == 100 ? "A" : "B";
        EXPECT_EQ(ScopDriveCount(lines, "set_int(" + name + ", 1713, 3)"), 1);
        EXPECT_EQ(op.scopr->ask_int(1713), 3);
        // The contouring values of the cut-parameter hooks are neither read nor written.
        for (const char* item : {", 297,", ", 331,", ", 387,", ", 406,"})
            for (const char* write : {"set_int(", "set_real(", "set_double(", "set_logical("})
                EXPECT_EQ(ScopDriveCount(lines, write + name + item), 0) << write << item;
        // Both drives write the size through the same call. They differ in the kind: the boundary
        // drive uses SCOPR_set_stepover_type, the area drive writes item 270 itself.
        EXPECT_EQ(ScopDriveCount(lines, "SCOPR_set_stepover_size(" + name + ","), 1);
        if (code == 40) {
            EXPECT_EQ(ScopDriveCount(lines, "SCOPR_set_stepover_type(" + name + ","), 1);
            EXPECT_EQ(ScopDriveCount(lines, "set_int(" + name + ", 316,"), 1);
            EXPECT_EQ(ScopDriveCount(lines, "set_real(" + name + ", 317,"), 1);
        } else {
            EXPECT_EQ(ScopDriveCount(lines, "set_int(" + name + ", 270,"), 1);
            EXPECT_EQ(ScopDriveCount(lines, "SCOPR_set_stepover_method(" + name + ","), 1);
        }
    }
}

TEST(ScopDriveOlder, CutPatternIsItem1713WhereItAppliesAndTheItemsAreValidatedWithTheDrive)
{
    Fixture f;
    ScopDriveOperation op = ScopDriveWithData(f, 100);
    CB::DmAmBuilder* drive = op.operation->GetDmAmBuilder();
    op.scopr->set_int(1713, 8);
    drive->UpdateData();
    EXPECT_EQ(drive->GetDpmCutPattern(), 8);

    // The item's check is the drive's.
    CB::ScopAmStepoverCiBuilder* item = ScopDriveAreaItem(op);
    item->SetAmStepoverType(0);
    item->SetStepoverDist(0);
    EXPECT_EQ(drive->validate_nothrow(), 3775738);
    // The commit validates first and raises the same number that validation returns.
    EXPECT_EQ(mtest::ErrorNumber([&] { drive->CommitTo(); }), 3775738);
    // Pattern 8 does not lift the distance check as pattern 5 does, so a real distance is needed
    // to pass.
    item->SetStepoverDist(0.5);
    EXPECT_EQ(drive->validate_nothrow(), 0);

    // Where item 1713 does not apply it is neither read nor written (the refresh reads the distance again).
    op.scopr->set_real(272, 0.5);
    Fixture::not_applicable(op.scopr, {1713});
    // The operation still stores 8. Finding 3 after the refresh shows that item 1713 was not read.
    drive->SetDpmCutPattern(3);
    drive->UpdateData();
    EXPECT_EQ(drive->GetDpmCutPattern(), 3);
    EXPECT_EQ(ScopDriveCount(Fixture::journal_of([&] { drive->CommitTo(); }), "set_int(S, 1713,"), 0);
}

// The data reach a drive through its stepover builder, and a drive that returns null for it is
// left unchanged.
TEST(ScopDriveOlder, MachiningDataReachOnlyTheDrivesWithAStepoverBuilder)
{
    Fixture f;
    PARAM_set_machining_data_s data{0.3, 0.7, nullptr};
    // The legacy items are no stepover builders: the area-milling and boundary drives take nothing.
    for (int code : {100, 40}) {
        SCOPED_TRACE(code);
        ScopDriveOperation op = ScopDriveWithData(f, code, code == 100 ? "A" : "B");
        CB::SCDriveMethodBuilder* drive = op.operation->GetDpmBuilder();
        ASSERT_NE(drive, nullptr);
        EXPECT_EQ(drive->GetDpmStepoverBuilder(), nullptr);
        VORN::OM::Object* item = op.operation->GetDmBndBuilder()->GetBndStepoverCiBuilder();
        if (code == 100)
            item = op.operation->GetDmAmBuilder()->GetStepoverCiBuilder();
        // The whole attribute text is compared, so the test need not know which attribute a wrong
        // write would touch.
        const std::string before = ScopDriveAttributes(item);
        op.operation->SetMachiningData(&data);
        EXPECT_EQ(ScopDriveAttributes(item), before);
    }
    ScopDriveOperation spiral = ScopDriveWithData(f, 70, "P");
    spiral.operation->SetMachiningData(&data);
    CB::MillingStepoverBuilder* stepover = spiral.operation->GetDmSpiralBuilder()->GetDpmStepoverBuilder();
    ASSERT_NE(stepover, nullptr);
    // Of the two numbers in the data, 0.3 and 0.7, it is the second that becomes the stepover
    // distance.
    EXPECT_EQ(stepover->GetDistanceBuilder()->GetValue(), 0.7);
}

// Six setters on three objects are called after one mark, and a single undo must bring back the
// values, the owner and the parent.
TEST(ScopDriveOlder, EverySetterIsUndoneToTheMark)
{
    Fixture f;
    ScopDriveOperation area = ScopDriveWithData(f, 100, "A");
    ScopDriveOperation boundary = ScopDriveWithData(f, 40, "B");
    boundary.operation->SetDriveMethod(40);
    CB::DmAmBuilder* am = area.operation->GetDmAmBuilder();
    CB::ScopAmStepoverCiBuilder* areaItem = ScopDriveAreaItem(area);
    auto* angle =
        dynamic_cast<CB::ScopBndCutAngleCiBuilder*>(boundary.operation->GetDmBndBuilder()->GetBndCutAngCiBuilder());
    ASSERT_NE(angle, nullptr);
    // The starting values are read before the mark, and the new ones derive from them, so that the
    // pattern, the kind and the angle are sure to change.
    const int pattern = am->GetDpmCutPattern();
    const int kind = areaItem->GetAmStepoverType();
    const double angleBefore = angle->GetCutAngle();
    void* parent = angle->GetParentBuilder();
    CB::DmAmBuilder* owner = areaItem->GetAmDriveMethodBuilder();

    UNDO_PYX_mark_t mark = f.mark();
    am->SetDpmCutPattern(pattern + 7);
    areaItem->SetAmStepoverType(kind == 2 ? 1 : 2);
    areaItem->SetStepoverApplyMethod(1);
    areaItem->SetAmDriveMethodBuilder(nullptr);
    // Asked while the item has no drive builder. The result is not used; the call has to return
    // and must not disturb the undo.
    areaItem->IsVariableTypeMinMax();
    angle->SetCutAngle(angleBefore + 45);
    angle->SetParentBuilder(nullptr);
    f.undo_to(mark);

    EXPECT_EQ(am->GetDpmCutPattern(), pattern);
    EXPECT_EQ(areaItem->GetAmStepoverType(), kind);
    EXPECT_EQ(areaItem->GetStepoverApplyMethod(), 0);
    EXPECT_EQ(areaItem->GetAmDriveMethodBuilder(), owner);
    EXPECT_EQ(angle->GetCutAngle(), angleBefore);
    EXPECT_EQ(angle->GetParentBuilder(), parent);
}

} // namespace
