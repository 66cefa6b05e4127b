// The steps of a step drill: the four arrays read no further than item 1191, creation at an index and one step past
// the maximum, deletion that leaves the old last entry, moves, the checks against the step before (or the drill's
// tip), and the commit of every entry.
#include "corvane/items.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_DrillStepToolBuilder.hpp"
#include "groups_tools/CamBuilder_StepParamsBuilder.hpp"
#include "kelmora/builder.hpp"
#include "kelmora/part.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;
// Turns degrees into the radians held by item 1193. Its exact digits count: the delete test
// compares a stored angle with a product of this factor by equality, not within a tolerance.
constexpr double kStepParamsToRadians = 0.017453292519943285;

// One step as the builder's calls take it. The defaulted comparison is exact on all four doubles,
// so an angle that has been through radians needs EXPECT_NEAR or the builder's own value.
struct Step {
    double diameter, length, angle, radius; // angle in degrees
    bool operator==(const Step&) const = default;
};

class StepParamsTest : public ::testing::Test {
protected:
    Fixture f;
    CUTTER* tool = f.tool("T1");

    // Lays the steps out as four parallel items, one value per step in each. inUse goes into item
    // 1190 on its own, so a test can store entries beyond the steps in use: four steps with inUse
    // 0 give an empty list with room for four.
    void Store(const std::vector<Step>& steps, int inUse)
    {
        std::vector<double> d, l, a, r;
        for (const Step& s : steps) {
            d.push_back(s.diameter);
            l.push_back(s.length);
            a.push_back(s.angle * kStepParamsToRadians);
            r.push_back(s.radius);
        }
        const int n = static_cast<int>(steps.size());
        tool->set_int(1190, inUse);
        tool->set_real_array(1191, n, d.data());
        tool->set_real_array(1192, n, l.data());
        tool->set_real_array(1193, n, a.data());
        tool->set_real_array(1194, n, r.data());
    }
    // Stores first, because the builder takes its steps from the items when it is created. A
    // second call in a test overwrites the items of the first.
    CB::StepParamsBuilder* List(const std::vector<Step>& steps, int inUse, void* parent = nullptr)
    {
        Store(steps, inUse);
        return CB::StepParamsBuilderFactory::Create(tool, parent);
    }
    // Reads the steps in use. Entries behind them do not show here; the tests look at those
    // through GetDiameterElement.
    static std::vector<Step> Steps(CB::StepParamsBuilder* b)
    {
        std::vector<Step> steps;
        for (int i = 0; i < b->GetDisplayStepParamsNum(); ++i) {
            Step s{};
            EXPECT_TRUE(b->GetStepParams(i, &s.diameter, &s.length, &s.angle, &s.radius));
            steps.push_back(s);
        }
        return steps;
    }
    std::vector<double> Array(int item) const
    {
        // The read gets a bare pointer and -1 in place of a length, so the vector must have the
        // item's full length beforehand.
        std::vector<double> values(static_cast<std::size_t>(tool->ask_array_length(item)));
        tool->ask_double_array(item, -1, values.data());
        return values;
    }
};

TEST_F(StepParamsTest, NullParamRaisesBeforeAnythingIsBound)
{
    const int live = HOST_live_object_count();
    auto e = mtest::Raised([] { CB::StepParamsBuilderFactory::Create(nullptr, nullptr); });
    // Creation without a PARAM raises -1; a PARAM lost later gives 3775002 with the same message,
    // as the last test shows.
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "StepParamsBuilder class received no PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_StepParamsBuilder");
    EXPECT_EQ(HOST_live_object_count(), live);

    int parent = 0;
    CB::StepParamsBuilder* b = CB::StepParamsBuilderFactory::Create(tool, &parent);
    EXPECT_EQ(b->GetParentBuilder(), &parent);
    EXPECT_EQ(b->ask_owning_part(), PART_ask_part_of_object_p(tool));
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.StepParamsBuilder");
    SM_free(name);
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::StepParamsBuilderClassId, &info));
    EXPECT_EQ(info.attributeCount, 8);
    EXPECT_EQ(info.flags, 4096);
    b->cascade_destroy();
}

