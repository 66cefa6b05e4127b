// Axes of the machine's kinematic model: reading an axis, the new axis's name and values, name and value checks,
// and what a commit writes into the model.
#include "kelmora/part.hpp"
#include "lurrin/csys.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_SimKimAxisBuilder.hpp"
#include "vetrix/kim.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using AxisMotion = CB::SimKimAxisBuilder::AxisMotion;
using AxisDirection = CB::SimKimAxisBuilder::AxisDirection;

// The work part's model with a component and a junction on it, for axes to move.
struct KimAxisModel {
    // Filled by MakeKimAxisModel. The table component is the parent that new axes are added to,
    // and the junction supplies their coordinate system.
    SV_KIM* model;
    SV_KIM_component* table;
    SV_KIM_junction* junction;
};

// Builds the smallest model an axis builder accepts: a component on the model and a junction on
// that component.
KimAxisModel MakeKimAxisModel(const mtest::Fixture& f)
{
    // The part must be given its model before the next line can fetch it.
    HOST_set_kim_model(f.part(), true);
    SV_KIM* model = HOST_kim_model(f.part());
    SV_KIM_component* table = SV_KIM_component_create("TABLE");
    SV_KIM_add_component(model, table);
    SV_KIM_junction* junction = SV_KIM_junction_create("TABLE_J");
    // A commit copies this coordinate system to the axis, so the junction needs one for the
    // comparison in the commit test.
    junction->set_csys(HOST_create_csys({0, 0, 0}));
    table->add_junction(junction);
    return {model, table, junction};
}

// Puts an existing axis on the table, with values that pass the builder's checks: the limits
// differ and the velocity is above zero. Its name then counts as taken in the model.
SV_KIM_degof* KimAxisOnTable(const KimAxisModel& m, const char* name)
{
    SV_KIM_degof* axis = SV_KIM_degof_create(name);
    axis->set_upper_limit(100), axis->set_lower_limit(-100), axis->set_velocity(400);
    m.table->add_axis(axis);
    return axis;
}

} // namespace

// A taken name gets "_" and a counter added to the last name tried, not to the first one. With
// NEW_NAME and NEW_NAME_1 taken, the next try is NEW_NAME_1_2. In the last case NEW_NAME_2 is
// taken but is not tried, so NEW_NAME_1 is the result.
TEST(SimKimAxis, NewAxisTakesTheFirstFreeNameAndTheDefaults)
{
    struct Case {
        std::vector<const char*> taken; // names in the model already, on the component, a junction and axes
        const char* name;
    };
    const Case cases[] = {{{}, "NEW_NAME"},
                          {{"NEW_NAME"}, "NEW_NAME_1"},
                          {{"NEW_NAME", "NEW_NAME_1"}, "NEW_NAME_1_2"},
                          {{"NEW_NAME", "NEW_NAME_1", "NEW_NAME_1_2"}, "NEW_NAME_1_2_3"},
                          {{"NEW_NAME", "NEW_NAME_2"}, "NEW_NAME_1"}};
    for (const Case& c : cases) {
        mtest::Fixture f;
        KimAxisModel m = MakeKimAxisModel(f);
        for (std::size_t k = 0; k < c.taken.size(); ++k) {
            // The second name goes to the junction and the rest to axes. This shows that the
            // search for a free name looks at junctions as well, although ValidateAxisName accepts
            // a junction's name.
            if (k == 1)
                m.junction->set_name(c.taken[k]);
            else
                KimAxisOnTable(m, c.taken[k]);
        }
        CB::SimKimAxisBuilder* b = CB::SimKimAxisBuilderFactory::Create(m.model, m.table, m.junction, nullptr);
        EXPECT_STREQ(b->GetAxisName(), c.name);
        // Clears the host's state before the next round builds its own fixture and model.
        HOST_reset();
    }

    // The default velocity depends on the part's units: 400 for this inch part and 10000 once its
    // units are set to 0.
    mtest::Fixture inch(mtest::Fixture::Inch);
    KimAxisModel m = MakeKimAxisModel(inch);
    CB::SimKimAxisBuilder* b = CB::SimKimAxisBuilderFactory::Create(m.model, m.table, m.junction, nullptr);
    EXPECT_EQ(b->GetAxisDirection(), 0);
    EXPECT_EQ(b->GetAxisMotion(), 0);
    EXPECT_EQ(b->GetInitValue(), 0);
    EXPECT_FALSE(b->GetAxisLimits());
    EXPECT_EQ(b->GetUpperLimit(), 100);
    EXPECT_EQ(b->GetLowerLimit(), -100);
    EXPECT_EQ(b->GetMaxVelocity(), 400);
    EXPECT_EQ(b->GetSimKim(), m.model);
    EXPECT_EQ(b->GetParent(), m.table);
    EXPECT_EQ(b->GetJunction(), m.junction);
    // No axis exists before the commit; the builder holds just the values for one.
    EXPECT_EQ(b->GetAxis(), nullptr);
    EXPECT_EQ(mtest::JournalName(b), "SIM.KinematicAxisBuilder");
    HOST_set_part_units(inch.part(), 0);
    // The units are looked up when a builder is made, so the change is checked on a new one.
    EXPECT_EQ(CB::SimKimAxisBuilderFactory::Create(m.model, m.table, m.junction, nullptr)->GetMaxVelocity(), 10000);
    // Without a model every name is free.
    EXPECT_STREQ(CB::SimKimAxisBuilderFactory::Create(nullptr, m.table, m.junction, nullptr)->GetAxisName(), "NEW_NAME");
}

