// Rows of the random program (tests/framework/test_random_program.cpp) for the parameter items only the older
// library carries.
#include "contouring/CamBuilder_AmStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_BndStepoverCiBuilder.hpp"
#include "corvane/operations.hpp"
#include "legacy/CamBuilder_PmopAmStepoverCiBuilder.hpp"
#include "legacy/CamBuilder_ScopBndStepoverCiBuilder.hpp"
#include "legacy/CamBuilder_StepoverCiBuilder.hpp"
#include "pellarn/scopr.hpp"
#include "support/random_program.hpp"
#include "trevalt/dpm.hpp"

#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// A surface-contouring operation of the program most of the time; else a new one, with boundary drive data
// holding a stepover now and then, which the program deletes at its end when nothing reaches it.
PARAM* LegacyStepoverContouring(Program& p)
{
    if (PARAM* s = p.Live<PARAM>(SCOPR::ClassId); s && p.Chance(60))
        return s;
    if (p.Chance(10))
        return p.Param();
    PARAM* s = HOST_create_param(SCOPR::ClassId, "SL", nullptr);
    p.TakeOver(s);
    if (p.Chance(80)) {
        SCOPR_change_dpm(s, 40);
        DPM* data = SCOPR_ask_dpm(s);
        data->set_int(270, p.Chance(80) ? p.Pick(8) : p.Int());
        data->set_real(272, p.Double());
        data->set_real(1706, p.Double());
        data->set_int(1713, p.Chance(30) ? 5 : p.Int());
        const int count = p.Pick(8);
        std::vector<double> sizes(static_cast<std::size_t>(count), p.Double());
        std::vector<int> passes(static_cast<std::size_t>(count), p.Int());
        data->set_real_array(274, count, sizes.data());
        data->set_int_array(275, count, passes.data());
    }
    for (int item : {270, 274, 1706, 1707})
        if (p.Chance(15))
            HOST_set_item_status(s, item, 2);
    return s;
}

