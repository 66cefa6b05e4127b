// Copies of the sub-operation manager's customization: a copy holds the move types, their switches, names and
// custom parameters the original held, whichever of the two goes first.
#include "feature/CamBuilder_CustomizeSubops.hpp"

#include "corvane/gmc_op.hpp"
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "feature/CamBuilder_CustomizeSubopParameter.hpp"
#include "feature/CamBuilder_CustomizeSubopsData.hpp"
#include "feature/customize_lists.hpp"
#include "kelmora/update.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

using customize_lists::Entries;
using customize_lists::Records;

// A generic-motion operation with move types 110, 131 and 113 switched on and 200 off (entries 10001 to 10004
// in that order), custom parameters editable for 131.
struct SubopsCopyScene {
    // Members initialise in declaration order, so the fixture must come before the operation it
    // makes.
    mtest::Fixture f;
    Cam::GmcOp* op = f.make_operation<Cam::GmcOp>("GMC", f.group("G"));
    std::vector<CAM_item_id_s> all = Records(Entries{{10, "Tool"}, {4207, "Sub-Operations"}, {20, "Feeds"}});
    std::vector<CAM_item_id_s> defaults = Records(Entries{{10, "Tool"}});
    std::vector<CAM_item_id_s> last = Records(Entries{{10, "Tool"}, {4207, "Sub-Operations"}, {20, "Feeds"}});
    // Each list only points into a vector above, so the vectors must be declared first and must
    // not be resized afterwards.
    CAM_items_list_s lists[3] = {{all.data(), static_cast<int>(all.size())},
                                 {defaults.data(), static_cast<int>(defaults.size())},
                                 {last.data(), static_cast<int>(last.size())}};

    SubopsCopyScene()
    {
        HOST_set_available_subop_types(op, {110, 131, 113, 200});
        op->SetCurrentMoveTypes({110, 131, 113});
        HOST_set_gmc_custom_parameters_editable(op, 131, true);
        HOST_set_custom_parameters(op, 131, {Cam::CustomParameterData(0, "Count")});
    }

    // The builder, edited: a new type "Drill" after 131, 131 switched off, a parameter added to 131.
    CB::CustomizeSubops* MakeEdited()
    {
        CB::CustomizeSubops* b = CB::CustomizeSubopsFactory::Create(op, &lists[0], &lists[1], &lists[2]);
        // Rows count from 1 and the sub-operations start at row 3, so 110 is row 3, 131 is row 4
        // and 113 is row 5. Adding at 5 puts "Drill" before 113; it becomes entry 10005.
        EXPECT_TRUE(b->AddSubop(5, "Drill"));
        // Accepts the insertion, which until then is held only as a pending edit.
        b->UpdateCustomList();
        // Row 4 is 131, entry 10002, and stays so after the insertion because "Drill" went in
        // below it.
        b->UpdateCheckedStatus(4, false);
        CB::CustomizeSubopParameter* parameters = b->GetSubopBuilder(10002);
        // The function returns a value, so a fatal ASSERT, which returns nothing, would not
        // compile here; the check and the if below stand in for it.
        EXPECT_NE(parameters, nullptr);
        if (parameters) {
            VORN::UString name("Depth");
            // With "Count" from the constructor, 131 now has two parameters, which the copy is
            // checked for later.
            parameters->AddItem(-1, CB::CUSTOM_SUBOP_PARAM_DOUBLE, name);
        }
        return b;
    }
};

// Commits the builder and returns the journal lines written meanwhile. The commit changes the
// operation, so two results can be compared only when each starts from a fresh scene.
std::vector<std::string> CommitLines(CB::CustomizeSubops* b)
{
    return mtest::Fixture::journal_of([&] { b->CommitSubopTypes(); });
}

