// Event moves and user-defined moves: their event set and creation, the type name's kind, customized creation.
#include "corvane/manual_move.hpp"
#include "corvane/operations.hpp"
#include "corvane/path.hpp"
#include "corvane/post.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "motion/CamBuilder_UdeMoveBuilder.hpp"
#include "motion/CamBuilder_UserDefinedMoveBuilder.hpp"
#include "support/events.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/move_proc.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// Matches a whole line exactly, so an expected journal line must carry its arguments too. The
// tests also use it to look up event names in the list from EventMoveOffers.
bool EventMoveJournals(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The events a set offers: a lathe-only and a mill-only event tell the mode it was made with.
std::vector<std::string> EventMoveOffers(CB::UdeSet* set)
{
    std::vector<std::string> names;
    for (int i = 0; i < set->GetAvailableEventCount(); ++i)
        names.emplace_back(set->GetAvailableEvent(i));
    return names;
}

// The postprocessor defines one event per machining mode and the operation is set to lathe. A set
// that follows the operation's mode therefore offers lathe_only and leaves out mill_only; a set
// made with the wrong mode shows up in either check.
struct EventMoveFixture : ::testing::Test {
    void SetUp() override
    {
        HOST_set_postprocessor({mtest::EventDef("lathe_only", {CAM_MACHINING_MODE_LATHE}),
                                mtest::EventDef("mill_only", {CAM_MACHINING_MODE_MILL})});
        op = f.operation("O", f.group("G"));
        HOST_set_machining_mode(op, CAM_MACHINING_MODE_LATHE);
    }
    mtest::Fixture f;
    OPR* op = nullptr;
};

TEST_F(EventMoveFixture, NewMoveNeedsItsEvents)
{
    CB::UdeMoveBuilder* b = CB::UdeMoveBuilderFactory::Create(nullptr, op);
    CB::UdeSet* set = b->GetUdeSet();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetUdePath(), nullptr);
    // 1600 is also the item under which the move data and the teach-mode item hold the tag of the
    // event entity in the tests below.
    EXPECT_EQ(set->GetUdeIndex(), 1600);
    auto offers = EventMoveOffers(set);
    EXPECT_TRUE(EventMoveJournals(offers, "lathe_only"));
    EXPECT_FALSE(EventMoveJournals(offers, "mill_only"));
    EXPECT_EQ(b->GetUdes(), NULL_TAG);
    // With no events given, validation returns 3775909, and commit raises the same number instead
    // of returning it.
    EXPECT_EQ(b->validate_nothrow(), 3775909);
    EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3775909);
    EXPECT_EQ(b->GetParamObject(), nullptr); // validated before a move is made
    // The operation's tag merely serves as a tag that is not null. That is enough to pass
    // validation, although the operation is no event entity.
    b->SetUdes(op->GetObjectTag());
    EXPECT_EQ(b->validate_nothrow(), 0);
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.UdeMoveBuilder");
    // The caller owns the returned name and has to release it with SM_free.
    SM_free(name);
    b->cascade_destroy();
}

TEST_F(EventMoveFixture, CommitMakesTheMoveAndWritesItsEntity)
{
    CB::UdeMoveBuilder* b = CB::UdeMoveBuilderFactory::Create(nullptr, op);
    b->SetUdes(op->GetObjectTag());
    auto lines = mtest::Fixture::journal_of([&] { b->commit(); });
    EXPECT_TRUE(EventMoveJournals(lines, "ManualMoveFactory::Create(901)"));
    // The value written comes from the set's entity, not from the tag given to SetUdes: that tag
    // was the operation's, yet 0 is written because the set has no path.
    EXPECT_TRUE(EventMoveJournals(lines, "set_tag_value(MOVE_DATA, 1600, 0)")); // the set has no entity
    auto* move = dynamic_cast<Cam::ManualMove*>(b->GetParamObject());
    ASSERT_NE(move, nullptr);
    // Item 6100 of the move data holds the kind the move was created with.
    EXPECT_EQ(move->GetManualMoveData()->ask_int(6100), 901);
    EXPECT_EQ(PART_ask_part_of_object(move->GetObjectTag()), CONTEXT_ask_work_part());
    b->cascade_destroy();

    // An existing move reads its entity, and its set writes it back.
    Cam::ManualMove* existing = HOST_create_manual_move(NULL_TAG, 901);
    PATH_ud_entity* entity = PATH_ud_entityFactory::object(f.part(), 3, false);
    HOST_create_event(entity, mtest::EventDef("lathe_only", {CAM_MACHINING_MODE_LATHE}));
    // The entity has to be in the move data before the builder is created, because the tag and the
    // set's path are expected right after Create, with no SetUdes call.
    existing->GetManualMoveData()->set_tag_value(1600, entity->GetObjectTag());
    b = CB::UdeMoveBuilderFactory::Create(existing, op);
    EXPECT_EQ(b->GetUdes(), entity->GetObjectTag());
    EXPECT_EQ(b->GetUdeSet()->GetUdePath(), entity);
    b->commit();
    ASSERT_NE(b->GetUdeSet()->GetUdePath(), nullptr);
    // Compares with the path the set holds after the commit, not with the local entity, so the
    // check is that move and set agree.
    EXPECT_EQ(existing->GetManualMoveData()->ask_tag_value(1600), b->GetUdeSet()->GetUdePath()->GetObjectTag());

    EXPECT_NE(b->InitProcessor(), nullptr);
    // InitProcessor has to run first, as this reads the latest entry of the call log. The events
    // are passed on by the entity's tag.
    EXPECT_EQ(HOST_move_proc_calls().back(), "MakeUdes(" + std::to_string(entity->GetObjectTag()) + ")");
    b->cascade_destroy();
}

