// The facet bodies of the work part paired with their solids: listing, making, re-facetting and deleting them
// at once, and the tolerance and direction the process remembers from one builder to the next.
#include "geometry/CamBuilder_PreprocessGeometryBuilder.hpp"

#include "ambrel/customer_defaults.hpp"
#include "corvane/facets.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/assembly.hpp"
#include "kelmora/display.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "varsk/assembly.hpp"
#include "varsk/occurrence.hpp"
#include "yandor/brep.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

// A tag whose object was deleted resolves to a null pointer, which is how the delete test sees
// that the facet body itself is gone and not just its entry in the builder.
bool preprocessGeometryAlive(tag_t tag) { return TAG_ask_pointer_of_tag(tag) != nullptr; }

// Reads the components as they are stored, not normalised, so a direction made from (0, 2, 0)
// compares equal to exactly that.
std::array<double, 3> Vector(tag_t direction)
{
    std::array<double, 3> v{};
    DIRR_ask_direction(direction, v.data());
    return v;
}

// The base fixture is constructed before these members, so the work part and the memory count are
// read with the fixture already in place. Tests keep their builder in the member, which leaves its
// destruction to the destructor.
struct Preprocess : testing::Test, mtest::Fixture {
    tag_t work = CONTEXT_ask_work_part();
    long memoryBefore = HOST_memory_outstanding();
    CB::PreprocessGeometryBuilder* builder = nullptr;

    // The remembered tolerance and direction belong to the process, not to a builder, so they are
    // reset before each test and again after it; otherwise a result could depend on which test ran
    // before.
    Preprocess() { CB::PreprocessGeometryBuilder::ResetDefaults(); }
    ~Preprocess()
    {
        // A test that destroys its builder itself must null the pointer or make another builder,
        // or this would destroy the same object twice.
        if (builder)
            builder->cascade_destroy();
        CB::PreprocessGeometryBuilder::ResetDefaults();
    }
    // Overwrites the member without destroying what it held, so a test that wants a second builder
    // calls cascade_destroy on the first beforehand.
    CB::PreprocessGeometryBuilder* make_builder()
    {
        builder = CB::PreprocessGeometryBuilderFactory::Create(PART_ask_part_of_object_p(nullptr));
        return builder;
    }
    // Entry i here and entry i of solids() form one pair; comparing both lists in full checks the
    // counts, the order and the pairing.
    std::vector<tag_t> facets() const
    {
        std::vector<tag_t> v;
        for (int i = 0; i < builder->GetFacetBodyNum(); ++i)
            v.push_back(builder->GetFacetBody(i));
        return v;
    }
    std::vector<tag_t> solids() const
    {
        std::vector<tag_t> v;
        for (int i = 0; i < builder->GetSolidBodyNum(); ++i)
            v.push_back(builder->GetSolidBody(i));
        return v;
    }
    // Keeps the journal lines that start with the prefix: rfind with position 0 can match only at
    // the front. Other recorded calls, such as the occurrence remapping, are left out, so tests
    // can compare the whole result.
    std::vector<std::string> facetting_calls() const
    {
        std::vector<std::string> calls;
        for (const std::string& line : HOST_journal_lines())
            if (line.rfind("CAMFACETS_", 0) == 0)
                calls.push_back(line);
        return calls;
    }
};

TEST_F(Preprocess, ListsTheFacetBodiesOfTheWorkPartByNameWithTheirSolids)
{
    // The bodies are made in the order b, A, c but expected as A, b, c, so the list is sorted by
    // name and not kept in creation order. A body without a solid is still listed, with the null
    // tag in its place among the solids.
    tag_t s1 = HOST_create_body(), s3 = HOST_create_body();
    tag_t b = HOST_create_facet_body(s1, "b");
    tag_t a = HOST_create_facet_body(NULL_TAG, "A");
    tag_t c = HOST_create_facet_body(s3, "c");
    // Neither an occurrence of a facet body nor one of another part is listed.
    tag_t occ = HOST_create_occurrence(b, NULL_TAG);
    HOST_set_entity_type(occ, 139);
    tag_t elsewhere = HOST_create_facet_body(s1, "B");
    HOST_set_part_of_object(elsewhere, HOST_create_part(0));

    make_builder();
    EXPECT_EQ(facets(), (std::vector<tag_t>{a, b, c}));
    EXPECT_EQ(solids(), (std::vector<tag_t>{NULL_TAG, s1, s3}));
    // The solid s3 belongs to c, the third entry, hence index 2. An unlisted solid answers -1,
    // while reading index 3, one past the end, raises.
    EXPECT_EQ(builder->GetSolidIndex(s3), 2);
    EXPECT_EQ(builder->GetSolidIndex(HOST_create_body()), -1);
    EXPECT_EQ(mtest::ErrorNumber([&] { builder->GetFacetBody(3); }), 580100);
    char* name = builder->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.PreprocessGeometryBuilder");
    SM_free(name);
}

