// Smart point, point-list, vector and plane components over real items of a group tree: what each shows, what
// its commit writes, what its destroy deletes, undo, and the registrations.
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_MultipleSmartPointComps.hpp"
#include "geometry/CamBuilder_SmartPlaneCompBuilder.hpp"
#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "ostrane/smart_object.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using Tags = std::vector<tag_t>;
using V3 = std::array<double, 3>;
using mtest::Fixture;

constexpr int kPoint = 1203;  // a point
constexpr int kPoints = 6112; // a list of points
constexpr int kVector = 6104; // a direction
constexpr int kPlane = 6117;  // a plane

// An operation under a group: items set on the group show in the operation as inherited (status 3).
struct SmartComponentsTree {
    // f comes first because the initialisers of g and o call it, and members are initialised in
    // the order they are declared. A component opened on o reads an item set on g as inherited,
    // and one set on o as the operation's own.
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
};

// The journal line expected when a component gives up an object. It announces the deletion, so a
// test that then asks Alive runs UPDATE_do_update first and does not rely on the journal alone.
std::string SmartComponentsDeleted(tag_t tag) { return "UPDATE_log_entity_to_delete(" + std::to_string(tag) + ")"; }
// The journal line expected when a commit writes a single tag. The name is fixed to O, the
// operation of SmartComponentsTree, so a write that lands on the group does not match. A write of
// no object ends in 0, as in set_tag_value(O, 1203, 0).
std::string TagWrite(int index, tag_t tag)
{
    return "set_tag_value(O, " + std::to_string(index) + ", " + std::to_string(tag) + ")";
}
bool Alive(tag_t tag) { return TAG_ask_pointer_of_tag(tag) != nullptr; }
V3 At(tag_t point)
{
    V3 p;
    ES_ask_coordinates_of_point(point, p.data());
    return p;
}
// Reads the list back from the item itself, not from a component, to show what a commit really
// stored. The count sizes the buffer first, and an empty list skips the second call, as there is
// no element to point at.
Tags ItemTags(PARAM* p, int index)
{
    Tags tags(static_cast<std::size_t>(p->ask_tag_array_count(index)));
    int n = static_cast<int>(tags.size());
    if (n)
        p->ask_tag_array(index, &n, tags.data());
    return tags;
}
// Lists what the component holds, in order and with its null elements kept, so that padding zeros
// and a lone NULL_TAG show up in comparisons. The tags are those of the moment: tests that need
// the first copies take this list before they edit.
Tags Elements(CB::SmartObjectCompBuilder* b)
{
    Tags tags;
    for (int i = 0; i < b->GetObjectsCount(); ++i)
        tags.push_back(b->GetObjectsElement(i));
    return tags;
}

// ---- points

TEST(SmartPoint, CopiesOnlyAPointOfTheParentAndWritesItOnlyWhenMoved)
{
    // The last three columns hang together: a copy that is not written is deleted at destroy, and
    // a written one, or the item's own point, is not. A new row has to keep deletedAtDestroy equal
    // to copied and not written.
    struct Case {
        const char* name;
        bool inherited;    // the group holds the point, else the operation
        double move;       // added to x of the shown point before the commit
        bool copied, written, deletedAtDestroy;
    };
    // The two small moves bracket the tolerance of 1e-10: 5e-11 counts as not moved and 2e-10 as
    // moved. Both are added to x = 1, where neighbouring doubles lie about 2e-16 apart, so neither
    // is lost in rounding. An own point is written even when unchanged.
    const Case cases[] = {
        {"own point, unchanged", false, 0, false, true, false},
        {"own point, moved", false, 1, false, true, false},
        {"inherited, unchanged", true, 0, true, false, true},
        {"inherited, moved within 1e-10", true, 5e-11, true, false, true},
        {"inherited, moved by 2e-10", true, 2e-10, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset comes before the tree is built, so that the tree and the point belong to the
        // state the case runs in and nothing carries over from the row before.
        HOST_reset();
        SmartComponentsTree t;
        tag_t p = HOST_create_point(1, 2, 3);
        (c.inherited ? static_cast<PARAM*>(t.g) : t.o)->set_tag_value(kPoint, p);
        // The status decides whether the component copies, so the premise is asserted before
        // anything is made: an item that was not inherited here would make the copied column
        // meaningless.
        ASSERT_EQ(t.o->ask_status(kPoint), c.inherited ? PARAM_STATUS_INHERITED : PARAM_STATUS_LOCAL);

        CB::SmartPointComp* b = CB::SmartPointCompFactory::Create(t.o, kPoint);
        tag_t shown = b->GetObjectTag();
        EXPECT_EQ(shown != p, c.copied);
        EXPECT_EQ(At(shown), (V3{1, 2, 3}));
        if (c.move)
            HOST_set_point(shown, 1 + c.move, 2, 3);

        // The tag written is the shown one: for an inherited point the commit puts the copy itself
        // into the item, not a further copy of it. From then on the item refers to that object,
        // which is why the destroy below must not delete it.
        Lines commit = Fixture::journal_of([&] { b->CommitTo(); });
        EXPECT_EQ(commit, c.written ? Lines{TagWrite(kPoint, shown)} : Lines{});
        Lines destroy = Fixture::journal_of([&] { b->cascade_destroy(); });
        EXPECT_EQ(destroy, c.deletedAtDestroy ? Lines{SmartComponentsDeleted(shown)} : Lines{});
        // Logged deletions have to be carried out before Alive is asked. The point p is expected
        // to live in each row, as it belongs to the group or the operation and not to the
        // component.
        UPDATE_do_update();
        EXPECT_EQ(Alive(shown), !c.deletedAtDestroy);
        EXPECT_TRUE(Alive(p));
    }
}

TEST(SmartPoint, NoValueAnywhereShowsNoPointAndWritesTheCallersPoint)
{
    SmartComponentsTree t;
    ASSERT_EQ(t.o->ask_status(kPoint), PARAM_STATUS_NO_VALUE);
    // Counted after the tree is up, so the difference is what the factory alone adds. One more
    // object means the builder itself; a copy made of nothing would raise it to two.
    int objects = HOST_live_object_count();
    CB::SmartPointComp* b = CB::SmartPointCompFactory::Create(t.o, kPoint);
    EXPECT_EQ(b->GetObjectTag(), NULL_TAG);
    EXPECT_EQ(HOST_live_object_count(), objects + 1); // the builder, no copy
    tag_t q = HOST_create_point(4, 5, 6);
    b->SetObjectTag(q);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{TagWrite(kPoint, q)});
    EXPECT_EQ(Fixture::journal_of([&] { b->cascade_destroy(); }), Lines{});
}

// Creation tries a smart copy first and falls back to an extracted point when that is refused.
// Either way the shown point is a new object at the parent's coordinates, so later edits cannot
// reach the parent's point.
TEST(SmartPoint, CopiesASmartObjectAndExtractsWhenItCannot)
{
    for (bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "copies refused" : "copies made");
        HOST_reset();
        SmartComponentsTree t;
        tag_t p = HOST_create_point(1, 2, 3);
        t.g->set_tag_value(kPoint, p);
        HOST_fail_smart_copies(refuse);
        CB::SmartPointComp* b = nullptr;
        // The journal holds the refused copy as well, since the attempt is logged before its
        // outcome is known. With copies refused the expected lines are therefore the copy and then
        // the extract, in that order, and not the extract alone.
        Lines made = Fixture::journal_of([&] { b = CB::SmartPointCompFactory::Create(t.o, kPoint); });
        Lines expected{"PARAM_copy_smart_object(" + std::to_string(p) + ")"};
        if (refuse)
            expected.push_back("POINT_create_extract(" + std::to_string(p) + ")");
        EXPECT_EQ(made, expected);
        EXPECT_NE(b->GetObjectTag(), p);
        EXPECT_EQ(At(b->GetObjectTag()), (V3{1, 2, 3}));
    }
}

// A copy that one commit wrote is the item's: a later commit that finds it unchanged must not give it up.
TEST(SmartPoint, ACopyWrittenOnceSurvivesLaterCommitsAndDestroy)
{
    SmartComponentsTree t;
    t.g->set_tag_value(kPoint, HOST_create_point(1, 2, 3));
    CB::SmartPointComp* b = CB::SmartPointCompFactory::Create(t.o, kPoint);
    tag_t copy = b->GetObjectTag();
    // The move from x = 1 to x = 7 is what makes the first commit write. Without it the copy would
    // count as unchanged, stay unsaved, and be deleted at destroy, which is the opposite of what
    // is tested here.
    HOST_set_point(copy, 7, 2, 3);
    b->CommitTo();
    // The item's own point now: written again as a builder opened over it writes it, and never deleted.
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{TagWrite(kPoint, copy)});
    EXPECT_EQ(Fixture::journal_of([&] { b->cascade_destroy(); }), Lines{});
    UPDATE_do_update();
    EXPECT_EQ(t.o->ask_tag_value(kPoint), copy);
    EXPECT_TRUE(Alive(copy));
}

