// The non-cutting moves of a planar-type operation: what the operation's kind allows, how the region and predrill
// points, the transfers and the initial and final moves read and write, the checks in their order, and what a
// missing set of moves does.
#include "corvane/cutter.hpp"
#include "corvane/dead_tags.hpp"
#include "corvane/ncm.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/region_points.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "lurrin/point.hpp"
#include "milling/CamBuilder_NcmAvoidancePointBuilder.hpp"
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"
#include "milling/CamBuilder_NcmPlanarBuilder.hpp"
#include "milling/CamBuilder_NcmPlanarEngRetBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;
using mtest::Only;
using NcmPlanarPlanar = CB::NcmPlanarBuilder;

struct NcmPlanarMoves {
    Fixture f;
    NCGRP* g = f.group("G");

    template <class Kind = PMOP_cv>
    Kind* Operation(const char* name = "P")
    {
        return f.make_operation<Kind>(name, g);
    }
};

Lines NcmPlanarCommit(NcmPlanarPlanar* b) { return Fixture::journal_of([&] { b->CommitTo(); }); }

// Every attribute of the builder, as text.
std::string NcmPlanarAttributes(const VORN::OM::Object* b)
{
    std::string text;
    for (const HOST_Attribute& a : HOST_attributes(b))
        text += a.name + "=" + a.value + ";";
    return text;
}

