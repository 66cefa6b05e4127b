// Non-cutting moves of thread and cylinder milling: the records they make for an operation without any, the move
// types of engage, retract and the initial and final traverse both ways, overlap on its shared item, cutter
// compensation, the checks in their order, and a builder over a PARAM that is no operation.
#include "corvane/ncm.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "holes/CamBuilder_NcmCylinderMachining.hpp"
#include "holes/CamBuilder_NcmHoleMachining.hpp"
#include "holes/CamBuilder_NcmHoleMachiningEngRet.hpp"
#include "milling/CamBuilder_NcmAvoidancePointBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/eq.hpp"
#include "yandor/brep.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;
using HoleNcmHole = CB::NcmHoleMachining;
using EngRet = CB::NcmHoleMachiningEngRet;

// Turns a plain number into the move type enumeration, which lets a test pass numbers outside the
// accepted range, such as the 6 and 7 used in ChecksInTheirOrder.
CB::JA_NCM_HOLE_MACHINING_ENG_RET_eng_ret_types MoveType(int type)
{
    return static_cast<CB::JA_NCM_HOLE_MACHINING_ENG_RET_eng_ret_types>(type);
}

// Each test gets its own fixture with an operation O under a group G. The names matter: the
// journal builds the names of the records and their data from them, as in O.ncm1.traverse, and the
// expected lines are spelled with these.
struct HoleMoves : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);

    // The records exist once a builder has been made over the operation.
    Cam::Ncm* Record(int index)
    {
        // The builder itself is dropped here; it is made for its side effect, the records. Asking
        // for record 0 first keeps later calls from making further builders, so a test may call
        // Record as often as it likes.
        if (!o->ask_ncm_record(0))
            CB::NcmHoleMachiningFactory::Create(o);
        return o->ask_ncm_record(index);
    }
};

// The lines of one object, in order; a value's unit goes with it and is left out.
Lines Of(const Lines& lines, const std::string& object)
{
    // The comma and space after the name keep apart objects whose names begin alike: looking for O
    // finds "(O, 230" but not "(O.ncm1.traverse, 6100", where a dot follows the O.
    Lines of;
    for (const std::string& line : lines)
        if (line.find("(" + object + ", ") != std::string::npos && line.rfind("commit_unit(", 0) != 0)
            of.push_back(line);
    return of;
}

using mtest::JournalName;

// The lines of one item of one object, in order.
Lines OfItem(const Lines& lines, const std::string& object, int item)
{
    // The comma after the number stops a short item from matching a longer one, as 723 would match
    // 7230. It also means that a line ending at the item, such as
    // remove_local_value(O.ncm1.traverse, 6100), is not found here; use Of for those.
    Lines of;
    for (const std::string& line : Of(lines, object))
        if (line.find("(" + object + ", " + std::to_string(item) + ",") != std::string::npos)
            of.push_back(line);
    return of;
}

TEST_F(HoleMoves, AnOperationWithoutRecordsGetsRecordsZeroToTwoAndFourWithTheirDataAndOwners)
{
    // The journal covers the factory call alone, so the line for O shows that creating the builder
    // already stores the records, before any commit. All five places go over in one call, with 0
    // in place 3.
    Lines made = Fixture::journal_of([&] { CB::NcmHoleMachiningFactory::Create(o); });
    EXPECT_EQ(Of(made, "O"), Lines{"set_ncm_records(O, [O.ncm0, O.ncm1, O.ncm2, 0, O.ncm4])"});

    Cam::Ncm* records[5] = {o->ask_ncm_record(0), o->ask_ncm_record(1), o->ask_ncm_record(2), o->ask_ncm_record(3),
                            o->ask_ncm_record(4)};
    EXPECT_EQ(records[3], nullptr);
    // A missing record has to end the test here, since the lines below call through these
    // pointers.
    for (int k : {0, 1, 2, 4})
        ASSERT_NE(records[k], nullptr) << k;
    // Ownership has two levels: the operation owns record 0, and record 0 owns records 1, 2 and 4.
    EXPECT_EQ(records[0]->AskOwner(), o->GetObjectTag());
    for (int k : {1, 2, 4})
        EXPECT_EQ(records[k]->AskOwner(), records[0]->GetObjectTag()) << k;

    struct Has {
        bool engage, retract, approach, departure, traverse;
    };
    // Indexed by record number, so the empty row only keeps the place of the missing record 3.
    // Record 1 has the data for moving in (engage, approach), record 2 the data for moving out
    // (retract, departure), and records 0 and 4 have both.
    const Has expected[5] = {{true, true, true, true, true},
                             {true, false, true, false, true},
                             {false, true, false, true, true},
                             {},
                             {true, true, true, true, true}};
    for (int k : {0, 1, 2, 4}) {
        Cam::Ncm* r = records[k];
        EXPECT_EQ(r->GetEngage() != nullptr, expected[k].engage) << k;
        EXPECT_EQ(r->GetRetract() != nullptr, expected[k].retract) << k;
        EXPECT_EQ(r->GetApproach() != nullptr, expected[k].approach) << k;
        EXPECT_EQ(r->GetDeparture() != nullptr, expected[k].departure) << k;
        EXPECT_EQ(r->GetTraverse() != nullptr, expected[k].traverse) << k;
        EXPECT_EQ(r->GetEngageClosed(), nullptr) << k;
        // The call takes a count and two arrays, here of one element each, and answers the
        // operation a data object belongs to. Starting from NULL_TAG makes the comparison fail if
        // nothing is filled in.
        tag_t data = r->GetTraverse()->GetObjectTag(), operation = NULL_TAG;
        et0148(1, &data, &operation);
        EXPECT_EQ(operation, o->GetObjectTag()) << k;
    }
    // Records 1 on inherit from record 0.
    EXPECT_EQ(records[1]->GetTraverse()->ask_parent(), records[0]->GetTraverse());

    // A second builder finds them.
    Lines again = Fixture::journal_of([&] { CB::NcmHoleMachiningFactory::Create(o); });
    // Had the second builder replaced the records, a further set_ncm_records line would stand
    // here, and pointers taken from the first set would no longer match.
    EXPECT_TRUE(Of(again, "O").empty());
    EXPECT_EQ(o->ask_ncm_record(1), records[1]);
}

