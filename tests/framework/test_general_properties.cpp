// Renaming and listing a selected CAM object.
#include "corvane/cam_object.hpp"
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "fendrel/undo.hpp"
#include "ferlow/select.hpp"
#include "framework/CamBuilder_GeneralPropertiesBuilder.hpp"
#include "ostrane/collector.hpp"
#include "ulmark/interfaces.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// Ties a text to a scope: the constructor fills it from a C string and the destructor frees it. A
// test that compares outstanding memory must let this object go out of scope before it compares.
struct GeneralPropertiesText {
    TEXT_s t{};
    explicit GeneralPropertiesText(const char* s) { TEXT_init_string(&t, s); }
    ~GeneralPropertiesText() { TEXT_free(&t); }
};

// GoogleTest builds a new fixture for each test, so every test starts with its own part and two
// operations still called FIRST and SECOND. A rename in one test therefore can't upset the names
// expected in the next.
class GeneralProperties : public ::testing::Test {
protected:
    PART_part* part = static_cast<PART_part*>(TAG_ask_pointer_of_tag(HOST_create_part(0)));
    OPR* first = HOST_create<OPR>("FIRST");
    OPR* second = HOST_create<OPR>("SECOND");

    // The vector is a by-value parameter, so the array behind data() lasts only for this call. An
    // empty vector gives count 0, which the tests use for a builder with nothing selected.
    CB::GeneralPropertiesBuilder* builder(std::vector<tag_t> tags)
    {
        return CB::GeneralPropertiesBuilderFactory::Create(part, static_cast<int>(tags.size()), tags.data());
    }
    CB::GeneralPropertiesBuilder* both() { return builder({first->GetObjectTag(), second->GetObjectTag()}); }

    // Keeps only the SetName entries of the journal, in journal order, as "object -> value". Other
    // calls recorded during a commit don't disturb the comparison.
    static std::vector<std::string> renames()
    {
        std::vector<std::string> calls;
        for (const HOST_JournalEntry& e : HOST_journal())
            if (e.call == "IKVAROObject.SetName")
                calls.push_back(e.object + " -> " + e.value);
        return calls;
    }
};

TEST_F(GeneralProperties, RenamesOnlyTheFirstSelectedObject)
{
    CB::GeneralPropertiesBuilder* b = both();
    GeneralPropertiesText name("ROUGH_1");
    b->SetName(&name.t);
    // Recording starts right before commit, so the entries compared below come from the commit and
    // not from setting up the builder.
    HOST_journal_enable(true);
    // commit returns NULL_TAG whether or not it renames anything, so the outcome has to be read
    // from the journal and from the object names.
    EXPECT_EQ(b->commit(), NULL_TAG);
    EXPECT_EQ(renames(), (std::vector<std::string>{"FIRST -> ROUGH_1"}));
    EXPECT_STREQ(CAM_object_ask_name(first), "ROUGH_1");
    EXPECT_STREQ(CAM_object_ask_name(second), "SECOND");
}

TEST_F(GeneralProperties, TheCurrentNameMakesNoRenameCall)
{
    CB::GeneralPropertiesBuilder* b = both();
    GeneralPropertiesText name("FIRST");
    b->SetName(&name.t);
    HOST_journal_enable(true);
    EXPECT_EQ(b->commit(), NULL_TAG);
    // The object's name would read FIRST with or without a redundant rename, so only the journal
    // can show that no call was made.
    EXPECT_TRUE(renames().empty());
}

TEST_F(GeneralProperties, ARejectedOrFixedNameLeavesTheObjectAsItWas)
{
    struct Case {
        const char* label;
        const char* name; // null: never set
        bool fixed;
    };
    // Must outlive the table below, which keeps only the pointer from c_str().
    const std::string tooLong(133, 'A');
    const Case cases[] = {
        {"never set", nullptr, false},
        {"empty", "", false},
        {"a blank inside", "ROUGH 1", false},
        {"a quote", "ROUGH\"1", false},
        {"too long", tooLong.c_str(), false},
        {"fixed name", "ROUGH_1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Set in both directions on every round, so a fixed name can't carry over into a row added
        // after that case.
        HOST_set_name_fixed(first, c.fixed);
        CB::GeneralPropertiesBuilder* b = both();
        // A null name skips the setter and tests the builder's initial name, while the "empty" row
        // calls the setter with an empty text.
        if (c.name) {
            GeneralPropertiesText name(c.name);
            b->SetName(&name.t);
        }
        // The journal stays enabled after the first round, so entries from earlier rounds and from
        // this round's set-up are dropped before commit.
        HOST_journal_clear();
        HOST_journal_enable(true);
        // A refused name is not an error: commit must neither throw nor return a tag. Nesting the
        // two checks runs commit just once.
        EXPECT_NO_THROW(EXPECT_EQ(b->commit(), NULL_TAG));
        EXPECT_TRUE(renames().empty());
        EXPECT_STREQ(CAM_object_ask_name(first), "FIRST");
        b->cascade_destroy();
    }
}

TEST_F(GeneralProperties, TheLongestValidNameIsTaken)
{
    CB::GeneralPropertiesBuilder* b = both();
    // 132 characters is the last length accepted. The "too long" row above uses 133, so together
    // the two tests fix the limit from both sides.
    const std::string longest(132, 'A');
    GeneralPropertiesText name(longest.c_str());
    b->SetName(&name.t);
    b->commit();
    EXPECT_EQ(CAM_object_ask_name(first), longest);
}

// With nothing to read as the first object, commit and Information do nothing at all.
TEST_F(GeneralProperties, NothingSelectedChangesAndListsNothing)
{
    SC_collector* notCam = HOST_create_collector({});
    OPR* gone = HOST_create<OPR>("GONE");
    // Read while the object still exists, because the pointer can't be used once OM_delete_object
    // has run. The table then holds a tag whose object is gone.
    tag_t goneTag = gone->GetObjectTag();
    struct Case {
        const char* label;
        std::vector<tag_t> tags;
    };
    // In the last two rows a valid object follows the unusable one. FIRST must keep its name
    // there, which shows that commit doesn't move on to the next tag.
    const Case cases[] = {
        {"no tags", {}},
        {"only tag 0", {NULL_TAG}},
        {"not a CAM object first", {notCam->GetObjectTag(), first->GetObjectTag()}},
        {"a deleted object first", {goneTag, first->GetObjectTag()}},
    };
    OM_delete_object(gone);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CB::GeneralPropertiesBuilder* b = builder(c.tags);
        GeneralPropertiesText name("ROUGH_1");
        b->SetName(&name.t);
        HOST_journal_clear();
        HOST_journal_enable(true);
        EXPECT_EQ(b->commit(), NULL_TAG);
        EXPECT_TRUE(renames().empty());
        EXPECT_STREQ(CAM_object_ask_name(first), "FIRST");
        b->cascade_destroy();
    }
    CB::GeneralPropertiesBuilder* empty = builder({});
    EXPECT_EQ(empty->Information(), 0);
    EXPECT_TRUE(HOST_listed_objects().empty());
}