TEST_F(StepParamsTest, StepsAreReadNoFurtherThanItem1191)
{
    Store({{6, 5, 10, 0.5}, {7, 4, 0, 0}}, 2);
    const double longer[4] = {1, 2, 3, 4};
    // Now 1191 and 1193 hold two entries, 1192 four and 1194 one. The length of 1191 sets the
    // maximum of 2, so the lengths 3 and 4 do not become steps.
    tool->set_real_array(1192, 4, longer);
    tool->set_real_array(1194, 1, longer);
    CB::StepParamsBuilder* b = CB::StepParamsBuilderFactory::Create(tool, nullptr);
    EXPECT_EQ(b->GetMaxStepParamsNumer(), 2);
    EXPECT_EQ(b->GetDisplayStepParamsNum(), 2);
    const std::vector<Step> steps = Steps(b);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].length, 2);
    EXPECT_NEAR(steps[0].angle, 10, 1e-12);
    EXPECT_EQ(steps[1].radius, 0); // a shorter item reads as zero
    EXPECT_FALSE(b->GetStepParams(2, nullptr, nullptr, nullptr, nullptr));
    b->cascade_destroy();

    // Steps in use beyond the arrays, or fewer than none, are cut to what the arrays hold.
    for (auto [inUse, expected] : {std::pair{5, 2}, {-3, 0}}) {
        tool->set_int(1190, inUse);
        CB::StepParamsBuilder* cut = CB::StepParamsBuilderFactory::Create(tool, nullptr);
        EXPECT_EQ(cut->GetDisplayStepParamsNum(), expected) << inUse;
        // expected - 1 is the last step in use: with 5 cut to 2 it is index 1 and can be modified,
        // with -3 cut to 0 it is -1 and is refused.
        EXPECT_EQ(cut->Modify(expected - 1, 1, 1, 1, 1), expected > 0);
        cut->cascade_destroy();
    }
}

