// The older release's point offset: the direction held as an object tag, and type, direction and distance
// written as they stand, wherever the point lies.
#include "corvane/manual_move.hpp"
#include "dostrel/om.hpp"
#include "kelmora/builder.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "motion/CamBuilder_MoveToPointBuilder.hpp"
#include "motion/CamBuilder_OffsetDataBuilder.hpp"
#include "motion/CamBuilder_RotaryPointMoveBuilder.hpp"
#include "motion/CamBuilder_RotaryPolarMoveBuilder.hpp"
#include "support/raises.hpp"
#include "ostrane/smart_object.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// Every attribute of every live object, to compare before and after an undo.
std::vector<std::string> OlderOffsetWorld()
{
    // An entry joins tag, name and value: m_offsetType with value 2 on tag 12 gives
    // "12m_offsetType=2". As the tag is part of it, an attribute of an object left behind by an
    // undo shows up as an extra entry.
    std::vector<std::string> all;
    for (tag_t t : HOST_live_tags())
        for (const HOST_Attribute& a : HOST_attributes(TAG_ask_pointer_of_tag(t)))
            all.push_back(std::to_string(t) + a.name + "=" + a.value);
    return all;
}

// The rows the class registered, by name, in order.
std::vector<std::string> OlderOffsetRowNames(int classId)
{
    std::vector<std::string> names;
    for (const VORN::OM::ClassAttributeStruct* row : HOST_class_rows(classId))
        names.emplace_back(row->name);
    return names;
}

struct OlderOffsetFixture : ::testing::Test {
    // The member f is constructed before SetUp runs, so the operation can be made from it here.
    void SetUp() override { op = f.operation("O", f.group("G")); }
    mtest::Fixture f;
    OPR* op = nullptr;
};

TEST_F(OlderOffsetFixture, OffsetKeepsItsDirectionAsATag)
{
    Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 131);
    PARAM* data = move->GetManualMoveData();
    tag_t point = HOST_create_point(0, 0, 0);
    tag_t direction = HOST_create_direction({0, 0, 0}, {0, 0, 1});
    // The items are filled before the builder is made, because Create reads them: 7009 as the
    // point, 7045 as the type, 7046 as the direction and 7047 as the distance.
    data->set_tag_value(7009, point);
    data->set_int(7045, 2);
    data->set_tag_value(7046, direction);
    data->set_real(7047, 1.5);
    // Counted once the move, point and direction exist, so the difference after Create is what the
    // builder brings with it: one object, itself.
    size_t objects = HOST_live_objects(0).size();
    CB::OffsetDataBuilder* o = CB::OffsetDataBuilderFactory::Create(move);
    EXPECT_EQ(HOST_live_objects(0).size(), objects + 1); // no direction builder
    EXPECT_EQ(o->GetPoint(), point);
    EXPECT_EQ(o->GetOffsetType(), 2);
    EXPECT_EQ(o->GetOffsetVector(), direction);
    EXPECT_EQ(o->GetOffsetDistance(), 1.5);
    EXPECT_EQ(o->validate_nothrow(), 0);
    EXPECT_EQ(mtest::JournalName(o), "CAM.OffsetDataBuilder");

    // Unedited, the commit writes back what it read; the direction as the tag it is.
    const std::string vector = std::to_string(direction);
    // The point was read from 7009 but is not written back here. The offset's commit writes its
    // type, direction and distance, in that order.
    EXPECT_EQ(mtest::Only(mtest::Fixture::journal_of([&] { o->CommitTo(); }), {"set_"}),
              (std::vector<std::string>{"set_int(MOVE_DATA, 7045, 2)", "set_tag_value(MOVE_DATA, 7046, " + vector + ")",
                                        "set_real(MOVE_DATA, 7047, 1.5)"}));
    EXPECT_EQ(data->ask_tag_value(7046), direction);
    o->destroy();

    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::OffsetDataBuilderClassId, &info));
    // The order of the rows is checked as well as their names. m_offsetDirection is registered
    // like the others, although the commit above writes no item for it.
    EXPECT_EQ(OlderOffsetRowNames(CB::OffsetDataBuilderClassId),
              (std::vector<std::string>{"m_paramObject", "m_point", "m_offsetType", "m_offsetDirection", "m_offsetVector",
                                        "m_offsetDistance"}));
    // The point is held as a tag, so its row serves as the pattern: equal data type and flags mean
    // the direction is registered in the same way and not as an owned builder.
    const VORN::OM::ClassAttributeStruct* vectorRow = HOST_attribute_row(CB::OffsetDataBuilderClassId, "m_offsetVector");
    const VORN::OM::ClassAttributeStruct* pointRow = HOST_attribute_row(CB::OffsetDataBuilderClassId, "m_point");
    ASSERT_NE(vectorRow, nullptr);
    EXPECT_EQ(vectorRow->dataType, pointRow->dataType);
    EXPECT_EQ(vectorRow->flags, pointRow->flags);
}

