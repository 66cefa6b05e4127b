// Older milling operations: the milling values the operation holds itself, the numbering of items 278 and
// 5700, the lower limit, the checks and the order of the writes. What the older form does as the current one
// does is tested for both in tests/milling/test_operation_bases.cpp.
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "milling/CamBuilder_MillOperationBuilder.hpp"
#include "milling/support.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/eq.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int OlderProbeMillOperationClassId;

// A milling operation that can be initialised again, as a subclass's InitCreate does.
class OlderProbeMillOperation : public MillOperationBuilder {
    // The class adds no values of its own. It exists because InitCreate is protected and a second
    // call to it can be made from a subclass alone.
    MERROW_OM_CLASS(OlderProbeMillOperation);

public:
    // Public way to run InitCreate again on an object that the factory has already initialised.
    void Reinit(PARAM* param) { InitCreate(param); }

protected:
    OlderProbeMillOperation(int a, void* b) : MillOperationBuilder(a, b) {}
    void InitCreate(PARAM* param) { MillOperationBuilder::InitCreate(param); }
};

class OlderProbeMillOperationFactory {
public:
    static OlderProbeMillOperation* Create(PARAM* param);
};

MERROW_CLASS_RECORD(OlderProbeMillOperation);
MERROW_FACTORY(OlderProbeMillOperation, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(OlderProbeMillOperation, "VORN::CamBuilder::MillOperationBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

// The value the builder holds, as stored.
int OlderMillStored(CB::MillOperationBuilder* b, const char* name)
{
    // Goes to the stored attribute by its row name, past the getter, which converts the number.
    // The name must be one of the class's own rows: the lookup gives null for others, and the
    // result is used unchecked.
    return OM_ask_int(b, *HOST_attribute_row(CB::MillOperationBuilderClassId, name)->attributeId);
}

// The members are initialised in the order written: the group needs the fixture and the operation
// needs the group, so they must not be rearranged.
struct OlderMillOp : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* op = f.operation("O", g);
    // Each call makes a new builder that reads the operation as it is at that moment. Tests set
    // their items first and then call this.
    CB::MillOperationBuilder* Make() { return CB::MillOperationBuilderFactory::Create(op); }
};

TEST_F(OlderMillOp, RegistersItsFourteenValuesUnderTheOperation)
{
    HOST_ClassInfo info;
    // An assertion that ends the test, since the lines after it read the record that this call
    // fills in.
    ASSERT_TRUE(HOST_class_info(CB::MillOperationBuilderClassId, &info));
    EXPECT_EQ(info.name, "VORN::CamBuilder::MillOperationBuilder");
    EXPECT_EQ(info.parent, "VORN::CamBuilder::OperationBuilder");
    std::vector<std::string> names;
    for (const VORN::OM::ClassAttributeStruct* row : HOST_class_rows(CB::MillOperationBuilderClassId))
        names.push_back(row->name);
    // The whole list is compared, order included, so an added, removed or moved value fails here.
    EXPECT_EQ(names, (std::vector<std::string>{"m_cutZigDir", "m_oldCutAngleValue", "m_edgextSpecifyBuilder",
                                               "m_edgextPercBuilder", "m_textDepthBuilder",
                                               "m_partSafeClearanceBuilder", "m_cutWallCleanupStatus", "m_edgextType",
                                               "m_usePreviousIpw", "m_lowerLimitMode", "m_lowerLimitActions",
                                               "m_lowerLimitPlane", "m_bndApproxToggle", "m_edgextToggle"}));
    // No cut-parameter group and no minimum cut length, here or in the bases.
    for (int classId : {CB::MillOperationBuilderClassId, CB::OperationBuilderClassId, CB::ParamBuilderClassId})
        for (const char* name : {"m_cutParameters", "m_minCutLengthBuilder"})
            EXPECT_EQ(HOST_attribute_row(classId, name), nullptr) << name;
    EXPECT_EQ(mtest::JournalName(Make()), "CAM.MillOperationBuilder");
}

// Apart from the current form's case: that one writes a value outside 0 to 3 back as 0, this one as it was.
TEST_F(OlderMillOp, CutWallCleanupStatusIsHeldAsStoredAndReadWithOneAndTwoSwapped)
{
    // The getter swaps 1 and 2, leaves 0 and 3 alone, and shows any other number, such as 7 or -1,
    // as 0.
    struct Case {
        int stored;
        int read;
    } cases[] = {{0, 0}, {1, 2}, {2, 1}, {3, 3}, {7, 0}, {-1, 0}};
    for (const Case& c : cases) {
        op->set_int(278, c.stored);
        CB::MillOperationBuilder* b = Make();
        EXPECT_EQ(b->GetCutWallCleanupStatus(), c.read) << c.stored;
        // What the item held goes back unchanged.
        EXPECT_EQ(milltest::WritesOf(Fixture::journal_of([&] { b->commit(); }), {278}),
                  std::vector<std::string>{"set_int(O, 278, " + std::to_string(c.stored) + ")"})
            << c.stored;
        b->destroy();
    }

    CB::MillOperationBuilder* b = Make();
    // The setter swaps in the other direction and stores 0 for a number outside the range, such as
    // 9. An odd number can thus come in from the item but not through the setter.
    struct Set {
        int given;
        int stored;
    } sets[] = {{2, 1}, {1, 2}, {3, 3}, {0, 0}, {9, 0}};
    for (const Set& s : sets) {
        b->SetCutWallCleanupStatus(s.given);
        EXPECT_EQ(OlderMillStored(b, "m_cutWallCleanupStatus"), s.stored) << s.given;
    }
    b->SetCutWallCleanupStatus(2);
    b->commit();
    // The caller's 2 reaches the item as 1, the stored form, without a second swap at commit.
    EXPECT_EQ(op->ask_int(278), 1);
}

TEST_F(OlderMillOp, EdgeExtensionTypeIsHeldAsStoredAndCommittedAsItsSwitch)
{
    // Two answers come from the one number: the type is 1 for a stored 2 and otherwise 0, and the
    // switch is on for anything but 0. A stored 9 therefore reads as type 0, switched on.
    struct Case {
        int stored;
        int read;
        bool toggle;
    } cases[] = {{0, 0, false}, {1, 0, true}, {2, 1, true}, {9, 0, true}};
    for (const Case& c : cases) {
        op->set_int(5700, c.stored);
        // Both distances are set to a valid 1.0, since commit validates and would refuse an
        // extension that is switched on with a distance of zero.
        op->set_length(5701, 1.0);
        op->set_length(5702, 1.0);
        CB::MillOperationBuilder* b = Make();
        EXPECT_EQ(b->GetEdgextType(), c.read) << c.stored;
        EXPECT_EQ(b->GetEdgextToggle(), c.toggle) << c.stored;
        // The commit writes the switch and not the type, so a stored 2 goes back as 1. After that
        // a new builder would read type 0 instead of 1.
        EXPECT_EQ(milltest::WritesOf(Fixture::journal_of([&] { b->commit(); }), {5700}),
                  std::vector<std::string>{std::string("set_int(O, 5700, ") + (c.toggle ? "1" : "0") + ")"})
            << c.stored;
        b->destroy();
    }

    CB::MillOperationBuilder* b = Make();
    // The setter stores 1 for type 0 and 2 for everything else, -1 included. The closing 0 shows
    // that the stored number also returns from 2 to 1.
    struct Set {
        int given;
        int stored;
    } sets[] = {{0, 1}, {1, 2}, {5, 2}, {-1, 2}, {0, 1}};
    for (const Set& s : sets) {
        b->SetEdgextType(s.given);
        EXPECT_EQ(OlderMillStored(b, "m_edgextType"), s.stored) << s.given;
    }

    // Not applicable: the builder keeps what it holds and writes nothing.
    f.not_applicable(op, {5700});
    // The last commit above left 1 in the item. The new builder holds 0 all the same, because an
    // item that does not apply is not read.
    b = Make();
    EXPECT_EQ(OlderMillStored(b, "m_edgextType"), 0);
    EXPECT_FALSE(b->GetEdgextToggle());
    EXPECT_TRUE(milltest::WritesOf(Fixture::journal_of([&] { b->commit(); }), {5700}).empty());
}

TEST_F(OlderMillOp, SmallSwitchesReadAndWriteOnlyWhereTheirItemsApply)
{
    // 377 that does not apply reads 0 and is not written.
    op->set_int(377, 4);
    f.not_applicable(op, {377});
    CB::MillOperationBuilder* b = Make();
    EXPECT_EQ(b->GetUsePreviousIpw(), 0);
    b->SetUsePreviousIpw(3);
    EXPECT_TRUE(milltest::WritesOf(Fixture::journal_of([&] { b->commit(); }), {377}).empty());
    // The operation keeps its 4, neither cleared nor replaced by the 3 set on the builder.
    EXPECT_EQ(op->ask_int(377), 4);
    b->destroy();
    // Status -1 lets the item apply again. A new builder is needed to see it, as the value is read
    // when the builder is made.
    HOST_set_item_status(op, 377, -1);
    b = Make();
    EXPECT_EQ(b->GetUsePreviousIpw(), 4);
    b->destroy();

    // 337 is written only when the item's value differs from the switch.
    struct Case {
        int stored;
        bool on;
        std::vector<std::string> writes;
    } cases[] = {{1, true, {}}, {0, false, {}}, {7, true, {"set_int(O, 337, 1)"}}, {1, false, {"set_int(O, 337, 0)"}}};
    // The stored number itself is compared with 1 or 0. A stored 7 already reads as on, but it is
    // not 1, so setting the switch on still leads to a write of 1.
    for (const Case& c : cases) {
        op->set_int(337, c.stored);
        b = Make();
        EXPECT_EQ(b->GetBndApproxToggle(), c.stored != 0) << c.stored;
        b->SetBndApproxToggle(c.on);
        EXPECT_EQ(milltest::WritesOf(Fixture::journal_of([&] { b->commit(); }), {337}), c.writes) << c.stored;
        b->destroy();
    }
}

// Null is accepted by both setter and getter and does nothing.
TEST_F(OlderMillOp, CutZigDirIgnoresANullArray)
{
    CB::MillOperationBuilder* b = Make();
    const double dir[3] = {0.0, 0.6, 0.8};
    b->SetCutZigDir(dir);
    const std::string before = milltest::Snapshot(b);
    b->SetCutZigDir(nullptr);
    b->GetCutZigDir(nullptr);
    // The snapshot covers all values of the builder, so neither of the two calls with null may
    // have touched any of them.
    EXPECT_EQ(milltest::Snapshot(b), before);
    double read[3] = {};
    b->GetCutZigDir(read);
    EXPECT_EQ(std::vector<double>(read, read + 3), std::vector<double>(dir, dir + 3));
}

// Mode and actions are derived from 226 and 229 when the operation has its own value. The numbers
// differ between item and builder, and commit has to use the reverse of the same tables.
TEST_F(OlderMillOp, LowerLimitReadsOnlyTheItemsOwnValues)
{
    struct Case {
        const char* name;
        std::function<void(PARAM*, NCGRP*)> items;
        // For 226, 0 and 2 both become mode 1, 1 becomes mode 2, and a missing or other value
        // becomes 0. For 229, 0, 1 and 2 become actions 2, 0 and 1, and a missing or other value
        // becomes 2.
        int mode;
        int actions;
    } cases[] = {
        {"none", [](PARAM*, NCGRP*) {}, 0, 2},
        {"own 0", [](PARAM* o, NCGRP*) { o->set_int(226, 0); }, 1, 2},
        {"own 2", [](PARAM* o, NCGRP*) { o->set_int(226, 2); }, 1, 2},
        {"own 1", [](PARAM* o, NCGRP*) { o->set_int(226, 1); }, 2, 2},
        {"own 5", [](PARAM* o, NCGRP*) { o->set_int(226, 5); }, 0, 2},
        {"inherited", [](PARAM*, NCGRP* g) {
             // Had the group's values counted, the result would be mode 2 and actions 0. The
             // expected 0 and 2 are the same as with no value at all.
             g->set_int(226, 1);
             g->set_int(229, 1);
         }, 0, 2},
        {"actions own 0", [](PARAM* o, NCGRP*) { o->set_int(229, 0); }, 0, 2},
        {"actions own 1", [](PARAM* o, NCGRP*) { o->set_int(229, 1); }, 0, 0},
        {"actions own 2", [](PARAM* o, NCGRP*) { o->set_int(229, 2); }, 0, 1},
        {"actions own 4", [](PARAM* o, NCGRP*) { o->set_int(229, 4); }, 0, 2},
    };
    for (const Case& c : cases) {
        // Each row gets its own host objects and resets the host at the end, so values of one row
        // cannot reach the next. Inside the loop use group and o, not the g and op of the test
        // class.
        Fixture each;
        NCGRP* group = each.group("G");
        OPR* o = each.operation("O", group);
        c.items(o, group);
        // The plane is set in every row, even those with mode 0, and is read regardless of the
        // mode.
        o->set_tag_value(1201, group->GetObjectTag());
        CB::MillOperationBuilder* b = CB::MillOperationBuilderFactory::Create(o);
        EXPECT_EQ(b->GetLowerLimitMode(), c.mode) << c.name;
        EXPECT_EQ(b->GetLowerLimitActions(), c.actions) << c.name;
        EXPECT_EQ(b->GetLowerLimitPlane(), group->GetObjectTag()) << c.name;
        b->destroy();

        // Not applicable: the defaults, whatever the items hold.
        Fixture::not_applicable(o, {226});
        // Item 226 decides for the whole group: 229 and 1201 were not made inapplicable, yet
        // actions and plane also fall back to their defaults.
        b = CB::MillOperationBuilderFactory::Create(o);
        EXPECT_EQ(b->GetLowerLimitMode(), 0) << c.name;
        EXPECT_EQ(b->GetLowerLimitActions(), 2) << c.name;
        EXPECT_EQ(b->GetLowerLimitPlane(), NULL_TAG) << c.name;
        b->destroy();
        HOST_reset();
    }
}

// The plane is handled first, then 226, then 229. The mode decides whether the plane and 226 are
// written, removed or left alone.
TEST_F(OlderMillOp, LowerLimitCommitsByMode)
{
    const tag_t plane = g->GetObjectTag();
    const std::string planeText = std::to_string(plane);
    struct Case {
        // With mode 1, an own 0 or 2 in 226 is left as it is, since both already mean that mode;
        // an own 1 or no value leads to a write of 0. Mode 0 removes the own value. An unknown
        // mode such as 4 leaves 226 alone but still writes the plane, and unknown actions such as
        // 3 leave 229 alone.
        const char* name;
        int stored226; // -1: no value of its own
        int mode;
        int actions;
        std::vector<std::string> writes;
    } cases[] = {
        {"mode 1 over an own 0", 0, 1, 2,
         {"remove_local_value(O, 1201)", "set_int(O, 229, 0)"}},
        {"mode 1 over an own 2", 2, 1, 1,
         {"remove_local_value(O, 1201)", "set_int(O, 229, 2)"}},
        {"mode 1 over an own 1", 1, 1, 0,
         {"remove_local_value(O, 1201)", "set_int(O, 226, 0)", "set_int(O, 229, 1)"}},
        {"mode 1 without an own value", -1, 1, 2,
         {"remove_local_value(O, 1201)", "set_int(O, 226, 0)", "set_int(O, 229, 0)"}},
        {"mode 2", 1, 2, 2,
         {"set_tag_value(O, 1201, " + planeText + ")", "set_int(O, 226, 1)", "set_int(O, 229, 0)"}},
        {"mode 0", 1, 0, 2,
         {"remove_local_value(O, 1201)", "remove_local_value(O, 226)", "set_int(O, 229, 0)"}},
        {"other mode, other actions", -1, 4, 3, {"set_tag_value(O, 1201, " + planeText + ")"}},
    };
    for (const Case& c : cases) {
        // All rows share one operation, so what the previous commit left in 226 is removed first.
        // Without this, the row without an own value would start with an old one.
        op->remove_local_value(226);
        if (c.stored226 >= 0)
            op->set_int(226, c.stored226);
        CB::MillOperationBuilder* b = Make();
        b->SetLowerLimitMode(c.mode);
        b->SetLowerLimitActions(c.actions);
        b->SetLowerLimitPlane(plane);
        // Here the actions go back through the reverse table: 2 is written as 0, 1 as 2 and 0 as
        // 1.
        EXPECT_EQ(milltest::WritesOf(Fixture::journal_of([&] { b->commit(); }), {1201, 226, 229}), c.writes)
            << c.name;
        // A mode without a plane lets the plane go.
        EXPECT_EQ(b->GetLowerLimitPlane(), c.mode == 0 || c.mode == 1 ? NULL_TAG : plane) << c.name;
        b->destroy();
    }

    // 226 that does not apply: nothing of the lower limit is written.
    f.not_applicable(op, {226});
    CB::MillOperationBuilder* b = Make();
    b->SetLowerLimitMode(2);
    b->SetLowerLimitActions(1);
    b->SetLowerLimitPlane(plane);
    // Even mode 2 with a plane, which would write all three items, leaves no line.
    EXPECT_TRUE(milltest::WritesOf(Fixture::journal_of([&] { b->commit(); }), {1201, 226, 229}).empty());
    EXPECT_EQ(b->GetLowerLimitPlane(), plane);
}

// One row of the validation table. The items are put on the operation or its group, the builder is
// made, the edit is applied, and then the check must give the code, where 0 means valid.
struct OlderMillValidationCase {
    const char* name;
    std::function<void(OPR*, NCGRP*)> items; // before the builder is made
    std::function<void(CB::MillOperationBuilder*)> edit;
    int code;
};

TEST_F(OlderMillOp, ValidatesInOrder)
{
    // Taken from the running library so that the text depth rows keep to multiples of the actual
    // tolerance.
    const double tol = EQ_ask_length_tolerance();
    // Both lambdas capture by value. The inner one outlives the call that makes it, so references
    // to the three parameters would dangle by the time a row is run.
    auto extend = [](int type, double specified, double percent) {
        return [=](OPR* o, NCGRP*) {
            o->set_int(5700, type);
            o->set_length(5701, specified);
            o->set_length(5702, percent);
        };
    };
    auto none = [](CB::MillOperationBuilder*) {};
    // The inherited result comes first, then the extension, then the text depth. Rows with two
    // invalid values fix this order: specified distance 0 with text depth -2 tol gives 3775716,
    // not 3775715. The upper limit of 1000 holds for a stored 1 in 5700 and not for 2, while a
    // zero distance of either sort fails with both.
    const OlderMillValidationCase cases[] = {
        {"valid", extend(1, 1.0, 1.0), none, 0},
        {"specified distance 0", extend(1, 0.0, 1.0), none, 3775716},
        {"specified distance below 1e-10", extend(2, 0.5e-10, 1.0), none, 3775716},
        {"percentage distance 0", extend(2, 1.0, 0.0), none, 3775716},
        {"percentage at 1000", extend(1, 1.0, 1000.0), none, 0},
        {"percentage above 1000 with type 1", extend(1, 1.0, 1000.1), none, 3775717},
        {"percentage above 1000 with type 2", extend(2, 1.0, 1000.1), none, 0},
        {"extension switched off", extend(1, 0.0, 0.0), [](CB::MillOperationBuilder* b) { b->SetEdgextToggle(false); },
         0},
        {"extension before the text depth", extend(1, 0.0, 1.0),
         [=](CB::MillOperationBuilder* b) { b->GetTextDepthBuilder()->SetValue(-2 * tol); }, 3775716},
        {"text depth at -2 tol", extend(0, 0.0, 0.0),
         [=](CB::MillOperationBuilder* b) { b->GetTextDepthBuilder()->SetValue(-2 * tol); }, 3775715},
        {"text depth at -tol", extend(0, 0.0, 0.0),
         [=](CB::MillOperationBuilder* b) { b->GetTextDepthBuilder()->SetValue(-tol); }, 0},
        {"inherited text depth", [](OPR*, NCGRP* g) { g->set_length(3031, -0.5); }, none, 3775715},
        {"the operation's result first", extend(1, 0.0, 0.0),
         [](CB::MillOperationBuilder* b) { b->GetRetDistanceBuilder()->SetValue(-1.0); }, 3775108},
    };
    for (const OlderMillValidationCase& c : cases) {
        Fixture each;
        NCGRP* group = each.group("G");
        OPR* o = each.operation("O", group);
        c.items(o, group);
        CB::MillOperationBuilder* b = CB::MillOperationBuilderFactory::Create(o);
        c.edit(b);
        // This call returns the code, whereas commit raises it as an error. Both must agree for
        // each invalid row.
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.name;
        if (c.code != 0) {
            // Nothing is written before the check fails; skipping it writes even so.
            Fixture::start_journal();
            EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), c.code) << c.name;
            // The journal was started just before the commit, so an empty one means that feeds and
            // framework items were held back too, not just the milling items.
            EXPECT_TRUE(Fixture::journal_lines().empty()) << c.name;
            b->SetSkipValidationOnCommit(true);
            // On success commit returns the tag of the operation, here even with the invalid value
            // still in place.
            EXPECT_EQ(b->commit(), o->GetObjectTag()) << c.name;
        }
        b->destroy();
        HOST_reset();
    }
}

