// The contour-profile drive and its multiple passes: what it reads from the operation, the choices of its
// ends, what it checks and what it writes, in order.
#include "contouring/CamBuilder_DmCmBuilder.hpp"
#include "contouring/CamBuilder_DmCmMultiplePassesCiBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "contouring/support.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "milling/CamBuilder_MillCutParameters.hpp"
#include "milling/CamBuilder_MultiDepthCut.hpp"
#include "pellarn/scopr.hpp"
#include "pellarn/scopr_flow.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

struct Profile {
    SCOPR* scopr;
    CB::SurfaceContourBuilder* operation;
};
// A contour-profile operation with its drive data.
Profile ContourProfile(Fixture& f)
{
    // The operation starts with drive code 0 and is then switched to 120, which gives it drive
    // data; asking Contouring for 120 directly does not. The switch comes first so that the
    // operation builder is created on the finished drive.
    SCOPR* s = ctest::Contouring(f, 0);
    SCOPR_change_dpm(s, 120);
    return {s, CB::SurfaceContourBuilderFactory::Create(s)};
}

// Each call makes a fresh drive builder, which reads its values from the parameters as it is
// created. Tests therefore set parameters before calling this, and call it again to see what a
// commit stored.
CB::DmCmBuilder* ContourProfileMake(const Profile& o) { return CB::DmCmBuilderFactory::Create(o.scopr, o.operation); }

TEST(DmCmBuilder, ExtensionTypesAndCustomCuts)
{
    Fixture f;
    Profile o = ContourProfile(f);
    CB::DmCmBuilder* b = ContourProfileMake(o);
    EXPECT_EQ(b->GetStartExtDistType(), 0);

    // Choosing a kind sets the usage flag and a remembered kind. Kind 2 turns usage on; kind 0
    // turns it off, and the type then reads 0 although 2 is still remembered. Turning usage back
    // on brings the 2 back.
    b->SetStartExtDistType(CB::JA_DM_CM_BUILDER_ext_dis_type_2);
    EXPECT_EQ(b->GetStartExtDistUsage(), 1);
    EXPECT_EQ(b->GetStartExtDistType(), 2);
    b->SetStartExtDistType(CB::JA_DM_CM_BUILDER_ext_dis_type_0);
    EXPECT_EQ(b->GetStartExtDistUsage(), 0);
    EXPECT_EQ(b->GetStartExtDistType(), 0);
    // The kind stays for the next use.
    b->SetStartExtDistUsage(1);
    EXPECT_EQ(b->GetStartExtDistType(), 2);
    b->SetStartExtDistType(CB::JA_DM_CM_BUILDER_ext_dis_type_1);
    EXPECT_EQ(b->GetStartExtDistType(), 1);
    b->SetEndExtDistType(static_cast<CB::JA_DM_CM_BUILDER_ext_dis_type>(7));
    EXPECT_EQ(b->GetEndExtDistUsage(), 0);
    b->SetEndExtDistType(CB::JA_DM_CM_BUILDER_ext_dis_type_2);
    EXPECT_EQ(b->GetEndExtDistType(), 2);

    // Choosing a cut point also switches the custom end on, so no separate call is needed. The
    // unlisted value 5 for the start leaves its flag off and its cut point at 1.
    b->SetCustomEndCut(CB::JA_DM_CM_BUILDER_dm_cm_cut_point_type_0);
    EXPECT_TRUE(b->GetCustomEnd());
    EXPECT_EQ(b->GetCustomEndCut(), 0);
    b->SetCustomStartCut(static_cast<CB::JA_DM_CM_BUILDER_dm_cm_cut_point_type>(5));
    EXPECT_FALSE(b->GetCustomStart());
    EXPECT_EQ(b->GetCustomStartCut(), 1);

    double uv[2] = {0.25, 0.75};
    // A null array is ignored in both directions: the null set keeps the stored pair, and the null
    // get writes nothing.
    b->SetEndCutUv(uv);
    b->SetEndCutUv(nullptr);
    b->GetEndCutUv(nullptr);
    double out[2] = {};
    b->GetEndCutUv(out);
    EXPECT_EQ(std::vector<double>(out, out + 2), (std::vector<double>{0.25, 0.75}));
}

