// Cut parameters: creation over a PARAM, refresh on a second initialisation, tolerances, observers.
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_CutParameters.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int ProbeCutParametersClassId;

// Cut parameters that can be initialised again, as a technology's cut parameters are.
class ProbeCutParameters : public CutParameters {
    MERROW_OM_CLASS(ProbeCutParameters);

public:
    // InitCreate is protected, and the factory runs it once at creation; this public call lets a
    // test repeat it with the same or another PARAM.
    void Reinit(PARAM* param) { InitCreate(param); }

protected:
    ProbeCutParameters(int a, void* b) : CutParameters(a, b) {}
    void InitCreate(PARAM* param) { CutParameters::InitCreate(param); }
};

class ProbeCutParametersFactory {
public:
    static ProbeCutParameters* Create(PARAM* param);
};

MERROW_CLASS_RECORD(ProbeCutParameters);
MERROW_FACTORY(ProbeCutParameters, (PARAM * param), (param));
// The parent is named by text, so it has to follow the base class whenever that changes.
MERROW_CLASS_SCHEMA(ProbeCutParameters, "VORN::CamBuilder::CutParameters");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

struct CutParams : ::testing::Test {
    Fixture f;
    OPR* op = f.operation("O", f.group("G"));

    // The lengths all differ, so a builder bound to the wrong item would read a wrong value. Item
    // 109 holds both tolerances, the inner one first.
    void SetUp() override
    {
        op->set_logical(375, true);
        double tol[2] = {0.01, 0.02};
        op->set_2d(109, tol);
        op->set_length(265, 0.5);
        op->set_length(42, 1.0);
        op->set_length(374, 2.0);
        op->set_length(7425, 3.0);
        op->set_length(7426, 4.0);
    }
};

TEST_F(CutParams, CreationReadsTheSwitchesAndMakesOneValueBuilderPerItem)
{
    CB::CutParameters* cut = CB::CutParametersFactory::Create(op);
    EXPECT_EQ(cut->GetParamObject(), op);
    EXPECT_EQ(cut->ask_owning_part()->GetObjectTag(), f.part());
    EXPECT_TRUE(cut->GetUseToolHolder());
    EXPECT_FALSE(cut->IsCheckIpwCollisions());
    EXPECT_EQ(cut->GetIpwType(), 0); // the operation reads it, not the group

    EXPECT_DOUBLE_EQ(cut->GetPartInTol(), 0.01);
    EXPECT_DOUBLE_EQ(cut->GetPartOutTol(), 0.02);
    EXPECT_EQ(cut->GetTolerances()->GetParamIndex(), 109);
    EXPECT_EQ(cut->GetPartStock()->GetParamIndex(), 265);
    EXPECT_DOUBLE_EQ(cut->GetPartStock()->GetValue(), 0.5);
    // Checks item, PARAM and value together: the value alone would not show which object a later
    // change would be written to.
    struct Case {
        CB::InheritableToolDepBuilder* builder;
        int item;
        double value;
    } cases[] = {{cut->GetHolderClearance(), 42, 1.0},
                 {cut->GetCheckSafeClearance(), 374, 2.0},
                 {cut->GetShankClearance(), 7425, 3.0},
                 {cut->GetNeckClearance(), 7426, 4.0}};
    for (const Case& c : cases) {
        ASSERT_NE(c.builder, nullptr) << c.item;
        EXPECT_EQ(c.builder->GetParamIndex(), c.item);
        EXPECT_EQ(c.builder->GetParamObject(), op);
        EXPECT_DOUBLE_EQ(c.builder->GetValue(), c.value) << c.item;
    }
}

// The operation stores 0.5, yet a new group starts at 0.0 for this type. That override belongs to
// creation; running the initialisation again reads the stored 0.5.
TEST_F(CutParams, OperationType120StartsWithoutPartStockOnlyWhenCreated)
{
    op->set_int(291, 120);
    auto* cut = CB::ProbeCutParametersFactory::Create(op);
    EXPECT_DOUBLE_EQ(cut->GetPartStock()->GetValue(), 0.0);

    // A refresh reads the item as it is.
    cut->Reinit(op);
    EXPECT_DOUBLE_EQ(cut->GetPartStock()->GetValue(), 0.5);
}

