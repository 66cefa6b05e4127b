// The milling tool base over a small concrete tool: reads and writes in order, the library link of the library's
// values, the tapered shank and machining limits of the kinds that have them, validation, the direction store and
// the common entries of the cutter records.
#include "corvane/cutter.hpp"
#include "corvane/cutter_checks.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "groups_tools/CamBuilder_HolderSectionBuilder.hpp"
#include "groups_tools/CamBuilder_MillingToolBuilder.hpp"
#include "groups_tools/CamBuilder_MillingTrackpointBuilder.hpp"
#include "kelmora/builder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int ProbeMillingToolClassId;

// The smallest milling tool: the common entries of the records, nothing of its own.
class ProbeMillingTool : public MillingToolBuilder {
    MERROW_OM_CLASS(ProbeMillingTool);

public:
    // Always passes, so any nonzero result of validate_nothrow in these tests comes from the base
    // class or from the builders it holds.
    int ToolValidation() override { return 0; }
    // Forwards to the base's shared fill and adds nothing, so an entry found set after Records()
    // was set by the common code or by CutterRecordsOf.
    void GetCommonToolDate(int* const intRecord, double* const realRecord) override
    {
        FillCommonToolData(intRecord, realRecord);
    }
    // The qualified name bypasses virtual dispatch and reaches the base's own GetCommonToolDate,
    // which raises because it stands for an abstract method. An ordinary call would land in the
    // override above.
    void BaseGetCommonToolDate(int* intRecord, double* realRecord)
    {
        MillingToolBuilder::GetCommonToolDate(intRecord, realRecord);
    }
    // Takes the records made for the cutter behind the builder, then fills them through the
    // virtual GetCommonToolDate. Both steps write to one local object that is returned by value,
    // so two calls can be compared without sharing entries.
    CutterRecords Records()
    {
        CutterRecords records = CutterRecordsOf(dynamic_cast<CUTTER*>(GetParamObject()));
        GetCommonToolDate(records.ints, records.reals);
        return records;
    }
    // Runs InitCreate a second time on the same PARAM. This is how a test shows which builders
    // survive a new read and which values are refreshed.
    void ReadAgain() { InitCreate(GetParamObject()); }

protected:
    ProbeMillingTool(int a, void* b) : MillingToolBuilder(a, b) {}
    void InitCreate(PARAM* param) { MillingToolBuilder::InitCreate(param); }
};

class ProbeMillingToolFactory {
public:
    static ProbeMillingTool* Create(PARAM* param);
};

