// Surface regions: the features a builder makes from faces, a seed, bodies or an isocline subdivision, under an
// undo mark that a failure rolls the part back to; the features it edits; validation of its values.
#include "geometry/CamBuilder_SurfaceRegions.hpp"

#include "corvane/surface_region.hpp"
#include "dostrel/error_report.hpp"
#include "dostrel/memory.hpp"
#include "ferlow/select.hpp"
#include "glimora/isocline.hpp"
#include "kelmora/expression.hpp"
#include "kelmora/part_load.hpp"
#include "kelmora/sleep.hpp"
#include "lurrin/direction.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "varsk/occurrence.hpp"
#include "yandor/brep.hpp"
#include "zarric/name.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

// A tag stops resolving once its object is deleted, so a null pointer here means the object is
// gone.
bool surfaceRegionsAlive(tag_t tag) { return TAG_ask_pointer_of_tag(tag) != nullptr; }

// The cast is unchecked: the tag must be that of a live feature record. A deleted one gives null,
// which callers would then dereference.
FEATURE_RECORD* record(tag_t tag) { return static_cast<FEATURE_RECORD*>(TAG_ask_pointer_of_tag(tag)); }

// Writes a tag list the way the journal does, so that an expected journal line can be put together
// from the tags a test holds.
std::string tags(std::initializer_list<tag_t> list)
{
    return corvane::TagsText(list.begin(), static_cast<int>(list.size()));
}

// Tags of the live objects of one class. Tests compare its size, or its being empty, around a
// commit to see whether a rollback took away what was made. The result is a copy, so a caller may
// destroy the objects while looping over it.
std::vector<tag_t> live(int classId)
{
    std::vector<tag_t> out;
    for (VORN::OM::Object* o : HOST_live_objects(classId))
        out.push_back(o->GetObjectTag());
    return out;
}

// The faces of an explicit region, as a set.
std::set<tag_t> faces_of(tag_t feature)
{
    // The read hands back an allocated array that the caller must free, so the tags are copied
    // into the set before SM_free. A set also makes comparisons independent of the order in which
    // the feature stores its faces.
    tag_t* faces = nullptr;
    int count = 0, flag = 0;
    SR_EXPLICIT_read_parms(record(feature), &faces, &count, &flag);
    std::set<tag_t> out(faces, faces + count);
    SM_free(faces);
    return out;
}

// Flattens an object's attributes to "name=value" strings, so that its whole stored state can be
// saved and compared in one expectation, both after an undo and after a commit that should change
// nothing.
std::vector<std::string> surfaceRegionsAttributes(const VORN::OM::Object* o)
{
    std::vector<std::string> out;
    for (const HOST_Attribute& a : HOST_attributes(o))
        out.push_back(a.name + "=" + a.value);
    return out;
}

// The displayed name is allocated for the caller, so it is copied into the string before it is
// freed. A feature made without a name gives an empty string.
std::string name_of(tag_t feature)
{
    char* name = nullptr;
    FREC_ask_displayed_name(feature, &name);
    std::string out = name;
    SM_free(name);
    return out;
}

// Common ground of the tests: it makes builders, remembers them and destroys them at the end, and
// has short forms for committing, selecting and reading back what was made.
struct Regions : ::testing::Test, mtest::Fixture {
    // Holds each builder made through builder(). A test that destroys one itself must empty this
    // list, because the destructor reads every pointer in it.
    std::vector<CB::SurfaceRegions*> builders;

    // This body runs before the base fixture is torn down, so the builders go while the part and
    // its objects are still there.
    ~Regions()
    {
        for (CB::SurfaceRegions* b : builders)
            if (surfaceRegionsAlive(b->GetObjectTag()))
                b->cascade_destroy();
    }
    // With NULL_TAG the builder makes new features; with the tag of a feature it edits that one.
    // When the factory raises, push_back is never reached, so a refused tag leaves nothing in the
    // list.
    CB::SurfaceRegions* builder(tag_t feature = NULL_TAG)
    {
        builders.push_back(CB::SurfaceRegionsFactory::Create(feature));
        return builders.back();
    }
    // Gives the number commit_feature returns, 0 on success. The record it hands out is dropped,
    // since the tests read the results through created(). Some errors are raised instead of
    // returned, and those pass through here to the caller.
    static int commit(CB::SurfaceRegions* b)
    {
        FEATURE_RECORD* out = nullptr;
        return b->commit_feature(&out);
    }
    // The created features in the builder's own order, which the steep tests rely on to tell the
    // flat side from the steep one.
    static std::vector<tag_t> created(const CB::SurfaceRegions* b)
    {
        std::vector<tag_t> out;
        for (int i = 0; i < b->GetCreatedFeaturesNum(); ++i)
            out.push_back(b->GetCreatedFeature(i));
        return out;
    }
    // A body with n faces.
    static std::vector<tag_t> body_with_faces(int n, tag_t* body = nullptr)
    {
        // Each call makes a new body, so two calls give faces that a commit must put in separate
        // features. The body's tag is handed out only when the caller asks for it.
        tag_t b = HOST_create_body();
        if (body)
            *body = b;
        std::vector<tag_t> faces;
        for (int i = 0; i < n; ++i)
            faces.push_back(HOST_add_face(b));
        return faces;
    }
    static void select(SELECT_OBJECT_list* list, const std::vector<tag_t>& objects)
    {
        list->add_object_tags(static_cast<int>(objects.size()), objects.data());
    }
};

