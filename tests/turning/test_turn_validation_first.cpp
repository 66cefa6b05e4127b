// Validation answers for what the commit would refuse halfway: the trims of the rough and finish operations, and
// the cut-depth and thread-depth stepovers of a type they have no items for. A caller that validates first gets
// the code, and a commit that validates refuses before writing anything. (The containment group's trims:
// test_turn_geometry_groups.cpp, which both libraries build.)
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_StepoverBuilder.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "support/event_set_refusals.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_FinishTurningBuilder.hpp"
#include "turning/CamBuilder_RoughFinishTurningBuilder.hpp"
#include "turning/CamBuilder_RoughTurningBuilder.hpp"
#include "turning/CamBuilder_ThreadCutParameters.hpp"
#include "turning/CamBuilder_ThreadTurningBuilder.hpp"
#include "turning/CamBuilder_TurnCutParameters.hpp"
#include "turning/CamBuilder_TurnRoughFinishTestCut.hpp"
#include "turning/CamBuilder_TurnTrimPlaneBuilder.hpp"
#include "turning/CamBuilder_TurnTrimPointBuilder.hpp"
#include "wendal/eq.hpp"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

// The item writes of a call on one PARAM, by its name.
Lines TvfWrites(const std::string& name, const std::function<void()>& call)
{
    Lines out;
    const std::string on = "(" + name + ", ";
    for (const std::string& line : Fixture::journal_of(call, Fixture::ShowAccessors{}))
        if ((line.rfind("set_", 0) == 0 || line.rfind("remove_", 0) == 0) && line.find(on) != std::string::npos)
            out.push_back(line);
    return out;
}

// The trims of an owner, in the order they are committed.
struct TvfTrims {
    std::array<CB::TurnTrimPlaneBuilder*, 4> planes;
    std::array<CB::TurnTrimPointBuilder*, 2> points;
};

template <class Owner>
TvfTrims TvfTrimsOf(Owner* b)
{
    return {{b->GetRadialTrimPlane1Builder(), b->GetRadialTrimPlane2Builder(), b->GetAxialTrimPlane1Builder(),
             b->GetAxialTrimPlane2Builder()},
            {b->GetTrimPoint1Builder(), b->GetTrimPoint2Builder()}};
}

struct TurnValidationFirst : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    TROPR* rough = Turning<TROPR>("R");
    TFOPR* finish = Turning<TFOPR>("F");
    TTDOPR* thread = f.make_operation<TTDOPR>("T", g);

    TurnValidationFirst()
    {
        HOST_set_length_tolerance(0.001);
        HOST_set_subtype(thread, 540);
        // A thread whose cut parameters pass, and whose moves have their engage and retract vectors.
        thread->set_int(750, 1);
        thread->set_length(3300, 2.0);
        thread->set_real(3303, 8.0);
        thread->set_length(3301, 0.1);
        thread->set_length(3335, 0.01);
        const double vector[2] = {1.0, 0.0};
        thread->set_length_array(3375, 2, vector);
        thread->set_length_array(3380, 2, vector);
    }
    template <class Kind>
    Kind* Turning(const std::string& name)
    {
        Kind* op = f.make_operation<Kind>(name.c_str(), g);
        const double tolerances[2] = {0.03, 0.03};
        op->set_2d(109, tolerances);
        return op;
    }

    // An owner whose own checks pass, the PARAM it writes and its trims; each on an operation of its own, as
    // a commit with the checks skipped writes the trims.
    struct Owner {
        const char* name;
        CB::CamBuilder* builder;
        std::string param;
        TvfTrims trims;
    };
    int made = 0;
    std::vector<Owner> TrimOwners()
    {
        const std::string k = std::to_string(++made);
        auto* base = CB::RoughFinishTurningBuilderFactory::Create(Turning<TROPR>("B" + k));
        auto* roughOp = CB::RoughTurningBuilderFactory::Create(Turning<TROPR>("R" + k));
        roughOp->GetRoughStepoverBuilder()->GetDistanceBuilder()->SetValue(1);
        auto* finishOp = CB::FinishTurningBuilderFactory::Create(Turning<TFOPR>("F" + k));
        return {{"rough and finish base", base, "B" + k, TvfTrimsOf(base)},
                {"rough turning", roughOp, "R" + k, TvfTrimsOf(roughOp)},
                {"finish turning", finishOp, "F" + k, TvfTrimsOf(finishOp)}};
    }
};

