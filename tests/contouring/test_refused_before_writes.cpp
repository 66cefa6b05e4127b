// A commit that would refuse halfway refuses before its first write: validation answers the number, and the
// commit raises it with nothing in the journal between the call and the raise.
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

struct RefusalCase {
    const char* what;
    std::function<CB::CamBaseBuilder*(mtest::Fixture&)> make; // the builder, edited so that its commit refuses
    int number;
};

void CheckRefusedBeforeWrites(const std::vector<RefusalCase>& cases)
{
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        HOST_reset();
        mtest::Fixture f;
        CB::CamBaseBuilder* builder = c.make(f);
        ASSERT_NE(builder, nullptr);
        EXPECT_EQ(builder->validate_nothrow(), c.number);
        const auto lines = mtest::Fixture::journal_of(
            [&] { EXPECT_EQ(mtest::ErrorNumber([&] { builder->CommitTo(); }), c.number); });
        EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
        builder->destroy();
    }
    HOST_reset();
}

// A planar operation whose group gives item 1202, edited through a fixed tool axis.
CB::ToolAxisFixed* PlanarAxis(mtest::Fixture& f, tag_t inherited, int type, NCGRP** group = nullptr)
{
    NCGRP* g = f.group("G");
    if (group)
        *group = g;
    PMOP* op = f.make_operation<PMOP>("P", g);
    if (inherited)
        g->set_tag_value(1202, inherited);
    op->set_int(280, type);
    return CB::ToolAxisFixedFactory::Create(op);
}

TEST(RefusedBeforeWrites, ToolAxisFixedDirectionThatIsNone)
{
    CheckRefusedBeforeWrites({
        {"inherited direction, a point given", [](mtest::Fixture& f) -> CB::CamBaseBuilder* {
             CB::ToolAxisFixed* axis = PlanarAxis(f, HOST_create_direction({0, 0, 0}, {0, 1, 0}), 0);
             axis->SetVector(HOST_create_point(1, 2, 3));
             return axis;
         }, 580106},
        {"inherited direction replaced by a point after the copy was made", [](mtest::Fixture& f) -> CB::CamBaseBuilder* {
             NCGRP* g = nullptr;
             CB::ToolAxisFixed* axis = PlanarAxis(f, HOST_create_direction({0, 0, 0}, {0, 1, 0}), 0, &g);
             g->set_tag_value(1202, HOST_create_point(1, 2, 3));
             axis->SetVector(HOST_create_direction({0, 0, 0}, {1, 0, 0}));
             return axis;
         }, 580106},
        {"nothing inherited, a point given", [](mtest::Fixture& f) -> CB::CamBaseBuilder* {
             CB::ToolAxisFixed* axis = PlanarAxis(f, NULL_TAG, 1);
             axis->SetVector(HOST_create_point(1, 2, 3));
             return axis;
         }, 580106},
    });
}

} // namespace
