// Feeds of several operations: the selection types, the feeds item of the first operation, the values a commit
// copies to each further operation through a feeds item made for the copy, and entries that are no operation.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableExtendFeed.hpp"
#include "framework/CamBuilder_InheritableFeedModeBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableTextBuilder.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "milling/CamBuilder_FeedsOptimizationData.hpp"
#include "milling/CamBuilder_FeedsTurnBuilder.hpp"
#include "milling/CamBuilder_ObjectsFeedsBuilder.hpp"
#include "trevalt/fro.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A drilling operation: an operation of another class than planar milling.
CORVANE_DECLARE_KIND(DRILL_test, OPR, "VORN::Test::DRILL");
CORVANE_DEFINE_KIND(DRILL_test);

namespace {

namespace CB = VORN::CamBuilder;
namespace OM = VORN::OM;
using mtest::ErrorNumber;
using mtest::Fixture;
using Lines = std::vector<std::string>;
using Shown = std::map<int, std::string>;

constexpr CB::JA_CAM_TYPEDEFS_feed_rate_unit kObjectsFeedsPerMinute = CB::JA_CAM_TYPEDEFS_feed_rate_unit_per_minute;
constexpr tag_t kWrongKind = 1304002;

// The value builders a feeds item refers to, in attribute order.
std::vector<CB::InheritableBaseBuilder*> ObjectsFeedsValueBuilders(OM::Object* item)
{
    OM::AttributeId* ids = nullptr;
    int count = 0;
    OM_ask_class_attributes(item->GetClassId(), &count, &ids);
    std::vector<CB::InheritableBaseBuilder*> builders;
    for (int k = 0; k < count; ++k)
        if (OM::Object* o = OM_ask_attribute_type(ids[k]) == OM::TypeReference ? OM_ask_referenced_object(item, ids[k])
                                                                                : nullptr)
            if (OM::IsSubClass(o->GetClassId(), CB::InheritableBaseBuilderClassId))
                builders.push_back(static_cast<CB::InheritableBaseBuilder*>(o));
    SM_free(ids);
    return builders;
}

// What each value builder of a feeds item shows, by item.
Shown ShownBy(OM::Object* item)
{
    Shown shown;
    for (CB::InheritableBaseBuilder* b : ObjectsFeedsValueBuilders(item)) {
        std::string text;
        if (auto* feed = dynamic_cast<CB::InheritableFeedBuilder*>(b))
            text = std::to_string(feed->GetValue()) + " unit " + std::to_string(feed->GetUnit());
        else if (auto* d = dynamic_cast<CB::InheritableDoubleBuilder*>(b))
            text = std::to_string(d->GetValue());
        else if (auto* i = dynamic_cast<CB::InheritableIntBuilder*>(b))
            text = std::to_string(i->GetValue());
        else if (auto* t = dynamic_cast<CB::InheritableTextBuilder*>(b))
            text = t->GetValue() ? t->GetValue() : "(null)";
        else if (auto* m = dynamic_cast<CB::InheritableFeedModeBuilder*>(b))
            text = "mode " + std::to_string(m->GetValue());
        shown[b->GetParamIndex()] = text;
    }
    return shown;
}

// Gives every value builder of a feeds item a valid value of its own, different for each item and seed.
void ObjectsFeedsEditEvery(OM::Object* item, int seed)
{
    for (CB::InheritableBaseBuilder* b : ObjectsFeedsValueBuilders(item)) {
        const int v = seed + b->GetParamIndex() % 97;
        if (auto* feed = dynamic_cast<CB::InheritableFeedBuilder*>(b)) {
            feed->SetUnit(kObjectsFeedsPerMinute);
            feed->SetValue(v);
        } else if (auto* d = dynamic_cast<CB::InheritableDoubleBuilder*>(b)) {
            d->SetValue(v + 0.5);
        } else if (auto* i = dynamic_cast<CB::InheritableIntBuilder*>(b)) {
            i->SetValue(v);
        } else if (auto* t = dynamic_cast<CB::InheritableTextBuilder*>(b)) {
            t->SetValue(std::to_string(v).c_str());
        } else if (auto* m = dynamic_cast<CB::InheritableFeedModeBuilder*>(b)) {
            m->SetValue(seed % 2 ? CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode_g0
                                 : CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode_g1);
        }
    }
}

// The items whose shown values differ.
std::set<int> Differing(const Shown& a, const Shown& b)
{
    std::set<int> items;
    for (const auto& [index, text] : a)
        if (b.count(index) && b.at(index) != text)
            items.insert(index);
    return items;
}

bool Names(const Lines& lines, const std::string& object)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find("(" + object + ",") != std::string::npos; });
}

