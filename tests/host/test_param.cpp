// Parameter sets: items, inheritance, status, commit forms, journal, undo, feed values, errors.
#include "corvane/dead_tags.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "support/fixtures.hpp"
#include "wendal/eq.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

using mtest::Fixture;
using Lines = std::vector<std::string>;

// A kind added the way later work adds its own.
CORVANE_DECLARE_KIND(PMOP_test, OPR, "VORN::Test::PMOP");
// Together with the declaration above, this is all that make_operation<PMOP_test> needs further
// down to create an object of the new class under OPR.
CORVANE_DEFINE_KIND(PMOP_test);

namespace {

// What a caught exception carried. The number stays 0 when nothing was thrown, so a missing
// exception shows up as 0 in the comparisons.
struct Raised {
    int number = 0;
    std::string message;
};

// Runs f and turns the exception into values. Only VORN::ERROR::Exception is caught; another type
// passes through and fails the test. The message is kept in a string, so it outlives the
// exception.
Raised raised(const std::function<void()>& f)
{
    try {
        f();
    } catch (const VORN::ERROR::Exception& e) {
        return {e.Number(), e.Message()};
    }
    return {};
}

// Runs one of the three source queries through a member pointer. The output starts as a non-null
// junk address, never dereferenced, so a query that answers false without writing null fails the
// check, as does one that answers true with null.
PARAM* source(bool (PARAM::*query)(int, PARAM**) const, const PARAM* p, int index)
{
    PARAM* s = reinterpret_cast<PARAM*>(1);
    bool found = (p->*query)(index, &s);
    EXPECT_EQ(found, s != nullptr);
    return s;
}

} // namespace

TEST(Param, InheritsAlongTheParentChainUntilSetLocally)
{
    Fixture f;
    NCGRP* g = f.group("G");
    NCGRP* sub = f.group("SUB", g);
    OPR* o = f.operation("O", sub);
    // Only G holds 5204; SUB and O hold nothing, so a read on O has to climb two levels.
    g->set_length(5204, 2.0);

    // O shows G's value through SUB, which holds none either.
    EXPECT_DOUBLE_EQ(o->ask_length(5204), 2.0);
    EXPECT_TRUE(o->is_inherited(5204));
    EXPECT_TRUE(o->can_inherit(5204));
    EXPECT_TRUE(o->has_value(5204));
    EXPECT_FALSE(o->has_local_value(5204));
    EXPECT_EQ(o->ask_status(5204), PARAM_STATUS_INHERITED);
    EXPECT_EQ(source(&PARAM::ask_value_source, o, 5204), g);
    EXPECT_EQ(source(&PARAM::ask_inherited_source, o, 5204), g);
    // The inherit parent is the next object up, SUB, even though the value itself comes from G.
    EXPECT_EQ(source(&PARAM::ask_inherit_parent, o, 5204), sub);

    // A local value hides the inherited one without touching G.
    o->set_length(5204, 3.5);
    EXPECT_DOUBLE_EQ(o->ask_length(5204), 3.5);
    EXPECT_DOUBLE_EQ(g->ask_length(5204), 2.0);
    EXPECT_FALSE(o->is_inherited(5204));
    EXPECT_EQ(o->ask_status(5204), PARAM_STATUS_LOCAL);
    EXPECT_EQ(source(&PARAM::ask_value_source, o, 5204), o);
    // The inherited source looks past the local value: it still names G while the value source is
    // now O itself.
    EXPECT_EQ(source(&PARAM::ask_inherited_source, o, 5204), g);

    // Removing the local value uncovers the 2.0 of G again; nothing has to be copied back.
    o->remove_local_value(5204);
    EXPECT_DOUBLE_EQ(o->ask_length(5204), 2.0);
    EXPECT_TRUE(o->is_inherited(5204));

    // A nearer local value wins; reset_to_inherited drops every local value that can inherit.
    sub->set_length(5204, 7.0);
    o->set_length(5233, 1.0);
    o->set_int(5500, 2); // cannot inherit: stays
    EXPECT_EQ(source(&PARAM::ask_value_source, o, 5204), sub);
    // O now holds 5233 and 5500 locally. The reset drops the first and keeps the second, and 5204
    // then reads 7.0 from SUB, not 2.0 from G.
    o->reset_to_inherited();
    EXPECT_FALSE(o->has_local_value(5233));
    EXPECT_EQ(o->ask_int(5500), 2);
    EXPECT_DOUBLE_EQ(o->ask_length(5204), 7.0);

    // The root and items that cannot inherit: no inheritance, default values.
    EXPECT_FALSE(g->can_inherit(5204));
    EXPECT_FALSE(g->is_inherited(5204));
    EXPECT_EQ(source(&PARAM::ask_inherit_parent, g, 5204), nullptr);
    // G's value for an item that cannot inherit stays with G: O reads the default 0, has no value
    // source and reports that it has no value.
    g->set_int(5501, 1);
    EXPECT_FALSE(o->can_inherit(5501));
    EXPECT_EQ(o->ask_int(5501), 0);
    EXPECT_EQ(o->ask_status(5501), PARAM_STATUS_NO_VALUE);
    EXPECT_FALSE(o->has_value(5501));
    EXPECT_EQ(source(&PARAM::ask_value_source, o, 5501), nullptr);
}