TEST_F(Preprocess, TheNextBuilderOffersWhatTheLastCommitChose)
{
    HOST_set_CCD_fa_prep_tri_tol(0.04);
    make_builder();
    EXPECT_EQ(builder->GetTriangleTolerance(), 0.04);
    EXPECT_EQ(Vector(builder->GetVectorTag()), (std::array<double, 3>{0, 0, 1}));
    builder->SetTriangleTolerance(0.05);
    builder->SetVectorTag(HOST_create_direction({0, 0, 0}, {1, 0, 0}));
    EXPECT_EQ(builder->commit(), NULL_TAG);
    builder->cascade_destroy();

    // The customer default counts only for the first builder of the process.
    HOST_set_CCD_fa_prep_tri_tol(0.07);
    make_builder();
    EXPECT_EQ(builder->GetTriangleTolerance(), 0.05);
    EXPECT_EQ(Vector(builder->GetVectorTag()), (std::array<double, 3>{1, 0, 0}));
    tag_t first = builder->GetVectorTag();
    // Set but not committed before the builder is destroyed, so the third builder below still
    // offers 0.05 and (1, 0, 0).
    builder->SetTriangleTolerance(0.5);
    builder->SetVectorTag(HOST_create_direction({0, 0, 0}, {0, 1, 0}));
    builder->cascade_destroy();

    make_builder();
    EXPECT_EQ(builder->GetTriangleTolerance(), 0.05);
    EXPECT_EQ(Vector(builder->GetVectorTag()), (std::array<double, 3>{1, 0, 0}));
    // Every builder makes its own direction, in the work part.
    EXPECT_NE(builder->GetVectorTag(), first);
    EXPECT_EQ(PART_ask_part_of_object(builder->GetVectorTag()), work);
}

TEST_F(Preprocess, CreatePairsANewBodyWithItsSolidOnce)
{
    tag_t solid = HOST_create_body();
    tag_t direction = HOST_create_direction({0, 0, 0}, {0, 1, 0});
    make_builder();
    start_journal();
    EXPECT_TRUE(builder->Create(solid, 0.2, direction));
    // The solid is already listed, so the second call is refused before any facetting: the journal
    // below holds one line, not two.
    EXPECT_FALSE(builder->Create(solid, 0.2, direction));
    ASSERT_EQ(builder->GetFacetBodyNum(), 1);
    EXPECT_EQ(solids(), (std::vector<tag_t>{solid}));
    tag_t body = builder->GetFacetBody(0);
    EXPECT_EQ(FACET_ask_solid_body(body), solid);
    EXPECT_EQ(facetting_calls(),
              (std::vector<std::string>{"CAMFACETS_facet_body(" + std::to_string(solid) + ", \"\", 0.2, (0, 1, 0))"}));
}

TEST_F(Preprocess, TheNameCountsTheLoadedBodiesOfTheSolid)
{
    tag_t solid = HOST_create_body(), other = HOST_create_body();
    make_builder();
    // Made after the listing, so neither solid is listed.
    HOST_create_facet_body(solid, "x");
    HOST_create_facet_body(solid, "y");
    start_journal();
    ASSERT_TRUE(builder->Create(other, 0.1, NULL_TAG));
    // Create refuses a listed solid, so the two bodies had to be made after the listing for this
    // call to reach the facetting. With two loaded bodies the name is a numbered one; the other
    // solid has none and gets an empty name. A null direction goes on as (0, 0, 0).
    ASSERT_TRUE(builder->Create(solid, 0.1, NULL_TAG));
    EXPECT_EQ(facetting_calls(),
              (std::vector<std::string>{"CAMFACETS_facet_body(" + std::to_string(other) + ", \"\", 0.1, (0, 0, 0))",
                                        "CAMFACETS_facet_body(" + std::to_string(solid) +
                                            ", \"Facet 18\", 0.1, (0, 0, 0))"}));
}

