// The editable kinematic model: components, pockets, junctions and axes, their tree, lookups, deletion and undo.
#include "dostrel/om.hpp"
#include "fendrel/undo.hpp"
#include "kelmora/part.hpp"
#include "support/fixtures.hpp"
#include "vetrix/kim.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
using KimModelNames = std::vector<std::string>;

// Copies the names in list order, so one comparison checks which components are there and in what
// order. The strings stay valid after a component is renamed or deleted. Every pointer is
// dereferenced, so the list must hold no null.
KimModelNames kimModelNamesOf(const std::vector<SV_KIM_component*>& components)
{
    KimModelNames names;
    for (const SV_KIM_component* c : components)
        names.emplace_back(c->ask_name());
    return names;
}

// The model has to be switched on for the part before it is fetched. The tests use the result
// without a null check.
SV_KIM* kimModelOfWorkPart(const mtest::Fixture& f)
{
    HOST_set_kim_model(f.part(), true);
    return HOST_kim_model(f.part());
}
} // namespace

TEST(KimModelHost, ComponentsFormATreeThatRefusesCycles)
{
    mtest::Fixture f;
    SV_KIM* model = kimModelOfWorkPart(f);
    SV_KIM_component* base = SV_KIM_component_create("BASE");
    SV_KIM_component* x = SV_KIM_component_create("X");
    SV_KIM_component* y = SV_KIM_component_create(nullptr);
    // A component created without a name answers an empty text, not a null pointer; EXPECT_STREQ
    // would fail on null.
    EXPECT_STREQ(y->ask_name(), "");
    y->set_name("Y");
    SV_KIM_add_component(model, base);
    base->add_child(x);
    x->add_child(y);
    // Only BASE was added to the model; X and Y are reached through it, each parent before its
    // child.
    EXPECT_EQ(kimModelNamesOf(SV_KIM_ask_all_components(model)), (KimModelNames{"BASE", "X", "Y"}));
    EXPECT_EQ(y->ask_parent(), x);
    EXPECT_EQ(base->ask_model(), model);
    // ask_model answers for a component at the model's top. X is in the tree, yet answers null
    // because it hangs below BASE.
    EXPECT_EQ(x->ask_model(), nullptr);

    // A component above, the component itself and null are refused.
    y->add_child(base);
    x->add_child(x);
    x->add_child(nullptr);
    // The refusals are silent, so the test looks at what stayed the same. Had y taken base, the
    // chain BASE, X, Y, BASE would be a loop and a walk over the tree would not end.
    EXPECT_EQ(base->ask_parent(), nullptr);
    EXPECT_EQ(kimModelNamesOf(x->ask_children()), (KimModelNames{"Y"}));

    // Moving takes the child out of its old place, also out of the model's top.
    base->add_child(y);
    // Y hung below X before. It is appended after the child already there, which gives X, Y.
    EXPECT_EQ(kimModelNamesOf(base->ask_children()), (KimModelNames{"X", "Y"}));
    EXPECT_TRUE(x->ask_children().empty());
    SV_KIM_add_component(model, y);
    // This lists the top components only, unlike SV_KIM_ask_all_components, so X does not show
    // although it is still below BASE.
    EXPECT_EQ(kimModelNamesOf(SV_KIM_ask_components(model)), (KimModelNames{"BASE", "Y"}));
    EXPECT_EQ(y->ask_parent(), nullptr);
    x->add_child(y);
    // The move works in the other direction too: going below X takes Y off the top list and clears
    // its model.
    EXPECT_EQ(kimModelNamesOf(SV_KIM_ask_components(model)), (KimModelNames{"BASE"}));
    EXPECT_EQ(y->ask_model(), nullptr);

    // The lookup goes down the tree (Y is two levels below the top) and minds upper and lower
    // case. A null model or a null name finds nothing.
    EXPECT_EQ(SV_KIM_find_component_by_name(model, "Y"), y);
    EXPECT_EQ(SV_KIM_find_component_by_name(model, "y"), nullptr);
    EXPECT_EQ(SV_KIM_find_component_by_name(nullptr, "Y"), nullptr);
    EXPECT_EQ(SV_KIM_find_component_by_name(model, nullptr), nullptr);
}

