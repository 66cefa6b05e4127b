#pragma once
// What the probe move tests share, in both libraries (the older forms' tests in tests/older/ as well): a
// generic-motion operation to put moves in, a cylindrical face, the move data a builder writes into, the items
// of that data the journal shows set, and every attribute as lines.
#include "corvane/gmc_op.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/om.hpp"
#include "motion/CamBuilder_MoveBuilder.hpp"
#include "support/fixtures.hpp"
#include "yandor/brep.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace motiontest {

using Lines = std::vector<std::string>;

// A body's face with the cylinder of length 40 and diameter 10 whose axis points up.
inline tag_t CylinderFace()
{
    const tag_t face = HOST_add_face(HOST_create_body());
    HOST_CylinderData data;
    data.diameter = 10;
    data.length = 40;
    data.end2[2] = 40;
    HOST_set_cylinder_data(face, data);
    return face;
}

// An existing move of the kind on the cylinder above (geometry item 7071 1), its depth by distance (7074 1) at 7,
// its diameter 3: what opening it derives from the cylinder replaces the diameter and the depth.
struct MoveOnCylinder {
    Cam::ManualMove* move = nullptr;
    Cam::MoveData* data = nullptr;
    tag_t face = NULL_TAG;
};
inline MoveOnCylinder MakeMoveOnCylinder(int kind)
{
    MoveOnCylinder m;
    m.move = HOST_create_manual_move(NULL_TAG, kind);
    m.data = m.move->GetManualMoveData();
    m.face = CylinderFace();
    m.data->set_int(7071, 1);
    m.data->set_tag_value(6117, m.face);
    m.data->set_int(7074, 1);
    m.data->set_real(6101, 7);
    m.data->set_real(6108, 3);
    return m;
}

// The data of the move the builder edits; null before its first commit or over a PARAM that is no move.
inline Cam::MoveData* MoveDataOf(const VORN::CamBuilder::MoveBuilder* b)
{
    auto* move = dynamic_cast<Cam::ManualMove*>(b->GetParamObject());
    return move ? move->GetManualMoveData() : nullptr;
}

// The items of the move data set in the lines, in order, of those asked for.
inline std::vector<int> MoveDataItems(const Lines& lines, const std::vector<int>& of)
{
    std::vector<int> items;
    for (const std::string& line : lines) {
        if (line.rfind("set_", 0) != 0 && line.rfind("MoveData::", 0) != 0)
            continue;
        const std::size_t comma = line.find(", ");
        if (comma == std::string::npos || line.find("MOVE_DATA") == std::string::npos)
            continue;
        const int item = std::atoi(line.c_str() + comma + 2);
        if (std::find(of.begin(), of.end(), item) != of.end())
            items.push_back(item);
    }
    return items;
}

// Every attribute of the object, a line each.
inline Lines AttributeLines(const VORN::OM::Object* object)
{
    Lines lines;
    for (const HOST_Attribute& a : HOST_attributes(object))
        lines.push_back(a.name + "=" + a.value);
    return lines;
}

// A generic-motion operation GMC under a group G, with a tool T.
struct GmcOperationTest : ::testing::Test {
    void SetUp() override
    {
        tool = f.tool("T");
        op = f.make_operation<Cam::GmcOp>("GMC", f.group("G"), {.tool = tool});
    }

    mtest::Fixture f;
    CUTTER* tool = nullptr;
    Cam::GmcOp* op = nullptr;
};

} // namespace motiontest
