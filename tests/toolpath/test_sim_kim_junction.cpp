// Junctions of the machine's kinematic model: classifications read and written, validation, commit, and the default
// and tool-tip coordinate systems made from the WCS and the part's tool attributes.
#include "dostrel/error.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_attributes.hpp"
#include "lurrin/csys.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_SimKimJunctionSeedBuilder.hpp"
#include "vetrix/kim.hpp"
#include "wendal/wcs.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// The work part's model with one component (of the classes given) at its top, for the junctions to hang on.
SV_KIM_component* JunctionSeedComponent(const mtest::Fixture& f, int classes = 0)
{
    HOST_set_kim_model(f.part(), true);
    SV_KIM_component* component = SV_KIM_component_create("HEAD");
    component->set_classes(classes);
    SV_KIM_add_component(HOST_kim_model(f.part()), component);
    return component;
}

// The junction is not attached to a component. The builder is given the component and the junction
// separately, so these tests do not need the link.
SV_KIM_junction* JunctionSeedJunction(const char* name, int classes, tag_t csys)
{
    SV_KIM_junction* junction = SV_KIM_junction_create(name);
    junction->set_classes(classes);
    junction->set_csys(csys);
    return junction;
}

// Vectors, so that a frame can be returned and compared by the helper below. The matrix has nine
// values, row by row: X, Y, Z.
struct JunctionSeedFrame {
    std::vector<double> origin, matrix;
};

JunctionSeedFrame JunctionSeedFrameOf(tag_t csys)
{
    // Plain arrays, since the call writes through pointers. It takes the tag by address, which is
    // why the copy held in the parameter is passed.
    double matrix[9], origin[3];
    CSYS_ask_csys_info(&csys, matrix, origin);
    return {std::vector<double>(origin, origin + 3), std::vector<double>(matrix, matrix + 9)};
}

void ExpectNearJunctionSeed(const std::vector<double>& actual, const std::vector<double>& expected)
{
    // A difference in size ends this helper before the loop could read past the shorter vector. It
    // does not end the test that called it.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < actual.size(); ++k)
        EXPECT_NEAR(actual[k], expected[k], 1e-12) << "at " << k;
}

// A WCS turned a quarter about Z and moved: its X is absolute Y, its Y absolute -X.
void JunctionSeedTurnedWcs()
{
    const double origin[3] = {10, 20, 30};
    const double matrix[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1}; // rows X, Y, Z
    // With this WCS a step of 1 along its X goes along absolute Y, so the WCS point (1, 0, 0) is
    // absolute (10, 21, 30). A mix-up of WCS and absolute coordinates cannot go unseen.
    HOST_set_wcs(origin, matrix);
}

} // namespace

TEST(SimKimJunctionSeed, NewJunctionStartsUnnamedWithoutSystem)
{
    mtest::Fixture f;
    SV_KIM_component* head = JunctionSeedComponent(f);
    CB::SimKimJunctionSeedBuilder* b = CB::SimKimJunctionSeedBuilderFactory::Create(head, nullptr);
    EXPECT_STREQ(b->GetJunctionName(), "NEW_NAME");
    EXPECT_EQ(b->GetJunctionClassification(), 0);
    EXPECT_EQ(b->GetJunctionCsys(), NULL_TAG);
    EXPECT_EQ(b->GetParent(), head);
    EXPECT_EQ(b->GetJunction(), nullptr);
    // There is no junction yet from which a part could be taken, and still the builder answers
    // with the work part.
    EXPECT_EQ(b->ask_owning_part()->GetObjectTag(), f.part());
    EXPECT_EQ(mtest::JournalName(b), "SIM.KinematicJunctionBuilder");
}