// Pins the state before any setter is called. Other tests lean on these values, for instance the
// angle of 45 that a seed feature stored without an angle shows again.
TEST_F(Regions, ANewBuilderIsOfSelectedFacesWithItsDefaults)
{
    CB::SurfaceRegions* b = builder();
    EXPECT_EQ(b->GetFeatureType(), JA_SURFACE_REGIONS_FEATURE_TYPE_SELECTED_FACES);
    EXPECT_EQ(b->GetAngleTolerance(), 45);
    EXPECT_EQ(b->GetIsoclineAngle(), 20);
    EXPECT_EQ(b->GetSurfaceRegionName(), "");
    EXPECT_EQ(b->GetCreatedFeaturesNum(), 0);
    // Nothing has been created yet, so even index 0 is out of range and raises an error instead of
    // giving a null tag.
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetCreatedFeature(0); }), 580100);
    for (SELECT_OBJECT_list* list :
         {b->GetFaceList(), b->GetBoundaryFaceList(), b->GetBodyList(), b->GetExcludedFaceList()})
        ASSERT_NE(list, nullptr);
    EXPECT_EQ(b->get_frec(), nullptr);
    EXPECT_EQ(b->ask_owning_part()->GetObjectTag(), part());
    char* journal = b->ask_journal_class_name();
    EXPECT_STREQ(journal, "CAM.SurfaceRegions");
    SM_free(journal);
}

// Two refusals with different numbers: a live object of another class gives 580106, and a tag
// whose object is deleted gives 580105.
TEST_F(Regions, TheFactoryTakesOnlyFeatureRecords)
{
    tag_t body = HOST_create_body();
    EXPECT_EQ(mtest::ErrorNumber([&] { builder(body); }), 580106);
    FEATURE_RECORD* gone = HOST_create_feature({});
    // The tag is read before the record is destroyed, as the pointer may not be used afterwards.
    tag_t goneTag = gone->GetObjectTag();
    gone->cascade_destroy();
    EXPECT_EQ(mtest::ErrorNumber([&] { builder(goneTag); }), 580105);
    builders.clear();
}

// Each row sets the builder up completely and names the one number validation should give: 3779501
// for the name, 3779502 for the seed angle, 3779503 for the cut direction, 0 for none.
TEST_F(Regions, ValidationChecksTheNameTheSeedAngleAndTheCutDirection)
{
    tag_t z = HOST_create_direction({0, 0, 0}, {0, 0, 1});
    // Opposite to z, three times as long and with another origin, yet it counts as parallel to z:
    // neither sense, length nor place lets a cut direction through.
    tag_t minusZ = HOST_create_direction({1, 1, 1}, {0, 0, -3});
    tag_t x = HOST_create_direction({0, 0, 0}, {1, 0, 0});
    struct Case {
        const char* what;
        JA_SURFACE_REGIONS_feature_types kind;
        const char* name;
        bool tangent;
        double angle;
        bool limit;
        tag_t cut;
        int expected;
    };
    const JA_SURFACE_REGIONS_feature_types seed = JA_SURFACE_REGIONS_FEATURE_TYPE_SEED;
    const JA_SURFACE_REGIONS_feature_types steep = JA_SURFACE_REGIONS_FEATURE_TYPE_STEEP;
    // The angle limit is inclusive: 1e-10 is refused and 2e-10 passes. The angle matters only for
    // a seed region that uses tangent edge angles, and the cut direction only for a steep region
    // that is limited by one and has one. A row with both a bad name and a bad angle expects the
    // name's number, so the name is checked first.
    const Case cases[] = {
        {"valid name", JA_SURFACE_REGIONS_FEATURE_TYPE_SELECTED_FACES, "WALLS", false, 45, false, 0, 0},
        {"bad name", JA_SURFACE_REGIONS_FEATURE_TYPE_SELECTED_FACES, "two words", false, 45, false, 0, 3779501},
        {"seed, angle 0", seed, "", true, 0, false, 0, 3779502},
        {"seed, angle 1e-10", seed, "", true, 1e-10, false, 0, 3779502},
        {"seed, angle above 1e-10", seed, "", true, 2e-10, false, 0, 0},
        {"seed, no tangent angles", seed, "", false, 0, false, 0, 0},
        {"angle of another kind", steep, "", true, 0, false, 0, 0},
        {"bad name first", seed, "a b", true, 0, false, 0, 3779501},
        {"cut direction parallel", steep, "", false, 45, true, minusZ, 3779503},
        {"cut direction across", steep, "", false, 45, true, x, 0},
        {"not limited", steep, "", false, 45, false, minusZ, 0},
        {"no cut direction", steep, "", false, 45, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CB::SurfaceRegions* b = builder();
        b->SetFeatureType(c.kind);
        b->SetSurfaceRegionName(c.name);
        b->SetUseTangentEdgeAngles(c.tangent);
        b->SetAngleTolerance(c.angle);
        // The same direction for all rows, so the cut column alone decides whether the two are
        // parallel.
        b->SetDirection(z);
        b->SetLimitSteepByCutDirection(c.limit);
        b->SetCutDirection(c.cut);
        EXPECT_EQ(b->validate_nothrow(), c.expected);
        // The base's number comes after the class's own.
        HOST_set_base_validation(b, 77);
        // The second call shows the order: a row with an own error keeps its number although the
        // base now fails as well, and a row that gave 0 now gives 77.
        EXPECT_EQ(b->validate_nothrow(), c.expected ? c.expected : 77);
    }
}

// A name that would be refused passes when a correction is known for it, and validation then
// writes the corrected name into the builder. A correction to the empty string is accepted too and
// leaves the region unnamed.
TEST_F(Regions, ValidationStoresTheCorrectedName)
{
    HOST_set_name_correction("a b", "a_b");
    HOST_set_name_correction("c d", "");
    CB::SurfaceRegions* b = builder();
    b->SetSurfaceRegionName("a b");
    // Set after the bad name is stored, so that undoing takes back only what validation wrote:
    // "a_b" becomes "a b" again.
    UNDO_PYX_mark_t m = mark();
    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_EQ(b->GetSurfaceRegionName(), "a_b");
    undo_to(m);
    EXPECT_EQ(b->GetSurfaceRegionName(), "a b");
    b->SetSurfaceRegionName("c d");
    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_EQ(b->GetSurfaceRegionName(), "");
}

// The faces of three bodies are selected in mixed order and must come out sorted by body: a[0] and
// a[1] together, b2[0] alone, c[0] and c[2] together. The unselected c[1] may not appear anywhere.
TEST_F(Regions, SelectedFacesMakeOneFeaturePerBodyWithTheSameName)
{
    std::vector<tag_t> a = body_with_faces(2), b2 = body_with_faces(1), c = body_with_faces(3);
    CB::SurfaceRegions* b = builder();
    b->SetSurfaceRegionName("WALLS");
    select(b->GetFaceList(), {a[0], c[0], b2[0], a[1], c[2]});
    // Started after the set-up, so that the journal holds the calls of the commit and nothing
    // else.
    start_journal();
    ASSERT_EQ(commit(b), 0);
    std::vector<std::string> lines = journal_lines();
    std::vector<tag_t> made = created(b);
    ASSERT_EQ(made.size(), 3u);
    // The groups of one body each; the order of the bodies is not the user's to rely on.
    std::set<std::set<tag_t>> groups;
    for (tag_t f : made) {
        groups.insert(faces_of(f));
        EXPECT_EQ(name_of(f), "WALLS");
    }
    EXPECT_EQ(groups, (std::set<std::set<tag_t>>{{a[0], a[1]}, {b2[0]}, {c[0], c[2]}}));
    EXPECT_EQ(lines.size(), 3u);
    for (const std::string& line : lines)
        EXPECT_EQ(line.rfind("SR_EXPLICIT_create_feature(", 0), 0u) << line;
    // Within a group the faces keep the order of selection, a[0] before a[1], even though c[0] and
    // b2[0] were picked between them. The line is searched for, not indexed, because the order of
    // the groups is left open.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "SR_EXPLICIT_create_feature(" + tags({a[0], a[1]}) + ", 1, \"WALLS\")"),
              lines.end());
    EXPECT_FALSE(VORN::OM::UndoActive()) << "the internal mark remains";
}

