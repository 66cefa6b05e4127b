// Display options of operations and methods: the small display items, the operation's display options over the
// three display records (copy on write), the path normal in the WCS, process display, and the path colours.
#include "corvane/display.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "kelmora/update.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_DisplayPaint.hpp"
#include "toolpath/CamBuilder_DisplayPath.hpp"
#include "toolpath/CamBuilder_DisplaySilhouette.hpp"
#include "toolpath/CamBuilder_DisplayTool.hpp"
#include "toolpath/CamBuilder_OperationDisplayOptionsBuilder.hpp"
#include "toolpath/CamBuilder_OperationPathDisplayColorsBuilder.hpp"
#include "toolpath/CamBuilder_PathDisplayColors.hpp"
#include "wendal/wcs.hpp"

#include <gtest/gtest.h>
#include <array>
#include <functional>
#include <string>
#include <vector>

// The display options with their creation open to a test, to run it a second time.
namespace VORN::CamBuilder {
extern int ReopenedDisplayOptionsClassId;
class ReopenedDisplayOptions : public OperationDisplayOptionsBuilder {
    MERROW_OM_CLASS(ReopenedDisplayOptions);

public:
    // Opens the protected creation step, so that a test can run it again on a builder the factory
    // has already finished.
    void InitCreateAgain(PARAM* param) { InitCreate(param); }

protected:
    ReopenedDisplayOptions(int a, void* b) : OperationDisplayOptionsBuilder(a, b) {}
    void InitCreate(PARAM* param) { OperationDisplayOptionsBuilder::InitCreate(param); }
};
class ReopenedDisplayOptionsFactory {
public:
    static ReopenedDisplayOptions* Create(PARAM* param);
};
MERROW_CLASS_RECORD(ReopenedDisplayOptions);
MERROW_FACTORY(ReopenedDisplayOptions, (PARAM * param), (param));
// Registered under the base class's schema name, since this class adds no fields of its own.
MERROW_CLASS_SCHEMA(ReopenedDisplayOptions, "VORN::CamBuilder::OperationDisplayOptionsBuilder");
} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;

// Records of a group (or any PARAM) with chosen fields.
CPARAM_disp_path* DisplayOptionsPathRecord(PARAM* holder, short type, short speed, double silhouette)
{
    // The record is filled before it is attached to the holder. The returned pointer stays the
    // attached record, so a test can change further fields through it or check later whether a
    // commit wrote to it in place. Attached to a group, the record is also what an operation below
    // it reads until it has one of its own.
    auto* r = static_cast<CPARAM_disp_path*>(PARAM_create_display_record(holder, PARAM_DISP_PATH_ITEM));
    r->set_type(type);
    r->set_speed(speed);
    r->set_silhouette(silhouette);
    const double up[3] = {0, 0, 1}; // a zero normal reads as the machine's Z axis
    r->set_normal(up);
    PARAM_set_display_record(holder, PARAM_DISP_PATH_ITEM, r);
    return r;
}

CPARAM_disp_tool* DisplayOptionsToolRecord(PARAM* holder, short type, int frequency)
{
    // Works as for the path record; fields that are not set here stay as the creation call leaves
    // them.
    auto* r = static_cast<CPARAM_disp_tool*>(PARAM_create_display_record(holder, PARAM_DISP_TOOL_ITEM));
    r->set_type(type);
    r->set_frequency(frequency);
    PARAM_set_display_record(holder, PARAM_DISP_TOOL_ITEM, r);
    return r;
}

CPARAM_disp_pattern* DisplayOptionsPatternRecord(PARAM* holder, int frequency)
{
    // Sets the frequency alone. A test that needs offsets, a file or a type sets them through the
    // returned pointer after the record is attached.
    auto* r = static_cast<CPARAM_disp_pattern*>(PARAM_create_display_record(holder, PARAM_DISP_PATTERN_ITEM));
    r->set_frequency(frequency);
    PARAM_set_display_record(holder, PARAM_DISP_PATTERN_ITEM, r);
    return r;
}

// The journal lines that write display records or the items that point at them.
Lines DisplayRecordWrites(const Lines& lines)
{
    return mtest::Only(lines, {"CPARAM_disp_", "set_tag_value(O, 5,", "set_tag_value(O, 6,", "set_tag_value(O, 7,"});
}

std::array<double, 3> DisplayOptionsDirection(tag_t direction)
{
    // Returned as an array so that a test can compare all three components at once; it starts as
    // zeros.
    std::array<double, 3> v{};
    DIRR_ask_direction(direction, v.data());
    return v;
}

std::string DisplayOptionsAttributes(const VORN::OM::Object* o)
{
    // One name=value line per attribute, so that comparing two texts taken at different times
    // covers all the attributes the host lists, without naming them in the test.
    std::string text;
    for (const HOST_Attribute& a : HOST_attributes(o))
        text += a.name + "=" + a.value + "\n";
    return text;
}

class DisplayOptionsTest : public ::testing::Test {
protected:
    mtest::Fixture f;
    // The operation sits below the group, which is what lets a record set on the group be read
    // through the operation as inherited.
    NCGRP* group = f.group("G");
    OPR* op = f.operation("O", group);
};

TEST_F(DisplayOptionsTest, NullArgumentsRaiseEachClassesText)
{
    // Six of the creators are given no PARAM; the last takes a colours builder instead, which is
    // why its text speaks of a builder object. The error number is the same for all seven, so the
    // text alone tells which class refused.
    const struct {
        const char* text;
        std::function<void()> create;
    } cases[] = {
        {"DisplayTool Builder class received no PARAM object.", [] { CB::DisplayToolFactory::Create(nullptr); }},
        {"DisplayPath Builder class received no PARAM object.", [] { CB::DisplayPathFactory::Create(nullptr); }},
        {"DisplayPaint Builder class received no PARAM object.", [] { CB::DisplayPaintFactory::Create(nullptr); }},
        {"DisplaySilhouette Builder class received no PARAM object.",
         [] { CB::DisplaySilhouetteFactory::Create(nullptr); }},
        {"OperationDisplayOptionsBuilder class received no PARAM object.",
         [] { CB::OperationDisplayOptionsBuilderFactory::Create(nullptr); }},
        {"PathDisplayColors Builder class received no PARAM object.",
         [] { CB::PathDisplayColorsFactory::Create(nullptr); }},
        {"OperationPathDisplayColorsBuilder class received no builder object.",
         [] { CB::OperationPathDisplayColorsBuilderFactory::Create(nullptr); }},
    };
    // Taken before the first attempt. A creation that throws must leave no half-made builder
    // behind, so the count has to be the same after each case.
    const int live = HOST_live_object_count();
    for (const auto& c : cases) {
        VORN::ERROR::Exception e = mtest::Raised(c.create);
        EXPECT_EQ(e.Number(), 3775002) << c.text;
        EXPECT_EQ(e.Message(), c.text);
        EXPECT_EQ(HOST_live_object_count(), live) << c.text;
    }
}