TEST_F(OlderOffsetFixture, OffsetWritesTheSameWhereverThePointLies)
{
    tag_t direction = HOST_create_direction({0, 0, 0}, {1, 0, 0});
    tag_t onFace = HOST_create_point(1, 2, 3);
    // These parameters are what make the point count as lying on a face; IsPointOnFace is expected
    // to be true for this one of the three points.
    HOST_set_so_parms(onFace, HOST_create_so_parms(POINT_on_surface_parms::ClassId, {}));
    // One list serves all three points, so a write that depended on where the point lies would
    // fail for at least one of them.
    const std::vector<std::string> lines = {"set_int(MOVE_DATA, 7045, 1)",
                                            "set_tag_value(MOVE_DATA, 7046, " + std::to_string(direction) + ")",
                                            "set_real(MOVE_DATA, 7047, 2.5)"};
    // The null tag is included: with no point at all, IsPointOnFace must answer false and the
    // commit must still write the same three lines.
    for (tag_t point : {NULL_TAG, HOST_create_point(0, 0, 0), onFace}) {
        CB::OffsetDataBuilder* o = CB::OffsetDataBuilderFactory::Create(HOST_create_manual_move(NULL_TAG, 131));
        o->SetPoint(point);
        o->SetOffsetType(static_cast<JA_CAM_OFFSET_DATA_BUILDER_offset_direction_method>(1));
        o->SetOffsetDistance(2.5);
        o->SetOffsetVector(direction);
        EXPECT_EQ(o->IsPointOnFace(), point == onFace);
        EXPECT_EQ(mtest::Only(mtest::Fixture::journal_of([&] { o->CommitTo(); }), {"set_"}), lines) << point;
        o->destroy();
    }
}

TEST_F(OlderOffsetFixture, OffsetWritesOnlyIntoMoveData)
{
    // Without a move: defaults, and nothing to write until a move is bound.
    CB::OffsetDataBuilder* o = CB::OffsetDataBuilderFactory::Create(nullptr);
    EXPECT_EQ(o->GetPoint(), NULL_TAG);
    EXPECT_EQ(o->GetOffsetType(), 0);
    EXPECT_EQ(o->GetOffsetVector(), NULL_TAG);
    EXPECT_EQ(o->GetOffsetDistance(), 0);
    // The journal is not filtered here, so the commit may leave no line of any sort, not just no
    // write.
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { o->CommitTo(); }).empty());
    // Binding is accepted for both objects, as GetParamObject shows, but the commit leaves them
    // untouched. The same builder is carried on to a real move below.
    for (PARAM* other : {static_cast<PARAM*>(op), static_cast<PARAM*>(HOST_create_manual_move(NULL_TAG, 131, false))}) {
        o->SetParamObject(other);
        EXPECT_EQ(o->GetParamObject(), other);
        EXPECT_TRUE(mtest::Fixture::journal_of([&] { o->CommitTo(); }).empty());
    }
    Cam::ManualMove* made = Cam::ManualMoveFactory::Create(NULL_TAG, 131);
    o->SetParamObject(made);
    // Once bound to a move, the same builder writes its defaults. The null direction appears as
    // tag 0.
    EXPECT_EQ(mtest::Only(mtest::Fixture::journal_of([&] { o->CommitTo(); }), {"set_"}),
              (std::vector<std::string>{"set_int(MOVE_DATA, 7045, 0)", "set_tag_value(MOVE_DATA, 7046, 0)",
                                        "set_real(MOVE_DATA, 7047, 0)"}));
    o->destroy();

    // Over another PARAM nothing is read either: the values stay as made.
    op->set_int(7045, 3);
    o = CB::OffsetDataBuilderFactory::Create(op);
    EXPECT_EQ(o->GetOffsetType(), 0);
    EXPECT_EQ(o->GetOffsetVector(), NULL_TAG);
    o->destroy();
}