TEST(SimKimJunctionSeed, ClassificationsReadAndWrittenThroughTheTable)
{
    // The last two fields differ where the class written depends on the rest of the model and not
    // just on the junction.
    struct Case {
        int modelClass;
        int classification;
        int writtenPlain;  // a model without tool or device
        int writtenMounted; // a model with a component of class 2 or 4
    };
    // A single class from 1 to 32 reads as 1 to 6. An unknown class, 64, or two at once, 1 | 8,
    // reads as 0 and is then written as no class. Classifications 1 and 3 share their written
    // value: class 4 reads as 3 and becomes 1 in a plain model, and class 1 becomes 4 in a model
    // with a tool or device.
    const Case cases[] = {{1, 1, 1, 4}, {2, 2, 2, 2}, {4, 3, 1, 4}, {8, 4, 8, 8},
                          {16, 5, 16, 16}, {32, 6, 32, 32}, {64, 0, 0, 0}, {1 | 8, 0, 0, 0}};
    for (int mountClass : {0, 2, 4}) {
        for (const Case& c : cases) {
            mtest::Fixture f;
            SV_KIM_component* head = JunctionSeedComponent(f);
            // The deciding component sits one level below the top, so a search of the top level
            // alone would miss it.
            SV_KIM_component* below = SV_KIM_component_create("SPINDLE");
            // The extra 64 means the class has to be tested as a bit: 2 | 64 is 66, which a
            // comparison with 2 would not match.
            below->set_classes(mountClass | 64);
            head->add_child(below);
            const tag_t csys = HOST_create_csys({0, 0, 0});
            SV_KIM_junction* junction = JunctionSeedJunction("J", c.modelClass, csys);
            CB::SimKimJunctionSeedBuilder* b = CB::SimKimJunctionSeedBuilderFactory::Create(head, junction);
            EXPECT_EQ(b->GetJunctionClassification(), c.classification) << c.modelClass;
            EXPECT_EQ(b->GetJunctionCsys(), csys);
            // Nothing was changed in the builder, and the commit still writes the class. It
            // returns the tag of the existing junction.
            EXPECT_EQ(b->commit(), junction->GetObjectTag());
            EXPECT_EQ(junction->ask_classes(), mountClass ? c.writtenMounted : c.writtenPlain)
                << "class " << c.modelClass << " in a model with " << mountClass;
            // Each row works on a host of its own, so the mounted component of one row cannot
            // affect the class written in the next.
            HOST_reset();
        }
    }
}

TEST(SimKimJunctionSeed, CommitWritesNameSystemAndOneClassOnly)
{
    mtest::Fixture f;
    SV_KIM_component* head = JunctionSeedComponent(f);
    const tag_t before = HOST_create_csys({1, 1, 1}), after = HOST_create_csys({2, 2, 2});
    // Three classes together match no row of the table, so the classification reads as 0.
    SV_KIM_junction* junction = JunctionSeedJunction("OLD", 2 | 16 | 128, before);
    CB::SimKimJunctionSeedBuilder* b = CB::SimKimJunctionSeedBuilderFactory::Create(head, junction);
    EXPECT_EQ(b->GetJunctionClassification(), 0);
    b->SetJunctionName("MOUNT");
    b->SetJunctionCsys(after);
    b->SetJunctionClassification(5);
    EXPECT_EQ(b->commit(), junction->GetObjectTag());
    EXPECT_STREQ(junction->ask_name(), "MOUNT");
    EXPECT_EQ(junction->ask_csys(), after);
    // Classification 5 stands for class 16, which replaces the whole mask. The former 2 and 128
    // are gone.
    EXPECT_EQ(junction->ask_classes(), 16);

    // A classification outside the table clears every class.
    b->SetJunctionClassification(9);
    b->commit();
    EXPECT_EQ(junction->ask_classes(), 0);

    // A new junction is made, attached nowhere: the component editor attaches it.
    CB::SimKimJunctionSeedBuilder* fresh = CB::SimKimJunctionSeedBuilderFactory::Create(head, nullptr);
    // A commit needs a system, otherwise validation stops it with 3779340. The name may stay at
    // its default.
    fresh->SetJunctionCsys(before);
    fresh->SetJunctionClassification(2);
    const tag_t made = fresh->commit();
    auto* created = static_cast<SV_KIM_junction*>(TAG_ask_pointer_of_tag(made));
    ASSERT_NE(created, nullptr);
    EXPECT_NE(created, junction);
    EXPECT_STREQ(created->ask_name(), "NEW_NAME");
    EXPECT_EQ(created->ask_csys(), before);
    EXPECT_EQ(created->ask_classes(), 2);
    EXPECT_EQ(created->ask_component(), nullptr);
    EXPECT_EQ(head->ask_junctions(), (std::vector<SV_KIM_junction*>{}));
}

TEST(SimKimJunctionSeed, ValidationNumbersAtTheirBoundaries)
{
    mtest::Fixture f;
    SV_KIM_component* head = JunctionSeedComponent(f);
    CB::SimKimJunctionSeedBuilder* b = CB::SimKimJunctionSeedBuilderFactory::Create(head, nullptr);
    // The default name passes, so it is the missing system that is reported.
    EXPECT_EQ(b->validate_nothrow(), 3779340); // no system yet
    b->SetJunctionCsys(HOST_create_csys({0, 0, 0}));
    struct Case {
        std::string name;
        int number;
    };
    // Thirty characters are accepted and thirty-one refused with 3779306. The short name at the
    // end shows that a refusal does not stick.
    const Case cases[] = {{"", 3779303}, {std::string(30, 'J'), 0}, {std::string(31, 'J'), 3779306}, {"J", 0}};
    for (const Case& c : cases) {
        b->SetJunctionName(c.name.c_str());
        EXPECT_EQ(b->validate_nothrow(), c.number) << c.name.size();
    }
    b->SetJunctionName(nullptr);
    // A null name is treated like an empty one.
    EXPECT_EQ(b->validate_nothrow(), 3779303);
    // The commit validates first and writes nothing when that fails.
    const int liveJunctions = static_cast<int>(HOST_live_objects(SV_KIM_junction::ClassId).size());
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3779303);
    EXPECT_EQ(static_cast<int>(HOST_live_objects(SV_KIM_junction::ClassId).size()), liveJunctions);
}