// The two ends of the grouping: all faces on one body give a single feature, and an empty
// selection is a failed commit with 3779504, which must still remove the builder's internal mark.
TEST_F(Regions, FacesOfOneBodyMakeOneFeatureAndNoFacesNone)
{
    std::vector<tag_t> a = body_with_faces(3);
    CB::SurfaceRegions* one = builder();
    select(one->GetFaceList(), a);
    ASSERT_EQ(commit(one), 0);
    ASSERT_EQ(created(one).size(), 1u);
    EXPECT_EQ(faces_of(created(one)[0]), std::set<tag_t>(a.begin(), a.end()));
    EXPECT_EQ(name_of(created(one)[0]), "");

    CB::SurfaceRegions* none = builder();
    EXPECT_EQ(commit(none), 3779504);
    EXPECT_EQ(none->GetCreatedFeaturesNum(), 0);
    EXPECT_FALSE(VORN::OM::UndoActive());
}

// The angle goes to the feature as text: "12.5" with tangent edge angles and an empty string
// without them, although the builder holds 12.5 in both rounds.
TEST_F(Regions, ASeedRegionPassesItsAngleOnlyWithTangentEdgeAngles)
{
    tag_t body = NULL_TAG;
    std::vector<tag_t> faces = body_with_faces(3, &body);
    for (bool tangent : {true, false}) {
        SCOPED_TRACE(tangent);
        CB::SurfaceRegions* b = builder();
        b->SetFeatureType(JA_SURFACE_REGIONS_FEATURE_TYPE_SEED);
        b->SetSeedFace(faces[0]);
        select(b->GetBoundaryFaceList(), {faces[1], faces[2]});
        b->SetTraverseInteriorEdges(true);
        b->SetUseTangentEdgeAngles(tangent);
        b->SetAngleTolerance(12.5);
        b->SetSurfaceRegionName("S");
        EXPECT_EQ(journal_of([&] { EXPECT_EQ(commit(b), 0); }),
                  (std::vector<std::string>{"SR_SEED_create_feature(" + std::to_string(faces[0]) + ", " +
                                            tags({faces[1], faces[2]}) + ", true, " + (tangent ? "\"12.5\"" : "\"\"") +
                                            ", 1, \"S\")"}));
        EXPECT_EQ(b->GetCreatedFeaturesNum(), 1);
    }
}

// One feature per selected body, in the order of selection. For the occurrence, the call must name
// the prototype's tag and not the one that was selected.
TEST_F(Regions, BodiesMakeAFeatureEachOnThePrototypeOfAnOccurrence)
{
    tag_t first = HOST_create_body(), prototype = HOST_create_body();
    tag_t occurrence = HOST_create_occurrence(prototype, NULL_TAG);
    CB::SurfaceRegions* b = builder();
    b->SetFeatureType(JA_SURFACE_REGIONS_FEATURE_TYPE_BODY);
    b->SetSurfaceRegionName("B");
    select(b->GetBodyList(), {first, occurrence});
    EXPECT_EQ(journal_of([&] { EXPECT_EQ(commit(b), 0); }),
              (std::vector<std::string>{"SR_FACES_create_feature(" + std::to_string(first) + ", 1, \"B\")",
                                        "SR_FACES_create_feature(" + std::to_string(prototype) + ", 1, \"B\")"}));
    EXPECT_EQ(b->GetCreatedFeaturesNum(), 2);
}

