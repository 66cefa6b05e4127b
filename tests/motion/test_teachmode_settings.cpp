// The engage and retract settings items of a teach-mode turning operation: the item made at once and kept bound,
// deleted with an uncommitted builder and kept after a commit; the item's own engage and retract items.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_TeachmodeEngageSettings.hpp"
#include "motion/CamBuilder_TeachmodeRetractSettings.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_TurnEngageRetractBuilder.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using SettingsLines = std::vector<std::string>;

// Gives each test its own operation, made under a group and with a tool. gtest builds a new
// fixture for every test and runs SetUp before the body, so op is null only until then.
struct TeachmodeSettingsFixture : ::testing::Test {
    void SetUp() override
    {
        op = f.make_operation<TTMOPR>("TEACH", f.group("G"), {.tool = f.tool("T")});
        const double axis[3] = {0, 0, 1};
        HOST_set_spindle_matrix(op, HOST_rotation(axis, 90));
    }

    Fixture f;
    TTMOPR* op = nullptr;
};

// One of the two classes, made and reached alike.
struct SettingsKind {
    const char* name;
    // A null first argument makes the builder create its own settings item on the operation, while
    // a given item is bound instead. Both classes come back as the base pointer, so one test body
    // can serve the two.
    std::function<CB::MoveBuilder*(PARAM*, PARAM*)> make;
    // The cast inside is unchecked, so pass only a builder that the same kind's make returned.
    std::function<CB::TurnEngageRetractBuilder*(CB::MoveBuilder*)> sub;
    // Expected in item 3210 of a newly made settings item: 4 for engage, 5 for retract.
    int itemType;
    int motion;
    int typeItem;
    int pointItem;
    // The error number for type 5 with no point. validate_nothrow returns it and commit raises it.
    int missingPoint;
    const char* journalName;
};

// The kind is a function-local static, built on the first call, so its address stays the same. The
// tests depend on this: they hold pointers to it and tell engage from retract by comparing
// addresses.
const SettingsKind& SettingsEngage()
{
    static const SettingsKind kind{
        "engage",
        [](PARAM* item, PARAM* operation) { return CB::TeachmodeEngageSettingsFactory::Create(item, operation); },
        [](CB::MoveBuilder* b) { return static_cast<CB::TeachmodeEngageSettings*>(b)->GetEngageBuilder(); },
        4,
        2,
        1809,
        1207,
        3778105,
        "CAM.TeachmodeEngageSettingsBuilder"};
    return kind;
}

const SettingsKind& SettingsRetract()
{
    static const SettingsKind kind{
        "retract",
        [](PARAM* item, PARAM* operation) { return CB::TeachmodeRetractSettingsFactory::Create(item, operation); },
        [](CB::MoveBuilder* b) { return static_cast<CB::TeachmodeRetractSettings*>(b)->GetRetractBuilder(); },
        5,
        5,
        1816,
        1210,
        3778111,
        "CAM.TeachmodeRetractSettingsBuilder"};
    return kind;
}

// Looks at the whole host and not at one builder, so a loop that expects exactly one item must
// remove the item it kept in the pass before.
std::vector<VORN::OM::Object*> SettingsItems() { return HOST_live_objects(TTMOPR_setting::ClassId); }

TEST_F(TeachmodeSettingsFixture, NewBuilderMakesItsItemAndStaysBoundToIt)
{
    for (const SettingsKind* k : {&SettingsEngage(), &SettingsRetract()}) {
        SCOPED_TRACE(k->name);
        CB::MoveBuilder* b = nullptr;
        // The builder is made inside the journal capture because the creation of the item and the
        // write of its type happen in the factory, before any commit.
        SettingsLines lines = Fixture::journal_of([&] { b = k->make(nullptr, op); });
        // For engage this is "set_int(SETTINGS, 3210, 4)". The comparison below also fixes the
        // order: the item is created first and typed second.
        const std::string item = "set_int(SETTINGS, 3210, " + std::to_string(k->itemType) + ")";
        EXPECT_EQ(mtest::Only(lines, {"TTMOPR_settingFactory", "set_int(SETTINGS, 3210"}),
                  (SettingsLines{"TTMOPR_settingFactory::Create(TEACH)", item}));
        EXPECT_EQ(mtest::JournalName(b), k->journalName);
        auto* setting = dynamic_cast<TTMOPR_setting*>(b->GetParamObject());
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(TTMOPR_item__ask_operation(setting), op);
        EXPECT_EQ(setting->ask_int(3210), k->itemType);
        EXPECT_EQ(b->GetMotionType(), k->motion);
        CB::TurnEngageRetractBuilder* sub = k->sub(b);
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(sub->GetIsTeachmodeSubop());
        // The address comparison gives true for the engage kind and false for the retract kind, so
        // a sub-builder made with the wrong direction fails here.
        EXPECT_EQ(sub->GetIsEngage(), k == &SettingsEngage());
        EXPECT_EQ(b->InitProcessor(), nullptr);
    }
}