TEST(SimKimJunctionSeed, DefaultSystemFollowsTheWcsOrTheAdapterAxes)
{
    mtest::Fixture f;
    SV_KIM_component* head = JunctionSeedComponent(f);
    JunctionSeedTurnedWcs();
    CB::SimKimJunctionSeedBuilder* b = CB::SimKimJunctionSeedBuilderFactory::Create(head, nullptr);

    // Any classification but 3: at the WCS origin with its orientation.
    unsigned int csys = 99;
    b->SetJunctionClassification(1);
    b->CreateDefaultCsys(&csys);
    ASSERT_NE(csys, 0u);
    JunctionSeedFrame frame = JunctionSeedFrameOf(csys);
    ExpectNearJunctionSeed(frame.origin, {10, 20, 30});
    ExpectNearJunctionSeed(frame.matrix, {0, 1, 0, -1, 0, 0, 0, 0, 1});
    EXPECT_EQ(b->GetJunctionCsys(), NULL_TAG); // handed out only

    // Classification 3 without tool attributes: none.
    b->SetJunctionClassification(3);
    // Comparing the number of live systems shows that none was created, which the null tag alone
    // would not prove.
    const std::size_t systems = HOST_live_objects(CSYS::ClassId).size();
    b->CreateDefaultCsys(&csys);
    // The variable still held the tag of the first system, so the call has to write the null tag
    // and not just return.
    EXPECT_EQ(csys, 0u);
    EXPECT_EQ(HOST_live_objects(CSYS::ClassId).size(), systems);

    // With them: x along the adapter axis, z along the normal axis, both given in the WCS; y = z × x.
    HOST_set_part_attribute(f.part(), "G4ATT_LQ(1)", {80});
    // Both axes are WCS directions. In the turned WCS the adapter axis (0, 0, 1) stays absolute Z,
    // and the normal axis (1, 0, 0) becomes absolute Y.
    HOST_set_part_attribute(f.part(), "ADAPTER_AXIS", {0, 0, 1});
    HOST_set_part_attribute(f.part(), "NORMAL_AXIS", {1, 0, 0});
    EXPECT_TRUE(b->FoundToolOffsetsFromPartAttributes());
    b->CreateDefaultCsys(&csys);
    ASSERT_NE(csys, 0u);
    frame = JunctionSeedFrameOf(csys);
    ExpectNearJunctionSeed(frame.origin, {10, 20, 30});
    // WCS Z is absolute Z; WCS X is absolute Y; y = z × x = (0,1,0) × (0,0,1) = (1,0,0).
    ExpectNearJunctionSeed(frame.matrix, {0, 0, 1, 1, 0, 0, 0, 1, 0});
    // A null output pointer has to be accepted. The check is that the call returns.
    b->CreateDefaultCsys(nullptr);
}

TEST(SimKimJunctionSeed, ToolAttributesAreFoundByAnyOfTheirTitles)
{
    // Each title is tried on a part without the other three, so any one of them has to be enough.
    for (const char* title : {"CAM_TOOL_ATT_X(1)", "CAM_TOOL_ATT_Y(1)", "CAM_TOOL_ATT_Z(1)", "G4ATT_LQ(1)"}) {
        mtest::Fixture f;
        CB::SimKimJunctionSeedBuilder* b = CB::SimKimJunctionSeedBuilderFactory::Create(nullptr, nullptr);
        EXPECT_FALSE(b->FoundToolOffsetsFromPartAttributes());
        HOST_set_part_attribute(f.part(), "CAM_TOOL_ATT_W(1)", {1});
        // A title of the same form with another letter does not count.
        EXPECT_FALSE(b->FoundToolOffsetsFromPartAttributes());
        HOST_set_part_attribute(f.part(), title, {1});
        EXPECT_TRUE(b->FoundToolOffsetsFromPartAttributes()) << title;
        // An attribute left from one title would make the next round's first check fail, as
        // nothing may be found there.
        HOST_reset();
    }
}

