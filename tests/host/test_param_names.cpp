// The PARAM operations under the names the group and tool builders use; default names and user names.
#include "corvane/dead_tags.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/param.hpp"
#include "corvane/post.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "zarric/name.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

using mtest::Fixture;
using Lines = std::vector<std::string>;

// The writes run in order on one operation, and the expected answers depend on the state earlier
// rows left. A setter answers true when the item's own state changes, so storing the inherited 0
// as an own value is a change, while storing it a second time is not.
TEST(ParamNames, WritesTellAChangeAndAnInheritableWriteKeepsAnInheritedItem)
{
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    // The group gets its values first, so the operation starts with an inherited 0 and "A", and
    // its first write to either item turns an inherited value into an own one.
    g->set_int(1159, 0);
    g->set_string(1158, "A");
    const struct {
        const char* what;
        std::function<bool()> write;
        bool changed;
    } writes[] = {
        {"inherited 0 written as own", [&] { return o->set_int(1159, 0); }, true},
        {"same own value", [&] { return o->set_int(1159, 0); }, false},
        {"other own value", [&] { return o->set_int(1159, 1); }, true},
        {"inherited text written as own", [&] { return o->set_string(1158, "A"); }, true},
        {"same text", [&] { return o->set_string(1158, "A"); }, false},
        {"empty text", [&] { return o->set_string(1158, ""); }, true},
        {"null text, read as empty", [&] { return o->set_string(1158, nullptr); }, false},
    };
    // Rows cannot be reordered freely: the null text answers false because the row before it
    // already left an empty own text, which null is read as.
    for (const auto& w : writes)
        EXPECT_EQ(w.write(), w.changed) << w.what;

    // keepInherited leaves an item without an own value inherited; an own value is written over.
    Lines lines = Fixture::journal_of([&] { EXPECT_FALSE(o->set_int_inheritable(1104, true, 0)); });
    // The call is journalled although it answered false and stored nothing, so a journal line is
    // no proof of a change.
    EXPECT_EQ(lines, (Lines{"set_int_inheritable(O, 1104, true, 0)"}));
    EXPECT_FALSE(o->is_set(1104));
    // The inheritable write above left no own value, so a value on the group is enough to make the
    // status inherited.
    g->set_int(1104, 0);
    EXPECT_EQ(o->ask_status(1104), PARAM_STATUS_INHERITED);
    // The mark is taken while 1104 is merely inherited, so the undo has to remove the own value
    // altogether and not just put back an earlier number.
    UNDO_PYX_mark_t mark = f.mark();
    // With keepInherited false, 0 becomes an own value even though it equals the group's 0. That
    // own value is what lets the next call write 2 despite its true.
    EXPECT_TRUE(o->set_int_inheritable(1104, false, 0));
    EXPECT_TRUE(o->is_set(1104));
    EXPECT_TRUE(o->set_int_inheritable(1104, true, 2));
    EXPECT_EQ(o->ask_int(1104), 2);
    f.undo_to(mark);
    EXPECT_FALSE(o->is_set(1104));
    // The group's 0 was set before the mark, so it outlives the undo and is inherited again.
    EXPECT_TRUE(o->has_value(1104)) << "has_value also sees an inherited value; is_set only an own one";
}

