// Solid and generic tools: no holder strings, the mounting junction written after the tool-part manager's, the
// library reference written again at the end, their validations and undo.
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "groups_tools/CamBuilder_GenericToolBuilder.hpp"
#include "groups_tools/CamBuilder_ManageToolPartBuilder.hpp"
#include "groups_tools/CamBuilder_SolidToolBuilder.hpp"
#include "kelmora/builder.hpp"
#include "lurrin/csys.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int PlainSolidToolClassId;

// A solid tool with nothing of its own, as the probe tool builds on the base.
class PlainSolidTool : public SolidToolBuilder {
    MERROW_OM_CLASS(PlainSolidTool);

public:
    // Returns 0 for whatever object the tool is built on, unlike the generic tool, whose
    // ToolValidation answers 1 over a group.
    int ToolValidation() override { return 0; }

protected:
    PlainSolidTool(int a, void* b) : SolidToolBuilder(a, b) {}
    // Adds no check of its own, so a null param raises the base's error with the base's class and
    // file name in it. The registration test relies on that to reach the base's message.
    void InitCreate(PARAM* param) { SolidToolBuilder::InitCreate(param); }
};

// Create is only declared here. The MERROW_FACTORY line below supplies its body, so the parameter
// lists in both places have to agree.
class PlainSolidToolFactory {
public:
    static PlainSolidTool* Create(PARAM* param);
};

MERROW_CLASS_RECORD(PlainSolidTool);
MERROW_FACTORY(PlainSolidTool, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(PlainSolidTool, "VORN::CamBuilder::SolidToolBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

constexpr int kSolidToolsHolderLibref = 1063;
constexpr int kSolidToolsHolderDescription = 1064;
// Items 1067 and 1085 both hold a library reference. When L1 is stored and the builder is edited
// to L2, the commit leaves L2 in 1067 and L1 in 1085.
constexpr int kSolidToolsLibref = 1067;
constexpr int kSolidToolsFirstLibref = 1085;
constexpr int kSolidToolsMounting = 1197;

// Reads the item into a fixed buffer of the size the PARAM strings use and returns a copy, so the
// result outlives the buffer and can be compared by value.
std::string SolidToolsText(const PARAM* p, int item)
{
    char text[PARAM_STRING_BUFSIZE];
    p->ask_string(item, text);
    return text;
}

using mtest::JournalName;

// One "name=value" line for each attribute, in the order HOST_attributes gives them. Comparing two
// snapshots therefore compares values and order alike.
Lines SolidToolsSnapshot(const VORN::OM::Object* object)
{
    Lines lines;
    for (const HOST_Attribute& a : HOST_attributes(object))
        lines.push_back(a.name + "=" + a.value);
    return lines;
}

// The position of the first line that starts with prefix at or after from; lines.size() for none.
std::size_t Find(const Lines& lines, const std::string& prefix, std::size_t from = 0)
{
    // A from at or past the end skips the loop and gives lines.size() again, so the result of a
    // failed search can be passed straight in as the start of the next one. The rfind at position
    // 0 tests the start of the line only.
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0)
            return i;
    return lines.size();
}

// Clears the builder's reference to its PARAM behind its back, through the attribute that
// ParamBuilder registered under the name m_paramObject. The string must match that registration,
// because the row found is dereferenced at once.
void SolidToolsDropParam(CB::ParamBuilder* b)
{
    VORN::OM::SetReferencedObject(b, *HOST_attribute_row(CB::ParamBuilderClassId, "m_paramObject")->attributeId,
                                  static_cast<VORN::OM::Object*>(nullptr));
}

class SolidToolTest : public ::testing::Test {
protected:
    // Declared before tool, whose initializer calls it: members are initialized in the order of
    // declaration. GoogleTest builds a new object for each test, so every test starts with its own
    // T1.
    Fixture f;
    CUTTER* tool = f.tool("T1");
};

TEST_F(SolidToolTest, RegistrationJournalNamesAndNullParam)
{
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::SolidToolBuilderClassId, &info));
    EXPECT_EQ(info.parent, "VORN::CamBuilder::ToolBuilder");
    EXPECT_EQ(info.flags, 4097);
    EXPECT_EQ(info.attributeCount, 1);
    ASSERT_TRUE(HOST_class_info(CB::GenericToolBuilderClassId, &info));
    EXPECT_EQ(info.parent, "VORN::CamBuilder::SolidToolBuilder");
    EXPECT_EQ(info.flags, 4096);
    EXPECT_EQ(info.attributeCount, 0);

    // Counted before the failing Create, so that the comparison after it shows that a creation
    // broken off by the null check leaves no half-built builder alive.
    const int live = HOST_live_object_count();
    const auto e = mtest::Raised([] { CB::GenericToolBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "GenericToolBuilder class received no PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_GenericToolBuilder");
    EXPECT_EQ(HOST_live_object_count(), live);

    CB::GenericToolBuilder* b = CB::GenericToolBuilderFactory::Create(tool);
    EXPECT_EQ(JournalName(b), "CAM.GenericToolBuilder");
    b->destroy();

    const auto solid = mtest::Raised([] { CB::PlainSolidToolFactory::Create(nullptr); });
    EXPECT_EQ(solid.Number(), -1);
    EXPECT_EQ(solid.Message(), "SolidToolBuilder class received no PARAM object.");
    EXPECT_EQ(solid.File(), "CamBuilder_SolidToolBuilder");
    CB::PlainSolidTool* plain = CB::PlainSolidToolFactory::Create(tool);
    // The object is a PlainSolidTool, yet its journal name is the base's, since the test class
    // supplies none of its own.
    EXPECT_EQ(JournalName(plain), "CAM.SolidToolBuilder");
    plain->destroy();
    EXPECT_EQ(HOST_live_object_count(), live);
}