// A record made beside an existing record 0 goes to the operation too: kept apart, it would hold moves for none.
TEST_F(HoleMoves, RecordsMadeBesideAnExistingMainRecordGoToTheOperation)
{
    // Record 0 is there before the builder, so the factory has just 1, 2 and 4 to add. It must
    // keep this record and make it the owner of the new ones.
    Cam::Ncm* main = o->ask_ncm(0);
    HoleNcmHole* b = CB::NcmHoleMachiningFactory::Create(o);
    EXPECT_EQ(o->ask_ncm_record(0), main);
    for (int k : {1, 2, 4}) {
        ASSERT_NE(o->ask_ncm_record(k), nullptr) << k;
        EXPECT_EQ(o->ask_ncm_record(k)->AskOwner(), main->GetObjectTag()) << k;
    }
    b->SetInitialType(static_cast<CB::JA_NCM_HOLE_MACHINING_initial_types>(2));
    b->CommitTo();
    // Type 2 stands for the move code 0, which could also be an inherited 0. The check on the next
    // line tells the two apart: the commit must have given record 1's traverse a value of its own.
    EXPECT_EQ(o->ask_ncm_record(1)->GetTraverse()->ask_int(6100), 0);
    EXPECT_FALSE(o->ask_ncm_record(1)->GetTraverse()->is_inherited(6100));
}

TEST_F(HoleMoves, InitialAndFinalTypesReadFromTheirTraverse)
{
    // The initial type lives in the traverse of record 1 and the final type in that of record 2,
    // both in item 6100. The two are read by different rules, so each code below has two expected
    // answers.
    PARAM* initial = Record(1)->GetTraverse();
    PARAM* final = Record(2)->GetTraverse();
    struct Case {
        int code; // -1: inherited
        int initialType;
        int finalType;
    };
    // Code 0 reads as type 2 and 111 as type 1 on both sides, but 750 is type 3 for the initial
    // move and 0 for the final one. 710 and an unknown code such as 5 read as 0.
    for (Case c : {Case{-1, 0, 0}, Case{0, 2, 2}, Case{111, 1, 1}, Case{750, 3, 0}, Case{710, 0, 0}, Case{5, 0, 0}}) {
        // Record 0 gets 111, which would read as type 1 if inheritance counted. Both answers must
        // still be 0, because a traverse without its own value is not looked up in its parent.
        if (c.code < 0) {
            initial->remove_local_value(6100);
            final->remove_local_value(6100);
            Record(0)->GetTraverse()->set_int(6100, 111); // what they inherit counts for nothing
        } else {
            initial->set_int(6100, c.code);
            final->set_int(6100, c.code);
        }
        // A new builder for each code makes the answer come from the item and not from a type an
        // earlier builder holds.
        HoleNcmHole* b = CB::NcmHoleMachiningFactory::Create(o);
        EXPECT_EQ(b->GetInitialType(), c.initialType) << c.code;
        EXPECT_EQ(b->GetFinalType(), c.finalType) << c.code;
    }
}

