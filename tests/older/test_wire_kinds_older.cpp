// The older release's open, no-core and feature wire geometries, parameter sets with no wire values of their own,
// and its wire machine-control operation with the event sets of the older operation base. Its checks, alike in
// both forms, are tested for both in tests/wedm/test_wedm_machine_control_forms.cpp.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "lurrin/point.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wedm/CamBuilder_WedmFeatureGeomBuilder.hpp"
#include "wedm/CamBuilder_WedmMachineControlBuilder.hpp"
#include "wedm/CamBuilder_WedmNocoreGeomBuilder.hpp"
#include "wedm/CamBuilder_WedmOpenGeomBuilder.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

using mtest::Fixture;
using WireKindLines = std::vector<std::string>;

// One row per wire geometry class, so that each loop below puts all of them through the same
// checks. A class added to the table gets the registration, commit and validation checks with no
// further code.
struct WireKindRow {
    // The bare class name: the tests put "VORN::CamBuilder::" before it for the registered name
    // and "CAM." for the journal name.
    const char* name;
    // The address of the id variable, not its value: the id is read when a test runs, so the table
    // does not depend on the order of static initialisation.
    int* classId;
    // Wraps the class's own factory and hands its builder back as the common base, which is all
    // the loops need.
    std::function<CB::ParamBuilder*(PARAM*)> create;
};

const WireKindRow kWireKinds[] = {
    {"WedmOpenGeomBuilder", &CB::WedmOpenGeomBuilderClassId,
     [](PARAM* p) -> CB::ParamBuilder* { return CB::WedmOpenGeomBuilderFactory::Create(p); }},
    {"WedmNocoreGeomBuilder", &CB::WedmNocoreGeomBuilderClassId,
     [](PARAM* p) -> CB::ParamBuilder* { return CB::WedmNocoreGeomBuilderFactory::Create(p); }},
    {"WedmFeatureGeomBuilder", &CB::WedmFeatureGeomBuilderClassId,
     [](PARAM* p) -> CB::ParamBuilder* { return CB::WedmFeatureGeomBuilderFactory::Create(p); }},
};

// The members are initialised in the order declared: w is made through f, so f must stay first.
struct WireKindsOlderTest : ::testing::Test {
    Fixture f;
    WEOP* w = f.make_operation<WEOP>("W", f.geometry("G"));
};

TEST_F(WireKindsOlderTest, RegisteredUnderTheParameterSetBaseWithoutAttributes)
{
    for (const WireKindRow& row : kWireKinds) {
        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(*row.classId, &info)) << row.name;
        EXPECT_EQ(info.name, std::string("VORN::CamBuilder::") + row.name);
        EXPECT_EQ(info.parent, "VORN::CamBuilder::ParamBuilder") << row.name;
        EXPECT_EQ(info.attributeCount, 0) << row.name;
        CB::ParamBuilder* b = row.create(w);
        EXPECT_EQ(mtest::JournalName(b), std::string("CAM.") + row.name);
        b->destroy();
    }
    // Checked apart from the table: this class is registered under the operation base, not the
    // parameter-set base, and its factory takes an operation.
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::WedmMachineControlBuilderClassId, &info));
    EXPECT_EQ(info.parent, "VORN::CamBuilder::OperationBuilder");
    EXPECT_EQ(info.attributeCount, 0);
}

// The wire classes the older release lacks: the placeholders of the wire geometry, the two items of a wire
// operation or group, the wire operation and the wire geometry group.
TEST_F(WireKindsOlderTest, ClassesTheOlderReleaseLacksAreNotRegistered)
{
    // The host answers id 0 for a name nobody registered, so a class that does turn up fails with
    // its name.
    for (const char* name : {"WedmCuttingBuilder", "WedmLeadInOutBuilder", "WedmCornerControlBuilder",
                             "WedmMoveControlBuilder", "WedmArcOutputTypeCiBuilder", "WedmStatusControlCiBuilder",
                             "WedmOperationBuilder", "WedmGeomBuilder"})
        EXPECT_EQ(OM_ask_class_id((std::string("VORN::CamBuilder::") + name).c_str()), 0) << name;
}

