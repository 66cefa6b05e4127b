// Machining features made by hand: the seeds and their feature type, the features their commits make (with the
// coordinate system of a floor feature), the collection that records them, the inputs of the manual feature
// dialog, and the collectors each builder deletes with itself.
#include "feature/CamBuilder_MachiningFeature.hpp"
#include "feature/CamBuilder_MachiningFeatureGeom.hpp"
#include "feature/CamBuilder_ManualFeatureBuilder.hpp"

#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "ferlow/select.hpp"
#include "hestor/feature_recognizer.hpp"
#include "hestor/ncfeat.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/point.hpp"
#include "ostrane/collector.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "yandor/brep.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;
using VORN::UString;

namespace {

// The setting each test works in: a body with two faces, `face` and `wall`, made on top of the
// host fixture, plus helpers to build seeds and to read objects back as text. The members are
// initialised in the order they are declared, so the fixture must stay first and the body before
// its faces.
struct ManualFeatureWork {
    mtest::Fixture f;
    tag_t body = HOST_create_body();
    tag_t face = HOST_add_face(body);
    tag_t wall = HOST_add_face(body);

    PART_part* part() const { return static_cast<PART_part*>(TAG_ask_pointer_of_tag(f.part())); }
    // A seed of the type over the entities.
    static CB::MachiningFeature* seed(const char* type, const std::vector<tag_t>& entities)
    {
        // A new seed already has the type "Facing", so the type is set even when it is empty: that
        // is how a test gets an untyped seed. The entities keep the order given, which the
        // recognizer's recorded call repeats.
        CB::MachiningFeature* s = CB::MachiningFeatureFactory::Create();
        s->SetFeatureType(type);
        for (tag_t t : entities)
            s->AddEntity(t);
        return s;
    }
    // Flattens an object's attributes to "name=value" lines, so that two snapshots can be compared
    // as a whole. A change in the order, the number or the value of the attributes makes them
    // differ.
    static std::vector<std::string> attributes(const VORN::OM::Object* o)
    {
        std::vector<std::string> out;
        for (const HOST_Attribute& a : HOST_attributes(o))
            out.push_back(a.name + "=" + a.value);
        return out;
    }
    // Matches a whole line, not a part of one, so the expected text must include the closing
    // bracket of a journalled call.
    static bool has(const std::vector<std::string>& lines, const std::string& line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

// The matrix is stored row by row: row 1 is elements 3, 4 and 5. The row must be 0 to 2.
std::array<double, 3> ManualRow(const double matrix[9], int row)
{
    return {matrix[3 * row], matrix[3 * row + 1], matrix[3 * row + 2]};
}

// The tolerance is absolute, which suits the small coordinates and unit vectors used here. A
// failure prints the index of the component, and the remaining components are still checked.
void ExpectManualNear(const std::array<double, 3>& actual, const std::array<double, 3>& expected)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(actual[static_cast<std::size_t>(k)], expected[static_cast<std::size_t>(k)], 1e-12) << k;
}

double ManualDot(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

TEST(MachiningFeature, SeedsAreTypedByTheirFactory)
{
    ManualFeatureWork w;
    CB::MachiningFeature* facing = CB::MachiningFeatureFactory::Create();
    CB::MachiningFeature* untyped = CB::MachiningFeatureFactory::Create(HOST_create_feature());
    // The cast gives the null a feature pointer type, so the call goes to the factory that takes a
    // feature. That one leaves the type empty even for a null, while the factory without arguments
    // sets "Facing".
    CB::MachiningFeature* nullFeature = CB::MachiningFeatureFactory::Create(static_cast<Cam::IFeature*>(nullptr));
    EXPECT_STREQ(facing->GetFeatureType().c_str(), "Facing");
    EXPECT_STREQ(untyped->GetFeatureType().c_str(), "");
    EXPECT_STREQ(nullFeature->GetFeatureType().c_str(), "");
    for (CB::MachiningFeature* s : {facing, untyped, nullFeature}) {
        EXPECT_NE(s->GetSelection(), nullptr);
        EXPECT_EQ(PART_ask_part_of_object_p(s)->GetObjectTag(), CONTEXT_ask_work_part());
        EXPECT_EQ(s->GetFaces(), nullptr);
        EXPECT_EQ(s->GetCoordinateSystem(), NULL_TAG);
    }
    // The caller owns the returned string and must free it. The check before the free is an
    // EXPECT, so a mismatch still reaches the free.
    char* journal = facing->ask_journal_class_name();
    EXPECT_STREQ(journal, "CAM.MachiningFeature");
    SM_free(journal);
}

TEST(MachiningFeature, ValidationNeedsAnEntityAndAType)
{
    ManualFeatureWork w;
    struct Case {
        const char* type;
        bool entity;
        int expected;
    };
    // A missing entity, a missing type and both together give the same answer, 1. Only the last
    // case, with both present, gives 0.
    for (const Case& c : {Case{"Facing", false, 1}, Case{"", true, 1}, Case{"", false, 1}, Case{"FLOOR", true, 0}}) {
        CB::MachiningFeature* s = w.seed(c.type, c.entity ? std::vector<tag_t>{w.face} : std::vector<tag_t>{});
        EXPECT_EQ(s->validate_nothrow(), c.expected) << c.type << " " << c.entity;
    }
    // A collector's members count as the seed's entities.
    CB::MachiningFeature* collected = w.seed("Facing", {HOST_create_collector({w.face})->GetObjectTag()});
    EXPECT_EQ(collected->validate_nothrow(), 0);
    // The collector is itself an added entity, but it has no members, so the seed counts as having
    // none and answers 1.
    CB::MachiningFeature* emptyCollector = w.seed("Facing", {HOST_create_collector({})->GetObjectTag()});
    EXPECT_EQ(emptyCollector->validate_nothrow(), 1);
}

TEST(MachiningFeature, CommitMakesANamedFeatureOfTheTypeOnTheEntities)
{
    ManualFeatureWork w;
    CB::MachiningFeature* s = w.seed("Facing", {w.face, w.wall});
    const tag_t made = s->commit();
    auto* feature = static_cast<NCFEAT*>(TAG_ask_pointer_of_tag(made));
    ASSERT_NE(feature, nullptr);
    ASSERT_TRUE(VORN::OM::IsSubClass(feature->GetClassId(), NCFEAT::ClassId));
    // A "Facing" feature gets no coordinate system, unlike the floor types.
    EXPECT_EQ(feature->AskCoordinateSystem(), nullptr);
    EXPECT_EQ(PART_ask_part_of_object(made), w.f.part());
    const std::vector<std::string>& calls = HOST_recognizer_calls();
    // The size is unsigned, so with fewer than two calls `size() - 2` would wrap round to a huge
    // index. The ASSERT stops the test before that.
    ASSERT_GE(calls.size(), 2u);
    // The feature is made from the type, the entities in the order they were added and the body
    // that owns them. Naming comes after it as the last call, since it needs the tag of the
    // finished feature.
    EXPECT_EQ(calls[calls.size() - 2], "NCFEAT_mfgftrFactory::object(Facing, [" + std::to_string(w.face) + ", " +
                                           std::to_string(w.wall) + "], " + std::to_string(w.body) + ", 4)");
    EXPECT_EQ(calls.back(), "MFM_set_names([" + std::to_string(made) + "])");
}

TEST(MachiningFeature, FloorFeaturesGetASystemAtTheFaceMidpoint)
{
    // `origin` and `z` are what the made system must show. `reversed` says whether the face runs
    // against its surface, and without `given` the host's own answer for the face is left as it
    // is.
    struct Case {
        const char* type;
        bool given;
        bool reversed;
        std::array<double, 3> origin, z;
    };
    // In the second case the surface normal is (0, 0.6, 0.8) and the face is reversed, so Z must
    // come out as (0, -0.6, -0.8). Each expected Z has length 1, as 0.36 + 0.64 = 1, so it can be
    // compared directly with a unit axis. The last case sets nothing and expects the origin with Z
    // along (0, 0, 1).
    for (const Case& c : {Case{"FLOOR_WALL", true, false, {1, 2, 3}, {0, 0.6, 0.8}},
                          Case{"FLOOR_WALL", true, true, {1, 2, 3}, {0, -0.6, -0.8}},
                          Case{"FLOOR", true, true, {-4, 0, 5}, {-1, 0, 0}},
                          Case{"FLOOR", false, false, {0, 0, 0}, {0, 0, 1}}}) {
        // The reset must come before the work is built, because the body and faces live in the
        // host and would be lost with a later reset.
        HOST_reset();
        ManualFeatureWork w;
        if (c.given) {
            // The face's own normal: the surface's one negated where the face is reversed.
            const std::array<double, 3> surface =
                c.reversed ? std::array<double, 3>{-c.z[0], -c.z[1], -c.z[2]} : c.z;
            HOST_set_face_midpoint_normal(w.face, c.origin, surface, c.reversed);
        }
        // Only the first entity has its midpoint and normal set, so the expected values also show
        // that the system is taken from that face and not from the wall.
        const tag_t made = w.seed(c.type, {w.face, w.wall})->commit();
        auto* feature = static_cast<NCFEAT*>(TAG_ask_pointer_of_tag(made));
        ASSERT_NE(feature, nullptr);
        CSYSTEM* csys = feature->AskCoordinateSystem();
        ASSERT_NE(csys, nullptr) << c.type;
        const tag_t system = csys->GetObjectTag();
        double matrix[9], origin[3];
        CSYS_ask_csys_info(&system, matrix, origin);
        const std::array<double, 3> x = ManualRow(matrix, 0), y = ManualRow(matrix, 1), z = ManualRow(matrix, 2);
        ExpectManualNear({origin[0], origin[1], origin[2]}, c.origin);
        ExpectManualNear(z, c.z);
        // The direction of X within the floor plane is left open. It must only be perpendicular to
        // Z and of length 1, and with Y = Z × X that is enough for a right-handed system of unit
        // axes.
        EXPECT_NEAR(ManualDot(x, z), 0.0, 1e-12);
        EXPECT_NEAR(ManualDot(x, x), 1.0, 1e-12);
        // Y = Z × X.
        ExpectManualNear(y, {z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2], z[0] * x[1] - z[1] * x[0]});
        EXPECT_EQ(PART_ask_part_of_object(system), w.f.part());
        EXPECT_NE(CSYSTEM_xform_parms(csys), NULL_TAG);
    }
}

TEST(MachiningFeature, CommitMakesNothingWhereItCannot)
{
    ManualFeatureWork w;
    EXPECT_EQ(w.seed("FLOOR", {})->commit(), NULL_TAG);
    EXPECT_EQ(w.seed("", {w.face})->commit(), NULL_TAG);
    // Both seeds fail their validation, so neither commit gets as far as asking the recognizer for
    // a feature.
    EXPECT_TRUE(HOST_recognizer_calls().empty());
    HOST_fail_mfgftr(true);
    HOST_set_face_midpoint_normal(w.face, {1, 1, 1}, {0, 0, 1});
    // Counted after the host is set up but before the seed is made, so the difference covers the
    // seed and whatever its commit leaves behind. A coordinate system made for the failed floor
    // feature would show up here as a third object.
    const int before = HOST_live_object_count();
    EXPECT_EQ(w.seed("FLOOR", {w.face})->commit(), NULL_TAG);
    // `rfind` with position 0 is a prefix test. As the request for the feature is also the last
    // call, no naming followed the failure.
    EXPECT_EQ(HOST_recognizer_calls().back().rfind("NCFEAT_mfgftrFactory::object(FLOOR, ", 0), 0u);
    // The seed and its selection are all that is new.
    EXPECT_EQ(HOST_live_object_count(), before + 2);
}

// The copy of a seed that deletes its collector commits what the original would, with the original deleted through
// an update.
TEST(MachiningFeature, ACopyCommitsTheEntitiesOfTheOriginalsCollectorOnceTheOriginalIsDeleted)
{
    ManualFeatureWork w;
    CB::MachiningFeature* original =
        w.seed("Facing", {HOST_create_collector({w.face, w.wall})->GetObjectTag()});
    // With this flag the collector goes when the original goes. A copy that only referred to the
    // same collector would then be left with a dead entity.
    original->SetDeleteCollectorInDestroy(true);
    auto* copy = static_cast<CB::MachiningFeature*>(OM_deep_copy_object(original, nullptr));
    ASSERT_NE(copy, nullptr);
    // Logging only queues the original; the update that follows carries out the deletion. The copy
    // must be taken before this point.
    UPDATE_log_object_to_delete(original);
    UPDATE_do_update();

    EXPECT_EQ(copy->validate_nothrow(), 0);
    const tag_t made = copy->commit();
    EXPECT_NE(TAG_ask_pointer_of_tag(made), nullptr);
    const std::vector<std::string>& calls = HOST_recognizer_calls();
    ASSERT_GE(calls.size(), 2u);
    // Both faces arrive in the order they had in the original's collector, together with the body
    // they belong to.
    EXPECT_EQ(calls[calls.size() - 2], "NCFEAT_mfgftrFactory::object(Facing, [" + std::to_string(w.face) + ", " +
                                           std::to_string(w.wall) + "], " + std::to_string(w.body) + ", 4)");
}

// A selected entity that is gone, plain or a collector, is refused by the validation with the error its commit
// raises, before the commit makes anything.
TEST(MachiningFeature, ADeadEntityIsRefusedByValidationAndCommit)
{
    for (bool collector : {false, true}) {
        SCOPED_TRACE(collector ? "a collector" : "a face");
        HOST_reset();
        ManualFeatureWork w;
        const tag_t other = HOST_add_face(w.body);
        // In the collector case only the collector is deleted and its member face stays alive, so
        // the refusal is due to the collector's own tag.
        const tag_t dead = collector ? HOST_create_collector({other})->GetObjectTag() : other;
        // The dead entity comes second, behind a live face, so a check of the first entity alone
        // would miss it. It is deleted only after it has been added, while the seed keeps the tag.
        CB::MachiningFeature* s = w.seed("FLOOR", {w.face, dead});
        OM_delete_object(TAG_ask_pointer_of_tag(dead));
        EXPECT_EQ(s->validate_nothrow(), 580105);
        const auto e = mtest::Raised([&] { s->commit(); });
        EXPECT_EQ(e.Number(), 580105);
        EXPECT_EQ(e.Message(), "Tag " + std::to_string(dead) + " names a deleted object.");
        EXPECT_TRUE(HOST_recognizer_calls().empty());
        // Without a type the seed is not committed: its answer stays.
        CB::MachiningFeature* untyped = w.seed("", {dead});
        // The missing type decides before the entities are looked at: validation answers 1 instead
        // of 580105, and the commit returns the null tag instead of raising.
        EXPECT_EQ(untyped->validate_nothrow(), 1);
        EXPECT_EQ(untyped->commit(), NULL_TAG);
    }
}

TEST(MachiningFeature, DestructionDeletesItsFaceCollector)
{
    ManualFeatureWork w;
    CB::MachiningFeature* s = w.seed("FLOOR", {w.face});
    SC_collector* faces = HOST_create_collector({w.face});
    // The tags are read before the destruction, because the pointers must not be used afterwards.
    // Looking a tag up gives null once its object is gone.
    const tag_t facesTag = faces->GetObjectTag();
    s->SetFaces(faces);
    EXPECT_EQ(s->GetFaces(), faces);
    const tag_t selection = s->GetSelection()->GetObjectTag();
    // Destroying the seed logs the face collector for deletion, and the test then runs the update
    // itself. The manual feature builder differs in this: its destruction includes the update.
    const std::vector<std::string> lines = mtest::Fixture::journal_of([&] { s->cascade_destroy(); });
    EXPECT_TRUE(w.has(lines, "UPDATE_log_entity_to_delete(" + std::to_string(facesTag) + ")"));
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(facesTag), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(selection), nullptr);
    // Only the collector is deleted; the face it collected stays in the part.
    EXPECT_NE(TAG_ask_pointer_of_tag(w.face), nullptr);
    EXPECT_EQ(HOST_live_objects(CB::MachiningFeatureClassId).size(), 0u);
}

TEST(MachiningFeatureGeom, CreationMakesAListAndSeedsOfTheTypeFacing)
{
    ManualFeatureWork w;
    CB::MachiningFeatureGeom* g = CB::MachiningFeatureGeomFactory::Create(w.part());
    ASSERT_NE(g->GetMachiningFeatures(), nullptr);
    ASSERT_NE(g->GetGeometry(), nullptr);
    EXPECT_NE(g->GetMachiningFeatures(), g->GetGeometry());
    EXPECT_EQ(g->GetNumberOfFeatures(), 0);
    EXPECT_EQ(g->validate_nothrow(), 0);
    // `CreateSeed` hands the seed out through a more general type, hence the cast. The seed is not
    // in the geometry list yet; the caller has to append it, as is done further down.
    auto* seed = dynamic_cast<CB::MachiningFeature*>(g->CreateSeed());
    ASSERT_NE(seed, nullptr);
    EXPECT_STREQ(seed->GetFeatureType().c_str(), "Facing");
    char* journal = g->ask_journal_class_name();
    EXPECT_STREQ(journal, "CAM.MachiningFeatureGeom");
    SM_free(journal);

    // Both lists go with the collection, and the seeds with the seed list.
    g->GetGeometry()->append(seed);
    const tag_t features = g->GetMachiningFeatures()->GetObjectTag(), seeds = g->GetGeometry()->GetObjectTag();
    const tag_t seedTag = seed->GetObjectTag();
    g->cascade_destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(features), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(seeds), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(seedTag), nullptr);
}

