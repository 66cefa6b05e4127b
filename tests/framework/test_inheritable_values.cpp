// Inheritable value builders: reads over real group trees, commit sequences, validation, observers, undo.
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om_text.hpp"
#include "framework/CamBuilder_CommitEntry.hpp"
#include "framework/CamBuilder_InheritableFeedModeBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableTextBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/eq.hpp"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;

// Items 5204, 2033 and 7385 are used without being defined here, while 9101 to 9103 exist only
// after the InheritableValuesTree constructor has defined them. Expected journal lines spell item
// numbers out as text, such as "commit_real(O, 5204, ...", so a changed constant needs the
// matching strings changed too.
constexpr int kLength = 5204;   // length, inheritable
constexpr int kText = 2033;     // text, inheritable
constexpr int kAngle = 9101;    // double, inheritable, stored in radians
constexpr int kInheritableValuesCount = 9102;    // int, inheritable
constexpr int kLocalOnly = 9103; // double that never inherits
constexpr int kMode = 7385;     // rapid output mode

// An operation under a geometry group, with the items the tests use.
struct InheritableValuesTree {
    // The fixture is built before the constructor body runs, and g and o are then made through it.
    // A value set on g is what o inherits, because o is created with g as its parent.
    mtest::Fixture f;
    NCGRP* g;
    OPR* o;
    InheritableValuesTree()
    {
        // The definitions sit in the constructor so that a tree built after HOST_reset defines its
        // items afresh. The last argument decides whether the item inherits, which is why
        // kLocalOnly reads as not inheritable.
        HOST_define_item(kAngle, PARAM_TYPE_DOUBLE, true);
        HOST_define_item(kInheritableValuesCount, PARAM_TYPE_INT, true);
        HOST_define_item(kLocalOnly, PARAM_TYPE_DOUBLE, false);
        g = f.group("G");
        o = f.operation("O", g);
    }
};

using mtest::Raised;

// ---- reading

