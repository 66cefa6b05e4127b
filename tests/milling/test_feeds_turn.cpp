// Turning and wire-EDM feeds: the cut operation by class, validation of the turning feeds, the commits'
// write orders, and value builders made anew by every InitFrom, which live until their item goes.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableExtendFeed.hpp"
#include "framework/CamBuilder_InheritableFeedModeBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableTextBuilder.hpp"
#include "kelmora/part.hpp"
#include "corvane/speeds.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "milling/CamBuilder_FeedsTurnBuilder.hpp"
#include "milling/CamBuilder_FeedsWedmBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
namespace OM = VORN::OM;
using mtest::ErrorNumber;
using mtest::Fixture;
using Lines = std::vector<std::string>;

// Set explicitly before a feed's value, so that a number in a test does not depend on the unit the
// builder starts with.
constexpr CB::JA_CAM_TYPEDEFS_feed_rate_unit kFeedsTurnPerMinute = CB::JA_CAM_TYPEDEFS_feed_rate_unit_per_minute;

// The value builders an item refers to, in attribute order.
std::vector<CB::InheritableBaseBuilder*> FeedsTurnValueBuilders(OM::Object* item)
{
    OM::AttributeId* ids = nullptr;
    int count = 0;
    // The id array is allocated by this call and belongs to the function, which frees it with
    // SM_free once the loop has read it.
    OM_ask_class_attributes(item->GetClassId(), &count, &ids);
    std::vector<CB::InheritableBaseBuilder*> builders;
    // Attributes that are no references give nullptr and are skipped, as is an empty reference.
    // The subclass test drops references to objects of other kinds, which is what makes the
    // static_cast below it valid.
    for (int k = 0; k < count; ++k)
        if (OM::Object* o = OM_ask_attribute_type(ids[k]) == OM::TypeReference ? OM_ask_referenced_object(item, ids[k])
                                                                                : nullptr)
            if (OM::IsSubClass(o->GetClassId(), CB::InheritableBaseBuilderClassId))
                builders.push_back(static_cast<CB::InheritableBaseBuilder*>(o));
    SM_free(ids);
    return builders;
}

// Gives every value builder of the item a valid value of its own, so that each writes on commit.
void FeedsTurnEditEvery(OM::Object* item)
{
    // The kinds are tried in turn and the first match wins. A builder of a kind not named here
    // stays unedited, so a new kind needs its own branch or the write order tests will miss its
    // items.
    for (CB::InheritableBaseBuilder* b : FeedsTurnValueBuilders(item)) {
        if (auto* feed = dynamic_cast<CB::InheritableFeedBuilder*>(b)) {
            feed->SetUnit(kFeedsTurnPerMinute);
            feed->SetValue(5);
        } else if (auto* d = dynamic_cast<CB::InheritableDoubleBuilder*>(b)) {
            d->SetValue(2);
        } else if (auto* i = dynamic_cast<CB::InheritableIntBuilder*>(b)) {
            i->SetValue(1);
        } else if (auto* t = dynamic_cast<CB::InheritableTextBuilder*>(b)) {
            t->SetValue("T");
        } else if (auto* m = dynamic_cast<CB::InheritableFeedModeBuilder*>(b)) {
            m->SetValue(CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode_g1);
        }
    }
}

// The item of each journal entry of these items, first appearances in order.
template <class F>
std::vector<int> WriteOrder(const std::set<int>& items, F&& call)
{
    // The journal starts right before the call, so writes made while the test was setting up are
    // not counted.
    Fixture::start_journal();
    call();
    std::vector<int> order;
    // Items outside the set are ignored, and a repeated item keeps only its first place. With the
    // set {4003, 4004}, entries for 4003, 99, 4003, 4004 give {4003, 4004}.
    for (const HOST_JournalEntry& e : HOST_journal())
        if (items.count(e.index) && std::find(order.begin(), order.end(), e.index) == order.end())
            order.push_back(e.index);
    // The entries have been read by now; the result of this call is not used.
    Fixture::journal_lines();
    return order;
}

