// The area-milling and boundary drives: what each reads with and without its drive data, what it checks, what it
// writes and in which order, and their page items.
#include "contouring/CamBuilder_AmStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_BndCutAngleCiBuilder.hpp"
#include "contouring/CamBuilder_BndStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_DmAmBuilder.hpp"
#include "contouring/CamBuilder_DmBndBuilder.hpp"
#include "contouring/CamBuilder_DriveChainListBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "contouring/support.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "kelmora/list.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "milling/CamBuilder_MillCutParameters.hpp"
#include "milling/CamBuilder_MillOperationBuilder.hpp"
#include "milling/CamBuilder_MillingCutAngle.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "ostrane/section.hpp"
#include "pellarn/scopr.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/dpmam.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

// Matches only at the start of a line, because rfind with position 0 tries no other place. A
// prefix such as "set_int(S, 277" leaves out the value and so finds a write of whatever number.
bool AreaBoundaryDrivesHas(const std::vector<std::string>& lines, const std::string& prefix)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// Where the first line of each prefix is, in the order given; -1 for one that is missing.
std::vector<long> Positions(const std::vector<std::string>& lines, const std::vector<std::string>& prefixes)
{
    std::vector<long> at;
    for (const std::string& prefix : prefixes) {
        auto it = std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
        at.push_back(it == lines.end() ? -1 : it - lines.begin());
    }
    return at;
}

// Compares neighbours in the list, so lines that are not listed may stand between them. A prefix
// that is missing has position -1 and fails its own check by name, as well as the comparison with
// the one before it.
void AreaBoundaryDrivesExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& prefixes)
{
    const std::vector<long> at = Positions(lines, prefixes);
    for (std::size_t i = 0; i < at.size(); ++i) {
        EXPECT_GE(at[i], 0) << prefixes[i];
        if (i > 0) {
            EXPECT_LT(at[i - 1], at[i]) << prefixes[i - 1] << " before " << prefixes[i];
        }
    }
}

using mtest::JournalName;

// An operation of the drive code with fresh drive data of it, and its operation builder.
struct Drive {
    SCOPR* scopr;
    DPM* dpm;
    CB::SurfaceContourBuilder* operation;
};
Drive AreaBoundaryDrivesWithData(Fixture& f, int code, const char* name = "S")
{
    // The operation starts with code 0 and no drive data. SCOPR_change_dpm then gives it data of
    // the wanted code, and the operation builder is made last so that it finds them.
    SCOPR* s = ctest::Contouring(f, 0, name);
    SCOPR_change_dpm(s, code);
    return {s, SCOPR_ask_dpm(s), CB::SurfaceContourBuilderFactory::Create(s)};
}

std::vector<const CAMGEOM_item_s*> Items(RING_header_s* list)
{
    // The vector holds pointers to the items in the list and copies none of them, so it is valid
    // only while the list is left unchanged.
    std::vector<const CAMGEOM_item_s*> items;
    for (RING_node_s* n = list->first; n; n = n->next)
        items.push_back(static_cast<const CAMGEOM_item_s*>(n->data));
    return items;
}

std::vector<double> AreaBoundaryDrivesCoordinates(tag_t point)
{
    double at[3];
    ES_ask_coordinates_of_point(point, at);
    return {at[0], at[1], at[2]};
}

// Invalid in the way each sub-builder checks first: a negative number of stepovers, a pattern no contouring drive
// of codes 40 and 100 takes, a vector angle without a vector.
void SpoilSubBuilders(CB::SCDriveMethodBuilder* b, CB::MillingCutAngle* angle)
{
    // All three faults are put in at once. A test then mends them one at a time, and the code that
    // shows up after each repair reveals the order of the checks.
    b->GetDpmStepoverBuilder()->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_number);
    b->GetDpmStepoverBuilder()->SetNumOfStepovers(-1);
    b->GetDpmCutPatternBuilder()->SetJaCutPattern(static_cast<CB::JA_CUT_PATTERN_BUILDER_types>(3));
    angle->SetCutAngleType(CB::JA_CUT_ANGLE_types_vector);
}

// --- Area milling ---

TEST(DmAm, DefaultsWithoutAreaMillingData)
{
    Fixture f;
    // Boundary data and another code; area-milling data of an operation whose code is not 100.
    Drive boundary = AreaBoundaryDrivesWithData(f, 40);
    // The second operation is named A so that its journal lines can be told from those of S.
    Drive area = AreaBoundaryDrivesWithData(f, 100, "A");
    // The data stay those of area milling while the operation's code becomes 40. This shows that
    // the data alone are not enough for them to be read.
    area.operation->SetDriveMethod(40);
    // These values differ from the defaults expected below: steep option 2 against 0, automatic
    // centre false against true, and progression 1 against 2. If the builder read them, the checks
    // would fail.
    area.scopr->set_int(1780, 2);
    area.scopr->set_logical(1737, false);
    area.dpm->set_int(277, 1);
    // Taken after both operation builders exist, so a later rise could come only from the builders
    // made in the loop.
    const int madeByTheOperations = HOST_condemned_points_made(); // by the drives they own
    for (const Drive& d : {boundary, area}) {
        CB::DmAmBuilder* b = CB::DmAmBuilderFactory::Create(d.scopr, d.operation);
        EXPECT_EQ(b->GetCutFollowProgression(), 2);
        EXPECT_EQ(b->GetAmPocketDir(), CB::JA_DM_AM_BUILDER_am_pocket_dir_types_0);
        EXPECT_EQ(b->GetDpmStepovernum(), 0);
        EXPECT_EQ(b->GetSteepOpt(), CB::JA_DM_AM_BUILDER_steep_opt_types_0);
        EXPECT_TRUE(b->GetAutoPatternCenter());
        EXPECT_FALSE(b->IsFinishPass());
        EXPECT_EQ(b->GetOffsetDirType(), 0);
        EXPECT_EQ(b->GetPatternCenterPoint(), NULL_TAG);
        ASSERT_NE(b->GetFromCurveList(), nullptr);
        EXPECT_EQ(b->GetFromCurveList()->count(), 0);
        // The sub-builders are made all the same; the page item shows the drive's own stepover.
        ASSERT_NE(b->GetCutAngleBuilder(), nullptr);
        ASSERT_NE(b->GetDpmStepoverBuilder(), nullptr);
        ASSERT_NE(b->GetStepoverCiBuilder(), nullptr);
        // The page item has to share the drive's stepover builder. With one of its own, edits on
        // the page would miss the drive.
        EXPECT_EQ(b->GetStepoverCiBuilder()->GetStepoverBuilder(), b->GetDpmStepoverBuilder());
        ASSERT_NE(b->GetSteepAngleBuilder(), nullptr);
        EXPECT_EQ(b->GetSteepAngleBuilder()->GetParamIndex(), 609);
        EXPECT_EQ(b->validate_nothrow(), 0);
        // Nothing of the area-milling data is written.
        const std::vector<std::string> lines = Fixture::journal_of([&] { b->CommitTo(); });
        for (const char* absent : {"set_int(S, 277", "set_int(A, 277", "SCOPR_set_finish_pass", "set_logical(S, 1737",
                                   "set_logical(A, 1737", "set_point", "set_int(A.dpm, 3038"})
            EXPECT_FALSE(AreaBoundaryDrivesHas(lines, absent)) << absent;
    }
    // Neither builder made a centre point, which fits the NULL_TAG seen in the loop.
    EXPECT_EQ(HOST_condemned_points_made(), madeByTheOperations);
}