// What the builder answers of its object's origin (the flags among its attributes).
std::string SmartComponentsFlags(const VORN::OM::Object* b)
{
    // Joins the two attributes into one string in the order the builder lists them, so two
    // builders can be compared without the test knowing which values are right. Other attributes
    // are left out.
    std::string out;
    for (const HOST_Attribute& a : HOST_attributes(b))
        if (a.name == "m_isInParent" || a.name == "m_isDeleteObject")
            out += " " + a.name + "=" + a.value;
    return out;
}

// After a commit the component must stand as if it had just been opened over the item. Its origin
// flags are compared with those of a second builder made on the same item, which by then is the
// operation's own.
TEST(SmartComponents, ACommittedCopyIsTheItemsOwnAsForAFreshBuilder)
{
    struct Case {
        const char* name;
        int index;
        std::function<CB::SmartObjectCompBuilder*(OPR*)> make;
        std::function<void(CB::SmartObjectCompBuilder*)> move;
    };
    // Planes have no row. A written plane copy that is moved back is not written by the next
    // commit, as SmartPlane's ACopyWrittenOnceSurvivesLaterCommitsUpdateAndDestroy shows, whereas
    // a written point is written again like any own point.
    const Case cases[] = {
        {"a point", kPoint, [](OPR* o) { return CB::SmartPointCompFactory::Create(o, kPoint); },
         [](CB::SmartObjectCompBuilder* b) { HOST_set_point(b->GetObjectTag(), 7, 2, 3); }},
        {"a list of points", kPoints, [](OPR* o) { return CB::MultipleSmartPointCompsFactory::Create(o, kPoints); },
         [](CB::SmartObjectCompBuilder* b) { HOST_set_point(b->GetObjectsElement(0), 7, 2, 3); }},
        {"a direction", kVector, [](OPR* o) { return CB::SmartVectorCompBuilderFactory::Create(o, kVector); },
         [](CB::SmartObjectCompBuilder* b) {
             HOST_set_direction(b->GetObjectTag(), {1, 1, 1}, {0, 1, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        SmartComponentsTree t;
        // The list item takes an array and the others a single tag, so the group is set up by
        // kind. One point is enough for the list: moving element 0 already makes the commit write.
        if (c.index == kPoints) {
            const tag_t points[] = {HOST_create_point(1, 2, 3)};
            t.g->set_tag_array(kPoints, 1, points);
        } else {
            t.g->set_tag_value(c.index, c.index == kVector ? HOST_create_direction({1, 1, 1}, {0, 0, 1})
                                                            : HOST_create_point(1, 2, 3));
        }
        CB::SmartObjectCompBuilder* b = c.make(t.o);
        c.move(b);
        b->CommitTo();
        ASSERT_EQ(t.o->ask_status(c.index), PARAM_STATUS_LOCAL);
        // The second builder has to be made after the commit. Made earlier it would find the item
        // still inherited, take a copy of its own, and answer the flags of an unsaved copy.
        EXPECT_EQ(SmartComponentsFlags(b), SmartComponentsFlags(c.make(t.o)));
    }
}

// The flags go back with the undo of a commit: the copy it wrote is an unsaved copy again.
TEST(SmartPoint, AnUndoneCommitLeavesTheCopyToBeDeleted)
{
    SmartComponentsTree t;
    t.g->set_tag_value(kPoint, HOST_create_point(1, 2, 3));
    CB::SmartPointComp* b = CB::SmartPointCompFactory::Create(t.o, kPoint);
    tag_t copy = b->GetObjectTag();
    HOST_set_point(copy, 7, 2, 3);
    // The mark lies after the move and before the commit, so the undo takes back the write and the
    // flags but leaves the copy at x = 7. The copy is then unsaved although it differs from the
    // parent's point, and the destroy has to delete it.
    UNDO_PYX_mark_t mark = t.f.mark("commit");
    b->CommitTo();
    t.f.undo_to(mark);
    EXPECT_EQ(t.o->ask_status(kPoint), PARAM_STATUS_INHERITED);
    EXPECT_EQ(Fixture::journal_of([&] { b->cascade_destroy(); }), Lines{SmartComponentsDeleted(copy)});
}

// Creation copies whatever object the parent holds without asking its kind, so a plane in a point
// item gets as far as the commit. The comparison there raises 580106, nothing is written, and the
// copy remains the builder's to delete.
TEST(SmartPoint, ACopyOfANonPointThatCannotBeCommittedIsDeletedAtDestroy)
{
    SmartComponentsTree t;
    t.g->set_tag_value(kPoint, HOST_create_plane({0, 0, 1}, {0, 0, 1}));
    CB::SmartPointComp* b = CB::SmartPointCompFactory::Create(t.o, kPoint);
    tag_t copy = b->GetObjectTag();
    ASSERT_NE(copy, NULL_TAG);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 580106);
    EXPECT_EQ(Fixture::journal_of([&] { b->cascade_destroy(); }), Lines{SmartComponentsDeleted(copy)});
}

// The copy is compared with the parent's point at commit: once that point is deleted, the refusal an owner asks
// first answers what the comparison raises, and the commit raises it writing nothing.
TEST(SmartPoint, ACopyOfAParentPointDeletedSinceIsRefused)
{
    SmartComponentsTree t;
    const tag_t parent = HOST_create_point(1, 2, 3);
    t.g->set_tag_value(kPoint, parent);
    CB::SmartPointComp* b = CB::SmartPointCompFactory::Create(t.o, kPoint);
    EXPECT_EQ(b->CommitRefusal(), 0);
    // Deletes the parent's point directly, with no update in between, while the group still holds
    // its tag. The copy is untouched; what fails from here on is reading the other side of the
    // comparison.
    OM_delete_object(TAG_ask_pointer_of_tag(parent));
    EXPECT_EQ(b->CommitRefusal(), 580106);
    // ErrorNumber sits inside journal_of so that the exception is caught before the journal is
    // taken. That gives both results from a single commit: the error it raised and the empty list
    // of lines it logged.
    int raised = 0;
    EXPECT_EQ(Fixture::journal_of([&] { raised = mtest::ErrorNumber([&] { b->CommitTo(); }); }), Lines{});
    EXPECT_EQ(raised, 580106);
    b->cascade_destroy();
}

// A written copy that a parent clears from the item past the builder is the builder's again: replaced or
// destroyed, it is deleted, and never while the item holds it.
TEST(SmartPoint, AWrittenCopyTheItemGaveUpIsDeletedWithTheBuilder)
{
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "destroyed");
        SmartComponentsTree t;
        t.g->set_tag_value(kPoint, HOST_create_point(1, 2, 3));
        CB::SmartPointComp* b = CB::SmartPointCompFactory::Create(t.o, kPoint);
        tag_t copy = b->GetObjectTag();
        HOST_set_point(copy, 7, 2, 3);
        b->CommitTo();
        ASSERT_EQ(t.o->ask_tag_value(kPoint), copy);
        // Clears the item directly, so the builder is not told and still shows the copy. It can
        // learn that the item gave the copy up only by asking the item when the copy is replaced
        // or the builder destroyed.
        t.o->set_tag_value(kPoint, NULL_TAG);
        if (replaced) {
            EXPECT_EQ(Fixture::journal_of([&] { b->SetObjectTag(HOST_create_point(0, 0, 0)); }),
                      Lines{SmartComponentsDeleted(copy)});
        }
        Lines destroyed = Fixture::journal_of([&] { b->cascade_destroy(); });
        // The copy may be logged once only: if the replacement deleted it, the destroy has nothing
        // left to do. The new point came from the caller and is not deleted either.
        EXPECT_EQ(destroyed, replaced ? Lines{} : Lines{SmartComponentsDeleted(copy)});
        UPDATE_do_update();
        EXPECT_FALSE(Alive(copy));
    }
}

// UpdateData reads the item again. Over an inherited item that means dropping the unsaved copy and
// taking a fresh one, so edits not yet committed are lost. Once a commit has written the copy, the
// same call just reads it back.
TEST(SmartPoint, UpdateDataDeletesOnlyAnUnsavedCopy)
{
    SmartComponentsTree t;
    t.g->set_tag_value(kPoint, HOST_create_point(1, 2, 3));
    CB::SmartPointComp* b = CB::SmartPointCompFactory::Create(t.o, kPoint);
    tag_t unsaved = b->GetObjectTag();
    Lines update = Fixture::journal_of([&] { b->UpdateData(); });
    // Only the first line is checked, as the lines of the fresh copy follow it. The assertion
    // guards front(), which is undefined on an empty vector.
    ASSERT_FALSE(update.empty());
    EXPECT_EQ(update.front(), SmartComponentsDeleted(unsaved));
    tag_t copy = b->GetObjectTag(); // a fresh copy
    EXPECT_NE(copy, unsaved);

    HOST_set_point(copy, 7, 2, 3);
    b->CommitTo();
    Lines again = Fixture::journal_of([&] { b->UpdateData(); });
    EXPECT_EQ(again, Lines{});
    EXPECT_EQ(b->GetObjectTag(), copy); // the item's own point now, read back without a copy
    b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_TRUE(Alive(copy));
    EXPECT_EQ(t.o->ask_tag_value(kPoint), copy);
}

// ---- lists of points

struct PointList : SmartComponentsTree {
    Tags parents;
    // Puts the points on the x axis, each at its own index: a count of 3 gives (0,0,0), (1,0,0)
    // and (2,0,0). A point's x therefore tells which parent it was copied from. A count of 0
    // leaves the group with an empty list.
    explicit PointList(int count)
    {
        for (int i = 0; i < count; ++i)
            parents.push_back(HOST_create_point(i, 0, 0));
        g->set_tag_array(kPoints, count, parents.data());
    }
};

TEST(SmartPointList, CopiesTheParentsPointsOnceAndWritesOnlyAChangedList)
{
    struct Case {
        const char* name;
        std::function<void(CB::MultipleSmartPointComps*)> edit;
        bool written;
    };
    // The third point starts at x = 2, so 2 + 5e-11 stays inside the tolerance and 9 does not. A
    // shorter list or another order is written although no point has moved, as the list is
    // compared by length and position too.
    const Case cases[] = {
        {"unchanged", [](CB::MultipleSmartPointComps*) {}, false},
        {"moved within 1e-10", [](CB::MultipleSmartPointComps* b) { HOST_set_point(b->GetObjectsElement(2), 2 + 5e-11, 0, 0); }, false},
        {"moved", [](CB::MultipleSmartPointComps* b) { HOST_set_point(b->GetObjectsElement(2), 9, 0, 0); }, true},
        {"another count", [](CB::MultipleSmartPointComps* b) { b->ChangeObjectsCount(2); }, true},
        {"reordered", [](CB::MultipleSmartPointComps* b) { b->Move(0, 2); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        PointList t(3);
        // Counts points before the builder exists. Three more afterwards show that creation copies
        // each parent point once; reading the list twice on the way would leave six.
        int points = static_cast<int>(HOST_live_objects(ES_point::ClassId).size());
        CB::MultipleSmartPointComps* b = CB::MultipleSmartPointCompsFactory::Create(t.o, kPoints);
        EXPECT_EQ(static_cast<int>(HOST_live_objects(ES_point::ClassId).size()), points + 3); // copied once
        Tags copies = Elements(b);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NE(copies[i], t.parents[i]);
            EXPECT_EQ(At(copies[i]), (V3{double(i), 0, 0}));
        }
        c.edit(b);
        // Taken after the edit, while copies keeps the state before it. For Move(0, 2) the two
        // hold the same tags in different orders, and the item must end up with this later order.
        Tags shown = Elements(b);
        Lines commit = Fixture::journal_of([&] { b->CommitTo(); });
        if (c.written) {
            // One line means one write of the whole list and no deletion. In the shortened case
            // the dropped copy was already logged by ChangeObjectsCount, outside this journal.
            EXPECT_EQ(commit.size(), 1u);
            EXPECT_EQ(ItemTags(t.o, kPoints), shown);
        } else {
            EXPECT_EQ(commit, Lines{});
            Lines destroy = Fixture::journal_of([&] { b->cascade_destroy(); });
            EXPECT_EQ(destroy, (Lines{SmartComponentsDeleted(copies[0]), SmartComponentsDeleted(copies[1]), SmartComponentsDeleted(copies[2])}));
        }
    }
}

// Shrinking drops elements from the end one at a time, so going from 5 to 2 logs copies 4, 3 and 2
// in that order. Growing back to 4 adds null elements; the dropped copies do not return. A
// negative count raises 580100 and leaves the list as it was.
TEST(SmartPointList, ChangingTheCountAddsZerosOrRemovesFromTheEnd)
{
    PointList t(5);
    CB::MultipleSmartPointComps* b = CB::MultipleSmartPointCompsFactory::Create(t.o, kPoints);
    Tags copies = Elements(b);
    Lines removed = Fixture::journal_of([&] { b->ChangeObjectsCount(2); });
    EXPECT_EQ(removed, (Lines{SmartComponentsDeleted(copies[4]), SmartComponentsDeleted(copies[3]), SmartComponentsDeleted(copies[2])}));
    EXPECT_EQ(Elements(b), (Tags{copies[0], copies[1]}));
    b->ChangeObjectsCount(4);
    EXPECT_EQ(Elements(b), (Tags{copies[0], copies[1], 0, 0}));
    EXPECT_EQ(mtest::ErrorNumber([&] { b->ChangeObjectsCount(-1); }), 580100);
    EXPECT_EQ(b->GetObjectsCount(), 4);
}

TEST(SmartPointList, ElementIndicesBeyondTheListRaise)
{
    PointList t(3);
    // With the list on the operation itself no copies are made, so the elements are the parents'
    // own tags and can be compared directly at the end.
    t.o->set_tag_array(kPoints, 3, t.parents.data());
    CB::MultipleSmartPointComps* b = CB::MultipleSmartPointCompsFactory::Create(t.o, kPoints);
    // Setting accepts one index more than reading. With three elements, index 3 appends while 4
    // raises; GetObjectsElement and Delete already raise at 3.
    auto e = mtest::Raised([&] { b->SetObjectsElement(4, t.parents[0]); });
    EXPECT_EQ(e.Number(), 580100);
    EXPECT_EQ(e.Message(), "Index 4 is out of range (0, -1).");
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetObjectsElement(3); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetObjectsElement(-1); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->Delete(3); }), 580100);
    b->SetObjectsElement(3, t.parents[1]); // the length appends
    EXPECT_EQ(Elements(b), (Tags{t.parents[0], t.parents[1], t.parents[2], t.parents[1]}));
}

