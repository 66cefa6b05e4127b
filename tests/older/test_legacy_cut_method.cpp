// The cut-pattern chooser of planar-type operations: the patterns each operation class offers, their labels and
// icons, the maps between option index and cut method, the methods each class allows, item 300 read and
// written as it is, and the label and icon arrays living as long as the item.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "fendrel/undo.hpp"
#include "kelmora/builder.hpp"
#include "kelmora/update.hpp"
#include "legacy/CamBuilder_PmopCutMethodCiBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using CutMethodLines = std::vector<std::string>;

struct CutMethodPattern {
    const char* label;
    const char* icon;
    // The cut method is not always the cut type. Types 5, 6 and 7 hold methods 7, 5 and 6, while
    // the other rows have equal numbers, so a mix-up of the two shows only on those three.
    int method;
};

// By cut type - 1, as the dialog shows them.
const CutMethodPattern kCutMethodPatterns[] = {
    {"Zig-Zag", "zig_zag", 1},
    {"Zig", "zig", 2},
    {"Zig with Contour", "zig_with_cont", 3},
    {"Follow Periphery", "follow_periphery", 4},
    {"Follow Part", "follow_part", 7},
    {"Profile", "profile", 5},
    {"Standard Drive", "standard_drive", 6},
    {"Mixed", "cut_mixed_lc", 8},
    {"Trochoidal", "cutpattern_trochoidal", 9},
    {"Spiral", "cutpattern_spiral", 10},
    {"Helical", "helical_lc", 11},
};

// Each instance has the same signature whatever the operation class, so the case tables below can
// store it as a plain function pointer.
template <class Kind>
PARAM* CutMethodOperation(Fixture& f)
{
    return f.make_operation<Kind>("O", f.group("G"));
}

class PmopCutMethod : public ::testing::Test {
protected:
    Fixture f;
};

TEST_F(PmopCutMethod, EachOperationClassOffersItsPatternsAndAllowsItsMethods)
{
    struct Case {
        const char* name;
        PARAM* (*make)(Fixture&);
        // Listed in option order, so the position in this list is the option index. For face
        // milling, index 5 is cut type 9, Trochoidal.
        std::vector<int> offered; // cut types
        // Where a class offers patterns, these are exactly the methods of those patterns, sorted.
        // For PMOP_pl, types 1 to 6 give methods 1, 2, 3, 4, 7 and 5. The classes that offer none
        // accept every value tried, even 0, -1 and 12.
        std::vector<int> allowed; // cut methods
        // The code validation returns for a method outside the allowed list. It is 0 for the last
        // two rows because nothing is rejected there.
        int error;
    };
    const Case cases[] = {
        {"face milling", CutMethodOperation<PMOP_fc>, {1, 2, 3, 4, 5, 9, 6, 8}, {1, 2, 3, 4, 5, 7, 8, 9}, 3775022},
        {"planar milling", CutMethodOperation<PMOP_pm>, {1, 2, 3, 4, 5, 9, 6, 7}, {1, 2, 3, 4, 5, 6, 7, 9}, 3775023},
        {"PMOP_fb", CutMethodOperation<PMOP_fb>, {10, 11}, {10, 11}, 3775024},
        {"PMOP_pl", CutMethodOperation<PMOP_pl>, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, 3775025},
        // A planar operation that is not planar milling takes the planar class's row.
        {"PMOP_pme", CutMethodOperation<PMOP_pme>, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, 3775025},
        {"cavity milling", CutMethodOperation<PMOP_cv>, {1, 2, 3, 4, 5, 9, 6}, {1, 2, 3, 4, 5, 7, 9}, 3775026},
        {"z-level milling", CutMethodOperation<PMOP_zl>, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, -1}, 0},
        {"plain operation", CutMethodOperation<OPR>, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, -1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PARAM* param = c.make(f);
        CB::PmopCutMethodCiBuilder* b = CB::PmopCutMethodCiBuilderFactory::Create(param);
        const int count = static_cast<int>(c.offered.size());
        // An ASSERT, because the loop below indexes the label and icon arrays up to this count.
        ASSERT_EQ(b->GetCutTypeCount(), count);
        if (count == 0) {
            // A class without patterns returns null rather than an empty array, so callers must
            // check the count before they index.
            EXPECT_EQ(b->GetOptionLabels(), nullptr);
            EXPECT_EQ(b->GetIconArray(), nullptr);
        }
        for (int i = 0; i < count; ++i) {
            const CutMethodPattern& pattern = kCutMethodPatterns[c.offered[i] - 1];
            EXPECT_STREQ(b->GetOptionLabels()[i], pattern.label);
            EXPECT_STREQ(b->GetIconArray()[i], pattern.icon);
            // Despite its name, MapFromCutType takes an option index, and MapToCutType returns
            // one. Face milling at index 4 has cut type 5, whose method is 7, so the first call
            // gives 7 for 4 and the second gives 4 for 7.
            EXPECT_EQ(b->MapFromCutType(i), pattern.method) << "index " << i;
            EXPECT_EQ(b->MapToCutType(pattern.method), i) << "method " << pattern.method;
        }
        // When a class offers nothing, count is 0 and this list becomes -1, 0, 1, so even index 0
        // is out of range and maps to 0.
        for (int index : {-1, count, count + 1})
            EXPECT_EQ(b->MapFromCutType(index), 0) << "index " << index;
        // The result 0 for an unknown method is also the index of the first option. On face
        // milling, method 1 gives 0 as well, so a caller can't tell the two apart from the result
        // alone.
        for (int method : {0, -1, 12})
            EXPECT_EQ(b->MapToCutType(method), 0) << "method " << method;
        // The stored method is checked, not the one GetCutMethod shows.
        for (int method = -1; method <= 12; ++method) {
            // Stored on the operation before a new item is made, because an item reads the
            // parameter when it is created.
            param->set_int(300, method);
            CB::PmopCutMethodCiBuilder* fresh = CB::PmopCutMethodCiBuilderFactory::Create(param);
            const bool allowed = std::find(c.allowed.begin(), c.allowed.end(), method) != c.allowed.end();
            EXPECT_EQ(fresh->validate_nothrow(), allowed ? 0 : c.error) << "method " << method;
        }
    }
}