bool NcmPlanarHas(const Lines& lines, const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

TEST(NcmPlanar, WhatTheOperationsKindAllows)
{
    struct Case {
        const char* name;
        PMOP* (*make)(NcmPlanarMoves&);
        bool output, switches, limit, toClearance;
    };
    const Case cases[] = {
        {"2-D single profile",
         [](NcmPlanarMoves& m) -> PMOP* {
             PMOP* p = m.Operation<PMOP>();
             HOST_set_subtype(p, PMOP_SUBTYPE_2D_SINGLE_PROFILE);
             return p;
         },
         true, true, true, false},
        {"face milling", [](NcmPlanarMoves& m) -> PMOP* { return m.Operation<PMOP_fc>(); }, true, false, true, true},
        {"cavity milling", [](NcmPlanarMoves& m) -> PMOP* { return m.Operation<PMOP_cv>(); }, true, false, true, true},
        {"Z-level milling", [](NcmPlanarMoves& m) -> PMOP* { return m.Operation<PMOP_zl>(); }, true, false, false, true},
        {"VAZL milling", [](NcmPlanarMoves& m) -> PMOP* { return m.Operation<PMOP_vazl>(); }, false, false, true, true},
        {"plunge milling", [](NcmPlanarMoves& m) -> PMOP* { return m.Operation<PMOP_plunge>(); }, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        NcmPlanarMoves m;
        PMOP* p = c.make(m);
        p->ask_ncm(0)->set_int(6126, 1);
        NcmPlanarPlanar* b = CB::NcmPlanarBuilderFactory::Create(p);
        EXPECT_EQ(b->CanOutputTracking(), c.output);
        EXPECT_EQ(b->CanSwitchTracking(), c.switches);
        EXPECT_EQ(b->CanLimitEngRetToCutRegion(), c.limit);
        EXPECT_EQ(b->CanCutPlaneFromToClearance(), c.toClearance);
        // Where limiting is not allowed, item 6126 is neither read nor written.
        EXPECT_EQ(b->GetLimitEngRetToCutRegion(), c.limit);
        b->SetLimitEngRetToCutRegion(false);
        EXPECT_EQ(NcmPlanarHas(NcmPlanarCommit(b), "set_int(P.ncm0, 6126, 0)"), c.limit);
        EXPECT_EQ(p->ask_ncm(0)->ask_int(6126), c.limit ? 0 : 1);
    }
}

TEST(NcmPlanar, DefaultRegionStartTypeAndPredrillOutputMapTheirItems)
{
    NcmPlanarMoves m;
    PMOP* p = m.Operation();
    p->set_int(322, 0);
    p->set_int(247, 3);
    NcmPlanarPlanar* b = CB::NcmPlanarBuilderFactory::Create(p);
    EXPECT_EQ(b->GetDefaultRegionStartType(), 1);
    EXPECT_EQ(b->GetPredrillPointsOutput(), 0);
    Lines lines = NcmPlanarCommit(b);
    EXPECT_TRUE(NcmPlanarHas(lines, "set_int(P, 322, 0)"));
    EXPECT_TRUE(NcmPlanarHas(lines, "set_int(P, 247, 1)"));

    b->SetDefaultRegionStartType(CB::JA_NCM_PLANAR_BUILDER_default_region_start_types_item_1);
    b->SetPredrillPointsOutput(CB::JA_NCM_PLANAR_BUILDER_predrill_points_output_options_item_4);
    lines = NcmPlanarCommit(b);
    EXPECT_TRUE(NcmPlanarHas(lines, "set_int(P, 322, 1)"));
    EXPECT_TRUE(NcmPlanarHas(lines, "set_int(P, 247, 4)"));
    for (auto [item, output] : {std::pair{2, 1}, {4, 2}, {0, 0}}) {
        p->set_int(247, item);
        EXPECT_EQ(CB::NcmPlanarBuilderFactory::Create(p)->GetPredrillPointsOutput(), output) << "item " << item;
    }
    b->SetDefaultRegionStartType(static_cast<CB::JA_NCM_PLANAR_BUILDER_default_region_start_types>(2));
    EXPECT_EQ(b->validate_nothrow(), 3875260);
}

TEST(NcmPlanar, RegionStartAndPredrillPointsRoundTripAndRefreshTheCoresList)
{
    NcmPlanarMoves m;
    PMOP* p = m.Operation();
    const tag_t a = HOST_create_point(1, 0, 0), c = HOST_create_point(2, 0, 0), d = HOST_create_point(3, 0, 0);
    const tag_t start[] = {a, c};
    PMOP_write_reg_start_points(p, 2, start);
    PMOP_write_predrill_points(p, 1, &d);
    PMOP_create_region_start_pt_list(p);

    NcmPlanarPlanar* b = CB::NcmPlanarBuilderFactory::Create(p);
    int count = 0;
    tag_t* tags = nullptr;
    b->GetRegionStartPoints(&count, &tags);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(tags[0], a);
    EXPECT_EQ(tags[1], c);
    SM_free(tags);
    b->GetPredrillPoints(&count, &tags);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(tags[0], d);
    SM_free(tags);

    b->SetRegionStartPoints(1, &c);
    const long before = HOST_memory_outstanding();
    Lines lines = NcmPlanarCommit(b);
    EXPECT_EQ(Only(lines, {"PMOP_", "set_int(P, 321", "set_int(P, 320"}),
              (Lines{"PMOP_write_reg_start_points(P, 1, [" + std::to_string(c) + "])", "set_int(P, 321, 1)",
                     "PMOP_create_region_start_pt_list(P)", "PMOP_read_custom_points(P, 1)",
                     "PMOP_write_predrill_points(P, 1, [" + std::to_string(d) + "])", "set_int(P, 320, 1)"}));
    EXPECT_EQ(HOST_region_start_list(p), std::vector<tag_t>{c}) << "the list follows the points written";
    EXPECT_EQ(HOST_memory_outstanding(), before) << "the old list went with its pool";

    // An empty list: none written, the flags off; without a list of the core's there is none to refresh.
    b->SetRegionStartPoints(0, nullptr);
    b->SetPredrillPoints(0, nullptr);
    RING_delete(PMOP_ask_region_start_pt_list(p));
    lines = NcmPlanarCommit(b);
    EXPECT_EQ(Only(lines, {"PMOP_", "set_int(P, 321", "set_int(P, 320"}),
              (Lines{"PMOP_write_reg_start_points(P, 0, [])", "set_int(P, 321, 0)",
                     "PMOP_write_predrill_points(P, 0, [])", "set_int(P, 320, 0)"}));
    b->GetRegionStartPoints(&count, &tags);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(tags, nullptr);
}

TEST(NcmPlanar, EffectiveDistancesAndOverlapAreCheckedInOrder)
{
    NcmPlanarMoves m;
    NcmPlanarPlanar* b = CB::NcmPlanarBuilderFactory::Create(m.Operation());
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->GetPredrillPointsEffectDistBuilder()->SetValue(-1);
    EXPECT_EQ(b->validate_nothrow(), 0) << "not used";
    b->SetPredrillPointsUseEffectDist(true);
    EXPECT_EQ(b->validate_nothrow(), 3875262);
    b->GetStartPointsEffectDistBuilder()->SetValue(-1);
    b->SetStartPointsUseEffectDist(true);
    EXPECT_EQ(b->validate_nothrow(), 3875261);
    b->GetOverlapDistanceBuilder()->SetValue(-1);
    EXPECT_EQ(b->validate_nothrow(), 3875250);
}

TEST(NcmPlanar, TransferWithinLevelsWithReadsAndWritesTheEngageRetractCodes)
{
    struct Read {
        int engage, closed; // -1: inherited
        int with;
    };
    const Read reads[] = {{-1, 111, 0}, {2010, 111, 2}, {2010, 0, 3}, {740, 111, 1}, {2010, 5, 0}, {200, 0, 0}};
    for (const Read& r : reads) {
        SCOPED_TRACE("engage " + std::to_string(r.engage) + ", closed " + std::to_string(r.closed));
        HOST_reset();
        NcmPlanarMoves m;
        PMOP* p = m.Operation();
        Cam::Ncm* within = p->ask_ncm(4);
        if (r.engage >= 0)
            within->GetEngage()->set_int(6100, r.engage);
        within->GetEngageClosed()->set_int(6100, r.closed);
        EXPECT_EQ(CB::NcmPlanarBuilderFactory::Create(p)->GetTransferWithinLevelsWith(), r.with);
    }

    HOST_reset();
    NcmPlanarMoves m;
    PMOP* p = m.Operation();
    NcmPlanarPlanar* b = CB::NcmPlanarBuilderFactory::Create(p);
    const std::initializer_list<std::string_view> moves = {"set_int(P.ncm4.engage", "set_int(P.ncm4.retract",
                                                      "reset_to_inherited(P.ncm4", "commit_"};
    // "With" 2 writes through the local-value rule, whatever the data inherit; then the height.
    b->GetTransferWithinLevelsHeightBuilder()->SetValue(4);
    b->SetTransferWithinLevelsWith(CB::JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs_lift);
    Lines lines = Only(NcmPlanarCommit(b), moves);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 6),
              (Lines{"set_int(P.ncm4.retract, 6100, -1)", "set_int(P.ncm4.retract, 6100, 2000)",
                     "set_int(P.ncm4.engage, 6100, -1)", "set_int(P.ncm4.engage, 6100, 2010)",
                     "set_int(P.ncm4.engage_closed, 6100, -1)", "set_int(P.ncm4.engage_closed, 6100, 111)"}));
    EXPECT_EQ(lines[6].rfind("commit_real(P.ncm4.engage_closed, 6102", 0), 0u) << lines[6];
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->GetTransferWithinLevelsHeightBuilder()->SetValue(-1);
    EXPECT_EQ(b->validate_nothrow(), 0) << "the height's own check, not its sign";
    b->GetTransferWithinLevelsHeightBuilder()->SetValue(1e20);
    EXPECT_EQ(b->validate_nothrow(), 3875272);

    // "With" 1 fails its check, though a commit writes it.
    b->SetTransferWithinLevelsWith(CB::JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs_follow);
    EXPECT_EQ(b->validate_nothrow(), 3875270);
    lines = Only(NcmPlanarCommit(b), moves);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3),
              (Lines{"set_int(P.ncm4.retract, 6100, 2000)", "set_int(P.ncm4.engage, 6100, 740)",
                     "reset_to_inherited(P.ncm4.engage_closed)"}));

    b->SetTransferWithinLevelsWith(CB::JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs_inherited);
    lines = Only(NcmPlanarCommit(b), moves);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3),
              (Lines{"reset_to_inherited(P.ncm4.engage)", "reset_to_inherited(P.ncm4.retract)",
                     "reset_to_inherited(P.ncm4.engage_closed)"}));
    EXPECT_TRUE(p->ask_ncm(4)->GetEngage()->is_inherited(6100));
}