TEST(ParamNames, CountedArrayReadsAndCutTextReads)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    HOST_define_item(9001, PARAM_TYPE_INT_ARRAY, false);
    const int ints[] = {4, 5, 6};
    // The counts below are measured against these three entries: -1 copies all, 2 cuts the list
    // short, 4 asks for more than there is and -2 is refused.
    o->set_int_array(9001, 3, ints);
    int read[3] = {0, 0, 0};
    // With -1 the item's length decides how much is written, so the buffer must have room for the
    // whole array; ask_array_length tells that length.
    o->ask_int_array(9001, -1, read);
    EXPECT_EQ(std::vector<int>(read, read + 3), (std::vector<int>{4, 5, 6}));
    int first[2] = {0, 0};
    o->ask_int_array(9001, 2, first);
    EXPECT_EQ(std::vector<int>(first, first + 2), (std::vector<int>{4, 5}));
    EXPECT_EQ(o->ask_array_length(9001), 3);
    // A count names the entries wanted: more than the item holds copies what it holds.
    int more[4] = {0, 0, 0, 7};
    // The last slot starts as 7, so finding 7 afterwards shows that the read neither ran past the
    // third entry nor filled up with zeros.
    EXPECT_EQ(mtest::ErrorNumber([&] { o->ask_int_array(9001, 4, more); }), 0);
    EXPECT_EQ(std::vector<int>(more, more + 4), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(mtest::ErrorNumber([&] { o->ask_int_array(9001, -2, read); }), PARAM_ERROR_BAD_COUNT);

    const char* names[] = {"CH1", "CH2"};
    o->set_string_array(2034, 2, names);
    // The read puts an allocated string in each slot and the caller owns them, hence one SM_free
    // per entry below.
    char* copies[2] = {nullptr, nullptr};
    o->ask_string_array(2034, -1, copies);
    EXPECT_STREQ(copies[0], "CH1");
    EXPECT_STREQ(copies[1], "CH2");
    SM_free(copies[0]);
    SM_free(copies[1]);

    // A character that does not fit whole is left out.
    o->set_string(1158, "\xC3\x84" "BC");
    // The text is four bytes: two for the first character, then B and C. The size is in bytes and
    // includes the terminator, so size 2 leaves room for one byte, half a character, and gives an
    // empty text; size 3 holds the first character and size 4 adds B.
    const struct {
        int size;
        std::string text;
    } cuts[] = {{1, ""}, {2, ""}, {3, "\xC3\x84"}, {4, "\xC3\x84" "B"}, {40, "\xC3\x84" "BC"}};
    for (const auto& c : cuts) {
        char buffer[40];
        o->ask_string(1158, buffer, c.size);
        // The comparison reads the buffer up to its terminator, so even the cut to size 1 has to
        // write one.
        EXPECT_EQ(buffer, c.text) << c.size;
    }
    EXPECT_EQ(mtest::ErrorNumber([&] { o->ask_string(1158, nullptr, 4); }), PARAM_ERROR_BAD_ARGUMENT);
}

TEST(ParamNames, RevertValueModeAndTheObjectsAnswers)
{
    HOST_fail_dead_tag_writes(false); // made-up tags, stored on purpose
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    // The group holds 2 and the operation 3, so reading 2 after the revert shows that the value
    // now comes from the group.
    g->set_length(5204, 2);
    o->set_length(5204, 3);
    o->set_int(1159, 1);
    // 1038 was given no own value in this test; reverting it together with the others is accepted
    // and journalled all the same.
    const int items[] = {5204, 1159, 1038};
    EXPECT_EQ(Fixture::journal_of([&] { o->revert_items_to_inherited(3, items); }),
              (Lines{"revert_items_to_inherited(O, [5204, 1159, 1038])"}));
    EXPECT_FALSE(o->is_set(5204) || o->is_set(1159));
    EXPECT_EQ(o->ask_real_value(5204), 2);
    // The unknown index stands after a good one on purpose. Indexes have to be checked before the
    // first revert, or 5204 would already have lost its own value when the error is raised.
    const int unknown[] = {5204, 77777};
    // The revert above removed the own value, so it is stored again to give the failing call
    // something to lose.
    o->set_length(5204, 3);
    EXPECT_EQ(mtest::ErrorNumber([&] { o->revert_items_to_inherited(2, unknown); }), PARAM_ERROR_UNKNOWN_ITEM);
    EXPECT_TRUE(o->is_set(5204)) << "nothing reverted when an index is unknown";

    // The mode reads back as the unit, and the number stays 3: changing the mode does not convert
    // the value.
    o->set_value_mode(5204, 4);
    EXPECT_EQ(o->ask_unit(5204), 4);
    EXPECT_EQ(o->ask_real_value(5204), 3);

    EXPECT_EQ(o->ask_machining_mode(), 0);
    // The mode is set on the operation alone, so the group still answers 0.
    HOST_set_machining_mode(o, CAM_MACHINING_MODE_MILL_TURN);
    EXPECT_EQ(o->ask_machining_mode(), 5);
    EXPECT_EQ(g->ask_machining_mode(), 0);

    EXPECT_FALSE(o->has_part());
    HOST_GeomItem item;
    item.entity = HOST_create_point(0, 0, 0);
    // Blank geometry is stored before part geometry; the other way round, has_part would already
    // be true and the blank check would show nothing.
    HOST_store_geometry(g, 3001, {item});
    EXPECT_FALSE(o->has_part()) << "blank geometry is no part";
    HOST_store_geometry(g, 3000, {item});
    EXPECT_TRUE(o->has_part()) << "part geometry of the group the operation inherits from";

    EXPECT_EQ(o->ask_object_tag(), o->GetObjectTag());
    // Tag 12 is a made-up one, so this write relies on the dead tag switch at the top of the test.
    o->set_tag(5208, 12);
    EXPECT_EQ(o->ask_tag(5208), 12u);
    // Journal names differ from the method names: unload is written as unload_param, and
    // note_item_change(3, 114) as notify_item_changed with 114 before 3. The is_loaded question
    // leaves no line.
    EXPECT_EQ(Fixture::journal_of([&] {
                  o->finish_commit();
                  o->unload();
                  EXPECT_FALSE(o->is_loaded());
                  o->load();
                  o->note_item_change(3, 114);
              }),
              (Lines{"finish_commit(O)", "unload_param(O)", "load_param(O)", "notify_item_changed(O, 114, 3)"}));
}