TEST_F(EventMoveFixture, TeachModeMakesAMachineControlItem)
{
    // A TTMOPR operation switches the commit from creating a 901 move to creating a TTMOPR_mce
    // under that operation.
    auto* teach = f.make_operation<TTMOPR>("TEACH", f.group("H"));
    CB::UdeMoveBuilder* b = CB::UdeMoveBuilderFactory::Create(nullptr, teach);
    b->SetUdes(teach->GetObjectTag());
    auto lines = mtest::Fixture::journal_of([&] { b->commit(); });
    EXPECT_TRUE(EventMoveJournals(lines, "TTMOPR_mceFactory::Create(TEACH)"));
    EXPECT_FALSE(EventMoveJournals(lines, "ManualMoveFactory::Create(901)"));
    EXPECT_TRUE(EventMoveJournals(lines, "set_tag_value(MCE, 1600, 0)"));
    auto* item = dynamic_cast<TTMOPR_mce*>(b->GetParamObject());
    ASSERT_NE(item, nullptr);
    b->cascade_destroy();

    // An existing item reads its entity.
    PATH_ud_entity* entity = PATH_ud_entityFactory::object(f.part(), 3, false);
    // The item made by the first commit is still in use here, after its builder was destroyed:
    // cascade_destroy does not take the committed object with it. The entity is set on the item
    // itself, as there is no separate move data.
    item->set_tag_value(1600, entity->GetObjectTag());
    b = CB::UdeMoveBuilderFactory::Create(item, teach);
    EXPECT_EQ(b->GetUdes(), entity->GetObjectTag());
    EXPECT_EQ(b->GetUdeSet()->GetUdePath(), entity);
    b->cascade_destroy();
}

struct UserMoveFixture : ::testing::Test {
    void SetUp() override
    {
        op = f.operation("O", f.group("G"));
        const char* names[] = {"a", "b", "c"};
        // The position of a type name in this array picks the kind, counted from 1801: a is 1801,
        // b is 1802, c is 1803.
        op->set_string_array(7305, 3, names);
    }
    mtest::Fixture f;
    OPR* op = nullptr;
};

TEST_F(UserMoveFixture, TypeNameGivesTheKind)
{
    // The two kinds get different numbers of parameters, so the count alone tells which
    // definitions a builder picked up.
    HOST_set_custom_parameters(op, 1803, {Cam::CustomParameterData(0, "third", "3")});
    HOST_set_custom_parameters(op, 1801, {Cam::CustomParameterData(1, "first", "1"),
                                          Cam::CustomParameterData(2, "second", "s")});
    struct Case {
        const char* name;
        int parameters;
        const char* kind;
    };
    // c is at index 2, which gives 1801 + 2 = 1803 and its one parameter. The unlisted x and the
    // null name both fall back to 1801, the same kind as a at index 0, with two parameters.
    for (Case c : {Case{"c", 1, "1803"}, Case{"x", 2, "1801"}, Case{"a", 2, "1801"}, Case{nullptr, 2, "1801"}}) {
        CB::UserDefinedMoveBuilder* b = CB::UserDefinedMoveBuilderFactory::Create(
            nullptr, op, const_cast<char*>(c.name));
        EXPECT_EQ(b->GetNumParameters(), c.parameters) << (c.name ? c.name : "null");
        auto lines = mtest::Fixture::journal_of([&] { b->commit(); });
        ASSERT_FALSE(lines.empty());
        // rfind with position 0 is a prefix test. It stops after the kind, so the tag of the maps
        // that follows does not matter here.
        EXPECT_EQ(lines.front().rfind(std::string("ManualMoveFactory::CreateWithCustomization(") + c.kind, 0), 0u)
            << lines.front();
        b->cascade_destroy();
    }
}