TEST(NcmPlanar, TransferTypesReadAndWriteTheirCodes)
{
    struct Case {
        int kind;       // the traverse data of this kind
        int code;       // read
        int value;      // reads as
        int written;    // the value set again writes
        bool distance;  // and commits the safe distance
    };
    const Case cases[] = {
        // within levels
        {4, 730, 0, 730, true}, {4, 720, 1, 720, true}, {4, 700, 2, 700, false}, {4, 999, 3, 710, false},
        {4, 750, 4, 750, true}, {4, 134, 5, 134, true}, {4, 770, 6, 770, true},
        // between regions
        {0, 999, 0, 710, false}, {0, 720, 1, 720, true}, {0, 700, 2, 700, false}, {0, 730, 3, 730, true},
        {0, 750, 4, 750, true}, {0, 134, 5, 134, true}, {0, 770, 6, 770, true},
        // initial
        {1, 999, 0, 710, false}, {1, 111, 1, 111, true}, {1, 0, 2, 0, false}, {1, 750, 3, 750, true},
        {1, 134, 4, 134, false}, {1, 770, 5, 770, false},
        // final
        {2, 999, 0, 710, false}, {2, 111, 1, 111, true}, {2, 0, 2, 0, false}, {2, 134, 3, 134, false},
        {2, 770, 4, 770, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + ", code " + std::to_string(c.code));
        HOST_reset();
        NcmPlanarMoves m;
        PMOP* p = m.Operation();
        PARAM* traverse = p->ask_ncm(c.kind)->GetTraverse();
        traverse->set_int(6100, c.code);
        NcmPlanarPlanar* b = CB::NcmPlanarBuilderFactory::Create(p);
        CB::InheritableToolDepBuilder* distance = nullptr;
        int value = -1;
        switch (c.kind) {
        case 4: value = b->GetTransferWithinLevelsType(), distance = b->GetTransferWithinLevelsSafeDistanceBuilder(); break;
        case 0: value = b->GetTransferBetweenRegionsType(), distance = b->GetTransferBetweenRegionsSafeDistanceBuilder(); break;
        case 1: value = b->GetInitialType(), distance = b->GetInitialSafeDistanceBuilder(); break;
        default: value = b->GetFinalType(), distance = b->GetFinalSafeDistanceBuilder(); break;
        }
        EXPECT_EQ(value, c.value);
        distance->SetValue(7);
        const std::string name = "P.ncm" + std::to_string(c.kind) + ".traverse";
        Lines lines = Only(NcmPlanarCommit(b), {"set_int(" + name + ", 6100", "commit_real(" + name + ", 6119"});
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "set_int(" + name + ", 6100, " + std::to_string(c.written) + ")");
        EXPECT_EQ(lines.size() > 1, c.distance);
    }
}

