// Generating and keeping the spun outline of a turning boundary: the record sent to the modelling library, the
// comparison with the parameters already kept, the commit with its store or clearing step, the deletion of a
// feature the builder made, and the dialog's row list with its rows.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "ostrane/spun_outline.hpp"
#include "saltra/feature_record.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_SpunOutline.hpp"
#include "turning/CamBuilder_SpunOutlineGeom.hpp"
#include "turning/CamBuilder_SpunOutlineSet.hpp"
#include "yandor/brep.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using SpunGeom = CB::SpunOutlineGeom;

// Every test starts from the same boundary B in group G, with a solid on the part side and none on
// the blank side. Members initialise in the order they are declared, so f has to stay first: the
// group and the boundary are made through it.
struct SpunGenerationTest : ::testing::Test {
    mtest::Fixture f;
    NCGRP* g = f.group("G");
    TURN_bnd* boundary = f.make<TURN_bnd>("B", g);
    tag_t machine = HOST_create_point(0, 0, 1);
    tag_t workPlane = HOST_create_point(0, 1, 0);
    tag_t partSolid = HOST_create_body();

    void SetUp() override
    {
        boundary->set_tag(59, machine);
        boundary->set_tag(63, workPlane);
        // With 64 at 2, the tests expect the object under 63, workPlane, to reach the library as
        // the coordinate system with type 0. The one under 59, machine, is not sent as such.
        boundary->set_int(64, 2);
        // The flag picks the side, false for the part and true for the blank. A blank test that
        // needs a solid has to set its own.
        HOST_set_turn_solids(boundary, false, {partSolid});
    }

    // The number given to the factory picks the side: 3450 makes the part's builder and 3451 the
    // blank's. A commit later writes the method under the same number.
    SpunGeom* Part() { return CB::SpunOutlineGeomFactory::Create(boundary, 3450); }
    // Links the blank to its part, which method 4 needs to find the method and rows to copy.
    // Without the link that method fails.
    SpunGeom* Blank(SpunGeom* part)
    {
        SpunGeom* b = CB::SpunOutlineGeomFactory::Create(boundary, 3451);
        b->SetPartSpunOutline(part);
        return b;
    }
    // The host's log keeps growing over a test, so the names returned cover every call since the
    // last clearing, in call order. Tests that compare the whole list either clear it first or
    // count on an earlier empty state.
    static std::vector<std::string> SpunCalls()
    {
        std::vector<std::string> names;
        for (const HOST_SpunOutlineCall& c : HOST_spun_outline_calls())
            names.push_back(c.call);
        return names;
    }
    // The boundary's and the items' side of a commit, without the reads and the modelling library's calls.
    static std::vector<std::string> BoundaryWrites(const std::vector<std::string>& lines)
    {
        std::vector<std::string> kept;
        // Searching backwards from position 0 can match at the very start only, so this is a
        // prefix test. The order of the journal is kept, which lets the tests check the sequence
        // of writes.
        for (const std::string& l : lines)
            if (l.rfind("TURN_bnd::", 0) == 0 || l.rfind("set_", 0) == 0 || l.rfind("UPDATE_", 0) == 0)
                kept.push_back(l);
        return kept;
    }
    // Builds parameters with a single by-angle row, method 2. The three arrays run in parallel,
    // one entry per row, so they must keep equal lengths.
    static SPUNOUTLINE_parms AngleParms(double start, double increment, int number)
    {
        SPUNOUTLINE_parms parms;
        parms.method = 2;
        parms.startAngles = {start};
        parms.increments = {increment};
        parms.numbers = {number};
        return parms;
    }
};

