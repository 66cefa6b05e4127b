// Point rounding and point offset of the manual moves: where their items live by PARAM kind, the decimals
// table both ways, the point-on-face rule at commit and the face normal of a point.
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "motion/CamBuilder_OffsetDataBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#include "ostrane/smart_object.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

// GoogleTest builds a new fixture for each test, so the operation and whatever a test writes into
// it start afresh. The operation serves as the PARAM that is not a manual move, and Move supplies
// the manual moves, with or without move data.
struct MovePointHelperFixture : ::testing::Test {
    void SetUp() override { op = f.operation("O", f.group("G")); }
    // Passing false gives a move whose GetManualMoveData has nothing to offer, the case in which a
    // builder finds no place to read or write.
    static Cam::ManualMove* Move(bool withData = true) { return HOST_create_manual_move(NULL_TAG, 131, withData); }
    // Closes a journal line begun by the prefix: "set_int(MOVE_DATA, 5762, " with 3 becomes
    // "set_int(MOVE_DATA, 5762, 3)".
    static std::string Name(const char* prefix, int value) { return prefix + std::to_string(value) + ")"; }
    // A smart point whose parameters are of the class and hold the objects.
    static tag_t PointWithParms(int classId, const std::vector<tag_t>& objects)
    {
        // The coordinates are arbitrary. What the tests vary is the class of the parameters and
        // the objects in them, whose order counts because the face normal is found by position.
        tag_t point = HOST_create_point(1, 2, 3);
        HOST_set_so_parms(point, HOST_create_so_parms(classId, objects));
        return point;
    }
    Fixture f;
    OPR* op = nullptr;
};

// From 1 to 11 decimals the item holds 4 minus the decimals, so 5 is written as -1 and read back
// as 4 - (-1) = 5. Zero decimals breaks the symmetry: it is written as -7, the exponent of 11, and
// so comes back as 11.
TEST_F(MovePointHelperFixture, RoundPointDecimalsTableBothWays)
{
    // Each decimals value written as its exponent, and what that exponent reads back as.
    struct Case {
        int decimals, exponent, readBack;
    } cases[] = {{1, 3, 1},  {2, 2, 2},   {3, 1, 3},   {4, 0, 4},   {5, -1, 5},  {6, -2, 6},
                 {7, -3, 7}, {8, -4, 8},  {9, -5, 9},  {10, -6, 10}, {11, -7, 11}, {0, -7, 11}};
    for (const Case& c : cases) {
        // A new move for each row, so that no row can read an exponent left by the one before.
        Cam::ManualMove* move = Move();
        CB::RoundPointBuilder* r = CB::RoundPointBuilderFactory::Create(move);
        r->SetRounding(1);
        r->SetDecimals(static_cast<JA_CAM_ROUND_POINT_BUILDER_output>(c.decimals));
        // The whole journal is compared, so a further write, a missing one or the two items in the
        // other order would fail here.
        EXPECT_EQ(Fixture::journal_of([&] { r->CommitTo(); }),
                  (std::vector<std::string>{"set_int(MOVE_DATA, 5761, 1)", Name("set_int(MOVE_DATA, 5762, ", c.exponent)}))
            << c.decimals;
        // The first builder goes before the second opens on the same move, so the values read
        // below can come from the move's items alone.
        r->destroy();
        r = CB::RoundPointBuilderFactory::Create(move);
        EXPECT_EQ(r->GetDecimals(), c.readBack) << c.decimals;
        EXPECT_EQ(r->GetRounding(), 1);
        r->destroy();
    }
    // Exponents outside 3 to -7 read as 0 decimals.
    for (int exponent : {4, -8}) {
        // By the rule 4 minus the exponent, 4 would give 0 and -8 would give 12. The first is no
        // kept number of decimals and the second is past 11, so both end as 0.
        Cam::ManualMove* move = Move();
        move->GetManualMoveData()->set_int(5762, exponent);
        CB::RoundPointBuilder* r = CB::RoundPointBuilderFactory::Create(move);
        EXPECT_EQ(r->GetDecimals(), 0) << exponent;
        r->destroy();
    }
}

