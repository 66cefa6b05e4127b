// Rows of the random program (tests/framework/test_random_program.cpp) for the turning builders.
#include "corvane/operations.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "support/random_program.hpp"
#include "turning/CamBuilder_ContourAngle.hpp"
#include "turning/CamBuilder_NcmTurningBuilder.hpp"
#include "turning/CamBuilder_SpunOutlineGeom.hpp"
#include "turning/CamBuilder_TurnConcaveCornerControl.hpp"
#include "turning/CamBuilder_TurnCornerControlBuilder.hpp"
#include "turning/CamBuilder_TurnCutterClearance.hpp"
#include "turning/CamBuilder_TurnRoughFinishDirectionBuilder.hpp"
#include "turning/CamBuilder_TurnRoughVariableIncrementBuilder.hpp"
#include "turning/CamBuilder_TurnStock.hpp"
#include "turning/CamBuilder_TurningOperationBuilder.hpp"
#include "turning/CamBuilder_InitialProfilePlunge.hpp"
#include "turning/CamBuilder_TurnRoughCutMethodBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishCutMethodBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFirstPlungeBuilder.hpp"
#include "turning/CamBuilder_TurnRoughRampingModeBuilder.hpp"
#include "turning/CamBuilder_TurningCutAngle.hpp"

#include <vector>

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

using Corner = CB::TurnCornerControlBuilder;
using Concave = CB::TurnConcaveCornerControl;
using Increments = CB::TurnRoughVariableIncrementBuilder;

// Two, three or a hostile number of the program's items.
std::vector<int> IndicesOf(Program& p, int usual)
{
    const int count = p.Chance(80) ? usual : p.Pick(5);
    std::vector<int> indices(static_cast<std::size_t>(count) + 1);
    for (int& index : indices)
        index = p.Item();
    return indices;
}