TEST_F(HoleMoves, InitialAndFinalTypesWriteTheirCodeAndOnlyThePlungeTypesTheirSafeDistance)
{
    HoleNcmHole* b = CB::NcmHoleMachiningFactory::Create(o);
    // The two distances differ so that a mix-up of the initial and final side shows in the
    // journal. They are set before the first mark and so outlast the undo after each case.
    b->GetInitialSafeDistance()->SetValue(4);
    b->GetFinalSafeDistance()->SetValue(6);
    struct Case {
        int type;
        Lines initial;
        Lines final;
    };
    // Type 0 writes 710 as a value of the traverse's own, although type 0 is also what an
    // inherited item reads as. An unknown type such as 9 removes the local value instead. Item
    // 6119, the distance, follows just for the types that use it: 1 and 3 initially, 1 finally.
    const Case cases[] = {
        {0, {"set_int(O.ncm1.traverse, 6100, 710)"}, {"set_int(O.ncm2.traverse, 6100, 710)"}},
        {1,
         {"set_int(O.ncm1.traverse, 6100, 111)", "commit_real(O.ncm1.traverse, 6119, changed, 4)"},
         {"set_int(O.ncm2.traverse, 6100, 111)", "commit_real(O.ncm2.traverse, 6119, changed, 6)"}},
        {2, {"set_int(O.ncm1.traverse, 6100, 0)"}, {"set_int(O.ncm2.traverse, 6100, 0)"}},
        // A final type of 3 goes back to the inherited move, not to 750.
        {3,
         {"set_int(O.ncm1.traverse, 6100, 750)", "commit_real(O.ncm1.traverse, 6119, changed, 4)"},
         {"remove_local_value(O.ncm2.traverse, 6100)"}},
        {9, {"remove_local_value(O.ncm1.traverse, 6100)"}, {"remove_local_value(O.ncm2.traverse, 6100)"}},
    };
    for (const Case& c : cases) {
        // Each case must start from unwritten items. Without the undo, initial type 3 would find
        // 6119 already holding the 4 from type 1, and its line would no longer say "changed".
        UNDO_PYX_mark_t mark = f.mark();
        b->SetInitialType(static_cast<CB::JA_NCM_HOLE_MACHINING_initial_types>(c.type));
        b->SetFinalType(static_cast<CB::JA_NCM_HOLE_MACHINING_final_types>(c.type));
        Lines commit = Fixture::journal_of([&] { b->CommitTo(); });
        EXPECT_EQ(Of(commit, "O.ncm1.traverse"), c.initial) << c.type;
        EXPECT_EQ(Of(commit, "O.ncm2.traverse"), c.final) << c.type;
        f.undo_to(mark);
    }
}

TEST_F(HoleMoves, EngageAndRetractTypesReadFromTheMoveType)
{
    PARAM* data = Record(0)->GetEngage();
    // The numbers of the types do not follow the size of the codes: 200 is type 3 and 500 is type
    // 2. Code 0 has a type of its own, 5, while a code outside the list, here 100, falls back to
    // 0.
    for (auto [code, type] : {std::pair{500, 2}, {200, 3}, {400, 4}, {2000, 1}, {0, 5}, {100, 0}}) {
        data->set_int(6100, code);
        EXPECT_EQ(CB::NcmHoleMachiningEngRetFactory::Create(data)->GetEngRetType(), type) << code;
    }
    // Record 1's engage inherits record 0's: inherited reads as 0 whatever it inherits.
    EXPECT_EQ(CB::NcmHoleMachiningEngRetFactory::Create(Record(1)->GetEngage())->GetEngRetType(), 0);
    // Start from centre is read for the types that use it only.
    data->set_int(6110, 1);
    // Item 6110 stays 1 throughout, so the false answers for 2000 and 0 come from the type alone.
    for (auto [code, read] : {std::pair{500, true}, {200, true}, {400, true}, {2000, false}, {0, false}}) {
        data->set_int(6100, code);
        EXPECT_EQ(CB::NcmHoleMachiningEngRetFactory::Create(data)->IsStartFromCenter(), read) << code;
    }
    // Another kind of PARAM: no sub-builders.
    EngRet* other = CB::NcmHoleMachiningEngRetFactory::Create(Record(0)->GetTraverse());
    // With no sub-builders, the commit has to get by without them; it writes nothing at all, not
    // even the type.
    EXPECT_EQ(other->GetHeight(), nullptr);
    EXPECT_EQ(Fixture::journal_of([&] { other->CommitTo(); }), Lines{});
}