// Adds a body with two faces and two directions at right angles, the input of a steep region. The
// second face serves as the excluded one.
struct Steep : Regions {
    // Must stay declared before faces: members are initialised in this order, and the initialiser
    // of faces writes the new body's tag here. Declared after it, this would be set back to
    // NULL_TAG.
    tag_t body = NULL_TAG;
    std::vector<tag_t> faces = body_with_faces(2, &body);
    tag_t z = HOST_create_direction({0, 0, 0}, {0, 0, 1});
    tag_t x = HOST_create_direction({0, 0, 0}, {1, 0, 0});

    // Takes a plain int so that a test can also pass a value that is no valid choice. 0 makes the
    // steep side, 1 the flat side and 2 both.
    CB::SurfaceRegions* steep(int regions)
    {
        CB::SurfaceRegions* b = builder();
        b->SetFeatureType(JA_SURFACE_REGIONS_FEATURE_TYPE_STEEP);
        b->SetSteepBody(body);
        b->SetDirection(z);
        b->SetCutDirection(x);
        b->SetIsoclineAngle(30);
        b->SetSurfaceRegionName("ST");
        b->SetCreateRegions(static_cast<JA_SURFACE_REGIONS_create_regions_types>(regions));
        select(b->GetExcludedFaceList(), {faces[1]});
        return b;
    }
    // The journal line expected for the subdivision that steep() asks for. It repeats the values
    // set there, with the angle of 30 as text, so the two must be changed together.
    std::string iso_line() const
    {
        return "SUBDIV_ISOCLINE_create_feature(" + std::to_string(body) + ", " + tags({faces[1]}) + ", \"30\", " +
               std::to_string(z) + ", " + std::to_string(x) + ")";
    }
    // Valid only for features that a steep region's commit made, since the parameters are cast
    // without a check.
    static bool steep_side(tag_t feature)
    {
        return static_cast<SR_STEEP_PARMS*>(FREC_ask_parms_of_frec(record(feature)))->m_steep;
    }
};

// The subdivision must come first, as the two regions are made from it. It is the first of three
// journal lines but does not count among the created features, which are two.
TEST_F(Steep, BothSidesMakeTwoFeaturesTheFlatOneFirst)
{
    CB::SurfaceRegions* b = steep(2);
    start_journal();
    ASSERT_EQ(commit(b), 0);
    std::vector<std::string> lines = journal_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], iso_line());
    std::vector<tag_t> made = created(b);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_FALSE(steep_side(made[0]));
    EXPECT_TRUE(steep_side(made[1]));
    EXPECT_EQ(name_of(made[0]), "ST");
    EXPECT_EQ(name_of(made[1]), "ST");
}

// Choices 0 and 1 give one feature each, of the steep and the flat side. Choice 7 matches neither,
// so the subdivision is made but no region follows, and the commit fails and rolls back.
TEST_F(Steep, OneSideEachAndAnUnknownChoiceLeavesThePartAsItWas)
{
    const std::pair<int, bool> sides[] = {{0, true}, {1, false}};
    for (auto [regions, side] : sides) {
        CB::SurfaceRegions* b = steep(regions);
        ASSERT_EQ(commit(b), 0);
        ASSERT_EQ(b->GetCreatedFeaturesNum(), 1);
        EXPECT_EQ(steep_side(b->GetCreatedFeature(0)), side);
    }
    // Counted after the two good commits, whose subdivisions and regions stay in the part. The
    // failed commit must bring the number back to this one and not to zero.
    const std::size_t features = live(FEATURE_RECORD::ClassId).size();
    // Raised so that the assertion for the unknown choice is recorded, and put back right after
    // the commit so that later checks are not affected.
    MACH__checking_level = 1;
    CB::SurfaceRegions* none = steep(7);
    EXPECT_EQ(commit(none), 3779504);
    MACH__checking_level = 0;
    ASSERT_FALSE(HOST_assertions().empty());
    EXPECT_EQ(HOST_assertions().back().text, "FALSE");
    // The isocline subdivision made for no region goes again.
    EXPECT_EQ(live(FEATURE_RECORD::ClassId).size(), features);
    EXPECT_FALSE(VORN::OM::UndoActive());
}

// The subdivision call fails without raising a number of its own, so the builder reports the
// internal error number once and returns the general 3779504.
TEST_F(Steep, AFailedSubdivisionIsReportedAndMakesNothing)
{
    HOST_fail_feature_call("SUBDIV_ISOCLINE_create_feature", {});
    CB::SurfaceRegions* b = steep(2);
    EXPECT_EQ(commit(b), 3779504);
    ASSERT_EQ(HOST_reported_errors().size(), 1u);
    EXPECT_EQ(HOST_reported_errors()[0].code, ERROR_INTERNAL_NUMBER);
    EXPECT_TRUE(live(FEATURE_RECORD::ClassId).empty());
}

// Without its mark the builder could not roll back, so it stops before making anything. This error
// is raised to the caller, not turned into a returned number, and its text carries the code 7
// given here.
TEST_F(Regions, AMarkThatCannotBeSetIsAnInternalError)
{
    CB::SurfaceRegions* b = builder();
    select(b->GetFaceList(), body_with_faces(1));
    HOST_fail_next_mark(7);
    VORN::ERROR::Exception e = mtest::Raised([&] { commit(b); });
    EXPECT_EQ(e.Number(), ERROR_INTERNAL_NUMBER);
    EXPECT_EQ(e.Message(), "UNDO_PYX_set_mark failed code 7");
    EXPECT_TRUE(live(FEATURE_RECORD::ClassId).empty());
}