struct ObjectsFeeds : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");

    CB::ObjectsFeedsBuilder* Create(std::vector<PARAM*> params)
    {
        return CB::ObjectsFeedsBuilderFactory::Create(params.data(), static_cast<int>(params.size()));
    }
    // What a feeds item made now over the operation shows.
    Shown Read(PARAM* operation)
    {
        const bool turning = OM::IsSubClass(operation->GetClassId(), TOPR::ClassId);
        CB::FeedsBaseBuilder* item = nullptr;
        if (turning)
            item = CB::FeedsTurnBuilderFactory::Create(operation);
        else
            item = CB::FeedsBuilderFactory::Create(operation);
        Shown shown = ShownBy(item);
        item->destroy();
        return shown;
    }
};

TEST_F(ObjectsFeeds, SelectionTypes)
{
    OPR* o = f.operation("O", g);
    auto* p1 = f.make_operation<PMOP_pm>("P1", g);
    auto* p2 = f.make_operation<PMOP_pm>("P2", g);
    auto* face = f.make_operation<PMOP_fc>("F", g);
    auto* planar = f.make_operation<PMOP_pl>("PL", g);
    auto* drill = f.make_operation<DRILL_test>("D", g);
    auto* rough = f.make_operation<TROPR>("R1", g);
    auto* rough2 = f.make_operation<TROPR>("R2", g);
    auto* finish = f.make_operation<TFOPR>("F1", g);
    auto* lathe = f.make_operation<LMCOP>("L", g);
    struct Case {
        std::vector<PARAM*> params;
        int type;
    };
    const Case cases[] = {
        {{o}, 0},          {{rough}, 1},          {{lathe}, 1},          {{p1, p2}, 3},
        {{planar, p1}, 3}, {{p1, planar}, 2},     {{p1, face}, 2},       {{p1, drill}, 2},
        {{rough, rough2}, 4}, {{lathe, lathe}, 4}, {{rough, finish}, 2}, {{rough, p1}, 2},
        {{p1, nullptr, p2}, 2}, {{p1, p2, drill}, 2},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (PARAM* p : c.params)
            trace += std::string(p ? p->ask_name() : "null") + " ";
        SCOPED_TRACE(trace);
        CB::ObjectsFeedsBuilder* b = Create(c.params);
        EXPECT_EQ(b->GetSelectedOprsType(), c.type);
        EXPECT_EQ(b->GetParamObjectListLength(), static_cast<int>(c.params.size()));
        for (int i = 0; i < static_cast<int>(c.params.size()); ++i)
            EXPECT_EQ(b->GetParamObject(i), c.params[i]);
        const bool turning = c.type == 1 || c.type == 4;
        EXPECT_EQ(b->GetFeedsTurnBuilder() != nullptr, turning);
        EXPECT_EQ(b->GetFeedsBuilder() != nullptr, !turning);
        CB::FeedsBaseBuilder* item = turning ? static_cast<CB::FeedsBaseBuilder*>(b->GetFeedsTurnBuilder())
                                             : b->GetFeedsBuilder();
        EXPECT_EQ(item->GetParamObject(), c.params[0]);
        EXPECT_EQ(item->GetAvailableMotion(), c.type == 2 ? 54 : 0);
        b->destroy();
    }
}

TEST_F(ObjectsFeeds, NoObjectsOrANullFirstRaise)
{
    OPR* o = f.operation("O", g);
    PARAM* nullFirst[] = {nullptr, o};
    const int live = HOST_live_object_count();
    for (auto [params, count] : {std::pair<PARAM**, int>{nullptr, 1}, {&nullFirst[1], 0}, {&nullFirst[1], -1},
                                 {nullFirst, 2}}) {
        VORN::ERROR::Exception e = mtest::Raised([&] { CB::ObjectsFeedsBuilderFactory::Create(params, count); });
        EXPECT_EQ(e.Number(), 3775001);
        EXPECT_EQ(e.Message(), "ObjectsFeedsBuilder got null param object");
        EXPECT_EQ(e.File(), "CamBuilder_ObjectsFeedsBuilder");
    }
    EXPECT_EQ(HOST_live_object_count(), live);
}

