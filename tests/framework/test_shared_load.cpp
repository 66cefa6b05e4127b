// A builder that loaded its PARAM, copied, and either side destroyed uncommitted: the PARAM stays loaded while the
// other lives and is unloaded with the last; a builder that found it loaded never unloads it.
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "groups_tools/CamBuilder_GenericToolBuilder.hpp"
#include "kelmora/update.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Methodic = VORN::OM::MethodicObject;

struct SharedLoadCase {
    const char* what;
    bool tool;
    bool destroyOriginalFirst;
};

class SharedLoad : public ::testing::TestWithParam<SharedLoadCase> {
protected:
    mtest::Fixture f;
};

TEST_P(SharedLoad, TheLastBuilderThatHoldsTheLoadUnloads)
{
    const SharedLoadCase& c = GetParam();
    PARAM* param = c.tool ? static_cast<PARAM*>(f.tool("T1")) : static_cast<PARAM*>(f.operation("O1", f.group("G")));
    param->unload_param();
    Methodic* original = c.tool ? static_cast<Methodic*>(CB::GenericToolBuilderFactory::Create(param))
                                : static_cast<Methodic*>(CB::OperationBuilderFactory::Create(param));
    ASSERT_TRUE(param->is_param_loaded()) << c.what;
    auto* copy = static_cast<Methodic*>(OM_deep_copy_object(original, nullptr));
    ASSERT_NE(copy, nullptr) << c.what;

    (c.destroyOriginalFirst ? original : copy)->cascade_destroy();
    UPDATE_do_update();
    EXPECT_TRUE(param->is_param_loaded()) << c.what << ": unloaded under the side that still edits it";
    (c.destroyOriginalFirst ? copy : original)->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(param->is_param_loaded()) << c.what << ": the last builder left it loaded";
}

INSTANTIATE_TEST_SUITE_P(, SharedLoad,
                         ::testing::Values(SharedLoadCase{"tool, original first", true, true},
                                           SharedLoadCase{"tool, copy first", true, false},
                                           SharedLoadCase{"operation, original first", false, true},
                                           SharedLoadCase{"operation, copy first", false, false}));

// An operation builder over a PARAM already loaded took no load: neither it nor its copy unloads.
TEST(SharedLoadTaken, AnOperationBuilderThatTookNoLoadNeverUnloads)
{
    mtest::Fixture f;
    PARAM* param = f.operation("O1", f.group("G"));
    ASSERT_TRUE(param->is_param_loaded());
    auto* original = static_cast<Methodic*>(CB::OperationBuilderFactory::Create(param));
    auto* copy = static_cast<Methodic*>(OM_deep_copy_object(original, nullptr));
    original->cascade_destroy();
    copy->cascade_destroy();
    UPDATE_do_update();
    EXPECT_TRUE(param->is_param_loaded());
}

} // namespace

namespace {

// How many holders the object manager looked at for one builder made and destroyed over a PARAM that `alive`
// builders of its kind hold already, the first of which loaded it.
long SharedLoadChecksOfOneMore(bool tool, int alive)
{
    HOST_reset();
    mtest::Fixture f;
    PARAM* param = tool ? static_cast<PARAM*>(f.tool("T1")) : static_cast<PARAM*>(f.operation("O1", f.group("G")));
    param->unload_param();
    auto make = [&]() -> Methodic* {
        return tool ? static_cast<Methodic*>(CB::GenericToolBuilderFactory::Create(param))
                    : static_cast<Methodic*>(CB::OperationBuilderFactory::Create(param));
    };
    std::vector<Methodic*> builders;
    for (int k = 0; k < alive; ++k)
        builders.push_back(make());
    const long before = HOST_referrer_checks();
    make()->cascade_destroy();
    UPDATE_do_update();
    const long checks = HOST_referrer_checks() - before;
    EXPECT_TRUE(param->is_param_loaded());
    for (Methodic* b : builders)
        b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(param->is_param_loaded());
    return checks;
}

// Whether another builder holds the load, or the path vector the display options made, is asked of a few: one
// builder's make and destroy costs the same beside many builders over its PARAM as beside a few.
TEST(SharedLoadTaken, OneMoreBuilderLooksAtAsManyHoldersBesideManyAsBesideAFew)
{
    for (bool tool : {true, false}) {
        SCOPED_TRACE(tool ? "tool" : "operation");
        const long few = SharedLoadChecksOfOneMore(tool, 4);
        EXPECT_EQ(SharedLoadChecksOfOneMore(tool, 200), few);
    }
}

} // namespace