TEST_F(StepParamsTest, CreateFirstAtZeroThenAtAnIndex)
{
    CB::StepParamsBuilder* b = List({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, 0);
    // The list is empty, so the step lands at 0 although index 5 was asked for. From then on the
    // index must lie between 0 and the number of steps; the calls outside that range answer -1 and
    // add nothing.
    EXPECT_EQ(b->Create(5, 6, 5, 10, 0), 0);
    EXPECT_EQ(b->GetDisplayStepParamsNum(), 1);
    EXPECT_EQ(b->Create(2, 9, 9, 9, 9), -1);
    EXPECT_EQ(b->Create(-1, 9, 9, 9, 9), -1);
    EXPECT_EQ(b->Create(1, 8, 3, 0, 0), 1);
    EXPECT_EQ(b->Create(0, 4, 2, 0, 1), 0);
    EXPECT_EQ(Steps(b), (std::vector<Step>{{4, 2, 0, 1}, {6, 5, 10, 0}, {8, 3, 0, 0}}));
    EXPECT_TRUE(b->Modify(2, 8.5, 3, 0, 0));
    EXPECT_FALSE(b->Modify(3, 1, 1, 1, 1));
    EXPECT_FALSE(b->Modify(-1, 1, 1, 1, 1));
    EXPECT_EQ(b->GetDiameterElement(2), 8.5);
    b->cascade_destroy();
}

TEST_F(StepParamsTest, AFullListTakesOneMoreStep_TheNextRaises)
{
    CB::StepParamsBuilder* b = List({{6, 5, 0, 0}, {7, 5, 0, 0}}, 2);
    // The maximum is the stored length, 2. The third step still fits because the count has not
    // passed the maximum yet; at count 3 even the valid index 0 raises.
    EXPECT_EQ(b->Create(2, 8, 5, 0, 0), 2);
    EXPECT_EQ(b->GetDisplayStepParamsNum(), 3);
    EXPECT_EQ(b->GetMaxStepParamsNumer(), 2);
    auto e = mtest::Raised([&] { b->Create(0, 9, 5, 0, 0); });
    EXPECT_EQ(e.Number(), 3775001);
    EXPECT_EQ(e.Message(), "beyond the maximum number of step params");
    b->CommitTo();
    EXPECT_EQ(tool->ask_int(1190), 3);
    EXPECT_EQ(Array(1191), (std::vector<double>{6, 7, 8}));
    for (int item : {1192, 1193, 1194})
        EXPECT_EQ(tool->ask_array_length(item), 3) << item;
    b->cascade_destroy();
}

TEST_F(StepParamsTest, DeleteLeavesTheOldLastEntry_CommitWritesEveryEntry)
{
    CB::StepParamsBuilder* b = List({{6, 5, 10, 0.5}, {7, 4, 0, 0}, {8, 3, -20, 1}}, 3);
    // The entry behind the gap moves down and the count drops to 2, but the arrays keep their
    // length: the diameters are now 6, 8, 8. Index 2 is thus past the steps in use.
    EXPECT_TRUE(b->Delete(1));
    EXPECT_FALSE(b->Delete(2));
    EXPECT_FALSE(b->Delete(-1));
    // The angles are taken from the builder, since 10 and -20 were stored as radians and need not
    // come back to the last digit.
    EXPECT_EQ(Steps(b), (std::vector<Step>{{6, 5, b->GetAngleElement(0), 0.5}, {8, 3, b->GetAngleElement(1), 1}}));
    EXPECT_EQ(b->GetDiameterElement(2), 8);
    EXPECT_FALSE(b->MoveUp(0));
    EXPECT_FALSE(b->MoveDown(1));
    EXPECT_FALSE(b->MoveUp(2)); // past the steps in use
    EXPECT_TRUE(b->MoveDown(0));
    EXPECT_EQ(b->GetDiameterElement(0), 8);
    EXPECT_TRUE(b->MoveUp(1));
    EXPECT_EQ(b->GetDiameterElement(0), 6);

    // Validation would stop this commit: the step of 8 is larger than the 6.874887 reached by the
    // step before and is angled inwards, which gives 3776124.
    b->SetSkipValidationOnCommit(true);
    const Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
    // One line for the count and one per array. The count is 2, yet the arrays go out with three
    // values, the left-over 8 included. The angles, lines[3], are checked by value below.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "set_int(T1, 1190, 2)");
    EXPECT_EQ(lines[1], "set_real_array(T1, 1191, [6, 8, 8])");
    EXPECT_EQ(lines[2], "set_real_array(T1, 1192, [5, 3, 3])");
    EXPECT_EQ(lines[4], "set_real_array(T1, 1194, [0.5, 1, 1])");
    const std::vector<double> angles = Array(1193);
    ASSERT_EQ(angles.size(), 3u);
    EXPECT_EQ(angles[1], b->GetAngleElement(1) * kStepParamsToRadians);
    EXPECT_NEAR(angles[2], -20 * kStepParamsToRadians, 1e-15);
    b->cascade_destroy();
}

TEST_F(StepParamsTest, ChecksAgainstTheStepBefore)
{
    // Tapered step before: 6 + 2 * 5 * tan(5 degrees) = 6.874887.
    CB::StepParamsBuilder* b = List({{6, 5, 10, 0}, {7, 5, 0, 0}}, 2);
    struct Case {
        const char* name;
        double d, l, a;
        int expected;
    };
    // The expected numbers also fix the order of the checks: an angle of 181 wins over a zero
    // diameter and length, and a diameter of 0 gives 3776126 although it is below the reference
    // too.
    const Case cases[] = {
        {"smaller than the reference, angled outwards", 6.5, 5, 5, 3776128},
        {"just above the reference, angled outwards", 6.8749, 5, 5, 0},
        {"larger, angled inwards", 7, 5, -5, 3776124},
        {"smaller, angled inwards", 6.5, 5, -5, 0},
        {"angle above 180 before diameter and length", 0, 0, 181, 3776125},
        {"diameter 0", 0, 5, 0, 3776126},
        {"length 0", 7, 0, 0, 3776127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument is the index of the step, so step 0 is the reference. The radius of 99
        // does not matter: two cases still answer 0.
        EXPECT_EQ(b->ValidateInputData(c.d, c.l, c.a, 99, 1), c.expected);
    }
    // Half of the 10 degrees counts on each side: 5 * tan(5 degrees) = 0.437443 on the radius,
    // doubled for the diameter and added to 6.
    EXPECT_NEAR(6 + 2 * 5 * std::tan(5 * kStepParamsToRadians), 6.874887, 1e-6);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // Modify takes values that break the rules; they come up in the validation, and the commit
    // raises the same number.
    EXPECT_TRUE(b->Modify(1, 6.5, 5, 5, 0));
    EXPECT_EQ(b->validate_nothrow(), 3776128);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3776128);
    b->cascade_destroy();
}

TEST_F(StepParamsTest, TheFirstStepChecksAgainstTheDrillTipOnlyWithADrill)
{
    tool->set_real(1176, 3);
    CB::DrillStepToolBuilder* drill = CB::DrillStepToolBuilderFactory::Create(tool);
    // The parent travels as a void pointer, which keeps no type, so the conversion to the Object
    // base has to be made before the call.
    VORN::OM::Object* drillObject = drill;
    CB::InheritableDoubleBuilder* notADrill = CB::InheritableDoubleBuilderFactory::Create(tool, 1176);
    CB::StepParamsBuilder* withDrill = List({{2, 5, 10, 0}}, 1, drillObject);
    CB::StepParamsBuilder* alone = List({{2, 5, 10, 0}}, 1);
    CB::StepParamsBuilder* otherParent = List({{2, 5, 10, 0}}, 1, static_cast<VORN::OM::Object*>(notADrill));
    EXPECT_EQ(withDrill->validate_nothrow(), 3776128);
    EXPECT_EQ(alone->validate_nothrow(), 0);
    EXPECT_EQ(otherParent->validate_nothrow(), 0);
    drill->GetTLTipDiameterBuilder()->SetValue(1.5); // the drill's edited value, not the stored one
    EXPECT_EQ(withDrill->validate_nothrow(), 0);
    EXPECT_EQ(withDrill->ValidateInputData(1.8, 5, -5, 0, 0), 3776124);

    // A drill that is gone is no reference any more.
    drill->GetTLTipDiameterBuilder()->SetValue(3);
    EXPECT_EQ(withDrill->validate_nothrow(), 3776128);
    // With the tip back at 3 the step of 2 has just failed again, so the 0 that follows comes from
    // the missing drill and not from its value.
    drill->destroy();
    EXPECT_EQ(withDrill->validate_nothrow(), 0);
    withDrill->cascade_destroy();
    alone->cascade_destroy();
    otherParent->cascade_destroy();
    notADrill->cascade_destroy();
}

TEST_F(StepParamsTest, TheAllArraysAndUndoneEditsLeaveNothingBehind)
{
    CB::StepParamsBuilder* b = List({{6, 5, 10, 0.5}, {7, 4, 0, 0}, {0, 0, 0, 0}}, 2);
    const long before = HOST_memory_outstanding();
    double* v[4] = {};
    // The null argument skips the lengths, so v[1] stays null. The arrays cover the two steps in
    // use, and the caller frees them.
    EXPECT_EQ(b->GetAllStepParams(&v[0], nullptr, &v[2], &v[3]), 2);
    EXPECT_EQ(v[0][1], 7);
    EXPECT_NEAR(v[2][0], 10, 1e-12);
    EXPECT_EQ(v[3][0], 0.5);
    for (double* p : v)
        SM_free(p);
    EXPECT_EQ(HOST_memory_outstanding(), before);

    const std::vector<Step> steps = Steps(b);
    UNDO_PYX_mark_t mark = f.mark();
    b->Create(2, 9, 9, 9, 9);
    b->Delete(0);
    b->MoveDown(0);
    b->Modify(0, 1, 1, 1, 1);
    b->SetSelectedStepParams(3);
    f.undo_to(mark);
    EXPECT_EQ(Steps(b), steps);
    EXPECT_EQ(b->GetDisplayStepParamsNum(), 2);
    // The third entry is not in use and so does not show in Steps, but Create had written a step
    // there. Undo must bring back its zero as well.
    EXPECT_EQ(b->GetDiameterElement(2), 0);
    EXPECT_EQ(b->GetSelectedStepParams(), 0);
    b->cascade_destroy();

    CB::StepParamsBuilder* empty = List({}, 0);
    double sentinel = 0;
    // Points at something beforehand, so the null found afterwards proves that an empty list sets
    // the pointer.
    v[0] = &sentinel;
    EXPECT_EQ(empty->GetAllStepParams(&v[0], nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(v[0], nullptr);
    EXPECT_EQ(empty->validate_nothrow(), 0);
    empty->cascade_destroy();
}

TEST_F(StepParamsTest, StepsWhosePARAMIsGoneEditThemselvesAndWriteNothing)
{
    CB::StepParamsBuilder* b = List({{6, 5, 0, 0}}, 1);
    // Set before the tool is destroyed, so the undo at the end takes back the deletion together
    // with the edits made since.
    UNDO_PYX_mark_t mark = f.mark("delete");
    tool->destroy();
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    auto e = mtest::Raised([&] { b->InitData(); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "StepParamsBuilder class received no PARAM object.");
    EXPECT_EQ(b->Create(1, 7, 5, 0, 0), 1);
    // Without this the commit would raise 3775002 from the validation, and the empty journal would
    // prove nothing about the writing.
    b->SetSkipValidationOnCommit(true);
    EXPECT_TRUE(Fixture::journal_of([&] { b->CommitTo(); }).empty());
    f.undo_to(mark);
    b->cascade_destroy();
}

} // namespace
