// Trim definitions written into the core's trim data: what a commit writes by geometry, what is taken over
// from the data, and the trim line that goes with the builder. The same in both libraries.
#include "corvane/param.hpp"
#include "corvane/trim_data.hpp"
#include "dostrel/error.hpp"
#include "hambry/ring.hpp"
#include "kelmora/update.hpp"
#include "lurrin/line.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_TrimToolPathBuilder.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using TrimData = Cam::TrimToolPathData;

// Each test gives a builder its values, commits, and then reads the core's object through the
// returned tag, so what is checked is the data and not the builder's own copy. A builder reads
// existing data once, at creation, which is why a changed flag needs a new builder. The checking
// level and the host's reports are shared by the whole process, so the tests set or clear them
// before the step they want to observe.
TrimData* TrimDataOfTag(tag_t tag) { return static_cast<TrimData*>(TAG_ask_pointer_of_tag(tag)); }

// Turns a bare pointer to three doubles into a vector, which googletest can compare and print by
// value.
std::vector<double> TrimTriple(const double* v) { return {v[0], v[1], v[2]}; }

class TrimToolPathBuilderTest : public ::testing::Test {
protected:
    static CB::TrimToolPathBuilder* Make(VORN::OM::MethodicObject* data = nullptr)
    {
        return CB::TrimToolPathBuilderFactory::Create(data);
    }
    // Gives the builder more than any one geometry uses. The commit has to pick, and a value that
    // should have been left out would show up in the data.
    static void Fill(CB::TrimToolPathBuilder* b, int geometry)
    {
        b->SetTrimGeom(TrimData::TrimGeom{geometry});
        b->SetTrimPlaneOrigin({1, 2, 3});
        b->SetTrimLineDir({0, 1, 0});
        b->SetDirection({0, 0, 1});
        b->SetPermBnd(77);
        b->SetTempBnd(reinterpret_cast<RING_header_s*>(&boundary));
    }
    mtest::Fixture f;
    // Its address is passed as a boundary, a dialog and a pool, and is only compared, never read
    // as such an object.
    static inline int boundary = 0;
};

TEST_F(TrimToolPathBuilderTest, WithoutDataTheFirstCommitMakesTheDataAndTheNextWritesIntoIt)
{
    // The null object is reported during creation, and only at a raised level, so this comes
    // before Make.
    MACH__checking_level = 1;
    CB::TrimToolPathBuilder* b = Make();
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
    // Null here would make every later check read through a bad pointer, so the test ends at once.
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetClassId(), TrimData::ClassId);
    EXPECT_EQ(b->get_object(), first);
    EXPECT_EQ(data->GetKeepSide(), 1);
    EXPECT_EQ(data->GetConnectionMethod(), 1);
    EXPECT_EQ(data->GetClearancePlaneSource(), 1);

    b->SetKeep(TrimData::KeepSide{2});
    EXPECT_EQ(b->commit(), first);
    EXPECT_EQ(data->GetKeepSide(), 2);
    // Counting the live objects catches a second commit that returned the old tag but made an
    // additional object.
    EXPECT_EQ(HOST_live_objects(TrimData::ClassId).size(), 1u);

    MACH__checking_level = 0;
    // The report from the first Make must go, or the last check would fail on it.
    HOST_clear_reports();
    Make();
    EXPECT_TRUE(HOST_assertions().empty());
}

TEST_F(TrimToolPathBuilderTest, DataTakenOverAreItsSettingsButNotItsPointsAndDirections)
{
    TrimData* data = Cam::TrimToolPathDataFactory::Create();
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
    // The origin is stored under its attribute id. With {4, 5, 6} in the data, an x of 0 in the
    // builder shows that it was not read.
    data->SetTriple(TrimData::m_trimPlaneOriginAttId, origin);

    // Without the operation's clearance plane the source is the plane object's.
    CB::TrimToolPathBuilder* b = Make(data);
    EXPECT_EQ(b->get_object(), data->GetObjectTag());
    EXPECT_EQ(b->GetTrimGeom(), 3);
    EXPECT_EQ(b->GetKeep(), 1);
    EXPECT_EQ(b->GetConnMethod(), 1);
    // The stored source is 1, but it counts only together with the operation flag, which is still
    // unset here.
    EXPECT_EQ(b->GetClearancePlaneSource(), 0);
    EXPECT_FALSE(b->HasOperationClrPlane());
    EXPECT_EQ(b->GetUiParam(), &dialog);
    EXPECT_EQ(b->GetMemPool(), reinterpret_cast<CMEM_pool_s*>(&dialog));
    EXPECT_EQ(b->GetPermBnd(), 55u);
    EXPECT_EQ(b->GetClearancePlane(), 66u);
    EXPECT_EQ(b->GetTrimPlaneOrigin().x, 0);

    data->SetOperationHasClrPlane(true);
    CB::TrimToolPathBuilder* withPlane = Make(data);
    EXPECT_TRUE(withPlane->HasOperationClrPlane());
    EXPECT_EQ(withPlane->GetClearancePlaneSource(), 1);
    // The commit answers the tag of the data passed in, so it writes into that object and makes no
    // new one.
    EXPECT_EQ(withPlane->commit(), data->GetObjectTag());

    // An object that is no trim data: noted, and the commit makes one.
    HOST_clear_reports();
    CB::TrimToolPathBuilder* other = Make(f.group("G"));
    ASSERT_EQ(HOST_notes().size(), 1u);
    EXPECT_EQ(HOST_notes()[0].text, "No data object for Tool Path Trimming data given.!");
    // The group passed in is not written to: the tag returned leads to an object of the trim data
    // class.
    EXPECT_EQ(TrimDataOfTag(other->commit())->GetClassId(), TrimData::ClassId);
}

