// Rows of the random program (tests/framework/test_random_program.cpp) for the turning builders.
#include "corvane/operations.hpp"
#include "support/random_program.hpp"
#include "turning/CamBuilder_NcmTurningBuilder.hpp"
#include "turning/CamBuilder_SpunOutlineGeom.hpp"
#include "turning/CamBuilder_TurningOperationBuilder.hpp"

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

const bool g_turning = mtest::random::Register({
    {"SpunOutlineGeom", &CB::SpunOutlineGeomClassId,
     [](Program& p) -> Object* { return CB::SpunOutlineGeomFactory::Create(p.Param(), 3450 + p.Pick(2)); },
     {
         On<CB::SpunOutlineGeom>("SetPartSpunOutline", [](Program& p, CB::SpunOutlineGeom* b) {
             b->SetPartSpunOutline(p.Live<CB::SpunOutlineGeom>(CB::SpunOutlineGeomClassId));
         }),
         On<CB::SpunOutlineGeom>("Getters", [](Program&, CB::SpunOutlineGeom* b) {
             b->GetPartSpunOutline(), b->GetParamIndex();
         }),
     }},
});

// The turning bases as far as centerline drilling needs them.
const bool g_turningBases = mtest::random::Register({
    {"TurningOperationBuilder", &CB::TurningOperationBuilderClassId, nullptr,
     {
         On<CB::TurningOperationBuilder>("SetMachUseMachine", [](Program& p, CB::TurningOperationBuilder* b) {
             b->SetMachUseMachine(p.Bool());
         }),
         On<CB::TurningOperationBuilder>("GetMachUseMachine",
                                         [](Program&, CB::TurningOperationBuilder* b) { b->GetMachUseMachine(); }),
     }},
    {"NcmTurningBuilder", &CB::NcmTurningBuilderClassId,
     [](Program& p) -> Object* { return CB::NcmTurningBuilderFactory::Create(p.Param(TCDOPR::ClassId)); }, {}},
});

} // namespace
