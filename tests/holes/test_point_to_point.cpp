// Point-to-point drilling: the mappings of its item values, the order of its commit, and the point-to-point
// records the drilling operation changes at creation and commit.
#include "corvane/millgp.hpp"
#include "corvane/ptp_data.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "hambry/globap.hpp"
#include "hambry/pt2ptp.hpp"
#include "holes/CamBuilder_DrillSurfaceBuilder.hpp"
#include "holes/CamBuilder_PointToPointBuilder.hpp"
#include "holes/support.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

// ---- point-to-point drilling

struct PointToPoint : ::testing::Test {
    // Members are initialised in the order they are declared, and each needs those above it: the
    // group needs the fixture, the operation the group and tool, the data the operation, and
    // params the data. Keep this order when adding one.
    Fixture f;
    NCGRP* g = f.group("G");
    CUTTER* tool = f.tool("T");
    OLDOPR* p = f.make_operation<OLDOPR>("P", g, {.tool = tool});
    PTP_data_s* data = HOST_set_ptp_data(p, true);
    // A reference into the operation's own record, not a copy. What a test writes here is what the
    // next builder reads, and what a commit writes can be checked here without asking again.
    PTP_params_s& params = *data->params;
    // With a count of 0, creation would clear the oversize flag and value, as the "no entries" row
    // of the oversize test shows, and tests that set them would read 0.
    PointToPoint()
    {
        // An entry 0 keeps the oversize values the record has.
        params.cycle.entryCount = 1;
    }
    // Creation reads the records and may change them, so a test sets params and items before it
    // calls this. Each call makes another builder on the same operation p.
    CB::PointToPointBuilder* Make() { return CB::PointToPointBuilderFactory::Create(p); }
};

TEST_F(PointToPoint, OtherThanAnOldOperationRaises)
{
    // A live operation of another class and a null pointer must end in the same error. The casts
    // give both elements one type, which the braced list needs.
    for (PARAM* param : {static_cast<PARAM*>(f.operation("O", g)), static_cast<PARAM*>(nullptr)}) {
        auto e = mtest::Raised([&] { CB::PointToPointBuilderFactory::Create(param); });
        EXPECT_EQ(e.Number(), 3775002);
        EXPECT_EQ(e.Message(), "PointToPointBuilder class received invalid PARAM object.");
    }
}

TEST_F(PointToPoint, ReadsTheRecordsAndGivesTheDataTheOperationsTool)
{
    params.cycleType = 3;
    // The clearance and the two offsets all differ, so a getter that reads a neighbouring field
    // fails.
    params.minClearance = 1.25;
    params.depthOffsetThruHole = 2.5;
    params.depthOffsetBlindHole = 3.5;
    params.projectionType = 2;
    params.cycle.oversizeFlag = 1;
    params.cycle.oversizeValue = 0.75;
    // Item 3013 holds 4 here and still reads as true, while a commit of true writes 1. The getter
    // therefore can't compare with 1.
    p->set_int(3013, 4);
    p->set_int(280, 2);
    CB::PointToPointBuilder* b = Make();
    EXPECT_EQ(b->GetCycleType(), 3);
    EXPECT_EQ(b->GetMinClearance(), 1.25);
    EXPECT_EQ(b->GetDepthOffsetThruHole(), 2.5);
    EXPECT_EQ(b->GetDepthOffsetBlindHole(), 3.5);
    EXPECT_EQ(b->GetProjectVectorType(), 2);
    EXPECT_TRUE(b->IsOversizeToolAllow());
    EXPECT_EQ(b->GetOversizeToolVal(), 0.75);
    EXPECT_TRUE(b->CanUseArcAxis());
    EXPECT_EQ(b->GetToolAxisType(), 2);
    EXPECT_FALSE(b->AllowOutputNurbs());
    EXPECT_FALSE(b->AllowOutputSplines());
    ASSERT_NE(b->GetTopSurfaceBuilder(), nullptr);
    ASSERT_NE(b->GetBottomSurfaceBuilder(), nullptr);
    // The test never sets toolTag, so this value was written by the creation in Make, before any
    // commit.
    EXPECT_EQ(data->toolTag, tool->ask_object_tag());

    OLDOPR* bare = f.make_operation<OLDOPR>("Q", g);
    PTP_data_s* bareData = HOST_set_ptp_data(bare, true);
    // The tag is filled in first to show that creation overwrites it: an operation without a tool
    // ends with NULL_TAG, not with the tag left from before.
    bareData->toolTag = tool->ask_object_tag();
    CB::PointToPointBuilderFactory::Create(bare);
    EXPECT_EQ(bareData->toolTag, NULL_TAG);
}

