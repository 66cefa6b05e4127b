// Probe parameter groups and their holder: where a group reads, the defaults a new move takes from the operation's
// live builder, the writes of a commit, the checks, the setters that skip the undo log; the probe move's cycle
// event, its commit sequence and the cylinder of a face.
#include "corvane/gmc_op.hpp"
#include "corvane/manual_move.hpp"
#include "corvane/path.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "groups_tools/CamBuilder_ToolChangeCiBuilder.hpp"
#include "kelmora/builder.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "motion/CamBuilder_GmcOpBuilder.hpp"
#include "motion/CamBuilder_ProbeControlParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeMoveBuilder.hpp"
#include "motion/CamBuilder_ProbeParamsBuilder.hpp"
#include "motion/CamBuilder_ProbeProtectedParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeStockParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeToleranceParametersBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int ProbeSequenceMoveBuilderClassId;

// A probe move of a kind of its own that owns all four groups and writes one item of its own (6101 = 5).
class ProbeSequenceMoveBuilder : public ProbeMoveBuilder {
    MERROW_OM_CLASS(ProbeSequenceMoveBuilder);

public:
    // The same kind as the moves the fixture below makes. It is used both to look up the
    // customization at creation and to make the move at commit.
    static constexpr int kKind = 951;
    tag_t CommitImpl() override
    {
        // The lambda receives the move's data and runs after the cycle event is attached and
        // before the groups commit; the commit sequence test below relies on its 6101 line to mark
        // that point.
        return CommitProbeMove(kKind, nullptr, [](PARAM* data) { data->set_real(6101, 5.0); });
    }

protected:
    ProbeSequenceMoveBuilder(int a, void* b) : ProbeMoveBuilder(a, b) {}
    // The base call differs by build: the older one takes the move alone, the other also the
    // operation and kind, from which it finds custom parameters. The four groups then get the same
    // move and operation and are handed to the base, whose commit binds them to the move.
    void InitCreate(PARAM* move, PARAM* operation)
    {
#if MERROW_OLDER_BUILD
        ProbeMoveBuilder::InitCreate(move);
#else
        InitCreateWithCustomization(move, operation, kKind);
#endif
        SetProbeProtectedParametersBuilder(ProbeProtectedParametersBuilderFactory::Create(move, operation));
        SetProbeControlParametersBuilder(ProbeControlParametersBuilderFactory::Create(move, operation));
        SetProbeStockParametersBuilder(ProbeStockParametersBuilderFactory::Create(move, operation));
        SetProbeToleranceParametersBuilder(ProbeToleranceParametersBuilderFactory::Create(move, operation));
    }
};

class ProbeSequenceMoveBuilderFactory {
public:
    static ProbeSequenceMoveBuilder* Create(PARAM* move, PARAM* operation);
};

MERROW_CLASS_RECORD(ProbeSequenceMoveBuilder);
MERROW_FACTORY(ProbeSequenceMoveBuilder, (PARAM * move, PARAM* operation), (move, operation));
MERROW_CLASS_SCHEMA(ProbeSequenceMoveBuilder, "VORN::CamBuilder::ProbeMoveBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;

using Print = JA_CAM_PROBE_CONTROL_PARAMETERS_BUILDER_print_type;
using Adjustment = JA_CAM_PROBE_CONTROL_PARAMETERS_BUILDER_adjustment_types;
using Approach = JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_app_method_types;
using Return = JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_dep_method_types;
using Collision = JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_collision_flag_types;

// The position of the first line that begins with the prefix; the line count when none does.
std::size_t ProbeLineAt(const Lines& lines, const std::string& prefix)
{
    // Searching backwards from position 0 can match only at the very start of the line, so this is
    // a begins-with test and a prefix found further in does not count.
    auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    // A missing line yields the line count, so callers compare with size() to tell whether a line
    // is there at all.
    return static_cast<std::size_t>(it - lines.begin());
}

// Every test gets a fresh operation named GMC with a tool. The name matters, since journal lines
// for writes to the operation begin with it, as in "set_int(GMC, 7043, 8)".
struct ProbeGroupFixture : ::testing::Test {
    void SetUp() override { op = f.make_operation<Cam::GmcOp>("GMC", f.group("G"), {.tool = f.tool("T")}); }

    // A move with a motion type stored, which the older move base checks.
    static Cam::ManualMove* Move()
    {
        Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 951);
        move->GetManualMoveData()->set_int(7028, 1);
        return move;
    }

    Fixture f;
    Cam::GmcOp* op = nullptr;
};