TEST_F(ObjectsFeeds, TheFirstOperationsSpindleDirectionBecomesTheItemsToolDirection)
{
    auto* rough = f.make_operation<TROPR>("R", g);
    rough->set_int(4101, 3);
    EXPECT_EQ(Create({rough})->GetFeedsTurnBuilder()->GetToolDirectionBuilder()->GetValue(), 3);
    EXPECT_EQ(Create({rough, f.operation("O", g)})->GetFeedsBuilder()->GetToolDirectionBuilder()->GetValue(), 3);
    OPR* o = f.operation("O2", g);
    o->set_int(4101, 3);
    EXPECT_EQ(Create({o})->GetFeedsBuilder()->GetToolDirectionBuilder()->GetValue(), 0);
}

TEST_F(ObjectsFeeds, OneOperationCopiesNothing)
{
    OPR* o = f.operation("O", g);
    CB::ObjectsFeedsBuilder* b = Create({o});
    ObjectsFeedsEditEvery(b->GetFeedsBuilder(), 100);
    tag_t committed = 1;
    Lines lines = Fixture::journal_of([&] { committed = b->commit(); });
    EXPECT_EQ(committed, 0u);
    EXPECT_TRUE(Names(lines, "O"));
    for (const std::string& l : lines)
        EXPECT_EQ(l.find("UPDATE_delete_objects_immediately"), std::string::npos) << l;
    EXPECT_EQ(Differing(ShownBy(b->GetFeedsBuilder()), Read(o)), std::set<int>{});
}

TEST_F(ObjectsFeeds, OperationsOfOneClassTakeEveryFeed)
{
    auto* p1 = f.make_operation<PMOP_pm>("P1", g);
    auto* p2 = f.make_operation<PMOP_pm>("P2", g);
    CB::ObjectsFeedsBuilder* b = Create({p1, p2});
    ASSERT_EQ(b->GetSelectedOprsType(), 3);
    CB::FeedsBuilder* feeds = b->GetFeedsBuilder();
    ObjectsFeedsEditEvery(feeds, 100);
    feeds->GetFeedsOptimizationData()->SetNominalStepover(0.25);
    EXPECT_EQ(b->commit(), 0u);

    // The spindle-speed toggle is the second's own.
    EXPECT_EQ(Differing(ShownBy(feeds), Read(p2)), std::set<int>{4013});
    EXPECT_EQ(Differing(ShownBy(feeds), Read(p1)), std::set<int>{});
    EXPECT_EQ(FRO_getNominalStepover(p2), 0.25);
}

TEST_F(ObjectsFeeds, OperationsOfOtherClassesTakeTheSpeedsAndSomeFeeds)
{
    auto* p1 = f.make_operation<PMOP_pm>("P1", g);
    auto* drill = f.make_operation<DRILL_test>("D", g);
    CB::FeedsBuilder* own = CB::FeedsBuilderFactory::Create(drill);
    ObjectsFeedsEditEvery(own, 501);
    own->CommitTo();
    const Shown before = Read(drill);

    CB::ObjectsFeedsBuilder* b = Create({p1, drill});
    ASSERT_EQ(b->GetSelectedOprsType(), 2);
    ObjectsFeedsEditEvery(b->GetFeedsBuilder(), 100);
    b->GetFeedsBuilder()->GetFeedsOptimizationData()->SetNominalStepover(0.25);
    EXPECT_EQ(b->commit(), 0u);
    const Shown after = Read(drill);
    EXPECT_EQ(Differing(ShownBy(b->GetFeedsBuilder()), after), (std::set<int>{19, 13, 14, 16, 15, 9, 4013}));
    EXPECT_EQ(Differing(before, after), (std::set<int>{4003, 4004, 4005, 11, 12, 18, 17, 10, 7385, 4008, 1042, 4009,
                                                      4010}));
    EXPECT_EQ(FRO_getNominalStepover(drill), 0.25);
}