TEST_F(SolidToolTest, HolderItemsAreNeitherReadNorWritten)
{
    tool->set_string(kSolidToolsHolderDescription, "HD");
    tool->set_string(kSolidToolsHolderLibref, "HL");
    Fixture::start_journal();
    // With the read trace on, reads appear in the journal too. Without it the search below could
    // only prove that the holder items are not written.
    HOST_read_trace_enable(true);
    CB::GenericToolBuilder* b = CB::GenericToolBuilderFactory::Create(tool);
    EXPECT_FALSE(b->IsHolderSupported());
    // The setters get values that differ from the stored HD and HL, so a commit that wrote either
    // one would show in the tool's items as well as in the journal.
    b->SetHolderDescription("X");
    b->SetHolderLibref("Y");
    b->commit();
    HOST_read_trace_enable(false);
    const Lines lines = Fixture::journal_lines();
    // Journal lines give the item number after a comma, as in "set_tag_value(T1, 1197, ...", so
    // searching for ", 1063" and ", 1064" catches any call that names a holder item.
    for (int item : {kSolidToolsHolderLibref, kSolidToolsHolderDescription})
        EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(", " + std::to_string(item)) != std::string::npos;
        })) << item;
    EXPECT_EQ(SolidToolsText(tool, kSolidToolsHolderDescription), "HD");
    EXPECT_EQ(SolidToolsText(tool, kSolidToolsHolderLibref), "HL");
    b->destroy();
}

TEST_F(SolidToolTest, MountingJunctionIsWrittenAfterTheManagersAndStays)
{
    const tag_t j1 = HOST_create_csys({0, 0, 0});
    const tag_t j2 = HOST_create_csys({1, 0, 0});
    const tag_t j3 = HOST_create_csys({2, 0, 0});
    tool->set_tag(kSolidToolsMounting, j1);
    CB::GenericToolBuilder* b = CB::GenericToolBuilderFactory::Create(tool);
    EXPECT_EQ(b->GetTLMountingJunction(), j1);
    // The manager gets j2 and the builder j3, so the tag in each journal line tells which of the
    // two wrote item 1197.
    b->GetManageToolPartBuilder()->UpdateMountingJunctionTag(j2);
    b->SetTLMountingJunction(j3);

    const Lines lines = Fixture::journal_of([&] { EXPECT_EQ(b->commit(), tool->GetObjectTag()); });
    const std::size_t manager = Find(lines, "set_tag_value(T1, 1197, " + std::to_string(j2) + ")");
    const std::size_t own = Find(lines, "set_tag_value(T1, 1197, " + std::to_string(j3) + ")");
    ASSERT_LT(manager, lines.size());
    ASSERT_LT(own, lines.size());
    EXPECT_LT(manager, own);
    // The search starts one line after the builder's own write, and lines.size() means nothing was
    // found: no later step of the commit touches the junction again.
    EXPECT_EQ(Find(lines, "set_tag_value(T1, 1197", own + 1), lines.size());
    EXPECT_EQ(tool->ask_tag(kSolidToolsMounting), j3);
    b->destroy();
}

