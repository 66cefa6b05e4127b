// Components of the machine's kinematic model: the builder's class operations and name lists, what it reads of a
// component, its validation, whether a machine tool uses the model, and what a commit makes of the model: new tools
// and pockets, replaced components, the machining attribute of the geometry and the junctions.
#include "corvane/ncmct.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/journal_reads.hpp"
#include "dostrel/memory.hpp"
#include "ferlow/color.hpp"
#include "jurrin/display_services.hpp"
#include "kelmora/entity_display.hpp"
#include "kelmora/list.hpp"
#include "kelmora/update.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/entity_attributes.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_SimKimComponentBuilder.hpp"
#include "toolpath/CamBuilder_SimKimJunctionSeedBuilder.hpp"
#include "varsk/occurrence.hpp"
#include "vetrix/kim.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// Each test gets its own fixture object, with a work part that already has a kinematic model. The
// helpers build components, pockets and junctions straight through the model's functions, not
// through the builder, so the starting state of a test does not depend on the code it checks.
class SimKimComponentTest : public ::testing::Test {
protected:
    SimKimComponentTest()
    {
        // The model has to be switched on before it is fetched, or the pointer kept here would not
        // be the part's model. NoModelRaisesOne switches it off again for its own case.
        HOST_set_kim_model(f.part(), true);
        model = HOST_kim_model(f.part());
    }
    // A component at the model's top (or below parent).
    SV_KIM_component* Component(const char* name, int classes, SV_KIM_component* parent = nullptr)
    {
        // Creating a component does not place it. It is placed once below, either under the parent
        // or at the model's top.
        SV_KIM_component* c = SV_KIM_component_create(name);
        c->set_classes(classes);
        if (parent)
            parent->add_child(c);
        else
            SV_KIM_add_component(model, c);
        return c;
    }
    // Makes an object of the pocket type itself, which a plain component with class 8 or 1024 is
    // not. EditingReadsTheComponent depends on that difference. The parent is required here, there
    // is no fallback to the model's top.
    SIM_KIM_pocket* Pocket(const char* name, int classes, SV_KIM_component* parent)
    {
        SIM_KIM_pocket* p = SIM_KIM_pocket_create(name);
        p->set_classes(classes);
        parent->add_child(p);
        return p;
    }
    // The pointer returned lets a test check after a commit that the very same junction is still
    // in use, not a copy of it.
    SV_KIM_junction* Junction(SV_KIM_component* on, const char* name, tag_t csys)
    {
        SV_KIM_junction* j = SV_KIM_junction_create(name);
        j->set_csys(csys);
        on->add_junction(j);
        return j;
    }
    // A junction builder of the component's list for the junction (null: a new one) with that system.
    CB::SimKimJunctionSeedBuilder* JunctionBuilder(CB::SimKimComponentBuilder* b, SV_KIM_junction* junction,
                                                   tag_t csys)
    {
        // The junction builder is created on the component that b edits at this moment, which is
        // null for a new component that has not been committed. Only a new junction is given a
        // name, since the builder of an existing one has read its name already.
        CB::SimKimJunctionSeedBuilder* j = CB::SimKimJunctionSeedBuilderFactory::Create(b->GetComponent(), junction);
        if (!junction)
            j->SetJunctionName("J_NEW");
        // The system is set even for an existing junction. Passing the junction's own system
        // stands for no change, passing another one stands for a replacement.
        j->SetJunctionCsys(csys);
        b->GetJunctionList()->append(j);
        return j;
    }
    // Keeps the order of the components, so the comparisons also check their sequence, and a
    // failure prints names instead of addresses.
    static std::vector<std::string> Names(const std::vector<SV_KIM_component*>& components)
    {
        std::vector<std::string> names;
        for (const SV_KIM_component* c : components)
            names.push_back(c->ask_name());
        return names;
    }

    mtest::Fixture f;
    // Filled in the constructor's body. Component() needs it when no parent is given.
    SIM_KIM_model* model = nullptr;
};

// ---- Class operations and lists of the builder's own values.

TEST_F(SimKimComponentTest, SystemClassOperations)
{
    // One row is the class mask before, the operation with its class c, and the mask expected
    // after.
    struct Case {
        int before;
        bool add;
        int c;
        int after;
    };
    // Some classes push out others or bring one along. Adding 32 to 0x7 drops 1, 2 and 4 and gives
    // 32 | 128 = 160; adding 0x4000 brings 4; adding 2 replaces 1. Removing 128 also takes the
    // class that goes with it, but only one: from 32 | 64 | 128 it takes 32 and leaves 64, while
    // 64 goes when 32 is not there. Removing a class that is not set, as 16 from 8, changes
    // nothing.
    const Case cases[] = {
        {0x7, true, 32, 32 | 128},          {0x7, true, 64, 64 | 128},     {0, true, 0x4000, 0x4000 | 4},
        {1, true, 2, 2},                    {32 | 128, false, 128, 0},     {64 | 128, false, 128, 0},
        {32 | 64 | 128, false, 128, 64},    {8 | 4, false, 4, 8},          {8, false, 16, 8},
    };
    CB::SimKimComponentBuilder* b = CB::SimKimComponentBuilderFactory::Create(nullptr, nullptr);
    // One builder serves every row. That works because SetSystemClasses overwrites the whole mask,
    // so no row sees the result of the one before.
    for (const Case& c : cases) {
        b->SetSystemClasses(c.before);
        c.add ? b->AddSystemClass(c.c) : b->RemoveSystemClass(c.c);
        EXPECT_EQ(b->GetSystemClasses(), c.after) << c.before << (c.add ? " + " : " - ") << c.c;
    }
}

