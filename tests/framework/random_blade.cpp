// Rows of the random program (tests/framework/test_random_program.cpp) for the blade drives of surface
// contouring and their items.
#include "contouring/CamBuilder_Blade.hpp"
#include "contouring/CamBuilder_BladeEdge.hpp"
#include "contouring/CamBuilder_BladeFinish.hpp"
#include "contouring/CamBuilder_BladeFinishGeom.hpp"
#include "contouring/CamBuilder_BladeRough.hpp"
#include "contouring/CamBuilder_BladeRoughSelectCutDir.hpp"
#include "contouring/CamBuilder_BladeStartPoint.hpp"
#include "contouring/CamBuilder_BlendFinish.hpp"
#include "contouring/CamBuilder_CutBand.hpp"
#include "contouring/CamBuilder_CutSides.hpp"
#include "contouring/CamBuilder_DriveMode.hpp"
#include "contouring/CamBuilder_EdgeFinish.hpp"
#include "contouring/CamBuilder_HubFinish.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "corvane/cutter.hpp"
#include "pellarn/blade_edge.hpp"
#include "pellarn/scopr.hpp"
#include "support/random_program.hpp"

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// A contouring operation of the program most of the time; else a new one with blade edges (now and then one or
// none), a cutter, a stored reference diameter and a drive mode; now and then another PARAM.
PARAM* Bladed(Program& p)
{
    // Live gives null when the program holds no operation yet, and then the chance is not drawn at
    // all, so the sequence of random draws depends on what is already alive. With one alive, 60 of
    // 100 calls reuse it, 4 give another PARAM and 36 build a new operation; with none, the split
    // is 10 to 90.
    if (auto* s = p.Live<PARAM>(SCOPR::ClassId); s && p.Chance(60))
        return s;
    if (p.Chance(10))
        return p.Param();
    // The cast is unchecked and rests on the class id in the same call: change the one and the
    // other has to follow.
    auto* s = static_cast<SCOPR*>(HOST_create_param(SCOPR::ClassId, "SB", nullptr));
    // Handed over before the setup below, so the program already answers for the operation while
    // edges, cutter and values are added.
    p.TakeOver(s);
    // The two flags are drawn apart: both edges come in about 72 of 100 new operations, one edge
    // in about 26 and none in about 2, so the blade builders also meet operations that lack an
    // edge.
    HOST_make_blade_edges(s, p.Chance(85), p.Chance(85));
    // Both pointers start as null, because the loop below tells a missing edge by a null pointer.
    PARAM* leading = nullptr;
    PARAM* trailing = nullptr;
    s->ask_blade_edges(&leading, &trailing);
    // Three edges in ten keep the values they were created with, so builders read untouched edges
    // as well as filled ones.
    for (PARAM* edge : {leading, trailing})
        if (edge && p.Chance(70)) {
            // Pick(2) gives 0 or 1; one time in five an unrestricted integer takes its place, so
            // that values outside the usual choices are read too.
            edge->set_int(7091, p.Chance(80) ? p.Pick(2) : p.Int());
            edge->set_int(7107, p.Chance(80) ? p.Pick(2) : p.Int());
            edge->set_real(7094, p.Double());
            edge->set_real(7093, p.Double());
            // Written after the value of the same number 7093, so the mode drawn here is the one
            // that stands: 4 or 0, half and half.
            edge->set_value_mode(7093, p.Chance(50) ? 4 : 0);
        }
    // Half of the new operations stay without a cutter, which makes the builders work without a
    // tool as well.
    if (p.Chance(50)) {
        CUTTER* tool = HOST_create<CUTTER>("TB");
        p.TakeOver(tool);
        // Even values from 0 to 14, since Pick(8) ends at 7 and 2.0 * 7 is 14. Zero is among them,
        // and one time in five the value is any double.
        tool->set_real(1000, p.Chance(80) ? 2.0 * p.Pick(8) : p.Double());
        HOST_set_cutter(s, tool);
    }
    // Independent of the cutter above, so an operation can have the cutter, its own value under
    // 1000, both or neither.
    if (p.Chance(50))
        s->set_real(1000, p.Double());
    // 2 or 3 four times in five. The two lines below work alike with 0 to 7 and with 1 to 6, the
    // added 1 keeping 0 out of the usual range.
    s->set_int(418, p.Chance(80) ? 2 + p.Pick(2) : p.Int());
    s->set_int(7134, p.Chance(80) ? p.Pick(8) : p.Int());
    s->set_int(7090, p.Chance(80) ? 1 + p.Pick(6) : p.Int());
    s->set_real(7142, p.Double());
    return s;
}