// Removing a point deletes it only while it is a copy made here and not yet written.
TEST(SmartPointList, RemovedPointsAreDeletedOnlyWhenTheyAreUnsavedCopies)
{
    {
        SCOPED_TRACE("unsaved copy, and a point of the caller");
        PointList t(3);
        CB::MultipleSmartPointComps* b = CB::MultipleSmartPointCompsFactory::Create(t.o, kPoints);
        Tags copies = Elements(b);
        EXPECT_EQ(Fixture::journal_of([&] { b->Delete(1); }), Lines{SmartComponentsDeleted(copies[1])});
        tag_t mine = HOST_create_point(5, 5, 5);
        // Replacing element 0 deletes its copy at once, outside any journal taken here. Element 0
        // is now the caller's point, so the Delete that follows removes it from the list without
        // logging a deletion.
        b->SetObjectsElement(0, mine);
        EXPECT_EQ(Fixture::journal_of([&] { b->Delete(0); }), Lines{});
    }
    {
        SCOPED_TRACE("copies written by a commit");
        HOST_reset();
        PointList t(3);
        CB::MultipleSmartPointComps* b = CB::MultipleSmartPointCompsFactory::Create(t.o, kPoints);
        // Moving one point is enough to have the whole list written, so all three copies become
        // the item's, the two unmoved ones included. That is why Delete(2) and the destroy below
        // log nothing.
        HOST_set_point(b->GetObjectsElement(0), 8, 8, 8);
        b->CommitTo();
        EXPECT_EQ(Fixture::journal_of([&] { b->Delete(2); }), Lines{});
        EXPECT_EQ(Fixture::journal_of([&] { b->cascade_destroy(); }), Lines{});
        UPDATE_do_update();
        for (tag_t point : ItemTags(t.o, kPoints))
            EXPECT_TRUE(Alive(point));
    }
    {
        SCOPED_TRACE("own points");
        HOST_reset();
        PointList t(3);
        // Own points are shown without a copy, so shortening the list deletes none of them. The
        // two dropped points merely leave the item when the commit writes the single remaining
        // tag.
        t.o->set_tag_array(kPoints, 3, t.parents.data());
        CB::MultipleSmartPointComps* b = CB::MultipleSmartPointCompsFactory::Create(t.o, kPoints);
        EXPECT_EQ(Elements(b), t.parents);
        EXPECT_EQ(Fixture::journal_of([&] { b->ChangeObjectsCount(1); }), Lines{});
        b->CommitTo();
        EXPECT_EQ(ItemTags(t.o, kPoints), Tags{t.parents[0]});
    }
}