// The three name lists behave alike: unique adds, first-equal removal, rename as remove then add, element access.
TEST_F(SimKimComponentTest, NameListsKeepNamesUnique)
{
    using B = CB::SimKimComponentBuilder;
    // Holds one list's operations as member pointers, so that the same sequence runs on three sets
    // of methods. The text in what goes into the failure trace, without which a failing line would
    // not tell which list it was.
    struct NameList {
        const char* what;
        void (B::*add)(const char*);
        void (B::*remove)(const char*);
        void (B::*rename)(const char*, const char*);
        const char* (B::*get)(int) const;
        void (B::*set)(int, const char*);
        int (B::*count)() const;
        void (B::*setCount)(int);
    };
    const NameList lists[] = {
        {"user classes", &B::AddUserClass, &B::RemoveUserClass, &B::RenameUserClass, &B::GetUserClass,
         &B::SetUserClass, &B::GetNumberOfUserClasses, &B::SetNumberOfUserClasses},
        {"holding systems", &B::AddHoldingSystem, &B::RemoveHoldingSystem, &B::RenameHoldingSystem,
         &B::GetHoldingSystem, &B::SetHoldingSystem, &B::GetNumberOfHoldingSystems, &B::SetNumberOfHoldingSystems},
        {"channels", &B::AddChannelName, &B::RemoveChannelName, &B::RenameChannelName, &B::GetChannelName,
         &B::SetChannelName, &B::GetNumberOfChannels, &B::SetNumberOfChannels},
    };
    for (const NameList& l : lists) {
        SCOPED_TRACE(l.what);
        // A new builder for each list, because the first check below needs a list to which nothing
        // was ever added.
        B* b = CB::SimKimComponentBuilderFactory::Create(nullptr, nullptr);
        // Before the first add, reading gives an empty string. Once the list has been filled, an
        // index out of range raises 580100 instead, as checked further down.
        EXPECT_STREQ((b->*l.get)(0), ""); // no array yet
        (b->*l.add)("A");
        (b->*l.add)("B");
        (b->*l.add)("A");
        (b->*l.add)(nullptr);
        (b->*l.add)("C");
        // Five adds give three names, A, B and C: the second A is a duplicate and the null name is
        // ignored. The count is asserted because the reads below rely on it.
        ASSERT_EQ((b->*l.count)(), 3);
        (b->*l.rename)("A", "D"); // to the end
        (b->*l.remove)("X");
        (b->*l.remove)("B");
        // Renaming A removes it and adds D at the end, giving B, C, D. Removing the unknown X does
        // nothing and raises nothing, and removing B leaves C, D.
        ASSERT_EQ((b->*l.count)(), 2);
        EXPECT_STREQ((b->*l.get)(0), "C");
        EXPECT_STREQ((b->*l.get)(1), "D");
        (b->*l.set)(2, "E"); // appends at the length
        EXPECT_STREQ((b->*l.get)(2), "E");
        // Writing may go one place further than reading. With three names, index 3 would still be
        // accepted by the setter as an append, so 4 is the first index it refuses.
        EXPECT_EQ(mtest::ErrorNumber([&] { (b->*l.set)(4, "F"); }), 580100);
        // For reading, index 3 is already out of range when the list holds three names.
        EXPECT_EQ(mtest::ErrorNumber([&] { (b->*l.get)(3); }), 580100);
        (b->*l.setCount)(1);
        // Lowering the count cuts the list, here from three names to one.
        EXPECT_EQ((b->*l.count)(), 1);
    }
}

// Geometry is kept in order like the names, but the same tag may be in the list more than once, so
// a removal has to choose one of the equals.
TEST_F(SimKimComponentTest, GeometryList)
{
    CB::SimKimComponentBuilder* b = CB::SimKimComponentBuilderFactory::Create(nullptr, nullptr);
    const tag_t p1 = HOST_create_point(0, 0, 0), p2 = HOST_create_point(1, 0, 0);
    b->AddGeometry(p1);
    b->AddGeometry(p2);
    b->AddGeometry(p1);
    // The argument is a tag, not an index, and 0 matches nothing in the list. Read as an index it
    // would drop the first p1, the next line would drop the other, and the count below would be
    // one instead of two.
    b->RemoveGeometry(0);
    b->RemoveGeometry(p1); // the first only
    ASSERT_EQ(b->GetNumberOfGeometries(), 2);
    EXPECT_EQ(b->GetGeometry(0), p2);
    // The p1 that is left is the one added last. Its place after p2 shows that the removal took
    // the front one.
    EXPECT_EQ(b->GetGeometry(1), p1);
    // Starts at a value that no list can have, so the check of the count proves that the call
    // wrote it.
    int count = -1;
    unsigned int* tags = nullptr;
    b->GetGeometries(&count, &tags);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(tags[0], p2);
    EXPECT_EQ(tags[1], p1);
    // The array handed out belongs to the caller and is freed with SM_free. The pointer must not
    // be read again until the next GetGeometries call sets it.
    SM_free(tags);
    const unsigned int replacement[] = {p1};
    b->SetGeometries(1, replacement);
    EXPECT_EQ(b->GetNumberOfGeometries(), 1);
    // A zero count with a null array is the way to empty the list.
    b->SetGeometries(0, nullptr);
    b->GetGeometries(&count, &tags);
    EXPECT_EQ(count, 0);
    // An empty list gives a null array, so there is nothing to free after this second call.
    EXPECT_EQ(tags, nullptr);
    // A geometry list that was filled and then emptied raises on index 0. It does not answer with
    // a null tag.
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetGeometry(0); }), 580100);
    // Index 1 lies beyond the length of the empty list, so the setter refuses it as well.
    EXPECT_EQ(mtest::ErrorNumber([&] { b->SetGeometry(1, p1); }), 580100);
}