MERROW_CLASS_RECORD(ProbeMillingTool);
MERROW_FACTORY(ProbeMillingTool, (PARAM * param), (param));
// The parent class is given as text, which the compiler cannot check against the real class name.
// Keep it in step with MillingToolBuilder if that is ever renamed.
MERROW_CLASS_SCHEMA(ProbeMillingTool, "VORN::CamBuilder::MillingToolBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;
constexpr int kMillingToolBuilderUnset = CB::MillingToolBuilder::CutterRecords::kUnset;
constexpr int kMillingToolBuilderMillType = 2;

// Matches a substring anywhere in a line, so ", 224" would also hit ", 2240". For the checks that
// expect no match this errs on the strict side.
bool MillingToolBuilderMentions(const Lines& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// The item of each write of the journal, in order; other lines as they are.
std::vector<int> ItemsWritten(const Lines& lines, const char* object)
{
    std::vector<int> items;
    // The prefix ends in a comma and a blank, so only calls with a further argument after the
    // object match. "set_int(T1, 1042, 2)" gives 1042, since atoi stops at the next comma, while
    // "CUTTER_remove_libref(T1)" does not match and adds nothing.
    const std::string prefix = std::string("(") + object + ", ";
    for (const std::string& line : lines) {
        const auto at = line.find(prefix);
        if (at != std::string::npos)
            items.push_back(std::atoi(line.c_str() + at + prefix.size()));
    }
    return items;
}

class MillingToolTest : public ::testing::Test {
protected:
    Fixture f;
    // Initialized from f, so it has to stay declared after it: members are built in declaration
    // order.
    CUTTER* tool = f.tool("T1");

    // A kind with tapered shank and machining limits (or not).
    CUTTER* Kind(CUTTER* t, bool shank, bool machining)
    {
        // The counter is static and lasts for the whole process, so each call gets a type number
        // of its own, the first being 21. Support is registered by type, and a reused number would
        // change what an earlier tool supports.
        static int type = 20;
        ++type;
        HOST_set_tool_type(t, type, 1);
        HOST_set_tool_kind_supports(type, -1, shank, machining);
        return t;
    }
    // A null argument selects the fixture's tool. A test of the null PARAM therefore has to call
    // the factory directly, as the first one does.
    CB::ProbeMillingTool* Create(PARAM* param = nullptr) { return CB::ProbeMillingToolFactory::Create(param ? param : tool); }
};

// Compares whole messages, numbers and file names, so a change of wording in the builder has to be
// made here too. The registration is checked through the class info the host keeps under the class
// id.
TEST_F(MillingToolTest, NullParamTheAbstractRecordFillAndTheRegistration)
{
    // Taken before the failing creation and compared after it: a constructor that raises must not
    // leave a half-made object behind.
    const int live = HOST_live_object_count();
    auto e = mtest::Raised([] { CB::ProbeMillingToolFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "MillingToolBuilder class received no PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_MillingToolBuilder");
    EXPECT_EQ(HOST_live_object_count(), live);

    CB::ProbeMillingTool* b = Create();
    // The expected message contains the object's address, known only at run time, so it is printed
    // here with %p and spliced into the text below.
    char address[32];
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(b));
    CB::MillingToolBuilder::CutterRecords records;
    e = mtest::Raised([&] { b->BaseGetCommonToolDate(records.ints, records.reals); });
    EXPECT_EQ(e.Number(), 580203);
    EXPECT_EQ(e.Message(), std::string("Attempt to invoke abstract method MillingToolBuilder::GetCommonToolDate on &") +
                               address + " of class VORN::CamBuilder::ProbeMillingTool");
    EXPECT_EQ(e.File(), "CamBuilder_MillingToolBuilder_SchemaRegistrant");
    // The journal name is the base's, as the probe class does not replace it. The returned text
    // belongs to the caller, who frees it with SM_free.
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.MillingToolBuilder");
    SM_free(name);
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::MillingToolBuilderClassId, &info));
    EXPECT_EQ(info.flags, 4097);
    // An exact count: registering or dropping an attribute of MillingToolBuilder has to be
    // followed here.
    EXPECT_EQ(info.attributeCount, 26);
    EXPECT_EQ(info.parent, "VORN::CamBuilder::ToolBuilder");
    b->destroy();
}

