// Feeds and speeds: creation and re-reading, the recalculation of speeds and feeds, machining data,
// validation, the commit's write order and path states, zero cut feeds, undo.
#include "corvane/machining_data.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/speeds.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableExtendFeed.hpp"
#include "framework/CamBuilder_InheritableFeedModeBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableTextBuilder.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "milling/CamBuilder_FeedsOptimizationData.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/fro.hpp"
#include "wendal/eq.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A kind under the legacy operations, which is not one itself.
CORVANE_DECLARE_KIND(OLDOPR_test, OLDOPR, "VORN::Test::OLDOPR");
CORVANE_DEFINE_KIND(OLDOPR_test);

namespace {

namespace CB = VORN::CamBuilder;
namespace OM = VORN::OM;
using mtest::ErrorNumber;
using mtest::Fixture;
using Lines = std::vector<std::string>;
using Unit = CB::JA_CAM_TYPEDEFS_feed_rate_unit;

constexpr Unit kFeedsPerMinute = CB::JA_CAM_TYPEDEFS_feed_rate_unit_per_minute;
constexpr Unit kPerRevolution = CB::JA_CAM_TYPEDEFS_feed_rate_unit_per_revolution;
constexpr Unit kRapid = CB::JA_CAM_TYPEDEFS_feed_rate_unit_rapid;
constexpr Unit kFeedsPercent = CB::JA_CAM_TYPEDEFS_feed_rate_unit_percent_cut;

// The value and the unit each go in twice, so the four arguments agree whatever the test picks:
// Feed(0.2, kPerRevolution) passes 0.2, the unit, the same unit, 0.2.
CPARAM_feed_value* Feed(double value, int unit) { return CPARAM_feed_valueFactory::create(value, unit, unit, value); }

// Every attribute of an object as text, owned objects expanded; the object manager's own view of it.
std::string Dump(const OM::Object* o);
// Dump and this function call each other: an owned object is written out in full, any other only
// by its class and a short label. The recursion therefore follows ownership alone and does not run
// through the PARAM or from builder to builder.
std::string Value(const OM::Object* o, const OM::AttributeId& att)
{
    // An array reads as its length alone. Two arrays of the same length give the same text even
    // when their elements differ, so Changed does not report such an edit.
    if (int dimension = 0; OM_ask_array_description(att, &dimension))
        return "[" + std::to_string(OM_ask_array_length(o, att)) + "]";
    switch (OM_ask_attribute_type(att)) {
    case OM::TypeBool:
        return OM_ask_logical(o, att) ? "true" : "false";
    case OM::TypeInt:
        return std::to_string(OM_ask_int(o, att));
    case OM::TypeDouble:
        // std::to_string writes six decimals, so two reals that differ by less than about a
        // millionth can read alike. Tests that care about the exact value read the attribute
        // through Temp or the builder's getter.
        return std::to_string(OM_ask_real(o, att));
    case OM::TypeText: {
        // A null string gets its own text, which keeps it apart from an empty one when two dumps
        // are compared.
        const char* text = OM_ask_string(o, att);
        return text ? text : "(null)";
    }
    case OM::TypeReference: {
        const OM::Object* target = OM_ask_referenced_object(o, att);
        if (!target)
            return "none";
        // The flag sits on the attribute, not on the target: the same kind of object is expanded
        // behind an owning attribute and only labelled behind a plain one.
        if (HOST_attribute_row(att)->flags & OM::FlagOwned)
            return "{" + Dump(target) + "}";
        // Another object by what it is, so that two builders over one PARAM read alike.
        std::string ref = OM_ask_class_name(target->GetClassId());
        if (OM::IsSubClass(target->GetClassId(), PARAM::ClassId))
            ref += " " + std::string(static_cast<const PARAM*>(target)->ask_name());
        else if (OM::IsSubClass(target->GetClassId(), CB::InheritableBaseBuilderClassId))
            ref += " " + std::to_string(static_cast<const CB::InheritableBaseBuilder*>(target)->GetParamIndex());
        return ref;
    }
    default:
        // Attribute types not handled above all read as an empty text, so a change in one of them
        // passes unseen through Changed.
        return "";
    }
}
// The map is keyed by attribute name, which lets Changed pair two snapshots and gives Dump a
// fixed, sorted order. The values are texts, so a snapshot stays valid after the builder is
// edited, re-read or undone.
std::map<std::string, std::string> FeedsAttributes(const OM::Object* o)
{
    OM::AttributeId* ids = nullptr;
    int count = 0;
    OM_ask_class_attributes(o->GetClassId(), &count, &ids);
    std::map<std::string, std::string> values;
    for (int k = 0; k < count; ++k)
        values[HOST_attribute_row(ids[k])->name] = Value(o, ids[k]);
    // The call above allocates the id array and leaves it to the caller; without this the tests
    // that compare outstanding memory would be comparing against a growing figure.
    SM_free(ids);
    return values;
}
std::string Dump(const OM::Object* o)
{
    std::string text;
    for (const auto& [name, value] : FeedsAttributes(o))
        text += name + "=" + value + " ";
    return text;
}

// The names of the attributes whose values differ.
std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after)
{
    // Both maps must come from objects of one class: at() throws when a name in the second is
    // missing from the first. The names come out sorted, since the map is walked in key order.
    std::vector<std::string> names;
    for (const auto& [name, value] : after)
        if (before.at(name) != value)
            names.push_back(name);
    return names;
}

// Reads a real attribute that has no need of a public getter, by its name. The row is used without
// a check, so the name must be one the class declares, and the attribute must be a real: the
// last-seen feed unit is an int and is read with OM_ask_int instead.
double Temp(CB::FeedsBuilder* b, const char* name)
{
    return OM_ask_real(b, *HOST_attribute_row(CB::FeedsBuilderClassId, name)->attributeId);
}

// The item indices of the journal entries call makes, in order of first appearance.
template <class F>
std::vector<int> ItemOrder(F&& call)
{
    Fixture::start_journal();
    call();
    std::vector<int> order;
    // Entries with item 0 belong to no item and are left out, and a repeated item keeps its first
    // place: entries 4003, 0, 4004, 4003 give 4003, 4004.
    for (const HOST_JournalEntry& e : HOST_journal())
        if (e.index && std::find(order.begin(), order.end(), e.index) == order.end())
            order.push_back(e.index);
    Fixture::journal_lines();
    return order;
}

// The declaration order matters: members are initialised from top to bottom, and the group needs
// the fixture while the operation needs both.
struct Feeds : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);

    // A null argument means the fixture's operation here, so a test of a null PARAM has to call
    // the factory itself.
    CB::FeedsBuilder* Create(PARAM* p = nullptr) { return CB::FeedsBuilderFactory::Create(p ? p : o); }
};

// The value builders, by item, as the getters give them.
std::vector<std::pair<int, CB::InheritableBaseBuilder*>> FeedsValueBuilders(CB::FeedsBuilder* b)
{
    // The list follows the order of creation that the first test expects. Held as base pointers,
    // two lists compare by identity, which tells whether a re-read kept the same builders or made
    // new ones.
    return {{4003, b->GetSurfaceSpeedBuilder()},  {4004, b->GetFeedPerToothBuilder()},
            {4005, b->GetSpindleRpmBuilder()},    {4008, b->GetSpindleModeBuilder()},
            {1042, b->GetToolDirectionBuilder()}, {4009, b->GetSpindleRangeBuilder()},
            {4010, b->GetSpindleTextBuilder()},   {17, b->GetFeedCutBuilder()},
            {7385, b->GetFeedRapidOutputBuilder()}, {10, b->GetFeedRapidBuilder()},
            {13, b->GetFeedApproachBuilder()},    {11, b->GetFeedEngageBuilder()},
            {18, b->GetFeedFirstCutBuilder()},    {19, b->GetFeedStepoverBuilder()},
            {16, b->GetFeedTraversalBuilder()},   {12, b->GetFeedRetractBuilder()},
            {14, b->GetFeedDepartureBuilder()},   {15, b->GetFeedReturnBuilder()},
            {9, b->GetFeedSideCutBuilder()},      {4013, b->GetSpindleRpmToggleBuilder()}};
}