// ---- What a builder reads.

TEST_F(SimKimComponentTest, NewComponentDefaults)
{
    // Null for both arguments means no parent and no component to edit, so what is read here are
    // the starting values of a new component.
    CB::SimKimComponentBuilder* b = CB::SimKimComponentBuilderFactory::Create(nullptr, nullptr);
    EXPECT_STREQ(b->GetStringName(), "NEW_NAME");
    EXPECT_STREQ(b->GetDeviceID(), "NEW_NAME");
    EXPECT_EQ(b->GetHolderID(), 1);
    EXPECT_EQ(b->GetAdjustRegisterType(), 0);
    EXPECT_EQ(b->GetAdjustRegister(), 1);
    EXPECT_EQ(b->GetCutcomRegisterType(), 0);
    EXPECT_EQ(b->GetCutcomRegister(), 1);
    EXPECT_EQ(b->GetWorkPosAngle(), 0);
    EXPECT_EQ(b->GetAngle(), 0.0);
    EXPECT_EQ(b->GetSystemClasses(), 0);
    EXPECT_TRUE(b->GetEnableMachineZeroJunction());
    EXPECT_TRUE(b->GetEnableToolMountJunction());
    EXPECT_TRUE(b->GetEnableToolTipJunction());
    // Of the four enable flags this one starts off, the three for junctions start on.
    EXPECT_FALSE(b->GetEnableLatheWorkPlane());
    // Creating the builder does not look for a model. It is found later, when a commit has to
    // place a component without a parent.
    EXPECT_EQ(b->GetSimKimMain(), NULL_TAG);
    // The list exists from the start though it is empty. JunctionBuilder() appends to it without a
    // null check.
    ASSERT_NE(b->GetJunctionList(), nullptr);
    EXPECT_EQ(b->GetJunctionList()->count(), 0);
}

TEST_F(SimKimComponentTest, EditingReadsTheComponent)
{
    SV_KIM_component* turret = Component("TURRET", 0);
    SIM_KIM_pocket* pocket = Pocket("P1", 8, turret);
    // The identifier and the two registers get different numbers, 12, 7 and 9, so that a value
    // read from the wrong field would show.
    pocket->set_text_identifier("12");
    pocket->add_user_class("UC");
    pocket->add_channel("CH1");
    pocket->add_holding_system("HSK63");
    // Neither 0 nor 1 on purpose, to show below how the builder reads a stored type outside those
    // two.
    pocket->set_adjust_register_type(5);
    pocket->set_adjust_register(7);
    pocket->set_cutcom_register_type(0);
    pocket->set_cutcom_register(9);
    pocket->set_work_pos_angle(true, 45.0);
    const tag_t g = HOST_create_point(0, 0, 0);
    pocket->add_geometry(g);

    CB::SimKimComponentBuilder* b = CB::SimKimComponentBuilderFactory::Create(turret, pocket);
    EXPECT_STREQ(b->GetStringName(), "P1");
    EXPECT_EQ(b->GetSystemClasses(), 8);
    ASSERT_EQ(b->GetNumberOfGeometries(), 1);
    EXPECT_EQ(b->GetGeometry(0), g);
    EXPECT_STREQ(b->GetUserClass(0), "UC");
    EXPECT_STREQ(b->GetChannelName(0), "CH1");
    EXPECT_STREQ(b->GetHoldingSystem(0), "HSK63");
    EXPECT_STREQ(b->GetDeviceID(), "12");
    // The holder number is the text identifier read as a number, while the device identifier keeps
    // the same value as text.
    EXPECT_EQ(b->GetHolderID(), 12);
    EXPECT_EQ(b->GetAdjustRegisterType(), 1); // non-zero reads 1
    EXPECT_EQ(b->GetAdjustRegister(), 7);
    EXPECT_EQ(b->GetCutcomRegisterType(), 0);
    EXPECT_EQ(b->GetCutcomRegister(), 9);
    EXPECT_EQ(b->GetWorkPosAngle(), 1);
    EXPECT_EQ(b->GetAngle(), 45.0);

    // A device takes the register defaults; a pocket-kind component that is no pocket reads its identifier.
    SV_KIM_component* device = Component("HEAD", 4);
    // An identifier that is not a number. It is read as the device identifier only, and the holder
    // number stays at its default of 1.
    device->set_text_identifier("DEV");
    CB::SimKimComponentBuilder* d = CB::SimKimComponentBuilderFactory::Create(nullptr, device);
    EXPECT_STREQ(d->GetDeviceID(), "DEV");
    EXPECT_EQ(d->GetHolderID(), 1);
    EXPECT_EQ(d->GetAdjustRegister(), 1);
    EXPECT_EQ(d->GetCutcomRegister(), 1);
    SV_KIM_component* plain = Component("SLOT", 1024);
    plain->set_text_identifier("33");
    CB::SimKimComponentBuilder* s = CB::SimKimComponentBuilderFactory::Create(nullptr, plain);
    // This component is of the plain type, so the single identifier 33 supplies the holder number
    // and both register numbers. The pocket P1 above gave three separate values.
    EXPECT_EQ(s->GetHolderID(), 33);
    EXPECT_EQ(s->GetAdjustRegister(), 33);
    EXPECT_EQ(s->GetCutcomRegister(), 33);
    EXPECT_EQ(s->GetAdjustRegisterType(), 0);
    EXPECT_EQ(s->GetWorkPosAngle(), 0);
}