// Nothing is committed here: the values sit in the operation's live builder, and a group created
// with no move must find them there rather than in the operation's items. The tool offset is the
// exception and comes from item 1040.
TEST_F(ProbeGroupFixture, NewMoveTakesTheOperationsLiveGroupsAndItsAdjustRegister)
{
    op->set_int(1040, 7);
    // This builder has to exist before the groups below are created. Without it they would fall
    // back to the fixed defaults that the next test checks.
    CB::GmcOpBuilder* gmc = CB::GmcOpBuilderFactory::Create(op);
    CB::ProbeParamsBuilder* holder = gmc->GetProbeParamsBuilder();
    ASSERT_NE(holder, nullptr);
    CB::ProbeControlParametersBuilder* control = holder->GetProbeControlParametersBuilder();
    control->SetPrint(static_cast<Print>(2));
    control->SetPercentFeedback(50);
    control->SetOutputWorkOffset(true);
    control->SetWorkOffset(12);
    control->SetToolOffset(3); // the new move takes the register, not this
    control->SetAdjustment(static_cast<Adjustment>(3));
    holder->GetProbeProtectedParametersBuilder()->SetCollisionFlag(static_cast<Collision>(1));
    holder->GetProbeProtectedParametersBuilder()->SetStandoffDistance(2.5);
    holder->GetProbeStockParametersBuilder()->SetStockAllowance(0.25);
    holder->GetProbeToleranceParametersBuilder()->SetOutputUpperTolerance(true);
    holder->GetProbeToleranceParametersBuilder()->SetUpperTolerance(0.01);

    auto* c = CB::ProbeControlParametersBuilderFactory::Create(nullptr, op);
    EXPECT_EQ(c->GetPrint(), 2);
    EXPECT_EQ(c->GetPercentFeedback(), 50);
    EXPECT_TRUE(c->GetOutputWorkOffset());
    EXPECT_EQ(c->GetWorkOffset(), 12);
    // The holder says 3 and item 1040 says 7; the register wins.
    EXPECT_EQ(c->GetToolOffset(), 7);
    EXPECT_EQ(c->GetAdjustment(), 3);
    EXPECT_EQ(c->GetParamObject(), nullptr);
    auto* p = CB::ProbeProtectedParametersBuilderFactory::Create(nullptr, op);
    EXPECT_EQ(p->GetCollisionFlag(), 1);
    EXPECT_EQ(p->GetStandoffDistance(), 2.5);
    // The flag comes from the live builder, which read it from the operation. The fixed default is
    // 1, so a 0 shows that the default was not used.
    EXPECT_EQ(p->GetApproachFlag(), 0); // the operation's item is 0
    EXPECT_EQ(CB::ProbeStockParametersBuilderFactory::Create(nullptr, op)->GetStockAllowance(), 0.25);
    auto* t = CB::ProbeToleranceParametersBuilderFactory::Create(nullptr, op);
    EXPECT_TRUE(t->GetOutputUpperTolerance());
    EXPECT_EQ(t->GetUpperTolerance(), 0.01);
}

TEST_F(ProbeGroupFixture, WithoutALiveBuilderANewMoveTakesTheFixedDefaults)
{
    // These two values are bait. If the defaults were read from the operation's items, the tool
    // offset would come out as 7 and print as 2, where both must be 0.
    op->set_int(1040, 7);
    op->set_int(7063, 2);
    OPR* plain = f.operation("PLAIN", f.group("G2"));
    // No operation, an operation of another class, and one whose data holds no builder (decided).
    for (PARAM* operation : {static_cast<PARAM*>(nullptr), static_cast<PARAM*>(plain), static_cast<PARAM*>(op)}) {
        // The casts in the loop give the list one element type, which a braced list needs. The
        // three operations reach the same defaults, among them 100 for the feedback and 1 for the
        // approach and return flags.
        auto* c = CB::ProbeControlParametersBuilderFactory::Create(nullptr, operation);
        EXPECT_EQ(c->GetPrint(), 0);
        EXPECT_EQ(c->GetPercentFeedback(), 100);
        EXPECT_EQ(c->GetToolOffset(), 0);
        EXPECT_FALSE(c->GetOutputWorkOffset() || c->GetOutputToolOffset() || c->GetOutputPercentFeedback() ||
                     c->GetOutputOvertravel() || c->GetOutputExperience());
        auto* p = CB::ProbeProtectedParametersBuilderFactory::Create(nullptr, operation);
        EXPECT_EQ(p->GetApproachFlag(), 1);
        EXPECT_EQ(p->GetReturnFlag(), 1);
        EXPECT_EQ(p->GetCollisionFlag(), 0);
        auto* t = CB::ProbeToleranceParametersBuilderFactory::Create(nullptr, operation);
        EXPECT_FALSE(t->GetOutputTolerance() || t->GetOutputCylTolerance() || t->GetOutputUpperTolerance() ||
                     t->GetOutputNullBandTolerance());
    }
}