// The numbers themselves are what callers compare against.
TEST(Param, StatusNumbersAreLocalNoValueNotApplicableInherited)
{
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    // Each of the next four lines prepares one status on O: 5204 is inherited, 5233 local, 278 not
    // applicable, and 5501 has no value because G does not pass it on.
    g->set_length(5204, 2.0);
    o->set_length(5233, 1.0);
    f.not_applicable(o, {278});
    g->set_int(5501, 1); // cannot inherit

    EXPECT_EQ(o->ask_status(5233), 0);
    EXPECT_EQ(o->ask_status(5501), 1);
    EXPECT_EQ(o->ask_status(278), 2);
    EXPECT_EQ(o->ask_status(5204), 3);
    EXPECT_EQ(g->ask_status(5204), 0);

    // A test sets any of them by its number.
    for (int status : {0, 1, 2, 3}) {
        // The set status hides the computed one: 5204 is really inherited, yet it answers 0, 1, 2
        // and 3 in turn.
        HOST_set_item_status(o, 5204, status);
        EXPECT_EQ(o->ask_status(5204), status);
    }
    // -1 takes the set status away, and the computed 3 shows again.
    HOST_set_item_status(o, 5204, -1);
    EXPECT_EQ(o->ask_status(5204), 3);
}

// An operation can hang under a geometry group and a program group at once, so the parent queries
// are checked for each kind, next to statuses forced by the test.
TEST(Param, StatusSetByATestReadsAsSetAndParentsOfKind)
{
    Fixture f;
    NCGRP* program = f.program("PROGRAM");
    NCGRP* channelGroup = f.program("CHANNEL_1", program);
    NCGRP* geometry = f.geometry("WORKPIECE");
    OPR* o = f.operation("O", geometry, {.program = channelGroup});
    OPR* other = f.operation("O2", geometry);

    f.not_applicable(o, {278, 5208});
    // A value can be written to an item marked not applicable. The mark still decides the status
    // until -1 removes it, and then the item turns out to be local.
    o->set_int(278, 1);
    EXPECT_EQ(o->ask_status(278), PARAM_STATUS_NOT_APPLICABLE);
    EXPECT_EQ(o->ask_status(5208), PARAM_STATUS_NOT_APPLICABLE);
    // The mark belongs to one object, so the same item on O2 is unaffected.
    EXPECT_EQ(other->ask_status(278), PARAM_STATUS_NO_VALUE);
    HOST_set_item_status(o, 278, -1);
    EXPECT_EQ(o->ask_status(278), PARAM_STATUS_LOCAL);

    // With two parents, the plain query gives the geometry group; the program group is reached
    // only by its kind.
    EXPECT_EQ(o->ask_parent(), geometry);
    // The nearest group of the kind is returned, CHANNEL_1, not PROGRAM above it.
    EXPECT_EQ(o->ask_parent_of_kind(NCGRP_KIND_PROGRAM), channelGroup);
    EXPECT_EQ(o->ask_parent_of_kind(NCGRP_KIND_GEOMETRY), geometry);
    EXPECT_EQ(o->ask_parent_of_kind(NCGRP_KIND_METHOD), nullptr);
    // A group does not count itself: the search begins at its parent, so PROGRAM, the topmost one,
    // finds none.
    EXPECT_EQ(channelGroup->ask_parent_of_kind(NCGRP_KIND_PROGRAM), program);
    EXPECT_EQ(program->ask_parent_of_kind(NCGRP_KIND_PROGRAM), nullptr);
    EXPECT_EQ(other->ask_parent_of_kind(NCGRP_KIND_PROGRAM), nullptr);

    HOST_set_update_status(o, 1);
    EXPECT_EQ(o->ask_update_status(), 1);
    EXPECT_STREQ(o->ask_name(), "O");
    EXPECT_EQ(o->ask_tag(), o->GetObjectTag());
}