TEST(NcmPlanar, ClearancePlaneTransfersOnlyWhereTheOperationAllowsThem)
{
    NcmPlanarMoves m;
    NcmPlanarPlanar* plunge = CB::NcmPlanarBuilderFactory::Create(m.Operation<PMOP_plunge>("PL"));
    NcmPlanarPlanar* cavity = CB::NcmPlanarBuilderFactory::Create(m.Operation<PMOP_cv>("CV"));
    for (NcmPlanarPlanar* b : {plunge, cavity}) {
        b->SetTransferWithinLevelsType(CB::JA_NCM_PLANAR_BUILDER_transfer_within_levels_types_770);
        b->GetTransferWithinLevelsSafeDistanceBuilder()->SetValue(1);
    }
    EXPECT_EQ(plunge->validate_nothrow(), 3875271);
    EXPECT_EQ(cavity->validate_nothrow(), 0);
    cavity->SetTransferWithinLevelsType(static_cast<CB::JA_NCM_PLANAR_BUILDER_transfer_within_levels_types>(7));
    EXPECT_EQ(cavity->validate_nothrow(), 3875271);
    cavity->SetTransferWithinLevelsType(CB::JA_NCM_PLANAR_BUILDER_transfer_within_levels_types_750);
    cavity->GetTransferWithinLevelsSafeDistanceBuilder()->SetValue(-1);
    EXPECT_EQ(cavity->validate_nothrow(), 3875273);
    cavity->SetTransferWithinLevelsType(CB::JA_NCM_PLANAR_BUILDER_transfer_within_levels_types_134);
    EXPECT_EQ(cavity->validate_nothrow(), 0) << "134 commits the distance but does not check it";

    cavity->SetTransferBetweenRegionsType(CB::JA_NCM_PLANAR_BUILDER_transfer_between_regions_types_730);
    cavity->GetTransferBetweenRegionsSafeDistanceBuilder()->SetValue(-1);
    EXPECT_EQ(cavity->validate_nothrow(), 3875273);
    cavity->SetTransferBetweenRegionsType(static_cast<CB::JA_NCM_PLANAR_BUILDER_transfer_between_regions_types>(-1));
    EXPECT_EQ(cavity->validate_nothrow(), 3875271);
    cavity->SetTransferBetweenRegionsType(CB::JA_NCM_PLANAR_BUILDER_transfer_between_regions_types_700);
    cavity->SetInitialType(CB::JA_NCM_PLANAR_BUILDER_initial_types_750);
    cavity->GetInitialSafeDistanceBuilder()->SetValue(-1);
    EXPECT_EQ(cavity->validate_nothrow(), 3875273);
    cavity->SetInitialType(CB::JA_NCM_PLANAR_BUILDER_initial_types_0);
    cavity->SetFinalType(CB::JA_NCM_PLANAR_BUILDER_final_types_111);
    cavity->GetFinalSafeDistanceBuilder()->SetValue(-1);
    EXPECT_EQ(cavity->validate_nothrow(), 3875273);
}

