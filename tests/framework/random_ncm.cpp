// Rows of the random program (tests/framework/test_random_program.cpp) for the non-cutting-move components, the
// avoidance-point item and cutter compensation.
#include "corvane/cutter.hpp"
#include "corvane/extents.hpp"
#include "corvane/ncm.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "milling/CamBuilder_AvoidCiBuilder.hpp"
#include "milling/CamBuilder_Cutcom.hpp"
#include "milling/CamBuilder_NcmAvoidancePointBuilder.hpp"
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"
#include "milling/CamBuilder_NcmClearancePlane.hpp"
#include "milling/CamBuilder_NcmCommon.hpp"
#include "milling/CamBuilder_NcmEngRetPlane.hpp"
#include "milling/CamBuilder_NcmPlanarEngRetBuilder.hpp"
#include "milling/CamBuilder_NcmScEngRetBuilder.hpp"
#include "milling/CamBuilder_NcmTransferBuilder.hpp"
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

// Draws a parameter object, asking for the operation class, and gives it back only if its class id
// proves it to be an OPR or a subclass. The result is null when the draw gave nothing or an object
// of another class, so callers must be ready for that.
OPR* Operation(Program& p)
{
    PARAM* param = p.Param(OPR::ClassId);
    // The class test has to come before the cast: static_cast does no check at run time, and a
    // PARAM of another class would be used as an OPR.
    return param && VORN::OM::IsSubClass(param->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(param) : nullptr;
}

// A non-cutting-move object of an operation or one of its data most of the time (made when first asked for),
// else any PARAM or none.
PARAM* NcmObject(Program& p)
{
    OPR* o = Operation(p);
    // Without an operation there is nothing to ask for moves, so the draw falls back to any PARAM.
    // The same happens in a quarter of the cases where an operation was found.
    if (!o || p.Chance(25))
        return p.Param();
    // Pick(6) gives 0 to 5, so the index runs from -1 to 4. The values 0 to 4 are the same range
    // that EngRetObject and MovesObject ask for with Pick(5).
    Cam::Ncm* ncm = o->ask_ncm(p.Pick(6) - 1); // -1 asks for none
    // A null ncm is returned as it is, which gives the factories a null object to cope with. The
    // test also guards the calls on ncm in the switch below.
    if (!ncm || p.Bool())
        return ncm;
    switch (p.Pick(3)) {
    case 0: return ncm->GetEngage();
    case 1: return ncm->GetTraverse();
    default: return ncm->GetDeparture();
    }
}

// Any item but an event slot, or one that names no item: the builders here write points and directions,
// which a caller never points at a slot.
int RandomNcmItem(Program& p)
{
    int item = p.Item();
    // Draws again until the item is not an event slot, rather than mapping a slot to some fixed
    // item, so no single item is favoured by the rejected draws.
    while (mtest::random::IsEventSlot(item))
        item = p.Item();
    return item;
}

// The items of one of the four avoidance points, with now and then an item of its own or none.
CB::ncm::AvoidancePointItems AvoidanceItems(Program& p)
{
    // This is a copy of the table entry, so the changes made below stay in this one draw and leave
    // kAvoidancePoints as it was.
    CB::ncm::AvoidancePointItems items = CB::ncm::kAvoidancePoints[p.Pick(4)];
    // Each of the four items is changed independently with a chance of 10 percent, and a changed
    // one becomes 0 half of the time. All four stay a matching set in about 0.9^4, or 66 percent,
    // of the draws; the others mix items of different points or lack one.
    for (int* item : {&items.point, &items.status, &items.toolAxis, &items.toolAxisUsage})
        if (p.Chance(10))
            *item = p.Chance(50) ? 0 : RandomNcmItem(p);
    return items;
}

// Engage/retract data of an operation most of the time, else any object of NcmObject.
PARAM* EngRetObject(Program& p)
{
    OPR* o = Operation(p);
    // The chance is drawn only when there is an operation, because && stops at a null o. A null
    // ncm, whether from no operation, the other 20 percent or ask_ncm itself, leads to the
    // fallback below.
    Cam::Ncm* ncm = o && p.Chance(80) ? o->ask_ncm(p.Pick(5)) : nullptr;
    // NcmObject makes its own fresh draw of an operation, so the fallback is not tied to the one
    // drawn above.
    if (!ncm)
        return NcmObject(p);
    // Closed engage is a separate choice here, which NcmObject never picks, and retract takes the
    // place of its traverse and departure.
    switch (p.Pick(3)) {
    case 0: return ncm->GetEngage();
    case 1: return ncm->GetEngageClosed();
    default: return ncm->GetRetract();
    }
}

// A non-cutting-move object of an operation most of the time, else any object of NcmObject.
PARAM* MovesObject(Program& p)
{
    OPR* o = Operation(p);
    // The result of ask_ncm is returned without a test, so a null from it reaches the caller.
    // EngRetObject differs here: it falls back to NcmObject in that case.
    if (o && p.Chance(80))
        return o->ask_ncm(p.Pick(5));
    return NcmObject(p);
}

// A few tags, now and then none or a null list.
template <class Set>
void RandomNcmSetSomePoints(Program& p, Set set)
{
    // The array holds three tags, so the count passed on is capped at 3: a drawn count of 7
    // becomes 3, while 2 passes two of the three tags. One time in ten the list is null although
    // the count may be above zero. The array is local, so the list is valid only during the call
    // to set.
    const tag_t tags[3] = {p.Tag(), p.Tag(), p.Tag()};
    set(std::min(p.Count(), 3), p.Chance(90) ? tags : nullptr);
}

// Shared by the planar and the Sc engage/retract builders, which both have a GetPoints with a
// count and a list to fill. The points are not looked at; the step only makes the call and frees
// what came back.
template <class B>
void RandomNcmAskPoints(Program& p, B* b)
{
    int count = 0;
    tag_t* tags = nullptr;
    // One time in five the builder gets no place for the list and is asked for the count alone. In
    // that case tags keeps its initial null.
    b->GetPoints(&count, p.Chance(80) ? &tags : nullptr);
    // The caller has to release the list that GetPoints hands out, and it does so with SM_free.
    // After a call without a list this passes the null from the initialisation, which is why tags
    // must start as null.
    SM_free(tags);
}

// Covers both overloads of the factory: one object that serves all sides, or a separate object for
// each of three sides. Either form gets a common clearance builder in at most 30 percent of the
// cases and null otherwise.
Object* MakeTransfer(Program& p)
{
    auto* common = p.Chance(30) ? p.Live<CB::NcmClearanceBuilder>(CB::NcmClearanceBuilderClassId) : nullptr;
    if (p.Bool())
        return CB::NcmTransferBuilderFactory::Create(MovesObject(p), p.Bool(), p.Bool(), common);
    // Each call makes a new draw and is null at least 15 percent of the time. The three sides can
    // therefore belong to different operations, or some of them can be missing.
    auto side = [&p] { return p.Chance(85) ? MovesObject(p) : nullptr; };
    PARAM* approach = side();
    PARAM* departure = side();
    return CB::NcmTransferBuilderFactory::Create(approach, departure, side(), p.Bool(), p.Bool(), common);
}

// The post commands that a caller may give without leaving an entity to nobody: the entity of the side's own
// event set, or what they are.
tag_t PostCommands(Program& p, CB::UdeSet* set, tag_t now)
{
    // The entity is looked up through the event set of the same side, so a null set or a set
    // without an entity leaves only the current value to give back.
    PATH_ud_entity* entity = set ? set->GetUdePath() : nullptr;
    // Returning the current tag makes the setter write what is already there, so even this branch
    // exercises the setter. It is taken 30 percent of the time when there is an entity and always
    // when there is none.
    return entity && p.Chance(70) ? entity->GetObjectTag() : now;
}

// The count is the highest value drawn, not the number of values: Pick(count + 1) gives 0 to
// count, so a count of 16 yields 0 to 16. In the other 15 percent any int goes to the setter, to
// try values outside that range.
int MethodOrType(Program& p, int count) { return p.Chance(85) ? p.Pick(count + 1) : p.Int(); }

// Half of the builders are made from the object alone, the other half with a clearance builder
// that already lives in the program as second argument.
Object* MakeClearance(Program& p)
{
    PARAM* object = NcmObject(p);
    if (p.Bool())
        return CB::NcmClearanceBuilderFactory::Create(object);
    return CB::NcmClearanceBuilderFactory::Create(
        object, p.Live<CB::NcmClearanceBuilder>(CB::NcmClearanceBuilderClassId));
}

// The object and the items are drawn independently, so the items need not fit the object. Three
// times in four the object comes straight from a draw for the operation class, without the class
// check of Operation, so what the factory gets may be no operation.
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
    // The initialiser yields a null tool when there is no operation, and the condition then skips
    // the step before the chance is drawn. The tracking point is thus only added to a tool that
    // exists.
    if (CUTTER* tool = o ? o->ask_cutter() : nullptr; tool && p.Chance(30))
        p.TakeOver(HOST_add_tracking_point(tool, p.NonNullText()));
    // The operation whose tool may just have got a tracking point is preferred, so that the new
    // object can meet that point. Without an operation, or 15 percent of the time, any PARAM is
    // used.
    return CB::CutcomFactory::Create(o && p.Chance(85) ? o : p.Param());
}