TEST(DmAm, SettersNormaliseAndValidationOrder)
{
    Fixture f;
    Drive d = AreaBoundaryDrivesWithData(f, 100);
    CB::DmAmBuilder* b = CB::DmAmBuilderFactory::Create(d.scopr, d.operation);
    // Pocket direction and progression are two views of one value: direction 0 is progression 2
    // and direction 1 is progression 1. An unknown direction such as 7 ends up as progression 2.
    b->SetAmPocketDir(CB::JA_DM_AM_BUILDER_am_pocket_dir_types_0);
    EXPECT_EQ(b->GetCutFollowProgression(), 2);
    EXPECT_EQ(b->GetAmPocketDir(), CB::JA_DM_AM_BUILDER_am_pocket_dir_types_0);
    b->SetAmPocketDir(CB::JA_DM_AM_BUILDER_am_pocket_dir_types_1);
    EXPECT_EQ(b->GetCutFollowProgression(), 1);
    b->SetAmPocketDir(static_cast<CB::JA_DM_AM_BUILDER_am_pocket_dir_types>(7));
    EXPECT_EQ(b->GetCutFollowProgression(), 2);
    struct Case {
        int set, stored;
    };
    // Only 1 and 2 are kept as they are. Both 5 and -1 are stored as 0.
    for (Case c : {Case{1, 1}, Case{2, 2}, Case{0, 0}, Case{5, 0}, Case{-1, 0}}) {
        b->SetSteepOpt(static_cast<CB::JA_DM_AM_BUILDER_steep_opt_types>(c.set));
        EXPECT_EQ(b->GetSteepOpt(), c.stored) << c.set;
    }

    EXPECT_EQ(b->validate_nothrow(), 0);
    // Zero stepovers are accepted, as the check just before shows, and -1 is not.
    b->SetDpmStepovernum(-1);
    EXPECT_EQ(b->validate_nothrow(), 3775731);
    // The count of -1 is still in place, so getting 3775002 shows that the kind of the parent is
    // checked before the number of stepovers.
    b->SetParentBuilder(CB::MillOperationBuilderFactory::Create(f.operation("O", f.group("G2"))));
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    b->SetParentBuilder(d.operation);
    b->SetDpmStepovernum(0);
    // With every sub-builder spoiled the stepover is reported first. Mending it brings up the cut
    // pattern, and mending that brings up the cut angle: 3775244, 3775061, 3776520.
    SpoilSubBuilders(b, b->GetCutAngleBuilder());
    EXPECT_EQ(b->validate_nothrow(), 3775244);
    b->GetDpmStepoverBuilder()->SetNumOfStepovers(1);
    EXPECT_EQ(b->validate_nothrow(), 3775061);
    // Pattern 10 is one this drive accepts, so only the vector angle without a vector is left to
    // report.
    b->GetDpmCutPatternBuilder()->SetJaCutPattern(static_cast<CB::JA_CUT_PATTERN_BUILDER_types>(10));
    EXPECT_EQ(b->validate_nothrow(), 3776520);
    // A commit validates first and writes nothing when that fails.
    EXPECT_EQ(Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3776520); }),
              std::vector<std::string>{});
    EXPECT_EQ(JournalName(b), "CAM.DmAmBuilder");
}

// Area-milling data with their own values and two from-curves, and the operation's items.
struct AreaDrive {
    Drive d;
    DPMAM* dpm;
    std::vector<SC_section*> sections;

    // The cast to DPMAM rests on code 100, for which the operation gets area-milling data. With
    // another code it would be wrong.
    explicit AreaDrive(Fixture& f) : d(AreaBoundaryDrivesWithData(f, 100)), dpm(static_cast<DPMAM*>(d.dpm))
    {
        for (int i = 0; i < 2; ++i) {
            // The sections have their points at x = 0 and x = 1. They are kept in the order added,
            // which is the order the tests expect in the list.
            sections.push_back(HOST_create_section({HOST_create_point(i, 0, 0)}));
            HOST_dpmam_add_section(dpm, sections.back()->GetObjectTag());
        }
        // The values are chosen away from the defaults, such as progression 1 against 2 and 4
        // stepovers against 0, so that a value that was not read shows up.
        dpm->set_int(277, 1);
        dpm->set_int(1712, 4);
        dpm->set_int(3038, 3);
        SCOPR_set_finish_pass(d.scopr, true);
        d.scopr->set_logical(1730, true);
        d.scopr->set_int(1780, 2);
        // Automatic centre is off and a centre of (1, 2, 3) is given, so a builder on this
        // operation makes a point there.
        d.scopr->set_logical(1737, false);
        const double center[3] = {1, 2, 3};
        d.scopr->set_point(1736, center);
        d.scopr->set_logical(1724, true);
    }
    // Each call makes a new builder on the same operation, so a test can hold several and compare
    // them.
    CB::DmAmBuilder* Builder() { return CB::DmAmBuilderFactory::Create(d.scopr, d.operation); }
};