TEST_F(DisplayOptionsTest, CreationMakesEveryItemAndAnswersTheJournalNames)
{
    CB::OperationDisplayOptionsBuilder* b = CB::OperationDisplayOptionsBuilderFactory::Create(op);
    ASSERT_NE(b->GetPathDisplayColorsBuilder(), nullptr);
    ASSERT_NE(b->GetOperationPathDisplayColorsBuilder(), nullptr);
    // The wrapper must point at the very colours builder the options hand out; with a second one,
    // colours set through the options would be missed by the wrapper's commit.
    EXPECT_EQ(b->GetOperationPathDisplayColorsBuilder()->GetPathDisplayColorsBuilder(), b->GetPathDisplayColorsBuilder());
    EXPECT_EQ(b->GetPathDisplayColorsBuilder()->GetColorCommon(), 1);
    EXPECT_EQ(b->validate_nothrow(), 0);

    const struct {
        // Typed on the common base class, so that builders of different classes fit into one
        // table.
        VORN::OM::TaggedObject* builder;
        const char* name;
    } names[] = {{b, "CAM.OperationDisplayOptionsBuilder"},
                 {b->GetDisplayToolBuilder(), "CAM.DisplayTool"},
                 {b->GetDisplayPathBuilder(), "CAM.DisplayPath"},
                 {b->GetDisplayPaintBuilder(), "CAM.DisplayPaint"},
                 {b->GetDisplaySilhouetteBuilder(), "CAM.DisplaySilhouette"},
                 {b->GetPathDisplayColorsBuilder(), "CAM.PathDisplayColors"},
                 {b->GetOperationPathDisplayColorsBuilder(), "CAM.OperationPathDisplayColorsBuilder"}};
    for (const auto& n : names) {
        ASSERT_NE(n.builder, nullptr) << n.name;
        EXPECT_EQ(mtest::JournalName(n.builder), n.name);
    }

    // An operation builder hands its display options the same items.
    EXPECT_EQ(b->GetDisplayToolBuilder()->GetToolDisplayType(), 1); // the core's template record
    EXPECT_EQ(b->GetDisplayPathBuilder()->GetDisplaySpeed(), 10);
    EXPECT_DOUBLE_EQ(b->GetDisplaySilhouetteBuilder()->GetPercentTool(), 100.0);
}

TEST_F(DisplayOptionsTest, ASecondCreationKeepsTheItemsAndReadsAgain)
{
    CB::ReopenedDisplayOptions* b = CB::ReopenedDisplayOptionsFactory::Create(op);
    // Held as plain addresses, so that builders of different types compare as one vector. Equal
    // vectors mean that the second creation made no new items in place of the old ones.
    const std::vector<void*> before = {b->GetDisplayToolBuilder(), b->GetDisplayPathBuilder(),
                                       b->GetDisplayPaintBuilder(), b->GetDisplaySilhouetteBuilder(),
                                       b->GetPathDisplayColorsBuilder(), b->GetOperationPathDisplayColorsBuilder()};
    // Set between the two creations: the frequency 4 can be seen at the end only if the second
    // creation reads the records afresh.
    DisplayOptionsPatternRecord(op, 4);
    b->InitCreateAgain(op);
    const std::vector<void*> after = {b->GetDisplayToolBuilder(), b->GetDisplayPathBuilder(),
                                      b->GetDisplayPaintBuilder(), b->GetDisplaySilhouetteBuilder(),
                                      b->GetPathDisplayColorsBuilder(), b->GetOperationPathDisplayColorsBuilder()};
    EXPECT_EQ(after, before);
    EXPECT_EQ(b->GetPatternDisplayFrequency(), 4);
}

// Each reading of the records makes a path vector of the builder's own: the first reading's and the later ones' go
// with the builder at the update, but one another operation's item holds.
TEST_F(DisplayOptionsTest, EveryPathVectorTheBuilderMadeGoesWithItButOneAnotherHolds)
{
    CB::ReopenedDisplayOptions* b = CB::ReopenedDisplayOptionsFactory::Create(op);
    // Creation makes the first vector and two more readings make one each, so there are three
    // tags. They must differ from each other, or the loop below could not tell which of them was
    // kept.
    std::vector<tag_t> made = {b->GetPathVector()};
    for (int k = 0; k < 2; ++k) {
        b->InitCreateAgain(op);
        made.push_back(b->GetPathVector());
    }
    for (std::size_t k = 0; k < made.size(); ++k)
        for (std::size_t j = k + 1; j < made.size(); ++j)
            ASSERT_NE(made[k], made[j]);
    // Each round takes a new builder with three vectors and lets another operation hold one of
    // them: the first, then the second, then the third. That way the exception is tested for the
    // vector of creation as well as for those of later readings.
    for (std::size_t held = 0; held < made.size(); ++held) {
        SCOPED_TRACE(held);
        CB::ReopenedDisplayOptions* c = CB::ReopenedDisplayOptionsFactory::Create(op);
        std::vector<tag_t> own = {c->GetPathVector()};
        for (int k = 0; k < 2; ++k) {
            c->InitCreateAgain(op);
            own.push_back(c->GetPathVector());
        }
        OPR* other = f.operation("HOLDER", group);
        // This reference from another operation is what must keep the vector alive once its maker
        // has gone.
        other->set_tag_value(1202, own[held]);
        c->destroy();
        // The update has to run before the check, because the builder's vectors go at the update
        // and not at the call of destroy.
        UPDATE_do_update();
        for (std::size_t k = 0; k < own.size(); ++k)
            EXPECT_EQ(TAG_ask_pointer_of_tag(own[k]) != nullptr, k == held) << k;
    }
    // The first builder was left alone through all the rounds. Nobody else holds its three
    // vectors, so all of them must go now.
    b->destroy();
    UPDATE_do_update();
    for (tag_t t : made)
        EXPECT_EQ(TAG_ask_pointer_of_tag(t), nullptr);
}