TEST_F(ObjectsFeeds, TurningOperationsTakeTheTurningFeedsAndWriteTheirOwnSpindleDirection)
{
    auto* r1 = f.make_operation<TROPR>("R1", g);
    auto* r2 = f.make_operation<TROPR>("R2", g);
    CB::FeedsTurnBuilder* own = CB::FeedsTurnBuilderFactory::Create(r2);
    ObjectsFeedsEditEvery(own, 501);
    own->CommitTo();
    r1->set_int(4101, 3);
    r2->set_int(1042, 2);
    const Shown before = Read(r2);

    CB::ObjectsFeedsBuilder* b = Create({r1, r2});
    ASSERT_EQ(b->GetSelectedOprsType(), 4);
    CB::FeedsTurnBuilder* turn = b->GetFeedsTurnBuilder();
    ObjectsFeedsEditEvery(turn, 100);
    turn->GetToolDirectionBuilder()->SetValue(1);
    Lines lines = Fixture::journal_of([&] { EXPECT_EQ(b->commit(), 0u); });
    EXPECT_EQ(r1->ask_int(1042), 1);
    EXPECT_EQ(r1->ask_int(4101), 1);
    EXPECT_EQ(r2->ask_int(1042), 2);
    EXPECT_EQ(r2->ask_int(4101), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "set_int(R1, 4101, 1)"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "set_int(R2, 4101, 2)"), 1);

    // The second keeps its tool direction, spindle limits and toggles, and the accelerate and decelerate
    // feeds of rounds and chamfers with their lengths and the start-and-end-of-pass flag.
    const std::set<int> own_ = {1042, 4012, 4011, 4013, 4014, 3438, 3440, 3441, 3443, 3444};
    const Shown after = Read(r2);
    std::set<int> kept;
    for (const auto& [index, text] : after)
        if (before.at(index) == text)
            kept.insert(index);
    EXPECT_EQ(kept, own_);
    std::set<int> taken = Differing(ShownBy(turn), after);
    taken.erase(4101); // written from the second's own tool direction
    EXPECT_EQ(taken, own_);
}

TEST_F(ObjectsFeeds, AnEntryThatIsNoOperationStopsTheCopiesAfterTheFirst)
{
    auto* p1 = f.make_operation<PMOP_pm>("P1", g);
    auto* p3 = f.make_operation<PMOP_pm>("P3", g);
    NCGRP* other = f.group("H");
    for (PARAM* second : {static_cast<PARAM*>(other), static_cast<PARAM*>(nullptr)}) {
        SCOPED_TRACE(second ? "a group" : "a null entry");
        CB::ObjectsFeedsBuilder* b = Create({p1, second, p3});
        EXPECT_EQ(b->GetSelectedOprsType(), 2);
        EXPECT_EQ(b->GetParamObject(1), second);
        ObjectsFeedsEditEvery(b->GetFeedsBuilder(), 100);
        const Shown before = Read(p3);
        const int live = HOST_live_object_count();
        tag_t committed = 0;
        Lines lines = Fixture::journal_of([&] { committed = b->commit(); });
        EXPECT_EQ(committed, kWrongKind);
        EXPECT_TRUE(Names(lines, "P1"));
        EXPECT_FALSE(Names(lines, "P3"));
        EXPECT_FALSE(Names(lines, "H"));
        EXPECT_EQ(Read(p3), before);
        EXPECT_EQ(HOST_live_object_count(), live);
    }
}

TEST_F(ObjectsFeeds, ValidationIsTheFirstOperationsItems)
{
    auto* p1 = f.make_operation<PMOP_pm>("P1", g);
    auto* p2 = f.make_operation<PMOP_pm>("P2", g);
    CB::ObjectsFeedsBuilder* b = Create({p1, p2});
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->GetFeedsBuilder()->GetFeedRetractBuilder()->SetUnit(kObjectsFeedsPerMinute);
    b->GetFeedsBuilder()->GetFeedRetractBuilder()->SetValue(0);
    EXPECT_EQ(b->validate_nothrow(), 3775254);
    EXPECT_TRUE(Fixture::journal_of([&] { EXPECT_EQ(ErrorNumber([&] { b->commit(); }), 3775254); }).empty());
    b->GetFeedsBuilder()->GetFeedRetractBuilder()->SetValue(5);
    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_EQ(b->commit(), 0u);
}