// The items bound to the operation's indices.
const bool g_turningItems = mtest::random::Register({
    {"TurnStock", &CB::TurnStockClassId,
     [](Program& p) -> Object* { return CB::TurnStockFactory::Create(p.Param(), p.Item(), p.Item(), p.Item()); },
     {
         On<CB::TurnStock>("SetStocks", [](Program& p, CB::TurnStock* b) {
             auto* other = p.Live<CB::InheritableDoubleBuilder>(CB::InheritableDoubleBuilderClassId);
             switch (p.Pick(3)) {
             case 0: b->SetConstantStock(other); break;
             case 1: b->SetFaceStock(other); break;
             default: b->SetRadialStock(other); break;
             }
         }),
         On<CB::TurnStock>("Getters", [](Program&, CB::TurnStock* b) {
             b->GetConstantStock(), b->GetFaceStock(), b->GetRadialStock();
         }),
     }},
    {"TurnCornerControlBuilder", &CB::TurnCornerControlBuilderClassId,
     [](Program& p) -> Object* {
         std::vector<int> indices = IndicesOf(p, 2 + p.Pick(2));
         return CB::TurnCornerControlBuilderFactory::Create(p.Param(), indices.data(),
                                                            static_cast<int>(indices.size()) - 1);
     },
     {
         On<Corner>("Setters", [](Program& p, Corner* b) {
             switch (p.Pick(5)) {
             case 0: b->SetCornerControlType(p.Int()); break;
             case 1: b->SetCornerControlDouble(p.Double()); break;
             case 2: b->SetShallowAngle(p.Double()); break;
             case 3: b->SetParamIndexNum(p.Count()); break;
             default: b->SetParamIndex(p.Index(b->GetParamIndexNum()), p.Item()); break;
             }
         }),
         On<Corner>("Getters", [](Program& p, Corner* b) {
             b->GetCornerControlType(), b->GetCornerControlDouble(), b->GetShallowAngle(), b->IsShallowCorner();
             b->GetParamIndex(p.Index(b->GetParamIndexNum()));
         }),
     }},
    {"TurnConcaveCornerControl", &CB::TurnConcaveCornerControlClassId,
     [](Program& p) -> Object* {
         std::vector<int> indices = IndicesOf(p, 3);
         return CB::TurnConcaveCornerControlFactory::Create(p.Param(), indices.data(),
                                                            static_cast<int>(indices.size()) - 1);
     },
     {
         On<Concave>("Setters", [](Program& p, Concave* b) {
             switch (p.Pick(5)) {
             case 0: b->SetConcaveCornerControlType(p.Int()); break;
             case 1: b->SetConcaveCornerControlRadiusOption(p.Int()); break;
             case 2: b->SetConcaveCornerControlRadius(p.Double()); break;
             case 3: b->SetParamIndexNum(p.Count()); break;
             default: b->SetParamIndex(p.Index(b->GetParamIndexNum()), p.Item()); break;
             }
         }),
         On<Concave>("Getters", [](Program& p, Concave* b) {
             b->GetConcaveCornerControlType(), b->GetConcaveCornerControlRadiusOption();
             b->GetConcaveCornerControlRadius(), b->GetParamIndex(p.Index(b->GetParamIndexNum()));
         }),
     }},
    {"ContourAngle", &CB::ContourAngleClassId,
     [](Program& p) -> Object* { return CB::ContourAngleFactory::Create(p.Param(), p.Item(), p.Item()); },
     {
         On<CB::ContourAngle>("Setters", [](Program& p, CB::ContourAngle* b) {
             switch (p.Pick(3)) {
             case 0: b->SetMinAngle(p.Double()); break;
             case 1: b->SetMaxAngle(p.Double()); break;
             default: b->SetParamIndex(p.Index(2), p.Item()); break;
             }
         }),
         On<CB::ContourAngle>("Getters", [](Program& p, CB::ContourAngle* b) {
             b->GetMinAngle(), b->GetMaxAngle(), b->GetParamIndex(p.Index(2));
         }),
     }},
    {"TurnRoughFinishDirectionBuilder", &CB::TurnRoughFinishDirectionBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnRoughFinishDirectionBuilderFactory::Create(p.Param(), p.Item()); },
     {
         On<CB::TurnRoughFinishDirectionBuilder>(
             "Direction", [](Program& p, CB::TurnRoughFinishDirectionBuilder* b) { b->SetDirection(p.Int()), b->GetDirection(); }),
     }},
    {"TurnCutterClearance", &CB::TurnCutterClearanceClassId,
     [](Program& p) -> Object* { return CB::TurnCutterClearanceFactory::Create(p.Param()); },
     {
         On<CB::TurnCutterClearance>("Angles", [](Program& p, CB::TurnCutterClearance* b) {
             p.Bool() ? b->SetFirstEdgeAngle(p.Double()) : b->SetLastEdgeAngle(p.Double());
             b->GetFirstEdgeAngle(), b->GetLastEdgeAngle();
         }),
     }},
    {"TurnRoughVariableIncrementBuilder", &CB::TurnRoughVariableIncrementBuilderClassId,
     [](Program& p) -> Object* {
         return CB::TurnRoughVariableIncrementBuilderFactory::Create(p.Param(TROPR::ClassId));
     },
     {
         On<Increments>("Rows", [](Program& p, Increments* b) {
             const int rows = b->GetItemsNumber();
             switch (p.Pick(6)) {
             case 0: b->AddNewItem(p.Index(rows + 1), p.Chance(80) ? p.Pick(5) : p.Int(), p.Double()); break;
             case 1: b->ModifySelectedItem(p.Index(rows), p.Int(), p.Double()); break;
             case 2: b->DeleteSelectedItem(p.Index(rows)); break;
             case 3: b->MoveUpSelectedItem(p.Index(rows)); break;
             case 4: b->MoveDownSelectedItem(p.Index(rows)); break;
             default: {
                 std::vector<int> passes(static_cast<std::size_t>(rows));
                 std::vector<double> increments(static_cast<std::size_t>(rows));
                 b->GetAllData(passes.data(), increments.data());
                 break;
             }
             }
         }),
         On<Increments>("Setters", [](Program& p, Increments* b) {
             switch (p.Pick(3)) {
             case 0: b->SetMaxItemsNum(p.Chance(80) ? p.Pick(10) : p.Int()); break;
             case 1: b->SetSelectedItem(p.Int()); break;
             default: b->SetHasOneDefaultItem(p.Bool()); break;
             }
         }),
         On<Increments>("Getters", [](Program& p, Increments* b) {
             b->GetMaxItemsNum(), b->GetSelectedItem(), b->GetHasOneDefaultItem();
             b->GetNumberOfPassesCount(), b->GetIncrementCount();
             b->GetNumberOfPassesElement(p.Index(b->GetNumberOfPassesCount()));
             b->GetIncrementElement(p.Index(b->GetIncrementCount()));
         }),
     }},
});

