// Tool-axis interpolation: the data made on demand and what becomes of them, the calls passed on to them, the
// lists handed out from the builder's pool, and what goes with the builder.
#include "contouring/CamBuilder_InterpolateAngle.hpp"
#include "contouring/CamBuilder_InterpolateVector.hpp"
#include "contouring/CamBuilder_ToolAxisInterpolate.hpp"
#include "contouring/support.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/taxis_interpolate.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;
using ToolAxisInterpolateType = CB::JA_TOOL_AXIS_INTERPOLATE_interpolate_types;
using Method = CB::JA_TOOL_AXIS_INTERPOLATE_interpolation_method_types;

// Counting pools under this name keeps the host's other pools out of the figures.
constexpr const char* kPool = "CamBuilder_ToolAxisInterpolateTool";

using mtest::JournalName;

// The points differ in x alone, so a coordinate tells which one came back: x of 3 means p3. The
// directions are the z and x axes, told apart the same way. f comes first because s and the
// objects after it depend on it.
struct Interpolation : ::testing::Test {
    Fixture f;
    SCOPR* s = ctest::Contouring(f, 30);
    tag_t p1 = HOST_create_point(1, 0, 0), p2 = HOST_create_point(2, 0, 0), p3 = HOST_create_point(3, 0, 0);
    tag_t up = HOST_create_direction({0, 0, 0}, {0, 0, 1}), side = HOST_create_direction({0, 0, 0}, {1, 0, 0});
};

// ---- the data

TEST_F(Interpolation, AFactoryThatGivesNoneOrNoneUsableIsLoggedAndRaised)
{
    // Two kinds of failure, no data at all and data that are not usable, must look the same to the
    // caller: one error number, one message, one log line.
    for (bool giveNull : {true, false}) {
        // The log is compared as a whole, so the line from the pass before has to go.
        HOST_clear_reports();
        HOST_script_interpolate_factory(0, giveNull);
        // Creating the builder succeeds even with a failing factory, since this kind asks for its
        // data on the first call that needs them. The error therefore comes from GetItemNumber.
        CB::ToolAxisInterpolate* b = CB::ToolAxisInterpolateFactory::Create(s);
        auto e = mtest::Raised([&] { b->GetItemNumber(); });
        EXPECT_EQ(e.Number(), 985605);
        EXPECT_EQ(e.Message(), "ToolAxisInterpolate processor could not be created.");
        EXPECT_EQ(HOST_log_lines(), (Lines{"Failed to create a usable ToolAxis Interpolation Factory\n"}));
        EXPECT_EQ(b->HasIInterpolateData(), nullptr);
        EXPECT_EQ(HOST_interpolate_data_alive(), 0) << "refused data are freed";
    }
    // An operation of another kind has no data to give.
    HOST_script_interpolate_factory(1);
    EXPECT_EQ(mtest::ErrorNumber([&] { CB::ToolAxisInterpolateFactory::Create(f.operation("O", f.group("G2")))->GetCurrentData(); }),
              985605);
}

TEST_F(Interpolation, AMissingRailIsNotedAndTheDataKept)
{
    HOST_script_interpolate_factory(-1);
    CB::ToolAxisInterpolate* b = CB::ToolAxisInterpolateFactory::Create(s);
    EXPECT_EQ(b->HasIInterpolateData(), nullptr); // made on demand only
    Cam::IToolAxisInterpolate* data = b->GetIInterpolateData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(b->GetIsRailMissing());
    // The second request returns the data already held; a missing rail does not cause another
    // attempt.
    EXPECT_EQ(b->GetIInterpolateData(), data);

    HOST_script_interpolate_factory(1);
    // The factory's new answer has no effect while the builder holds data, so they are cleared
    // first. The next request then makes new ones and works out the missing-rail flag afresh.
    b->ClearInterpolateData();
    EXPECT_EQ(HOST_interpolate_data_alive(), 0);
    b->GetIInterpolateData();
    EXPECT_FALSE(b->GetIsRailMissing());
}