TEST_F(MovePointHelperFixture, RoundPointSetDecimalsKeepsOneToElevenOnly)
{
    // Over no move there is nothing to read, so these are the builder's own defaults: 6 decimals
    // and no rounding.
    CB::RoundPointBuilder* r = CB::RoundPointBuilderFactory::Create(nullptr);
    EXPECT_EQ(r->GetDecimals(), 6);
    EXPECT_EQ(r->GetRounding(), 0);
    // 12 and -1 lie just outside what is kept and turn into 0 in the setter itself, before any
    // commit. Validation accepts that 0, so a caller gets no error for a number out of range.
    for (int decimals : {12, -1, 0}) {
        r->SetDecimals(static_cast<JA_CAM_ROUND_POINT_BUILDER_output>(decimals));
        EXPECT_EQ(r->GetDecimals(), 0) << decimals;
        EXPECT_EQ(r->validate_nothrow(), 0) << decimals;
    }
    // 11 is the upper end and is still kept, also after the setter has fallen back to 0.
    r->SetDecimals(static_cast<JA_CAM_ROUND_POINT_BUILDER_output>(11));
    EXPECT_EQ(r->GetDecimals(), 11);
    r->destroy();
}

TEST_F(MovePointHelperFixture, RoundPointItemsLiveWhereThePARAMKindSays)
{
    // An operation: its own items.
    op->set_int(5761, 1);
    // Exponent 1 reads as 4 - 1 = 3 decimals. The 5 set below goes back as 4 - 5 = -1, and the
    // journal names O, the operation itself, instead of MOVE_DATA.
    op->set_int(5762, 1);
    CB::RoundPointBuilder* r = CB::RoundPointBuilderFactory::Create(op);
    EXPECT_EQ(r->GetDecimals(), 3);
    EXPECT_EQ(r->GetRounding(), 1);
    r->SetDecimals(static_cast<JA_CAM_ROUND_POINT_BUILDER_output>(5));
    EXPECT_EQ(Fixture::journal_of([&] { r->CommitTo(); }),
              (std::vector<std::string>{"set_int(O, 5761, 1)", "set_int(O, 5762, -1)"}));
    r->destroy();

    // A manual move without data: nothing read, nothing written.
    Cam::ManualMove* bare = Move(false);
    // The read trace is on just around Create, so the ask_ lines looked for are those made by the
    // opening.
    HOST_read_trace_enable(true);
    auto reads = Fixture::journal_of([&] { r = CB::RoundPointBuilderFactory::Create(bare); });
    HOST_read_trace_enable(false);
    EXPECT_TRUE(mtest::Only(reads, {"ask_"}).empty());
    // The builder takes the value although it has nowhere to write it. The commit then passes
    // silently, and the value waits for a later PARAM.
    r->SetRounding(1);
    EXPECT_TRUE(Fixture::journal_of([&] { r->CommitTo(); }).empty());

    // Bound later to a move with data, it writes there.
    Cam::ManualMove* move = Move();
    // Binding keeps what the builder holds: the rounding of 1 set over the bare move is written
    // here. The expected -7 is the exponent of 0 or 11 decimals, so a builder opened over a bare
    // move does not hold the default 6, which would give -2.
    r->SetParamObject(move);
    EXPECT_EQ(r->GetParamObject(), move);
    EXPECT_EQ(Fixture::journal_of([&] { r->CommitTo(); }),
              (std::vector<std::string>{"set_int(MOVE_DATA, 5761, 1)", "set_int(MOVE_DATA, 5762, -7)"}));
    r->destroy();
}