TEST(InheritableDouble, ReadsLocalInheritedAndUnsetItems)
{
    // The fields value, inherited and parent describe the builder as created, while inheritedValue
    // is what it shows after SetInherited(true). With 7 on the group and 2.5 on the operation, the
    // builder first reads 2.5 from "O" and then shows 7. When neither has a value, the parent is
    // named "Default" and the value is 0.
    struct Case {
        const char* name;
        std::function<void(InheritableValuesTree&)> setup;
        int index;
        double value, inheritedValue;
        bool inherited, inheritable;
        const char* parent;
    };
    const Case cases[] = {
        {"local over a group value", [](InheritableValuesTree& t) { t.g->set_length(kLength, 7); t.o->set_length(kLength, 2.5); },
         kLength, 2.5, 7, false, true, "O"},
        {"inherited from the group", [](InheritableValuesTree& t) { t.g->set_length(kLength, 7); }, kLength, 7, 7, true, true, "G"},
        {"no value anywhere", [](InheritableValuesTree&) {}, kLength, 0, 0, true, true, "Default"},
        {"item that never inherits", [](InheritableValuesTree& t) { t.o->set_real(kLocalOnly, 3); }, kLocalOnly, 3, 3, false, false,
         "O"},
        // The builder does not ask for the status: owners leave such items alone.
        {"not applicable", [](InheritableValuesTree& t) { t.g->set_length(kLength, 7); mtest::Fixture::not_applicable(t.o, {kLength}); },
         kLength, 7, 7, true, true, "G"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: reset, then a new tree, then the case's values, and the builder last,
        // because it reads its item when it is created.
        HOST_reset();
        InheritableValuesTree t;
        c.setup(t);
        CB::InheritableDoubleBuilder* b = CB::InheritableDoubleBuilderFactory::Create(t.o, c.index);
        EXPECT_EQ(b->GetValue(), c.value);
        EXPECT_EQ(b->IsInherited(), c.inherited);
        EXPECT_EQ(b->IsInheritable(), c.inheritable);
        EXPECT_STREQ(b->GetParentName(), c.parent);
        // The same builder class serves both length and plain double items, so the reported type
        // has to follow the item and not the class.
        EXPECT_EQ(b->GetParamType(), c.index == kLength ? PARAM_TYPE_LENGTH : PARAM_TYPE_DOUBLE);
        // For the item that never inherits, this call must leave the value at 3, since there is no
        // other source for it. In the other cases the group's value or 0 shows through.
        b->SetInherited(true);
        EXPECT_EQ(b->GetValue(), c.inheritedValue);
        // A reason of -1 and a null observer are the state of a builder on which RegisterToSync
        // was never called.
        EXPECT_EQ(b->GetReason(), -1);
        EXPECT_EQ(b->GetObserver(), nullptr);
    }
}

// The stored value stays in radians and the convert-from function is applied when it is shown. A
// local pi therefore reads as 180 through GetValue and still as pi through GetUnconvertedValue.
TEST(InheritableDouble, ConvertsBetweenStoredAndShownValues)
{
    InheritableValuesTree t;
    // Only the address of this variable matters: the builder must hand back the very pointer it
    // was given.
    int client = 0;
    t.g->set_real(kAngle, 0.5);
    t.o->set_real(kAngle, std::acos(-1.0));
    CB::InheritableDoubleBuilder* b =
        CB::InheritableDoubleBuilderFactory::Create(t.o, kAngle, CB::Utility::ToDegrees, CB::Utility::ToRadians, &client);
    EXPECT_NEAR(b->GetValue(), 180.0, 1e-9);
    EXPECT_NEAR(b->GetUnconvertedValue(), std::acos(-1.0), 1e-12);
    EXPECT_EQ(b->GetConvertClientData(), &client);
    // These names belong to the kind of callback and not to the function passed in: ToDegrees was
    // given, yet the name is the generic one.
    EXPECT_STREQ(b->GetConvertFromFn().name, "InheritableDoubleConvertFromFn");
    EXPECT_STREQ(b->GetConvertToFn().name, "InheritableDoubleConvertToFn");
    // The inherited value goes through the same conversion as a local one: the group's 0.5 rad
    // shows as about 28.65 degrees.
    b->SetInherited(true);
    EXPECT_NEAR(b->GetValue(), 0.5 * 57.29577951308235, 1e-9);

    b->SetUnconvertedValue(90); // through the convert-from function: 90 rad shown in degrees
    // Storing an unconverted value also makes the builder local again, undoing the
    // SetInherited(true) above. The 90 then shows as about 5156.62.
    EXPECT_FALSE(b->IsInherited());
    EXPECT_NEAR(b->GetValue(), 90 * 57.29577951308235, 1e-6);

    // A convert-from function from degrees stores about 1.5708 for 90.
    CB::InheritableDoubleBuilder* r =
        CB::InheritableDoubleBuilderFactory::Create(t.o, kAngle, CB::Utility::ToRadians, CB::Utility::ToDegrees);
    // The item has a local value, so the builder starts out local. It is made inherited first so
    // that the check after SetUnconvertedValue can see the flag change.
    r->SetInherited(true);
    r->SetUnconvertedValue(90);
    EXPECT_FALSE(r->IsInherited());
    EXPECT_NEAR(r->GetValue(), 1.5708, 1e-4);
}

// ---- commit

TEST(InheritableDouble, CommitWritesOnlyWhatTheBuilderChanged)
{
    // Each case prepares the item, edits a fresh builder and lists the exact journal lines its
    // commit must leave. An empty list means that the commit writes nothing.
    struct Case {
        const char* name;
        std::function<void(InheritableValuesTree&)> setup;
        std::function<void(CB::InheritableDoubleBuilder*)> edit;
        int index;
        Lines lines;
    };
    // A local value is always written, but marked "changed" only when it differs from the stored
    // one by more than 1e-10. So 2 + 5e-11 is unchanged and 2 + 2e-10 is changed, although both
    // print as 2 because the journal rounds. A builder over item 0 accepts a value and commits
    // nothing.
    const Case cases[] = {
        {"within 1e-10 of the stored value", [](InheritableValuesTree& t) { t.o->set_length(kLength, 2); },
         [](auto* b) { b->SetValue(2 + 5e-11); }, kLength, {"commit_real(O, 5204, unchanged, 2)"}},
        {"beyond 1e-10", [](InheritableValuesTree& t) { t.o->set_length(kLength, 2); }, [](auto* b) { b->SetValue(2 + 2e-10); },
         kLength, {"commit_real(O, 5204, changed, 2)"}},
        {"inherited over an item without a local value", [](InheritableValuesTree& t) { t.g->set_length(kLength, 7); }, [](auto*) {},
         kLength, {}},
        {"inherited over an item with a local value", [](InheritableValuesTree& t) { t.o->set_length(kLength, 2); },
         [](auto* b) { b->SetInherited(true); }, kLength, {"remove_local_value(O, 5204)"}},
        {"a local value over an inherited item", [](InheritableValuesTree& t) { t.g->set_length(kLength, 7); },
         [](auto* b) { b->SetValue(3); }, kLength, {"commit_real(O, 5204, changed, 3)"}},
        {"no item", [](InheritableValuesTree&) {}, [](auto* b) { b->SetValue(3); }, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        InheritableValuesTree t;
        c.setup(t);
        CB::InheritableDoubleBuilder* b = CB::InheritableDoubleBuilderFactory::Create(t.o, c.index);
        c.edit(b);
        // Only the commit runs inside journal_of, so the expected lines hold what the commit did
        // and nothing from the setup or the edit.
        EXPECT_EQ(mtest::Fixture::journal_of([&] { b->CommitTo(); }), c.lines);
    }
}

TEST(InheritableDouble, CommitStoresThroughTheConvertToFunction)
{
    InheritableValuesTree t;
    CB::InheritableDoubleBuilder* b =
        CB::InheritableDoubleBuilderFactory::Create(t.o, kAngle, CB::Utility::ToDegrees, CB::Utility::ToRadians);
    // The 90 is in shown units, degrees, and CommitTo turns it into radians with the convert-to
    // function. The journal rounds the result to 1.570796327, so the item itself is asked below to
    // check it to 1e-15.
    b->SetValue(90);
    EXPECT_EQ(mtest::Fixture::journal_of([&] { b->CommitTo(); }),
              (Lines{"commit_real(O, 9101, changed, 1.570796327)"}));
    EXPECT_NEAR(t.o->ask_real(kAngle), 90 * 0.01745329251994328, 1e-15);
}

// ---- validation

TEST(InheritableDouble, ValidatesMagnitudeAndSign)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Both columns hold error numbers, with 0 for a pass. Magnitude is checked before sign: -1e19
    // gives 3776480 from ValidatePositive as well, and not the sign error 3776482. NaN counts as a
    // magnitude failure, and an inherited value passes both checks whatever number was set.
    struct Case {
        double value;
        bool inherited;
        int validate, positive;
    };
    // The sign check depends on this tolerance. With 0.001, a value of -0.0005 still passes as
    // positive, while -0.001 is refused, so the limit itself is already outside.
    HOST_set_length_tolerance(0.001);
    const Case cases[] = {
        {1e18, false, 0, 0},          {1e19, false, 3776480, 3776480}, {-1e19, false, 3776480, 3776480},
        {nan, false, 3776480, 3776480}, {nan, true, 0, 0},             {1e19, true, 0, 0},
        {-0.0005, false, 0, 0},       {-0.001, false, 0, 3776482},     {-5, true, 0, 0},
    };
    // One tree is enough for the whole table, because no builder here is committed and the item
    // therefore stays as it was.
    InheritableValuesTree t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CB::InheritableDoubleBuilder* b = CB::InheritableDoubleBuilderFactory::Create(t.o, kLength);
        b->SetValue(c.value);
        // The flag has to be set after the value, since SetValue makes the builder local and would
        // wipe out an earlier SetInherited(true).
        b->SetInherited(c.inherited);
        EXPECT_EQ(b->validate_nothrow(), c.validate);
        EXPECT_EQ(b->ValidatePositive(), c.positive);
    }
}