TEST(SimKimJunctionSeed, ToolTipSystemOnlyForClassificationFourWithToolAttributes)
{
    mtest::Fixture f;
    SV_KIM_component* head = JunctionSeedComponent(f);
    JunctionSeedTurnedWcs();
    CB::SimKimJunctionSeedBuilder* b = CB::SimKimJunctionSeedBuilderFactory::Create(head, nullptr);
    // Not 0, so the check after the call proves that the null tag was written.
    unsigned int csys = 99;
    b->SetJunctionClassification(4);
    b->CreateToolTipCsys(&csys);
    EXPECT_EQ(csys, 0u); // no tool attributes

    // Three different offsets show whether the axes are kept apart: 1 along (0, 1, 0), 2 along
    // (-1, 0, 0) and 3 along (0, 0, 1) add up to (-2, 1, 3), and with the WCS origin to (8, 21,
    // 33).
    HOST_set_part_attribute(f.part(), "CAM_TOOL_ATT_X(1)", {1});
    HOST_set_part_attribute(f.part(), "CAM_TOOL_ATT_Y(1)", {2});
    HOST_set_part_attribute(f.part(), "CAM_TOOL_ATT_Z(1)", {3});
    for (int classification : {0, 1, 2, 3, 5, 6, 7}) {
        const std::size_t systems = HOST_live_objects(CSYS::ClassId).size();
        csys = 99;
        b->SetJunctionClassification(classification);
        b->CreateToolTipCsys(&csys);
        EXPECT_EQ(csys, 0u) << classification;
        // The refused classifications leave no system behind, even with the tool attributes
        // present.
        EXPECT_EQ(HOST_live_objects(CSYS::ClassId).size(), systems);
    }

    // The offsets, given in the WCS, added to its origin; the adapter orientation (the defaults here: x along the
    // WCS X, z along its Z).
    b->SetJunctionClassification(4);
    b->CreateToolTipCsys(&csys);
    ASSERT_NE(csys, 0u);
    const JunctionSeedFrame frame = JunctionSeedFrameOf(csys);
    // WCS (1, 2, 3) is absolute (-2, 1, 3).
    ExpectNearJunctionSeed(frame.origin, {8, 21, 33});
    ExpectNearJunctionSeed(frame.matrix, {0, 1, 0, -1, 0, 0, 0, 0, 1});
}

TEST(SimKimJunctionSeed, UndoToAMarkTakesBackLoggedSettersButNotTheClassification)
{
    mtest::Fixture f;
    SV_KIM_component* head = JunctionSeedComponent(f);
    // Never placed in the model, since it only serves as another value for the parent.
    SV_KIM_component* other = SV_KIM_component_create("OTHER");
    const tag_t csys = HOST_create_csys({0, 0, 0});
    SV_KIM_junction* junction = JunctionSeedJunction("J", 8, csys);
    CB::SimKimJunctionSeedBuilder* b = CB::SimKimJunctionSeedBuilderFactory::Create(head, junction);

    // Set after the builder has read the junction, so the undo leads back to the junction's values
    // and not to the defaults of a new one.
    UNDO_PYX_mark_t mark = f.mark();
    b->SetJunctionName("K");
    b->SetJunctionCsys(HOST_create_csys({1, 0, 0}));
    b->SetJunction(nullptr);
    b->SetParent(other);
    b->SetPosition(3);
    f.undo_to(mark);
    EXPECT_STREQ(b->GetJunctionName(), "J");
    EXPECT_EQ(b->GetJunctionCsys(), csys);
    // The pointer must come back, because the last part commits to this junction. With null the
    // commit would create a new one.
    EXPECT_EQ(b->GetJunction(), junction);
    EXPECT_EQ(b->GetParent(), head);
    EXPECT_EQ(b->GetPosition(), 0);

    mark = f.mark();
    b->SetJunctionClassification(6);
    f.undo_to(mark);
    // The junction's class 8 had been read as 4, so a logged setter would give 4 here.
    EXPECT_EQ(b->GetJunctionClassification(), 6);

    // A commit undone gives the junction back as it was.
    mark = f.mark();
    b->SetJunctionName("COMMITTED");
    b->commit();
    // Class 32 comes from classification 6, which survived the undo above. This part therefore
    // depends on the one before it.
    EXPECT_EQ(junction->ask_classes(), 32);
    f.undo_to(mark);
    EXPECT_STREQ(junction->ask_name(), "J");
    // What the commit wrote to the junction is logged, although the classification in the builder
    // is not.
    EXPECT_EQ(junction->ask_classes(), 8);
}
