// The operation builder's event sets of slots 114 and 115: made at creation only when the slot names an event
// entity; an empty one is made when first asked for, and commits nothing until then.
#include "corvane/path.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// Follows the life of an operation builder's event sets by counting live UdeSet objects and by
// searching the commit journal for writes to slots 114 and 115. Asking for a set can itself create
// it, so counts and commits that concern the state before an ask have to come ahead of the
// getters. The sets belong to the builder: a reset keeps them, an undo can take them away, and
// destroy removes them.
int OperationEventSetsCount(int classId) { return static_cast<int>(HOST_live_objects(classId).size()); }

bool OperationEventSetsMentions(const std::vector<std::string>& lines, const std::string& part)
{
    // Matches the text anywhere in a line, not only at its start.
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST(OperationEventSets, EmptySlotsMakeTheirSetOnFirstAsk)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);
    EXPECT_EQ(OperationEventSetsCount(CB::UdeSetClassId), 0);

    // A commit before any ask writes nothing to the slots.
    mtest::Fixture::start_journal();
    b->commit();
    const std::vector<std::string> lines = mtest::Fixture::journal_lines();
    EXPECT_FALSE(OperationEventSetsMentions(lines, "set_tag_value(O, 114"));
    EXPECT_FALSE(OperationEventSetsMentions(lines, "set_tag_value(O, 115"));

    CB::UdeSet* start = b->GetStartUdeSet();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetUdeIndex(), 114);
    // Only the first ask creates; later ones return the same set.
    EXPECT_EQ(b->GetStartUdeSet(), start);
    CB::UdeSet* end = b->GetEndUdeSet();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->GetUdeIndex(), 115);
    EXPECT_EQ(OperationEventSetsCount(CB::UdeSetClassId), 2);

    // Read again, the builder keeps them.
    b->ResetData();
    EXPECT_EQ(b->GetStartUdeSet(), start);
    EXPECT_EQ(OperationEventSetsCount(CB::UdeSetClassId), 2);

    const long memory = HOST_memory_outstanding();
    b->destroy();
    EXPECT_EQ(OperationEventSetsCount(CB::UdeSetClassId), 0);
    // The bound is an upper one because destroy may give memory back but must not leave more in
    // use.
    EXPECT_LE(HOST_memory_outstanding(), memory);
}

TEST(OperationEventSets, UndoBeforeTheFirstAskTakesTheSetAwayAndAnAskMakesItAgain)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);
    // Taken after creation, so the difference seen below is due to the ask alone.
    const int live = HOST_live_object_count();
    UNDO_PYX_mark_t mark = f.mark();
    ASSERT_NE(b->GetStartUdeSet(), nullptr);
    EXPECT_GT(HOST_live_object_count(), live);
    f.undo_to(mark);
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(OperationEventSetsCount(CB::UdeSetClassId), 0);
    // The undo destroyed the set, so the builder must have dropped its pointer as well; a kept one
    // would be stale here instead of leading to a new set.
    ASSERT_NE(b->GetStartUdeSet(), nullptr);
    EXPECT_EQ(OperationEventSetsCount(CB::UdeSetClassId), 1);
    b->destroy();
    EXPECT_EQ(OperationEventSetsCount(CB::UdeSetClassId), 0);
}

TEST(OperationEventSets, ASlotWithAnEntityMakesItsSetAtOnceAndCommitsIt)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    PATH_ud_entity* entity = PATH_ud_entityFactory::object(f.part(), 1, false);
    PATH_markerFactory::object(entity, "Start_Marker");
    // The slot is filled before Create, since creation decides by its content whether to make the
    // set.
    o->set_tag_value(114, entity->GetObjectTag());
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);
    // The start set holds the marker; the end slot names nothing and waits.
    EXPECT_EQ(OperationEventSetsCount(CB::UdeSetClassId), 1);
    mtest::Fixture::start_journal();
    b->commit();
    const std::vector<std::string> lines = mtest::Fixture::journal_lines();
    // The tag number is part of the searched text, so the commit must write this very entity and
    // not just touch the slot.
    EXPECT_TRUE(OperationEventSetsMentions(lines, "set_tag_value(O, 114, " + std::to_string(entity->GetObjectTag())));
    EXPECT_FALSE(OperationEventSetsMentions(lines, "set_tag_value(O, 115"));
    EXPECT_EQ(b->GetStartUdeSet()->GetUdePath(), entity);
    // Still one: the ask on the line above returned the set made at creation.
    EXPECT_EQ(OperationEventSetsCount(CB::UdeSetClassId), 1);
    b->destroy();
    // Destroying the builder removes its set but leaves the slot naming the entity.
    EXPECT_EQ(o->ask_tag_value(114), entity->GetObjectTag());
}

} // namespace
