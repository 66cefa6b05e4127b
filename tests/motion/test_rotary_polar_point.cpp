// The polar rotary move's point: one deleted since it was set is refused before anything is made or written.
#include "corvane/manual_move.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "motion/CamBuilder_RotaryPolarMoveBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;

CB::RotaryPolarMoveBuilder* RotaryPolarOver(PARAM* move, [[maybe_unused]] PARAM* operation)
{
#if MERROW_OLDER_BUILD
    return CB::RotaryPolarMoveBuilderFactory::Create(move);
#else
    return CB::RotaryPolarMoveBuilderFactory::Create(move, operation);
#endif
}

void RotaryPolarDelete(tag_t object)
{
    OM_delete_object(TAG_ask_pointer_of_tag(object));
    UPDATE_do_update();
}

// With validation skipped too, over a move of its own or a new one; a dead point the move holds already goes back
// as it is.
TEST(RotaryPolarPoint, APointDeletedSinceItWasSetIsRefusedBeforeTheFirstWrite)
{
    Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 811);
    Cam::MoveData* data = move->GetManualMoveData();
    const tag_t held = HOST_create_point(0, 0, 0);
    data->set_tag_value(7009, held);
    for (Cam::ManualMove* over : {move, static_cast<Cam::ManualMove*>(nullptr)}) {
        for (bool skip : {false, true}) {
            CB::RotaryPolarMoveBuilder* b = RotaryPolarOver(over, op);
            const tag_t gone = HOST_create_point(1, 2, 3);
            b->SetPoint(gone);
            RotaryPolarDelete(gone);
            EXPECT_EQ(b->validate_nothrow(), 580105) << skip;
            b->SetSkipValidationOnCommit(skip);
            Fixture::start_journal();
            EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 580105) << skip;
            EXPECT_EQ(Fixture::journal_lines(), Lines{}) << skip;
            EXPECT_EQ(b->GetParamObject(), over) << skip;
            EXPECT_EQ(data->ask_tag_value(7009), held) << skip;
            b->cascade_destroy();
        }
    }

    RotaryPolarDelete(held);
    CB::RotaryPolarMoveBuilder* b = RotaryPolarOver(move, op);
    ASSERT_EQ(b->GetPoint(), held);
    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 0);
    EXPECT_EQ(data->ask_tag_value(7009), held);
    b->cascade_destroy();
}

} // namespace