// Stores values in the tool first and creates the builder afterwards, because the values are read
// at creation. The second half changes the tool behind the builder's back and reads again.
TEST_F(MillingToolTest, ItemsAreReadTheTaperInDegrees_AndReadingAgainKeepsTheBuilders)
{
    Kind(tool, false, false);
    tool->set_int(1017, 4);
    // A stored 2 is read as counterclockwise.
    tool->set_int(1042, 2);
    tool->set_real(1000, 10);
    // Stored in radians and shown in degrees: 0.5 times 180/pi is about 28.65.
    tool->set_real(1003, 0.5);
    tool->set_logical(1183, true);
    tool->set_logical(7361, true); // read only by kinds with a tapered shank
    CB::ProbeMillingTool* b = Create();
    EXPECT_EQ(b->GetTLNumFlutesBuilder()->GetValue(), 4);
    EXPECT_EQ(b->GetTLDirection(), CB::JA_MILLING_TOOL_BUILDER_tool_direction_types_counterclockwise);
    EXPECT_EQ(b->GetTLDiameterBuilder()->GetValue(), 10);
    EXPECT_DOUBLE_EQ(b->GetTLTaperAngBuilder()->GetValue(), 0.5 * 57.29577951308232);
    EXPECT_TRUE(b->GetCoolantThrough());
    EXPECT_FALSE(b->GetIsShankSupported());
    EXPECT_FALSE(b->GetUseTaperedShank());
    EXPECT_FALSE(b->GetIsMachiningParametersSupported());
    // The getters of an unsupported group answer null rather than an empty builder, so callers
    // must test the pointer. The first stands for the tapered shank, the other two for the
    // machining limits. The casts bring the differing pointer types to one base for the loop.
    for (auto* absent : {static_cast<VORN::OM::Object*>(b->GetTaperedShankDiameterBuilder()),
                         static_cast<VORN::OM::Object*>(b->GetHelicalRampAngleBuilder()),
                         static_cast<VORN::OM::Object*>(b->GetMaxCutWidthBuilder())})
        EXPECT_EQ(absent, nullptr);
    ASSERT_NE(b->GetHolderSectionBuilder(), nullptr);
    ASSERT_NE(b->GetMillingTrackpointBuilder(), nullptr);

    // The pointers are kept from before the second read. They must still be the builder's own
    // afterwards, since a caller may hold on to them across a read.
    CB::HolderSectionBuilder* sections = b->GetHolderSectionBuilder();
    CB::MillingTrackpointBuilder* points = b->GetMillingTrackpointBuilder();
    CB::InheritableDoubleBuilder* diameter = b->GetTLDiameterBuilder();
    // Changed only in the tool. The diameter builder has to show 12 after ReadAgain, although it
    // is the same object that answered 10.
    tool->set_real(1000, 12);
    b->ReadAgain();
    EXPECT_EQ(b->GetHolderSectionBuilder(), sections);
    EXPECT_EQ(b->GetMillingTrackpointBuilder(), points);
    EXPECT_EQ(b->GetTLDiameterBuilder(), diameter);
    EXPECT_EQ(diameter->GetValue(), 12);
    b->destroy();
}

TEST_F(MillingToolTest, CommitWritesInOrder_LibraryLinkOfTheLibraryValuesOnly)
{
    // Both groups are supported, so their items turn up in the expected list of writes as well.
    Kind(tool, true, true);
    HOST_set_library_tool(tool, true);
    tool->set_string(1067, "L1");
    tool->set_int(1042, 1);
    CB::ProbeMillingTool* b = Create();
    // Only the writes matter here, so validation must not stop the commit. The flag has to reach
    // the holder sections and tracking points too, which is checked after the commit.
    b->SetSkipValidationOnCommit(true);
    // No library comparison for these.
    b->GetTLAdjRegBuilder()->SetValue(3);
    b->GetTLZMountBuilder()->SetValue(40);
    b->GetTLCutcomRegBuilder()->SetValue(5);
    b->GetTLZOffsetBuilder()->SetValue(2);
    Fixture::start_journal();
    b->commit();
    Lines lines = Fixture::journal_lines();
    EXPECT_FALSE(MillingToolBuilderMentions(lines, "CUTTER_remove_libref"));
    EXPECT_TRUE(b->GetHolderSectionBuilder()->CanSkipValidationOnCommit());
    EXPECT_TRUE(b->GetMillingTrackpointBuilder()->CanSkipValidationOnCommit());

    // Writes to T1 ahead of item 1017 are left out of the comparison. From 1017 on the list has to
    // match exactly, in order and in repetitions.
    std::vector<int> items = ItemsWritten(lines, "T1");
    const auto from = std::find(items.begin(), items.end(), 1017);
    ASSERT_NE(from, items.end());
    // Over empty lists the holder sections write only their offset (1049), the tracking points nothing; a
    // tool-dependent value writes its value and its mode.
    EXPECT_EQ(std::vector<int>(from, items.end()),
              (std::vector<int>{1017, 1042, 1040, 1049, 1082, 1000, 1041, 1034, 1001, 1002, 1003, 1012, 1013, 1014, 1183,
                                7361, 7358, 7359, 7360, 6125, 224, 224, 6108, 6108, 430, 430}));

    // A changed direction breaks the link right after its write.
    b->SetTLDirection(CB::JA_MILLING_TOOL_BUILDER_tool_direction_types_counterclockwise);
    lines = Fixture::journal_of([&] { b->commit(); });
    // The prefix must stand at the start of the line, which finds the write of the direction
    // itself. The line after it is dereferenced below, hence the assertion that it exists.
    const auto direction = std::find_if(lines.begin(), lines.end(),
                                        [](const std::string& l) { return l.find("set_int(T1, 1042") == 0; });
    ASSERT_NE(direction, lines.end());
    ASSERT_NE(direction + 1, lines.end());
    // The link must go in the very next step, before any other item is written.
    EXPECT_EQ(*(direction + 1), "CUTTER_remove_libref(T1)");
    EXPECT_FALSE(CUTTER_is_library_tool(tool));
    // The builder's own copy of the library reference is emptied along with the tool's link, so
    // the two do not disagree after the commit.
    EXPECT_STREQ(b->GetTLLibref(), "");
    b->destroy();
}