TEST_F(ProbeGroupFixture, GroupsReadTheMoveDataOrTheOperationAndMapTheirEnumerations)
{
    // With a move given, its data supplies the values and the operation passed alongside has no
    // say. The odd numbers chosen below show how stored integers are mapped when they are not
    // plain 0 or 1.
    Cam::ManualMove* move = Move();
    PARAM* data = move->GetManualMoveData();
    data->set_int(7063, 3); // out of range: 0
    data->set_int(7082, 2); // a toggle is on only at 1
    data->set_int(7050, 1000);
    data->set_int(7043, 4);
    data->set_int(7064, 2);
    data->set_int(7061, 2); // approach: 1 only at 1
    data->set_int(7062, 1);
    data->set_int(7060, 5); // collision: any non-zero
    data->set_real(374, 1.5);
    data->set_real(501, 0.3);
    data->set_int(7059, 1);
    data->set_real(7055, 0.02);
    auto* c = CB::ProbeControlParametersBuilderFactory::Create(move, op);
    // Print accepts 0 to 2, so the stored 3 reads as 0, while the adjustment of 2 is in range and
    // comes through unchanged.
    EXPECT_EQ(c->GetPrint(), 0);
    EXPECT_FALSE(c->GetOutputWorkOffset());
    EXPECT_EQ(c->GetWorkOffset(), 1000);
    EXPECT_EQ(c->GetToolOffset(), 4);
    EXPECT_EQ(c->GetAdjustment(), 2);
    EXPECT_EQ(c->GetParamObject(), move);
    auto* p = CB::ProbeProtectedParametersBuilderFactory::Create(move, op);
    // The flags do not share one rule: a stored 2 turns approach off, because only 1 counts, yet a
    // stored 5 turns collision on.
    EXPECT_EQ(p->GetApproachFlag(), 0);
    EXPECT_EQ(p->GetReturnFlag(), 1);
    EXPECT_EQ(p->GetCollisionFlag(), 1);
    EXPECT_EQ(p->GetClearanceDistance(), 1.5);
    EXPECT_EQ(CB::ProbeStockParametersBuilderFactory::Create(move, op)->GetStockAllowance(), 0.3);
    auto* t = CB::ProbeToleranceParametersBuilderFactory::Create(move, op);
    EXPECT_TRUE(t->GetOutputNullBandTolerance());
    EXPECT_EQ(t->GetNullBandTolerance(), 0.02);

    // The operation's control group reads the tool offset from the register item, not 7043.
    op->set_int(1040, 9);
    op->set_int(7043, 4);
    EXPECT_EQ(CB::ProbeControlParametersBuilderFactory::Create(op, nullptr)->GetToolOffset(), 9);
}

// On move data an item is first written one too high and then with its real value, so the second
// write changes what is stored. Print 1 gives 2 then 1, and a toggle that is on also gives 2 then
// 1, so the first value is an increment and not a flip.
TEST_F(ProbeGroupFixture, ControlCommitWritesEachItemTwiceOnMoveDataAndOnceOnTheOperation)
{
    Cam::ManualMove* move = Move();
    auto* c = CB::ProbeControlParametersBuilderFactory::Create(nullptr, nullptr);
    // The group is created without a move and bound afterwards, so it keeps its own values instead
    // of reading the move's. A probe move that makes its move at commit time binds its groups the
    // same way.
    c->SetParamObject(move);
    c->SetWorkOffset(5);
    c->SetOutputToolOffset(true);
    c->SetToolOffset(2);
    c->SetPrint(static_cast<Print>(1));
    // Twelve items with two writes apiece give 24 lines. The items left alone show their defaults,
    // such as 101 then 100 for the feedback in 7065.
    EXPECT_EQ(mtest::Only(Fixture::journal_of([&] { c->CommitTo(); }), {"set_"}),
              (Lines{"set_int(MOVE_DATA, 7063, 2)",   "set_int(MOVE_DATA, 7063, 1)",   "set_int(MOVE_DATA, 7082, 1)",
                     "set_int(MOVE_DATA, 7082, 0)",   "set_int(MOVE_DATA, 7050, 6)",   "set_int(MOVE_DATA, 7050, 5)",
                     "set_int(MOVE_DATA, 7048, 2)",   "set_int(MOVE_DATA, 7048, 1)",   "set_int(MOVE_DATA, 7043, 3)",
                     "set_int(MOVE_DATA, 7043, 2)",   "set_int(MOVE_DATA, 7066, 1)",   "set_int(MOVE_DATA, 7066, 0)",
                     "set_real(MOVE_DATA, 7065, 101)", "set_real(MOVE_DATA, 7065, 100)", "set_int(MOVE_DATA, 7068, 1)",
                     "set_int(MOVE_DATA, 7068, 0)",   "set_real(MOVE_DATA, 7067, 1)",  "set_real(MOVE_DATA, 7067, 0)",
                     "set_int(MOVE_DATA, 7070, 1)",   "set_int(MOVE_DATA, 7070, 0)",   "set_int(MOVE_DATA, 7069, 1)",
                     "set_int(MOVE_DATA, 7069, 0)",   "set_int(MOVE_DATA, 7064, 1)",   "set_int(MOVE_DATA, 7064, 0)"}));

    // The first write of the largest int wraps, and the value itself follows.
    c->SetWorkOffset(std::numeric_limits<int>::max());
    const Lines largest = mtest::Only(Fixture::journal_of([&] { c->CommitTo(); }), {"set_int(MOVE_DATA, 7050"});
    // 2147483647 plus one wraps to -2147483648. That value is in the item only until the second
    // write, so what remains is the number that was set.
    EXPECT_EQ(largest, (Lines{"set_int(MOVE_DATA, 7050, -2147483648)", "set_int(MOVE_DATA, 7050, 2147483647)"}));
    EXPECT_EQ(move->GetManualMoveData()->ask_int(7050), std::numeric_limits<int>::max());

    op->set_int(1040, 8);
    // The group reads 8 from item 1040 when it is created but writes it to 7043, the fifth item in
    // the order, so index 4. On the operation each of the twelve items is written once.
    auto* onOperation = CB::ProbeControlParametersBuilderFactory::Create(op, nullptr);
    const Lines writes = mtest::Only(Fixture::journal_of([&] { onOperation->CommitTo(); }), {"set_"});
    EXPECT_EQ(writes.size(), 12u);
    EXPECT_EQ(writes[4], "set_int(GMC, 7043, 8)");
    // An index equal to the line count means that no such line exists: the register is read and
    // not written back.
    EXPECT_EQ(ProbeLineAt(writes, "set_int(GMC, 1040"), writes.size());
}

