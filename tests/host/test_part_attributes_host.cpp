// Part attributes of the tool assembly, coordinate systems made by the entity services and the WCS as a record.
#include "corvane/cutter_assembly.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_attributes.hpp"
#include "lurrin/csys.hpp"
#include "support/fixtures.hpp"
#include "wendal/mtx3.hpp"
#include "wendal/wcs.hpp"

#include <gtest/gtest.h>
#include <vector>

// The holder is taken once and asked throughout, so its answers follow the part's attributes as
// they are set, removed and reset; it is no copy of them.
TEST(PartAttributesHost, TitlesAreMatchedExactlyPerPartUntilTheReset)
{
    mtest::Fixture f;
    const tag_t holder = ES_get_part_attribute_from_part(f.part());
    EXPECT_FALSE(ES_has_attribute_matching(holder, "CAM_TOOL_ATT_X(1)"));
    HOST_set_part_attribute(f.part(), "CAM_TOOL_ATT_X(1)", {2.5});
    EXPECT_TRUE(ES_has_attribute_matching(holder, "CAM_TOOL_ATT_X(1)"));
    // The index in brackets belongs to the title, so the name without "(1)" does not match. A null
    // title answers false and raises nothing.
    EXPECT_FALSE(ES_has_attribute_matching(holder, "CAM_TOOL_ATT_X"));
    EXPECT_FALSE(ES_has_attribute_matching(holder, nullptr));
    EXPECT_FALSE(ES_has_attribute_matching(ES_get_part_attribute_from_part(HOST_create_part(0)), "CAM_TOOL_ATT_X(1)"));
    HOST_remove_part_attribute(f.part(), "CAM_TOOL_ATT_X(1)");
    EXPECT_FALSE(ES_has_attribute_matching(holder, "CAM_TOOL_ATT_X(1)"));
    // A new title is set just before the reset, so its absence afterwards comes from the reset and
    // not from the removal above.
    HOST_set_part_attribute(f.part(), "G4ATT_LQ(1)", {1});
    HOST_reset();
    EXPECT_FALSE(ES_has_attribute_matching(holder, "G4ATT_LQ(1)"));
}

// The axis call answers whether the attribute was found, and fills the axis either way.
TEST(PartAttributesHost, AxesAndOffsetsTakeTheirDefaultsWhenMissing)
{
    mtest::Fixture f;
    double axis[3];
    // The default goes by the title: x for ADAPTER_AXIS and z for NORMAL_AXIS.
    EXPECT_FALSE(CUTTER_AskAxisFromPartTag(f.part(), "ADAPTER_AXIS", axis));
    EXPECT_EQ(std::vector<double>(axis, axis + 3), (std::vector<double>{1, 0, 0}));
    EXPECT_FALSE(CUTTER_AskAxisFromPartTag(f.part(), "NORMAL_AXIS", axis));
    EXPECT_EQ(std::vector<double>(axis, axis + 3), (std::vector<double>{0, 0, 1}));
    // The stored axis comes back as {0, 2, 0}, not scaled to unit length; CUTTER_AssmCheckVectors
    // is the call that scales.
    HOST_set_part_attribute(f.part(), "NORMAL_AXIS", {0, 2, 0});
    EXPECT_TRUE(CUTTER_AskAxisFromPartTag(f.part(), "NORMAL_AXIS", axis));
    EXPECT_EQ(std::vector<double>(axis, axis + 3), (std::vector<double>{0, 2, 0}));

    // Starting from 9 shows that missing attributes write zeros and do not leave the slots alone.
    double offsets[3] = {9, 9, 9};
    CUTTER_Assm_AskToolOffsetsFromPartAttributes(f.part(), 3, offsets);
    EXPECT_EQ(std::vector<double>(offsets, offsets + 3), (std::vector<double>{0, 0, 0}));
    HOST_set_part_attribute(f.part(), "CAM_TOOL_ATT_Y(1)", {4});
    // There is no CAM_TOOL_ATT_Z(1) yet, so the third offset is taken from this attribute: {0, 4,
    // 50}.
    HOST_set_part_attribute(f.part(), "G4ATT_LQ(1)", {50});
    CUTTER_Assm_AskToolOffsetsFromPartAttributes(f.part(), 3, offsets);
    EXPECT_EQ(std::vector<double>(offsets, offsets + 3), (std::vector<double>{0, 4, 50}));
    // Both sources of the third offset now exist, and the 7 given here wins over the 50.
    HOST_set_part_attribute(f.part(), "CAM_TOOL_ATT_Z(1)", {7});
    CUTTER_Assm_AskToolOffsetsFromPartAttributes(f.part(), 3, offsets);
    EXPECT_EQ(offsets[2], 7);
}

