// Random program rows of the older library's own items (tests/framework/test_random_program.cpp tells how rows
// work); a library that lacks a class leaves its rows out.
#include "merrow_carries.hpp"
#include "support/random_program.hpp"

#if MERROW_CARRIES(PmopCutMethodCiBuilder)
#include "corvane/operations.hpp"
#include "legacy/CamBuilder_PmopCutMethodCiBuilder.hpp"
#endif
#if MERROW_OLDER_BUILD && MERROW_CARRIES(BndCutAngleCiBuilder)
#include "contouring/CamBuilder_BndCutAngleCiBuilder.hpp"
#endif

#include <cstring>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

#if MERROW_CARRIES(PmopCutMethodCiBuilder)
// A planar-type operation of each class the chooser tells apart most of the time, else any PARAM or null.
PARAM* RandomCutMethodOperation(Program& p)
{
    if (p.Chance(25))
        return p.Param();
    const int kinds[] = {PMOP_fc::ClassId, PMOP_pm::ClassId, PMOP_fb::ClassId, PMOP_pl::ClassId, PMOP_cv::ClassId,
                         PMOP_zl::ClassId};
    return p.Param(kinds[p.Pick(6)]);
}

const bool g_cutMethod = mtest::random::Register({
    {"PmopCutMethodCiBuilder", &CB::PmopCutMethodCiBuilderClassId,
     [](Program& p) -> Object* { return CB::PmopCutMethodCiBuilderFactory::Create(RandomCutMethodOperation(p)); },
     {
         On<CB::PmopCutMethodCiBuilder>("SetCutMethod", [](Program& p, CB::PmopCutMethodCiBuilder* b) {
             b->SetCutMethod(p.Chance(75) ? p.Pick(13) : p.Int());
         }),
         On<CB::PmopCutMethodCiBuilder>("Maps", [](Program& p, CB::PmopCutMethodCiBuilder* b) {
             b->GetCutMethod();
             b->MapFromCutType(p.Index(b->GetCutTypeCount()));
             b->MapToCutType(p.Chance(75) ? p.Pick(13) : p.Int());
         }),
         // Reads every label and icon, so that an array freed under a live item shows.
         On<CB::PmopCutMethodCiBuilder>("Labels", [](Program&, CB::PmopCutMethodCiBuilder* b) {
             std::size_t length = 0;
             for (int i = 0; i < b->GetCutTypeCount(); ++i)
                 length += std::strlen(b->GetOptionLabels()[i]) + std::strlen(b->GetIconArray()[i]);
             (void)length;
         }),
     }},
});
#endif

#if MERROW_OLDER_BUILD && MERROW_CARRIES(BndCutAngleCiBuilder)
const bool g_olderCutAngle = mtest::random::Register({
    {"BndCutAngleCiBuilder", &CB::BndCutAngleCiBuilderClassId,
     [](Program& p) -> Object* { return CB::BndCutAngleCiBuilderFactory::Create(p.Param()); },
     {
         On<CB::BndCutAngleCiBuilder>("SetCutAngleType", [](Program& p, CB::BndCutAngleCiBuilder* b) {
             b->SetCutAngleType(p.Enum<CB::JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types>(3));
             b->GetCutAngleType();
         }),
         On<CB::BndCutAngleCiBuilder>("SetCutAngle", [](Program& p, CB::BndCutAngleCiBuilder* b) {
             b->SetCutAngle(p.Double());
             b->GetCutAngle();
         }),
         On<CB::BndCutAngleCiBuilder>("SetCutZigDir", [](Program& p, CB::BndCutAngleCiBuilder* b) {
             const double direction[3] = {p.Double(), p.Double(), p.Double()};
             b->SetCutZigDir(p.Chance(90) ? direction : nullptr);
             double read[3];
             b->GetCutZigDir(read);
         }),
         On<CB::BndCutAngleCiBuilder>("UpdateData", [](Program&, CB::BndCutAngleCiBuilder* b) { b->UpdateData(); }),
     }},
});
#endif

} // namespace