TEST(DmCmBuilder, CustomStartReadOnlyForTheCurrentDriveWithData)
{
    Fixture f;
    Profile o = ContourProfile(f);
    // 1730 and 1826 are the flags a commit writes for a custom start and a custom end. They are
    // set before the builder is created, because it reads them then.
    o.scopr->set_logical(1730, true);
    o.scopr->set_logical(1826, true);
    EXPECT_TRUE(ContourProfileMake(o)->GetCustomStart());

    // Another drive code, or the code without drive data: the end is read, the start is not.
    SCOPR* other = ctest::Contouring(f, 120, "O");
    other->set_logical(1730, true);
    other->set_logical(1826, true);
    CB::DmCmBuilder* noData = CB::DmCmBuilderFactory::Create(other, CB::SurfaceContourBuilderFactory::Create(other));
    EXPECT_FALSE(noData->GetCustomStart());
    EXPECT_TRUE(noData->GetCustomEnd());
    // Now the drive code is 100 rather than 120. A new builder is needed because noData has
    // already read its values.
    SCOPR_change_dpm(other, 100);
    other->set_int(291, 100);
    CB::DmCmBuilder* otherCode =
        CB::DmCmBuilderFactory::Create(other, CB::SurfaceContourBuilderFactory::Create(other));
    EXPECT_FALSE(otherCode->GetCustomStart());
}

TEST(DmCmBuilder, ToolPositionOffsetBoundary)
{
    Fixture f;
    Profile o = ContourProfile(f);
    CB::DmCmBuilder* b = ContourProfileMake(o);
    // Negative offsets are refused with a small tolerance: -0.5 gives 3775712, while -1e-10 passes
    // as if it were zero, so rounding noise does not block a commit.
    for (const auto& [offset, code] : {std::pair{-0.5, 3775712}, std::pair{-1e-10, 0}, std::pair{0.0, 0}}) {
        b->GetToolPositionOffsetBuilder()->SetValue(offset);
        EXPECT_EQ(b->validate_nothrow(), code) << offset;
    }
    b->GetToolPositionOffsetBuilder()->SetValue(-0.5);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3775712);
}