TEST_F(HoleMoves, EngageAndRetractWriteTheirTypeAndWhatItUses)
{
    PARAM* data = Record(1)->GetEngage(); // inherits 6100 and 6110 from record 0
    EngRet* e = CB::NcmHoleMachiningEngRetFactory::Create(data);
    // Different values for height and clearance show which item takes which: 3 goes to 6102 and 1
    // to 6119.
    e->GetHeight()->SetValue(3);
    e->GetMinClearance()->SetValue(1);
    e->SetStartFromCenter(true);
    const std::string D = "O.ncm1.engage";
    struct Case {
        int type;
        Lines lines;
    };
    // Items 6100 and 6110 are inherited here, and an inherited item is first set to -1 and then to
    // its real value, hence the pairs of lines. Types 0 and 5 both give the item back to the
    // parent. Type 1 writes its code alone; types 2 and 3 add height, clearance and start from
    // centre; type 4 leaves out the height and writes 6110 before the clearance.
    const Case cases[] = {
        {0, {"remove_local_value(" + D + ", 6100)"}},
        {5, {"remove_local_value(" + D + ", 6100)"}},
        {1, {"set_int(" + D + ", 6100, -1)", "set_int(" + D + ", 6100, 2000)"}},
        {2,
         {"set_int(" + D + ", 6100, -1)", "set_int(" + D + ", 6100, 500)", "commit_real(" + D + ", 6102, changed, 3)",
          "commit_real(" + D + ", 6119, changed, 1)", "set_int(" + D + ", 6110, -1)", "set_int(" + D + ", 6110, 1)"}},
        {3,
         {"set_int(" + D + ", 6100, -1)", "set_int(" + D + ", 6100, 200)", "commit_real(" + D + ", 6102, changed, 3)",
          "commit_real(" + D + ", 6119, changed, 1)", "set_int(" + D + ", 6110, -1)", "set_int(" + D + ", 6110, 1)"}},
        {4,
         {"set_int(" + D + ", 6100, -1)", "set_int(" + D + ", 6100, 400)", "set_int(" + D + ", 6110, -1)",
          "set_int(" + D + ", 6110, 1)", "commit_real(" + D + ", 6119, changed, 1)"}},
    };
    for (const Case& c : cases) {
        // Undoing after each case makes 6100 and 6110 inherited again. Otherwise the line with -1
        // would appear in the first case that writes the item and be missing from the next.
        UNDO_PYX_mark_t mark = f.mark();
        e->SetEngRetType(static_cast<CB::JA_NCM_HOLE_MACHINING_ENG_RET_eng_ret_types>(c.type));
        EXPECT_EQ(Of(Fixture::journal_of([&] { e->CommitTo(); }), D), c.lines) << c.type;
        f.undo_to(mark);
    }
    // A value of its own is written once.
    e->SetEngRetType(static_cast<CB::JA_NCM_HOLE_MACHINING_ENG_RET_eng_ret_types>(1));
    // This commit gives 6100 a local value, so the one journalled below finds it there and leaves
    // out the -1.
    e->CommitTo();
    EXPECT_EQ(Of(Fixture::journal_of([&] { e->CommitTo(); }), D), Lines{"set_int(" + D + ", 6100, 2000)"});
}

TEST_F(HoleMoves, EngageAndRetractChecksAndTheRetractFiftyHigher)
{
    // One builder over an engage serves for both questions, as ValidateEngage and ValidateRetract
    // look at the same values and differ in the number they answer: 3875107 becomes 3875157.
    EngRet* e = CB::NcmHoleMachiningEngRetFactory::Create(Record(0)->GetEngage());
    auto type = [](int t) { return static_cast<CB::JA_NCM_HOLE_MACHINING_ENG_RET_eng_ret_types>(t); };
    struct Case {
        int type;
        double height, clearance;
        int engage, retract;
    };
    // Types from 0 to 5 are accepted, so 6 and -1 fail whatever the values. Type 2 with both
    // values negative answers the height's number, 3875107, which shows that the height comes
    // before the clearance; type 3 with a good height gets as far as 3875141. Zero passes, and
    // types 1, 4 and 5 pass with both values at -1.
    const Case cases[] = {
        {6, 1, 1, 3875100, 3875150}, {-1, 1, 1, 3875100, 3875150}, {2, -1, -1, 3875107, 3875157},
        {3, 1, -1, 3875141, 3875191}, {2, 0, 0, 0, 0}, {4, -1, -1, 0, 0},
        {1, -1, -1, 0, 0},           {5, -1, -1, 0, 0},
    };
    for (const Case& c : cases) {
        e->SetEngRetType(type(c.type));
        e->GetHeight()->SetValue(c.height);
        e->GetMinClearance()->SetValue(c.clearance);
        EXPECT_EQ(e->ValidateEngage(), c.engage) << c.type;
        EXPECT_EQ(e->ValidateRetract(), c.retract) << c.type;
        // The plain validation answers 0 even for the refused cases. Whoever owns the move has to
        // call ValidateEngage or ValidateRetract, since the builder cannot say which of the two it
        // stands for.
        EXPECT_EQ(e->validate_nothrow(), 0);
    }
}

