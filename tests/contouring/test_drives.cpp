// The spiral, radial-cut and user-function drives and the operation's drive code: what each reads with and
// without its drive data, what it checks and what it writes.
#include "contouring/CamBuilder_DmAmBuilder.hpp"
#include "contouring/CamBuilder_DmBndBuilder.hpp"
#include "contouring/CamBuilder_DmRadBuilder.hpp"
#include "contouring/CamBuilder_DmSpiralBuilder.hpp"
#include "contouring/CamBuilder_DmUserExitCiBuilder.hpp"
#include "contouring/CamBuilder_DmUserParmsCiBuilder.hpp"
#include "contouring/CamBuilder_SCDriveMethodBuilder.hpp"
#include "contouring/CamBuilder_ScopCutPatternBuilder.hpp"
#include "contouring/CamBuilder_ScopStepoverBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "contouring/support.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "pellarn/scopr.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

// The rfind call with position 0 can match only at the start of a line, so a prefix such as
// "set_int(S, 270, " leaves the written value open. An empty list gives false.
bool DrivesHas(const std::vector<std::string>& lines, const std::string& prefix)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// An operation whose core drive data are of the code, and its builder, which reads the code from item 291.
struct Operation {
    SCOPR* scopr;
    CB::SurfaceContourBuilder* builder;
};
// The drive data are put in before the builder is created, because the builder takes the drive
// code at creation. Calling ctest::Contouring with a code instead, as some tests do, gives an
// operation that has the code but no drive data.
Operation WithDriveData(Fixture& f, int drive)
{
    SCOPR* s = ctest::Contouring(f, 0);
    SCOPR_change_dpm(s, drive);
    return {s, CB::SurfaceContourBuilderFactory::Create(s)};
}

// Items 291 and 373 feed GetDriveMethod and GetScMethod. Three operations are compared: one with
// both items, one where they are not applicable, and one that is a plain OPR.
TEST(SurfaceContour, ReadsTheDriveCodeAndMethodOfAnScoprOnly)
{
    Fixture f;
    SCOPR* s = ctest::Contouring(f, 60);
    s->set_int(373, 10);
    CB::SurfaceContourBuilder* b = CB::SurfaceContourBuilderFactory::Create(s);
    EXPECT_EQ(b->GetDriveMethod(), 60);
    EXPECT_EQ(b->GetScMethod(), 10);

    SCOPR* quiet = ctest::Contouring(f, 60, "Q");
    quiet->set_int(373, 10);
    // The stored values 60 and 10 stay in the operation, yet both getters must give 0, so
    // applicability is asked before the value is read.
    Fixture::not_applicable(quiet, {291, 373});
    CB::SurfaceContourBuilder* unread = CB::SurfaceContourBuilderFactory::Create(quiet);
    EXPECT_EQ(unread->GetDriveMethod(), 0);
    EXPECT_EQ(unread->GetScMethod(), 0);

    OPR* plain = f.operation("O", f.group("G2"));
    // The item holds 60 here too. The 0 expected below comes from the type of the operation, not
    // from a missing value.
    plain->set_int(291, 60);
    EXPECT_EQ(CB::SurfaceContourBuilderFactory::Create(plain)->GetDriveMethod(), 0);
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.SurfaceContourBuilder");
    // The caller owns the returned class name and has to release it with SM_free.
    SM_free(name);
}