TEST_F(DisplayOptionsTest, StoredSpeedsOutsideOneToNineReadAsTen)
{
    // Values from 1 to 9 come through as stored; 0, -3 and 12 read as 10, which is also what a
    // stored 10 gives. The reading thus stays within the range 1 to 10 that validation accepts.
    const struct {
        short stored;
        int read;
    } cases[] = {{0, 10}, {1, 1}, {9, 9}, {10, 10}, {12, 10}, {-3, 10}};
    for (const auto& c : cases) {
        // The record goes to the group, so both readers below get it by inheritance: the path item
        // made alone and the one inside the display options.
        DisplayOptionsPathRecord(group, 1, c.stored, 50);
        EXPECT_EQ(CB::DisplayPathFactory::Create(op)->GetDisplaySpeed(), c.read) << c.stored;
        EXPECT_EQ(CB::OperationDisplayOptionsBuilderFactory::Create(op)->GetDisplayPathBuilder()->GetDisplaySpeed(),
                  c.read)
            << c.stored;
    }
}

TEST_F(DisplayOptionsTest, ValidationCodesAtTheirBoundaries)
{
    CB::OperationDisplayOptionsBuilder* b = CB::OperationDisplayOptionsBuilderFactory::Create(op);
    CB::DisplayTool* tool = b->GetDisplayToolBuilder();
    CB::DisplayPath* path = b->GetDisplayPathBuilder();
    CB::DisplaySilhouette* silhouette = b->GetDisplaySilhouetteBuilder();
    // Speed is valid from 1 to 10 and percent from 1 to 100, ends included; frequency is valid
    // from 0 up. Each case names the item it changes, and the code is expected from that item as
    // well as from the options that contain it.
    const struct {
        const char* what;
        std::function<void()> set;
        CB::CamCiBaseBuilder* item;
        int code;
    } cases[] = {
        {"speed 1", [&] { path->SetDisplaySpeed(1); }, path, 0},
        {"speed 10", [&] { path->SetDisplaySpeed(10); }, path, 0},
        {"speed 11", [&] { path->SetDisplaySpeed(11); }, path, 3779103},
        {"speed 0", [&] { path->SetDisplaySpeed(0); }, path, 3779103},
        {"percent 1", [&] { silhouette->SetPercentTool(1.0); }, silhouette, 0},
        {"percent 100", [&] { silhouette->SetPercentTool(100.0); }, silhouette, 0},
        {"percent 0.5", [&] { silhouette->SetPercentTool(0.5); }, silhouette, 3779104},
        {"percent 100.5", [&] { silhouette->SetPercentTool(100.5); }, silhouette, 3779104},
        {"frequency 0", [&] { tool->SetToolDisplayFrequency(0); }, tool, 0},
        {"frequency -1", [&] { tool->SetToolDisplayFrequency(-1); }, tool, 3779101},
    };
    for (const auto& c : cases) {
        // Undone after each case, so that a bad value from one case cannot give its code in the
        // next.
        UNDO_PYX_mark_t mark = f.mark();
        c.set();
        EXPECT_EQ(c.item->validate_nothrow(), c.code) << c.what;
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.what;
        f.undo_to(mark);
    }

    // The pattern frequency comes ahead of a failing tool item; a commit throws on it and writes nothing.
    tool->SetToolDisplayFrequency(-1);
    // Both frequencies are bad now, and the pattern's code 3779102 hides the tool's 3779101. Once
    // the pattern is valid again, the tool's code comes through.
    b->SetPatternDisplayFrequency(-1);
    EXPECT_EQ(b->validate_nothrow(), 3779102);
    b->SetPatternDisplayFrequency(0);
    EXPECT_EQ(b->validate_nothrow(), 3779101);
    const std::string before = HOST_param_text(op);
    // Started after the setters, so the journal holds what the commit alone does. It must stay
    // empty although the commit throws, which shows that the checks run ahead of the first write.
    f.start_journal();
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3779101);
    EXPECT_EQ(f.journal_lines(), Lines{});
    EXPECT_EQ(HOST_param_text(op), before);
    // Told to skip validation, it writes what it holds.
    b->SetSkipValidationOnCommit(true);
    b->CommitTo();
    EXPECT_EQ(static_cast<CPARAM_disp_tool*>(PARAM_ask_display_record(op, PARAM_DISP_TOOL_ITEM))->ask_frequency(), -1);
}

TEST_F(DisplayOptionsTest, ANegativeStoredPatternFrequencyReadsAsZero)
{
    // The -5 is turned into 0 on reading; taken over as it stands it would fail validation with
    // 3779102, and an untouched operation could not be committed. The other pattern fields come
    // through as stored.
    CPARAM_disp_pattern* record = DisplayOptionsPatternRecord(op, -5);
    const double offsets[3] = {1.5, -2, 3};
    record->set_offsets(offsets);
    record->set_file("pattern.dat");
    record->set_type(2);
    CB::OperationDisplayOptionsBuilder* b = CB::OperationDisplayOptionsBuilderFactory::Create(op);
    EXPECT_EQ(b->GetPatternDisplayFrequency(), 0);
    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_EQ(b->GetPatternDisplayType(), 2);
    EXPECT_STREQ(b->GetPatternFile(), "pattern.dat");
    EXPECT_DOUBLE_EQ(b->GetPatternXOffset(), 1.5);
    EXPECT_DOUBLE_EQ(b->GetPatternYOffset(), -2.0);
    EXPECT_DOUBLE_EQ(b->GetPatternZOffset(), 3.0);
}