TEST_F(HoleMoves, OverlapWritesTheValueOfItsTypeToTheSharedItem)
{
    HoleNcmHole* b = CB::NcmHoleMachiningFactory::Create(o);
    // The builder keeps the three values apart, although the operation has one item, 7230, for
    // them. Different numbers show which of them the commit picked.
    b->SetNumberOfThreads(2);
    b->SetOverlapDistance(0.5);
    b->SetOverlapAngle(30);
    struct Case {
        int set;
        int stored;
        Lines lines;
    };
    // Item 7229 takes the type and 7230 the value belonging to it: threads for 0, distance for 1,
    // angle for 2. The setter already turns an unknown type into 0, so 7 is stored as 0 before the
    // commit and writes the thread count.
    const Case cases[] = {
        {0, 0, {"set_int(O, 7229, 0)", "set_real(O, 7230, 2)"}},
        {1, 1, {"set_int(O, 7229, 1)", "set_real(O, 7230, 0.5)"}},
        {2, 2, {"set_int(O, 7229, 2)", "set_real(O, 7230, 30)"}},
        {7, 0, {"set_int(O, 7229, 0)", "set_real(O, 7230, 2)"}},
    };
    for (const Case& c : cases) {
        b->SetOverlapType(static_cast<CB::JA_NCM_HOLE_MACHINING_overlap_types>(c.set));
        EXPECT_EQ(b->GetOverlapTypeValue(), c.stored) << c.set;
        Lines commit = Fixture::journal_of([&] { b->CommitTo(); });
        // The lines are gathered by item, 7229 first, so this comparison says nothing about the
        // order in which the commit writes the two.
        Lines overlap = OfItem(commit, "O", 7229);
        for (const std::string& line : OfItem(commit, "O", 7230))
            overlap.push_back(line);
        EXPECT_EQ(overlap, c.lines) << c.set;
    }
    // A stored type no value stands for writes none.
    b->SetOverlapTypeValue(5);
    EXPECT_EQ(b->GetOverlapType(), 0);
    EXPECT_TRUE(OfItem(Fixture::journal_of([&] { b->CommitTo(); }), "O", 7230).empty());
}

TEST_F(HoleMoves, CylinderMovesOfferCircularAndNoneAndKeepADistanceOrAnAngle)
{
    // Type 0, an overlap counted in threads, is stored on purpose: the cylinder builder has to
    // read it as 1, a distance.
    o->set_int(7229, 0);
    CB::NcmCylinderMachining* c = CB::NcmCylinderMachiningFactory::Create(o);
    EXPECT_EQ(c->GetOverlapTypeValue(), 1);
    for (EngRet* move : {c->GetEngage(), c->GetRetract()}) {
        EXPECT_TRUE(move->IsCircularAvailable());
        EXPECT_TRUE(move->IsNoneAvailable());
    }
    // The extra choices belong to the plain engage and retract; the initial engage and the final
    // retract stay without them.
    for (EngRet* move : {c->GetInitialEngage(), c->GetFinalRetract()})
        EXPECT_FALSE(move->IsCircularAvailable() || move->IsNoneAvailable());
    // Both 0 and the unknown 9 become 1, where the hole builder would take 0 for them.
    for (auto [set, stored] : {std::pair{0, 1}, {1, 1}, {2, 2}, {9, 1}}) {
        c->SetOverlapType(static_cast<CB::JA_NCM_HOLE_MACHINING_overlap_types>(set));
        EXPECT_EQ(c->GetOverlapTypeValue(), stored) << set;
        EXPECT_EQ(c->GetOverlapType(), stored) << set;
    }
    // The raw setter does not correct the value, so the getter has to map 0 to 1 by itself.
    c->SetOverlapTypeValue(0);
    EXPECT_EQ(c->GetOverlapType(), 1);
    // The cylinder builder answers the journal name of the hole builder and has none of its own.
    // The name of the engage and retract builder comes without the CAM prefix.
    EXPECT_EQ(JournalName(c), "CAM.NcmHoleMachining");
    EXPECT_EQ(JournalName(c->GetEngage()), "NcmHoleMachiningEngRet");

    o->set_int(7229, 2);
    EXPECT_EQ(CB::NcmCylinderMachiningFactory::Create(o)->GetOverlapTypeValue(), 2);
}