// The older release holds the direction as a tag (tests/older).
#if !MERROW_OLDER_BUILD
TEST_F(MovePointHelperFixture, OffsetReadsTheMoveAndBindsItsDirection)
{
    // The items are filled before Create because the builder takes its values when it opens: 7009
    // the point, 7045 the type, 7047 the distance and 7046 the direction.
    Cam::ManualMove* move = Move();
    PARAM* data = move->GetManualMoveData();
    tag_t point = HOST_create_point(0, 0, 0);
    tag_t direction = HOST_create_direction({0, 0, 0}, {0, 0, 1});
    data->set_tag_value(7009, point);
    data->set_int(7045, 2);
    data->set_real(7047, 1.5);
    data->set_tag_value(7046, direction);
    CB::OffsetDataBuilder* o = CB::OffsetDataBuilderFactory::Create(move);
    EXPECT_EQ(o->GetPoint(), point);
    EXPECT_EQ(o->GetOffsetType(), 2);
    EXPECT_EQ(o->GetOffsetDistance(), 1.5);
    EXPECT_EQ(o->GetOffsetVector(), direction);
    // The inner direction builder is bound to the move data, not to the move, and works on item
    // 7046 there.
    EXPECT_EQ(o->GetOffsetVectorBuilder()->GetParamObject(), data);
    EXPECT_EQ(o->GetOffsetVectorBuilder()->GetObjectIndex(), 7046);
    EXPECT_EQ(o->validate_nothrow(), 0);
    // The name comes back in memory that the caller has to release with SM_free.
    char* name = o->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.OffsetDataBuilder");
    SM_free(name);
    o->destroy();

    // Without a move: defaults, and the direction bound to no PARAM until a move is made.
    o = CB::OffsetDataBuilderFactory::Create(nullptr);
    EXPECT_EQ(o->GetPoint(), NULL_TAG);
    EXPECT_EQ(o->GetOffsetType(), 0);
    EXPECT_EQ(o->GetOffsetDistance(), 0);
    EXPECT_EQ(o->GetOffsetVectorBuilder()->GetParamObject(), nullptr);
    Cam::ManualMove* made = Cam::ManualMoveFactory::Create(NULL_TAG, 131);
    // The outer builder reports the move it was given, while it hands the inner one that move's
    // data. Both have to follow when the PARAM changes.
    o->SetParamObject(made);
    EXPECT_EQ(o->GetParamObject(), made);
    EXPECT_EQ(o->GetOffsetVectorBuilder()->GetParamObject(), made->GetManualMoveData());
    // Another PARAM leaves the direction without one.
    o->SetParamObject(op);
    EXPECT_EQ(o->GetOffsetVectorBuilder()->GetParamObject(), nullptr);
    // An operation gets no offset items at all, unlike the rounding items, which the rounding
    // builder does write into an operation.
    EXPECT_TRUE(Fixture::journal_of([&] { o->CommitTo(); }).empty());
    o->destroy();
}

TEST_F(MovePointHelperFixture, OffsetAppliesOnlyToAPointOnAFace)
{
    tag_t direction = HOST_create_direction({0, 0, 0}, {1, 0, 0});
    // The journal shows tags as decimal numbers, so the expected line needs the tag as text.
    const std::string vector = std::to_string(direction);
    // The class of the point's parameters decides, not the objects in them. The third case holds a
    // direction where a normal would be and still loses its offset, while the point on a face has
    // no objects and keeps it.
    struct Case {
        const char* what;
        tag_t point;
        std::vector<std::string> lines;
    } cases[] = {
        {"no point", NULL_TAG,
         {"set_int(MOVE_DATA, 7045, 0)", "set_real(MOVE_DATA, 7047, 0)", "set_tag_value(MOVE_DATA, 7046, 0)"}},
        {"plain point", HOST_create_point(0, 0, 0),
         {"set_int(MOVE_DATA, 7045, 0)", "set_real(MOVE_DATA, 7047, 0)", "set_tag_value(MOVE_DATA, 7046, 0)"}},
        {"point of other parameters", PointWithParms(SO_parms::ClassId, {NULL_TAG, NULL_TAG, direction}),
         {"set_int(MOVE_DATA, 7045, 0)", "set_real(MOVE_DATA, 7047, 0)", "set_tag_value(MOVE_DATA, 7046, 0)"}},
        {"point on a face", PointWithParms(POINT_on_surface_parms::ClassId, {}),
         {"set_int(MOVE_DATA, 7045, 1)", "set_real(MOVE_DATA, 7047, 2.5)",
          "set_tag_value(MOVE_DATA, 7046, " + vector + ")"}},
    };
    for (const Case& c : cases) {
        CB::OffsetDataBuilder* o = CB::OffsetDataBuilderFactory::Create(Move());
        // Each case gets the same type, distance and direction, so a difference in the writes can
        // come from the point alone. A dropped offset is written as zeros and a null tag, which
        // also clears what the move held before.
        o->SetPoint(c.point);
        o->SetOffsetType(static_cast<JA_CAM_OFFSET_DATA_BUILDER_offset_direction_method>(1));
        o->SetOffsetDistance(2.5);
        o->SetOffsetVector(direction);
        // The direction dropped off a face goes as the direction builder decides; the writes are ours.
        EXPECT_EQ(mtest::Only(Fixture::journal_of([&] { o->CommitTo(); }), {"set_"}), c.lines) << c.what;
        o->destroy();
    }
}

