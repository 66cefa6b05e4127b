// Holds the object manager counts: set and let go, undone, deleted and brought back, copied; asking for another
// holder looks at two at most, whatever else refers to the object.
#include "dostrel/om.hpp"
#include "kelmora/list.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using VORN::OM::Object;

constexpr int kKind = 7;
constexpr int kOtherKind = 8;

struct Holds : ::testing::Test {
    mtest::Fixture f;
    PARAM* held = f.operation("O1", f.group("G"));
    PARAM* other = f.operation("O2", f.group("G2"));
    Object* holder() { return UICOMPJA_listFactory::object(nullptr); }
};

TEST_F(Holds, CountsTheLiveHoldersOfEachObjectByKind)
{
    Object* a = holder();
    Object* b = holder();
    OM_set_hold(a, kKind, held);
    OM_set_hold(b, kKind, held);
    EXPECT_EQ(OM_count_holders(held, kKind), 2);
    EXPECT_EQ(OM_count_holders(held, kOtherKind), 0);
    EXPECT_EQ(OM_ask_held(a, kKind), held);
    EXPECT_EQ(OM_ask_held(a, kOtherKind), nullptr);
    EXPECT_EQ(OM_ask_other_holder(held, kKind, a), b);
    EXPECT_EQ(OM_ask_other_holder(held, kKind, b), a);

    // One hold a holder: holding another object lets go of the first.
    OM_set_hold(a, kKind, other);
    EXPECT_EQ(OM_count_holders(held, kKind), 1);
    EXPECT_EQ(OM_count_holders(other, kKind), 1);
    EXPECT_EQ(OM_ask_other_holder(held, kKind, b), nullptr);
    OM_set_hold(b, kKind, nullptr);
    EXPECT_EQ(OM_count_holders(held, kKind), 0);
    EXPECT_EQ(OM_ask_held(b, kKind), nullptr);
    EXPECT_FALSE(b->GetOmFlags() & Object::FlagHolding);

    // Null asks nothing.
    OM_set_hold(nullptr, kKind, held);
    EXPECT_EQ(OM_count_holders(nullptr, kKind), 0);
    EXPECT_EQ(OM_ask_other_holder(nullptr, kKind, a), nullptr);
    EXPECT_EQ(OM_ask_held(nullptr, kKind), nullptr);
}

TEST_F(Holds, AnUndoGivesBackTheHoldsOfItsStep)
{
    Object* a = holder();
    Object* b = holder();
    OM_set_hold(a, kKind, held);
    const UNDO_PYX_mark_t mark = f.mark();
    OM_set_hold(b, kKind, held);
    OM_set_hold(a, kKind, nullptr);
    EXPECT_EQ(OM_ask_other_holder(held, kKind, nullptr), b);
    f.undo_to(mark);
    EXPECT_EQ(OM_count_holders(held, kKind), 1);
    EXPECT_EQ(OM_ask_held(a, kKind), held);
    EXPECT_EQ(OM_ask_held(b, kKind), nullptr);
}

TEST_F(Holds, AHolderDeletedHoldsNothingUntilAnUndoBringsItBack)
{
    Object* a = holder();
    Object* b = holder();
    OM_set_hold(a, kKind, held);
    OM_set_hold(b, kKind, held);
    const UNDO_PYX_mark_t mark = f.mark();
    OM_delete_object(a);
    EXPECT_EQ(OM_count_holders(held, kKind), 1);
    EXPECT_EQ(OM_ask_other_holder(held, kKind, b), nullptr);
    f.undo_to(mark);
    EXPECT_EQ(OM_count_holders(held, kKind), 2);
    EXPECT_EQ(OM_ask_other_holder(held, kKind, b), a);

    // A holder made after the mark goes with its hold.
    const UNDO_PYX_mark_t second = f.mark();
    OM_set_hold(holder(), kKind, held);
    EXPECT_EQ(OM_count_holders(held, kKind), 3);
    f.undo_to(second);
    EXPECT_EQ(OM_count_holders(held, kKind), 2);

    // Deleted for good, without a mark.
    HOST_reset();
    mtest::Fixture fresh;
    PARAM* object = fresh.operation("O1", fresh.group("G"));
    Object* c = holder();
    OM_set_hold(c, kKind, object);
    OM_delete_object(c);
    EXPECT_EQ(OM_count_holders(object, kKind), 0);
}