TEST(DmAm, ReadsTheAreaMillingDataAndTheOperation)
{
    Fixture f;
    AreaDrive a(f);
    CB::DmAmBuilder* b = a.Builder();
    // These are the values from the AreaDrive constructor: 277 gives the progression, 1712 the
    // stepovers, 1730 the custom start and 1780 the steep option.
    EXPECT_EQ(b->GetCutFollowProgression(), 1);
    EXPECT_EQ(b->GetDpmStepovernum(), 4);
    EXPECT_TRUE(b->GetCustomStart());
    EXPECT_EQ(b->GetSteepOpt(), CB::JA_DM_AM_BUILDER_steep_opt_types_2);
    EXPECT_FALSE(b->GetAutoPatternCenter());
    EXPECT_EQ(b->GetOffsetDirType(), 3);
    EXPECT_TRUE(b->IsFinishPass());
    EXPECT_TRUE(b->GetRegionConnect());
    // The list shows the data's sections and ordered the loops of each as it took it.
    UICOMPJA_list* list = b->GetFromCurveList();
    ASSERT_EQ(list->count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(list->element(i), a.sections[static_cast<std::size_t>(i)]);
        // A count of 1 means the loops were ordered once for each section, when the list was
        // filled.
        EXPECT_EQ(HOST_section_loop_orders(a.sections[static_cast<std::size_t>(i)]->GetObjectTag()), 1);
    }

    // Items that do not apply keep their defaults, and nothing is written to them.
    Fixture::not_applicable(a.d.scopr, {277, 1712, 1730, 1780, 1737, 1736, 1724});
    // Item 3038 belongs to the drive data and not to the operation, so its status has to be
    // changed there.
    Fixture::not_applicable(a.dpm, {3038});
    // A new builder is needed because the first one already holds the values it read while the
    // items still applied.
    CB::DmAmBuilder* quiet = a.Builder();
    EXPECT_EQ(quiet->GetCutFollowProgression(), 2);
    EXPECT_EQ(quiet->GetDpmStepovernum(), 0);
    EXPECT_FALSE(quiet->GetCustomStart());
    EXPECT_EQ(quiet->GetSteepOpt(), 0);
    EXPECT_TRUE(quiet->GetAutoPatternCenter());
    EXPECT_EQ(quiet->GetOffsetDirType(), 0);
    EXPECT_FALSE(quiet->GetRegionConnect());
    EXPECT_EQ(quiet->GetPatternCenterPoint(), NULL_TAG);
    const std::vector<std::string> lines = Fixture::journal_of([&] { quiet->CommitTo(); });
    for (const char* absent : {"set_int(S, 277", "SCOPR_set_stepover_number", "set_logical(S, 1730",
                               "set_int(S, 1780", "set_logical(S, 1737", "set_point(S, 1736", "set_logical(S, 1724",
                               "set_int(S.dpm, 3038"})
        EXPECT_FALSE(AreaBoundaryDrivesHas(lines, absent)) << absent;
    // The finish pass was not among the items switched off, so it is still written with the value
    // true that AreaDrive gave it.
    EXPECT_TRUE(AreaBoundaryDrivesHas(lines, "SCOPR_set_finish_pass(S, true)"));
}

TEST(DmAm, PatternCentreMadeOnceAndWrittenBack)
{
    Fixture f;
    AreaDrive a(f);
    // The operation builder has made points for its own drives by now. The test counts from here
    // to see just those of the builders it makes.
    const int points = HOST_condemned_points_made(); // by the operation's own drives
    CB::DmAmBuilder* b = a.Builder();
    // An ASSERT, because the rest of the test works with this one point.
    ASSERT_EQ(HOST_condemned_points_made(), points + 1);
    const tag_t made = b->GetPatternCenterPoint();
    EXPECT_EQ(AreaBoundaryDrivesCoordinates(made), (std::vector<double>{1, 2, 3}));
    // Reading again keeps the point that exists. Making another on each update would leave points
    // behind and change the tag that callers hold.
    b->UpdateData();
    EXPECT_EQ(HOST_condemned_points_made(), points + 1);
    EXPECT_EQ(b->GetPatternCenterPoint(), made);

    // The point moved: its place goes to 1736; the finish pass to the data.
    HOST_set_point(made, 4, 5, 6);
    b->SetFinishPass(false);
    const std::vector<std::string> lines = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_TRUE(AreaBoundaryDrivesHas(lines, "set_point(S, 1736, (4, 5, 6))"));
    EXPECT_TRUE(AreaBoundaryDrivesHas(lines, "SCOPR_set_finish_pass(S, false)"));
    EXPECT_FALSE(DPMAM_ask_finish_pass(a.dpm));

    // The point it made goes with the next update once the builder is gone; one the caller gave stays.
    const tag_t given = HOST_create_point(0, 0, 0);
    CB::DmAmBuilder* other = a.Builder();
    EXPECT_EQ(HOST_condemned_points_made(), points + 2);
    const tag_t otherMade = other->GetPatternCenterPoint();
    // The made point is no longer the current one after this call, yet the builder still has to
    // remember it, or nobody would delete it.
    other->SetPatternCenterPoint(given);
    b->cascade_destroy();
    other->cascade_destroy();
    // The points go at the update and not in cascade_destroy, so the checks on their tags come
    // after this call.
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(made), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(otherMade), nullptr);
    // The builder lets go only of what it made itself. The caller's point has to survive.
    EXPECT_NE(TAG_ask_pointer_of_tag(given), nullptr);
}

TEST(DmAm, CommitWritesInOrderAndRebuildsTheSectionList)
{
    Fixture f;
    AreaDrive a(f);
    CB::DmAmBuilder* b = a.Builder();
    // The new values differ from those AreaDrive set, so each line in the journal shows the
    // setter's value and not the one that was read.
    b->SetAmPocketDir(CB::JA_DM_AM_BUILDER_am_pocket_dir_types_0);
    b->SetDpmStepovernum(6);
    b->SetSteepOpt(CB::JA_DM_AM_BUILDER_steep_opt_types_1);
    b->GetSteepAngleBuilder()->SetValue(65);
    b->SetAutoPatternCenter(true);
    b->SetRegionConnect(false);
    b->SetOffsetDirType(5);
    // The list changes: a third section, and the first no longer valid.
    SC_section* third = HOST_create_section({HOST_create_point(9, 0, 0)});
    b->GetFromCurveList()->append(third);
    // The section stays in the list but is no longer valid. The commit has to leave it out of the
    // data.
    HOST_set_section_valid(a.sections[0], false);
    b->SetSkipValidationOnCommit(true);

    const std::vector<std::string> lines = Fixture::journal_of([&] { b->CommitTo(); });
    // The centre point is written although automatic centre is now true, and the stepover count
    // comes before the steep option and its angle. The last line goes to the drive data (S.dpm)
    // and the others to the operation.
    AreaBoundaryDrivesExpectInOrder(lines, {"set_int(S, 1713, ", "set_int(S, 316, ", "set_int(S, 277, 2)",
                          "SCOPR_set_stepover_number(S, 6)", "set_logical(S, 1730, true)", "set_int(S, 1780, 1)",
                          "commit_real(S, 609, changed, 65)", "set_int(S, 270, ", "set_logical(S, 1737, true)",
                          "set_point(S, 1736, (1, 2, 3))", "SCOPR_set_finish_pass(S, true)",
                          "set_logical(S, 1724, false)", "set_int(S.dpm, 3038, 5)"});
    // SCOPR_set_stepover_number ends up in item 1712 of the drive data, the item AreaDrive set to
    // 4.
    EXPECT_EQ(a.dpm->ask_int(1712), 6);
    // The skip flag went to the cut pattern, the cut angle and the stepover.
    EXPECT_TRUE(b->GetDpmCutPatternBuilder()->CanSkipValidationOnCommit());
    EXPECT_TRUE(b->GetCutAngleBuilder()->CanSkipValidationOnCommit());
    EXPECT_TRUE(b->GetDpmStepoverBuilder()->CanSkipValidationOnCommit());

    // The valid sections of the list, in its order, each marked for the processor and with its cut data.
    const std::vector<const CAMGEOM_item_s*> items = Items(DPMAM_ask_section_list(a.dpm));
    // Two sections from the start plus the third, less the one made invalid, gives 2.
    ASSERT_EQ(items.size(), 2u);
    // The order of the list is kept: the second original section moves to the front and the
    // appended one follows.
    EXPECT_EQ(items[0]->entity, a.sections[1]->GetObjectTag());
    EXPECT_EQ(items[1]->entity, third->GetObjectTag());
    for (const CAMGEOM_item_s* item : items) {
        EXPECT_EQ(item->tolerance, 0.0);
        EXPECT_EQ(item->holeStatus, CAMGEOM_HOLES_all);
        EXPECT_EQ(item->materialSide, MATERIAL_SIDE_none);
        EXPECT_EQ(item->flag, 1);
        EXPECT_NE(item->cutapp, nullptr);
    }
    // The cut data must be reachable two ways, from the item itself and as application data of the
    // ring node under CUTAPP_KEY. Both have to give the same pointer.
    for (RING_node_s* n = DPMAM_ask_section_list(a.dpm)->first; n; n = n->next)
        EXPECT_EQ(APP_DATA__ask_app_data(n->app, CUTAPP_KEY), static_cast<CAMGEOM_item_s*>(n->data)->cutapp);
}