// Makes one write of each form, compares the journal as a whole, then reads the values back. The
// order of the writes is part of what is tested.
TEST(Param, EveryWriteReadsBackAndIsJournalledInOrder)
{
    HOST_fail_dead_tag_writes(false); // made-up tags, stored on purpose
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    // Only 9001 may inherit, because it is written on G and read back through O.
    HOST_define_item(9001, PARAM_TYPE_INT_ARRAY, true);
    HOST_define_item(9002, PARAM_TYPE_REAL_ARRAY, false);
    HOST_define_item(9003, PARAM_TYPE_TAG_ARRAY, false);
    HOST_define_item(9004, PARAM_TYPE_VECTOR, false);

    // Started after the setup, so that the expected lines hold nothing but the writes below.
    Fixture::start_journal();
    const double axis[3] = {0, 0, 1}, tol[2] = {0.03, 0.04}, dir[3] = {1, 0, 0.5};
    const int ints[] = {4, 5};
    const double reals[] = {0.1, 1e-12};
    const tag_t tags[] = {g->ask_tag(), o->ask_tag()};
    const char* names[] = {"CH1", ""};
    o->set_int(5500, 2);
    o->set_real(58, 0.1);
    // The journal shows this with ten digits, 0.3333333333, but the stored value is not rounded:
    // the read below gives the full 1.0 / 3.0.
    o->set_length(5204, 1.0 / 3.0);
    o->set_logical(117, true);
    o->set_tag_value(5208, g->ask_tag());
    o->set_string(2033, "CH1");
    o->set_2d(109, tol);
    o->set_point(5206, axis);
    o->set_vector(9004, dir);
    g->set_int_array(9001, 2, ints);
    o->set_real_array(9002, 2, reals);
    o->set_tag_array(9003, 2, tags);
    o->set_string_array(2034, 2, names);
    // The append is journalled with the added tag alone, not with the whole array.
    PARAM_append_tag_to_vla(o, 9003, 99);
    o->set_path_status(2);

    // journal_lines also empties the journal, so each later call in a test sees only what was
    // written since the one before.
    EXPECT_EQ(Fixture::journal_lines(),
              (Lines{"set_int(O, 5500, 2)", "set_real(O, 58, 0.1)", "set_length(O, 5204, 0.3333333333)",
                     "set_logical(O, 117, true)", "set_tag_value(O, 5208, " + std::to_string(g->ask_tag()) + ")",
                     "set_string(O, 2033, \"CH1\")", "set_2d(O, 109, (0.03, 0.04))", "set_point(O, 5206, (0, 0, 1))",
                     "set_vector(O, 9004, (1, 0, 0.5))", "set_int_array(G, 9001, [4, 5])",
                     "set_real_array(O, 9002, [0.1, 1e-12])",
                     "set_tag_array(O, 9003, [" + std::to_string(tags[0]) + ", " + std::to_string(tags[1]) + "])",
                     "set_string_array(O, 2034, [\"CH1\", \"\"])", "PARAM_append_tag_to_vla(O, 9003, 99)",
                     "set_path_status(O, 2)"}));

    char text[PARAM_STRING_BUFSIZE];
    double v[3];
    EXPECT_EQ(o->ask_int(5500), 2);
    EXPECT_DOUBLE_EQ(o->ask_real(58), 0.1);
    EXPECT_DOUBLE_EQ(o->ask_real(5204), 1.0 / 3.0); // a length reads as a real too
    EXPECT_TRUE(o->ask_logical(117));
    EXPECT_EQ(o->ask_tag_value(5208), g->ask_tag());
    o->ask_string(2033, text);
    EXPECT_STREQ(text, "CH1");
    o->ask_2d(109, v);
    EXPECT_EQ((std::vector<double>{v[0], v[1]}), (std::vector<double>{0.03, 0.04}));
    o->ask_point(5206, v);
    EXPECT_EQ((std::vector<double>{v[0], v[1], v[2]}), (std::vector<double>{0, 0, 1}));
    EXPECT_EQ(o->ask_path_status(), 2);

    // Arrays: an inherited int array, counts of every array kind, heap copies of texts.
    int gotInts[4], count = 4;
    // count goes in as the room in the caller's array, 4, and comes back as the number of
    // elements, 2.
    o->ask_int_array(9001, &count, gotInts);
    EXPECT_EQ((std::vector<int>(gotInts, gotInts + count)), (std::vector<int>{4, 5}));
    // Two tags were written and one appended, which makes 3. Despite its name, the query counts
    // text and real arrays too.
    EXPECT_EQ(o->ask_tag_array_count(9003), 3);
    EXPECT_EQ(o->ask_tag_array_count(2034), 2);
    EXPECT_EQ(o->ask_tag_array_count(9002), 2);
    char* got[2];
    count = 2;
    // The pointer array is the caller's, but each text is a separate heap copy that the caller
    // must release with SM_free, the empty one included.
    o->ask_string_array(2034, &count, got);
    EXPECT_STREQ(got[0], "CH1");
    EXPECT_STREQ(got[1], "");
    SM_free(got[0]);
    SM_free(got[1]);
    // Positions count from 0: the appended 99 is at 2 and O's own tag at 1. A tag that is not in
    // the array gives -1.
    EXPECT_EQ(PARAM_ask_tag_vla_nth(o, 9003, 2), 99u);
    EXPECT_EQ(PARAM_find_tag_vla_index(o, 9003, o->ask_tag()), 1);
    EXPECT_EQ(PARAM_find_tag_vla_index(o, 9003, 12345), -1);

    // A text longer than the caller's buffer is cut to it.
    std::string longText(2000, 'x');
    // The 2000 characters are longer than the buffer. The read keeps PARAM_STRING_BUFSIZE - 1 of
    // them and leaves the last place for the terminating zero.
    o->set_string(2033, longText.c_str());
    o->ask_string(2033, text);
    EXPECT_EQ(std::string(text), std::string(PARAM_STRING_BUFSIZE - 1, 'x'));

    // Reads record nothing; switched off, writes record nothing either.
    EXPECT_TRUE(Fixture::journal_lines().size() == 1);
    // The single line counted above is the write of the long text; the many reads before it left
    // none.
    HOST_journal_enable(false);
    o->set_int(5500, 1);
    EXPECT_TRUE(HOST_journal().empty());
}

// A commit carries a flag saying whether the value is unchanged. It is written to the journal as a
// word, but the value is stored either way.
TEST(Param, CommitFormsWriteAndJournalTheirUnchangedFlagInOrder)
{
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    // The three values are placed on the group, so O starts with inherited values and each commit
    // has to make its own.
    g->set_length(5204, 2.0);
    g->set_string(2033, "CH1");
    g->set_length(344, 0.5);

    // Stored reads give the value the object holds now, local or inherited.
    char stored[PARAM_STRING_BUFSIZE];
    o->ask_string_stored(2033, stored);
    EXPECT_STREQ(stored, "CH1");
    EXPECT_DOUBLE_EQ(o->ask_length_stored(5204), 2.0);
    // Neither object holds 5500, so the stored read gives the default 0.
    EXPECT_EQ(o->ask_int_stored(5500), 0);

    Fixture::start_journal();
    // commit_real also accepts a length item such as 5204.
    o->commit_real(5204, true, 2.0);
    o->commit_int(5500, false, 1);
    o->commit_string(2033, true, "CH1");
    // Only a unit is committed here. O keeps reading the length 0.5, now with unit 4, while the
    // group's unit stays 0.
    o->commit_unit(344, false, 4);
    o->remove_local_value(2033);
    // The journal line puts the item first: the arguments 3, 114 appear as 114, 3.
    o->notify_item_changed(3, 114);
    // Unloading and loading come as a pair, so the object counts as loaded in the last checks.
    o->unload_param();
    o->load_param();
    // The flag goes off here and on again after the two calls below, which is why it reads true at
    // the end.
    PARAM_set_need_update(false);
    PARAM_udc_update_param_from_kf(o);
    PARAM_udc_update_kf(o);
    PARAM_set_need_update(true);
    EXPECT_EQ(Fixture::journal_lines(),
              (Lines{"commit_real(O, 5204, unchanged, 2)", "commit_int(O, 5500, changed, 1)",
                     "commit_string(O, 2033, unchanged, \"CH1\")", "commit_unit(O, 344, changed, 4)",
                     "remove_local_value(O, 2033)", "notify_item_changed(O, 114, 3)", "unload_param(O)",
                     "load_param(O)", "PARAM_set_need_update(false)", "PARAM_udc_update_param_from_kf(O)",
                     "PARAM_udc_update_kf(O)", "PARAM_set_need_update(true)"}));

    // Even an unchanged commit makes the value local; the unit follows the value.
    EXPECT_TRUE(o->has_local_value(5204));
    EXPECT_EQ(o->ask_int(5500), 1);
    EXPECT_DOUBLE_EQ(o->ask_length(344), 0.5);
    EXPECT_EQ(o->ask_unit(344), 4);
    EXPECT_EQ(g->ask_unit(344), 0);
    EXPECT_TRUE(o->is_param_loaded());
    EXPECT_TRUE(PARAM_ask_need_update());
}