TEST_F(PmopCutMethod, MapsAndChecksAsTheDialogUsesThem)
{
    struct Case {
        const char* name;
        PARAM* (*make)(Fixture&);
        // The lambdas in the table capture nothing, so they convert to this pointer type. Those
        // that check validation set the method on the item first and commit nothing.
        int (*ask)(CB::PmopCutMethodCiBuilder*);
        int expected;
    };
    // The index cases follow the planar milling list 1, 2, 3, 4, 5, 9, 6, 7. Index 4 is type 5
    // with method 7, index 6 is type 6 with method 5, and index 7 is type 7 with method 6. Face
    // milling lacks type 7, so method 6 has no index there and gives 0.
    const Case cases[] = {
        {"planar milling, Follow Part", CutMethodOperation<PMOP_pm>, [](CB::PmopCutMethodCiBuilder* b) { return b->MapFromCutType(4); }, 7},
        {"planar milling, Profile", CutMethodOperation<PMOP_pm>, [](CB::PmopCutMethodCiBuilder* b) { return b->MapFromCutType(6); }, 5},
        {"planar milling, Standard Drive", CutMethodOperation<PMOP_pm>, [](CB::PmopCutMethodCiBuilder* b) { return b->MapFromCutType(7); }, 6},
        {"face milling offers no Standard Drive", CutMethodOperation<PMOP_fc>, [](CB::PmopCutMethodCiBuilder* b) { return b->MapToCutType(6); }, 0},
        {"Standard Drive on face milling", CutMethodOperation<PMOP_fc>,
         [](CB::PmopCutMethodCiBuilder* b) { b->SetCutMethod(6); return b->validate_nothrow(); }, 3775022},
        {"Mixed on planar milling", CutMethodOperation<PMOP_pm>,
         [](CB::PmopCutMethodCiBuilder* b) { b->SetCutMethod(8); return b->validate_nothrow(); }, 3775023},
        {"Zig on PMOP_fb", CutMethodOperation<PMOP_fb>,
         [](CB::PmopCutMethodCiBuilder* b) { b->SetCutMethod(2); return b->validate_nothrow(); }, 3775024},
        {"Helical on PMOP_fb", CutMethodOperation<PMOP_fb>,
         [](CB::PmopCutMethodCiBuilder* b) { b->SetCutMethod(11); return b->validate_nothrow(); }, 0},
        {"Profile on PMOP_pl", CutMethodOperation<PMOP_pl>,
         [](CB::PmopCutMethodCiBuilder* b) { b->SetCutMethod(6); return b->validate_nothrow(); }, 3775025},
        {"Follow Part on PMOP_pl", CutMethodOperation<PMOP_pl>,
         [](CB::PmopCutMethodCiBuilder* b) { b->SetCutMethod(7); return b->validate_nothrow(); }, 0},
        {"Mixed on cavity milling", CutMethodOperation<PMOP_cv>,
         [](CB::PmopCutMethodCiBuilder* b) { b->SetCutMethod(8); return b->validate_nothrow(); }, 3775026},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Operation and item are made anew for each case, so a method set by one case can't affect
        // the next.
        EXPECT_EQ(c.ask(CB::PmopCutMethodCiBuilderFactory::Create(c.make(f))), c.expected);
    }
}