// One missing input leaves the whole builder unfilled. Even the model that was passed in is not
// stored, and the velocity stays 0 instead of the default for the units.
TEST(SimKimAxis, WithoutParentOrJunctionNothingIsTaken)
{
    mtest::Fixture f;
    KimAxisModel m = MakeKimAxisModel(f);
    for (CB::SimKimAxisBuilder* b : {CB::SimKimAxisBuilderFactory::Create(m.model, nullptr, m.junction, nullptr),
                                     CB::SimKimAxisBuilderFactory::Create(m.model, m.table, nullptr, nullptr)}) {
        EXPECT_STREQ(b->GetAxisName(), "");
        EXPECT_EQ(b->GetSimKim(), nullptr);
        EXPECT_EQ(b->GetMaxVelocity(), 0);
        // The empty name is reported first, ahead of the zero velocity.
        EXPECT_EQ(b->validate_nothrow(), 3779303);
    }
}

// Directions 1 to 6 become 0 to 5, and the others tried, 0 and 7, become 0. The motion comes from
// type and flag together: type 1 gives 0 with the flag and 2 without, type 2 gives 1 with it and 3
// without, and types 0 and 3 give 0.
TEST(SimKimAxis, AnAxisIsReadThroughTheTables)
{
    struct Case {
        int direction;
        int type;
        // Value of the axis's flag number 1, which tells apart two motions of the same type.
        bool flag;
        int builderDirection;
        int motion;
    };
    const Case cases[] = {{1, 1, true, 0, 0},  {2, 1, false, 1, 2}, {3, 2, true, 2, 1}, {4, 2, false, 3, 3},
                          {5, 3, true, 4, 0},  {6, 0, false, 5, 0}, {7, 1, true, 0, 0}, {0, 2, false, 0, 3}};
    mtest::Fixture f;
    KimAxisModel m = MakeKimAxisModel(f);
    for (const Case& c : cases) {
        // Each round adds one more axis called "A" to the same table. That does no harm here,
        // because an existing axis's name is read without being checked.
        SV_KIM_degof* axis = KimAxisOnTable(m, "A");
        axis->set_direction(c.direction);
        axis->set_type(c.type);
        axis->set_flag(1, c.flag);
        // These values differ from the defaults of a new axis, so a builder that ignored the axis
        // would fail below.
        axis->set_init_value(5), axis->set_limits(true), axis->set_upper_limit(7), axis->set_lower_limit(-3);
        axis->set_velocity(250);
        CB::SimKimAxisBuilder* b = CB::SimKimAxisBuilderFactory::Create(m.model, m.table, m.junction, axis);
        EXPECT_EQ(b->GetAxisDirection(), c.builderDirection) << c.direction;
        EXPECT_EQ(b->GetAxisMotion(), c.motion) << c.type << c.flag;
        EXPECT_STREQ(b->GetAxisName(), "A");
        EXPECT_EQ(b->GetInitValue(), 5);
        EXPECT_TRUE(b->GetAxisLimits());
        EXPECT_EQ(b->GetUpperLimit(), 7);
        EXPECT_EQ(b->GetLowerLimit(), -3);
        EXPECT_EQ(b->GetMaxVelocity(), 250);
        EXPECT_EQ(b->GetAxis(), axis);
    }
}