// Reads the cut feed, item 17, from the param and not from a builder, so it shows what a commit
// has stored. The unit is asked for because the call returns both, then dropped, so callers must
// compare values of the same unit.
double FeedsTurnCutFeed(const PARAM* p)
{
    double value = 0;
    int unit = 0;
    p->ask_feed_value(17)->ask_value_and_unit(&value, &unit);
    return value;
}

// Compares whole lines, not parts of them: the object, the item and the value must all match the
// journal text exactly.
bool FeedsTurnHas(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The fixture f must stay declared before g, since members are initialised in the order of
// declaration and the group is made from f.
struct FeedsTurn : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");

    // An object of any kind, without a parent, so that nothing it holds is inherited.
    PARAM* Make(int classId, const char* name)
    {
        PARAM* p = HOST_create_param(classId, name, nullptr);
        HOST_set_part_of_object(p->GetObjectTag(), f.part());
        return p;
    }
};

// Each class is checked for its operation number, where its strategy comes from, and whether it
// has the engage spindle speed.
TEST_F(FeedsTurn, CutOperationAndStrategyByClass)
{
    struct Case {
        int* classId;
        int operation;
        int strategy;
        bool engageSpeed;
    };
    // A strategy of -1 stands for a class that reads none. TTMOPR_item answers with the same
    // operation as TTMOPR, 4, and only TCDOPR has the engage speed builders.
    const Case cases[] = {{&TROPR::ClassId, 0, 5, false},     {&TFOPR::ClassId, 1, 7, false},
                          {&TCDOPR::ClassId, 2, -1, true},    {&TTDOPR::ClassId, 3, -1, false},
                          {&TTMOPR::ClassId, 4, -1, false},   {&TURN_mthd::ClassId, 6, -1, false},
                          {&LMCOP::ClassId, 7, -1, false},    {&TTMOPR_item::ClassId, 4, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(OM_ask_class_name(*c.classId));
        PARAM* p = Make(*c.classId, "T");
        // Both items are set on every object, with different values, so the result tells which one
        // was read: TROPR gives 5 from item 2800, TFOPR gives 7 from item 2900, and the other
        // classes give -1 although both are there.
        p->set_int(2800, 5);
        p->set_int(2900, 7);
        CB::FeedsTurnBuilder* b = CB::FeedsTurnBuilderFactory::Create(p);
        EXPECT_EQ(b->GetCutOperation(), c.operation);
        EXPECT_EQ(b->GetCutStrategy(), c.strategy);
        EXPECT_EQ(b->GetEngageSpindleSpeedBuilder() != nullptr, c.engageSpeed);
        EXPECT_EQ(b->GetEngageSpindleSpeedToggleBuilder() != nullptr, c.engageSpeed);
        // The difference of two is the engage spindle speed and its toggle. A value builder added
        // to the turning feeds changes both counts.
        EXPECT_EQ(FeedsTurnValueBuilders(b).size(), c.engageSpeed ? 71u : 69u);
        // The setter works for every class in the table, also for those whose strategy was -1
        // after creation.
        b->SetCutStrategy(3);
        EXPECT_EQ(b->GetCutStrategy(), 3);
    }
}

TEST_F(FeedsTurn, AnObjectOfAnotherClassRaisesNamingItsClass)
{
    auto* milling = f.make_operation<PMOP>("P", g);
    // Counted once the milling operation exists, so the equal count below proves that the failed
    // creation left no partly built item behind.
    const int live = HOST_live_object_count();
    VORN::ERROR::Exception e = mtest::Raised([&] { CB::FeedsTurnBuilderFactory::Create(milling); });
    EXPECT_EQ(e.Number(), 3775022);
    EXPECT_EQ(e.Message(), "VORN::CamBuilder::FeedsTurnBuilder received unsupported object type: VORN::PMOP");
    EXPECT_EQ(e.File(), "CamBuilder_FeedsTurnBuilder");
    EXPECT_EQ(HOST_live_object_count(), live);
    // A null param is told apart from an unsupported class: it gives -1, not 3775022.
    EXPECT_EQ(ErrorNumber([&] { CB::FeedsTurnBuilderFactory::Create(nullptr); }), -1);

    // Read again over a milling operation, the item keeps its value builders and has no cut operation.
    CB::FeedsTurnBuilder* b = CB::FeedsTurnBuilderFactory::Create(Make(TROPR::ClassId, "T"));
    CB::InheritableFeedBuilder* cut = b->GetFeedCutBuilder();
    // The item was read from a TROPR, whose operation is 0, so the -1 below shows that the failing
    // InitFrom resets operation and strategy. The unchanged cut builder shows that it fails before
    // replacing value builders.
    b->SetParamObject(milling);
    EXPECT_EQ(ErrorNumber([&] { b->InitFrom(); }), 3775022);
    EXPECT_EQ(b->GetCutOperation(), -1);
    EXPECT_EQ(b->GetCutStrategy(), -1);
    EXPECT_EQ(b->GetFeedCutBuilder(), cut);
}

TEST_F(FeedsTurn, ValueBuildersAreBoundToTheirItems)
{
    // TCDOPR is needed here: for the other classes the engage speed builder is null, and the
    // binding to 4022 could not be checked.
    CB::FeedsTurnBuilder* b = CB::FeedsTurnBuilderFactory::Create(Make(TCDOPR::ClassId, "T"));
    const std::pair<CB::InheritableBaseBuilder*, int> bindings[] = {
        {b->GetSpindleDirectionBuilder(), 4101},     {b->GetToolDirectionBuilder(), 1042},
        {b->GetSpindleMaximumRpmBuilder(), 4012},    {b->GetSpindlePresetRpmBuilder(), 4011},
        {b->GetEngageSpindleSpeedBuilder(), 4022},   {b->GetFeedrateClearBuilder(), 2660},
        {b->GetFeedrateAccelerateLengthBuilder(), 2674}, {b->GetFeedrateRoughLastCutForEntirePassTogBuilder(), 3738},
        {b->GetRoundFeedBuilder(), 3430},            {b->GetAlsoApplyToStartAndEndOfPassBuilder(), 3444},
        {b->GetFeedRapidOutputBuilder(), 7385}};
    for (auto [builder, item] : bindings) {
        // ASSERT rather than EXPECT, because the next statement dereferences the builder.
        ASSERT_NE(builder, nullptr) << item;
        EXPECT_EQ(builder->GetParamIndex(), item);
    }
    // The extended feeds of the milling item refer to the cut and rapid feeds and the rapid output mode; the
    // turning feeds to nothing.
    EXPECT_EQ(b->GetFeedRapidBuilder()->GetCutBuilder(), b->GetFeedCutBuilder());
    // The rapid feed has no rapid builder to refer to, as it would be itself, while the return
    // feed refers to it. Only the rapid feed is checked to hold the output mode; the side cut feed
    // holds none.
    EXPECT_EQ(b->GetFeedRapidBuilder()->GetRapidBuilder(), nullptr);
    EXPECT_EQ(b->GetFeedRapidBuilder()->GetRapidOutputBuilder(), b->GetFeedRapidOutputBuilder());
    EXPECT_EQ(b->GetFeedReturnBuilder()->GetRapidBuilder(), b->GetFeedRapidBuilder());
    EXPECT_EQ(b->GetFeedSideCutBuilder()->GetCutBuilder(), b->GetFeedCutBuilder());
    EXPECT_EQ(b->GetFeedSideCutBuilder()->GetRapidOutputBuilder(), nullptr);
    EXPECT_EQ(b->GetFeedrateLinearBuilder()->GetCutBuilder(), nullptr);

    // GetFeedBuilder finds feed and double builders by item, the lengths among them; no others.
    EXPECT_EQ(b->GetFeedBuilder(2674), b->GetFeedrateAccelerateLengthBuilder());
    EXPECT_EQ(b->GetFeedBuilder(3433), b->GetRoundLengthBuilder());
    EXPECT_EQ(b->GetFeedBuilder(4003), b->GetSurfaceSpeedBuilder());
    EXPECT_EQ(b->GetFeedBuilder(3444), nullptr);
    EXPECT_EQ(b->GetFeedBuilder(4009), nullptr);
    EXPECT_EQ(b->GetFeedBuilder(99), nullptr);
    // Destroying a value builder empties its slot in the item, so the lookup answers nullptr
    // instead of a dangling pointer.
    b->GetFeedrateAccelerateLengthBuilder()->destroy();
    EXPECT_EQ(b->GetFeedBuilder(2674), nullptr);
}

// ---- validation

struct FeedsTurnValidation : FeedsTurn {
    // Made anew for each test, after the base fixture whose Make it uses. A TROPR without a parent
    // validates with 0 until a test spoils a feed.
    CB::FeedsTurnBuilder* b = CB::FeedsTurnBuilderFactory::Create(Make(TROPR::ClassId, "T"));

    // A local feed of 0 that is not rapid fails with 3775254; the rapid feed fails so when output as a move.
    void Fail(CB::InheritableBaseBuilder* builder)
    {
        // The cast is unchecked, so callers may pass only builders that really are feed builders,
        // not the plain doubles.
        auto* feed = static_cast<CB::InheritableFeedBuilder*>(builder);
        feed->SetUnit(kFeedsTurnPerMinute);
        feed->SetValue(0);
        if (feed->GetParamIndex() == 10)
            b->GetFeedRapidOutputBuilder()->SetValue(CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode_g1);
    }
    // The value builder of the item, replaced by a double builder that fails with 3776480 and that
    // GetFeedBuilder finds in the round-length slot.
    void FailDifferently(int item)
    {
        // The original has to go first, or GetFeedBuilder could find it instead of the
        // replacement. The lookup goes by the item a builder is bound to and not by its slot,
        // which is why a double builder for, say, item 3700 is found in the round-length slot.
        b->GetFeedBuilder(item)->destroy();
        b->GetRoundLengthBuilder()->destroy();
        CB::InheritableDoubleBuilder* standIn = CB::InheritableDoubleBuilderFactory::Create(b->GetParamObject(), item);
        standIn->SetValue(1e20);
        b->SetRoundLengthBuilder(standIn);
        // A failing ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(b->GetFeedBuilder(item), standIn);
    }
};

TEST_F(FeedsTurnValidation, EachListedFeedIsValidatedAndNoOther)
{
    // The items whose feeds are validated. A feed added to the validation belongs here, one taken
    // out belongs in the lists further down.
    const int listed[] = {10,   13,   11,   18,   19,   16,   12,   14,   15,   9,    2660, 2672, 2675,
                          2662, 2664, 2666, 2668, 2670, 3726, 3731, 3430, 3434, 3438, 3441, 3736, 3700,
                          3702, 3704, 3706, 3708, 3710, 3712, 3714, 3716, 3718, 3720, 3722, 3724};
    // Shows that the item starts out valid, so each failure below comes from the one feed spoiled
    // in that round.
    EXPECT_EQ(b->validate_nothrow(), 0);
    for (int item : listed) {
        SCOPED_TRACE(item);
        CB::InheritableBaseBuilder* feed = b->GetFeedBuilder(item);
        ASSERT_NE(feed, nullptr);
        Fail(feed);
        EXPECT_EQ(b->validate_nothrow(), 3775254);
        // CommitTo validates too and raises the number that validate_nothrow returns.
        EXPECT_EQ(ErrorNumber([&] { b->CommitTo(); }), 3775254);
        // Back to a valid value before the next round; otherwise this feed would go on failing and
        // hide whether the next one is checked at all.
        static_cast<CB::InheritableFeedBuilder*>(feed)->SetValue(5);
    }
    // Not validated: the cut feed, the accelerate and decelerate lengths, and the doubles.
    for (int item : {17, 2674, 2677, 3728, 3733})
        Fail(b->GetFeedBuilder(item));
    // 1e20 is a value that a double builder rejects with 3776480 when it is validated, so the 0
    // below means that these builders are not asked.
    for (int item : {4003, 4004, 4005, 4011, 4012, 2709, 2716, 3433, 3437, 3440, 3443})
        static_cast<CB::InheritableDoubleBuilder*>(b->GetFeedBuilder(item))->SetValue(1e20);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // With validation skipped, a zero feed no longer stops the commit.
    b->SetSkipValidationOnCommit(true);
    Fail(b->GetFeedRetractBuilder());
    EXPECT_EQ(ErrorNumber([&] { b->CommitTo(); }), 0);
}

TEST_F(FeedsTurnValidation, TheFirstFailingFeedOfTheListAnswers)
{
    // Pairs of turning feeds listed in the other order than their attributes: the list decides.
    const std::pair<int, int> pairs[] = {{2662, 3700}, {3726, 3708}, {3430, 3720}, {3736, 3704}};
    // In the commit order 3700 comes before 2662, but in the list of validated feeds 2662 comes
    // first. The other pairs are turned round in the same way.
    for (auto [earlier, later] : pairs) {
        // Both feeds of a pair fail at once with different numbers, and the roles are swapped in
        // the second round. For 2662 and 3700, the first round must give 3775254 and the second
        // 3776480, both from 2662. One round alone could not tell list order from a preference for
        // one number.
        for (bool differentlyFirst : {false, true}) {
            SCOPED_TRACE(std::to_string(earlier) + " before " + std::to_string(later));
            // The previous round destroyed value builders and put a replacement in the
            // round-length slot. InitFrom makes a full new set, without which the lookups below
            // could return nullptr.
            b->InitFrom();
            FailDifferently(differentlyFirst ? earlier : later);
            Fail(b->GetFeedBuilder(differentlyFirst ? later : earlier));
            EXPECT_EQ(b->validate_nothrow(), differentlyFirst ? 3776480 : 3775254);
        }
    }
}

// ---- commit

TEST_F(FeedsTurn, CommitWritesInOrderTheEngageSpeedToggleFirst)
{
    // 71 items, one for each value builder of a TCDOPR. The engage speed's toggle, 4021, is
    // written before the speed itself, 4022.
    const std::vector<int> order = {
        4003, 4004, 4005, 4008, 1042, 4101, 4009, 4010, 4012, 4011, 2709, 2716, 2708, 2715, 4100, 4013, 4014,
        4021, 4022, 13,   11,   18,   19,   16,   12,   14,   15,   9,    7385, 10,   17,   2660, 2672, 2674,
        2675, 2677, 3700, 3702, 3704, 3706, 2662, 2664, 2666, 2668, 2670, 3708, 3710, 3712, 3714, 3716, 3718,
        3720, 3722, 3724, 3726, 3728, 3731, 3733, 3736, 3738, 3430, 3432, 3433, 3434, 3436, 3437, 3438, 3440,
        3441, 3443, 3444};
    // The set only filters the journal; the order that is compared comes from the vector.
    const std::set<int> items(order.begin(), order.end());
    CB::FeedsTurnBuilder* b = CB::FeedsTurnBuilderFactory::Create(Make(TCDOPR::ClassId, "T"));
    FeedsTurnEditEvery(b);
    EXPECT_EQ(WriteOrder(items, [&] { b->CommitTo(); }), order);

    // Without the engage spindle speed, the same without its two items.
    std::vector<int> without = order;
    // The end of the range is exclusive, so this removes 4021 and 4022 and keeps 13, leaving 69
    // items. The filter set still holds the two, so a stray write of either would make the
    // comparison fail.
    without.erase(std::find(without.begin(), without.end(), 4021), std::find(without.begin(), without.end(), 13));
    b = CB::FeedsTurnBuilderFactory::Create(Make(TFOPR::ClassId, "F"));
    FeedsTurnEditEvery(b);
    EXPECT_EQ(WriteOrder(items, [&] { b->CommitTo(); }), without);
}

TEST_F(FeedsTurn, CommitWritesAnEditedStartAndEndOfPassFlag)
{
    PARAM* p = Make(TROPR::ClassId, "T");
    CB::FeedsTurnBuilder* b = CB::FeedsTurnBuilderFactory::Create(p);
    // Item 3444 comes last in the commit order. It is checked both as a journal line and as the
    // value stored in the param.
    b->GetAlsoApplyToStartAndEndOfPassBuilder()->SetValue(1);
    EXPECT_TRUE(FeedsTurnHas(Fixture::journal_of([&] { b->CommitTo(); }), "commit_int(T, 3444, changed, 1)"));
    EXPECT_EQ(p->ask_int(3444), 1);
}

TEST_F(FeedsTurn, PathState1GoesToTheOperationItself)
{
    auto* o = f.make_operation<TROPR>("O", g);
    OPR* a = f.operation("A", g);
    OPR* c = f.operation("C", g);
    // A and C are the operation's path state objects. They are set up so that a status passed to
    // them would be possible, and the expected lines name only O.
    HOST_set_path_state_objects(o, {a, c});
    HOST_set_path(o, 91);
    HOST_set_path_current(o, true);
    o->set_real(124, 2.5);
    CB::FeedsTurnBuilder* b = CB::FeedsTurnBuilderFactory::Create(o);
    Lines kept;
    // rfind with position 0 tests for a prefix. Only notifications, machining time calls and path
    // states are kept, so the value writes of the commit do not matter here.
    for (const std::string& l : Fixture::journal_of([&] { b->CommitTo(); }))
        if (l.rfind("notify_item_changed", 0) == 0 || l.rfind("MF_", 0) == 0 || l.rfind("set_path_status", 0) == 0)
            kept.push_back(l);
    // The order matters: the list exists before the operation is added and output, it is deleted
    // afterwards, and the path state is set last.
    EXPECT_EQ(kept, (Lines{"notify_item_changed(O, 18, 2)", "MF_create_mf_list()",
                           "MF_add_toolpath_time_calculation(O)", "MF_output_path(O)", "MF_delete_mf_list()",
                           "set_path_status(O, 1)"}));

    // A dialog's item passes changes on only once modified; a method group has no path.
    b->SetFromUI(true);
    b->SetModified(false);
    EXPECT_FALSE(FeedsTurnHas(Fixture::journal_of([&] { b->CommitTo(); }), "set_path_status(O, 1)"));
    // The flag must be set again for each commit from a dialog, because a commit that passes
    // changes on clears it, as the check of GetModified shows.
    b->SetModified(true);
    EXPECT_TRUE(FeedsTurnHas(Fixture::journal_of([&] { b->CommitTo(); }), "set_path_status(O, 1)"));
    EXPECT_FALSE(b->GetModified());
    CB::FeedsTurnBuilder* method = CB::FeedsTurnBuilderFactory::Create(Make(TURN_mthd::ClassId, "M"));
    // Searching for "path" anywhere in a line covers the toolpath calculation and output calls as
    // well as the path state.
    for (const std::string& l : Fixture::journal_of([&] { method->CommitTo(); }))
        EXPECT_EQ(l.find("path"), std::string::npos) << l;
}

// The machining time's list goes however its calculation ends; the error reaches the caller unchanged.
TEST_F(FeedsTurn, AFailingMachiningTimeCalculationLeavesNoList)
{
    // The factories return different types, so each lambda names the common base as its return
    // type and the loop can treat both builders alike.
    const struct {
        const char* name;
        int classId;
        std::function<CB::FeedsBaseBuilder*(PARAM*)> create;
    } builders[] = {
        {"milling", OPR::ClassId, [](PARAM* p) -> CB::FeedsBaseBuilder* { return CB::FeedsBuilderFactory::Create(p); }},
        {"turning", TROPR::ClassId,
         [](PARAM* p) -> CB::FeedsBaseBuilder* { return CB::FeedsTurnBuilderFactory::Create(p); }},
    };
    // The two calls fail at different points, while the operation is added and while the path is
    // output. Both come after the list was created, so both must still delete it.
    for (const auto& builder : builders)
        for (const char* call : {"MF_add_toolpath_time_calculation", "MF_output_path"}) {
            SCOPED_TRACE(std::string(builder.name) + ", " + call);
            PARAM* p = Make(builder.classId, "O");
            p->set_real(124, 2.5);
            CB::FeedsBaseBuilder* b = builder.create(p);
            // Only the next such call fails, which is why the second commit below succeeds with
            // the same builder.
            HOST_fail_next_mf_call(call, 1630099);
            EXPECT_EQ(ErrorNumber([&] { b->CommitTo(); }), 1630099);
            EXPECT_EQ(HOST_mf_lists_alive(), 0);
            // The next commit calculates as before.
            EXPECT_EQ(ErrorNumber([&] { b->CommitTo(); }), 0);
            EXPECT_EQ(HOST_mf_lists_alive(), 0);
            b->destroy();
        }
}

// ---- wire EDM

TEST_F(FeedsTurn, WedmUnitsSwitchAndWriteOrder)
{
    auto* w = static_cast<WEOP*>(Make(WEOP::ClassId, "W"));
    // Any test value other than 0 and 1 would do: 5 reads as on, and the commit below stores it as
    // 1.
    w->set_int(946, 5);
    CB::FeedsWedmBuilder* b = CB::FeedsWedmBuilderFactory::Create(w);
    EXPECT_TRUE(b->GetUnitsToggle());
    EXPECT_EQ(b->GetFeedRatesOptionBuilder()->GetParamIndex(), 945);
    EXPECT_EQ(b->GetFeedBuilder(13), b->GetFeedApproachBuilder());
    // Item 945 has a value builder, but it is no feed, so the lookup does not return it.
    EXPECT_EQ(b->GetFeedBuilder(945), nullptr);
    FeedsTurnEditEvery(b);
    // Set after the other edits, so that it stays in place. The result 0 shows that wire EDM
    // validation does not look at this feed.
    b->GetFeedSideCutBuilder()->SetValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(b->validate_nothrow(), 0);

    // Item 946 is the units switch, held by the item itself and not by a value builder, and is
    // written right after 945. Feed 10 comes first here, whereas turning writes it after 9 and
    // 7385.
    const std::vector<int> order = {945, 946, 10, 13, 11, 18, 19, 17, 16, 12, 14, 15, 9};
    EXPECT_EQ(WriteOrder(std::set<int>(order.begin(), order.end()), [&] { b->CommitTo(); }), order);
    EXPECT_EQ(w->ask_int(946), 1);
    b->SetUnitsToggle(false);
    EXPECT_TRUE(FeedsTurnHas(Fixture::journal_of([&] { b->CommitTo(); }), "set_int(W, 946, 0)"));
    w->set_int(946, 0);
    EXPECT_FALSE(CB::FeedsWedmBuilderFactory::Create(w)->GetUnitsToggle());
}

// ---- a second InitFrom

struct Item {
    // One row for each kind of feeds item, so that the tests below run on both. kind picks the
    // class of the param: 0 gives a TCDOPR, anything else a WEOP. The cast inside cut is only
    // right for a builder made by create of the same row.
    const char* name;
    int kind;
    std::function<CB::FeedsBaseBuilder*(PARAM*)> create;
    std::function<CB::InheritableBaseBuilder*(CB::FeedsBaseBuilder*)> cut;
};
const Item kItems[] = {
    {"turning", 0, [](PARAM* p) -> CB::FeedsBaseBuilder* { return CB::FeedsTurnBuilderFactory::Create(p); },
     [](CB::FeedsBaseBuilder* b) -> CB::InheritableBaseBuilder* {
         return static_cast<CB::FeedsTurnBuilder*>(b)->GetFeedCutBuilder();
     }},
    {"wire EDM", 1, [](PARAM* p) -> CB::FeedsBaseBuilder* { return CB::FeedsWedmBuilderFactory::Create(p); },
     [](CB::FeedsBaseBuilder* b) -> CB::InheritableBaseBuilder* {
         return static_cast<CB::FeedsWedmBuilder*>(b)->GetFeedCutBuilder();
     }},
};

struct FeedsReread : FeedsTurn {
    // TCDOPR gives turning its largest set of value builders, with the engage speed included.
    PARAM* For(const Item& item) { return Make(item.kind == 0 ? TCDOPR::ClassId : WEOP::ClassId, "T"); }
    static int LiveValueBuilders()
    {
        // Counts the value builders of every live item, not of one, so the tests must have no
        // other feeds item alive when they call it.
        return static_cast<int>(HOST_live_objects(CB::InheritableBaseBuilderClassId).size());
    }
};

TEST_F(FeedsReread, ReplacedValueBuildersLiveUntilTheItemGoes)
{
    for (const Item& item : kItems) {
        SCOPED_TRACE(item.name);
        PARAM* p = For(item);
        const int live = HOST_live_object_count();
        CB::FeedsBaseBuilder* b = item.create(p);
        const int made = LiveValueBuilders();
        CB::InheritableBaseBuilder* old = item.cut(b);
        // Taken while the builder lives. After the item is destroyed the tag can still be looked
        // up, while the old pointer must not be used.
        const tag_t oldTag = old->GetObjectTag();

        b->InitFrom();
        b->InitFrom();
        EXPECT_NE(item.cut(b), old);
        // InitFrom adds a set each time and destroys none: the first set and two more, which for
        // turning is 3 * 71 = 213.
        EXPECT_EQ(LiveValueBuilders(), 3 * made);
        // The old builder still works, and the item writes what its own builder holds.
        ASSERT_EQ(TAG_ask_pointer_of_tag(oldTag), old);
        auto* oldCut = static_cast<CB::InheritableFeedBuilder*>(old);
        oldCut->SetUnit(kFeedsTurnPerMinute);
        oldCut->SetValue(42);
        // A replaced builder still writes to the param when committed directly, but the item no
        // longer commits it. So 42 is stored here, and the item's own commit then overwrites it
        // with 7.
        oldCut->CommitTo();
        EXPECT_EQ(FeedsTurnCutFeed(p), 42);
        static_cast<CB::InheritableFeedBuilder*>(item.cut(b))->SetValue(7);
        b->CommitTo();
        EXPECT_EQ(FeedsTurnCutFeed(p), 7);

        b->destroy();
        // The replaced builders go together with the item that made them.
        EXPECT_EQ(TAG_ask_pointer_of_tag(oldTag), nullptr);
        EXPECT_EQ(HOST_live_object_count(), live) << "nothing of the item is left";
    }
}

TEST_F(FeedsReread, UndoBeforeInitFromPutsTheOldBuildersBackAndEachGoesOnce)
{
    for (const Item& item : kItems)
        for (int calls : {1, 2}) {
            SCOPED_TRACE(std::string(item.name) + ", InitFrom calls: " + std::to_string(calls));
            PARAM* p = For(item);
            const int live = HOST_live_object_count();
            CB::FeedsBaseBuilder* b = item.create(p);
            const int made = LiveValueBuilders();
            // Pointers are kept, so the comparison after the undo demands the very same objects in
            // the same attributes, not equal copies.
            const std::vector<CB::InheritableBaseBuilder*> before = FeedsTurnValueBuilders(b);
            // The mark is set before InitFrom, so the undo must take away the new sets as well as
            // put back the references to the old one.
            UNDO_PYX_mark_t mark = f.mark();
            for (int k = 0; k < calls; ++k)
                b->InitFrom();
            f.undo_to(mark);
            EXPECT_EQ(FeedsTurnValueBuilders(b), before);
            EXPECT_EQ(LiveValueBuilders(), made);

            // Once more, and the item destroyed after a mark and brought back by the undo.
            b->InitFrom();
            // This mark comes after InitFrom, so the undo takes back only the destruction. Two
            // sets return, the replaced one and the current one, 142 builders for turning.
            mark = f.mark();
            b->destroy();
            EXPECT_EQ(LiveValueBuilders(), 0);
            f.undo_to(mark);
            EXPECT_EQ(LiveValueBuilders(), 2 * made);
            // The restored item must again own both sets. A replaced set that had been forgotten
            // would remain, and the counts below would not return to where they started.
            b->destroy();
            EXPECT_EQ(LiveValueBuilders(), 0);
            EXPECT_EQ(HOST_live_object_count(), live);
        }
}

} // namespace