// ---- creation

TEST_F(Feeds, CreationMakesEveryValueBuilderInOrderWithItsReferences)
{
    // The motion is set on the operation before the builder exists; the 6 expected further down
    // must therefore have been picked up during creation.
    HOST_set_available_motion(o, 6);
    CB::FeedsBuilder* b = nullptr;
    // Creating the builder edits no item, so the order is taken from the reads. Tracing is on only
    // around this one call, which keeps later journals free of read entries.
    HOST_read_trace_enable(true);
    std::vector<int> order = ItemOrder([&] { b = Create(); });
    HOST_read_trace_enable(false);
    EXPECT_EQ(order, (std::vector<int>{4003, 4004, 4005, 4008, 1042, 4009, 4010, 17, 7385, 10, 13, 11, 18, 19, 16,
                                       12, 14, 15, 9, 4013}));
    for (auto [index, builder] : FeedsValueBuilders(b)) {
        ASSERT_NE(builder, nullptr) << index;
        EXPECT_EQ(builder->GetParamIndex(), index);
        EXPECT_EQ(builder->GetParamObject(), o);
    }
    EXPECT_EQ(b->GetParamObject(), o);
    EXPECT_EQ(b->GetAvailableMotion(), 6);
    EXPECT_FALSE(b->IsMachiningDataExec());
    ASSERT_NE(b->GetFeedsOptimizationData(), nullptr);
    EXPECT_EQ(b->GetFeedsOptimizationData()->GetOprObject(), o);
    EXPECT_EQ(b->GetMachineDataObject(), nullptr);
    EXPECT_EQ(b->ask_owning_part()->GetObjectTag(), f.part());

    // The rapid feed refers to the cut feed and the rapid output mode; the moves to all three; the
    // cut-type feeds to the cut feed alone.
    CB::InheritableFeedBuilder* cut = b->GetFeedCutBuilder();
    CB::InheritableExtendFeed* rapid = b->GetFeedRapidBuilder();
    CB::InheritableFeedModeBuilder* mode = b->GetFeedRapidOutputBuilder();
    // The rapid feed holds no reference to a rapid builder, as that would be itself; the moves
    // below do refer to it.
    EXPECT_EQ(rapid->GetCutBuilder(), cut);
    EXPECT_EQ(rapid->GetRapidBuilder(), nullptr);
    EXPECT_EQ(rapid->GetRapidOutputBuilder(), mode);
    for (CB::InheritableExtendFeed* move : {b->GetFeedApproachBuilder(), b->GetFeedEngageBuilder(),
                                            b->GetFeedTraversalBuilder(), b->GetFeedRetractBuilder(),
                                            b->GetFeedDepartureBuilder(), b->GetFeedReturnBuilder()}) {
        EXPECT_EQ(move->GetCutBuilder(), cut);
        EXPECT_EQ(move->GetRapidBuilder(), rapid);
        EXPECT_EQ(move->GetRapidOutputBuilder(), mode);
    }
    for (CB::InheritableExtendFeed* cutType :
         {b->GetFeedFirstCutBuilder(), b->GetFeedStepoverBuilder(), b->GetFeedSideCutBuilder()}) {
        EXPECT_EQ(cutType->GetCutBuilder(), cut);
        EXPECT_EQ(cutType->GetRapidBuilder(), nullptr);
        EXPECT_EQ(cutType->GetRapidOutputBuilder(), nullptr);
    }
    // The name is handed over as allocated memory, so it is compared first and then freed here.
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.FeedsBuilder");
    SM_free(name);
}

TEST_F(Feeds, LastSeenValuesAreThoseRead)
{
    // The four items are set on the operation itself before the builder is made. The last-seen
    // values are what ReCalculateData later compares the builders with to find out which one was
    // edited, so they must start equal to what was read.
    o->set_real(4003, 120);
    o->set_real(4004, 0.05);
    o->set_real(4005, 900);
    o->set_feed_value(17, Feed(0.2, kPerRevolution));
    CB::FeedsBuilder* b = Create();
    EXPECT_EQ(Temp(b, "m_tempSurfaceSpeed"), 120);
    EXPECT_EQ(Temp(b, "m_tempFeedPerTooth"), 0.05);
    EXPECT_EQ(Temp(b, "m_tempSpindleSpeed"), 900);
    EXPECT_EQ(Temp(b, "m_tempCutFeedRate"), 0.2);
    // The unit is remembered beside the rate because a change of unit alone also counts as an edit
    // of the cut feed.
    EXPECT_EQ(OM_ask_int(b, *HOST_attribute_row(CB::FeedsBuilderClassId, "m_tempCutFeedUnit")->attributeId),
              kPerRevolution);
}

TEST_F(Feeds, InitFromReadsAgainIntoTheSameBuilders)
{
    CB::FeedsBuilder* b = Create();
    auto before = FeedsValueBuilders(b);
    CB::FeedsOptimizationData* data = b->GetFeedsOptimizationData();
    b->SetMachiningDataExec(true);
    // Counted once the builder is complete, so a re-read that made a second set of value builders
    // and kept the first would show as a higher number.
    int objects = HOST_live_object_count();
    o->set_real(4005, 750);
    o->set_feed_value(13, Feed(40, kFeedsPerMinute));
    // The spindle speed and the approach feed were changed on the operation behind the builder's
    // back. Reading again must refresh both the value builders and the last-seen values, or the
    // next recalculation would take the difference for an edit by the user.
    b->InitFrom();
    EXPECT_EQ(HOST_live_object_count(), objects);
    EXPECT_EQ(FeedsValueBuilders(b), before);
    EXPECT_EQ(b->GetFeedsOptimizationData(), data);
    EXPECT_EQ(b->GetSpindleRpmBuilder()->GetValue(), 750);
    EXPECT_EQ(Temp(b, "m_tempSpindleSpeed"), 750);
    EXPECT_EQ(b->GetFeedApproachBuilder()->GetValue(), 40);
    // The flag was set to true above, so the re-read has cleared it.
    EXPECT_FALSE(b->IsMachiningDataExec());
}

TEST_F(Feeds, MachineDataIsTheOwnersObject)
{
    CB::OperationBuilder* owner = CB::OperationBuilderFactory::Create(o);
    CB::FeedsBuilder* b = CB::FeedsBuilderFactory::Create(o, owner);
    // The owner is compared through its IMachineData base, whose address inside the object need
    // not be that of the owner itself.
    EXPECT_EQ(b->GetMachineDataObject(), static_cast<CB::IMachineData*>(owner));
    EXPECT_EQ(CB::FeedsBuilderFactory::Create(o, nullptr)->GetMachineDataObject(), nullptr);
    // A builder goes; the feeds forget it.
    owner->destroy();
    // The feeds builder does not own the owner and does not keep it alive. Its reference reads as
    // null once the owner is destroyed, instead of pointing at a dead object.
    EXPECT_EQ(b->GetMachineDataObject(), nullptr);
}