TEST_F(PmopCutMethod, ItemThreeHundredIsReadAsItIsAndWrittenOnlyWhenChanged)
{
    // Z-level milling accepts every method, so the commits below can't fail on validation while 12
    // is stored.
    PARAM* o = CutMethodOperation<PMOP_zl>(f);
    o->set_int(300, 12);
    CB::PmopCutMethodCiBuilder* b = CB::PmopCutMethodCiBuilderFactory::Create(o);
    // A stored 12 is shown as 1, but the stored number is not replaced. The getter's answer is
    // therefore no proof of what the operation holds.
    EXPECT_EQ(b->GetCutMethod(), 1);
    // The setter drops these values without an error. None of them counts as a change, so the
    // commit that follows writes nothing and the stored 12 survives.
    for (int ignored : {12, 0, -1}) {
        b->SetCutMethod(ignored);
        EXPECT_EQ(b->GetCutMethod(), 1) << ignored;
    }
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), CutMethodLines{});
    EXPECT_EQ(o->ask_int(300), 12);

    b->SetCutMethod(7); // Follow Part, kept as the method and not as its cut type
    EXPECT_EQ(b->GetCutMethod(), 7);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), CutMethodLines{"set_int(O, 300, 7)"});
    // The first commit clears the pending change, so repeating it writes nothing.
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), CutMethodLines{});

    PARAM* planar = f.make_operation<PMOP_pm>("P", f.group("H"));
    // Planar milling shows method 7 at option index 4 as cut type 5. Reading back 7 proves that
    // the getter returns the method and neither of the other two numbers.
    planar->set_int(300, 7);
    EXPECT_EQ(CB::PmopCutMethodCiBuilderFactory::Create(planar)->GetCutMethod(), 7);
}

TEST_F(PmopCutMethod, CommitRaisesTheClassErrorUnlessValidationIsSkipped)
{
    PARAM* o = CutMethodOperation<PMOP_fc>(f);
    o->set_int(300, 1);
    CB::PmopCutMethodCiBuilder* b = CB::PmopCutMethodCiBuilderFactory::Create(o);
    b->SetCutMethod(6);
    // Validation runs before the write, so the operation still holds 1 after the raise. The item
    // keeps its rejected 6, which is what the next commit writes.
    EXPECT_EQ(mtest::Raised([&] { b->CommitTo(); }).Number(), 3775022);
    EXPECT_EQ(o->ask_int(300), 1);
    // Skipping validation lets a method that the class doesn't allow reach the operation.
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), CutMethodLines{"set_int(O, 300, 6)"});

    // The base's code comes first.
    b->SetCutMethod(1);
    HOST_set_base_validation(b, 99);
    EXPECT_EQ(b->validate_nothrow(), 99);
}