// A direction deleted since it was given is refused before the offset, or the move that owns it, writes anything,
// whatever the skip flags say; one the data item already holds goes back as it is.
TEST_F(OlderOffsetFixture, ADirectionNamingNoObjectIsRefusedBeforeTheFirstWrite)
{
    struct Owner {
        const char* name;
        int kind;
        // The common base is returned because the offset commits through CommitTo and the three
        // moves through commit. The loop below sorts them out by a cast.
        std::function<JAX_BASE_BUILDER*(PARAM*, tag_t point, tag_t direction, bool skip)> create;
    } owners[] = {
        {"OffsetDataBuilder", 131,
         [](PARAM* m, tag_t, tag_t d, bool skip) {
             CB::OffsetDataBuilder* o = CB::OffsetDataBuilderFactory::Create(m);
             o->SetOffsetVector(d), o->SetSkipValidationOnCommit(skip);
             return o;
         }},
        {"MoveToPointBuilder", 131,
         [](PARAM* m, tag_t p, tag_t d, bool skip) {
             CB::MoveToPointBuilder* b = CB::MoveToPointBuilderFactory::Create(m);
             b->SetPoint(p);
             // The direction is given to the offset inside the move, while the skip flag is set on
             // the move. The refusal therefore has to come up through the owner.
             b->GetOffsetDataBuilder()->SetOffsetVector(d), b->SetSkipValidationOnCommit(skip);
             return b;
         }},
        {"RotaryPointMoveBuilder", 810,
         [](PARAM* m, tag_t p, tag_t d, bool skip) {
             CB::RotaryPointMoveBuilder* b = CB::RotaryPointMoveBuilderFactory::Create(m);
             // The move's own vector is a live direction, so the one dead direction is the
             // offset's and the error can't come from elsewhere.
             b->SetPoint(p), b->SetVector(HOST_create_direction({0, 0, 0}, {1, 0, 0}));
             b->GetOffsetDataBuilder()->SetOffsetVector(d), b->SetSkipValidationOnCommit(skip);
             return b;
         }},
        {"RotaryPolarMoveBuilder", 811,
         [](PARAM* m, tag_t p, tag_t d, bool skip) {
             CB::RotaryPolarMoveBuilder* b = CB::RotaryPolarMoveBuilderFactory::Create(m);
             b->SetPoint(p);
             b->GetOffsetDataBuilder()->SetOffsetVector(d), b->SetSkipValidationOnCommit(skip);
             return b;
         }},
    };
    // Four owners, with and without a move, with and without skipping, make sixteen cases. Two are
    // passed over for the offset alone, which leaves fourteen.
    for (const Owner& owner : owners)
        for (bool fresh : {false, true})
            for (bool skip : {false, true}) {
                SCOPED_TRACE(std::string(owner.name) + (fresh ? " new move" : " over a move") +
                             (skip ? " skipping" : ""));
                Cam::ManualMove* move = fresh ? nullptr : HOST_create_manual_move(NULL_TAG, owner.kind);
                // The row is recognised by its address. That works because the loop variable is a
                // reference into the array; a copy would never match.
                if (fresh && &owner == &owners[0])
                    continue; // the offset alone writes only into a move's data
                const tag_t point = HOST_create_point(0, 0, 0);
                const tag_t gone = HOST_create_direction({0, 0, 0}, {0, 0, 1});
                JAX_BASE_BUILDER* b = owner.create(move, point, gone, skip);
                // The direction is deleted only after the builder took it, so it was valid when
                // set. The update completes the deletion before anything is validated.
                OM_delete_object(TAG_ask_pointer_of_tag(gone));
                UPDATE_do_update();
                EXPECT_EQ(b->validate_nothrow(), 580105);
                auto* offset = dynamic_cast<CB::OffsetDataBuilder*>(b);
                mtest::Fixture::start_journal();
                // The cast to void gives both arms of the conditional the same type. The error is
                // expected with the skip flag set too, so this check does not depend on ordinary
                // validation being on.
                EXPECT_EQ(mtest::ErrorNumber([&] { offset ? offset->CommitTo() : (void)dynamic_cast<JAX_BUILDER*>(b)->commit(); }), 580105);
                // For a builder without a move, the second prefix matters: the refusal has to come
                // before a move is made, not just before its data is written.
                EXPECT_EQ(mtest::Only(mtest::Fixture::journal_lines(), {"set_", "ManualMoveFactory"}),
                          std::vector<std::string>{});
                b->destroy();
            }

    // Held already: written back as it stands.
    Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 131);
    const tag_t gone = HOST_create_direction({0, 0, 0}, {0, 0, 1});
    // The tag is stored before its object is deleted, so the builder reads it from the data
    // already dead. That is the difference from the cases above, where the same kind of tag was
    // newly given and refused with 580105.
    move->GetManualMoveData()->set_tag_value(7046, gone);
    OM_delete_object(TAG_ask_pointer_of_tag(gone));
    UPDATE_do_update();
    CB::OffsetDataBuilder* o = CB::OffsetDataBuilderFactory::Create(move);
    ASSERT_EQ(o->GetOffsetVector(), gone);
    EXPECT_EQ(o->validate_nothrow(), 0);
    EXPECT_EQ(mtest::ErrorNumber([&] { o->CommitTo(); }), 0);
    EXPECT_EQ(move->GetManualMoveData()->ask_tag_value(7046), gone);
    o->destroy();
}

