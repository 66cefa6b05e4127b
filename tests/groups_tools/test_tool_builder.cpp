// The tool builder base over a small concrete tool: creation, loading, the library link, descriptions, channels,
// holder strings, the material, and undo of its setters.
#include "corvane/cutter.hpp"
#include "corvane/dead_tags.hpp"
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/text.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "groups_tools/CamBuilder_ManageToolPartBuilder.hpp"
#include "groups_tools/CamBuilder_ToolBuilder.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int ProbeToolClassId;

// The smallest tool: no values of its own. `holder` false makes a tool kind without holder strings.
class ProbeTool : public ToolBuilder {
    MERROW_OM_CLASS(ProbeTool);

public:
    // Lets the probe pass validation, so a commit in these tests shows the work of the base alone.
    int ToolValidation() override { return 0; }
    // The qualified call goes past the override above and reaches the base's own version, which
    // raises because it is abstract.
    int BaseToolValidation() { return ToolBuilder::ToolValidation(); }

protected:
    ProbeTool(int a, void* b) : ToolBuilder(a, b) {}
    void InitCreate(PARAM* param, bool holder)
    {
        // Must come before the base's InitCreate, which loads the items: the flag decides whether
        // the holder strings are read at all.
        if (!holder)
            SetHolderSupported(false);
        ToolBuilder::InitCreate(param);
    }
};

class ProbeToolFactory {
public:
    static ProbeTool* Create(PARAM* param, bool holder);
};