TEST_F(GeneralProperties, InformationListsTheFirstSelectedObjectOnly)
{
    CB::GeneralPropertiesBuilder* b = both();
    // The return value is 0 for an empty selection too, so the list of objects is what proves that
    // something was listed.
    EXPECT_EQ(b->Information(), 0);
    EXPECT_EQ(HOST_listed_objects(), (std::vector<tag_t>{first->GetObjectTag()}));
}

TEST_F(GeneralProperties, TheNameStartsEmptyAndItsSetterUndoes)
{
    CB::GeneralPropertiesBuilder* b = both();
    EXPECT_STREQ(TEXT_ask_utf8(b->GetName()), "");
    GeneralPropertiesText before("A"), after("B");
    b->SetName(&before.t);
    int status = 0;
    // The mark lies between the two setter calls, so undoing to it takes back "B" alone and leaves
    // "A", which was set earlier.
    UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "rename", &status);
    b->SetName(&after.t);
    EXPECT_STREQ(TEXT_ask_utf8(b->GetName()), "B");
    UNDO_PYX_undo_to_mark(mark, nullptr);
    EXPECT_STREQ(TEXT_ask_utf8(b->GetName()), "A");
}

TEST_F(GeneralProperties, TheSelectionKeepsTheGivenObjectsAndGoesWithTheBuilder)
{
    // Both baselines are taken after the fixture's objects exist and before the builder does, so
    // the final comparison covers the builder and its selection.
    int objectsBefore = HOST_live_object_count();
    long memoryBefore = HOST_memory_outstanding();
    CB::GeneralPropertiesBuilder* b =
        builder({first->GetObjectTag(), NULL_TAG, second->GetObjectTag(), first->GetObjectTag()});
    int count = 0;
    tag_t* tags = b->GetSelectedObjects()->ask_object_tags(&count);
    // Asserted rather than expected, since the next lines read two elements of the array.
    ASSERT_EQ(count, 2);
    // Four tags went in: FIRST, the null tag, SECOND and FIRST again. The null tag and the repeat
    // are dropped, and the rest keep the order of their first appearance.
    EXPECT_EQ(tags[0], first->GetObjectTag());
    EXPECT_EQ(tags[1], second->GetObjectTag());
    // The tag array belongs to the caller. Left unfreed, it would show up in the memory comparison
    // at the end.
    SM_free(tags);
    EXPECT_EQ(PART_ask_part_of_object_p(b->GetSelectedObjects()), part);
    {
        // The inner block frees the text before memory is compared.
        GeneralPropertiesText name("ROUGH_1");
        b->SetName(&name.t);
    }
    b->commit();
    b->Information();
    b->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), objectsBefore);
    EXPECT_EQ(HOST_memory_outstanding(), memoryBefore);
}

TEST_F(GeneralProperties, Registration)
{
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::GeneralPropertiesBuilderClassId, &info));
    EXPECT_EQ(info.name, "VORN::CamBuilder::GeneralPropertiesBuilder");
    EXPECT_EQ(info.parent, "VORN::JAX_BUILDER");
    EXPECT_EQ(info.schema, "VORN::CamBuilder::GeneralPropertiesBuilder");
    EXPECT_EQ(info.attributeCount, 2);
    EXPECT_EQ(info.flags, 4096);
    // The returned string is the caller's to release with SM_free.
    char* journalName = both()->ask_journal_class_name();
    EXPECT_STREQ(journalName, "Cam.CamGeneralPropertiesBuilder");
    SM_free(journalName);
}

} // namespace
