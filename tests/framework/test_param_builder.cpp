// Parameter-set builder: binding, optimisation method, status queries, sync flags, commit, cut-parameter hooks.
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "corvane/post.hpp"
#include "dostrel/error.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "framework/CamBuilder_Ude.hpp"
#include "kelmora/part.hpp"
#include "milling/CamBuilder_CutParameters.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace VORN::CamBuilder {

// Exercises the parameter-set builder, often through a subclass that returns a chosen validation
// code and can run its initialisation twice. A test sets up a Fixture with an operation, creates a
// builder on it, and then checks the getters or the journal, which records calls that reach the
// PARAM. The commits shown validate first, write item 5500, pass on a pending cycle event if its
// slot still applies, and run the update last. Cut parameters stay out of that path and are
// written by a separate CutParamsCommit call. The cycle event tests fill slot 5208 before creating
// the builder, because the event is wrapped during initialisation.
extern int ProbeParamBuilderClassId;

// A parameter-set builder whose checks can fail and that can be initialised again.
class ProbeParamBuilder : public ParamBuilder {
    MERROW_OM_CLASS(ProbeParamBuilder);

public:
    // Replaces the base checks by a stored code; 0 counts as valid, so commit goes through until a
    // test calls FailWith.
    int validate_nothrow() override { return m_failWith; }
    void FailWith(int code) { m_failWith = code; }
    // Makes the protected InitCreate callable on a builder that is already bound, which is how
    // rebinding and refreshing are tested.
    void Reinit(PARAM* param) { InitCreate(param); }

protected:
    ProbeParamBuilder(int a, void* b) : ParamBuilder(a, b) {}
    void InitCreate(PARAM* param) { ParamBuilder::InitCreate(param); }

private:
    int m_failWith = 0;
};

class ProbeParamBuilderFactory {
public:
    static ProbeParamBuilder* Create(PARAM* param);
};