#endif

TEST_F(MovePointHelperFixture, NormalToFaceIsTheThirdDefiningObjectWhenThereIsOne)
{
    // No move is needed, since the normal is looked up from the point passed in and not from the
    // builder's own.
    CB::OffsetDataBuilder* o = CB::OffsetDataBuilderFactory::Create(nullptr);
    tag_t normal = HOST_create_direction({0, 0, 0}, {0, 1, 0});
    EXPECT_EQ(o->GetNormalToFace(PointWithParms(POINT_on_surface_parms::ClassId, {NULL_TAG, NULL_TAG, normal})),
              normal);
    // No smart object, none there, or parameters too short: no normal, and nothing raised.
    EXPECT_EQ(o->GetNormalToFace(NULL_TAG), NULL_TAG);
    // The operation is a live object but not a smart one, so a valid tag of the wrong kind has to
    // give NULL_TAG as well.
    EXPECT_EQ(o->GetNormalToFace(op->GetObjectTag()), NULL_TAG);
    EXPECT_EQ(o->GetNormalToFace(HOST_create_point(0, 0, 0)), NULL_TAG);
    // Two objects leave the third place empty. The answer is NULL_TAG and not the last direction
    // present, although both objects here are directions.
    EXPECT_EQ(o->GetNormalToFace(PointWithParms(POINT_on_surface_parms::ClassId, {normal, normal})), NULL_TAG);
    o->destroy();
}

#if !MERROW_OLDER_BUILD
TEST_F(MovePointHelperFixture, ReplacedOffsetDirectionLivesUntilTheOwnerGoes)
{
    CB::OffsetDataBuilder* o = CB::OffsetDataBuilderFactory::Create(Move());
    CB::SmartVectorCompBuilder* first = o->GetOffsetVectorBuilder();
    // The tag is kept because the pointer cannot be used once the builder is gone, whereas a tag
    // can still be looked up and then gives null.
    tag_t firstTag = first->ask_tag();
    CB::SmartVectorCompBuilder* second = CB::SmartVectorCompBuilderFactory::Create(nullptr, 7046);
    o->SetOffsetVectorBuilder(second);
    EXPECT_EQ(o->GetOffsetVectorBuilder(), second);
    // Replacing does not delete the former direction builder, so a pointer a caller took earlier
    // still works until the owner is destroyed.
    EXPECT_NE(TAG_ask_pointer_of_tag(firstTag), nullptr);
    o->destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(firstTag), nullptr);
    // The second builder has gone too, so the owner takes over what it is given and the caller
    // must not destroy it separately.
    EXPECT_TRUE(HOST_live_objects(CB::SmartVectorCompBuilderClassId).empty());
}

#endif

} // namespace