MERROW_CLASS_RECORD(ProbeTool);
// The parameter list here has to agree with ProbeToolFactory::Create and with
// ProbeTool::InitCreate; a change to one means a change to the others.
MERROW_FACTORY(ProbeTool, (PARAM * param, bool holder), (param, holder));
MERROW_CLASS_SCHEMA(ProbeTool, "VORN::CamBuilder::ToolBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

constexpr int kCatalogue = 1043;
constexpr int kToolBuilderHolderLibref = 1063;
constexpr int kToolBuilderHolderDescription = 1064;
constexpr int kToolBuilderLibref = 1067;
constexpr int kDescription = 1068;
// Keeps the reference the tool had before its first replacement. Going from L1 to L2 and then to
// L3 leaves L1 here.
constexpr int kToolBuilderFirstLibref = 1085;
constexpr int kText = 1158;
constexpr int kChannel = 2033;
// Read from the parent the tool inherits from, not from the tool itself; the channel test sets it
// on the machine group.
constexpr int kChannelNames = 2034;

// A plain search for part of a line. An item number given as text would match inside a longer
// number too, so pass enough of the call where that could happen.
bool ToolBuilderMentions(const Lines& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

std::string ToolBuilderText(const PARAM* p, int item)
{
    // ask_string fills a buffer of the fixed size that the PARAM header gives; the return copies
    // it into a string that outlives the buffer.
    char text[PARAM_STRING_BUFSIZE];
    p->ask_string(item, text);
    return text;
}

// Every attribute as "name=value".
Lines ToolBuilderSnapshot(const VORN::OM::Object* object)
{
    Lines lines;
    for (const HOST_Attribute& a : HOST_attributes(object))
        lines.push_back(a.name + "=" + a.value);
    return lines;
}

void SetChannel(CB::ToolBuilder* b, const char* channel)
{
    TEXT_s text;
    TEXT_init_string(&text, channel);
    b->SetChannel(&text);
    // Freed as soon as the setter has returned, although the commit comes later, so the tests rely
    // on the builder keeping a text of its own.
    TEXT_free(&text);
}

class ToolBuilderTest : public ::testing::Test {
protected:
    Fixture f;
    CUTTER* tool = f.tool("T1");

    // Without a param the builder works on T1. Passing false for holder gives a tool kind without
    // holder strings.
    CB::ProbeTool* Create(PARAM* param = nullptr, bool holder = true)
    {
        return CB::ProbeToolFactory::Create(param ? param : tool, holder);
    }
    // Commits a new builder after edit and destroys it; the journal of the commit.
    Lines CommitWith(const std::function<void(CB::ProbeTool*)>& edit, PARAM* param = nullptr)
    {
        CB::ProbeTool* b = Create(param);
        // Runs before the journal starts, so the lines returned are those of the commit and not
        // those of the edit.
        edit(b);
        Lines lines = Fixture::journal_of([&] { b->commit(); });
        b->destroy();
        return lines;
    }
};

TEST_F(ToolBuilderTest, NullParamAndTheAbstractToolValidation)
{
    const int live = HOST_live_object_count();
    auto e = mtest::Raised([] { CB::ProbeToolFactory::Create(nullptr, true); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "ToolBuilder class received no PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_ToolBuilder");
    // The tool part manager refuses a null PARAM with 3775002, where the tool builder answers -1.
    // The live count below covers both refusals.
    e = mtest::Raised([] { CB::ManageToolPartBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "ManageToolPartBuilder class received no PARAM object.");
    EXPECT_EQ(HOST_live_object_count(), live);

    CB::ProbeTool* b = Create();
    char address[32];
    // The message ends with the object's address. How %p prints a pointer depends on the platform,
    // so the expected text is made with the same format.
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(b));
    e = mtest::Raised([&] { b->BaseToolValidation(); });
    EXPECT_EQ(e.Number(), 580203);
    EXPECT_EQ(e.Message(), std::string("Attempt to invoke abstract method ToolBuilder::ToolValidation on &") + address +
                               " of class VORN::CamBuilder::ProbeTool");
    EXPECT_EQ(e.File(), "CamBuilder_ToolBuilder_SchemaRegistrant");
    EXPECT_EQ(b->validate_nothrow(), 0);
    // The probe has no journal name of its own and answers with that of its base. The returned
    // string belongs to the caller.
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.ToolBuilder");
    SM_free(name);
    // The attribute's default: a tool kind that does not clear it supports a holder.
    EXPECT_TRUE(b->IsHolderSupported());
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::ToolBuilderClassId, &info));
    EXPECT_EQ(info.flags, 4097);
    // These 16 attributes are the base's own record. Adding or removing one in the class means
    // changing this number.
    EXPECT_EQ(info.attributeCount, 16);
    b->destroy();
}

TEST_F(ToolBuilderTest, ToolIsLoadedAndUnloadedUnlessTheCallerClearsTheFlag)
{
    for (bool loaded : {false, true})
        for (bool cleared : {false, true}) {
            SCOPED_TRACE(testing::Message() << "loaded " << loaded << ", cleared " << cleared);
            if (!loaded)
                tool->unload();
            CB::ProbeTool* b = Create();
            EXPECT_TRUE(tool->is_loaded());
            EXPECT_TRUE(b->GetUnloadOnDestroy());
            if (cleared)
                b->SetUnloadOnDestroy(false);
            b->destroy();
            // The state before creation does not matter. A tool that was loaded already is
            // unloaded as well when the builder goes, unless the flag was cleared, in which case
            // it stays loaded.
            EXPECT_EQ(tool->is_loaded(), cleared);
            // Each round starts from a loaded tool; the rounds for an unloaded one unload it
            // themselves.
            tool->load();
        }
}

TEST_F(ToolBuilderTest, ItemsAreReadAndWrittenBack)
{
    tool->set_int(1038, 7);
    tool->set_int(1156, 3);
    tool->set_logical(1155, true);
    // The order must match the getters in read below, because the loop compares the two lists by
    // position.
    const std::pair<int, const char*> texts[] = {{kCatalogue, "C-1"}, {kDescription, "end mill"}, {kText, "note"},
                                                 {kToolBuilderLibref, "L1"},     {kToolBuilderHolderDescription, "HD"},  {kToolBuilderHolderLibref, "HL"}};
    for (auto [item, text] : texts)
        tool->set_string(item, text);
    CB::ProbeTool* b = Create();
    EXPECT_EQ(b->GetTLNumberBuilder()->GetValue(), 7);
    EXPECT_EQ(b->GetTLHolderNumberBuilder()->GetValue(), 3);
    EXPECT_TRUE(b->GetTLManualToolChange());
    const std::string read[] = {b->GetTLCtlgNum(),         b->GetTLDescription(),    b->GetTLText(),
                                b->GetTLLibref(),          b->GetHolderDescription(), b->GetHolderLibref()};
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(read[i], texts[i].second) << texts[i].first;
    ASSERT_NE(b->GetManageToolPartBuilder(), nullptr);

    // A part of the values is changed, covering a number, a logical and texts, so that the commit
    // has something new to write for each kind.
    b->GetTLNumberBuilder()->SetValue(9);
    b->SetTLManualToolChange(false);
    b->SetTLCtlgNum("C-2");
    b->SetHolderDescription("HD2");
    b->SetHolderLibref("HL2");
    // The commit answers the tag of the tool it wrote to, not one of the builder.
    EXPECT_EQ(b->commit(), tool->ask_object_tag());
    EXPECT_EQ(tool->ask_int(1038), 9);
    EXPECT_FALSE(tool->ask_logical(1155));
    EXPECT_EQ(ToolBuilderText(tool, kCatalogue), "C-2");
    EXPECT_EQ(ToolBuilderText(tool, kToolBuilderHolderDescription), "HD2");
    EXPECT_EQ(ToolBuilderText(tool, kToolBuilderHolderLibref), "HL2");
    b->destroy();
}

TEST_F(ToolBuilderTest, EmptyTextsRemoveTheirItemsButTheCatalogueIsWrittenEmpty)
{
    tool->set_string(kCatalogue, "C-1");
    tool->set_string(kDescription, "end mill");
    tool->set_string(kText, "note");
    const Lines lines = CommitWith([](CB::ProbeTool* b) {
        b->SetTLCtlgNum("");
        b->SetTLDescription("");
        b->SetTLText("");
    });
    EXPECT_TRUE(ToolBuilderMentions(lines, "remove_local_value(T1, 1068)"));
    EXPECT_TRUE(ToolBuilderMentions(lines, "remove_local_value(T1, 1158)"));
    // The catalogue number keeps a local value that is an empty string, while the other two items
    // have no value left. has_value tells these states apart; the text alone would not.
    EXPECT_TRUE(tool->has_local_value(kCatalogue));
    EXPECT_EQ(ToolBuilderText(tool, kCatalogue), "");
    EXPECT_FALSE(tool->has_value(kDescription));
    EXPECT_FALSE(tool->has_value(kText));
}

TEST_F(ToolBuilderTest, HolderStringsOfAToolKindWithoutHolderAreNeitherReadNorWritten)
{
    tool->set_string(kToolBuilderHolderDescription, "HD");
    // Tracing starts before the builder exists, so that a read made during its creation would be
    // found too.
    HOST_read_trace_enable(true);
    Fixture::start_journal();
    CB::ProbeTool* b = Create(tool, false);
    b->SetHolderDescription("other");
    b->commit();
    const Lines lines = Fixture::journal_lines();
    HOST_read_trace_enable(false);
    EXPECT_FALSE(b->IsHolderSupported());
    // The setter still works on the builder. What the missing holder support stops is the exchange
    // with the items, so the tool keeps its HD.
    EXPECT_STREQ(b->GetHolderDescription(), "other");
    EXPECT_FALSE(ToolBuilderMentions(lines, "1063")) << lines.size();
    EXPECT_FALSE(ToolBuilderMentions(lines, "1064"));
    EXPECT_EQ(ToolBuilderText(tool, kToolBuilderHolderDescription), "HD");
    b->destroy();
}

TEST_F(ToolBuilderTest, FirstLibraryReferenceIsSavedOnceWhenReplacedOrRemoved)
{
    // Null and the empty string differ here: null means that the item has no value, while an empty
    // libref is what the caller sets to clear the reference.
    struct Case {
        const char* name;
        const char* stored;  // in 1067 before, null for none
        const char* first;   // in 1085 before, null for none
        const char* libref;  // the builder's
        const char* libAfter; // null: no value
        const char* firstAfter;
    };
    // The old reference goes into 1085 when 1067 really changes and 1085 is still empty. In
    // "replaced again" the L2 is lost, because L1 is there already. Writing L1 over L1 changes
    // nothing, and a tool without a reference has nothing to save.
    const Case cases[] = {
        {"replaced", "L1", nullptr, "L2", "L2", "L1"},
        {"replaced again", "L2", "L1", "L3", "L3", "L1"},
        {"cleared", "L1", nullptr, "", nullptr, "L1"},
        {"unchanged: set_string answers false", "L1", nullptr, "L1", "L1", nullptr},
        {"new reference", nullptr, nullptr, "L1", "L1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUTTER* t = f.tool(c.name);
        if (c.stored)
            t->set_string(kToolBuilderLibref, c.stored);
        if (c.first)
            t->set_string(kToolBuilderFirstLibref, c.first);
        CommitWith([&](CB::ProbeTool* b) { b->SetTLLibref(c.libref); }, t);
        // Checked apart from the text, so that an item without a value is not mistaken for one
        // holding an empty string.
        EXPECT_EQ(t->has_value(kToolBuilderLibref), c.libAfter != nullptr);
        if (c.libAfter) {
            EXPECT_EQ(ToolBuilderText(t, kToolBuilderLibref), c.libAfter);
        }
        EXPECT_EQ(t->has_value(kToolBuilderFirstLibref), c.firstAfter != nullptr);
        if (c.firstAfter) {
            EXPECT_EQ(ToolBuilderText(t, kToolBuilderFirstLibref), c.firstAfter);
        }
    }
}

TEST_F(ToolBuilderTest, LibraryLinkBreaksOnlyForLibraryValuesThatMoved)
{
    // Items made for this test, one per value type, so the checks run without the rules of a real
    // tool item.
    constexpr int kDouble = 9001, kLength = 9002, kInt = 9003;
    HOST_define_item(kDouble, PARAM_TYPE_DOUBLE, false);
    HOST_define_item(kLength, PARAM_TYPE_LENGTH, false);
    HOST_define_item(kInt, PARAM_TYPE_INT, false);
    struct Case {
        int item;
        double value; // the builder's; stored 10
        bool library;
        bool breaks;
    };
    // Against the stored 10, a real value may move by 0.001 without harm, while 10.0011 and 9.9989
    // break the link. For an integer a step of 1 is enough. A tool that is not from the library
    // has no link to break, however far the value moves.
    const Case cases[] = {
        {kDouble, 10.0011, true, true}, {kDouble, 10.001, true, false}, {kLength, 9.9989, true, true},
        {kLength, 10.001, true, false}, {kDouble, 20.0, false, false},  {kInt, 11, true, true},
        {kInt, 10, true, false},        {kInt, 11, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " " << c.value << (c.library ? " library" : ""));
        CUTTER* t = f.tool("T");
        HOST_set_library_tool(t, c.library);
        t->set_string(kToolBuilderLibref, "L1");
        t->set_string(kCatalogue, "C-1");
        CB::ProbeTool* b = Create(t);
        if (c.item == kInt) {
            // Stored before the value builder is created, which then takes the 10 and is moved
            // away from it; the check compares its value with the item.
            t->set_int(c.item, 10);
            CB::InheritableIntBuilder* v = CB::InheritableIntBuilderFactory::Create(t, c.item);
            v->SetValue(static_cast<int>(c.value));
            b->CheckIntLibraryLink(v, c.item);
            v->cascade_destroy();
        } else {
            t->set_real(c.item, 10.0);
            CB::InheritableDoubleBuilder* v = CB::InheritableDoubleBuilderFactory::Create(t, c.item);
            v->SetValue(c.value);
            b->CheckDoubleLibraryLink(v, c.item);
            v->cascade_destroy();
        }
        // A break empties the reference and the catalogue number in the builder and takes the
        // library mark off the tool at once, here without any commit.
        EXPECT_EQ(std::string(b->GetTLLibref()), c.breaks ? "" : "L1");
        EXPECT_EQ(std::string(b->GetTLCtlgNum()), c.breaks ? "" : "C-1");
        EXPECT_EQ(CUTTER_is_library_tool(t), c.library && !c.breaks);
        b->destroy();
    }
}

TEST_F(ToolBuilderTest, SubtypeChangedSinceCreationBreaksTheLinkAtCommit)
{
    HOST_set_tool_type(tool, 1, 2);
    HOST_set_library_tool(tool, true);
    tool->set_string(kToolBuilderLibref, "L1");
    tool->set_string(kCatalogue, "C-1");
    // The builder notes the subtype 2 at its creation. The change to 3 goes past the builder,
    // straight to the tool, and is found when the commit compares the two.
    CB::ProbeTool* b = Create();
    EXPECT_EQ(b->GetOriginalSubtype(), 2);
    CUTTER_set_subtype(tool, 3);
    const Lines lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_TRUE(ToolBuilderMentions(lines, "CUTTER_remove_libref(T1)"));
    EXPECT_FALSE(CUTTER_is_library_tool(tool));
    EXPECT_STREQ(b->GetTLLibref(), "");
    EXPECT_FALSE(tool->has_value(kToolBuilderLibref));
    // The break empties the builder's reference before the texts are written, so the commit
    // handles it like a cleared one: 1067 loses its value and L1 is saved in 1085.
    EXPECT_EQ(ToolBuilderText(tool, kToolBuilderFirstLibref), "L1");
    EXPECT_EQ(ToolBuilderText(tool, kCatalogue), "");
    b->destroy();

    // The same subtype: nothing breaks.
    tool->set_string(kToolBuilderLibref, "L2");
    // The break above took the library mark away, so it has to be set again. The new builder
    // starts from subtype 3, which the tool still has.
    HOST_set_library_tool(tool, true);
    b = Create();
    b->commit();
    EXPECT_TRUE(CUTTER_is_library_tool(tool));
    EXPECT_EQ(ToolBuilderText(tool, kToolBuilderLibref), "L2");
    b->destroy();
}

// The link breaks once per change of subtype: a later commit of the same builder keeps what the caller gave since.
TEST_F(ToolBuilderTest, ALaterCommitOfTheSameBuilderKeepsTheNewLink)
{
    HOST_set_tool_type(tool, 1, 2);
    HOST_set_library_tool(tool, true);
    tool->set_string(kToolBuilderLibref, "L1");
    CB::ProbeTool* b = Create();
    CUTTER_set_subtype(tool, 3);
    b->commit();
    // The commit takes over the new subtype after the break. If it stayed at 2, the second commit
    // would find a difference again and clear the L2 and C-2 set below.
    EXPECT_EQ(b->GetOriginalSubtype(), 3);
    b->SetTLLibref("L2");
    b->SetTLCtlgNum("C-2");
    const Lines lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_FALSE(ToolBuilderMentions(lines, "CUTTER_remove_libref(T1)"));
    EXPECT_EQ(ToolBuilderText(tool, kToolBuilderLibref), "L2");
    EXPECT_EQ(ToolBuilderText(tool, kCatalogue), "C-2");
    b->destroy();
}

TEST_F(ToolBuilderTest, ChannelsComeFromTheInheritanceSourceAndAreWrittenOnlyWhenListed)
{
    // Without a parent the channel has no inheritance source: no names, never written.
    tool->set_string(kChannel, "CH1");
    Lines lines = CommitWith([](CB::ProbeTool* b) {
        EXPECT_EQ(b->GetNumberOfChannels(), 0);
        // With no names at all, index 0 answers an empty string and does not raise.
        EXPECT_STREQ(b->GetChannelNames(0), "");
        SetChannel(b, "CH9");
    });
    EXPECT_FALSE(ToolBuilderMentions(lines, "2033"));

    NCGRP* pocket = f.machine("POCKET");
    const char* names[] = {"CH1", "CH2", "CH1"};
    // The parent holds both the list of names and a channel of its own, CH2; T2 starts with a
    // local CH1 that hides it.
    pocket->set_string_array(kChannelNames, 3, names);
    pocket->set_string(kChannel, "CH2");
    CUTTER* t = f.tool("T2", pocket);
    t->set_string(kChannel, "CH1");
    struct Case {
        const char* selected;
        const char* line; // null: 2033 not written
    };
    // CH1 is what the tool holds already, so there is nothing to write. CH2 equals the parent's
    // channel, so the local value is removed and the tool inherits it. CH3 is not in the list and
    // is ignored.
    const Case cases[] = {
        {"CH1", nullptr}, // the stored one
        {"CH2", "remove_local_value(T2, 2033)"},
        {"CH3", nullptr}, // not listed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        lines = CommitWith(
            [&](CB::ProbeTool* b) {
                // ASSERT_EQ leaves this lambda and not the test; the commit in CommitWith would
                // still run after a failure.
                ASSERT_EQ(b->GetNumberOfChannels(), 3);
                EXPECT_EQ(b->GetChannelNameIndex(), 2); // the last of equal names
                EXPECT_STREQ(TEXT_ask_utf8(b->GetChannel()), "CH1");
                SetChannel(b, c.selected);
            },
            t);
        EXPECT_EQ(ToolBuilderMentions(lines, "2033"), c.line != nullptr);
        if (c.line) {
            EXPECT_TRUE(ToolBuilderMentions(lines, c.line));
        }
        // Puts the local value back for the next round, since the CH2 case has removed it.
        t->set_string(kChannel, "CH1");
    }
    // Another name of the list that the parent does not hold is written.
    pocket->set_string(kChannel, "CH2");
    const char* two[] = {"CH1", "CH2", "CH4"};
    pocket->set_string_array(kChannelNames, 3, two);
    // CommitWith creates a new builder, which reads the changed list. CH4 is listed and differs
    // from both the tool's CH1 and the parent's CH2, so it is written as a local value.
    lines = CommitWith([](CB::ProbeTool* b) { SetChannel(b, "CH4"); }, t);
    EXPECT_TRUE(ToolBuilderMentions(lines, "set_string(T2, 2033, \"CH4\")"));
}

TEST_F(ToolBuilderTest, ChannelNameSetterAppendsReplacesAndRaisesBeyond)
{
    CB::ProbeTool* b = Create();
    b->SetChannelNames(0, "A");
    // An index equal to the count appends and a smaller one replaces. With two names, 2 would
    // still append and 3 is the first index that raises.
    b->SetChannelNames(1, "B");
    b->SetChannelNames(0, "C");
    EXPECT_EQ(b->GetNumberOfChannels(), 2);
    EXPECT_STREQ(b->GetChannelNames(0), "C");
    EXPECT_EQ(mtest::ErrorNumber([&] { b->SetChannelNames(3, "D"); }), VORN::OM::ErrorIndexOutOfRange);
    b->destroy();
}

TEST_F(ToolBuilderTest, MaterialIsWrittenAtOnceOnlyIntoATool)
{
    CB::ProbeTool* b = Create();
    const tag_t material = HOST_create_point(1, 2, 3);
    // The setter itself writes the item, before any commit, so the journal of this one call
    // already holds the line.
    EXPECT_EQ(Fixture::journal_of([&] { b->SetMaterialValue(material); }),
              (Lines{"set_tag_value(T1, 4001, " + std::to_string(material) + ")"}));
    // A material that names no object is never written; one the item holds already is written back.
    const tag_t dead = HOST_create_point(0, 0, 0);
    // Deletes the object but keeps its tag number, which gives a tag that names nothing.
    OM_delete_object(TAG_ask_pointer_of_tag(dead));
    const auto e = mtest::Raised([&] { b->SetMaterialValue(dead); });
    EXPECT_EQ(e.Number(), 580105);
    EXPECT_EQ(e.Message(), "Tag " + std::to_string(dead) + " names a deleted object.");
    // The refused call must leave the item with the earlier material.
    EXPECT_EQ(b->GetParamObject()->ask_tag(4001), material);
    // The host itself refuses to store a dead tag. The refusal is lifted for one write, to bring
    // the item into a state the builder may meet, and is then restored, so the call after it
    // succeeds by the builder's own rule.
    HOST_fail_dead_tag_writes(false);
    b->GetParamObject()->set_tag(4001, dead);
    HOST_fail_dead_tag_writes(true);
    EXPECT_NO_THROW(b->SetMaterialValue(dead));
    b->destroy();

    NCGRP* group = f.program("P");
    // Over a program group the material is not written, and the commit skips the steps meant for
    // tools.
    b = Create(group);
    EXPECT_EQ(Fixture::journal_of([&] { b->SetMaterialValue(material); }), Lines{});
    // No tool: no subtype comparison, no export toggle, no cutting geometries.
    const Lines lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_FALSE(ToolBuilderMentions(lines, "CUTTER"));
    EXPECT_FALSE(ToolBuilderMentions(lines, "cutting_geometries"));
    b->destroy();
}

TEST_F(ToolBuilderTest, UndoOfEverySetterLeavesTheBuilderAsItWas)
{
    CB::ProbeTool* b = Create();
    CB::ManageToolPartBuilder* manager = b->GetManageToolPartBuilder();
    // Both snapshots are taken before the mark, so they describe the state that the undo has to
    // reach. The manager has its own, as its attributes are not part of the builder's.
    const Lines before = ToolBuilderSnapshot(b);
    const Lines managerBefore = ToolBuilderSnapshot(manager);
    const UNDO_PYX_mark_t mark = f.mark();
    b->SetTLManualToolChange(true);
    b->SetTLCtlgNum("C");
    b->SetTLDescription("D");
    b->SetTLText("T");
    b->SetTLLibref("L");
    b->SetHolderDescription("HD");
    b->SetHolderLibref("HL");
    b->SetUnloadOnDestroy(false);
    b->SetOriginalSubtype(5);
    b->SetChannelNameIndex(2);
    // The count comes first, so that index 1 lies within the list when the name is set.
    b->SetNumberOfChannels(2);
    b->SetChannelNames(1, "X");
    SetChannel(b, "X");
    // Called after the reference and catalogue number were set, so the undo has to pass through
    // two changes of the same attributes.
    b->BreakLibraryLink();
    manager->SetExportToolPartToggleState(true);
    const tag_t geometries[] = {11, 12};
    manager->SetCuttingGeometries(2, geometries);
    // Takes the manager off the builder. The undo must bring back the same object, which the
    // pointer comparison below checks, and not an equal new one.
    b->SetManageToolPartBuilder(nullptr);
    f.undo_to(mark);
    EXPECT_EQ(ToolBuilderSnapshot(b), before);
    EXPECT_EQ(ToolBuilderSnapshot(manager), managerBefore);
    EXPECT_EQ(b->GetManageToolPartBuilder(), manager);
    b->destroy();
    // The builder takes its manager with it, which also shows that the undo restored the ownership
    // and not just the pointer.
    EXPECT_EQ(HOST_live_objects(CB::ManageToolPartBuilderClassId).size(), 0u);
}

TEST_F(ToolBuilderTest, ReplacedToolPartManagerGoesWithTheBuilder)
{
    CB::ProbeTool* b = Create();
    CB::ManageToolPartBuilder* first = b->GetManageToolPartBuilder();
    // Created on its own for the same tool; once it is set, the builder answers for its end.
    CB::ManageToolPartBuilder* second = CB::ManageToolPartBuilderFactory::Create(tool);
    b->SetManageToolPartBuilder(second);
    EXPECT_EQ(b->GetManageToolPartBuilder(), second);
    // The replaced manager is still alive at this point. It goes when the builder is destroyed, so
    // a pointer to it stays usable until then.
    EXPECT_EQ(HOST_live_objects(CB::ManageToolPartBuilderClassId).size(), 2u);
    (void)first;
    b->destroy();
    EXPECT_EQ(HOST_live_objects(CB::ManageToolPartBuilderClassId).size(), 0u);
}

} // namespace