// A further operation's item validates in its commit, after the first one's items are written. The first one's
// rapid feed destroyed, a further operation takes the output as a move over its own zero rapid feed: the whole
// commit refuses before anything is written, with the owner's skip flag set too.
TEST_F(ObjectsFeeds, AFurtherOperationsItemThatWouldRefuseIsRefusedBeforeTheFirstWrite)
{
    auto* p1 = f.make_operation<PMOP_pm>("P1", g);
    auto* drill = f.make_operation<DRILL_test>("D", g);
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skip flag set" : "validating");
        CB::ObjectsFeedsBuilder* b = Create({p1, drill});
        b->SetSkipValidationOnCommit(skip);
        CB::FeedsBuilder* feeds = b->GetFeedsBuilder();
        feeds->GetFeedCutBuilder()->SetValue(250);
        feeds->GetFeedRapidBuilder()->SetUnit(kObjectsFeedsPerMinute);
        feeds->GetFeedRapidBuilder()->SetValue(500);
        feeds->GetFeedRapidOutputBuilder()->SetValue(CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode_g1);
        EXPECT_EQ(b->validate_nothrow(), 0);
        feeds->GetFeedRapidBuilder()->destroy();
        ASSERT_EQ(feeds->GetFeedRapidBuilder(), nullptr);
        EXPECT_EQ(feeds->validate_nothrow(), 0);
        EXPECT_EQ(b->validate_nothrow(), 3775254);
        const int live = HOST_live_object_count();
        const Lines lines =
            Fixture::journal_of([&] { EXPECT_EQ(ErrorNumber([&] { b->commit(); }), 3775254); });
        EXPECT_FALSE(Names(lines, "P1"));
        EXPECT_FALSE(Names(lines, "D"));
        EXPECT_EQ(HOST_live_object_count(), live);
        b->destroy();
    }
}

// An entry repeated, or naming the first again, is copied to once: a copy over what this commit has written already
// would take the same values again, and validation could not have seen what it would check.
TEST_F(ObjectsFeeds, ARepeatedEntryIsCopiedToOnce)
{
    auto* p1 = f.make_operation<PMOP_pm>("P1", g);
    auto* drill = f.make_operation<DRILL_test>("D", g);
    CB::FeedsBuilder* own = CB::FeedsBuilderFactory::Create(drill);
    own->GetFeedRapidBuilder()->SetUnit(kObjectsFeedsPerMinute);
    own->GetFeedRapidBuilder()->SetValue(300);
    own->GetFeedRapidOutputBuilder()->SetValue(CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode_g1);
    own->CommitTo();
    own->destroy();

    // The first one's rapid feed destroyed, its own stays zero while its output becomes a move: a copy over it
    // again would refuse.
    CB::ObjectsFeedsBuilder* b = Create({p1, drill, p1, drill});
    CB::FeedsBuilder* feeds = b->GetFeedsBuilder();
    feeds->GetFeedRapidOutputBuilder()->SetValue(CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode_g1);
    feeds->GetFeedRapidBuilder()->destroy();
    EXPECT_EQ(b->validate_nothrow(), 0);
    Lines lines;
    EXPECT_EQ(ErrorNumber([&] { lines = Fixture::journal_of([&] { EXPECT_EQ(b->commit(), 0u); }); }), 0);
    const auto deleted = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("UPDATE_delete_objects_immediately", 0) == 0;
    });
    EXPECT_EQ(deleted, 2); // the drill's item, as validation checks it and as the commit writes it
    EXPECT_EQ(p1->ask_int(7385), CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode_g1);
    EXPECT_EQ(drill->ask_int(7385), CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode_g1);
    EXPECT_EQ(Read(drill).at(10), "300.000000 unit 1");
    b->destroy();
}