// The read trace is a second switch beside the journal. With both on, reads and writes share one
// list in the order they were made.
TEST(Param, ReadTraceRecordsPublicReadsAmongTheWritesAndNothingElse)
{
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    g->set_length(5204, 2.0);

    // Off, reads leave no line even with the journal on.
    Fixture::start_journal();
    o->ask_length(5204);
    EXPECT_TRUE(Fixture::journal_lines().empty());

    HOST_read_trace_enable(true);
    PARAM* from = nullptr;
    o->ask_value_source(5204, &from);
    // from is G here, so the line names the group and not the operation the query began with.
    from->ask_name();
    o->ask_length(5204); // the walk to the group's value is the host's own
    o->set_int(5500, 2);
    o->ask_int_stored(5500);
    char text[PARAM_STRING_BUFSIZE];
    o->ask_string_stored(2033, text);
    // The trace shows this under the read it makes on item 114, as ask_events.
    OPR_ask_status_of_start(o);
    o->IsPathGenerated();
    // The kind is traced as its number, so NCGRP_KIND_GEOMETRY appears as 2.
    o->ask_parent_of_kind(NCGRP_KIND_GEOMETRY);
    EXPECT_EQ(Fixture::journal_lines(),
              (Lines{"ask_value_source(O, 5204)", "ask_name(G)", "ask_length(O, 5204)", "set_int(O, 5500, 2)",
                     "ask_int_stored(O, 5500)", "ask_string_stored(O, 2033)", "ask_events(O, 114)",
                     "IsPathGenerated(O)", "ask_parent_of_kind(O, 2)"}));

    // A failed read is traced before it raises; its message names the object without a traced read.
    EXPECT_EQ(raised([&] { o->ask_int(2033); }).number, PARAM_ERROR_WRONG_TYPE);
    EXPECT_EQ(Fixture::journal_lines(), (Lines{"ask_int(O, 2033)"}));

    // The journal switch still rules.
    HOST_journal_enable(false);
    // The read trace is still on, so the empty journal shows that the journal switch outranks it.
    o->ask_int(5500);
    EXPECT_TRUE(HOST_journal().empty());
}

// Sets up a state, marks it, changes it in every way listed below, and expects one undo to bring
// back item values, operation state and part attributes alike.
TEST(Param, UndoToAMarkRestoresItemsAndObjectManagerAttributesTogether)
{
    HOST_fail_dead_tag_writes(false); // made-up tags, stored on purpose
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    CUTTER* t = f.tool("T1");
    HOST_define_item(9003, PARAM_TYPE_TAG_ARRAY, false);
    g->set_length(5204, 2.0);
    o->set_string(2033, "CH1");
    o->set_feed_value(17, CPARAM_feed_valueFactory::create(250, 1, 1, 250));
    const tag_t tags[] = {11, 12};
    o->set_tag_array(9003, 2, tags);
    // The address is kept to check that the undo restores this very object and does not put a new
    // one in its place.
    CPARAM_feed_value* feed = o->ask_feed_value(17);

    // Whatever was set above lies before the mark and must survive the undo.
    UNDO_PYX_mark_t mark = f.mark();
    g->set_length(5204, 9.0);             // value
    o->set_length(5204, 4.0);             // inherited becomes local
    o->remove_local_value(2033);          // local becomes absent
    set_value(o, 17, 300);                // feed field
    PARAM_append_tag_to_vla(o, 9003, 13); // array
    o->set_int(5500, 2);                  // first value of an item
    o->set_reference_tool(t);
    o->SetPathGenerated(true);
    o->unload_param();
    HOST_set_part_units(f.part(), Fixture::Inch); // an object-manager attribute elsewhere
    OPR* created = f.operation("NEW", g);
    // The tag is kept because the undo removes the new object; afterwards it can only be asked for
    // by tag, not through the pointer.
    tag_t createdTag = created->ask_tag();

    f.undo_to(mark);
    char text[PARAM_STRING_BUFSIZE];
    o->ask_string(2033, text);
    EXPECT_STREQ(text, "CH1");
    EXPECT_DOUBLE_EQ(g->ask_length(5204), 2.0);
    // Two changes have to be undone for this: O loses its local 4.0, and G goes from 9.0 back to
    // the 2.0 that O then inherits.
    EXPECT_TRUE(o->is_inherited(5204));
    EXPECT_DOUBLE_EQ(o->ask_length(5204), 2.0);
    EXPECT_EQ(o->ask_feed_value(17), feed); // the same object, its old value
    double value = 0;
    int unit = 0;
    feed->ask_value_and_unit(&value, &unit);
    EXPECT_EQ(value, 250);
    EXPECT_EQ(unit, 1);
    // The appended 13 is gone, so the count falls from 3 to 2.
    EXPECT_EQ(o->ask_tag_array_count(9003), 2);
    // The item had no value before the mark, so it must end with none, not with a stored default.
    EXPECT_FALSE(o->has_local_value(5500));
    EXPECT_EQ(o->ask_reference_tool(), nullptr);
    EXPECT_FALSE(o->IsPathGenerated());
    EXPECT_TRUE(o->is_param_loaded());
    EXPECT_EQ(PART_ask_units(f.part()), Fixture::Millimetre);
    EXPECT_EQ(TAG_ask_pointer_of_tag(createdTag), nullptr);
}