TEST_F(PmopCutMethod, NoParamRaisesMinusOne)
{
    // Outstanding memory is compared rather than live objects, so arrays left behind by a failed
    // creation would count too.
    const long before = HOST_memory_outstanding();
    const auto e = mtest::Raised([] { CB::PmopCutMethodCiBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "PmopCutMethodCiBuilder class received no PARAM object.");
    EXPECT_EQ(HOST_memory_outstanding(), before);
    EXPECT_EQ(mtest::JournalName(CB::PmopCutMethodCiBuilderFactory::Create(CutMethodOperation<PMOP_pm>(f))),
              "CAM.PmopCutMethodCiBuilder");
}

TEST_F(PmopCutMethod, TheLabelAndIconArraysLiveAsLongAsTheItem)
{
    PARAM* o = CutMethodOperation<PMOP_cv>(f);
    // Read after the operation is made, so that any later difference comes from the item and its
    // arrays.
    const long before = HOST_memory_outstanding();
    CB::PmopCutMethodCiBuilder* b = CB::PmopCutMethodCiBuilderFactory::Create(o);
    b->destroy();
    EXPECT_EQ(HOST_memory_outstanding(), before);

    // Destroyed under a mark, the item comes back with its arrays when the destruction is undone.
    b = CB::PmopCutMethodCiBuilderFactory::Create(o);
    // The tag is kept because the item is looked up again by it after the undo; the old pointer
    // isn't used for that.
    const tag_t tag = b->GetObjectTag();
    UNDO_PYX_mark_t mark = f.mark();
    b->destroy();
    f.undo_to(mark);
    // The cast gives null both when the tag has no object and when the object is of another class,
    // so one check covers both.
    auto* back = dynamic_cast<CB::PmopCutMethodCiBuilder*>(TAG_ask_pointer_of_tag(tag));
    ASSERT_NE(back, nullptr);
    // Cavity milling offers types 1, 2, 3, 4, 5, 9, 6. Index 5 is therefore type 9, Trochoidal,
    // and index 6 is type 6, whose icon is profile.
    EXPECT_STREQ(back->GetOptionLabels()[5], "Trochoidal");
    EXPECT_STREQ(back->GetIconArray()[6], "profile");
    // The mark must go before the item is destroyed. While a mark could still bring the item back,
    // its arrays would stay allocated and the count below would not return to its start.
    UNDO_PYX_delete_to_mark(mark, nullptr);
    back->destroy();
    EXPECT_EQ(HOST_memory_outstanding(), before);

    // An item made after a mark goes with the undo, arrays and all; so does one destroyed for good once no
    // mark can bring it back.
    mark = f.mark();
    CB::PmopCutMethodCiBuilderFactory::Create(o);
    f.undo_to(mark);
    EXPECT_EQ(HOST_memory_outstanding(), before);
    // Here the item is destroyed under the mark, so its memory is released only once the mark is
    // deleted on the next line.
    CB::PmopCutMethodCiBuilderFactory::Create(o)->destroy();
    UNDO_PYX_delete_to_mark(mark, nullptr);
    EXPECT_EQ(HOST_memory_outstanding(), before);
}

TEST_F(PmopCutMethod, UndoToAMarkTakesTheMethodBack)
{
    PARAM* o = CutMethodOperation<PMOP_pm>(f);
    o->set_int(300, 4);
    CB::PmopCutMethodCiBuilder* b = CB::PmopCutMethodCiBuilderFactory::Create(o);
    const UNDO_PYX_mark_t mark = f.mark();
    // Two changes under one mark: the undo must go back to 4, the value at the mark, and not just
    // one step to 9.
    b->SetCutMethod(9);
    b->SetCutMethod(2);
    f.undo_to(mark);
    EXPECT_EQ(b->GetCutMethod(), 4);
    // The restored 4 matches the stored value, so no pending change may be left over from the
    // undone setters.
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), CutMethodLines{});
}

TEST_F(PmopCutMethod, ACopyOutlivesTheOriginalsArrays)
{
    PARAM* o = CutMethodOperation<PMOP_pm>(f);
    o->set_int(300, 4);
    const long before = HOST_memory_outstanding();
    CB::PmopCutMethodCiBuilder* original = CB::PmopCutMethodCiBuilderFactory::Create(o);
    // Left uncommitted on purpose. The operation still holds 4, so the copy has to carry the new
    // method and the fact that it is unwritten.
    original->SetCutMethod(7);
    auto* copy = static_cast<CB::PmopCutMethodCiBuilder*>(OM_deep_copy_object(original, nullptr));
    ASSERT_NE(copy, nullptr);
    original->cascade_destroy();
    // The update runs before the copy is read, so that the original's destruction is complete. A
    // copy that merely shared the original's arrays would then be left with freed memory.
    UPDATE_do_update();

    // An ASSERT, because the loop below reads eight entries from each array.
    ASSERT_EQ(copy->GetCutTypeCount(), 8);
    const int offered[] = {1, 2, 3, 4, 5, 9, 6, 7};
    for (int i = 0; i < 8; ++i) {
        EXPECT_STREQ(copy->GetOptionLabels()[i], kCutMethodPatterns[offered[i] - 1].label);
        EXPECT_STREQ(copy->GetIconArray()[i], kCutMethodPatterns[offered[i] - 1].icon);
    }
    EXPECT_EQ(copy->GetCutMethod(), 7);
    // Method 7 belongs to cut type 5, which stands at index 4 in this list. The copy's maps work
    // after the original is gone, as its arrays do.
    EXPECT_EQ(copy->MapToCutType(7), 4);
    // The write shows that the pending change came across with the copy: the operation held 4
    // until now.
    EXPECT_EQ(Fixture::journal_of([&] { copy->CommitTo(); }), CutMethodLines{"set_int(O, 300, 7)"});
    copy->destroy();
    // Back at the starting count, so the arrays of both the original and the copy have been
    // released, each once.
    EXPECT_EQ(HOST_memory_outstanding(), before);
}

} // namespace