TEST_F(Interpolation, TypesAndMethodsAreMappedBothWays)
{
    CB::ToolAxisInterpolate* b = CB::ToolAxisInterpolateFactory::Create(s);
    b->SetInterpolationMethod(Method(1)); // no data: nothing, and none made
    EXPECT_EQ(b->HasIInterpolateData(), nullptr);

    Cam::IToolAxisInterpolate* data = b->GetIInterpolateData();
    // Each pair is the value set and the value expected. Types outside 0 to 2 fall back to 0, so
    // both 3 and -1 give 0.
    const std::pair<int, int> types[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}};
    for (auto [set, passed] : types) {
        b->SetInterpolateType(ToolAxisInterpolateType(set));
        EXPECT_EQ(data->AskInterpolateType(), passed) << set;
        // Puts the raw value straight into the data, past the builder, so that the mapping in the
        // builder's getter is tested apart from the one in its setter.
        data->SetInterpolateType(set);
        EXPECT_EQ(b->GetInterpolateType(), passed) << set;
    }
    // Methods outside 0 to 2 fall back to 2, not to 0 as types do: 7 and -1 both give 2.
    const std::pair<int, int> methods[] = {{0, 0}, {1, 1}, {2, 2}, {7, 2}, {-1, 2}};
    for (auto [set, passed] : methods) {
        b->SetInterpolationMethod(Method(set));
        EXPECT_EQ(data->AskInterpolationMethod(), passed) << set;
        data->SetInterpolationMethod(set);
        EXPECT_EQ(b->GetInterpolationMethod(), passed) << set;
    }
}

TEST_F(Interpolation, BuildersOfAKindRemakeDataOfAnother)
{
    CB::InterpolateAngle* part = CB::InterpolateAngleFactory::Create(s, CB::JA_TOOL_AXIS_INTERPOLATE_interpolate_types_angle_to_part);
    EXPECT_EQ(part->GetInterpolateType(), 1);
    ASSERT_TRUE(part->Add(0, p1, 0, 10, 20));
    // The commit leaves type 1 in the operation, and the builders created below start from that.
    part->CommitTo();
    HOST_InterpolateWritten written;
    ASSERT_TRUE(HOST_interpolate_written(s, &written));
    EXPECT_EQ(written.type, 1);

    // The same kind keeps the operation's data; another lets them go and sets its own type on new ones.
    EXPECT_EQ(CB::InterpolateAngleFactory::Create(s, ToolAxisInterpolateType(1))->GetInterpolateType(), 1);
    // One set of data for each of the two builders.
    EXPECT_EQ(HOST_interpolate_data_alive(), 2);
    CB::InterpolateAngle* drive = CB::InterpolateAngleFactory::Create(s, ToolAxisInterpolateType(2));
    EXPECT_EQ(drive->GetInterpolateType(), 2);
    // Three builders, three sets. The data of type 1 that the new builder first got were freed
    // when it replaced them; had they been kept, the count would be 4.
    EXPECT_EQ(HOST_interpolate_data_alive(), 3);
    CB::InterpolateVector* vector = CB::InterpolateVectorFactory::Create(s);
    EXPECT_EQ(vector->GetInterpolateType(), 0);
    EXPECT_EQ(HOST_interpolate_data_alive(), 4);
}