// The face is moved to a second part that is only partially loaded. While loading fails, the load
// is the only journalled call, so no creation is tried on the incomplete part.
TEST_F(Regions, APartiallyLoadedPartIsLoadedFirstAndAFailedLoadIsReported)
{
    tag_t other = HOST_create_part(0);
    tag_t body = NULL_TAG;
    std::vector<tag_t> faces = body_with_faces(1, &body);
    HOST_set_part_of_object(faces[0], other);
    HOST_set_part_partially_loaded(other, true);

    CB::SurfaceRegions* b = builder();
    select(b->GetFaceList(), faces);
    // The load fails with two errors, and just the first one, 4321, is reported.
    HOST_fail_part_load(other, {4321, 99});
    HOST_set_error_text(4321, "Part is locked");
    EXPECT_EQ(journal_of([&] { EXPECT_EQ(commit(b), 3779504); }),
              (std::vector<std::string>{"PART_ensure_parts_fully_loaded(" + std::to_string(other) + ")"}));
    ASSERT_EQ(HOST_reported_errors().size(), 1u);
    EXPECT_EQ(HOST_reported_errors()[0].code, 4321);
    EXPECT_EQ(HOST_reported_errors()[0].text, "Part is locked");

    // Clears the failure. The same builder then commits successfully, so a failed attempt does not
    // spoil it, and the feature lands in the part of the face.
    HOST_fail_part_load(other, {});
    EXPECT_EQ(commit(b), 0);
    EXPECT_FALSE(PART_partially_loaded(other));
    EXPECT_EQ(PART_ask_part_of_object(b->GetCreatedFeature(0)), other);
}

// The failure comes between two features: the first body's is made, the second call raises 4455.
// The commit must report that error, delete the first feature again and return 3779504 with none
// listed as created.
TEST_F(Regions, AnErrorAfterAFeatureRollsThePartBackAndMakesNone)
{
    std::vector<tag_t> a = body_with_faces(1), c = body_with_faces(1);
    CB::SurfaceRegions* b = builder();
    select(b->GetFaceList(), {a[0], c[0]});
    UNDO_PYX_mark_t outer = mark();
    HOST_fail_feature_call("SR_EXPLICIT_create_feature", {.after = 1, .raise = true, .error = 4455});
    EXPECT_EQ(commit(b), 3779504);
    ASSERT_EQ(HOST_reported_errors().size(), 1u);
    EXPECT_EQ(HOST_reported_errors()[0].code, 4455);
    EXPECT_EQ(HOST_reported_errors()[0].severity, 1);
    EXPECT_EQ(HOST_reported_errors()[0].text, "Error 4455");
    EXPECT_TRUE(live(FEATURE_RECORD::ClassId).empty()) << "the feature made before the error stays";
    EXPECT_EQ(b->GetCreatedFeaturesNum(), 0);
    // Only the caller's mark is left.
    EXPECT_TRUE(UNDO_PYX_ask_mark_exist(outer));
    // The builder's own mark came directly after the caller's, so its number would be outer + 1.
    // The rollback must have removed that one without touching outer.
    EXPECT_FALSE(UNDO_PYX_ask_mark_exist(outer + 1));
}

// Same failure as above but of kind 1, which is neither reported nor turned into 3779504: the
// caller gets the original number, kind and message. The rollback and the removal of the internal
// mark happen all the same.
TEST_F(Regions, AnErrorOfThePassedOnKindLeavesTheCreationUnchanged)
{
    std::vector<tag_t> a = body_with_faces(1), c = body_with_faces(1);
    CB::SurfaceRegions* b = builder();
    select(b->GetFaceList(), {a[0], c[0]});
    HOST_fail_feature_call("SR_EXPLICIT_create_feature", {.after = 1, .raise = true, .error = 4456, .kind = 1});
    VORN::ERROR::Exception e = mtest::Raised([&] { commit(b); });
    EXPECT_EQ(e.Number(), 4456);
    EXPECT_EQ(e.Kind(), 1);
    EXPECT_EQ(e.Message(), "SR_EXPLICIT_create_feature failed");
    EXPECT_TRUE(HOST_reported_errors().empty());
    EXPECT_TRUE(live(FEATURE_RECORD::ClassId).empty());
    EXPECT_FALSE(VORN::OM::UndoActive()) << "the internal mark remains";
}

// Grouping needs the body of every selected object, and a direction has none. The error is
// reported and nothing is made for the valid face that was selected before it.
TEST_F(Regions, AFaceThatIsNoFaceFailsTheGrouping)
{
    CB::SurfaceRegions* b = builder();
    tag_t direction = HOST_create_direction({0, 0, 0}, {0, 0, 1});
    select(b->GetFaceList(), {body_with_faces(1)[0], direction});
    EXPECT_EQ(commit(b), 3779504);
    ASSERT_EQ(HOST_reported_errors().size(), 1u);
    EXPECT_EQ(HOST_reported_errors()[0].code, 580106);
    EXPECT_TRUE(live(FEATURE_RECORD::ClassId).empty());
}

// ---- Editing.