TEST(DmAm, UpdateDataKeepsTheListAndTheStepoverItem)
{
    Fixture f;
    AreaDrive a(f);
    CB::DmAmBuilder* b = a.Builder();
    // The pointers are kept from before the update, so the checks below can tell an object that
    // was refreshed from one that was replaced.
    UICOMPJA_list* list = b->GetFromCurveList();
    CB::AmStepoverCiBuilder* item = b->GetStepoverCiBuilder();
    CB::MillingCutAngle* angle = b->GetCutAngleBuilder();
    CB::InheritableDoubleBuilder* steep = b->GetSteepAngleBuilder();
    CB::MillingStepoverBuilder* stepover = b->GetDpmStepoverBuilder();
    // This section goes into the data behind the builder's back. The list still counts 2
    // afterwards, since an update does not read the sections again.
    HOST_dpmam_add_section(a.dpm, HOST_create_section({HOST_create_point(7, 0, 0)})->GetObjectTag());
    a.d.scopr->set_int(1780, 1);
    a.d.scopr->set_real(609, 30);
    a.dpm->set_int(3038, 8);
    b->UpdateData();
    EXPECT_EQ(b->GetSteepOpt(), 1);
    EXPECT_EQ(b->GetOffsetDirType(), 8);
    // The steep angle builder is the same object as before and has read the new value 30 from item
    // 609.
    EXPECT_EQ(b->GetSteepAngleBuilder()->GetValue(), 30);
    EXPECT_EQ(b->GetFromCurveList(), list);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(b->GetStepoverCiBuilder(), item);
    EXPECT_EQ(b->GetCutAngleBuilder(), angle);
    EXPECT_EQ(b->GetSteepAngleBuilder(), steep);
    EXPECT_EQ(b->GetDpmStepoverBuilder(), stepover);
    // The page item still points at the drive's stepover builder, which holds only because neither
    // was made anew.
    EXPECT_EQ(item->GetStepoverBuilder(), stepover);
}

TEST(DmAm, DestroyLeavesAListAnotherObjectHoldsAndTheModelsSections)
{
    Fixture f;
    AreaDrive a(f);
    CB::DmAmBuilder* b = a.Builder();
    // The tag is kept and not the pointer, because a tag can still be asked about after its object
    // is gone.
    const tag_t listTag = b->GetFromCurveList()->GetObjectTag();
    // The chain list builder refers to the same list, which gives the list a second holder.
    CB::DriveChainListBuilder* holder =
        CB::DriveChainListBuilderFactory::Create(a.d.scopr, b->GetFromCurveList(), nullptr);
    b->cascade_destroy();
    ASSERT_NE(TAG_ask_pointer_of_tag(listTag), nullptr);
    // With its last holder gone the list goes too, here without an update in between.
    holder->cascade_destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(listTag), nullptr);

    // Alone it goes with the drive, and so does a list a new one replaced (a caller may hold that one until
    // then); no section goes with them, valid or not.
    HOST_set_section_valid(a.sections[0], false);
    CB::DmAmBuilder* alone = a.Builder();
    const tag_t first = alone->GetFromCurveList()->GetObjectTag();
    // Replaces the list with a new one. The old one stays alive until the drive is destroyed.
    alone->CreateJaList();
    EXPECT_NE(TAG_ask_pointer_of_tag(first), nullptr);
    // The count is 2 although the first section is invalid: the list shows what the data hold, and
    // invalid sections are dropped only when a commit writes them.
    EXPECT_EQ(alone->GetFromCurveList()->count(), 2);
    const tag_t second = alone->GetFromCurveList()->GetObjectTag();
    alone->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(first), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(second), nullptr);
    // The sections belong to the model. Destroying the list must not take them along, and that
    // includes the invalid one.
    for (SC_section* section : a.sections)
        EXPECT_NE(TAG_ask_pointer_of_tag(section->GetObjectTag()), nullptr);
}

TEST(DmAm, UndoGivesBackEverySetterAndRead)
{
    Fixture f;
    AreaDrive a(f);
    CB::DmAmBuilder* b = a.Builder();
    // The snapshot holds every attribute as text, so a setter whose change could not be undone
    // would show up without a check of its own.
    const std::string before = ctest::Attributes(b);
    UNDO_PYX_mark_t mark = f.mark();
    b->SetAmPocketDir(CB::JA_DM_AM_BUILDER_am_pocket_dir_types_0);
    b->SetSteepOpt(CB::JA_DM_AM_BUILDER_steep_opt_types_1);
    b->SetDpmStepovernum(9);
    b->SetCustomStart(false);
    b->SetAutoPatternCenter(true);
    b->SetPatternCenterPoint(HOST_create_point(5, 5, 5));
    b->SetRegionConnect(false);
    b->SetFinishPass(false);
    b->SetOffsetDirType(7);
    // Guards the test itself. If the setters had changed nothing, the comparison after the undo
    // would pass without proving anything.
    EXPECT_NE(ctest::Attributes(b), before);
    f.undo_to(mark);
    EXPECT_EQ(ctest::Attributes(b), before);

    // What a new reading changes comes back too.
    mark = f.mark();
    a.dpm->set_int(277, 2);
    a.d.scopr->set_int(1780, 0);
    SCOPR_set_finish_pass(a.d.scopr, false);
    // The data are changed first and then read, so the undo has to give back both the values in
    // the data and the builder's copies of them.
    b->UpdateData();
    EXPECT_NE(ctest::Attributes(b), before);
    f.undo_to(mark);
    EXPECT_EQ(ctest::Attributes(b), before);
}

