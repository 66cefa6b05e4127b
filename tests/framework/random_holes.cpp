// Rows of the random program (tests/framework/test_random_program.cpp) for the hole-machining builders.
#include "corvane/feature_operation.hpp"
#include "corvane/ncm.hpp"
#include "holes/CamBuilder_AxialCMStepover.hpp"
#include "holes/CamBuilder_CylinderMillingBuilder.hpp"
#include "holes/CamBuilder_CylinderMillingCutParameters.hpp"
#include "holes/CamBuilder_CylinderMillingStepover.hpp"
#include "holes/CamBuilder_NcmCylinderMachining.hpp"
#include "holes/CamBuilder_NcmHoleMachiningEngRet.hpp"
#include "holes/CamBuilder_HoleBossGeom.hpp"
#include "holes/CamBuilder_RadialCMStepover.hpp"
#include "holes/CamBuilder_ThreadMillingBuilder.hpp"
#include "holes/CamBuilder_ThreadMillingCutParameters.hpp"
#include "holes/CamBuilder_ThreadMillingStepoverBuilder.hpp"
#include "holes/CamBuilder_VerticalPosition.hpp"
#include "kelmora/part.hpp"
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

// A value of an enumeration of count values most of the time, else any int.
template <class E>
E Value(Program& p, int count)
{
    return static_cast<E>(p.Chance(85) ? p.Pick(count) : p.Int());
}

