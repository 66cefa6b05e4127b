// Commits without edits: a builder opened and committed leaves every item as it found it, and two such rounds in a
// row leave every item as the first left it. Where a builder normalises on its first commit, the case says what.
#include "contouring/CamBuilder_ToolAxisAdvanced.hpp"
#include "contouring/support.hpp"
#include "corvane/feed.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "pellarn/taxps.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

CPARAM_feed_value* CommitWithoutEditsFeed(double value, int unit, int mode, double modeValue)
{
    return CPARAM_feed_valueFactory::create(value, unit, mode, modeValue);
}

struct CommitWithoutEditsCase {
    const char* name;
    std::function<PARAM*(Fixture&)> make;
    // Opens a builder on the object and gives back its commit.
    std::function<std::function<void()>(PARAM*)> open;
    // Items the first commit may give a value of their own, as the builder's commit states, the value shown kept.
    std::vector<int> normalised = {};
};

// The text of the object without the items named.
std::string Without(const std::string& text, const std::vector<int>& items)
{
    std::string out;
    std::size_t at = 0;
    while (at != std::string::npos) {
        const std::size_t next = text.find(" | ", at + 1);
        const std::string part = text.substr(at, next == std::string::npos ? std::string::npos : next - at);
        bool named = false;
        for (int item : items)
            named = named || part.rfind(" | " + std::to_string(item) + "L ", 0) == 0 ||
                    part.rfind(" | " + std::to_string(item) + " ", 0) == 0;
        if (!named)
            out += part;
        at = next;
    }
    return out;
}

std::function<void()> OpenFeeds(PARAM* p)
{
    CB::FeedsBuilder* b = CB::FeedsBuilderFactory::Create(p);
    return [b] { b->CommitTo(); };
}

TEST(CommitWithoutEdits, LeavesEveryItemAsTheFirstCommitLeftIt)
{
    constexpr int kPerMinute = CB::JA_CAM_TYPEDEFS_feed_rate_unit_per_minute;
    const CommitWithoutEditsCase cases[] = {
        // The rapid feed is always written; the cut feeds at 100 percent while the cut feed holds nothing.
        {"feeds of a new operation, moves holding no value", [](Fixture& f) { return f.operation("O", f.group("G")); },
         OpenFeeds, {9, 10, 18, 19}},
        {"feeds with a rapid feed output in G1",
         [](Fixture& f) {
             OPR* o = f.operation("O", f.group("G"));
             o->set_int(7385, 1);
             o->set_feed_value(10, CommitWithoutEditsFeed(500, kPerMinute, kPerMinute, 500));
             o->set_feed_value(17, CommitWithoutEditsFeed(250, kPerMinute, kPerMinute, 250));
             return o;
         },
         OpenFeeds, {9, 18, 19}},
        // A rapid feed of 0 outputs in G0; the moves at rapid then follow it.
        {"feeds with a rapid feed of 0 in G1",
         [](Fixture& f) {
             OPR* o = f.operation("O", f.group("G"));
             o->set_int(7385, 1);
             o->set_feed_value(17, CommitWithoutEditsFeed(250, kPerMinute, kPerMinute, 250));
             return o;
         },
         OpenFeeds, {9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 7385}},
        // A move feed with a rate is written as the operation's own.
        {"feeds inheriting every item from the group",
         [](Fixture& f) {
             NCGRP* g = f.group("G");
             g->set_int(7385, 1);
             for (int index : {10, 11, 12, 13, 14, 15, 16, 17})
                 g->set_feed_value(index, CommitWithoutEditsFeed(100 + index, kPerMinute, kPerMinute, 100 + index));
             return f.operation("O", g);
         },
         OpenFeeds, {9, 10, 11, 12, 13, 14, 15, 16, 18, 19}},
        // The rotation is always written.
        {"advanced tool axis with angles that do not survive degrees",
         [](Fixture& f) {
             SCOPR* s = ctest::Contouring(f, 130);
             HOST_set_taxps_type(s, 81);
             s->set_double(288, 0.11);
             s->set_double(7129, -0.7);
             s->set_double(7130, 0.33);
             s->set_double(7131, -0.45);
             return s;
         },
         [](PARAM* p) {
             CB::ToolAxisAdvanced* b = CB::ToolAxisAdvancedFactory::Create(p, nullptr);
             return std::function<void()>([b] { b->CommitTo(); });
         },
         {7136}},
    };
    for (const CommitWithoutEditsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        PARAM* p = c.make(f);
        const std::string before = HOST_param_text(p);
        std::function<void()> commit = c.open(p);
        commit();
        const std::string first = HOST_param_text(p);
        EXPECT_EQ(Without(first, c.normalised), Without(before, c.normalised));
        commit();
        EXPECT_EQ(HOST_param_text(p), first) << "the same builder again";
        c.open(p)();
        EXPECT_EQ(HOST_param_text(p), first) << "a second builder";
        c.open(p)();
        EXPECT_EQ(HOST_param_text(p), first) << "a third builder";
    }
}

} // namespace