// A break found after the base wrote the catalogue number clears it in the same commit: the builder, a fresh builder
// and the tool agree, and a second commit without an edit changes nothing.
TEST_F(MillingToolTest, ABreakWithinTheCommitClearsTheStoredCatalogueNumber)
{
    struct Case {
        const char* name;
        void (*edit)(CB::ProbeMillingTool*);
        const char* catalogue; // after the commit
    };
    // The first two cases change values that the library defined, the direction from 1 to 2 and
    // the diameter from 10 to 11, and lose the number. The Z offset is not compared with the
    // library, so the last case keeps "C-1" and shows that a commit alone does not clear it.
    const Case cases[] = {
        {"the direction changed",
         [](CB::ProbeMillingTool* b) { b->SetTLDirection(CB::JA_MILLING_TOOL_BUILDER_tool_direction_types_counterclockwise); },
         ""},
        {"the diameter moved", [](CB::ProbeMillingTool* b) { b->GetTLDiameterBuilder()->SetValue(11); }, ""},
        {"nothing the library defined changed", [](CB::ProbeMillingTool* b) { b->GetTLZOffsetBuilder()->SetValue(2); },
         "C-1"},
    };
    // Reads item 1043 from the tool itself rather than through a builder, so a stale copy in the
    // builder cannot hide a wrong stored value.
    auto catalogue = [](PARAM* t) {
        char text[PARAM_STRING_BUFSIZE];
        t->ask_string(1043, text);
        return std::string(text);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUTTER* t = Kind(f.tool("T"), false, false);
        HOST_set_library_tool(t, true);
        t->set_string(1067, "L1");
        t->set_string(1043, "C-1");
        t->set_int(1042, 1);
        t->set_real(1000, 10);
        CB::ProbeMillingTool* b = Create(t);
        b->SetSkipValidationOnCommit(true);
        c.edit(b);
        b->commit();
        EXPECT_EQ(catalogue(t), c.catalogue);
        EXPECT_EQ(std::string(b->GetTLCtlgNum()), c.catalogue);
        // Created after the commit, so it can only know what the tool now stores. It has to agree
        // with the builder that did the commit.
        CB::ProbeMillingTool* fresh = Create(t);
        EXPECT_EQ(std::string(fresh->GetTLCtlgNum()), c.catalogue);
        fresh->destroy();
        // The second commit has no edit before it. Neither a link already broken nor one still
        // intact may be broken by it.
        const Lines again = Fixture::journal_of([&] { b->commit(); });
        EXPECT_FALSE(MillingToolBuilderMentions(again, "CUTTER_remove_libref"));
        EXPECT_EQ(catalogue(t), c.catalogue);
        b->destroy();
    }
}

