// The milling and planar operation bases where both forms behave alike, run against both libraries: what a
// missing PARAM raises, the items a second initialisation replaces and keeps, item 278 where it does not
// apply, the reference tool, the stored extra profile passes and the non-cutting moves each kind makes.
// What differs stays with each form: tests/milling/test_mill_operation.cpp and test_planar_operation.cpp for
// the current one, tests/older/ for the older one.
#include "contouring/CamBuilder_PmopToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "corvane/param.hpp"
#include "corvane/planar.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "milling/CamBuilder_MillOperationBuilder.hpp"
#include "milling/CamBuilder_NcmPlanarBuilder.hpp"
#include "milling/CamBuilder_PlanarOperationBuilder.hpp"
#include "milling/support.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;

struct MillOperationForms : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* op = f.operation("O", g);
    CB::MillOperationBuilder* Make() { return CB::MillOperationBuilderFactory::Create(op); }
};

TEST_F(MillOperationForms, NullParamRaises)
{
    auto e = mtest::Raised([] { CB::MillOperationBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "MillOperationBuilder class received no PARAM object.");
}

TEST_F(MillOperationForms, CutWallCleanupStatusThatDoesNotApplyIsNeitherReadNorWritten)
{
    op->set_int(278, 1);
    f.not_applicable(op, {278});
    CB::MillOperationBuilder* b = Make();
    EXPECT_EQ(b->GetCutWallCleanupStatus(), 0);
    b->SetCutWallCleanupStatus(3);
    EXPECT_TRUE(milltest::WritesOf(Fixture::journal_of([&] { b->commit(); }), {278}).empty());
    EXPECT_EQ(op->ask_int(278), 1);
}

TEST_F(MillOperationForms, LeavesNothingBehind)
{
    // A first commit gives the operation the feed values it keeps.
    CB::MillOperationBuilder* b = Make();
    b->commit();
    b->destroy();

    const long memory = HOST_memory_outstanding();
    const int live = HOST_live_object_count();
    b = Make();
    b->commit();
    b->destroy();
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

TEST_F(MillOperationForms, ReferenceToolIsTheOperations)
{
    CB::MillOperationBuilder* b = Make();
    EXPECT_EQ(b->GetReferenceTool(), nullptr);
    CUTTER* tool = f.tool("T1");
    op->set_reference_tool(tool);
    EXPECT_EQ(b->GetReferenceTool(), tool);
    b->SetReferenceTool(nullptr);
    EXPECT_EQ(op->ask_reference_tool(), tool);
    EXPECT_EQ(mtest::JournalName(b), "CAM.MillOperationBuilder");
}

using B = CB::PlanarOperationBuilder;

struct PlanarOperationForms : milltest::PlanarOperationTest {
    B* Make(PARAM* param = nullptr) { return CB::PlanarOperationBuilderFactory::Create(param ? param : op); }
    // The objects the core makes for an operation on first use made beforehand, so that counts compare.
    void MakeCoreObjects() { Make()->destroy(); }
};

TEST_F(PlanarOperationForms, NullParamRaises)
{
    auto e = mtest::Raised([] { CB::PlanarOperationBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "PlanarOperationBuilder class received no PARAM object.");
    auto axis = mtest::Raised([] { CB::PmopToolAxisCiBuilderFactory::Create(nullptr, nullptr); });
    EXPECT_EQ(axis.Number(), -1);
    EXPECT_EQ(axis.Message(), "PmopToolAxisCiBuilder class received no PARAM object.");
}

TEST_F(PlanarOperationForms, ExtraProfilePassesAreStoredPlusOne)
{
    B* b = Make();
    EXPECT_EQ(b->GetExtraProfilePasses(), 0);
    b->SetExtraProfilePasses(2);
    EXPECT_EQ(milltest::Containing(Fixture::journal_of([&] { b->commit(); }), "(O, 319,"),
              Lines{"set_int(O, 319, 3)"});
    EXPECT_EQ(b->GetExtraProfilePasses(), 2);
}

TEST_F(PlanarOperationForms, NonCuttingMovesForEveryKindButPlanarMillingAndTheFbOperations)
{
    struct Case {
        int classId;
        bool moves;
    } cases[] = {{PMOP_pl::ClassId, false}, {PMOP_pm::ClassId, false}, {PMOP_fb::ClassId, false},
                 {PMOP_cv::ClassId, true},  {PMOP_zl::ClassId, true},  {PMOP::ClassId, true}};
    for (const Case& c : cases) {
        B* b = Make(HOST_create_param(c.classId, "P", g));
        CB::NcmSubopBuilder* moves = b->GetNonCuttingBuilder();
        EXPECT_EQ(moves != nullptr, c.moves) << OM_ask_class_name(c.classId);
        if (moves) {
            EXPECT_EQ(moves->GetClassId(), CB::NcmPlanarBuilderClassId);
        }
        b->destroy();
    }
}

// The depth per cut and the tool-axis item are made anew; the fixed tool axis stays. What else each form keeps is
// with its own tests.
TEST_F(PlanarOperationForms, ResetDataKeepsTheReplacedItemsUsableUntilTheBuilderGoes)
{
    MakeCoreObjects();
    const int live = HOST_live_object_count();
    const long memory = HOST_memory_outstanding();
    B* b = Make();
    CB::InheritableDoubleBuilder* depth = b->GetCutlevDepthPerCutBuilder();
    CB::PmopToolAxisCiBuilder* axisItem = b->GetToolAxisCiBuilder();
    CB::ToolAxisFixed* axis = b->GetToolAxisFixed();
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axisItem->GetToolAxisFixed(), axis);
    op->set_length(336, 2.5);
    b->ResetData();
    EXPECT_NE(b->GetCutlevDepthPerCutBuilder(), depth);
    EXPECT_NE(b->GetToolAxisCiBuilder(), axisItem);
    EXPECT_EQ(b->GetToolAxisFixed(), axis);
    EXPECT_EQ(b->GetCutlevDepthPerCutBuilder()->GetValue(), 2.5);
    EXPECT_EQ(b->GetToolAxisCiBuilder()->GetToolAxisFixed(), axis);
    // The old ones still answer.
    depth->SetValue(1.0);
    EXPECT_EQ(depth->GetValue(), 1.0);
    EXPECT_EQ(axisItem->GetToolAxisFixed(), axis);
    EXPECT_EQ(axisItem->validate_nothrow(), 0);

    b->ResetData();
    b->destroy();
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

TEST_F(PlanarOperationForms, UndoBeforeResetDataPutsTheOldItemsBackAndEachGoesOnce)
{
    MakeCoreObjects();
    for (int calls : {1, 2}) {
        SCOPED_TRACE(calls);
        const int live = HOST_live_object_count();
        B* b = Make();
        const tag_t depth = b->GetCutlevDepthPerCutBuilder()->GetObjectTag();
        const tag_t axisItem = b->GetToolAxisCiBuilder()->GetObjectTag();
        const tag_t axis = b->GetToolAxisFixed()->GetObjectTag();
        UNDO_PYX_mark_t mark = f.mark();
        for (int k = 0; k < calls; ++k)
            b->ResetData();
        f.undo_to(mark);
        EXPECT_EQ(b->GetCutlevDepthPerCutBuilder()->GetObjectTag(), depth);
        EXPECT_EQ(b->GetToolAxisCiBuilder()->GetObjectTag(), axisItem);
        EXPECT_EQ(b->GetToolAxisFixed()->GetObjectTag(), axis);

        // Once more, and the builder destroyed after a mark and brought back by the undo.
        b->ResetData();
        mark = f.mark();
        b->destroy();
        EXPECT_EQ(TAG_ask_pointer_of_tag(depth), nullptr);
        EXPECT_EQ(TAG_ask_pointer_of_tag(axis), nullptr);
        f.undo_to(mark);
        ASSERT_NE(TAG_ask_pointer_of_tag(depth), nullptr);
        ASSERT_NE(TAG_ask_pointer_of_tag(axis), nullptr);
        b->destroy();
        EXPECT_EQ(HOST_live_object_count(), live);
    }
}

TEST_F(PlanarOperationForms, CommitAndDestroyLeaveNothingBehind)
{
    // A first commit gives the operation the feed values it keeps.
    B* b = Make();
    b->commit();
    b->destroy();
    const long memory = HOST_memory_outstanding();
    const int live = HOST_live_object_count();
    b = Make();
    b->ResetData();
    b->commit();
    b->destroy();
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

} // namespace