TEST(NcmPlanar, AnInheritedInitialOrFinalCodeBecomesTheClearanceOneWithoutAnUpdate)
{
    NcmPlanarMoves m;
    PMOP* p = m.Operation();
    NcmPlanarPlanar* b = CB::NcmPlanarBuilderFactory::Create(p);
    ASSERT_TRUE(p->ask_ncm(1)->GetTraverse()->is_inherited(6100));
    EXPECT_EQ(b->GetInitialType(), 0);
    b->SetInitialType(CB::JA_NCM_PLANAR_BUILDER_initial_types_0);
    b->SetFinalType(static_cast<CB::JA_NCM_PLANAR_BUILDER_final_types>(7));
    Lines lines = Only(NcmPlanarCommit(b), {"PARAM_set_need_update", "set_int(P.ncm1.traverse, 6100",
                                   "set_int(P.ncm2.traverse, 6100", "reset_to_inherited(P.ncm2.traverse"});
    EXPECT_EQ(lines, (Lines{"PARAM_set_need_update(false)", "set_int(P.ncm1.traverse, 6100, 710)",
                            "PARAM_set_need_update(true)", "set_int(P.ncm1.traverse, 6100, 0)",
                            "PARAM_set_need_update(false)", "set_int(P.ncm2.traverse, 6100, 710)",
                            "PARAM_set_need_update(true)", "reset_to_inherited(P.ncm2.traverse)"}));
    EXPECT_TRUE(p->ask_ncm(2)->GetTraverse()->is_inherited(6100));
    EXPECT_TRUE(PARAM_ask_need_update());

    // A code of its own goes straight to the new one; the switch stays as the caller had it.
    PARAM_set_need_update(false);
    lines = Only(NcmPlanarCommit(b), {"set_int(P.ncm1.traverse, 6100"});
    EXPECT_EQ(lines, Lines{"set_int(P.ncm1.traverse, 6100, 0)"});
    EXPECT_FALSE(PARAM_ask_need_update());
}