TEST(AmStepoverCi, NeedsAParamAndAStepover)
{
    Fixture f;
    Drive d = AreaBoundaryDrivesWithData(f, 100);
    CB::DmAmBuilder* b = CB::DmAmBuilderFactory::Create(d.scopr, d.operation);
    // The operation is valid in this call, so the missing PARAM is the only thing that can raise
    // the message.
    EXPECT_EQ(mtest::Raised([&] { CB::DmAmBuilderFactory::Create(nullptr, d.operation); }).Message(),
              std::string("DmAmBuilder class received no PARAM object."));
    EXPECT_EQ(mtest::Raised([&] { CB::AmStepoverCiBuilderFactory::Create(nullptr, b->GetDpmStepoverBuilder()); })
                  .Message(),
              std::string("AmStepoverCiBuilder class received no PARAM object."));
    // The exception is kept because both its number and its text are checked.
    const VORN::ERROR::Exception e = mtest::Raised([&] { CB::AmStepoverCiBuilderFactory::Create(d.scopr, nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(std::string(e.Message()), "AmStepoverCiBuilder class received no StepoverBuilder object.");
    EXPECT_EQ(JournalName(b->GetStepoverCiBuilder()), "CAM.AmStepoverCiBuilder");
    EXPECT_EQ(b->GetStepoverCiBuilder()->validate_nothrow(), 0);
}

// --- Boundary ---

TEST(DmBnd, DefaultsWithoutBoundaryDataStillWriteTheOperationsItems)
{
    Fixture f;
    // Code 100 gives area-milling data, so the boundary drive finds none of its own.
    Drive d = AreaBoundaryDrivesWithData(f, 100);
    // These items are set so that a builder reading them would show it: the finish pass, the first
    // display flag and region connect have to stay false all the same.
    d.scopr->set_int(202, 1);
    d.scopr->set_logical(1728, true);
    d.scopr->set_logical(1731, true);
    d.scopr->set_logical(1724, true);
    CB::DmBndBuilder* b = CB::DmBndBuilderFactory::Create(d.scopr, d.operation);
    double tolerances[2] = {};
    b->GetRegionTols(tolerances);
    EXPECT_EQ(std::vector<double>(tolerances, tolerances + 2), (std::vector<double>{0.001, 0.001}));
    // A null array must be accepted. There is nothing to compare here, the call only has to
    // return.
    b->GetRegionTols(nullptr);
    EXPECT_EQ(b->GetSideStock(), 0);
    EXPECT_EQ(b->GetFinishStock(), 0);
    EXPECT_FALSE(b->GetFinishPass());
    EXPECT_FALSE(b->GetApplyBoundary());
    EXPECT_FALSE(b->GetApplyPartSurface());
    EXPECT_FALSE(b->GetAutoPatCenter());
    EXPECT_FALSE(b->GetRegionConnect());
    EXPECT_FALSE(b->GetDispToolEnd() || b->GetDispContact() || b->GetDispContactNormal() || b->GetDispToolEndProj());
    EXPECT_EQ(b->GetPatternCenterPoint(), NULL_TAG);
    EXPECT_EQ(b->GetCornerFillerType(), 1);
    EXPECT_EQ(b->validate_nothrow(), 0);

    const std::vector<std::string> lines = Fixture::journal_of([&] { b->CommitTo(); });
    // Unlike the area-milling drive, this one writes operation items even without its own data.
    // Region connect goes from true to false here, because the default overwrites it.
    AreaBoundaryDrivesExpectInOrder(lines, {"set_int(S, 1729, 0)", "set_int(S, 277, 0)", "set_int(S, 1712, 0)",
                          "set_logical(S, 1724, false)", "set_int(S, 337, 0)", "set_int(S, 278, 0)",
                          "set_int(S, 1725, 0)", "set_logical(S, 1730, false)"});
    // These items are left alone, among them the tolerances, the side stock and the centre point.
    for (const char* absent : {"set_2d(S, 1715", "set_real(S, 334", "set_logical(S, 1737", "set_point",
                               "set_int(S, 316", "set_logical(S, 1728", "set_real(S, 600", "set_logical(S, 1731",
                               "set_int(S, 202"})
        EXPECT_FALSE(AreaBoundaryDrivesHas(lines, absent)) << absent;
    EXPECT_EQ(JournalName(b), "CAM.DmBndBuilder");
}

// Boundary data with their own values, and the operation's items.
struct BoundaryDrive {
    Drive d;
    DPMBD* dpm;

    // The cast to DPMBD rests on code 40, for which the operation gets boundary data.
    explicit BoundaryDrive(Fixture& f) : d(AreaBoundaryDrivesWithData(f, 40)), dpm(static_cast<DPMBD*>(d.dpm))
    {
        HOST_dpmbd_set_region_tols(dpm, 0.01, 0.02);
        HOST_dpmbd_set_side_stock(dpm, 0.5);
        dpm->set_int(1725, 3);
        SCOPR* s = d.scopr;
        s->set_int(1729, 1);
        s->set_logical(1737, true);
        const double center[3] = {1, 2, 3};
        s->set_point(1736, center);
        s->set_int(277, 1);
        s->set_int(1712, 5);
        s->set_logical(1724, true);
        s->set_logical(1728, true);
        s->set_real(600, 0.25);
        s->set_logical(1730, true);
        // The four display flags are set together: 1731 to 1734.
        for (int item : {1731, 1732, 1733, 1734})
            s->set_logical(item, true);
    }
    CB::DmBndBuilder* Builder() { return CB::DmBndBuilderFactory::Create(d.scopr, d.operation); }
};

TEST(DmBnd, ReadsTheBoundaryDataAndWritesThemBack)
{
    Fixture f;
    BoundaryDrive bd(f);
    // The operation's own drives made theirs.
    const int points = HOST_condemned_points_made();
    // Cut-angle page items that belong to the operation's own drives are already alive. The count
    // is compared again after the destroy to see that this builder leaves none behind.
    const std::size_t angleItems = HOST_live_objects(CB::BndCutAngleCiBuilderClassId).size();
    CB::DmBndBuilder* b = bd.Builder();
    double tolerances[2];
    b->GetRegionTols(tolerances);
    EXPECT_EQ(std::vector<double>(tolerances, tolerances + 2), (std::vector<double>{0.01, 0.02}));
    EXPECT_EQ(b->GetSideStock(), 0.5);
    EXPECT_EQ(b->GetEntirePart(), CB::JA_DM_BND_BUILDER_use_part_types_1);
    EXPECT_TRUE(b->GetAutoPatCenter());
    EXPECT_EQ(AreaBoundaryDrivesCoordinates(b->GetPatternCenterPoint()), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(b->GetBndPocketDir(), CB::JA_DM_BND_BUILDER_bnd_pocket_dir_types_1);
    EXPECT_EQ(b->GetDpmStepovernum(), 5);
    EXPECT_TRUE(b->GetRegionConnect());
    EXPECT_EQ(b->GetDpmbdIslandClean(), 3);
    EXPECT_TRUE(b->GetFinishPass());
    EXPECT_EQ(b->GetFinishStock(), 0.25);
    EXPECT_TRUE(b->GetCustomStart());
    EXPECT_TRUE(b->GetDispToolEnd() && b->GetDispContact() && b->GetDispContactNormal() && b->GetDispToolEndProj());
    // Both page items have to show the drive's own sub-builders, so that an edit on the page
    // reaches what the commit writes.
    EXPECT_EQ(b->GetBndCutAngCiBuilder()->GetCutAngleBuilder(), b->GetCutAngBuilder());
    EXPECT_EQ(b->GetBndStepoverCiBuilder()->GetStepoverBuilder(), b->GetDpmStepoverBuilder());
    // The point is made once.
    b->UpdateData();
    // One point more than before, even after the second reading.
    EXPECT_EQ(HOST_condemned_points_made(), points + 1);

    // As with area milling, the point is moved without telling the builder, and the commit has to
    // write (4, 5, 6).
    HOST_set_point(b->GetPatternCenterPoint(), 4, 5, 6);
    const std::vector<std::string> lines = Fixture::journal_of([&] { b->CommitTo(); });
    // The order is part of the expectation, including the display flags, which are written as
    // 1731, 1733, 1734 and then 1732.
    AreaBoundaryDrivesExpectInOrder(lines, {"set_2d(S, 1715, (0.01, 0.02))", "set_real(S, 334, 0.5)", "set_int(S, 1729, 1)",
                          "set_int(S, 1713, ", "set_logical(S, 1737, true)", "set_point(S, 1736, (4, 5, 6))",
                          "set_int(S, 316, ", "set_int(S, 277, 1)", "set_int(S, 270, ", "set_int(S, 1712, 5)",
                          "set_logical(S, 1724, true)", "set_int(S, 337, 0)", "set_int(S, 278, 0)",
                          "set_int(S, 1725, 3)", "set_logical(S, 1728, true)", "set_real(S, 600, 0.25)",
                          "set_logical(S, 1730, true)", "set_logical(S, 1731, true)", "set_logical(S, 1733, true)",
                          "set_logical(S, 1734, true)", "set_logical(S, 1732, true)"});

    // The data's own statuses: tolerances and side stock that do not apply there read as the defaults.
    Fixture::not_applicable(bd.dpm, {1715, 334});
    // The builder held 0.01, 0.02 and 0.5 until now. An update has to put the defaults back when
    // an item stops applying, and must not keep the old values.
    b->UpdateData();
    b->GetRegionTols(tolerances);
    EXPECT_EQ(std::vector<double>(tolerances, tolerances + 2), (std::vector<double>{0.001, 0.001}));
    EXPECT_EQ(b->GetSideStock(), 0);
    b->cascade_destroy();
    UPDATE_do_update();
    // The count is back at its start, so the page item went with the builder.
    EXPECT_EQ(HOST_live_objects(CB::BndCutAngleCiBuilderClassId).size(), angleItems);
}

// The cut pattern goes in after the operation's first item: pointed at an item an int cannot go into, it is
// refused by validation and the commit writes nothing, whatever the skip flag.
TEST(DmBnd, ACutPatternItemItCannotWriteIsRefusedBeforeTheFirstWrite)
{
    // Runs once with validation and once with the skip flag set, since the refusal has to hold in
    // both cases.
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        Fixture f;
        BoundaryDrive bd(f);
        CB::DmBndBuilder* b = bd.Builder();
        CB::CutPatternBuilder* pattern = b->GetDpmCutPatternBuilder();
        ASSERT_NE(pattern, nullptr);
        // Kept so that the item can be put back at the end of the pass.
        const int item = pattern->GetParamIndex();
        pattern->SetParamIndex(1736); // the pattern centre, a point
        // The sub-builder reports the fault itself, and the drive's validation below passes on the
        // same code.
        EXPECT_EQ(pattern->validate_nothrow(), 1630002);
        b->SetSkipValidationOnCommit(skip);
        EXPECT_EQ(b->validate_nothrow(), 1630002);
        const std::vector<std::string> lines =
            Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 1630002); });
        // An empty journal means that not even the items written ahead of the cut pattern, such as
        // 1715 and 334, went out.
        EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
        // With the old item back the drive is valid again, so the wrong item was the only fault.
        pattern->SetParamIndex(item);
        EXPECT_EQ(b->validate_nothrow(), 0);
    }
}