TEST_F(ObjectsFeeds, TemporaryItemsLeaveNothingBehind)
{
    auto* r1 = f.make_operation<TROPR>("R1", g);
    auto* r2 = f.make_operation<TROPR>("R2", g);
    auto* r3 = f.make_operation<TROPR>("R3", g);
    auto* p1 = f.make_operation<PMOP_pm>("P1", g);
    auto* p2 = f.make_operation<PMOP_pm>("P2", g);
    const int live = HOST_live_object_count();
    for (std::vector<PARAM*> params : {std::vector<PARAM*>{r1, r2, r3}, std::vector<PARAM*>{p1, p2}}) {
        CB::ObjectsFeedsBuilder* b = Create(params);
        ObjectsFeedsEditEvery(params[0]->GetClassId() == PMOP_pm::ClassId ? static_cast<OM::Object*>(b->GetFeedsBuilder())
                                                            : b->GetFeedsTurnBuilder(),
                  100);
        const int made = HOST_live_object_count();
        Lines lines = Fixture::journal_of([&] { EXPECT_EQ(b->commit(), 0u); });
        const auto deleted = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.rfind("UPDATE_delete_objects_immediately", 0) == 0;
        });
        // One for each further operation as validation checks it, one as the commit writes it.
        EXPECT_EQ(deleted, static_cast<long>(2 * (params.size() - 1)));
        EXPECT_EQ(HOST_live_object_count(), made);
        // Once the operations hold the values, a commit more takes no memory.
        const long memory = HOST_memory_outstanding();
        EXPECT_EQ(b->commit(), 0u);
        EXPECT_EQ(HOST_memory_outstanding(), memory);
        b->destroy();
    }
    EXPECT_EQ(HOST_live_object_count(), live);

    // A further operation whose own values do not validate: the commit raises before its first write, the copy
    // made to check it goes.
    r3->set_length(3438, std::numeric_limits<double>::quiet_NaN());
    r3->set_int(3439, 1);
    CB::ObjectsFeedsBuilder* b = Create({r1, r2, r3});
    const int made = HOST_live_object_count();
    Lines lines;
    Fixture::start_journal();
    EXPECT_EQ(ErrorNumber([&] { b->commit(); }), 3775254);
    lines = Fixture::journal_lines();
    for (const char* name : {"R1", "R2", "R3"})
        EXPECT_FALSE(Names(lines, name)) << name;
    EXPECT_EQ(HOST_live_object_count(), made);
    b->destroy();
    EXPECT_EQ(HOST_live_object_count(), live);
}

// Every item an operation holds, by index, as the host shows it (the header line under -1).
std::map<int, std::string> ObjectsFeedsItemsOf(const PARAM* operation)
{
    std::map<int, std::string> items;
    const std::string text = HOST_param_text(operation);
    std::size_t start = 0;
    for (bool header = true;; header = false) {
        const std::size_t end = text.find(" | ", start);
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        items[header ? -1 : std::stoi(part)] = part;
        if (end == std::string::npos)
            return items;
        start = end + 3;
    }
}

std::set<int> ObjectsFeedsChangedItems(const std::map<int, std::string>& before, const std::map<int, std::string>& after)
{
    std::set<int> changed;
    for (const auto& [index, text] : before)
        if (!after.count(index) || after.at(index) != text)
            changed.insert(index);
    for (const auto& [index, text] : after)
        if (!before.count(index))
            changed.insert(index);
    return changed;
}

// Feeds each operation of a selection shows alike, held in units of their own: a zero rapid feed output as
// G0, and zero rapid moves and cut-type feeds (shown as rapid and as 100 percent of the cut feed).
void ObjectsFeedsHoldZeroFeeds(PARAM* operation, int unit)
{
    operation->set_feed_value(17, CPARAM_feed_valueFactory::create(250, 1, 1, 250));
    operation->set_int(7385, 0);
    if (OM::IsSubClass(operation->GetClassId(), TOPR::ClassId)) {
        // The spindle direction a turning commit writes from the tool direction.
        operation->set_int(1042, 1);
        operation->set_int(4101, 1);
    }
    operation->set_feed_value(10, CPARAM_feed_valueFactory::create(0, unit, 0, 0));
    int k = unit;
    for (int index : {11, 12, 13, 14, 15, 16, 9, 18, 19})
        operation->set_feed_value(index, CPARAM_feed_valueFactory::create(0, k++ % 3, 0, 0));
}