TEST(SurfaceContour, DriveMethodOptionByMethodAndCode)
{
    Fixture f;
    CB::SurfaceContourBuilder* b = CB::SurfaceContourBuilderFactory::Create(ctest::Contouring(f, 0));
    // The columns are the SC method, the drive code and the expected option. For code 20 the SC
    // method decides: 5 gives 3, 10 gives 10 and 0 gives 1. Codes 0, 40 and 80 share option 3.
    const int table[][3] = {{5, 20, 3},   {10, 20, 10}, {0, 40, 3},   {0, 80, 3},   {0, 0, 3},    {0, 20, 1},
                            {0, 30, 5},   {0, 35, 6},   {0, 50, 7},   {0, 60, 8},   {0, 70, 2},   {0, 90, 12},
                            {0, 100, 4},  {0, 110, 11}, {0, 120, 9},  {0, 130, 13}, {0, 140, 15}, {0, 150, 14},
                            {0, 160, 16}, {0, 170, 17}};
    for (const auto& row : table) {
        // One builder serves the whole table, so both values are set for each row. A method 10
        // left over from the second row could otherwise spoil the later row with code 20.
        b->SetScMethod(row[0]);
        b->SetDriveMethod(row[1]);
        EXPECT_EQ(b->GetDriveMethodOption(), row[2]) << row[0] << " " << row[1];
    }
    // Access vector: methods 0 to 2 only; null pointers do nothing.
    b->SetAccessVectorMethod(CB::JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type_2);
    // The cast makes a value just past the last method. The setter drops it without raising, so
    // the 2 set before must still be there.
    b->SetAccessVectorMethod(static_cast<CB::JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type>(3));
    EXPECT_EQ(b->GetAccessVectorMethod(), 2);
    double v[3] = {0, 1, 0};
    b->SetAccessVector(v);
    // A null argument must leave the stored {0, 1, 0} as it is, and the getter must return without
    // writing through a null pointer.
    b->SetAccessVector(nullptr);
    b->GetAccessVector(nullptr);
    double out[3] = {};
    b->GetAccessVector(out);
    EXPECT_EQ(std::vector<double>(out, out + 3), (std::vector<double>{0, 1, 0}));
}

TEST(SCDriveMethod, CutPatternOnItem1713AndTheOwnersDriveCode)
{
    Fixture f;
    Operation o = WithDriveData(f, 60);
    o.scopr->set_int(1713, 1);
    // No owner is given at creation, so the drive method reads 0 although the operation itself has
    // radial drive data. The code arrives only with SetParentBuilder below.
    CB::SCDriveMethodBuilder* plain = CB::SCDriveMethodBuilderFactory::Create(o.scopr);
    EXPECT_EQ(plain->GetDriveMethod(), 0);
#if !MERROW_OLDER_BUILD // the older drive base keeps the cut pattern as a value
    ASSERT_NE(plain->GetDpmCutPatternBuilder(), nullptr);
    EXPECT_EQ(plain->GetDpmCutPatternBuilder()->GetParamIndex(), 1713);
#endif
    EXPECT_EQ(plain->GetDpmCutPattern(), 1);
    plain->SetDpmCutPattern(2);
#if !MERROW_OLDER_BUILD // the older drive base keeps the cut pattern as a value
    // The drive builder and its cut pattern builder number the patterns differently: 2 set on the
    // drive shows up as 10 here.
    EXPECT_EQ(plain->GetDpmCutPatternBuilder()->GetJaCutPattern(), 10);
#endif
    // The base drive builder has no stepover of its own, so callers that hold one must expect
    // null. The spiral and radial builders do supply one.
    EXPECT_EQ(plain->GetDpmStepoverBuilder(), nullptr);
    plain->SetParentBuilder(o.builder);
    EXPECT_EQ(plain->GetDriveMethod(), 60);
#if MERROW_OLDER_BUILD
    o.scopr->set_int(1713, 2);
    plain->UpdateData();
#else
    // Refreshed, not replaced.
    CB::CutPatternBuilder* pattern = plain->GetDpmCutPatternBuilder();
    // The item is changed behind the builder's back, and the pointer taken above must stay the
    // same through UpdateData, since a caller may still be holding it.
    o.scopr->set_int(1713, 2);
    plain->UpdateData();
    EXPECT_EQ(plain->GetDpmCutPatternBuilder(), pattern);
#endif
    EXPECT_EQ(plain->GetDpmCutPattern(), 2);
    // The base writes nothing.
    EXPECT_EQ(Fixture::journal_of([&] { plain->CommitTo(); }), std::vector<std::string>{});
}

