// NC group builders: creation, the group's event sets, validation, commit, and a second InitCreate.
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "corvane/path.hpp"
#include "dostrel/journal.hpp"
#include "framework/CamBuilder_Ude.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "groups_tools/CamBuilder_NCGroupBuilder.hpp"
#include "groups_tools/CamBuilder_ProgramOrderGroupBuilder.hpp"
#include "groups_tools/CamBuilder_ToolChangeCiBuilder.hpp"
#include "kelmora/list.hpp"
#include "support/events.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;

// The journal class name, freed.
using mtest::JournalName;

// InitCreate once more, as the groups built on NCGroupBuilder do.
struct Reinit : CB::NCGroupBuilder {
    // Naming the member through Reinit passes the access check even for a protected InitCreate,
    // while the pointer keeps the type of the class that declares it. It can therefore be applied
    // to a builder that is not a Reinit.
    static void Run(CB::NCGroupBuilder* b, PARAM* p) { (b->*(&Reinit::InitCreate))(p); }
};

PATH_ud_entity* EntityOf(const PARAM* p, int slot)
{
    // The cast is unchecked, so the slot must hold the tag of a PATH_ud_entity.
    return static_cast<PATH_ud_entity*>(TAG_ask_pointer_of_tag(p->ask_tag(slot)));
}

// Counts across the whole host, not per builder: a builder left alive by an earlier step would add
// its own sets to the number.
int LiveSets() { return static_cast<int>(HOST_live_objects(CB::UdeSetClassId).size()); }