TEST(DmBnd, ApplyFlagsFromFillerAndControl)
{
    struct Case {
        int filler, control;
        bool boundary, part;
    };
    // With filler 1 the control decides: 0 is the boundary, 1 the part surface and 2 both. With
    // filler 0 neither applies, even when control is 2.
    const Case cases[] = {{1, 0, true, false}, {1, 1, false, true}, {1, 2, true, true}, {0, 0, false, false},
                          {0, 2, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.filler) + " " + std::to_string(c.control));
        Fixture f;
        Drive d = AreaBoundaryDrivesWithData(f, 40);
        // Item 202 holds the filler and item 24 the control. Both are set before the builder is
        // made, since it reads them then.
        d.scopr->set_int(202, c.filler);
        d.scopr->set_int(24, c.control);
        CB::DmBndBuilder* b = CB::DmBndBuilderFactory::Create(d.scopr, d.operation);
        EXPECT_EQ(b->GetApplyBoundary(), c.boundary);
        EXPECT_EQ(b->GetApplyPartSurface(), c.part);
        EXPECT_EQ(b->GetCornerFillerType(), c.filler);
        EXPECT_EQ(b->GetCornerControlMethod(), c.control);
        const std::vector<std::string> lines = Fixture::journal_of([&] { b->CommitTo(); });
        // The drive reads the two items but leaves writing them to others, so its commit must not
        // touch them.
        EXPECT_FALSE(AreaBoundaryDrivesHas(lines, "set_int(S, 24,"));
        EXPECT_FALSE(AreaBoundaryDrivesHas(lines, "set_int(S, 202,"));
    }
}