TEST(NcmPlanar, EngagesThatTakeTheirMovesFromEachOther)
{
    NcmPlanarMoves m;
    NcmPlanarPlanar* b = CB::NcmPlanarBuilderFactory::Create(m.Operation());
    b->GetEngageOpenAreaBuilder()->SetEngRetType(1);
    EXPECT_EQ(b->ValidateInheritedMoves(), 0);
    b->GetEngageClosedAreaBuilder()->SetEngRetType(2);
    EXPECT_EQ(b->ValidateInheritedMoves(), 3875113);
    EXPECT_EQ(b->validate_nothrow(), 3875113);
    b->GetEngageClosedAreaBuilder()->SetEngRetType(1);
    b->GetEngageInitialOpenBuilder()->SetEngRetType(1);
    b->GetEngageInitialClosedBuilder()->SetEngRetType(2);
    EXPECT_EQ(b->ValidateInheritedMoves(), 3875113);
    b->GetEngageInitialOpenBuilder()->SetEngRetType(2);
    EXPECT_EQ(b->ValidateInheritedMoves(), 0);
    // The components' own checks come first.
    b->GetRetractAreaBuilder()->SetEngRetType(99);
    EXPECT_EQ(b->validate_nothrow(), 3875150);
}

TEST(NcmPlanar, AvoidancePointsFailUnderTheirOwnCodesInOrder)
{
    NcmPlanarMoves m;
    NcmPlanarPlanar* b = CB::NcmPlanarBuilderFactory::Create(m.Operation());
    CB::NcmAvoidancePointBuilder* points[] = {
        b->GetTransferAvoidanceFromBuilder(), b->GetTransferAvoidanceStartBuilder(),
        b->GetTransferAvoidanceReturnBuilder(), b->GetTransferAvoidanceGohomeBuilder()};
    const int codes[] = {3875191, 3875192, 3875193, 3875194};
    for (int k = 3; k >= 0; --k) {
        points[k]->SetPointStatus(CB::JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_specify); // without a point
        EXPECT_EQ(b->validate_nothrow(), codes[k]);
    }
    b->SetCutcomType(static_cast<CB::JA_NCM_PLANAR_BUILDER_cutcom_types>(5));
    EXPECT_EQ(b->validate_nothrow(), 3875191) << "the points before cutter compensation";
    for (CB::NcmAvoidancePointBuilder* point : points)
        point->SetPointStatus(CB::JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_none);
    EXPECT_EQ(b->validate_nothrow(), 3875290);
    b->SetCutcomType(CB::JA_NCM_PLANAR_BUILDER_cutcom_types_on_1);
    b->GetCutcomMinimumMoveBuilder()->SetValue(-1);
    EXPECT_EQ(b->validate_nothrow(), 3875291);
}

// The tracking point goes in last: a tool's point that names no object is refused by validation, and the commit
// writes nothing, whatever the skip flag.
TEST(NcmPlanar, AToolTrackingPointNamingNoObjectIsRefusedBeforeTheFirstWrite)
{
    NcmPlanarMoves m;
    CUTTER* tool = m.f.tool("T1");
    HOST_add_tracking_point(tool, "TP_1");
    HOST_fail_dead_tag_writes(false);
    PARAM_append_tag_to_vla(tool, 1060, 99999);
    HOST_fail_dead_tag_writes(true);
    PMOP_cv* op = m.f.make_operation<PMOP_cv>("P", m.g, {.tool = tool});
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        NcmPlanarPlanar* b = CB::NcmPlanarBuilderFactory::Create(op);
        b->SetCutcomTrackingPointType(2);
        b->SetSkipValidationOnCommit(skip);
        EXPECT_EQ(b->validate_nothrow(), 580105);
        const Lines lines =
            Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 580105); });
        EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
        b->SetCutcomTrackingPointType(1);
        EXPECT_EQ(b->validate_nothrow(), 0);
        b->destroy();
    }
}