TEST_F(PointToPoint, OversizeIsClearedInTheRecordForCycleFiveOrEntriesAllSet)
{
    // The column cleared says whether creation zeroes the record; allowed and value are what the
    // builder then answers. The two can differ: with flag 0 the builder answers 0.0 while the
    // record keeps its 0.5, and with flag 3 the value is read although oversize isn't allowed.
    struct Case {
        const char* name;
        int cycleType;
        std::vector<int> entries;
        int flag;
        bool cleared, allowed;
        double value;
    } cases[] = {
        {"an entry 0", 3, {4, 0, 6}, 1, false, true, 0.5},
        {"flag 3 keeps its value", 3, {0}, 3, false, false, 0.5},
        {"flag 0 reads no value", 3, {0}, 0, false, false, 0.0},
        {"cycle type 5", 5, {0}, 1, true, false, 0.0},
        {"entries all set", 3, {4, 5}, 1, true, false, 0.0},
        {"no entries", 3, {}, 1, true, false, 0.0},
    };
    for (const Case& k : cases) {
        // All rows share one record, and a cleared row leaves flag and value at 0, so the fields a
        // row depends on are set again each time.
        params.cycleType = k.cycleType;
        // The count bounds the entries: copying a shorter row leaves the later slots as an earlier
        // row filled them. After {4, 0, 6}, the row {0} has a count of 1 with the 6 still in the
        // third slot.
        params.cycle.entryCount = static_cast<int>(k.entries.size());
        std::copy(k.entries.begin(), k.entries.end(), params.cycle.entries);
        params.cycle.oversizeFlag = k.flag;
        params.cycle.oversizeValue = 0.5;
        CB::PointToPointBuilder* b = Make();
        EXPECT_EQ(b->IsOversizeToolAllow(), k.allowed) << k.name;
        EXPECT_EQ(b->GetOversizeToolVal(), k.value) << k.name;
        // No commit has run, so a flag that went from 1 to 0 was cleared by creation itself.
        EXPECT_EQ(params.cycle.oversizeFlag, k.cleared ? 0 : k.flag) << k.name;
        EXPECT_EQ(params.cycle.oversizeValue, k.cleared ? 0.0 : 0.5) << k.name;
    }
}

TEST_F(PointToPoint, MaterialSideAndProjectionTypeAreZeroOneOrTwo)
{
    // 0 and 2 are read as they are and anything else as 1, so 7 and -1 both become 1. The first
    // element names std::pair so that the type of the list can be deduced.
    for (auto [side, read] : {std::pair{0, 0}, {2, 2}, {7, 1}, {-1, 1}}) {
        params.materialSide = side;
        params.projectionType = side;
        CB::PointToPointBuilder* b = Make();
        EXPECT_EQ(b->GetMaterialSide(), read) << side;
        EXPECT_EQ(b->GetProjectVectorType(), read) << side;
        b->commit();
        // The commit writes the mapped value back even though no setter was called: a record
        // holding 7 holds 1 afterwards.
        EXPECT_EQ(params.materialSide, read) << side;
    }
    CB::PointToPointBuilder* b = Make();
    // The setters map as the reading does. The getters give 1 for 5 before any commit, so the
    // value is mapped when it is set and not only when it is written.
    b->SetProjectVectorType(static_cast<CB::JA_POINT_TO_POINT_BUILDER_project_vector_types>(5));
    b->SetMaterialSide(static_cast<CB::JA_POINT_TO_POINT_BUILDER_material_side_types>(5));
    EXPECT_EQ(b->GetProjectVectorType(), 1);
    EXPECT_EQ(b->GetMaterialSide(), 1);
    b->SetMaterialSide(static_cast<CB::JA_POINT_TO_POINT_BUILDER_material_side_types>(2));
    b->commit();
    EXPECT_EQ(params.projectionType, 1);
    EXPECT_EQ(params.materialSide, 2);
}