TEST_F(UserMoveFixture, CustomizedCreationParentAndName)
{
    // The name b is at index 1, so the definitions have to be registered for 1802 for the builder
    // to find them.
    Cam::CustomParameterMaps* maps = HOST_set_custom_parameters(op, 1802, {Cam::CustomParameterData(0, "n", "4")});
    CB::UserDefinedMoveBuilder* b = CB::UserDefinedMoveBuilderFactory::Create(nullptr, op, const_cast<char*>("b"));
    std::vector<int> custom, items;
    b->GetCustomItems(custom);
    b->GetCustomParameterItems(items);
    EXPECT_EQ(custom, items);
    // The single parameter defined above yields the single item 4300, and both queries report it.
    EXPECT_EQ(custom, std::vector<int>{4300});
    HOST_set_move_default_name("USER_MOVE");
    tag_t tag = NULL_TAG;
    auto lines = mtest::Fixture::journal_of([&] { tag = b->commit(); });
    auto* move = dynamic_cast<Cam::ManualMove*>(TAG_ask_pointer_of_tag(tag));
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(lines.front(), "ManualMoveFactory::CreateWithCustomization(1802, " +
                                 std::to_string(maps->GetObjectTag()) + ")");
    EXPECT_TRUE(EventMoveJournals(lines, "ManualMove::SetParent(O)"));
    EXPECT_EQ(move->GetParent(), op);
    EXPECT_STREQ(move->ask_name(), "USER_MOVE");
    // The pointers are equal, so the move refers to the operation's own maps rather than to a
    // copy. The static_cast is unchecked and relies on a customized move having ManualMoveData.
    EXPECT_EQ(static_cast<Cam::ManualMoveData*>(move->GetManualMoveData())->GetMaps(), maps);
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.UserDefinedMoveBuilder");
    SM_free(name);
    b->cascade_destroy();

    // A move that comes back named keeps its name.
    HOST_set_new_move_name("GIVEN");
    b = CB::UserDefinedMoveBuilderFactory::Create(nullptr, op, const_cast<char*>("b"));
    move = static_cast<Cam::ManualMove*>(TAG_ask_pointer_of_tag(b->commit()));
    EXPECT_STREQ(move->ask_name(), "GIVEN");
    b->cascade_destroy();
}

TEST_F(UserMoveFixture, NoMapsNoMove)
{
    // No definitions for the kind: no maps, no parameters.
    CB::UserDefinedMoveBuilder* b = CB::UserDefinedMoveBuilderFactory::Create(nullptr, op, const_cast<char*>("a"));
    // A creation that yields no move surfaces as an exception from commit, not as a null tag.
    auto e = mtest::Raised([&] { b->commit(); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "MoveBuilder class received no PARAM object.");
    b->cascade_destroy();

    // A refused move is the same.
    HOST_set_custom_parameters(op, 1801, {Cam::CustomParameterData(0, "n", "4")});
    HOST_refuse_manual_moves(true);
    b = CB::UserDefinedMoveBuilderFactory::Create(nullptr, op, const_cast<char*>("a"));
    EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3775002);
    b->cascade_destroy();
}

TEST(EventMoves, RegistrationsAndLeaks)
{
    struct Row {
        // A pointer, so the id is read when the row is checked and not when the table is built.
        int* id;
        const char* name;
        const char* parent;
        int attributes;
    };
    const Row rows[] = {
        {&CB::UdeMoveBuilderClassId, "VORN::CamBuilder::UdeMoveBuilder", "VORN::CamBuilder::MoveBuilder", 2},
        {&CB::UserDefinedMoveBuilderClassId, "VORN::CamBuilder::UserDefinedMoveBuilder",
         "VORN::CamBuilder::MoveBuilder", 2},
    };
    for (const Row& r : rows) {
        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(*r.id, &info)) << r.name;
        EXPECT_EQ(info.name, r.name);
        EXPECT_EQ(info.parent, r.parent);
        EXPECT_EQ(info.attributeCount, r.attributes);
        EXPECT_EQ(info.flags, 4096);
    }

    mtest::Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    HOST_set_custom_parameters(op, 1801, {Cam::CustomParameterData(1, "d", "1.5")});
    // Taken once the fixture, the operation and the parameter definitions exist, so that only what
    // the builders and their commits allocate is counted.
    long before = HOST_memory_outstanding();
    // The null name selects 1801, the kind that was given a definition above; without one the
    // commit would raise 3775002.
    CB::UserDefinedMoveBuilder* user = CB::UserDefinedMoveBuilderFactory::Create(nullptr, op, nullptr);
    CB::UdeMoveBuilder* event = CB::UdeMoveBuilderFactory::Create(nullptr, op);
    user->SetDoubleValue(0, 2);
    auto* userMove = static_cast<PARAM*>(TAG_ask_pointer_of_tag(user->commit()));
    // Needed before the commit, which otherwise raises 3775909.
    event->SetUdes(op->GetObjectTag());
    auto* eventMove = static_cast<PARAM*>(TAG_ask_pointer_of_tag(event->commit()));
    user->cascade_destroy();
    event->cascade_destroy();
    // What is left is the moves the commits made.
    PARAM_delete(userMove);
    // Both moves outlive their builders and have to be deleted separately before the count can
    // return to its starting value.
    PARAM_delete(eventMove);
    EXPECT_EQ(HOST_memory_outstanding(), before);
}

} // namespace