// A parent's list with an object that is no point: the creation raises and leaves no copy behind.
TEST(SmartPointList, ACopyThatFailsLeavesNoCopyBehind)
{
    PointList t(2);
    // The third entry is the tag of a group, which cannot be turned into a point. The two good
    // points stand before it, so the creation has work to take back when it raises.
    Tags parents = {t.parents[0], t.parents[1], t.f.group("H")->GetObjectTag()};
    t.g->set_tag_array(kPoints, 3, parents.data());
    std::size_t points = HOST_live_objects(ES_point::ClassId).size();
    EXPECT_EQ(mtest::ErrorNumber([&] { CB::MultipleSmartPointCompsFactory::Create(t.o, kPoints); }), 580106);
    // Copies given up by the failed creation go with the update. Counting before it could still
    // find them and report points left behind.
    UPDATE_do_update();
    EXPECT_EQ(HOST_live_objects(ES_point::ClassId).size(), points);
}

TEST(SmartPointList, UpdateDataDropsUnsavedCopiesAndKeepsWrittenOnes)
{
    PointList t(2);
    CB::MultipleSmartPointComps* b = CB::MultipleSmartPointCompsFactory::Create(t.o, kPoints);
    Tags unsaved = Elements(b);
    // The deletions of both unsaved copies come first, in list order, and the lines of the fresh
    // copies follow. Hence the test asks for at least two lines and looks at the first two only.
    Lines update = Fixture::journal_of([&] { b->UpdateData(); });
    ASSERT_GE(update.size(), 2u);
    EXPECT_EQ((Lines{update[0], update[1]}), (Lines{SmartComponentsDeleted(unsaved[0]), SmartComponentsDeleted(unsaved[1])}));
    HOST_set_point(b->GetObjectsElement(0), 3, 3, 3);
    b->CommitTo();
    Tags written = Elements(b);
    EXPECT_EQ(Fixture::journal_of([&] { b->UpdateData(); }), Lines{});
    EXPECT_EQ(Elements(b), written);
}

// A copy that one commit wrote is the item's; a later commit that writes something else in its place gives it
// up, and nobody else knows it: it goes with that commit. The caller's point stays.
// Written copies that a parent cuts from the item past the builder go with the builder, each once; those the
// item still holds stay.
TEST(SmartPointList, WrittenCopiesTheItemGaveUpAreDeletedWithTheBuilder)
{
    PointList t(3);
    CB::MultipleSmartPointComps* b = CB::MultipleSmartPointCompsFactory::Create(t.o, kPoints);
    Tags copies = Elements(b);
    HOST_set_point(copies[0], 7, 7, 7);
    b->CommitTo();
    ASSERT_EQ(ItemTags(t.o, kPoints), copies);
    // Leaves the item with the third copy alone, written past the builder, which still lists all
    // three. The destroy has to go by what the item holds now: copies 0 and 1 go and copy 2 stays.
    t.o->set_tag_array(kPoints, 1, &copies[2]);
    EXPECT_EQ(Fixture::journal_of([&] { b->cascade_destroy(); }),
              (Lines{SmartComponentsDeleted(copies[0]), SmartComponentsDeleted(copies[1])}));
    UPDATE_do_update();
    EXPECT_FALSE(Alive(copies[0]));
    EXPECT_FALSE(Alive(copies[1]));
    EXPECT_TRUE(Alive(copies[2]));
}

// An index that names no item tells nothing of what the item holds: the destroy neither raises nor deletes.
TEST(SmartPointList, AnIndexThatNamesNoItemKeepsWrittenCopiesAtDestroy)
{
    PointList t(2);
    CB::MultipleSmartPointComps* b = CB::MultipleSmartPointCompsFactory::Create(t.o, kPoints);
    Tags copies = Elements(b);
    HOST_set_point(copies[0], 7, 7, 7);
    b->CommitTo();
    // Points the builder at an index with no item behind it, after its copies were written to
    // kPoints. It can no longer find out whether they are still held, and keeping them is right
    // here: the item at kPoints still refers to both.
    b->SetObjectIndex(1);
    EXPECT_EQ(Fixture::journal_of([&] { b->cascade_destroy(); }), Lines{});
    UPDATE_do_update();
    EXPECT_EQ(ItemTags(t.o, kPoints), copies);
    EXPECT_TRUE(Alive(copies[0]) && Alive(copies[1]));
}