TEST_F(Feeds, NullParamRaisesAndLeavesNothing)
{
    // Both counts are taken before the failing calls. Equal counts afterwards show that whatever
    // creation had built before raising was released again.
    int objects = HOST_live_object_count();
    long memory = HOST_memory_outstanding();
    // The two overloads must fail alike. The message and file name those of the base builder, not
    // of FeedsBuilder.
    for (auto create : std::vector<std::function<void()>>{
             [] { CB::FeedsBuilderFactory::Create(nullptr); },
             [] { CB::FeedsBuilderFactory::Create(nullptr, nullptr); }}) {
        VORN::ERROR::Exception e = mtest::Raised(create);
        EXPECT_EQ(e.Number(), -1);
        EXPECT_EQ(e.Message(), "FeedsBaseBuilder class requires PARAM object.");
        EXPECT_EQ(e.File(), "CamBuilder_FeedsBaseBuilder");
    }
    EXPECT_EQ(HOST_live_object_count(), objects);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

TEST_F(Feeds, DestroyTakesEverythingAndUnloadsWhenAsked)
{
    int objects = HOST_live_object_count();
    CB::FeedsBuilder* b = Create();
    // Without the unload flag, destruction leaves no trace in the journal. The flag belongs to one
    // builder, so it has to be set again on each new one below.
    EXPECT_TRUE(Fixture::journal_of([&] { b->destroy(); }).empty());
    EXPECT_EQ(HOST_live_object_count(), objects);

    b = Create();
    b->SetUnloadOnDestroy(true);
    EXPECT_EQ(Fixture::journal_of([&] { b->destroy(); }), Lines{"unload_param(O)"});
    EXPECT_EQ(HOST_live_object_count(), objects);
    // Already unloaded: nothing more.
    b = Create();
    b->SetUnloadOnDestroy(true);
    EXPECT_TRUE(Fixture::journal_of([&] { b->destroy(); }).empty());
}

// ---- the value builder of an item

TEST_F(Feeds, GetFeedBuilderFindsFeedAndDoubleBuildersByItem)
{
    CB::FeedsBuilder* b = Create();
    // The lookup has to find out which class each attribute points to, and must give back whatever
    // it allocates on the way, both when it finds a builder and when it does not.
    long memory = HOST_memory_outstanding();
    EXPECT_EQ(b->GetFeedBuilder(17), b->GetFeedCutBuilder());
    EXPECT_EQ(b->GetFeedBuilder(4003), b->GetSurfaceSpeedBuilder());
    EXPECT_EQ(b->GetFeedBuilder(4005), b->GetSpindleRpmBuilder());
    EXPECT_EQ(b->GetFeedBuilder(10), b->GetFeedRapidBuilder());
    EXPECT_EQ(b->GetFeedBuilder(9), b->GetFeedSideCutBuilder());
    // Int, text and mode builders are none of them; nor is an item no builder has.
    for (int index : {4013, 4008, 4009, 7385, 5204, 0})
        EXPECT_EQ(b->GetFeedBuilder(index), nullptr) << index;
    EXPECT_EQ(HOST_memory_outstanding(), memory);

    // Only the class the attribute names counts: a feed builder hung on an int attribute is not found.
    OM::SetReferencedObject(b, *HOST_attribute_row(CB::FeedsBuilderClassId, "m_spindleRpmToggleBuilder")->attributeId,
                            CB::InheritableFeedBuilderFactory::Create(o, 16));
    // Two attributes now lead to a builder for item 16. The one in the int slot is skipped because
    // that attribute names another class; once the traversal attribute is cleared the answer is
    // null, although a feed builder for 16 still hangs on the object.
    EXPECT_EQ(b->GetFeedBuilder(16), b->GetFeedTraversalBuilder());
    OM::SetReferencedObject(b, *HOST_attribute_row(CB::FeedsBuilderClassId, "m_feedTraversalBuilder")->attributeId,
                            static_cast<OM::Object*>(nullptr));
    EXPECT_EQ(b->GetFeedBuilder(16), nullptr);
}

TEST_F(Feeds, PointerAttributeClassIsTheOneClassNamed)
{
    // The attribute is looked up on the class that declares it, given by name, while the question
    // below is always put to FeedsBuilder. The m_paramObject case shows that inherited attributes
    // are answered too.
    auto att = [](const char* cls, const char* name) {
        return *HOST_attribute_row(OM_ask_class_id(cls), name)->attributeId;
    };
    long memory = HOST_memory_outstanding();
    EXPECT_EQ(CB::FEEDS_ask_pointer_attribute_class(CB::FeedsBuilderClassId,
                                                    att("VORN::CamBuilder::FeedsBuilder", "m_feedCutBuilder")),
              CB::InheritableFeedBuilderClassId);
    EXPECT_EQ(CB::FEEDS_ask_pointer_attribute_class(CB::FeedsBuilderClassId,
                                                    att("VORN::CamBuilder::FeedsBaseBuilder", "m_paramObject")),
              PARAM::ClassId);
    // A real attribute points to no class, and the answer is -1 instead of an error.
    EXPECT_EQ(CB::FEEDS_ask_pointer_attribute_class(CB::FeedsBuilderClassId,
                                                    att("VORN::CamBuilder::FeedsBuilder", "m_tempSpindleSpeed")),
              -1);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

// ---- validation

TEST_F(Feeds, ValidatesEveryFeedButTheCutFeed)
{
    CB::FeedsBuilder* b = Create();
    EXPECT_EQ(b->validate_nothrow(), 0);
    for (int index : {10, 13, 11, 18, 19, 16, 12, 14, 15, 9, 17}) {
        // A new builder for each item, so that just one feed is at 0 and the result can be traced
        // to it.
        CB::FeedsBuilder* each = Create();
        // GetFeedBuilder also returns plain double builders, such as the one of 4003, so its
        // result type is wider. The cast holds here because each listed item belongs to a feed
        // builder.
        auto* feed = static_cast<CB::InheritableFeedBuilder*>(each->GetFeedBuilder(index));
        // For the rapid feed the output mode is set to g1 before its 0 is expected to be refused;
        // the other feeds need no such step.
        if (index == 10)
            each->GetFeedRapidOutputBuilder()->SetValue(CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode_g1);
        // The unit has to be set along with the value. A 0 in the rapid unit is an accepted state,
        // the one UpdateMachiningDataValues leaves for moves without a percentage, whereas 0 per
        // minute is refused.
        feed->SetUnit(kFeedsPerMinute);
        feed->SetValue(0);
        EXPECT_EQ(each->validate_nothrow(), index == 17 ? 0 : 3775254) << index;
    }

    // A commit validates unless told to skip it, and raises before anything is written.
    b->GetFeedEngageBuilder()->SetUnit(kFeedsPerMinute);
    b->GetFeedEngageBuilder()->SetValue(0);
    Fixture::start_journal();
    EXPECT_EQ(ErrorNumber([&] { b->CommitTo(); }), 3775254);
    // An empty journal shows that the refusal came before the first item was written, so a failed
    // commit leaves the operation untouched rather than half updated.
    EXPECT_TRUE(Fixture::journal_lines().empty());
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(ErrorNumber([&] { b->CommitTo(); }), 0);
}

// ---- formulas

TEST(FeedsFormulas, FeedPerToothAndSurfaceSpeed)
{
    Fixture f;
    CB::FeedsBuilder* b = CB::FeedsBuilderFactory::Create(f.operation("O", f.group("G")));
    // Per minute the feed is divided by teeth and spindle speed: 400 / 4 / 1000 = 0.1. Per
    // revolution only the teeth count: 0.4 / 4 = 0.1, even at 0 rpm.
    struct Case {
        double feed;
        Unit unit;
        int teeth, rpm;
        double perTooth;
    };
    // A divisor of 0 gives 0 and not infinity, but only where it is used: 0 teeth in both units, 0
    // rpm only per minute. The rapid unit is worked out like per minute.
    for (const Case& c : {Case{400, kFeedsPerMinute, 4, 1000, 0.1}, Case{0.4, kPerRevolution, 4, 0, 0.1},
                          Case{0.4, kPerRevolution, 4, 1000, 0.1}, Case{400, kFeedsPerMinute, 0, 1000, 0},
                          Case{0.4, kPerRevolution, 0, 1000, 0}, Case{400, kFeedsPerMinute, 4, 0, 0},
                          Case{400, kRapid, 4, 1000, 0.1}})
        EXPECT_DOUBLE_EQ(b->ComputeFeedPerTooth(c.feed, c.unit, c.teeth, c.rpm), c.perTooth)
            << c.feed << " " << c.unit << " " << c.teeth << " " << c.rpm;

    // Whole units: 130.89… surface feet per minute, 31.41… metres per minute.
    EXPECT_EQ(b->ComputeSurfaceSpeed(1000, 10), 31);
    // The fraction is cut off towards zero, so -31.4 becomes -31 and not -32.
    EXPECT_EQ(b->ComputeSurfaceSpeed(-1000, 10), -31);
    // The units are read from the part at each call, so the builder made before the change follows
    // it: pi * 0.5 * 1000 / 12 = 130.9, cut to 130.
    HOST_set_part_units(f.part(), Fixture::Inch);
    EXPECT_EQ(b->ComputeSurfaceSpeed(1000, 0.5), 130);
}

// ---- recalculation

struct Recalculation : ::testing::Test {
    // An inch part with a 0.5 tool and four teeth, both held by the group and inherited. The cut
    // feed and feed per tooth agree, 320 / 4 / 800 = 0.1, but 800 rpm would give a surface speed
    // of 104 and not 100. That does no harm, since recalculation looks for edits against the
    // last-seen values and not for inconsistent ones.
    Fixture f{Fixture::Inch};
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    CB::FeedsBuilder* b = nullptr;

    // Some tests call this again by hand to start over. It puts the items back and makes a new
    // builder, whose last-seen values are then those of the start; the earlier builder is merely
    // no longer pointed to.
    void SetUp() override
    {
        g->set_length(1000, 0.5);
        g->set_int(1017, 4);
        o->set_real(4003, 100);
        o->set_real(4004, 0.1);
        o->set_real(4005, 800);
        o->set_feed_value(17, Feed(320, kFeedsPerMinute));
        b = CB::FeedsBuilderFactory::Create(o);
    }
    // The short getters go through b at each call, so they follow it when a test replaces the
    // builder. They show the builder's current value, which can differ from the last-seen one read
    // with Temp.
    double S() { return b->GetSurfaceSpeedBuilder()->GetValue(); }
    double T() { return b->GetFeedPerToothBuilder()->GetValue(); }
    double N() { return b->GetSpindleRpmBuilder()->GetValue(); }
    double F() { return b->GetFeedCutBuilder()->GetValue(); }
};

TEST_F(Recalculation, NothingChangedSetsOnlyTheToggle)
{
    auto before = FeedsAttributes(b);
    b->ReCalculateData(CB::JA_FEEDS_BUILDER_recalcuate_based_on_surface_speed);
    // The toggle is written whenever the spindle speed, cut to a whole number, is not 0; it does
    // not depend on an edit.
    EXPECT_EQ(Changed(before, FeedsAttributes(b)), std::vector<std::string>{"m_spindleRpmToggleBuilder"});
    EXPECT_EQ(b->GetSpindleRpmToggleBuilder()->GetValue(), 1);

    // A spindle speed below 1 truncates to 0: no toggle.
    o->set_real(4005, 0.5);
    // A new builder is needed to pick up the 0.5 as its last-seen value. With the old one the
    // items and the last-seen values would no longer describe the same state.
    b = CB::FeedsBuilderFactory::Create(o);
    before = FeedsAttributes(b);
    b->ReCalculateData(CB::JA_FEEDS_BUILDER_recalcuate_based_on_surface_speed);
    EXPECT_TRUE(Changed(before, FeedsAttributes(b)).empty());
}

TEST_F(Recalculation, ASpeedEditedRecomputesTheOtherAndTheFeedPerTooth)
{
    // Spindle 1000 on a 0.5 tool, inch: 130 surface feet per minute; the cut feed stays.
    b->GetSpindleRpmBuilder()->SetValue(1000);
    // Although the argument names the surface speed, the edited spindle speed is the one kept: the
    // choice only matters when both were edited. Here pi * 0.5 * 1000 / 12 gives 130.9, stored as
    // 130.
    b->ReCalculateData(CB::JA_FEEDS_BUILDER_recalcuate_based_on_surface_speed);
    EXPECT_EQ(S(), 130);
    EXPECT_EQ(N(), 1000);
    EXPECT_EQ(F(), 320);
    EXPECT_DOUBLE_EQ(T(), 320.0 / 4 / 1000);
    EXPECT_EQ(b->GetSpindleRpmToggleBuilder()->GetValue(), 1);
    // The results are also stored as last seen. Without that the next call would find the computed
    // surface speed different and take it for a second edit.
    EXPECT_EQ(Temp(b, "m_tempSurfaceSpeed"), 130);
    EXPECT_EQ(Temp(b, "m_tempSpindleSpeed"), 1000);
    EXPECT_DOUBLE_EQ(Temp(b, "m_tempFeedPerTooth"), 0.08);

    // Surface speed 100 instead: the core's spindle speed.
    b->GetSurfaceSpeedBuilder()->SetValue(100);
    b->ReCalculateData(CB::JA_FEEDS_BUILDER_recalcuate_based_on_surface_speed);
    EXPECT_EQ(S(), 100);
    EXPECT_DOUBLE_EQ(N(), PARAM_compute_spindle_speed(100, 0.5));
    // The spindle speed itself keeps its fraction, but the feed per tooth is worked out with its
    // whole part; hence the cast in the expected value.
    EXPECT_DOUBLE_EQ(T(), 320.0 / 4 / static_cast<int>(PARAM_compute_spindle_speed(100, 0.5)));

    // Metric: 10 mm at 1000 rpm is 31 metres per minute.
    HOST_set_part_units(f.part(), Fixture::Millimetre);
    g->set_length(1000, 10);
    // The last-seen spindle speed is by now the one computed from 100, so setting 1000 again
    // counts as an edit.
    b->GetSpindleRpmBuilder()->SetValue(1000);
    b->ReCalculateData(CB::JA_FEEDS_BUILDER_recalcuate_based_on_surface_speed);
    EXPECT_EQ(S(), 31);
}

TEST_F(Recalculation, BothSpeedsEditedTheChosenOneWins)
{
    const double computed = PARAM_compute_spindle_speed(150, 0.5);
    // Expected surface speed, spindle speed in the builder, and spindle speed kept as last seen.
    // The last two differ when basedOn names neither speed: the builder keeps the typed 1000,
    // while the recalculation worked with the speed computed from 150.
    struct Case {
        CB::JA_FEEDS_BUILDER_recalcuate_based_on basedOn;
        double s, n, lastSeenN;
    };
    for (const Case& c : {Case{CB::JA_FEEDS_BUILDER_recalcuate_based_on_surface_speed, 150, computed, computed},
                          Case{CB::JA_FEEDS_BUILDER_recalcuate_based_on_spindle_speed, 130, 1000, 1000},
                          Case{CB::JA_FEEDS_BUILDER_recalcuate_based_on_feed_per_tooth, 150, 1000, computed},
                          Case{CB::JA_FEEDS_BUILDER_recalcuate_based_on_cut_feed, 150, 1000, computed}}) {
        // Each case must start from unedited values, as the previous one has moved both the
        // builders and the last-seen values.
        SetUp();
        b->GetSurfaceSpeedBuilder()->SetValue(150);
        b->GetSpindleRpmBuilder()->SetValue(1000);
        b->ReCalculateData(c.basedOn);
        EXPECT_DOUBLE_EQ(S(), c.s) << c.basedOn;
        EXPECT_DOUBLE_EQ(N(), c.n) << c.basedOn;
        EXPECT_DOUBLE_EQ(Temp(b, "m_tempSpindleSpeed"), c.lastSeenN) << c.basedOn;
        // The feed per tooth follows the spindle speed the recalculation worked with.
        EXPECT_DOUBLE_EQ(T(), 320.0 / 4 / static_cast<int>(c.lastSeenN)) << c.basedOn;
        EXPECT_EQ(F(), 320) << c.basedOn;
    }
}

TEST_F(Recalculation, FeedPerToothOrCutFeedEdited)
{
    // The feed per tooth alone gives the cut feed, in the cut feed's unit.
    b->GetFeedPerToothBuilder()->SetValue(0.05);
    b->ReCalculateData(CB::JA_FEEDS_BUILDER_recalcuate_based_on_surface_speed);
    // Feed per tooth times teeth times spindle speed: 0.05 * 4 * 800 = 160 per minute.
    EXPECT_DOUBLE_EQ(F(), 0.05 * 4 * 800);
    EXPECT_DOUBLE_EQ(Temp(b, "m_tempCutFeedRate"), 160);

    // The cut feed alone, or its unit alone, gives the feed per tooth.
    b->GetFeedCutBuilder()->SetValue(400);
    b->ReCalculateData(CB::JA_FEEDS_BUILDER_recalcuate_based_on_surface_speed);
    EXPECT_DOUBLE_EQ(T(), 400.0 / 4 / 800);
    b->GetFeedCutBuilder()->SetUnit(kPerRevolution);
    b->ReCalculateData(CB::JA_FEEDS_BUILDER_recalcuate_based_on_surface_speed);
    // Only the unit changed. The number 400 is not converted; read as per revolution it is divided
    // by the four teeth alone, which makes 100.
    EXPECT_DOUBLE_EQ(T(), 100);

    // Both: basedOn 2 keeps the feed per tooth, 3 the cut feed.
    SetUp();
    b->GetFeedPerToothBuilder()->SetValue(0.05);
    b->GetFeedCutBuilder()->SetValue(400);
    // With both edited, one of them has to give way. Keeping 0.05 turns the typed 400 into 160; in
    // the second half, keeping 400 turns the typed 0.05 into 0.125.
    b->ReCalculateData(CB::JA_FEEDS_BUILDER_recalcuate_based_on_feed_per_tooth);
    EXPECT_DOUBLE_EQ(F(), 160);
    EXPECT_DOUBLE_EQ(T(), 0.05);
    SetUp();
    b->GetFeedPerToothBuilder()->SetValue(0.05);
    b->GetFeedCutBuilder()->SetValue(400);
    b->ReCalculateData(CB::JA_FEEDS_BUILDER_recalcuate_based_on_cut_feed);
    EXPECT_DOUBLE_EQ(F(), 400);
    EXPECT_DOUBLE_EQ(T(), 0.125);
}

TEST_F(Recalculation, WithoutAToolDiameterValuesAreStoredAsTheyAre)
{
    // The diameter no longer applies to the operation, so neither speed can be derived from the
    // other. The feed per tooth is left alone as well: it stays at 0.1 where 320 / 4 / 1000 would
    // have made 0.08.
    Fixture::not_applicable(o, {1000});
    ASSERT_TRUE(b->GetSurfaceSpeedBuilder()->IsInherited() == false);
    b->GetSpindleRpmBuilder()->SetValue(1000);
    b->ReCalculateData(CB::JA_FEEDS_BUILDER_recalcuate_based_on_surface_speed);
    EXPECT_EQ(S(), 100);
    EXPECT_EQ(N(), 1000);
    EXPECT_EQ(T(), 0.1);
    EXPECT_EQ(F(), 320);
    // The edit is still taken over as last seen, so a later call does not treat the same 1000 as
    // new.
    EXPECT_EQ(Temp(b, "m_tempSpindleSpeed"), 1000);
    EXPECT_EQ(b->GetSpindleRpmToggleBuilder()->GetValue(), 1);
}

TEST_F(Recalculation, ToolDiameterOfTheToolWhenTheOperationHoldsItsOwn)
{
    CUTTER* tool = f.tool("T1");
    // Three different diameters, 0.5 on the group, 0.25 on the tool and later 2 on the operation,
    // so that each answer tells where it came from.
    tool->set_length(1000, 0.25);
    HOST_set_cutter(o, tool);
    EXPECT_EQ(b->GetToolDiameter(o), 0.5); // inherited: the operation's own item
    o->set_length(1000, 2);
    EXPECT_EQ(b->GetToolDiameter(o), 0.25); // local: the tool's
    HOST_set_cutter(o, nullptr);
    EXPECT_EQ(b->GetToolDiameter(o), 0);
    g->set_length(1000, 3);
    // The 3 is local to the group, which sends the question to a tool as it does for an operation.
    // With none to ask, the answer is 0, the same as for a null PARAM.
    EXPECT_EQ(b->GetToolDiameter(g), 0); // a group holds no tool
    EXPECT_EQ(b->GetToolDiameter(nullptr), 0);
}

TEST_F(Recalculation, MachiningDataPercentagesAreAppliedAgain)
{
    // Each percentage item with the feed it governs. The items are set after the builder was made,
    // so the recalculation has to read them from the operation and not from the builder.
    const std::pair<int, CB::InheritableExtendFeed*> percentages[] = {
        {4006, b->GetFeedEngageBuilder()},   {4007, b->GetFeedFirstCutBuilder()}, {4016, b->GetFeedApproachBuilder()},
        {4017, b->GetFeedStepoverBuilder()}, {4018, b->GetFeedRetractBuilder()},  {4020, b->GetFeedDepartureBuilder()},
        {4019, b->GetFeedReturnBuilder()}};
    int percent = 10;
    // Every feed gets its own percentage, 20 for the engage feed up to 80 for the return feed, so
    // a mix-up of two items would show. The return feed's 80 is then replaced by 0.
    for (auto [index, feed] : percentages)
        o->set_real(index, percent += 10);
    o->set_real(4019, 0); // none for the return feed
    CB::InheritableExtendFeed* ret = b->GetFeedReturnBuilder();
    const double returnValue = ret->GetValue();
    const Unit returnUnit = ret->GetUnit();

    // This edit gives the recalculation something to work on.
    b->GetSpindleRpmBuilder()->SetValue(1000);
    b->ReCalculateData(CB::JA_FEEDS_BUILDER_recalcuate_based_on_surface_speed);
    percent = 10;
    for (auto [index, feed] : percentages) {
        percent += 10;
        if (index == 4019)
            continue;
        EXPECT_EQ(feed->GetValue(), percent) << index;
        EXPECT_EQ(feed->GetUnit(), kFeedsPercent) << index;
    }
    // A percentage of 0 means there is none: value and unit both stay, and the feed is not set to
    // 0 percent.
    EXPECT_EQ(ret->GetValue(), returnValue);
    EXPECT_EQ(ret->GetUnit(), returnUnit);
}

TEST_F(Recalculation, AMeopReadsItsFirstOperation)
{
    auto* meop = f.make_operation<MEOP>("M", g);
    // The 7 is a decoy. The diameter and teeth come from the first operation in the list: 2
    // inherited from its group, and 2 teeth of its own.
    meop->set_length(1000, 7);
    NCGRP* other = f.group("H");
    other->set_length(1000, 2);
    OPR* first = f.operation("A", other);
    first->set_int(1017, 2);
    HOST_set_meop_operations(meop, {first, o});
    meop->set_feed_value(17, Feed(320, kFeedsPerMinute));
    b = CB::FeedsBuilderFactory::Create(meop);
    long memory = HOST_memory_outstanding();
    b->GetSpindleRpmBuilder()->SetValue(1000);
    b->ReCalculateData(CB::JA_FEEDS_BUILDER_recalcuate_based_on_surface_speed);
    // The result is 523, from 2 * pi * 1000 / 12 = 523.6. A diameter of 7, or the 0.5 of the
    // second operation, would give another number.
    EXPECT_EQ(S(), std::trunc(2 * M_PI * 1000 / 12));
    EXPECT_DOUBLE_EQ(T(), 320.0 / 2 / 1000);
    // Getting at the list of operations must leave no memory behind.
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

TEST_F(Recalculation, ADeletedParamRaisesAsANullOne)
{
    b->GetSpindleRpmBuilder()->SetValue(1000);
    // The PARAM is deleted under a live builder, whose reference then reads as null. Calls that
    // need its items raise as creation does without one, while the zero-feed question answers
    // false and the commit does nothing.
    OM_delete_object(o);
    VORN::ERROR::Exception e =
        mtest::Raised([&] { b->ReCalculateData(CB::JA_FEEDS_BUILDER_recalcuate_based_on_surface_speed); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "FeedsBaseBuilder class requires PARAM object.");
    EXPECT_EQ(ErrorNumber([&] { b->InitFrom(); }), -1);
    EXPECT_FALSE(b->IsZeroCutFeedrateAllowed());
    EXPECT_TRUE(Fixture::journal_of([&] { b->CommitTo(); }).empty());
}

TEST_F(Recalculation, AValueBuilderItsCallerDestroyedIsPassedOver)
{
    b->GetSurfaceSpeedBuilder()->destroy();
    b->GetSpindleRpmToggleBuilder()->destroy();
    // The getter reads null after the destruction, so the parent does not hold on to a dead
    // builder. The calls below must test each builder before they use it.
    ASSERT_EQ(b->GetSurfaceSpeedBuilder(), nullptr);
    // The surface speed reads as last seen: the spindle speed edited, the feed per tooth follows it.
    b->GetSpindleRpmBuilder()->SetValue(1000);
    b->ReCalculateData(CB::JA_FEEDS_BUILDER_recalcuate_based_on_surface_speed);
    EXPECT_EQ(N(), 1000);
    EXPECT_DOUBLE_EQ(T(), 0.08);
    // The surface speed is still worked out and remembered, although no builder is left to show
    // it.
    EXPECT_EQ(Temp(b, "m_tempSurfaceSpeed"), 130);

    b->GetFeedCutBuilder()->destroy();
    // In the order of the record: surface speed, feed per tooth, seven percentages, spindle speed.
    PARAM_machining_data_s record{200, 0.02, 0, 0, 0, 0, 0, 0, 0, 1500};
    PARAM_set_machining_data_s data{1, 2, &record};
    b->UpdateMachiningDataValues(&data);
    EXPECT_EQ(N(), 1500);
    // Computed without a cut feed builder, still per minute: 0.02 * 4 * 1500 = 120.
    EXPECT_DOUBLE_EQ(Temp(b, "m_tempCutFeedRate"), 120);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->CommitTo();
}

// ---- machining data

TEST_F(Recalculation, MachiningDataSetsSpeedsFeedsAndTheCutFeed)
{
    // Neither a missing set nor a set without a record raises; both leave the builders alone.
    b->UpdateMachiningDataValues(nullptr);
    PARAM_set_machining_data_s empty{1, 2, nullptr};
    auto before = FeedsAttributes(b);
    b->UpdateMachiningDataValues(&empty);
    EXPECT_TRUE(Changed(before, FeedsAttributes(b)).empty());

    PARAM_machining_data_s record{200, 0.02, 0, 0, 0, 0, 0, 0, 0, 1500};
    PARAM_set_machining_data_s data{1, 2, &record};
    b->UpdateMachiningDataValues(&data);
    EXPECT_EQ(S(), 200);
    EXPECT_EQ(T(), 0.02);
    EXPECT_EQ(N(), 1500);
    // The cut feed is not part of the record. It is derived from the feed per tooth, the teeth on
    // the group and the new spindle speed: 0.02 * 4 * 1500 = 120.
    EXPECT_DOUBLE_EQ(F(), 0.02 * 4 * 1500);
    EXPECT_EQ(Temp(b, "m_tempSurfaceSpeed"), 200);
    EXPECT_EQ(Temp(b, "m_tempFeedPerTooth"), 0.02);
    EXPECT_EQ(Temp(b, "m_tempSpindleSpeed"), 1500);
    EXPECT_DOUBLE_EQ(Temp(b, "m_tempCutFeedRate"), 120);
    // Percentages of 0: the moves go rapid, the cut-type feeds to 100 percent of the cut feed.
    for (CB::InheritableExtendFeed* move : {b->GetFeedApproachBuilder(), b->GetFeedEngageBuilder(),
                                            b->GetFeedRetractBuilder(), b->GetFeedDepartureBuilder(),
                                            b->GetFeedReturnBuilder()}) {
        EXPECT_EQ(move->GetUnit(), kRapid) << move->GetParamIndex();
        EXPECT_EQ(move->GetValue(), 0) << move->GetParamIndex();
    }
    for (CB::InheritableExtendFeed* cutType : {b->GetFeedFirstCutBuilder(), b->GetFeedStepoverBuilder()}) {
        EXPECT_EQ(cutType->GetUnit(), kFeedsPercent) << cutType->GetParamIndex();
        EXPECT_EQ(cutType->GetValue(), 100) << cutType->GetParamIndex();
    }
    // Recalculating now finds nothing changed.
    before = FeedsAttributes(b);
    // The update has stored its results as last seen, so they are not mistaken for edits by hand.
    // The spindle speed of 1500 still sets the toggle.
    b->ReCalculateData(CB::JA_FEEDS_BUILDER_recalcuate_based_on_surface_speed);
    EXPECT_EQ(Changed(before, FeedsAttributes(b)), std::vector<std::string>{"m_spindleRpmToggleBuilder"});

    // Percentages given: each feed that percentage of the cut feed; per revolution, no spindle speed.
    b->GetFeedCutBuilder()->SetUnit(kPerRevolution);
    // The set points at this record, so assigning to it is enough to change what the next update
    // reads. The seven percentages are all different and show which field goes to which feed.
    record = {200, 0.02, 11, 12, 13, 14, 15, 16, 17, 1500};
    b->UpdateMachiningDataValues(&data);
    const std::pair<CB::InheritableExtendFeed*, int> percentages[] = {
        {b->GetFeedEngageBuilder(), 11},   {b->GetFeedFirstCutBuilder(), 12},  {b->GetFeedApproachBuilder(), 13},
        {b->GetFeedStepoverBuilder(), 14}, {b->GetFeedRetractBuilder(), 15},   {b->GetFeedDepartureBuilder(), 16},
        {b->GetFeedReturnBuilder(), 17}};
    for (auto [feed, percent] : percentages) {
        EXPECT_EQ(feed->GetUnit(), kFeedsPercent) << feed->GetParamIndex();
        EXPECT_EQ(feed->GetValue(), percent) << feed->GetParamIndex();
    }
    // In the per-revolution unit the cut feed is 0.02 * 4; the spindle speed of 1500 does not
    // enter.
    EXPECT_DOUBLE_EQ(F(), 0.08);
}

// ---- commit

struct FeedsCommit : Feeds {
    void SetUp() override
    {
        // Every item local and set, so that every value builder writes.
        o->set_real(4003, 100);
        o->set_real(4004, 0.1);
        o->set_real(4005, 800);
        o->set_int(4008, 2);
        o->set_int(1042, 1);
        o->set_string(4009, "R1");
        o->set_string(4010, "S1");
        o->set_int(7385, 1);
        o->set_int(4013, 1);
        // Each feed gets a rate of its own, from 59 for item 9 to 69 for item 19. Item 17, the cut
        // feed, gets 67, a number the later tests build on.
        for (int index : {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19})
            o->set_feed_value(index, Feed(50 + index, kFeedsPerMinute));
    }
};

TEST_F(FeedsCommit, WritesTheItemsInOrderThenTheOptimisationSettings)
{
    CB::FeedsBuilder* b = Create();
    // The order is not that of creation. The moves and cut-type feeds come before the rapid output
    // mode, the rapid feed and the cut feed, to which they refer, and the toggle is written last.
    EXPECT_EQ(ItemOrder([&] { b->CommitTo(); }), (std::vector<int>{4003, 4004, 4005, 4008, 1042, 4009, 4010, 13, 11,
                                                                   18, 19, 16, 12, 14, 15, 9, 7385, 10, 17, 4013}));
    Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
    // Asserted and not just expected, because the subtraction below is unsigned and would wrap on
    // a shorter list.
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[lines.size() - 9], "FRO_setOptimizeOnGenerate(O, 2)");
    EXPECT_EQ(lines.back(), "FRO_setIntervalLength(O, 0)");
}

TEST_F(FeedsCommit, WithoutEditsChangesNoItem)
{
    CB::FeedsBuilder* b = Create();
    // A line such as commit_real with the word changed matches none of these and fails the test.
    // The setter and FRO lines are let through because they appear at each commit, whether or not
    // a value differs. The rfind calls with position 0 test for a prefix.
    for (const std::string& line : Fixture::journal_of([&] { b->CommitTo(); }))
        EXPECT_TRUE(line.find("unchanged") != std::string::npos || line.rfind("set_value(", 0) == 0 ||
                    line.rfind("set_unit(", 0) == 0 || line.rfind("set_mode", 0) == 0 || line.rfind("FRO_", 0) == 0)
            << line;
    // Read again, every builder shows what it showed.
    auto before = FeedsAttributes(b);
    b->InitFrom();
    EXPECT_EQ(Changed(before, FeedsAttributes(b)), std::vector<std::string>{});
}

TEST_F(FeedsCommit, OptimisationSettingsAreCheckedOnlyWhenOptimisingOnGeneration)
{
    CB::FeedsBuilder* b = Create();
    CB::FeedsOptimizationData* data = b->GetFeedsOptimizationData();
    // Untouched settings do not pass their own check. The commit below succeeds all the same, as
    // it only looks at them when the feeds are to be optimised on generation.
    ASSERT_EQ(data->Validate(), 3777601);
    EXPECT_EQ(ErrorNumber([&] { b->CommitTo(); }), 0);
    EXPECT_FALSE(data->GetCheckValidate());

    // Set on the feeds builder, the flag ends up in the optimisation data, and both getters show
    // it.
    b->SetOptimizeFeedRateWhenGenerating(true);
    EXPECT_TRUE(data->GetOptimizeFeedRateWhenGenerating());
    EXPECT_TRUE(b->GetOptimizeFeedRateWhenGenerating());
    EXPECT_EQ(b->validate_nothrow(), 3777601);
    // The settings are written after the items: their refusal comes before the first item, whatever the flag.
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipping validation" : "validating");
        b->SetSkipValidationOnCommit(skip);
        Fixture::start_journal();
        VORN::ERROR::Exception e = mtest::Raised([&] { b->CommitTo(); });
        EXPECT_EQ(e.Number(), 3777601);
        EXPECT_EQ(e.Message(), skip ? "Validate failed" : "Builder validation failed with error 3777601.");
        EXPECT_EQ(Fixture::journal_lines(), Lines{});
    }
}

// The constant limits are held against the cut feed the operation answers once the items are written: the
// builder's own or inherited one, or what the host answers of its own.
TEST_F(FeedsCommit, ConstantLimitsHoldTheCutFeedTheCommitLeaves)
{
    // Outside the limits of 10 to 1000 on purpose, so that a builder switched to inherited must be
    // refused as too low.
    g->set_feed_value(17, Feed(5, kFeedsPerMinute));
    const struct {
        const char* name;
        double operationFeed;
        double builderFeed; // < 0: as read; 0: inherited from the group, which holds 5
        double hostAnswer;  // < 0: the item's
        int expected;
    } cases[] = {
        {"read feed within", 67, -1, -1, 0},
        {"new feed below", 67, 5, -1, 3777611},
        {"new feed above", 67, 2000, -1, 3777610},
        {"read feed below, new within", 5, 500, -1, 0},
        {"inherited feed below", 67, 0, -1, 3777611},
        // The host's own answer stays whatever the item holds.
        {"host's own above", 67, 500, 2000, 3777610},
        {"host's own within", 67, 5, 500, 0},
    };
    // With limits 10 and 1000, a new feed of 5 is refused as 3777611 and one of 2000 as 3777610.
    // In the fourth case the operation still holds 5 but the builder holds 500, which passes: the
    // feed about to be written is judged, not the old one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        o->set_feed_value(17, Feed(c.operationFeed, kFeedsPerMinute));
        // A host answer is not withdrawn between the rounds, so the cases that set one have to
        // come last in the table.
        if (c.hostAnswer >= 0)
            HOST_set_cut_feedrate(o, c.hostAnswer);
        CB::FeedsBuilder* b = Create();
        CB::FeedsOptimizationData* data = b->GetFeedsOptimizationData();
        // Stepover, depth and interval are given usable values first. Left as they are, the
        // settings would already be refused for another reason and the limits never reached.
        data->SetNominalStepover(1);
        data->SetNominalDepthPerCut(1);
        data->SetLengthInterval(1);
        data->SetFeedRateRange(CB::JA_FEEDS_OPTIMIZATION_DATA_feed_rate_range_type_constant);
        data->SetConstantLowerLimit(10);
        data->SetConstantUpperLimit(1000);
        b->SetOptimizeFeedRateWhenGenerating(true);
        if (c.builderFeed > 0)
            b->GetFeedCutBuilder()->SetValue(c.builderFeed);
        else if (c.builderFeed == 0)
            b->GetFeedCutBuilder()->SetInherited(true);
        EXPECT_EQ(b->validate_nothrow(), c.expected);
        // Both ways must agree: the validation asked for on its own, and the check the commit
        // makes even when validation is skipped.
        b->SetSkipValidationOnCommit(true);
        Fixture::start_journal();
        EXPECT_EQ(ErrorNumber([&] { b->CommitTo(); }), c.expected);
        if (c.expected) {
            EXPECT_EQ(Fixture::journal_lines(), Lines{});
        }
        b->destroy();
    }
}

TEST_F(FeedsCommit, PathNotificationAndMachiningTime)
{
    HOST_set_path(o, 91);
    HOST_set_path_current(o, true);
    CB::FeedsBuilder* b = Create();
    // Keeps the lines about the path and the machining time and drops the item writes, so the
    // expectations below can name the whole result.
    auto tail = [&](const Lines& lines) {
        Lines kept;
        for (const std::string& l : lines)
            if (l.rfind("notify_item_changed", 0) == 0 || l.rfind("MF_", 0) == 0 || l.rfind("set_path_status", 0) == 0)
                kept.push_back(l);
        return kept;
    };
    EXPECT_EQ(tail(Fixture::journal_of([&] { b->CommitTo(); })), Lines{"notify_item_changed(O, 18, 2)"});

    // A dialog's builder passes changes on only once modified; the commit clears the mark.
    b->SetFromUI(true);
    EXPECT_TRUE(tail(Fixture::journal_of([&] { b->CommitTo(); })).empty());
    b->SetModified(true);
    // The modified mark opens the way for one commit only, as that commit clears it. A builder not
    // fed from a dialog needs no mark, which the first commit of this test shows.
    EXPECT_EQ(tail(Fixture::journal_of([&] { b->CommitTo(); })), Lines{"notify_item_changed(O, 18, 2)"});
    EXPECT_FALSE(b->GetModified());
    b->SetFromUI(false);

    // A locked path, or an operation whose path is not current, is not told.
    HOST_set_path_locked(91, true);
    EXPECT_TRUE(tail(Fixture::journal_of([&] { b->CommitTo(); })).empty());
    HOST_set_path_locked(91, false);
    HOST_set_path_current(o, false);
    EXPECT_TRUE(tail(Fixture::journal_of([&] { b->CommitTo(); })).empty());

    // A machining time held by the operation is worked out again; path state 1 unless the status is 2.
    o->set_real(124, 3.5);
    long memory = HOST_memory_outstanding();
    EXPECT_EQ(tail(Fixture::journal_of([&] { b->CommitTo(); })),
              (Lines{"MF_create_mf_list()", "MF_add_toolpath_time_calculation(O)", "MF_output_path(O)",
                     "MF_delete_mf_list()", "set_path_status(O, 1)"}));
    EXPECT_EQ(HOST_memory_outstanding(), memory);
    HOST_set_generation_status(o, 2, "generated");
    // Four lines are the machining time steps alone; with generation status 2 no path state is
    // set.
    EXPECT_EQ(tail(Fixture::journal_of([&] { b->CommitTo(); })).size(), 4u);
    HOST_set_generation_status(o, 1, "");
    // When the list cannot be made, the steps that would use it and its deletion are left out, but
    // the path state is still set.
    HOST_fail_next_mf_list();
    EXPECT_EQ(tail(Fixture::journal_of([&] { b->CommitTo(); })),
              (Lines{"MF_create_mf_list()", "set_path_status(O, 1)"}));

    // Several objects take the state, each that exists.
    OPR* a = f.operation("A", g);
    OPR* c = f.operation("C", g);
    // The null in the middle must be stepped over without ending the loop, so the last line is
    // about C.
    HOST_set_path_state_objects(o, {a, nullptr, c});
    EXPECT_EQ(tail(Fixture::journal_of([&] { b->CommitTo(); })).back(), "set_path_status(C, 1)");
    // With a single object in the list the state goes to the operation itself and not to that
    // object.
    HOST_set_path_state_objects(o, {a});
    EXPECT_EQ(tail(Fixture::journal_of([&] { b->CommitTo(); })).back(), "set_path_status(O, 1)");
}

TEST_F(FeedsCommit, ACutFeedChangeSetsPathState2OnSomeSubtypes)
{
    // The tolerance decides what counts as a change of the rate: 67.005 against 67 differs by
    // 0.005 and is ignored, 100 is not. A different unit counts even at the same number, and
    // subtype 110 is not affected at all.
    HOST_set_length_tolerance(0.01);
    struct Case {
        int subtype;
        double value;
        Unit unit;
        bool state2;
    };
    const Case cases[] = {{450, 100, kFeedsPerMinute, true},  {600, 100, kFeedsPerMinute, true},
                          {450, 67, kPerRevolution, true}, {450, 67.005, kFeedsPerMinute, false},
                          {450, 67, kFeedsPerMinute, false},  {110, 100, kFeedsPerMinute, false}};
    for (const Case& c : cases) {
        // The previous round committed its own rate, so the item goes back to 67 before the
        // builder reads it.
        o->set_feed_value(17, Feed(67, kFeedsPerMinute));
        HOST_set_subtype(o, c.subtype);
        CB::FeedsBuilder* b = Create();
        b->GetFeedCutBuilder()->SetValue(c.value);
        b->GetFeedCutBuilder()->SetUnit(c.unit);
        Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "set_path_status(O, 2)"), c.state2 ? 1 : 0)
            << c.subtype << " " << c.value << " " << c.unit;
    }
}