TEST_F(CutParams, SecondInitialisationKeepsTheSubBuildersAndRefreshesOrRebindsThem)
{
    auto* cut = CB::ProbeCutParametersFactory::Create(op);
    CB::Inheritable2dLength* tolerances = cut->GetTolerances();
    CB::InheritableDoubleBuilder* stock = cut->GetPartStock();
    CB::InheritableToolDepBuilder* holder = cut->GetHolderClearance();
    CB::InheritableToolDepBuilder* checkSafe = cut->GetCheckSafeClearance();
    CB::InheritableToolDepBuilder* shank = cut->GetShankClearance();
    CB::InheritableToolDepBuilder* neck = cut->GetNeckClearance();
    OPR* other = f.operation("P", f.group("H"));
    // Counted after the second operation exists, so the comparison covers what the second
    // initialisation itself makes or destroys.
    int live = HOST_live_object_count();
    other->set_logical(5550, true);
    other->set_length(42, 7.0);
    other->set_length(374, 8.0);
    // The old operation is changed too, which tells refreshing from rebinding: the check clearance
    // has to read 2.5 from `op`, not 8.0 from `other`, while the holder clearance has to read 7.0
    // from `other`.
    op->set_length(265, 0.75);
    op->set_length(374, 2.5);

    // The switches are read from the new PARAM: the collision check turns on through item 5550,
    // and the tool holder turns off because `other` has no such value set. The sub-builders keep
    // their addresses, so pointers handed out earlier stay valid.
    cut->Reinit(other);
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(cut->GetParamObject(), other);
    EXPECT_TRUE(cut->IsCheckIpwCollisions());
    EXPECT_FALSE(cut->GetUseToolHolder());
    EXPECT_EQ(cut->GetTolerances(), tolerances);
    EXPECT_EQ(cut->GetPartStock(), stock);
    EXPECT_EQ(cut->GetHolderClearance(), holder);
    EXPECT_EQ(cut->GetCheckSafeClearance(), checkSafe);
    EXPECT_EQ(cut->GetShankClearance(), shank);
    EXPECT_EQ(cut->GetNeckClearance(), neck);

    // Refreshed from the PARAM they are bound to; the three clearances move to the new one.
    EXPECT_DOUBLE_EQ(stock->GetValue(), 0.75);
    EXPECT_EQ(checkSafe->GetParamObject(), op);
    EXPECT_DOUBLE_EQ(checkSafe->GetValue(), 2.5);
    EXPECT_EQ(holder->GetParamObject(), other);
    EXPECT_DOUBLE_EQ(holder->GetValue(), 7.0);
    EXPECT_EQ(shank->GetParamObject(), other);
    EXPECT_EQ(neck->GetParamIndex(), 7426);
}

TEST_F(CutParams, TolerancesAreTheTwoComponentsOfOneItem)
{
    CB::CutParameters* cut = CB::CutParametersFactory::Create(op);
    // Setting one tolerance has to read the pair and write back the other component unchanged,
    // since both share one item.
    cut->SetPartOutTol(0.05);
    EXPECT_DOUBLE_EQ(cut->GetPartOutTol(), 0.05);
    EXPECT_DOUBLE_EQ(cut->GetPartInTol(), 0.01);
    cut->SetPartInTol(0.03);
    EXPECT_DOUBLE_EQ(cut->GetPartInTol(), 0.03);
    EXPECT_DOUBLE_EQ(cut->GetPartOutTol(), 0.05);
}

// The caller may destroy the tolerances builder it was handed: the group then has no tolerances.
TEST_F(CutParams, DestroyedTolerancesReadAsNoneAndTakeNoValue)
{
    CB::CutParameters* cut = CB::CutParametersFactory::Create(op);
    // Destroying the builder clears the group's reference to it. The getters then give 0.0, the
    // setters drop their value, and destroying the group afterwards must cope with the sub-builder
    // being gone.
    cut->GetTolerances()->destroy();
    ASSERT_EQ(cut->GetTolerances(), nullptr);
    cut->SetPartInTol(0.03);
    cut->SetPartOutTol(0.05);
    EXPECT_EQ(cut->GetPartInTol(), 0.0);
    EXPECT_EQ(cut->GetPartOutTol(), 0.0);
    cut->destroy();
}

struct CountingObserver : IGenericObserver {
    int calls = 0;
    void Notify(void*) override { ++calls; }
};

// The list does not look for duplicates. An observer added twice is called twice for one
// notification, so a caller that wants one call must add it once.
TEST_F(CutParams, ObserversAreAppendedEvenTwice)
{
    CB::CutParameters* cut = CB::CutParametersFactory::Create(op);
    CountingObserver observer;
    cut->AddToObserverList(&observer);
    ASSERT_EQ(cut->m_observerList.size(), 1);
    cut->AddToObserverList(&observer);
    ASSERT_EQ(cut->m_observerList.size(), 2);
    EXPECT_EQ(cut->m_observerList[1], &observer);
    cut->Notify(nullptr);
    EXPECT_EQ(observer.calls, 2);
}

// Commit leaves the three switches in the group: even after they were changed, no write to the
// operation is journalled.
TEST_F(CutParams, CommitToWritesNothing)
{
    CB::CutParameters* cut = CB::CutParametersFactory::Create(op);
    cut->SetUseToolHolder(false);
    cut->SetCheckIpwCollisions(true);
    cut->SetIpwType(2);
    EXPECT_TRUE(Fixture::journal_of([&] { cut->CommitTo(); }).empty());
}

// Uses a plain test, so no operation exists and the live count covers just the failed creation. If
// that creation left a half-built object behind, the last check would see it.
TEST(CutParamsNoParam, RaisesMinusOneAndLeavesNothing)
{
    Fixture f;
    int live = HOST_live_object_count();
    try {
        CB::CutParametersFactory::Create(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const VORN::ERROR::Exception& e) {
        EXPECT_EQ(e.Number(), -1);
        EXPECT_EQ(e.Message(), "Cutting Parameters Builder class requires PARAM object.");
        EXPECT_EQ(e.File(), "CamBuilder_CutParameters");
    }
    EXPECT_EQ(HOST_live_object_count(), live);
}

} // namespace
