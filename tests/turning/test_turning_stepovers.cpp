// Depth of cut of rough, finish and thread turning: the type items read and written per cut strategy,
// the values each type commits, the offered values stored besides the current one, and the checks.
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_FinishTurningStepoverBuilder.hpp"
#include "turning/CamBuilder_RoughTurningStepoverBuilder.hpp"
#include "turning/CamBuilder_ThreadTurningStepoverBuilder.hpp"

#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Items = std::vector<std::string>;
using Type = CB::JA_STEPOVER_BUILDER_stepover_types;

// The tables below use the bare type numbers. In them, 4 commits the multiple list, 5 the number
// of stepovers, 8 is the variable average and 11 the percent of remaining with its limits.
Type T(int type) { return static_cast<Type>(type); }

// The items a call wrote, in order, one entry per item however many calls wrote it in a row; the
// need-update switch shows as "off" and "on".
Items Written(const std::vector<std::string>& lines)
{
    Items items;
    // Only lines about the operation named O count; the tests name their second operation P, which
    // keeps it out. The item is the text up to the next comma, so "set_int(O, 2930, 1)" gives
    // "2930".
    for (const std::string& line : lines) {
        std::string item;
        if (line == "PARAM_set_need_update(false)")
            item = "off";
        else if (line == "PARAM_set_need_update(true)")
            item = "on";
        else if (auto at = line.find("(O, "); at != std::string::npos)
            item = line.substr(at + 4, line.find(',', at + 4) - at - 4);
        else
            continue;
        // Only neighbours are merged. An item written again after another one gets a second entry,
        // so a repeated write elsewhere in the sequence still fails a comparison.
        if (items.empty() || items.back() != item)
            items.push_back(item);
    }
    return items;
}

// The result keeps the order of the writes, and the tests compare it as a whole: an extra, missing
// or displaced item fails.
template <class F>
Items WrittenBy(F&& call)
{
    return Written(Fixture::journal_of(std::forward<F>(call)));
}

// op is initialised by Operation(), which uses f and g, so both have to be declared before it.
struct TurningStepovers : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* op = Operation();

    // Every item set, so that each value builder exists.
    OPR* Operation()
    {
        // Later tests rely on these values: 1.0 for the lengths, 2 for the counts and 30 for the
        // percentage. The type items 2810, 2930, 2931 and 3334 are left unset on purpose of none
        // of the value builders; a test that needs a certain type stores it first.
        OPR* o = f.operation("O", g);
        for (int item : {2811, 2812, 2813, 2932, 3340, 3351, 3352})
            o->set_length(item, 1.0);
        o->set_real(3350, 30.0);
        for (int item : {2814, 2815, 2933})
            o->set_int(item, 2);
        return o;
    }
    // The factory reads the type from item 2810 under the given strategy; setting the type
    // afterwards overrides what was read, so a case does not depend on the stored item.
    CB::RoughTurningStepoverBuilder* Rough(int strategy, int type)
    {
        auto* s = CB::RoughTurningStepoverBuilderFactory::Create(op, strategy);
        s->SetStepoverType(T(type));
        return s;
    }
};