TEST(KimModelHost, ComponentValuesAndPocketValues)
{
    mtest::Fixture f;
    SV_KIM_component* c = SV_KIM_component_create("C");
    c->set_classes(0x4000);
    c->set_class(4);
    // set_class adds its bits to those already there: 0x4000 with 4 gives 0x4004. Clearing 0x4000
    // below leaves 4.
    EXPECT_EQ(c->ask_classes(), 0x4004);
    EXPECT_TRUE(c->is_of_class(0x4004));
    // An empty mask matches nothing. A plain test that all asked bits are set would answer true
    // for 0.
    EXPECT_FALSE(c->is_of_class(0));
    c->clear_class(0x4000);
    EXPECT_EQ(c->ask_classes(), 4);

    // Texts of any content keep their order; lists go empty at once.
    c->add_user_class("A:1");
    c->add_user_class("");
    c->add_user_class(nullptr);
    c->add_user_class("12:x");
    // Null is stored as an empty text and not dropped, so four calls give four entries.
    EXPECT_EQ(c->ask_user_classes(), (KimModelNames{"A:1", "", "", "12:x"}));
    c->remove_all_user_classes();
    EXPECT_TRUE(c->ask_user_classes().empty());
    c->add_channel("CH1");
    c->add_channel("CH2");
    EXPECT_EQ(c->ask_channels(), (KimModelNames{"CH1", "CH2"}));
    c->remove_all_channels();
    EXPECT_TRUE(c->ask_channels().empty());

    c->add_geometry(17);
    c->add_geometry(NULL_TAG);
    c->add_geometry(18);
    // Unlike the texts above, a null tag is dropped: three calls leave two entries.
    EXPECT_EQ(c->ask_geometry(), (std::vector<tag_t>{17, 18}));
    c->remove_all_geometry();
    EXPECT_TRUE(c->ask_geometry().empty());
    c->set_text_identifier("D7");
    EXPECT_STREQ(c->ask_text_identifier(), "D7");

    SIM_KIM_pocket* pocket = SIM_KIM_pocket_create("P");
    SIM_KIM_tool* tool = SIM_KIM_tool_create("T");
    // The first argument is the class asked about, the second the base it may derive from. A tool
    // is a component but not a pocket, so code that looks for pockets by class passes over tools
    // and plain components.
    EXPECT_TRUE(VORN::OM::IsSubClass(pocket->GetClassId(), SIM_KIM_pocketClassId));
    EXPECT_FALSE(VORN::OM::IsSubClass(tool->GetClassId(), SIM_KIM_pocketClassId));
    EXPECT_FALSE(VORN::OM::IsSubClass(c->GetClassId(), SIM_KIM_pocketClassId));
    EXPECT_TRUE(VORN::OM::IsSubClass(tool->GetClassId(), SV_KIM_component::ClassId));
    EXPECT_EQ(pocket->ask_adjust_register_type(), 0);
    // Whether an angle is set is kept apart from its value, so a pocket without an angle can be
    // told from one whose angle is 0.
    EXPECT_FALSE(pocket->has_work_pos_angle());
    pocket->add_holding_system("HSK63");
    pocket->add_holding_system("SK40");
    pocket->set_adjust_register_type(1);
    // The two registers get different numbers, 12 and 7, so that a mix-up between them would show
    // below.
    pocket->set_adjust_register(12);
    pocket->set_cutcom_register_type(1);
    pocket->set_cutcom_register(7);
    pocket->set_work_pos_angle(true, 45.0);
    EXPECT_EQ(pocket->ask_holding_systems(), (KimModelNames{"HSK63", "SK40"}));
    EXPECT_EQ(pocket->ask_adjust_register(), 12);
    EXPECT_EQ(pocket->ask_cutcom_register_type(), 1);
    EXPECT_EQ(pocket->ask_cutcom_register(), 7);
    EXPECT_TRUE(pocket->has_work_pos_angle());
    EXPECT_EQ(pocket->ask_work_pos_angle(), 45.0);
    pocket->remove_all_holding_systems();
    EXPECT_TRUE(pocket->ask_holding_systems().empty());
}