TEST_F(TurnValidationFirst, TrimThatWouldRefuseItsCommitIsRefusedBeforeAnythingIsWritten)
{
    // Which trims lose their point, and the code: the first in commit order wins.
    const struct {
        const char* what;
        std::vector<int> planes;
        std::vector<int> points;
        int code;
    } cases[] = {
        {"second axial plane", {3}, {}, 3775376},
        {"first axial plane", {2}, {}, 3775375},
        {"second trim point", {}, {1}, 3775385},
        {"first radial plane and second point", {0}, {1}, 3775371},
        {"first point before second", {}, {0, 1}, 3775380},
    };
    for (const auto& c : cases) {
        for (const Owner& o : TrimOwners()) {
            const std::string where = std::string(o.name) + ", " + c.what;
            ASSERT_EQ(o.builder->validate_nothrow(), 0) << where;
            for (int k : c.planes) {
                o.trims.planes[k]->SetTrimPlaneMode(1);
                o.trims.planes[k]->SetTrimPlanePoint(NULL_TAG);
            }
            for (int k : c.points) {
                o.trims.points[k]->SetTrimPointMode(1);
                o.trims.points[k]->SetTrimPointPoint(NULL_TAG);
            }
            EXPECT_EQ(o.builder->validate_nothrow(), c.code) << where;
            int raised = 0;
            const Lines writes = TvfWrites(o.param, [&] { raised = mtest::ErrorNumber([&] { o.builder->commit(); }); });
            EXPECT_EQ(raised, c.code) << where;
            EXPECT_EQ(writes, Lines{}) << where;

            // Skipping the checks hands the flag to the trims, which then write as they stand.
            o.builder->SetSkipValidationOnCommit(true);
            EXPECT_EQ(mtest::ErrorNumber([&] { o.builder->commit(); }), 0) << where;
            o.builder->destroy();
        }
    }
}

// A trim holding an object of another kind than its point or vector refuses in its own commit, before its first
// write, also with the skip flag set: the owner refuses it before its own first write, with the flag set or not.
TEST_F(TurnValidationFirst, TrimWithAnObjectOfAnotherKindIsRefusedBeforeAnythingIsWritten)
{
    const tag_t direction = HOST_create_direction({0, 0, 0}, {1, 0, 0});
    const struct {
        const char* what;
        std::function<void(const TvfTrims&)> spoil;
    } cases[] = {
        {"first axial plane", [&](const TvfTrims& t) { t.planes[2]->SetTrimPlanePoint(direction); }},
        {"second trim point", [&](const TvfTrims& t) { t.points[1]->SetTrimPointPoint(direction); }},
        {"first trim point's vector",
         [&](const TvfTrims& t) { t.points[0]->SetTrimPointVector(HOST_create_point(1, 0, 0)); }},
    };
    for (const auto& c : cases)
        for (bool skip : {false, true})
            for (const Owner& o : TrimOwners()) {
                const std::string where = std::string(o.name) + ", " + c.what + (skip ? ", skipping validation" : "");
                ASSERT_EQ(o.builder->validate_nothrow(), 0) << where;
                c.spoil(o.trims);
                EXPECT_EQ(o.builder->validate_nothrow(), 580106) << where;
                o.builder->SetSkipValidationOnCommit(skip);
                int raised = 0;
                const Lines writes =
                    TvfWrites(o.param, [&] { raised = mtest::ErrorNumber([&] { o.builder->commit(); }); });
                EXPECT_EQ(raised, 580106) << where;
                EXPECT_EQ(writes, Lines{}) << where;
                o.builder->destroy();
            }
}