const bool g_legacyStepover = mtest::random::Register({
    {"StepoverCiBuilder", &CB::StepoverCiBuilderClassId,
     [](Program& p) -> Object* { return CB::StepoverCiBuilderFactory::Create(p.Param()); },
     {
         On<CB::StepoverCiBuilder>("SetStepoverType",
                                   [](Program& p, CB::StepoverCiBuilder* b) {
                                       b->SetStepoverType(p.Chance(70) ? p.Pick(8) : p.Int());
                                   }),
         On<CB::StepoverCiBuilder>("SetStepoverDist",
                                   [](Program& p, CB::StepoverCiBuilder* b) { b->SetStepoverDist(p.Double()); }),
         On<CB::StepoverCiBuilder>("SetStepoverScallop",
                                   [](Program& p, CB::StepoverCiBuilder* b) { b->SetStepoverScallop(p.Double()); }),
         On<CB::StepoverCiBuilder>("SetStepoverPercent",
                                   [](Program& p, CB::StepoverCiBuilder* b) { b->SetStepoverPercent(p.Double()); }),
         On<CB::StepoverCiBuilder>("SetStepoverDegree",
                                   [](Program& p, CB::StepoverCiBuilder* b) { b->SetStepoverDegree(p.Double()); }),
         On<CB::StepoverCiBuilder>("GetStepoverValue",
                                   [](Program& p, CB::StepoverCiBuilder* b) {
                                       double value = 0;
                                       b->GetStepoverValue(p.Chance(10) ? nullptr : &value);
                                   }),
         On<CB::StepoverCiBuilder>("UpdateData", [](Program&, CB::StepoverCiBuilder* b) { b->UpdateData(); }),
     }},
    {"AmStepoverCiBuilder", &CB::AmStepoverCiBuilderClassId,
     [](Program& p) -> Object* { return CB::AmStepoverCiBuilderFactory::Create(p.Param()); },
     {
         On<CB::AmStepoverCiBuilder>("SetAmStepoverType",
                                     [](Program& p, CB::AmStepoverCiBuilder* b) {
                                         b->SetAmStepoverType(p.Chance(70) ? p.Pick(7) : p.Int());
                                     }),
         On<CB::AmStepoverCiBuilder>("GetAmStepoverType",
                                     [](Program&, CB::AmStepoverCiBuilder* b) { b->GetAmStepoverType(); }),
         On<CB::AmStepoverCiBuilder>("SetStepoverApplyMethod",
                                     [](Program& p, CB::AmStepoverCiBuilder* b) {
                                         b->SetStepoverApplyMethod(p.Chance(70) ? p.Pick(3) : p.Int());
                                     }),
         On<CB::AmStepoverCiBuilder>("Options",
                                     [](Program& p, CB::AmStepoverCiBuilder* b) {
                                         const int n = b->GetAmStepoverOptionNum();
                                         b->GetAmStepoverTypeLabel(p.Index(n));
                                         b->GetRawStepToStep(p.Index(n));
                                         b->GetStepToRawStep(p.Index(6));
                                     }),
         On<CB::AmStepoverCiBuilder>("Variable",
                                     [](Program&, CB::AmStepoverCiBuilder* b) {
                                         double sizes[6];
                                         int passes[6];
                                         double minimum = 0, maximum = 0;
                                         b->GetStepoverVariable(sizes);
                                         b->GetStepoverMultiplicity(passes);
                                         b->GetAmStepoverMinMax(&minimum, &maximum);
                                         b->IsVariableTypeMinMax();
                                     }),
     }},
    {"PmopAmStepoverCiBuilder", &CB::PmopAmStepoverCiBuilderClassId,
     [](Program& p) -> Object* { return CB::PmopAmStepoverCiBuilderFactory::Create(p.Param(PMOP::ClassId)); },
     {}},
    {"BndStepoverCiBuilder", &CB::BndStepoverCiBuilderClassId,
     [](Program& p) -> Object* { return CB::BndStepoverCiBuilderFactory::Create(p.Param()); },
     {
         On<CB::BndStepoverCiBuilder>("SetStepoverType",
                                      [](Program& p, CB::BndStepoverCiBuilder* b) {
                                          b->SetStepoverType(p.Chance(70) ? p.Pick(8) : p.Int());
                                      }),
         On<CB::BndStepoverCiBuilder>("SetStepoverDist", [](Program& p, CB::BndStepoverCiBuilder* b) {
             b->SetStepoverDist(p.Double());
         }),
         On<CB::BndStepoverCiBuilder>("SetStepoverScallop", [](Program& p, CB::BndStepoverCiBuilder* b) {
             b->SetStepoverScallop(p.Double());
         }),
         On<CB::BndStepoverCiBuilder>("SetStepoverPercent", [](Program& p, CB::BndStepoverCiBuilder* b) {
             b->SetStepoverPercent(p.Double());
         }),
         On<CB::BndStepoverCiBuilder>("SetStepoverDegree", [](Program& p, CB::BndStepoverCiBuilder* b) {
             b->SetStepoverDegree(p.Double());
         }),
         On<CB::BndStepoverCiBuilder>("SetStepoverMinMax", [](Program& p, CB::BndStepoverCiBuilder* b) {
             b->SetStepoverMinMax(p.Double(), p.Double());
         }),
         On<CB::BndStepoverCiBuilder>("GetStepoverMinMax",
                                      [](Program&, CB::BndStepoverCiBuilder* b) {
                                          double minimum = 0, maximum = 0;
                                          b->GetStepoverMinMax(&minimum, &maximum);
                                      }),
         On<CB::BndStepoverCiBuilder>("SetStepoverVarDists",
                                      [](Program& p, CB::BndStepoverCiBuilder* b) {
                                          const int count = p.Count();
                                          std::vector<double> values(count > 0 ? static_cast<std::size_t>(count) : 0,
                                                                     p.Double());
                                          b->SetStepoverVarDists(p.Chance(10) ? nullptr : values.data(), count);
                                      }),
         On<CB::BndStepoverCiBuilder>("SetStepoverVarPasses",
                                      [](Program& p, CB::BndStepoverCiBuilder* b) {
                                          const int count = p.Count();
                                          std::vector<int> values(count > 0 ? static_cast<std::size_t>(count) : 0,
                                                                  p.Int());
                                          b->SetStepoverVarPasses(p.Chance(10) ? nullptr : values.data(), count);
                                      }),
         On<CB::BndStepoverCiBuilder>("GetStepoverVarArrays",
                                      [](Program&, CB::BndStepoverCiBuilder* b) {
                                          int count = 0;
                                          b->GetStepoverVarDists(nullptr, &count);
                                          std::vector<double> dists(static_cast<std::size_t>(count));
                                          b->GetStepoverVarDists(dists.data(), &count);
                                          b->GetStepoverVarPasses(nullptr, &count);
                                          std::vector<int> passes(static_cast<std::size_t>(count));
                                          b->GetStepoverVarPasses(passes.data(), nullptr);
                                      }),
         On<CB::BndStepoverCiBuilder>("UpdateData", [](Program&, CB::BndStepoverCiBuilder* b) { b->UpdateData(); }),
     }},
    {"ScopBndStepoverCiBuilder", &CB::ScopBndStepoverCiBuilderClassId,
     [](Program& p) -> Object* { return CB::ScopBndStepoverCiBuilderFactory::Create(LegacyStepoverContouring(p)); },
     {
         On<CB::ScopBndStepoverCiBuilder>("SetDpmStepoverMin", [](Program& p, CB::ScopBndStepoverCiBuilder* b) {
             b->SetDpmStepoverMin(p.Double());
         }),
         On<CB::ScopBndStepoverCiBuilder>("SetDpmStepoverMax", [](Program& p, CB::ScopBndStepoverCiBuilder* b) {
             b->SetDpmStepoverMax(p.Double());
         }),
     }},
});

} // namespace