TEST_F(PointToPoint, ToolAxisObjectRemovesTheLocalToolAxisAtCreation)
{
    const tag_t object = g->ask_object_tag();
    // Removal needs three things together: a tag in item 3010, status 1 on 3010 and status 1 on
    // 280. Each row after the first breaks just one of them.
    struct Case {
        const char* name;
        tag_t tag;
        int status3010, status280;
        bool removed;
    } cases[] = {
        {"object set and applicable", object, 1, 1, true}, {"no object", NULL_TAG, 1, 1, false},
        {"object status 0", object, 0, 1, false},         {"tool axis not applicable", object, 1, 2, false},
    };
    for (const Case& k : cases) {
        p->set_tag(3010, k.tag);
        // The local value is given again in each round, because the creation in the first row
        // removes it.
        p->set_int(280, 1);
        HOST_set_item_status(p, 3010, k.status3010);
        HOST_set_item_status(p, 280, k.status280);
        // Only the creation is journalled. The removal must appear here, without waiting for a
        // commit.
        Lines create = Fixture::journal_of([&] { Make(); });
        EXPECT_EQ(htest::LineOf(create, "remove_local_value(P, 280)") >= 0, k.removed) << k.name;
        HOST_set_item_status(p, 3010, -1);
        HOST_set_item_status(p, 280, -1);
    }
}

TEST_F(PointToPoint, MembersAreMarkedWhenTheValuesTheyWereMadeWithChange)
{
    OPR* m1 = f.operation("M1", g);
    OPR* m2 = f.operation("M2", g);
    // The null between the members must be skipped without ending the walk, or M2 would stay
    // unmarked.
    HOST_set_oldopr_members(p, {m1, nullptr, m2});
    // These are the old values the edits below are compared with. Each edit that should mark moves
    // exactly one of them, for example the through-hole offset from 2.0 to 2.5.
    params.minClearance = 1.0;
    params.cycle.oversizeFlag = 1;
    params.cycle.oversizeValue = 0.5;
    params.depthOffsetThruHole = 2.0;
    params.depthOffsetBlindHole = 3.0;
    using Edit = void (*)(CB::PointToPointBuilder*);
    // The clearance is compared with a tolerance of 1e-10. Setting 1.0 + 5e-11 is half of it away
    // and counts as unchanged; 1.0 + 2e-10 is twice it away and marks the members.
    struct Case {
        const char* name;
        Edit edit;
        bool marked;
    } cases[] = {
        {"nothing", [](CB::PointToPointBuilder*) {}, false},
        {"projection type only",
         [](CB::PointToPointBuilder* b) {
             // Projection type and material side take no part in the comparison, so setting both
             // and committing leaves the members unmarked.
             b->SetProjectVectorType(static_cast<CB::JA_POINT_TO_POINT_BUILDER_project_vector_types>(2));
             b->SetMaterialSide(static_cast<CB::JA_POINT_TO_POINT_BUILDER_material_side_types>(2));
         },
         false},
        {"clearance within 1e-10", [](CB::PointToPointBuilder* b) { b->SetMinClearance(1.0 + 5e-11); }, false},
        {"clearance beyond 1e-10", [](CB::PointToPointBuilder* b) { b->SetMinClearance(1.0 + 2e-10); }, true},
        {"oversize flag", [](CB::PointToPointBuilder* b) { b->SetOversizeToolAllow(false); }, true},
        {"oversize value", [](CB::PointToPointBuilder* b) { b->SetOversizeToolVal(0.25); }, true},
        {"through-hole offset", [](CB::PointToPointBuilder* b) { b->SetDepthOffsetThruHole(2.5); }, true},
        {"blind-hole offset", [](CB::PointToPointBuilder* b) { b->SetDepthOffsetBlindHole(3.5); }, true},
    };
    for (const Case& k : cases) {
        UNDO_PYX_mark_t mark = f.mark();
        // A copy of the whole record, taken before creation because both creation and commit can
        // write to it.
        const PTP_params_s saved = params;
        CB::PointToPointBuilder* b = Make();
        k.edit(b);
        Lines commit = Fixture::journal_of([&] { b->commit(); });
        const int first = htest::LineOf(commit, "OLDOPR_set_member_status(M1, 2)");
        const int second = htest::LineOf(commit, "OLDOPR_set_member_status(M2, 2)");
        EXPECT_EQ(first >= 0, k.marked) << k.name;
        EXPECT_EQ(second >= 0, k.marked) << k.name;
        // Every row must start from the same old values. Without this, an edit committed in one
        // row would become the old value of the next, and a row could mark the members for a
        // change that isn't its own.
        params = saved;
        f.undo_to(mark);
    }
}

