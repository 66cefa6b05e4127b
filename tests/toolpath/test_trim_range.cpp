// Trim definitions written into the core's trim data, and ranges of path events selected in a tool path.
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "corvane/trim_data.hpp"
#include "dostrel/error.hpp"
#include "hambry/ring.hpp"
#include "kelmora/update.hpp"
#include "lurrin/line.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_TpeRangeSelectionBuilder.hpp"
#include "toolpath/CamBuilder_ToolPath.hpp"
#include "toolpath/CamBuilder_TrimToolPathBuilder.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using TrimData = Cam::TrimToolPathData;

// Two fixtures drive the builders. The trim tests fill a builder, commit it, and read the result
// from the core data behind the tag that the commit returned. The range tests make a tool path
// from event type numbers, wrap it in a tree and a selection builder, and compare the lists it
// returns with spans of the events recorded in path order. In both, undo is checked by comparing
// the builder's attributes from before a mark with those after the undo.
TrimData* TrimDataOfTag(tag_t tag) { return static_cast<TrimData*>(TAG_ask_pointer_of_tag(tag)); }

// Copies the values so that EXPECT_EQ compares the numbers; comparing the pointers would compare
// only addresses. v must point to at least three doubles.
std::vector<double> TrimTriple(const double* v) { return {v[0], v[1], v[2]}; }

// googletest makes a new object of this class for each test, so each test begins with its own
// mtest::Fixture.
class TrimToolPathBuilderTest : public ::testing::Test {
protected:
    static CB::TrimToolPathBuilder* Make(VORN::OM::MethodicObject* data = nullptr)
    {
        return CB::TrimToolPathBuilderFactory::Create(data);
    }
    // Sets the values of every geometry, whichever one is chosen, so that what reaches the data
    // shows the choice made by the commit. The three triples differ from each other, so a swapped
    // pair would be noticed.
    static void Fill(CB::TrimToolPathBuilder* b, int geometry)
    {
        b->SetTrimGeom(TrimData::TrimGeom{geometry});
        b->SetTrimPlaneOrigin({1, 2, 3});
        b->SetTrimLineDir({0, 1, 0});
        b->SetDirection({0, 0, 1});
        b->SetPermBnd(77);
        // Only the address matters: it belongs to an int and not to a ring header, so nothing may
        // read through it.
        b->SetTempBnd(reinterpret_cast<RING_header_s*>(&boundary));
    }
    mtest::Fixture f;
    // Static because Fill is static, and because the address has to stay valid for as long as a
    // builder or its data may hold it.
    static inline int boundary = 0;
};

TEST_F(TrimToolPathBuilderTest, WithoutDataTheFirstCommitMakesTheDataAndTheNextWritesIntoIt)
{
    // Has to be raised before Make, since the assertion expected below is reported while the
    // builder is created.
    MACH__checking_level = 1;
    CB::TrimToolPathBuilder* b = Make();
    // An ASSERT, because the next line indexes the first entry and must not run on an empty list.
    ASSERT_EQ(HOST_assertions().size(), 1u);
    EXPECT_EQ(HOST_assertions()[0].text, "obj != NULL");
    EXPECT_EQ(b->get_object(), NULL_TAG);
    EXPECT_EQ(mtest::JournalName(b), "CAM.TrimToolPathBuilder");
    EXPECT_EQ(b->validate_nothrow(), 0);

    b->SetKeep(TrimData::KeepSide{1});
    b->SetConnMethod(TrimData::ConnectMethod{1});
    b->SetClearancePlaneSource(TrimData::ClearancePlaneSource{1});
    const tag_t first = b->commit();
    TrimData* data = TrimDataOfTag(first);
    // Stops the test here on null, as the checks that follow read through the pointer.
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetClassId(), TrimData::ClassId);
    EXPECT_EQ(b->get_object(), first);
    EXPECT_EQ(data->GetKeepSide(), 1);
    EXPECT_EQ(data->GetConnectionMethod(), 1);
    EXPECT_EQ(data->GetClearancePlaneSource(), 1);

    b->SetKeep(TrimData::KeepSide{2});
    // The same tag comes back, so the pointer looked up after the first commit is still the right
    // one to read the new value 2 from.
    EXPECT_EQ(b->commit(), first);
    EXPECT_EQ(data->GetKeepSide(), 2);
    // One live object proves that the second commit made no further data beside the first.
    EXPECT_EQ(HOST_live_objects(TrimData::ClassId).size(), 1u);

    MACH__checking_level = 0;
    // Removes the assertion noted at level 1; otherwise the check for an empty list would still
    // find it.
    HOST_clear_reports();
    Make();
    EXPECT_TRUE(HOST_assertions().empty());
}