TEST(SmartPointList, ACopyAnEarlierCommitWroteGoesWhenALaterCommitReplacesIt)
{
    struct Case {
        const char* name;
        int count; // 0: a single point
        std::function<void(CB::SmartPointComp*, tag_t mine)> edit;
        // Positions in the list as it stood before the edit. A reordered list gives up nothing,
        // since the second commit writes the same tags in another order; a list cut to one element
        // gives up 1 and 2.
        std::vector<int> replaced; // the written copies the second commit gives up
    };
    const Case cases[] = {
        {"point, the caller's point", 0, [](CB::SmartPointComp* b, tag_t mine) { b->SetObjectTag(mine); }, {0}},
        {"point, none", 0, [](CB::SmartPointComp* b, tag_t) { b->SetObjectTag(NULL_TAG); }, {0}},
        {"list, one element replaced", 3,
         [](CB::SmartPointComp* b, tag_t mine) { b->SetObjectsElement(1, mine); }, {1}},
        {"list, shorter", 3,
         [](CB::SmartPointComp* b, tag_t) { static_cast<CB::MultipleSmartPointComps*>(b)->ChangeObjectsCount(1); },
         {1, 2}},
        {"list, reordered", 3,
         [](CB::SmartPointComp* b, tag_t) { static_cast<CB::MultipleSmartPointComps*>(b)->Move(0, 2); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        // A count of 0 sets up an empty list, and the single-point rows then put their point on
        // kPoint. Both kinds of row can so share one tree type and one loop.
        PointList t(c.count);
        int index = c.count ? kPoints : kPoint;
        if (!c.count)
            t.g->set_tag_value(kPoint, HOST_create_point(1, 2, 3));
        CB::SmartPointComp* b = c.count ? CB::MultipleSmartPointCompsFactory::Create(t.o, kPoints)
                                        : CB::SmartPointCompFactory::Create(t.o, kPoint);
        Tags copies = Elements(b);
        // The first commit has to write, or there would be no written copy for the second one to
        // replace. Moving the first element is enough for a single point and for a list alike.
        HOST_set_point(copies[0], 7, 7, 7);
        b->CommitTo();
        tag_t mine = HOST_create_point(5, 5, 5);
        c.edit(b, mine);
        Lines commit = Fixture::journal_of([&] { b->CommitTo(); });
        Lines deleted;
        for (int i : c.replaced)
            deleted.push_back(SmartComponentsDeleted(copies[static_cast<std::size_t>(i)]));
        // Skips the write, which comes first, and compares the rest with the expected deletions.
        // The order matters: a copy is given up after the item has stopped referring to it. The
        // test for an empty journal keeps begin() + 1 from running past the end.
        EXPECT_EQ(Lines(commit.begin() + (commit.empty() ? 0 : 1), commit.end()), deleted);
        b->cascade_destroy();
        UPDATE_do_update();
        Tags held = c.count ? ItemTags(t.o, index) : Tags{t.o->ask_tag_value(index)};
        // After the destroy a copy may live only where the item still holds it, and must live
        // there. For the list cut to one element that leaves copy 0 alive and copies 1 and 2 gone.
        for (tag_t copy : copies)
            EXPECT_EQ(Alive(copy), std::find(held.begin(), held.end(), copy) != held.end());
        EXPECT_TRUE(Alive(mine));
    }
}

// ---- vectors

struct Directions : SmartComponentsTree {
    tag_t d = HOST_create_direction({1, 1, 1}, {0, 0, 1});
};

// The line that follows the write when the item's own direction was turned in place. The tag
// written is then the same as before, so the write alone does not show that the direction changed.
std::string Notified(int index) { return "notify_item_changed(O, " + std::to_string(index) + ", 2)"; }

TEST(SmartVector, CopiesOnlyAnInheritedDirection)
{
    {
        SCOPED_TRACE("own direction");
        Directions t;
        t.o->set_tag_value(kVector, t.d);
        CB::SmartVectorCompBuilder* b = CB::SmartVectorCompBuilderFactory::Create(t.o, kVector);
        EXPECT_EQ(b->GetObjectTag(), t.d);
        VORN::Math::Vector3 v;
        b->GetVector(v);
        EXPECT_EQ((V3{v.x, v.y, v.z}), (V3{0, 0, 1}));
    }
    {
        SCOPED_TRACE("no value anywhere: edited in place");
        HOST_reset();
        Directions t;
        ASSERT_EQ(t.o->ask_status(kVector), PARAM_STATUS_NO_VALUE);
        CB::SmartVectorCompBuilder* b = CB::SmartVectorCompBuilderFactory::Create(t.o, kVector);
        EXPECT_EQ(b->GetObjectTag(), NULL_TAG);
        b->SetObjectTag(t.d);
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{TagWrite(kVector, t.d)});
        EXPECT_EQ(Fixture::journal_of([&] { b->cascade_destroy(); }), Lines{});
    }
    {
        SCOPED_TRACE("inherited");
        HOST_reset();
        Directions t;
        t.g->set_tag_value(kVector, t.d);
        CB::SmartVectorCompBuilder* b = CB::SmartVectorCompBuilderFactory::Create(t.o, kVector);
        tag_t copy = b->GetObjectTag();
        EXPECT_NE(copy, t.d);
        double v[3];
        DIRR_ask_direction(copy, v);
        EXPECT_EQ((V3{v[0], v[1], v[2]}), (V3{0, 0, 1}));
    }
}

TEST(SmartVector, CommitWritesOwnDirectionsAndMovedCopies)
{
    struct Case {
        const char* name;
        bool inherited;
        std::function<void(Directions&, CB::SmartVectorCompBuilder*)> edit;
        // The expected lines are functions because the tags exist only once the row runs. They
        // receive the direction shown after the edit, which for a replaced direction is not the
        // one the builder started with.
        std::function<Lines(Directions&, tag_t shown)> commit;
        bool deletedAtDestroy;
    };
    // Own directions are written whether changed or not, and only the one turned in place is
    // notified as well. For a copy, a moved origin counts as much as a turned vector: going from
    // (1,1,1) to (1,1,2) with the same vector is written.
    const Case cases[] = {
        {"own, unchanged", false, [](Directions&, CB::SmartVectorCompBuilder*) {},
         [](Directions&, tag_t d) { return Lines{TagWrite(kVector, d)}; }, false},
        {"own, turned in place", false,
         [](Directions& t, CB::SmartVectorCompBuilder*) { HOST_set_direction(t.d, {1, 1, 1}, {0, 1, 0}); },
         [](Directions&, tag_t d) { return Lines{TagWrite(kVector, d), Notified(kVector)}; }, false},
        {"own, another direction", false,
         [](Directions&, CB::SmartVectorCompBuilder* b) { b->SetObjectTag(HOST_create_direction({0, 0, 0}, {1, 0, 0})); },
         [](Directions&, tag_t d) { return Lines{TagWrite(kVector, d)}; }, false},
        {"no direction", false, [](Directions&, CB::SmartVectorCompBuilder* b) { b->SetObjectTag(NULL_TAG); },
         [](Directions&, tag_t) { return Lines{TagWrite(kVector, 0)}; }, false},
        {"inherited, unchanged", true, [](Directions&, CB::SmartVectorCompBuilder*) {},
         [](Directions&, tag_t) { return Lines{}; }, true},
        {"inherited, moved", true,
         [](Directions&, CB::SmartVectorCompBuilder* b) { HOST_set_direction(b->GetObjectTag(), {1, 1, 2}, {0, 0, 1}); },
         [](Directions&, tag_t d) { return Lines{TagWrite(kVector, d)}; }, false},
        {"inherited, turned", true,
         [](Directions&, CB::SmartVectorCompBuilder* b) { HOST_set_direction(b->GetObjectTag(), {1, 1, 1}, {0, 1, 0}); },
         [](Directions&, tag_t d) { return Lines{TagWrite(kVector, d)}; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        Directions t;
        (c.inherited ? static_cast<PARAM*>(t.g) : t.o)->set_tag_value(kVector, t.d);
        CB::SmartVectorCompBuilder* b = CB::SmartVectorCompBuilderFactory::Create(t.o, kVector);
        c.edit(t, b);
        // Read after the edit, since two of the rows replace the tag. For the row without a
        // direction this is NULL_TAG, and nothing is deleted for it at destroy.
        tag_t shown = b->GetObjectTag();
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), c.commit(t, shown));
        Lines destroy = Fixture::journal_of([&] { b->cascade_destroy(); });
        EXPECT_EQ(destroy, c.deletedAtDestroy ? Lines{SmartComponentsDeleted(shown)} : Lines{});
    }
}

TEST(SmartVector, WithoutACopyTheTwoFormsDiffer)
{
    Directions t;
    t.g->set_tag_value(kVector, t.d);
    HOST_fail_smart_copies(true);
    // The two-argument form makes a fixed direction at the origin.
    CB::SmartVectorCompBuilder* made = CB::SmartVectorCompBuilderFactory::Create(t.o, kVector);
    // The replacement keeps only the vector: (0,0,1) is carried over, while the origin becomes
    // (0,0,0) in place of the parent's (1,1,1). It is an object of its own, so the parent's
    // direction is still not the one being edited.
    tag_t fixed = made->GetObjectTag();
    ASSERT_NE(fixed, t.d);
    double origin[3], vector[3];
    static_cast<IDirection*>(ZELTA::ClassInitializer::GetUnjournalledInterface("Direction"))->AskOrigin(fixed, origin);
    DIRR_ask_direction(fixed, vector);
    EXPECT_EQ((V3{origin[0], origin[1], origin[2]}), (V3{0, 0, 0}));
    EXPECT_EQ((V3{vector[0], vector[1], vector[2]}), (V3{0, 0, 1}));
    // The three-argument form keeps the item's own direction and no vector.
    CB::SmartVectorCompBuilder* kept = CB::SmartVectorCompBuilderFactory::Create(t.o, kVector, true);
    EXPECT_EQ(kept->GetObjectTag(), t.d);
    // Starts from nines so that the zeros below prove that GetVector wrote them. A vector left
    // untouched by the call would still read 9, 9, 9.
    VORN::Math::Vector3 v{9, 9, 9};
    kept->GetVector(v);
    EXPECT_EQ((V3{v.x, v.y, v.z}), (V3{0, 0, 0}));
    // Unread: an inherited item without the read flag.
    EXPECT_EQ(CB::SmartVectorCompBuilderFactory::Create(t.o, kVector, false)->GetObjectTag(), NULL_TAG);
}

// A caller may hand the builder any tag: only directions are the builder's to give up.
TEST(SmartVector, AnObjectThatIsNoDirectionIsNeverDeleted)
{
    Directions t;
    CB::SmartVectorCompBuilder* b = CB::SmartVectorCompBuilderFactory::Create(t.o, kVector);
    tag_t other = t.g->GetObjectTag();
    // The group is given twice with a direction in between, so it is given up both by a
    // replacement and by the destroy, and the direction by a replacement. The item has no value,
    // so no copy of the builder's own is involved.
    b->SetObjectTag(other);
    b->SetObjectTag(t.d);
    b->SetObjectTag(other);
    b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_TRUE(Alive(other));
    // The direction it gave up went.
    EXPECT_FALSE(Alive(t.d));
}

// The item's own direction, deleted where the item still holds it, is left as it is: the commit writes it back
// and, as nothing can have turned it, neither notes a turn nor raises.
TEST(SmartVector, TheItemsOwnDirectionDeletedSinceIsLeftAsItIs)
{
    Directions t;
    t.o->set_tag_value(kVector, t.d);
    CB::SmartVectorCompBuilder* b = CB::SmartVectorCompBuilderFactory::Create(t.o, kVector);
    ASSERT_EQ(b->GetObjectTag(), t.d);
    OM_delete_object(TAG_ask_pointer_of_tag(t.d));
    EXPECT_EQ(b->validate_nothrow(), 0);
    // Starts at -1 so that the 0 expected below can only come from ErrorNumber having run the
    // commit without an error.
    int raised = -1;
    const Lines lines = Fixture::journal_of([&] { raised = mtest::ErrorNumber([&] { b->CommitTo(); }); });
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(lines, Lines{TagWrite(kVector, t.d)});
    EXPECT_EQ(t.o->ask_tag_value(kVector), t.d);
    b->cascade_destroy();
}

// A copy is compared with the parent's direction at commit: once that direction is deleted, the refusal an owner
// asks first answers what the comparison raises, and the commit raises it writing nothing. The parent's own object
// put back in the copy's place is the item's already: nothing is compared or written.
TEST(SmartVector, ACopyOfAParentDirectionDeletedSinceIsRefused)
{
    for (bool parentsOwn : {false, true}) {
        SCOPED_TRACE(parentsOwn ? "the parent's own direction" : "the copy");
        HOST_reset();
        Directions t;
        t.g->set_tag_value(kVector, t.d);
        CB::SmartVectorCompBuilder* b = CB::SmartVectorCompBuilderFactory::Create(t.o, kVector);
        ASSERT_NE(b->GetObjectTag(), t.d);
        if (parentsOwn)
            b->SetObjectTag(t.d);
        EXPECT_EQ(b->CommitRefusal(), 0);
        OM_delete_object(TAG_ask_pointer_of_tag(t.d));
        // With the parent's own direction put back there is no copy to compare, so its deletion
        // does not matter and both the refusal and the commit answer 0. With the copy in place
        // both answer 580106.
        const int expected = parentsOwn ? 0 : 580106;
        EXPECT_EQ(b->CommitRefusal(), expected);
        int raised = -1;
        EXPECT_EQ(Fixture::journal_of([&] { raised = mtest::ErrorNumber([&] { b->CommitTo(); }); }), Lines{});
        EXPECT_EQ(raised, expected);
        EXPECT_EQ(t.o->ask_status(kVector), PARAM_STATUS_INHERITED);
        b->cascade_destroy();
    }
}

// ---- planes

struct Planes : SmartComponentsTree {
    tag_t p = HOST_create_plane({0, 0, 5}, {0, 0, 1});
};

TEST(SmartPlane, CopiesAPlaneOfTheParentAndWritesItOnlyWhenMoved)
{
    struct Case {
        const char* name;
        bool inherited;
        V3 origin, normal; // where the shown plane is put before the commit
        bool copied, written;
    };
    // Each row starts from a plane at (0,0,5) with normal (0,0,1). An offset of 5e-11 has a square
    // of 2.5e-21, which is below 1e-20, so that copy counts as not moved. A turned normal is
    // enough for a write even with the origin unchanged.
    const Case cases[] = {
        {"own plane", false, {0, 0, 5}, {0, 0, 1}, false, true},
        {"inherited, back within 1e-20", true, {0, 0, 5 + 5e-11}, {0, 0, 1}, true, false},
        {"inherited, moved", true, {0, 0, 6}, {0, 0, 1}, true, true},
        {"inherited, turned", true, {0, 0, 5}, {0, 1, 0}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        Planes t;
        (c.inherited ? static_cast<PARAM*>(t.g) : t.o)->set_tag_value(kPlane, t.p);
        CB::SmartPlaneCompBuilder* b = CB::SmartPlaneCompBuilderFactory::Create(t.o, kPlane);
        tag_t shown = b->GetObjectTag();
        EXPECT_EQ(shown != t.p, c.copied);
        // The old plane is the one the component was opened on, whether or not a copy was made of
        // it. For a copy it is what the commit compares the shown plane with.
        EXPECT_EQ(b->GetOldPlane(), t.p);
        HOST_set_plane(shown, c.origin, c.normal);
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), c.written ? Lines{TagWrite(kPlane, shown)} : Lines{});
        Lines destroy = Fixture::journal_of([&] { b->cascade_destroy(); });
        EXPECT_EQ(destroy, c.copied && !c.written ? Lines{SmartComponentsDeleted(shown)} : Lines{});
    }
}