// Wire values in the core that a commit through the parameter-set base leaves alone.
TEST_F(WireKindsOlderTest, CommitIsTheParameterSetBasesOnly)
{
    // The values are stored before any builder is made and before the journal starts, so the
    // writes journalled below are the commit's alone.
    HOST_set_wire_field(w, HOST_WIRE_BACKBURN_FLAG, 1);
    HOST_set_wire_double(w, HOST_WIRE_NOCORE_STOCK, 0.5);
    w->set_int(27, 1);
    w->set_tag_value(953, HOST_create_point(1, 2, 3));
    // Unlike the values above, this one is expected back: the commit writes item 5500 with the 2
    // stored here.
    w->set_int(5500, 2);
    for (const WireKindRow& row : kWireKinds) {
        CB::ParamBuilder* b = row.create(w);
        tag_t committed = NULL_TAG;
        WireKindLines lines = Fixture::journal_of([&] { committed = b->commit(); });
        EXPECT_EQ(committed, w->GetObjectTag()) << row.name;
        // Only matches by prefix, so "set_int(W, 27" would catch item 27 and also 270 to 279, and
        // "set_int(W, 9" each item whose number starts with 9. Item 5500 begins with neither and
        // is checked on its own below.
        EXPECT_EQ(mtest::Only(lines, {"WEOP__", "set_int(W, 27", "set_int(W, 9", "set_tag", "set_real"}),
                  WireKindLines{})
            << row.name;
        EXPECT_EQ(mtest::Only(lines, {"set_int(W, 5500"}), WireKindLines{"set_int(W, 5500, 2)"}) << row.name;
        b->destroy();
    }
}

TEST_F(WireKindsOlderTest, CommitValidatesWhateverTheSkipFlag)
{
    for (const WireKindRow& row : kWireKinds) {
        // Each row needs an operation of its own, as the row destroys it; the fixture's w is left
        // alone.
        WEOP* gone = f.make_operation<WEOP>("GONE", f.geometry("GG"));
        CB::ParamBuilder* b = row.create(gone);
        // Answering 0 while the operation lives shows that the error after its destruction comes
        // from that alone.
        EXPECT_EQ(b->validate_nothrow(), 0) << row.name;
        gone->cascade_destroy();
        EXPECT_EQ(b->validate_nothrow(), 3775002) << row.name;
        // With the flag on, a commit that honoured it would go past validation; the same 3775002
        // shows that this one does not.
        b->SetSkipValidationOnCommit(true);
        Fixture::start_journal();
        EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775002) << row.name;
        // An empty journal shows that the refusal came before the commit made a journalled call.
        EXPECT_TRUE(Fixture::journal_lines().empty()) << row.name;
        b->destroy();
    }
}

TEST(WireOlderNullParam, EachClassNamesItself)
{
    // Made before the loop counts live objects, so that the display templates it creates are
    // already in each count.
    Fixture f;
    const struct {
        const char* message;
        std::function<void()> create;
    } cases[] = {
        {"WedmOpenGeomBuilder class received no PARAM object.", [] { CB::WedmOpenGeomBuilderFactory::Create(nullptr); }},
        {"WedmNocoreGeomBuilder class received no PARAM object.",
         [] { CB::WedmNocoreGeomBuilderFactory::Create(nullptr); }},
        {"WedmFeatureGeomBuilder class received no PARAM object.",
         [] { CB::WedmFeatureGeomBuilderFactory::Create(nullptr); }},
    };
    for (const auto& c : cases) {
        // The count is taken anew for each case; finding it unchanged afterwards shows that a
        // refused creation leaves no half-made builder behind.
        const int live = HOST_live_object_count();
        // Should a factory raise nothing, Raised records a failure and returns an error numbered
        // 0, so the checks below fail as well instead of the test stopping.
        auto e = mtest::Raised(c.create);
        EXPECT_EQ(e.Number(), 3775002) << c.message;
        EXPECT_EQ(e.Message(), c.message);
        EXPECT_EQ(HOST_live_object_count(), live) << c.message;
    }
}

struct WireMachineControlOlderTest : ::testing::Test {
    Fixture f;
    OPR* op = f.operation("O", f.geometry("G"));
};

// The older operation base makes the start-of-path and end-of-path sets itself; a reset keeps them.
TEST_F(WireMachineControlOlderTest, HasTheTwoEventSetsOfTheOperationBase)
{
    CB::WedmMachineControlBuilder* b = CB::WedmMachineControlBuilderFactory::Create(op);
    EXPECT_EQ(mtest::JournalName(b), "CAM.WedmMachineControlBuilder");
    CB::UdeSet* start = b->GetStartUdeSet();
    CB::UdeSet* end = b->GetEndUdeSet();
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    // The two sets differ by the item each stands on, 114 for the start and 115 for the end;
    // exchanged sets would pass the null checks but fail here.
    EXPECT_EQ(start->GetUdeIndex(), 114);
    EXPECT_EQ(end->GetUdeIndex(), 115);
    b->ResetData();
    // Pointers are compared, not contents: a reset that made new, equal sets would fail, since a
    // caller may still hold the old ones.
    EXPECT_EQ(b->GetStartUdeSet(), start);
    EXPECT_EQ(b->GetEndUdeSet(), end);
    EXPECT_EQ(b->commit(), op->GetObjectTag());
}

} // namespace