TEST_F(DisplayOptionsTest, RecordsSharedWithTheGroupAreCopiedBeforeTheirFirstChange)
{
    CPARAM_disp_path* groupPath = DisplayOptionsPathRecord(group, 2, 7, 40);
    CPARAM_disp_tool* groupTool = DisplayOptionsToolRecord(group, 1, 3);
    CB::OperationDisplayOptionsBuilder* b = CB::OperationDisplayOptionsBuilderFactory::Create(op);

    // Unchanged: the shared records stay the group's.
    Lines unchanged = DisplayRecordWrites(f.journal_of([&] { b->CommitTo(); }));
    // The comparison is narrowed to the path and tool records, the two that the group was given
    // above.
    EXPECT_EQ(mtest::Only(unchanged, {"CPARAM_disp_path", "CPARAM_disp_tool", "set_tag_value(O, 5,",
                                      "set_tag_value(O, 6,"}),
              Lines{});
    EXPECT_TRUE(PARAM_is_display_record_inherited(op, PARAM_DISP_PATH_ITEM));
    EXPECT_EQ(PARAM_ask_display_record(op, PARAM_DISP_PATH_ITEM), groupPath);
    EXPECT_EQ(PARAM_ask_display_record(op, PARAM_DISP_TOOL_ITEM), groupTool);

    // One value changed: the operation takes a copy that carries every value of the builder.
    b->GetDisplayPathBuilder()->SetDisplaySpeed(5);
    b->GetDisplayPaintBuilder()->SetArrowDisplay(true);
    b->CommitTo();
    auto* own = static_cast<CPARAM_disp_path*>(PARAM_ask_display_record(op, PARAM_DISP_PATH_ITEM));
    ASSERT_NE(own, groupPath);
    EXPECT_FALSE(PARAM_is_display_record_inherited(op, PARAM_DISP_PATH_ITEM));
    EXPECT_EQ(own->ask_speed(), 5);
    EXPECT_EQ(own->ask_type(), 2);
    EXPECT_DOUBLE_EQ(own->ask_silhouette(), 40.0);
    EXPECT_TRUE(own->ask_arrow_display());
    EXPECT_EQ(groupPath->ask_speed(), 7);
    EXPECT_FALSE(groupPath->ask_arrow_display());
    EXPECT_EQ(PARAM_ask_display_record(op, PARAM_DISP_TOOL_ITEM), groupTool);

    // Its own record is written in place from then on.
    b->GetDisplayPathBuilder()->SetDisplaySpeed(6);
    b->CommitTo();
    EXPECT_EQ(PARAM_ask_display_record(op, PARAM_DISP_PATH_ITEM), own);
    EXPECT_EQ(own->ask_speed(), 6);
}

TEST_F(DisplayOptionsTest, AnItemWithoutARecordGetsOneAtCommit)
{
    // Without templates neither the operation nor its group has a record to read, so the builders
    // show their own defaults: tool type 0, speed 10, frequency 0.
    HOST_set_display_templates(false);
    CB::OperationDisplayOptionsBuilder* b = CB::OperationDisplayOptionsBuilderFactory::Create(op);
    EXPECT_EQ(b->GetDisplayToolBuilder()->GetToolDisplayType(), 0);
    EXPECT_EQ(b->GetDisplayPathBuilder()->GetDisplaySpeed(), 10);
    EXPECT_EQ(b->GetPatternDisplayFrequency(), 0);
    b->GetDisplaySilhouetteBuilder()->SetPercentTool(25);
    b->CommitTo();
    // Only the silhouette was changed, yet all three records are made. They belong to the
    // operation, and the group still has none, so other operations below the group are not
    // affected.
    for (int item : {PARAM_DISP_PATH_ITEM, PARAM_DISP_TOOL_ITEM, PARAM_DISP_PATTERN_ITEM}) {
        ASSERT_NE(PARAM_ask_display_record(op, item), nullptr) << item;
        EXPECT_FALSE(PARAM_is_display_record_inherited(op, item)) << item;
        EXPECT_EQ(PARAM_ask_display_record(group, item), nullptr) << item;
    }
    auto* path = static_cast<CPARAM_disp_path*>(PARAM_ask_display_record(op, PARAM_DISP_PATH_ITEM));
    // Nobody set the speed: the new record gets the default the builder showed, not a zero.
    EXPECT_EQ(path->ask_speed(), 10);
    EXPECT_DOUBLE_EQ(path->ask_silhouette(), 25.0);

    // The small items follow the same rule over a method group.
    NCGRP* method = f.method("M");
    CB::DisplayTool* tool = CB::DisplayToolFactory::Create(method);
    tool->SetToolDisplayFrequency(4);
    tool->CommitTo();
    ASSERT_NE(PARAM_ask_display_record(method, PARAM_DISP_TOOL_ITEM), nullptr);
    EXPECT_EQ(static_cast<CPARAM_disp_tool*>(PARAM_ask_display_record(method, PARAM_DISP_TOOL_ITEM))->ask_frequency(), 4);
}

TEST_F(DisplayOptionsTest, SmallItemsCopyTheTemplateBeforeTheyChangeIt)
{
    NCGRP* method = f.method("M");
    VORN::OM::TaggedObject* shared = HOST_display_template(PARAM_DISP_PATH_ITEM);
    CB::DisplayPath* path = CB::DisplayPathFactory::Create(method);
    CB::DisplayPaint* paint = CB::DisplayPaintFactory::Create(method);
    CB::DisplaySilhouette* silhouette = CB::DisplaySilhouetteFactory::Create(method);
    // The three builders read the same template record. With nothing changed their commits must
    // write nothing, or the method would get a copy it does not need.
    EXPECT_EQ(DisplayRecordWrites(f.journal_of([&] {
                  path->CommitTo();
                  paint->CommitTo();
                  silhouette->CommitTo();
              })),
              Lines{});

    path->SetDisplaySpeed(3);
    paint->SetFeedDisplay(true);
    silhouette->SetPercentTool(60);
    // The first commit gives the method its own copy, and the next two must write into that copy.
    // If one of them started from the template again, or wrote back fields it does not own, the
    // speed 3 or the feed display would be lost by the last check.
    path->CommitTo();
    paint->CommitTo();
    silhouette->CommitTo();
    auto* own = static_cast<CPARAM_disp_path*>(PARAM_ask_display_record(method, PARAM_DISP_PATH_ITEM));
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->ask_speed(), 3);
    EXPECT_TRUE(own->ask_feed_display());
    EXPECT_DOUBLE_EQ(own->ask_silhouette(), 60.0);
    // The template serves every object without a record of its own, so a write to it would change
    // objects that were not committed.
    auto* original = static_cast<CPARAM_disp_path*>(shared);
    EXPECT_EQ(original->ask_speed(), 10);
    EXPECT_FALSE(original->ask_feed_display());
    EXPECT_DOUBLE_EQ(original->ask_silhouette(), 100.0);
}