// The read-back of snapshots: every value an object holds, and the tags of its tag items.
TEST(Param, TextShowsEveryHeldValueAndAnUndoGivesItBack)
{
    HOST_fail_dead_tag_writes(false); // made-up tags, stored on purpose
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    HOST_define_item(9003, PARAM_TYPE_TAG_ARRAY, false);
    // The text of an object without values is the baseline that the undo at the end must reproduce
    // exactly.
    const std::string fresh = HOST_param_text(o);
    EXPECT_EQ(fresh.find(" | "), std::string::npos) << fresh; // no item holds anything yet

    UNDO_PYX_mark_t mark = f.mark();
    o->set_int(5500, 2);
    o->set_tag_value(5208, 77);
    const tag_t tags[] = {11, 12};
    o->set_tag_array(9003, 2, tags);
    o->set_feed_value(17, CPARAM_feed_valueFactory::create(250, 1, 1, 250));
    g->set_length(5204, 2.0); // inherited: o holds nothing of it
    std::vector<tag_t> held;
    // The optional second argument collects the tags: 77 from the single tag item, then 11 and 12
    // from the array.
    const std::string text = HOST_param_text(o, &held);
    // Feed numbers are printed as hexadecimal floating point, which loses no digits: 0x1.f4p+7 is
    // 1.953125 times 128, or 250.
    for (const char* part :
         {"| 5500L unit=0 i=2 ", "| 5208L unit=0 i=77 ", "tags=[11, 12]", "feed=(0x1.f4p+7, 1, 1, 0x1.f4p+7)"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    // O can read this value, but the text lists only what the object itself holds.
    EXPECT_EQ(text.find("| 5204"), std::string::npos) << text;
    EXPECT_EQ(held, (std::vector<tag_t>{77, 11, 12}));

    o->ask_int(5500); // reads change nothing
    EXPECT_EQ(HOST_param_text(o), text);
    f.undo_to(mark);
    EXPECT_EQ(HOST_param_text(o), fresh);
    // A null object is allowed and gives a fixed word.
    EXPECT_EQ(HOST_param_text(nullptr), "null");
}

// Follows one object through delete, undo and a second delete, and uses the host's object and
// memory counts to see that nothing is left over or freed twice.
TEST(Param, DeletedAfterAMarkComesBackWithItsItemsAndIsFreedOnce)
{
    // Both counts are taken before the fixture exists and compared after its block has closed, so
    // what the fixture itself releases is included.
    long memoryBefore = HOST_memory_outstanding();
    int objectsBefore = HOST_live_object_count();
    {
        Fixture f;
        NCGRP* g = f.group("G");
        OPR* o = f.operation("O", g);
        tag_t tag = o->ask_tag();
        // The text, the feed value and the text array give the object separately held data, which
        // must come back with it and be released with it.
        o->set_string(2033, "kept");
        o->set_feed_value(17, CPARAM_feed_valueFactory::create(100, 0, 0, 100));
        const char* names[] = {"a", "b"};
        o->set_string_array(2034, 2, names);

        UNDO_PYX_mark_t mark = f.mark();
        // Changed before the delete, so the undo has to reverse two steps; restoring only the
        // object would leave "changed".
        o->set_string(2033, "changed");
        o->destroy();
        // The tag stops resolving at once, but while the mark stands the object can still come
        // back.
        EXPECT_EQ(TAG_ask_pointer_of_tag(tag), nullptr);
        f.undo_to(mark);
        // The same address must answer to the same tag, so pointers taken before the delete are
        // good again. The reads below need the object, hence ASSERT.
        ASSERT_EQ(TAG_ask_pointer_of_tag(tag), o);
        char text[PARAM_STRING_BUFSIZE];
        o->ask_string(2033, text);
        EXPECT_STREQ(text, "kept");
        EXPECT_EQ(o->ask_tag_array_count(2034), 2);

        // Deleted again and the mark dropped: the object is freed now, once.
        o->destroy();
        EXPECT_EQ(UNDO_PYX_delete_to_mark(mark, nullptr), 0);
        g->destroy();
        // A free copy that is never handed to an item is the caller's to destroy.
        CPARAM_feed_valueFactory::destroy(CPARAM_feed_valueFactory::dup(nullptr));
    }
    // The work part and the three display templates a fixture makes.
    EXPECT_EQ(HOST_live_object_count(), objectsBefore + 4);
    // Memory grows by the same 4 as the objects; a text, array or feed value left behind would
    // push it higher.
    EXPECT_EQ(HOST_memory_outstanding(), memoryBefore + 4);
}

// A PARAM holds only the items given to it: many items written, removed and reset at random read
// back as a plain model says, and an undo to a mark brings back exactly what was.
TEST(Param, ManyItemsWrittenAndRemovedAtRandomReadAsAModelAndUndoExactly)
{
    // Item 20000 + k inherits when k is even. Together with the group values on multiples of 3,
    // this mixes all cases: k = 6 inherits, k = 3 has a group value it cannot see, k = 2 could
    // inherit but finds nothing.
    constexpr int kFirst = 20000, kItems = 300; // even items inherit, odd ones do not
    Fixture f;
    for (int k = 0; k < kItems; ++k)
        HOST_define_item(kFirst + k, PARAM_TYPE_INT, k % 2 == 0);
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    for (int k = 0; k < kItems; k += 3)
        g->set_int(kFirst + k, 1000 + k);

    // What O is expected to hold, kept in plain arrays. -1 can mean "none" because the values
    // written below are 0 or more, and 0 is a real local value.
    struct Model {
        std::vector<int> local = std::vector<int>(kItems, -1); // -1: no local value
        std::vector<int> status = std::vector<int>(kItems, -1);
        bool operator==(const Model&) const = default;
    };
    Model m;
    // Compares all 300 items with the model. The trace text names the stage in a failure message,
    // and an ASSERT leaves only this lambda, not the whole test.
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        for (int k = 0; k < kItems; ++k) {
            const int item = kFirst + k;
            // True for multiples of 6: the item must be able to inherit and the group must hold a
            // value.
            const bool inherits = k % 2 == 0 && k % 3 == 0;
            ASSERT_EQ(o->has_local_value(item), m.local[k] >= 0) << item;
            // A local value wins, then the group's, then the default 0. With nothing local, k = 6
            // reads 1006 and k = 3 reads 0.
            ASSERT_EQ(o->ask_int(item), m.local[k] >= 0 ? m.local[k] : inherits ? 1000 + k : 0) << item;
            // A status set by the test comes before the three that follow from the values.
            const int status = m.status[k] >= 0 ? m.status[k]
                               : m.local[k] >= 0 ? PARAM_STATUS_LOCAL
                               : inherits        ? PARAM_STATUS_INHERITED
                                                 : PARAM_STATUS_NO_VALUE;
            ASSERT_EQ(o->ask_status(item), status) << item;
        }
    };

    // A fixed seed gives the same edits on each run, so a failure can be repeated.
    unsigned seed = 14;
    // A linear congruential generator; unsigned arithmetic wraps by definition. The lowest 8 bits
    // are dropped because they repeat after short periods.
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
    };
    // One random edit, made on the model and on O alike. Of 20 outcomes, 12 write a value, 6
    // remove one, 1 resets the object and 1 sets a status. With statuses false only 19 are drawn,
    // so the last branch is not reached.
    auto step = [&](bool statuses) {
        const int k = next(kItems), what = next(statuses ? 20 : 19);
        if (what < 12) {
            m.local[k] = next(500);
            o->set_int(kFirst + k, m.local[k]);
        } else if (what < 18) {
            // The item may hold nothing at this point; removing is then a step without effect, and
            // the model stays at -1.
            m.local[k] = -1;
            o->remove_local_value(kFirst + k);
        } else if (what == 18) {
            // Only even items can inherit, so the reset clears those and leaves the local values
            // of the odd ones.
            for (int j = 0; j < kItems; j += 2)
                m.local[j] = -1;
            o->reset_to_inherited();
        } else {
            // One time in three the forced status is taken away, otherwise one of 0 to 3 is set.
            m.status[k] = next(3) == 0 ? -1 : next(4);
            HOST_set_item_status(o, kFirst + k, m.status[k]);
        }
    };

    // The rounds build on each other: each starts from the state the previous undo restored.
    for (int round = 0; round < 3; ++round) {
        for (int n = 0; n < 400; ++n)
            step(true);
        check("after the edits");
        // The model is copied at the same point as the mark is made, so the two describe the same
        // state.
        const Model atMark = m;
        UNDO_PYX_mark_t mark = f.mark();
        for (int n = 0; n < 400; ++n)
            step(false); // statuses set by a test are not undone
        check("before the undo");
        f.undo_to(mark);
        // Copying back the statuses is harmless, since the edits after the mark did not touch
        // them.
        m = atMark;
        check("after the undo");
        // Drops the mark, so the next round sets its own on the current state.
        UNDO_PYX_delete_to_mark(mark, nullptr);
    }
    // Everything removed, then given again.
    for (int k = 0; k < kItems; ++k) {
        // Forced statuses need their own clearing, as removing a value does not touch them.
        o->remove_local_value(kFirst + k);
        HOST_set_item_status(o, kFirst + k, -1);
    }
    // Empty means no local values: multiples of 6 still read the group's value through
    // inheritance.
    m = Model{};
    check("when empty");
    // Counts down from 299 to 0, so the items are given in the reverse of their number order. Item
    // 0 gets the value 0, which must still count as local.
    for (int k = kItems; k-- > 0;) {
        m.local[k] = k;
        o->set_int(kFirst + k, k);
    }
    check("when full");
}

