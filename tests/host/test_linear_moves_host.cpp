// The stand-in pieces the linear moves use: the move data's two double accessors and item removal, the machine
// coordinate system, smart-object parameters by position, and the move previews' text.
#include "corvane/feed.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/error.hpp"
#include "lurrin/point.hpp"
#include "ostrane/smart_object.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/move_proc.hpp"
#include "wendal/globat.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Sets a plain double and a length, removes the length again, and expects one journal line per
// call, each naming the accessor that was used.
TEST(LinearMovesHost, MoveDataAccessorsAreJournalledApartAndRemoveValues)
{
    mtest::Fixture f;
    Cam::MoveData* data = HOST_create_manual_move(NULL_TAG, 112)->GetManualMoveData();
    auto lines = mtest::Fixture::journal_of(
        [&] {
            data->SetDouble(6107, 90);
            data->SetLength(6101, 2.5);
            data->RemoveValue(6101);
        },
        mtest::Fixture::ShowAccessors{});
    EXPECT_EQ(lines, (std::vector<std::string>{"MoveData::SetDouble(MOVE_DATA, 6107, 90)",
                                               "MoveData::SetLength(MOVE_DATA, 6101, 2.5)",
                                               "MoveData::RemoveValue(MOVE_DATA, 6101)"}));
    EXPECT_EQ(data->GetDouble(6107), 90);
    // The removed item reads as 0 without an error, so has_value is what tells a missing length
    // from a stored zero.
    EXPECT_FALSE(data->has_value(6101));
    EXPECT_EQ(data->GetLength(6101), 0);
    // The length accessor serves length items only.
    EXPECT_NE(mtest::ErrorNumber([&] { data->SetLength(6107, 1); }), 0);
}

// Sets a turned and shifted machine system, then resets the host. No fixture is used here, so
// HOST_reset is called by hand and must bring back the zero origin and the identity matrix.
TEST(LinearMovesHost, MachineSystemIsKeptBesideTheWorkSystemAndReset)
{
    const double origin[3] = {1, 2, 3};
    const double matrix[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    HOST_set_mcs(origin, matrix);
    EXPECT_EQ(std::vector<double>(globat.mcsOrigin, globat.mcsOrigin + 3), std::vector<double>(origin, origin + 3));
    EXPECT_EQ(std::vector<double>(globat.mcsMatrix, globat.mcsMatrix + 9), std::vector<double>(matrix, matrix + 9));
    // The matrix just set has -1 at this index, so a write that reached both systems would show
    // here.
    EXPECT_EQ(globat.wcsMatrix[1], 0); // the work system stays
    HOST_reset();
    EXPECT_EQ(std::vector<double>(globat.mcsMatrix, globat.mcsMatrix + 9),
              (std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(globat.mcsOrigin[0], 0);
}

// Objects are looked up by their place in the list given at creation, and that place has to
// survive an empty neighbour.
TEST(LinearMovesHost, SmartObjectParametersHoldObjectsByPosition)
{
    mtest::Fixture f;
    tag_t point = HOST_create_point(0, 0, 0);
    // A second point takes the place of the face; the test needs no more than a distinct tag to
    // find again.
    tag_t face = HOST_create_point(1, 0, 0);
    HOST_set_so_parms(point, HOST_create_so_parms(POINT_on_surface_parms::ClassId, {point, NULL_TAG, face}));
    auto* parms = dynamic_cast<SO_parms*>(SO_ask_parms(point));
    ASSERT_NE(parms, nullptr);
    EXPECT_EQ(parms->GetClassId(), POINT_on_surface_parms::ClassId);
    // The NULL_TAG in the middle counts as a position. Were it dropped, the count would be 2 and
    // the face would move from index 2 to index 1.
    EXPECT_EQ(parms->ask_object_count(), 3);
    EXPECT_EQ(parms->ask_object(2), face);
    EXPECT_NE(mtest::ErrorNumber([&] { parms->ask_object(3); }), 0);
    // ES_point is not accepted as a class of parameters, even with an empty object list.
    EXPECT_EQ(mtest::ErrorNumber([&] { HOST_create_so_parms(ES_point::ClassId, {}); }), 580106);
}

// The recorded text must carry the numbers without rounding, or two different calls could compare
// as equal.
TEST(LinearMovesHost, PreviewsRecordEveryArgumentExactly)
{
    const FEED_content_s feed{250.5, 1};
    // The product prints as 1.5707963267948954, where six digits would give 1.5708. The null feed
    // pointer is written as null.
    Cam::INCMove* a = Cam::ManualMoveProcFactory::MakeMovePerpToToolAxis(1, 12, 13, 90 * 0.01745329251994328, 0.1,
                                                                         1, 6, 7, nullptr);
    // The returned move is not kept, so its text is read from the end of the call list. A feed
    // that is given appears by its contents, (250.5, 1), and not as an address.
    Cam::ManualMoveProcFactory::MakeMoveAlongMachineAxis(1, 2, 0, 0, -1, 1e-11, 0, 0, 0, 0, 2, -3.5, 5, &feed);
    EXPECT_STREQ(a->Describe(), "MakeMovePerpToToolAxis(1, 12, 13, 1.5707963267948954, 0.1, 1, 6, 7, null)");
    EXPECT_EQ(HOST_move_proc_calls().back(),
              "MakeMoveAlongMachineAxis(1, 2, 0, 0, -1, 1e-11, 0, 0, 0, 0, 2, -3.5, 5, (250.5, 1))");
}

} // namespace