// The order of the writes is part of the expected behaviour: a caller who follows the journal sees
// the inherited parts before the milling items.
TEST_F(OlderMillOp, CommitsFeedsThenTheFrameworkThenItsOwnItems)
{
    // The start values are chosen so that the items are written at all: 337 differs from the
    // switch set below, 5700 switches the extension on, and 226 at 1 gives mode 2, which keeps the
    // plane.
    op->set_int(337, 0);
    op->set_int(5700, 1);
    op->set_int(226, 1);
    CB::MillOperationBuilder* b = Make();
    b->SetBndApproxToggle(true);
    b->GetEdgextSpecifyBuilder()->SetValue(2.0);
    b->GetEdgextPercBuilder()->SetValue(50.0);
    b->GetTextDepthBuilder()->SetValue(0.25);
    b->GetPartSafeClearanceBuilder()->SetValue(1.5);
    b->SetLowerLimitPlane(g->GetObjectTag());
    Fixture::start_journal();
    EXPECT_EQ(b->commit(), op->GetObjectTag());
    std::vector<std::string> lines = Fixture::journal_lines();
    // Feeds (cut feed 17), the framework items (5500 first, geometry page 1786, tool change 1159), then 278,
    // 337, 5700, the specified distance, text depth, 377, the clearance and the lower limit.
    milltest::ExpectItemsInOrder(lines, {17, 5500, 1786, 1159, 278, 337, 5700, 5701, 3031, 377, 42, 1201, 226, 229});
    // The percentage was set to 50 on the builder, but with 5700 at 1 it is the specified distance
    // that goes out and 5702 is left alone.
    EXPECT_TRUE(milltest::WritesOf(lines, {5702}).empty());
    EXPECT_DOUBLE_EQ(op->ask_real(5701), 2.0);
    EXPECT_DOUBLE_EQ(op->ask_real(42), 1.5);
    EXPECT_EQ(op->ask_tag_value(1201), g->GetObjectTag());

    // The specified distance only with the extension switched on.
    b->SetEdgextToggle(false);
    // The new 4.0 stays in the builder. The operation keeps the 2.0 of the first commit, since
    // switching off neither clears nor updates the distance.
    b->GetEdgextSpecifyBuilder()->SetValue(4.0);
    lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(milltest::WritesOf(lines, {5700}), std::vector<std::string>{"set_int(O, 5700, 0)"});
    EXPECT_TRUE(milltest::WritesOf(lines, {5701}).empty());
    EXPECT_DOUBLE_EQ(op->ask_real(5701), 2.0);
}

