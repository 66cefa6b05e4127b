// The older geometry-group base: it stands on the parameter-set builder, so its groups make no event sets and
// their commits write the parameter set's own items; the groups built on it keep their steps.
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "groups_tools/CamBuilder_FeatureBasedGeomBuilder.hpp"
#include "groups_tools/CamBuilder_FeatureGeomBuilder.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "groups_tools/CamBuilder_MillAreaGeomBuilder.hpp"
#include "groups_tools/CamBuilder_MillBoundaryGeomBuilder.hpp"
#include "groups_tools/CamBuilder_MillGeomBuilder.hpp"
#include "groups_tools/CamBuilder_MillTextGeomBuilder.hpp"
#include "groups_tools/CamBuilder_MillVolumeGeomBuilder.hpp"
#include "groups_tools/CamBuilder_NCGroupBuilder.hpp"
#include "lurrin/point.hpp"
#include "older/support.hpp"
#include "support/events.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;

// One row of the table the fixture tests loop over: how to make a group builder, the journal name
// it must report, and the two points in which the groups differ. Each factory is wrapped to return
// the common base pointer, so one loop body can drive all seven classes.
struct OlderGeomCase {
    std::function<CB::FeatureGeomBuilder*(PARAM*)> create;
    const char* journal;
    int geometries; // editable geometries the group makes
    // True when the skip flag lets a commit without a PARAM end without an error, false when that
    // commit still raises 3775002. Only the first row, the base itself, has it true.
    bool honoursSkip;
};

const std::vector<OlderGeomCase>& OlderGeomCases()
{
    // Built on the first call and then shared by the tests, which only read it through the const
    // reference.
    static const std::vector<OlderGeomCase> cases = {
        {[](PARAM* p) { return CB::FeatureGeomBuilderFactory::Create(p); }, "CAM.FeatureGeomBuilder", 0, true},
        {[](PARAM* p) { return CB::MillGeomBuilderFactory::Create(p); }, "CAM.MillGeomBuilder", 3, false},
        {[](PARAM* p) { return CB::MillAreaGeomBuilderFactory::Create(p); }, "CAM.MillAreaGeomBuilder", 4, false},
        {[](PARAM* p) { return CB::MillVolumeGeomBuilderFactory::Create(p); }, "CAM.MillVolumeGeomBuilder", 3, false},
        {[](PARAM* p) { return CB::MillBoundaryGeomBuilderFactory::Create(p); }, "CAM.MillBoundaryGeomBuilder", 0,
         false},
        {[](PARAM* p) { return CB::MillTextGeomBuilderFactory::Create(p); }, "CAM.MillTextGeomBuilder", 0, false},
        {[](PARAM* p) { return CB::FeatureBasedGeomBuilderFactory::Create(p); }, "CAM.FeatureBasedGeomBuilder", 0,
         false},
    };
    return cases;
}

class OlderGeometryGroupTest : public ::testing::Test {
protected:
    OlderGeometryGroupTest()
    {
        // Events in both group slots: a group base of the current form would read and write them.
        for (int slot : {121, 122}) {
            // Each slot gets an entity of its own with one event, so both slots hold a real tag.
            // With empty slots, a commit that leaves them alone would prove less.
            PATH_ud_entity* e = PATH_ud_entityFactory::object(f.part(), 3, false);
            HOST_create_event(e, mtest::EventDef("A", {}));
            g->set_tag_value(slot, e->GetObjectTag());
        }
    }

    // f must stay declared before g: members are initialised in the order of their declaration,
    // and g is made from f.
    mtest::Fixture f;
    NCGRP* g = f.geometry("G");
};

TEST(OlderGeometryGroups, TheBaseRegistersUnderTheParameterSetBuilder)
{
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::FeatureGeomBuilderClassId, &info));
    EXPECT_EQ(info.parent, "VORN::CamBuilder::ParamBuilder");
    EXPECT_EQ(info.schema, "VORN::CamBuilder::FeatureGeomBuilder");
    // Both classes sit directly under the parameter-set builder, so neither may count as a
    // subclass of the other.
    EXPECT_FALSE(VORN::OM::IsSubClass(CB::FeatureGeomBuilderClassId, CB::NCGroupBuilderClassId));
    for (const int* id : {&CB::MillGeomBuilderClassId, &CB::MillBoundaryGeomBuilderClassId,
                          &CB::MillTextGeomBuilderClassId, &CB::FeatureBasedGeomBuilderClassId}) {
        ASSERT_TRUE(HOST_class_info(*id, &info));
        EXPECT_EQ(info.parent, "VORN::CamBuilder::FeatureGeomBuilder") << info.name;
    }
    // The group base itself stays, for the other groups.
    ASSERT_TRUE(HOST_class_info(CB::NCGroupBuilderClassId, &info));
    EXPECT_EQ(info.parent, "VORN::CamBuilder::ParamBuilder");
}