TEST_F(SpunGenerationTest, ByAngleWithoutRowsSendsTheDefaultRowAndKeepsIt)
{
    SpunGeom* part = Part();
    // The builder must start without rows, or the row found after generating would not prove that
    // the default was filled in.
    ASSERT_EQ(part->GetPlanesListCount(2), 0);
    EXPECT_TRUE(part->GenerateSpunOutline(2));
    EXPECT_TRUE(part->GetDoCommit());
    EXPECT_FALSE(part->IsGeneratedFailure());
    // The default row starts at 0 and steps by 2 for 180 planes, so the last plane lies at 0 + 179
    // * 2 = 358 and the next would close the circle at 360.
    ASSERT_EQ(part->GetPlanesListCount(2), 1);
    EXPECT_EQ(part->GetStartAngle(0), 0.0);
    EXPECT_EQ(part->GetAngleIncrement(0), 2.0);
    EXPECT_EQ(part->GetAngleNumberPlanes(0), 180);

    const auto& calls = HOST_spun_outline_calls();
    ASSERT_EQ(SpunCalls(), (std::vector<std::string>{"SPUNOUTLINE_create_frec", "SPUNOUTLINE_create_mirror_feature"}));
    const HOST_SpunOutlineCall& create = calls[0];
    EXPECT_EQ(create.solids, std::vector<tag_t>{partSolid});
    EXPECT_FALSE(create.blank);
    EXPECT_EQ(create.csys, workPlane);
    EXPECT_EQ(create.csysType, 0);
    EXPECT_EQ(create.method, 2);
    EXPECT_EQ(create.count, 1);
    EXPECT_EQ(create.startAngles, std::vector<double>{0.0});
    EXPECT_EQ(create.increments, std::vector<double>{2.0});
    EXPECT_EQ(create.numbers, std::vector<int>{180});
    ASSERT_NE(part->GetFeature(), nullptr);
    // The mirror step must work on the feature that the create step has just returned, and the
    // builder must hold that same feature.
    EXPECT_EQ(calls[1].feature, part->GetFeature()->GetObjectTag());
    // A made feature is also put into a group. The deletion on destroy goes through that group.
    EXPECT_NE(FSET_frec_ask_group_of_member(part->GetFeature()), nullptr);
    part->destroy();
}

// Creating and mirroring run in sequence, and a non-zero code from either makes the whole
// generation false and raises the failure flag. If creation fails with 7, there is no feature to
// mirror and the second call is left out; if mirroring fails with 5, both calls are in the log.
TEST_F(SpunGenerationTest, ResultFollowsTheLastCallOfTheLibrary)
{
    const struct {
        const char* failing;
        int code;
        bool result;
        std::vector<std::string> calls;
    } cases[] = {
        {"", 0, true, {"SPUNOUTLINE_create_frec", "SPUNOUTLINE_create_mirror_feature"}},
        {"SPUNOUTLINE_create_mirror_feature", 5, false, {"SPUNOUTLINE_create_frec", "SPUNOUTLINE_create_mirror_feature"}},
        {"SPUNOUTLINE_create_frec", 7, false, {"SPUNOUTLINE_create_frec"}},
    };
    for (const auto& c : cases) {
        // The log is compared as a whole for each case, so calls left from the case before would
        // break the match.
        HOST_clear_spun_outline_calls();
        if (*c.failing)
            HOST_set_spun_outline_result(c.failing, c.code);
        SpunGeom* part = Part();
        EXPECT_EQ(part->GenerateSpunOutline(3), c.result) << c.failing;
        EXPECT_EQ(part->IsGeneratedFailure(), !c.result) << c.failing;
        EXPECT_EQ(SpunCalls(), c.calls) << c.failing;
        part->destroy();
        // Takes the planted code back, so that a failure meant for one case cannot reach the next.
        if (*c.failing)
            HOST_set_spun_outline_result(c.failing, 0);
    }
}