TEST(DmCmBuilder, SameStockLeavesTheFloorStockUnwritten)
{
    Fixture f;
    Profile o = ContourProfile(f);
    // Parameter 346 is what GetStockPartUse returns. At 1 the floor stock stays in the builder and
    // is not written. Once it is set to 0, the next commit writes the 3 without another SetValue.
    o.scopr->set_int(346, 1);
    CB::DmCmBuilder* b = ContourProfileMake(o);
    EXPECT_EQ(b->GetStockPartUse(), 1);
    b->GetStockFloorBuilder()->SetValue(3);
    std::vector<std::string> lines = Fixture::journal_of([&] { b->CommitTo(); });
    // The lambda holds lines by reference, so once lines is assigned the second journal, the same
    // checks search that one. It matches part of a line, so ", 264," finds a write to 264 whatever
    // its value.
    auto has = [&](const std::string& part) {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(has("set_int(S, 346, 1)"));
    EXPECT_FALSE(has(", 264,"));

    b->SetStockPartUse(0);
    lines = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_TRUE(has("set_int(S, 346, 0)"));
    EXPECT_TRUE(has(", 264,"));
    EXPECT_EQ(o.scopr->ask_real(264), 3);
}

TEST(DmCmBuilder, CommitJournalInOrder)
{
    Fixture f;
    Profile o = ContourProfile(f);
    CB::DmCmBuilder* b = ContourProfileMake(o);
    b->SetCustomStart(true);
    b->SetStartExtDistType(CB::JA_DM_CM_BUILDER_ext_dis_type_2);
    b->GetStartExtDistSpecValueBuilder()->SetValue(1);
    b->SetStartToolAxisGuideVecMethod(2);
    b->SetStartCutFace(21);
    double uv[2] = {0.25, 0.5};
    b->SetStartCutUv(uv);
    // The start was switched on by its flag alone and keeps cut point 1; the end is switched on by
    // choosing cut point 0. That is why 1834 is expected as 1 and 1836 as 0.
    b->SetCustomEndCut(CB::JA_DM_CM_BUILDER_dm_cm_cut_point_type_0);
    b->SetEndExtDistType(CB::JA_DM_CM_BUILDER_ext_dis_type_1);
    b->GetEndExtDistSpecValueBuilder()->SetValue(2);
    b->SetEndToolAxisGuideVecMethod(3);
    b->SetEndCutFace(22);
    b->SetEndCutUv(uv);
    b->SetFollowWallBottom(true);
    b->GetToolPositionOffsetBuilder()->SetValue(0.5);
    b->GetStockWallBuilder()->SetValue(0.25);
    b->GetStockFloorBuilder()->SetValue(0.125);
    b->GetMultiplePassesBuilder()->SetDoSidePasses(true);
    b->GetMultiplePassesBuilder()->SetUseAuxFloor(true);
    // The start comes first, then the end, the wall bottom, offset and stocks, and last the
    // multiple passes, which the drive commits itself. 346, which decides whether 264 is written,
    // comes before it. 1839 and 1840 both get 1 although the kinds are 2 and 1, matching the usage
    // flag and not the kind.
    const std::vector<std::string> expected = {
        "set_logical(S, 1730, true)",         "set_int(S, 1834, 1)",
        "commit_real(S, 1835, changed, 1)",   "set_int(S, 1839, 1)",
        "set_int(S, 3032, 2)",                "set_tag_value(S, 1787, 21)",
        "set_2d(S, 1788, (0.25, 0.5))",       "set_logical(S, 1826, true)",
        "set_int(S, 1836, 0)",                "commit_real(S, 1837, changed, 2)",
        "set_int(S, 1840, 1)",                "set_int(S, 3033, 3)",
        "set_tag_value(S, 1797, 22)",         "set_2d(S, 1798, (0.25, 0.5))",
        "set_logical(S, 3021, true)",         "commit_real(S, 3022, changed, 0.5)",
        "commit_real(S, 265, changed, 0.25)", "set_int(S, 346, 0)",
        "commit_real(S, 264, changed, 0.125)", "set_logical(S, 1827, true)",
        "set_int(S, 1829, 0)",                "set_logical(S, 1833, false)",
        "set_int(S, 1832, 0)",                "set_logical(S, 3027, true)",
    };
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), expected);

    // Without edits, a second builder reads back what the first wrote.
    CB::DmCmBuilder* again = ContourProfileMake(o);
    EXPECT_TRUE(again->GetCustomStart());
    EXPECT_EQ(again->GetStartExtDistType(), 2);
    EXPECT_EQ(again->GetEndExtDistType(), 1);
    EXPECT_EQ(again->GetStartCutFace(), 21u);
    double out[2] = {};
    again->GetEndCutUv(out);
    EXPECT_EQ(out[1], 0.5);
    EXPECT_TRUE(again->GetFollowWallBottom());
    EXPECT_TRUE(again->GetMultiplePassesBuilder()->GetUseAuxFloor());
}

TEST(DmCmMultiplePasses, SharesTheOperationsDepthBuildersAndNames)
{
    Fixture f;
    Profile o = ContourProfile(f);
    CB::DmCmMultiplePassesCiBuilder* passes = ContourProfileMake(o)->GetMultiplePassesBuilder();
    ASSERT_NE(passes, nullptr);
    // The cast is unchecked and relies on these cut parameters being MillCutParameters. Addresses
    // are compared next: the passes hand out the operation's own builders, so an edit through
    // either is seen by both.
    auto* cut = static_cast<CB::MillCutParameters*>(o.operation->GetCutParameters());
    EXPECT_EQ(passes->GetTotalDepthBuilder(), cut->GetPartStockOffset());
    EXPECT_EQ(passes->GetDepthIncrementBuilder(), cut->GetMultiDepthCut()->GetCutMultiDepthIncrBuilder());
    EXPECT_EQ(passes->GetNumDepthPassesBuilder(), cut->GetMultiDepthCut()->GetCutMultiDepthPassesBuilder());
    EXPECT_EQ(passes->GetDepthStepMethodBuilder(), cut->GetMultiDepthCut());
    EXPECT_STREQ(passes->GetJaNameForDepthStepMethod(), "step_method");
    EXPECT_STREQ(passes->GetJaNameForDoSidePasses(), "wall");
    EXPECT_STREQ(passes->GetJaNameForSideStepMethod(), "wall_step_method");
    EXPECT_STREQ(passes->GetJaNameForDoDepthPasses(), "floor");
    char* name = passes->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.DmCmMultiplePassesCiBuilder");
    SM_free(name);
}