TEST(NcmPlanar, TheOperationMustBePlanarWithEverySetOfMoves)
{
    NcmPlanarMoves m;
    OPR* o = m.f.operation("O", m.g);
    auto e = mtest::Raised([&] { CB::NcmPlanarBuilderFactory::Create(o); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "Planar Builder class requires Planar Milling object.");
    EXPECT_EQ(e.File(), "CamBuilder_NcmPlanarBuilder");
    EXPECT_EQ(mtest::Raised([] { CB::NcmPlanarBuilderFactory::Create(nullptr); }).Message(),
              "Non-Cutting Moves Builder class requires PARAM object.");

    // The default moves, and (a fault mended) the initial, final and within-levels ones.
    for (int kind : {0, 1, 2, 4}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        PMOP* p = m.Operation(("P" + std::to_string(kind)).c_str());
        for (int made = 0; made < 5; ++made)
            p->ask_ncm(made); // the core's objects, which count as memory too
        HOST_set_ncm_missing(p, kind);
        const long memory = HOST_memory_outstanding();
        auto missing = mtest::Raised([&] { CB::NcmPlanarBuilderFactory::Create(p); });
        EXPECT_EQ(missing.Number(), -1);
        EXPECT_EQ(missing.Message(), "Planar Builder class has no default settings for Non-Cutting Moves.");
        EXPECT_EQ(HOST_memory_outstanding(), memory);
    }
    EXPECT_TRUE(HOST_live_objects(CB::NcmPlanarBuilderClassId).empty());
    EXPECT_TRUE(HOST_live_objects(CB::NcmPlanarEngRetBuilderClassId).empty());
}

TEST(NcmPlanar, ACommitSkipsTheMovesTheOperationNoLongerHas)
{
    NcmPlanarMoves m;
    PMOP* p = m.Operation();
    NcmPlanarPlanar* b = CB::NcmPlanarBuilderFactory::Create(p);
    for (int kind : {4, 1, 2})
        HOST_set_ncm_missing(p, kind);
    Lines lines = NcmPlanarCommit(b);
    for (const char* kind : {"P.ncm1", "P.ncm2", "P.ncm4"})
        EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.find(kind) != std::string::npos; }))
            << kind;
    EXPECT_TRUE(NcmPlanarHas(lines, "set_logical(P.ncm0, 5550, true)"));
    HOST_set_ncm_missing(p, 0);
    EXPECT_EQ(NcmPlanarCommit(b), Lines{});
}

TEST(NcmPlanar, ReadingGivesTheCollisionCheckAValueOfItsOwn)
{
    NcmPlanarMoves m;
    PMOP* p = m.Operation();
    Cam::Ncm* moves = p->ask_ncm(0);
    ASSERT_FALSE(moves->has_local_value(5550));
    Lines lines = Fixture::journal_of([&] { CB::NcmPlanarBuilderFactory::Create(p); });
    EXPECT_TRUE(NcmPlanarHas(lines, "set_logical(P.ncm0, 5550, true)"));
    EXPECT_TRUE(moves->ask_logical(5550));
    moves->set_logical(5550, false);
    NcmPlanarPlanar* b = nullptr;
    lines = Fixture::journal_of([&] { b = CB::NcmPlanarBuilderFactory::Create(p); });
    EXPECT_FALSE(b->GetCollisionCheck());
    EXPECT_FALSE(NcmPlanarHas(lines, "set_logical(P.ncm0, 5550, true)"));
}