TEST_F(ProbeGroupFixture, OtherGroupsWriteTheirItemsInOrderAndNothingWithoutMoveData)
{
    Cam::ManualMove* move = Move();
    auto* p = CB::ProbeProtectedParametersBuilderFactory::Create(move, nullptr);
    auto* s = CB::ProbeStockParametersBuilderFactory::Create(move, nullptr);
    auto* t = CB::ProbeToleranceParametersBuilderFactory::Create(move, nullptr);
    // The comma runs the two commits left to right inside one journal. Five protected items come
    // first, then the single stock item 501, each as 1 and then 0 because the groups hold zeros.
    EXPECT_EQ(mtest::Only(Fixture::journal_of([&] { p->CommitTo(), s->CommitTo(); }), {"set_"}),
              (Lines{"set_real(MOVE_DATA, 7051, 1)", "set_real(MOVE_DATA, 7051, 0)", "set_real(MOVE_DATA, 374, 1)",
                     "set_real(MOVE_DATA, 374, 0)", "set_int(MOVE_DATA, 7061, 1)", "set_int(MOVE_DATA, 7061, 0)",
                     "set_int(MOVE_DATA, 7062, 1)", "set_int(MOVE_DATA, 7062, 0)", "set_int(MOVE_DATA, 7060, 1)",
                     "set_int(MOVE_DATA, 7060, 0)", "set_real(MOVE_DATA, 501, 1)", "set_real(MOVE_DATA, 501, 0)"}));
    Lines items;
    // The item number is cut out as the four characters after the first ", ", so
    // "set_int(MOVE_DATA, 7056, 1)" gives "7056". This works because the tolerance items have four
    // digits.
    for (const std::string& line : mtest::Only(Fixture::journal_of([&] { t->CommitTo(); }), {"set_"}))
        items.push_back(line.substr(line.find(", ") + 2, 4));
    // Eight items, two writes each. The null band shows the pattern: its toggle 7059 goes before
    // its value 7055.
    EXPECT_EQ(items, (Lines{"7056", "7056", "7052", "7052", "7057", "7057", "7053", "7053", "7058", "7058", "7054",
                            "7054", "7059", "7059", "7055", "7055"}));

    // A move without data: nothing read, nothing written.
    Cam::ManualMove* bare = HOST_create_manual_move(NULL_TAG, 951, false);
    auto* onBare = CB::ProbeProtectedParametersBuilderFactory::Create(bare, nullptr);
    // The fixed default for the approach flag is 1, but that belongs to a group created with no
    // move. A move that lacks data leaves the flag at 0.
    EXPECT_EQ(onBare->GetApproachFlag(), 0);
    auto* stockOnBare = CB::ProbeStockParametersBuilderFactory::Create(bare, nullptr);
    auto* controlOnBare = CB::ProbeControlParametersBuilderFactory::Create(nullptr, nullptr);
    // Creation and SetParamObject are the two ways for a group to get the bare move, and both must
    // end in a commit that writes nothing. The tolerance group goes further and has no object at
    // all.
    controlOnBare->SetParamObject(bare);
    EXPECT_EQ(mtest::Only(Fixture::journal_of([&] {
                  onBare->CommitTo(), stockOnBare->CommitTo(), controlOnBare->CommitTo();
                  CB::ProbeToleranceParametersBuilderFactory::Create(nullptr, nullptr)->CommitTo();
              }),
                          {"set_"}),
              Lines{});
}