TEST(DmSpiral, RadiusAndCentrePoint)
{
    Fixture f;
    Operation o = WithDriveData(f, 70);
    // A stored radius of 0 is not handed on as it is: the new builder shows 1.0 instead.
    o.scopr->set_real(1795, 0);
    const double center[3] = {1, 2, 3};
    SCOPR_set_center(o.scopr, center);
    // The count is taken after the operation exists and before the builder does, so the
    // differences below belong to the builder alone.
    const int points = HOST_condemned_points_made(); // by the operation's own drives
    CB::DmSpiralBuilder* b = CB::DmSpiralBuilderFactory::Create(o.scopr, o.builder);
    EXPECT_EQ(b->GetSpiralRadiusBuilder()->GetValue(), 1.0);
    ASSERT_NE(b->GetDpmStepoverBuilder(), nullptr);
    EXPECT_EQ(HOST_condemned_points_made(), points + 1);
    double at[3];
    ES_ask_coordinates_of_point(b->GetPatternCenterPoint(), at);
    EXPECT_EQ(std::vector<double>(at, at + 3), (std::vector<double>{1, 2, 3}));
    // An update must go on using the point already made. A second one would raise the count to
    // points + 2.
    b->UpdateData();
    EXPECT_EQ(HOST_condemned_points_made(), points + 1);

    // The point moved: its place is the new centre.
    HOST_set_point(b->GetPatternCenterPoint(), 4, 5, 6);
    b->GetSpiralRadiusBuilder()->SetValue(12);
    // Commit takes the centre from the point object at that moment, so the move to (4, 5, 6) is
    // written without any setter having been called on the builder. The centre comes last, after
    // the radius.
    std::vector<std::string> lines = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_TRUE(DrivesHas(lines, "commit_real(S, 1795, changed, 12)"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "SCOPR_set_center(S, (4, 5, 6))");
    double now[3];
    // The journal shows only the call, so the centre is also read back from the drive data. The
    // cast to DPMSP holds because the operation was given drive 70.
    DPMSP_ask_center(static_cast<DPMSP*>(SCOPR_ask_dpm(o.scopr)), now);
    EXPECT_EQ(std::vector<double>(now, now + 3), (std::vector<double>{4, 5, 6}));

    // The smallest accepted radius is 1e-10 itself: 5e-11, half of it, fails with 3775735, while
    // the limit value passes.
    b->GetSpiralRadiusBuilder()->SetValue(0.00000000005);
    EXPECT_EQ(b->validate_nothrow(), 3775735);
    b->GetSpiralRadiusBuilder()->SetValue(1e-10);
    EXPECT_EQ(b->validate_nothrow(), 0);
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.DmSpiralBuilder");
    SM_free(name);

    // The point it made goes with the next update once the builder is gone; one the caller gave stays.
    const tag_t made = b->GetPatternCenterPoint();
    const tag_t given = HOST_create_point(0, 0, 0);
    b->SetPatternCenterPoint(given);
    b->cascade_destroy();
    // Destroying the builder only marks its point for deletion. The update carries that out, so
    // the tags can be judged only after it.
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(made), nullptr);
    EXPECT_NE(TAG_ask_pointer_of_tag(given), nullptr);
}

// A destroy that an undo takes back leaves the builder knowing the point it made: the next destroy lets it go.
TEST(DmSpiral, ACentreAnUndoneDestroyBringsBackStillGoesWithTheBuilder)
{
    Fixture f;
    Operation o = WithDriveData(f, 70);
    const double center[3] = {1, 2, 3};
    SCOPR_set_center(o.scopr, center);
    CB::DmSpiralBuilder* b = CB::DmSpiralBuilderFactory::Create(o.scopr, o.builder);
    const tag_t made = b->GetPatternCenterPoint();
    ASSERT_NE(TAG_ask_pointer_of_tag(made), nullptr);
    UNDO_PYX_mark_t m = f.mark();
    b->cascade_destroy();
    f.undo_to(m);
    // The undo must bring the builder back at the same address, or the pointer b could not be used
    // for the second destroy.
    ASSERT_EQ(TAG_ask_pointer_of_tag(b->GetObjectTag()), b);
    b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(made), nullptr);
}