TEST_F(Interpolation, ResetsMakeInvalidDataAnewAndFailWhenTheDriveCannotCarryThem)
{
    HOST_set_interpolate_defaults({{.point = p1, .vector = up, .u = 0.5, .rail = 2}});
    CB::InterpolateVector* b = CB::InterpolateVectorFactory::Create(s);
    // A user's item, there to be thrown away: after the reset the list holds the one default and
    // no p2.
    ASSERT_TRUE(b->Add(0, p2, side, 0));

    // Valid data are reset in place: the defaults alone.
    Cam::IToolAxisInterpolate* data = b->GetIInterpolateData();
    EXPECT_TRUE(b->ResetToDefault());
    EXPECT_EQ(b->GetIInterpolateData(), data);
    EXPECT_EQ(b->GetItemNumber(), 1);
    EXPECT_TRUE(b->GetIsSystemDefined(0));
    // Despite its name this returns a number: how many items are system-defined, here the single
    // default.
    EXPECT_EQ(b->SetSystemDefinedItemNumber(), 1);
    EXPECT_EQ(b->GetUParameter(0), 0.5);
    EXPECT_EQ(b->GetRail(0), 2);

    // Invalid ones are made anew of the same type; a drive that cannot carry them fails.
    b->SetInterpolateType(ToolAxisInterpolateType(2));
    // Invalidated after the type is set, so that the type has to be carried from the old data to
    // the new.
    HOST_invalidate_interpolate(b->GetIInterpolateData());
    HOST_set_interpolate_drive_geometry(false);
    // A failed reset still leaves the builder with data of type 2. The count of 1 shows that the
    // invalid set was freed when it was replaced.
    EXPECT_FALSE(b->ResetToDefault());
    EXPECT_EQ(b->GetInterpolateType(), 2);
    EXPECT_EQ(HOST_interpolate_data_alive(), 1);

    HOST_set_interpolate_drive_geometry(true);
    b->SetInterpolateType(ToolAxisInterpolateType(0));
    ASSERT_TRUE(b->ResetToDefault());
    ASSERT_TRUE(b->Add(1, p3, side, 0)); // a user's item beside the default
    // The commit is what makes the rebuild possible: invalid data cannot supply the user's item,
    // so it has to come from the operation.
    b->CommitTo();
    HOST_invalidate_interpolate(b->GetIInterpolateData());
    EXPECT_TRUE(b->ResetDatalist()); // rebuilt from the operation's: the defaults, then the user's
    EXPECT_EQ(b->GetItemNumber(), 2);
    EXPECT_EQ(b->GetInterpolatePointsElement(1), p3);
    // The same call on valid data goes back to the defaults alone, so the user's p3 is lost and
    // the count drops from 2 to 1.
    EXPECT_TRUE(b->ResetDatalist()); // valid: reset
    EXPECT_EQ(b->GetItemNumber(), 1);
}

TEST_F(Interpolation, UpdateDataLetsInvalidDataGoAndKeepsValidOnes)
{
    CB::InterpolateVector* b = CB::InterpolateVectorFactory::Create(s);
    b->Add(0, p1, up, 0);
    Cam::IToolAxisInterpolate* data = b->GetIInterpolateData();
    // Valid data survive with the same pointer, so callers that hold it are not disturbed.
    b->UpdateData();
    EXPECT_EQ(b->HasIInterpolateData(), data);
    HOST_invalidate_interpolate(data);
    // Invalid data are freed and not replaced at once. HasIInterpolateData shows this because,
    // unlike GetIInterpolateData, it makes none.
    b->UpdateData();
    EXPECT_EQ(b->HasIInterpolateData(), nullptr);
    EXPECT_EQ(HOST_interpolate_data_alive(), 0);
}

// ---- calls passed on