TEST(KimModelHost, JunctionsAndAxesBelongToOneComponentAndAreFoundByName)
{
    mtest::Fixture f;
    SV_KIM* model = kimModelOfWorkPart(f);
    SV_KIM_component* head = SV_KIM_component_create("HEAD");
    SV_KIM_component* table = SV_KIM_component_create("TABLE");
    SV_KIM_add_component(model, head);
    head->add_child(table);

    SV_KIM_junction* j = SV_KIM_junction_create("J1");
    j->set_csys(41);
    j->set_classes(8);
    j->set_class(2);
    // The class bits of a junction add up as those of a component do: 8 with 2 gives 10.
    EXPECT_EQ(j->ask_classes(), 10);
    head->add_junction(j);
    table->add_junction(j); // moves
    // The move has to clear the old owner's list as well, or the junction would be listed under
    // two components while ask_component names only one.
    EXPECT_TRUE(head->ask_junctions().empty());
    ASSERT_EQ(table->ask_junctions().size(), 1u);
    EXPECT_EQ(j->ask_component(), table);

    SV_KIM_degof* axis = SV_KIM_degof_create("X");
    axis->set_direction(3);
    axis->set_type(2);
    axis->set_flag(1, true);
    axis->set_flag(33, true);
    axis->set_init_value(5), axis->set_limits(true), axis->set_upper_limit(100), axis->set_lower_limit(-100);
    axis->set_velocity(400);
    // The axis may refer to a junction before it belongs to a component itself; the coordinate
    // system is handed over separately from the junction.
    axis->set_junction(j, 41);
    table->add_axis(axis);
    EXPECT_TRUE(axis->ask_flag(1));
    EXPECT_FALSE(axis->ask_flag(2));
    // Setting flag 33 has no effect and raises nothing. Flag 1 is set at this point, so a number
    // wrapped at 32 bits (33 - 32 = 1) would answer true here.
    EXPECT_FALSE(axis->ask_flag(33));
    axis->set_flag(1, false);
    EXPECT_FALSE(axis->ask_flag(1));
    EXPECT_EQ(axis->ask_junction(), j);
    EXPECT_EQ(axis->ask_csys(), 41u);
    EXPECT_EQ(axis->ask_component(), table);

    // One lookup covers components, junctions and axes, also those of a component below the top.
    EXPECT_EQ(SV_KIM_find_object_by_name(model, "TABLE"), table);
    EXPECT_EQ(SV_KIM_find_object_by_name(model, "J1"), j);
    EXPECT_EQ(SV_KIM_find_object_by_name(model, "X"), axis);
    EXPECT_EQ(SV_KIM_find_object_by_name(model, "NONE"), nullptr);
    // Gives the object back as an axis, or null if it is something else. Null is accepted, so the
    // result of a failed lookup can be passed on directly.
    EXPECT_EQ(SV_KIM_ask_degof_of_object(SV_KIM_find_object_by_name(model, "X")), axis);
    EXPECT_EQ(SV_KIM_ask_degof_of_object(j), nullptr);
    EXPECT_EQ(SV_KIM_ask_degof_of_object(nullptr), nullptr);
    // Objects attached nowhere are not in the model.
    SV_KIM_degof_create("LOOSE");
    EXPECT_EQ(SV_KIM_find_object_by_name(model, "LOOSE"), nullptr);

    // The junction goes before the axis so that the axis can still be asked: deletion clears the
    // reference held by the axis as well as the component's list.
    SV_KIM_junction_delete(j);
    EXPECT_TRUE(table->ask_junctions().empty());
    EXPECT_EQ(axis->ask_junction(), nullptr);
    SV_KIM_degof_delete(axis);
    EXPECT_TRUE(table->ask_axes().empty());
}