// ---- Validation and the model.

TEST_F(SimKimComponentTest, ValidationNumbers)
{
    // Two components are needed, because a name in use is allowed for the component that holds it
    // and refused for any other.
    SV_KIM_component* other = Component("OTHER", 0);
    SV_KIM_component* own = Component("OWN", 0);
    CB::SimKimComponentBuilder* b = CB::SimKimComponentBuilderFactory::Create(nullptr, own);
    // The builder starts with the name OWN read from its component. The search for duplicates has
    // to leave that component out, or an edit that keeps the name could never be committed.
    EXPECT_EQ(b->validate_nothrow(), 0); // its own name
    b->SetStringName("");
    EXPECT_EQ(b->validate_nothrow(), 3779303);
    b->SetStringName("NAME");
    // The answer is what the host is told to return from its name check, the number is what the
    // builder must make of it.
    struct Case {
        int answer;
        int number;
    };
    // Answer 1 gives the same number as an empty name, and 3, 4 and 5 give the three numbers after
    // it. Answer 2 counts as accepted, like 0. These two come last, so they also show that an
    // earlier refusal is not remembered.
    for (const Case& c : {Case{1, 3779303}, Case{3, 3779304}, Case{4, 3779305}, Case{5, 3779306}, Case{2, 0},
                          Case{0, 0}}) {
        HOST_set_kim_name_validate(c.answer);
        EXPECT_EQ(b->validate_nothrow(), c.number) << c.answer;
    }
    // Sets the answer back to accepted, so that the check for duplicates below does not depend on
    // which row came last.
    HOST_set_kim_name_validate(0);
    b->SetStringName(other->ask_name());
    EXPECT_EQ(b->validate_nothrow(), 3779320);
    // The commit validates first and raises the number that validate_nothrow only returns.
    EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3779320);
}

TEST_F(SimKimComponentTest, NoModelRaisesOne)
{
    // Undoes what the constructor of the test class switched on. The builder must be left without
    // a model to find.
    HOST_set_kim_model(f.part(), false);
    CB::SimKimComponentBuilder* b = CB::SimKimComponentBuilderFactory::Create(nullptr, nullptr);
    // In spite of its name, validate_nothrow does raise when there is no model. The numbers for a
    // bad name are returned, this one arrives as an exception.
    const VORN::ERROR::Exception e = mtest::Raised([&] { b->validate_nothrow(); });
    EXPECT_EQ(e.Number(), 1);
    EXPECT_EQ(e.Message(), "No SV MTB object.");
    // The refused commit asked the name's check and wrote nothing.
    mtest::Fixture::start_journal();
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 1);
    const std::vector<HOST_JournalEntry>& journal = HOST_journal();
    // Must hold before front() is used, which is undefined on an empty vector.
    ASSERT_FALSE(journal.empty());
    // The first entry shows the order within validation: the name is checked before the model is
    // looked for. NEW_NAME is the untouched default.
    EXPECT_EQ(journal.front().Line(), "SV_KIM_name_validate(NEW_NAME)");
    // Every call recorded up to the refusal has to be a read. A single write would mean that a
    // commit which failed had already changed something.
    for (std::size_t i = 0; i < journal.size(); ++i)
        EXPECT_TRUE(HOST_journal_is_read(i)) << journal[i].Line();
    HOST_journal_clear();
    // The same missing model that makes validation raise is answered here with a plain false.
    EXPECT_FALSE(b->IsSetupConfigurator());
    // Named models are used as given; one that is gone is none.
    HOST_set_kim_model(f.part(), true);
    // The part has its model again at this point, so the error that follows shows that the builder
    // does not fall back to it when the tag it was given leads to no model.
    b->SetSimKimMain(987654);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->validate_nothrow(); }), 1);
    b->SetSimKimMain(HOST_kim_model(f.part())->GetObjectTag());
    EXPECT_EQ(b->validate_nothrow(), 0);
}