TEST_F(OlderGeometryGroupTest, CreationMakesNoEventSetAndKeepsEachGroupsOwnSteps)
{
    // Item 5500 is set before any builder is made, because the builder reads it at creation; the 2
    // comes back through GetOptimMethod below.
    g->set_int(5500, 2);
    for (const OlderGeomCase& c : OlderGeomCases()) {
        SCOPED_TRACE(c.journal);
        // Both counts are taken anew for each row, so the differences below show what this one
        // factory call made, whatever was alive before.
        const std::size_t sets = HOST_live_objects(CB::UdeSetClassId).size();
        const std::size_t geometries = HOST_live_objects(CB::GeometryClassId).size();
        CB::FeatureGeomBuilder* b = c.create(g);
        EXPECT_EQ(mtest::JournalName(b), c.journal);
        EXPECT_EQ(HOST_live_objects(CB::UdeSetClassId).size(), sets);
        // The mill row, for example, must raise the count by exactly 3 and the boundary row by 0.
        // The subtraction is unsigned, so a falling count would wrap to a huge number and fail as
        // well.
        EXPECT_EQ(HOST_live_objects(CB::GeometryClassId).size() - geometries, static_cast<std::size_t>(c.geometries));
        // The parameter set's items are read as the base reads them.
        EXPECT_EQ(b->GetOptimMethod(), 2);
        EXPECT_NE(b->GetGeometryCiBuilder(), nullptr);
        EXPECT_NE(b->GetLayoutCiBuilder(), nullptr);
        EXPECT_NE(b->GetPartOffsetBuilder(), nullptr);
        EXPECT_EQ(b->validate_nothrow(), 0);
        b->destroy();
    }
    // Counted after the loop has destroyed its builders, so the refused creation is measured
    // alone: it must leave no half-made object behind.
    const int live = HOST_live_object_count();
    const VORN::ERROR::Exception e = mtest::Raised([] { CB::FeatureGeomBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "FeatureGeomBuilder class received no PARAM object.");
    EXPECT_EQ(HOST_live_object_count(), live);
}

// The base's commit runs the parameter set's commit (optimisation method first), then its own items; the event
// slots are neither read nor written.
TEST_F(OlderGeometryGroupTest, CommitRunsTheParameterSetCommitAndLeavesTheEventSlots)
{
    for (const OlderGeomCase& c : OlderGeomCases()) {
        SCOPED_TRACE(c.journal);
        CB::FeatureGeomBuilder* b = c.create(g);
        b->SetOptimMethod(static_cast<JA_PARAM_BUILDER_optimization_types>(1));
        b->GetLayoutCiBuilder()->SetLayoutName("MINE");
        const tag_t material = HOST_create_point(0, 0, 0);
        b->SetPartMaterialBuilder(material);
        // The commit hands back the tag of the group itself, not of the builder.
        Lines lines = mtest::Fixture::journal_of([&] { EXPECT_EQ(b->commit(), g->GetObjectTag()); });
        // LineOfItem gives the index of the item's line, or lines.size() when there is none. The
        // assertion therefore proves that 5500 was written before its position is compared with
        // others.
        const std::size_t optim = oldertest::LineOfItem(lines, 5500);
        ASSERT_LT(optim, lines.size()) << ::testing::PrintToString(lines);
        for (int item : {4000, 3009, 3014, 3015, 3016, 1786})
            EXPECT_LT(optim, oldertest::LineOfItem(lines, item)) << item << ::testing::PrintToString(lines);
        // Inside the base's own items the order counts too: the part material in 4000 comes before
        // 3009, and 1786 follows 3016.
        EXPECT_LT(oldertest::LineOfItem(lines, 4000), oldertest::LineOfItem(lines, 3009));
        EXPECT_LT(oldertest::LineOfItem(lines, 3016), oldertest::LineOfItem(lines, 1786));
        // An index equal to the number of lines means the item does not appear. Slots 121 and 122
        // hold tags from the fixture, so their absence shows that the commit passed over filled
        // slots.
        for (int item : {121, 122, 3105})
            EXPECT_EQ(oldertest::LineOfItem(lines, item), lines.size()) << item << ::testing::PrintToString(lines);
        EXPECT_EQ(g->ask_int(5500), 1);
        EXPECT_EQ(g->ask_tag(4000), material);
        b->destroy();
    }
}

TEST_F(OlderGeometryGroupTest, WithoutAParamOnlyTheBaseHonoursTheSkipFlag)
{
    for (const OlderGeomCase& c : OlderGeomCases()) {
        SCOPED_TRACE(c.journal);
        CB::FeatureGeomBuilder* b = c.create(g);
        // From here the builder has no PARAM, and validation answers with 3775002, the number the
        // factory raises for a null one.
        oldertest::DropParamObject(b, CB::ParamBuilderClassId);
        EXPECT_EQ(b->validate_nothrow(), 3775002);
        EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775002);
        // The flag is set only after the plain commit has been refused, so the two commits differ
        // in nothing but the flag.
        b->SetSkipValidationOnCommit(true);
        const Lines lines = mtest::Fixture::journal_of([&] {
            // ErrorNumber gives 0 when nothing is raised. The inner check runs only if the commit
            // returns, which is the base's case; there the result must be the null tag, as there
            // is no object to name.
            EXPECT_EQ(mtest::ErrorNumber([&] { EXPECT_EQ(b->commit(), NULL_TAG); }), c.honoursSkip ? 0 : 3775002);
        });
        EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
        b->destroy();
    }
}

} // namespace