TEST_F(Interpolation, ItemCallsReachTheData)
{
    CB::InterpolateVector* b = CB::InterpolateVectorFactory::Create(s);
    EXPECT_TRUE(b->Add(0, p1, up, 0));
    EXPECT_TRUE(b->Add(1, p2, side, 0));
    // Index 3 lies beyond the end of a list of two, and the refusal leaves the list as it was.
    EXPECT_FALSE(b->Add(3, p3, up, 0));
    EXPECT_TRUE(b->InterpolationCheckVectorAngle());
    // Swaps the two items, giving p2, p1. The next two calls try to move the last item further
    // down and the first further up; both are refused and change nothing.
    EXPECT_TRUE(b->MoveDownItem(0));
    EXPECT_FALSE(b->MoveDownItem(1));
    EXPECT_FALSE(b->MoveUpItem(0));
    EXPECT_EQ(b->GetInterpolatePointsElement(0), p2);
    // Replaces point and vector together. The list is now p2 with side, p3 with side.
    EXPECT_TRUE(b->Modify(1, p3, side));
    EXPECT_EQ(b->GetVectorsElementTag(1), side);

    // Points and vectors are set through one call of the data: each object where it belongs.
    b->SetVectorsElement(0, up);
    b->SetPointsElement(0, p1);
    EXPECT_EQ(b->GetVectorsElementTag(0), up);
    EXPECT_EQ(b->GetInterpolatePointsElement(0), p1);
    // Item 1 has the direction side, which is the x axis, hence x of 1.
    VORN::Math::Vector3 v = b->GetVectorsElement(1);
    EXPECT_EQ(v.x, 1.0);
    VORN::Math::Point3 at;
    EXPECT_TRUE(b->GetDataPointElement(1, &at, &v));
    EXPECT_EQ(at.x, 3.0);
    // Reuses v as the output. Item 0 points along up, so z becomes 1.
    EXPECT_TRUE(b->GetRefDirection(0, v));
    EXPECT_EQ(v.z, 1.0);
    // Items added through the builder count as the user's, not as system-defined.
    EXPECT_FALSE(b->GetIsSystemDefined(0));
    b->SetCurrentData(1);
    EXPECT_EQ(b->GetCurrentData(), 1);
    EXPECT_TRUE(b->Delete(0));
    // The first deletion left one item, so index 1 no longer exists and the call reports failure.
    EXPECT_FALSE(b->Delete(1));
    EXPECT_EQ(b->GetItemNumber(), 1);
    EXPECT_TRUE(b->CheckDriveGeometry());
}

TEST_F(Interpolation, AnglesComeBackTiltThenLeadOneByOneAndLeadsThenTiltsAll)
{
    CB::InterpolateAngle* b = CB::InterpolateAngleFactory::Create(s, ToolAxisInterpolateType(1));
    // The last two arguments are lead, then tilt: 10 is the lead and 20 the tilt. Modify takes
    // them in the same order.
    ASSERT_TRUE(b->Add(0, p1, 0, 10, 20));
    ASSERT_TRUE(b->Add(1, p2, 0, 30, 40));
    EXPECT_TRUE(b->Modify(1, p3, 35, 45));

    // Preset to values the list does not hold, so that the loop can tell an untouched output from
    // a written one.
    unsigned point = 7;
    double a = -1, c = -1;
    // The nearest indices outside a list of two. The call must return false and write to none of
    // its outputs.
    for (int index : {-1, 2}) {
        EXPECT_FALSE(b->GetInterpolateAngle(index, &point, &a, &c)) << index;
        EXPECT_EQ(point, 7u);
        EXPECT_EQ(a, -1.0);
        EXPECT_EQ(c, -1.0);
    }
    // The outputs come as tilt, then lead, the reverse of Add. Item 1 was modified to lead 35 and
    // tilt 45, so a gets 45 and c gets 35.
    ASSERT_TRUE(b->GetInterpolateAngle(1, &point, &a, &c));
    EXPECT_EQ(point, p3);
    EXPECT_EQ(a, 45.0); // tilt
    EXPECT_EQ(c, 35.0); // lead

    unsigned* points = nullptr;
    double *leads = nullptr, *tilts = nullptr;
    // No pool exists before the first list is asked for, although items have been added and read
    // one by one.
    EXPECT_EQ(HOST_cmem_pools_made(kPool), 0);
    // Here the leads come before the tilts, unlike in the single-item call. The return value is
    // the length of all three arrays, which lie in the builder's pool.
    ASSERT_EQ(b->GetAllInterpolateAngle(&points, &leads, &tilts), 2);
    EXPECT_EQ(HOST_cmem_pools_alive(kPool), 1);
    EXPECT_EQ((std::vector<unsigned>(points, points + 2)), (std::vector<unsigned>{p1, p3}));
    EXPECT_EQ((std::vector<double>(leads, leads + 2)), (std::vector<double>{10, 35}));
    EXPECT_EQ((std::vector<double>(tilts, tilts + 2)), (std::vector<double>{20, 45}));
    EXPECT_EQ(b->GetLeadElement(0), 10.0);
    EXPECT_EQ(b->GetTiltElement(0), 20.0);
}