// The avoidance points are written last: a point of another kind is refused before the first write, by the hole
// and the cylinder moves alike, and validation answers the host's number.
TEST_F(HoleMoves, AnAvoidancePointOfAnotherKindIsRefusedBeforeTheFirstWrite)
{
    for (bool cylinder : {false, true}) {
        SCOPED_TRACE(cylinder ? "cylinder" : "hole");
        UNDO_PYX_mark_t mark = f.mark();
        HoleNcmHole* b = cylinder ? CB::NcmCylinderMachiningFactory::Create(o) : CB::NcmHoleMachiningFactory::Create(o);
        b->GetTransferAvoidanceReturn()->SetPointStatus(CB::JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_specify);
        // The status must say that a point is specified. A body then stands where the point
        // belongs, which is the wrong kind of object rather than a missing one; the missing point
        // has its own numbers in ChecksInTheirOrder.
        b->GetTransferAvoidanceReturn()->SetPoint(HOST_create_body());
        EXPECT_EQ(b->validate_nothrow(), 580106);
        int raised = 0;
        // ErrorNumber catches the error inside the journalled call, so the journal of the failed
        // commit is still there to compare. An empty one proves that the check came before the
        // writes and that no half of a commit is left behind.
        Lines lines = Fixture::journal_of([&] { raised = mtest::ErrorNumber([&] { b->CommitTo(); }); });
        EXPECT_EQ(raised, 580106);
        EXPECT_EQ(lines, Lines{});
        f.undo_to(mark);
    }
}

TEST_F(HoleMoves, ChecksInTheirOrder)
{
    // The limits follow the tolerance in force, so it is asked for and not written as a number.
    const double L = EQ_ask_length_tolerance();
    auto initial = [](HoleNcmHole* b, int type) {
        b->SetInitialType(static_cast<CB::JA_NCM_HOLE_MACHINING_initial_types>(type));
    };
    // Specified without a point.
    auto point = [](CB::NcmAvoidancePointBuilder* p) {
        p->SetPointStatus(CB::JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_specify);
    };
    struct Case {
        const char* name;
        std::function<void(HoleNcmHole*)> edit;
        int code;
    };
    // A thread count or distance must be greater than -L: exactly -L is refused, while -L / 2
    // passes. A safe distance of -1 counts for initial types 1 and 3 but not for 2, matching the
    // types whose commit writes it.
    const Case cases[] = {
        {"clean", [](HoleNcmHole*) {}, 0},
        {"engage type", [](HoleNcmHole* b) { b->GetEngage()->SetEngRetType(MoveType(6)); }, 3875100},
        {"initial engage first of the retracts",
         [](HoleNcmHole* b) {
             // Both moves are wrong, and the later one is set first. The answer is the engage
             // number 3875100 and not 3875150, so the initial engage is checked before the final
             // retract, whatever the order of the setters.
             b->GetFinalRetract()->SetEngRetType(MoveType(6));
             b->GetInitialEngage()->SetEngRetType(MoveType(7));
         },
         3875100},
        {"final retract", [](HoleNcmHole* b) { b->GetFinalRetract()->SetEngRetType(MoveType(6)); }, 3875150},
        {"threads at -L", [L](HoleNcmHole* b) { b->SetNumberOfThreads(-L); }, 3875253},
        {"threads above -L", [L](HoleNcmHole* b) { b->SetNumberOfThreads(-L / 2); }, 0},
        {"distance at -L", [L](HoleNcmHole* b) { b->SetOverlapDistance(-L); }, 3875250},
        {"initial plunge", [initial](HoleNcmHole* b) { initial(b, 1), b->GetInitialSafeDistance()->SetValue(-1); }, 3875273},
        {"initial 3", [initial](HoleNcmHole* b) { initial(b, 3), b->GetInitialSafeDistance()->SetValue(-1); }, 3875273},
        {"initial 2", [initial](HoleNcmHole* b) { initial(b, 2), b->GetInitialSafeDistance()->SetValue(-1); }, 0},
        {"final plunge",
         [](HoleNcmHole* b) {
             b->SetFinalType(static_cast<CB::JA_NCM_HOLE_MACHINING_final_types>(1));
             b->GetFinalSafeDistance()->SetValue(-1);
         },
         3875273},
        {"final 3",
         [](HoleNcmHole* b) {
             // Final type 3 does not use the distance, so -1 passes here, while initial type 3
             // refuses it.
             b->SetFinalType(static_cast<CB::JA_NCM_HOLE_MACHINING_final_types>(3));
             b->GetFinalSafeDistance()->SetValue(-1);
         },
         0},
        {"every point, from first",
         [point](HoleNcmHole* b) {
             // The points are set from the last checked to the first. The answer is still that of
             // the from point, so the checks run in the order from, start, return, go home, with
             // numbers rising from 3875191 to 3875194.
             point(b->GetTransferAvoidanceGohome()), point(b->GetTransferAvoidanceReturn());
             point(b->GetTransferAvoidanceStart()), point(b->GetTransferAvoidanceFrom());
         },
         3875191},
        {"start", [point](HoleNcmHole* b) { point(b->GetTransferAvoidanceStart()); }, 3875192},
        {"return", [point](HoleNcmHole* b) { point(b->GetTransferAvoidanceReturn()); }, 3875193},
        {"go home", [point](HoleNcmHole* b) { point(b->GetTransferAvoidanceGohome()); }, 3875194},
        {"cutcom 2",
         [](HoleNcmHole* b) {
             // The minimum move is checked while the type compensates. The last case leaves the
             // type at 0, and the same -1 passes.
             b->SetCutcomType(static_cast<CB::JA_NCM_HOLE_MACHINING_cutcom_types>(2));
             b->GetCutcomMinimumMove()->SetValue(-1);
         },
         3875291},
        {"cutcom none", [](HoleNcmHole* b) { b->GetCutcomMinimumMove()->SetValue(-1); }, 0},
    };
    for (const Case& c : cases) {
        // The mark is taken before the builder is made, so that neither the builder nor its edits
        // reach the next case.
        UNDO_PYX_mark_t mark = f.mark();
        HoleNcmHole* b = CB::NcmHoleMachiningFactory::Create(o);
        c.edit(b);
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.name;
        f.undo_to(mark);
    }
}