TEST_F(SpunGenerationTest, UnchangedRowsCallNothingAndAKeptFeatureIsUpdated)
{
    // Rows equal within the length tolerance to the boundary's parameters: nothing to do.
    HOST_set_spun_outline_parms(boundary, false, AngleParms(10, 1.0 + 0.0005, 4));
    SpunGeom* part = Part();
    ASSERT_EQ(part->GetPlanesListCount(2), 1);
    // The boundary keeps 1.0005 and the row now says 1.0. The difference of 0.0005 counts as
    // equal, so generation succeeds without touching the library.
    part->SetAngleIncrement(0, 1.0);
    EXPECT_TRUE(part->GenerateSpunOutline(2));
    EXPECT_TRUE(SpunCalls().empty());

    // Another number of planes with the boundary's feature: that feature is updated, none made.
    FEATURE_RECORD* kept = HOST_create_feature({});
    boundary->set_spun_outline_feature(false, kept->GetObjectTag());
    // The kept parameters say 4 planes, so 5 is a real change and gets past the comparison that
    // stopped the first run.
    part->SetAngleNumberPlanes(0, 5);
    EXPECT_TRUE(part->GenerateSpunOutline(2));
    ASSERT_EQ(SpunCalls(), std::vector<std::string>{"SPUNOUTLINE_update_frec"});
    EXPECT_EQ(HOST_spun_outline_calls()[0].feature, kept->GetObjectTag());
    // The updated feature belongs to the boundary. The builder holds a feature only when it made
    // one, so it has none to delete later.
    EXPECT_EQ(part->GetFeature(), nullptr);
    part->destroy();

    // No feature and no solids: done, without a call.
    HOST_clear_spun_outline_calls();
    // Both the feature and the solids must go: with a feature left the outline would be updated,
    // and with solids left a new one would be created.
    boundary->clear_spun_outline_feature(false);
    HOST_set_turn_solids(boundary, false, {});
    part = Part();
    // 6 differs from the 4 set at first and from the 5 tried since, so the missing call comes from
    // the missing solids and not from equal rows.
    part->SetAngleNumberPlanes(0, 6);
    EXPECT_TRUE(part->GenerateSpunOutline(2));
    EXPECT_TRUE(SpunCalls().empty());
    part->destroy();
}

TEST_F(SpunGenerationTest, MethodsThatGenerateNothing)
{
    SpunGeom* part = Part();
    // The flag is raised beforehand to show that method 0 resets it. Otherwise the check below
    // would pass on a flag that was never set.
    part->SetGeneratedFailure(true);
    EXPECT_TRUE(part->GenerateSpunOutline(0));
    EXPECT_FALSE(part->IsGeneratedFailure());
    EXPECT_FALSE(part->GetDoCommit());
    // An unknown method is reported as a failure, while method 0 is a valid choice that just has
    // nothing to make.
    EXPECT_FALSE(part->GenerateSpunOutline(9));
    EXPECT_TRUE(part->IsGeneratedFailure());

    SpunGeom* blank = CB::SpunOutlineGeomFactory::Create(boundary, 3451);
    // Method 4 copies the part, and no part is linked yet, so there is nothing to copy and the
    // call fails.
    EXPECT_FALSE(blank->GenerateSpunOutline(4));
    blank->SetPartSpunOutline(part);
    // With the part at 0 the blank has no outline to follow. That counts as success without a
    // call, unlike the missing link above.
    part->SetSpunOutlineOption(static_cast<PARAM_turn_spun_outline_type_t>(0));
    EXPECT_TRUE(blank->GenerateSpunOutline(4));
    EXPECT_TRUE(SpunCalls().empty());

    // As the part: the part's method and rows, the blank's own flag and solids.
    const tag_t blankSolid = HOST_create_body();
    HOST_set_turn_solids(boundary, true, {blankSolid});
    part->SetSpunOutlineOption(static_cast<PARAM_turn_spun_outline_type_t>(3));
    const double increments[] = {0.5};
    const int numbers[] = {3};
    const unsigned points[] = {machine};
    // Rows by points take no start angles, hence the null in their place; each row has a point, an
    // increment and a number instead.
    part->SetPlanesList(3, 1, nullptr, increments, numbers, points);
    EXPECT_TRUE(blank->GenerateSpunOutline(4));
    ASSERT_FALSE(HOST_spun_outline_calls().empty());
    // No earlier step in this test reached the library, so the first entry is the blank's own
    // create call.
    const HOST_SpunOutlineCall& create = HOST_spun_outline_calls()[0];
    EXPECT_TRUE(create.blank);
    EXPECT_EQ(create.method, 3);
    EXPECT_EQ(create.points, std::vector<tag_t>{machine});
    EXPECT_EQ(create.solids, std::vector<tag_t>{blankSolid});
    blank->destroy();
    part->destroy();

    // Off a turning boundary there is nothing to generate.
    SpunGeom* other = CB::SpunOutlineGeomFactory::Create(g, 3450);
    // The same 9 that fails on a boundary succeeds here, so the kind of object decides before the
    // method is looked at.
    EXPECT_TRUE(other->GenerateSpunOutline(9));
    EXPECT_TRUE(other->GetSolidGeometry().empty());
    other->destroy();
}