TEST_F(FeedsCommit, AGroupsFeedsCommitTheirItemsOnly)
{
    for (int index : {4003, 4005})
        g->set_real(index, 10);
    CB::FeedsBuilder* b = Create(g);
    // Optimisation belongs to an operation. For a group the data object exists but refers to none,
    // which is why no FRO line may turn up in the journal below.
    EXPECT_EQ(b->GetFeedsOptimizationData()->GetOprObject(), nullptr);
    b->SetModified(true);
    b->GetSpindleRpmBuilder()->SetValue(500);
    Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_NE(std::find(lines.begin(), lines.end(), "commit_real(G, 4005, changed, 500)"), lines.end());
    // Each line has to be about the group: no settings, notification or path state for the
    // operations under it.
    for (const std::string& l : lines)
        EXPECT_TRUE(l.find("(G") != std::string::npos) << l;
    EXPECT_FALSE(b->GetModified());
}

// ---- zero cut feeds

TEST_F(Feeds, ZeroCutFeedIsAllowedForSomeOperations)
{
    struct Case {
        const char* what;
        PARAM* param;
        int subtype;
        bool allowed;
    };
    auto* legacy = f.make_operation<OLDOPR>("L", g);
    // The legacy operation appears in four rows with different subtypes. The last row has an
    // allowed subtype but a kind derived from the legacy one, and is refused: the kind must match
    // exactly.
    const Case cases[] = {
        {"group", g, 0, false},
        {"operation", o, 0, false},
        {"user-defined", f.udop("U", g), 0, false},
        {"turning", f.make_operation<TOPR>("T", g), 0, false},
        {"turning of the zero-feed kind", f.make_operation<TTDOPR>("D", g), 0, true},
        {"machine control", f.make_operation<MMCOP>("M", g), 0, true},
        {"legacy 450, flag 0", legacy, 450, true},
        {"legacy 460", legacy, 460, true},
        {"legacy 461", legacy, 461, true},
        {"legacy 110", legacy, 110, false},
        {"under the legacy kind", f.make_operation<OLDOPR_test>("X", g), 460, false},
    };
    for (const Case& c : cases) {
        // The table holds a group as well, which has no subtype to set; the cast gives null for
        // it.
        if (auto* operation = dynamic_cast<OPR*>(c.param))
            HOST_set_subtype(operation, c.subtype);
        EXPECT_EQ(Create(c.param)->IsZeroCutFeedrateAllowed(), c.allowed) << c.what;
    }

    // Subtype 450 reads the legacy record's flag, loading the operation for it when it is not loaded.
    HOST_set_subtype(legacy, 450);
    CB::FeedsBuilder* b = Create(legacy);
    HOST_set_oldopr_data_flag(legacy, 1);
    EXPECT_FALSE(b->IsZeroCutFeedrateAllowed());
    // Unloaded with the flag set back to 0, so the answer can only come out true if the record is
    // really read. The question loads the operation, reads, and unloads it again, leaving it as it
    // was found.
    legacy->unload_param();
    HOST_set_oldopr_data_flag(legacy, 0);
    bool allowed = false;
    EXPECT_EQ(Fixture::journal_of([&] { allowed = b->IsZeroCutFeedrateAllowed(); }),
              (Lines{"load_param(L)", "unload_param(L)"}));
    EXPECT_TRUE(allowed);
    EXPECT_FALSE(legacy->is_param_loaded());
}