TEST_F(TrimToolPathBuilderTest, DataTakenOverAreItsSettingsButNotItsPointsAndDirections)
{
    TrimData* data = Cam::TrimToolPathDataFactory::Create();
    // Lends its address to both the dialog and the pool setting. Being static, it outlives the
    // test body, and so any builder that still holds the pointer.
    static int dialog;
    data->SetTrimGeom(TrimData::TrimGeom{3});
    data->SetKeepSide(TrimData::KeepSide{1});
    data->SetConnectionMethod(TrimData::ConnectMethod{1});
    data->SetClearancePlaneSource(TrimData::ClearancePlaneSource{1});
    data->SetUiParam(&dialog);
    data->SetMemPool(reinterpret_cast<CMEM_pool_s*>(&dialog));
    data->SetPermBnd(55);
    data->SetClearancePlane(66);
    const double origin[3] = {4, 5, 6};
    // A triple other than zero, so that the 0 read from the builder further down can only mean
    // that the origin was not taken over.
    data->SetTriple(TrimData::m_trimPlaneOriginAttId, origin);

    // Without the operation's clearance plane the source is the plane object's.
    CB::TrimToolPathBuilder* b = Make(data);
    EXPECT_EQ(b->get_object(), data->GetObjectTag());
    EXPECT_EQ(b->GetTrimGeom(), 3);
    EXPECT_EQ(b->GetKeep(), 1);
    EXPECT_EQ(b->GetConnMethod(), 1);
    // The data holds 1, yet the builder answers 0, because the flag for the operation's clearance
    // plane was not set when the builder was created.
    EXPECT_EQ(b->GetClearancePlaneSource(), 0);
    EXPECT_FALSE(b->HasOperationClrPlane());
    EXPECT_EQ(b->GetUiParam(), &dialog);
    EXPECT_EQ(b->GetMemPool(), reinterpret_cast<CMEM_pool_s*>(&dialog));
    EXPECT_EQ(b->GetPermBnd(), 55u);
    EXPECT_EQ(b->GetClearancePlane(), 66u);
    EXPECT_EQ(b->GetTrimPlaneOrigin().x, 0);

    data->SetOperationHasClrPlane(true);
    // A second builder is made because the data is read at creation. With the flag now set, the
    // source 1 held by the data is kept.
    CB::TrimToolPathBuilder* withPlane = Make(data);
    EXPECT_TRUE(withPlane->HasOperationClrPlane());
    EXPECT_EQ(withPlane->GetClearancePlaneSource(), 1);
    EXPECT_EQ(withPlane->commit(), data->GetObjectTag());

    // An object that is no trim data: noted, and the commit makes one.
    HOST_clear_reports();
    // A group is a valid object of another class, which tells this case apart from passing null.
    CB::TrimToolPathBuilder* other = Make(f.group("G"));
    ASSERT_EQ(HOST_notes().size(), 1u);
    EXPECT_EQ(HOST_notes()[0].text, "No data object for Tool Path Trimming data given.!");
    EXPECT_EQ(TrimDataOfTag(other->commit())->GetClassId(), TrimData::ClassId);
}

TEST_F(TrimToolPathBuilderTest, EachGeometryWritesItsOwnValues)
{
    // One geometry with the values expected in the data after the commit; zeros, NULL_TAG and
    // false stand for values that must not be written.
    struct Row {
        int geometry;
        std::vector<double> origin, vector, direction;
        tag_t permanent;
        bool temporary;
    };
    const std::vector<double> none{0, 0, 0}, origin{1, 2, 3}, vector{0, 1, 0}, direction{0, 0, 1};
    // Geometry 0 writes origin and direction, 1 adds the line direction, 2 writes only the
    // temporary boundary and 3 only the permanent one. For example, row 3 expects tag 77 and three
    // zero triples, although Fill set them all.
    const Row rows[] = {
        {0, origin, none, direction, NULL_TAG, false},
        {1, origin, vector, direction, NULL_TAG, false},
        {2, none, none, none, NULL_TAG, true},
        {3, none, none, none, 77, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.geometry);
        // Without data each commit makes a new object, so no row can see values left by the row
        // before it.
        CB::TrimToolPathBuilder* b = Make();
        Fill(b, row.geometry);
        TrimData* data = TrimDataOfTag(b->commit());
        EXPECT_EQ(data->GetTrimGeom(), row.geometry);
        EXPECT_EQ(TrimTriple(data->GetTrimPlaneOrigin()), row.origin);
        EXPECT_EQ(TrimTriple(data->GetTrimVector()), row.vector);
        EXPECT_EQ(TrimTriple(data->GetDirection()), row.direction);
        EXPECT_EQ(data->GetPermBnd(), row.permanent);
        EXPECT_EQ(data->GetTempBnd(), row.temporary ? reinterpret_cast<RING_header_s*>(&boundary) : nullptr);
    }
}