// Mended: the arrays were appended to before facetting, so a failure or no body broke the pairs.
TEST_F(Preprocess, CreateWithoutABodyChangesNothing)
{
    tag_t solid = HOST_create_body();
    make_builder();
    HOST_fail_next_facet_body(1990123);
    EXPECT_EQ(mtest::ErrorNumber([&] { builder->Create(solid, 0.1, NULL_TAG); }), 1990123);
    EXPECT_EQ(builder->GetSolidBodyNum(), 0);
    EXPECT_EQ(builder->GetFacetBodyNum(), 0);

    HOST_facet_body_null(true);
    EXPECT_FALSE(builder->Create(solid, 0.1, NULL_TAG));
    EXPECT_EQ(builder->GetSolidBodyNum(), 0);
    EXPECT_EQ(builder->GetFacetBodyNum(), 0);
    EXPECT_TRUE(HOST_display_writes().empty());

    HOST_facet_body_null(false);
    // The same solid is accepted now only because the two failed attempts left no entry; a
    // leftover one would make this call answer false as for a duplicate.
    EXPECT_TRUE(builder->Create(solid, 0.1, NULL_TAG));
    EXPECT_EQ(builder->GetFacetBodyNum(), 1);
}

// The work part edited in an assembly: solid s lies in the part occurrence of the work part, solid t elsewhere.
struct InAssembly : Preprocess {
    tag_t prototype = HOST_create_body();
    // Two separate occurrences of the work part, so the recorded remapping shows which one is
    // passed as the root and which as the part occurrence.
    tag_t partOcc = HOST_create_occurrence(work, NULL_TAG);
    tag_t root = HOST_create_occurrence(work, NULL_TAG);
    tag_t s = HOST_create_occurrence(prototype, NULL_TAG);
    tag_t t = HOST_create_occurrence(HOST_create_body(), NULL_TAG);
    InAssembly()
    {
        HOST_set_work_occ(partOcc);
        HOST_set_root_of_occ_part(work, root);
        HOST_set_part_occurrence(s, partOcc);
        HOST_set_part_occurrence(t, HOST_create_occurrence(HOST_create_part(0), NULL_TAG));
    }
};

TEST_F(InAssembly, FacetsTheCounterpartInTheWorkPartAndKeepsThePickedSolid)
{
    make_builder();
    start_journal();
    // Create maps the picked occurrence s to its counterpart in the work part and facets that, but
    // lists s itself, so the pair is found by the picked tag.
    ASSERT_TRUE(builder->Create(s, 0.1, NULL_TAG));
    const std::vector<std::string> lines = HOST_journal_lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "OCC_remap_occurrence(" + std::to_string(root) + ", " + std::to_string(partOcc) + ", " +
                            std::to_string(s) + ")");
    EXPECT_EQ(lines[1], "CAMFACETS_facet_body(" + std::to_string(prototype) + ", \"\", 0.1, (0, 0, 0))");
    EXPECT_EQ(solids(), (std::vector<tag_t>{s}));
    EXPECT_EQ(FACET_ask_solid_body(builder->GetFacetBody(0)), prototype);
}

// Mended: a solid outside the work subassembly mapped to the null tag, which went on to the facetting call.
TEST_F(InAssembly, ASolidOutsideTheWorkSubassemblyIsRefused)
{
    make_builder();
    start_journal();
    EXPECT_FALSE(builder->Create(t, 0.1, NULL_TAG));
    EXPECT_TRUE(facetting_calls().empty());
    EXPECT_EQ(builder->GetSolidBodyNum(), 0);
    EXPECT_EQ(builder->GetFacetBodyNum(), 0);

    // With checking switched on the same refusal becomes an internal error; either way nothing is
    // added to the lists.
    MACH__checking_level = 1;
    VORN::ERROR::Exception e = mtest::Raised([&] { builder->Create(t, 0.1, NULL_TAG); });
    EXPECT_EQ(e.Number(), ERROR_INTERNAL_NUMBER);
    EXPECT_EQ(e.Message(), "Entity was not correctly put into work part.");
    EXPECT_EQ(e.File(), "CamBuilder_PreprocessGeometryBuilder");
    EXPECT_EQ(builder->GetSolidBodyNum(), 0);
}