TEST(DmCmMultiplePasses, AuxiliaryFloorInPlaceOfAFloor)
{
    // floor and auxFloor say which geometry the operation has; depthPasses and useAux are the
    // values stored in 1833 and 3027. The expected values are what a new builder makes of all
    // four.
    struct Case {
        bool floor, auxFloor, depthPasses, useAux;
        bool expectDepth, expectUse;
    };
    const Case cases[] = {
        {false, true, false, false, false, false}, // only an auxiliary floor, depth passes off
        {false, true, true, false, true, true},    // depth passes on: the auxiliary floor is used
        {false, false, false, true, true, true},   // asked for, without one
        {true, true, false, false, false, false},  // a floor of its own: as read
        {true, false, true, true, true, true},
    };
    for (const Case& c : cases) {
        Fixture f;
        Profile o = ContourProfile(f);
        // Geometry and both flags go in before the builder is created, since it settles depth
        // passes and auxiliary floor use as it reads them.
        HOST_set_contour_floors(o.scopr, c.floor ? std::vector<tag_t>{7} : std::vector<tag_t>{},
                                c.auxFloor ? std::vector<tag_t>{8, 9} : std::vector<tag_t>{});
        o.scopr->set_logical(1833, c.depthPasses);
        o.scopr->set_logical(3027, c.useAux);
        CB::DmCmMultiplePassesCiBuilder* passes = ContourProfileMake(o)->GetMultiplePassesBuilder();
        EXPECT_EQ(passes->HasFloor(), c.floor);
        // A stored request for an auxiliary floor counts as having one. In the third row there is
        // no geometry, yet useAux makes this true and turns depth passes on as well.
        EXPECT_EQ(passes->HasAuxFloor(), c.auxFloor || c.useAux);
        EXPECT_EQ(passes->GetDoDepthPasses(), c.expectDepth) << c.floor << c.auxFloor << c.depthPasses << c.useAux;
        EXPECT_EQ(passes->GetUseAuxFloor(), c.expectUse) << c.floor << c.auxFloor << c.depthPasses << c.useAux;
        // The value worked out on reading gives way to a later set. The second row reads true;
        // setting false and committing stores false in 3027, though depth passes are on.
        passes->SetUseAuxFloor(!c.expectUse);
        passes->CommitTo();
        EXPECT_EQ(o.scopr->ask_logical(3027), !c.expectUse);
    }
}

} // namespace