TEST(SmartPlane, CopiesTheOldPlaneTheOwnerGives)
{
    Planes t;
    // The group holds a different plane, through (0,0,0), so the origin (0,0,5) read below shows
    // that the plane passed to the factory was copied and not the one the item inherits.
    t.g->set_tag_value(kPlane, HOST_create_plane({0, 0, 0}, {1, 0, 0}));
    CB::SmartPlaneCompBuilder* b = CB::SmartPlaneCompBuilderFactory::Create(t.o, kPlane, t.p);
    EXPECT_EQ(b->GetOldPlane(), t.p);
    double origin[3];
    static_cast<IPlane*>(ZELTA::ClassInitializer::GetUnjournalledInterface("IPlane"))->AskOrigin(b->GetObjectTag(), origin);
    EXPECT_EQ((V3{origin[0], origin[1], origin[2]}), (V3{0, 0, 5}));
    // No copy when the plane cannot be copied.
    HOST_fail_smart_copies(true);
    CB::SmartPlaneCompBuilder* none = CB::SmartPlaneCompBuilderFactory::Create(t.o, kPlane, t.p);
    EXPECT_NE(none->GetObjectTag(), t.p);
    EXPECT_EQ(Fixture::journal_of([&] { none->cascade_destroy(); }), Lines{});
}

// A copy that one commit wrote is the item's: moved back and committed again, it is neither written nor deleted.
TEST(SmartPlane, ACopyWrittenOnceSurvivesLaterCommitsUpdateAndDestroy)
{
    Planes t;
    t.g->set_tag_value(kPlane, t.p);
    CB::SmartPlaneCompBuilder* b = CB::SmartPlaneCompBuilderFactory::Create(t.o, kPlane);
    tag_t copy = b->GetObjectTag();
    HOST_set_plane(copy, {0, 0, 9}, {0, 0, 1});
    b->CommitTo();
    // Back at (0,0,5) the written copy matches the old plane again, so the commit sees no move and
    // writes nothing. That must not turn it into an unsaved copy, as the item still holds it.
    HOST_set_plane(copy, {0, 0, 5}, {0, 0, 1});
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{});
    EXPECT_EQ(Fixture::journal_of([&] { b->UpdateData(); }), Lines{});
    EXPECT_EQ(b->GetObjectTag(), copy);
    EXPECT_EQ(Fixture::journal_of([&] { b->cascade_destroy(); }), Lines{});
    UPDATE_do_update();
    EXPECT_TRUE(Alive(copy));
}

// A commit that raises writes nothing: the unsaved copy stays the builder's to delete.
TEST(SmartPlane, ACommitThatRaisesLeavesTheCopyToTheDestroy)
{
    Planes t;
    t.g->set_int(5500, 3); // an item of another type, which the operation inherits
    CB::SmartPlaneCompBuilder* b = CB::SmartPlaneCompBuilderFactory::Create(t.o, 5500, t.p);
    tag_t copy = b->GetObjectTag();
    ASSERT_NE(copy, NULL_TAG);
    // The plane must leave (0,0,5), or the commit would find it unmoved and have no reason to
    // write. Only the attempt to put a plane into an int item raises 1630002.
    HOST_set_plane(copy, {0, 0, 9}, {0, 0, 1});
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 1630002);
    EXPECT_EQ(Fixture::journal_of([&] { b->cascade_destroy(); }), Lines{SmartComponentsDeleted(copy)});
}

TEST(SmartPlane, UpdateDataDeletesAnUnsavedCopy)
{
    Planes t;
    t.g->set_tag_value(kPlane, t.p);
    CB::SmartPlaneCompBuilder* b = CB::SmartPlaneCompBuilderFactory::Create(t.o, kPlane);
    tag_t unsaved = b->GetObjectTag();
    Lines update = Fixture::journal_of([&] { b->UpdateData(); });
    ASSERT_FALSE(update.empty());
    EXPECT_EQ(update.front(), SmartComponentsDeleted(unsaved));
    EXPECT_NE(b->GetObjectTag(), unsaved);
}

// A plane deleted after the caller gave it is written as none, never as a tag naming nothing; the item's own
// plane, deleted where the item still holds it, is left as it is.
TEST(SmartPlane, APlaneDeletedSinceItWasGivenIsWrittenAsNone)
{
    Planes t;
    t.o->set_tag_value(kPlane, t.p);
    CB::SmartPlaneCompBuilder* b = CB::SmartPlaneCompBuilderFactory::Create(t.o, kPlane);
    const tag_t given = HOST_create_plane({0, 0, 1}, {0, 0, 1});
    b->SetObjectTag(given);
    // The given plane goes while only the builder refers to it. Its tag now names nothing, and the
    // commit has to notice this and write NULL_TAG to keep a dead reference out of the item.
    OM_delete_object(TAG_ask_pointer_of_tag(given));
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{TagWrite(kPlane, NULL_TAG)});
    EXPECT_EQ(t.o->ask_tag_value(kPlane), NULL_TAG);
    b->cascade_destroy();

    const tag_t held = HOST_create_plane({0, 0, 2}, {0, 0, 1});
    t.o->set_tag_value(kPlane, held);
    b = CB::SmartPlaneCompBuilderFactory::Create(t.o, kPlane);
    // Here the deleted plane is the one the item already holds. The commit does not clear it, so
    // the item keeps the same tag, unlike the plane given by the caller above.
    OM_delete_object(TAG_ask_pointer_of_tag(held));
    b->CommitTo();
    EXPECT_EQ(t.o->ask_tag_value(kPlane), held);
    b->cascade_destroy();
}