TEST(DefaultNames, LengthsCountCharacters)
{
    const std::string a = "\xC3\x84\xC3\x84\xC3\x84"; // three characters, six bytes
    // Six bytes pass a limit of 3, because the limit is in characters.
    EXPECT_TRUE(TemporaryNameLength(a.c_str(), 3));
    EXPECT_FALSE(TemporaryNameLength(a.c_str(), 2));
    EXPECT_TRUE(TemporaryNameLength("", 0));
    // UTF-8 needs at most four bytes a character, so two characters and the terminator need 4 * 2
    // + 1 = 9. The later calls pass a limit of 5 but fit as well, their texts being "ABC" and
    // nothing.
    char buffer[4 * 2 + 1];
    TemporaryNameString(a.c_str(), buffer, 2);
    EXPECT_EQ(std::string(buffer), "\xC3\x84\xC3\x84");
    TemporaryNameString("ABC", buffer, 5);
    EXPECT_STREQ(buffer, "ABC");
    // The buffer still holds "ABC" here, so the empty result shows that a null name overwrites it.
    TemporaryNameString(nullptr, buffer, 5);
    EXPECT_STREQ(buffer, "");
}

TEST(DefaultNames, UserNamesAreFoundByPartTypeAndNameUntilTheReset)
{
    Fixture f;
    const tag_t work = CONTEXT_ask_work_part();
    const tag_t first = HOST_create_point(0, 0, 0), second = HOST_create_point(1, 0, 0), other = HOST_create_point(2, 0, 0);
    HOST_set_user_name(first, 61, "L");
    HOST_set_user_name(second, 61, "L");
    // This point has the same type and name as the first two; moving it to another part is what
    // keeps it out of the search.
    HOST_set_user_name(other, 61, "L");
    HOST_set_part_of_object(other, HOST_create_part(0));
    // Same part and name but type 62, so a search for type 61 must pass it over.
    HOST_set_user_name(HOST_create_point(3, 0, 0), 62, "L");

    UserNameIterator it(work, 61, "L");
    EXPECT_EQ(it.Next(), first);
    EXPECT_EQ(it.Next(), second);
    EXPECT_EQ(it.Next(), NULL_TAG);
    it.Reset("M");
    EXPECT_EQ(it.Next(), NULL_TAG);
    HOST_set_user_name(first, 61, "M"); // renamed
    // The iterator has already run to its end, so it is reset before it can find the renamed
    // point.
    it.Reset("M");
    EXPECT_EQ(it.Next(), first);

    VORN::OM::TaggedObject* gone = TAG_ask_pointer_of_tag(second)->AsTaggedObject();
    gone->destroy();
    // Nothing is left under "L" in this part: the first point was renamed to "M" and the second
    // destroyed.
    it.Reset("L");
    EXPECT_EQ(it.Next(), NULL_TAG) << "a deleted object is passed over";
    EXPECT_EQ(mtest::ErrorNumber([&] { HOST_set_user_name(second, 61, "L"); }), 580105);

    HOST_reset();
    Fixture again;
    // The work part is asked for again, since the earlier tag was read before the reset.
    UserNameIterator after(CONTEXT_ask_work_part(), 61, "M");
    EXPECT_EQ(after.Next(), NULL_TAG);
}

} // namespace