TEST_F(Regions, ASeedFeatureShowsItsStoredValues)
{
    tag_t body = NULL_TAG;
    std::vector<tag_t> faces = body_with_faces(3, &body);
    // angle and flag are what the feature stores; shown and tangent are what the builder should
    // make of them. An empty angle shows the default 45 with tangent angles off, while "30" shows
    // 30 with them on.
    struct Case {
        const char* angle;
        int flag;
        double shown;
        bool tangent;
    };
    for (const Case& c : {Case{"", 0, 45, false}, Case{"30", 1, 30, true}}) {
        SCOPED_TRACE(c.angle);
        // The case's flag serves twice: as the traversal of interior edges and as the stored
        // timestamp flag. The builder shows the first as it is and the second negated.
        tag_t feature = SR_SEED_create_feature(faces[0], &faces[1], 2, c.flag == 1, c.angle, c.flag, "SEEDED");
        CB::SurfaceRegions* b = builder(feature);
        EXPECT_EQ(b->get_frec(), record(feature));
        EXPECT_EQ(b->GetFeatureType(), JA_SURFACE_REGIONS_FEATURE_TYPE_SEED);
        EXPECT_EQ(b->GetAngleTolerance(), c.shown);
        EXPECT_EQ(b->GetUseTangentEdgeAngles(), c.tangent);
        EXPECT_EQ(b->GetAtTimestamp(), c.flag == 0);
        EXPECT_EQ(b->GetTraverseInteriorEdges(), c.flag == 1);
        EXPECT_EQ(b->GetSeedFace(), faces[0]);
        EXPECT_EQ(b->GetBoundaryFaceList()->count(), 2);
        EXPECT_EQ(b->GetSurfaceRegionName(), "SEEDED");

        // Flipped, at the timestamp goes back as the negation: the stored flag flips too.
        b->SetAtTimestamp(c.flag != 0);
        // An edit must update the existing feature and then log it for update, in that order. With
        // stored flag 0 the builder shows true, is set to false, and writes 1; the angle goes back
        // as the text it came from.
        EXPECT_EQ(journal_of([&] { EXPECT_EQ(commit(b), 0); }),
                  (std::vector<std::string>{"SR_SEED_update_feature(" + std::to_string(feature) + ", " +
                                                std::to_string(faces[0]) + ", " + tags({faces[1], faces[2]}) + ", " +
                                                (c.flag == 1 ? "true" : "false") + ", " +
                                                (c.tangent ? "\"30\"" : "\"\"") + ", " +
                                                std::to_string(1 - c.flag) + ")",
                                            "UPDATE_log_object_to_update(" + std::to_string(feature) + ")"}));
    }
}

// Adds a third face to a stored pair and switches to at the timestamp, so the update carries all
// three faces and flag 0. The feature is changed in place, which is why nothing counts as created.
TEST_F(Regions, AnEditedExplicitFeatureIsUpdatedAndLogged)
{
    std::vector<tag_t> faces = body_with_faces(3);
    tag_t feature = SR_EXPLICIT_create_feature(faces.data(), 2, 1, "R");
    CB::SurfaceRegions* b = builder(feature);
    EXPECT_EQ(b->GetFeatureType(), JA_SURFACE_REGIONS_FEATURE_TYPE_SELECTED_FACES);
    EXPECT_FALSE(b->GetAtTimestamp());
    EXPECT_EQ(b->GetFaceList()->count(), 2);
    EXPECT_EQ(b->GetSurfaceRegionName(), "R");
    b->GetFaceList()->add_object_tags(1, &faces[2]);
    b->SetAtTimestamp(true);
    EXPECT_EQ(journal_of([&] { EXPECT_EQ(commit(b), 0); }),
              (std::vector<std::string>{"SR_EXPLICIT_update_feature(" + std::to_string(feature) + ", " +
                                            tags({faces[0], faces[1], faces[2]}) + ", 0)",
                                        "UPDATE_log_object_to_update(" + std::to_string(feature) + ")"}));
    EXPECT_EQ(faces_of(feature), std::set<tag_t>(faces.begin(), faces.end()));
    EXPECT_EQ(b->GetCreatedFeaturesNum(), 0);
}

// The builder has no update for a body feature. Committing one succeeds with 0, makes no
// journalled call and, above all, does not create a second feature for the same body.
TEST_F(Regions, AnEditedBodyFeatureChangesNothing)
{
    tag_t body = HOST_create_body();
    tag_t feature = SR_FACES_create_feature(body, 1, "B");
    CB::SurfaceRegions* b = builder(feature);
    // A record of no kind the builder reads fills nothing.
    EXPECT_EQ(b->GetFeatureType(), JA_SURFACE_REGIONS_FEATURE_TYPE_SELECTED_FACES);
    b->SetFeatureType(JA_SURFACE_REGIONS_FEATURE_TYPE_BODY);
    b->GetBodyList()->add_object_tags(1, &body);
    const int features = static_cast<int>(live(FEATURE_RECORD::ClassId).size());
    EXPECT_TRUE(journal_of([&] { EXPECT_EQ(commit(b), 0); }).empty());
    EXPECT_EQ(static_cast<int>(live(FEATURE_RECORD::ClassId).size()), features);
}

