// Builders whose PARAM was deleted under them: what must read the PARAM raises 3775002, everything else
// works on the builder's own values, nothing is written and nothing crashes; an undo brings the PARAM back.
#include "corvane/feed.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "framework/CamBuilder_InheritableExtendFeed.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableTextBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "milling/CamBuilder_CutParameters.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// Checks what builders do once the PARAM behind them has been destroyed. Calls are kept in tables
// with a flag for whether each must raise, and RunCalls judges them one after another on the same
// builder, so values set by one call are still there for the next. The first test goes through the
// inheritable value builders and adds a set of calls on their common base; the second covers the
// operation builder. In both, the builder is created and read while the PARAM lives, a mark is
// set, the PARAM is destroyed, the calls run under a journal that must stay empty, and an undo
// restores the PARAM for a last check.
constexpr int kParamDeletedCount = 9102; // int, inheritable

// A call on a builder whose PARAM is gone, and whether it must raise.
template <class B>
struct ParamDeletedCall {
    const char* name;
    std::function<void(B*)> run;
    // False when an entry leaves it out, so an unflagged call has to return without a VORN error.
    bool raises = false;
};

// Runs each call and checks its outcome: 3775002 with the class's text, or nothing raised.
template <class B>
void RunCalls(B* b, const std::vector<ParamDeletedCall<B>>& calls, const std::string& noParam)
{
    for (const ParamDeletedCall<B>& c : calls) {
        SCOPED_TRACE(c.name);
        // Just VORN errors are caught; another kind of exception leaves the loop and fails the
        // whole test.
        try {
            c.run(b);
            // Reached when the call returned normally, so a call flagged as raising is reported
            // here.
            EXPECT_FALSE(c.raises) << "nothing raised";
        } catch (const VORN::ERROR::Exception& e) {
            EXPECT_TRUE(c.raises) << e.Message();
            // These two checks also run for a call that was not meant to raise, so its report
            // shows the unexpected number and text as well.
            EXPECT_EQ(e.Number(), 3775002);
            EXPECT_EQ(e.Message(), noParam);
        }
    }
}

using ParamDeletedValue = CB::InheritableBaseBuilder;
using ValueCall = ParamDeletedCall<ParamDeletedValue>;

// Wraps a check written for one builder class as a function on the common base, so that lists for
// different classes share one type. The downcast is unchecked: B must be the class, or a base of
// the class, that the make function of the same Kind creates.
template <class B, class F>
ValueCall ParamDeletedAs(const char* name, F f, bool raises = false)
{
    // The check is captured by copy, since the stored function is run long after this call has
    // returned.
    return {name, [f](ParamDeletedValue* b) { f(static_cast<B*>(b)); }, raises};
}

struct Kind {
    const char* name;
    // Called with a live operation, since the builder has to be bound before its PARAM is
    // destroyed.
    std::function<ParamDeletedValue*(OPR*)> make;
    std::vector<ValueCall> calls; // besides those every kind has
};