// ---- errors

TEST(InheritableBuilders, MissingParamAndWrongItemTypeRaiseAndLeaveNothing)
{
    InheritableValuesTree t;
    // The file and message show which class in the hierarchy does the check. A missing PARAM is
    // caught by the base builder for doubles and texts alike, and a wrong type under a
    // tool-dependent builder is reported in the name of the double builder.
    struct Case {
        const char* name;
        std::function<void()> create;
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"double without PARAM", [] { CB::InheritableDoubleBuilderFactory::Create(nullptr, kLength); },
         "CamBuilder_InheritableBaseBuilder", "InheritableBaseBuilder class received no PARAM object."},
        {"text without PARAM", [] { CB::InheritableTextBuilderFactory::Create(nullptr, kText); },
         "CamBuilder_InheritableBaseBuilder", "InheritableBaseBuilder class received no PARAM object."},
        {"double over an int", [&] { CB::InheritableDoubleBuilderFactory::Create(t.o, kInheritableValuesCount); },
         "CamBuilder_InheritableDoubleBuilder", "InheritableDoubleBuilder class received invalid parameter type."},
        {"tool-dependent over a text", [&] { CB::InheritableToolDepBuilderFactory::Create(t.o, kText); },
         "CamBuilder_InheritableDoubleBuilder", "InheritableDoubleBuilder class received invalid parameter type."},
        {"int over a length", [&] { CB::InheritableIntBuilderFactory::Create(t.o, kLength); },
         "CamBuilder_InheritableIntBuilder", "InheritableIntBuilder class received invalid parameter type."},
        {"text over a length", [&] { CB::InheritableTextBuilderFactory::Create(t.o, kLength); },
         "CamBuilder_InheritableTextBuilder", "InheritableTextBuilder class received invalid parameter type."},
        // A text builder has no empty form: item 0 is no text item.
        {"text without item", [&] { CB::InheritableTextBuilderFactory::Create(t.o, 0); },
         "CamBuilder_InheritableTextBuilder", "InheritableTextBuilder class received invalid parameter type."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count is taken just before the failing creation, so a half-built builder left behind
        // by the exception would show up as a difference below.
        int objects = HOST_live_object_count();
        VORN::ERROR::Exception e = Raised(c.create);
        EXPECT_EQ(e.Number(), 3775002);
        EXPECT_EQ(e.File(), c.file);
        EXPECT_EQ(e.Message(), c.message);
        EXPECT_EQ(HOST_live_object_count(), objects);
    }
}

// Made again over an item it cannot edit, a builder raises and is left unbound: the item it was asked to
// edit (an event slot here, whose entity nothing else holds) keeps its value whatever the builder commits.
TEST(InheritableBuilders, InitializeOverAnItemItCannotEditLeavesTheBuilderUnbound)
{
    InheritableValuesTree t;
    constexpr int kSlot = 9104;    // tag, inheritable
    constexpr int kNoItem = 99999; // names no item
    HOST_define_item(kSlot, PARAM_TYPE_TAG, true);
    // The operation gets local values on the items the builders start from. A builder still bound
    // to its old item would then journal a remove_local_value once it is set to inherited and
    // committed, and the empty journal expected below would not match.
    t.o->set_string(kText, "local");
    t.o->set_int(kInheritableValuesCount, 4);
    t.o->set_length(kLength, 2);
    t.o->set_int(kMode, 1);
    const tag_t entity = t.f.group("ENTITY")->GetObjectTag(); // any live object will do
    // The number applies to the slot, which exists but holds a tag. The rapid output mode builder
    // raises PARAM_ERROR_WRONG_TYPE there, where the other classes raise 3775002. For an item that
    // does not exist, the error is the same for all of them.
    struct Case {
        const char* name;
        std::function<CB::InheritableBaseBuilder*()> create;
        int number; // raised over the slot
    };
    const Case cases[] = {
        {"text", [&] { return CB::InheritableTextBuilderFactory::Create(t.o, kText); }, 3775002},
        {"int", [&] { return CB::InheritableIntBuilderFactory::Create(t.o, kInheritableValuesCount); }, 3775002},
        {"double", [&] { return CB::InheritableDoubleBuilderFactory::Create(t.o, kLength); }, 3775002},
        {"tool-dependent", [&] { return CB::InheritableToolDepBuilderFactory::Create(t.o, kLength); }, 3775002},
        {"rapid output mode", [&] { return CB::InheritableFeedModeBuilderFactory::Create(t.o, kMode); },
         PARAM_ERROR_WRONG_TYPE},
    };
    for (const Case& c : cases)
        for (int index : {kSlot, kNoItem}) {
            SCOPED_TRACE(std::string(c.name) + " over " + std::to_string(index));
            // The slot is filled again on each pass, so every builder meets a local value that a
            // wrong commit could remove.
            t.o->set_tag_value(kSlot, entity);
            CB::InheritableBaseBuilder* b = c.create();
            EXPECT_EQ(Raised([&] { b->Initialize(t.o, index); }).Number(),
                      index == kSlot ? c.number : PARAM_ERROR_UNKNOWN_ITEM);
            EXPECT_EQ(b->GetParamObject(), nullptr);
            // Going to inherited is the edit that makes a bound builder remove a local value. On
            // an unbound one it must have no effect, so the journal stays empty and the slot keeps
            // its entity.
            b->SetInherited(true);
            EXPECT_EQ(mtest::Fixture::journal_of([&] { b->CommitTo(); }), Lines{});
            EXPECT_TRUE(t.o->has_local_value(kSlot));
            EXPECT_EQ(t.o->ask_tag_value(kSlot), entity);
            b->destroy();
        }
}