TEST_F(OlderOffsetFixture, UndoToAMarkTakesBackEverySetterAndTheCommit)
{
    Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 131);
    CB::OffsetDataBuilder* o = CB::OffsetDataBuilderFactory::Create(move);
    // The state is recorded after the builder is made and before the mark, so the undo is expected
    // to leave the builder in place and return it to its fresh values.
    auto was = OlderOffsetWorld();
    UNDO_PYX_mark_t mark = f.mark();
    // This point and the direction below are made after the mark, so the undo has to remove the
    // objects as well as the values that name them.
    o->SetPoint(HOST_create_point(0, 0, 0));
    o->SetOffsetType(static_cast<JA_CAM_OFFSET_DATA_BUILDER_offset_direction_method>(2));
    o->SetOffsetDistance(4);
    o->SetOffsetDirection(true);
    o->SetOffsetVector(HOST_create_direction({0, 0, 0}, {0, 1, 0}));
    o->SetSkipValidationOnCommit(true);
    // The commit comes before the builder is bound to the operation. The other way round it would
    // write nothing, and there would be no commit to take back.
    o->CommitTo();
    o->SetParamObject(op);
    f.undo_to(mark);
    EXPECT_EQ(OlderOffsetWorld(), was);
    EXPECT_EQ(o->GetParamObject(), move);
    UNDO_PYX_delete_to_mark(mark, nullptr);
    o->destroy();
}

} // namespace
