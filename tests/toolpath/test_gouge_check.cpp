// Gouge checks: the settings builder and what the process keeps of it, and the exported checks over a selection
// of operations and groups (which operations go through the core's check, with what, and how an error ends it).
#include "ambrel/customer_defaults.hpp"
#include "corvane/gouge_check.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/memory.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/part.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_GougeCheckBuilder.hpp"
#include "toolpath/tp_gouge.hpp"

#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// These asserts compare whole function types, so a changed parameter type, order or return type
// stops the build. Calls alone would not show it: bool and int convert to each other silently, so
// a limit moved into a flag's place would still compile. Taking the address also needs each name
// to have a single overload.
static_assert(std::is_same_v<decltype(&TP_GOUGE_tool_path_gouge_checking_limit),
                             void (*)(PARAM**, int, bool, bool, bool, int, bool, int (*)(void*))>);
static_assert(std::is_same_v<decltype(&TP_GOUGE_tool_path_gouge_checking),
                             void (*)(PARAM**, int, bool, bool, int (*)(void*))>);
static_assert(std::is_same_v<decltype(&TP_GOUGE_group_gouge_checking_limit),
                             void (*)(PARAM*, CMEM_pool_s*, bool, bool, bool, int, bool, int (*)(void*))>);
static_assert(std::is_same_v<decltype(&TP_GOUGE_group_gouge_checking),
                             void (*)(PARAM*, CMEM_pool_s*, bool, bool, int (*)(void*))>);
static_assert(std::is_same_v<decltype(&TP_GOUGE_has_not_been_checked), bool (*)(PARAM**, PARAM*, int)>);
static_assert(std::is_same_v<decltype(&TP_GOUGE_remove_gouged_markers), void (*)(OPR*)>);

// Serves as an address to recognise: the argument test compares the recorded callback with this
// pointer, and no expectation depends on its being called.
int GougeCallback(void*) { return 0; }

// Expected values are written in braces, so member order is part of the meaning: collision, pause,
// stop, limit. The defaulted comparison lets one EXPECT_EQ cover all four.
struct GougeSettingsSeen {
    bool collision, pause, stop;
    int limit;
    bool operator==(const GougeSettingsSeen&) const = default;
};

// Copies the values out, so later setters on the builder do not alter a result already taken. The
// getters must stay in the member order of the struct, since swapped bools would still compile.
GougeSettingsSeen GougeSettingsOf(const CB::GougeCheckBuilder* b)
{
    return {b->GetCheckCollision(), b->GetPauseOnFirstGouge(), b->GetStopLimitReached(), b->GetMaxLimit()};
}

// The tree is G holding H and B, H holding A, and Other holding C, so checking G gives A, then B.
// The member f must stay declared first: the initializers after it call it, and members are
// initialized in declaration order. GoogleTest builds a new fixture object for every test, so the
// tree is new each time.
class GougeCheckTest : public ::testing::Test {
protected:
    CB::GougeCheckBuilder* Make() { return Make({a}); }
    // The vector is a parameter and ends with the call, while the first test reads the list back
    // from the builder later. The builder therefore has to keep its own copy of the entries, not
    // the pointer it was given.
    CB::GougeCheckBuilder* Make(std::vector<PARAM*> objects)
    {
        return CB::GougeCheckBuilderFactory::Create(objects.data(), static_cast<int>(objects.size()));
    }
    // The operations checked, by name, in order.
    static std::vector<std::string> Checked()
    {
        // Returns everything logged so far in the test, not just the last run, so a caller after
        // several runs must allow for earlier entries. Names are looked up through the tags, which
        // needs the operations to be still alive.
        std::vector<std::string> names;
        for (const HOST_GougeCheck& check : HOST_gouge_checks())
            names.emplace_back(static_cast<PARAM*>(TAG_ask_pointer_of_tag(check.operation))->ask_name());
        return names;
    }
    static void Run(std::vector<PARAM*> objects)
    {
        TP_GOUGE_tool_path_gouge_checking(objects.data(), static_cast<int>(objects.size()), true, false,
                                          GougeCallback);
    }

    mtest::Fixture f;
    NCGRP* g = f.group("G");
    NCGRP* h = f.group("H", g);
    OPR* a = f.operation("A", h);
    OPR* b = f.operation("B", g);
    NCGRP* other = f.group("Other");
    OPR* c = f.operation("C", other);
};

// ---- the settings builder ----