// A centre point needs two things at once: spiral drive data in the operation and an owner whose
// drive code is the spiral one. Each of the three builders lacks at least one of them.
TEST(DmSpiral, NoCentreWithoutSpiralData)
{
    Fixture f;
    // Spiral code in the operation, but no drive data; and drive data of another owner's code.
    SCOPR* s = ctest::Contouring(f, 70);
    CB::SurfaceContourBuilder* owner = CB::SurfaceContourBuilderFactory::Create(s);
    Operation radial = WithDriveData(f, 60);
    Operation orphan = WithDriveData(f, 70);
    const int points = HOST_condemned_points_made(); // by the operations' own drives
    CB::DmSpiralBuilder* bare = CB::DmSpiralBuilderFactory::Create(s, owner);
    CB::DmSpiralBuilder* other = CB::DmSpiralBuilderFactory::Create(radial.scopr, radial.builder);
    // This operation does have spiral drive data, but with a null owner the builder has no drive
    // code to go by and makes no point.
    CB::DmSpiralBuilder* unowned = CB::DmSpiralBuilderFactory::Create(orphan.scopr, nullptr);
    EXPECT_EQ(HOST_condemned_points_made(), points);
    for (CB::DmSpiralBuilder* b : {bare, other, unowned}) {
        EXPECT_EQ(b->GetPatternCenterPoint(), NULL_TAG);
        // Commit has to cope with the null tag and leave the centre call out, rather than ask for
        // the coordinates of a point that is not there.
        EXPECT_FALSE(DrivesHas(Fixture::journal_of([&] { b->CommitTo(); }), "SCOPR_set_center"));
    }
}

TEST(DmRad, DirectionAndBandsOnlyWithRadialData)
{
    Fixture f;
    Operation o = WithDriveData(f, 60);
    SCOPR_set_bnd_dir(o.scopr, true);
    // Item 1753 is the right band and 1754 the left. The different values 3 and 4 would show the
    // two being swapped.
    o.scopr->set_real(1753, 3);
    o.scopr->set_real(1754, 4);
    CB::DmRadBuilder* b = CB::DmRadBuilderFactory::Create(o.scopr, o.builder);
    EXPECT_EQ(b->GetDpmrcBoundaryDir(), 1);
    EXPECT_EQ(b->GetDpmrcBoundaryRightBuilder()->GetValue(), 3);
    EXPECT_EQ(b->GetDpmrcBoundaryLeftBuilder()->GetValue(), 4);
    ASSERT_NE(b->GetDpmStepoverBuilder(), nullptr);
    // The value 2 lies outside the two directions, so the setter ignores it and the 1 read from
    // the operation stays.
    b->SetDpmrcBoundaryDir(static_cast<CB::JA_DM_RAD_BUILDER_rad_traverse_dir_type>(2));
    EXPECT_EQ(b->GetDpmrcBoundaryDir(), 1);
    b->SetDpmrcBoundaryDir(CB::JA_DM_RAD_BUILDER_rad_traverse_dir_type_along);
    b->GetDpmrcBoundaryRightBuilder()->SetValue(5);
    std::vector<std::string> lines = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_TRUE(DrivesHas(lines, "commit_real(S, 1753, changed, 5)"));
    // The cut pattern and the stepover are written although the test changed neither. Only the
    // item is checked, not its value.
    EXPECT_TRUE(DrivesHas(lines, "set_int(S, 1713, "));
    EXPECT_TRUE(DrivesHas(lines, "set_int(S, 270, "));
    ASSERT_FALSE(lines.empty());
    // The direction is written last, after the items, and "along" goes out as 0.
    EXPECT_EQ(lines.back(), "SCOPR_set_bnd_dir(S, 0)");
    EXPECT_EQ(DPMRC_ask_bnd_dir(static_cast<DPMRC*>(SCOPR_ask_dpm(o.scopr))), 0);

    // Without the drive data: the direction reads 0 and only the stepover is written.
    SCOPR* bare = ctest::Contouring(f, 60, "B");
    CB::DmRadBuilder* plain = CB::DmRadBuilderFactory::Create(bare, CB::SurfaceContourBuilderFactory::Create(bare));
    EXPECT_EQ(plain->GetDpmrcBoundaryDir(), 0);
    lines = Fixture::journal_of([&] { plain->CommitTo(); });
    EXPECT_TRUE(DrivesHas(lines, "set_int(B, 270, "));
    EXPECT_FALSE(DrivesHas(lines, "commit_real(B, 1753"));
    EXPECT_FALSE(DrivesHas(lines, "set_int(B, 1713"));
    EXPECT_FALSE(DrivesHas(lines, "SCOPR_set_bnd_dir"));

#if !MERROW_OLDER_BUILD // the older drive base keeps the cut pattern as a value
    // The cut pattern is checked after the stepover.
    b->GetDpmCutPatternBuilder()->SetJaCutPattern(static_cast<CB::JA_CUT_PATTERN_BUILDER_types>(2));
    // This number can appear only when the stepover passes first, since a stepover error would be
    // reported in its place.
    EXPECT_EQ(b->validate_nothrow(), 3775061);
#endif
}