// Gives null while no surface contour builder is alive, so the rows that pass the result on also
// create their items without an owner.
CB::SurfaceContourBuilder* RandomBladeOwner(Program& p)
{
    return p.Live<CB::SurfaceContourBuilder>(CB::SurfaceContourBuilderClassId);
}

// An edge object of a live operation, or another PARAM.
PARAM* Edge(Program& p)
{
    // The class id picks out the blade edges while the pointer type stays PARAM, which is what the
    // factory is given in the other case too.
    if (auto* e = p.Live<PARAM>(Cam::BladeEdge::ClassId); e && p.Chance(80))
        return e;
    return p.Param();
}

// The rows are registered by this initialiser, before main runs, and the flag exists to trigger
// it. A row holds a name, the address of a class id, a creator and its calls, and can end with a
// list of member names. The id goes in by address, which lets it be read later than this
// initialiser.
const bool g_blade = mtest::random::Register({
    {"Blade", &CB::BladeClassId, [](Program& p) -> Object* { return CB::BladeFactory::Create(Bladed(p)); },
     {
         On<CB::Blade>("SetCutDirType", [](Program& p, CB::Blade* b) {
             b->SetCutDirType(p.Enum<CB::JA_CUT_DIRECTION_types>(6));
         }),
         On<CB::Blade>("SetStartClosestToPreRet", [](Program& p, CB::Blade* b) { b->SetStartClosestToPreRet(p.Bool()); }),
         On<CB::Blade>("Getters", [](Program&, CB::Blade* b) {
             b->GetCutDirType(), b->GetCutDirection(), b->GetLeadingEdge(), b->GetTrailingEdge(),
                 b->IsStartClosestToPreRet();
         }),
     }},
    {"BladeRough", &CB::BladeRoughClassId,
     [](Program& p) -> Object* { return CB::BladeRoughFactory::Create(Bladed(p), RandomBladeOwner(p)); }, {}},
    {"HubFinish", &CB::HubFinishClassId,
     [](Program& p) -> Object* { return CB::HubFinishFactory::Create(Bladed(p), RandomBladeOwner(p)); }, {}},
    {"EdgeFinish", &CB::EdgeFinishClassId,
     [](Program& p) -> Object* { return CB::EdgeFinishFactory::Create(Bladed(p), RandomBladeOwner(p)); }, {}},
    {"BladeFinish", &CB::BladeFinishClassId,
     [](Program& p) -> Object* { return CB::BladeFinishFactory::Create(Bladed(p), RandomBladeOwner(p)); },
     {
         On<CB::BladeFinish>("Getters", [](Program&, CB::BladeFinish* b) {
             b->GetStartPoint(), b->GetCutSides(), b->GetFinishGeometry(), b->GetSplitterCount();
         }),
     }},
    {"BlendFinish", &CB::BlendFinishClassId,
     [](Program& p) -> Object* { return CB::BlendFinishFactory::Create(Bladed(p), RandomBladeOwner(p)); },
     {
         On<CB::BlendFinish>("Getters", [](Program&, CB::BlendFinish* b) {
             b->GetSequence(), b->GetStartPoint(), b->GetCutSides(), b->GetFinishGeometry(), b->GetDriveMode(),
                 b->GetCutBand(), b->GetSplitterCount();
         }),
     }},
    {"BladeEdge", &CB::BladeEdgeClassId,
     [](Program& p) -> Object* {
         // The context is made from a plain integer, 0 or 1 nine times in ten, else a number that
         // need not be either of them.
         return CB::BladeEdgeFactory::Create(Edge(p), CB::BladeEdge::BladeEdgeContext{p.Chance(90) ? p.Pick(2) : p.Int()});
     },
     {
         On<CB::BladeEdge>("SetBladeEdgePoint", [](Program& p, CB::BladeEdge* b) {
             // The setter is called with an enum value in one branch and an integer in the other.
             // A single call with a conditional expression would bring both to one type and reach
             // one form of the setter.
             if (p.Bool())
                 b->SetBladeEdgePoint(p.Enum<CB::JA_BLADE_EDGE_edge_point_type>(3));
             else
                 b->SetBladeEdgePoint(p.Int());
         }),
         On<CB::BladeEdge>("SetEdgeDefinition", [](Program& p, CB::BladeEdge* b) {
             b->SetEdgeDefinition(p.Enum<CB::JA_BLADE_EDGE_edge_definition_type>(3));
         }),
         On<CB::BladeEdge>("SetEdgePointUsed", [](Program& p, CB::BladeEdge* b) { b->SetEdgePointUsed(p.Bool()); }),
         On<CB::BladeEdge>("Validate", [](Program&, CB::BladeEdge* b) {
             // Both checks run on the same builder whichever edge it was created for, the leading
             // one first.
             b->ValidateLeadingEdge(), b->ValidateTrailingEdge();
         }),
         On<CB::BladeEdge>("Getters", [](Program&, CB::BladeEdge* b) {
             b->GetBladeEdgePoint(), b->GetEdgeDefinition(), b->GetContext(), b->GetBackoffDistance(),
                 b->GetBackoffAngle(), b->GetExtendTangentialDistance(), b->GetExtendRadialDistance(),
                 b->IsEdgePointUsed();
         }),
     }},
    {"BladeRoughSelectCutDir", &CB::BladeRoughSelectCutDirClassId,
     [](Program& p) -> Object* { return CB::BladeRoughSelectCutDirFactory::Create(Bladed(p)); },
     {
         On<CB::BladeRoughSelectCutDir>("SetSpecifiedCutDir", [](Program& p, CB::BladeRoughSelectCutDir* b) {
             b->SetSpecifiedCutDir(p.Enum<CB::JA_BLADE_cut_start_type>(8));
         }),
         On<CB::BladeRoughSelectCutDir>("SetCutDirection", [](Program& p, CB::BladeRoughSelectCutDir* b) {
             b->SetCutDirection(p.Int());
         }),
         On<CB::BladeRoughSelectCutDir>("Getters", [](Program&, CB::BladeRoughSelectCutDir* b) {
             b->GetSpecifiedCutDir(), b->GetCutDirection();
         }),
     }},
    {"BladeStartPoint", &CB::BladeStartPointClassId,
     [](Program& p) -> Object* { return CB::BladeStartPointFactory::Create(Bladed(p)); },
     {
         On<CB::BladeStartPoint>("SetType", [](Program& p, CB::BladeStartPoint* b) {
             b->SetType(p.Enum<CB::JA_BLADE_START_POINT_types>(3));
             // Read back straight after the write, so the getter meets the type just set and not
             // the one from creation.
             b->GetType();
         }),
     },
     {"m_type"}},
    {"CutSides", &CB::CutSidesClassId, [](Program& p) -> Object* { return CB::CutSidesFactory::Create(Bladed(p)); },
     {
         On<CB::CutSides>("SetType", [](Program& p, CB::CutSides* b) {
             b->SetType(p.Enum<CB::JA_CUT_SIDES_side_type>(9));
             b->GetType();
         }),
     }},
    {"BladeFinishGeom", &CB::BladeFinishGeomClassId,
     [](Program& p) -> Object* { return CB::BladeFinishGeomFactory::Create(Bladed(p)); },
     {
         On<CB::BladeFinishGeom>("SetType", [](Program& p, CB::BladeFinishGeom* b) {
             b->SetType(p.Enum<CB::JA_BLADE_FINISH_GEOM_types>(7));
             b->GetType();
         }),
     }},
    {"DriveMode", &CB::DriveModeClassId, [](Program& p) -> Object* { return CB::DriveModeFactory::Create(Bladed(p)); },
     {
         On<CB::DriveMode>("SetType", [](Program& p, CB::DriveMode* b) {
             b->SetType(p.Enum<CB::JA_DRIVE_MODE_type>(3));
         }),
         On<CB::DriveMode>("SetRefToolDiameter", [](Program& p, CB::DriveMode* b) {
             // Even values from 0 to 22 seven times in ten. They overlap the cutter values 0 to 14
             // of Bladed, so the two can coincide.
             b->SetRefToolDiameter(p.Chance(70) ? 2.0 * p.Pick(12) : p.Double());
         }),
         On<CB::DriveMode>("Getters", [](Program&, CB::DriveMode* b) {
             b->GetType(), b->GetRefToolDiameter(), b->GetFloorOverlap(), b->GetWallOverlap();
         }),
     }},
    {"CutBand", &CB::CutBandClassId, [](Program& p) -> Object* { return CB::CutBandFactory::Create(Bladed(p)); },
     {
         On<CB::CutBand>("SetType", [](Program& p, CB::CutBand* b) { b->SetType(p.Enum<CB::JA_CUT_BAND_types>(3)); }),
         On<CB::CutBand>("SetCounts", [](Program& p, CB::CutBand* b) {
             // 0 to 3 seven times in ten, zero included. The top count below is drawn on its own,
             // so the two need not match.
             b->SetRegionBandBotNum(p.Chance(70) ? p.Pick(4) : p.Int());
             b->SetRegionBandTopNum(p.Chance(70) ? p.Pick(4) : p.Int());
         }),
         On<CB::CutBand>("Getters", [](Program&, CB::CutBand* b) {
             b->GetType(), b->GetRegionBandBotDist(), b->GetRegionBandTopDist(), b->GetRegionBandBotNum(),
                 b->GetRegionBandTopNum();
         }),
     },
     {"m_type"}},
});

} // namespace