TEST_F(SpunGenerationTest, CommitWithoutChangesOnlyValidates)
{
    SpunGeom* part = Part();
    // The journal is compared unfiltered, so an unchanged builder may not even cause a logged
    // read.
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { part->CommitTo(); }).empty());
    EXPECT_TRUE(SpunCalls().empty());
    part->destroy();
}

TEST_F(SpunGenerationTest, CommitStoresTheMadeFeatureThenWritesTheRows)
{
    SpunGeom* part = Part();
    // The dialog's option is one lower than the method it selects: 1 gives method 2 here, and
    // further down 2 gives 3 and 3 gives 4.
    part->SetUiOption(static_cast<JA_CAM_SPUN_OUTLINE_GEOM_creation_types>(1));
    const auto lines = BoundaryWrites(mtest::Fixture::journal_of([&] { part->CommitTo(); }));
    FEATURE_RECORD* feature = part->GetFeature();
    ASSERT_NE(feature, nullptr);
    // The tag is taken while the builder still exists, because it is what the lookup after destroy
    // uses.
    const tag_t made = feature->GetObjectTag();
    // The feature is stored before any parameter is written. The rows follow under 3454 for
    // increments, 3455 for numbers and 3452 for start angles, here with the default row 0, 2, 180,
    // after the method under 3450.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "TURN_bnd::set_spun_outline_feature(B, false, " + std::to_string(made) + ")",
                         "set_int(B, 3450, 2)", "set_real_array(B, 3454, [2])", "set_int_array(B, 3455, [180])",
                         "set_real_array(B, 3452, [0])"}));
    EXPECT_FALSE(part->GetDoCommit());
    // Once stored, the feature is no longer the builder's to delete. If this flag stayed true,
    // destroy would take the feature away from the boundary.
    EXPECT_FALSE(part->GetDelFeatureOnDestroy());
    EXPECT_EQ(boundary->ask_spun_outline_feature(false), feature);

    // A stored feature stays with the boundary when the builder goes.
    part->destroy();
    EXPECT_NE(TAG_ask_pointer_of_tag(made), nullptr);
}

TEST_F(SpunGenerationTest, CommitByPointsWithoutSolidsFinishesTheOutline)
{
    HOST_set_turn_solids(boundary, false, {});
    SpunGeom* part = Part();
    const double increments[] = {0.5};
    const int numbers[] = {3};
    const unsigned points[] = {machine};
    part->SetPlanesList(3, 1, nullptr, increments, numbers, points);
    part->SetUiOption(static_cast<JA_CAM_SPUN_OUTLINE_GEOM_creation_types>(2));
    const auto lines = BoundaryWrites(mtest::Fixture::journal_of([&] { part->CommitTo(); }));
    // Without solids there is no feature to store, so the boundary's finishing step takes that
    // place at the head of the writes. By points, the tags go under 3453 and no start angles are
    // written under 3452.
    EXPECT_EQ(lines, (std::vector<std::string>{"TURN_bnd::finish_spun_outline(B, false)", "set_int(B, 3450, 3)",
                                               "set_real_array(B, 3454, [0.5])", "set_int_array(B, 3455, [3])",
                                               "set_tag_array(B, 3453, [" + std::to_string(machine) + "])"}));
    part->destroy();
}