// Variable average (type 8) has no items in the finish or thread stepover: their commit writes the type item,
// then raises 3775001. The owners refuse it first, also where they skip the stepover's own checks.
TEST_F(TurnValidationFirst, StepoverOfATypeItCannotWriteIsRefusedBeforeAnythingIsWritten)
{
    auto page = [](CB::ParamBuilder* b) { return dynamic_cast<CB::TurnCutParameters*>(b->GetCutParameters()); };
    const struct {
        const char* what;
        const char* param;
        std::function<CB::CamBuilder*(CB::StepoverBuilder*&)> open;
    } cases[] = {
        {"finish turning's cut depth", "F",
         [&](CB::StepoverBuilder*& s) {
             auto* b = CB::FinishTurningBuilderFactory::Create(finish);
             s = page(b)->GetCutDepthBuilder();
             return b;
         }},
        {"rough turning's cut depth, checked only when profiling", "R",
         [&](CB::StepoverBuilder*& s) {
             auto* b = CB::RoughTurningBuilderFactory::Create(rough);
             b->GetRoughStepoverBuilder()->GetDistanceBuilder()->SetValue(1);
             page(b)->SetProfiling(false);
             s = page(b)->GetCutDepthBuilder();
             return b;
         }},
        {"thread turning's depth", "T",
         [&](CB::StepoverBuilder*& s) {
             auto* b = CB::ThreadTurningBuilderFactory::Create(thread);
             auto* cut = dynamic_cast<CB::ThreadCutParameters*>(b->GetCutParameters());
             s = cut->GetThreadStepoverBuilder();
             return b;
         }},
    };
    for (const auto& c : cases) {
        CB::StepoverBuilder* stepover = nullptr;
        CB::CamBuilder* b = c.open(stepover);
        ASSERT_NE(stepover, nullptr) << c.what;
        ASSERT_EQ(b->validate_nothrow(), 0) << c.what;
        stepover->SetStepoverType(static_cast<CB::JA_STEPOVER_BUILDER_stepover_types>(8));
        EXPECT_EQ(stepover->validate_nothrow(), 3775001) << c.what;
        EXPECT_EQ(b->validate_nothrow(), 3775001) << c.what;
        int raised = 0;
        const Lines writes = TvfWrites(c.param, [&] { raised = mtest::ErrorNumber([&] { b->commit(); }); });
        EXPECT_EQ(raised, 3775001) << c.what;
        EXPECT_EQ(writes, Lines{}) << c.what;

        // The stepover's own commit keeps its order: the type item, then the raise.
        stepover->SetSkipValidationOnCommit(true);
        const Lines own = TvfWrites(c.param, [&] { raised = mtest::ErrorNumber([&] { stepover->CommitTo(); }); });
        EXPECT_EQ(raised, 3775001) << c.what;
        EXPECT_EQ(own.size(), 1u) << c.what;
        b->destroy();
    }
}

// The test cuts commit their event sets after the operation's writes: a set that would refuse stops the operation
// first.
TEST(TurnTestCutEvents, ASetOfATestCutThatWouldRefuseStopsTheOperationBeforeItsFirstWrite)
{
    using Slot = CB::PostEventsCiBuilder* (CB::TurnRoughFinishTestCut::*)() const;
    auto owner = [](bool secondary, Slot slot) {
        return [secondary, slot](Fixture& f) {
            TROPR* op = f.make_operation<TROPR>("R", f.group("G"));
            const double tolerances[2] = {0.03, 0.03};
            op->set_2d(109, tolerances);
            auto* b = CB::RoughTurningBuilderFactory::Create(op);
            b->GetRoughStepoverBuilder()->GetDistanceBuilder()->SetValue(1);
            auto* page = dynamic_cast<CB::TurnCutParameters*>(b->GetCutParameters());
            CB::TurnRoughFinishTestCut* cut = secondary ? page->GetSecondaryTestCut() : page->GetTestCut();
            return mtest::EventSetOwner{b, (cut->*slot)()->GetUdeSet(), op};
        };
    };
    mtest::CheckEventSetOwnerRefusals(
        {{"the test cut's end", owner(false, &CB::TurnRoughFinishTestCut::GetEndOfTestCut)},
         {"the secondary test cut's measuring stop",
          owner(true, &CB::TurnRoughFinishTestCut::GetSecondaryMeasuringStop)}});
}

} // namespace