// A name is trimmed and then checked, and the comparison with other axes ignores case. Each kind
// of failure has its own number, so a test can tell which rule was broken.
TEST(SimKimAxis, NamesAreCheckedUpperCasedAndTrimmed)
{
    mtest::Fixture f;
    KimAxisModel m = MakeKimAxisModel(f);
    SV_KIM_degof* x = KimAxisOnTable(m, "X");
    CB::SimKimAxisBuilder* b = CB::SimKimAxisBuilderFactory::Create(m.model, m.table, m.junction, nullptr);
    struct Case {
        std::string name;
        int number;
    };
    // Up to 29 characters are accepted, counted after trimming. 3779303 means nothing is left,
    // 3779306 too long, 3779305 a leading underscore, 3779304 a character that is not allowed,
    // such as an inner blank or "$", and 3779330 a name another axis has.
    const Case cases[] = {
        {"", 3779303},
        {"   ", 3779303},
        {std::string(29, 'A'), 0},
        {std::string(30, 'A'), 3779306},
        {" " + std::string(29, 'a') + " ", 0}, // the blanks do not count
        {"_a", 3779305},
        {"a b", 3779304},
        {"A$", 3779304},
        {"x", 3779330},      // another axis's name, in any case
        {" X ", 3779330},
        {"TABLE", 0},        // a component's name is no axis
        {"TABLE_J", 0},
        {"Y", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(b->ValidateAxisName(c.name.c_str()), c.number) << "'" << c.name << "'";

    // Its own name is valid for the edited axis.
    CB::SimKimAxisBuilder* editing = CB::SimKimAxisBuilderFactory::Create(m.model, m.table, m.junction, x);
    // The same text gave 3779330 on the builder above, which edits no axis. Here "x" matches the
    // very axis being edited and is accepted.
    EXPECT_EQ(editing->ValidateAxisName("x"), 0);
    EXPECT_EQ(editing->validate_nothrow(), 0);
}

TEST(SimKimAxis, LimitsVelocityAndJunctionAreChecked)
{
    mtest::Fixture f;
    KimAxisModel m = MakeKimAxisModel(f);
    CB::SimKimAxisBuilder* b = CB::SimKimAxisBuilderFactory::Create(m.model, m.table, m.junction, nullptr);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->SetAxisName(" ");
    // The name is checked before the values set below, so later checks need a valid name to be
    // reached.
    EXPECT_EQ(b->validate_nothrow(), 3779303); // the name first
    b->SetAxisName("Z");

    // Equal limits: motions 0 and 2 always fail, 1 and 3 only with the limits on.
    b->SetUpperLimit(10);
    b->SetLowerLimit(10);
    struct Case {
        int motion;
        bool limits;
        int number;
    };
    // Motion 5 is outside the four known ones and is treated like 1 and 3 when the limits are off:
    // equal limits pass.
    const Case cases[] = {{0, false, 3779331}, {2, false, 3779331}, {1, false, 0},       {3, false, 0},
                          {1, true, 3779331},  {3, true, 3779331},  {0, true, 3779331}, {5, false, 0}};
    for (const Case& c : cases) {
        b->SetAxisMotion(static_cast<AxisMotion>(c.motion));
        b->SetAxisLimits(c.limits);
        EXPECT_EQ(b->validate_nothrow(), c.number) << c.motion << " " << c.limits;
    }
    b->SetAxisMotion(static_cast<AxisMotion>(0));
    // A gap of 2e-10 is already enough, so the check works with a very small tolerance. Motion 0
    // is used because it checks the limits even when they are switched off.
    b->SetUpperLimit(10 + 2e-10);
    EXPECT_EQ(b->validate_nothrow(), 0);

    // The velocity has a similar lower bound: 0.5e-10 fails and 1e-10 passes.
    b->SetMaxVelocity(0.5e-10);
    EXPECT_EQ(b->validate_nothrow(), 3779332);
    b->SetMaxVelocity(1e-10);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->SetJunction(nullptr);
    EXPECT_EQ(b->validate_nothrow(), 3779333);
    // The commit runs the same checks and raises the first failure before it touches the model, so
    // the table still has no axis.
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3779333);
    EXPECT_TRUE(m.table->ask_axes().empty());
}

// The reverse of the reading table: motions 0 and 2 are written as type 1, 1 and 3 as type 2, and
// the flag is set for 0 and 1. Motion 1 with limits on and initial value 5 gives type 2, flag
// true, initial value 0 and limits on.
TEST(SimKimAxis, CommitWritesTheModelsAxisAndAddsItToTheParent)
{
    struct Case {
        int motion;
        bool limits;
        int type;
        bool flag;
        // The initial value reaches the axis for motions 0 and 2; for 1 and 3 a zero is written
        // instead.
        double initWritten;
        // Motions 0 and 2 get limits even with the switch off, while 1 and 3 follow the switch.
        bool limitsWritten;
    };
    const Case cases[] = {{0, false, 1, true, 5, true},  {1, false, 2, true, 0, false}, {2, false, 1, false, 5, true},
                          {3, true, 2, false, 0, true},  {1, true, 2, true, 0, true},   {3, false, 2, false, 0, false}};
    for (const Case& c : cases) {
        mtest::Fixture f;
        KimAxisModel m = MakeKimAxisModel(f);
        CB::SimKimAxisBuilder* b = CB::SimKimAxisBuilderFactory::Create(m.model, m.table, m.junction, nullptr);
        b->SetAxisName(" ab ");
        b->SetAxisMotion(static_cast<AxisMotion>(c.motion));
        b->SetAxisLimits(c.limits);
        b->SetInitValue(5);
        b->SetUpperLimit(50), b->SetLowerLimit(-20), b->SetMaxVelocity(300);
        // The commit answers with a tag, which has to be turned back into the object before its
        // attributes can be read.
        auto* axis = static_cast<SV_KIM_degof*>(TAG_ask_pointer_of_tag(b->commit()));
        ASSERT_NE(axis, nullptr);
        EXPECT_STREQ(axis->ask_name(), "AB");
        EXPECT_EQ(axis->ask_type(), c.type) << c.motion;
        EXPECT_EQ(axis->ask_flag(1), c.flag) << c.motion;
        EXPECT_EQ(axis->ask_init_value(), c.initWritten) << c.motion;
        EXPECT_EQ(axis->ask_limits(), c.limitsWritten) << c.motion << " " << c.limits;
        // Both limit values are written even where the limits themselves are off.
        EXPECT_EQ(axis->ask_upper_limit(), 50);
        EXPECT_EQ(axis->ask_lower_limit(), -20);
        EXPECT_EQ(axis->ask_velocity(), 300);
        EXPECT_EQ(axis->ask_junction(), m.junction);
        EXPECT_EQ(axis->ask_csys(), m.junction->ask_csys());
        EXPECT_EQ(m.table->ask_axes(), (std::vector<SV_KIM_degof*>{axis}));
        HOST_reset();
    }
}

TEST(SimKimAxis, CommitWritesDirectionPlusOneAndSixForAnyOther)
{
    mtest::Fixture f;
    KimAxisModel m = MakeKimAxisModel(f);
    SV_KIM_degof* axis = KimAxisOnTable(m, "B");
    axis->set_flag(1, true);
    // A type outside the reading table. It is taken as motion 0, so the commits below write type 1
    // in its place.
    axis->set_type(5);
    CB::SimKimAxisBuilder* b = CB::SimKimAxisBuilderFactory::Create(m.model, m.table, m.junction, axis);
    for (int direction : {0, 1, 2, 3, 4, 5, -1, 9}) {
        b->SetAxisDirection(static_cast<AxisDirection>(direction));
        EXPECT_EQ(b->commit(), axis->GetObjectTag());
        // Directions 0 to 4 are raised by one, so 4 gives 5. The values 5, -1 and 9 all give 6.
        EXPECT_EQ(axis->ask_direction(), direction >= 0 && direction <= 4 ? direction + 1 : 6) << direction;
    }
    // The edited axis stays the one on the table; the commit neither copies nor moves it.
    EXPECT_EQ(m.table->ask_axes(), (std::vector<SV_KIM_degof*>{axis}));
    EXPECT_EQ(axis->ask_type(), 1);
}

TEST(SimKimAxis, UndoTakesBackLoggedSettersButNotTheThreeUnloggedOnes)
{
    mtest::Fixture f;
    KimAxisModel m = MakeKimAxisModel(f);
    SV_KIM_component* other = SV_KIM_component_create("OTHER");
    CB::SimKimAxisBuilder* b = CB::SimKimAxisBuilderFactory::Create(m.model, m.table, m.junction, nullptr);
    // The mark comes after creation, so the undo leads back to the defaults and to the model,
    // parent and junction passed in.
    UNDO_PYX_mark_t mark = f.mark();
    b->SetAxisName("Q"), b->SetJunctionName("J"), b->SetInitValue(1), b->SetAxisLimits(true), b->SetUpperLimit(1);
    b->SetLowerLimit(-1), b->SetStepSize(2), b->SetCurrentValue(3), b->SetMaxVelocity(4), b->SetSimKim(nullptr);
    // This axis is on no component; it just gives the setter something other than null to store.
    b->SetParent(other), b->SetJunction(nullptr), b->SetAxis(SV_KIM_degof_create("D"));
    f.undo_to(mark);
    EXPECT_STREQ(b->GetAxisName(), "NEW_NAME");
    EXPECT_STREQ(b->GetJunctionName(), "");
    EXPECT_EQ(b->GetInitValue(), 0);
    EXPECT_FALSE(b->GetAxisLimits());
    EXPECT_EQ(b->GetUpperLimit(), 100);
    EXPECT_EQ(b->GetLowerLimit(), -100);
    EXPECT_EQ(b->GetStepSize(), 0);
    EXPECT_EQ(b->GetCurrentValue(), 0);
    EXPECT_EQ(b->GetMaxVelocity(), 10000);
    EXPECT_EQ(b->GetSimKim(), m.model);
    EXPECT_EQ(b->GetParent(), m.table);
    EXPECT_EQ(b->GetJunction(), m.junction);
    EXPECT_EQ(b->GetAxis(), nullptr);

    // One setter per mark, so each undo has a single change it could take back and none of the
    // three hides behind another.
    for (int which = 0; which < 3; ++which) {
        mark = f.mark();
        if (which == 0)
            b->SetJunctionSelection(static_cast<CB::SimKimAxisBuilder::JunctionSelectionType>(2));
        else if (which == 1)
            b->SetAxisDirection(static_cast<AxisDirection>(3));
        else
            b->SetAxisMotion(static_cast<AxisMotion>(1));
        f.undo_to(mark);
    }
    EXPECT_EQ(b->GetJunctionSelection(), 2);
    EXPECT_EQ(b->GetAxisDirection(), 3);
    EXPECT_EQ(b->GetAxisMotion(), 1);

    // A commit undone takes the new axis out of the model again.
    mark = f.mark();
    // The first undo brought back the name, junction and limits, so the builder passes its checks
    // here.
    b->commit();
    EXPECT_EQ(m.table->ask_axes().size(), 1u);
    f.undo_to(mark);
    EXPECT_TRUE(m.table->ask_axes().empty());
}