TEST(KimModelHost, HandOverAndDeletionOfAComponent)
{
    mtest::Fixture f;
    SV_KIM* model = kimModelOfWorkPart(f);
    SIM_KIM_pocket* old = SIM_KIM_pocket_create("P1");
    SV_KIM_add_component(model, old);
    SV_KIM_component* child = SV_KIM_component_create("CHILD");
    old->add_child(child);
    SV_KIM_junction* j = SV_KIM_junction_create("J");
    old->add_junction(j);
    SV_KIM_degof* axis = SV_KIM_degof_create("A");
    old->add_axis(axis);
    old->add_geometry(33);

    SV_KIM_component* fresh = SV_KIM_component_create("P1");
    old->hand_over_contents(child); // below it: refused
    // CHILD is itself part of what would be handed over and would end up below itself, so the tree
    // stays as it was.
    EXPECT_EQ(child->ask_parent(), old);
    SV_KIM_add_component(model, fresh);
    old->hand_over_contents(fresh);
    EXPECT_EQ(kimModelNamesOf(fresh->ask_children()), (KimModelNames{"CHILD"}));
    // Junctions and axes must name their new owner too, not just appear in its lists.
    EXPECT_EQ(j->ask_component(), fresh);
    EXPECT_EQ(axis->ask_component(), fresh);
    EXPECT_EQ(fresh->ask_geometry(), (std::vector<tag_t>{33}));
    EXPECT_TRUE(old->ask_children().empty() && old->ask_junctions().empty() && old->ask_axes().empty());
    EXPECT_TRUE(old->ask_geometry().empty());

    // The tag is read while the object lives. Afterwards the pointer must not be used, but the tag
    // can still be looked up and gives null.
    const tag_t oldTag = old->GetObjectTag();
    SV_KIM_component_delete(old);
    EXPECT_EQ(TAG_ask_pointer_of_tag(oldTag), nullptr);
    // Both components were named P1, so the single entry left is the new one.
    EXPECT_EQ(kimModelNamesOf(SV_KIM_ask_components(model)), (KimModelNames{"P1"}));

    // A component goes with its children, junctions and axes.
    const tag_t childTag = child->GetObjectTag(), jTag = j->GetObjectTag(), axisTag = axis->GetObjectTag();
    // The contents outlived the deletion of the old component because they had been handed over
    // first; now they belong to this one and go with it.
    SV_KIM_component_delete(fresh);
    EXPECT_TRUE(SV_KIM_ask_components(model).empty());
    for (tag_t t : {childTag, jTag, axisTag})
        EXPECT_EQ(TAG_ask_pointer_of_tag(t), nullptr) << t;
    SV_KIM_component_delete(nullptr);
}

TEST(KimModelHost, UndoGivesTheModelBack)
{
    mtest::Fixture f;
    SV_KIM* model = kimModelOfWorkPart(f);
    SIM_KIM_pocket* pocket = SIM_KIM_pocket_create("P");
    SV_KIM_add_component(model, pocket);
    pocket->add_holding_system("HSK");
    SV_KIM_junction* j = SV_KIM_junction_create("J");
    pocket->add_junction(j);

    int status = 0;
    // What was built above is the state the undo must return to; everything below the mark is
    // taken back.
    const UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "kim", &status);
    pocket->set_name("Q");
    pocket->add_holding_system("SK");
    pocket->set_work_pos_angle(true, 30);
    SV_KIM_component* added = SV_KIM_component_create("NEW");
    pocket->add_child(added);
    SV_KIM_junction_delete(j);
    // With this the changes cover values, lists, a new object, a deleted one and the model's own
    // top list.
    SV_KIM_remove_component(model, pocket);
    UNDO_PYX_undo_to_mark(mark, nullptr);

    EXPECT_STREQ(pocket->ask_name(), "P");
    EXPECT_EQ(pocket->ask_holding_systems(), (KimModelNames{"HSK"}));
    EXPECT_FALSE(pocket->has_work_pos_angle());
    EXPECT_TRUE(pocket->ask_children().empty());
    ASSERT_EQ(pocket->ask_junctions().size(), 1u);
    // The deleted junction is back in the list, and its link to the component is restored with it.
    EXPECT_EQ(pocket->ask_junctions()[0]->ask_component(), pocket);
    // Pointers are compared, not names: the pocket comes back as the same object, so pointers to
    // it stay good across the undo.
    EXPECT_EQ(SV_KIM_ask_components(model), (std::vector<SV_KIM_component*>{pocket}));
    EXPECT_EQ(pocket->ask_model(), model);
}

TEST(KimModelHost, NameValidationAnswersTheScriptUntilTheReset)
{
    EXPECT_EQ(SV_KIM_name_validate("ANY"), 0);
    // The same name gets a different answer in each round, so the answer comes from the script and
    // not from the name.
    for (int answer : {1, 3, 4, 5, 7}) {
        HOST_set_kim_name_validate(answer);
        EXPECT_EQ(SV_KIM_name_validate("ANY"), answer);
    }
    HOST_reset();
    // After the reset the answer is 0 again, even for a null name.
    EXPECT_EQ(SV_KIM_name_validate(nullptr), 0);
}
