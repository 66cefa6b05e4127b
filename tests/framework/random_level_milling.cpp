// Random program rows of cavity, Z-level and VAZL milling (tests/framework/test_random_program.cpp tells how rows
// work). Their calls are the planar base's and the cut levels'; the rows vary what the operations read.
#include "corvane/cutter.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "milling/CamBuilder_CavityMillingBuilder.hpp"
#include "milling/CamBuilder_VazlMillingBuilder.hpp"
#include "milling/CamBuilder_ZLevelMillingBuilder.hpp"
#include "support/random_program.hpp"

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::Program;

// A live operation of the kind most of the time, else a new one the program deletes at its end when nothing
// reaches it, or another PARAM; given the items of rolling over edges, traversing between levels and the tool
// shape, and a tool subtype.
PARAM* LevelOperation(Program& p, int classId)
{
    PARAM* param = p.Chance(60) ? p.Param(classId) : nullptr;
    if (!param && p.Chance(80)) {
        param = HOST_create_param(classId, "LM", p.Param(NCGRP::ClassId));
        if (p.Chance(70))
            HOST_set_cutter(static_cast<OPR*>(param), p.Live<CUTTER>(CUTTER::ClassId));
        p.TakeOver(param);
    }
    if (!param || !VORN::OM::IsSubClass(param->GetClassId(), PMOP::ClassId))
        return param;
    if (p.Chance(50)) {
        param->set_int(400, p.Chance(70) ? p.Pick(4) : p.Int());
        param->set_int(350, p.Chance(70) ? p.Pick(3) : p.Int());
    }
    if (p.Chance(50)) {
        param->set_real(1003, p.Chance(70) ? 0.3 : p.Double());
        param->set_real(1004, p.Chance(70) ? 0.0 : p.Double());
        param->set_length(1005, p.Chance(70) ? 5.0 : p.Double());
        param->set_length(1006, p.Chance(70) ? 0.0 : p.Double());
        param->set_length(1000, p.Chance(70) ? 10.0 : p.Double());
    }
    if (CUTTER* tool = static_cast<OPR*>(param)->ask_cutter(); tool && p.Chance(50))
        HOST_set_tool_type(tool, CUTTER_ask_type(tool), p.Chance(80) ? p.Pick(6) : p.Int());
    return param;
}

const bool g_levelMilling = mtest::random::Register({
    {"CavityMillingBuilder", &CB::CavityMillingBuilderClassId,
     [](Program& p) -> Object* {
         return CB::CavityMillingBuilderFactory::Create(LevelOperation(p, PMOP_cv::ClassId));
     },
     {}},
    {"ZLevelMillingBuilder", &CB::ZLevelMillingBuilderClassId,
     [](Program& p) -> Object* {
         return CB::ZLevelMillingBuilderFactory::Create(LevelOperation(p, PMOP_zl::ClassId));
     },
     {}},
    {"VazlMillingBuilder", &CB::VazlMillingBuilderClassId,
     [](Program& p) -> Object* {
         return CB::VazlMillingBuilderFactory::Create(LevelOperation(p, PMOP_vazl::ClassId));
     },
     {}},
});

} // namespace