TEST(PartAttributesHost, CheckingVectorsMakesASoundPair)
{
    struct Case {
        std::vector<double> adapter, normal;
        bool sound;
        std::vector<double> adapterOut, normalOut;
    };
    // In the second row the normal loses its part along the adapter: (1, 0, 1) - 1 * (1, 0, 0) =
    // (0, 0, 1). A zero adapter, or a normal parallel to it, leaves no usable pair; both vectors
    // then become the default x and z, even where the adapter alone was good.
    const Case cases[] = {
        {{2, 0, 0}, {0, 3, 0}, true, {1, 0, 0}, {0, 1, 0}},
        {{1, 0, 0}, {1, 0, 1}, true, {1, 0, 0}, {0, 0, 1}}, // the normal made square
        {{0, 0, 0}, {0, 0, 1}, false, {1, 0, 0}, {0, 0, 1}},
        {{0, 1, 0}, {0, -2, 0}, false, {1, 0, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        // The call corrects both vectors in place, so it gets copies and the table stays as
        // written.
        double a[3] = {c.adapter[0], c.adapter[1], c.adapter[2]}, n[3] = {c.normal[0], c.normal[1], c.normal[2]};
        EXPECT_EQ(CUTTER_AssmCheckVectors(a, n), c.sound);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(a[k], c.adapterOut[static_cast<std::size_t>(k)], 1e-12);
            EXPECT_NEAR(n[k], c.normalOut[static_cast<std::size_t>(k)], 1e-12);
        }
    }
}

TEST(PartAttributesHost, CreatedCoordinateSystemsAndTheWcsRecord)
{
    mtest::Fixture f;
    const double origin[3] = {1, 2, 3};
    const double x[3] = {0, 1, 0}, y[3] = {-1, 0, 0}, z[3] = {0, 0, 1};
    MTX3_s rows;
    // The axes become the rows of the matrix, so the nine values read back below are x, then y,
    // then z.
    MTX3_init_x_y_z(x, y, z, &rows);
    tag_t csys = NULL_TAG;
    ES_create_csys(origin, &rows, &csys);
    double matrix[9], at[3];
    CSYS_ask_csys_info(&csys, matrix, at);
    EXPECT_EQ(std::vector<double>(at, at + 3), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(std::vector<double>(matrix, matrix + 9), (std::vector<double>{0, 1, 0, -1, 0, 0, 0, 0, 1}));
    // No part is passed to ES_create_csys; the new object belongs to the fixture's part.
    EXPECT_EQ(PART_ask_part_of_object(csys), f.part());

    const double wcsOrigin[3] = {5, 6, 7};
    // This matrix is not symmetric, so a transposed copy in one of the two reads below would show.
    const double wcsMatrix[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
    HOST_set_wcs(wcsOrigin, wcsMatrix);
    CSYS_s wcs;
    WCS_ask_coordinate_system(&wcs);
    double expected[9];
    // The record's matrix is compared with this second read, so the check is that both agree; the
    // origin is compared with the numbers set.
    WCS_ask_matrix(expected);
    EXPECT_EQ(std::vector<double>(wcs.origin, wcs.origin + 3), (std::vector<double>{5, 6, 7}));
    EXPECT_EQ(std::vector<double>(wcs.matrix, wcs.matrix + 9), std::vector<double>(expected, expected + 9));
}