// The initialiser runs during static initialisation, and its purpose is the call to Register;
// nothing here reads the bool. Each row gives a name, the address of a class id, a function that
// makes an object and the named steps that can be run on it. The type in On must match the class
// id of its row, since the step receives its object as that type.
const bool g_ncm = mtest::random::Register({
    {"NcmClearanceBuilder", &CB::NcmClearanceBuilderClassId, MakeClearance,
     {
         On<CB::NcmClearanceBuilder>("SetClearanceType", [](Program& p, CB::NcmClearanceBuilder* b) {
             b->SetClearanceType(p.Enum<ClearanceType>(9));
         }),
         On<CB::NcmClearanceBuilder>("SetParamObject",
                                     [](Program& p, CB::NcmClearanceBuilder* b) { b->SetParamObject(NcmObject(p)); }),
         On<CB::NcmClearanceBuilder>("GetAutoPlane", [](Program&, CB::NcmClearanceBuilder* b) {
             // The outputs are only places for the builder to write to and are dropped afterwards.
             // The step exercises the calculation and checks no value.
             VORN::Math::Point3 point;
             VORN::Math::Vector3 normal;
             b->GetAutoPlane(point, normal);
         }),
         On<CB::NcmClearanceBuilder>("GetMcsBox", [](Program& p, CB::NcmClearanceBuilder* b) {
             // The box needs room for six doubles. The coordinate system is optional in this call,
             // and half of the calls pass null for it.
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
             // The operation is drawn before the chance, so the draw takes place even when no box
             // is made in the end.
             OPR* o = Operation(p);
             // Nothing here keeps or deletes the new box, so the builder is relied on to take it
             // over. The remaining 30 percent pass null, which tries the setter without a box.
             b->SetExtentsBox(p.Chance(70) ? new Cam::ExtentsBox(o, false) : nullptr);
         }),
         On<CB::NcmClearanceBuilder>("Getters", [](Program&, CB::NcmClearanceBuilder* b) {
             // The comma operator evaluates from left to right, so the getters run in the order
             // written and their values are dropped. What counts is that each can be called in
             // whatever state the earlier steps left the builder.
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
             // Any int is passed here, unlike the two steps above, which draw from an enum type.
             b->SetToolAxisStatus(p.Int());
         }),
         On<CB::NcmAvoidancePointBuilder>("SetPoint",
                                          [](Program& p, CB::NcmAvoidancePointBuilder* b) { b->SetPoint(p.Tag()); }),
         On<CB::NcmAvoidancePointBuilder>("SetToolAxis",
                                          [](Program& p, CB::NcmAvoidancePointBuilder* b) { b->SetToolAxis(p.Tag()); }),
         On<CB::NcmAvoidancePointBuilder>("SetToolAxisBuilder", [](Program& p, CB::NcmAvoidancePointBuilder* b) {
             // The builder comes from the program's live objects and is not made for this call, so
             // it may already be in use elsewhere.
             b->SetToolAxisBuilder(p.Live<CB::SmartVectorCompBuilder>(CB::SmartVectorCompBuilderClassId));
         }),
         On<CB::NcmAvoidancePointBuilder>("Getters", [](Program&, CB::NcmAvoidancePointBuilder* b) {
             b->GetPointStatus(), b->GetToolAxisUsage(), b->GetToolAxisStatus(), b->GetAllowToolAxis();
             b->GetPoint(), b->GetToolAxis(), b->GetToolAxisBuilder();
         }),
     }},
    {"NcmPlanarEngRetBuilder", &CB::NcmPlanarEngRetBuilderClassId,
     [](Program& p) -> Object* {
         // The context is drawn apart from the object, so it can disagree with the kind of data,
         // for example a context for one side with the data of another.
         return CB::NcmPlanarEngRetBuilderFactory::Create(
             EngRetObject(p), p.Enum<CB::NcmPlanarEngRetBuilder::NcmPlanarEngRetContext>(6));
     },
     {
         On<CB::NcmPlanarEngRetBuilder>("SetEngRetType", [](Program& p, CB::NcmPlanarEngRetBuilder* b) {
             // Draws 0 to 16 most of the time, as the count given to MethodOrType is included.
             b->SetEngRetType(MethodOrType(p, 16));
         }),
         On<CB::NcmPlanarEngRetBuilder>("SetEngRetHeightFrom", [](Program& p, CB::NcmPlanarEngRetBuilder* b) {
             b->SetEngRetHeightFrom(MethodOrType(p, 3));
         }),
         On<CB::NcmPlanarEngRetBuilder>("ValidateEngage",
                                        [](Program&, CB::NcmPlanarEngRetBuilder* b) { b->ValidateEngage(); }),
         On<CB::NcmPlanarEngRetBuilder>("ValidateRetract",
                                        [](Program&, CB::NcmPlanarEngRetBuilder* b) { b->ValidateRetract(); }),
         On<CB::NcmPlanarEngRetBuilder>("GetPoints",
                                        [](Program& p, CB::NcmPlanarEngRetBuilder* b) { RandomNcmAskPoints(p, b); }),
         On<CB::NcmPlanarEngRetBuilder>("SetPoints", [](Program& p, CB::NcmPlanarEngRetBuilder* b) {
             // The lambda lets the shared helper call SetPoints without knowing the builder's
             // type. It captures the bare pointer, which is enough because the helper calls it
             // before it returns.
             RandomNcmSetSomePoints(p, [b](int count, const tag_t* tags) { b->SetPoints(count, tags); });
         }),
         On<CB::NcmPlanarEngRetBuilder>("SetVector",
                                        [](Program& p, CB::NcmPlanarEngRetBuilder* b) { b->SetVector(p.Tag()); }),
         On<CB::NcmPlanarEngRetBuilder>("SetPlane",
                                        [](Program& p, CB::NcmPlanarEngRetBuilder* b) { b->SetPlane(p.Tag()); }),
         On<CB::NcmPlanarEngRetBuilder>("SetAngles", [](Program& p, CB::NcmPlanarEngRetBuilder* b) {
             // The three angles are set in one step but drawn separately, so they form arbitrary
             // combinations.
             b->SetArcAngle(p.Double());
             b->SetSwingAngle(p.Double());
             b->SetRampAngle(p.Double());
         }),
         On<CB::NcmPlanarEngRetBuilder>("SetSwitches", [](Program& p, CB::NcmPlanarEngRetBuilder* b) {
             b->SetStartAtArcCenter(p.Bool());
             b->SetUseEffectDist(p.Bool());
             b->SetUseMaxWidth(p.Bool());
             b->SetTrim(p.Bool());
         }),
         On<CB::NcmPlanarEngRetBuilder>("SetValueBuilder", [](Program& p, CB::NcmPlanarEngRetBuilder* b) {
             // Drawn once before the switch because eight of the nine cases take this type of
             // builder. The default case does not use it.
             auto* length = p.Live<CB::InheritableToolDepBuilder>(CB::InheritableToolDepBuilderClassId);
             // Pick(9) gives 0 to 8: the cases 0 to 7 are listed and 8 falls to the default. A new
             // setter needs its own case and a larger number here, or it is never reached.
             switch (p.Pick(9)) {
             case 0: b->SetLengthBuilder(length); break;
             case 1: b->SetHeightBuilder(length); break;
             case 2: b->SetRadiusBuilder(length); break;
             case 3: b->SetDiameterBuilder(length); break;
             case 4: b->SetMinClearanceBuilder(length); break;
             case 5: b->SetEffectDistBuilder(length); break;
             case 6: b->SetMinRampLengthBuilder(length); break;
             case 7: b->SetMaxWidthBuilder(length); break;
             default:
                 // The helical ramp angle takes another type of builder than the lengths above, so
                 // this case makes its own draw.
                 b->SetHelicalRampAngleBuilder(
                     p.Live<CB::InheritableDoubleBuilder>(CB::InheritableDoubleBuilderClassId));
                 break;
             }
         }),
         On<CB::NcmPlanarEngRetBuilder>("SetVectorBuilder", [](Program& p, CB::NcmPlanarEngRetBuilder* b) {
             b->SetVectorBuilder(p.Live<CB::SmartVectorCompBuilder>(CB::SmartVectorCompBuilderClassId));
         }),
         On<CB::NcmPlanarEngRetBuilder>("Getters", [](Program&, CB::NcmPlanarEngRetBuilder* b) {
             b->GetEngRetType(), b->GetEngRetHeightFrom(), b->GetVector(), b->GetPlane(), b->IsContextClosedEngage();
             b->GetArcAngle(), b->GetSwingAngle(), b->GetRampAngle(), b->GetStartAtArcCenter(), b->GetUseEffectDist();
             b->GetUseMaxWidth(), b->GetTrim(), b->GetContext(), b->GetPlaneBuilder();
         }),
     }},
    {"NcmScEngRetBuilder", &CB::NcmScEngRetBuilderClassId,
     [](Program& p) -> Object* { return CB::NcmScEngRetBuilderFactory::Create(EngRetObject(p)); },
     {
         On<CB::NcmScEngRetBuilder>("SetEngRetType", [](Program& p, CB::NcmScEngRetBuilder* b) {
             // The highest drawn value is 14 here, against 16 for the planar builder, so the two
             // limits have to be kept apart.
             b->SetEngRetType(MethodOrType(p, 14));
         }),
         On<CB::NcmScEngRetBuilder>("SetMeasureFrom", [](Program& p, CB::NcmScEngRetBuilder* b) {
             b->SetMeasureFrom(MethodOrType(p, 2));
         }),
         On<CB::NcmScEngRetBuilder>("ValidateEngage", [](Program&, CB::NcmScEngRetBuilder* b) { b->ValidateEngage(); }),
         On<CB::NcmScEngRetBuilder>("ValidateRetract",
                                    [](Program&, CB::NcmScEngRetBuilder* b) { b->ValidateRetract(); }),
         On<CB::NcmScEngRetBuilder>("GetPoints", [](Program& p, CB::NcmScEngRetBuilder* b) { RandomNcmAskPoints(p, b); }),
         On<CB::NcmScEngRetBuilder>("SetPoints", [](Program& p, CB::NcmScEngRetBuilder* b) {
             RandomNcmSetSomePoints(p, [b](int count, const tag_t* tags) { b->SetPoints(count, tags); });
         }),
         On<CB::NcmScEngRetBuilder>("SetVector", [](Program& p, CB::NcmScEngRetBuilder* b) { b->SetVector(p.Tag()); }),
         On<CB::NcmScEngRetBuilder>("SetMeasureFromPlane",
                                    [](Program& p, CB::NcmScEngRetBuilder* b) { b->SetMeasureFromPlane(p.Tag()); }),
         On<CB::NcmScEngRetBuilder>("SetAngles", [](Program& p, CB::NcmScEngRetBuilder* b) {
             // Three angles and the one switch of this builder share a step; the planar builder
             // has a separate step for its switches.
             b->SetArcAngle(p.Double());
             b->SetSwingAngle(p.Double());
             b->SetRampAngle(p.Double());
             b->SetUseEffectDist(p.Bool());
         }),
         On<CB::NcmScEngRetBuilder>("SetValueBuilder", [](Program& p, CB::NcmScEngRetBuilder* b) {
             auto* length = p.Live<CB::InheritableToolDepBuilder>(CB::InheritableToolDepBuilderClassId);
             // Six cases take the tool-dependent builder and the value 6 goes to the default.
             // Compared with the planar step, there is a linear extension but no minimum
             // clearance, minimum ramp length or maximum width.
             switch (p.Pick(7)) {
             case 0: b->SetLengthBuilder(length); break;
             case 1: b->SetHeightBuilder(length); break;
             case 2: b->SetRadiusBuilder(length); break;
             case 3: b->SetDiameterBuilder(length); break;
             case 4: b->SetLinearExtensionBuilder(length); break;
             case 5: b->SetEffectDistBuilder(length); break;
             default:
                 b->SetHelicalRampAngleBuilder(
                     p.Live<CB::InheritableDoubleBuilder>(CB::InheritableDoubleBuilderClassId));
                 break;
             }
         }),
         On<CB::NcmScEngRetBuilder>("SetVectorBuilder", [](Program& p, CB::NcmScEngRetBuilder* b) {
             b->SetVectorBuilder(p.Live<CB::SmartVectorCompBuilder>(CB::SmartVectorCompBuilderClassId));
         }),
         On<CB::NcmScEngRetBuilder>("Getters", [](Program&, CB::NcmScEngRetBuilder* b) {
             b->GetEngRetType(), b->GetMeasureFrom(), b->GetVector(), b->GetMeasureFromPlane(), b->GetArcAngle();
             b->GetSwingAngle(), b->GetRampAngle(), b->GetUseEffectDist(), b->GetPlaneBuilder();
         }),
     }},
    {"NcmEngRetPlane", &CB::NcmEngRetPlaneClassId,
     [](Program& p) -> Object* {
         // Item 6117 is used in 85 percent of the cases. The others take any item that is not an
         // event slot, so the plane is also made for items that may not suit the object.
         return CB::NcmEngRetPlaneFactory::Create(EngRetObject(p), p.Chance(85) ? 6117 : RandomNcmItem(p));
     },
     {
         On<CB::NcmEngRetPlane>("GetParamIndex", [](Program&, CB::NcmEngRetPlane* b) { b->GetParamIndex(); }),
     }},
    {"NcmTransferBuilder", &CB::NcmTransferBuilderClassId, MakeTransfer,
     {
         On<CB::NcmTransferBuilder>("SetMethods", [](Program& p, CB::NcmTransferBuilder* b) {
             // Only one of the three is set per step, so a run of steps moves through mixed
             // combinations of approach, departure and traverse. The first two draw 0 to 8, the
             // traverse type 0 to 5, apart from the odd arbitrary int.
             switch (p.Pick(3)) {
             case 0: b->SetApproachMethod(MethodOrType(p, 8)); break;
             case 1: b->SetDepartureMethod(MethodOrType(p, 8)); break;
             default: b->SetTraverseType(MethodOrType(p, 5)); break;
             }
         }),
         On<CB::NcmTransferBuilder>("SetToolAxisOptions", [](Program& p, CB::NcmTransferBuilder* b) {
             // The conditional operator stands in for an if here: exactly one of the two setters
             // is called, with a value of 0 to 2 most of the time.
             p.Bool() ? b->SetApproachToolAxisOption(MethodOrType(p, 2))
                      : b->SetDepartureToolAxisOption(MethodOrType(p, 2));
         }),
         On<CB::NcmTransferBuilder>("SetVectors", [](Program& p, CB::NcmTransferBuilder* b) {
             switch (p.Pick(4)) {
             case 0: b->SetApproachVector(p.Tag()); break;
             case 1: b->SetApproachToolAxis(p.Tag()); break;
             case 2: b->SetDepartureVector(p.Tag()); break;
             default: b->SetDepartureToolAxis(p.Tag()); break;
             }
         }),
         On<CB::NcmTransferBuilder>("SetVectorBuilders", [](Program& p, CB::NcmTransferBuilder* b) {
             // One builder is drawn for whichever of the four setters is picked. Over several
             // steps the same builder can therefore end up in more than one place of the transfer
             // builder.
             auto* v = p.Live<CB::SmartVectorCompBuilder>(CB::SmartVectorCompBuilderClassId);
             switch (p.Pick(4)) {
             case 0: b->SetApproachVectorBuilder(v); break;
             case 1: b->SetApproachToolAxisVectorBuilder(v); break;
             case 2: b->SetDepartureVectorBuilder(v); break;
             default: b->SetDepartureToolAxisVectorBuilder(v); break;
             }
         }),
         On<CB::NcmTransferBuilder>("SetPostCommands", [](Program& p, CB::NcmTransferBuilder* b) {
             // Each case must take the event set, the current tag and the setter from the same
             // side. Mixing them would hand one side the entity of another, which PostCommands is
             // meant to prevent.
             switch (p.Pick(3)) {
             case 0:
                 // The arguments are evaluated before the setter runs, so the current tag is read
                 // before it can be replaced.
                 b->SetApproachPostCommands(PostCommands(p, b->GetAppUdeSet(), b->GetApproachPostCommands()));
                 break;
             case 1:
                 b->SetDeparturePostCommands(PostCommands(p, b->GetDepUdeSet(), b->GetDeparturePostCommands()));
                 break;
             default:
                 b->SetTraversePostCommands(PostCommands(p, b->GetTraUdeSet(), b->GetTraversePostCommands()));
                 break;
             }
         }),
         On<CB::NcmTransferBuilder>("SetAllowToolAxis",
                                    [](Program& p, CB::NcmTransferBuilder* b) { b->SetAllowToolAxis(p.Bool()); }),
         On<CB::NcmTransferBuilder>("Getters", [](Program&, CB::NcmTransferBuilder* b) {
             // Covers the values, the parameter objects and the nested builders of all three
             // sides, so a side that was made without an object is asked as well.
             b->GetApproachMethod(), b->GetDepartureMethod(), b->GetTraverseType(), b->GetApproachToolAxisOption();
             b->GetDepartureToolAxisOption(), b->GetApproachVector(), b->GetApproachToolAxis(), b->GetDepartureVector();
             b->GetDepartureToolAxis(), b->GetAllowSame(), b->GetAllowToolAxis(), b->GetApproachParamObject();
             b->GetDepartureParamObject(), b->GetTraverseParamObject(), b->GetApproachClearanceBuilder();
             b->GetApproachLengthBuilder(), b->GetApproachHeightBuilder(), b->GetDepartureClearanceBuilder();
             b->GetDepartureLengthBuilder(), b->GetDepartureHeightBuilder(), b->GetTraverseClearanceBuilder();
             b->GetTraverseDistanceBuilder(), b->GetApproachPostCommands(), b->GetDeparturePostCommands();
             b->GetTraversePostCommands();
         }),
     }},
    {"AvoidCiBuilder", &CB::AvoidCiBuilderClassId,
     [](Program& p) -> Object* {
         // Three times in four the item is one of 1203 to 1206, since Pick(4) adds 0 to 3;
         // otherwise it is any item but an event slot. The object is any PARAM, not just an
         // operation.
         return CB::AvoidCiBuilderFactory::Create(p.Param(), p.Chance(75) ? 1203 + p.Pick(4) : RandomNcmItem(p));
     },
     {
         On<CB::AvoidCiBuilder>("SetParamIndex", [](Program& p, CB::AvoidCiBuilder* b) { b->SetParamIndex(RandomNcmItem(p)); }),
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
             // Draws 0 to 4 in 70 percent of the cases and any int in the rest. Unlike with
             // MethodOrType, the number given to Pick is not itself drawn.
             b->SetTrackingPointType(p.Chance(70) ? p.Pick(5) : p.Int());
         }),
         On<CB::Cutcom>("SetSuppress", [](Program& p, CB::Cutcom* b) { b->SetSuppress(p.Bool()); }),
         On<CB::Cutcom>("TrackingOptions", [](Program&, CB::Cutcom* b) {
             // Count and list start empty, are filled by AskTrackingOptions and go by address to
             // FreeTrackingOptions. The two calls belong together: the names are released by the
             // object's own function, not by SM_free as the point lists are.
             int count = 0;
             char** names = nullptr;
             b->AskTrackingOptions(&count, &names);
             b->FreeTrackingOptions(&count, &names);
         }),
         On<CB::Cutcom>("Getters", [](Program&, CB::Cutcom* b) {
             // The two Can functions are asked together with the plain getters, so they run for
             // whatever operation, tool or other PARAM the object was made with.
             b->GetType(), b->GetMinimumMoveBuilder(), b->GetMinimumAngle(), b->GetOutputPlane();
             b->GetOutputContactPoint(), b->GetTrackingPointType(), b->GetSuppress(), b->CanOutputContact();
             b->CanSwitchTracking();
         }),
     }},
});

} // namespace