// ---- all components

TEST(SmartComponents, WithoutAParamOrAnItemTheyHoldOneZeroAndWriteNothing)
{
    SmartComponentsTree t;
    // Four builders have no parameter object and two have the index 0. Both lead to the same
    // state: one null element, nothing wrong to validate, an owning part, and a commit that does
    // nothing.
    std::vector<CB::SmartObjectCompBuilder*> builders = {
        CB::SmartPointCompFactory::Create(nullptr, kPoint), CB::MultipleSmartPointCompsFactory::Create(nullptr, kPoints),
        CB::SmartVectorCompBuilderFactory::Create(nullptr, kVector),
        CB::SmartPlaneCompBuilderFactory::Create(nullptr, kPlane), CB::SmartPointCompFactory::Create(t.o, 0),
        CB::SmartVectorCompBuilderFactory::Create(t.o, 0)};
    for (CB::SmartObjectCompBuilder* b : builders) {
        EXPECT_EQ(Elements(b), Tags{NULL_TAG});
        EXPECT_EQ(b->validate_nothrow(), 0);
        EXPECT_NE(b->ask_owning_part(), nullptr);
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{});
    }
}

TEST(SmartComponents, ItemsOfOtherTypesReadNothing)
{
    SmartComponentsTree t;
    t.o->set_int(5500, 3);
    CB::SmartPointComp* b = CB::SmartPointCompFactory::Create(t.o, 5500);
    // An item of another type gives an empty list, not the single null element of a component
    // without an item. GetObjectTag still answers NULL_TAG for it and does not raise.
    EXPECT_EQ(b->GetObjectsCount(), 0);
    EXPECT_EQ(b->GetObjectTag(), NULL_TAG);
}

// An unsaved copy that the caller replaces, by any of the setters, goes at once; what the caller gave stays with
// the caller, except for the vector, which keeps any direction it was given and did not write only until its
// destroy.
TEST(SmartComponents, AReplacedCopyGoesAndTheCallersObjectStays)
{
    // A builder over an item of the group, and an object of the caller's of the same kind.
    using Make = std::function<std::pair<CB::SmartObjectCompBuilder*, tag_t>(SmartComponentsTree&)>;
    Make point = [](SmartComponentsTree& t) {
        t.g->set_tag_value(kPoint, HOST_create_point(1, 2, 3));
        return std::pair{CB::SmartPointCompFactory::Create(t.o, kPoint), HOST_create_point(7, 7, 7)};
    };
    Make plane = [](SmartComponentsTree& t) {
        t.g->set_tag_value(kPlane, HOST_create_plane({0, 0, 1}, {0, 0, 1}));
        return std::pair{CB::SmartPlaneCompBuilderFactory::Create(t.o, kPlane), HOST_create_plane({0, 0, 5}, {0, 0, 1})};
    };
    Make list = [](SmartComponentsTree& t) {
        Tags points = {HOST_create_point(0, 0, 0), HOST_create_point(1, 0, 0), HOST_create_point(2, 0, 0)};
        t.g->set_tag_array(kPoints, 3, points.data());
        return std::pair{CB::MultipleSmartPointCompsFactory::Create(t.o, kPoints), HOST_create_point(7, 7, 7)};
    };
    Make vector = [](SmartComponentsTree& t) {
        t.g->set_tag_value(kVector, HOST_create_direction({0, 0, 0}, {0, 0, 1}));
        return std::pair{CB::SmartVectorCompBuilderFactory::Create(t.o, kVector),
                         HOST_create_direction({0, 0, 0}, {1, 0, 0})};
    };
    struct Case {
        const char* name;
        Make make;
        std::function<void(CB::SmartObjectCompBuilder*, tag_t mine)> replace;
        std::vector<int> replaced;  // the copies the replacement gives up
        std::vector<int> destroyed; // the copies the destroy deletes
        bool mineStays;
    };
    auto setTag = [](CB::SmartObjectCompBuilder* b, tag_t mine) { b->SetObjectTag(mine); };
    auto setFirst = [](CB::SmartObjectCompBuilder* b, tag_t mine) { b->SetObjectsElement(0, mine); };
    // In each row a copy goes exactly once, either at the replacement or at the destroy. In the
    // list with one element replaced, copy 1 goes at once and copies 0 and 2 at the end. The
    // vector is the one row whose destroy also takes the caller's object.
    const Case cases[] = {
        {"point, SetObjectTag", point, setTag, {0}, {}, true},
        {"point, SetObjectsElement", point, setFirst, {0}, {}, true},
        {"point, SetObjectsCount", point, [](CB::SmartObjectCompBuilder* b, tag_t) { b->SetObjectsCount(0); }, {0}, {},
         true},
        {"plane, SetObjectTag", plane, setTag, {0}, {}, true},
        {"list, one element", list, [](CB::SmartObjectCompBuilder* b, tag_t mine) { b->SetObjectsElement(1, mine); },
         {1}, {0, 2}, true},
        {"list, shorter", list, [](CB::SmartObjectCompBuilder* b, tag_t) { b->SetObjectsCount(1); }, {1, 2}, {0}, true},
        {"vector, SetObjectTag", vector, setTag, {0}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        SmartComponentsTree t;
        auto [b, mine] = c.make(t);
        Tags copies = Elements(b);
        // Turns positions in the first list into journal lines. It has to use copies, taken before
        // the replacement, because by then the builder no longer holds the tags that were given
        // up.
        auto deleted = [&](const std::vector<int>& which) {
            Lines lines;
            for (int i : which)
                lines.push_back(SmartComponentsDeleted(copies[static_cast<std::size_t>(i)]));
            return lines;
        };
        EXPECT_EQ(Fixture::journal_of([&] { c.replace(b, mine); }), deleted(c.replaced));
        Lines destroy = Fixture::journal_of([&] { b->cascade_destroy(); });
        Lines expected = deleted(c.destroyed);
        // The direction given to the vector was not written by a commit, so it goes with the
        // builder. Its line comes last; in that row there are no other lines, as the copy went at
        // the replacement.
        if (!c.mineStays)
            expected.push_back(SmartComponentsDeleted(mine));
        EXPECT_EQ(destroy, expected);
        UPDATE_do_update();
        EXPECT_EQ(Alive(mine), c.mineStays);
        for (tag_t copy : copies)
            EXPECT_FALSE(Alive(copy));
    }
}

// Bound to an item of another type or to no item at all, the vector holds no direction of the item: it is
// destroyed, and the one the caller gave it goes with it.
TEST(SmartVector, OverAnItemOfAnotherTypeOrNoItemItIsDestroyed)
{
    for (int index : {5500, 1048576}) {
        SCOPED_TRACE(index);
        HOST_reset();
        SmartComponentsTree t;
        t.o->set_int(5500, 3);
        CB::SmartVectorCompBuilder* b = CB::SmartVectorCompBuilderFactory::Create(t.o, kVector);
        tag_t self = b->ask_tag(), given = HOST_create_direction({0, 0, 0}, {1, 0, 0});
        // Bound to the other index before the direction is given. The builder was opened on an
        // item with no value and holds no copy, so the given direction is the only thing its
        // destroy can log.
        b->SetObjectIndex(index);
        b->SetObjectTag(given);
        EXPECT_EQ(Fixture::journal_of([&] { b->cascade_destroy(); }), Lines{SmartComponentsDeleted(given)});
        EXPECT_FALSE(Alive(self));
    }
}

// Only a direction goes with the vector: any other object given in its place, a group of the tree here, stays
// its owner's, whether another tag replaces it or the builder is destroyed.
TEST(SmartVector, AGroupInADirectionsPlaceStaysAndTheCopyOfAPointGoes)
{
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "destroyed");
        HOST_reset();
        SmartComponentsTree t;
        NCGRP* other = t.f.group("OTHER");
        tag_t group = other->GetObjectTag();
        CB::SmartVectorCompBuilder* b = CB::SmartVectorCompBuilderFactory::Create(t.o, kVector);
        b->SetObjectTag(group);
        // Both steps run in one journal, so a deletion logged by the replacement would show as
        // well as one logged by the destroy.
        Lines lines = Fixture::journal_of([&] {
            if (replaced)
                b->SetObjectTag(NULL_TAG);
            b->cascade_destroy();
        });
        EXPECT_EQ(lines, Lines{});
        UPDATE_do_update();
        EXPECT_TRUE(Alive(group));
    }
    // The copy it makes of an inherited object goes, direction or not: here the creation raises on a point.
    HOST_reset();
    SmartComponentsTree t;
    t.g->set_tag_value(kVector, HOST_create_point(1, 2, 3));
    // Taken with the tree and the parent's point in place. Equality afterwards means that the
    // failed creation left neither its copy of the point nor a half-made builder behind, and took
    // nothing that was there before.
    std::vector<tag_t> before = HOST_live_tags();
    EXPECT_EQ(mtest::ErrorNumber([&] { CB::SmartVectorCompBuilderFactory::Create(t.o, kVector); }), 580106);
    UPDATE_do_update();
    EXPECT_EQ(HOST_live_tags(), before);
}

