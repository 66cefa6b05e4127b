// Rows of the random program (tests/framework/test_random_program.cpp) for the geometry builders: the smart
// points, directions and planes of the items, and the plane items.
#include "corvane/param.hpp"
#include "geometry/CamBuilder_CamPlane.hpp"
#include "geometry/CamBuilder_LowerLimitPlane.hpp"
#include "geometry/CamBuilder_MultipleSmartPointComps.hpp"
#include "geometry/CamBuilder_SmartClearancePlane.hpp"
#include "geometry/CamBuilder_SmartPlaneCompBuilder.hpp"
#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "support/random_program.hpp"

#include <array>
#include <initializer_list>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::ItemOf;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// An item of the tree's geometry items most of the time, else one of the type or none.
int OneOf(Program& p, std::initializer_list<int> items, int type)
{
    return p.Chance(80) ? items.begin()[p.Pick(static_cast<int>(items.size()))] : ItemOf(p, type);
}
int PointItem(Program& p) { return OneOf(p, {1203, 1204, 1205, 1206}, PARAM_TYPE_TAG); }
int PointsItem(Program& p) { return OneOf(p, {6112, 9003}, PARAM_TYPE_TAG_ARRAY); }
int DirectionItem(Program& p) { return OneOf(p, {6104, 1202, 200}, PARAM_TYPE_TAG); }
int PlaneItem(Program& p) { return OneOf(p, {6117, 1201}, PARAM_TYPE_TAG); }

std::array<double, 3> Coordinates(Program& p)
{
    auto number = [&] { return p.Chance(90) ? p.Pick(2001) / 100.0 - 10 : p.Double(); };
    return {number(), number(), number()};
}

// The class of the objects a builder edits.
int ObjectClass(const CB::SmartObjectCompBuilder* b)
{
    if (VORN::OM::IsSubClass(b->GetClassId(), CB::SmartPlaneCompBuilderClassId))
        return PLANE::ClassId;
    if (VORN::OM::IsSubClass(b->GetClassId(), CB::SmartVectorCompBuilderClassId))
        return DIRR::ClassId;
    return ES_point::ClassId;
}

// An object for a setter: a live one of the class, or a new one that the caller keeps unless an item takes
// it; else any tag.
tag_t Geometry(Program& p, int classId)
{
    if (p.Chance(25))
        return p.Tag();
    if (p.Chance(60)) {
        Object* live = p.Live(classId);
        return live ? live->GetObjectTag() : NULL_TAG;
    }
    std::array<double, 3> at = Coordinates(p);
    tag_t made = classId == PLANE::ClassId   ? HOST_create_plane(at, {0, 0, 1})
                 : classId == DIRR::ClassId ? HOST_create_direction(at, Coordinates(p))
                                            : HOST_create_point(at[0], at[1], at[2]);
    p.TakeOver(TAG_ask_pointer_of_tag(made)->AsTaggedObject());
    return made;
}

// The caller edits the object the builder shows, in place: the point moves, the direction or plane turns.
void MoveInPlace(Program& p, tag_t object, int classId)
{
    std::array<double, 3> at = Coordinates(p);
    if (classId == PLANE::ClassId)
        HOST_set_plane(object, at, p.Chance(50) ? std::array<double, 3>{0, 0, 1} : Coordinates(p));
    else if (classId == DIRR::ClassId)
        HOST_set_direction(object, at, Coordinates(p));
    else
        HOST_set_point(object, at[0], at[1], at[2]);
}

// The factories' forms: with the read flag or without.
template <class Factory, class ItemFn>
Object* MakeComponent(Program& p, ItemFn item)
{
    PARAM* param = p.Param();
    int index = item(p);
    return p.Bool() ? static_cast<Object*>(Factory::Create(param, index))
                    : static_cast<Object*>(Factory::Create(param, index, p.Bool()));
}

Object* MakeSmartPlaneCompBuilder(Program& p)
{
    PARAM* param = p.Param();
    int index = PlaneItem(p);
    switch (p.Pick(3)) {
    case 0: return CB::SmartPlaneCompBuilderFactory::Create(param, index);
    case 1: return CB::SmartPlaneCompBuilderFactory::Create(param, index, p.Bool());
    default: return CB::SmartPlaneCompBuilderFactory::Create(param, index, Geometry(p, PLANE::ClassId));
    }
}

// Over the clearance geometry most of the time; the owner gives its old plane or none.
Object* MakeSmartClearancePlane(Program& p)
{
    PARAM* param = p.Param();
    int index = p.Chance(80) ? 6113 : PlaneItem(p);
    return CB::SmartClearancePlaneFactory::Create(param, index, p.Chance(60) ? NULL_TAG : Geometry(p, PLANE::ClassId));
}

