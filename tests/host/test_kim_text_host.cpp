// Text helpers of names in the kinematic model, string attributes of geometry, and the machine tool that refers to
// a kinematic model.
#include "corvane/ncmct.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/str.hpp"
#include "dostrel/text.hpp"
#include "fendrel/undo.hpp"
#include "lurrin/entity_attributes.hpp"
#include "lurrin/point.hpp"
#include "support/raises.hpp"
#include "vetrix/kim.hpp"
#include "kelmora/part.hpp"

#include <gtest/gtest.h>
#include <climits>
#include <string>

namespace {

TEST(KimTextHelpers, FirstCharacterAlphanumeric)
{
    struct Case {
        const char* text;
        bool alnum;
    };
    // Only the first character counts: "Z9" passes and "_a" does not. The last text starts with a
    // UTF-8 letter outside ASCII, which counts as alphanumeric. Empty and null texts have no first
    // character and answer false.
    const Case cases[] = {{"a", true},      {"Z9", true},  {"0", true},   {"_a", false}, {" a", false},
                          {"-", false},     {"", false},   {nullptr, false}, {"\xc3\xa9t", true}};
    // A null text is replaced in the message because a null char pointer must not be streamed.
    for (const Case& c : cases)
        EXPECT_EQ(TEXT_isalnum(c.text), c.alnum) << (c.text ? c.text : "(null)");
}

TEST(KimTextHelpers, IllegalCharactersOfNames)
{
    struct Case {
        const char* text;
        bool illegal;
    };
    // One bad character anywhere is enough: a space, a slash or a dollar sign. Underscore, hyphen,
    // dot and the bytes of a non-ASCII letter are accepted, and an empty or null text contains
    // nothing illegal.
    const Case cases[] = {{"AXIS_1-X.2", false}, {"", false},  {nullptr, false}, {"A B", true},
                          {"A/B", true},         {"A$", true}, {"\xc3\xa9", false}};
    for (const Case& c : cases)
        EXPECT_EQ(PYX_STRING_contain_illegal_char(c.text), c.illegal) << (c.text ? c.text : "(null)");
}

TEST(KimTextHelpers, AtoiReadsLeadingNumberAndStaysInRange)
{
    struct Case {
        const char* text;
        int value;
    };
    // Leading blanks and a sign are read, then digits up to the first other character, so "  -7x"
    // gives -7. Text without a number gives 0, the same as a real zero. Values out of range stop
    // at the nearest limit, where the standard atoi leaves the result undefined.
    const Case cases[] = {{"12", 12},
                          {"  -7x", -7},
                          {"+3", 3},
                          {"abc", 0},
                          {"", 0},
                          {nullptr, 0},
                          {"2147483647", INT_MAX},
                          {"-2147483648", INT_MIN},
                          {"99999999999999999999", INT_MAX},
                          {"-99999999999999999999", INT_MIN}};
    for (const Case& c : cases)
        EXPECT_EQ(TEXT_atoi(c.text), c.value) << (c.text ? c.text : "(null)");
}

TEST(KimTextHelpers, SnprintfCutsAndTellsWholeLength)
{
    // Room for five characters and the terminator. "holder-123" has ten, so "holde" is kept and 10
    // is returned; a result not below the buffer size means the text was cut.
    char buffer[6];
    EXPECT_EQ(STR_snprintf(buffer, sizeof buffer, "%d", 42), 2);
    EXPECT_STREQ(buffer, "42");
    EXPECT_EQ(STR_snprintf(buffer, sizeof buffer, "%s-%d", "holder", 123), 10);
    EXPECT_STREQ(buffer, "holde");
    // With size 0 nothing is written, so a null buffer is allowed and the call only measures.
    EXPECT_EQ(STR_snprintf(nullptr, 0, "%d", 1234), 4);
}

TEST(EntityStringAttributes, AddReplaceRemoveAndJournal)
{
    const tag_t p = HOST_create_point(0, 0, 0);
    // Switched on after the point is made, so that the journal holds just the attribute calls
    // compared below.
    HOST_journal_enable(true);
    ES_add_attribute(p, "ROLE", "CUTTING");
    ES_add_attribute(p, "ROLE", "OTHER");
    ES_add_attribute(p, "NOTE", nullptr);
    std::string value;
    ASSERT_TRUE(HOST_entity_string_attribute(p, "ROLE", &value));
    EXPECT_EQ(value, "OTHER");
    ASSERT_TRUE(HOST_entity_string_attribute(p, "NOTE", &value));
    EXPECT_EQ(value, "");
    // Three calls but two titles: the second ROLE replaced the first, and the null value of NOTE
    // is kept as an empty text.
    EXPECT_EQ(HOST_entity_string_attribute_count(p), 2);
    ES_remove_attribute(p, "ROLE");
    ES_remove_attribute(p, "ROLE"); // none left: nothing to do
    EXPECT_FALSE(HOST_entity_string_attribute(p, "ROLE"));
    EXPECT_EQ(HOST_entity_string_attribute_count(p), 1);
    const std::string t = std::to_string(p);
    // The journal records calls, not effects: the replaced value and the removal that found
    // nothing are both in it, and the null value is written as an empty text.
    const std::vector<std::string> expected = {
        "ES_add_attribute(" + t + ", \"ROLE\", \"CUTTING\")", "ES_add_attribute(" + t + ", \"ROLE\", \"OTHER\")",
        "ES_add_attribute(" + t + ", \"NOTE\", \"\")", "ES_remove_attribute(" + t + ", \"ROLE\")",
        "ES_remove_attribute(" + t + ", \"ROLE\")"};
    std::vector<std::string> calls;
    for (const HOST_JournalEntry& e : HOST_journal())
        calls.push_back(e.call + "(" + e.value + ")");
    EXPECT_EQ(calls, expected);
}

TEST(EntityStringAttributes, UndoBringsBackEachValue)
{
    const tag_t p = HOST_create_point(0, 0, 0);
    ES_add_attribute(p, "KEEP", "1");
    ES_add_attribute(p, "ROLE", "OLD");
    int status = 0;
    UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "attributes", &status);
    // One change of each kind after the mark: a value replaced, an attribute removed and a new one
    // added.
    ES_add_attribute(p, "ROLE", "NEW");
    ES_remove_attribute(p, "KEEP");
    ES_add_attribute(p, "FRESH", "x");
    UNDO_PYX_undo_to_mark(mark, nullptr);
    std::string value;
    ASSERT_TRUE(HOST_entity_string_attribute(p, "ROLE", &value));
    EXPECT_EQ(value, "OLD");
    // The same string is reused, so the test stops if the attribute is missing and does not go on
    // to compare the value read before.
    ASSERT_TRUE(HOST_entity_string_attribute(p, "KEEP", &value));
    EXPECT_EQ(value, "1");
    EXPECT_FALSE(HOST_entity_string_attribute(p, "FRESH"));
}