TEST(NcmPlanar, CommitWritesInItsOrder)
{
    NcmPlanarMoves m;
    PMOP* p = m.Operation();
    PMOP_create_region_start_pt_list(p);
    NcmPlanarPlanar* b = CB::NcmPlanarBuilderFactory::Create(p);
    b->SetTransferWithinLevelsWith(CB::JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs_no_lift);
    for (CB::InheritableToolDepBuilder* d : {b->GetOverlapDistanceBuilder(), b->GetStartPointsEffectDistBuilder(),
                                             b->GetPredrillPointsEffectDistBuilder()})
        d->SetValue(1);
    Lines lines = Only(
        NcmPlanarCommit(b), {"set_int(P.ncm0.engage_closed, 6100", "set_int(P.ncm0.engage, 6100", "set_int(P.ncm0, 6126",
                    "set_int(P.ncm0.retract, 6100", "commit_real(P, 215", "set_int(P, 322", "PMOP_write_reg",
                    "set_int(P, 321", "set_int(P, 3042", "commit_real(P, 3041", "PMOP_create", "PMOP_write_predrill",
                    "set_int(P, 320", "set_int(P, 247", "set_int(P, 3052", "commit_real(P, 3051",
                    "set_int(P.ncm4.engage, 6100, 2010", "set_int(P.ncm4.traverse, 6100", "set_int(P.ncm0.traverse, 6100",
                    "set_int(P.ncm1.traverse, 6100", "set_int(P.ncm2.traverse, 6100", "set_int(P, 27,",
                    "set_int(P, 47,", "set_int(P, 32,", "set_int(P, 34,", "set_logical(P.ncm0, 5550", "set_int(P, 230",
                    "set_int(P, 2401", "set_int(P, 2402"});
    std::vector<std::string> heads;
    for (const std::string& line : lines)
        heads.push_back(line.substr(0, line.find(',', line.find(',') + 1)));
    heads.erase(std::unique(heads.begin(), heads.end()), heads.end());
    EXPECT_EQ(heads, (Lines{"set_int(P.ncm0.engage_closed, 6100", "set_int(P.ncm0.engage, 6100", "set_int(P.ncm0, 6126",
                            "set_int(P.ncm0.retract, 6100", "commit_real(P, 215", "set_int(P, 322",
                            "PMOP_write_reg_start_points(P, 0", "set_int(P, 321", "set_int(P, 3042",
                            "commit_real(P, 3041", "PMOP_create_region_start_pt_list(P)",
                            "PMOP_write_predrill_points(P, 0", "set_int(P, 320", "set_int(P, 247", "set_int(P, 3052",
                            "commit_real(P, 3051", "set_int(P.ncm4.engage, 6100", "set_int(P.ncm4.traverse, 6100",
                            "set_int(P.ncm0.traverse, 6100", "set_int(P.ncm1.traverse, 6100",
                            "set_int(P.ncm2.traverse, 6100", "set_int(P, 27", "set_int(P, 47", "set_int(P, 32",
                            "set_int(P, 34", "set_logical(P.ncm0, 5550", "set_int(P, 230", "set_int(P, 2401",
                            "set_int(P, 2402"}));
}

TEST(NcmPlanar, UndoGivesBackTheBuilderAndTheOperationAndNothingLeaks)
{
    NcmPlanarMoves m;
    PMOP* p = m.Operation();
    const tag_t a = HOST_create_point(1, 0, 0);
    NcmPlanarPlanar* b = CB::NcmPlanarBuilderFactory::Create(p);
    auto mark = m.f.mark();
    const std::string before = NcmPlanarAttributes(b);
    b->SetRegionStartPoints(1, &a);
    b->SetTransferWithinLevelsType(CB::JA_NCM_PLANAR_BUILDER_transfer_within_levels_types_700);
    b->SetInitialType(CB::JA_NCM_PLANAR_BUILDER_initial_types_134);
    b->SetCutcomType(CB::JA_NCM_PLANAR_BUILDER_cutcom_types_on_2);
    b->SetCollisionCheck(false);
    b->CommitTo();
    EXPECT_EQ(HOST_reg_start_points(p), std::vector<tag_t>{a});
    EXPECT_EQ(p->ask_int(230), 2);
    m.f.undo_to(mark);
    EXPECT_EQ(NcmPlanarAttributes(b), before);
    EXPECT_TRUE(HOST_reg_start_points(p).empty());
    EXPECT_EQ(p->ask_int(230), 0);
    EXPECT_TRUE(p->ask_ncm(0)->ask_logical(5550));
}

TEST(NcmPlanar, NothingLeaks)
{
    NcmPlanarMoves m;
    PMOP* p = m.Operation();
    const tag_t a = HOST_create_point(1, 0, 0);
    PMOP_create_region_start_pt_list(p);
    for (int round = 0; round < 2; ++round) {
        const long memory = HOST_memory_outstanding();
        NcmPlanarPlanar* b = CB::NcmPlanarBuilderFactory::Create(p);
        b->SetRegionStartPoints(1, &a);
        b->SetPredrillPoints(1, &a);
        int count = 0;
        char** names = nullptr;
        b->AskCutcomTrackingOptions(&count, &names);
        b->FreeCutcomTrackingOptions(&count, &names);
        b->CommitTo();
        b->cascade_destroy();
        // The first round gives item 5550 its own value, and the first commits the points.
        if (round == 1) {
            EXPECT_EQ(HOST_memory_outstanding(), memory);
        }
    }
    EXPECT_TRUE(HOST_live_objects(CB::NcmPlanarEngRetBuilderClassId).empty());
    EXPECT_TRUE(HOST_live_objects(CB::InheritableToolDepBuilderClassId).empty());
}

} // namespace
