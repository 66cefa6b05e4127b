// The older release's generic-motion operation, which registers itself through its data's builder attribute and
// has no move tree, and its placement of new moves through the operation's own insert and append. Its checks and
// commit order, alike in both forms, are tested for both in tests/motion/test_gmc_operation_forms.cpp.
#include "corvane/gmc_op.hpp"
#include "corvane/manual_move.hpp"
#include "corvane/subop_list.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "motion/CamBuilder_GmcOpBuilder.hpp"
#include "motion/CamBuilder_ProbeParamsBuilder.hpp"
#include "motion/CamBuilder_SubopMoveBuilder.hpp"
#include "motion/support.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;

// Adds readers for the two things these tests watch on the operation: the tag registered in its
// data and the order of its moves. The operation and the session come from the shared base
// fixture.
struct OlderGmcFixture : motiontest::GmcOperationTest {
    // The tag the data's builder attribute holds, read as the older library writes it.
    tag_t RegisteredTag() const { return OM_ask_tag(op->GetGmcOpData(), Cam::GmcOpData::m_builderAttId); }

    // The operation's list as tags, in order.
    Lines Listed() const
    {
        // Tags are turned into decimal text, the same form TagOf gives, so list, expected order
        // and journal lines can be compared directly.
        Lines tags;
        for (tag_t t : HOST_subops(op))
            tags.push_back(std::to_string(t));
        return tags;
    }

    static std::string TagOf(const VORN::OM::Object* object) { return std::to_string(object->GetObjectTag()); }
};

TEST_F(OlderGmcFixture, OneAttributeNoRootAndAPlacementOfThreeAttributes)
{
    // An id of 0 is the answer for a class name that is not registered.
    EXPECT_EQ(OM_ask_class_id("VORN::CamBuilder::GmcRoot"), 0);
    struct Row {
        int* classId;
        const char* parent;
        std::vector<std::string> rows;
    } rows[] = {
        {&CB::GmcOpBuilderClassId, "VORN::CamBuilder::OperationBuilder", {"m_probeParamsBuilder"}},
        {&CB::SubopMoveBuilderClassId, "VORN::CamBuilder::ParamBuilder", {"m_subopOwner", "m_index", "m_processor"}},
    };
    for (const Row& r : rows) {
        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(*r.classId, &info));
        SCOPED_TRACE(info.name);
        EXPECT_EQ(info.parent, r.parent);
        std::vector<std::string> names;
        for (const VORN::OM::ClassAttributeStruct* row : HOST_class_rows(*r.classId))
            names.emplace_back(row->name);
        // The whole vector is compared, so an extra attribute, a missing one or a changed order
        // each fail.
        EXPECT_EQ(names, r.rows);
    }
}

TEST_F(OlderGmcFixture, CreationRegistersThroughTheDataAttributeAndMakesFeedsAndProbeDefaults)
{
    // A refused operation registers nothing (motion/test_gmc_operation_forms.cpp).
    HOST_set_gmc_moves_supported(op, false);
    // While the operation does not support these moves the factory raises 3775999. Support is
    // switched back on before the real creation below.
    EXPECT_EQ(mtest::ErrorNumber([&] { CB::GmcOpBuilderFactory::Create(op); }), 3775999);
    EXPECT_EQ(RegisteredTag(), NULL_TAG);
    HOST_set_gmc_moves_supported(op, true);

    // Set directly, not through SetBuilder: nothing journalled, and undone with the step that made it.
    const UNDO_PYX_mark_t mark = f.mark();
    CB::GmcOpBuilder* b = nullptr;
    const Lines lines = Fixture::journal_of([&] { b = CB::GmcOpBuilderFactory::Create(op); });
    EXPECT_EQ(RegisteredTag(), b->GetObjectTag());
    // The raw tag and the data's own accessor must lead to the same builder.
    EXPECT_EQ(Cam::GmcOpData::GetBuilder(op->GetGmcOpData()), b);
    EXPECT_EQ(mtest::Only(lines, {"GmcOpData::"}), Lines{});
    ASSERT_NE(b->GetFeedsBuilder(), nullptr);
    ASSERT_NE(b->GetProbeParamsBuilder(), nullptr);
    EXPECT_EQ(b->GetProbeParamsBuilder()->GetParamObject(), op);
    EXPECT_EQ(mtest::JournalName(b), "CAM.GmcOpBuilder");

    // A later initialisation keeps what it made and registers again.
    CB::FeedsBuilder* feeds = b->GetFeedsBuilder();
    CB::ProbeParamsBuilder* holder = b->GetProbeParamsBuilder();
    // The tag is cleared by hand first; otherwise the check after ResetData would pass on the
    // registration left from creation.
    OM_set_tag(op->GetGmcOpData(), Cam::GmcOpData::m_builderAttId, NULL_TAG);
    b->ResetData();
    EXPECT_EQ(b->GetFeedsBuilder(), feeds);
    EXPECT_EQ(b->GetProbeParamsBuilder(), holder);
    EXPECT_EQ(RegisteredTag(), b->GetObjectTag());

    // The builder was made after the mark, so from here on only the operation's data is read, not
    // b.
    f.undo_to(mark);
    EXPECT_EQ(RegisteredTag(), NULL_TAG);
}