// ---- undo

TEST_F(Feeds, EveryEditUndoes)
{
    o->set_real(4005, 800);
    o->set_feed_value(17, Feed(320, kFeedsPerMinute));
    g->set_length(1000, 10);
    g->set_int(1017, 4);
    CB::FeedsBuilder* b = Create();
    CB::OperationBuilder* owner = CB::OperationBuilderFactory::Create(o);
    auto before = FeedsAttributes(b);
    // Taken from a second builder made now, as a picture of what the PARAM holds before anything
    // is edited. The last part compares it with another new builder, since b alone could not show
    // whether the items were restored.
    auto fresh = FeedsAttributes(Create());
    const std::string optimisation = Dump(b->GetFeedsOptimizationData());

    // Every setter called up to the undo moves its attribute, so one that failed to record its old
    // value would show up by name in Changed.
    UNDO_PYX_mark_t mark = f.mark();
    b->SetParamObject(g);
    b->SetAvailableMotion(3);
    b->SetUnloadOnDestroy(true);
    b->SetRebuildDialog(true);
    b->SetFromUI(true);
    b->SetModified(true);
    b->SetMachiningDataExec(true);
    b->SetTempSurfaceSpeed(1);
    b->SetTempSpindleSpeed(2);
    b->SetTempCutFeedRate(3);
    b->SetTempFeedPerTooth(4);
    b->SetTempCutFeedUnit(kRapid);
    b->SetMachineDataObject(owner);
    b->SetOptimizeFeedRateWhenGenerating(true);
    // These two cut the builder off from objects it holds. The undo must bring back the objects
    // together with the references, which the dump of the optimisation data checks down to its
    // attributes.
    b->SetFeedRapidOutputBuilder(nullptr);
    b->SetFeedsOptimizationData(nullptr);
    f.undo_to(mark);
    EXPECT_EQ(Changed(before, FeedsAttributes(b)), std::vector<std::string>{});
    EXPECT_EQ(Dump(b->GetFeedsOptimizationData()), optimisation);

    // The second round covers values the builder computes or reads by itself: recalculation,
    // machining data and a re-read, all taken back by a single undo.
    mark = f.mark();
    b->GetSpindleRpmBuilder()->SetValue(1000);
    b->ReCalculateData(CB::JA_FEEDS_BUILDER_recalcuate_based_on_surface_speed);
    PARAM_machining_data_s record{200, 0.02, 1, 2, 3, 4, 5, 6, 7, 1500};
    PARAM_set_machining_data_s data{1, 2, &record};
    b->UpdateMachiningDataValues(&data);
    b->InitFrom();
    f.undo_to(mark);
    EXPECT_EQ(Changed(before, FeedsAttributes(b)), std::vector<std::string>{});

    // A commit undone leaves the PARAM as it was.
    mark = f.mark();
    b->GetFeedApproachBuilder()->SetValue(25);
    b->SetOptimizeFeedRateWhenGenerating(false);
    b->CommitTo();
    f.undo_to(mark);
    // A new builder reads the items afresh, so a commit that was undone in the builder but not on
    // the operation would be caught here.
    EXPECT_EQ(Changed(fresh, FeedsAttributes(Create())), std::vector<std::string>{});
}

} // namespace