TEST_F(GougeCheckTest, BuilderNeedsAList)
{
    // Counted before the refused calls and compared after them, so a Create that raises must not
    // leave a half-made builder behind.
    const int live = HOST_live_object_count();
    PARAM* objects[] = {a};
    for (auto [list, count] : {std::pair<PARAM**, int>{nullptr, 1}, {objects, 0}, {objects, -1}}) {
        const auto e = mtest::Raised([&] { CB::GougeCheckBuilderFactory::Create(list, count); });
        EXPECT_EQ(e.Number(), 3775001);
        EXPECT_EQ(e.Message(), "GougeCheckBuilder got null param object");
    }
    EXPECT_EQ(HOST_live_object_count(), live);

    // Only a missing list or a count below 1 is refused; an empty entry inside the list is kept in
    // its place and passes validation. With three entries the valid indexes are 0 to 2, so 3 is
    // the first one refused.
    CB::GougeCheckBuilder* builder = Make({a, nullptr, g});
    EXPECT_EQ(builder->GetParamObjectListLength(), 3);
    EXPECT_EQ(builder->GetObjects(), (std::vector<PARAM*>{a, nullptr, g}));
    EXPECT_EQ(builder->GetParamObject(2), g);
    EXPECT_EQ(mtest::ErrorNumber([&] { builder->GetParamObject(3); }), 580100);
    EXPECT_EQ(builder->validate_nothrow(), 0);

    // A first entry that is empty places the builder in the work part.
    EXPECT_EQ(Make({nullptr, a})->ask_owning_part()->GetObjectTag(), CONTEXT_ask_work_part());
}

TEST_F(GougeCheckTest, SettingsLastForTheProcessFromTheFirstRead)
{
    // Read when first needed: defaults changed before that count.
    HOST_set_CCD_vis_gouge_max_limit(35);
    CB::GougeCheckBuilder* first = Make();
    EXPECT_EQ(GougeSettingsOf(first), (GougeSettingsSeen{true, false, true, 35}));

    // Read once: later changes of the defaults do not reach new builders.
    HOST_set_CCD_vis_gouge_pause_on_first_collision(1);
    HOST_set_CCD_vis_gouge_max_limit(50);
    EXPECT_EQ(GougeSettingsOf(Make()), (GougeSettingsSeen{true, false, true, 35}));

    // A commit keeps what the builder holds; editing without commit keeps nothing.
    first->SetCheckCollision(false);
    first->SetPauseOnFirstGouge(true);
    first->SetMaxLimit(8);
    first->Commit();
    // Comes after the commit on purpose: the next builder must still show stop as true.
    first->SetStopLimitReached(false);
    EXPECT_EQ(GougeSettingsOf(Make()), (GougeSettingsSeen{false, true, true, 8}));

    // Reset takes the defaults into the builder and leaves the process's values.
    HOST_set_CCD_vis_gouge_check_holder_collision(0);
    CB::GougeCheckBuilder* reset = Make();
    // By now the defaults are collision off, pause on and limit 50, while the process keeps limit
    // 8 from the commit. The limit is what tells the two apart: 50 in the reset builder, 8 in a
    // new one.
    reset->Reset();
    EXPECT_EQ(GougeSettingsOf(reset), (GougeSettingsSeen{false, true, true, 50}));
    EXPECT_EQ(GougeSettingsOf(Make()), (GougeSettingsSeen{false, true, true, 8}));

    // A limit of 0 or less is read from the default again.
    for (int limit : {0, -4}) {
        first->SetMaxLimit(limit);
        first->Commit();
        // The default changes after the commit and differs per round, so the value can only come
        // from a new read: limit 0 gives 60, limit -4 gives 56.
        HOST_set_CCD_vis_gouge_max_limit(60 + limit);
        EXPECT_EQ(Make()->GetMaxLimit(), 60 + limit);
    }
}

TEST_F(GougeCheckTest, SettingsStartAfreshInEveryTest)
{
    // The previous test changes both the defaults and the kept settings, so when both run in one
    // process this holds only if that state is put back between tests.
    EXPECT_EQ(GougeSettingsOf(Make()), (GougeSettingsSeen{true, false, true, 20}));
}

// ---- the exported checks ----

TEST_F(GougeCheckTest, AnOperationIsCheckedOnceUnlessListedBeforeItsGroup)
{
    struct Case {
        const char* name;
        std::vector<PARAM*> objects;
        std::vector<std::string> checked;
    };
    // A listed operation is skipped when a group before it already covered it, but a group checks
    // its members without looking back. So {h, a} checks A once, and {a, h} checks it twice.
    for (const Case& c : std::vector<Case>{
             {"group, then its operation", {h, a}, {"A"}},
             {"operation, then its group", {a, h}, {"A", "A"}},
             {"nested group, then the operation", {g, a}, {"A", "B"}},
             {"groups in member order", {g, other}, {"A", "B", "C"}},
             {"an empty entry ends the skip test", {nullptr, g, a}, {"A", "B", "A"}},
             {"a tool is no operation", {f.tool("T"), c}, {"C"}},
         }) {
        SCOPED_TRACE(c.name);
        // The cases share one growing log. The first case leaves one entry, so the second starts
        // at 1 and drops that one name before comparing its own two.
        const std::size_t before = HOST_gouge_checks().size();
        Run(c.objects);
        std::vector<std::string> checked = Checked();
        checked.erase(checked.begin(), checked.begin() + static_cast<long>(before));
        EXPECT_EQ(checked, c.checked);
    }
    EXPECT_EQ(HOST_cmem_pools_alive("path gouge checking"), 0);
}