namespace {

TEST(DmCmBuilders, NoParam)
{
    Fixture f;
    Profile o = ContourProfile(f);
    EXPECT_EQ(mtest::Raised([&] { CB::DmCmBuilderFactory::Create(nullptr, o.operation); }).Message(),
              "DmCmBuilder class received no PARAM object.");
    auto e = mtest::Raised(
        [&] { CB::DmCmMultiplePassesCiBuilderFactory::Create(nullptr, nullptr, nullptr, nullptr, nullptr, "x"); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "DmCmMultiplePassesCiBuilder class received no PARAM object.");
    char* name = ContourProfileMake(o)->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.DmCmBuilder");
    SM_free(name);

    // The operation deleted under a live builder: reading again touches nothing, and a commit is refused.
    CB::DmCmBuilder* b = ContourProfileMake(o);
    o.scopr->cascade_destroy();
    // The builder outlives its parameter object, so a reread must notice the loss. The commit then
    // fails with the same number as creating a builder on null.
    static_cast<CB::CamCiBaseBuilder*>(b)->Initialize();
    EXPECT_EQ(mtest::Raised([&] { b->CommitTo(); }).Number(), 3775002);
}

// A cut face naming no object that its item does not hold is refused before the first write, whatever the skip
// flag: by the drive, and by the operation, which writes its own items before its drive's.
TEST(DmCmBuilder, ACutFaceNamingNoObjectIsRefusedBeforeTheFirstWrite)
{
    Fixture f;
    Profile o = ContourProfile(f);
    for (bool end : {false, true})
        for (bool skip : {false, true}) {
            SCOPED_TRACE(std::string(end ? "end" : "start") + (skip ? ", skipping" : ""));
            // The operation's own drive builder is used, so that one bad face is met both by the
            // drive's checks and by the operation's.
            CB::DmCmBuilder* b = o.operation->GetDmCmBuilder();
            ASSERT_NE(b, nullptr);
            // The four rounds share one operation, so the face is saved and later put back; a bad
            // start face left behind would make the end rounds fail for the wrong reason.
            const tag_t face = end ? b->GetEndCutFace() : b->GetStartCutFace();
            end ? b->SetEndCutFace(99999) : b->SetStartCutFace(99999);
            EXPECT_EQ(b->validate_nothrow(), 580105);
            EXPECT_EQ(o.operation->validate_nothrow(), 580105);
            b->SetSkipValidationOnCommit(skip);
            o.operation->SetSkipValidationOnCommit(skip);
            // The inner check proves the commit was refused, the outer one that nothing was
            // written before that. With skip on, the face check still runs.
            EXPECT_TRUE(Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 580105); })
                            .empty());
            EXPECT_TRUE(
                Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { o.operation->commit(); }), 580105); })
                    .empty());
            end ? b->SetEndCutFace(face) : b->SetStartCutFace(face);
        }
}

TEST(DmCmBuilders, UndoOfEverySetter)
{
    Fixture f;
    Profile o = ContourProfile(f);
    // There is an auxiliary floor and no floor, so that SetHasFloor(true) and
    // SetHasAuxFloor(false) both change something.
    HOST_set_contour_floors(o.scopr, {}, {8});
    CB::DmCmBuilder* b = ContourProfileMake(o);
    CB::DmCmMultiplePassesCiBuilder* passes = b->GetMultiplePassesBuilder();
    const std::vector<VORN::OM::Object*> objects = {b, passes};
    std::vector<std::string> before;
    for (auto* object : objects)
        before.push_back(ctest::Attributes(object));
    const std::string param = HOST_param_text(o.scopr);

    // The mark comes after the builders and the snapshots, so the undo rolls back the edits and
    // leaves the builders alive to be compared.
    UNDO_PYX_mark_t mark = f.mark();
    b->SetCustomStartCut(CB::JA_DM_CM_BUILDER_dm_cm_cut_point_type_0);
    b->SetCustomEndCut(CB::JA_DM_CM_BUILDER_dm_cm_cut_point_type_0);
    b->SetStartExtDistType(CB::JA_DM_CM_BUILDER_ext_dis_type_2);
    b->SetEndExtDistType(CB::JA_DM_CM_BUILDER_ext_dis_type_2);
    double uv[2] = {0.5, 0.5};
    b->SetStartCutUv(uv);
    b->SetEndCutUv(uv);
    b->SetFollowWallBottom(true);
    b->SetStartToolAxisGuideVecMethod(3);
    b->SetEndToolAxisGuideVecMethod(3);
    b->SetStartCutFace(12);
    b->SetEndCutFace(13);
    b->SetStockPartUse(1);
    passes->SetUseAuxFloor(true);
    passes->SetHasFloor(true);
    passes->SetHasAuxFloor(false);
    // Committing before the undo puts the parameters at stake too: the builders' attributes and
    // the parameter text must both return to their earlier state.
    b->CommitTo();
    f.undo_to(mark);

    for (std::size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(ctest::Attributes(objects[i]), before[i]) << i;
    EXPECT_EQ(HOST_param_text(o.scopr), param);
}

} // namespace