// A feed value is an object with an owner. Reading an inherited one gives the group's own object,
// so O needs a copy before it can differ from the group.
TEST(Param, FeedValuesRoundTripAndInherit)
{
    Fixture f;
    NCGRP* m = f.method("MILL");
    OPR* o = f.operation("O", m);
    EXPECT_EQ(o->ask_feed_value(17), nullptr);
    m->set_feed_value(17, CPARAM_feed_valueFactory::create(250, 1, 1, 250));

    // Inherited: the group's object shows; a copy stored locally, then single fields.
    CPARAM_feed_value* shown = o->ask_feed_value(17);
    ASSERT_NE(shown, nullptr);
    // The owner tells an inherited feed value from a local one: here it is still the method group.
    EXPECT_EQ(shown->owner(), m);
    Fixture::start_journal();
    // The copy is handed over to O, and the field writes after it land there, leaving the group's
    // object alone.
    o->set_feed_value(17, CPARAM_feed_valueFactory::dup(shown));
    set_mode(o, 17, 4);
    set_mode_value(o, 17, 50);
    set_value(o, 17, 125);
    set_unit(o, 17, 2);
    set_value(o, 11, 80); // a field of an item without any value starts from zeros
    // Each field write is journalled under its own name with the one value it sets, not as a whole
    // feed value. Making the copy leaves no line.
    EXPECT_EQ(Fixture::journal_lines(),
              (Lines{"set_feed_value(O, 17, (250, 1, 1, 250))", "set_mode(O, 17, 4)", "set_mode_value(O, 17, 50)",
                     "set_value(O, 17, 125)", "set_unit(O, 17, 2)", "set_value(O, 11, 80)"}));

    CPARAM_feed_value* own = o->ask_feed_value(17);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->owner(), o);
    double value = 0;
    int unit = 0;
    own->ask_value_and_unit(&value, &unit);
    EXPECT_EQ(value, 125);
    EXPECT_EQ(unit, 2);
    EXPECT_EQ(own->ask_mode(), 4);
    EXPECT_EQ(own->ask_mode_value(), 50);
    // The group still has 250, although O's copy was changed to 125.
    m->ask_feed_value(17)->ask_value_and_unit(&value, &unit);
    EXPECT_EQ(value, 250);

    // An object held by another item is copied, not taken.
    o->set_feed_value(10, m->ask_feed_value(17));
    // Item 10 must have its own object, or two items would share one and a change to either would
    // show in both.
    EXPECT_NE(o->ask_feed_value(10), m->ask_feed_value(17));
    EXPECT_EQ(o->ask_feed_value(10)->ask_mode_value(), 250);
    o->remove_local_value(17);
    // With the local copy gone, O shows the group's object again, the very same pointer.
    EXPECT_EQ(o->ask_feed_value(17), m->ask_feed_value(17));

    // Feed items stored as lengths name their unit item and feed-rate type.
    EXPECT_EQ(PARAM_ask_feed_unit_index_of_param_index(2660), 2661);
    EXPECT_NE(PARAM_ask_feedrate_type_of_param_index(2660), -1);
    // Both lookups give -1 for a length that is not a feed, such as 5204, while 2660 has its unit
    // in the next item, 2661.
    EXPECT_EQ(PARAM_ask_feedrate_type_of_param_index(5204), -1);
    EXPECT_EQ(PARAM_ask_feed_unit_index_of_param_index(5204), -1);
}