// Strategy, plunge and cut-angle items; the program's turning operation has a subtype and a turned spindle frame.
using FirstPlunge = CB::TurnRoughFirstPlungeBuilder;
using ProfilePlunge = CB::InitialProfilePlunge;

const bool g_turningStrategies = mtest::random::Register({
    {"TurnRoughCutMethodBuilder", &CB::TurnRoughCutMethodBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnRoughCutMethodBuilderFactory::Create(p.Param()); },
     {
         On<CB::TurnRoughCutMethodBuilder>("Strategy", [](Program& p, CB::TurnRoughCutMethodBuilder* b) {
             p.Bool() ? b->SetCutStrategy(p.Enum<CB::JA_CUT_STRATEGY_types>(11)) : b->SetTroprCutStrategy(p.Int());
             b->GetCutStrategy(), b->GetTroprCutStrategy();
         }),
     }},
    {"TurnRoughFinishCutMethodBuilder", &CB::TurnRoughFinishCutMethodBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnRoughFinishCutMethodBuilderFactory::Create(p.Param()); },
     {
         On<CB::TurnRoughFinishCutMethodBuilder>("Strategy", [](Program& p, CB::TurnRoughFinishCutMethodBuilder* b) {
             p.Bool() ? b->SetCutStrategy(p.Enum<CB::JA_PROFILE_STRATEGY_types>(9))
                      : b->SetTrfoprCutStrategy(p.Int());
             b->GetCutStrategy(), b->GetTrfoprCutStrategy();
         }),
     }},
    {"TurnRoughRampingModeBuilder", &CB::TurnRoughRampingModeBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnRoughRampingModeBuilderFactory::Create(p.Param()); },
     {
         On<CB::TurnRoughRampingModeBuilder>("Mode", [](Program& p, CB::TurnRoughRampingModeBuilder* b) {
             b->SetRampingMode(static_cast<CB::JA_RAMPING_MODE_types>(p.Int())), b->GetRampingMode();
         }),
     }},
    {"TurnRoughFirstPlungeBuilder", &CB::TurnRoughFirstPlungeBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnRoughFirstPlungeBuilderFactory::Create(p.Param(TROPR::ClassId)); },
     {
         On<FirstPlunge>("Setters", [](Program& p, FirstPlunge* b) {
             p.Bool() ? b->SetFirstPlungeMode(p.Enum<CB::JA_FIRST_PLUNGE_positions>(3))
                      : b->SetFirstPlungePoint(p.Tag());
         }),
         On<FirstPlunge>("Getters", [](Program&, FirstPlunge* b) {
             b->GetAxialBuilder(), b->GetRadialBuilder(), b->GetFirstPlungeMode(), b->GetFirstPlungePoint();
         }),
     }},
    {"InitialProfilePlunge", &CB::InitialProfilePlungeClassId,
     [](Program& p) -> Object* { return CB::InitialProfilePlungeFactory::Create(p.Param()); },
     {
         On<ProfilePlunge>("Setters", [](Program& p, ProfilePlunge* b) {
             p.Bool() ? b->SetInitialProfilePlungeMode(p.Enum<CB::JA_INITIAL_PROFILE_PLUNGE_modes>(5))
                      : b->SetInitialProfilePlungePoint(p.Tag());
         }),
         On<ProfilePlunge>("Getters", [](Program&, ProfilePlunge* b) {
             b->GetAxialBuilder(), b->GetRadialBuilder(), b->GetExtendDistanceBuilder();
             b->GetStopDistanceBuilder(), b->GetInitialProfilePlungeMode(), b->GetInitialProfilePlungePoint();
         }),
     }},
    {"TurningCutAngle", &CB::TurningCutAngleClassId,
     [](Program& p) -> Object* { return CB::TurningCutAngleFactory::Create(p.Param(TROPR::ClassId)); }, {}},
});

} // namespace