TEST_F(TrimToolPathBuilderTest, TheClearancePlaneIsWrittenOnlyForAConnectionThroughIt)
{
    TrimData* data = Cam::TrimToolPathDataFactory::Create();
    // 99 differs from the 11 given to the builder, so the number found in the data tells whether
    // the commit wrote it.
    data->SetClearancePlane(99);
    CB::TrimToolPathBuilder* b = Make(data);
    b->SetClearancePlane(11);
    b->SetConnMethod(TrimData::ConnectMethod{1});
    b->commit();
    EXPECT_EQ(data->GetClearancePlane(), 99u);
    // The builder still holds 11 from before the first commit, so changing the method alone is
    // enough for the next commit to replace 99.
    b->SetConnMethod(TrimData::ConnectMethod{0});
    b->commit();
    EXPECT_EQ(data->GetClearancePlane(), 11u);
}

TEST_F(TrimToolPathBuilderTest, DestroyingLetsTheTrimLineGoAtTheNextUpdate)
{
    const double start[3] = {0, 0, 0}, end[3] = {1, 0, 0};
    const tag_t line = HOST_create_line(start, end);
    CB::TrimToolPathBuilder* b = Make();
    b->SetTrimLine(line);
    b->cascade_destroy();
    // The line must survive the destroy call itself; it disappears only when the update runs.
    EXPECT_NE(TAG_ask_pointer_of_tag(line), nullptr);
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(line), nullptr);

    // Without a line nothing is logged.
    mtest::Fixture::start_journal();
    Make()->cascade_destroy();
    // The journal was started after the first builder was destroyed, so an UPDATE_log line here
    // could only come from the builder without a line.
    EXPECT_TRUE(mtest::Only(mtest::Fixture::journal_lines(), {"UPDATE_log"}).empty());
}

TEST_F(TrimToolPathBuilderTest, EverySetterIsUndoneByAnUndoToAMark)
{
    CB::TrimToolPathBuilder* b = Make();
    // Taken before the mark. The builder is also made before it, so the undo resets the builder
    // and does not remove it.
    const std::vector<HOST_Attribute> before = HOST_attributes(b);
    UNDO_PYX_mark_t mark = f.mark();
    Fill(b, 1);
    b->SetKeep(TrimData::KeepSide{1}), b->SetConnMethod(TrimData::ConnectMethod{1});
    b->SetClearancePlaneSource(TrimData::ClearancePlaneSource{1}), b->SetUiParam(&boundary);
    b->SetMemPool(reinterpret_cast<CMEM_pool_s*>(&boundary)), b->SetTrimPlane(3), b->SetTrimLine(4);
    b->SetClearancePlane(5), b->SetOperationHasClrPlane(true);
    // Committing inside the mark puts the making of the data, and the object tag stored in the
    // builder, under the undo as well.
    const tag_t made = b->commit();
    f.undo_to(mark);
    const std::vector<HOST_Attribute> after = HOST_attributes(b);
    // The loop pairs attributes by position and indexes both lists with one counter, so their
    // lengths have to agree first.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].value, before[i].value) << after[i].name;
    // The data made since the mark is gone, and the builder has no object again.
    EXPECT_EQ(TAG_ask_pointer_of_tag(made), nullptr);
    EXPECT_EQ(b->get_object(), NULL_TAG);
}

