// Stepover: creation, the default hooks, the type dispatch, validation and the commit order; the
// milling stepover's item mapping, its items and its checks.
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "milling/CamBuilder_MultipleStepoverBuilder.hpp"
#include "milling/CamBuilder_StepoverBuilder.hpp"
#include "noveth/topology.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

// Two small subclasses of the base stepover builder and the milling stepover are driven here
// through creation, validation, commit and undo, and judged by error numbers and by journal lines
// of what was written. Creation reads the stepover type from an item and builds value builders
// over other items. Validation and commit then go by the current type, so a test can switch the
// type on one object and see which values are checked or written. Stored items must be set before
// a builder is created, because creation reads them. A commit that passes validation writes the
// type, then that type's values, then stores user input with the update switch off.
extern int ProbeStepoverClassId;
extern int BareStepoverClassId;

// A stepover whose type is the plain value of item 270 and whose types 1, 2, 4 and 7 have values:
// what a technology's stepover adds, kept small.
class ProbeStepover : public StepoverBuilder {
    // Types 1, 2, 4 and 7 are wired to the constant, scallop, multiple and angular hooks below; a
    // type that needs another hook would reach the base's version, which raises.
    MERROW_OM_CLASS(ProbeStepover);

public:
    // The base runs first, then four subtypes are initialised whatever type is stored. A probe
    // created with type 1 therefore already has its scallop builders and its list, and tests can
    // move to type 2 or 4 with SetStepoverType alone.
    void InitAllData() override
    {
        StepoverBuilder::InitAllData();
        for (int type : {1, 2, 4, 7})
            InitSubtype(static_cast<JA_STEPOVER_BUILDER_stepover_types>(type));
    }
    // The stored integer is taken as the type without any mapping, so 15 in item 270 is type 15.
    // The milling stepover differs: there a stored 3 can become type 4, 8 or 1.
    void InitStepoverType() override
    {
        SetStepoverTypeParamIndex(270);
        SetStepoverType(static_cast<JA_STEPOVER_BUILDER_stepover_types>(GetParamObject()->ask_int(270)));
    }
    void CommitStepoverType() override { GetParamObject()->set_int(270, GetStepoverType()); }
    // Both builders sit on item 272, and both count: either one at 0 fails type 1, and a type 1
    // commit writes the item's real value once for each of them.
    void InitConstant() override
    {
        SetDistanceBuilder(Refreshed(GetDistanceBuilder(), GetParamObject(), 272));
        SetInheritableDistance(Refreshed(GetInheritableDistance(), GetParamObject(), 272));
    }
    // Two builders share item 271. Validation of type 2 looks at both, so a negative value in
    // either is refused, while the commit journal shows a single write of the item.
    void InitScallopHeight() override
    {
        SetScallopBuilder(Refreshed(GetScallopBuilder(), GetParamObject(), 271));
        SetToolDependentScallop(Refreshed(GetToolDependentScallop(), GetParamObject(), 271));
    }
    // The guard keeps an existing list when the hook runs again; creating a new one would drop
    // rows the caller has added but not yet committed.
    void InitMultiple() override
    {
        if (!GetMultipleBuilder())
            SetMultipleBuilder(MultipleStepoverBuilderFactory::Create(GetParamObject(), 275, 1690));
    }
    // Reads no item and sets no item index. The base then holds the angular value in memory, and a
    // type 7 commit writes it once a test has called SetAngularParamIndex.
    void InitAngular() override {}
    // Called during the commit, this records the update switch as it stands at that moment, which
    // the journal lines alone would not tie to the call.
    void StoreUserInput() override { needUpdateSeen.push_back(PARAM_ask_need_update()); }
    using StepoverBuilder::SetAngularParamIndex;

    // Static, so it is shared by all probes and outlives each test. The fixture clears it, because
    // the commit test compares the whole vector, length included.
    static inline std::vector<bool> needUpdateSeen;

protected:
    ProbeStepover(int a, void* b) : StepoverBuilder(a, b) {}
};

class ProbeStepoverFactory {
public:
    static ProbeStepover* Create(PARAM* param);
};

// A stepover that can only be created: every other hook is the base's.
class BareStepover : public StepoverBuilder {
    MERROW_OM_CLASS(BareStepover);

public:
    // The one hook creation cannot do without: the base's version raises 3775001. With it empty,
    // creation succeeds and the remaining hooks can be called one by one.
    void InitStepoverType() override {}

protected:
    BareStepover(int a, void* b) : StepoverBuilder(a, b) {}
};

class BareStepoverFactory {
public:
    static BareStepover* Create(PARAM* param);
};