TEST_F(Preprocess, DeleteTakesOutOnePairAndItsBody)
{
    tag_t s1 = HOST_create_body(), s2 = HOST_create_body(), s3 = HOST_create_body();
    make_builder();
    for (tag_t s : {s1, s2, s3})
        ASSERT_TRUE(builder->Create(s, 0.1, NULL_TAG));
    // Copied before the deletion, because the entries behind the deleted one move up: the third
    // body is afterwards at index 1.
    const std::vector<tag_t> bodies = facets();
    const int updates = HOST_update_count();
    EXPECT_TRUE(builder->Delete(s2));
    EXPECT_EQ(HOST_update_count(), updates + 1);
    EXPECT_EQ(solids(), (std::vector<tag_t>{s1, s3}));
    EXPECT_EQ(facets(), (std::vector<tag_t>{bodies[0], bodies[2]}));
    EXPECT_FALSE(preprocessGeometryAlive(bodies[1]));
    // The pair is gone, so the call answers false and must not run another update.
    EXPECT_FALSE(builder->Delete(s2));
    EXPECT_EQ(HOST_update_count(), updates + 1);
}

TEST_F(Preprocess, RecalculateNeedsATolerenceAndACamBodyOrADirection)
{
    tag_t solid = HOST_create_body();
    tag_t direction = HOST_create_direction({0, 0, 0}, {1, 0, 0});
    make_builder();
    ASSERT_TRUE(builder->Create(solid, 0.1, NULL_TAG));
    tag_t body = builder->GetFacetBody(0);
    start_journal();
    // A tolerance this small counts as none, even with a direction given, and nothing is facetted.
    EXPECT_FALSE(builder->RecalculateFacetBody(solid, 1e-11, direction));
    // A CAM facet body without a direction takes the builder's.
    EXPECT_TRUE(builder->RecalculateFacetBody(solid, 0.3, NULL_TAG));
    // With this subtype the body is no CAM facet body any more: the builder's direction is not
    // used for it, and only the call with its own direction succeeds.
    HOST_set_entity_subtype(body, 0);
    EXPECT_FALSE(builder->RecalculateFacetBody(solid, 0.3, NULL_TAG));
    EXPECT_TRUE(builder->RecalculateFacetBody(solid, 0.4, direction));
    const std::string b = std::to_string(body);
    // Four calls, two lines: the refused ones do not reach the facetting. The first line shows the
    // builder's own direction, still (0, 0, 1) since none was set or committed.
    EXPECT_EQ(facetting_calls(), (std::vector<std::string>{"CAMFACETS_refacet_body(" + b + ", 0.3, (0, 0, 1))",
                                                           "CAMFACETS_refacet_body(" + b + ", 0.4, (1, 0, 0))"}));
    EXPECT_EQ(mtest::ErrorNumber([&] { builder->RecalculateFacetBody(HOST_create_body(), 0.3, direction); }), 580100);
}

TEST_F(Preprocess, ParametersOfABodyInPartUnits)
{
    tag_t with = HOST_create_body(), without = HOST_create_body();
    HOST_create_facet_body(with, "w", 0.1, {0, 2, 0});
    HOST_create_facet_body(without, "x", 0.1, {0, 0, 0});
    HOST_set_modeller_scale_factors(work, 1, 2);
    make_builder();
    // Values the calls here do not write, so the checks can tell an untouched output from a
    // written one.
    double tolerance = -1;
    tag_t direction = 99999;
    builder->GetFacetBodyParameters(without, &tolerance, &direction);
    // The stored 0.1 comes back in part units as 0.1 / 2 = 0.05, and a zero vector as the null tag
    // rather than a direction object.
    EXPECT_EQ(tolerance, 0.05);
    EXPECT_EQ(direction, NULL_TAG);
    builder->GetFacetBodyParameters(with, &tolerance, &direction);
    ASSERT_NE(direction, NULL_TAG);
    EXPECT_EQ(Vector(direction), (std::array<double, 3>{0, 2, 0}));
    EXPECT_EQ(PART_ask_part_of_object(direction), work);

    // Nothing written for a null solid or a body of another type.
    tolerance = -1;
    direction = 99999;
    builder->GetFacetBodyParameters(NULL_TAG, &tolerance, &direction);
    HOST_set_entity_type(builder->GetFacetBody(builder->GetSolidIndex(with)), 70);
    builder->GetFacetBodyParameters(with, &tolerance, &direction);
    EXPECT_EQ(tolerance, -1);
    EXPECT_EQ(direction, 99999u);
    EXPECT_EQ(mtest::ErrorNumber([&] { builder->GetFacetBodyParameters(HOST_create_body(), &tolerance, &direction); }),
              580100);
}