// The junction the builder read goes with the manager's commit when the manager takes another: the item keeps the
// manager's rather than naming the one deleted.
TEST_F(SolidToolTest, JunctionTheManagerDeletesLeavesTheManagers)
{
    const tag_t j1 = HOST_create_csys({0, 0, 0});
    const tag_t j2 = HOST_create_csys({1, 0, 0});
    tool->set_tag(kSolidToolsMounting, j1);
    CB::GenericToolBuilder* b = CB::GenericToolBuilderFactory::Create(tool);
    b->GetManageToolPartBuilder()->UpdateMountingJunctionTag(j2);
    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 0);
    // The tag no longer leads to an object. Had the builder written back the j1 it read at
    // creation, item 1197 would now name a deleted junction.
    EXPECT_EQ(TAG_ask_pointer_of_tag(j1), nullptr);
    EXPECT_EQ(tool->ask_tag(kSolidToolsMounting), j2);
    b->destroy();
}

// Another store still naming the junction the manager replaced keeps it alive: unedited, the builder's junction
// leaves the manager's in place, edited it is written over it.
TEST_F(SolidToolTest, UneditedJunctionLeavesTheManagersWhenTheReplacedOneLives)
{
    for (bool edited : {false, true}) {
        SCOPED_TRACE(edited ? "edited" : "unedited");
        CUTTER* t = f.tool("T");
        CUTTER* other = f.tool("U");
        const tag_t j1 = HOST_create_csys({0, 0, 0});
        const tag_t j2 = HOST_create_csys({1, 0, 0});
        const tag_t j3 = HOST_create_csys({2, 0, 0});
        t->set_tag(kSolidToolsMounting, j1);
        // The second tool also names j1, and this is what keeps j1 alive when the manager replaces
        // it on the first tool. The previous test has no such second user, and there j1 is
        // deleted.
        other->set_tag(kSolidToolsMounting, j1);
        CB::GenericToolBuilder* b = CB::GenericToolBuilderFactory::Create(t);
        b->GetManageToolPartBuilder()->UpdateMountingJunctionTag(j2);
        if (edited)
            b->SetTLMountingJunction(j3);
        EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 0);
        ASSERT_NE(TAG_ask_pointer_of_tag(j1), nullptr);
        EXPECT_EQ(t->ask_tag(kSolidToolsMounting), edited ? j3 : j2);
        EXPECT_EQ(other->ask_tag(kSolidToolsMounting), j1);
        // The builder's own value has to follow the item. In the unedited pass it read j1 but
        // reports j2 after the commit; if it still held j1, the next commit could put the old
        // junction back.
        EXPECT_EQ(b->GetTLMountingJunction(), edited ? j3 : j2);
        // A second commit without edits changes nothing.
        const std::string before = HOST_param_text(t);
        b->commit();
        EXPECT_EQ(HOST_param_text(t), before);
        b->destroy();
    }
}