MERROW_CLASS_RECORD(ProbeStepover);
MERROW_FACTORY(ProbeStepover, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ProbeStepover, "VORN::CamBuilder::StepoverBuilder");
MERROW_CLASS_RECORD(BareStepover);
MERROW_FACTORY(BareStepover, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(BareStepover, "VORN::CamBuilder::StepoverBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;
using StepoverType = CB::JA_STEPOVER_BUILDER_stepover_types;

// Lets the case tables hold types as plain integers, including values such as -1 and 42.
StepoverType T(int type) { return static_cast<StepoverType>(type); }

struct Stepover : ::testing::Test {
    // Must stay declared before g and op: members are initialised in declaration order, and both
    // initialisers call into f. The operation's name "O" is what the expected journal lines show.
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* op = f.operation("O", g);

    void SetUp() override { CB::ProbeStepover::needUpdateSeen.clear(); }

    // Item 270 is set before the factory runs because InitStepoverType reads it during creation;
    // setting it afterwards would leave the probe with the old type.
    CB::ProbeStepover* Probe(int type)
    {
        op->set_int(270, type);
        return CB::ProbeStepoverFactory::Create(op);
    }
};

TEST_F(Stepover, PlainStepoverCannotBeCreatedAndLeavesNothingBehind)
{
    // Counted before the failing creation, so that the comparison below catches a half-built
    // object, or a builder it owned, that stays alive after the raise.
    int live = HOST_live_object_count();
    auto e = mtest::Raised([&] { CB::StepoverBuilderFactory::Create(op); });
    EXPECT_EQ(e.Number(), 3775001);
    EXPECT_EQ(e.Message(), "Try to init stepover type with default implementation");
    EXPECT_EQ(e.File(), "CamBuilder_StepoverBuilder");
    EXPECT_EQ(HOST_live_object_count(), live);

    // A null PARAM has its own number, 3775002, so callers can tell it from the 3775001 of a hook
    // that was not overridden.
    e = mtest::Raised([&] { CB::MillingStepoverBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "StepoverBuilder class received no PARAM object.");
}

TEST_F(Stepover, EveryHookLeftToTheBaseRaisesItsOwnText)
{
    CB::BareStepover* s = CB::BareStepoverFactory::Create(op);
    struct Case {
        // A pointer to a virtual member still dispatches on the object, so these calls reach the
        // base's text because BareStepover overrides none of the listed hooks. InitStepoverType,
        // which it does override, is not in the table; its text is checked through the failed
        // creation above.
        void (CB::StepoverBuilder::*hook)();
        const char* text;
    } const cases[] = {
        {&CB::StepoverBuilder::CommitStepoverType, "Try to commit stepover type with default implementation"},
        {&CB::StepoverBuilder::InitConstant, "Try to init constant stepover with default implementation"},
        {&CB::StepoverBuilder::InitScallopHeight, "Try to init scallop with default implementation"},
        {&CB::StepoverBuilder::InitHorizontalLimit, "Try to init scallop horizontal limit with default implementation"},
        {&CB::StepoverBuilder::InitVerticalLimit, "Try to init scallop vertical limit with default implementation"},
        {&CB::StepoverBuilder::InitToolFlatPercent, "Try to init tool flat percent with default implementation"},
        {&CB::StepoverBuilder::InitMultiple, "Try to init multiple stepovers with default implementation"},
        {&CB::StepoverBuilder::CommitMultiple, "Try to commit multiple stepovers with default implementation"},
        {&CB::StepoverBuilder::InitAppliedOption, "Try to init applied option with default implementation"},
        {&CB::StepoverBuilder::InitAdditionalPasses,
         "Try to init number of additional passes with default implementation"},
        {&CB::StepoverBuilder::CommitAdditionalPasses,
         "Try to commit number of additional passes with default implementation"},
        {&CB::StepoverBuilder::InitNumber, "Try to init number of stepovers with default implementation"},
        {&CB::StepoverBuilder::CommitNumber, "Try to commit number of stepovers with default implementation"},
        {&CB::StepoverBuilder::InitMaximum, "Try to init maximum stepover with default implementation"},
        {&CB::StepoverBuilder::InitAngular, "Try to init angular stepover with default implementation"},
        {&CB::StepoverBuilder::InitVariableAverage, "Try to init variable average stepover with default implementation"},
        {&CB::StepoverBuilder::InitVariableAverageOnlyMax,
         "Try to init maximum variable average stepover with default implementation"},
        {&CB::StepoverBuilder::CommitVariableAverage,
         "Try to commit variable average stepover with default implementation"},
        {&CB::StepoverBuilder::InitVariableMaximum, "Try to init variable maximum stepover with default implementation"},
        {&CB::StepoverBuilder::InitVariableMaximumOnlyMax,
         "Try to init variable maximum only maximum stepover with default implementation"},
        {&CB::StepoverBuilder::InitPercentOfRemaining,
         "Try to init remaining percent stepover with default implementation"},
        {&CB::StepoverBuilder::InitPercentWire, "Try to init wire percent stepover with default implementation"},
        {&CB::StepoverBuilder::InitStockPerPass, "Try to init stock per passes with default implementation"},
        {&CB::StepoverBuilder::CommitStockPerPass, "Try to commit stock per passes with default implementation"},
        {&CB::StepoverBuilder::InitPercentThreadLength,
         "Try to init percent thread length with default implementation"},
        {&CB::StepoverBuilder::InitExact, "Try to init exact stepover with default implementation"},
        {&CB::StepoverBuilder::InitPercentFluteLength, "Try to init percent flute length with default implementation"},
    };
    // The shared number 3775001 says only that a default was reached; the text identifies the
    // hook, so both are compared.
    for (const Case& c : cases) {
        auto e = mtest::Raised([&] { (s->*c.hook)(); });
        EXPECT_EQ(e.Number(), 3775001) << c.text;
        EXPECT_EQ(e.Message(), c.text);
    }
    // The dispatch reaches them: type 3 initialises through the tool-flat hook, type 5 commits through
    // the number hook; type 10 has no hook and 0 is no type.
    EXPECT_EQ(mtest::Raised([&] { s->InitSubtype(T(3)); }).Message(),
              "Try to init tool flat percent with default implementation");
    EXPECT_EQ(mtest::Raised([&] { s->CommitSubtype(T(5)); }).Message(),
              "Try to commit number of stepovers with default implementation");
    // Number 0 means nothing was raised: a type without a hook is passed over in silence, and so
    // are values beyond the range, 17 and -1.
    for (int type : {0, 10, 17, -1})
        EXPECT_EQ(mtest::ErrorNumber([&] { s->InitSubtype(T(type)); }), 0) << type;
}

TEST_F(Stepover, BaseChecksTheCurrentTypesValueAgainstItsBound)
{
    // These values reach the second builder of each pair, the inheritable distance and the
    // tool-dependent scallop, which the loop does not touch. Staying at 1.0 and 0.01, they pass
    // their checks and leave the result to the value under test.
    op->set_length(272, 1.0);
    op->set_real(271, 0.01);
    CB::ProbeStepover* s = Probe(1);
    // Types 1 and 7 need a value above zero: 0.0 is refused and 1e-9 passes. Type 2 accepts 0.0
    // and refuses -0.001.
    struct Case {
        int type;
        double value;
        int code;
    } const cases[] = {{1, 0.0, 3775244},  {1, 1e-9, 0},  {1, -1.0, 3775244}, {2, 0.0, 0},
                       {2, -0.001, 3775244}, {2, 0.5, 0}, {7, 0.0, 3775244},  {7, 1e-9, 0},
                       {15, -1.0, 0},        {10, -1.0, 0}};
    for (const Case& c : cases) {
        s->SetStepoverType(T(c.type));
        // The value goes to the builder of the type being tested and the others get a valid one,
        // so an error cannot come from a leftover of the previous row.
        s->GetDistanceBuilder()->SetValue(c.type == 1 ? c.value : 1.0);
        s->GetScallopBuilder()->SetValue(c.type == 2 ? c.value : 0.01);
        s->SetAngular(c.type == 7 ? c.value : 1.0);
        EXPECT_EQ(s->validate_nothrow(), c.code) << c.type << " " << c.value;
    }
    // Either constant distance fails the type.
    s->SetStepoverType(T(1));
    // The first distance is put back to a valid 1.0, so the refusal can come only from the
    // inheritable one. The scallop needs no such reset, as the loop's last row left it at 0.01.
    s->GetDistanceBuilder()->SetValue(1.0);
    s->GetInheritableDistance()->SetValue(0.0);
    EXPECT_EQ(s->validate_nothrow(), 3775244);
    s->SetStepoverType(T(2));
    s->GetToolDependentScallop()->SetValue(-1.0);
    EXPECT_EQ(s->validate_nothrow(), 3775244);
}

TEST_F(Stepover, MultipleTypeTakesTheListsNumberUnlessTheListSkipsValidation)
{
    CB::ProbeStepover* s = Probe(4);
    CB::MultipleStepoverBuilder* list = s->GetMultipleBuilder();
    ASSERT_NE(list, nullptr);
    for (int k = 0; k < 3; ++k)
        list->AddNewItem(-1, 1, 1.0, 0);
    // Three rows against a maximum of 2 make the list invalid. The stepover passes on the list's
    // own number, 3776501, instead of the 3775244 it uses for its own values.
    list->SetMaximumCount(2);
    EXPECT_EQ(s->validate_nothrow(), 3776501);
    list->SetSkipValidationOnCommit(true);
    EXPECT_EQ(s->validate_nothrow(), 0);

    // The commit hands its own flag to the list, which then validates as the stepover does.
    s->SetSkipValidationOnCommit(false);
    // The list is told to skip, yet the commit raises: the stepover's false overwrites the list's
    // true before the list is checked.
    list->SetSkipValidationOnCommit(true);
    EXPECT_EQ(mtest::Raised([&] { s->CommitTo(); }).Number(), 3776501);
    s->SetSkipValidationOnCommit(true);
    list->SetSkipValidationOnCommit(false);
    // With checks skipped, the maximum limits what is written: three rows are in the list, but
    // both arrays get two entries.
    auto lines = Fixture::journal_of([&] { s->CommitTo(); });
    EXPECT_TRUE(list->CanSkipValidationOnCommit());
    EXPECT_EQ(lines, (Lines{"set_int(O, 270, 4)", "set_int_array(O, 275, [1, 1])",
                            "set_tool_dep_real_array(O, 1690, [1, 1], [0, 0])", "PARAM_set_need_update(false)",
                            "PARAM_set_need_update(true)"}));
}

TEST_F(Stepover, CommitWritesTheTypeThenOnlyItsValuesWithTheUpdateSwitchOffForStoredInput)
{
    op->set_length(272, 2.0);
    op->set_real(271, 0.5);
    CB::ProbeStepover* s = Probe(1);
    s->SetAngular(3.0);
    // Each commit ends with this pair. The second line restores the value the switch had before,
    // which is true here.
    const Lines off = {"PARAM_set_need_update(false)", "PARAM_set_need_update(true)"};
    auto with = [&](Lines lines) {
        lines.insert(lines.end(), off.begin(), off.end());
        return lines;
    };
    // The rows run on one probe whose distance, scallop and angular values stay set throughout, so
    // a line belonging to another type would show up as an extra write.
    struct Case {
        int type;
        Lines lines;
    } const cases[] = {
        {1, with({"set_int(O, 270, 1)", "commit_real(O, 272, unchanged, 2)", "commit_unit(O, 272, unchanged, 0)",
                  "commit_real(O, 272, unchanged, 2)"})},
        // The distance alone, and no check of it.
        {15, with({"set_int(O, 270, 15)", "commit_real(O, 272, unchanged, 2)", "commit_unit(O, 272, unchanged, 0)"})},
        {2, with({"set_int(O, 270, 2)", "commit_real(O, 271, unchanged, 0.5)"})},
        // No angular item yet: the value is kept, not written.
        {7, with({"set_int(O, 270, 7)"})},
        {10, with({"set_int(O, 270, 10)"})},
        {0, with({"set_int(O, 270, 0)"})},
    };
    for (const Case& c : cases) {
        s->SetStepoverType(T(c.type));
        EXPECT_EQ(Fixture::journal_of([&] { s->CommitTo(); }), c.lines) << c.type;
    }
    // Once the index is known, the 3.0 set at the start is written, which shows that the earlier
    // type 7 commit kept it in memory.
    s->SetAngularParamIndex(276);
    s->SetStepoverType(T(7));
    EXPECT_EQ(Fixture::journal_of([&] { s->CommitTo(); }), with({"set_int(O, 270, 7)", "set_real(O, 276, 3)"}));
    // Six rows and the angular commit make seven entries, all false. The check has to come before
    // the next commit, which would add another entry.
    EXPECT_EQ(CB::ProbeStepover::needUpdateSeen, std::vector<bool>(std::size(cases) + 1, false));

    // A switch already off stays off.
    PARAM_set_need_update(false);
    // The restore line now reads false as well: the commit puts back the earlier value and does
    // not simply turn the switch on.
    s->SetStepoverType(T(10));
    EXPECT_EQ(Fixture::journal_of([&] { s->CommitTo(); }),
              (Lines{"set_int(O, 270, 10)", "PARAM_set_need_update(false)", "PARAM_set_need_update(false)"}));
    EXPECT_FALSE(PARAM_ask_need_update());
}

TEST_F(Stepover, FailedValidationWritesNothingAndSkippingItWrites)
{
    op->set_length(272, 2.0);
    CB::ProbeStepover* s = Probe(1);
    // A distance of 0.0 breaks the rule for type 1. The empty journal then shows that validation
    // runs before the type is written, so a refused commit leaves the operation as it was.
    s->GetDistanceBuilder()->SetValue(0.0);
    Fixture::start_journal();
    EXPECT_EQ(mtest::Raised([&] { s->CommitTo(); }).Number(), 3775244);
    EXPECT_TRUE(Fixture::journal_lines().empty());
    s->SetSkipValidationOnCommit(true);
    EXPECT_EQ(Fixture::journal_of([&] { s->CommitTo(); }).front(), "set_int(O, 270, 1)");
}

// ---- milling stepover

struct Milling : ::testing::Test {
    // Declared first because g and op are initialised through it.
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* op = f.operation("O", g);

    // Reads the operation as it stands at the call, so tests store their items and set the zig
    // topology switch beforehand.
    CB::MillingStepoverBuilder* Create() { return CB::MillingStepoverBuilderFactory::Create(op); }
};

TEST_F(Milling, StoredValueMapsToTheTypeWithTheCutPatternDecidingValue3)
{
    // The pattern in item 300 matters for a stored 3: patterns 4, 5, 9 and 11 give type 4,
    // patterns 1 and 8 give type 8, and without an applicable item 300 the result is type 1.
    // Stored values with no mapping, such as 10 and -3, also fall back to type 1.
    struct Case {
        int stored;
        int pattern; // -1: item 300 does not apply
        int type;
    } const cases[] = {{0, 0, 0},  {1, 0, 1}, {2, 0, 2},  {3, 5, 4},  {3, 4, 4}, {3, 11, 4}, {3, 9, 4},
                       {3, 1, 8},  {3, 8, 8}, {3, -1, 1}, {4, 0, 3},  {5, 0, 5}, {6, 0, 7},  {7, 0, 10},
                       {8, 0, 1},  {9, 0, 15}, {10, 0, 1}, {-3, 0, 1}};
    for (const Case& c : cases) {
        // A new operation for each row, so an item 300 marked as not applicable cannot affect the
        // rows after it.
        OPR* o = f.operation("P", g);
        o->set_int(270, c.stored);
        if (c.pattern < 0)
            Fixture::not_applicable(o, {300});
        else
            o->set_int(300, c.pattern);
        auto* s = CB::MillingStepoverBuilderFactory::Create(o);
        EXPECT_EQ(s->GetStepoverType(), c.type) << c.stored << " " << c.pattern;
        EXPECT_EQ(s->GetStepoverTypeParamIndex(), 270);
    }
}

TEST_F(Milling, TypeMapsBackToTheStoredValue)
{
    op->set_int(270, 1);
    auto* s = Create();
    s->SetSkipValidationOnCommit(true);
    // The mapping back loses information: types 4, 6 and 8 all store 3, and reading tells 4 from 8
    // by the cut pattern. Types without a stored value of their own, 42 included, store 1.
    struct Case {
        int type, stored;
    } const cases[] = {{0, 0}, {1, 1},  {2, 2},  {3, 4},  {4, 3},  {5, 5},  {6, 3},  {7, 6},  {8, 3},
                       {9, 1}, {10, 7}, {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 9}, {16, 1}, {42, 1}};
    for (const Case& c : cases) {
        s->SetStepoverType(T(c.type));
        s->CommitStepoverType();
        EXPECT_EQ(op->ask_int(270), c.stored) << c.type;
    }
    // An item that does not apply is neither read nor written.
    OPR* other = f.operation("P", g);
    // The 5 is stored while the item still applies. Reading type 0 instead of 5 shows the item was
    // not consulted, and the 5 that remains after the commit shows it was not written.
    other->set_int(270, 5);
    Fixture::not_applicable(other, {270});
    auto* t = CB::MillingStepoverBuilderFactory::Create(other);
    EXPECT_EQ(t->GetStepoverType(), 0);
    t->SetStepoverType(T(2));
    t->CommitStepoverType();
    EXPECT_EQ(other->ask_int(270), 5);
}

TEST_F(Milling, CreationReadsEveryMillingItemOnceAndARefreshKeepsTheListBeingEdited)
{
    op->set_int(270, 2);
    op->set_length(272, 4.0);
    // Unit 4 is what makes the distance read back with the percent-of-tool intent below.
    op->commit_unit(272, false, 4);
    op->set_real(271, 0.02);
    op->set_real(273, 60.0);
    op->set_real(276, 15.0);
    // One item holds both averages, the minimum in entry 0 and the maximum in entry 1, which is
    // why both index getters answer 323.
    const double average[2] = {0.5, 2.5};
    op->set_2d(323, average);
    const int passes[2] = {2, 1};
    const double distances[2] = {1.5, 40.0};
    // The second row's stored intent 4 reads back from the list as 1, so stored intents are
    // translated and not passed through.
    const int intents[2] = {0, 4};
    op->set_int_array(275, 2, passes);
    op->set_tool_dep_real_array(1690, 2, distances, intents);

    auto* s = Create();
    EXPECT_EQ(s->GetStepoverType(), 2);
    ASSERT_NE(s->GetDistanceBuilder(), nullptr);
    EXPECT_EQ(s->GetDistanceBuilder()->GetParamIndex(), 272);
    EXPECT_DOUBLE_EQ(s->GetDistanceBuilder()->GetValue(), 4.0);
    EXPECT_EQ(s->GetDistanceBuilder()->GetIntent(), CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    EXPECT_EQ(s->GetScallopBuilder()->GetParamIndex(), 271);
    EXPECT_EQ(s->GetToolDependentScallop()->GetParamIndex(), 271);
    // The two builders have different types, so their addresses are compared as void pointers;
    // sharing item 271 must not mean sharing one object.
    EXPECT_NE(static_cast<void*>(s->GetScallopBuilder()), static_cast<void*>(s->GetToolDependentScallop()));
    EXPECT_DOUBLE_EQ(s->GetPercentToolFlatBuilder()->GetValue(), 60.0);
    EXPECT_EQ(s->GetInheritableDistance(), nullptr);
    EXPECT_DOUBLE_EQ(s->GetAngular(), 15.0);
    EXPECT_EQ(s->GetAngularParamIndex(), 276);
    EXPECT_DOUBLE_EQ(s->GetMinimumAverage(), 0.5);
    EXPECT_DOUBLE_EQ(s->GetMaximumAverage(), 2.5);
    EXPECT_EQ(s->GetMinimumAverageParamIndex(), 323);
    EXPECT_EQ(s->GetMaximumAverageParamIndex(), 323);
    EXPECT_EQ(s->GetNumberParamIndex(), 0); // zig topology is off
    CB::MultipleStepoverBuilder* list = s->GetMultipleBuilder();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetItemsNumber(), 2);
    EXPECT_EQ(list->GetIntentElement(1), 1);

    // A refresh reads the values again and keeps every builder and the list's rows.
    list->ModifyItem(0, 7, 0.25, 0);
    // Stored items change after creation while row 0 of the list has been edited to 7 passes. The
    // refresh must take the new 5.0 and 20.0, but leave the row at 7 and not return it to the
    // stored 2.
    op->set_length(272, 5.0);
    op->set_real(276, 20.0);
    CB::InheritableToolDepBuilder* distance = s->GetDistanceBuilder();
    // An unchanged object count together with the same pointers shows that the builders were
    // reused; replacing them would leave callers holding stale pointers.
    int live = HOST_live_object_count();
    s->UpdateData();
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(s->GetDistanceBuilder(), distance);
    EXPECT_DOUBLE_EQ(distance->GetValue(), 5.0);
    EXPECT_DOUBLE_EQ(s->GetAngular(), 20.0);
    EXPECT_EQ(s->GetMultipleBuilder(), list);
    EXPECT_EQ(list->GetNumberOfPassesElement(0), 7);

    // Items that do not apply get no builder.
    OPR* bare = f.operation("P", g);
    Fixture::not_applicable(bare, {271, 272, 273, 276, 323});
    // Set to 9.0 so that the 0.0 expected below cannot be mistaken for a stored zero.
    bare->set_real(276, 9.0);
    auto* b = CB::MillingStepoverBuilderFactory::Create(bare);
    EXPECT_EQ(b->GetDistanceBuilder(), nullptr);
    EXPECT_EQ(b->GetScallopBuilder(), nullptr);
    EXPECT_EQ(b->GetToolDependentScallop(), nullptr);
    EXPECT_EQ(b->GetPercentToolFlatBuilder(), nullptr);
    EXPECT_DOUBLE_EQ(b->GetAngular(), 0.0);
}

TEST_F(Milling, ChecksAcceptAZeroStepoverAndGuardListsAndAverages)
{
    op->set_length(272, 1.0);
    op->set_real(273, 50.0);
    const double average[2] = {1.0, 2.0};
    op->set_2d(323, average);
    auto* s = Create();
    // The bounds differ from the base's. A zero distance passes here, with a tolerance that
    // accepts -1e-11 and refuses -0.001. For the averages, the minimum may equal the maximum, but
    // a maximum of 0.0005 already counts as zero and gives 3776507.
    struct Case {
        const char* what;
        int type;
        double value; // distance (1), percent (3)
        double minimum, maximum;
        int code;
    } const cases[] = {
        {"zero distance", 1, 0.0, 1, 2, 0},
        {"negative distance", 1, -0.001, 1, 2, 3776509},
        {"distance within 1e-10 of zero", 1, -1e-11, 1, 2, 0},
        {"zero percent", 3, 0.0, 1, 2, 0},
        {"negative percent", 3, -1.0, 1, 2, 3776509},
        {"average", 8, 1, 1, 2, 0},
        {"negative minimum", 8, 1, -1, 2, 3776505},
        {"maximum below minimum", 8, 1, 2, 1, 3776506},
        {"maximum equal to minimum", 8, 1, 1, 1, 0},
        {"zero maximum", 8, 1, 0, 0.0005, 3776507},
    };
    for (const Case& c : cases) {
        s->SetStepoverType(T(c.type));
        // Distance and percent return to valid values unless the row tests them, so each code
        // comes from the row's own values.
        s->GetDistanceBuilder()->SetValue(c.type == 1 ? c.value : 1.0);
        s->GetPercentToolFlatBuilder()->SetValue(c.type == 3 ? c.value : 50.0);
        s->SetMinimumAverage(c.minimum);
        s->SetMaximumAverage(c.maximum);
        EXPECT_EQ(s->validate_nothrow(), c.code) << c.what;
    }

    s->SetStepoverType(T(4));
    CB::MultipleStepoverBuilder* list = s->GetMultipleBuilder();
    // Room for ten rows keeps the count check quiet while the rows themselves are tested.
    list->SetMaximumCount(10);
    list->AddNewItem(-1, 2, 1.0, 0);
    EXPECT_EQ(s->validate_nothrow(), 0);
    list->AddNewItem(-1, 0, -1.0, 0); // an empty row's distance is not checked
    EXPECT_EQ(s->validate_nothrow(), 0);
    // The same distance of -1.0 that passed with 0 passes is refused once the row has 3. A
    // negative number of passes has a different code, 3776502.
    list->ModifyItem(1, 3, -1.0, 0);
    EXPECT_EQ(s->validate_nothrow(), 3776504);
    list->ModifyItem(1, -1, 1.0, 0);
    EXPECT_EQ(s->validate_nothrow(), 3776502);
    // The list's own number comes first.
    list->SetMaximumCount(1);
    // Row 1 still has -1 passes, which alone gives 3776502. Two rows against a maximum of 1 are
    // reported instead, so the count check wins.
    EXPECT_EQ(s->validate_nothrow(), 3776501);

    // The commit hands the list its own flag: a list that skips its checks is still checked as the commit will,
    // and refused before the type is written.
    list->ModifyItem(1, 1, 1.0, 0);
    // Row 1 is valid again, leaving the count as the single error. The base's validation would
    // honour the list's skip flag and answer 0, as the probe test shows; the milling check does
    // not.
    list->SetSkipValidationOnCommit(true);
    s->SetSkipValidationOnCommit(false);
    EXPECT_EQ(s->validate_nothrow(), 3776501);
    EXPECT_TRUE(Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { s->CommitTo(); }), 3776501); }).empty());
}