TEST_F(Preprocess, DisplayPropertiesGoOverFieldByField)
{
    tag_t from = HOST_create_body(), bare = HOST_create_body(), to = HOST_create_body();
    // Five different values show which field feeds which write: 15 goes to property 1, 12 to 4, 11
    // to 3 and 13 to 2, while 14 is not copied. A source without display data set still causes
    // four writes, of its default values.
    HOST_set_display_data(from, {11, 12, 13, 14, 15});
    make_builder();
    builder->CopyDisplayProperties(from, to);
    builder->CopyDisplayProperties(bare, to);
    EXPECT_EQ(HOST_display_writes(), (std::vector<HOST_DisplayWrite>{{to, 1, 15},
                                                                     {to, 4, 12},
                                                                     {to, 3, 11},
                                                                     {to, 2, 13},
                                                                     {to, 1, 1},
                                                                     {to, 4, 1},
                                                                     {to, 3, 1},
                                                                     {to, 2, 2}}));
}

TEST_F(Preprocess, ADefaultVectorMustHaveALength)
{
    make_builder();
    EXPECT_FALSE(builder->ValidateDefaultVector(NULL_TAG));
    EXPECT_FALSE(builder->ValidateDefaultVector(HOST_create_direction({0, 0, 0}, {0, 0, 0})));
    // A length of 1e-11 counts as zero, whereas the vector of length 2 below shows that unit
    // length is not asked for.
    EXPECT_FALSE(builder->ValidateDefaultVector(HOST_create_direction({0, 0, 0}, {0, 0, 1e-11})));
    EXPECT_TRUE(builder->ValidateDefaultVector(HOST_create_direction({0, 0, 0}, {0, 0, 2})));
}

TEST_F(Preprocess, UndoGivesBackTheBuilderAndThePart)
{
    tag_t s1 = HOST_create_body(), s2 = HOST_create_body();
    HOST_create_facet_body(s1, "a");
    make_builder();
    auto snapshot = [&] {
        std::string text;
        for (const HOST_Attribute& a : HOST_attributes(builder))
            text += a.name + "=" + a.value + ";";
        for (tag_t t : HOST_live_tags())
            text += std::to_string(t) + " ";
        return text;
    };
    const std::string start = snapshot();
    // Marked after the builder was made, so undoing takes back the changes and leaves the builder
    // alive.
    UNDO_PYX_mark_t m = mark();
    builder->SetTriangleTolerance(3);
    builder->SetSelectedSolid(s2);
    builder->SetVectorTag(HOST_create_direction({0, 0, 0}, {1, 0, 0}));
    ASSERT_TRUE(builder->Create(s2, 0.1, NULL_TAG));
    ASSERT_TRUE(builder->Delete(s1));
    ASSERT_TRUE(builder->RecalculateFacetBody(s2, 0.2, NULL_TAG));
    // Shows that the snapshot does react to these calls; without it the equality after the undo
    // could hold trivially.
    EXPECT_NE(snapshot(), start);
    undo_to(m);
    EXPECT_EQ(snapshot(), start);
    builder->cascade_destroy();
    builder = nullptr;
}

TEST_F(Preprocess, NothingLeaks)
{
    // Tells the clean-up below which objects were there before the test; only the others are
    // destroyed before the memory is compared.
    const std::vector<tag_t> before = HOST_live_tags();
    tag_t solid = HOST_create_body();
    HOST_create_facet_body(solid, "a");
    HOST_create_facet_body(HOST_create_body(), "B");
    make_builder();
    tag_t made = HOST_create_body();
    ASSERT_TRUE(builder->Create(made, 0.1, NULL_TAG));
    double tolerance = 0;
    tag_t direction = NULL_TAG;
    builder->GetFacetBodyParameters(solid, &tolerance, &direction);
    ASSERT_TRUE(builder->Delete(made));
    builder->cascade_destroy();
    builder = nullptr;
    // What the test and the builder made stays in the part until it is deleted.
    for (tag_t t : HOST_live_tags())
        if (std::find(before.begin(), before.end(), t) == before.end())
            if (VORN::OM::Object* o = TAG_ask_pointer_of_tag(t))
                o->AsMethodicObject()->cascade_destroy();
    EXPECT_EQ(HOST_memory_outstanding(), memoryBefore);
}

} // namespace