TEST(DmBnd, ScallopRemovalIsTheOperationsCleanupStatus)
{
    struct Case {
        int removal, status, written;
    };
    // The data and the operation number the clean-up differently, with 1 and 2 exchanged: removal
    // 1 is status 2 and is written as 1 again. An unknown 5 becomes 0 and is written as 0.
    for (const Case& c : {Case{1, 2, 1}, Case{2, 1, 2}, Case{0, 0, 0}, Case{5, 0, 0}}) {
        SCOPED_TRACE(c.removal);
        Fixture f;
        BoundaryDrive bd(f);
        HOST_dpmbd_set_scallop_removal(bd.dpm, c.removal);
        CB::DmBndBuilder* b = bd.Builder();
        // The status is kept in the operation builder, so making the drive builder has already
        // changed it there.
        EXPECT_EQ(bd.d.operation->GetCutWallCleanupStatus(), c.status);
        const std::string line = "set_int(S, 278, " + std::to_string(c.written) + ")";
        EXPECT_TRUE(AreaBoundaryDrivesHas(Fixture::journal_of([&] { b->CommitTo(); }), line));
    }

    Fixture f;
    BoundaryDrive bd(f);
    HOST_dpmbd_set_scallop_removal(bd.dpm, 1);
    Fixture::not_applicable(bd.dpm, {278});
    // Set to 1 beforehand so that the reset to 0 can be seen. The data hold removal 1, which would
    // give status 2 if it were read.
    bd.d.operation->SetCutWallCleanupStatus(1);
    CB::DmBndBuilder* b = bd.Builder();
    EXPECT_EQ(bd.d.operation->GetCutWallCleanupStatus(), 0);
    // The approximation is the operation's cut parameters'.
    auto* cut = dynamic_cast<CB::MillCutParameters*>(bd.d.operation->GetCutParameters());
    ASSERT_NE(cut, nullptr);
    // The flag is set after the drive builder was made, so the commit has to fetch it from the cut
    // parameters at that moment.
    cut->SetBoundaryApproximation(true);
    EXPECT_TRUE(AreaBoundaryDrivesHas(Fixture::journal_of([&] { b->CommitTo(); }), "set_int(S, 337, 1)"));

    // Without an operation there is no status or approximation to write.
    CB::DmBndBuilder* orphan = CB::DmBndBuilderFactory::Create(bd.d.scopr, nullptr);
    const std::vector<std::string> lines = Fixture::journal_of([&] { orphan->CommitTo(); });
    EXPECT_FALSE(AreaBoundaryDrivesHas(lines, "set_int(S, 278,"));
    EXPECT_FALSE(AreaBoundaryDrivesHas(lines, "set_int(S, 337,"));
}

// The operation creates every drive, whatever its code: only boundary data may change its clean-up status.
TEST(DmBnd, OtherDrivesLeaveTheCleanupStatusAlone)
{
    Fixture f;
    SCOPR* s = ctest::Contouring(f, 0);
    SCOPR_change_dpm(s, 100);
    // Set before the operation builder is made, so that it starts from this value: item 278 at 1
    // gives status 2.
    s->set_int(278, 1);
    CB::SurfaceContourBuilder* operation = CB::SurfaceContourBuilderFactory::Create(s);
    ASSERT_EQ(operation->GetCutWallCleanupStatus(), 2);
    // A boundary drive is made and updated on purpose while the data are those of area milling.
    // Reading them as its own would reset the status.
    CB::DmBndBuilderFactory::Create(s, operation)->UpdateData();
    EXPECT_EQ(operation->GetCutWallCleanupStatus(), 2);
}

TEST(DmBnd, SettersNormaliseAndValidationOrder)
{
    Fixture f;
    BoundaryDrive bd(f);
    CB::DmBndBuilder* b = bd.Builder();
    // An unknown direction becomes progression 1 here, while the area-milling drive turns one into
    // 2.
    b->SetBndPocketDir(static_cast<CB::JA_DM_BND_BUILDER_bnd_pocket_dir_types>(5));
    EXPECT_EQ(b->GetCutFollowProgression(), 1);
    b->SetBndPocketDir(CB::JA_DM_BND_BUILDER_bnd_pocket_dir_types_0);
    EXPECT_EQ(b->GetCutFollowProgression(), 2);
    EXPECT_EQ(b->GetBndPocketDir(), CB::JA_DM_BND_BUILDER_bnd_pocket_dir_types_0);
    b->SetBndPocketDir(CB::JA_DM_BND_BUILDER_bnd_pocket_dir_types_1);
    EXPECT_EQ(b->GetCutFollowProgression(), 1);
    struct Case {
        int set, stored, read;
    };
    // The setter turns unknown values such as 7 and -1 into 2, and the commit writes that 2 to
    // item 1729.
    for (Case c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{2, 2, 2}, Case{7, 2, 2}, Case{-1, 2, 2}}) {
        b->SetEntirePart(static_cast<CB::JA_DM_BND_BUILDER_use_part_types>(c.set));
        EXPECT_EQ(b->GetEntirePart(), c.read) << c.set;
        const std::string line = "set_int(S, 1729, " + std::to_string(c.stored) + ")";
        EXPECT_TRUE(AreaBoundaryDrivesHas(Fixture::journal_of([&] { b->CommitTo(); }), line));
    }
    // Reading treats an unknown value differently from the setter: 5 in the item gives 0, not 2.
    bd.d.scopr->set_int(1729, 5);
    b->UpdateData();
    EXPECT_EQ(b->GetEntirePart(), CB::JA_DM_BND_BUILDER_use_part_types_0);

    struct Tolerances {
        double first, second;
        int code;
    };
    // The first tolerance is checked before the second and each has its own code. A value as small
    // as -1e-10 still passes as zero, while NaN is refused as the first tolerance.
    for (Tolerances t : {Tolerances{-0.001, 0.001, 3775736}, Tolerances{0.001, -0.001, 3775737},
                         Tolerances{-1e-10, -1e-10, 0}, Tolerances{std::nan(""), 0, 3775736}}) {
        double tolerances[2] = {t.first, t.second};
        b->SetRegionTols(tolerances);
        EXPECT_EQ(b->validate_nothrow(), t.code) << t.first << " " << t.second;
    }
    double valid[2] = {0, 0};
    b->SetRegionTols(valid);
    // Null is ignored and the two zeros stay. Otherwise the next check might report a tolerance
    // and not the stepover number.
    b->SetRegionTols(nullptr);
    b->SetDpmStepovernum(-1);
    EXPECT_EQ(b->validate_nothrow(), 3775731);
    b->SetDpmStepovernum(0);
    // The order differs from area milling: here the cut angle comes first, then the stepover and
    // last the cut pattern, giving 3776520, 3775244 and 3775061.
    SpoilSubBuilders(b, b->GetCutAngBuilder());
    EXPECT_EQ(b->validate_nothrow(), 3776520);
    // The automatic type needs no vector, which mends the angle and lets the stepover fault
    // through.
    b->GetCutAngBuilder()->SetCutAngleType(CB::JA_CUT_ANGLE_types_automatic);
    EXPECT_EQ(b->validate_nothrow(), 3775244);
    b->GetDpmStepoverBuilder()->SetNumOfStepovers(1);
    EXPECT_EQ(b->validate_nothrow(), 3775061);
}