TEST_F(ObjectsFeeds, ACommitWithoutEditChangesNoOperation)
{
    struct Case {
        const char* name;
        std::function<PARAM*(const char*)> make;
    };
    const Case cases[] = {
        {"planar milling", [&](const char* n) { return f.make_operation<PMOP_pm>(n, g); }},
        {"turning", [&](const char* n) { return f.make_operation<TROPR>(n, g); }},
    };
    for (const Case& c : cases) {
        for (int count : {2, 3}) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(count) + " operations");
            std::vector<PARAM*> operations;
            for (int i = 0; i < count; ++i) {
                operations.push_back(c.make((std::string(c.name).substr(0, 1) + std::to_string(count) + "_" +
                                             std::to_string(i)).c_str()));
                // The first in unit 1, as a commit of a fresh one leaves it; the others in units 0 and 2.
                ObjectsFeedsHoldZeroFeeds(operations.back(), i == 0 ? 1 : 2 * (i - 1));
            }
            // Alone, each stays as it is.
            for (PARAM* operation : operations) {
                const auto before = ObjectsFeedsItemsOf(operation);
                CB::ObjectsFeedsBuilder* alone = Create({operation});
                EXPECT_EQ(alone->commit(), 0u);
                alone->destroy();
                EXPECT_EQ(ObjectsFeedsChangedItems(before, ObjectsFeedsItemsOf(operation)), std::set<int>{})
                    << operation->ask_name();
            }
            // Together, commit after commit of fresh builders.
            for (int round = 0; round < 2; ++round) {
                std::vector<std::map<int, std::string>> before;
                for (PARAM* operation : operations)
                    before.push_back(ObjectsFeedsItemsOf(operation));
                CB::ObjectsFeedsBuilder* b = Create(operations);
                Lines lines = Fixture::journal_of([&] { EXPECT_EQ(b->commit(), 0u); });
                b->destroy();
                for (std::size_t i = 0; i < operations.size(); ++i)
                    EXPECT_EQ(ObjectsFeedsChangedItems(before[i], ObjectsFeedsItemsOf(operations[i])), std::set<int>{})
                        << operations[i]->ask_name() << ", round " << round;
                for (const std::string& l : lines)
                    EXPECT_EQ(l.rfind("set_mode(", 0), std::string::npos) << l;
            }
        }
    }
}

