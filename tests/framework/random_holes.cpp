// Rows of the random program (tests/framework/test_random_program.cpp) for the hole-machining builders.
#include "holes/CamBuilder_AxialCMStepover.hpp"
#include "holes/CamBuilder_CylinderMillingCutParameters.hpp"
#include "holes/CamBuilder_CylinderMillingStepover.hpp"
#include "holes/CamBuilder_HoleBossGeom.hpp"
#include "holes/CamBuilder_RadialCMStepover.hpp"
#include "holes/CamBuilder_ThreadMillingCutParameters.hpp"
#include "holes/CamBuilder_ThreadMillingStepoverBuilder.hpp"
#include "holes/CamBuilder_VerticalPosition.hpp"
#include "support/random_program.hpp"

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Call;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// The calls both helical cut-parameter classes have.
template <class Cut>
std::vector<Call> HelicalCutCalls()
{
    using Direction = decltype(std::declval<Cut>().GetCutDirection());
    return {
        On<Cut>("SetCutDirection", [](Program& p, Cut* b) {
            b->SetCutDirection(static_cast<Direction>(p.Chance(80) ? p.Pick(2) : p.Int()));
        }),
        On<Cut>("SetContinuousCut", [](Program& p, Cut* b) { b->SetContinuousCut(p.Bool()); }),
        On<Cut>("Getters", [](Program&, Cut* b) {
            b->GetCutDirection(), b->GetContinuousCut(), b->GetTopOffset(), b->GetBottomOffset();
        }),
    };
}

// The mappings of the helical stepovers, both ways.
std::vector<Call> HelicalStepoverCalls()
{
    return {
        On<CB::HelicalStepover>("GetParamStepoverType", [](Program& p, CB::HelicalStepover* b) {
            b->GetParamStepoverType(p.Enum<CB::JA_STEPOVER_BUILDER_stepover_types>(17));
        }),
        On<CB::HelicalStepover>("GetJAStepoverType", [](Program& p, CB::HelicalStepover* b) {
            b->GetJAStepoverType(p.Chance(80) ? p.Pick(10) : p.Int());
        }),
    };
}

int Direction(Program& p) { return p.Chance(80) ? p.Pick(2) : p.Int(); }

const bool g_holes = mtest::random::Register({
    // The cut direction is not logged for undo.
    {"CylinderMillingCutParameters", &CB::CylinderMillingCutParametersClassId,
     [](Program& p) -> Object* { return CB::CylinderMillingCutParametersFactory::Create(p.Param(OPR::ClassId)); },
     HelicalCutCalls<CB::CylinderMillingCutParameters>(),
     {"m_cutDirection"}},
    {"ThreadMillingCutParameters", &CB::ThreadMillingCutParametersClassId,
     [](Program& p) -> Object* { return CB::ThreadMillingCutParametersFactory::Create(p.Param(OPR::ClassId)); },
     HelicalCutCalls<CB::ThreadMillingCutParameters>(),
     {"m_cutDirection"}},
    // The option is not logged for undo.
    {"VerticalPosition", &CB::VerticalPositionClassId,
     [](Program& p) -> Object* {
         const bool top = p.Bool();
         const int option = p.Chance(80) ? (top ? 7221 : 7223) : p.Item();
         const int value = p.Chance(80) ? (top ? 7222 : 7224) : p.Item();
         return CB::VerticalPositionFactory::Create(p.Param(OPR::ClassId), option, value);
     },
     {
         On<CB::VerticalPosition>("SetOffsetOption", [](Program& p, CB::VerticalPosition* b) {
             b->SetOffsetOption(static_cast<CB::JA_VERTICAL_POSITION_offset_types>(p.Chance(80) ? p.Pick(3) : p.Int()));
         }),
         On<CB::VerticalPosition>("SetValues", [](Program& p, CB::VerticalPosition* b) {
             b->SetTeethNumber(p.Double());
             b->SetDistance(p.Double());
         }),
         On<CB::VerticalPosition>("Getters", [](Program&, CB::VerticalPosition* b) {
             b->GetOffsetOption(), b->IsTopOffset(), b->GetTeethNumber(), b->GetDistance();
         }),
     },
     {"m_offsetOption"}},
    // The factory only raises (3775001, or 3775002 without a PARAM); the calls reach its subclasses.
    {"CylinderMillingStepover", &CB::CylinderMillingStepoverClassId,
     [](Program& p) -> Object* { return CB::CylinderMillingStepoverFactory::Create(p.Param(OPR::ClassId)); },
     HelicalStepoverCalls()},
    {"AxialCMStepover", &CB::AxialCMStepoverClassId,
     [](Program& p) -> Object* { return CB::AxialCMStepoverFactory::Create(p.Param(OPR::ClassId)); }, {}},
    {"RadialCMStepover", &CB::RadialCMStepoverClassId,
     [](Program& p) -> Object* { return CB::RadialCMStepoverFactory::Create(p.Param(OPR::ClassId)); }, {}},
    {"ThreadMillingStepoverBuilder", &CB::ThreadMillingStepoverBuilderClassId,
     [](Program& p) -> Object* {
         return CB::ThreadMillingStepoverBuilderFactory::Create(p.Param(OPR::ClassId), Direction(p));
     },
     HelicalStepoverCalls()},
    {"HoleBossGeom", &CB::HoleBossGeomClassId,
     [](Program& p) -> Object* { return CB::HoleBossGeomFactory::Create(p.Param()); }, {}},
});

} // namespace
