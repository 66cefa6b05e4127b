// Copies of the in-process-workpiece blank: a flow not yet stored goes with the builder that made it, so a copy
// holds a flow of its own, and whichever of the two goes first leaves the other's commit whole.
#include "geometry/CamBuilder_BlankIpwBuilder.hpp"

#include "corvane/ipw_flow.hpp"
#include "corvane/mill_geom.hpp"
#include "dostrel/om.hpp"
#include "kelmora/update.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

struct BlankIpwCopies : mtest::Fixture {
    MILL_geom* b = make<MILL_geom>("B");
    MILL_geom* d = make<MILL_geom>("D");
    MILL_geom* e = make<MILL_geom>("E");
};

bool BlankIpwCopiesAlive(tag_t tag) { return tag != NULL_TAG && TAG_ask_pointer_of_tag(tag) != nullptr; }

std::vector<std::string> BlankIpwCopiesWrite(tag_t flow)
{
    return {"set_tag_value(B, 7430, " + std::to_string(flow) + ")"};
}

// Either side destroyed uncommitted, the update run, the other commits: it writes a live flow from the source, as a
// builder with no copy does, and the facet body it shows is its own.
TEST(BlankIpwCopies, TheOneLeftCommitsALiveFlow)
{
    for (bool committedBefore : {false, true}) {
        for (bool destroyOriginal : {true, false}) {
            SCOPED_TRACE(std::string(committedBefore ? "stored, then retargeted" : "never stored") +
                         (destroyOriginal ? ", the original destroyed" : ", the copy destroyed"));
            BlankIpwCopies f;
            CB::BlankIpwBuilder* original = CB::BlankIpwBuilderFactory::Create(f.b);
            original->SetSource(f.d);
            if (committedBefore) {
                original->CommitTo();
                original->SetSource(f.e); // the stored flow is the group's, shared by both
            }
            HOST_script_ipw_flow(original->GetIpwFlow(), {.hasWorkpiece = true});
            const tag_t facet = original->CreateFacetBody();
            ASSERT_NE(facet, NULL_TAG);

            auto* copy = static_cast<CB::BlankIpwBuilder*>(OM_deep_copy_object(original, nullptr));
            ASSERT_NE(copy, nullptr);
            ASSERT_NE(copy->GetIpwFlow(), nullptr);
            EXPECT_EQ(copy->GetIpwFlow()->GetSource(), original->GetIpwFlow()->GetSource());
            EXPECT_EQ(copy->IsModified(), original->IsModified());
            if (committedBefore) {
                EXPECT_EQ(copy->GetIpwFlow(), original->GetIpwFlow());
            }

            CB::BlankIpwBuilder* gone = destroyOriginal ? original : copy;
            CB::BlankIpwBuilder* left = destroyOriginal ? copy : original;
            gone->cascade_destroy();
            UPDATE_do_update();

            Cam::IpwFlow* flow = left->GetIpwFlow();
            ASSERT_NE(flow, nullptr);
            const tag_t tag = flow->GetObjectTag();
            EXPECT_TRUE(BlankIpwCopiesAlive(tag));
            const std::vector<std::string> expected =
                committedBefore ? std::vector<std::string>{} : BlankIpwCopiesWrite(tag);
            EXPECT_EQ(mtest::Fixture::journal_of([&] { left->CommitTo(); }), expected);
            EXPECT_TRUE(BlankIpwCopiesAlive(f.b->ask_tag_value(7430)));
            EXPECT_EQ(flow->GetSource(), committedBefore ? f.e : f.d);
            if (!destroyOriginal) {
                EXPECT_TRUE(BlankIpwCopiesAlive(facet));
            }
            HOST_script_ipw_flow(flow, {.hasWorkpiece = true});
            EXPECT_TRUE(BlankIpwCopiesAlive(left->CreateFacetBody()));
            left->cascade_destroy();
            UPDATE_do_update();
            EXPECT_TRUE(BlankIpwCopiesAlive(f.b->ask_tag_value(7430)));
        }
    }
}

// Neither committed: each deletes its own flow and facet body, and an undone copy leaves nothing behind.
TEST(BlankIpwCopies, NoFlowOutlivesItsBuilders)
{
    BlankIpwCopies f;
    CB::BlankIpwBuilder* original = CB::BlankIpwBuilderFactory::Create(f.b);
    original->SetSource(f.d);
    const int before = HOST_live_object_count();
    UNDO_PYX_mark_t mark = f.mark();
    auto* undone = static_cast<CB::BlankIpwBuilder*>(OM_deep_copy_object(original, nullptr));
    ASSERT_NE(undone, nullptr);
    f.undo_to(mark);
    UPDATE_do_update();
    EXPECT_EQ(HOST_live_object_count(), before);

    auto* copy = static_cast<CB::BlankIpwBuilder*>(OM_deep_copy_object(original, nullptr));
    const tag_t flows[] = {original->GetIpwFlow()->GetObjectTag(), copy->GetIpwFlow()->GetObjectTag()};
    EXPECT_NE(flows[0], flows[1]);
    original->cascade_destroy();
    copy->cascade_destroy();
    UPDATE_do_update();
    for (tag_t flow : flows)
        EXPECT_FALSE(BlankIpwCopiesAlive(flow));
    EXPECT_EQ(f.b->has_local_value(7430), false);
}

} // namespace