TEST_F(ObjectsFeeds, AnEditReachesEveryOperationAndNothingElseMoves)
{
    struct Case {
        const char* name;
        std::function<void(CB::FeedsBuilder*)> edit;
        std::set<int> changed;
    };
    const Case cases[] = {
        {"an engage feed and a side cut feed in percent of the cut feed",
         [](CB::FeedsBuilder* feeds) {
             feeds->GetFeedEngageBuilder()->SetUnit(kObjectsFeedsPerMinute);
             feeds->GetFeedEngageBuilder()->SetValue(500);
             feeds->GetFeedSideCutBuilder()->SetValue(80);
         },
         {9, 11}},
        // The rapid moves shown as rapid follow the rapid feed.
        {"a rapid feed output as G1",
         [](CB::FeedsBuilder* feeds) {
             feeds->GetFeedRapidOutputBuilder()->SetValue(CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode_g1);
             feeds->GetFeedRapidBuilder()->SetUnit(kObjectsFeedsPerMinute);
             feeds->GetFeedRapidBuilder()->SetValue(5000);
         },
         {7385, 10, 11, 12, 13, 14, 15, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PARAM*> operations;
        for (auto [name, unit] : {std::pair{"E1", 1}, {"E2", 0}, {"E3", 2}}) {
            operations.push_back(f.make_operation<PMOP_pm>((std::string(name) + c.name).c_str(), g));
            ObjectsFeedsHoldZeroFeeds(operations.back(), unit);
        }
        std::vector<std::map<int, std::string>> before;
        for (PARAM* operation : operations)
            before.push_back(ObjectsFeedsItemsOf(operation));

        CB::ObjectsFeedsBuilder* b = Create(operations);
        c.edit(b->GetFeedsBuilder());
        EXPECT_EQ(b->commit(), 0u);
        b->destroy();

        const auto first = ObjectsFeedsItemsOf(operations[0]);
        for (std::size_t i = 0; i < operations.size(); ++i) {
            SCOPED_TRACE(i);
            const auto after = ObjectsFeedsItemsOf(operations[i]);
            EXPECT_EQ(ObjectsFeedsChangedItems(before[i], after), c.changed);
            for (int index : c.changed)
                EXPECT_EQ(after.at(index), first.at(index)) << index;
        }
        // What the edit wrote, as a fresh builder over the first shows it.
        CB::ObjectsFeedsBuilder* again = Create({operations[0]});
        c.edit(again->GetFeedsBuilder());
        const auto shown = ShownBy(again->GetFeedsBuilder());
        again->destroy();
        EXPECT_EQ(Read(operations[0]), shown);
    }
}


// Operations that show the same feeds, in a group or without a parent: a commit without edit changes none of
// them, first or further, nor does the next one. The moves resolve their G0 unit against the rapid feed the same
// commit writes, also where that commit stores it for the first time.
TEST_F(ObjectsFeeds, ACommitWithoutEditChangesNoOperationWhateverItsParent)
{
    struct Held {
        double rapid;
        int mode; // 7385: 0 G0, 1 G1
        int firstUnit, furtherUnit;
    };
    struct Case {
        const char* name;
        std::optional<Held> held; // none: nothing set on either operation
    };
    const Case cases[] = {
        {"nothing set", std::nullopt},
        {"zero rapid as G0, per minute", Held{0, 0, 1, 1}},
        {"zero rapid as G0, units 0 and 2", Held{0, 0, 0, 2}},
        {"zero rapid as G0, units 2 and 1", Held{0, 0, 2, 1}},
        {"rapid 5000 as G0", Held{5000, 0, 1, 1}},
        {"rapid 5000 per revolution as G0", Held{5000, 0, 2, 2}},
        {"rapid 5000 as G1", Held{5000, 1, 1, 1}},
        {"rapid 40 per revolution as G1", Held{40, 1, 2, 2}},
    };
    const std::pair<bool, bool> parents[] = {{true, false}, {false, true}, {false, false}, {true, true}};
    int n = 0;
    for (const Case& c : cases) {
        for (auto [firstInGroup, furtherInGroup] : parents) {
            SCOPED_TRACE(std::string(c.name) + (firstInGroup ? ", first in a group" : ", first without a parent") +
                         (furtherInGroup ? ", further in a group" : ", further without a parent"));
            ++n;
            auto* first = f.make_operation<PMOP_pm>(("A" + std::to_string(n)).c_str(), firstInGroup ? g : nullptr);
            auto* further =
                f.make_operation<PMOP_pm>(("B" + std::to_string(n)).c_str(), furtherInGroup ? g : nullptr);
            const std::vector<PARAM*> operations{first, further};
            if (c.held) {
                for (PARAM* operation : operations) {
                    const int unit = operation == first ? c.held->firstUnit : c.held->furtherUnit;
                    operation->set_feed_value(17, CPARAM_feed_valueFactory::create(250, 1, 1, 250));
                    operation->set_int(7385, c.held->mode);
                    operation->set_feed_value(10, CPARAM_feed_valueFactory::create(c.held->rapid, unit, unit,
                                                                                   c.held->rapid));
                    // As a commit over it alone leaves it.
                    CB::ObjectsFeedsBuilder* alone = Create({operation});
                    EXPECT_EQ(alone->commit(), 0u);
                    alone->destroy();
                }
            }
            const Shown shownBefore[] = {Read(first), Read(further)};
            for (int round = 0; round < 3; ++round) {
                SCOPED_TRACE("commit " + std::to_string(round + 1));
                const std::map<int, std::string> before[] = {ObjectsFeedsItemsOf(first), ObjectsFeedsItemsOf(further)};
                CB::ObjectsFeedsBuilder* b = Create(operations);
                EXPECT_EQ(b->commit(), 0u);
                b->destroy();
                for (int i = 0; i < 2; ++i) {
                    const auto after = ObjectsFeedsItemsOf(operations[i]);
                    std::set<int> changed = ObjectsFeedsChangedItems(before[i], after);
                    // Over an operation with nothing set, the first commit stores the values its feeds show; a
                    // further operation in a group takes as its own the values of a first one that cannot inherit.
                    if (round == 0 && !c.held)
                        std::erase_if(changed, [&](int index) { return !before[i].count(index); });
                    if (round == 0 && i == 1 && furtherInGroup && !firstInGroup)
                        changed.clear();
                    EXPECT_EQ(changed, std::set<int>{}) << operations[i]->ask_name();
                }
            }
            if (c.held) {
                EXPECT_EQ(Read(first), shownBefore[0]);
                EXPECT_EQ(Read(further), shownBefore[1]);
            }
        }
    }
}


// A further operation without a parent cannot inherit what the first one inherits from its group: it takes
// the value as its own instead of losing the one it holds.
TEST_F(ObjectsFeeds, AFurtherOperationWithoutAParentKeepsTheValueTheFirstInherits)
{
    g->set_real(4003, 120.0);
    auto* first = f.make_operation<PMOP_pm>("A", g);
    auto* further = f.make_operation<PMOP_pm>("B", nullptr);
    further->set_real(4003, 120.0);
    CB::ObjectsFeedsBuilder* b = Create({first, further});
    EXPECT_EQ(b->commit(), 0u);
    b->destroy();
    EXPECT_EQ(further->ask_real(4003), 120.0);
    EXPECT_TRUE(further->has_local_value(4003));
    EXPECT_FALSE(first->has_local_value(4003));
}

} // namespace