TEST(ParamDeleted, ValueBuildersReadOnlyWithTheirParam)
{
    using CB::InheritableDoubleBuilder;
    using CB::InheritableExtendFeed;
    using CB::InheritableFeedBuilder;
    using CB::InheritableFeedModeBuilder;
    // Each row gives a name, a factory for one item number and the calls special to that class.
    // Getters and setters are expected to work without the PARAM because they use the builder's
    // own values; the entries ending in true need to read the PARAM.
    const Kind kinds[] = {
        {"double", [](OPR* o) { return CB::InheritableDoubleBuilderFactory::Create(o, 5204); },
         {ParamDeletedAs<InheritableDoubleBuilder>("SetValue, GetValue",
                                       [](auto* b) {
                                           b->SetValue(3);
                                           EXPECT_EQ(b->GetValue(), 3);
                                       }),
          ParamDeletedAs<InheritableDoubleBuilder>("SetUnconvertedValue, GetUnconvertedValue",
                                       [](auto* b) {
                                           b->SetUnconvertedValue(4);
                                           EXPECT_EQ(b->GetUnconvertedValue(), 4);
                                       }),
          ParamDeletedAs<InheritableDoubleBuilder>("ValidatePositive", [](auto* b) { EXPECT_EQ(b->ValidatePositive(), 0); })}},
        {"tool-dependent", [](OPR* o) { return CB::InheritableToolDepBuilderFactory::Create(o, 42); },
         {ParamDeletedAs<CB::InheritableToolDepBuilder>("SetIntent, GetIntent",
                                            [](auto* b) {
                                                b->SetIntent(CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
                                                EXPECT_EQ(b->GetIntent(),
                                                          CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
                                            }),
          ParamDeletedAs<CB::InheritableToolDepBuilder>("SetValue, GetValue", [](auto* b) {
              b->SetValue(5);
              EXPECT_EQ(b->GetValue(), 5);
          })}},
        {"int", [](OPR* o) { return CB::InheritableIntBuilderFactory::Create(o, kParamDeletedCount); },
         {ParamDeletedAs<CB::InheritableIntBuilder>("SetValue, GetValue",
                                        [](auto* b) {
                                            b->SetValue(6);
                                            EXPECT_EQ(b->GetValue(), 6);
                                        }),
          ParamDeletedAs<CB::InheritableIntBuilder>("SetUnconvertedValue, GetUnconvertedValue", [](auto* b) {
              b->SetUnconvertedValue(7);
              EXPECT_EQ(b->GetUnconvertedValue(), 7);
          })}},
        {"text", [](OPR* o) { return CB::InheritableTextBuilderFactory::Create(o, 2033); },
         {ParamDeletedAs<CB::InheritableTextBuilder>("SetValue, GetValue", [](auto* b) {
             b->SetValue("mine");
             EXPECT_STREQ(b->GetValue(), "mine");
         })}},
        {"two-component length", [](OPR* o) { return CB::Inheritable2dLengthFactory::Create(o, 109); },
         {ParamDeletedAs<CB::Inheritable2dLength>("SetValue, GetValue",
                                      [](auto* b) {
                                          b->SetValue(1, 0.5);
                                          EXPECT_EQ(b->GetValue(1), 0.5);
                                      }),
          ParamDeletedAs<CB::Inheritable2dLength>("SetUnconvertedValue, GetUnconvertedValue",
                                      [](auto* b) {
                                          // Component 0 here and component 1 in the entry above,
                                          // so both halves of the length are used without the
                                          // PARAM.
                                          b->SetUnconvertedValue(0, 0.25);
                                          EXPECT_EQ(b->GetUnconvertedValue(0), 0.25);
                                      }),
          ParamDeletedAs<CB::Inheritable2dLength>("ValidatePositive", [](auto* b) { EXPECT_EQ(b->ValidatePositive(), 0); })}},
        {"feed", [](OPR* o) { return CB::InheritableFeedBuilderFactory::Create(o, 17); },
         {ParamDeletedAs<InheritableFeedBuilder>("SetValue, SetUnit, GetValue, GetUnit",
                                     [](auto* b) {
                                         b->SetValue(-250);
                                         b->SetUnit(CB::JA_CAM_TYPEDEFS_feed_rate_unit_per_revolution);
                                         // The sign is dropped on the way: -250 goes in and 250
                                         // comes out, with no PARAM needed for it.
                                         EXPECT_EQ(b->GetValue(), 250);
                                         EXPECT_EQ(b->GetUnit(), CB::JA_CAM_TYPEDEFS_feed_rate_unit_per_revolution);
                                     }),
          ParamDeletedAs<InheritableFeedBuilder>("AskAttType", [](auto* b) { EXPECT_EQ(b->AskAttType(), PARAM_TYPE_FEED); })}},
        {"rapid output mode", [](OPR* o) { return CB::InheritableFeedModeBuilderFactory::Create(o, 7385); },
         {ParamDeletedAs<InheritableFeedModeBuilder>("SetValue, GetValue", [](auto* b) {
             b->SetValue(CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode_g1);
             EXPECT_EQ(b->GetValue(), CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode_g1);
         })}},
        {"extended feed",
         [](OPR* o) {
             // The nested feed and mode builders sit on the same operation as the outer one, so
             // destroying it takes the PARAM away from all of them at once. The part between them
             // is left null, which the calls must also cope with.
             return CB::InheritableExtendFeedFactory::Create(o, 10, CB::InheritableFeedBuilderFactory::Create(o, 17),
                                                             nullptr,
                                                             CB::InheritableFeedModeBuilderFactory::Create(o, 7385));
         },
         {ParamDeletedAs<InheritableExtendFeed>("SetValue, GetValue",
                                    [](auto* b) {
                                        b->SetValue(40);
                                        EXPECT_EQ(b->GetValue(), 40);
                                    }),
          ParamDeletedAs<InheritableExtendFeed>("InitializeRapidOutputMode", [](auto* b) { b->InitializeRapidOutputMode(); }),
          ParamDeletedAs<InheritableExtendFeed>("InitializeFeedValueUnit",
                                    [](auto* b) {
                                        double value = 0;
                                        int unit = 0;
                                        b->InitializeFeedValueUnit(nullptr, &value, &unit, 0, 1);
                                        // The variable starts at 0, so the 1 must have been stored
                                        // by the call, even with a null first argument and no
                                        // PARAM.
                                        EXPECT_EQ(unit, 1);
                                    }),
          ParamDeletedAs<InheritableExtendFeed>("ResetTurnFeedValueUnit",
                                    [](auto* b) {
                                        double value = 0;
                                        int unit = 0;
                                        // Checked for not raising; the resulting value and unit
                                        // are not compared with anything.
                                        b->ResetTurnFeedValueUnit(&value, &unit);
                                    }),
          ParamDeletedAs<InheritableExtendFeed>("IsRapidMoveType, IsCutFeedType",
                                    [](auto* b) { EXPECT_TRUE(b->IsRapidMoveType(11) && b->IsCutFeedType(9)); }),
          ParamDeletedAs<InheritableExtendFeed>("IsModified", [](auto* b) { b->IsModified(); }, true),
          ParamDeletedAs<InheritableExtendFeed>("ComputeRealFeedValueUnit", [](auto* b) { b->ComputeRealFeedValueUnit(); },
                                    true)}},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // Each kind starts from a reset host, which is why the test's own integer item is defined
        // again right after it and before the operation exists.
        HOST_reset();
        HOST_define_item(kParamDeletedCount, PARAM_TYPE_INT, true);
        mtest::Fixture f;
        NCGRP* g = f.group("G");
        OPR* o = f.operation("O", g);
        // Item 5204 gets its value on the group, items 42 and 17 on the operation itself, so the
        // kinds do not all start from the same source of values.
        g->set_length(5204, 2);
        o->set_length(42, 1);
        o->set_feed_value(17, CPARAM_feed_valueFactory::create(300, 1, 1, 300));
        ParamDeletedValue* b = kind.make(o);
        // Index and inherited flag are noted while the PARAM is alive, as the reference for the
        // checks after the undo.
        const int index = b->GetParamIndex();
        const bool inherited = b->IsInherited();

        // Set after the builder is made and before the PARAM goes, so undoing to it brings back
        // the PARAM and the builder's state but does not remove the builder.
        UNDO_PYX_mark_t mark = f.mark("delete");
        o->destroy();
        // An assertion that stops the test: with a live PARAM the calls below could write to it
        // and their expected outcomes would mean nothing.
        ASSERT_EQ(b->GetParamObject(), nullptr) << "a deleted PARAM reads as null";
        std::vector<ValueCall> calls = kind.calls;
        // The shared calls run after the special ones. UpdateData and an Initialize with null must
        // raise, while CommitTo has to return quietly with nothing written. For validate_nothrow
        // the returned code is not compared.
        calls.insert(calls.end(),
                     {
                         {"UpdateData", [](ParamDeletedValue* v) { v->UpdateData(); }, true},
                         {"Initialize without a PARAM", [index](ParamDeletedValue* v) { v->Initialize(nullptr, index); }, true},
                         {"CommitTo", [](ParamDeletedValue* v) { v->CommitTo(); }},
                         {"CopyAttributeValues", [](ParamDeletedValue* v) { v->CopyAttributeValues(v); }},
                         {"SetInherited, IsInherited",
                          [](ParamDeletedValue* v) {
                              v->SetInherited(false);
                              EXPECT_FALSE(v->IsInherited());
                          }},
                         {"reason, observer, client data, parent name",
                          [](ParamDeletedValue* v) {
                              v->SetReason(3);
                              v->SetObserver(nullptr);
                              v->SetConvertClientData(nullptr);
                              EXPECT_EQ(v->GetReason(), 3);
                              EXPECT_NE(v->GetParentName(), nullptr);
                          }},
                         {"validate_nothrow", [](ParamDeletedValue* v) { v->validate_nothrow(); }},
                     });
        // Started after the destruction, so the journal covers the calls alone.
        mtest::Fixture::start_journal();
        // The message names the base class for every kind, so the check for a missing PARAM is
        // expected to report from there and not from the derived class.
        RunCalls(b, calls, "InheritableBaseBuilder class received no PARAM object.");
        EXPECT_TRUE(mtest::Fixture::journal_lines().empty()) << "nothing is written anywhere";

        f.undo_to(mark);
        ASSERT_EQ(b->GetParamObject(), o) << "the undo brings the PARAM back under the same tag";
        // The shared calls ended with the flag at false; the undo has to take that back too, not
        // just restore the PARAM.
        EXPECT_EQ(b->IsInherited(), inherited);
        // ErrorNumber gives 0 when nothing is raised, so the call that failed without a PARAM now
        // works on the same builder.
        EXPECT_EQ(mtest::ErrorNumber([&] { b->UpdateData(); }), 0);
        EXPECT_EQ(b->GetParamIndex(), index);
    }
}

TEST(ParamDeleted, OperationBuilderReadsOnlyWithItsParam)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    o->set_int(351, 2);
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);
    // Attached before CutParamsInit, which fills these cut parameters from the PARAM.
    b->SetCutParameters(CB::CutParametersFactory::Create(o));
    b->CutParamsInit();
    // Shows that the 2 stored in item 351 has reached the cut parameters, so the later check
    // without a PARAM has a value that differs from an unread one.
    ASSERT_EQ(b->GetCutParameters()->GetIpwType(), 2);

    UNDO_PYX_mark_t mark = f.mark("delete");
    o->destroy();
    using OpCall = ParamDeletedCall<CB::OperationBuilder>;
    // validate_nothrow reports 3775002 as its return value, so its entry is not flagged as
    // raising. CutParamsInit and ResetData read the PARAM and raise; CommitIpwType and
    // CutParamsCommit have nowhere to write and return quietly.
    const std::vector<OpCall> calls = {
        {"CutParamsInit", [](auto* b) { b->CutParamsInit(); }, true},
        {"ResetData", [](auto* b) { b->ResetData(); }, true},
        {"CommitIpwType", [](auto* b) { b->CommitIpwType(); }},
        {"CutParamsCommit", [](auto* b) { b->CutParamsCommit(); }},
        {"validate_nothrow", [](auto* b) { EXPECT_EQ(b->validate_nothrow(), 3775002); }},
        {"commit skipping validation",
         [](auto* b) {
             b->SetSkipValidationOnCommit(true);
             EXPECT_EQ(b->commit(), NULL_TAG);
             // Put back because the plain commit after the table relies on validation running;
             // left at true, that commit would return NULL_TAG and raise nothing.
             b->SetSkipValidationOnCommit(false);
         }},
        {"HasPath, GetToolPath",
         [](auto* b) {
             EXPECT_FALSE(b->HasPath());
             EXPECT_EQ(b->GetToolPath(), nullptr);
         }},
        {"status queries",
         [](auto* b) {
             // The answers 2 and 0 match those of a parameter-set builder created without a PARAM
             // from the start.
             EXPECT_EQ(b->AskParamStatus(5204), 2);
             EXPECT_EQ(b->AskUpdateStatus(), 0);
         }},
        {"own values",
         [](auto* b) {
             b->SetOptimLevel(static_cast<JA_OPERATION_BUILDER_optimization_level_types>(1));
             b->SetHoleAxisType(3);
             EXPECT_EQ(b->GetOptimLevel(), 1);
             EXPECT_EQ(b->GetHoleAxisType(), 3);
             EXPECT_EQ(b->GetGeometry(3000), nullptr);
             // Still the value read before the destruction; the CutParamsInit that raised earlier
             // in the table has not disturbed it.
             EXPECT_EQ(b->GetCutParameters()->GetIpwType(), 2);
         }},
    };
    mtest::Fixture::start_journal();
    RunCalls(b, calls, "OperationBuilder class received no PARAM object.");
    // The same code that validate_nothrow returned in the table is raised here, since commit turns
    // a failed validation into an error.
    EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3775002) << "validation reports the missing PARAM";
    EXPECT_TRUE(mtest::Fixture::journal_lines().empty());

    f.undo_to(mark);
    ASSERT_EQ(b->GetParamObject(), o);
    // Both calls that raised in the table are repeated on the restored PARAM; an error from either
    // would end the test.
    b->CutParamsInit();
    EXPECT_EQ(b->GetCutParameters()->GetIpwType(), 2);
    b->ResetData();
    EXPECT_EQ(b->commit(), o->GetObjectTag());

    // Destroyed after its PARAM went: nothing to unload, and the builder goes all the same.
    tag_t tag = b->GetObjectTag();
    o->destroy();
    b->destroy();
    // A null result means the tag no longer leads to an object, so the builder went although its
    // PARAM had gone first.
    EXPECT_EQ(TAG_ask_pointer_of_tag(tag), nullptr);
}

} // namespace