TEST_F(Interpolation, AnEmptyListHandsOutNothing)
{
    CB::InterpolateVector* b = CB::InterpolateVectorFactory::Create(s);
    // The pointers start at a known address, so the checks can see that an empty list leaves them
    // alone and does not set them to null. A caller has to go by the returned count.
    unsigned sentinel[1] = {9};
    unsigned *points = sentinel, *vectors = sentinel;
    EXPECT_EQ(b->GetAllInterpolateVectors(&points, &vectors), 0);
    EXPECT_EQ(points, sentinel);
    EXPECT_EQ(vectors, sentinel);
    EXPECT_EQ(HOST_cmem_pools_made(kPool), 0);

    b->Add(0, p1, up, 0);
    b->Add(1, p2, side, 0);
    ASSERT_EQ(b->GetAllInterpolateVectors(&points, &vectors), 2);
    EXPECT_EQ((std::vector<unsigned>(points, points + 2)), (std::vector<unsigned>{p1, p2}));
    EXPECT_EQ((std::vector<unsigned>(vectors, vectors + 2)), (std::vector<unsigned>{up, side}));
    EXPECT_EQ(b->GetMemoryPool(), b->GetMemoryPool());
    // The list call and both direct requests were served by one pool.
    EXPECT_EQ(HOST_cmem_pools_made(kPool), 1);
}

TEST_F(Interpolation, TheTiltClearanceWithoutAMultiBladeOwnerReachesOnlyTheData)
{
    CB::InterpolateVector* b = CB::InterpolateVectorFactory::Create(s);
    Cam::IToolAxisInterpolate* data = b->GetIInterpolateData();
    b->SetTiltClearanceAngle(12.5);
    EXPECT_EQ(HOST_interpolate_tilt_clearance(data), 12.5);
    // The getter asks the owning axis, not the data, so without such an owner it gives 0 even
    // though the data hold 12.5.
    EXPECT_EQ(b->GetTiltClearanceAngle(), 0.0);
    EXPECT_TRUE(HOST_assertions().empty());
    // The same call reports the missing owner once checking is on; the answer of 0 before came
    // without a report.
    MACH__checking_level = 1;
    b->GetTiltClearanceAngle();
    ASSERT_EQ(HOST_assertions().size(), 1u);
    EXPECT_EQ(HOST_assertions()[0].text, "parentBuilder!= NULL");
}

// ---- commit, creation, destruction

TEST_F(Interpolation, CommitWritesTheDataIntoTheOperationWhenThereAreAny)
{
    CB::InterpolateVector* b = CB::InterpolateVectorFactory::Create(s);
    // Makes sure there are no data. The commit then writes nothing and does not create data just
    // to write them.
    b->ClearInterpolateData();
    EXPECT_TRUE(Fixture::journal_of([&] { b->CommitTo(); }).empty());
    // Add makes the data again on demand, so the next commit has something to write.
    b->Add(0, p1, up, 0);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), (Lines{"IToolAxisInterpolate::WriteToOperation(S)"}));
    HOST_InterpolateWritten written;
    ASSERT_TRUE(HOST_interpolate_written(s, &written));
    ASSERT_EQ(written.items.size(), 1u);
    EXPECT_EQ(written.items[0].vector, up);

    UNDO_PYX_mark_t mark = f.mark();
    b->Delete(0);
    // Overwrites the operation's list with one that has lost its item. The undo must bring back
    // what was written in the operation as well as the builder's own state.
    b->CommitTo();
    f.undo_to(mark);
    ASSERT_TRUE(HOST_interpolate_written(s, &written));
    EXPECT_EQ(written.items.size(), 1u);
}