TEST_F(SolidToolTest, GenericToolStoresTheLibraryReferenceLocallyAlsoWhenEmpty)
{
    // The rows cover clearing a stored reference, replacing it, and leaving an empty one empty.
    // Item 1085 keeps the text that was stored before the edit, so the first two rows both expect
    // L1 there.
    struct Case {
        const char* stored;
        const char* edited;
        const char* first; // item 1085 after the commit
    } cases[] = {{"L1", "", "L1"}, {"L1", "L2", "L1"}, {"", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " -> " + c.edited);
        CUTTER* t = f.tool("T");
        // An empty stored text leaves the item unset instead of setting it to "", so the last row
        // also shows that the commit itself makes the item local.
        if (*c.stored)
            t->set_string(kSolidToolsLibref, c.stored);
        CB::GenericToolBuilder* b = CB::GenericToolBuilderFactory::Create(t);
        EXPECT_STREQ(b->GetTLLibref(), c.stored);
        b->SetTLLibref(c.edited);
        b->SetTLMountingJunction(HOST_create_csys({0, 0, 0})); // edited, so that the junction is written
        const Lines lines = Fixture::journal_of([&] { b->commit(); });
        // The inner search finds the junction write and the outer one starts there, so a reference
        // written earlier in the commit does not count. If no junction was written, the inner
        // result is lines.size(), the outer search finds nothing either, and the check below
        // fails.
        const std::size_t last = Find(lines, std::string("set_string(T, 1067, \"") + c.edited + "\")",
                                      Find(lines, "set_tag_value(T, 1197"));
        EXPECT_LT(last, lines.size());
        // Comparing the text is not enough when the edited reference is empty: the item must also
        // be set on the tool itself.
        EXPECT_TRUE(t->is_set(kSolidToolsLibref));
        EXPECT_EQ(SolidToolsText(t, kSolidToolsLibref), c.edited);
        EXPECT_EQ(SolidToolsText(t, kSolidToolsFirstLibref), c.first);
        b->destroy();
    }
}

TEST_F(SolidToolTest, ValidationIsTheGroupsAndNeverAsksTheToolKind)
{
    NCGRP* g = f.group("G");
    CB::GenericToolBuilder* overGroup = CB::GenericToolBuilderFactory::Create(g);
    // ToolValidation answers 1 over a group while validate_nothrow still answers 0 and the commit
    // goes through, which shows that neither of them consults it.
    EXPECT_EQ(overGroup->ToolValidation(), 1);
    EXPECT_EQ(overGroup->validate_nothrow(), 0);
    EXPECT_EQ(overGroup->commit(), g->GetObjectTag());
    overGroup->destroy();

    CB::GenericToolBuilder* b = CB::GenericToolBuilderFactory::Create(tool);
    EXPECT_EQ(b->ToolValidation(), 0);
    EXPECT_EQ(b->validate_nothrow(), 0);

    SolidToolsDropParam(b);
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    // The qualified name calls the solid tool's version directly, past any override, so the
    // missing PARAM is shown to be reported at that level too.
    EXPECT_EQ(b->SolidToolBuilder::validate_nothrow(), 3775002);
    Fixture::start_journal();
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775002);
    // With validation skipped the commit no longer raises, but without a PARAM it has nothing to
    // write to and returns NULL_TAG. The journal has run since before the first attempt, so its
    // being empty covers both commits.
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(b->commit(), NULL_TAG);
    EXPECT_TRUE(Fixture::journal_lines().empty());
    b->destroy();
}

// The tool base makes its items local at the first commit; after that a commit without edits changes nothing.
TEST_F(SolidToolTest, SecondCommitChangesNothingAndUndoRestoresBuilderAndTool)
{
    tool->set_string(kSolidToolsLibref, "L1");
    tool->set_tag(kSolidToolsMounting, HOST_create_csys({0, 0, 0}));
    CB::GenericToolBuilder* b = CB::GenericToolBuilderFactory::Create(tool);
    b->commit();
    // Taken after the first commit, not before it, because that commit alters the tool's text even
    // without edits.
    const std::string before = HOST_param_text(tool);
    b->commit();
    EXPECT_EQ(HOST_param_text(tool), before);

    const Lines snapshot = SolidToolsSnapshot(b);
    // The builder's snapshot and the tool's text both date from before this mark, so the undo has
    // to bring back the two edited fields and the items they were committed to.
    const UNDO_PYX_mark_t mark = f.mark();
    b->SetTLMountingJunction(HOST_create_csys({5, 0, 0}));
    b->SetTLLibref("L9");
    b->commit();
    f.undo_to(mark);
    EXPECT_EQ(SolidToolsSnapshot(b), snapshot);
    EXPECT_EQ(HOST_param_text(tool), before);
    b->destroy();
}

} // namespace