TEST(MachiningFeatureGeom, EveryCommitRecordsAFeatureOrANullEntryPerSeed)
{
    ManualFeatureWork w;
    CB::MachiningFeatureGeom* g = CB::MachiningFeatureGeomFactory::Create(w.part());
    UICOMPJA_list* seeds = g->GetGeometry();
    seeds->append(w.seed("Facing", {w.face}));
    seeds->append(w.seed("FLOOR", {})); // fails its validation
    seeds->append(w.seed("FLOOR_WALL", {w.wall}));

    // A commit adds one entry per seed, in list order, and keeps the earlier entries. With three
    // seeds the entries are 0 to 2, then 3 to 5, then 6 to 8.
    g->CommitTo();
    ASSERT_EQ(g->GetNumberOfFeatures(), 3);
    EXPECT_NE(g->GetFeature(0), nullptr);
    EXPECT_EQ(g->GetFeature(1), nullptr);
    ASSERT_NE(g->GetFeature(2), nullptr);
    EXPECT_NE(g->GetFeature(2)->AskCoordinateSystem(), nullptr);
    EXPECT_NE(g->GetFeature(0), g->GetFeature(2));

    // With the recognizer failing, the commit raises nothing: every seed gets a null entry, so the
    // entries still line up with the seeds.
    HOST_fail_mfgftr(true);
    g->CommitTo();
    ASSERT_EQ(g->GetNumberOfFeatures(), 6);
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(g->GetFeature(i), nullptr) << i;

    HOST_fail_mfgftr(false);
    g->CommitTo();
    ASSERT_EQ(g->GetNumberOfFeatures(), 9);
    EXPECT_NE(g->GetFeature(6), nullptr);
    EXPECT_NE(g->GetFeature(6), g->GetFeature(0));
    // Two features from the first commit, none from the second and two from the third. A later
    // commit makes new features and leaves the earlier ones alive.
    EXPECT_EQ(HOST_live_objects(NCFEAT::ClassId).size(), 4u);

    // Nine entries make 8 the last valid index, so 9 is the first one past the end. An index out
    // of range raises an error, which sets it apart from a null entry.
    EXPECT_EQ(mtest::ErrorNumber([&] { g->GetFeature(9); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { g->GetFeature(-1); }), 580100);
}

// A seed the commit refuses, first or later in the list (an entity that is gone, plain or a collector, or a first
// entity with no body): the collection's commit raises that seed's error before any seed makes its feature, so
// nothing is made or recorded. The collection's own validation answers 0 as it always does.
TEST(MachiningFeatureGeom, ASeedThatRefusesStopsTheCommitBeforeAnythingIsMade)
{
    enum Bad { DeadFace, DeadCollector, Bodiless };
    // Three kinds of bad entity, each in the first and in the last seed, make six cases. With the
    // bad seed last, two good seeds come before it, and these must not have made their features
    // either.
    for (Bad bad : {DeadFace, DeadCollector, Bodiless})
        for (int badAt : {0, 2}) {
            SCOPED_TRACE("case " + std::to_string(bad) + " in seed " + std::to_string(badAt));
            HOST_reset();
            ManualFeatureWork w;
            const tag_t other = HOST_add_face(w.body);
            // The dead collector holds a face that stays alive. The point is never deleted: it is
            // refused because it belongs to no body, and so it has an error number of its own.
            const tag_t entity = bad == DeadFace        ? other
                                 : bad == DeadCollector ? HOST_create_collector({other})->GetObjectTag()
                                                        : HOST_create_point(1, 2, 3);
            CB::MachiningFeatureGeom* g = CB::MachiningFeatureGeomFactory::Create(w.part());
            for (int i = 0; i < 3; ++i)
                g->GetGeometry()->append(w.seed(i == 1 ? "Facing" : "FLOOR", {i == badAt ? entity : w.face}));
            // Deleted once the seeds are complete, so that each seed was built with an entity that
            // was alive at the time.
            if (bad != Bodiless)
                OM_delete_object(TAG_ask_pointer_of_tag(entity));

            EXPECT_EQ(g->validate_nothrow(), 0);
            const auto e = mtest::Raised([&] { g->CommitTo(); });
            if (bad == Bodiless) {
                EXPECT_EQ(e.Number(), 580106);
            } else {
                EXPECT_EQ(e.Number(), 580105);
                EXPECT_EQ(e.Message(), "Tag " + std::to_string(entity) + " names a deleted object.");
            }
            // The feature services' record: no feature made, none named.
            EXPECT_EQ(HOST_recognizer_calls(), std::vector<std::string>{});
            EXPECT_EQ(HOST_live_objects(NCFEAT::ClassId).size(), 0u);
            EXPECT_EQ(g->GetNumberOfFeatures(), 0);
        }
}

// A recorded feature that is gone reads as none, however it went; one an undo brings back reads again.
TEST(MachiningFeatureGeom, AFeatureThatIsGoneReadsAsNone)
{
    enum Way { Deleted, DeletedThenUndone, MakingUndone };
    for (Way way : {Deleted, DeletedThenUndone, MakingUndone}) {
        HOST_reset();
        ManualFeatureWork w;
        CB::MachiningFeatureGeom* g = CB::MachiningFeatureGeomFactory::Create(w.part());
        g->GetGeometry()->append(w.seed("FLOOR", {w.face}));
        g->CommitTo();
        ASSERT_EQ(g->GetNumberOfFeatures(), 1) << way;
        // Kept as a plain pointer to compare with later reads. The cast below gives the feature as
        // an object the host can delete.
        Cam::IFeature* kept = g->GetFeature(0);
        ASSERT_NE(kept, nullptr) << way;
        auto* first = dynamic_cast<NCFEAT*>(kept);
        ASSERT_NE(first, nullptr) << way;

        if (way == MakingUndone) {
            // Set after the first commit, so the undo takes back only the second feature and its
            // entry, and the first stays as it was.
            const UNDO_PYX_mark_t mark = w.f.mark();
            g->CommitTo();
            ASSERT_EQ(g->GetNumberOfFeatures(), 2);
            const tag_t made = dynamic_cast<NCFEAT*>(g->GetFeature(1))->GetObjectTag();
            w.f.undo_to(mark);
            EXPECT_EQ(TAG_ask_pointer_of_tag(made), nullptr);
            // The entry goes with the feature: asked for, it is out of range, never the feature that was.
            EXPECT_EQ(g->GetNumberOfFeatures(), 1);
            EXPECT_EQ(mtest::ErrorNumber([&] { g->GetFeature(1); }), 580100);
            EXPECT_EQ(g->GetFeature(0), kept);
            continue;
        }
        // The mark has to be set before the deletion for the undo to bring the feature back. The
        // plain deletion never uses it.
        const UNDO_PYX_mark_t mark = way == DeletedThenUndone ? w.f.mark() : UNDO_PYX_mark_t{};
        OM_delete_object(first);
        EXPECT_EQ(g->GetFeature(0), nullptr) << way;
        // Deleting the feature empties its entry but does not remove it, so the later indices do
        // not shift. Undoing the commit, as above, does remove the entry.
        EXPECT_EQ(g->GetNumberOfFeatures(), 1) << way;
        if (way == DeletedThenUndone) {
            w.f.undo_to(mark);
            // The undo restores the feature at its old address, so the pointer kept from before
            // compares equal, and its coordinate system can be read again.
            EXPECT_EQ(g->GetFeature(0), kept);
            EXPECT_NE(g->GetFeature(0)->AskCoordinateSystem(), nullptr);
        }
    }
}

TEST(ManualFeatureBuilder, HoldsItsInputsAndCommitsNothing)
{
    ManualFeatureWork w;
    CB::ManualFeatureBuilder* b = CB::ManualFeatureBuilderFactory::Create(w.part());
    EXPECT_STREQ(b->GetName(), "");
    EXPECT_EQ(b->GetFloorFaces(), nullptr);
    EXPECT_EQ(b->GetWallFaces(), nullptr);
    EXPECT_STREQ(b->GetSid(), "CAM.ManualFeatureBuilder");
    EXPECT_EQ(b->ask_sid_context(), w.part());
    char* journal = b->ask_journal_class_name();
    EXPECT_STREQ(journal, "CAM.ManualFeatureBuilder");
    SM_free(journal);

    b->SetName("Pocket 1");
    EXPECT_STREQ(b->GetName(), "Pocket 1");
    // A null name is taken as an empty one, so `GetName` gives an empty string and not a null
    // pointer.
    b->SetName(nullptr);
    EXPECT_STREQ(b->GetName(), "");
    SC_collector* floor = HOST_create_collector({w.face});
    SC_collector* wall = HOST_create_collector({w.wall});
    b->SetFloorFaces(floor);
    b->SetWallFaces(wall);
    EXPECT_EQ(b->GetFloorFaces(), floor);
    EXPECT_EQ(b->GetWallFaces(), wall);

    // The live tags and the builder's attributes are recorded with all inputs set, so the checks
    // below show that neither validation nor commit makes, deletes or changes anything.
    const std::vector<tag_t> live = HOST_live_tags();
    const std::vector<std::string> before = w.attributes(b);
    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_EQ(mtest::Fixture::journal_of([&] { EXPECT_EQ(b->commit(), NULL_TAG); }), std::vector<std::string>{});
    EXPECT_EQ(HOST_live_tags(), live);
    EXPECT_EQ(w.attributes(b), before);
}

TEST(ManualFeatureBuilder, DestructionDeletesBothCollectorsAndUpdates)
{
    ManualFeatureWork w;
    CB::ManualFeatureBuilder* b = CB::ManualFeatureBuilderFactory::Create(w.part());
    const tag_t floor = HOST_create_collector({w.face})->GetObjectTag();
    const tag_t wall = HOST_create_collector({w.wall})->GetObjectTag();
    b->SetFloorFaces(static_cast<SC_collector*>(TAG_ask_pointer_of_tag(floor)));
    b->SetWallFaces(static_cast<SC_collector*>(TAG_ask_pointer_of_tag(wall)));
    // Compared as a difference, because setting up may already have run updates. Both collectors
    // go in a single update, which the destruction runs itself.
    const int updates = HOST_update_count();
    const std::vector<std::string> lines = mtest::Fixture::journal_of([&] { b->cascade_destroy(); });
    EXPECT_TRUE(w.has(lines, "UPDATE_log_entity_to_delete(" + std::to_string(floor) + ")"));
    EXPECT_TRUE(w.has(lines, "UPDATE_log_entity_to_delete(" + std::to_string(wall) + ")"));
    EXPECT_EQ(HOST_update_count(), updates + 1);
    EXPECT_EQ(TAG_ask_pointer_of_tag(floor), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(wall), nullptr);
    EXPECT_NE(TAG_ask_pointer_of_tag(w.face), nullptr);

    // Without collectors, and with one collector in both places, it still updates once.
    CB::ManualFeatureBuilder* bare = CB::ManualFeatureBuilderFactory::Create(w.part());
    bare->cascade_destroy();
    EXPECT_EQ(HOST_update_count(), updates + 2);
    CB::ManualFeatureBuilder* shared = CB::ManualFeatureBuilderFactory::Create(w.part());
    // The same collector is set as floor and wall, so the destruction comes across it twice and
    // has to cope with that; afterwards its tag names nothing.
    SC_collector* both = HOST_create_collector({w.face});
    const tag_t bothTag = both->GetObjectTag();
    shared->SetFloorFaces(both);
    shared->SetWallFaces(both);
    shared->cascade_destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(bothTag), nullptr);
    EXPECT_EQ(HOST_live_objects(CB::ManualFeatureBuilderClassId).size(), 0u);
}