// An index that names no item holds no direction: the destroy still succeeds, and the direction given goes.
TEST(SmartVector, OverAnUnknownItemItIsDestroyed)
{
    SmartComponentsTree t;
    CB::SmartVectorCompBuilder* b = CB::SmartVectorCompBuilderFactory::Create(t.o, kVector);
    tag_t self = b->ask_tag(), given = HOST_create_direction({0, 0, 0}, {1, 0, 0});
    b->SetObjectIndex(99999);
    b->SetObjectTag(given);
    EXPECT_EQ(Fixture::journal_of([&] { b->cascade_destroy(); }), Lines{SmartComponentsDeleted(given)});
    EXPECT_FALSE(Alive(self));
}

TEST(SmartComponents, EverySetterUndoes)
{
    PointList t(2);
    tag_t d = HOST_create_direction({0, 0, 0}, {0, 0, 1});
    t.g->set_tag_value(kVector, d);
    CB::MultipleSmartPointComps* list = CB::MultipleSmartPointCompsFactory::Create(t.o, kPoints);
    CB::SmartVectorCompBuilder* vector = CB::SmartVectorCompBuilderFactory::Create(t.o, kVector);
    t.g->set_tag_value(kPlane, HOST_create_plane({0, 0, 1}, {0, 0, 1}));
    CB::SmartPlaneCompBuilder* plane = CB::SmartPlaneCompBuilderFactory::Create(t.o, kPlane);
    Tags before = Elements(list);
    tag_t shown = vector->GetObjectTag();
    tag_t planeShown = plane->GetObjectTag();
    // Created before the mark, so the undo does not take it away. The list's first two copies and
    // the shown direction and plane also date from before the mark, which is why their tags can be
    // compared afterwards.
    tag_t q = HOST_create_point(7, 7, 7);

    UNDO_PYX_mark_t mark = t.f.mark("edit");
    list->SetObjectTag(q);
    // Index 2 is the length of the list, so this appends. The edits below then run over a list of
    // three, and the count of 5 pads it with null elements before it is cut to 1.
    list->SetObjectsElement(2, q);
    list->Move(0, 2);
    list->Delete(1);
    list->ChangeObjectsCount(5);
    list->SetObjectsCount(1);
    // Turns the list to the group, so the next commit overwrites the parents' own list. The check
    // of the group's item at the end of the test shows that the undo restored it.
    list->SetParamObject(t.g);
    list->CommitTo();
    list->SetObjectIndex(kPoint);
    vector->SetObjectTag(NULL_TAG);
    vector->CommitTo();
    // Moved after the mark, so the plane's commit writes and the undo has to take back the write
    // too. The item is inherited again afterwards, and the copy is once more the builder's to
    // delete.
    HOST_set_plane(planeShown, {0, 0, 2}, {0, 0, 1});
    plane->CommitTo();
    plane->SetObjectTag(NULL_TAG);
    t.f.undo_to(mark);

    EXPECT_EQ(Elements(list), before);
    EXPECT_EQ(list->GetObjectIndex(), kPoints);
    EXPECT_EQ(list->GetParamObject(), t.o);
    EXPECT_EQ(vector->GetObjectTag(), shown);
    // The components still own their unsaved copies.
    EXPECT_EQ(Fixture::journal_of([&] { list->cascade_destroy(); }), (Lines{SmartComponentsDeleted(before[0]), SmartComponentsDeleted(before[1])}));
    EXPECT_EQ(Fixture::journal_of([&] { vector->cascade_destroy(); }), Lines{SmartComponentsDeleted(shown)});
    EXPECT_EQ(plane->GetObjectTag(), planeShown);
    EXPECT_EQ(t.o->ask_status(kPlane), PARAM_STATUS_INHERITED);
    EXPECT_EQ(Fixture::journal_of([&] { plane->cascade_destroy(); }), Lines{SmartComponentsDeleted(planeShown)});
    EXPECT_EQ(ItemTags(t.g, kPoints), t.parents);
    EXPECT_EQ(t.o->ask_status(kVector), PARAM_STATUS_INHERITED);
}

TEST(SmartComponents, RegisteredWithTheirFlagsAndJournalNames)
{
    struct Case {
        int classId;
        const char* name;
        const char* parent;
        int flags, attributes;
        bool sizeOf;
        const char* journal; // of a builder made by the factory; null for the abstract base
    };
    // The attribute counts are those a class adds itself: the point list adds none although its
    // parent has two. Both point components answer the base's journal name, while the plane and
    // the vector answer their own.
    const Case cases[] = {
        {CB::SmartObjectCompBuilderClassId, "SmartObjectCompBuilder", "CamBaseBuilder", 4097, 3, false, nullptr},
        {CB::SmartPlaneCompBuilderClassId, "SmartPlaneCompBuilder", "SmartObjectCompBuilder", 4096, 3, true,
         "CAM.SmartPlaneCompBuilder"},
        {CB::SmartPointCompClassId, "SmartPointComp", "SmartObjectCompBuilder", 4096, 2, true,
         "CAM.SmartObjectCompBuilder"},
        {CB::MultipleSmartPointCompsClassId, "MultipleSmartPointComps", "SmartPointComp", 4096, 0, true,
         "CAM.SmartObjectCompBuilder"},
        {CB::SmartVectorCompBuilderClassId, "SmartVectorCompBuilder", "SmartObjectCompBuilder", 4096, 2, true,
         "CAM.SmartVectorCompBuilder"},
    };
    SmartComponentsTree t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(c.classId, &info));
        EXPECT_EQ(info.name, std::string("VORN::CamBuilder::") + c.name);
        EXPECT_EQ(info.parent, std::string("VORN::CamBuilder::") + c.parent);
        EXPECT_EQ(info.schema, std::string("VORN::CamBuilder::") + c.name);
        // The schema number grows with the attribute count: the plane's 3 attributes give
        // 2147483651 and the point list's 0 give 2147483648. Adding an attribute to a class
        // therefore changes this number as well as the count.
        EXPECT_EQ(info.schemaNumber, 2147483648u + static_cast<unsigned>(c.attributes));
        EXPECT_EQ(info.flags, c.flags);
        EXPECT_EQ(info.attributeCount, c.attributes);
        EXPECT_EQ(info.hasSizeOf, c.sizeOf);
    }
    // Pairs each builder with its row by position, so the order of the table above matters. Row 0
    // is left out, as the abstract base has no factory and its journal name is null.
    std::vector<std::pair<CB::SmartObjectCompBuilder*, const char*>> made = {
        {CB::SmartPlaneCompBuilderFactory::Create(t.o, kPlane), cases[1].journal},
        {CB::SmartPointCompFactory::Create(t.o, kPoint), cases[2].journal},
        {CB::MultipleSmartPointCompsFactory::Create(t.o, kPoints), cases[3].journal},
        {CB::SmartVectorCompBuilderFactory::Create(t.o, kVector), cases[4].journal}};
    for (auto [b, journal] : made) {
        // The name is handed over to the caller, so it is released with SM_free once it has been
        // compared.
        char* name = b->ask_journal_class_name();
        EXPECT_STREQ(name, journal);
        SM_free(name);
    }
    // The base has no CommitTo of its own.
    EXPECT_EQ(mtest::ErrorNumber([&] { made[1].first->SmartObjectCompBuilder::CommitToImpl(); }), 580203);
}

} // namespace