TEST(CustomizeSubopsCopies, ASurvivorCommitsWhatTheBuilderHeldWhicheverGoesFirst)
{
    std::vector<std::string> expected;
    {
        // A builder that was never copied gives the reference journal, in a scene of its own that
        // ends before the cases begin.
        SubopsCopyScene s;
        expected = CommitLines(s.MakeEdited());
        ASSERT_FALSE(expected.empty());
        // 131 is absent because it was switched off, and "Drill" appears as 1801 in its place
        // between 110 and 113.
        EXPECT_EQ(expected[0], "GmcOp::SetCurrentMoveTypes(GMC, [110, 1801, 113])");
    }
    struct Case {
        const char* what;
        bool destroyOriginal;
    };
    for (const Case& c : {Case{"original destroyed", true}, Case{"copy destroyed", false}}) {
        SCOPED_TRACE(c.what);
        // The object counts below are exact, so nothing from the reference scene or the previous
        // case may still be alive.
        HOST_reset();
        SubopsCopyScene s;
        CB::CustomizeSubops* original = s.MakeEdited();
        auto* copy = static_cast<CB::CustomizeSubops*>(OM_deep_copy_object(original, nullptr));
        ASSERT_NE(copy, nullptr);
        // The copy reads as the original and owns its own data objects and parameter builders.
        EXPECT_EQ(HOST_live_objects(CB::CustomizeSubopsDataClassId).size(), 10u);
        EXPECT_FALSE(copy->IsChecked(10002));
        EXPECT_TRUE(copy->IsChecked(10005));
        ASSERT_NE(copy->GetSubopBuilder(10002), nullptr);
        EXPECT_NE(copy->GetSubopBuilder(10002), original->GetSubopBuilder(10002));
        EXPECT_EQ(copy->GetSubopBuilder(10002)->GetNumberOfItems(), 2);

        CB::CustomizeSubops* gone = c.destroyOriginal ? original : copy;
        CB::CustomizeSubops* kept = c.destroyOriginal ? copy : original;
        gone->cascade_destroy();
        UPDATE_do_update();
        // Five data objects belong to one builder: the four offered types and "Drill". Two
        // builders make ten, and destroying one must take away its own five and no more.
        EXPECT_EQ(HOST_live_objects(CB::CustomizeSubopsDataClassId).size(), 5u);
        for (int id = 10001; id <= 10005; ++id) {
            SCOPED_TRACE(id);
            CB::CustomizeSubopParameter* parameters = kept->GetSubopBuilder(id);
            ASSERT_NE(parameters, nullptr);
            // Looking the object up by its tag shows that it is still registered, which it would
            // not be if the destroyed builder had owned it.
            EXPECT_NE(TAG_ask_pointer_of_tag(parameters->GetObjectTag()), nullptr);
        }
        EXPECT_EQ(CommitLines(kept), expected);
        kept->cascade_destroy();
        UPDATE_do_update();
        EXPECT_TRUE(HOST_live_objects(CB::CustomizeSubopsDataClassId).empty());
    }
}

// Edits after the copy stay with the builder they were made on.
TEST(CustomizeSubopsCopies, EditsAfterTheCopyStayWithTheirBuilder)
{
    SubopsCopyScene s;
    CB::CustomizeSubops* original = s.MakeEdited();
    auto* copy = static_cast<CB::CustomizeSubops*>(OM_deep_copy_object(original, nullptr));
    ASSERT_NE(copy, nullptr);
    // Both edits reverse or change something MakeEdited did: row 4 switches 131 on again, and row
    // 5 renames "Drill".
    copy->UpdateCheckedStatus(4, true);
    copy->SetItemLabel(5, "Bore");
    EXPECT_FALSE(original->IsChecked(10002));
    EXPECT_TRUE(copy->IsChecked(10002));
    // "Bore" is still free in the original, but in the copy the renamed type has taken it.
    EXPECT_TRUE(original->IsNameUnique(VORN::UString("Bore")));
    EXPECT_FALSE(copy->IsNameUnique(VORN::UString("Bore")));

    original->cascade_destroy();
    UPDATE_do_update();
    const std::vector<std::string> lines = CommitLines(copy);
    ASSERT_GE(lines.size(), 2u);
    // 131 is back between 110 and 1801, unlike in the first test, because the commit follows the
    // copy's own switches.
    EXPECT_EQ(lines[0], "GmcOp::SetCurrentMoveTypes(GMC, [110, 131, 1801, 113])");
    // The name array holds the added type alone, under its new name.
    EXPECT_EQ(lines[1], "set_string_array(GMC, 7305, [\"Bore\"])");
    copy->cascade_destroy();
    UPDATE_do_update();
}

} // namespace