TEST_F(SimKimComponentTest, SetupConfiguratorWhenAMachineToolUsesTheModel)
{
    // The one builder is asked three times while the surroundings change, so the answer has to be
    // worked out on each call and not kept from the first.
    CB::SimKimComponentBuilder* b = CB::SimKimComponentBuilderFactory::Create(nullptr, nullptr);
    EXPECT_FALSE(b->IsSetupConfigurator());
    NCMCT* tool = nullptr;
    NCMCT_lib_crea_and_rtrv_in_part(nullptr, "MACHINE", &tool);
    // A machine tool in the part is not enough by itself. It must also refer to this model, which
    // the next line sets up.
    EXPECT_FALSE(b->IsSetupConfigurator());
    HOST_set_ncmct_kinematic_model(tool, model->GetObjectTag());
    EXPECT_TRUE(b->IsSetupConfigurator());
}

// ---- Commit.

TEST_F(SimKimComponentTest, NewToolHasCuttingAndNonCuttingChildren)
{
    SV_KIM_component* spindle = Component("SPINDLE", 0);
    CB::SimKimComponentBuilder* b = CB::SimKimComponentBuilderFactory::Create(spindle, nullptr);
    b->SetStringName("T1");
    // Class 2 decides the type of the object that commit makes, SIM_KIM_tool, and with it the two
    // children.
    b->SetSystemClasses(2);
    b->AddUserClass("MILL");
    const tag_t tag = b->commit();
    auto* tool = static_cast<SV_KIM_component*>(TAG_ask_pointer_of_tag(tag));
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(VORN::OM::IsSubClass(tool->GetClassId(), SIM_KIM_tool::ClassId));
    // The builder takes over the component it has made, so another commit on it edits that
    // component and does not create a second one.
    EXPECT_EQ(b->GetComponent(), tool);
    EXPECT_EQ(b->GetSimKimMain(), NULL_TAG); // the parent placed it: no model was needed
    EXPECT_EQ(tool->ask_parent(), spindle);
    EXPECT_STREQ(tool->ask_name(), "T1");
    EXPECT_EQ(tool->ask_classes(), 2);
    EXPECT_EQ(tool->ask_user_classes(), std::vector<std::string>{"MILL"});
    ASSERT_EQ(Names(tool->ask_children()), (std::vector<std::string>{"CUTTING", "NON_CUTTING"}));
    // The order of the children and their classes matter together: class 2048 marks the cutting
    // child, which comes first. CuttingGeometryCarriesTheMachiningAttribute takes the two by
    // index.
    EXPECT_EQ(tool->ask_children()[0]->ask_classes(), 2048);
    EXPECT_EQ(tool->ask_children()[1]->ask_classes(), 0);

    // Without a parent the component goes to the model's top, and the model found is kept.
    CB::SimKimComponentBuilder* top = CB::SimKimComponentBuilderFactory::Create(nullptr, nullptr);
    top->SetStringName("BASE");
    top->AddSystemClass(0x4000);
    auto* base = static_cast<SV_KIM_component*>(TAG_ask_pointer_of_tag(top->commit()));
    ASSERT_NE(base, nullptr);
    // Class 4 was never added by hand. It came with 0x4000, as in the table of class operations.
    EXPECT_EQ(base->ask_classes(), 0x4000 | 4);
    EXPECT_STREQ(base->ask_text_identifier(), "NEW_NAME"); // the device identifier of class 4
    // Commit appends after the components already at the top. T1 is not listed, because it hangs
    // below SPINDLE.
    EXPECT_EQ(Names(SV_KIM_ask_components(model)), (std::vector<std::string>{"SPINDLE", "BASE"}));
    EXPECT_EQ(top->GetSimKimMain(), model->GetObjectTag());
}

TEST_F(SimKimComponentTest, CuttingGeometryCarriesTheMachiningAttribute)
{
    SV_KIM_component* spindle = Component("SPINDLE", 0);
    CB::SimKimComponentBuilder* t = CB::SimKimComponentBuilderFactory::Create(spindle, nullptr);
    t->SetStringName("T1");
    t->SetSystemClasses(2);
    // The tool is made by a commit and not by Component(), since it is the commit that creates its
    // cutting and non-cutting children.
    auto* tool = static_cast<SV_KIM_component*>(TAG_ask_pointer_of_tag(t->commit()));
    SV_KIM_component* cutting = tool->ask_children()[0];
    SV_KIM_component* nonCutting = tool->ask_children()[1];

    const tag_t blade = HOST_create_point(0, 0, 0), shank = HOST_create_point(0, 0, 1);
    // Without this the last check on shank would pass even if the commit of the non-cutting child
    // did nothing about the attribute.
    ES_add_attribute(shank, "TESKA_CAM_MACHINING_ATTR", "CUTTING"); // left from an earlier role
    CB::SimKimComponentBuilder* c = CB::SimKimComponentBuilderFactory::Create(tool, cutting);
    c->AddGeometry(blade);
    c->commit();
    CB::SimKimComponentBuilder* n = CB::SimKimComponentBuilderFactory::Create(tool, nonCutting);
    n->AddGeometry(shank);
    n->commit();

    std::string value;
    // Asserted, because the value compared below is filled only when the attribute is found.
    ASSERT_TRUE(HOST_entity_string_attribute(blade, "TESKA_CAM_MACHINING_ATTR", &value));
    EXPECT_EQ(value, "CUTTING");
    // The attribute has to be gone altogether, not just hold another value.
    EXPECT_FALSE(HOST_entity_string_attribute(shank, "TESKA_CAM_MACHINING_ATTR"));
    EXPECT_EQ(cutting->ask_geometry(), std::vector<tag_t>{blade});
    EXPECT_EQ(nonCutting->ask_geometry(), std::vector<tag_t>{shank});
}