TEST_F(MillingToolTest, LibraryValuesBreakTheLinkWhenChanged)
{
    // One value is changed per pass, on a new tool: once a link is broken, it could not show
    // whether the next value breaks it too.
    for (int item : {1017, 1000, 1001, 1002, 1003, 1012, 1013, 1014, 7358, 7359, 7360, 6125, 224, 6108, 430}) {
        SCOPED_TRACE(item);
        CUTTER* t = Kind(f.tool("T"), true, true);
        HOST_set_library_tool(t, true);
        CB::ProbeMillingTool* b = Create(t);
        b->SetSkipValidationOnCommit(true);
        CB::MillingToolBuilder* m = b;
        // Built with both groups supported, since the getters from 7358 on would otherwise give
        // null pointers. The tool-dependent values fit in as InheritableDoubleBuilder, because
        // only their plain value is set here.
        const std::pair<int, CB::InheritableDoubleBuilder*> doubles[] = {
            {1000, m->GetTLDiameterBuilder()},  {1001, m->GetTLHeightBuilder()},
            {1002, m->GetTLFluteLNBuilder()},   {1003, m->GetTLTaperAngBuilder()},
            {1012, m->GetTLShankDiaBuilder()},  {1013, m->GetTLLowCorRadBuilder()},
            {1014, m->GetTLUpCorRadBuilder()},  {7358, m->GetTaperedShankDiameterBuilder()},
            {7359, m->GetTaperedShankLengthBuilder()}, {7360, m->GetTaperedShankTaperLengthBuilder()},
            {6125, m->GetHelicalRampAngleBuilder()},   {224, m->GetMinRampLengthBuilder()},
            {6108, m->GetHelicalDiameterBuilder()},    {430, m->GetMaxCutWidthBuilder()}};
        // The number of flutes has an integer builder and no row in the table, so it is set apart.
        // For 1017 the loop below then finds no match.
        if (item == 1017)
            b->GetTLNumFlutesBuilder()->SetValue(2);
        for (auto [i, builder] : doubles)
            if (i == item)
                builder->SetValue(1.5);
        b->commit();
        EXPECT_FALSE(CUTTER_is_library_tool(t));
        b->destroy();
    }
}

TEST_F(MillingToolTest, MachiningLimits)
{
    struct Case {
        const char* name;
        double angle, minRamp;
        bool minPercent;
        double helical;
        bool helicalPercent;
        double width;
        int expected;
    };
    // The diameter is 10 in each case. The rows also fix the order of the checks: with every value
    // bad, the ramp angle is reported first. A helical diameter of -10 % is -1 and is reported as
    // negative (3776151), not as smaller than the minimum ramp of 0 (3776152). Falling short by
    // 5e-11 still passes, falling short by 0.1 does not.
    const Case cases[] = {
        {"50 % of 10 is 5, above 4.9", 5, 50, true, 4.9, false, 3, 3776152},
        {"equal values pass", 5, 50, true, 5, false, 3, 0},
        {"within the tolerance", 5, 5, false, 5 - 5e-11, false, 3, 0},
        {"ramp angle 0 first", 0, -1, false, -1, false, 0, 3776149},
        {"negative minimum ramp", 5, -1, false, 4, false, 3, 3776150},
        {"negative helical diameter", 5, 0, false, -10, true, 3, 3776151},
        {"cut width 0 with the rest valid", 5, 2, false, 3, false, 0, 3775105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Supports the machining limits but no tapered shank, so no result of the shank check can
        // get in among the expected numbers.
        CB::ProbeMillingTool* b = Create(Kind(f.tool("T"), false, true));
        b->GetTLDiameterBuilder()->SetValue(10);
        b->GetHelicalRampAngleBuilder()->SetValue(c.angle);
        b->GetMinRampLengthBuilder()->SetValue(c.minRamp);
        // The intent decides how the number is read: 50 as a percentage of a diameter of 10 is 5,
        // as an absolute value it is 50.
        b->GetMinRampLengthBuilder()->SetIntent(c.minPercent ? CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool
                                                              : CB::JA_CAM_TYPEDEFS_param_value_intent_absolute);
        b->GetHelicalDiameterBuilder()->SetValue(c.helical);
        b->GetHelicalDiameterBuilder()->SetIntent(c.helicalPercent ? CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool
                                                                   : CB::JA_CAM_TYPEDEFS_param_value_intent_absolute);
        b->GetMaxCutWidthBuilder()->SetValue(c.width);
        EXPECT_EQ(b->validate_nothrow(), c.expected);
        if (c.expected) {
            // Validation is not skipped here, so commit has to raise the same number that
            // validate_nothrow returned.
            EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), c.expected);
        }
        b->destroy();
    }
}