TEST_F(HoleMoves, CutterCompensationWritesItsValuesOnlyWhileItCompensates)
{
    HoleNcmHole* b = CB::NcmHoleMachiningFactory::Create(o);
    // The values are set while the type is still 0. They stay in the builder and reach the
    // operation when a later commit finds a type that compensates.
    b->GetCutcomMinimumMove()->SetValue(0.25);
    b->SetCutcomMinimumAngle(12);
    b->SetCutcomOutputPlane(true);
    b->SetSuppressCutcom(true);
    // Calling this commits the builder, so each call changes what the next one finds. It keeps the
    // lines of the six compensation items in the order of the journal, which makes the comparisons
    // below check the order of writing too.
    auto cutcom = [&] {
        Lines lines;
        for (const std::string& line : Of(Fixture::journal_of([&] { b->CommitTo(); }), "O"))
            for (int item : {230, 231, 232, 235, 386, 2401})
                if (line.find("(O, " + std::to_string(item) + ",") != std::string::npos)
                    lines.push_back(line);
        return lines;
    };
    // There is no undo between the two types. The second commit meets the 0.25 written by the
    // first, and so item 232 is reported as unchanged. The contact point switch is stored in 2401
    // as 2 or 0, not as 1 or 0.
    for (int type : {1, 2}) {
        b->SetCutcomType(static_cast<CB::JA_NCM_HOLE_MACHINING_cutcom_types>(type));
        b->SetCutcomOutputContactPoint(type == 1);
        EXPECT_EQ(cutcom(), (Lines{"set_int(O, 230, " + std::to_string(type) + ")", "commit_real(O, 232, " +
                                       std::string(type == 1 ? "changed" : "unchanged") + ", 0.25)",
                                   "set_real(O, 231, 12)", "set_int(O, 235, 1)", "set_int(O, 386, 1)",
                                   "set_int(O, 2401, " + std::string(type == 1 ? "2" : "0") + ")"}))
            << type;
    }
    // An unknown type, here 3, is written as 0. Without compensation just the type and the contact
    // point switch are written, and the other items keep what earlier commits left in them.
    for (int type : {0, 3}) {
        b->SetCutcomType(static_cast<CB::JA_NCM_HOLE_MACHINING_cutcom_types>(type));
        b->SetCutcomOutputContactPoint(true);
        EXPECT_EQ(cutcom(), (Lines{"set_int(O, 230, 0)", "set_int(O, 2401, 2)"})) << type;
    }
    // Read back: 230 as 1, 2 or 0, the switches as not 0.
    o->set_int(230, 7);
    EXPECT_EQ(CB::NcmHoleMachiningFactory::Create(o)->GetCutcomType(), 0);
    o->set_int(230, 2);
    HoleNcmHole* read = CB::NcmHoleMachiningFactory::Create(o);
    EXPECT_EQ(read->GetCutcomType(), 2);
    // Nothing was set for these two answers: 2401 still holds the 2 and 231 the 12 from the
    // commits above.
    EXPECT_TRUE(read->GetCutcomOutputContactPoint());
    EXPECT_DOUBLE_EQ(read->GetCutcomMinimumAngle(), 12);
}

