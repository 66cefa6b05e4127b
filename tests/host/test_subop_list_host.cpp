// An operation's ordered list of sub-operations: the array handed out, what a deletion and its undo do to it,
// the count of asks, and the automation layer's placement of a move in it.
#include "corvane/manual_move.hpp"
#include "corvane/subop_list.hpp"
#include "dostrel/memory.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

// Sets an operation's sub-operations and reads them back in two ways, which differ once one is
// deleted. This helper goes through OPR_ask_subops, copies the tags and frees the array, and can
// also report the returned count, while HOST_subops shows the tags the list itself keeps. The
// placement test then reorders the list through the JA_CAM_OPERATION calls and checks each result
// against the stored tags.
std::vector<tag_t> SubopListAsked(const PARAM* operation, int* count = nullptr)
{
    Cam::Subop** subops = nullptr;
    const int n = OPR_ask_subops(operation, &subops);
    if (count)
        *count = n;
    std::vector<tag_t> tags;
    // Entries are dereferenced without a null check, which relies on the ask leaving out null and
    // deleted ones.
    for (int i = 0; i < n; ++i)
        tags.push_back(subops[i]->GetObjectTag());
    // The tags are copied by now, so the array can go. For an operation without sub-operations it
    // is null.
    SM_free(subops);
    return tags;
}

TEST(SubopListHost, ListsInOrderInAnArrayTheCallerFrees)
{
    mtest::Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    Cam::Subop* placeholder[1] = {nullptr};
    Cam::Subop** none = placeholder; // overwritten with null
    EXPECT_EQ(OPR_ask_subops(op, &none), 0);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(OPR_ask_subops(nullptr, &none), 0);

    Cam::ManualMove* a = HOST_create_manual_move(NULL_TAG, 902);
    Cam::ManualMove* b = HOST_create_manual_move(NULL_TAG, 903);
    Cam::ManualMove* c = HOST_create_manual_move(NULL_TAG, 100);
    // Four entries go in and three come out: the null is dropped, and the rest keep the order
    // given here, not the order of creation.
    HOST_set_subops(op, {c, nullptr, a, b});
    const long before = HOST_memory_outstanding();
    const std::vector<tag_t> order{c->GetObjectTag(), a->GetObjectTag(), b->GetObjectTag()};
    int count = 0;
    EXPECT_EQ(SubopListAsked(op, &count), order);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(HOST_memory_outstanding(), before);
    // Two asks named this operation, the one with the placeholder and the one in the helper. The
    // ask with a null operation does not count towards it.
    EXPECT_EQ(HOST_subop_list_asks(op), 2);
    // Another operation has its own list.
    EXPECT_TRUE(SubopListAsked(f.operation("P", f.group("H"))).empty());
}

TEST(SubopListHost, DeletedSubopsAreLeftOutUntilAnUndoRevivesThem)
{
    mtest::Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    Cam::ManualMove* a = HOST_create_manual_move(NULL_TAG, 902);
    Cam::ManualMove* b = HOST_create_manual_move(NULL_TAG, 903);
    // The tags are read while both objects live, because a is deleted below and its tag is still
    // needed for the comparisons.
    const tag_t aTag = a->GetObjectTag();
    const tag_t bTag = b->GetObjectTag();
    HOST_set_subops(op, {a, b});
    UNDO_PYX_mark_t mark = f.mark();
    PARAM_delete(a);
    // The ask filters out the deleted move, but the list still keeps its tag in first place. That
    // is why the undo brings it back at its old position.
    EXPECT_EQ(SubopListAsked(op), std::vector<tag_t>{bTag});
    EXPECT_EQ(HOST_subops(op), (std::vector<tag_t>{aTag, bTag}));
    f.undo_to(mark);
    EXPECT_EQ(SubopListAsked(op), (std::vector<tag_t>{aTag, bTag}));
}

TEST(SubopListHost, PlacementCallsMoveAMoveOrRefuseBadArguments)
{
    mtest::Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    Cam::ManualMove* a = HOST_create_manual_move(NULL_TAG, 902);
    Cam::ManualMove* b = HOST_create_manual_move(NULL_TAG, 903);
    Cam::ManualMove* stranger = HOST_create_manual_move(NULL_TAG, 904);
    const tag_t aTag = a->GetObjectTag();
    const tag_t bTag = b->GetObjectTag();
    HOST_set_subops(op, {a, b});

    // Refused with nothing done or journalled.
    struct Refused {
        const char* name;
        std::function<int()> call;
    } refused[] = {
        {"no operation", [&] { return JA_CAM_OPERATION_append_move(nullptr, a); }},
        {"no sub-operation", [&] { return JA_CAM_OPERATION_append_move(op, f.group("H")); }},
        {"no move", [&] { return JA_CAM_OPERATION_insert_move(op, a, nullptr); }},
        {"its own index", [&] { return JA_CAM_OPERATION_insert_move(op, a, a); }},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        // The return code is checked inside the captured lambda, so a single run proves both the
        // refusal and the empty journal.
        EXPECT_EQ(f.journal_of([&] { EXPECT_EQ(r.call(), PARAM_ERROR_BAD_ARGUMENT); }), std::vector<std::string>{});
        EXPECT_EQ(HOST_subops(op), (std::vector<tag_t>{aTag, bTag}));
    }

    // A listed move leaves its place; an index not listed places it last; undoable.
    const UNDO_PYX_mark_t mark = f.mark();
    // The index comes second and the move third. Here a leaves {a, b} and is placed after b,
    // giving {b, a}.
    EXPECT_EQ(JA_CAM_OPERATION_insert_move(op, b, a), 0);
    EXPECT_EQ(HOST_subops(op), (std::vector<tag_t>{bTag, aTag}));
    // The stranger is only the index and is not in the list, so b goes from the front to the end,
    // and the stranger itself is not added.
    EXPECT_EQ(JA_CAM_OPERATION_insert_move(op, stranger, b), 0);
    EXPECT_EQ(HOST_subops(op), (std::vector<tag_t>{aTag, bTag}));
    EXPECT_EQ(JA_CAM_OPERATION_append_move(op, a), 0);
    EXPECT_EQ(HOST_subops(op), (std::vector<tag_t>{bTag, aTag}));
    // One undo to the mark takes back all three placements together.
    f.undo_to(mark);
    EXPECT_EQ(HOST_subops(op), (std::vector<tag_t>{aTag, bTag}));
}

} // namespace