// Everything except f and op stays null or empty until MakePath has run, so a test calls it before
// it uses e, tree or b.
class TpeRangeSelectionTest : public ::testing::Test {
protected:
    // A tool path of the types; the feed indexes given are set before the tool path is made.
    void MakePath(std::vector<int> types, std::vector<int> feeds = {})
    {
        path = HOST_create_tool_path(op, types);
        // Records the events in path order, so that e[i] is the event made from types[i].
        for (PATH_event* ev = path->ask_first_event(); ev; ev = path->ask_next_event(ev, 1))
            e.push_back(ev);
        // feeds may be shorter than types, and the remaining events keep the feed index they were
        // made with. It must not be longer, since e[i] is not checked.
        for (std::size_t i = 0; i < feeds.size(); ++i)
            HOST_event_data(e[i]).feedIndex = feeds[i];
        tree = CB::ToolPathFactory::Create(path, op, nullptr);
        b = CB::TpeRangeSelectionBuilderFactory::Create(tree);
    }
    // Uses up the list: it is deleted after reading, so a list may be passed only once and must
    // not be null.
    std::vector<PATH_event*> Events(RING_header_s* list)
    {
        std::vector<PATH_event*> events;
        // The node holds an untyped pointer that is read as an ISubop first; dynamic_cast then
        // finds the event, adjusting the address if needed. A subop that is no event would appear
        // as null in the result.
        for (RING_node_s* n = list->first; n; n = n->next)
            events.push_back(dynamic_cast<PATH_event*>(static_cast<Cam::ISubop*>(n->data)));
        RING_delete(list);
        return events;
    }
    // Both ends are included, hence the + 1 for the iterator range: Span(1, 3) gives e[1], e[2]
    // and e[3], and Span(2, 2) gives one event.
    std::vector<PATH_event*> Span(int from, int to) const { return {e.begin() + from, e.begin() + to + 1}; }

    mtest::Fixture f;
    // Members are initialised in the order of their declaration, so f has to stand above op.
    OPR* op = f.operation("O", f.group("G"));
    PATH_entity* path = nullptr;
    std::vector<PATH_event*> e;
    CB::ToolPath* tree = nullptr;
    CB::TpeRangeSelectionBuilder* b = nullptr;
};

TEST_F(TpeRangeSelectionTest, CreationNeedsAnOwnerAndGivesOneStartEvent)
{
    VORN::ERROR::Exception error = mtest::Raised([] { CB::TpeRangeSelectionBuilderFactory::Create(nullptr); });
    EXPECT_EQ(error.Number(), ERROR_INTERNAL_NUMBER);
    EXPECT_EQ(error.Message(), "Invalid Operation");

    MakePath({150, 150});
    EXPECT_EQ(b->GetPathOwner(), static_cast<VORN::CamBuilder::ISubopRootContainer*>(tree));
    EXPECT_EQ(b->GetNumEvents(), 1);
    EXPECT_EQ(b->GetStartEvent(0), nullptr);
    // With a count of 1 only index 0 can be read; index 1 raises.
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetStartEvent(1); }), 580100);
    EXPECT_EQ(b->commit(), b->GetObjectTag());
    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_EQ(mtest::JournalName(b), "VORN::CamBuilder::TpeRangeSelectionBuilder");
    ASSERT_NE(b->GetRanges(), nullptr);
    EXPECT_EQ(b->GetRanges()->count, 0);
    // With a count of 0 even index 3 answers null and does not raise, unlike index 1 above.
    b->SetNumEvents(0);
    EXPECT_EQ(b->GetStartEvent(3), nullptr);
}

TEST_F(TpeRangeSelectionTest, FromToRunsForwardFromTheEarlierEventAndMissingEndsAreThePathsEnds)
{
    MakePath({150, 150, 150, 150, 150});
    EXPECT_EQ(Events(b->SelectRangeFromTo(e[1], e[3])), Span(1, 3));
    EXPECT_EQ(Events(b->SelectRangeFromTo(e[3], e[1])), Span(1, 3));
    EXPECT_EQ(Events(b->SelectRangeFromTo(nullptr, e[2])), Span(0, 2));
    EXPECT_EQ(Events(b->SelectRangeFromTo(e[2], nullptr)), Span(2, 4));
    EXPECT_EQ(Events(b->SelectRangeFromTo(e[2], e[2])), Span(2, 2));
    // A far end the walk never meets: to the end of the path.
    HOST_event_data(e[0]).tvalue = 100;
    // With tvalue 100, e[0] no longer counts as the earlier of the two. The walk starts at e[1],
    // runs forward away from e[0], and ends with e[4].
    EXPECT_EQ(Events(b->SelectRangeFromTo(e[1], e[0])), Span(1, 4));
}