TEST_F(OlderGmcFixture, PlacementChecksTheMoveAndItsOwner)
{
    Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 131);
    struct Case {
        const char* name;
        PARAM* move;
        PARAM* owner;
        int code;
    } cases[] = {
        {"no move", nullptr, op, 3775002},
        {"no sub-operation", f.group("OTHER"), op, 3775002},
        {"no owner", move, nullptr, 3775901},
        {"placed", move, op, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The factory accepts a null move, a group in place of a move and a null owner without
        // raising; the error shows only in validation and commit.
        CB::SubopMoveBuilder* b = CB::SubopMoveBuilderFactory::Create(c.move, c.owner, nullptr, nullptr);
        EXPECT_EQ(b->validate_nothrow(), c.code);
        // Only the refused rows are committed. The valid row stops at validation, which is why the
        // operation's list is still empty after the loop.
        if (c.code != 0) {
            EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), c.code);
        }
        // The same move serves the next row and the journal-name check below, so destroying a
        // placement must leave its move alive.
        b->cascade_destroy();
    }
    EXPECT_EQ(Listed(), Lines{});
    EXPECT_EQ(mtest::JournalName(CB::SubopMoveBuilderFactory::Create(move, op, nullptr, nullptr)),
              "CAM.SubopMoveBuilder");
}

TEST_F(OlderGmcFixture, WithAnIndexEachMoveGoesAfterTheOnePlacedBefore)
{
    Cam::ManualMove* m0 = HOST_create_manual_move(NULL_TAG, 131);
    Cam::ManualMove* m1 = HOST_create_manual_move(NULL_TAG, 131);
    // Two moves are listed to start with, so that inserting after m0 gives a different order from
    // appending at the end.
    HOST_set_subops(op, {m0, m1});
    Cam::ManualMove* a = HOST_create_manual_move(NULL_TAG, 131);
    Cam::ManualMove* b = HOST_create_manual_move(NULL_TAG, 131);
    // The processor is only kept.
    NCGRP* processor = f.group("PREVIEW");
    CB::SubopMoveBuilder* placement = CB::SubopMoveBuilderFactory::Create(a, op, m0, processor);
    EXPECT_EQ(placement->GetSubopOwner(), op);
    EXPECT_EQ(placement->GetProcessor(), processor);

    const UNDO_PYX_mark_t mark = f.mark();
    Lines lines = Fixture::journal_of([&] { EXPECT_EQ(placement->commit(), a->GetObjectTag()); });
    EXPECT_EQ(mtest::Only(lines, {"JA_CAM_OPERATION_"}),
              Lines{"JA_CAM_OPERATION_insert_move(GMC, " + TagOf(a) + " after " + TagOf(m0) + ")"});
    EXPECT_EQ(Listed(), (Lines{TagOf(m0), TagOf(a), TagOf(m1)}));
    // The commit moves the index on to the move just placed. The next one therefore lands after a,
    // giving m0, a, b, m1; with the index still at m0 it would be m0, b, a, m1.
    EXPECT_EQ(placement->GetIndex(), a);
    EXPECT_EQ(placement->GetParamObject(), nullptr);

    // The binding is cleared: the next move is bound by its tag.
    EXPECT_EQ(placement->validate_nothrow(), 3775002);
    placement->SetMoveSubop(b->GetObjectTag());
    EXPECT_EQ(placement->GetParamObject(), b);
    EXPECT_EQ(placement->commit(), b->GetObjectTag());
    EXPECT_EQ(Listed(), (Lines{TagOf(m0), TagOf(a), TagOf(b), TagOf(m1)}));
    EXPECT_EQ(placement->GetIndex(), b);

    // One undo covers both commits and the builder's own state: the list is back to m0, m1, the
    // index to m0, and the bound move is a again, as before the first commit.
    f.undo_to(mark);
    EXPECT_EQ(Listed(), (Lines{TagOf(m0), TagOf(m1)}));
    EXPECT_EQ(placement->GetIndex(), m0);
    EXPECT_EQ(placement->GetParamObject(), a);
}

TEST_F(OlderGmcFixture, WithoutAnIndexEachMoveIsAppended)
{
    Cam::ManualMove* m0 = HOST_create_manual_move(NULL_TAG, 131);
    HOST_set_subops(op, {m0});
    Cam::ManualMove* a = HOST_create_manual_move(NULL_TAG, 131);
    Cam::ManualMove* b = HOST_create_manual_move(NULL_TAG, 131);
    CB::SubopMoveBuilder* placement = CB::SubopMoveBuilderFactory::Create(a, op, nullptr, nullptr);
    const Lines lines = Fixture::journal_of([&] { EXPECT_EQ(placement->commit(), a->GetObjectTag()); });
    EXPECT_EQ(mtest::Only(lines, {"JA_CAM_OPERATION_"}),
              Lines{"JA_CAM_OPERATION_append_move(GMC, " + TagOf(a) + ")"});
    // A commit clears the bound move, so the next one must be set before committing again.
    placement->SetMoveSubop(b->GetObjectTag());
    EXPECT_EQ(placement->commit(), b->GetObjectTag());
    EXPECT_EQ(Listed(), (Lines{TagOf(m0), TagOf(a), TagOf(b)}));
    // Unlike a placement made with an index, this one does not take the placed move as its index,
    // so further moves keep going to the end.
    EXPECT_EQ(placement->GetIndex(), nullptr);

    // An owner that is no operation places nothing, but the move is still handed back.
    Cam::ManualMove* c = HOST_create_manual_move(NULL_TAG, 131);
    // A group is a non-null owner, so it passes the check that answers a missing owner with
    // 3775901.
    CB::SubopMoveBuilder* elsewhere = CB::SubopMoveBuilderFactory::Create(c, f.group("OTHER"), nullptr, nullptr);
    EXPECT_EQ(elsewhere->commit(), c->GetObjectTag());
    EXPECT_EQ(Listed(), (Lines{TagOf(m0), TagOf(a), TagOf(b)}));
}

} // namespace