TEST_F(SimKimComponentTest, PocketTurnedOrdinaryIsReplacedInItsParent)
{
    SV_KIM_component* turret = Component("TURRET", 0);
    SV_KIM_component* before = Component("FIRST", 0, turret);
    SIM_KIM_pocket* pocket = Pocket("P1", 8, turret);
    // The child and the junction hang on the pocket, so that the test can see them pass to the
    // replacement and not be deleted along with the old object.
    SV_KIM_component* child = Component("INSIDE", 0, pocket);
    const tag_t csys = HOST_create_csys({0, 0, 0});
    SV_KIM_junction* junction = Junction(pocket, "J1", csys);
    // The tag is noted now because the pointer must not be used after the commit, which deletes
    // the pocket.
    const tag_t pocketTag = pocket->GetObjectTag();
    (void)before;

    CB::SimKimComponentBuilder* b = CB::SimKimComponentBuilderFactory::Create(turret, pocket);
    // Commit deletes junctions that have no builder in the list, so the one that is to survive
    // needs its own, even with nothing to change.
    JunctionBuilder(b, junction, csys); // its system stays
    // Leaves class 0, which is no pocket kind. An object cannot change its type, so the commit has
    // to make a new component and put it in the pocket's place.
    b->RemoveSystemClass(8);
    b->AddUserClass("PLAIN");
    const tag_t tag = b->commit();

    EXPECT_NE(tag, pocketTag);
    EXPECT_EQ(TAG_ask_pointer_of_tag(pocketTag), nullptr); // the old one is deleted
    auto* replaced = static_cast<SV_KIM_component*>(TAG_ask_pointer_of_tag(tag));
    ASSERT_NE(replaced, nullptr);
    EXPECT_FALSE(VORN::OM::IsSubClass(replaced->GetClassId(), SIM_KIM_pocketClassId));
    EXPECT_EQ(replaced->ask_parent(), turret);
    EXPECT_STREQ(replaced->ask_name(), "P1");
    EXPECT_EQ(replaced->ask_classes(), 0);
    EXPECT_EQ(replaced->ask_user_classes(), std::vector<std::string>{"PLAIN"});
    // Compares pointers: the child itself was moved under the replacement, not copied.
    EXPECT_EQ(replaced->ask_children(), std::vector<SV_KIM_component*>{child});
    ASSERT_EQ(replaced->ask_junctions(), std::vector<SV_KIM_junction*>{junction});
    EXPECT_EQ(junction->ask_csys(), csys);
    EXPECT_EQ(Names(turret->ask_children()), (std::vector<std::string>{"FIRST", "P1"}));
    // From here on the builder edits the replacement. The second half goes on with the same
    // builder and would otherwise work on a deleted pocket.
    EXPECT_EQ(b->GetComponent(), replaced);

    // And back: the ordinary component becomes a pocket with its holder number and registers.
    b->AddSystemClass(1024);
    // Class 1024 is a pocket kind too, and for those the holder number is written as the text
    // identifier, so 42 is read back as the text 42.
    b->SetHolderID(42);
    b->SetAdjustRegister(3);
    b->SetCutcomRegisterType(CB::SimKimComponentBuilder::RegisterType{1});
    b->SetWorkPosAngle(CB::SimKimComponentBuilder::WorkPosAngleType{1});
    b->SetAngle(90.0);
    b->AddHoldingSystem("CAPTO");
    auto* again = static_cast<SIM_KIM_pocket*>(TAG_ask_pointer_of_tag(b->commit()));
    // Has to hold before the calls below, since the cast is unchecked and the registers, the angle
    // and the holding systems are read as those of a pocket.
    ASSERT_TRUE(VORN::OM::IsSubClass(again->GetClassId(), SIM_KIM_pocketClassId));
    EXPECT_EQ(TAG_ask_pointer_of_tag(tag), nullptr);
    EXPECT_STREQ(again->ask_text_identifier(), "42");
    EXPECT_EQ(again->ask_adjust_register(), 3);
    EXPECT_EQ(again->ask_cutcom_register_type(), 1);
    EXPECT_TRUE(again->has_work_pos_angle());
    EXPECT_EQ(again->ask_work_pos_angle(), 90.0);
    EXPECT_EQ(again->ask_holding_systems(), std::vector<std::string>{"CAPTO"});
    // The junction's builder is still in the list from the first commit, so the same junction also
    // survives the second replacement.
    EXPECT_EQ(again->ask_junctions(), std::vector<SV_KIM_junction*>{junction});
}