MERROW_CLASS_RECORD(ProbeParamBuilder);
MERROW_FACTORY(ProbeParamBuilder, (PARAM * param), (param));
// The parent is named by a string, so the compiler does not compare it with the base in the class
// declaration; keep the two in step.
MERROW_CLASS_SCHEMA(ProbeParamBuilder, "VORN::CamBuilder::ParamBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;
using Method = JA_PARAM_BUILDER_optimization_types;

using mtest::ErrorNumber;

TEST(ParamBuilder, OptimisationMethodReadsOnlyKnownValuesAndCommitsWhatItShows)
{
    // Stored values 0, 1 and 2 are shown unchanged, while 7 and -1 are shown as 0. Commit writes
    // the shown value, so a stored 7 is replaced by 0 even though no setter ran.
    struct Case {
        int stored, shown;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {7, 0}, {-1, 0}};
    Fixture f;
    for (const Case& c : cases) {
        OPR* op = f.operation("O", f.group("G"));
        op->set_int(5500, c.stored);
        CB::ParamBuilder* b = CB::ParamBuilderFactory::Create(op);
        EXPECT_EQ(b->GetOptimMethod(), c.shown) << c.stored;
        // Started after Create and the getter, so the comparison below sees just the calls made by
        // commit.
        Fixture::start_journal();
        EXPECT_EQ(b->commit(), op->GetObjectTag());
        EXPECT_EQ(Fixture::journal_lines(),
                  (Lines{"set_int(O, 5500, " + std::to_string(c.shown) + ")", "UPDATE_do_update()"}))
            << c.stored;
    }
}

TEST(ParamBuilder, SetOptimMethodKeepsOneAndTwoAndUndoes)
{
    Fixture f;
    CB::ParamBuilder* b = CB::ParamBuilderFactory::Create(f.operation("O", f.group("G")));
    // The mark comes before the first setter, so one undo takes back all three and ends at the
    // initial 0, not at the earlier 2.
    UNDO_PYX_mark_t mark = f.mark();
    b->SetOptimMethod(static_cast<Method>(2));
    EXPECT_EQ(b->GetOptimMethod(), 2);
    // A number outside the known ones is turned into 0; it does not leave the previous 2 in place.
    b->SetOptimMethod(static_cast<Method>(5));
    EXPECT_EQ(b->GetOptimMethod(), 0);
    b->SetOptimMethod(static_cast<Method>(1));
    f.undo_to(mark);
    EXPECT_EQ(b->GetOptimMethod(), 0);
}

TEST(ParamBuilder, WithoutParamItIsBoundToTheWorkPartAndCommitsNothing)
{
    Fixture f;
    auto* b = CB::ProbeParamBuilderFactory::Create(nullptr);
    EXPECT_EQ(b->ask_owning_part()->GetObjectTag(), f.part());
    EXPECT_EQ(b->get_object(), NULL_TAG);
    // The same 2 that an item marked not applicable gives in StatusQueriesAskTheParam.
    EXPECT_EQ(b->AskParamStatus(5500), 2);
    EXPECT_EQ(b->AskUpdateStatus(), 0);
    EXPECT_EQ(b->GetCycleEvent(), nullptr);

    b->FailWith(3775999); // validation is not even asked
    Fixture::start_journal();
    EXPECT_EQ(b->commit(), NULL_TAG);
    EXPECT_TRUE(Fixture::journal_lines().empty());
}

TEST(ParamBuilder, BindsToThePartOfItsParamAndKeepsTheFirstBinding)
{
    Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    // A second part is needed so that the two operations disagree about the owning part, which is
    // what the assertion below compares.
    tag_t other = HOST_create_part(0);
    OPR* elsewhere = HOST_create<OPR>("E");
    HOST_set_part_of_object(elsewhere->GetObjectTag(), other);

    auto* b = CB::ProbeParamBuilderFactory::Create(op);
    EXPECT_EQ(b->ask_owning_part()->GetObjectTag(), f.part());
    EXPECT_EQ(b->get_object(), op->ask_tag());

    b->Reinit(elsewhere); // unchecked: silent
    EXPECT_TRUE(HOST_assertions().empty());
    // From here the part comparison is checked; a mismatch is recorded in HOST_assertions and
    // execution goes on.
    MACH__checking_level = 1;
    b->Reinit(elsewhere);
    ASSERT_EQ(HOST_assertions().size(), 1u);
    EXPECT_EQ(HOST_assertions()[0].text, "this->ask_owning_part() == owning_part");
    EXPECT_EQ(b->ask_owning_part()->GetObjectTag(), f.part());
    // Just the part binding is kept from the first call. The PARAM itself is replaced by the one
    // passed last, although the assertion was recorded.
    EXPECT_EQ(b->GetParamObject(), elsewhere);
}

// Callers of the host base get the tag, never the object, and no tag once the PARAM is gone.
TEST(ParamBuilder, GetObjectIsTheTagOfTheParam)
{
    Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    OPR* other = f.operation("O2", f.group("G2"));
    // Held as the host base type, so the calls below go through the interface that host code sees;
    // the static_assert pins its return type to a tag.
    JAX_BUILDER* b = CB::ProbeParamBuilderFactory::Create(op);
    static_assert(std::is_same_v<decltype(b->get_object()), tag_t>);
    EXPECT_EQ(b->get_object(), op->ask_tag());
    std::vector<VORN::OM::Object*> committed;
    b->GetCommittedObjects(committed);
    EXPECT_EQ(committed, std::vector<VORN::OM::Object*>{op});

    static_cast<CB::ProbeParamBuilder*>(b)->Reinit(other);
    EXPECT_EQ(b->get_object(), other->ask_tag());

    other->destroy();
    EXPECT_EQ(b->get_object(), NULL_TAG);
    // Emptied first, so that the operation found by the earlier call cannot be mistaken for a
    // result of the next one.
    committed.clear();
    b->GetCommittedObjects(committed);
    EXPECT_TRUE(committed.empty());
}

TEST(ParamBuilder, StatusQueriesAskTheParam)
{
    Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    Fixture::not_applicable(op, {5208});
    HOST_set_update_status(op, 3);
    CB::ParamBuilder* b = CB::ParamBuilderFactory::Create(op);
    EXPECT_EQ(b->AskParamStatus(5208), 2);
    EXPECT_EQ(b->AskParamStatus(5500), op->ask_status(5500));
    EXPECT_EQ(b->AskUpdateStatus(), 3);
}

TEST(ParamBuilder, CommitValidatesUnlessSkippedAndThenWrites)
{
    Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    auto* b = CB::ProbeParamBuilderFactory::Create(op);
    b->FailWith(3775999);
    Fixture::start_journal();
    // The code returned by validation becomes the number of the raised error. The empty journal
    // then shows that validation comes before the first write.
    EXPECT_EQ(ErrorNumber([&] { b->commit(); }), 3775999);
    EXPECT_TRUE(Fixture::journal_lines().empty());

    // The failing code 3775999 is still set, so a successful commit here proves that validation
    // was bypassed and not that it passed.
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(b->commit(), op->GetObjectTag());
    EXPECT_EQ(Fixture::journal_lines(), (Lines{"set_int(O, 5500, 0)", "UPDATE_do_update()"}));
}

TEST(ParamBuilder, SyncFlagsFollowTheObserverProtocol)
{
    Fixture f;
    CB::ParamBuilder* b = CB::ParamBuilderFactory::Create(f.operation("O", f.group("G")));
    Cam::IObserver* observer = b;
    EXPECT_FALSE(observer->IsSyncing());
    EXPECT_FALSE(observer->IsReadyToUpdate());

    observer->EndSync(); // without StartSync
    EXPECT_TRUE(observer->IsReadyToUpdate());
    observer->UpdateDone();
    EXPECT_FALSE(observer->IsReadyToUpdate());

    // Readiness was cleared by UpdateDone above and stays off during the sync; EndSync is what
    // turns it on.
    observer->StartSync();
    EXPECT_TRUE(observer->IsSyncing());
    EXPECT_FALSE(observer->IsReadyToUpdate());
    observer->EndSync();
    EXPECT_FALSE(observer->IsSyncing());
    EXPECT_TRUE(observer->IsReadyToUpdate());

    // The core's own sync runs the two slots.
    observer->UpdateDone();
    observer->DoSync(265);
    EXPECT_FALSE(observer->IsSyncing());
    // UpdateDone cleared this flag just before, so it can only have been set again by DoSync.
    EXPECT_TRUE(observer->IsReadyToUpdate());
}

// An operation whose item 5208 holds an event entity with one cycle event of one integer parameter.
struct CycleEvent : ::testing::Test {
    // Must stay ahead of op and entity: members are initialised in declaration order and both of
    // those use it.
    Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    PATH_ud_entity* entity = PATH_ud_entityFactory::object(f.part(), 3, false);
    PATH_ude* event = nullptr;

    void SetUp() override
    {
        MOM_POST_event_def def;
        def.name = "cycle";
        def.label = "Cycle";
        PATH_ude_param depth;
        depth.name = "depth";
        depth.type = 'i';
        depth.i = 4;
        def.params.push_back(depth);
        // The definition has one parameter, so "depth" is index 0 in the tests below, with 4 as
        // its starting value.
        event = HOST_create_event(entity, def);
        // The slot takes the tag of the entity, not of the event; the builder has to go from the
        // entity to the event inside it.
        op->set_tag_value(5208, entity->GetObjectTag());
    }
};

// Position of the first journal line that starts with the text, or -1.
int ParamBuilderFind(const Lines& lines, const std::string& start)
{
    // A search limited to position 0 can match nowhere but at the start of the line, which makes
    // this a prefix test.
    auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

TEST_F(CycleEvent, IsReadFromTheSlotAndCommittedBeforeTheUpdate)
{
    Fixture::start_journal();
    auto* b = CB::ProbeParamBuilderFactory::Create(op);
    // Creating the builder on a slot with an event already makes one call on the PARAM, before any
    // commit.
    EXPECT_EQ(Fixture::journal_lines(), (Lines{"PARAM_udc_update_param_from_kf(O)"}));
    CB::Ude* cycle = b->GetCycleEvent();
    ASSERT_NE(cycle, nullptr);
    EXPECT_STREQ(cycle->GetUdeName(), "cycle");
    EXPECT_EQ(cycle->GetIntegerValue(0), 4);

    cycle->SetIntegerValue(0, 9);
    EXPECT_EQ(event->ask_param_int(0), 4); // nothing before commit
    b->commit();
    Lines lines = Fixture::journal_lines();
    EXPECT_EQ(event->ask_param_int(0), 9);
    int written = ParamBuilderFind(lines, "set_param_int");
    int kf = ParamBuilderFind(lines, "PARAM_udc_update_kf(O)");
    int update = ParamBuilderFind(lines, "UPDATE_do_update");
    // Index 0 although creation was journalled too: the earlier journal_lines call took that line
    // away, so positions count from there.
    EXPECT_EQ(ParamBuilderFind(lines, "set_int(O, 5500"), 0);
    // The three comparisons fix the order: item 5500, then the event's parameter, then the kf
    // update, then the general update as the last line. Updating earlier would miss the new event
    // value.
    EXPECT_LT(0, written);
    EXPECT_LT(written, kf);
    EXPECT_LT(kf, update);
    EXPECT_EQ(update, static_cast<int>(lines.size()) - 1);
}

TEST_F(CycleEvent, NoEventMeansNoCycleDataEitherWay)
{
    struct Case {
        const char* what;
        std::function<void(CycleEvent&)> arrange;
    } cases[] = {
        {"not applicable", [](CycleEvent& t) { Fixture::not_applicable(t.op, {5208}); }},
        {"no tag", [](CycleEvent& t) { t.op->set_tag_value(5208, NULL_TAG); }},
    };
    for (const Case& c : cases) {
        // A new operation for each case, so the not-applicable mark of the first case does not
        // reach the second. The member op is reassigned because the arrange functions work on it.
        op = f.operation("O", f.group("G"));
        op->set_tag_value(5208, entity->GetObjectTag());
        c.arrange(*this);
        Fixture::start_journal();
        auto* b = CB::ProbeParamBuilderFactory::Create(op);
        EXPECT_EQ(b->GetCycleEvent(), nullptr) << c.what;
        b->commit();
        // The journal was started before Create, so these two lines cover creation and commit
        // together; no call concerning the event appears in either.
        EXPECT_EQ(Fixture::journal_lines(), (Lines{"set_int(O, 5500, 0)", "UPDATE_do_update()"})) << c.what;
    }
}

TEST_F(CycleEvent, SlotNotApplicableAtCommitLeavesTheEventAlone)
{
    auto* b = CB::ProbeParamBuilderFactory::Create(op);
    ASSERT_NE(b->GetCycleEvent(), nullptr);
    b->GetCycleEvent()->SetIntegerValue(0, 9);
    // Done after the wrapper exists and holds a pending 9, so the slot has to be looked at again
    // during commit.
    Fixture::not_applicable(op, {5208});
    EXPECT_EQ(Fixture::journal_of([&] { b->commit(); }), (Lines{"set_int(O, 5500, 0)", "UPDATE_do_update()"}));
    // The pending 9 is not written; the event keeps the 4 from SetUp.
    EXPECT_EQ(event->ask_param_int(0), 4);
}

TEST_F(CycleEvent, OnlyAUserDefinedEventOfAnEntityIsWrapped)
{
    PATH_ud_entity* markers = PATH_ud_entityFactory::object(f.part(), 3, false);
    PATH_markerFactory::object(markers, "Tool_Change_Marker");
    // Three slots that hold a valid tag but no usable event: an entity whose first member is a
    // marker, an entity with nothing in it, and a tool, which is not an entity.
    struct Case {
        const char* what;
        tag_t slot;
    } cases[] = {
        {"a marker first", markers->GetObjectTag()},
        {"an empty entity", PATH_ud_entityFactory::object(f.part(), 3, false)->GetObjectTag()},
        {"no entity at all", f.tool("T")->GetObjectTag()},
    };
    for (const Case& c : cases) {
        op->set_tag_value(5208, c.slot);
        int live = HOST_live_object_count();
        auto* b = CB::ProbeParamBuilderFactory::Create(op);
        EXPECT_EQ(b->GetCycleEvent(), nullptr) << c.what;
        // One more live object is the builder itself, so no wrapper was created and then left
        // behind.
        EXPECT_EQ(HOST_live_object_count(), live + 1) << c.what;
    }
}

TEST_F(CycleEvent, RepeatedInitCreateRefreshesTheOneWrapper)
{
    auto* b = CB::ProbeParamBuilderFactory::Create(op);
    CB::Ude* cycle = b->GetCycleEvent();
    ASSERT_NE(cycle, nullptr);
    int live = HOST_live_object_count();

    // Changed behind the wrapper's back: it still holds the 4 it read at creation until Reinit
    // refreshes it to 6.
    event->set_param_int(0, 6);
    b->Reinit(op);
    // The address stays the same, so a caller that kept the pointer from GetCycleEvent can go on
    // using it after a refresh with an event still in the slot.
    EXPECT_EQ(b->GetCycleEvent(), cycle);
    EXPECT_EQ(cycle->GetIntegerValue(0), 6);
    EXPECT_EQ(HOST_live_object_count(), live);

    // Once the slot holds no event the old wrapper goes, rather than committing into a stale event.
    op->set_tag_value(5208, NULL_TAG);
    b->Reinit(op);
    EXPECT_EQ(b->GetCycleEvent(), nullptr);
    EXPECT_LT(HOST_live_object_count(), live);
}

TEST_F(CycleEvent, GoesWithItsBuilder)
{
    // Counted before the builder is created, so both the builder and its wrapper must be gone for
    // the numbers to match.
    int live = HOST_live_object_count();
    auto* b = CB::ProbeParamBuilderFactory::Create(op);
    ASSERT_NE(b->GetCycleEvent(), nullptr);
    b->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), live);
}

