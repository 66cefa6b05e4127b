// The trim point's angle converters take the spindle frame from the angle builder's PARAM: client data a caller
// replaced is never read as a trim point.
#include "corvane/operations.hpp"
#include "corvane/turn_tool.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "support/fixtures.hpp"
#include "turning/CamBuilder_TurnTrimPointBuilder.hpp"

#include <gtest/gtest.h>

namespace {

TEST(TurnTrimPointClientData, ReplacedClientDataStillConvertsInTheTrimPointsFrame)
{
    mtest::Fixture f;
    TROPR* op = f.make_operation<TROPR>("R", f.group("G"));
    const double axis[3] = {0.3, -1, 2};
    HOST_set_spindle_matrix(op, HOST_rotation(axis, 50));
    op->set_real(2579, 0.7);
    int indices[12] = {2604, 2576, 2605, 2577, 2578, 2579, 2587, 2575, 3808, 3809, 3810, 3811};
    VORN::CamBuilder::TurnTrimPointBuilder* point = VORN::CamBuilder::TurnTrimPointBuilderFactory::Create(op, indices, 12);
    VORN::CamBuilder::InheritableDoubleBuilder* angle = point->GetTrimPointAngleBuilder();
    static int otherClientData = 0;
    for (void* data : {static_cast<void*>(&otherClientData), static_cast<void*>(nullptr)}) {
        angle->SetConvertClientData(data);
        EXPECT_NEAR(angle->GetUnconvertedValue(), 0.7, 1e-12);
    }
    point->destroy();
}

} // namespace