TEST_F(SimKimComponentTest, ToolAndClassOneComponentsKeepTheirClasses)
{
    // Components of class 1 and class 2 behave alike here: the commit goes through, but the edits
    // to their system classes and user classes are not written.
    for (int kept : {1, 2}) {
        SV_KIM_component* c = Component(kept == 1 ? "FIXED" : "TOOL", kept);
        c->add_user_class("OLD");
        c->add_channel("OLD_CHANNEL");
        CB::SimKimComponentBuilder* b = CB::SimKimComponentBuilderFactory::Create(nullptr, c);
        // Changes the mask in the builder only. The component must still have its old class after
        // the commit.
        b->AddSystemClass(32);
        b->RemoveUserClass("OLD");
        b->AddUserClass("NEW");
        b->RenameChannelName("OLD_CHANNEL", "CH2");
        b->commit();
        EXPECT_EQ(c->ask_classes(), kept);
        EXPECT_EQ(c->ask_user_classes(), std::vector<std::string>{"OLD"});
        EXPECT_EQ(c->ask_channels(), std::vector<std::string>{"CH2"}); // channels are always replaced
    }
}

TEST_F(SimKimComponentTest, JunctionsFollowTheBuilders)
{
    // The four junctions cover four outcomes: the system stays, the junction has no builder and
    // goes, the system is replaced and the old one deleted, and the old system is an occurrence
    // and is therefore kept.
    SV_KIM_component* head = Component("HEAD", 0);
    const tag_t keptCsys = HOST_create_csys({0, 0, 0});
    const tag_t droppedCsys = HOST_create_csys({1, 0, 0});
    const tag_t oldCsys = HOST_create_csys({2, 0, 0});
    const tag_t newCsys = HOST_create_csys({3, 0, 0});
    const tag_t occurrenceCsys = HOST_create_occurrence(HOST_create_csys({4, 0, 0}), 0);
    const tag_t smartCsys = HOST_create_point(5, 0, 0); // a smart object is made visible
    SV_KIM_junction* kept = Junction(head, "KEPT", keptCsys);
    SV_KIM_junction* dropped = Junction(head, "DROPPED", droppedCsys);
    SV_KIM_junction* moved = Junction(head, "MOVED", oldCsys);
    SV_KIM_junction* fromOccurrence = Junction(head, "OCC", occurrenceCsys);
    // Read before the commit, which deletes the junction and leaves the pointer unusable.
    const tag_t droppedTag = dropped->GetObjectTag();
    // The colour checks below expect the 12 set here, so the commit has to ask for the closest
    // colour and use the answer.
    HOST_set_closest_color(77, 12);

    CB::SimKimComponentBuilder* b = CB::SimKimComponentBuilderFactory::Create(nullptr, head);
    // Three of the four junctions get a builder. That DROPPED gets none is the whole request to
    // delete it.
    JunctionBuilder(b, kept, keptCsys);
    JunctionBuilder(b, moved, newCsys);
    JunctionBuilder(b, fromOccurrence, smartCsys);
    JunctionBuilder(b, nullptr, NULL_TAG); // no system: it does not count
    mtest::Fixture::start_journal();
    b->commit();

    EXPECT_EQ(TAG_ask_pointer_of_tag(droppedTag), nullptr);
    EXPECT_NE(TAG_ask_pointer_of_tag(droppedCsys), nullptr); // a deleted junction's system stays
    EXPECT_EQ(moved->ask_csys(), newCsys);
    EXPECT_EQ(fromOccurrence->ask_csys(), smartCsys);
    EXPECT_EQ(TAG_ask_pointer_of_tag(oldCsys), nullptr); // deleted with an update
    EXPECT_NE(TAG_ask_pointer_of_tag(occurrenceCsys), nullptr); // an occurrence is kept
    // The junctions left keep their order, and the builder without a system has added none.
    EXPECT_EQ(head->ask_junctions(), (std::vector<SV_KIM_junction*>{kept, moved, fromOccurrence}));
    // No system may be left highlighted, whether it is in use, was given up or has been deleted.
    for (tag_t csys : {droppedCsys, oldCsys, occurrenceCsys, keptCsys, newCsys, smartCsys})
        EXPECT_FALSE(HOST_is_highlighted(csys));
    // The three systems in use after the commit are recoloured and redrawn, including the kept
    // one, whose junction did not change.
    for (tag_t csys : {keptCsys, newCsys, smartCsys}) {
        EXPECT_EQ(HOST_entity_display(csys).color, 12) << csys;
        const auto& calls = HOST_display_service_calls();
        // Only looks for a redraw of this system somewhere among the calls. Their order and number
        // are left open.
        EXPECT_NE(std::find(calls.begin(), calls.end(), HOST_DisplayServiceCall{"DSS_REGEN_regen_object", csys}),
                  calls.end());
    }
    EXPECT_EQ(HOST_entity_display(smartCsys).visibility, 1);
    // The commit changes visibility for the smart object alone. This system keeps the 0 it had.
    EXPECT_EQ(HOST_entity_display(keptCsys).visibility, 0);
}

// ---- Undo.