TEST_F(TpeRangeSelectionTest, BetweenRapidMoves)
{
    MakePath({150, 150, 150, 150, 150, 150}, {1, 0, 0, 10, 0, 0});
    // The rapid e[3], feed index 10, closes this range without being part of it, while the range
    // of e[4] below begins with that same event.
    EXPECT_EQ(Events(b->SelectRangeBetweenRapids(e[1])), Span(0, 2));
    EXPECT_EQ(Events(b->SelectRangeBetweenRapids(e[3])), Span(2, 3)); // a rapid: the one before it and itself
    EXPECT_EQ(Events(b->SelectRangeBetweenRapids(e[4])), Span(3, 5)); // no rapid after: to the end
    EXPECT_EQ(Events(b->SelectRangeBetweenRapids(nullptr)).size(), 6u);
}

TEST_F(TpeRangeSelectionTest, OneCutLevel)
{
    MakePath({150, 418, 150, 150, 418, 150});
    // Type 418 marks a cut level, here at e[1] and e[4]. An event between two marks gets both of
    // them in its range.
    EXPECT_EQ(Events(b->SelectRangeCutLevel(e[2])), Span(1, 4));
    EXPECT_EQ(Events(b->SelectRangeCutLevel(e[1])), Span(1, 1)); // a lone cut level
    // Before the first mark the range begins at the start of the path and still includes the mark
    // that closes it.
    EXPECT_EQ(Events(b->SelectRangeCutLevel(e[0])), Span(0, 1));
    EXPECT_EQ(Events(b->SelectRangeCutLevel(e[5])), Span(4, 5));
}

TEST_F(TpeRangeSelectionTest, ASelectedRangeAddedAsItIsAnswersItsOwnEvents)
{
    MakePath({150, 150, 150, 150, 150, 150});
    EXPECT_FALSE(b->IsEventInRange(e[2]));
    // Kept in variables and not passed to Events, because the lists are still needed after they
    // have been added as ranges.
    RING_header_s* middle = b->SelectRangeFromTo(e[1], e[3]);
    RING_header_s* last = b->SelectRangeFromTo(e[5], e[5]);
    b->AddRange(middle);
    b->AddRange(last);
    // Adding null changes nothing, as the answers and the flattened list below show.
    b->AddRange(nullptr);
    // e[4] lies between the two ranges and must be false, so the ranges are tested one by one and
    // not as a single span from e[1] to e[5].
    const bool expected[] = {false, true, true, true, false, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(b->IsEventInRange(e[i]), expected[i]) << i;
    EXPECT_FALSE(b->IsEventInRange(nullptr));

    // The flattened list is a ring of its own: Events deletes it here, while middle and last are
    // deleted separately at the end.
    std::vector<PATH_event*> flat = Events(b->GetFlattenedRange());
    EXPECT_EQ(flat, (std::vector<PATH_event*>{e[1], e[2], e[3], e[5]}));

    b->DeleteRange();
    EXPECT_FALSE(b->IsEventInRange(e[2]));
    // Without ranges the answer is an empty list and not null; Events reads through the pointer.
    EXPECT_TRUE(Events(b->GetFlattenedRange()).empty());
    RING_delete(middle);
    RING_delete(last);
}

TEST_F(TpeRangeSelectionTest, EverySetterIsUndoneByAnUndoToAMark)
{
    MakePath({150, 150, 150});
    const std::vector<HOST_Attribute> before = HOST_attributes(b);
    UNDO_PYX_mark_t mark = f.mark();
    b->SetSelectionMethod(CB::TpeRangeSelectionBuilder::SelectionMethods{2});
    b->SetStartEvent(0, e[0]);
    // Index 1 equals the count at this moment. Setting accepts it, although reading at that index
    // raises.
    b->SetStartEvent(1, e[1]);
    b->SetNumEvents(3);
    b->SetEndEvent(e[2]);
    // The setter takes a null owner, which the factory refuses.
    b->SetPathOwner(nullptr);
    f.undo_to(mark);
    const std::vector<HOST_Attribute> after = HOST_attributes(b);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].value, before[i].value) << after[i].name;
    EXPECT_EQ(b->GetNumEvents(), 1);
}

} // namespace