const bool g_geometry = mtest::random::Register({
    {"SmartObjectCompBuilder", &CB::SmartObjectCompBuilderClassId, nullptr,
     {
         On<CB::SmartObjectCompBuilder>("GetObjectTag", [](Program&, CB::SmartObjectCompBuilder* b) {
             b->GetObjectTag(), b->GetObjectsCount(), b->GetParamObject(), b->GetObjectIndex();
         }),
         On<CB::SmartObjectCompBuilder>("SetObjectTag", [](Program& p, CB::SmartObjectCompBuilder* b) {
             b->SetObjectTag(Geometry(p, ObjectClass(b)));
         }),
         On<CB::SmartObjectCompBuilder>("GetObjectsElement", [](Program& p, CB::SmartObjectCompBuilder* b) {
             b->GetObjectsElement(p.Index(b->GetObjectsCount()));
         }),
         On<CB::SmartObjectCompBuilder>("SetObjectsElement", [](Program& p, CB::SmartObjectCompBuilder* b) {
             b->SetObjectsElement(p.Index(b->GetObjectsCount() + 1), Geometry(p, ObjectClass(b)));
         }),
         On<CB::SmartObjectCompBuilder>("SetObjectsCount", [](Program& p, CB::SmartObjectCompBuilder* b) {
             b->SetObjectsCount(p.Count());
         }),
         On<CB::SmartObjectCompBuilder>("SetParamObject", [](Program& p, CB::SmartObjectCompBuilder* b) {
             b->SetParamObject(p.Param());
         }),
         On<CB::SmartObjectCompBuilder>("SetObjectIndex", [](Program& p, CB::SmartObjectCompBuilder* b) {
             b->SetObjectIndex(p.Chance(70) ? b->GetObjectIndex() : p.Item());
         }),
         On<CB::SmartObjectCompBuilder>("MoveObject", [](Program& p, CB::SmartObjectCompBuilder* b) {
             if (int n = b->GetObjectsCount(); n > 0)
                 MoveInPlace(p, b->GetObjectsElement(p.Pick(n)), ObjectClass(b));
         }),
     }},
    {"SmartPlaneCompBuilder", &CB::SmartPlaneCompBuilderClassId, MakeSmartPlaneCompBuilder,
     {
         On<CB::SmartPlaneCompBuilder>("UpdateData", [](Program&, CB::SmartPlaneCompBuilder* b) { b->UpdateData(); }),
         On<CB::SmartPlaneCompBuilder>("GetOldPlane", [](Program&, CB::SmartPlaneCompBuilder* b) { b->GetOldPlane(); }),
     }},
    {"SmartClearancePlane", &CB::SmartClearancePlaneClassId, MakeSmartClearancePlane, {}},
    {"SmartPointComp", &CB::SmartPointCompClassId,
     [](Program& p) { return MakeComponent<CB::SmartPointCompFactory>(p, PointItem); },
     {
         On<CB::SmartPointComp>("UpdateData", [](Program&, CB::SmartPointComp* b) { b->UpdateData(); }),
     }},
    {"MultipleSmartPointComps", &CB::MultipleSmartPointCompsClassId,
     [](Program& p) { return MakeComponent<CB::MultipleSmartPointCompsFactory>(p, PointsItem); },
     {
         On<CB::MultipleSmartPointComps>("Delete", [](Program& p, CB::MultipleSmartPointComps* b) {
             b->Delete(p.Index(b->GetObjectsCount()));
         }),
         On<CB::MultipleSmartPointComps>("Move", [](Program& p, CB::MultipleSmartPointComps* b) {
             b->Move(p.Index(b->GetObjectsCount()), p.Index(b->GetObjectsCount()));
         }),
         On<CB::MultipleSmartPointComps>("ChangeObjectsCount", [](Program& p, CB::MultipleSmartPointComps* b) {
             b->ChangeObjectsCount(p.Chance(70) ? b->GetObjectsCount() + p.Pick(5) - 2 : p.Count());
         }),
     }},
    {"SmartVectorCompBuilder", &CB::SmartVectorCompBuilderClassId,
     [](Program& p) { return MakeComponent<CB::SmartVectorCompBuilderFactory>(p, DirectionItem); },
     {
         On<CB::SmartVectorCompBuilder>("GetVector", [](Program&, CB::SmartVectorCompBuilder* b) {
             VORN::Math::Vector3 v;
             b->GetVector(v);
         }),
     }},
    {"CamPlane", &CB::CamPlaneClassId, nullptr,
     {
         On<CB::CamPlane>("SetPlane", [](Program& p, CB::CamPlane* b) { b->SetPlane(Geometry(p, PLANE::ClassId)); }),
         On<CB::CamPlane>("GetPlane", [](Program&, CB::CamPlane* b) { b->GetPlane(), b->GetPlanePrivate(); }),
         On<CB::CamPlane>("MarkAsModified", [](Program&, CB::CamPlane* b) { b->MarkAsModified(); }),
         // A caller that edits the plane itself, and says so or not.
         On<CB::CamPlane>("MovePlane", [](Program& p, CB::CamPlane* b) {
             MoveInPlace(p, b->GetPlane(), PLANE::ClassId);
             if (p.Bool())
                 b->MarkAsModified();
         }),
     }},
    {"LowerLimitPlane", &CB::LowerLimitPlaneClassId,
     [](Program& p) -> Object* { return CB::LowerLimitPlaneFactory::Create(p.Param()); }, {}},
});

} // namespace
