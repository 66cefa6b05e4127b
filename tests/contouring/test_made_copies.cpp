// A copy of a builder that made points and directions owns copies of its own: with its original destroyed and the
// update done, it commits what the original would have.
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisVariable.hpp"
#include "contouring/support.hpp"
#include "dostrel/om.hpp"
#include "kelmora/update.hpp"
#include "pellarn/taxps.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

TEST(MadeCopies, ASurfaceContourCopyWritesTheToolAxisLineWithItsOriginalGone)
{
    mtest::Fixture f;
    SCOPR* s = ctest::Contouring(f, 0);
    TAXPS_s record;
    record.type = 52;
    record.point[0] = 1, record.point[1] = 2, record.point[2] = 3;
    record.direction[2] = 1;
    // Stored before the builder is created, so that the point and direction it makes come from
    // this line.
    HOST_set_taxps(s, record);
    auto* original = CB::SurfaceContourBuilderFactory::Create(s);
    auto* copy = static_cast<CB::SurfaceContourBuilder*>(OM_deep_copy_object(original, nullptr));
    // The copy is taken while the original is alive; the destroy and the update then remove what
    // the original made. A copy that shared those objects would have nothing left to commit.
    original->cascade_destroy();
    UPDATE_do_update();
    ASSERT_EQ(copy->validate_nothrow(), 0);
    copy->commit();
    // The operation held these same values before the commit, so what is checked is that the copy
    // writes them back and does not replace them with zeros or another type.
    const TAXPS_s* stored = SCOPR_ask_taxps(s);
    EXPECT_EQ(stored->type, 52);
    EXPECT_EQ(std::vector<double>(stored->point, stored->point + 3), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(std::vector<double>(stored->direction, stored->direction + 3), (std::vector<double>{0, 0, 1}));
    copy->cascade_destroy();
}

// The tool axis alone: what each side made is its own, and goes with it.
TEST(MadeCopies, AVariableToolAxisCopyHoldsPointAndDirectionOfItsOwn)
{
    mtest::Fixture f;
    SCOPR* s = ctest::Contouring(f, 0);
    TAXPS_s record;
    record.type = 52;
    record.point[0] = 1, record.point[1] = 2, record.point[2] = 3;
    record.direction[2] = 1;
    HOST_set_taxps(s, record);
    CB::ToolAxisVariable* original = CB::ToolAxisVariableFactory::Create(s);
    auto* copy = static_cast<CB::ToolAxisVariable*>(OM_deep_copy_object(original, nullptr));
    // If the original had no point, any point in the copy would differ from it and the next check
    // would pass for the wrong reason.
    ASSERT_NE(original->GetPoint(), NULL_TAG);
    EXPECT_NE(copy->GetPoint(), original->GetPoint());
    EXPECT_NE(copy->GetVector(), original->GetVector());
    // Fetched now because the original cannot be asked once it is destroyed; the tag is then used
    // to see that its point went too.
    const tag_t point = original->GetPoint();
    original->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(point), nullptr);
    const std::vector<std::string> lines = mtest::Fixture::journal_of([&] { copy->CommitTo(); });
    // Looks for the write itself, since the stored record already held this point and direction
    // and could not show that the commit wrote them.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "TAXPS_s::set_point_axis(S, 1, (1, 2, 3), (0, 0, 1))"), lines.end())
        << testing::PrintToString(lines);
    const tag_t own = copy->GetPoint();
    copy->cascade_destroy();
    UPDATE_do_update();
    // The copy's point goes with the copy even after a commit, so the commit does not hand it over
    // to the operation.
    EXPECT_EQ(TAG_ask_pointer_of_tag(own), nullptr);
}

} // namespace