// An operation of that feature kind most of the time: the tree has none, so now and then one is made, the
// program's to delete at the end.
template <class Kind>
PARAM* FeatureOperation(Program& p)
{
    PARAM* param = p.Param(Kind::ClassId);
    if ((param && VORN::OM::IsSubClass(param->GetClassId(), Kind::ClassId)) || !p.Chance(60))
        return param;
    PARAM* parent = p.Param(NCGRP::ClassId);
    if (parent && !VORN::OM::IsSubClass(parent->GetClassId(), NCGRP::ClassId))
        parent = nullptr;
    auto* made = HOST_create<Kind>("H1", parent);
    HOST_set_part_of_object(made->GetObjectTag(), CONTEXT_ask_work_part());
    p.TakeOver(made);
    return made;
}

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
    {"NcmHoleMachiningEngRet", &CB::NcmHoleMachiningEngRetClassId,
     [](Program& p) -> Object* {
         return CB::NcmHoleMachiningEngRetFactory::Create(p.Param(Cam::EngRetData::ClassId));
     },
     {
         On<CB::NcmHoleMachiningEngRet>("SetEngRetType", [](Program& p, CB::NcmHoleMachiningEngRet* b) {
             b->SetEngRetType(Value<CB::JA_NCM_HOLE_MACHINING_ENG_RET_eng_ret_types>(p, 7));
         }),
         On<CB::NcmHoleMachiningEngRet>("SetSwitches", [](Program& p, CB::NcmHoleMachiningEngRet* b) {
             b->SetStartFromCenter(p.Bool());
             b->SetCircularAvailable(p.Bool());
             b->SetNoneAvailable(p.Bool());
         }),
         On<CB::NcmHoleMachiningEngRet>("Validate", [](Program&, CB::NcmHoleMachiningEngRet* b) {
             b->ValidateEngage(), b->ValidateRetract();
         }),
         On<CB::NcmHoleMachiningEngRet>("Getters", [](Program&, CB::NcmHoleMachiningEngRet* b) {
             b->GetEngRetType(), b->GetHeight(), b->GetMinClearance(), b->IsStartFromCenter();
             b->IsCircularAvailable(), b->IsNoneAvailable();
         }),
     }},
    {"NcmHoleMachining", &CB::NcmHoleMachiningClassId,
     [](Program& p) -> Object* { return CB::NcmHoleMachiningFactory::Create(p.Param(OPR::ClassId)); },
     {
         On<CB::NcmHoleMachining>("SetTypes", [](Program& p, CB::NcmHoleMachining* b) {
             switch (p.Pick(5)) {
             case 0: b->SetCutcomType(Value<CB::JA_NCM_HOLE_MACHINING_cutcom_types>(p, 4)); break;
             case 1: b->SetOverlapType(Value<CB::JA_NCM_HOLE_MACHINING_overlap_types>(p, 4)); break;
             case 2: b->SetInitialType(Value<CB::JA_NCM_HOLE_MACHINING_initial_types>(p, 5)); break;
             case 3: b->SetFinalType(Value<CB::JA_NCM_HOLE_MACHINING_final_types>(p, 5)); break;
             default: b->SetOverlapTypeValue(p.Chance(80) ? p.Pick(4) : p.Int()); break;
             }
         }),
         On<CB::NcmHoleMachining>("SetValues", [](Program& p, CB::NcmHoleMachining* b) {
             b->SetNumberOfThreads(p.Double());
             b->SetOverlapDistance(p.Double());
             b->SetOverlapAngle(p.Double());
             b->SetStartAngle(p.Double());
             b->SetCutcomMinimumAngle(p.Double());
         }),
         On<CB::NcmHoleMachining>("SetSwitches", [](Program& p, CB::NcmHoleMachining* b) {
             b->SetStartFromCenter(p.Bool());
             b->SetSuppressCutcom(p.Bool());
             b->SetCutcomOutputPlane(p.Bool());
             b->SetCutcomOutputContactPoint(p.Bool());
         }),
         On<CB::NcmHoleMachining>("Getters", [](Program&, CB::NcmHoleMachining* b) {
             b->GetCutcomType(), b->GetOverlapType(), b->GetInitialType(), b->GetFinalType();
             b->GetTransferInitialFinal(), b->GetInitialSafeDistance(), b->GetFinalSafeDistance();
             b->GetNumberOfThreads(), b->GetOverlapDistance(), b->GetOverlapAngle(), b->GetStartAngle();
         }),
     }},
    // Its calls are those of thread milling's moves.
    {"NcmCylinderMachining", &CB::NcmCylinderMachiningClassId,
     [](Program& p) -> Object* { return CB::NcmCylinderMachiningFactory::Create(p.Param(OPR::ClassId)); }, {}},
    // The opposite direction is not logged for undo.
    {"CylinderMillingBuilder", &CB::CylinderMillingBuilderClassId,
     [](Program& p) -> Object* {
         return CB::CylinderMillingBuilderFactory::Create(FeatureOperation<Cam::CylinderMilling>(p));
     },
     {
         On<CB::CylinderMillingBuilder>("SetChoices", [](Program& p, CB::CylinderMillingBuilder* b) {
             switch (p.Pick(6)) {
             case 0: b->SetCutPattern(Value<CB::JA_CYLINDER_MILLING_BUILDER_cut_pattern_types>(p, 4)); break;
             case 1: b->SetCutPatternValue(p.Chance(80) ? 10 + p.Pick(6) : p.Int()); break;
             case 2: b->SetBlankDiameter(Value<CB::JA_CYLINDER_MILLING_BUILDER_blank_diameter_types>(p, 3)); break;
             case 3:
                 b->SetDiameterForHelix(Value<CB::JA_CYLINDER_MILLING_BUILDER_diameter_for_helix_types>(p, 3));
                 break;
             case 4:
                 b->SetDepthPerRevolution(Value<CB::JA_CYLINDER_MILLING_BUILDER_depth_per_revolution_types>(p, 3));
                 break;
             default: b->SetOppositeDirection(p.Bool()); break;
             }
         }),
         On<CB::CylinderMillingBuilder>("SetCleanupPasses", [](Program& p, CB::CylinderMillingBuilder* b) {
             b->SetCleanupPasses(p.Bool());
         }),
         On<CB::CylinderMillingBuilder>("Getters", [](Program&, CB::CylinderMillingBuilder* b) {
             b->GetCutPattern(), b->GetOppositeDirection(), b->GetCutPatternValue(), b->GetBlankDiameter();
             b->GetDiameterForHelix(), b->GetDepthPerRevolution(), b->HasCleanupPasses(), b->GetAxialStepover();
             b->GetRadialStepover(), b->GetStartDiameter(), b->GetBlankDistance(), b->GetAxialDistance();
             b->GetRampAngle(), b->GetSpiralThickness(), b->GetHelixDiameter(), b->GetMinimumHelixDiameter();
         }),
     },
     {"m_oppositeDirection"}},
    {"ThreadMillingBuilder", &CB::ThreadMillingBuilderClassId,
     [](Program& p) -> Object* {
         return CB::ThreadMillingBuilderFactory::Create(FeatureOperation<Cam::ThreadMilling>(p));
     },
     {
         On<CB::ThreadMillingBuilder>("SetSpringPasses",
                                      [](Program& p, CB::ThreadMillingBuilder* b) { b->SetSpringPasses(p.Int()); }),
         On<CB::ThreadMillingBuilder>("Getters", [](Program&, CB::ThreadMillingBuilder* b) {
             b->GetSpringPasses(), b->GetAxialStepover(), b->GetRadialStepover();
         }),
     }},
    {"HoleBossGeom", &CB::HoleBossGeomClassId,
     [](Program& p) -> Object* { return CB::HoleBossGeomFactory::Create(p.Param()); }, {}},
});

} // namespace