TEST_F(SpunGenerationTest, BlankAsAPartWithoutOutlineIsCleared)
{
    SpunGeom* part = Part();
    part->SetSpunOutlineOption(static_cast<PARAM_turn_spun_outline_type_t>(0));
    SpunGeom* blank = Blank(part);
    blank->SetUiOption(static_cast<JA_CAM_SPUN_OUTLINE_GEOM_creation_types>(3));
    const auto lines = BoundaryWrites(mtest::Fixture::journal_of([&] { blank->CommitTo(); }));
    // The blank keeps method 4 itself under 3451, not the part's 0, and writes no rows because
    // they belong to the part. The feature step still comes first.
    EXPECT_EQ(lines, (std::vector<std::string>{"TURN_bnd::clear_spun_outline_feature(B, true)", "set_int(B, 3451, 4)"}));
    EXPECT_TRUE(blank->GetDelFeatureOnDestroy());
    EXPECT_TRUE(SpunCalls().empty());
    blank->destroy();
    part->destroy();
}

TEST_F(SpunGenerationTest, ClearedFeatureItMadeGoesWithTheBuilder)
{
    SpunGeom* part = Part();
    // Generating ahead of the commit gives the builder a feature that the boundary has not stored,
    // which is the case where destroy has something to delete.
    ASSERT_TRUE(part->GenerateSpunOutline(2));
    FEATURE_RECORD* feature = part->GetFeature();
    ASSERT_NE(feature, nullptr);
    const tag_t made = feature->GetObjectTag();
    // The group is found through its member, so its tag has to be read before destroy removes
    // both.
    const tag_t set = FSET_frec_ask_group_of_member(feature)->GetObjectTag();
    part->SetUiOption(static_cast<JA_CAM_SPUN_OUTLINE_GEOM_creation_types>(4));
    part->CommitTo();
    EXPECT_TRUE(part->GetDelFeatureOnDestroy());

    const int updates = HOST_update_count();
    const auto lines = BoundaryWrites(mtest::Fixture::journal_of([&] { part->destroy(); }));
    // The group is logged for deletion, not the feature, and the feature disappears with it. The
    // single update carries the deletion out.
    EXPECT_EQ(lines, (std::vector<std::string>{"UPDATE_log_entity_to_delete(" + std::to_string(set) + ")",
                                               "UPDATE_do_update()"}));
    EXPECT_EQ(HOST_update_count(), updates + 1);
    EXPECT_EQ(TAG_ask_pointer_of_tag(made), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(set), nullptr);
}

TEST_F(SpunGenerationTest, FailedGenerationClearsAndIsNotRetried)
{
    HOST_set_spun_outline_result("SPUNOUTLINE_create_frec", 3);
    SpunGeom* part = Part();
    part->SetUiOption(static_cast<JA_CAM_SPUN_OUTLINE_GEOM_creation_types>(1));
    const auto lines = BoundaryWrites(mtest::Fixture::journal_of([&] { part->CommitTo(); }));
    ASSERT_FALSE(lines.empty());
    // Only the first line is compared: after a failed generation the boundary's feature is cleared
    // instead of set.
    EXPECT_EQ(lines.front(), "TURN_bnd::clear_spun_outline_feature(B, false)");
    EXPECT_TRUE(part->IsGeneratedFailure());
    EXPECT_EQ(SpunCalls(), std::vector<std::string>{"SPUNOUTLINE_create_frec"});

    HOST_set_spun_outline_result("SPUNOUTLINE_create_frec", 0);
    // The library would now succeed and the commit is requested again, so a retry would show as a
    // second create in the log. The failure flag left from the first commit prevents it, and the
    // request is still used up.
    part->SetDoCommit(true);
    part->CommitTo();
    EXPECT_EQ(SpunCalls(), std::vector<std::string>{"SPUNOUTLINE_create_frec"});
    EXPECT_FALSE(part->GetDoCommit());
    part->destroy();
}