TEST_F(Milling, NumberOfStepoversIsKeptOnlyWithZigTopologyAndReplacesOneEntry)
{
    // Entry 2 is the number of stepovers, and entries 3 and 4 are the first and second direction
    // numbers, hence the 3, 2 and 1 read below.
    const int stored[5] = {9, 8, 3, 2, 1};
    op->set_int(270, 5);
    op->set_int_array(1760, 5, stored);

    // With the switch off the item index stays 0, so the number is neither read nor written: the 6
    // set here does not appear in the journal.
    auto* off = Create();
    EXPECT_EQ(off->GetNumOfStepovers(), 0);
    off->SetNumOfStepovers(6);
    EXPECT_EQ(Fixture::journal_of([&] { off->CommitTo(); }),
              (Lines{"set_int(O, 270, 5)", "PARAM_set_need_update(false)", "PARAM_set_need_update(true)"}));

    // Must come before Create, since creation decides whether item 1760 is used.
    HOST_set_run_zig_topology(true);
    auto* s = Create();
    EXPECT_EQ(s->GetNumberParamIndex(), 1760);
    EXPECT_EQ(s->GetNumOfStepovers(), 3);
    EXPECT_EQ(s->GetFirstDirNum(), 2);
    EXPECT_EQ(s->GetSecondDirNum(), 1);
    s->SetNumOfStepovers(6);
    s->SetFirstDirNum(7); // only the number of stepovers is written
    // The item changes after the builder has read it. The commit starts from the current array and
    // replaces entry 2, so [4, 4, 3, 2, 5] becomes [4, 4, 6, 2, 5]; writing back the values read
    // at creation would undo the change.
    op->set_int_array(1760, 5, std::vector<int>{4, 4, 3, 2, 5}.data());
    EXPECT_EQ(Fixture::journal_of([&] { s->CommitTo(); }),
              (Lines{"set_int(O, 270, 5)", "set_int_array(O, 1760, [4, 4, 6, 2, 5])", "PARAM_set_need_update(false)",
                     "PARAM_set_need_update(true)"}));
}