TEST(DmUser, NameOfTheUserFunction)
{
    Fixture f;
    Operation o = WithDriveData(f, 90);
    o.scopr->set_string(1792, "MY_UFUNC");
    // This factory takes no owner. The drive is judged from the operation itself, which is why the
    // same call further down, on an operation with drive 70, reads no name.
    CB::DmUserExitCiBuilder* exit = CB::DmUserExitCiBuilderFactory::Create(o.scopr);
    EXPECT_STREQ(exit->GetDpmudEnvVarName(), "MY_UFUNC");
    o.scopr->set_string(1792, "OTHER");
    exit->UpdateData();
    EXPECT_STREQ(exit->GetDpmudEnvVarName(), "OTHER");

    // The longest name allowed is 44 characters. One more, 45, is still taken by the setter and is
    // refused only at validation, with 3775742.
    const std::string longest(44, 'V');
    exit->SetDpmudEnvVarName(longest.c_str());
    EXPECT_EQ(exit->validate_nothrow(), 0);
    EXPECT_EQ(Fixture::journal_of([&] { exit->CommitTo(); }),
              (std::vector<std::string>{"set_string(S, 1792, \"" + longest + "\")"}));
    exit->SetDpmudEnvVarName((longest + "V").c_str());
    EXPECT_EQ(exit->validate_nothrow(), 3775742);
    // Null is stored as an empty name, so the getter can be compared as a string and does not
    // return null.
    exit->SetDpmudEnvVarName(nullptr);
    EXPECT_STREQ(exit->GetDpmudEnvVarName(), "");

    CB::DmUserParmsCiBuilder* parms = CB::DmUserParmsCiBuilderFactory::Create(o.scopr);
#if !MERROW_OLDER_BUILD // the older drive base keeps the cut pattern as a value
    EXPECT_NE(parms->GetDpmCutPatternBuilder(), nullptr);
#endif
    EXPECT_EQ(parms->validate_nothrow(), 0);
    // The parameters builder has nothing of its own to write, even with the user drive in place
    // and validation passing.
    EXPECT_EQ(Fixture::journal_of([&] { parms->CommitTo(); }), std::vector<std::string>{});

    // Another drive: no name is read and nothing is written.
    Operation other = WithDriveData(f, 70);
    other.scopr->set_string(1792, "MY_UFUNC");
    CB::DmUserExitCiBuilder* quiet = CB::DmUserExitCiBuilderFactory::Create(other.scopr);
    EXPECT_STREQ(quiet->GetDpmudEnvVarName(), "");
    // Even a name set by hand is held back: commit looks at the drive of the operation, not at
    // whether the name has changed.
    quiet->SetDpmudEnvVarName("X");
    EXPECT_EQ(Fixture::journal_of([&] { quiet->CommitTo(); }), std::vector<std::string>{});
}

TEST(Drives, NullParamTexts)
{
    Fixture f;
    struct Case {
        const char* message;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*create)();
    };
    // The cut pattern and stepover texts leave out the Scop of the factories' names, so a message
    // cannot be built from the name of the factory that raised it.
    const Case cases[] = {
        {"SCDriveMethodBuilder class received no PARAM object.", [] { CB::SCDriveMethodBuilderFactory::Create(nullptr); }},
        {"CutPatternBuilder class received no PARAM object.",
         [] { CB::ScopCutPatternBuilderFactory::Create(nullptr, 1713); }},
        {"StepoverBuilder class received no PARAM object.", [] { CB::ScopStepoverBuilderFactory::Create(nullptr); }},
        {"DmSpiralBuilder class received no PARAM object.",
         [] { CB::DmSpiralBuilderFactory::Create(nullptr, nullptr); }},
        {"DmRadBuilder class received no PARAM object.", [] { CB::DmRadBuilderFactory::Create(nullptr, nullptr); }},
        {"DmUserParmsCiBuilder class received no PARAM object.",
         [] { CB::DmUserParmsCiBuilderFactory::Create(nullptr); }},
        {"DmUserExitCiBuilder class received no PARAM object.", [] { CB::DmUserExitCiBuilderFactory::Create(nullptr); }},
        {"SurfaceContourBuilder class received no PARAM object.",
         [] { CB::SurfaceContourBuilderFactory::Create(nullptr); }},
    };
    // A refused creation must not leave a half-made object behind, so the number of live objects
    // is compared around the whole loop.
    const int before = HOST_live_object_count();
    for (const Case& c : cases) {
        VORN::ERROR::Exception e = mtest::Raised(c.create);
        EXPECT_EQ(e.Number(), 3775002) << c.message;
        EXPECT_EQ(e.Message(), std::string(c.message));
    }
    EXPECT_EQ(HOST_live_object_count(), before);
}