// The records are written in place: an undo of the commit must give them back, or a later commit of the same edit
// (a copy's, say) finds nothing changed and leaves the members unmarked.
TEST_F(PointToPoint, UndoOfTheCommitRestoresTheRecordsAndTheSameEditMarksAgain)
{
    OPR* m1 = f.operation("M1", g);
    HOST_set_oldopr_members(p, {m1});
    params.minClearance = 1.0;
    const PTP_params_s before = params;
    // The second round is the proof. Had the undo left 4.0 in the record, setting 4.0 again would
    // be no change and M1 would not be marked; with 1.0 back, the difference is there again.
    for (int round = 0; round < 2; ++round) {
        UNDO_PYX_mark_t mark = f.mark();
        CB::PointToPointBuilder* b = Make();
        b->SetMinClearance(4.0);
        Lines commit = Fixture::journal_of([&] { b->commit(); });
        EXPECT_GE(htest::LineOf(commit, "OLDOPR_set_member_status(M1, 2)"), 0) << "round " << round;
        EXPECT_EQ(params.minClearance, 4.0);
        f.undo_to(mark);
        EXPECT_EQ(params.minClearance, before.minClearance) << "round " << round;
    }
}

TEST_F(PointToPoint, OversizeValueIsWrittenOnlyWithTheFlag)
{
    params.cycle.oversizeFlag = 1;
    params.cycle.oversizeValue = 0.5;
    CB::PointToPointBuilder* b = Make();
    b->SetOversizeToolVal(0.75);
    b->commit();
    EXPECT_EQ(params.cycle.oversizeFlag, 1);
    EXPECT_EQ(params.cycle.oversizeValue, 0.75);
    // The same builder commits a second time. With the flag off the record gets 0 and 0.0, but the
    // builder keeps its own 0.75, so the value isn't lost if oversize is allowed again.
    b->SetOversizeToolAllow(false);
    b->commit();
    EXPECT_EQ(params.cycle.oversizeFlag, 0);
    EXPECT_EQ(params.cycle.oversizeValue, 0.0);
    EXPECT_EQ(b->GetOversizeToolVal(), 0.75);
}

