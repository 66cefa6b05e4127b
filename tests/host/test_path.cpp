// Event entities: the linked list of events stays whole however an event goes.
#include "corvane/path.hpp"
#include "support/events.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

struct Entity {
    PATH_ud_entity* entity;
    std::vector<PATH_event*> events; // A, B, C
};

Entity MakeEntity(tag_t part)
{
    Entity e{PATH_ud_entityFactory::object(part, 3, false), {}};
    for (const char* name : {"A", "B", "C"})
        e.events.push_back(PATH_markerFactory::object(e.entity, name));
    return e;
}

// An event destroyed by itself leaves its entity, as delete_events would, and the entity still takes
// every other event with it.
TEST(PathEvents, AnEventDestroyedAloneLeavesItsEntityWhole)
{
    const struct {
        int gone;
        Names left;
    } cases[] = {{0, {"B", "C"}}, {1, {"A", "C"}}, {2, {"A", "B"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gone);
        mtest::Fixture f;
        std::vector<tag_t> before = HOST_live_tags();
        Entity e = MakeEntity(f.part());
        PATH_event* gone = e.events[static_cast<std::size_t>(c.gone)];
        Names journalled{"delete_events(E" + std::to_string(e.entity->GetObjectTag()) + ", " + gone->name() + ")"};
        EXPECT_EQ(mtest::Fixture::journal_of([&] { gone->cascade_destroy(); }), journalled);
        ASSERT_EQ(mtest::EventNames(e.entity), c.left);
        EXPECT_EQ(e.entity->ask_event_count(), 2);
        EXPECT_EQ(e.entity->ask_last_event()->name(), c.left.back());
        e.entity->delete_entity();
        EXPECT_EQ(HOST_live_tags(), before);
    }
}

TEST(PathEvents, UndoingTheDestructionOfAnEventPutsItBackInPlace)
{
    mtest::Fixture f;
    Entity e = MakeEntity(f.part());
    tag_t b = e.events[1]->GetObjectTag();
    UNDO_PYX_mark_t mark = f.mark();
    e.events[1]->cascade_destroy();
    EXPECT_EQ(mtest::EventNames(e.entity), (Names{"A", "C"}));
    f.undo_to(mark);
    ASSERT_NE(TAG_ask_pointer_of_tag(b), nullptr);
    EXPECT_EQ(mtest::EventNames(e.entity), (Names{"A", "B", "C"}));
    EXPECT_EQ(e.entity->ask_event_count(), 3);
    EXPECT_EQ(e.entity->ask_next_event(e.entity->ask_first_event(), 1)->GetObjectTag(), b);
}

// A detached event belongs to no entity; destroying it touches none.
TEST(PathEvents, ADetachedEventGoesAlone)
{
    mtest::Fixture f;
    Entity e = MakeEntity(f.part());
    e.entity->detach_events(e.events[0], e.events[0]);
    e.events[0]->cascade_destroy();
    EXPECT_EQ(mtest::EventNames(e.entity), (Names{"B", "C"}));
    EXPECT_EQ(e.entity->ask_event_count(), 2);
}

} // namespace