TEST(DmBnd, UndoGivesBackEverySetterAndRead)
{
    Fixture f;
    BoundaryDrive bd(f);
    CB::DmBndBuilder* b = bd.Builder();
    const std::string before = ctest::Attributes(b);
    UNDO_PYX_mark_t mark = f.mark();
    // Both tolerances differ from the 0.01 and 0.02 in the data, so the snapshot changes in each
    // place.
    double tolerances[2] = {0.3, 0.4};
    b->SetRegionTols(tolerances);
    b->SetEntirePart(CB::JA_DM_BND_BUILDER_use_part_types_2);
    b->SetBndPocketDir(CB::JA_DM_BND_BUILDER_bnd_pocket_dir_types_0);
    b->SetSideStock(1);
    b->SetFinishStock(2);
    b->SetDpmStepovernum(8);
    b->SetDpmbdIslandClean(1);
    b->SetCornerControlMethod(2);
    b->SetCornerFillerType(3);
    b->SetPatternCenterPoint(HOST_create_point(5, 5, 5));
    // These setters share one signature, so a loop over member pointers can call them all with
    // false.
    for (auto set : {&CB::DmBndBuilder::SetAutoPatCenter, &CB::DmBndBuilder::SetRegionConnect,
                     &CB::DmBndBuilder::SetFinishPass, &CB::DmBndBuilder::SetApplyBoundary,
                     &CB::DmBndBuilder::SetApplyPartSurface, &CB::DmBndBuilder::SetCustomStart,
                     &CB::DmBndBuilder::SetDispToolEnd, &CB::DmBndBuilder::SetDispContact,
                     &CB::DmBndBuilder::SetDispContactNormal, &CB::DmBndBuilder::SetDispToolEndProj})
        (b->*set)(false);
    // Makes sure that something changed, as otherwise the undo would have nothing to prove.
    EXPECT_NE(ctest::Attributes(b), before);
    f.undo_to(mark);
    EXPECT_EQ(ctest::Attributes(b), before);

    // A new reading of the data, tolerances and side stock among them, comes back too.
    mark = f.mark();
    HOST_dpmbd_set_region_tols(bd.dpm, 0.7, 0.8);
    HOST_dpmbd_set_side_stock(bd.dpm, 3);
    // The update has to copy the new tolerances and side stock into the builder, and the undo has
    // to take the copies back.
    b->UpdateData();
    EXPECT_NE(ctest::Attributes(b), before);
    f.undo_to(mark);
    EXPECT_EQ(ctest::Attributes(b), before);
}

TEST(BndPageItems, NeedAParamAndTheirBuilder)
{
    Fixture f;
    Drive d = AreaBoundaryDrivesWithData(f, 40);
    CB::DmBndBuilder* b = CB::DmBndBuilderFactory::Create(d.scopr, d.operation);
    EXPECT_EQ(mtest::Raised([&] { CB::DmBndBuilderFactory::Create(nullptr, d.operation); }).Message(),
              std::string("DmBndBuilder class received no PARAM object."));
    struct Case {
        // Each call is wrapped in a function so that it runs inside Raised and not while the table
        // is being built.
        std::function<void()> create;
        const char* message;
    };
    const Case cases[] = {
        {[&] { CB::BndStepoverCiBuilderFactory::Create(nullptr, b->GetDpmStepoverBuilder()); },
         "BndStepoverCiBuilder class received no PARAM object."},
        {[&] { CB::BndStepoverCiBuilderFactory::Create(d.scopr, nullptr); },
         "BndStepoverCiBuilder class received no StepoverBuilder object."},
        {[&] { CB::BndCutAngleCiBuilderFactory::Create(nullptr, b->GetCutAngBuilder()); },
         "BndCutAngleCiBuilder class received no PARAM object."},
        {[&] { CB::BndCutAngleCiBuilderFactory::Create(d.scopr, nullptr); },
         "BndCutAngleCiBuilder class received no CutAngle object."},
    };
    // All four cases share the number 3775002, so only the text tells which argument was missing.
    for (const Case& c : cases) {
        const VORN::ERROR::Exception e = mtest::Raised(c.create);
        EXPECT_EQ(e.Number(), 3775002);
        EXPECT_EQ(std::string(e.Message()), c.message);
    }
    EXPECT_EQ(JournalName(b->GetBndStepoverCiBuilder()), "CAM.BndStepoverCiBuilder");
    EXPECT_EQ(JournalName(b->GetBndCutAngCiBuilder()), "CAM.BndCutAngleCiBuilder");
    // The page items are made once and write nothing of their own.
    CB::BndStepoverCiBuilder* item = b->GetBndStepoverCiBuilder();
    b->UpdateData();
    EXPECT_EQ(b->GetBndStepoverCiBuilder(), item);
    // The item shares the drive's stepover builder, whose values the drive writes. A write here as
    // well would put them in the journal twice.
    EXPECT_EQ(Fixture::journal_of([&] { item->CommitTo(); }), std::vector<std::string>{});
}

// A destroy that an undo takes back leaves the builder knowing the centre point it made: the next destroy
// still lets it go.
TEST(CentrePoint, WhatAnUndoneDestroyBringsBackStillGoesWithTheBuilder)
{
    struct Case {
        const char* name;
        std::function<CB::CamCiBaseBuilder*(Fixture&)> make;
        std::function<tag_t(CB::CamCiBaseBuilder*)> point;
    };
    // The helper struct is a temporary in each case and is gone once the builder is returned. The
    // builder and the operation live on without it, since the struct only holds pointers to them.
    const Case cases[] = {
        {"area milling", [](Fixture& f) -> CB::CamCiBaseBuilder* { return AreaDrive(f).Builder(); },
         [](CB::CamCiBaseBuilder* b) { return static_cast<CB::DmAmBuilder*>(b)->GetPatternCenterPoint(); }},
        {"boundary", [](Fixture& f) -> CB::CamCiBaseBuilder* { return BoundaryDrive(f).Builder(); },
         [](CB::CamCiBaseBuilder* b) { return static_cast<CB::DmBndBuilder*>(b)->GetPatternCenterPoint(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        CB::CamCiBaseBuilder* b = c.make(f);
        const tag_t made = c.point(b);
        ASSERT_NE(TAG_ask_pointer_of_tag(made), nullptr);
        // The mark is set after the builder and its point exist, so the undo takes back the
        // destroy and nothing before it.
        UNDO_PYX_mark_t m = f.mark();
        b->cascade_destroy();
        f.undo_to(m);
        // The undo has to bring back the same object at the same address, because b is used again
        // below.
        ASSERT_EQ(TAG_ask_pointer_of_tag(b->GetObjectTag()), b);
        ASSERT_NE(TAG_ask_pointer_of_tag(made), nullptr);
        // The second destroy is the real test. If the undo had not restored the builder's record
        // of the point it made, the point would outlive it.
        b->cascade_destroy();
        UPDATE_do_update();
        EXPECT_EQ(TAG_ask_pointer_of_tag(made), nullptr);
    }
}

} // namespace