// Codes are compared at and just past the limits. Several cases break more than one rule at once,
// so the code returned also tells which check runs first.
TEST_F(ProbeGroupFixture, ChecksAtTheirBoundariesInTheirOrder)
{
    struct Case {
        const char* what;
        std::function<void(CB::ProbeControlParametersBuilder*)> control;
        std::function<void(CB::ProbeProtectedParametersBuilder*)> prot;
        std::function<void(CB::ProbeToleranceParametersBuilder*)> tolerance;
        int expected;
    };
    // A generic lambda fits all three function types, so a case can leave the groups it does not
    // test at their defaults, which validate as 0.
    auto off = [](auto*) {};
    // A work offset of 99 or 1000 passes while 100 and -1 fail, and with the toggle off even -1 is
    // accepted. The feedback limit has a small tolerance: 100.0000000001 is let through, 100.001
    // is not.
    const Case cases[] = {
        {"work offset 1000", [](auto* c) { c->SetOutputWorkOffset(true), c->SetWorkOffset(1000); }, off, off, 0},
        {"work offset 99", [](auto* c) { c->SetOutputWorkOffset(true), c->SetWorkOffset(99); }, off, off, 0},
        {"work offset 100", [](auto* c) { c->SetOutputWorkOffset(true), c->SetWorkOffset(100); }, off, off, 3775918},
        {"work offset -1", [](auto* c) { c->SetOutputWorkOffset(true), c->SetWorkOffset(-1); }, off, off, 3775918},
        {"work offset -1, toggle off", [](auto* c) { c->SetWorkOffset(-1); }, off, off, 0},
        {"tool offset -1", [](auto* c) { c->SetOutputToolOffset(true), c->SetToolOffset(-1); }, off, off, 3775919},
        {"experience -1", [](auto* c) { c->SetOutputExperience(true), c->SetExperience(-1); }, off, off, 3775920},
        {"feedback 100.0000000001",
         [](auto* c) { c->SetOutputPercentFeedback(true), c->SetPercentFeedback(100.0000000001); }, off, off, 0},
        {"feedback 100.001", [](auto* c) { c->SetOutputPercentFeedback(true), c->SetPercentFeedback(100.001); }, off,
         off, 3775921},
        {"feedback -0.001", [](auto* c) { c->SetOutputPercentFeedback(true), c->SetPercentFeedback(-0.001); }, off,
         off, 3775921},
        {"overtravel -0.001", [](auto* c) { c->SetOutputOvertravel(true), c->SetOvertravel(-0.001); }, off, off,
         3775922},
        {"work offset before tool offset",
         [](auto* c) {
             // The tool offset is set first but the work offset's code comes back, so the order of
             // the checks decides and not the order of the setters.
             c->SetOutputToolOffset(true), c->SetToolOffset(-1), c->SetOutputWorkOffset(true), c->SetWorkOffset(-1);
         },
         off, off, 3775918},
        {"standoff -0.001", off, [](auto* p) { p->SetStandoffDistance(-0.001); }, off, 3775923},
        {"clearance -0.001", off, [](auto* p) { p->SetClearanceDistance(-0.001); }, off, 3775926},
        {"standoff before clearance", off,
         [](auto* p) { p->SetClearanceDistance(-1), p->SetStandoffDistance(-1); }, off, 3775923},
        {"all four tolerances", off, off,
         [](auto* t) {
             // This case and the next two drop one failing check at a time, which gives the order
             // tolerance, cylinder, null band, upper. The last two run against their codes, since
             // 3775916 is returned before 3775917.
             t->SetOutputTolerance(true), t->SetOutputCylTolerance(true), t->SetOutputUpperTolerance(true);
             t->SetOutputNullBandTolerance(true), t->SetTolerance(-1), t->SetCylTolerance(-1);
             t->SetUpperTolerance(-1), t->SetNullBandTolerance(-1);
         },
         3775914},
        {"cylinder before null band", off, off,
         [](auto* t) {
             t->SetOutputCylTolerance(true), t->SetOutputUpperTolerance(true), t->SetOutputNullBandTolerance(true);
             t->SetCylTolerance(-1), t->SetUpperTolerance(-1), t->SetNullBandTolerance(-1);
         },
         3775915},
        {"null band before upper", off, off,
         [](auto* t) {
             t->SetOutputUpperTolerance(true), t->SetOutputNullBandTolerance(true), t->SetUpperTolerance(-1);
             t->SetNullBandTolerance(-1);
         },
         3775916},
        {"upper", off, off, [](auto* t) { t->SetOutputUpperTolerance(true), t->SetUpperTolerance(-0.001); }, 3775917},
        {"tolerance -0.001, toggle off", off, off, [](auto* t) { t->SetTolerance(-0.001); }, 0},
    };
    for (const Case& k : cases) {
        auto* c = CB::ProbeControlParametersBuilderFactory::Create(nullptr, nullptr);
        auto* p = CB::ProbeProtectedParametersBuilderFactory::Create(nullptr, nullptr);
        auto* t = CB::ProbeToleranceParametersBuilderFactory::Create(nullptr, nullptr);
        k.control(c), k.prot(p), k.tolerance(t);
        // Adding the codes works because each case spoils at most one group and the others return
        // 0; a case that failed in two groups would give a sum that matches neither code.
        EXPECT_EQ(c->validate_nothrow() + p->validate_nothrow() + t->validate_nothrow(), k.expected) << k.what;
        // A new stock group has to validate as 0 too; it is kept out of the sum because no case
        // changes it.
        EXPECT_EQ(CB::ProbeStockParametersBuilderFactory::Create(nullptr, nullptr)->validate_nothrow(), 0);
    }
}