bool NcGroupHas(const Lines& lines, const std::string& line)
{
    // Matches whole lines, so the expected text has to carry the group name, slot and tag exactly
    // as journalled.
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class NCGroupTest : public ::testing::Test {
protected:
    // Has to stay above program, whose initialiser calls it; members are initialised in
    // declaration order.
    mtest::Fixture f;
    NCGRP* program = f.program("PROGRAM");

    // An event entity with these events in a slot of the group.
    PATH_ud_entity* Events(int slot, std::vector<const char*> names)
    {
        PATH_ud_entity* e = PATH_ud_entityFactory::object(f.part(), 3, false);
        for (const char* name : names)
            HOST_create_event(e, mtest::EventDef(name, {}));
        // Call this before creating the builder whose sets are to be counted: the builders in
        // these tests are made on slots that are already filled.
        program->set_tag_value(slot, e->GetObjectTag());
        return e;
    }
};

TEST_F(NCGroupTest, NullParamRaisesTheClassesTextAndLeavesNothing)
{
    const struct {
        const char* text;
        std::function<void()> create;
    } cases[] = {
        {"NCGroupBuilder class received no PARAM object.", [] { CB::NCGroupBuilderFactory::Create(nullptr); }},
        {"ProgramOrderGroupBuilder class received no PARAM object.",
         [] { CB::ProgramOrderGroupBuilderFactory::Create(nullptr); }},
        {"LayoutCiBuilder class received no PARAM object.", [] { CB::LayoutCiBuilderFactory::Create(nullptr); }},
        {"ToolChangeCiBuilder class received no PARAM object.", [] { CB::ToolChangeCiBuilderFactory::Create(nullptr); }},
    };
    // Taken before the failing calls and compared after each one, so an object left behind by a
    // half-finished creation shows up at the case that caused it.
    const int live = HOST_live_object_count();
    for (const auto& c : cases) {
        VORN::ERROR::Exception e = mtest::Raised(c.create);
        EXPECT_EQ(e.Number(), 3775002) << c.text;
        EXPECT_EQ(e.Message(), c.text);
        EXPECT_EQ(HOST_live_object_count(), live) << c.text;
    }
}

TEST_F(NCGroupTest, EventSetsOfBothSlotsAreCommittedAndTheTagReturned)
{
    // Two events here and one in slot 122, so the counts 2 and 1 below would also reveal swapped
    // slots.
    Events(121, {"A", "B"});
    Events(122, {"C"});
    // Both builder classes run on the same group; the second pass therefore also reads entities
    // that the first pass has already committed.
    for (bool program_group : {false, true}) {
        CB::NCGroupBuilder* b = program_group ? CB::ProgramOrderGroupBuilderFactory::Create(program)
                                              : CB::NCGroupBuilderFactory::Create(program);
        ASSERT_NE(b->GetStartUdeSet(), nullptr);
        ASSERT_NE(b->GetEndUdeSet(), nullptr);
        EXPECT_EQ(b->GetStartUdeSet()->GetUdeIndex(), 121);
        EXPECT_EQ(b->GetEndUdeSet()->GetUdeIndex(), 122);
        EXPECT_EQ(b->GetStartUdeSet()->GetUdeJaList()->count(), 2);
        EXPECT_EQ(b->GetEndUdeSet()->GetUdeJaList()->count(), 1);
        EXPECT_EQ(JournalName(b), program_group ? "CAM.ProgramOrderGroupBuilder" : "CAM.NCGroupBuilder");

        tag_t committed = NULL_TAG;
        const Lines lines = mtest::Fixture::journal_of([&] { committed = b->commit(); });
        EXPECT_EQ(committed, program->ask_object_tag());
        // The journal prints tags as decimal numbers, so the expected lines are put together from
        // what the slots hold after the commit.
        const std::string start = "set_tag_value(PROGRAM, 121, " + std::to_string(program->ask_tag(121)) + ")";
        const std::string end = "set_tag_value(PROGRAM, 122, " + std::to_string(program->ask_tag(122)) + ")";
        // Both lines must exist before their positions are compared. A search for an absent end
        // line gives lines.end(), and the order check below would then pass for the wrong reason.
        ASSERT_TRUE(NcGroupHas(lines, start) && NcGroupHas(lines, end));
        EXPECT_LT(std::find(lines.begin(), lines.end(), start), std::find(lines.begin(), lines.end(), end));
        // No item of the parameter builder: neither the optimisation method nor the cycle event.
        for (const std::string& line : lines)
            EXPECT_EQ(line.find("5500"), std::string::npos) << line;
        // Writing the set back must keep the entity's events and their order, not append a second
        // copy of them.
        EXPECT_EQ(mtest::EventNames(EntityOf(program, 121)), (std::vector<std::string>{"A", "B"}));
        b->destroy();
    }
}

TEST_F(NCGroupTest, GroupWithoutEventsCommitsNothingButItsTag)
{
    CB::ProgramOrderGroupBuilder* b = CB::ProgramOrderGroupBuilderFactory::Create(program);
    tag_t committed = NULL_TAG;
    const Lines lines = mtest::Fixture::journal_of([&] { committed = b->commit(); });
    EXPECT_EQ(committed, program->ask_object_tag());
    // Lines that write to the group carry its name, as in "set_tag_value(PROGRAM, 121, ...)", so
    // finding no PROGRAM shows that neither empty slot was written, not even with a null tag.
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("PROGRAM"), std::string::npos) << line;
}

TEST_F(NCGroupTest, WithoutParamTheGroupValidationReportsItAndTheBaseCommitsNothing)
{
    CB::NCGroupBuilder* base = CB::NCGroupBuilderFactory::Create(program);
    CB::ProgramOrderGroupBuilder* group = CB::ProgramOrderGroupBuilderFactory::Create(program);
    EXPECT_EQ(base->validate_nothrow(), 0);
    EXPECT_EQ(group->validate_nothrow(), 0);

    // The group goes while both builders still stand on it. From here on the base builder
    // validates as 0, and the program group builder reports the lost PARAM.
    program->destroy();
    EXPECT_EQ(base->validate_nothrow(), 0);
    EXPECT_EQ(group->validate_nothrow(), 3775002);
    // Starts at 1 so that the NULL_TAG expected below must have come from the commit.
    tag_t committed = 1;
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { committed = base->commit(); }).empty());
    EXPECT_EQ(committed, NULL_TAG);
    // The program group validates whatever the skip flag says.
    group->SetSkipValidationOnCommit(true);
    EXPECT_EQ(mtest::Raised([&] { group->commit(); }).Number(), 3775002);
}

