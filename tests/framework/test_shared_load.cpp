// A builder that loaded its PARAM, copied, and either side destroyed uncommitted: the PARAM stays loaded while the
// other lives and is unloaded with the last; a builder that found it loaded never unloads it.
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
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

namespace {

Methodic* SharedLoadBuilder(bool tool, PARAM* param)
{
    return tool ? static_cast<Methodic*>(CB::GenericToolBuilderFactory::Create(param))
                : static_cast<Methodic*>(CB::OperationBuilderFactory::Create(param));
}

// How many holders the object manager looked at for one builder that loads a PARAM `alive` value builders edit,
// destroyed.
long SharedLoadChecksBesideValueBuilders(bool tool, int alive)
{
    HOST_reset();
    mtest::Fixture f;
    PARAM* param = tool ? static_cast<PARAM*>(f.tool("T1")) : static_cast<PARAM*>(f.operation("O1", f.group("G")));
    param->unload_param();
    for (int k = 0; k < alive; ++k)
        CB::InheritableDoubleBuilderFactory::Create(param, 5204);
    // The destroy alone: a make may grow the PARAM's list of referrers, which looks at them.
    Methodic* b = SharedLoadBuilder(tool, param);
    const long before = HOST_referrer_checks();
    b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(param->is_param_loaded()) << "the builder that loaded it left it loaded";
    return HOST_referrer_checks() - before;
}

// The value builders refer to the PARAM as the builder does and hold no load: whether another holds it is not
// asked of them. (Under 64 referrers, counts of the PARAM's referrers look at each: both sizes are above.)
TEST(SharedLoadTaken, OneBuilderLooksAtAsManyHoldersBesideManyValueBuildersAsBesideFewer)
{
    for (bool tool : {true, false}) {
        SCOPED_TRACE(tool ? "tool" : "operation");
        const long fewer = SharedLoadChecksBesideValueBuilders(tool, 100);
        EXPECT_LE(fewer, 4);
        EXPECT_EQ(SharedLoadChecksBesideValueBuilders(tool, 1000), fewer);
    }
}

// An undo gives back the load a builder held with the builder: its flag set back, the builder brought back.
TEST(SharedLoadTaken, AnUndoGivesBackTheLoadWithTheBuilder)
{
    for (bool tool : {true, false}) {
        SCOPED_TRACE(tool ? "tool" : "operation");
        HOST_reset();
        mtest::Fixture f;
        PARAM* param = tool ? static_cast<PARAM*>(f.tool("T1")) : static_cast<PARAM*>(f.operation("O1", f.group("G")));
        param->unload_param();
        Methodic* original = SharedLoadBuilder(tool, param);
        auto* copy = static_cast<Methodic*>(OM_deep_copy_object(original, nullptr));
        UNDO_PYX_mark_t mark = f.mark();
        if (tool)
            static_cast<CB::ToolBuilder*>(copy)->SetUnloadOnDestroy(false);
        else
            static_cast<CB::OperationBuilder*>(copy)->SetUnloadOnDestroy(false);
        f.undo_to(mark);
        mark = f.mark();
        copy->cascade_destroy();
        UPDATE_do_update();
        f.undo_to(mark);
        original->cascade_destroy();
        UPDATE_do_update();
        EXPECT_TRUE(param->is_param_loaded()) << "unloaded under the copy the undos brought back";
        copy->cascade_destroy();
        UPDATE_do_update();
        EXPECT_FALSE(param->is_param_loaded()) << "the copy's flag came back without its load";
    }
}

} // namespace