TEST_F(HoleMoves, OperationValuesReadAndWrittenWithTheTransferNotCommittedHere)
{
    // The items are filled before the builder exists, since it is their reading that is tested.
    // Item 6110 gets 3 to show that any number but 0 counts as true.
    o->set_real(7230, 1.5);
    o->set_real(7231, 45);
    o->set_int(6110, 3);
    o->set_int(7229, 1);
    HoleNcmHole* b = CB::NcmHoleMachiningFactory::Create(o);
    EXPECT_EQ(b->GetOverlapType(), 1);
    // Item 7230 goes into all three overlap values, though type 1 uses the distance alone.
    // Changing the type without setting a new value would therefore carry 1.5 over as a thread
    // count or an angle.
    EXPECT_DOUBLE_EQ(b->GetNumberOfThreads(), 1.5);
    EXPECT_DOUBLE_EQ(b->GetOverlapDistance(), 1.5);
    EXPECT_DOUBLE_EQ(b->GetOverlapAngle(), 1.5);
    EXPECT_DOUBLE_EQ(b->GetStartAngle(), 45);
    EXPECT_TRUE(b->IsStartFromCenter());
    ASSERT_NE(b->GetTransferInitialFinal(), nullptr);
    b->SetStartFromCenter(false);
    Lines commit = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_EQ(OfItem(commit, "O", 7231), Lines{"set_real(O, 7231, 45)"});
    EXPECT_EQ(OfItem(commit, "O", 6110), Lines{"set_int(O, 6110, 0)"});
    EXPECT_TRUE(Of(commit, "O.ncm1.approach").empty()); // the transfer writes nothing here
}

// A builder over a PARAM that is no operation makes no components: its checks pass over what it lacks.
TEST_F(HoleMoves, ABuilderOverNoOperationValidatesAndCommitsNothing)
{
    // The cast gives both pointers the same type, which a braced list in a range loop needs.
    for (HoleNcmHole* b : {CB::NcmHoleMachiningFactory::Create(g),
                    static_cast<HoleNcmHole*>(CB::NcmCylinderMachiningFactory::Create(g))}) {
        EXPECT_EQ(b->GetEngage(), nullptr);
        EXPECT_EQ(b->GetTransferClearance(), nullptr);
        // These types would bring in the checks of the safe distance and the minimum move, whose
        // sub-builders do not exist over a group. Validation has to test for them before it asks
        // for a value.
        b->SetInitialType(static_cast<CB::JA_NCM_HOLE_MACHINING_initial_types>(1));
        b->SetCutcomType(static_cast<CB::JA_NCM_HOLE_MACHINING_cutcom_types>(1));
        EXPECT_EQ(b->validate_nothrow(), 0);
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{});
    }
    EXPECT_EQ(g->ask_parent(), nullptr);
}

TEST_F(HoleMoves, UndoOfEverySetterLeavesTheBuilderAsBefore)
{
    // The builder is made before the mark, so the undo must put back its values and not take away
    // the builder itself.
    HoleNcmHole* b = CB::NcmHoleMachiningFactory::Create(o);
    EngRet* e = b->GetEngage();
    const int type = e->GetEngRetType(); // 5: record 0's move type holds 0
    UNDO_PYX_mark_t mark = f.mark();
    b->SetCutcomType(static_cast<CB::JA_NCM_HOLE_MACHINING_cutcom_types>(2));
    b->SetOverlapType(static_cast<CB::JA_NCM_HOLE_MACHINING_overlap_types>(2));
    b->SetInitialType(static_cast<CB::JA_NCM_HOLE_MACHINING_initial_types>(3));
    b->SetFinalType(static_cast<CB::JA_NCM_HOLE_MACHINING_final_types>(1));
    b->SetNumberOfThreads(3), b->SetOverlapDistance(4), b->SetOverlapAngle(5), b->SetStartAngle(6);
    b->SetCutcomMinimumAngle(7), b->SetStartFromCenter(true), b->SetSuppressCutcom(true);
    b->SetCutcomOutputPlane(true), b->SetCutcomOutputContactPoint(true);
    e->SetEngRetType(static_cast<CB::JA_NCM_HOLE_MACHINING_ENG_RET_eng_ret_types>(3));
    e->SetStartFromCenter(true), e->SetCircularAvailable(true), e->SetNoneAvailable(true);
    f.undo_to(mark);
    EXPECT_EQ(b->GetCutcomType(), 0);
    EXPECT_EQ(b->GetOverlapTypeValue(), 0);
    EXPECT_EQ(b->GetInitialType(), 0);
    EXPECT_EQ(b->GetFinalType(), 0);
    // The values set were 3, 4, 5, 6 and 7, all positive, so a single one left behind would lift
    // the sum above 0.
    EXPECT_EQ(b->GetNumberOfThreads() + b->GetOverlapDistance() + b->GetOverlapAngle() + b->GetStartAngle() +
                  b->GetCutcomMinimumAngle(),
              0);
    EXPECT_FALSE(b->IsStartFromCenter() || b->GetSuppressCutcom() || b->GetCutcomOutputPlane() ||
                 b->GetCutcomOutputContactPoint());
    EXPECT_EQ(e->GetEngRetType(), type);
    EXPECT_FALSE(e->IsStartFromCenter() || e->IsCircularAvailable() || e->IsNoneAvailable());
}

} // namespace