TEST_F(NCGroupTest, SetsReplacedByASecondInitCreateLiveUntilTheBuilderGoes)
{
    PATH_ud_entity* start = Events(121, {"A"});
    // Taken after the entity and its event exist but before the builder does, so the last check
    // counts just what the builder brought.
    const int live = HOST_live_object_count();
    CB::ProgramOrderGroupBuilder* b = CB::ProgramOrderGroupBuilderFactory::Create(program);
    CB::UdeSet* oldStart = b->GetStartUdeSet();
    CB::UdeSet* oldEnd = b->GetEndUdeSet();
    // The tag is kept beside the pointer because looking it up later shows whether the old set is
    // still alive; the pointer alone could not tell.
    const tag_t oldStartTag = oldStart->GetObjectTag();

    Reinit::Run(b, program);
    Reinit::Run(b, program);
    EXPECT_NE(b->GetStartUdeSet(), oldStart);
    EXPECT_NE(b->GetEndUdeSet(), oldEnd);
    // Creation makes a start and an end set, and each of the two further InitCreate calls adds
    // another pair: 3 x 2 = 6.
    EXPECT_EQ(LiveSets(), 6);
    // The old sets still work; emptied, the old start set would empty the entity if it were committed.
    ASSERT_EQ(TAG_ask_pointer_of_tag(oldStartTag), oldStart);
    EXPECT_EQ(oldStart->GetUdeJaList()->count(), 1);
    oldStart->GetUdeJaList()->clear(true);
    // The commit has to work from the newest start set, which still lists A, and not from the old
    // one just emptied.
    EXPECT_EQ(b->commit(), program->ask_object_tag());
    EXPECT_EQ(mtest::EventNames(start), (std::vector<std::string>{"A"}));

    b->destroy();
    // Destroying the builder takes all six sets along, the four replaced ones included.
    EXPECT_EQ(LiveSets(), 0);
    EXPECT_EQ(HOST_live_object_count(), live) << "nothing of the builder is left";
}

TEST_F(NCGroupTest, UndoBeforeInitCreatesPutsTheOldSetsBackAndEachGoesOnce)
{
    Events(121, {"A"});
    for (int calls : {1, 2}) {
        SCOPED_TRACE(calls);
        const int live = HOST_live_object_count();
        CB::NCGroupBuilder* b = CB::NCGroupBuilderFactory::Create(program);
        const tag_t start = b->GetStartUdeSet()->GetObjectTag();
        const tag_t end = b->GetEndUdeSet()->GetObjectTag();
        // Set after creation, so the undo reverts the InitCreate calls but leaves the builder and
        // its first pair of sets.
        UNDO_PYX_mark_t mark = f.mark();
        for (int k = 0; k < calls; ++k)
            Reinit::Run(b, program);
        f.undo_to(mark);
        // The builder must point at its first pair again, whether one or two InitCreate calls came
        // in between.
        EXPECT_EQ(b->GetStartUdeSet()->GetObjectTag(), start);
        EXPECT_EQ(b->GetEndUdeSet()->GetObjectTag(), end);
        EXPECT_EQ(LiveSets(), 2);

        // Once more, and the builder destroyed after the mark and brought back by the undo.
        Reinit::Run(b, program);
        // The new mark lies after the extra InitCreate, so undoing to it restores the builder with
        // four sets: the first pair and its replacement.
        mark = f.mark();
        b->destroy();
        EXPECT_EQ(LiveSets(), 0);
        f.undo_to(mark);
        EXPECT_EQ(LiveSets(), 4);
        // The same pointer is used again, which relies on the undo bringing the builder back at
        // its old address. A set deleted twice or left over would show in the two counts that
        // follow.
        b->destroy();
        EXPECT_EQ(LiveSets(), 0);
        EXPECT_EQ(HOST_live_object_count(), live);
    }
}

} // namespace
