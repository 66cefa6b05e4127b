// Part mounting: the setup-replace record a commit fills, the machine-tool library found or made by name, and
// how the mounting coordinate system is shown and replaced.
#include "corvane/ncmct.hpp"
#include "ferlow/color.hpp"
#include "ferlow/select.hpp"
#include "jurrin/display_services.hpp"
#include "kelmora/entity_display.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_NcmctPartMountingBuilder.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// Checks what a part mounting builder puts into its setup-replace record and when it gets there.
// Setting the junction fills the record's csys and matrix at once, while positioning, layer and
// the part list are checked after a commit has carried them over from the builder's options. Each
// test makes its builder by library name, so builders of the same name share one library. The last
// test goes the other way: an undo takes the options and junction back, and destroying the builder
// releases the record and the highlight.
class PartMountingTest : public ::testing::Test {
protected:
    mtest::Fixture f;
};

TEST_F(PartMountingTest, AnUnchangedBuilderCommitsPositioningTwoAndLayerMinusTwo)
{
    CB::NcmctPartMountingBuilder* b = CB::NcmctPartMountingBuilderFactory::Create("MACHINES");
    EXPECT_EQ(mtest::JournalName(b), "CAM.NcmctPartMountingBuilder");
    EXPECT_EQ(b->GetPositioning(), 1);
    EXPECT_EQ(b->GetLayerOption(), 1);
    EXPECT_EQ(b->GetLayer(), 1);
    ASSERT_NE(b->GetSelectionParts(), nullptr);
    ASSERT_NE(b->GetNcmctLib(), nullptr);
    EXPECT_STREQ(b->GetNcmctLib()->ask_name(), "MACHINES");
    EXPECT_EQ(b->GetNcmct(), b->GetNcmctLib()->ask_ncmct());
    NCMCT_setup_replace_s* record = b->GetSetupReplaceData();
    ASSERT_NE(record, nullptr);
    // The layer is -2 even before a commit, the same value that layer option 1 gives, so the later
    // check shows that the commit keeps it.
    EXPECT_EQ(record->layer, -2);

    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_EQ(b->commit(), NULL_TAG);
    // The record's positioning is one above the builder's option here: option 1 is written as 2.
    EXPECT_EQ(record->positioning, 2);
    EXPECT_EQ(record->layer, -2);
    // With no junction set, the csys stays null and the matrix is the identity, so a reader of the
    // record gets a usable transform.
    EXPECT_EQ(record->csys, NULL_TAG);
    EXPECT_TRUE(record->parts.empty());
    std::vector<double> identity(record->matrix, record->matrix + 16);
    EXPECT_EQ(identity, (std::vector<double>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));

    // The library of that name is found again; another name makes another.
    CB::NcmctPartMountingBuilder* again = CB::NcmctPartMountingBuilderFactory::Create("MACHINES");
    // Compared by pointer: both builders must share one library and one machine tool, not two with
    // equal names.
    EXPECT_EQ(again->GetNcmctLib(), b->GetNcmctLib());
    EXPECT_EQ(again->GetNcmct(), b->GetNcmct());
    EXPECT_NE(CB::NcmctPartMountingBuilderFactory::Create("OTHER")->GetNcmctLib(), b->GetNcmctLib());
}

TEST_F(PartMountingTest, PositioningAndLayerOptionsMapToTheRecord)
{
    CB::NcmctPartMountingBuilder* b = CB::NcmctPartMountingBuilderFactory::Create("MACHINES");
    // Options 0 to 3 give the option plus one. Values outside that range, here 4 and -1, fall back
    // to 1, the same as option 0.
    const int positionings[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 1}, {-1, 1}};
    for (const auto& p : positionings) {
        b->SetPositioning(p[0]);
        b->commit();
        EXPECT_EQ(b->GetSetupReplaceData()->positioning, p[1]) << p[0];
    }
    // The explicit layer counts only for option 3 and for unknown options such as -4; options 0, 1
    // and 2 give -1, -2 and 0 and ignore the 17. The fallback therefore differs from that of
    // positioning, which falls back to its first option.
    b->SetLayer(17);
    const int layers[][2] = {{0, -1}, {1, -2}, {2, 0}, {3, 17}, {-4, 17}};
    for (const auto& l : layers) {
        b->SetLayerOption(l[0]);
        b->commit();
        EXPECT_EQ(b->GetSetupReplaceData()->layer, l[1]) << l[0];
    }
}

