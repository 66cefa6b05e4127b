// Rows of the random program (tests/framework/test_random_program.cpp) for the end mill, barrel and T-cutter.
#include "corvane/cutter.hpp"
#include "corvane/cutter_checks.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_BarrelToolBuilder.hpp"
#include "groups_tools/CamBuilder_MillToolBuilder.hpp"
#include "groups_tools/CamBuilder_TToolBuilder.hpp"
#include "support/random_program.hpp"

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// A tool of any mill subtype (the spherical one often, for its sync), or of the unchecked type 15; now and then a
// library tool. The core's checks answer at random.
PARAM* MillToolParam(Program& p)
{
    PARAM* param = p.Param(CUTTER::ClassId);
    if (auto* tool = dynamic_cast<CUTTER*>(param); tool && p.Chance(70)) {
        HOST_set_tool_type(tool, p.Chance(10) ? 15 : 2, p.Chance(40) ? 6 : p.Pick(8));
        if (p.Chance(20))
            HOST_set_library_tool(tool, p.Bool());
    }
    return param;
}

// The core's checks answer their fault numbers (small ones), 0 or a negative "cannot judge".
int CheckAnswer(Program& p) { return p.Chance(20) ? p.Pick(40) - 8 : 0; }

void ScriptChecks(Program& p)
{
    HOST_script_um025r(CheckAnswer(p));
    HOST_script_barrel_or_t_check(CheckAnswer(p));
    HOST_script_chamfer_mill_check(CheckAnswer(p));
    HOST_script_spherical_mill_check(CheckAnswer(p));
}

const bool g_millTools = mtest::random::Register({
    {"MillToolBuilder", &CB::MillToolBuilderClassId,
     [](Program& p) -> Object* { return CB::MillToolBuilderFactory::Create(MillToolParam(p)); },
     {
         On<CB::MillToolBuilder>("SetCutterSubtype", [](Program& p, CB::MillToolBuilder* b) {
             b->SetCutterSubtype(p.Chance(30) ? CB::JA_MILL_TOOL_BUILDER_cutter_subtypes_spherical
                                              : p.Enum<CB::JA_MILL_TOOL_BUILDER_cutter_subtypes>(8));
         }),
         // The spherical mill's registered values, set as a user would, and the sync called directly.
         On<CB::MillToolBuilder>("Sync", [](Program& p, CB::MillToolBuilder* b) {
             ScriptChecks(p);
             CB::InheritableDoubleBuilder* values[] = {b->GetTLFluteLNBuilder(), b->GetTLShankDiaBuilder(),
                                                       b->GetTLDiameterBuilder()};
             if (CB::InheritableDoubleBuilder* v = values[p.Pick(3)]; v && p.Bool())
                 v->SetValue(p.Double());
             else
                 b->DoSync(p.Chance(80) ? p.Pick(3) : p.Int());
         }),
         On<CB::MillToolBuilder>("ToolValidation", [](Program& p, CB::MillToolBuilder* b) {
             ScriptChecks(p);
             b->ToolValidation();
         }),
         On<CB::MillToolBuilder>("Getters", [](Program&, CB::MillToolBuilder* b) {
             b->GetCutterSubtype(), b->GetTLCor1RadBuilder(), b->GetTLTipAngBuilder(), b->GetTLXCenCor1Builder(),
                 b->GetTLYCenCor1Builder(), b->GetTLCor2RadBuilder(), b->GetTLXcenCor2Builder(),
                 b->GetTLYcenCor2Builder(), b->GetTLChamferLengthBuilder();
         }),
     },
     {"m_cutterSubtype"}},
    {"BarrelToolBuilder", &CB::BarrelToolBuilderClassId,
     [](Program& p) -> Object* { return CB::BarrelToolBuilderFactory::Create(MillToolParam(p)); },
     {
         On<CB::BarrelToolBuilder>("ToolValidation", [](Program& p, CB::BarrelToolBuilder* b) {
             ScriptChecks(p);
             b->ToolValidation();
         }),
         On<CB::BarrelToolBuilder>("Getters", [](Program&, CB::BarrelToolBuilder* b) {
             b->GetTLBarrelRadBuilder(), b->GetTLYcenBarrelBuilder();
         }),
     }},
    {"TToolBuilder", &CB::TToolBuilderClassId,
     [](Program& p) -> Object* { return CB::TToolBuilderFactory::Create(MillToolParam(p)); },
     {
         On<CB::TToolBuilder>("ToolValidation", [](Program& p, CB::TToolBuilder* b) {
             ScriptChecks(p);
             b->ToolValidation();
         }),
     }},
});

} // namespace