TEST(Drives, DeletedParamRaisesOnUpdateAndWritesNothing)
{
    Fixture f;
    Operation o = WithDriveData(f, 60);
    CB::DmRadBuilder* rad = CB::DmRadBuilderFactory::Create(o.scopr, o.builder);
    CB::DmSpiralBuilder* spiral = CB::DmSpiralBuilderFactory::Create(o.scopr, o.builder);
    CB::DmUserExitCiBuilder* exit = CB::DmUserExitCiBuilderFactory::Create(o.scopr);
    CB::DmUserParmsCiBuilder* parms = CB::DmUserParmsCiBuilderFactory::Create(o.scopr);
    // The builders outlive their operation. From here on they must notice that it is gone, and
    // they report it with 3775002, the number also used for a null operation at creation.
    o.scopr->cascade_destroy();
    for (CB::CamCiBaseBuilder* b : std::vector<CB::CamCiBaseBuilder*>{rad, spiral, exit, parms}) {
        EXPECT_EQ(mtest::ErrorNumber([&] { b->UpdateData(); }), 3775002);
        EXPECT_EQ(b->validate_nothrow(), 3775002);
        // Validation would stop the commit with the same error. Skipping it lets the commit reach
        // the writing code, which must itself find the operation gone and write nothing.
        b->SetSkipValidationOnCommit(true);
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), std::vector<std::string>{});
    }
}

TEST(Drives, UndoGivesBackEveryLoggedSetter)
{
    Fixture f;
    Operation o = WithDriveData(f, 60);
    CB::DmRadBuilder* rad = CB::DmRadBuilderFactory::Create(o.scopr, o.builder);
    CB::DmSpiralBuilder* spiral = CB::DmSpiralBuilderFactory::Create(o.scopr, o.builder);
    CB::DmUserExitCiBuilder* exit = CB::DmUserExitCiBuilderFactory::Create(o.scopr);
    CB::ScopStepoverBuilder* stepover = CB::ScopStepoverBuilderFactory::Create(o.scopr);
#if MERROW_OLDER_BUILD
    const std::vector<VORN::OM::Object*> objects = {rad, spiral, exit, stepover, o.builder};
#else
    // The cut pattern builder is an object of its own, and SetDpmCutPattern on the radial builder
    // changes it, so its attributes need a snapshot as well.
    const std::vector<VORN::OM::Object*> objects = {rad,   spiral, exit, stepover, o.builder,
                                                    rad->GetDpmCutPatternBuilder()};
#endif
    std::vector<std::string> before;
    for (auto* object : objects)
        before.push_back(ctest::Attributes(object));

    // The snapshots are taken before the mark and the setters called after it, so a setter that
    // changes a value without logging it leaves a difference that the last loop finds.
    UNDO_PYX_mark_t mark = f.mark();
    rad->SetDpmrcBoundaryDir(CB::JA_DM_RAD_BUILDER_rad_traverse_dir_type_reversed);
    rad->SetDpmCutPattern(1);
    rad->SetParentBuilder(nullptr);
    // The point is created after the mark, so the undo has to take back both the point and the
    // builder's reference to it.
    spiral->SetPatternCenterPoint(HOST_create_point(1, 2, 3));
    exit->SetDpmudEnvVarName("NAME");
    stepover->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_number);
    o.builder->SetScMethod(10);
    o.builder->SetDriveMethod(70);
    o.builder->SetCutDirType(2);
    o.builder->SetApplyAutoAuxFloor(true);
    o.builder->SetAutoAuxFloorDis(2.5);
    o.builder->SetOutputMode(3);
    o.builder->SetCleanupType(4);
    o.builder->SetAccessVectorMethod(CB::JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type_1);
    double v[3] = {1, 0, 0};
    o.builder->SetAccessVector(v);
    f.undo_to(mark);

    for (std::size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(ctest::Attributes(objects[i]), before[i]) << i;
}