TEST_F(TeachmodeSettingsFixture, UncommittedItemGoesWithTheBuilderACommittedOneStays)
{
    for (const SettingsKind* k : {&SettingsEngage(), &SettingsRetract()}) {
        SCOPED_TRACE(k->name);
        // Both baselines are read before the builder exists. Dropping it must return to them,
        // which also covers the sub-builder and the item made along with it.
        const int live = HOST_live_object_count();
        const long memory = HOST_memory_outstanding();
        CB::MoveBuilder* dropped = k->make(nullptr, op);
        ASSERT_EQ(SettingsItems().size(), 1u);
        // No commit came before this, so the destroy has to take the new item with it.
        dropped->destroy();
        EXPECT_TRUE(SettingsItems().empty());
        EXPECT_EQ(HOST_live_object_count(), live);
        EXPECT_EQ(HOST_memory_outstanding(), memory);

        CB::MoveBuilder* kept = k->make(nullptr, op);
        PARAM* item = kept->GetParamObject();
        // The commit returns the tag of the bound item, and from then on the item no longer
        // depends on the builder.
        EXPECT_EQ(kept->commit(), item->ask_object_tag());
        kept->destroy();
        EXPECT_EQ(SettingsItems(), (std::vector<VORN::OM::Object*>{item}));

        // An item given is never the builder's to delete.
        CB::MoveBuilder* given = k->make(item, op);
        EXPECT_EQ(given->GetParamObject(), item);
        given->destroy();
        EXPECT_EQ(SettingsItems().size(), 1u);
        // Removes the kept item by hand. Without this the retract pass would find two items where
        // it expects one.
        item->cascade_destroy();
    }
}

TEST_F(TeachmodeSettingsFixture, TypeFiveWithoutPointFailsValidationAndCommit)
{
    for (const SettingsKind* k : {&SettingsEngage(), &SettingsRetract()}) {
        SCOPED_TRACE(k->name);
        CB::MoveBuilder* b = k->make(nullptr, op);
        CB::TurnEngageRetractBuilder* sub = k->sub(b);
        // The type is set through the sub-builder, but the checks below go through the outer
        // builder, so its validation has to include the sub-builder's.
        sub->SetEngageRetractType(static_cast<CB::JA_TURN_ENGAGE_RETRACT_BUILDER_types>(5));
        EXPECT_EQ(b->validate_nothrow(), k->missingPoint);
        EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), k->missingPoint);
        // Not committed: the item still goes with the builder.
        sub->SetPoint(op->ask_object_tag());
        EXPECT_EQ(b->validate_nothrow(), 0);
        b->destroy();
        EXPECT_TRUE(SettingsItems().empty());
    }
}

TEST_F(TeachmodeSettingsFixture, EngageReadsTheItemsOwnItemsAndWritesThemBack)
{
    TTMOPR_setting* item = TTMOPR_settingFactory::Create(op);
    // The item's own tag is used as the point: a live tag that can be recognised when it is read
    // back.
    const tag_t point = item->ask_object_tag();
    const double offset[2] = {1.5, -0.5};
    item->set_int(3210, 4);
    item->set_int(1809, 5);
    item->set_length_array(3500, 2, offset);
    item->set_int(3680, 1);
    item->set_real(1406, 30);
    item->set_real(1339, 2.5);
    item->set_tag(1207, point);
    item->set_int(3263, 1);
    item->set_real(3264, 0.75);

    // The item is filled before this call because the builder reads it on creation: 1809 gives the
    // type 5, 1207 the point and 1339 the distance 2.5.
    auto* b = CB::TeachmodeEngageSettingsFactory::Create(item, op);
    CB::TurnEngageRetractBuilder* engage = b->GetEngageBuilder();
    EXPECT_EQ(engage->GetEngageRetractType(), 5);
    EXPECT_EQ(engage->GetPoint(), point);
    EXPECT_EQ(engage->GetDistance(), 2.5);
    EXPECT_EQ(b->validate_nothrow(), 0);

    // A commit without edits writes each of them back, with the values read.
    SettingsLines writes;
    // Keeps the lines that start with "set_" and name the settings item, which drops reads and
    // writes to other objects.
    for (const std::string& line : Fixture::journal_of([&] { b->commit(); }))
        if (line.rfind("set_", 0) == 0 && line.find("(SETTINGS, ") != std::string::npos)
            writes.push_back(line);
    for (int index : {1809, 3500, 3680, 1406, 1339, 1207, 3263, 3264}) {
        // The trailing comma ends the index, so 1809 cannot match a longer number that begins with
        // the same digits.
        const std::string at = "(SETTINGS, " + std::to_string(index) + ",";
        EXPECT_TRUE(std::any_of(writes.begin(), writes.end(),
                                [&](const std::string& l) { return l.find(at) != std::string::npos; }))
            << index;
    }
    EXPECT_EQ(item->ask_int(1809), 5);
    // The value of 1406 is compared with a tolerance, while the other reals must come back
    // exactly.
    EXPECT_NEAR(item->ask_real(1406), 30, 1e-9);
    EXPECT_EQ(item->ask_real(1339), 2.5);
    EXPECT_EQ(item->ask_tag(1207), point);
    EXPECT_EQ(item->ask_int(3263), 1);
    EXPECT_EQ(item->ask_real(3264), 0.75);
    // The retract's own items were not touched.
    EXPECT_FALSE(item->has_local_value(1816));
}

TEST_F(TeachmodeSettingsFixture, RegisteredWithOneAttributeUnderTheMoveBase)
{
    // One pass per class: each has to be registered directly under the move base and to add a
    // single attribute of its own.
    for (int* id : {&CB::TeachmodeEngageSettingsClassId, &CB::TeachmodeRetractSettingsClassId}) {
        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(*id, &info));
        EXPECT_EQ(info.parent, std::string("VORN::CamBuilder::MoveBuilder"));
        EXPECT_EQ(info.attributeCount, 1);
    }
}

} // namespace