TEST_F(MillingToolTest, TaperedShankCheckAndThePassedOverHolderResults)
{
    // Supports the shank only, so the machining limits, which are not set here, cannot fail the
    // validation.
    Kind(tool, true, false);
    CB::ProbeMillingTool* b = Create();
    ASSERT_TRUE(b->GetIsShankSupported());
    b->GetTaperedShankDiameterBuilder()->SetValue(6);
    b->GetTaperedShankLengthBuilder()->SetValue(20);
    b->GetTaperedShankTaperLengthBuilder()->SetValue(4);
    // The scripted failure is in place before the shank is switched on. The result 0 and the empty
    // list of checks together show that the check was not called at all.
    HOST_script_tapered_shank_check(3);
    EXPECT_EQ(b->validate_nothrow(), 0); // not used: not checked
    EXPECT_TRUE(HOST_tapered_shank_checks().empty());

    b->SetUseTaperedShank(true);
    // A positive result n of the check comes back as 3776000 + n, so 3 gives 3776003. A negative
    // one, such as -2 below, is handed on unchanged.
    EXPECT_EQ(b->validate_nothrow(), 3776003);
    // Three different values, so arguments passed in the wrong order would show: diameter, length,
    // taper length.
    EXPECT_EQ(HOST_tapered_shank_checks().back(), (std::array<double, 3>{6, 20, 4}));
    HOST_script_tapered_shank_check(-2);
    EXPECT_EQ(b->validate_nothrow(), -2);
    // Back to 0, so that a nonzero result from here on can only come from the holder sections.
    HOST_script_tapered_shank_check(0);

    // A negative result of the holder sections is passed over and the tool still validates as 0. A
    // positive one, 12 below, becomes the result of the tool.
    HOST_set_base_validation(b->GetHolderSectionBuilder(), -7);
    EXPECT_EQ(b->validate_nothrow(), 0);
    HOST_set_base_validation(b->GetHolderSectionBuilder(), 12);
    EXPECT_EQ(b->validate_nothrow(), 12);
    b->destroy();
}

TEST_F(MillingToolTest, AKindWithoutTheGroupsNeitherValidatesNorWritesThem)
{
    Kind(tool, false, false);
    HOST_script_tapered_shank_check(5);
    CB::ProbeMillingTool* b = Create();
    // Asks for the shank although the kind has none. The support of the kind has to win over the
    // flag, or the scripted 5 would surface as an error.
    b->SetUseTaperedShank(true);
    EXPECT_EQ(b->validate_nothrow(), 0);
    const Lines lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_TRUE(HOST_tapered_shank_checks().empty());
    // The items of both groups, the flag 7361 included: setting it on the builder must not get it
    // written for such a kind.
    for (const char* item : {", 7358", ", 7359", ", 7360", ", 7361", ", 6125", ", 224", ", 6108", ", 430"})
        EXPECT_FALSE(MillingToolBuilderMentions(lines, item)) << item;
    b->destroy();
}

