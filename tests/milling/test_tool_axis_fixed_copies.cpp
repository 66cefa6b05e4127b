// A fixed tool axis over an inherited direction edits a direction of its own; a copy of the axis, and the older
// planar operation's copy that makes one, holds its own too, so that either side's destroy leaves the other whole.
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// The commit's journal, with the direction the axis holds named "V".
std::vector<std::string> ToolAxisCopiesCommit(CB::ToolAxisFixed* axis)
{
    // The direction's tag can differ from one scene to the next, so its number is taken from the
    // axis and replaced by "V" in the lines. Without that, journals of different scenes could not
    // be compared.
    const std::string held = std::to_string(axis->GetVector());
    std::vector<std::string> lines = mtest::Fixture::journal_of([&] { axis->CommitTo(); });
    // The search resumes one character after the replacement, which is just behind the single
    // letter "V".
    for (std::string& line : lines)
        for (std::size_t at = line.find(held); at != std::string::npos; at = line.find(held, at + 1))
            line.replace(at, held.size(), "V");
    return lines;
}

// First records what an axis that was never copied commits, then copies an axis, destroys one side
// and expects the other to commit the same lines. It runs for an unchanged and a turned direction,
// and for either side being destroyed first.
TEST(ToolAxisFixedCopies, EachSideHoldsADirectionOfItsOwn)
{
    struct Case {
        const char* what;
        bool turned; // the direction edited away from the inherited one
    };
    for (const Case c : {Case{"unchanged", false}, Case{"turned", true}}) {
        SCOPED_TRACE(c.what);
        auto edit = [&](CB::ToolAxisFixed* axis) {
            if (c.turned)
                HOST_set_direction(axis->GetVector(), {0, 0, 0}, {1, 0, 0});
        };
        std::vector<std::string> plain;
        {
            // The reset comes before the fixture is built, so each scene starts from a fresh host
            // and the reference scene cannot affect the ones compared with it.
            HOST_reset();
            mtest::Fixture f;
            NCGRP* g = f.group("G");
            PMOP* op = f.make_operation<PMOP>("P", g);
            // The direction sits on the group, not on the operation, so the axis starts from an
            // inherited one.
            g->set_tag_value(1202, HOST_create_direction({0, 0, 0}, {0, 1, 0}));
            op->set_int(280, 4);
            CB::ToolAxisFixed* axis = CB::ToolAxisFixedFactory::Create(op);
            edit(axis);
            plain = ToolAxisCopiesCommit(axis);
            axis->cascade_destroy();
            UPDATE_do_update();
        }
        // Two empty journals would compare equal and prove nothing.
        ASSERT_FALSE(plain.empty());
        for (bool originalFirst : {true, false}) {
            SCOPED_TRACE(originalFirst ? "original destroyed" : "copy destroyed");
            HOST_reset();
            mtest::Fixture f;
            NCGRP* g = f.group("G");
            PMOP* op = f.make_operation<PMOP>("P", g);
            const tag_t parent = HOST_create_direction({0, 0, 0}, {0, 1, 0});
            g->set_tag_value(1202, parent);
            op->set_int(280, 4);
            CB::ToolAxisFixed* original = CB::ToolAxisFixedFactory::Create(op);
            auto* copy = static_cast<CB::ToolAxisFixed*>(OM_deep_copy_object(original, nullptr));
            ASSERT_NE(copy, nullptr);
            EXPECT_NE(copy->GetVector(), original->GetVector());
            (originalFirst ? original : copy)->cascade_destroy();
            // The update completes the destroy. The checks come after it, so that a direction
            // shared by both sides would already be gone when the remaining side is asked for it.
            UPDATE_do_update();
            CB::ToolAxisFixed* kept = originalFirst ? copy : original;
            ASSERT_NE(TAG_ask_pointer_of_tag(kept->GetVector()), nullptr);
            double direction[3] = {0, 0, 0};
            DIRR_ask_direction(kept->GetVector(), direction);
            // Read before the edit: the remaining side still points along the group's direction
            // (0, 1, 0).
            EXPECT_EQ(std::vector<double>(direction, direction + 3), (std::vector<double>{0, 1, 0}));
            edit(kept);
            EXPECT_EQ(ToolAxisCopiesCommit(kept), plain);
            kept->cascade_destroy();
            UPDATE_do_update();
            // Destroying both axes must not take the group's direction along, and no axis object
            // may be left behind.
            EXPECT_NE(TAG_ask_pointer_of_tag(parent), nullptr);
            EXPECT_TRUE(HOST_live_objects(CB::ToolAxisFixedClassId).empty());
        }
    }
    HOST_reset();
}

} // namespace