TEST(CutParamsHooks, CommitWritesTheTwoSwitchesInOrderAndOnlyWhenCalled)
{
    Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    int live = HOST_live_object_count();
    CB::ParamBuilder* b = CB::ParamBuilderFactory::Create(op);
    Fixture::start_journal();
    b->CutParamsCommit(); // no cut parameters yet
    EXPECT_TRUE(Fixture::journal_lines().empty());
    EXPECT_EQ(b->CutParamsValidateNoThrow(), 0);

    CB::CutParameters* cut = CB::CutParametersFactory::Create(op);
    b->SetCutParameters(cut);
    EXPECT_EQ(b->GetCutParameters(), cut);
    // One switch is turned on and the other left at false, so the two written values differ and
    // swapped items would show.
    cut->SetCheckIpwCollisions(true);
    Fixture::start_journal();
    b->commit();
    // An ordinary commit leaves the cut parameters alone even when they are attached and changed.
    EXPECT_EQ(ParamBuilderFind(Fixture::journal_lines(), "set_logical"), -1);

    b->CutParamsCommit();
    EXPECT_EQ(Fixture::journal_lines(), (Lines{"set_logical(O, 5550, true)", "set_logical(O, 375, false)"}));

    // The cut parameters and their value builders go with the builder that holds them.
    b->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), live);
}

} // namespace