TEST_F(DisplayOptionsTest, LatheOperationsShowAndWriteAnyToolTypeAsOne)
{
    // Subtypes 320 and 1400 are treated as lathe operations. The stored tool type is 3 in all the
    // cases: the lathe ones show 1 and write 1 back at the commit, although no setter was called,
    // while 110 keeps its 3.
    const struct {
        int subtype;
        int shown;
        int lathFlag;
        short written;
    } cases[] = {{320, 1, 1, 1}, {1400, 1, 1, 1}, {110, 3, 0, 3}};
    for (const auto& c : cases) {
        OPR* o = f.operation("O", group);
        HOST_set_subtype(o, c.subtype);
        // The record belongs to the operation itself, so the commit writes it in place and this
        // pointer can be read again afterwards. The frequency 2 must come through unharmed when
        // the type is rewritten.
        CPARAM_disp_tool* record = DisplayOptionsToolRecord(o, 3, 2);
        CB::OperationDisplayOptionsBuilder* b = CB::OperationDisplayOptionsBuilderFactory::Create(o);
        EXPECT_EQ(b->GetDisplayToolBuilder()->GetToolDisplayType(), c.shown) << c.subtype;
        EXPECT_EQ(b->GetLathFlag(), c.lathFlag) << c.subtype;
        EXPECT_EQ(b->GetOperationType(), c.subtype);
        b->CommitTo();
        EXPECT_EQ(record->ask_type(), c.written) << c.subtype;
        EXPECT_EQ(record->ask_frequency(), 2) << c.subtype;
    }
}