TEST_F(GougeCheckTest, HasNotBeenCheckedLooksOnlyAtGroupsBeforeTheObject)
{
    struct Case {
        std::vector<PARAM*> objects;
        PARAM* object;
        bool expected;
    };
    // Each case is taken by copy because the function wants PARAM**; data() of a const vector
    // would give a pointer to const entries and not compile.
    for (Case c : std::vector<Case>{
             {{h, a}, a, false},
             {{g, a}, a, false}, // held by a group within the listed one
             {{a, h}, a, true},
             {{other, a}, a, true},
             {{nullptr, g, a}, a, true},
             {{b, g}, a, false},
             {{g}, c, true},
             {{}, a, true},
         }) {
        EXPECT_EQ(TP_GOUGE_has_not_been_checked(c.objects.data(), c.object, static_cast<int>(c.objects.size())),
                  c.expected);
    }
    // Only the first count entries count.
    PARAM* objects[] = {a, g};
    // G does hold B, but with a count of 1 the scan ends at A and never sees it.
    EXPECT_TRUE(TP_GOUGE_has_not_been_checked(objects, b, 1));
    EXPECT_TRUE(TP_GOUGE_has_not_been_checked(nullptr, a, 3));
}

TEST_F(GougeCheckTest, EachCheckGetsTheArgumentsAndTheAllowHybridValue)
{
    // A has the value off and B has it on, so the runs override in both directions: the first
    // passes false over B's true, the second true over A's false.
    b->SetAllowHybrid(true);
    PARAM* objects[] = {a, b};
    TP_GOUGE_tool_path_gouge_checking_limit(objects, 2, false, true, true, 7, false, GougeCallback);
    TP_GOUGE_tool_path_gouge_checking_limit(objects, 2, true, false, false, -3, true, nullptr);
    // The form without a limit goes through the same limited check, recorded with no stop, limit 0
    // and hybrid off. Its count of 1 leaves B out.
    TP_GOUGE_tool_path_gouge_checking(objects, 1, true, true, GougeCallback);

    const auto& checks = HOST_gouge_checks();
    // Two operations in two runs plus one in the third make 5. This must be an ASSERT, because the
    // loop below indexes the expected array by the size of the log.
    ASSERT_EQ(checks.size(), 5u);
    struct Seen {
        tag_t operation;
        bool first, second, stopAtLimit;
        int limit;
        int (*callback)(void*);
        bool allowHybrid;
    };
    const Seen expected[] = {
        {a->GetObjectTag(), false, true, true, 7, GougeCallback, false},
        {b->GetObjectTag(), false, true, true, 7, GougeCallback, false},
        {a->GetObjectTag(), true, false, false, -3, nullptr, true},
        {b->GetObjectTag(), true, false, false, -3, nullptr, true},
        {a->GetObjectTag(), true, true, false, 0, GougeCallback, false},
    };
    for (std::size_t i = 0; i < checks.size(); ++i) {
        SCOPED_TRACE(i);
        const HOST_GougeCheck& check = checks[i];
        EXPECT_EQ(check.operation, expected[i].operation);
        EXPECT_TRUE(check.limited);
        EXPECT_EQ(check.poolName, "path gouge checking");
        EXPECT_EQ(check.first, expected[i].first);
        EXPECT_EQ(check.second, expected[i].second);
        EXPECT_EQ(check.stopAtLimit, expected[i].stopAtLimit);
        EXPECT_EQ(check.limit, expected[i].limit);
        EXPECT_EQ(check.callback, expected[i].callback);
        EXPECT_EQ(check.allowHybrid, expected[i].allowHybrid);
    }
    // Each operation's own value is back.
    EXPECT_FALSE(a->AskAllowHybrid());
    EXPECT_TRUE(b->AskAllowHybrid());
    EXPECT_EQ(HOST_cmem_pools_alive("path gouge checking"), 0);
}

