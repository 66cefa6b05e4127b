// Rows of the random program (tests/framework/test_random_program.cpp) for the non-cutting-move components, the
// avoidance-point item and cutter compensation.
#include "corvane/cutter.hpp"
#include "corvane/extents.hpp"
#include "corvane/ncm.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "milling/CamBuilder_AvoidCiBuilder.hpp"
#include "milling/CamBuilder_Cutcom.hpp"
#include "milling/CamBuilder_NcmAvoidancePointBuilder.hpp"
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"
#include "milling/CamBuilder_NcmClearancePlane.hpp"
#include "milling/CamBuilder_NcmCommon.hpp"
#include "support/random_program.hpp"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

using ClearanceType = CB::JA_NCM_CLEARANCE_BUILDER_clearance_types;
using PointState = CB::JA_NCM_AVOIDANCE_POINT_BUILDER_point_states;
using AxisUsage = CB::JA_NCM_AVOIDANCE_POINT_BUILDER_tool_axis_usages;

OPR* Operation(Program& p)
{
    PARAM* param = p.Param(OPR::ClassId);
    return param && VORN::OM::IsSubClass(param->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(param) : nullptr;
}

// A non-cutting-move object of an operation or one of its data most of the time (made when first asked for),
// else any PARAM or none.
PARAM* NcmObject(Program& p)
{
    OPR* o = Operation(p);
    if (!o || p.Chance(25))
        return p.Param();
    Cam::Ncm* ncm = o->ask_ncm(p.Pick(6) - 1); // -1 asks for none
    if (!ncm || p.Bool())
        return ncm;
    switch (p.Pick(3)) {
    case 0: return ncm->GetEngage();
    case 1: return ncm->GetTraverse();
    default: return ncm->GetDeparture();
    }
}

// Event slots hold entities that whoever replaces them must delete; the builders here write points and
// directions, which a caller never points at a slot.
bool EventSlot(int item)
{
    static const int slots[] = {114,  115,  121,  122,  132,  133,  1600, 3582, 3584, 3586,
                                3588, 3592, 3594, 3596, 3801, 3803, 3805, 3807, 5208};
    return std::find(std::begin(slots), std::end(slots), item) != std::end(slots);
}

// Any item but an event slot, or one that names no item.
int Item(Program& p)
{
    int item = p.Item();
    while (EventSlot(item))
        item = p.Item();
    return item;
}

// The items of one of the four avoidance points, with now and then an item of its own or none.
CB::ncm::AvoidancePointItems AvoidanceItems(Program& p)
{
    CB::ncm::AvoidancePointItems items = CB::ncm::kAvoidancePoints[p.Pick(4)];
    for (int* item : {&items.point, &items.status, &items.toolAxis, &items.toolAxisUsage})
        if (p.Chance(10))
            *item = p.Chance(50) ? 0 : Item(p);
    return items;
}

Object* MakeClearance(Program& p)
{
    PARAM* object = NcmObject(p);
    if (p.Bool())
        return CB::NcmClearanceBuilderFactory::Create(object);
    return CB::NcmClearanceBuilderFactory::Create(
        object, p.Live<CB::NcmClearanceBuilder>(CB::NcmClearanceBuilderClassId));
}

Object* MakeAvoidancePoint(Program& p)
{
    CB::ncm::AvoidancePointItems items = AvoidanceItems(p);
    return CB::NcmAvoidancePointBuilderFactory::Create(p.Chance(75) ? p.Param(OPR::ClassId) : NcmObject(p),
                                                         items.point, items.status, items.toolAxis,
                                                         items.toolAxisUsage);
}

// Now and then the tool of the operation gets a tracking point first, which the program deletes at the end
// when the tree no longer reaches it (its tool deleted).
Object* MakeCutcom(Program& p)
{
    OPR* o = Operation(p);
    if (CUTTER* tool = o ? o->ask_cutter() : nullptr; tool && p.Chance(30))
        p.TakeOver(HOST_add_tracking_point(tool, p.NonNullText()));
    return CB::CutcomFactory::Create(o && p.Chance(85) ? o : p.Param());
}

const bool g_ncm = mtest::random::Register({
    {"NcmClearanceBuilder", &CB::NcmClearanceBuilderClassId, MakeClearance,
     {
         On<CB::NcmClearanceBuilder>("SetClearanceType", [](Program& p, CB::NcmClearanceBuilder* b) {
             b->SetClearanceType(p.Enum<ClearanceType>(9));
         }),
         On<CB::NcmClearanceBuilder>("SetParamObject",
                                     [](Program& p, CB::NcmClearanceBuilder* b) { b->SetParamObject(NcmObject(p)); }),
         On<CB::NcmClearanceBuilder>("GetAutoPlane", [](Program&, CB::NcmClearanceBuilder* b) {
             VORN::Math::Point3 point;
             VORN::Math::Vector3 normal;
             b->GetAutoPlane(point, normal);
         }),
         On<CB::NcmClearanceBuilder>("GetMcsBox", [](Program& p, CB::NcmClearanceBuilder* b) {
             double box[6];
             CSYS_s csys;
             b->GetMcsBox(box, p.Bool() ? &csys : nullptr);
         }),
         On<CB::NcmClearanceBuilder>("GetAutoCylinder", [](Program&, CB::NcmClearanceBuilder* b) {
             VORN::Math::Point3 point;
             VORN::Math::Vector3 axis;
             double radius = 0;
             double box[6];
             b->GetAutoCylinder(point, axis, radius, box);
         }),
         On<CB::NcmClearanceBuilder>("SetRecalculateBox",
                                     [](Program&, CB::NcmClearanceBuilder* b) { b->SetRecalculateBox(); }),
         On<CB::NcmClearanceBuilder>("SetPlane", [](Program& p, CB::NcmClearanceBuilder* b) { b->SetPlane(p.Tag()); }),
         On<CB::NcmClearanceBuilder>("GetPlane", [](Program&, CB::NcmClearanceBuilder* b) { b->GetPlane(); }),
         On<CB::NcmClearanceBuilder>("SetPlanar", [](Program& p, CB::NcmClearanceBuilder* b) { b->SetPlanar(p.Bool()); }),
         On<CB::NcmClearanceBuilder>("SetUsePlanarIcon",
                                     [](Program& p, CB::NcmClearanceBuilder* b) { b->SetUsePlanarIcon(p.Bool()); }),
         On<CB::NcmClearanceBuilder>("SetSafeDistance",
                                     [](Program& p, CB::NcmClearanceBuilder* b) { b->SetSafeDistance(p.Double()); }),
         On<CB::NcmClearanceBuilder>("SetRadius", [](Program& p, CB::NcmClearanceBuilder* b) { b->SetRadius(p.Double()); }),
         On<CB::NcmClearanceBuilder>("SetBoundingBoxClearance", [](Program& p, CB::NcmClearanceBuilder* b) {
             b->SetBoundingBoxClearance(p.Double());
         }),
         On<CB::NcmClearanceBuilder>("SetPoint", [](Program& p, CB::NcmClearanceBuilder* b) { b->SetPoint(p.Tag()); }),
         On<CB::NcmClearanceBuilder>("SetAxis", [](Program& p, CB::NcmClearanceBuilder* b) { b->SetAxis(p.Tag()); }),
         On<CB::NcmClearanceBuilder>("SetExtentsBox", [](Program& p, CB::NcmClearanceBuilder* b) {
             OPR* o = Operation(p);
             b->SetExtentsBox(p.Chance(70) ? new Cam::ExtentsBox(o, false) : nullptr);
         }),
         On<CB::NcmClearanceBuilder>("Getters", [](Program&, CB::NcmClearanceBuilder* b) {
             b->GetClearanceType(), b->IsPlanar(), b->IsUsePlanarIcon(), b->GetSafeDistance(), b->GetRadius();
             b->GetBoundingBoxClearance(), b->GetPoint(), b->GetAxis(), b->GetCommonClear(), b->GetExtentsBox();
             b->GetPlaneBuilder();
         }),
     }},
    {"NcmClearancePlane", &CB::NcmClearancePlaneClassId,
     [](Program& p) -> Object* { return CB::NcmClearancePlaneFactory::Create(NcmObject(p)); },
     {
         On<CB::NcmClearancePlane>("SetParamObjectPublic",
                                   [](Program& p, CB::NcmClearancePlane* b) { b->SetParamObjectPublic(NcmObject(p)); }),
     }},
    {"NcmAvoidancePointBuilder", &CB::NcmAvoidancePointBuilderClassId, MakeAvoidancePoint,
     {
         On<CB::NcmAvoidancePointBuilder>("SetPointStatus", [](Program& p, CB::NcmAvoidancePointBuilder* b) {
             b->SetPointStatus(p.Enum<PointState>(4));
         }),
         On<CB::NcmAvoidancePointBuilder>("SetToolAxisUsage", [](Program& p, CB::NcmAvoidancePointBuilder* b) {
             b->SetToolAxisUsage(p.Enum<AxisUsage>(2));
         }),
         On<CB::NcmAvoidancePointBuilder>("SetToolAxisStatus", [](Program& p, CB::NcmAvoidancePointBuilder* b) {
             b->SetToolAxisStatus(p.Int());
         }),
         On<CB::NcmAvoidancePointBuilder>("SetPoint",
                                          [](Program& p, CB::NcmAvoidancePointBuilder* b) { b->SetPoint(p.Tag()); }),
         On<CB::NcmAvoidancePointBuilder>("SetToolAxis",
                                          [](Program& p, CB::NcmAvoidancePointBuilder* b) { b->SetToolAxis(p.Tag()); }),
         On<CB::NcmAvoidancePointBuilder>("SetToolAxisBuilder", [](Program& p, CB::NcmAvoidancePointBuilder* b) {
             b->SetToolAxisBuilder(p.Live<CB::SmartVectorCompBuilder>(CB::SmartVectorCompBuilderClassId));
         }),
         On<CB::NcmAvoidancePointBuilder>("Getters", [](Program&, CB::NcmAvoidancePointBuilder* b) {
             b->GetPointStatus(), b->GetToolAxisUsage(), b->GetToolAxisStatus(), b->GetAllowToolAxis();
             b->GetPoint(), b->GetToolAxis(), b->GetToolAxisBuilder();
         }),
     }},
    {"AvoidCiBuilder", &CB::AvoidCiBuilderClassId,
     [](Program& p) -> Object* {
         return CB::AvoidCiBuilderFactory::Create(p.Param(), p.Chance(75) ? 1203 + p.Pick(4) : Item(p));
     },
     {
         On<CB::AvoidCiBuilder>("SetParamIndex", [](Program& p, CB::AvoidCiBuilder* b) { b->SetParamIndex(Item(p)); }),
         On<CB::AvoidCiBuilder>("SetPointTag", [](Program& p, CB::AvoidCiBuilder* b) { b->SetPointTag(p.Tag()); }),
         On<CB::AvoidCiBuilder>("UpdateData", [](Program&, CB::AvoidCiBuilder* b) { b->UpdateData(); }),
         On<CB::AvoidCiBuilder>("Getters", [](Program&, CB::AvoidCiBuilder* b) { b->GetParamIndex(), b->GetPointTag(); }),
     }},
    {"Cutcom", &CB::CutcomClassId, MakeCutcom,
     {
         On<CB::Cutcom>("SetType", [](Program& p, CB::Cutcom* b) { b->SetType(p.Enum<CB::JA_CUTCOM_types>(3)); }),
         On<CB::Cutcom>("SetMinimumAngle", [](Program& p, CB::Cutcom* b) { b->SetMinimumAngle(p.Double()); }),
         On<CB::Cutcom>("SetOutputPlane", [](Program& p, CB::Cutcom* b) { b->SetOutputPlane(p.Bool()); }),
         On<CB::Cutcom>("SetOutputContactPoint",
                        [](Program& p, CB::Cutcom* b) { b->SetOutputContactPoint(p.Bool()); }),
         On<CB::Cutcom>("SetTrackingPointType", [](Program& p, CB::Cutcom* b) {
             b->SetTrackingPointType(p.Chance(70) ? p.Pick(5) : p.Int());
         }),
         On<CB::Cutcom>("SetSuppress", [](Program& p, CB::Cutcom* b) { b->SetSuppress(p.Bool()); }),
         On<CB::Cutcom>("TrackingOptions", [](Program&, CB::Cutcom* b) {
             int count = 0;
             char** names = nullptr;
             b->AskTrackingOptions(&count, &names);
             b->FreeTrackingOptions(&count, &names);
         }),
         On<CB::Cutcom>("Getters", [](Program&, CB::Cutcom* b) {
             b->GetType(), b->GetMinimumMoveBuilder(), b->GetMinimumAngle(), b->GetOutputPlane();
             b->GetOutputContactPoint(), b->GetTrackingPointType(), b->GetSuppress(), b->CanOutputContact();
             b->CanSwitchTracking();
         }),
     }},
});

} // namespace
