// Rows of the random program (tests/framework/test_random_program.cpp) for the turning tool base and its tracking
// points. Until the lathe tool kinds come, a plain turning tool over the base stands in.
#include "corvane/cutter.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "corvane/turn_trackpoint.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_TrackingBuilder.hpp"
#include "groups_tools/CamBuilder_TurningToolBuilder.hpp"
#include "support/random_program.hpp"

#include <cstdio>
#include <iterator>

namespace VORN::CamBuilder {

extern int RandomTurningToolClassId;

// A lathe tool with an orient angle and nothing else of its own.
class RandomTurningTool : public TurningToolBuilder {
    MERROW_OM_CLASS(RandomTurningTool);

public:
    int ToolValidation() override { return 0; }
    int validate_nothrow() override { return ValidateTool(); }

protected:
    RandomTurningTool(int a, void* b) : TurningToolBuilder(a, b) {}
    void InitCreate(PARAM* param)
    {
        TurningToolBuilder::InitCreate(param);
        if (GetParamObject() && !GetOrientAngleBuilder())
            SetOrientAngleBuilder(InheritableDoubleBuilderFactory::Create(
                param, 1025, ConvertOrientAngleFromObjectToUI, ConvertOrientAngleFromUIToObject,
                static_cast<TurningToolBuilder*>(this)));
    }
};

class RandomTurningToolFactory {
public:
    static RandomTurningTool* Create(PARAM* param);
};

MERROW_CLASS_RECORD(RandomTurningTool);
MERROW_FACTORY(RandomTurningTool, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(RandomTurningTool, "VORN::CamBuilder::TurningToolBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// A lathe tool of a kind that tracks the nose centre or not, mirrored or not.
PARAM* TurningToolParam(Program& p)
{
    PARAM* param = p.Param(CUTTER::ClassId);
    if (auto* tool = dynamic_cast<CUTTER*>(param); tool && p.Chance(60)) {
        HOST_set_tool_type(tool, 3 + p.Pick(3), p.Pick(3));
        if (p.Chance(30))
            HOST_set_tool_workspace(tool, HOST_MIRRORED_WORKSPACE);
    }
    return param;
}

bool MadeByTheEditors(const VORN::OM::Object* o)
{
    return VORN::OM::IsSubClass(o->GetClassId(), TURN_TRACKPOINT::ClassId);
}

using Setter = void (CB::TurningToolBuilder::*)(CB::InheritableDoubleBuilder*);
constexpr Setter kBuilderSetters[] = {
    &CB::TurningToolBuilder::SetInsertLengthBuilder,      &CB::TurningToolBuilder::SetInsertWidthBuilder,
    &CB::TurningToolBuilder::SetLeftAngleBuilder,         &CB::TurningToolBuilder::SetRightAngleBuilder,
    &CB::TurningToolBuilder::SetNoseRadiusBuilder,        &CB::TurningToolBuilder::SetNoseWidthBuilder,
    &CB::TurningToolBuilder::SetThicknessBuilder,         &CB::TurningToolBuilder::SetMinFacingDiameterBuilder,
    &CB::TurningToolBuilder::SetMaxFacingDiameterBuilder, &CB::TurningToolBuilder::SetMaxDepthBuilder,
    &CB::TurningToolBuilder::SetMaxToolReachBuilder,      &CB::TurningToolBuilder::SetMinBoringDiameterBuilder,
    &CB::TurningToolBuilder::SetXMountBuilder,            &CB::TurningToolBuilder::SetYMountBuilder,
    &CB::TurningToolBuilder::SetHolderAngleBuilder,       &CB::TurningToolBuilder::SetHolderLengthBuilder,
    &CB::TurningToolBuilder::SetHolderWidthBuilder,       &CB::TurningToolBuilder::SetHolderShankWidthBuilder,
    &CB::TurningToolBuilder::SetHolderShankLineBuilder,
};

const bool g_turningTools = mtest::random::Register({
    {"TurningToolBuilder", &CB::TurningToolBuilderClassId, {},
     {
         On<CB::TurningToolBuilder>("SetToggles", [](Program& p, CB::TurningToolBuilder* b) {
             b->SetMinFacingDiameterToggle(p.Bool());
             b->SetMaxFacingDiameterToggle(p.Bool());
             b->SetMaxDepthToggle(p.Bool());
             b->SetMaxToolReachToggle(p.Bool());
             b->SetMinBoringDiameterToggle(p.Bool());
             b->SetHolderUse(p.Bool());
             b->SetMapMirrored(p.Bool());
             b->SetHolderLock(p.Bool());
         }),
         On<CB::TurningToolBuilder>("SetEnums", [](Program& p, CB::TurningToolBuilder* b) {
             b->SetInsertPosition(p.Enum<CB::JA_TURNING_TOOL_BUILDER_insert_positions>(2));
             b->SetHolderShankType(p.Enum<CB::JA_TURNING_TOOL_BUILDER_holder_shank_types>(2));
         }),
         On<CB::TurningToolBuilder>("SetBuilder", [](Program& p, CB::TurningToolBuilder* b) {
             const Setter set = kBuilderSetters[p.Pick(static_cast<int>(std::size(kBuilderSetters)))];
             (b->*set)(p.Live<CB::InheritableDoubleBuilder>(CB::InheritableDoubleBuilderClassId));
         }),
         On<CB::TurningToolBuilder>("SetTrackingBuilder", [](Program& p, CB::TurningToolBuilder* b) {
             b->SetTrackingBuilder(p.Live<CB::TrackingBuilder>(CB::TrackingBuilderClassId));
         }),
         On<CB::TurningToolBuilder>("SetTurnOrientGroup", [](Program& p, CB::TurningToolBuilder* b) {
             b->SetTurnOrientGroup(dynamic_cast<TURN_orient*>(p.Live<Object>(TURN_orient::ClassId)));
         }),
         On<CB::TurningToolBuilder>("SetValues", [](Program& p, CB::TurningToolBuilder* b) {
             for (CB::InheritableDoubleBuilder* value :
                  {b->GetOrientAngleBuilder(), b->GetThicknessBuilder(), b->GetHolderAngleBuilder()})
                 if (value && p.Bool())
                     value->SetValue(p.Double());
         }),
         On<CB::TurningToolBuilder>("Getters", [](Program&, CB::TurningToolBuilder* b) {
             b->GetInsertPosition(), b->GetHolderShankType(), b->GetMinFacingDiameterToggle(),
                 b->GetMaxFacingDiameterToggle(), b->GetMaxDepthToggle(), b->GetMaxToolReachToggle(),
                 b->GetMinBoringDiameterToggle(), b->GetHolderUse(), b->GetMapMirrored(), b->GetHolderLock(),
                 b->GetOrientAngleBuilder(), b->GetInsertLengthBuilder(), b->GetInsertWidthBuilder(),
                 b->GetLeftAngleBuilder(), b->GetRightAngleBuilder(), b->GetNoseRadiusBuilder(),
                 b->GetNoseWidthBuilder(), b->GetThicknessBuilder(), b->GetMinFacingDiameterBuilder(),
                 b->GetMaxFacingDiameterBuilder(), b->GetMaxDepthBuilder(), b->GetMaxToolReachBuilder(),
                 b->GetMinBoringDiameterBuilder(), b->GetXMountBuilder(), b->GetYMountBuilder(),
                 b->GetTrackingBuilder(), b->GetHolderAngleBuilder(), b->GetHolderLengthBuilder(),
                 b->GetHolderWidthBuilder(), b->GetHolderShankWidthBuilder(), b->GetHolderShankLineBuilder(),
                 b->GetTurnOrientGroup();
         }),
     },
     {"m_insertPosition", "m_holderShankType"}},
    {"RandomTurningTool", &CB::RandomTurningToolClassId,
     [](Program& p) -> Object* { return CB::RandomTurningToolFactory::Create(TurningToolParam(p)); },
     {},
     {},
     MadeByTheEditors},
    {"TrackingBuilder", &CB::TrackingBuilderClassId,
     [](Program& p) -> Object* { return CB::TrackingBuilderFactory::Create(TurningToolParam(p)); },
     {
         On<CB::TrackingBuilder>("Create", [](Program& p, CB::TrackingBuilder* b) {
             HOST_refuse_turn_trackpoints(p.Chance(10));
             b->Create(p.Text(), p.Int(), p.Index(9), p.Double(), p.Double(), p.Double(), p.Double(), p.Int(),
                       p.Int());
             HOST_refuse_turn_trackpoints(false);
         }),
         On<CB::TrackingBuilder>("Modify", [](Program& p, CB::TrackingBuilder* b) {
             const int i = p.Index(b->GetTrackpointNumber());
             const tag_t tag = i >= 0 && i < b->GetTrackpointNumber() ? b->GetPointTag(i) : p.Tag();
             b->Modify(tag, p.Text(), p.Chance(50) ? 0 : p.Int(), p.Index(9), p.Double(), p.Double(), p.Double(),
                       p.Double(), p.Int(), p.Int());
         }),
         On<CB::TrackingBuilder>("Edit", [](Program& p, CB::TrackingBuilder* b) {
             const int i = p.Index(b->GetTrackpointNumber());
             if (p.Bool())
                 b->Delete(i >= 0 && i < b->GetTrackpointNumber() ? b->GetPointTag(i) : p.Tag());
             else
                 b->SetPointTag(i, p.Tag());
         }),
         On<CB::TrackingBuilder>("InitData", [](Program&, CB::TrackingBuilder* b) { b->InitData(); }),
         On<CB::TrackingBuilder>("Names", [](Program& p, CB::TrackingBuilder* b) {
             b->IsNameNotUnique(p.Text(), p.Tag(), 1 + p.Pick(2));
             char name[33] = {};
             char base[33];
             std::snprintf(name, sizeof name, "%s", p.NonNullText());
             b->GetBaseName(name, base);
         }),
         On<CB::TrackingBuilder>("Getters", [](Program& p, CB::TrackingBuilder* b) {
             const int i = p.Index(b->GetTrackpointNumber());
             const tag_t tag = i >= 0 && i < b->GetTrackpointNumber() ? b->GetPointTag(i) : p.Tag();
             char name[33];
             int number = 0;
             double angle = 0;
             b->GetTrackpoint(tag, p.Bool() ? name : nullptr, nullptr, &number, &angle, nullptr, nullptr, nullptr,
                              nullptr, nullptr);
             b->IsPrimaryRadiusIdChanged(tag, p.Int());
             MTX3_s workspace = p.Bool() ? HOST_MIRRORED_WORKSPACE : MTX3_s{1, 0, 0, 0, 1, 0, 0, 0, 1};
             b->ToolTpMapCutter2Uif(&workspace, p.Int());
             b->SetSelectedTrackpoint(p.Int());
             b->SetMaximumRadiusIDNumber(p.Int());
             b->GetSelectedTrackpoint(), b->GetMaximumRadiusIDNumber();
         }),
     },
     {},
     MadeByTheEditors},
});

} // namespace