// ---- The dialog's row list ------------------------------------------------------------------------------------

TEST_F(SpunGenerationTest, RowListRefusesAWrongMethodAndAMissingBuilder)
{
    SpunGeom* part = Part();
    // Methods 2 and 3 have rows of their own; 1 and 4 do not and are refused even with a good
    // builder. The last case pairs a valid method with no builder, so the two checks are seen
    // apart by their numbers.
    const struct {
        CB::SpunOutlineGeom* geom;
        int method;
        int number;
        const char* text;
    } cases[] = {
        {part, 1, 3775001, "SpunOutline class received wrong option."},
        {part, 4, 3775001, "SpunOutline class received wrong option."},
        {nullptr, 2, 3775002, "SpunOutline class received no builder object."},
    };
    for (const auto& c : cases) {
        auto e = mtest::Raised([&] {
            CB::SpunOutlineFactory::Create(c.geom, static_cast<PARAM_turn_spun_outline_type_t>(c.method));
        });
        EXPECT_EQ(e.Number(), c.number) << c.method;
        EXPECT_EQ(std::string(e.what()), c.text) << c.method;
    }
    part->destroy();
}

TEST_F(SpunGenerationTest, RowListReadsTheRowsOrMakesOne)
{
    SpunGeom* part = Part();
    const double starts[] = {10, 20}, increments[] = {1, 2};
    const int numbers[] = {3, 0};
    part->SetPlanesList(2, 2, starts, increments, numbers, nullptr);
    CB::SpunOutline* byAngle = CB::SpunOutlineFactory::Create(part, static_cast<PARAM_turn_spun_outline_type_t>(2));
    ASSERT_EQ(byAngle->GetPlaneListLength(), 2);
    CB::SpunOutlineSet* second = byAngle->GetPlaneListElement(1);
    EXPECT_EQ(second->GetStartAngle(), 20.0);
    EXPECT_EQ(second->GetIncrement(), 2.0);
    EXPECT_EQ(second->GetNumber(), 1); // a number of 0 is kept as 1
    EXPECT_EQ(second->GetCreationMethod(), 2);
    EXPECT_FALSE(second->IsNewBuilder());
    EXPECT_TRUE(byAngle->IsSpunOutlineForPart());

    // By points without rows: one new, unfilled row, whose commit empties the builder's point rows.
    CB::SpunOutline* byPoints = CB::SpunOutlineFactory::Create(part, static_cast<PARAM_turn_spun_outline_type_t>(3));
    ASSERT_EQ(byPoints->GetPlaneListLength(), 1);
    CB::SpunOutlineSet* fresh = byPoints->GetPlaneListElement(0);
    EXPECT_TRUE(fresh->IsNewBuilder());
    EXPECT_EQ(fresh->GetStartAngle(), 0.0);
    EXPECT_EQ(fresh->GetIncrement(), 0.0);
    EXPECT_EQ(fresh->GetPoint(), NULL_TAG);
    const unsigned points[] = {machine, workPlane};
    // The point rows are set after the list was made, so the list still holds just its unfilled
    // row. Its commit replaces the two rows with none and leaves the two by-angle rows alone.
    part->SetPlanesList(3, 2, nullptr, increments, numbers, points);
    byPoints->CommitTo();
    EXPECT_EQ(part->GetPlanesListCount(3), 0);
    EXPECT_EQ(part->GetPlanesListCount(2), 2);

    // Edited rows go back on commit, in order.
    second->SetIncrement(4);
    byAngle->CommitTo();
    EXPECT_EQ(part->GetAngleIncrement(1), 4.0);
    EXPECT_EQ(part->GetAngleNumberPlanes(1), 1);

    // A row made for no list holds nothing.
    CB::SpunOutlineSet* loose = CB::SpunOutlineSetFactory::Create(nullptr, 1, 2, 0, NULL_TAG);
    EXPECT_EQ(loose->GetNumber(), 0);
    loose->destroy();
    byPoints->destroy();
    byAngle->destroy();
    part->destroy();
}