TEST_F(ProbeGroupFixture, EnumerationSettersIgnoreOutOfRangeValuesAndSkipTheUndoLog)
{
    auto* c = CB::ProbeControlParametersBuilderFactory::Create(nullptr, nullptr);
    c->SetPrint(static_cast<Print>(1));
    // Print takes 0 to 2 and adjustment 0 to 3. A value outside is dropped silently and the
    // earlier one stays, so print remains 1 and adjustment 2 after the calls below.
    c->SetPrint(static_cast<Print>(3));
    c->SetAdjustment(static_cast<Adjustment>(2));
    c->SetAdjustment(static_cast<Adjustment>(4));
    c->SetAdjustment(static_cast<Adjustment>(-1));
    EXPECT_EQ(c->GetPrint(), 1);
    EXPECT_EQ(c->GetAdjustment(), 2);
    auto* p = CB::ProbeProtectedParametersBuilderFactory::Create(nullptr, nullptr);
    // Only 0 and 1 are flag values, so 2 is ignored and the default of 1 remains.
    p->SetReturnFlag(static_cast<Return>(2));
    EXPECT_EQ(p->GetReturnFlag(), 1);

    // Both setters run after the mark, yet rolling back to it changes neither value, because they
    // leave nothing in the undo log.
    const UNDO_PYX_mark_t mark = f.mark();
    p->SetApproachFlag(static_cast<Approach>(0));
    c->SetPrint(static_cast<Print>(2));
    f.undo_to(mark);
    EXPECT_EQ(p->GetApproachFlag(), 0);
    EXPECT_EQ(c->GetPrint(), 2);

    // A logged setter run after the mark puts the whole group back, the flag with it.
    const UNDO_PYX_mark_t second = f.mark();
    // The order matters. The standoff setter logs the group while the flag is still 0; the flag
    // then becomes 1 without a record. Undo restores the logged state, so the flag returns to 0
    // along with the standoff.
    p->SetStandoffDistance(3);
    p->SetApproachFlag(static_cast<Approach>(1));
    f.undo_to(second);
    EXPECT_EQ(p->GetStandoffDistance(), 0);
    EXPECT_EQ(p->GetApproachFlag(), 0);
}

