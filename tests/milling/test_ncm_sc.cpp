// The non-cutting moves of a surface-contouring operation: the component tree and the clearance the transfers
// share, the values it reads and writes, the checks in their order, and a builder that made no components.
#include "corvane/ncm.hpp"
#include "corvane/operations.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_NcmAvoidancePointBuilder.hpp"
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"
#include "milling/CamBuilder_NcmScBuilder.hpp"
#include "milling/CamBuilder_NcmScEngRetBuilder.hpp"
#include "milling/CamBuilder_NcmTransferBuilder.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;
using NcmScSc = CB::NcmScBuilder;

// Every test starts from its own copy: a surface-contouring operation named S in group G, which is
// why the expected journal lines begin with S. The members initialise in declaration order, and g
// needs f while s needs both, so they can't be reordered.
struct NcmScMoves {
    Fixture f;
    NCGRP* g = f.group("G");
    SCOPR* s = f.make_operation<SCOPR>("S", g);
};

Lines NcmScCommit(NcmScSc* b) { return Fixture::journal_of([&] { b->CommitTo(); }); }

// Compares whole lines, so the object, the item number and the printed value must all match, as in
// "set_real(S.ncm0, 6115, 0.3)".
bool NcmScHas(const Lines& lines, const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

TEST(NcmSc, EachComponentOverItsMovesAndTheTransfersShareOneClearance)
{
    NcmScMoves m;
    NcmScSc* b = CB::NcmScBuilderFactory::Create(m.s);
    // Pairs each engage or retract builder with the data it must edit. Moves 0 serve open areas
    // and moves 3 the check case, each with both an engage and a retract. The initial builder
    // takes just the engage of moves 1, the final one just the retract of moves 2.
    const std::pair<CB::NcmScEngRetBuilder*, PARAM*> moves[] = {
        {b->GetEngageOpenAreaBuilder(), m.s->ask_ncm(0)->GetEngage()},
        {b->GetEngageAgainstCheckBuilder(), m.s->ask_ncm(3)->GetEngage()},
        {b->GetEngageInitialBuilder(), m.s->ask_ncm(1)->GetEngage()},
        {b->GetRetractOpenAreaBuilder(), m.s->ask_ncm(0)->GetRetract()},
        {b->GetRetractAgainstCheckBuilder(), m.s->ask_ncm(3)->GetRetract()},
        {b->GetRetractFinalBuilder(), m.s->ask_ncm(2)->GetRetract()}};
    for (auto [builder, data] : moves) {
        // Stops the test on a null builder, because the next line dereferences it.
        ASSERT_NE(builder, nullptr);
        EXPECT_EQ(builder->GetParamObject(), data);
    }
    CB::NcmClearanceBuilder* clearance = b->GetTransferCommonClearanceBuilder();
    EXPECT_EQ(clearance->GetParamObject(), m.s->ask_ncm(0));
    CB::NcmTransferBuilder* between = b->GetTransferBetweenRegionsBuilder();
    CB::NcmTransferBuilder* within = b->GetTransferWithinRegionsBuilder();
    CB::NcmTransferBuilder* ends = b->GetTransferInitialFinalBuilder();
    EXPECT_EQ(between->GetTraverseParamObject(), m.s->ask_ncm(0));
    EXPECT_FALSE(between->GetAllowSame());
    EXPECT_EQ(within->GetApproachParamObject(), m.s->ask_ncm(4));
    EXPECT_TRUE(within->GetAllowSame());
    // The initial and final transfer spans two sets of moves, approaching with 1 and departing
    // with 2, and so has no traverse data of its own.
    EXPECT_EQ(ends->GetApproachParamObject(), m.s->ask_ncm(1));
    EXPECT_EQ(ends->GetDepartureParamObject(), m.s->ask_ncm(2));
    EXPECT_EQ(ends->GetTraverseParamObject(), nullptr);
    for (CB::NcmTransferBuilder* t : {between, within, ends}) {
        EXPECT_TRUE(t->GetAllowToolAxis());
        // A transfer without an approach clearance builder compares the clearance with itself and
        // passes. One that has such a builder must point at the very object checked above, not at
        // an equal copy.
        EXPECT_EQ(t->GetApproachClearanceBuilder() ? t->GetApproachClearanceBuilder()->GetCommonClear() : clearance,
                  clearance);
    }
    EXPECT_TRUE(b->GetAllowToolAxis());
    EXPECT_EQ(b->GetTransferRegionDistanceBuilder()->GetParamIndex(), 6123);
    EXPECT_EQ(b->GetSmoothingRadiusBuilder()->GetParamIndex(), 6124);

    // The clearance goes with this builder only.
    b->cascade_destroy();
    EXPECT_TRUE(HOST_live_objects(CB::NcmClearanceBuilderClassId).empty());
    EXPECT_TRUE(HOST_live_objects(CB::NcmTransferBuilderClassId).empty());
}

TEST(NcmSc, AFixedToolAxisGivesTransfersWithoutOne)
{
    NcmScMoves m;
    // Set before the builder is made, so the whole component tree is built over a fixed axis.
    HOST_set_fixed_taxis(m.s, true);
    NcmScSc* b = CB::NcmScBuilderFactory::Create(m.s);
    EXPECT_FALSE(b->GetAllowToolAxis());
    for (CB::NcmTransferBuilder* t : {b->GetTransferBetweenRegionsBuilder(), b->GetTransferWithinRegionsBuilder(),
                                      b->GetTransferInitialFinalBuilder()})
        EXPECT_FALSE(t->GetAllowToolAxis());
}

TEST(NcmSc, SmoothingContactDataAndTheMaximumToolAxisChangeMapTheirItems)
{
    NcmScMoves m;
    PARAM* traverse = m.s->ask_ncm(0)->GetTraverse();
    traverse->set_int(6121, 0);
    m.s->set_int(2401, 1);
    // The two sets of moves hold different values, so the 0.3 shown below can only have come from
    // moves 4. The commit then replaces the 0.5 in moves 0.
    m.s->ask_ncm(4)->set_real(6115, 0.3);
    m.s->ask_ncm(0)->set_real(6115, 0.5);
    NcmScSc* b = CB::NcmScBuilderFactory::Create(m.s);
    EXPECT_EQ(b->GetSmoothingOption(), CB::JA_NCM_SC_BUILDER_smoothing_options_off);
    EXPECT_TRUE(b->GetOutputContactData());
    EXPECT_DOUBLE_EQ(b->GetMaxToolAxisChange(), 0.3);

    // Read from the within-regions moves, written to the default ones.
    Lines lines = NcmScCommit(b);
    EXPECT_TRUE(NcmScHas(lines, "set_real(S.ncm0, 6115, 0.3)"));
    EXPECT_TRUE(NcmScHas(lines, "set_int(S.ncm0.traverse, 6121, 0)"));
    // The flag doesn't go back as it was read: item 2401 held 1, which shows as true, and true is
    // written as 2. False is written as 0, as the second commit shows.
    EXPECT_EQ(lines.back(), "set_int(S, 2401, 2)");
    EXPECT_DOUBLE_EQ(m.s->ask_ncm(0)->ask_real(6115), 0.3);

    b->SetSmoothingOption(CB::JA_NCM_SC_BUILDER_smoothing_options_on);
    b->SetOutputContactData(false);
    lines = NcmScCommit(b);
    EXPECT_TRUE(NcmScHas(lines, "set_int(S.ncm0.traverse, 6121, 1)"));
    EXPECT_EQ(lines.back(), "set_int(S, 2401, 0)");
}

// Works backwards through the checks. Each step adds a fault that is checked before those already
// present, and the earlier faults stay in place, so a changed number proves precedence. For
// example, 3875194 gives way to 3875193 while the go-home point is still at fault. Reordering the
// steps would break the expectations.
TEST(NcmSc, ChecksInTheirOrder)
{
    NcmScMoves m;
    NcmScSc* b = CB::NcmScBuilderFactory::Create(m.s);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->GetTransferAvoidanceGohomeBuilder()->SetPointStatus(CB::JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_specify);
    EXPECT_EQ(b->validate_nothrow(), 3875194);
    b->GetTransferAvoidanceReturnBuilder()->SetPointStatus(CB::JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_specify);
    EXPECT_EQ(b->validate_nothrow(), 3875193);
    b->SetSmoothingOption(CB::JA_NCM_SC_BUILDER_smoothing_options_on);
    b->GetSmoothingRadiusBuilder()->SetValue(-1);
    EXPECT_EQ(b->validate_nothrow(), 3875252);
    b->SetSmoothingOption(static_cast<CB::JA_NCM_SC_BUILDER_smoothing_options>(2));
    EXPECT_EQ(b->validate_nothrow(), 3875251);
    b->GetTransferInitialFinalBuilder()->SetApproachMethod(99);
    const int transfer = b->GetTransferInitialFinalBuilder()->validate_nothrow();
    // Makes sure the transfer really refuses; otherwise the next comparison could pass with 0 on
    // both sides. The builder must hand on the transfer's own number unchanged.
    ASSERT_NE(transfer, 0);
    EXPECT_EQ(b->validate_nothrow(), transfer);
    b->GetTransferCommonClearanceBuilder()->SetClearanceType(
        static_cast<CB::JA_NCM_CLEARANCE_BUILDER_clearance_types>(99));
    EXPECT_EQ(b->validate_nothrow(), 3875200);
    b->GetTransferRegionDistanceBuilder()->SetValue(-1);
    EXPECT_EQ(b->validate_nothrow(), 3875274);
    b->GetRetractFinalBuilder()->SetEngRetType(99);
    // If type 99 were accepted here, the right side would be 0 while the builder still reported
    // 3875274 for the distance of -1, so the comparison can't pass by accident.
    EXPECT_EQ(b->validate_nothrow(), b->GetRetractFinalBuilder()->ValidateRetract());
    b->GetEngageOpenAreaBuilder()->SetEngRetType(99);
    EXPECT_EQ(b->validate_nothrow(), b->GetEngageOpenAreaBuilder()->ValidateEngage());
}

TEST(NcmSc, CommitWritesEachComponentInItsOrder)
{
    NcmScMoves m;
    NcmScSc* b = CB::NcmScBuilderFactory::Create(m.s);
    b->GetEngageOpenAreaBuilder()->SetEngRetType(12);
    b->GetEngageAgainstCheckBuilder()->SetEngRetType(12);
    b->GetEngageInitialBuilder()->SetEngRetType(12);
    b->GetRetractOpenAreaBuilder()->SetEngRetType(12);
    b->GetRetractAgainstCheckBuilder()->SetEngRetType(12);
    b->GetRetractFinalBuilder()->SetEngRetType(12);
    b->GetTransferRegionDistanceBuilder()->SetValue(3);
    b->GetSmoothingRadiusBuilder()->SetValue(2);
    Lines heads;
    for (const std::string& line : NcmScCommit(b)) {
        // Cuts the line at its second comma to drop the value: "set_int(S.ncm0.engage, 6100, 12)"
        // becomes "set_int(S.ncm0.engage, 6100".
        const std::string head = line.substr(0, line.find(',', line.find(',') + 1));
        // Lines with other heads are ignored, and a head repeated directly after itself counts
        // once. If it returns after another wanted head it is recorded again, so a component
        // written in two separate places fails the comparison.
        for (const char* wanted :
             {"set_int(S.ncm0.engage, 6100", "set_int(S.ncm3.engage, 6100", "set_int(S.ncm1.engage, 6100",
              "set_int(S.ncm0.retract, 6100", "set_int(S.ncm3.retract, 6100", "set_int(S.ncm2.retract, 6100",
              "commit_real(S.ncm0, 6123", "set_real(S.ncm0, 6115", "set_int(S.ncm0.traverse, 6121",
              "set_logical(S.ncm0, 5550", "commit_real(S.ncm0.traverse, 6124", "set_int(S, 27", "set_int(S, 34",
              "set_int(S, 2401"})
            if (head == wanted && (heads.empty() || heads.back() != head))
                heads.push_back(head);
    }
    // The engages come first, then the retracts, then the values held by moves 0 and their
    // traverse. The items of the operation itself close the commit, with 2401 last.
    EXPECT_EQ(heads, (Lines{"set_int(S.ncm0.engage, 6100", "set_int(S.ncm3.engage, 6100", "set_int(S.ncm1.engage, 6100",
                            "set_int(S.ncm0.retract, 6100", "set_int(S.ncm3.retract, 6100",
                            "set_int(S.ncm2.retract, 6100", "commit_real(S.ncm0, 6123", "set_real(S.ncm0, 6115",
                            "set_int(S.ncm0.traverse, 6121", "set_logical(S.ncm0, 5550",
                            "commit_real(S.ncm0.traverse, 6124", "set_int(S, 27", "set_int(S, 34", "set_int(S, 2401"}));
}

TEST(NcmSc, WithoutItsMovesTheBuilderHasNoComponentsChecksNothingAndWritesLittle)
{
    NcmScMoves m;
    // A plain operation rather than a surface-contouring one: the factory still returns a builder,
    // but it has no components and its commit writes nothing at all.
    OPR* o = m.f.operation("O", m.g);
    NcmScSc* other = CB::NcmScBuilderFactory::Create(o);
    EXPECT_EQ(other->GetEngageOpenAreaBuilder(), nullptr);
    EXPECT_EQ(other->GetTransferAvoidanceFromBuilder(), nullptr);
    EXPECT_EQ(other->validate_nothrow(), 0);
    EXPECT_EQ(NcmScCommit(other), Lines{});

    for (int kind : {3, 0}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        HOST_set_ncm_missing(m.s, kind);
        NcmScSc* b = CB::NcmScBuilderFactory::Create(m.s);
        EXPECT_EQ(b->GetTransferCommonClearanceBuilder(), nullptr);
        EXPECT_EQ(b->GetSmoothingRadiusBuilder(), nullptr);
        b->SetSmoothingOption(CB::JA_NCM_SC_BUILDER_smoothing_options_on); // no radius to check
        EXPECT_EQ(b->validate_nothrow(), 0);
        Lines lines = NcmScCommit(b);
        // Moves 0 receive the tool axis change and the smoothing option, so without them only the
        // operation's own item is left to write. With moves 3 missing, other lines may come before
        // it.
        if (kind == 0)
            EXPECT_EQ(lines, Lines{"set_int(S, 2401, 0)"});
        else
            EXPECT_EQ(lines.back(), "set_int(S, 2401, 0)");
    }
}

TEST(NcmSc, UndoGivesBackTheBuilderAndNothingLeaks)
{
    NcmScMoves m;
    NcmScSc* b = CB::NcmScBuilderFactory::Create(m.s);
    // Marked after the builder is made, so the undo takes back the edits and the commit but leaves
    // the builder itself alive to be read.
    auto mark = m.f.mark();
    b->SetSmoothingOption(CB::JA_NCM_SC_BUILDER_smoothing_options_on);
    b->SetMaxToolAxisChange(4);
    b->SetOutputContactData(true);
    b->CommitTo();
    EXPECT_EQ(m.s->ask_int(2401), 2);
    m.f.undo_to(mark);
    EXPECT_EQ(b->GetSmoothingOption(), CB::JA_NCM_SC_BUILDER_smoothing_options_off);
    EXPECT_EQ(b->GetMaxToolAxisChange(), 0);
    EXPECT_FALSE(b->GetOutputContactData());
    EXPECT_EQ(m.s->ask_int(2401), 0);
    EXPECT_EQ(m.s->ask_ncm(0)->GetTraverse()->ask_int(6121), 0);

    // Made, committed and destroyed, a builder leaves no memory behind (the first commit gives items their
    // own values).
    UNDO_PYX_delete_to_mark(mark, nullptr);
    b->cascade_destroy();
    for (int round = 0; round < 2; ++round) {
        const long memory = HOST_memory_outstanding();
        NcmScSc* again = CB::NcmScBuilderFactory::Create(m.s);
        again->CommitTo();
        again->cascade_destroy();
        // Round 0 runs the same steps unmeasured, so that anything kept after a first commit is
        // already in place. Round 1 must end with the memory reading it started from.
        if (round == 1) {
            EXPECT_EQ(HOST_memory_outstanding(), memory);
        }
    }
}

} // namespace