TEST_F(DisplayOptionsTest, ThePathNormalIsReadInTheWcsAndWrittenAbsolute)
{
    // The WCS turned +90 degrees about Z: its X axis is the absolute Y axis.
    const double origin[3] = {0, 0, 0};
    // The rows are the axes of the WCS: X is (0, 1, 0), Y is (-1, 0, 0), Z is (0, 0, 1). The
    // stored normal (1, 0, 0) has the products 0, -1 and 0 with them, which are the I, J and K
    // expected below.
    const double turned[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    HOST_set_wcs(origin, turned);
    CPARAM_disp_path* record = DisplayOptionsPathRecord(op, 1, 5, 50);
    const double normal[3] = {1, 0, 0};
    record->set_normal(normal);
    record->set_normal_type(1);

    CB::OperationDisplayOptionsBuilder* b = CB::OperationDisplayOptionsBuilderFactory::Create(op);
    EXPECT_EQ(b->GetPathNormalType(), 1);
    EXPECT_NEAR(b->GetPathI(), 0.0, 1e-12);
    EXPECT_NEAR(b->GetPathJ(), -1.0, 1e-12);
    EXPECT_NEAR(b->GetPathK(), 0.0, 1e-12);
    // The vector is made from the WCS components, so it points along (0, -1, 0) and not along the
    // stored normal.
    const std::array<double, 3> vector = DisplayOptionsDirection(b->GetPathVector());
    EXPECT_NEAR(vector[1], -1.0, 1e-12);

    // Unchanged, it writes nothing; once the record is written the components are the absolute ones.
    EXPECT_EQ(DisplayRecordWrites(f.journal_of([&] { b->CommitTo(); })), Lines{});
    // Changing the speed makes the commit write the path record, normal included. The -1 along the
    // WCS Y axis (-1, 0, 0) turns back into the absolute (1, 0, 0), so reading and writing cancel
    // out.
    b->GetDisplayPathBuilder()->SetDisplaySpeed(6);
    b->CommitTo();
    double written[3];
    record->ask_normal(written);
    EXPECT_NEAR(written[0], 1.0, 1e-12);
    EXPECT_NEAR(written[1], 0.0, 1e-12);
    EXPECT_NEAR(written[2], 0.0, 1e-12);
    EXPECT_EQ(record->ask_normal_type(), 1);
    EXPECT_NEAR(b->GetPathI(), 1.0, 1e-12);
    EXPECT_NEAR(b->GetPathJ(), 0.0, 1e-12);

    // An axis serves as well as a direction; any other object gives no normal.
    b->SetPathVector(HOST_create_axis({0, 0, 0}, {0, 0, 1}));
    b->CommitTo();
    record->ask_normal(written);
    EXPECT_NEAR(written[2], 1.0, 1e-12);
    b->SetPathVector(HOST_create_point(1, 2, 3));
    b->CommitTo();
    record->ask_normal(written);
    // The sum of squares is zero only if all three components are, and it does not mind a negative
    // zero.
    EXPECT_EQ(written[0] * written[0] + written[1] * written[1] + written[2] * written[2], 0.0);
}

TEST_F(DisplayOptionsTest, AZeroNormalTakesTheMachineZAxis)
{
    CPARAM_disp_path* record = DisplayOptionsPathRecord(op, 1, 5, 50);
    const double zero[3] = {0, 0, 0};
    record->set_normal(zero);
    CB::OperationDisplayOptionsBuilder* b = CB::OperationDisplayOptionsBuilderFactory::Create(op);
    // The vector takes the machine's Z axis while the component K stays at the 0 that was stored.
    // The vector and the three components can therefore differ after reading a zero normal.
    EXPECT_EQ(DisplayOptionsDirection(b->GetPathVector()), (std::array<double, 3>{0, 0, 1}));
    EXPECT_EQ(b->GetPathK(), 0.0);

    // X along X, Y along Z: Z along -Y.
    op->set_tag_value(59, HOST_create_csys({5, 5, 5}, {1, 0, 0}, {0, 0, 1}));
    // A new builder is needed, since the vector of the first was made from the axis in force when
    // it read the record.
    b = CB::OperationDisplayOptionsBuilderFactory::Create(op);
    const std::array<double, 3> z = DisplayOptionsDirection(b->GetPathVector());
    EXPECT_NEAR(z[0], 0.0, 1e-12);
    EXPECT_NEAR(z[1], -1.0, 1e-12);
    EXPECT_NEAR(z[2], 0.0, 1e-12);
}

TEST_F(DisplayOptionsTest, ProcessDisplayItemsByOperationType)
{
    // The subtype decides which items are read and written: 307 goes with the cut regions, 325
    // with the uncut regions, 308 and 309 with pause and refresh. Subtype 110 has all four, 260
    // lacks 325, 210 and 211 have just the last two, and 264 has none.
    const struct {
        int subtype;
        bool included;
        Lines writes;
        bool cutRegions, uncutRegions;
    } cases[] = {
        {110, true, {"set_int(O, 307, 1)", "set_int(O, 308, 1)", "set_int(O, 309, 1)", "set_int(O, 325, 1)"}, true, true},
        {260, true, {"set_int(O, 307, 1)", "set_int(O, 308, 1)", "set_int(O, 309, 1)"}, true, false},
        {210, true, {"set_int(O, 308, 1)", "set_int(O, 309, 1)"}, false, false},
        {211, true, {"set_int(O, 308, 1)", "set_int(O, 309, 1)"}, false, false},
        {264, false, {}, false, false},
    };
    for (const auto& c : cases) {
        OPR* o = f.operation("O", group);
        HOST_set_subtype(o, c.subtype);
        // All four items are stored as 1, so a getter that answers false shows that the builder
        // does not read that item for this subtype.
        for (int item : {307, 308, 309, 325})
            o->set_int(item, 1);
        CB::OperationDisplayOptionsBuilder* b = CB::OperationDisplayOptionsBuilderFactory::Create(o);
        EXPECT_EQ(b->GetIncludeProcessDisplay(), c.included) << c.subtype;
        EXPECT_EQ(b->GetDisplayCutRegions(), c.cutRegions) << c.subtype;
        EXPECT_EQ(b->GetDisplayUncutRegions(), c.uncutRegions) << c.subtype;
        EXPECT_EQ(b->GetPauseAfterDisplay(), c.included) << c.subtype;
        EXPECT_EQ(b->GetRefreshBeforeDisplay(), c.included) << c.subtype;
        // All four are switched on, even where the subtype has no such item. The commit must leave
        // those out, so the journal has to show exactly the writes listed for the case.
        b->SetDisplayCutRegions(true);
        b->SetDisplayUncutRegions(true);
        b->SetPauseAfterDisplay(true);
        b->SetRefreshBeforeDisplay(true);
        EXPECT_EQ(mtest::Only(f.journal_of([&] { b->CommitTo(); }), {"set_int("}), c.writes) << c.subtype;
    }
}

TEST_F(DisplayOptionsTest, TheSuppressionFlagIsReadAndWritten)
{
    // The flag is set on the operation before the builder is made, because creation is what reads
    // it; the commit writes it back.
    OPR_set_suppress_path_display(op, true);
    CB::OperationDisplayOptionsBuilder* b = CB::OperationDisplayOptionsBuilderFactory::Create(op);
    EXPECT_TRUE(b->GetSuppressPathDisplay());
    b->SetSuppressPathDisplay(false);
    b->CommitTo();
    EXPECT_FALSE(OPR_ask_suppress_path_display(op));
}

TEST_F(DisplayOptionsTest, AnOperationCommitWritesItsDisplayOptions)
{
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(op);
    b->GetDisplayOptionBuilder()->GetDisplayPathBuilder()->SetDisplaySpeed(4);
    // Committing the operation builder is enough: it passes the commit on to its display options,
    // and the validation below likewise gives back the code of an item two levels down.
    b->commit();
    EXPECT_EQ(static_cast<CPARAM_disp_path*>(PARAM_ask_display_record(op, PARAM_DISP_PATH_ITEM))->ask_speed(), 4);
    b->GetDisplayOptionBuilder()->GetDisplaySilhouetteBuilder()->SetPercentTool(0.5);
    EXPECT_EQ(b->validate_nothrow(), 3779104);
}

// The operation's commit checks its display options with its own checks, before its first write: told to skip
// them, it writes the display options whole; else it refuses them before anything is written.
TEST_F(DisplayOptionsTest, AnOperationCommitChecksItsDisplayOptionsBeforeItsFirstWrite)
{
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(op);
    b->GetDisplayOptionBuilder()->GetDisplaySilhouetteBuilder()->SetPercentTool(0.5);
    // Started after the bad percent is set, so that any line in it would come from the refused
    // commit.
    f.start_journal();
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3779104);
    EXPECT_EQ(f.journal_lines(), Lines{});
    // The refused commit leaves the builder usable: the same object commits now, error number 0
    // stands for no exception, and the bad 0.5 is written as it is.
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 0);
    EXPECT_DOUBLE_EQ(static_cast<CPARAM_disp_path*>(PARAM_ask_display_record(op, PARAM_DISP_PATH_ITEM))->ask_silhouette(),
                     0.5);
    b->destroy();
}