// A second initialisation must reuse the builders it finds and only read their values again.
// Callers may hold pointers to them, and these would otherwise point to objects no longer in use.
TEST_F(OlderMillOp, SecondInitialisationRebindsItsValuesAndKeepsTheFeeds)
{
    auto* b = CB::OlderProbeMillOperationFactory::Create(op);
    CB::FeedsBuilder* feeds = b->GetFeedsBuilder();
    const std::vector<CB::InheritableDoubleBuilder*> values = {b->GetEdgextSpecifyBuilder(), b->GetEdgextPercBuilder(),
                                                               b->GetTextDepthBuilder(), b->GetPartSafeClearanceBuilder()};
    // Counted after the first initialisation. If the second one made new objects beside the old,
    // the count would rise.
    const int live = HOST_live_object_count();
    // The operation is changed after the builder was made, so the new numbers can have reached it
    // only through the second initialisation.
    op->set_length(5701, 1.25);
    op->set_length(5702, 30.0);
    op->set_length(3031, 0.5);
    op->set_length(42, 2.5);
    op->set_int(5700, 2);
    b->Reinit(op);
    EXPECT_EQ(b->GetFeedsBuilder(), feeds);
    EXPECT_EQ((std::vector<CB::InheritableDoubleBuilder*>{b->GetEdgextSpecifyBuilder(), b->GetEdgextPercBuilder(),
                                                           b->GetTextDepthBuilder(), b->GetPartSafeClearanceBuilder()}),
              values);
    EXPECT_EQ(HOST_live_object_count(), live);
    // Read through the pointers saved earlier, which shows that those same objects were bound
    // again and filled with the new values.
    EXPECT_DOUBLE_EQ(values[0]->GetValue(), 1.25);
    EXPECT_DOUBLE_EQ(values[1]->GetValue(), 30.0);
    EXPECT_DOUBLE_EQ(values[2]->GetValue(), 0.5);
    EXPECT_DOUBLE_EQ(values[3]->GetValue(), 2.5);
    // The stored 2 is read as type 1 and as switched on.
    EXPECT_EQ(b->GetEdgextType(), 1);
    EXPECT_TRUE(b->GetEdgextToggle());
}

// No commit takes place, so this concerns the values held by the builder alone. A new setter
// belongs in this list, placed between the mark and the undo.
TEST_F(OlderMillOp, UndoTakesBackEverySetter)
{
    CB::MillOperationBuilder* b = Make();
    const std::string before = milltest::Snapshot(b);
    UNDO_PYX_mark_t mark = f.mark();
    const double dir[3] = {1.0, 0.0, 0.0};
    b->SetCutZigDir(dir);
    b->SetOldCutAngleValue(30.0);
    b->SetCutWallCleanupStatus(2);
    b->SetEdgextType(1);
    b->SetUsePreviousIpw(1);
    b->SetLowerLimitMode(2);
    b->SetLowerLimitActions(0);
    b->SetLowerLimitPlane(g->GetObjectTag());
    b->SetBndApproxToggle(true);
    b->SetEdgextToggle(true);
    // Guards the comparison at the end: had the setters changed nothing, it would succeed without
    // any undo.
    ASSERT_NE(milltest::Snapshot(b), before);
    f.undo_to(mark);
    EXPECT_EQ(milltest::Snapshot(b), before);
}

} // namespace