TEST_F(SimKimComponentTest, LoggedSettersUndoAndUnloggedOnesStay)
{
    CB::SimKimComponentBuilder* b = CB::SimKimComponentBuilderFactory::Create(nullptr, nullptr);
    const tag_t g = HOST_create_point(0, 0, 0);
    // The mark is set after the builder and the point exist, so the undo takes back the setters
    // and leaves both objects usable.
    UNDO_PYX_mark_t mark = f.mark();
    b->SetStringName("X");
    b->SetDeviceID("D");
    b->SetHolderID(5);
    b->SetAdjustRegister(5);
    b->SetCutcomRegister(5);
    b->SetAngle(5);
    // The setter for the whole mask is logged. AddSystemClass and RemoveSystemClass are not, as
    // the second half shows.
    b->SetSystemClasses(5);
    b->AddGeometry(g);
    b->AddUserClass("U");
    b->AddHoldingSystem("H");
    b->AddChannelName("C");
    b->SetEnableMachineZeroJunction(false);
    b->SetEnableToolMountJunction(false);
    b->SetEnableToolTipJunction(false);
    b->SetEnableLatheWorkPlane(true);
    b->SetSimKimMain(model->GetObjectTag());
    // The component is created after the mark as well, so a parent pointer that survived the undo
    // would refer to an object the undo has taken back.
    b->SetParent(SV_KIM_component_create("P"));
    f.undo_to(mark);
    EXPECT_STREQ(b->GetStringName(), "NEW_NAME");
    EXPECT_STREQ(b->GetDeviceID(), "NEW_NAME");
    EXPECT_EQ(b->GetHolderID(), 1);
    EXPECT_EQ(b->GetAdjustRegister(), 1);
    EXPECT_EQ(b->GetCutcomRegister(), 1);
    EXPECT_EQ(b->GetAngle(), 0.0);
    EXPECT_EQ(b->GetSystemClasses(), 0);
    EXPECT_EQ(b->GetNumberOfGeometries(), 0);
    EXPECT_EQ(b->GetNumberOfUserClasses(), 0);
    EXPECT_EQ(b->GetNumberOfHoldingSystems(), 0);
    EXPECT_EQ(b->GetNumberOfChannels(), 0);
    EXPECT_TRUE(b->GetEnableMachineZeroJunction());
    EXPECT_TRUE(b->GetEnableToolMountJunction());
    EXPECT_TRUE(b->GetEnableToolTipJunction());
    EXPECT_FALSE(b->GetEnableLatheWorkPlane());
    EXPECT_EQ(b->GetSimKimMain(), NULL_TAG);
    EXPECT_EQ(b->GetParent(), nullptr);

    using Unlogged = void (*)(CB::SimKimComponentBuilder*);
    // Lambdas without captures convert to plain function pointers. Each one makes a single change
    // that an undo must leave in place.
    const Unlogged unlogged[] = {
        [](CB::SimKimComponentBuilder* x) { x->SetAdjustRegisterType(CB::SimKimComponentBuilder::RegisterType{1}); },
        [](CB::SimKimComponentBuilder* x) { x->SetCutcomRegisterType(CB::SimKimComponentBuilder::RegisterType{1}); },
        [](CB::SimKimComponentBuilder* x) { x->SetWorkPosAngle(CB::SimKimComponentBuilder::WorkPosAngleType{1}); },
        [](CB::SimKimComponentBuilder* x) { x->AddSystemClass(64); },
    };
    for (Unlogged set : unlogged) {
        // A new builder for each setter, because the changes survive the undo and would otherwise
        // add up in the sum below.
        CB::SimKimComponentBuilder* u = CB::SimKimComponentBuilderFactory::Create(nullptr, nullptr);
        mark = f.mark();
        set(u);
        f.undo_to(mark);
        // All four terms are 0 on a new builder, so a sum of 1 means that the one change is still
        // there. For AddSystemClass(64) the mask is 64 | 128 = 192, which counts as 1. Had the
        // undo worked, the sum would be 0.
        EXPECT_EQ(u->GetAdjustRegisterType() + u->GetCutcomRegisterType() + u->GetWorkPosAngle() +
                      (u->GetSystemClasses() == (64 | 128) ? 1 : 0),
                  1);
    }
    CB::SimKimComponentBuilder* r = CB::SimKimComponentBuilderFactory::Create(nullptr, nullptr);
    r->SetSystemClasses(32 | 128);
    mark = f.mark();
    r->RemoveSystemClass(128);
    f.undo_to(mark);
    // Removing 128 took 32 with it and left 0. A logged removal would have given 160 back here.
    EXPECT_EQ(r->GetSystemClasses(), 0);
}

TEST_F(SimKimComponentTest, CommitUndoneGivesTheModelBack)
{
    SV_KIM_component* turret = Component("TURRET", 0);
    SIM_KIM_pocket* pocket = Pocket("P1", 8, turret);
    const tag_t g = HOST_create_point(0, 0, 0);
    CB::SimKimComponentBuilder* b = CB::SimKimComponentBuilderFactory::Create(turret, pocket);
    // The edits are made before the mark, so the undo concerns the commit alone: the replacement
    // of the pocket by an ordinary component.
    b->RemoveSystemClass(8);
    b->AddGeometry(g);
    UNDO_PYX_mark_t mark = f.mark();
    b->commit();
    f.undo_to(mark);
    // The undo brings back the same object at the same address, so the old pointer to the pocket
    // is valid again.
    EXPECT_EQ(turret->ask_children(), std::vector<SV_KIM_component*>{pocket});
    EXPECT_EQ(pocket->ask_classes(), 8);
    // The commit had turned the builder to the replacement. That has to be undone too, or the
    // builder would be left with a component that is gone.
    EXPECT_EQ(b->GetComponent(), pocket);
    EXPECT_TRUE(pocket->ask_geometry().empty());
}

} // namespace