TEST_F(SpunGenerationTest, DeletedRowGoesAtOnceWithoutAnUpdate)
{
    SpunGeom* part = Part();
    const double starts[] = {10, 20, 30}, increments[] = {1, 2, 3};
    const int numbers[] = {4, 5, 6};
    part->SetPlanesList(2, 3, starts, increments, numbers, nullptr);
    CB::SpunOutline* list = CB::SpunOutlineFactory::Create(part, static_cast<PARAM_turn_spun_outline_type_t>(2));
    // The pointers are taken before the deletion because positions shift: the last row moves from
    // index 2 to index 1.
    CB::SpunOutlineSet* first = list->GetPlaneListElement(0);
    CB::SpunOutlineSet* middle = list->GetPlaneListElement(1);
    CB::SpunOutlineSet* last = list->GetPlaneListElement(2);
    // After the deletion the pointer may not be used any more, so the tag is what shows that the
    // object is gone.
    const tag_t middleTag = middle->GetObjectTag();
    const int updates = HOST_update_count();
    list->DeleteSectionPlaneSet(middle);
    ASSERT_EQ(list->GetPlaneListLength(), 2);
    EXPECT_EQ(list->GetPlaneListElement(0), first);
    EXPECT_EQ(list->GetPlaneListElement(1), last);
    EXPECT_EQ(TAG_ask_pointer_of_tag(middleTag), nullptr);
    // The row is removed through the deletion that runs no update, so one count stays as it was
    // while the other reaches 1.
    EXPECT_EQ(HOST_update_count(), updates);
    EXPECT_EQ(HOST_delete_no_update_count(), 1);

    // Held by the host, the row is out of the list but still there, logged.
    HOST_hold_logged_deletions(true);
    const tag_t lastTag = last->GetObjectTag();
    list->DeleteSectionPlaneSet(last);
    EXPECT_EQ(list->GetPlaneListLength(), 1);
    EXPECT_NE(TAG_ask_pointer_of_tag(lastTag), nullptr);
    EXPECT_EQ(HOST_logged_deletions(), std::vector<tag_t>{lastTag});
    // Lifts the hold and then runs the deletion that was left waiting, so the logged row does not
    // linger through the rest of the test.
    HOST_hold_logged_deletions(false);
    UPDATE_do_delete_no_update();

    // Appending takes a row once.
    CB::SpunOutlineSet* added = CB::SpunOutlineSetFactory::Create(list, 40, 1, 2, NULL_TAG);
    list->AppendSectionPlaneSet(added);
    list->AppendSectionPlaneSet(added);
    list->AppendSectionPlaneSet(nullptr);
    // One row was left after the two deletions. The first append makes it two; the repeated row
    // and the null change nothing.
    EXPECT_EQ(list->GetPlaneListLength(), 2);
    list->destroy();
    part->destroy();
}