// ---- observers

struct RecordingObserver : Cam::IObserver {
    // Holds the reasons passed to DoSync in call order. Each builder is registered with its own
    // reason, so the list also tells which builder made the call.
    std::vector<int> syncs;
    void DoSync(int reason) override { syncs.push_back(reason); }
    bool IsReadyToUpdate() override { return false; }
    void UpdateDone() override {}
    bool IsSyncing() override { return false; }
    void StartSync() override {}
    void EndSync() override {}
};

TEST(InheritableDouble, SettingAValueTellsTheRegisteredObserver)
{
    InheritableValuesTree t;
    RecordingObserver observer;
    CB::InheritableDoubleBuilder* d = CB::InheritableDoubleBuilderFactory::Create(t.o, kLength);
    CB::InheritableToolDepBuilder* tool = CB::InheritableToolDepBuilderFactory::Create(t.o, kLength);
    d->SetValue(1); // no observer yet
    d->RegisterToSync(&observer, 7);
    tool->RegisterToSync(&observer, 2);
    d->SetValue(2);
    tool->SetValue(3);
    d->SetUnconvertedValue(4); // stores without telling
    // Changing the intent does not tell the observer either. Of the calls after registration, only
    // the two SetValue calls count, which gives 7 from the double builder and 2 from the
    // tool-dependent one.
    tool->SetIntent(CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    EXPECT_EQ(observer.syncs, (std::vector<int>{7, 2}));
    EXPECT_EQ(d->GetObserver(), &observer);
    EXPECT_EQ(d->GetReason(), 7);
}

// ---- tool-dependent values

TEST(InheritableToolDep, ReadsIntentFromTheUnitAndCommitsIt)
{
    InheritableValuesTree t;
    t.g->set_length(kLength, 50);
    // The intent is kept in the item's unit: 4 reads as percent of tool and 0 as absolute. Since
    // the operation has no value of its own, the builder takes both the 50 and the unit from the
    // group.
    t.g->commit_unit(kLength, false, 4);
    CB::InheritableToolDepBuilder* b = CB::InheritableToolDepBuilderFactory::Create(t.o, kLength);
    EXPECT_TRUE(b->IsInherited());
    EXPECT_EQ(b->GetIntent(), CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    EXPECT_EQ(b->GetValue(), 50);

    struct Case {
        const char* name;
        std::function<void(CB::InheritableToolDepBuilder*)> edit;
        Lines lines;
    };
    // A local value is committed in two steps, the number first and then its unit. The unit is
    // marked changed when the intent differs from the one read, as in going from 4 to 0. A value
    // of 0 overrides this: the unit is then written as unchanged even though the intent was
    // switched.
    const Case cases[] = {
        {"inherited: nothing", [](auto*) {}, {}},
        {"same intent", [](auto* b) { b->SetValue(40); },
         {"commit_real(O, 5204, changed, 40)", "commit_unit(O, 5204, unchanged, 4)"}},
        {"intent changed", [](auto* b) { b->SetIntent(CB::JA_CAM_TYPEDEFS_param_value_intent_absolute); b->SetValue(40); },
         {"commit_real(O, 5204, changed, 40)", "commit_unit(O, 5204, changed, 0)"}},
        {"a zero value marks the unit unchanged",
         [](auto* b) { b->SetIntent(CB::JA_CAM_TYPEDEFS_param_value_intent_absolute); b->SetValue(0); },
         {"commit_real(O, 5204, changed, 0)", "commit_unit(O, 5204, unchanged, 0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CB::InheritableToolDepBuilder* fresh = CB::InheritableToolDepBuilderFactory::Create(t.o, kLength);
        c.edit(fresh);
        mtest::Fixture::start_journal();
        fresh->CommitTo();
        HOST_journal_enable(false);
        EXPECT_EQ(mtest::Fixture::journal_lines(), c.lines);
        // Takes away the local value this case may have committed, so that the next fresh builder
        // inherits the group's 50 again instead of reading 40 or 0.
        t.o->remove_local_value(kLength);
    }
}

TEST(InheritableToolDep, IntentOutOfRangeFailsValidation)
{
    InheritableValuesTree t;
    CB::InheritableToolDepBuilder* b = CB::InheritableToolDepBuilderFactory::Create(t.o, kLength);
    b->SetValue(1);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // SetIntent accepts a number outside the known intents without raising. The error 3776481
    // appears only when the builder is validated.
    b->SetIntent(static_cast<CB::JA_CAM_TYPEDEFS_param_value_intent>(2));
    EXPECT_EQ(b->validate_nothrow(), 3776481);
    b->SetValue(1e20); // the double's check comes first
    EXPECT_EQ(b->validate_nothrow(), 3776480);
    // Both the 1e20 and the bad intent are still in the builder at this point. Inheriting makes
    // the checks pass because neither of them would be used.
    b->SetInherited(true);
    EXPECT_EQ(b->validate_nothrow(), 0);
}

TEST(InheritableToolDep, RefreshReadsTheIntentWithTheValue)
{
    InheritableValuesTree t;
    t.o->set_length(kLength, 10);
    CB::InheritableToolDepBuilder* b = CB::InheritableToolDepBuilderFactory::Create(t.o, kLength);
    b->SetIntent(CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    // UpdateData throws away the uncommitted intent and reads the item again. The comparison
    // values are refreshed as well, which is why the commit below marks both the number and the
    // unit as unchanged.
    b->UpdateData();
    EXPECT_EQ(b->GetIntent(), CB::JA_CAM_TYPEDEFS_param_value_intent_absolute);
    mtest::Fixture::start_journal();
    b->CommitTo();
    EXPECT_EQ(mtest::Fixture::journal_lines(),
              (Lines{"commit_real(O, 5204, unchanged, 10)", "commit_unit(O, 5204, unchanged, 0)"}));
}

// ---- ints

int InheritableValuesTwice(int v, void*, void*) { return v * 2; }
// This undoes InheritableValuesTwice only for even numbers, because integer division drops the
// remainder: a shown 7 would be stored as 3. The test therefore sets 6 and 10, which are stored as
// 3 and 5.
int InheritableValuesHalf(int v, void*, void*) { return v / 2; }

TEST(InheritableInt, ReadsConvertsAndCommits)
{
    InheritableValuesTree t;
    t.g->set_int(kInheritableValuesCount, 4);
    t.o->set_int(kInheritableValuesCount, 3);
    CB::InheritableIntBuilder* b = CB::InheritableIntBuilderFactory::Create(t.o, kInheritableValuesCount, InheritableValuesTwice, InheritableValuesHalf);
    EXPECT_EQ(b->GetValue(), 6);
    EXPECT_STREQ(b->GetConvertFromFn().name, "InheritableIntConvertFromFn");
    b->SetInherited(true);
    // The group's 4 is doubled to 8 for display, and GetUnconvertedValue below still gives the
    // plain 4.
    EXPECT_EQ(b->GetValue(), 8);
    EXPECT_EQ(b->GetUnconvertedValue(), 4);
    // A shown 6 converts back to 3, which is what the item already holds. The first commit is
    // therefore journaled as unchanged, though SetValue was called.
    b->SetValue(6);
    EXPECT_FALSE(b->IsInherited());

    mtest::Fixture::start_journal();
    b->CommitTo();
    b->SetValue(10);
    b->CommitTo();
    // The next commit removes the local 5. The commit after that finds no local value left to
    // remove, so four commits leave three journal lines.
    b->SetInherited(true);
    b->CommitTo();
    b->CommitTo(); // the item now shows inheritance
    EXPECT_EQ(mtest::Fixture::journal_lines(),
              (Lines{"commit_int(O, 9102, unchanged, 3)", "commit_int(O, 9102, changed, 5)", "remove_local_value(O, 9102)"}));
}

TEST(InheritableInt, InheritedValueComesFromTheSource)
{
    InheritableValuesTree t;
    t.g->set_int(kInheritableValuesCount, 4);
    t.o->set_int(kInheritableValuesCount, 3);
    CB::InheritableIntBuilder* b = CB::InheritableIntBuilderFactory::Create(t.o, kInheritableValuesCount);
    EXPECT_EQ(b->GetValue(), 3);
    b->SetInherited(true);
    EXPECT_EQ(b->GetValue(), 4);
    // An int builder over item 0 is allowed and reads 0. It takes a value like any other, but its
    // commit has nowhere to write and leaves the journal empty.
    CB::InheritableIntBuilder* none = CB::InheritableIntBuilderFactory::Create(t.o, 0);
    EXPECT_EQ(none->GetValue(), 0);
    mtest::Fixture::start_journal();
    none->SetValue(5);
    none->CommitTo();
    EXPECT_TRUE(mtest::Fixture::journal_lines().empty());
}

// ---- texts

TEST(InheritableText, CommitRemovesEmptyAndInheritedTexts)
{
    struct Case {
        const char* name;
        std::function<void(CB::InheritableTextBuilder*)> edit;
        Lines lines;
    };
    // An empty text is never stored as a local value: committing it removes the local one, exactly
    // as going back to inherited does. Text that equals the stored one is still written, marked
    // unchanged.
    const Case cases[] = {
        {"same text", [](auto*) {}, {"commit_string(O, 2033, unchanged, \"local\")"}},
        {"new text", [](auto* b) { b->SetValue("new"); }, {"commit_string(O, 2033, changed, \"new\")"}},
        {"empty text", [](auto* b) { b->SetValue(""); }, {"remove_local_value(O, 2033)"}},
        {"inherited", [](auto* b) { b->SetInherited(true); }, {"remove_local_value(O, 2033)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        InheritableValuesTree t;
        t.g->set_string(kText, "group");
        t.o->set_string(kText, "local");
        CB::InheritableTextBuilder* b = CB::InheritableTextBuilderFactory::Create(t.o, kText);
        EXPECT_STREQ(b->GetValue(), "local");
        EXPECT_STREQ(b->GetParentName(), "O");
        c.edit(b);
        EXPECT_EQ(mtest::Fixture::journal_of([&] { b->CommitTo(); }), c.lines);
    }
}

TEST(InheritableText, ShowsTheInheritedTextAndRefreshesIt)
{
    InheritableValuesTree t;
    t.g->set_string(kText, "group");
    CB::InheritableTextBuilder* b = CB::InheritableTextBuilderFactory::Create(t.o, kText);
    EXPECT_TRUE(b->IsInherited());
    EXPECT_STREQ(b->GetValue(), "group");
    // The item changes behind the builder's back, and UpdateData is what brings in both the new
    // text and the switch from inherited to local. The builder then agrees with the item, so its
    // commit is marked unchanged.
    t.o->set_string(kText, "changed elsewhere");
    b->UpdateData();
    EXPECT_FALSE(b->IsInherited());
    EXPECT_STREQ(b->GetValue(), "changed elsewhere");
    EXPECT_EQ(mtest::Fixture::journal_of([&] { b->CommitTo(); }),
              (Lines{"commit_string(O, 2033, unchanged, \"changed elsewhere\")"}));
}

// ---- rapid output mode

TEST(InheritableFeedMode, OnlyModesZeroAndOneAreWritten)
{
    InheritableValuesTree t;
    t.g->set_int(kMode, 1);
    CB::InheritableFeedModeBuilder* b = CB::InheritableFeedModeBuilderFactory::Create(t.o, kMode);
    EXPECT_TRUE(b->GetInitInheritStatus());
    EXPECT_EQ(b->GetValue(), CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode_g1);
    mtest::Fixture::start_journal();
    // Unlike the double builder, this one journals a remove_local_value even though the operation
    // has no local value to remove.
    b->CommitTo(); // inherited
    // Mode 2 is accepted by SetValue and then skipped by CommitTo without an exception or a
    // journal line. That is why three commits leave only two lines.
    b->SetValue(static_cast<CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode>(2));
    b->CommitTo();
    b->SetValue(CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode_g0);
    b->CommitTo();
    EXPECT_EQ(mtest::Fixture::journal_lines(),
              (Lines{"remove_local_value(O, 7385)", "commit_int(O, 7385, changed, 0)"}));
}

// ---- after a commit

// Every attribute of a builder but what its owner set on it (the observer and the reason it was told).
std::string InheritableValuesAnswers(const CB::InheritableBaseBuilder* b)
{
    std::string out;
    // The attributes are gathered into one string, so two builders can be compared whole and an
    // attribute that differs is caught without being named in the test. The two left out belong to
    // the owner and would differ from a fresh builder for good reason.
    HOST_append_attributes(out, b, {"m_reason", "m_observer"});
    return out;
}

TEST(InheritableBuilders, CommittedBuilderAnswersWhatAFreshOneReads)
{
    using Make = std::function<CB::InheritableBaseBuilder*(OPR*)>;
    // Each function takes the operation as an argument, so one entry makes both the builder that
    // is edited and the fresh one it is compared with.
    const Make dbl = [](OPR* o) { return CB::InheritableDoubleBuilderFactory::Create(o, kLength); };
    const Make local = [](OPR* o) { return CB::InheritableDoubleBuilderFactory::Create(o, kLocalOnly); };
    const Make count = [](OPR* o) { return CB::InheritableIntBuilderFactory::Create(o, kInheritableValuesCount); };
    const Make text = [](OPR* o) { return CB::InheritableTextBuilderFactory::Create(o, kText); };
    const Make mode = [](OPR* o) { return CB::InheritableFeedModeBuilderFactory::Create(o, kMode); };
    const Make toolDep = [](OPR* o) { return CB::InheritableToolDepBuilderFactory::Create(o, kLength); };
    const auto setDouble = [](double v) {
        // The cast is unchecked, so setDouble may only be paired with a make function that returns
        // a double builder or a class derived from it.
        return [v](CB::InheritableBaseBuilder* b) { static_cast<CB::InheritableDoubleBuilder*>(b)->SetValue(v); };
    };
    struct Case {
        const char* name;
        std::function<void(InheritableValuesTree&)> setup;
        Make make;
        std::function<void(CB::InheritableBaseBuilder*)> edit;
    };
    // Several cases leave something in the builder that the item never receives. With 7 on the
    // group, a 4 that is set and then put aside by SetInherited(true) must be gone after the
    // commit, and an intent of 7 must read back as absolute.
    const Case cases[] = {
        {"a local value changed",
         [](InheritableValuesTree& t) { t.g->set_length(kLength, 7); t.o->set_length(kLength, 2); }, dbl, setDouble(3)},
        {"back to inherited: the group supplies it",
         [](InheritableValuesTree& t) { t.g->set_length(kLength, 7); t.o->set_length(kLength, 2); }, dbl,
         [](auto* b) { b->SetInherited(true); }},
        {"back to inherited with nothing to inherit", [](InheritableValuesTree& t) { t.o->set_length(kLength, 2); }, dbl,
         [](auto* b) { b->SetInherited(true); }},
        {"a value set aside by going back to inherited", [](InheritableValuesTree& t) { t.g->set_length(kLength, 7); },
         dbl, [](auto* b) { static_cast<CB::InheritableDoubleBuilder*>(b)->SetValue(4); b->SetInherited(true); }},
        {"an int back to inherited",
         [](InheritableValuesTree& t) { t.g->set_int(kInheritableValuesCount, 4); t.o->set_int(kInheritableValuesCount, 6); },
         count, [](auto* b) { b->SetInherited(true); }},
        {"an int set aside", [](InheritableValuesTree& t) { t.g->set_int(kInheritableValuesCount, 4); }, count,
         [](auto* b) { static_cast<CB::InheritableIntBuilder*>(b)->SetValue(6); b->SetInherited(true); }},
        {"a text back to inherited",
         [](InheritableValuesTree& t) { t.g->set_string(kText, "group"); t.o->set_string(kText, "own"); }, text,
         [](auto* b) { b->SetInherited(true); }},
        {"a text emptied", [](InheritableValuesTree& t) { t.g->set_string(kText, "group"); t.o->set_string(kText, "own"); },
         text, [](auto* b) { static_cast<CB::InheritableTextBuilder*>(b)->SetValue(""); }},
        {"a rapid output mode back to inherited", [](InheritableValuesTree& t) { t.g->set_int(kMode, 1); t.o->set_int(kMode, 0); },
         mode, [](auto* b) { b->SetInherited(true); }},
        {"a tool-dependent intent out of range is written as absolute",
         [](InheritableValuesTree& t) { t.o->set_length(kLength, 50); }, toolDep,
         [](auto* b) {
             static_cast<CB::InheritableToolDepBuilder*>(b)->SetIntent(
                 static_cast<CB::JA_CAM_TYPEDEFS_param_value_intent>(7));
         }},
        {"a tool-dependent intent changed", [](InheritableValuesTree& t) { t.o->set_length(kLength, 50); }, toolDep,
         [](auto* b) {
             static_cast<CB::InheritableToolDepBuilder*>(b)->SetIntent(CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        InheritableValuesTree t;
        c.setup(t);
        CB::InheritableBaseBuilder* b = c.make(t.o);
        c.edit(b);
        b->CommitTo();
        // The commit has to bring the builder back in line with its item, including parent and
        // inherited state. Updating only the item would leave the edited builder with answers that
        // a fresh one does not give.
        EXPECT_EQ(InheritableValuesAnswers(b), InheritableValuesAnswers(c.make(t.o)));
        // Nothing is left to write: a second commit stores nothing new.
        const Lines again = mtest::Fixture::journal_of([&] { b->CommitTo(); });
        // The second commit may still journal lines, since unchanged values are written too and
        // the rapid output mode repeats its removal. Only a line marked as changed means that
        // something was left over.
        for (const std::string& line : again)
            EXPECT_EQ(line.find(", changed,"), std::string::npos) << line;
    }
}

// An owner's later steps read its parts as they were before their commits (a flank converted through its twin, a
// feed copied to further operations): a part reads its item again only once its owner's commit is done.
std::string g_partParentWithinItsOwnersCommit;

TEST(InheritableBuilders, APartReadsItsItemAgainOnlyAfterItsOwnersCommit)
{
    InheritableValuesTree t;
    t.g->set_length(kLength, 7);
    t.o->set_length(kLength, 2);
    CB::InheritableDoubleBuilder* part = CB::InheritableDoubleBuilderFactory::Create(t.o, kLength);
    part->SetInherited(true);
    // The lambda captures nothing, so it passes the parent name out through the string at
    // namespace scope. When that name is read, CommitTo has already removed the local 2, yet the
    // builder must still say "O". It turns to "G" only once Committing has returned.
    merrow::glue::Committing(part, [](VORN::OM::Object* self) {
        auto* b = static_cast<CB::InheritableDoubleBuilder*>(self);
        b->CommitTo();
        g_partParentWithinItsOwnersCommit = b->GetParentName();
        return tag_t{0};
    });
    EXPECT_EQ(g_partParentWithinItsOwnersCommit, "O");
    EXPECT_STREQ(part->GetParentName(), "G"); // the group supplies the value now
}

// ---- copying, names, undo

TEST(InheritableBuilders, CopyTakesTheLocalValueOnlyFromTheSameClass)
{
    InheritableValuesTree t;
    t.g->set_length(kLength, 7);
    CB::InheritableDoubleBuilder* from = CB::InheritableDoubleBuilderFactory::Create(t.o, kLength);
    from->SetValue(3);
    CB::InheritableDoubleBuilder* to = CB::InheritableDoubleBuilderFactory::Create(t.o, kLength);
    // Both builders are of the same class, so the copy brings over the local state and the value
    // 3, replacing the inherited 7 that was read from the group.
    to->CopyAttributeValues(from);
    EXPECT_FALSE(to->IsInherited());
    EXPECT_EQ(to->GetValue(), 3);

    // A tool-dependent builder derives from the double builder, but that is not enough for the
    // value to be copied. It takes over only the local state from the source and goes on showing
    // its own 7.
    CB::InheritableToolDepBuilder* other = CB::InheritableToolDepBuilderFactory::Create(t.o, kLength);
    other->CopyAttributeValues(from);
    EXPECT_FALSE(other->IsInherited());
    EXPECT_EQ(other->GetValue(), 7); // the value it read, not the copied one
}

TEST(InheritableBuilders, JournalClassNamesAreBareClassNames)
{
    InheritableValuesTree t;
    t.o->set_string(kText, "x");
    struct Case {
        CB::InheritableBaseBuilder* builder;
        const char* name;
    };
    const Case cases[] = {
        {CB::InheritableDoubleBuilderFactory::Create(t.o, kLength), "InheritableDoubleBuilder"},
        {CB::InheritableToolDepBuilderFactory::Create(t.o, kLength), "InheritableToolDepBuilder"},
        {CB::InheritableIntBuilderFactory::Create(t.o, kInheritableValuesCount), "InheritableIntBuilder"},
        {CB::InheritableTextBuilderFactory::Create(t.o, kText), "InheritableTextBuilder"},
        {CB::InheritableFeedModeBuilderFactory::Create(t.o, kMode), "InheritableFeedModeBuilder"},
    };
    for (const Case& c : cases) {
        // The name is returned in memory that the caller has to release with SM_free. Measuring
        // before the call and after the release shows that nothing else is left allocated.
        long memory = HOST_memory_outstanding();
        char* name = c.builder->ask_journal_class_name();
        EXPECT_STREQ(name, c.name);
        SM_free(name);
        EXPECT_EQ(HOST_memory_outstanding(), memory);
    }
}

TEST(InheritableBuilders, RegisteredInTheirSchema)
{
    struct Case {
        int classId;
        const char* name;
        const char* parent;
        unsigned int number;
        int flags, attributes;
    };
    // The base is 2 to the power 31, which does not fit a signed 32-bit int, so the schema numbers
    // are kept unsigned. The first entry is 2147483678.
    const unsigned int base = 2147483648u;
    const Case cases[] = {
        {CB::InheritableBaseBuilderClassId, "InheritableBaseBuilder", "CamBaseBuilder", base + 30, 4097, 11},
        {CB::InheritableDoubleBuilderClassId, "InheritableDoubleBuilder", "InheritableBaseBuilder", base + 31, 4096, 2},
        {CB::InheritableToolDepBuilderClassId, "InheritableToolDepBuilder", "InheritableDoubleBuilder", base + 32, 4096,
         3},
        {CB::InheritableIntBuilderClassId, "InheritableIntBuilder", "InheritableBaseBuilder", base + 33, 4096, 2},
        {CB::InheritableFeedModeBuilderClassId, "InheritableFeedModeBuilder", "InheritableBaseBuilder", base + 37, 4096,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_ClassInfo info;
        // This is an ASSERT because the checks below read info, which is only of use when the
        // class was found. A failure leaves the test at once, so later classes are not looked at.
        ASSERT_TRUE(HOST_class_info(c.classId, &info));
        EXPECT_EQ(info.name, std::string("VORN::CamBuilder::") + c.name);
        EXPECT_EQ(info.parent, std::string("VORN::CamBuilder::") + c.parent);
        EXPECT_EQ(info.schema, "VORN::CamBuilder::InheritableBuilder");
        EXPECT_EQ(info.schemaNumber, c.number);
        EXPECT_EQ(info.flags, c.flags);
        EXPECT_EQ(info.attributeCount, c.attributes);
    }
}

// A builder destroyed in the step that edited it and brought back by an undo records its next edits again.
TEST(InheritableBuilders, BuilderBroughtBackByUndoUndoesItsNextEdits)
{
    InheritableValuesTree t;
    t.g->set_int(kInheritableValuesCount, 4);
    auto* b = CB::InheritableIntBuilderFactory::Create(t.o, kInheritableValuesCount);
    UNDO_PYX_mark_t mark = t.f.mark("edit");
    b->SetValue(9);
    // The builder is edited and destroyed within the same step. The undo below brings it back at
    // the same address, so b can be used again.
    b->destroy();
    t.f.mark("next");
    t.f.undo_to(mark);
    // This edit must be recorded although the builder has been through a destroy and an undo.
    // Otherwise the second undo to the same mark would leave 5 here instead of the inherited 4.
    b->SetValue(5);
    t.f.undo_to(mark);
    EXPECT_TRUE(b->IsInherited());
    EXPECT_EQ(b->GetValue(), 4);
}

TEST(InheritableBuilders, EverySetterUndoes)
{
    InheritableValuesTree t;
    t.g->set_length(kLength, 7);
    t.g->set_int(kInheritableValuesCount, 4);
    t.g->set_string(kText, "group");
    t.g->set_int(kMode, 1);
    RecordingObserver observer;
    int client = 0;
    auto* d = CB::InheritableDoubleBuilderFactory::Create(t.o, kLength);
    auto* td = CB::InheritableToolDepBuilderFactory::Create(t.o, kLength);
    auto* i = CB::InheritableIntBuilderFactory::Create(t.o, kInheritableValuesCount);
    auto* x = CB::InheritableTextBuilderFactory::Create(t.o, kText);
    auto* m = CB::InheritableFeedModeBuilderFactory::Create(t.o, kMode);

    // The mark is set after the builders are made, so the undo takes back their edits and not
    // their creation, and the pointers can still be read afterwards.
    UNDO_PYX_mark_t mark = t.f.mark("edit");
    d->SetValue(1);
    d->RegisterToSync(&observer, 3);
    d->SetConvertClientData(&client);
    td->SetUnconvertedValue(2);
    td->SetIntent(CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    i->SetValue(9);
    x->SetValue("mine");
    m->SetValue(CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode_g0);
    t.f.undo_to(mark);

    // The element type is written out because the list mixes pointers to different builder
    // classes, from which no common type could be deduced.
    for (CB::InheritableBaseBuilder* b : std::initializer_list<CB::InheritableBaseBuilder*>{d, td, i, x, m})
        EXPECT_TRUE(b->IsInherited());
    EXPECT_EQ(d->GetObserver(), nullptr);
    EXPECT_EQ(d->GetReason(), -1);
    EXPECT_EQ(d->GetConvertClientData(), nullptr);
    EXPECT_EQ(d->GetValue(), 7);
    // Making the builder local again shows the value it holds itself, so a 2 that had survived the
    // undo would appear here.
    td->SetInherited(false);
    EXPECT_EQ(td->GetValue(), 7); // read as the inherited value
    EXPECT_EQ(td->GetIntent(), CB::JA_CAM_TYPEDEFS_param_value_intent_absolute);
    EXPECT_EQ(i->GetValue(), 4);
    EXPECT_STREQ(x->GetValue(), "group");
    EXPECT_EQ(m->GetValue(), CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode_g1);
}

} // namespace
