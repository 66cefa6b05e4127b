// The host pieces facet bodies stand on: facetting solids, objects of a part by type, display properties and
// the reset that forgets them.
#include "corvane/facets.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/display.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "lurrin/direction.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "yandor/brep.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks how solids are facetted, how a part's objects are walked by type, and how display fields
// are written and read. The facetting parameters stay with the facet body, so they can be asked,
// replaced and undone there. The walk hands each object it finds to a callback, Collect, together
// with a pointer to the test's vector. The last test shows that HOST_reset drops the display
// writes the host has kept.
TEST(FacetsHost, FacettingTakesSolidBodiesOnlyAndRefacettingUndoes)
{
    mtest::Fixture f;
    tag_t solid = HOST_create_body();
    FACET_parms_s parms;
    const double z[3] = {0, 0, 1};
    CAMFACETS_ask_default_parms(&parms, 0.1, z);
    int status = -1;
    // An object that is no solid is refused through the result and the status, without an error.
    // The status starts at -1, so the 1 here and the 0 below must come from the call.
    EXPECT_EQ(CAMFACETS_facet_body(HOST_create_direction({0, 0, 0}, {0, 0, 1}), "x", &parms, true, &status),
              NULL_TAG);
    EXPECT_EQ(status, 1);
    tag_t body = CAMFACETS_facet_body(solid, "F", &parms, true, &status);
    ASSERT_NE(body, NULL_TAG);
    EXPECT_EQ(status, 0);
    int type = 0, subtype = 0;
    RM_ask_entity_type_and_subtype(body, &type, &subtype);
    EXPECT_EQ(type, 139);
    EXPECT_EQ(subtype, 3);
    char name[REPR_NAME_BUFSIZE];
    REPR_ask_displayed_name(body, name);
    EXPECT_STREQ(name, "F");

    // Set after the body was made, so the undo keeps the body and takes back the new parameters:
    // tolerance 0.5 returns to 0.1 and the direction to Z.
    UNDO_PYX_mark_t m = f.mark();
    FACET_parms_s other{0.5, {1, 0, 0}};
    CAMFACETS_refacet_body(body, &other, true);
    FACET_ask_parms(body, &parms);
    EXPECT_EQ(parms.tolerance, 0.5);
    f.undo_to(m);
    FACET_ask_parms(body, &parms);
    EXPECT_EQ(parms.tolerance, 0.1);
    EXPECT_EQ(parms.direction[2], 1);
    EXPECT_EQ(mtest::ErrorNumber([&] { FACET_ask_parms(solid, &parms); }), 580106);

    // This failure arrives as a raised error and not through the status, and it is used up by one
    // call, so the same request then succeeds.
    HOST_fail_next_facet_body(1234);
    EXPECT_EQ(mtest::ErrorNumber([&] { CAMFACETS_facet_body(solid, "", &parms, true, &status); }), 1234);
    EXPECT_NE(CAMFACETS_facet_body(solid, "", &parms, true, &status), NULL_TAG);
    tag_t* topols = nullptr;
    // The two are F and the body made after the failed call; the refused and failed calls left
    // none behind. The array belongs to the caller, who frees it with SM_free.
    EXPECT_EQ(FACET_ask_loaded_dep_topols(solid, &topols), 2);
    ASSERT_NE(topols, nullptr);
    EXPECT_EQ(topols[0], body);
    SM_free(topols);
}

// Records the object first and then answers 1 at the second one, which ends the walk, so the
// stopping object is in the list too.
int Collect(tag_t object, void* data)
{
    auto* seen = static_cast<std::vector<tag_t>*>(data);
    seen->push_back(object);
    return seen->size() == 2 ? 1 : 0;
}

TEST(FacetsHost, ObjectsOfAPartByTypeUntilTheVisitorStops)
{
    mtest::Fixture f;
    tag_t work = CONTEXT_ask_work_part();
    tag_t a = HOST_create_facet_body(NULL_TAG, "a");
    HOST_create_body();
    tag_t elsewhere = HOST_create_facet_body(NULL_TAG, "e");
    HOST_set_part_of_object(elsewhere, HOST_create_part(0));
    tag_t b = HOST_create_facet_body(NULL_TAG, "b");
    tag_t c = HOST_create_facet_body(NULL_TAG, "c");
    std::vector<tag_t> seen;
    // The solid is skipped for its type and the body "e" for its part. The walk stops at b, so c
    // is never reached.
    RM_for_all_objects_of_type(work, Collect, &seen, 139, 0);
    EXPECT_EQ(seen, (std::vector<tag_t>{a, b}));
    (void)c;
}

TEST(FacetsHost, DisplayWritesLandInTheirFieldsAndTheResetForgetsThem)
{
    mtest::Fixture f;
    tag_t object = HOST_create_body();
    rmwdsp(object, 1, 7);
    rmwdsp(object, 2, 8);
    rmwdsp(object, 3, 9);
    rmwdsp(object, 4, 10);
    rmwdsp(object, 5, 11);
    RM_display_data_s record{};
    RM_ask_display_data(object, false, &record);
    // The write code is not the field index: code 1 lands in field 4, code 2 in field 2, code 3 in
    // field 0 and code 4 in field 1. The 11 written with code 5 does not come back as 11; field 3
    // reads 2.
    EXPECT_EQ((std::vector<int>(record.field, record.field + 5)), (std::vector<int>{9, 10, 8, 2, 7}));
    EXPECT_EQ(HOST_display_writes().size(), 5u);

    HOST_reset();
    EXPECT_TRUE(HOST_display_writes().empty());
    // With nothing stored, the ask leaves the caller's record as it was, so callers must fill in
    // their defaults beforehand.
    RM_display_data_s preset{{1, 1, 2, 2, 1}};
    RM_ask_display_data(object, false, &preset);
    EXPECT_EQ((std::vector<int>(preset.field, preset.field + 5)), (std::vector<int>{1, 1, 2, 2, 1}));
}

} // namespace