TEST_F(MillingToolTest, DirectionStoresOnlyKnownValuesWithoutUndo)
{
    // 7 is no known direction and is read as none instead of being carried along.
    tool->set_int(1042, 7);
    CB::ProbeMillingTool* b = Create();
    EXPECT_EQ(b->GetTLDirection(), CB::JA_MILLING_TOOL_BUILDER_tool_direction_types_none);
    b->SetTLDirection(CB::JA_MILLING_TOOL_BUILDER_tool_direction_types_clockwise);
    // The mark lies between the valid direction and the two changes that follow, so the undo
    // covers both of them. Only the coolant setting comes back. The direction stays at none and
    // does not return to clockwise, as its store is not logged.
    UNDO_PYX_mark_t m = f.mark();
    b->SetTLDirection(static_cast<CB::JA_MILLING_TOOL_BUILDER_tool_direction_types>(5));
    EXPECT_EQ(b->GetTLDirection(), CB::JA_MILLING_TOOL_BUILDER_tool_direction_types_none);
    b->SetCoolantThrough(true);
    f.undo_to(m);
    EXPECT_FALSE(b->GetCoolantThrough()); // logged
    EXPECT_EQ(b->GetTLDirection(), CB::JA_MILLING_TOOL_BUILDER_tool_direction_types_none);
    b->SetSkipValidationOnCommit(true);
    b->commit();
    // The 7 that was stored is replaced by 0, the value for none, and does not survive the commit.
    EXPECT_EQ(tool->ask_int(1042), 0);
    b->destroy();
}

// An entry needs two things: the tool must hold the item, and the value then comes from the
// builder. The first half has values in the builder only, the second adds the items to the tool.
TEST_F(MillingToolTest, CommonEntriesOfTheCutterRecords)
{
    HOST_set_tool_type(tool, kMillingToolBuilderMillType, 3);
    CB::ProbeMillingTool* b = Create();
    b->GetTLDiameterBuilder()->SetValue(10);
    b->GetTLZOffsetBuilder()->SetValue(1.5);
    b->GetTLAdjRegBuilder()->SetValue(2);
    b->GetTLCutcomRegBuilder()->SetValue(3);
    b->GetTLNumberBuilder()->SetValue(4);
    // Without values in the tool the entries stay unset; the direction 0 too.
    CB::MillingToolBuilder::CutterRecords r = b->Records();
    EXPECT_EQ(r.ints[0], kMillingToolBuilderMillType);
    EXPECT_EQ(r.ints[1], kMillingToolBuilderMillType);
    EXPECT_EQ(r.ints[6], 2);
    // The diameter is entered although the tool holds no value for it, unlike the Z offset and the
    // registers.
    EXPECT_EQ(r.reals[0], 10);
    for (int i : {2, 3, 5, 11})
        EXPECT_EQ(r.ints[i], kMillingToolBuilderUnset) << i;
    EXPECT_EQ(r.reals[8], kMillingToolBuilderUnset);

    // Only the presence of these items matters. They are stored as 0, yet the entries below show
    // 1.5, 2, 3 and 4, the values set on the builders.
    tool->set_real(1034, 0);
    for (int item : {1040, 1041, 1038})
        tool->set_int(item, 0);
    b->SetTLDirection(CB::JA_MILLING_TOOL_BUILDER_tool_direction_types_counterclockwise);
    r = b->Records();
    EXPECT_EQ(r.reals[8], 1.5);
    EXPECT_EQ(r.ints[2], 2);
    EXPECT_EQ(r.ints[3], 3);
    EXPECT_EQ(r.ints[5], 2);
    EXPECT_EQ(r.ints[11], 4);
    // The indices not checked above. They make sure that the common fill leaves alone the entries
    // meant for the concrete tools.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14})
        EXPECT_EQ(r.reals[i], kMillingToolBuilderUnset) << i;
    for (int i : {4, 7, 8, 9, 10, 12, 13, 14})
        EXPECT_EQ(r.ints[i], kMillingToolBuilderUnset) << i;
    b->destroy();
}

} // namespace