TEST_F(PointToPoint, CommitWritesTheRecordsItemsGlobalsAndThenTheSurfaces)
{
    // Items 226 and 229 have no setter in this test. Their values 6 and 8 come from the global
    // record millgp, and the commit copies them into the operation.
    millgp.item226 = 6;
    millgp.item229 = 8;
    CB::PointToPointBuilder* b = Make();
    b->SetMinClearance(4.0);
    b->SetDepthOffsetThruHole(1.5);
    b->SetDepthOffsetBlindHole(-1.5);
    b->SetUseArcAxis(true);
    b->SetToolAxisType(2);
    // The journal fixes the order: the update first, then items 3013, 280, 226 and 229, then
    // finish_commit, and the surfaces' items 856 and 857 last. Moving a write in the commit breaks
    // this even when all final values stay right.
    Lines commit = Fixture::journal_of([&] { b->commit(); });
    htest::ExpectAscending({htest::LineOf(commit, "UPDATE_do_update()"), htest::LineOf(commit, "set_int(P, 3013, 1)"),
                     htest::LineOf(commit, "set_int(P, 280, 2)"), htest::LineOf(commit, "set_int(P, 226, 6)"),
                     htest::LineOf(commit, "set_int(P, 229, 8)"), htest::LineOf(commit, "finish_commit(P)"),
                     htest::WriteOf(commit, "P", 856), htest::WriteOf(commit, "P", 857)});
    EXPECT_EQ(params.minClearance, 4.0);
    EXPECT_EQ(params.depthOffsetThruHole, 1.5);
    EXPECT_EQ(params.depthOffsetBlindHole, -1.5);
    // The arc axis and tool axis go to two places, the operation's items and the globals, and the
    // commit must keep both in step.
    EXPECT_EQ(pt2ptp.arcAxis, 1);
    EXPECT_EQ(millgp.toolAxis, 2);
}

// The surfaces commit last: a face deleted since it was set stops the operation's commit before its first write.
TEST_F(PointToPoint, ASurfaceFaceDeletedSinceItWasSetRefusesTheWholeCommit)
{
    CB::PointToPointBuilder* b = Make();
    CB::DrillSurfaceBuilder* bottom = b->GetBottomSurfaceBuilder();
    ASSERT_NE(bottom, nullptr);
    bottom->SetSurfaceOption(CB::JA_DRILL_SURFACE_BUILDER_surface_type_face);
    // Any object with a tag will do as the surface here, since the test only needs one that can be
    // deleted afterwards.
    const tag_t gone = HOST_create_point(1, 2, 3);
    bottom->SetSurface(gone);
    OM_delete_object(TAG_ask_pointer_of_tag(gone));
    UPDATE_do_update();
    b->SetMinClearance(4.0);
    EXPECT_EQ(b->validate_nothrow(), 580105);
    // Skipping the validation must not skip this check: the commit itself gives 580105 in both
    // rounds, with an empty journal.
    for (bool skip : {false, true}) {
        b->SetSkipValidationOnCommit(skip);
        Fixture::start_journal();
        EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 580105) << skip;
        EXPECT_EQ(Fixture::journal_lines(), Lines{}) << skip;
        // The record is compared with the value that was set, 4.0. The journal alone would not
        // show this write, because the records are written in place.
        EXPECT_NE(params.minClearance, 4.0) << skip;
    }
}