TEST_F(GougeCheckTest, AGroupCheckRunsInTheCallersPoolAndPassesErrorsOn)
{
    CMEM_pool_s* pool = CMEM_private_create_pool(8, "caller");
    TP_GOUGE_group_gouge_checking_limit(g, pool, true, true, true, 3, true, GougeCallback);
    TP_GOUGE_group_gouge_checking(other, pool, false, false, nullptr);
    EXPECT_EQ(Checked(), (std::vector<std::string>{"A", "B", "C"}));
    for (const HOST_GougeCheck& check : HOST_gouge_checks())
        EXPECT_EQ(check.pool, pool);
    // The log runs on across both calls: entry 1 is B from the limited call, entry 2 is C from the
    // plain one, which has no limit to pass.
    EXPECT_EQ(HOST_gouge_checks()[1].limit, 3);
    EXPECT_EQ(HOST_gouge_checks()[2].limit, 0);
    EXPECT_FALSE(HOST_gouge_checks()[2].allowHybrid);

    HOST_fail_gouge_check(a, 4711);
    EXPECT_EQ(mtest::ErrorNumber([&] { TP_GOUGE_group_gouge_checking(g, pool, true, true, nullptr); }), 4711);
    EXPECT_EQ(Checked().back(), "A"); // B is not reached
    EXPECT_FALSE(a->AskAllowHybrid());
    // The pool belongs to the caller, so even a check that raises leaves it alive, and the caller
    // deletes it.
    EXPECT_EQ(HOST_cmem_pools_alive("caller"), 1);
    CMEM_private_delete_pool(pool);
    // A missing group ends quietly, even with no pool; an exception here would fail the test.
    TP_GOUGE_group_gouge_checking(nullptr, nullptr, true, true, nullptr);
}

TEST_F(GougeCheckTest, AnErrorEndsTheRunAfterThePoolIsFreed)
{
    const long outstanding = HOST_memory_outstanding();
    // Both operations start with the value on while the plain check runs with it off, so a value
    // not put back would show below.
    a->SetAllowHybrid(true);
    b->SetAllowHybrid(true);
    HOST_fail_gouge_check(b, 3776999);
    PARAM* objects[] = {a, b, c};
    const auto e = mtest::Raised([&] { TP_GOUGE_tool_path_gouge_checking(objects, 3, true, true, nullptr); });
    EXPECT_EQ(e.Number(), 3776999);
    ASSERT_FALSE(e.Positions().empty());
    EXPECT_NE(e.Positions().back().find("tp_gouge"), std::string::npos);
    EXPECT_EQ(Checked(), (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(HOST_gouge_checks().back().allowHybrid);
    EXPECT_TRUE(a->AskAllowHybrid());
    EXPECT_TRUE(b->AskAllowHybrid()); // back also after its check raised
    // One pool serves the whole run; one made per operation would count 2 here, for A and B.
    EXPECT_EQ(HOST_cmem_pools_made("path gouge checking"), 1);
    EXPECT_EQ(HOST_cmem_pools_alive("path gouge checking"), 0);
    EXPECT_EQ(HOST_memory_outstanding(), outstanding);

    // A missing list is an empty one.
    TP_GOUGE_tool_path_gouge_checking(nullptr, 3, true, true, nullptr);
    EXPECT_EQ(Checked().size(), 2u);
    EXPECT_EQ(HOST_cmem_pools_alive("path gouge checking"), 0);

    // Once the check passes again, the whole list goes through.
    HOST_fail_gouge_check(b, 0);
    // Setting the failure to 0 clears it, so all three operations are added to the two entries
    // logged before.
    TP_GOUGE_tool_path_gouge_checking(objects, 3, true, true, nullptr);
    EXPECT_EQ(Checked().size(), 5u);
}

// ---- gouge markers ----

std::vector<int> GougePathTypes(const PATH_entity* path)
{
    // Follows the path's own links from the first event until there is no next one, so the result
    // also shows the order of what is left.
    std::vector<int> types;
    for (PATH_event* e = path->ask_first_event(); e; e = path->ask_next_event(e, 1))
        types.push_back(e->ask_type());
    return types;
}

TEST_F(GougeCheckTest, MarkersGoFromThePathAndNothingElse)
{
    // The four 420 events are the markers, placed first, last and side by side, where a removal
    // that loses its place after a deletion would miss one. The live count must fall by 4, so they
    // have to be deleted and not just unlinked.
    PATH_entity* path = HOST_create_tool_path(a, {420, 150, 420, 420, 210, 150, 420});
    const int live = HOST_live_object_count();
    TP_GOUGE_remove_gouged_markers(a);
    EXPECT_EQ(GougePathTypes(path), (std::vector<int>{150, 210, 150}));
    EXPECT_EQ(path->ask_event_count(), 3);
    EXPECT_EQ(HOST_live_object_count(), live - 4);

    TP_GOUGE_remove_gouged_markers(a); // none left: nothing
    EXPECT_EQ(GougePathTypes(path), (std::vector<int>{150, 210, 150}));

    // Without a path, or without an operation, nothing happens.
    const int before = HOST_live_object_count();
    TP_GOUGE_remove_gouged_markers(b);
    TP_GOUGE_remove_gouged_markers(nullptr);
    EXPECT_EQ(HOST_live_object_count(), before);
}

} // namespace