// An item shorter than the entry written grows to hold it: the caller's number is never dropped.
TEST_F(Milling, NumberOfStepoversGrowsAShortItem)
{
    HOST_set_run_zig_topology(true);
    op->set_int(270, 5);
    struct Case {
        std::vector<int> stored, written;
    };
    // The number lives in entry 2, so the array needs at least three entries. Missing ones before
    // it are filled with 0: {4} becomes {4, 0, 6}.
    const Case cases[] = {{{}, {0, 0, 6}}, {{4}, {4, 0, 6}}, {{4, 3}, {4, 3, 6}}, {{4, 3, 2}, {4, 3, 6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.size());
        op->set_int_array(1760, static_cast<int>(c.stored.size()), c.stored.data());
        auto* s = Create();
        s->SetNumOfStepovers(6);
        s->CommitTo();
        std::vector<int> values(5);
        // Passed in as the room available and returned as the item's length, so the resize below
        // lets the comparison catch an array that grew too far.
        int count = 5;
        op->ask_int_array(1760, &count, values.data());
        values.resize(static_cast<std::size_t>(count));
        EXPECT_EQ(values, c.written);
        // A new builder must read the 6 back, so the grown item is also usable by a later
        // creation.
        EXPECT_EQ(CB::MillingStepoverBuilderFactory::Create(op)->GetNumOfStepovers(), 6);
    }
}

TEST_F(Milling, VariableAverageAndAngularCommitTheirItems)
{
    op->set_int(270, 3);
    // Pattern 1 turns the stored 3 into type 8; the commit maps 8 back to 3 and writes both
    // averages in a single call.
    op->set_int(300, 1);
    auto* s = Create();
    ASSERT_EQ(s->GetStepoverType(), 8);
    s->SetMinimumAverage(0.5);
    s->SetMaximumAverage(1.5);
    EXPECT_EQ(Fixture::journal_of([&] { s->CommitTo(); }),
              (Lines{"set_int(O, 270, 3)", "set_2d(O, 323, (0.5, 1.5))", "PARAM_set_need_update(false)",
                     "PARAM_set_need_update(true)"}));
    // After the switch, the averages are still set but not written: type 7 stores 6 and its
    // angular item alone.
    s->SetStepoverType(T(7));
    s->SetAngular(12.5);
    EXPECT_EQ(Fixture::journal_of([&] { s->CommitTo(); }),
              (Lines{"set_int(O, 270, 6)", "set_real(O, 276, 12.5)", "PARAM_set_need_update(false)",
                     "PARAM_set_need_update(true)"}));
}

TEST_F(Milling, EverySetterIsUndoneAndTheOwnerTakesItsBuildersAlong)
{
    op->set_length(272, 1.0);
    HOST_set_run_zig_topology(true);
    op->set_int_array(1760, 5, std::vector<int>{0, 0, 1, 1, 1}.data());
    int live = HOST_live_object_count();
    auto* s = Create();
    // Gathers the builder's own fields, values from the distance and list builders it owns, and
    // two items of the operation, so a single comparison covers setters and committed writes
    // alike.
    auto state = [&] {
        return std::vector<double>{double(s->GetStepoverType()), double(s->GetStepoverTypeParamIndex()),
                                   s->GetAngular(), s->GetMaximumAverage(), s->GetMinimumAverage(),
                                   double(s->GetAdditionalPasses()), double(s->GetNumOfStepovers()),
                                   double(s->GetFirstDirNum()), double(s->GetSecondDirNum()),
                                   double(s->GetAppliedOption()), s->GetDistanceBuilder()->GetValue(),
                                   double(s->GetMultipleBuilder()->GetItemsNumber()), op->ask_length(272),
                                   double(op->ask_int(270))};
    };
    const auto before = state();
    // Taken after the snapshot and before the first setter, so undoing to it must reproduce the
    // snapshot exactly.
    UNDO_PYX_mark_t m = f.mark();
    s->SetStepoverType(T(1));
    s->SetStepoverTypeParamIndex(271);
    s->SetAngular(9);
    s->SetMaximumAverage(9);
    s->SetMinimumAverage(8);
    s->SetAdditionalPasses(3);
    s->SetNumOfStepovers(4);
    s->SetFirstDirNum(5);
    s->SetSecondDirNum(6);
    s->SetAppliedOption(static_cast<CB::JA_STEPOVER_BUILDER_apply_types>(2));
    s->GetDistanceBuilder()->SetValue(3.0);
    s->GetMultipleBuilder()->AddNewItem(-1, 1, 1.0, 0);
    // The index was moved to 271 to exercise its setter; it goes back to 270 so that the commit
    // writes the type to the item the snapshot reads.
    s->SetStepoverTypeParamIndex(270);
    s->CommitTo();
    // Without this check the comparison after the undo would also pass if the setters had done
    // nothing.
    EXPECT_NE(state(), before);
    f.undo_to(m);
    EXPECT_EQ(state(), before);

    // Destroying the stepover must also destroy the builders it owns; one left alive would keep
    // the count above the value taken before creation.
    s->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), live);
}

} // namespace