TEST_F(DisplayOptionsTest, EverySetterIsUndoneAndSoIsTheCommit)
{
    // Makes the path record an inherited one, so that the commit further down has to copy it and
    // the undo has to take that copy away again.
    DisplayOptionsPathRecord(group, 2, 7, 40);
    CB::OperationDisplayOptionsBuilder* b = CB::OperationDisplayOptionsBuilderFactory::Create(op);
    const std::vector<VORN::OM::Object*> builders = {b,
                                                     b->GetDisplayToolBuilder(),
                                                     b->GetDisplayPathBuilder(),
                                                     b->GetDisplayPaintBuilder(),
                                                     b->GetDisplaySilhouetteBuilder(),
                                                     b->GetPathDisplayColorsBuilder(),
                                                     b->GetOperationPathDisplayColorsBuilder()};
    // The builders are compared by their attribute texts and the operation and group by their
    // parameter texts, so a field that some setter changes without making it undoable shows up as
    // a difference.
    std::vector<std::string> before;
    for (VORN::OM::Object* o : builders)
        before.push_back(DisplayOptionsAttributes(o));
    const std::string opBefore = HOST_param_text(op);
    const std::string groupBefore = HOST_param_text(group);
    // Counted after the builders are made and before the mark. The direction handed to
    // SetPathVector and any records the commit makes come after the mark, so the undo has to
    // remove them for the count to match.
    const int live = HOST_live_object_count();

    UNDO_PYX_mark_t mark = f.mark();
    b->SetPatternDisplayType(static_cast<CB::JA_OPERATION_DISPLAY_OPTIONS_BUILDER_pattern_display_types>(3));
    b->SetPatternDisplayFrequency(7);
    b->SetPatternXOffset(1);
    b->SetPatternYOffset(2);
    b->SetPatternZOffset(3);
    b->SetPatternFileName("p.dat");
    b->SetPathNormalType(static_cast<CB::JA_OPERATION_DISPLAY_OPTIONS_BUILDER_path_normal_types>(1));
    b->SetLineNumberDisplay(true);
    b->SetDisplayCutRegions(true);
    b->SetDisplayUncutRegions(true);
    b->SetPauseAfterDisplay(true);
    b->SetRefreshBeforeDisplay(true);
    b->SetSuppressPathDisplay(true);
    b->SetIncludeProcessDisplay(true);
    b->SetOperationType(110);
    b->SetPathVector(HOST_create_direction({0, 0, 0}, {1, 0, 0}));
    b->SetPathI(1);
    b->SetPathJ(2);
    b->SetPathK(3);
    b->SetLathFlag(1);
    b->GetDisplayToolBuilder()->SetToolDisplayType(static_cast<CB::JA_DISPLAY_TOOL_tool_display_types>(2));
    b->GetDisplayToolBuilder()->SetToolDisplayFrequency(3);
    b->GetDisplayPathBuilder()->SetDisplaySpeed(2);
    b->GetDisplayPathBuilder()->SetDisplayType(static_cast<CB::JA_DISPLAY_PATH_path_display_types>(4));
    b->GetDisplayPaintBuilder()->SetFeedDisplay(true);
    b->GetDisplayPaintBuilder()->SetArrowDisplay(true);
    b->GetDisplaySilhouetteBuilder()->SetPercentTool(30);
    CB::PathDisplayColors* colors = b->GetPathDisplayColorsBuilder();
    colors->SetColorRapid(1);
    colors->SetColorApproach(2);
    colors->SetColorEngage(3);
    colors->SetColorFirstCut(4);
    colors->SetColorStepover(5);
    colors->SetColorCut(6);
    colors->SetColorTraversal(7);
    colors->SetColorRetract(8);
    colors->SetColorDeparture(9);
    colors->SetColorReturn(10);
    colors->SetColorSideCut(11);
    colors->SetColorCommon(12);
    // Inside the same mark as the setters: one undo has to take back the written records together
    // with the builders' own values.
    b->CommitTo();
    f.undo_to(mark);

    for (std::size_t k = 0; k < builders.size(); ++k)
        EXPECT_EQ(DisplayOptionsAttributes(builders[k]), before[k]) << k;
    EXPECT_EQ(HOST_param_text(op), opBefore);
    EXPECT_EQ(HOST_param_text(group), groupBefore);
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_FALSE(OPR_ask_suppress_path_display(op));
}

// ---- Path display colours.

class PathDisplayColorsTest : public ::testing::Test {
protected:
    // The order is rapid, approach, engage, first cut, stepover, cut, traversal, retract,
    // departure, return, side cut; the item numbers do not rise with it. Item 17 is the cut and
    // has colour 6, so the list fits a builder whose cut colour was set to 6 and whose other
    // colours are 0.
    static const Lines& AllColorsInOrder()
    {
        static const Lines lines = {"set_color(O, 10, 0)", "set_color(O, 13, 0)", "set_color(O, 11, 0)",
                                    "set_color(O, 18, 0)", "set_color(O, 19, 0)", "set_color(O, 17, 6)",
                                    "set_color(O, 16, 0)", "set_color(O, 12, 0)", "set_color(O, 14, 0)",
                                    "set_color(O, 15, 0)", "set_color(O, 9, 0)"};
        return lines;
    }

    mtest::Fixture f;
    NCGRP* group = f.group("G");
    OPR* op = f.operation("O", group);
};

TEST_F(PathDisplayColorsTest, ItemsWithoutFeedRecordsReadZeroAndGetOneForAColour)
{
    CB::PathDisplayColors* c = CB::PathDisplayColorsFactory::Create(op);
    EXPECT_EQ(c->GetColorRapid(), 0);
    EXPECT_EQ(c->GetColorSideCut(), 0);
    EXPECT_EQ(c->GetColorCommon(), 1);
    EXPECT_EQ(c->validate_nothrow(), 0);

    // A record is made for a colour; items whose colour is the 0 a missing record reads as keep no feed value,
    // so that they go on showing what the groups give.
    c->SetColorCut(6);
    const Lines lines = f.journal_of([&] { c->CommitTo(); });
    // The record with a zero feed comes first, since a colour needs a record to be stored in. The
    // other ten kinds have colour 0 and write nothing.
    EXPECT_EQ(mtest::Only(lines, {"set_color", "set_feed_value"}),
              (Lines{"set_feed_value(O, 17, (0, 0, 0, 0))", "set_color(O, 17, 6)"}));
    ASSERT_NE(op->ask_feed_value(17), nullptr);
    EXPECT_EQ(op->ask_feed_value(17)->ask_color(), 6);
    EXPECT_EQ(op->ask_feed_value(17)->owner(), op);
    EXPECT_EQ(op->ask_feed_value(10), nullptr);
    EXPECT_EQ(CB::PathDisplayColorsFactory::Create(op)->GetColorCut(), 6);
    // A feed given to the group after the commit must show through the operation, which works
    // because the commit made no record of the operation's own at item 10. A record made for
    // colour 0 would have hidden the group's 300.
    set_value(group, 10, 300.0);
    EXPECT_EQ(op->ask_feed_value(10), group->ask_feed_value(10));

    // Every record there is gets its colour at every commit, in the order of the motion kinds.
    for (int item : {10, 13, 11, 18, 19, 16, 12, 14, 15, 9})
        set_value(op, item, 100.0);
    EXPECT_EQ(mtest::Only(f.journal_of([&] { c->CommitTo(); }), {"set_color", "set_feed_value"}), AllColorsInOrder());
}