TEST_F(TurningStepovers, RoughTypeItemReadsPerStrategy)
{
    // The same stored value stands for different types depending on the strategy: 1 reads as type
    // 9 under strategy 0, but as type 5 under strategy 4. A value the strategy has no type for
    // falls back to type 1, as 5 does under strategy 0 and every value does under strategy 12.
    struct Case {
        int strategy;
        int types[6]; // for the item values 0 to 5
    } const cases[] = {
        {0, {1, 9, 8, 5, 4, 1}},
        {4, {1, 5, 4, 1, 1, 1}},
        {2, {1, 9, 8, 1, 1, 1}},
        {12, {1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases)
        for (int value = 0; value < 6; ++value) {
            op->set_int(2810, value);
            auto* s = CB::RoughTurningStepoverBuilderFactory::Create(op, c.strategy);
            EXPECT_EQ(s->GetStepoverType(), c.types[value]) << "strategy " << c.strategy << ", value " << value;
            EXPECT_EQ(s->GetStepoverTypeParamIndex(), 2810);
            EXPECT_EQ(s->GetCutStrategy(), c.strategy);
        }

    // The operation hands a new strategy to the stepover it has, which reads the item again.
    op->set_int(2810, 2);
    // The stored 2 is type 4 under strategy 4. After the change to strategy 0 and the refresh, the
    // same 2 has to read as type 8.
    auto* s = CB::RoughTurningStepoverBuilderFactory::Create(op, 4);
    s->SetCutStrategy(0);
    s->UpdateData();
    EXPECT_EQ(s->GetStepoverType(), 8);

    // An item that does not apply is neither read nor written.
    OPR* bare = f.operation("P", g);
    bare->set_int(2810, 2);
    Fixture::not_applicable(bare, {2810});
    auto* none = CB::RoughTurningStepoverBuilderFactory::Create(bare, 0);
    // Type 0 and parameter index 0 together say that there is no type item. Setting a type on such
    // a builder is allowed, but the commit has nowhere to write it, and the stored 2 survives.
    EXPECT_EQ(none->GetStepoverType(), 0);
    EXPECT_EQ(none->GetStepoverTypeParamIndex(), 0);
    none->SetStepoverType(T(4));
    EXPECT_TRUE(Fixture::journal_of([&] { none->CommitStepoverType(); }).empty());
    EXPECT_EQ(bare->ask_int(2810), 2);
}

TEST_F(TurningStepovers, RoughTypeItemWritesPerStrategy)
{
    // For the types a strategy offers, this is the reverse of the reading table: under strategy 0,
    // type 5 is written as 3, and 3 reads as type 5. A type the strategy does not offer is written
    // as 0, so type 5 becomes 0 under strategy 3, and type 7 becomes 0 under each strategy here.
    const int strategies[] = {0, 4, 3, 7, 12};
    struct Case {
        int type;
        int values[5]; // for the strategies above
    } const cases[] = {
        {1, {0, 0, 0, 0, 0}}, {9, {1, 0, 1, 1, 0}}, {8, {2, 0, 2, 2, 0}},
        {5, {3, 1, 0, 0, 0}}, {4, {4, 2, 0, 0, 0}}, {7, {0, 0, 0, 0, 0}},
    };
    for (int k = 0; k < 5; ++k) {
        auto* s = CB::RoughTurningStepoverBuilderFactory::Create(op, strategies[k]);
        for (const Case& c : cases) {
            // The 99 is a value the commit does not produce, so that a written 0 can be told from
            // an item that was not written at all.
            op->set_int(2810, 99);
            s->SetStepoverType(T(c.type));
            s->CommitStepoverType();
            EXPECT_EQ(op->ask_int(2810), c.values[k]) << "type " << c.type << ", strategy " << strategies[k];
        }
    }
}

TEST_F(TurningStepovers, RoughSubtypesCommitTheBuildersOfTheStrategy)
{
    // The strategy decides which builders stand behind a type. Type 1 commits the single value
    // 2811 under strategies 0 and 7, but the pair 2813 and 2812 under 2 and 3. Types 8 and 9 go
    // the other way: the pair under 0 and 1, the single value under 7 and 9. Type 4 adds the
    // additional passes 2815 under strategy 0 and leaves them out under 4.
    struct Case {
        int strategy, type;
        Items items;
    } const cases[] = {
        {3, 1, {"2813", "2812"}},
        {2, 1, {"2813", "2812"}},
        {0, 1, {"2811"}},
        {7, 1, {"2811"}},
        {0, 4, {"2816", "1691", "2815"}},
        {4, 4, {"2816", "1691"}},
        {7, 8, {"2811"}},
        {0, 8, {"2813", "2812"}},
        {9, 9, {"2811"}},
        {1, 9, {"2813", "2812"}},
        {5, 5, {"2814"}},
    };
    for (const Case& c : cases) {
        auto* s = Rough(c.strategy, c.type);
        // The list writes two items, the passes in 2816 and the distances in 1691, so one list
        // shows as two entries.
        s->GetMultipleBuilder()->AddNewItem(-1, 1, 1.0, 0);
        EXPECT_EQ(WrittenBy([&] { s->CommitSubtype(T(c.type)); }), c.items)
            << "strategy " << c.strategy << ", type " << c.type;
    }

    // The additional passes are written without asking the item's status.
    Fixture::not_applicable(op, {2815});
    auto* s = Rough(0, 4);
    s->GetMultipleBuilder()->AddNewItem(-1, 1, 1.0, 0);
    // The 6 differs from the 2 the fixture stores, so the check below proves a write and not a
    // leftover.
    s->SetAdditionalPasses(6);
    EXPECT_EQ(WrittenBy([&] { s->CommitSubtype(T(4)); }), (Items{"2816", "1691", "2815"}));
    EXPECT_EQ(op->ask_int(2815), 6);
}

TEST_F(TurningStepovers, RoughConstantWithoutItsBuilderCommitsTheRest)
{
    // Without item 2811 there is no distance builder, yet type 1 stays in force. Validation and
    // commit both have to pass over the null pointer.
    Fixture::not_applicable(op, {2811});
    op->set_int(2810, 0);
    auto* s = CB::RoughTurningStepoverBuilderFactory::Create(op, 0);
    ASSERT_EQ(s->GetDistanceBuilder(), nullptr);
    ASSERT_EQ(s->GetStepoverType(), 1);
    EXPECT_EQ(s->validate_nothrow(), 0);
    // Nothing stands between the type item and the "off", where the items of type 1 would be. The
    // other offered values still follow.
    EXPECT_EQ(WrittenBy([&] { s->CommitTo(); }), (Items{"2810", "off", "2814", "2816", "1691", "2815", "on"}));
}

TEST_F(TurningStepovers, EveryOfferedValueIsStoredWithTheChecksForcedOff)
{
    // A commit goes in two stages. First come the type item and the values of the type in force;
    // then, with need-update switched off, the values of the other types the strategy offers.
    // Under strategy 0 with type 5 that is 2810 and 2814, then 2811, the list and the additional
    // passes. Strategies 7 and 12 have nothing further to store, but the switch still goes off and
    // on.
    struct Case {
        const char* what;
        std::function<CB::StepoverBuilder*()> make;
        int type;
        Items items;
        bool listStored; // besides the type in force
    } const cases[] = {
        {"rough 0", [&] { return Rough(0, 5); }, 5, {"2810", "2814", "off", "2811", "2816", "1691", "2815", "on"}, true},
        {"rough 4", [&] { return Rough(4, 4); }, 4, {"2810", "2816", "1691", "off", "2811", "2814", "on"}, false},
        {"rough 7", [&] { return Rough(7, 1); }, 1, {"2810", "2811", "off", "on"}, false},
        {"rough 12", [&] { return Rough(12, 4); }, 4, {"2810", "2816", "1691", "off", "on"}, false},
        {"finish 1", [&] { return CB::FinishTurningStepoverBuilderFactory::Create(op); }, 1,
         {"2930", "2931", "2932", "off", "2933", "2935", "1692", "on"}, true},
        {"finish 5", [&] { return CB::FinishTurningStepoverBuilderFactory::Create(op); }, 5,
         {"2930", "2931", "2933", "off", "2932", "2935", "1692", "on"}, true},
        {"finish 4", [&] { return CB::FinishTurningStepoverBuilderFactory::Create(op); }, 4,
         {"2930", "2931", "2935", "1692", "off", "2932", "2933", "on"}, false},
        {"thread 1", [&] { return CB::ThreadTurningStepoverBuilderFactory::Create(op); }, 1,
         {"3334", "3340", "off", "3350", "3351", "3352", "3345", "1693", "on"}, true},
        {"thread 11", [&] { return CB::ThreadTurningStepoverBuilderFactory::Create(op); }, 11,
         {"3334", "3350", "3351", "3352", "off", "3340", "3345", "1693", "on"}, true},
        {"thread 4", [&] { return CB::ThreadTurningStepoverBuilderFactory::Create(op); }, 4,
         {"3334", "3345", "1693", "off", "3340", "3350", "3351", "3352", "on"}, false},
    };
    for (const Case& c : cases) {
        // The builder is made inside the loop so that it reads the operation as the undo of the
        // case before has left it.
        CB::StepoverBuilder* s = c.make();
        s->SetStepoverType(T(c.type));
        // A list the checks refuse reaches the PARAM when it is not the type in force.
        CB::MultipleStepoverBuilder* list = s->GetMultipleBuilder();
        ASSERT_NE(list, nullptr) << c.what;
        if (c.type == 4)
            list->AddNewItem(-1, 1, 1.0, 0);
        else
            list->AddNewItem(-1, -1, 1.0, 0);
        // The text of the whole PARAM is compared after the undo, which also catches a change to
        // an item the case does not list.
        const std::string before = HOST_param_text(op, nullptr);
        const UNDO_PYX_mark_t mark = f.mark();
        EXPECT_EQ(WrittenBy([&] { s->CommitTo(); }), c.items) << c.what;
        // The forced skip belongs to the builders stored in the second stage. The stepover's own
        // flag must read false after the commit, or its next commit would go unchecked.
        EXPECT_FALSE(s->CanSkipValidationOnCommit()) << c.what;
        // The list keeps the forced flag after the commit when it was stored as one of the other
        // types. When it is the type in force it takes the stepover's flag, which is false here.
        EXPECT_EQ(list->CanSkipValidationOnCommit(), c.listStored) << c.what;
        f.undo_to(mark);
        EXPECT_FALSE(s->CanSkipValidationOnCommit()) << c.what;
        EXPECT_FALSE(list->CanSkipValidationOnCommit()) << c.what;
        EXPECT_EQ(HOST_param_text(op, nullptr), before) << c.what;
    }
}

TEST_F(TurningStepovers, RoughChecksRemapByStrategy)
{
    // For type 1, a constant of zero is refused with one number under strategies 0 and 12 and with
    // another under 6 and 9. Under 2 and 3 even -1 passes, which matches the commit: there type 1
    // writes 2813 and 2812 and not the constant. In the list, negative passes and negative
    // distances have their own numbers, a row with 0 passes may hold a negative distance, and
    // -1e-11 is close enough to zero to be accepted.
    struct Case {
        int strategy, type;
        double constant;
        std::vector<std::pair<int, double>> rows;
        int code;
    } const cases[] = {
        {0, 1, 0.0, {}, 3776511},
        {12, 1, 0.0, {}, 3776511},
        {6, 1, 0.0, {}, 3775244},
        {9, 1, 0.0, {}, 3775244},
        {2, 1, 0.0, {}, 0},
        {3, 1, -1.0, {}, 0},
        {0, 1, 1.0, {}, 0},
        {0, 4, 1.0, {{2, 1.0}, {-1, 1.0}}, 3776502},
        {4, 4, 1.0, {{1, -0.2}}, 3776504},
        {0, 4, 1.0, {{0, -0.2}, {1, 0.5}}, 0},
        {0, 4, 1.0, {{1, -1e-11}}, 0},
    };
    for (const Case& c : cases) {
        auto* s = Rough(c.strategy, c.type);
        // The constant is set in the list cases as well, to a valid 1.0, so that a refusal there
        // can only come from the rows.
        s->GetDistanceBuilder()->SetValue(c.constant);
        for (auto [passes, distance] : c.rows)
            s->GetMultipleBuilder()->AddNewItem(-1, passes, distance, 0);
        EXPECT_EQ(s->validate_nothrow(), c.code) << "strategy " << c.strategy << ", type " << c.type;
    }
}

TEST_F(TurningStepovers, FinishTypeIsOffOrTheKindItem)
{
    struct Case {
        // Item 2930 is the switch and item 2931 the kind. With the switch at 0 the type is 0
        // whatever the kind; any other value counts as on, as the 3 shows. Kind 1 is type 5, kind
        // 2 is type 4, and any other kind reads as type 1.
        int on, kind, type;
    } const cases[] = {{0, 1, 0}, {0, 2, 0}, {1, 1, 5}, {1, 2, 4}, {1, 0, 1}, {1, 7, 1}, {3, 2, 4}};
    for (const Case& c : cases) {
        op->set_int(2930, c.on), op->set_int(2931, c.kind);
        auto* s = CB::FinishTurningStepoverBuilderFactory::Create(op);
        EXPECT_EQ(s->GetStepoverType(), c.type) << c.on << ", " << c.kind;
        EXPECT_EQ(s->GetStepoverTypeParamIndex(), 2931);
    }
    op->set_int(2930, 1), op->set_int(2931, 2);
    OPR* bare = f.operation("P", g);
    // On and kind 2 would read as type 4, so the 0 expected here comes from the missing status of
    // the kind item alone.
    bare->set_int(2930, 1), bare->set_int(2931, 2);
    Fixture::not_applicable(bare, {2931});
    EXPECT_EQ(CB::FinishTurningStepoverBuilderFactory::Create(bare)->GetStepoverType(), 0);

    // Types 1, 5 and 4 switch the depth on and name their kind; any other switches it off only.
    struct Write {
        int type;
        std::vector<std::string> lines;
    } const writes[] = {
        {1, {"set_int(O, 2930, 1)", "set_int(O, 2931, 0)"}},
        {5, {"set_int(O, 2930, 1)", "set_int(O, 2931, 1)"}},
        {4, {"set_int(O, 2930, 1)", "set_int(O, 2931, 2)"}},
        {0, {"set_int(O, 2930, 0)"}},
        {8, {"set_int(O, 2930, 0)"}},
    };
    auto* s = CB::FinishTurningStepoverBuilderFactory::Create(op);
    // The order of the cases matters for the check after the loop: type 4 is the last one to write
    // the kind, and types 0 and 8 after it touch only the switch, which leaves the 2 in place.
    for (const Write& w : writes) {
        s->SetStepoverType(T(w.type));
        // The full journal lines are compared here, because the values written matter as much as
        // the items.
        EXPECT_EQ(Fixture::journal_of([&] { s->CommitStepoverType(); }), w.lines) << w.type;
    }
    EXPECT_EQ(op->ask_int(2931), 2);

    // Committing the depth switched off stores the offered values and nothing of the type but the switch.
    op->set_int(2930, 0);
    // With the switch at 0 the kind is still 2 in the operation. The commit must not write it, so
    // that the user's last kind is there when the depth is switched on again.
    auto* off = CB::FinishTurningStepoverBuilderFactory::Create(op);
    ASSERT_EQ(off->GetStepoverType(), 0);
    EXPECT_EQ(WrittenBy([&] { off->CommitTo(); }), (Items{"2930", "off", "2932", "2933", "2935", "1692", "on"}));
    EXPECT_EQ(op->ask_int(2930), 0);
    EXPECT_EQ(op->ask_int(2931), 2);
}

TEST_F(TurningStepovers, FinishChecksAndItsListCommit)
{
    // Type 1 needs a constant above zero, while type 5 does not look at it. For the list, one pass
    // of 0.0009 is refused and one pass of 0.001 is accepted, and a lone row of 0 passes is
    // refused as well. A negative distance is refused in a row with passes, but accepted in a row
    // with 0 passes when another row cuts 0.5.
    struct Case {
        int type;
        double constant;
        std::vector<std::pair<int, double>> rows;
        int code;
    } const cases[] = {
        {1, 0.0, {}, 3776511},
        {1, 0.5, {}, 0},
        {4, 1.0, {{2, 0.5}, {1, -0.2}}, 3776504},
        {4, 1.0, {{0, 0.0}}, 3776500},
        {4, 1.0, {{1, 0.0009}}, 3776500},
        {4, 1.0, {{1, 0.001}}, 0},
        {4, 1.0, {{2, 0.5}, {-1, 0.5}}, 3776502},
        {4, 1.0, {{0, -0.2}, {1, 0.5}}, 0},
        {5, 0.0, {}, 0},
    };
    for (const Case& c : cases) {
        auto* s = CB::FinishTurningStepoverBuilderFactory::Create(op);
        s->SetStepoverType(T(c.type));
        s->GetDistanceBuilder()->SetValue(c.constant);
        for (auto [passes, distance] : c.rows)
            s->GetMultipleBuilder()->AddNewItem(-1, passes, distance, 0);
        EXPECT_EQ(s->validate_nothrow(), c.code) << c.type << " " << c.rows.size();
    }

    // The list takes the stepover's flag before it writes.
    auto* s = CB::FinishTurningStepoverBuilderFactory::Create(op);
    CB::MultipleStepoverBuilder* list = s->GetMultipleBuilder();
    // A row with -1 passes fails the list's checks, so the commit below gets through only if the
    // list has taken the skip flag.
    list->AddNewItem(-1, -1, 1.0, 0);
    // The mark comes after the row was added and before the flag is set, so undo clears the flags
    // and leaves the row alone.
    const UNDO_PYX_mark_t mark = f.mark();
    s->SetSkipValidationOnCommit(true);
    EXPECT_EQ(WrittenBy([&] { s->CommitMultiple(); }), (Items{"2935", "1692"}));
    EXPECT_TRUE(list->CanSkipValidationOnCommit());
    // One row was added, but the array item gets its full length of 10, the maximum count of the
    // list.
    EXPECT_EQ(op->ask_tag_array_count(2935), 10);
    f.undo_to(mark);
    EXPECT_FALSE(list->CanSkipValidationOnCommit());
    EXPECT_FALSE(s->CanSkipValidationOnCommit());
}

TEST_F(TurningStepovers, ThreadTypesAndChecks)
{
    // Value 1 is type 4 and value 2 is type 11; 0 and the unknown 5 both read as type 1.
    struct Case {
        int value, type;
    } const cases[] = {{1, 4}, {2, 11}, {5, 1}, {0, 1}};
    for (const Case& c : cases) {
        op->set_int(3334, c.value);
        auto* s = CB::ThreadTurningStepoverBuilderFactory::Create(op);
        EXPECT_EQ(s->GetStepoverType(), c.type) << c.value;
        // The 99 makes sure that a written 0 is seen. The unknown value does not survive a commit:
        // 5 reads as type 1, and type 1 is written as 0.
        op->set_int(3334, 99);
        s->CommitStepoverType();
        EXPECT_EQ(op->ask_int(3334), c.value == 5 ? 0 : c.value) << c.value;
    }

    // The limits differ from those of the rough and finish stepovers. A constant of zero is
    // accepted, and only one below zero by more than a tiny margin is refused: -1e-9 fails, -1e-11
    // passes. In the list a distance may go down to -0.001, and a row with 0 passes is not exempt,
    // since -0.002 is refused there too. A single pass of 0.0005 is too little, 0.001 is enough.
    struct Check {
        int type;
        double constant;
        std::vector<std::pair<int, double>> rows;
        int code;
    } const checks[] = {
        {1, -1e-9, {}, 3776510},
        {1, 0.0, {}, 0},
        {1, -1e-11, {}, 0},
        {4, 1.0, {{2, 0.5}, {-1, 0.5}}, 3778101},
        {4, 1.0, {{2, 0.5}, {0, -0.002}}, 3778102},
        {4, 1.0, {{2, 0.5}, {1, -0.001}}, 0},
        {4, 1.0, {{1, 0.0005}}, 3778104},
        {4, 1.0, {{1, 0.001}}, 0},
    };
    for (const Check& c : checks) {
        auto* s = CB::ThreadTurningStepoverBuilderFactory::Create(op);
        s->SetStepoverType(T(c.type));
        s->GetDistanceBuilder()->SetValue(c.constant);
        for (auto [passes, distance] : c.rows)
            s->GetMultipleBuilder()->AddNewItem(-1, passes, distance, 0);
        EXPECT_EQ(s->validate_nothrow(), c.code) << c.type << " " << c.constant << " " << c.rows.size();
    }
}

// Variable average has no items in the finish and thread stepovers: their commit would write the type item and
// then raise, so validation refuses it. The rough stepover writes its own variable-average builders.
TEST_F(TurningStepovers, VariableAverageIsRefusedWhereItHasNoItems)
{
    // The three stepovers share one operation and differ only in their class, so the different
    // answers to type 8 come from the class and not from the data.
    const struct {
        const char* what;
        CB::StepoverBuilder* stepover;
        int code;
    } cases[] = {
        {"finish", CB::FinishTurningStepoverBuilderFactory::Create(op), 3775001},
        {"thread", CB::ThreadTurningStepoverBuilderFactory::Create(op), 3775001},
        {"rough", CB::RoughTurningStepoverBuilderFactory::Create(op, 0), 0},
    };
    for (const auto& c : cases) {
        c.stepover->SetStepoverType(T(8));
        EXPECT_EQ(c.stepover->validate_nothrow(), c.code) << c.what;
        // The commit raises the number that validation returned. For the rough stepover the
        // expected 0 means that the commit raised nothing.
        EXPECT_EQ(mtest::ErrorNumber([&] { c.stepover->CommitTo(); }), c.code) << c.what;
    }
}

// The list reaches the PARAM with the other offered types whatever the type: a maximum no array item can hold is
// answered by validation and refused before the type item is written, with the checks skipped too.
TEST_F(TurningStepovers, AListThatCannotBeWrittenIsRefusedBeforeTheTypeWhateverTheType)
{
    const struct {
        const char* what;
        std::function<CB::StepoverBuilder*()> make;
    } cases[] = {
        {"finish", [&] { return CB::FinishTurningStepoverBuilderFactory::Create(op); }},
        {"thread", [&] { return CB::ThreadTurningStepoverBuilderFactory::Create(op); }},
        {"rough", [&] { return CB::RoughTurningStepoverBuilderFactory::Create(op, 0); }},
    };
    for (const auto& c : cases) {
        CB::StepoverBuilder* s = c.make();
        // Type 1 is in force, so the list would be written only in the second stage, after the
        // type item. The refusal has to come ahead of both.
        s->SetStepoverType(T(1));
        ASSERT_NE(s->GetMultipleBuilder(), nullptr) << c.what;
        // The maximum count is the length the array items are written with, as the other tests
        // show, so this count would ask for arrays of INT_MAX entries.
        s->GetMultipleBuilder()->SetMaximumCount(INT_MAX);
        EXPECT_EQ(s->validate_nothrow(), 580100) << c.what;
        for (bool skip : {false, true}) {
            s->SetSkipValidationOnCommit(skip);
            // The error is caught inside the recorded call, so the journal comes back even though
            // the commit raises. An empty journal means that neither the type item nor the
            // need-update switch was touched.
            const std::vector<std::string> lines = Fixture::journal_of(
                [&] { EXPECT_EQ(mtest::ErrorNumber([&] { s->CommitTo(); }), 580100) << c.what << skip; });
            EXPECT_EQ(lines, std::vector<std::string>{}) << c.what << skip;
        }
        s->destroy();
    }
}

// An owner's refresh reads the multiple list again: a commit after it writes the rows the items hold now, not
// those read before over them.
TEST_F(TurningStepovers, RefreshReadsTheMultipleListAgain)
{
    const struct {
        const char* what;
        std::function<CB::StepoverBuilder*()> make;
        int passesItem, distancesItem, rows;
    } cases[] = {
        {"finish", [&] { return CB::FinishTurningStepoverBuilderFactory::Create(op); }, 2935, 1692, 10},
        {"thread", [&] { return CB::ThreadTurningStepoverBuilderFactory::Create(op); }, 3345, 1693, 100},
        {"rough", [&] { return CB::RoughTurningStepoverBuilderFactory::Create(op, 0); }, 2816, 1691, 10},
    };
    for (const auto& c : cases) {
        // Passes and distances are two parallel arrays, one entry per row, and have to be stored
        // with the same length.
        auto store = [&](std::vector<int> passes, std::vector<double> distances) {
            op->set_int_array(c.passesItem, static_cast<int>(passes.size()), passes.data());
            op->set_tool_dep_real_array(c.distancesItem, static_cast<int>(distances.size()), distances.data(),
                                        std::vector<int>(distances.size(), 0).data());
        };
        store({2, 3, 0}, {0.5, 0.25, 0});
        CB::StepoverBuilder* s = c.make();
        CB::MultipleStepoverBuilder* list = s->GetMultipleBuilder();
        // Three entries are stored but two rows are read: the trailing entry with 0 passes does
        // not count as a row.
        ASSERT_EQ(list->GetItemsNumber(), 2) << c.what;

        store({4, 0, 0}, {0.75, 0, 0}); // written by another builder since
        // The mark is set after the second store, so the undo below takes back the refresh and the
        // commit, but not the newly stored items.
        const UNDO_PYX_mark_t mark = f.mark();
        s->UpdateData();
        // The refresh refills the same list object, so a pointer fetched before it stays valid.
        ASSERT_EQ(s->GetMultipleBuilder(), list) << c.what;
        EXPECT_EQ(list->GetItemsNumber(), 1) << c.what;
        EXPECT_EQ(list->GetMaximumCount(), c.rows) << c.what;
        // Type 4 puts the list in force, so its rows are committed together with the type.
        s->SetStepoverType(T(4));
        s->SetSkipValidationOnCommit(true);
        s->CommitTo();
        // The length is asked for first, because ask_int_array fills a buffer the caller has to
        // size. It is the full 10 or 100 again, although only three entries were stored.
        std::vector<int> passes(static_cast<std::size_t>(op->ask_tag_array_count(c.passesItem)));
        op->ask_int_array(c.passesItem, -1, passes.data());
        ASSERT_EQ(passes.size(), static_cast<std::size_t>(c.rows)) << c.what;
        // Rows kept from before the refresh would show here as 2 and 3. The 0 in the second entry
        // also proves that nothing of the old second row is left.
        EXPECT_EQ(passes[0], 4) << c.what;
        EXPECT_EQ(passes[1], 0) << c.what;

        // Undo puts back the rows read before.
        f.undo_to(mark);
        EXPECT_EQ(list->GetItemsNumber(), 2) << c.what;
        EXPECT_EQ(list->GetNumberOfPassesElement(1), 3) << c.what;
        s->destroy();
    }
}

TEST_F(TurningStepovers, ValueBuildersExistOnlyWhereTheirItemApplies)
{
    using Getter = std::function<CB::CamBaseBuilder*(CB::StepoverBuilder*)>;
    // Several builders share an item: 2813 stands behind the plain, the average and the variable
    // maximum, 2812 behind the three minimums, and 2811 behind the constant and the two single
    // values. Each getter therefore gets a case of its own, although the items repeat.
    struct Case {
        const char* what;
        std::function<CB::StepoverBuilder*(PARAM*)> make;
        Getter get;
        int item;
    } const cases[] = {
        {"rough constant", [](PARAM* p) { return CB::RoughTurningStepoverBuilderFactory::Create(p, 0); },
         [](CB::StepoverBuilder* s) { return s->GetDistanceBuilder(); }, 2811},
        {"rough maximum", [](PARAM* p) { return CB::RoughTurningStepoverBuilderFactory::Create(p, 0); },
         [](CB::StepoverBuilder* s) { return s->GetDistanceMaximumBuilder(); }, 2813},
        {"rough minimum", [](PARAM* p) { return CB::RoughTurningStepoverBuilderFactory::Create(p, 0); },
         [](CB::StepoverBuilder* s) { return s->GetDistanceMinimumBuilder(); }, 2812},
        {"rough average maximum", [](PARAM* p) { return CB::RoughTurningStepoverBuilderFactory::Create(p, 0); },
         [](CB::StepoverBuilder* s) { return s->GetMaximumAverageBuilder(); }, 2813},
        {"rough average minimum", [](PARAM* p) { return CB::RoughTurningStepoverBuilderFactory::Create(p, 0); },
         [](CB::StepoverBuilder* s) { return s->GetMinimumAverageBuilder(); }, 2812},
        {"rough average only", [](PARAM* p) { return CB::RoughTurningStepoverBuilderFactory::Create(p, 0); },
         [](CB::StepoverBuilder* s) { return s->GetMaxAverageOnlyBuilder(); }, 2811},
        {"rough variable maximum", [](PARAM* p) { return CB::RoughTurningStepoverBuilderFactory::Create(p, 0); },
         [](CB::StepoverBuilder* s) { return s->GetMaximumVariableBuilder(); }, 2813},
        {"rough variable minimum", [](PARAM* p) { return CB::RoughTurningStepoverBuilderFactory::Create(p, 0); },
         [](CB::StepoverBuilder* s) { return s->GetMinimumVariableBuilder(); }, 2812},
        {"rough variable only", [](PARAM* p) { return CB::RoughTurningStepoverBuilderFactory::Create(p, 0); },
         [](CB::StepoverBuilder* s) { return s->GetMaxVariableOnlyBuilder(); }, 2811},
        {"rough list", [](PARAM* p) { return CB::RoughTurningStepoverBuilderFactory::Create(p, 0); },
         [](CB::StepoverBuilder* s) { return s->GetMultipleBuilder(); }, 2816},
        {"finish constant", [](PARAM* p) { return CB::FinishTurningStepoverBuilderFactory::Create(p); },
         [](CB::StepoverBuilder* s) { return s->GetDistanceBuilder(); }, 2932},
        {"finish list", [](PARAM* p) { return CB::FinishTurningStepoverBuilderFactory::Create(p); },
         [](CB::StepoverBuilder* s) { return s->GetMultipleBuilder(); }, 2935},
        {"thread constant", [](PARAM* p) { return CB::ThreadTurningStepoverBuilderFactory::Create(p); },
         [](CB::StepoverBuilder* s) { return s->GetDistanceBuilder(); }, 3340},
        {"thread list", [](PARAM* p) { return CB::ThreadTurningStepoverBuilderFactory::Create(p); },
         [](CB::StepoverBuilder* s) { return s->GetMultipleBuilder(); }, 3345},
        {"thread percent", [](PARAM* p) { return CB::ThreadTurningStepoverBuilderFactory::Create(p); },
         [](CB::StepoverBuilder* s) { return s->GetPercentOfRemainingBuilder(); }, 3350},
        {"thread maximum", [](PARAM* p) { return CB::ThreadTurningStepoverBuilderFactory::Create(p); },
         [](CB::StepoverBuilder* s) { return s->GetMaxPercentOfRemainingBuilder(); }, 3351},
        {"thread minimum", [](PARAM* p) { return CB::ThreadTurningStepoverBuilderFactory::Create(p); },
         [](CB::StepoverBuilder* s) { return s->GetMinPercentOfRemainingBuilder(); }, 3352},
    };
    for (const Case& c : cases) {
        CB::StepoverBuilder* s = c.make(op);
        CB::CamBaseBuilder* builder = c.get(s);
        ASSERT_NE(builder, nullptr) << c.what;
        // The list builders are no InheritableDoubleBuilder, so the cast gives null for them and
        // the check of the parameter index is left out.
        if (auto* value = dynamic_cast<CB::InheritableDoubleBuilder*>(builder)) {
            EXPECT_EQ(value->GetParamIndex(), c.item) << c.what;
        }
        // A refresh reads into the builder made before.
        s->UpdateData();
        EXPECT_EQ(c.get(s), builder) << c.what;

        // Each case takes a new operation, so just the one item under test is marked as not
        // applicable.
        OPR* bare = f.operation("P", g);
        Fixture::not_applicable(bare, {c.item});
        EXPECT_EQ(c.get(c.make(bare)), nullptr) << c.what;
    }

    // Each list holds as many rows as its items do.
    EXPECT_EQ(CB::RoughTurningStepoverBuilderFactory::Create(op, 0)->GetMultipleBuilder()->GetMaximumCount(), 10);
    EXPECT_EQ(CB::FinishTurningStepoverBuilderFactory::Create(op)->GetMultipleBuilder()->GetMaximumCount(), 10);
    EXPECT_EQ(CB::ThreadTurningStepoverBuilderFactory::Create(op)->GetMultipleBuilder()->GetMaximumCount(), 100);

    // Number and additional passes.
    auto* rough = CB::RoughTurningStepoverBuilderFactory::Create(op, 0);
    EXPECT_EQ(rough->GetNumberParamIndex(), 2814);
    EXPECT_EQ(rough->GetNumOfStepovers(), 2);
    EXPECT_EQ(rough->GetAddPassesParamIndex(), 2815);
    EXPECT_EQ(rough->GetAdditionalPasses(), 2);
    auto* finish = CB::FinishTurningStepoverBuilderFactory::Create(op);
    EXPECT_EQ(finish->GetNumberParamIndex(), 2933);
    EXPECT_EQ(finish->GetNumOfStepovers(), 2);
    auto* thread = CB::ThreadTurningStepoverBuilderFactory::Create(op);
    // An index of 0 says that the thread stepover has no number item.
    EXPECT_EQ(thread->GetNumberParamIndex(), 0);
    // Thread offers no number: committing one writes nothing.
    EXPECT_TRUE(Fixture::journal_of([&] { thread->CommitSubtype(T(5)); }).empty());
}

TEST_F(TurningStepovers, RegistrationsNamesAndMissingParam)
{
    struct Case {
        int* id;
        const char* name;
        int attributes;
        std::function<CB::StepoverBuilder*(PARAM*)> make;
    } const cases[] = {
        {&CB::RoughTurningStepoverBuilderClassId, "RoughTurningStepoverBuilder", 1,
         [](PARAM* p) { return CB::RoughTurningStepoverBuilderFactory::Create(p, 0); }},
        {&CB::FinishTurningStepoverBuilderClassId, "FinishTurningStepoverBuilder", 0,
         [](PARAM* p) { return CB::FinishTurningStepoverBuilderFactory::Create(p); }},
        {&CB::ThreadTurningStepoverBuilderClassId, "ThreadTurningStepoverBuilder", 0,
         [](PARAM* p) { return CB::ThreadTurningStepoverBuilderFactory::Create(p); }},
    };
    for (const Case& c : cases) {
        HOST_ClassInfo info{};
        ASSERT_TRUE(HOST_class_info(*c.id, &info)) << c.name;
        EXPECT_EQ(info.name, std::string("VORN::CamBuilder::") + c.name);
        EXPECT_EQ(info.parent, "VORN::CamBuilder::StepoverBuilder") << c.name;
        // The older library registers its parameter items in its parameter-item group.
        EXPECT_EQ(info.schema, MERROW_OLDER_BUILD ? std::string("VORN::CamBuilder::ParamItemsBuilder")
                                                  : std::string("VORN::CamBuilder::") + c.name) << c.name;
        EXPECT_EQ(info.attributeCount, c.attributes) << c.name;
        // The three classes are registered under their own names but share the journal name of the
        // base, so a journal does not tell which of them it was.
        EXPECT_EQ(mtest::JournalName(c.make(op)), "CAM.StepoverBuilder") << c.name;

        // The count is taken after the successful creation above, so it covers only the failing
        // one. A creation that raises must leave no half-built object behind.
        const int live = HOST_live_object_count();
        auto e = mtest::Raised([&] { c.make(nullptr); });
        EXPECT_EQ(e.Number(), 3775002) << c.name;
        // The message names StepoverBuilder for all three, not the derived class.
        EXPECT_EQ(e.Message(), "StepoverBuilder class received no PARAM object.") << c.name;
        EXPECT_EQ(HOST_live_object_count(), live) << c.name;
    }
}

TEST_F(TurningStepovers, SettersAreUndoneToAMark)
{
    // The stored 2 makes the undo of the strategy visible: it reads as type 4 under strategy 4 and
    // as type 8 under strategy 0, so both the strategy and the type have to come back.
    op->set_int(2810, 2);
    auto* rough = CB::RoughTurningStepoverBuilderFactory::Create(op, 4);
    auto* finish = CB::FinishTurningStepoverBuilderFactory::Create(op);
    auto* thread = CB::ThreadTurningStepoverBuilderFactory::Create(op);
    const std::string before = HOST_param_text(op, nullptr);
    const UNDO_PYX_mark_t mark = f.mark();
    rough->SetCutStrategy(0);
    // Setting the strategy and refreshing are two separate edits, and the undo has to take back
    // both, together with what the refresh read.
    rough->UpdateData();
    ASSERT_EQ(rough->GetStepoverType(), 8);
    rough->SetNumOfStepovers(7);
    rough->SetAdditionalPasses(5);
    rough->GetDistanceBuilder()->SetValue(3.0);
    rough->GetMultipleBuilder()->SetMaximumCount(4);
    finish->SetStepoverType(T(5));
    finish->GetMultipleBuilder()->AddNewItem(-1, 1, 0.5, 0);
    thread->SetStepoverType(T(11));
    thread->GetPercentOfRemainingBuilder()->SetValue(12.0);
    // The casts give the braced list a single element type; three different pointer types would
    // not compile here.
    for (CB::StepoverBuilder* s : {static_cast<CB::StepoverBuilder*>(rough), static_cast<CB::StepoverBuilder*>(finish),
                                   static_cast<CB::StepoverBuilder*>(thread)}) {
        s->SetSkipValidationOnCommit(true);
        // Committing adds changes to the operation on top of those in the builders, so one undo
        // has to restore both sides.
        s->CommitTo();
    }
    f.undo_to(mark);
    // The expected values are those from before the mark: 2 for the counts, 1.0 and 30 from the
    // fixture, 10 rows from the list's own default. The finish type is 0 because its switch was
    // never set, and the thread type is 1 because its item was not set either.
    EXPECT_EQ(rough->GetCutStrategy(), 4);
    EXPECT_EQ(rough->GetStepoverType(), 4);
    EXPECT_EQ(rough->GetNumOfStepovers(), 2);
    EXPECT_EQ(rough->GetAdditionalPasses(), 2);
    EXPECT_DOUBLE_EQ(rough->GetDistanceBuilder()->GetValue(), 1.0);
    EXPECT_EQ(rough->GetMultipleBuilder()->GetMaximumCount(), 10);
    EXPECT_EQ(finish->GetStepoverType(), 0);
    EXPECT_EQ(finish->GetMultipleBuilder()->GetItemsNumber(), 0);
    EXPECT_EQ(thread->GetStepoverType(), 1);
    EXPECT_DOUBLE_EQ(thread->GetPercentOfRemainingBuilder()->GetValue(), 30.0);
    for (CB::StepoverBuilder* s : {static_cast<CB::StepoverBuilder*>(rough), static_cast<CB::StepoverBuilder*>(finish),
                                   static_cast<CB::StepoverBuilder*>(thread)})
        EXPECT_FALSE(s->CanSkipValidationOnCommit());
    // The builders are back at their old values by now; this last check shows that the three
    // commits are gone from the operation as well.
    EXPECT_EQ(HOST_param_text(op, nullptr), before);
}

} // namespace