// A copy owns a centre point of its own: with its original gone, it writes the centre the user moved the point to.
TEST(Drives, ACopyWritesTheMovedCentreWithItsOriginalGone)
{
    struct Case {
        const char* drive;
        int code;
        void (*setCentre)(SCOPR*, const double*);
        CB::SCDriveMethodBuilder* (*make)(const Operation&);
        // The getter is not part of the common base, so each entry casts down to its own class.
        // The cast is valid only for a builder that came from the make function of the same entry.
        tag_t (*centre)(CB::SCDriveMethodBuilder*);
        const char* written;
    };
    const Case cases[] = {
        {"spiral", 70, [](SCOPR* s, const double* c) { SCOPR_set_center(s, c); },
         [](const Operation& o) -> CB::SCDriveMethodBuilder* {
             return CB::DmSpiralBuilderFactory::Create(o.scopr, o.builder);
         },
         [](CB::SCDriveMethodBuilder* b) { return static_cast<CB::DmSpiralBuilder*>(b)->GetPatternCenterPoint(); },
         "SCOPR_set_center(S, (4, 5, 6))"},
        {"area", 100,
         [](SCOPR* s, const double* c) {
             // The area and boundary drives keep the centre in item 1736, whereas the spiral one
             // keeps it in the drive data. Hence the separate setters and the different journal
             // lines expected.
             s->set_point(1736, c);
#if MERROW_OLDER_BUILD // the older area stepover refuses a zero distance
             s->set_real(272, 1);
#endif
         },
         [](const Operation& o) -> CB::SCDriveMethodBuilder* {
             return CB::DmAmBuilderFactory::Create(o.scopr, o.builder);
         },
         [](CB::SCDriveMethodBuilder* b) { return static_cast<CB::DmAmBuilder*>(b)->GetPatternCenterPoint(); },
         "set_point(S, 1736, (4, 5, 6))"},
        {"boundary", 40, [](SCOPR* s, const double* c) { s->set_point(1736, c); },
         [](const Operation& o) -> CB::SCDriveMethodBuilder* {
             return CB::DmBndBuilderFactory::Create(o.scopr, o.builder);
         },
         [](CB::SCDriveMethodBuilder* b) { return static_cast<CB::DmBndBuilder*>(b)->GetPatternCenterPoint(); },
         "set_point(S, 1736, (4, 5, 6))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drive);
        // A new fixture for each drive keeps the operation, points and pending deletions of one
        // case out of the next.
        Fixture f;
        Operation o = WithDriveData(f, c.code);
        const double center[3] = {1, 2, 3};
        c.setCentre(o.scopr, center);
        CB::SCDriveMethodBuilder* original = c.make(o);
        ASSERT_NE(c.centre(original), NULL_TAG);
        // The point is moved before copying while the operation still holds (1, 2, 3). A copy that
        // fetched its centre from the operation again would write the old place.
        HOST_set_point(c.centre(original), 4, 5, 6);
        auto* copy = static_cast<CB::SCDriveMethodBuilder*>(OM_deep_copy_object(original, nullptr));
        // Equal tags would mean a shared point, which would disappear along with the original in
        // the next two steps.
        ASSERT_NE(c.centre(copy), c.centre(original));
        original->cascade_destroy();
        // The update has to run before the copy commits, because only then is the original's point
        // really gone.
        UPDATE_do_update();
        EXPECT_EQ(copy->validate_nothrow(), 0);
        const std::vector<std::string> lines = Fixture::journal_of([&] { copy->CommitTo(); });
        EXPECT_TRUE(DrivesHas(lines, c.written));
        // The tag is read while the copy still exists. After the destroy and the update it must
        // lead to nothing, which shows that the copy also lets go of the point it owns.
        const tag_t own = c.centre(copy);
        copy->cascade_destroy();
        UPDATE_do_update();
        EXPECT_EQ(TAG_ask_pointer_of_tag(own), nullptr);
    }
}

} // namespace