TEST_F(ProbeGroupFixture, HolderNeedsAPARAMAndReturnsAFailingGroupsCodeWithoutRaising)
{
    // Unlike the groups, which can be created with no object, the holder refuses null as soon as
    // it is created.
    auto e = mtest::Raised([] { CB::ProbeParamsBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "ProbeParamsBuilder class received no PARAM object.");

    CB::ProbeParamsBuilder* holder = CB::ProbeParamsBuilderFactory::Create(op);
    EXPECT_EQ(holder->GetParamObject(), op);
    CB::ProbeControlParametersBuilder* control = holder->GetProbeControlParametersBuilder();
    EXPECT_EQ(control->GetParamObject(), op);
    EXPECT_EQ(holder->GetProbeToleranceParametersBuilder()->GetParamObject(), op);
    // Two groups are made to fail, tolerance with 3775914 and control with 3775918, so the code
    // returned shows which one the holder asks first.
    holder->GetProbeToleranceParametersBuilder()->SetOutputTolerance(true);
    holder->GetProbeToleranceParametersBuilder()->SetTolerance(-1);
    control->SetOutputWorkOffset(true);
    control->SetWorkOffset(100);
    // The starting value of -1 is neither success nor a group's code, so the check below also
    // proves that the assignment took place and nothing was raised on the way.
    int code = -1;
    EXPECT_EQ(mtest::ErrorNumber([&] { code = holder->validate_nothrow(); }), 0);
    EXPECT_EQ(code, 3775918);

    // Validation hands the code back, whereas a commit turns the same code into an exception and
    // puts the number in its message.
    auto raised = mtest::Raised([&] { holder->CommitTo(); });
    EXPECT_EQ(raised.Number(), 3775918);
    EXPECT_EQ(raised.Message(), "Builder validation failed with error 3775918.");

    // Skipped, the holder's own check does not run; the groups still check themselves.
    control->SetWorkOffset(1000);
    holder->SetSkipValidationOnCommit(true);
    EXPECT_EQ(mtest::ErrorNumber([&] { holder->CommitTo(); }), 3775914);
    holder->GetProbeToleranceParametersBuilder()->SetTolerance(0.5);
    const Lines writes = mtest::Only(Fixture::journal_of([&] { holder->CommitTo(); }), {"set_"});
    // Control writes 12 items, protected 5, stock 1 and tolerance 8, one write each on an
    // operation, 26 in all. The groups therefore start at indices 0, 12, 17 and 18. A probe move
    // commits in another order, with control last.
    ASSERT_EQ(writes.size(), 12u + 5u + 1u + 8u);
    EXPECT_EQ(writes[0].rfind("set_int(GMC, 7063", 0), 0u);
    EXPECT_EQ(writes[12].rfind("set_real(GMC, 7051", 0), 0u);
    EXPECT_EQ(writes[17].rfind("set_real(GMC, 501", 0), 0u);
    EXPECT_EQ(writes[18].rfind("set_int(GMC, 7056", 0), 0u);
}

// The first commit stores the tag of a new event set in item 1600. Later commits must find that
// tag and leave the set alone, or the move would collect a second cycle event.
TEST_F(ProbeGroupFixture, FirstCommitOfAMoveAttachesOneProbeCycleEventSet)
{
    Cam::ManualMove* move = Move();
    CB::ProbeMoveBuilder* b = CB::ProbeMoveBuilderFactory::Create(move);
    EXPECT_EQ(b->GetProbeUdes(), NULL_TAG);
    EXPECT_STREQ(b->GetName(), "");
    b->SetName("CYCLE");
    EXPECT_STREQ(b->GetName(), "CYCLE");
    // The plain probe move builder owns no groups, so this getter returns null and callers have to
    // expect that; a derived class supplies the groups when it is created.
    EXPECT_EQ(b->GetProbeControlParametersBuilder(), nullptr);
    char* journal = b->ask_journal_class_name();
    EXPECT_STREQ(journal, "CAM.MoveBuilder");
    // The caller owns the returned name and must free it with SM_free.
    SM_free(journal);

    const Lines first = Fixture::journal_of([&] { EXPECT_EQ(b->commit(), move->GetObjectTag()); });
    PARAM* data = move->GetManualMoveData();
    const tag_t set = data->ask_tag_value(1600);
    auto* entity = dynamic_cast<PATH_ud_entity*>(TAG_ask_pointer_of_tag(set));
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->ask_event_count(), 1);
    char name[133] = "";
    entity->ask_first_event()->ask_event_name(name);
    EXPECT_STREQ(name, "ProbeCycle");
    EXPECT_LT(ProbeLineAt(first, "PATH_udeFactory::FromDefinition"), first.size());

    // Repeating the commit must change neither the tag in item 1600 nor the count of one event.
    b->commit();
    EXPECT_EQ(data->ask_tag_value(1600), set);
    EXPECT_EQ(entity->ask_event_count(), 1);
    // A second builder on the same move gets the tag from the move, so it is stored there and not
    // just held by the first builder.
    EXPECT_EQ(CB::ProbeMoveBuilderFactory::Create(move)->GetProbeUdes(), set);

    // With no kind to make a move from, this builder cannot do without one, unlike the sequence
    // builder above, which passes kKind.
    auto e = mtest::Raised([] { CB::ProbeMoveBuilderFactory::Create(nullptr)->commit(); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "MoveBuilder class received no PARAM object.");
}

// The older release's moves are never customized (tests/older).
#if !MERROW_OLDER_BUILD
TEST_F(ProbeGroupFixture, CommitSequenceMakesTheCustomizedMoveBindsTheGroupsAndCommitsThemInOrder)
{
    // The maps are stored on the operation for one kind. The builder must be created with that
    // operation and the same kind for the count below to be 1.
    Cam::CustomParameterMaps* maps = HOST_set_custom_parameters(op, CB::ProbeSequenceMoveBuilder::kKind,
                                                                {Cam::CustomParameterData(0, "depth", "3")});
    CB::ProbeSequenceMoveBuilder* b = CB::ProbeSequenceMoveBuilderFactory::Create(nullptr, op);
    ASSERT_EQ(b->GetNumParameters(), 1);
    const Lines lines = Fixture::journal_of([&] { b->commit(); });
    // Exactly one factory line may appear, and it must carry the tag of the operation's maps; a
    // plain Create, or a second move, would fail the comparison.
    EXPECT_EQ(mtest::Only(lines, {"ManualMoveFactory::"}),
              (Lines{"ManualMoveFactory::CreateWithCustomization(951, " + std::to_string(maps->GetObjectTag()) + ")"}));
    auto* move = dynamic_cast<Cam::ManualMove*>(b->GetParamObject());
    ASSERT_NE(move, nullptr);
    // The groups were created with a null move. Finding the new move in each shows that the commit
    // bound them, without which they would have nothing to write to.
    EXPECT_EQ(b->GetProbeProtectedParametersBuilder()->GetParamObject(), move);
    EXPECT_EQ(b->GetProbeStockParametersBuilder()->GetParamObject(), move);
    EXPECT_EQ(b->GetProbeToleranceParametersBuilder()->GetParamObject(), move);
    EXPECT_EQ(b->GetProbeControlParametersBuilder()->GetParamObject(), move);

    // For each step the first line that it writes stands for the whole step: cycle event, the
    // class's own item, protected, stock, tolerance and control.
    const std::size_t cycle = ProbeLineAt(lines, "set_tag_value(MOVE_DATA, 1600");
    const std::size_t own = ProbeLineAt(lines, "set_real(MOVE_DATA, 6101, 5)");
    const std::size_t prot = ProbeLineAt(lines, "set_real(MOVE_DATA, 7051");
    const std::size_t stock = ProbeLineAt(lines, "set_real(MOVE_DATA, 501");
    const std::size_t tolerance = ProbeLineAt(lines, "set_int(MOVE_DATA, 7056");
    const std::size_t control = ProbeLineAt(lines, "set_int(MOVE_DATA, 7063");
    EXPECT_LT(cycle, own);
    EXPECT_LT(own, prot);
    EXPECT_LT(prot, stock);
    EXPECT_LT(stock, tolerance);
    EXPECT_LT(tolerance, control);
    // A missing line would sit at the line count, so this last comparison, joined with the chain
    // above it, proves that all six lines were found.
    EXPECT_LT(control, lines.size());

    // Without maps the move is made plainly.
    CB::ProbeSequenceMoveBuilder* plain = CB::ProbeSequenceMoveBuilderFactory::Create(nullptr, nullptr);
    EXPECT_EQ(mtest::Only(Fixture::journal_of([&] { plain->commit(); }), {"ManualMoveFactory::"}),
              (Lines{"ManualMoveFactory::Create(951)"}));
}
#endif

// The starting point and direction depend on the axis. One that points up is reversed and the
// cylinder starts at its second end; any other is kept with the first end.
TEST_F(ProbeGroupFixture, CylinderStartsAtTheEndItsAxisLeavesAndPointsDown)
{
    const tag_t face = HOST_create_point(0, 0, 0); // any tag stands for the face
    // The ends lie at z 3 and z 43, which agrees with the length of 40, and the axis runs from the
    // first to the second.
    HOST_CylinderData up;
    up.diameter = 10;
    up.length = 40;
    up.axis[2] = 1;
    up.end1[0] = 1, up.end1[1] = 2, up.end1[2] = 3;
    up.end2[0] = 1, up.end2[1] = 2, up.end2[2] = 43;
    HOST_set_cylinder_data(face, up);
    struct Case {
        int depthType;
        // Depth type 0 also writes half the length to item 6101, here 40 / 2 = 20; type 1 leaves
        // that item alone.
        bool halfLength;
    } cases[] = {{0, true}, {1, false}};
    for (const Case& k : cases) {
        Cam::ManualMove* move = Move();
        PARAM* data = move->GetManualMoveData();
        tag_t point = NULL_TAG, direction = NULL_TAG;
        double diameter = 0, length = 0;
        Lines writes = mtest::Only(Fixture::journal_of([&] {
                                       EXPECT_TRUE(CB::ProbeMoveBuilder::DeriveCylinder(
                                           face, data, k.depthType, &point, &direction, &diameter, &length));
                                   }),
                                   {"set_"});
        double at[3];
        ES_ask_coordinates_of_point(point, at);
        // The axis points up, so the start is the second end at z 43 and the direction comes out
        // as 0, 0, -1.
        EXPECT_EQ(std::vector<double>(at, at + 3), (std::vector<double>{1, 2, 43}));
        double along[3];
        DIRR_ask_direction(direction, along);
        EXPECT_EQ(std::vector<double>(along, along + 3), (std::vector<double>{0, 0, -1}));
        EXPECT_EQ(diameter, 10);
        EXPECT_EQ(length, 40);
        // The order is part of the check: diameter, length, the optional half length, then the
        // tags of the new point and direction, which must be the same tags the call returned.
        Lines expected = {"set_real(MOVE_DATA, 6108, 10)", "set_real(MOVE_DATA, 7081, 40)"};
        if (k.halfLength)
            expected.push_back("set_real(MOVE_DATA, 6101, 20)");
        expected.push_back("set_tag_value(MOVE_DATA, 7009, " + std::to_string(point) + ")");
        expected.push_back("set_tag_value(MOVE_DATA, 6104, " + std::to_string(direction) + ")");
        EXPECT_EQ(writes, expected) << k.depthType;
    }

    // An axis that does not point up is kept, from the first end.
    HOST_CylinderData down = up;
    // The ends are left as they were, so the first end at z 3 is returned even though it is the
    // lower one; the sign of the axis alone makes the choice.
    down.axis[2] = -1;
    const tag_t other = HOST_create_point(0, 0, 0);
    HOST_set_cylinder_data(other, down);
    tag_t point = NULL_TAG, direction = NULL_TAG;
    // Null data and null diameter and length pointers are accepted: the point and direction are
    // still made, and there is simply nowhere to write the rest.
    ASSERT_TRUE(CB::ProbeMoveBuilder::DeriveCylinder(other, nullptr, 0, &point, &direction, nullptr, nullptr));
    double at[3], along[3];
    ES_ask_coordinates_of_point(point, at);
    DIRR_ask_direction(direction, along);
    EXPECT_EQ(std::vector<double>(at, at + 3), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(std::vector<double>(along, along + 3), (std::vector<double>{0, 0, -1}));

    // A status other than 0: nothing made, nothing written.
    HOST_set_cylinder_data(face, up, 2);
    Cam::ManualMove* move = Move();
    // The counts are taken before the call, so objects made and then abandoned on the failing path
    // would show up too.
    const int scalars = HOST_scalars_made();
    const int directions = HOST_directions_made();
    // A recognisable number instead of a null tag, so that an output cleared on failure would be
    // noticed as well as one that was filled.
    tag_t untouched = 77;
    EXPECT_EQ(mtest::Only(Fixture::journal_of([&] {
                  EXPECT_FALSE(CB::ProbeMoveBuilder::DeriveCylinder(face, move->GetManualMoveData(), 0, &untouched,
                                                                     nullptr, nullptr, nullptr));
              }),
                          {"set_"}),
              Lines{});
    EXPECT_EQ(untouched, 77u);
    EXPECT_EQ(HOST_scalars_made(), scalars);
    EXPECT_EQ(HOST_directions_made(), directions);
}

} // namespace