TEST_F(TrimToolPathBuilderTest, EachGeometryWritesItsOwnValues)
{
    // What the data must hold after a commit with this geometry. The flag temporary says whether
    // the boundary pointer or null is expected.
    struct Row {
        int geometry;
        std::vector<double> origin, vector, direction;
        tag_t permanent;
        bool temporary;
    };
    const std::vector<double> none{0, 0, 0}, origin{1, 2, 3}, vector{0, 1, 0}, direction{0, 0, 1};
    // Geometries 0 and 1 work with a plane origin and a direction, and 1 also with the line
    // direction {0, 1, 0}. Geometries 2 and 3 use a boundary and leave all three triples at zero.
    const Row rows[] = {
        {0, origin, none, direction, NULL_TAG, false},
        {1, origin, vector, direction, NULL_TAG, false},
        {2, none, none, none, NULL_TAG, true},
        {3, none, none, none, 77, false},
    };
    for (const Row& row : rows) {
        // Adds the geometry number to a failure message, since all rows fail on the same lines.
        SCOPED_TRACE(row.geometry);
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
    data->SetClearancePlane(99);
    CB::TrimToolPathBuilder* b = Make(data);
    b->SetClearancePlane(11);
    // Method 1 does not go through the clearance plane, so the 11 stays in the builder and the
    // data keeps 99.
    b->SetConnMethod(TrimData::ConnectMethod{1});
    b->commit();
    EXPECT_EQ(data->GetClearancePlane(), 99u);
    // Method 0 is the connection that uses the plane; the next commit writes the 11 set earlier.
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
    // Destroying the builder only registers the line for deletion, so its tag must still lead to
    // an object until the update.
    EXPECT_NE(TAG_ask_pointer_of_tag(line), nullptr);
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(line), nullptr);

    // Without a line nothing is logged.
    mtest::Fixture::start_journal();
    // This builder never received a line, so its destruction must leave the filtered journal
    // empty.
    Make()->cascade_destroy();
    EXPECT_TRUE(mtest::Only(mtest::Fixture::journal_lines(), {"UPDATE_log"}).empty());
}

TEST_F(TrimToolPathBuilderTest, EverySetterIsUndoneByAnUndoToAMark)
{
    CB::TrimToolPathBuilder* b = Make();
    const std::vector<HOST_Attribute> before = HOST_attributes(b);
    // Set after the builder exists and its attributes are recorded; an earlier mark would let the
    // undo remove the builder as well.
    UNDO_PYX_mark_t mark = f.mark();
    Fill(b, 1);
    b->SetKeep(TrimData::KeepSide{1}), b->SetConnMethod(TrimData::ConnectMethod{1});
    b->SetClearancePlaneSource(TrimData::ClearancePlaneSource{1}), b->SetUiParam(&boundary);
    b->SetMemPool(reinterpret_cast<CMEM_pool_s*>(&boundary)), b->SetTrimPlane(3), b->SetTrimLine(4);
    b->SetClearancePlane(5), b->SetOperationHasClrPlane(true);
    // Made after the mark, so the undo has to remove the new data and also the builder's reference
    // to it.
    const tag_t made = b->commit();
    f.undo_to(mark);
    const std::vector<HOST_Attribute> after = HOST_attributes(b);
    // Guards the loop, which indexes both lists by the same position.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].value, before[i].value) << after[i].name;
    // The data made since the mark is gone, and the builder has no object again.
    EXPECT_EQ(TAG_ask_pointer_of_tag(made), nullptr);
    EXPECT_EQ(b->get_object(), NULL_TAG);
}

} // namespace