TEST_F(Interpolation, NullTextsJournalNamesAndTheRecordOfDriveData)
{
    // The three factories share one message that differs in the class name, so the name in each
    // row also builds the expected text.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"ToolAxisInterpolate", [] { CB::ToolAxisInterpolateFactory::Create(nullptr); }},
        {"InterpolateVector", [] { CB::InterpolateVectorFactory::Create(nullptr); }},
        {"InterpolateAngle", [] { CB::InterpolateAngleFactory::Create(nullptr, ToolAxisInterpolateType(1)); }},
    };
    const int before = HOST_live_object_count();
    for (const auto& [name, create] : cases) {
        auto e = mtest::Raised(create);
        EXPECT_EQ(e.Number(), -1) << name;
        EXPECT_EQ(e.Message(), std::string(name) + " class received no PARAM object.");
    }
    // A refused creation leaves no object behind in any of the three cases.
    EXPECT_EQ(HOST_live_object_count(), before);

    CB::ToolAxisInterpolate* b = CB::ToolAxisInterpolateFactory::Create(s);
    EXPECT_EQ(JournalName(b), "CAM.ToolAxisInterpolate");
    EXPECT_EQ(JournalName(CB::InterpolateVectorFactory::Create(s)), "CAM.InterpolateVector");
    EXPECT_EQ(JournalName(CB::InterpolateAngleFactory::Create(s, ToolAxisInterpolateType(2))), "CAM.InterpolateAngle");

    TAXDS_intp_s* record = HOST_create_taxds_intp(1, 1);
    // Taken after the record exists, so freeing it must bring the count down by exactly one.
    const long outstanding = HOST_memory_outstanding();
    // Takes the address of the pointer so that it can set it to null after freeing the record. The
    // repeated call below then gets a null record and has to accept it.
    b->DeleteInterpolate(&record);
    EXPECT_EQ(record, nullptr);
    EXPECT_EQ(HOST_memory_outstanding(), outstanding - 1);
    b->DeleteInterpolate(&record);
}

TEST_F(Interpolation, EverySetterUndoes)
{
    CB::ToolAxisInterpolate* b = CB::ToolAxisInterpolateFactory::Create(s);
    // A second builder, needed just as a parent to set and to undo.
    CB::ToolAxisInterpolate* owner = CB::ToolAxisInterpolateFactory::Create(s);
    const std::string before = ctest::Attributes(b);
    UNDO_PYX_mark_t mark = f.mark();
    b->SetParentBuilder(owner);
    b->SetSystemDefinedNumber(4);
    b->SetSelectedItem(2);
    b->SetIsLocalProcessor(true);
    // This and the next call are getters, but each makes something on first use and so changes the
    // builder. The undo must take these changes back as well.
    b->GetMemoryPool();
    b->GetIInterpolateData();
    EXPECT_EQ(b->GetParentBuilder(), owner);
    EXPECT_EQ(b->GetSystemDefinedNumber(), 4);
    EXPECT_EQ(b->GetSelectedItem(), 2);
    EXPECT_TRUE(b->GetIsLocalProcessor());
    f.undo_to(mark);
    EXPECT_EQ(ctest::Attributes(b), before);
    // What the undo let go of is made again, and the first pool serves again.
    EXPECT_EQ(b->GetItemNumber(), 0);
    // The count of pools made stays at 1: the undo detached the pool without deleting it, and this
    // request picks it up again.
    b->GetMemoryPool();
    EXPECT_EQ(HOST_cmem_pools_made(kPool), 1);
}