TEST_F(Regions, EveryListExistsForAnEditedFeatureOfAnyKind)
{
    std::vector<tag_t> faces = body_with_faces(2);
    tag_t feature = SR_EXPLICIT_create_feature(faces.data(), 2, 0, nullptr);
    CB::SurfaceRegions* b = builder(feature);
    EXPECT_TRUE(b->GetAtTimestamp());
    // The feature fills only its own face list, but the lists of the other kinds must exist as
    // well, empty, so that a change of kind does not meet a null list.
    for (SELECT_OBJECT_list* list : {b->GetBoundaryFaceList(), b->GetBodyList(), b->GetExcludedFaceList()}) {
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 0);
    }
    // Another kind on this record: its update finds a list, and the host refuses the record's kind.
    b->SetFeatureType(JA_SURFACE_REGIONS_FEATURE_TYPE_SEED);
    b->SetSeedFace(faces[0]);
    // Here the error is raised out of the commit, not returned as 3779504 as it is when a new
    // region fails.
    EXPECT_EQ(mtest::ErrorNumber([&] { commit(b); }), 580106);
    b->SetFeatureType(JA_SURFACE_REGIONS_FEATURE_TYPE_STEEP);
    EXPECT_EQ(mtest::ErrorNumber([&] { commit(b); }), 580106);
}

// An edit the host's update would refuse (parameters of another kind, a face that is none) is validation's: the
// commit is refused before it calls the update.
TEST_F(Regions, AnEditTheUpdateWouldRefuseIsRefusedBeforeItIsCalled)
{
    enum Edit { AnotherKind, NoFaceInTheList, NoSeedFace };
    for (Edit edit : {AnotherKind, NoFaceInTheList, NoSeedFace}) {
        SCOPED_TRACE(edit);
        std::vector<tag_t> faces = body_with_faces(2);
        tag_t feature = edit == NoSeedFace ? SR_SEED_create_feature(faces[0], nullptr, 0, false, "", 1, "S")
                                           : SR_EXPLICIT_create_feature(faces.data(), 2, 1, "R");
        CB::SurfaceRegions* b = builder(feature);
        // The feature is valid as it was read, so the 580106 expected below can come only from the
        // edit.
        EXPECT_EQ(b->validate_nothrow(), 0);
        switch (edit) {
        case AnotherKind:
            b->SetFeatureType(JA_SURFACE_REGIONS_FEATURE_TYPE_SEED);
            b->SetSeedFace(faces[0]);
            break;
        case NoFaceInTheList: {
            tag_t body = HOST_create_body();
            b->GetFaceList()->add_object_tags(1, &body);
            break;
        }
        case NoSeedFace: b->SetSeedFace(NULL_TAG); break;
        }
        EXPECT_EQ(b->validate_nothrow(), 580106);
        // Calls the builder's own commit(), which validates first, and not the fixture's short
        // form, which goes straight to commit_feature(). The empty journal shows that the update
        // was never reached.
        std::vector<std::string> calls =
            journal_of([&] { EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 580106); });
        // The streamed text is evaluated only when the expectation fails, that is when there is a
        // call to show, so front() is not taken of an empty list.
        EXPECT_TRUE(calls.empty()) << calls.front();
    }
}

// The feature stores three excluded faces, with the sleeping one in the middle. The builder shows
// the other two in their stored order, and the commit writes back only what the builder shows.
TEST_F(Steep, AnIsoclineFeatureShowsItsAwakeFacesAndTakesTheEdits)
{
    tag_t third = HOST_add_face(body);
    const tag_t stored[] = {faces[0], third, faces[1]};
    tag_t iso = SUBDIV_ISOCLINE_create_feature(body, stored, 3, "25", z, x);
    HOST_set_sleep_state(third, true);
    CB::SurfaceRegions* b = builder(iso);
    EXPECT_EQ(b->GetFeatureType(), JA_SURFACE_REGIONS_FEATURE_TYPE_STEEP);
    EXPECT_EQ(b->GetSteepBody(), body);
    int count = 0;
    tag_t* excluded = b->GetExcludedFaceList()->ask_object_tags(&count);
    EXPECT_EQ(std::vector<tag_t>(excluded, excluded + count), (std::vector<tag_t>{faces[0], faces[1]}));
    SM_free(excluded);
    EXPECT_EQ(b->GetDirection(), z);
    EXPECT_EQ(b->GetCutDirection(), x);
    // Not stored as such: it follows from the feature having a cut direction. Once that is cleared
    // below, a new builder on the same feature shows false.
    EXPECT_TRUE(b->GetLimitSteepByCutDirection());
    EXPECT_EQ(b->GetIsoclineAngle(), 25);
    EXPECT_EQ(b->GetSurfaceRegionName(), "");

    b->GetExcludedFaceList()->remove_object_tag(faces[0]);
    b->SetIsoclineAngle(40);
    b->SetCutDirection(NULL_TAG);
    // The edits go through setters on the parameters object, so the journal names its tag and not
    // the feature's. Only the final log call names the feature.
    const std::string p = std::to_string(FREC_ask_parms_of_frec(record(iso))->GetObjectTag());
    EXPECT_EQ(journal_of([&] { EXPECT_EQ(commit(b), 0); }),
              (std::vector<std::string>{"SUBDIV_ISOCLINE_parms::set_faces(" + p + ", " + tags({faces[1]}) + ")",
                                        "SUBDIV_ISOCLINE_parms::set_angle(" + p + ", \"40\")",
                                        "SUBDIV_ISOCLINE_parms::set_direction(" + p + ", " + std::to_string(z) + ")",
                                        "SUBDIV_ISOCLINE_parms::set_cut_direction(" + p + ", 0)",
                                        "UPDATE_log_object_to_update(" + std::to_string(iso) + ")"}));
    // A second builder reads the feature afresh, which shows that the edits reached the record.
    // One excluded face is left: faces[0] was removed by hand and the sleeping one was dropped by
    // the commit.
    CB::SurfaceRegions* again = builder(iso);
    EXPECT_EQ(again->GetIsoclineAngle(), 40);
    EXPECT_FALSE(again->GetLimitSteepByCutDirection());
    EXPECT_EQ(again->GetExcludedFaceList()->count(), 1);
}