TEST_F(Holds, ACopyHoldsWhatItsOriginalHolds)
{
    Object* a = holder();
    OM_set_hold(a, kKind, held);
    Object* copy = OM_deep_copy_object(a, nullptr);
    EXPECT_EQ(OM_ask_held(copy, kKind), held);
    EXPECT_EQ(OM_count_holders(held, kKind), 2);
    OM_delete_object(a);
    EXPECT_EQ(OM_ask_other_holder(held, kKind, nullptr), copy);
}

// Asking for another holder looks at the object's holders, not at what else refers to it, nor at all of them.
TEST_F(Holds, AnotherHolderIsFoundAmongTwoWhateverRefersToTheObject)
{
    for (int k = 0; k < 500; ++k) {
        UICOMPJA_list* referrer = UICOMPJA_listFactory::object(nullptr);
        referrer->append(held);
        OM_set_hold(referrer, kKind, held);
    }
    Object* self = holder();
    OM_set_hold(self, kOtherKind, held);
    const long before = HOST_referrer_checks();
    EXPECT_EQ(OM_ask_other_holder(held, kOtherKind, self), nullptr);
    EXPECT_NE(OM_ask_other_holder(held, kKind, self), nullptr);
    EXPECT_LE(HOST_referrer_checks() - before, 3);
    EXPECT_EQ(OM_count_holders(held, kKind), 500);
}

// An object held for many kinds at once, kinds let go and taken again: each kind keeps its own holders.
TEST_F(Holds, EachKindOfAnObjectKeepsItsOwnHolders)
{
    constexpr int kKinds = 5;
    std::vector<Object*> first, second;
    for (int k = 0; k < kKinds; ++k) {
        first.push_back(holder());
        second.push_back(holder());
        OM_set_hold(first.back(), k, held);
        OM_set_hold(second.back(), k, held);
    }
    OM_set_hold(first[0], 0, nullptr);
    OM_delete_object(first[1]);
    OM_delete_object(second[1]);
    Object* late = holder();
    OM_set_hold(late, kKinds, held);
    for (int k = 0; k < kKinds; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(OM_count_holders(held, k), k == 0 ? 1 : k == 1 ? 0 : 2);
        if (k >= 2) {
            EXPECT_EQ(OM_ask_other_holder(held, k, first[k]), second[k]);
            EXPECT_EQ(OM_ask_other_holder(held, k, second[k]), first[k]);
        }
    }
    EXPECT_EQ(OM_count_holders(held, kKinds), 1);
    EXPECT_EQ(OM_ask_other_holder(held, kKinds, nullptr), late);
    EXPECT_EQ(OM_ask_other_holder(held, 0, nullptr), second[0]);
}

// A holder let go from among others leaves the rest found, whichever it was.
TEST_F(Holds, TheOthersStayFoundWhicheverHolderLetsGo)
{
    for (int gone = 0; gone < 3; ++gone) {
        SCOPED_TRACE(gone);
        Object* h[3] = {holder(), holder(), holder()};
        for (Object* o : h)
            OM_set_hold(o, kKind, other);
        OM_delete_object(h[gone]);
        Object* a = h[(gone + 1) % 3];
        Object* b = h[(gone + 2) % 3];
        EXPECT_EQ(OM_count_holders(other, kKind), 2);
        EXPECT_EQ(OM_ask_other_holder(other, kKind, a), b);
        EXPECT_EQ(OM_ask_other_holder(other, kKind, b), a);
        OM_delete_object(a);
        OM_delete_object(b);
        EXPECT_EQ(OM_count_holders(other, kKind), 0);
    }
}

TEST_F(Holds, TheHostResetDropsEveryHold)
{
    OM_set_hold(holder(), kKind, held);
    HOST_reset();
    mtest::Fixture fresh;
    PARAM* object = fresh.operation("O1", fresh.group("G"));
    EXPECT_EQ(OM_count_holders(object, kKind), 0);
}

} // namespace