// A table of accesses that must each raise a given number, followed by checks that the failures
// left the object as it was.
TEST(Param, WrongAccessRaisesItsNumber)
{
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    // The feed value and the two-element array are there for the cases below that need an existing
    // object to destroy or an array to overrun.
    o->set_feed_value(17, CPARAM_feed_valueFactory::create(1, 0, 0, 1));
    const tag_t two[] = {1, 2};
    HOST_define_item(9003, PARAM_TYPE_TAG_ARRAY, false);
    o->set_tag_array(9003, 2, two);
    // The functions capture by reference and run only in the loop below, while the objects they
    // use are still alive.
    struct Case {
        const char* what;
        std::function<void()> f;
        int number;
    } cases[] = {
        {"int read of a text item", [&] { o->ask_int(2033); }, PARAM_ERROR_WRONG_TYPE},
        {"real write of an int item", [&] { o->set_real(5500, 1.0); }, PARAM_ERROR_WRONG_TYPE},
        {"length read of a double item", [&] { o->ask_length(58); }, PARAM_ERROR_WRONG_TYPE},
        {"commit of a text as an int", [&] { o->commit_int(2033, true, 1); }, PARAM_ERROR_WRONG_TYPE},
        {"feed field of a length item", [&] { set_value(o, 5204, 1.0); }, PARAM_ERROR_WRONG_TYPE},
        {"unknown item read", [&] { o->ask_int(424242); }, PARAM_ERROR_UNKNOWN_ITEM},
        {"unknown item status", [&] { o->ask_status(0); }, PARAM_ERROR_UNKNOWN_ITEM},
        {"unknown item description", [&] { PARAM_ask_att_by_index(-5, nullptr); }, PARAM_ERROR_UNKNOWN_ITEM},
        {"array read into too little room",
         [&] {
             // Room for one tag while the item holds two: the read has to raise instead of writing
             // past the array or returning part of it.
             tag_t one[1];
             int count = 1;
             o->ask_tag_array(9003, &count, one);
         },
         PARAM_ERROR_BAD_COUNT},
        {"negative array count", [&] { o->set_tag_array(9003, -1, two); }, PARAM_ERROR_BAD_COUNT},
        {"tag past the end", [&] { PARAM_ask_tag_vla_nth(o, 9003, 2); }, PARAM_ERROR_BAD_COUNT},
        {"no PARAM", [&] { PARAM_append_tag_to_vla(nullptr, 9003, 1); }, PARAM_ERROR_BAD_ARGUMENT},
        {"no feed value", [&] { o->set_feed_value(17, nullptr); }, PARAM_ERROR_BAD_ARGUMENT},
        {"destroying an item's feed value", [&] { CPARAM_feed_valueFactory::destroy(o->ask_feed_value(17)); },
         PARAM_ERROR_BAD_ARGUMENT},
        {"operation under an operation", [&] { HOST_create_param(OPR::ClassId, "X", o); }, PARAM_ERROR_BAD_CLASS},
        {"a class that is no PARAM", [&] { HOST_create_param(PART_part::ClassId, "X", nullptr); },
         PARAM_ERROR_BAD_CLASS},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports every wrong case by its
    // text.
    for (const Case& c : cases)
        EXPECT_EQ(raised(c.f).number, c.number) << c.what;

    // The message has to name both the item and the function called, so a failure can be traced to
    // its access.
    Raised r = raised([&] { o->ask_int(2033); });
    EXPECT_NE(r.message.find("2033"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("ask_int"), std::string::npos) << r.message;
    // A failed access changed nothing.
    EXPECT_EQ(o->ask_tag_array_count(9003), 2);
    // The refused set_real on 5500 must not have left a value behind.
    EXPECT_FALSE(o->has_local_value(5500));
}

// Checks type and inheritance flag of seeded items, then that redefining one lasts until the
// reset.
TEST(Param, ItemRegistryDescribesSeededAndDefinedItems)
{
    struct Case {
        int index, type;
        bool canInherit;
    } cases[] = {
        {5204, PARAM_TYPE_LENGTH, true}, {5500, PARAM_TYPE_INT, false}, {2033, PARAM_TYPE_TEXT, true},
        {109, PARAM_TYPE_2D, true},      {17, PARAM_TYPE_FEED, true},  {5208, PARAM_TYPE_TAG, false},
        {5206, PARAM_TYPE_POINT, false}, {2034, PARAM_TYPE_STRING_ARRAY, false},
    };
    for (const Case& c : cases) {
        param_index_att_s att;
        EXPECT_EQ(PARAM_ask_att_by_index(c.index, &att), 0);
        EXPECT_EQ(att.index, c.index);
        EXPECT_EQ(att.type, c.type) << c.index;
        EXPECT_EQ(att.can_inherit, c.canInherit) << c.index;
    }
    // A test may define and redefine items; the reset brings back the table.
    HOST_define_item(5500, PARAM_TYPE_DOUBLE, true);
    param_index_att_s att;
    PARAM_ask_att_by_index(5500, &att);
    EXPECT_EQ(att.type, PARAM_TYPE_DOUBLE);
    // The reset comes before this test makes its fixture, so no objects of its own exist at this
    // point.
    HOST_reset();
    PARAM_ask_att_by_index(5500, &att);
    EXPECT_EQ(att.type, PARAM_TYPE_INT);

    // An object made before an item was defined holds it all the same.
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    HOST_define_item(9100, PARAM_TYPE_INT, true);
    // G has no value yet, so the new item reads as the default 0; once G is given 6, O inherits
    // it.
    EXPECT_EQ(o->ask_int(9100), 0);
    g->set_int(9100, 6);
    EXPECT_EQ(o->ask_int(9100), 6);
}

// The two kinds are used through the same calls as a plain operation: class tests, cutter,
// inheritance, path data and part.
TEST(Param, NewKindsAreALineEachAndBehaveAsTheirBase)
{
    HOST_fail_dead_tag_writes(false); // made-up tags, stored on purpose
    Fixture f;
    CUTTER* tool = f.tool("T1");
    NCGRP* g = f.group("G");
    PMOP_test* p = f.make_operation<PMOP_test>("P", g, {.tool = tool});
    UDOP* u = f.udop("U", g);

    EXPECT_TRUE(VORN::OM::IsSubClass(PMOP_test::ClassId, OPR::ClassId));
    EXPECT_TRUE(VORN::OM::IsSubClass(UDOP::ClassId, OPR::ClassId));
    EXPECT_STREQ(OM_ask_class_name(p->GetClassId()), "VORN::Test::PMOP");
    EXPECT_EQ(p->ask_cutter(), tool);
    // This one was made without a tool, so it has no cutter.
    EXPECT_EQ(u->ask_cutter(), nullptr);
    g->set_length(5233, 3.0);
    EXPECT_DOUBLE_EQ(p->ask_length(5233), 3.0);

    // Operation extras: path, subtype, start and end of path on items 114 and 115 (non-cutting moves: test_ncm).
    EXPECT_FALSE(p->has_path());
    HOST_set_path(p, 77);
    HOST_set_subtype(p, 110);
    EXPECT_TRUE(p->has_path());
    EXPECT_EQ(p->ask_path(), 77u);
    EXPECT_EQ(p->ask_subtype(), 110);
    // The start of path is not kept apart from the items: the tag goes to item 114 and can be read
    // there, while the status 1 has its own query.
    OPR_set_start_of_path(p, 41, 1);
    OPR_set_end_of_path(p, 42, 0);
    EXPECT_EQ(p->ask_tag_value(114), 41u);
    EXPECT_EQ(OPR_ask_start_of_path(p), 41u);
    EXPECT_EQ(OPR_ask_status_of_start(p), 1);
    p->set_tag_value(115, 43);
    // It works the other way too: writing item 115 directly replaces the 42 set above.
    EXPECT_EQ(OPR_ask_end_of_path(p), 43u);
    EXPECT_EQ(PART_ask_part_of_object_p(p)->GetObjectTag(), f.part());
}

// The tolerance is global state, so a value set by one test lasts until HOST_reset brings back the
// default 0.001.
TEST(LengthTolerance, DefaultsSetsAndResets)
{
    EXPECT_DOUBLE_EQ(EQ_ask_length_tolerance(), 0.001);
    HOST_set_length_tolerance(0.01);
    EXPECT_DOUBLE_EQ(EQ_ask_length_tolerance(), 0.01);
    HOST_reset();
    EXPECT_DOUBLE_EQ(EQ_ask_length_tolerance(), 0.001);
}