TEST_F(SpunGenerationTest, SectionPlaneAnglesAndBoxComeFromTheHost)
{
    SpunGeom* blank = CB::SpunOutlineGeomFactory::Create(boundary, 3451);
    const double starts[] = {0}, increments[] = {90};
    const int numbers[] = {3};
    blank->SetPlanesList(2, 1, starts, increments, numbers, nullptr);
    CB::SpunOutline* byAngle = CB::SpunOutlineFactory::Create(blank, static_cast<PARAM_turn_spun_outline_type_t>(2));
    // The number counts the planes including the one at the start angle: 0, 0 + 90 and 0 + 2 * 90.
    EXPECT_EQ(byAngle->GetSectionPlaneAngles(), (std::vector<double>{0, 90, 180}));
    ASSERT_EQ(SpunCalls(), std::vector<std::string>{"SPUNOUTLINE_get_section_plane_angles"});
    const HOST_SpunOutlineCall& call = HOST_spun_outline_calls()[0];
    EXPECT_TRUE(call.blank);
    EXPECT_EQ(call.csys, workPlane);
    EXPECT_EQ(call.method, 2);
    EXPECT_EQ(call.count, 1);

    // Only an unfilled row: no call.
    CB::SpunOutline* byPoints = CB::SpunOutlineFactory::Create(blank, static_cast<PARAM_turn_spun_outline_type_t>(3));
    // A row without a point gives the library nothing to work with, so the result is empty and the
    // log stays at the one call made above.
    EXPECT_TRUE(byPoints->GetSectionPlaneAngles().empty());
    EXPECT_EQ(HOST_spun_outline_calls().size(), 1u);

    HOST_set_solid_boxing(boundary, true, {1, 2, 3, 4, 5, 6});
    // The caller provides the array, and it must have room for six values. The box depends on the
    // boundary's side and not on rows, so even a list with an unfilled row can answer.
    double box[6] = {};
    byPoints->GetSolidBoxing(box);
    EXPECT_EQ(box[5], 6.0);
    byPoints->destroy();
    byAngle->destroy();
    blank->destroy();
}

TEST_F(SpunGenerationTest, RegistrationsAndUndo)
{
    const struct {
        int* classId;
        int attributes;
    } classes[] = {{&CB::SpunOutlineGeomClassId, 13}, {&CB::SpunOutlineClassId, 3}, {&CB::SpunOutlineSetClassId, 6}};
    for (const auto& c : classes) {
        HOST_ClassInfo info;
        // The lookup must succeed before the fields of info are read, hence the assertion that
        // stops the test.
        ASSERT_TRUE(HOST_class_info(*c.classId, &info));
        EXPECT_EQ(info.attributeCount, c.attributes) << info.name;
        EXPECT_EQ(info.parent, std::string("VORN::CamBuilder::CamCiBaseBuilder")) << info.name;
    }

    SpunGeom* part = Part();
    CB::SpunOutline* list = CB::SpunOutlineFactory::Create(part, static_cast<PARAM_turn_spun_outline_type_t>(2));
    CB::SpunOutlineSet* row = list->GetPlaneListElement(0);
    // Gathers the state of the row, the list and the builder as plain numbers, so that one
    // comparison covers all three. The feature counts only as present or not.
    auto snapshot = [&] {
        return std::vector<double>{row->GetStartAngle(), row->GetIncrement(),         double(row->GetNumber()),
                                   double(row->GetPoint()), double(row->IsNewBuilder()), double(list->GetPlaneListLength()),
                                   double(part->GetPlanesListCount(2)), double(part->GetFeature() != nullptr)};
    };
    const auto before = snapshot();
    // The builder, list and row exist before the mark, so the undo restores their values and the
    // pointers used by the snapshot stay usable.
    const auto mark = f.mark();
    row->SetStartAngle(5);
    row->SetIncrement(6);
    row->SetNumber(7);
    row->SetPoint(machine);
    row->SetNewBuilder(true);
    // Changes the list's length as well as the row's fields; the undo has to bring the length back
    // from 2 to 1.
    list->AppendSectionPlaneSet(CB::SpunOutlineSetFactory::Create(list, 1, 1, 1, NULL_TAG));
    part->SetStartAngle(0, 3);
    part->GenerateSpunOutline(2);
    // Without this check the comparison after the undo would also pass if none of the setters had
    // changed anything.
    EXPECT_NE(snapshot(), before);
    f.undo_to(mark);
    EXPECT_EQ(snapshot(), before);
    list->destroy();
    part->destroy();
}

} // namespace