TEST(EntityStringAttributes, RefusesDeadTagAndNullTitle)
{
    const tag_t p = HOST_create_point(0, 0, 0);
    // No object lives under this tag. Adding and removing both raise the same error.
    EXPECT_EQ(mtest::ErrorNumber([] { ES_add_attribute(987654, "A", "B"); }), 580105);
    EXPECT_EQ(mtest::ErrorNumber([] { ES_remove_attribute(987654, "A"); }), 580105);
    EXPECT_EQ(mtest::ErrorNumber([&] { ES_add_attribute(p, nullptr, "B"); }), 580103);
    // Without a title, adding raises an error but removing does nothing; 0 here means that nothing
    // was raised.
    EXPECT_EQ(mtest::ErrorNumber([&] { ES_remove_attribute(p, nullptr); }), 0);
    EXPECT_EQ(HOST_entity_string_attribute_count(p), 0);
}

TEST(MachineToolKinematics, ReferrersOfTheModelAreMachineTools)
{
    const tag_t part = CONTEXT_ask_work_part();
    HOST_set_kim_model(part, true);
    SIM_KIM_model* model = HOST_kim_model(part);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(NCMCTClassId, NCMCT::ClassId);
    ASSERT_NE(NCMCTClassId, 0);

    VORN::OM::Object** objects = nullptr;
    // With no referrer the count is 0 and the pointer stays null, so there is nothing to free.
    EXPECT_EQ(OM_ask_referencing_top_objects(model, NCMCTClassId, &objects), 0);
    EXPECT_EQ(objects, nullptr);

    NCMCT* tool = nullptr;
    NCMCT_lib_crea_and_rtrv_in_part(nullptr, "LIB", &tool);
    ASSERT_NE(tool, nullptr);
    int status = 0;
    UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "refer", &status);
    HOST_set_ncmct_kinematic_model(tool, model->GetObjectTag());
    EXPECT_EQ(tool->ask_kinematic_model(), model->GetObjectTag());
    // The test must stop here on any other count, since the next line reads the first element.
    ASSERT_EQ(OM_ask_referencing_top_objects(model, NCMCTClassId, &objects), 1);
    EXPECT_EQ(objects[0], tool);
    // The caller frees the array. It holds only pointers, so the tool lives on and is used again
    // below.
    SM_free(objects);
    UNDO_PYX_undo_to_mark(mark, nullptr);
    // The tool was made before the mark and survives the undo; only its reference to the model is
    // taken back.
    EXPECT_EQ(tool->ask_kinematic_model(), NULL_TAG);
    EXPECT_EQ(mtest::ErrorNumber([&] { HOST_set_ncmct_kinematic_model(tool, 987654); }), 580105);
}

} // namespace