TEST_F(PartMountingTest, EachCommitRebuildsThePartList)
{
    CB::NcmctPartMountingBuilder* b = CB::NcmctPartMountingBuilderFactory::Create("MACHINES");
    tag_t parts[] = {HOST_create_point(0, 0, 0), HOST_create_point(1, 0, 0)};
    b->GetSelectionParts()->add_object_tags(2, parts);
    b->commit();
    // The second commit changes nothing in the selection. If commits appended to the list, it
    // would hold four tags here instead of two.
    b->commit();
    EXPECT_EQ(b->GetSetupReplaceData()->parts, (std::vector<tag_t>{parts[0], parts[1]}));
    b->GetSelectionParts()->remove_object_tag(parts[0]);
    b->commit();
    EXPECT_EQ(b->GetSetupReplaceData()->parts, (std::vector<tag_t>{parts[1]}));
}

TEST_F(PartMountingTest, ANewJunctionIsShownAndThePreviousOneBlanked)
{
    // Makes 5 the closest colour to 77, so a junction shown in colour 5 proves that the builder
    // went through that lookup.
    HOST_set_closest_color(77, 5);
    CB::NcmctPartMountingBuilder* b = CB::NcmctPartMountingBuilderFactory::Create("MACHINES");
    // X along (0, 1, 0), Y along (-1, 0, 0): Z stays (0, 0, 1).
    tag_t first = HOST_create_csys({1, 2, 3}, {0, 1, 0}, {-1, 0, 0});
    tag_t second = HOST_create_csys({4, 5, 6});
    b->SetPartMountJunction(first);
    EXPECT_EQ(b->GetPartMountJunction(), first);
    NCMCT_setup_replace_s* record = b->GetSetupReplaceData();
    EXPECT_EQ(record->csys, first);
    // The matrix is stored row by row with the axes as columns and the origin in the fourth. X (0,
    // 1, 0) is found at indexes 0, 4 and 8, and the origin (1, 2, 3) at 3, 7 and 11.
    EXPECT_EQ(std::vector<double>(record->matrix, record->matrix + 16),
              (std::vector<double>{0, -1, 0, 1, 1, 0, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1}));
    EXPECT_EQ(HOST_entity_display(first).color, 5);
    EXPECT_EQ(HOST_entity_display(first).visibility, 1);
    EXPECT_TRUE(HOST_is_highlighted(first));
    // The object is regenerated before it is highlighted, and with no earlier junction there are
    // no other display calls.
    EXPECT_EQ(HOST_display_service_calls(), (std::vector<HOST_DisplayServiceCall>{
                                                {"DSS_REGEN_regen_object", first}, {"DSS_HILT_highlight_object", first}}));

    b->SetPartMountJunction(second);
    EXPECT_FALSE(HOST_is_highlighted(first));
    EXPECT_EQ(HOST_entity_display(first).blank, 1);
    EXPECT_TRUE(HOST_is_highlighted(second));
    EXPECT_EQ(HOST_entity_display(second).blank, 0);
    EXPECT_EQ(record->csys, second);
    // Index 3 is the X of the origin, so 4 shows that the matrix follows the second system too.
    EXPECT_EQ(record->matrix[3], 4);

    // A tag that names no coordinate system changes nothing.
    EXPECT_EQ(mtest::ErrorNumber([&] { b->SetPartMountJunction(HOST_create_point(0, 0, 0)); }), 580106);
    EXPECT_EQ(b->GetPartMountJunction(), second);
    EXPECT_EQ(record->csys, second);
    EXPECT_TRUE(HOST_is_highlighted(second));
}

TEST_F(PartMountingTest, SettersAreUndoneAndDestructionFreesTheRecord)
{
    CB::NcmctPartMountingBuilder* b = CB::NcmctPartMountingBuilderFactory::Create("MACHINES");
    tag_t csys = HOST_create_csys({0, 0, 0});
    UNDO_PYX_mark_t m = f.mark();
    // All three values differ from the default of 1, so an undo that missed one would show.
    b->SetPositioning(3), b->SetLayerOption(0), b->SetLayer(9);
    b->SetPartMountJunction(csys);
    f.undo_to(m);
    EXPECT_EQ(b->GetPositioning(), 1);
    EXPECT_EQ(b->GetLayerOption(), 1);
    EXPECT_EQ(b->GetLayer(), 1);
    EXPECT_EQ(b->GetPartMountJunction(), NULL_TAG);
    UNDO_PYX_delete_to_mark(m, nullptr);

    // The undo removed the junction, so it is set again to give the destruction a highlight to
    // clear.
    b->SetPartMountJunction(csys);
    ASSERT_EQ(HOST_setup_replace_live_count(), 1);
    b->cascade_destroy();
    EXPECT_EQ(HOST_setup_replace_live_count(), 0);
    EXPECT_FALSE(HOST_is_highlighted(csys));
}

} // namespace