TEST_F(PathDisplayColorsTest, InheritedRecordsAreCopiedOnlyForAnotherColour)
{
    set_value(group, 10, 500.0);
    set_value(group, 17, 250.0);
    group->ask_feed_value(10)->set_color(group, 10, 4);
    group->ask_feed_value(17)->set_color(group, 17, 4);
    CPARAM_feed_value* groupRapid = group->ask_feed_value(10);
    CPARAM_feed_value* groupCut = group->ask_feed_value(17);

    CB::PathDisplayColors* c = CB::PathDisplayColorsFactory::Create(op);
    EXPECT_EQ(c->GetColorRapid(), 4);
    EXPECT_EQ(c->GetColorCut(), 4);
    // The group gives colour 4 to both kinds. Setting the cut to 9 must give the operation its own
    // copy at item 17, while the rapid at item 10 is still 4 and stays the group's record.
    c->SetColorCut(9);
    c->CommitTo();

    EXPECT_TRUE(op->is_inherited(10));
    EXPECT_EQ(op->ask_feed_value(10), groupRapid);
    EXPECT_FALSE(op->is_inherited(17));
    ASSERT_NE(op->ask_feed_value(17), groupCut);
    EXPECT_EQ(op->ask_feed_value(17)->ask_color(), 9);
    double value = 0;
    op->ask_feed_value(17)->ask_value_and_unit(&value, nullptr);
    EXPECT_EQ(value, 250.0); // the copy keeps the feed
    EXPECT_EQ(groupCut->ask_color(), 4);
}

TEST_F(PathDisplayColorsTest, TheCommonColourGoesToTheKindsThatFitTheObject)
{
    // Bits by kind: rapid, approach, engage, first cut, stepover, cut, traversal, retract, departure, return, side cut.
    const struct {
        const char* what;
        PARAM* param;
        std::array<bool, 11> common;
    } cases[] = {
        {"milling method", f.make<MILL_mthd>("MILL"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {"drilling method", f.make<DRILL_mthd>("DRILL"), {1, 1, 1, 0, 0, 1, 0, 1, 0, 1, 0}},
        {"wire EDM method", f.make<WEDM_mthd>("WEDM"), {1, 1, 1, 0, 0, 1, 0, 1, 1, 0, 0}},
        {"operation", op, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
        {"turning method", f.make<TURN_mthd>("TURN"), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"plain method group", f.method("M"), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"tool", f.tool("T"), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        CB::PathDisplayColors* colors = CB::PathDisplayColorsFactory::Create(c.param);
        colors->SetColorCommon(7);
        // The call changes the builder's values and not the object, so the journal stays empty; a
        // commit would be needed to write them.
        Lines lines = f.journal_of([&] { EXPECT_EQ(colors->SetAllToCommonColor(), 0) << c.what; });
        EXPECT_EQ(lines, Lines{}) << c.what;
        // Listed in the same order as the bits of the table, because the loop below matches the
        // two by position.
        const std::array<int, 11> got = {colors->GetColorRapid(),    colors->GetColorApproach(),
                                         colors->GetColorEngage(),   colors->GetColorFirstCut(),
                                         colors->GetColorStepover(), colors->GetColorCut(),
                                         colors->GetColorTraversal(), colors->GetColorRetract(),
                                         colors->GetColorDeparture(), colors->GetColorReturn(),
                                         colors->GetColorSideCut()};
        for (std::size_t k = 0; k < 11; ++k)
            EXPECT_EQ(got[k], c.common[k] ? 7 : 0) << c.what << " kind " << k;
    }
}

TEST_F(PathDisplayColorsTest, TheWrapperCommitsWhatTheColoursDoThemselves)
{
    // It has the same name as the first operation, so that the journal lines of the two commits
    // can be compared directly.
    OPR* other = f.operation("O", f.group("G2"));
    CB::PathDisplayColors* direct = CB::PathDisplayColorsFactory::Create(op);
    CB::PathDisplayColors* wrapped = CB::PathDisplayColorsFactory::Create(other);
    CB::OperationPathDisplayColorsBuilder* wrapper = CB::OperationPathDisplayColorsBuilderFactory::Create(wrapped);
    EXPECT_EQ(wrapper->GetPathDisplayColorsBuilder(), wrapped);
    EXPECT_EQ(mtest::JournalName(wrapper), "CAM.OperationPathDisplayColorsBuilder");
    for (CB::PathDisplayColors* c : {direct, wrapped}) {
        c->SetColorRetract(3);
        c->SetColorCommon(5);
        // Runs after the retract colour is set and replaces its 3 by 5, since retract is one of
        // the kinds that take the common colour in an operation.
        c->SetAllToCommonColor();
    }
    EXPECT_EQ(f.journal_of([&] { wrapper->CommitTo(); }), f.journal_of([&] { direct->CommitTo(); }));

    // The wrapper does not own the colours.
    wrapper->cascade_destroy();
    EXPECT_EQ(wrapped->GetColorRapid(), 5);
}

TEST_F(PathDisplayColorsTest, TheColourCommitIsUndone)
{
    // The rapid feed record is inherited, so its new colour 3 makes the commit copy it for the
    // operation. The undo must remove that copy and leave the group's record as it was.
    set_value(group, 10, 500.0);
    CB::PathDisplayColors* c = CB::PathDisplayColorsFactory::Create(op);
    const std::string opBefore = HOST_param_text(op);
    const std::string groupBefore = HOST_param_text(group);
    const std::string attributes = DisplayOptionsAttributes(c);
    UNDO_PYX_mark_t mark = f.mark();
    c->SetColorCommon(3);
    c->SetAllToCommonColor();
    // Set after the common colour has been spread, which does not reach the side cut in an
    // operation. Without this call that kind would stay 0 and the undo would have nothing to
    // restore there.
    c->SetColorSideCut(8);
    c->CommitTo();
    f.undo_to(mark);
    EXPECT_EQ(HOST_param_text(op), opBefore);
    EXPECT_EQ(HOST_param_text(group), groupBefore);
    EXPECT_EQ(DisplayOptionsAttributes(c), attributes);
}

} // namespace