// An edited region is updated only where the update would change it: the update makes the angle expression and the
// face references anew, which other stores may name. A first commit still drops the faces asleep.
TEST_F(Steep, ACommitWithoutAnEditUpdatesNothing)
{
    const tag_t asleep = HOST_add_face(body);
    // make creates the feature, edit changes one value through the builder, and firstUpdates tells
    // whether the very first commit, with no edit, has something to write.
    struct Case {
        const char* what;
        std::function<tag_t()> make;
        std::function<void(CB::SurfaceRegions*)> edit;
        bool firstUpdates;
    };
    const Case cases[] = {
        {"seed without an angle", [&] { return SR_SEED_create_feature(faces[0], &faces[1], 1, false, "", 1, "S"); },
         [](CB::SurfaceRegions* b) { b->SetTraverseInteriorEdges(true); }, false},
        // The same value written otherwise keeps its expression.
        {"seed with an angle", [&] { return SR_SEED_create_feature(faces[0], &faces[1], 1, true, "30.0", 0, "S"); },
         [](CB::SurfaceRegions* b) { b->SetAngleTolerance(40); }, false},
        {"isocline", [&] { return SUBDIV_ISOCLINE_create_feature(body, &faces[1], 1, "25", z, x); },
         [](CB::SurfaceRegions* b) { b->SetIsoclineAngle(40); }, false},
        {"isocline with a face asleep",
         [&] {
             const tag_t excluded[] = {asleep, faces[1]};
             return SUBDIV_ISOCLINE_create_feature(body, excluded, 2, "25", z, NULL_TAG);
         },
         [&](CB::SurfaceRegions* b) { b->SetDirection(x); }, true},
    };
    // Done before any feature is made, so the builder of the last case already finds the face
    // asleep when it reads the exclusions.
    HOST_set_sleep_state(asleep, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const tag_t feature = c.make();
        CB::SurfaceRegions* b = builder(feature);
        const VORN::OM::Object* parms = FREC_ask_parms_of_frec(record(feature));
        EXPECT_EQ(b->validate_nothrow(), 0);
        // A commit straight after opening is silent unless the case expects the sleeping face to
        // be dropped, so the journal is empty exactly when firstUpdates is false.
        EXPECT_EQ(journal_of([&] { EXPECT_EQ(commit(b), 0); }).empty(), !c.firstUpdates);
        // The first round repeats the commit with no edit at all; the second edits, commits and
        // repeats. Either way the repeated commit must find nothing left to write, including after
        // the sleeping face was dropped.
        for (bool edited : {false, true}) {
            if (edited) {
                c.edit(b);
                EXPECT_EQ(journal_of([&] { EXPECT_EQ(commit(b), 0); }).back(),
                          "UPDATE_log_object_to_update(" + std::to_string(feature) + ")");
            }
            // Taken after the commit that may write and before the one that may not, so any
            // difference afterwards is the repeated commit's doing.
            const std::vector<std::string> stored = surfaceRegionsAttributes(parms);
            const std::vector<std::string> again = journal_of([&] { EXPECT_EQ(commit(b), 0); });
            EXPECT_TRUE(again.empty()) << again.front();
            EXPECT_EQ(surfaceRegionsAttributes(parms), stored);
        }
    }
}

// ---- Undo and memory.

TEST_F(Steep, EverySetterUndoesAndNothingLeaks)
{
    // Both totals are taken once the fixture's body, faces and directions exist and before the
    // builder does, so they must be reached again when the builder and its features are gone.
    const long memory = HOST_memory_outstanding();
    const int objects = HOST_live_object_count();
    CB::SurfaceRegions* b = steep(2);
    const std::vector<std::string> before = surfaceRegionsAttributes(b);
    // Placed after steep() has set its values: undoing must return to those and not to the
    // defaults of a new builder.
    UNDO_PYX_mark_t m = mark();
    b->SetFeatureType(JA_SURFACE_REGIONS_FEATURE_TYPE_SEED);
    b->SetCreateRegions(JA_SURFACE_REGIONS_CREATE_REGIONS_STEEP);
    b->SetAngleTolerance(3);
    b->SetIsoclineAngle(4);
    b->SetTraverseInteriorEdges(true);
    b->SetUseTangentEdgeAngles(true);
    b->SetAtTimestamp(true);
    b->SetLimitSteepByCutDirection(true);
    b->SetSurfaceRegionName("OTHER");
    b->SetSeedFace(faces[0]);
    b->SetSteepBody(NULL_TAG);
    b->SetDirection(x);
    b->SetCutDirection(z);
    b->GetFaceList()->add_object_tags(1, &faces[0]);
    // Commits as a seed region within the mark, so the undo has to remove a created feature as
    // well as restore the builder's values.
    EXPECT_EQ(commit(b), 0);
    undo_to(m);
    EXPECT_EQ(surfaceRegionsAttributes(b), before);
    EXPECT_EQ(b->GetFaceList()->count(), 0);
    EXPECT_TRUE(live(FEATURE_RECORD::ClassId).empty());
    UNDO_PYX_delete_to_mark(m, nullptr);

    // The builder must still work after the undo, now with the steep values it got back.
    ASSERT_EQ(commit(b), 0);
    b->cascade_destroy();
    // The builder is already destroyed, so the list is emptied before the fixture's destructor can
    // read its pointer.
    builders.clear();
    // The features belong to the part and outlive the builder that made them, so they are
    // destroyed one by one before the totals are compared.
    for (tag_t f : live(FEATURE_RECORD::ClassId))
        record(f)->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), objects);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

} // namespace