TEST_F(PointToPoint, WithoutRecordsCreationStopsAndCommitLeavesThemAlone)
{
    // Two ways of having no records: in the first round the operation has no data at all, in the
    // second it has data whose params are null. Each has its own assertion text.
    for (bool withData : {false, true}) {
        OLDOPR* q = f.make_operation<OLDOPR>(withData ? "R" : "Q", g, {.tool = tool});
        PTP_data_s* qData = withData ? HOST_set_ptp_data(q, false) : nullptr;
        // The assertions are counted below, so those of the first round must be gone before the
        // second begins.
        HOST_clear_reports();
        MACH__checking_level = 1;
        CB::PointToPointBuilder* b = CB::PointToPointBuilderFactory::Create(q);
        ASSERT_EQ(HOST_assertions().size(), 1u);
        EXPECT_NE(HOST_assertions()[0].text.find(withData ? "invalid ptpps object" : "invalid ptpop object"),
                  std::string::npos);
        // Creation stops before the surface builders are made, so code that asks for them must
        // expect null. The builder itself is still returned.
        EXPECT_EQ(b->GetTopSurfaceBuilder(), nullptr);
        EXPECT_EQ(b->validate_nothrow(), 3775002);
        EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775002);

        b->SetUseArcAxis(true);
        b->SetToolAxisType(1);
        // With validation on, the commit ends at 3775002. Skipping it lets the commit run on, so
        // its own handling of the missing records is tested.
        b->SetSkipValidationOnCommit(true);
        Lines commit = Fixture::journal_of([&] { b->commit(); });
        // The older milling base writes its lower limit on 226 and 229 itself, records or not.
        const std::vector<int> own = MERROW_OLDER_BUILD ? std::vector<int>{3013, 280, 856, 857}
                                                        : std::vector<int>{3013, 280, 226, 229, 856, 857};
        // Only Q or R exists in a given round, so both names are asked for. An item not written
        // gives -1 for each name, and the sum -2 means neither was found.
        for (int item : own)
            EXPECT_EQ(htest::WriteOf(commit, "Q", item) + htest::WriteOf(commit, "R", item), -2) << item;
        EXPECT_EQ(htest::LineOf(commit, std::string("finish_commit(") + (withData ? "R" : "Q") + ")"), -1);
        EXPECT_EQ(pt2ptp.arcAxis, 0);
        EXPECT_EQ(millgp.toolAxis, 0);
        if (qData) {
            // The commit must not create the missing record or fill in the tool's tag, although
            // the operation has a tool.
            EXPECT_EQ(qData->params, nullptr);
            EXPECT_EQ(qData->toolTag, NULL_TAG);
        }
    }
}

TEST_F(PointToPoint, UndoTakesBackEveryLoggedSetter)
{
    CB::PointToPointBuilder* b = Make();
    // Turns all the answers into doubles so that one comparison covers them. A new logged setter
    // needs its getter here as well as its call below.
    auto values = [b] {
        return std::vector<double>{double(b->GetCycleType()),       b->GetMinClearance(),
                                   double(b->IsOversizeToolAllow()), b->GetOversizeToolVal(),
                                   b->GetDepthOffsetThruHole(),     b->GetDepthOffsetBlindHole(),
                                   double(b->GetToolAxisType()),    double(b->CanUseArcAxis()),
                                   double(b->GetProjectionVector()), double(b->GetProjectVectorType()),
                                   double(b->GetMaterialSide())};
    };
    const std::vector<double> before = values();
    // The mark is set after creation, so the undo takes back the setters and leaves the builder
    // usable for reading.
    UNDO_PYX_mark_t mark = f.mark();
    b->SetCycleType(4);
    b->SetMinClearance(1.5);
    b->SetOversizeToolAllow(true);
    b->SetOversizeToolVal(0.5);
    b->SetDepthOffsetThruHole(2.5);
    b->SetDepthOffsetBlindHole(3.5);
    b->SetToolAxisType(2);
    b->SetUseArcAxis(true);
    b->SetProjectionVector(g->ask_object_tag());
    b->SetProjectVectorType(static_cast<CB::JA_POINT_TO_POINT_BUILDER_project_vector_types>(2));
    b->SetMaterialSide(static_cast<CB::JA_POINT_TO_POINT_BUILDER_material_side_types>(2));
    // Makes sure the setters had an effect; otherwise the comparison after the undo would hold
    // without any undo.
    EXPECT_NE(values(), before);
    f.undo_to(mark);
    EXPECT_EQ(values(), before);
}

TEST_F(PointToPoint, JournalName)
{
    // The caller owns the returned text and must free it with SM_free.
    char* text = Make()->ask_journal_class_name();
    EXPECT_STREQ(text, "CAM.PointToPointBuilder");
    SM_free(text);
}

} // namespace
