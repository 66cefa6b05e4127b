// The wire geometry family reads its backburn passes as the sum of two counts: hostile counts stay in range.
#include "corvane/bnd_custom_data.hpp"
#include "corvane/operations.hpp"
#include "support/fixtures.hpp"
#include "wedm/CamBuilder_WedmBasedGeomBuilder.hpp"

#include <gtest/gtest.h>
#include <climits>

namespace {

TEST(WedmBackburnSum, HostileCountsAreClampedToTheIntRange)
{
    mtest::Fixture f;
    auto* wire = f.make<Cam::WireGeometry>("W");
    HOST_set_wire_passes(wire, 1, 0);
    struct Case {
        int both, on, passes;
    };
    for (const Case& c : {Case{1, 2, 3}, Case{INT_MAX, 4, INT_MAX}, Case{INT_MIN, -1, INT_MIN}}) {
        wire->set_int(966, c.both);
        wire->set_int(964, c.on);
        auto* b = VORN::CamBuilder::WedmBasedGeomBuilderFactory::Create(wire);
        EXPECT_EQ(b->GetBackburnPasses(), c.passes) << c.both << " + " << c.on;
        b->cascade_destroy();
    }
}

} // namespace