TEST(ManualFeatures, UndoToAMarkTakesEverySetterBack)
{
    ManualFeatureWork w;
    CB::ManualFeatureBuilder* b = CB::ManualFeatureBuilderFactory::Create(w.part());
    CB::MachiningFeature* s = w.seed("FLOOR", {w.face});
    CB::MachiningFeatureGeom* g = CB::MachiningFeatureGeomFactory::Create(w.part());
    g->GetGeometry()->append(w.seed("Facing", {w.wall}));
    // Committed before the mark, so the collection already holds one recorded feature that the
    // undo must leave in place.
    g->CommitTo();
    const std::vector<std::string> builderBefore = w.attributes(b), seedBefore = w.attributes(s),
                                   geomBefore = w.attributes(g);
    const UNDO_PYX_mark_t mark = w.f.mark();
    b->SetName("Slot");
    b->SetFloorFaces(HOST_create_collector({w.face}));
    b->SetWallFaces(HOST_create_collector({w.wall}));
    s->SetFeatureType("FLOOR_WALL");
    s->SetFaces(HOST_create_collector({w.face}));
    s->SetCoordinateSystem(HOST_create_csys({1, 2, 3}));
    g->CommitTo();
    // Shows that the setters and the second commit really changed the attributes. Without this the
    // comparisons after the undo would also pass if nothing had been stored.
    ASSERT_NE(w.attributes(b), builderBefore);
    ASSERT_NE(w.attributes(s), seedBefore);
    ASSERT_NE(w.attributes(g), geomBefore);
    w.f.undo_to(mark);
    EXPECT_EQ(w.attributes(b), builderBefore);
    EXPECT_EQ(w.attributes(s), seedBefore);
    EXPECT_EQ(w.attributes(g), geomBefore);
    // The second commit made another feature after the mark. Only the one from the first commit is
    // left.
    EXPECT_EQ(HOST_live_objects(NCFEAT::ClassId).size(), 1u);
}

} // namespace