// Each array kind: a count copies the first min(count, length) entries and leaves the rest of the buffer,
// -1 copies all, and a write leaves exactly the entries written, journalled under the accessor used.
TEST(ParamNames, ArrayReadsTakeTheEntriesWantedByKind)
{
    HOST_fail_dead_tag_writes(false); // made-up tags, stored on purpose
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    // There is one item per accessor pair. Doubles and lengths are both real arrays, so only the
    // accessor called tells them apart.
    HOST_define_item(9101, PARAM_TYPE_INT_ARRAY, false);
    HOST_define_item(9102, PARAM_TYPE_REAL_ARRAY, false);
    HOST_define_item(9103, PARAM_TYPE_REAL_ARRAY, false);
    HOST_define_item(9104, PARAM_TYPE_TAG_ARRAY, false);

    // Values travel as doubles, whatever the item's type, so that one loop can drive the int, real
    // and tag arrays. The two strings are the accessor names expected in the journal.
    struct Kind {
        int item;
        const char* write;
        const char* read;
        std::function<void(int count, const double* values)> set;
        std::function<void(int count, double* buffer)> ask;
    };
    const Kind kinds[] = {
        {9101, "set_int_array", "ask_int_array",
         [&](int n, const double* v) {
             std::vector<int> w(v, v + n);
             o->set_int_array(9101, n, w.data());
         },
         [&](int n, double* b) {
             // The whole buffer is copied in first, so entries the read leaves alone come back
             // unchanged. The caller's buffer must therefore hold 120 entries, whatever count is
             // asked for.
             std::vector<int> r(b, b + 120);
             o->ask_int_array(9101, n, r.data());
             std::copy(r.begin(), r.end(), b);
         }},
        {9102, "set_double_array", "ask_double_array", [&](int n, const double* v) { o->set_double_array(9102, n, v); },
         [&](int n, double* b) { o->ask_double_array(9102, n, b); }},
        {9103, "set_length_array", "ask_length_array", [&](int n, const double* v) { o->set_length_array(9103, n, v); },
         [&](int n, double* b) { o->ask_length_array(9103, n, b); }},
        {9104, "set_tag_array", "ask_tag_array",
         [&](int n, const double* v) {
             std::vector<tag_t> w(v, v + n);
             o->set_tag_array(9104, n, w.data());
         },
         [&](int n, double* b) {
             // Same round trip as for the ints; the small whole numbers used here convert to tags
             // and back exactly.
             std::vector<tag_t> r(b, b + 120);
             o->ask_tag_array(9104, n, r.data());
             std::copy(r.begin(), r.end(), b);
         }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.write);
        const double one[] = {3};
        // Clearing before enabling makes the count of one entry cover this write alone.
        HOST_journal_clear();
        HOST_journal_enable(true);
        k.set(1, one);
        HOST_journal_enable(false);
        ASSERT_EQ(HOST_journal().size(), 1u);
        EXPECT_EQ(HOST_journal().front().accessor, k.write);
        EXPECT_EQ(o->ask_array_length(k.item), 1);

        // Two entries are wanted and the item holds one, so min(2, 1) = 1 is copied and the 9 in
        // the second slot stays.
        std::vector<double> buffer(120, 9);
        EXPECT_EQ(mtest::ErrorNumber([&] { k.ask(2, buffer.data()); }), 0);
        EXPECT_EQ(buffer[0], 3);
        EXPECT_EQ(buffer[1], 9) << "the entry past the item's is left";

        std::vector<double> many(120);
        // Entry i holds i + 1, so entry 99 is 100 and no entry is 0. After the zero fill below, a
        // 0 at index 100 can only be a slot the read left alone.
        for (int i = 0; i < 120; ++i)
            many[static_cast<std::size_t>(i)] = i + 1;
        k.set(120, many.data());
        EXPECT_EQ(o->ask_array_length(k.item), 120);
        std::fill(buffer.begin(), buffer.end(), 0);
        k.ask(100, buffer.data());
        EXPECT_EQ(buffer[99], 100);
        EXPECT_EQ(buffer[100], 0);
        // The item's 120 entries fill the buffer exactly, which is what makes -1 possible here.
        k.ask(-1, buffer.data());
        EXPECT_EQ(buffer, many);

        // The read trace goes on along with the journal so that the read is recorded, and both go
        // off again before the next kind.
        HOST_read_trace_enable(true);
        HOST_journal_clear();
        HOST_journal_enable(true);
        k.ask(-1, buffer.data());
        HOST_journal_enable(false);
        HOST_read_trace_enable(false);
        ASSERT_EQ(HOST_journal().size(), 1u);
        EXPECT_EQ(HOST_journal().front().accessor, k.read);
        HOST_journal_clear();
    }
}

// Reals under their three names: the same call and line, each naming its accessor.
TEST(ParamNames, EntriesNameTheAccessorUsed)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    // The trace is on before the journal starts, so the two reads at the end leave lines too.
    HOST_read_trace_enable(true);
    Fixture::start_journal();
    o->set_double(58, 0.1);
    o->set_real_value(58, 0.2);
    o->set_real(58, 0.3);
    (void)o->ask_double(58);
    (void)o->ask_real_value(58);
    HOST_read_trace_enable(false);
    EXPECT_EQ(HOST_journal_accessor_lines(),
              (std::vector<std::string>{"set_double(O, 58, 0.1)", "set_real_value(O, 58, 0.2)", "set_real(O, 58, 0.3)",
                                        "ask_double(O, 58)", "ask_real_value(O, 58)"}));
    // The plain lines put all three names under set_real and ask_real, so they do not show which
    // accessor was called; only the accessor lines above do.
    EXPECT_EQ(Fixture::journal_lines(), (std::vector<std::string>{"set_real(O, 58, 0.1)", "set_real(O, 58, 0.2)",
                                                                  "set_real(O, 58, 0.3)", "ask_real(O, 58)",
                                                                  "ask_real(O, 58)"}));
}