TEST_F(Interpolation, DataClearedOrABuilderDestroyedUnderAMarkComeBackWithAnUndo)
{
    // Both totals are taken before the builder exists, so the checks at the end catch anything it
    // or its lists leave allocated.
    const long memory = HOST_memory_outstanding();
    const int pools = HOST_cmem_pools_alive();
    {
        CB::InterpolateVector* b = CB::InterpolateVectorFactory::Create(s);
        b->Add(0, p1, up, 0);
        // Set after the item is added, so every undo to it must return a list of one. The mark is
        // used twice and finally deleted.
        UNDO_PYX_mark_t mark = f.mark();
        b->ClearInterpolateData();
        EXPECT_EQ(HOST_interpolate_data_alive(), 1); // an undo may want them back
        f.undo_to(mark);
        EXPECT_EQ(b->GetItemNumber(), 1);

        unsigned *points = nullptr, *vectors = nullptr;
        // Fills the pool before the builder is destroyed. points is read again after the undo
        // without asking for the list a second time, which works only if the pool was kept.
        b->GetAllInterpolateVectors(&points, &vectors);
        b->cascade_destroy();
        // While the mark stands, destroying the builder does not free its data, just as clearing
        // them did not.
        EXPECT_EQ(HOST_interpolate_data_alive(), 1);
        f.undo_to(mark);
        EXPECT_EQ(b->GetItemNumber(), 1);
        EXPECT_EQ(points[0], p1); // the pool lives on with the builder
        b->cascade_destroy();
        UNDO_PYX_delete_to_mark(mark, nullptr); // nothing can bring it back: it goes with all it holds
    }
    EXPECT_EQ(HOST_interpolate_data_alive(), 0);
    EXPECT_EQ(HOST_cmem_pools_alive(), pools);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

TEST_F(Interpolation, DestroyDeletesThePoolAndTheData)
{
    const long memory = HOST_memory_outstanding();
    const int pools = HOST_cmem_pools_alive();
    CB::InterpolateAngle* b = CB::InterpolateAngleFactory::Create(s, ToolAxisInterpolateType(1));
    b->Add(0, p1, 0, 1, 2);
    unsigned* points;
    double *a, *c;
    b->GetAllInterpolateAngle(&points, &a, &c);
    // Clears and remakes the data, so the test covers a set given up before the destruction as
    // well as the one held at the time.
    b->ClearInterpolateData();
    b->GetIInterpolateData();
    EXPECT_EQ(HOST_cmem_pools_alive(), pools + 1);
    // No mark is set here, unlike in the test before, so nothing has to be kept for an undo and
    // the pool and data go at once.
    b->cascade_destroy();
    EXPECT_EQ(HOST_cmem_pools_alive(), pools);
    EXPECT_EQ(HOST_interpolate_data_alive(), 0);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

// The pool and the data go with the original: a copy has its own, with the original's items and settings.
TEST_F(Interpolation, ACopyOutlivesTheOriginalsPoolAndData)
{
    // what labels a failure in the trace; make builds the original in the state that the copy has
    // to carry over.
    struct Case {
        const char* what;
        std::function<CB::ToolAxisInterpolate*()> make;
    };
    const Case cases[] = {
        {"vectors given since the commit", [&]() -> CB::ToolAxisInterpolate* {
             CB::InterpolateVector* b = CB::InterpolateVectorFactory::Create(s);
             b->Add(0, p1, up, 0);
             b->Add(1, p2, side, 0);
             b->SetCurrentData(1);
             unsigned *points, *vectors;
             // Asking for the list gives the original a pool before it is copied, so sharing that
             // pool would show below.
             b->GetAllInterpolateVectors(&points, &vectors);
             return b;
         }},
        {"committed defaults, a method since", [&]() -> CB::ToolAxisInterpolate* {
             // Gives the default a distinct value in every field, so that one lost or swapped in
             // the copy is noticed.
             HOST_set_interpolate_defaults({{.point = p1, .vector = up, .lead = 3, .tilt = 4, .u = 0.5, .rail = 2}});
             CB::InterpolateAngle* b = CB::InterpolateAngleFactory::Create(s, ToolAxisInterpolateType(2));
             b->ResetToDefault();
             b->Add(1, p2, 0, 1, 2);
             b->CommitTo();
             // Set after the commit, so a copy built from the operation's data alone would miss
             // this method.
             b->SetInterpolationMethod(Method(1));
             unsigned* points;
             double *a, *c;
             b->GetAllInterpolateAngle(&points, &a, &c);
             return b;
         }},
    };
    // Holds plain values rather than pointers into the builder, so it can still be compared once
    // the original is destroyed.
    struct Read {
        int type, method, current, system;
        std::vector<HOST_InterpolateItem> items;
    };
    auto read = [](CB::ToolAxisInterpolate* b) {
        // Reads through the builder's getters, which make data on demand. The checks that a
        // builder already has data must therefore not rely on this function.
        Read r{b->GetInterpolateType(), b->GetInterpolationMethod(), b->GetCurrentData(), b->SetSystemDefinedItemNumber(), {}};
        Cam::IToolAxisInterpolate* data = b->GetIInterpolateData();
        for (int i = 0; i < b->GetItemNumber(); ++i)
            r.items.push_back({.point = data->AskPointsElement(i), .vector = data->AskVectorsElementTag(i),
                               .lead = data->AskLeadElement(i), .tilt = data->AskTiltElement(i),
                               .u = data->AskUParameter(i), .rail = data->AskRail(i), .system = b->GetIsSystemDefined(i)});
        return r;
    };
    auto same = [](const Read& a, const Read& b) {
        EXPECT_EQ(a.type, b.type);
        EXPECT_EQ(a.method, b.method);
        EXPECT_EQ(a.current, b.current);
        EXPECT_EQ(a.system, b.system);
        // Stops before the loop if the lengths differ, since the loop indexes both lists by the
        // length of a. A failure here leaves this lambda, not the test.
        ASSERT_EQ(a.items.size(), b.items.size());
        for (std::size_t i = 0; i < a.items.size(); ++i) {
            EXPECT_EQ(a.items[i].point, b.items[i].point);
            EXPECT_EQ(a.items[i].vector, b.items[i].vector);
            EXPECT_EQ(a.items[i].lead, b.items[i].lead);
            EXPECT_EQ(a.items[i].tilt, b.items[i].tilt);
            EXPECT_EQ(a.items[i].u, b.items[i].u);
            EXPECT_EQ(a.items[i].rail, b.items[i].rail);
            EXPECT_EQ(a.items[i].system, b.items[i].system);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CB::ToolAxisInterpolate* original = c.make();
        // Read after the copy: data handed out refuse a copy.
        auto* copy = static_cast<CB::ToolAxisInterpolate*>(OM_deep_copy_object(original, nullptr));
        ASSERT_NE(copy, nullptr);
        const Read before = read(original);
        // Two empty lists would compare equal and prove nothing.
        ASSERT_FALSE(before.items.empty());
        EXPECT_NE(copy->GetMemoryPool(), original->GetMemoryPool());
        // Asked without making data, so this shows that the copy came with its own set and did not
        // get one on a later request.
        ASSERT_NE(copy->HasIInterpolateData(), nullptr);
        EXPECT_NE(copy->HasIInterpolateData(), original->HasIInterpolateData());
        // One pool for the original and one for the copy. This count needs the pass before to have
        // left none.
        EXPECT_EQ(HOST_cmem_pools_alive(kPool), 2);
        // From here on the copy is on its own. Had it shared the pool or the data, the counts
        // below would be 0 instead of 1, or the reads that follow would touch freed memory.
        original->cascade_destroy();
        UPDATE_do_update();
        EXPECT_EQ(HOST_cmem_pools_alive(kPool), 1);
        EXPECT_EQ(HOST_interpolate_data_alive(), 1);

        same(read(copy), before);
        // The copy still belongs to the same operation S, and its commit writes the full list
        // there.
        EXPECT_EQ(Fixture::journal_of([&] { copy->CommitTo(); }), (Lines{"IToolAxisInterpolate::WriteToOperation(S)"}));
        HOST_InterpolateWritten written;
        ASSERT_TRUE(HOST_interpolate_written(s, &written));
        EXPECT_EQ(written.type, before.type);
        EXPECT_EQ(written.method, before.method);
        ASSERT_EQ(written.items.size(), before.items.size());
        for (std::size_t i = 0; i < written.items.size(); ++i)
            EXPECT_EQ(written.items[i].point, before.items[i].point);

        // Clears up for the next case too, whose counts of pools and data start from zero.
        copy->cascade_destroy();
        UPDATE_do_update();
        EXPECT_EQ(HOST_cmem_pools_alive(kPool), 0);
        EXPECT_EQ(HOST_interpolate_data_alive(), 0);
    }
}

} // namespace
